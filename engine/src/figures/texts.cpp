// Figure values and texts.
#include "figures/texts.h"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "figures/scales.h"
#include "model/coerce.h"
#include "runtime/methods_unicode.h"
#include "text/utf8.h"
#include "runtime/text.h"
#include "text/number.h"

namespace qv {

namespace {

// Turns JSON answer values and user inputs into the short strings a figure shows, and turns
// changed inputs back into request text. finite_number is the gate for numeric readings, sig4
// writes the numbers, and shorten does the cutting for labels. Absence travels as an empty
// optional or a null pointer, so callers test the result instead of catching errors. In the input
// part, read_plan_inputs must fill ctx.read before read_input can find anything there, and
// candidate_value_text writes the text that inputs_with_value puts into a copy of the request.
bool is_ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3; NaN gives 0. The limits are tested
// before the cast because casting a double outside the int64_t range is undefined.
int64_t round_half_away_saturating(double x) noexcept {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    // The literal rounds to 2^63 as a double, one more than int64_t can hold, so the test has to
    // be >= and not >.
    if (r >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (r <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

std::optional<double> read_double(std::string_view text) {
    double x = 0.0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (!text.empty() && text.front() == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, x);
    // The number has to fill the whole text: "1.2.3" stops at the second point and gives none.
    if (p != e) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves x alone on overflow and underflow: decide by the exponent's sign.
        const bool neg = text.front() == '-';
        const auto epos = text.find_first_of("eE");
        const bool tiny = epos != std::string_view::npos && text.find('-', epos) != std::string_view::npos;
        // "1e-400" becomes 0.0 and "-1e400" becomes -HUGE_VAL. The infinity is passed on, so a
        // caller that needs a finite number has to test for it, as parse_number_unit does.
        x = tiny ? (neg ? -0.0 : 0.0) : (neg ? -HUGE_VAL : HUGE_VAL);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return x;
}

}  // namespace

std::string join(const std::vector<std::string>& xs, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i) out += sep;
        out += xs[i];
    }
    return out;
}

// ---- Values ----

std::optional<double> finite_number(const json::Value& v) noexcept {
    const json::Number* n = v.if_number();
    if (!n) return std::nullopt;
    const double x = n->to_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// One element that is not a finite number rejects the whole list, so positions in the result match
// positions in items.
std::optional<std::vector<double>> finite_numbers(std::span<const json::Value> items) {
    std::vector<double> out;
    out.reserve(items.size());
    for (const json::Value& v : items) {
        std::optional<double> x = finite_number(v);
        if (!x) return std::nullopt;
        out.push_back(*x);
    }
    return out;
}

std::optional<std::string> value_short_text(const json::Value& v) {
    if (const bool* b = v.if_bool()) return std::string(*b ? "yes" : "no");
    if (const std::string* s = v.if_string()) {
        // The length is counted in scalars, not bytes, so accented text gets the same 48 places as
        // plain ASCII.
        const std::size_t n = scalar_count(*s);
        if (n >= 1 && n <= 48) return *s;
    }
    return std::nullopt;
}

// The forms are tried in turn: number, complex object, list, short text. A list that is empty,
// longer than 400 or not fully numeric falls through to the last test and ends as none. The unit
// follows numbers and lists but is left off complex values and texts.
std::optional<std::string> value_statement(const FigureValue& v) {
    // A unit of "1" stands for a plain number and is treated like an empty one.
    const std::string unit = (v.unit.empty() || v.unit == "1") ? std::string() : " " + v.unit;
    if (std::optional<double> x = finite_number(v.value)) return v.name + " = " + sig4(*x) + unit;
    if (v.value.is_object()) {
        if (auto c = complex_parts(v.value)) return v.name + " = " + complex_text(c->first, c->second);
    }
    if (const json::Array* a = v.value.if_array()) {
        if (!a->empty() && a->size() <= 400) {
            if (auto xs = finite_numbers(*a)) {
                std::string s = v.name + " = [";
                for (std::size_t i = 0; i < std::min<std::size_t>(4, xs->size()); ++i) {
                    if (i) s += ", ";
                    s += sig4((*xs)[i]);
                }
                // Four entries are written and the dots start with the fifth: 1 to 5 in m reads "x
                // = [1, 2, 3, 4, ...] m".
                if (xs->size() >= 5) s += ", ...";
                return s + "]" + unit;
            }
        }
    }
    if (auto t = value_short_text(v.value)) return v.name + " = " + *t;
    return std::nullopt;
}

// The pointer leads into the caller's vector and holds as long as that vector is neither changed
// nor destroyed. With duplicate names the earlier one wins.
const FigureValue* find_value(const std::vector<FigureValue>& values, std::string_view name) noexcept {
    for (const FigureValue& v : values)
        if (v.name == name) return &v;
    return nullptr;
}

// Without an index the value itself has to be the number; with one, the value has to be a list and
// the zero-based index must lie inside it. The false case carries 0.0, which is a filler and not a
// reading.
std::pair<bool, double> series_is_number(const std::vector<FigureValue>& values, const SeriesRef& s) {
    const FigureValue* v = find_value(values, s.name);
    if (!v) return {false, 0.0};
    if (!s.index) {
        if (auto x = finite_number(v->value)) return {true, *x};
        return {false, 0.0};
    }
    const json::Array* a = v->value.if_array();
    if (!a || a->size() <= *s.index) return {false, 0.0};
    if (auto x = finite_number((*a)[*s.index])) return {true, *x};
    return {false, 0.0};
}

std::string series_label(const std::vector<FigureValue>& values, const SeriesRef& s) {
    // Indexes are stored from zero and shown from one, so index 2 reads "entry 3".
    const std::string suffix = s.index ? ", entry " + std::to_string(*s.index + 1) : std::string();
    const FigureValue* v = find_value(values, s.name);
    std::string source = (v && !v->meaning.empty()) ? v->meaning : s.name;
    // A meaning too long for the label loses its closing remark in
    // parentheses first, rather than being cut inside it.
    // Titles wrap on the page, so the label is cut only past 64 characters.
    if (scalar_count(source) > 64) source = strip_parenthetical(source);
    std::string unit;
    if (v && !v->unit.empty() && v->unit != "1") unit = " (" + v->unit + ")";
    // Entry number and unit are added after the cut, so they survive a long meaning; the finished
    // label may therefore run past 64 characters.
    return shorten(capitalize_first(source), 64) + suffix + unit;
}

std::string series_name(const SeriesRef& s) {
    return s.index ? s.name + "[" + std::to_string(*s.index + 1) + "]" : s.name;
}

std::vector<std::string> answer_lines(std::span<const std::string> names,
                                      std::span<const std::optional<double>> numbers) {
    std::vector<std::string> out;
    // The shorter of the two lists sets the number of lines, so neither is read past its end.
    for (std::size_t i = 0; i < names.size() && i < numbers.size(); ++i)
        out.push_back(names[i] + ": " + (numbers[i] ? sig4(*numbers[i]) : std::string("no answer")));
    return out;
}

std::string value_display_name(const std::vector<FigureValue>& values, std::string_view name) {
    const FigureValue* v = find_value(values, name);
    if (v && !v->meaning.empty()) return v->meaning;
    return std::string(name);
}

std::optional<std::string> named_value_text(const std::vector<FigureValue>& values,
                                            const std::optional<std::string>& name) {
    if (!name || values.empty()) return std::nullopt;
    const FigureValue* v = find_value(values, *name);
    if (!v) return std::nullopt;
    return value_short_text(v->value);
}

// A real number counts as complex with imaginary part 0. An object needs both parts, and a missing
// or non-finite one rejects the pair.
std::optional<std::pair<double, double>> complex_parts(const json::Value& v) {
    if (auto x = finite_number(v)) return std::pair{*x, 0.0};
    if (!v.is_object()) return std::nullopt;
    const json::Value* re = v.find("re");
    const json::Value* im = v.find("im");
    if (!re || !im) return std::nullopt;
    auto a = finite_number(*re);
    auto b = finite_number(*im);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

std::string complex_text(double re, double im) {
    if (im == 0.0) return sig4(re);
    // The sign goes into the operator and the magnitude follows, giving "3 - 2i" instead of "3 +
    // -2i".
    return sig4(re) + (im < 0 ? " - " : " + ") + sig4(std::fabs(im)) + "i";
}

std::optional<std::vector<std::vector<double>>> output_matrix(const json::Value& v) {
    const json::Array* rows = v.if_array();
    if (!rows || rows->empty() || rows->size() > 40) return std::nullopt;
    std::vector<std::vector<double>> out;
    std::size_t width = 0;
    for (const json::Value& row : *rows) {
        const json::Array* r = row.if_array();
        if (!r || r->empty() || r->size() > 40) return std::nullopt;
        // The first row sets the width for the others. An empty out identifies that row, since
        // every accepted row has been added to it.
        if (out.empty()) width = r->size();
        if (r->size() != width) return std::nullopt;
        auto xs = finite_numbers(*r);
        if (!xs) return std::nullopt;
        out.push_back(std::move(*xs));
    }
    return out;
}

std::vector<std::string> number_labels(std::span<const double> xs) {
    std::vector<std::string> out;
    out.reserve(xs.size());
    for (double x : xs) out.push_back(sig4(x));
    return out;
}

// ---- Texts ----

std::size_t scalar_count(std::string_view s) noexcept { return utf8::count(s); }

// With max_chars 12, "alpha beta gamma" has 9 characters of room, "alpha bet"; the cut falls
// inside a word, goes back to the blank after "alpha" (2 * 5 >= 9) and gives "alpha...". With 13
// the cut lands right after "beta" and gives "alpha beta...".
std::string shorten(std::string_view s, std::size_t max_chars) {
    if (scalar_count(s) <= max_chars) return std::string(s);
    // The subtraction is unsigned, so a limit below 3 would wrap to a huge count without this
    // test; such a limit leaves just the dots.
    const std::size_t keep = max_chars >= 3 ? max_chars - 3 : 0;
    std::string_view cut = s.substr(0, utf8::offset_of(s, keep));
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // Cut between words, never inside one or inside a number ("16, 2..."
    // where the value is 22): back to the last blank, when that keeps at
    // least half the room.
    if (!cut.empty() && !blank(cut.back()) && !blank(s[cut.size()])) {
        // Reading s[cut.size()] in the test above stays in range: s has more than max_chars
        // characters and cut holds fewer.
        const std::size_t at = cut.find_last_of(" \t\n");
        if (at != std::string_view::npos && 2 * scalar_count(cut.substr(0, at)) >= keep) cut = cut.substr(0, at);
    }
    cut = utf8::trim_right(cut);
    // A parenthesis whose close was cut away goes too, with what follows it
    // (when a third of the room stays).
    std::vector<std::size_t> opens;
    // The positions of open parentheses form a stack, and a close takes off the latest one. What
    // remains has no close, and opens.front() is the leftmost of those, so cutting there removes
    // all the unclosed groups at once.
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (cut[i] == '(') opens.push_back(i);
        else if (cut[i] == ')' && !opens.empty()) opens.pop_back();
    }
    if (!opens.empty() && 3 * scalar_count(cut.substr(0, opens.front())) >= keep)
        cut = utf8::trim_right(cut.substr(0, opens.front()));
    // A list cut after its separator keeps a blank before the dots.
    if (!cut.empty() && (cut.back() == ',' || cut.back() == ';') && scalar_count(cut) + 4 <= max_chars)
        return std::string(cut) + " ...";
    return std::string(cut) + "...";
}

// Each pass takes one line off the front of s and trims the rest, so a line does not start with
// white space. Limits count characters, while the positions used for cutting are byte offsets from
// utf8::offset_of.
std::vector<std::string> wrap_words(std::string_view s, std::size_t max_chars, std::size_t max_lines) {
    std::vector<std::string> lines;
    s = utf8::trim(s);
    // Four is the least that leaves shorten one character in front of its three dots.
    max_chars = std::max<std::size_t>(max_chars, 4);
    while (!s.empty() && lines.size() < max_lines) {
        // The last permitted line takes all the remaining text, and shorten marks what is lost.
        if (scalar_count(s) <= max_chars || lines.size() + 1 == max_lines) {
            lines.push_back(shorten(s, max_chars));
            break;
        }
        const std::string_view room = s.substr(0, utf8::offset_of(s, max_chars));
        std::size_t at = std::string_view::npos;
        // A blank just behind the room means the room ends on a whole word and can be used in
        // full. The index is valid because s is longer than max_chars here.
        if (s[room.size()] == ' ') at = room.size();
        else if (const std::size_t b = room.find_last_of(" _-"); b != std::string_view::npos && b > 0)
            at = room[b] == ' ' ? b : b + 1;
        // A word longer than the line, with no place to break, is split at the limit; at is then
        // above zero, so the loop moves forward.
        if (at == std::string_view::npos) at = room.size();
        lines.emplace_back(utf8::trim_right(s.substr(0, at)));
        s = utf8::trim(s.substr(at));
    }
    return lines;
}

// Keeps the end instead of the beginning: "abcdefgh" with max_chars 5 gives "..fgh".
std::string clip_text_tail(std::string_view s, std::size_t max_chars) {
    const std::size_t n = scalar_count(s);
    if (n <= max_chars) return std::string(s);
    const std::size_t keep = max_chars >= 2 ? max_chars - 2 : 0;
    return ".." + std::string(s.substr(utf8::offset_of(s, n - keep)));
}

namespace {

// A text that opens with a formula symbol ("b1 = Sxy/Sxx", "n p", "k/(k-1) ...",
// "t critical value", "p-bar") keeps its case: a capital would name another
// symbol. The article "a" is a word, not a symbol.
bool opens_with_symbol(std::string_view s) {
    // i and j are byte positions while chars counts scalars. The loop ends at the first white
    // space, so s.substr(0, i) is the first word and the text after it has no influence.
    std::size_t i = 0, chars = 0;
    char32_t first = 0;
    while (i < s.size()) {
        std::size_t j = i;
        const char32_t c = utf8::next(s, j);
        if (utf8::is_white_space(c)) break;
        if (chars++ == 0) first = c;
        // A digit or an operator sign anywhere in the first word settles the matter: "b1" and
        // "k/(k-1)" both stop here. The c < 0x80 test comes before the cast so that a wider
        // character is not truncated into one of the listed signs.
        if ((c >= '0' && c <= '9') || (c < 0x80 && std::string_view("=/()^_*+[]|<>{}").find(static_cast<char>(c)) !=
                                                       std::string_view::npos))
            return true;
        i = j;
    }
    const std::string_view word = s.substr(0, i);
    if (chars == 1) return first != 'a' && first != 'A';
    // The ordinal of a symbol ("n-th root", "k-th value") keeps the symbol's case.
    if (chars >= 4 && first < 0x80 && word.size() >= 4 && word[1] == '-' && word.substr(2, 2) == "th") return true;
    // The length has to exceed 4 so that something stands before the ending: "p-bar" qualifies,
    // "-bar" alone does not.
    return word.size() > 4 && (word.substr(word.size() - 4) == "-bar" || word.substr(word.size() - 4) == "-hat");
}

}  // namespace

// Changes at most the first character and copies the rest byte for byte. An empty text stays
// empty, and a text that opens_with_symbol accepts is returned as it came.
std::string capitalize_first(std::string_view s) {
    if (s.empty()) return {};
    if (opens_with_symbol(s)) return std::string(s);
    std::size_t i = 0;
    const char32_t c = utf8::next(s, i);
    std::string out;
    if (c >= 'a' && c <= 'z') {
        out += static_cast<char>(c - 32);
    } else if (c <= 0xB4) {
        // Outside a to z, no character up to U+00B4 has an upper case form, so these are copied;
        // U+00B5 is the first that does.
        out.append(s.substr(0, i));
    } else {
        utf8::append_upper(out, c);
    }
    out.append(s.substr(i));
    return out;
}

// "Slope (per (unit) time)" becomes "Slope": the scan runs from the end and counts depth, so the
// inner pair is passed over and the outer open parenthesis is the one that brings depth to 0.
std::string strip_parenthetical(std::string_view s) {
    if (s.empty() || s.back() != ')') return std::string(s);
    // Only a remark in parentheses after a blank goes: the group that the
    // final ")" closes. In "p^r (1-p)^(n-r)" that group is a formula's.
    int depth = 0;
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] == ')') ++depth;
        else if (s[i] == '(' && --depth == 0) {
            // The i == 0 test protects s[i - 1] and also keeps a text that is nothing but a
            // parenthesis, which would otherwise vanish.
            if (i == 0 || s[i - 1] != ' ') return std::string(s);
            return std::string(s.substr(0, i - 1));
        }
    }
    return std::string(s);
}

