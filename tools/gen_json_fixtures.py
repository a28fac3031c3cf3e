#!/usr/bin/env python3
"""Writes the JSON reference fixtures of engine/tests/json from CPython.

    python3 tools/gen_json_fixtures.py

strings.tsv  kind <TAB> input <TAB> expected
    json:  input is JSON text; expected is
           json.dumps(json.loads(input), separators=(",", ":"), ensure_ascii=False)
    bytes: input is raw bytes in hex; expected is that writer's output for
           the bytes decoded as UTF-8 with errors="replace"
doubles.tsv  bits <TAB> json.dumps(x)       (bits: IEEE 754 binary64, hex)
reads.tsv    text <TAB> bits <TAB> range    (float(text); range says whether a
             finite text overflowed to an infinity or a non-zero text
             underflowed to zero)

Every expected column comes from CPython; none from our own code. The inputs
are fixed by the seed, so the files change only when this script does.
"""

import json
import math
import os
import random
import struct
from decimal import Decimal, getcontext

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "json")

rng = random.Random(20240611)


def dumps(x):
    return json.dumps(x, separators=(",", ":"), ensure_ascii=False)


def bits(x):
    return struct.pack(">d", x).hex()


def from_bits(h):
    return struct.unpack(">d", bytes.fromhex(h))[0]


def check_field(s):
    assert "\t" not in s and "\n" not in s and "\r" not in s, repr(s)
    return s


# ---- strings ----

def random_text(n):
    pools = [
        (0x00, 0x7F),      # ASCII with its control characters
        (0x80, 0x7FF),     # two-byte forms
        (0x800, 0xD7FF),   # three-byte forms below the surrogates
        (0xE000, 0xFFFF),  # three-byte forms above them
        (0x10000, 0x10FFFF),  # astral: written as surrogate-pair escapes
    ]
    out = []
    for _ in range(n):
        lo, hi = rng.choice(pools)
        out.append(chr(rng.randint(lo, hi)))
    return "".join(out)


def string_cases():
    # Hand-written inputs: each escape form the grammar allows.
    json_inputs = [
        r'""',
        r'"plain text"',
        r'"\"quoted\" and \\backslash\\"',
        r'"\/slash\/"',
        r'"\b\f\n\r\t"',
        r'"\u0000\u0001\u001f\u007f\u0080"',
        r'"\u00e9\u00C9 caf\u00e9"',
        r'"\u20ac \u2028 \u2029 \ufeff \ufffd \uffff"',
        r'"\ud83d\ude00 grin"',
        r'"\uD83D\uDE00\ud800\udc00\udbff\udfff"',
        '"raw UTF-8: é Ω € 中文 😀 \U0010ffff"',
        '"mixed \\n raw é and \\u00e9 escaped"',
        r'"\\\\\\\"\\"',
        r'"ends with escape\n"',
        r'"\n starts with escape"',
        '"del \x7f stays raw"',
        r'"<script>&amp;</script>"',
        # Documents: layout is dropped, order kept, numbers Python writes alike.
        '{ "a" : [ 1 , 2.5 , -0.0 , 1e+16 , true , false , null ] , "b\\n" : { } , "c" : [ ] }',
        '[ "x" , { "z" : 1 , "y" : { "\\u00e9" : [ [ ] , [ { } ] ] } } , -12 , 0.0001 ]',
        '{"\\ud83d\\ude00":"\\u0000","":""," ":[" "]}',
    ]
    # Every ASCII character on its own and all together, as escaped input.
    for c in range(0x80):
        json_inputs.append(json.dumps(chr(c)))
    json_inputs.append(json.dumps("".join(chr(c) for c in range(0x80))))
    # Random texts, written by Python with every non-ASCII character escaped.
    for _ in range(60):
        json_inputs.append(json.dumps(random_text(rng.randint(0, 24)), ensure_ascii=True))
    for _ in range(10):
        json_inputs.append(dumps(random_text(rng.randint(1, 24))))

    byte_inputs = [
        b"",
        b"ok \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
        b"\xff",
        b"a\xc3",
        b"\xe2\x82",
        b"\xe2\x82z",
        b"\xed\xa0\x80",       # an encoded surrogate
        b"\xc0\xaf",           # overlong
        b"\xe0\x80\xaf",
        b"\xf0\x9f\x98",       # truncated four-byte form
        b"\xf4\x90\x80\x80",   # beyond U+10FFFF
        b"\xf8\x88\x80\x80\x80",
        b"\x80\xbf",
        b"a\x00b\"c\\d\x1f",
        b"\xc3\xa9\xc3",
    ]
    for _ in range(30):
        byte_inputs.append(bytes(rng.randint(0, 255) for _ in range(rng.randint(1, 12))))

    lines = []
    for inp in json_inputs:
        lines.append("json\t%s\t%s" % (check_field(inp), check_field(dumps(json.loads(inp)))))
    for b in byte_inputs:
        lines.append("bytes\t%s\t%s" % (b.hex(), check_field(dumps(b.decode("utf-8", "replace")))))
    return lines


