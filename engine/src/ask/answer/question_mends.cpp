// Mends to a question's words before it is read: negations, traces, item
// numbers, rounding requests, retracted words, short forms and subscripts,
// and what a question states (data, symbols, keywords).
#include "ask/answer/asking.h"

namespace qv {

namespace asking {

bool is_negation(std::string_view w) {
    for (std::string_view n : kNegationWords)
        if (n == w) return true;
    return false;
}

bool same_inputs(const std::vector<NamedInput>& a, const std::vector<NamedInput>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].symbol != b[i].symbol) return false;
        if (!json_equal(input_value_to_json(a[i].value), input_value_to_json(b[i].value))) return false;
    }
    return true;
}

bool is_capability(const Model& model, std::string_view key) {
    return find_capability(model.pack.procedures, key) || find_capability(model.pack.formulas, key);
}

// A documented form whose outcome is SOLVED but that names no capability of
// the model is read as an unrecognised question, never as SOLVED.
std::string form_text(const Model& model, const DocumentedForm& f) {
    if (!f.key.empty() && is_capability(model, f.key)) return f.key;
    if (!f.key.empty() || f.outcome == kSolved || f.outcome.empty()) return "!" + std::string(kUnrecognizedFormat);
    return "!" + f.outcome;
}

json::Value answer_form(const Model& model, Tokens tokens, std::vector<MatchEntry> matches) {
    // A question that is word for word one documented question (say the
    // refused "[2, -8]") is that question, even where another form's slot
    // reads it as well.
    if (std::any_of(matches.begin(), matches.end(), [](const MatchEntry& m) { return m.exact; }))
        std::erase_if(matches, [](const MatchEntry& m) { return !m.exact; });
    std::vector<std::string> texts;
    for (const MatchEntry& m : matches) texts.push_back(form_text(model, *m.form));
    sort_strings(texts);
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    const MatchEntry& first = matches.front();
    bool agree = texts.size() == 1;
    for (std::size_t i = 1; agree && i < matches.size(); ++i)
        agree = matches[i].form->target == first.form->target && same_inputs(matches[i].inputs, first.inputs);
    if (agree) {
        if (!texts[0].starts_with("!")) {
            Reading r;
            r.key = first.form->key;
            r.inputs = clone_named_inputs(first.inputs);
            r.target = first.form->target;
            if (const Procedure* p = find_capability(model.pack.procedures, r.key))
                r.target = read_asked_output(*p, tokens);
            return answer_record(model, r, "form", json::Value::array());
        }
        json::Value rec = outcome_record(std::string_view(texts[0]).substr(1),
                                         "This documented question is not answered by the package: see the "
                                         "capability's guide for what it computes.");
        rec.set("reading", "form");
        return rec;
    }
    std::erase_if(texts, [](const std::string& t) { return t.starts_with("!"); });
    json::Value rec = outcome_record(kAmbiguous,
                                     "This question matches documented questions of different capabilities, or "
                                     "reads its values differently: choose one.");
    rec.set("alternatives", alternatives_list(model, texts));
    rec.set("reading", "form");
    return rec;
}

std::string quoted_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        out += json::quote(items[i]);
    }
    out += ']';
    return out;
}

void trace(const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        std::string key = r.key;
        if (char_count(key) < 40) key.append(40 - char_count(key), ' ');
        char score[32];
        std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
        std::string line = key + " score " + score + " complete " + (r.complete() ? "true" : "false") + " needs " +
                           quoted_list(r.needs) + " unread " + std::to_string(r.unread) + " doubt " +
                           quoted_list(r.doubts) + " target " +
                           (r.target ? "Some(" + json::quote(*r.target) + ")" : std::string("None")) + "\n";
        // Under it, each input with the rule that placed it ("?": placed
        // after the reading), then each number set aside with its rule.
        for (const NamedInput& in : r.inputs) {
            std::string rule = "?";
            for (const auto& [symbol, by] : r.input_rules)
                if (symbol == in.symbol) rule = by;
            line += "    " + in.symbol + " = " + json::write(input_value_to_json(in.value)) + "  by " + rule + "\n";
        }
        for (const auto& [number, by] : r.set_aside_rules) line += "    set aside " + number + "  by " + by + "\n";
        for (const std::string& lost : r.lost_candidates) line += "    lost " + lost + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

std::string join_keys(const std::vector<std::string>& keys, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) out += sep;
        out += keys[i];
    }
    return out;
}

