#!/usr/bin/python3
"""Reference tail sums of the binomial, Poisson and hypergeometric
distributions and of Fisher's exact test, for
statistics/tests/discrete_tails/data/tails.json.

Every value is the exact sum rounded once to a double. Small cases are
summed in exact fractions (the double p or lambda taken as the exact binary
fraction it is); large ones in mpmath at 80 digits, each tail summed
directly term by term (never as 1 less the other tail) from a term formed
with mpmath's loggamma. Where both roads apply they must agree to 1e-40,
and a sample is checked once more against mpmath's regularized incomplete
beta and gamma functions.

Usage: tools/gen_tail_fixtures.py [output path]
"""
import json
import math
import random
import sys
from fractions import Fraction

import mpmath

mpmath.mp.dps = 80
OUT = sys.argv[1] if len(sys.argv) > 1 else "statistics/tests/discrete_tails/data/tails.json"


def rounded(x):
    """The nearest double of an exact Fraction or an mpf, as round-trip text."""
    if isinstance(x, Fraction):
        return repr(float(x))
    return repr(float(mpmath.mpf(x)))


def agree(a, b, what):
    a = mpmath.mpf(a.numerator) / a.denominator if isinstance(a, Fraction) else mpmath.mpf(a)
    b = mpmath.mpf(b.numerator) / b.denominator if isinstance(b, Fraction) else mpmath.mpf(b)
    scale = max(abs(a), abs(b))
    if scale != 0 and abs(a - b) / scale > mpmath.mpf("1e-40"):
        raise SystemExit("references disagree for %s: %s vs %s" % (what, a, b))


def direct_sum(log_term, ratio_up, ratio_down, start, lo, hi, direction):
    """Sum of the terms from `start` towards lo (direction -1) or hi (+1),
    including start, in mpmath: every term, until past the largest term
    they fall below 1e-100 of the sum."""
    t = mpmath.exp(log_term(start))
    s = t
    i = start
    peak = t
    while True:
        nxt = i + direction
        if (direction < 0 and nxt < lo) or (direction > 0 and hi is not None and nxt > hi):
            break
        t = t * (ratio_up(i) if direction > 0 else ratio_down(i))
        i = nxt
        s += t
        if t > peak:
            peak = t
        elif t < s * mpmath.mpf("1e-100"):
            break
    return s


# ---- Binomial ----

def binomial_exact(n, k, p, tail):
    pf = Fraction(p)
    qf = 1 - pf
    rng = range(0, k + 1) if tail == "at_most" else range(k, n + 1)
    return sum(math.comb(n, i) * pf ** i * qf ** (n - i) for i in rng)


def binomial_mp(n, k, p, tail):
    P = mpmath.mpf(p)
    Q = 1 - P
    lp, lq = mpmath.log(P), mpmath.log(Q)

    def log_term(i):
        return mpmath.loggamma(n + 1) - mpmath.loggamma(i + 1) - mpmath.loggamma(n - i + 1) + i * lp + (n - i) * lq

    up = lambda i: mpmath.mpf(n - i) / (i + 1) * P / Q
    down = lambda i: mpmath.mpf(i) / (n - i + 1) * Q / P
    if tail == "at_most":
        if k < 0:
            return mpmath.mpf(0)
        return direct_sum(log_term, up, down, min(k, n), 0, n, -1)
    if k > n:
        return mpmath.mpf(0)
    return direct_sum(log_term, up, down, max(k, 0), 0, n, +1)


def counts_around(mean, sd, lo, hi, extra=()):
    ks = {lo, lo + 1, hi - 1, hi}
    for z in (-40, -20, -10, -5, -2, -1, -0.5, 0, 0.5, 1, 2, 5, 10, 20, 40):
        ks.add(int(round(mean + z * sd)))
    ks.update(extra)
    return sorted(k for k in ks if lo <= k <= hi)


