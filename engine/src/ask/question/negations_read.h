// Negations that turn nothing round: said of the asker, of a lack the reading
// does not need, of an event said twice alike, or correcting a method named.
#pragma once

#include <cstddef>

#include "ask/words.h"
#include "model/lexicon.h"
#include "model/pack.h"

namespace qv {

// "60 have never owned a car ... the share that has never owned one": whether
// the verb's negation at i is said again before the same event.
bool negated_event_said_again_at(Tokens tokens, std::size_t i);

// "Not the mean, the median please": whether the "not" at i opens a sentence
// whose first clause, closed by a comma or a dash, corrects what it names.
bool opens_correction(Tokens tokens, std::size_t i);

// "I'm no statistician": whether the negation at i is said of the asker,
// before a word the lexicon lists for what askers call themselves.
bool describes_the_asker_at(const Lexicon& lex, Tokens tokens, std::size_t i);

// "I don't have the raw numbers, only the summary": whether what is lacked,
// said after the word of having or knowing at k, is nothing capability p takes.
bool lacks_nothing_taken(const Lexicon& lex, const Procedure& p, Tokens tokens, std::size_t k);

}  // namespace qv
