// The words the other-subject check weighs in a question. The build counts the
// development questions with this same function (tools/word_counts), so the
// counts and the check cannot cut words differently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::stats {

// Each word once, sorted: runs of ASCII letters, lowered, each run of two and
// of three of them joined by '_', and "#n" with how many numbers are written
// ("#n6" for six or more). Any other character ends a word; a number is a run
// of digits with at most one decimal part.
std::vector<std::string> everyday_words(std::string_view question);

}  // namespace qv::stats
