#!/usr/bin/env python3
"""Writes engine/tests/runtime_ops/operator_table.tsv: every operator of the
value runtime applied to every pair of a fixed set of operands, with the
result CPython gives (type name and repr) or the kind of the exception it
raises.

Where the runtime's rules differ from CPython on purpose, the expected answer
is the runtime's and the row names the rule (last column); every other row is
CPython's own answer. Run with the system python3:

    python3 tools/gen_ops_fixtures.py
"""

import math
import operator
import os
import struct
import sys
from fractions import Fraction

HERE = os.path.join(os.path.dirname(__file__), "..", "engine", "tests", "runtime_ops")
OUT = os.path.join(HERE, "operator_table.tsv")
NUMERIC_OUT = os.path.join(HERE, "numeric_cases.tsv")

INF = math.inf
NAN = math.nan

OPERANDS = [
    True, False,
    0, 1, -1, 3, -7, 2**53 + 1, 2**63 - 1, -2**63,
    2**63, -(2**70) - 1, 2**1024 + 1,
    0.0, -0.0, 1.5, -2.5, 0.1, 1e308, 2.0**63, INF, -INF, NAN,
    1 + 2j, 0j, -1.5 + 0.5j,
    Fraction(1, 2), Fraction(-7, 3), Fraction(3, 1), Fraction(0, 1),
    "ab", [1, 2], (1,), None, {1, 2},
]

BINARY = {
    "+": operator.add, "-": operator.sub, "*": operator.mul, "/": operator.truediv,
    "//": operator.floordiv, "%": operator.mod, "**": operator.pow,
    "<": operator.lt, "<=": operator.le, "&": operator.and_, ">>": operator.rshift,
}

ERROR_KINDS = {
    ZeroDivisionError: "ZeroDivision",
    OverflowError: "Overflow",
    TypeError: "Type",
    ValueError: "Value",
}

MAX_EXACT_BITS = 4194304


def encode(v):
    """Operand text the test reads back into a value."""
    if v is None:
        return "None"
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, int):
        return "i:%d" % v
    if isinstance(v, float):
        return "f:" + float.hex(v)
    if isinstance(v, complex):
        return "c:%s,%s" % (float.hex(v.real), float.hex(v.imag))
    if isinstance(v, Fraction):
        return "q:%d/%d" % (v.numerator, v.denominator)
    if isinstance(v, str):
        return "s:" + v
    if isinstance(v, list):
        return "l:" + ",".join(str(x) for x in v)
    if isinstance(v, tuple):
        return "t:" + ",".join(str(x) for x in v)
    if isinstance(v, set):
        return "e:" + ",".join(str(x) for x in sorted(v))
    raise ValueError(v)


def type_name(v):
    if isinstance(v, Fraction):
        return "Fraction"
    return {bool: "bool", int: "int", float: "float", complex: "complex", str: "str",
            list: "list", tuple: "tuple", set: "set", type(None): "NoneType"}[type(v)]


def ok(v):
    return ("ok", type_name(v), repr(v))


def err(kind):
    return ("err", kind, "")


def python_answer(op, a, b):
    try:
        v = BINARY[op](a, b) if op != "neg" else -a
    except tuple(ERROR_KINDS) as e:
        return err(ERROR_KINDS[type(e)])
    return ok(v)


def is_int(v):
    return isinstance(v, int)  # bool included


def is_num(v):
    return isinstance(v, (int, float, complex, Fraction))


def contains_nan(v):
    return isinstance(v, float) and math.isnan(v)


def float_of(v):
    try:
        return float(v)
    except OverflowError:
        return None


# ---- The runtime's own rules where they differ from CPython ----
# Each rule: (name, applies(op, a, b) -> bool, answer(op, a, b) -> tuple).


def int_float_pair(a, b):
    return (type(a) in (bool, int) and -2**63 <= a < 2**63 and isinstance(b, float)) or \
           (isinstance(a, float) and type(b) in (bool, int) and -2**63 <= b < 2**63) or \
           (isinstance(a, float) and isinstance(b, float))


