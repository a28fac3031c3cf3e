// Numbers of the setting set aside: digits in names, die faces, codes,
// marked labels, notes in thousands, restated percents, bracketed asides,
// formulas, claims and benchmarks.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "1-sample z test", "2-sample": a digit joined by a hyphen to the word that
// follows a number word in the capability's name or keywords ("one-sample",
// "two-sample") writes that name word, not a value.
// The number word a digit from 1 to 3 stands for when joined by a hyphen,
// with no space, to the word after it ("2-prop", "1-sample"), as names
// spell it ("two-proportion", "one-sample").
std::optional<std::string_view> digit_before_name_word(Tokens tokens, std::size_t i) {
    static constexpr std::string_view kWords[] = {"one", "two", "three"};
    if (i + 2 >= tokens.size() || tokens[i].kind != QuestionTokenKind::Number || tokens[i + 1].text != "-" ||
        tokens[i + 1].space_before || tokens[i + 2].space_before || !is_word(tokens[i + 2]))
        return std::nullopt;
    const double v = tokens[i].value;
    if (!(v >= 1 && v <= 3 && v == std::trunc(v))) return std::nullopt;
    return kWords[static_cast<std::size_t>(v) - 1];
}

// "a 2 sample z test", "1 sample t": the digit 1 or 2 written with a space
// before "sample" is the name's number word as well ("two-sample"); after
// "=" or another number it stays a value ("n = 2 sample points").
std::optional<std::string_view> digit_spaced_before_sample(Tokens tokens, std::size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].kind != QuestionTokenKind::Number || !tokens[i + 1].space_before ||
        tokens[i + 1].lower != "sample")
        return std::nullopt;
    if (tokens[i].text != "1" && tokens[i].text != "2") return std::nullopt;
    if (i > 0 && (tokens[i - 1].text == "=" || tokens[i - 1].kind == QuestionTokenKind::Number)) return std::nullopt;
    return tokens[i].text == "1" ? std::string_view("one") : std::string_view("two");
}

void set_aside_digit_name_words(ReadState& s) {
    std::vector<std::string> names{lower_text(s.procedure.name)};
    for (const std::string& kw : s.procedure.keywords) names.push_back(lower_text(kw));
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.used[i]) continue;
        const std::optional<std::string_view> digit = digit_before_name_word(s.tokens, i);
        if (!digit) continue;
        const QuestionToken& word = s.tokens[i + 2];
        const std::string_view spelled = *digit;
        const bool named = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            for (const char sep : {'-', ' '})
                if (n.find(std::string(spelled) + sep + word.lower) != std::string::npos) return true;
            return false;
        });
        if (named) s.used[i] = true;
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.used[i]) continue;
        const std::optional<std::string_view> digit = digit_spaced_before_sample(s.tokens, i);
        if (!digit) continue;
        const std::string joined = std::string(*digit) + "-sample";
        if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(joined) != std::string::npos; }))
            s.used[i] = true;
    }
}

// "roll a fair die until a 6 appears", "the chance I get a 1 at most 3
// times": with a die in the question, a face from 1 to 6 after "a" or
// "first" names the outcome counted, not a value ("the first 6 rolls" is a
// count of rolls and stays).
void set_aside_die_faces(ReadState& s) {
    bool die = false;
    for (std::size_t i = 0; i < s.n && !die; ++i) die = is_word(s.tokens[i]) && s.model.pack.lexicon.has("dice", s.tokens[i].lower);
    if (!die) return;
    static constexpr std::string_view kCounted[] = {"times", "time", "rolls", "roll", "throws", "throw", "tosses",
                                                    "trials", "tries", "dice", "die", "sided", "faces", "of", "or",
                                                    "and", "to", "-", "%", "per", "out"};
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 1 && x <= 6) || x != std::trunc(x)) continue;
        if (!word_at(s, i - 1, "a") && !word_at(s, i - 1, "first")) continue;
        if (i + 1 < s.n && std::any_of(std::begin(kCounted), std::end(kCounted),
                                       [&](std::string_view w) { return s.tokens[i + 1].lower == w; }))
            continue;
        if (i + 1 < s.n && s.tokens[i + 1].kind == QuestionTokenKind::Number) continue;
        s.used[i] = true;
    }
}

