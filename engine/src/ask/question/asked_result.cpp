// The asked result: chances, failures, reliabilities, sizes, claims,
// hypotheses and tests asked for.
#include "ask/question/reader.h"

#include <functional>

namespace qv {

namespace reader {

namespace {

// "how often will I get there in under 30 minutes", "how often would a
// bag weigh more than 510 g": how often an event past a bound comes about is
// its chance. "How often does 7 appear in the list" names no bound and
// counts data.
bool asks_how_often_beyond_a_bound(const ReadState& s) {
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!word_at(s, i, "how") || !word_at(s, i + 1, "often")) continue;
        const std::string_view verb = s.tokens[i + 2].lower;
        if (!is_word(s.tokens[i + 2]) ||
            !is_one_of({"would", "will", "does", "do", "is", "are", "should", "could", "might", "can", "did"}, verb))
            continue;
        for (std::size_t k = i + 3; k < s.n; ++k) {
            const std::string& t = s.tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") break;
            if (!is_word(s.tokens[k])) continue;
            const std::string& w = s.tokens[k].lower;
            if (is_one_of({"over", "under", "above", "below", "exceed", "exceeds", "exceeding", "beyond", "within"}, w)) return true;
            if (is_one_of({"more", "less", "fewer", "longer", "shorter", "later", "earlier", "higher", "lower", "heavier",
                           "lighter", "bigger", "smaller"},
                          w) &&
                word_at(s, k + 1, "than"))
                return true;
            if (w == "at" && (word_at(s, k + 1, "least") || word_at(s, k + 1, "most"))) return true;
        }
    }
    return false;
}

}  // namespace

bool asks_main_probability(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (o && asks_chance_of_detecting(s)) return true;
    if (!o || !is_probability_result(lower_text(o->symbol))) return false;
    if (asks_how_often_beyond_a_bound(s)) return true;
    static const WordSet probability{"probability"};
    // The first word of the asked phrase; the words after it say the event
    // ("the chance the next one arrives ...").
    const std::vector<std::string> asked = asked_quantity_words(s.tokens);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::string& h = asked[i];
        const std::string w = normalize_word(h);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        // "What are the odds she ..." is the everyday chance; "the odds ratio" is a result of its own.
        if (h == "odds") return i + 1 == asked.size() || normalize_word(asked[i + 1]) != "ratio";
        return s.model.pack.lexicon.has("chance_words", w) || w == "likely" || misspelt_word_of(s.index, w, probability).has_value() ||
               within_two_edits(without_apostrophes(h), "probability");
    }
    return false;
}

// "what fraction fails before 10,000 h", "the chance a seal fails by its
// replacement": the reader has taken the chance of failing as asked, and an
// everyday word for a chance names it; the words after it say the event.
// A constant failure rate's chance of failing by a time is the exponential
// distribution's chance below it, which that capability gives as its main
// result: there the everyday word stays doubted.
bool asks_failure_probability(const ReadState& s) {
    if (!s.reading.target || lower_text(*s.reading.target) != "unreliability") return false;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"failure rate"}); }))
        return false;
    for (const std::string& h : asked_quantity_words(s.tokens)) {
        const std::string w = normalize_word(h);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        return s.model.pack.lexicon.has("chance_words", w) || w == "risk" || w == "odds";
    }
    return false;
}

// "what chance do we have of detecting it", "how likely is the test to pick
// it up", "how sure can I be of catching it": a test's power is the chance
// of detecting an effect, so an everyday chance asked beside a verb of
// detecting asks for a main result that is the chance of rejecting.
bool asks_chance_of_detecting(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || !lower_text(o->meaning).starts_with("probability of rejecting")) return false;
    const std::vector<std::string> asked = asked_quantity_words(s.tokens);
    const auto first = std::find_if(asked.begin(), asked.end(), [](const std::string& h) {
        const std::string w = normalize_word(h);
        return !is_stop_word(w) && !is_generic_data_word(w);
    });
    if (first == asked.end()) return false;
    static constexpr std::string_view kChance[] = {"chance", "likely", "likelihood", "probability", "odds", "sure", "certain"};
    const std::string w = normalize_word(*first);
    if (std::find(std::begin(kChance), std::end(kChance), w) == std::end(kChance)) return false;
    static constexpr std::string_view kDetect[] = {"detect", "detecting", "detects", "detected", "catch", "catching",
                                                   "spot", "spotting", "find", "finding", "reject", "rejecting",
                                                   "pick", "picking", "flag", "flagging", "notice", "noticing",
                                                   "catches", "spots", "finds", "rejects", "picks", "flags", "notices"};
    return std::any_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) {
        return is_word(t) && std::find(std::begin(kDetect), std::end(kDetect), t.lower) != std::end(kDetect);
    });
}

void read_failure_asked(ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    if ((primary != "reliability" && primary != "survival") || s.reading.target != s.procedure.primary) return;
    // "S(30)", "R(t)": the letter says survival, whatever the data's event words.
    if (asks_reliability_as_function_of_time(s)) return;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin) return;
    const Lexicon& lex = s.model.pack.lexicon;
    std::optional<std::size_t> failure;
    // "the probability someone leaves within 6 months": whatever the event
    // is called, its chance within or before a time is the chance it has
    // happened by then, unless the question speaks of lasting or reliability.
    std::optional<std::size_t> by_time;
    for (std::size_t i = *begin; i < s.n && !sentence_end(s.tokens[i]); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string w = without_apostrophes(s.tokens[i].lower);
        // "doesn't", "won't" (or typed without the apostrophe) negate; "patient" does not.
        const bool negated_verb =
            w.ends_with("nt") && (w != s.tokens[i].lower ||
                                  is_one_of({"dont", "doesnt", "didnt", "isnt", "wasnt", "wont", "cant", "hasnt", "havent",
                                             "arent", "werent", "couldnt", "wouldnt", "shouldnt", "aint"},
                                            w));
        if (lex.has("lasting_words", w) || negated_verb || w == "reliability" ||
            w == "survival")
            return;
        // "status (1 = died, 0 = censored)": the word a code stands for in a legend of the data.
        const bool coded = (i >= 2 && s.tokens[i - 1].text == "=" && s.tokens[i - 2].kind == QuestionTokenKind::Number) ||
                           (i + 2 < s.n && s.tokens[i + 1].text == "=" &&
                            s.tokens[i + 2].kind == QuestionTokenKind::Number);
        // "if they fail independently": the assumption of the model, not the event asked about.
        const bool independence = i + 1 < s.n && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("independ");
        if (lex.has("failure_words", w) && !word_at(s, i + 1, "rate") &&
            !word_at(s, i + 1, "rates") && !coded && !independence)
            failure = i;
        if ((w == "within" || w == "before") &&
            ((i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::Number) ||
             (i + 2 < s.n && s.tokens[i + 2].kind == QuestionTokenKind::Number)))
            by_time = i;
    }
    if (!failure && !by_time) return;
    for (const ProcedureOutput& o : s.procedure.outputs)
        if (lower_text(o.symbol) == "unreliability") {
            s.reading.target = o.symbol;
            return;
        }
    if (!failure) {
        s.doubt("the question asks for the chance that the event happens by the time, and this capability gives the "
                "chance that it does not");
        return;
    }
    s.doubt(fill("the question asks for the chance of '{}', and this capability gives the chance of its absence",
                 s.tokens[*failure].lower));
}

