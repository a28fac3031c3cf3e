// The asked phrase, interval tails, planning guesses and sample checks.
#include "ask/question/reader.h"
#include "ask/question/setting_words.h"

namespace qv {

namespace reader {

namespace {

// The words that may stand in the asked phrase for this capability, its
// result and the user's own things.
struct HeadWords {
    WordSet v;  // words of the capability's name, topic, keywords and asked result
    WordSet own_names;
    WordSet quantity_names;
    WordSet anchors;
    bool quantity_said = false;
    bool anchor_said = false;
    bool anchored = false;
    WordSet possessive;
    WordSet owners;
    bool everyday_probability = false;
    WordSet measured_words;
    WordSet contracted;
    bool everyday_size = false;
};

bool passes_as_own(const WordSet& v, const std::string& part) {
    const std::string nn = normalize_word(part);
    return char_count(nn) < 3 || is_stop_word(nn) || is_generic_data_word(nn) || v.contains(nn);
}

bool is_anchor(const ReadState& s, const WordSet& anchors, const std::string& nn) {
    return !is_generic_data_word(nn) && !is_stop_word(nn) && char_count(nn) >= 2 &&
           (anchors.contains(nn) || misspelt_word_of(s.index, nn, anchors));
}

bool users_own_word(const ReadState& s, const HeadWords& hw, const std::string& nn) {
    const bool anchored = hw.anchored, anchor_said = hw.anchor_said;
    const WordSet& possessive = hw.possessive;
    const WordSet& v = hw.v;
    // Only where the question states the values it needs: the user's data.
    if (!anchored || !s.reading.needs.empty() || names_some_capability(s.index, nn)) return false;
    if (possessive.contains(nn)) return true;
    // Before the capability's word a known word may qualify it ("running mean").
    if (!anchor_said) return false;
    if (s.index.idf.contains(nn)) return true;
    // A word the model does not know, unless it misspells another capability's.
    const std::vector<WordMatch>& m = word_matches(s.index, nn);
    return std::none_of(m.begin(), m.end(), [&](const WordMatch& x) {
        return x.weight >= kTwoEditsWeight && names_some_capability(s.index, x.term) && !v.contains(x.term);
    });
}

// The usual symbols of its results ("g1", "s") and the initials of its
// name ("CI" of a confidence interval), unless an input is written so.
bool own_result_symbol(const Lexicon& lex, const Procedure& p, const std::string& nn) {
    for (const ProcedureInput& in : p.inputs)
        if (lower_text(in.symbol) == nn) return false;
    for (const ProcedureOutput& o : p.outputs) {
        const std::string sym = lower_text(o.symbol);
        if (sym == nn) return true;
        // "ŷ", "p̂": a letter with a hat is the symbol written "y_hat", "p_hat".
        if (sym.ends_with("_hat") && sym.size() == 5 &&
            (nn == std::string(1, sym[0]) + "\u0302" || (sym[0] == 'y' && nn == "\u0177")))
            return true;
        // The letter a result's symbol begins with: "p" of p_value, "n" of n_per_group.
        const std::size_t cut = sym.find('_');
        if (cut != std::string::npos && sym.compare(0, cut, nn) == 0 && cut == nn.size()) return true;
        // A symbol the result's meaning writes with capitals: "G1", "S(t)", "F for treatments".
        for (const QuestionToken& t : tokenize_question(o.meaning))
            if (is_word(t) && t.lower == nn &&
                std::any_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                return true;
    }
    return initials_of_own_words(p, nn) || conventional_symbol_of_result(lex, p, nn);
}

// The asked words against the inputs: an input's words asked for are a doubt.
void doubt_asked_input(ReadState& s, const QuantityPhrase& phrase, const std::optional<std::size_t>& begin,
                       const WordSet& placed_labels, bool stated) {
    const Procedure& p = s.procedure;
    WordSet asked;
    for (const std::string& w : phrase.head) add_distinctive_word(asked, w);
    for (const std::string& w : phrase.qualifier) add_distinctive_word(asked, w);
    if (s.reading.target) {
        WordSet target_set;
        for (const ProcedureOutput& o : p.outputs) {
            if (o.symbol != *s.reading.target) continue;
            add_words(target_set, o.meaning);
            target_set.insert(normalize_word(lower_text(o.symbol)));
        }
        // "the chance the sample mean comes out under 372": the everyday
        // words for a probability name it as well as the word itself.
        if (target_set.contains(normalize_word("probability")))
            for (std::string_view w : {"chance", "odds", "likelihood"}) target_set.insert(normalize_word(w));
        const std::size_t c = overlap_count(asked, target_set);
        s.reading.own_score = static_cast<float>(c) + (*s.reading.target == p.primary ? 1.5f : 0.0f);
        // "90% CI for the mean": the initials of the capability's name say its
        // words, which name the result as fully as when spelt out.
        WordSet spelt_out = asked;
        for (const std::string& w : asked)
            for (std::string iw : initials_words(p, w)) spelt_out.insert(std::move(iw));
        const std::size_t c_spelt = overlap_count(spelt_out, target_set);
        // Words that name the capability ("a 20% trimmed mean", "McNemar's test
        // for paired data") ask for its main result, whatever input they describe too.
        const bool by_name = s.asked_by_name && *s.reading.target == p.primary;
        for (const ProcedureInput& in : p.inputs) {
            // "the Brown-Forsythe version of Levene's test": a choice the
            // question sets is a setting, not the asked quantity.
            if (in.type == "choice" && s.placed.contains(in.symbol)) continue;
            // "a two-sided t-test": the asked words' setting of a choice is no asked input.
            if (in.type == "choice" && std::all_of(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
                    return says_a_setting(p, h) || overlap_count(input_words(in), WordSet{normalize_word(h)}) == 0;
                }))
                continue;
            WordSet unlabelled = asked;
            std::erase_if(unlabelled, [&](const std::string& w) { return placed_labels.contains(w); });
            // A table the question states ("table row 1: 30, 12; row 2: ...",
            // "each row is a day") is described by its layout words, not asked for.
            if (in.type == "matrix" && s.placed.contains(in.symbol)) {
                static constexpr std::string_view kLayout[] = {"table", "row", "column", "block", "cell", "matrix"};
                const WordSet shared = input_words(in);
                if (std::all_of(unlabelled.begin(), unlabelled.end(), [&](const std::string& w) {
                        return !shared.contains(w) || std::find(std::begin(kLayout), std::end(kLayout), w) != std::end(kLayout);
                    }))
                    continue;
            }
            // "test for a difference between the gauges": the differences of the
            // pairs stated are what is tested, not what is asked.
            if (in.type == "vector" && s.placed.contains(in.symbol) && *s.reading.target == p.primary &&
                asks_test_for_difference(s))
                continue;
            // "how many must I survey to be within 4 points": a size asked
            // states in the same clause the inputs it is found from.
            if (s.placed.contains(in.symbol) && *s.reading.target == p.primary && asks_main_size(s)) continue;
            // "a range for the true mean at 90% confidence": the range is the interval asked.
            const bool interval_range = *s.reading.target == p.primary && asks_range_at_confidence(s);
            // "Depot A: mean 7.4 ...; do the means differ?": a value the
            // question states is not asked; whether they differ is the test's.
            const bool stated_and_tested =
                s.placed.contains(in.symbol) && *s.reading.target == p.primary && asks_whether_effect_exists(s);
            // Only an input stated by its symbol ("xbar = 41.5") leaves the
            // asked words free of it; one stated in words ("a mean of 420")
            // may still be what they ask.
            const bool by_symbol = [&] {
                for (std::size_t i = 0; i + 1 < s.n; ++i)
                    if (is_word(s.tokens[i]) && s.tokens[i].lower == lower_text(in.symbol) && s.tokens[i + 1].text == "=")
                        return true;
                return false;
            }();
            if (overlap_count(input_words(in), unlabelled) > (by_symbol ? std::max(c, c_spelt) : c) && !stated && !by_name && !interval_range &&
                !stated_and_tested &&
                !asks_chance_of_lasting_the_time(s, in) &&
                !(*s.reading.target == p.primary && asks_system_reliability_by_symbol(s)) &&
                !(*s.reading.target == p.primary && asks_reliability_as_function_of_time(s)) &&
                !says_keyword_holding(s, p, lower_text(in.symbol), begin)) {
                // "find the banana for the fraction defective": an everyday noun
                // no capability uses stands where the asked quantity is named,
                // and no word of the result is said ("the trimmed mean rent" says
                // it); a doubt of its own kind, whatever the gate trusts of the other.
                const auto unknown = std::max(c, c_spelt) > 0 ? phrase.head.end() : std::find_if(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
                    const std::string nn = normalize_word(h);
                    return char_count(nn) >= 3 && !is_stop_word(nn) && !is_generic_data_word(nn) &&
                           !placed_labels.contains(nn) && !s.index.idf.contains(nn) && !number_word_value(nn);
                });
                s.doubt(unknown != phrase.head.end()
                            ? fill2("the asked quantity is the input {}, and the asked '{}' is no word of any capability",
                                    in.symbol, normalize_word(*unknown))
                            : fill("the asked quantity is the input {}", in.symbol));
                break;
            }
        }
    }
}

HeadWords head_words(const ReadState& s, const QuantityPhrase& phrase, const std::optional<std::size_t>& begin,
                     std::size_t end) {
    const Procedure& p = s.procedure;
    HeadWords hw;
    WordSet& v = hw.v;
    add_words(v, p.name);
    add_words(v, p.topic);
    for (const std::string& k : p.keywords) add_words(v, k);
    if (const ProcedureOutput* o = output_of(p, s.reading.target)) {
        add_words(v, o->meaning);
        const std::string lower = lower_text(o->symbol);
        for (const std::string& part : split_at(lower, '_'))
            if (!part.empty()) v.insert(normalize_word(part));
        v.insert(normalize_word(lower));
    }
    hw.own_names = name_and_keyword_words(p);
    // The last words of the capability's name and of its result's meaning:
    // once one of them is said, a word after it that no capability uses
    // names the user's own things ("the median price", "mean weight loss").
    WordSet& quantity_names = hw.quantity_names;
    quantity_names.insert(last_head_word(p.name));
    if (const ProcedureOutput* o = output_of(p, s.reading.target)) {
        quantity_names.insert(last_head_word(o->meaning));
        quantity_names.insert(normalize_word(lower_text(o->symbol)));
    }
    // The words that name this capability or its result, last in its name or
    // a keyword ("median", "z-score", "predict"): said in the asked clause, the words around them that name
    // no capability are the user's own ("the median price", "the student's
    // z-score", "predict my bill").
    WordSet& anchors = hw.anchors;
    anchors = quantity_names;
    for (const std::string& k : p.keywords) anchors.insert(last_head_word(k));
    anchors.erase(std::string());
    const auto anchor = [&](const std::string& nn) { return is_anchor(s, anchors, nn); };
    bool& anchor_said = hw.anchor_said;
    for (std::size_t i = question_verb_span(s.tokens).first; begin && i < *begin && i < s.n; ++i)
        if (is_word(s.tokens[i]) && anchor(normalize_word(s.tokens[i].lower))) anchor_said = true;
    hw.anchored = anchor_said || std::any_of(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
        const auto parts = hyphen_parts(h);
        return anchor(normalize_word(h)) || std::any_of(parts.begin(), parts.end(), anchor);
    });
    WordSet& possessive = hw.possessive;
    for (std::size_t i = begin.value_or(s.n); i < end && i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (is_word(s.tokens[i]) && w.size() > 2 && w.ends_with("'s"))
            possessive.insert(normalize_word(without_apostrophes(w)));
    }
    // The owner written before the capability's word ("the student's
    // z-score") says whose result it is, not which.
    WordSet& owners = hw.owners;
    for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k) {
        const std::string nn = normalize_word(phrase.head[k]);
        if (!possessive.contains(nn)) continue;
        const std::vector<std::string> parts = hyphen_parts(phrase.head[k + 1]);
        if (anchor(normalize_word(phrase.head[k + 1])) || std::any_of(parts.begin(), parts.end(), anchor))
            owners.insert(nn);
    }
    hw.everyday_probability =
        (s.reading.target == p.primary && asks_main_probability(s)) || asks_failure_probability(s);
    WordSet& measured_words = hw.measured_words;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && measured_in_a_unit(s, i)) measured_words.insert(normalize_word(s.tokens[i].lower));
    // The phrase's words lose their apostrophes: "I'm" is read as "im".
    WordSet& contracted = hw.contracted;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && pronoun_contraction(s.tokens[i].lower))
            contracted.insert(without_apostrophes(s.tokens[i].lower));
    // "how many customers should I time": the words after "how many" say what is counted.
    hw.everyday_size = s.reading.target == p.primary && asks_main_size(s);
    return hw;
}