// "Model X-200", "batch B-2217", "Machine M-12": a whole number joined by a
// hyphen, with no space, to a capital-letter code is part of the code that
// names a thing, never a value. A capability's own symbol ("N-1") stays.
void set_aside_code_numbers(ReadState& s) {
    for (std::size_t i = 2; i < s.n; ++i) {
        const QuestionToken& num = s.tokens[i];
        const QuestionToken& dash = s.tokens[i - 1];
        const QuestionToken& code = s.tokens[i - 2];
        if (num.kind != QuestionTokenKind::Number || num.space_before || s.used[i]) continue;
        if (dash.kind != QuestionTokenKind::Symbol || dash.text != "-" || dash.space_before) continue;
        if (!is_word(code) || !(num.value >= 0 && num.value == std::trunc(num.value))) continue;
        const bool capitals = std::all_of(code.text.begin(), code.text.end(),
                                          [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        if (!capitals || !std::any_of(code.text.begin(), code.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        const bool symbol = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [&](const ProcedureInput& in) { return in.symbol == code.text; });
        if (!symbol && percent_mark(s, i) == 0) s.used[i] = true;
    }
}

// "2 groups of 40", "Groups: 3", "two treatment arms": how many groups a
// study has is no size of one of them. For a capability that takes a size per
// group, a whole number said right before a noun of groups, or right after one
// as its value, is set aside; in "groups of 5" the 5 is the size and stays.
void set_aside_count_of_groups(ReadState& s) {
    const bool per_group = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return is_scalar_type(in.type) && meaning_has(in, {"per group", "size of group"});
    });
    if (!per_group) return;
    const Lexicon& lex = s.model.pack.lexicon;
    auto group_noun = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]) && lex.has("counted_groups", s.tokens[k].lower); };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || t.value < 2 || t.value > 20 || t.value != std::trunc(t.value))
            continue;
        std::size_t after = i + 1;
        while (after < s.n && after <= i + 2 && is_word(s.tokens[after]) && lex.has("kinds_of_groups", s.tokens[after].lower))
            ++after;
        const bool before_noun = group_noun(after);
        std::size_t label = i;
        while (label > 0 && label + 2 >= i && (s.tokens[label - 1].text == ":" || s.tokens[label - 1].text == "=")) --label;
        const bool after_label = label > 0 && group_noun(label - 1) && !word_at(s, i + 1, "per") && !word_at(s, i + 1, "each");
        if (before_noun || after_label) s.used[i] = true;
    }
}

// "more than 2 standard deviations above the mean", "within 1.5 SD of the
// mean": a count of standard deviations from the mean is no value of the
// variable, nor its mean or spread. In a capability that takes a mean and a
// spread it is left unplaced, so the reading is not complete (a power's "a
// shift of 0.5 standard deviations" is an input of its own and not meant).
void set_aside_counts_of_deviations(ReadState& s) {
    auto has = [&](std::string_view symbol) {
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                           [&](const ProcedureInput& in) { return in.symbol == symbol; });
    };
    if (!has("mu") || !has("sigma")) return;
    static constexpr std::string_view kPlace[] = {"above", "below", "from", "away", "beyond", "of", "over", "under"};
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::size_t k = i + 1;
        if (word_at(s, k, "standard") && (word_at(s, k + 1, "deviations") || word_at(s, k + 1, "deviation"))) k += 2;
        else if (word_at(s, k, "sd") || word_at(s, k, "sds") || word_at(s, k, "sigma") || word_at(s, k, "sigmas") ||
                 s.tokens[k].text == "\u03c3")
            k += 1;
        else
            continue;
        if (k >= s.n || !is_word(s.tokens[k]) ||
            std::find(std::begin(kPlace), std::end(kPlace), s.tokens[k].lower) == std::end(kPlace))
            continue;
        s.used[i] = true;
        ++s.reading.unread;
    }
}

