#!/usr/bin/python3
"""Drive every worked example through the JSON driver with extreme inputs.

Each input of each worked example (the capability's example and the inputs
of its solved question forms) is replaced, one at a time, by extreme values:
+-1e308, 5e-324, 10^400, data scaled by 1e-300 or 1e154, offset by 1e15,
tiny and huge degrees of freedom, probabilities at 0, 1 and the last double
inside. Every request line goes to one driver process, and each reply must:

- arrive within the timeout (a line that takes longer is a hang; the driver
  is restarted for the rest);
- not be INTERNAL_ERROR;
- when SOLVED, hold no null among its values, no p-value outside [0, 1] and
  no negative spread, and no spread of 0 where the unscaled data have one;

and the driver must write nothing on standard error (a sanitizer build
reports there).

The findings table (tools/fuzz/extreme_findings.json) runs first: each row is one
request and the outcome it must get, with the values it must hold. Expected
numbers there come from Python's exact arithmetic (fractions, statistics),
worked out here, not from the driver.

Usage: extreme_inputs.py --driver build/tools/qovarn-json --data data/capabilities
                         [--findings tools/fuzz/extreme_findings.json]
                         [--limit N] [--seed S] [--timeout 2]

--limit N runs a random sample of N generated requests (0: all of them).
"""
import argparse
import decimal
import fractions
import glob
import json
import math
import os
import random
import select
import statistics
import subprocess
import sys
import tempfile
import time

# Capabilities whose failures are printed as pending, not counted, while a
# fix is on its way (each with its reason). None at present.
PENDING = {}

# Outputs whose null is the capability's own answer (an infinity, or no value).
SPECIFIED_NULLS = {
    ("weibull_reliability", "hazard_rate"): "a hazard beyond the doubles (or at t = 0 with beta < 1) is infinite",
    ("weibull_reliability", "mttf"): "a mean life beyond the doubles is infinite",
    ("multiple_linear_regression", "f"): "an exact fit has an infinite F statistic",
    ("fisher_exact_test", "odds_ratio"): "the odds ratio is empty when b c = 0",
}

TINY = "5e-324"
LAST_BELOW_ONE = "0.9999999999999999"
HUGE_INT = "1" + "0" * 400

SCALAR_EXTREMES = ["1e308", "-1e308", TINY, "-" + TINY, "1e-320", "1e-300", "-1e-300", "2.2250738585072014e-308",
                   HUGE_INT, "-" + HUGE_INT, "1e300", "1e160", "1e-160", "1e-12", "1e15", "-1e15", "0", "1",
                   LAST_BELOW_ONE, "1.1102230246251565e-16", "9007199254740993", "1e6", "-1"]

SCALED_LABELS = ("scaled 1e-300", "offset 1e15")

P_VALUE_NAMES = ("p_value", "exact_p_value", "f_p_value", "p_block", "p_treatment", "probability", "power",
                 "proportion", "pooled_proportion")
SPREAD_NAMES = ("standard_deviation", "variance", "standard_error", "margin_of_error", "iqr", "range",
                "mean_absolute_deviation", "median_absolute_deviation", "pooled_sd", "sigma", "residual_se",
                "sample_standard_deviation", "population_standard_deviation", "sample_variance", "intercept_se",
                "slope_se", "sd_lower", "sd_upper", "mean_moving_range", "mean_range", "mean_sd", "ss_error")


def fmt(x):
    if isinstance(x, float):
        return repr(x)
    return str(x)


def numbers_in(text):
    """The numbers of a vector text such as "1, 3, 5" or "1 2 3", or None."""
    if isinstance(text, (int, float)):
        return [float(text)]
    parts = text.replace("[", " ").replace("]", " ").replace(",", " ").replace(";", " ").split()
    try:
        return [float(p) for p in parts]
    except ValueError:
        return None


def vector_text(xs):
    return ", ".join(fmt(x) for x in xs)


def matrix_rows(text):
    try:
        rows = json.loads(text) if isinstance(text, str) else text
    except ValueError:
        return None
    if not isinstance(rows, list) or not all(isinstance(r, list) for r in rows):
        return None
    try:
        return [[float(v) for v in r] for r in rows]
    except (TypeError, ValueError):
        return None


def matrix_text(rows):
    return "[" + ", ".join("[" + ", ".join(fmt(v) for v in r) + "]" for r in rows) + "]"


def scaled(xs, k):
    return [x * k for x in xs]


