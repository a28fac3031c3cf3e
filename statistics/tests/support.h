// Helpers shared by the statistics tests: building values and reading results.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "json/json.h"
#include "model/coerced_input.h"
#include "model/pack.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace qv::stats::testing {

// A JSON fixture of the calling test program's folder; null (and a failed
// expectation) when it does not read.
inline json::Value read_json_fixture(const std::string& file) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + file);
    std::stringstream s;
    s << in.rdbuf();
    json::ParseResult r = json::parse(s.str());
    EXPECT_TRUE(r.ok()) << file << ": " << (r.ok() ? "" : r.error().describe());
    return r.ok() ? std::move(r).value() : json::Value();
}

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

// A ProcedureInputs map from (symbol, coerced value) pairs.
inline ProcedureInputs inputs(std::initializer_list<std::pair<std::string, CoercedInput>> pairs) {
    ProcedureInputs m;
    for (const auto& [k, v] : pairs) m.emplace(k, v);
    return m;
}

}  // namespace qv::stats::testing
