#include "ui/text_fit.h"

#include <algorithm>
#include <array>

namespace qv::desktop {

namespace {

constexpr std::string_view kEllipsis = "\xe2\x80\xa6";
constexpr std::string_view kMinus = "\xe2\x88\x92";     // U+2212
constexpr std::string_view kPlusMinus = "\xc2\xb1";    // U+00B1

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Bytes of the UTF-8 sequence starting at text[i] (1 for a stray byte).
std::size_t char_len(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - i);
}

// The length of a sign (-, +, −, ±) at text[i], or 0.
std::size_t sign_at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    if (text[i] == '-' || text[i] == '+') return 1;
    for (std::string_view s : {kMinus, kPlusMinus})
        if (text.substr(i, s.size()) == s) return s.size();
    return 0;
}

// The end of the number written at text[i] (sign, digits with "," or "."
// between them, exponent), or i when none starts there. A sign counts only
// where no letter or digit comes before it: the "-" of "x-2" is an operator.
std::size_t number_end(std::string_view text, std::size_t i) {
    std::size_t p = i;
    if (std::size_t s = sign_at(text, p); s > 0) {
        bool after_word = i > 0 && (is_digit(text[i - 1]) || is_ascii_letter(text[i - 1]));
        if (after_word) return i;
        p += s;
    }
    auto digit_at = [&](std::size_t k) { return k < text.size() && is_digit(text[k]); };
    if (!digit_at(p) && !(p < text.size() && text[p] == '.' && digit_at(p + 1))) return i;
    while (p < text.size()) {
        if (digit_at(p)) {
            ++p;
        } else if ((text[p] == '.' || text[p] == ',') && digit_at(p + 1)) {
            p += 2;
        } else if ((text[p] == 'e' || text[p] == 'E') && p > i) {
            std::size_t q = p + 1;
            if (q < text.size() && (text[q] == '-' || text[q] == '+')) ++q;
            if (!digit_at(q)) break;
            p = q;
        } else {
            break;
        }
    }
    return p;
}

// Characters a unit written right after a number may hold besides letters.
bool unit_char(std::string_view text, std::size_t i, std::size_t len) {
    if (len == 1) {
        char c = text[i];
        return is_ascii_letter(c) || c == '%' || c == '/';
    }
    static constexpr std::array<std::string_view, 8> marks = {
        "\xc2\xb0", "\xc2\xb5", "\xce\xbc", "\xce\xa9", "\xc2\xb2", "\xc2\xb3", "\xe2\x80\xb0", "\xc2\xb7"};
    std::string_view c = text.substr(i, len);
    return std::find(marks.begin(), marks.end(), c) != marks.end();
}

// Short words of running text that are not units ("3 of 10", "5 is").
bool common_word(std::string_view w) {
    static constexpr std::array<std::string_view, 40> words = {
        "a",    "an",   "and",  "are",  "as",   "at",   "be",   "but",  "by",   "do",
        "for",  "from", "has",  "have", "if",   "in",   "is",   "it",   "its",  "no",
        "not",  "of",   "on",   "or",   "so",   "than", "that", "the",  "then", "this",
        "to",   "up",   "was",  "we",   "were", "with", "when", "each", "more", "less"};
    std::string lower;
    for (char c : w) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return std::find(words.begin(), words.end(), lower) != words.end();
}

// Whether a word is a unit that belongs to the number before it: up to three
// letters or unit marks, five with a "/" ("h", "kg", "°C", "%", "km/h"), then
// at most closing punctuation.
bool unit_word(std::string_view w) {
    std::size_t end = w.size();
    while (end > 0 && std::string_view(".,;:)]").find(w[end - 1]) != std::string_view::npos) --end;
    std::string_view core = w.substr(0, end);
    if (core.empty() || common_word(core)) return false;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < core.size();) {
        std::size_t n = char_len(core, i);
        if (!unit_char(core, i, n)) return false;
        i += n;
        ++chars;
    }
    return chars <= 3 || (core.find('/') != std::string_view::npos && chars <= 5);
}

// Whether a word is a number, perhaps in brackets or quotes ("(12.5", "-3").
bool number_word(std::string_view w) {
    std::size_t i = 0;
    while (i < w.size() && std::string_view("([{\"'").find(w[i]) != std::string_view::npos) ++i;
    std::size_t e = number_end(w, i);
    return e > i && is_digit(w[e - 1]) && e == w.size();
}

bool lone_sign(std::string_view w) { return !w.empty() && sign_at(w, 0) == w.size(); }

// Whether the blanks between two words must not break the line: a number
// and its unit, or a sign and its number.
bool glued(std::string_view before, std::string_view after) {
    if (number_word(before) && unit_word(after)) return true;
    return lone_sign(before) && !after.empty() && number_end(after, 0) > 0;
}

// The byte offsets at which a word must not be cut: inside a number, or
// between a number and the unit written against it.
std::vector<bool> uncuttable(std::string_view word) {
    std::vector<bool> inside(word.size() + 1, false);
    for (std::size_t i = 0; i < word.size();) {
        std::size_t e = number_end(word, i);
        if (e > i) {
            while (e < word.size()) {
                std::size_t n = char_len(word, e);
                if (!unit_char(word, e, n)) break;
                e += n;
            }
            for (std::size_t k = i + 1; k < e; ++k) inside[k] = true;
            i = e;
        } else {
            i += char_len(word, i);
        }
    }
    return inside;
}

