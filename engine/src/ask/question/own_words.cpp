// A capability's own words: keywords, acronyms, initials, methods and
// units said in the question.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The words that the names and keywords of two or more capabilities hold.
const WordSet& words_of_several_names(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet once, more;
        for (const Procedure& o : p.procedures)
            for (const std::string& w : name_and_keyword_phrase_words(o))
                if (!once.insert(w).second) more.insert(w);
        return more;
    });
}

// The normalised words of every keyword of the model's capabilities.
const WordSet& keyword_words(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet words;
        for (const Procedure& o : p.procedures)
            for (const std::string& k : o.keywords)
                for (const std::string& kw : phrase_words(k)) words.insert(normalize_word(kw));
        return words;
    });
}

// "The mean IQ of her students is 100. ... Test H0 ...": an acronym no
// capability is named by, said in the setting before the request, is the
// user's subject, however the request names it again.
bool setting_acronym(const ReadState& s, const std::string& w) {
    if (names_some_capability(s.index, w)) return false;
    // "GPA" is what people call a weighted mean: a keyword names its capability.
    if (keyword_words(s.model.pack).contains(w)) return false;
    const std::size_t start = question_verb_span(s.tokens).first;
    for (std::size_t i = 0; i < start && i < s.n; ++i)
        if (is_word(s.tokens[i]) && normalize_word(s.tokens[i].lower) == w)
            return true;
    return false;
}

// "IQ", "GPA": what is measured, a keyword because its questions mostly ask
// one capability, never a sign that another one is asked.
bool measured_subject_keyword(std::string_view w) { return w == "iq" || w == "gpa"; }

// "IQ", "API", "CPU", "GPA", "GB", "LED": a capital word that names none of
// the capabilities, their results or keywords is the user's subject or unit.
// The statistics terms this program does not compute stay doubts, so a
// question about them is not answered as if it were another one.
bool subject_acronym(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    if (!is_acronym(t, true) || char_count(t.lower) > 6) return false;
    if (std::any_of(t.lower.begin(), t.lower.end(), [](char c) { return is_ascii_digit(c); })) return false;
    const std::string w = normalize_word(t.lower);
    const Lexicon& lex = s.model.pack.lexicon;
    if (lex.has("statistics_acronyms", t.lower) || lex.has("statistics_acronyms", w)) return false;
    if (measured_subject_keyword(w)) return true;
    if (std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), w)) return false;
    return !keyword_words(s.model.pack).contains(w);
}

// "our CI server", "the CI job", "if CI runs it": a capital word right
// before a word that names no capability, its results or keywords is the
// name of the user's thing, whatever else the letters may stand for.
bool modifies_a_plain_noun(const ReadState& s, std::size_t i) {
    if (!is_acronym(s.tokens[i], true) || i + 1 >= s.n || !is_word(s.tokens[i + 1]) || !s.tokens[i + 1].space_before)
        return false;
    const QuestionToken& next = s.tokens[i + 1];
    const std::string n = normalize_word(next.lower);
    if (char_count(next.lower) < 3 || is_stop_word(n) || is_acronym(next, true)) return false;
    return s.index.idf.contains(n) ? !std::binary_search(s.index.naming_words.begin(), s.index.naming_words.end(), n)
                                   : true;
}

// "the next 30 CI runs", "12 QA builds": a capital word between a count and
// the plural things counted says what kind of things they are, not another
// capability ("CI" is no interval here).
bool qualifies_counted_things(const ReadState& s, std::size_t i) {
    if (i == 0 || i + 1 >= s.n || !is_word(s.tokens[i + 1]) || !plural_noun(s.tokens[i + 1])) return false;
    const QuestionToken& count = s.tokens[i - 1];
    return count.kind == QuestionTokenKind::Number && !s.spelled[i - 1] && count.value >= 2 &&
           count.value == std::trunc(count.value) && percent_mark(s, i - 1) == 0;
}

// The words the capabilities' names and keywords use only as a person's
// name, always written with "'s" ("Student's t").
const WordSet& person_name_words(const Pack& pack) {
    return pack_words(pack, [](const Pack& p) {
        WordSet possessives, plain;
        auto read = [&](std::string_view text) {
            for (const QuestionToken& t : tokenize_question(text)) {
                if (!is_word(t)) continue;
                const bool possessive = t.lower.size() > 2 && t.lower.ends_with("'s");
                const std::string w = normalize_word(possessive ? t.lower.substr(0, t.lower.size() - 2) : t.lower);
                (possessive ? possessives : plain).insert(w);
            }
        };
        for (const Procedure& o : p.procedures) {
            read(o.name);
            for (const std::string& k : o.keywords) read(k);
        }
        std::erase_if(possessives, [&](const std::string& w) { return plain.contains(w); });
        return possessives;
    });
}

// Whether a word names some capability as the question writes it: a name
// used only as a person's ("Student's t") names nothing when the question
// never writes it so ("the mean sleep of all students").
bool names_capability_as_said(const ReadState& s, const std::string& w) {
    if (!names_some_capability(s.index, w)) return false;
    if (!person_name_words(s.model.pack).contains(w)) return true;
    return std::any_of(s.tokens.begin(), s.tokens.end(), [&](const QuestionToken& t) {
        return is_word(t) && t.lower.size() > 2 && t.lower.ends_with("'s") &&
               normalize_word(t.lower.substr(0, t.lower.size() - 2)) == w;
    });
}

// Whether a word names one of the capability's results by its symbol or
// meaning: "the difference in means" a two-sample test gives.
bool names_own_result(const Procedure& p, const std::string& w) {
    return std::any_of(p.outputs.begin(), p.outputs.end(),
                       [&](const ProcedureOutput& o) { return output_set_with_symbol_parts(o).contains(w); });
}

