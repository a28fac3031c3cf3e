#!/usr/bin/env python3
"""Reference tables for the math module and Fraction, from CPython 3.

Writes, under engine/tests/runtime_math/:
  math_cases.jsonl     math.<name>(x): one case per line
  comb_cases.jsonl     math.comb(n, k), and runs of consecutive calls
  fsum_cases.jsonl     math.fsum of lists of doubles
  fraction_cases.jsonl Fraction(text), Fraction(number), Fraction(a, b)

Doubles are written as the 16 hex digits of their IEEE bits, integers in
decimal. A result is {"f": bits}, {"i": decimal}, {"b": bool}, {"q": [num, den]}
or {"err": kind, "msg": text}; "ulps" gives the tolerance where the result is
not bit-exact (0 when absent). Huge integers are written as their bit
length and their residues modulo three primes.

Where our rules differ from CPython on purpose (the size limits of comb, the
exponent limit and the stricter grammar of Fraction texts, the sign of an
all-negative-zero fsum, asin and acos of NaN), the case is left out here and tested by name in the
C++ tests. Run with any CPython 3.11 or later: python3 tools/gen_math_fixtures.py
"""
import json
import math
import os
import random
import struct
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "runtime_math")
rng = random.Random(113)
PRIMES = [2 ** 61 - 1, 1000000007, 998244353]
BIG_BITS = 1000  # integers longer than this are written as residues


def bits(x):
    return struct.pack(">d", x).hex()


def from_bits(h):
    return struct.unpack(">d", bytes.fromhex(h))[0]


def int_result(v):
    if v.bit_length() <= BIG_BITS:
        return {"i": str(v)}
    return {"bits": v.bit_length(), "mod": [str(v % p) for p in PRIMES]}


def run(fn, *args):
    try:
        r = fn(*args)
    except ValueError as e:
        return {"err": "Value", "msg": str(e)}
    except OverflowError:
        return {"err": "Overflow"}
    except ZeroDivisionError:
        return {"err": "ZeroDivision"}
    except TypeError:
        return {"err": "Type"}
    if isinstance(r, bool):
        return {"b": r}
    if isinstance(r, int):
        return int_result(r)
    if isinstance(r, float):
        return {"f": bits(r)}
    if isinstance(r, Fraction):
        return {"q": [int_result(r.numerator), int_result(r.denominator)]}
    raise TypeError(type(r))


def arg_json(x):
    if isinstance(x, bool):
        return {"b": x}
    if isinstance(x, int):
        return {"i": str(x)}
    if isinstance(x, float):
        return {"f": bits(x)}
    if isinstance(x, Fraction):
        return {"num": str(x.numerator), "den": str(x.denominator)}
    raise TypeError(type(x))


def write(name, rows):
    path = os.path.join(OUT, name)
    with open(path, "w") as f:
        for r in rows:
            f.write(json.dumps(r, separators=(",", ":")) + "\n")
    print(f"{path}: {len(rows)} cases")


INF, NAN = float("inf"), float("nan")
SUB = [5e-324, 1e-310, 2.2250738585072009e-308, 2.2250738585072014e-308]

# ---- math.<name>(x) ----

math_rows = []


def case(name, x, ulps=0):
    if name in ("asin", "acos") and isinstance(x, float) and math.isnan(x):
        return  # a domain error here, NaN in CPython: tested by name
    r = run(getattr(math, name), x)
    row = {"fn": name, "x": arg_json(x), "r": r}
    if ulps:
        row["ulps"] = ulps
    math_rows.append(row)


def grid(name, xs, ulps=0):
    for x in xs:
        case(name, x, ulps)


def rand_floats(lo, hi, n):
    return [rng.uniform(lo, hi) for _ in range(n)]


def signed(xs):
    return xs + [-x for x in xs]


# gamma: poles, negative non-integers, the table, both Lanczos branches, the
# 140 split, the tiny and large thresholds, overflow.
gamma_x = ([float(i) for i in range(-6, 26)] + [0.0, -0.0, INF, -INF, NAN, 171.0, 171.5, 171.62, 171.7, 172.0,
           200.0, 200.5, 201.0, 1e300, -200.5, -200.25, -199.5, -170.5, -171.5, -180.3, -1e-30, 1e-30, 1e-20,
           -1e-20, 9.99e-21, 1.01e-20, 139.9, 140.0, 140.1, 4.999999, 5.0, 5.000001, 5.524680040776729,
           5.52468004077673, 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, -3.5, 23.5, 24.0, 100.0, 1e-5, -1e-5]
           + SUB + [-x for x in SUB] + rand_floats(0.001, 171.0, 60) + rand_floats(-190.0, -0.001, 60)
           + [i + 0.5 for i in range(-30, 30)])
