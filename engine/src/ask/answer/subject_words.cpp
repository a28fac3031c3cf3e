// What a question asks of its subject: statistics words, capabilities
// named or not, statistics of plural or single things, fairness, sizes.
#include "ask/answer/asking.h"

namespace qv {

namespace asking {

// "Q2: If the price ...", "Q3(c) A freight train ...", "Q4. Solve ...": a
// letter and a number before a mark that opens the question's words numbers
// an exercise. "Q1: 12, Q3: 20" and "Q1 = 12" give quartiles their values.
bool is_exercise_number(Tokens tokens, std::size_t i) {
    const std::string& w = tokens[i].lower;
    if (w.size() < 2 || w.front() != 'q' || w.find_first_not_of("0123456789", 1) != std::string::npos) return false;
    if (i + 2 >= tokens.size() || is_word(tokens[i + 1])) return false;
    const std::string_view mark = tokens[i + 1].text;
    if (mark == "(")
        return i + 3 < tokens.size() && is_word(tokens[i + 2]) && char_count(tokens[i + 2].lower) <= 3 &&
               tokens[i + 3].text == ")";
    return is_one_of({":", ".", ")"}, mark) && is_word(tokens[i + 2]) && tokens[i + 2].kind != QuestionTokenKind::Number;
}

// "a quarter of the pupils", "two thirds of the budget": a fraction of a
// whole, said with its count before it and "of" after, is no quartile.
// "Sales in Q1", "from Q2 to Q4": a quarter of the year after a word of time
// or spanning to the fourth is no quartile either; "Q1 = 12" and "Q1 and
// Q3" stay quartiles.
bool is_part_of_a_whole_or_year(const Model& model, Tokens tokens, std::size_t i) {
    const Lexicon& lex = model.pack.lexicon;
    const std::string& w = tokens[i].lower;
    const std::string_view before = i > 0 ? lower_word_at(tokens, i - 1) : std::string_view();
    // "my bill for the quarter", "sales this quarter", "twice per quarter": a
    // quarter after a word that marks a stretch of time, with no "of" after
    // it, is three months; "the upper quarter", "the quarter points" and "into
    // quarters" are not.
    if (lex.has("quarter_of_a_year", w) && lex.has("before_a_stretch_of_time", before) &&
        !lex.has("after_a_quarter_of_the_data", lower_word_at(tokens, i + 1)))
        return true;
    if (lex.has("fraction_of_a_whole", w)) {
        // "a quarter of the time", "a third of the spins": a share of occasions is a chance.
        const std::size_t of = i + 1, what = is_one_of({"the", "my", "our", "all"}, lower_word_at(tokens, of + 1)) ? of + 2 : of + 1;
        return lower_word_at(tokens, of) == "of" && !lex.has("share_of_occasions", lower_word_at(tokens, what)) &&
               (lex.has("count_of_a_fraction", before) || (i > 0 && tokens[i - 1].kind == QuestionTokenKind::Number));
    }
    if (w.size() != 2 || w[0] != 'q' || w[1] < '1' || w[1] > '4') return false;
    if (w == "q4" || lex.has("before_a_quarter_of_year", before)) return true;
    // "Q1 to Q4", "Q2-Q4": a span that reaches the fourth.
    const std::string_view after = lower_word_at(tokens, i + 1);
    if ((after == "to" || (i + 1 < tokens.size() && tokens[i + 1].text == "-")) && lower_word_at(tokens, i + 2) == "q4") return true;
    return false;
}

// Whether the question says a word of some capability's name or keywords
// that everyday speech does not use ("variance", "binomial", "sd").
// Strictly, a companion word counts only beside another word of the same name
// or keyword that is no everyday word itself: "connected in series" says no
// series system. With `distinctive`, terms other subjects use in their own
// senses, and their misspellings, do not count either.
bool says_statistics_word(const Model& model, const SearchIndex& index, Tokens tokens, bool strict,
                          bool terms_only, bool distinctive) {
    WordSet said, all, not_names;
    const WordSet companions = normalized_class(model, "companion_words");
    const WordSet common = normalized_class(model, "common_keyword_words");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "10th" says no word; "does" is no "doe".
        if (!is_word(tokens[i]) || is_ordinal_suffix(tokens, i) || is_check_word(tokens[i].lower)) continue;
        if (is_exercise_number(tokens, i) || is_part_of_a_whole_or_year(model, tokens, i)) continue;
        // "m/s²", "km/h": a short word glued after a slash is a unit; "s/xbar" divides by a statistic.
        if (i > 0 && tokens[i - 1].text == "/" && !tokens[i].space_before && !tokens[i - 1].space_before &&
            (char_count(tokens[i].lower) <= 3 || is_everyday_word(normalize_word(tokens[i].lower))))
            continue;
        // "scale it up", "weigh them down": a verb with its particle is no term.
        if (i + 1 < tokens.size() && is_particle_after_verb(tokens, i + 1)) continue;
        // "my significant other", "build my confidence": a partner, not a finding.
        if (in_everyday_phrase(model, tokens, i)) continue;
        const bool after_number = i > 0 && !tokens[i].space_before && tokens[i - 1].kind == QuestionTokenKind::Number;
        bool first_part = true;
        for (const std::string& part : split_at(without_apostrophes(tokens[i].lower), '-')) {
            // "14th-century": an ordinal's letters are no word.
            const bool ordinal = first_part && after_number && is_one_of({"st", "nd", "rd", "th"}, part);
            first_part = false;
            if (ordinal || (!part.empty() && std::isdigit(static_cast<unsigned char>(part.front())))) continue;
            const std::string n = normalize_word(part);
            if (char_count(n) < 2 || is_stop_word(n)) continue;
            all.insert(n);
            if (!written_as_a_name(tokens, i)) not_names.insert(n);
            // A lone letter is a symbol ("x^2"); a symbol with its value is data.
            if (!is_everyday_word(n) && !(terms_only && common.contains(n)) && !(distinctive && is_term_of_other_subjects(n)))
                said.insert(n);
        }
        // "z-score", "t-test": a term written whole with its letter; "z score" alike.
        if (tokens[i].lower.find('-') != std::string::npos) said.insert(normalize_word(without_apostrophes(tokens[i].lower)));
        if (is_one_of({"z", "t"}, tokens[i].lower) && is_one_of({"score", "scores", "test", "statistic"}, lower_word_at(tokens, i + 1)))
            said.insert(normalize_word(tokens[i].lower + "-" + std::string(lower_word_at(tokens, i + 1))));
    }
    // A companion word counts when the question says another word of the same name or keyword.
    // "treat the waiting time as exponential ... what's the chance": a
    // distribution's name beside a chance is the distribution's.
    const bool chance = says_any_word(tokens, {"chance", "chances", "probability", "odds", "likelihood"});
    auto counts = [&](const std::string& w, const std::vector<std::string>& words) {
        if (!companions.contains(w) || (chance && class_has_word(model, "families_read_beside_a_chance", w))) return true;
        const WordSet& partners = strict ? said : all;
        return std::any_of(words.begin(), words.end(), [&](const std::string& o) { return o != w && partners.contains(o); });
    };
    auto in_a_name = [&](const std::string& w) {
        for (const NameWords& nw : index.name_words)
            if (std::binary_search(nw.words.begin(), nw.words.end(), w) && counts(w, nw.words)) return true;
        return false;
    };
    for (const std::string& w : said)
        if (in_a_name(w)) return true;
    for (const std::vector<std::string>& words : index.keyword_words)
        for (const std::string& w : words)
            if (said.contains(w) && counts(w, words) && keyword_word_counts(index, w, words, strict ? said : all)) return true;
    // "z critical value", "a sign test": a companion word said right before
    // the next word of its own name or keyword counts, though that word is
    // too common to count alone; "connected in series" joins no such pair.
    if (!strict) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (!is_word(tokens[i]) || !is_word(tokens[i + 1])) continue;
            std::string a = normalize_word(without_apostrophes(tokens[i].lower));
            if (!companions.contains(a) || !said.contains(a)) continue;
            std::string b = normalize_word(without_apostrophes(tokens[i + 1].lower));
            if (a != b && char_count(b) >= 3) pairs.emplace_back(std::move(a), std::move(b));
        }
        auto joined = [&](const std::string& text) {
            const std::vector<std::string> words = phrase_words(text);
            for (std::size_t j = 0; j + 1 < words.size(); ++j)
                if (std::find(pairs.begin(), pairs.end(), std::pair{normalize_word(words[j]), normalize_word(words[j + 1])}) !=
                    pairs.end())
                    return true;
            return false;
        };
        if (!pairs.empty())
            for (const Procedure& p : model.pack.procedures)
                if (joined(p.name) || std::any_of(p.keywords.begin(), p.keywords.end(), joined)) return true;
    }
    // "confidnce intervall", "significanse": a word the model does not know,
    // one edit after the same first letters from a long naming word that
    // everyday speech does not use.
    // An ending of English words ("multiplied" and "multiplier") makes another word, no slip.
    auto inflected_apart = [](std::string_view w, std::string_view term) {
        for (std::string_view end : {"ed", "ing", "ly", "es"})
            if (w.ends_with(end) != term.ends_with(end)) return true;
        return false;
    };
    // The slip must be of a word that would count, said rightly ("winding"
    // is no slip of the "winnings" of expected winnings), and a capitalised
    // word inside a sentence is a name ("where Fischer played Spassky").
    auto counts_said_rightly = [&](const std::string& w) {
        if (in_a_name(w)) return true;
        for (const std::vector<std::string>& words : index.keyword_words)
            if (std::find(words.begin(), words.end(), w) != words.end() && counts(w, words) &&
                keyword_word_counts(index, w, words, strict ? said : all))
                return true;
        return false;
    };
    for (const std::string& w : said) {
        if (char_count(w) < 6 || index.idf.contains(w) || !not_names.contains(w)) continue;
        for (const WordMatch& m : expand_word(index.naming_words, w, false))
            if (m.weight == kOneEditWeight && char_count(m.term) >= 6 && m.term.compare(0, 2, w, 0, 2) == 0 &&
                !inflected_apart(w, m.term) && !is_everyday_word(m.term) && !companions.contains(m.term) &&
                counts_said_rightly(m.term))
                return true;
    }
    return false;
}