// "[4 marks]", "(2 pts)", "[Total: 10 marks]": the marks an exam gives one of
// its parts. Only one whole number beside a word for marks, alone in its
// brackets; "[4, 5, 6]" and "(4 points, 6 points)" stay values.
static bool says_marks(std::span<const QuestionToken> inner) {
    static constexpr std::string_view kMarkWords[] = {"mark", "marks", "pt", "pts", "point", "points"};
    std::size_t k = 0;
    if (k < inner.size() && inner[k].lower == "total") ++k;
    if (k < inner.size() && (inner[k].text == ":" || inner[k].text == "=")) ++k;
    if (k >= inner.size() || inner[k].kind != QuestionTokenKind::Number || inner[k].value < 0 ||
        inner[k].value != std::trunc(inner[k].value) || inner[k].value > 200)
        return false;
    ++k;
    if (k >= inner.size() || std::find(std::begin(kMarkWords), std::end(kMarkWords), inner[k].lower) == std::end(kMarkWords))
        return false;
    ++k;
    if (k < inner.size() && (inner[k].lower == "each" || inner[k].lower == "total")) ++k;
    return k == inner.size();
}

static void set_aside_marks_of_a_part(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (s.used[i]) continue;
        if (t.kind == QuestionTokenKind::List && t.text.size() > 2 && t.text.front() == '[' && t.text.back() == ']') {
            const std::vector<QuestionToken> inner = tokenize_question(std::string_view(t.text).substr(1, t.text.size() - 2));
            if (says_marks(inner)) s.used[i] = true;
            continue;
        }
        if (t.text != "(") continue;
        std::size_t j = i + 1;
        while (j < s.n && j <= i + 5 && s.tokens[j].text != ")") ++j;
        if (j >= s.n || s.tokens[j].text != ")") continue;
        if (!says_marks(std::span<const QuestionToken>(s.tokens).subspan(i + 1, j - i - 1))) continue;
        for (std::size_t k = i + 1; k < j; ++k)
            if (s.tokens[k].kind == QuestionTokenKind::Number) s.used[k] = true;
        i = j;
    }
}

// "plant #3", "ticket #8812", "p. 17", "Ch. 14", "the 4G backup": a number
// glued to "#", after the stop of a page or chapter mark, or naming a mobile
// network, labels a thing and is never a value.
void set_aside_marked_labels(ReadState& s) {
    set_aside_marks_of_a_part(s);
    static constexpr std::string_view kMarks[] = {"p", "pp", "ch", "fig", "no", "nos", "vol", "sec", "ex", "q"};
    const bool trial_input = only_input_with(s, {"trial number"}) != nullptr;
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || !(t.value >= 0 && t.value == std::trunc(t.value))) continue;
        const QuestionToken& before = s.tokens[i - 1];
        const bool hash = before.text == "#" && !t.space_before;
        const bool mark = before.text == "." && !before.space_before && i >= 2 && is_word(s.tokens[i - 2]) &&
                          std::find(std::begin(kMarks), std::end(kMarks), s.tokens[i - 2].lower) != std::end(kMarks) &&
                          (i < 3 || !is_word(s.tokens[i - 3]) || s.tokens[i - 3].lower != "the");
        const bool network = i + 1 < s.n && s.tokens[i + 1].text == "G" && !s.tokens[i + 1].space_before &&
                             t.value >= 2 && t.value <= 5;
        if (!(hash || (mark && t.value >= 1) || network)) continue;
        // "is exactly call no. 9", "on roll #4": the trial a success comes on is
        // the value a capability of trial numbers takes, not a label.
        if ((hash || mark) && trial_input) {
            std::size_t lead = hash ? i - 2 : i - 3;
            if (i >= (hash ? 3u : 4u) && is_word(s.tokens[lead])) {
                --lead;
                if (lead >= 1 && (word_at(s, lead, "exactly") || word_at(s, lead, "just"))) --lead;
                if (word_at(s, lead, "on") || word_at(s, lead, "is") || word_at(s, lead, "at")) continue;
            }
        }
        s.used[i] = true;
    }
}

// "(£000)", "in $000s", "('000)": three zeros after a currency sign or an
// apostrophe, or in brackets of their own, say the values are in thousands;
// they are no value. A zero inside a run of values ("4, 000, 7") stays.
void set_aside_thousands_notes(ReadState& s, Tokens written) {
    auto sign = [](const QuestionToken& t) { return is_currency_sign(t.text) || t.text == "'" || t.text == "\u2019"; };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& num = s.tokens[i];
        if (num.kind != QuestionTokenKind::Number || s.used[i] || num.value != 0) continue;
        if (!num.text.starts_with("000") || num.text.find_first_not_of("0s") != std::string::npos) continue;
        const bool bracketed = i > 0 && i + 1 < s.n && s.tokens[i - 1].text == "(" &&
                               (s.tokens[i + 1].text == ")" || (s.tokens[i + 1].lower == "s" && i + 2 < s.n && s.tokens[i + 2].text == ")"));
        bool after_sign = i > 0 && sign(s.tokens[i - 1]) && !num.space_before;
        // A currency sign the money reading took away stands before it as written.
        for (std::size_t k = 1; !after_sign && k < written.size(); ++k)
            after_sign = sign(written[k - 1]) && written[k].kind == QuestionTokenKind::Number && written[k].text == num.text &&
                         !written[k].space_before;
        if (bracketed || after_sign) s.used[i] = true;
    }
}

