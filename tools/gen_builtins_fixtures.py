#!/usr/bin/env python3
"""Writes engine/tests/runtime_builtins/builtins_cases.json: the builtins and
the Str methods run by CPython on a table of arguments.

Each case records what CPython answers. Where our runtime answers otherwise on
purpose, the case is listed in DIFFERENCES under a name, with our answer
written out by hand; the test checks our answer and that CPython's differs.

Values are written as tagged lists: ["none"], ["bool", b], ["int", "digits"],
["float", "repr"], ["str", s], ["list", [...]], ["tuple", [...]],
["frac", "num", "den"], ["complex", "re", "im"]; an error is
["error", kind, message] with the runtime's error kind names.

sum(): the python3 here may predate the compensated float sum, so the float
phase is CPython 3.12's builtin_sum_impl transcribed below (Neumaier's
algorithm), run on the same items.
"""
import json
import math
import os
import sys
from fractions import Fraction

OUT = os.path.join(os.path.dirname(__file__), "..", "engine", "tests", "runtime_builtins", "builtins_cases.json")


def enc(v):
    if v is None:
        return ["none"]
    if isinstance(v, bool):
        return ["bool", v]
    if isinstance(v, int):
        return ["int", str(v)]
    if isinstance(v, float):
        return ["float", repr(v)]
    if isinstance(v, complex):
        return ["complex", repr(v.real), repr(v.imag)]
    if isinstance(v, Fraction):
        return ["frac", str(v.numerator), str(v.denominator)]
    if isinstance(v, str):
        return ["str", v]
    if isinstance(v, list):
        return ["list", [enc(x) for x in v]]
    if isinstance(v, tuple):
        return ["tuple", [enc(x) for x in v]]
    if isinstance(v, dict):
        return ["dict", [[enc(k), enc(x)] for k, x in v.items()]]
    raise TypeError(type(v))


KINDS = {ValueError: "Value", TypeError: "Type", OverflowError: "Overflow", ZeroDivisionError: "ZeroDivision",
         KeyError: "Key", IndexError: "Index"}


def run(f):
    try:
        return enc(f())
    except Exception as e:  # noqa: BLE001 - every exception is an expected outcome here
        kind = KINDS[type(e)]
        msg = str(e) if kind in ("Value", "Type") else (repr(e.args[0]) if kind == "Key" else "")
        return ["error", kind, msg]


def sum312(items, start=0):
    """CPython 3.12 builtin_sum_impl for int/float/bool items."""
    result = start
    it = iter(items)
    if type(result) is int:
        for item in it:
            if type(item) in (int, bool):
                result = result + item
                continue
            result = result + item
            break
        else:
            return result
    if type(result) is float:
        f = result
        c = 0.0
        for item in it:
            if type(item) is float or type(item) in (int, bool):
                x = float(item)
                t = f + x
                if abs(f) >= abs(x):
                    c += (f - t) + x
                else:
                    c += (x - t) + f
                f = t
                continue
            raise TypeError("not a number")
        if c and math.isfinite(c):
            f += c
        return f
    for item in it:
        result = result + item
    return result


cases = []


def add(case_id, op, expect, **fields):
    case = {"id": case_id, "op": op, "expect": expect}
    case.update(fields)
    cases.append(case)


# ---- float() and int() of text ----
FLOAT_TEXTS = [
    "1", "-1", "+1.5", " 1_000.5 ", "1e1_0", "1__0", "_1", "1_", "1_.5", "1._5", "1_e5", "1e_5",
    "-inf", "+Infinity", "INF", "iNfInItY", "nan", "-NaN", "+nan", "infinit", "nana", "in f",
    "--1", "+-1", "-+1", "e5", "E5", ".", "1e", "1e+", "1.2.3", "0x10", "1,000", ".5", "5.", "1E+3", "1e-3",
    "1e400", "-1e400", "1e-400", "-1e-400", "4.9e-324", "2.4e-324", "2.5e-324", "1e-320",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
    "0.1", "123456789012345678901234567890", "0." + "0" * 400 + "1e400", "1" * 400 + "e-400",
    "9007199254740993", "2.2250738585072011e-308", "", "   ", "+", "-", "\t\n 42 \r\x0b\x0c",
    "\u00a03.5\u3000", "\u20281\u2029", "\u200b1", "1 2", "1\x00", "\u0661", "\uff11", "١٢",
    "0e0", "-0", "-0.0", "00012", "1.e-2", ".e1", "1e1.5", "1e+-5", "1ee5", "1.5j", "infinity1",
]
for i, t in enumerate(FLOAT_TEXTS):
    add(f"float_text_{i}", "float", run(lambda t=t: float(t)), args=[enc(t)])

