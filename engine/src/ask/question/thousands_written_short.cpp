// Values written short with a letter of thousands glued to them ("3.2k").
#include "ask/question/reader.h"

#include <cmath>

#include "text/number.h"

namespace qv {

// "rents of 1.2k, 1.5k and 0.9k", "a mean of 42k and an SD of 6.5k": a
// number with the letter of thousands glued after it is that many thousands,
// read as one value with the letter gone. A question about races keeps its
// letters, which there name a distance ("my 5k pace", "ran the 10k"), as
// does a letter before what a race times ("5k times").
// Nothing to change gives no tokens.
std::vector<QuestionToken> with_thousands_written_short(const Lexicon& lexicon, Tokens tokens) {
    auto glued_letter = [&](std::size_t i) {
        return tokens[i].kind == QuestionTokenKind::Number && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
               !tokens[i + 1].space_before && lexicon.has("thousands_letters", tokens[i + 1].lower) &&
               !(i + 2 < tokens.size() && lexicon.has("timed_after_a_distance", tokens[i + 2].lower)) &&
               // "3k=..." or "5k-run": the letter heads a symbol or a compound, no amount.
               (i + 2 >= tokens.size() || tokens[i + 2].space_before ||
                (tokens[i + 2].kind == QuestionTokenKind::Symbol && tokens[i + 2].text != "=" && tokens[i + 2].text != "-"));
    };
    // "$42k", "(100k)": an amount of money or a note in brackets keeps the
    // thousands as the unit it is written in, as a question that writes the
    // letter alone ("payroll (£k)") keeps every value in it.
    auto kept_in_thousands = [&](std::size_t i) {
        if (i > 0 && is_currency_sign(tokens[i - 1].text)) return true;
        return i > 0 && tokens[i - 1].text == "(" && i + 2 < tokens.size() && tokens[i + 2].text == ")";
    };
    bool any = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is_word(tokens[i]) && lexicon.has("distances_raced", tokens[i].lower)) return {};
        if (is_word(tokens[i]) && lexicon.has("thousands_letters", tokens[i].lower) &&
            (i == 0 || tokens[i - 1].kind != QuestionTokenKind::Number || tokens[i].space_before))
            return {};
        any = any || (glued_letter(i) && !kept_in_thousands(i));
    }
    if (!any) return {};
    std::vector<QuestionToken> out;
    out.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!glued_letter(i) || kept_in_thousands(i)) {
            out.push_back(tokens[i]);
            continue;
        }
        QuestionToken t = tokens[i];
        // Rounded at nine decimals, so that "1.1k" is 1100, not 1100.0000000000002.
        t.value = std::round(t.value * 1000.0 * 1e9) / 1e9;
        t.text = format_sig(t.value, 15);
        t.lower = t.text;
        out.push_back(std::move(t));
        ++i;  // the letter
    }
    return out;
}

}  // namespace qv
