// Words the capability does not read, and the phrases it says.
#include "ask/question/reader.h"
#include "ask/question/setting_words.h"
#include "ask/tokens_memo.h"

namespace qv {

namespace reader {

namespace {

// What the check of words this capability does not mention reads, found once.
struct UnmentionedCheck {
    ReadState& s;
    std::size_t doc;
    // The words that label a run of the user's values ("heart rate 132, 140,
    // ...", "GPA: 3.8, 3.1, ..."): said again in the request, they name the
    // user's data, not another capability.
    WordSet labels;
    // Words of the user's data ("group", "sample") and the things a stated
    // value counts name no capability's result.
    WordSet counted;
    const std::string tmpl = "the question asks about '{}', which this capability does not mention";
    std::vector<std::string> lower_words{};
    std::size_t start = 0, end = 0;
    std::optional<std::size_t> begin{};
    bool event_named = false;
    bool size_asked = false;

    bool mentioned(std::string_view w) const { return word_in_groups(s.index.documents, doc, w); }
    // "above" and "below" are data words too, but they tell sibling capabilities apart.
    static bool data_noun(const std::string& w) { return is_generic_data_word(w) && w != "above" && w != "below"; }
    bool test_follows(std::size_t i) const {
        for (std::size_t j = i + 1; j < s.n && j <= i + 3 && is_word(s.tokens[j]); ++j)
            for (const std::string& part : split_at(s.tokens[j].lower, '-'))
                if (part == "test") return true;
        return false;
    }
    // Only the event's subject, a word right after "a" or "the" ("a student");
    // "at least", "at most" still say which probability.
    bool event_subject(std::size_t i) const {
        if (!event_named || i <= *begin + 1 || !is_word(s.tokens[i - 1])) return false;
        const std::string& w = s.tokens[i - 1].lower;
        return w == "a" || w == "an" || w == "the";
    }
    // The first word of the asked phrase when it names this capability's
    // probability in everyday words ("percent", "fraction").
    bool asked_probability_word(std::size_t i) const {
        if (!event_named || i < *begin) return false;
        for (std::size_t k = *begin; k < i; ++k)
            if (!is_word(s.tokens[k]) || !is_stop_word(normalize_word(s.tokens[k].lower))) return false;
        return true;
    }
    bool after_how(std::size_t i) const { return size_asked && i > 0 && s.tokens[i - 1].lower == "how"; }
    bool is_number(std::size_t k) const { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; }
    bool is_comma(std::size_t k) const { return k < s.n && s.tokens[k].text == ","; }

    // Capital words that name another capability; true when one is doubted.
    bool doubt_capital_words() {
        const auto mentioned = [this](std::string_view w) { return this->mentioned(w); };
        for (std::size_t i = 0; i < s.n; ++i) {
            const QuestionToken& t = s.tokens[i];
            if (!is_word(t) || !is_acronym(t, true)) continue;
            // A symbol whose value went to an input ("R1 = 0.99") names that input.
            if (i + 2 < s.n && s.tokens[i + 1].text == "=" && (s.used[i] || number_went_to_input(s, i + 2))) continue;
            if (unit_of_standardized_effect(s, i) || numbers_an_exercise(s.tokens, i)) continue;
            // "rather than ANOVA", "why ANOVA is unsuitable": a method turned away from.
            if (excluded_by_contrast(s.tokens, i)) continue;
            // "TRUE" in "NORM.DIST(68, 75, 6, TRUE)" is the function's flag.
            if (within_calculator_call(s.model.pack.notation, s.tokens, i)) continue;
            const std::string w = normalize_word(t.lower);
            // Only a capital word that names some capability, its inputs or
            // results asks about another one; "IQ", "API" or "CPU" name the user's
            // subject, and "SD" is this capability's when it names a deviation.
            if (!std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), w)) continue;
            if (spells_out_own_words(w, mentioned)) continue;
            if (modifies_a_plain_noun(s, i) || qualifies_counted_things(s, i)) continue;
            if (measured_subject_keyword(w)) continue;
            if (s.index.idf.contains(w) && !mentioned(w) && !labels.contains(w) && !setting_acronym(s, w) &&
                !acronym_of_own_words(s, i, t.lower)) {
                s.doubt(fill(tmpl, w));
                return true;
            }
        }
        return false;
    }