def vector_variants(xs):
    out = [("scaled 1e-300", scaled(xs, 1e-300)), ("scaled 1e154", scaled(xs, 1e154)),
           ("scaled 1e-160", scaled(xs, 1e-160)), ("scaled 1e160", scaled(xs, 1e160)),
           ("scaled 1e300", scaled(xs, 1e300)), ("offset 1e15", [x + 1e15 for x in xs]),
           ("offset -1e15", [x - 1e15 for x in xs]),
           ("all 1e308", [1e308] * len(xs)), ("all -1e308", [-1e308] * len(xs)),
           ("alternating 1e308", [1e308 if i % 2 == 0 else -1e308 for i in range(len(xs))]),
           ("all tiny", [5e-324] * len(xs))]
    for v in SCALAR_EXTREMES:
        out.append(("first " + v[:12], [v] + xs[1:]))
        out.append(("last " + v[:12], xs[:-1] + [v]))
        if len(xs) > 2:
            middle = len(xs) // 2
            out.append(("middle " + v[:12], xs[:middle] + [v] + xs[middle + 1:]))
    return out


def input_variants(spec, value):
    """(label, new value) pairs for one input of one worked example."""
    kind = spec.get("type")
    if kind == "choice":
        return []
    if kind == "vector":
        xs = numbers_in(value)
        if not xs:
            return []
        return [(label, vector_text(v)) for label, v in vector_variants(xs)]
    if kind == "matrix":
        rows = matrix_rows(value)
        if not rows or not rows[0]:
            return []
        flat = [v for r in rows for v in r]
        out = []
        for label, v in vector_variants(flat):
            if not label.startswith(("first", "last")) or label.startswith("first") and v[0] in ("1e308", TINY):
                it = iter(v)
                out.append((label, matrix_text([[next(it) for _ in r] for r in rows])))
        return out
    out = [(v[:12], v) for v in SCALAR_EXTREMES]
    xs = numbers_in(value)
    if xs and len(xs) == 1:
        out.append(("scaled 1e-300", fmt(xs[0] * 1e-300)))
        out.append(("offset 1e15", fmt(xs[0] + 1e15)))
    return out


def worked_examples(cap):
    """The example's inputs, then those of each solved question form and of its checks."""
    candidates = [cap.get("example")]
    for form in cap.get("forms", []):
        if form.get("outcome") == "SOLVED" and form.get("key") == cap["key"]:
            candidates.append(form.get("inputs"))
            candidates.extend(c.get("inputs") for c in form.get("checks", []))
    seen = []
    for inputs in candidates:
        if isinstance(inputs, dict) and inputs not in seen:
            seen.append(inputs)
    return seen


def generate(data_dir):
    requests = []
    for path in sorted(glob.glob(os.path.join(data_dir, "*", "*.json"))):
        with open(path, encoding="utf-8") as fh:
            cap = json.load(fh)
        specs = {i["symbol"]: i for i in cap.get("inputs", [])}
        for example in worked_examples(cap):
            base = json.dumps({"op": "compute", "key": cap["key"], "inputs": example}, ensure_ascii=False)
            for symbol, value in example.items():
                spec = specs.get(symbol)
                if spec is None:
                    continue
                for label, new in input_variants(spec, value):
                    inputs = dict(example)
                    inputs[symbol] = new
                    line = json.dumps({"op": "compute", "key": cap["key"], "inputs": inputs}, ensure_ascii=False)
                    is_data = spec.get("type") in ("vector", "matrix")
                    requests.append((cap["key"], "%s %s" % (symbol, label), line, base if is_data else None))
    return requests


