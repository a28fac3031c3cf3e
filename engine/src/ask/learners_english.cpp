// The prepositions of other languages put into English: Romance and Slavic
// writers compare with "of" ("plus de", "più di") and say "in average";
// read literally, "more of 180" is a share of 180 and the bound is lost.
// A share is asked "how many percent", as a count of percents.
#include "ask/learners_english.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace qv {

namespace {

bool word_among(const std::vector<QuestionToken>& t, std::size_t k, std::initializer_list<std::string_view> ws) {
    return k < t.size() && t[k].kind == QuestionTokenKind::Word &&
           std::find(ws.begin(), ws.end(), std::string_view(t[k].lower)) != ws.end();
}

// A number, perhaps after a sign or a currency mark, from token k.
bool number_follows(const std::vector<QuestionToken>& t, std::size_t k) {
    if (k < t.size() && t[k].kind == QuestionTokenKind::Symbol && t[k].text != "," && t[k].text != "." && t[k].text != "?")
        ++k;
    return k < t.size() && t[k].kind == QuestionTokenKind::Number;
}

void rename(QuestionToken& t, std::string_view w) { t.text = t.lower = std::string(w); }

}  // namespace

void read_learners_comparisons(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (!word_among(tokens, k, {"of"}) || !number_follows(tokens, k + 1)) continue;
        if (word_among(tokens, k - 1, {"more", "less", "fewer", "greater", "bigger", "smaller", "higher", "lower",
                                        "longer", "shorter", "heavier", "lighter", "larger", "older", "younger"}))
            rename(tokens[k], "than");
        else if (word_among(tokens, k - 1, {"different", "differs", "differ", "differing"}))
            rename(tokens[k], "from");
    }
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
        if (word_among(tokens, k, {"in"}) && word_among(tokens, k + 1, {"average"}) && tokens[k].text == "in" &&
            (number_follows(tokens, k + 2) || (k + 2 < tokens.size() && (tokens[k + 2].text == ":" || tokens[k + 2].text == ",")) ||
             word_among(tokens, k + 2, {"of", "is", "was"})))
            rename(tokens[k], "on");
    // "how many percent of the batteries fail", "how much procent are taller":
    // a share asked as a count of percents is "what is percentage".
    for (std::size_t k = 0; k + 2 < tokens.size(); ++k)
        if (word_among(tokens, k, {"how"}) && word_among(tokens, k + 1, {"many", "much"}) &&
            word_among(tokens, k + 2, {"percent", "percents", "procent", "prozent", "pourcent", "porcent"})) {
            rename(tokens[k], "what");
            rename(tokens[k + 1], "is");
            rename(tokens[k + 2], "percentage");
        }
}

}  // namespace qv
