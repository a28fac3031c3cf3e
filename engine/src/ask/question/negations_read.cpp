// Negations that turn nothing round: said of the asker, of a lack the reading
// does not need, of an event said twice alike, or correcting a method named.
#include "ask/question/negations_read.h"

#include <string>
#include <string_view>

#include "ask/answer/asking.h"

namespace qv {

namespace {

bool word_among(Tokens tokens, std::size_t i, std::initializer_list<std::string_view> words) {
    return i < tokens.size() && is_word(tokens[i]) && is_one_of(words, std::string_view(tokens[i].lower));
}

}  // namespace

// "9% of passengers do not turn up ... at most 8 do not turn up", "60
// have never owned a car ... the share that has never owned one", "130
// never came back ... the proportion that didn't come back": an event
// said negated twice, the same way, is that event. The negations may
// differ; the word after each, or the word after that, is the same.
bool negated_event_said_again_at(Tokens tokens, std::size_t i) {
    // Only a verb's negation: "without the new layout" said twice names a group.
    auto verbal = [&](std::size_t k) {
        const std::string w = without_apostrophes(tokens[k].lower);
        return is_negation(w) && (w == "not" || w == "never" || w.ends_with("nt"));
    };
    if (!verbal(i)) return false;
    auto event = [&](std::size_t k, std::size_t at) -> std::string {
        const std::size_t j = k + 1 + at;
        if (j >= tokens.size() || !is_word(tokens[j])) return {};
        const std::string w = normalize_word(without_apostrophes(tokens[j].lower));
        if (at > 0 && (char_count(w) < 4 || is_stop_word(w))) return {};
        return w;
    };
    const std::string first = event(i, 0), second = event(i, 1);
    if (first.empty()) return false;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (k == i || !is_word(tokens[k]) || !verbal(k)) continue;
        if (event(k, 0) == first) return true;
        if (!second.empty() && event(k, 1) == second) return true;
    }
    return false;
}

// "Not the mean, the median please", "Not the variance - I want the
// SD": a "not" opening a sentence, its clause closed by a comma or a
// dash within a few words, corrects what it names.
bool opens_correction(Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "not") return false;
    if (i > 0 && !is_one_of({".", "?", "!", ":", ";", "("}, std::string_view(tokens[i - 1].text))) return false;
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5; ++k) {
        if (is_one_of({",", "-", "\u2013", "\u2014"}, std::string_view(tokens[k].text))) return k > i + 1;
        if (!is_word(tokens[k])) return false;
    }
    return false;
}

// "I'm no statistician", "I am not really a numbers person", "I'm not
// great at maths": a negation said of the asker, before a word the model
// lists for what askers call themselves, says who asks.
bool describes_the_asker_at(const Lexicon& lex, Tokens tokens, std::size_t i) {
    if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
    std::size_t k = i;
    if (k > 0 && is_word(tokens[k - 1]) && lex.has("softening_words", tokens[k - 1].lower)) --k;
    const bool asker = k >= 1 && is_word(tokens[k - 1]) &&
                       (without_apostrophes(tokens[k - 1].lower) == "im" ||
                        (k >= 2 && tokens[k - 1].lower == "am" && tokens[k - 2].lower == "i"));
    if (!asker) return false;
    for (std::size_t j = i + 1; j < tokens.size() && j <= i + 5 && is_word(tokens[j]); ++j)
        if (lex.has("asker_descriptions", without_apostrophes(tokens[j].lower))) return true;
    return false;
}

// "I don't have the raw numbers, only the summary", "I don't know the
// population mean": what the user lacks is nothing this reading takes,
// so the reading already works without it. A lack of one of its inputs
// (its symbol or a word of its meaning), of the data beside a reading of
// lists, of an assumption or of anything else stays a doubt.
bool lacks_nothing_taken(const Lexicon& lex, const Procedure& p, Tokens tokens, std::size_t k) {
    WordSet taken;
    bool lists = false;
    for (const ProcedureInput& in : p.inputs) {
        for (const std::string& w : distinctive_word_set(in.meaning)) taken.insert(w);
        taken.insert(normalize_word(lower_text(in.symbol)));
        if (in.type == "vector" || in.type == "matrix") lists = true;
    }
    std::size_t said = 0;
    for (std::size_t j = k + 1; j < tokens.size() && j <= k + 6; ++j) {
        if (!is_word(tokens[j])) break;
        const std::string w = without_apostrophes(tokens[j].lower);
        if (lex.has("clause_joiners", w)) break;
        const std::string nn = normalize_word(w);
        if (lex.has("question_openers", w)) return false;
        if (is_stop_word(nn)) continue;
        if (lex.has("doubted_assumptions", w) || lex.has("states_a_lack", w) || taken.contains(nn)) return false;
        // Only the data themselves, beside a reading of summaries, or a
        // parameter of the population; a lacked count or size is a value.
        const bool data = is_generic_data_word(nn) || lex.has("raw_data_words", w);
        if (data ? lists : !lex.has("unknown_parameters", w)) return false;
        ++said;
    }
    return said > 0;
}

bool lacks_how_much_values_vary(const Lexicon& lex, Tokens tokens, std::size_t k) {
    std::size_t j = k + 1;
    while (j < tokens.size() && j <= k + 3 && is_word(tokens[j]) && is_one_of({"of", "about", "as", "to"}, tokens[j].lower)) ++j;
    if (j + 1 >= tokens.size() || !word_among(tokens, j, {"how"}) || !word_among(tokens, j + 1, {"much", "far", "widely"}))
        return false;
    for (std::size_t m = j + 2; m < tokens.size() && m <= j + 6 && is_word(tokens[m]); ++m)
        if (lex.has("spread_verbs", tokens[m].lower)) return true;
    return false;
}

