// The parts of an exercise, "(a) ... (b) ... (c) ...", of which the question
// asks one: "Just (a) for now.", "I only need (c)", "Answer part (b) only.",
// or the part named in the heading ("Q3(c). ... (a) ... (b) ... (c) ...").
// The values each other part asks about are set aside; the values of its
// setting ("(a) If 10 cows are picked, ...") stay, as a later part may use them.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// A part's label: one letter from a to h, or a roman number up to vi.
bool part_label_word(std::string_view w) {
    static constexpr std::string_view kRoman[] = {"i", "ii", "iii", "iv", "v", "vi"};
    if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'h') return true;
    return std::find(std::begin(kRoman), std::end(kRoman), w) != std::end(kRoman);
}

// "(b)" at k: the label's word, or empty.
std::string label_at(const ReadState& s, std::size_t k) {
    if (k + 2 >= s.n || s.tokens[k].text != "(" || s.tokens[k + 2].text != ")" || !is_word(s.tokens[k + 1])) return {};
    const std::string& w = s.tokens[k + 1].text;
    if (w != s.tokens[k + 1].lower || !part_label_word(w)) return {};
    return w;
}

// Words that say one part is the one asked: "only (b)", "just (a)", "need
// (c)", "answer part (b)", "stuck on (ii)"; after it: "(b) only".
bool asks_for_label(const ReadState& s, std::size_t k) {
    static constexpr std::string_view kBefore[] = {"only", "just", "need", "answer", "on", "do", "want"};
    std::size_t b = k;
    if (b > 0 && word_at(s, b - 1, "part")) --b;
    for (std::size_t j = b >= 3 ? b - 3 : 0; j < b; ++j)
        if (is_word(s.tokens[j]) &&
            std::find(std::begin(kBefore), std::end(kBefore), s.tokens[j].lower) != std::end(kBefore))
            return true;
    return word_at(s, k + 3, "only");
}

// The words with which a part asks for something; its values after them are what it asks about.
bool request_word(const ReadState& s, std::size_t k) {
    static constexpr std::string_view kAsk[] = {"find",  "what",  "compute", "calculate", "determine", "estimate",
                                                "give",  "state", "how",     "test",      "construct", "is",
                                                "are",   "show",  "obtain",  "work",      "p"};
    return is_word(s.tokens[k]) && std::find(std::begin(kAsk), std::end(kAsk), s.tokens[k].lower) != std::end(kAsk);
}

}  // namespace

// The label after `last` in its run: "b" after "a", "iii" after "ii"; "a" or "i" opens a run.
bool next_label(const std::string& last, const std::string& w) {
    static constexpr std::string_view kRoman[] = {"i", "ii", "iii", "iv", "v", "vi"};
    if (last.empty()) return w == "a" || w == "i";
    for (std::size_t r = 0; r + 1 < std::size(kRoman); ++r)
        if (last == kRoman[r]) return w == kRoman[r + 1];
    return last.size() == 1 && w.size() == 1 && w[0] == last[0] + 1;
}

void set_aside_parts_not_asked(ReadState& s) {
    // The parts' labels, each where its part opens, in their order.
    std::vector<std::pair<std::string, std::size_t>> parts;
    std::string asked;
    std::size_t asked_at = s.n;
    for (std::size_t k = 0; k + 2 < s.n; ++k) {
        const std::string w = label_at(s, k);
        if (w.empty()) continue;
        // "Q3(c)": the heading's part, glued to its exercise's number.
        const bool glued_to_item = k > 0 && !s.tokens[k].space_before && numbers_an_exercise(s.tokens, k - 1);
        if (glued_to_item) {
            if (asked.empty()) asked = w;
        } else if (asked_at == s.n && next_label(parts.empty() ? std::string() : parts.back().first, w)) {
            parts.emplace_back(w, k);
        } else if (asks_for_label(s, k)) {
            if (!asked.empty() && asked != w && asked_at != s.n) return;  // two parts asked
            asked = w;
            asked_at = std::min(asked_at, k);
        }
        k += 2;
    }
    if (parts.size() < 2 || asked.empty()) return;
    if (std::none_of(parts.begin(), parts.end(), [&](const auto& p) { return p.first == asked; })) return;
    std::vector<bool> unasked(s.n, false);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].first == asked) continue;
        const std::size_t from = parts[p].second + 3;
        const std::size_t to = p + 1 < parts.size() ? parts[p + 1].second : asked_at;
        bool asking = false;
        for (std::size_t k = from; k < to && k < s.n; ++k) {
            unasked[k] = true;
            if (!asking && request_word(s, k)) asking = true;
            if (asking && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List))
                s.used[k] = true;
        }
    }
    // "(a) ... exactly 6 ... (b) ... at most 2 ... Answer part (a) only.": the
    // word that tells this capability from a sibling named with one other
    // word ("most" beside "exactly"), said only in a part not asked while the
    // sibling's word is said where it is asked, does not choose it.
    WordSet elsewhere, only_unasked;
    for (std::size_t k = 0; k < s.n; ++k)
        if (!unasked[k] && is_word(s.tokens[k])) elsewhere.insert(normalize_word(s.tokens[k].lower));
    for (std::size_t k = 0; k < s.n; ++k)
        if (unasked[k] && is_word(s.tokens[k]) && !elsewhere.contains(normalize_word(s.tokens[k].lower)))
            only_unasked.insert(normalize_word(s.tokens[k].lower));
    const WordSet& name = cached_named_words(s.procedure.name);
    for (const Procedure& other : s.model.pack.procedures) {
        if (&other == &s.procedure) continue;
        const WordSet& theirs = cached_named_words(other.name);
        std::vector<std::string> mine_only, theirs_only;
        for (const std::string& w : name)
            if (!theirs.contains(w)) mine_only.push_back(w);
        for (const std::string& w : theirs)
            if (!name.contains(w)) theirs_only.push_back(w);
        if (mine_only.size() != 1 || theirs_only.size() != 1) continue;
        if (only_unasked.contains(mine_only[0]) && elsewhere.contains(theirs_only[0])) {
            s.doubt(fill("the question says '{}' only in a part it does not ask", mine_only[0]));
            return;
        }
    }
}

}  // namespace reader

}  // namespace qv