// A question without values, of everyday words only, that meets the
// capability's name only in a word of an input ("What rate does a heart beat
// at?" and the failure rate) names no capability; "find the mean" or its
// main result ("the effect size d") names one.
bool names_only_inputs(const Model& model, const SearchIndex& index, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p || top.target == p->primary || says_statistics_word(model, index, tokens)) return false;
    WordSet input_words;
    for (const ProcedureInput& in : p->inputs)
        for (const std::string& w : content_words(in.meaning)) input_words.insert(w);
    WordSet said;
    for (const std::string& w : question_words(tokens)) said.insert(normalize_word(w));
    for (const std::string& w : distinctive_word_set(p->name))
        if (said.contains(w) && !input_words.contains(w)) return false;
    return true;
}

// A question without values, of everyday words only, names no capability
// when its best reading still lacks the word that tells it from another ("the
// mean distance to the Sun" and the mean absolute deviation), or when the
// name it says follows "which" ("which mode should my camera be in"): it
// picks a kind of thing, not a quantity of data.
bool names_no_capability_in_everyday_words(const Model& model, const SearchIndex& index, Tokens tokens,
                                           const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p || says_statistics_word(model, index, tokens, false, false, true)) return false;
    if (std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) {
            return d.starts_with("the question does not say '") && d.find("which tells this capability from") != std::string::npos;
        }))
        return true;
    const WordSet own = distinctive_word_set(p->name);
    // "which mode should my camera be in", "what mode should my watch be on".
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if ((tokens[i].lower == "which" ||
             (tokens[i].lower == "what" && is_one_of({"should", "would", "do", "does"}, lower_word_at(tokens, i + 2)))) &&
            is_word(tokens[i + 1]) && own.contains(normalize_word(tokens[i + 1].lower)))
            return true;
    return false;
}

