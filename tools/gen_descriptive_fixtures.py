#!/usr/bin/python3
"""Reference values for the spread, means, position, moment, critical-value,
interval, sampling and effect-size procedures.

Writes statistics/tests/procedures_descriptive/reference.json: tables of
requests (procedure key and inputs) with the outputs, in answer order, that
independent references give for them:

  - CPython's statistics and fractions modules for sums, means and variances
    (exact rational arithmetic, correctly rounded once);
  - numpy for percentiles (methods "linear" and "weibull") and quartiles;
  - SciPy for the median absolute deviation and the normal tails, and as a
    cross-check of skewness and kurtosis;
  - mpmath (50 digits) for the standard deviations, the geometric mean, the
    moments, the Wilson interval, and the normal, t, chi-square and F
    quantiles (SciPy's values refined by root finding on the incomplete beta
    and gamma functions).

Each table states its tolerance: "rel" relative to the reference, or "abs"
for values that may be exactly zero. Integers (counts, degrees of freedom)
are written as JSON integers and must come back as integers.

    /usr/bin/python3 tools/gen_descriptive_fixtures.py
"""
import json
import math
import os
import statistics
from fractions import Fraction

import mpmath
import numpy as np
from scipy import stats

mpmath.mp.dps = 50

OUT = os.path.join(os.path.dirname(__file__), "..", "statistics", "tests", "procedures_descriptive",
                   "reference.json")


def exact_mean(xs):
    return float(sum(Fraction(v) for v in xs) / len(xs))


def exact_var(xs, ddof):
    fr = [Fraction(v) for v in xs]
    m = sum(fr) / len(fr)
    return float(sum((v - m) ** 2 for v in fr) / (len(fr) - ddof))


def exact_sd(xs, ddof):
    v = exact_var_fraction(xs, ddof)
    return float(mpmath.sqrt(mpmath.mpf(v.numerator) / v.denominator))


def exact_var_fraction(xs, ddof):
    fr = [Fraction(v) for v in xs]
    m = sum(fr) / len(fr)
    return sum((v - m) ** 2 for v in fr) / (len(fr) - ddof)


def mp(q):
    """A Fraction as a 50-digit mpf."""
    return mpmath.mpf(q.numerator) / q.denominator


# Quantiles refined to 50 digits from SciPy's starting values: SciPy's own t
# and F inverses are good to about 1e-10 only.
def _root(f, x0):
    x0 = mpmath.mpf(x0)
    return mpmath.findroot(f, (x0 * (1 - mpmath.mpf("1e-6")), x0 * (1 + mpmath.mpf("1e-6"))))


def norm_isf(p):
    return float(mpmath.sqrt(2) * mpmath.erfinv(1 - 2 * mpmath.mpf(p)))


def t_isf(p, df):
    """The t with P(T > t) = p."""
    if p > 0.5:
        return -t_isf(1 - p, df)
    if p == 0.5:
        return 0.0
    df_ = mpmath.mpf(df)
    tail = lambda t: mpmath.betainc(df_ / 2, mpmath.mpf(0.5), 0, df_ / (df_ + t * t), regularized=True) / 2 - mpmath.mpf(p)
    return float(_root(tail, stats.t.isf(p, df)))


def chi2_isf(p, df):
    k = mpmath.mpf(df) / 2
    return float(_root(lambda x: mpmath.gammainc(k, x / 2, mpmath.inf, regularized=True) - mpmath.mpf(p), stats.chi2.isf(p, df)))


def chi2_ppf(p, df):
    k = mpmath.mpf(df) / 2
    return float(_root(lambda x: mpmath.gammainc(k, 0, x / 2, regularized=True) - mpmath.mpf(p), stats.chi2.ppf(p, df)))


def f_isf(p, d1, d2):
    a, b = mpmath.mpf(d1), mpmath.mpf(d2)
    return float(_root(lambda f: mpmath.betainc(b / 2, a / 2, 0, b / (b + a * f), regularized=True) - mpmath.mpf(p),
                       stats.f.isf(p, d1, d2)))


def f_ppf(p, d1, d2):
    a, b = mpmath.mpf(d1), mpmath.mpf(d2)
    return float(_root(lambda f: mpmath.betainc(a / 2, b / 2, 0, a * f / (a * f + b), regularized=True) - mpmath.mpf(p),
                       stats.f.ppf(p, d1, d2)))