// Looks at the first word alone. It is lowered when it starts with a capital and has at least one
// more character, all of them lower case letters. A hyphen or comma is not a lower case letter, so
// "X-bar" and "Mean, adjusted" keep their capital.
std::string lowercase_initial(std::string_view s) {
    std::size_t i = 0;
    // Skip leading white space to find the first word.
    while (i < s.size()) {
        std::size_t j = i;
        if (!utf8::is_white_space(utf8::next(s, j))) break;
        i = j;
    }
    const std::size_t word_start = i;
    std::size_t j = i;
    // An empty text, or one of nothing but white space, has no first word and comes back as it is.
    if (j >= s.size()) return std::string(s);
    const char32_t first = utf8::next(s, j);
    if (!u_isupper(static_cast<UChar32>(first))) return std::string(s);
    std::size_t chars = 1;
    bool rest_lower = true;
    while (j < s.size()) {
        std::size_t k = j;
        const char32_t c = utf8::next(s, k);
        if (utf8::is_white_space(c)) break;
        if (!u_islower(static_cast<UChar32>(c))) rest_lower = false;
        ++chars;
        j = k;
    }
    if (chars < 2 || !rest_lower) return std::string(s);
    // The first character of the text is the word's first when no blanks lead.
    std::string out(s.substr(0, word_start));
    std::size_t k = word_start;
    const char32_t c = utf8::next(s, k);
    if (c >= 'A' && c <= 'Z') out += static_cast<char>(c + 32);
    else utf8::append_lower(out, std::vector<char32_t>{c}, 0);
    out.append(s.substr(k));
    return out;
}