def compare_as_doubles(op, a, b):
    x, y = float(a), float(b)
    return ok(x < y if op == "<" else x <= y)


def int_division_through_doubles(op, a, b):
    y = float(b)
    if y == 0.0:
        return err("ZeroDivision")
    return ok(float(a) / y)


def exact_with_nan(a, b):
    exact = lambda v: isinstance(v, Fraction) or (type(v) is int and not -2**63 <= v < 2**63)
    return (exact(a) and contains_nan(b)) or (exact(b) and contains_nan(a))


def power_too_big(a, b):
    """Exact integer powers the runtime refuses for their size."""
    if not (is_int(a) and is_int(b)) or b < 0 or abs(a) <= 1:
        return False
    small = -2**63 <= a < 2**63 and -2**63 <= b < 2**63
    if small and b >= 2**32:
        return True
    if b >= 2**63:
        return True
    return (abs(a).bit_length() - 1) * b > MAX_EXACT_BITS


def complex_of(v):
    if isinstance(v, complex):
        return v
    f = float_of(v) if is_num(v) else None
    return None if f is None else complex(f, 0.0)


def complex_case_applies(a, b):
    return (isinstance(a, complex) or isinstance(b, complex)) and \
        complex_of(a) is not None and complex_of(b) is not None


def safe_pow(x, y):
    try:
        return math.pow(x, y)
    except OverflowError:
        return INF
    except ValueError:
        return NAN


def safe_exp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return INF


def safe_trig(f, x):
    try:
        return f(x)
    except ValueError:
        return NAN


def _bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def _from_bits(u):
    return struct.unpack("<d", struct.pack("<Q", u))[0]


def _square_split(x):
    xc = x * 134217729.0  # 2^27 + 1
    xh = x - xc + xc
    xl = x - xh
    hi = x * x
    lo = xh * xh - hi + 2 * xh * xl + xl * xl
    return hi, lo


def runtime_hypot(a, b):
    """The magnitude the complex power uses: squares split into high and low
    parts, scaled by 2^-700 or 2^700 at the ends of the range. It is not
    always the correctly rounded value that math.hypot gives."""
    ux, uy = _bits(a) & (2**63 - 1), _bits(b) & (2**63 - 1)
    if ux < uy:
        ux, uy = uy, ux
    ex, ey = ux >> 52, uy >> 52
    x, y = _from_bits(ux), _from_bits(uy)
    if ey == 0x7ff:
        return y
    if ex == 0x7ff or uy == 0:
        return x
    if ex - ey > 64:
        return x + y
    z = 1.0
    if ex > 0x3ff + 510:
        z, x, y = 2.0**700, x * 2.0**-700, y * 2.0**-700
    elif ey < 0x3ff - 450:
        z, x, y = 2.0**-700, x * 2.0**700, y * 2.0**700
    hx, lx = _square_split(x)
    hy, ly = _square_split(y)
    return z * math.sqrt(ly + lx + hy + hx)


def runtime_complex_pow(z, w):
    """The runtime's complex power: small integral exponents by repeated
    products, zero bases, the polar formula otherwise; Overflow only when
    finite operands give a part that is not finite (CPython refuses any
    infinite part, and lets a NaN part pass)."""
    if w.imag == 0.0 and math.isfinite(w.real) and w.real == math.floor(w.real) and abs(w.real) <= 100:
        n = int(w.real)
        r, p, k = complex(1.0, 0.0), z, abs(n)
        mask = 1
        while mask <= k:
            if k & mask:
                r = r * p
            mask <<= 1
            p = p * p
        if n < 0:
            try:
                r = complex(1.0, 0.0) / r
            except ZeroDivisionError:
                return err("ZeroDivision")
    elif z == 0:
        if w.real < 0.0 or w.imag != 0.0:
            return err("ZeroDivision")
        r = complex(0.0, 0.0)
    else:
        vabs = runtime_hypot(z.real, z.imag)
        length = safe_pow(vabs, w.real)
        at = math.atan2(z.imag, z.real)
        phase = at * w.real
        if w.imag != 0.0:
            length /= safe_exp(at * w.imag)
            phase += w.imag * math.log(vabs)
        r = complex(length * safe_trig(math.cos, phase), length * safe_trig(math.sin, phase))
    finite = all(math.isfinite(p) for p in (z.real, z.imag, w.real, w.imag))
    if finite and not (math.isfinite(r.real) and math.isfinite(r.imag)):
        return err("Overflow")
    return ok(r)