# The quantiles at the probability p as the procedures form it, a double such
# as 1.0 - alpha / 2.0: above one half the routines search the upper tail for
# 1.0 - p (exact in doubles), so that is the tail the references invert. With
# a tiny alpha the rounding of p itself moves the quantile visibly.
def norm_at(p):
    return norm_isf(1.0 - p) if p > 0.5 else -norm_isf(p)


def t_at(p, df):
    if p == 0.5:
        return 0.0
    if p < 0.5:
        return -t_at(1.0 - p, df)
    return t_isf(1.0 - p, df)


def chi2_at(p, df):
    return chi2_ppf(p, df) if p <= 0.5 else chi2_isf(1.0 - p, df)


def f_at(p, d1, d2):
    return f_ppf(p, d1, d2) if p <= 0.5 else f_isf(1.0 - p, d1, d2)


def rng_data():
    rng = np.random.default_rng(20240611)
    return {
        "normal 40": [float(round(v, 3)) for v in rng.normal(50.0, 8.0, 40)],
        "lognormal 25": [float(round(v, 4)) for v in rng.lognormal(1.0, 0.7, 25)],
        "uniform 17": [float(round(v, 2)) for v in rng.uniform(-20.0, 30.0, 17)],
    }


SAMPLES = {
    "worked variance": [2, 4, 4, 4, 5, 5, 7, 9],
    "worked standard error": [12, 15, 11, 18, 14],
    "worked coefficient of variation": [10, 12, 14, 16, 18],
    "cv percent": [52, 48, 50, 55, 45],
    "worked t interval": [12, 15, 11, 18, 14, 16],
    "worked skewness": [2, 3, 3, 4, 8, 12, 20],
    "skewed eight": [1, 2, 2, 3, 3, 3, 4, 10],
    "one to four": [1, 2, 3, 4],
    "worked five-number": [1, 3, 5, 7, 9, 11, 13, 15],
    "unsorted eleven": [6, 47, 49, 15, 42, 41, 7, 39, 43, 40, 36],
    "worked outliers": [10, 12, 12, 13, 12, 11, 14, 13, 15, 102],
    "outliers both sides": [100, 1, 2, 3, 4, -50, 2.5],
    "ten with ties": [3, 6, 7, 8, 8, 10, 13, 15, 16, 20],
    "decimals": [4.8, 5.1, 5.0, 4.7, 5.3, 4.9, 5.2],
    "large offset": [1e9 + 0.5, 1e9 + 1.25, 1e9 - 0.75, 1e9 + 2.0, 1e9],
    "small scale": [3.1e-9, 2.7e-9, 3.4e-9, 2.9e-9, 3.3e-9],
    "negative values": [-3.5, -1.25, -7.0, -2.0, -4.75, -0.5],
    "two values": [3, 1],
}
SAMPLES.update(rng_data())


def fl(xs):
    return [float(v) for v in xs]


def out(pairs):
    return [[k, v] for k, v in pairs]


def spread_tables():
    cases = []
    for name, raw in SAMPLES.items():
        xs = fl(raw)
        n = len(xs)
        m = exact_mean(xs)
        for key, ddof, sd_first in (("sample_variance", 1, False), ("sample_standard_deviation", 1, True),
                                    ("population_variance", 0, False), ("population_standard_deviation", 0, True)):
            v = exact_var(xs, ddof)
            s = exact_sd(xs, ddof)
            pairs = [("mean", m), ("n", n)] + ([("standard_deviation", s), ("variance", v)] if sd_first
                                                else [("variance", v), ("standard_deviation", s)])
            cases.append({"name": name, "key": key, "inputs": {"x": xs}, "outputs": out(pairs)})
        s = exact_sd(xs, 1)
        var1 = exact_var_fraction(xs, 1)
        sd_hp = mpmath.sqrt(mpmath.mpf(var1.numerator) / var1.denominator)
        sem = float(sd_hp / mpmath.sqrt(n))
        cases.append({"name": name, "key": "standard_error_of_mean", "inputs": {"x": xs},
                      "outputs": out([("standard_error", sem), ("standard_deviation", s), ("n", n)])})
        if m > 0:
            cv = sd_hp / (mpmath.mpf(sum(Fraction(v) for v in xs).numerator) / sum(Fraction(v) for v in xs).denominator / n)
            cases.append({"name": name, "key": "coefficient_of_variation", "inputs": {"x": xs},
                          "outputs": out([("cv", float(cv)), ("cv_percent", float(100 * cv)), ("mean", m),
                                          ("standard_deviation", s)])})
        # Distances from the mean as computed (the correctly rounded mean).
        mad = float(sum(abs(Fraction(v) - Fraction(m)) for v in xs) / n)
        cases.append({"name": name, "key": "mean_absolute_deviation", "inputs": {"x": xs},
                      "outputs": out([("mean_absolute_deviation", mad), ("mean", m)])})
        medad = float(stats.median_abs_deviation(np.array(xs), scale=1.0))
        cases.append({"name": name, "key": "median_absolute_deviation", "inputs": {"x": xs},
                      "outputs": out([("median_absolute_deviation", medad), ("median", float(np.median(xs)))])})
    return [{"name": "spread", "rel": 1e-14, "abs": 1e-300, "cases": cases}]