// "Mean" becomes "The computed mean", while "the mean" becomes "The mean, as computed", which
// avoids a doubled article. The cut to 70 comes first, so the added words are on top of it.
std::string computed_label(std::string_view label) {
    const std::string t = shorten(label, 70);
    if (t.size() > 3) {
        // Four bytes may split a longer character, which does no harm because head is compared and
        // then dropped.
        std::string head = t.substr(0, 4);
        for (char& ch : head)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        if (head == "the ") return capitalize_first(t) + ", as computed";
    }
    return "The computed " + lowercase_initial(t);
}

// Works in one pass over the input, so the ampersands it writes are not escaped again; running it
// twice on a text would do so. The single quote stays as it is, so attribute values holding the
// result need double quotes.
std::string xml_escape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters in the test below.
        const auto u = static_cast<unsigned char>(c);
        // XML has no form at all for the C0 controls other than tab, line
        // feed and carriage return, nor for U+FFFE and U+FFFF: a user's text
        // holding one would make the whole document unreadable, so each is
        // shown as U+FFFD.
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
            (u == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF &&
             (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xBE)) {
            out += "\xEF\xBF\xBD";
            // The two remaining bytes of the three-byte sequence are skipped along with the first.
            if (u == 0xEF) i += 2;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// to_chars writes a point whatever the locale, as SVG coordinates need. NaN becomes "0.0" and an
// infinity a large finite coordinate of the same sign.
std::string fixed1(double x) {
    if (!std::isfinite(x)) return std::isnan(x) ? "0.0" : (x > 0 ? "99999.0" : "-99999.0");
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 1);
    // A number with more digits than the buffer holds, such as 1e70, ends here.
    if (ec != std::errc()) return "0.0";
    std::string s(buf, p);
    // Small negatives such as -0.04 round to "-0.0"; dropping the sign gives equal positions equal
    // text.
    if (s == "-0.0") s = "0.0";
    return s;
}

