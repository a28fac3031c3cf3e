// Helpers shared by the statistics tests: building values, reading results,
// and skipping what needs runtime pieces that are not in the tree yet.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/coerced_input.h"
#include "model/pack.h"
#include "procedures/descriptive.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace qv::stats::testing {

inline PyValue F(double x) { return PyValue::real(x); }
inline PyValue I(int64_t i) { return PyValue::integer(i); }
inline PyValue B(bool b) { return PyValue::boolean(b); }
inline PyValue S(std::string_view s) { return make_str(s); }
inline PyValue None() { return PyValue::none(); }
inline PyValue L(std::initializer_list<PyValue> items) { return make_list(std::vector<PyValue>(items)); }
inline PyValue T(std::initializer_list<PyValue> items) { return make_tuple(std::vector<PyValue>(items)); }
inline PyValue Floats(std::initializer_list<double> xs) {
    std::vector<double> v(xs);
    return make_float_list(v);
}
inline PyValue D(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> items;
    for (const auto& [k, v] : pairs) items.emplace_back(make_str(k), v);
    return make_dict(std::move(items));
}

inline const char* kind_name(ErrKind k) {
    static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    return names[static_cast<int>(k)];
}

// "ok: <repr>" or "<Kind>: <message>", so one string compares a whole outcome.
inline std::string outcome(const PyResult& r) {
    if (r.ok()) return "ok: " + repr(r.value());
    return std::string(kind_name(r.error().kind)) + ": " + r.error().msg;
}

inline std::string value_msg(std::string_view m) { return "Value: " + std::string(m); }

// The runtime pieces the statistics code computes with, present and working.
inline bool runtime_built() {
    const PyValue list = make_float_list(std::vector<double>{1.0, 2.0});
    const PyValue dict = make_dict({{make_str("a"), PyValue::integer(1)}});
    const PyValue get_args[2] = {make_str("b"), PyValue::integer(2)};
    return iter_items(make_tuple({})).ok() && getitem(dict, make_str("a")).ok() && builtin_len(list).ok() &&
           math_call("isfinite", PyValue::real(1.0)).ok() && math_fsum(list).ok() &&
           call_method(dict, "get", std::span<const PyValue>(get_args, 2)).ok() &&
           op_lt(PyValue::integer(1), PyValue::real(2.0)).ok() && builtin_sorted(list, false).ok();
}

// The list statistics and medians that two of the bodies call.
inline bool numerics_built() {
    const PyResult r = qv::stats::mean(make_float_list(std::vector<double>{1.0}));
    return r.ok() || r.error().msg != "not built yet";
}

#define QS_NEEDS_RUNTIME() \
    if (!::qv::stats::testing::runtime_built()) GTEST_SKIP() << "runtime operations are not built yet"
#define QS_NEEDS_NUMERICS()                                                                             \
    QS_NEEDS_RUNTIME();                                                                                 \
    if (!::qv::stats::testing::numerics_built()) GTEST_SKIP() << "list statistics are not built yet"

// A ProcedureInputs map from (symbol, coerced value) pairs.
inline ProcedureInputs inputs(std::initializer_list<std::pair<std::string, CoercedInput>> pairs) {
    ProcedureInputs m;
    for (const auto& [k, v] : pairs) m.emplace(k, v);
    return m;
}

}  // namespace qv::stats::testing
