// Ranking the readings: lists and their labels, population or sample,
// negated equal variances, and which complete reading goes first.
#include "ask/answer/asking.h"

namespace qv {

namespace reader {
std::vector<QuestionToken> with_spelled_numbers(Tokens tokens, std::vector<bool>& spelled, std::vector<std::size_t>& origin);
}  // namespace reader

namespace asking {

// "x: 5, 6, 7; f: 2, 9, 14": lists each set after a lone word and ":" or
// "=". The labels in lower case, in order, when there are two or more and
// no two alike; else none.
std::vector<std::string> list_labels(Tokens tokens) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || (tokens[i + 1].text != ":" && tokens[i + 1].text != "=")) continue;
        if (i > 0 && is_word(tokens[i - 1]) && !is_stop_word(tokens[i - 1].lower)) continue;  // "sample x:" names more
        if (tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        const std::size_t next = tokens[i + 3].text == "," ? i + 4 : i + 3;
        if (tokens[next].kind != QuestionTokenKind::Number) continue;
        if (std::find(labels.begin(), labels.end(), tokens[i].lower) != labels.end()) return {};
        labels.push_back(tokens[i].lower);
    }
    if (labels.size() < 2) labels.clear();
    return labels;
}

// Whether the labels name exactly the list inputs of p: each label one of its
// lists, and each list it needs labelled.
bool labels_name_lists_of(const Procedure& p, const std::vector<std::string>& labels) {
    std::size_t named = 0;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type != "vector") continue;
        const bool labelled = std::find(labels.begin(), labels.end(), lower_text(in.symbol)) != labels.end();
        if (labelled) ++named;
        else if (in.required) return false;
    }
    return named == labels.size();
}

// Lists labelled by the very symbols of a capability's list inputs ("x: ...;
// f: ..." of a frequency table, "g1: ...; g2: ..." of groups) are that
// capability's variables: a reading that takes them otherwise (as the rows
// of one table) is in doubt, and the capability they name is read when no
// other is.
void lists_labelled_by_input_symbols(const Model& model, const SearchIndex& index, Tokens tokens,
                                     std::vector<Reading>& readings) {
    const std::vector<std::string> labels = list_labels(tokens);
    if (labels.empty()) return;
    std::vector<const Procedure*> named;
    for (const Procedure& p : model.pack.procedures)
        if (labels_name_lists_of(p, labels)) named.push_back(&p);
    if (named.empty()) return;
    std::string said;
    for (std::size_t k = 0; k < labels.size(); ++k)
        said += (k == 0 ? "'" : k + 1 == labels.size() ? " and '" : ", '") + labels[k] + "'";
    std::optional<std::size_t> named_at;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Procedure* p = find_capability(model.pack.procedures, readings[i].key);
        if (!p) continue;
        if (std::find(named.begin(), named.end(), p) != named.end()) {
            if (!named_at) named_at = i;
            continue;
        }
        readings[i].doubts.push_back("the lists are labelled " + said + ", the inputs of " +
                                      (named.size() == 1 ? named.front()->name : std::string("other capabilities")));
    }
    if (!named_at && named.size() == 1 && !readings.empty()) {
        Reading r = read_question(model, index, *named.front(), tokens);
        r.score = readings.front().score * 0.5f + r.own_score;
        readings.push_back(std::move(r));
        named_at = readings.size() - 1;
    }
    // The labels settle the capability when its reading places every value.
    if (!named_at || *named_at == 0) return;
    const Reading& r = readings[*named_at];
    if (r.unread != 0 || !r.needs.empty() || r.inputs.empty()) return;
    move_to_front(readings, *named_at);
}