grid("gamma", gamma_x)

lgamma_x = (gamma_x + [1e300, 1e306, 1e308, 1.7976931348623157e308, -1e300, -4503599627370495.5,
            -4503599627370496.0, 2.0 ** 60, 1.0 + 2 ** -52, 2.0 - 2 ** -51, 0.9999999, 1.0000001,
            1.9999999, 2.0000001, -2.5e-5] + rand_floats(200.0, 1e6, 20) + rand_floats(-1e5, -200.0, 20))
grid("lgamma", lgamma_x)

erf_x = ([0.0, -0.0, INF, -INF, NAN, 1e-300, 0.5, 0.84375, 1.25, 2.857, 6.0, 6.5, 26.5, 27.3, 28.0, 1e10]
         + SUB + rand_floats(-6.0, 6.0, 60))
erf_x = signed(erf_x)
grid("erf", erf_x)
grid("erfc", erf_x)

exp_x = signed([0.0, 1.0, 0.5, 1e-300, 700.0, 709.78, 709.782712893384, 709.7827128933841, 710.0, 745.1,
                745.2, 746.0, 1000.0, 1e300, INF] + SUB + rand_floats(0.0, 700.0, 30)) + [NAN]
grid("exp", exp_x)

log_x = ([0.0, -0.0, 1.0, -1.0, 2.0, 10.0, 0.5, 1e-300, 1e300, 1.7976931348623157e308, INF, -INF, NAN]
         + SUB + rand_floats(1e-3, 1e3, 30))
for name in ("log", "log2", "log10"):
    grid(name, log_x)

# Integers of any size: below the double range they convert first; beyond
# it the mantissa is rounded once and the exponent added. log10 of a huge
# integer multiplies ln(m) by 1/ln 10 where CPython calls log10(m): within
# a couple of ulps.
MAXD_EDGE = 2 ** 1024 - 2 ** 970  # rounds to 2^1024: beyond the doubles
# Integers given as sign * (base ** exp + add), so that huge ones stay short.
log_ints = [(1, 2, 0, 1), (1, 2, 1, 1), (1, 10, 1, 0), (1, 2, 0, -1), (-1, 2, 0, 0), (-1, 5, 1, 0),
            (1, 2, 63, -1), (1, 2, 63, 0), (1, 2, 64, 1), (1, 10, 30, 0), (1, 2, 1023, 0),
            (1, 2, 1024, -2 ** 970 - 1), (1, 2, 1024, -2 ** 970), (1, 2, 1024, -2 ** 970 + 1), (1, 2, 1024, 0),
            (1, 2, 1024, 1), (1, 10, 400, 0), (1, 2, 2000, 0), (1, 3, 5000, 0), (1, 7, 20000, 12345),
            (1, 10, 100000, 0), (1, 2, 100000, -1), (1, 2, 100000, 2 ** 4000 + 1), (-1, 10, 400, 0), (-1, 2, 1024, 0)]
for _ in range(10):
    log_ints.append((1, rng.choice([3, 5, 7, 11, 13]), rng.randint(500, 30000), rng.getrandbits(64)))


def int_arg(sign, base, exp, add):
    return {"pow": [sign, base, exp, str(add)]}


for name in ("log", "log2", "log10"):
    for sign, base, exp, add in log_ints:
        n = sign * (base ** exp + add)
        row = {"fn": name, "x": int_arg(sign, base, exp, add), "r": run(getattr(math, name), n)}
        if name == "log10" and abs(n) >= MAXD_EDGE:
            row["ulps"] = 2
        math_rows.append(row)

# The rest of the one-argument functions.
misc = signed([0.0, 0.5, 1.0, 1.5, 2.0, 1e-300, 1e300, INF, 3.0, 100.0, 710.0] + SUB) + [NAN]
for name in ("sqrt", "fabs", "expm1", "sinh", "cosh", "tanh", "atan", "asinh", "log1p", "sin", "cos", "tan",
             "asin", "acos", "acosh", "atanh", "radians", "degrees", "isnan", "isinf", "isfinite"):
    grid(name, misc)