// "converts 85% of her penalties ... misses at least once": a chance stated
// for one outcome, asked about the other by a verb of missing or failing that
// the statement never uses, is the complement of what was stated: a doubt.
void check_other_outcome_asked(ReadState& s) {
    const bool chance_input = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                          [](const ProcedureInput& in) {
                                              return is_scalar_type(in.type) && in.type != "integer" &&
                                                     meaning_has(in, {"probability of"});
                                          });
    if (!chance_input) return;
    const std::optional<std::size_t> begin = asked_phrase_start(s.tokens);
    if (!begin || *begin == 0) return;
    static constexpr std::string_view kStems[] = {"miss", "fail", "lose", "lost"};
    auto stem_of = [](std::string_view w) -> std::string_view {
        for (std::string_view st : kStems)
            if (w.starts_with(st)) return st.starts_with("los") ? st.substr(0, 3) : st;
        return {};
    };
    for (std::size_t i = *begin; i < s.n && !sentence_end(s.tokens[i]); ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string_view st = stem_of(s.tokens[i].lower);
        if (st.empty()) continue;
        bool stated = false;
        for (std::size_t k = 0; k < *begin && !stated; ++k)
            stated = is_word(s.tokens[k]) && s.tokens[k].lower.starts_with(st);
        if (!stated) {
            s.doubt(fill("the question asks about '{}', and the chance it states is of another outcome",
                         s.tokens[i].lower));
            return;
        }
    }
}

// The chance of falling between two values asked as the chance of falling
// outside them ("what fraction will be out of tolerance?") is the other side:
// a doubt, never the chance of falling between.
void check_outside_asked(ReadState& s) {
    if (lower_text(s.procedure.primary) != "probability" || s.reading.target != s.procedure.primary) return;
    const std::vector<std::string> name = phrase_words(lower_text(s.procedure.name));
    if (std::find(name.begin(), name.end(), "between") == name.end()) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        const bool outside = word_at(s, i, "outside") || word_at(s, i, "beyond") ||
                             (word_at(s, i, "out") && word_at(s, i + 1, "of")) ||
                             ((word_at(s, i, "not") || word_at(s, i, "never")) &&
                              (word_at(s, i + 1, "between") || word_at(s, i + 1, "within") || word_at(s, i + 1, "in")));
        if (outside) {
            s.doubt("the question asks about falling outside the two values, and this capability gives the chance of "
                    "falling between them");
            return;
        }
    }
}

// "Test whether the standard deviation exceeds 0.5": the compared quantity
// names the parameter under test. A test of a mean asked about a spread, or
// a test of a spread asked about a mean, keeps a doubt.
void check_tested_parameter(ReadState& s) {
    std::string tested;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.symbol == "mu0") tested = "mean";
        else if (in.symbol == "sigma0") tested = "spread";
    if (tested.empty()) return;
    static constexpr std::string_view kCompare[] = {"exceed", "exceeds", "differ", "differs", "greater", "larger",
                                                    "higher", "less", "lower", "smaller", "more", "above", "below",
                                                    "different", "increased", "decreased", "equals", "equal"};
    // The quantity a comparison is said of: the words just before it ("the
    // standard deviation exceeds", "the mean is greater").
    bool spread = false, mean = false;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) ||
            std::find(std::begin(kCompare), std::end(kCompare), s.tokens[i].lower) == std::end(kCompare))
            continue;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 4; --k, ++steps) {
            const std::string& w = s.tokens[k - 1].lower;
            if (!is_word(s.tokens[k - 1])) break;
            if (w == "deviation" || w == "variance" || w == "variability" || w == "spread" || w == "sd" ||
                w == "variation")
                spread = true;
            if (w == "mean" || w == "average") mean = true;
        }
    }
    if (spread == mean) return;
    if (spread && tested == "mean")
        s.doubt("the question compares a standard deviation, and this capability tests a mean");
    if (mean && tested == "spread") s.doubt("the question compares a mean, and this capability tests a spread");
}

// Whether the question asks "how many ..." or "how large a sample" and this
// capability's main result is a required size.
bool asks_main_size(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    if (std::find(m.begin(), m.end(), "size") == m.end() || std::find(m.begin(), m.end(), "required") == m.end())
        return false;
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (is_word(s.tokens[i]) && s.tokens[i].lower == "how" &&
            (s.tokens[i + 1].lower == "many" || s.tokens[i + 1].lower == "large" || s.tokens[i + 1].lower == "big"))
            return true;
    return false;
}

// A capability whose main result is a required sample size, asked for.
bool asks_main_size_result(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || s.reading.target != s.procedure.primary) return false;
    const std::vector<std::string> m = phrase_words(lower_text(o->meaning));
    return std::find(m.begin(), m.end(), "size") != m.end() && std::find(m.begin(), m.end(), "required") != m.end();
}

// "n = ?", "n per group = ?", "Required n?", "n for a proportion: ...",
// "find the minimum n": the main result's symbol (or its head, n of
// n_per_group) written as the unknown asks for that result.
bool asks_main_result_by_symbol(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    const std::string head = primary.substr(0, primary.find('_'));
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [&](const ProcedureInput& in) { return lower_text(in.symbol) == head; }))
        return false;
    static constexpr std::string_view kAsking[] = {"required", "minimum", "find", "needed", "smallest", "minimal"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != head) continue;
        std::size_t j = i + 1;
        if (word_at(s, j, "per") && word_at(s, j + 1, "group")) j += 2;
        const bool unknown = (j < s.n && s.tokens[j].text == "?") ||
                             (j + 1 < s.n && s.tokens[j].text == "=" && s.tokens[j + 1].text == "?");
        const bool opens = i == 0 && word_at(s, j, "for");
        const bool asked = i > 0 && is_word(s.tokens[i - 1]) &&
                           std::find(std::begin(kAsking), std::end(kAsking), s.tokens[i - 1].lower) != std::end(kAsking);
        if (unknown || opens || asked) return true;
    }
    return false;
}

