#include "search/tokens.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "runtime/methods_unicode.h"
#include "text/ascii.h"
#include "text/number.h"

namespace qv {

const std::array<std::string_view, 110> stop_words = {
    "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was", "were",
    "be", "been", "by", "with", "from", "as", "that", "this", "these", "those", "it", "its", "what",
    "which", "who", "whom", "find", "compute", "calculate", "determine", "given", "give", "using",
    "use", "how", "does", "do", "if", "when", "where", "there", "then", "than", "into", "per", "has",
    "have", "had", "will", "would", "can", "could", "should", "must", "we", "you", "your", "our", "i",
    "me", "my", "they", "their", "he", "she", "his", "her", "them", "so", "such", "each", "any", "all",
    "some", "about", "after", "before", "over", "under", "between", "through", "during", "out", "up",
    "down", "off", "not", "no", "only", "also", "very", "just", "please", "evaluate", "obtain", "get",
    "whats", "what's", "let", "suppose", "assume", "consider", "value", "result", "answer",
};

bool is_stop_word(std::string_view word) noexcept {
    // The longest stop word has 9 bytes; most words are rejected here.
    if (word.empty() || word.size() > 9) return false;
    // Asked of every word by many rules: one hash, one comparison.
    static const std::unordered_set<std::string_view> listed(stop_words.begin(), stop_words.end());
    return listed.contains(word);
}

// ---- Character classes ----

bool is_white_space(char32_t c) noexcept { return utf8::is_white_space(c); }

bool is_letter(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c > 0x10FFFF) return false;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) != 0;
}

bool is_unicode_numeric(char32_t c) noexcept {
    if (c < 0x80) return c >= '0' && c <= '9';
    if (c > 0x10FFFF) return false;
    const int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

bool is_upper_case(char32_t c) noexcept {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    if (c > 0x10FFFF) return false;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE) != 0;
}

namespace {


std::string lower_cps(const std::vector<char32_t>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (std::size_t i = 0; i < cps.size(); ++i) utf8::append_lower(out, cps, i);
    return out;
}

std::string encode_range(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
    std::string out;
    out.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) utf8::append(out, cps[i]);
    return out;
}

// The first 2000 characters with the typographic marks replaced by the plain
// characters people mean by them.
std::vector<char32_t> normalise_chars(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(std::min(text.size(), kMaxQuestionChars + 8));
    std::size_t taken = 0;
    for (std::size_t i = 0; i < text.size() && taken < kMaxQuestionChars; ++taken) {
        const char32_t c = utf8::next(text, i);
        switch (c) {
            case 0x00A0: out.push_back(' '); break;
            case 0x00B7: case 0x00D7: case 0x22C5: out.push_back('*'); break;
            case 0x2212: case 0x2013: case 0x2014: out.push_back('-'); break;
            case 0x2018: case 0x2019: out.push_back('\''); break;
            case 0x201C: case 0x201D: out.push_back('"'); break;
            case 0x2264: out.push_back('<'); out.push_back('='); break;
            case 0x2265: out.push_back('>'); out.push_back('='); break;
            // "x̄" is said and typed "xbar": the combining macron over a letter.
            case 0x0304:
                if (!out.empty() && is_letter(out.back())) {
                    out.insert(out.end(), {U'b', U'a', U'r'});
                    break;
                }
                out.push_back(c);
                break;
            default: out.push_back(c);
        }
    }
    return out;
}

// A piece of a parenthesised list: [+-]? (digits [. digits?] | . digits) ([eE][+-]?digits)?
bool is_decimal_piece(const std::vector<char32_t>& s, std::size_t from, std::size_t to) {
    std::size_t i = from;
    if (i < to && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa_digits = 0;
    while (i < to && is_ascii_digit(s[i])) { ++i; ++mantissa_digits; }
    if (i < to && s[i] == '.') {
        ++i;
        while (i < to && is_ascii_digit(s[i])) { ++i; ++mantissa_digits; }
    }
    if (mantissa_digits == 0) return false;
    if (i < to && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < to && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < to && is_ascii_digit(s[i])) { ++i; ++exp_digits; }
        if (exp_digits == 0) return false;
    }
    return i == to;
}