    // A test called by its author's name anywhere in the question ("with
    // Levene's original test"): the name is another capability's, not this
    // one's. A quantity so named ("Cohen's d") may be an input of this one.
    bool doubt_authors_tests() {
        for (std::size_t i = 0; i < s.n; ++i) {
            const QuestionToken& t = s.tokens[i];
            if (!is_word(t) || t.lower.size() < 5 || !t.lower.ends_with("'s") || !test_follows(i)) continue;
            const std::string w = normalize_word(t.lower.substr(0, t.lower.size() - 2));
            if (s.rare(w) && !mentioned(w) && names_some_capability(s.index, w)) {
                s.doubt(fill(tmpl, w));
                return true;
            }
        }
        return false;
    }

    void find_asked_span() {
        for (std::size_t i = 0; i < s.n; ++i) lower_words.push_back(is_word(s.tokens[i]) ? s.tokens[i].lower : std::string());
        std::tie(start, end) = question_verb_span(s.tokens);
        // "the probability that a student spends ...", "the chance a random man
        // is ...": after an everyday name of this capability's probability the
        // words say the event in the user's own words.
        begin = asked_phrase_start(s.tokens);
        event_named =
            begin && ((s.reading.target == s.procedure.primary && asks_main_probability(s)) || asks_failure_probability(s));
        // "how large a sample": the size asked, not the large-sample methods.
        size_asked = s.reading.target == s.procedure.primary && asks_main_size(s);
    }

