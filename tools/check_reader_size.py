#!/usr/bin/python3
"""Checks that the question reader stays readable as it grows.

No file of the reader (engine/src/ask) is longer than 1,500 lines and no
function longer than 150: a rule family that outgrows its file is split by
what it reads, and a long function by the steps it takes. Lambdas count with
the function that holds them.

Usage: check_reader_size.py [ROOT]             check
       check_reader_size.py --injected [ROOT]  checks the checker on a copy
                                               with a long file and a long
                                               function added
"""
import os
import re
import shutil
import sys
import tempfile

READER = os.path.join("engine", "src", "ask")
MAX_FILE_LINES = 1500
MAX_FUNCTION_LINES = 150

# Words that open a braced block that is no function of its own.
NOT_A_FUNCTION = {"if", "for", "while", "switch", "catch", "do", "else", "return", "namespace", "struct",
                  "class", "enum", "union", "try", "case", "default", "static_assert", "extern"}


def code_only(text):
    """The text with comments and the insides of string and character
    literals blanked, newlines kept, so braces count only in code."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            end = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            end = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def long_functions(code):
    """(first line, lines) of every function body over the limit."""
    found = []
    statement = []  # code since the last ';', '{' or '}'
    stack = []      # for each open brace: the line a function opened on, or None
    line = 1
    for c in code:
        if c == "\n":
            line += 1
            statement.append(" ")
        elif c == "{":
            text = "".join(statement).strip()
            opens = None
            # A function (or a member function) is opened outside any other
            # function; its head holds a parameter list and is no lambda.
            inside = any(s is not None for s in stack)
            first = re.match(r"[A-Za-z_]\w*", text)
            if (not inside and "(" in text and "](" not in text.replace(" ", "") and first and
                    first.group(0) not in NOT_A_FUNCTION and not text.endswith("=")):
                opens = line
            stack.append(opens)
            statement = []
        elif c == "}":
            if stack:
                opened = stack.pop()
                if opened is not None and line - opened + 1 > MAX_FUNCTION_LINES:
                    found.append((opened, line - opened + 1))
            statement = []
        elif c == ";":
            statement = []
        else:
            statement.append(c)
    return found


def problems(root):
    out = []
    base = os.path.join(root, READER)
    for folder, _, files in os.walk(base):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            lines = text.count("\n") + (0 if text.endswith("\n") else 1)
            if lines > MAX_FILE_LINES:
                out.append(f"{rel}: {lines} lines (at most {MAX_FILE_LINES})")
            for first, length in long_functions(code_only(text)):
                out.append(f"{rel}:{first}: a function of {length} lines (at most {MAX_FUNCTION_LINES})")
    return out


def injected(root):
    """The check must pass on the tree and fail on a copy with a long file
    and a long function added; a function of lambdas and strings holding
    braces is measured whole."""
    if problems(root):
        print("the tree itself fails; fix that first")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(root, READER), os.path.join(tmp, READER))
        body = "\n".join(f'    total += text.find("{{{i}") + [&](int k) {{ return k; }}({i});' for i in range(160))
        with open(os.path.join(tmp, READER, "injected_long.cpp"), "w", encoding="utf-8") as f:
            f.write("namespace qv {\nint long_one(const std::string& text) {\n    int total = 0;\n" + body +
                    "\n    return total;\n}\n}  // namespace qv\n")
        with open(os.path.join(tmp, READER, "injected_big.h"), "w", encoding="utf-8") as f:
            f.write("// filler\n" * (MAX_FILE_LINES + 1))
        found = problems(tmp)
    want = ["injected_long.cpp:2: a function of 164 lines", "injected_big.h: 1501 lines"]
    missing = [w for w in want if not any(w in p for p in found)]
    if missing or len(found) != 2:
        print("the check missed an injected fault or found a wrong one:", missing or found)
        return 1
    print("injected faults found:", "; ".join(found))
    return 0


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if "--injected" in argv:
        return injected(root)
    found = problems(root)
    for p in found:
        print(p)
    if found:
        print("split the file by what its rules read, or the function by its steps")
        return 1
    print("every reader file is at most", MAX_FILE_LINES, "lines and every function at most", MAX_FUNCTION_LINES)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