// "(1,2.5,-3)" as one list token "(1, 2.5, -3)"; the position after ")" or
// nothing when the parenthesis opens no such list.
bool try_paren_list(const std::vector<char32_t>& s, std::size_t open, std::size_t& after, std::string& text) {
    std::size_t close = open + 1;
    while (close < s.size() && s[close] != '(' && s[close] != ')') ++close;
    if (close >= s.size() || s[close] != ')') return false;
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (i == close || s[i] == ',') {
            pieces.emplace_back(start, i);
            start = i + 1;
        }
    }
    if (pieces.size() < 2 || pieces.size() > 2000) return false;
    for (auto [from, to] : pieces) {
        if (from == to) return false;
        bool has_digit = false;
        for (std::size_t i = from; i < to; ++i) {
            const char32_t c = s[i];
            if (is_ascii_digit(c)) has_digit = true;
            else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return false;
        }
        if (!has_digit || !is_decimal_piece(s, from, to)) return false;
    }
    std::string rebuilt(1, '(');
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0) rebuilt.append(", ");
        rebuilt.append(encode_range(s, pieces[k].first, pieces[k].second));
    }
    rebuilt.push_back(')');
    text = std::move(rebuilt);
    after = close + 1;
    return true;
}

// The position just after the "]" that closes the "[" at `open`, or nothing.
bool find_bracket_close(const std::vector<char32_t>& s, std::size_t open, std::size_t& after) {
    std::size_t depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        else if (s[i] == ']' && --depth == 0) { after = i + 1; return true; }
    }
    return false;
}

bool sign_may_start_number(const std::vector<char32_t>& s, std::size_t i) {
    const std::size_t n = s.size();
    const bool digit_follows =
        i + 1 < n && (is_ascii_digit(s[i + 1]) || (s[i + 1] == '.' && i + 2 < n && is_ascii_digit(s[i + 2])));
    if (!digit_follows) return false;
    if (i == 0) return true;
    const char32_t b = s[i - 1];
    if (is_white_space(b)) return true;
    switch (b) {
        case '(': case ',': case ':': case ';': case '<': case '=': case '>': case '[': case '{': return true;
        default: return false;
    }
}

