// Lists of asked results, charts, intervals, predictions, moments,
// expected values, and the asked target.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The results a request lists ("min, Q1, median, Q3, max and IQR", "E(X),
// Var(X) and SD(X)"): the items from the asked phrase's start, split at commas
// and "and", up to the end of the clause or a word that says what they are of.
// Empty unless there are two items or more, each of words only.
std::vector<AskedItem> asked_result_list(const ReadState& s, std::optional<std::size_t> begin) {
    std::vector<AskedItem> items;
    if (!begin) return items;
    static const WordSet enders{"of", "for", "from", "in", "on", "to", "with", "using", "by", "given", "if", "when", "where", "assuming"};
    AskedItem cur;
    auto close_item = [&] {
        if (cur.words.empty()) return false;
        items.push_back(std::move(cur));
        cur = AskedItem{};
        return true;
    };
    std::size_t i = *begin;
    for (; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (is_word(t)) {
            const std::string w = normalize_word(without_apostrophes(t.lower));
            if (w == "and") {
                if (!close_item()) return {};
                continue;
            }
            // A capital letter is a symbol ("the A, B and AB effects"), not the article.
            const bool symbol = t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z';
            if (enders.contains(w) && !symbol) break;
            if (is_stop_word(w) && cur.words.empty() && !symbol) continue;
            cur.words.push_back(w);
            // "E(X)", "Var[X]": a letter or word in brackets after a name is
            // what the function is taken of.
            if (i + 3 < s.n && s.tokens[i + 1].text == "(" && is_word(s.tokens[i + 2]) &&
                char_count(s.tokens[i + 2].text) == 1 && s.tokens[i + 3].text == ")") {
                cur.call = true;
                i += 3;
            } else if (i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::List && char_count(s.tokens[i + 1].text) == 3 &&
                       s.tokens[i + 1].text.front() == '[' && s.tokens[i + 1].space_before == false) {
                cur.call = true;
                i += 1;
            }
            continue;
        }
        if (t.text == "," || t.text == "&") {
            if (!close_item()) return {};
            continue;
        }
        break;
    }
    // A list ends at the end of its clause or at a word that says what it is of.
    if (i < s.n && !is_word(s.tokens[i]) && !sentence_end(s.tokens[i]) && s.tokens[i].text != ":") return {};
    close_item();
    if (items.size() < 2) return {};
    return items;
}

// Whether `w` is the noun "statistic" written after the one-letter symbol
// of the output `o` in the same item ("t statistic", "H stat").
bool statistic_noun_after_symbol(const AskedItem& item, const std::string& w, const ProcedureOutput& o) {
    if (w != "statistic" && w != "stat") return false;
    const std::string symbol = lower_text(o.symbol);
    const auto at = std::find(item.words.begin(), item.words.end(), w);
    return at != item.words.begin() && char_count(symbol) == 1 && *(at - 1) == symbol;
}

// A terse line that ends in a list after its last colon ("X ~ B(30, 0.2):
// mean, sd", "values ..., frequencies ...: mean and sd") asks for that list: where the list starts, when every token after the
// colon is a word, a comma, "&" or a closing "?".
std::optional<std::size_t> terse_tail_after_colon(const ReadState& s) {
    std::size_t colon = s.n;
    for (std::size_t i = s.n; i > 0; --i)
        if (s.tokens[i - 1].text == ":") {
            colon = i - 1;
            break;
        }
    if (colon >= s.n || colon == 0) return std::nullopt;
    for (std::size_t i = colon + 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const bool last_mark = i + 1 == s.n && (t.text == "?" || t.text == ".");
        if (!is_word(t) && t.text != "," && t.text != "&" && !last_mark) return std::nullopt;
    }
    return colon + 1;
}

// The results the request lists, after its request verb or, on a terse
// line without one, after its last colon.
std::vector<AskedItem> requested_result_list(const ReadState& s) {
    std::vector<AskedItem> items = asked_result_list(s, asked_phrase_start(s.tokens));
    if (items.empty()) items = asked_result_list(s, terse_tail_after_colon(s));
    return items;
}

