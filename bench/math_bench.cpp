// The math module on the workloads of the statistics numerics: binomial sums
// call comb for every k, and every answer sums with fsum.
#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/pymath.h"
#include "runtime/value.h"

namespace {

using qv::ExactInt;
using qv::PyResult;
using qv::PyValue;

// sum of comb(100000, i) for i = 0 .. 100000 (which is 2^100000).
void BM_CombSum100000(benchmark::State& state) {
    const int64_t n = 100000;
    for (auto _ : state) {
        ExactInt total(0);
        for (int64_t i = 0; i <= n; ++i) {
            PyResult r = qv::math_comb(PyValue::integer(n), PyValue::integer(i));
            if (!r.ok()) {
                state.SkipWithError("comb failed");
                return;
            }
            const PyValue& v = r.value();
            if (v.is(qv::Tag::Int)) {
                total = total + ExactInt(v.as_int());
            } else {
                total = total + v.as_bigint();
            }
        }
        if (total != ExactInt(1).shl(n)) state.SkipWithError("wrong sum");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CombSum100000)->Unit(benchmark::kMillisecond);

// The same calls without the summation, whose additions and copies of
// 100,000-bit totals are the caller's cost.
void BM_CombCalls100000(benchmark::State& state) {
    const int64_t n = 100000;
    for (auto _ : state) {
        uint64_t bits = 0;
        for (int64_t i = 0; i <= n; ++i) {
            PyResult r = qv::math_comb(PyValue::integer(n), PyValue::integer(i));
            if (!r.ok()) {
                state.SkipWithError("comb failed");
                return;
            }
            bits += r.value().is(qv::Tag::Int) ? 64 : r.value().as_bigint().bit_length();
        }
        benchmark::DoNotOptimize(bits);
    }
}
BENCHMARK(BM_CombCalls100000)->Unit(benchmark::kMillisecond);

// A hypergeometric sum: comb(K, i) comb(N - K, n - i) / comb(N, n) term by term.
void BM_CombHypergeometric(benchmark::State& state) {
    const int64_t N = 100000, K = 40000, draws = 50000;
    for (auto _ : state) {
        uint64_t bits = 0;
        for (int64_t i = 0; i <= draws; ++i) {
            PyResult a = qv::math_comb(PyValue::integer(K), PyValue::integer(i));
            PyResult b = qv::math_comb(PyValue::integer(N - K), PyValue::integer(draws - i));
            PyResult c = qv::math_comb(PyValue::integer(N), PyValue::integer(draws));
            if (!a.ok() || !b.ok() || !c.ok()) {
                state.SkipWithError("comb failed");
                return;
            }
            bits += c.value().as_bigint().bit_length();
        }
        benchmark::DoNotOptimize(bits);
    }
}
BENCHMARK(BM_CombHypergeometric)->Unit(benchmark::kMillisecond);

void BM_FsumDoubles(benchmark::State& state) {
    std::vector<double> xs;
    for (int i = 0; i < 100000; ++i) xs.push_back((i % 2 ? -1.0 : 1.0) * (1.0 + i * 1e-7) * (i % 7 ? 1e-3 : 1e9));
    for (auto _ : state) {
        qv::FsumAccumulator acc;
        for (double x : xs) acc.add(x);
        benchmark::DoNotOptimize(acc.result());
    }
}
BENCHMARK(BM_FsumDoubles)->Unit(benchmark::kMicrosecond);

// The same values held already: the one-pass exact road.
void BM_FsumHeldDoubles(benchmark::State& state) {
    std::vector<double> xs;
    for (int i = 0; i < 100000; ++i) xs.push_back((i % 2 ? -1.0 : 1.0) * (1.0 + i * 1e-7) * (i % 7 ? 1e-3 : 1e9));
    for (auto _ : state) benchmark::DoNotOptimize(qv::fsum_doubles(xs));
}
BENCHMARK(BM_FsumHeldDoubles)->Unit(benchmark::kMicrosecond);

// Short sums with cancellation, as a fit's residual rows: 1,000 sums of nine
// items through one accumulator (these stay with the partial sums).
void BM_FsumShortSums(benchmark::State& state) {
    std::vector<double> xs;
    for (int i = 0; i < 9000; ++i) xs.push_back((i % 9 == 0 ? 1.0 : -0.125) * (1.0 + (i % 13) * 1e-9));
    for (auto _ : state) {
        qv::FsumAccumulator acc;
        double total = 0.0;
        for (size_t row = 0; row < 1000; ++row) {
            acc.clear();
            for (size_t j = 0; j < 9; ++j) acc.add(xs[row * 9 + j]);
            total += acc.result().value().as_float();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FsumShortSums)->Unit(benchmark::kMicrosecond);

void BM_Lgamma(benchmark::State& state) {
    for (auto _ : state) {
        double s = 0;
        for (int i = 1; i <= 10000; ++i) s += qv::math_lgamma(i * 0.37).value;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Lgamma)->Unit(benchmark::kMicrosecond);

}  // namespace