// Takes out the tokens marked to drop, read as if not written.
void drop_marked(std::vector<QuestionToken>& tokens, const std::vector<bool>& drop) {
    if (std::none_of(drop.begin(), drop.end(), [](bool d) { return d; })) return;
    std::vector<QuestionToken> kept;
    for (std::size_t j = 0; j < tokens.size(); ++j)
        if (!drop[j]) kept.push_back(std::move(tokens[j]));
    tokens = std::move(kept);
}

// "1. 138  2. 142  3. 135", "1) 4.2 2) 3.9 3) 5.1": values numbered in order
// as items. The item numbers count the values and are no values themselves;
// they are read as if not written. Three items or more, numbered from 1.
void drop_item_numbers(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto counter = [&](std::size_t k, double c) {
        return k + 2 < n && tokens[k].kind == QuestionTokenKind::Number && tokens[k].value == c &&
               tokens[k].text.find_first_not_of("0123456789") == std::string::npos &&
               (tokens[k + 1].text == "." || tokens[k + 1].text == ")") && !tokens[k + 1].space_before &&
               tokens[k + 2].kind == QuestionTokenKind::Number && tokens[k + 2].space_before;
    };
    std::vector<bool> drop(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (!counter(i, 1.0)) continue;
        std::size_t k = i, items = 0;
        while (counter(k, static_cast<double>(items + 1))) {
            ++items;
            k += 3;
        }
        if (items < 3) continue;
        for (std::size_t c = 0; c < items; ++c) drop[i + 3 * c] = drop[i + 3 * c + 1] = true;
        i = k - 1;
    }
    drop_marked(tokens, drop);
}

// "Are X and Y correlated?": the verb asks for their correlation, and is
// read as the noun the capabilities are named by.
void read_correlate_as_correlation(std::vector<QuestionToken>& tokens) {
    for (QuestionToken& t : tokens)
        if (t.kind == QuestionTokenKind::Word && (t.lower == "correlated" || t.lower == "correlate" || t.lower == "correlates"))
            t.lower = "correlation";
}

// "pop sd 2.1", "pop mean 50": the short form of "population" before a
// summary's name is read as the word, which tells a known sigma from a
// sample's and a parameter from its estimate.
void read_pop_as_population(std::vector<QuestionToken>& tokens) {
    static constexpr std::string_view kAfter[] = {"sd",       "std",      "stdev",  "standard", "sigma", "\u03c3",
                                                  "mean",     "variance", "var",    "proportion", "deviation", "avg",
                                                  "average",  "median"};
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        QuestionToken& t = tokens[k];
        if (t.kind != QuestionTokenKind::Word || t.lower != "pop") continue;
        const QuestionToken& next = tokens[k + 1];
        if (next.kind != QuestionTokenKind::Word) continue;
        if (std::find(std::begin(kAfter), std::end(kAfter), next.lower) == std::end(kAfter)) continue;
        t.lower = "population";
    }
}