def binomial_rows():
    rows = []
    checked = 0
    for n in (1, 2, 7, 30, 100, 1000, 10000, 100000):
        for p in (1e-12, 0.001, 0.1, 0.37, 0.5, 0.75, 0.999):
            mean, sd = n * p, math.sqrt(n * p * (1 - p))
            mode = math.floor((n + 1) * p)
            for k in counts_around(mean, sd, 0, n, (mode - 1, mode, mode + 1)):
                for tail in ("at_most", "at_least"):
                    value = binomial_mp(n, k, p, tail)
                    if n <= 100:
                        exact = binomial_exact(n, k, p, tail)
                        agree(exact, value, ("binomial", n, k, p, tail))
                        value = exact
                    elif checked < 40 and n <= 10000 and 0 < k < n:
                        # P(X <= k) = I_{1-p}(n - k, k + 1), P(X >= k) = I_p(k, n - k + 1)
                        ref = (mpmath.betainc(n - k, k + 1, 0, 1 - mpmath.mpf(p), regularized=True)
                               if tail == "at_most" else mpmath.betainc(k, n - k + 1, 0, p, regularized=True))
                        if ref > mpmath.mpf("1e-60"):
                            agree(ref, value, ("binomial beta", n, k, p, tail))
                            checked += 1
                    rows.append([n, k, p, tail, rounded(value)])
    return rows


# ---- Poisson ----

def poisson_series(lam, k):
    lf = Fraction(lam)
    return sum(lf ** i / math.factorial(i) for i in range(0, k + 1))


def poisson_mp(lam, k, tail):
    L = mpmath.mpf(lam)
    ll = mpmath.log(L)
    log_term = lambda i: i * ll - L - mpmath.loggamma(i + 1)
    up = lambda i: L / (i + 1)
    down = lambda i: mpmath.mpf(i) / L
    if tail == "at_most":
        if k < 0:
            return mpmath.mpf(0)
        return direct_sum(log_term, up, down, k, 0, None, -1)
    if k <= 0:
        return mpmath.mpf(1)
    return direct_sum(log_term, up, down, k, 0, None, +1)


def poisson_rows():
    rows = []
    for lam in (1e-3, 0.5, 4.0, 30.5, 1000.0, 12345.678, 999999.5, 1e6):
        sd = math.sqrt(lam)
        hi = min(10 ** 6, int(lam + 45 * sd + 50))
        for k in counts_around(lam, sd, 0, hi, (math.floor(lam) - 1, math.floor(lam), math.floor(lam) + 1, 10 ** 6)):
            for tail in ("at_most", "at_least"):
                value = poisson_mp(lam, k, tail)
                if tail == "at_most" and k <= 60 and lam <= 30.5:
                    # The series sum(lam^i / i!) in exact fractions, times e^-lam.
                    series = poisson_series(lam, k)
                    agree(mpmath.mpf(series.numerator) / series.denominator * mpmath.exp(-mpmath.mpf(lam)), value,
                          ("poisson series", lam, k))
                if k % 7 == 0 and 0 < k and lam <= 12345.678:
                    # P(X <= k) = Q(k + 1, lam), P(X >= k) = P(k, lam)
                    ref = (mpmath.gammainc(k + 1, lam, mpmath.inf, regularized=True) if tail == "at_most"
                           else mpmath.gammainc(k, 0, lam, regularized=True))
                    if ref > mpmath.mpf("1e-60"):
                        agree(ref, value, ("poisson gamma", lam, k, tail))
                rows.append([lam, k, tail, rounded(value)])
    return rows


# ---- Hypergeometric ----

def hyper_exact_all(N, K, n):
    """Exact weights C(K, x) C(N - K, n - x) for x = lo .. hi, and C(N, n)."""
    lo, hi = max(0, n - (N - K)), min(n, K)
    w = math.comb(K, lo) * math.comb(N - K, n - lo)
    ws = [w]
    for x in range(lo, hi):
        w = w * (K - x) * (n - x) // ((x + 1) * (N - K - n + x + 1))
        ws.append(w)
    return lo, hi, ws, math.comb(N, n)


def hyper_mp(N, K, n, k, tail):
    lo, hi = max(0, n - (N - K)), min(n, K)
    lg = mpmath.loggamma

    def log_term(x):
        return (lg(K + 1) - lg(x + 1) - lg(K - x + 1) + lg(N - K + 1) - lg(n - x + 1) - lg(N - K - n + x + 1)
                - lg(N + 1) + lg(n + 1) + lg(N - n + 1))

    up = lambda x: mpmath.mpf((K - x) * (n - x)) / ((x + 1) * (N - K - n + x + 1))
    down = lambda x: mpmath.mpf(x * (N - K - n + x)) / ((K - x + 1) * (n - x + 1))
    if tail == "point":
        return mpmath.exp(log_term(k)) if lo <= k <= hi else mpmath.mpf(0)
    if tail == "at_most":
        if k < lo:
            return mpmath.mpf(0)
        return direct_sum(log_term, up, down, min(k, hi), lo, hi, -1)
    if k > hi:
        return mpmath.mpf(0)
    return direct_sum(log_term, up, down, max(k, lo), lo, hi, +1)


