#!/usr/bin/python3
"""Reference answers for the probability, power and sample-size procedures.

Writes statistics/tests/procedures_probability/probability_reference.json:
one case per request, with the inputs as a compute request states them, the
expected outputs and the tolerance of the comparison.

The references are independent of the code under test:
- distribution values are computed from the exact double inputs with mpmath
  at 60 significant digits and rounded once to the nearest double;
- hypergeometric probabilities are exact fractions (Python's fractions and
  math.comb), so the answer must be the correctly rounded double itself;
- where the procedure's arithmetic is fully prescribed in double precision
  (a z-score, the moments of a binomial or of a discrete random variable,
  which use correctly rounded sums), CPython's float and math.fsum evaluate
  the same operations, and the answer must match bit for bit.

Tolerances are relative and follow the conditioning of each computation: a
result formed as exp(s) carries the absolute rounding error of s, about
eps * (the magnitudes added up in s), as a relative error; a difference of
two tails is scaled by their sum over their difference. Each rtol below is
a small multiple of that bound (eps = 2**-53). atol only absorbs the
subnormal range.

SciPy checks every mpmath value to 1e-6 (a guard against slips in this
script, not a precision claim).

Run from the repository root:  /usr/bin/python3 tools/gen_probability_fixtures.py
"""

import json
import math
import os
from fractions import Fraction

import mpmath as mp
from scipy import stats

mp.mp.dps = 60
EPS = 2.0 ** -53
ATOL = 1e-300

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "statistics", "tests",
                   "procedures_probability", "probability_reference.json")

cases = []


def M(x):
    return mp.mpf(x) if not isinstance(x, mp.mpf) else x


def dbl(x):
    """The double nearest to an mpf or a Fraction."""
    if isinstance(x, Fraction):
        return float(x)
    return float(M(x))


def guard(got, want, what, rtol=1e-6):
    if not abs(got - want) <= rtol * abs(want) + 1e-290:
        raise SystemExit("guard failed for %s: %r vs %r" % (what, got, want))


def add(key, inputs, outputs, rtol, note="", tol=None):
    """tol: per-output [rtol, atol] where one output needs its own bound."""
    case = {"key": key, "inputs": inputs, "outputs": outputs, "rtol": rtol, "atol": ATOL}
    if tol:
        case["tol"] = tol
    if note:
        case["note"] = note
    cases.append(case)


# ---- Binomial ----

def binom_term(n, k, p):
    p = M(p)
    return mp.binomial(n, k) * p ** k * (1 - p) ** (n - k)


def binom_scale(n, p):
    # |ln C(n, i)| <= n ln 2, |i ln p| <= n |ln p|, |(n - i) ln(1 - p)| <= n |ln(1 - p)|.
    return n * (math.log(2) + abs(math.log(p)) + abs(math.log1p(-p))) + 1


def binom_cdf(n, k, p):
    """P(X <= k) at high precision (terms by their ratio, exact enough at 60 digits)."""
    p = M(p)
    q = 1 - p
    t = q ** n
    s = t if k >= 0 else M(0)
    for i in range(0, k):
        t = t * (n - i) / (i + 1) * p / q
        s += t
    return s


def binom_sf(n, k, p):
    p = M(p)
    q = 1 - p
    t = mp.binomial(n, k) * p ** k * q ** (n - k)
    s = M(0)
    for i in range(k, n + 1):
        s += t
        t = t * (n - i) / (i + 1) * p / q
    return s


for n, k, p in [(10, 3, 0.4), (1, 0, 0.5), (10, 10, 0.3), (10, 0, 0.3), (100, 50, 0.5), (60, 7, 0.02),
                (1000, 500, 0.5), (100000, 50000, 0.5), (100000, 30000, 0.3), (100000, 10, 0.5),
                (20, 20, 0.999), (100000, 100000, 1e-5)]:
    want = binom_term(n, k, p)
    if float(want) > 1e-300:
        guard(stats.binom.pmf(k, n, p), float(want), "binomial pmf %r" % ((n, k, p),))
    add("binomial_exactly", {"n": n, "k": k, "p": p}, {"probability": dbl(want)}, 8 * EPS * binom_scale(n, p))