// A reading that names none of the capability's results and meets an asked
// word the capability does not know: the question asks for something else.
// Numbers alone ("sort 19, 4, 33", "3, 8, 14 multiplied together") then show
// arithmetic, not data, unless a word of statistics says otherwise.
bool asks_beyond_the_capability(const Reading& top) {
    bool no_result = false, unknown_asked = false;
    for (const std::string& d : top.doubts) {
        if (d == kNamesNoResult) no_result = true;
        if ((d.starts_with("the asked '") && d.ends_with("' is not a word of this capability")) ||
            (d.starts_with("the question asks about '") && d.ends_with("which this capability does not mention")) ||
            d == "the question does not say which quantity it asks for")
            unknown_asked = true;
    }
    // A table written in rows is data whatever is asked of it.
    const bool table = std::any_of(top.inputs.begin(), top.inputs.end(), [](const NamedInput& in) {
        if (in.value.kind() != InputValue::Kind::Json) return false;
        const json::Value& v = in.value.as_json();
        return array_depth(v) >= 2;
    });
    return no_result && unknown_asked && !table;
}

// "Put 12, 5, 40 in descending order", "sort these": ordering numbers is
// asked of no capability, whatever the best reading names.
bool asks_to_order(Tokens tokens) {
    for (const QuestionToken& t : tokens)
        if (is_word(t) && (t.lower == "sort" || t.lower == "ascending" || t.lower == "descending" ||
                           t.lower == "alphabetical" || t.lower == "reverse"))
            return true;
    return false;
}

