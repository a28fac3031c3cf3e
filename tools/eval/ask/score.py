#!/usr/bin/env python3
"""Sends the evaluation set through the JSON driver's ask op and scores it.

Per topic: right capability (the outcome names the expected key; off-topic
questions must not be answered), right inputs (the request's inputs equal
the expected ones after reading numbers; SOLVED questions only), right
outcome (SOLVED, NEEDS_INPUT for a missing input; off topic: not answered).

    python3 tools/eval/ask/score.py --driver build/tools/qovarn-json [--failures]

natural.jsonl holds questions written by hand the way people type them,
apart from the generated set: score it with --questions.
"""
import argparse
import collections
import json
import math
import os
import subprocess
import sys


def as_number(v):
    if isinstance(v, bool):
        return None
    if isinstance(v, (int, float)):
        return float(v)
    if isinstance(v, str):
        try:
            return float(v)
        except ValueError:
            return None
    return None


def same(expected, got):
    if isinstance(expected, list):
        if isinstance(got, str):
            try:
                got = json.loads("[" + got.strip().strip("[]") + "]")
            except ValueError:
                return False
        if not isinstance(got, list) or len(got) != len(expected):
            return False
        return all(same(e, g) for e, g in zip(expected, got))
    if isinstance(expected, str):
        return isinstance(got, str) and got == expected
    e, g = as_number(expected), as_number(got)
    return e is not None and g is not None and math.isclose(e, g, rel_tol=1e-9, abs_tol=1e-12)


def inputs_match(expected, got):
    if not isinstance(got, dict) or set(expected) != set(got):
        return False
    return all(same(expected[k], got[k]) for k in expected)


def judge(c, r):
    """One question's counts (a Counter of the columns) and whether it is scored wrong.

    Beside the columns printed here it counts, as the blind scorer does, SOLVED
    among the questions that state every input (solved), answers given with
    the wrong capability or inputs (wrong) and off-topic questions read as a
    capability (offread), for the reply gate and make eval.
    """
    s = collections.Counter(n=1)
    off = c["key"] is None
    if off:
        cap_ok = r.get("outcome") != "SOLVED"
        out_ok = r.get("outcome") in ("UNRECOGNIZED_FORMAT", "OUT_OF_SCOPE")
        inp_ok = None
        s["off"] += 1
        s["offread"] += bool(r.get("capability"))
        s["wrong"] += r.get("outcome") == "SOLVED"
    else:
        cap_ok = r.get("capability") == c["key"]
        if c["style"] == "missing" and r.get("reading") == "form" and r.get("capability") is None:
            # A documented question that leaves the input out names no capability.
            cap_ok = r.get("outcome") == "NEEDS_INPUT"
        out_ok = r.get("outcome") == c["outcome"]
        inp_ok = None
        if c["outcome"] == "SOLVED":
            s["n_inputs"] += 1
            s["n_full"] += 1
            got = (r.get("request") or {}).get("inputs")
            inp_ok = cap_ok and inputs_match(c["inputs"], got)
            s["inputs"] += bool(inp_ok)
            s["solved"] += cap_ok and r.get("outcome") == "SOLVED"
        s["wrong"] += r.get("outcome") == "SOLVED" and inp_ok is not True
    s["capability"] += cap_ok
    s["outcome"] += out_ok
    return s, not (cap_ok and out_ok and inp_ok is not False)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default="build/tools/qovarn-json")
    ap.add_argument("--questions", default=os.path.join(os.path.dirname(__file__), "questions.jsonl"))
    ap.add_argument("--failures", action="store_true", help="list every question scored wrong")
    args = ap.parse_args()

    cases = [json.loads(line) for line in open(args.questions, encoding="utf-8") if line.strip()]
    requests = "".join(json.dumps({"op": "ask", "question": c["question"]}) + "\n" for c in cases)
    run = subprocess.run([args.driver], input=requests.encode(), stdout=subprocess.PIPE, check=True)
    replies = run.stdout.decode().splitlines()
    if len(replies) != len(cases):
        sys.exit(f"{len(cases)} questions but {len(replies)} replies")

    stats = collections.OrderedDict()
    failures = []
    for c, line in zip(cases, replies):
        r = json.loads(line)
        counts, wrong = judge(c, r)
        stats.setdefault(c["topic"], collections.Counter()).update(counts)
        if wrong:
            failures.append((c, r))

    total = collections.Counter()
    print(f"{'topic':<34} {'n':>4} {'capability':>11} {'inputs':>8} {'outcome':>8}")
    for topic, s in stats.items():
        total.update(s)
        pct = lambda a, b: f"{100.0 * a / b:.0f}%" if b else "-"
        print(f"{topic:<34} {s['n']:>4} {pct(s['capability'], s['n']):>11} {pct(s['inputs'], s['n_inputs']):>8} "
              f"{pct(s['outcome'], s['n']):>8}")
    pct = lambda a, b: f"{100.0 * a / b:.1f}%" if b else "-"
    print(f"{'all':<34} {total['n']:>4} {pct(total['capability'], total['n']):>11} "
          f"{pct(total['inputs'], total['n_inputs']):>8} {pct(total['outcome'], total['n']):>8}")
    if args.failures:
        for c, r in failures:
            print(f"\n[{c['key']} {c['style']}] {c['question']}\n  -> {r.get('outcome')} {r.get('capability')} "
                  f"{json.dumps((r.get('request') or {}).get('inputs'))}\n  {r.get('message')}")


if __name__ == "__main__":
    main()