enum class HeadWordIs { Explained, EndsRequest, Unexplained };

// "How sure can we be about the share? 95% please": with a level of
// confidence placed, "how" and a word of sureness ask for the interval's
// limits, of a capability that gives them.
bool asks_how_sure_at_a_level(const ReadState& s, const std::string& nn) {
    if (!s.model.pack.lexicon.has("sureness_words", nn) || !s.placed.contains("confidence")) return false;
    if (lower_text(s.procedure.primary) != "lower" || !output_of(s.procedure, std::string("upper"))) return false;
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (word_at(s, i, "how") && is_word(s.tokens[i + 1]) && normalize_word(s.tokens[i + 1].lower) == nn) return true;
    return false;
}

// A word of the asked phrase's head that is no word of this capability: the
// user's own thing, a setting, or a word of the request explains it.
// "What's the typical amount?", "put a 95% range on how much they vary":
// the asked word is a word of a situation the question describes, one whose
// qualifier this capability's keywords say; it names the situation, not
// another quantity. A comparison's verdict is read by its own rules: its
// words explain nothing here.
bool heard_situation_word_of(const ReadState& s, const std::string& h) {
    const Lexicon& lex = s.model.pack.lexicon;
    for (const Situation* sit : situations_heard(s.model.pack, s.tokens)) {
        const bool verdict = std::any_of(sit->said.begin(), sit->said.end(), [](const std::vector<std::string>& clause) {
            return std::find(clause.begin(), clause.end(), "verdict_words") != clause.end();
        });
        if (verdict) continue;
        if (std::none_of(sit->tells.begin(), sit->tells.end(),
                         [&](const std::string& w) { return keywords_say(s.procedure, lower_text(w)); }))
            continue;
        for (const std::vector<std::string>& clause : sit->said)
            for (const std::string& cls : clause) {
                if (lex.has(cls, h)) return true;
                for (const std::vector<std::string>& ph : lex.phrases(cls))
                    if (std::find(ph.begin(), ph.end(), h) != ph.end()) return true;
            }
    }
    return false;
}

