// The words a model's questions are written in, by class: each class a list
// of words with their inflections and the misspellings people commonly type,
// so that the question reader asks "is this a word of class X" rather than
// listing the forms itself. A class may also say its words by their
// beginnings, endings or parts ("poiss" for every spelling of a family) and
// list phrases of several tokens, and a word may carry the uses it serves
// (which rules of the reader take it). The model brings the classes as data;
// the engine knows none of them.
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
    // of its forms or one of its misspellings, or a word that begins, ends or
    // holds one of the class's patterns. An unknown class holds nothing.
    bool has(std::string_view cls, std::string_view word) const;
    // Whether `word` is a listed word of the class whose entry carries `use`
    // (its forms and misspellings carry their base word's uses).
    bool serves(std::string_view cls, std::string_view word, std::string_view use) const;
    // The class's phrases of several tokens, each split at its spaces; the
    // reader matches them against the question's tokens.
    const std::vector<std::vector<std::string>>& phrases(std::string_view cls) const;
    // The names of every class, in the order written.
    std::vector<std::string_view> class_names() const;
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

    // Adds one word (lower case) under its base word, with the uses it
    // serves; used by the loader.
    void add(const std::string& cls, const std::string& word, const std::string& base_word,
             const std::vector<std::string>& uses = {});
    // The loader's patterns and phrases of a class, which must be added first.
    enum class Pattern { Prefix, Suffix, Inside };
    void add_pattern(const std::string& cls, Pattern kind, const std::string& part);
    void add_phrase(const std::string& cls, std::vector<std::string> parts);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Class {
        std::string name;
        std::vector<std::string> words;
        std::vector<std::string> prefixes, suffixes, inside;
        std::vector<std::vector<std::string>> phrases;
        std::vector<std::string> uses;  // the names of the uses its words serve
    };
    struct Member {
        std::uint16_t cls;
        std::uint32_t base;  // index of its base word in the class's words
        std::uint32_t uses;  // bit i: the class's use i
    };
    Class& class_named(const std::string& cls);
    bool matches_pattern(const Class& c, std::string_view word) const;
    int class_id(std::string_view cls) const;
    const Member* member(std::string_view cls, std::string_view word) const;

    std::vector<Class> classes_;
    std::unordered_map<std::string, std::uint16_t, Hash, std::equal_to<>> ids_;
    std::unordered_map<std::string, std::vector<Member>, Hash, std::equal_to<>> members_;
};

// Reads the model document's "lexicon" member; null reads as no lexicon.
TextResult<Lexicon> lexicon_from_json(const json::Value& v);
// Adds a list of classes written as the lexicon's are; the fault, or empty.
std::string add_lexicon_classes(const json::Value& classes, Lexicon& out);

}  // namespace qv