// Whether one listed item names the output `o`: each word a word of its
// symbol or meaning, the start of one ("min", "max", "var"), or the initials
// of its symbol ("sd" of standard_deviation); "E" written as a function is
// the expectation, that is the mean.
bool item_names_output(const AskedItem& item, const ProcedureOutput& o) {
    const WordSet set = output_set_with_symbol_parts(o);
    const std::vector<std::string> parts = split_at(lower_text(o.symbol), '_');
    std::string initials;
    for (const std::string& p : parts)
        if (!p.empty()) initials += p.substr(0, 1);
    // "sd" of sample_standard_deviation: the initials of the last two words,
    // the quantity without its variant.
    std::string tail_initials;
    if (parts.size() >= 3 && !parts[parts.size() - 2].empty() && !parts.back().empty())
        tail_initials = parts[parts.size() - 2].substr(0, 1) + parts.back().substr(0, 1);
    bool any = false;
    for (const std::string& w : item.words) {
        if ((is_stop_word(w) && !set.contains(w)) || is_generic_data_word(w)) continue;
        // "the t statistic", "F stat": the noun after a statistic's own letter names nothing more.
        if (statistic_noun_after_symbol(item, w, o)) continue;
        const bool named =
            set.contains(w) || (char_count(w) >= 2 && parts.size() >= 2 && w == initials) ||
            (!tail_initials.empty() && w == tail_initials) ||
            (char_count(w) >= 3 && std::any_of(set.begin(), set.end(), [&](const std::string& m) {
                 return m.size() > w.size() && m.compare(0, w.size(), w) == 0;
             })) ||
            (item.call && w == "e" && (set.contains("expected") || set.contains("mean")));
        if (!named) return false;
        any = true;
    }
    return any;
}

// The outputs of `p` a request's list of results names, one per item; empty
// when an item names none of them.
std::vector<std::string> listed_outputs(const std::vector<AskedItem>& items, const Procedure& p) {
    std::vector<std::string> out;
    for (const AskedItem& item : items) {
        auto o = std::find_if(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& x) { return item_names_output(item, x); });
        if (o == p.outputs.end()) {
            // A keyword of one word ("Q2" of the five-number summary) names
            // one of its results too, though not by its symbol.
            WordSet words(item.words.begin(), item.words.end());
            const bool keyword = item.words.size() == 1 && std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) {
                return named_words(k) == words;
            });
            if (keyword) continue;
            return {};
        }
        if (std::find(out.begin(), out.end(), o->symbol) == out.end()) out.push_back(o->symbol);
    }
    return out;
}

// A control chart is its set of limits: a request for the chart ("x-bar and
// R chart for these subgroups") or its limits asks for them all, led by the
// main one.
bool asks_for_control_chart(const ReadState& s) {
    const bool chart = std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(),
                                   [](const std::string& k) { return k == "control chart"; });
    if (!chart) return false;
    WordSet said;
    for (const std::string& w : question_words(s.tokens)) said.insert(normalize_word(w));
    if (!said.contains("chart") && !said.contains("limit")) return false;
    // Every other chart that could take these values must be told apart by a
    // word said of this one alone ("range" for x-bar and R, not x-bar and s).
    const WordSet own = name_and_keyword_phrase_words(s.procedure);
    for (const Procedure& o : s.model.pack.procedures) {
        if (o.key == s.procedure.key || cannot_take_stated_values(s, o) ||
            std::none_of(o.keywords.begin(), o.keywords.end(), [](const std::string& k) { return k == "control chart"; }))
            continue;
        const WordSet theirs = name_and_keyword_phrase_words(o);
        if (std::none_of(said.begin(), said.end(), [&](const std::string& w) { return own.contains(w) && !theirs.contains(w); }))
            return false;
    }
    return true;
}

