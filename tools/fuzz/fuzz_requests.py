#!/usr/bin/python3
"""Fuzz the engine through its JSON driver.

Generates random and mutated compute request lines for the driver's test
model, pipes them through tools/qovarn-json in one run, and checks that the
driver exits cleanly, writes nothing on standard error, and answers every
line with exactly one well-formed reply:

- a JSON object (strict: no NaN, no repeated keys, valid UTF-8);
- "outcome" first and "message" second, both strings, the outcome one of the
  engine's codes;
- UNRECOGNIZED_FORMAT replies have exactly those two members; every other
  reply continues with "value" (number or null) and "unit" (string or null),
  then only the optional members, in their fixed order.

Usage: fuzz_requests.py --driver build/tools/qovarn-json [--lines 100000] [--seed 1]
                         [--model-data build/statistics/statistics_model_data.json]

Without --model-data the driver runs its test model (--test-model); with it,
the driver runs its default model and the requests use the keys, inputs and
worked examples of that model data document.
"""
import argparse
import json
import random
import re
import subprocess
import sys

OUTCOMES = {"SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "OUT_OF_SCOPE", "AMBIGUOUS",
            "UNRECOGNIZED_FORMAT", "INTERNAL_ERROR"}
ORDER = ["outcome", "message", "value", "unit", "solved_for", "si", "values", "target", "phrase",
         "assumptions", "name", "equation"]

# Keys and input symbols of the driver's test model, plus a few strangers.
KEYS = {
    "kinetic_energy": ["m", "v"],
    "temperature_change": ["T1", "dT"],
    "lambert_solve": ["x"],
    "square_root": ["x"],
    "decay": ["x"],
    "off_by_one": ["x"],
    "sum_three": ["a", "b", "c", "d", "mode", "v"],
    "constant": [],
    "missing_expression": [],
    "combinations": ["n", "k"],
    "text_tools": ["s", "case", "reverse"],
    "vector_stats": ["x", "repeat"],
    "matrix_info": ["a"],
    "graph_weight": ["g"],
    "probe": ["r", "mode"],
    "plain_vector": ["x"],
    "": ["x"],
    "KINETIC_ENERGY": ["m"],
    "no_such_thing": ["q"],
}

# The test model's formula capabilities: each with its symbols and other
# names a user may state them by (kinds, descriptions, kind/role).
FORMULA_KEYS = {
    "newton_second_law": ["F", "m", "a", "force", "mass", "acceleration", "Mass ", "mass/plain", "mass/initial",
                          "FORCE"],
    "weight": ["W", "m", "g", "weight", "gravitational acceleration", "force"],
    "projectile_height": ["h", "v", "t", "g", "height", "launch speed", "time of flight", "length"],
    "exponential_growth": ["N", "N0", "r", "final amount", "number"],
    "length_difference": ["d", "a", "b", "length", "difference"],
    "square_side": ["A", "s", "area", "side"],
    "heating": ["T2", "T1", "dT", "temperature difference", "temperature_difference", "absolute temperature"],
}
KEYS.update(FORMULA_KEYS)
FORMULA_UNITS = ["kg", "g", "t", "N", "kN", "m/s^2", "km/h/s", "m", "km", "cm", "s", "min", "h", "m/s", "km/h",
                 "°C", "degC", "K", "m^2", "m²", "1", "", "%", "J", "kg*m/s^2", "m/s/s", "(m/s)^2"]

