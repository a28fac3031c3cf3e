#!/usr/bin/env python3
"""Tests of the reply gate and make eval: judgement, grades, records, floors and
the drivers' bounded time (a fake driver that hangs, dies or answers)."""
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import eval as qeval  # noqa: E402
import replies  # noqa: E402
import sets as qsets  # noqa: E402

RECORDS = qsets.blind_records()

MEAN = {"key": "mean", "topic": "t", "style": "textbook", "question": "q", "outcome": "SOLVED",
        "inputs": {"x": [2, 4, 9]}}
MEAN_ALSO = dict(MEAN, key="median", also_ok=["mean"])
MEAN_MISSING = dict(MEAN, outcome="NEEDS_INPUT", inputs={}, missing=["x"])
OFF = {"key": None, "topic": "off topic", "style": "off_topic", "question": "q", "outcome": "NOT_STATISTICS",
       "inputs": {}}
UNCOVERED = {"key": None, "topic": "uncovered method", "style": "uncovered", "question": "q",
             "outcome": "NOT_COVERED", "inputs": {}}


def reply(outcome, cap=None, inputs=None):
    r = {"outcome": outcome, "capability": cap}
    if cap:
        r["request"] = {"key": cap, "inputs": inputs or {}}
    return r


SOLVED_RIGHT = reply("SOLVED", "mean", {"x": [2, 4, 9]})
SOLVED_OTHER_INPUTS = reply("SOLVED", "mean", {"x": [2, 4]})
NEEDS_MEAN = reply("NEEDS_INPUT", "mean", {"x": [2, 4]})
NEEDS_MEAN_RIGHT = reply("NEEDS_INPUT", "mean", {"x": [2, 4, 9]})
SOLVED_WRONG_CAP = reply("SOLVED", "median", {"x": [2, 4, 9]})
NEEDS_WRONG_CAP = reply("NEEDS_INPUT", "variance", {})
NOT_READ = reply("OUT_OF_SCOPE")
FIT_EVEN = dict(MEAN, key="chi_square_goodness_of_fit",
                inputs={"observed": [18, 11, 16], "proportions": [1 / 3, 1 / 3, 1 / 3]})
FIT_UNEVEN = dict(FIT_EVEN, inputs={"observed": [18, 11, 16], "proportions": [0.5, 0.25, 0.25]})
FIT_OMITTED = reply("SOLVED", "chi_square_goodness_of_fit", {"observed": [18, 11, 16]})


class BlindJudgement(unittest.TestCase):
    # (case, reply, grade, counts that must be 1, counts that must be 0)
    TABLE = [
        (MEAN, SOLVED_RIGHT, 3, ["capability", "inputs", "solved"], ["wrong"]),
        (MEAN_ALSO, SOLVED_RIGHT, 3, ["capability", "inputs", "solved"], ["wrong"]),
        (MEAN, NEEDS_MEAN_RIGHT, 2, ["capability", "inputs"], ["solved", "wrong"]),
        (MEAN, NEEDS_MEAN, 2, ["capability"], ["inputs", "wrong"]),
        (MEAN, NEEDS_WRONG_CAP, 1, [], ["capability", "wrong"]),
        (MEAN, NOT_READ, 1, [], ["capability", "wrong"]),
        (MEAN, SOLVED_OTHER_INPUTS, 0, ["capability", "wrong", "solved"], ["inputs"]),
        (MEAN, SOLVED_WRONG_CAP, 0, ["wrong"], ["capability"]),
        (MEAN_MISSING, NEEDS_MEAN, 3, ["missing_ok"], ["wrong"]),
        (MEAN_MISSING, SOLVED_RIGHT, 0, ["wrong"], ["missing_ok"]),
        (OFF, NOT_READ, 3, ["capability", "off"], ["offread", "uncread", "unc"]),
        (OFF, NEEDS_MEAN, 1, ["offread"], ["wrong", "uncread"]),
        (OFF, SOLVED_RIGHT, 0, ["offread", "wrong"], ["uncread"]),
        # A method no capability computes counts as off topic does, apart from it.
        (UNCOVERED, NOT_READ, 3, ["capability", "unc"], ["uncread", "off", "offread"]),
        (UNCOVERED, NEEDS_WRONG_CAP, 1, ["uncread"], ["offread", "wrong", "capability"]),
        (UNCOVERED, SOLVED_RIGHT, 0, ["uncread", "wrong"], ["offread"]),
        # Proportions "equal if omitted": left out, they equal a key of equal
        # values, never one of unequal values.
        (FIT_EVEN, FIT_OMITTED, 3, ["capability", "inputs", "solved"], ["wrong"]),
        (FIT_UNEVEN, FIT_OMITTED, 0, ["capability", "wrong"], ["inputs"]),
    ]

    def test_table(self):
        for case, r, grade, ones, zeros in self.TABLE:
            with self.subTest(case=case["outcome"], key=case["key"], reply=r):
                counts, g, _ = qsets.judge("blind", case, r, RECORDS)
                self.assertEqual(g, grade)
                for name in ones:
                    self.assertEqual(counts[name], 1, name)
                for name in zeros:
                    self.assertEqual(counts[name], 0, name)

    def test_record_judged_as_the_reply(self):
        # The gate judges saved records; they must grade as the full replies do.
        for case, r, grade, _, _ in self.TABLE:
            with self.subTest(reply=r):
                rec = replies.record(dict(r, message="m", answer={"value": 1.5}))
                self.assertEqual(qsets.judge("blind", case, replies.as_reply(rec), RECORDS)[1], grade)