HeadWordIs explain_head_word(ReadState& s, const HeadWords& hw, const QuantityPhrase& phrase,
                             const std::optional<std::size_t>& begin, std::size_t end, const std::string& h,
                             const std::string& nn, const std::string& before_h) {
    const Procedure& p = s.procedure;
    const WordSet& v = hw.v;
    const bool anchored = hw.anchored;
    const WordSet& owners = hw.owners;
    const WordSet& measured_words = hw.measured_words;
    const auto passes = [&](const std::string& part) { return passes_as_own(v, part); };
    const auto users_own = [&](const std::string& w) { return users_own_word(s, hw, w); };
    if (says_a_setting(p, h)) return HeadWordIs::Explained;
    if (heard_situation_word_of(s, h)) return HeadWordIs::Explained;
    if (names_a_thing_of_the_setting(s, nn)) return HeadWordIs::Explained;
    if (names_a_fair_device(s, nn) || names_things_sorted_by_own_word(s, nn, v) ||
        names_the_numbered_trial(s, nn))
        return HeadWordIs::Explained;
    if ((writes_system_reliability(h) || writes_system_reliability(nn)) &&
        asks_system_reliability_by_symbol(s))
        return HeadWordIs::Explained;
    // "Assuming equal variances, is there ...": the verb opens a stated
    // setting of a capability that has one, not the asked quantity.
    if ((h == "assuming" || h == "assume" || h == "assumed") &&
        std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "choice"; }))
        return HeadWordIs::Explained;
    // "Without assuming normality, use the Kruskal-Wallis test": an
    // assumption set aside opens the request; it asks for nothing.
    if (sets_aside_an_assumption(s, *begin, end, h)) return HeadWordIs::Explained;
    // "sqaure", "valeu": two letters swapped in a word of this capability.
    if (char_count(nn) >= 5 && std::any_of(v.begin(), v.end(), [&](const std::string& w) {
            const std::vector<std::string> parts = hyphen_parts(w);
            return std::any_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return swapped_letters(part, nn); });
        }))
        return HeadWordIs::Explained;
    if (h.find('-') != std::string::npos) {
        const auto parts = split_at(h, '-');
        if (std::all_of(parts.begin(), parts.end(), passes)) return HeadWordIs::Explained;
    }
    if (users_own(nn) || owners.contains(nn)) return HeadWordIs::Explained;
    // "the minimum sample size", "the smallest n": a required size is the least that serves.
    if ((nn == "minimum" || nn == "smallest" || nn == "minimal" || nn == "least") && asks_main_size_result(s)) return HeadWordIs::Explained;
    if (difference_of_compared_groups(p, nn) || median_of_rank_test(p, nn)) return HeadWordIs::Explained;
    // What follows the verb ("compare basket values") names the compared data.
    if ((nn.starts_with("compar") || nn.starts_with("differ")) && compares_by_named_rank_test(s)) return HeadWordIs::EndsRequest;
    if (coefficient_of_named_measure(p, nn, before_h)) return HeadWordIs::Explained;
    if (names_expected_value(s, nn)) return HeadWordIs::Explained;
    // "the F statistic", "the test statistic": a test with a p-value
    // computes it from its statistic, whatever the letter.
    if ((nn == "statistic" || nn == "stat") &&
        has_p_value(p))
        return HeadWordIs::Explained;
    // "the critical value of the test statistic": the value that statistic is compared with.
    if ((nn == "statistic" || nn == "stat") && gives_critical_value(p)) return HeadWordIs::Explained;
    // "Chi-square goodness of fit: ... Equally common?": the question
    // names this capability beside every value it needs, and the asked
    // word names no other capability.
    if (s.reading.target == p.primary && !names_some_capability(s.index, nn) && says_its_name(s) &&
        !(names_a_world_measure(nn) && !anchored))
        return HeadWordIs::Explained;
    if (names_distributed_variable(s, p, nn)) return HeadWordIs::Explained;
    // "do the diets give different weight loss (kg)?": the thing measured, in its unit.
    if (measured_words.contains(nn)) return HeadWordIs::Explained;
    // "what price for a car aged 6?": a question for the line's value
    // at a point names the case it is asked for.
    if (s.reading.target == p.primary && asks_for_predicted_primary(s)) return HeadWordIs::Explained;
    if (nn == "range" && asks_range_at_confidence(s)) return HeadWordIs::Explained;
    if (asks_how_sure_at_a_level(s, nn)) return HeadWordIs::Explained;
    // "the top 5% get a distinction: what is the minimum mark?", "what
    // cut-off": the asked words name the value that cuts the share off.
    if (s.reading.target == p.primary && asks_value_beyond_tail_share(s)) return HeadWordIs::Explained;
    // "the overall reliability", "the combined reliability": of the whole system.
    if (p.primary == "reliability" && s.reading.target == p.primary &&
        (nn == "overall" || nn == "total" || nn == "combined" || nn == "whole" || nn == "entire"))
        return HeadWordIs::Explained;
    // Only of a capability that speaks of rates itself.
    if (v.contains("rate") && counted_before_asked_rate(s, *begin, end, nn)) return HeadWordIs::Explained;
    if (averaged_after_own_mean_name(p, phrase.head, static_cast<std::size_t>(&h - phrase.head.data()))) return HeadWordIs::Explained;
    return HeadWordIs::Unexplained;
}

