// Decimal commas and plural percents: the numbers of writers who learnt
// their arithmetic in another language. Read as a list, "0,1" gives a
// probability of 0 and a stray 1; read as a decimal it is the chance meant.
#include "ask/written_numbers.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "text/number.h"

namespace qv {

namespace {

bool digits_only(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool whole_number_text(std::string_view s) { return digits_only(s.starts_with('-') ? s.substr(1) : s); }

bool glued_comma(const std::vector<QuestionToken>& t, std::size_t k) {
    return k + 1 < t.size() && t[k].kind == QuestionTokenKind::Symbol && t[k].text == "," && !t[k].space_before &&
           t[k + 1].kind == QuestionTokenKind::Number && !t[k + 1].space_before;
}

// A point anywhere marks the writer's decimals: their commas then part values.
bool writes_decimal_points(const std::vector<QuestionToken>& t) {
    return std::any_of(t.begin(), t.end(), [](const QuestionToken& x) {
        return x.kind == QuestionTokenKind::Number && x.text.find('.') != std::string::npos;
    });
}

// "Stars,Customers": a header whose names are parted by a glued comma is a
// comma-separated table, whose commas part its cells too ("1,4" is two cells).
bool writes_comma_separated_header(const std::vector<QuestionToken>& t) {
    for (std::size_t k = 0; k + 2 < t.size(); ++k)
        if (t[k].kind == QuestionTokenKind::Word && t[k + 1].text == "," && !t[k + 1].space_before &&
            t[k + 2].kind == QuestionTokenKind::Word && !t[k + 2].space_before)
            return true;
    return false;
}

// The number a whole part and its decimal digits make, as text and value.
bool join_decimal(QuestionToken& whole, const QuestionToken& decimals) {
    const std::string text = whole.text + "." + decimals.text;
    const std::optional<double> v = decimal_value(text);
    if (!v) return false;
    whole.text = whole.lower = text;
    whole.value = *v;
    return true;
}

}  // namespace

void read_decimal_commas(std::vector<QuestionToken>& tokens) {
    for (QuestionToken& t : tokens)
        if (t.kind == QuestionTokenKind::Word && t.lower == "percents") t.text = t.lower = "percent";
    if (writes_decimal_points(tokens) || writes_comma_separated_header(tokens)) return;
    std::vector<QuestionToken> out;
    out.reserve(tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const QuestionToken& a = tokens[k];
        const bool candidate = a.kind == QuestionTokenKind::Number && whole_number_text(a.text) && glued_comma(tokens, k + 1) &&
                               digits_only(tokens[k + 2].text);
        if (!candidate) {
            out.push_back(a);
            continue;
        }
        const std::string_view decimals = tokens[k + 2].text;
        const bool zero_whole = a.text == "0" || a.text == "-0";
        // "1,250" groups thousands unless the whole part is nought.
        const bool short_decimals = decimals.size() <= 2 || (zero_whole && decimals.size() <= 6);
        // "3,5,7": a chain of glued commas is a list.
        const bool chained = (!a.space_before && k > 0 && tokens[k - 1].text == "," &&
                              k > 1 && tokens[k - 2].kind == QuestionTokenKind::Number) ||
                             glued_comma(tokens, k + 3);
        QuestionToken joined = a;
        if (!short_decimals || chained || !join_decimal(joined, tokens[k + 2])) {
            out.push_back(a);
            continue;
        }
        out.push_back(std::move(joined));
        k += 2;
    }
    tokens = std::move(out);
}

}  // namespace qv
