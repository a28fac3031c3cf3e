// Levels of a test said tersely, as speech and quick notes say them: the
// percentage a test is run at, with no "level" or "significance" after it.
// Read as a bare percentage it would be the share a test compares with.
#include "ask/tested_levels.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string_view>

namespace qv {

namespace {

bool word_among(const std::vector<QuestionToken>& t, std::size_t k, std::initializer_list<std::string_view> ws) {
    return k < t.size() && t[k].kind == QuestionTokenKind::Word &&
           std::find(ws.begin(), ws.end(), std::string_view(t[k].lower)) != ws.end();
}

// The tokens of the percent mark after the number at k: "%", "percent", "per cent"; 0 for none.
std::size_t percent_after(const std::vector<QuestionToken>& t, std::size_t k) {
    if (k + 1 < t.size() && t[k + 1].text == "%") return 1;
    if (word_among(t, k + 1, {"percent", "pct"})) return 1;
    if (word_among(t, k + 1, {"per"}) && word_among(t, k + 2, {"cent"})) return 2;
    return 0;
}

// Whether a word of running a test, perhaps with what is tested ("test it",
// "test the claim", "significant"), ends right before token `at`.
bool test_said_before(const std::vector<QuestionToken>& t, std::size_t at) {
    std::size_t j = at;
    for (int skipped = 0; j > 0 && skipped < 3; ++skipped) {
        if (!word_among(t, j - 1, {"it", "this", "that", "them", "these", "the", "claim", "hypothesis", "null", "again"}))
            break;
        --j;
    }
    return j > 0 && word_among(t, j - 1, {"test", "tested", "testing", "significant", "significantly",
                                          "reject", "rejected"});
}

// What may follow the level: the clause's end or a word that closes it.
bool clause_closes(const std::vector<QuestionToken>& t, std::size_t k) {
    if (k >= t.size()) return true;
    if (t[k].kind == QuestionTokenKind::Symbol)
        return t[k].text == "." || t[k].text == "?" || t[k].text == "!" || t[k].text == "," || t[k].text == ";" ||
               t[k].text == ")";
    return word_among(t, k, {"please", "pls", "and", "or", "using", "use", "with", "two-sided", "one-sided",
                             "two-tailed", "one-tailed", "what", "whats", "what's", "is", "thanks"});
}

// A level said as a number or in words ("five percent"), from 1 to 20; 0 for none.
double level_at(const std::vector<QuestionToken>& t, std::size_t k) {
    if (t[k].kind == QuestionTokenKind::Number) return t[k].value > 0 && t[k].value <= 20 ? t[k].value : 0.0;
    static constexpr std::string_view kSaid[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    for (std::size_t v = 0; v < std::size(kSaid); ++v)
        if (word_among(t, k, {kSaid[v]})) return static_cast<double>(v + 1);
    return 0.0;
}

QuestionToken level_word(const QuestionToken& like) {
    QuestionToken t = like;
    t.kind = QuestionTokenKind::Word;
    t.text = t.lower = "level";
    t.value = std::numeric_limits<double>::quiet_NaN();
    t.space_before = true;
    return t;
}

}  // namespace

void read_levels_tests_are_run_at(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        if (level_at(tokens, k) == 0.0) continue;
        const std::size_t pm = percent_after(tokens, k);
        if (pm == 0) continue;
        const std::size_t at = word_among(tokens, k - 1, {"the"}) && k >= 2 ? k - 2 : k - 1;
        if (!word_among(tokens, at, {"at"}) || !test_said_before(tokens, at)) continue;
        if (!clause_closes(tokens, k + pm + 1) || tokens.size() + 1 > kMaxQuestionTokens) continue;
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k + pm + 1), level_word(tokens[k]));
    }
}

}  // namespace qv
