#!/usr/bin/env python3
"""Reference table for the number and list text readers.

Run with python3 from the repository root:

    python3 tools/gen_inputs_fixtures.py

It writes engine/tests/model_inputs/float_text_cases.tsv. Every expected
value comes from CPython itself: float() for numbers, repr() for the quoted
texts in messages. The readers differ from float() on purpose in two ways,
and those rows carry the name of the difference instead of float()'s answer:

  ascii_digits_only      float() accepts any Unicode decimal digit; the readers
                         take ASCII digits only.
  white_space_property   float() also strips U+001C..U+001F, which Unicode does
                         not count as White_Space; the readers trim White_Space.
  quotes_keep_non_ascii  a message quotes a text as repr() does, except that
                         characters above U+007F are never escaped; rows whose
                         text holds a non-printable one expect only "a message".

Row format (tab separated, one case per line):

  float   <hex utf-8 text>  <expected>            parse_float_text(text)
  entry   <hex utf-8 text>  <expected>            number_error of a text entry
  vector  <hex utf-8 text>  <expected list>       the vector reading of a text
  matrix  <hex utf-8 text>  <expected rows>       the matrix reading of a text

<expected> is "none" (no number), "nan", or the 16 hex digits of the
double's bits; for entries and lists it may be "msg:<hex utf-8 message>",
or "msg" alone (some message) for the quotes_keep_non_ascii rows.
A list is the numbers joined by ","; rows are joined by "|". A trailing
"# ..." column is a comment for readers of the table and is ignored, except
"# differs:<name>" which names a deliberate difference.
"""

import math
import random
import struct
import sys
import unicodedata
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "engine" / "tests" / "model_inputs" / "float_text_cases.tsv"
SYMBOL = "y"
MINUS = "\u2212"

# White_Space per the Unicode property list.
WHITE_SPACE = set(
    [0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000]
    + list(range(0x2000, 0x200B))
)


def hexs(text):
    return text.encode("utf-8").hex()


def bits(x):
    if math.isnan(x):
        return "nan"
    return struct.pack(">d", x).hex()


def py_float(text):
    try:
        return float(text)
    except ValueError:
        return None


def difference(text):
    """The name of the deliberate difference that applies to text, if any."""
    for ch in text:
        if ch.isdecimal() and not ("0" <= ch <= "9"):
            return "ascii_digits_only"
    for ch in text:
        if ch.isspace() and ord(ch) not in WHITE_SPACE:
            return "white_space_property"
    return None


def float_row(text):
    diff = difference(text)
    if diff:
        return f"float\t{hexs(text)}\tnone\t# differs:{diff}"
    v = py_float(text)
    return f"float\t{hexs(text)}\t{'none' if v is None else bits(v)}\t# {text!r}"


def quote_differs(text):
    return any(ord(c) > 0x7F and not c.isprintable() for c in text)


def entry_expect(text):
    """number_error of one text entry: float() after removing commas and
    reading U+2212 as a minus sign; non-finite values are refused."""
    v = py_float(text.replace(MINUS, "-").replace(",", ""))
    if v is None:
        msg = f"{SYMBOL}: {text!r} is not a number"
    elif math.isinf(v) or math.isnan(v):
        msg = f"{SYMBOL}: {text!r} is not a finite number"
    else:
        return bits(v)
    return "msg" if quote_differs(text) else "msg:" + hexs(msg)


def entry_row(text):
    diff = difference(text)
    if diff:
        return None
    note = "differs:quotes_keep_non_ascii" if quote_differs(text) and entry_expect(text) == "msg" else repr(text)
    return f"entry\t{hexs(text)}\t{entry_expect(text)}\t# {note}"


# ---- Hand-picked texts ----

HAND = [
    "0", "1", "-1", "+1", "1.5", " 1_000.5 ", "1e1_0", "1__0", "_1", "1_", "1_.5", "1._5", "1_e5",
    "1e_5", "-inf", "+Infinity", "INF", "inFINity", "nan", "-NaN", "+nan", "--1", "+-1", "-+1",
    "e5", ".", "1e", "1.2.3", "0x10", "1,000", ".5", "5.", "1E+3", "1e-3", "1e400", "-1e400",
    "1e-400", "-1e-400", "", "   ", "+", "-", "infinit", "infinityy", "nana", "in f", "1 0",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
    "0.1", "0.30000000000000004", "9007199254740993", "123456789012345678901234567890",
    "\u00a01.5\u2003", "\t\n2\r\x0b\x0c", "\u30001\u3000", "\u2028-3\u2029", "\x852\x85",
    "1\u200b", "\ufeff1", "\uff11", "\u0661\u0662", "1\u0663", "\x1c5", "5\x1f",
    "0.000000000000000000000000000000000000000001e42", "1" + "0" * 400 + "e-400",
    "00000.5", "-0", "-0.0", "+0e0", "1e+", "1e-", "1.e5", ".e5", "1e5.5", "١", "e", "E",
    "i", "in", "inf inity", "+ 1", "1+", "1-1", "1e1e1", "1_2_3.4_5e6_7", "1_2_3.4_5e-6_7",
]


