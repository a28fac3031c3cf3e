#!/usr/bin/env python3
"""Writes expected_odds.inc: the word counts of the questions beside this
script and the log odds they give a few questions, counted here independently
of the program (a plain regular expression for the words), for the test that
count_everyday_words' table is read back right.

The questions here are plain ASCII, so cutting words needs none of the
program's care with accents and dashes. Keep MIN_QUESTIONS, SMOOTHING and
LONGEST_RUN in step with the build's rule and with everyday_odds.cpp.
"""
import collections
import glob
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MIN_QUESTIONS = 2
SMOOTHING = 0.25
LONGEST_RUN = 3
QUESTIONS = [
    "Will my shelf sag?",
    "What is the mean of 4 and 5?",
    "",
    "HOW LONG is the median?",
    "Boil 1, 2, 3, 4, 5, 6 or 7 eggs",
    "Q2 of Lab 3: will 5 mean shelves sag?",
]


def words(question):
    # Digits a word runs on into ("q2", "h2so4") are part of it, as '#'.
    letters = [re.sub(r"[0-9]+", "#", w) for w in re.findall(r"[a-z][a-z0-9]*", question.lower())]
    out = set()
    for n in range(1, LONGEST_RUN + 1):
        out |= {"_".join(letters[i:i + n]) for i in range(len(letters) - n + 1)}
    numbers = len(re.findall(r"(?<![a-z0-9])[0-9]+(?:\.[0-9]+)?", question.lower()))
    out.add("#n%d" % min(numbers, 6))
    return out


def main():
    counts = {True: collections.Counter(), False: collections.Counter()}
    totals = {True: 0, False: 0}
    for path in sorted(glob.glob(os.path.join(HERE, "dev*.jsonl"))):
        for line in open(path, encoding="utf-8"):
            if line.strip():
                q = json.loads(line)
                other = q["topic"] == "off topic"
                totals[other] += 1
                counts[other].update(words(q["question"]))
    kept = sorted(w for w in set(counts[True]) | set(counts[False])
                  if counts[True][w] + counts[False][w] >= MIN_QUESTIONS)

    def odds(question):
        total = math.log(totals[True] / totals[False])
        for w in words(question):
            if w in kept:
                total += math.log((counts[True][w] + SMOOTHING) / (totals[True] + 2 * SMOOTHING))
                total -= math.log((counts[False][w] + SMOOTHING) / (totals[False] + 2 * SMOOTHING))
        return total

    lines = ["// Written by expected_odds.py; do not edit.",
             "constexpr std::uint32_t kExpectedOther = %d;" % totals[True],
             "constexpr std::uint32_t kExpectedStatistics = %d;" % totals[False],
             "constexpr ExpectedWord kExpectedWords[] = {"]
    lines += ['    {"%s", %d, %d},' % (w, counts[True][w], counts[False][w]) for w in kept]
    lines += ["};", "constexpr OddsCase kExpectedOdds[] = {"]
    lines += ['    {"%s", %.15g},' % (q, odds(q)) for q in QUESTIONS]
    lines += ["};"]
    with open(os.path.join(HERE, "expected_odds.inc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
