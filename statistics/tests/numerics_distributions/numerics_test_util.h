// Helpers of the numerics tests: value shorthands, result checks and the
// reader of the reference tables in data/.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "runtime/value.h"

#include "../reference_table.h"

namespace qv::stats::testing {

// Whether the runtime pieces the numerics compute with are in the tree.
inline bool runtime_ready() {
    const PyValue list = make_float_list(std::vector<double>{1.0, 2.0});
    return math_call("erfc", PyValue::real(1.0)).ok() && math_fsum(list).ok() && builtin_len(list).ok() &&
           builtin_sorted(list, false).ok() && getitem(list, PyValue::integer(0)).ok();
}

// A missing runtime operation is a failure, never a skip.
#define NUMERICS_NEEDS_RUNTIME() \
    ASSERT_TRUE(::qv::stats::testing::runtime_ready()) << "runtime operations the numerics need are missing"

inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline PyValue F(double x) { return PyValue::real(x); }
inline PyValue I(int64_t x) { return PyValue::integer(x); }
inline PyValue S(std::string_view s) { return make_str(s); }

inline std::string describe(const PyResult& r) {
    return r.ok() ? repr(r.value()) : "error " + py_error_debug(r.error());
}

// The Float a successful result holds; NaN (and a test failure) otherwise.
inline double float_of(const PyResult& r) {
    if (!r.ok() || !r.value().is(Tag::Float)) {
        ADD_FAILURE() << "expected a Float, got " << describe(r);
        return std::nan("");
    }
    return r.value().as_float();
}

// Tuple item i as a double.
inline double item_of(const PyResult& r, size_t i) {
    if (!r.ok() || !r.value().is(Tag::Tuple) || r.value().tuple_items().size() <= i ||
        !r.value().tuple_items()[i].is(Tag::Float)) {
        ADD_FAILURE() << "expected a Tuple of Floats, got " << describe(r);
        return std::nan("");
    }
    return r.value().tuple_items()[i].as_float();
}

inline void expect_error(const PyResult& r, ErrKind kind, const std::string& msg) {
    ASSERT_FALSE(r.ok()) << "expected an error, got " << describe(r);
    EXPECT_EQ(static_cast<int>(r.error().kind), static_cast<int>(kind)) << py_error_debug(r.error());
    EXPECT_EQ(r.error().msg, msg);
}

// |got - want| <= rtol |want| + atol.
inline ::testing::AssertionResult close(double got, double want, double rtol, double atol = 0.0) {
    if (got == want) return ::testing::AssertionSuccess();
    const double err = std::fabs(got - want);
    if (err <= rtol * std::fabs(want) + atol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << float_repr(got) << ", want " << float_repr(want)
                                         << " (relative error " << err / std::fabs(want) << ")";
}

// A named value of data/misc.csv.
inline double reference(const std::string& name) {
    static const std::vector<Row> rows = load_table("misc.csv");
    for (const Row& row : rows)
        if (row.kind == name) return row.v.at(0);
    ADD_FAILURE() << "no reference value named " << name;
    return std::nan("");
}

}  // namespace qv::stats::testing
