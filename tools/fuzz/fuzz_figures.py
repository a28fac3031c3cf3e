#!/usr/bin/python3
"""Fuzz the figure generator through the JSON driver's figures op.

Generates figure requests for the statistics model (--model-data) or for the
engine's test model (--test-model, its model document
engine/testing/test_model/test_model.json): worked examples with their values
nudged, scaled or replaced (near), random values for the capabilities' inputs
(far), and mutated lines; pipes them through
tools/qovarn-json in one run and checks that every line gets exactly one
well-formed reply: for a figures line that parses, a JSON array of at most 4
objects whose members are exactly slug, title, svg and caption, in that
order, all strings, each svg a well-formed XML document whose root is svg;
for a line that does not parse, the compute road's UNRECOGNIZED_FORMAT
answer.

Most requests carry a small "budget" so that a run stays short; a fifth
carry none and plan with the full 400 solves and step allowance.

Usage: fuzz_figures.py --driver build/tools/qovarn-json
                       (--model-data build/statistics/statistics_model_data.json
                        | --test-model engine/testing/test_model/test_model.json)
                       [--lines 20000] [--seed 1]
"""
import argparse
import json
import random
import re
import sys
import xml.etree.ElementTree as ET

import fuzz_requests as fr


# Texts that the figure kinds of text and edge-list inputs read: truth values,
# formulas, genotypes, edge lists, and near misses of each.
TEXT_PLAUSIBLE = {
    "text": ["p = 1, q = 0", "a=1 b=0 c=1 d=0 e=1 f=0", "a=1 b=1 c=1 d=1 e=1 f=1 g=1", "P = True; q: F", "a = 2",
             "p and q", "(p -> q) & !r", "a ^ b ^ c ^ d ^ e ^ f", "x1 xor x2 xor x3 xor x4 xor x5 xor x6 xor x7",
             "a <=> b", "a => b", "not", "((((a))))", "a ∧ b ⇒ c", "1 & 0", "AaBb", "aabb", "aA", "AaBbCcDdEeFfGgHh",
             "AaBbCcDdEeFfGgHhIi", "Ab", "  AaBb ", "abracadabra", "attack at dawn", "A", "D", "0", "zz"],
    "edges": ["A-B 4; B-C 2; C-D 1", "a-b, b-c, c-a", "0-1, 1-2, 2-0", "A-A 1", "A-B -1", "A-B 1e308; B-C 1e308",
              "; ".join("%d-%d 1" % (i, i + 1) for i in range(40)),
              "; ".join("%d-%d" % (i % 31, i % 31 + 1) for i in range(61))],
}


def pool_for(decl):
    t = decl.get("type", "")
    return decl.get("choices") or fr.TYPE_PLAUSIBLE.get(t) or TEXT_PLAUSIBLE.get(t) or fr.TYPE_PLAUSIBLE["number"]


def examples(path):
    with open(path, encoding="utf-8") as fh:
        doc = json.load(fh)
    out = []
    for proc in doc.get("procedures", []):
        inputs = dict(re.findall(r"(\w+)='([^']*)'", proc.get("structured_example", "")))
        for sym, val in re.findall(r"(\w+)=([-0-9.e]+)", proc.get("structured_example", "")):
            inputs[sym] = val
        out.append((proc["key"], inputs, proc.get("inputs", [])))
    return out


def nudge_number(r, text):
    def repl(m):
        x = float(m.group(0))
        c = r.randrange(6)
        if c == 0:
            y = x * r.choice([0.5, 2, 10, 0.1, -1, 1000])
        elif c == 1:
            y = x + r.choice([-1, 1, -10, 10])
        elif c == 2:
            y = r.choice([0, 1e9, -1e9, 1e-300, 5000])
        else:
            y = x * r.uniform(0.8, 1.2)
        return repr(int(y)) if float(y).is_integer() and abs(y) < 1e15 else repr(y)
    return re.sub(r"-?\d+(\.\d+)?(e-?\d+)?", repl, text, count=r.randrange(1, 4))