// Whether the question asks for an interval ("a 90% CI for sigma^2", "95%
// confidence interval for the standard deviation of the process", "t CI")
// and this capability's main result is an interval's lower limit: the
// interval is its pair of limits, whatever the estimated quantity is called.
// An asked phrase that names another capability's quantity ("what sample
// size ...") or a quantity after "for"/"of"/"on" that names another
// capability and not this one ("CI for the mean" of a variance interval)
// keeps the doubt.
// "regress y on x1 and x2", "y ~ x1 + x2": the verb with "on", or the model
// formula, asks a regression for its fit.
bool asks_to_regress(const ReadState& s) {
    if (lower_text(s.procedure.name).find("regression") == std::string::npos) return false;
    // "for every extra hour, how many more marks?": the change per unit is the slope.
    if (lower_text(s.procedure.primary) == "slope" && says_change_per_unit(s.model.pack.lexicon, s.tokens)) return true;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].text == "~") return true;
        if (!word_at(s, i, "regress")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 6 && is_word(s.tokens[k]); ++k)
            if (word_at(s, k, "on")) return true;
    }
    return false;
}

bool asks_for_own_interval(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "lower" || !output_of(s.procedure, std::string("upper"))) return false;
    WordSet own = name_and_keyword_words(s.procedure);
    for (const ProcedureOutput& o : s.procedure.outputs) add_words(own, o.meaning);
    // "pooled variance, 99% CI": the words of a choice are a setting, not another quantity.
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "choice") add_words(own, in.meaning);
    auto foreign = [&](const std::string& raw, bool letters) {
        const std::string w = normalize_word(parameter_letter_word(without_apostrophes(raw)));
        // A letter not read as a parameter ("CI for θ") names no quantity this reader knows.
        if (own.contains(w)) return false;
        if (letters && char_count(raw) <= 2 && !is_stop_word(raw)) return true;
        return !is_stop_word(w) && !is_generic_data_word(w) && names_some_capability(s.index, w);
    };
    for (const std::string& w : asked_quantity_words(s.tokens))
        if (foreign(w, false)) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string w = normalize_word(s.tokens[i].lower);
        if (w != "ci" && w != "interval") continue;
        std::size_t k = i + 1;
        if (k < s.n && is_word(s.tokens[k]) && is_qualifier_word(s.tokens[k].lower) ) ++k;
        else if (k < s.n && word_at(s, k, "on")) ++k;
        else return true;
        // A sign after "for" ("CI for θ") names no quantity this reader knows.
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        // The estimated quantity ends at its own "of" ("the SD of the process").
        for (std::size_t steps = 0; k < s.n && steps < 6 && is_word(s.tokens[k]) && !is_qualifier_word(s.tokens[k].lower);
             ++k, ++steps)
            if (foreign(s.tokens[k].lower, true)) return false;
        return true;
    }
    return false;
}

// "t* = ?", "t_crit = ?", "z* for 90%": the family's letter starred or
// marked "crit" writes the critical value of a capability that names itself
// "<letter> crit".
bool writes_own_critical_symbol(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "critical_value") return false;
    std::string letter;
    for (const std::string& k : s.procedure.keywords) {
        const std::string l = lower_text(k);
        if (l.size() == 6 && l.ends_with(" crit")) letter = l.substr(0, 1);
    }
    if (letter.empty()) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == letter + "_crit" || w == letter + "crit" || w == letter + "-crit") return true;
        if (w == letter && i + 1 < s.n && s.tokens[i + 1].text == "*" && !s.tokens[i + 1].space_before &&
            !(i + 2 < s.n && !s.tokens[i + 2].space_before && is_word(s.tokens[i + 2])))
            return true;
    }
    return false;
}

