#!/usr/bin/env python3
"""Write the reader's word counts of everyday and statistics questions.

The reader weighs the words of a question it can only read in part against
how often each word (and each run of two or three words) was met in questions
of other subjects and in statistics questions of the development sets. This
script counts them: every `dev*.jsonl` here, never `heldout.jsonl`, each word
counted once per question, words met fewer than twice dropped.

    word_odds.py            rewrite statistics/src/stats_model/everyday_odds_table.inc
                            and the test's examples beside it
    word_odds.py --check    fail if the committed table differs from a fresh count
    word_odds.py --odds Q   print the log odds of questions Q..., from a fresh count

The words are cut the way `everyday_odds.cpp` cuts them: runs of ASCII letters,
lowered, and each run of two or three of them; a non-ASCII character breaks a
word. A number is a run of digits with at most one decimal part, and the
question's count of numbers (6 for six or more) is one more word.
"""
import argparse
import collections
import glob
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..")
TABLE = os.path.join(ROOT, "statistics", "src", "stats_model", "everyday_odds_table.inc")
# Questions whose odds, counted here, the engine's count must give: words cut
# at accents, dashes and digits, upper case, numbers with and without a
# decimal part, and the empty question.
EXAMPLES = os.path.join(ROOT, "statistics", "tests", "model", "everyday_odds_examples.inc")
EXAMPLE_QUESTIONS = [
    "How do I measure my wrist for a 20 mm strap?",
    "",
    "What is the mean of 12, 15, 18, 20 and 25?",
    "Caf\u00e9 au lait \u2013 3.5\u00b0C or 1.2.3?",
    "2x2 RIBBING, then purl; knit-stitch",
    "Will my 2.4m shelf SAG?!",
]
MIN_COUNT = 2
SMOOTHING = 0.25


def words(question):
    text = question.encode("ascii", "replace").decode("ascii").lower()
    letters = re.findall(r"[a-z]+", text)
    out = set(letters)
    out |= {a + "_" + b for a, b in zip(letters, letters[1:])}
    out |= {a + "_" + b + "_" + c for a, b, c in zip(letters, letters[1:], letters[2:])}
    numbers = len(re.findall(r"\d+(?:\.\d+)?", text))
    out.add("#n%d" % min(numbers, 6))
    return out


def count():
    counts = {True: collections.Counter(), False: collections.Counter()}
    totals = {True: 0, False: 0}
    paths = sorted(glob.glob(os.path.join(HERE, "dev*.jsonl")))
    if not paths:
        sys.exit("no development sets found beside this script")
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if not line.strip():
                    continue
                q = json.loads(line)
                other = q.get("topic") == "off topic"
                totals[other] += 1
                counts[other].update(words(q["question"]))
    return counts, totals, [os.path.basename(p) for p in paths]


def kept(counts, w):
    return counts[True][w] + counts[False][w] >= MIN_COUNT


def table_text(counts, totals, names):
    kept_words = sorted(w for w in set(counts[True]) | set(counts[False]) if kept(counts, w))
    lines = [
        "// Written by tools/eval/ask/blind/word_odds.py from %d development sets; do not edit." % len(names),
        "// Each word: questions of other subjects, statistics questions that say it.",
        "constexpr std::uint32_t kOtherQuestions = %d;" % totals[True],
        "constexpr std::uint32_t kStatisticsQuestions = %d;" % totals[False],
        "constexpr WordCounts kWordCounts[] = {",
    ]
    for w in kept_words:
        lines.append('    {"%s", %d, %d},' % (w, counts[True][w], counts[False][w]))
    lines.append("};")
    return "\n".join(lines) + "\n"


def c_string(text):
    """A C++ literal of the text's UTF-8 bytes; a string is closed after each
    escape, since a hex escape would take the digits after it."""
    parts = []
    for ch in text:
        if 32 <= ord(ch) < 127 and ch not in '"\\':
            parts.append(ch)
        else:
            parts.append("".join("\\x%02x" % b for b in ch.encode("utf-8")) + '" "')
    return '"' + "".join(parts) + '"'


def examples_text(counts, totals):
    lines = [
        "// Written by tools/eval/ask/blind/word_odds.py with the table it counts; do not edit.",
        "// Each question and the log odds the script's own count gives it.",
    ]
    for q in EXAMPLE_QUESTIONS:
        lines.append("    {%s, %.12f}," % (c_string(q), odds(q, counts, totals)))
    return "\n".join(lines) + "\n"


def odds(question, counts, totals):
    """The natural log of the odds that a question saying these words is of another subject."""
    total = math.log(totals[True] / totals[False])
    for w in sorted(words(question)):
        if not kept(counts, w):
            continue
        total += math.log((counts[True][w] + SMOOTHING) / (totals[True] + 2 * SMOOTHING))
        total -= math.log((counts[False][w] + SMOOTHING) / (totals[False] + 2 * SMOOTHING))
    return total


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed table instead of writing it")
    ap.add_argument("--odds", nargs="+", metavar="QUESTION", help="print the log odds of these questions")
    args = ap.parse_args()
    counts, totals, names = count()
    if args.odds:
        for q in args.odds:
            print("%.12f\t%s" % (odds(q, counts, totals), q))
        return
    files = [(TABLE, table_text(counts, totals, names)), (EXAMPLES, examples_text(counts, totals))]
    if args.check:
        for path, text in files:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    sys.exit(os.path.basename(path) + " differs from the development sets: run tools/eval/ask/blind/word_odds.py")
        print("the word counts and their examples match the development sets")
        return
    for path, text in files:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
