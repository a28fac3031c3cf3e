// How much more the words of a question sound like a question of another
// subject than like a statistics question, from the words met in each kind of
// question the reader was developed on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv::stats {

// One word of everyday_words and how many questions of each kind said it.
struct WordCounts {
    std::uint32_t at;  // where the word starts in the table's text, ended by a zero byte
    std::uint32_t other;
    std::uint32_t statistics;
};

// Counts of questions of each kind, and their words sorted by bytes; written
// at build time by tools/word_counts from the development question sets. The
// words are offsets into one text, not pointers, so that the table needs no
// relocation when the program is loaded.
struct WordCountTable {
    std::uint32_t other_questions;
    std::uint32_t statistics_questions;
    const char* text;
    std::span<const WordCounts> words;

    std::string_view word(const WordCounts& c) const { return text + c.at; }
};

// The natural log of the odds that a question saying these words is of
// another subject: the prior odds of the two kinds, and for every word of the
// table the log of how much more often questions of other subjects said it
// than statistics questions did. Words not in the table add nothing.
double everyday_odds(std::string_view question, const WordCountTable& table);

// The same, with the counts of the development question sets.
double everyday_odds(std::string_view question);

// Above this, a question the reader reads only in part is taken to be of
// another subject.
inline constexpr double kEverydayOddsLimit = 0.0;

// Whether everyday_odds of the question is above that limit.
bool sounds_like_another_subject(std::string_view question);

}  // namespace qv::stats
