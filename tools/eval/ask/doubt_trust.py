#!/usr/bin/env python3
"""Measures how far each kind of the reader's doubts can be trusted.

A reading that fits a question whole (its capability chosen, every input
placed, no stated value left over) can still be held back by doubts. Over the
development blind sets only (blind/dev*.jsonl; never a held-out file), this
asks every question through the JSON driver and takes the replies whose
reading fits whole but carries doubts: the NEEDS_INPUT replies of the reader
with no needs, no unplaced values and at least one doubt, and the answers the
gate already gave despite doubts. Each such reading is judged as blind/score.py
judges an answer (capability and inputs right, a question missing an input
never answered), and counted right or wrong under every distinct doubt kind it
carries. It prints the counts per kind, the doubts of no kind, and what the
gate would answer at several least precisions (counted on the same sets, so
an optimistic guide; the reply gate judges the chosen one).

    tools/eval/ask/doubt_trust.py [--driver build/tools/qovarn-json] [--jobs 2]
    tools/eval/ask/doubt_trust.py --write [--least-precision 0.9]

--write puts the counts (and the least precision, when given) into the
"doubt_trust" member of data/model.json; rebuild to embed them. The counts
are kept twice: over all such readings ("kinds") and over those that stood
clear of every other capability's reading ("kinds_clear"), by which the
engine weighs a reading that stands as clear.
"""
import argparse
import collections
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import sets as qsets  # noqa: E402

ROOT = qsets.ROOT
MODEL = os.path.join(ROOT, "data", "model.json")
Z = 1.6448536269514722  # as the engine's gate: a bound missed about one time in twenty


def least_supported_precision(right, wrong):
    """The engine's bound (ask/answer/answer_gate.cpp), for the sweep below."""
    n = right + wrong
    if n == 0:
        return 0.0
    p = right / n
    z2 = Z * Z
    centre = p + z2 / (2 * n)
    spread = Z * math.sqrt(p * (1 - p) / n + z2 / (4 * n * n))
    return min(1.0, max(0.0, (centre - spread) / (1 + z2 / n)))


def whole_doubted(reply):
    """The doubts of a reading that fits whole, or None for any other reply."""
    doubts = reply.get("doubts")
    if not doubts or reply.get("reading") != "reader":
        return None
    if reply.get("outcome") not in ("NEEDS_INPUT", "SOLVED") or reply.get("needs") or reply.get("unplaced"):
        return None
    return doubts


def evidence(table, kinds):
    """The engine's evidence; table is the counts over readings standing as this one does."""
    if any(not k for k in kinds):
        return 0.0
    e = 1.0
    for k in set(kinds):
        if k not in table:
            return 0.0
        e *= least_supported_precision(*table[k])
    return e


def kinds_member(name, table):
    body = ",\n".join(f'      "{k}": {{"right": {r}, "wrong": {w}}}' for k, (r, w) in sorted(table.items()))
    return f'"{name}": {{\n' + body + "\n    }" if body else f'"{name}": {{}}'