// Whether the word `nn` (normalised) is written before token `end`: things
// named earlier in the question ("three greenhouses ... do the greenhouses differ?").
bool said_before(Tokens tokens, std::size_t end, const std::string& nn) {
    for (std::size_t i = 0; i < end && i < tokens.size(); ++i)
        if (is_word(tokens[i]) && normalize_word(tokens[i].lower) == nn) return true;
    return false;
}

// "Do men and women choose differently? 84 of 200 men ...": a word before the
// verdict that names a thing the question speaks of after the asked phrase
// names it as well as one said before would.
bool said_outside(Tokens tokens, std::size_t begin, std::size_t end, const std::string& nn) {
    if (said_before(tokens, begin, nn)) return true;
    for (std::size_t i = end; i < tokens.size(); ++i)
        if (is_word(tokens[i]) && normalize_word(tokens[i].lower) == nn) return true;
    return false;
}

// Each word of the asked phrase's head: a word of this capability, of the
// user's own things, or a doubt that it asks for something else.
void doubt_asked_head(ReadState& s, const QuantityPhrase& phrase, const std::optional<std::size_t>& begin,
                      std::size_t end, const WordSet& placed_labels, HeadWords& hw) {
    const Procedure& p = s.procedure;
    const WordSet& v = hw.v;
    const WordSet& own_names = hw.own_names;
    const WordSet& quantity_names = hw.quantity_names;
    bool& quantity_said = hw.quantity_said;
    bool& anchor_said = hw.anchor_said;
    const bool everyday_probability = hw.everyday_probability;
    // "for every extra hour, how many more marks?": the asked words say what
    // was measured, and the change per unit is the slope asked.
    if (s.reading.target == p.primary && lower_text(p.primary) == "slope" &&
        says_change_per_unit(s.model.pack.lexicon, s.tokens))
        return;
    // "are the tills different in how long people wait?", "do they differ by
    // how much they sell?": the phrase after the verdict says what was measured.
    std::size_t joint = begin ? *begin : 0;
    if (joint >= 1 && is_word(s.tokens[joint - 1]) && s.tokens[joint - 1].lower == "how") --joint;
    if (joint >= 2 && s.reading.target == p.primary && is_word(s.tokens[joint - 1]) &&
        (s.tokens[joint - 1].lower == "in" || s.tokens[joint - 1].lower == "by") && is_word(s.tokens[joint - 2])) {
        const std::string& before = s.tokens[joint - 2].lower;
        if ((before.starts_with("diff") || s.model.pack.lexicon.has("verdict_words", before)) && asks_whether_effect_exists(s))
            return;
    }
    const WordSet& contracted = hw.contracted;
    const bool everyday_size = hw.everyday_size;
    const auto anchor = [&](const std::string& nn) { return is_anchor(s, hw.anchors, nn); };
    const auto own_symbol = [&](const std::string& nn) { return own_result_symbol(s.model.pack.lexicon, p, nn); };
    bool first_said = false, verdict_said = false;
    // "do the branches differ?", "do the lamps make a difference?": the words
    // before the verdict that name things said earlier, or join them to it,
    // say what is compared, unless one names a capability.
    std::size_t subject_end = 0;
    if (s.reading.target == p.primary && asks_whether_effect_exists(s))
        for (std::size_t k = 1; k < phrase.head.size(); ++k)
            if (s.model.pack.lexicon.has("verdict_words", normalize_word(phrase.head[k]))) {
                subject_end = k;
                break;
            }
    // "Do men and women choose differently? 84 of 200 men ...": the asked
    // phrase breaks at "and" before its verdict; its words that name things
    // the question speaks of elsewhere still say what is compared.
    bool verdict_follows = false;
    if (subject_end == 0 && begin && s.reading.target == p.primary && asks_whether_effect_exists(s))
        for (std::size_t k = *begin; k < end && k < s.n && !verdict_follows; ++k)
            verdict_follows = is_word(s.tokens[k]) && s.model.pack.lexicon.has("verdict_words", normalize_word(s.tokens[k].lower));
    std::string head_before;
    for (std::size_t at = 0; at < phrase.head.size(); ++at) {
        const std::string& h = phrase.head[at];
        const std::string nn = normalize_word(h);
        const std::string before_h = std::exchange(head_before, h);
        // "does" is a stop word whose normal form ("doe") is not.
        if (is_stop_word(nn) || is_stop_word(lower_text(h)) || is_generic_data_word(nn)) continue;
        if (at < subject_end && !names_some_capability(s.index, nn) &&
            (said_before(s.tokens, begin ? *begin : 0, nn) || s.model.pack.lexicon.has("verbs_before_a_verdict", nn)))
            continue;
        if (verdict_follows && !names_some_capability(s.index, nn) && said_outside(s.tokens, *begin, end, nn)) continue;
        if (contracted.contains(h)) continue;
        // "were they faster?", "is it fair?": the verdict a test gives, said plainly, asks for no quantity;
        // "are they really different?": nor does a word that only stresses it.
        // "are they different in how long people wait?": what follows the verdict says what was measured.
        if (verdict_said && !s.model.pack.lexicon.has("emphasis_words", h)) break;
        if (s.reading.target == p.primary &&
            (s.model.pack.lexicon.has("verdict_words", nn) || s.model.pack.lexicon.has("emphasis_words", h)) &&
            asks_whether_effect_exists(s)) {
            verdict_said = verdict_said || s.model.pack.lexicon.has("verdict_words", nn);
            continue;
        }
        if (everyday_size) break;
        if (everyday_probability && std::exchange(first_said, true)) break;
        if (everyday_probability) continue;
        if (quantity_said && !s.index.idf.contains(nn) && h.find('-') == std::string::npos) continue;
        // "the four runs": a count written as a word names no quantity.
        if (number_word_value(nn)) continue;
        // "a ninety five percent interval": the mark of that number, as "%" is.
        if (nn == "percent" && number_word_value(before_h)) continue;
        if (quantity_names.contains(nn)) quantity_said = true;
        if (anchor(nn)) anchor_said = true;
        if (placed_labels.contains(nn)) continue;
        if (describes_listed_data(s, *begin, end, nn)) continue;
        if (moment_of_variable(s, *begin, end, nn, v)) continue;
        if (labels_an_exercise(s, nn)) continue;
        if (char_count(nn) < 3) {
            if (own_names.contains(nn) || own_symbol(nn) || written_in_probability_statement(s.tokens, nn)) continue;
            if (labels_a_part(s, nn)) continue;
            if (short_word_not_a_symbol(s, nn)) continue;
            if (slash_abbreviation_at(s.tokens, *begin, end, h)) continue;
            if ((nn == "r" || nn == "s" || nn == "ŝ") && s.reading.target == p.primary &&
                asks_reliability_as_function_of_time(s))
                continue;
            s.doubt(fill("the asked quantity is written as the symbol '{}'", nn));
            break;
        }
        if (v.contains(nn) || own_symbol(nn) || misspelt_word_of(s.index, nn, v)) continue;
        // "median absolut deviaton": a word one letter off a name word of
        // another capability names that one, not what was measured.
        if (h.find('-') == std::string::npos)
            if (const auto other = misspelt_name_word_of_other(s.index, h, v)) {
                s.doubt(fill("the question asks about '{}', which this capability does not mention", *other));
                break;
            }
        const HeadWordIs is = explain_head_word(s, hw, phrase, begin, end, h, nn, before_h);
        if (is == HeadWordIs::Explained) continue;
        if (is == HeadWordIs::EndsRequest) break;
        s.doubt(fill("the asked '{}' is not a word of this capability", nn));
        break;
    }
}