// "50,000" and "1,200.5": a whole part written in groups of three, ended by
// by no further digit or comma, so that "3,5,7" and "100,200, 300" stay lists.
// Returns `i` when the text there is no such number.
std::size_t scan_grouped_number(const std::vector<char32_t>& s, std::size_t i) {
    const std::size_t n = s.size();
    if (i > 0 && (s[i - 1] == ',' || is_ascii_digit(s[i - 1]))) return i;
    std::size_t j = i;
    while (j < n && is_ascii_digit(s[j])) ++j;
    if (j == i || j - i > 3 || (s[i] == '0')) return i;
    std::size_t groups = 0;
    while (j + 3 < n && s[j] == ',' && is_ascii_digit(s[j + 1]) && is_ascii_digit(s[j + 2]) && is_ascii_digit(s[j + 3]) &&
           (j + 4 >= n || !is_ascii_digit(s[j + 4]))) {
        j += 4;
        ++groups;
    }
    const bool money = i > 0 && (s[i - 1] == '$' || s[i - 1] == 0x20AC || s[i - 1] == 0x00A3);
    // "$12,400, $9,850": after an amount of money, a comma before the next
    // amount's sign ends the amount rather than continuing its groups.
    std::size_t after = j + 1;
    while (after < n && is_white_space(s[after])) ++after;
    const bool next_amount = money && j < n && s[j] == ',' && after < n && after > j + 1 && s[after] == s[i - 1];
    // "245, 310, 1,250, 275": in a list spaced after its commas, a comma with
    // no space after it and three digits groups the thousands of one value.
    std::size_t before = i;
    while (before > 0 && is_white_space(s[before - 1])) --before;
    const bool spaced_list = before < i && before > 0 && s[before - 1] == ',' && j + 1 < n && s[j] == ',' &&
                             is_white_space(s[j + 1]);
    // "mean $12,450, sd $1,820": a comma, a space and then a word (not "and"
    // or "or", which go on with a list) ends the amount's clause.
    auto word_after_comma = [&] {
        if (j + 1 >= n || s[j] != ',' || !is_white_space(s[j + 1]) || groups != 1) return false;
        std::size_t w = j + 1;
        while (w < n && is_white_space(s[w])) ++w;
        std::size_t e = w;
        while (e < n && is_letter(s[e])) ++e;
        if (e == w) return false;
        const bool joins = (e - w == 3 && (s[w] | 0x20) == 'a' && (s[w + 1] | 0x20) == 'n' && (s[w + 2] | 0x20) == 'd') ||
                           (e - w == 2 && (s[w] | 0x20) == 'o' && (s[w + 1] | 0x20) == 'r');
        return !joins;
    };
    const bool clause_comma = word_after_comma();
    // "1,240, 1,315, 1,190": the first value of a spaced list groups its
    // thousands when the value after it does.
    auto next_grouped = [&] {
        if (groups != 1 || j + 1 >= n || s[j] != ',' || !is_white_space(s[j + 1])) return false;
        std::size_t d = j + 1;
        while (d < n && is_white_space(s[d])) ++d;
        std::size_t e = d;
        while (e < n && is_ascii_digit(s[e])) ++e;
        if (e == d || e - d > 3 || s[d] == '0') return false;
        return e + 3 < n && s[e] == ',' && is_ascii_digit(s[e + 1]) && is_ascii_digit(s[e + 2]) &&
               is_ascii_digit(s[e + 3]) && (e + 4 >= n || !is_ascii_digit(s[e + 4]));
    };
    const bool listed_like_next = next_grouped();
    if (groups == 0 || (j < n && s[j] == ',' && !next_amount && !spaced_list && !clause_comma && !listed_like_next))
        return i;
    if (j + 1 < n && s[j] == '.' && is_ascii_digit(s[j + 1])) {
        ++j;
        while (j < n && is_ascii_digit(s[j])) ++j;
    }
    // Only before a word ("1,500 voters", "50,000 km"): "mean of 100,200" may be a list.
    std::size_t k = j;
    while (k < n && is_white_space(s[k])) ++k;
    // "SD 1,100." and "P(X > 1,500)": one group closing a clause is an amount;
    // two or more ("120,135,148.") are still read as a list.
    const bool closes_clause =
        groups == 1 && (k >= n || s[k] == '.' || s[k] == '?' || s[k] == '!' || s[k] == ')' || s[k] == ';');
    // "a 1,500-hour mission": a number joined to its unit by a hyphen is one amount.
    const bool hyphened_unit = k == j && k + 1 < n && s[k] == '-' && is_letter(s[k + 1]);
    // "SD 6,500 (pounds)": one group before a bracketed word, its unit, is an amount.
    auto bracketed_word = [&] {
        if (groups != 1 || k >= n || s[k] != '(') return false;
        std::size_t e = k + 1;
        while (e < n && is_letter(s[e])) ++e;
        return e > k + 1 && e < n && s[e] == ')';
    };
    // "$53,000?": money is never a list.
    return (k < n && is_letter(s[k])) || money || closes_clause || spaced_list || hyphened_unit || clause_comma ||
                   listed_like_next || bracketed_word()
               ? j
               : i;
}

