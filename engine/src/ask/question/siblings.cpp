// Checks against sibling capabilities: keyword phrases, arrangements,
// sample sizes, margins and tested quantities that tell one from another.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// A capability's keywords as normalised word sequences; every reading
// compares them against its siblings, so they are made once per capability.
const std::vector<std::vector<std::string>>& keyword_phrases(const Procedure& p) {
    struct Entry {
        std::vector<std::string> keywords;
        std::vector<std::vector<std::string>> phrases;
    };
    thread_local std::unordered_map<const Procedure*, Entry> cache;
    auto it = cache.find(&p);
    if (it != cache.end() && it->second.keywords == p.keywords) return it->second.phrases;
    if (cache.size() > 2048) cache.clear();
    Entry e{p.keywords, {}};
    for (const std::string& k : p.keywords) e.phrases.push_back(normalized_phrase(k));
    Entry& slot = cache[&p];
    slot = std::move(e);
    return slot.phrases;
}

bool contains_phrase(const std::vector<std::vector<std::string>>& phrases, const std::vector<std::string>& phrase) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& k) {
        return std::search(k.begin(), k.end(), phrase.begin(), phrase.end()) != k.end();
    });
}

// Whether one of `phrases` holds `phrase`, unless it is only the phrase
// negated and the question does not say it so: "fewer than 3" is not the "no
// fewer than" of a sibling, "no fewer than 3" is; "equal variances" is not
// the "without assuming equal variances" of a sibling.
bool says_containing_phrase(const SaidWords& q, const std::vector<std::vector<std::string>>& phrases,
                            const std::vector<std::string>& phrase) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& k) {
        const auto at = std::search(k.begin(), k.end(), phrase.begin(), phrase.end());
        if (at == k.end()) return false;
        const bool negated = std::any_of(k.begin(), at, [](const std::string& w) {
            return w == "no" || w == "not" || w == "without";
        });
        return !negated || says_phrase(q, k);
    });
}

// A keyword of `p` the question says whose distinctive word `other`'s
// document never holds ("normal approximation" for the large-sample test
// beside the exact one, "divisor n" for the population SD): it tells the two
// apart as well as a name word would.
bool says_telling_keyword(const ReadState& s, const SaidWords& q, const Procedure& p, const Procedure& other,
                          std::size_t min_words) {
    // A misspelling among the keywords ("varience") says a name word, not a
    // new one; it tells this one only when that word is not the other's too
    // ("seris" of a series system beside a parallel one).
    const std::vector<std::string> name_words = phrase_words(other.name);
    auto misspells_name = [&](std::string_view w) {
        return std::any_of(name_words.begin(), name_words.end(), [&](const std::string& n) {
            return n != w && char_count(n) >= 5 && one_edit_apart(n, w);
        });
    };
    std::size_t doc = s.index.documents.size();
    for (std::size_t d = 0; d < s.index.documents.size(); ++d)
        if (s.index.documents[d].key == other.key) { doc = d; break; }
    if (doc == s.index.documents.size()) return false;
    for (const std::vector<std::string>& phrase : keyword_phrases(p)) {
        // A one-word keyword right before a number ("over 175") is a bound
        // and tells the two apart as a phrase would.
        const bool bound = min_words >= 2 && phrase.size() == 1 && says_phrase(q, {phrase[0], "#"});
        // A keyword of two words or more may hold a percentage between its words.
        const bool said = says_phrase(q, phrase) || (phrase.size() >= 2 && says_past_percents(q, phrase));
        if ((phrase.size() < min_words && !bound) || !said) continue;
        // The other's phrase of two words or more that none of this one's
        // keywords or its name holds ("divisor n" beside "divisor n - 1").
        if (min_words >= 2 && !says_containing_phrase(q, keyword_phrases(other), phrase) &&
            !contains_phrase({normalized_phrase(other.name)}, phrase))
            return true;
        for (const std::string& w : phrase)
            if (char_count(w) >= 4 && !is_stop_word(w) && !is_generic_data_word(w) && !misspells_name(w) &&
                !word_in_groups(s.index.documents, doc, w))
                return true;
    }
    return false;
}

// Whether an input of `p` that the question names outright ("λ = 1.5", "p =
// 0.5") has no counterpart among the sibling's inputs, by symbol or by a word
// of its meaning: a value the sibling could not take tells the two apart.
bool names_input_sibling_lacks(const ReadState& s, const Procedure& sib) {
    auto names = [](const ProcedureInput& in, std::string_view w) {
        if (lower_text(in.symbol) == w) return true;
        const std::vector<std::string> m = content_words(in.meaning);
        return std::find(m.begin(), m.end(), w) != m.end();
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number)
            continue;
        const std::string w = normalize_word(s.tokens[i].lower);
        const bool own = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return is_scalar_type(in.type) && s.placed.contains(in.symbol) && names(in, w);
        });
        if (own && std::none_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& in) { return names(in, w); }))
            return true;
    }
    return false;
}

// Whether a placed number stands in the question in digits, as written or
// as a percentage of it.
bool written_in_digits(const ReadState& s, const InputValue& value) {
    const json::Value v = input_value_to_json(value);
    const json::Number* num = v.if_number();
    if (!num) return false;
    const double x = num->to_double();
    return std::any_of(s.tokens.begin(), s.tokens.end(), [&](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number && (t.value == x || std::abs(t.value - x * 100.0) < 1e-9);
    });
}

// "with 30 per group, what is the power" beside the sample size's capability,
// "for 80% power, how many per group" beside the power's: a value placed in
// an input that is the sibling's main result (its symbol, or the part of it
// before "_": n of n_per_group), and no input of the sibling, says the
// question gives what the sibling computes, so it does not ask for it.
bool states_siblings_result(const ReadState& s, const Procedure& sib) {
    // A question that asks for the sibling's result by name is the sibling's.
    if (read_asked_output(sib, s.tokens) == sib.primary) return false;
    const std::string result = lower_text(sib.primary);
    const std::string head = result.substr(0, result.find('_'));
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        auto it = s.placed.find(in.symbol);
        if (!is_scalar_type(in.type) || it == s.placed.end() || (sym != result && sym != head)) continue;
        if (std::any_of(sib.inputs.begin(), sib.inputs.end(),
                        [&](const ProcedureInput& x) { return lower_text(x.symbol) == sym; }))
            continue;
        // Written in digits: "compare two means" counts the groups, no size.
        if (written_in_digits(s, it->second)) return true;
    }
    return false;
}

// "the last survey suggested about 22%" beside the sample size for a
// proportion: a value the question states that this reading places in an
// input with a default the sibling has no input for (the planning guess of
// p, beside the mean's sigma) is a value the sibling would leave unread.
bool places_option_sibling_lacks(const ReadState& s, const Procedure& sib) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.required || !in.default_value || !in.default_value->is_number() || !is_scalar_type(in.type)) continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        // The sibling has it under another symbol when a word of its meaning
        // is the symbol ("mean" beside a mean called mu).
        const std::string sym = lower_text(in.symbol);
        if (std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& x) {
                const std::vector<std::string> m = content_words(x.meaning);
                return lower_text(x.symbol) == sym || std::find(m.begin(), m.end(), sym) != m.end();
            }))
            continue;
        if (written_in_digits(s, it->second)) return true;
    }
    return false;
}

