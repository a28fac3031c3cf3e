#!/usr/bin/python3
"""Checks that the engine's question reader does not learn more statistics.

The engine knows no subject: what a statistics method or distribution is
called belongs to the statistics model, which hands the reader its words and
rules (notation, lexicon, reading rules). The reader's code holds no such
name, and this check fails on any. (A debt file, reader_vocabulary_debt.json,
may allow a file a count while names are being moved out; there is none now.)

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
MODEL = os.path.join("data", "model.json")

# A word class the reader asks the model's lexicon about, by name: directly,
# or through the helpers of the answer side (class_has_word, says_class,
# normalized_class), which ask the lexicon too.
ASKED_CLASS = re.compile(
    r"\b(?:lex|lexicon)\.(?:has|base|is_base|words|within|begins|defines|serves|phrases)\(\s*\"([^\"]+)\""
    r"|\b(?:class_has_word|normalized_class)\(\s*\w+\s*,\s*\"([^\"]+)\""
    r"|\bsays_class\(\s*\w+\s*,\s*\w+\s*,\s*\"([^\"]+)\"")
# A kind of classes ("<kind>:<what>") the reader asks for all at once.
ASKED_KIND = re.compile(r"\bwords_standing_for\(\s*\w+\s*,\s*\"([^\"]+)\"")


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


def reader_files(root):
    base = os.path.join(root, READER)
    for folder, _, files in os.walk(base):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def unknown_classes(root):
    """Word classes the reader asks about that the model's lexicon lacks:
    asking about one would quietly find no word."""
    with open(os.path.join(root, MODEL), encoding="utf-8") as f:
        lexicon = json.load(f).get("lexicon", {})
    defined = {c.get("name") for c in lexicon.get("classes", [])}
    missing = []
    for path in reader_files(root):
        with open(path, encoding="utf-8") as f:
            code = code_only(f.read())
        for groups in ASKED_CLASS.findall(code):
            cls = next(g for g in groups if g)
            if cls not in defined:
                missing.append((os.path.relpath(path, root), cls))
        for kind in ASKED_KIND.findall(code):
            if not any(name and name.startswith(kind + ":") for name in defined):
                missing.append((os.path.relpath(path, root), kind + ":*"))
    return missing


def recorded(root):
    """The recorded count per file; none when the record is absent."""
    path = os.path.join(root, DEBT)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        debt = json.load(f)
    if not isinstance(debt, dict) or not all(isinstance(c, int) and c >= 0 for c in debt.values()):
        raise SystemExit(f"{DEBT}: expected an object of files and counts")
    return debt


def check(root):
    debt = recorded(root)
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
    missing = unknown_classes(root)
    for path, cls in missing:
        print(f"{path}: asks about the word class '{cls}', which {MODEL} does not define")
    return 1 if over or missing else 0


def injected(root):
    """Copies the reader, adds one name in code and one in a comment to a file
    the record does not list: only the one in code must be reported. Then,
    with the record gone, a name in a file the record allowed must be
    reported too."""
    debt = recorded(root)
    files = sorted(os.path.relpath(os.path.join(folder, name), root)
                   for folder, _, names in os.walk(os.path.join(root, READER))
                   for name in names if name.endswith((".cpp", ".h")))
    unlisted = next(p for p in files if p not in debt)
    listed = next(iter(sorted(debt)), unlisted)
    tmp = tempfile.mkdtemp()
    try:
        shutil.copytree(os.path.join(root, READER), os.path.join(tmp, READER))
        os.makedirs(os.path.join(tmp, "tools"))
        os.makedirs(os.path.join(tmp, "data"))
        shutil.copy(os.path.join(root, MODEL), os.path.join(tmp, MODEL))
        if os.path.exists(os.path.join(root, DEBT)):
            shutil.copy(os.path.join(root, DEBT), os.path.join(tmp, DEBT))
        with open(os.path.join(tmp, unlisted), "a", encoding="utf-8") as f:
            f.write('\n// a Weibull life is read by its shape\n')
        quiet = counts(tmp) == counts(root)
        with open(os.path.join(tmp, unlisted), "a", encoding="utf-8") as f:
            f.write('static const char* kInjected = "weibull";\n')
        caught = check(tmp) == 1
        shutil.copy(os.path.join(root, unlisted), os.path.join(tmp, unlisted))
        if os.path.exists(os.path.join(tmp, DEBT)):
            os.remove(os.path.join(tmp, DEBT))
        with open(os.path.join(tmp, listed), "a", encoding="utf-8") as f:
            f.write('static const char* kInjected = "weibull";\n')
        strict = check(tmp) == 1
        # A class the model does not define.
        shutil.copytree(os.path.join(root, READER), os.path.join(tmp, READER), dirs_exist_ok=True)
        if os.path.exists(os.path.join(root, DEBT)):
            shutil.copy(os.path.join(root, DEBT), os.path.join(tmp, DEBT))
        with open(os.path.join(tmp, unlisted), "a", encoding="utf-8") as f:
            f.write('static bool kInjected = lex.has("no_such_class", "word");\n')
        unknown = check(tmp) == 1
        # The same through a helper of the answer side.
        shutil.copy(os.path.join(root, unlisted), os.path.join(tmp, unlisted))
        with open(os.path.join(tmp, unlisted), "a", encoding="utf-8") as f:
            f.write('static bool kInjected = class_has_word(model, "no_such_class", w);\n')
        unknown = unknown and check(tmp) == 1
        print("comment ignored:", quiet, "- code caught:", caught, "- caught without a record:", strict,
              "- unknown class caught:", unknown)
        return 0 if quiet and caught and strict and unknown else 1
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