// Whether the word w is written, from `begin` before `end`, as the capital
// letters of an abbreviation joined by a slash ("P/E ratio", "S/N"): a name
// of the user's quantity, not a symbol asked for or a division.
bool slash_abbreviation_at(Tokens tokens, std::size_t begin, std::size_t end, std::string_view w) {
    for (std::size_t i = begin; i + 2 < tokens.size() && i < end; ++i) {
        if (!is_word(tokens[i]) || tokens[i].lower != w || char_count(w) > 2) continue;
        const QuestionToken& slash = tokens[i + 1];
        const QuestionToken& next = tokens[i + 2];
        auto capitals = [](const QuestionToken& t) {
            return std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        };
        if (slash.text == "/" && !slash.space_before && !next.space_before && is_word(next) && char_count(next.lower) <= 2 &&
            capitals(tokens[i]) && capitals(next) &&
            (i + 3 >= tokens.size() || tokens[i + 3].space_before || !is_word(tokens[i + 3])))
            return true;
    }
    return false;
}

// Whether the token is a word, one of `words` as written in lower case.
bool word_is_one_of(const QuestionToken& t, std::initializer_list<std::string_view> words) {
    return is_word(t) && std::find(words.begin(), words.end(), t.lower) != words.end();
}

// Whether the capability's method says the arithmetic word `w` in another
// form ("divide" and "divided by n", "multiplying" and "multiplied").
bool method_says_operation(const Procedure& p, std::string_view w) {
    std::string stem(w);
    for (std::string_view end : {"ing", "ed", "es", "e", "s"})
        if (stem.size() > end.size() + 3 && stem.ends_with(end)) {
            stem.resize(stem.size() - end.size());
            break;
        }
    // Short stems ("sum", "time") stand in too many other words.
    return stem.size() >= 5 && lower_text(p.method).find(stem) != std::string::npos;
}

// "(ng/mL)", "20 km/h", "(ml/kg/min)": a slash joining words without
// blanks, after a number or an opening bracket, writes a unit ("per"), not a
// division the user asks for.
bool unit_slash_at(Tokens tokens, std::size_t i) {
    if (tokens[i].text != "/" || i == 0 || i + 1 >= tokens.size()) return false;
    auto joined = [&](std::size_t slash) {
        return slash >= 1 && slash + 1 < tokens.size() && tokens[slash].text == "/" && !tokens[slash].space_before &&
               !tokens[slash + 1].space_before && is_word(tokens[slash - 1]) && is_word(tokens[slash + 1]);
    };
    if (!joined(i)) return false;
    std::size_t first = i - 1;  // the unit's first word
    while (first >= 2 && joined(first - 1)) first -= 2;
    if (first == 0) return false;
    const QuestionToken& lead = tokens[first - 1];
    return lead.kind == QuestionTokenKind::Number || lead.text == "(";
}

// "Σ(xᵢ − μ)²/N", "/(n − 1)": a division by the count where the capability's
// method says it divides so in words ("divided by n").
bool division_by_count_said(const Procedure& p, Tokens tokens, std::size_t i) {
    if (tokens[i].text != "/" || p.method.find("divided by") == std::string::npos) return false;
    std::size_t k = i + 1;
    if (k < tokens.size() && tokens[k].text == "(") ++k;
    return k < tokens.size() && is_word(tokens[k]) && tokens[k].lower == "n";
}

// Acronyms, operators and rare words of the asked clause that this
// capability's document never holds.
// "makes 70% of her free throws ... the first miss on the 3rd": a count of
// trials up to the first (or r-th) failure, where only the chance of the
// other outcome is stated. The capability counts the event whose chance it
// takes, so the stated chance may be the wrong one: the reply asks.
void check_counted_event(ReadState& s) {
    if (std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return s.placed.contains(in.symbol) && meaning_has(in, {"probability of success"});
        }))
        return;
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    static constexpr std::string_view kFailures[] = {"miss", "misses", "missed", "failure", "failures", "fail",
                                                     "fails", "failed", "loss", "losses", "wrong", "incorrect"};
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const bool ordinal = (is_word(s.tokens[i]) && std::find(std::begin(kOrdinals), std::end(kOrdinals),
                                                                 s.tokens[i].lower) != std::end(kOrdinals)) ||
                             (whole_number_at(s, i) && is_ordinal_suffix(s.tokens, i + 1));
        if (!ordinal) continue;
        const std::size_t at = is_word(s.tokens[i]) ? i + 1 : i + 2;
        if (at >= s.n || !is_word(s.tokens[at])) continue;
        const std::string& event = s.tokens[at].lower;
        if (std::find(std::begin(kFailures), std::end(kFailures), event) == std::end(kFailures)) continue;
        const std::string stem = event.substr(0, 4);
        bool said_elsewhere = false;
        for (std::size_t j = 0; j < s.n; ++j)
            if (j != at && is_word(s.tokens[j]) && s.tokens[j].lower.starts_with(stem)) said_elsewhere = true;
        if (!said_elsewhere) {
            s.doubt(fill("the question counts trials up to a '{}', but the chance it states may be of the other outcome",
                         event));
            return;
        }
    }
}

// The words right after a stated number that went to an input ("1 defect",
// "2 colonies", "15 vaccinated children"): they say what the value counts
// or measures, the user's own things, wherever the question says them again.
bool holds_number(const json::Value& v, double x) {
    if (const auto* a = v.if_array())
        return std::any_of(a->begin(), a->end(), [&](const json::Value& e) { return holds_number(e, x); });
    const auto* n = v.if_number();
    return n && n->to_double() == x;
}

// Whether the number at k went to an input: marked used, or its value stands
// among the values placed (free numbers are placed without a mark).
bool number_went_to_input(const ReadState& s, std::size_t k) {
    if (s.tokens[k].kind != QuestionTokenKind::Number && !s.spelled[k]) return false;
    if (s.used[k]) return true;
    if (s.tokens[k].kind != QuestionTokenKind::Number) return false;
    return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& in) {
        return holds_number(input_value_to_json(in.value), s.tokens[k].value);
    });
}