for name in ("floor", "ceil", "trunc"):
    grid(name, signed([0.0, 0.5, 1.5, 2.5, 2.0, 1e300, 2.0 ** 63, 2.0 ** 63 - 1024, 9.2e18, INF, 1e-300]) + [NAN])
    for x in (True, False, 0, 5, -7, 2 ** 63 - 1, -(2 ** 63), 2 ** 64, -(3 ** 50), Fraction(-7, 2), Fraction(7, 2),
              Fraction(-8, 2), Fraction(10 ** 30 + 1, 3), Fraction(-(10 ** 30) - 1, 3), Fraction(1, 10 ** 20)):
        case(name, x)
for name in ("sqrt", "exp", "log", "gamma", "lgamma", "erf", "sin", "atanh"):
    for x in (True, False, 4, -4, 2 ** 70, Fraction(1, 4), Fraction(-1, 3)):
        case(name, x)

# math.prod: multiplication with the promotion rules of `*`.
prod_lists = [[], [2, 3], [2, 0.5], [Fraction(1, 2), 4], [True, 5], [False, 2.5], [2 ** 62, 2], [2 ** 63 - 1, 2 ** 63 - 1],
              [-(2 ** 62), 2], [-(2 ** 62), 2, 1], [3] * 40, [1e300, 1e10], [1e-300, 1e-300], [Fraction(2, 3), 1.5],
              [1.5, Fraction(2, 3)], [Fraction(1, 3), Fraction(3, 7), -7], [0.1] * 10, [7, -0.0], [INF, 0.0], [NAN, 2],
              [Fraction(10 ** 20, 3), 3, 10 ** 20], [2 ** 100, 0.5], [True, True, True]]
for xs in prod_lists:
    math_rows.append({"fn": "prod", "xs": [arg_json(x) for x in xs], "r": run(math.prod, xs)})

write("math_cases.jsonl", math_rows)

# ---- math.comb ----

comb_rows = []
for n in range(0, 71):
    for k in range(0, n + 2):
        comb_rows.append({"n": n, "k": k, "r": int_result(math.comb(n, k))})