for n, k, p in [(10, 3, 0.4), (10, 10, 0.4), (10, 0, 0.4), (20, 4, 0.3), (1000, 300, 0.3), (100000, 50000, 0.5),
                (100000, 10, 0.5), (100000, 29500, 0.3)]:
    want = binom_cdf(n, k, p)
    if float(want) > 1e-300:
        guard(stats.binom.cdf(k, n, p), float(want), "binomial cdf %r" % ((n, k, p),))
    add("binomial_at_most", {"n": n, "k": k, "p": p}, {"probability": dbl(min(want, 1))}, 8 * EPS * binom_scale(n, p))

for n, k, p in [(10, 3, 0.4), (10, 0, 0.4), (10, 10, 0.4), (12, 6, 0.25), (100, 90, 0.5), (1000, 400, 0.3),
                (100000, 50500, 0.5), (100000, 99990, 0.5)]:
    want = binom_sf(n, k, p)
    if float(want) > 1e-300:
        guard(stats.binom.sf(k - 1, n, p), float(want), "binomial sf %r" % ((n, k, p),))
    add("binomial_at_least", {"n": n, "k": k, "p": p}, {"probability": dbl(min(want, 1))}, 8 * EPS * binom_scale(n, p))

# The moments follow the prescribed double operations exactly: n * p, then (n * p) * (1 - p).
for n, p in [(50, 0.3), (1, 0.5), (40, 0.8), (1000003, 0.123456789), (10 ** 15, 1e-9)]:
    mean = n * p
    variance = mean * (1 - p)
    add("binomial_mean_sd", {"n": n, "p": p},
        {"mean": mean, "variance": variance, "standard_deviation": math.sqrt(variance)}, 0.0, "exact double operations")

for p, n in [(0.2, 5), (0.01, 50), (0.0, 3), (1.0, 4), (1e-12, 1000), (0.5, 2000), (0.999, 3)]:
    # probability is 1 - (1 - p)^n of the exact p; none is prescribed as the
    # power of the rounded double 1.0 - p.
    prob = 1 - (1 - M(p)) ** n
    none = M(1.0 - p) ** n
    add("probability_at_least_one", {"p": p, "n": n}, {"probability": dbl(prob), "none": dbl(none)},
        8 * EPS * (1 + n * abs(math.log1p(-p) if p < 1 else 0.0)))

# ---- Poisson ----

def pois_term(k, lam):
    lam = M(lam)
    return lam ** k * mp.exp(-lam) / mp.factorial(k)


def pois_cdf(k, lam):
    return mp.gammainc(k + 1, M(lam), mp.inf, regularized=True)


def pois_scale(k, lam):
    return k * abs(math.log(lam)) + lam + math.lgamma(k + 1) + 1


def pois_sum_scale(k, lam):
    """The largest exponent among the terms of a sum up to k that are not negligible."""
    far = int(lam + 12 * math.sqrt(lam) + 40)
    return max(pois_scale(i, lam) for i in {0, min(k, int(lam)), min(k, far)})


for lam, k in [(4, 2), (6, 9), (1000, 0), (1000, 1000), (0.001, 3), (50, 75), (1e6, 999000)]:
    want = pois_term(k, lam)
    if float(want) > 1e-300:
        guard(stats.poisson.pmf(k, lam), float(want), "poisson pmf %r" % ((lam, k),))
    add("poisson_exactly", {"lam": float(lam), "k": k}, {"probability": dbl(want)}, 8 * EPS * pois_scale(k, lam))

for lam, k in [(4, 2), (3.5, 5), (1000, 0), (4, 1000000), (1e6, 1000000), (250.5, 220)]:
    want = pois_cdf(k, lam)
    if float(want) > 1e-300:
        guard(stats.poisson.cdf(k, lam), float(want), "poisson cdf %r" % ((lam, k),))
    # Every term carries the error of its own exponent.
    add("poisson_at_most", {"lam": float(lam), "k": k}, {"probability": dbl(min(want, 1))},
        8 * EPS * pois_sum_scale(k, lam))

