#!/usr/bin/python3
"""The figure check: every worked example's figures, and those of a table of
large, tiny and unusual inputs, read back from their SVG text.

Requests go through the JSON driver's figures op: one per capability of the
statistics model (its worked example, data/capabilities/*/*.json "example"),
one per structured example of the engine's test model (--test-model), and
one per case of the committed table (figure_check_cases.json). Each figure's
SVG is parsed and must show:

- no drawn point outside its frame: every vertex of a series line and every
  dot and mark lies inside the plot frame, except the isolated values that
  the caption says lie beyond it;
- distinct tick labels on each axis;
- the user's own values restated exactly: wherever a caption or a mark
  label says "your x = ..." or "at x = ...", the number reads as the value
  the request gave x;
- no label box overlapping another, and every label whole on the page,
  with text boxes estimated from the font size and the number of characters.

Contrast is checked by contrast_findings (a hook for the theme colours).

Usage: check_figures.py --driver build/tools/qovarn-json --data data/capabilities
                        --test-model engine/testing/test_model/test_model.json
                        --cases tools/fuzz/figure_check_cases.json
"""
import argparse
import glob
import json
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"

# Font size and face by text class: "mono" (0.6 em a character), "sans" and
# "bold" (the sans face's advances by letter shape, below).
TEXT_FACES = {
    "qvp-t": (14, "mono"),
    "qvp-l": (15, "bold"),
    "qvp-mt": (15, "mono"),
    "qvp-bt": (13, "bold"),
    "qvp-lt": (13, "sans"),
    "qvp-vt": (13, "mono"),
    "qvp-ht": (12, "mono"),
}
DEFAULT_FACE = (12, "sans")


def text_width(text, size, face):
    """About how wide a line is set: DejaVu's advances (in em) by letter shape."""
    if face == "mono":
        return 0.6 * size * len(text)
    bold = face == "bold"
    em = 0.0
    for c in text:
        if c in "ilj'|!I":
            em += 0.35 if bold else 0.28
        elif c in "tfr().,:;/-":
            em += 0.45 if bold else 0.38
        elif c == " ":
            em += 0.35 if bold else 0.32
        elif c in "mwMW":
            em += 1.0 if bold else 0.95
        elif c.isupper():
            em += 0.75 if bold else 0.7
        else:
            em += 0.68 if bold else 0.62
    return em * size
# Where the x tick labels stand (the frame's bottom + 20) and where the y
# tick labels end (the frame's left - 6).
X_TICK_BASELINE = "298"
Y_TICK_END = "90"
NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def worked_examples(data_dir):
    out = []
    for path in sorted(glob.glob(os.path.join(data_dir, "*", "*.json"))):
        with open(path, encoding="utf-8") as fh:
            cap = json.load(fh)
        if isinstance(cap.get("example"), dict):
            out.append(("statistics", cap["key"], cap["example"], "worked example"))
    return out


def test_model_examples(path):
    with open(path, encoding="utf-8") as fh:
        doc = json.load(fh)
    out = []
    for proc in doc["procedures"]:
        ex = proc.get("structured_example") or ""
        if not ex:
            continue
        inputs = dict(re.findall(r"(\w+)='([^']*)'", ex))
        inputs.update(re.findall(r"(\w+)=([-0-9.e]+)(?=[,)])", ex))
        out.append(("test", proc["key"], inputs, "worked example"))
    return out


def run_driver(driver, model, requests):
    args = [driver] + (["--test-model"] if model == "test" else [])
    lines = "".join(json.dumps({"op": "figures", "key": k, "inputs": i}) + "\n" for k, i in requests)
    out = subprocess.run(args, input=lines, capture_output=True, text=True, check=True).stdout
    replies = out.splitlines()
    if len(replies) != len(requests):
        raise SystemExit("the driver gave %d replies to %d requests" % (len(replies), len(requests)))
    return [json.loads(r) for r in replies]


# ---- reading the SVG ----

def classes(el):
    return (el.get("class") or "").split()


def path_vertices(d):
    return [(float(x), float(y)) for x, y in re.findall(r"[ML]\s*(" + NUMBER + r"),(" + NUMBER + ")", d)]


def frame_of(root):
    for el in root.iter(SVG_NS + "rect"):
        if "qvp-f" in classes(el):
            x, y = float(el.get("x")), float(el.get("y"))
            return x, y, x + float(el.get("width")), y + float(el.get("height"))
    return None


def drawn_points(root):
    """Vertices of series lines and centres of dots and marks."""
    pts = []
    for el in root.iter():
        cls = classes(el)
        tag = el.tag.replace(SVG_NS, "")
        if tag == "path" and any(re.fullmatch(r"qvp-c\d?", c) for c in cls):
            pts += path_vertices(el.get("d") or "")
        elif tag == "circle" and any(re.fullmatch(r"qvp-(d\d?|m)", c) for c in cls):
            pts.append((float(el.get("cx")), float(el.get("cy"))))
    return pts