WordSet counted_words(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !number_went_to_input(s, i - 1) || is_ordinal_suffix(s.tokens, i)) continue;
        // "30 were defective": the state counted follows its verb.
        std::size_t k = i;
        const std::string& w = s.tokens[i].lower;
        if ((w == "were" || w == "was" || w == "are" || w == "is") && i + 1 < s.n && is_word(s.tokens[i + 1])) ++k;
        for (const std::string& part : split_at(s.tokens[k].lower, '-'))
            if (!part.empty()) out.insert(normalize_word(part));
    }
    return out;
}

// "30 12 / 5 53", "20 22 19 / 15 28 18": a slash set apart by spaces between
// runs of numbers that went to inputs separates rows or groups; "1/6" is a
// fraction.
bool slash_between_placed_runs(const ReadState& s, std::size_t i) {
    if (s.tokens[i].text != "/" || i < 2 || i + 2 >= s.n || !s.tokens[i].space_before || !s.tokens[i + 1].space_before)
        return false;
    auto run_part = [&](std::size_t k) {
        return s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == ",";
    };
    return number_went_to_input(s, i - 1) && number_went_to_input(s, i + 1) && run_part(i - 2) && run_part(i + 2);
}

// "sample sd | 3.2 4.7", "Treated | 14.2, 15.8", "5.7 / y: 4.1", "21 |
// status: 1, 0": a bar or slash set apart by spaces between a label and the
// values it labels, or after a run of values before the next label, lays
// out the user's values; "P(X > 2 | X > 1)" is not so laid out.
bool separates_labelled_values(const ReadState& s, std::size_t i) {
    const std::string& sym = s.tokens[i].text;
    if ((sym != "/" && sym != "|") || i == 0 || i + 1 >= s.n || !s.tokens[i].space_before ||
        !s.tokens[i + 1].space_before)
        return false;
    if (sym == "|" && (is_word(s.tokens[i - 1]) || number_went_to_input(s, i - 1)) && number_went_to_input(s, i + 1))
        return true;
    auto label_at = [&](std::size_t k) {
        if (k + 1 >= s.n || !is_word(s.tokens[k])) return false;
        if (s.tokens[k + 1].text == ":" || number_went_to_input(s, k + 1)) return true;
        return k + 2 < s.n && s.tokens[k + 1].kind != QuestionTokenKind::Symbol && s.tokens[k + 2].text == ":";
    };
    const bool after_values = number_went_to_input(s, i - 1) || (sym == "|" && is_word(s.tokens[i - 1]));
    return after_values && label_at(i + 1);
}

// "Is the difference real?", "a significant difference between shifts": a
// test of two or more groups, samples or treatments finds whether they
// differ, so "difference" names what it tests (a correlation states no
// null hypothesis among its words and keeps the doubt).
bool difference_of_compared_groups(const Procedure& p, std::string_view w) {
    if (w != "difference" && w != "differences") return false;
    const bool test = std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "null hypothesis";
    });
    if (!test) return false;
    // Two samples or more, or a table whose rows or columns are the groups.
    std::size_t lists = 0;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type == "matrix") return true;
        if (in.type == "vector") ++lists;
    }
    return lists >= 2;
}

// "H1: median > 0", "whether the median times are the same": a rank test's
// hypothesis is about where the values centre, which people call the median.
bool median_of_rank_test(const Procedure& p, std::string_view w) {
    if (w != "median" && w != "medians") return false;
    if (p.topic.find("nonparametric") == std::string::npos) return false;
    return std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "null hypothesis";
    });
}

// "the complication rate", "the churn rate" of a proportion: the share of
// counted units with the event is what people call its rate. A rate per unit
// of time or space ("3 per hour") is a Poisson rate and keeps the doubt.
bool rate_of_a_proportion(const ReadState& s, std::string_view w) {
    if (w != "rate" && w != "rates") return false;
    bool proportion = lower_text(s.procedure.name).find("proportion") != std::string::npos;
    for (const std::string& k : s.procedure.keywords)
        if (lower_text(k) == "proportion") proportion = true;
    if (!proportion) return false;
    // "an A/B test": a slash between two letters names the test's variants, not a rate per unit.
    auto letter = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]) && char_count(s.tokens[k].lower) == 1; };
    for (std::size_t k = 0; k < s.n; ++k)
        if ((is_word(s.tokens[k]) && (s.tokens[k].lower == "per" || s.tokens[k].lower == "every")) ||
            (s.tokens[k].text == "/" && k + 1 < s.n && is_word(s.tokens[k + 1]) && !s.tokens[k + 1].space_before &&
             !(k > 0 && letter(k - 1) && letter(k + 1))))
            return false;
    return true;
}

// "X-bar and s charts for the process": a control chart watches a process.
// "the reliability of the line", "how reliable is the power system": the
// words after a reliability asked for name the system or part it is of,
// whatever other capability they name too ("line", "power").
bool item_of_asked_reliability(const ReadState& s, std::size_t i) {
    if (s.procedure.primary != "reliability" || s.reading.target != s.procedure.primary) return false;
    // "the total reliability": of the whole system.
    const std::string& w = s.tokens[i].lower;
    if ((w == "overall" || w == "total" || w == "combined" || w == "whole" || w == "entire") && i + 1 < s.n &&
        is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("reliab"))
        return true;
    static constexpr std::string_view kBetween[] = {"of", "the", "our", "this", "that", "its", "their", "my", "your",
                                                    "whole", "entire", "overall", "is", "are", "a", "an"};
    // "the reliability of the cooling unit?": up to two words before the noun
    // that ends the phrase say what kind of system it is, once "of" ties it.
    const bool ends_phrase = i + 1 >= s.n || !is_word(s.tokens[i + 1]);
    std::size_t modifiers = 0;
    bool tied = false;
    for (std::size_t back = 1; back <= 6 && back <= i; ++back) {
        const QuestionToken& t = s.tokens[i - back];
        if (!is_word(t)) return false;
        if (t.lower.starts_with("reliab") || t.lower.starts_with("realib") || t.lower.starts_with("relab") ||
            t.lower == "availability")
            return back > 1 && (modifiers == 0 || tied);
        const bool between = std::find(std::begin(kBetween), std::end(kBetween), t.lower) != std::end(kBetween);
        if (between) {
            tied = tied || t.lower == "of";
            continue;
        }
        if (!ends_phrase || back != modifiers + 1 || modifiers == 2 || is_stop_word(t.lower)) return false;
        ++modifiers;
    }
    return false;
}