std::string fixed2(double x) {
    if (!std::isfinite(x)) return "0.00";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0.00";
    return std::string(buf, p);
}

std::string sig4(double x) { return figure_number(x); }

// ---- Inputs ----

std::optional<std::string> input_text(const InputValue& v) {
    switch (v.kind()) {
        case InputValue::Kind::Text: return v.as_text();
        case InputValue::Kind::Int: return std::to_string(v.as_int());
        case InputValue::Kind::Float: return float_repr(v.as_float());
        // Of JSON inputs, booleans and strings have a text form. Booleans read "true" and "false"
        // here, since this is input text and not the "yes" and "no" of value_short_text.
        case InputValue::Kind::Json: {
            const json::Value& j = v.as_json();
            if (const bool* b = j.if_bool()) return std::string(*b ? "true" : "false");
            if (const std::string* s = j.if_string()) return *s;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Finds the longest numeric prefix by hand, lets read_double convert it and takes the trimmed
// remainder as the unit: "5e3 m" gives 5000 and "m". A bare number gives an empty unit.
std::optional<std::pair<double, std::string>> parse_number_unit(std::string_view text) {
    std::string t(utf8::trim(text));
    // U+2212 MINUS SIGN is E2 88 92.
    for (std::size_t at = t.find("\xE2\x88\x92"); at != std::string::npos; at = t.find("\xE2\x88\x92", at))
        t.replace(at, 3, "-");
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t run_start = i;
    bool digit = false;
    while (i < t.size() && (is_ascii_digit(t[i]) || t[i] == '.')) {
        digit = digit || is_ascii_digit(t[i]);
        ++i;
    }
    // A sign or points without a digit, such as "-" or ".", are no number.
    if (!digit) return std::nullopt;
    (void)run_start;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // The exponent is explored with j, and i moves over it when a digit follows. In "3eV" the
        // e therefore stays with the unit, which gives 3 and "eV".
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && is_ascii_digit(t[j])) {
            while (j < t.size() && is_ascii_digit(t[j])) ++j;
            i = j;
        }
    }
    std::optional<double> x = read_double(std::string_view(t).substr(0, i));
    if (!x || !std::isfinite(*x)) return std::nullopt;
    std::string unit(utf8::trim(std::string_view(t).substr(i)));
    // A remainder that begins with an operator means the text is an expression, such as "3*x" or
    // "2^5", and not a number with a unit. "5 m/s" passes because the unit starts with a letter.
    if (!unit.empty() && std::string_view("(*+-/^").find(unit.front()) != std::string_view::npos) return std::nullopt;
    return std::pair{*x, unit};
}

// Covers three forms: a number inside a longer text, one entry of a vector or matrix, and a whole
// value. For the first, span holds the byte range from a up to but not including b: "node 12" with
// span 5 to 7 and x = 15 gives "node 15". Neither end may lie past the text, since substr throws
// there.
std::string candidate_value_text(const SweepCandidate& c, double x) {
    if (c.text) {
        const std::string& t = *c.text;
        const auto [a, b] = c.span;
        return t.substr(0, a) + std::to_string(round_half_away_saturating(x)) + t.substr(b);
    }
    if (c.kind == SweepCandidate::Entry) {
        std::vector<double> v = c.vector;
        // An index outside the vector leaves the entries as they are.
        if (c.index < v.size()) v[c.index] = x;
        std::string s;
        if (c.matrix) {
            // At least one column, so that the remainder below does not divide by zero.
            const uint64_t cols = std::max<uint64_t>(c.columns, 1);
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Entries are stored row by row: a, b, c, d with 2 columns are written "a b; c d".
                if (i) s += (i % cols == 0) ? "; " : " ";
                s += float_repr(v[i]);
            }
        } else {
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) s += ", ";
                s += float_repr(v[i]);
            }
        }
        return s;
    }
    if (c.integer) return std::to_string(round_half_away_saturating(x));
    std::string s = float_repr(x);
    // The unit goes back behind the number, so the text states the same quantity as before with a
    // new amount.
    if (!c.value_unit.empty()) s += " " + c.value_unit;
    return s;
}

