#!/usr/bin/env python3
"""The reply gate: every question's ask reply, saved once and compared later.

Asks every question of the old evaluation set, the natural set, every
development blind set (never a held-out file) and every documented form
through several JSON drivers at once, and either saves a compact record of
each reply (--save) or compares the replies with a saved file (--check).

A record keeps what a reply is judged by: the outcome, the capability, the
reading's label and target, the inputs placed, the main answer value, the
inputs still needed and the other readings offered; messages are left out.
Each distinct question is stored once, so a set's answer key can change
without saving again.

--check lists every reply that changed, per set, grouped as
  worse   a lower grade under the set's own judgement (the scorers': right
          capability, also_ok included, right inputs, right outcome)
  same    changed, same grade
  better  a higher grade
where the grade is 3 right, 2 the right capability but not fully right,
1 the wrong capability (or a question of no capability read as one),
0 confidently wrong (SOLVED with the wrong capability or inputs); a driver
that hangs or dies is always worse. The documented forms are only changed or
unchanged. A summary table per set follows. The exit status is 0 unless
--fail-on-worse is given and a reply got worse.

    tools/eval/ask/replies.py --save tools/eval/ask/replies_baseline.jsonl.gz
    tools/eval/ask/replies.py --check tools/eval/ask/replies_baseline.jsonl.gz [--fail-on-worse]

Options: --driver (default build/tools/qovarn-json), --jobs N (default one
driver per core), --timeout S (per question, default 10), --sets a,b (some
sets only). A FILE whose name ends in .gz is read and written compressed.
tools/eval/ask/replies_baseline.jsonl.gz holds the replies of the commit named
on its first line; save it again when replies change on purpose.
"""
import argparse
import collections
import gzip
import io
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sets as qsets  # noqa: E402

FAILURES = ("TIMEOUT", "CRASH", "BAD_REPLY")


def record(reply):
    """The compact record of one reply: only what it is judged and compared by."""
    rec = {"o": reply.get("outcome")}
    if reply.get("capability"):
        rec["k"] = reply["capability"]
    if reply.get("reading"):
        rec["r"] = reply["reading"]
    if reply.get("target"):
        rec["t"] = reply["target"]
    inputs = (reply.get("request") or {}).get("inputs")
    if inputs:
        rec["i"] = inputs
    answer = reply.get("answer")
    if isinstance(answer, dict) and answer.get("value") is not None:
        rec["v"] = answer["value"]
    if reply.get("needs"):
        rec["n"] = reply["needs"]
    alternatives = [a.get("capability") for a in reply.get("alternatives") or [] if isinstance(a, dict)]
    if alternatives:
        rec["alt"] = alternatives
    return rec


def as_reply(rec):
    """The reply fields the scorers read, back from a record."""
    return {"outcome": rec.get("o"), "capability": rec.get("k"), "reading": rec.get("r"),
            "request": {"inputs": rec.get("i", {})} if rec.get("k") else None}


def open_text(path, mode):
    if path.endswith(".gz"):
        raw = gzip.GzipFile(path, mode + "b", mtime=0, compresslevel=9)  # no time stamp: same replies, same bytes
        return io.TextIOWrapper(raw, encoding="utf-8")
    return open(path, mode, encoding="utf-8")


