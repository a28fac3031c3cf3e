// Words of speech that say nothing, taken out before a question is read.
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// "um", "uh", "ok so ..." and "like" before a number: read as if not said.
void drop_spoken_fillers(std::vector<QuestionToken>& tokens);

}  // namespace qv