// "Solve for x: 3x + 7 = 22", "solve 5x - 4 = 31": an equation to solve
// whose unknown is written with its coefficient ("3x") is algebra, whatever
// reading its numbers meet ("for x: 3" is no value of an input x).
bool asks_to_solve_an_equation(Tokens tokens) {
    bool solve = false, equals = false, term = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        if (is_word(t) && (t.lower == "solve" || t.lower == "solving")) solve = true;
        // "What value of n makes 5n - 12 = 43 true?"
        if (is_word(t) && is_one_of({"makes", "make"}, t.lower) && says_any_word(tokens, {"true"})) solve = true;
        // "... = 0 find x": the unknown asked for.
        // "find x such that P(X <= x) = 0.25" is a percentile.
        if (is_word(t) && t.lower == "find" && i + 1 < tokens.size() && is_one_of({"x", "y"}, lower_word_at(tokens, i + 1)) &&
            (i + 2 >= tokens.size() || !is_word(tokens[i + 2])))
            solve = true;
        // "If 3x + 7 = 31, what is x?", "a = 2b and a + b = 27, what is b".
        if (is_word(t) && t.lower == "is" && i > 0 && lower_word_at(tokens, i - 1) == "what" && i + 1 < tokens.size() &&
            is_word(tokens[i + 1]) && tokens[i + 1].lower.size() == 1 && (i + 2 >= tokens.size() || !is_word(tokens[i + 2])))
            solve = true;
        // "x^2 - 7x + 12 = 0, what's x?"
        if (is_word(t) && is_one_of({"what's", "whats"}, t.lower) && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
            tokens[i + 1].lower.size() == 1 && (i + 2 >= tokens.size() || !is_word(tokens[i + 2])))
            solve = true;
        if (t.text == "=" || t.text == "<" || t.text == ">" || t.text == "\u2264" || t.text == "\u2265") equals = true;
        if (i > 0 && is_word(t) && !t.space_before && t.lower.size() == 1 && t.lower[0] >= 'a' && t.lower[0] <= 'z' &&
            tokens[i - 1].kind == QuestionTokenKind::Number)
            term = true;
        // "x³ + x = 40": a power of the unknown.
        if (t.text.find("\u00b2") != std::string::npos || t.text.find("\u00b3") != std::string::npos || t.text == "^") term = true;
    }
    // "X ~ N(50, 16) ... P(X <= x) = 0.25": a distribution's notation.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].text == "~" || (tokens[i].lower == "p" && tokens[i + 1].text.starts_with("(") && !tokens[i + 1].space_before))
            return false;
    return solve && equals && term;
}