    // A mark between words of the request: the user's notation, or another capability's operator.
    bool doubt_symbol(std::size_t i) {
        const auto mentioned = [this](std::string_view w) { return this->mentioned(w); };
        const QuestionToken& t = s.tokens[i];
        // "4, 5 / 3, 2": a slash between lists of numbers separates rows.
        if (t.text == "/" && i >= 2 && is_number(i - 1) && is_comma(i - 2) && is_number(i + 1) && is_comma(i + 2))
            return false;
        if (marks_a_value(s.tokens, i, start, end, mentioned)) return false;
        if (t.text == "/" && i > 0 && slash_abbreviation_at(s.tokens, i - 1, i, s.tokens[i - 1].lower)) return false;
        if (unit_slash_at(s.tokens, i) || division_by_count_said(s.procedure, s.tokens, i)) return false;
        if (slash_between_placed_runs(s, i)) return false;
        if (separates_labelled_values(s, i)) return false;
        // The bars of a table read as the user's values part its columns;
        // the slash of a chance read as a fraction ("p = 1/6") writes that value.
        if ((t.text == "|" || t.text == "/") && s.used[i]) return false;
        if (star_of_critical_value(s, i)) return false;
        // "a 3 × 4 table": the mark between a table's read rows and columns.
        if (t.text == "*" && gives_critical_value(s.procedure) && is_number(i - 1) && is_number(i + 1) &&
            s.used[i - 1] && s.used[i + 1])
            return false;
        if (writes_a_unit(s.tokens, i) || inside_a_written_formula(s.tokens, i)) return false;
        // "the 1.5*IQR rule", "1.5 × IQR": a multiple of a quantity this capability names.
        if (t.text == "*" && is_number(i - 1) && i + 1 < s.n && is_word(s.tokens[i + 1]) &&
            mentioned(normalize_word(s.tokens[i + 1].lower)))
            return false;
        // An operator the capability's own method or results write ("CV =
        // s / mean", "s / sqrt(n)") is its own notation.
        if ((t.text == "/" || t.text == "+" || t.text == "*" || t.text == "|") &&
            s.procedure.method.find(t.text) == std::string::npos &&
            std::none_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
                return o.meaning.find(t.text) != std::string::npos;
            })) {
            s.doubt(fill(tmpl, t.text));
            return true;
        }
        return false;
    }

    // A word of the request, part by part, that names another capability.
    // One part of a hyphened word of the request; true when it is doubted.
    bool doubt_word_part(std::size_t i, const std::vector<std::string>& parts, std::size_t pi, bool acronym) {
        const std::string& p = parts[pi];
        if (char_count(p) < 2) return false;
        const std::string before_p =
            pi > 0 ? parts[pi - 1] : (i > 0 && is_word(s.tokens[i - 1]) ? s.tokens[i - 1].lower : std::string());
        if (everyday_compound(before_p, p)) return false;
        if (counted_before_rate(s, i, pi + 1 < parts.size() ? std::string_view(parts[pi + 1]) : std::string_view()))
            return false;
        if (acronym || is_arithmetic_word(p)) {
            if (unit_of_standardized_effect(s, i) || half_of_standardized_effect(s, i)) return false;
            // "R_sys for series: R1 = 0.85, R2 = 0.78": a symbol whose value
            // went to an input names that input, here as before the request.
            if (acronym && s.used[i] && i + 1 < s.n && s.tokens[i + 1].text == "=") return false;
            if (numbers_an_exercise(s.tokens, i)) return false;
            // "the mean IQ", "the mean API latency", "IQ scores": a capital
            // word right after this capability's result, or before a
            // plural noun, names the user's subject.
            if (acronym && (subject_acronym(s, i) || qualifies_counted_things(s, i))) return false;
            // "R1 = 0.85": a symbol whose value went to an input names that input.
            if (acronym && i + 2 < s.n && s.tokens[i + 1].text == "=" && number_went_to_input(s, i + 2)) return false;
            if (acronym &&
                !std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), normalize_word(p)) &&
                ((i > 0 && is_word(s.tokens[i - 1]) &&
                  names_own_result(s.procedure, normalize_word(s.tokens[i - 1].lower))) ||
                 (i + 1 < s.n && is_word(s.tokens[i + 1]) && plural_noun(s.tokens[i + 1]))))
                return false;
            // "my times" are measurements; "17 times 23" is arithmetic.
            if (p == "times" && !(i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number)) return false;
            // "10 percent" is how the number is written.
            if (s.model.pack.lexicon.is_base("percent", p) && i > 0 &&
                (is_number(i - 1) || number_word_value(s.tokens[i - 1].lower)))
                return false;
            // "the correlation between practice hours and free-throw percentage": a
            // variable of the paired data read, named by what it measures.
            if (s.model.pack.lexicon.is_base("percent", p) && names_a_paired_variable(s, i)) return false;
            // "What percent of scores ...": the everyday name of the asked probability.
            if (asked_probability_word(i)) return false;
            // A difference is written with "minus" ("A minus B").
            if (p == "minus" && mentioned("difference")) return false;
            if (plus_joins_own_result(s, i) || item_of_asked_reliability(s, i)) return false;
            // "divide by N": the operation the capability's method says in words ("divided by n").
            if (!acronym && method_says_operation(s.procedure, p)) return false;
            if (!mentioned(p) && !names_own_result(s.procedure, normalize_word(p)) &&
                !averaged_after_own_mean_name(s.procedure, lower_words, i) &&
                !(acronym && labels.contains(normalize_word(p))) &&
                !(acronym && setting_acronym(s, normalize_word(p))) &&
                !(acronym && acronym_of_own_words(s, i, p)) && !difference_of_compared_groups(s.procedure, p) &&
                !everyday_use_of_a_naming_word(s, i, p)) {
                s.doubt(fill(tmpl, p));
                return true;
            }
        } else if (s.rare(p) && !mentioned(p) && names_capability_as_said(s, normalize_word(p)) &&
                   !labels.contains(normalize_word(p)) && !event_subject(i) && !after_how(i) &&
                   !data_noun(normalize_word(p)) && !counted.contains(normalize_word(p)) &&
                   !negates_own_event(s.model.pack, s.procedure, s.tokens, i) && !without_names_placed_group(s, i) &&
                   !sets_aside_an_assumption(s, i, i + 2, p) &&
                   !difference_of_compared_groups(s.procedure, p) && !median_of_rank_test(s.procedure, p) &&
                   !rate_of_a_proportion(s, p) && !process_of_a_chart(s.procedure, p) &&
                   !item_of_asked_reliability(s, i) &&
                   !significance_of_a_test(s.procedure, p) && !names_a_placed_value(s, i) &&
                   !(alpha_level_at(s, i) && reports_p_value(s.procedure)) && !measured_in_a_unit(s, i) &&
                   !either_way_or_a_variable_of_a_law(s, i) && !numbered_like_another(s, i) &&
                   !side_of_a_placed_alternative(s, p) && !sign_of_a_placed_alternative(s, i) &&
                   !everyday_use_of_a_naming_word(s, i, p) &&
                   !names_a_thing_of_the_setting(s, normalize_word(p)) &&
                   !(p == "range" && asks_range_at_confidence(s)) &&
                   !(parts.size() == 1 && counts_plural_things(s, i)) &&
                   !averaged_after_own_mean_name(s.procedure, lower_words, i) &&
                   !(i > 0 && is_word(s.tokens[i - 1]) &&
                     coefficient_of_named_measure(s.procedure, p, s.tokens[i - 1].lower))) {
            s.doubt(fill(tmpl, p));
            return true;
        }
        return false;
    }

    bool doubt_word(std::size_t i) {
        const QuestionToken& t = s.tokens[i];
        // "the 6th": an ordinal's ending belongs to its number.
        if (!is_word(t) || is_ordinal_suffix(s.tokens, i)) return false;
        // The name and the flag of a function the question calls ("NORM.DIST(68, 75, 6, TRUE)").
        if (within_calculator_call(s.model.pack.notation, s.tokens, i)) return false;
        // "exactly five heads": a count written as a word that went to an input is a value.
        if (s.spelled[i] && s.used[i]) return false;
        // "five percent": a number said in words before "percent" is a value, read as its digits.
        if (number_word_value(t.lower) && i + 1 < s.n && word_at(s, i + 1, "percent")) return false;
        // "more than half": a share written as a word that went to an input is a value too.
        if (s.used[i] && (t.lower == "half" || t.lower == "third" || t.lower == "quarter")) return false;
        // "at most twice": a count of times said in one word that went to an input.
        if (s.used[i] && times_word_value(t.lower)) return false;
        // "roll it 4 times": the number before "times" went to an input as a count of trials.
        if (t.lower == "times" && i > 0 && s.used[i - 1] && is_number(i - 1) && !is_number(i + 1)) return false;
        // "X-bar and s charts, not range based": the user turns away from what these words name.
        if (excluded_by_contrast(s.tokens, i)) return false;
        // The verb that opens the request ("Estimate the regression line.") asks
        // for nothing; "use it to estimate the price" still asks for an estimate.
        if (i == start && (i == 0 || sentence_end(s.tokens[i - 1])) &&
            (is_question_verb(t.lower) || is_request_verb(t.lower)))
            return false;
        // "Set up X-bar and R charts": the phrasal verb opens the request as "work out" does.
        if (i == start && (i == 0 || sentence_end(s.tokens[i - 1])) && t.lower == "set" && i + 1 < s.n &&
            is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower == "up")
            return false;
        const bool acronym = is_acronym(t, false);
        const std::vector<std::string> parts = split_at(t.lower, '-');
        if (phrasal_noun(t.lower)) return false;
        for (std::size_t pi = 0; pi < parts.size(); ++pi) {
            if (doubt_word_part(i, parts, pi, acronym)) return true;
        }
        return false;
    }

    bool doubt_asked_words() {
        for (std::size_t i = start; i < end && i < s.n; ++i) {
            const QuestionToken& t = s.tokens[i];
            if (t.kind == QuestionTokenKind::Symbol) {
                if (doubt_symbol(i)) return true;
                continue;
            }
            if (doubt_word(i)) return true;
        }
        return false;
    }
};

}  // namespace