// "Find t with P(T < t) = 0.90": the variable's letter in small, bounding a
// stated chance to its left, is the value asked, whatever the letter; a
// capability that takes that chance gives the cut-off as its main result.
bool asks_bound_of_stated_chance(const ReadState& s) {
    const auto left = std::find_if(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return meaning_has(in, {"cumulative probability to the left"});
    });
    if (left == s.procedure.inputs.end() || !s.placed.contains(left->symbol)) return false;
    auto letter = [&](std::size_t i) { return i < s.n && is_word(s.tokens[i]) && s.tokens[i].text.size() == 1; };
    for (std::size_t i = 0; i + 7 < s.n; ++i) {
        if (!word_at(s, i, "p") || s.tokens[i + 1].text != "(" || !letter(i + 2)) continue;
        std::size_t j = i + 3;
        const std::string& op = s.tokens[j].text;
        if (op != "<" && op != "<=" && op != "\u2264") continue;
        if (op == "<" && s.tokens[j + 1].text == "=" && !s.tokens[j + 1].space_before) ++j;
        if (j + 4 >= s.n || !letter(j + 1)) continue;
        const char big = s.tokens[i + 2].text[0], small = s.tokens[j + 1].text[0];
        if (!(big >= 'A' && big <= 'Z') || small != big - 'A' + 'a') continue;
        if (s.tokens[j + 2].text == ")" && s.tokens[j + 3].text == "=" &&
            s.tokens[j + 4].kind == QuestionTokenKind::Number)
            return true;
    }
    return false;
}

// "R_sys = ?", "R_sys for series: R1 = 0.85, ...", "find R_system": the
// letter R with the system as its subscript is how people write a whole
// system's reliability, the main result of a system of parts.
bool writes_system_reliability(std::string_view w) {
    return w == "r_sys" || w == "rsys" || w == "r_system" || w == "r_s" || w == "r-sys" || w == "r_sy";
}

bool asks_system_reliability_by_symbol(const ReadState& s) {
    if (lower_text(s.procedure.primary) != "reliability" ||
        lower_text(s.procedure.name).find("system") == std::string::npos)
        return false;
    static constexpr std::string_view kAsking[] = {"find", "compute", "calculate", "what", "determine", "get"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !writes_system_reliability(s.tokens[i].lower)) continue;
        const std::size_t j = i + 1;
        // "R_sys = ?", "R_sys = ___", "R_sys?"
        const bool unknown = j >= s.n || s.tokens[j].text == "?" ||
                             (s.tokens[j].text == "=" && (j + 1 >= s.n || s.tokens[j + 1].text == "?" ||
                                                          s.tokens[j + 1].text.find_first_not_of('_') == std::string::npos));
        const bool opens = (i == 0 || sentence_end(s.tokens[i - 1])) && word_at(s, j, "for");
        const bool asked = i > 0 && is_word(s.tokens[i - 1]) &&
                           std::find(std::begin(kAsking), std::end(kAsking), s.tokens[i - 1].lower) != std::end(kAsking);
        if (unknown || opens || asked) return true;
    }
    return false;
}

// "R(1000 h)?", "R(t) = ?", "what is R(300 cycles)", "estimate of S(30)":
// reliability and survival are written as a function of the time, and such a
// function asked for (not given a value) asks for the capability's main result.
bool asks_reliability_as_function_of_time(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    if (primary != "reliability" && primary != "survival") return false;
    static constexpr std::string_view kAsking[] = {"what", "find", "compute", "calculate", "determine",
                                                   "estimate", "give", "get", "whats"};
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        const QuestionToken& f = s.tokens[i];
        if (!is_word(f) || (f.lower != "r" && f.lower != "s" && f.lower != "ŝ")) continue;
        if (s.tokens[i + 1].text != "(" || s.tokens[i + 1].space_before) continue;
        std::size_t k = i + 2;
        if (s.tokens[k].kind == QuestionTokenKind::Number) {
            ++k;
            if (time_unit_word(s, k)) ++k;
        } else if (word_at(s, k, "t")) {
            ++k;
        } else {
            continue;
        }
        if (k >= s.n || s.tokens[k].text != ")") continue;
        const std::size_t after = k + 1;
        if (after < s.n && s.tokens[after].text == "=") {
            // "R(t) = ?", "R(t) = ___" ask; "S(30) = 0.62" states a value.
            if (after + 1 >= s.n || s.tokens[after + 1].text == "?" ||
                s.tokens[after + 1].text.find_first_not_of('_') == std::string::npos)
                return true;
            continue;
        }
        if (after < s.n && (word_at(s, after, "is") || word_at(s, after, "was")) && after + 1 < s.n &&
            s.tokens[after + 1].kind == QuestionTokenKind::Number)
            continue;
        // An asking word before it in its sentence, or a question mark ending it.
        for (std::size_t j = i; j-- > 0 && !sentence_end(s.tokens[j]);)
            if (is_word(s.tokens[j]) &&
                std::find(std::begin(kAsking), std::end(kAsking), without_apostrophes(s.tokens[j].lower)) != std::end(kAsking))
                return true;
        for (std::size_t j = after; j < s.n; ++j) {
            if (s.tokens[j].text == "?") return true;
            if (sentence_end(s.tokens[j]) || s.tokens[j].text == "=") break;
        }
    }
    return false;
}

bool reliability_function_tells_from(const ReadState& s, const Procedure& sib) {
    const std::string theirs = lower_text(sib.primary);
    return theirs != "reliability" && theirs != "survival" && !output_of(sib, "reliability") &&
           !output_of(sib, "survival") && s.reading.target == s.procedure.primary &&
           asks_reliability_as_function_of_time(s);
}