// "R at 3 years, plus the hazard rate": "plus" before another of this
// capability's results joins a second request, no sum.
bool plus_joins_own_result(const ReadState& s, std::size_t i) {
    if (!word_at(s, i, "plus")) return false;
    std::size_t k = i + 1;
    if (word_at(s, k, "the") || word_at(s, k, "its") || word_at(s, k, "also")) ++k;
    for (std::size_t end = std::min(s.n, k + 2); k < end && is_word(s.tokens[k]); ++k)
        if (names_own_result(s.procedure, normalize_word(s.tokens[k].lower))) return true;
    return false;
}

bool process_of_a_chart(const Procedure& p, std::string_view w) {
    if (w != "process" && w != "processes") return false;
    return std::any_of(p.keywords.begin(), p.keywords.end(), [](const std::string& k) {
        return lower_text(k) == "control chart";
    });
}

// "Spearman's rank correlation coefficient": "coefficient" after a word of
// the capability's name says the measure that word names.
bool coefficient_of_named_measure(const Procedure& p, std::string_view w, std::string_view before) {
    if (w != "coefficient" && w != "coefficients") return false;
    const std::vector<std::string> words = phrase_words(p.name);
    const std::string b = normalize_word(before);
    return !b.empty() && std::any_of(words.begin(), words.end(), [&](const std::string& x) { return normalize_word(x) == b; });
}

// Every run of two to four initials of the words of a capability's name,
// keywords and results' meanings ("UCL" of an upper control limit), kept per
// capability since every reading of every question asks again.
const WordSet& own_initials(const Procedure& p) {
    struct Entry {
        std::string key, name;
        WordSet initials;
    };
    thread_local std::unordered_map<const Procedure*, Entry> cache;
    auto found = cache.find(&p);
    if (found != cache.end() && found->second.key == p.key && found->second.name == p.name)
        return found->second.initials;
    WordSet out;
    auto add = [&](std::string_view text) {
        const std::vector<std::string> words = phrase_words(text);
        for (std::size_t a = 0; a < words.size(); ++a) {
            std::string initials;
            for (std::size_t b = a; b < words.size() && b < a + 4; ++b) {
                initials += words[b].substr(0, 1);
                if (b > a) out.insert(initials);
            }
        }
    };
    add(p.name);
    for (const std::string& k : p.keywords) add(k);
    for (const ProcedureOutput& o : p.outputs) add(o.meaning);
    Entry& slot = cache[&p];
    slot = {p.key, p.name, std::move(out)};
    return slot.initials;
}

// "chi-square GOF", "KM estimate": an acronym of this capability's name,
// keywords or results names it; "a known SD of 0.8", "CL 90%": an acronym of the input
// that the value written right after it went to names that input.
bool initials_of_own_words(const Procedure& p, std::string_view w) {
    return w.size() >= 2 && w.size() <= 4 && own_initials(p).contains(w);
}

bool acronym_of_own_words(const ReadState& s, std::size_t i, std::string_view w) {
    if (initials_of_own_words(s.procedure, w)) return true;
    // "H1: mu > mu0" labels a stated alternative, not a capability.
    if ((w == "h0" || w == "h1" || w == "ha") && i + 1 < s.n && s.tokens[i + 1].text == ":") return true;
    // "SD of around 3.5", "SD is about 9", "(SD £5,300)": the value follows its name.
    std::size_t k = i + 1;
    while (k < s.n && k <= i + 3 &&
           (s.tokens[k].text == "=" || s.tokens[k].text == ":" || s.tokens[k].text == "£" ||
            s.tokens[k].text == "$" || s.tokens[k].text == "€" || s.tokens[k].text == "~" ||
            s.tokens[k].text == "≈" ||
            (is_word(s.tokens[k]) &&
             (s.tokens[k].lower == "of" || s.tokens[k].lower == "is" || s.tokens[k].lower == "was" ||
              s.tokens[k].lower == "at" || s.tokens[k].lower == "about" || s.tokens[k].lower == "around" ||
              s.tokens[k].lower == "roughly" || s.tokens[k].lower == "approximately"))))
        ++k;
    if (k >= s.n || !number_went_to_input(s, k)) return false;
    for (const NamedInput& v : s.reading.inputs) {
        if (!holds_number(input_value_to_json(v.value), s.tokens[k].value)) continue;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.symbol == v.symbol && initials_in(in.meaning, w)) return true;
    }
    return false;
}

// "z*", "t*": a star written onto a letter is the usual name of a critical
// value, for a capability whose result is one.
bool star_of_critical_value(const ReadState& s, std::size_t i) {
    if (s.tokens[i].text != "*" || s.tokens[i].space_before || i == 0 || !is_word(s.tokens[i - 1]) ||
        char_count(s.tokens[i - 1].lower) != 1)
        return false;
    if (i + 1 < s.n && !s.tokens[i + 1].space_before && is_word(s.tokens[i + 1])) return false;
    return std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [](const ProcedureOutput& o) {
        return lower_text(o.meaning).find("critical value") != std::string::npos;
    });
}

// "0.4 SD", "half an SD": an effect stated in standard deviations went to
// this capability's standardized effect; the "SD" is that value's unit.
bool unit_of_standardized_effect(const ReadState& s, std::size_t i) {
    const std::string& w = s.tokens[i].lower;
    if ((w != "sd" && w != "sds") || i == 0 || !number_went_to_input(s, i - 1)) return false;
    const double x = s.tokens[i - 1].value;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"standardized"})) return false;
        return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            return v.symbol == in.symbol && holds_number(input_value_to_json(v.value), x);
        });
    });
}