def random_text(rng):
    alphabet = "0123456789" * 3 + "._+-eE" + " " + "iInNfFaAtTyY" + "\t"
    n = rng.randint(1, 10)
    return "".join(rng.choice(alphabet) for _ in range(n))


def random_number_text(rng):
    sign = rng.choice(["", "", "-", "+"])
    ip = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
    fp = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
    body = ip
    if rng.random() < 0.6:
        body += "." + fp
    if not any(c.isdigit() for c in body):
        body += "7"
    if rng.random() < 0.4:
        body += rng.choice("eE") + rng.choice(["", "+", "-"]) + str(rng.randint(0, 330))
    return sign + body


# ---- Vector and matrix texts, built from known pieces ----

SEPARATORS = [" ", ",", ";", "\t", ", ", " ; ", ",,", "\u00a0", "\n", " ,; "]


def vector_case(rng):
    n = rng.randint(0, 6)
    pieces = []
    for _ in range(n):
        r = rng.random()
        if r < 0.7:
            pieces.append(random_number_text(rng))
        elif r < 0.8:
            pieces.append(rng.choice(["inf", "nan", "two", "1_0", "1__0", MINUS + "3", "1e", "-"]))
        else:
            pieces.append(str(rng.randint(-10**6, 10**6)))
    text = ""
    for i, p in enumerate(pieces):
        if i:
            text += rng.choice(SEPARATORS)
        text += p
    if rng.random() < 0.3:
        text = "[" + text + "]"
    if rng.random() < 0.3:
        text = " " + text + "  "
    return text, pieces


def vector_expect(pieces):
    out = []
    for p in pieces:
        e = entry_expect(p)
        if e.startswith("msg:"):
            return e
        out.append(e)
    return ",".join(out) if out else "empty"


def matrix_case(rng):
    rows = []
    cols = rng.randint(1, 4)
    for _ in range(rng.randint(1, 4)):
        width = cols if rng.random() < 0.85 else rng.randint(1, 4)
        rows.append([random_number_text(rng) for _ in range(width)])
    if rng.random() < 0.5:
        inner = [", ".join(r) for r in rows]
        text = "[[" + rng.choice(["], [", "] [", "],[", "]\n["]).join(inner) + "]]"
    else:
        text = rng.choice(["; ", ";", " ;\n"]).join(" ".join(r) for r in rows)
    return text, rows


def matrix_expect(rows):
    out = []
    for r in rows:
        cells = []
        for p in r:
            e = entry_expect(p)
            if e.startswith("msg:"):
                return e
            cells.append(e)
        out.append(",".join(cells))
    if len({len(r) for r in rows}) != 1:
        return "msg:" + hexs(f"{SYMBOL}: expected a rectangular matrix (rows of equal length)")
    return "|".join(out)


def main():
    rng = random.Random(20240611)
    lines = [
        "# Generated by tools/gen_inputs_fixtures.py from CPython "
        + sys.version.split()[0]
        + " (unicodedata "
        + unicodedata.unidata_version
        + "); do not edit."
    ]
    seen = set()

    def add_float(text):
        if text in seen:
            return
        seen.add(text)
        lines.append(float_row(text))
        row = entry_row(text)
        if row:
            lines.append(row)

    for t in HAND:
        add_float(t)
    for _ in range(1500):
        add_float(random_text(rng))
    for _ in range(1500):
        add_float(random_number_text(rng))
    for text in ["1,000", MINUS + "2", "1,2,3.5", ",", MINUS + "inf", MINUS, "1" + MINUS + "1", "inf", "nan"]:
        row = entry_row(text)
        if row and row not in lines:
            lines.append(row)

    for _ in range(400):
        text, pieces = vector_case(rng)
        lines.append(f"vector\t{hexs(text)}\t{vector_expect(pieces)}\t# {text!r}")
    for _ in range(200):
        text, rows = matrix_case(rng)
        lines.append(f"matrix\t{hexs(text)}\t{matrix_expect(rows)}\t# {text!r}")

    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {len(lines) - 1} cases to {OUT}")


if __name__ == "__main__":
    main()