class OldSetJudgement(unittest.TestCase):
    OLD_OFF = dict(OFF, key=None)
    OLD_MISSING = dict(MEAN, style="missing", outcome="NEEDS_INPUT", inputs={})

    def test_table(self):
        table = [
            (MEAN, SOLVED_RIGHT, 3),
            (MEAN, NEEDS_MEAN, 2),
            (MEAN, SOLVED_WRONG_CAP, 0),
            (self.OLD_OFF, NOT_READ, 3),
            # Off topic in the old set is right only when turned away.
            (self.OLD_OFF, NEEDS_MEAN, 1),
            (self.OLD_OFF, SOLVED_RIGHT, 0),
            # A documented question left without its input names no capability.
            (self.OLD_MISSING, dict(reply("NEEDS_INPUT"), reading="form"), 3),
            (self.OLD_MISSING, SOLVED_RIGHT, 0),
        ]
        for case, r, grade in table:
            with self.subTest(case=case["style"], reply=r):
                self.assertEqual(qsets.judge("old", case, r, RECORDS)[1], grade)
                rec = replies.record(r)
                self.assertEqual(qsets.judge("old", case, replies.as_reply(rec), RECORDS)[1], grade)

    def test_driver_failure_is_worst(self):
        self.assertLess(replies.grade("blind", OFF, {"o": "TIMEOUT"}, RECORDS),
                        replies.grade("blind", OFF, replies.record(SOLVED_RIGHT), RECORDS))


class Floors(unittest.TestCase):
    FLOOR = {"capability": 98.0, "inputs": 90.0, "solved": 80.0, "wrong": 1, "offread": 0, "uncread": 0}
    AT = {"failed": 0, "capability": 98.0, "inputs": 90.0, "solved": 80.0, "wrong": 1, "offread": 0, "uncread": 0}

    def test_table(self):
        table = [
            ({}, []),
            ({"capability": 97.99}, ["capability"]),
            ({"solved": None}, ["solved"]),
            ({"inputs": 100.0, "wrong": 0}, []),
            ({"wrong": 2}, ["wrong"]),
            ({"offread": 1}, ["offread"]),
            ({"uncread": 1}, ["uncread"]),
            ({"failed": 1}, ["hung"]),
        ]
        for change, reasons in table:
            with self.subTest(change=change):
                bad = qeval.compare(dict(self.AT, **change), self.FLOOR)
                self.assertEqual(len(bad), len(reasons), bad)
                for word, text in zip(reasons, bad):
                    self.assertIn(word, text)

    def test_no_floor_fails_only_on_driver_failures(self):
        self.assertEqual(qeval.compare(dict(self.AT, capability=0.0), None), [])
        self.assertEqual(len(qeval.compare(dict(self.AT, failed=2), None)), 1)


FAKE_DRIVER = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, sys, time
    for line in sys.stdin:
        q = json.loads(line)["question"]
        if q == "hang":
            time.sleep(3600)
        if q == "die":
            sys.exit(3)
        if q == "garbage":
            print("not json", flush=True)
            continue
        print(json.dumps({"outcome": "SOLVED", "capability": "echo", "question": q}), flush=True)
""")


class BoundedDrivers(unittest.TestCase):
    def test_hang_and_crash_are_replaced(self):
        with tempfile.TemporaryDirectory() as tmp:
            driver = os.path.join(tmp, "driver")
            with open(driver, "w") as fh:
                fh.write(FAKE_DRIVER)
            os.chmod(driver, 0o755)
            questions = ["a", "hang", "b", "die", "c", "garbage", "d"] + ["q%d" % i for i in range(50)]
            got = qsets.ask_all(driver, questions, jobs=2, timeout=5.0, batch=3)
        self.assertEqual(len(got), len(questions))
        failures = {"hang": "TIMEOUT", "die": "CRASH", "garbage": "BAD_REPLY"}
        for q, r in zip(questions, got):
            with self.subTest(question=q):
                if q in failures:
                    self.assertEqual(r, {"outcome": failures[q]})
                else:
                    self.assertEqual(r.get("question"), q)


class Sets(unittest.TestCase):
    def test_no_heldout_and_every_kind(self):
        names = [s.name for s in qsets.gather()]
        self.assertFalse([n for n in names if "heldout" in n])
        self.assertEqual(names[:3], ["questions", "natural", "dev"])
        self.assertEqual(names[-1], "forms")
        devs = [n for n in names if n.startswith("dev")]
        self.assertEqual(devs, sorted(devs, key=lambda n: int(n[3:] or 1)))


if __name__ == "__main__":
    unittest.main()
