#!/usr/bin/env python3
"""Splits the blind questions into a development half and a held-out half.

The five writers' files (one per share of the capabilities) are joined in
order; each capability's questions (and the off-topic ones) are shuffled with
a fixed seed and cut in two, so that every capability has questions in both
halves. Tune the reader on dev.jsonl only; heldout.jsonl is scored at the end.

    python3 split.py g1.jsonl g2.jsonl g3.jsonl g4.jsonl g5.jsonl
"""
import collections
import json
import random
import sys

SEED = 20261213


def main():
    cases = [json.loads(line) for path in sys.argv[1:] for line in open(path, encoding="utf-8") if line.strip()]
    by_key = collections.defaultdict(list)
    for c in cases:
        by_key[c["key"]].append(c)
    rng = random.Random(SEED)
    dev, held = [], []
    for key in sorted(by_key, key=lambda k: (k is None, k or "")):
        group = by_key[key][:]
        rng.shuffle(group)
        half = len(group) // 2
        dev += group[:half]
        held += group[half:]
    order = {id(c): i for i, c in enumerate(cases)}
    for name, part in (("dev.jsonl", dev), ("heldout.jsonl", held)):
        part.sort(key=lambda c: order[id(c)])
        with open(name, "w", encoding="utf-8") as f:
            f.writelines(json.dumps(c, ensure_ascii=False) + "\n" for c in part)
    print(f"{len(cases)} questions: {len(dev)} dev, {len(held)} held out")


if __name__ == "__main__":
    main()
