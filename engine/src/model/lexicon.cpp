/*
 * Holds classes of words and answers whether a word belongs to a class, by listing or by pattern,
 * what its base word is and which uses it serves. Classes live in one vector; a name map gives a
 * class's index, and a word map gives, for each listed word, its classes with the base word's
 * index and a bit mask of uses. The JSON loader checks each entry and fills these through the add
 * methods, which create a class at its first mention. Loading belongs before querying, because the
 * queries hand out pointers, references and views into storage that adding can move.
 */
#include "model/lexicon.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qv {

// The reader asks for a class thousands of times a question, nearly always
// by a name written in its code, which stays at one address: the ids found
// are remembered per thread by the name's address and length and taken
// only when the class at that id has that very name (so another lexicon, or
// another text at the same address, is looked up again).
int Lexicon::class_id(std::string_view cls) const {
    struct Seen {
        const Lexicon* lexicon = nullptr;
        const char* data = nullptr;
        std::size_t size = 0;
        int id = -1;
    };
    // One table per thread needs no lock. Names that fall on the same slot overwrite each other,
    // which costs a new lookup but cannot give a wrong id, as the test below compares the name
    // itself.
    thread_local std::array<Seen, 512> seen;
    const auto at = reinterpret_cast<std::uintptr_t>(cls.data());
    Seen& slot = seen[(at ^ (at >> 9) ^ cls.size()) % seen.size()];
    // An unused slot holds id -1, which becomes a huge number when cast and fails the range test;
    // that test has to come before the vector is indexed.
    if (slot.lexicon == this && slot.data == cls.data() && slot.size == cls.size() &&
        static_cast<std::size_t>(slot.id) < classes_.size() && classes_[static_cast<std::size_t>(slot.id)].name == cls)
        return slot.id;
    auto it = ids_.find(cls);
    const int id = it == ids_.end() ? -1 : it->second;
    // Misses are not stored, so a name without a class goes through the map each time.
    if (id >= 0) slot = Seen{this, cls.data(), cls.size(), id};
    return id;
}

// The word first: most words asked of a class are no listed word at all,
// and a listed one belongs to few classes, told apart by name without
// hashing the class's name.
const Lexicon::Member* Lexicon::member(std::string_view cls, std::string_view word) const {
    auto it = members_.find(word);
    if (it == members_.end()) return nullptr;
    for (const Member& m : it->second)
        if (classes_[m.cls].name == cls) return &m;
    return nullptr;
}

// One matching part is enough, and a word equal to the part counts: the prefix "un" accepts
// "under" and "un" itself.
bool Lexicon::matches_pattern(const Class& c, std::string_view word) const {
    if (word.empty()) return false;
    for (const std::string& p : c.prefixes)
        if (word.starts_with(p)) return true;
    for (const std::string& p : c.suffixes)
        if (word.ends_with(p)) return true;
    for (const std::string& p : c.inside)
        if (word.find(p) != std::string_view::npos) return true;
    return false;
}

// Listed words are tried first, then patterns. Phrases are not looked at, so a class made of
// phrases alone has no word here.
bool Lexicon::has(std::string_view cls, std::string_view word) const {
    if (member(cls, word)) return true;
    if (word.empty()) return false;
    const int id = class_id(cls);
    return id >= 0 && matches_pattern(classes_[static_cast<std::size_t>(id)], word);
}

// Uses belong to listed words: one that fits only a pattern serves none. A use's position in the
// class's list is its bit, so with uses {a, b} a mask of 2 serves b and not a.
bool Lexicon::serves(std::string_view cls, std::string_view word, std::string_view use) const {
    const Member* m = member(cls, word);
    if (!m) return false;
    const std::vector<std::string>& uses = classes_[m->cls].uses;
    const auto at = std::find(uses.begin(), uses.end(), use);
    return at != uses.end() && (m->uses >> (at - uses.begin()) & 1u);
}