// "How many standard deviations above the mean is her score?", "how many
// SDs from the average": the count of standard
// deviations from the mean is the z-score, and is read by that name. The
// count is asked ("how many") and measured from the mean or average in the
// same sentence; "a shift of 2 SDs" or "how many SDs wide" stay as written.
bool read_deviations_from_the_mean_as_z_score(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        return k < n && tokens[k].kind == QuestionTokenKind::Word &&
               std::find(ws.begin(), ws.end(), tokens[k].lower) != ws.end();
    };
    auto z_token = [&](std::size_t k) {
        QuestionToken z = tokens[k];
        z.text = z.lower = "z-score";
        z.value = std::nan("");
        z.kind = QuestionTokenKind::Word;
        return z;
    };
    // The length of "standard deviations", "SDs", "sigmas" at k, or 0.
    auto deviations = [&](std::size_t k) -> std::size_t {
        if (word(k, {"standard"}) && word(k + 1, {"deviations", "deviation"})) return 2;
        if (word(k, {"sds", "sd", "sigmas", "stdevs", "stddevs"})) return 1;
        return 0;
    };
    // The length of "above the mean", "below average", "away from their mean" at k, or 0.
    auto from_the_mean = [&](std::size_t k) -> std::size_t {
        std::size_t j = k;
        if (word(j, {"away"})) ++j;
        if (!word(j, {"above", "below", "from", "over", "under"})) return 0;
        ++j;
        if (word(j, {"the", "its", "their", "his", "her", "our", "your", "this", "that"})) ++j;
        if (!word(j, {"mean", "average", "avg"})) return 0;
        return j + 1 - k;
    };
    auto ends_sentence = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    std::vector<QuestionToken> out;
    out.reserve(n);
    bool changed = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t d = i >= 2 && word(i - 2, {"how"}) && word(i - 1, {"many"}) ? deviations(i) : 0;
        if (d == 0) {
            out.push_back(tokens[i]);
            continue;
        }
        std::size_t at = n, len = 0;
        for (std::size_t k = i + d; k < n && k < i + d + 8 && !ends_sentence(k); ++k)
            if ((len = from_the_mean(k)) != 0) {
                at = k;
                break;
            }
        if (at == n) {
            out.push_back(tokens[i]);
            continue;
        }
        out.push_back(z_token(i));
        for (std::size_t k = i + d; k < at; ++k) out.push_back(tokens[k]);
        i = at + len - 1;
        changed = true;
    }
    if (changed) tokens = std::move(out);
    return changed;
}

// "P(X >= 1) = ?", "P(X > 0)" over a number of trials with no binomial named
// ("Bin", "~"): the chance of at least one occurrence, written as its words
// so that capability reads it; "P(X >= 1) = 0.4" states a chance and stays.
void read_at_least_one_notation(const Model& model, std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    // Only over trials ("n = 50", "50 trials"); a mean or a rate is another
    // distribution's, whose bound stays a number.
    bool trials = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const QuestionToken& t = tokens[k];
        if (t.text == "~" || class_has_word(model, "rate_or_family_notation", t.lower)) return;
        if (t.lower == "trial" || t.lower == "trials" ||
            (t.lower == "n" && k + 1 < tokens.size() && tokens[k + 1].text == "="))
            trials = true;
    }
    if (!trials) return;
    auto sym = [&](std::size_t k, std::string_view x) {
        return k < n && tokens[k].kind == QuestionTokenKind::Symbol && tokens[k].text == x;
    };
    for (std::size_t i = 0; i + 5 < n; ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word || (tokens[i].lower != "p" && tokens[i].lower != "pr")) continue;
        if (!sym(i + 1, "(") || tokens[i + 2].kind != QuestionTokenKind::Word || tokens[i + 2].lower.size() != 1) continue;
        std::size_t k = i + 3;
        bool at_least = false, above = false;
        // "≥" reaches the tokens as ">" and "=".
        if (sym(k, ">") && sym(k + 1, "=")) at_least = true, k += 2;
        else if (sym(k, ">")) above = true, ++k;
        if (!(at_least || above) || k + 1 >= n || tokens[k].kind != QuestionTokenKind::Number) continue;
        if (tokens[k].value != (at_least ? 1.0 : 0.0) || !sym(k + 1, ")")) continue;
        if (sym(k + 2, "=") && k + 3 < n && tokens[k + 3].kind == QuestionTokenKind::Number) return;
        std::vector<QuestionToken> words;
        for (std::string_view w : {"probability", "of", "at", "least", "one"}) {
            QuestionToken r;
            r.text = r.lower = std::string(w);
            r.value = std::nan("");
            r.space_before = words.empty() ? tokens[i].space_before : true;
            words.push_back(std::move(r));
        }
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.begin() + static_cast<std::ptrdiff_t>(k + 2));
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), words.begin(), words.end());
        return;
    }
}

