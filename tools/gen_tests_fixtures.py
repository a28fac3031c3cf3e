#!/usr/bin/python3
"""Reference values for the hypothesis-test procedures.

Writes statistics/tests/procedures_tests/tests_reference.json with two lists:

- "solved": compute requests (inputs as a user types them) with the outputs
  the engine must answer. Statistics and p-values come from SciPy
  (scipy.stats: ttest_1samp, ttest_ind, ttest_rel, ttest_ind_from_stats,
  f_oneway, levene, bartlett, kruskal, friedmanchisquare, mannwhitneyu,
  wilcoxon, chi2_contingency, chisquare, fisher_exact, binomtest and the
  norm, t, chi2 and F distributions). The exact tests (sign test, McNemar's
  exact p-value, Fisher, exact Wilcoxon and exact Mann-Whitney) are also
  summed here in Python fractions, by counting, and their doubles are
  expected bit for bit; SciPy's value is checked against them before the
  file is written. A few statistics whose last bits the defined order of
  operations decides are evaluated here in that order with Python floats.
  Each output is [symbol, value, rel]: rel 0 asks for the same double (or
  the same integer), otherwise |got - want| <= rel * max(|got|, |want|).
- "invalid": requests the engine must answer with INVALID_INPUT and the
  exact message.

    /usr/bin/python3 tools/gen_tests_fixtures.py
"""
import json
import math
import os
import statistics
from fractions import Fraction

import numpy as np
from scipy import stats

OUT = os.path.join(os.path.dirname(__file__), "..", "statistics", "tests", "procedures_tests",
                   "tests_reference.json")

STAT = 1e-12   # statistics formed from sums: a few ulps of reordering
PROB = 1e-9    # tail probabilities: our incomplete gamma and beta against cephes


def nums(text):
    return [float(v) for v in text.split(",")]


def table(text):
    return [[float(v) for v in row] for row in json.loads(text)]


def two_sided_cap(upper, lower):
    return min(1.0, 2.0 * min(upper, lower))


def tail(alt, upper, lower):
    if alt == "greater":
        return upper
    if alt == "less":
        return lower
    return two_sided_cap(upper, lower)


def close(a, b, rel):
    return abs(a - b) <= rel * max(abs(a), abs(b)) + 1e-300


# ---- one case per request ----

def z_test_mean(i):
    xbar, mu0, sigma, n = float(i["xbar"]), float(i["mu0"]), float(i["sigma"]), int(i["n"])
    z = (xbar - mu0) / (sigma / math.sqrt(n))
    p = tail(i.get("alternative", "two-sided"), stats.norm.sf(z), stats.norm.cdf(z))
    return [["z", z, STAT], ["p_value", p, PROB]]


def t_test_one_sample(i):
    x, mu0, alt = nums(i["x"]), float(i["mu0"]), i.get("alternative", "two-sided")
    r = stats.ttest_1samp(x, mu0, alternative=alt)
    return [["t", r.statistic, STAT], ["df", len(x) - 1, 0], ["p_value", r.pvalue, PROB],
            ["mean", statistics.fmean(x), STAT], ["standard_deviation", statistics.stdev(x), STAT]]


def welch_df(v1, n1, v2, n2):
    a, b = v1 / n1, v2 / n2
    return (a + b) ** 2 / (a * a / (n1 - 1) + b * b / (n2 - 1))


def two_sample(i, equal_var):
    x, y, alt = nums(i["x"]), nums(i["y"]), i.get("alternative", "two-sided")
    r = stats.ttest_ind(x, y, equal_var=equal_var, alternative=alt)
    df = len(x) + len(y) - 2 if equal_var else welch_df(statistics.variance(x), len(x),
                                                          statistics.variance(y), len(y))
    return [["t", r.statistic, STAT], ["df", df, 0 if equal_var else STAT], ["p_value", r.pvalue, PROB],
            ["difference", statistics.fmean(x) - statistics.fmean(y), STAT]]


def paired_t_test(i):
    x, y, alt = nums(i["x"]), nums(i["y"]), i.get("alternative", "two-sided")
    r = stats.ttest_rel(x, y, alternative=alt)
    d = [a - b for a, b in zip(x, y)]
    return [["t", r.statistic, STAT], ["df", len(d) - 1, 0], ["p_value", r.pvalue, PROB],
            ["mean_difference", statistics.fmean(d), STAT]]


def t_test_summary_statistics(i):
    m1, s1, n1 = float(i["m1"]), float(i["s1"]), int(i["n1"])
    m2, s2, n2 = float(i["m2"]), float(i["s2"]), int(i["n2"])
    pooled = i["variance"] == "pooled"
    alt = i.get("alternative", "two-sided")
    r = stats.ttest_ind_from_stats(m1, s1, n1, m2, s2, n2, equal_var=pooled, alternative=alt)
    df = n1 + n2 - 2 if pooled else welch_df(s1 * s1, n1, s2 * s2, n2)
    return [["t", r.statistic, STAT], ["df", df, 0 if pooled else STAT], ["p_value", r.pvalue, PROB],
            ["difference", m1 - m2, 0]]


def proportion_z_test(i):
    x, n, p0 = int(i["x"]), int(i["n"]), float(i["p0"])
    z = (x / n - p0) / math.sqrt(p0 * (1 - p0) / n)
    p = tail(i.get("alternative", "two-sided"), stats.norm.sf(z), stats.norm.cdf(z))
    return [["z", z, 0], ["p_value", p, PROB], ["proportion", x / n, 0]]


def two_proportion_z_test(i):
    x1, n1, x2, n2 = (int(i[k]) for k in ("x1", "n1", "x2", "n2"))
    pooled = (x1 + x2) / (n1 + n2)
    z = (x1 / n1 - x2 / n2) / math.sqrt((pooled * (1 - pooled)) * (1 / n1 + 1 / n2))
    p = tail(i.get("alternative", "two-sided"), stats.norm.sf(z), stats.norm.cdf(z))
    return [["z", z, 0], ["p_value", p, PROB], ["pooled_proportion", pooled, 0], ["difference", x1 / n1 - x2 / n2, 0]]


def groups_of(i):
    return [nums(i[g]) for g in ("g1", "g2", "g3", "g4", "g5") if g in i]


def one_way_anova(i):
    gs = groups_of(i)
    r = stats.f_oneway(*gs)
    allv = [v for g in gs for v in g]
    grand = Fraction(sum(Fraction(v) for v in allv), len(allv))
    ssb = sum(len(g) * (Fraction(sum(Fraction(v) for v in g), len(g)) - grand) ** 2 for g in gs)
    ssw = sum(sum((Fraction(v) - Fraction(sum(Fraction(u) for u in g), len(g))) ** 2 for v in g) for g in gs)
    k, n = len(gs), len(allv)
    return [["f", r.statistic, STAT], ["p_value", r.pvalue, PROB], ["df_between", k - 1, 0], ["df_within", n - k, 0],
            ["ss_between", float(ssb), STAT], ["ss_within", float(ssw), STAT],
            ["ms_between", float(ssb / (k - 1)), STAT], ["ms_within", float(ssw / (n - k)), STAT],
            ["eta_squared", float(ssb / (ssb + ssw)), STAT]]