// Whether the question says every distinctive word of the capability's name,
// everyday ones included ("the range").
bool says_whole_name(const Model& model, Tokens tokens, const Reading& r) {
    const Procedure* p = find_capability(model.pack.procedures, r.key);
    if (!p) return false;
    WordSet said;
    for (const std::string& w : question_words(tokens)) said.insert(normalize_word(w));
    const WordSet own = distinctive_word_set(p->name);
    return !own.empty() && std::all_of(own.begin(), own.end(), [&](const std::string& w) { return said.contains(w); });
}

// Whether some reading takes the stated values, needs nothing and meets no
// doubt about the question's words, or places an input the question writes
// with its symbol ("r=0.7").
bool fits_some_reading(Tokens tokens, const std::vector<Reading>& readings) {
    return std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
        if (std::any_of(r.inputs.begin(), r.inputs.end(),
                        [&](const NamedInput& in) { return writes_symbol_value(tokens, in.symbol); }))
            return true;
        return r.needs.empty() && r.unread == 0 && !r.inputs.empty() &&
               std::none_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
    });
}

// "the inverse of the matrix [[1,2],[3,4]]", "determinant of a 2 by 2 matrix",
// "eigenvalues of A": linear algebra, whatever capability its words meet,
// unless the matrix is a regression's predictors or a covariance.
bool asks_matrix_algebra(Tokens tokens) {
    static constexpr std::string_view kAlgebra[] = {"determinant", "determinants", "eigenvalue", "eigenvalues",
                                                    "eigenvector", "eigenvectors", "transpose"};
    static constexpr std::string_view kOnMatrix[] = {"inverse", "invert", "inverting"};
    static constexpr std::string_view kStatistical[] = {"regression", "predictor", "predictors", "covariance",
                                                        "correlation", "response", "design"};
    auto in = [](std::span<const std::string_view> list, std::string_view w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    bool algebra = false, on_matrix = false, matrix = false;
    for (const QuestionToken& t : tokens) {
        if (!is_word(t)) continue;
        if (in(kStatistical, t.lower)) return false;
        algebra = algebra || in(kAlgebra, t.lower);
        on_matrix = on_matrix || in(kOnMatrix, t.lower);
        matrix = matrix || t.lower == "matrix" || t.lower == "matrices";
    }
    return algebra || (on_matrix && matrix);
}

// Where the thing after "<a word of the name> of <determiners>" begins,
// with the name word at i ("the range of my ..."); 0 when the words there
// are not so, or no determiner stands after "of".
std::size_t thing_after_name_of(Tokens tokens, std::size_t i, const WordSet& own, const WordSet& determiners) {
    if (i + 2 >= tokens.size() || !is_word(tokens[i]) || tokens[i + 1].lower != "of" ||
        !own.contains(normalize_word(tokens[i].lower)))
        return 0;
    std::size_t j = i + 2;
    while (j < tokens.size() && is_word(tokens[j]) && determiners.contains(normalize_word(tokens[j].lower))) ++j;
    return j == i + 2 ? 0 : j;
}

// "the median of the response times I recorded", "the range of the heights
// in my class": the name of the asked result, then "of" and a plural noun,
// asks for a statistic of a set of values the question has not yet given. A
// singular thing ("the range of my car", "the mode of transport") is no data.
bool asks_statistic_of_plural_things(const Model& model, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p || !top.target) return false;
    WordSet own = distinctive_word_set(p->name);
    for (const std::string& k : p->keywords)
        if (const std::vector<std::string> words = phrase_words(k); words.size() == 1) own.insert(normalize_word(words.front()));
    static const WordSet* determiners = normalized_set(
        std::array<std::string_view, 9>{"the", "my", "our", "these", "those", "all", "their", "your", "his"});
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        // A bare plural names a kind of thing ("the range of frequencies humans hear"), not a set of values.
        std::size_t j = thing_after_name_of(tokens, i, own, *determiners);
        if (j == 0) continue;
        std::string head;
        for (; j < tokens.size() && is_word(tokens[j]) && !is_stop_word(normalize_word(tokens[j].lower)); ++j)
            head = tokens[j].lower;
        if (looks_plural(head)) return true;
    }
    // "the median salary in our department", "the average age across the
    // team": a measure taken over a group of people is a set of values.
    static const WordSet* groups = normalized_set(std::array<std::string_view, 16>{
        "team", "department", "class", "company", "office", "school", "firm", "village", "town", "street",
        "household", "family", "club", "ward", "workforce", "staff"});
    static const WordSet* over = normalized_set(std::array<std::string_view, 6>{"in", "of", "at", "across", "for", "among"});
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || !own.contains(normalize_word(tokens[i].lower))) continue;
        if (!is_word(tokens[i + 1]) || is_stop_word(normalize_word(tokens[i + 1].lower))) continue;
        if (!is_word(tokens[i + 2]) || !over->contains(normalize_word(tokens[i + 2].lower))) continue;
        std::size_t k = i + 3;
        if (k < tokens.size() && is_word(tokens[k]) && determiners->contains(normalize_word(tokens[k].lower))) ++k;
        if (k < tokens.size() && is_word(tokens[k]) && groups->contains(normalize_word(tokens[k].lower))) return true;
    }
    return false;
}

