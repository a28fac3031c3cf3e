// Helpers shared by the operator sources; not part of the runtime's interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "runtime/compare.h"
#include "runtime/kind_hooks.h"
#include "runtime/ops.h"

namespace qv::detail {

inline bool is_tag(const PyValue& v, Tag t) noexcept { return v.tag() == t; }

// Bool, Int, BigInt, Float, mpf: the kinds the Float case takes.
inline bool is_real_kind(const PyValue& v) noexcept {
    switch (v.tag()) {
        case Tag::Bool: case Tag::Int: case Tag::BigInt: case Tag::Float: case Tag::Mpf: return true;
        default: return false;
    }
}

// Bool, Int, BigInt, Float: the kinds that `<` compares without mpf.
inline bool is_plain_real(const PyValue& v) noexcept {
    switch (v.tag()) {
        case Tag::Bool: case Tag::Int: case Tag::BigInt: case Tag::Float: return true;
        default: return false;
    }
}

inline bool is_list_or_set(const PyValue& v) noexcept { return v.tag() == Tag::List || v.tag() == Tag::Set; }

// The hooks of the mpf and symbolic layers, consulted only when an operand is
// of their kinds (they decline every other pair anyway).
inline HookResult binary_hooks(const PyValue& a, const PyValue& b, std::string_view op) {
    if (a.tag() == Tag::Mpf || b.tag() == Tag::Mpf) {
        if (HookResult r = mpf_binary_op(a, b, op)) return r;
    }
    auto sym = [](Tag t) { return t == Tag::Expr || t == Tag::Poly; };
    if (sym(a.tag()) || sym(b.tag())) {
        if (HookResult r = sym_binary_op(a, b, op)) return r;
    }
    return std::nullopt;
}

// Both operands as doubles, left first; the first conversion error is returned.
struct DoublePair {
    double a, b;
};
inline Expected<DoublePair> both_f64(const PyValue& a, const PyValue& b) {
    Expected<double> x = to_f64(a);
    if (!x.ok()) return std::move(x.error());
    Expected<double> y = to_f64(b);
    if (!y.ok()) return std::move(y.error());
    return DoublePair{*x, *y};
}

// The mpf ordering; Unordered until the mpf layer fills its entry.
inline Ordering mpf_compare(const PyValue& a, const PyValue& b) {
    auto f = kind_hooks(Tag::Mpf).compare;
    return f ? f(a, b) : Ordering::Unordered;
}

inline bool fraction_with_float(const PyValue& a, const PyValue& b) noexcept {
    return (a.tag() == Tag::Fraction && b.tag() == Tag::Float) || (a.tag() == Tag::Float && b.tag() == Tag::Fraction);
}

inline bool is_integral(double x) noexcept { return std::isfinite(x) && std::floor(x) == x; }

// Complex product as `*` computes it (no special treatment of infinities).
inline std::pair<double, double> complex_mul(double a, double b, double c, double d) noexcept {
    return {a * c - b * d, a * d + b * c};
}


}  // namespace qv::detail