void check_unmentioned(ReadState& s) {
    std::size_t doc = s.index.documents.size();
    for (std::size_t d = 0; d < s.index.documents.size(); ++d)
        if (s.index.documents[d].key == s.procedure.key) { doc = d; break; }
    if (doc == s.index.documents.size()) return;
    if (names_own_name_only_as_a_thing(s)) {
        s.doubt(fill("the question says '{}' only of a thing of its setting", lower_text(s.procedure.name)));
        return;
    }
    UnmentionedCheck u{s, doc, value_labels(s), counted_words(s)};
    if (u.doubt_capital_words()) return;
    if (u.doubt_authors_tests()) return;
    u.find_asked_span();
    if (u.doubt_asked_words()) return;
}

// Whether the sibling's name differs by a condition on one of its required
// inputs ("sigma known": a population standard deviation that is known) that
// the question does not state: then the question, saying neither name's
// words, reads as this capability, which asks no such condition.
bool sibling_needs_its_condition(const Procedure& p, const Procedure& sib, const WordSet& own, const WordSet& q) {
    WordSet own_inputs;
    for (const ProcedureInput& in : p.inputs) add_words(own_inputs, in.meaning);
    bool condition = false;
    for (const std::string& w : distinctive_word_set(sib.name)) {
        if (own.contains(w)) continue;
        if (q.contains(w)) return false;
        for (const ProcedureInput& in : sib.inputs) {
            if (!in.required || own_inputs.contains(w)) continue;
            WordSet m;
            add_words(m, in.meaning);
            if (m.contains(w)) condition = true;
        }
    }
    return condition;
}