# Values that the test model's inputs can read, so that many requests get
# past the input checks into the computing roads.
PLAUSIBLE = {
    "m": ["3 kg", "3000 g", "2", "0.5kg", "-1 kg", "1 t", "5 µg"],
    "v": ["4 m/s", "36 km/h", "10 mph", "3", "1e3 m/s"],
    "T1": ["20 °C", "300 K", "20degC", "-273.15 °C", "0"],
    "dT": ["5 °C", "5 K", "-3 degC", "0.5"],
    "x": ["1", "0.5", "-0.2", "-0.36787944117144233", "700", "740", "1000", "-4", "2", "[1, 2, 3]", "1 2 3",
          "1;2", "A-B 4"],
    "a": ["1", "1/2", "1 000", "3.5", "[[1, 2], [3, 4]]", "1 2; 3 4", "[[1]]"],
    "b": ["2", "-1", "2.5e-3"], "c": ["3", "0", ".5"], "d": ["4"],
    "mode": ["plain", "Fancy", "normal", "invalid", "unhandled", "list", "text", "huge"],
    "n": ["5", "10", "60", "61", "5.5", "0"], "k": ["2", "0", "3", "-1", "7"],
    "s": ["abc", "Hello", "", "añb", "x" * 25], "case": ["upper", "lower", "Title", "UPPER ", "both"],
    "reverse": ["yes", "no", "true", "0", "1"], "repeat": ["1", "3", "0", "1e3", "1001"],
    "g": ["A-B 4; B-C 2.5", "A B", "A-B 4, B-C", "A-B-C", "x y 1e3"],
    "r": ["0", "1e-9", "1.0000000001e-9", "0.5", "1000", "-1000", "710", "-745"],
    "F": ["6 N", "1 kN", "-2 N", "0 N", "1e308 N", "6 kg"],
    "W": ["19.6133 N", "0 N", "-5 N"],
    "h": ["10 m", "-10 m", "30 m", "0", "1e300 m"],
    "t": ["2 s", "0 s", "-1 s", "1 min", "1e-320 s"],
    "N": ["10", "-1", "0", "1e308", "2.5"],
    "N0": ["1", "-1", "2", "0", "1e-300"],
    "A": ["-4 m^2", "16 m^2", "2 m²", "0 m^2", "1e-320 m^2", "1 ha"],
    "T2": ["25 °C", "300 K", "-300 °C", "0 K"],
}
for _name, _values in [("m", ["-3 kg", "0 kg", "3 s"]), ("a", ["2 m/s^2", "0 m/s^2", "1.00000000001 m", "2 km"]),
                       ("b", ["1 m", "1.0000000000001 m"]), ("d", ["500 m", "-1 m"]),
                       ("s", ["3 cm", "-2 m", "4 m"]), ("v", ["20 m/s", "0 m/s"]),
                       ("g", ["9.81 m/s^2", "1.62 m/s^2", "-1 m/s^2", "0 m/s^2", "32 ft/s^2"])]:
    PLAUSIBLE.setdefault(_name, []).extend(_values)
JSON_PLAUSIBLE = {
    "x": ["[1, 2, 3]", "[1.5, -2]", "[[\"A\", \"B\", 2]]", "[\"AB\", \"CD\"]"],
    "a": ["[[1, 2], [3, 4]]", "[[1, 2, 3]]", "[\"12\", \"34\"]", "[[1], [2, 3]]"],
    "g": ["[[\"A\", \"B\"], [\"B\", \"C\"]]", "[[\"A\", \"B\", 1], [\"C\"]]", "[\"AB\"]"],
}

UNITS = ["kg", "g", "m/s", "km/h", "J", "°C", "degC", "K", "m", "s", "kg*m^2/s^2", "1/s", "mph", "%",
         "m^(1/2)", "(kg", "°", "N*m", "furlong", "", " ", "µg", "kWh", "m/s^2", "rad"]

TEXTS = ["", " ", "abc", "1 000", "3/4", "1/0", "inf", "-inf", "nan", "nan/1", "inf/2", "2.5e-3", "1e400",
         "-1e400", "1e-400", ".5", "5.", "e5", "1,5", "1_0", "0x10", "−3", "١٢", "１２", "Two-Sided", "upper",
         "LOWER", "title", "yes", "NO", "true", "0", "1", "[1, 2, 3]", "1 2 3", "1;2;3", "1, two",
         "[[1, 2], [3, 4]]", "1 2; 3 4", "1 2; 3", "A-B 4; B-C 2.5", "A-B 4, B-C", "A B", "A-B-C", ";;",
         "A–B 3", "12345678901234567890", "9223372036854775808", "-9223372036854775809", "1,024", "+7",
         "\t\n\u00a0", "\\", "\"", "'", "ß", "ﬃ", "\u0000", "\ud7ff", "😀", "a" * 300, "1" * 400,
         "plain", "Fancy", "normal", "invalid", "unhandled", "list", "text", "huge"]


def rnd_number(r):
    c = r.randrange(12)
    if c == 0:
        return r.randint(-10, 100)
    if c == 1:
        return r.uniform(-1e3, 1e3)
    if c == 2:
        return r.choice([0, -0.0, 1e-320, 5e-324, 1.7976931348623157e308, 1e308, -1e308, 2 ** 53, 2 ** 63,
                         -2 ** 63, 2 ** 64, 10 ** 30])
    if c == 3:
        return r.choice(["1e999", "-1e999", "1e-999", "0.0", "-0", "2.0", "1E3", "123456789012345678901234567890"])
    if c == 4:
        return r.randint(-2 ** 70, 2 ** 70)
    return r.uniform(-10, 10)


