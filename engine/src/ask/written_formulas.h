// A formula written as the request ("max(x) - min(x)", "n / Σ(1/xi)",
// "Σwx/Σw", "s/√n"): where it is one a statistics book gives for a single
// summary, it says that summary's name, and is read as those words.
#pragma once

#include <vector>

#include "search/tokens.h"

namespace qv {

// Replaces each unmistakable formula of a summary by the summary's name in
// words; any other text is left as it stands. Whether any was replaced.
bool read_written_formulas(std::vector<QuestionToken>& tokens);

}  // namespace qv