// The end of the number that starts at `i` (after its sign, if any).
std::size_t scan_number(const std::vector<char32_t>& s, std::size_t i) {
    const std::size_t n = s.size();
    while (i < n && is_ascii_digit(s[i])) ++i;
    if (i + 1 < n && s[i] == '.' && is_ascii_digit(s[i + 1])) {
        ++i;
        while (i < n && is_ascii_digit(s[i])) ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t digits_from = j;
        while (j < n && is_ascii_digit(s[j])) ++j;
        // An exponent glued to a letter is not one: "5e3kg" is 5 and "e3kg".
        if (j > digits_from && (j == n || !is_letter(s[j]))) i = j;
    }
    return i;
}

// The digit a superscript character writes, or -1.
int superscript_digit(char32_t c) {
    switch (c) {
        case 0x2070: return 0;
        case 0x00B9: return 1;
        case 0x00B2: return 2;
        case 0x00B3: return 3;
        default: return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2074) + 4 : -1;
    }
}

// "2 × 10⁻⁵", "3.1*10^-4", "1.5 x 10^6": a number in scientific notation,
// read as one number. Only a power of ten written with its exponent mark
// counts ("2 x 10" is a product). `from` is where a factor "× 10" may start
// (just past the mantissa) or, with `bare`, where "10" itself starts.
// Returns the end of the notation and sets `exponent`; `from` when none.
std::size_t scan_power_of_ten(const std::vector<char32_t>& s, std::size_t from, bool bare, int& exponent) {
    const std::size_t n = s.size();
    std::size_t j = from;
    if (!bare) {
        while (j < n && s[j] == ' ') ++j;
        if (j >= n || (s[j] != '*' && s[j] != 'x' && s[j] != 'X')) return from;
        ++j;
        while (j < n && s[j] == ' ') ++j;
    }
    if (j + 2 >= n || s[j] != '1' || s[j + 1] != '0') return from;
    j += 2;
    bool negative = false;
    int value = 0, digits = 0;
    if (s[j] == '^') {
        ++j;
        if (j < n && (s[j] == '-' || s[j] == '+')) negative = s[j++] == '-';
        for (; j < n && is_ascii_digit(s[j]) && digits < 3; ++j, ++digits) value = value * 10 + static_cast<int>(s[j] - '0');
    } else {
        if (s[j] == 0x207B || s[j] == 0x207A) negative = s[j++] == 0x207B;
        for (; j < n && superscript_digit(s[j]) >= 0 && digits < 3; ++j, ++digits) value = value * 10 + superscript_digit(s[j]);
    }
    if (digits == 0 || (j < n && (is_letter(s[j]) || is_ascii_digit(s[j])))) return from;
    exponent = negative ? -value : value;
    return j;
}

