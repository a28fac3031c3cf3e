// The last step of every hypothesis-test body: data of extreme magnitude.
//
// Finite inputs can still leave the doubles on the way: a square or a sum
// overflows (Overflow), a product or a spread underflows to a zero divisor
// (ZeroDivision), or a difference becomes infinite and fsum meets both
// infinities, or a statistic comes out infinite or NaN. None of these is a
// defect of the program or a result worth showing; the user is told what is
// wrong with the data instead.
#pragma once

#include <cmath>
#include <string_view>

#include "procedures/shared_steps.h"
#include "runtime/value.h"

namespace qv::stats {

namespace guard_detail {

inline bool all_finite(const PyValue& v) {
    if (v.is(Tag::Float)) return std::isfinite(v.as_float());
    if (v.is(Tag::List)) {
        for (const PyValue& item : v.list_items())
            if (!all_finite(item)) return false;
    }
    if (v.is(Tag::Dict)) {
        for (const auto& kv : v.dict_items())
            if (!all_finite(kv.second)) return false;
    }
    return true;
}

}  // namespace guard_detail

inline PyResult extreme_data_as_input_error(PyResult r) {
    constexpr std::string_view kTooSmall = "the values are too small in magnitude for floating-point arithmetic";
    if (!r.ok()) {
        const PyError& e = r.error();
        if (e.kind == ErrKind::ZeroDivision) return value_error(std::string(kTooSmall));
        if (e.kind == ErrKind::Value && e.msg == "-inf + inf in fsum") return tools::overflow_as_input_error(overflow_error());
        return tools::overflow_as_input_error(std::move(r));
    }
    if (!guard_detail::all_finite(r.value())) return tools::overflow_as_input_error(overflow_error());
    return r;
}

}  // namespace qv::stats