// The numbers the placed inputs hold.
static std::vector<double> held_numbers(const ReadState& s) {
    std::vector<double> held;
    for (const auto& [symbol, value] : s.placed) {
        if (value.is_int()) held.push_back(static_cast<double>(value.as_int()));
        else if (value.is_float()) held.push_back(value.as_float());
    }
    return held;
}

// Whether v says a held number again, as itself or, written in percent, as a share.
static bool says_held_again(const std::vector<double>& held, double v, bool percent) {
    return std::any_of(held.begin(), held.end(), [&](double x) {
        return std::fabs(x - v) < 1e-9 * std::max(1.0, std::fabs(v)) || (percent && std::fabs(x - v / 100.0) < 1e-12);
    });
}

// The free percentages that say a held number again, or nothing when
// every_one is asked and some free number says something new.
static std::optional<std::vector<std::size_t>> restated_percents(const ReadState& s, bool every_one) {
    const std::vector<double> held = held_numbers(s);
    if (held.empty()) return std::nullopt;
    std::vector<std::size_t> restated;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const bool same = !s.spelled[i] && says_held_again(held, s.tokens[i].value, pm > 0);
        if (!same && every_one) return std::nullopt;
        if (same && pm > 0) restated.push_back(i);
    }
    return restated;
}

static void set_aside_with_percent_marks(ReadState& s, const std::vector<std::size_t>& restated) {
    for (std::size_t i : restated) {
        s.used[i] = true;
        for (std::size_t k = 1, pm = percent_mark(s, i); k <= pm; ++k) s.used[i + k] = true;
    }
}

// "the 10% trimmed mean, trimming 10% from each end", "95% of tickets ...
// the 95th percentile": a percentage left over that says again the value a
// placed input already holds, as a share or in percent, is that input said
// twice, not a value of its own. Run before the free numbers, so that they
// do not read it as a value; a percentage that restates a value placed later
// is taken off the unread count by drop_restated_percent_from_unread.
void set_aside_restated_percent(ReadState& s) {
    if (auto restated = restated_percents(s, false)) set_aside_with_percent_marks(s, *restated);
}

// After the free numbers, which counted every number they left as unread:
// when every number still left says a value held by now again (a share
// restating a value the free numbers or a later rule placed), the
// percentages among them are set aside and taken off that count. Which free
// number was counted is not known, so only when all of them restate.
void drop_restated_percent_from_unread(ReadState& s) {
    auto restated = restated_percents(s, true);
    if (!restated) return;
    set_aside_with_percent_marks(s, *restated);
    s.reading.unread -= std::min(s.reading.unread, restated->size());
}

