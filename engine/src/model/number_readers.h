// Readers of numbers typed as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/number.h"  // parse_float_text, the float reader these build on
#include "text/result.h"

namespace qv {

// ---- Readers of lists, tables and edge lists typed as text or JSON ----
//
// Every message begins with the input's symbol. Texts are UTF-8; white space
// is Unicode White_Space; digits are ASCII only.

struct InputValue;  // model/answer.h
namespace json {
class Value;  // json/value.h
}

// The value has none of the forms the declared type reads.
struct WrongForm {
    friend bool operator==(WrongForm, WrongForm) = default;
};

using NumberRows = std::vector<std::vector<double>>;
// Two or three texts per edge: u, v and an optional weight.
using EdgeItems = std::vector<std::vector<std::string>>;

// One entry of a list, or one number: a finite double, or one of the
// messages "{}: {} is not a number", "{}: expected a number, got {}",
// "{}: {} is not a finite number".
Result<double> number_error(const InputValue& value, std::string_view symbol);

// Trimmed; an optional sign (+, - or U+2212), a digit, then digits, "," or "_".
bool looks_like_whole_number(std::string_view text);

// A vector text (or a matrix row): brackets dropped once, cut at blanks,
// commas, semicolons and white space; empty pieces dropped.
std::vector<std::string> split_entries(std::string_view text);
// The numbers of a vector text (or a matrix row) in one pass: the entries
// split_entries cuts, each read as number_error reads it as a text, without
// a text kept per entry; the first entry's message that is no finite number.
Result<std::vector<double>> read_number_text(std::string_view text, std::string_view symbol);
// The same numbers appended to `out`; the message instead when an entry is
// no finite number (`out` then holds what it held before).
std::optional<std::string> append_number_text(std::string_view text, std::string_view symbol,
                                              std::vector<double>& out);
// The numbers of a stated list: a text as read_number_text, otherwise the
// elements as_list gives, each through number_error (the first message is
// the result); WrongForm where as_list gives nothing.
std::variant<std::vector<double>, std::string, WrongForm> read_number_list(const InputValue& value,
                                                                            std::string_view symbol);
// The elements of a JSON array as read_number_list reads them.
Result<std::vector<double>> read_json_number_row(const json::Value& array, std::string_view symbol);
// A matrix text: "[[1, 2], [3, 4]]" or "1 2; 3 4"; rows blank after trimming
// are dropped, the others kept untrimmed (views into the text).
std::vector<std::string_view> split_matrix_rows(std::string_view text);
// An edge-list text such as "A-B 4; B-C 2": the item lists, or the message
// "{}: cannot read the edge {}; write 'A-B 4' or 'A B 4'", or WrongForm when
// a pattern operation fails.
std::variant<EdgeItems, std::string, WrongForm> read_edge_text(std::string_view text, std::string_view symbol);

// The elements of a JSON array (numbers become Int or Float, strings Text; a
// number beyond the doubles stays JSON, as written), the keys of a JSON
// object as texts; nothing for any other value.
std::optional<std::vector<InputValue>> as_list(const InputValue& value);

// Every cell through number_error; the first message is the result.
Result<NumberRows> read_number_rows(const std::vector<std::vector<InputValue>>& rows, std::string_view symbol);

// A number written beyond the range of doubles ("1e309", "-2.5e400"): its
// text as written, for a JSON number or a typed decimal; nothing for any
// other value (an infinity written as "inf" is not such a number).
std::optional<std::string> beyond_range_text(const InputValue& value);
std::optional<std::string> beyond_range_text(const json::Value& value);
std::optional<std::string> beyond_range_text(std::string_view typed);
// "{symbol}: {written} is beyond the largest number this program computes with"
std::string beyond_range_message(std::string_view symbol, std::string_view written);

// The texts that messages show for a value: a text itself (shown) or quoted
// as Python's repr does (quoted); an integer in decimal; a float by
// float_repr; a JSON value by value_display.
std::string shown_text(const InputValue& value);
std::string quoted_text(const InputValue& value);

// A message quotes at most this many characters of what the user gave.
inline constexpr std::size_t kQuotedCharacters = 80;

// text cut to its first kQuotedCharacters code points followed by "…" when
// it is longer; unchanged otherwise. A cut never splits a UTF-8 sequence.
std::string clipped_text(std::string_view text);
// "[" + the quoted texts joined by ", " + "]".
std::string list_text(const std::vector<InputValue>& values);

}  // namespace qv
