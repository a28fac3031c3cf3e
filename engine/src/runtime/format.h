// format(value, spec) for the replacement fields of formatted strings.
//
// Only the one-letter integer presentation types are read from the format
// text; fill, alignment and width are set by callers through FormatSpec.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace qv {

enum class Align : uint8_t { Unset, Left, Right, Center, AfterSign };

struct FormatSpec {
    std::string spec;          // the text after the colon
    char32_t fill = U' ';      // padding character
    Align align = Align::Unset;
    size_t width = 0;          // minimum number of characters
};

// format(v, spec): Bool "True"/"False"; Int by its type letter (d n x X o b c,
// an empty format text decimal; any other text gives the float text of the integer);
// BigInt its decimal text or the digit-limit error; Float float_repr; Str
// itself; everything else value_to_string. Fails with Value
// "%c arg not in range(0x110000)" for c outside the Unicode scalar values.
PyResult format_int(const PyValue& v, std::string_view spec);
PyResult format_int(const PyValue& v, const FormatSpec& spec);

// Pads sign + prefix + body to the record's width; `default_align` applies
// when the record leaves alignment unset. Widths count characters.
std::string pad_field(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                      std::string_view body, Align default_align);

// The fill character repeated `count` times, as UTF-8.
std::string repeat_fill(size_t count, char32_t fill);

}  // namespace qv
