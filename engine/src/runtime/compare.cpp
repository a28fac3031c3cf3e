// Equality, ordering and number conversions.
//
// Comparison across kinds follows two rules: Bool, Int and Float meet as
// doubles (so 2**53 + 1 == 2.0**53), while a BigInt or Fraction on either
// side makes the comparison exact. Surprising, but it is what the compiled
// statistics code was written against.
#include "runtime/compare.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "runtime/kind_hooks.h"

namespace qv {

// ---- container guards ----

namespace {

// Payloads entered by the live ContainerGuards of this thread, innermost last. Membership is a
// linear search, so a step costs time in proportion to the nesting depth.
thread_local std::vector<const void*> t_visiting;
// Shared by equality and ordering, since order_sequences calls values_equal on its items: both
// draw on the same budget of levels.
thread_local size_t t_compare_depth = 0;

// Counts one level of nested container comparison.
struct DepthStep {
    // Tested before the increment: with a limit of 1000, counts 0 to 999 pass and the 1001st
    // nested level fails. The count goes up even on failure because the destructor lowers it
    // unconditionally.
    bool ok;
    DepthStep() : ok(t_compare_depth < kMaxNestingDepth) { ++t_compare_depth; }
    ~DepthStep() { --t_compare_depth; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;
};

// Only ordering reports this error; the equality helpers answer false at the same depth.
PyError too_deep() { return unsupported("maximum recursion depth exceeded in comparison"); }

bool is_int_like(Tag t) { return t == Tag::Bool || t == Tag::Int; }
bool is_real_kind(Tag t) { return t == Tag::Bool || t == Tag::Int || t == Tag::BigInt || t == Tag::Float; }
bool is_exact_kind(Tag t) { return t == Tag::BigInt || t == Tag::Fraction; }
// The tag must be Bool or Int: whatever is not a Bool is read as an Int.
int64_t int_like_value(const PyValue& v) { return v.is(Tag::Bool) ? (v.as_bool() ? 1 : 0) : v.as_int(); }

Ordering order_of(int c) { return c < 0 ? Ordering::Less : (c > 0 ? Ordering::Greater : Ordering::Equal); }

// A NaN on either side would come out as Equal, because both tests are false, so callers rule NaN
// out first.
Ordering order_doubles(double x, double y) {
    if (x < y) return Ordering::Less;
    if (x > y) return Ordering::Greater;
    return Ordering::Equal;
}

// Turns a failed conversion into NaN, which is unequal to everything, so equality needs no error
// path here.
double f64_or_nan(const PyValue& v) {
    auto r = to_f64(v);
    return r.ok() ? r.value() : std::nan("");
}

// With no hook registered the answer is Unordered, which values_equal reads as "not equal" and
// value_order turns into an error.
Ordering mpf_compare(const PyValue& a, const PyValue& b) {
    auto fn = kind_hooks(Tag::Mpf).compare;
    return fn ? fn(a, b) : Ordering::Unordered;
}

// Identity short-circuits the item walk, so a list holding a NaN equals itself although the NaN
// does not.
bool same_payload(const PyValue& a, const PyValue& b) { return a.tag() == b.tag() && a.box() == b.box(); }

bool sequences_equal(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
    if (x.size() != y.size()) return false;
    DepthStep step;
    if (!step.ok) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (!values_equal(x[i], y[i])) return false;
    return true;
}

// Quadratic search using values_equal, with no hashing. Checking one direction is enough only
// because the sizes match and the items of x are taken to be distinct: lists {1, 1} and {1, 2}
// would pass.
bool sets_equal(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
    if (x.size() != y.size()) return false;
    DepthStep step;
    if (!step.ok) return false;
    for (const auto& item : x) {
        bool found = false;
        for (const auto& other : y) {
            if (values_equal(item, other)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool dicts_equal(const std::vector<std::pair<PyValue, PyValue>>& x,
                 const std::vector<std::pair<PyValue, PyValue>>& y) {
    if (x.size() != y.size()) return false;
    DepthStep step;
    if (!step.ok) return false;
    for (const auto& [k, v] : x) {
        bool found = false;
        for (const auto& [k2, v2] : y) {
            // Key and value must match in the same entry of y; a matching key with another value
            // just lets the search go on.
            if (values_equal(k, k2) && values_equal(v, v2)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// A Float's exact value for the exact comparison; nullopt for NaN.
struct ExactSide {
    // When set, value is only a placeholder zero, so test this flag before using value.
    bool nan = false;
    Rational value;
};

// Infinities must be handled by the caller beforehand: float_as_ratio answers them with an
// overflow error.
Expected<ExactSide> exact_side(const PyValue& v) {
    if (v.is(Tag::Float)) {
        double x = v.as_float();
        // NaN has to leave here as a flag, since float_as_ratio would make it an error and the
        // comparison could not answer Unordered.
        if (std::isnan(x)) return ExactSide{true, Rational()};
        auto r = float_as_ratio(x);
        if (!r.ok()) return std::move(r.error());
        return ExactSide{false, std::move(r.value())};
    }
    auto r = to_rational(v);
    if (!r) return type_error("unsupported operand for <");
    return ExactSide{false, std::move(*r)};
}

}  // namespace

// A payload already on the stack is not pushed again, so entered_ also records whether this guard
// owns an entry to remove.
ContainerGuard::ContainerGuard(const void* payload) noexcept : payload_(payload) {
    entered_ = std::find(t_visiting.begin(), t_visiting.end(), payload) == t_visiting.end();
    if (entered_) t_visiting.push_back(payload);
}

ContainerGuard::~ContainerGuard() {
    // Removes the last entry without checking that it is payload_, so guards must end in the
    // reverse order of their creation, as nested scopes do.
    if (entered_) t_visiting.pop_back();
}

size_t ContainerGuard::depth() noexcept { return t_visiting.size(); }

// ---- equality ----

namespace {

// Int and Float operands, the common case, without the general conversion.
bool plain_number(Tag t) { return t == Tag::Int || t == Tag::Float; }
double plain_double(const PyValue& v) { return v.is(Tag::Int) ? static_cast<double>(v.as_int()) : v.as_float(); }

}  // namespace

// The order of the steps matters: each one assumes that the kinds handled above it are gone.
// Same-kind pairs not settled in the switch, such as two Dicts or two BigInts, break out and go on
// to the later steps.
bool values_equal(const PyValue& a, const PyValue& b) noexcept {
    const Tag ta = a.tag(), tb = b.tag();
    if (plain_number(ta) && plain_number(tb)) {
        // Two Ints are compared as integers, so 2**53 and 2**53 + 1 differ, yet both equal the
        // Float 2.0**53. Equality is therefore not transitive across kinds.
        if (ta == Tag::Int && tb == Tag::Int) return a.as_int() == b.as_int();
        return plain_double(a) == plain_double(b);
    }
    // 1. Same variant, for the kinds compared item by item.
    if (ta == tb) {
        switch (ta) {
            case Tag::None: return true;
            case Tag::Str: {
                if (a.box() == b.box()) return true;
                return a.as_str() == b.as_str();
            }
            // The very same payload is equal to itself; this also ends the
            // comparison of a container that contains itself.
            case Tag::List:
                return same_payload(a, b) || sequences_equal(a.list_items(), b.list_items());
            case Tag::Tuple:
                return same_payload(a, b) || sequences_equal(a.tuple_items(), b.tuple_items());
            case Tag::Set:
                return same_payload(a, b) || sets_equal(a.set_items(), b.set_items());
            case Tag::Poly: {
                auto fn = kind_hooks(Tag::Poly).equal;
                return fn ? fn(a, b) : false;
            }
            default: break;
        }
    }
    // 2. mpf.
    if (ta == Tag::Mpf || tb == Tag::Mpf) return mpf_compare(a, b) == Ordering::Equal;
    // 3. A Poly against anything else.
    if (ta == Tag::Poly || tb == Tag::Poly) return false;
    // 4. Symbolic expressions.
    if (ta == Tag::Expr || tb == Tag::Expr) {
        // The hook may get an operand of another kind on either side, since one Expr is enough to
        // come here.
        auto fn = kind_hooks(Tag::Expr).equal;
        return fn ? fn(a, b) : false;
    }
    // 5. Dicts, by content regardless of order.
    if (ta == Tag::Dict && tb == Tag::Dict) return same_payload(a, b) || dicts_equal(a.dict_items(), b.dict_items());
    // 6. Complex numbers.
    if (ta == Tag::Complex || tb == Tag::Complex) {
        // This runs before the exact step, so a BigInt or Fraction meets a Complex after rounding
        // to a double. If either side has no double form, control falls through to the steps
        // below.
        auto x = as_complex(a), y = as_complex(b);
        if (x && y) return x->first == y->first && x->second == y->second;
    }
    // 7. Exact comparison when a BigInt or Fraction takes part.
    if (is_exact_kind(ta) || is_exact_kind(tb)) {
        auto r = compare_float_exact(a, b);
        // Both a failure and Unordered count as "not equal".
        return r.ok() && r.value() == Ordering::Equal;
    }
    // 8. Bool, Int and Float.
    if (is_real_kind(ta) && is_real_kind(tb)) {
        // Int pairs returned at the top, so this takes the pairs with a Bool in them, such as True
        // == 1.
        if (is_int_like(ta) && is_int_like(tb)) return int_like_value(a) == int_like_value(b);
        return f64_or_nan(a) == f64_or_nan(b);
    }
    // 9. Nothing else is equal.
    return false;
}

// ---- ordering ----

Expected<Ordering> compare_float_exact(const PyValue& a, const PyValue& b) {
    // Infinities are settled before any conversion, as they have no ratio. Testing one side at a
    // time relies on the other being finite, which holds because callers pass a BigInt or Fraction
    // on at least one side.
    if (b.is(Tag::Float) && std::isinf(b.as_float())) return b.as_float() > 0 ? Ordering::Less : Ordering::Greater;
    if (a.is(Tag::Float) && std::isinf(a.as_float())) return a.as_float() > 0 ? Ordering::Greater : Ordering::Less;
    auto x = exact_side(a);
    if (!x.ok()) return std::move(x.error());
    auto y = exact_side(b);
    if (!y.ok()) return std::move(y.error());
    if (x->nan || y->nan) return Ordering::Unordered;
    return order_of(Rational::compare(x->value, y->value));
}

namespace {

Expected<Ordering> order_by_doubles(const PyValue& a, const PyValue& b) {
    auto x = to_f64(a);
    if (!x.ok()) return std::move(x.error());
    auto y = to_f64(b);
    if (!y.ok()) return std::move(y.error());
    if (std::isnan(*x) || std::isnan(*y)) return unsupported("nan");
    return order_doubles(*x, *y);
}

// The first unequal pair decides, and its failure is the result. Equal items are skipped without
// being ordered, so [None, 1] against [None, 2] gives Less although None has no order.
Expected<Ordering> order_sequences(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
    DepthStep step;
    if (!step.ok) return too_deep();
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        if (!values_equal(x[i], y[i])) return value_order(x[i], y[i]);
    // One sequence is a prefix of the other, so the shorter is less: sizes 2 and 3 give 0 - 1 =
    // -1, Less.
    return order_of((x.size() > y.size()) - (x.size() < y.size()));
}

}  // namespace

Expected<Ordering> value_order(const PyValue& a, const PyValue& b) {
    const Tag ta = a.tag(), tb = b.tag();
    // Int pairs are kept out of the double path, where 2**53 and 2**53 + 1 would round to the same
    // value and come out Equal.
    if (plain_number(ta) && plain_number(tb) && (ta == Tag::Float || tb == Tag::Float)) {
        double x = plain_double(a), y = plain_double(b);
        if (std::isnan(x) || std::isnan(y)) return unsupported("nan");
        return order_doubles(x, y);
    }
    if (is_int_like(ta) && is_int_like(tb)) {
        int64_t x = int_like_value(a), y = int_like_value(b);
        // Two tests instead of x - y, which could overflow for values far apart.
        return order_of((x > y) - (x < y));
    }
    if (ta == Tag::Mpf || tb == Tag::Mpf) {
        Ordering o = mpf_compare(a, b);
        if (o == Ordering::Unordered) return unsupported("nan or not a number");
        return o;
    }
    // Placed before the exact branch, so an Expr against a BigInt is ordered by doubles and can
    // fail with the BigInt's overflow error.
    if (ta == Tag::Expr || tb == Tag::Expr) return order_by_doubles(a, b);
    if (is_exact_kind(ta) || is_exact_kind(tb)) {
        auto r = compare_float_exact(a, b);
        if (r.ok() && r.value() == Ordering::Unordered) return unsupported("nan");
        return r;
    }
    // Only a Bool with a Float is left by now; the other pairs of these kinds returned above.
    if (is_real_kind(ta) && is_real_kind(tb)) return order_by_doubles(a, b);
    if (ta == Tag::Str && tb == Tag::Str) {
        // Byte order of UTF-8 is code point order.
        int c = a.as_str().compare(b.as_str());
        return order_of((c > 0) - (c < 0));
    }
    // Items are compared in place: ordering runs no script code, so no
    // item vector can change under it.
    if (ta == Tag::List && tb == Tag::List) return order_sequences(a.list_items(), b.list_items());
    if (ta == Tag::Tuple && tb == Tag::Tuple) return order_sequences(a.tuple_items(), b.tuple_items());
    return type_error("'<' not supported");
}

// A success does not clear `error`, so a caller can start with it empty, run the whole sort and
// look once at the end.
bool sort_less(const PyValue& a, const PyValue& b, std::optional<PyError>& error) {
    auto r = value_order(a, b);
    if (!r.ok()) {
        error = std::move(r.error());
        return false;
    }
    return r.value() == Ordering::Less;
}

// ---- conversions ----

Expected<double> to_f64(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return v.as_bool() ? 1.0 : 0.0;
        case Tag::Int: return static_cast<double>(v.as_int());  // rounds to nearest, ties to even
        case Tag::BigInt: {
            double d = v.as_bigint().to_double();
            // A BigInt too large for a double is an error here, whereas a Fraction beyond the
            // range comes back as an infinity.
            if (std::isinf(d)) return overflow_error();
            return d;
        }
        case Tag::Float: return v.as_float();
        case Tag::Fraction: return fraction_to_f64(v.as_fraction());
        case Tag::Expr: {
            auto fn = kind_hooks(Tag::Expr).to_f64;
            if (fn) return fn(v);
            return type_error("Cannot convert expression to float");
        }
        case Tag::Mpf: {
            auto fn = kind_hooks(Tag::Mpf).to_f64;
            if (fn) return fn(v);
            return type_error("a number is required");
        }
        default: return type_error("a number is required");
    }
}

double fraction_to_f64(const Rational& r) { return exact_ratio_to_double(r.num(), r.den()); }

double mpf_parts_to_f64(bool negative, const ExactInt& mantissa, int64_t exp2) {
    const int64_t bits = static_cast<int64_t>(mantissa.bit_length());
    // Returns +0.0 even when negative is set.
    if (bits == 0) return 0.0;
    // c: the top 53 bits; rounded with everything below them (ties to even).
    ExactInt c;
    if (bits <= 53) {
        // Padding with zero bits loses nothing, so this branch needs no rounding. Mantissa 1 with
        // exp2 0 gives c = 2^52 and k = -52, which scales back to 1.0.
        c = mantissa.abs().shl(static_cast<uint64_t>(53 - bits));
    } else {
        ExactInt m = mantissa.abs();
        c = m.shr(static_cast<uint64_t>(bits - 53));
        ExactInt rest = m - c.shl(static_cast<uint64_t>(bits - 53));
        ExactInt half = ExactInt(1).shl(static_cast<uint64_t>(bits - 54));
        int cmp = ExactInt::compare(rest, half);
        // For mantissa 2^53 + 3, c is 2^52 + 1 and rest equals half; c is odd, so it goes up to
        // 2^52 + 2. A carry to c = 2^53 needs no renormalising, as that is still an exact double.
        if (cmp > 0 || (cmp == 0 && c.is_odd())) c = c + ExactInt(1);
    }
    // value = c * 2^(e - 53) with e = exp2 + bits (0.5 <= f < 1).
    int64_t k = exp2 + bits - 53;
    // The bounds lie far outside the exponents of a double, so the result is already zero or
    // infinite there; clamping keeps the cast to int in range.
    k = std::clamp<int64_t>(k, -100000, 100000);
    double d = std::scalbn(static_cast<double>(*c.to_i64()), static_cast<int>(k));
    return negative ? -d : d;
}

Expected<int64_t> to_i64(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return int64_t{v.as_bool() ? 1 : 0};
        case Tag::Int: return v.as_int();
        case Tag::BigInt: return unsupported("an integer beyond 64 bits");
        default: return type_error("an integer is required");
    }
}

std::optional<ExactInt> to_exact_int(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return ExactInt(v.as_bool() ? 1 : 0);
        case Tag::Int: return ExactInt(v.as_int());
        case Tag::BigInt: return v.as_bigint();
        default: return std::nullopt;
    }
}

std::optional<Rational> to_rational(const PyValue& v) {
    if (v.is(Tag::Fraction)) return v.as_fraction();
    auto n = to_exact_int(v);
    if (!n) return std::nullopt;
    return Rational(*n);
}

PyResult capped_int_value(const ExactInt& n) {
    // Exactly 2^22 bits still passes. The size is tested before a BigInt is made, and a value that
    // fits 64 bits comes back as an Int.
    if (n.bit_length() > (uint64_t{1} << 22)) return unsupported("an integer beyond 64 bits");
    if (auto i = n.to_i64()) return PyValue::integer(*i);
    return make_bigint(n);
}

Expected<Rational> float_as_ratio(double x) {
    if (std::isnan(x)) return value_error("cannot convert NaN to integer ratio");
    if (std::isinf(x)) return overflow_error();
    uint64_t bits = std::bit_cast<uint64_t>(x);
    bool neg = (bits >> 63) != 0;
    uint64_t field = (bits >> 52) & 0x7FF;
    uint64_t c = bits & ((uint64_t{1} << 52) - 1);
    int64_t k;
    if (field == 0) {
        k = -1074;  // subnormal: no hidden bit
    } else {
        c |= uint64_t{1} << 52;
        // Makes x = c * 2^k with c an integer: the exponent bias 1023 plus the 52 fraction bits
        // give 1075.
        k = static_cast<int64_t>(field) - 1075;
    }
    // Catches both zeros. It must come before the trailing-zero count, which is 64 for c = 0 and
    // would make the shift below undefined.
    if (c == 0) return Rational();
    ExactInt num, den(1);
    if (k >= 0) {
        num = ExactInt(static_cast<int64_t>(c)).shl(static_cast<uint64_t>(k));
    } else {
        // Only powers of two divide the denominator: strip them from c.
        uint64_t tz = std::min<uint64_t>(static_cast<uint64_t>(std::countr_zero(c)), static_cast<uint64_t>(-k));
        // For 0.75, c is 3 * 2^51 and k is -53, so tz is 51 and the ratio is 3 / 2^2. For 6.0, k
        // is -50 and caps tz at 50, leaving 6 / 1.
        num = ExactInt(static_cast<int64_t>(c >> tz));
        den = ExactInt(1).shl(static_cast<uint64_t>(-k) - tz);
    }
    if (neg) num = -num;
    return Rational::make(std::move(num), std::move(den));
}

std::optional<std::pair<double, double>> as_complex(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Complex: return std::pair{v.re(), v.im()};
        case Tag::Bool:
        case Tag::Int:
        case Tag::BigInt:
        case Tag::Float:
        case Tag::Fraction:
        case Tag::Mpf:
        case Tag::Expr: {
            auto d = to_f64(v);
            // The error is dropped: a number with no double form is reported as not complex, and
            // values_equal then tries its later steps.
            if (!d.ok()) return std::nullopt;
            return std::pair{d.value(), 0.0};
        }
        default: return std::nullopt;
    }
}

std::optional<std::pair<int64_t, int64_t>> as_int_pair(const PyValue& a, const PyValue& b) {
    // Checks tags, not values: a Float such as 2.0 and a BigInt are both refused, while a Bool
    // counts as 0 or 1.
    if (!is_int_like(a.tag()) || !is_int_like(b.tag())) return std::nullopt;
    return std::pair{int_like_value(a), int_like_value(b)};
}

}  // namespace qv