// "The range of my electric car is 420 km", "the power of the engine is 90
// kW": the name of the asked result, then "of" and one thing (a single noun
// that names no set of values) speaks of that thing, not of data.
bool asks_statistic_of_one_thing(const Model& model, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    const WordSet own = distinctive_word_set(p->name);
    static const WordSet* determiners = normalized_set(std::array<std::string_view, 10>{
        "the", "my", "our", "their", "your", "his", "her", "its", "a", "an"});
    // Nouns that name a set of values though they are singular.
    static const WordSet* collections = normalized_set(std::array<std::string_view, 22>{
        "data", "dataset", "sample", "population", "list", "set", "series", "group", "class", "batch", "distribution",
        "variable", "following", "table", "survey", "study", "experiment", "observation", "measurement", "lot",
        "process", "week"});
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        std::size_t j = thing_after_name_of(tokens, i, own, *determiners);
        if (j == 0) continue;
        std::string head;
        bool statistical = false;  // "the mean blood pressure", "the c chart": a statistic or a word of the name
        for (; j < tokens.size() && is_word(tokens[j]) && !is_stop_word(normalize_word(tokens[j].lower)); ++j) {
            head = tokens[j].lower;
            const std::string n = normalize_word(head);
            statistical = statistical || is_everyday_word(n) || own.contains(n) || collections->contains(n) ||
                          looks_plural(head);
        }
        if (head.empty() || looks_plural(head) || statistical) continue;
        return true;
    }
    return false;
}

