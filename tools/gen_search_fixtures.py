#!/usr/bin/env python3
"""Reference values for the capability search tests.

Run from the repository root with the system Python (it needs numpy):

    /usr/bin/python3 tools/gen_search_fixtures.py

It writes engine/tests/search/search_reference.json with:

  siphash      SipHash-1-3 with both keys zero of byte strings, taken from
               CPython's own hash(bytes) run with PYTHONHASHSEED=0 (CPython
               3.11 and later hash bytes with SipHash-1-3 and, with that seed,
               a zero key); texts are given as hex.
  fingerprint  the model fingerprint of the small test pack described in
               FINGERPRINT_PACK, built here as its byte stream and hashed the
               same way.
  idf          ln(1 + N / df) in single precision: N / df and the sum in
               float32 (numpy), the logarithm in double, rounded once to
               float32; written as the float32 value's exact double.
  worked       single-precision scores of the search's worked example, each
               step rounded to float32 as numpy does.
  pack         a small test pack (procedure records with plain ASCII texts),
               which the C++ test builds into a real index.
  searches     hits of queries over that pack: keys in order and scores,
               computed by the small float32 re-implementation of the
               reading, expansion, scoring and bonus rules below.
"""

import json
import math
import os
import struct
import subprocess
import sys

import re

import numpy as np

F = np.float32
OUT = os.path.join("engine", "tests", "search", "search_reference.json")


def siphash13_zero(data: bytes) -> int:
    """hash(data) in a CPython with PYTHONHASHSEED=0, as an unsigned value."""
    code = "import sys; d = bytes.fromhex(sys.argv[1]); print(hash(d) & (2**64 - 1))"
    env = dict(os.environ, PYTHONHASHSEED="0")
    out = subprocess.run([sys.executable, "-c", code, data.hex()], env=env, check=True,
                         capture_output=True, text=True).stdout
    value = int(out)
    # CPython maps a hash of -1 to -2; such a text would not be a fair reference.
    assert value != (2**64 - 2), "pick another text"
    return value


def f32(x) -> float:
    return float(F(x))


def idf(n, df):
    x = F(1.0) + F(n) / F(df)
    return f32(math.log(float(x)))


# ---- The test pack used by the fingerprint and the scores ----
# Each procedure: key, name, topic, method, keywords, inputs (symbol, meaning),
# outputs (meaning), templates, questions.
FINGERPRINT_PACK = {
    "model": "testmodel",
    "version": "0.1",
    "forms": 3,
    "formulas": ["kinetic_energy"],
    "procedures": [
        {"key": "mean", "name": "Sample mean", "templates": 2, "inputs": 1},
        {"key": "welch_t_test", "name": "Welch's t-test", "templates": 0, "inputs": 4},
    ],
}


def fingerprint_stream(p):
    out = bytearray()

    def text(t):
        out.extend(t.encode("utf-8"))
        out.append(0xFF)

    def count(n):
        out.extend(struct.pack("<Q", n))

    text(p["model"])
    text(p["version"])
    count(p["forms"])
    for k in p["formulas"]:
        text(k)
    for proc in p["procedures"]:
        text(proc["key"])
        text(proc["name"])
        count(proc["templates"])
        count(proc["inputs"])
    return bytes(out)