// Short ways to write one percentile: "P95 of ...", "the 25th pct", "90th
// pctl", and one quartile on its own ("the 3rd quartile", "the lower
// quartile"). They are read as "the 95th percentile" the capabilities are
// named by. A quartile beside another quartile word ("Q1 and the upper
// quartile", "quartiles", "interquartile") asks for a summary, and stays.
void read_percentile_short_forms(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        return k < n && tokens[k].kind == QuestionTokenKind::Word &&
               std::find(ws.begin(), ws.end(), tokens[k].lower) != ws.end();
    };
    auto ordinal = [&](double v, std::string_view suffix, bool space) {
        QuestionToken num;
        num.text = num.lower = std::to_string(static_cast<int>(v));
        num.value = v;
        num.space_before = space;
        num.kind = QuestionTokenKind::Number;
        QuestionToken suf;
        suf.text = suf.lower = std::string(suffix);
        suf.value = std::nan("");
        QuestionToken pct;
        pct.text = pct.lower = "percentile";
        pct.value = std::nan("");
        pct.space_before = true;
        return std::array<QuestionToken, 3>{num, suf, pct};
    };
    std::size_t quartile_words = 0;
    for (const QuestionToken& t : tokens) {
        if (t.kind != QuestionTokenKind::Word) continue;
        const std::string& w = t.lower;
        if (w == "quartile" || w == "quartiles" || w == "interquartile" || w == "iqr" || w == "q1" || w == "q2" ||
            w == "q3" || w.starts_with("five"))
            ++quartile_words;
    }
    std::vector<QuestionToken> out;
    out.reserve(n + 4);
    for (std::size_t i = 0; i < n; ++i) {
        const QuestionToken& t = tokens[i];
        const std::string& w = t.lower;
        // "P95 of": a "p" and a whole percent from 1 to 99, then "of".
        if (t.kind == QuestionTokenKind::Word && (w.size() == 2 || w.size() == 3) && w[0] == 'p' &&
            std::isdigit(static_cast<unsigned char>(w[1])) && w[1] != '0' &&
            (w.size() == 2 || std::isdigit(static_cast<unsigned char>(w[2]))) && word(i + 1, {"of"})) {
            for (QuestionToken& r : ordinal(std::stod(w.substr(1)), "th", t.space_before)) out.push_back(std::move(r));
            continue;
        }
        // "25th pct", "90th pctl": the short word after an ordinal.
        if (t.kind == QuestionTokenKind::Word && i >= 2 && is_ordinal_suffix(Tokens(tokens), i - 1) &&
            (w == "pct" || w == "pctl" || w == "pctile" || w == "centile" || w == "percentil")) {
            QuestionToken r = t;
            r.text = r.lower = "percentile";
            out.push_back(std::move(r));
            continue;
        }
        // "the 3rd quartile", "the upper quartile": the only quartile the question names.
        if (quartile_words == 1 && word(i + 1, {"quartile"})) {
            double v = 0;
            if (word(i, {"first", "lower"})) v = 25;
            else if (word(i, {"third", "upper"})) v = 75;
            if (v != 0) {
                for (QuestionToken& r : ordinal(v, "th", t.space_before)) out.push_back(std::move(r));
                ++i;
                continue;
            }
        }
        if (quartile_words == 1 && t.kind == QuestionTokenKind::Number && (t.value == 1 || t.value == 3) &&
            is_ordinal_suffix(Tokens(tokens), i + 1) && word(i + 2, {"quartile"})) {
            for (QuestionToken& r : ordinal(t.value * 25, "th", t.space_before)) out.push_back(std::move(r));
            i += 2;
            continue;
        }
        out.push_back(t);
    }
    if (out.size() < kMaxQuestionTokens) tokens = std::move(out);
}

