// Input coercion by declared type. Each rule checks in a fixed order and the
// first failure is the answer, so a user always sees one problem at a time.
#include "model/coerce.h"

#include <cmath>

#include "json/value.h"
#include "model/answer.h"
#include "model/coerce_text.h"
#include "model/display.h"
#include "model/pack.h"
#include "runtime/text.h"
#include "text/number.h"

namespace qv {

namespace {


std::string prefix(const ProcedureInput& decl) { return decl.symbol + ": "; }

CoerceResult msg(std::string m) { return CoerceResult::message(std::move(m)); }

// Both limits are inclusive and optional, and the minimum is checked first. The count is
// characters for a text, numbers for a vector and edges for an edge list. With min_length 2 and
// one entry, the message ends in "needs at least 2 entries, got 1".
std::optional<std::string> count_message(const ProcedureInput& decl, uint64_t count) {
    if (decl.min_length && count < *decl.min_length)
        return prefix(decl) + "needs at least " + std::to_string(*decl.min_length) + " entries, got " +
               std::to_string(count);
    if (decl.max_length && count > *decl.max_length)
        return prefix(decl) + "allows at most " + std::to_string(*decl.max_length) + " entries, got " +
               std::to_string(count);
    return std::nullopt;
}

// One single-character text per character of `s`.
std::vector<InputValue> characters(std::string_view s) {
    std::vector<InputValue> out;
    for (size_t pos = 0; pos < s.size();) {
        // next moves pos past one whole character, so the slice from start to pos holds all its
        // bytes: "aé" gives two texts, of one and two bytes.
        size_t start = pos;
        utf8::next(s, pos);
        out.push_back(InputValue::text(std::string(s.substr(start, pos - start))));
    }
    return out;
}

std::vector<InputValue> texts(const std::vector<std::string>& pieces) {
    std::vector<InputValue> out;
    out.reserve(pieces.size());
    for (const std::string& p : pieces) out.push_back(InputValue::text(p));
    return out;
}

bool is_json_string(const InputValue& v) { return v.is_json() && v.as_json().is_string(); }

CoerceResult coerce_text(const ProcedureInput& decl, const InputValue& value) {
    if (value.is_text()) {
        const std::string& t = value.as_text();
        // Counts characters, not bytes, so accented letters do not use up the limit faster.
        if (auto m = count_message(decl, utf8::count(t))) return msg(std::move(*m));
        return CoercedInput::text(t);
    }
    if (is_json_string(value)) return CoercedInput::text(*value.as_json().if_string());
    return msg(prefix(decl) + "expected text, got " + clipped_text(shown_text(value)));
}

// Gives the form used for comparing words: " Yes " becomes "yes". Messages quote the value as
// stated, not this form.
std::string folded(const InputValue& value) { return text_util::lower_full(utf8::trim(shown_text(value))); }

CoerceResult coerce_choice(const ProcedureInput& decl, const InputValue& value) {
    std::string t = folded(value);
    // Returns the spelling from the declaration, not the user's, so later code can compare
    // exactly. If two choices differ only in case, the first one listed wins.
    for (const std::string& choice : decl.choices)
        if (text_util::lower_full(choice) == t) return CoercedInput::text(choice);
    std::string listed;
    for (size_t i = 0; i < decl.choices.size(); ++i) {
        if (i) listed += ", ";
        listed += decl.choices[i];
    }
    return msg(prefix(decl) + "one of " + listed + "; got " + quoted_text(value));
}

CoerceResult coerce_boolean(const ProcedureInput& decl, const InputValue& value) {
    // A JSON boolean is taken directly; other values are compared through their folded text.
    if (value.is_json())
        if (const bool* b = value.as_json().if_bool()) return CoercedInput::boolean(*b);
    std::string t = folded(value);
    if (t == "1" || t == "yes" || t == "true") return CoercedInput::boolean(true);
    if (t == "0" || t == "no" || t == "false") return CoercedInput::boolean(false);
    return msg(prefix(decl) + "expected true or false, got " + quoted_text(value));
}

// Tries the exact roads first and reads through a double only as a last resort, so large integers
// are not rounded on the way. The roads share one range check at the end.
CoerceResult coerce_integer(const ProcedureInput& decl, const InputValue& value) {
    const std::string not_exact = prefix(decl) + "expected a whole number written exactly, got ";
    int64_t n = 0;
    // Booleans are refused before the number roads, so true cannot be taken for 1 and gets a
    // message of its own.
    if (value.is_json() && value.as_json().is_bool()) {
        return msg(prefix(decl) + "expected a whole number, got " + clipped_text(value_display(value.as_json())));
    } else if (value.is_int()) {
        n = value.as_int();
    } else if (value.is_text() && looks_like_whole_number(value.as_text())) {
        // Brings the text to plain ASCII digits before the strict parse: a U+2212 minus followed
        // by 1,234 is parsed as -1234.
        std::string digits = text_util::replace_all(utf8::trim(value.as_text()), "\u2212", "-");
        std::erase(digits, ',');
        std::erase(digits, '_');
        auto read = text_util::parse_i64_strict(digits);
        // A failed parse ends here and does not fall through to the double road, where a long
        // number could be rounded unnoticed.
        if (!read) return msg(not_exact + quoted_text(value));
        n = *read;
    } else if (value.is_json() && value.as_json().is_number() && value.as_json().if_number()->to_int64()) {
        n = *value.as_json().if_number()->to_int64();
    } else {
        // Takes what is left, such as floats, texts not shaped like a whole number and JSON
        // numbers without an exact int64. A text that reads as 2.0 is therefore still accepted as
        // 2.
        auto x = number_error(value, decl.symbol);
        if (!x.ok()) return msg(x.take_error());
        double d = x.value();
        // 2^53 is the limit up to which doubles represent each whole number; above it neighbours
        // merge, and 2^53 + 1 reads as 2^53.
        constexpr double kTwo53 = 9007199254740992.0;
        // 2.5 fails because its truncation is 2. NaN fails because it differs from itself, and an
        // infinity fails the magnitude test. This must come before the cast, which is undefined
        // for values outside int64.
        if (std::trunc(d) != d || std::fabs(d) > kTwo53) return msg(not_exact + quoted_text(value));
        n = static_cast<int64_t>(d);
    }
    const double nd = static_cast<double>(n);
    // The bounds are inclusive: with a minimum of 1, 1 passes and 0 is refused. The message quotes
    // the bound as its declared text.
    if (decl.min && decl.min->value > nd)
        return msg(prefix(decl) + "must be at least " + decl.min->text + ", got " + format_sig(nd, 6));
    if (decl.max && nd > decl.max->value)
        return msg(prefix(decl) + "must be at most " + decl.max->text + ", got " + format_sig(nd, 6));
    return CoercedInput::integer(n);
}

CoerceResult coerce_vector(const ProcedureInput& decl, const InputValue& value) {
    auto read = read_number_list(value, decl.symbol);
    // The reader's variant holds the numbers at index 0, a message at 1 and WrongForm at 2;
    // json_matrix_rows below uses the same layout.
    if (read.index() == 2) return WrongForm{};
    if (read.index() == 1) return msg(std::get<1>(std::move(read)));
    std::vector<double>& xs = std::get<0>(read);
    // The length is judged after the numbers are read, so a bad number is reported before a wrong
    // count.
    if (auto m = count_message(decl, xs.size())) return msg(std::move(*m));
    return CoercedInput::vector(std::move(xs));
}

// The rows of a matrix given as a JSON array, once every row has a form the
// reader takes (a form that is wrong anywhere wins over a bad number).
std::variant<NumberRows, std::string, WrongForm> json_matrix_rows(const json::Value& array, std::string_view symbol) {
    // A separate pass over the forms comes first, so [["x"], 5] gives WrongForm because of the 5
    // and not a message about "x".
    for (const json::Value& row : array.items())
        if (!row.is_string() && !row.is_array() && !row.is_object()) return WrongForm{};
    NumberRows out;
    out.reserve(array.size());
    for (const json::Value& row : array.items()) {
        Result<std::vector<double>> cells = std::vector<double>{};
        if (row.is_array()) {
            cells = read_json_number_row(row, symbol);
        } else {
            // A text row is read character by character, an object by its keys.
            std::vector<std::vector<InputValue>> one;
            if (const std::string* t = row.if_string()) {
                // The text "12" as a row therefore means the two cells 1 and 2, not the number 12.
                one.push_back(characters(*t));
            } else {
                // Only an object reaches this line: the first pass refused scalars other than
                // strings, and the branches above took arrays and strings. The dereference depends
                // on that.
                one.push_back(*as_list(InputValue::of_json(row)));
            }
            auto read = read_number_rows(one, symbol);
            if (!read.ok()) return read.take_error();
            // The block passed in has exactly one row, so front is the row just read.
            cells = std::move(read.value().front());
        }
        if (!cells.ok()) return cells.take_error();
        out.push_back(cells.take());
    }
    return out;
}

const char* const kNotRectangular = "expected a rectangular matrix (rows of equal length)";

// A matrix text, its rows read one after another into one block; every row
// is read before the shape is judged, so a bad number anywhere wins.
CoerceResult coerce_matrix_text(const ProcedureInput& decl, std::string_view text) {
    std::vector<double> values;
    std::size_t rows = 0, cols = 0;
    bool rectangular = true;
    for (const std::string_view row : split_matrix_rows(text)) {
        const std::size_t before = values.size();
        if (auto error = append_number_text(row, decl.symbol, values)) return msg(std::move(*error));
        // Rows share one vector, so the growth since before is this row's cell count.
        const std::size_t got = values.size() - before;
        // The first row sets the width. Rows of 2 and then 3 cells give cols = 2 and got = 3,
        // which clears rectangular, but the loop goes on to read later rows.
        if (rows == 0) cols = got;
        rectangular = rectangular && got == cols;
        ++rows;
    }
    // The zero tests refuse a text without rows and one whose rows are all empty, both of which
    // would otherwise count as rectangular.
    if (!rectangular || rows == 0 || cols == 0) return msg(prefix(decl) + kNotRectangular);
    return CoercedInput::matrix(NumberMatrix(std::move(values), rows, cols));
}

// Text, JSON arrays and other list-like values are read by different roads. The last two meet
// again at the shape check, while text has its own in coerce_matrix_text.
CoerceResult coerce_matrix(const ProcedureInput& decl, const InputValue& value) {
    if (value.is_text()) return coerce_matrix_text(decl, value.as_text());
    Result<NumberRows> read = NumberRows{};
    if (value.is_json() && value.as_json().is_array()) {
        auto got = json_matrix_rows(value.as_json(), decl.symbol);
        if (got.index() == 2) return WrongForm{};
        if (got.index() == 1) return msg(std::get<1>(std::move(got)));
        read = std::get<0>(std::move(got));
    } else {
        std::vector<std::vector<InputValue>> rows;
        auto list = as_list(value);
        if (!list) return WrongForm{};
        for (const InputValue& row : *list) {
            if (row.is_text()) {
                rows.push_back(characters(row.as_text()));
                continue;
            }
            auto cells = as_list(row);
            // Rows are all split into cells before a number is read, so a wrong form wins over a
            // bad number on this road too.
            if (!cells) return WrongForm{};
            rows.push_back(std::move(*cells));
        }
        read = read_number_rows(rows, decl.symbol);
    }
    if (!read.ok()) return msg(read.take_error());
    NumberRows& m = read.value();
    // Refuses a matrix with no rows or an empty first row. The emptiness test stands first because
    // m[0] does not exist in an empty matrix.
    bool rectangular = !m.empty() && !m[0].empty();
    for (const auto& row : m) rectangular = rectangular && row.size() == m[0].size();
    if (!rectangular) return msg(prefix(decl) + kNotRectangular);
    return CoercedInput::matrix(NumberMatrix(m));
}

// Works in two stages: each accepted form is first broken into lists of parts, then one loop
// checks the parts and builds the edges. Rules about names and weights thus apply equally to text
// and lists.
CoerceResult coerce_edges(const ProcedureInput& decl, const InputValue& value) {
    std::vector<std::vector<InputValue>> items;
    if (value.is_text()) {
        auto read = read_edge_text(value.as_text(), decl.symbol);
        if (read.index() == 1) return msg(std::get<1>(std::move(read)));
        if (read.index() == 2) return WrongForm{};
        for (const auto& edge : std::get<0>(read)) items.push_back(texts(edge));
    } else {
        auto list = as_list(value);
        if (!list) return WrongForm{};
        for (const InputValue& element : *list) {
            if (element.is_text()) {
                // A text element is split into characters: "ab" is an edge from a to b, and "ab3"
                // is the same edge with weight 3.
                items.push_back(characters(element.as_text()));
            } else if (is_json_string(element)) {
                items.push_back(characters(*element.as_json().if_string()));
            } else {
                auto parts = as_list(element);
                if (!parts) return WrongForm{};
                items.push_back(std::move(*parts));
            }
        }
    }
    std::vector<Edge> edges;
    edges.reserve(items.size());
    bool some_weighted = false;
    bool some_plain = false;
    for (const auto& item : items) {
        // The part count decides the meaning: two parts are a plain edge, and a third is its
        // weight.
        if (item.size() != 2 && item.size() != 3)
            return msg(prefix(decl) + "each edge is (u, v) or (u, v, weight); got " + clipped_text(list_text(item)));
        Edge e;
        // Names are trimmed so that "A" and " A " denote the same node. A name made of blanks only
        // becomes empty and is refused below.
        e.u = std::string(utf8::trim(shown_text(item[0])));
        e.v = std::string(utf8::trim(shown_text(item[1])));
        if (e.u.empty() || e.v.empty())
            return msg(prefix(decl) + "an edge needs two node names; got " + clipped_text(list_text(item)));
        if (item.size() == 3) {
            auto w = number_error(item[2], decl.symbol);
            if (!w.ok()) return msg(w.take_error());
            e.weight = w.value();
            some_weighted = true;
        } else {
            some_plain = true;
        }
        edges.push_back(std::move(e));
    }
    // Checked after the loop, so a malformed edge is reported before a mix of forms. The edges (a,
    // b) and (b, c, 2) set both flags and are refused together.
    if (some_weighted && some_plain) return msg(prefix(decl) + "give a weight for every edge or for none");
    if (auto m = count_message(decl, edges.size())) return msg(std::move(*m));
    return CoercedInput::edges(std::move(edges));
}

}  // namespace

// Picks the reader by the length of the type name and then by an exact, case-sensitive comparison.
// A new type has to go under the case for its own length, or it ends in the unknown-type message.
CoerceResult coerce_inputs(const ProcedureInput& decl, const InputValue& value) {
    const std::string& type = decl.type;
    switch (type.size()) {
        case 4:
            if (type == "text") return coerce_text(decl, value);
            break;
        case 5:
            if (type == "edges") return coerce_edges(decl, value);
            break;
        case 6:
            if (type == "vector") return coerce_vector(decl, value);
            if (type == "matrix") return coerce_matrix(decl, value);
            if (type == "choice") return coerce_choice(decl, value);
            break;
        case 7:
            if (type == "integer") return coerce_integer(decl, value);
            if (type == "boolean") return coerce_boolean(decl, value);
            break;
        default: break;
    }
    return msg(prefix(decl) + "unknown input type " + str_repr(type));
}

std::optional<std::string> non_finite_number_message(std::string_view symbol, const InputValue& value, double x) {
    if (std::isfinite(x)) return std::nullopt;
    // Quotes the value as stated instead of x, because x is only NaN or an infinity by now and
    // would not show the user which entry is meant.
    return std::string(symbol) + ": " + quoted_text(value) + " is not a finite number";
}

}  // namespace qv
