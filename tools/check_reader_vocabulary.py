#!/usr/bin/python3
"""Checks that the engine's question reader does not learn more statistics.

The engine knows no subject: what a statistics method or distribution is
called belongs to the statistics model, which hands the reader its words and
rules. The reader still holds such names from before that rule; each file's
count of them is recorded in reader_vocabulary_debt.json, and this check
fails when a file holds more than its recorded count (a file not listed may
hold none). When names move out, lower the counts (--record writes them).

Only code counts: comments may name methods freely. Identifiers and string
literals both count, since a rule named after a method is method knowledge.

Usage: check_reader_vocabulary.py [ROOT]           check
       check_reader_vocabulary.py --record [ROOT]  write the counts of today
       check_reader_vocabulary.py --injected [ROOT] checks the checker
"""
import json
import os
import re
import shutil
import sys
import tempfile

# Proper names of methods, tests and distributions. Everyday words that are
# also statistics words ("mean", "normal", "range") are not here: the reader
# must know them as words.
NAMES = re.compile(
    r"poisson|binomial|binomcdf|binompdf|exponential|weibull|kaplan|meier|anova|wilcoxon|whitney|kruskal|"
    r"chi[-_ ]?squared?|chisq|pearson|spearman|kendall|fisher|bartlett|levene|tukey|bonferroni|"
    r"hypergeometric|gaussian|lognormal|cohen|welch|durbin|friedman|mcnemar|shapiro|cochran|student",
    re.IGNORECASE)

READER = os.path.join("engine", "src", "ask")
DEBT = os.path.join("tools", "reader_vocabulary_debt.json")


def code_only(text):
    """The text with comments blanked; string and character literals kept."""
    out = []
    i, n = 0, len(text)
    quote = None
    while i < n:
        c = text[i]
        if quote:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 2
                continue
            if c == quote:
                quote = None
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            if c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
                quote = c
            out.append(c)
            i += 1
    return "".join(out)


def counts(root):
    found = {}
    base = os.path.join(root, READER)
    for folder, _, files in os.walk(base):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                hits = NAMES.findall(code_only(f.read()))
            if hits:
                found[os.path.relpath(path, root)] = len(hits)
    return found


def check(root):
    with open(os.path.join(root, DEBT), encoding="utf-8") as f:
        debt = json.load(f)
    now = counts(root)
    over = {p: (c, debt.get(p, 0)) for p, c in now.items() if c > debt.get(p, 0)}
    for path, (c, allowed) in sorted(over.items()):
        print(f"{path}: {c} method or distribution names in code, at most {allowed} allowed")
        with open(os.path.join(root, path), encoding="utf-8") as f:
            for number, line in enumerate(code_only(f.read()).split("\n"), 1):
                if NAMES.search(line):
                    print(f"  {number}: {line.strip()[:110]}")
    print(f"{sum(now.values())} method or distribution names left in the reader's code "
          f"(recorded {sum(debt.values())}); {len(over)} files over their count")
    return 1 if over else 0


def injected(root):
    """Copies the reader, adds one name in code and one in a comment to a file:
    only the one in code must be reported."""
    tmp = tempfile.mkdtemp()
    try:
        shutil.copytree(os.path.join(root, READER), os.path.join(tmp, READER))
        os.makedirs(os.path.join(tmp, "tools"))
        shutil.copy(os.path.join(root, DEBT), os.path.join(tmp, DEBT))
        target = os.path.join(tmp, READER, "words.cpp")
        with open(target, "a", encoding="utf-8") as f:
            f.write('\n// a Weibull life is read by its shape\n')
        quiet = counts(tmp) == counts(root)
        with open(target, "a", encoding="utf-8") as f:
            f.write('static const char* kInjected = "weibull";\n')
        caught = check(tmp) == 1
        print("comment ignored:", quiet, "- code caught:", caught)
        return 0 if quiet and caught else 1
    finally:
        shutil.rmtree(tmp)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if "--record" in argv:
        with open(os.path.join(root, DEBT), "w", encoding="utf-8") as f:
            json.dump(dict(sorted(counts(root).items())), f, indent=1)
            f.write("\n")
        return 0
    if "--injected" in argv:
        return injected(root)
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
