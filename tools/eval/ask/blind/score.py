#!/usr/bin/env python3
"""Scores a blind evaluation set through the JSON driver's ask op.

Each line of the set: key (None for a question that is not statistics, or that
asks for a method no capability computes), topic, style, question, outcome
(SOLVED, NEEDS_INPUT, NOT_STATISTICS, or NOT_COVERED for an uncovered method),
inputs, optional missing and also_ok. Per topic, then per style, it reports:
  capability  the reply names the expected capability (or one in also_ok);
              an off-topic or uncovered question is right when no capability
              is named
  inputs      the request's inputs equal the expected ones (SOLVED questions);
              an input left out or added is forgiven when it equals the default
  solved      SOLVED among the questions that state every required input
  wrong       confidently wrong: SOLVED with the wrong capability or inputs
  offread     an off-topic question read as a capability
  uncread     a question for an uncovered method read as a capability
and the read time per question (median and worst, one question at a time).
judge() is the same judgement for other tools (the reply gate, make eval).
"""
import argparse
import collections
import fractions
import json
import math
import os
import subprocess
import sys
import time


def as_number(v):
    if isinstance(v, bool):
        return None
    if isinstance(v, (int, float)):
        return float(v)
    if isinstance(v, str):
        s = v.strip().replace(",", "") if v.count(",") and v.strip().replace(",", "").replace(".", "").isdigit() else v.strip()
        try:
            return float(s)
        except ValueError:
            try:
                return float(fractions.Fraction(s.replace(" ", "")))
            except (ValueError, ZeroDivisionError):
                return None
    return None


def as_list(got):
    if isinstance(got, list):
        return got
    if isinstance(got, str):
        t = got.strip()
        try:
            v = json.loads(t if t.startswith("[") else "[" + t + "]")
            if isinstance(v, list):
                return v
        except ValueError:
            pass
        parts = [p for p in t.strip("[]").replace(";", ",").replace(",", " ").split() if p]
        return parts
    return None


def same(expected, got):
    if isinstance(expected, list):
        got = as_list(got)
        if not isinstance(got, list) or len(got) != len(expected):
            return False
        return all(same(e, g) for e, g in zip(expected, got))
    if isinstance(expected, str):
        return isinstance(got, str) and got.strip().lower() == expected.lower()
    e, g = as_number(expected), as_number(got)
    return e is not None and g is not None and math.isclose(e, g, rel_tol=1e-6, abs_tol=1e-9)


def inputs_match(expected, got, record):
    if not isinstance(got, dict):
        return False
    defaults = {i["name"]: i["default"] for i in record["inputs"] if "default" in i}
    # An input the page says is "equal if omitted" (a goodness-of-fit test's
    # proportions) is left out fairly when the key states equal values.
    equal_if_omitted = {i["name"] for i in record["inputs"] if "equal if omitted" in i.get("meaning", "")}
    for k, v in expected.items():
        if k in got:
            if not same(v, got[k]):
                return False
        elif k in equal_if_omitted and isinstance(v, list) and v and all(same(v[0], e) for e in v):
            continue
        elif not (k in defaults and same(v, defaults[k])):
            return False
    for k, v in got.items():
        if k not in expected and not (k in defaults and same(defaults[k], v)):
            return False
    return True