def rnd_text(r):
    c = r.randrange(4)
    if c == 0:
        return r.choice(TEXTS)
    if c == 1:
        return "%s %s" % (fmt_num(rnd_number(r)), r.choice(UNITS))
    if c == 2:
        return "%s%s" % (fmt_num(rnd_number(r)), r.choice(UNITS))
    return "".join(chr(r.choice([r.randrange(32, 127), r.randrange(0x80, 0x800), r.randrange(0x800, 0xd800),
                                 r.randrange(0x10000, 0x10ffff)])) for _ in range(r.randrange(0, 12)))


def fmt_num(x):
    if isinstance(x, str):
        return x
    return repr(x)


def rnd_value(r, depth=0):
    c = r.randrange(10 if depth < 3 else 6)
    if c in (0, 1):
        return ("num", rnd_number(r))
    if c in (2, 3):
        return ("str", rnd_text(r))
    if c == 4:
        return ("lit", r.choice(["null", "true", "false"]))
    if c == 5:
        return ("str", r.choice(TEXTS))
    if c in (6, 7):
        return ("arr", [rnd_value(r, depth + 1) for _ in range(r.randrange(0, 6))])
    if c == 8:
        return ("arr", [("arr", [rnd_value(r, depth + 2) for _ in range(r.randrange(0, 4))])
                        for _ in range(r.randrange(0, 4))])
    return ("obj", [(rnd_symbol(r), rnd_value(r, depth + 1)) for _ in range(r.randrange(0, 4))])


def rnd_symbol(r):
    return r.choice(["x", "y", "m", "v", "n", "k", "s", "a", "g", "r", "mode", "case", "", "X", "op", "é"])


def enc(v):
    kind, x = v
    if kind == "num":
        if isinstance(x, str):
            return x
        if isinstance(x, float) and x != x:
            return "0"
        return json.dumps(x)
    if kind == "str":
        return json.dumps(x, ensure_ascii=bool(random.getrandbits(1)))
    if kind in ("lit", "raw"):
        return x
    if kind == "arr":
        return "[" + ",".join(enc(e) for e in x) + "]"
    return "{" + ",".join(json.dumps(k) + ":" + enc(e) for k, e in x) + "}"


def plausible(r, name):
    c = r.random()
    if c < 0.45 and name in PLAUSIBLE:
        return ("str", r.choice(PLAUSIBLE[name]))
    if c < 0.6 and name in JSON_PLAUSIBLE:
        return ("raw", r.choice(JSON_PLAUSIBLE[name]))
    return rnd_value(r)


# The units that fit each formula symbol, so that many requests get past
# the unit checks into the solver.
FORCE, MASS, ACC, LEN = ["N", "kN", "kg*m/s^2"], ["kg", "g", "t"], ["m/s^2", "km/h/s", "m/s/s"], ["m", "km", "cm"]
TEMP = ["°C", "degC", "K"]
FORMULA_SYMBOL_UNITS = {
    "newton_second_law": {"F": FORCE, "m": MASS, "a": ACC},
    "weight": {"W": FORCE, "m": MASS, "g": ACC},
    "projectile_height": {"h": LEN, "v": ["m/s", "km/h"], "t": ["s", "min"], "g": ACC},
    "exponential_growth": {"N": ["1", ""], "N0": ["1", ""], "r": ["1", "", "%"]},
    "length_difference": {"d": LEN, "a": LEN, "b": LEN},
    "square_side": {"A": ["m^2", "m²", "(km)^2"], "s": LEN},
    "heating": {"T2": TEMP, "T1": TEMP, "dT": TEMP},
}


def formula_value(r, key, name):
    """Mostly a number with a unit that fits the symbol, or any unit."""
    c = r.random()
    fitting = FORMULA_SYMBOL_UNITS.get(key, {}).get(name)
    if c < 0.45 and fitting:
        x = r.choice([r.uniform(-100, 100), r.uniform(0, 50), r.randint(-5, 50), r.choice(
            [0, 1e-310, 1e308, -1e308, 1e-300, 1.0000000000001, 1e300, 710, -745])])
        return ("str", "%r %s" % (x, r.choice(fitting)))
    if c < 0.6:
        x = r.choice([r.uniform(-100, 100), r.uniform(0, 1e3), r.randint(-5, 50), r.choice(
            [0, 1e-310, 1e308, -1e308, 1e-300, 1.0000000000001, 1e300, 710, -745])])
        unit = r.choice(FORMULA_UNITS)
        text = "%r%s%s" % (x, r.choice([" ", "", "  "]), unit)
        return ("str", text.strip())
    if c < 0.7:
        return ("num", rnd_number(r))
    return plausible(r, name)