double number_value(const std::string& text) {
    if (auto v = parse_float_text(text)) return *v;
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

std::vector<QuestionToken> tokenize_question(std::string_view text) {
    const std::vector<char32_t> s = normalise_chars(text);
    const std::size_t n = s.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<QuestionToken> tokens;

    auto push = [&](std::size_t from, std::string tok_text, std::string lower, double value, QuestionTokenKind kind) {
        QuestionToken t;
        t.text = std::move(tok_text);
        t.lower = std::move(lower);
        t.value = value;
        t.space_before = from == 0 || is_white_space(s[from - 1]);
        t.kind = kind;
        tokens.push_back(std::move(t));
    };
    auto push_range = [&](std::size_t from, std::size_t to, double value, QuestionTokenKind kind) {
        std::vector<char32_t> cps(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to));
        push(from, utf8::encode(cps), lower_cps(cps), value, kind);
    };

    std::size_t i = 0;
    while (i < n) {
        if (tokens.size() >= kMaxQuestionTokens) break;
        const char32_t c = s[i];
        if (is_white_space(c)) { ++i; continue; }
        if (c == '(') {
            std::size_t after = 0;
            std::string list_text;
            if (try_paren_list(s, i, after, list_text)) {
                std::string lower = list_text;
                push(i, std::move(list_text), std::move(lower), nan, QuestionTokenKind::List);
                i = after;
                continue;
            }
            push_range(i, i + 1, nan, QuestionTokenKind::Symbol);
            ++i;
            continue;
        }
        if (c == '[') {
            std::size_t after = 0;
            if (find_bracket_close(s, i, after)) {
                push_range(i, after, nan, QuestionTokenKind::List);
                i = after;
            } else {
                push_range(i, i + 1, nan, QuestionTokenKind::Symbol);
                ++i;
            }
            continue;
        }
        const bool signed_number = (c == '+' || c == '-') && sign_may_start_number(s, i);
        const bool plain_number = is_ascii_digit(c) || (c == '.' && i + 1 < n && is_ascii_digit(s[i + 1]));
        if (signed_number || plain_number) {
            const std::size_t from = signed_number ? i + 1 : i;
            std::size_t end = scan_number(s, from);
            const std::size_t grouped = scan_grouped_number(s, from);
            if (grouped > end) end = grouped;
            std::string num_text = encode_range(s, i, end);
            std::string lower = num_text;  // ASCII: "E" becomes "e"
            for (char& ch : lower) if (ch == 'E') ch = 'e';
            std::string plain = num_text;
            std::erase(plain, ',');
            double value = number_value(plain);
            // Scientific notation is one number, written back in the plain "e" form.
            int exponent = 0;
            const bool bare = !signed_number && num_text == "10";
            if (const std::size_t past = scan_power_of_ten(s, bare ? i : end, bare, exponent);
                past != (bare ? i : end) && plain.find('e') == std::string::npos && std::isfinite(value)) {
                const std::string mantissa = bare ? "1" : plain;
                num_text = mantissa + "e" + std::to_string(exponent);
                lower = num_text;
                value = number_value(num_text);
                end = past;
            }
            push(i, std::move(num_text), std::move(lower), value, QuestionTokenKind::Number);
            i = end;
            continue;
        }
        if (c == '_' || is_letter(c)) {
            std::size_t j = i + 1;
            while (j < n) {
                const char32_t d = s[j];
                if (is_letter(d) || is_ascii_digit(d) || d == '_' || is_unicode_numeric(d)) { ++j; continue; }
                if ((d == '-' || d == '\'') && j + 1 < n && is_letter(s[j + 1])) { ++j; continue; }
                // "PM2.5", "v1.2": a decimal glued to a name's last digit is part of the name.
                if (d == '.' && is_ascii_digit(s[j - 1]) && j + 1 < n && is_ascii_digit(s[j + 1])) { ++j; continue; }
                break;
            }
            // "atleast", "atmost": the two words of a bound run together are read
            // apart. Only a word of that length is lowered to be compared.
            const bool bound_length = j - i == 6 || j - i == 7;
            if (bound_length && (s[i] == 'a' || s[i] == 'A') &&
                [&] {
                    const std::string w = lower_cps(std::vector<char32_t>(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                                          s.begin() + static_cast<std::ptrdiff_t>(j)));
                    return w == "atleast" || w == "atmost";
                }()) {
                push_range(i, i + 2, nan, QuestionTokenKind::Word);
                push_range(i + 2, j, nan, QuestionTokenKind::Word);
                i = j;
                continue;
            }
            push_range(i, j, nan, QuestionTokenKind::Word);
            i = j;
            continue;
        }
        push_range(i, i + 1, nan, QuestionTokenKind::Symbol);
        ++i;
    }
    return tokens;
}