// "my readings", "the scores in our class", "the data": with no value
// stated, a question of everyday words asks for a statistic of data only
// when it speaks of a set of values; "the range of wavelengths of visible
// light" or "the mode my dishwasher should be in" speaks of one thing.
bool speaks_of_a_set_of_values(Tokens tokens) {
    static const WordSet* determiners = normalized_set(std::array<std::string_view, 11>{
        "the", "my", "our", "these", "those", "all", "their", "your", "his", "her", "its"});
    static const WordSet* collections = normalized_set(std::array<std::string_view, 7>{
        "data", "dataset", "sample", "list", "numbers", "values", "series"});
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        if (collections->contains(normalize_word(tokens[i].lower))) return true;
        if (!determiners->contains(normalize_word(tokens[i].lower))) continue;
        // "these days": now, not a set of values.
        if (is_one_of({"these", "those"}, tokens[i].lower) && lower_word_at(tokens, i + 1) == "days") continue;
        // The noun the determiner opens ends at a preposition, a conjunction or a verb.
        std::string head;
        for (std::size_t j = i + 1; j < tokens.size() && j <= i + 4 && is_word(tokens[j]) &&
                                    !is_one_of({"of", "in", "on", "at", "for", "from", "with", "to", "and", "or", "that",
                                                "which", "who", "i", "we", "is", "are", "was", "were", "by"},
                                               tokens[j].lower);
             ++j)
            head = tokens[j].lower;
        if (!head.empty() && looks_plural(head)) return true;
    }
    return false;
}

// Whether the question speaks of a thing beside the capability's own words
// and the words of a request: "the range of wavelengths of visible light"
// does; "find the mean", "what is the effect size d?" do not.
bool speaks_of_another_thing(const Model& model, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    WordSet own = distinctive_word_set(p->name);
    for (const std::string& k : p->keywords)
        for (const std::string& w : phrase_words(k)) own.insert(normalize_word(w));
    static const WordSet* requests = normalized_set(std::array<std::string_view, 20>{
        "find", "compute", "calculate", "give", "tell", "work", "determine", "get", "show", "need", "want", "please",
        "help", "know", "estimate", "obtain", "evaluate", "report", "value", "answer"});
    for (const QuestionToken& t : tokens) {
        if (!is_word(t) || char_count(t.lower) < 2) continue;
        const std::string n = normalize_word(without_apostrophes(t.lower));
        if (char_count(n) < 2 || is_stop_word(n) || own.contains(n) || requests->contains(n)) continue;
        return true;
    }
    return false;
}

// "What is the standard deviation of happiness?", "the variance of my
// mood": a statistic, however named, of one thing that holds no values,
// with no number anywhere, asks nothing of data; "the reliability of the
// whole setup" of "four servers" counts its parts.
bool asks_statistic_of_one_thing_without_data(const Model& model, Tokens tokens, const Reading& top) {
    if (!states_no_value(tokens) || speaks_of_a_set_of_values(tokens)) return false;
    for (const QuestionToken& t : tokens)
        if (is_word(t) && number_word_value(t.lower).has_value()) return false;
    if (asks_statistic_of_one_thing(model, tokens, top)) return true;
    // A bare noun after "of": "the standard deviation of happiness".
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    const WordSet own = distinctive_word_set(p->name);
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i + 1].lower != "of" || !own.contains(normalize_word(tokens[i].lower))) continue;
        const std::string_view w = lower_word_at(tokens, i + 2);
        const std::string n = normalize_word(w);
        if (char_count(w) < 4 || is_stop_word(n) || is_everyday_word(n) || own.contains(n) || looks_plural(w)) continue;
        // The noun ends the question or its clause.
        if (i + 3 == tokens.size() || !is_word(tokens[i + 3]) || is_one_of({"for", "in", "and", "or", "at"}, lower_word_at(tokens, i + 3)))
            return true;
    }
    return false;
}

// "What do people mean when they say ...", "what did you mean by that",
// "what does that mean": "mean" as a verb with a person or a pronoun before
// it asks what words or things mean, not for an average.
bool asks_what_someone_means(Tokens tokens) {
    auto is = [&](std::size_t i, std::initializer_list<std::string_view> words) {
        return is_word(tokens[i]) && std::find(words.begin(), words.end(), tokens[i].lower) != words.end();
    };
    auto quote = [&](std::size_t i) { return is_quote_mark(tokens, i); };
    const bool numbers = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
    });
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (!is(i, {"mean"})) continue;
        // "What's the mean of 'mise en place'?": a quoted phrase has a meaning, not an average.
        if (!numbers && is(i - 1, {"the"}) && i + 2 < tokens.size() && is(i + 1, {"of"}) && quote(i + 2)) return true;
        // "What did 'confidence man' mean ...": the quoted words are the subject.
        const bool quoted = quote(i - 1);
        if (!quoted && !is(i - 1, {"i", "you", "we", "they", "he", "she", "people", "folks", "it", "that", "this"}))
            continue;
        for (std::size_t k = i - 1; k-- > 0 && i - k <= (quoted ? 8u : 4u);)
            if (is(k, {"do", "does", "did"})) return true;
    }
    return false;
}

