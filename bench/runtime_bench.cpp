// The value runtime's hot path: the counted operators on Floats and Ints,
// list indexing and iteration. Each loop does what a statistics procedure's
// compiled body does per item; the CPython loops that compare with them are
// in bench/runtime_bench_cpython.sh.
#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/iter.h"
#include "runtime/ops.h"

namespace qv {
namespace {

constexpr int64_t kItems = 1000000;

PyValue float_list() {
    std::vector<double> xs(kItems);
    for (int64_t k = 0; k < kItems; ++k) xs[static_cast<size_t>(k)] = 0.5 * static_cast<double>(k);
    return make_float_list(xs);
}

// acc = acc + x, one counted operator per iteration.
void BM_FloatAdd(benchmark::State& state) {
    PyValue acc = PyValue::real(0.0);
    const PyValue x = PyValue::real(1.25);
    for (auto _ : state) {
        PyResult r = op_add(acc, x);
        acc = r.take();
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_FloatAdd);

void BM_IntAdd(benchmark::State& state) {
    PyValue acc = PyValue::integer(0);
    const PyValue x = PyValue::integer(3);
    for (auto _ : state) {
        PyResult r = op_add(acc, x);
        acc = r.take();
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_IntAdd);

void BM_FloatLess(benchmark::State& state) {
    const PyValue a = PyValue::real(1.5);
    PyValue b = PyValue::real(2.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        PyOr<bool> r = op_lt(a, b);
        benchmark::DoNotOptimize(r.value());
    }
}
BENCHMARK(BM_FloatLess);

// xs[i] for i over the whole list, each index an Int value.
void BM_ListIndex(benchmark::State& state) {
    const PyValue xs = float_list();
    for (auto _ : state) {
        for (int64_t k = 0; k < kItems; ++k) {
            PyResult v = getitem(xs, PyValue::integer(k));
            benchmark::DoNotOptimize(v.value());
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListIndex)->Unit(benchmark::kMillisecond);

// for x in xs: a live iterator over 10^6 Floats.
void BM_ListIterate(benchmark::State& state) {
    const PyValue xs = float_list();
    for (auto _ : state) {
        PyIter it = make_iter(xs).value();
        while (OptValue v = iter_next(it)) benchmark::DoNotOptimize(*v);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListIterate)->Unit(benchmark::kMillisecond);

// for x in xs: s = s + x, the shape of a sum over an input vector.
void BM_ListSum(benchmark::State& state) {
    const PyValue xs = float_list();
    for (auto _ : state) {
        PyValue s = PyValue::real(0.0);
        PyIter it = make_iter(xs).value();
        while (OptValue v = iter_next(it)) s = op_add(s, *v).take();
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListSum)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