def rnd_request(r):
    key = r.choice(list(KEYS))
    symbols = KEYS[key]
    members = []
    if r.random() < 0.8:
        members.append('"op":"compute"')
    if r.random() < 0.95:
        members.append('"key":' + json.dumps(key))
    if key in FORMULA_KEYS:
        # A few of the names, so that some requests are complete and some not.
        pool = list(FORMULA_SYMBOL_UNITS[key]) if r.random() < 0.7 else symbols
        names = r.sample(pool, r.randrange(0, min(4, len(pool)) + 1))
    else:
        names = [s for s in symbols if r.random() < 0.85]
    if r.random() < 0.2:
        names.append(rnd_symbol(r))
    if r.random() < 0.1 and names:
        names.append(r.choice(names))
    if key in FORMULA_KEYS:
        vals = [(n, formula_value(r, key, n)) for n in names]
    else:
        vals = [(n, plausible(r, n)) for n in names]
    c = r.random()
    if c < 0.75:
        members.append('"inputs":{' + ",".join(json.dumps(n) + ":" + enc(v) for n, v in vals) + "}")
    elif c < 0.9:
        items = []
        for n, v in vals:
            shape = r.randrange(5)
            if shape == 0:
                items.append("[" + json.dumps(n) + "]")
            elif shape == 1:
                items.append("[" + enc(v) + "," + enc(v) + "]")
            elif shape == 2:
                items.append("[" + json.dumps(n) + "," + enc(v) + "," + enc(v) + "]")
            else:
                items.append("[" + json.dumps(n) + "," + enc(v) + "]")
        members.append('"inputs":[' + ",".join(items) + "]")
    elif c < 0.95:
        members.append('"inputs":' + enc(rnd_value(r)))
    if r.random() < 0.3:
        members.append('"target":' + enc(r.choice([("str", r.choice((symbols or ["t"]) + ["zz", "", "Mass"])),
                                                   rnd_value(r)])))
    if r.random() < 0.05:
        members.append('"op":' + enc(rnd_value(r)))
    r.shuffle(members) if r.random() < 0.3 else None
    return "{" + ",".join(members) + "}"


def mutate(r, line):
    b = bytearray(line.encode("utf-8"))
    for _ in range(r.randrange(1, 4)):
        op = r.randrange(6)
        if not b:
            b = bytearray(b"{")
        i = r.randrange(len(b))
        if op == 0:
            b[i] = r.randrange(256)
        elif op == 1:
            del b[i:i + r.randrange(1, 8)]
        elif op == 2:
            b[i:i] = bytes(r.randrange(256) for _ in range(r.randrange(1, 6)))
        elif op == 3:
            b = b[:i]
        elif op == 4:
            j = r.randrange(len(b))
            b[i:i] = b[min(i, j):max(i, j)][:64]
        else:
            b[i:i] = r.choice([b"{", b"}", b"[", b"]", b'"', b"\\", b",", b":", b"\xff", b"\xc3", b"\r", b" ",
                               b"\x00", b"1e999", b"nan", b"-", b"\\u0000", b"\\ud800"])
    return bytes(b).replace(b"\n", b" ")


def random_bytes(r):
    n = r.randrange(0, 60)
    return bytes(r.randrange(256) for _ in range(n)).replace(b"\n", b"")


def generate(r, n):
    lines = []
    valid = []
    for _ in range(n):
        c = r.random()
        if c < 0.55 or not valid:
            line = rnd_request(r)
            valid.append(line)
            if len(valid) > 500:
                valid.pop(r.randrange(len(valid)))
            lines.append(line.encode("utf-8", "surrogatepass").replace(b"\n", b" "))
        elif c < 0.93:
            lines.append(mutate(r, r.choice(valid)))
        elif c < 0.97:
            lines.append(random_bytes(r))
        else:
            lines.append(r.choice([b"", b" ", b"[]", b"5", b"null", b'"x"', b"{}", b'{"op":"search"}',
                                   b'{"op":5}', b"[" * 600 + b"]" * 600, b'{"key":"constant"} x',
                                   b'{"key":"constant"}\r', b"\xef\xbb\xbf{}"]))
    return lines


def reject_constant(name):
    raise ValueError("non-JSON constant " + name)


def pairs_no_dupes(pairs):
    keys = [k for k, _ in pairs]
    if len(set(keys)) != len(keys):
        raise ValueError("repeated key")
    return pairs


