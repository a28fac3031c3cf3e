// Readers of numbers, lists, tables and edge lists as users type them, and
// the texts that messages show for a stated value.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "json/value.h"
#include "model/answer.h"
#include "model/coerce_text.h"
#include "model/display.h"
#include "model/number_readers.h"
#include "runtime/pyre.h"
#include "runtime/text.h"
#include "text/plain_decimal.h"

namespace qv {

namespace {

using text_util::is_ascii_digit;
using utf8::is_white_space;

constexpr std::string_view kMinusSign = "\u2212";

std::string not_a_number(std::string_view symbol, const std::string& shown) {
    return std::string(symbol) + ": " + shown + " is not a number";
}

// A typed entry: U+2212 read as "-", thousands commas dropped, then float().
Result<double> read_entry_text(std::string_view text, const InputValue& value, std::string_view symbol) {
    std::string cleaned = text_util::replace_all(text, kMinusSign, "-");
    std::erase(cleaned, ',');
    auto x = parse_float_text(cleaned);
    if (!x) return not_a_number(symbol, quoted_text(value));
    if (std::isinf(*x))
        if (auto written = beyond_range_text(std::string_view(cleaned)))
            return beyond_range_message(symbol, clipped_text(utf8::trim(text)));
    return *x;
}

// An element of a JSON list, converted as a request converts a stated value:
// integers within 64 bits to Int, other numbers to Float (NaN when they do
// not give a finite double), strings to Text, the rest kept as JSON.
InputValue list_item(const json::Value& v) {
    if (const json::Number* n = v.if_number()) {
        if (auto i = n->to_int64()) return InputValue::integer(*i);
        json::DoubleRead d = n->read_double();
        // A number beyond the doubles stays as written, for the message.
        if (d.range == json::Range::Overflow || !std::isfinite(d.value)) return InputValue::of_json(v);
        return InputValue::real(d.value);
    }
    if (const std::string* s = v.if_string()) return InputValue::text(*s);
    return InputValue::of_json(v);
}

}  // namespace

std::optional<std::string> beyond_range_text(std::string_view typed) {
    std::string_view t = utf8::trim(typed);
    // A decimal, not a word: "inf" and "infinity" are infinities as meant.
    for (char c : t)
        if (!(is_ascii_digit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-' || c == '_'))
            return std::nullopt;
    auto x = parse_float_text(t);
    if (!x || !std::isinf(*x)) return std::nullopt;
    return std::string(t);
}

std::optional<std::string> beyond_range_text(const json::Value& value) {
    const json::Number* n = value.if_number();
    if (n == nullptr) return std::nullopt;
    if (n->read_double().range != json::Range::Overflow && std::isfinite(n->read_double().value)) return std::nullopt;
    return std::string(n->text());
}

std::optional<std::string> beyond_range_text(const InputValue& value) {
    switch (value.kind()) {
        case InputValue::Kind::Json: return beyond_range_text(value.as_json());
        case InputValue::Kind::Text: {
            // The number alone, or the number of a measurement ("1e999 kg").
            std::string cleaned = text_util::replace_all(utf8::trim(value.as_text()), kMinusSign, "-");
            std::erase(cleaned, ',');
            const std::string_view number = std::string_view(cleaned).substr(0, cleaned.find(' '));
            if (beyond_range_text(number)) return std::string(utf8::trim(value.as_text()));
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::string beyond_range_message(std::string_view symbol, std::string_view written) {
    return std::string(symbol) + ": " + std::string(written) + " is beyond the largest number this program computes with";
}

Result<double> number_error(const InputValue& value, std::string_view symbol) {
    double x = 0.0;
    switch (value.kind()) {
        case InputValue::Kind::Text: {
            auto r = read_entry_text(value.as_text(), value, symbol);
            if (!r.ok()) return r;
            x = r.value();
            break;
        }
        case InputValue::Kind::Int: x = static_cast<double>(value.as_int()); break;
        case InputValue::Kind::Float: x = value.as_float(); break;
        case InputValue::Kind::Json: {
            const json::Value& j = value.as_json();
            if (const std::string* s = j.if_string()) {
                auto r = read_entry_text(*s, value, symbol);
                if (!r.ok()) return r;
                x = r.value();
                break;
            }
            if (j.is_bool()) return std::string(symbol) + ": expected a number, got " + clipped_text(value_display(j));
            if (const json::Number* n = j.if_number()) {
                json::DoubleRead d = n->read_double();
                if (auto written = beyond_range_text(j)) return beyond_range_message(symbol, clipped_text(*written));
                if (d.range == json::Range::Overflow || !std::isfinite(d.value))
                    return not_a_number(symbol, clipped_text(value_display(j)));
                return d.value;
            }
            return not_a_number(symbol, clipped_text(value_display(j)));
        }
    }
    if (!std::isfinite(x)) return std::string(symbol) + ": " + quoted_text(value) + " is not a finite number";
    return x;
}

bool looks_like_whole_number(std::string_view text) {
    std::string_view t = utf8::trim(text);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        t.remove_prefix(1);
    } else if (t.substr(0, kMinusSign.size()) == kMinusSign) {
        t.remove_prefix(kMinusSign.size());
    }
    if (t.empty() || !is_ascii_digit(static_cast<unsigned char>(t[0]))) return false;
    for (char c : t)
        if (!is_ascii_digit(static_cast<unsigned char>(c)) && c != ',' && c != '_') return false;
    return true;
}

namespace {

// The ASCII characters that end an entry: ",", ";" and the White_Space below 0x80.
inline bool ascii_entry_break(unsigned char c) {
    return c == ',' || c == ';' || c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// Calls piece(entry) for every entry of a vector text in order (brackets
// dropped once, cut at blanks, commas, semicolons and white space, empty
// pieces dropped), as views into the text; stops at the first false.
template <class Piece>
bool for_each_entry(std::string_view text, Piece&& piece) {
    std::string_view t = utf8::trim(text);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    const size_t n = t.size();
    size_t start = 0;
    size_t pos = 0;
    while (pos < n) {
        const size_t at = pos;
        const auto b = static_cast<unsigned char>(t[pos]);
        bool ends;
        if (b < 0x80) {
            ++pos;
            ends = ascii_entry_break(b);
        } else {
            ends = is_white_space(utf8::next(t, pos));
        }
        if (ends) {
            if (at > start && !piece(t.substr(start, at - start))) return false;
            start = pos;
        }
    }
    if (n > start) return piece(t.substr(start));
    return true;
}

// One entry of a list typed as text, read as number_error reads it. A plain
// decimal is read in place; anything else (U+2212, underscores, inf, nan,
// not a number) takes the general road, which also words the message.
inline bool read_text_entry(std::string_view entry, std::string_view symbol, std::vector<double>& out,
                            std::string& message) {
    if (const std::optional<double> v = decimal_value(entry); v && std::isfinite(*v)) {
        out.push_back(*v);
        return true;
    }
    auto x = number_error(InputValue::text(std::string(entry)), symbol);
    if (!x.ok()) {
        message = x.take_error();
        return false;
    }
    out.push_back(x.value());
    return true;
}

// The numbers of a JSON array's elements, each read as number_error reads
// the element as_list makes of it; false with the message at the first
// element that is no finite number.
bool read_json_numbers(const json::Value& array, std::string_view symbol, std::vector<double>& out,
                       std::string& message) {
    out.reserve(out.size() + array.size());
    for (const json::Value& item : array.items()) {
        if (const json::Number* n = item.if_number()) {
            if (const auto i = n->to_int64()) {
                out.push_back(static_cast<double>(*i));
                continue;
            }
            const json::DoubleRead d = n->read_double();
            if (d.range != json::Range::Overflow && std::isfinite(d.value)) {
                out.push_back(d.value);
                continue;
            }
        }
        auto x = number_error(list_item(item), symbol);
        if (!x.ok()) {
            message = x.take_error();
            return false;
        }
        out.push_back(x.value());
    }
    return true;
}

}  // namespace

std::vector<std::string> split_entries(std::string_view text) {
    std::vector<std::string> pieces;
    for_each_entry(text, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    return pieces;
}

namespace {

// The common list: ASCII text whose every entry is a plain decimal with an
// optional sign, each read straight from the text in one pass. False at the
// first byte or entry that needs more (the general road then reads the whole
// text again, and words any message).
bool read_plain_numbers(std::string_view text, std::vector<double>& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    auto blank = [](unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); };
    while (p < end && blank(static_cast<unsigned char>(*p))) ++p;
    while (end > p && blank(static_cast<unsigned char>(end[-1]))) --end;
    if (end - p >= 2 && *p == '[' && end[-1] == ']') {
        ++p;
        --end;
    }
    auto skip_breaks = [end](const char* at) {
        while (at < end && ascii_entry_break(static_cast<unsigned char>(*at))) ++at;
        return at;
    };
    p = skip_breaks(p);
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        const bool negative = c == '-';
        if (c == '-' || c == '+') ++p;
        double v = 0.0;
        const char* stop = read_plain_decimal(p, end, v);
        if (stop == nullptr) {
            if (p == end || !(is_ascii_digit(static_cast<unsigned char>(*p)) || *p == '.')) return false;
            const auto [read_to, ec] = std::from_chars(p, end, v, std::chars_format::general);
            if (ec != std::errc() || !std::isfinite(v)) return false;
            stop = read_to;
        }
        out.push_back(negative ? -v : v);
        if (stop == end) break;
        // The byte after an entry is a break, or the text needs the general road.
        if (!ascii_entry_break(static_cast<unsigned char>(*stop))) return false;
        p = skip_breaks(stop + 1);
    }
    return true;
}

}  // namespace

std::optional<std::string> append_number_text(std::string_view text, std::string_view symbol,
                                              std::vector<double>& out) {
    const size_t start = out.size();
    if (read_plain_numbers(text, out)) return std::nullopt;
    out.resize(start);
    std::string message;
    const bool ok = for_each_entry(
        text, [&](std::string_view entry) { return read_text_entry(entry, symbol, out, message); });
    if (!ok) {
        out.resize(start);
        return message;
    }
    return std::nullopt;
}

Result<std::vector<double>> read_number_text(std::string_view text, std::string_view symbol) {
    // A short text gets room for its numbers at once; a long one grows as
    // read, as a guess from its length could waste much.
    std::vector<double> xs;
    xs.reserve(std::min<size_t>(text.size() / 8 + 1, 512));
    if (auto error = append_number_text(text, symbol, xs)) return std::move(*error);
    return xs;
}

std::variant<std::vector<double>, std::string, WrongForm> read_number_list(const InputValue& value,
                                                                            std::string_view symbol) {
    if (value.is_text()) {
        auto read = read_number_text(value.as_text(), symbol);
        if (!read.ok()) return read.take_error();
        return read.take();
    }
    std::vector<double> xs;
    std::string message;
    if (value.is_json() && value.as_json().is_array()) {
        if (!read_json_numbers(value.as_json(), symbol, xs, message)) return message;
        return xs;
    }
    auto list = as_list(value);
    if (!list) return WrongForm{};
    xs.reserve(list->size());
    for (const InputValue& e : *list) {
        auto x = number_error(e, symbol);
        if (!x.ok()) return x.take_error();
        xs.push_back(x.value());
    }
    return xs;
}

Result<std::vector<double>> read_json_number_row(const json::Value& array, std::string_view symbol) {
    std::vector<double> xs;
    std::string message;
    if (!read_json_numbers(array, symbol, xs, message)) return message;
    return xs;
}

std::vector<std::string_view> split_matrix_rows(std::string_view text) {
    std::string_view t = utf8::trim(text);
    std::vector<std::string_view> rows;
    // A row of White_Space only is dropped: one that starts with some other
    // ASCII character is kept at once.
    auto keep = [&rows](std::string_view row) {
        const auto first = row.empty() ? 0 : static_cast<unsigned char>(row.front());
        const bool plain = first > 0x20 && first < 0x80;
        if (plain || !utf8::trim_left(row).empty()) rows.emplace_back(row);
    };
    if (t.substr(0, 2) == "[[") {
        size_t first = t.find_first_not_of("[]");
        if (first == std::string_view::npos) return rows;
        size_t last = t.find_last_not_of("[]");
        t = t.substr(first, last - first + 1);
        size_t row_start = 0;
        size_t pos = 0;
        while (pos < t.size()) {
            if (t[pos] != ']') { ++pos; continue; }
            // "]" , optional blanks, at most one ",", optional blanks, "[" ends a row.
            size_t p = pos + 1;
            auto skip = [&] {
                while (p < t.size()) {
                    size_t q = p;
                    if (!is_white_space(utf8::next(t, q))) break;
                    p = q;
                }
            };
            skip();
            if (p < t.size() && t[p] == ',') { ++p; skip(); }
            if (p < t.size() && t[p] == '[') {
                keep(t.substr(row_start, pos - row_start));
                row_start = p + 1;
                pos = p + 1;
            } else {
                ++pos;
            }
        }
        keep(t.substr(row_start));
        return rows;
    }
    size_t start = 0;
    while (true) {
        size_t semi = t.find(';', start);
        if (semi == std::string_view::npos) {
            keep(t.substr(start));
            break;
        }
        keep(t.substr(start, semi - start));
        start = semi + 1;
    }
    return rows;
}

std::variant<EdgeItems, std::string, WrongForm> read_edge_text(std::string_view text, std::string_view symbol) {
    static constexpr std::string_view kSeparator = "[;,]\\s*";
    static constexpr std::string_view kDashed =
        "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
    static constexpr std::string_view kSpaced =
        "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

    PyResult sep = re_compile(kSeparator, 0);
    PyResult dashed = re_compile(kDashed, 0);
    PyResult spaced = re_compile(kSpaced, 0);
    if (!sep.ok() || !dashed.ok() || !spaced.ok()) return WrongForm{};

    PyResult pieces = re_split(pattern_of(sep.value()), utf8::trim(text), 0);
    if (!pieces.ok() || !pieces.value().is(Tag::List)) return WrongForm{};

    EdgeItems edges;
    for (const PyValue& piece : pieces.value().list_items()) {
        if (!piece.is(Tag::Str)) return WrongForm{};
        const std::string& s = piece.as_str();
        std::string_view trimmed = utf8::trim(s);
        if (trimmed.empty()) continue;
        PyResult m = re_search(pattern_of(dashed.value()), "fullmatch", piece, 0);
        if (!m.ok()) return WrongForm{};
        if (m.value().is(Tag::None)) {
            m = re_search(pattern_of(spaced.value()), "fullmatch", piece, 0);
            if (!m.ok()) return WrongForm{};
        }
        if (m.value().is(Tag::None))
            return std::string(symbol) + ": cannot read the edge " + str_repr(trimmed) +
                   "; write 'A-B 4' or 'A B 4'";
        PyResult groups = match_method(match_of(m.value()), "groups", {});
        if (!groups.ok() || !groups.value().is(Tag::Tuple)) return WrongForm{};
        std::vector<std::string> items;
        for (const PyValue& g : groups.value().tuple_items()) {
            if (g.is(Tag::Str)) items.push_back(g.as_str());
        }
        edges.push_back(std::move(items));
    }
    return edges;
}

std::optional<std::vector<InputValue>> as_list(const InputValue& value) {
    if (!value.is_json()) return std::nullopt;
    const json::Value& j = value.as_json();
    std::vector<InputValue> out;
    if (j.is_array()) {
        out.reserve(j.size());
        for (const json::Value& item : j.items()) out.push_back(list_item(item));
        return out;
    }
    if (j.is_object()) {
        out.reserve(j.size());
        for (const json::Member& m : j.members()) out.push_back(InputValue::text(m.key));
        return out;
    }
    return std::nullopt;
}

Result<NumberRows> read_number_rows(const std::vector<std::vector<InputValue>>& rows, std::string_view symbol) {
    NumberRows out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<double> cells;
        cells.reserve(row.size());
        for (const InputValue& cell : row) {
            auto x = number_error(cell, symbol);
            if (!x.ok()) return Result<NumberRows>::fail(x.take_error());
            cells.push_back(x.value());
        }
        out.push_back(std::move(cells));
    }
    return out;
}

std::string shown_text(const InputValue& value) {
    switch (value.kind()) {
        case InputValue::Kind::Text: return value.as_text();
        case InputValue::Kind::Int: return std::to_string(value.as_int());
        case InputValue::Kind::Float: return float_repr(value.as_float());
        case InputValue::Kind::Json: return value_display(value.as_json());
    }
    return {};
}

namespace {

// Byte length of the first `count` code points of text (all of it when shorter).
std::size_t prefix_bytes(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == count) return i;
        ++seen;
    }
    return i;
}

}  // namespace

std::string clipped_text(std::string_view text) {
    const std::size_t keep = prefix_bytes(text, kQuotedCharacters);
    if (keep == text.size()) return std::string(text);
    std::string out(text.substr(0, keep));
    out += "\u2026";
    return out;
}

std::string quoted_text(const InputValue& value) {
    if (value.is_text()) {
        const std::string_view text = value.as_text();
        const std::size_t keep = prefix_bytes(text, kQuotedCharacters);
        if (keep == text.size()) return str_repr(text);
        std::string r = str_repr(text.substr(0, keep));
        r.insert(r.size() - 1, "\u2026");
        return r;
    }
    return clipped_text(shown_text(value));
}

std::string list_text(const std::vector<InputValue>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += quoted_text(values[i]);
    }
    out += ']';
    return out;
}

}  // namespace qv