// Which spread the question's words settle: +1 the population's ("divisor
// n", "divide by N", "the whole team", "not a sample", "census"), -1 the
// sample's ("n - 1", "unbiased", "not the whole population"), 0 neither or
// both.
int says_population_or_sample(Tokens tokens, bool& by_negation) {
    bool population = false, sample = false;
    by_negation = false;
    auto lower = [&](std::size_t k) { return k < tokens.size() ? tokens[k].lower : std::string(); };
    auto minus_one_at = [&](std::size_t k) {
        const std::string a = lower(k);
        if ((a == "-" || a == "−") && lower(k + 1) == "1") return true;
        return tokens.size() > k && tokens[k].kind == QuestionTokenKind::Number && (a == "-1" || a == "−1");
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string w = lower(i);
        const bool negated = (i >= 1 && (lower(i - 1) == "not" || lower(i - 1) == "isn't")) ||
                             (i >= 2 && (lower(i - 2) == "not" || lower(i - 2) == "isn't"));
        if (w == "n-1" || w == "n−1" || w == "unbiased" || ((w == "n") && minus_one_at(i + 1))) sample = true;
        else if (w == "n" && i >= 1 &&
                 (lower(i - 1) == "divisor" || lower(i - 1) == "denominator" || lower(i - 1) == "by"))
            population = true;
        // "using n in the denominator"
        else if (w == "n" && lower(i + 1) == "in" && lower(i + 2) == "the" && lower(i + 3) == "denominator")
            population = true;
        else if (w == "census") population = true;
        else if (w == "whole" || w == "entire") {
            (negated ? sample : population) = true;
            by_negation = by_negation || negated;
        } else if (w == "sample" && negated && i >= 1 && (lower(i - 1) == "a" || lower(i - 1) == "not")) {
            population = true;
            by_negation = true;
        } else if (w == "population" && negated && (lower(i - 1) == "the" || lower(i - 1) == "a" || lower(i - 1) == "not") &&
                   (i + 1 == tokens.size() || !is_word(tokens[i + 1]))) {
            // "a sample, not the population": the word closes its clause, so
            // "not the population mean" is no such saying.
            sample = true;
            by_negation = true;
        }
    }
    return population == sample ? 0 : population ? 1 : -1;
}

// "do not assume equal variances", "without assuming the variances are
// equal", "I shouldn't pool": a negation before a verb of assuming or pooling
// said of equal spreads rules out a pooled variance. The test with separate
// variances reads that negation, and a pooled test meets a doubt. A test
// with a choice of variance reads the negated choice itself.
std::optional<std::size_t> negates_equal_variances(Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || !is_negation(without_apostrophes(tokens[i].lower))) continue;
        bool verb = false, equal = false, spread = false;
        // "the variances are not assumed equal": the spread may come first.
        for (std::size_t k = i >= 3 ? i - 3 : 0; k < i; ++k)
            if (is_word(tokens[k]) && (tokens[k].lower.starts_with("varian") || tokens[k].lower == "spreads")) spread = true;
        // "not assume the two beds have the same spread": the subject may be named.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 9; ++k) {
            const QuestionToken& t = tokens[k];
            if (t.text == "." || t.text == ";" || t.text == "?" || t.text == "!" || t.text == ":") break;
            if (!is_word(t)) continue;
            const std::string& w = t.lower;
            // "don't want to assume": the verb may wait a few words.
            if (w.starts_with("assum") && k <= i + 4) verb = true;
            if (w.starts_with("pool") && k <= i + 2) return i;
            if (w == "equal" || w == "equally" || w == "same" || w == "identical") equal = true;
            // "assume the two vary by the same amount": the verb says the spread too.
            if (w.starts_with("varian") || w.starts_with("varein") || w == "spread" || w == "spreads" || w == "sds" ||
                w.starts_with("deviation") || w == "vary")
                spread = true;
        }
        if (verb && equal && spread) return i;
    }
    return std::nullopt;
}

