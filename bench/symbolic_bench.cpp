// The symbolic layer and mpf: reading expression text, canonical
// arithmetic, expansion and differentiation, and the mpf operator hook.
#include <benchmark/benchmark.h>

#include "runtime/ops.h"
#include "runtime/pympf.h"
#include "symbolic/calculus.h"
#include "symbolic/expr_text.h"
#include "symbolic/pysym.h"
#include "symbolic/sympify.h"

namespace qv {
namespace {

// A typical typed formula: rewrites, regular expressions, parse, convert.
void BM_SympifyText(benchmark::State& state) {
    for (auto _ : state) {
        SympifyResult r = sympify_text("3x^2 sin(2x) + sqrt(x^2+1)/(x-1) - e^(-x/2)");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SympifyText);

// (x + y + 1)**12 multiplied out: 91 terms, each built canonically.
void BM_ExpandTrinomial(benchmark::State& state) {
    const Expr e = expr_pow(sympify_text("x + y + 1").value(), Expr::integer(12));
    for (auto _ : state) {
        Expr r = expr_expand(e);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ExpandTrinomial);

void BM_DiffAndPrint(benchmark::State& state) {
    const Expr e = sympify_text("x^3 exp(2x) sin(x)/(x^2+1)").value();
    for (auto _ : state) {
        std::string s = expr_to_text(expr_diff(expr_diff(e, "x"), "x"));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_DiffAndPrint);

// acc = acc + x on Expr values through the runtime operator.
void BM_ExprAddLoop(benchmark::State& state) {
    const PyValue x = expr_value(Expr::symbol("x"));
    for (auto _ : state) {
        PyValue acc = PyValue::integer(0);
        for (int k = 0; k < 100; ++k) acc = op_add(acc, x).take();
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_ExprAddLoop);

void BM_MpfMul(benchmark::State& state) {
    const PyValue a = mpf_value(*mpf_from_decimal("1.000000000000000000001", 64));
    const PyValue b = PyValue::real(0.75);
    for (auto _ : state) {
        PyResult r = op_mul(a, b);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MpfMul);

void BM_MpfPow(benchmark::State& state) {
    const PyValue a = mpf_value(*mpf_from_decimal("1.5", 64));
    const PyValue b = PyValue::real(0.3);
    for (auto _ : state) {
        PyResult r = op_pow(a, b);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MpfPow);

}  // namespace
}  // namespace qv