def negative_base_fraction_exponent(op, a, b):
    """A negative float base (an infinity too) with a finite non-integral
    exponent is a complex power."""
    return op == "**" and isinstance(a, float) and a < 0 and isinstance(b, (bool, int, float, Fraction)) and \
        float_of(b) is not None and math.isfinite(float(b)) and float(b) != math.floor(float(b))


def runtime_float_pow(x, y):
    """The runtime's double power (its domain rules, then the C library's pow)."""
    if y == 0.0:
        return ok(1.0)
    if math.isnan(x):
        return ok(x)
    if math.isnan(y):
        return ok(1.0 if x == 1.0 else y)
    if x == 0.0 and y < 0.0 and math.isfinite(y):
        return err("ZeroDivision")
    if x < 0.0 and math.isfinite(y) and y != math.floor(y):
        return runtime_complex_pow(complex(x, 0.0), complex(y, 0.0))
    try:
        return ok(math.pow(x, y))
    except OverflowError:
        return err("Overflow")


def is_small(v):
    return type(v) in (bool, int) and -2**63 <= v < 2**63


def runtime_rational_pow(q, n):
    if abs(n) > 100000:
        return err("Unsupported")
    if n < 0 and q == 0:
        return err("ZeroDivision")
    for part in (q.numerator, q.denominator):
        if (abs(part).bit_length() - 1) * abs(n) > MAX_EXACT_BITS:
            return err("Unsupported")
    return ok(Fraction(q) ** n)


def runtime_int_pow(m, n):
    if power_too_big(m, n):
        return err("Unsupported")
    return ok(m ** n)


def runtime_fraction_pow(a, b):
    """** with a Fraction operand (and no Complex one)."""
    n = None
    if is_small(b):
        n = int(b)
    elif isinstance(b, Fraction) and b.denominator == 1:
        if not -2**63 <= b.numerator < 2**63:
            return err("Unsupported")
        n = b.numerator
    if n is not None:
        if is_int(a):
            return runtime_int_pow(int(a), n) if n >= 0 else runtime_rational_pow(Fraction(a), n)
        if isinstance(a, float):
            return runtime_float_pow(a, float(n))
        if isinstance(a, Fraction):
            return runtime_rational_pow(a, n)
        return err("Type")
    if isinstance(a, (int, float, Fraction)):
        x = float_of(a)
        if x is None:
            return err("Overflow")
        if not isinstance(b, (int, float, Fraction)):
            return err("Type")
        y = float_of(b)
        if y is None:
            return err("Overflow")
        return runtime_float_pow(x, y)
    return err("Type")


def huge_repetition(op, a, b):
    if op != "*":
        return False
    for s, n in ((a, b), (b, a)):
        if isinstance(s, (str, list, tuple)) and type(n) is int and n > 0 and len(s) * n > 2**28:
            return True
    return False