bool is_digits(std::string_view w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return is_ascii_digit(c); });
}

// What the question says, as the sibling check compares it: its words as
// written and normalised, hyphenated words whole and two words in a row
// joined ("F test" is the F-test), and its words in order to find phrases.
// The conventional letters of a statistic the question asks for, in the
// asked phrase or before a closing "= ?": "sigma", "σ²" (also "sigma^2"),
// "xbar", "mu".
std::vector<std::string> asked_conventional_letters(const ReadState& s, const WordSet& asked) {
    bool squared = false;  // "sigma^2", "σ^2": the letter asked is the variance's
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (is_word(s.tokens[i]) && normalize_word(s.tokens[i].lower) == "sigma" && s.tokens[i + 1].text == "^" &&
            s.tokens[i + 2].text == "2")
            squared = true;
    std::vector<std::string> out;
    auto add = [&](const std::string& x) {
        if (x != "sigma" && x != "\u03c3\u00b2" && x != "xbar" && x != "mu") return;
        out.push_back(x == "sigma" && squared ? "\u03c3\u00b2" : x);
    };
    for (const std::string& x : words_before_equals_mark(s)) add(x);
    for (const std::string& x : asked) add(x);
    return out;
}

// "the F cut-off", "the t I need to beat", "the rejection value": a
// critical value's everyday names, for a capability whose result is one.
bool names_critical_value_in_other_words(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "critical_value") return false;
    // "F_{0.05}(4, 22)": the notation with its tail area writes the value itself.
    if (s.critical_notation) return true;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "cutoff" || w == "cut-off" || w == "cutoffs" || w == "cut-offs" || w == "rejection" ||
            w == "reject" || w == "rejecting" || w == "exceed" || w == "beat" ||
            (w == "cut" && i + 1 < s.tokens.size() && s.tokens[i + 1].lower == "off"))
            return true;
    }
    return false;
}