// Whether a clause after the setting opens with a probability and its event
// ("exponential with mean 12, probability that X > 20") and this
// capability's main result is that probability.
bool clause_asks_probability(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->symbol) != "probability") return false;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        const std::string& before = s.tokens[i - 1].text;
        if (!is_word(s.tokens[i]) || (before != "," && before != ";" && before != ":")) continue;
        const std::string w = without_apostrophes(s.tokens[i].lower);
        if ((w == "chance" || w == "probability" || within_two_edits(w, "probability")) &&
            (s.tokens[i + 1].lower == "that" || s.tokens[i + 1].lower == "of"))
            return true;
    }
    return false;
}

std::optional<std::string> misspelt_name_word(const ReadState& s, const WordSet& own_name, const std::string& w) {
    if (own_name.contains(w) || char_count(w) < 4 || names_some_capability(s.index, w)) return std::nullopt;
    std::optional<std::string> hit;
    for (const std::string& n : own_name)
        if (char_count(w) >= 5 && char_count(n) >= 6 && one_edit_apart(w, n) && (!hit || bytes_before(n, *hit))) hit = n;
    // "powre", "powar", "powr": a name word of five letters with two letters
    // swapped or one letter changed, added or dropped after the first, when
    // the model knows no such word.
    if (!hit && !s.index.idf.contains(w))
        for (const std::string& n : own_name)
            if (char_count(n) == 5 && w[0] == n[0] && (swapped_letters(w, n) || one_edit_apart(w, n)) &&
                (!hit || bytes_before(n, *hit)))
                hit = n;
    return hit;
}

// The initials' words ("ci": confidence, interval) of two to four words in a
// row of the capability's name.
std::vector<std::string> initials_words(const Procedure& p, std::string_view w) {
    const std::vector<std::string> words = phrase_words(p.name);
    for (std::size_t a = 0; a < words.size(); ++a) {
        std::string initials;
        for (std::size_t b = a; b < words.size() && b < a + 4; ++b) {
            initials += words[b].substr(0, 1);
            if (b > a && initials == w) {
                std::vector<std::string> out;
                for (std::size_t k = a; k <= b; ++k) {
                    std::string n = normalize_word(words[k]);
                    if (!is_stop_word(n) && !is_generic_data_word(n)) out.push_back(std::move(n));
                }
                return out;
            }
        }
    }
    return {};
}

// The word a Greek letter stands for when it names the parameter a result is
// about ("a CI for μ", "a CI for σ²"): its usual meaning in statistics.
std::string parameter_letter_word(const std::string& w) {
    if (w == "μ") return "mean";
    // "CI for mu", "mu1 - mu2", "mux": the letter spelt out.
    if (w == "mu" || ((w.size() == 3 && w.starts_with("mu")) && (w[2] == '1' || w[2] == '2' || w[2] == 'x' || w[2] == 'y')))
        return "mean";
    // "μ1 − μ2", "μx − μy", "μ₁", "μA": the mean of one named group.
    if (w.starts_with("μ") && w.size() > std::string_view("μ").size()) {
        const std::string_view rest = std::string_view(w).substr(std::string_view("μ").size());
        const bool one_ascii = rest.size() == 1 && rest[0] != '0' && std::isalnum(static_cast<unsigned char>(rest[0]));
        const bool subscript = rest == "₁" || rest == "₂" || rest == "₃";
        if (one_ascii || subscript) return "mean";
    }
    if (w == "σ²" || w == "σ^2") return "variance";
    if (w == "ρ") return "correlation";
    return w;
}

// The asked words as the capability's name words they stand for: misspelt
// ("sample varience"), or as the name's initials ("CI").
WordSet as_name_words(const ReadState& s, const std::vector<std::string>& words, const WordSet& names,
                      const WordSet& own_name) {
    std::string text;
    for (const std::string& w : words) text += parameter_letter_word(w) + " ";
    WordSet asked;
    for (const std::string& w : named_words(text)) {
        // "the 10 percent trimmed mean": how the number is written, not a name word.
        if (w == normalize_word("percent") || w == normalize_word("percentage")) continue;
        if (auto m = misspelt_name_word(s, own_name, w)) asked.insert(*m);
        else if (names.contains(w)) asked.insert(w);
        else if (const auto iw = initials_words(s.procedure, w); !iw.empty()) asked.insert(iw.begin(), iw.end());
        else if (auto m2 = misspelt_word_of(s.index, w, names)) asked.insert(*m2);
        else asked.insert(w);
    }
    return asked;
}

// Whether the question writes a null and an alternative hypothesis, each
// by its usual label and a colon ("H0: ...", "H1: ...", "Ha: ...").
bool states_hypotheses(const Tokens& tokens) {
    bool null = false, alternative = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i + 1].text != ":") continue;
        const std::string& w = tokens[i].lower;
        if (w == "h0" || w == "ho" || w == "h₀") null = true;
        if (w == "h1" || w == "ha" || w == "h₁" || w == "hₐ") alternative = true;
    }
    return null && alternative;
}

// Whether the question writes the alternative hypothesis by its label and a
// colon ("H1: p1 > p2", "Ha: mu < 50"), with or without the null.
bool states_alternative_hypothesis(const Tokens& tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i + 1].text != ":") continue;
        const std::string& w = tokens[i].lower;
        if (w == "h1" || w == "ha" || w == "h₁" || w == "hₐ") return true;
    }
    return false;
}

bool has_alternative_input(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.symbol == "alternative"; });
}

// Whether two words differ only by two neighbouring letters swapped.
bool swapped_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a == b) return false;
    std::size_t i = 0;
    while (a[i] == b[i]) ++i;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// Whether the question writes a long word one letter off ("interquartle",
// "kendal's" for Kendall): a misspelling says the word as well.
bool says_misspelt(const ReadState& s, std::string_view w) {
    if (char_count(w) < 6) return false;
    return std::any_of(s.qn.begin(), s.qn.end(), [&](const std::string& q) {
        return char_count(q) >= 5 && !names_some_capability(s.index, q) && one_edit_apart(q, w);
    });
}

// "system reliability" of a series system, "the Poisson probability": a word
// of the capability's own name belongs to all its results once the question
// says another word of the name that the result's meaning lacks ("in series",
// "at least 7") or one of its names whole ("divisor n").
// The other word must say `w` by itself: every capability named with it is
// named with `w` too ("series" is only ever a series system's), so a word
// shared with a sibling ("exactly" of the binomial and the Poisson) settles
// nothing.
// The named words of a capability's name, kept per thread: every reading
// asks for the same few dozen names.
const WordSet& cached_named_words(const std::string& name) {
    thread_local std::unordered_map<std::string, WordSet> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, named_words(name)).first;
    return it->second;
}