void set_aside_bracketed_asides(ReadState& s) {
    if (std::none_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) { return t.text == "("; })) return;
    WordSet own = name_and_keyword_words(s.procedure);
    for (const ProcedureInput& in : s.procedure.inputs) {
        add_words(own, in.meaning);
        own.insert(normalize_word(lower_text(in.symbol)));
    }
    static constexpr std::string_view kMarks[] = {",", ".", "-", "\u2013", "$", "\u00a3", "\u20ac", "'", "\u2019"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].text != "(") continue;
        std::size_t j = i + 1;
        while (j < s.n && j <= i + 16 && s.tokens[j].text != ")" && s.tokens[j].text != "(") ++j;
        if (j >= s.n || s.tokens[j].text != ")") continue;
        bool aside = true, said = false;
        std::vector<std::size_t> numbers;
        std::size_t run = 0;
        for (std::size_t k = i + 1; k < j && aside; ++k) {
            const QuestionToken& t = s.tokens[k];
            if (t.kind == QuestionTokenKind::Number) {
                if (++run >= 3 || number_went_to_input(s, k) || percent_mark(s, k) > 0) aside = false;
                else if (!s.used[k]) numbers.push_back(k);
                continue;
            }
            if (t.text != "," && t.lower != "and") run = 0;
            if (!is_word(t)) {
                if (std::find(std::begin(kMarks), std::end(kMarks), t.text) == std::end(kMarks) &&
                    !writes_a_unit(s.tokens, k))
                    aside = false;
                continue;
            }
            const std::string w = normalize_word(t.lower);
            if (is_stop_word(w)) continue;
            // "22 km", "km/h": a short word is a unit only right after a number or a unit's slash.
            const bool unit = k > i + 1 && (s.tokens[k - 1].kind == QuestionTokenKind::Number ||
                                            (s.tokens[k - 1].text == "/" && !t.space_before));
            if ((char_count(t.lower) < 3 && !unit) || own.contains(w) || s.index.input_symbols.contains(t.lower))
                aside = false;
            // "(0.5 h)" says a value again in its unit; an aside says something of its own.
            if (!unit) said = true;
        }
        if (!aside || !said) continue;
        for (std::size_t k : numbers) s.used[k] = true;
        i = j;
    }
}

// "so I can see whether 20 is inside it", "does it sit below 0.05?", "to see
// if 98% is believable": for an interval, which takes no hypothesised value,
// the value it is to be checked against is no input; nor is the same value
// where the question first states it ("the maker says it lasts 20 hours").
void set_aside_value_an_interval_is_checked_against(ReadState& s) {
    auto has_output = [&](std::string_view sym) {
        return std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                           [&](const ProcedureOutput& o) { return o.symbol == sym; });
    };
    if (!has_output("lower") || !has_output("upper")) return;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
            return meaning_has(in, {"hypothesised", "hypothesized"});
        }))
        return;
    auto any_word = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        for (std::string_view w : ws)
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";" || t == ",";
    };
    auto in_run = [&](std::size_t i) {
        auto num = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
        return (i >= 1 && num(i - 1)) || num(i + 1) || (i >= 2 && s.tokens[i - 1].text == "," && num(i - 2)) ||
               (i + 2 < s.n && s.tokens[i + 1].text == "," && num(i + 2));
    };
    std::optional<std::size_t> checked;
    for (std::size_t w = 0; w < s.n && !checked; ++w) {
        if (any_word(w, {"whether", "if"})) {
            // "whether 20 is inside it", "if 98% is believable"
            std::optional<std::size_t> at;
            for (std::size_t k = w + 1; k < s.n && k <= w + 4 && !stop(k); ++k)
                if (s.tokens[k].kind == QuestionTokenKind::Number) { at = k; break; }
            if (!at || !free_number_at(s, *at) || in_run(*at)) continue;
            // The value is said to lie in the interval: "is inside", "falls within".
            bool verb = false, compared = false;
            for (std::size_t k = *at + 1; k < s.n && k <= *at + 6 && !stop(k) && !compared; ++k) {
                if (s.tokens[k].kind == QuestionTokenKind::Number) break;
                if (any_word(k, {"is", "lies", "lie", "falls", "fall", "sits", "sit", "be", "stays"})) verb = true;
                else if (verb) compared = any_word(k, {"inside", "in", "within", "believable", "plausible", "covered",
                                                       "included", "contained", "captured", "realistic", "credible"});
            }
            if (compared) checked = at;
        } else if (any_word(w, {"it", "interval", "ci"})) {
            // "does it sit below 0.05", "does the interval include 8"
            for (std::size_t k = w + 1; k < s.n && k <= w + 3 && !stop(k); ++k) {
                if (!any_word(k, {"include", "includes", "contain", "contains", "cover", "covers", "below", "above",
                                  "exceed", "exceeds"}))
                    continue;
                std::size_t at = k + 1;
                if (at < s.n && is_currency_sign(s.tokens[at].text)) ++at;
                if (free_number_at(s, at) && !in_run(at)) checked = at;
                break;
            }
        }
    }
    if (!checked) return;
    const double v = s.tokens[*checked].value;
    const bool percent = percent_mark(s, *checked) > 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i != *checked && (!free_number_at(s, i) || in_run(i))) continue;
        if (s.tokens[i].value != v || (percent_mark(s, i) > 0) != percent) continue;
        const std::size_t pm = percent_mark(s, i);
        for (std::size_t k = i; k <= i + pm; ++k) s.used[k] = true;
    }
}