def judge(c, r, records):
    """One question's counts (a Counter of the columns) and why it is wrong (None when right).

    c is the set's line, r the reply object, records the capabilities by key.
    """
    s = collections.Counter(n=1)
    cap = r.get("capability")
    outcome = r.get("outcome")
    got = (r.get("request") or {}).get("inputs") if cap else None
    why = None
    if c["key"] is None:
        # A method no capability computes counts as an off-topic question does, apart.
        uncovered = c.get("outcome") == "NOT_COVERED"
        s["unc" if uncovered else "off"] += 1
        ok = not cap
        s["capability"] += ok
        s["uncread" if uncovered else "offread"] += not ok
        if not ok:
            why = "uncovered read" if uncovered else "off-topic read"
        if outcome == "SOLVED":
            s["wrong"] += 1
    else:
        keys = {c["key"], *c.get("also_ok", [])}
        cap_ok = cap in keys
        s["capability"] += cap_ok
        if c["outcome"] == "SOLVED":
            s["n_full"] += 1
            inp_ok = cap_ok and inputs_match(c["inputs"], got, records[cap])
            s["inputs"] += inp_ok
            s["solved"] += cap_ok and outcome == "SOLVED"
            s["solved_right"] += inp_ok and outcome == "SOLVED"
            if outcome == "SOLVED" and not inp_ok:
                s["wrong"] += 1
                why = "confidently wrong"
            elif not (inp_ok and outcome == "SOLVED"):
                why = "not solved" if inp_ok else ("wrong capability" if not cap_ok else "wrong inputs")
        else:
            s["n_missing"] += 1
            ok = cap_ok and outcome == "NEEDS_INPUT"
            s["missing_ok"] += ok
            if outcome == "SOLVED":
                s["wrong"] += 1
                why = "confidently wrong (input left out)"
            elif not ok:
                why = "missing input not asked for" if cap_ok else "wrong capability"
    return s, why


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default="build/tools/qovarn-json")
    ap.add_argument("--questions", required=True)
    ap.add_argument("--capabilities", default=os.path.join(here, "capabilities.json"))
    ap.add_argument("--failures", action="store_true", help="list every question scored wrong")
    ap.add_argument("--only", help="list failures of this topic, key or style only")
    args = ap.parse_args()

    records = {r["key"]: r for r in json.load(open(args.capabilities, encoding="utf-8"))}
    cases = [json.loads(line) for line in open(args.questions, encoding="utf-8") if line.strip()]
    proc = subprocess.Popen([args.driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    # The first question builds the model's index: it is read before the clock starts.
    proc.stdin.write(json.dumps({"op": "ask", "question": "Find the median of 7, 1, 5, 3 and 9."}) + "\n")
    proc.stdin.flush()
    proc.stdout.readline()
    replies, times = [], []
    for c in cases:
        t0 = time.perf_counter()
        proc.stdin.write(json.dumps({"op": "ask", "question": c["question"]}) + "\n")
        proc.stdin.flush()
        line = proc.stdout.readline()
        times.append(time.perf_counter() - t0)
        replies.append(line)
    proc.stdin.close()
    proc.wait()

    stats = collections.OrderedDict()
    styles = collections.OrderedDict()
    failures = []
    for c, line in zip(cases, replies):
        r = json.loads(line)
        counts, why = judge(c, r, records)
        stats.setdefault(c["topic"], collections.Counter()).update(counts)
        styles.setdefault(c.get("style") or "-", collections.Counter()).update(counts)
        if why:
            failures.append((why, c, r))

    pct = lambda a, b: f"{100.0 * a / b:.1f}%" if b else "-"
    total = collections.Counter()
    for topic, s in stats.items():
        total.update(s)
    for first, rows in (("topic", list(stats.items()) + [("all", total)]), ("style", list(styles.items()))):
        if first == "style":
            print()
        print(f"{first:<32} {'n':>4} {'capab.':>7} {'inputs':>7} {'solved':>7} {'s+inp':>7} {'needs':>7} {'wrong':>6} "
              f"{'offread':>7} {'uncread':>7}")
        for name, s in rows:
            print(f"{name:<32} {s['n']:>4} {pct(s['capability'], s['n']):>7} {pct(s['inputs'], s['n_full']):>7} "
                  f"{pct(s['solved'], s['n_full']):>7} {pct(s['solved_right'], s['n_full']):>7} "
                  f"{pct(s['missing_ok'], s['n_missing']):>7} {s['wrong']:>6} {s['offread']:>7} {s['uncread']:>7}")
    ts = sorted(times)
    print(f"confidently wrong: {total['wrong']} of {total['n']} ({pct(total['wrong'], total['n'])}); "
          f"off-topic read: {total['offread']} of {total['off']}; uncovered read: {total['uncread']} of {total['unc']}")
    print(f"read time per question: median {1000 * ts[len(ts) // 2]:.2f} ms, worst {1000 * ts[-1]:.2f} ms")
    if args.failures or args.only:
        for why, c, r in failures:
            if args.only and args.only not in (c["topic"], c["key"], c.get("style")):
                continue
            print(f"\n[{why}] [{c['key']} {c['style']}] {c['question']}\n  want {json.dumps(c.get('inputs'))}"
                  f"\n  got  {r.get('outcome')} {r.get('capability')} {json.dumps((r.get('request') or {}).get('inputs'))}"
                  f"\n  {r.get('message', '')[:300]}")


if __name__ == "__main__":
    main()
