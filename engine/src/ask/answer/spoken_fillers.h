// Words of speech that say nothing, taken out before a question is read.
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// "um", "uh", "ok so ..." and "like" before a number: read as if not said.
// The numbers said in forms of speech alone are then written as numbers
// (see read_spoken_number_forms).
void drop_spoken_fillers(std::vector<QuestionToken>& tokens);

// "one oh five point two", "oh point oh five", "fifteen hundred", "three
// hundred and twenty four hundred and ten", "seventy fifth percentile",
// "twelve comma fifteen": numbers said in ways writing has not, written as
// the numbers (and the commas) they say. Other numbers in words are left to
// the readers of values.
void read_spoken_number_forms(std::vector<QuestionToken>& tokens);

}  // namespace qv