// "to 2 d.p.", "rounded to 3 decimal places", "(4 sf)": how the user wants the
// answer shown. The count of places is no value of the question, and the
// words are no quantity asked; they are read as if not written.
void drop_rounding_instructions(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto word = [&](std::size_t k, std::initializer_list<std::string_view> ws) {
        return k < n && tokens[k].kind == QuestionTokenKind::Word &&
               std::find(ws.begin(), ws.end(), tokens[k].lower) != ws.end();
    };
    auto dot = [&](std::size_t k) { return k < n && tokens[k].text == "."; };
    std::vector<bool> drop(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind != QuestionTokenKind::Number || t.value != std::floor(t.value) || t.value < 0 || t.value > 15 ||
            t.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const bool to = i > 0 && word(i - 1, {"to"});
        std::size_t k = i + 1, end = 0;
        if (word(k, {"dp", "dps", "sf", "decimals"})) end = k + 1;
        else if ((word(k, {"d"}) && dot(k + 1) && word(k + 2, {"p"})) || (word(k, {"s"}) && dot(k + 1) && word(k + 2, {"f"})))
            end = dot(k + 3) && (k + 4 >= n || tokens[k + 4].space_before || tokens[k + 4].kind != QuestionTokenKind::Word) ? k + 4 : k + 3;
        else if (word(k, {"decimal"}) && word(k + 1, {"place", "places", "digit", "digits"})) end = k + 2;
        else if (word(k, {"significant", "sig"})) {
            std::size_t f = dot(k + 1) ? k + 2 : k + 1;
            if (word(f, {"figure", "figures", "fig", "figs", "digit", "digits"})) end = f + 1;
        } else if (to && word(k, {"places", "digits"})) end = k + 1;
        if (end == 0) continue;
        std::size_t start = i;
        if (to) {
            start = i - 1;
            if (start > 0 && word(start - 1, {"rounded", "round", "rounding", "correct", "accurate"})) --start;
        }
        if (start > 0 && tokens[start - 1].text == "(" && end < n && tokens[end].text == ")") {
            --start;
            ++end;
        }
        for (std::size_t j = start; j < end; ++j) drop[j] = true;
        i = end - 1;
    }
    drop_marked(tokens, drop);
}

// "What's the standard deviation... I mean, what is the standard procedure
// for ...": words the writer takes back before "I mean" or "sorry" are no
// part of the question; the sentence is read from the correction on.
void drop_retracted_words(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto word = [&](std::size_t k, std::string_view w) {
        return k < n && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
    };
    auto pause = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return t == "." || t == "\u2026" || t == "," || t == "\u2014" || t == "\u2013" || t == "-";
    };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        std::size_t end = 0;
        if (word(i, "i") && (word(i + 1, "mean") || word(i + 1, "meant")) && i + 2 < n && tokens[i + 2].text == ",")
            end = i + 3;
        else if (word(i, "sorry") && tokens[i + 1].text == ",")
            end = i + 2;
        if (end == 0 || !pause(i - 1)) continue;
        // Back to the end of the sentence before: "?", "!", ";" or a full stop
        // that is no part of an ellipsis.
        std::size_t start = i - 1;
        while (start > 0) {
            const std::string& t = tokens[start - 1].text;
            const bool stop = t == "?" || t == "!" || t == ";" ||
                              (t == "." && !(start >= 2 && tokens[start - 2].text == ".") &&
                               !(start < n && tokens[start].text == "."));
            if (stop) break;
            --start;
        }
        std::vector<bool> drop(n, false);
        for (std::size_t j = start; j < end; ++j) drop[j] = true;
        drop_marked(tokens, drop);
        return;
    }
}

// "What does the z-score of 130 mean when the mean is 100?": the verb
// "mean" right after a number, in a question opened by "what does", is no
// statistic; read beside the number it would label that number as a mean.
void drop_verb_mean(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    auto word = [&](std::size_t k, std::string_view w) {
        return k < n && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
    };
    for (std::size_t i = 0; i + 2 < n; ++i) {
        if (!word(i, "what") || !(word(i + 1, "does") || word(i + 1, "do"))) continue;
        for (std::size_t k = i + 3; k < n && k <= i + 10; ++k) {
            if (tokens[k].text == "?" || tokens[k].text == "." || tokens[k].text == ";") break;
            if (!word(k, "mean")) continue;
            if (tokens[k - 1].kind != QuestionTokenKind::Number) break;
            // "what does R-19 mean on insulation?", "what does 20/20 mean?": the
            // question ends with what the figure means, asking for no statistic.
            if (k + 1 == n || tokens[k + 1].text == "?" || tokens[k + 1].text == "." ||
                (tokens[k + 1].kind == QuestionTokenKind::Word && is_one_of(kMeaningCloses, tokens[k + 1].lower)))
                break;
            std::vector<bool> drop(n, false);
            drop[k] = true;
            drop_marked(tokens, drop);
            return;
        }
    }
}

