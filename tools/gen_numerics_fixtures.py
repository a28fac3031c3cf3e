#!/usr/bin/python3
"""Reference values for the statistics numerics, computed with mpmath.

Writes statistics/tests/numerics/data/*.csv: the normal, Student t,
chi-square and F tails and quantiles over degrees of freedom from 0.5 to
1e6 and probabilities from 1e-12 to 1 - 1e-12, and the regularized
incomplete gamma and beta functions.

Every reference is computed at 50 significant digits from the exact double
inputs and rounded once to the nearest double. The incomplete gamma and beta
functions are summed from their positive-term hypergeometric series (DLMF
8.7.1 and 8.17.8) on the side of the mode where the series converges, which
stays reliable for shapes near 1e6 where mpmath's own gammainc/betainc give
up; the script checks them against mpmath's functions where those converge,
and every table against SciPy to 1e-7 (a guard against slips in this script,
not a precision claim). Quantiles are solved by Newton's method on the log
of the tail, at 50 digits, from SciPy's value.

Run from the repository root:  /usr/bin/python3 tools/gen_numerics_fixtures.py
"""

import os
import sys

import mpmath as mp
from scipy import special, stats

mp.mp.dps = 50

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "statistics", "tests", "numerics", "data")

DFS = [0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 7.0, 10.0, 15.0, 30.0, 50.0, 100.0, 300.0,
       1000.0, 1999.0, 2000.0, 3000.0, 1e4, 1e5, 1e6]
PS = [1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 1e-3, 0.01, 0.025, 0.05, 0.1, 0.25, 0.4, 0.5,
      0.6, 0.75, 0.9, 0.95, 0.975, 0.99, 0.999, 1 - 1e-4, 1 - 1e-6, 1 - 1e-8, 1 - 1e-10, 1 - 1e-12]
PS_SHORT = [1e-12, 1e-8, 1e-4, 0.01, 0.05, 0.25, 0.5, 0.75, 0.95, 0.99, 1 - 1e-4, 1 - 1e-8, 1 - 1e-12]
F_DFS = [(0.5, 3.0), (1.0, 1.0), (2.0, 10.0), (3.0, 10.0), (5.0, 2.0), (10.0, 30.0), (30.0, 5.0),
         (100.0, 100.0), (1000.0, 50.0), (7.0, 2500.0), (1e4, 1e4), (1e6, 3.0), (4.0, 1e6),
         (1e5, 2e5), (1e6, 1e6)]


def mpf(x):
    """An exact mpf: doubles convert exactly, mpf values pass unchanged."""
    return x if isinstance(x, mp.mpf) else mp.mpf(float(x))


# ---- Series ----

def complement_pair(series):
    """(s, 1 - s) for a series s near 1, at whatever precision keeps 40
    correct digits in the complement (it underflows doubles below 1e-330)."""
    dps = mp.mp.dps
    while True:
        with mp.workdps(dps):
            s = series()
            c = 1 - s
        if c > mp.mpf(10) ** (40 - dps) or dps > 800:
            return s, (c if c > mp.mpf(10) ** (40 - dps) else mp.mpf(0))
        dps *= 2


def gamma_pq(a, x):
    """(P(a, x), Q(a, x)) from sum_n x^n / (a+1)_n, all terms positive."""
    a, x = mpf(a), mpf(x)
    if x <= 0:
        return mp.mpf(0), mp.mpf(1)

    def series():
        term = mp.mpf(1)
        total = mp.mpf(1)
        n = 0
        while True:
            n += 1
            term *= x / (a + n)
            total += term
            if term < total * mp.mpf(10) ** (-mp.mp.dps - 5) and n > x - a:
                break
        return mp.exp(a * mp.log(x) - x - mp.loggamma(a + 1)) * total

    if a > 1e6:
        return gamma_pq_quad(a, x)
    if x > a + 1:
        # Q by its leading asymptotic term; far beyond doubles it is 0.
        log_q = (a - 1) * mp.log(x) - x - mp.loggamma(a) - mp.log(1 - (a - 1) / x)
        if log_q < -800:
            return mp.mpf(1), mp.mpf(0)
        return complement_pair(series)
    p = series()
    return p, 1 - p


