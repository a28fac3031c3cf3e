// The text that messages show when they quote a stated JSON value back to
// the user, in the style of Python's repr: None, True, 3, 2.0, 'x', [1, 2],
// {'a': 1}.
#pragma once

#include <string>

namespace qv::json { class Value; }

namespace qv {

// Never fails. A number whose source text is a signed 64-bit integer shows
// its decimal digits; any other number its double by float_repr, "nan" when
// the text does not read or reads as an infinity.
std::string value_display(const json::Value& v);

}  // namespace qv