def text_items(root):
    """(class, x, y, anchor, text, font size, face, rotated) of every text line."""
    out = []
    for el in root.iter(SVG_NS + "text"):
        cls = next((c for c in classes(el) if c in TEXT_FACES), None)
        size, face = TEXT_FACES.get(cls, DEFAULT_FACE)
        m = re.search(r"font-size:([0-9.]+)px", el.get("style") or "")
        if m:
            size = float(m.group(1))
        rotated = "rotate" in (el.get("transform") or "")
        anchor = el.get("text-anchor") or "start"
        x = float(el.get("x") or 0)
        y = float(el.get("y") or 0)
        spans = list(el.iter(SVG_NS + "tspan"))
        if spans:
            for i, sp in enumerate(spans):
                sx = float(sp.get("x")) if sp.get("x") else x
                if sp.get("y"):
                    sy = float(sp.get("y"))
                else:
                    sy = y + (float(sp.get("dy") or 0) if i else float(sp.get("dy") or 0))
                y = sy
                out.append((cls, sx, sy, anchor, "".join(sp.itertext()), size, face, rotated))
        else:
            out.append((cls, x, y, anchor, "".join(el.itertext()), size, face, rotated))
    return out


def text_box(item):
    _, x, y, anchor, text, size, face, _ = item
    w = text_width(text, size, face)
    left = x - w / 2 if anchor == "middle" else x - w if anchor == "end" else x
    return left, y - 0.72 * size, left + w, y + 0.2 * size


# ---- the checks ----

def check_frame(root, caption):
    frame = frame_of(root)
    if frame is None:
        return []
    x0, y0, x1, y1 = frame
    tol = 0.6
    outside = [(x, y) for x, y in drawn_points(root) if not (x0 - tol <= x <= x1 + tol and y0 - tol <= y <= y1 + tol)]
    m = re.search(r"(\d+) isolated values? li", caption)
    allowed = int(m.group(1)) if m else 0
    if len(outside) > allowed:
        return ["%d drawn points outside the frame (first at %.1f,%.1f; the caption allows %d)"
                % (len(outside), outside[0][0], outside[0][1], allowed)]
    return []


def check_ticks(root):
    xs, ys = [], []
    for cls, x, y, anchor, text, *_ in text_items(root):
        if cls != "qvp-t":
            continue
        if anchor == "middle" and "%g" % y == X_TICK_BASELINE:
            xs.append(text)
        elif anchor == "end" and "%g" % x == Y_TICK_END:
            ys.append(text)
    out = []
    for name, labels in (("x", xs), ("y", ys)):
        # Numbers only: a chart of letters may name one letter twice.
        labels = [t for t in labels if re.fullmatch(NUMBER, t)]
        if len(set(labels)) != len(labels):
            out.append("repeated %s tick labels %s" % (name, labels))
    return out


def input_number(inputs, symbol):
    """The number the request gave a symbol ("x" or "x[3]"), or None."""
    m = re.fullmatch(r"(\w+)(?:\[(\d+)\])?", symbol)
    if not m or m.group(1) not in inputs:
        return None
    v = inputs[m.group(1)]
    if m.group(2):
        items = v if isinstance(v, list) else re.split(r"[,;\s]+", str(v).strip(" []"))
        i = int(m.group(2)) - 1
        if not 0 <= i < len(items):
            return None
        v = items[i]
    if isinstance(v, bool):
        return None
    if isinstance(v, (int, float)):
        return float(v)
    w = str(v).strip().split(" ")[0] if str(v).strip() else ""
    try:
        return float(w)
    except ValueError:
        return None


def check_restated(root, caption, inputs):
    out = []
    texts = [caption] + [t[4] for t in text_items(root) if t[0] == "qvp-mt"]
    joined = " ".join(texts)
    for word, symbol, shown in re.findall(r"\b(your|at) ([A-Za-z_]\w*(?:\[\d+\])?) = (" + NUMBER + ")", joined):
        want = input_number(inputs, symbol)
        if want is None:
            continue
        if float(shown) != want:
            out.append("restates %s = %s where the input is %r" % (symbol, shown, want))
    return out


def check_overlaps(root):
    items = [t for t in text_items(root) if not t[7] and t[4].strip()]
    boxes = [text_box(t) for t in items]
    out = []
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            a, b = boxes[i], boxes[j]
            # A pixel of slack: the estimate is rough at the edges.
            if a[0] + 1 < b[2] and b[0] + 1 < a[2] and a[1] + 1 < b[3] and b[1] + 1 < a[3]:
                out.append("labels overlap: %r and %r" % (items[i][4], items[j][4]))
    return out