void settle_negated_equal_variances(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const std::optional<std::size_t> at = negates_equal_variances(tokens);
    if (!at) return;
    const std::string negation = without_apostrophes(tokens[*at].lower);
    const std::string read_doubt = "the word '" + negation + "' changes the meaning in a way this reader does not read";
    // The same negation may have been doubted as saying what the user lacks ("who did not had ...").
    const std::string lack_doubt = "the word '" + negation + "' says only what is not at hand, which this reader does not read";
    // "Don't assume equal variances." opening the request is the setting, not the asked quantity.
    const std::string asked_doubt = "the asked '" + negation + "' is not a word of this capability";
    std::optional<std::size_t> separate;
    for (std::size_t r = 0; r < readings.size(); ++r) {
        const Procedure* p = find_capability(model.pack.procedures, readings[r].key);
        if (!p) continue;
        const ProcedureInput* choice = nullptr;
        for (const ProcedureInput& in : p->inputs)
            if (in.type == "choice" && std::find(in.choices.begin(), in.choices.end(), "pooled") != in.choices.end())
                choice = &in;
        if (choice) {
            // "I'd rather not assume the two have the same spread": the negated
            // assumption the choice words did not reach still sets the choice.
            const auto needed = std::find(readings[r].needs.begin(), readings[r].needs.end(), choice->symbol);
            const std::string* other = nullptr;
            for (const std::string& c : choice->choices)
                if (c != "pooled") other = &c;
            if (needed != readings[r].needs.end() && choice->choices.size() == 2 && other) {
                readings[r].needs.erase(needed);
                readings[r].inputs.push_back(NamedInput{choice->symbol, InputValue::text(*other)});
            }
            const bool separate_read = std::any_of(readings[r].inputs.begin(), readings[r].inputs.end(), [&](const NamedInput& v) {
                return v.symbol == choice->symbol && v.value.is_text() && v.value.as_text() != "pooled";
            });
            // "without assuming equal variances": the negation is read as the choice.
            if (separate_read)
                std::erase_if(readings[r].doubts, [&](const std::string& d) {
                    return d == asked_doubt || d == read_doubt || d == lack_doubt ||
                           d == "the question asks about '" + negation + "', which this capability does not mention";
                });
            continue;
        }
        const std::string name = lower_text(p->name);
        if (name.find("unequal variances") != std::string::npos) {
            std::erase_if(readings[r].doubts, [&](const std::string& d) {
                return d == read_doubt || d == lack_doubt || d == asked_doubt || d.starts_with("the question does not say 'unequal'");
            });
            if (!separate) separate = r;
        } else if (name.find("pooled variances") != std::string::npos) {
            readings[r].doubts.push_back("the question says the variances are not assumed equal");
        }
    }
    if (separate && readings[*separate].complete() &&
        std::none_of(readings.begin(), readings.begin() + static_cast<std::ptrdiff_t>(*separate),
                     [](const Reading& x) { return x.complete(); }))
        move_to_front(readings, *separate);
}

// "all 5 members", "all four of my kids", "every shop in the chain",
// "everyone in the club", "that's the lot of them": the values of a whole
// group, said with no word of sampling, are a population's. "All 8 values",
// "every day" and "all in all" speak of the data, of time or of nothing.
bool says_a_whole_group(const Lexicon& lex, Tokens tokens) {
    auto word = [&](std::size_t k) { return k < tokens.size() && is_word(tokens[k]) ? tokens[k].lower : std::string(); };
    for (const QuestionToken& t : tokens)
        if (is_word(t) && lex.has("sampling_said", t.lower)) return false;
    auto group_noun = [&](std::size_t k) {
        const std::string w = word(k);
        return !w.empty() && !is_stop_word(w) && !number_word_value(w) && !lex.has("values_as_data", w) &&
               !lex.has("units_of_waiting", w) && !lex.has("group_owners", w);
    };
    auto phrase_at = [&](std::size_t i) { return class_phrase_at(lex, "whole_group_said", tokens, i); };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string w = word(i);
        if (w.empty()) continue;
        if (lex.has("whole_group_said", w) || phrase_at(i)) return true;
        // "every member of", "every shop in": a noun of a group and where it belongs.
        if (w == "every" && group_noun(i + 1) &&
            (word(i + 2) == "in" || word(i + 2) == "of" || word(i + 2) == "on" || word(i + 2) == "at"))
            return true;
        if (w != "all") continue;
        std::size_t k = i + 1;
        const bool counted = k < tokens.size() && (tokens[k].kind == QuestionTokenKind::Number || number_word_value(word(k)));
        if (counted) ++k;
        if (word(k) == "of") ++k;
        const bool owned = lex.has("group_owners", word(k));
        if (owned) ++k;
        if ((counted || owned) && group_noun(k)) return true;
        // "treating all employees", "all staff in the office": a plural noun
        // or one placed in its group needs no count.
        if (group_noun(k) && (looks_plural(word(k)) || word(k + 1) == "in" || word(k + 1) == "of")) return true;
    }
    return false;
}