const std::vector<std::vector<std::string>>& Lexicon::phrases(std::string_view cls) const {
    // Static, so that the reference returned for an unknown class outlives the call.
    static const std::vector<std::vector<std::string>> kNone;
    const int id = class_id(cls);
    return id < 0 ? kNone : classes_[static_cast<std::size_t>(id)].phrases;
}

std::vector<std::string_view> Lexicon::class_names() const {
    std::vector<std::string_view> out;
    out.reserve(classes_.size());
    for (const Class& c : classes_) out.emplace_back(c.name);
    return out;
}

// A base word gives itself, a form gives the word it was listed under. Null means the word is not
// listed in the class, even if a pattern accepts it.
const std::string* Lexicon::base(std::string_view cls, std::string_view word) const {
    const Member* m = member(cls, word);
    return m ? &classes_[m->cls].words[m->base] : nullptr;
}

// Base words and their forms stand together here, in the order they were added; Member::base is an
// index into this list, so its order must not change.
const std::vector<std::string>& Lexicon::words(std::string_view cls) const {
    static const std::vector<std::string> kNone;
    const int id = class_id(cls);
    return id < 0 ? kNone : classes_[static_cast<std::size_t>(id)].words;
}

// Looks for the letters anywhere, without regard to word limits: "cat" is within "concatenate".
bool Lexicon::within(std::string_view cls, std::string_view text) const {
    for (const std::string& w : words(cls))
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

// Like within, this does not ask for a word's end: "cat" begins "category".
bool Lexicon::begins(std::string_view cls, std::string_view text) const {
    for (const std::string& w : words(cls))
        if (text.starts_with(w)) return true;
    return false;
}

// The id is the vector's size before the push, which is the index the new class then gets. Adding
// a further class may move the vector, so the reference should not be kept across another call.
Lexicon::Class& Lexicon::class_named(const std::string& cls) {
    auto [it, fresh] = ids_.try_emplace(cls, static_cast<std::uint16_t>(classes_.size()));
    if (fresh) classes_.push_back(Class{cls, {}, {}, {}, {}, {}, {}});
    return classes_[it->second];
}

// A base word must be added before its forms. When base_word is not listed yet, the index taken is
// the place the word itself is about to fill: "go" with base "go" gets 0, and "went" with base
// "go" then finds 0 as well.
void Lexicon::add(const std::string& cls, const std::string& word, const std::string& base_word,
                  const std::vector<std::string>& uses) {
    Class& c = class_named(cls);
    const std::uint16_t id = ids_.find(cls)->second;
    const auto at = std::find(c.words.begin(), c.words.end(), base_word);
    const auto base = static_cast<std::uint32_t>(at == c.words.end() ? c.words.size() : at - c.words.begin());
    // Each use sets the bit of its place in the class's list, and new uses are appended: with {a,
    // b} known, the uses b and c give bits 1 and 2, a mask of 6.
    std::uint32_t mask = 0;
    for (const std::string& u : uses) {
        auto known = std::find(c.uses.begin(), c.uses.end(), u);
        if (known == c.uses.end()) {
            if (c.uses.size() >= 32) continue;  // the loader refuses more
            c.uses.push_back(u);
            known = c.uses.end() - 1;
        }
        mask |= 1u << (known - c.uses.begin());
    }
    c.words.push_back(word);
    // The same word may belong to several classes, with one Member for each.
    members_[word].push_back(Member{id, base, mask});
}

void Lexicon::add_pattern(const std::string& cls, Pattern kind, const std::string& part) {
    Class& c = class_named(cls);
    (kind == Pattern::Prefix ? c.prefixes : kind == Pattern::Suffix ? c.suffixes : c.inside).push_back(part);
}

void Lexicon::add_phrase(const std::string& cls, std::vector<std::string> parts) {
    class_named(cls).phrases.push_back(std::move(parts));
}

namespace {

using R = TextResult<Lexicon>;

std::string where(const std::string& cls) { return "lexicon: class '" + cls + "': "; }

// A word as the reader meets it: not empty, no capital letter, no space at
// either end.
std::string word_fault(const std::string& w) {
    // Gives the fault's text, or empty when the word is fit. Capitals are looked for among A to Z
    // only, and inner spaces are allowed, which phrases need.
    if (w.empty()) return "an empty word";
    if (std::any_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return "'" + w + "' is not written in lower case";
    if (w.front() == ' ' || w.back() == ' ') return "'" + w + "' has a space at an end";
    return {};
}

// Splits a phrase at its spaces.
std::vector<std::string> phrase_parts(const std::string& p) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= p.size();) {
        // The min turns "no further space" into the text's end, so the last part is cut like the
        // others and the loop then stops. Runs of spaces give no empty part: "as  well" gives "as"
        // and "well".
        const std::size_t sp = std::min(p.find(' ', at), p.size());
        if (sp > at) parts.push_back(p.substr(at, sp - at));
        at = sp + 1;
    }
    return parts;
}

// A class's beginnings, endings, parts of words and phrases; a fault's text,
// or empty. `any` is set when one is given.
std::string read_patterns(const json::Value& c, const std::string& cls, Lexicon& out, bool& any) {
    using P = Lexicon::Pattern;
    // The kind beside "phrases" only fills the table; phrases go to add_phrase, not add_pattern.
    static constexpr std::pair<std::string_view, P> kLists[] = {
        {"prefixes", P::Prefix}, {"suffixes", P::Suffix}, {"inside", P::Inside}, {"phrases", P::Inside}};
    for (const auto& [key, kind] : kLists) {
        const json::Value* list = c.find(key);
        if (!list) continue;
        const std::string k(key);
        if (!list->is_array()) return "the " + k + " must be a list";
        for (const json::Value& x : list->items()) {
            const std::string* part = x.if_string();
            if (!part) return "the " + k + " must be texts";
            if (std::string fault = word_fault(*part); !fault.empty()) return fault;
            // Set by an entry, not by the list being there: an empty list is no fault, but it does
            // not excuse a class from having words.
            any = true;
            if (key != "phrases") {
                out.add_pattern(cls, kind, *part);
                continue;
            }
            std::vector<std::string> parts = phrase_parts(*part);
            // A single word would belong in the word list, so a phrase needs at least two parts.
            if (parts.size() < 2) return "the phrase '" + *part + "' is one word";
            out.add_phrase(cls, std::move(parts));
        }
    }
    return {};
}

// The uses a word entry says it serves.
std::string read_uses(const json::Value& entry, const std::string& base, std::vector<std::string>& uses) {
    const json::Value* m = entry.find("uses");
    if (!m) return {};
    if (!m->is_array() || m->items().empty()) return "the uses of '" + base + "' must be a list of names";
    for (const json::Value& u : m->items()) {
        const std::string* name = u.if_string();
        if (!name || name->empty()) return "the uses of '" + base + "' must be a list of names";
        uses.push_back(*name);
    }
    return {};
}

}  // namespace

