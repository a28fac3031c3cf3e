#!/usr/bin/python3
"""Reference answers for the formula road of the engine's test model.

Writes engine/tests/model_formula/driver_cases.json: compute requests for the
test model's relations (the JSON driver's --test-model) with the outcome each
must give, the value worked out with mpmath at 50 digits from the relation
itself (F = m a, W = m g, h = v t - g t^2/2, N = N0 e^r, d = a - b, A = s^2,
T2 = T1 + dT), and the message where one is expected. Numbers inside
messages are written with Python's "%.4g" (the engine's 4-digit format).

The loss-of-significance cases need the engine's rounding-error bound of
d = a - b; it is worked out here in plain Python from the bound rules (each
leaf carries |v| eps, a sum adds eps times the sum of its moduli, a product
adds eps relative) and the Newton polish on the residual d - a + b, to decide
how many digits the message must claim.

Each value case carries its relative tolerance.

Run with /usr/bin/python3 (it has mpmath); the output is committed.
"""
import json
import math
import os

import mpmath as mp

mp.mp.dps = 50

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "model_formula", "driver_cases.json")

G = mp.mpf("9.80665")
EPS = 2.0 ** -52
TAIL = "These inputs cannot all hold at once: check each value and its unit."
NO_REAL = ("with these inputs, no real value of {} satisfies the formula (it would need, for example, the "
           "square root or logarithm of a negative number, or a division by zero). " + TAIL)


def g4(x):
    return "%.4g" % x


cases = []


def case(key, inputs, outcome, value=None, tol=1e-15, message=None, target=None, unit=None, note=""):
    c = {"note": note, "key": key, "inputs": inputs, "outcome": outcome}
    if target is not None:
        c["target"] = target
    if value is not None:
        c["value"] = float(value)
        c["tol"] = tol
    if message is not None:
        c["message"] = message
    if unit is not None:
        c["unit"] = unit
    cases.append(c)


# ---- Newton's second law ----
N2 = "newton_second_law"
NL = "Newton's second law"
SYMS = "F (force, N), m (mass, kg), a (acceleration, m/s^2)"
case(N2, {"m": "3 kg", "a": "2 m/s^2"}, "SOLVED", mp.mpf(3) * 2, unit="N", note="F = m a")
case(N2, {"m": "3000 g", "a": "2 m/s^2"}, "SOLVED", mp.mpf(3) * 2, tol=1e-15, unit="N", note="grams")
case(N2, {"F": "6 N", "m": "3 kg"}, "SOLVED", mp.mpf(6) / 3, unit="m/s^2", note="a from F and m")
case(N2, {"F": "10 N", "a": "4 m/s^2"}, "SOLVED", mp.mpf(10) / 4, unit="kg", note="m from F and a")
case(N2, {"F": "1 kN", "a": "9.81 m/s^2"}, "SOLVED", mp.mpf(1000) / mp.mpf("9.81"), tol=4e-16, unit="kg",
     note="kilonewtons")
case(N2, {"mass": "2 kg", "acceleration": "36 km/h/s"}, "SOLVED", 2 * mp.mpf(36) * 1000 / 3600, tol=4e-16,
     note="names by kind, a compound unit")
case(N2, {"F": "6 N", "a": "2 m/s^2"}, "SOLVED", 3, target="mass", note="target by kind")
case(N2, {"m": "3 s", "a": "2 m/s^2"}, "INVALID_INPUT",
     message="m is a mass: its unit must be like kg, not 's'.")
case(N2, {"m": "-3 kg", "a": "2 m/s^2"}, "INVALID_INPUT",
     message=NL + ": mass (m) must be greater than zero, but it was given as -3 kg. Check this input.")
case(N2, {"F": "6 N", "a": "0 m/s^2"}, "INVALID_INPUT", message=NL + ": " + NO_REAL.format("mass (m)"),
     note="division by zero")
