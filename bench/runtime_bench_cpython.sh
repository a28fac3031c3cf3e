#!/bin/sh
# The CPython loops that bench/runtime_bench.cpp compares with (per operation,
# or per 10^6-item pass over a list of floats).
set -e
py=${PYTHON:-python3}
echo "Float+Float:";  $py -m timeit -s 'acc = 0.0; x = 1.25' 'acc = acc + x'
echo "Int+Int:";      $py -m timeit -s 'acc = 0; x = 3' 'acc = acc + x'
echo "Float<Float:";  $py -m timeit -s 'a = 1.5; b = 2.5' 'a < b'
echo "List index:";   $py -m timeit -s 'xs = [0.5 * k for k in range(10**6)]' 'for k in range(10**6): xs[k]'
echo "List iterate:"; $py -m timeit -s 'xs = [0.5 * k for k in range(10**6)]' 'for x in xs: pass'
echo "List sum:";     $py -m timeit -s 'xs = [0.5 * k for k in range(10**6)]' \
  's = 0.0' 'for x in xs: s = s + x'