// "What range is the true mean likely in, at 95% confidence?", "a 90%
// confidence range for the mean": with a level of confidence read, the range
// asked is an interval's pair of limits, not the data's spread. A range
// asked beside another result ("the range and a 95% CI") keeps its doubt.
// The level written right before the range ("give a 95% range for the
// average") says its sureness as a word of it would.
bool asks_range_at_confidence(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "lower" || !output_of(s.procedure, std::string("upper"))) return false;
    if (!s.placed.contains("confidence")) return false;
    bool range = false, level = says_class_phrase(s.model.pack.lexicon, "range_at_a_level", s.tokens);
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "confidence" || w == "confident" || w == "sure" || w == "certain") level = true;
        if (w != "range") continue;
        if (i > 0 && (word_at(s, i - 1, "interquartile") || word_at(s, i - 1, "and"))) return false;
        if (i + 1 < s.n && (word_at(s, i + 1, "and") || s.tokens[i + 1].text == ",")) return false;
        range = true;
    }
    return range && level;
}

// Whether the question, with every value this capability needs, writes one
// of its names that other capabilities share ("Mann-Whitney" of the exact and
// the large-sample test, "rejection cutoff" of every critical value), and
// each of those gives the same main result: whichever of them is meant, that
// result is asked, and telling them apart is left to their own words.
bool says_name_of_shared_result(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !output_of(s.procedure, s.procedure.primary)) return false;
    // Charts share their data as well as their names: a chart's own word must tell it (asks_for_control_chart).
    if (std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), [](const std::string& k) { return k == "control chart"; }))
        return false;
    // A name said in a statement ("With the U test, the wards differ.") asks
    // nothing: a question, a request word, or a terse line with no sentence.
    bool request = false, statement = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "?" || (is_word(t) && (is_question_verb(t.lower) || t.lower == "please"))) request = true;
        if (t.text == "." || t.text == "!") statement = true;
    }
    if (statement && !request) return false;
    std::vector<std::string> qw = question_words(s.tokens);
    for (std::string& w : qw) w = normalize_word(w);
    auto words_of = [](std::string_view phrase) { return normalized_phrase_words(phrase); };
    const WordSet own = name_and_keyword_phrase_words(s.procedure);
    const WordSet said(qw.begin(), qw.end());
    auto says = [&](std::string_view phrase) {
        const std::vector<std::string> pw = words_of(phrase);
        if (pw.empty() || pw.size() > qw.size()) return false;
        if (pw.size() == 1 && (char_count(pw[0]) < 4 || is_generic_data_word(pw[0]) || is_stop_word(pw[0]))) return false;
        if (std::search(qw.begin(), qw.end(), pw.begin(), pw.end()) == qw.end()) return false;
        bool shared = false;
        const std::vector<Procedure>& all = s.model.pack.procedures;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Procedure& o = all[i];
            if (o.key == s.procedure.key || !named_by_phrase(s.model.pack, i, pw) || cannot_take_stated_values(s, o))
                continue;
            if (lower_text(o.primary) != lower_text(s.procedure.primary)) return false;
            // Each sharer must be told apart by a word said of this one alone ("exact").
            const WordSet theirs = name_and_keyword_phrase_words(o);
            if (std::none_of(said.begin(), said.end(), [&](const std::string& w) { return own.contains(w) && !theirs.contains(w); }))
                return false;
            shared = true;
        }
        return shared;
    };
    if (says(s.procedure.name)) return true;
    return std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says);
}

// A verb of predicting, or its common slip of the keys ("predcit", "perdict").
bool says_predict(std::string_view w) {
    return w.starts_with("predict") || w.starts_with("predcit") || w.starts_with("perdict");
}

bool asks_for_predicted_primary(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->meaning).find("predicted") == std::string::npos) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (says_predict(w) || w.starts_with("expect") || w.starts_with("forecast") || w.starts_with("estimat"))
            return true;
    }
    // "What score for 5 hours?": the point to predict at read from a question
    // of what or how much.
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"value to predict at"})) continue;
        const auto at = s.placed.find(in.symbol);
        if (at == s.placed.end() || !at->second.is_float()) continue;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.used[i] && s.tokens[i].kind == QuestionTokenKind::Number &&
                s.tokens[i].value == at->second.as_float() && asks_value_at_number(s, i))
                return true;
    }
    return false;
}

