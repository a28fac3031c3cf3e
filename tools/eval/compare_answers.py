#!/usr/bin/python3
"""Replies of the JSON driver, saved once and compared byte for byte later.

A change meant to keep behaviour (a refactor, a move, a shared helper) must
leave every reply of the driver exactly as it was. This script collects a
fixed set of compute requests, runs them through tools/qovarn-json and either
stores the requests with their replies (--save) or replays the stored requests
and reports every reply that differs (--check).

The requests:
- every capability's worked example (data/capabilities/*/*.json "example"),
  and every documented question's stated inputs and check variants ("forms");
- every object with a "key" and "inputs" in a committed JSON fixture under
  statistics/tests/ and engine/tests/ (the reference cases);
- random and mutated requests from tools/fuzz/fuzz_requests.py (fixed seeds), for
  the statistics model and for the engine's test model, so that malformed
  text, numbers and bytes are covered too.

Usage:
  tools/eval/compare_answers.py --save FILE  [--driver build/tools/qovarn-json]
  tools/eval/compare_answers.py --check FILE [--driver build/tools/qovarn-json]

Make the baseline from the commit before the change (a build of it), then
check the changed build against it. Exit status 1 when a reply differs.
A FILE whose name ends in .gz is read and written compressed.
tools/eval/answers_baseline.jsonl.gz holds the replies of the commit named in
tools/eval/answers_baseline.txt; regenerate both when answers change on purpose.
"""
import argparse
import base64
import glob
import gzip
import io
import json
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FUZZ_LINES = 3000
FUZZ_SEED = 14


def compute_line(key, inputs, target=None):
    req = {"op": "compute", "key": key, "inputs": inputs}
    if target is not None:
        req["target"] = target
    return json.dumps(req, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def capability_requests():
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "data", "capabilities", "*", "*.json"))):
        with open(path, encoding="utf-8") as fh:
            cap = json.load(fh)
        key = cap["key"]
        if isinstance(cap.get("example"), dict):
            out.append(compute_line(key, cap["example"]))
        for form in cap.get("forms", []):
            if isinstance(form.get("inputs"), dict):
                out.append(compute_line(form.get("key", key), form["inputs"]))
            for check in form.get("checks", []):
                if isinstance(check.get("inputs"), dict):
                    out.append(compute_line(form.get("key", key), check["inputs"]))
    return out


def walk_requests(node, out):
    if isinstance(node, dict):
        if isinstance(node.get("key"), str) and isinstance(node.get("inputs"), (dict, list)):
            out.append(compute_line(node["key"], node["inputs"], node.get("target")))
        for v in node.values():
            walk_requests(v, out)
    elif isinstance(node, list):
        for v in node:
            walk_requests(v, out)


def fixture_requests(folder):
    out = []
    paths = sorted(glob.glob(os.path.join(ROOT, folder, "**", "*.json"), recursive=True) +
                   glob.glob(os.path.join(ROOT, folder, "**", "*.jsonl"), recursive=True))
    for path in paths:
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        try:
            docs = [json.loads(text)]
        except ValueError:
            docs = []
            for line in text.split("\n"):
                try:
                    docs.append(json.loads(line))
                except ValueError:
                    pass  # not a JSON line: no request in it
        for doc in docs:
            walk_requests(doc, out)
    return out


def fuzz_requests(model_data):
    sys.path.insert(0, os.path.join(ROOT, "tools", "fuzz"))
    import fuzz_requests as fz
    if model_data:
        fz.use_model_data(model_data)
    r = random.Random(FUZZ_SEED)
    random.seed(FUZZ_SEED)
    return fz.generate(r, FUZZ_LINES)


def unique(lines):
    seen = set()
    out = []
    for line in lines:
        if line not in seen:
            seen.add(line)
            out.append(line)
    return out


def collect(build_dir):
    model_data = os.path.join(build_dir, "statistics", "statistics_model_data.json")
    if not os.path.exists(model_data):
        sys.exit("no %s: build first" % model_data)
    stats = capability_requests() + fixture_requests("statistics/tests") + fixture_requests("engine/tests")
    stats += fuzz_requests(model_data)
    # The fuzzer module keeps its tables; load it afresh for the test model.
    sys.modules.pop("fuzz_requests", None)
    test = fuzz_requests(None)
    return [("statistics", line) for line in unique(stats)] + [("test", line) for line in unique(test)]


def run(driver, model, lines):
    command = [driver] if model == "statistics" else [driver, "--test-model"]
    data = b"".join(line.replace(b"\n", b" ") + b"\n" for line in lines)
    proc = subprocess.run(command, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0 or proc.stderr:
        sys.exit("driver failed (status %d): %s" % (proc.returncode, proc.stderr[:2000].decode("utf-8", "replace")))
    replies = proc.stdout.split(b"\n")
    if replies and replies[-1] == b"":
        replies.pop()
    if len(replies) != len(lines):
        sys.exit("%d requests but %d replies" % (len(lines), len(replies)))
    return replies


def answers(driver, pairs):
    out = []
    for model in ("statistics", "test"):
        lines = [line for m, line in pairs if m == model]
        out += [(model, line, reply) for line, reply in zip(lines, run(driver, model, lines))]
    return out


def enc(b):
    try:
        return {"text": b.decode("utf-8")}
    except UnicodeDecodeError:
        return {"base64": base64.b64encode(b).decode("ascii")}


def dec(d):
    return d["text"].encode("utf-8") if "text" in d else base64.b64decode(d["base64"])


def open_text(path, mode):
    """A text file, gzip-compressed when its name ends in .gz."""
    if path.endswith(".gz"):
        raw = gzip.GzipFile(path, mode + "b", mtime=0)  # no time stamp: the same replies give the same bytes
        return io.TextIOWrapper(raw, encoding="utf-8")
    return open(path, mode, encoding="utf-8")


def main():
    ap = argparse.ArgumentParser()
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--save", metavar="FILE")
    mode.add_argument("--check", metavar="FILE")
    ap.add_argument("--driver", default=os.path.join(ROOT, "build", "tools", "qovarn-json"))
    args = ap.parse_args()
    build_dir = os.path.dirname(os.path.dirname(os.path.abspath(args.driver)))

    if args.save:
        rows = answers(args.driver, collect(build_dir))
        with open_text(args.save, "w") as fh:
            for model, req, rep in rows:
                fh.write(json.dumps({"model": model, "request": enc(req), "reply": enc(rep)},
                                    ensure_ascii=False, separators=(",", ":")) + "\n")
        print("%d replies saved in %s" % (len(rows), args.save))
        return 0

    with open_text(args.check, "r") as fh:
        saved = [json.loads(line) for line in fh if line.strip()]
    pairs = [(row["model"], dec(row["request"])) for row in saved]
    expected = {(row["model"], dec(row["request"])): dec(row["reply"]) for row in saved}
    differ = 0
    for model, req, rep in answers(args.driver, pairs):
        if rep != expected[(model, req)]:
            differ += 1
            if differ <= 20:
                print("differs (%s model):\n  request: %r\n  before:  %r\n  now:     %r" %
                      (model, req[:300], expected[(model, req)][:400], rep[:400]))
    print("%d replies compared, %d differ" % (len(saved), differ))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
