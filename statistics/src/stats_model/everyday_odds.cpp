#include "stats_model/everyday_odds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stats_model/everyday_words.h"

namespace qv::stats {
namespace {

// Written into the build tree by tools/word_counts from the development sets.
#include "everyday_odds_table.inc"

// A quarter of a question added to each count, so that a word met in one kind of
// question only does not weigh without bound.
constexpr double kSmoothing = 0.25;

}  // namespace

double everyday_odds(std::string_view question, const WordCountTable& table) {
    const double other_total = table.other_questions + 2 * kSmoothing;
    const double statistics_total = table.statistics_questions + 2 * kSmoothing;
    double odds = std::log(static_cast<double>(table.other_questions) / table.statistics_questions);
    for (const std::string& w : everyday_words(question)) {
        const auto at = std::lower_bound(table.words.begin(), table.words.end(), w,
                                         [&](const WordCounts& c, const std::string& x) { return table.word(c) < x; });
        if (at == table.words.end() || table.word(*at) != w) continue;
        odds += std::log((at->other + kSmoothing) / other_total) - std::log((at->statistics + kSmoothing) / statistics_total);
    }
    return odds;
}

double everyday_odds(std::string_view question) { return everyday_odds(question, kWordCountTable); }

bool sounds_like_another_subject(std::string_view question) { return everyday_odds(question) > kEverydayOddsLimit; }

}  // namespace qv::stats