def means_tables():
    cases = []
    weighted = [([90, 80, 70], [3, 2, 1]), ([3.7, 3.0, 4.0], [4, 3, 2]), ([72, 85, 91], [0.2, 0.3, 0.5]),
                ([2.5, 3.0, 2.8], [100, 40, 60]), ([5, 7], [0, 1]), ([1.5, -2.25, 8.0, 0.125], [1.5, 0.0, 2.25, 3.0])]
    for xs, ws in weighted:
        xs, ws = fl(xs), fl(ws)
        total = sum(Fraction(w) for w in ws)
        wm = float(sum(Fraction(w) * Fraction(x) for x, w in zip(xs, ws)) / total)
        cases.append({"name": "weighted", "key": "weighted_mean", "inputs": {"x": xs, "w": ws},
                      "outputs": out([("weighted_mean", wm), ("total_weight", float(total))])})
    trims = [("2, 4, ..., 50", [2, 4, 5, 6, 7, 8, 9, 10, 12, 50], 0.1), ("eight", [3, 8, 1, 9, 4, 6, 100, 5], 0.25),
             ("none cut", [1, 2, 3], 0.3), ("zero", [4, 1, 9, 2], 0.0), ("hundred", list(range(1, 101)), 0.29),
             ("normal 40", SAMPLES["normal 40"], 0.2), ("lognormal 25", SAMPLES["lognormal 25"], 0.15)]
    for name, raw, p in trims:
        xs = fl(raw)
        n = len(xs)
        k = math.floor(Fraction(repr(p)) * n)  # the decimal proportion, exactly
        kept = sorted(xs)[k:n - k]
        cases.append({"name": name, "key": "trimmed_mean", "inputs": {"x": xs, "proportion": p},
                      "outputs": out([("trimmed_mean", exact_mean(kept)), ("removed_each_end", k)])})
    positive = [("40 60", [40, 60]), ("1 2 4", [1, 2, 4]), ("2 8", [2, 8]), ("growth", [1.05, 1.10, 0.95, 1.20]),
                ("lognormal 25", SAMPLES["lognormal 25"]), ("wide", [1e-200, 1e200, 3.5, 7e150]),
                ("many tiny", [1e-300] * 5 + [2e-300] * 5)]
    for name, raw in positive:
        xs = fl(raw)
        h = float(len(xs) / sum(Fraction(1) / Fraction(v) for v in xs))
        g = float(mpmath.exp(mpmath.fsum(mpmath.log(mpmath.mpf(v)) for v in xs) / len(xs)))
        cases.append({"name": name, "key": "harmonic_mean", "inputs": {"x": xs}, "outputs": out([("harmonic_mean", h)])})
        cases.append({"name": name, "key": "geometric_mean", "inputs": {"x": xs}, "outputs": out([("geometric_mean", g)])})
    return [{"name": "means", "rel": 1e-14, "abs": 1e-300, "cases": cases}]