// Words of a lifetime worked out from a model: a rate, a mean life, a chance.
bool says_a_lifetime_model(Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text == "%" || tokens[i].kind == QuestionTokenKind::List) return true;
        const std::string_view w = lower_word_at(tokens, i);
        if (w.starts_with("probab") || w.starts_with("reliab") || w.starts_with("expon") || w.starts_with("weibul") ||
            is_one_of({"rate", "mtbf", "mttf", "mean", "average", "median", "percent", "chance", "distributed"}, w))
            return true;
    }
    return false;
}

// "58 heads in 100 tosses: is the coin fair?", "is the die fair?" beside its
// counts: a question of fit to equal chances, asked in everyday words.
bool asks_whether_a_coin_or_die_is_fair(Tokens tokens) {
    bool fair = false, counts = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == QuestionTokenKind::Number || tokens[i].kind == QuestionTokenKind::List) counts = true;
        if (lower_word_at(tokens, i) == "fair" && i >= 2 &&
            is_one_of({"coin", "die", "dice", "spinner", "wheel", "roulette"}, lower_word_at(tokens, i - 1)) &&
            is_one_of({"the", "this", "that", "my", "a"}, lower_word_at(tokens, i - 2)))
            fair = true;
        if (lower_word_at(tokens, i) == "fair" && i >= 1 && is_one_of({"is", "was"}, lower_word_at(tokens, i - 1)) &&
            says_any_word(tokens, {"coin", "die", "dice", "spinner"}))
            fair = true;
    }
    return fair && counts;
}

// "How many invoices do I need to pull to estimate the share with errors to
// within 4 percentage points?": the size of a sample, asked in everyday words.
bool asks_how_many_to_estimate_within(Tokens tokens) {
    bool how_many = false, estimate = false, poll_margin = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "how" && lower_word_at(tokens, i + 1) == "many") how_many = true;
        if (how_many && is_one_of({"estimate", "measure", "know", "pin", "gauge"}, w)) estimate = true;
        if (estimate && w == "within") return true;
        // "within 4 percentage points either way. How many people do we need to ask?"
        if (w == "within" && i + 3 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Number &&
            lower_word_at(tokens, i + 2) == "percentage" && lower_word_at(tokens, i + 3) == "points")
            poll_margin = true;
    }
    return how_many && poll_margin;
}

// "how many weighings should I ...", "how many users should I ask": a count
// asked within the few words before i.
bool asks_how_many_before(Tokens tokens, std::size_t i) {
    for (std::size_t k = i >= 6 ? i - 6 : 0; k + 1 < i; ++k)
        if (lower_word_at(tokens, k) == "how" && is_one_of({"many", "much"}, lower_word_at(tokens, k + 1))) return true;
    return false;
}

// "=BINOM.DIST(4, 15, 0.3, TRUE)", "=PERCENTILE(...)", "poisson.pmf(3, 2)":
// a word of a statistical function beside a program's call asks for its result.
bool says_a_statistical_function(const Model& model, Tokens tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) {
        return is_word(t) && class_has_word(model, "statistical_function_parts", t.lower);
    });
}

// "93 out of 150 chose it. Is that significantly more than the target?":
// beside a count, significance is a test's.
bool says_significance(Tokens tokens) {
    return says_any_word(tokens, {"significant", "significantly", "significance", "signficant", "signifcant"});
}

}  // namespace asking

}  // namespace qv
