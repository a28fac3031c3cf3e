// Numbers written as many writers outside English-speaking countries write
// them, read as the rest of the reader expects them.
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// "0,1", "2,5 kg", "52,3": a comma between a whole part and one or two
// digits, with no blank on either side, is a decimal comma where the
// question writes no decimal point. "3,5,7" and "1,250" stay as they are.
// "5 percents" after a number is "5 percent".
void read_decimal_commas(std::vector<QuestionToken>& tokens);

}  // namespace qv