def main():
    ref = {}

    texts = [b"a", b"abc", b"abcdefg", b"abcdefgh", b"abcdefghi", b"\xff",
             bytes(range(0, 64)), "QOVARN ∑ µ".encode("utf-8"), b"x" * 1000]
    ref["siphash"] = [{"hex": t.hex(), "hash": str(siphash13_zero(t))} for t in texts]

    ref["fingerprint"] = str(siphash13_zero(fingerprint_stream(FINGERPRINT_PACK)))

    pairs = [(110, 1), (110, 5), (110, 110), (1, 1), (4, 1), (4, 2), (4, 3), (3, 1), (3, 2), (7, 3),
             (367, 5), (1000, 999)]
    ref["idf"] = [{"n": n, "df": df, "idf": idf(n, df)} for n, df in pairs]

    # Worked example: field weight 4.0, exact match 1.0, idf(mean) 2.0,
    # idf(sample) 1.0; name words mean and sample.
    total = (F(4.0) * F(1.0)) * F(2.0)
    share = (F(2.0) * F(4.0)) / F(3.0)
    s1 = total + share
    weight_bonus = (F(3.0) * (F(1.0) + F(0.0))) / F(2.0)
    s2 = s1 + weight_bonus
    s3 = s2 + F(3.0)
    ref["worked"] = {
        "total": f32(total), "after_share": f32(s1), "after_weight": f32(s2), "final": f32(s3),
        "rounded": round_half_away(float(s3)),
    }

    ref["pack"] = PACK
    ref["searches"] = [{"query": q, "limit": lim, "hits": search(PACK, q, lim)} for q, lim in QUERIES]

    with open(OUT, "w", encoding="utf-8") as fh:
        json.dump(ref, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


STOP_WORDS = [
    "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was", "were",
    "be", "been", "by", "with", "from", "as", "that", "this", "these", "those", "it", "its", "what",
    "which", "who", "whom", "find", "compute", "calculate", "determine", "given", "give", "using",
    "use", "how", "does", "do", "if", "when", "where", "there", "then", "than", "into", "per", "has",
    "have", "had", "will", "would", "can", "could", "should", "must", "we", "you", "your", "our", "i",
    "me", "my", "they", "their", "he", "she", "his", "her", "them", "so", "such", "each", "any", "all",
    "some", "about", "after", "before", "over", "under", "between", "through", "during", "out", "up",
    "down", "off", "not", "no", "only", "also", "very", "just", "please", "evaluate", "obtain", "get",
    "whats", "what's", "let", "suppose", "assume", "consider", "value", "result", "answer",
]
assert len(STOP_WORDS) == 110

# Plain ASCII texts only: words are runs of letters, no hyphens or apostrophes.
PACK = [
    {"key": "mean", "name": "Sample mean", "topic": "descriptive_statistics",
     "method": "sum divided by count", "keywords": ["average"],
     "inputs": ["data list"], "outputs": ["sample mean", "number of data"],
     "templates": ["Average of numbers"], "questions": ["Find the mean of the data"]},
    {"key": "median", "name": "Median", "topic": "descriptive_statistics",
     "method": "middle of the sorted data", "keywords": ["middle", "average"],
     "inputs": ["data list"], "outputs": ["median"],
     "templates": ["Middle value of sorted data"], "questions": []},
    {"key": "welch_t_test", "name": "Welch t test", "topic": "hypothesis_tests",
     "method": "Welch Satterthwaite degrees of freedom", "keywords": ["unequal variances"],
     "inputs": ["first sample", "second sample"], "outputs": ["t statistic", "p"],
     "templates": ["Compare two means with unequal variances"], "questions": []},
    {"key": "variance", "name": "Sample variance", "topic": "",
     "method": "squared deviations from the mean", "keywords": [],
     "inputs": ["data list"], "outputs": ["variance"],
     "templates": [], "questions": ["What is the variance of the data"]},
    {"key": "one_way_anova", "name": "One way analysis of variance", "topic": "analysis_of_variance",
     "method": "between and within group sums of squares", "keywords": ["anova", "means"],
     "inputs": ["groups"], "outputs": ["F statistic", "p"],
     "templates": ["Compare the means of several groups"], "questions": []},
]

QUERIES = [("mean ", 60), ("mean", 60), ("Sample mean", 60), ("varience ", 60), ("var", 60),
           ("welch t test", 60), ("one way anova ", 60), ("average", 60), ("the ", 60),
           ("compare means ", 1), ("compare means ", 2), ("sd", 60), ("MEDIAN", 60),
           ("groups of data", 60), ("statistic", 60)]


def normalize(w):
    if w == "times":
        return w
    if len(w) >= 5 and w.endswith("ies"):
        return w[:-3] + "y"
    if len(w) >= 4 and w.endswith("s") and not w.endswith(("ss", "us", "is")):
        return w[:-1]
    return w


def content_words(text):
    out = []
    for w in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text):
        w = w.lower()
        if w in STOP_WORDS:
            continue
        n = normalize(w)
        if n not in STOP_WORDS:
            out.append(n)
    return out


def field(texts, weight):
    words = set()
    for t in texts:
        words.update(content_words(t))
    return (F(weight), words)


def document(p):
    return {
        "key": p["key"], "name": p["name"],
        "fields": [
            field([p["name"]], 4.0), field([p["key"].replace("_", " ")], 3.5),
            field(p["keywords"], 3.0), field([p["topic"].replace("_", " ")], 2.0),
            field(p["inputs"] + p["outputs"], 1.5), field(p["templates"] + p["questions"], 1.0),
            field([p["method"]], 0.7),
        ],
    }


