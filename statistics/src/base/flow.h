// Shorthands for statistics code that computes on PyValues: nearly every
// runtime operation can fail, and the first error is returned unchanged.
#pragma once

#include <utility>

#include "runtime/value.h"

// PyValue name = value of expr, or return its error.
#define QS_LET(name, expr)                                \
    PyValue name;                                         \
    {                                                     \
        auto qs_r_ = (expr);                              \
        if (!qs_r_.ok()) return std::move(qs_r_.error()); \
        name = qs_r_.take();                              \
    }

// Assigns to an existing variable, or returns the error.
#define QS_SET(name, expr)                                \
    {                                                     \
        auto qs_r_ = (expr);                              \
        if (!qs_r_.ok()) return std::move(qs_r_.error()); \
        name = qs_r_.take();                              \
    }

// bool name = outcome of a comparison, or return its error.
#define QS_TEST(name, expr)                               \
    bool name;                                            \
    {                                                     \
        auto qs_r_ = (expr);                              \
        if (!qs_r_.ok()) return std::move(qs_r_.error()); \
        name = qs_r_.value();                             \
    }

// Runs a call whose success carries nothing worth keeping.
#define QS_DO(expr)                                       \
    {                                                     \
        auto qs_r_ = (expr);                              \
        if (!qs_r_.ok()) return std::move(qs_r_.error()); \
    }
