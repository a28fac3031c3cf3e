#!/usr/bin/python3
"""The exact null distribution of the Mann-Whitney U for m = 34, n = 44,
whose counts pass 2^63 (the largest is about 8e19), so that the routine's
64-bit road hands over to exact integers part way through.

Writes statistics/tests/numerics2/data/mann_whitney_34_44.txt: a line
"steps N", then one line "u count" per u = 0 .. m n. The counts come from
counting the m-subsets of the ranks 1 .. m + n by their rank sum (a dynamic
programme over the ranks, not the Gaussian binomial product the routine
uses); U = rank sum - m (m + 1) / 2. N is the number of counted runtime
operations the routine's algorithm takes, by its rule of one step per +, -
and * (m n, + m, + n, + 1, the list repetition; per factor i one n + i and
one update per coefficient it touches; the closing m n + 1).

Run from the repository root:  /usr/bin/python3 tools/gen_mann_whitney_fixture.py
"""

import os
from math import comb

M, N = 34, 44


def counts_by_enumeration(m, n):
    top = m * (m + n)
    # ways[k][s]: k of the ranks seen so far, summing to s
    ways = [[0] * (top + 1) for _ in range(m + 1)]
    ways[0][0] = 1
    for rank in range(1, m + n + 1):
        for k in range(min(rank, m), 0, -1):
            row, below = ways[k], ways[k - 1]
            for s in range(top, rank - 1, -1):
                if below[s - rank]:
                    row[s] += below[s - rank]
    base = m * (m + 1) // 2
    return [ways[m][base + u] for u in range(m * n + 1)]


def steps(m, n):
    last = m * n + m + n
    total = 5
    for i in range(1, m + 1):
        total += 1 + max(0, last - (n + i) + 1) + max(0, last - i + 1)
    return total + 1


def main():
    counts = counts_by_enumeration(M, N)
    assert sum(counts) == comb(M + N, M)
    assert counts == counts[::-1]
    assert max(counts) > 2**63
    path = os.path.join("statistics", "tests", "numerics2", "data", "mann_whitney_34_44.txt")
    with open(path, "w") as f:
        f.write("steps %d\n" % steps(M, N))
        for u, c in enumerate(counts):
            f.write("%d %d\n" % (u, c))


if __name__ == "__main__":
    main()
