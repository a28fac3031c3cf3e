#!/usr/bin/python3
"""Shewhart control-chart factors from the normal distribution.

Derives, for subgroup sizes n = 2..10, the constants of the range and
standard-deviation charts at 20 digits with mpmath, and writes them as
statistics/tests/model/chart_factors.json:

  d2 = E[W], the mean range of n standard normal values:
       integral of 1 - Phi(s)^n - (1 - Phi(s))^n over the real line;
  d3 = sd(W), from E[W^2] = 2 * double integral over s < t of
       1 - Phi(t)^n - (1 - Phi(s))^n + (Phi(t) - Phi(s))^n (Gauss-Legendre
       with 192 nodes a side on [-12, 12]);
  c4 = sqrt(2 / (n - 1)) * Gamma(n / 2) / Gamma((n - 1) / 2);
  A2 = 3 / (d2 sqrt(n)), D3 = max(0, 1 - 3 d3 / d2), D4 = 1 + 3 d3 / d2,
  A3 = 3 / (c4 sqrt(n)), B3 = max(0, 1 - 3 sqrt(1 - c4^2) / c4),
  B4 = 1 + 3 sqrt(1 - c4^2) / c4, E2 = 3 / d2(2).

The program carries the published three-decimal tables; the test compares
each entry with the derived value rounded to three decimals.

Usage: tools/gen_chart_factors.py
"""
import json
from pathlib import Path

import mpmath as mp

mp.mp.dps = 20


def phi(x):
    return mp.ncdf(x)


def d2(n):
    return mp.quad(lambda s: 1 - phi(s) ** n - (1 - phi(s)) ** n, [-mp.inf, 0, mp.inf])


# Gauss-Legendre nodes and weights on [-1, 1] at the working precision; the
# integrands are analytic and the normal tails beyond 12 lie below 1e-32.
NODES = mp.calculus.quadrature.GaussLegendre(mp.mp).calc_nodes(7, mp.mp.prec)
LIMIT = mp.mpf(12)


def d3(n, mean):
    total = mp.mpf(0)
    for x_t, w_t in NODES:
        t = LIMIT * x_t
        pt = phi(t)
        half = (t + LIMIT) / 2
        inner = mp.mpf(0)
        for x_s, w_s in NODES:
            ps = phi(t - half + half * x_s)
            inner += w_s * (1 - pt ** n - (1 - ps) ** n + (pt - ps) ** n)
        total += w_t * LIMIT * half * inner
    return mp.sqrt(2 * total - mean ** 2)


def c4(n):
    return mp.sqrt(mp.mpf(2) / (n - 1)) * mp.gamma(mp.mpf(n) / 2) / mp.gamma(mp.mpf(n - 1) / 2)


def main():
    rows = []
    for n in range(2, 11):
        m = d2(n)
        s = d3(n, m)
        c = c4(n)
        spread = 3 * mp.sqrt(1 - c * c) / c
        print("n =", n, "d2 =", mp.nstr(m, 12), "d3 =", mp.nstr(s, 12), flush=True)
        rows.append({
            "n": n,
            "d2": m, "d3": s, "c4": c,
            "A2": 3 / (m * mp.sqrt(n)),
            "D3": max(mp.mpf(0), 1 - 3 * s / m),
            "D4": 1 + 3 * s / m,
            "A3": 3 / (c * mp.sqrt(n)),
            "B3": max(mp.mpf(0), 1 - spread),
            "B4": 1 + spread,
        })
    e2 = 3 / rows[0]["d2"]
    doc = {
        "source": "normal order statistics integrated with mpmath at 20 digits (tools/gen_chart_factors.py)",
        "E2": mp.nstr(e2, 20),
        "sizes": [{k: (v if k == "n" else mp.nstr(v, 20)) for k, v in r.items()} for r in rows],
    }
    out = Path(__file__).resolve().parent.parent / "statistics/tests/model/chart_factors.json"
    text = json.dumps(doc, indent=1)
    out.write_text(text + "\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