// When the words settle population against sample, the sibling doubts of the
// side they name are settled, and the other side meets a doubt: "variance
// using divisor n ... the whole squad" is the population variance, however the
// keywords scored the two.
void settle_population_or_sample(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool by_negation = false;
    int side = says_population_or_sample(tokens, by_negation);
    if (side == 0 && says_a_whole_group(model.pack.lexicon, tokens)) side = 1;
    if (side == 0) return;
    // The "not" of "not a sample" is read here only when it is the question's one negation.
    const auto negations = std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return is_word(t) && (t.lower == "not" || t.lower == "isn't" || t.lower == "no");
    });
    const bool negation_read = by_negation && negations == 1;
    const std::string said = side > 0 ? "population" : "sample";
    // Only the spread the question names is settled: a variance asked for is no standard deviation.
    bool says_variance = false, says_deviation = false;
    for (const QuestionToken& t : tokens) {
        if (!is_word(t)) continue;
        says_variance = says_variance || t.lower.starts_with("varian") || t.lower == "var";
        says_deviation = says_deviation || t.lower.starts_with("deviat") || t.lower.starts_with("devait") ||
                         t.lower == "sd" || t.lower == "std" || t.lower == "stdev";
    }
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const bool spread = p->name.find("variance") != std::string::npos || p->name.find("standard deviation") != std::string::npos;
        const bool is_population = p->name.starts_with("Population "), is_sample = p->name.starts_with("Sample ");
        if (!spread || (!is_population && !is_sample)) continue;
        const bool variance = p->name.find("variance") != std::string::npos;
        if (is_population == (side > 0)) {
            if (says_variance == says_deviation || variance != says_variance) continue;
            std::erase_if(r.doubts, [&](const std::string& d) {
                return d.starts_with("the result is the '" + said + "' one") ||
                       d.starts_with("the question does not say '" + said + "'") ||
                       (negation_read && (d == "the word 'not' changes the meaning in a way this reader does not read" ||
                                          d == "the word 'not' says only what is not at hand, which this reader does not read"));
            });
        } else {
            r.doubts.push_back("the question says the values are the " + said + "'s, which this capability does not take");
        }
    }
    // The settled reading of the same spread goes before the other side's.
    const Procedure* top = find_capability(model.pack.procedures, readings.empty() ? std::string() : readings.front().key);
    if (!top || readings.front().doubts.empty()) return;
    const bool top_variance = top->name.find("variance") != std::string::npos;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Procedure* p = find_capability(model.pack.procedures, readings[i].key);
        if (!p || !readings[i].complete() || (p->name.find("variance") != std::string::npos) != top_variance ||
            !p->name.starts_with(side > 0 ? "Population " : "Sample "))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading that takes every stated value, needs nothing, meets no doubt and
// gives the very result the top reading is asked for goes first, when the top
// needs inputs the question never states, meets doubts, and the question asks
// for no test or interval ("a student's marks in six tests ... the mean mark"
// beside a one-sample t-test): the words that raised the top were words of the
// setting, and the answer asked for needs nothing more.
void complete_reading_of_the_asked_result_first(Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (!top.target || top.needs.empty() || top.doubts.empty()) return;
    // A test asked for: only a reading that places every stated value goes
    // before a top one that places none of several.
    const bool test = asks_for_a_test_or_interval(tokens);
    if (test && (!top.inputs.empty() || top.unread < 3)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (!r.complete() || r.inputs.empty() || !r.target || *r.target != *top.target) continue;
        if (test && (r.unread > 0 || !r.doubts.empty())) continue;
        move_to_front(readings, i);
        return;
    }
}

// "What's the average of my blood sugar readings from this week?": in a
// question that states no value, a reading that names the asked result of a
// set of things and meets no doubt goes before a top one that names no result and doubts the
// asked word; the words that raised the top ("per week") were the setting's.
void doubtless_reading_of_the_asked_result_first(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || !states_no_value(tokens)) return;
    const Reading& top = readings.front();
    auto no_result = [](const std::string& d) { return d == kNamesNoResult; };
    if (top.target || std::none_of(top.doubts.begin(), top.doubts.end(), no_result)) return;
    for (std::size_t i = 1; i < readings.size() && i < 6; ++i) {
        const Reading& r = readings[i];
        if (!r.target || !r.doubts.empty() || r.unread > 0 || !asks_statistic_of_plural_things(model, tokens, r)) continue;
        move_to_front(readings, i);
        return;
    }
}