// "half a standard deviation" read as the effect 0.5: "half" is its number.
bool half_of_standardized_effect(const ReadState& s, std::size_t i) {
    if (s.tokens[i].lower != "half" || !word_at(s, i + 1, "a")) return false;
    if (!word_at(s, i + 2, "sd") && !(word_at(s, i + 2, "standard") && (word_at(s, i + 3, "deviation") || word_at(s, i + 3, "deviations"))))
        return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        if (!meaning_has(in, {"standardized"})) return false;
        return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            return v.symbol == in.symbol && holds_number(input_value_to_json(v.value), 0.5);
        });
    });
}

// "Q3 (a) IQ scores ...", "exam Q2(c): ...": a "Q" and a number before
// the letter of a part numbers an exercise, not a quartile. Other short
// letters and a number ("Ex4:", "HW2(b)") do so only opening a sentence.
bool numbers_an_exercise(Tokens tokens, std::size_t i) {
    const std::string& w = tokens[i].lower;
    const auto digit = w.find_first_of("0123456789");
    if (digit == 0 || digit == std::string::npos || digit > 4 ||
        !std::all_of(w.begin(), w.begin() + digit, [](char c) { return c >= 'a' && c <= 'z'; }) ||
        !std::all_of(w.begin() + digit, w.end(), [](char c) { return is_ascii_digit(c); }))
        return false;
    // "sales in Q2", "during Q3 2023", "Q4 2022 figures": a quarter of the
    // year labels the setting as an exercise's number does; no quartile.
    if (w[0] == 'q' && digit == 1 && w.size() == 2 && w[1] >= '1' && w[1] <= '4') {
        if (i > 0 && (tokens[i - 1].lower == "in" || tokens[i - 1].lower == "during")) return true;
        if (i + 1 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Number && tokens[i + 1].space_before &&
            tokens[i + 1].value >= 1900 && tokens[i + 1].value <= 2100 && tokens[i + 1].text.size() == 4)
            return true;
    }
    if (w[0] != 'q' || digit != 1) {
        if (i > 0 && !sentence_end(tokens[i - 1])) return false;
    }
    if (i + 3 < tokens.size() && tokens[i + 1].text == "(" && is_word(tokens[i + 2]) &&
        char_count(tokens[i + 2].lower) <= 3 && tokens[i + 3].text == ")" &&
        std::all_of(tokens[i + 2].lower.begin(), tokens[i + 2].lower.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return true;
    // "Assignment 2, Q3 (Spring 2023):", "Exam 1, Q6: the ...": an item of a
    // heading, after the stop of another item or at the start, and before a
    // stop or an aside of words. "Q1 = 20", "Q3: 40" and "Q1, Q3" stay quartiles.
    const bool first = i == 0 || sentence_end(tokens[i - 1]);
    const bool after_item = i >= 2 && tokens[i - 1].text == "," &&
                            (tokens[i - 2].kind == QuestionTokenKind::Number || tokens[i - 2].text == ")");
    // "Homework 7 Q3.", "Week 4 quiz Q1:", "Tutorial 7 Q2" before its first
    // sentence: a "Q" item in the opening words after a capital label and its
    // number ("Week 4"), with no stop before it. "Compute Q1: ..." has no such label.
    auto capital_word = [&](std::size_t k) {
        return is_word(tokens[k]) && tokens[k].text[0] >= 'A' && tokens[k].text[0] <= 'Z';
    };
    bool in_heading = w[0] == 'q' && digit == 1 && i > 0 && i <= 10;
    bool labelled = false;
    for (std::size_t k = 0; in_heading && k < i; ++k) {
        if (sentence_end(tokens[k]) || tokens[k].text == ":" || tokens[k].text == "=") in_heading = false;
        else if (k > 0 && tokens[k].kind == QuestionTokenKind::Number && capital_word(k - 1)) labelled = true;
    }
    in_heading = in_heading && labelled && capital_word(0);
    if (!first && !after_item && !in_heading) return false;
    // The heading's last item before the first sentence on a new line:
    // "Assignment 4, Q2 In a survey ...".
    if ((after_item || in_heading) && i + 1 < tokens.size() && capital_word(i + 1)) {
        // A capital word that opens a sentence ("The", "In", "A"), not a symbol or acronym ("SD", "IQR").
        const std::string& t = tokens[i + 1].text;
        if (t == "A" || std::any_of(t.begin() + 1, t.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return true;
    }
    if (i + 2 >= tokens.size()) return false;
    const std::string& next = tokens[i + 1].text;
    if (next == "(") return is_word(tokens[i + 2]);
    return (next == ":" || next == "." || next == ",") && tokens[i + 2].kind == QuestionTokenKind::Word;
}

// "at the 5% significance level", "is the slope significant": a test with a
// p-value is judged at a significance level, whatever other capability
// names the word too.
bool significance_of_a_test(const Procedure& p, std::string_view w) {
    if (w != "significance" && w != "significant" && w != "significantly") return false;
    return has_p_value(p);
}

// "when the defect rate is 3%", "our backup power supply: 0.95": the noun
// phrase right before "is", "was", "of", "=" or ":" and a number the reading
// placed names that stated value in the user's words; it asks for nothing.
bool names_a_placed_value(const ReadState& s, std::size_t i) {
    auto linker = [&](std::size_t k) {
        const std::string& w = s.tokens[k].lower;
        return w == "is" || w == "was" || w == "of" || w == "=" || w == ":" || w == "equals";
    };
    std::size_t k = i + 1;
    // One more word of the same noun phrase ("defect" of "defect rate").
    if (k < s.n && is_word(s.tokens[k]) && !linker(k) && !is_stop_word(normalize_word(s.tokens[k].lower))) ++k;
    if (k >= s.n || !linker(k)) return false;
    ++k;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return false;
    if (number_went_to_input(s, k)) return true;
    // "3%" placed as the chance 0.03.
    return percent_mark(s, k) > 0 && std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& in) {
        return holds_number(input_value_to_json(in.value), s.tokens[k].value / 100.0);
    });
}

// "(ng/mL)", "N·m", "l/100km", "kg/plot": a slash or product mark glued
// between a short word and the word or number after it writes a unit; it
// asks for no arithmetic.
bool writes_a_unit(Tokens tokens, std::size_t i) {
    const QuestionToken& t = tokens[i];
    if ((t.text != "/" && t.text != "*") || t.space_before || i == 0 || i + 1 >= tokens.size()) return false;
    const QuestionToken& before = tokens[i - 1];
    const QuestionToken& after = tokens[i + 1];
    if (after.space_before || !is_word(before) || char_count(before.lower) > 6) return false;
    if (!std::all_of(before.lower.begin(), before.lower.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
    if (is_word(after)) return i + 2 >= tokens.size() || tokens[i + 2].text != "(";
    // "l/100km": a number glued to the unit it counts.
    return after.kind == QuestionTokenKind::Number && i + 2 < tokens.size() && is_word(tokens[i + 2]) &&
           !tokens[i + 2].space_before;
}

// "σ² = Σ(x − μ)²/N", "s = √(Σ(xᵢ − x̄)²/(n − 1))", "(x1·x2·…·xn)^(1/n)":
// an operator in a clause that writes a sum, a root or an ellipsis of
// terms is the user writing out the statistic's formula, not arithmetic to do.
bool inside_a_written_formula(Tokens tokens, std::size_t i) {
    auto boundary = [&](std::size_t k) {
        const std::string& x = tokens[k].text;
        return x == "." || x == ";" || x == "?" || x == "!" || x == ",";
    };
    auto formula_mark = [&](std::size_t k) {
        const std::string& x = tokens[k].text;
        return x == "\u03a3" || x == "\u2211" || x == "\u221a" || x == "\u220f" || x == "\u2026" ||
               tokens[k].lower == "sqrt";
    };
    std::size_t from = i, to = i;
    while (from > 0 && !boundary(from - 1)) --from;
    while (to + 1 < tokens.size() && !boundary(to + 1)) ++to;
    for (std::size_t k = from; k <= to; ++k)
        if (formula_mark(k)) return true;
    return false;
}

// "σ² = ?", "find σ", "x̄ = ?": the letters statistics writes for a
// population's variance and standard deviation and for a mean name this
// capability's result when a result means that quantity (σ only of a
// population's).
bool conventional_symbol_of_result(const Lexicon& lex, const Procedure& p, std::string_view nn) {
    // "χ²": the chi-square statistic or critical value this capability gives.
    if (nn == "\u03c7\u00b2" || nn == "\u03c72" || nn == "\u03c7")
        return lex.within("letter_chi", lower_text(p.name)) ||
               std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) {
            return lex.has("letter_chi", o.symbol) || lex.within("letter_chi", lower_text(o.meaning));
        });
    // "the Durbin-Watson d": the statistic's usual letter.
    if (nn == "d") return lex.within("letter_d_statistic", lower_text(p.name));
    // "Report b0 and b1": a letter a result's meaning defines ("b1 = Sxy/Sxx").
    if (!nn.empty() && std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) {
            return lower_text(o.meaning).starts_with(std::string(nn) + " =");
        }))
        return true;
    // "R²": the coefficient of determination of a fitted line or model.
    if (nn == "r\u00b2")
        return std::any_of(p.outputs.begin(), p.outputs.end(),
                           [](const ProcedureOutput& o) { return o.symbol == "r_squared"; });
    std::vector<std::string_view> words;
    if (nn == "\u03c3\u00b2" || nn == "sigma\u00b2") words = {"population", "variance"};
    else if (nn == "sigma" || nn == "\u03c3") words = {"population", "deviation"};
    else if (nn == "xbar" || nn == "mu") words = {"mean"};
    else return false;
    return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) {
        const std::vector<std::string> meaning = content_words(o.meaning);
        return std::all_of(words.begin(), words.end(), [&](std::string_view w) {
            return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
        });
    });
}