// Whether the request lists two or more results of this capability and
// nothing else ("find min, Q1, median, Q3 and max"): it asks for its results,
// though no one of them is the whole.
bool asks_own_results(const ReadState& s) {
    return listed_outputs(requested_result_list(s), s.procedure).size() >= 2;
}

// The asked output and whether the question names its variant.
// Whether tokens i..i+3 write an operator on a random variable, "E(X)" or
// "Var[X]", whose letter the question names elsewhere ("X ~ Bin(20, 0.3)").
bool moment_notation_at(Tokens tokens, std::size_t i) {
    if (i + 3 >= tokens.size() || !is_word(tokens[i]) || tokens[i + 1].space_before || !is_word(tokens[i + 2]) ||
        char_count(tokens[i + 2].lower) != 1)
        return false;
    const std::string& open = tokens[i + 1].text;
    const std::string& close = tokens[i + 3].text;
    if (!((open == "(" && close == ")") || (open == "[" && close == "]"))) return false;
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (k != i + 2 && is_word(tokens[k]) && tokens[k].lower == tokens[i + 2].lower &&
            !(k > 0 && (tokens[k - 1].text == "(" || tokens[k - 1].text == "[")))
            return true;
    return false;
}

// "E(X)", "Var[X]", "SD(X)": the result a random variable's moment notation
// names, read as the words the notation stands for.
std::optional<std::string> output_named_by_moment(const ReadState& s) {
    static constexpr std::pair<std::string_view, std::array<std::string_view, 2>> kMoments[] = {
        {"e", {"mean", "expected"}}, {"var", {"variance", "variance"}}, {"v", {"variance", "variance"}},
        {"sd", {"sd", "deviation"}}};
    for (std::size_t option = 0; option < 2; ++option) {
        std::vector<QuestionToken> named(s.tokens.begin(), s.tokens.end());
        bool changed = false;
        for (std::size_t i = 0; i + 3 < named.size(); ++i) {
            if (!moment_notation_at(s.tokens, i)) continue;
            for (const auto& [symbol, words] : kMoments)
                if (named[i].lower == symbol) {
                    named[i].lower = named[i].text = std::string(words[option]);
                    changed = true;
                }
        }
        if (!changed) return std::nullopt;
        if (auto target = read_asked_output(s.procedure, Tokens(named))) return target;
    }
    return std::nullopt;
}

// "the expected claim", "the expected number of goals", "its mean": with the
// values and their chances all read, a question that asks for what is
// expected, or for the mean, asks for the expected value; so do the everyday
// words of it ("on average what is a ticket worth?", "how many should I
// expect to sell?").
bool asks_expected_value(const ReadState& s) {
    const Procedure& p = s.procedure;
    if (std::none_of(p.outputs.begin(), p.outputs.end(), [](const ProcedureOutput& o) { return o.symbol == "expected_value"; }))
        return false;
    const Lexicon& lex = s.model.pack.lexicon;
    for (std::size_t i = 0; i < s.n; ++i)
        if ((word_at(s, i, "expected") && i + 1 < s.n && is_word(s.tokens[i + 1])) || word_at(s, i, "mean") ||
            word_at(s, i, "expectation") || (is_word(s.tokens[i]) && lex.has("expected_value_said_plainly", s.tokens[i].lower)))
            return true;
    return false;
}

// "The top 5% get a distinction. What is the minimum mark?": a share at one
// end read as the cumulative probability asks for the value that cuts it off.
bool asks_value_beyond_tail_share(const ReadState& s) {
    const std::optional<TailShare> t = tail_share(s);
    if (!t) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"cumulative probability to the left"})) return false;
        auto it = s.placed.find(in.symbol);
        return it != s.placed.end() && it->second.is_float() && std::abs(it->second.as_float() - t->p) < 1e-9;
    });
}

