#!/usr/bin/python3
"""Expected values for the truth-table, Karnaugh-map, genotype and network
figure routines, computed here independently of the C++ code.

Writes engine/tests/figures/kinds_cases.json:
- "karnaugh": for 1 to 6 variables, the cell size, the font size, the column
  and row head texts in Gray order, and the cell index of every map cell in
  drawing order (map row by map row);
- "table": the geometry of the truth table for a few sizes;
- "assignments": assignment texts rewritten for every row in the writer's style;
- "genotypes": which texts are genotypes, with their gene letters and the
  three genotypes of each gene;
- "ellipse": node positions on the ellipse, with one decimal.

Usage: tools/gen_figure_kinds_fixtures.py  (from the repository root)
"""
import json
import math
import os
import re
from decimal import Decimal, ROUND_HALF_EVEN

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def one_decimal(x):
    # The figure writes coordinates with exactly one digit after the point,
    # rounding the double's exact binary value half to even.
    s = str(Decimal(x).quantize(Decimal("0.1"), rounding=ROUND_HALF_EVEN))
    return "0.0" if s == "-0.0" else s


def gray(i):
    return i ^ (i >> 1)


def bits(r, n):
    return "".join(str((r >> (n - 1 - i)) & 1) for i in range(n))


def karnaugh(n):
    g = n // 2
    c = n - g
    u = min(380 / 2 ** c, 240 / 2 ** g, 48)
    f = min(max(0.4 * u, 8), 14)
    return {
        "n": n,
        "u": one_decimal(u - 2),
        "font": str(int(Decimal(f).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))),
        "columns": [bits(gray(i), c) for i in range(2 ** c)],
        "rows": [bits(gray(d), g) for d in range(2 ** g)],
        "cells": [int(bits(gray(d), g) + bits(gray(j), c) if n else "0", 2)
                  for d in range(2 ** g) for j in range(2 ** c)],
    }


def table(n, k):
    rows = 2 ** n
    cols = n + k
    h = min(300 / (rows + 1), 24)
    w = min(440 / cols, 72)
    t = (300 - h * (rows + 1)) * 0.5 + 34
    left = (520 - cols * w) * 0.5
    d = 0.72 * h
    f = min(max(d, 8), 14)
    return {"n": n, "k": k, "h": one_decimal(h), "w": one_decimal(w), "top": one_decimal(t),
            "left": one_decimal(left), "font": str(round(f)),
            "first_header_x": one_decimal(0.5 * w + left), "first_header_y": one_decimal(t + d)}


def rewrite(value, bit):
    if value in ("0", "1"):
        new = str(bit)
    elif value.lower() in ("t", "f"):
        new = "t" if bit else "f"
    else:
        new = "true" if bit else "false"
    if value.isalpha() and value.isupper():
        return new.upper()
    if value[0].isupper():
        return new[0].upper() + new[1:]
    return new


def assignment_rows(text):
    spans = [m.span(1) for m in re.finditer(r"[A-Za-z_]\w*\s*[=:]\s*([A-Za-z0-9]+)", text)]
    n = len(spans)
    out = []
    for r in range(2 ** n):
        b = [(r >> (n - 1 - i)) & 1 for i in range(n)]
        s, at = "", 0
        for (lo, hi), bit in zip(spans, b):
            s += text[at:lo] + rewrite(text[lo:hi], bit)
            at = hi
        out.append(s + text[at:])
    return {"text": text, "rows": out}


def genotype(text):
    t = text.strip(" \t\n\r\f\v")
    ok = re.fullmatch(r"(?:[A-Za-z]{2}){1,8}", t) is not None and all(
        t[i].lower() == t[i + 1].lower() for i in range(0, len(t), 2))
    if not ok:
        return {"text": text, "genotype": False}
    genes = []
    for i in range(0, len(t), 2):
        x, y = t[i], t[i + 1]
        het = x.upper() + x.lower() if x == y else x + y
        genes.append([x.upper() * 2, het, x.lower() * 2])
    return {"text": text, "genotype": True, "letters": "".join(t[i].lower() for i in range(0, len(t), 2)),
            "labels": genes}


def ellipse(n):
    out = []
    for i in range(n):
        t = (i * 2 * math.pi) / n - math.pi / 2
        out.append([one_decimal(300 + 136.25 * math.cos(t)), one_decimal(165 + 109 * math.sin(t))])
    return out


def main():
    doc = {
        "karnaugh": [karnaugh(n) for n in range(1, 7)],
        "table": [table(n, k) for n, k in [(1, 1), (2, 1), (3, 2), (4, 4), (6, 1)]],
        "assignments": [assignment_rows(t) for t in
                        ["a = 1, b = 0", "P = True; q: F", "x=TRUE y=f z=1", "A:t;B:FALSE"]],
        "genotypes": [genotype(t) for t in
                      ["AaBb", "  AaBb  ", "aabb", "aA", "AA", "Ab", "AaB", "A", "a" * 18, "Aa" * 8,
                       "Aa1b", "Aa Bb", "AaBc", "ÄäBb", ""]],
        "ellipse": {str(n): ellipse(n) for n in (1, 3, 4, 17)},
    }
    path = os.path.join(ROOT, "engine", "tests", "figures", "kinds_cases.json")
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(doc, fh, ensure_ascii=False, indent=1)
        fh.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
