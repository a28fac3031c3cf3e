// The model's reading rules applied: each record names the words a question
// says or leaves unsaid, the capabilities it concerns and what it gives (a
// doubt, a reading moved first, or a doubt beside a rival reading). This
// file knows only the general conditions a record may pick by name.
#include "ask/answer/asking.h"

namespace qv {

namespace asking {

namespace {

// Word tokens are compared by their lowercase form and others by exact text, so a phrase may hold
// numbers or marks after its first word.
bool part_matches(const QuestionToken& t, std::string_view part) {
    return is_word(t) ? t.lower == part : t.text == part;
}

}  // namespace

// Tries each word token first as a single listed word, then as the start of a listed phrase. A
// phrase's first part must therefore be a word, and a phrase must have at least one part because
// `front()` is read unchecked.
bool says_class(const Model& model, Tokens tokens, std::string_view name) {
    const Lexicon& lex = model.pack.lexicon;
    const std::vector<std::vector<std::string>>& phrases = lex.phrases(name);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        if (lex.has(name, w)) return true;
        for (const std::vector<std::string>& phrase : phrases) {
            // The length test keeps `tokens[i + k]` in range: a three-part phrase starting at the
            // second-last token is skipped.
            if (phrase.front() != w || i + phrase.size() > tokens.size()) continue;
            bool all = true;
            for (std::size_t k = 1; k < phrase.size() && all; ++k) all = part_matches(tokens[i + k], phrase[k]);
            if (all) return true;
        }
    }
    return false;
}

bool class_has_word(const Model& model, std::string_view name, std::string_view lower) {
    return model.pack.lexicon.has(name, lower);
}

// A class's listed words as the reader normalizes words, for lookups of
// words already normalized.
WordSet normalized_class(const Model& model, std::string_view name) {
    // Words that normalize to the same form collapse into one entry of the set.
    WordSet out;
    for (const std::string& w : model.pack.lexicon.words(name)) out.insert(normalize_word(w));
    return out;
}

// Classes are named `kind:value`, and each of their words is paired with the value. With kind
// "unit", a class "unit:hour" listing "hrs" gives ("hrs", "hour"). A class with nothing after the
// colon is passed over.
std::vector<std::pair<std::string, std::string>> words_standing_for(const Model& model, std::string_view kind) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::string_view name : model.pack.lexicon.class_names())
        if (name.size() > kind.size() + 1 && name.starts_with(kind) && name[kind.size()] == ':')
            for (const std::string& w : model.pack.lexicon.words(name)) out.emplace_back(w, name.substr(kind.size() + 1));
    return out;
}

namespace {

// "at most 2 raisins", "6 or more cases": a bound on a number that no unit
// of time follows, so a count is bounded rather than a wait.
bool bounds_a_count(Tokens tokens) {
    static constexpr std::string_view kUnits[] = {"s", "sec", "secs", "second", "seconds", "min", "mins", "minute",
                                                  "minutes", "h", "hr", "hrs", "hour", "hours", "day", "days", "week",
                                                  "weeks", "month", "months", "year", "years"};
    static constexpr std::string_view kBound[] = {"most", "least", "exactly", "maximum", "minimum"};
    static constexpr std::string_view kAfter[] = {"more", "fewer", "less"};
    auto in = [](std::string_view w, std::span<const std::string_view> set) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    // An index past the end counts as no unit, so a bound that closes the question still bounds a
    // count.
    auto timed_at = [&](std::size_t i) { return i < tokens.size() && is_word(tokens[i]) && in(tokens[i].lower, kUnits); };
    // Starts at 1 because the bound word stands before the number. "at most 2 raisins" matches,
    // while "at most 2 hours" does not; the scan then goes on, as a later number may still bound a
    // count.
    for (std::size_t i = 1; i < tokens.size(); ++i)
        if (tokens[i].kind == QuestionTokenKind::Number && is_word(tokens[i - 1]) && in(tokens[i - 1].lower, kBound) &&
            !timed_at(i + 1))
            return true;
    // Here the bound follows the number, so the unit to rule out is three tokens on: in "6 or more
    // days" it is "days".
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i].kind == QuestionTokenKind::Number && tokens[i + 1].lower == "or" && is_word(tokens[i + 2]) &&
            in(tokens[i + 2].lower, kAfter) && !timed_at(i + 3))
            return true;
    return false;
}

// "12 drops a day: exactly 2 of them late": a part of a stated number.
bool counts_a_part_of_a_number(Tokens tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i].kind == QuestionTokenKind::Number && lower_word_at(tokens, i + 1) == "of" &&
            is_one_of({"them", "those", "these"}, lower_word_at(tokens, i + 2)))
            return true;
    return false;
}

