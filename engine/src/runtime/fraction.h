// The Fraction constructor and the reader of exact rationals from decimal text.
#pragma once

#include <span>
#include <string_view>

#include "exact/exact.h"
#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv {

// Fraction(a, b) with two arguments (Bool, Int, BigInt or Fraction each);
// Fraction(v) with one (Float, Str or an exact number). With three or more
// only the first is read, as with one. No argument at all is a Type error.
PyResult fraction_new(std::span<const PyValue> args);

// Reads "[sign] digits/digits" or "[sign] mantissa [exponent]" between white
// space. Errors: Value "Invalid literal for Fraction: <repr>", ZeroDivision,
// Unsupported "a decimal exponent beyond 100000".
PyOr<Rational> fraction_from_text(std::string_view text);

}  // namespace qv
