#!/usr/bin/python3
"""Longley's regression data and the NIST certified coefficients.

Writes statistics/tests/procedures_soundness/longley.json: the 16 rows of
Longley's data in the units of the NIST StRD file (taken from R's built-in
`longley` through Rscript and scaled by exact powers of ten), the certified
values of NIST StRD "Longley", and the exact least-squares solution of the
same data computed here with rational arithmetic. The script stops when the
exact solution and the certified values disagree beyond 1e-14 (relative).

Usage: tools/gen_longley_fixture.py
"""
import json
import subprocess
from fractions import Fraction
from pathlib import Path

# NIST StRD, Linear Regression, Longley (certified values, 15 digits).
CERTIFIED = {
    "coefficients": ["-3482258.63459582", "15.0618722713733", "-0.358191792925910E-01",
                     "-2.02022980381683", "-1.03322686717359", "-0.511041056535807E-01",
                     "1829.15146461355"],
    "residual_se": "304.854073561965",
    "r_squared": "0.995479004577296",
}

# R's columns and the factor that gives the NIST units.
COLUMNS = [("GNP.deflator", 1), ("GNP", 1000), ("Unemployed", 10), ("Armed.Forces", 10),
           ("Population", 1000), ("Year", 1)]
RESPONSE = ("Employed", 1000)


def r_longley():
    names = [c for c, _ in COLUMNS] + [RESPONSE[0]]
    expr = "write.csv(longley[, c(%s)], row.names = FALSE)" % ", ".join('"%s"' % n for n in names)
    out = subprocess.run(["Rscript", "-e", "options(digits = 15)", "-e", expr],
                         check=True, capture_output=True, text=True).stdout.strip().splitlines()
    rows = []
    for line in out[1:]:
        cells = [Fraction(c) for c in line.split(",")]
        xs = [cells[i] * f for i, (_, f) in enumerate(COLUMNS)]
        rows.append((xs, cells[-1] * RESPONSE[1]))
    return rows


def solve_exact(rows):
    # Normal equations of [1, x] in exact rationals, then Gauss-Jordan.
    design = [[Fraction(1)] + xs for xs, _ in rows]
    y = [v for _, v in rows]
    k = len(design[0])
    a = [[sum(r[i] * r[j] for r in design) for j in range(k)] + [sum(r[i] * v for r, v in zip(design, y))]
         for i in range(k)]
    for c in range(k):
        p = next(r for r in range(c, k) if a[r][c] != 0)
        a[c], a[p] = a[p], a[c]
        for r in range(k):
            if r != c and a[r][c] != 0:
                f = a[r][c] / a[c][c]
                a[r] = [u - f * w for u, w in zip(a[r], a[c])]
    b = [a[i][k] / a[i][i] for i in range(k)]
    fitted = [sum(bi * xi for bi, xi in zip(b, r)) for r in design]
    sse = sum((v - f) ** 2 for v, f in zip(y, fitted))
    mean = sum(y) / len(y)
    sst = sum((v - mean) ** 2 for v in y)
    return b, sse, sst, len(y) - k


def main():
    rows = r_longley()
    b, sse, sst, df = solve_exact(rows)
    for got, want in zip(b, CERTIFIED["coefficients"]):
        rel = abs(float(got) / float(want) - 1.0)
        assert rel < 1e-14, (float(got), want)
    assert abs(float(1 - sse / sst) / float(CERTIFIED["r_squared"]) - 1) < 1e-14
    residual_se = (float(sse / df)) ** 0.5
    assert abs(residual_se / float(CERTIFIED["residual_se"]) - 1) < 1e-14
    doc = {
        "source": "NIST StRD Longley; data from R's longley in NIST units; exact solution by rational arithmetic",
        "X": [[float(x) for x in xs] for xs, _ in rows],
        "y": [float(v) for _, v in rows],
        "certified": CERTIFIED,
        "exact_coefficients": [repr(float(v)) for v in b],
    }
    out = Path(__file__).resolve().parent.parent / "statistics/tests/procedures_soundness/longley.json"
    text = json.dumps(doc, indent=1)
    # One row of the table per line.
    for xs in doc["X"]:
        text = text.replace(json.dumps(xs, indent=1).replace("\n", "\n  "), json.dumps(xs), 1)
    out.write_text(text + "\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