// Whether the ordinal phrase of a count of successes and the trial it comes
// on ("the 3rd head comes on the 7th flip") was read, and the sibling has no
// input for the successes required: only a waiting-time capability reads it.
bool ordinal_trials_tell(const ReadState& s, const Procedure& sib) {
    if (!s.ordinal_trials) return false;
    return std::none_of(sib.inputs.begin(), sib.inputs.end(),
                        [](const ProcedureInput& in) { return meaning_has(in, {"successes required"}); });
}

// Whether the question writes the capital initials of a run of the name
// holding `w` ("CI" says confidence and interval): the initials say the
// words, unless they are the sibling's initials too ("MAD").
bool says_by_initials(const ReadState& s, const Procedure& sib, std::string_view w) {
    for (const QuestionToken& t : s.tokens) {
        if (!is_acronym(t, true) || name_initials(sib, t.lower)) continue;
        const std::vector<std::string> words = initials_words(s.procedure, t.lower);
        if (std::find(words.begin(), words.end(), w) != words.end()) return true;
    }
    return false;
}

// Whether the sibling takes a table of a fixed shape, written at the start
// of its meaning ("2 x 2 table of counts"), and the table this reading placed
// has another: a 3 x 2 table cannot be the sibling's.
bool table_shape_rules_out(const ReadState& s, const Procedure& sib) {
    for (const ProcedureInput& in : sib.inputs) {
        if (in.type != "matrix") continue;
        const std::vector<QuestionToken> m = tokenize_question(in.meaning);
        if (m.size() < 3 || m[0].kind != QuestionTokenKind::Number || m[2].kind != QuestionTokenKind::Number ||
            (m[1].lower != "x" && m[1].text != "*"))
            continue;
        for (const NamedInput& placed : s.reading.inputs) {
            const json::Value v = input_value_to_json(placed.value);
            const json::Array* rows = v.if_array();
            if (!rows || rows->empty() || !rows->front().is_array()) continue;
            const std::size_t cols = rows->front().if_array()->size();
            if (static_cast<double>(rows->size()) != m[0].value || static_cast<double>(cols) != m[2].value) return true;
        }
    }
    return false;
}

// "Are type and shift related?", "is smoking associated with gender": the
// word said of two variables, not of samples ("related samples"), asks
// whether they go together, which a capability keyed so tells from a
// sibling that is not.
bool says_variables_related(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto keyed = [](const Procedure& c, std::string_view w) {
        return std::find(c.keywords.begin(), c.keywords.end(), w) != c.keywords.end();
    };
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const std::string& w = s.tokens[i].lower;
        // "is preference independent of region?" asks the same of the two.
        if (w == "independent" && word_at(s, i + 1, "of") && keyed(p, "independence") && !keyed(sib, "independence"))
            return true;
        if (!is_word(s.tokens[i]) || (w != "related" && w != "associated") || !keyed(p, w) || keyed(sib, w)) continue;
        if (i + 1 == s.tokens.size() || !is_word(s.tokens[i + 1]) || s.tokens[i + 1].lower == "to" ||
            s.tokens[i + 1].lower == "with")
            return true;
    }
    return false;
}

// A name's distinctive words with its hyphenated words whole ("f-test").
WordSet sibling_name_words(std::string_view name) {
    // Asked of every sibling of every candidate: remembered per thread.
    const std::vector<std::string> words = remembered_words(name, [](std::string_view whole) {
        WordSet out = distinctive_word_set(whole);
        for (const QuestionToken& t : tokenize_question(lower_text(whole)))
            if (is_word(t) && t.lower.find('-') != std::string::npos) out.insert(without_apostrophes(t.lower));
        return std::vector<std::string>(out.begin(), out.end());
    });
    return WordSet(words.begin(), words.end());
}

// "all three must be up", "needs them all up at once", "all functioning":
// every part up, said without "work". Not "add them all up": "up" must close
// its clause or be followed by "at once" or "and running".
bool all_up_at(const ReadState& s, std::size_t k) {
    if (word_at(s, k, "functioning") || word_at(s, k, "operational") || word_at(s, k, "operating")) return true;
    if (!word_at(s, k, "up")) return false;
    return k + 1 >= s.n || sentence_end(s.tokens[k + 1]) || s.tokens[k + 1].text == "," ||
           (word_at(s, k + 1, "at") && word_at(s, k + 2, "once")) || (word_at(s, k + 1, "and") && word_at(s, k + 2, "running"));
}

// How the question says a system of parts works: +1 when one working part
// is enough ("any one of which suffices", "at least one of them works",
// "either one working keeps us online"), -1 when every part is needed ("all
// three must be up", "if any one fails the run fails"), 0 when it says
// neither or both.
int told_arrangement(const ReadState& s) {
    const Lexicon& lex = s.model.pack.lexicon;
    // The first word of either list within a few words after i.
    auto next_state = [&](std::size_t i) -> int {
        for (std::size_t k = i, reach = i + 7; k < s.n && k < reach; ++k) {
            if (sentence_end(s.tokens[k])) break;
            if (!is_word(s.tokens[k])) continue;
            // "any one of them on its own can keep it going": the aside says alone, and counts no word.
            if (word_at(s, k, "on") && (word_at(s, k + 1, "its") || word_at(s, k + 1, "their")) && word_at(s, k + 2, "own")) {
                k += 2;
                reach += 3;
                continue;
            }
            if (lex.has("keeps_working", s.tokens[k].lower)) return 1;
            if (lex.has("stops_working", s.tokens[k].lower)) return -1;
        }
        return 0;
    };
    bool one = false, all = false;
    bool works_said_with_chance = false;
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (is_word(s.tokens[i]) && lex.has("keeps_working", s.tokens[i].lower) && s.tokens[i + 1].kind == QuestionTokenKind::Number &&
            percent_mark(s, i + 1) > 0)
            works_said_with_chance = true;
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool at_least_one = word_at(s, i, "at") && word_at(s, i + 1, "least") && word_at(s, i + 2, "one");
        const bool any_one = word_at(s, i, "any") && (word_at(s, i + 1, "one") || word_at(s, i + 1, "of"));
        const bool only_one = (word_at(s, i, "only") && word_at(s, i + 1, "one")) || word_at(s, i, "either");
        if (at_least_one || only_one) {
            const int state = next_state(i + (at_least_one ? 3 : 1));
            if (state > 0) one = true;
            // "works 95% of the time ... the chance at least one of them goes
            // off": the event of each unit is its working, said with its chance.
            if (state == 0 && at_least_one && works_said_with_chance) one = true;
        } else if (any_one) {
            // "any one of which suffices" against "if any one fails".
            const int state = next_state(i + 1);
            if (state > 0) one = true;
            if (state < 0) all = true;
        }
        // "evrything", "everthing": a slip of the word says it too.
        if (word_at(s, i, "all") || word_at(s, i, "every") || word_at(s, i, "everything") ||
            (is_word(s.tokens[i]) && misspelling_of(s.tokens[i].lower, "everything"))) {
            for (std::size_t k = i + 1; k < s.n && k < i + 5 && !sentence_end(s.tokens[k]); ++k)
                if (word_at(s, k, "must") || word_at(s, k, "need") || word_at(s, k, "needed") || word_at(s, k, "required") ||
                    word_at(s, k, "succeeds") || word_at(s, k, "work") || word_at(s, k, "works") ||
                    word_at(s, k, "working") || all_up_at(s, k))
                    all = true;
        }
    }
    return one == all ? 0 : one ? 1 : -1;
}

