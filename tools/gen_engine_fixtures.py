#!/usr/bin/python3
"""Reference values for the engine's expression trees.

Writes engine/tests/model_engine/expr_reference.json: expression trees with
their symbol bindings and the value each must evaluate to, worked out with
mpmath at 60 digits from the defining formulas (principal branches; asin and
acos by their logarithmic definitions, which fix the branch for real
arguments outside [-1, 1]), and Lambert W on both real branches.

Each case carries its own relative tolerance: the distance |ours - ref|
(modulus of the complex difference) must be at most tol * max(|ref|, 1e-300).

Run with /usr/bin/python3 (it has mpmath); the output is committed.
"""
import json
import math
import os
import sys

import mpmath as mp

mp.mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "model_engine", "expr_reference.json")


def num(x):
    """A JSON number text that reads back as the double x."""
    return float(x)


def node_of(z):
    """A leaf node holding the double or complex z exactly."""
    if isinstance(z, complex):
        return {"c": [z.real, z.imag]}
    return {"n": float(z)}


def mpc_of(z):
    return mp.mpc(z.real, z.imag) if isinstance(z, complex) else mp.mpf(z)


def asin_def(z):
    z = mp.mpc(z)
    return -1j * mp.log(1j * z + mp.sqrt(1 - z * z))


def acos_def(z):
    return mp.pi / 2 - asin_def(z)


FUNCS = {
    "sin": mp.sin,
    "cos": mp.cos,
    "tan": mp.tan,
    "exp": mp.exp,
    "expm1": lambda z: mp.exp(z) - 1,
    "log": mp.log,
    "log1p": lambda z: mp.log(1 + z),
    "asin": asin_def,
    "acos": acos_def,
    "Abs": lambda z: abs(z),
}

cases = []


def add(name, expr, ref, tol, bind=None):
    ref = mp.mpc(ref)
    cases.append({
        "name": name,
        "expr": expr,
        "bind": bind or {},
        "re": num(ref.real),
        "im": num(ref.imag),
        "tol": tol,
    })


# Elementary functions at real and complex points.
points = [0.3, -0.7, 2.5, -3.25, 1e-8, 10.0,
          complex(0.5, 0.25), complex(-1.5, 2.0), complex(2.0, -0.75), complex(0.0, 1.5),
          complex(-0.25, -3.0)]
for fname, f in FUNCS.items():
    for z in points:
        if fname in ("log",) and z == 0:
            continue
        if fname == "log1p" and not isinstance(z, complex) and z <= -1:
            continue
        ref = f(mpc_of(z))
        add("%s(%r)" % (fname, z), {"f": fname, "a": [node_of(z)]}, ref, 1e-13)

# asin and acos outside [-1, 1] on the real line: the logarithmic definitions.
for x in (1.5, -2.0, 7.0):
    add("asin(%r)" % x, {"f": "asin", "a": [{"n": x}]}, asin_def(mp.mpf(x)), 1e-13)
    add("acos(%r)" % x, {"f": "acos", "a": [{"n": x}]}, acos_def(mp.mpf(x)), 1e-13)

# Real-only functions.
for x in (0.4, -1.25, 3.0):
    add("sinh(%r)" % x, {"f": "sinh", "a": [{"n": x}]}, mp.sinh(x), 1e-14)
    add("cosh(%r)" % x, {"f": "cosh", "a": [{"n": x}]}, mp.cosh(x), 1e-14)
    add("tanh(%r)" % x, {"f": "tanh", "a": [{"n": x}]}, mp.tanh(x), 1e-14)
    add("atan(%r)" % x, {"f": "atan", "a": [{"n": x}]}, mp.atan(x), 1e-14)
# sinh ignores the imaginary part of its argument.
add("sinh(1+5i)", {"f": "sinh", "a": [{"c": [1, 5]}]}, mp.sinh(1), 1e-14)