// Whether the word at i stands after "between" in its sentence, in a
// question whose two or more lists of paired values were all read: it names
// one of the variables related.
bool names_a_paired_variable(const ReadState& s, std::size_t i) {
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (!s.placed.contains(in.symbol)) return false;
        ++lists;
    }
    if (lists < 2) return false;
    for (std::size_t k = i; k-- > 0 && k + 8 > i;) {
        if (sentence_end(s.tokens[k])) return false;
        if (word_at(s, k, "between")) return true;
    }
    return false;
}

// "whether the mean spend is below 90": the side word that set a test's
// alternative, once placed, asks for nothing else.
bool side_of_a_placed_alternative(const ReadState& s, std::string_view w) {
    return (w == "above" || w == "below") && s.placed.contains("alternative");
}

// "weight loss (kg)", "fill weights (g)", "my morning weight in kilos": a
// word whose unit follows it, at once or after one more noun, names what
// was measured, not another capability's result.
bool measured_in_a_unit(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kUnits[] = {
        "kg",     "kgs",    "kilos",  "kilograms", "g",      "grams",  "lb",      "lbs",     "pounds", "oz",
        "ounces", "cm",     "mm",     "m",         "km",     "metres", "meters",  "inches",  "feet",   "ft",
        "ml",     "litres", "liters", "l",         "seconds", "secs",  "minutes", "mins",    "hours",  "hrs",
        "days",   "mg",     "mmhg",   "bpm",       "kph",    "mph",    "celsius", "fahrenheit"};
    auto unit = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kUnits), std::end(kUnits), s.tokens[k].lower) != std::end(kUnits);
    };
    auto unit_follows = [&](std::size_t k) {
        if (k + 2 < s.n && s.tokens[k].text == "(" && unit(k + 1) && s.tokens[k + 2].text == ")") return true;
        return word_at(s, k, "in") && unit(k + 1);
    };
    if (unit_follows(i + 1)) return true;
    return i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(normalize_word(s.tokens[i + 1].lower)) &&
           unit_follows(i + 2);
}

