#!/usr/bin/python3
"""Our whole compute road beside Python and numpy/SciPy on the same data.

For each capability and size the same request goes four ways:
  ours    the request line answered inside one process (bench/road_timer):
          the JSON read, reading the lists, both runs of the body, the
          check and the answer text, as the desktop's compute worker and the
          JSON driver answer it, with no pipe;
  pipe    the same line through tools/qovarn-json, one process kept
          running: from writing the line to reading the reply, so the pipe
          both ways and the wake-ups of both processes besides;
  python  the same number text read with float() and the statistic from
          Python's statistics module, where it has one;
  scipy   the bare numpy/SciPy call on arrays already read.
  road    the line with a key no capability has, inside one process: what
          the road costs before any number is read (the JSON read, a short
          answer).
All of them run on one processor (--cpu, by default the first this
process may use): on a shared machine some processors can run a program
half again as slowly as others for minutes at a time, and a ratio is only
fair when both sides of it meet the same one.
Each time is the median of at least five runs. The ratios are ours over
python, ours over scipy and pipe over scipy; ns/value is ours per value
given.

    /usr/bin/python3 bench/stats_compare.py --driver build/tools/qovarn-json --timer build/bench/qv_road_timer
    /usr/bin/python3 bench/stats_compare.py --driver ... --timer ... --only mean,median --max 100000

The data are splitmix64 draws scaled to [0, 1000), as bench/stats_bench.cpp uses.
"""
import argparse
import json
import math
import os
import statistics
import subprocess
import sys
import time

import numpy
import scipy.stats

MASK = (1 << 64) - 1


def draws(n, seed):
    state = seed
    out = []
    for _ in range(n):
        state = (state + 0x9E3779B97F4A7C15) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        out.append((z >> 11) * 2.0 ** -53 * 1000.0)
    return out


def text_of(xs):
    return ", ".join(repr(x) for x in xs)


def floats(text):
    return [float(s) for s in text.split(",")]


def median_time(fn, min_time=0.2, min_reps=5, max_reps=201):
    times = []
    spent = 0.0
    while len(times) < min_reps or (spent < min_time and len(times) < max_reps):
        start = time.perf_counter()
        fn()
        elapsed = time.perf_counter() - start
        times.append(elapsed)
        spent += elapsed
    return statistics.median(times)


class Driver:
    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(self, line):
        self.proc.stdin.write(line)
        self.proc.stdin.flush()
        return self.proc.stdout.readline()

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


class Timer(Driver):
    """The in-process timer: a line in, its median time and the answer out."""

    def time(self, line):
        seconds, _, reply = self.ask(line).partition(b" ")
        return float(seconds), reply


def request(key, inputs):
    return (json.dumps({"op": "compute", "key": key, "inputs": inputs}) + "\n").encode()


# ---- Python (float() + statistics) where the statistics module has the statistic ----

def py_anova(texts):
    groups = [floats(t) for t in texts]
    means = [statistics.fmean(g) for g in groups]
    grand = statistics.fmean([x for g in groups for x in g])
    between = math.fsum(len(g) * (m - grand) ** 2 for g, m in zip(groups, means))
    within = math.fsum((x - m) ** 2 for g, m in zip(groups, means) for x in g)
    k, n = len(groups), sum(len(g) for g in groups)
    return (between / (k - 1)) / (within / (n - k))


def py_simple_regression(tx, ty):
    return statistics.linear_regression(floats(tx), floats(ty))


# ---- the capabilities: (name, sizes, builder) ----
# A builder gets n and gives (request line, python function or None, scipy function).

def one_list(key, py, sp):
    def build(n):
        xs = draws(n, 20240611)
        text = text_of(xs)
        arr = numpy.array(xs)
        return (request(key, {"x": text}), lambda: py(floats(text)), lambda: sp(arr))
    return build


def anova(n):
    texts = [text_of([x + 10.0 * g for x in draws(n, 7 + g)]) for g in range(3)]
    arrays = [numpy.array(floats(t)) for t in texts]
    return (request("one_way_anova", {"g1": texts[0], "g2": texts[1], "g3": texts[2]}),
            lambda: py_anova(texts), lambda: scipy.stats.f_oneway(*arrays))


def simple_regression(n):
    xs = draws(n, 11)
    ys = [2.0 * x + e for x, e in zip(xs, draws(n, 12))]
    tx, ty = text_of(xs), text_of(ys)
    ax, ay = numpy.array(xs), numpy.array(ys)
    return (request("simple_linear_regression", {"x": tx, "y": ty}),
            lambda: py_simple_regression(tx, ty), lambda: scipy.stats.linregress(ax, ay))