std::vector<NamedInput> inputs_with_value(const std::vector<NamedInput>& inputs, const SweepCandidate& c, double x) {
    return inputs_with_text(inputs, c.symbol, candidate_value_text(c, x));
}

// Works on a copy and keeps the order of the inputs. An input with the symbol becomes a text input
// whatever its kind was; if none has it, the copy equals the original.
std::vector<NamedInput> inputs_with_text(const std::vector<NamedInput>& inputs, std::string_view symbol,
                                         std::string text) {
    std::vector<NamedInput> out;
    out.reserve(inputs.size());
    for (const NamedInput& in : inputs) {
        if (in.symbol == symbol) out.push_back(NamedInput{in.symbol, InputValue::text(text)});
        else out.push_back(in);
    }
    return out;
}

const InputInfo* find_info(const std::vector<InputInfo>& info, std::string_view symbol) noexcept {
    for (const InputInfo& i : info)
        if (i.symbol == symbol) return &i;
    return nullptr;
}

// ctx.read is rebuilt to run parallel to ctx.inputs, so a position in one is the same position in
// the other.
void read_plan_inputs(PlanContext& ctx) {
    ctx.read.clear();
    ctx.read.reserve(ctx.inputs.size());
    for (const NamedInput& in : ctx.inputs) {
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        std::optional<CoercedInput> read;
        if (info && info->declaration) {
            CoerceResult r = coerce_inputs(*info->declaration, in.value);
            if (r.is_value()) read = std::move(r.value());
        }
        // An input without a declaration, or one that could not be read, still adds an empty
        // entry; skipping it would shift the later positions.
        ctx.read.push_back(std::move(read));
    }
}

