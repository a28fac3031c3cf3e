#!/usr/bin/env python3
"""Reference table for the re module, from CPython 3's re.

Writes engine/tests/runtime_re/re_cases.jsonl, one case per line:
  {"p": pattern, "f": flags, "s": subject, "op": "search"|"match"|"fullmatch",
   "pos": n, "r": null | {"spans": [[start, end], ...], "groups": [text|null, ...]}}
  {"p", "f", "s", "op": "split", "max": n, "r": [text|null, ...]}
  {"p", "f", "s", "op": "sub", "repl": template, "r": text | {"err": "Other"}}
  {"p", "f", "op": "compile", "r": {"err": "Other"}}
Spans count code points and include every group (-1, -1 when a group did
not take part). Where our rules differ from CPython on purpose ('{,}' is a
literal, \\0 in a template is the whole match, \\g<+1>, the error texts), the
case is left out here and tested by name in the C++ tests.
Run: python3 tools/gen_re_fixtures.py
"""
import json
import os
import re
import warnings

warnings.simplefilter("ignore")  # "possible nested set" and the like

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "engine", "tests", "runtime_re", "re_cases.jsonl")

I, M, S, X = re.IGNORECASE, re.MULTILINE, re.DOTALL, re.VERBOSE

# (pattern, flags, subjects)
TABLE = [
    # The engine's own patterns.
    (r"[;,]\s*", 0, ["1, 2;3", "a;;b", "", "x", "1,\u00a02,\x1c3"]),
    (r"-?\d+(?:\.\d+)?", 0, ["12.5", "-3", "1.", "a12b", "\u0663\u0664"]),
    (r"\s*(\w+)\s*-\s*(\w+)\s*(?:\(([^)]*)\))?", 0, ["a - b (2.5)", " x-y ", "p - q"]),
    # Brace quantifiers and literal braces.
    (r"a{2}", 0, ["aaa", "a", "baab"]),
    (r"a{,3}", 0, ["aaaa", "b", ""]),
    (r"a{2,}", 0, ["a", "aaaaa"]),
    (r"a{2,5}", 0, ["aaaaaaa"]),
    (r"a{2,5}?", 0, ["aaaaaaa"]),
    (r"a{x}", 0, ["a{x}", "ax"]),
    (r"a{", 0, ["a{", "a"]),
    (r"a{}", 0, ["a{}"]),
    (r"a}", 0, ["a}b"]),
    (r"x{1,2}y{3}", 0, ["xxyyy", "xyyy", "xxxyy"]),
    (r"\d{3}-\d{4}", 0, ["call 555-1234 now", "55-1234"]),
    (r"\{\d+\}", 0, ["a{12}b"]),
    # Classes.
    (r"[]a]+", 0, ["]a]b"]),
    (r"[^]a]+", 0, ["]a]bc"]),
    (r"[a[b]+", 0, ["x[ab[y"]),
    (r"\[a\]", 0, ["[a]"]),
    (r"[[:alpha:]]+", 0, [":ph[a]"]),
    (r"[\s,]+", 0, ["a, \x1cb\u2028c"]),
    (r"[^\W\d]+", 0, ["ab12cd_é3"]),
    (r"[\]\-]+", 0, ["a]-]b"]),
    # Anchors.
    (r"a$", 0, ["a", "a\n", "a\nb", "ba\n\n"]),
    (r"a$", M, ["a\nb", "ba\nca"]),
    (r"a\Z", 0, ["a", "a\n"]),
    (r"^a", 0, ["ab", "ba", "b\na"]),
    (r"^a", M, ["b\na", "a"]),
    (r"\Aa", M, ["a", "b\na"]),
    (r"$", 0, ["ab", "ab\n", ""]),
    (r"$", M, ["a\nb\n"]),
    # Unicode classes.
    (r"\w+", 0, ["naïve café", "日本語 テキスト", "straße", "Ⅻ½x", "e\u0301t", "a_b-c", "\u0663\u0664"]),
    (r"\d+", 0, ["x\u0663\u0664y12", "½Ⅻ", "１２３"]),
    (r"\s+", 0, ["a\u00a0b\u2028c\x1cd\u200be\x85f\tg"]),
    (r"\S+", 0, ["a\x1cb c"]),
    (r"\bé\w*", 0, ["café éa été", "xé"]),
    (r"\B.", 0, ["ab é"]),
    (r"caf\u00e9", I, ["CAFÉ", "Café"]),
    (r"k", I, ["K", "\u212a"]),
    (r"s+", I, ["S\u017fs"]),
    (r"\u00e9+", 0, ["éé"]),
    (r"[\u0400-\u04ff]+", 0, ["abc Привет"]),
    (r".", 0, ["\n", "😀"]),
    (r".", S, ["\n"]),
    (r"(?s).", 0, ["\n"]),
    (r"😀(.)", 0, ["a😀b😀c"]),
    # Look-around.
    (r"(?<=a)b", 0, ["ab", "cb", "abab"]),
    (r"(?<!a)b", 0, ["ab", "cb"]),
    (r"(?<=é)a", 0, ["éa", "ea"]),
    (r"b(?=c)", 0, ["bcbd", "bd"]),
    (r"b(?!c)", 0, ["bcbd"]),
    (r"(?<=\d{2})x", 0, ["1x12x"]),
    # Groups.
    (r"(a)(b)?", 0, ["ac", "ab", "c"]),
    (r"(a)|(b)", 0, ["b", "a"]),
    (r"(?P<w>\w+)@(?P<d>\w+)", 0, ["me@host x@y", "@"]),
    (r"(?P<w>b)", 0, ["éb"]),
    (r"(\w)\1", 0, ["abccd", "abc"]),
    (r"(?P<x>a)(?P=x)", 0, ["baab"]),
    (r"(a|ab)(c|bcd)(d*)", 0, ["abcd"]),
    (r"(?:a(b)?)+", 0, ["aba"]),
    (r"((a)|b)+", 0, ["ab"]),
    (r"(a*)+", 0, ["b"]),
    (r"(?i)ab", 0, ["AB"]),
    (r"(?i:a)b", 0, ["Ab", "AB"]),
    (r"a++b", 0, ["aaab", "aaa"]),
    (r"(?>a+)b", 0, ["aab"]),
    # Empty matches.
    (r"x*", 0, ["abxd", "", "xx"]),
    (r"", 0, ["abc", "é", ""]),
    (r"\b", 0, ["ab cd"]),
    (r"(?=a)", 0, ["aba"]),
    (r"a*?", 0, ["aa"]),
    (r"a|", 0, ["bab"]),
    (r"x*|b", 0, ["abc"]),
    (r"(,)|x*", 0, ["a,b"]),
    # Verbose, dotall and multiline flags.
    ("a b  # the letters [\n c", X, ["abc", "a b c"]),
    (r"a [ ] b", X, ["a b", "a  b"]),
    ("a#[x\nb", X, ["ab"]),
    (r"a.b", S, ["a\nb"]),
    (r"a.b", 0, ["a\nb", "axb"]),
    (r"^\w+$", M | I, ["Ab\ncd\n"]),
    (r"a.c", I | M | S | X, ["A\nC"]),
    # Escapes.
    (r"\t\n", 0, ["a\t\nb"]),
    (r"\x41\u00e9\U0001F600", 0, ["Aé😀"]),
    (r"\v", 0, ["a\x0bb\nc"]),
    (r"\.\*", 0, ["a.*b"]),
    (r"\\", 0, ["a\\b"]),
    (r"a\-b", 0, ["a-b"]),
]

