// Shorthands shared by the numerics sources (not part of their interface).
//
// The numerics compute on PyValues through the runtime's counted operators,
// so nearly every line can fail; these macros unwrap a result or return its
// error unchanged.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "runtime/value.h"

// PyValue name = value of expr, or return its error.
#define NUM_LET(name, expr)                                 \
    PyValue name;                                           \
    {                                                       \
        auto num_r_ = (expr);                               \
        if (!num_r_.ok()) return std::move(num_r_.error()); \
        name = num_r_.take();                               \
    }

// Assigns to an existing PyValue, or returns the error.
#define NUM_SET(name, expr)                                 \
    {                                                       \
        auto num_r_ = (expr);                               \
        if (!num_r_.ok()) return std::move(num_r_.error()); \
        name = num_r_.take();                               \
    }

// bool name = outcome of a comparison, or return its error.
#define NUM_TEST(name, expr)                                \
    bool name;                                              \
    {                                                       \
        auto num_r_ = (expr);                               \
        if (!num_r_.ok()) return std::move(num_r_.error()); \
        name = num_r_.value();                              \
    }

// Runs a call whose success carries nothing worth keeping.
#define NUM_DO(expr)                                        \
    {                                                       \
        auto num_r_ = (expr);                               \
        if (!num_r_.ok()) return std::move(num_r_.error()); \
    }

namespace qv::stats::detail {

inline PyValue flt(double x) noexcept { return PyValue::real(x); }
inline PyValue num(int64_t i) noexcept { return PyValue::integer(i); }

// A tail or key body's argument: the first positional one, None when absent.
inline PyValue first_arg(std::span<const PyValue> args) { return args.empty() ? PyValue() : args[0]; }

// f(x) by the repeatable call; Type "object is not callable" unless f is a Function.
PyResult call_function(const PyValue& f, const PyValue& x);

// Other "ArithmeticError": numerical non-convergence treated as failure.
PyError arithmetic_error();

}  // namespace qv::stats::detail