// The byte length of the longest beginning of `word` that fits `room`
// (at least one character), preferring a cut outside every number.
std::size_t longest_fit(std::string_view word, float room, const TextWidth& measure) {
    std::size_t best_any = 0, best_clean = 0;
    const std::vector<bool> inside = uncuttable(word);
    // Widths add up character by character (the faces are drawn unkerned),
    // so a long word costs one measure a character.
    float width = 0.0f;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = char_len(word, i);
        width += measure(word.substr(i, n));
        if (width > room) break;
        i += n;
        if (i == word.size()) break;
        best_any = i;
        if (!inside[i]) best_clean = i;
    }
    if (best_clean > 0) return best_clean;
    if (best_any > 0) return best_any;
    return char_len(word, 0);
}

struct Span {
    std::size_t b, e;
};

void wrap_paragraph(std::string_view text, std::size_t from, std::size_t to, float width, const TextWidth& measure,
                    std::vector<std::string_view>& lines) {
    // Words, and groups of words that stay on one line.
    std::vector<Span> words;
    for (std::size_t i = from; i < to;) {
        while (i < to && is_blank(text[i])) ++i;
        std::size_t b = i;
        while (i < to && !is_blank(text[i])) ++i;
        if (i > b) words.push_back({b, i});
    }
    if (words.empty()) {
        lines.push_back(text.substr(from, 0));
        return;
    }
    std::vector<Span> groups;
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string_view w = text.substr(words[k].b, words[k].e - words[k].b);
        if (k > 0) {
            std::string_view prev = text.substr(words[k - 1].b, words[k - 1].e - words[k - 1].b);
            if (glued(prev, w)) {
                groups.back().e = words[k].e;
                continue;
            }
        }
        groups.push_back(words[k]);
    }
    std::size_t line_b = 0, line_e = 0;
    bool open = false;
    float line_w = 0;
    auto finish = [&] {
        if (open) lines.push_back(text.substr(line_b, line_e - line_b));
        open = false;
        line_w = 0;
    };
    for (Span g : groups) {
        while (g.b < g.e) {
            float gw = measure(text.substr(g.b, g.e - g.b));
            if (open) {
                float with = line_w + measure(text.substr(line_e, g.b - line_e)) + gw;
                if (with <= width) {
                    line_e = g.e;
                    line_w = with;
                    break;
                }
                finish();
            }
            if (gw <= width) {
                line_b = g.b;
                line_e = g.e;
                line_w = gw;
                open = true;
                break;
            }
            // Too wide for any line: cut it where the line ends.
            std::size_t n = longest_fit(text.substr(g.b, g.e - g.b), width, measure);
            lines.push_back(text.substr(g.b, n));
            g.b += n;
        }
    }
    finish();
}

}  // namespace

std::size_t word_cut(std::string_view word, float room, const TextWidth& measure) {
    return word.empty() ? 0 : longest_fit(word, room, measure);
}

std::vector<std::string_view> wrap_lines(std::string_view text, float width, const TextWidth& measure) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (true) {
        std::size_t nl = text.find('\n', from);
        std::size_t to = nl == std::string_view::npos ? text.size() : nl;
        wrap_paragraph(text, from, to, width, measure, lines);
        if (nl == std::string_view::npos) break;
        from = nl + 1;
    }
    return lines;
}

std::string fit_with_ellipsis(std::string_view text, float width, const TextWidth& measure) {
    if (measure(text) <= width) return std::string(text);
    // Word ends outside every parenthesis, longest first.
    std::vector<std::size_t> ends;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if ((c == ')' || c == ']') && depth > 0) --depth;
        if (depth == 0 && i + 1 < text.size() && !is_blank(c) && is_blank(text[i + 1])) ends.push_back(i + 1);
    }
    const float ell = measure(kEllipsis);
    for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
        std::string_view head = text.substr(0, *it);
        // A word end that closes on punctuation reads better without it.
        while (!head.empty()) {
            if (std::string_view(",;:-").find(head.back()) != std::string_view::npos || is_blank(head.back()))
                head.remove_suffix(1);
            else if (head.size() >= 2 && head.substr(head.size() - 2) == "\xc2\xb7")
                head.remove_suffix(2);
            else
                break;
        }
        if (!head.empty() && measure(head) + ell <= width) return std::string(head) + std::string(kEllipsis);
    }
    // One word longer than the place: cut between letters.
    if (ell > width) return std::string(kEllipsis);
    std::size_t n = longest_fit(text, width - ell, measure);
    if (measure(text.substr(0, n)) + ell > width) return std::string(kEllipsis);
    return std::string(text.substr(0, n)) + std::string(kEllipsis);
}

namespace {

std::string grouped(std::size_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// The end of a list separator (a comma and at least one blank) at text[i].
std::size_t separator_end(std::string_view text, std::size_t i) {
    if (i >= text.size() || text[i] != ',') return i;
    std::size_t p = i + 1;
    while (p < text.size() && is_blank(text[p])) ++p;
    return p > i + 1 ? p : i;
}

}  // namespace

std::string shorten_number_lists(std::string_view text, std::size_t keep) {
    keep = std::max<std::size_t>(keep, 1);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool at_start = i == 0 || !(is_digit(text[i - 1]) || is_ascii_letter(text[i - 1]) || text[i - 1] == '.');
        std::size_t e = at_start ? number_end(text, i) : i;
        if (e == i) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // A run of numbers with list separators between them.
        std::vector<Span> items{{i, e}};
        std::size_t p = e;
        while (true) {
            std::size_t s = separator_end(text, p);
            if (s == p) break;
            std::size_t n = number_end(text, s);
            if (n == s || (n < text.size() && (is_ascii_letter(text[n]) || is_digit(text[n])))) break;
            items.push_back({s, n});
            p = n;
        }
        if (items.size() > keep + 3) {
            out.append(text.substr(i, items[keep - 1].e - i));
            out.append(", ... (" + grouped(items.size()) + " values)");
        } else {
            out.append(text.substr(i, p - i));
        }
        i = p;
    }
    return out;
}

}  // namespace qv::desktop