// "Below what length do the smallest 15% fall?": the share at one end is no
// value of the variable; read as one, the capability answers another question.
void check_tail_share_as_value(ReadState& s) {
    if (s.procedure.primary != "probability" ||
        std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"cumulative probability"}); }))
        return;
    const std::optional<TailShare> t = tail_share(s);
    if (!t) return;
    const double share = s.tokens[t->at].value;
    for (const ProcedureInput& in : s.procedure.inputs) {
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Float) continue;
        const double x = it->second.as_float();
        if (std::abs(x - share / 100.0) < 1e-9 || std::abs(x - share) < 1e-9) {
            s.doubt("the question states a share at one end of the distribution, whose cut-off value it asks for");
            return;
        }
    }
}

// "at most 1 defective", "on or before the 10th": a capability that gives
// P(X <= k) beside P(X = k) is asked for the former.
void cumulative_when_asked(ReadState& s) {
    if (s.reading.target && *s.reading.target != s.procedure.primary) return;
    const ProcedureOutput* cumulative = nullptr;
    for (const ProcedureOutput& o : s.procedure.outputs)
        if (o.meaning.starts_with("P(X <= k)")) cumulative = &o;
    if (!cumulative) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const bool at_most = word_at(s, i, "at") && word_at(s, i + 1, "most");
        const bool or_fewer = word_at(s, i, "or") && (word_at(s, i + 1, "fewer") || word_at(s, i + 1, "less"));
        const bool no_more = word_at(s, i, "no") && word_at(s, i + 1, "more") && word_at(s, i + 2, "than");
        const bool on_or_before = word_at(s, i, "on") && word_at(s, i + 1, "or") && word_at(s, i + 2, "before");
        if (at_most || or_fewer || no_more || on_or_before) {
            s.reading.target = cumulative->symbol;
            return;
        }
    }
}

// "finds 23 with coding errors ... is the true error rate above 8%?": errors
// counted, or their rate, are the thing measured; they name no margin of
// error or standard error unless "margin" or "standard" says so.
bool errors_counted_not_a_margin(const ReadState& s, const std::string& target) {
    const std::vector<std::string> words = split_at(lower_text(target), '_');
    if (std::find(words.begin(), words.end(), "error") == words.end()) return false;
    bool counted = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "margin" || w == "margins" || w == "moe" || w == "standard" || w == "se" || w == "sem") return false;
        if (w == "errors") counted = true;
        else if (w == "error") {
            if (!(word_at(s, i + 1, "rate") || word_at(s, i + 1, "rates"))) return false;
            counted = true;
        }
    }
    return counted;
}

// "Give me a 10% trimmed mean so the two long ones don't drag it up", "...
// instead of the plain average": a clause of purpose or contrast after the
// request says why it is asked; the words before it are the request.
std::vector<std::string> asked_words_before_a_purpose(Tokens tokens) {
    const std::optional<std::size_t> begin = asked_phrase_start(tokens);
    if (!begin) return {};
    const std::size_t end = std::min(question_verb_span(tokens).second, tokens.size());
    for (std::size_t k = *begin + 2; k < end; ++k) {
        if (sentence_end(tokens[k])) return {};
        if (is_word(tokens[k]) && (tokens[k].lower == "so" || tokens[k].lower == "instead" || tokens[k].lower == "rather"))
            return quantity_phrase(tokens, tokens.size(), *begin, k).head;
    }
    return {};
}

namespace {

// Every asked word a word of the capability's name or keywords, one of them of its name.
bool all_name_words(const WordSet& asked, const WordSet& names, const WordSet& own_name) {
    return !asked.empty() &&
           std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return names.contains(w); }) &&
           std::any_of(asked.begin(), asked.end(), [&](const std::string& w) { return own_name.contains(w); });
}