namespace {

bool is_ascii(std::string_view text) noexcept {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// normalize_word of a word of ASCII letters only, nearly every word it is
// given: no Greek letter nor subscript zero to name (a one-letter word
// before "0" is its own base), one byte to a character.
std::string normalize_ascii_word(std::string_view word) {
    using namespace std::string_view_literals;
    if (word == "lamda"sv) return "lambda";
    if (word == "times"sv) return "times";
    if (word == "prop"sv || word == "props"sv) return "proportion";
    const std::size_t c = word.size();
    if (c >= 5 && word.ends_with("ies"sv)) {
        std::string out(word.substr(0, c - 3));
        out += 'y';
        return out;
    }
    if (c >= 4 && word.back() == 's' && !word.ends_with("ss"sv) && !word.ends_with("us"sv) && !word.ends_with("is"sv))
        return std::string(word.substr(0, c - 1));
    return std::string(word);
}

}  // namespace

std::string normalize_word(std::string_view word) {
    if (is_ascii(word)) return normalize_ascii_word(word);
    // "μ₀", "σ0", "p₀": a letter with the subscript zero is the symbol of a
    // hypothesised value, written "mu0", "sigma0", "p0".
    for (std::string_view zero : {std::string_view("₀"), std::string_view("0")})
        if (word.size() > zero.size() && word.ends_with(zero)) {
            const std::string_view letter = word.substr(0, word.size() - zero.size());
            if (char_count(letter) != 1) break;
            const std::string base = normalize_word(letter);
            if (base != letter || zero != "0") return base + "0";
        }
    if (word == "σ") return "sigma";
    if (word == "μ" || word == "µ") return "mu";
    if (word == "λ" || word == "lamda") return "lambda";
    if (word == "α") return "alpha";
    if (word == "β") return "beta";
    if (word == "η") return "eta";
    if (word == "ρ") return "rho";
    if (word == "θ") return "theta";
    if (word == "ω") return "omega";
    if (word == "δ" || word == "Δ") return "delta";
    if (word == "π") return "pi";
    if (word == "τ") return "tau";
    if (word == "χ") return "chi";
    if (word == "times") return "times";
    // "1-prop z test", "2-prop z-interval": the usual short form of proportion.
    if (word == "prop" || word == "props") return "proportion";
    const std::size_t c = char_count(word);
    if (c >= 5 && word.ends_with("ies")) {
        std::string out(word.substr(0, word.size() - 3));
        out += 'y';
        return out;
    }
    if (c >= 4 && word.ends_with("s") && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is"))
        return std::string(word.substr(0, word.size() - 1));
    return std::string(word);
}

std::vector<std::string_view> hyphen_pieces(std::string_view word) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= word.size()) {
        std::size_t dash = word.find('-', from);
        if (dash == std::string_view::npos) dash = word.size();
        parts.push_back(word.substr(from, dash - from));
        from = dash + 1;
    }
    return parts;
}

std::vector<std::string> content_words(std::string_view text) {
    return remembered_words(text, [](std::string_view whole) {
        std::vector<std::string> out;
        for (const QuestionToken& t : tokenize_question(whole)) {
            if (t.kind != QuestionTokenKind::Word) continue;
            std::string w;
            w.reserve(t.lower.size());
            for (char ch : t.lower) if (ch != '\'') w.push_back(ch);
            if (is_stop_word(w)) continue;
            std::string n = normalize_word(w);
            if (!is_stop_word(n)) out.push_back(std::move(n));
            if (w.find('-') == std::string::npos) continue;
            for (std::string_view piece : hyphen_pieces(w))
                if (!piece.empty() && !is_stop_word(piece)) out.push_back(normalize_word(piece));
        }
        return out;
    });
}

std::string take_chars(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, utf8::offset_of(text, n)));
}

std::string lower_text(std::string_view text) {
    // Plain ASCII, nearly every text the reader lowers, lowers byte by byte;
    // only other letters need the Unicode mapping (and its final sigma).
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    return lower_cps(utf8::decode(text));
}

std::string_view trim_white_space(std::string_view text) noexcept { return utf8::trim(text); }

std::size_t char_count(std::string_view text) noexcept {
    // An ASCII text, nearly every word counted, has a character to a byte.
    return is_ascii(text) ? text.size() : utf8::count(text);
}

}  // namespace qv
