#!/usr/bin/env python3
"""Reference tables for the exact integers and rationals, from CPython.

Writes engine/tests/exact/exact_cases.txt: one case per line,
"op operand... -> result...", integers in decimal, doubles as the 16 hex
digits of their IEEE bits. Python's int and fractions.Fraction are the
reference; float(int) and int / int are correctly rounded (ties to even,
subnormals included), and an OverflowError is written as an infinity.
"""
import os
import random
import struct
from fractions import Fraction
from math import gcd, isqrt

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "exact", "exact_cases.txt")

rng = random.Random(20240611)


def bits_hex(x):
    return struct.pack(">d", x).hex()


def to_float(n, d=1):
    try:
        return n / d if d != 1 else float(n)
    except OverflowError:
        return float("inf") if (n > 0) == (d > 0) else float("-inf")


def iroot(a, k):
    # floor of the k-th root of a >= 0
    if a < 2 or k == 1:
        return a
    x = 1 << ((a.bit_length() + k - 1) // k)
    while True:
        y = ((k - 1) * x + a // x ** (k - 1)) // k
        if y >= x:
            break
        x = y
    while x ** k > a:
        x -= 1
    while (x + 1) ** k <= a:
        x += 1
    return x


P63, P64 = 2 ** 63, 2 ** 64
values = [0, 1, -1, 2, -2, 3, -3, 7, -7, 10, 255, -256, 2 ** 31, 2 ** 32 + 5, 2 ** 53, 2 ** 53 + 1,
          -(2 ** 53 + 3), 2 ** 62, P63 - 1, -P63, -P63 + 1, P63, -P63 - 1, P64 - 1, P64, P64 + 1, -P64,
          2 ** 100 + 12345, -(3 ** 80), 10 ** 30, -(10 ** 40) + 7, 2 ** 127 - 1]
for _ in range(8):
    b = rng.choice([20, 60, 63, 64, 65, 90, 200])
    v = rng.getrandbits(b)
    values.append(-v if rng.random() < 0.5 else v)

lines = []


def emit(op, args, res):
    lines.append(op + " " + " ".join(str(a) for a in args) + " -> " + " ".join(str(r) for r in res))


def tdiv(a, b):
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        q = -q
    return q, a - q * b


def twos_ok(a, b):
    return True


for a in values:
    emit("dec", [a], [a])
    emit("neg", [a], [-a])
    emit("abs", [a], [abs(a)])
    emit("bits", [a], [abs(a).bit_length()])
    emit("odd", [a], [a & 1])
    emit("sign", [a], [(a > 0) - (a < 0)])
    emit("tod", [a], [bits_hex(to_float(a))])
    emit("fits", [a], [1 if -P63 <= a < P63 else 0])
    for k in [0, 1, 5, 31, 62, 63, 64, 65, 130]:
        emit("shl", [a, k], [a << k])
        emit("shr", [a, k], [a >> k])
    for e in [0, 1, 2, 3, 5, 13, 64]:
        if abs(a).bit_length() * e <= 20000:
            emit("pow", [a, e], [a ** e])
    if a >= 0:
        for d in [1, 2, 3, 5, 64]:
            emit("root", [a, d], [iroot(a, d)])
    for b in values:
        emit("add", [a, b], [a + b])
        emit("sub", [a, b], [a - b])
        emit("mul", [a, b], [a * b])
        emit("cmp", [a, b], [(a > b) - (a < b)])
        emit("gcd", [a, b], [gcd(a, b)])
        emit("lcm", [a, b], [0 if a == 0 or b == 0 else abs(a * b) // gcd(a, b)])
        emit("and", [a, b], [a & b])
        emit("or", [a, b], [a | b])
        emit("xor", [a, b], [a ^ b])
        if b != 0:
            q, r = tdiv(a, b)
            emit("divt", [a, b], [q, r])
            emit("divf", [a, b], [a // b, a % b])

# Rationals: arithmetic and comparison on a smaller set.
rvals = [Fraction(0), Fraction(1, 3), Fraction(-1, 6), Fraction(1, 4), Fraction(6, -4), Fraction(P63, 3),
         Fraction(-P64 - 1, P63), Fraction(10 ** 30 + 1, 7 ** 20), Fraction(-5), Fraction(2 ** 70, 2 ** 70 + 1)]
for x in rvals:
    emit("rnew", [x.numerator, x.denominator], [x.numerator, x.denominator])
    for y in rvals:
        emit("radd", [x.numerator, x.denominator, y.numerator, y.denominator], [(x + y).numerator, (x + y).denominator])
        emit("rsub", [x.numerator, x.denominator, y.numerator, y.denominator], [(x - y).numerator, (x - y).denominator])
        emit("rmul", [x.numerator, x.denominator, y.numerator, y.denominator], [(x * y).numerator, (x * y).denominator])
        emit("rcmp", [x.numerator, x.denominator, y.numerator, y.denominator], [(x > y) - (x < y)])
        if y != 0:
            emit("rdiv", [x.numerator, x.denominator, y.numerator, y.denominator],
                 [(x / y).numerator, (x / y).denominator])
# Unreduced inputs of the constructor.
for n, d in [(6, -4), (0, -7), (-12, 18), (P64, -P63), (3 * P64, 6)]:
    f = Fraction(n, d)
    emit("rnew", [n, d], [f.numerator, f.denominator])

# Correctly rounded quotients: edge cases, then random ones over the whole
# range of exponents (overflow, normal, subnormal, underflow).
ratios = [(1, 3), (2, 3), (1, 10), (2 ** 1100, 3), (-1, 2 ** 1100), (2 ** 53 + 1, 1), (-(2 ** 53 + 3), 1),
          (1, 2 ** 1074), (1, 2 ** 1075), (-1, 2 ** 1075), (3, 2 ** 1076), (2 ** 1075 + 1, 2 ** 2150),
          (1, 2 ** 1076), (3, 2 ** 1075), (5, 2 ** 1075), (2 ** 1024 - 2 ** 970, 1), (2 ** 1024 - 2 ** 970 - 1, 1),
          (2 ** 1024, 1), (2 ** 1024 - 1, 1), (2 ** 52 - 1, 2 ** 1074 * 2 ** 52), (2 ** 53 - 1, 2 ** 1075),
          (2 ** 53 + 1, 2 ** 1075), (P64 + 1, 1), (P64 + 2 ** 11, 1), (P64 + 2 ** 11 + 1, 1), (P64 + 3 * 2 ** 11, 1),
          (10 ** 400, 1), (1, 10 ** 400), (10 ** 300, 7), (7, 10 ** 310), (P63 - 1, 1), (-P63, 1)]
for _ in range(600):
    bn = rng.randint(1, 1300)
    bd = rng.randint(1, 1300)
    n = rng.getrandbits(bn) | 1
    d = rng.getrandbits(bd) | 1
    if rng.random() < 0.5:
        n = -n
    ratios.append((n, d))
# Exact halfway cases at random exponents (normal and subnormal).
for _ in range(300):
    m = rng.getrandbits(53) | (1 << 53) | 1          # 54 bits, odd: halfway between two doubles
    e = rng.randint(-1200, 1000)
    if rng.random() < 0.3:
        m = rng.getrandbits(rng.randint(1, 53)) * 2 + 1
        e = -1075 - rng.randint(0, 2) + rng.randint(0, 60)
    ratios.append((m << e, 1) if e >= 0 else (m, 1 << -e))
for n, d in ratios:
    f = Fraction(n, d)
    emit("rtod", [f.numerator, f.denominator], [bits_hex(to_float(f.numerator, f.denominator))])

# Big integers to double: ties and sticky bits beyond 64 bits.
for _ in range(600):
    b = rng.randint(54, 1100)
    v = rng.getrandbits(b) | (1 << (b - 1))
    if rng.random() < 0.4:
        k = b - 54  # make the part below the 53 kept bits exactly half
        v = ((v >> (k + 1)) << (k + 1)) | (1 << k)
    if rng.random() < 0.5:
        v = -v
    emit("tod", [v], [bits_hex(to_float(v))])

with open(OUT, "w") as fh:
    fh.write("# generated by tools/gen_core_fixtures.py from CPython's int and fractions.Fraction\n")
    fh.write("\n".join(lines) + "\n")
print(len(lines), "cases ->", os.path.relpath(OUT))