def near_request(r, ex):
    key, inputs, decls = ex
    vals = dict(inputs)
    for sym in list(vals):
        c = r.random()
        if c < 0.4:
            vals[sym] = nudge_number(r, vals[sym])
        elif c < 0.5:
            vals[sym] = fr.rnd_text(r)
        elif c < 0.55:
            del vals[sym]
    if r.random() < 0.3 and decls:
        d = r.choice(decls)
        vals[d["symbol"]] = r.choice(pool_for(d))
    return key, vals


def far_request(r, ex):
    key, _, decls = ex
    vals = {}
    for d in decls:
        if r.random() < 0.8:
            vals[d["symbol"]] = r.choice(pool_for(d)) if r.random() < 0.7 else fr.rnd_text(r)
    return key, vals


def request_line(r, key, vals):
    members = ['"op":"figures"', '"key":' + json.dumps(key),
               '"inputs":' + json.dumps(vals, ensure_ascii=bool(r.getrandbits(1)))]
    c = r.random()
    if c < 0.8:
        members.append('"budget":' + str(r.choice([0, 1, 2, 3, 5, 8, 10, 15, 25, 40])))
    if r.random() < 0.3:
        members.append('"ms":' + r.choice(["0.5", "4.5", "0", "-1", "1e999", "200", "1e-300"]))
    if r.random() < 0.05:
        members.append('"target":' + json.dumps(r.choice(["p_value", "x", "", "nothing"])))
    if r.random() < 0.2:
        r.shuffle(members)
    return "{" + ",".join(members) + "}"


def generate(r, n, exs):
    lines = []
    for _ in range(n):
        c = r.random()
        ex = r.choice(exs)
        if c < 0.5:
            line = request_line(r, *near_request(r, ex))
        elif c < 0.8:
            line = request_line(r, *far_request(r, ex))
        elif c < 0.95:
            line = fr.mutate(r, request_line(r, *near_request(r, ex))).decode("utf-8", "replace")
        else:
            line = r.choice(['{"op":"figures"}', '{"op":"figures","key":5}', '{"op":"figures","inputs":[]}',
                             '{"op":"figures","key":"mean","inputs":[["x"]]}',
                             '{"op":"figures","key":"mean","inputs":{"x":"1, 2, 3"},"budget":1e400}',
                             '{"op":"figures","key":"mean","inputs":{"x":"' + "1, " * 3000 + '1"},"budget":3}'])
        lines.append(line.encode("utf-8", "surrogatepass").replace(b"\n", b" "))
    return lines


def check_figures(text):
    figs = json.loads(text, object_pairs_hook=fr.pairs_no_dupes, parse_constant=fr.reject_constant)
    if not isinstance(figs, list) or len(figs) > 4:
        raise ValueError("not a list of at most 4 figures")
    for i, f in enumerate(figs):
        if [k for k, _ in f] != ["slug", "title", "svg", "caption"]:
            raise ValueError("figure members: %r" % [k for k, _ in f])
        d = dict(f)
        if not all(isinstance(v, str) for v in d.values()):
            raise ValueError("a member is not a string")
        if not d["slug"].endswith("-live-%d" % (i + 1)):
            raise ValueError("slug %r" % d["slug"])
        root = ET.fromstring(d["svg"])
        if root.tag != "{http://www.w3.org/2000/svg}svg":
            raise ValueError("root %r" % root.tag)
    return "FIGURES %d" % len(figs)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    which = ap.add_mutually_exclusive_group(required=True)
    which.add_argument("--model-data")
    which.add_argument("--test-model", metavar="DOCUMENT")
    ap.add_argument("--lines", type=int, default=20000)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    r = random.Random(args.seed)
    data = args.model_data or args.test_model
    exs = examples(data)
    fr.use_model_data(data)
    lines = generate(r, args.lines, exs)
    command = [args.driver] + (["--test-model"] if args.test_model else [])
    replies, failures = fr.run_driver(command, lines)
    counts = {}
    for i, (req, rep) in enumerate(zip(lines, replies)):
        try:
            text = rep.decode("utf-8")
            kind = check_figures(text) if text.startswith("[") else fr.check_reply(rep)
            counts[kind] = counts.get(kind, 0) + 1
        except Exception as e:
            failures += 1
            if failures < 20:
                print("line %d: %s\n  request: %r\n  reply:   %r" % (i + 1, e, req[:300], rep[:300]))
    print("%d lines, %d failures; replies: %s" % (len(lines), failures,
                                                   ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