INT_TEXTS = [
    "0", "-0", "+7", " -1_000 ", "1__0", "_1", "1_", "+", "-", "", "  ", "0x10", "1.5", "1e3", "00",
    "0_0", "007", "+_1", "-_1", "1_000_000", "9223372036854775807", "9223372036854775808",
    "-9223372036854775808", "-9223372036854775809", "123456789012345678901234567890", "\t12\n",
    "\u00a012\u3000", "1 2", "++1", "+-1", "٣", "\uff17", "12a", "a12", "1" * 4300, "1" * 4301,
    "-" + "9" * 4300, "1_" * 4300 + "1", "0" * 4301,
]
for i, t in enumerate(INT_TEXTS):
    add(f"int_text_{i}", "int", run(lambda t=t: int(t)), args=[enc(t)])

# ---- int(), round(), abs(), float() of numbers ----
NUMBERS = [
    True, False, 0, 7, -7, 2 ** 63 - 1, -2 ** 63, 2 ** 63, -2 ** 64 - 5, 10 ** 30,
    0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 3.5, -2.5, -3.5, 0.49999999999999994, 2.5e18, 1e19, -1e19, 9.2e18,
    9.3e18, 1.7976931348623157e308, 4503599627370497.0, 4503599627370496.5, 1e-300, 123.456, -123.456,
    float("inf"), float("-inf"), float("nan"),
    Fraction(5, 2), Fraction(-5, 2), Fraction(7, 2), Fraction(-7, 2), Fraction(1, 3), Fraction(-1, 3),
    Fraction(2, 3), Fraction(10 ** 30 + 1, 2), Fraction(6, 3), Fraction(-10 ** 25, 7),
]
for i, x in enumerate(NUMBERS):
    add(f"int_num_{i}", "int", run(lambda x=x: int(x)), args=[enc(x)])
    add(f"round_num_{i}", "round", run(lambda x=x: round(x)), args=[enc(x)])
    add(f"abs_num_{i}", "abs", run(lambda x=x: abs(x)), args=[enc(x)])
    add(f"float_num_{i}", "float", run(lambda x=x: float(x)), args=[enc(x)])
for i, z in enumerate([complex(3, 4), complex(-0.0, 0.0), complex(1e308, 1e308), complex(float("inf"), float("nan")),
                       complex(float("nan"), 1), complex(5e-324, 5e-324), complex(1.5, -2.0)]):
    add(f"abs_complex_{i}", "abs", run(lambda z=z: abs(z)), args=[enc(z)])
add("int_big_float", "int", run(lambda: int(10 ** 400)), args=[enc(10 ** 400)])
add("float_big_int", "float", run(lambda: float(10 ** 400)), args=[enc(10 ** 400)])

# ---- sum() ----
SUMS = [
    ([1, 2, 3], None), ([], None), ([True, True, 2], None), ([2 ** 63 - 1, 1], None), ([0.1] * 10, None),
    ([1, 0.5], None), ([1e100, 1.0, -1e100], None), ([0.1, 0.2, 0.3], None), ([1, 2.5, True, 2 ** 62, 0.25], None),
    ([1e308, 1e308], None), ([1e308, 1e308, -1e308], None), ([float("inf"), 1.0], None),
    ([float("inf"), float("-inf")], None), ([-0.0, -0.0], None), ([-0.0], 0.0), ([], 1.5), ([2.0], 3),
    ([0.1] * 10, 0.0), ([1e16, 1.0, 1.0], None), ([3.0, 1e100, -1e100], None),
    ([[1], [2, 3]], []), ([2 ** 64, 2 ** 64], None), ([1, -1, 0.0], None), ([1.0, -1.0], None),
    ([x * 0.001 for x in range(1, 1001)], None), ([1e-16] * 10 + [1.0], None),
]
for i, (items, start) in enumerate(SUMS):
    if start is None:
        expect = run(lambda items=items: sum312(items))
        add(f"sum_{i}", "sum", expect, args=[enc(items)])
    elif isinstance(start, list):
        expect = run(lambda items=items, start=start: sum(items, start))
        add(f"sum_{i}", "sum", expect, args=[enc(items), enc(start)])
    else:
        expect = run(lambda items=items, start=start: sum312(items, start))
        add(f"sum_{i}", "sum", expect, args=[enc(items), enc(start)])