RULES = [
    # < and <= compare a 64-bit integer with a float as two doubles.
    ("int_float_compared_as_doubles",
     lambda op, a, b: op in ("<", "<=") and int_float_pair(a, b),
     compare_as_doubles),
    # <= compares an exact operand against a NaN through the value order,
    # which refuses a NaN; so does <.
    ("nan_against_exact_number_has_no_order",
     lambda op, a, b: op in ("<", "<=") and exact_with_nan(a, b),
     lambda op, a, b: err("Unsupported")),
    # Int / Int divides the two nearest doubles.
    ("int_true_division_through_doubles",
     lambda op, a, b: op == "/" and type(a) in (bool, int) and type(b) in (bool, int)
     and -2**63 <= a < 2**63 and -2**63 <= b < 2**63,
     int_division_through_doubles),
    # With a BigInt operand, / divides exactly and rounds the reduced
    # quotient once, so a zero quotient is +0.0 whatever the signs.
    ("bigint_division_zero_is_positive",
     lambda op, a, b: op == "/" and is_int(a) and is_int(b) and not (is_small(a) and is_small(b))
     and b != 0 and a == 0,
     lambda op, a, b: ok(0.0)),
    # / converts and tests the divisor before the dividend.
    ("division_checks_divisor_first",
     lambda op, a, b: op == "/" and isinstance(b, float) and b == 0.0 and is_int(a) and float_of(a) is None,
     lambda op, a, b: err("ZeroDivision")),
    # Exact powers are bounded in size.
    ("exact_power_size_bound",
     lambda op, a, b: op == "**" and power_too_big(a, b),
     lambda op, a, b: err("Unsupported")),
    # Repetition takes an Int count, never a Bool or a BigInt, and no Tuple.
    ("repetition_needs_int_count",
     lambda op, a, b: op == "*" and (
         (isinstance(a, (str, list, tuple)) and is_int(b) and (type(b) is bool or not -2**63 <= b < 2**63)) or
         (isinstance(b, (str, list, tuple)) and is_int(a) and (type(a) is bool or not -2**63 <= a < 2**63))),
     lambda op, a, b: err("Type")),
    ("tuple_is_not_repeated",
     lambda op, a, b: op == "*" and ((isinstance(a, tuple) and is_int(b)) or (isinstance(b, tuple) and is_int(a))),
     lambda op, a, b: err("Type")),
    # - and & of List/Set operands are the set difference and intersection.
    ("set_algebra_of_lists",
     lambda op, a, b: op in ("-", "&") and isinstance(a, (list, set)) and isinstance(b, (list, set)),
     lambda op, a, b: ok({x for x in a if (x in b) == (op == "&")})),
    # & of two Bools is an Int.
    ("bool_and_bool_is_int",
     lambda op, a, b: op == "&" and type(a) is bool and type(b) is bool,
     lambda op, a, b: ok(int(a) & int(b))),
    # % does no text formatting.
    ("no_text_formatting",
     lambda op, a, b: op == "%" and isinstance(a, str),
     lambda op, a, b: err("Type")),
    # A Complex operand against a BigInt beyond the doubles: the complex case
    # declines and nothing else takes the pair.
    ("complex_with_unconvertible_bigint",
     lambda op, a, b: op in ("+", "-", "*", "/", "**") and (
         (isinstance(a, complex) and is_int(b) and float_of(b) is None) or
         (isinstance(b, complex) and is_int(a) and float_of(a) is None)),
     lambda op, a, b: err("Type")),
    ("repetition_size_cap",
     huge_repetition,
     lambda op, a, b: err("Unsupported")),
    ("negative_base_fractional_exponent_is_complex",
     negative_base_fraction_exponent,
     lambda op, a, b: runtime_complex_pow(complex(a, 0.0), complex(float(b), 0.0))),
    ("complex_power_range_check",
     lambda op, a, b: op == "**" and complex_case_applies(a, b),
     lambda op, a, b: runtime_complex_pow(complex_of(a), complex_of(b))),
    # Fraction powers: exponents within 100000, exact results within the
    # size bound, any other exponent through doubles.
    ("fraction_power_bounds",
     lambda op, a, b: op == "**" and (isinstance(a, Fraction) or isinstance(b, Fraction)),
     lambda op, a, b: runtime_fraction_pow(a, b)),
]


def python_is_safe(op, a, b):
    """CPython would build an enormous result (or try to) for these."""
    if op == "**":
        if power_too_big(a, b):
            return False
        if isinstance(a, Fraction) and is_int(b) and abs(b) > 100000:
            return False
    return not huge_repetition(op, a, b)


def expected(op, a, b):
    for name, applies, answer in RULES:
        if applies(op, a, b):
            ours = answer(op, a, b)
            py = python_answer(op, a, b) if python_is_safe(op, a, b) else None
            return ours, ("" if ours == py else name)
    return python_answer(op, a, b), ""


