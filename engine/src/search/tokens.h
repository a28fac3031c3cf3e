// Question tokens and content words: how every text the engine reads in
// words is cut into tokens, and which of its words carry meaning.
//
// The search index, the query reader, the documented forms and the question
// reader all go through these functions, so a word is always written the
// same way on every side and words meet byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

// What a token is. The codes are fixed: the question reader compares them.
enum class QuestionTokenKind : uint8_t { Word = 0, Number = 1, List = 2, Symbol = 3 };

// One token of a question or of a model text.
struct QuestionToken {
    std::string text;    // as it stands in the normalised text (a parenthesised list: rebuilt)
    std::string lower;   // full lower-case mapping of text; a parenthesised list keeps text
    double value = 0.0;  // a Number's value; NaN for the other kinds
    bool space_before = false;  // first in the text, or after white space
    QuestionTokenKind kind = QuestionTokenKind::Word;
};

// A question is read as at most this many characters and this many tokens.
inline constexpr std::size_t kMaxQuestionChars = 2000;
inline constexpr std::size_t kMaxQuestionTokens = 400;

// The 110 words that carry no meaning for the search, in their fixed order.
extern const std::array<std::string_view, 110> stop_words;
// Whole-string, byte-for-byte membership in stop_words.
bool is_stop_word(std::string_view word) noexcept;

// The tokens of a text, at most 400; an empty or blank text gives none.
std::vector<QuestionToken> tokenize_question(std::string_view text);

// The content words of a text in token order, repeats kept: word tokens
// lower-cased, apostrophes removed, stop words dropped, normalised, and the
// parts of a hyphenated word added after it.
std::vector<std::string> content_words(std::string_view text);

// The index form of one (lower-case) word: a Greek letter becomes its name,
// a simple plural ending is removed.
std::string normalize_word(std::string_view word);

// The parts of a word between its hyphens, in order, empty parts included:
// "t-test" gives "t" and "test", "a--b" gives "a", "" and "b".
std::vector<std::string_view> hyphen_pieces(std::string_view word);

// The hash is not noexcept, so that the standard library keeps each text's
// hash beside it: a lookup then walks its bucket comparing hashes, not
// hashing again every (often long) text it passes.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// The words a pure function finds in a text, remembered per thread: the
// capabilities' names, meanings and keywords are read again for every
// candidate of every question. Past a bound the newer half of the memory
// becomes the older and the older is dropped, so texts taken from questions
// cannot grow it without end, while texts still in use (the capabilities')
// are kept: dropping all at once made one question pay for reading them all again.
template <class Compute>
std::vector<std::string> remembered_words(std::string_view text, Compute&& compute) {
    using Memo = std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>>;
    thread_local Memo newer, older;
    if (auto it = newer.find(text); it != newer.end()) return it->second;
    std::vector<std::string> words;
    if (auto it = older.find(text); it != older.end()) words = it->second;
    else words = compute(text);
    if (newer.size() >= 8192) {
        older = std::move(newer);
        newer = Memo();
    }
    newer.emplace(std::string(text), words);
    return words;
}

// The first n characters (code points) of a text.
std::string take_chars(std::string_view text, std::size_t n);

// ---- Character classes shared by the search and the question reader ----

// Unicode White_Space.
bool is_white_space(char32_t c) noexcept;
// An ASCII letter or a character with the Alphabetic property.
bool is_letter(char32_t c) noexcept;
// General category Nd, Nl or No.
bool is_unicode_numeric(char32_t c) noexcept;
// An ASCII capital or a character with the Uppercase property.
bool is_upper_case(char32_t c) noexcept;

// The full lower-case mapping of a whole text (final sigma by its neighbours
// in the text).
std::string lower_text(std::string_view text);
// The text without Unicode white space at either end.
std::string_view trim_white_space(std::string_view text) noexcept;
// The number of characters (code points) of a text.
std::size_t char_count(std::string_view text) noexcept;

}  // namespace qv
