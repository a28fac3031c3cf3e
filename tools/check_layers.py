#!/usr/bin/python3
"""Checks that includes point one way inside and between the libraries.

Each library's source folders are listed from the bottom layer up. A file
may include headers of its own folder, of a folder listed before its own,
and of any lower library; every other include of a project header is an
upward include and an error. A folder missing from the lists is an error
too: a new folder takes its place in the order here.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository)
Exit status 0 when every include points down, 1 otherwise.

       check_layers.py --injected [ROOT]
checks the checker: on a copy of the sources with one upward include added
in each library and one include of a higher library, every one of them must
be reported. Exit status 0 when they are.
"""
import os
import re
import shutil
import sys
import tempfile

# Bottom first. A library may use every library listed before it.
LAYERS = [
    ("engine", ["text", "json", "exact", "runtime", "symbolic", "model", "search", "ask", "compute",
                "figures", ""]),
    ("statistics", ["base", "validate", "numerics", "procedures", "stats_model"]),
    ("desktop", ["fonts", "raster", "shell", "ui", "math", ""]),
]

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def folder_of(include):
    return include.split("/", 1)[0] if "/" in include else ""


def check(root):
    # rank of every folder: (library index, layer index)
    rank = {}
    for li, (lib, folders) in enumerate(LAYERS):
        for fi, folder in enumerate(folders):
            rank[(lib, folder)] = (li, fi)
    owner = {}  # folder name -> library, for the folders of other libraries
    for lib, folders in LAYERS:
        for folder in folders:
            if folder:
                owner.setdefault(folder, lib)

    errors = []
    for li, (lib, _) in enumerate(LAYERS):
        src = os.path.join(root, lib, "src")
        for dirpath, _, files in os.walk(src):
            rel = os.path.relpath(dirpath, src)
            here_folder = "" if rel == "." else rel.split(os.sep)[0]
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                if (lib, here_folder) not in rank:
                    errors.append("%s: the folder %s/src/%s has no place in the layer order (tools/check_layers.py)"
                                  % (shown, lib, here_folder))
                    continue
                here = rank[(lib, here_folder)]
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                for m in INCLUDE.finditer(text):
                    inc = m.group(1)
                    folder = folder_of(inc)
                    if folder == here_folder or os.path.exists(os.path.join(dirpath, inc)):
                        continue
                    if folder and not os.path.exists(os.path.join(src, inc)):
                        other = owner.get(folder)
                        if other is None or other == lib:
                            continue  # not a project header (or a generated one)
                        there = rank[(other, folder)]
                    else:
                        there = rank.get((lib, folder))
                        if there is None:
                            continue
                    if there > here:
                        line = text.count("\n", 0, m.start()) + 1
                        errors.append('%s:%d: includes "%s", a layer above %s/src/%s' %
                                      (shown, line, inc, lib, here_folder or "."))
    return errors


# (file, include) pairs that must each be reported as upward.
INJECTED = [
    ("engine/src/text/utf8.h", "runtime/value.h"),
    ("engine/src/runtime/value.h", "model/answer.h"),
    ("engine/src/json/value.h", "base/flow.h"),
    ("statistics/src/base/flow.h", "numerics/detail.h"),
    ("statistics/src/numerics/detail.h", "stats_model/dispatch.h"),
    ("desktop/src/fonts/font_families.h", "ui/theme.h"),
]


def check_injected(root):
    with tempfile.TemporaryDirectory() as tmp:
        for lib, _ in LAYERS:
            shutil.copytree(os.path.join(root, lib, "src"), os.path.join(tmp, lib, "src"))
        before = set(check(tmp))
        for path, inc in INJECTED:
            with open(os.path.join(tmp, path), "a", encoding="utf-8") as fh:
                fh.write('\n#include "%s"\n' % inc)
        after = set(check(tmp)) - before
    missed = [(p, i) for p, i in INJECTED if not any(e.startswith(p + ":") and '"%s"' % i in e for e in after)]
    for p, i in missed:
        print('not reported: %s including "%s"' % (p, i))
    print("%d of %d injected upward includes reported" % (len(INJECTED) - len(missed), len(INJECTED)))
    return 1 if missed else 0


def main():
    args = sys.argv[1:]
    injected = "--injected" in args
    args = [a for a in args if a != "--injected"]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if injected:
        return check_injected(root)
    errors = check(root)
    for e in errors:
        print(e)
    print("%d upward includes or unplaced folders" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
