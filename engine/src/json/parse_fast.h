// The reader's common road: a single pass that accepts exactly what the
// strict reader accepts and builds the same document, or gives up at the
// first fault (then the strict reader reads the text again to word it).
#pragma once

#include <optional>
#include <string_view>

#include "json/parse.h"

namespace qv::json {

// Deeper caps than this go straight to the strict reader: the fast one
// recurses once per level.
inline constexpr std::size_t fast_max_depth = 1024;

// The document, or nothing when the text breaks any rule of `options`.
std::optional<Value> parse_fast(std::string_view text, const ParseOptions& options);

// The strict reader alone (nlohmann's SAX parser), which words every fault.
ParseResult parse_strict(std::string_view text, const ParseOptions& options);

}  // namespace qv::json