def levene_test(i):
    gs = groups_of(i)
    r = stats.levene(*gs, center=i["center"])
    n = sum(len(g) for g in gs)
    return [["w", r.statistic, STAT], ["p_value", r.pvalue, PROB], ["df1", len(gs) - 1, 0], ["df2", n - len(gs), 0]]


def bartlett_test(i):
    gs = groups_of(i)
    r = stats.bartlett(*gs)
    return [["statistic", r.statistic, STAT], ["df", len(gs) - 1, 0], ["p_value", r.pvalue, PROB]]


def kruskal_wallis(i):
    gs = groups_of(i)
    r = stats.kruskal(*gs)
    return [["h", r.statistic, STAT], ["df", len(gs) - 1, 0], ["p_value", r.pvalue, PROB]]


def f_test_variances(i):
    x, y, alt = nums(i["x"]), nums(i["y"]), i.get("alternative", "two-sided")
    f = statistics.variance(x) / statistics.variance(y)
    d1, d2 = len(x) - 1, len(y) - 1
    p = tail(alt, stats.f.sf(f, d1, d2), stats.f.cdf(f, d1, d2))
    return [["f", f, STAT], ["df1", d1, 0], ["df2", d2, 0], ["p_value", p, PROB]]


def chi_square_variance_test(i):
    x, s0, alt = nums(i["x"]), float(i["sigma0"]), i.get("alternative", "two-sided")
    n = len(x)
    s2 = statistics.variance(x)
    chi = (n - 1) * s2 / s0 ** 2
    p = tail(alt, stats.chi2.sf(chi, n - 1), stats.chi2.cdf(chi, n - 1))
    return [["chi_square", chi, STAT], ["df", n - 1, 0], ["p_value", p, PROB], ["sample_variance", s2, STAT]]


def chi_square_independence(i):
    t = table(i["table"])
    chi, p, dof, expected = stats.chi2_contingency(t, correction=False)
    return [["chi_square", chi, STAT], ["df", int(dof), 0], ["p_value", p, PROB],
            ["expected", [[float(v) for v in row] for row in expected], STAT]]


def chi_square_goodness_of_fit(i):
    obs = nums(i["observed"])
    w = nums(i["proportions"]) if "proportions" in i else [1.0] * len(obs)
    n, s = math.fsum(obs), math.fsum(w)
    expected = [n * p / s for p in w]
    r = stats.chisquare(obs, expected)
    return [["chi_square", r.statistic, STAT], ["df", len(obs) - 1, 0], ["p_value", r.pvalue, PROB],
            ["expected", expected, STAT]]


def mcnemar_test(i):
    (a, b), (c, d) = [[int(v) for v in row] for row in table(i["table"])]
    m = b + c
    chi = (abs(b - c) - 1) ** 2 / m
    exact = min(Fraction(1), 2 * Fraction(sum(math.comb(m, j) for j in range(min(b, c) + 1)), 2 ** m))
    check = stats.binomtest(min(b, c), m, 0.5).pvalue
    assert close(float(exact), check, 1e-12), (exact, check)
    return [["chi_square", chi, 0], ["p_value", stats.chi2.sf(chi, 1), PROB], ["exact_p_value", float(exact), 0],
            ["discordant", m, 0]]


def fisher_exact_test(i):
    (a, b), (c, d) = [[int(v) for v in row] for row in table(i["table"])]
    alt = i.get("alternative", "two-sided")
    r1, r2, c1 = a + b, c + d, a + c
    n = r1 + r2
    w = {x: math.comb(r1, x) * math.comb(r2, c1 - x) for x in range(max(0, c1 - r2), min(r1, c1) + 1)}
    if alt == "greater":
        s = sum(v for x, v in w.items() if x >= a)
    elif alt == "less":
        s = sum(v for x, v in w.items() if x <= a)
    else:
        s = sum(v for v in w.values() if v * 10 ** 7 <= w[a] * (10 ** 7 + 1))
    p = min(1.0, float(Fraction(s, math.comb(n, c1))))
    odds, sp = stats.fisher_exact([[a, b], [c, d]], alternative=alt)
    assert close(p, sp, 1e-12), (p, sp)
    return [["p_value", p, 0], ["odds_ratio", (a * d) / (b * c) if b * c else None, 0]]


def mann_whitney_u(i):
    x, y, alt = nums(i["x"]), nums(i["y"]), i.get("alternative", "two-sided")
    r = stats.mannwhitneyu(x, y, use_continuity=True, alternative=alt, method="asymptotic")
    return [["u", float(r.statistic), 0], ["p_value", r.pvalue, PROB]]


def u_counts(m, n):
    # counts[u]: rank arrangements with U1 = u, by the recursion on the largest rank.
    memo = {}

    def f(m, n):
        if (m, n) in memo:
            return memo[(m, n)]
        if m == 0 or n == 0:
            out = [1]
        else:
            a = f(m - 1, n)   # the largest rank in the first sample: it beats all n
            b = f(m, n - 1)
            out = [0] * (m * n + 1)
            for u, v in enumerate(a):
                out[u + n] += v
            for u, v in enumerate(b):
                out[u] += v
        memo[(m, n)] = out
        return out

    return f(m, n)


def mann_whitney_exact(i):
    x, y, alt = nums(i["x"]), nums(i["y"]), i.get("alternative", "two-sided")
    n1, n2 = len(x), len(y)
    u1 = sum(1 for a in x for b in y if a > b)
    u2 = n1 * n2 - u1
    counts = u_counts(n1, n2)
    u, factor = {"greater": (u1, 1), "less": (u2, 1)}.get(alt, (max(u1, u2), 2))
    p = min(1.0, factor * float(Fraction(sum(counts[u:]), sum(counts))))
    sp = stats.mannwhitneyu(x, y, alternative=alt, method="exact").pvalue
    assert close(p, sp, 1e-12), (p, sp)
    return [["u", float(u1), 0], ["p_value", p, 0]]


def differences(i):
    x = nums(i["x"])
    return [a - b for a, b in zip(x, nums(i["y"]))] if "y" in i else x


def sign_test(i):
    d = [v for v in differences(i) if v != 0]
    n, k = len(d), sum(1 for v in d if v > 0)
    lower = Fraction(sum(math.comb(n, j) for j in range(k + 1)), 2 ** n)
    upper = Fraction(sum(math.comb(n, j) for j in range(k, n + 1)), 2 ** n)
    p = {"greater": upper, "less": lower}.get(i.get("alternative", "two-sided"), min(Fraction(1), 2 * min(lower, upper)))
    sp = stats.binomtest(k, n, 0.5, alternative=i.get("alternative", "two-sided")).pvalue
    assert close(float(p), sp, 1e-12), (p, sp)
    return [["positives", k, 0], ["n", n, 0], ["p_value", float(p), 0]]


def signed_ranks(d):
    r = stats.rankdata([abs(v) for v in d])
    r_plus = math.fsum(rv for rv, v in zip(r, d) if v > 0)
    n = len(d)
    return r_plus, n * (n + 1) / 2.0 - r_plus


def wilcoxon_signed_rank(i):
    alt = i.get("alternative", "two-sided")
    d = [v for v in differences(i) if v != 0]
    r_plus, r_minus = signed_ranks(d)
    r = stats.wilcoxon(d, zero_method="wilcox", correction=False, alternative=alt, method="approx")
    statistic = min(r_plus, r_minus) if alt == "two-sided" else r_plus
    assert statistic == r.statistic
    return [["statistic", statistic, 0], ["p_value", r.pvalue, PROB], ["r_plus", r_plus, 0], ["n", len(d), 0]]