// "a nonparametric test for these related samples", "a non-parametric test
// of the independent groups": a rank test asked for without its name, with the
// design said that only it of its siblings takes (related samples for a table
// of blocks, independent groups for lists), tells it from a sibling that
// assumes normal data. Either half alone keeps the doubt: related samples fit
// a block ANOVA, independent groups a one-way ANOVA.
// "these are only ratings", "put them all in order", "the times are
// lopsided": people who do not name a rank test say why they want one, in the
// model's class of such reasons. The reason says what "nonparametric" says,
// and the lists placed already say the design, so it tells a rank test from
// a sibling that assumes normal data on its own.
bool says_reason_for_ranks(const ReadState& s) {
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && lex.has("reasons_for_ranks", s.tokens[i].lower)) return true;
    const SaidWords q = said_words(s);
    for (const std::vector<std::string>& ph : lex.phrases("reasons_for_ranks")) {
        std::string joined;
        for (const std::string& w : ph) joined += (joined.empty() ? "" : " ") + w;
        if (says_phrase(q, normalized_phrase(joined))) return true;
    }
    return false;
}

// The reading places more lists than the sibling takes.
bool places_more_lists_than(const ReadState& s, const Procedure& p, const Procedure& sib) {
    std::size_t placed = 0, theirs = 0;
    for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol)) ++placed;
    for (const ProcedureInput& in : sib.inputs)
        if (in.type == "vector") ++theirs;
    return theirs > 0 && placed > theirs;
}

bool nonparametric_design_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto nonparametric = [](const Procedure& c) { return c.topic.find("nonparametric") != std::string::npos; };
    if (!nonparametric(p)) return false;
    const bool named = s.q.contains("nonparametric") || s.q.contains("non-parametric") ||
                       s.q.contains("distribution-free") || (s.q.contains("non") && s.q.contains("parametric"));
    const bool reason = !named && says_reason_for_ranks(s);
    if (!named && !reason) return false;
    if (reason) {
        // Lists all of one length may be the rows of blocks, every rater
        // scoring every item, which the block design's rank test reads:
        // there the reason alone does not say the lists are independent groups.
        const bool table = std::any_of(p.inputs.begin(), p.inputs.end(),
                                       [](const ProcedureInput& in) { return in.type == "matrix"; });
        std::vector<std::size_t> lengths;
        for (const json::Value* v : placed_arrays(s)) lengths.push_back(v->items().size());
        const bool one_length = lengths.size() >= 2 && std::all_of(lengths.begin(), lengths.end(), [&](std::size_t n) {
                                    return n == lengths.front();
                                });
        if (!table && one_length) return false;
        if (!nonparametric(sib)) return true;
    }
    if (nonparametric(sib)) {
        // More groups placed than the sibling takes lists: a test of two samples cannot read three.
        return places_more_lists_than(s, p, sib);
    }
    const bool table = std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "matrix"; });
    if (table) return s.q.contains("related") || s.q.contains("repeated") || s.q.contains("matched");
    return s.q.contains("independent");
}

// "Do the shops differ in how much they sell on average?": groups compared
// by their averages, with no reason given for going by ranks, are compared
// by the test of means, not by its rank sibling.
bool averages_tell_from_ranks(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto nonparametric = [](const Procedure& c) { return c.topic.find("nonparametric") != std::string::npos; };
    if (nonparametric(p) || !nonparametric(sib) || p.topic == sib.topic) return false;
    if (placed_arrays(s).size() < 2 || says_reason_for_ranks(s)) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "rank" || w == "ranks" || w == "ranked" || w == "ranking" || w == "rankings" || w == "median" ||
            w == "medians" || w == "order")
            return false;
    }
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && (s.tokens[i].lower == "average" || s.tokens[i].lower == "averages" ||
                                     s.tokens[i].lower == "mean" || s.tokens[i].lower == "means"))
            return true;
    return false;
}

// Three groups placed beside a sibling that takes two lists: it cannot read them all.
// A rank test says so by its reason for ranks (nonparametric_design_tells).
bool more_groups_than_sibling_takes(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (p.topic.find("nonparametric") != std::string::npos) return false;
    return places_more_lists_than(s, p, sib);
}

// "For every extra hour, how many more marks?": a change asked per unit
// more of a measure is the slope of this capability, which the sibling lacks.
bool change_per_unit_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto slope = [](const Procedure& c) {
        return std::any_of(c.outputs.begin(), c.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "slope"; });
    };
    return slope(p) && !slope(sib) && says_change_per_unit(s.model.pack.lexicon, s.tokens);
}

// A word of the sibling's name that this one's lacks, said ("a one-sided
// Fisher test"): the method is named, and no word heard tells otherwise.
bool says_sibling_name_word(const ReadState& s, const SaidWords& q, const WordSet& own, const Procedure& sib) {
    for (const std::string& w : sibling_name_words(sib.name))
        if (!own.contains(w) && says_name_word(s, q, w)) return true;
    return false;
}

// "The bag says 250 g ... are they short?", "61 of 500 here, 29 of 310
// there: is it worse here?": a word the search heard for a comparison said in
// plain words tells this capability, whose keywords say it, from a sibling
// whose keywords do not, as the word said would. The sibling's own situation
// said ("with numbers this small") keeps it.
bool heard_comparison_tells(const ReadState& s, const std::vector<std::string>& heard, const Procedure& p,
                            const Procedure& sib) {
    if (heard.empty() || says_class_phrase(s.model.pack.lexicon, "method_said:" + sib.key, s.tokens)) return false;
    return std::any_of(heard.begin(), heard.end(), [&](const std::string& w) {
        const std::string lw = lower_text(w);
        return keywords_say(p, lw) && !keywords_say(sib, lw);
    });
}

bool heard_situation_tells(const ReadState& s, const SaidWords& q, const std::vector<std::string>& heard, const WordSet& own,
                           const Procedure& sib);  // heard_situations.cpp
// siblings_told_apart.cpp
bool reading_rule_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool unequal_lists_tell_from_pairs(const ReadState& s, const Procedure& p, const Procedure& sib);
bool chance_asked_tells(const ReadState& s, const Procedure& p, const Procedure& sib);

// A system's arrangement told in words tells a parallel system from a series one.
bool arrangement_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const std::string mine = lower_text(p.name), theirs = lower_text(sib.name);
    const bool parallel = mine.find("parallel") != std::string::npos && theirs.find("series") != std::string::npos;
    const bool series = mine.find("series") != std::string::npos && theirs.find("parallel") != std::string::npos;
    if (!parallel && !series) return false;
    const int told = told_arrangement(s);
    return (parallel && told > 0) || (series && told < 0);
}

// "at least one of them works" beside a capability that is no system at all
// (a mean of the same list): the arrangement told names this system.
bool own_arrangement_told(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const std::string mine = lower_text(p.name), theirs = lower_text(sib.name);
    if (theirs.find("system") != std::string::npos || theirs.find("reliability") != std::string::npos) return false;
    const int told = told_arrangement(s);
    return (mine.find("parallel") != std::string::npos && told > 0) ||
           (mine.find("series") != std::string::npos && told < 0);
}

// A test is told from a sibling that tests nothing (an interval, a
// probability, a summary) when the question asks for a test in so many
// words: a hypothesis stated ("H1: p > 0.15"), a p-value, significance, or
// "test whether/if/that".
// "Is there evidence at α = 0.01 that ...": a verdict asked at a level
// written with its letter is a test, whatever a chance's words say too.
bool asks_evidence_at_a_level(const ReadState& s) {
    bool evidence = false, level = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (word_at(s, i, "evidence")) evidence = true;
        if (alpha_level_at(s, i)) level = true;
    }
    return evidence && level;
}

