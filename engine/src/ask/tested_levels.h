// A significance level said with no word of a level: "test it at 5%".
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// "test it at 5%", "is this significant at 1 percent?", "tested at the 10%":
// a percentage a test is run at, said after "at" and closing its clause, is
// the test's level, written as "at 5% level" is. "test at 5% of the price",
// "tested at 60% humidity" name other things and stay.
void read_levels_tests_are_run_at(std::vector<QuestionToken>& tokens);

}  // namespace qv
