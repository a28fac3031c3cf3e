// The value runtime's core: exact integers, equality and number text.
#include <benchmark/benchmark.h>

#include <cmath>

#include "exact/exact.h"
#include "runtime/compare.h"
#include "runtime/text.h"
#include "runtime/value.h"
#include "text/number.h"

namespace {

void BM_ExactIntAddSmall(benchmark::State& st) {
    qv::ExactInt a(123456789), b(987654321);
    for (auto _ : st) {
        // Adding and then subtracting b brings a back to 123456789 by way of 1111111110, so the
        // operands stay small however many iterations run. One iteration is therefore two
        // operations.
        a = a + b;
        a = a - b;
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_ExactIntAddSmall);

void BM_ExactIntMulBig(benchmark::State& st) {
    // The powers are taken before the loop, so only the product is timed. The operands have 317
    // and 422 bits, far beyond a machine word.
    qv::ExactInt a = qv::ExactInt(3).pow(200), b = qv::ExactInt(7).pow(150);
    for (auto _ : st) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_ExactIntMulBig);

void BM_RationalToDouble(benchmark::State& st) {
    // 10^40 + 1 leaves remainder 2 when divided by 3, so the fraction is already in lowest terms
    // and keeps its full size. Both parts exceed 2^53, so the quotient, about 0.001146, has to be
    // rounded from big integers.
    qv::Rational r = qv::Rational::make(qv::ExactInt(10).pow(40) + qv::ExactInt(1), qv::ExactInt(3).pow(90));
    for (auto _ : st) benchmark::DoNotOptimize(r.to_double());
}
BENCHMARK(BM_RationalToDouble);

void BM_ValuesEqualIntFloat(benchmark::State& st) {
    // The same number in two kinds, which takes the mixed integer and float comparison.
    qv::PyValue a = qv::PyValue::integer(42), b = qv::PyValue::real(42.0);
    for (auto _ : st) benchmark::DoNotOptimize(qv::values_equal(a, b));
}
BENCHMARK(BM_ValuesEqualIntFloat);

void BM_ValuesEqualStrList(benchmark::State& st) {
    std::vector<qv::PyValue> xs, ys;
    // The two lists hold equal texts built separately, so no mismatch ends the comparison early
    // and all 100 pairs count.
    for (int i = 0; i < 100; ++i) {
        xs.push_back(qv::make_str("item" + std::to_string(i)));
        ys.push_back(qv::make_str("item" + std::to_string(i)));
    }
    qv::PyValue a = qv::make_list(std::move(xs)), b = qv::make_list(std::move(ys));
    for (auto _ : st) benchmark::DoNotOptimize(qv::values_equal(a, b));
}
BENCHMARK(BM_ValuesEqualStrList);

void BM_FloatRepr(benchmark::State& st) {
    double x = 0.1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(qv::float_repr(x));
        // Moving to the next double gives each iteration a new number. 0.1 itself has a very short
        // text, while its neighbours need many more digits; a million steps shift x by only about
        // 1.4e-11.
        x = std::nextafter(x, 1.0);
    }
}
BENCHMARK(BM_FloatRepr);

void BM_FormatSig6(benchmark::State& st) {
    double x = 1234.56789;
    for (auto _ : st) {
        benchmark::DoNotOptimize(qv::format_sig(x, 6));
        // The steps are about 2.3e-13, so x changes each time while its six-digit form stays
        // 1234.57 for millions of iterations.
        x = std::nextafter(x, 1e9);
    }
}
BENCHMARK(BM_FormatSig6);

void BM_ReprNestedList(benchmark::State& st) {
    std::vector<qv::PyValue> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(qv::make_list({qv::PyValue::integer(i), qv::PyValue::real(i / 7.0), qv::make_str("row")}));
    qv::PyValue v = qv::make_list(std::move(rows));
    for (auto _ : st) benchmark::DoNotOptimize(qv::repr(v));
}
BENCHMARK(BM_ReprNestedList);

}  // namespace