// A number token, or a number said in words ("eight calls an hour").
bool number_or_spelled(const ReadState& s, std::size_t i) {
    return s.tokens[i].kind == QuestionTokenKind::Number || (i < s.spelled.size() && s.spelled[i]);
}

// "1.8 cardiac arrests per night", "3 complaints a week": a count of named
// events in a stretch of time is a rate, which the Poisson family takes and
// a binomial's trials have not. The events may take up to three words, and
// "a" or "an" stands for "per" before a unit of time ("each hour" may count
// trials, one per hour).
bool states_count_per_time(const ReadState& s) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "quarter", "year",
                               "weekend", "fortnight", "season"};
    auto time_word = [&](std::size_t i) {
        return i < s.n && is_word(s.tokens[i]) && kTime.contains(normalize_word(s.tokens[i].lower));
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!number_or_spelled(s, i)) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
            // "9 customers come in an hour" is a stretch, not a rate.
            if (!is_word(s.tokens[k - 1]) || is_stop_word(s.tokens[k - 1].lower)) break;
            const bool per = word_at(s, k, "per") && k + 1 < s.n && is_word(s.tokens[k + 1]);
            const bool a_unit = (word_at(s, k, "a") || word_at(s, k, "an")) && time_word(k + 1);
            if (per || a_unit) return true;
        }
        // "5 cars pass the bridge per minute", "3 buses arrive at the stop
        // per hour": a place said between the events and "per" with a unit
        // of time after it.
        for (std::size_t k = i + 2; k < s.n && k <= i + 7; ++k) {
            if (!is_word(s.tokens[k - 1])) break;
            if (word_at(s, k, "per") && time_word(k + 1)) return true;
        }
    }
    return false;
}

// "on average 3.2 raisins each", "an average of 0.7 flaws per sheet": a mean
// count of things in each unit is a Poisson mean. The things may take up to
// three words between the number and "each" or "per".
bool states_mean_count_of_each(const ReadState& s) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "quarter", "year",
                               "weekend", "fortnight", "season"};
    auto averaged = [&](std::size_t i) {
        for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j)
            if (word_at(s, j, "average") || word_at(s, j, "averages") || word_at(s, j, "averaging") ||
                word_at(s, j, "avg") || word_at(s, j, "mean"))
                return true;
        return false;
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!number_or_spelled(s, i) || !averaged(i)) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
            if (!is_word(s.tokens[k - 1]) || is_stop_word(s.tokens[k - 1].lower)) break;
            // "each hour" may count trials, one per hour; "each" of a loaf or a page is a unit.
            const bool each_unit = word_at(s, k, "each") && !(k + 1 < s.n && is_word(s.tokens[k + 1]) &&
                                                               kTime.contains(normalize_word(s.tokens[k + 1].lower)));
            if (each_unit || (word_at(s, k, "per") && k + 1 < s.n && is_word(s.tokens[k + 1]))) return true;
        }
    }
    return false;
}

// "2.3 flaws per 10 metres", "6 calls per 10 minutes", "arriving
// independently at a steady rate": a count over a stretch written with its
// length, or a constant rate said in words, is a Poisson rate too.
bool states_rate_in_other_words(const ReadState& s) {
    static const WordSet kSteady{"constant", "steady", "fixed", "uniform", "stable", "average"};
    for (std::size_t i = 0; i + 3 < s.n; ++i)
        if (word_at(s, i, "at") && (word_at(s, i + 1, "a") || word_at(s, i + 1, "an")) && is_word(s.tokens[i + 2]) &&
            kSteady.contains(s.tokens[i + 2].lower) && word_at(s, i + 3, "rate"))
            return true;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!number_or_spelled(s, i)) continue;
        for (std::size_t k = i + 1; k + 2 < s.n && k <= i + 4; ++k) {
            if (k > i + 1 && (!is_word(s.tokens[k - 1]) || is_stop_word(s.tokens[k - 1].lower))) break;
            if (word_at(s, k, "per") && s.tokens[k + 1].kind == QuestionTokenKind::Number && is_word(s.tokens[k + 2]))
                return true;
        }
    }
    return false;
}

// Whether a number is a chance ("a 2% chance", "0.02 probability", "1 in
// 8"): a chance per day or per trial is no Poisson rate.
// "one hour", "a week", "the next minute", "each shift": a stretch of time
// written from token i.
bool stretch_of_time_at(const ReadState& s, std::size_t i) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "quarter", "year",
                               "weekend", "fortnight", "season"};
    for (std::size_t k = i; k < s.n && k <= i + 2 && is_word(s.tokens[k]); ++k) {
        if (kTime.contains(normalize_word(s.tokens[k].lower))) return true;
        if (!(word_at(s, k, "a") || word_at(s, k, "an") || word_at(s, k, "one") || word_at(s, k, "the") ||
              word_at(s, k, "each") || word_at(s, k, "every") || word_at(s, k, "next") || word_at(s, k, "any")))
            return false;
    }
    return false;
}

bool states_a_chance_by_number(const ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        const std::string& next = s.tokens[i + 1].lower;
        if (next == "%" || next == "percent" || next == "chance" || next == "probability") return true;
        // "1 in 6" is a chance; "5 in one hour", "3 in a week" count over a stretch.
        if (next == "in" && !stretch_of_time_at(s, i + 2)) return true;
        // "with probability 0.03 per day", "a chance of 0.1 each time"; "the
        // probability that 7 or more turn up" asks about a count.
        for (std::size_t k = i >= 2 ? i - 2 : 0; k < i; ++k)
            if ((word_at(s, k, "probability") || word_at(s, k, "chance") || word_at(s, k, "prob") ||
                 word_at(s, k, "likelihood") || word_at(s, k, "odds")) &&
                !(k + 1 == i - 1 && word_at(s, i - 1, "that")))
                return true;
    }
    return false;
}

namespace {

// "one every 6 minutes on average", "a bus every 10 minutes at random": the
// mean gap between events that come at random or on average. A gap kept to a
// timetable ("a check every 6 months") says neither.
bool states_mean_gap_between_events(const ReadState& s) {
    static const WordSet kTime{"second", "minute", "hour", "day", "night", "shift", "week", "month", "year"};
    bool by_chance = false;
    for (std::size_t i = 0; i < s.n && !by_chance; ++i)
        by_chance = word_at(s, i, "random") || word_at(s, i, "randomly") || word_at(s, i, "average") ||
                    word_at(s, i, "averages") || word_at(s, i, "averaging");
    if (!by_chance) return false;
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (word_at(s, i, "every") && number_or_spelled(s, i + 1) && is_word(s.tokens[i + 2]) &&
            kTime.contains(normalize_word(s.tokens[i + 2].lower)))
            return true;
    return false;
}

}  // namespace

