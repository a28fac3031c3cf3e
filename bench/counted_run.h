// Times one body call per iteration and reports, beside the time, the work
// steps one call counts (the figures' planner bounds re-solves by steps).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "runtime/budget.h"
#include "runtime/value.h"

namespace qv::bench {

inline PyValue real(double x) { return PyValue::real(x); }
inline PyValue integer(int64_t x) { return PyValue::integer(x); }

template <class Fn>
void run_counted(benchmark::State& st, Fn fn) {
    const uint64_t before = qv::work_budget().steps;
    benchmark::DoNotOptimize(fn());
    st.counters["steps"] = static_cast<double>(qv::work_budget().steps - before);
    for (auto _ : st) benchmark::DoNotOptimize(fn());
}

}  // namespace qv::bench