def position_tables():
    cases = []
    for name, raw in SAMPLES.items():
        xs = fl(raw)
        if len(xs) < 2:
            continue
        arr = np.array(xs)
        for method in ("linear", "weibull"):
            for p in (0.0, 10.0, 25.0, 37.5, 50.0, 90.0, 100.0):
                v = float(np.percentile(arr, p, method=method))
                cases.append({"name": name, "key": "percentile", "inputs": {"x": xs, "p": p, "method": method},
                              "outputs": out([("percentile", v)])})
            q1, med, q3 = (float(np.quantile(arr, q, method=method)) for q in (0.25, 0.5, 0.75))
            cases.append({"name": name, "key": "five_number_summary", "inputs": {"x": xs, "method": method},
                          "outputs": out([("minimum", min(xs)), ("q1", q1), ("median", med), ("q3", q3),
                                          ("maximum", max(xs)), ("iqr", q3 - q1)])})
        if len(xs) >= 4:
            q1, q3 = (float(np.quantile(arr, q, method="linear")) for q in (0.25, 0.75))
            iqr = q3 - q1
            lo, hi = q1 - 1.5 * iqr, q3 + 1.5 * iqr
            outl = sorted(float(v) for v in xs if v < lo or v > hi)
            cases.append({"name": name, "key": "iqr_outliers", "inputs": {"x": xs},
                          "outputs": out([("lower_fence", lo), ("upper_fence", hi), ("outliers", outl), ("q1", q1),
                                          ("q3", q3), ("iqr", iqr)])})
    # The default method is linear.
    xs = fl([15, 20, 35, 40, 50])
    cases.append({"name": "method absent", "key": "percentile", "inputs": {"x": xs, "p": 90},
                  "outputs": out([("percentile", float(np.percentile(xs, 90)))])})
    return [{"name": "positions", "rel": 1e-14, "abs": 1e-14, "cases": cases}]


def moment_tables():
    cases = []
    for name, raw in list(SAMPLES.items()) + [("huge", [1e100, -3e100, 2.5e100, 7e99, 1e99]),
                                               ("tiny", [1e-170, 0.0, 0.0, 0.0, 3e-170, -2e-170])]:
        xs = fl(raw)
        if len(xs) < 4:
            continue
        # Central moments about the mean as the procedure forms it (the
        # correctly rounded mean), in exact arithmetic: with data far from
        # zero the third moment is sensitive to the last bit of the mean.
        n = len(xs)
        m_hat = Fraction(exact_mean(xs))
        m2, m3, m4 = (mp(sum((Fraction(v) - m_hat) ** k for v in xs) / n) for k in (2, 3, 4))
        g1 = m3 / m2 ** mpmath.mpf(1.5)
        g2 = m4 / m2 ** 2 - 3
        big_g1 = g1 * mpmath.sqrt(n * (n - 1)) / (n - 2)
        big_g2 = ((n + 1) * g2 + 6) * (n - 1) / ((n - 2) * (n - 3))
        # SciPy agrees where the data are well conditioned.
        a = np.array(xs) / max(abs(v) for v in xs)
        assert abs(float(stats.skew(a, bias=False)) - float(big_g1)) < 1e-5 * max(1.0, abs(float(big_g1))), name
        assert abs(float(stats.kurtosis(a, bias=True)) - float(g2)) < 1e-5 * max(1.0, abs(float(g2))), name
        pairs = [("skewness", float(big_g1)), ("excess_kurtosis", float(big_g2)), ("skewness_biased", float(g1)),
                 ("excess_kurtosis_biased", float(g2))]
        cases.append({"name": name, "key": "skewness_kurtosis", "inputs": {"x": xs}, "outputs": out(pairs)})
    tables = [({"x": [1, 2, 3, 4], "f": [3, 5, 8, 4]}), ({"x": [10, 20, 30], "f": [2, 5, 3]}),
              ({"x": [10, 20, 30], "f": [0, 2, 0]}), ({"x": [2, 2, 5], "f": [1, 2, 1]}),
              ({"x": [0, 1, 2, 3], "f": [7, 12, 6, 3]}), ({"x": [2.5, 3.75, -1.0, 8.0], "f": [1, 0, 4, 2]}),
              ({"x": [1.5, 2.5], "f": [1000000, 3000000]})]
    for t in tables:
        xs, fs = fl(t["x"]), fl(t["f"])
        data = [Fraction(x) for x, f in zip(xs, fs) for _ in range(int(f))]
        n = len(data)
        m = sum(data) / n
        ss = sum((v - m) ** 2 for v in data)
        pairs = [("mean", float(m)), ("sample_standard_deviation", float(mpmath.sqrt(mpmath.mpf(ss.numerator) / ss.denominator / (n - 1)))),
                 ("population_standard_deviation", float(mpmath.sqrt(mpmath.mpf(ss.numerator) / ss.denominator / n))), ("n", n)]
        cases.append({"name": "table", "key": "frequency_table_statistics", "inputs": {"x": xs, "f": fs}, "outputs": out(pairs)})
    return [{"name": "moments", "rel": 1e-13, "abs": 1e-14, "cases": cases}]