// "F_{0.10}(2, 30)", "t_{0.01, 7}", "z_0.025", "χ²_{0.05}(4)": a critical value
// written with its tail area as a subscript is the plain notation "F(0.10, 2,
// 30)" the reader knows. "z_α" and "z_{α/2}" name the critical value itself,
// the halved area a two-tailed one. Anything else after the mark is left as
// written. One pass over the text, so the work is bounded by its length.
// Where `c` stands in the `reach` characters after `from`, or npos: a
// subscript or bracket closes near where it opens, so no search runs on.
std::size_t find_within(std::string_view q, char c, std::size_t from, std::size_t reach) {
    const std::size_t at = q.substr(from, reach + 1).find(c);
    return at == std::string_view::npos ? at : from + at;
}

std::string plain_critical_subscripts(const Model& model, std::string_view q) {
    if (q.find('_') == std::string_view::npos) return std::string(q);
    // Each letter as written, with its plain name.
    std::vector<std::pair<std::string, std::string>> families = words_standing_for(model, "subscripted_letter");
    // The lexicon writes its words in lower case; a letter alone is written in either case ("F_{0.05}").
    for (std::size_t i = 0, n = families.size(); i < n; ++i)
        if (const std::string w = families[i].first; w.size() == 1 && w[0] >= 'a' && w[0] <= 'z')
            families.emplace_back(std::string(1, static_cast<char>(w[0] - 'a' + 'A')), families[i].second);
    auto ascii_alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // The numbers of a subscript or bracket: digits, points, commas, semicolons, blanks.
    auto numbers_of = [](std::string_view body, std::vector<std::string>& out) {
        if (body.find_first_not_of("0123456789.,; ") != std::string_view::npos) return false;
        std::string cur;
        auto flush = [&] {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        };
        for (char c : body) {
            if (c == ',' || c == ';' || c == ' ') flush();
            else cur += c;
        }
        flush();
        return !out.empty() && std::all_of(out.begin(), out.end(), [](const std::string& x) {
            return x.find_first_of("0123456789") != std::string::npos && std::count(x.begin(), x.end(), '.') <= 1;
        });
    };
    const std::string_view alpha = "α";
    std::string out;
    std::size_t i = 0;
    while (i < q.size()) {
        bool done = false;
        if (i == 0 || !ascii_alnum(q[i - 1])) {
            for (const auto& [family, plain] : families) {
                if (q.substr(i).starts_with(family) == false) continue;
                std::size_t j = i + family.size();
                if (j >= q.size() || q[j] != '_') continue;
                ++j;
                std::vector<std::string> nums;
                std::size_t end = std::string_view::npos;
                bool named = false, halved = false;
                if (j < q.size() && q[j] == '{') {
                    const std::size_t close = find_within(q, '}', j, 40);
                    if (close == std::string_view::npos) break;
                    const std::string_view body = q.substr(j + 1, close - j - 1);
                    if (numbers_of(body, nums)) end = close + 1;
                    else if (body == alpha) end = close + 1, named = true;
                    else if (body == std::string(alpha) + "/2") end = close + 1, named = halved = true;
                } else if (q.substr(j).starts_with(alpha)) {
                    end = j + alpha.size();
                    named = true;
                    if (q.substr(end).starts_with("/2")) end += 2, halved = true;
                } else {
                    std::size_t k = j;
                    while (k < q.size() && k - j < 12 && ((q[k] >= '0' && q[k] <= '9') || q[k] == '.')) ++k;
                    while (k > j && q[k - 1] == '.') --k;
                    if (k > j && numbers_of(q.substr(j, k - j), nums)) end = k;
                }
                if (end == std::string_view::npos) break;
                // A letter or digit right after the mark makes it some other name.
                if (end < q.size() && ascii_alnum(q[end])) break;
                if (named) {
                    // The letter of the test alone names its critical value.
                    if (!class_has_word(model, "letters_named_by_alpha", plain)) break;
                    out += halved ? "two-tailed " : "";
                    out += plain;
                    out += " critical value";
                } else {
                    if (end < q.size() && q[end] == '(') {
                        const std::size_t close = find_within(q, ')', end, 40);
                        std::vector<std::string> more;
                        if (close != std::string_view::npos &&
                            numbers_of(q.substr(end + 1, close - end - 1), more)) {
                            nums.insert(nums.end(), more.begin(), more.end());
                            end = close + 1;
                        }
                    }
                    // Only a tail area, a share below 1, makes it a critical value: "t_1" is a time.
                    const bool share = std::any_of(nums.begin(), nums.end(), [](const std::string& x) {
                        const double v = std::strtod(x.c_str(), nullptr);
                        return v > 0 && v < 1;
                    });
                    if (nums.size() > 3 || !share) break;
                    out += plain;
                    out += '(';
                    for (std::size_t k = 0; k < nums.size(); ++k) out += (k ? ", " : "") + nums[k];
                    out += ')';
                }
                i = end;
                done = true;
                break;
            }
        }
        if (!done) out += q[i++];
    }
    return out;
}