// The letter that counts the terms of a sum or a sequence: "x_i", "e_t".
static bool index_letter_at(const ReadState& s, std::size_t k) {
    if (k >= s.n || !is_word(s.tokens[k]) || s.tokens[k].text.size() != 1) return false;
    const char c = s.tokens[k].text[0];
    return c == 'i' || c == 'j' || c == 't';
}

static bool ellipsis_at(const ReadState& s, std::size_t k) {
    return k < s.n && (s.tokens[k].text == "\u2026" || s.tokens[k].text == "..." ||
                       (s.tokens[k].text == "." && k + 2 < s.n && s.tokens[k + 1].text == "." && s.tokens[k + 2].text == "."));
}

// "(i = 1, …, 9)", "t = 1,...,10:", "e_{t-1}", "x_{i+1}": the numbers of an
// index range or of an index shifted in a subscript count terms; they are
// no values of the data.
void set_aside_index_notation(ReadState& s) {
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        // An index running from its first value over an ellipsis to its last.
        if (index_letter_at(s, i) && s.tokens[i + 1].text == "=" && number(i + 2) && s.tokens[i + 2].value >= 0 &&
            s.tokens[i + 2].value <= 1) {
            std::size_t k = i + 3;
            bool dots = false;
            while (k < s.n && k <= i + 8 && !number(k)) {
                if (ellipsis_at(s, k)) dots = true;
                else if (s.tokens[k].text != "," && s.tokens[k].text != ".") break;
                ++k;
            }
            if (dots && number(k)) {
                s.used[i + 2] = true;
                s.used[k] = true;
                i = k;
                continue;
            }
            // "i = 1 to 5": the same range said with a word.
            if (k == i + 3 && k + 1 < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "to" && number(k + 1) &&
                s.tokens[k + 1].value == std::trunc(s.tokens[k + 1].value) && s.tokens[k + 1].value > s.tokens[i + 2].value) {
                s.used[i + 2] = true;
                s.used[k + 1] = true;
                i = k + 1;
                continue;
            }
            // "for j = 1, 2, 3": each value of the index in turn, after "for".
            if (i > 0 && is_word(s.tokens[i - 1]) && s.tokens[i - 1].lower == "for") {
                std::vector<std::size_t> run{i + 2};
                for (k = i + 3; k + 1 < s.n && (s.tokens[k].text == "," || word_at(s, k, "and")) && number(k + 1) &&
                                s.tokens[k + 1].value == s.tokens[run.back()].value + 1;
                     k += 2)
                    run.push_back(k + 1);
                if (run.size() >= 3 && !(k < s.n && number(k))) {
                    for (std::size_t r : run) s.used[r] = true;
                    i = run.back();
                }
            }
            continue;
        }
        // A subscript in braces that shifts an index by a whole number.
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || !t.text.ends_with("_") || (s.tokens[i + 1].text != "{" && s.tokens[i + 1].text != "(")) continue;
        const std::string close = s.tokens[i + 1].text == "{" ? "}" : ")";
        if (!index_letter_at(s, i + 2)) continue;
        std::size_t k = i + 3;
        if (k < s.n && (s.tokens[k].text == "+" || s.tokens[k].text == "-" || s.tokens[k].text == "\u2212")) ++k;
        if (number(k) && k + 1 < s.n && s.tokens[k + 1].text == close && s.tokens[k].value == std::trunc(s.tokens[k].value))
            s.used[k] = true;
    }
}

// "d_2 = 1.128", "A2 = 0.577": a letter with a digit subscript that the
// capability's own texts name as a constant of its method ("3/d2") is that
// constant said again, not an input to place.
void set_aside_constants_of_the_method(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number || s.used[i + 2])
            continue;
        std::string sym = t.lower;
        std::erase(sym, '_');
        if (sym.size() != 2 || !(sym[0] >= 'a' && sym[0] <= 'z') || !(sym[1] >= '0' && sym[1] <= '9')) continue;
        if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [&](const ProcedureInput& in) { return lower_text(in.symbol) == sym; }))
            continue;
        auto names_it = [&](const std::string& text) {
            const std::string low = lower_text(text);
            for (std::size_t at = low.find(sym); at != std::string::npos; at = low.find(sym, at + 1)) {
                const bool open = at == 0 || !std::isalnum(static_cast<unsigned char>(low[at - 1]));
                const bool shut = at + 2 >= low.size() || !std::isalnum(static_cast<unsigned char>(low[at + 2]));
                if (open && shut) return true;
            }
            return false;
        };
        if (std::any_of(s.procedure.templates.begin(), s.procedure.templates.end(), names_it) ||
            std::any_of(s.procedure.assumptions.begin(), s.procedure.assumptions.end(), names_it))
            s.used[i + 2] = true;
    }
}

