// Shorthands of the rank, regression, tail and Poisson tests: building
// values, reading results, and the reader of the reference tables in data/.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/budget.h"
#include "runtime/iter.h"
#include "runtime/text.h"
#include "runtime/value.h"

#include "../reference_table.h"

namespace qv::stats::testing {

inline constexpr double kEps = 0x1p-52;

inline PyValue F(double x) { return PyValue::real(x); }
inline PyValue I(int64_t x) { return PyValue::integer(x); }
inline PyValue S(std::string_view s) { return make_str(s); }
inline PyValue None() { return PyValue::none(); }
inline PyValue L(std::initializer_list<PyValue> items) { return make_list(std::vector<PyValue>(items)); }
inline PyValue T(std::initializer_list<PyValue> items) { return make_tuple(std::vector<PyValue>(items)); }
inline PyValue Floats(std::vector<double> xs) { return make_float_list(xs); }
inline PyValue Ints(std::initializer_list<int64_t> xs) {
    std::vector<PyValue> v;
    for (int64_t x : xs) v.push_back(I(x));
    return make_list(std::move(v));
}

inline std::string describe(const PyResult& r) {
    return r.ok() ? repr(r.value()) : "error " + py_error_debug(r.error());
}

// "ok: <repr>" or "<Kind>: <message>", so one string compares a whole outcome.
inline std::string outcome(const PyResult& r) {
    static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    if (r.ok()) return "ok: " + repr(r.value());
    return std::string(names[static_cast<int>(r.error().kind)]) + ": " + r.error().msg;
}

// The Float a successful result holds; NaN (and a test failure) otherwise.
inline double float_of(const PyResult& r) {
    if (!r.ok() || !r.value().is(Tag::Float)) {
        ADD_FAILURE() << "expected a Float, got " << describe(r);
        return std::nan("");
    }
    return r.value().as_float();
}

// Item `key` of a Dict result as a double.
inline double dict_float(const PyResult& r, std::string_view key) {
    if (r.ok() && r.value().is(Tag::Dict))
        for (const auto& [k, v] : r.value().dict_items())
            if (k.is(Tag::Str) && k.as_str() == key && v.is(Tag::Float)) return v.as_float();
    ADD_FAILURE() << "no Float under " << key << " in " << describe(r);
    return std::nan("");
}

// |got - want| <= rtol |want| + atol.
inline ::testing::AssertionResult close(double got, double want, double rtol, double atol = 0.0) {
    if (got == want) return ::testing::AssertionSuccess();
    const double err = std::fabs(got - want);
    if (err <= rtol * std::fabs(want) + atol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << float_repr(got) << ", want " << float_repr(want)
                                         << " (relative error " << err / std::fabs(want) << ", allowed " << rtol
                                         << ")";
}

// f(args...) through the runtime's repeatable call.
inline PyResult call(const PyValue& f, std::initializer_list<PyValue> args) {
    std::vector<PyValue> v(args);
    return function_call(f, v);
}

}  // namespace qv::stats::testing