def hyper_rows():
    rows = []
    cases = [(50, 5, 10), (20, 8, 5), (2000, 700, 900), (1000, 1, 10), (100000, 50000, 50000),
             (100000, 30000, 1000), (100000, 99990, 50000), (100000, 7, 99990),
             (10 ** 12, 3 * 10 ** 11, 1000), (2 ** 62, 2 ** 61, 800)]
    for N, K, n in cases:
        lo, hi = max(0, n - (N - K)), min(n, K)
        mean = n * K / N
        sd = math.sqrt(n * (K / N) * (1 - K / N) * (N - n) / max(N - 1, 1))
        mode = (n + 1) * (K + 1) // (N + 2)
        exact = hyper_exact_all(N, K, n) if N <= 100000 else None
        for k in counts_around(mean, sd, lo, hi, (mode - 1, mode, mode + 1)):
            for tail in ("point", "at_most", "at_least"):
                value = hyper_mp(N, K, n, k, tail)
                if exact is not None:
                    elo, ehi, ws, total = exact
                    if tail == "point":
                        s = ws[k - elo]
                    elif tail == "at_most":
                        s = sum(ws[: k - elo + 1])
                    else:
                        s = sum(ws[k - elo:])
                    ev = Fraction(s, total)
                    agree(ev, value, ("hypergeometric", N, K, n, k, tail))
                    value = ev
                rows.append([N, K, n, k, tail, rounded(value)])
    return rows


# ---- Fisher's exact test (two-sided by the 1e-7 rule, and the tails) ----

def fisher_exact(table, alternative):
    (a, b), (c, d) = table
    r1, r2, c1 = a + b, c + d, a + c
    n = r1 + r2
    lo, hi, ws, total = hyper_exact_all(n, r1, c1)
    if alternative == "greater":
        s = sum(ws[a - lo:])
    elif alternative == "less":
        s = sum(ws[: a - lo + 1])
    else:
        wa = ws[a - lo]
        s = sum(w for w in ws if w * 10 ** 7 <= wa * (10 ** 7 + 1))
    return min(Fraction(1), Fraction(s, total))


def fisher_rows():
    tables = [[[8, 2], [1, 5]], [[3, 7], [9, 1]], [[2, 3], [3, 2]], [[1, 4], [4, 1]], [[5, 0], [0, 5]],
              [[0, 0], [3, 4]], [[1, 0], [0, 49999]], [[12500, 12500], [12500, 12500]],
              [[12400, 12600], [12600, 12400]], [[12000, 13000], [13000, 12000]], [[100, 20000], [50, 29850]],
              [[0, 25000], [25000, 0]], [[3, 24997], [24990, 10]], [[40, 10], [10, 40]],
              [[1000, 2000], [3000, 4000]], [[7, 17000], [30, 17000]], [[20000, 1], [1, 20000]]]
    rng = random.Random(21)
    for _ in range(60):
        total = rng.choice([10, 100, 1000, 10000, 50000])
        cuts = sorted(rng.randint(0, total) for _ in range(3))
        a, b, c, d = cuts[0], cuts[1] - cuts[0], cuts[2] - cuts[1], total - cuts[2]
        tables.append([[a, b], [c, d]])
    rows = []
    for t in tables:
        for alternative in ("two-sided", "greater", "less"):
            rows.append([t[0][0], t[0][1], t[1][0], t[1][1], alternative, rounded(fisher_exact(t, alternative))])
    return rows


def main():
    data = {
        "comment": "generated by tools/gen_tail_fixtures.py; do not edit",
        "binomial": binomial_rows(),
        "poisson": poisson_rows(),
        "hypergeometric": hyper_rows(),
        "fisher": fisher_rows(),
    }
    with open(OUT, "w") as f:
        f.write("{\n")
        keys = list(data)
        for i, key in enumerate(keys):
            f.write(json.dumps(key) + ": ")
            if isinstance(data[key], list):
                f.write("[\n" + ",\n".join(json.dumps(r) for r in data[key]) + "\n]")
            else:
                f.write(json.dumps(data[key]))
            f.write(",\n" if i + 1 < len(keys) else "\n")
        f.write("}\n")
    print("wrote %s: %s" % (OUT, ", ".join("%d %s" % (len(v), k) for k, v in data.items() if isinstance(v, list))))


if __name__ == "__main__":
    main()