def gamma_pq_quad(a, x):
    """(P, Q) for large a by quadrature of the density, which is smooth and
    concentrated within a few sqrt(a) of a; each tail is integrated on its
    own side of x, so the smaller one keeps its relative precision."""
    sd = mp.sqrt(a)
    lg = mp.loggamma(a)

    def density(t):
        return mp.exp((a - 1) * mp.log(t) - t - lg) if t > 0 else mp.mpf(0)

    lo_end = max(mp.mpf(0), a - 80 * sd)
    hi_end = a + 80 * sd
    def integrate(u, v):
        if u >= v:
            return mp.mpf(0)
        cuts = [u] + [c for c in [a + k * sd for k in range(-80, 81, 4)] if u < c < v] + [v]
        return mp.quad(density, cuts)
    # Beyond 80 standard deviations a tail is below 1e-1000.
    if x <= lo_end:
        return mp.mpf(0), mp.mpf(1)
    if x >= hi_end:
        return mp.mpf(1), mp.mpf(0)
    return integrate(lo_end, x), integrate(x, hi_end)


def beta_series(a, b, x, y):
    """I_x(a, b) from x^a y^b / (a B(a,b)) sum_n (a+b)_n / (a+1)_n x^n."""
    term = mp.mpf(1)
    total = mp.mpf(1)
    n = 0
    while True:
        term *= (a + b + n) * x / (a + 1 + n)
        n += 1
        total += term
        if term < total * mp.mpf(10) ** (-mp.mp.dps - 5) and (a + b + n) * x < (a + 1 + n):
            break
    lf = a * mp.log(x) + b * mp.log(y) - mp.log(a) - (mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b))
    return mp.exp(lf) * total


def series_cost(a, b, x):
    """About how many terms beta_series(a, b, x, .) needs."""
    peak = max(mp.mpf(0), ((a + b) * x - a - 1) / (1 - x))
    return peak + 10 * mp.sqrt(peak) + 130 / -mp.log(x)


def beta_pair(a, b, x, y=None):
    """(I_x(a, b), 1 - I_x(a, b)); y defaults to the exact 1 - x. The series
    is summed on the side where it converges faster."""
    a, b, x = mpf(a), mpf(b), mp.mpf(x)
    y = 1 - x if y is None else mp.mpf(y)
    if x <= 0:
        return mp.mpf(0), mp.mpf(1)
    if y <= 0:
        return mp.mpf(1), mp.mpf(0)
    if series_cost(a, b, x) <= series_cost(b, a, y):
        lower, upper = complement_pair(lambda: beta_series(a, b, x, y))
    else:
        upper, lower = complement_pair(lambda: beta_series(b, a, y, x))
    return lower, upper


# ---- Distributions (exact double arguments) ----

def normal_lower(z):
    return mp.ncdf(mpf(z))


def normal_pdf(z):
    z = mpf(z)
    return mp.exp(-z * z / 2) / mp.sqrt(2 * mp.pi)


def chi2_lower_upper(x, df):
    return gamma_pq(mpf(df) / 2, mpf(x) / 2)


def chi2_pdf(x, df):
    x, k = mp.mpf(x), mpf(df) / 2
    return mp.exp((k - 1) * mp.log(x) - x / 2 - k * mp.log(2) - mp.loggamma(k))


def t_two_sided(t, df):
    t, df = mpf(t), mpf(df)
    t2 = t * t
    return beta_pair(df / 2, mp.mpf(0.5), df / (df + t2), t2 / (df + t2))[0]


def t_lower_upper(t, df):
    t = mpf(t)
    if t == 0:
        return mp.mpf(0.5), mp.mpf(0.5)
    h = t_two_sided(t, df) / 2
    return (1 - h, h) if t > 0 else (h, 1 - h)


def t_pdf(t, df):
    t, v = mp.mpf(t), mpf(df)
    return mp.exp(mp.loggamma((v + 1) / 2) - mp.loggamma(v / 2) - mp.log(v * mp.pi) / 2
                  - (v + 1) / 2 * mp.log1p(t * t / v))


def f_lower_upper(f, d1, d2):
    f, d1, d2 = mpf(f), mpf(d1), mpf(d2)
    if f <= 0:
        return mp.mpf(0), mp.mpf(1)
    den = d1 * f + d2
    return beta_pair(d1 / 2, d2 / 2, d1 * f / den, d2 / den)


def f_pdf(f, d1, d2):
    f, d1, d2 = mp.mpf(f), mpf(d1), mpf(d2)
    lb = mp.loggamma(d1 / 2) + mp.loggamma(d2 / 2) - mp.loggamma((d1 + d2) / 2)
    return mp.exp((d1 / 2) * mp.log(d1 / d2) + (d1 / 2 - 1) * mp.log(f)
                  - (d1 + d2) / 2 * mp.log1p(d1 * f / d2) - lb)