def critical_tables():
    cases = []
    for alpha in (0.05, 0.01, 0.1, 0.5, 0.001, 1e-10, 0.975):
        for tails in ("two-tailed", "right-tailed", "left-tailed"):
            p = 1.0 - alpha / 2.0 if tails == "two-tailed" else 1.0 - alpha
            z = norm_at(p)
            cases.append({"name": "z", "key": "z_critical_value", "inputs": {"alpha": alpha, "tails": tails},
                          "outputs": out([("critical_value", -z if tails == "left-tailed" else z)])})
            for df in (1, 2.5, 10, 20, 30, 1000):
                t = t_at(p, df)
                cases.append({"name": "t", "key": "t_critical_value", "inputs": {"df": df, "alpha": alpha, "tails": tails},
                              "outputs": out([("critical_value", -t if tails == "left-tailed" else t)])})
    for d1, d2, alpha in ((3, 20, 0.05), (5, 10, 0.01), (1, 1, 0.05), (4, 30, 0.1), (2.5, 7.5, 0.05), (12, 200, 0.001),
                          (10, 10, 0.5), (2, 12, 0.9)):
        cases.append({"name": "F", "key": "f_critical_value", "inputs": {"df1": d1, "df2": d2, "alpha": alpha},
                      "outputs": out([("critical_value", f_at(1.0 - alpha, d1, d2))])})
    for df, alpha in ((4, 0.05), (10, 0.01), (1, 0.05), (2, 0.5), (7, 0.025), (0.5, 0.1), (100, 0.05), (3.5, 0.001)):
        cases.append({"name": "chi-square", "key": "chi_square_critical_value", "inputs": {"df": df, "alpha": alpha},
                      "outputs": out([("critical_value", chi2_at(1.0 - alpha, df)),
                                      ("left_critical_value", chi2_at(alpha, df))])})
    return [{"name": "critical values", "rel": 5e-13, "abs": 0.0, "cases": cases}]


def t_crit(conf, df):
    return t_at(1.0 - (1.0 - conf) / 2.0, df)


def z_crit(conf):
    return norm_at(1.0 - (1.0 - conf) / 2.0)