// "3 ohms", "12 newtons", "250 millimetres", "2 kilowatts": a unit of
// physics or engineering spelled out, with or without its prefix; the
// number before it is a measurement, never a count of things.
bool spelled_unit_of_measure(std::string_view w) {
    static constexpr std::string_view kPrefixes[] = {"milli", "centi", "kilo", "micro", "nano", "mega", "giga"};
    static constexpr std::string_view kBases[] = {"ohm",    "volt",    "amp",   "ampere", "watt",  "newton",
                                                  "joule",  "pascal",  "hertz", "kelvin", "metre", "meter",
                                                  "gram",   "litre",   "liter", "tonne",  "decibel", "coulomb",
                                                  "farad",  "lumen",   "calorie"};
    std::string_view word = w;
    if (word.ends_with("s") && word != "hertz") word.remove_suffix(1);
    // "12 meters" may be twelve devices; "12 millimeters" is a length.
    if (word == "meter") return false;
    for (std::string_view p : kPrefixes)
        if (word.starts_with(p) && word.size() > p.size()) {
            word.remove_prefix(p.size());
            break;
        }
    return std::find(std::begin(kBases), std::end(kBases), word) != std::end(kBases);
}

// "Line 1 produced ...; line 2 produced ...", "machine 1 ... machine 3": a
// word numbered by a small whole number, said again with another number,
// names one of the user's groups, not another capability's result.
bool numbered_like_another(const ReadState& s, std::size_t i) {
    auto number_after = [&](std::size_t k) -> std::optional<double> {
        if (k + 1 >= s.n || s.tokens[k + 1].kind != QuestionTokenKind::Number || number_went_to_input(s, k + 1))
            return std::nullopt;
        const double v = s.tokens[k + 1].value;
        if (v < 1 || v > 20 || v != std::floor(v)) return std::nullopt;
        return v;
    };
    const std::optional<double> mine = number_after(i);
    if (!mine) return false;
    const std::string w = normalize_word(s.tokens[i].lower);
    for (std::size_t k = 0; k < s.n; ++k) {
        if (k == i || !is_word(s.tokens[k]) || normalize_word(s.tokens[k].lower) != w) continue;
        if (const std::optional<double> other = number_after(k); other && *other != *mine) return true;
    }
    return false;
}

// "a significant difference either way": both sides, not a one-way or
// two-way design; "a normal variable", "a normally distributed variable",
// "a random variable": the variable a law describes, not the discrete
// random variable of a table of chances.
bool either_way_or_a_variable_of_a_law(const ReadState& s, std::size_t i) {
    if (word_at(s, i, "way")) return i > 0 && (word_at(s, i - 1, "either") || word_at(s, i - 1, "any"));
    if (!word_at(s, i, "variable") || i == 0) return false;
    const std::string& before = s.tokens[i - 1].lower;
    return before == "random" || before == "distributed" || before == "continuous" ||
           normalize_word(before) == "normal" || before == "normaly" || before == "normally";
}

// Everyday uses of a word some capability is named by:
// "they come along at random", "picked at random": how the events come;
// "exactly the 10th call", "on exactly my 4th try": which trial, an ordinal
// whose value went to an input;
// "the proportion adding fruit", "the share passing": what was counted;
// "the stage's power system" beside a capability of systems: which system.
bool everyday_use_of_a_naming_word(const ReadState& s, std::size_t i, std::string_view p) {
    if (p == "random") return i > 0 && word_at(s, i - 1, "at");
    if (p == "exactly") {
        for (std::size_t k = i + 1; k < s.n && k <= i + 3; ++k) {
            if (s.tokens[k].kind == QuestionTokenKind::Number)
                return is_ordinal_suffix(s.tokens, k + 1) && number_went_to_input(s, k);
            if (!is_word(s.tokens[k]) || !is_stop_word(normalize_word(s.tokens[k].lower))) return false;
        }
        return false;
    }
    if (p.size() > 5 && p.ends_with("ing") && i > 0) {
        const std::string before = normalize_word(s.tokens[i - 1].lower);
        return before == "proportion" || before == "percentage" || before == "share" || before == "fraction";
    }
    if (p == "power" && i + 1 < s.n && is_word(s.tokens[i + 1])) {
        const std::string next = normalize_word(s.tokens[i + 1].lower);
        if (next == "test" || next == "analysis" || next == "calculation" || is_stop_word(next)) return false;
        for (const std::string& w : split_at(lower_text(s.procedure.name), ' '))
            if (normalize_word(w) == next) return true;
    }
    return false;
}

// "whether the median change is negative": the sign that set a placed
// alternative asks for nothing else.
bool sign_of_a_placed_alternative(const ReadState& s, std::size_t i) {
    if (!word_at(s, i, "negative") && !word_at(s, i, "positive")) return false;
    return s.placed.contains("alternative") && relation_said_signed(s, i);
}

// "resting heart rate", "pulse rate", "a side effect": everyday names of what
// was measured or counted, whose second word alone names another capability.
bool everyday_compound(std::string_view before, std::string_view w) {
    if (w == "rate" || w == "rates")
        return before == "heart" || before == "pulse" || before == "breathing" || before == "respiratory" ||
               before == "respiration";
    if (w == "effect" || w == "effects") return before == "side";
    return false;
}

// "sign-ups", "check-ins", "drop-outs", "walk-ins": a verb joined to its
// particle names the user's own things, not the capability its verb names
// ("sign test").
bool phrasal_noun(std::string_view word) {
    const std::size_t dash = word.find('-');
    if (dash == std::string_view::npos || dash < 3 || word.find('-', dash + 1) != std::string_view::npos) return false;
    const std::string_view particle = word.substr(dash + 1);
    for (std::string_view w : {"up", "ups", "in", "ins", "out", "outs", "off", "offs", "on", "ons", "down", "downs",
                               "over", "overs", "back", "backs", "through", "throughs", "away", "aways"})
        if (particle == w) return true;
    return false;
}

// "I'm worried", "we've logged": a pronoun and its verb run together, written
// with the apostrophe, never a symbol of what is asked.
bool pronoun_contraction(std::string_view w) {
    const std::size_t at = w.find('\'');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = w.substr(at + 1);
    return tail == "m" || tail == "re" || tail == "ve" || tail == "ll" || tail == "d";
}