bool asks_a_test_the_sibling_lacks(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (!has_p_value(p) || has_p_value(sib)) return false;
    if (states_alternative_hypothesis(s.tokens)) return true;
    // "Do the shops really differ?": groups of data and a yes-or-no question
    // of an effect, with every value read, ask the verdict.
    if (placed_arrays(s).size() >= 2 && asks_whether_effect_exists(s)) return true;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "p-value" || w == "pvalue" || w == "hypothesis" || w == "significance" || w == "significant" ||
            w == "significantly")
            return true;
        if (w == "p" && i + 2 < s.n && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "value")) return true;
        // "is there evidence that ...", "at α = 0.01": the words of a test's verdict and level.
        if (w == "evidence" || alpha_level_at(s, i)) return true;
        if (w == "test" && (word_at(s, i + 1, "whether") || word_at(s, i + 1, "if") || word_at(s, i + 1, "that")))
            return true;
    }
    return false;
}

// Whether a capability takes two samples, both required (independent samples
// rather than pairs, whose second list may be left out).
bool two_required_samples(const Procedure& p) {
    int samples = 0;
    for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector" && in.required) ++samples;
    return samples == 2;
}

// A rank test named without "exact" or "large-sample" is told by the size of
// its samples when they are large: a dozen values or more in each call for
// the normal approximation. Small paired samples leave it open, since either
// is asked for on them.
bool sample_sizes_tell(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto variant = [](const Procedure& x) {
        if (x.name.ends_with(" (exact)")) return 1;
        if (x.name.ends_with(" (large-sample)")) return 2;
        return 0;
    };
    const int mine = variant(p), theirs = variant(sib);
    if (mine == 0 || theirs == 0 || mine == theirs) return false;
    if (p.name.substr(0, p.name.rfind(" (")) != sib.name.substr(0, sib.name.rfind(" ("))) return false;
    // A word of either way of computing, however spelt, leaves it to the words.
    // A size said of the samples does too ("small samples", "large-sample"),
    // but not a direction ("tends to be larger", "is group 1 smaller").
    static constexpr std::string_view kMethodStarts[] = {"exa", "exs", "normal", "approx", "aprox", "asympt", "gauss"};
    static constexpr std::string_view kSizeWords[] = {"large", "small", "smal", "tiny", "big", "few"};
    for (const std::string& w : s.q) {
        if (w == "z") return false;
        for (std::string_view start : kMethodStarts)
            if (w.starts_with(start)) return false;
        for (std::string_view size : kSizeWords)
            if (w == size || (w.starts_with(size) && w.size() > size.size() && w[size.size()] == '-')) return false;
    }
    // Two independent samples compared by ranks, with no word of exactness, is
    // the usual large-sample test whatever their sizes: the exact one is asked
    // for by name, for small samples without ties.
    if (mine == 2 && two_required_samples(p)) return true;
    std::size_t smallest = 0;
    bool any = false;
    for (const NamedInput& in : s.reading.inputs) {
        const json::Value v = input_value_to_json(in.value);
        std::size_t n = 0;
        if (v.is_array()) n = v.size();
        else if (v.is_string()) n = split_entries(v.as_string()).size();
        if (n < 2) continue;
        smallest = any ? std::min(smallest, n) : n;
        any = true;
    }
    if (!any) return false;
    return mine == 2 && smallest >= 12;
}

// A sibling of the same input kinds whose name differs by a word the
// question does not say.
// "should hold 500 g ... if the true mean is 504 g": an effect worked out from
// the value one mean is held to and its true value is a one-sample story,
// which tells a one-sample capability from its two-sample sibling.
bool one_mean_effect_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (!s.effect_from_null_and_true) return false;
    const std::string own = lower_text(p.name), theirs = lower_text(sib.name);
    return own.find("one-sample") != std::string::npos && theirs.find("two-sample") != std::string::npos;
}

// "power of a z test: d = 0.3, n = 50", "I will measure 36 bottles ... the
// power of my z test": with no word of a second group, sample or arm the
// test is of one sample, the default of a design that names none.
bool no_second_group_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const std::string own = lower_text(p.name), theirs = lower_text(sib.name);
    if (own.find("one-sample") == std::string::npos || theirs.find("two-sample") == std::string::npos) return false;
    static constexpr std::string_view kTwo[] = {
        "two",       "2",          "second",    "both",       "group",     "groups",   "arm",       "arms",
        "each",      "per",        "compare",   "compared",   "comparing", "comparison", "between", "versus",
        "vs",        "n1",         "n2",        "pair",       "paired",    "treatment", "control",  "other",
        "two-sample", "2-sample",  "two-group", "classes",    "method",    "methods",   "designs",  "a/b",
        "variant",   "variants",   "condition", "conditions", "samples"};
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        // "two sided", "2 tailed": the alternative, not a second group.
        if ((w == "two" || w == "2") && i + 1 < s.n &&
            (s.tokens[i + 1].lower.starts_with("side") || s.tokens[i + 1].lower.starts_with("tail")))
            continue;
        for (std::string_view t : kTwo)
            if (w == t) return false;
    }
    return true;
}

// "pin down the mean life to within 40 hours": a margin of error placed, in
// a question that says no power, asks for the size that estimates to that
// margin, not for the size that detects a difference.
bool margin_tells_estimate(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto margin = [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); };
    const bool placed = std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
        return margin(in) && s.placed.contains(in.symbol);
    });
    if (!placed || std::any_of(sib.inputs.begin(), sib.inputs.end(), margin)) return false;
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].lower == "power" || s.tokens[i].lower == "detect" || s.tokens[i].lower == "detecting") return false;
    return true;
}

// "how many do I ask to be within 4 percentage points": "within" before the
// number that went to the margin of error says that margin, not a sibling's
// bound ("within 10 minutes" of a waiting time), so it tells this capability
// from a sibling that takes no margin, whatever else it shares.
bool margin_said_within(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto margin = [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); };
    if (std::any_of(sib.inputs.begin(), sib.inputs.end(), margin)) return false;
    for (const ProcedureInput& in : p.inputs) {
        if (!margin(in) || !s.placed.contains(in.symbol) || !s.placed.at(in.symbol).is_float()) continue;
        const double m = s.placed.at(in.symbol).as_float();
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            if (!word_at(s, i, "within")) continue;
            std::size_t k = i + 1;
            if (word_at(s, k, "plus") && word_at(s, k + 1, "or") && word_at(s, k + 2, "minus")) k += 3;
            if (k < s.n && s.tokens[k].text == "±") ++k;
            if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) continue;
            // A margin of a proportion is told so only when written in percent
            // or points; "within 0.1 kg" may be a mean's.
            const bool percent = percent_mark(s, k) > 0 || word_at(s, k + 1, "points") ||
                                 (word_at(s, k + 1, "percentage") && word_at(s, k + 2, "points"));
            if (meaning_has(in, {"as a proportion"}) && !percent) continue;
            const double v = s.tokens[k].value;
            if (std::abs(v - m) < 1e-12 || std::abs(v / 100.0 - m) < 1e-12) return true;
        }
    }
    return false;
}