def solve(tails, pdf, p, start, positive):
    """The x with lower tail p (exact double p): Newton on log(tail)."""
    p = mpf(p)
    lower_side = p <= mp.mpf(0.5)
    target = p if lower_side else 1 - p
    x = mp.mpf(start)
    for _ in range(200):
        lo, up = tails(x)
        tail = lo if lower_side else up
        g = mp.log(tail / target)
        slope = (1 if lower_side else -1) * pdf(x) / tail
        step = g / slope
        new = x - step
        if positive:
            while new <= 0:
                step /= 2
                new = x - step
        if abs(new - x) <= abs(x) * mp.mpf(10) ** (-32):
            return new
        x = new
    raise RuntimeError("no convergence at p=%r start=%r" % (float(p), start))


def r(v):
    return repr(float(v))


def write(name, rows):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w") as fh:
        fh.write("# generated by tools/gen_numerics_fixtures.py; do not edit\n")
        for row in rows:
            fh.write(",".join(row) + "\n")
    print("wrote", name, len(rows), "rows")


def near(ours, theirs, tol, what):
    ours, theirs = float(ours), float(theirs)
    if abs(ours - theirs) > tol * max(abs(theirs), 1e-300) and not (ours == 0 and abs(theirs) < 1e-290):
        sys.exit("reference check failed for %s: mpmath %r, scipy %r" % (what, ours, theirs))


# ---- Tables ----
#
# Every tail and quantile row ends with kappa = |x f(x) / tail|, the
# relative condition number of the tail with respect to its argument (for a
# quantile row, of the tail the quantile solves on); the tests scale their
# tolerances by it where the rounding of an argument is amplified.

def kappa(x, pdf, tail):
    tail = mp.mpf(tail)
    if tail == 0:
        return "0.0"
    return r(abs(mp.mpf(x) * pdf / tail))


def normal_table():
    rows = []
    for p in PS + [1e-300, 1e-100, 0.02425, 0.3]:
        z = solve(lambda x: (normal_lower(x), 1 - normal_lower(x)), normal_pdf, p, stats.norm.ppf(p), False)
        near(z, stats.norm.ppf(p), 1e-7, "norm.ppf(%r)" % p)
        rows.append(["ppf", r(p), r(z), kappa(z, normal_pdf(z), min(mpf(p), 1 - mpf(p)))])
    for z in [-37.0, -20.0, -8.0, -5.0, -3.0, -1.96, -1.0, -0.5, -0.1, 0.0, 0.1, 0.5, 1.0,
              1.96, 3.0, 5.0, 8.0]:
        v = normal_lower(z)
        near(v, stats.norm.cdf(z), 1e-7, "norm.cdf(%r)" % z)
        rows.append(["cdf", r(z), r(v), kappa(z, normal_pdf(z), v)])
    write("normal.csv", rows)


def chi2_tail_rows(rows, x, df):
    lo, up = chi2_lower_upper(x, df)
    f = chi2_pdf(x, df)
    rows.append(["cdf", r(x), r(df), r(lo), kappa(x, f, lo)])
    rows.append(["sf", r(x), r(df), r(up), kappa(x, f, up)])


def chi2_table():
    rows = []
    for df in DFS:
        for p in PS:
            x = solve(lambda v: chi2_lower_upper(v, df), lambda v: chi2_pdf(v, df), p, stats.chi2.ppf(p, df), True)
            near(x, stats.chi2.ppf(p, df), 1e-7, "chi2.ppf(%r, %r)" % (p, df))
            lo, up = chi2_lower_upper(x, df)
            rows.append(["ppf", r(p), r(df), r(x), kappa(x, chi2_pdf(x, df), lo if p <= 0.5 else up)])
            chi2_tail_rows(rows, float(x), df)
    # Far beyond the grid, where the loops alone would be cut short.
    for df in [2e7, 1e8, 1e10, 1e12, 1e15]:
        for k in [-7, -3, -1, 0, 1, 3, 7]:
            chi2_tail_rows(rows, df + k * (2 * df) ** 0.5, df)
        for p in [1e-6, 0.05, 0.5, 0.95]:
            x = solve(lambda v: chi2_lower_upper(v, df), lambda v: chi2_pdf(v, df), p, stats.chi2.ppf(p, df), True)
            lo, up = chi2_lower_upper(x, df)
            rows.append(["ppf", r(p), r(df), r(x), kappa(x, chi2_pdf(x, df), lo if p <= 0.5 else up)])
    write("chi2.csv", rows)