// The words after "of" in the asked phrase against what this capability names.
void doubt_asked_qualifier(ReadState& s, const QuantityPhrase& phrase) {
    const Procedure& p = s.procedure;
    WordSet o_set;
    add_words(o_set, p.name);
    for (const ProcedureOutput& o : p.outputs) {
        add_words(o_set, o.meaning);
        o_set.insert(normalize_word(lower_text(o.symbol)));
    }
    for (const ProcedureInput& in : p.inputs) add_words(o_set, in.meaning);
    for (const std::string& k : p.keywords) add_words(o_set, k);
    const bool plural = std::any_of(phrase.qualifier.begin(), phrase.qualifier.end(),
                                    [](const std::string& w) { return normalize_word(w) != w; });
    // "the regression line of heart rate on speed": a word that labels a run
    // of the user's values names that data, whatever capability it names too.
    const WordSet labels = value_labels(s);
    // "the critical value for a goodness-of-fit test", "for my paired test",
    // "critical F for my ANOVA": the words name the test the value serves.
    if (gives_critical_value(p))
        for (const std::string& w : phrase.qualifier)
            for (const std::string& part : hyphen_parts(w))
                if (s.model.pack.lexicon.has("names_the_test", part)) return;
    std::string previous_part;
    for (std::size_t qi = 0; qi < phrase.qualifier.size(); ++qi) {
        const std::string& w = phrase.qualifier[qi];
        // "my test scores", "the test results": with values stated, a test
        // before the word for its marks says what the values are.
        const std::string next = qi + 1 < phrase.qualifier.size() ? normalize_word(phrase.qualifier[qi + 1]) : "";
        const bool marks_of_a_test = (w == "test" || w == "exam") && s.states_values &&
                                     (next == "score" || next == "result" || next == "mark" || next == "grade");
        for (const std::string& part : hyphen_parts(w)) {
            const std::string before = std::exchange(previous_part, part);
            if (is_stop_word(part) || is_generic_data_word(part)) continue;
            if (marks_of_a_test) continue;
            // "the line's fill", "the power" over readings in kW: a thing of the user's setting.
            if (names_a_thing_of_the_setting(s, normalize_word(without_apostrophes(part)))) continue;
            // "exactly two sixes", "the two speeds": a count written as a word names no result.
            if (number_word_value(part)) continue;
            if (parameter_symbol_named(part, o_set)) continue;
            // "of the chi squared distribution": the family this capability's words just named.
            if (part == "distribution" && o_set.contains(before)) continue;
            if (labels.contains(part)) continue;
            if (difference_of_compared_groups(p, part)) continue;
            if (rate_of_a_proportion(s, part)) continue;
            if (everyday_compound(before, part)) continue;
            // Only with values stated and a following noun that names no capability:
            // "the first success" still tells the geometric apart.
            if (order_word(part) && s.states_values && !next.empty() && !is_stop_word(next) &&
                !names_capability_as_said(s, next))
                continue;
            // "the survival rate", "the side-effect percentage": for a proportion the
            // words before the rate say what was counted.
            if ((next == "rate" || next == "percentage" || next == "proportion") && rate_of_a_proportion(s, "rate"))
                continue;
            if (coefficient_of_named_measure(p, part, before)) continue;
            // "the reliability of the line": the system it is of.
            if (p.primary == "reliability" && s.reading.target == p.primary) continue;
            // "an interval for the population correlation": an interval estimates a population's value.
            // "the critical value of the test statistic": what that statistic is compared with.
            if ((part == "statistic" || part == "stat") && gives_critical_value(p)) continue;
            // "the critical value ... for a test of independence": the words from
            // "test" on name the test the value serves.
            if ((part == "test" || part == "tests") && gives_critical_value(p)) return;
            // So does one for "the true mean", the value the sample estimates.
            if ((part == "population" || part == "true") && lower_text(p.name).find("interval") != std::string::npos)
                continue;
            // The words after "of" that name no capability say what the values measure: "the
            // lifetimes" when values are stated; without values, a plural still names the user's
            // data ("the house prices"), while "the mean of life" asks nothing of this model.
            if (!names_capability_as_said(s, part) && (s.states_values || plural)) continue;
            if (!o_set.contains(part)) {
                s.doubt(fill("the question asks about a result of '{}', which this capability does not name", part));
                return;
            }
        }
    }
}

}  // namespace