case(N2, {"F": "6 N", "m": "3 kg", "a": "2 m/s^2"}, "INVALID_INPUT",
     message="every quantity of newton_second_law is given; leave out the one to compute (or pass target=).")
case(N2, {"F": "6 N"}, "NEEDS_INPUT",
     message="newton_second_law needs m (mass, kg), a (acceleration, m/s^2). "
             "Example: solve('newton_second_law', m='... kg', a='... m/s^2').")
case(N2, {}, "NEEDS_INPUT",
     message="newton_second_law needs m (mass, kg), a (acceleration, m/s^2). "
             "Example: solve('newton_second_law', m='... kg', a='... m/s^2').", note="lhs is the target")
case(N2, {"q": "1"}, "INVALID_INPUT",
     message="'q' is not an input of newton_second_law. It takes: " + SYMS + ".")
case(N2, {"m": "3 kg"}, "INVALID_INPUT", target="x",
     message="target 'x' is not a quantity of newton_second_law. It has: " + SYMS + ".")
case(N2, {"F": "6 N"}, "INVALID_INPUT", target="force",
     message="F is given as an input and asked for as the target.")
case(N2, {"m": "kg"}, "INVALID_INPUT",
     message="cannot read m='kg': give a number and a unit of mass (e.g. '3 kg').")
case(N2, {"m": "3 furlong"}, "INVALID_INPUT",
     message="cannot read m='3 furlong': give a number and a unit of mass (e.g. '3 kg').")
case(N2, {"m": 3, "a": 2.5}, "SOLVED", mp.mpf(3) * mp.mpf("2.5"), note="bare numbers take the kind's unit")

# ---- Weight, with a default ----
case("weight", {"m": "2 kg"}, "SOLVED", 2 * G, tol=4e-16, unit="N", note="g from its default")
case("weight", {"W": "19.6133 N"}, "NEEDS_INPUT", target="g",
     message="weight needs m (mass, kg). Example: solve('weight', W='... N', m='... kg').",
     note="a stated target takes no default")
case("weight", {"W": "19.6133 N", "m": "2 kg"}, "SOLVED", mp.mpf("19.6133") / 2, tol=4e-16, target="g")

# ---- A thrown object: two times for one height ----
PH = "Height of a thrown object"


def roots(v, h):
    s = mp.sqrt(v * v - 2 * G * h)
    return [(v + s) / G, (v - s) / G]


r = roots(mp.mpf(20), mp.mpf(10))
case("projectile_height", {"v": "20 m/s", "h": "10 m"}, "AMBIGUOUS",
     message=PH + ": these inputs allow 2 values of time of flight (t): " + g4(r[0]) + " s, " + g4(r[1]) +
     " s. The formula alone cannot choose between them; use a capability or a condition that tells them apart.")
r = roots(mp.mpf(20), mp.mpf(-10))
case("projectile_height", {"v": "20 m/s", "h": "-10 m"}, "SOLVED", r[0], tol=1e-14,
     note="the negative root breaks the sign of t")
case("projectile_height", {"v": "20 m/s", "h": "30 m"}, "INVALID_INPUT",
     message=PH + ": " + NO_REAL.format("time of flight (t)"), note="square root of a negative number")
case("projectile_height", {"v": "20 m/s", "t": "2 s"}, "SOLVED", 20 * 2 - G * 4 / 2, tol=1e-15)
case("projectile_height", {"v": "20 m/s", "t": "2 s", "g": "1.62 m/s^2"}, "SOLVED",
     20 * 2 - mp.mpf("1.62") * 4 / 2, tol=1e-15, note="a stated value replaces the default")

# ---- Exponential growth: out of range ----
EG = "Exponential growth"
e1000 = mp.mpf(1000) / mp.log(10)
case("exponential_growth", {"N0": 1, "r": 1000}, "OUT_OF_SCOPE",
     message=EG + ": with these inputs, final amount (N) comes out at about 1e%d, larger than the largest number "
     "this program can represent (about 1e308)." % int(mp.floor(e1000)))
