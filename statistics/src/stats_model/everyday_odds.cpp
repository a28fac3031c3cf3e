#include "stats_model/everyday_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace qv::stats {
namespace {

struct WordCounts {
    const char* word;  // a pointer, not a view: measuring every word at compile time costs too much
    std::uint32_t other;
    std::uint32_t statistics;
};

#include "stats_model/everyday_odds_table.inc"

// A quarter of a question added to each count, so that a word met in one kind of
// question only does not weigh without bound.
constexpr double kSmoothing = 0.25;

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The words as the counts were taken: runs of ASCII letters, lowered, each
// run of two and of three of them, and how many numbers are written (six
// meaning six or more).
std::vector<std::string> counted_words(std::string_view text) {
    std::vector<std::string> letters;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (letter(text[i])) {
            std::string w;
            for (; i < text.size() && letter(text[i]); ++i) w.push_back(static_cast<char>(text[i] | 0x20));
            letters.push_back(std::move(w));
        } else if (digit(text[i])) {
            while (i < text.size() && digit(text[i])) ++i;
            if (i + 1 < text.size() && text[i] == '.' && digit(text[i + 1]))
                for (++i; i < text.size() && digit(text[i]); ++i) {
                }
            ++numbers;
        } else {
            ++i;
        }
    }
    std::vector<std::string> out = letters;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) out.push_back(letters[i] + "_" + letters[i + 1]);
    for (std::size_t i = 0; i + 2 < letters.size(); ++i)
        out.push_back(letters[i] + "_" + letters[i + 1] + "_" + letters[i + 2]);
    out.push_back("#n" + std::to_string(std::min<std::size_t>(numbers, 6)));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

double everyday_odds(std::string_view question) {
    const double other_total = kOtherQuestions + 2 * kSmoothing;
    const double statistics_total = kStatisticsQuestions + 2 * kSmoothing;
    double odds = std::log(static_cast<double>(kOtherQuestions) / kStatisticsQuestions);
    for (const std::string& w : counted_words(question)) {
        const auto* at = std::lower_bound(std::begin(kWordCounts), std::end(kWordCounts), w,
                                          [](const WordCounts& c, const std::string& x) { return std::string_view(c.word) < x; });
        if (at == std::end(kWordCounts) || std::string_view(at->word) != w) continue;
        odds += std::log((at->other + kSmoothing) / other_total) - std::log((at->statistics + kSmoothing) / statistics_total);
    }
    return odds;
}

bool sounds_like_another_subject(std::string_view question) { return everyday_odds(question) > kEverydayOddsLimit; }

}  // namespace qv::stats