bool takes_no_spread_of_a_mean(const Procedure& p) {
    const bool takes_sigma = std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.symbol == "sigma"; });
    const bool of_a_mean = lower_text(p.name).find("mean") != std::string::npos ||
                           std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) {
                               return in.meaning.find("mean") != std::string::npos;
                           });
    return !takes_sigma && of_a_mean;
}

bool without_echoes_a_with(Tokens tokens, std::size_t i) {
    auto named_after = [&](std::size_t k) -> std::string {
        std::size_t j = k + 1;
        while (j < tokens.size() && word_among(tokens, j, {"the", "a", "an", "any", "our", "my"})) ++j;
        return j < tokens.size() && is_word(tokens[j]) && char_count(tokens[j].lower) >= 3 ? normalize_word(tokens[j].lower)
                                                                                          : std::string();
    };
    if (tokens[i].lower != "without") return false;
    const std::string thing = named_after(i);
    if (thing.empty()) return false;
    for (std::size_t k = 0; k < i; ++k)
        if (tokens[k].lower == "with" && named_after(k) == thing) return true;
    return false;
}

// "Do not find the variance; find the SD", "Don't give me the SD, just the
// gap", "- not on its average, on the variation itself": a negation before a
// word of asking for a result, or after a dash, turns away what it names, as
// "not" after a comma does.
bool turns_away_a_request(const Lexicon& lex, Tokens tokens, std::size_t i) {
    const std::string w = without_apostrophes(tokens[i].lower);
    if (w != "not" && w != "dont") return false;
    if (w == "not" && i > 0 && is_one_of({"-", "\u2013", "\u2014"}, std::string_view(tokens[i - 1].text))) return true;
    std::size_t j = i + 1;
    if (j < tokens.size() && is_word(tokens[j]) && lex.has("softening_words", tokens[j].lower)) ++j;
    if (j >= tokens.size() || !is_word(tokens[j]) || !lex.has("requests_turned_away", tokens[j].lower)) return false;
    // What is asked instead follows in the same sentence, after a comma, a
    // semicolon or a dash ("; find the SD", ", just the range"); "I don't
    // want the first run counted: 22, 24" drops a value instead.
    for (std::size_t k = j + 1; k + 1 < tokens.size() && k <= j + 14; ++k) {
        const std::string_view t = tokens[k].text;
        if (is_one_of({".", "?", "!", ":"}, t)) return false;
        if (is_one_of({",", ";", "-", "\u2013", "\u2014"}, t) && is_word(tokens[k + 1])) return true;
    }
    return false;
}

// "only ratings, not real measurements", "ratings aren't really
// measurements": whether the negation at i stands in one of the model's
// reasons for going by ranks. Any negation stands for the phrase's, and a
// softening word said or left out on either side does not part them.
bool negation_gives_reason_for_ranks(const Lexicon& lex, Tokens tokens, std::size_t i) {
    auto soft = [&](std::string_view t) { return lex.has("softening_words", t) || lex.has("rank_reason_fillers", t); };
    auto same = [&](std::size_t k, const std::string& ph) {
        const std::string t = without_apostrophes(tokens[k].lower);
        if (is_negation(without_apostrophes(ph))) return is_negation(t);
        return tokens[k].lower == ph;
    };
    for (const std::vector<std::string>& ph : lex.phrases("reasons_for_ranks"))
        for (std::size_t at = 0; at < ph.size(); ++at) {
            if (!is_negation(without_apostrophes(ph[at]))) continue;
            // Forward from the negation, then back from it.
            bool all = true;
            std::size_t k = i, m = at;
            while (all && m < ph.size()) {
                if (k < tokens.size() && same(k, ph[m])) { ++k; ++m; continue; }
                if (k < tokens.size() && is_word(tokens[k]) && soft(tokens[k].lower) && m > at) { ++k; continue; }
                if (soft(ph[m])) { ++m; continue; }
                all = false;
            }
            for (std::size_t b = at, kb = i; all && b-- > 0;) {
                if (kb > 0 && same(kb - 1, ph[b])) { --kb; continue; }
                all = false;
            }
            if (all) return true;
        }
    return false;
}

// "exactly 3 typos, no more and no less": a count said exactly, then bounded
// both ways by negations, is the same exact count, beside a capability whose
// name says it gives the chance of exactly that many.
bool restates_an_exact_count(const Lexicon& lex, const Procedure& p, Tokens tokens, std::size_t i) {
    bool exact = false;
    for (const std::string& w : phrase_words(lower_text(p.name))) exact = exact || lex.has("exact_count_words", w);
    if (!exact) return false;
    // Word for word, passing over the commas and dashes said between.
    for (const std::vector<std::string>& ph : lex.phrases("exact_count_restated"))
        for (std::size_t start = i >= 6 ? i - 6 : 0; start <= i; ++start) {
            std::size_t k = start, m = 0;
            bool covers = false;
            while (m < ph.size() && k < tokens.size()) {
                if (!is_word(tokens[k]) && k > start) { ++k; continue; }
                if (tokens[k].lower != ph[m]) break;
                covers = covers || k == i;
                ++k;
                ++m;
            }
            if (m == ph.size() && covers) return true;
        }
    return false;
}

void drop_asked_word_doubts(std::vector<std::string>& doubts, Tokens tokens, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < tokens.size() && k < to && is_word(tokens[k]); ++k)
        std::erase(doubts, "the asked '" + normalize_word(tokens[k].lower) + "' is not a word of this capability");
}

}  // namespace qv