case("exponential_growth", {"N0": 1, "r": 1e300}, "OUT_OF_SCOPE",
     message=EG + ": with these inputs, final amount (N) comes out at about 1e%d, larger than the largest number "
     "this program can represent (about 1e308)." % int(math.floor(1e300 / 2.302585092994046)),
     note="an exponent beyond 64-bit integers")
case("exponential_growth", {"N0": 1, "r": -1000}, "OUT_OF_SCOPE",
     message=EG + ": with these inputs, final amount (N) comes out at about 1e%d, smaller than the smallest "
     "number this program can represent (about 1e-308): it is effectively zero." % int(mp.floor(-e1000)))
case("exponential_growth", {"N0": -1, "r": 1000}, "INVALID_INPUT",
     message=EG + ": with these inputs, final amount (N) would come out at about -1e%d, which is impossible: it "
     "must be greater than zero. " % int(mp.floor(e1000)) + TAIL)
case("exponential_growth", {"N0": -1, "r": 1}, "INVALID_INPUT",
     message=EG + ": with these inputs, final amount (N) would come out as " + g4(-mp.e) +
     ", which is impossible: it must be greater than zero. " + TAIL)
case("exponential_growth", {"N0": 2, "r": 0.5}, "SOLVED", 2 * mp.exp(mp.mpf("0.5")), tol=1e-15, unit="1")
case("exponential_growth", {"N": 10, "N0": 2}, "SOLVED", mp.log(5), tol=1e-15)
case("exponential_growth", {"N": 10, "N0": -2}, "INVALID_INPUT",
     message=EG + ": " + NO_REAL.format("growth exponent (r)"), note="logarithm of a negative number")

# ---- Difference of nearly equal lengths ----
LD = "Difference of two lengths"


def diff_bound(a, b):
    """The engine's error bound of d = a + (-1)*b and of its polished value."""
    x = a + (-1.0 * b)
    err_c = abs(a) * EPS + abs(-b) * (EPS / 1.0 + abs(b) * EPS / abs(b) + EPS) + EPS * (abs(a) + abs(b))
    if err_c >= abs(x):
        return 0.0, err_c  # lost in its own error: reported as zero, within its bound

    def residual(d):
        # terms d, (-1)*a, b: values and bounds, summed in order
        t = [(d, abs(d) * EPS), (-a, abs(a) * 3 * EPS), (b, abs(b) * EPS)]
        s = 0.0
        e = 0.0
        for v, err in t:
            s += v
            e += err
        return s, e

    R, Es = residual(x)
    m = max(abs(x), 1e-300)
    h = m * 1e-7
    slope = (residual(x + h)[0] - residual(x - h)[0]) / (2 * h)
    # R is 0 for an exact difference, so the polish stops at once
    assert R == 0
    p = (Es + abs(R)) / abs(slope) if slope != 0 and math.isfinite(slope) else math.inf
    return x, min(err_c, p)


for a_text in ["1.0000001", "1.00000000001", "1.000000000001", "1.0000000000001", "1.000000000000001"]:
    a = float(a_text)
    x, e = diff_bound(a, 1.0)
    rel = e / abs(x) if x != 0 else 0.0
    if x == 0:
        exact = 0
    else:
        exact = mp.mpf(a) - 1  # the difference of the two doubles
    n = max(0, math.floor(-math.log10(rel))) if rel > 0 else 0
    if rel <= 1e-5:
        case("length_difference", {"a": a_text + " m", "b": "1 m"}, "SOLVED", exact, tol=1e-15,
             note="within its error bound of zero" if x == 0 else "")
    elif n <= 1:
        case("length_difference", {"a": a_text + " m", "b": "1 m"}, "OUT_OF_SCOPE",
             message=LD + ": with these inputs difference (d) cannot be computed reliably: nearly equal quantities "
             "cancel in the formula. Give the inputs with more significant digits, or check that they are not "
             "almost equal by mistake.")
    else:
        case("length_difference", {"a": a_text + " m", "b": "1 m"}, "OUT_OF_SCOPE",
             message=LD + ": with these inputs only about %d significant digits of difference (d) are certain "
             "(nearly equal quantities cancel in the formula): difference \u2248 %s m. Give the inputs with more "
             "significant digits, or check that they are not almost equal by mistake." % (n, "%.*g" % (n, exact)))