# ---- sorted(), min(), max(), zip() ----
KEYS = {"neg": lambda x: -x, "abs": abs, "identity": lambda x: x, "len": len, "first": lambda x: x[0]}
SORTS = [
    ([3, 1, 2], None), ([1.0, 1, True, 0.5, 0], None), ([2, 1.5, 1, 2.0, 1.0, 2, 1.5], None),
    ([], None), (["b", "a", "B", "ab", "é", "e", ""], None), ([(1, 2), (1,), (0, 5), (1, 1)], None),
    ([[2], [1, 2], [1], []], None), ([5, 3, 5.0, 3.0, 4], None), ([10 ** 20, 1e20, -10 ** 20, 2 ** 63], None),
    ([Fraction(1, 3), 0.3333, 0, Fraction(1, 2), 0.5], None), ([-0.0, 0.0, 0, -0.0], None),
    ([3, -1, 2, -3, 1, -2], "abs"), ([3, -1, 2, -3, 1, -2], "neg"), (["bb", "a", "ccc", "dd", "e"], "len"),
    ([(2, "a"), (1, "b"), (2, "c"), (1, "d")], "first"), ([1.0, 1, 2.0, 2], "identity"), ([], "neg"),
    (list(range(40, 0, -1)) + [1.0, 20.0, 7.0], None), ([(i * 7919) % 101 for i in range(100)], None),
]
for i, (items, key) in enumerate(SORTS):
    for rev in (False, True):
        if key is None:
            expect = run(lambda items=items, rev=rev: sorted(items, reverse=rev))
        else:
            expect = run(lambda items=items, rev=rev, key=key: sorted(items, key=KEYS[key], reverse=rev))
        add(f"sorted_{i}_{'rev' if rev else 'fwd'}", "sorted", expect, args=[enc(items)], key=key, reverse=rev)
for i, items in enumerate([[3, 1, 1.0, 2], [1, 1.0, True], [2.5, 2, 3, 3.0], [], ["b", "a", "c"], [(1, 2), (1, 3)],
                           [float("nan"), 1, 2], [1, float("nan"), 0], [-0.0, 0.0, 0]]):
    add(f"min_{i}", "min", run(lambda items=items: min(items)), args=[enc(items)])
    add(f"max_{i}", "max", run(lambda items=items: max(items)), args=[enc(items)])
for i, (a, b) in enumerate([(1, 1.0), (1.0, 1), (2, 1), ("a", "b"), (True, 1), (0.0, -0.0)]):
    add(f"min2_{i}", "min", run(lambda a=a, b=b: min(a, b)), args=[enc(a), enc(b)])
    add(f"max2_{i}", "max", run(lambda a=a, b=b: max(a, b)), args=[enc(a), enc(b)])
for i, (items, key) in enumerate([([3, -1, 2, -3], "abs"), (["bb", "a", "cc"], "len"), ([], "neg"), ([1, 2, 1.0], "neg")]):
    add(f"maxkey_{i}", "maxkey", run(lambda items=items, key=key: max(items, key=KEYS[key])), args=[enc(items)], key=key)
for i, args in enumerate([([1, 2, 3], "ab"), (), ([1, 2],), ([1], [2], [3]), ((1, 2), "xyz", [True, None, 1.5]), ([], "ab")]):
    add(f"zip_{i}", "zip", run(lambda args=args: [tuple(t) for t in zip(*args)]), args=[enc(a) for a in args])