// The critical value of the distribution whose letter the question writes
// beside a word for a cutoff ("z*", "the t value used for", "critical
// z-score", "a z-test's rejection cutoff") goes before a close reading above
// it, when it leaves no more values unplaced and meets no doubt the other
// does not: the letter names the table the cutoff is read from.
void critical_value_of_the_named_letter(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    static constexpr std::string_view kCue[] = {"*", "critical", "crit", "critcal", "cutoff", "cut", "star",
                                                "value", "rejection", "tabulated", "table"};
    // Each letter as written, with the key of its critical value.
    const std::vector<std::pair<std::string, std::string>> letters = words_standing_for(model, "critical_letter");
    std::string letter;
    bool cue = false;
    for (const auto& t : tokens) {
        for (const std::string& part : split_at(t.lower, '-')) {
            const std::string head = split_at(part, '_').empty() ? part : split_at(part, '_').front();
            if (std::find(std::begin(kCue), std::end(kCue), head) != std::end(kCue)) cue = true;
            // "z_crit", "t_critical": the cue written as the letter's subscript.
            for (const std::string& sub : split_at(part, '_'))
                if (sub != head && std::find(std::begin(kCue), std::end(kCue), sub) != std::end(kCue)) cue = true;
        }
        const std::vector<std::string> parts = split_at(t.lower, '-');
        if (parts.empty()) continue;
        const std::vector<std::string> sub = split_at(parts.front(), '_');
        const std::string first = sub.empty() ? parts.front() : sub.front();
        std::string l;
        for (const auto& [written, key] : letters)
            if (written == first) l = key;
        if (l.empty()) continue;
        if (!letter.empty() && letter != l) return;  // two letters: the words must tell
        letter = l;
    }
    if (letter.empty() || !cue) return;
    const std::string& key = letter;
    const Reading& top = readings.front();
    if (top.key == key) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (r.key != key) continue;
        const bool within = doubts_within(r, top);
        // A top that names no result and needs more inputs than the critical value does (a
        // contingency table, two samples) does not outweigh the letter and the cutoff word.
        const bool top_unsure = !top.target && r.needs.size() <= top.needs.size() &&
                                std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
        if (r.unread > top.unread || (!within && !top_unsure)) return;
        move_to_front(readings, i);
        return;
    }
}

// Whether the question says the words of a phrase one after another ("an
// analysis of variance"), hyphens and case aside.
bool says_phrase_in_order(Tokens tokens, const std::vector<std::string>& phrase) {
    if (phrase.empty()) return false;
    std::vector<std::string> said;
    for (const std::string& w : question_words(tokens)) said.push_back(normalize_word(w));
    for (std::size_t i = 0; i + phrase.size() <= said.size(); ++i) {
        std::size_t k = 0;
        while (k < phrase.size() && said[i + k] == normalize_word(phrase[k])) ++k;
        if (k == phrase.size()) return true;
    }
    return false;
}

// The asked words a reading's doubts say it does not know, normalised.
std::vector<std::string> unknown_asked_words(const Reading& r) {
    std::vector<std::string> unknown;
    for (const std::string& d : r.doubts) {
        const bool asked = d.starts_with("the asked '") && d.ends_with("' is not a word of this capability");
        const bool about = d.starts_with("the question asks about '") && d.ends_with("which this capability does not mention");
        if (!asked && !about) continue;
        const std::size_t from = d.find('\'') + 1, to = d.find('\'', from);
        if (to != std::string::npos) unknown.push_back(normalize_word(d.substr(from, to - from)));
    }
    return unknown;
}

// A reading that names the asked result goes before one above it that names
// none and does not know an asked word, when the question says in full a
// keyword of several words of the other that holds that word ("run an
// analysis of variance" beside the F-test of two variances): a method the
// question names outright outweighs the words of its setting.
void reading_of_a_named_keyword_first(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().target) return;
    const Reading& top = readings.front();
    const std::vector<std::string> unknown = unknown_asked_words(top);
    if (unknown.empty()) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || !r.target || r.unread > top.unread || r.needs.size() > top.needs.size() ||
            r.doubts.size() >= top.doubts.size())
            continue;
        const bool named = std::any_of(p->keywords.begin(), p->keywords.end(), [&](const std::string& k) {
            const std::vector<std::string> words = phrase_words(k);
            if (words.size() < 2) return false;
            const bool holds = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                return std::find(unknown.begin(), unknown.end(), normalize_word(w)) != unknown.end();
            });
            return holds && says_phrase_in_order(tokens, words);
        });
        if (!named) continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading whose doubt says the question asks for a rank it does not give
// ("the 20th percentile" of the median, whose keyword is the 50th) goes
// after a close one that places as many values and needs no more inputs,
// and meets every other doubt it meets.
void reading_of_the_asked_rank_first(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    auto other_rank = [](const std::string& d) {
        return d.starts_with("the question asks for the ") && d.ends_with(", which this capability does not give");
    };
    if (std::none_of(top.doubts.begin(), top.doubts.end(), other_rank)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < top.score) break;
        if (r.unread > top.unread || r.needs.size() > top.needs.size() || r.inputs.empty()) continue;
        const bool within = doubts_within(r, top);
        if (!within) continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading that places four or more stated values, needs nothing, leaves
// none unplaced and names the asked result goes before one above it, within
// twice its score, that needs inputs and leaves three or more values
// unplaced ("line 1: 58 defective of 2,000; line 2: 31 of 1,800" beside a
// defects chart): so many values fitting its inputs tell it better than the
// setting's words, which the other reads with none of its inputs. Not when
// it meets a word doubt the other does not.
void reading_taking_many_values_before_one_taking_few(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (top.needs.empty() || top.unread < 3) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!r.needs.empty() || r.unread != 0 || r.inputs.size() < 4 || !r.target || r.inputs.size() <= top.inputs.size())
            continue;
        // Not when the question says a word it does not know that the other does ("friedman").
        if (std::any_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
                return is_word_doubt(d) && std::find(top.doubts.begin(), top.doubts.end(), d) == top.doubts.end();
            }))
            return;
        move_to_front(readings, i);
        return;
    }
}

