"""The question sets the reader is judged on, asked through parallel drivers.

Shared by the reply gate (replies.py) and make eval (eval.py):
- gather() lists the sets: the old evaluation set (questions), the natural set,
  every development blind set (blind/dev*.jsonl, in number order) and the
  documented forms (every question of data/capabilities/*/*.json). A file
  named *heldout* is never read.
- ask_all() sends questions through several JSON drivers at once, each
  question with a bounded time; a driver that hangs or dies is replaced and
  the question gets a TIMEOUT or CRASH outcome.
- judge() is the judgement of the set's own scorer (score.py for the old and
  natural sets, blind/score.py for the blind sets): the columns it counts and
  a grade (3 right, 2 right capability but not fully right, 1 wrong capability
  or not statistics read as a capability, 0 confidently wrong). The
  documented forms are not graded here (the selftest and the forms tests
  judge them): only whether a reply changed.
"""
import collections
import glob
import importlib.util
import json
import os
import queue
import re
import select
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def _load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# Both scorers are named score.py: loaded by path.
old_score = _load("old_score", os.path.join(HERE, "score.py"))
blind_score = _load("blind_score", os.path.join(HERE, "blind", "score.py"))

Set = collections.namedtuple("Set", "name kind cases")


def _jsonl(path):
    with open(path, encoding="utf-8") as fh:
        return [json.loads(line) for line in fh if line.strip()]


def _dev_number(path):
    m = re.fullmatch(r"dev(\d*)\.jsonl", os.path.basename(path))
    return int(m.group(1) or 1) if m else None


def form_questions(root=ROOT):
    """Every documented question of the capability files, once, in file order."""
    out, seen = [], set()
    for path in sorted(glob.glob(os.path.join(root, "data", "capabilities", "*", "*.json"))):
        with open(path, encoding="utf-8") as fh:
            cap = json.load(fh)
        texts = [cap.get("question")] + list(cap.get("questions", []))
        for form in cap.get("forms", []):
            texts.append(form.get("q"))
            texts += [check.get("q") for check in form.get("checks", [])]
        for q in texts:
            if isinstance(q, str) and q not in seen:
                seen.add(q)
                out.append({"key": cap["key"], "question": q})
    return out


def gather(root=ROOT, only=None):
    """The sets by name, in a fixed order; only, a set of names, keeps those."""
    ask = os.path.join(root, "tools", "eval", "ask")
    sets = [Set("questions", "old", _jsonl(os.path.join(ask, "questions.jsonl"))),
            Set("natural", "old", _jsonl(os.path.join(ask, "natural.jsonl")))]
    devs = [p for p in glob.glob(os.path.join(ask, "blind", "dev*.jsonl"))
            if "heldout" not in os.path.basename(p) and _dev_number(p) is not None]
    for path in sorted(devs, key=_dev_number):
        sets.append(Set(os.path.basename(path)[:-len(".jsonl")], "blind", _jsonl(path)))
    sets.append(Set("forms", "forms", form_questions(root)))
    if only:
        unknown = set(only) - {s.name for s in sets}
        if unknown:
            sys.exit("no such set: " + ", ".join(sorted(unknown)))
        sets = [s for s in sets if s.name in only]
    return sets


def blind_records(root=ROOT):
    with open(os.path.join(root, "tools", "eval", "ask", "blind", "capabilities.json"), encoding="utf-8") as fh:
        return {r["key"]: r for r in json.load(fh)}


def judge(kind, case, reply, records):
    """(counts, grade, why) of one reply; counts and grade are None for the documented forms."""
    if kind == "forms":
        return None, None, None
    if kind == "old":
        counts, wrong = old_score.judge(case, reply)
        why = "wrong" if wrong else None
    else:
        counts, why = blind_score.judge(case, reply, records)
    if not why:
        grade = 3
    elif counts["wrong"]:
        grade = 0
    elif case["key"] is not None and reply.get("capability") in {case["key"], *case.get("also_ok", [])}:
        grade = 2
    else:
        grade = 1
    return counts, grade, why


class _Driver:
    """One driver process asked one question at a time."""

    def __init__(self, command, warm_timeout):
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, bufsize=0)
        self.buf = b""
        # The first question builds the model's index.
        self.ask("Find the median of 7, 1, 5, 3 and 9.", warm_timeout)

    def ask(self, question, timeout):
        line = json.dumps({"op": "ask", "question": question}, ensure_ascii=False).encode("utf-8") + b"\n"
        try:
            self.proc.stdin.write(line)
        except (BrokenPipeError, OSError):
            return None, "CRASH"
        deadline = time.monotonic() + timeout
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buf:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return None, "TIMEOUT"
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                return None, "CRASH"
            self.buf += chunk
        reply, self.buf = self.buf.split(b"\n", 1)
        return reply, None

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdout.close()


def cores():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


def ask_all(driver, questions, jobs=None, timeout=10.0, batch=64):
    """The reply object of each question, in order; jobs drivers (default: one per core) share them."""
    jobs = max(1, min(jobs or cores(), len(questions) or 1))
    replies = [None] * len(questions)
    work = queue.Queue()
    for start in range(0, len(questions), batch):
        work.put(range(start, min(start + batch, len(questions))))
    errors = []

    def worker():
        d = None
        try:
            while True:
                try:
                    chunk = work.get_nowait()
                except queue.Empty:
                    return
                for i in chunk:
                    if d is None:
                        d = _Driver([driver], max(60.0, timeout))
                    raw, failure = d.ask(questions[i], timeout)
                    if failure:
                        # A driver that hangs or dies is replaced; the question keeps the failure.
                        d.proc.kill()
                        d.close()
                        d = None
                        replies[i] = {"outcome": failure}
                        continue
                    try:
                        replies[i] = json.loads(raw)
                    except ValueError:
                        replies[i] = {"outcome": "BAD_REPLY"}
        except Exception as e:  # noqa: BLE001 - reported once all workers stop
            errors.append(e)
        finally:
            if d is not None:
                d.close()

    threads = [threading.Thread(target=worker) for _ in range(jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        raise errors[0]
    return replies


def ask_sets(driver, sets, jobs=None, timeout=10.0):
    """{set name: [reply per case]}, each distinct question asked once."""
    distinct = list(dict.fromkeys(c["question"] for s in sets for c in s.cases))
    by_question = dict(zip(distinct, ask_all(driver, distinct, jobs, timeout)))
    return {s.name: [by_question[c["question"]] for c in s.cases] for s in sets}


def default_driver():
    return os.path.join(ROOT, "build", "tools", "qovarn-json")