// "the first reply", "the last visit": an order word before a noun says which
// of the user's events was measured, not a result of the capability.
bool order_word(std::string_view w) {
    for (std::string_view o : {"first", "second", "third", "last", "final", "next", "initial", "previous"})
        if (w == o) return true;
    return false;
}

// "the survival rate", "the side-effect rate", "the pass percentage": for a
// proportion, the word before the rate says what was counted.
bool counted_before_rate(const ReadState& s, std::size_t i, std::string_view next_part) {
    // "the mean rate", "the hazard rate": a rate of events, not a share.
    if (i < s.n && is_word(s.tokens[i]) && s.model.pack.lexicon.has("event_rate_words", s.tokens[i].lower)) return false;
    auto rate = [](std::string_view w) { return w == "rate" || w == "rates" || w == "percentage" || w == "proportion"; };
    if (!rate(next_part) && !(next_part.empty() && i + 1 < s.n && is_word(s.tokens[i + 1]) &&
                              rate(s.tokens[i + 1].lower)))
        return false;
    return rate_of_a_proportion(s, "rate");
}

// Whether `h` is "without" before an assumption ("without assuming
// normality"), or that assumption's verb or noun, within the asked words.
bool sets_aside_an_assumption(const ReadState& s, std::size_t begin, std::size_t end, const std::string& h) {
    const bool without = h == "without";
    const bool assumes = h.starts_with("assum");
    if (!without && !assumes) return false;
    for (std::size_t i = begin; i + 1 < end && i + 1 < s.n; ++i)
        if (word_at(s, i, "without") && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("assum") &&
            (without ? true : s.tokens[i + 1].lower == h))
            return true;
    return false;
}

// "do the crash rates of the two versions differ?", "is the lateness rate
// lower?": in the asked words too, the word before the rate of a proportion
// says what was counted, not which result is asked.
bool counted_before_asked_rate(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn) {
    // Not a percentage asked ("the hydration percentage"): a sum of its own.
    for (std::size_t i = begin; i < end && i + 1 < s.n; ++i)
        if (is_word(s.tokens[i]) && normalize_word(s.tokens[i].lower) == nn &&
            (word_at(s, i + 1, "rate") || word_at(s, i + 1, "rates")) && counted_before_rate(s, i, {}))
            return true;
    return false;
}

// "spread evenly over the five weekdays", "all five people in my team": a
// count written as a word before the plural things it counts says how many
// there are, not that a capability so named ("five-number summary") is
// asked. "The five numbers of a box plot" still names that summary.
bool counts_plural_things(const ReadState& s, std::size_t i) {
    if (!number_word_value(s.tokens[i].lower) || i + 1 >= s.n || !is_word(s.tokens[i + 1])) return false;
    const std::string& next = s.tokens[i + 1].lower;
    // "the five days" counts days as "the five shops" counts shops.
    const bool plural = plural_noun(s.tokens[i + 1]) || (char_count(next) >= 4 && next.ends_with("s") &&
                                                         !next.ends_with("ss") && !is_stop_word(next));
    if (!plural) return false;
    return next != "numbers" && next != "statistics" && next != "stats" && next != "summaries";
}

// "the weighted average hourly rate", "the premium-weighted average loss
// ratio": one or two words right after a mean's full name say what is
// averaged, whatever other capability they name besides. `words` are the
// lower-case words of the question in order, `k` the word looked at.
bool averaged_after_own_mean_name(const Procedure& p, const std::vector<std::string>& words, std::size_t k) {
    const std::vector<std::string> name = split_at(lower_text(p.name), ' ');
    if (name.size() != 2 || name[1] != "mean") return false;
    for (std::size_t back = 1; back <= 2 && back < k; ++back) {
        const std::string& m = words[k - back];
        if (m != "mean" && m != "average" && m != "avg") continue;
        const std::vector<std::string> split = split_at(words[k - back - 1], '-');
        return !split.empty() && split.back() == name[0];
    }
    return false;
}

// "without" naming the second of two groups placed (x1 ... x2), the first
// said "with" it.
bool without_names_placed_group(const ReadState& s, std::size_t i) {
    bool first = false, second = false, one_sided = false;
    for (const auto& [symbol, value] : s.placed) {
        if (symbol.ends_with("1")) first = true;
        if (symbol.ends_with("2")) second = true;
        if (symbol == "alternative" && value.kind() == InputValue::Kind::Json) {
            const json::Value& v = value.as_json();
            one_sided = one_sided || (v.is_string() && v.as_string() != "two-sided");
        }
    }
    return first && second && without_names_later_group(s.tokens, i, one_sided);
}

}  // namespace reader

}  // namespace qv

namespace qv {

namespace reader {

// "a bag-to-bag spread of 15 calories", "its wobble was about 4 degrees",
// "varies by roughly 7 minutes": people who do not say "standard deviation"
// name how far values usually stray by an everyday word (the model's
// class of them), joined to the number only by a few small words. Anything
// else between them ("spread from 40 to 90" reads 40 as an end, not a
// spread; "the spread of the 12 values") parts the two.
bool spread_said_before(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kJoining[] = {"of", "by", "about", "around", "roughly", "approximately",
                                                    "some", "is", "was", "be", "only", "just", "typically",
                                                    "usually", "±", "+/-"};
    std::size_t k = i;
    if (k > 0 && is_currency_sign(s.tokens[k - 1].text)) --k;
    for (std::size_t d = 1; d <= 4 && d <= k; ++d) {
        const QuestionToken& t = s.tokens[k - d];
        if (sentence_end(t) || t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return false;
        if (std::find(std::begin(kJoining), std::end(kJoining), t.lower) != std::end(kJoining)) continue;
        if (!is_word(t)) return false;
        return word_in_class(s, "spread_said_plainly", k - d);
    }
    return false;
}

}  // namespace reader

}  // namespace qv
