// The words a model's questions are written in, by class: each class a list
// of words with their inflections and the misspellings people commonly type,
// so that the question reader asks "is this a word of class X" rather than
// listing the forms itself. The model brings the classes as data; the engine
// knows none of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json/json.h"
#include "model/expr_tree.h"

namespace qv {

class Lexicon {
public:
    // Whether `word` (lower case) is a word of class `cls`: a base word, one
    // of its forms or one of its misspellings. An unknown class holds nothing.
    bool has(std::string_view cls, std::string_view word) const;
    // The base word of `word` in class `cls` ("chi-squared": "chi-square"),
    // or null when the word is none of the class's.
    const std::string* base(std::string_view cls, std::string_view word) const;
    // Whether `word` is a base word of the class, not a form or misspelling.
    bool is_base(std::string_view cls, std::string_view word) const {
        const std::string* b = base(cls, word);
        return b && *b == word;
    }
    // Every word of the class, in the order written, each base word followed
    // by its forms and misspellings; empty for an unknown class.
    const std::vector<std::string>& words(std::string_view cls) const;
    // Whether `text` (lower case) holds a word of the class anywhere within it.
    bool within(std::string_view cls, std::string_view text) const;
    // Whether `text` (lower case) begins with a word of the class.
    bool begins(std::string_view cls, std::string_view text) const;
    bool defines(std::string_view cls) const { return class_id(cls) >= 0; }
    bool empty() const { return classes_.empty(); }

    // Adds one word (lower case) under its base word; used by the loader.
    void add(const std::string& cls, const std::string& word, const std::string& base_word);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Class {
        std::string name;
        std::vector<std::string> words;
    };
    struct Member {
        std::uint16_t cls;
        std::uint32_t base;  // index of its base word in the class's words
    };
    int class_id(std::string_view cls) const;
    const Member* member(std::string_view cls, std::string_view word) const;

    std::vector<Class> classes_;
    std::unordered_map<std::string, std::uint16_t, Hash, std::equal_to<>> ids_;
    std::unordered_map<std::string, std::vector<Member>, Hash, std::equal_to<>> members_;
};

// Reads the model document's "lexicon" member; null reads as no lexicon.
TextResult<Lexicon> lexicon_from_json(const json::Value& v);

}  // namespace qv
