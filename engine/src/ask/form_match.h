// Matching a question against a documented form: the question, with its
// request words stripped, must say the same as the form token for token,
// with other numbers or lists allowed only in the form's slots.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/forms.h"
#include "model/answer.h"
#include "search/tokens.h"

namespace qv {

// A range of token positions: start <= end <= the token count.
struct TokenRange {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t size() const noexcept { return end - start; }
    friend bool operator==(const TokenRange&, const TokenRange&) = default;
};

// The range without leading request phrases ("please", "what is", "the",
// ...) and without trailing ".", "?" and "!".
TokenRange strip_request_words(std::span<const QuestionToken> tokens) noexcept;

// The tokens of a range.
inline std::span<const QuestionToken> token_span(std::span<const QuestionToken> tokens, TokenRange r) noexcept {
    return tokens.subspan(r.start, r.end - r.start);
}

// The inputs a question states when it has the form's shape, one per stated
// input of the form and in its order; none when it does not have it.
std::optional<std::vector<NamedInput>> match_form(const DocumentedForm& form, std::span<const QuestionToken> tokens);

// A word that reads like a symbol: not a stop word, and shorter than three
// characters or with a capital after its first character ("n", "SD", "McNemar").
bool is_symbol_like(const QuestionToken& token);

// The text without any Unicode white space.
std::string remove_white_space(std::string_view text);

// The nesting depth of a JSON value: 0 for a number, 1 for an empty array,
// else 1 + the depth of the first element.
std::size_t array_depth(const json::Value& v) noexcept;

}  // namespace qv
