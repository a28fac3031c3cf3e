// Full Unicode case mapping for the str methods and the search tokens.
// Walking text by code point and White_Space are the text layer's
// (text/utf8.h), included here for the callers of both.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace qv::utf8 {

// Full case mappings (one code point may become several). Lowering applies
// the final-sigma rule to a capital sigma using its neighbours in `context`,
// where the sigma sits at code-point index `at`.
void append_upper(std::string& out, char32_t c);
void append_lower(std::string& out, const std::vector<char32_t>& context, std::size_t at);

}  // namespace qv::utf8