class Driver:
    """One driver process, fed a line at a time."""

    def __init__(self, command):
        self.command = command
        self.proc = None
        self.buf = b""
        self.errors = tempfile.TemporaryFile()

    def start(self):
        self.proc = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors)
        self.buf = b""

    def standard_error(self):
        """What the driver wrote on standard error (sanitizer reports land there)."""
        self.errors.seek(0)
        return self.errors.read()

    def stop(self):
        if self.proc:
            self.proc.kill()
            self.proc.wait()
            self.proc = None

    def ask(self, line, timeout):
        """(reply bytes or None on timeout or exit, seconds taken)."""
        if self.proc is None:
            self.start()
        started = time.monotonic()
        try:
            self.proc.stdin.write(line.encode("utf-8") + b"\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            self.stop()
            return None, 0.0
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buf:
            left = timeout - (time.monotonic() - started)
            if left <= 0:
                self.stop()
                return None, time.monotonic() - started
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                self.stop()
                return None, time.monotonic() - started
            self.buf += chunk
        reply, self.buf = self.buf.split(b"\n", 1)
        return reply, time.monotonic() - started


def reply_values(reply):
    values = {item[0]: item[1] for item in reply.get("values") or []}
    if "value" in reply and reply.get("solved_for"):
        values.setdefault(reply["solved_for"], reply["value"])
    return values


def collapsed_spreads(base, reply):
    """A spread (not a variance, whose square may truly underflow) that the
    worked example gives as positive and that the same data scaled by 1e-300
    or offset by 1e15 gives as exactly 0."""
    if reply.get("outcome") != "SOLVED":
        return []
    problems = []
    for name, v in reply_values(reply).items():
        was = base.get(name)
        if name in SPREAD_NAMES and "variance" not in name and isinstance(was, (int, float)) and was > 0 and v == 0:
            problems.append("%s collapsed to 0 (worked example: %r)" % (name, was))
    return problems


def strict_problems(reply, key=None):
    problems = []
    if reply.get("outcome") != "SOLVED":
        return problems
    if "value" in reply and reply["value"] is None and (key, reply.get("solved_for")) not in SPECIFIED_NULLS:
        problems.append("null value")
    for name, v in reply_values(reply).items():
        if (key, name) in SPECIFIED_NULLS:
            continue
        if v is None or isinstance(v, list) and None in v:
            problems.append("null " + name)
        elif isinstance(v, (int, float)):
            if name in P_VALUE_NAMES and not 0.0 <= v <= 1.0:
                problems.append("%s %r outside [0, 1]" % (name, v))
            if name in SPREAD_NAMES and v < 0:
                problems.append("negative %s %r" % (name, v))
    return problems


def close(got, want, rel):
    if want == 0:
        return got == 0
    return abs(got - want) <= rel * abs(want)


def exact_root(f):
    """The double nearest sqrt of a positive Fraction, also below the double range."""
    shift = 0
    while f < 1:
        f *= 4
        shift += 1
    return math.sqrt(float(f)) * 2.0 ** -shift


def decimal_of(x):
    return decimal.Decimal(x)


def reference(name):
    """Expected numbers of the findings table, from exact or 60-digit arithmetic."""
    exact = [fractions.Fraction(k * 1e-300) for k in (2, 4, 4, 4, 5, 5, 7, 9)]
    n = len(exact)
    mean = sum(exact) / n
    ss = sum((x - mean) ** 2 for x in exact)
    cv_data = [fractions.Fraction(v) for v in (1e-299, 1.2e-299, 1.4e-299, 1.6e-299, 1.8e-299)]
    cv_mean = sum(cv_data) / 5
    cv_ss = sum((x - cv_mean) ** 2 for x in cv_data)
    t975_7 = 2.364624251592785  # R: qt(0.975, 7)
    z975 = statistics.NormalDist().inv_cdf(0.975)
    with decimal.localcontext() as ctx:
        ctx.prec = 60
        beta, eta, t = decimal_of(0.05), decimal_of(1e-320), decimal_of(0.05)
        hazard = float((beta / eta) * ((t / eta).ln() * (beta - 1)).exp())
    table = {
        "tiny_sample_sd": lambda: exact_root(ss / (n - 1)),
        "tiny_population_sd": lambda: exact_root(ss / n),
        "tiny_standard_error": lambda: exact_root(ss / (n - 1) / n),
        "tiny_mean": lambda: float(mean),
        "tiny_t_margin": lambda: t975_7 * exact_root(ss / (n - 1) / n),
        "cv_example": lambda: exact_root(cv_ss / 4) / float(cv_mean),
        "harmonic_tiny": lambda: float(2 / (1 / fractions.Fraction(5e-324) + 1 / fractions.Fraction(1e-323))),
        "z_5e-324": lambda: statistics.NormalDist().inv_cdf(5e-324),
        "x_5e-324": lambda: 100 + 15 * statistics.NormalDist().inv_cdf(5e-324),
        "z_1e-320": lambda: statistics.NormalDist().inv_cdf(1e-320),
        "z_1e-315": lambda: statistics.NormalDist().inv_cdf(1e-315),
        "weibull_hazard": lambda: hazard,
        "weibull_mttf": lambda: float(fractions.Fraction(1e-320) * math.factorial(20)),
        "z_margin_1e308": lambda: z975 * (1e308 / 6),
        "z_lower_1e308": lambda: 52 - z975 * (1e308 / 6),
        "z_upper_1e308": lambda: 52 + z975 * (1e308 / 6),
    }
    return table[name]()


def run_findings(driver, path, timeout):
    with open(path, encoding="utf-8") as fh:
        rows = json.load(fh)
    failures = 0
    for row in rows:
        key = row["request"].get("key")
        if key in PENDING and row.get("pending"):
            print("pending %s: %s" % (row["finding"], PENDING[key]))
            continue
        line = json.dumps(row["request"], ensure_ascii=False)
        raw, took = driver.ask(line, timeout)
        problems = []
        if raw is None:
            problems.append("no reply within %.1f s" % timeout)
        else:
            reply = json.loads(raw)
            if reply["outcome"] != row["outcome"]:
                problems.append("outcome %s (%s), want %s" % (reply["outcome"], reply["message"][:200],
                                                             row["outcome"]))
            for fragment in row.get("message_has", []):
                if fragment not in reply["message"]:
                    problems.append("message %r lacks %r" % (reply["message"][:200], fragment))
            if "message_max" in row and len(reply["message"]) > row["message_max"]:
                problems.append("message of %d characters" % len(reply["message"]))
            values = reply_values(reply)
            for name, want in row.get("values", {}).items():
                got = values.get(name, "missing")
                if isinstance(want, str) and want.startswith("ref:"):
                    want = reference(want[4:])
                if isinstance(want, list):
                    ok = isinstance(got, (int, float)) and want[0] <= got <= want[1]
                elif want is None:
                    ok = got is None
                else:
                    ok = isinstance(got, (int, float)) and close(got, want, row.get("rel", 1e-12))
                if not ok:
                    problems.append("%s = %r, want %r" % (name, got, want))
            if row["outcome"] == "SOLVED" and row.get("strict", True):
                problems.extend(strict_problems(reply, row["request"].get("key")))
        status = "ok  " if not problems else "FAIL"
        print("%s %s: %s" % (status, row["finding"], "; ".join(problems)))
        failures += bool(problems)
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--findings")
    ap.add_argument("--limit", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=2.0)
    ap.add_argument("--show", type=int, default=40)
    args = ap.parse_args()

    driver = Driver([args.driver])
    failures = 0
    if args.findings:
        failures += run_findings(driver, args.findings, args.timeout)

    requests = generate(args.data)
    total = len(requests)
    if args.limit and args.limit < total:
        requests = random.Random(args.seed).sample(requests, args.limit)
    for key in sorted(PENDING):
        print("pending: %s: %s" % (key, PENDING[key]))
    for (key, name), why in sorted(SPECIFIED_NULLS.items()):
        print("null allowed: %s %s: %s" % (key, name, why))
    counts = {}
    bad = 0
    slowest = 0.0
    base_values = {}
    pending_seen = 0
    for key, label, line, base in requests:
        if base and label.endswith(SCALED_LABELS) and base not in base_values:
            raw, _ = driver.ask(base, args.timeout)
            base_values[base] = reply_values(json.loads(raw)) if raw else {}
        raw, took = driver.ask(line, args.timeout)
        slowest = max(slowest, took)
        problems = []
        if raw is None:
            problems.append("no reply within %.1f s" % args.timeout)
            outcome = "NO_REPLY"
        else:
            try:
                reply = json.loads(raw)
                outcome = reply["outcome"]
            except ValueError:
                reply, outcome = {}, "MALFORMED"
                problems.append("malformed reply")
            if outcome == "INTERNAL_ERROR" and key in PENDING:
                pending_seen += 1
                if pending_seen <= args.show:
                    print("pending %s [%s]: internal error (%s)" % (key, label, PENDING[key]))
            elif outcome == "INTERNAL_ERROR":
                problems.append("internal error")
            if key not in PENDING:
                problems.extend(strict_problems(reply, key))
                if base and label.endswith(SCALED_LABELS):
                    problems.extend(collapsed_spreads(base_values.get(base, {}), reply))
        counts[outcome] = counts.get(outcome, 0) + 1
        if problems:
            bad += 1
            if bad <= args.show:
                print("FAIL %s [%s]: %s\n  %s\n  %s" % (key, label, "; ".join(problems), line[:300],
                                                       (raw or b"")[:300].decode("utf-8", "replace")))
    driver.stop()
    errors = driver.standard_error()
    if errors:
        failures += 1
        print("the driver wrote on standard error:\n" + errors[:4000].decode("utf-8", "replace"))
    print("%d of %d generated requests, %d failed, %d pending; slowest reply %.3f s; outcomes: %s" % (
        len(requests), total, bad, pending_seen, slowest, ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    failures += bad
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