// "within ±4%", "to within 3 percentage points": a margin of error written
// as a percentage, with no standard deviation said, is a margin of a
// proportion, not of a mean in its units.
// With `points_only`, only "4 points" or "4 percentage points" counts: points
// of a percentage are a proportion's margin whatever else the sibling's words say.
bool percent_margin_tells_proportion(const ReadState& s, const Procedure& p, const Procedure& sib, bool points_only) {
    auto margin = [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); };
    auto of_proportion = [](const ProcedureInput& in) { return meaning_has(in, {"as a proportion"}); };
    const ProcedureInput* own = nullptr;
    for (const ProcedureInput& in : p.inputs)
        if (margin(in) && of_proportion(in) && s.placed.contains(in.symbol)) own = &in;
    if (!own) return false;
    if (!std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& in) { return margin(in) && !of_proportion(in); }))
        return false;
    const InputValue& v = s.placed.at(own->symbol);
    if (!v.is_float()) return false;
    bool percent = false;
    bool says_percentage = false;
    for (std::size_t i = 0; i < s.n; ++i)
        if (word_at(s, i, "percentage") || word_at(s, i, "percentages")) says_percentage = true;
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (w == "sd" || w == "sigma" || w == "σ" || w == "variance" || (w == "standard" && word_at(s, i + 1, "deviation")))
            return false;
        if (!points_only && s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0 &&
            std::abs(s.tokens[i].value / 100.0 - v.as_float()) < 1e-12)
            percent = true;
        // "the satisfaction percentage to within 4 points": points of a percentage named.
        // "to within 4 percentage points": the same points, named in full.
        if (s.tokens[i].kind == QuestionTokenKind::Number &&
            (word_at(s, i + 1, "points") || word_at(s, i + 1, "pts") ||
             (word_at(s, i + 1, "percentage") && word_at(s, i + 2, "points"))) &&
            std::abs(s.tokens[i].value / 100.0 - v.as_float()) < 1e-12 && says_percentage)
            percent = true;
    }
    return percent;
}

// "The top 10% get a prize. What is the minimum mark?", "what value cuts off
// the bottom 20 percent": a share of the distribution stated and a value
// asked for (not a chance or a share) tell the value with a given cumulative
// probability from the sibling that gives the probability of a value.
bool asks_a_value_for_a_share(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const bool takes_share = std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
        return s.placed.contains(in.symbol) && meaning_has(in, {"cumulative probability"});
    });
    if (!takes_share || lower_text(sib.name).find("probability") == std::string::npos) return false;
    bool share = false;
    for (std::size_t i = 0; i < s.n && !share; ++i)
        share = s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0;
    if (!share) return false;
    const WordSet asked = asked_head_words(s.tokens);
    // "Find the volume below which 1% fall": no asked phrase, but the share
    // is said to lie beyond the value, which is what is asked.
    if (asked.empty()) {
        const std::optional<TailShare> t = tail_share(s);
        if (!t) return false;
        return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
            auto it = s.placed.find(in.symbol);
            return it != s.placed.end() && meaning_has(in, {"cumulative probability"}) && it->second.is_float() &&
                   std::abs(it->second.as_float() - t->p) < 1e-9;
        });
    }
    for (const std::string& w : s.model.pack.lexicon.words("chance_words"))
        if (asked.contains(normalize_word(w))) return false;
    for (std::string_view w : {"odds", "likely", "many", "much", "risk"})
        if (asked.contains(normalize_word(w))) return false;
    return true;
}

// Two samples and no value held to: "is the mean at X greater?", "do the
// average times differ?" compares means, when spread is said, if at all,
// only as an assumption ("don't assume equal variances", "pooled variance").
// "Are they faster on the new shoes?", "does one brand wear faster?": a
// comparison that says no word of spread at all is of the level, as people
// name the spread when they ask about it ("more variable", "as consistent").
bool compares_means_not_spreads(const ReadState& s, const Procedure& p) {
    int samples = 0;
    for (const ProcedureInput& in : p.inputs) samples += in.type == "vector" && in.required ? 1 : 0;
    if (samples != 2) return false;
    bool mean = false, spread = false;
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "mean" || w == "means" || w == "average" || w == "averages") mean = true;
        const bool sd = w == "standard" && word_at(s, i + 1, "deviation");
        if (!(sd || w == "sd" || w == "sds" || w == "variance" || w == "variances" || w == "variability" ||
              w == "spread" || w == "spreads" || w == "consistency" || w == "consistent" || w == "variable" ||
              w == "precise" || w == "steady" || w == "stable" || w == "dispersion" || lex.has("spread_said_plainly", w) ||
              lex.has("unsteadiness_words", w)))
            continue;
        spread = true;
        bool assumed = false;
        for (std::size_t k = i > 3 ? i - 3 : 0; k < i; ++k)
            if (word_at(s, k, "equal") || word_at(s, k, "unequal") || word_at(s, k, "pooled") || word_at(s, k, "pool") ||
                word_at(s, k, "homogeneity") || word_at(s, k, "same"))
                assumed = true;
        if (!assumed) return false;
    }
    return mean || !spread;
}

// "Is one store's takings more up-and-down than the others?", "do they
// scatter differently?": groups compared by a word of spread said of them,
// not as an assumption of a test of means, and no word of their averages.
bool asks_about_spreads(const ReadState& s, const Procedure& p) {
    int samples = 0;
    for (const ProcedureInput& in : p.inputs) samples += in.type == "vector" && in.required ? 1 : 0;
    if (samples != 2) return false;
    // Everyday words only: "the spread differs" names no test, and stays unsettled.
    bool unsteady = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "mean" || w == "means" || w == "average" || w == "averages") return false;
        if (s.model.pack.lexicon.has("unsteadiness_words", w) || w == "consistent" || w == "steady") unsteady = true;
    }
    return unsteady && !compares_means_not_spreads(s, p);
}

// A number of a list of three or more ("8.1, 7.9, 8.4"), or a comma of one.
bool in_number_run(const ReadState& s, std::size_t k) {
    auto number = [&](std::size_t j) { return j < s.n && s.tokens[j].kind == QuestionTokenKind::Number; };
    auto comma = [&](std::size_t j) { return j < s.n && s.tokens[j].text == ","; };
    if (comma(k)) return number(k - 1) && number(k + 1);
    if (!number(k)) return false;
    // Two commas on the number's sides, or two numbers on one side.
    const bool before = k >= 2 && comma(k - 1) && number(k - 2);
    const bool after = comma(k + 1) && number(k + 2);
    return (before && after) || (before && k >= 4 && comma(k - 3) && number(k - 4)) ||
           (after && comma(k + 3) && number(k + 4));
}