def interval_tables():
    cases = []
    for xbar, sigma, n, conf in ((52, 8, 36, 0.95), (120, 15, 50, 0.99), (3.4, 0.6, 25, 0.9), (-7.5, 2.25, 1, 0.8)):
        z = z_crit(conf)
        margin = z * sigma / math.sqrt(n)
        cases.append({"name": "z interval", "key": "ci_mean_known_sigma",
                      "inputs": {"xbar": xbar, "sigma": sigma, "n": n, "confidence": conf},
                      "outputs": out([("lower", xbar - margin), ("upper", xbar + margin), ("margin_of_error", margin),
                                      ("critical_value", z)])})
    for xbar, s, n, conf in ((25, 4, 16, 0.95), (1150, 80, 12, 0.9), (7.2, 1.1, 30, 0.99), (0, 1, 2, 0.5)):
        t = t_crit(conf, n - 1)
        margin = t * s / math.sqrt(n)
        cases.append({"name": "t interval", "key": "ci_mean_t_summary",
                      "inputs": {"xbar": xbar, "s": s, "n": n, "confidence": conf},
                      "outputs": out([("lower", xbar - margin), ("upper", xbar + margin), ("margin_of_error", margin),
                                      ("critical_value", t), ("df", n - 1)])})
    for name in ("worked t interval", "decimals", "normal 40", "large offset", "negative values", "two values"):
        xs = fl(SAMPLES[name])
        for conf in (0.95, 0.9):
            n = len(xs)
            m = exact_mean(xs)
            t = t_crit(conf, n - 1)
            margin = t * exact_sd(xs, 1) / math.sqrt(n)
            cases.append({"name": name, "key": "ci_mean_t", "inputs": {"x": xs, "confidence": conf},
                          "outputs": out([("lower", m - margin), ("upper", m + margin), ("margin_of_error", margin),
                                          ("critical_value", t), ("df", n - 1), ("mean", m)])})
    for conf in (0.95, 0.8):
        t = t_crit(conf, 2)
        cases.append({"name": "equal values", "key": "ci_mean_t", "inputs": {"x": [5.0, 5.0, 5.0], "confidence": conf},
                      "outputs": out([("lower", 5.0), ("upper", 5.0), ("margin_of_error", 0.0), ("critical_value", t),
                                      ("df", 2), ("mean", 5.0)])})
    pairs = [([12, 15, 11, 18, 14], [10, 9, 13, 11, 8]), ([5.1, 4.9, 5.6, 5.8], [4.2, 4.8, 4.4, 4.0, 4.6]),
             ([5, 5], [6, 8]), ([21, 24, 19, 23, 22], [18, 20, 17, 19]),
             (SAMPLES["normal 40"], SAMPLES["lognormal 25"])]
    for xs, ys in pairs:
        xs, ys = fl(xs), fl(ys)
        nx, ny = len(xs), len(ys)
        vx, vy = exact_var(xs, 1), exact_var(ys, 1)
        diff = exact_mean(xs) - exact_mean(ys)
        for conf in (0.95, 0.99):
            for method in ("welch", "pooled"):
                if method == "pooled":
                    vp = ((nx - 1) * vx + (ny - 1) * vy) / (nx + ny - 2)
                    se = math.sqrt(vp * (1 / nx + 1 / ny))
                    df = nx + ny - 2
                else:
                    a, b = vx / nx, vy / ny
                    se = math.sqrt(a + b)
                    df = (a + b) ** 2 / (a * a / (nx - 1) + b * b / (ny - 1))
                t = t_crit(conf, df)
                cases.append({"name": "two means", "key": "ci_two_means",
                              "inputs": {"x": xs, "y": ys, "confidence": conf, "variance": method},
                              "outputs": out([("difference", diff), ("lower", diff - t * se), ("upper", diff + t * se),
                                              ("df", df), ("standard_error", se)])})
    for x, n, conf in ((3, 20, 0.95), (0, 15, 0.9), (20, 20, 0.95), (48, 120, 0.95), (45, 60, 0.99), (1, 2, 0.95),
                       (0, 100, 0.95), (520, 1000, 0.5)):
        z = mpmath.mpf(z_crit(conf))
        p = mpmath.mpf(x) / n
        d = 1 + z * z / n
        centre = (p + z * z / (2 * n)) / d
        half = z * mpmath.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d
        cases.append({"name": "Wilson", "key": "wilson_interval", "inputs": {"x": x, "n": n, "confidence": conf},
                      "outputs": out([("proportion", float(p)), ("lower", max(0.0, float(centre - half))),
                                      ("upper", min(1.0, float(centre + half))), ("center", float(centre))])})
        if 0 < x < n:
            margin = z * mpmath.sqrt(p * (1 - p) / n)
            cases.append({"name": "Wald", "key": "ci_proportion", "inputs": {"x": x, "n": n, "confidence": conf},
                          "outputs": out([("proportion", float(p)), ("lower", max(0.0, float(p - margin))),
                                          ("upper", min(1.0, float(p + margin))), ("margin_of_error", float(margin))])})
    for name in ("worked t interval", "decimals", "normal 40", "two values", "lognormal 25"):
        xs = fl(SAMPLES[name])
        for conf in (0.95, 0.9, 0.99):
            n = len(xs)
            s2 = exact_var(xs, 1)
            alpha = 1 - conf
            lo = (n - 1) * s2 / chi2_at(1 - alpha / 2, n - 1)
            hi = (n - 1) * s2 / chi2_at(alpha / 2, n - 1)
            cases.append({"name": name, "key": "ci_variance", "inputs": {"x": xs, "confidence": conf},
                          "outputs": out([("variance", s2), ("lower", lo), ("upper", hi), ("sd_lower", math.sqrt(lo)),
                                          ("sd_upper", math.sqrt(hi))])})
    return [{"name": "intervals", "rel": 1e-13, "abs": 1e-15, "cases": cases}]


