#!/usr/bin/python3
"""Show that a figure request gives the same reply on a quiet machine and on
a busy one.

Builds a set of figure requests (every worked example without a "budget",
and again with its lists of numbers made --big entries long, then requests near and far from them as tools/fuzz/fuzz_figures.py makes them,
half of them stripped of their "budget" so that they plan with all 400
solves), sends each twice through tools/qovarn-json in one run on a quiet
machine, then again beside --busy busy loops, and compares the replies: the
two replies of one run, and the replies of the two runs. Prints the counts
and the first differences; exits 1 when any reply differs.

Not a test (it depends on the machine's load): run it by hand after a change
to the figure planner or its budget.

Usage: figures_under_load.py --driver build/tools/qovarn-json
           --model-data build/statistics/statistics_model_data.json
           [--requests 600] [--busy 8] [--seed 3]
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import time

import fuzz_figures as ff
import fuzz_requests as fr


def scaled(inputs, n):
    """The inputs with every plain list of numbers repeated to n entries (the
    k-th repeat shifted by k), or None when there is no such list."""
    out, changed = dict(inputs), False
    for sym, val in inputs.items():
        if not isinstance(val, str) or "," not in val or not re.fullmatch(r"[-0-9., e]+", val):
            continue
        vals = val.split(",")
        out[sym] = ", ".join(str(float(vals[i % len(vals)]) + i // len(vals)) for i in range(n))
        changed = True
    return out if changed else None


def worked_examples(data_dir, big):
    out = []
    for topic in sorted(os.listdir(data_dir)):
        for name in sorted(os.listdir(os.path.join(data_dir, topic))):
            with open(os.path.join(data_dir, topic, name), encoding="utf-8") as fh:
                ex = json.load(fh).get("example")
            if ex is None:
                continue
            out.append(json.dumps({"op": "figures", "key": name[:-5], "inputs": ex}).encode())
            if big and scaled(ex, big):
                out.append(json.dumps({"op": "figures", "key": name[:-5], "inputs": scaled(ex, big)}).encode())
    return out


def requests(args):
    r = random.Random(args.seed)
    exs = ff.examples(args.model_data)
    fr.use_model_data(args.model_data)
    lines = worked_examples(args.data, args.big)
    for line in ff.generate(r, args.requests, exs):
        try:
            req = json.loads(line)
        except ValueError:
            continue
        if not isinstance(req, dict) or req.get("op") != "figures":
            continue
        if r.random() < 0.5:
            req.pop("budget", None)
        lines.append(json.dumps(req).encode())
    return lines


def run(driver, lines):
    stream = b"".join(line + b"\n" for line in lines for _ in range(2))
    started = time.monotonic()
    out = subprocess.run([driver], input=stream, stdout=subprocess.PIPE, check=True).stdout
    replies = out.split(b"\n")[:-1]
    if len(replies) != 2 * len(lines):
        sys.exit("the driver gave %d replies to %d lines" % (len(replies), 2 * len(lines)))
    return replies[0::2], replies[1::2], time.monotonic() - started


def compare(name, lines, a, b):
    differ = [i for i in range(len(lines)) if a[i] != b[i]]
    print("%s: %d of %d replies differ" % (name, len(differ), len(lines)))
    for i in differ[:5]:
        print("  %s" % lines[i][:160].decode("utf-8", "replace"))
    return len(differ)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--model-data", required=True)
    ap.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "..", "data", "capabilities"))
    ap.add_argument("--requests", type=int, default=600)
    ap.add_argument("--busy", type=int, default=8)
    ap.add_argument("--big", type=int, default=3000, help="also each worked example with its lists at this length")
    ap.add_argument("--seed", type=int, default=3)
    args = ap.parse_args()
    lines = requests(args)
    quiet_a, quiet_b, quiet_s = run(args.driver, lines)
    loops = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(args.busy)]
    try:
        busy_a, busy_b, busy_s = run(args.driver, lines)
    finally:
        for p in loops:
            p.kill()
            p.wait()
    print("%d requests; quiet run %.1f s, beside %d busy loops %.1f s" % (len(lines), quiet_s, args.busy, busy_s))
    bad = compare("quiet, first against second", lines, quiet_a, quiet_b)
    bad += compare("busy, first against second", lines, busy_a, busy_b)
    bad += compare("quiet against busy", lines, quiet_a, busy_a)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