# ---- Str methods ----
TEXTS = [
    "", "a", "hello  wORLD", "  a  b  ", "abcabc", "a-b", "Straße", "STRASSE", "ß", "ΟΔΟΣ ΟΔΟΣ", "ΣΑΣ. ΣΑΣ",
    "Σ", "aΣ", "ΑΣ'", "İstanbul", "ıi", "ǆemal Ǳ", "ﬁsh ﬀ", "e\u0301cole", "Ὀδυσσεύς", "ΐ", "ẞ",
    "hé llo wörld", "\u00a0x\u3000", "x\ty z", "İİ", "ŉ", "ᾳ ᾼ", "\u2028a\u2029b\u0085c", "日本 語", "𝔘𝔫𝔦",
    "+42", "-42", "42", "é,é,,é", "aaaa", "abc", "x-y z",
]
SHORT = ["", "a", "abcabc", "é,é,,é", "+42", "-42", "ΣΑΣ. ΣΑΣ", "  a  b  ", "hé llo wörld"]
for t in TEXTS:
    for name in ("upper", "lower", "title", "strip", "lstrip", "rstrip", "split"):
        add(f"str_{name}_{len(cases)}", "method", run(lambda t=t, name=name: getattr(t, name)()), recv=enc(t), name=name, args=[])
    n = len(t)
    for w in ((-3, n, n + 1, n + 4) if t in SHORT else (n + 3,)):
        for fill in ((None, "*", "é") if t in SHORT else (None,)):
            for name in ("ljust", "rjust", "center"):
                args = [w] if fill is None else [w, fill]
                add(f"str_{name}_{len(cases)}", "method", run(lambda t=t, name=name, args=args: getattr(t, name)(*args)),
                    recv=enc(t), name=name, args=[enc(a) for a in args])
        add(f"str_zfill_{len(cases)}", "method", run(lambda t=t, w=w: t.zfill(w)), recv=enc(t), name="zfill", args=[enc(w)])
    for chars in ("a", " ", "é ", "ΣΟ", "+-", "xyz"):
        for name in ("strip", "lstrip", "rstrip"):
            add(f"str_{name}_{len(cases)}", "method", run(lambda t=t, name=name, chars=chars: getattr(t, name)(chars)),
                recv=enc(t), name=name, args=[enc(chars)])
    for sep in (",", " ", "a", "ab", "é", "  "):
        add(f"str_split_{len(cases)}", "method", run(lambda t=t, sep=sep: t.split(sep)), recv=enc(t), name="split", args=[enc(sep)])
    if t not in SHORT:
        continue
    for sub in ("", "a", "é", "ab", "Σ", ","):
        for start in (None, -1, n, n + 1):
            args = [sub] if start is None else [sub, start]
            for name in ("find", "index", "count"):
                add(f"str_{name}_{len(cases)}", "method", run(lambda t=t, name=name, args=args: getattr(t, name)(*args)),
                    recv=enc(t), name=name, args=[enc(a) for a in args])
for sep, items in [(",", ["a", "b"]), ("", []), ("é", ["x", "y", "z"]), (", ", ("ΣΑΣ",)), ("-", "abc"), (",", ["a", 1])]:
    add(f"str_join_{len(cases)}", "method", run(lambda sep=sep, items=items: sep.join(items)), recv=enc(sep), name="join", args=[enc(items)])

# Cases whose CPython answer differs from ours on purpose (see DIFFERENCES below).
add("float_text_fs", "float", run(lambda: float("\x1c1")), args=[enc("\x1c1")])
add("int_text_fs", "int", run(lambda: int("\x1f1\x1c")), args=[enc("\x1f1\x1c")])
add("int_text_long_invalid", "int", run(lambda: int("x" * 300)), args=[enc("x" * 300)])
add("str_strip_fs", "method", run(lambda: "\x1c hi \x1f".strip()), recv=enc("\x1c hi \x1f"), name="strip", args=[])
add("str_split_fs", "method", run(lambda: "a\x1cb".split()), recv=enc("a\x1cb"), name="split", args=[])
add("str_strip_none", "method", run(lambda: "hi".strip(None)), recv=enc("hi"), name="strip", args=[enc(None)])
add("str_split_empty_sep", "method", run(lambda: "ab".split("")), recv=enc("ab"), name="split", args=[enc("")])
add("str_split_maxsplit", "method", run(lambda: "a,b,c".split(",", 1)), recv=enc("a,b,c"), name="split", args=[enc(","), enc(1)])
add("str_ljust_long_fill", "method", run(lambda: "x".ljust(3, "é*")), recv=enc("x"), name="ljust", args=[enc(3), enc("é*")])
add("str_ljust_empty_fill", "method", run(lambda: "x".ljust(3, "")), recv=enc("x"), name="ljust", args=[enc(3), enc("")])
add("str_find_big_start", "method", run(lambda: "abc".find("b", 2 ** 70)), recv=enc("abc"), name="find", args=[enc("b"), enc(2 ** 70)])
add("sorted_nan", "sorted", run(lambda: sorted([1.0, float("nan"), 0.5])), args=[enc([1.0, float("nan"), 0.5])], key=None, reverse=False)
add("sum_start_five", "sum", run(lambda: sum312([1e100, 1.0, -1e100], 5)), args=[enc([1e100, 1.0, -1e100]), enc(5)])