// "the 3rd success on the 8th trial": words of each class said after an
// ordinal, the classes in their order.
bool says_after_ordinals_in_order(const Model& model, Tokens tokens, const std::vector<std::string>& classes) {
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth", "sixth",
                                                     "seventh", "eighth", "ninth", "tenth"};
    // An ordinal is either one spelled word, or a suffix token such as "rd" standing before the
    // word, which needs at least two tokens ahead of it.
    auto ordinal_before = [&](std::size_t i) {
        if (i == 0) return false;
        if (is_one_of(kOrdinals, lower_word_at(tokens, i - 1))) return true;
        return i >= 2 && is_ordinal_suffix(tokens, i - 1);
    };
    // `said[k]` becomes true only once `said[k - 1]` is, so the last entry alone tells whether the
    // whole order was met. With classes for success and trial, "the 8th trial has the 3rd success"
    // fails, because "trial" comes before the first class has been said.
    std::vector<bool> said(classes.size(), false);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty() || !ordinal_before(i)) continue;
        for (std::size_t k = 0; k < classes.size(); ++k)
            if ((k == 0 || said[k - 1]) && class_has_word(model, classes[k], w)) said[k] = true;
    }
    return !said.empty() && said.back();
}

// An unknown name is not met, so a rule carrying one is not applied.
bool question_condition(Tokens tokens, const RuleCondition& c) {
    if (c.name == "bounds_a_count") return bounds_a_count(tokens);
    if (c.name == "counts_a_part_of_a_number") return counts_a_part_of_a_number(tokens);
    return false;
}

}  // namespace

// The value a reading placed for an input symbol, when it is a number.
std::optional<double> placed_number(const Reading& r, std::string_view symbol) {
    // When several inputs share the symbol, the last numeric one wins; a later value that is not a
    // number leaves the earlier one standing.
    std::optional<double> value;
    for (const NamedInput& in : r.inputs) {
        if (in.symbol != symbol) continue;
        if (in.value.is_int()) value = static_cast<double>(in.value.as_int());
        else if (in.value.is_float()) value = in.value.as_float();
        else if (in.value.is_json())
            if (const json::Number* x = in.value.as_json().if_number()) value = x->to_double();
    }
    return value;
}

namespace {

// Reads the digits of the argument and skips other characters. An argument without digits gives 0,
// which makes `unread_at_least` true for every reading.
std::size_t count_argument(const RuleCondition& c) {
    std::size_t n = 0;
    for (char d : c.argument)
        if (d >= '0' && d <= '9') n = n * 10 + static_cast<std::size_t>(d - '0');
    return n;
}

// A reading's condition; `first` is the first reading. A condition that
// needs more than one reading is not met here.
bool reading_condition(const Reading& r, const Reading& first, const RuleCondition& c) {
    if (c.name == "complete") return r.complete();
    if (c.name == "incomplete") return !r.complete();
    if (c.name == "needs_something") return !r.needs.empty();
    if (c.name == "needs") return std::find(r.needs.begin(), r.needs.end(), c.argument) != r.needs.end();
    if (c.name == "unread_at_least") return r.unread >= count_argument(c);
    if (c.name == "no_more_unread_than_first") return r.unread <= first.unread;
    if (c.name == "undoubted") return r.doubts.empty();
    if (c.name == "reads_everything") return r.unread == 0;
    // Both ends are excluded, and an input that is absent or not a number does not meet the
    // condition.
    if (c.name == "input_between_0_and_1") {
        const std::optional<double> v = placed_number(r, c.argument);
        return v && *v > 0.0 && *v < 1.0;
    }
    return false;
}

// An empty list is met by any reading.
bool all_conditions(const Reading& r, const Reading& first, const std::vector<RuleCondition>& when) {
    return std::all_of(when.begin(), when.end(), [&](const RuleCondition& c) { return reading_condition(r, first, c); });
}

// A reading whose key finds no capability fits no pick, however wide the pick is.
bool fits(const Model& model, const Reading& r, const CapabilityPick& pick) {
    const Procedure* p = find_capability(model.pack.procedures, r.key);
    return p && pick.fits(p->name);
}

// Close means at least half the front score: with 0.8 in front, 0.4 is close and 0.3 is not. The
// list must not be empty.
bool close_to_first(const std::vector<Reading>& readings, const Reading& r) {
    return r.score * 2.0f >= readings.front().score;
}

// Unlike a move or a rival, this touches every fitting reading, wherever it stands, and leaves the
// order alone.
bool apply_doubt(const Model& model, const ReadingRule& rule, std::vector<Reading>& readings) {
    bool gave = false;
    for (Reading& r : readings)
        if (fits(model, r, rule.doubt_pick)) {
            r.doubts.push_back(rule.doubt);
            gave = true;
        }
    return gave;
}

// Moves the first reading behind the front that fits and meets the conditions, or reads the
// question afresh for a fitting capability. Needs a non-empty list, which the caller checks.
bool apply_move(const Model& model, const SearchIndex* index, Tokens tokens, const RuleMove& m,
                std::vector<Reading>& readings) {
    // `within` counts the front reading too, so 3 looks at indices 1 and 2; 0 means the whole
    // list.
    const std::size_t end = m.within == 0 ? readings.size() : std::min(readings.size(), m.within);
    for (std::size_t i = 1; i < end; ++i) {
        const Reading& r = readings[i];
        if (m.close_score && !close_to_first(readings, r)) break;
        if (!fits(model, r, m.pick) || !all_conditions(r, readings.front(), m.when)) continue;
        std::size_t best = i;
        // Among fitting readings further down, prefers the one with fewest needs, provided it
        // leaves no more unread than the one found. The comparison is strict, so a tie keeps the
        // earlier: needs of 2, 1, 1 pick the second.
        if (m.fewest_needs)
            for (std::size_t j = i + 1; j < readings.size(); ++j) {
                const Reading& o = readings[j];
                if (m.close_score && !close_to_first(readings, o)) break;
                if (fits(model, o, m.pick) && o.unread <= r.unread && o.needs.size() < readings[best].needs.size())
                    best = j;
            }
        // Without this the front could hold a lower score than the reading it displaced, and later
        // closeness tests would measure against that lower score.
        if (m.raise_score) readings[best].score = std::max(readings[best].score, readings.front().score);
        move_to_front(readings, best);
        return true;
    }
    // Reached only when the loop moved nothing. A fresh reading needs the search index, so a null
    // index ends here.
    if (!m.read_if_missing || !index) return false;
    for (const Procedure& p : model.pack.procedures) {
        if (!m.pick.fits(p.name)) continue;
        Reading r = read_question(model, *index, p, tokens);
        // The front score must be taken before the insert, which puts the new reading in that
        // place. Only the first fitting capability in pack order is read.
        r.score = readings.front().score;
        readings.insert(readings.begin(), std::move(r));
        return true;
    }
    return false;
}

// Works in two passes: the first finds the reading to doubt, the second looks for a rival that
// justifies the doubt. Without a rival nothing changes.
bool apply_rival(const Model& model, const ReadingRule& rule, std::vector<Reading>& readings) {
    const RuleRival& rv = rule.rival;
    if (readings.size() < 2) return false;
    bool complete_rival = false;
    // The list size stands for "none found yet"; it also ends the loop at the first match.
    std::size_t doubted = readings.size();
    for (std::size_t i = 0; i < readings.size() && doubted == readings.size(); ++i) {
        const Reading& r = readings[i];
        if (fits(model, r, rv.rival) && r.complete()) complete_rival = true;
        if (!fits(model, r, rv.doubted)) continue;
        // Any one of these conditions is enough, unlike the other condition lists, and an empty
        // list doubts nothing. The complete-rival case is decided here because it depends on
        // readings already passed, which `reading_condition` cannot see.
        for (const RuleCondition& c : rv.doubted_when)
            if (c.name == "complete_after_a_complete_rival" ? complete_rival && r.complete()
                                                              : reading_condition(r, readings.front(), c))
                doubted = i;
    }
    if (doubted == readings.size()) return false;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (i == doubted) continue;
        // Closeness matters only when the front reading is doubted, since the rival then takes its
        // place. A doubted reading further down keeps its position, so any rival will do.
        if (doubted == 0 && !close_to_first(readings, readings[i])) break;
        if (!fits(model, readings[i], rv.rival)) continue;
        readings[doubted].doubts.push_back(rule.doubt);
        // Must follow the doubt above, because moving shifts the indices: with the doubted at 0
        // and the rival at 2, the doubted ends at 1.
        if (doubted == 0) move_to_front(readings, i);
        return true;
    }
    return false;
}

