#!/usr/bin/python3
"""Each figure fixture of the engine's test model gets a figure of its kind
through the JSON driver's figures op, and every figure draws in both themes.

The fixtures are the test model's capabilities of topic "figures"; their
worked examples are read from the structured examples of its model document
(engine/testing/test_model/test_model.json). For each, one figures line
goes through `qovarn-json --test-model`; the reply must be a list of 1 to 4
figures, one of whose titles shows the kind below, each SVG well-formed XML
with an svg root; then every SVG is drawn by `figure_gallery --raster` in the
light and the dark theme.

Usage: check_fixture_figures.py --driver build/tools/qovarn-json
                                --gallery build/tools/figure_gallery
                                --test-model engine/testing/test_model/test_model.json
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The figure kind each fixture is there for, by a piece of its title.
KINDS = {
    "quadratic_roots": "The roots in the complex plane",
    "shift_cipher": "How far each letter of text moves",
    "prefix_code": "for growing prefixes of text",
    "truth_value": "Truth table: value for every value of p, q, r",
    "satisfiable": "Truth table of f over p, q",
    "equivalent": "Truth table of f and g over p, q",
    "genetic_cross": "for each genotype of each gene of p2",
    "shortest_path": "The network of g (5 nodes, 6 edges)",
    "vector_sum": "The vectors in the plane",
}


def fixtures(path):
    with open(path, encoding="utf-8") as fh:
        doc = json.load(fh)
    out = []
    for proc in doc["procedures"]:
        if proc.get("topic") != "figures":
            continue
        ex = proc.get("structured_example", "")
        inputs = dict(re.findall(r"(\w+)='([^']*)'", ex))
        inputs.update(re.findall(r"(\w+)=([-0-9.e]+)", ex))
        out.append((proc["key"], inputs))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--gallery", required=True)
    ap.add_argument("--test-model", required=True, metavar="DOCUMENT")
    args = ap.parse_args()
    cases = fixtures(args.test_model)
    failures = []
    missing = sorted(set(KINDS) - {k for k, _ in cases})
    if missing:
        failures.append("fixtures missing from the test model: %s" % ", ".join(missing))
    lines = [json.dumps({"op": "figures", "key": k, "inputs": i}) for k, i in cases]
    proc = subprocess.run([args.driver, "--test-model"], input=("\n".join(lines) + "\n").encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    replies = proc.stdout.decode("utf-8").splitlines()
    if proc.returncode != 0 or proc.stderr or len(replies) != len(lines):
        sys.exit("driver failed: status %d, %d replies for %d lines\n%s" %
                 (proc.returncode, len(replies), len(lines), proc.stderr.decode("utf-8", "replace")))
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for (key, _), reply in zip(cases, replies):
            figs = json.loads(reply)
            if not isinstance(figs, list) or not 1 <= len(figs) <= 4:
                failures.append("%s: %d figures" % (key, len(figs) if isinstance(figs, list) else -1))
                continue
            titles = [f["title"] for f in figs]
            print("%s: %s" % (key, " | ".join(titles)))
            if key not in KINDS:
                failures.append("%s: no kind is expected of this fixture" % key)
            elif not any(KINDS[key] in t for t in titles):
                failures.append("%s: no figure titled '%s'" % (key, KINDS[key]))
            for f in figs:
                try:
                    root = ET.fromstring(f["svg"])
                    if root.tag != "{http://www.w3.org/2000/svg}svg":
                        raise ValueError("root %s" % root.tag)
                except (ET.ParseError, ValueError) as e:
                    failures.append("%s: %s does not parse: %s" % (key, f["slug"], e))
                    continue
                path = os.path.join(tmp, f["slug"] + ".svg")
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(f["svg"])
                files.append(path)
        drawn = subprocess.run([args.gallery, "--raster"] + files, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        print(drawn.stdout.decode("utf-8", "replace").strip())
        if drawn.returncode != 0 or not files:
            failures.append("figures that do not draw in both themes (see above)")
    for f in failures:
        print("FAIL " + f)
    print("%d fixtures, %d failures" % (len(cases), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