def sampling_tables():
    cases = []
    for x, mu, sigma, n in ((52, 50, 10, 25), (97, 100, 15, 36), (50, 50, 10, 4), (4.9, 5, 0.4, 40), (498, 500, 6, 9),
                            (130, 100, 2, 100), (-3.0, 2.0, 1.5, 1), (0.0, 40.0, 1.0, 16)):
        se = sigma / math.sqrt(n)
        z = (x - mu) / se
        for key, prob in (("sample_mean_probability_below", stats.norm.cdf(z)),
                          ("sample_mean_probability_above", stats.norm.sf(z))):
            cases.append({"name": "sample mean", "key": key, "inputs": {"x": x, "mu": mu, "sigma": sigma, "n": n},
                          "outputs": out([("probability", float(prob)), ("z", z), ("standard_error", se)])})
    for xs, ys in (([12, 15, 11, 18, 14], [10, 9, 13, 11, 8]), ([5.1, 4.9, 5.6, 5.8], [4.2, 4.8, 4.4, 4.0, 4.6]),
                   ([1, 1], [3, 4]), ([10, 9, 13, 11, 8], [12, 15, 11, 18, 14]), ([3, 4, 5], [3, 4, 5]),
                   (SAMPLES["normal 40"], SAMPLES["uniform 17"])):
        xs, ys = fl(xs), fl(ys)
        n1, n2 = len(xs), len(ys)
        pooled = ((n1 - 1) * exact_var_fraction(xs, 1) + (n2 - 1) * exact_var_fraction(ys, 1)) / (n1 + n2 - 2)
        sp = mpmath.sqrt(mpmath.mpf(pooled.numerator) / pooled.denominator)
        diff = (sum(Fraction(v) for v in xs) / n1) - (sum(Fraction(v) for v in ys) / n2)
        d = mpmath.mpf(diff.numerator) / diff.denominator / sp
        g = d * (1 - mpmath.mpf(3) / (4 * (n1 + n2) - 9))
        cases.append({"name": "effect size", "key": "cohens_d", "inputs": {"x": xs, "y": ys},
                      "outputs": out([("d", float(d)), ("hedges_g", float(g)), ("pooled_sd", float(sp))])})
    return [{"name": "sampling and effect sizes", "rel": 1e-14, "abs": 1e-16, "cases": cases}]


SQRT2 = 1.4142135623730951


def py_mean(xs):
    # The correctly rounded mean (exact fractions, one rounding).
    return float(statistics.mean(xs))


def py_var(xs, ddof):
    m = py_mean(xs)
    return math.fsum([(v - m) ** 2 for v in xs]) / (len(xs) - ddof)


def py_quantile(xs, q):
    xs = sorted(xs)
    n = len(xs)
    h = (n - 1) * q
    if h <= 0:
        return xs[0]
    if n - 1 <= h:
        return xs[-1]
    lo = int(math.floor(h))
    return xs[lo] + (h - lo) * (xs[lo + 1] - xs[lo])