def main():
    ids = {}
    for k, v in enumerate(OPERANDS):
        ids[encode(v)] = k
    rows = []
    for op in BINARY:
        for a in OPERANDS:
            for b in OPERANDS:
                (status, kind, text), case = expected(op, a, b)
                rows.append((op, str(ids[encode(a)]), str(ids[encode(b)]),
                             kind if status == "ok" else "!" + kind, text, case))
    for a in OPERANDS:
        (status, kind, text), case = expected("neg", a, None)
        rows.append(("neg", str(ids[encode(a)]), "-", kind if status == "ok" else "!" + kind, text, case))
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("# Generated by tools/gen_ops_fixtures.py from CPython %s.\n" % sys.version.split()[0])
        f.write("# Operands: '= id operand'. Rows: op, left id, right id (- for unary minus),\n")
        f.write("# expected type name or !error kind, expected repr, named difference from CPython.\n")
        for v in OPERANDS:
            f.write("= %d %s\n" % (ids[encode(v)], encode(v)))
        for r in rows:
            f.write("\t".join(r) + "\n")
    print("%d rows, %d named differences" % (len(rows), sum(1 for r in rows if r[5])))


def numeric_cases():
    """complex_abs against math.hypot (the same error-free algorithm), the
    complex power and float divmod against CPython, on varied doubles."""
    import random
    rnd = random.Random(20240611)
    h = float.hex
    rows = []

    def wide():
        return rnd.choice([-1, 1]) * rnd.random() * 2.0 ** rnd.randint(-1074, 1023)

    special = [0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 1e-310, 1.0, 3.0, 4.0,
               1.7976931348623157e308, -1.7976931348623157e308, 1e300, 1e-300, INF, -INF, NAN]
    pairs = [(x, y) for x in special for y in special]
    pairs += [(wide(), wide()) for _ in range(300)]
    pairs += [(rnd.uniform(-10, 10), rnd.uniform(-10, 10)) for _ in range(300)]
    for x, y in pairs:
        rows.append(("abs", h(x), h(y), h(math.hypot(x, y)), ""))
    for x, y in pairs[:256] + [(rnd.uniform(-1e6, 1e6), rnd.choice([1.0, -3.5, 0.1, 7.0, -1e-3])) for _ in range(200)]:
        try:
            q, r = divmod(x, y)
            rows.append(("divmod", h(x), h(y), h(q) + "," + h(r), ""))
        except ZeroDivisionError:
            rows.append(("divmod", h(x), h(y), "!ZeroDivision", ""))
    for _ in range(300):
        z = complex(rnd.uniform(-4, 4), rnd.uniform(-4, 4))
        w = complex(rnd.uniform(-3, 3), rnd.choice([0.0, rnd.uniform(-3, 3)]))
        if rnd.random() < 0.3:
            w = complex(rnd.randint(-12, 12), 0.0)
        r = runtime_complex_pow(z, w)
        text = "!" + r[1] if r[0] == "err" else h(complex(eval(r[2])).real) + "," + h(complex(eval(r[2])).imag)
        same = r == python_answer("**", z, w)
        rows.append(("cpow", h(z.real) + "," + h(z.imag), h(w.real) + "," + h(w.imag), text,
                     "" if same else "complex_power_magnitude_not_correctly_rounded"))
    with open(NUMERIC_OUT, "w", encoding="utf-8") as f:
        f.write("# Generated by tools/gen_ops_fixtures.py from CPython %s.\n" % sys.version.split()[0])
        f.write("# abs: re, im, math.hypot. divmod: a, b, CPython divmod(a, b) as q,r.\n")
        f.write("# cpow: z, w, z ** w (re,im) as CPython computes it, except that the magnitude |z| comes\n")
        f.write("# from the runtime's own hypot (rows naming that rule differ from CPython in the last bits).\n")
        f.write("# Doubles as float.hex(); last column: named difference from CPython.\n")
        for r in rows:
            f.write("\t".join(r) + "\n")
    print("%d numeric cases" % len(rows))


if __name__ == "__main__":
    main()
    numeric_cases()
