#!/usr/bin/python3
"""Checks that includes point one way inside and between the libraries.

Each library's source folders are listed from the bottom layer up. A file
may include headers of its own folder, of a folder listed before its own,
and of any lower library; every other include of a project header is an
upward include and an error. A folder missing from the lists is an error
too: a new folder takes its place in the order here. The test material
(engine/testing) comes after the program's libraries, so that none of them
includes it; only the JSON driver and the gallery (tools/driver) sit above it.

The files of a library that links no GUI library (NO_GUI) may include, of
their own library, only one another, and no header of a GUI library.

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

# Bottom first: (library, its source folder, its folders). A library may use
# every library listed before it.
LAYERS = [
    ("engine", "engine/src", ["text", "json", "exact", "runtime", "symbolic", "model", "search", "ask", "compute",
                              "figures", ""]),
    ("statistics", "statistics/src", ["base", "validate", "numerics", "procedures", "stats_model"]),
    ("desktop", "desktop/src", ["fonts", "raster", "shell", "ui", "data", "math", "lookup", "bridge", "selftest",
                                "app", ""]),
    ("engine testing", "engine/testing", ["test_model"]),
    ("tools", "tools/driver", [""]),
]

# Files (by path prefix) of the libraries that link no GUI library; keep in
# step with their CMakeLists.txt.
NO_GUI = {
    "qv_desktop_data": ["desktop/src/data/", "desktop/src/lookup/search_bridge."],
    "qovarn-json": ["tools/driver/qovarn-json."],
}
GUI_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*<((?:GLFW|GL|librsvg|cairo|fontconfig|freetype)/[^>]*|'
                         r'imgui[^>]*|ft2build\.h|png\.h|stb_[^>]*)>', re.M)

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def folder_of(include):
    return include.split("/", 1)[0] if "/" in include else ""


def no_gui_library(shown):
    for lib, prefixes in NO_GUI.items():
        if any(shown.startswith(p) for p in prefixes):
            return lib
    return None


def check(root):
    # rank of every folder: (library index, layer index)
    rank = {}
    for li, (lib, _, folders) in enumerate(LAYERS):
        for fi, folder in enumerate(folders):
            rank[(lib, folder)] = (li, fi)
    owner = {}  # folder name -> library, for the folders of other libraries
    for lib, _, folders in LAYERS:
        for folder in folders:
            if folder:
                owner.setdefault(folder, lib)

    errors = []
    for li, (lib, base, _) in enumerate(LAYERS):
        src = os.path.join(root, base)
        for dirpath, _, files in os.walk(src):
            rel = os.path.relpath(dirpath, src)
            here_folder = "" if rel == "." else rel.split(os.sep)[0]
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                if (lib, here_folder) not in rank:
                    errors.append("%s: the folder %s/%s has no place in the layer order (tools/check_layers.py)"
                                  % (shown, base, here_folder))
                    continue
                here = rank[(lib, here_folder)]
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                no_gui = no_gui_library(shown)
                if no_gui:
                    for m in GUI_INCLUDE.finditer(text):
                        line = text.count("\n", 0, m.start()) + 1
                        errors.append('%s:%d: includes <%s>, a GUI header in %s, which links no GUI library' %
                                      (shown, line, m.group(1), no_gui))
                for m in INCLUDE.finditer(text):
                    inc = m.group(1)
                    folder = folder_of(inc)
                    if no_gui and os.path.exists(os.path.join(src, inc)):
                        if no_gui_library(os.path.join(base, inc)) != no_gui:
                            line = text.count("\n", 0, m.start()) + 1
                            errors.append('%s:%d: includes "%s", which is not part of %s (it links no GUI library)' %
                                          (shown, line, inc, no_gui))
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
                        errors.append('%s:%d: includes "%s", a layer above %s/%s' %
                                      (shown, line, inc, base, here_folder or "."))
    return errors


# (file, include) pairs that must each be reported as upward.
INJECTED = [
    ("engine/src/text/utf8.h", "runtime/value.h"),
    ("engine/src/runtime/value.h", "model/answer.h"),
    ("engine/src/json/value.h", "base/num.h"),
    ("statistics/src/base/num.h", "numerics/counted_doubles.h"),
    ("statistics/src/numerics/counted_doubles.h", "stats_model/dispatch.h"),
    ("desktop/src/fonts/font_families.h", "ui/theme.h"),
    ("engine/src/compute/solve_json.cpp", "test_model/test_model.h"),
    ("desktop/src/app/app.cpp", "test_model/test_model.h"),
    ("desktop/src/lookup/search_bridge.cpp", "lookup/question_routing.h"),
    ("desktop/src/data/catalogue.cpp", "<imgui.h>"),
    ("tools/driver/qovarn-json.cpp", "<GLFW/glfw3.h>"),
]


def check_injected(root):
    with tempfile.TemporaryDirectory() as tmp:
        for _, base, _ in LAYERS:
            shutil.copytree(os.path.join(root, base), os.path.join(tmp, base))
        before = set(check(tmp))
        for path, inc in INJECTED:
            with open(os.path.join(tmp, path), "a", encoding="utf-8") as fh:
                fh.write('\n#include %s\n' % (inc if inc.startswith("<") else '"%s"' % inc))
        after = set(check(tmp)) - before
    shown = {i: i if i.startswith("<") else '"%s"' % i for _, i in INJECTED}
    missed = [(p, i) for p, i in INJECTED if not any(e.startswith(p + ":") and shown[i] in e for e in after)]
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