def exact_tables():
    """Results that depend on the order of the floating-point operations:
    CPython evaluating the procedures' definitions step by step, compared
    bit for bit."""
    cases = []
    tenths = [0.1, 0.1, 0.1]
    m = py_mean(tenths)
    v = py_var(tenths, 1)
    cases.append({"name": "three tenths", "key": "sample_variance", "inputs": {"x": tenths},
                  "outputs": out([("mean", m), ("n", 3), ("variance", v), ("standard_deviation", math.sqrt(v))])})
    mad = math.fsum([abs(x - m) for x in tenths]) / 3
    cases.append({"name": "three tenths", "key": "mean_absolute_deviation", "inputs": {"x": tenths},
                  "outputs": out([("mean_absolute_deviation", mad), ("mean", m)])})
    big = [1e200, 1e200, 1e200]
    cases.append({"name": "product beyond the doubles", "key": "geometric_mean", "inputs": {"x": big},
                  "outputs": out([("geometric_mean", math.exp(math.fsum([math.log(x) for x in big]) / 3))])})
    # (Six values 0.1 are constant: refused, see the constant-data tests.)
    for name, xs in (("worked", fl([2, 3, 3, 4, 8, 12, 20])), ("one to four", fl([1, 2, 3, 4]))):
        n = len(xs)
        mean = py_mean(xs)
        m2, m3, m4 = (math.fsum([(x - mean) ** k for x in xs]) / n for k in (2, 3, 4))
        g1 = m3 / m2 ** 1.5
        g2 = m4 / m2 ** 2 - 3.0
        big_g1 = (g1 * math.sqrt(n * (n - 1))) / (n - 2)
        big_g2 = (((n + 1) * g2 + 6.0) * (n - 1)) / ((n - 2) * (n - 3))
        cases.append({"name": name, "key": "skewness_kurtosis", "inputs": {"x": xs},
                      "outputs": out([("skewness", big_g1), ("excess_kurtosis", big_g2), ("skewness_biased", g1),
                                      ("excess_kurtosis_biased", g2)])})
    for xs in (fl(list(range(1, 11)) + [100, 100]), fl(list(range(1, 11)) + [16.5])):
        q1, q3 = py_quantile(xs, 0.25), py_quantile(xs, 0.75)
        iqr = q3 - q1
        lo, hi = q1 - 1.5 * iqr, q3 + 1.5 * iqr
        cases.append({"name": "fences", "key": "iqr_outliers", "inputs": {"x": xs},
                      "outputs": out([("lower_fence", lo), ("upper_fence", hi),
                                      ("outliers", sorted(x for x in xs if x < lo or hi < x)), ("q1", q1), ("q3", q3),
                                      ("iqr", iqr)])})
    for x, mu, sigma, n in ((60.0, 50.0, 1.0, 1), (97.0, 100.0, 15.0, 1), (52.0, 50.0, 10.0, 25), (97.0, 100.0, 15.0, 36)):
        z = (x - mu) / (sigma / math.sqrt(n))
        se = sigma / math.sqrt(n)
        cases.append({"name": "sample mean", "key": "sample_mean_probability_below",
                      "inputs": {"x": x, "mu": mu, "sigma": sigma, "n": n},
                      "outputs": out([("probability", 0.5 * math.erfc(-z / SQRT2)), ("z", z), ("standard_error", se)])})
        cases.append({"name": "sample mean", "key": "sample_mean_probability_above",
                      "inputs": {"x": x, "mu": mu, "sigma": sigma, "n": n},
                      "outputs": out([("probability", 0.5 * math.erfc(z / SQRT2)), ("z", z), ("standard_error", se)])})
    return [{"name": "exact", "rel": 0.0, "abs": 0.0, "cases": cases}]


def z_score_tables():
    # z = (x - mu) / sigma in exact fractions, rounded once, cross-checked
    # against SciPy's standardisation of the normal distribution.
    cases = []
    for x, mu, sigma in ((85, 70, 10), (62.5, 70, 10), (0.3, 0.1, 0.2), (-4.25, 3.5, 0.125), (1e300, -1e300, 1e-10),
                         (7, 7, 3), (1e-300, 2e-300, 1e-310), (100.1, 100, 0.01)):
        exact = (Fraction(x) - Fraction(mu)) / Fraction(sigma)
        z = float(exact) if abs(exact) < Fraction(1.7976931348623157e308) else None
        if z is not None and math.isfinite(x - mu):
            check = float(stats.norm.cdf(x, loc=mu, scale=sigma))
            assert math.isclose(check, float(stats.norm.cdf(z)), rel_tol=1e-9, abs_tol=1e-300), (x, mu, sigma)
        if z is None:
            continue
        cases.append({"name": "z score", "key": "z_score", "inputs": {"x": x, "mu": mu, "sigma": sigma},
                      "outputs": out([("z", z)])})
    return [{"name": "z scores", "rel": 2.3e-16, "abs": 0.0, "cases": cases}]


def main():
    tables = (exact_tables() + spread_tables() + means_tables() + position_tables() + moment_tables() +
              critical_tables() + interval_tables() + sampling_tables() + z_score_tables())
    doc = {"about": "generated by tools/gen_descriptive_fixtures.py from CPython (statistics, fractions), numpy, "
                    "SciPy and mpmath; tolerances per table",
           "tables": tables}
    with open(OUT, "w") as f:
        f.write("{\"about\": " + json.dumps(doc["about"]) + ",\n \"tables\": [\n")
        for i, t in enumerate(tables):
            f.write("  {\"name\": " + json.dumps(t["name"]) + ", \"rel\": " + repr(t["rel"]) + ", \"abs\": " +
                    repr(t["abs"]) + ", \"cases\": [\n")
            f.write(",\n".join("   " + json.dumps(c, ensure_ascii=False) for c in t["cases"]))
            f.write("\n  ]}" + ("," if i + 1 < len(tables) else "") + "\n")
        f.write(" ]}\n")


if __name__ == "__main__":
    main()