// Name words misspelt by a letter ("standrad deviaton") name the result
// as the words they stand for.
void target_by_misspelt_name(ReadState& s, const WordSet& own_name) {
    std::vector<QuestionToken> corrected(s.tokens.begin(), s.tokens.end());
    bool changed = false;
    for (QuestionToken& t : corrected) {
        if (!is_word(t)) continue;
        if (auto m = misspelt_name_word(s, own_name, normalize_word(without_apostrophes(t.lower)))) {
            t.lower = *m;
            t.text = *m;
            changed = true;
        }
    }
    if (changed) s.reading.target = read_asked_output(s.procedure, Tokens(corrected));
}

    // Name words that name others as well ("a CI") may be finished by the
    // words after "of" or "for" ("a CI for the variance", "the median of
    // the absolute deviations"): every word of both then one of its names.
bool named_with_qualifier(const ReadState& s, const WordSet& asked, const WordSet& names, const WordSet& own_name) {
    auto all_names = [&](const WordSet& a) { return all_name_words(a, names, own_name); };
    if (asked.empty() || !std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return names.contains(w); }))
        return false;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin) return false;
    const QuantityPhrase phrase = quantity_phrase(s.tokens, s.n, *begin, question_verb_span(s.tokens).second);
    if (phrase.head.empty() || phrase.qualifier.empty()) return false;
    std::vector<std::string> words = phrase.head;
    words.insert(words.end(), phrase.qualifier.begin(), phrase.qualifier.end());
    const WordSet all = as_name_words(s, words, names, own_name);
    return all.size() > asked.size() && all_names(all) && !others_named_so(s, all);
}