// A capability whose data is one table, rows by columns (a block design, a
// contingency table, subgroups); one with a list beside its matrix (a
// response beside its predictors) reads a pasted table's columns.
bool takes_a_table(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "matrix"; }) &&
           std::none_of(p.inputs.begin(), p.inputs.end(), [](const ProcedureInput& in) { return in.type == "vector"; });
}

bool states_no_value(Tokens tokens) {
    return std::none_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
    });
}

// "average sixty and standard deviation eight ... the top ten percent": two
// numbers or more said in words (a lone "one" is as often a pronoun) are
// values as digits are.
bool says_numbers_in_words(Tokens tokens) {
    std::size_t numbers = 0;
    bool in_number = false;
    for (const QuestionToken& t : tokens) {
        const bool number = is_word(t) && t.lower != "one" && number_word_value(t.lower).has_value();
        if (number && !in_number) ++numbers;
        in_number = number || (in_number && is_word(t) && (t.lower == "and" || t.lower == "hundred" ||
                                                           t.lower == "thousand" || t.lower == "point"));
    }
    return numbers >= 2;
}

bool doubts_named_result(const Reading& r) {
    return std::find(r.doubts.begin(), r.doubts.end(), kNamesNoResult) != r.doubts.end();
}

// A quotation mark at i: "'" or a double quote.
bool is_quote_mark(Tokens tokens, std::size_t i) {
    return i < tokens.size() && (tokens[i].text == "'" || tokens[i].text == "\"");
}

// Doubts that say the question's words are not this capability's words.
bool is_word_doubt(std::string_view d) {
    return d == kNamesNoResult ||
           d == "the question does not say which quantity it asks for" ||
           (d.starts_with("the asked '") && d.ends_with("' is not a word of this capability")) ||
           (d.starts_with("the question asks about '") && d.ends_with("which this capability does not mention")) ||
           (d.starts_with("the question asks about a result of '") && d.ends_with("which this capability does not name"));
}

// A word list normalised once, for checks that run for every word of every
// question; never destroyed, as workers may still read it at exit.
const WordSet* normalized_set(std::span<const std::string_view> list) {
    auto* set = new WordSet;
    for (std::string_view w : list) set->insert(normalize_word(w));
    return set;
}

bool is_everyday_word(std::string_view normalized) {
    static const WordSet* words = normalized_set(kEverydayWords);
    return words->contains(normalized);
}

// "p0 .5", "n1 40": a symbol with a digit subscript, then a number, is the
// terse notation of that input with its value; no everyday word looks so.
bool writes_subscripted_symbol_value(Tokens tokens, std::string_view symbol) {
    if (symbol.size() < 2 || !std::isdigit(static_cast<unsigned char>(symbol.back()))) return false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].text == symbol && tokens[i + 1].kind == QuestionTokenKind::Number) return true;
    return false;
}

// Whether the question writes this input's symbol with a value ("r = 0.7").
bool writes_symbol_value(Tokens tokens, std::string_view symbol) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].text != symbol || (tokens[i + 1].text != "=" && tokens[i + 1].text != ":")) continue;
        // "s = $18.50": a currency sign before the value.
        const std::size_t v = i + 3 < tokens.size() && (tokens[i + 2].text == "$" || tokens[i + 2].text == "\u20ac" ||
                                                         tokens[i + 2].text == "\u00a3")
                                  ? i + 3
                                  : i + 2;
        if (tokens[v].kind != QuestionTokenKind::Word && tokens[v].kind != QuestionTokenKind::Symbol) return true;
    }
    return writes_subscripted_symbol_value(tokens, symbol);
}