// A reading that takes a count for a chance ("at least 7 heads" read as the
// chance of one) goes after a reading that names the asked result, takes no
// number for a chance and meets no doubt of its own, even one leaving that
// count unread: the count is that reading's bound, not a chance.
void reading_without_a_count_for_a_chance_first(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    static constexpr std::string_view kChanceDoubt = " is a chance, but the number read for it is more than 1";
    auto count_for_chance = [](const Reading& r) {
        return std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return d.ends_with(kChanceDoubt); });
    };
    auto number = [](const InputValue& v) -> std::optional<double> {
        if (v.is_int()) return static_cast<double>(v.as_int());
        if (v.is_float()) return v.as_float();
        return std::nullopt;
    };
    // The number the top reading took for a chance.
    std::optional<double> taken;
    std::string chance;
    for (const std::string& d : top.doubts)
        if (d.ends_with(kChanceDoubt))
            for (const NamedInput& in : top.inputs)
                if (d == in.symbol + std::string(kChanceDoubt)) {
                    taken = number(in.value);
                    chance = in.symbol;
                }
    if (!taken) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.5f < top.score) break;
        if (!r.target || r.inputs.empty() || r.unread > top.unread + 1 || count_for_chance(r)) continue;
        // The other reading, which has a chance of its own, takes that number for another input.
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || std::none_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) { return in.symbol == chance; }))
            continue;
        if (std::none_of(r.inputs.begin(), r.inputs.end(),
                         [&](const NamedInput& in) { return in.symbol != chance && number(in.value) == taken; }))
            continue;
        if (!doubts_within(r, top))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading that places every input a close one above it places, leaves no
// more values unplaced, needs fewer inputs and meets only doubts that one
// meets as well, and fewer, goes before it ("normal with mean 3.5 ... under
// 2 days": the normal tail needs the SD, the sample mean's tail the SD and a
// sample size no word speaks of).
void reading_needing_fewer_of_the_same_first(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (top.needs.empty() || top.inputs.empty()) return;
    auto symbols = [](const Reading& r) {
        std::vector<std::string> out;
        for (const NamedInput& in : r.inputs) out.push_back(in.symbol);
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string> top_symbols = symbols(top);
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < top.score) break;
        const std::vector<std::string> own = symbols(r);
        if (r.needs.size() >= top.needs.size() || r.unread > top.unread ||
            r.doubts.size() >= top.doubts.size() + (top.unread > r.unread ? 1 : 0) ||
            !std::includes(own.begin(), own.end(), top_symbols.begin(), top_symbols.end()))
            continue;
        if (!doubts_within(r, top))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading that takes every stated value, needs nothing, meets no doubt and
// names the asked result goes before one above it, within twice its score,
// that names no result, needs inputs and leaves values unplaced ("35% of
// applicants pass ... the chance that 9 or more pass" beside a Poisson count):
// the other's words are of the setting, and none of its inputs is stated.
void complete_reading_before_one_naming_nothing(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (top.needs.empty() || top.unread == 0 || top.target || !doubts_named_result(top))
        return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!r.complete() || !r.target || r.inputs.empty()) continue;
        move_to_front(readings, i);
        return;
    }
}