# ---- doubles written ----

def double_cases():
    xs = [
        0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 0.1, 0.2, 0.3, 1 / 3, 2 / 3, math.pi, math.e,
        100.0, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 9007199254740992.0, 9007199254740993.0,
        9999999999999998.0, 1e16 - 2, 123456789012345678.0, 0.0001, 0.00011, 1e-5,
        0.00009999999999999999, 1.5e-7, 5e-324, 1e-323, 2.2250738585072014e-308,
        2.225073858507201e-308, 1.7976931348623157e308, 12345.678, -98765.4321,
        1e100, 1e-100, 4.35, 0.3 - 0.1, 1.1 * 1.1, 1e300 * 10, 299792458.0,
    ]
    for k in range(-30, 31):
        xs.append(10.0 ** k)
        xs.append(-(2.0 ** k))
    for _ in range(300):  # any finite bit pattern
        while True:
            x = struct.unpack(">d", rng.getrandbits(64).to_bytes(8, "big"))[0]
            if math.isfinite(x):
                break
        xs.append(x)
    for _ in range(100):  # decimals people type
        xs.append(round(rng.uniform(-1e6, 1e6), rng.randint(0, 6)))
    return ["%s\t%s" % (bits(x), dumps(x)) for x in xs]


# ---- number texts read ----

def read_range(text, x):
    mantissa = text.lower().split("e")[0]
    nonzero = any(c in "123456789" for c in mantissa)
    if math.isinf(x):
        return "overflow"
    if x == 0.0 and nonzero:
        return "underflow"
    return "in_range"


def read_cases():
    getcontext().prec = 1200
    texts = [
        "0", "-0", "0.0", "-0.0", "0e999999", "1", "-1", "2.0", "1e5", "1E5", "1e+5", "1e-5",
        "0.1", "0.3", "123456789012345678901234567890", "-123456789012345678901234567890",
        "9007199254740993", "9007199254740995", "18446744073709551615", "1.00000000000000011102230246251565404236316680908203125",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "4.9406564584124654e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "5e-324", "3e-324", "1e-323",
        "1e400", "-1e400", "1e-400", "-1e-400", "1e99999999999999999999", "1e-99999999999999999999",
        "0.000000000000000000000000000000000000000001e42", "1" + "0" * 400, "-" + "9" * 400 + "e-100",
        "0." + "0" * 400 + "1", "7.2057594037927933e16", "8.98846567431158e307", "3.14159265358979323846264338327950288",
    ]
    # Exact midpoints between neighbouring doubles (ties go to even) and
    # texts just either side of them.
    for _ in range(120):
        while True:
            x = struct.unpack(">d", rng.getrandbits(64).to_bytes(8, "big"))[0]
            if math.isfinite(x) and x != 0.0:
                break
        x = abs(x)
        y = math.nextafter(x, math.inf)
        if math.isinf(y):
            continue
        mid = (Decimal(x) + Decimal(y)) / 2
        s = format(mid, "e")
        texts.append(s.replace("+", ""))
        tweak = Decimal(10) ** (mid.adjusted() - 40)
        texts.append(format(mid + tweak, ".45e"))
        texts.append("-" + format(mid - tweak, ".45e"))
    # Long random decimals across the range.
    for _ in range(120):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 30)))
        digits = digits.lstrip("0") or "0"
        frac = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 20)))
        text = digits + ("." + frac if frac else "") + "e" + str(rng.randint(-340, 320))
        texts.append(text)
    lines = []
    for t in texts:
        x = float(t)
        lines.append("%s\t%s\t%s" % (t, bits(x), read_range(t, x)))
    return lines


def write(name, lines):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")
    print("wrote %s (%d lines)" % (os.path.relpath(path), len(lines)))


if __name__ == "__main__":
    write("strings.tsv", string_cases())
    write("doubles.tsv", double_cases())
    write("reads.tsv", read_cases())