def wilcoxon_signed_rank_exact(i):
    alt = i.get("alternative", "two-sided")
    d = differences(i)
    n = len(d)
    r_plus, r_minus = signed_ranks(d)
    counts = [0] * (n * (n + 1) // 2 + 1)
    for mask in range(2 ** n) if n <= 16 else []:
        counts[sum(j + 1 for j in range(n) if mask >> j & 1)] += 1
    if n > 16:  # the subset-sum recursion, for the longer cases
        counts = [1]
        for k in range(1, n + 1):
            counts = [(counts[s] if s < len(counts) else 0) + (counts[s - k] if 0 <= s - k < len(counts) else 0)
                      for s in range(len(counts) + k)]
    w = round(r_plus)
    lower = Fraction(sum(counts[:w + 1]), 2 ** n)
    upper = Fraction(sum(counts[w:]), 2 ** n)
    p = {"greater": upper, "less": lower}.get(alt, min(Fraction(1), 2 * min(lower, upper)))
    sp = stats.wilcoxon(d, alternative=alt, method="exact").pvalue
    assert close(float(p), sp, 1e-12), (p, sp)
    statistic = min(r_plus, r_minus) if alt == "two-sided" else r_plus
    return [["statistic", statistic, 0], ["p_value", float(p), 0], ["r_plus", r_plus, 0], ["n", n, 0]]


def friedman_test(i):
    t = table(i["data"])
    r = stats.friedmanchisquare(*zip(*t))
    return [["chi_square", r.statistic, STAT], ["df", len(t[0]) - 1, 0], ["p_value", r.pvalue, PROB]]


REFERENCE = {f.__name__: f for f in (
    z_test_mean, t_test_one_sample, paired_t_test, t_test_summary_statistics, proportion_z_test,
    two_proportion_z_test, one_way_anova, levene_test, bartlett_test, kruskal_wallis, f_test_variances,
    chi_square_variance_test, chi_square_independence, chi_square_goodness_of_fit, mcnemar_test,
    fisher_exact_test, mann_whitney_u, mann_whitney_exact, sign_test, wilcoxon_signed_rank,
    wilcoxon_signed_rank_exact, friedman_test)}
REFERENCE["welch_t_test"] = lambda i: two_sample(i, False)
REFERENCE["t_test_two_sample_pooled"] = lambda i: two_sample(i, True)

# (name, key, inputs as typed)
SOLVED = [
    ("z worked example", "z_test_mean", {"xbar": "52", "mu0": "50", "sigma": "5", "n": "36"}),
    ("z greater", "z_test_mean", {"xbar": "52", "mu0": "50", "sigma": "5", "n": "36", "alternative": "greater"}),
    ("z less, upper side", "z_test_mean", {"xbar": "52", "mu0": "50", "sigma": "5", "n": "36", "alternative": "less"}),
    ("z right-tailed template", "z_test_mean", {"xbar": "103", "mu0": "100", "sigma": "12", "n": "49", "alternative": "greater"}),
    ("z below mu0", "z_test_mean", {"xbar": "48", "mu0": "50", "sigma": "5", "n": "36", "alternative": "less"}),
    ("z at mu0", "z_test_mean", {"xbar": "50", "mu0": "50", "sigma": "5", "n": "36"}),
    ("z one value", "z_test_mean", {"xbar": "3.5", "mu0": "1", "sigma": "2", "n": "1"}),
    ("z far tail", "z_test_mean", {"xbar": "60", "mu0": "50", "sigma": "5", "n": "36", "alternative": "greater"}),

    ("t worked example", "t_test_one_sample", {"x": "5.1, 4.9, 5.3, 5.5, 5.0, 5.2", "mu0": "5"}),
    ("t less", "t_test_one_sample", {"x": "98, 102, 95, 97, 99, 96", "mu0": "100", "alternative": "less"}),
    ("t greater with negative t", "t_test_one_sample", {"x": "98, 102, 95, 97, 99, 96", "mu0": "100", "alternative": "greater"}),
    ("t two values", "t_test_one_sample", {"x": "1, 4", "mu0": "0"}),
    ("t larger sample", "t_test_one_sample",
     {"x": "12.1, 11.8, 12.4, 12.0, 12.3, 11.9, 12.2, 12.6, 11.7, 12.05, 12.15, 11.95", "mu0": "12", "alternative": "greater"}),

    ("welch worked example", "welch_t_test", {"x": "12, 15, 11, 18, 14", "y": "10, 9, 13, 11, 8"}),
    ("welch greater", "welch_t_test", {"x": "5.1, 4.9, 5.6", "y": "4.2, 4.8, 4.4", "alternative": "greater"}),
    ("welch less, unequal sizes", "welch_t_test", {"x": "310, 295, 340, 322, 301, 315", "y": "288, 275, 299, 281, 290",
                                                   "alternative": "less"}),
    ("welch one constant sample", "welch_t_test", {"x": "3, 3, 3", "y": "1, 2, 4, 8"}),
    ("pooled worked example", "t_test_two_sample_pooled", {"x": "12, 15, 11, 18, 14", "y": "10, 9, 13, 11, 8"}),
    ("pooled greater", "t_test_two_sample_pooled", {"x": "23, 25, 28, 24, 26", "y": "21, 22, 25, 20, 23",
                                                    "alternative": "greater"}),
    ("pooled unequal sizes", "t_test_two_sample_pooled", {"x": "4.2, 4.8, 5.1, 4.6, 5.0, 4.4", "y": "3.9, 4.1, 4.4"}),

    ("paired worked example", "paired_t_test", {"x": "200, 190, 210, 220, 205", "y": "195, 185, 200, 214, 200"}),
    ("paired greater", "paired_t_test", {"x": "5.2, 6.1, 5.8, 6.4", "y": "4.9, 5.7, 5.9, 5.8", "alternative": "greater"}),
    ("paired swapped, less", "paired_t_test", {"x": "4.9, 5.7, 5.9, 5.8", "y": "5.2, 6.1, 5.8, 6.4", "alternative": "less"}),
    ("paired grip", "paired_t_test", {"x": "31, 28, 35, 30, 33, 29", "y": "33, 30, 34, 33, 36, 31"}),

    ("summary pooled", "t_test_summary_statistics",
     {"m1": "20", "s1": "4", "n1": "15", "m2": "17", "s2": "5", "n2": "12", "variance": "pooled"}),
    ("summary welch", "t_test_summary_statistics",
     {"m1": "20", "s1": "4", "n1": "15", "m2": "17", "s2": "5", "n2": "12", "variance": "welch"}),
    ("summary welch greater", "t_test_summary_statistics",
     {"m1": "3.4", "s1": "0.8", "n1": "30", "m2": "3.0", "s2": "1.1", "n2": "25", "variance": "welch", "alternative": "greater"}),
    ("summary pooled less", "t_test_summary_statistics",
     {"m1": "68.9", "s1": "9.4", "n1": "38", "m2": "72.5", "s2": "8.1", "n2": "40", "variance": "pooled", "alternative": "less"}),
    ("summary equal means", "t_test_summary_statistics",
     {"m1": "5", "s1": "1", "n1": "10", "m2": "5", "s2": "2", "n2": "12", "variance": "welch"}),

    ("proportion worked example", "proportion_z_test", {"x": "58", "n": "100", "p0": "0.5"}),
    ("proportion greater", "proportion_z_test", {"x": "58", "n": "100", "p0": "0.5", "alternative": "greater"}),
    ("proportion right-tailed template", "proportion_z_test", {"x": "45", "n": "120", "p0": "0.3", "alternative": "greater"}),
    ("proportion at p0", "proportion_z_test", {"x": "50", "n": "100", "p0": "0.5"}),
    ("proportion no successes", "proportion_z_test", {"x": "0", "n": "10", "p0": "0.5"}),
    ("proportion all successes", "proportion_z_test", {"x": "10", "n": "10", "p0": "0.5"}),
    ("proportion ten sigma", "proportion_z_test", {"x": "100", "n": "100", "p0": "0.5", "alternative": "less"}),
    ("proportion left-tailed", "proportion_z_test", {"x": "12", "n": "250", "p0": "0.08", "alternative": "less"}),

    ("two proportions worked example", "two_proportion_z_test", {"x1": "45", "n1": "100", "x2": "30", "n2": "100"}),
    ("two proportions greater", "two_proportion_z_test",
     {"x1": "120", "n1": "400", "x2": "90", "n2": "380", "alternative": "greater"}),
    ("two proportions equal", "two_proportion_z_test", {"x1": "30", "n1": "100", "x2": "30", "n2": "100"}),
    ("two proportions one without successes", "two_proportion_z_test",
     {"x1": "0", "n1": "10", "x2": "5", "n2": "10", "alternative": "less"}),
    ("two proportions one with all", "two_proportion_z_test", {"x1": "10", "n1": "10", "x2": "0", "n2": "10"}),

    ("anova worked example", "one_way_anova", {"g1": "23, 25, 21, 22", "g2": "30, 28, 31, 29", "g3": "26, 27, 24, 25"}),
    ("anova two groups", "one_way_anova", {"g1": "20, 22, 19, 24", "g2": "25, 27, 23, 26"}),
    ("anova g4 without g3", "one_way_anova", {"g1": "20, 22, 19, 24", "g2": "25, 27, 23, 26", "g4": "21, 20, 23, 22"}),
    ("anova five groups", "one_way_anova",
     {"g1": "78, 85, 82, 88, 80", "g2": "72, 75, 79, 70, 74", "g3": "90, 86, 92, 88, 85", "g4": "81, 79, 84, 77, 83",
      "g5": "80, 82, 78, 85"}),
    ("anova equal means", "one_way_anova", {"g1": "1, 3", "g2": "0, 4"}),

    ("levene worked example", "levene_test",
     {"g1": "21, 24, 19, 26, 23", "g2": "22, 23, 22, 24, 23", "g3": "18, 28, 20, 30, 24", "center": "median"}),
    ("levene mean", "levene_test", {"g1": "5.1, 6.3, 4.2, 7.0", "g2": "5.0, 5.2, 4.9, 5.1", "center": "mean"}),
    ("levene three values", "levene_test", {"g1": "21, 24, 19", "g2": "22, 23, 22", "center": "median"}),
    ("levene a constant group", "levene_test", {"g1": "5, 5, 5", "g2": "1, 2, 4", "center": "median"}),
    ("levene mean, three groups", "levene_test",
     {"g1": "10.2, 10.5, 9.8, 10.1", "g2": "10.0, 10.9, 9.4, 10.6", "g3": "10.3, 10.2, 10.1, 10.4", "center": "mean"}),

    ("bartlett worked example", "bartlett_test", {"g1": "21, 24, 19, 26, 23", "g2": "22, 23, 22, 24, 23", "g3": "18, 28, 20, 30, 24"}),
    ("bartlett two groups", "bartlett_test", {"g1": "5.1, 6.3, 4.2, 7.0", "g2": "5.0, 5.2, 4.9, 5.1"}),
    ("bartlett g4 without g3", "bartlett_test", {"g1": "5.1, 6.3, 4.2, 7.0", "g2": "5.0, 5.2, 4.9, 5.1", "g4": "1, 2, 3, 5"}),

    ("kruskal worked example", "kruskal_wallis", {"g1": "27, 2, 4, 18, 7, 9", "g2": "20, 8, 14, 36, 21, 22",
                                                  "g3": "34, 31, 3, 23, 30, 6"}),
    ("kruskal ties", "kruskal_wallis", {"g1": "1, 2", "g2": "2, 3"}),
    ("kruskal equal mean ranks", "kruskal_wallis", {"g1": "1, 2, 3", "g2": "3, 2, 1"}),
    ("kruskal g4 without g3", "kruskal_wallis", {"g1": "12, 15, 9, 20, 14", "g2": "18, 22, 25, 19, 24",
                                                 "g4": "11, 13, 10, 16, 12"}),
    ("kruskal many ties", "kruskal_wallis", {"g1": "3, 4, 2, 5, 4", "g2": "5, 5, 4, 3, 5", "g3": "1, 2, 2, 3, 1"}),

    ("f worked example", "f_test_variances", {"x": "21, 24, 19, 26, 23, 25", "y": "22, 23, 22, 24, 23"}),
    ("f greater", "f_test_variances", {"x": "21, 24, 19, 26, 23, 25", "y": "22, 23, 22, 24, 23", "alternative": "greater"}),
    ("f less", "f_test_variances", {"x": "21, 24, 19, 26, 23, 25", "y": "22, 23, 22, 24, 23", "alternative": "less"}),
    ("f two values each", "f_test_variances", {"x": "1, 2", "y": "2, 4"}),
    ("f two values each, greater", "f_test_variances", {"x": "1, 2", "y": "2, 4", "alternative": "greater"}),
    ("f swapped", "f_test_variances", {"x": "2, 4", "y": "1, 2"}),
    ("f equal samples", "f_test_variances", {"x": "1, 2, 3", "y": "1, 2, 3"}),

    ("variance worked example", "chi_square_variance_test", {"x": "10.2, 9.8, 10.5, 10.1, 9.6, 10.4", "sigma0": "0.3"}),
    ("variance less", "chi_square_variance_test",
     {"x": "10.2, 9.8, 10.5, 10.1, 9.6, 10.4", "sigma0": "0.3", "alternative": "less"}),
    ("variance greater", "chi_square_variance_test",
     {"x": "52, 48, 55, 45, 50, 58, 41", "sigma0": "4", "alternative": "greater"}),
    ("variance two values", "chi_square_variance_test", {"x": "1, 3", "sigma0": "1"}),
    ("variance constant data", "chi_square_variance_test", {"x": "5, 5, 5", "sigma0": "1"}),
    ("variance constant data, greater", "chi_square_variance_test", {"x": "5, 5, 5", "sigma0": "1", "alternative": "greater"}),
    ("variance constant data, less", "chi_square_variance_test", {"x": "5, 5, 5", "sigma0": "1", "alternative": "less"}),

    ("independence worked example", "chi_square_independence", {"table": "[[20, 30], [25, 25]]"}),
    ("independence 2 x 3", "chi_square_independence", {"table": "[[10, 20, 30], [20, 15, 25]]"}),
    ("independence zero cells", "chi_square_independence", {"table": "[[5, 0], [0, 5]]"}),
    ("independence no association", "chi_square_independence", {"table": "[[10, 20], [20, 40]]"}),
    ("independence fractional counts", "chi_square_independence", {"table": "[[2.5, 3], [4, 5]]"}),
    ("independence 3 x 3", "chi_square_independence", {"table": "[[45, 30, 25], [35, 40, 25], [30, 30, 40]]"}),

    ("fit worked example", "chi_square_goodness_of_fit", {"observed": "18, 22, 20, 25, 15"}),
    ("fit exact proportions", "chi_square_goodness_of_fit", {"observed": "50, 30, 20", "proportions": "0.5, 0.3, 0.2"}),
    ("fit weights", "chi_square_goodness_of_fit", {"observed": "50, 30, 20", "proportions": "5, 3, 2"}),
    ("fit weights not summing to 1", "chi_square_goodness_of_fit", {"observed": "50, 30, 20", "proportions": "0.79, 0.3, 0.2"}),
    ("fit zero counts", "chi_square_goodness_of_fit", {"observed": "0, 0, 5"}),
    ("fit die", "chi_square_goodness_of_fit", {"observed": "15, 22, 18, 25, 20, 20"}),

    ("mcnemar worked example", "mcnemar_test", {"table": "[[30, 12], [5, 53]]"}),
    ("mcnemar second table", "mcnemar_test", {"table": "[[45, 10], [20, 25]]"}),
    ("mcnemar b equals c", "mcnemar_test", {"table": "[[0, 5], [5, 0]]"}),
    ("mcnemar one discordant", "mcnemar_test", {"table": "[[7, 1], [0, 9]]"}),
    ("mcnemar concordant cells ignored", "mcnemar_test", {"table": "[[3000, 12], [5, 1]]"}),
    ("mcnemar decimal point counts", "mcnemar_test", {"table": "[[30.0, 12.0], [5.0, 53.0]]"}),
    ("mcnemar larger", "mcnemar_test", {"table": "[[400, 180], [121, 300]]"}),

    ("fisher worked example", "fisher_exact_test", {"table": "[[8, 2], [1, 5]]"}),
    ("fisher less", "fisher_exact_test", {"table": "[[3, 7], [9, 1]]", "alternative": "less"}),
    ("fisher greater", "fisher_exact_test", {"table": "[[3, 7], [9, 1]]", "alternative": "greater"}),
    ("fisher two-sided", "fisher_exact_test", {"table": "[[3, 7], [9, 1]]"}),
    ("fisher symmetric margins", "fisher_exact_test", {"table": "[[2, 3], [3, 2]]"}),
    ("fisher symmetric margins, extreme", "fisher_exact_test", {"table": "[[1, 4], [4, 1]]"}),
    ("fisher zero row", "fisher_exact_test", {"table": "[[0, 0], [3, 4]]", "alternative": "greater"}),
    ("fisher zero off-diagonal", "fisher_exact_test", {"table": "[[5, 0], [0, 5]]"}),
    ("fisher zero column", "fisher_exact_test", {"table": "[[0, 3], [0, 4]]"}),
    ("fisher mice", "fisher_exact_test", {"table": "[[9, 3], [3, 8]]"}),
    ("fisher larger", "fisher_exact_test", {"table": "[[120, 80], [95, 110]]"}),

    ("mann-whitney worked example", "mann_whitney_u", {"x": "3, 5, 4, 6, 7", "y": "1.5, 2.6, 2.2, 3.9"}),
    ("mann-whitney greater", "mann_whitney_u", {"x": "3, 5, 4, 6, 7", "y": "1.5, 2.6, 2.2, 3.9", "alternative": "greater"}),
    ("mann-whitney less", "mann_whitney_u", {"x": "3, 5, 4, 6, 7", "y": "1.5, 2.6, 2.2, 3.9", "alternative": "less"}),
    ("mann-whitney tie inside x", "mann_whitney_u", {"x": "4, 5, 4, 6, 7", "y": "1.5, 2.6, 2.2, 3.9"}),
    ("mann-whitney one each", "mann_whitney_u", {"x": "1", "y": "2"}),
    ("mann-whitney ties across", "mann_whitney_u", {"x": "1, 2", "y": "2, 3"}),
    ("mann-whitney swapped, less", "mann_whitney_u", {"x": "1.5, 2.6, 2.2, 3.9", "y": "3, 5, 4, 6, 7", "alternative": "less"}),
    ("mann-whitney pain scores", "mann_whitney_u", {"x": "4, 6, 3, 5, 7, 5, 6", "y": "2, 3, 4, 2, 5, 3"}),

    ("exact mann-whitney worked example", "mann_whitney_exact", {"x": "3.1, 5.2, 4.3, 6.4, 7.5", "y": "1.5, 2.6, 2.2, 3.9"}),
    ("exact mann-whitney greater", "mann_whitney_exact",
     {"x": "3.1, 5.2, 4.3, 6.4, 7.5", "y": "1.5, 2.6, 2.2, 3.9", "alternative": "greater"}),
    ("exact mann-whitney less", "mann_whitney_exact",
     {"x": "3.1, 5.2, 4.3, 6.4, 7.5", "y": "1.5, 2.6, 2.2, 3.9", "alternative": "less"}),
    ("exact mann-whitney template", "mann_whitney_exact",
     {"x": "12.1, 15.3, 14.2, 18.4", "y": "10.5, 9.6, 13.7, 11.8, 8.9", "alternative": "greater"}),
    ("exact mann-whitney one each", "mann_whitney_exact", {"x": "1", "y": "2"}),
    ("exact mann-whitney one each, greater", "mann_whitney_exact", {"x": "1", "y": "2", "alternative": "greater"}),
    ("exact mann-whitney one each, less", "mann_whitney_exact", {"x": "1", "y": "2", "alternative": "less"}),
    ("exact mann-whitney separated", "mann_whitney_exact", {"x": "1, 2", "y": "3, 4"}),
    ("exact mann-whitney separated, less", "mann_whitney_exact", {"x": "1, 2", "y": "3, 4", "alternative": "less"}),
    ("exact mann-whitney U1 = U2", "mann_whitney_exact", {"x": "1, 4", "y": "2, 3"}),
    ("exact mann-whitney 30 each", "mann_whitney_exact",
     {"x": ", ".join(str(2 * k + (k % 3 == 0)) for k in range(30)), "y": ", ".join(str(2 * k + 1.5) for k in range(30))}),

    ("sign worked example", "sign_test",
     {"x": "125, 115, 130, 140, 141, 115, 140, 125", "y": "110, 122, 125, 120, 140, 124, 123, 137"}),
    ("sign greater", "sign_test", {"x": "1.8, -0.7, 2.6, 3.1, -1.2, 4.4, 0.9, 2.2", "alternative": "greater"}),
    ("sign zeros dropped", "sign_test", {"x": "1, 0, -2"}),
    ("sign one positive", "sign_test", {"x": "3"}),
    ("sign one positive, greater", "sign_test", {"x": "3", "alternative": "greater"}),
    ("sign one positive, less", "sign_test", {"x": "3", "alternative": "less"}),
    ("sign all negative, less", "sign_test", {"x": "-1, -2, -3, -4, -5", "alternative": "less"}),
    ("sign all negative, greater", "sign_test", {"x": "-1, -2, -3, -4, -5", "alternative": "greater"}),
    ("sign even split", "sign_test", {"x": "1, -1"}),
    ("sign tasters", "sign_test", {"x": "2, 1, 3, -1, 2, 1, -2, 1, 3, 2"}),
    ("sign seventy", "sign_test", {"x": ", ".join(str(k % 7 - 2) for k in range(70)), "alternative": "less"}),

    ("wilcoxon worked example", "wilcoxon_signed_rank",
     {"x": "125, 115, 130, 140, 141, 115, 140, 125", "y": "110, 122, 125, 120, 140, 124, 123, 137"}),
    ("wilcoxon greater", "wilcoxon_signed_rank", {"x": "1.8, -0.7, 2.6, 3.1, -1.2, 4.4, 0.9", "alternative": "greater"}),
    ("wilcoxon less", "wilcoxon_signed_rank", {"x": "1.8, -0.7, 2.6, 3.1, -1.2, 4.4, 0.9", "alternative": "less"}),
    ("wilcoxon one difference", "wilcoxon_signed_rank", {"x": "2"}),
    ("wilcoxon ties", "wilcoxon_signed_rank", {"x": "1, -1, 2"}),
    ("wilcoxon all tied", "wilcoxon_signed_rank", {"x": "5, 5, 5"}),
    ("wilcoxon blood pressure", "wilcoxon_signed_rank",
     {"x": "142, 138, 150, 145, 139, 148, 152, 141", "y": "136, 135, 146, 140, 140, 141, 147, 138", "alternative": "greater"}),

    ("exact wilcoxon worked example", "wilcoxon_signed_rank_exact",
     {"x": "125, 115, 130, 140, 141, 115, 140, 125", "y": "110, 122, 125, 120, 140, 124, 123, 137"}),
    ("exact wilcoxon greater", "wilcoxon_signed_rank_exact",
     {"x": "1.8, -0.7, 2.6, 3.1, -1.2, 4.4, 0.9", "alternative": "greater"}),
    ("exact wilcoxon one difference", "wilcoxon_signed_rank_exact", {"x": "2"}),
    ("exact wilcoxon one difference, greater", "wilcoxon_signed_rank_exact", {"x": "2", "alternative": "greater"}),
    ("exact wilcoxon one negative, less", "wilcoxon_signed_rank_exact", {"x": "-2", "alternative": "less"}),
    ("exact wilcoxon scores", "wilcoxon_signed_rank_exact",
     {"x": "61, 58, 70, 66, 54, 73", "y": "65, 57, 76, 71, 61, 74.5"}),
    ("exact wilcoxon sixty", "wilcoxon_signed_rank_exact",
     {"x": ", ".join(str((k + 1) * (1 if k % 3 else -1)) for k in range(60)), "alternative": "less"}),

    ("friedman worked example", "friedman_test", {"data": "[[7, 9, 8], [6, 5, 7], [9, 7, 6], [8, 5, 6], [7, 8, 9]]"}),
    ("friedman four treatments", "friedman_test",
     {"data": "[[1.2, 1.5, 1.9, 1.1], [2.1, 2.4, 2.8, 2.0], [1.7, 1.6, 2.2, 1.4]]"}),
    ("friedman one tied block", "friedman_test", {"data": "[[1, 1, 1], [1, 2, 3]]"}),
    ("friedman complete agreement", "friedman_test", {"data": "[[1, 2, 3], [1, 2, 3], [1, 2, 3]]"}),
    ("friedman opposite blocks", "friedman_test", {"data": "[[1, 2, 3], [3, 2, 1]]"}),
    ("friedman a tie", "friedman_test", {"data": "[[8, 9, 8], [6, 5, 7], [9, 7, 6], [8, 5, 6], [7, 8, 9]]"}),
]

# Values whose last bits the defined order of operations fixes.
BITS = {
    "proportion worked example": {"z": (0.58 - 0.5) / math.sqrt(0.5 * (1 - 0.5) / 100)},
    "kruskal ties": {"h": (12.0 / (4 * 5) * ((1.0 + 2.5) ** 2 / 2 + (2.5 + 4.0) ** 2 / 2) - 3 * 5) / (1 - 6 / (4 ** 3 - 4))},
    "friedman worked example": {"chi_square": (12.0 / (3 * 5 * 4) * math.fsum([10.0 ** 2, 9.0 ** 2, 11.0 ** 2]) - 3 * 5 * 4) / 1.0},
    "friedman a tie": {"chi_square": (12.0 / (3 * 5 * 4) * math.fsum([10.5 ** 2, 9.0 ** 2, 10.5 ** 2]) - 3 * 5 * 4)
                       / (1 - 6 / (3 * (3 * 3 - 1) * 5))},
}

# (name, key, inputs, message as the body words it)
INVALID = [
    ("z non-positive sigma", "z_test_mean", {"xbar": "52", "mu0": "50", "sigma": "0", "n": "36"}, "sigma must be a positive number"),
    ("z negative sigma", "z_test_mean", {"xbar": "52", "mu0": "50", "sigma": "-5", "n": "36"}, "sigma must be a positive number"),
    ("t constant", "t_test_one_sample", {"x": "5, 5, 5", "mu0": "5"}, "the values of x are constant: the t statistic is undefined"),
    ("welch two constants", "welch_t_test", {"x": "3, 3", "y": "5, 5, 5"}, "the values of x and of y are constant: the t statistic is undefined"),
    ("pooled two constants", "t_test_two_sample_pooled", {"x": "3, 3", "y": "5, 5, 5"}, "the values of x and of y are constant: the t statistic is undefined"),
    ("paired lengths", "paired_t_test", {"x": "5.2, 6.1, 5.8", "y": "4.9, 5.7"},
     "x and y must have the same number of values (paired data)"),
    ("paired equal differences", "paired_t_test", {"x": "3, 5, 9", "y": "1, 3, 7"},
     "the values of the differences x - y are constant: the t statistic is undefined"),
    ("paired identical", "paired_t_test", {"x": "3, 5, 9", "y": "3, 5, 9"}, "the values of the differences x - y are constant: the t statistic is undefined"),
    ("summary s1 zero", "t_test_summary_statistics",
     {"m1": "20", "s1": "0", "n1": "15", "m2": "17", "s2": "5", "n2": "12", "variance": "pooled"}, "s1 must be a positive number"),
    ("summary s2 negative", "t_test_summary_statistics",
     {"m1": "20", "s1": "4", "n1": "15", "m2": "17", "s2": "-5", "n2": "12", "variance": "welch"}, "s2 must be a positive number"),
    ("proportion p0 above 1", "proportion_z_test", {"x": "58", "n": "100", "p0": "1.2"}, "p0 must be a probability strictly between 0 and 1"),
    ("proportion p0 zero", "proportion_z_test", {"x": "58", "n": "100", "p0": "0"}, "p0 must be a probability strictly between 0 and 1"),
    ("proportion p0 one", "proportion_z_test", {"x": "58", "n": "100", "p0": "1"}, "p0 must be a probability strictly between 0 and 1"),
    ("proportion x above n", "proportion_z_test", {"x": "11", "n": "10", "p0": "1.5"}, "the number of successes x cannot exceed n"),
    ("two proportions x1 above n1", "two_proportion_z_test", {"x1": "145", "n1": "100", "x2": "30", "n2": "100"},
     "the number of successes x cannot exceed n"),
    ("two proportions x2 above n2", "two_proportion_z_test", {"x1": "45", "n1": "100", "x2": "130", "n2": "100"},
     "the number of successes x cannot exceed n"),
    ("two proportions no successes", "two_proportion_z_test", {"x1": "0", "n1": "10", "x2": "0", "n2": "20"},
     "the pooled proportion is 0 or 1: the test is undefined"),
    ("two proportions all successes", "two_proportion_z_test", {"x1": "10", "n1": "10", "x2": "20", "n2": "20"},
     "the pooled proportion is 0 or 1: the test is undefined"),
    ("anova no spread", "one_way_anova", {"g1": "1, 1", "g2": "2, 2"}, "the values of each group are constant: the F statistic is undefined"),
    ("levene equal deviations", "levene_test", {"g1": "1, 3", "g2": "2, 8", "center": "median"}, "the values of the absolute deviations within each group are constant: the W statistic is undefined"),
    ("bartlett zero variance", "bartlett_test", {"g1": "21, 21, 21", "g2": "22, 23, 22"}, "the values of a group are constant: Bartlett's statistic is undefined"),
    ("bartlett zero variance last", "bartlett_test", {"g1": "22, 23, 22", "g2": "1, 2, 3", "g3": "4, 4"}, "the values of a group are constant: Bartlett's statistic is undefined"),
    ("kruskal all tied", "kruskal_wallis", {"g1": "1, 1", "g2": "1, 1"}, "the values of every group are constant: the H statistic is undefined"),
    ("f zero variance x", "f_test_variances", {"x": "5, 5, 5", "y": "1, 2"}, "the values of x are constant: the F statistic is undefined"),
    ("f zero variance y", "f_test_variances", {"x": "1, 2, 4", "y": "4, 4"}, "the values of y are constant: the F statistic is undefined"),
    ("variance sigma0 zero", "chi_square_variance_test", {"x": "1, 2, 3", "sigma0": "0"}, "sigma0 must be a positive number"),
    ("variance sigma0 negative", "chi_square_variance_test", {"x": "1, 2, 3", "sigma0": "-0.3"}, "sigma0 must be a positive number"),
    ("independence empty row", "chi_square_independence", {"table": "[[0, 0], [25, 25]]"}, "every row and column needs a positive total"),
    ("independence empty column", "chi_square_independence", {"table": "[[0, 3], [0, 4]]"}, "every row and column needs a positive total"),
    ("independence one row", "chi_square_independence", {"table": "[[1, 2, 3]]"},
     "the contingency table needs at least 2 rows and 2 columns"),
    ("independence one column", "chi_square_independence", {"table": "[[1], [2]]"},
     "the contingency table needs at least 2 rows and 2 columns"),
    ("independence negative", "chi_square_independence", {"table": "[[-1, 0], [0, 0]]"}, "counts must be >= 0"),
    ("fit proportion count", "chi_square_goodness_of_fit", {"observed": "50, 30, 20", "proportions": "0.5, 0.5"},
     "give one expected proportion per category"),
    ("fit length before zero weight", "chi_square_goodness_of_fit", {"observed": "50, 30, 20", "proportions": "0.5, 0"},
     "give one expected proportion per category"),
    ("fit zero weight", "chi_square_goodness_of_fit", {"observed": "50, 30", "proportions": "0.5, 0"},
     "expected proportions must be positive"),
    ("fit no total", "chi_square_goodness_of_fit", {"observed": "0, 0"}, "the total count must be positive"),
    ("fit fractional count", "chi_square_goodness_of_fit", {"observed": "1.5, 2"}, "observed counts must be whole numbers >= 0"),
    ("fit negative count", "chi_square_goodness_of_fit", {"observed": "-1, 3"}, "observed counts must be whole numbers >= 0"),
    ("fit negative before proportions", "chi_square_goodness_of_fit", {"observed": "-1, 3", "proportions": "1, 2, 3"},
     "observed counts must be whole numbers >= 0"),
    ("mcnemar no discordant", "mcnemar_test", {"table": "[[30, 0], [0, 53]]"}, "there are no discordant pairs (b + c = 0)"),
    ("mcnemar fractional", "mcnemar_test", {"table": "[[30, 12.5], [5, 53]]"}, "counts must be whole numbers >= 0"),
    ("mcnemar negative", "mcnemar_test", {"table": "[[30, 12], [-1, 53]]"}, "counts must be whole numbers >= 0"),
    ("mcnemar 2 x 3", "mcnemar_test", {"table": "[[30, 12, 1], [5, 53, 2]]"}, "a 2 x 2 table is required"),
    ("mcnemar one row", "mcnemar_test", {"table": "[[30, 12]]"}, "the 2 x 2 table needs at least 2 rows and 2 columns"),
    ("mcnemar beyond the exact limit", "mcnemar_test", {"table": "[[7, 60000], [40001, 9]]"},
     "the exact p-value is limited to 100000 discordant pairs (b + c)"),
    ("fisher huge count", "fisher_exact_test", {"table": "[[1e20, 1], [1, 1]]"},
     "the exact test is limited to tables with a total of at most 50000 counts; use the chi-square test"),
    ("mcnemar huge count", "mcnemar_test", {"table": "[[1, 1e19], [1, 1]]"},
     "the exact p-value is limited to 100000 discordant pairs (b + c)"),
    ("fisher empty", "fisher_exact_test", {"table": "[[0, 0], [0, 0]]"}, "the table is empty"),
    ("fisher 2 x 3", "fisher_exact_test", {"table": "[[8, 2, 1], [1, 5, 2]]"}, "a 2 x 2 table is required"),
    ("fisher fractional", "fisher_exact_test", {"table": "[[8, 2.5], [1, 5]]"}, "counts must be whole numbers >= 0"),
    ("fisher beyond the limit", "fisher_exact_test", {"table": "[[20000, 20000], [5000, 5001]]"},
     "the exact test is limited to tables with a total of at most 50000 counts; use the chi-square test"),
    ("mann-whitney all tied", "mann_whitney_u", {"x": "1, 1", "y": "1, 1"}, "the values of x and of y are constant: the U statistic is undefined"),
    ("mann-whitney one each tied", "mann_whitney_u", {"x": "1", "y": "1"}, "the values of x and of y are constant: the U statistic is undefined"),
    ("exact mann-whitney tie inside", "mann_whitney_exact", {"x": "1, 1", "y": "2"},
     "the exact test needs data without ties; use the large-sample Mann-Whitney test"),
    ("exact mann-whitney tie across", "mann_whitney_exact", {"x": "1, 2", "y": "2, 3"},
     "the exact test needs data without ties; use the large-sample Mann-Whitney test"),
    ("exact mann-whitney ties before size", "mann_whitney_exact",
     {"x": ", ".join(str(k) for k in range(30)) + ", 0", "y": "100"},
     "the exact test needs data without ties; use the large-sample Mann-Whitney test"),
    ("exact mann-whitney 31 values", "mann_whitney_exact", {"x": ", ".join(str(k) for k in range(31)), "y": "100"},
     "the exact test is limited to samples of at most 30; use the large-sample test"),
    ("exact mann-whitney 31 in y", "mann_whitney_exact", {"x": "-1", "y": ", ".join(str(k) for k in range(31))},
     "the exact test is limited to samples of at most 30; use the large-sample test"),
    ("sign all zero", "sign_test", {"x": "0, 0"}, "all differences are zero"),
    ("sign lengths", "sign_test", {"x": "1, 2, 3", "y": "1, 2"}, "x and y must have the same length (paired data)"),
    ("sign equal pairs", "sign_test", {"x": "1, 2, 3", "y": "1, 2, 3"}, "all differences are zero"),
    ("wilcoxon all zero", "wilcoxon_signed_rank", {"x": "0, 0, 0"}, "all differences are zero"),
    ("wilcoxon lengths", "wilcoxon_signed_rank", {"x": "1, 2, 3", "y": "1, 2"}, "x and y must have the same length (paired data)"),
    ("exact wilcoxon zero", "wilcoxon_signed_rank_exact", {"x": "1.5, 0, -2.5"},
     "the exact test needs no zero differences and no tied absolute differences"),
    ("exact wilcoxon equal pair", "wilcoxon_signed_rank_exact", {"x": "3, 5, 8", "y": "1, 5, 9"},
     "the exact test needs no zero differences and no tied absolute differences"),
    ("exact wilcoxon tie", "wilcoxon_signed_rank_exact", {"x": "1, -1, 2"},
     "the exact test needs no zero differences and no tied absolute differences"),
    ("exact wilcoxon all zero", "wilcoxon_signed_rank_exact", {"x": "0, 0, 0"}, "all differences are zero"),
    ("exact wilcoxon 61", "wilcoxon_signed_rank_exact", {"x": ", ".join(str(k + 1) for k in range(61))},
     "the exact test is limited to 60 differences"),
    ("exact wilcoxon 61 with a tie", "wilcoxon_signed_rank_exact", {"x": ", ".join(str(k + 1) for k in range(60)) + ", -7"},
     "the exact test needs no zero differences and no tied absolute differences"),
    # Finite data of extreme magnitude that leaves the doubles on the way.
    ("paired infinite differences", "paired_t_test", {"x": "1e308, -1e308", "y": "-1e308, 1e308"},
     "the values are too large in magnitude for floating-point arithmetic"),
    ("anova huge values", "one_way_anova", {"g1": "1e200, -1e200", "g2": "1, 2"},
     "the values are too large in magnitude for floating-point arithmetic"),
    ("independence huge counts", "chi_square_independence", {"table": "[[1e300, 1e300], [1e300, 1]]"},
     "the values are too large in magnitude for floating-point arithmetic"),
    ("z far beyond", "z_test_mean", {"xbar": "1e308", "mu0": "-1e308", "sigma": "1", "n": "4"},
     "the values are too large in magnitude for floating-point arithmetic"),
    ("z subnormal sigma", "z_test_mean", {"xbar": "1", "mu0": "0", "sigma": "5e-324", "n": "4"},
     "the values are too small in magnitude for floating-point arithmetic"),
    ("variance tiny sigma0", "chi_square_variance_test", {"x": "1, 2", "sigma0": "1e-200"},
     "the values are too small in magnitude for floating-point arithmetic"),
    ("summary welch underflow", "t_test_summary_statistics",
     {"m1": "1", "s1": "1e-170", "n1": "5", "m2": "0", "s2": "1e-170", "n2": "5", "variance": "welch"},
     "the values are too small in magnitude for floating-point arithmetic"),
    ("fit tiny weight", "chi_square_goodness_of_fit", {"observed": "5, 5", "proportions": "1e-300, 1e300"},
     "the values are too small in magnitude for floating-point arithmetic"),
    ("friedman two treatments", "friedman_test", {"data": "[[7, 9], [6, 5]]"}, "the data table needs at least 2 rows and 3 columns"),
    ("friedman one block", "friedman_test", {"data": "[[1, 2, 3]]"}, "the data table needs at least 2 rows and 3 columns"),
    ("friedman all tied", "friedman_test", {"data": "[[1, 1, 1], [2, 2, 2]]"}, "the values of every block are constant: the statistic is undefined"),
]

NAMES = {
    "z_test_mean": "One-sample z-test for a mean (sigma known)", "t_test_one_sample": "One-sample t-test",
    "welch_t_test": "Welch's two-sample t-test (unequal variances)",
    "t_test_two_sample_pooled": "Two-sample t-test (pooled variances)", "one_way_anova": "One-way ANOVA",
    "chi_square_independence": "Chi-square test of independence", "mann_whitney_u": "Mann-Whitney U test (large-sample)",
    "paired_t_test": "Paired t-test", "t_test_summary_statistics": "Two-sample t-test from summary statistics",
    "proportion_z_test": "One-proportion z-test", "two_proportion_z_test": "Two-proportion z-test",
    "chi_square_goodness_of_fit": "Chi-square goodness-of-fit test", "sign_test": "Sign test",
    "wilcoxon_signed_rank": "Wilcoxon signed-rank test (large-sample)", "kruskal_wallis": "Kruskal-Wallis H test",
    "levene_test": "Levene's test for equal variances", "bartlett_test": "Bartlett's test for equal variances",
    "f_test_variances": "F-test for equality of two variances", "chi_square_variance_test": "Chi-square test for a variance",
    "mcnemar_test": "McNemar's test for paired proportions", "fisher_exact_test": "Fisher's exact test (2 x 2)",
    "wilcoxon_signed_rank_exact": "Wilcoxon signed-rank test (exact)", "mann_whitney_exact": "Mann-Whitney U test (exact)",
    "friedman_test": "Friedman test",
}


def plain(v):
    if isinstance(v, (np.floating,)):
        return float(v)
    if isinstance(v, (np.integer,)):
        return int(v)
    if isinstance(v, list):
        return [plain(u) for u in v]
    return v


def main():
    solved = []
    for name, key, inputs in SOLVED:
        outputs = []
        for sym, value, rel in REFERENCE[key](inputs):
            bits = BITS.get(name, {})
            if sym in bits:
                assert close(bits[sym], plain(value), 1e-12), (name, sym, bits[sym], value)
                value, rel = bits[sym], 0
            outputs.append([sym, plain(value), rel])
        solved.append({"name": name, "key": key, "inputs": inputs, "outputs": outputs})
    invalid = [{"name": name, "key": key, "inputs": inputs, "message": NAMES[key] + ": " + message + "."}
               for name, key, inputs, message in INVALID]
    doc = {"about": "generated by tools/gen_tests_fixtures.py from SciPy " + __import__("scipy").__version__ +
                    " and exact sums in Python fractions",
           "solved": solved, "invalid": invalid}
    with open(OUT, "w") as f:
        f.write('{"about": ' + json.dumps(doc["about"]) + ',\n "solved": [\n')
        f.write(",\n".join("  " + json.dumps(c, ensure_ascii=False) for c in solved))
        f.write('\n ],\n "invalid": [\n')
        f.write(",\n".join("  " + json.dumps(c, ensure_ascii=False) for c in invalid))
        f.write("\n ]}\n")


if __name__ == "__main__":
    main()
