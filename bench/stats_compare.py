#!/usr/bin/python3
"""Python's view of the mean and median benchmark of bench/stats_bench.cpp.

Times statistics.fmean / statistics.median and numpy.mean / numpy.median on
the same data (splitmix64 draws scaled to [0, 1000)), each on the numbers
alone and including reading them from the same comma-separated text the
engine is given. Prints nanoseconds per value.

    /usr/bin/python3 bench/stats_compare.py
"""
import statistics
import time

import numpy

MASK = (1 << 64) - 1


def data(n):
    state = 20240611
    out = []
    for _ in range(n):
        state = (state + 0x9E3779B97F4A7C15) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        out.append((z >> 11) * 2.0 ** -53 * 1000.0)
    return out


def per_value(fn, n, min_time=0.5):
    reps, elapsed = 0, 0.0
    start = time.perf_counter()
    while elapsed < min_time or reps < 3:
        fn()
        reps += 1
        elapsed = time.perf_counter() - start
    return elapsed / reps / n * 1e9


def main():
    print(f"{'n':>8} {'fmean':>8} {'median':>8} {'np.mean':>8} {'np.median':>9} "
          f"{'text+fmean':>11} {'text+median':>11} {'text+np.mean':>12} {'text+np.median':>14}  (ns/value)")
    for n in (10**3, 10**4, 10**5, 10**6):
        xs = data(n)
        text = ", ".join(repr(x) for x in xs)
        arr = numpy.array(xs)
        row = [
            per_value(lambda: statistics.fmean(xs), n),
            per_value(lambda: statistics.median(xs), n),
            per_value(lambda: numpy.mean(arr), n),
            per_value(lambda: numpy.median(arr), n),
            per_value(lambda: statistics.fmean([float(s) for s in text.split(",")]), n),
            per_value(lambda: statistics.median([float(s) for s in text.split(",")]), n),
            per_value(lambda: numpy.mean(numpy.array(text.split(","), dtype=float)), n),
            per_value(lambda: numpy.median(numpy.array(text.split(","), dtype=float)), n),
        ]
        print(f"{n:>8} {row[0]:8.1f} {row[1]:8.1f} {row[2]:8.2f} {row[3]:9.2f} "
              f"{row[4]:11.1f} {row[5]:11.1f} {row[6]:12.1f} {row[7]:14.1f}")


if __name__ == "__main__":
    main()