# Powers: principal values exp(E log B).
pow_cases = [
    (2.0, 10.0), (-8.0, 2.0), (-8.0, 0.5), (-2.0, -1.5), (0.5, complex(0.0, 2.0)),
    (complex(1.0, 1.0), 3.0), (complex(-2.0, 0.5), complex(0.5, -0.25)), (3.0, complex(1.0, 1.0)),
    (complex(0.0, 2.0), 0.5), (10.0, -3.0), (-1.0, 1.0 / 3.0),
]
for b, e in pow_cases:
    ref = mp.power(mpc_of(b), mpc_of(e)) if (isinstance(b, complex) or isinstance(e, complex) or b < 0) \
        else mp.power(mp.mpf(b), mp.mpf(e))
    # A negative real base with a whole exponent stays real.
    if not isinstance(b, complex) and not isinstance(e, complex) and float(e).is_integer():
        ref = mp.mpf(b) ** int(e)
    add("(%r)^(%r)" % (b, e), {"^": [node_of(b), node_of(e)]}, ref, 1e-13)

# Cube roots through the exponent node 1/3 and -1/3.
for b in (8.0, 27.5, 1e-300, -8.0, -1.0):
    for sgn in (1, -1):
        if b >= 0:
            ref = mp.cbrt(mp.mpf(b)) ** sgn
        else:
            ref = mp.power(mp.mpc(b), mp.mpf(sgn) / 3)
        add("cbrt(%r)^%d" % (b, sgn), {"^": [{"n": b}, {"q": [sgn, 3]}]}, ref, 1e-13)

# log of a power that itself overflows.
add("log(e^1000)", {"f": "log", "a": [{"^": [{"k": "e"}, {"n": 1000}]}]},
    mp.mpf(1000) * mp.log(mp.mpf(math.e)), 1e-14)

# Sums and products mixing symbols and complex leaves.
bind = {"x": 1.75, "y": -0.5}
expr = {"+": [{"*": [{"s": "x"}, {"c": [0.5, -1.5]}]}, {"f": "exp", "a": [{"c": [0.25, 0.75]}]},
              {"^": [{"s": "y"}, {"n": 3}]}]}
ref = mp.mpf(1.75) * mp.mpc(0.5, -1.5) + mp.exp(mp.mpc(0.25, 0.75)) + mp.mpf(-0.5) ** 3
add("mixed sum", expr, ref, 1e-13, bind)
expr = {"*": [{"f": "cos", "a": [{"c": [0.3, 0.4]}]}, {"f": "log", "a": [{"s": "y"}]}, {"s": "x"}]}
ref = mp.cos(mp.mpc(0.3, 0.4)) * mp.log(mp.mpc(-0.5)) * mp.mpf(1.75)
add("mixed product", expr, ref, 1e-13, bind)

# Lambert W on both branches.
lambert = []


def add_w(x, branch):
    xm = mp.mpf(x)
    w = mp.lambertw(xm, -1 if branch == "lower" else 0)
    assert abs(mp.im(w)) < mp.mpf(10) ** -40, (x, branch, w)
    q = mp.e * xm + 1
    p = mp.sqrt(2 * q) if q > 0 else mp.mpf(0)
    # Near the branch point w moves like p: the rounding of x and of e x + 1
    # (about 1e-16 absolute) moves w by about 1e-16 / p.
    tol = 1e-14 if p == 0 else max(1e-14, float(5e-16 / p))
    lambert.append({"x": float(x), "branch": branch, "w": float(mp.re(w)), "tol": tol})


for x in (1.0, 0.5, 2.0, 3.0, 10.0, 1e-5, 1e-12, -1e-12, 1e3, 1e10, 1e100, 1e300, 1e307,
          -0.1, -0.2, -0.3, -0.35, -0.36, -0.3678, -0.36787, -0.367879, -0.3678794, -0.36787944,
          -0.367879441, -0.3678794411714, 0.01, 2.5, 2.9999, 3.0001, 50.0):
    add_w(x, "principal")
for x in (-0.1, -0.2, -0.3, -0.35, -0.36, -0.3678, -0.36787, -0.367879, -0.3678794, -0.36787944,
          -0.367879441, -0.3678794411714, -0.01, -1e-3, -1e-5, -1e-10, -1e-20, -1e-100, -1e-300):
    add_w(x, "lower")

with open(OUT, "w") as fh:
    # One case per line, so that a change shows as a readable diff.
    fh.write('{"eval": [\n')
    fh.write(",\n".join(json.dumps(c) for c in cases))
    fh.write('\n],\n"lambert_w": [\n')
    fh.write(",\n".join(json.dumps(c) for c in lambert))
    fh.write("\n]}\n")
print("wrote %d evaluation cases and %d Lambert W cases to %s" % (len(cases), len(lambert), OUT))