def multiple_regression(n):
    cols = [draws(n, 21 + j) for j in range(3)]
    ys = [1.0 + 2.0 * a - b + 0.5 * c + e for a, b, c, e in zip(*cols, draws(n, 29))]
    rows = "; ".join(" ".join(repr(c[i]) for c in cols) for i in range(n))
    design = numpy.column_stack([numpy.ones(n)] + [numpy.array(c) for c in cols])
    ay = numpy.array(ys)
    return (request("multiple_linear_regression", {"X": rows, "y": text_of(ys)}),
            None, lambda: numpy.linalg.lstsq(design, ay, rcond=None))


def binomial_tail(n):
    return (request("binomial_at_most", {"n": n, "k": n // 2, "p": 0.5}),
            None, lambda: scipy.stats.binom.cdf(n // 2, n, 0.5))


def poisson_tail(n):
    return (request("poisson_at_most", {"lam": n, "k": n}),
            None, lambda: scipy.stats.poisson.cdf(n, n))


def kendall(n):
    xs, ys = draws(n, 31), draws(n, 32)
    ys = [x + y for x, y in zip(xs, ys)]
    ax, ay = numpy.array(xs), numpy.array(ys)
    return (request("kendall_tau", {"x": text_of(xs), "y": text_of(ys)}),
            None, lambda: scipy.stats.kendalltau(ax, ay))


MILLION = [10**3, 10**4, 10**5, 10**6]
CASES = [
    ("mean", MILLION, one_list("mean", statistics.fmean, numpy.mean)),
    ("median", MILLION, one_list("median", statistics.median, numpy.median)),
    ("sample_sd", MILLION, one_list("sample_standard_deviation", statistics.stdev, lambda a: numpy.std(a, ddof=1))),
    ("anova_3xn", [10**3, 10**4, 10**5, 333_333], anova),
    ("simple_regr", MILLION[:3] + [500_000], simple_regression),
    ("multi_regr_nx3", [10**3, 10**4, 10**5, 250_000], multiple_regression),
    ("binom_cdf_n", [10**3, 10**4, 10**5], binomial_tail),
    ("poisson_cdf_lam", MILLION, poisson_tail),
    ("kendall_tau", [10**3, 10**4, 10**5], kendall),
]


def fmt_time(seconds):
    if seconds is None:
        return "-"
    if seconds < 1e-3:
        return f"{seconds * 1e6:.1f}us"
    if seconds < 1.0:
        return f"{seconds * 1e3:.2f}ms"
    return f"{seconds:.2f}s"


def fmt_ratio(a, b):
    return "-" if b is None else f"{a / b:.2f}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--timer", required=True)
    ap.add_argument("--only", default="", help="comma-separated case names")
    ap.add_argument("--max", type=int, default=10**6, help="largest size to run")
    ap.add_argument("--cpu", type=int, default=None, help="the processor everything runs on")
    args = ap.parse_args()
    only = set(filter(None, args.only.split(",")))
    # The driver and the timer inherit this.
    cpu = min(os.sched_getaffinity(0)) if args.cpu is None else args.cpu
    os.sched_setaffinity(0, {cpu})
    print(f"# every process on processor {cpu}")

    driver = Driver(args.driver)
    timer = Timer(args.timer)
    print(f"{'capability':<16} {'n':>8} {'ours':>9} {'ns/value':>9} {'road':>9} {'pipe':>9} {'python':>9} {'scipy':>9} "
          f"{'ours/py':>8} {'ours/scipy':>10} {'pipe/scipy':>10}")
    failed = False
    for name, sizes, build in CASES:
        if only and name not in only:
            continue
        for n in sizes:
            if n > args.max:
                continue
            line, py, sp = build(n)
            reply = driver.ask(line)
            ours, timed = timer.time(line)
            if not reply.startswith(b'{"outcome":"SOLVED"') or timed != reply:
                shown = reply if not reply.startswith(b'{"outcome":"SOLVED"') else timed
                print(f"{name:<16} {n:>8} not solved alike: {shown[:160].decode(errors='replace')}")
                failed = True
                continue
            # The same bytes with a key no capability has: the cost of the
            # road itself (the JSON read, a short answer), which every
            # request pays before any number is read.
            bare = line.replace(b'"key": "', b'"key": "no_such_capability_', 1)
            floor, _ = timer.time(bare)
            piped = median_time(lambda: driver.ask(line))
            t_py = median_time(py) if py else None
            t_sp = median_time(sp)
            print(f"{name:<16} {n:>8} {fmt_time(ours):>9} {ours / n * 1e9:9.1f} {fmt_time(floor):>9} "
                  f"{fmt_time(piped):>9} {fmt_time(t_py):>9} {fmt_time(t_sp):>9} {fmt_ratio(ours, t_py):>8} "
                  f"{fmt_ratio(ours, t_sp):>10} {fmt_ratio(piped, t_sp):>10}", flush=True)
    timer.close()
    driver.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