def check_reply(raw):
    text = raw.decode("utf-8")  # strict: the writer emits valid UTF-8
    pairs = json.loads(text, object_pairs_hook=pairs_no_dupes, parse_constant=reject_constant)
    if not isinstance(pairs, list):
        raise ValueError("not an object")
    keys = [k for k, _ in pairs]
    d = dict(pairs)
    if keys[:2] != ["outcome", "message"]:
        raise ValueError("members out of order: %r" % keys)
    if d["outcome"] not in OUTCOMES or not isinstance(d["message"], str):
        raise ValueError("bad outcome or message")
    if d["outcome"] == "UNRECOGNIZED_FORMAT" and keys == ["outcome", "message"]:
        return d["outcome"]
    if keys[2:4] != ["value", "unit"]:
        raise ValueError("value and unit missing: %r" % keys)
    if d["value"] is not None and not isinstance(d["value"], (int, float)):
        raise ValueError("bad value")
    if d["unit"] is not None and not isinstance(d["unit"], str):
        raise ValueError("bad unit")
    positions = [ORDER.index(k) for k in keys]
    if positions != sorted(positions):
        raise ValueError("members out of order: %r" % keys)
    if d["outcome"] == "SOLVED" and d["message"] != "":
        raise ValueError("solved with a message")
    return d["outcome"]


TYPE_PLAUSIBLE = {
    "vector": ["1, 2, 3", "2 4 9", "[1.5, -2, 3]", "7", "1, 1, 1, 1", "0.1 0.2 0.3 0.4 0.5 0.6"],
    "matrix": ["1 2; 3 4", "[[1, 2, 3], [4, 5, 6]]", "1 2 3; 4 5 6; 7 8 9", "5"],
    "integer": ["3", "10", "0", "-2", "1e3", "2.5"],
    "number": ["0.5", "1.96", "10", "-1", "0", "0.05"],
    "": ["0.5", "10"],
}


def use_model_data(path):
    """Replace the test model's keys and plausible values by a model's."""
    with open(path, encoding="utf-8") as fh:
        doc = json.load(fh)
    KEYS.clear()
    PLAUSIBLE.clear()
    JSON_PLAUSIBLE.clear()
    for proc in doc.get("procedures", []):
        KEYS[proc["key"]] = [i["symbol"] for i in proc.get("inputs", [])]
        for i in proc.get("inputs", []):
            pool = PLAUSIBLE.setdefault(i["symbol"], [])
            pool.extend(i.get("choices", []) or TYPE_PLAUSIBLE.get(i.get("type", ""), []))
        for sym, val in re.findall(r"(\w+)='([^']*)'", proc.get("structured_example", "")):
            PLAUSIBLE.setdefault(sym, []).append(val)
        for sym, val in re.findall(r"(\w+)=([-0-9.e]+)", proc.get("structured_example", "")):
            PLAUSIBLE.setdefault(sym, []).append(val)
    KEYS["no_such_thing"] = ["q"]


def run_driver(command, lines):
    """Pipes the request lines through the driver; returns its reply lines and
    the number of faults of the run as a whole (exit status, anything on
    standard error, a reply count that differs), each printed."""
    proc = subprocess.run(command, input=b"\n".join(lines) + b"\n", stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    failures = 0
    if proc.returncode != 0:
        print("driver exited with status %d" % proc.returncode)
        failures += 1
    if proc.stderr:
        print("driver wrote on standard error:\n" + proc.stderr.decode("utf-8", "replace")[:4000])
        failures += 1
    replies = proc.stdout.split(b"\n")
    if replies and replies[-1] == b"":
        replies.pop()
    if len(replies) != len(lines):
        print("%d request lines but %d reply lines" % (len(lines), len(replies)))
        failures += 1
    return replies, failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    ap.add_argument("--lines", type=int, default=100000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--model-data")
    args = ap.parse_args()
    if args.model_data:
        use_model_data(args.model_data)

    r = random.Random(args.seed)
    random.seed(args.seed)
    lines = generate(r, args.lines)
    command = [args.driver] if args.model_data else [args.driver, "--test-model"]
    replies, failures = run_driver(command, lines)
    counts = {}
    for i, (req, rep) in enumerate(zip(lines, replies)):
        try:
            outcome = check_reply(rep)
            counts[outcome] = counts.get(outcome, 0) + 1
        except Exception as e:  # report the line and keep going
            failures += 1
            if failures < 20:
                print("line %d: %s\n  request: %r\n  reply:   %r" % (i + 1, e, req[:300], rep[:300]))
    print("%d lines, %d failures; outcomes: %s" % (len(lines), failures,
                                                    ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