// An index past the end and an input that could not be read both give null. The pointer leads into
// ctx.read, so the next read_plan_inputs makes it invalid.
const CoercedInput* read_input(const PlanContext& ctx, std::size_t at) noexcept {
    return at < ctx.read.size() && ctx.read[at] ? &*ctx.read[at] : nullptr;
}

const CoercedInput* read_input(const PlanContext& ctx, std::size_t at, CoercedInput::Kind kind) noexcept {
    const CoercedInput* r = read_input(ctx, at);
    return r && r->kind() == kind ? r : nullptr;
}

// False requires all of this: the value is whole, its decimal text equals one of the nodes, and
// the input is known with type "number" or "vector". Any other case gives true.
bool candidate_not_node(const std::vector<std::string>& nodes, const std::vector<InputInfo>& info,
                        const SweepCandidate& c) {
    const double v = c.value;
    // Written as a negated equality so that NaN, which equals nothing, also leaves here.
    if (!(v == std::trunc(v))) return true;
    // Stays under 2^63, about 9.22e18, so the cast below is defined; infinities, which pass the
    // test above, stop here.
    if (std::fabs(v) >= 9.2e18) return true;
    const std::string text = std::to_string(static_cast<int64_t>(v));
    bool found = false;
    for (const std::string& n : nodes)
        if (n == text) found = true;
    if (!found) return true;
    const InputInfo* i = find_info(info, c.symbol);
    if (!i) return true;
    return !(i->type == "number" || i->type == "vector");
}