// "North: 4, 5, 3 ... South: 3, 2, 3 ... only ratings: is one rated
// higher?": among close readings, one whose capability's keywords say more
// of the qualifiers' words heard for the situation the question describes goes before
// one above it, when it places the values as well and needs no more inputs.
void reading_told_by_the_situation_first(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    std::vector<std::string> heard;
    for (const Situation* s : situations_heard(model.pack, tokens)) heard.insert(heard.end(), s->tells.begin(), s->tells.end());
    if (heard.empty()) return;
    auto told = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return std::size_t{0};
        return static_cast<std::size_t>(
            std::count_if(heard.begin(), heard.end(), [&](const std::string& w) { return keywords_say(*p, w); }));
    };
    const Reading& top = readings[0];
    const std::size_t top_told = told(top);
    for (std::size_t i = 1; i < readings.size() && i < 8; ++i) {
        const Reading& r = readings[i];
        if (r.score * 3.0f < top.score) break;
        if (r.needs.size() > top.needs.size() || r.unread > top.unread || r.inputs.size() < top.inputs.size() ||
            r.doubts.size() > top.doubts.size())
            continue;
        if (told(r) > top_told) {
            move_to_front(readings, i);
            return;
        }
    }
}

// Whether the question writes a list of values: a bracketed list, or three
// numbers or more in a row apart by blanks, commas, semicolons, "and" or the
// marks of numbered items ("1. 138  2. 142"); or more numbers than a few
// summaries of two groups state.
namespace {
bool writes_a_list_as_read(Tokens tokens);
}  // namespace

// A list said aloud ("twenty two twenty five twenty one") is a list as its
// digits would be.
bool writes_a_list(Tokens tokens) { return writes_a_list_as_read(tokens) || says_a_list_aloud(tokens); }

bool says_a_list_aloud(Tokens tokens) {
    const bool said = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return is_word(t) && number_word_value(t.lower).has_value();
    });
    if (!said) return false;
    std::vector<bool> spelled(tokens.size(), false);
    std::vector<std::size_t> origin(tokens.size());
    for (std::size_t i = 0; i < origin.size(); ++i) origin[i] = i;
    const std::vector<QuestionToken> read = reader::with_spelled_numbers(tokens, spelled, origin);
    return !read.empty() && writes_a_list_as_read(read);
}

namespace {

bool writes_a_list_as_read(Tokens tokens) {
    std::size_t run = 0, numbers = 0;
    for (const QuestionToken& t : tokens) {
        if (t.kind == QuestionTokenKind::List) return true;
        if (t.kind == QuestionTokenKind::Number) {
            if (++run >= 3 || ++numbers > 8) return true;
        } else if (!(t.text == "," || t.text == ";" || t.text == "." || t.text == ")" || t.lower == "and")) {
            run = 0;
        }
    }
    return false;
}

}  // namespace

bool needs_a_list(const Model& model, const Reading& r) {
    const Procedure* p = find_capability(model.pack.procedures, r.key);
    if (!p) return false;
    return std::any_of(r.needs.begin(), r.needs.end(), [&](const std::string& symbol) {
        return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) {
            return in.symbol == symbol && (in.type == "vector" || in.type == "matrix");
        });
    });
}

// "mean 6.8, SD 1.9, 50 calls" for each group: a question that states values
// but writes no list is not read by a capability that still needs the raw
// data, when a close reading of the same words needs only single values
// (the summary-statistics form of the same method).
void summaries_before_raw_data_readings(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || states_no_value(tokens) || writes_a_list(tokens)) return;
    // A list some reading places ("1. 138  2. 142 ...", "0 cars 0.15, 1 car 0.30") is one all the same.
    for (const Reading& r : readings)
        for (const NamedInput& in : r.inputs)
            if (input_value_to_json(in.value).is_array()) return;
    const Reading& top = readings.front();
    if (top.complete() || !needs_a_list(model, top)) return;
    const std::vector<std::string>& top_doubts = top.doubts;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < top.score) break;
        if (needs_a_list(model, r) || r.needs.empty() || r.unread > top.unread) continue;
        // "the 95% t-interval for the mean of my readings": a summary form
        // that places no value beyond those the data form places too reads
        // no summary at all; the words decide.
        if (r.inputs.size() <= top.inputs.size()) continue;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || std::none_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) {
                return in.type == "number" || in.type == "integer";
            }))
            continue;
        // Its own word doubts would tell it from the top one; then the words decide.
        if (std::any_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
                return is_word_doubt(d) && std::find(top_doubts.begin(), top_doubts.end(), d) == top_doubts.end();
            }))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// "Find the critical z at the 5% level", "what cut-off do I use", "what t do