case("length_difference", {"a": "3 m", "b": "1 m"}, "SOLVED", 2)
case("length_difference", {"a": "1 m", "b": "1 m"}, "SOLVED", 0, note="an exact zero is no loss of digits")
case("length_difference", {"a": "2 km", "d": "500 m"}, "SOLVED", 1500, target="b")

# ---- Side of a square ----
SQ = "Side of a square"
case("square_side", {"A": "-4 m^2"}, "INVALID_INPUT", message=SQ + ": " + NO_REAL.format("side (s)"))
case("square_side", {"A": "16 m^2"}, "SOLVED", 4, unit="m")
case("square_side", {"A": "2 m\u00b2"}, "SOLVED", mp.sqrt(2), tol=1e-15)
case("square_side", {"s": "3 cm"}, "SOLVED", mp.mpf("0.03") ** 2, tol=1e-15, unit="m^2")

# ---- Temperatures: offsets added, except for a difference ----
C0 = mp.mpf("273.15")
case("heating", {"T1": "20 \u00b0C", "dT": "5 \u00b0C"}, "SOLVED", 20 + C0 + 5, tol=1e-15, unit="K",
     note="a Celsius value gets its offset; a Celsius difference does not")
case("heating", {"T1": "20 degC", "dT": "5 K"}, "SOLVED", 20 + C0 + 5, tol=1e-15)
case("heating", {"T1": "293.15 K", "dT": "5 degC"}, "SOLVED", C0 + 20 + 5, tol=1e-15)
case("heating", {"T2": "25 \u00b0C", "T1": "20 \u00b0C"}, "SOLVED", 5, tol=1e-12, unit="\u00b0C")
case("heating", {"T1": "20 \u00b0C", "dT": "5 kg"}, "INVALID_INPUT",
     message="dT is a temperature difference: its unit must be like \u00b0C, not 'kg'.")

with open(OUT, "w", encoding="utf-8") as f:
    json.dump(cases, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote %d cases to %s" % (len(cases), OUT))

# ---- Values for the solver's own table (engine/tests/model_formula/solve_values.json) ----
# x = sqrt(y + 1) - sqrt(y) cancels for large y; its variant 1/(sqrt(y + 1) + sqrt(y)) does not.
SOLVE_OUT = os.path.join(HERE, "..", "engine", "tests", "model_formula", "solve_values.json")
solve_values = {}
for y in [1e10, 1e14, 4.0]:
    yy = mp.mpf(y)
    solve_values["sqrt_gap %r" % y] = float(mp.sqrt(yy + 1) - mp.sqrt(yy))
# Decimal exponents of e^1000, e^-1000 and of 1e-310.
solve_values["log10 e^1000"] = float(mp.mpf(1000) / mp.log(10))
solve_values["log10 e^-1000"] = float(mp.mpf(-1000) / mp.log(10))
solve_values["log10 1e-310"] = float(mp.log10(mp.mpf(1e-310)))
# The decimal exponent of e^(1e300) as the engine forms it (one division of
# doubles), and every digit of its floor as a message writes it.
huge = 1e300 / 2.302585092994046
solve_values["log10 e^1e300"] = huge
solve_values["floor log10 e^1e300"] = str(int(math.floor(huge)))
with open(SOLVE_OUT, "w", encoding="utf-8") as f:
    json.dump(solve_values, f, indent=1)
    f.write("\n")
print("wrote %d values to %s" % (len(solve_values), SOLVE_OUT))