// One class from `says_none` rules the question out, while all of `says` and `when` must hold.
// Empty lists ask for nothing.
bool question_fits(const Model& model, Tokens tokens, const ReadingRule& rule) {
    for (const std::string& c : rule.says_none)
        if (says_class(model, tokens, c)) return false;
    for (const std::string& c : rule.says)
        if (!says_class(model, tokens, c)) return false;
    for (const RuleCondition& c : rule.when)
        if (!question_condition(tokens, c)) return false;
    return rule.ordered_after_ordinals.empty() || says_after_ordinals_in_order(model, tokens, rule.ordered_after_ordinals);
}

}  // namespace

// Rules run in pack order on the same list, so each one sees the doubts and moves of those before
// it; reordering the rules can change the result.
void apply_reading_rules(const Model& model, const SearchIndex* index, Tokens tokens, std::vector<Reading>& readings,
                         std::string_view stage) {
    for (const ReadingRule& rule : model.pack.reading_rules.rules) {
        if (rule.stage != stage || !question_fits(model, tokens, rule)) continue;
        // `first_when` is tested only if the rule names a first capability by one of these two
        // lists; otherwise it has no effect.
        if (!rule.first.name_has.empty() || !rule.first.name_starts.empty()) {
            if (readings.empty() || !fits(model, readings.front(), rule.first) ||
                !all_conditions(readings.front(), readings.front(), rule.first_when))
                continue;
        }
        // A rule gives one thing: a move is taken before a rival, and a plain doubt is what
        // remains when it has neither.
        bool gave = false;
        if (rule.has_move) gave = !readings.empty() && apply_move(model, index, tokens, rule.move, readings);
        else if (rule.has_rival) gave = apply_rival(model, rule, readings);
        else gave = apply_doubt(model, rule, readings);
        if (gave && trace_on()) std::fprintf(stderr, "reading rule: %s\n", rule.name.c_str());
    }
}

}  // namespace asking

}  // namespace qv