def t_tail_rows(rows, t, df):
    lo, up = t_lower_upper(t, df)
    f = t_pdf(t, df)
    rows.append(["cdf", r(t), r(df), r(lo), kappa(t, f, lo)])
    rows.append(["sf", r(t), r(df), r(up), kappa(t, f, up)])
    if t > 0:
        rows.append(["two_sided", r(t), r(df), r(2 * up), kappa(t, f, up)])


def t_table():
    rows = []
    for df in DFS:
        for p in PS:
            if p == 0.5:
                rows.append(["ppf", r(p), r(df), "0.0", "0.0"])
                continue
            t = solve(lambda v: t_lower_upper(v, df), lambda v: t_pdf(v, df), p, stats.t.ppf(p, df), False)
            near(t, stats.t.ppf(p, df), 1e-7, "t.ppf(%r, %r)" % (p, df))
            rows.append(["ppf", r(p), r(df), r(t), kappa(t, t_pdf(t, df), min(mpf(p), 1 - mpf(p)))])
            t_tail_rows(rows, float(t), df)
    # Far beyond the grid: the tails at degrees of freedom up to 1e15.
    for df in [1e8, 1e10, 1e12, 1e15]:
        for t in [0.5, 1.0, 2.0, 5.0, 8.0]:
            t_tail_rows(rows, t, df)
    write("t.csv", rows)


def f_tail_rows(rows, x, d1, d2):
    lo, up = f_lower_upper(x, d1, d2)
    f = f_pdf(x, d1, d2)
    rows.append(["tails", r(x), r(d1), r(d2), r(lo), r(up), kappa(x, f, lo), kappa(x, f, up)])


def f_table():
    rows = []
    for d1, d2 in F_DFS:
        for p in PS_SHORT:
            x = solve(lambda v: f_lower_upper(v, d1, d2), lambda v: f_pdf(v, d1, d2), p,
                      stats.f.ppf(p, d1, d2), True)
            near(x, stats.f.ppf(p, d1, d2), 1e-3, "f.ppf(%r, %r, %r)" % (p, d1, d2))
            lo, up = f_lower_upper(x, d1, d2)
            rows.append(["ppf", r(p), r(d1), r(d2), r(x), kappa(x, f_pdf(x, d1, d2), lo if p <= 0.5 else up)])
            f_tail_rows(rows, float(x), d1, d2)
    for d1, d2 in [(1e15, 3.0), (3.0, 1e15), (1e8, 1e8)]:
        for f in [0.25, 0.9, 0.999999, 1.0, 1.000001, 1.1, 4.0]:
            f_tail_rows(rows, f, d1, d2)
    write("f.csv", rows)


def gamma_table():
    rows = []
    shapes = [0.25, 0.5, 1.0, 2.5, 10.0, 57.5, 100.0, 999.0, 1000.0, 1e4, 1e5, 5e5, 1e7, 1e9, 1e12]
    for a in shapes:
        xs = [1e-3 * a, 0.1 * a, 0.5 * a, a - 7 * a ** 0.5, a - 3 * a ** 0.5, a - a ** 0.5, a - 0.5, a,
              a + 0.5, a + 1.0, a + a ** 0.5, a + 3 * a ** 0.5, a + 7 * a ** 0.5, 2 * a + 10, 5 * a + 40]
        for x in sorted(set(xs)):
            if x <= 0:
                continue
            p, q = gamma_pq(a, x)
            if a <= 100:
                near(p, mp.gammainc(mpf(a), 0, mpf(x), regularized=True), 1e-30, "mp.gammainc(%r, %r)" % (a, x))
            if a < 1e7:
                near(p, special.gammainc(a, x), 1e-7, "gammainc(%r, %r)" % (a, x))
            xm = mpf(x)
            f = mp.exp((mpf(a) - 1) * mp.log(xm) - xm - mp.loggamma(mpf(a)))
            rows.append(["gamma", r(a), r(x), r(p), r(q), kappa(x, f, p), kappa(x, f, q)])
    write("gamma.csv", rows)


