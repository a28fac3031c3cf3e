#!/usr/bin/python3
"""Fuzz the question reader through the JSON driver's ask op.

Sends random and mutated questions (words of the model, numbers, lists,
units, symbols, invalid UTF-8, questions at and beyond the 2,000-character
and 400-token limits) through tools/qovarn-json in one run and checks that
the driver exits cleanly, writes nothing on standard error, and answers
every line with exactly one well-formed reply: a strict JSON object whose
keys have one of the outcome object's shapes.

Usage: fuzz_ask.py --driver build/tools/qovarn-json [--lines 100000] [--seed 1]
                   [--model-data build/statistics/statistics_model_data.json | --test-model]
"""
import argparse
import json
import random
import re
import subprocess
import sys

OUTCOMES = {"SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "OUT_OF_SCOPE", "AMBIGUOUS",
            "UNRECOGNIZED_FORMAT", "INTERNAL_ERROR"}
FAILURE = ["outcome", "capability", "inputs", "target", "message"]
RECORD = ["capability", "name", "kind", "inputs", "target", "request", "reading"]

BASE_WORDS = ["what", "is", "the", "of", "find", "mean", "median", "test", "p-value", "confidence",
              "interval", "sample", "size", "probability", "at", "least", "not", "and", "with", "n", "x",
              "alpha", "greater", "less", "two-sided", "kg", "m/s", "%", "=", ":", "?", ".", ",", ";",
              "ANOVA", "t", "z", "sigma", "σ", "μ", "x̄", "what's", "don't", "anti-clockwise"]
NUMBERS = ["0", "1", "-3", "2.5", "1e30", "-1e308", "1e-320", "95", "0.05", "9223372036854775808",
           "3.14159", "1,000", "2^10", "12.", ".5", "NaN", "inf"]
LISTS = ["[1, 2, 3]", "(1, 2)", "[[1, 2], [3, 4]]", "[8, 2; 1, 5]", "[]", "[[1], [2, 3]]", "[1, [2]]",
         "(3, 4), (5, 6)", "[" + ", ".join(str(i) for i in range(2500)) + "]", "[1e999]", "[a, b]"]

# The engine's test model: words of its relations, labels and wording terms,
# and questions its relations read, to mutate.
TEST_MODEL_WORDS = ["force", "weight", "mass", "acceleration", "length", "how", "high", "area", "temperature",
                    "amount", "final", "initial", "starting", "rise", "growth", "exponent", "side", "square",
                    "thrown", "dropped", "ball", "earth", "on", "air", "resistance", "downward", "downwards",
                    "approximately", "kinetic", "energy", "speed", "object", "N", "m/s^2", "m^2", "K", "°C", "s",
                    "km/h", "J", "^", "after", "at", "if"]
TEST_MODEL_QUESTIONS = [
    "What is the force on a 3 kg mass accelerating at 2 m/s^2?",
    "What is the weight of a 5 kg mass on earth?",
    "How high is a ball thrown up at 20 m/s after 2 s?",
    "How high is an object 2 s after it is dropped?",
    "What length has a square of area 16 m^2?",
    "What is the final temperature if the starting temperature is 300 K and the temperature rise is 20 K?",
    "What is the final amount if the initial amount is 100 and the growth exponent is 0.5?",
    "How high is a ball thrown downwards at 20 m/s after 2 s with air resistance?",
    "What is the momentum of a thrown ball?",
]


def model_words(path):
    if not path:
        return []
    data = json.load(open(path, encoding="utf-8"))
    words = set()
    for p in data.get("procedures", []):
        for text in [p.get("name", "")] + [i.get("meaning", "") for i in p.get("inputs", [])] + \
                [o.get("meaning", "") for o in p.get("outputs", [])] + p.get("keywords", []):
            words.update(re.findall(r"[\w'-]+", text))
        words.update(i.get("symbol", "") for i in p.get("inputs", []))
    return sorted(w for w in words if w)


def random_question(rng, vocab, forms, form_share=0.15):
    kind = rng.random()
    if kind < form_share and forms:
        q = rng.choice(forms)
        return mutate(rng, q, vocab)
    n = rng.choice([0, 1, 2, 3, 5, 8, 13, 30, 80])
    parts = []
    for _ in range(n):
        r = rng.random()
        if r < 0.55:
            parts.append(rng.choice(vocab))
        elif r < 0.8:
            parts.append(rng.choice(NUMBERS))
        elif r < 0.88:
            parts.append(rng.choice(LISTS[:-3]) if rng.random() < 0.95 else rng.choice(LISTS))
        else:
            parts.append(rng.choice("=:,;.?!()[]{}^/*+-|'\"%\t\n"))
    return " ".join(parts)