def write_model(table, clear, least):
    text = open(MODEL, encoding="utf-8").read()
    new = text[text.index('"doubt_trust"'):]
    new, n = re.subn(r'"kinds": \{(?:[^{}]|\{[^{}]*\})*\}', lambda _: kinds_member("kinds", table), new, count=1)
    if n != 1:
        sys.exit("data/model.json: no doubt_trust kinds to replace")
    # The counts over readings that stood clear follow the counts over all.
    new, n = re.subn(r',\s*"kinds_clear": \{(?:[^{}]|\{[^{}]*\})*\}', "", new, count=1)
    at = new.index('"kinds": {')
    at = new.index("\n    }", at) + len("\n    }")
    new = new[:at] + ",\n    " + kinds_member("kinds_clear", clear) + new[at:]
    if least is not None:
        new = re.sub(r'"least_precision": [0-9.eE+-]+', f'"least_precision": {least}', new, count=1)
    text = text[:text.index('"doubt_trust"')] + new
    json.loads(text)
    open(MODEL, "w", encoding="utf-8").write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=os.path.join(ROOT, "build", "tools", "qovarn-json"))
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--write", action="store_true", help="put the counts into data/model.json")
    ap.add_argument("--least-precision", type=float, help="with --write, the gate's least precision")
    ap.add_argument("--examples", type=int, default=0, help="print this many wrong readings per kind")
    args = ap.parse_args()

    sets = [s for s in qsets.gather() if s.kind == "blind"]
    assert all("heldout" not in s.name for s in sets)
    records = qsets.blind_records()
    cases = [(s.name, c) for s in sets for c in s.cases]
    # The driver lists a reading's doubts and unplaced count only with the trace on.
    os.environ["QV_ASK_DEBUG"] = "1"
    replies = qsets.ask_all(args.driver, [c["question"] for _, c in cases], jobs=args.jobs)

    table = collections.defaultdict(lambda: [0, 0])
    clear = collections.defaultdict(lambda: [0, 0])  # over readings that stood clear of every other capability
    nokind = collections.Counter()
    readings = []  # (set name, kinds, right)
    wrong_examples = collections.defaultdict(list)
    for (name, case), reply in zip(cases, replies):
        doubts = whole_doubted(reply) if isinstance(reply, dict) else None
        if doubts is None:
            continue
        answered = dict(reply, outcome="SOLVED")
        counts, _ = qsets.blind_score.judge(case, answered, records)
        right = counts["wrong"] == 0
        kinds = [d.get("kind") or "" for d in doubts]
        for d in doubts:
            if not d.get("kind"):
                nokind[re.sub(r"'[^']*'", "'…'", d.get("text", ""))] += 1
        stood_clear = bool(reply.get("stands_clear"))
        for k in set(kinds):
            if k:
                table[k][0 if right else 1] += 1
                if stood_clear:
                    clear[k][0 if right else 1] += 1
                if not right and len(wrong_examples[k]) < args.examples:
                    wrong_examples[k].append((name, case["question"][:140], reply.get("capability")))
        readings.append((name, kinds, right, stood_clear))

    print(f"whole readings held back by doubts: {len(readings)} "
          f"(right {sum(r for _, _, r, _ in readings)}, wrong {sum(not r for _, _, r, _ in readings)}; "
          f"standing clear {sum(c for *_, c in readings)})")
    print(f"\n{'kind':<28} {'right':>6} {'wrong':>6} {'least':>6}")
    for k, (r, w) in sorted(table.items(), key=lambda kv: -sum(kv[1])):
        print(f"{k:<28} {r:>6} {w:>6} {least_supported_precision(r, w):>6.3f}")
        for ex in wrong_examples.get(k, []):
            print(f"    wrong: [{ex[0]} -> {ex[2]}] {ex[1]}")
    # The same counts over the readings whose doubts are all of one kind: a
    # kind that marks few wrong readings alone may still be counted down by
    # the readings it shares with other kinds.
    print(f"\n{'kind, standing clear':<28} {'right':>6} {'wrong':>6} {'least':>6}")
    for k, (r, w) in sorted(clear.items(), key=lambda kv: -sum(kv[1])):
        print(f"{k:<28} {r:>6} {w:>6} {least_supported_precision(r, w):>6.3f}")
    alone = collections.defaultdict(lambda: [0, 0])
    for _, kinds, right, _ in readings:
        if len(set(kinds)) == 1 and kinds[0]:
            alone[kinds[0]][0 if right else 1] += 1
    print(f"\n{'kind, alone':<28} {'right':>6} {'wrong':>6} {'least':>6}")
    for k, (r, w) in sorted(alone.items(), key=lambda kv: -sum(kv[1])):
        print(f"{k:<28} {r:>6} {w:>6} {least_supported_precision(r, w):>6.3f}")
    if nokind:
        print("\ndoubts of no kind (these stay vetoes):")
        for text, n in nokind.most_common(20):
            print(f"  {n:>5}  {text}")

    print(f"\n{'least precision':>15} {'answered':>9} {'right':>6} {'wrong':>6} {'dev95 wrong':>12}")
    for least in (0.8, 0.85, 0.88, 0.9, 0.92, 0.94, 0.95, 0.96, 0.97, 0.98):
        got = [(n, r) for n, kinds, r, c in readings if evidence(clear if c else table, kinds) >= least]
        print(f"{least:>15} {len(got):>9} {sum(r for _, r in got):>6} {sum(not r for _, r in got):>6} "
              f"{sum(not r for n, r in got if n == 'dev95'):>12}")

    if args.write:
        write_model({k: tuple(v) for k, v in table.items()}, {k: tuple(v) for k, v in clear.items()}, args.least_precision)
        print("\nwrote the counts into data/model.json")


if __name__ == "__main__":
    main()