// "1.2 errors per page ... at least 3 errors?": a count at a stated rate is
// the Poisson family's, which tells a Poisson capability from a sibling that
// takes a chance per trial. The times between such events ("one every 6
// minutes on average ... the gap before the next") are the waiting family's,
// told so from a family with no rate; a count per page or per day ("1.2 typos
// per page ... more than 2") tells nothing of a wait.
bool rate_tells_rate_family(const ReadState& s, const Procedure& p, const Procedure& sib) {
    const Lexicon& lex = s.model.pack.lexicon;
    if (lex.within("waiting_family", lower_text(p.name))) {
        if (lex.within("waiting_family", lower_text(sib.name)) || lex.within("rate_family", lower_text(sib.name)) ||
            states_a_chance_by_number(s))
            return false;
        return states_mean_gap_between_events(s);
    }
    if (!lex.within("rate_family", lower_text(p.name)) || lex.within("rate_family", lower_text(sib.name))) return false;
    if (states_a_chance_by_number(s)) return false;
    // "0.8 foxes per night", "1.3 times per walk".
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (word_at(s, i + 1, "per") && is_word(s.tokens[i + 2])) return true;
        if (i + 3 < s.n && is_word(s.tokens[i + 1]) && word_at(s, i + 2, "per") && is_word(s.tokens[i + 3])) return true;
    }
    return states_count_per_time(s) || states_mean_count_of_each(s) || states_rate_in_other_words(s);
}

// "The weight of cereal boxes is normally distributed ... below what weight":
// a capability whose result is a value of the variable answers with that
// variable's own word, the one the question says is distributed.
bool names_distributed_variable(const ReadState& s, const Procedure& p, const std::string& nn) {
    const ProcedureOutput* o = output_of(p, p.primary);
    if (!o || !lower_text(o->meaning).starts_with("the value")) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!(word_at(s, i, "normal") || word_at(s, i, "normally") || word_at(s, i, "distributed"))) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (is_word(s.tokens[j]) && normalize_word(s.tokens[j].lower) == nn) return true;
        return false;
    }
    return false;
}

bool name_word_settled(const ReadState& s, const std::string& w, std::string_view meaning) {
    const WordSet name = named_words(s.procedure.name);
    if (!name.contains(w)) return false;
    const WordSet said_of_result = named_words(meaning);
    auto implies_w = [&](const std::string& n) {
        for (const Procedure& other : s.model.pack.procedures) {
            if (&other == &s.procedure) continue;
            const WordSet& other_name = cached_named_words(other.name);
            if (other_name.contains(n) && !other_name.contains(w)) return false;
        }
        return true;
    };
    for (const std::string& n : name)
        if (!said_of_result.contains(n) && s.qn.contains(n) && implies_w(n)) return true;
    // "3 per hour": events at a rate in time or space are what the Poisson
    // family counts; a binomial's trials have no rate.
    const bool rate_family = s.model.pack.lexicon.has("rate_family", w);
    if (rate_family)
        for (std::size_t i = 0; i + 2 < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && word_at(s, i + 1, "per") && is_word(s.tokens[i + 2]))
                return true;
    // "4 calls per minute": the counted events may stand between the number and "per".
    if (rate_family)
        for (std::size_t i = 0; i + 3 < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && is_word(s.tokens[i + 1]) && word_at(s, i + 2, "per") &&
                is_word(s.tokens[i + 3]))
                return true;
    if (rate_family && states_count_per_time(s)) return true;
    if (rate_family && states_mean_count_of_each(s)) return true;
    if (rate_family && states_rate_in_other_words(s)) return true;
    return says_its_name(s);
}

// Whether a word of a result's meaning tells it from another result of the
// same capability: one whose meaning ends in the same noun but lacks the word
// ("upper" of the upper limit beside the lower limit). A word no sibling
// result lacks ("Pearson" of the only chi-square statistic, "right-tail" of
// the only critical value) describes the result and names no variant, unless
// it is a word of the capability's name ("Poisson"), which tells capabilities
// apart.
bool tells_sibling_output(const ReadState& s, const ProcedureOutput& o, const std::string& w) {
    auto head_of = [](const std::string& meaning) {
        const auto toks = tokenize_question(meaning);
        return quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    };
    const std::vector<std::string> head = head_of(o.meaning);
    if (head.empty()) return false;
    const std::string last = normalize_word(head.back());
    for (const ProcedureOutput& other : s.procedure.outputs) {
        if (&other == &o) continue;
        // "interval (lower limit)" is a limit too.
        WordSet said;
        for (const std::string& h : phrase_words(other.meaning))
            for (const std::string& part : hyphen_parts(h)) {
                said.insert(part);
                said.insert(normalize_word(part));
            }
        if (said.contains(last) && !said.contains(w)) return true;
    }
    return false;
}

// Whether the asked words are one of the capability's names word for word
// ("inverse normal") and the output they were matched to says only some of
// them, one a word of that name ("the standard normal quantile"): the name,
// not that output, is asked, so its main result is.
bool name_asked_over_output(const ReadState& s, const WordSet& asked) {
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o || o->symbol == s.procedure.primary || !output_of(s.procedure, s.procedure.primary)) return false;
    const WordSet said = output_set_with_symbol_parts(*o);
    const WordSet& own_name = cached_named_words(s.procedure.name);
    const bool through_name = std::any_of(asked.begin(), asked.end(), [&](const std::string& w) {
        return said.contains(w) && own_name.contains(w);
    });
    if (!through_name || std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return said.contains(w); }))
        return false;
    return asked_names(s.procedure, asked) && !others_named_so(s, asked);
}