// The asked phrase, the own score, and the asked words against this
// capability's words.
void read_asked_phrase(ReadState& s) {
    const Procedure& p = s.procedure;
    const std::size_t end = question_verb_span(s.tokens).second;
    QuantityPhrase phrase;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (begin) phrase = quantity_phrase(s.tokens, s.n, *begin, end);
    if (begin && labels_of_values(s, *begin, end)) phrase = QuantityPhrase{};
    const bool asks_letter = asks_target_letter_by_equals_mark(s);
    if (asks_letter) {
        phrase = QuantityPhrase{};
        phrase.head = words_before_equals_mark(s);
        if (phrase.head.empty()) phrase.head = letter_opening_with_equals_mark(s);
    }
    // "X ~ B(20, 0.3): mean, sd": the list after the colon is the request, and
    // the words before it state the setting.
    const bool own_results = asks_own_results(s);
    if (begin && own_results && asked_result_list(s, begin).empty()) phrase = QuantityPhrase{};
    // A question that says the capability's name beside every value it needs
    // ("... Does Bartlett's test say they differ?") asks for its main result.
    // "P(X > 3)" or "binomcdf(20, 0.15, 4)" is what is asked
    const bool stated = states_own_probability(s.model.pack.notation, p, s.tokens) || calls_own_function(s.model.pack.notation, p, s.tokens);
    // "..., n2 = 310, H1: p1 > p2": a test's alternative written out asks for the test.
    const bool hypothesis = states_alternative_hypothesis(s.tokens) && has_alternative_input(p);
    if (phrase.head.empty() && !(s.reading.target == s.procedure.primary && says_its_name(s)) && !stated && !hypothesis &&
        !asks_directional_claim(s) && !asks_to_test_whether(s) && !asks_whether_effect_exists(s) &&
        !(s.reading.target == s.procedure.primary && asks_test_for_difference(s)) &&
        !(s.reading.target && asks_by_equals_mark(s)) && !asks_letter && !own_results &&
        !(s.reading.target == s.procedure.primary && (asks_for_own_interval(s) || says_name_of_shared_result(s))) &&
        !(s.reading.target == s.procedure.primary && states_bare_event(s)) &&
        !(s.reading.target == s.procedure.primary && writes_own_critical_symbol(s)) &&
        !(s.reading.target == s.procedure.primary && asks_system_reliability_by_symbol(s)) &&
        !(s.reading.target == s.procedure.primary && asks_reliability_as_function_of_time(s)) &&
        !asks_chart_result_tersely(s) && !asks_whether_listed_value_is_outlier(s) &&
        !(s.reading.target == s.procedure.primary && compares_main_result_with_mark(s)) &&
        !(s.reading.target == s.procedure.primary && situation_tells_say(s.model.pack, s.tokens, p)))
        s.doubt("the question does not say which quantity it asks for");

    WordSet placed_labels = begin ? labels_of_placed_values(s, *begin, end) : WordSet{};
    for (std::string w : labels_of_placed_lists(s)) placed_labels.insert(std::move(w));
    doubt_asked_input(s, phrase, begin, placed_labels, stated);

    if (stated) return;
    if (!phrase.head.empty()) {
        HeadWords hw = head_words(s, phrase, begin, end);
        doubt_asked_head(s, phrase, begin, end, placed_labels, hw);
    }
    if (!phrase.qualifier.empty()) doubt_asked_qualifier(s, phrase);
}