void set_aside_formula_and_setting_numbers(ReadState& s) {
    auto minus_or_plus = [](std::string_view t) { return t == "+" || t == "-" || t == "\u2212"; };
    const bool data_only = std::all_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                       [](const ProcedureInput& in) { return in.type == "vector" || in.type == "choice"; });
    auto word_is = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        return k < s.n && is_word(s.tokens[k]) && std::find(ws.begin(), ws.end(), s.tokens[k].lower) != ws.end();
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i]) continue;
        const bool after_n = (i >= 2 && s.tokens[i - 1].kind == QuestionTokenKind::Symbol &&
                              minus_or_plus(s.tokens[i - 1].text) && word_is(i - 2, {"n"})) ||
                             (i >= 1 && !t.space_before && word_is(i - 1, {"n"}) &&
                              (t.text.starts_with("-") || t.text.starts_with("+") || t.text.starts_with("\u2212")));
        if (after_n) {
            s.used[i] = true;
            // "p(n+1)", "(n+1)p": the rule one choice's gloss writes names that choice.
            const bool plus = t.text.starts_with("+") || s.tokens[i - 1].text == "+";
            for (const ProcedureInput& in : s.procedure.inputs) {
                if (!plus || t.value != 1 || in.type != "choice" || s.placed.contains(in.symbol)) continue;
                std::vector<std::string> named;
                for (const std::string& c : in.choices) {
                    std::string gloss = choice_gloss(in.meaning, c);
                    std::erase(gloss, ' ');
                    if (gloss.find("n+1") != std::string::npos) named.push_back(c);
                }
                if (named.size() == 1) s.place(in.symbol, InputValue::text(named.front()));
            }
            continue;
        }
        std::size_t k = i + 1;
        // "1.5 x IQR": a letter x between the number and the word is a times sign.
        while (k < s.n && (s.tokens[k].text == "\u00b7" || s.tokens[k].text == "*" || s.tokens[k].text == "\u00d7" ||
                           (s.tokens[k].text == "x" && k + 1 < s.n && is_word(s.tokens[k + 1]))))
            ++k;
        if (k < s.n && is_word(s.tokens[k])) {
            const std::string written = lower_text(t.text) + " " + s.tokens[k].lower;
            if (std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
                    return lower_text(o.meaning).find(written) != std::string::npos;
                })) {
                s.used[i] = true;
                continue;
            }
        }
        if (!data_only) continue;
        // A number that starts a run of values is data, whatever stands before it.
        const bool starts_run = i + 1 < s.n && (s.tokens[i + 1].kind == QuestionTokenKind::Number ||
                                                (s.tokens[i + 1].text == "," && i + 2 < s.n &&
                                                 s.tokens[i + 2].kind == QuestionTokenKind::Number));
        if (starts_run) continue;
        const bool band = i >= 1 && (s.tokens[i - 1].text == "\u00b1" ||
                                     (i >= 3 && s.tokens[i - 1].text == "-" && s.tokens[i - 2].text == "/" &&
                                      s.tokens[i - 3].text == "+"));
        std::size_t before = i;
        if (before >= 1 && is_currency_sign(s.tokens[before - 1].text)) --before;
        const bool shared = before >= 1 && word_is(before - 1, {"equal"}) && percent_mark(s, i) == 0;
        if (band || shared) s.used[i] = true;
    }
}

