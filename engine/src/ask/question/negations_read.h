// Negations that turn nothing round: said of the asker, of a lack the reading
// does not need, of an event said twice alike, or correcting a method named.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// "I have no idea how much they vary in general": whether what is lacked, said
// after the word of having or knowing at k, is how much values vary.
bool lacks_how_much_values_vary(const Lexicon& lex, Tokens tokens, std::size_t k);

// Whether capability p is of a mean and takes no known spread of its own, so
// that it works from the sample's spread whatever the population's is.
bool takes_no_spread_of_a_mean(const Procedure& p);

// "with the fertiliser: ... and without fertiliser: ...": whether the
// "without" at i is said before the words an earlier "with" was, naming the other group.
bool without_echoes_a_with(Tokens tokens, std::size_t i);

// "Do not find the variance; find the SD": whether the negation at i, before
// a word of asking the model lists or after a dash, turns away what follows.
bool turns_away_a_request(const Lexicon& lex, Tokens tokens, std::size_t i);

// "ratings aren't really measurements": whether the negation at i stands in
// one of the model's reasons for going by ranks.
bool negation_gives_reason_for_ranks(const Lexicon& lex, Tokens tokens, std::size_t i);

// "exactly 3, no more and no less": whether the negation at i stands in a
// phrase the model lists for bounding an exact count both ways, beside a
// capability p named for exactly that many.
bool restates_an_exact_count(const Lexicon& lex, const Procedure& p, Tokens tokens, std::size_t i);

// Drops the doubts of asked words for the words from token `from` up to `to`:
// words of a clause read otherwise ask for nothing.
void drop_asked_word_doubts(std::vector<std::string>& doubts, Tokens tokens, std::size_t from, std::size_t to);

}  // namespace qv
