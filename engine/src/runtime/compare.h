// Equality, ordering and conversions of values to machine and exact numbers.
//
// Equality never fails: where the script language would raise, values_equal
// answers false. Ordering fails for kinds without an order.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "exact/exact.h"
#include "runtime/value.h"

namespace qv {

// Unordered is produced only by compare_float_exact and the mpf comparison
// (a NaN is involved); value_order never answers it.
enum class Ordering : int8_t { Less = -1, Equal = 0, Greater = 1, Unordered = 2 };

// Python's ==, also used for Dict keys, Set members, `in`, index, count and
// remove. Bool, Int and Float meet through doubles; BigInt and Fraction
// compare exactly. A container that contains itself compares without end
// recursion (see ContainerGuard).
bool values_equal(const PyValue& a, const PyValue& b) noexcept;

// The order of sorting, min, max and <: Less, Equal or Greater, or
// Type "'<' not supported" / Unsupported "nan" and the conversion errors.
Expected<Ordering> value_order(const PyValue& a, const PyValue& b);

// Exact comparison where a BigInt or Fraction takes part: Less, Equal,
// Greater, Unordered (a NaN), or Type "unsupported operand for <".
Expected<Ordering> compare_float_exact(const PyValue& a, const PyValue& b);

// The less-than of the value sort: stores a failure in `error` (replacing an
// earlier one) and answers false.
bool sort_less(const PyValue& a, const PyValue& b, std::optional<PyError>& error);

// Conversions.
Expected<double> to_f64(const PyValue& v);               // Overflow for a BigInt beyond the doubles
double fraction_to_f64(const Rational& r);                // correctly rounded; beyond range gives ±inf
// The conversion of a finite, non-zero mpf held as mantissa x 2^exp2
// (mantissa > 0) to the nearest double: 53 bits rounded to nearest, ties
// to even, then scaled as scalbn does, so a subnormal result is rounded a
// second time. The mpf module's mpf_to_f64 handles NaN, the infinities and
// zero (+0.0) and calls this for the rest.
double mpf_parts_to_f64(bool negative, const ExactInt& mantissa, int64_t exp2);
Expected<int64_t> to_i64(const PyValue& v);
std::optional<ExactInt> to_exact_int(const PyValue& v);   // Bool, Int, BigInt
std::optional<Rational> to_rational(const PyValue& v);    // Bool, Int, BigInt, Fraction
PyResult capped_int_value(const ExactInt& n);             // Int/BigInt, or Unsupported beyond 2^22 bits
Expected<Rational> float_as_ratio(double x);              // float.as_integer_ratio
std::optional<std::pair<double, double>> as_complex(const PyValue& v);
std::optional<std::pair<int64_t, int64_t>> as_int_pair(const PyValue& a, const PyValue& b);

// Guards against containers that contain themselves, for walks that recurse
// into List, Tuple, Dict and Set items (text and JSON forms). The walk
// enters a payload before visiting its items:
//   ContainerGuard g(v.box());
//   if (!g.entered()) { ...this payload is already being visited... }
// and gives it up when the guard goes out of scope. Visits are per thread.
class ContainerGuard {
public:
    explicit ContainerGuard(const void* payload) noexcept;
    ~ContainerGuard();
    ContainerGuard(const ContainerGuard&) = delete;
    ContainerGuard& operator=(const ContainerGuard&) = delete;
    bool entered() const noexcept { return entered_; }
    // Number of payloads being visited on this thread.
    static size_t depth() noexcept;

private:
    const void* payload_;
    bool entered_;
};

// Equality first treats the very same payload as equal to itself; beyond
// this depth of nested containers it answers "not equal", and ordering fails
// with Unsupported "maximum recursion depth exceeded in comparison". The
// text forms print a container nested deeper than this as "[...]".
constexpr size_t kMaxNestingDepth = 1000;

}  // namespace qv
