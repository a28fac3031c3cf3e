// Strict JSON reader (RFC 8259) into qv::json::Value.
//
// Any text after the value other than blank, tab, line feed and carriage
// return, truncated input, malformed UTF-8, lone surrogate escapes, invalid
// escapes, unescaped control characters, a byte order mark and nesting deeper
// than the cap are errors that name line and column. No exception escapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "json/value.h"
#include "text/result.h"

namespace qv::json {

// What happens when one object names a key twice.
enum class DuplicateKeys : std::uint8_t {
    Error,     // the parse fails, naming the key and where it repeats
    LastWins,  // the later value replaces the earlier one at the first key's position
    Keep,      // every member is kept in order; the reader decides (find gives the first)
};

inline constexpr std::size_t default_max_depth = 512;

struct ParseOptions {
    DuplicateKeys duplicate_keys = DuplicateKeys::Error;
    // Arrays and objects nested deeper than this fail (the outermost is level 1).
    std::size_t max_depth = default_max_depth;
};

// 1-based line and column; lines end at line feeds, columns count characters
// (UTF-8 sequences), not bytes.
struct Location {
    std::size_t line = 1;
    std::size_t column = 1;
};
Location locate(std::string_view text, std::size_t offset) noexcept;

struct ParseError {
    std::string message;     // what went wrong, without the place
    std::size_t offset = 0;  // byte offset of the fault in the text
    Location where;
    // message + " at line {} column {}"
    std::string describe() const;
};

// The document, or where and why it does not read.
using ParseResult = Result<Value, ParseError>;

ParseResult parse(std::string_view text, const ParseOptions& options = {});

}  // namespace qv::json
