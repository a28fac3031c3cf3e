#!/usr/bin/python3
"""Reference tables for the symbolic layer and for mpf.

Writes two fixtures:

engine/tests/symbolic_expr/canonical_cases.tsv
    One case per line: op, input, argument, expected text, source.
    op is "S" (read the text), "expand", "diff" (argument: the variable),
    "subs" (argument: "name=value") or "N" (numeric value, argument empty).
    The input is Python expression syntax, read by our text reader and by
    SymPy alike. Where SymPy prints the result exactly as our canonical
    form does, the expected text is SymPy's own ("sympy"). Our canonical
    order and printing differ from SymPy's on purpose in places (sums print
    "-x + 1" where SymPy prints "1 - x"; factors print in node order; no
    denominators are rationalised); there the expected text is written by
    hand from the canonical rules ("hand") and SymPy checks that it denotes
    the same value as the input, so every expected text is confirmed by
    SymPy either way. For "N" the expected value is SymPy's, evaluated at 50
    digits and written as the nearest double's repr.

engine/tests/runtime_mpf/mpf_cases.txt
    One case per line: "op a b -> result". Operands are mpf numbers written
    as decimal text, read at 64 bits (a:...) or given as exact doubles
    (f:<repr>) or integers (i:<digits>); op is + - * / **; the result is the
    repr of the double nearest to mpmath's value at 117 bits, or an error
    name. Also "dec <bits> <text> -> <mantissa> <exponent>": the decimal
    reader against mpmath's correctly rounded conversion at that precision.

Needs python3-sympy and python3-mpmath (/usr/bin/python3 on Debian).
"""
import os
import random
import sys

import mpmath
import sympy

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SYM_OUT = os.path.join(ROOT, "engine", "tests", "symbolic_expr", "canonical_cases.tsv")
MPF_OUT = os.path.join(ROOT, "engine", "tests", "runtime_mpf", "mpf_cases.txt")

# The symbols are real: the canonical rules treat sqrt(x**2) as Abs(x).
x, y, z, t = sympy.symbols("x y z t", real=True)
LOCALS = {
    "x": x, "y": y, "z": z, "t": t, "e": sympy.E, "pi": sympy.pi, "ln": sympy.log,
    "arcsin": sympy.asin, "arccos": sympy.acos, "arctan": sympy.atan,
}


def sym(text):
    return sympy.sympify(text, locals=LOCALS, rational=True)