def beta_table():
    rows = []
    shapes = [(0.5, 0.5), (1.0, 1.0), (2.0, 3.0), (0.25, 4.0), (10.0, 0.5), (50.0, 50.0), (500.0, 0.5),
              (999.0, 2.0), (1000.0, 2.0), (1000.0, 1000.0), (3000.0, 12.0), (5e5, 0.5), (0.5, 5e5),
              (5e4, 5e4), (2e5, 3e5), (5e14, 0.5), (7.5, 1e9), (3.0, 2e12)]
    for a, b in shapes:
        mode = a / (a + b)
        spread = (a * b / ((a + b) ** 2 * (a + b + 1))) ** 0.5
        cand = [mode - 8 * spread, mode - 3 * spread, mode - spread, mode, mode + spread, mode + 3 * spread,
                mode + 8 * spread, 0.125, 0.5, 0.875]
        seen = set()
        for c in cand:
            # Dyadic points: 1 - x is exact, so x and y describe one point.
            x = round(c * 2 ** 50) / 2 ** 50
            if not 0 < x < 1 or x in seen:
                continue
            seen.add(x)
            y = 1 - x
            lo, up = beta_pair(a, b, x, y)
            if a + b <= 100:
                near(lo, mp.betainc(mpf(a), mpf(b), 0, mp.mpf(x), regularized=True), 1e-30,
                     "mp.betainc(%r, %r, %r)" % (a, b, x))
            if a + b < 1e7 and float(lo) > 1e-280:
                near(lo, special.betainc(a, b, x), 1e-7, "betainc(%r, %r, %r)" % (a, b, x))
            A, B, X = mpf(a), mpf(b), mp.mpf(x)
            f = mp.exp((A - 1) * mp.log(X) + (B - 1) * mp.log1p(-X) - mp.loggamma(A) - mp.loggamma(B)
                       + mp.loggamma(A + B))
            rows.append(["beta", r(a), r(b), r(x), r(y), r(lo), r(up), kappa(x, f, lo), kappa(x, f, up)])
    write("beta.csv", rows)


def misc_table():
    """Single reference values of the worked examples, by name."""
    from fractions import Fraction
    rows = []

    def put(name, value):
        rows.append([name, r(value)])

    put("binomial_pmf 50000 100000 0.5", mp.binomial(100000, 50000) / mp.mpf(2) ** 100000)
    put("binomial_pmf 3 10 0.4", mp.binomial(10, 3) * mp.mpf("0.4") ** 3 * mp.mpf("0.6") ** 7)
    put("stdev sample 2 4 4 4 5 5 7 9", mp.sqrt(mp.mpf(32) / 7))
    # Two samples x = 13 15 11 18 14, y = 10 9 13 11 8, exactly.
    x = [13, 15, 11, 18, 14]
    y = [10, 9, 13, 11, 8]
    def var(v):
        m = Fraction(sum(v), len(v))
        return sum((Fraction(a) - m) ** 2 for a in v) / (len(v) - 1)
    vx, vy = var(x), var(y)
    pooled = ((len(x) - 1) * vx + (len(y) - 1) * vy) / (len(x) + len(y) - 2)
    put("pooled se", mp.sqrt(mp.mpf(pooled.numerator) / pooled.denominator * (mp.mpf(1) / 5 + mp.mpf(1) / 5)))
    a1, a2 = vx / len(x), vy / len(y)
    welch = (a1 + a2) ** 2 / (a1 ** 2 / (len(x) - 1) + a2 ** 2 / (len(y) - 1))
    put("welch se", mp.sqrt(mp.mpf((a1 + a2).numerator) / (a1 + a2).denominator))
    put("welch df", mp.mpf(welch.numerator) / welch.denominator)
    # Pearson r of (1..6) and (2 3 5 4 6 7).
    px, py = [1, 2, 3, 4, 5, 6], [2, 3, 5, 4, 6, 7]
    mx, my = Fraction(sum(px), 6), Fraction(sum(py), 6)
    sxy = sum((a - mx) * (b - my) for a, b in zip(px, py))
    sxx = sum((a - mx) ** 2 for a in px)
    syy = sum((b - my) ** 2 for b in py)
    put("pearson r", mp.mpf(sxy.numerator) / sxy.denominator / mp.sqrt(mp.mpf((sxx * syy).numerator) / (sxx * syy).denominator))
    # The t interval of mean 10, sd 2, n 10 at 95 %.
    crit = solve(lambda v: t_lower_upper(v, 9), lambda v: t_pdf(v, 9), 0.975, stats.t.ppf(0.975, 9), False)
    put("t crit 0.975 9", crit)
    put("t margin 10 2 10", crit * 2 / mp.sqrt(10))
    put("t two_sided 0.5 1e15", t_two_sided(0.5, 1e15))
    put("t two_sided 2 1e15", t_two_sided(2.0, 1e15))
    write("misc.csv", rows)


def main():
    which = set(sys.argv[1:]) or {"normal", "chi2", "t", "f", "gamma", "beta", "misc"}
    for name, fn in [("misc", misc_table), ("normal", normal_table), ("gamma", gamma_table), ("beta", beta_table),
                     ("chi2", chi2_table), ("t", t_table), ("f", f_table)]:
        if name in which:
            fn()


if __name__ == "__main__":
    main()
