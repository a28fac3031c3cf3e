// Entry points for the value kinds that later modules define (re.Pattern,
// re.Match, Expr, Poly, mpf). The core runtime (truth values, equality,
// ordering, conversions, text forms) asks these for a value of such a kind;
// until a module fills its entry, the documented defaults answer.
//
// A module sets its entry once, before it makes its first value (for
// example under std::call_once in its constructor function), so the entry is
// always set wherever a value of that kind exists. Entries are read-only
// afterwards.
#pragma once

#include <string>

#include "runtime/compare.h"
#include "runtime/value.h"

namespace qv {

struct KindHooks {
    // Truth value. Default: true.
    bool (*truthy)(const PyValue& v) noexcept = nullptr;
    // repr and str text. Default: "<" type name ">".
    std::string (*repr)(const PyValue& v) = nullptr;
    // to_f64. Default: Type "a number is required" (Expr:
    // "Cannot convert expression to float").
    Expected<double> (*to_f64)(const PyValue& v) = nullptr;
    // Equality, called when a or b is of this kind and the core rules before
    // it did not decide (mpf first, then Poly, then Expr). Default: false.
    bool (*equal)(const PyValue& a, const PyValue& b) = nullptr;
    // Ordering where a or b is of this kind (mpf only): Less, Equal,
    // Greater or Unordered. Default: Unordered.
    Ordering (*compare)(const PyValue& a, const PyValue& b) = nullptr;
};

// The entry of a kind among Pattern, Match, Expr, Poly and Mpf; other tags
// share one empty entry that is never consulted.
KindHooks& kind_hooks(Tag t) noexcept;

}  // namespace qv