# Patterns CPython refuses; so do we (the messages differ and are not compared).
BAD = [r"(", r"a)", r"*a", r"a**", r"[a", r"(?P<1>a)", r"(?P<a>x)(?P<a>y)", r"\q", r"a\Z[\Z]", r"x{3,2}",
       r"(?<=a+)b", r"(*FAIL)a", r"\Qa\E", r"\K", r"\h", r"\R", r"\X", r"\G", r"\u12", "[b-a]",
       "\\"]

REPLS = ["-", r"<\g<0>>", r"[\1]", r"\g<1>\g<1>", r"\n", r"\.", "", "é"]


def match_json(m):
    if m is None:
        return None
    n = (m.re.groups or 0) + 1
    return {"spans": [list(m.span(g)) for g in range(n)], "groups": [m.group(g) for g in range(n)]}


rows = []


def add(row, fn):
    try:
        row["r"] = fn()
    except re.error:
        row["r"] = {"err": "Other"}
    except IndexError:
        return
    rows.append(row)


for pattern, flags, subjects in TABLE:
    rx = re.compile(pattern, flags)
    for s in subjects:
        n = len(s)
        for op in ("search", "match", "fullmatch"):
            for pos in sorted({0, 1, 2, n, -3, n + 5}):
                if pos > 0 and op != "search" and pos not in (1, n):
                    continue
                f = getattr(rx, op)
                add({"p": pattern, "f": flags, "s": s, "op": op, "pos": pos}, lambda: match_json(f(s, max(pos, 0))))
        for mx in (0, 1, 2):
            add({"p": pattern, "f": flags, "s": s, "op": "split", "max": mx}, lambda: rx.split(s, mx))
        for repl in REPLS:
            if "\\1" in repl or "\\g<1>" in repl:
                if rx.groups < 1:
                    add({"p": pattern, "f": flags, "s": s, "op": "sub", "repl": repl},
                        lambda: rx.sub(repl, s) if rx.search(s) else s)
                    continue
            add({"p": pattern, "f": flags, "s": s, "op": "sub", "repl": repl}, lambda: rx.sub(repl, s))

for pattern in BAD:
    try:
        re.compile(pattern)
    except re.error:
        rows.append({"p": pattern, "f": 0, "op": "compile", "r": {"err": "Other"}})
    else:
        raise SystemExit(f"CPython accepts {pattern!r}")

with open(OUT, "w") as out:
    for r in rows:
        out.write(json.dumps(r, ensure_ascii=False, separators=(",", ":")) + "\n")
print(f"{OUT}: {len(rows)} cases")