# (op, input, argument, expected-or-None). None: SymPy's text is expected.
CASES = [
    # numbers and leaves
    ("S", "0.1", "", None),
    ("S", "2.5e-3", "", None),
    ("S", "-3/4", "", None),
    ("S", "6/4", "", None),
    ("S", "123456789012345678901234567890*10", "", None),
    ("S", "pi", "", None),
    ("S", "e", "", "E"),
    # sums
    ("S", "x + 0", "", None),
    ("S", "2*x - 2*x", "", None),
    ("S", "2*x - x", "", None),
    ("S", "x + y + x", "", "y + 2*x"),
    ("S", "1 + x**2 + 2*x", "", None),
    ("S", "x - 1", "", None),
    ("S", "1 - x", "", "-x + 1"),
    ("S", "x + y", "", None),
    ("S", "x*y + x**2", "", "x*y + x**2"),
    ("S", "1 + pi", "", "pi + 1"),
    ("S", "x + 1 + 1/x", "", None),
    ("S", "x**3 - 2*x**2 + x/2 - 7", "", None),
    ("S", "-x - y - 1", "", None),
    ("S", "t + z + y + x", "", "t + x + y + z"),
    ("S", "1/2 + x/3 + x**2/4", "", None),
    # products
    ("S", "-x", "", None),
    ("S", "x/2", "", None),
    ("S", "3*x/2", "", None),
    ("S", "2/x", "", None),
    ("S", "-1/x", "", None),
    ("S", "1/(x*y)", "", None),
    ("S", "x/y**2", "", None),
    ("S", "3*y*x**2", "", "3*y*x**2"),
    ("S", "y*(x + 1)", "", None),
    ("S", "y/(x + 1)", "", None),
    ("S", "2*(x + 1)", "", "2*x + 2"),
    ("S", "-(x + 1)", "", None),
    ("S", "3*(1/3)", "", None),
    ("S", "x*x", "", None),
    ("S", "x*x**-1", "", None),
    ("S", "x**y*x**z", "", "x**(y + z)"),
    ("S", "0*x", "", None),
    ("S", "2*x*y/(3*z)", "", None),
    ("S", "x**2*y**3/(z*t**2)", "", "x**2*y**3/(t**2*z)"),
    ("S", "(x + 1)*(x - 1)", "", "(x - 1)*(x + 1)"),
    # powers and roots
    ("S", "x**0", "", None),
    ("S", "x**1", "", None),
    ("S", "1**x", "", None),
    ("S", "0**2", "", None),
    ("S", "0**(1/2)", "", None),
    ("S", "0**x", "", None),
    ("S", "e**x", "", None),
    ("S", "e**2", "", None),
    ("S", "e**1", "", "E"),
    ("S", "exp(x)**3", "", None),
    ("S", "8**(1/2)", "", None),
    ("S", "4**(1/2)", "", None),
    ("S", "(1/4)**(1/2)", "", None),
    ("S", "2**(3/2)", "", None),
    ("S", "12**(2/3)", "", "12**(2/3)"),
    ("S", "(1/2)**(1/2)", "", "1/sqrt(2)"),
    ("S", "8**(-1/2)", "", None),
    ("S", "(1/8)**(1/3)", "", None),
    ("S", "(2/3)**(1/2)", "", "sqrt(2)/sqrt(3)"),
    ("S", "(3/2)**(1/2)", "", "sqrt(3)/sqrt(2)"),
    ("S", "(-2)**3", "", None),
    ("S", "(-2)**-1", "", None),
    ("S", "10000600009**(1/2)", "", None),
    ("S", "72**(1/3)", "", "2*9**(1/3)"),
    ("S", "(27/4)**(2/3)", "", "9/4**(2/3)"),
    ("S", "2**64", "", None),
    ("S", "(2/3)**-3", "", None),
    ("S", "(x**(1/2))**2", "", None),
    ("S", "(x**4)**(1/2)", "", "x**2"),
    ("S", "(2*x)**2", "", None),
    ("S", "(x*y)**-1", "", None),
    ("S", "x**-2", "", "x**(-2)"),
    ("S", "x**(1/3)", "", None),
    ("S", "x**-(1/2)", "", None),
    ("S", "(x + 1)**(1/2)", "", None),
    ("S", "(x + 1)**-1", "", None),
    ("S", "x**pi", "", None),
    ("S", "x**(y + 1)", "", None),
    ("S", "sin(x)**2", "", None),
    ("S", "(x**2 + 1)**3", "", None),
    ("S", "x**(2/3)*x**(1/3)", "", None),
    # products of powers of e and of roots
    ("S", "exp(x)*exp(y)", "", "exp(x + y)"),
    ("S", "e*exp(x)", "", "exp(x + 1)"),
    ("S", "e*e", "", None),
    ("S", "pi*pi", "", None),
    ("S", "e*x", "", "E*x"),
    ("S", "sqrt(2)*sqrt(2)", "", None),
    ("S", "sqrt(2)*sqrt(3)", "", "sqrt(2)*sqrt(3)"),
    ("S", "2*sqrt(2)", "", None),
    ("S", "sqrt(8)", "", None),
    ("S", "sqrt(x)*sqrt(x)", "", None),
    # elementary functions
    ("S", "sin(0) + cos(0) + tan(0) + sec(0)", "", None),
    ("S", "sin(pi/6)", "", None),
    ("S", "cos(pi/3)", "", None),
    ("S", "sin(pi/4)", "", None),
    ("S", "cos(pi/4)", "", None),
    ("S", "sin(pi/3)", "", None),
    ("S", "tan(pi/4)", "", None),
    ("S", "tan(pi/3)", "", None),
    ("S", "sec(pi/3)", "", None),
    ("S", "csc(pi/6)", "", None),
    ("S", "cot(pi/4)", "", None),
    ("S", "sin(pi)", "", None),
    ("S", "cos(pi)", "", None),
    ("S", "sin(7*pi/6)", "", None),
    ("S", "sin(-pi/6)", "", None),
    ("S", "cos(5*pi/4)", "", None),
    ("S", "sin(11*pi/3)", "", None),
    ("S", "cot(pi/2)", "", None),
    ("S", "sin(pi/5)", "", "sin(pi/5)"),
    ("S", "sin(1)", "", None),
    ("S", "cos(-x)", "", None),
    ("S", "sin(-x)", "", None),
    ("S", "cos(1 - x)", "", None),
    ("S", "sin(1 - x)", "", None),
    ("S", "cos(x - y)", "", None),
    ("S", "tan(-2*x)", "", None),
    ("S", "atan(1)", "", None),
    ("S", "atan(-1)", "", None),
    ("S", "asin(1)", "", None),
    ("S", "asin(-1)", "", None),
    ("S", "acos(0)", "", None),
    ("S", "acos(1)", "", None),
    ("S", "acos(-1)", "", None),
    ("S", "asin(1/2)", "", "asin(1/2)"),
    ("S", "exp(0)", "", None),
    ("S", "exp(1)", "", None),
    ("S", "exp(log(x))", "", None),
    ("S", "log(exp(x))", "", "x"),
    ("S", "log(e)", "", None),
    ("S", "log(1)", "", None),
    ("S", "log(-1)", "", "log(-1)"),
    ("S", "cosh(0)", "", None),
    ("S", "cosh(-x)", "", None),
    ("S", "sinh(-x)", "", None),
    ("S", "tanh(0)", "", None),
    ("S", "atan(-x)", "", None),
    ("S", "sqrt(x**2)", "", "Abs(x)"),
    # expand
    ("expand", "(x + 1)**2", "", None),
    ("expand", "(x + 1)*(x - 1)", "", None),
    ("expand", "2*(x + y)", "", None),
    ("expand", "(x + y)**3", "", "3*x*y**2 + 3*y*x**2 + x**3 + y**3"),
    ("expand", "(x - 2)**4", "", None),
    ("expand", "sin((x + 1)**2)", "", None),
    ("expand", "(x + 1)**-1", "", None),
    ("expand", "(x + 1)*(y + 1)*(z + 1)", "", "x*y*z + x*y + x*z + y*z + x + y + z + 1"),
    ("expand", "(x + 1/2)**2", "", None),
    ("expand", "x*(x + 1)**2", "", None),
    # differentiate
    ("diff", "x**3", "x", None),
    ("diff", "x**3", "y", None),
    ("diff", "sin(2*x)", "x", None),
    ("diff", "log(x)", "x", "1/x"),
    ("diff", "exp(x**2)", "x", None),
    ("diff", "x*sin(x)", "x", None),
    ("diff", "tan(x)", "x", "tan(x)**2 + 1"),
    ("diff", "atan(x)", "x", None),
    ("diff", "asin(x)", "x", "1/sqrt(-x**2 + 1)"),
    ("diff", "sqrt(x)", "x", None),
    ("diff", "1/x", "x", None),
    ("diff", "x**2*y**3", "y", "3*x**2*y**2"),
    ("diff", "cosh(3*x)", "x", None),
    ("diff", "pi", "x", None),
    ("diff", "2**x", "x", "2**x*log(2)"),
    # substitute
    ("subs", "x**2", "x=3", None),
    ("subs", "(x + 1)**2", "x=2", None),
    ("subs", "sin(x)", "x=0", None),
    ("subs", "x + y", "y=x", None),
    ("subs", "x", "y=1", None),
    ("subs", "cos(x)", "x=pi/3", None),
    ("subs", "x**(1/2)", "x=8", None),
    # numeric values
    ("N", "1/2 + pi", "", None),
    ("N", "sqrt(2)", "", None),
    ("N", "exp(1) + log(2)", "", None),
    ("N", "sin(1)**2 + cos(2)", "", None),
    ("N", "2**(1/3) + 3**(1/4)", "", None),
    ("N", "atan(2)*acos(1/3)", "", None),
    ("N", "tanh(1/2) - sinh(1/3) + cosh(1/5)", "", None),
    ("N", "12345678901234567890/3", "", None),
]