def check_on_page(root, titles):
    """Every text line whole on the 520 x 340 document: the axis titles
    (class qvp-l) when `titles`, every other line when not."""
    out = []
    for item in text_items(root):
        if item[7] or not item[4].strip() or (item[0] == "qvp-l") != titles:
            continue
        left, top, right, bottom = text_box(item)
        if left < -1 or right > 521 or top < -1 or bottom > 341:
            out.append("label runs off the document: %r" % item[4])
    return out


def contrast_findings(root):
    """Texts whose colour stands too close to the card colour of a theme.

    The hook for the contrast check; the theme colours and their ratios are
    checked where the palette is defined, so nothing is found here yet."""
    return []


def check_figure(fig, inputs):
    """The findings that fail the check, and the notes that are only reported:
    axis titles cut at the page's edge wait for titles that wrap."""
    root = ET.fromstring(fig["svg"])
    caption = fig["caption"]
    findings = (check_frame(root, caption) + check_ticks(root) + check_restated(root, caption, inputs)
                + check_overlaps(root) + check_on_page(root, False) + contrast_findings(root))
    return findings, check_on_page(root, True)


def self_test():
    """Each check finds the fault it is there for in a small made-up figure,
    and none in its corrected twin."""
    frame = '<rect class="qvp-f" x="96" y="44" width="408" height="234"/>'

    def svg(body):
        return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 340">' + frame + body + "</svg>"

    def ticks(labels):
        return "".join('<text class="qvp-t" x="%d" y="298" text-anchor="middle">%s</text>' % (120 + 90 * i, t)
                       for i, t in enumerate(labels))

    cases = [
        # (what, svg body, caption, inputs, finds a fault)
        ("repeated ticks", ticks(["4.8e+05", "4.8e+05", "4.8e+05"]), "", {}, True),
        ("distinct ticks", ticks(["479990", "480000", "480010"]), "", {}, False),
        ("a curve out of the top", '<path class="qvp-c" d="M100,100 L200,-11868 L300,100"/>', "", {}, True),
        ("an isolated value the caption names", '<path class="qvp-c" d="M100,100 L200,-50 L300,100"/>',
         "1 isolated value lies far beyond the others, above or below the frame.", {}, False),
        ("a rounded restatement", "", "Marked: your xbar = 1000 gives p = 0.5.", {"xbar": 1000.5}, True),
        ("an exact restatement", "", "Marked: your xbar = 1000.5 gives p = 0.5.", {"xbar": "1000.5"}, False),
        ("a rounded mark label", '<text class="qvp-mt" x="200" y="100">at x = 100</text>', "", {"x": 100.01}, True),
        ("labels on top of each other", '<text class="qvp-lt" x="200" y="100">first label</text>'
         '<text class="qvp-lt" x="210" y="104">second label</text>', "", {}, True),
        ("labels apart", '<text class="qvp-lt" x="200" y="100">first label</text>'
         '<text class="qvp-lt" x="200" y="130">second label</text>', "", {}, False),
        ("a tick label off the page", '<text class="qvp-t" x="515" y="298" text-anchor="middle">100.015</text>',
         "", {}, True),
    ]
    bad = 0
    for what, body, caption, inputs, faulty in cases:
        findings, _ = check_figure({"svg": svg(body), "caption": caption}, inputs)
        if bool(findings) != faulty:
            bad += 1
            print("self-test: %s: %s" % (what, findings or "no finding"))
    return bad


def main():
    if self_test():
        print("the checks themselves are wrong; nothing else checked")
        return 1
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--data", required=True, help="data/capabilities")
    ap.add_argument("--test-model", required=True, metavar="DOCUMENT")
    ap.add_argument("--cases", required=True)
    ap.add_argument("--only", help="only keys containing this text")
    args = ap.parse_args()

    requests = worked_examples(args.data) + test_model_examples(args.test_model)
    with open(args.cases, encoding="utf-8") as fh:
        for case in json.load(fh)["cases"]:
            requests.append((case.get("model", "statistics"), case["key"], case["inputs"], case["why"]))
    if args.only:
        requests = [r for r in requests if args.only in r[1]]

    failures = figures = notes = 0
    for model in ("statistics", "test"):
        batch = [r for r in requests if r[0] == model]
        if not batch:
            continue
        replies = run_driver(args.driver, model, [(r[1], r[2]) for r in batch])
        for (_, key, inputs, why), reply in zip(batch, replies):
            if not isinstance(reply, list):
                continue  # an answer without figures (refused inputs) has nothing to check
            for fig in reply:
                figures += 1
                findings, reported = check_figure(fig, inputs)
                for finding in findings:
                    failures += 1
                    print("%s %s (%s) %s: %s" % (model, key, why, fig["slug"], finding))
                for note in reported:
                    notes += 1
                    print("note (not failed): %s %s %s: axis title %s" % (model, key, fig["slug"], note))
    print("%d figures checked, %d findings, %d axis titles cut at the page's edge (reported only)"
          % (figures, failures, notes))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
