#!/usr/bin/env python3
"""Writes the question reader's evaluation set, questions.jsonl.

Each capability gets questions in several styles, built from the hand-written
phrasings in phrases.py and the capability's worked example: a textbook
exercise, a conversational question, a symbolic statement, a terse query, a
misspelling, percentages where the capability takes a confidence or a
significance level, a direction for tests, a matrix with rows separated by
semicolons, and one question that leaves a required input out. The
off-topic questions at the end must not be answered.

Each line: {"topic", "key", "style", "question", "outcome", "inputs"}
("inputs" only for SOLVED; the expected key is null off topic).
    python3 tools/eval/ask/make_eval.py > tools/eval/ask/questions.jsonl
"""
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from phrases import PHRASES  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")

OFF_TOPIC = [
    "What is the speed of light in a vacuum?",
    "How do I bake sourdough bread?",
    "Hello there!",
    "Good morning, how are you today?",
    "What is the capital of France?",
    "Convert 5 miles to kilometres.",
    "How much baking soda goes in a cake?",
    "Tell me a joke about cats.",
    "asdf qwerty zxcv",
    "What force accelerates a 3 kg mass at 2 m/s^2?",
    "Who wrote Hamlet?",
    "How long should I boil an egg?",
    "What is the boiling point of water at sea level?",
    "Translate hello into Spanish.",
    "Thanks, goodbye!",
    "blorp snark wibble 42",
    "What is the kinetic energy of a 2 kg ball moving at 3 m/s?",
    "Recommend a good movie for tonight.",
    "How many cups are in a quart?",
    "What time is sunset in Oslo?",
    "Explain photosynthesis in simple terms.",
    "Is it going to rain tomorrow?",
    "How do I fix a flat bicycle tyre?",
    "What is the wavelength of red light?",
]


def label(meaning):
    """A short phrase for an input, from its meaning."""
    m = re.split(r"\s*\(|\s*\[|:|,|\s+as a\s+|\s+instead\b", meaning)[0].strip()
    m = re.sub(r"^(the|a|an)\s+", "", m)
    return m


def numbers(text):
    return [float(t) for t in re.findall(r"[-+]?\d*\.?\d+(?:[eE][-+]?\d+)?", text)]


def value_of(inp, v):
    """The expected value as the reader gives it: lists as numbers, numbers as floats."""
    t = inp.get("type", "number")
    if t == "vector":
        return numbers(v) if isinstance(v, str) else [float(x) for x in v]
    if t == "matrix":
        return json.loads(v) if isinstance(v, str) else v
    if t == "choice":
        return v
    return float(v)


def fmt_num(x):
    return str(int(x)) if float(x).is_integer() else repr(float(x))


def list_text(xs, sep=", "):
    return sep.join(fmt_num(x) for x in xs)


def matrix_semicolons(m):
    return "[" + "; ".join(", ".join(fmt_num(x) for x in row) for row in m) + "]"


def matrix_brackets(m):
    return "[" + ", ".join("[" + ", ".join(fmt_num(x) for x in row) + "]" for row in m) + "]"


# Common misspellings of the words people type most.
MISSPELLINGS = {
    "average": "avrage", "standard": "standerd", "deviation": "deviaton", "median": "medain",
    "variance": "varience", "probability": "probablity", "confidence": "confidance", "interval": "intervel",
    "correlation": "corelation", "regression": "regresion", "covariance": "covarience",
    "coefficient": "coefficent", "skewness": "skewnes", "geometric": "geometic", "percentile": "percentil",
    "outliers": "outlyers", "ANOVA": "annova", "McNemar": "mcnemars",
}


def misspell(phrase):
    """A common misspelling of one word, else the phrase typed sloppily:
    lower case, without apostrophes and hyphens."""
    words = phrase.split(" ")
    for i, w in enumerate(words):
        if w in MISSPELLINGS:
            words[i] = MISSPELLINGS[w]
            return " ".join(words)
    return phrase.lower().replace("'", "").replace("-", " ")