for lam, k in [(4, 2), (4, 4), (4, 5), (3.5, 6), (4, 10), (1, 1000), (1000, 0), (1e6, 1000000), (250.5, 300),
               (2, 40)]:
    want = 1 - pois_cdf(k - 1, lam) if k > 0 else M(1)
    if float(want) > 1e-300:
        guard(stats.poisson.sf(k - 1, lam), float(want), "poisson sf %r" % ((lam, k),))
    scale = max(pois_sum_scale(k, lam), pois_scale(k, lam))
    rtol = 8 * EPS * scale
    if k <= lam:  # 1 - P(X <= k - 1): the lower tail's error relative to the complement
        lower = float(pois_cdf(k - 1, lam)) if k > 0 else 0.0
        rtol = 8 * EPS * scale * (1 + lower / max(float(want), 1e-300))
    add("poisson_at_least", {"lam": float(lam), "k": k}, {"probability": dbl(min(want, 1))}, rtol)

# ---- Geometric and negative binomial ----

for p, k in [(0.2, 4), (0.5, 3), (0.3, 1), (1e-9, 10 ** 9), (0.5, 2000), (0.999999, 2)]:
    q = 1 - M(p)
    prob = q ** (k - 1) * M(p)
    cum = 1 - q ** k
    guard(stats.geom.pmf(k, p), float(prob), "geometric pmf %r" % ((p, k),)) if float(prob) > 1e-300 else None
    add("geometric_probability", {"p": p, "k": k}, {"probability": dbl(prob), "cumulative": dbl(cum)},
        8 * EPS * (1 + k * abs(math.log1p(-p))))

for r, p, n in [(3, 0.4, 7), (2, 0.5, 5), (1000, 0.5, 2000), (5, 0.3, 5), (1, 0.7, 1), (40, 0.05, 900)]:
    want = mp.binomial(n - 1, r - 1) * M(p) ** r * (1 - M(p)) ** (n - r)
    guard(stats.nbinom.pmf(n - r, r, p), float(want), "negative binomial %r" % ((r, p, n),))
    scale = float(mp.log(mp.binomial(n - 1, r - 1))) + r * abs(math.log(p)) + (n - r) * abs(math.log1p(-p)) + 1
    add("negative_binomial_probability", {"r": r, "p": p, "n": n}, {"probability": dbl(want)}, 8 * EPS * scale)

# ---- Hypergeometric (exact) ----

def hyper(N, K, n, k):
    total = math.comb(N, n)

    def term(j):
        if 0 <= j <= K and 0 <= n - j <= N - K:
            return Fraction(math.comb(K, j) * math.comb(N - K, n - j), total)
        return Fraction(0)

    cum = sum((term(j) for j in range(0, k + 1)), Fraction(0))
    return term(k), cum


for N, K, n, k in [(50, 5, 10, 2), (20, 8, 5, 3), (10, 2, 5, 3), (10, 3, 10, 2), (10, 3, 10, 3), (10, 0, 4, 0),
                   (10, 0, 4, 2), (52, 13, 5, 2), (49, 6, 6, 6), (10, 10, 10, 10), (1, 1, 1, 0), (2000, 700, 900, 310),
                   (100000, 50000, 1000, 480), (10 ** 12, 10 ** 6, 500, 3), (10 ** 18, 4 * 10 ** 17, 1000, 401)]:
    point, cum = hyper(N, K, n, k)
    if float(point) > 1e-300 and N <= 10 ** 6:  # SciPy's own sums fail beyond that
        guard(stats.hypergeom.pmf(k, N, K, n), float(point), "hypergeometric %r" % ((N, K, n, k),), 1e-5)
    add("hypergeometric_probability", {"N": N, "K": K, "n": n, "k": k},
        {"probability": float(point), "cumulative": float(cum)}, 0.0, "exact fractions, rounded once")

# ---- Discrete random variable (the prescribed double operations) ----

def moments(x, p):
    mean = math.fsum(a * b for a, b in zip(x, p))
    var = math.fsum(b * (a - mean) ** 2 for a, b in zip(x, p))
    return mean, var, math.sqrt(var)


