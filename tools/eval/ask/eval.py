#!/usr/bin/env python3
"""make eval: every evaluation set scored against its recorded floor.

Reads the old evaluation set, the natural set and every development blind set
(never a held-out file) in one pass of parallel drivers, judges each reply as
the set's own scorer does, and prints one line per set and a total:
  capab.   right capability, % of the set
  inputs   right inputs, % of the questions that state every input
  solved   SOLVED with the right capability, % of those questions
  wrong    confidently wrong (SOLVED with the wrong capability or inputs)
  offread  questions of other subjects read as a capability
  uncread  questions for a method no capability computes read as one
A set fails when a rate falls below its floor or a count rises above it, or
when a driver hangs or dies on one of its questions. The floors are in
tools/eval/ask/floors.json: the rates as measured less a margin (--margin,
0.5 points), the counts as measured. --record measures and writes them.

    tools/eval/ask/eval.py [--driver build/tools/qovarn-json] [--jobs N] [--record] [--sets dev,dev2]
"""
import argparse
import collections
import json
import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sets as qsets  # noqa: E402

FLOORS = os.path.join(qsets.HERE, "floors.json")
RATES = (("capability", "capability", "n"), ("inputs", "inputs", "n_full"), ("solved", "solved", "n_full"))
COUNTS = ("wrong", "offread", "uncread")
FAILURES = ("TIMEOUT", "CRASH", "BAD_REPLY")


def measure(s, replies, records):
    total = collections.Counter()
    failed = 0
    for c, r in zip(s.cases, replies):
        if r.get("outcome") in FAILURES:
            failed += 1
        total.update(qsets.judge(s.kind, c, r, records)[0])
    m = {"n": len(s.cases), "failed": failed}
    for name, num, den in RATES:
        m[name] = 100.0 * total[num] / total[den] if total[den] else None
    for name in COUNTS:
        m[name] = total[name]
    return m, total


def compare(m, floor):
    """The reasons a set falls below its floor (empty when it holds)."""
    bad = []
    if m["failed"]:
        bad.append("%d question(s) hung or crashed the driver" % m["failed"])
    if floor is None:
        return bad
    for name, _, _ in RATES:
        if floor.get(name) is not None and (m[name] is None or m[name] < floor[name]):
            bad.append("%s %s%% < %s%%" % (name, "-" if m[name] is None else "%.2f" % m[name], floor[name]))
    for name in COUNTS:
        if m[name] > floor.get(name, 0):
            bad.append("%s %d > %d" % (name, m[name], floor.get(name, 0)))
    return bad


def fmt_rate(v):
    return "    -" if v is None else "%5.1f" % v


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--driver", default=qsets.default_driver())
    ap.add_argument("--jobs", type=int, default=None, help="drivers at once (default: one per core)")
    ap.add_argument("--timeout", type=float, default=10.0, help="seconds per question")
    ap.add_argument("--floors", default=FLOORS)
    ap.add_argument("--record", action="store_true", help="write the measured floors instead of checking them")
    ap.add_argument("--margin", type=float, default=0.5, help="points below the measured rates (--record)")
    ap.add_argument("--sets", help="comma-separated set names (default: every set but the documented forms)")
    args = ap.parse_args()
    if not os.access(args.driver, os.X_OK):
        sys.exit("no driver %s: build first (make build)" % args.driver)

    only = set(args.sets.split(",")) if args.sets else None
    sets = [s for s in qsets.gather(only=only) if s.kind != "forms"]
    records = qsets.blind_records()
    floors = {}
    if os.path.exists(args.floors):
        with open(args.floors, encoding="utf-8") as fh:
            floors = json.load(fh)
    t0 = time.monotonic()
    replies = qsets.ask_sets(args.driver, sets, args.jobs, args.timeout)
    elapsed = time.monotonic() - t0

    print("%-10s %5s %7s %7s %7s %6s %7s %7s" % ("set", "n", "capab.", "inputs", "solved", "wrong", "offread", "uncread"))
    grand = collections.Counter()
    failing = []
    measured = {}
    for s in sets:
        m, total = measure(s, replies[s.name], records)
        grand.update(total)
        measured[s.name] = m
        floor = floors.get("sets", {}).get(s.name)
        bad = compare(m, None if args.record else floor)
        note = "" if args.record else ("  FAIL: " + "; ".join(bad) if bad else ("  (no floor)" if floor is None else "  ok"))
        if bad:
            failing.append(s.name)
        print("%-10s %5d  %s%%  %s%%  %s%% %6d %7d %7d%s" % (s.name, m["n"], fmt_rate(m["capability"]),
              fmt_rate(m["inputs"]), fmt_rate(m["solved"]), m["wrong"], m["offread"], m["uncread"], note))
    pct = lambda a, b: 100.0 * a / b if b else None
    print("%-10s %5d  %s%%  %s%%  %s%% %6d %7d %7d  %d sets, %.0f s on %d drivers" % (
        "all", grand["n"], fmt_rate(pct(grand["capability"], grand["n"])), fmt_rate(pct(grand["inputs"], grand["n_full"])),
        fmt_rate(pct(grand["solved"], grand["n_full"])), grand["wrong"], grand["offread"], grand["uncread"],
        len(sets), elapsed, max(1, min(args.jobs or qsets.cores(), grand["n"]))))

    if args.record:
        if failing:
            print("not recorded: a driver hung or crashed in " + ", ".join(failing))
            return 1
        kept = floors.get("sets", {}) if only else {}
        for name, m in measured.items():
            rec = {}
            for rate, _, _ in RATES:
                # Floored to two decimals so that the measured rate itself always passes.
                rec[rate] = None if m[rate] is None else max(0.0, math.floor((m[rate] - args.margin) * 100) / 100)
            for count in COUNTS:
                rec[count] = m[count]
            kept[name] = rec
        about = ("Floors of make eval (tools/eval/ask/eval.py): rates in per cent less a margin of {} points, "
                 "counts as measured. Rewrite with tools/eval/ask/eval.py --record.").format(args.margin)
        with open(args.floors, "w", encoding="utf-8") as fh:
            fh.write("{\n  \"about\": %s,\n  \"sets\": {\n" % json.dumps(about))
            names = list(kept)
            for i, name in enumerate(names):
                fh.write("    %s: %s%s\n" % (json.dumps(name), json.dumps(kept[name]), "," if i + 1 < len(names) else ""))
            fh.write("  }\n}\n")
        print("floors of %d sets written to %s" % (len(measured), args.floors))
        return 0
    if failing:
        print("make eval: %d set(s) below their floor: %s" % (len(failing), ", ".join(failing)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