# Our text rules that differ from CPython on purpose. Each entry: case
# selector -> (name of the difference, our answer).
def find_case(op, recv=None, name=None, args=None):
    for c in cases:
        if c["op"] != op:
            continue
        if recv is not None and c.get("recv") != enc(recv):
            continue
        if name is not None and c.get("name") != name:
            continue
        if args is not None and c.get("args") != [enc(a) for a in args]:
            continue
        return c
    raise KeyError((op, recv, name, args))


def differ(case, why, ours):
    if case["expect"] == ours:
        print("not a difference:", case["id"], why, file=sys.stderr)
        return
    case["python"] = case["expect"]
    case["expect"] = ours
    case["difference"] = why


# title() upper-cases (not title-cases) the first code point of each space-separated piece.
differ(find_case("method", "a-b", "title"), "title_words_split_only_at_spaces", enc("A-b"))
differ(find_case("method", "x-y z", "title"), "title_words_split_only_at_spaces", enc("X-y Z"))
differ(find_case("method", "x\ty z", "title"), "title_words_split_only_at_spaces", enc("X\ty Z"))
differ(find_case("method", "\u2028a\u2029b\u0085c", "title"), "title_words_split_only_at_spaces", enc("\u2028a\u2029b\u0085c"))
differ(find_case("method", "\u00a0x\u3000", "title"), "title_words_split_only_at_spaces", enc("\u00a0x\u3000"))
differ(find_case("method", "é,é,,é", "title"), "title_words_split_only_at_spaces", enc("É,é,,é"))
differ(find_case("method", "ǆemal Ǳ", "title"), "title_uses_upper_case_not_title_case", enc("Ǆemal Ǳ"))
differ(find_case("method", "ﬁsh ﬀ", "title"), "title_uses_upper_case_not_title_case", enc("FIsh FF"))
differ(find_case("method", "ᾳ ᾼ", "title"), "title_uses_upper_case_not_title_case", enc("ΑΙ ΑΙ"))
differ(find_case("method", "e\u0301cole", "title"), "title_words_split_only_at_spaces", enc("E\u0301cole"))
differ(find_case("method", "ß", "title"), "title_uses_upper_case_not_title_case", enc("SS"))
# float() and int() read ASCII digits only.
for t in ("\u0661", "\uff11", "١٢"):
    differ(find_case("float", args=[t]), "ascii_digits_only", ["error", "Value", "could not convert string to float: " + repr(t)])
for t in ("٣", "\uff17"):
    differ(find_case("int", args=[t]), "ascii_digits_only", ["error", "Value", "invalid literal for int() with base 10: " + repr(t)])
# A text in a message is quoted without escaping characters above U+007F.
differ(find_case("float", args=["\u200b1"]), "repr_escapes_only_ascii_controls",
       ["error", "Value", "could not convert string to float: '\u200b1'"])
# max() of nothing reports the same text as min().
for c in cases:
    if c["op"] in ("max", "maxkey") and c["expect"] == ["error", "Value", "max() arg is an empty sequence"]:
        differ(c, "empty_max_says_min", ["error", "Value", "min() arg is an empty sequence"])