// I need to beat", "what F do I compare my statistic to": the question asks
// for the value a test's statistic is compared with, not for the test.
bool asks_for_the_compared_value(Tokens tokens) {
    auto word = [&](std::size_t i) -> std::string_view { return i < tokens.size() && is_word(tokens[i]) ? std::string_view(tokens[i].lower) : std::string_view(); };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = word(i);
        if (w == "critical" || w == "crit" || w == "critcal" || w == "crtical" || w == "cutoff" || w == "cut-off" ||
            (w == "cut" && (word(i + 1) == "off" || (i + 2 < tokens.size() && tokens[i + 1].text == "-" && word(i + 2) == "off"))))
            return true;
        // "what t do I need to beat", "which F must it exceed", "what F do i compare ... to".
        if (w != "what" && w != "which") continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 12; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") break;
            const std::string_view v = word(k);
            if (v == "beat" || v == "exceed" || v == "compare") return true;
        }
    }
    return false;
}

// "Chi-square test for a variance on these times: 312, 298, ...": the first
// reading's whole name is said, so a complete reading of another capability
// whose name is not ("goodness of fit") answers a question nobody asked.
void doubt_complete_readings_beside_a_named_one(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    // A first reading that leaves values unplaced reads the question too
    // loosely for its name to rule out others.
    if (readings.size() < 2 || readings.front().complete() || readings.front().unread > 0) return;
    const Procedure* named = find_capability(model.pack.procedures, readings.front().key);
    if (!named || distinctive_word_set(named->name).size() < 2 || !says_whole_name(model, tokens, readings.front())) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        Reading& r = readings[i];
        if (r.complete() && r.key != readings.front().key && !says_whole_name(model, tokens, r))
            r.doubts.push_back("the question names " + named->name + ", not this capability");
    }
}

// A test that still lacks its data is not what such a question asks when a
// critical value of the test's family reads it with every input placed: that
// reading goes first.
void critical_value_before_its_test(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    auto gives_critical = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && std::any_of(p->outputs.begin(), p->outputs.end(),
                                [](const ProcedureOutput& o) { return o.symbol == "critical_value"; });
    };
    if (top.complete() || top.needs.size() < 2 || gives_critical(top) || !asks_for_the_compared_value(tokens)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 4.0f < top.score) break;
        if (!gives_critical(r) || r.target != std::optional<std::string>("critical_value") || !r.needs.empty() ||
            r.inputs.empty() || r.unread > top.unread + 1)
            continue;
        move_to_front(readings, i);
        return;
    }
}

// "My run times were 24, 25, 23 and 26 minutes. What's my average time?":
// the words of a setting ("times", "minutes") can crowd out of the
// candidates the capability the asked word names by itself ("average").
// With a list written, such a capability is read too, and goes first when it
// places every value with no doubt while the best reading leaves values
// unplaced and doubts the question's words.
void read_capability_named_by_the_asked_word(const Model& model, const SearchIndex& index, Tokens tokens,
                                             const std::vector<DocumentScore>& scores, std::vector<Reading>& readings) {
    if (readings.empty() || !writes_a_list(tokens)) return;
    auto word_doubted = [](const Reading& r) {
        return std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
    };
    const float top_score = readings.front().score;
    if (readings.front().unread == 0 || !word_doubted(readings.front())) return;
    for (const std::string& asked : asked_quantity_words(tokens)) {
        const std::string w = normalize_word(asked);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        // The first asked word only, and only one that names one or two
        // capabilities by itself ("test" names many, and so none).
        std::vector<const Procedure*> named;
        for (const Procedure& p : model.pack.procedures)
            if (std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) {
                    const std::vector<std::string> words = phrase_words(k);
                    return words.size() == 1 && normalize_word(words.front()) == w;
                }))
                named.push_back(&p);
        if (named.empty() || named.size() > 2) return;
        for (const Procedure* p : named) {
            if (std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p->key; })) continue;
            Reading r = read_question(model, index, *p, tokens);
            if (!r.needs.empty() || r.unread != 0 || !r.doubts.empty()) continue;
            float score = 0;
            for (const DocumentScore& d : scores)
                if (index.documents[d.document].key == p->key) score = d.score;
            r.score = std::max(score + r.own_score, top_score);
            readings.insert(readings.begin(), std::move(r));
            return;
        }
        return;
    }
}

}  // namespace asking

// "the proportion still not back at 12 months", "not yet passed": beside
// follow-up times with censoring, "still not" is the state before the event,
// what the survival estimate gives.
bool still_before_the_event(const Procedure& p, Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "not") return false;
    const bool follow_up = std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) {
        return lower_text(in.meaning).find("censored") != std::string::npos;
    });
    return follow_up && ((i > 0 && tokens[i - 1].lower == "still") || (i + 1 < tokens.size() && tokens[i + 1].lower == "yet"));
}

}  // namespace qv