for n in (100, 101, 1000, 10 ** 5, 10 ** 6, 2 ** 31, 2 ** 40, 2 ** 62, 2 ** 63 - 1):
    for k in (0, 1, 2, 3, 4, 5, 10, 20, 33, 50, 100, 1000, 5000, n // 2, n - 3, n - 1, n, n + 1):
        if k < 0 or k >= 2 ** 63 or min(k, n - k) > 5000:
            continue
        comb_rows.append({"n": n, "k": k, "r": int_result(math.comb(n, k))})
for n, k in ((100000, 50000), (100000, 49999), (1000000, 200000), (200000, 100000)):
    comb_rows.append({"n": n, "k": k, "r": int_result(math.comb(n, k))})
comb_rows.append({"n": True, "k": True, "r": int_result(1)})
comb_rows.append({"n": 5, "k": False, "r": int_result(1)})


def size_estimate_refuses(n, m):
    # log2(n) + log2(n - 1) + ... summed from -0.0 in that order.
    e = -0.0
    for i in range(m):
        e += math.log2(float(n - i))
    return e > 4194304.0


# Around the size limit the refusal follows the summed estimate exactly.
n_edge = 2 ** 22
lo, hi = 150000, 200000
assert size_estimate_refuses(n_edge, hi) and not size_estimate_refuses(n_edge, lo)
while hi - lo > 1:
    mid = (lo + hi) // 2
    if size_estimate_refuses(n_edge, mid):
        hi = mid
    else:
        lo = mid
for m in (lo - 1, lo, hi, hi + 1):
    row = {"n": n_edge, "k": m}
    row["r"] = {"err": "Unsupported", "msg": "an integer beyond 64 bits"} if size_estimate_refuses(n_edge, m) \
        else int_result(math.comb(n_edge, m))
    comb_rows.append(row)

# Runs of consecutive calls, as binomial and hypergeometric sums make them:
# each run lists calls in order and the result of each (as residues).
runs = []
N = 1000
runs.append({"calls": [[N, k] for k in range(N + 1)]})
runs.append({"calls": [[N, k] for k in range(N, -1, -1)]})
NN, K, n_draw = 2000, 700, 900
calls = []
for i in range(0, n_draw + 1):
    calls += [[K, i], [NN - K, n_draw - i], [NN, n_draw]]
runs.append({"calls": calls})
runs.append({"calls": [[4000, k] for k in (10, 11, 9, 200, 201, 150, 3990, 3989, 2000, 2001, 1999, 2064, 1935, 2000)]})
for run_ in runs:
    # Each call's result modulo one prime keeps the table small.
    run_["mod"] = PRIMES[1]
    run_["r"] = [math.comb(n, k) % PRIMES[1] for n, k in run_["calls"]]
comb_rows.extend(runs)
write("comb_cases.jsonl", comb_rows)

# ---- math.fsum ----

fsum_rows = []


def fsum_case(xs):
    if xs and all(x == 0.0 for x in xs) and all(math.copysign(1.0, x) < 0 for x in xs):
        return  # all negative zeros: tested by name
    fsum_rows.append({"xs": [bits(x) for x in xs], "r": run(math.fsum, xs)})


fixed = [[], [0.1] * 10, [1e-16, 1.0, 1e16], [1e100, 1.0, -1e100, 1e-100, 1e50, -1.0, -1e50],
         [2.0 ** 53, -0.5, -2.0 ** -54], [2.0 ** 53, 1.0, 2.0 ** -100], [1.0, 1e100, 1.0, -1e100],
         [1.7976931348623157e308, 1e292, -1.7976931348623157e308], [1e308, 1e308], [1e308, 1e308, -1e308],
         [-1e308, -1e308], [INF, 1.0], [INF, INF], [-INF, 1.0], [INF, -INF], [INF, NAN], [NAN, 1.0],
         [1e308, 1e308, INF], [INF, 1e308, 1e308], [0.0], [0.0, -0.0], [-0.0, 0.0], [1.0, -1.0],
         [5e-324, 5e-324], [5e-324, -5e-324], [2.2250738585072009e-308, 2.2250738585072014e-308],
         [1.0, 2.0 ** -53], [1.0, 2.0 ** -53, 2.0 ** -106], [1.0, -(2.0 ** -53), -(2.0 ** -106)],
         [-1.0, -(2.0 ** -53), -(2.0 ** -106)], [1.0, 2.0 ** -53, -(2.0 ** -106)],
         [2.0 ** 1023, 2.0 ** 1023, -(2.0 ** 1023)]]
for xs in fixed:
    fsum_case(xs)
for _ in range(150):
    n = rng.randint(1, 60)
    kind = rng.random()
    xs = []
    for _ in range(n):
        if kind < 0.3:
            x = rng.uniform(-1, 1) * 10 ** rng.randint(-20, 20)
        elif kind < 0.6:
            x = math.ldexp(rng.uniform(-1, 1), rng.randint(-1074, 1023))
        elif kind < 0.8:
            x = rng.choice([1.0, -1.0, 1e16, -1e16, 1e-16, 0.1, -0.1, 3.0, 2.0 ** 52, 2.0 ** -1022])
        else:
            x = math.ldexp(rng.choice([-1, 1]) * rng.randint(1, 2 ** 53 - 1), rng.randint(-1100, -1000))
        xs.append(x)
    if rng.random() < 0.1:
        xs.insert(rng.randint(0, len(xs)), rng.choice([INF, -INF, NAN]))
    fsum_case(xs)

# Long sums, past the point where the sum is kept exactly in fixed point:
# rounding ties decided far below the leading digit, cancellation, and items
# that arrive late and leave the exact road (near overflow, infinities, NaN).
long_rng = random.Random(4171)


def long_list(n, kind):
    xs = []
    for _ in range(n):
        if kind == "spread":
            xs.append(math.ldexp(long_rng.uniform(-1, 1), long_rng.randint(-60, 60)))
        elif kind == "data":
            xs.append(long_rng.uniform(0, 1000))
        elif kind == "wide":
            xs.append(math.ldexp(long_rng.uniform(-1, 1), long_rng.randint(-1074, 1010)))
        else:  # "tiny": subnormals and their neighbours
            xs.append(math.ldexp(long_rng.choice([-1, 1]) * long_rng.randint(1, 2 ** 53 - 1), long_rng.randint(-1130, -1070)))
    return xs


for kind in ("spread", "data", "wide", "tiny"):
    for n in (31, 32, 33, 100, 1000):
        fsum_case(long_list(n, kind))
# Past the point where the digits are carried over in bulk (every 1,024 items).
for kind in ("spread", "wide"):
    fsum_case(long_list(2500, kind))
fsum_case([1.0] * 1500 + [-1.0] * 1499 + [2.0 ** -70] * 1100)
for n in (40, 300):
    # A tie at the last place, broken (or not) by a far smaller item.
    base = [1.0] + [2.0 ** -60] * (n - 2)
    fsum_case(base + [2.0 ** -53 - (n - 2) * 2.0 ** -60])
    fsum_case(base + [2.0 ** -53 - (n - 2) * 2.0 ** -60 + 2.0 ** -200])
    fsum_case(base + [2.0 ** -53 - (n - 2) * 2.0 ** -60 - 2.0 ** -200])
    fsum_case([3.0] + [2.0 ** -60] * (n - 2) + [2.0 ** -52 - (n - 2) * 2.0 ** -60])
    # Everything cancels; cancels to one subnormal; all zeros of both signs.
    xs = long_list(n, "spread")
    fsum_case(xs + [-x for x in reversed(xs)])
    fsum_case(xs + [5e-324] + [-x for x in xs])
    fsum_case([0.0, -0.0] * (n // 2))
    # Late items that leave the exact road.
    head = long_list(n, "data")
    for tail in ([1e307, 1e307, -1e307], [1.7976931348623157e308, 1e308], [1e308, 1e308, -1e308, -1e308],
                 [INF], [-INF, 1.0], [INF, -INF], [NAN], [1e308, -1e308, INF]):
        fsum_case(head + tail)
        fsum_case(head[:1] + tail + head[1:])
write("fsum_cases.jsonl", fsum_rows)

# ---- Fraction ----

frac_rows = []
texts = ["3/4", "-3/4", "+3/4", " 10/4 ", "\t7/21\n", "3/-4", "3 / 4", "/4", "3/", "1.5/2", "1/0", "-0/5", "0/1",
         "00012/0008", "1/2/3", "1.25", "-.5", "5.", ".", "", "+", "-", " ", "1e3", "1.5E-2", "2e+2", "1e", "1e+",
         "e5", "inf", "nan", "-0", "0.000", "007", "1.2.3", " 1.2.3 ", "1e100", "1e-100", "123456789.987654321",
         "-00.00100e-3", "+.5e+1", "5e0", "1 2", "1,5", "0x10", "1e1.5", "1ee5", "1e--5", "--1", "+-1",
         "\u00a01/3\u3000", "\u20091.5\u2028", "1.5e99999", "-1e-99999", "0.1e-99999", "1.5e100000", "1e100000",
         "1e-100000", "0.5e100001", "99999999999999999999999999999999/3", "3/99999999999999999999999999",
         "1" * 400 + "/7", "-" + "9" * 50 + "." + "1" * 50 + "e-20"]
for t in texts:
    frac_rows.append({"text": t, "r": run(Fraction, t)})
numbers = [0.1, -2.5, 0.75, 5e-324, 1.7976931348623157e308, 2.0 ** 60, 0.0, -0.0, 1e-300, INF, -INF, NAN, 7, -7,
           True, False, 2 ** 100, -(3 ** 90), Fraction(3, 6)]
for x in numbers:
    frac_rows.append({"one": arg_json(x), "r": run(Fraction, x)})
pairs = [(1, 2), (6, 4), (-3, -6), (2, -4), (1, 0), (0, 5), (True, 2), (Fraction(1, 2), 3), (3, Fraction(2, 5)),
         (Fraction(1, 3), Fraction(-2, 9)), (2 ** 80, 2 ** 70), (-(10 ** 30), 4), (0, Fraction(0, 1)),
         (7, True), (False, 3), (1.5, 2), (1, 0.5)]
for a, b in pairs:
    frac_rows.append({"a": arg_json(a), "b": arg_json(b), "r": run(Fraction, a, b)})
write("fraction_cases.jsonl", frac_rows)