def mutate(rng, q, vocab):
    chars = list(q)
    for _ in range(rng.randint(1, 4)):
        op = rng.random()
        at = rng.randint(0, len(chars))
        if op < 0.3 and chars:
            del chars[min(at, len(chars) - 1)]
        elif op < 0.6:
            chars[at:at] = list(rng.choice(vocab + NUMBERS) + " ")
        elif op < 0.8:
            chars[at:at] = list(rng.choice(LISTS[:-1]))
        else:
            chars[at:at] = [chr(rng.randint(0x20, 0x2FFF))]
    return "".join(chars)


def line_for(rng, q):
    r = rng.random()
    if r < 0.02:  # invalid UTF-8 inside the JSON text
        raw = json.dumps({"op": "ask", "question": "mean of 1 2"}).encode()
        return raw[:-3] + bytes([rng.choice([0x80, 0xC3, 0xFF, 0xED])]) + raw[-3:]
    if r < 0.03:  # a lone surrogate escape
        return b'{"op":"ask","question":"\\ud800 median of [1, 2]"}'
    if r < 0.04:  # not a text question
        return json.dumps({"op": "ask", "question": rng.choice([None, 3, [1], {"q": 1}])}).encode()
    if r < 0.05:
        return json.dumps({"op": "ask"}).encode()
    if r < 0.06:  # the limits
        unit = rng.choice(["a", "é", "1 ", "x ", "mean "])
        count = rng.choice([399, 400, 401, 1999, 2000, 2001, 5000])
        return json.dumps({"op": "ask", "question": unit * count}, ensure_ascii=rng.random() < 0.5).encode()
    return json.dumps({"op": "ask", "question": q}, ensure_ascii=rng.random() < 0.5).encode()


def check_reply(text):
    try:
        obj = json.loads(text, object_pairs_hook=pairs_checked, parse_constant=reject_constant)
    except ValueError as e:
        return f"not strict JSON: {e}"
    if not isinstance(obj, list):
        return "not an object"
    keys = [k for k, _ in obj]
    d = dict(obj)
    if keys[:1] == ["outcome"]:
        if keys[:5] != FAILURE and keys != ["outcome", "message"]:
            return f"failure record keys {keys}"
        rest = keys[5:]
        if rest not in ([], ["reading"], ["alternatives"], ["alternatives", "reading"]):
            return f"failure record tail {rest}"
    elif keys[:7] == RECORD:
        rest = keys[7:]
        if rest[:1] == ["alternatives"]:
            rest = rest[1:]
        if rest not in (["outcome", "needs", "message"], ["outcome", "message", "answer"], ["outcome", "message"]):
            return f"answer record tail {rest}"
        if not isinstance(d.get("request"), list) or [k for k, _ in d["request"]] != ["key", "inputs", "target"]:
            return "request shape"
    else:
        return f"keys {keys}"
    if d.get("outcome") not in OUTCOMES:
        return f"outcome {d.get('outcome')!r}"
    if not isinstance(d.get("message"), str) or not d["message"]:
        return "message"
    return None


def pairs_checked(pairs):
    seen = set()
    for k, _ in pairs:
        if k in seen:
            raise ValueError(f"repeated key {k}")
        seen.add(k)
    return pairs


def reject_constant(c):
    raise ValueError(f"constant {c}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--lines", type=int, default=100000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--model-data")
    ap.add_argument("--test-model", action="store_true")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    vocab = BASE_WORDS + model_words(args.model_data)
    forms = []
    if args.test_model:
        vocab += TEST_MODEL_WORDS
        forms = list(TEST_MODEL_QUESTIONS)
    if args.model_data:
        data = json.load(open(args.model_data, encoding="utf-8"))
        forms = [f["q"] for f in data.get("forms", []) if isinstance(f.get("q"), str)]
    # The test model's relations are read only near their own wording: mutate those more often.
    share = 0.4 if args.test_model else 0.15
    lines = [line_for(rng, random_question(rng, vocab, forms, share)) for _ in range(args.lines)]
    cmd = [args.driver] + (["--test-model"] if args.test_model else [])
    run = subprocess.run(cmd, input=b"\n".join(lines) + b"\n", stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.exit(f"driver exited with {run.returncode}: {run.stderr.decode(errors='replace')[:2000]}")
    if run.stderr:
        sys.exit(f"driver wrote to standard error: {run.stderr.decode(errors='replace')[:2000]}")
    replies = run.stdout.split(b"\n")
    if replies[-1] == b"":
        replies.pop()
    if len(replies) != len(lines):
        sys.exit(f"{len(lines)} lines but {len(replies)} replies")
    bad = 0
    for req, rep in zip(lines, replies):
        try:
            text = rep.decode("utf-8")
        except UnicodeDecodeError:
            problem = "reply is not UTF-8"
        else:
            problem = check_reply(text)
        if problem:
            bad += 1
            if bad <= 10:
                print(f"{problem}\n  request: {req[:300]!r}\n  reply: {rep[:300]!r}")
    if bad:
        sys.exit(f"{bad} of {len(lines)} replies are not well formed")
    print(f"{len(lines)} questions, {len(lines)} well-formed replies")


if __name__ == "__main__":
    main()