// No result named by its words: the main result when the question asks for
// it in other ways, or a doubt.
void target_when_unnamed(ReadState& s, const WordSet& asked, const WordSet& names, const WordSet& own_name) {
    // A question that asks for the capability by its name ("the sample
    // covariance", "the skewness") asks for its main result: every asked
    // word a word of its name or keywords, one of them of the name; or,
    // with every value it needs stated, the asked words one of its
    // keywords as it stands ("CV% of 8.1, 7.6, ...": "average speed" alone names no data).
    const bool complete = s.reading.needs.empty() && s.reading.unread == 0;
    const bool named = s.asked_by_name || (complete && asked_names(s.procedure, asked));
    if (((named && !others_named_so(s, asked)) || named_with_qualifier(s, asked, names, own_name) || says_its_name(s) ||
         says_name_with_its_numbers(s)) &&
        output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && (asks_main_probability(s) || asks_main_size(s) || clause_asks_probability(s) ||
                     asks_main_result_by_symbol(s) || asks_system_reliability_by_symbol(s) ||
                     asks_bound_of_stated_chance(s) ||
                     asks_reliability_as_function_of_time(s))) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (states_bare_event(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    // A test's hypotheses written out with every value it needs ("H0: mu =
    // 3.5, H1: mu < 3.5, ...") ask for that test's result.
    // The alternative alone says as much ("x1 = 84, n1 = 300, ..., H1: p1 > p2").
    if (complete && (states_hypotheses(s.tokens) || states_alternative_hypothesis(s.tokens)) &&
        output_of(s.procedure, s.procedure.primary) && has_alternative_input(s.procedure)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (asks_directional_claim(s) || asks_to_test_whether(s) || asks_whether_effect_exists(s) ||
        asks_test_for_difference(s) || compares_by_named_rank_test(s) ||
        (complete && asks_by_equals_mark(s) && output_of(s.procedure, s.procedure.primary))) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (asks_own_results(s) && output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_for_predicted_primary(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_for_control_chart(s) && output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_to_regress(s) && output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_for_own_interval(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && writes_own_critical_symbol(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_range_at_confidence(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (says_name_of_shared_result(s)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (complete && asks_expected_value(s)) {
        s.reading.target = "expected_value";
        return;
    }
    if (complete && asks_value_beyond_tail_share(s) && output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    if (asks_own_phrase_yes_or_no(s) && output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    // "Are we being sold short?", "is it worse at the east hub?", "are
    // rainfall and sales connected?": a situation said in plain words, heard
    // as a word of this capability, asks its main result (a test's verdict).
    if (output_of(s.procedure, s.procedure.primary) && situation_words_say(s.model.pack, s.tokens, s.procedure)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    s.doubt("the question does not name a result this capability gives");
    return;
}

// The asked result's own words said in part, with a word that tells a sibling result apart unsaid.
void doubt_unsaid_variant(ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o) return;
    const auto toks = tokenize_question(o->meaning);
    const std::vector<std::string> head = quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    // A meaning the question does not speak in ("maximum minus minimum" for
    // "the range") describes the result; it names no variant to choose.
    const bool spoken = std::any_of(head.begin(), head.end(), [&](const std::string& h) {
        const std::vector<std::string> parts = hyphen_parts(h);
        return std::any_of(parts.begin(), parts.end(), [&](const std::string& w) {
            return char_count(w) >= 3 && !is_stop_word(w) && !is_generic_data_word(w) && s.qn.contains(w);
        });
    });
    if (!spoken) return;
    for (std::size_t k = 0; k + 1 < head.size(); ++k) {
        const std::vector<std::string> parts = hyphen_parts(head[k]);
        std::size_t pos = 0;
        if (auto w = next_distinctive_word(parts, pos, s.qn)) {
            if (says_misspelt(s, *w)) continue;
            if (name_word_settled(s, *w, o->meaning)) continue;
            if (*w == "critical" && names_critical_value_in_other_words(s)) continue;
            if (!cached_named_words(s.procedure.name).contains(*w) && !tells_sibling_output(s, *o, *w)) continue;
            s.doubt(fill("the result is the '{}' one, which the question does not say", *w));
            return;
        }
    }
}

}  // namespace

void read_target(ReadState& s) {
    doubt_side_of_either_group(s);
    const WordSet& names = name_and_keyword_words(s.procedure);
    const WordSet& own_name = cached_named_words(s.procedure.name);
    auto all_names = [&](const WordSet& asked) { return all_name_words(asked, names, own_name); };
    const WordSet asked = as_name_words(s, asked_quantity_words(s.tokens), names, own_name);
    s.asked_by_name = all_names(asked) || all_names(as_name_words(s, asked_words_before_a_purpose(s.tokens), names, own_name));
    doubt_verdict_without_a_test(s);
    // A terse request that only writes the capability's name beside every
    // value ("x=58 n=100 p0=0.5 one proportion z test") asks for its main
    // result: a letter of the name ("z", "t") is no result asked for.
    if (asked_quantity_words(s.tokens).empty() && (says_its_name(s) || says_name_with_its_numbers(s)) &&
        output_of(s.procedure, s.procedure.primary)) {
        s.reading.target = s.procedure.primary;
        return;
    }
    s.reading.target = read_asked_output(s.procedure, s.tokens);
    if (s.reading.target && errors_counted_not_a_margin(s, *s.reading.target)) s.reading.target.reset();
    if (name_asked_over_output(s, asked)) s.reading.target = s.procedure.primary;
    // "constant failure rate. R(t) = ?": the setting's words name other results,
    // the reliability written as a function of the time is the one asked.
    if (s.reading.target && *s.reading.target != s.procedure.primary && asks_reliability_as_function_of_time(s))
        s.reading.target = s.procedure.primary;
    if (!s.reading.target) target_by_misspelt_name(s, own_name);
    if (!s.reading.target) s.reading.target = output_named_by_moment(s);
    if (!s.reading.target)
        if (std::string o = stated_own_probability(s.model.pack.notation, s.procedure, s.tokens); !o.empty()) s.reading.target = o;
    if (!s.reading.target && calls_own_function(s.model.pack.notation, s.procedure, s.tokens)) s.reading.target = s.procedure.primary;
    if (!s.reading.target) {
        target_when_unnamed(s, asked, names, own_name);
        return;
    }
    doubt_unsaid_variant(s);
}

}  // namespace reader

}  // namespace qv
