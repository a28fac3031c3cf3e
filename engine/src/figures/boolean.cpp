// Truth assignments and boolean formulas.
#include "figures/boolean.h"

#include <algorithm>

#include "runtime/methods_unicode.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace qv {

namespace {

bool is_letter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_word(char c) noexcept { return is_letter(c) || is_ascii_digit(c) || c == '_'; }
// The vertical tab is not counted as a blank, so a truth assignment that holds one is rejected
// wherever it stands.
bool is_ascii_space(char c) noexcept { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// Bytes outside A to Z pass through unchanged, so the result has the same length as the input and
// UTF-8 sequences stay whole.
std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

}  // namespace

// The whole text must be one of the six words in any letter case. Nothing is trimmed, so " true"
// gives none and callers must cut out the value first.
std::optional<bool> truth_value_text(std::string_view value) {
    const std::string v = ascii_lower(value);
    if (v == "true" || v == "1" || v == "t") return true;
    if (v == "false" || v == "0" || v == "f") return false;
    return std::nullopt;
}

// Each pass of the loop reads one entry: separators, a name, "=" or ":", then a value. One bad
// entry rejects the whole text. "a = 1, B = f" gives a with bytes 4 to 5 and B with bytes 11 to
// 12; the end offset is one past the value.
std::optional<TruthAssignment> parse_truth_assignment(std::string_view text) {
    if (text.empty() || text.size() > 400) return std::nullopt;
    TruthAssignment out;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && (is_ascii_space(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
        if (i >= text.size()) {
            if (out.entries.empty()) return std::nullopt;
            return out;
        }
        if (!(is_letter(text[i]) || text[i] == '_')) return std::nullopt;
        const std::size_t ns = i;
        while (i < text.size() && is_word(text[i])) ++i;
        std::string name(text.substr(ns, i - ns));
        while (i < text.size() && is_ascii_space(text[i])) ++i;
        if (i >= text.size() || (text[i] != '=' && text[i] != ':')) return std::nullopt;
        ++i;
        while (i < text.size() && is_ascii_space(text[i])) ++i;
        const std::size_t vs = i;
        while (i < text.size() && (is_letter(text[i]) || is_ascii_digit(text[i]))) ++i;
        if (i == vs) return std::nullopt;
        if (!truth_value_text(text.substr(vs, i - vs))) return std::nullopt;
        // Names are compared with their case, so "a" and "A" are two variables. A repeated name
        // rejects the text instead of letting one of its values win.
        for (const AssignmentEntry& e : out.entries)
            if (e.name == name) return std::nullopt;
        // Tested before the push, so a sixth entry is kept and a seventh rejects the text.
        if (out.entries.size() >= 6) return std::nullopt;
        out.entries.push_back(AssignmentEntry{std::move(name), static_cast<uint32_t>(vs), static_cast<uint32_t>(i)});
    }
}

// A scan over tokens, not a parser: the order of operators and the balance of brackets are not
// checked. A result means that the text is made of formula tokens, with at least one operator and
// 1 to 6 distinct variables.
std::optional<BooleanFormula> parse_boolean_formula(std::string_view text) {
    if (text.size() > 400) return std::nullopt;
    static constexpr std::string_view kOps[] = {"and", "or", "not", "xor", "iff", "nor", "nand", "xnor", "implies"};
    BooleanFormula out;
    uint64_t operators = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        const char c = text[i];
        if (is_letter(c) || c == '_') {
            while (i < text.size() && is_word(text[i])) ++i;
            const std::string_view word = text.substr(at, i - at);
            bool handled = false;
            // The operator words run from 2 ("or") to 7 letters ("implies"), so other lengths skip
            // the lower-case copy and are variables.
            if (word.size() >= 2 && word.size() <= 7) {
                const std::string low = ascii_lower(word);
                if (std::find(std::begin(kOps), std::end(kOps), low) != std::end(kOps)) {
                    ++operators;
                    handled = true;
                } else if (low == "true" || low == "false") {
                    handled = true;
                }
            }
            if (!handled)
                out.occurrences.push_back(
                    VariableOccurrence{static_cast<uint32_t>(at), static_cast<uint32_t>(i), std::string(word)});
            continue;
        }
        if (c == '0' || c == '1') {
            ++i;
            // A digit stands as a constant on its own; "10", "1.5" and "0x" are numbers or other
            // text, not logic.
            if (i < text.size() && (text[i] == '.' || is_letter(text[i]) || is_ascii_digit(text[i]))) return std::nullopt;
            continue;
        }
        if (c == '-' || c == '=') {
            // Only "->" and "=>" pass. A lone "-" or "=" rejects the text, which keeps out
            // arithmetic and assignments such as "a = 1".
            if (i + 1 < text.size() && text[i + 1] == '>') {
                ++operators;
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c == '<') {
            if (text.substr(i, 3) == "<->" || text.substr(i, 3) == "<=>") {
                ++operators;
                i += 3;
                continue;
            }
            return std::nullopt;
        }
        std::size_t j = i;
        const char32_t cp = utf8::next(text, j);
        if (utf8::is_white_space(cp) || cp == '(' || cp == ')') {
            i = j;
            continue;
        }
        switch (cp) {
            case '!': case '&': case '^': case '|': case '~':
            case 0x00AC: case 0x2192: case 0x2194: case 0x21D2: case 0x21D4:
            case 0x2227: case 0x2228: case 0x2295:
                ++operators;
                i = j;
                continue;
            default:
                return std::nullopt;
        }
    }
    // Without this, any plain run of words would pass as a list of variables.
    if (operators == 0) return std::nullopt;
    std::vector<std::string> names;
    for (const VariableOccurrence& o : out.occurrences) names.push_back(o.name);
    // std::unique drops only neighbouring repeats, so the sort must come first. "q and p or q"
    // gives the variables p, q and three occurrences.
    std::stable_sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty() || names.size() > 6) return std::nullopt;
    out.variables = std::move(names);
    return out;
}

}  // namespace qv
