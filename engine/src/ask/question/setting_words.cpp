// Words of the user's setting that happen to name a capability.
#include "ask/question/setting_words.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace reader {

namespace {

bool possessive(const QuestionToken& t) { return is_word(t) && t.lower.size() > 2 && t.lower.ends_with("'s"); }

// Whether token i could not be normalised to a word whose first letter is
// `first`: its own first letter is a letter or digit and another one. The
// scans below call this before normalising every word of a question.
bool starts_apart(const ReadState& s, std::size_t i, char first) {
    const std::string& w = s.tokens[i].lower;
    const unsigned char c = w.empty() ? 0 : static_cast<unsigned char>(w[0]);
    return c < 0x80 && std::isalnum(c) && w[0] != first;
}

// The word at token i, normalised without its possessive ending.
std::string plain_word_at(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    return normalize_word(without_apostrophes(possessive(t) ? t.lower.substr(0, t.lower.size() - 2) : t.lower));
}

// "the line's fill", "the model's mileage": a word that owns what follows names
// a thing, where what it owns names no capability; "Cohen's d", "Levene's
// test" name a statistic by its author.
bool owns_what_follows(const ReadState& s, std::size_t i) {
    if (!possessive(s.tokens[i]) || i + 1 >= s.n || !is_word(s.tokens[i + 1])) return false;
    const std::string owned = normalize_word(s.tokens[i + 1].lower);
    return char_count(owned) >= 3 && !names_some_capability(s.index, owned);
}

// "the generator's power", "its power": a word owned by a thing that names no
// capability is that thing's own.
bool owned_by_a_thing(const ReadState& s, std::size_t i) {
    if (i == 0 || !possessive(s.tokens[i - 1])) return false;
    const std::string owner = normalize_word(without_apostrophes(s.tokens[i - 1].lower.substr(0, s.tokens[i - 1].lower.size() - 2)));
    return !names_some_capability(s.index, owner);
}

// A phrase of the model's everyday compounds that covers token i.
bool within_setting_compound(const ReadState& s, std::size_t i) {
    const Lexicon& lex = s.model.pack.lexicon;
    for (const std::vector<std::string>& ph : lex.phrases("setting_compounds"))
        for (std::size_t at = 0; at < ph.size(); ++at) {
            if (at > i || i - at + ph.size() > s.n) continue;
            bool all = true;
            for (std::size_t k = 0; k < ph.size() && all; ++k) {
                const std::string& w = s.tokens[i - at + k].lower;
                all = w == ph[k] || normalize_word(w) == normalize_word(ph[k]);
            }
            if (all) return true;
        }
    return false;
}

// "power (kW)" over a list, "the average power" with the mean's word said: a
// measure of the world beside the user's listed values, where the question
// says a word of this capability's name, is what the values measure.
// "the power of the test": a word said of a thing a capability names is that thing's.
bool said_of_a_named_thing(const ReadState& s, std::size_t i) {
    if (!word_at(s, i + 1, "of")) return false;
    for (std::size_t k = i + 2; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k)
        if (names_some_capability(s.index, normalize_word(s.tokens[k].lower))) return true;
    return false;
}

bool measure_of_listed_values(const ReadState& s, const std::string& nn) {
    if (!s.model.pack.lexicon.has("measures_of_the_world", nn)) return false;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && plain_word_at(s, i) == nn && said_of_a_named_thing(s, i)) return false;
    // A run of three values or more: two numbers of a plan are no list of readings.
    std::vector<double> firsts;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" && in.type != "matrix") continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) continue;
        const json::Value& v = it->second.as_json();
        if (v.is_array() && v.size() >= 3 && v.at(0).is_number()) firsts.push_back(v.at(0).if_number()->to_double());
    }
    if (firsts.empty()) return false;
    // The measure is said before the values, in their sentence ("its power was
    // logged: 41.2, ...", "Power (kW)" over a column); said only after them it
    // may be what is asked ("what is the control cost?").
    bool before = false;
    for (std::size_t i = 0; i < s.n && !before; ++i) {
        if (!is_word(s.tokens[i]) || plain_word_at(s, i) != nn) continue;
        for (std::size_t k = i + 1; k < s.n; ++k) {
            const std::string& t = s.tokens[k].text;
            if (t == "." || t == "?" || t == "!") break;
            if (s.tokens[k].kind == QuestionTokenKind::Number && s.used[k] &&
                std::find(firsts.begin(), firsts.end(), s.tokens[k].value) != firsts.end()) {
                before = true;
                break;
            }
        }
    }
    if (!before) return false;
    const SaidWords q = said_words(s);
    for (const std::string& w : distinctive_word_set(s.procedure.name))
        if (w != nn && says_name_word(s, q, w)) return true;
    return false;
}

}  // namespace

bool names_own_name_only_as_a_thing(const ReadState& s) {
    const WordSet own = distinctive_word_set(s.procedure.name);
    std::string firsts;
    for (const std::string& w : own)
        if (!w.empty()) firsts += w[0];
    bool thing = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        if (std::all_of(firsts.begin(), firsts.end(), [&](char f) { return starts_apart(s, i, f); })) continue;
        if (!own.contains(plain_word_at(s, i))) continue;
        if (!within_setting_compound(s, i)) return false;
        thing = true;
    }
    return thing;
}

bool names_a_thing_of_the_setting(const ReadState& s, const std::string& nn) {
    if (nn.empty()) return false;
    // Every time the word is said it names a thing so ("the power supplies ...
    // the backup power unit" says it once in no compound).
    bool said = false, thing = true;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || starts_apart(s, i, nn[0]) || plain_word_at(s, i) != nn) continue;
        said = true;
        thing = thing && (owns_what_follows(s, i) || owned_by_a_thing(s, i) || within_setting_compound(s, i));
    }
    return said && (thing || measure_of_listed_values(s, nn));
}

}  // namespace reader

}  // namespace qv