def levenshtein_bounded(a, b, m):
    prev = list(range(len(b) + 1))
    for i in range(1, len(a) + 1):
        cur = [i] + [0] * len(b)
        for j in range(1, len(b) + 1):
            cur[j] = min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (0 if a[i - 1] == b[j - 1] else 1))
        if min(cur) > m:
            return m + 1
        prev = cur
    return prev[-1]


def expand(vocab, word, typing):
    c = len(word)
    out = []
    for t in vocab:
        if t == word:
            out.append((t, F(1.0)))
            continue
        if c <= 1:
            continue
        prefix_ok = c >= 4 or c == 3 or (c == 2 and typing)
        if prefix_ok and t.startswith(word):
            out.append((t, F(0.85) if typing else F(0.7)))
            continue
        if c < 4:
            continue
        m = 1 if c <= 6 else 2
        a, b = word[:40], t[:40]
        if abs(len(a) - len(b)) > m:
            continue
        d = levenshtein_bounded(a, b, m)
        if d <= m:
            out.append((t, F(0.65) if d <= 1 else F(0.5)))
    out.sort(key=lambda x: (-float(x[1]), x[0].encode()))
    return out[:40]


def search(pack, query, limit):
    docs = [document(p) for p in pack]
    df = {}
    for d in docs:
        words = set()
        for _, ws in d["fields"]:
            words |= ws
        for w in words:
            df[w] = df.get(w, 0) + 1
    n = max(len(docs), 1)
    idf_of = {w: F(idf(n, c)) for w, c in df.items()}
    vocab = sorted(idf_of, key=lambda w: w.encode())
    name_words = []
    for d in docs:
        ws = sorted(set(content_words(d["name"])), key=lambda w: w.encode())
        total = F(0.0)
        for w in ws:
            total = total + idf_of.get(w, F(0.0))
        name_words.append((ws, total))

    q = query[:200]
    typing = not (q and q[-1].isspace())
    words = [w.lower().replace("'", "") for w in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", q)][:12]
    lists = []
    for i, w in enumerate(words):
        last = typing and i == len(words) - 1
        if w in STOP_WORDS and not last:
            continue
        lists.append(expand(vocab, normalize(w), last))
    s = q.strip().lower()

    hits = []
    for i, d in enumerate(docs):
        total = F(0.0)
        for lst in lists:
            best = F(0.0)
            for term, mw in lst:
                idf_t = idf_of.get(term, F(0.0))
                for fw, ws in d["fields"]:
                    if term in ws:
                        best = max(best, (fw * mw) * idf_t)
            total = total + best
        if total > 0:
            hits.append([i, total])
    strong = {t for lst in lists for t, mw in lst if mw >= F(1.0)}
    for h in hits:
        ws, u = name_words[h[0]]
        if u > 0:
            acc = F(0.0)
            for w in ws:
                if w in strong:
                    acc = acc + idf_of.get(w, F(0.0))
            h[1] = h[1] + (acc * F(4.0)) / u
    hits.sort(key=lambda h: (-float(h[1]), docs[h[0]]["key"].encode()))
    best_weight = {}
    for lst in lists:
        for t, mw in lst:
            best_weight[t] = max(best_weight.get(t, F(0.0)), mw)
    for h in hits:
        d = docs[h[0]]
        ws, _ = name_words[h[0]]
        if ws:
            acc = F(0.0)
            for w in ws:
                acc = acc + best_weight.get(w, F(0.0))
            h[1] = h[1] + (acc * F(3.0)) / F(len(ws))
        if s:
            if s.replace(" ", "_") == d["key"].lower():
                h[1] = h[1] + F(10.0)
            elif len(s) >= 3 and s in d["name"].lower():
                h[1] = h[1] + F(3.0)
    hits.sort(key=lambda h: (-float(h[1]), docs[h[0]]["key"].encode()))
    hits = hits[:limit]
    return [{"key": docs[i]["key"], "score": round_half_away(float(sc))} for i, sc in hits]


def round_half_away(x):
    scaled = x * 1000.0
    r = math.floor(abs(scaled) + 0.5) * (1 if scaled >= 0 else -1)
    return r / 1000.0


if __name__ == "__main__":
    main()