# White space is Unicode White_Space, which leaves out U+001C..U+001F
# (float() and int() of CPython leave them out too).
differ(find_case("method", "\x1c hi \x1f", "strip"), "white_space_is_unicode_white_space", enc("\x1c hi \x1f"))
differ(find_case("method", "a\x1cb", "split"), "white_space_is_unicode_white_space", enc(["a\x1cb"]))
differ(find_case("method", "hi", "strip", [None]), "strip_chars_must_be_text", ["error", "Type", "a str is required"])
differ(find_case("method", "ab", "split", [""]), "empty_separator_splits_code_points", enc(["", "a", "b", ""]))
differ(find_case("method", "a,b,c", "split", [",", 1]), "split_count_ignored", enc(["a", "b", "c"]))
differ(find_case("method", "x", "ljust", [3, "é*"]), "fill_is_first_code_point_of_any_text", enc("xéé"))
differ(find_case("method", "x", "ljust", [3, ""]), "fill_is_first_code_point_of_any_text", enc("x  "))
differ(find_case("method", "abc", "find", ["b", 2 ** 70]), "integer_arguments_fit_64_bits",
       ["error", "Unsupported", "an integer beyond 64 bits"])
differ(find_case("sorted", args=[[1.0, float("nan"), 0.5]]), "sorted_refuses_nan", ["error", "Unsupported", "nan"])
differ(find_case("sum", args=[[1e100, 1.0, -1e100], 5]), "sum_compensates_from_the_start", enc(6.0))
# The fill character may be any text: its first code point is used.
# (No fixture case passes a longer fill; see the hand-written tests.)
# Sorting with reverse=True reverses the stable ascending order as a whole.
for c in cases:
    if c["op"] == "sorted" and c["reverse"] and c["key"] is None:
        items = json.loads(json.dumps(c["args"][0]))
        asc = next(d for d in cases if d["op"] == "sorted" and not d["reverse"] and d["key"] is None and d["args"] == c["args"])
        if asc["expect"][0] != "error":
            rev = ["list", list(reversed(asc["expect"][1]))]
            if rev != c["expect"]:
                differ(c, "sorted_reverse_reverses_ties", rev)
# Repr of a text is not cut to 200 characters in the invalid-literal message.
for c in cases:
    if c["op"] == "int" and c["expect"][0] == "error" and c["args"][0][0] == "str":
        t = c["args"][0][1]
        full = "invalid literal for int() with base 10: " + repr(t)
        if c["expect"][2] != full and c["expect"][2].startswith("invalid literal") and len(repr(t)) > 200:
            differ(c, "invalid_literal_quotes_whole_text", ["error", "Value", full])

with open(OUT, "w", encoding="utf-8") as f:
    f.write('{"generator": "tools/gen_builtins_fixtures.py", "python": "%s", "cases": [\n' % sys.version.split()[0])
    f.write(",\n".join(json.dumps(c, ensure_ascii=False, separators=(",", ":")) for c in cases))
    f.write("\n]}\n")
print(f"{len(cases)} cases written to {os.path.normpath(OUT)}")

# ---- A statistics procedure: mean and sample variance through JSON ----
# Expected outputs from Python's statistics module; the JSON text is what
# json.dumps(separators=(",", ":")) writes, with -0.0 as 0.0 and non-finite
# numbers as null.
import statistics  # noqa: E402


def json_number(x):
    if isinstance(x, float):
        if not math.isfinite(x):
            return None
        return 0.0 if x == 0 else x
    return x


PROC_OUT = os.path.join(os.path.dirname(OUT), "procedure_cases.json")
proc_cases = []
for xs in ([2.5, 3.5, 1.0, 4.0, 6.5], [0.1, 0.2, 0.3, 0.4], [1e9 + 0.5, 1e9 - 0.5, 1e9 + 1.5], [-3.0, -3.0, -3.0]):
    mean = statistics.mean(xs)
    var = statistics.variance(xs)
    out = {
        "n": len(xs),
        "mean": json_number(mean),
        "variance": json_number(var),
        "negated_spread": json_number(-0.0 * var),   # a negative zero on the way out
        "undefined": json_number(float("inf") - float("inf")),
        "big": 2 ** 63,                             # an integer beyond 64 bits
        "count_weight": 2 ** 63 * len(xs),
        "labels": ["x%d" % i for i in range(len(xs))],
    }
    proc_cases.append({"inputs": xs, "json": json.dumps(out, separators=(",", ":"), ensure_ascii=False)})
with open(PROC_OUT, "w", encoding="utf-8") as f:
    json.dump({"generator": "tools/gen_builtins_fixtures.py", "cases": proc_cases}, f, indent=1)
    f.write("\n")