for x, p in [([0, 1, 2, 3], [0.1, 0.3, 0.4, 0.2]), ([10, 20], [0.25, 0.75]), ([7.5], [1.0]),
             ([-5, 10, 50], [0.7, 0.25, 0.05]), ([1, 2, 3], [0.3333333333, 0.3333333333, 0.3333333334]),
             ([1e10, 1e10 + 1, 1e10 + 2], [0.2, 0.5, 0.3]), ([0, 1, 2, 3, 4], [0.0, 0.5, 0.0, 0.5, 0.0])]:
    mean, var, sd = moments([float(a) for a in x], p)
    add("discrete_random_variable", {"x": ", ".join(repr(a) for a in x), "p": ", ".join(repr(b) for b in p)},
        {"expected_value": mean, "variance": var, "standard_deviation": sd}, 0.0, "exact double operations")

# ---- Normal ----

def Phi(z):
    return mp.ncdf(M(z))


def Q(z):
    return mp.ncdf(-M(z))


for a, b, mu, sigma in [(85, 115, 100, 15), (110, 130, 100, 15), (9, 10, 0, 1), (100, 130, 100, 15), (-3, -2, 0, 1),
                        (-1.96, 1.96, 0, 1), (60, 85, 70, 10), (-40, 40, 0, 1)]:
    za = (a - mu) / sigma  # the same double operations as the procedure
    zb = (b - mu) / sigma
    if za > 0:
        ta, tb = Q(za), Q(zb)
        prob = ta - tb
    else:
        ta, tb = Phi(za), Phi(zb)
        prob = tb - ta
    guard(stats.norm.cdf(zb) - stats.norm.cdf(za) if za <= 0 else stats.norm.sf(za) - stats.norm.sf(zb),
          float(prob), "normal between %r" % ((a, b, mu, sigma),))
    rtol = 8 * EPS * (1 + max(za * za, zb * zb)) * float((ta + tb) / prob)
    add("normal_probability_between", {"a": float(a), "b": float(b), "mu": float(mu), "sigma": float(sigma)},
        {"probability": dbl(prob), "z_a": za, "z_b": zb}, rtol)

for x, mu, sigma in [(120, 100, 15), (160, 170, 8), (-40, 0, 1), (1.5, 0, 1), (100, 100, 3), (5, 0, 1)]:
    z = (x - mu) / sigma
    add("normal_probability_below", {"x": float(x), "mu": float(mu), "sigma": float(sigma)},
        {"probability": dbl(Phi(z)), "z": z}, 8 * EPS * (1 + z * z))

for x, mu, sigma in [(130, 100, 15), (10, 0, 1), (-5, 0, 1), (2.5, 0, 1), (560, 500, 40), (37.5, 0, 1)]:
    z = (x - mu) / sigma
    add("normal_probability_above", {"x": float(x), "mu": float(mu), "sigma": float(sigma)},
        {"probability": dbl(Q(z)), "z": z}, 8 * EPS * (1 + z * z))

# The quantile itself is good to about 1e-15 relative; x adds one product and one sum.
for p, mu, sigma in [(0.9, 100, 15), (0.95, 50, 10), (0.95, 500, 100), (0.01, 0, 1), (1e-10, 0, 1), (0.999999, 3, 2),
                     (0.3, -20, 0.5)]:
    z = mp.sqrt(2) * mp.erfinv(2 * M(p) - 1)
    guard(stats.norm.ppf(p), float(z), "normal quantile %r" % p)
    x = M(mu) + z * M(sigma)
    add("inverse_normal", {"p": p, "mu": float(mu), "sigma": float(sigma)}, {"x": dbl(x), "z": dbl(z)}, 1e-14,
        "x to 1e-14 of |mu| + |z sigma|", {"x": [0.0, 1e-14 * float(abs(M(mu)) + abs(z * sigma))]})

# ---- Exponential ----

for x, rate, mean in [(3, 0.5, None), (5, None, 10), (0, 2, None), (1e-12, 1e-3, None), (500, None, 800),
                      (40, 1.5, None)]:
    lam = M(rate) if rate is not None else 1 / M(float(mean))
    t = lam * M(x)
    inputs = {"x": float(x)}
    if rate is not None:
        inputs["rate"] = float(rate)
    else:
        inputs["mean"] = float(mean)
    rtol = 8 * EPS * (1 + float(t))
    add("exponential_probability_below", dict(inputs), {"probability": dbl(-mp.expm1(-t))}, rtol)
    add("exponential_probability_above", dict(inputs), {"probability": dbl(mp.exp(-t))}, rtol)