// "t* for a 90% confidence interval", "z alpha/2": the critical value of an
// interval, or of alpha split over two tails, is two-tailed; only when the
// question writes no side, tail or bound at all.
void read_interval_tails(ReadState& s) {
    if (std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                     [](const ProcedureInput& in) { return meaning_has(in, {"1 - confidence"}); }))
        return;
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "two-tailed") != in->choices.end()) tails = in;
    if (!tails) return;
    static constexpr std::string_view kSide[] = {"sided", "tailed", "tail", "tails", "upper", "lower", "left",
                                                 "right", "bound", "bounds", "greater", "less", "directional"};
    bool interval = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::Symbol && (t.text == "<" || t.text == ">" || t.text == "<=" || t.text == ">="))
            return;
        // "t*", "z*": the multiplier of an interval.
        if (star_of_critical_value(s, i)) interval = true;
        if (!is_word(t)) continue;
        for (const std::string& w : split_at(t.lower, '-')) {
            if (std::find(std::begin(kSide), std::end(kSide), w) != std::end(kSide)) return;
            if (w == "ci" || w == "interval" || w == "confidence" || w == "confident") interval = true;
        }
        // "alpha/2", "α/2": half of alpha in each tail.
        if ((t.lower == "alpha" || t.lower == "α") && i + 2 < s.n && s.tokens[i + 1].text == "/" &&
            s.tokens[i + 2].kind == QuestionTokenKind::Number && s.tokens[i + 2].value == 2) {
            interval = true;
            s.used[i + 2] = true;
        }
    }
    if (interval) s.placed.insert_or_assign(tails->symbol, InputValue::text("two-tailed"));
}

// "two tail", "2-tailed", "two taled", "both tails": both tails said in the
// short or slipped forms people type, where a choice of tails is open.
void read_both_tails_said(ReadState& s) {
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "two-tailed") != in->choices.end()) tails = in;
    if (!tails) return;
    auto tail_word = [](std::string_view w, bool plural) {
        return w == "tail" || w == "tailed" || w == "taled" || w == "tialed" || w == "tailled" ||
               (plural && (w == "tails" || w == "sides"));
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) && !(s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].text == "2"))
            continue;
        const std::vector<std::string> parts = split_at(s.tokens[i].lower, '-');
        bool both = parts.size() == 2 && (parts[0] == "two" || parts[0] == "2") && tail_word(parts[1], false);
        std::size_t j = i + 1;
        if (j < s.n && s.tokens[j].text == "-") ++j;
        const std::string& w = s.tokens[i].lower;
        if (!both && j < s.n && is_word(s.tokens[j]))
            both = ((w == "two" || w == "2") && tail_word(s.tokens[j].lower, false)) ||
                   (w == "both" && tail_word(s.tokens[j].lower, true));
        if (!both) continue;
        s.placed.insert_or_assign(tails->symbol, InputValue::text("two-tailed"));
        return;
    }
}

// "a pilot suggested around 60%", "earlier audits found about 8%": a share
// written right after a word of estimate is the planning guess of the
// proportion, wherever the sentence also states the margin; only the one such share.
void read_planning_guess_beside_hint(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    static constexpr std::string_view kHints[] = {"about", "around", "roughly", "approximately", "near", "nearly",
                                                  "approx", "circa"};
    static constexpr std::string_view kMargin[] = {"margin", "error", "within", "plus", "minus", "width", "precision",
                                                   "confidence", "confident", "level"};
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0 && x < 1)) continue;
        const std::string& before = s.tokens[i - 1].lower;
        if (std::find(std::begin(kHints), std::end(kHints), before) == std::end(kHints)) continue;
        bool margin = false;
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < i; ++k)
            for (std::string_view w : kMargin) margin = margin || word_at(s, k, w);
        if (margin) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const std::size_t pm = percent_mark(s, *found);
    s.place(guess->symbol, InputValue::real(pm > 0 ? s.tokens[*found].value / 100.0 : s.tokens[*found].value));
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

// "no prior estimate", "p unknown", "no idea what the proportion is": with no
// planning guess, the usual plan takes p = 0.5; the negation then says just that.
void read_no_planning_guess(ReadState& s) {
    const ProcedureInput* guess = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"planning guess"}); });
    if (!guess) return;
    static constexpr std::string_view kGuess[] = {"estimate", "estimates", "guess", "idea", "information", "info",
                                                  "knowledge", "data", "value", "figure"};
    static constexpr std::string_view kEarlier[] = {"prior", "previous", "earlier", "preliminary", "pilot", "advance",
                                                    "reliable", "planning", "good"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if ((w == "p" || w == "proportion") && word_at(s, i + 1, "unknown")) {
            s.place(guess->symbol, InputValue::real(0.5));
            return;
        }
        if (w != "no" && w != "without") continue;
        std::size_t j = i + 1;
        if (word_at(s, j, "a") || word_at(s, j, "any")) ++j;
        const bool earlier = j < s.n && is_word(s.tokens[j]) &&
                             std::find(std::begin(kEarlier), std::end(kEarlier), s.tokens[j].lower) != std::end(kEarlier);
        if (earlier) ++j;
        if (!(j < s.n && is_word(s.tokens[j]))) continue;
        const std::string& noun = s.tokens[j].lower;
        if (std::find(std::begin(kGuess), std::end(kGuess), noun) == std::end(kGuess)) continue;
        // "no data" alone may say anything; "no prior data", "no idea", "no estimate" say there is no guess.
        if (!earlier && noun != "idea" && noun != "estimate" && noun != "guess") continue;
        s.place(guess->symbol, InputValue::real(0.5));
        if (w == "no") s.reading.table_tokens.push_back(i);
        return;
    }
}

// "n1 = n2 = 150": both groups' sizes written equal in one chain are the
// size of each group.
void read_equal_group_sizes(ReadState& s) {
    const ProcedureInput* n = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"size per group"}); });
    if (!n) return;
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        if (!word_at(s, i, "n1") || s.tokens[i + 1].text != "=" || !word_at(s, i + 2, "n2") ||
            s.tokens[i + 3].text != "=" || !free_number_at(s, i + 4))
            continue;
        const double x = s.tokens[i + 4].value;
        if (!(x >= 1) || x != std::trunc(x)) return;
        place_number(s, *n, i + 4, x, true);
        s.used[i + 4] = true;
        return;
    }
}

