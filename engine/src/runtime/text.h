// Text forms of values: str and repr, as the script language prints them.
//
// No text form fails; the one refusal (an integer of more than 4300 digits)
// is absorbed into "<int of N bits>" by repr and value_to_string.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact.h"
#include "runtime/value.h"

namespace qv {

// str(v): the text of a Str unquoted, a Fraction as "n/d" (or "n"), every
// other value its repr.
std::string value_to_string(const PyValue& v);

// repr(v). A List, Dict or Set already being printed further out prints as
// "[...]" or "{...}".
std::string repr(const PyValue& v);

// Python's repr of a float: shortest round-trip digits, exponent form below
// 1e-4 and from 1e16 on ("1e+16", "1.5e-05", "0.0001", "12.0").
std::string float_repr(double x);

// One part of a complex number: float_repr without a final ".0".
std::string complex_part_text(double x);

// repr of a complex number: "2j", "(1-2.5j)", "(-0+1j)".
std::string complex_repr(double re, double im);

// A text quoted as the script language prints a str: single quotes unless
// the text holds a single quote and no double quote; \t \n \r \\ and
// \xNN for other control characters and DEL; nothing above U+007F escaped.
std::string str_repr(std::string_view utf8);

// Decimal text of an integer, or Value "Exceeds the limit (4300 digits) for
// integer string conversion; ..." beyond 4300 digits (sign not counted).
Expected<std::string> bigint_to_text(const ExactInt& n);

// The message of that refusal.
std::string int_digit_limit_message();

// The repr of each value, in order.
std::vector<std::string> repr_items(std::span<const PyValue> items);

}  // namespace qv