// "Is the mean weight below 500 g?" tests a mean; "is the SD different from
// 0.5 mm?" tests a spread. The quantity said just before the value it is held
// to tells a test of a mean from a sibling of the same inputs that tests a
// spread, and back. A value inside a list of data is no such value.
bool tested_quantity_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto has = [](std::string_view text, std::string_view w) { return lower_text(text).find(w) != std::string::npos; };
    auto about_spread = [&](const Procedure& c) {
        return !has(c.name, "t-test") && (has(c.name, "variance") || has(c.name, "standard deviation"));
    };
    // A test of group means may say so only in its keywords ("F test of group means").
    auto about_mean = [&](const Procedure& c) {
        if (about_spread(c)) return false;
        if (has(c.name, "t-test") || has(c.name, "z-test")) return true;
        return std::any_of(c.inputs.begin(), c.inputs.end(), [&](const ProcedureInput& in) { return has(in.meaning, "mean"); }) ||
               std::any_of(c.keywords.begin(), c.keywords.end(), [&](const std::string& k) { return has(k, "means"); });
    };
    const bool mean_test = about_mean(p) && about_spread(sib) && !about_mean(sib);
    const bool spread_test = about_spread(p) && about_mean(sib) && !about_spread(sib);
    if (!mean_test && !spread_test) return false;
    // The value the test holds the quantity to, as placed.
    const ProcedureInput* null_input = nullptr;
    for (const ProcedureInput& in : p.inputs)
        if (is_scalar_type(in.type) && has(in.meaning, "hypothesised") && s.placed.contains(in.symbol)) null_input = &in;
    if (!null_input) return mean_test ? compares_means_not_spreads(s, p) : asks_about_spreads(s, p);
    const json::Value v = input_value_to_json(s.placed.at(null_input->symbol));
    if (!v.is_number()) return false;
    const double held = v.if_number()->to_double();
    auto quantity_at = [&](std::size_t k) {
        const std::string& w = s.tokens[k].lower;
        if (mean_test) return w == "mean" || w == "average";
        return w == "sd" || w == "variance" || w == "variability" || (w == "standard" && word_at(s, k + 1, "deviation"));
    };
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || std::abs(t.value - held) > 1e-12) continue;
        if (s.tokens[i - 1].text == "," || (i + 1 < s.n && s.tokens[i + 1].text == ",")) continue;
        // "the mean of 8.1, 7.9, 8.4 differs from 8": the data said between
        // the quantity and the value count as one word.
        std::size_t said = 0;
        for (std::size_t k = i; k-- > 0 && ++said <= 8;) {
            while (k > 0 && in_number_run(s, k)) --k;
            if (sentence_end(s.tokens[k]) || s.tokens[k].kind == QuestionTokenKind::Number) break;
            if (is_word(s.tokens[k]) && quantity_at(k) && !(k > 0 && word_at(s, k - 1, "sample"))) return true;
        }
    }
    return false;
}

// "Weights (g): 402, 398, ...", "baby weights in kg": with one list stated,
// the weights open and no word of weighting ("weighted", "weighting"),
// "weight" says what the values measure; it asks for no weighted result.
// Whether the values come right after the word at i, maybe after "about"
// or "in at": "weighed 1.2, 0.8 ...", "weigh about 3.1, 2.9 ...".
bool weighed_values_follow(const ReadState& s, std::size_t i) {
    std::size_t j = i + 1;
    while (j < s.n && j <= i + 3 && is_word(s.tokens[j]) &&
           (s.tokens[j].lower == "about" || s.tokens[j].lower == "around" || s.tokens[j].lower == "roughly" ||
            s.tokens[j].lower == "in" || s.tokens[j].lower == "at" || s.tokens[j].lower == "approximately"))
        ++j;
    if (j < s.n && is_currency_sign(s.tokens[j].text)) return false;
    return j < s.n && (s.tokens[j].kind == QuestionTokenKind::List ||
                       (s.tokens[j].kind == QuestionTokenKind::Number && j + 2 < s.n &&
                        (s.tokens[j + 1].text == "," || s.tokens[j + 1].text == ";" || s.tokens[j + 1].lower == "and" ||
                         (is_word(s.tokens[j + 1]) && j + 3 < s.n && s.tokens[j + 2].text == ","))));
}

void check_weight_as_measure(ReadState& s) {
    const ProcedureInput* weights = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.required && meaning_has(in, {"weight"})) weights = &in;
    if (!weights || s.placed.contains(weights->symbol)) return;
    bool says_weight = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "the parcels weighed 1.2, 0.8 and 2.5 kg": the verb before the values
        // says what they measure, as "weighed by credits" does not.
        if ((w == "weigh" || w == "weighed") && weighed_values_follow(s, i)) continue;
        if (w.starts_with("weighted") || w.starts_with("weighting") || w == "weigh" || w == "weighed") return;
        // "with weights", "by weight", "their weights": weights to weigh by.
        const bool weighs = i > 0 && is_word(s.tokens[i - 1]) &&
                            (s.tokens[i - 1].lower == "with" || s.tokens[i - 1].lower == "by" || s.tokens[i - 1].lower == "their" ||
                             s.tokens[i - 1].lower == "its" || s.tokens[i - 1].lower == "using" || s.tokens[i - 1].lower == "and");
        if (w == "weight" || w == "weights") {
            if (weighs) return;
            says_weight = true;
        }
    }
    if (!says_weight) return;
    s.doubt("the word 'weight' says what the values measure, and no weights are stated");
    // Only the word "weight" brought this capability up: it ranks below a
    // reading that takes the values as they are.
    s.reading.own_score -= 6.0f;
}

// "the MAD (mean absolute deviation) of ...": a short name spelled out in
// brackets right after it says which capability is meant. When the words in
// brackets are the whole name of another capability, and not of this one,
// this reading is doubted.
void check_bracketed_name(ReadState& s) {
    auto content = [](std::string_view phrase) {
        WordSet out;
        for (std::string& w : normalized_phrase_words(phrase))
            if (!is_stop_word(w)) out.insert(std::move(w));
        return out;
    };
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (s.tokens[i].text != "(" || !is_acronym(s.tokens[i - 1], true)) continue;
        WordSet inside;
        std::size_t k = i + 1;
        for (; k < s.n && k <= i + 7 && is_word(s.tokens[k]); ++k) {
            const std::string nn = normalize_word(s.tokens[k].lower);
            if (!is_stop_word(nn)) inside.insert(nn);
        }
        if (k >= s.n || s.tokens[k].text != ")" || inside.size() < 2) continue;
        if (content(s.procedure.name) == inside) return;
        for (const Procedure& o : s.model.pack.procedures) {
            if (o.key == s.procedure.key || content(o.name) != inside) continue;
            s.doubt(fill2("the words in brackets after '{}' name {}", s.tokens[i - 1].text, o.name));
            return;
        }
    }
}

// "the linear correlation", "are they correlated?": a linear association, or
// a correlation asked with no word of ranks, is the product-moment
// coefficient's, the default of statistics; a rank correlation is asked by
// its name or by ranks, ordinal data or a monotone relation.
bool linear_tells_product_moment(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const Lexicon& lex = s.model.pack.lexicon;
    if (!lex.within("product_moment_names", lower_text(p.name)) || lower_text(sib.name).find("rank") == std::string::npos)
        return false;
    if (s.q.contains("linear") || s.q.contains("linearly")) return true;
    for (const std::string& w : lex.words("rank_words"))
        if (s.q.contains(w)) return false;
    return s.q.contains("correlation") || s.q.contains("correlated");
}