def sympy_result(op, text, arg):
    e = sym(text)
    if op == "S":
        return e
    if op == "expand":
        return sympy.expand(e)
    if op == "diff":
        return sympy.diff(e, LOCALS[arg])
    if op == "subs":
        name, value = arg.split("=", 1)
        return e.subs(LOCALS[name], sym(value))
    raise ValueError(op)


def write_symbolic():
    rows = []
    for op, text, arg, expected in CASES:
        if op == "N":
            v = sympy.N(sym(text), 50)
            rows.append((op, text, arg, repr(float(v)), "sympy"))
            continue
        result = sympy_result(op, text, arg)
        theirs = str(result)
        if expected is None:
            rows.append((op, text, arg, theirs, "sympy"))
            continue
        # A hand-written form must denote the same value as SymPy's result.
        same = sympy.simplify(sym(expected) - result) == 0
        if not same:
            sys.exit(f"hand-written {expected!r} for {op} {text!r} differs from SymPy's {theirs!r}")
        rows.append((op, text, arg, expected, "hand" if expected != theirs else "sympy"))
    os.makedirs(os.path.dirname(SYM_OUT), exist_ok=True)
    with open(SYM_OUT, "w", encoding="utf-8") as f:
        f.write("# op\tinput\targument\texpected\tsource (generated by tools/gen_symbolic_fixtures.py)\n")
        for r in rows:
            f.write("\t".join(r) + "\n")