// Whether the request is a yes-or-no question about the direction the
// question states ("..., is the mean less?", "Is the rate higher than they
// claim?") and this capability is a test that read that direction with every
// value it needs: the test's result answers it.
bool asks_directional_claim(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !has_alternative_input(s.procedure)) return false;
    if (!s.placed.contains("alternative") || lower_text(s.procedure.primary) != "p_value") return false;
    static const WordSet openers{"is", "are", "was", "were", "does", "do", "did", "has", "have"};
    // The yes/no question may stand before the data or a note on the test
    // ("Are women paid less? Don't assume equal variances."), not only last.
    for (std::size_t q = 1; q < s.n; ++q) {
        if (s.tokens[q].text != "?") continue;
        std::size_t start = q;
        while (start > 0) {
            const std::string& t = s.tokens[start - 1].text;
            if (t == "." || t == "?" || t == "!" || t == ";" || t == "," || t == ":") break;
            --start;
        }
        if (start < q && is_word(s.tokens[start]) && openers.contains(s.tokens[start].lower)) return true;
    }
    return false;
}

// A test whose main result is a p-value under another symbol ("p-value for
// treatments") answers a yes-or-no question as one named "p_value" does.
bool primary_is_p_value(const Procedure& p) {
    if (lower_text(p.primary) == "p_value") return true;
    const ProcedureOutput* o = output_of(p, p.primary);
    return o && lower_text(o->meaning).starts_with("p-value");
}

// "test if the mean is above 1 kg", "test the claim that p = 0.3": "if"
// right after the verb and a claim or hypothesis "that" holds ask, as
// "whether" does, for the test's verdict on it.
bool tests_claim_by_other_words(const ReadState& s) {
    static const WordSet verbs{"test", "determine", "decide", "assess", "examine"};
    static const WordSet claims{"claim", "hypothesis", "assertion", "statement"};
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !verbs.contains(s.tokens[i].lower)) continue;
        if (word_at(s, i + 1, "if")) return true;
        std::size_t k = i + 1;
        if (k < s.n && is_word(s.tokens[k]) && (s.tokens[k].lower == "the" || s.tokens[k].lower == "a" || s.tokens[k].lower == "their" ||
                                                s.tokens[k].lower == "his" || s.tokens[k].lower == "her" || s.tokens[k].lower == "our"))
            ++k;
        if (k + 1 < s.n && is_word(s.tokens[k]) && claims.contains(normalize_word(s.tokens[k].lower)) && word_at(s, k + 1, "that"))
            return true;
    }
    return false;
}

// Whether a sentence asks to test a null hypothesis it writes out ("Test
// H0: p = 0.4", "test the null hypothesis mu = 50"): the hypothesis is the
// claim, so the test's result is asked. The caller checks that every value
// is placed and that the capability is a test.
bool tests_stated_null(const ReadState& s) {
    static const WordSet verbs{"test", "check", "evaluate", "assess"};
    return verb_then_word_in_sentence(s, verbs, [](const std::string& w) {
        return w == "h0" || w == "ho" || w == "h₀" || w == "null";
    });
}

// Whether a sentence asks to test or decide whether a claim holds ("Test at
// the 5% level whether the groups differ", "decide whether the methods
// differ") and this capability is a test with every value it needs: the
// test's result answers the claim.
// "test whether the true proportion is greater than the state figure": a
// test asked of a value the question names but does not state lacks only
// that hypothesised value; it is still the test that is asked.
bool lacks_only_hypothesised_value(const ReadState& s) {
    if (s.reading.needs.size() != 1) return false;
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised", "hypothesized"});
    });
    return h && s.reading.needs[0] == h->symbol;
}

bool asks_to_test_whether(const ReadState& s) {
    if ((!s.reading.needs.empty() && !lacks_only_hypothesised_value(s)) || s.reading.unread > 0 ||
        !primary_is_p_value(s.procedure))
        return false;
    static const WordSet verbs{"test", "determine", "decide", "assess", "examine"};
    if (verb_then_word_in_sentence(s, verbs, [](const std::string& w) { return w == "whether"; })) return true;
    return tests_claim_by_other_words(s) || tests_stated_null(s);
}

bool asks_test_for_difference(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const std::string& v = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (v != "test" && v != "testing" && v != "check" && v != "checking")) continue;
        if (!word_at(s, i + 1, "for")) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 5 && is_word(s.tokens[k]); ++k) {
            const std::string w = s.tokens[k].lower;
            if (w.rfind("diff", 0) == 0 || w == "association" || w == "associations") return true;
        }
    }
    return false;
}

// Whether a clause that opens as a yes-or-no question ("is ...", "do ...",
// "could ...") says a word that `says` accepts, after its opening word.
static bool yes_no_clause_says(const ReadState& s, const std::function<bool(const std::string&)>& says) {
    static const WordSet openers{"is", "are", "was", "were", "does", "do", "did", "has", "have", "could"};
    bool clause_start = true, asking = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == "," || t.text == ":") {
            clause_start = true;
            asking = false;
            continue;
        }
        if (!is_word(t)) {
            clause_start = false;
            continue;
        }
        const std::string raw = without_apostrophes(t.lower);
        if (clause_start && openers.contains(raw)) asking = true;
        else if (asking && says(raw)) return true;
        clause_start = false;
    }
    return false;
}

// "Do the three questions hang together?", "do the items measure the same
// thing?": a phrase of this capability's own keywords, of two words or more,
// said in a yes-or-no question with every value read, asks for its result.
bool asks_own_phrase_yes_or_no(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    static const WordSet openers{"is", "are", "was", "were", "does", "do", "did", "could", "can", "will", "would"};
    std::vector<std::vector<std::string>> clauses;
    bool clause_start = true, asking = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ":") {
            clause_start = true;
            asking = false;
            continue;
        }
        if (!is_word(t)) continue;
        std::string raw = without_apostrophes(t.lower);
        if (clause_start && openers.contains(raw)) {
            asking = true;
            clauses.emplace_back();
        } else if (asking) {
            for (const std::string& part : split_at(raw, '-'))
                if (!part.empty()) clauses.back().push_back(normalize_word(part));
        }
        clause_start = false;
    }
    for (const std::vector<std::string>& phrase : keyword_phrases(s.procedure)) {
        if (phrase.size() < 2) continue;
        for (const std::vector<std::string>& c : clauses)
            if (std::search(c.begin(), c.end(), phrase.begin(), phrase.end()) != c.end()) return true;
    }
    return false;
}