// Data the question states: a list or table some reading places, an input
// written with its symbol and value, a chance written as a number, a run of
// three numbers or more written as a list, or a reading that places every
// stated value (two at least) and needs nothing.
bool states_data(Tokens tokens, const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        // A reading that doubts the question's words shows no data by fitting its numbers ("250 euros at a rate of 0.86").
        if (r.needs.empty() && r.unread == 0 && r.inputs.size() >= 2 &&
            std::none_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); }))
            return true;
        for (const NamedInput& in : r.inputs)
            if (input_value_to_json(in.value).is_array() || writes_symbol_value(tokens, in.symbol)) return true;
    }
    // A chance stated as a number: "a 25% chance", "the probability ... is 0.25",
    // with another number to work with ("... of the 5th ticket"): a chance
    // alone is a forecast ("a 60% chance of rain"), not data.
    bool chance_word = false, chance_number = false;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (is_word(t) && (t.lower == "probability" || t.lower == "chance" || t.lower == "odds" || t.lower == "likely"))
            chance_word = true;
        if (t.kind == QuestionTokenKind::Number) ++numbers;
        if (t.kind == QuestionTokenKind::Number &&
            ((t.value > 0 && t.value < 1) ||
             (i + 1 < tokens.size() && (tokens[i + 1].text == "%" || tokens[i + 1].lower == "percent"))))
            chance_number = true;
    }
    if (chance_word && chance_number && numbers >= 2) return true;
    // Three numbers or more in a row, apart by blanks, commas, semicolons or "and".
    std::size_t run = 0;
    bool joined = false;  // the last token continues a run
    for (const QuestionToken& t : tokens) {
        if (t.kind == QuestionTokenKind::List) return true;
        // "$12,400, $9,850, ...": a currency sign before each number keeps the run.
        if (t.text == "$" || t.text == "\u20ac" || t.text == "\u00a3") continue;
        if (t.kind == QuestionTokenKind::Number) {
            run = joined ? run + 1 : 1;
            if (run >= 3) return true;
            joined = true;
        } else {
            const bool mark = t.text == "," || t.text == ";" || t.lower == "and";
            if (!mark) run = 0;
            joined = mark && joined && run > 0;
        }
    }
    return false;
}

// "pass" of "pass rates", "back" of "without putting back": a word of a
// keyword of several words, said without another word of that keyword, is a
// word of statistics only when some capability's inputs, results or
// assumptions use it ("responses in standard order", "non-zero differences").
bool keyword_word_counts(const SearchIndex& index, const std::string& w, const std::vector<std::string>& words,
                         const WordSet& partners) {
    if (words.size() < 2) return true;
    if (std::any_of(words.begin(), words.end(), [&](const std::string& o) { return o != w && partners.contains(o); }))
        return true;
    return index.meaning_words.contains(w);
}

// "up" or "down" right after a word, or after "it", "them" or "this" that
// follow it: the word is a verb with its particle ("scale it up").
bool is_particle_after_verb(Tokens tokens, std::size_t k) {
    auto particle = [&](std::size_t j) {
        return j < tokens.size() && is_word(tokens[j]) && (tokens[j].lower == "up" || tokens[j].lower == "down");
    };
    if (particle(k)) return true;
    return is_word(tokens[k]) && (tokens[k].lower == "it" || tokens[k].lower == "them" || tokens[k].lower == "this") &&
           particle(k + 1);
}

// "... significant, or is that just the cold?", "... or is it just
// marketing?": a judgement asked of one's own case in the same sentence.
bool or_just_follows(Tokens tokens, std::size_t i) {
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 16; ++k) {
        if (tokens[k].text == "." || tokens[k].text == "?" || tokens[k].text == "!") return false;
        if (lower_word_at(tokens, k) != "or") continue;
        for (std::size_t j = k + 1; j < tokens.size() && j <= k + 3; ++j)
            if (is_one_of({"just", "mostly", "simply", "merely", "pretty"}, lower_word_at(tokens, j))) return true;
    }
    return false;
}

}  // namespace asking

}  // namespace qv