// "98% CI for μ", "an interval for σ": the parameter's letter after "for" or
// "of" names the quantity estimated, the population mean or its spread, as
// the words would; "σ unknown", "σ = 2" state a setting and name nothing.
bool parameter_letter_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto has = [](std::string_view text, std::string_view w) { return lower_text(text).find(w) != std::string::npos; };
    auto about_spread = [&](const Procedure& c) { return has(c.name, "variance") || has(c.name, "standard deviation"); };
    auto about_mean = [&](const Procedure& c) { return has(c.name, "mean") && !about_spread(c); };
    const bool mean_side = about_mean(p) && about_spread(sib) && !has(sib.name, "mean");
    const bool spread_side = about_spread(p) && about_mean(sib);
    if (!mean_side && !spread_side) return false;
    for (std::size_t i = 1; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        const bool mean_letter = w == "μ" || w == "µ" || w == "mu";
        const bool spread_letter = w == "σ" || w == "sigma" || w == "σ²";
        if (!(mean_side ? mean_letter : spread_letter)) continue;
        if (!(word_at(s, i - 1, "for") || word_at(s, i - 1, "of"))) continue;
        if (i + 1 < s.n) {
            const QuestionToken& next = s.tokens[i + 1];
            if (next.kind == QuestionTokenKind::Number || next.text == "=" || next.text == "_" || next.text == "²" ||
                next.lower == "known" || next.lower == "unknown" || next.lower == "is" || next.lower == "=")
                continue;
        }
        return true;
    }
    return false;
}

// "an exact Wilcoxon signed rank p value? ... I don't trust the normal
// approximation": "exact" asks for the exact sibling of a large-sample
// test wherever it stands, unless it is negated ("not exact") or the
// approximation is asked for too, not turned away from.
void check_exact_asked_of_large_sample(ReadState& s) {
    if (lower_text(s.procedure.name).find("large-sample") == std::string::npos) return;
    auto negated_before = [&](std::size_t i) {
        for (std::size_t k = i, steps = 0; k > 0 && steps < 5; --k, ++steps) {
            if (sentence_end(s.tokens[k - 1])) return false;
            const std::string w = without_apostrophes(s.tokens[k - 1].lower);
            for (std::string_view n : {"not", "no", "dont", "doesnt", "without", "rather", "instead", "avoid", "never",
                                       "isnt", "arent", "cant", "cannot"})
                if (w == n) return true;
        }
        return false;
    };
    bool exact = false, approximation = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        for (const std::string& w : split_at(s.tokens[i].lower, '-')) {
            if (w == "exact" && !negated_before(i)) exact = true;
            if ((w == "approximation" || w == "approx" || w == "approximate" || w == "asymptotic" || w == "large" ||
                 w == "big" || misspelling_of(w, "approximation")) &&
                !negated_before(i))
                approximation = true;
        }
    }
    if (!exact || approximation) return;
    std::string exact_name = s.procedure.name;
    const std::size_t at = exact_name.find("(large-sample)");
    if (at == std::string::npos) return;
    exact_name.replace(at, 14, "(exact)");
    for (const Procedure& sib : s.model.pack.procedures)
        if (sib.name == exact_name) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", "large", sib.name));
            return;
        }
}

// "At the 5% level, is the mean greater than 18?", "is our rate different
// from theirs?": a yes-or-no question on the direction a test has read,
// with every value it needs, asks for the test's verdict, not for a sibling
// that tests nothing (an interval, a chance).
bool claim_asked_of_a_test(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (!has_p_value(p) || has_p_value(sib)) return false;
    // "the true proportion" is a parameter a test speaks of too; a word of
    // an interval or an estimate asks for the sibling's result as well.
    static constexpr std::string_view kInterval[] = {"interval", "intervals", "ci", "confidence", "estimate",
                                                     "margin", "bounds", "limits", "range", "plausible"};
    for (std::string_view w : kInterval)
        if (s.q.contains(std::string(w))) return false;
    return asks_directional_claim(s);
}

// "do the crash rates differ?": the rate of a proportion names it as the
// word "proportion" would, which tells a capability of proportions from a
// sibling of counts that does not speak of them.
bool rate_names_proportion(const ReadState& s, const std::vector<std::string_view>& d) {
    if (std::find(d.begin(), d.end(), std::string_view("proportion")) == d.end()) return false;
    if (!(s.q.contains("rate") || s.q.contains("rates"))) return false;
    // Only of a capability that speaks of rates itself ("pass rates"): a
    // paired design's proportions are no rates of two groups.
    if (std::none_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), [](const std::string& k) {
            return lower_text(k).find("rate") != std::string::npos;
        }))
        return false;
    return rate_of_a_proportion(s, "rate");
}

// "is the die fair?", "are the four genres equally popular?", "equal
// expected": counts said to be spread evenly ask for the equal shares a
// goodness-of-fit test takes when none are given, which a sibling without
// such shares (a sign test of the same list) does not speak of.
bool equal_shares_tell(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto equal_default = [](const Procedure& c) {
        return std::any_of(c.inputs.begin(), c.inputs.end(), [](const ProcedureInput& in) {
            return lower_text(in.meaning).find("(equal if omitted)") != std::string::npos;
        });
    };
    if (!equal_default(p) || equal_default(sib)) return false;
    for (const char* w : {"equal", "equally", "evenly", "fair", "uniformly", "uniform"})
        if (s.q.contains(w)) return true;
    return false;
}

// "wins 10 dollars with a chance of 0.05", "with probabilities 0.3, 0.4":
// values given their chances in so many words tell a capability that takes
// probabilities from a sibling that takes weights or counts instead.
bool chances_said_tell(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto takes_chances = [](const Procedure& c) {
        return std::any_of(c.inputs.begin(), c.inputs.end(),
                           [](const ProcedureInput& in) { return in.type == "vector" && meaning_has(in, {"probabilities"}); });
    };
    if (!takes_chances(p) || takes_chances(sib)) return false;
    const bool placed = std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
        return in.type == "vector" && meaning_has(in, {"probabilities"}) && s.placed.contains(in.symbol);
    });
    if (!placed) return false;
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && lex.has("chances_of_values_said", s.tokens[i].lower)) return true;
    return false;
}

// "the probability of no accidents": a count of exactly zero is asked.
bool says_none_of_counted(const ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (says_none_of_counted_events(s.procedure, s.tokens, i)) return true;
    return false;
}

// "How many parents do I need to survey ...?": a size asked tells a
// capability that gives a required size from a sibling that gives none,
// whatever keyword of the sibling's the setting says ("within 6 points").
bool size_asked_tells(const ReadState& s, const Procedure& sib) {
    if (!asks_main_size(s)) return false;
    // A spread stated ("the sd is about 0.6") is of a size this capability
    // may not take; then the sibling's doubt stays.
    const bool takes_spread = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return meaning_has(in, {"standard deviation"});
    });
    for (std::size_t i = 0; i < s.n && !takes_spread; ++i)
        if (word_at(s, i, "sd") || word_at(s, i, "sigma") || word_at(s, i, "σ") || word_at(s, i, "variance") ||
            word_at(s, i, "spread") || (word_at(s, i, "standard") && word_at(s, i + 1, "deviation")))
            return false;
    return std::none_of(sib.outputs.begin(), sib.outputs.end(), [](const ProcedureOutput& o) {
        const std::vector<std::string> m = phrase_words(lower_text(o.meaning));
        return std::find(m.begin(), m.end(), "size") != m.end();
    });
}

