#!/usr/bin/env python3
"""Adds the common misspellings of the words a capability is named by (its
name and keywords) to its keywords, so that the search finds it and the
reader counts the misspelt word as one of its own. Running it again adds
nothing new.

    python3 tools/eval/ask/misspellings.py [--dry]
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', '..')
MIS = {
    "average": ["avrage"], "standard": ["standerd"], "deviation": ["deviaton"], "median": ["medain"],
    "variance": ["varience"], "probability": ["probablity"], "confidence": ["confidance"], "interval": ["intervel"],
    "correlation": ["corelation"], "regression": ["regresion"], "covariance": ["covarience"],
    "coefficient": ["coefficent"], "skewness": ["skewnes"], "geometric": ["geometic"], "percentile": ["percentil"],
    "outliers": ["outlyers"], "anova": ["annova"], "mcnemar": ["mcnemars"],
}
dry = '--dry' in sys.argv
for p in sorted(glob.glob(os.path.join(ROOT, 'data', 'capabilities', '*', '*.json'))):
    s=open(p).read(); d=json.loads(s)
    words=set(re.findall(r"[a-z]+", (d['name']+' '+' '.join(d['keywords'])).lower()))
    add=[m for w,ms in MIS.items() if w in words for m in ms if m not in d['keywords']]
    if not add: continue
    old=d['keywords']; new=old+add
    line='"keywords": '+json.dumps(old, ensure_ascii=False)
    assert s.count(line)==1, p
    print(d['key'], add)
    if not dry:
        s=s.replace(line,'"keywords": '+json.dumps(new, ensure_ascii=False)); json.loads(s); open(p,'w').write(s)
