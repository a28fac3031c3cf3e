#include "model/lexicon.h"

#include <algorithm>

namespace qv {

int Lexicon::class_id(std::string_view cls) const {
    auto it = ids_.find(cls);
    return it == ids_.end() ? -1 : it->second;
}

const Lexicon::Member* Lexicon::member(std::string_view cls, std::string_view word) const {
    const int id = class_id(cls);
    if (id < 0) return nullptr;
    auto it = members_.find(word);
    if (it == members_.end()) return nullptr;
    for (const Member& m : it->second)
        if (m.cls == id) return &m;
    return nullptr;
}

bool Lexicon::has(std::string_view cls, std::string_view word) const { return member(cls, word) != nullptr; }

const std::string* Lexicon::base(std::string_view cls, std::string_view word) const {
    const Member* m = member(cls, word);
    return m ? &classes_[m->cls].words[m->base] : nullptr;
}

const std::vector<std::string>& Lexicon::words(std::string_view cls) const {
    static const std::vector<std::string> kNone;
    const int id = class_id(cls);
    return id < 0 ? kNone : classes_[static_cast<std::size_t>(id)].words;
}

bool Lexicon::within(std::string_view cls, std::string_view text) const {
    for (const std::string& w : words(cls))
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

bool Lexicon::begins(std::string_view cls, std::string_view text) const {
    for (const std::string& w : words(cls))
        if (text.starts_with(w)) return true;
    return false;
}

void Lexicon::add(const std::string& cls, const std::string& word, const std::string& base_word) {
    auto [it, fresh] = ids_.try_emplace(cls, static_cast<std::uint16_t>(classes_.size()));
    if (fresh) classes_.push_back(Class{cls, {}});
    Class& c = classes_[it->second];
    const auto at = std::find(c.words.begin(), c.words.end(), base_word);
    const auto base = static_cast<std::uint32_t>(at == c.words.end() ? c.words.size() : at - c.words.begin());
    c.words.push_back(word);
    members_[word].push_back(Member{it->second, base});
}

namespace {

using R = TextResult<Lexicon>;

std::string where(const std::string& cls) { return "lexicon: class '" + cls + "': "; }

// A word as the reader meets it: not empty, no capital letter, no space at
// either end.
std::string word_fault(const std::string& w) {
    if (w.empty()) return "an empty word";
    if (std::any_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return "'" + w + "' is not written in lower case";
    if (w.front() == ' ' || w.back() == ' ') return "'" + w + "' has a space at an end";
    return {};
}

}  // namespace

TextResult<Lexicon> lexicon_from_json(const json::Value& v) {
    Lexicon out;
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("lexicon: expected an object");
    for (const json::Member& m : v.members())
        if (m.key != "about" && m.key != "classes") return R::fail("lexicon: unknown member '" + m.key + "'");
    const json::Value* classes = v.find("classes");
    if (!classes || !classes->is_array()) return R::fail("lexicon: expected a list of classes");
    if (classes->items().size() > 60000) return R::fail("lexicon: too many classes");
    for (const json::Value& c : classes->items()) {
        const json::Value* name = c.is_object() ? c.find("name") : nullptr;
        if (!name || !name->is_string() || name->if_string()->empty()) return R::fail("lexicon: a class without a name");
        const std::string& cls = *name->if_string();
        if (out.defines(cls)) return R::fail("lexicon: class '" + cls + "' is defined twice");
        for (const json::Member& m : c.members())
            if (m.key != "name" && m.key != "about" && m.key != "words")
                return R::fail(where(cls) + "unknown member '" + m.key + "'");
        const json::Value* words = c.find("words");
        if (!words || !words->is_array() || words->items().empty()) return R::fail(where(cls) + "no words");
        std::vector<std::string> seen;
        auto take = [&](const std::string& w, const std::string& base) -> std::string {
            if (std::string fault = word_fault(w); !fault.empty()) return fault;
            if (std::find(seen.begin(), seen.end(), w) != seen.end()) return "'" + w + "' is listed twice";
            seen.push_back(w);
            out.add(cls, w, base);
            return {};
        };
        for (const json::Value& entry : words->items()) {
            if (const std::string* w = entry.if_string()) {
                if (std::string fault = take(*w, *w); !fault.empty()) return R::fail(where(cls) + fault);
                continue;
            }
            const json::Value* word = entry.is_object() ? entry.find("word") : nullptr;
            if (!word || !word->is_string())
                return R::fail(where(cls) + "a word must be text or an object with a \"word\"");
            const std::string& base = *word->if_string();
            if (std::string fault = take(base, base); !fault.empty()) return R::fail(where(cls) + fault);
            for (const json::Member& m : entry.members()) {
                if (m.key == "word") continue;
                if (m.key != "forms" && m.key != "misspellings")
                    return R::fail(where(cls) + "'" + base + "' has an unknown member '" + m.key + "'");
                if (!m.value.is_array()) return R::fail(where(cls) + "the " + m.key + " of '" + base + "' must be a list");
                for (const json::Value& f : m.value.items()) {
                    const std::string* form = f.if_string();
                    if (!form) return R::fail(where(cls) + "the " + m.key + " of '" + base + "' must be words");
                    if (std::string fault = take(*form, base); !fault.empty()) return R::fail(where(cls) + fault);
                }
            }
        }
    }
    return out;
}

}  // namespace qv
