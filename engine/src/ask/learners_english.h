// English as written by those who learnt it after another language: the
// small words of a comparison read as a native writer would put them.
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// "weighs more of 180 g" and "less of 1.60 m" compare as "than" does;
// "different of 2.5" as "different from"; "in average" is "on average".
// Only before a number: "more of the time", "in average terms" stay.
// "How many percent" asks "what percentage".
void read_learners_comparisons(std::vector<QuestionToken>& tokens);

}  // namespace qv