namespace {

// A text input that is one number and nothing else ("12" for a node): the
// number is the input itself, named by its symbol.
bool text_is_the_number(const SweepCandidate& c) {
    // The span is checked first because substr relies on it. Blanks around the number do not
    // matter: " 12 " with span 1 to 3 counts as the number alone.
    if (!c.text || c.span.second > c.text->size() || c.span.first > c.span.second) return false;
    return utf8::trim(*c.text) == std::string_view(*c.text).substr(c.span.first, c.span.second - c.span.first);
}

}  // namespace

std::string candidate_label(const SweepCandidate& c) {
    if (text_is_the_number(c)) return c.symbol;
    if (c.text) return "the number in " + c.symbol;
    if (c.kind == SweepCandidate::Whole) return c.symbol;
    if (!c.matrix) return c.symbol + "[" + std::to_string(c.index + 1) + "]";
    const uint64_t cols = std::max<uint64_t>(c.columns, 1);
    // Row and column are recovered from the flat index and counted from one: index 2 with 2
    // columns gives 2 / 2 + 1 = 2 and 2 % 2 + 1 = 1, hence "A[2,1]".
    return c.symbol + "[" + std::to_string(c.index / cols + 1) + "," + std::to_string(c.index % cols + 1) + "]";
}

std::string mark_label_text(std::string_view name, std::string_view y, std::string_view label, std::string_view x,
                            std::size_t max_chars) {
    // Two short lines fit beside the mark where one long one cannot; the
    // chart joins them when one line fits. The numbers are what the mark
    // says: only the names give way to the limit.
    const auto fit = [max_chars](std::string_view head, std::string_view name_part, std::string_view tail) {
        const std::size_t fixed = scalar_count(head) + scalar_count(tail);
        // With a limit of 40 and a tail " = 3.142" of 8 characters the name gets 32. The floor of
        // 4 keeps one letter and the dots even when the numbers fill the line, which may then
        // exceed the limit.
        const std::size_t room = max_chars > fixed + 4 ? max_chars - fixed : 4;
        return std::string(head) + shorten(name_part, room) + std::string(tail);
    };
    return fit("", name, " = " + std::string(y)) + "\n" + fit("at ", label, " = " + std::string(x));
}

std::string candidate_axis_label(const SweepCandidate& c) {
    // The unit is added after the cut and so is not shortened.
    std::string s = shorten(capitalize_first(text_is_the_number(c) ? c.symbol : c.label), 52);
    if (!c.unit.empty() && c.unit != "1") s += " (" + c.unit + ")";
    return s;
}

}  // namespace qv