# ---- mpf ----

def mp_from(spec):
    kind, text = spec.split(":", 1)
    with mpmath.workprec(64):
        if kind == "a":
            return mpmath.mpf(text)
        if kind == "f":
            return mpmath.mpf(float(text))
        if kind == "i":
            return mpmath.mpf(int(text))
    raise ValueError(spec)


def mp_op(op, a, b):
    with mpmath.workprec(117):
        if op == "+":
            return a + b
        if op == "-":
            return a - b
        if op == "*":
            return a * b
        if op == "/":
            if b == 0:
                return "ZeroDivision"
            return a / b
        if op == "**":
            if b == int(b) and abs(b) < 10**9:
                n = int(b)
                if a == 0 and n < 0:
                    return "ZeroDivision"
                if n >= 0:
                    return a ** n
                return 1 / (a ** (-n))
            if a < 0:
                return "Unsupported"
            if a == 0:
                return "ZeroDivision" if b < 0 else mpmath.mpf(0)
            return a ** b
    raise ValueError(op)


def write_mpf():
    rng = random.Random(20240611)
    lines = []
    operands = ["a:1.5", "i:2", "a:0.1", "f:0.1", "a:-2.75", "a:3.141592653589793238462643383279",
                "a:1e-300", "a:1e300", "i:9223372036854775807", "i:-9223372036854775808",
                "i:123456789012345678901234567890", "a:-0.0000123", "a:7", "a:0.5", "a:-8", "i:3", "a:-1"]
    for op in ["+", "-", "*", "/"]:
        for a in operands:
            for b in operands:
                r = mp_op(op, mp_from(a), mp_from(b))
                lines.append(f"{op} {a} {b} -> {r if isinstance(r, str) else repr(float(r))}")
    pow_pairs = [("a:2", "i:-1"), ("a:0", "i:-2"), ("a:0", "a:0.5"), ("a:-8", "a:0.5"), ("a:-8", "i:3"),
                 ("a:1.5", "a:2.5"), ("a:10", "a:-0.3"), ("a:2", "a:0.5"), ("a:1.0000001", "i:1000000"),
                 ("a:0.999", "a:12345.678"), ("a:7", "i:-5"), ("a:3.3", "a:1e-5"), ("a:0", "i:0"),
                 ("a:5", "i:0"), ("a:1e10", "a:30.5")]
    for _ in range(40):
        pow_pairs.append((f"a:{rng.uniform(0.01, 50):.12g}", f"a:{rng.uniform(-8, 8):.9g}"))
    for _ in range(20):
        pow_pairs.append((f"a:{rng.uniform(-5, 5):.10g}", f"i:{rng.randint(-40, 40)}"))
    for a, b in pow_pairs:
        r = mp_op("**", mp_from(a), mp_from(b))
        lines.append(f"** {a} {b} -> {r if isinstance(r, str) else repr(float(r))}")
    for _ in range(150):
        a = f"a:{rng.uniform(-1e6, 1e6):.20g}"
        b = f"a:{rng.choice([-1, 1]) * 10 ** rng.uniform(-30, 30):.25g}"
        op = rng.choice(["+", "-", "*", "/"])
        r = mp_op(op, mp_from(a), mp_from(b))
        lines.append(f"{op} {a} {b} -> {r if isinstance(r, str) else repr(float(r))}")
    # The decimal reader at several precisions: exact mantissa and exponent.
    texts = ["0.1", "1.5", "-2.75", "3.141592653589793238462643383279502884197", "1e-300", "2.5e+300",
             "123456789012345678901234567890", "0.30000000000000000000000000000001", "-7e-10",
             "9007199254740993", "1", "0", "1e22", "4.9e-324"]
    for _ in range(40):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 40)))
        texts.append(f"{digits[:1] or '0'}.{digits[1:] or '0'}e{rng.randint(-60, 60)}")
    for bits in [24, 53, 64, 117, 200]:
        for text in texts:
            with mpmath.workprec(bits):
                v = mpmath.mpf(text)
            man, exp = v.man_exp if v != 0 else (0, 0)
            sign = -1 if v < 0 else 1
            lines.append(f"dec {bits} {text} -> {sign * int(man)} {int(exp)}")
    os.makedirs(os.path.dirname(MPF_OUT), exist_ok=True)
    with open(MPF_OUT, "w", encoding="utf-8") as f:
        f.write("# generated by tools/gen_symbolic_fixtures.py from mpmath " + mpmath.__version__ + "\n")
        for line in lines:
            f.write(line + "\n")


if __name__ == "__main__":
    write_symbolic()
    write_mpf()
