// Word expansion: the index terms a query word stands for, with how sure
// each match is: the word itself, words it begins (a word being typed, or
// cut short) and words one or two edits away (a misspelling).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct WordMatch {
    std::string term;
    float weight = 0.0f;
};

// Weights of the kinds of match, as 32-bit floats.
inline constexpr float kExactWeight = 1.0f;
inline constexpr float kTypingPrefixWeight = 0.85f;
inline constexpr float kPrefixWeight = 0.7f;
inline constexpr float kOneEditWeight = 0.65f;
inline constexpr float kTwoEditsWeight = 0.5f;
inline constexpr std::size_t kMaxExpansions = 40;

// The matches of a word (in index form) among the vocabulary, at most 40,
// surest first and then in byte order. `typing` says the word is the last
// of a query still being typed.
std::vector<WordMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word, bool typing);

// Levenshtein distance of two code-point strings, or limit + 1 as soon as it
// is known to exceed limit.
std::size_t bounded_edit_distance(const std::u32string& a, const std::u32string& b, std::size_t limit);

}  // namespace qv