namespace {

// What the words alone say, the same for every capability read: its words
// holds only the ones the marks add ("squared", "confidence").
struct SaidInWords {
    SaidWords said;
    bool names_five = false;
};

std::shared_ptr<const std::unordered_map<std::string, std::vector<std::uint32_t>>> word_places(const std::vector<std::string>& sequence) {
    auto places = std::make_shared<std::unordered_map<std::string, std::vector<std::uint32_t>>>();
    for (std::size_t i = 0; i < sequence.size(); ++i) (*places)[sequence[i]].push_back(static_cast<std::uint32_t>(i));
    return places;
}

// says_in, looking at the places of the phrase's first word only.
bool says_at_places(const std::vector<std::string>& sequence,
                    const std::unordered_map<std::string, std::vector<std::uint32_t>>* places,
                    const std::vector<std::string>& phrase) {
    if (!places) return says_in(sequence, phrase);
    if (phrase.empty() || phrase.size() > sequence.size()) return false;
    const auto at = places->find(phrase[0]);
    if (at == places->end()) return false;
    for (const std::uint32_t i : at->second) {
        const std::size_t after = i + phrase.size();
        if (after > sequence.size()) break;
        if (!std::equal(phrase.begin() + 1, phrase.end(), sequence.begin() + i + 1)) continue;
        if (after == sequence.size() || sequence[after] != "#" || char_count(phrase.back()) > 1) return true;
    }
    return false;
}

SaidInWords said_in_words(const ReadState& s) {
    SaidInWords found;
    SaidWords& out = found.said;
    out.asked_letters = asked_conventional_letters(s, asked_head_words(s.tokens));
    std::string last;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const QuestionToken& t = s.tokens[i];
        // A percentage stands between a phrase's words ("upper 5% point of F").
        const bool percent = (t.kind == QuestionTokenKind::Number && i + 1 < s.tokens.size() && s.tokens[i + 1].text == "%") ||
                             (t.text == "%" && i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number);
        if (!is_word(t)) {
            last.clear();
            // A number right after a phrase makes another phrase ("divisor n - 1").
            const char* mark = t.kind == QuestionTokenKind::Number ? "#" : (t.text != "-" && t.text != "−") ? "|" : nullptr;
            // "STDEV.P", "VAR.S": a dot with a word close on each side joins a
            // spreadsheet function's name as a hyphen would.
            if (t.text == "." && !t.space_before && i > 0 && is_word(s.tokens[i - 1]) && i + 1 < s.tokens.size() &&
                is_word(s.tokens[i + 1]) && !s.tokens[i + 1].space_before)
                mark = nullptr;
            if (mark) {
                out.sequence.push_back(mark);
                if (!percent) out.past_percents.push_back(mark);
            }
            continue;
        }
        // "s^2", "σ²": the symbol and "squared" ("sigma squared" is a variance).
        if (auto sq = squared_symbol_at(s.tokens, i)) {
            for (const std::string& part : {sq->first, std::string("squared")}) {
                out.words.insert(part);
                out.sequence.push_back(part);
                out.past_percents.push_back(part);
            }
            // The square of a standard deviation's letter is a variance.
            if (sq->first == "s" || sq->first == "sigma") out.words.insert("variance");
            last.clear();
            i += sq->second - 1;
            continue;
        }
        std::string w = without_apostrophes(t.lower);
        // "not more than 4" says the bound "no more than" says.
        if (w == "not" && i + 2 < s.tokens.size() && s.tokens[i + 2].lower == "than" &&
            (s.tokens[i + 1].lower == "more" || s.tokens[i + 1].lower == "fewer" ||
             s.tokens[i + 1].lower == "less" || s.tokens[i + 1].lower == "greater"))
            w = "no";
        if (w.find('-') != std::string::npos) out.joined.insert(w);
        if (!last.empty()) out.joined.insert(last + "-" + w);
        last = w;
        for (const std::string& part : split_at(w, '-'))
            if (!part.empty()) {
                out.sequence.push_back(is_digits(part) ? "#" : normalize_word(part));
                out.past_percents.push_back(out.sequence.back());
            }
    }
    // "95% confident", "90 percent sure": a level of confidence said loosely.
    for (std::size_t i = 2; i < s.tokens.size(); ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "confident" && w != "sure" && w != "certain")) continue;
        const QuestionToken& mark = s.tokens[i - 1];
        if ((mark.text == "%" || mark.lower == "percent") && s.tokens[i - 2].kind == QuestionTokenKind::Number)
            out.words.insert("confidence");
    }
    // "five planks" counts planks; only a "five" that may name the summary is said.
    for (std::size_t i = 0; i < s.tokens.size() && !found.names_five; ++i)
        found.names_five = s.tokens[i].lower == "five" && !counts_five_things(s.tokens, i);
    out.sequence_places = word_places(out.sequence);
    out.past_percents_places = word_places(out.past_percents);
    return found;
}

}  // namespace

SaidWords said_words(const ReadState& s) {
    // Asked again by every capability read of the question.
    thread_local TokensMemo<SaidInWords> memo;
    const SaidInWords& found = memo.get(s.tokens, [&](Tokens) { return said_in_words(s); });
    SaidWords out = found.said;
    out.words.insert(s.qn.begin(), s.qn.end());
    if (names_critical_value_in_other_words(s)) out.words.insert("critical");
    // "99% ci", "ci variance": the usual short name of a confidence interval says both words.
    if (out.words.contains("ci")) {
        out.words.insert("confidence");
        out.words.insert("interval");
    }
    if (!found.names_five) out.words.erase(normalize_word("five"));
    return out;
}

std::vector<std::string> normalized_phrase(std::string_view text) {
    std::vector<std::string> pw = phrase_words(text);
    for (std::string& w : pw) w = normalize_word(w);
    return pw;
}

bool says_in(const std::vector<std::string>& sequence, const std::vector<std::string>& phrase) {
    if (phrase.empty() || phrase.size() > sequence.size()) return false;
    for (auto it = sequence.begin();;) {
        it = std::search(it, sequence.end(), phrase.begin(), phrase.end());
        if (it == sequence.end()) return false;
        const auto after = it + static_cast<std::ptrdiff_t>(phrase.size());
        // "divisor n - 1" is not "divisor n"; "less than 2" is "less than".
        if (after == sequence.end() || *after != "#" || char_count(phrase.back()) > 1) return true;
        ++it;
    }
}