// "My friend says the median wait is over 20 minutes. Our waits were 12,
// 35, 18, ...": for a capability that takes only data, a lone number in a
// sentence that reports what someone says or claims is the claim to check
// against the answer, not a value. A run of values there is still data.
void set_aside_claimed_numbers(ReadState& s) {
    // One list of data and nothing else to state.
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector") ++lists;
        else if (in.type != "choice") return;
    }
    if (lists != 1) return;
    static constexpr std::string_view kSays[] = {"says", "said", "claims", "claimed", "reckons", "thinks",
                                                 "believes", "insists", "boasts", "promises", "told"};
    auto ends = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return s.tokens[k].kind == QuestionTokenKind::Symbol && (t == "." || t == "?" || t == "!");
    };
    auto value_at = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List);
    };
    for (std::size_t a = 0; a < s.n;) {
        std::size_t b = a;
        while (b < s.n && !ends(b)) ++b;
        const bool claim = std::any_of(s.tokens.begin() + static_cast<std::ptrdiff_t>(a),
                                       s.tokens.begin() + static_cast<std::ptrdiff_t>(b), [&](const QuestionToken& t) {
                                           return is_word(t) && std::find(std::begin(kSays), std::end(kSays), t.lower) != std::end(kSays);
                                       });
        // A sentence that holds a run of values ("claims came to €86, €142,
        // ...") is one of data, whatever its words.
        auto in_run = [&](std::size_t i) {
            for (std::size_t d = 1; d <= 3; ++d)
                if ((i >= d && value_at(i - d)) || value_at(i + d)) return true;
            return false;
        };
        bool data = false;
        for (std::size_t i = a; claim && i < b; ++i)
            if (value_at(i) && (s.tokens[i].kind == QuestionTokenKind::List || in_run(i))) data = true;
        for (std::size_t i = a; claim && !data && i < b; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i]) s.used[i] = true;
        a = b + 1;
    }
}

std::optional<std::size_t> benchmark_of_result_at(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kSigns[] = {">", "≥", ">=", "<", "≤", "<="};
    static constexpr std::string_view kWords[] = {"above", "exceeds", "exceed", "exceeding", "below"};
    static constexpr std::string_view kGoal[] = {"meet", "meets", "achieve", "achieves", "reach", "reaches", "target",
                                                 "required", "require", "requires", "minimum", "least"};
    auto is_in = [](std::string_view w, auto const& set) { return std::find(std::begin(set), std::end(set), w) != std::end(set); };
    if (i + 2 >= s.n || !is_word(s.tokens[i]) || char_count(s.tokens[i].lower) < 2) return std::nullopt;
    // "Is the mean above 5?" of a list of data asks for a test, not the mean
    // with its mark: only a result worked from stated figures is so checked.
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return in.type == "vector" || in.type == "matrix"; }))
        return std::nullopt;
    const std::string& w = s.tokens[i].lower;
    // "the reliability over 2000 hours": a chance is asked over a time, not compared.
    if (is_probability_result(w)) return std::nullopt;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [&](const ProcedureInput& in) { return lower_text(in.symbol) == w; }))
        return std::nullopt;
    if (std::none_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
            return lower_text(o.symbol) == w && o.symbol.find('_') == std::string::npos;
        }))
        return std::nullopt;
    std::size_t k = i + 1;
    const bool sign = is_in(s.tokens[k].text, kSigns) || (is_word(s.tokens[k]) && is_in(s.tokens[k].lower, kWords));
    // "Cpk of 1.33" after a goal word: "meet a Cpk of 1.33", "a minimum Cpk of 1.33".
    bool goal = false;
    for (std::size_t b = i; b-- > 0 && i - b <= 2;)
        if (is_word(s.tokens[b]) && is_in(s.tokens[b].lower, kGoal)) goal = true;
    if (!sign && !(goal && word_at(s, k, "of"))) return std::nullopt;
    ++k;
    if (k < s.n && s.tokens[k].text == "=" && s.tokens[k - 1].text != "=") ++k;
    if (k + 1 < s.n && word_at(s, k, "at") && (word_at(s, k + 1, "least") || word_at(s, k + 1, "most"))) k += 2;
    if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) return std::nullopt;
    return k;
}

void set_aside_benchmark_of_result(ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (const auto k = benchmark_of_result_at(s, i); k && !s.used[*k]) s.used[*k] = true;
}

// "Does the process meet Cpk of 1.33?": the main result compared with a mark is asked.
bool compares_main_result_with_mark(const ReadState& s) {
    const std::string primary = lower_text(s.procedure.primary);
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].lower == primary && benchmark_of_result_at(s, i)) return true;
    return false;
}

}  // namespace reader

}  // namespace qv