void check_siblings(ReadState& s) {
    const Procedure& p = s.procedure;
    InputSignature all = collect_input_kinds(p.inputs, false);
    all.push_back(InputKind{"*", "all"});
    const InputSignature req = collect_input_kinds(p.inputs, true);
    std::vector<std::string_view> keys;
    for (const InputSignature* sig : std::array<const InputSignature*, 2>{&all, &req}) {
        auto it = s.index.input_signatures.find(*sig);
        if (it == s.index.input_signatures.end()) continue;
        for (const std::string& k : it->second)
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
    if (keys.size() < 2) return;
    // "F(0.05; 6, 12) = ?": the family's letter with its tail area and degrees
    // of freedom writes the critical value itself.
    if (s.critical_notation) return;
    // "the probability of no accidents": a fact of the question, the same beside every sibling.
    const bool none_counted = says_none_of_counted(s);
    const bool evidence_at_a_level = asks_evidence_at_a_level(s);
    const WordSet own = sibling_name_words(p.name);
    const SaidWords q = said_words(s);
    // The words by which people name this capability and not the sibling
    // ("the mean" is the arithmetic mean) tell the two apart.
    const WordSet asked = asked_head_words(s.tokens);
    bool names_this = asked_names(p, asked);
    // "the average diameter": a word no capability is named by beside it
    // says what was measured, and the rest names the capability.
    if (!names_this && asked.size() >= 2) {
        const WordSet& own_words = name_and_keyword_words(p);
        WordSet named;
        for (const std::string& w : asked)
            if (names_some_capability(s.index, w) || own_words.contains(w)) named.insert(w);
        names_this = !named.empty() && named.size() < asked.size() && asked_names(p, named);
    }
    // Results listed by name ("min, Q1, median, Q3, max") that are all this
    // capability's tell it from a sibling that lacks one of them.
    const std::vector<AskedItem> listed = requested_result_list(s);
    const std::vector<std::string> heard = comparison_words_heard(s.model.pack, s.tokens);
    const bool lists_own = listed_outputs(listed, p).size() >= 2;
    std::size_t examined = 0;
    for (std::string_view key : keys) {
        if (key == p.key) continue;
        if (examined++ >= 64) break;
        const Procedure* sib = find_capability(s.model.pack.procedures, key);
        if (!sib) continue;
        if (table_shape_rules_out(s, *sib)) continue;
        // "What is R(300 cycles)?": a reliability written as a function of the
        // time tells this capability from a sibling that gives none.
        if (reliability_function_tells_from(s, *sib)) continue;
        const WordSet theirs = sibling_name_words(sib->name);
        std::vector<std::string_view> d;
        for (const std::string& w : own)
            if (!theirs.contains(w)) d.push_back(w);
        // "σ = ?" beside the population variance: the asked letter is the sibling's result.
        if (!d.empty() && std::any_of(q.asked_letters.begin(), q.asked_letters.end(), [&](const std::string& x) {
                return conventional_symbol_of_result(s.model.pack.lexicon, *sib, x) &&
                       !conventional_symbol_of_result(s.model.pack.lexicon, p, x);
            })) {
            sort_text_refs(d);
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        // The sibling's own words said ("with divisor n" beside the sample SD) keep the doubt
        // unless the question says this capability's name word too; a name that
        // differs only by a common word ("sample") is told by that word.
        if (d.empty()) {
            if (!says_telling_keyword(s, q, *sib, p, 2)) continue;
            const std::vector<std::string> mine = content_words(p.name);
            const std::vector<std::string> other = content_words(sib->name);
            for (const std::string& w : mine) {
                if (std::find(other.begin(), other.end(), w) != other.end() || s.qn.contains(w)) continue;
                s.doubt(fill2("the question does not say '{}', which tells this capability from {}", w, sib->name));
                return;
            }
            continue;
        }
        sort_text_refs(d);
        // A design with no word of a second group is the one-sample sibling's,
        // however "two" is said ("two sided").
        if (no_second_group_tells(s, *sib, p) && !s.q.contains("two-sample")) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        const bool says_theirs = says_telling_keyword(s, q, *sib, p, 2);
        // A phrase of this one's keywords the sibling never says ("or fewer"
        // beside "at least") tells them apart as a name word would.
        const bool told =
            std::any_of(d.begin(), d.end(), [&](std::string_view w) { return says_name_word(s, q, w) || says_by_initials(s, *sib, w); }) ||
            (!says_theirs && says_own_abbreviation(s)) ||
            (!says_theirs && (says_telling_keyword(s, q, p, *sib, 1) || says_telling_keyword(s, q, p, *sib, 2))) ||
            (!says_theirs && (names_input_sibling_lacks(s, *sib) || ordinal_trials_tell(s, *sib))) ||
            (!says_theirs && places_option_sibling_lacks(s, *sib)) ||
            (!says_theirs && says_variables_related(s, p, *sib)) || arrangement_tells(s, p, *sib) ||
            (!says_theirs && own_arrangement_told(s, p, *sib)) ||
            states_siblings_result(s, *sib) ||
            ((!says_theirs || evidence_at_a_level) && asks_a_test_the_sibling_lacks(s, p, *sib)) ||
            (!says_theirs && nonparametric_design_tells(s, p, *sib)) || (!says_theirs && averages_tell_from_ranks(s, p, *sib)) ||
            more_groups_than_sibling_takes(s, p, *sib) || change_per_unit_tells(s, p, *sib) ||
            (!says_theirs && !heard.empty() && !says_sibling_name_word(s, q, own, *sib) &&
             heard_comparison_tells(s, heard, p, *sib)) ||
            (!says_theirs && heard_situation_tells(s, q, heard, own, *sib)) ||
            reading_rule_tells(s, p, *sib) || unequal_lists_tell_from_pairs(s, p, *sib) ||
            (!says_theirs && chance_asked_tells(s, p, *sib)) ||
            (!says_theirs && sample_sizes_tell(s, p, *sib)) || (!says_theirs && one_mean_effect_tells(s, p, *sib)) ||
            (!says_theirs && no_second_group_tells(s, p, *sib)) || (!says_theirs && margin_tells_estimate(s, p, *sib)) ||
            (!says_theirs && percent_margin_tells_proportion(s, p, *sib, false)) ||
            percent_margin_tells_proportion(s, p, *sib, true) || margin_said_within(s, p, *sib) ||
            asks_a_value_for_a_share(s, p, *sib) || (!says_theirs && tested_quantity_tells(s, p, *sib)) ||
            (!says_theirs && linear_tells_product_moment(s, p, *sib)) ||
            (!says_theirs && parameter_letter_tells(s, p, *sib)) || (!says_theirs && none_counted) ||
            rate_tells_rate_family(s, p, *sib) || claim_asked_of_a_test(s, p, *sib) ||
            (!says_theirs && rate_names_proportion(s, d)) || (!says_theirs && equal_shares_tell(s, p, *sib)) ||
            (!says_theirs && chances_said_tell(s, p, *sib)) ||
            size_asked_tells(s, *sib) || asks_bound_of_stated_chance(s);
        // "all three must be up" beside a parallel reading: the arrangement told is the sibling's.
        if (!told && arrangement_tells(s, *sib, p)) {
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", d[0], sib->name));
            return;
        }
        if (!told && !says_theirs && names_this && !asked_names(*sib, asked)) continue;
        if (!told && !says_theirs && lists_own && listed_outputs(listed, *sib).empty()) continue;
        if (!told && !says_theirs && sibling_needs_its_condition(p, *sib, own, s.qn)) continue;
        if (s.q.empty() || !told) {
            auto plain = std::find_if(d.begin(), d.end(), [](std::string_view w) { return w.find('-') == std::string_view::npos; });
            const std::string_view first = plain == d.end() ? d[0] : *plain;
            s.doubt(fill2("the question does not say '{}', which tells this capability from {}", first, sib->name));
            return;
        }
    }
}

}  // namespace reader

}  // namespace qv