bool says_phrase(const SaidWords& q, const std::vector<std::string>& phrase) {
    return says_at_places(q.sequence, q.sequence_places.get(), phrase);
}

bool says_past_percents(const SaidWords& q, const std::vector<std::string>& phrase) {
    return says_at_places(q.past_percents, q.past_percents_places.get(), phrase);
}

// Whether the question says a name word: as it stands, as the adverb of it
// ("normally distributed"), misspelt by one letter when the misspelling is no
// other capability's word ("harmonc", "populaton"), or "average" for "mean".
// "1-sample", "2-way", "2-sample z test": a name's number word written as a
// digit joined to the next word says that word ("one", "one-sample").
bool says_number_word_as_digit(const ReadState& s, std::string_view w) {
    static constexpr std::pair<std::string_view, std::string_view> kDigits[] = {{"one", "1"}, {"two", "2"}, {"three", "3"}};
    const std::size_t dash = w.find('-');
    const std::string_view head = w.substr(0, dash);
    const std::string_view rest = dash == std::string_view::npos ? std::string_view() : w.substr(dash + 1);
    for (const auto& [word, digit] : kDigits) {
        if (head != word) continue;
        for (std::size_t i = 0; i + 2 < s.tokens.size(); ++i) {
            const QuestionToken& a = s.tokens[i];
            const QuestionToken& b = s.tokens[i + 1];
            const QuestionToken& c = s.tokens[i + 2];
            if (a.kind != QuestionTokenKind::Number || a.text != digit || b.text != "-" || b.space_before ||
                c.space_before || !is_word(c))
                continue;
            if (rest.empty() || c.lower == rest) return true;
        }
        if (rest == "sample")
            for (std::size_t i = 0; i + 1 < s.tokens.size(); ++i)
                if (s.tokens[i].text == digit && digit_spaced_before_sample(s.tokens, i)) return true;
    }
    return false;
}

bool says_name_word(const ReadState& s, const SaidWords& q, std::string_view w) {
    if (says_number_word_as_digit(s, w)) return true;
    if (w.find('-') != std::string::npos) return q.joined.contains(w);
    if (q.words.contains(w)) return true;
    if (w == "mean" && q.words.contains("average")) return true;
    // "the chance the average of 16 is below 2.8": everyday words for a probability.
    if (w == normalize_word("probability"))
        for (std::string_view x : {"chance", "odds", "likelihood"})
            if (q.words.contains(normalize_word(x))) return true;
    // "σ = ?", "find σ²": the asked Greek letter names the standard deviation or the variance.
    if (w == "deviation" || w == "standard" || w == "variance") {
        const std::string_view letter = w == "variance" ? "\u03c3\u00b2" : "sigma";
        if (std::find(q.asked_letters.begin(), q.asked_letters.end(), letter) != q.asked_letters.end()) return true;
    }
    for (const std::string& x : s.q) {
        if (x.size() == w.size() + 2 && x.ends_with("ly") && x.starts_with(w)) return true;
        if (char_count(w) >= 6 && char_count(x) >= 5 && x != w && one_edit_apart(x, w) &&
            !names_some_capability(s.index, normalize_word(x)))
            return true;
    }
    return false;
}

// A rank test named by its own words ("with a Mann-Whitney U test", "by
// Kruskal-Wallis") and asked to compare or to find a difference ("compare
// the two wards", "different weights"): comparing the samples is what the
// test does, so its result is asked. Only with every value stated; a question
// that names no test keeps its doubt, as the groups might be compared by
// their means.
bool compares_by_named_rank_test(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    if (s.procedure.topic.find("nonparametric") == std::string::npos) return false;
    bool compares = false;
    for (const std::string& w : s.q)
        if (w.starts_with("compar") || w == "differ" || w == "different" || w == "differs" || w == "differently")
            compares = true;
    if (!compares) return false;
    const SaidWords q = said_words(s);
    for (const std::string& w : distinctive_word_set(s.procedure.name))
        if (char_count(w) >= 5 && w != "large" && w != "sample" && w != "exact" && says_name_word(s, q, w)) return true;
    return false;
}

}  // namespace reader

}  // namespace qv
