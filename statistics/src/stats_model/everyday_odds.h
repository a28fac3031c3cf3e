// How much more the words of a question sound like a question of another
// subject than like a statistics question, from the words met in each kind of
// question the reader was developed on.
#pragma once

#include <string_view>

namespace qv::stats {

// The natural log of the odds that a question saying these words is of
// another subject: every word and run of two or three words that was met in at
// least two questions adds the log of how much more often questions of other
// subjects said it than statistics questions did. Words never met add nothing.
double everyday_odds(std::string_view question);

// Above this, a question the reader reads only in part is taken to be of
// another subject. With each development set's own questions left out of
// the counts, no statistics question of the sets that was read in part came
// within 2.8 of it, and three in four of the questions of other subjects
// that the reader once read in part scored above it.
inline constexpr double kEverydayOddsLimit = 0.0;

// Whether everyday_odds of the question is above that limit.
bool sounds_like_another_subject(std::string_view question);

}  // namespace qv::stats