TextResult<Lexicon> lexicon_from_json(const json::Value& v) {
    Lexicon out;
    // A null value means no lexicon was given and yields an empty one, not a fault.
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("lexicon: expected an object");
    // Unknown members are refused, so that a misspelt key is reported instead of its content being
    // silently dropped.
    for (const json::Member& m : v.members())
        if (m.key != "about" && m.key != "classes") return R::fail("lexicon: unknown member '" + m.key + "'");
    const json::Value* classes = v.find("classes");
    if (!classes) return R::fail("lexicon: expected a list of classes");
    if (std::string fault = add_lexicon_classes(*classes, out); !fault.empty()) return R::fail(fault);
    return out;
}

// Gives the first fault's text, or empty on success. Entries read before a fault stay in `out`, so
// a caller should drop it then, as lexicon_from_json does. `out` may already hold classes, but the
// new names must differ from them.
std::string add_lexicon_classes(const json::Value& classes, Lexicon& out) {
    if (!classes.is_array()) return "lexicon: expected a list of classes";
    // Class ids are kept in 16 bits, which end at 65535.
    if (classes.items().size() > 60000) return "lexicon: too many classes";
    for (const json::Value& c : classes.items()) {
        const json::Value* name = c.is_object() ? c.find("name") : nullptr;
        if (!name || !name->is_string() || name->if_string()->empty()) return "lexicon: a class without a name";
        const std::string& cls = *name->if_string();
        // Has to come before the patterns and words are read, since adding either one creates the
        // class.
        if (out.defines(cls)) return "lexicon: class '" + cls + "' is defined twice";
        static constexpr std::string_view kMembers[] = {"name", "about", "words", "prefixes", "suffixes", "inside", "phrases"};
        for (const json::Member& m : c.members())
            if (std::find(std::begin(kMembers), std::end(kMembers), m.key) == std::end(kMembers))
                return where(cls) + "unknown member '" + m.key + "'";
        bool patterns = false;
        if (std::string fault = read_patterns(c, cls, out, patterns); !fault.empty()) return where(cls) + fault;
        // Words may be left out where the class says its words by patterns or phrases.
        const json::Value* words = c.find("words");
        // A word list that is given must be an array, and may be empty only beside a pattern or
        // phrase; one left out needs a pattern or phrase too. Patterns are therefore read first.
        if (words ? !words->is_array() || (words->items().empty() && !patterns) : !patterns)
            return where(cls) + "no words";
        if (!words) continue;
        // Starts anew for each class: a word may stand in several classes but once in each,
        // whether as base, form or misspelling.
        std::vector<std::string> seen;
        std::vector<std::string> uses, class_uses;
        // Reads `uses` by reference, so the forms of an entry are added with the same uses as its
        // base word.
        auto take = [&](const std::string& w, const std::string& base) -> std::string {
            if (std::string fault = word_fault(w); !fault.empty()) return fault;
            if (std::find(seen.begin(), seen.end(), w) != seen.end()) return "'" + w + "' is listed twice";
            seen.push_back(w);
            out.add(cls, w, base, uses);
            return {};
        };
        for (const json::Value& entry : words->items()) {
            // Without this, a plain text entry would take over the uses of the object before it.
            uses.clear();
            if (const std::string* w = entry.if_string()) {
                if (std::string fault = take(*w, *w); !fault.empty()) return where(cls) + fault;
                continue;
            }
            const json::Value* word = entry.is_object() ? entry.find("word") : nullptr;
            if (!word || !word->is_string())
                return where(cls) + "a word must be text or an object with a \"word\"";
            const std::string& base = *word->if_string();
            if (std::string fault = read_uses(entry, base, uses); !fault.empty()) return where(cls) + fault;
            // Counts the class's distinct uses before the word is added, so the limit of 32 bits
            // is reported here and add has no use to leave out.
            for (const std::string& u : uses)
                if (std::find(class_uses.begin(), class_uses.end(), u) == class_uses.end()) class_uses.push_back(u);
            if (class_uses.size() > 32) return where(cls) + "more than 32 uses";
            // The base goes in ahead of its forms because add looks up its index. The uses were
            // read by name above, so the order of members in the JSON does not matter.
            if (std::string fault = take(base, base); !fault.empty()) return where(cls) + fault;
            // Forms and misspellings are stored alike, as words that point to the base: with
            // "went" among the forms of "go", base() gives "go" for "went".
            for (const json::Member& m : entry.members()) {
                if (m.key == "word" || m.key == "uses") continue;
                if (m.key != "forms" && m.key != "misspellings")
                    return where(cls) + "'" + base + "' has an unknown member '" + m.key + "'";
                if (!m.value.is_array()) return where(cls) + "the " + m.key + " of '" + base + "' must be a list";
                for (const json::Value& f : m.value.items()) {
                    const std::string* form = f.if_string();
                    if (!form) return where(cls) + "the " + m.key + " of '" + base + "' must be words";
                    if (std::string fault = take(*form, base); !fault.empty()) return where(cls) + fault;
                }
            }
        }
    }
    return {};
}

}  // namespace qv