# ---- Power and sample size ----

def zq(p):
    return mp.sqrt(2) * mp.erfinv(2 * M(p) - 1)


# The procedures round the quantile's argument (1 - alpha / 2, 1 - alpha,
# 1 - (1 - c) / 2) to a double before the quantile; the references take that
# same double, so that they measure the computation and not the rounding its
# formula prescribes.
def power(d, n_eff, alpha, alternative):
    s = M(d) * mp.sqrt(M(n_eff))
    if alternative == "two-sided":
        z = zq(1 - alpha / 2)
        return Q(z - s) + Phi(-z - s)
    z = zq(1 - alpha)
    return Q(z - s) if alternative == "greater" else Phi(-z - s)


for d, n, alpha, alt in [(0.5, 30, 0.05, None), (0.3, 100, 0.01, "greater"), (-0.3, 100, 0.01, "less"),
                         (-0.5, 30, 0.05, None), (1e-9, 30, 0.05, None), (0.5, 30.5, 0.05, "two-sided"),
                         (2.0, 50, 0.001, "greater")]:
    inputs = {"d": d, "n": float(n), "alpha": alpha}
    if alt is not None:
        inputs["alternative"] = alt
    a = alt or "two-sided"
    add("power_one_sample_z", dict(inputs), {"power": dbl(power(d, n, alpha, a))}, 1e-14)
    add("power_two_sample_z", dict(inputs), {"power": dbl(power(d, M(n) / 2, alpha, a))}, 1e-14)

for sigma, margin, conf in [(15, 2, 0.95), (8, 1.5, 0.99), (1, 0.01, 0.9), (250, 7, 0.999)]:
    z = zq(1.0 - (1.0 - conf) / 2.0)
    x = (z * sigma / margin) ** 2
    add("sample_size_mean", {"sigma": float(sigma), "margin": float(margin), "confidence": conf},
        {"n": int(mp.ceil(x)), "n_exact": dbl(x)}, 1e-14)

for margin, conf, p in [(0.03, 0.95, None), (0.05, 0.99, 0.3), (0.001, 0.9, 0.01), (0.999, 0.95, 0.5)]:
    z = zq(1.0 - (1.0 - conf) / 2.0)
    pp = 0.5 if p is None else p
    x = z * z * pp * (1 - M(pp)) / (M(margin) * margin)
    inputs = {"margin": margin, "confidence": conf}
    if p is not None:
        inputs["p"] = p
    add("sample_size_proportion", inputs, {"n": int(mp.ceil(x)), "n_exact": dbl(x)}, 1e-14)

def bisect_root(f, lo, hi):
    """The root of an increasing f in (lo, hi), to the working precision."""
    assert f(lo) < 0 < f(hi)
    for _ in range(230):
        mid = (lo + hi) / 2
        if f(mid) < 0:
            lo = mid
        else:
            hi = mid
    return hi


for d, alpha, target, alt in [(0.5, 0.05, 0.8, None), (0.3, 0.05, 0.9, "greater"), (-0.3, 0.05, 0.9, "less"),
                              (5, 0.05, 0.8, None), (-0.3, 0.05, 0.9, "two-sided"), (0.01, 0.01, 0.95, None),
                              (1.2, 0.1, 0.5, "greater")]:
    a = alt or "two-sided"
    root = bisect_root(lambda n: power(d, n / 2, alpha, a) - target, M(1e-12), 100 / M(d) ** 2 + 100)
    inputs = {"d": d, "alpha": alpha, "power": target}
    if alt is not None:
        inputs["alternative"] = alt
    add("sample_size_two_means", inputs, {"n_per_group": int(mp.ceil(root)), "n_exact": dbl(root)}, 1e-14)

with open(OUT, "w") as f:
    f.write('{"about": "generated by tools/gen_probability_fixtures.py; do not edit",\n "cases": [\n')
    f.write(",\n".join("  " + json.dumps(c, ensure_ascii=False) for c in cases))
    f.write("\n ]}\n")
print("wrote %d cases to %s" % (len(cases), os.path.relpath(OUT)))