def main():
    top = json.load(open(os.path.join(ROOT, "data", "model.json")))
    out = []
    for t in top["topics"]:
        for key in t["caps"]:
            path = glob.glob(os.path.join(ROOT, "data", "capabilities", "*", key + ".json"))[0]
            cap = json.load(open(path))
            ex = cap.get("example", {})
            inputs = [i for i in cap["inputs"] if i["symbol"] in ex]
            expected = {i["symbol"]: value_of(i, ex[i["symbol"]]) for i in inputs}
            phr = PHRASES[key]
            topic = t["topic"]

            def add(style, q, outcome="SOLVED", exp=expected):
                rec = {"topic": topic, "key": key, "style": style, "question": q, "outcome": outcome}
                if outcome == "SOLVED":
                    rec["inputs"] = exp
                out.append(rec)

            def stated(inp, val, how):
                sym, typ = inp["symbol"], inp.get("type", "number")
                lab = label(inp.get("meaning", sym))
                if typ == "vector":
                    xs = expected[sym]
                    if how == "symbol":
                        return f"{sym} = [{list_text(xs)}]"
                    return f"{lab}: {list_text(xs)}"
                if typ == "matrix":
                    if how == "symbol":
                        return f"{sym} = {matrix_brackets(expected[sym])}"
                    if how == "semicolon":
                        return f"{lab} {matrix_semicolons(expected[sym])}"
                    return f"{lab} {matrix_brackets(expected[sym])}"
                if typ == "choice":
                    return val if how != "symbol" else f"{sym} = {val}"
                x = expected[sym]
                if how == "symbol":
                    return f"{sym} = {fmt_num(x)}"
                if how == "percent" and sym in ("confidence",):
                    return f"{fmt_num(x * 100)}% confidence"
                if how == "percent" and sym in ("alpha",):
                    return f"a {fmt_num(x * 100)}% significance level"
                return f"{lab} {fmt_num(x)}"

            def data(how):
                parts = [stated(i, ex[i["symbol"]], how) for i in inputs]
                return "; ".join(parts)

            only_vector = len(inputs) == 1 and inputs[0].get("type") == "vector"
            xs = expected[inputs[0]["symbol"]] if only_vector else None

            # 1. textbook
            if only_vector:
                add("textbook", f"Find the {phr[0]} of the data {list_text(xs)}.")
            else:
                add("textbook", f"Find the {phr[0]} for {data('words')}.")
            # 2. conversational
            if only_vector:
                add("conversational", f"My measurements were {list_text(xs[:-1])} and {fmt_num(xs[-1])}. "
                                      f"What is the {phr[1]}?")
            else:
                add("conversational", f"I have {data('words')}. What is the {phr[1]}?")
            # 3. symbolic
            add("symbolic", f"{data('symbol')}. What is the {phr[0]}?")
            # 4. terse
            if only_vector:
                add("terse", f"{phr[2]} of {list_text(xs, ' ')}")
            else:
                add("terse", f"{phr[2]}: {data('symbol')}")
            # 5. misspelling
            if only_vector:
                add("misspelling", f"what is the {misspell(phr[0])} of {list_text(xs)}")
            else:
                add("misspelling", f"Calculate the {misspell(phr[0])} for {data('words')}.")
            # 6. percentages
            if any(i["symbol"] in ("confidence", "alpha") for i in inputs):
                add("percent", f"Find the {phr[0]} for {data('percent')}.")
            # 7. direction of a test
            alt = next((i for i in cap["inputs"] if i["symbol"] == "alternative"), None)
            if alt:
                exp = dict(expected)
                exp["alternative"] = "greater"
                add("direction", f"Find the {phr[0]} for {data('words')}, testing whether it is greater.", exp=exp)
            # 8. matrix rows with semicolons
            if any(i.get("type") == "matrix" for i in inputs):
                add("semicolons", f"Find the {phr[0]} for {data('semicolon')}.")
            # 9. a required input left out
            req = [i for i in inputs if i.get("required", True)]
            if req:
                rest = [i for i in inputs if i is not req[-1]]
                text = "; ".join(stated(i, ex[i["symbol"]], "words") for i in rest)
                q = f"Find the {phr[0]} for {text}." if text else f"Find the {phr[0]}."
                add("missing", q, outcome="NEEDS_INPUT")
    for q in OFF_TOPIC:
        out.append({"topic": "off topic", "key": None, "style": "off topic", "question": q, "outcome": "NOT_ANSWERED"})
    for rec in out:
        print(json.dumps(rec, ensure_ascii=False))


if __name__ == "__main__":
    main()