// "the 40th percentile" read by a capability one of whose keywords fixes
// another rank ("50th percentile" of the median): the question asks for a
// different quantity.
void check_other_ordinal_of_keyword(ReadState& s) {
    for (const std::string& k : s.procedure.keywords) {
        std::size_t d = 0;
        while (d < k.size() && std::isdigit(static_cast<unsigned char>(k[d]))) ++d;
        if (d == 0 || d + 3 > k.size() || k[d + 2] != ' ') continue;
        const double own = std::stod(k.substr(0, d));
        const std::string word = normalize_word(lower_text(k.substr(d + 3)));
        for (std::size_t i = 0; i + 2 < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || !is_ordinal_suffix(s.tokens, i + 1) ||
                !is_word(s.tokens[i + 2]) || normalize_word(s.tokens[i + 2].lower) != word || s.tokens[i].value == own)
                continue;
            s.doubt(fill2("the question asks for the {}th {}, which this capability does not give",
                          s.tokens[i].text, word));
            return;
        }
    }
}

// Whether the model has a capability of this name ("Population variance").
bool has_capability_named(const ReadState& s, const std::string& name) {
    return std::any_of(s.model.pack.procedures.begin(), s.model.pack.procedures.end(),
                       [&](const Procedure& p) { return p.name == name; });
}

// Whether the word at k is one of ws, as written in lower case.
bool word_among(const ReadState& s, std::size_t k, std::initializer_list<std::string_view> ws) {
    return k < s.n && word_is_one_of(s.tokens[k], ws);
}

// "treated as the population", "the whole population", "not a sample": the
// question says its data are the whole population, so a sample statistic
// that has a population sibling ("Sample variance" and "Population
// variance") is not the one asked for.
void check_whole_population_said(ReadState& s) {
    const std::string& name = s.procedure.name;
    if (!name.starts_with("Sample ") || !has_capability_named(s, "Population " + name.substr(7))) return;
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) { return word_among(s, k, ws); };
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool whole = word(i, {"population"}) && i >= 1 &&
                           (word(i - 1, {"whole", "entire", "full"}) ||
                            (i >= 2 && word(i - 1, {"the", "a"}) && word(i - 2, {"as"})));
        const bool not_sample = word(i, {"not"}) && word(i + 1, {"a"}) && word(i + 2, {"sample"});
        // "a sample, not the whole population" says the opposite.
        const bool negated = whole && ((i >= 2 && word(i - 2, {"not", "nor", "no"})) ||
                                       (i >= 3 && word(i - 3, {"not", "nor", "no"})));
        if ((whole && !negated) || not_sample) {
            s.doubt("the question says its values are the whole population");
            return;
        }
    }
}

// "standart deviaton of a sample", "sample varience pls", "treating these as
// a sample": the values said to be a sample are read by the sample's
// capability, not its population sibling, even when the name's words are
// misspelt or loose. A question that says "population" too, or that the
// values are "not a sample", keeps both.
void check_sample_said(ReadState& s) {
    const std::string& name = s.procedure.name;
    if (!name.starts_with("Population ") || !has_capability_named(s, "Sample " + name.substr(11))) return;
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) { return word_among(s, k, ws); };
    bool sample = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (word(i, {"population", "populations", "whole", "entire", "every", "census"})) return;
        if (!word(i, {"sample", "sampled"})) continue;
        const bool negated = (i >= 1 && word(i - 1, {"not", "no", "nor"})) || (i >= 2 && word(i - 2, {"not", "no", "nor"}));
        if (negated) return;
        sample = true;
    }
    if (sample) s.doubt("the question says its values are a sample");
}

// Whether the question names a design of `samples` samples (1 or 2):
// "one-sample", "1-sample", "single sample", "two-sample", "2 - sample".
bool names_sample_design(const ReadState& s, int samples) {
    const std::string_view word = samples == 1 ? "one" : "two", digit = samples == 1 ? "1" : "2";
    const std::string joined = std::string(word) + "-sample", joined_digit = std::string(digit) + "-sample";
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const std::string& w = t.lower;
        const bool digit_joined = t.kind == QuestionTokenKind::Number && t.text == digit && i + 2 < s.n &&
                                  s.tokens[i + 1].text == "-" && word_at(s, i + 2, "sample");
        if (digit_joined) return true;
        if (!is_word(t)) continue;
        if (w == joined || w == joined_digit || (samples == 1 && w == "single-sample")) return true;
        if ((w == word || (samples == 1 && w == "single")) && word_at(s, i + 1, "sample")) return true;
        if (w == word && i + 2 < s.n && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "sample")) return true;
    }
    return false;
}

// "power of a one-sample z test" read by a two-sample capability: the
// question names the other design, so this reading stays in doubt.
void check_one_sample_named(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("two-sample") == std::string::npos) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "another" || w == "other" || w == "second" || w == "both" || w == "two-sample") return;
    }
    if (names_sample_design(s, 1))
        s.doubt("the question names a one-sample design, which this two-sample capability is not");
}

// "a one-sided two-sample z test" read by a one-sample capability: the
// question names the other design ("one" of "one-sided" says nothing of it).
void check_two_sample_named(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("one-sample") == std::string::npos) return;
    if (!names_sample_design(s, 1) && names_sample_design(s, 2))
        s.doubt("the question names a two-sample design, which this one-sample capability is not");
}

// A sample size is a whole count: "80%" or "0.8" read into one ("how many per
// group for 80% power") was another quantity's value.
void check_whole_sample_sizes(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number" || !(meaning_has(in, {"sample size", "number of pairs"}))) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !it->second.is_float()) continue;
        const double x = it->second.as_float();
        if (x != std::trunc(x) || x < 1) {
            s.doubt(fill("{} is a sample size, which a whole number of one or more gives", in.symbol));
            return;
        }
    }
}

// Whether a capability's results include a critical value.
bool gives_critical_value(const Procedure& p) {
    return std::any_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "critical_value"; });
}

}  // namespace reader

}  // namespace qv