def commit_name():
    try:
        head = subprocess.run(["git", "-C", qsets.ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                              text=True, check=True).stdout.strip()
        dirty = subprocess.run(["git", "-C", qsets.ROOT, "status", "--porcelain", "--untracked-files=no"],
                               capture_output=True, text=True, check=True).stdout.strip()
        return head + ("+changes" if dirty else "")
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def short(rec):
    if rec is None:
        return "(none)"
    parts = [rec.get("o") or "-", rec.get("k") or "-"]
    if "i" in rec:
        parts.append(json.dumps(rec["i"], ensure_ascii=False, separators=(",", ":"))[:300])
    if "v" in rec:
        parts.append("= %s" % rec["v"])
    if "n" in rec:
        parts.append("needs " + ",".join(map(str, rec["n"])))
    if "alt" in rec:
        parts.append("or " + ",".join(map(str, rec["alt"])))
    return " ".join(parts)


def grade(kind, case, rec, records):
    if rec.get("o") in FAILURES:
        return -1
    return qsets.judge(kind, case, as_reply(rec), records)[1]


def save(args, sets, replies):
    store = {}
    for s in sets:
        for c, reply in zip(s.cases, replies[s.name]):
            store[c["question"]] = record(reply)
    failed = [q for q, rec in store.items() if rec["o"] in FAILURES]
    with open_text(args.save, "w") as fh:
        fh.write(json.dumps({"commit": commit_name(), "questions": len(store)}) + "\n")
        for q in sorted(store):
            fh.write(json.dumps({"q": q, **store[q]}, ensure_ascii=False, separators=(",", ":")) + "\n")
    print("%d replies saved in %s (%d bytes)" % (len(store), args.save, os.path.getsize(args.save)))
    for q in failed:
        print("  %s: %s" % (store[q]["o"], q[:200]))
    return 1 if failed else 0


def check(args, sets, replies):
    with open_text(args.check, "r") as fh:
        head = json.loads(fh.readline())
        saved = {}
        for line in fh:
            if line.strip():
                row = json.loads(line)
                saved[row.pop("q")] = row
    records = qsets.blind_records()
    table = []
    any_worse = False
    for s in sets:
        groups = collections.defaultdict(list)
        n_new = 0
        seen = set()
        for c, reply in zip(s.cases, replies[s.name]):
            if c["question"] in seen:
                continue
            seen.add(c["question"])
            now = record(reply)
            before = saved.get(c["question"])
            if before is None:
                n_new += 1
                continue
            if now == before:
                groups["unchanged"].append(None)
                continue
            if s.kind == "forms":
                groups["changed"].append((c, before, now))
                continue
            g0, g1 = grade(s.kind, c, before, records), grade(s.kind, c, now, records)
            groups["worse" if g1 < g0 else "better" if g1 > g0 else "same"].append((c, before, now))
        for name in ("worse", "same", "better", "changed"):
            rows = groups.get(name, [])
            if rows:
                print("\n== %s: %d %s" % (s.name, len(rows), name))
            for c, before, now in rows:
                want = ""
                if s.kind != "forms":
                    want = "  want %s %s %s\n" % (c.get("outcome"), c.get("key") or "-",
                                                  json.dumps(c.get("inputs") or {}, ensure_ascii=False)[:300])
                print("- %s\n%s  was  %s\n  now  %s" % (c["question"][:400], want, short(before), short(now)))
        any_worse = any_worse or bool(groups.get("worse"))
        table.append((s.name, len(seen), len(groups["unchanged"]), len(groups["better"]), len(groups["same"]),
                      len(groups["worse"]), len(groups["changed"]), n_new))
    print("\nagainst %s (commit %s)" % (args.check, head.get("commit")))
    print("%-10s %6s %9s %7s %6s %6s %8s %5s" % ("set", "n", "unchanged", "better", "same", "worse", "changed", "new"))
    total = [0] * 7
    for row in table:
        total = [a + b for a, b in zip(total, row[1:])]
        print("%-10s %6d %9d %7d %6d %6d %8d %5d" % row)
    print("%-10s %6d %9d %7d %6d %6d %8d %5d" % ("all", *total))
    asked = {c["question"] for s in sets for c in s.cases}
    if not args.sets:
        gone = sum(1 for q in saved if q not in asked)
        if gone:
            print("%d saved questions are no longer in any set" % gone)
    return 1 if args.fail_on_worse and any_worse else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--save", metavar="FILE")
    mode.add_argument("--check", metavar="FILE")
    ap.add_argument("--driver", default=qsets.default_driver())
    ap.add_argument("--jobs", type=int, default=None)
    ap.add_argument("--timeout", type=float, default=10.0, help="seconds per question")
    ap.add_argument("--sets", help="comma-separated set names (default: every set)")
    ap.add_argument("--fail-on-worse", action="store_true")
    args = ap.parse_args()
    if not os.access(args.driver, os.X_OK):
        sys.exit("no driver %s: build first (make build)" % args.driver)
    if args.check and not os.path.isfile(args.check):
        sys.exit("no saved replies %s: save them first with --save" % args.check)
    sets = qsets.gather(only=set(args.sets.split(",")) if args.sets else None)
    t0 = time.monotonic()
    replies = qsets.ask_sets(args.driver, sets, args.jobs, args.timeout)
    n = sum(len(s.cases) for s in sets)
    print("%d questions of %d sets asked in %.1f s" % (n, len(sets), time.monotonic() - t0), flush=True)
    return save(args, sets, replies) if args.save else check(args, sets, replies)


if __name__ == "__main__":
    sys.exit(main())