// Whether a clause asks yes or no whether a difference or an association
// exists ("Is there a significant difference?", "do the wards differ?", "is
// there a relationship between ...") and this capability is a test with every
// value it needs: the test's result answers it, whichever way it comes out.
bool asks_whether_effect_exists(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0 || !primary_is_p_value(s.procedure)) return false;
    // "is plan choice independent of region?", "is the mean above 5?", "does
    // it exceed 30?": whether two things go together, or a quantity lies
    // beyond a value, is asked as well.
    static const WordSet effects{"association", "associated", "relationship", "relation", "related", "effect", "link", "linked",
                                 "significant", "independent", "independence", "above", "below", "exceed", "exceeds",
                                 "greater", "higher", "lower", "longer", "shorter", "bigger", "smaller"};
    // "did their weight change?", "is the die fair?", "does choice depend on
    // age?": the plain words people use for the same verdict are the model's.
    const Lexicon& lex = s.model.pack.lexicon;
    auto effect_word = [&](const std::string& w) {
        // "difference", "differ", "different" and their hurried spellings ("diffrence").
        return effects.contains(w) || w.rfind("diff", 0) == 0 || lex.has("verdict_words", w);
    };
    return yes_no_clause_says(s, [&](const std::string& raw) { return effect_word(raw) || effect_word(normalize_word(raw)); });
}

// "Is one machine more variable than the other?", "does either brand last
// longer?": a comparative said of one group against the other, or of
// either, names no group; it asks whether they differ either way, so the
// test is two-sided whichever list comes first.
void doubt_side_of_either_group(ReadState& s) {
    const auto at = s.placed.find("alternative");
    if (at == s.placed.end() || !at->second.is_text() || at->second.as_text() == "two-sided") return;
    bool one = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "either") {
            one = true;
            break;
        }
        // "one" as the subject of the question ("is one brand ..."), not a group's number ("machine one").
        static const WordSet asking{"is", "are", "was", "were", "does", "do", "did", "whether", "if"};
        // Beside groups of data compared, "one" alone is either of them ("is one branch rated higher?").
        if (w == "one" && i > 0 && is_word(s.tokens[i - 1]) && asking.contains(s.tokens[i - 1].lower)) {
            for (std::size_t k = i + 1; k + 2 < s.n && k < i + 12; ++k)
                if (word_at(s, k, "than") && word_at(s, k + 1, "the") && word_at(s, k + 2, "other")) one = true;
            if (situation_heard(s.model.pack, s.tokens, "groups_compared")) one = true;
        }
        if (one) break;
    }
    if (one) {
        s.placed.insert_or_assign("alternative", InputValue::text("two-sided"));
        for (NamedInput& in : s.reading.inputs)
            if (in.symbol == "alternative") in.value = InputValue::text("two-sided");
        std::erase_if(s.reading.written, [](const auto& w) { return w.first == "alternative"; });
        return;
    }
    // "52 of 400 failed here, 34 of 150 there: is it worse here?": counts of
    // totals compared by a word of worth leave open whether worse means more
    // of what was counted or fewer, and which group it is said of.
    const Lexicon& lex = s.model.pack.lexicon;
    bool worth = false;
    if (situation_heard(s.model.pack, s.tokens, "shares_compared"))
        for (std::size_t i = 0; i < s.n && !worth; ++i) worth = is_word(s.tokens[i]) && lex.has("worth_words", s.tokens[i].lower);
    if (worth) s.doubt("the direction of alternative is not clear from the question");
}

// "Do the feeds give different average gains?": whether groups differ is a
// test's verdict. A capability that infers nothing (no test, no level of
// confidence), with two lists read into it (values and their weights, x and
// y of a line), does not answer it, unless the question asks for that
// capability's result by name; an interval for the difference does.
void doubt_verdict_without_a_test(ReadState& s) {
    if (reports_p_value(s.procedure) || s.asked_by_name) return;
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (is_level_input(in) || meaning_has(in, {"confidence"})) return;
        if (!is_scalar_type(in.type) && s.placed.contains(in.symbol)) ++lists;
    }
    if (lists < 2) return;
    if (yes_no_clause_says(s, [](const std::string& raw) { return raw.rfind("differ", 0) == 0; }))
        s.doubt("the question asks whether the groups differ, which this capability does not test");
}

// The words written before a closing "= ?" ("z critical = ?", "system
// reliability = ?"): the quantity asked for, written as an equation to solve.
std::vector<std::string> words_before_equals_mark(const ReadState& s) {
    std::vector<std::string> out;
    if (s.n < 3 || s.tokens[s.n - 1].text != "?" || s.tokens[s.n - 2].text != "=") return out;
    for (std::size_t i = s.n - 2; i > 0 && is_word(s.tokens[i - 1]); --i)
        out.insert(out.begin(), normalize_word(without_apostrophes(s.tokens[i - 1].lower)));
    return out;
}

// Whether the words before a closing "= ?" are all words of this
// capability's names, its target's meaning or symbol, one of them a word of
// its own name: they ask for that result.
bool asks_by_equals_mark(const ReadState& s) {
    const std::vector<std::string> words = words_before_equals_mark(s);
    if (words.empty()) return false;
    WordSet allowed = name_and_keyword_words(s.procedure);
    if (const ProcedureOutput* o = output_of(s.procedure, s.reading.target)) {
        const WordSet said = output_set_with_symbol_parts(*o);
        allowed.insert(said.begin(), said.end());
    }
    const WordSet& own = cached_named_words(s.procedure.name);
    bool own_word = false;
    for (const std::string& w : words) {
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        if (!allowed.contains(w)) return false;
        own_word = own_word || own.contains(w);
    }
    return own_word;
}

// "..., 90% confidence, n = ?": the closing letter alone is the asked result's
// own symbol or its head, so the words before it are stated inputs, not the asked quantity.
// "n = ? for p̂ = 0.15, E = 0.02": a letter opening the question with "= ?"
// asks for it as a closing one does.
std::vector<std::string> letter_opening_with_equals_mark(const ReadState& s) {
    if (s.n < 4 || !is_word(s.tokens[0]) || s.tokens[1].text != "=" || s.tokens[2].text != "?") return {};
    return {normalize_word(without_apostrophes(s.tokens[0].lower))};
}

bool asks_target_letter_by_equals_mark(const ReadState& s) {
    std::vector<std::string> words = words_before_equals_mark(s);
    if (words.empty()) words = letter_opening_with_equals_mark(s);
    if (words.size() != 1 || !s.reading.target) return false;
    const ProcedureOutput* o = output_of(s.procedure, s.reading.target);
    if (!o) return false;
    // "n" asks "n" as well as "n_per_group" or "n_exact".
    const std::string sym = lower_text(o->symbol);
    return sym == words[0] || sym.starts_with(words[0] + "_");
}

}  // namespace reader

}  // namespace qv
