// The one JSON writer: compact, byte-for-byte what Python's
// json.dumps(x, separators=(",", ":"), ensure_ascii=False) writes for the same
// strings and floats.
#pragma once

#include <string>
#include <string_view>

#include "json/value.h"

namespace qv::json {

// Compact text: no blanks between tokens, members in stored order, numbers as
// their stored text.
std::string write(const Value& v);
void write(const Value& v, std::string& out);

// A JSON string literal: `"` and `\` escaped, \b \f \n \r \t, other control
// characters as \u00xx (lower-case hex), everything else as raw UTF-8.
// Malformed UTF-8 is written as U+FFFD, one per maximal ill-formed subpart.
std::string quote(std::string_view s);
void write_string(std::string_view s, std::string& out);

// Python's repr of a float: the shortest text that reads back to the same
// double, with ".0" or an exponent ("2.0", "0.0001", "1e-05", "1e+16");
// "inf", "-inf" and "nan" for the non-finite values.
std::string double_repr(double d, NegativeZero nz = NegativeZero::Keep);

// A double as a JSON number: double_repr for finite values, null otherwise.
std::string double_json(double d, NegativeZero nz = NegativeZero::Keep);
void write_double(double d, std::string& out, NegativeZero nz = NegativeZero::Keep);

}  // namespace qv::json
