#include "ask/ask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "ask/form_guided.h"
#include "ask/form_match.h"
#include "ask/pasted_tables.h"
#include "ask/written_formulas.h"
#include "ask/read_question.h"
#include "ask/readings.h"
#include "ask/values.h"
#include "ask/words.h"
#include "model/solve.h"
#include "search/expand.h"
#include "search/index.h"
#include "search/scored_search.h"

namespace qv {

namespace {

constexpr std::string_view kNegationWords[] = {
    "no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never", "arent", "except", "ignore", "rather",
    "cannot", "doesnt", "without", "neither", "instead", "neglect", "ignoring", "shouldnt", "omitting",
    "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise"};

bool is_negation(std::string_view w) {
    for (std::string_view n : kNegationWords)
        if (n == w) return true;
    return false;
}

struct MatchEntry {
    const DocumentedForm* form;
    std::vector<NamedInput> inputs;
    bool exact = false;  // the form's own question, token for token
};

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

bool trace_on() {
    const char* v = std::getenv("QV_ASK_DEBUG");
    return v && std::string_view(v) == "1";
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
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

std::string join_keys(const std::vector<std::string>& keys, std::string_view sep = ", ") {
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
void read_at_least_one_notation(std::vector<QuestionToken>& tokens) {
    const std::size_t n = tokens.size();
    // Only over trials ("n = 50", "50 trials"); a mean or a rate is another
    // distribution's, whose bound stays a number.
    bool trials = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const QuestionToken& t = tokens[k];
        if (t.text == "~" || t.lower.starts_with("binom") || t.lower == "bin" || t.lower == "mean" ||
            t.lower == "average" || t.lower == "rate" || t.lower == "lambda" || t.lower == "\u03bb" ||
            t.lower == "\u03bc" || t.lower == "mu" || t.lower.starts_with("poisson") || t.lower.starts_with("normal"))
            return;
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

// "what does that mean for me", "... mean exactly?": words after "mean" that
// close a question of what something means, no statistic worked out.
constexpr std::string_view kMeaningCloses[] = {"for", "in", "on", "to", "here", "exactly", "actually"};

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

std::string plain_critical_subscripts(std::string_view q) {
    if (q.find('_') == std::string_view::npos) return std::string(q);
    static constexpr std::pair<std::string_view, std::string_view> kFamilies[] = {
        {"chi^2", "chi-square"}, {"chi²", "chi-square"}, {"chi2", "chi-square"}, {"χ²", "chi-square"},
        {"χ2", "chi-square"},    {"F", "F"},             {"f", "F"},             {"t", "t"},
        {"T", "t"},              {"z", "z"},             {"Z", "z"}};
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
            for (const auto& [family, plain] : kFamilies) {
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
                    if (plain == "chi-square" || plain == "F") break;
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

// The doubt a reading meets when the question names none of its results.
constexpr std::string_view kNamesNoResult = "the question does not name a result this capability gives";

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

// Words that statistics shares with everyday speech. Said alone, without
// data, they show no statistics question: "the range of a car", "my average
// speed", "the power of a bulb", "a 404 error", "what time is it".
constexpr std::string_view kEverydayWords[] = {
    "average", "mean", "range", "mode", "median", "normal", "standard", "error", "power", "distribution",
    "sample", "test", "control", "expected", "time", "rate", "frequency", "population", "value", "number",
    "set", "size", "level", "chance", "probability", "percent", "percentage", "total", "sum", "difference",
    "ratio", "product", "square", "root", "spread", "model", "factor", "unit", "limit", "score", "run",
    "first", "third", "system", "life", "lifetime", "degree", "estimate", "effect", "design", "block", "table",
    "count", "weight", "height", "speed", "distance", "second", "minute", "hour", "day", "week", "month",
    "year", "people", "person", "amount", "price", "cost", "age", "long", "many", "much", "above", "below",
    "without", "within", "until", "need", "take", "work", "point", "lowest", "highest", "middle", "box",
    "largest", "smallest", "win", "combined", "connected", "together", "order", "way", "index", "best", "centre", "center",
    "card", "minus", "plus", "more", "less", "one", "two", "three", "yes", "true", "pair", "moving",
    "simple", "times", "far", "apart", "area", "stated", "either", "outside", "worming", "wormer", "deworming"};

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

// Words of capability names that arithmetic, physics or everyday speech use
// in a sense of their own ("7 factorial", "the least common multiple",
// "resistors in parallel", "star sign", "the third harmonic"): they say
// statistics only beside another word of the same name or keyword
// ("harmonic mean", "sign test", "parallel system").
constexpr std::string_view kCompanionWords[] = {
    "factorial", "multiple", "fraction", "harmonic", "geometric", "exponential", "inverse", "sign", "parallel",
    "series", "weighted", "negative", "exact", "critical", "reliable", "independence", "discrete", "random",
    "chart", "interval", "process", "capability", "individuals", "summary", "trimmed", "absolute", "moving",
    "growth", "compound", "lottery", "reciprocal", "least", "common", "divisor", "greatest"};

bool is_companion_word(std::string_view normalized) {
    static const WordSet* words = normalized_set(kCompanionWords);
    return words->contains(normalized);
}

// Words of capability keywords that everyday speech uses at least as often
// ("a draw", "the odds on a horse", "a poll", "26 min", "a working day", "the
// Celsius scale", "more likely"): beside numbers that fill nothing, they do
// not make a question about data.
constexpr std::string_view kCommonKeywordWords[] = {
    "likely", "min", "million", "poll", "draw", "working", "scale", "outside", "method", "five", "line",
    "data", "fit", "bar", "central", "cut", "higher", "statistic", "group", "trial", "target", "overall", "item",
    "maximum", "max", "fence", "constant",
    // Words of everyday life that a keyword or name happens to hold ("a
    // policy excess", "1 part bleach to 10 the right mix", "a student loan",
    // "the 500 rule", "dental treatment", "1 ppm fluoride").
    "excess", "mix", "lower", "upper", "student", "large", "small", "rule", "treatment", "hedge", "ppm", "industry", "jury", "committee",
    "guarantee", "click", "chain", "conversion", "benchmark", "backup", "uptime", "winnings", "payout", "voting",
    "star", "head", "top", "bottom", "double", "single", "straight", "whole", "wait", "waiting", "study", "grade",
    "part", "parts", "minimum", "main", "cutoff", "midpoint", "complete"};

bool is_common_keyword_word(std::string_view normalized) {
    static const WordSet* words = normalized_set(kCommonKeywordWords);
    return words->contains(normalized);
}

// "pass" of "pass rates", "back" of "without putting back": a word of a
// keyword of several words, said without another word of that keyword, is a
// word of statistics only when some capability's inputs, results or
// assumptions use it ("responses in standard order", "non-zero differences").
bool keyword_word_counts(const Model& model, const std::string& w, const std::vector<std::string>& words,
                         const WordSet& partners) {
    if (words.size() < 2) return true;
    if (std::any_of(words.begin(), words.end(), [&](const std::string& o) { return o != w && partners.contains(o); }))
        return true;
    auto uses = [&](const std::string& text) {
        const std::vector<std::string> ws = content_words(text);
        return std::find(ws.begin(), ws.end(), w) != ws.end();
    };
    for (const Procedure& p : model.pack.procedures) {
        for (const ProcedureInput& in : p.inputs)
            if (uses(in.meaning)) return true;
        for (const ProcedureOutput& out : p.outputs)
            if (uses(out.meaning)) return true;
        if (std::any_of(p.assumptions.begin(), p.assumptions.end(), uses)) return true;
    }
    return false;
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

// Whether the word at i is a statistics word said in a phrase of everyday
// life ("the median nerve", "build my confidence", "a free trial", "sleep
// regression", "standard form", "when is the baby expected"): such a word
// says nothing of statistics, and alone it makes no question about data.
bool says_phrase_in_order(Tokens tokens, const std::vector<std::string>& phrase);

bool in_everyday_phrase(Tokens tokens, std::size_t i) {
    // The word before, stepping over one possessive or article ("build my confidence").
    auto before = [&](std::size_t k) {
        if (k == 0) return std::string_view();
        if (k >= 2 && is_one_of({"my", "your", "his", "her", "our", "their", "some", "more", "the", "a"}, lower_word_at(tokens, k - 1))) return lower_word_at(tokens, k - 2);
        return lower_word_at(tokens, k - 1);
    };
    // Whether one of the words stands within the next few words.
    auto soon = [&](std::size_t k, std::size_t span, std::initializer_list<std::string_view> list) {
        return says_word_within(tokens, k + 1, k + span, list);
    };
    // Whether one of the words stands within the few words before.
    auto lately = [&](std::size_t k, std::size_t span, std::initializer_list<std::string_view> list) {
        for (std::size_t j = k >= span ? k - span : 0; j < k; ++j)
            if (is_one_of(list, lower_word_at(tokens, j))) return true;
        return false;
    };
    // How many numbers the question states.
    auto numbers = [&] {
        return std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.kind == QuestionTokenKind::Number; });
    };
    // "a shorter range than 4G" from its comparative at j: how far a thing
    // reaches, both words of it everyday.
    auto reach_compared_at = [&](std::size_t j) {
        return is_one_of({"shorter", "longer", "better", "worse", "bigger", "greater", "wider"}, lower_word_at(tokens, j)) &&
               lower_word_at(tokens, j + 1) == "range" && lower_word_at(tokens, j + 2) == "than";
    };
    if (!is_word(tokens[i])) return false;
    const std::string_view w = tokens[i].lower;
    const std::string_view next = lower_word_at(tokens, i + 1), prev = i > 0 ? lower_word_at(tokens, i - 1) : std::string_view();
    // "how is the weight distributed between the two wheels": shared out,
    // unless a distribution's shape or its bounds are said ("uniformly
    // distributed between 0 and 1").
    if (w == "distributed" && is_one_of({"between", "among", "amongst", "across", "evenly", "equally"}, next))
        return !is_one_of({"normally", "uniformly", "exponentially", "randomly", "identically", "independently", "approximately",
                           "roughly", "symmetrically", "binomially", "poisson", "lognormally"},
                          prev) &&
               !(i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Number);
    // "how should I distribute the weight on the bar": shared out, not a distribution.
    if (w == "distribute" || w == "distributing")
        return soon(i, 3, {"weight", "weights", "load", "loads", "workload", "pressure", "heat", "money", "funds", "tasks", "chores",
                           "leaflets", "flyers", "seeds", "fertiliser", "fertilizer", "presents"});
    // "a public pool", "the pool table": a pool to swim in or play on, not variances pooled.
    // "the learner pool ... chlorine", "pool swimming": water to swim in, by the question's other words.
    if (w == "pool") {
        if (is_one_of({"variance", "variances", "sd", "sds", "estimate", "estimates", "the", "their", "them", "these", "those",
                       "all", "both", "data", "together", "results", "samples", "groups"},
                      next))
            return false;
        static constexpr std::string_view kWater[] = {"swimming", "swim", "swimmers", "chlorine", "litres", "liters",
                                                      "gallons", "gallon", "saltwater", "lengths", "lanes", "lane", "tiles", "lifeguard",
                                                      "lifeguards", "shallow", "hypochlorite", "ph", "diving", "garmin"};
        // A noun after any word but one that makes it a verb ("to pool", "should we pool").
        return (i > 0 && is_word(tokens[i - 1]) &&
                !is_one_of({"to", "i", "we", "you", "they", "should", "can", "could", "would", "then", "and", "or", "not", "please",
                            "we'll", "i'll", "and/or", "shall", "must", "may", "might", "did", "do", "does"},
                           prev)) ||
               std::any_of(tokens.begin(), tokens.end(),
                           [](const QuestionToken& t) { return is_word(t) && is_one_of(kWater, t.lower); });
    }
    // "the median strip", "the road's median is 2.5 m wide".
    if (w == "median")
        return is_one_of({"nerve", "nerves", "strip", "barrier", "reservation", "lane"}, next) ||
               is_one_of({"road's", "road", "highway", "highway's", "motorway", "freeway", "roadway", "grass", "central"}, prev) ||
               soon(i, 6, {"wide", "width", "lanes", "lane", "kerb", "curb"}) ||
               // "planting trees along the median on Route 9".
               (lately(i, 3, {"along", "across", "crossed", "mow", "mowing", "planting", "planted"}) &&
                !soon(i, 1, {"of"})) ||
               (next == "on" && soon(i, 4, {"route", "road", "highway", "motorway", "freeway", "street", "avenue", "interstate",
                                            "carriageway", "dual"}));
    // "whats the odds of having twins if my mum was a twin": a chance of one's
    // own life, with no counts or rates to work from.
    if (is_one_of({"odds", "chance", "chances"}, w) && next == "of" &&
        is_one_of({"having", "getting", "being", "me", "us", "catching"}, lower_word_at(tokens, i + 2)) && numbers() == 0 &&
        !soon(i, 12, {"coin", "coins", "die", "dice", "card", "cards", "deck", "ball", "balls", "six", "sixes", "heads", "tails"}))
        return true;
    // "the probability my old Bernina 830 just needs a belt": a guess about
    // one's own thing, whose only number, if any, is a model's.
    if (is_one_of({"probability", "odds", "chance", "chances"}, w) &&
        (next == "my" || (next == "that" && lower_word_at(tokens, i + 2) == "my"))) {
        // A name inside a sentence right before the number ("my old Bernina 830").
        auto after_a_name = [&] {
            const auto k = static_cast<std::size_t>(
                std::find_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.kind == QuestionTokenKind::Number; }) -
                tokens.begin());
            return k > 1 && is_word(tokens[k - 1]) && std::isupper(static_cast<unsigned char>(tokens[k - 1].text[0])) &&
                   !tokens[k - 2].text.empty() && tokens[k - 2].text != "." && tokens[k - 2].text != "?";
        };
        const auto count = numbers();
        if (count == 0 || (count == 1 && after_a_name())) return true;
    }
    // "what odds are the bookies giving", "the odds a dealer takes an offer
    // 10% under sticker": a price, not a chance worked out from data.
    if (is_one_of({"odds", "chance", "chances"}, w) &&
        (soon(i, 6, {"bookies", "bookie", "bookmakers", "bookmaker", "betfair"}) ||
         (numbers() <= 1 && soon(i, 10, {"sticker", "asking", "offer", "haggle", "discount"}))))
        return true;
    // "the significance of 108 beads on a mala": what a thing stands for.
    if (w == "significance" && next == "of" && numbers() <= 1 &&
        !soon(i, 12, {"test", "tests", "level", "difference", "differences", "correlation", "result", "results", "p", "p-value",
                      "value", "coefficient", "slope", "mean", "means", "effect", "association", "relationship", "trend",
                      "r", "z", "t", "chi-square", "increase", "decrease", "change"}))
        return true;
    // "odds and ends", "at odds with".
    // "turn 11/4 odds into decimal odds": a bookmaker's price.
    if (w == "odds")
        return (next == "and" && lower_word_at(tokens, i + 2) == "ends") || (prev == "at" && next == "with") ||
               soon(i, 4, {"decimal", "fractional"}) || lately(i, 4, {"decimal", "fractional", "betting", "bookmaker", "bookie"}) ||
               // "my pot odds" at poker; "beating the odds", "against all odds".
               prev == "pot" || prev == "against" ||
               (is_one_of({"the", "all"}, prev) &&
                is_one_of({"beat", "beats", "beating", "beaten", "against", "defy", "defying", "defied"}, lower_word_at(tokens, i - 2)));
    // "courts normally start at 10": as a rule, unless a distribution is said.
    if (w == "normally")
        return !is_one_of({"distributed", "distribution", "distributions", "shaped", "spread", "approximated"}, next) &&
               !is_one_of({"distributed", "spread"}, prev);
    // "what's the distribution like now" of a tree across the world.
    // "a fair distribution of chores between the kids": a sharing out.
    if (w == "distribution" && (prev == "fair" || prev == "unfair" || prev == "even" ||
                                (next == "of" && soon(i, 3, {"chores", "tasks", "work", "workload", "money", "wealth", "income",
                                                             "seats", "food", "aid", "leaflets", "presents", "tickets"}))))
        return true;
    if (w == "distribution" && (next == "like" || is_one_of({"geographic", "geographical", "global", "worldwide"}, prev)))
        return true;
    // "Kendal Mint Cake": the town, spelt with one l.
    if (w == "kendal" && tokens[i].text == "Kendal") return true;
    if (w == "confidence") {
        // "build confidence intervals" is statistics again.
        if (is_one_of({"interval", "intervals", "level", "levels", "limit", "limits", "bound", "bounds", "coefficient"}, next))
            return false;
        // "how much confidence can I put in a 5 day forecast": trust in a thing.
        if (prev == "much" && lower_word_at(tokens, i - 2) == "how" && is_one_of({"can", "should", "do"}, next) &&
            soon(i, 4, {"put", "place"}))
            return true;
        // "how much confidence do you have in your own answers", "confidence in myself".
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5; ++k)
            if (is_one_of({"in", "into"}, lower_word_at(tokens, k)) &&
                is_one_of({"your", "yourself", "you", "myself", "me", "himself", "herself", "themselves", "him", "her", "us"},
                          lower_word_at(tokens, k + 1)))
                return true;
        return is_one_of({"build", "building", "builds", "get", "getting", "gain", "gaining", "boost", "boosting", "lose", "losing",
                   "lost", "lack", "lacking", "restore", "regain", "grow", "growing", "self"},
                  before(i)) ||
               // "build up confidence", "build up the confidence to talk", "a confidence man".
               (prev == "up" && i >= 2 && is_one_of({"build", "building", "builds", "boost", "boosting"}, lower_word_at(tokens, i - 2))) ||
               (prev == "the" && i >= 3 && lower_word_at(tokens, i - 2) == "up" &&
                is_one_of({"build", "building", "builds", "boost", "boosting"}, lower_word_at(tokens, i - 3))) ||
               (next == "to" && is_one_of({"the", "enough", "more", "some", "any"}, prev) && i + 2 < tokens.size() &&
                is_word(tokens[i + 2]) && !is_one_of({"within", "be"}, lower_word_at(tokens, i + 2))) ||
               is_one_of({"vote", "trick", "boost", "issues", "man", "men", "trickster", "game"}, next) || prev == "zero" ||
               (next == "and" && lower_word_at(tokens, i + 2) == "supply") ||
               (next == "in" && is_one_of({"my", "your", "his", "her", "our", "their", "myself", "yourself"}, lower_word_at(tokens, i + 2))) ||
               (prev == "of" && i >= 2 && lower_word_at(tokens, i - 2) == "vote") ||
               (prev == "no" && i >= 3 && lower_word_at(tokens, i - 2) == "of" && lower_word_at(tokens, i - 3) == "vote");
    }
    if (w == "trial" || w == "trials")
        return is_one_of({"free", "time", "court", "jury", "murder"}, prev) ||
               // "trial and error", "trial and improvement": a way to solve.
               (next == "and" && is_one_of({"error", "improvement"}, lower_word_at(tokens, i + 2))) ||
               is_one_of({"period", "version", "subscription", "lesson", "session", "class", "membership"}, next) ||
               (next == "for" && is_one_of({"the", "a", "an", "our", "my"}, lower_word_at(tokens, i + 2)));
    // "a sample rate of 44.1 kHz" is audio.
    // "a sample 45-minute class plan", "a sample cover letter": a model to copy.
    // "sample wording for a clause": the model text, and the word that names it.
    static constexpr std::string_view kModelTexts[] = {"wording", "clause", "clauses", "template", "templates"};
    if ((prev == "sample" || prev == "samples") && is_one_of(kModelTexts, w)) return true;
    // "a saliva sample for a DNA test": a specimen, not a sample of data.
    if ((w == "sample" || w == "samples") && is_one_of({"saliva", "urine", "stool", "swab", "dna", "sperm", "semen", "breath"}, prev))
        return true;
    // "which population groups should get the RSV vaccine": people to treat, not a population of data.
    if (w == "population" || w == "populations")
        return soon(i, 8, {"vaccine", "vaccines", "vaccinated", "jab", "jabs", "booster", "boosters", "screening", "screened"});
    // "my power output pushing a sled", "a power cut": physics and the mains.
    // "variable costs", "a variable-rate mortgage".
    if (w == "variable" && is_one_of({"cost", "costs", "rate", "rates", "mortgage", "pricing", "speed", "pay", "annuity"}, next))
        return true;
    // "in a fair test, which variable do you change": a school experiment's.
    if ((w == "variable" || w == "variables") && says_phrase_in_order(tokens, {"fair", "test"})) return true;
    // "variable or fixed rate", "a fixed or variable mortgage".
    if (w == "variable" && ((next == "or" && lower_word_at(tokens, i + 2) == "fixed") || (prev == "or" && lower_word_at(tokens, i - 2) == "fixed")))
        return true;
    // "which variable in .bashrc sets my PATH": a program's.
    if ((w == "variable" || w == "variables") &&
        soon(i, 6, {"bashrc", "zshrc", "path", "env", "shell", "terminal", "script", "javascript", "python", "css"}))
        return true;
    // "his moods are so variable": changeable.
    if (w == "variable" && is_one_of({"so", "very", "quite", "too", "really", "pretty", "extremely", "rather", "wildly"}, prev))
        return true;
    // "an SD card", "the sd slot".
    if (w == "sd" && is_one_of({"card", "cards", "slot", "reader"}, next)) return true;
    // "what proportion of my train fare goes to the railway", "what share of my
    // DNA comes from a grandparent": how a thing is made up, asked without counts.
    // "what proportion of a jet's takeoff weight is fuel" alike.
    if (is_one_of({"proportion", "share", "percentage", "fraction"}, w) && next == "of" &&
        is_one_of({"my", "your", "our", "a", "an"}, lower_word_at(tokens, i + 2)) &&
        soon(i, 10, {"goes", "go", "went", "comes", "come", "came", "is", "are", "keep", "keeps", "take", "takes"}) && numbers() == 0)
        return true;
    // "what proportion of the Camino can you walk in a fortnight": how much of a thing one can do.
    if (w == "proportion")
        for (std::size_t k = i + 2; k + 2 < tokens.size() && k <= i + 8; ++k)
            if (is_one_of({"can", "could"}, lower_word_at(tokens, k)) &&
                is_one_of({"you", "i", "we"}, lower_word_at(tokens, k + 1)) &&
                is_one_of({"walk", "cycle", "drive", "swim", "cover", "visit", "see", "read", "finish", "eat", "climb", "sail",
                           "claim", "reclaim", "deduct", "expense"},
                          lower_word_at(tokens, k + 2)))
                return true;
    // "an environment variable", "solve for the variable": programs and algebra.
    if ((w == "variable" || w == "variables") &&
        (is_one_of({"environment", "global", "local", "static", "shell", "session", "config"}, prev) ||
         (prev == "the" && lower_word_at(tokens, i - 2) == "for" && lately(i - 2, 12, {"solve", "solving"})) ||
         // "what value of the variable makes 5n - 12 = 43 true?"
         (prev == "the" && is_one_of({"makes", "make"}, next))))
        return true;
    // "what power does a 60 kg climber produce": work done in a time.
    if (w == "power" && soon(i, 6, {"produce", "produces", "generate", "generates", "develop", "develops", "deliver", "delivers",
                                    "consume", "consumes", "draw", "draws"}))
        return true;
    if (w == "power")
        return is_one_of({"output", "outage", "outages", "cut", "cuts", "station", "stations", "plant", "supply", "bank",
                          "banks", "tool", "tools", "steering", "nap", "naps", "ballad", "couple", "word", "words",
                          "shower", "washer", "hour", "lines", "line", "socket", "sockets", "cable", "cord", "button", "bill", "bills"},
                         next) ||
               is_one_of({"horse", "solar", "wind", "nuclear", "electric", "engine", "staying", "purchasing", "buying", "super", "will"},
                         prev) ||
               // "the power of my reading glasses", "boost the power of my wifi signal".
               (next == "of" && soon(i, 5, {"glasses", "lens", "lenses", "wifi", "wi-fi", "signal", "router", "engine", "battery",
                                            "magnifier", "telescope", "binoculars", "microscope", "microwave", "amp", "amplifier",
                                            "speaker", "speakers", "kettle", "hoover", "vacuum"}));
    if (w == "sample" || w == "samples")
        return prev == "free" ||
               is_one_of({"menu", "paper", "papers", "sale", "rate", "letter", "letters", "contract"}, next) ||
               is_one_of(kModelTexts, next) ||
               (prev == "a" && soon(i, 7, {"plan", "plans", "letter", "email", "workout", "schedule", "essay", "cv", "resume",
                                           "diet", "routine", "contract", "itinerary", "speech", "timetable"}));
    // "the 5-year survival rate for stage 2 melanoma" is a figure to look up.
    if (w == "survival")
        return is_one_of({"tips", "kit", "guide", "film", "films", "movie", "movies", "skills", "game", "games", "mode", "horror",
                   "instinct", "instincts", "show", "shows"},
                  next) ||
               (is_one_of({"rate", "rates"}, next) && is_one_of({"for", "of"}, lower_word_at(tokens, i + 2)));
    // "off the tail lift", "a tail light out": parts of a vehicle or an animal.
    if (w == "tail" || w == "tails")
        return is_one_of({"lift", "lifts", "light", "lights", "fin", "fins", "feathers", "wind", "winds", "rotor", "gate", "board",
                          "pipe", "docking"},
                         next);
    if (w == "regression") {
        if (is_one_of({"sleep", "toddler", "age", "baby", "infant", "into"}, prev)) return true;
        // "regression testing", "our regression test suite": software.
        if (is_one_of({"test", "tests", "testing", "suite", "suites", "bug", "bugs"}, next)) return true;
        // "gone backwards with potty training ... is that a normal regression?",
        // "regression in my pup's house training".
        for (std::size_t k = i >= 12 ? i - 12 : 0; k < tokens.size() && k <= i + 12; ++k) {
            std::string_view near = lower_word_at(tokens, k);
            if (near.ends_with("'s")) near.remove_suffix(2);
            if (is_one_of({"potty", "toddler", "puppy", "pup", "kitten", "baby", "sleep", "tantrums", "teething", "house-training",
                           "housetraining"},
                          near))
                return true;
        }
        return false;
    }
    if (w == "normal") {
        // "is a 15% tip still considered normal", "the normal force on a block".
        if (next == "force" || next == "reaction") return true;
        // "the normal to y = x^3 at x = 2".
        if (next == "to" && is_one_of({"y", "f"}, lower_word_at(tokens, i + 2))) return true;
        // "the gradient of the normal to the curve".
        if (next == "to" && lower_word_at(tokens, i + 2) == "the" &&
            is_one_of({"curve", "line", "surface", "plane", "tangent", "graph"}, lower_word_at(tokens, i + 3)))
            return true;
        if (is_one_of({"climate", "pretty", "perfectly", "quite", "completely", "totally", "fairly", "new", "considered", "still",
                       "seem", "seems", "look", "looks", "feel", "feels"},
                      prev) ||
            (prev == "to" && i >= 2 && lower_word_at(tokens, i - 2) == "back"))
            return true;
        // "a normal resting pulse for a 40 year old": a usual value to look up,
        // unless the words are the distribution's.
        // "the normal allowance for cigarettes" alike.
        if ((prev != "a" && prev != "the") || is_one_of({"distribution", "distributed", "curve", "approximation", "model", "variable", "random",
                                "probability", "table", "population", "range"},
                               next))
            return false;
        return soon(i, 4, {"for"});
    }
    if (w == "standard" || w == "standrad" || w == "standart")
        return is_one_of({"form", "working", "class", "edition", "issue"}, next) || prev == "gold";
    // "a bar chart of the league table" is a picture, not an X-bar chart.
    if (w == "bar" || w == "pie") return is_one_of({"chart", "charts", "graph", "graphs"}, next) && prev != "x";
    if (w == "significant")
        return is_one_of({"other", "others", "problem", "problems", "issue", "issues", "amount", "figures", "figure", "digits",
                   "figs", "profit", "profits", "damage", "savings", "discount", "upset", "gap", "moment", "event", "events",
                   "milestone", "role", "part", "contribution", "person", "date", "anniversary", "delay", "delays"},
                  next) ||
               // "did anything significant go wrong", "considered significant".
               is_one_of({"anything", "something", "nothing", "considered"}, prev) ||
               (prev == "a" && next == "difference" &&
                // "is a wheelset 400 g lighter a significant difference on climbs": one
                // change of one's own weighed up, no data.
                ((numbers() <= 1 && lately(i, 12, {"is", "was", "would", "will"})) ||
                 // "a significant difference between a 7 kg and a 9 kg blanket": two sizes of a thing to buy.
                 (lower_word_at(tokens, i + 2) == "between" && numbers() == 2 &&
                  [&] {
                      for (std::size_t k = 0; k < tokens.size(); ++k)
                          if (tokens[k].kind == QuestionTokenKind::Number && !is_one_of({"a", "an"}, lower_word_at(tokens, k - 1)))
                              return false;
                      return true;
                  }()) ||
                 // "will going to 300 Mbps make a significant difference": a change weighed up before it is made.
                 (lately(i, 3, {"make", "makes"}) && lately(i, 14, {"will", "would"})))) ||
               // "is the crack significant, or is it just the house settling?",
               // "significant enough to count as dismissal".
               next == "enough" || or_just_follows(tokens, i);
    if (w == "expected") return is_one_of({"arrival", "delivery"}, next) || is_one_of({"baby", "babies", "due"}, prev);
    if (w == "variance") {
        // "can the council give us a variance", "budgeted 12,500, actual 14,200: is the variance favourable?"
        if (lately(i, 16, {"council", "planning", "zoning", "budget", "budgeted", "accounting"})) return true;
        return is_one_of({"budget", "planning", "zoning", "stock"}, prev) ||
               soon(i, 8, {"council", "planning", "zoning", "permit", "permission", "budget", "budgeted", "stock", "stocktake",
                           "till", "editions", "edition", "versions", "favourable", "unfavourable", "favorable", "unfavorable"});
    }
    // "the deviation from plumb allowed on a wall": a tolerance, not a spread.
    if (w == "deviation" || w == "deviations") {
        if (is_one_of({"standard", "absolute", "mean", "median", "average", "squared"}, prev)) return false;
        // "the magnetic deviation between true north and magnetic north".
        if (is_one_of({"magnetic", "compass"}, prev)) return true;
        // "how much deviation from 50 m is allowed": a tolerance on a length.
        if (next == "from" && i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Number) return true;
        // "deviation from my weekday bedtime" strays from a habit; "from the mean" is a spread.
        if (next == "from") {
            std::size_t k = i + 2;
            if (is_one_of({"my", "your", "our", "the", "a", "their", "his", "her"}, lower_word_at(tokens, k))) ++k;
            const std::string_view from = lower_word_at(tokens, k);
            if (!from.empty() && !is_one_of({"mean", "means", "average", "median", "expected", "expectation", "target",
                                             "nominal", "normal", "normality", "centre", "center", "line", "regression",
                                             "fitted", "predicted", "model", "value", "values", "sample", "population"},
                                            from))
                return true;
        }
        return soon(i, 4, {"recipe", "plan", "route", "rules", "script", "schedule", "instructions", "plumb", "vertical",
                           "level", "square", "allowed", "permitted", "acceptable"}) ||
               soon(i, 8, {"roadworks", "detour", "diversion", "closure", "compass", "prism", "drawings", "drawing", "gridline",
                           "gridlines"});
    }
    // "a glucose tolerance test", "zero tolerance": the body's or a rule's, no limits of a process.
    if (w == "tolerance")
        return is_one_of({"glucose", "lactose", "pain", "alcohol", "heat", "cold", "drug", "zero", "risk", "exercise"}, prev);
    // "the cutoff frequency of a filter", "the resonant frequency": physics.
    if (w == "frequency")
        return (next == "of" && soon(i, 5, {"line", "bus", "buses", "train", "trains", "service", "tram", "trams", "flights"})) ||
               is_one_of({"cutoff", "cut-off", "resonant", "natural", "sampling", "clock", "carrier", "radio", "fundamental",
                          "angular", "corner"},
                         prev) ||
               // "what frequency should I clean the lines", "what frequency does 5G use":
               // how often to do a thing, or a band, asked without counts.
               (prev == "what" && is_one_of({"should", "does", "do", "did", "can"}, next)) ||
               // "what frequency is the mains electricity", "the frequency of Radio 4".
               soon(i, 6, {"mains", "electricity", "hz", "hertz", "khz", "mhz", "ghz", "station", "wifi", "wi-fi", "fm"});
    // "she says I'm mean for giving her 40 files": unkind, not an average.
    if (w == "mean" && is_one_of({"i'm", "im", "am", "you're", "youre", "he's", "she's", "being"}, prev) &&
        (is_one_of({"for", "to", "when", "because", "if", "and", "but"}, next) || next.empty()))
        return true;
    // "being mean to him", "mean reversion", "the mean value theorem".
    // "the mean distance from the Earth to the Sun": astronomy's figure.
    if (w == "mean" && is_one_of({"distance", "radius", "diameter", "orbital", "anomaly"}, next) &&
        soon(i, 8, {"sun", "earth", "moon", "mars", "venus", "jupiter", "saturn", "mercury", "planet", "planets", "orbit", "star"}))
        return true;
    if (w == "mean")
        return (next == "value" && lower_word_at(tokens, i + 2) == "theorem") || (next == "sea" && lower_word_at(tokens, i + 2) == "level") ||
               // "the root mean square voltage", "the mean free path".
               (prev == "root" && next == "square") || (next == "free" && lower_word_at(tokens, i + 2) == "path") ||
               next == "reversion" || is_one_of({"being", "so", "too", "very", "really", "bit"}, prev) ||
               // "do mean people live longer?", "a mean streak".
               is_one_of({"people", "person", "girls", "boys", "kids", "boss", "streak", "comment", "comments", "spirited",
                          "neighbour", "neighbours", "neighbor", "neighbors"}, next) ||
               (next == "to" && is_one_of({"me", "him", "her", "us", "them", "you"}, lower_word_at(tokens, i + 2)));
    if (w == "expectancy") return true;
    // "how can I lower my cortisol", "to lower your blood pressure": to bring down.
    if (w == "lower" && is_one_of({"can", "could", "to", "i", "we", "you", "help", "naturally"}, prev) &&
        is_one_of({"my", "your", "his", "her", "our", "their", "its", "blood", "cholesterol", "bills"}, next))
        return true;
    // "hazard perception", "the alpha acid of a hop": driving and brewing.
    if (w == "hazard" && next == "perception") return true;
    // "a knee replacement", "a battery replacement": a part put in, not drawing with replacement.
    if (w == "replacement" && is_one_of({"knee", "hip", "joint", "hormone", "valve", "battery", "screen", "window", "boiler", "roof",
                                         "cataract", "shoulder", "part", "bulb", "tyre", "tire"},
                                        prev))
        return true;
    if (w == "alpha" && is_one_of({"acid", "acids"}, next)) return true;
    if (reach_compared_at(i)) return true;
    // "2x2 ribbing": a knitting pattern, no design of two factors.
    if (w.ends_with("x2") && is_one_of({"rib", "ribbing", "ribbed"}, next)) return true;
    if (is_one_of({"long-tail", "long-tailed"}, w) && next == "cast") return true;
    // "one person talking normally", "the engine runs normally".
    if (w == "normally" && !is_one_of({"distributed", "distribution"}, next) &&
        ((prev.size() > 4 && prev.ends_with("ing")) ||
         is_one_of({"talk", "talks", "speak", "speaks", "walk", "walks", "work", "works", "behave", "behaves", "act", "acts",
                    "breathe", "breathes", "sleep", "sleeps", "eat", "eats", "function", "functions", "run", "runs"},
                   prev)))
        return true;
    // "the curve of the earth", "a learning curve"; "do mean people live longer?".
    if (w == "curve")
        return (next == "of" && soon(i, 3, {"earth", "road", "bay", "spine", "coast", "river", "ball"})) || prev == "learning";
    if (w == "longer" && is_one_of({"live", "lives", "living"}, prev)) return true;
    // "tai chi classes", "brown rice", "poisson en papillote": an exercise, a
    // colour and a fish, not chi-square, Brown-Forsythe or Poisson.
    if (w == "chi")
        return prev == "tai" || is_one_of({"energy", "flow", "gong"}, next) ||
               soon(i, 8, {"feng", "meridians", "acupuncture", "tai", "qigong"});
    if (w == "brown") return !soon(i, 2, {"forsythe"});
    if (w == "poisson")
        return is_one_of({"en", "au", "cru", "a", "à"}, next) ||
               soon(i, 8, {"recipe", "fish", "oven", "bake", "baked", "cook", "cooked", "sauce", "papillote"}) ||
               lately(i, 8, {"recipe", "fish", "cook", "bake"});
    // "my unit test fails in CI": software, not a unit, a test or an interval.
    if (w == "unit" || w == "units") return is_one_of({"test", "tests", "testing"}, next);
    if (w == "ci")
        return is_one_of({"pipeline", "pipelines", "build", "builds", "job", "jobs", "server", "runner"}, next) ||
               lately(i, 10, {"locally", "unit", "pipeline", "commit", "merge", "deploy", "github", "gitlab", "jenkins"});
    // "at the moment", "wait a moment": time, not a moment of a distribution.
    // "the maximum bending moment", "the moment of inertia": mechanics.
    if (w == "moment")
        return is_one_of({"this", "that", "a", "any", "bending", "turning", "magnetic", "dipole"}, prev) ||
               (next == "of" && is_one_of({"inertia", "force", "area"}, lower_word_at(tokens, i + 2))) ||
               (prev == "the" && i >= 2 && is_one_of({"at", "for", "in", "of"}, lower_word_at(tokens, i - 2)));
    // "a correlation between the winter and the losses, or was it mostly typhus?"
    if (w == "correlation" && or_just_follows(tokens, i)) return true;
    // "the interest rate on a loan", "a 144 Hz refresh rate", "a profit margin".
    if (w == "rate" || w == "rates")
        return (is_one_of({"interest", "exchange", "mortgage", "tax", "inflation", "unemployment", "refresh", "frame", "bit",
                           "hourly", "vat", "day", "pay", "heart"},
                          prev) &&
                !is_one_of({"mean", "average", "median", "sd"}, lower_word_at(tokens, i - 2))) ||
               // "the required rate off 11 overs", "a strike rate": cricket's.
               is_one_of({"required", "run", "strike", "economy"}, prev) ||
               // "the rate of climb of a Cessna", "a rate of fire".
               (next == "of" &&
                is_one_of({"climb", "descent", "fire", "turn", "knots", "exchange", "pay"}, lower_word_at(tokens, i + 2)));
    // "a profit margin", "a margin of safety for a crane".
    if (w == "margin" || w == "margins")
        return is_one_of({"profit", "gross", "net", "operating", "trading"}, prev) || next == "call" ||
               (next == "of" && is_one_of({"safety", "victory", "defeat"}, lower_word_at(tokens, i + 2)));
    // "can I claim part of my bill", "claim on my travel insurance", "my claim
    // gets turned down": a claim for money, not one a test weighs.
    // "can we claim the proportion is above a half" is a claim a test weighs.
    if ((w == "claim" || w == "claims") &&
        (next == "that" || (next == "the" && is_one_of({"proportion", "mean", "average", "median", "rate", "difference", "share",
                                                        "percentage", "variance", "correlation"},
                                                       lower_word_at(tokens, i + 2)))))
        return false;
    if (w == "claim" || w == "claims")
        return is_one_of({"i", "we", "can", "insurance", "my", "our", "your", "warranty", "expense", "expenses", "tax", "no"}, prev) ||
               is_one_of({"on", "back", "form", "refund", "refunds"}, next);
    // "the percent yield" of a reaction is chemistry.
    if (w == "yield") return is_one_of({"percent", "percentage", "theoretical", "actual"}, prev);
    // "what mode should my calculator be in", "what mode is the song in, Dorian or Aeolian?"
    if (w == "mode" || w == "modes")
        return soon(i, 6, {"calculator", "phone", "camera", "car", "laptop", "monitor", "screen", "display", "tv", "television",
                           "printer", "oven", "dishwasher", "router"}) ||
               soon(i, 10, {"dorian", "lydian", "aeolian", "ionian", "mixolydian", "phrygian", "locrian", "major", "minor"}) ||
               (next == "of" && is_one_of({"transport", "transportation", "payment", "travel", "delivery", "transmission",
                                    "inheritance", "action", "operation", "entry"},
                                   lower_word_at(tokens, i + 2))) ||
               is_one_of({"dorian", "lydian", "aeolian", "ionian", "mixolydian", "phrygian", "locrian", "sleep", "airplane",
                   "aeroplane", "dark", "game", "flight", "eco", "reader", "night", "safe", "sport", "battery", "silent",
                   "incognito", "portrait", "landscape"},
                  prev);
    // "what range of night temperatures do peppers need": a condition to look up.
    // "the range of the shuttle buses on one charge": how far a vehicle goes.
    if (w == "range")
        return is_one_of({"vocal", "price", "mountain", "driving", "cruising", "geographic", "geographical", "luminous",
                          "nominal", "visual", "firing", "flight", "shooting", "effective", "wifi", "wi-fi", "bluetooth", "signal"},
                         prev) ||
               is_one_of({"hood", "cooker", "rover"}, next) ||
               soon(i, 16, {"charge", "battery", "tank"}) ||
               // "the range on our handheld radios": how far a device reaches.
               (is_one_of({"on", "of"}, next) &&
                soon(i, 8, {"radio", "radios", "walkie-talkie", "walkie-talkies", "laser", "router", "transmitter", "drone", "handset",
                            "handsets", "antenna", "aerial", "vhf", "uhf", "binoculars", "rifle", "telescope"})) ||
               (next == "of" && soon(i, 8, {"need", "needs", "needed", "ideal", "safe", "healthy", "recommended", "tolerate"})) ||
               // "my voice has a range of about two octaves".
               soon(i, 6, {"octave", "octaves"}) || lately(i, 4, {"voice", "voices", "singing", "singer"}) ||
               (i > 0 && reach_compared_at(i - 1)) ||
               // "the range of movement of a knee".
               (next == "of" && is_one_of({"movement", "motion"}, lower_word_at(tokens, i + 2))) ||
               // "what range should chlorine be kept in", "the recommended range for ...".
               (next == "should" && lower_word_at(tokens, i - 1) == "what") ||
               is_one_of({"ideal", "recommended", "safe", "healthy", "optimal", "acceptable"}, prev);
    if (w == "error") return is_one_of({"code", "message", "messages"}, next) || is_one_of({"percentage", "percent"}, prev);
    // "the timetable says 'mean interval 7 minutes'": a service's headway.
    if (w == "interval" || w == "intervals")
        return is_one_of({"booster", "training", "service", "contour", "musical", "hour", "hourly", "minute", "day", "week",
                          "month", "feeding"},
                         prev) ||
               next == "training" ||
               soon(i, 12, {"tram", "trams", "bus", "buses", "train", "trains", "timetable"}) ||
               lately(i, 12, {"tram", "trams", "bus", "buses", "train", "trains", "timetable"}) ||
               soon(i, 6, {"doses", "meals", "feeds", "injections", "jabs", "vaccinations", "visits"});
    return false;
}

bool says_an_everyday_phrase(Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (in_everyday_phrase(tokens, i)) return true;
    return false;
}

// Terms that other subjects and everyday life use in their own senses ("a
// budget variance", "magnetic deviation", "inverse proportion", "a motion of
// no confidence", "interval notation", "the median of a triangle", "a
// regression in the code", "a 5% tolerance", "the CPU's frequency").
constexpr std::string_view kTermsOfOtherSubjects[] = {
    "variance", "deviation", "variation", "proportion", "proportional", "significance", "significant", "confidence",
    "interval", "median", "regression", "tolerance", "frequency", "odds", "inverse", "constant", "decay", "survival",
    "reliability", "failure", "correlate", "expected", "estimate", "random", "most", "signed", "internal", "zero",
    "predict", "prediction", "non", "alpha", "equal", "slope", "log", "exactly", "survive", "differ", "trial", "observed",
    "relative", "fail", "arm", "claim", "claimed", "margin", "gpa", "component", "often", "residual", "rho", "coefficient"};

// A term of other subjects, or a misspelling of one or of an everyday word
// that a keyword spells so ("varience", "avrage", "regresion").
bool is_term_of_other_subjects(std::string_view normalized) {
    static const WordSet* words = normalized_set(kTermsOfOtherSubjects);
    if (words->contains(normalized)) return true;
    if (char_count(normalized) < 5) return false;
    static const std::vector<std::string>* near = [] {
        auto* v = new std::vector<std::string>;
        for (std::string_view w : kTermsOfOtherSubjects) v->push_back(normalize_word(w));
        for (std::string_view w : kEverydayWords) v->push_back(normalize_word(w));
        return v;
    }();
    // A word that extends another ("factori" of "factorial" beside "factor") is no misspelling of it.
    return std::any_of(near->begin(), near->end(), [&](const std::string& w) {
        return one_edit_apart(normalized, w) && !normalized.starts_with(w) && !std::string_view(w).starts_with(normalized);
    });
}

// A word capitalised inside a sentence, not all in capitals, is a name
// ("where Fischer played"); a sentence's first word is not.
bool written_as_a_name(Tokens tokens, std::size_t i) {
    const std::string& t = tokens[i].text;
    if (t.empty() || !std::isupper(static_cast<unsigned char>(t.front())) || tokens[i].lower == t) return false;
    if (std::none_of(t.begin() + 1, t.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); })) return false;
    std::size_t k = i;
    while (k > 0 && is_quote_mark(tokens, k - 1)) --k;
    return k > 0 && !is_one_of({".", "?", "!", ":", ";", "(", "-"}, tokens[k - 1].text);
}

// Whether the question says a word of some capability's name or keywords
// that everyday speech does not use ("variance", "binomial", "sd").
// Strictly, a companion word counts only beside another word of the same name
// or keyword that is no everyday word itself: "connected in series" says no
// series system. With `distinctive`, terms other subjects use in their own
// senses, and their misspellings, do not count either.
bool says_statistics_word(const Model& model, const SearchIndex& index, Tokens tokens, bool strict = false,
                          bool terms_only = false, bool distinctive = false) {
    WordSet said, all, not_names;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "10th" says no word; "does" is no "doe".
        if (!is_word(tokens[i]) || is_ordinal_suffix(tokens, i) || is_check_word(tokens[i].lower)) continue;
        // "m/s²", "km/h": a short word glued after a slash is a unit; "s/xbar" divides by a statistic.
        if (i > 0 && tokens[i - 1].text == "/" && !tokens[i].space_before && !tokens[i - 1].space_before &&
            (char_count(tokens[i].lower) <= 3 || is_everyday_word(normalize_word(tokens[i].lower))))
            continue;
        // "scale it up", "weigh them down": a verb with its particle is no term.
        if (i + 1 < tokens.size() && is_particle_after_verb(tokens, i + 1)) continue;
        // "my significant other", "build my confidence": a partner, not a finding.
        if (in_everyday_phrase(tokens, i)) continue;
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
            if (!is_everyday_word(n) && !(terms_only && is_common_keyword_word(n)) && !(distinctive && is_term_of_other_subjects(n)))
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
        if (!is_companion_word(w) || (chance && is_one_of({"exponential", "geometric"}, w))) return true;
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
    for (const Procedure& p : model.pack.procedures)
        for (const std::string& k : p.keywords) {
            const std::vector<std::string> words = content_words(k);
            for (const std::string& w : words)
                if (said.contains(w) && counts(w, words) && keyword_word_counts(model, w, words, strict ? said : all)) return true;
        }
    // "z critical value", "a sign test": a companion word said right before
    // the next word of its own name or keyword counts, though that word is
    // too common to count alone; "connected in series" joins no such pair.
    if (!strict) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (!is_word(tokens[i]) || !is_word(tokens[i + 1])) continue;
            std::string a = normalize_word(without_apostrophes(tokens[i].lower));
            if (!is_companion_word(a) || !said.contains(a)) continue;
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
        for (const Procedure& p : model.pack.procedures)
            for (const std::string& k : p.keywords) {
                const std::vector<std::string> words = content_words(k);
                if (std::find(words.begin(), words.end(), w) != words.end() && counts(w, words) &&
                    keyword_word_counts(model, w, words, strict ? said : all))
                    return true;
            }
        return false;
    };
    for (const std::string& w : said) {
        if (char_count(w) < 6 || index.idf.contains(w) || !not_names.contains(w)) continue;
        for (const WordMatch& m : expand_word(index.naming_words, w, false))
            if (m.weight == kOneEditWeight && char_count(m.term) >= 6 && m.term.compare(0, 2, w, 0, 2) == 0 &&
                !inflected_apart(w, m.term) && !is_everyday_word(m.term) && !is_companion_word(m.term) &&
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
bool says_a_statistical_function(Tokens tokens) {
    static constexpr std::string_view kStems[] = {
        "binom", "norm", "dist", "stdev", "average", "avg", "mean", "median", "mode", "var", "prob",
        "chisq", "test", "pois", "exp", "unif", "weibull", "gamma", "quartile", "percentile", "quantile",
        "correl", "confidence", "geom", "pmf", "pdf", "cdf", "stat", "skew", "kurt"};
    return std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return is_word(t) && std::any_of(std::begin(kStems), std::end(kStems),
                                         [&](std::string_view f) { return t.lower.find(f) != std::string::npos; });
    });
}

// "93 out of 150 chose it. Is that significantly more than the target?":
// beside a count, significance is a test's.
bool says_significance(Tokens tokens) {
    return says_any_word(tokens, {"significant", "significantly", "significance", "signficant", "signifcant"});
}

// A question that asks for knowledge about statistics rather than a result
// of data, and states no number to work with: how to do it in a program
// ("how do I run a regression in Excel 2019?"), who made a method and when,
// what a term means, which method to choose. No capability answers it,
// however plainly it names one. The version of a program ("Excel 2019",
// "Python 3") is no value.
bool asks_knowledge_not_a_result(Tokens tokens, std::size_t& values) {
    static constexpr std::string_view kSoftware[] = {
        "excel",  "spreadsheet", "spreadsheets", "sheets", "python", "spss",    "stata",  "sas",
        "minitab", "matlab",     "numpy",        "pandas", "scipy",  "jamovi",  "jasp",   "tableau",
        "libreoffice", "rstudio", "sql", "javascript", "typescript", "java", "vba", "jest", "bash", "powershell", "git", "pytest",
        "docker", "stdout", "stderr", "google", "typeform"};
    auto software_at = [&](std::size_t i) {
        std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) return false;
        if (w.ends_with("'s")) w.remove_suffix(2);
        if (std::find(std::begin(kSoftware), std::end(kSoftware), w) != std::end(kSoftware)) return true;
        // "in R", "using R", "my R script": the capital letter names the program.
        if (tokens[i].text != "R") return false;
        if (is_one_of({"script", "scripts", "code", "package", "packages", "function", "console"}, lower_word_at(tokens, i + 1))) return true;
        return i > 0 && is_one_of({"in", "using", "with", "into"}, lower_word_at(tokens, i - 1)) &&
               (i + 1 == tokens.size() || !is_word(tokens[i + 1]) || is_one_of({"and", "or", "please"}, lower_word_at(tokens, i + 1)));
    };
    auto sentence_start = [&](std::size_t i) {
        return i == 0 || tokens[i - 1].text == "." || tokens[i - 1].text == "?" || tokens[i - 1].text == "!" ||
               tokens[i - 1].text == ":";
    };
    // A question may also open after a dash or a comma ("For gamers, is ...").
    auto clause_start = [&](std::size_t i) {
        return sentence_start(i) || tokens[i - 1].text == "," || tokens[i - 1].text == "-" || tokens[i - 1].text == "\u2013" ||
               tokens[i - 1].text == "\u2014" || tokens[i - 1].text == ";";
    };
    // Whether a yes-or-no question opens with one of the verbs within the few words before i.
    auto yes_no_opens_before = [&](std::size_t i, std::size_t span, std::initializer_list<std::string_view> verbs) {
        for (std::size_t k = i; k-- > 0 && i - k <= span;)
            if (clause_start(k) && is_one_of(verbs, lower_word_at(tokens, k))) return true;
        return false;
    };
    // Whether "come" (a word's origin) follows i within span words.
    auto comes_within = [&](std::size_t i, std::size_t span) {
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + span; ++k)
            if (is_one_of({"come", "comes", "came"}, lower_word_at(tokens, k))) return true;
        return false;
    };
    // Asked without values: "how do I ... in Excel", "the difference between a and b", "define".
    bool software = false, how = false, difference = false, meaning = false, pick = false;
    // Asked whatever numbers the question tells of its setting ("a sample of
    // 30", "p < 0.05", "52% to 48%"): how a program fails, which method to
    // choose, what a stated figure means, who made something, why, study advice.
    bool trouble = false, history = false, means = false, choice = false, why = false, advice = false;
    // "What was the average life expectancy in 14th-century England?": a
    // figure of the past to look up, whose only numbers are its years.
    bool past_figure = false, success_rate = false;
    std::size_t dated = 0;
    // "How long can live minnows survive in a bucket?", unless a model of a lifetime is stated.
    bool care = false;
    bool formula = false, call = false;
    values = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        // "an int[] array": brackets with nothing in them are code.
        if (t.kind == QuestionTokenKind::List && (t.text == "[]" || t.text == "()")) continue;
        // The numbers of code a program is asked about are its arguments, no values.
        if (t.kind == QuestionTokenKind::List) {
            if (!(software && call)) return false;
            values = 0;
            return true;
        }
        // A number is a value unless it is the version of a program named right before it.
        // "error code 0x80070005" names a code, no value.
        if (t.kind == QuestionTokenKind::Number && i > 0 && is_one_of({"code", "codes"}, lower_word_at(tokens, i - 1))) continue;
        if (t.kind == QuestionTokenKind::Number && !(i > 0 && software_at(i - 1))) {
            ++values;
            const bool year = t.value >= 1000 && t.value <= 2100 && t.value == std::floor(t.value);
            // "14th century", "14th-century" (the suffix glued to its hyphenated noun).
            const std::string_view glued = lower_word_at(tokens, i + 1);
            const bool century = (is_ordinal_suffix(tokens, i + 1) &&
                                  (lower_word_at(tokens, i + 2) == "century" ||
                                   (i + 3 < tokens.size() && tokens[i + 2].text == "-" && lower_word_at(tokens, i + 3) == "century"))) ||
                                 (i + 1 < tokens.size() && !tokens[i + 1].space_before && glued.size() == 10 &&
                                  glued.substr(2) == "-century" && is_one_of({"st", "nd", "rd", "th"}, glued.substr(0, 2)));
            // "2015-16": the second year of a season.
            const bool season = i >= 2 && (tokens[i - 1].text == "-" || tokens[i - 1].text == "/") &&
                                tokens[i - 2].kind == QuestionTokenKind::Number && tokens[i - 2].value >= 1000 &&
                                tokens[i - 2].value <= 2100 && !tokens[i].space_before;
            // "the 5th of November 1605", "on 14 July": a day of a month.
            std::size_t m = is_ordinal_suffix(tokens, i + 1) ? i + 2 : i + 1;
            if (lower_word_at(tokens, m) == "of") ++m;
            const bool month = is_month_name(lower_word_at(tokens, m)) || (m < tokens.size() && tokens[m].text == "May");
            const bool day = t.value >= 1 && t.value <= 31 && t.value == std::floor(t.value) && month;
            if (year || century || season || day) ++dated;
        }
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (software_at(i)) software = true;
        // "list(range(2, 20, 3))": a call written as code.
        if (i + 1 < tokens.size() && tokens[i + 1].text.starts_with("(") && !tokens[i + 1].space_before && char_count(w) >= 3) call = true;
        if (w == "how" && (is_one_of({"do", "does", "can", "could", "would", "should", "to"}, lower_word_at(tokens, i + 1)))) how = true;
        // "what does random.sample do in Python": what a program's function does.
        if (w == "what" && lower_word_at(tokens, i + 1) == "does")
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 7; ++k)
                if (is_one_of({"do", "return", "returns"}, lower_word_at(tokens, k))) how = true;
        if (is_one_of({"why", "wrong", "error", "syntax", "nan", "crash", "crashes", "install", "slow", "debug", "function",
                "query", "typeerror"},
               w) ||
            (w == "speed" && (lower_word_at(tokens, i + 1) == "up" || lower_word_at(tokens, i + 2) == "up")))
            trouble = true;
        if (w == "syntax") choice = true;
        if (w == "who" && (is_one_of({"invented", "developed", "discovered", "created", "introduced", "devised", "proposed",
                               "coined", "named", "first", "wrote", "founded", "painted", "composed", "directed", "built"},
                              lower_word_at(tokens, i + 1)) ||
                           (lower_word_at(tokens, i + 1) == "came" && lower_word_at(tokens, i + 2) == "up") ||
                           // "Who won the 2003 World Series?"; "who won a significantly higher share" asks a test.
                           (lower_word_at(tokens, i + 1) == "won" && lower_word_at(tokens, i + 2) == "the" && !says_significance(tokens))))
            history = true;
        if (w == "history" && lower_word_at(tokens, i + 1) == "of") history = true;
        // "what does a p-value actually mean", "what is meant by", "the meaning of", "define".
        // "what do the numbers 10-10-10 on fertilizer mean" reaches further.
        if (w == "what" && is_one_of({"does", "do"}, lower_word_at(tokens, i + 1)))
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 14; ++k) {
                if (lower_word_at(tokens, k) != "mean") continue;
                // "what does a z-score of 130 mean when the mean is 100 ...":
                // the values that follow make it a question to work out.
                const bool closes = k + 1 == tokens.size() || !is_word(tokens[k + 1]) ||
                                    is_one_of(kMeaningCloses, lower_word_at(tokens, k + 1));
                (closes ? means : meaning) = true;
            }
        if ((w == "meant" && lower_word_at(tokens, i + 1) == "by") || (w == "meaning" && lower_word_at(tokens, i + 1) == "of") ||
            (w == "in" && lower_word_at(tokens, i + 1) == "plain" && is_one_of({"english", "words", "language", "terms"}, lower_word_at(tokens, i + 2))))
            means = true;
        if (w == "define" || (w == "definition" && lower_word_at(tokens, i + 1) == "of")) meaning = true;
        // "Where does the word 'deviation' come from?": a word's history.
        if (is_one_of({"etymology", "etymologically"}, w) ||
            (w == "word" && comes_within(i, 5) && lower_word_at(tokens, i - 1) == "the" &&
             is_one_of({"does", "did"}, lower_word_at(tokens, i - 2))) ||
            (w == "origin" && lower_word_at(tokens, i + 1) == "of" && lower_word_at(tokens, i + 2) == "the" &&
             is_one_of({"word", "term", "name"}, lower_word_at(tokens, i + 3))))
            meaning = true;
        // "what's the difference between standard deviation and standard error".
        if (is_one_of({"difference", "differences", "diffrence", "differnce"}, w) && lower_word_at(tokens, i + 1) == "between") difference = true;
        // "choose between a t-test and ...", "which test should I use", "should my survey use ...".
        if (is_one_of({"choose", "decide", "pick"}, w) && lower_word_at(tokens, i + 1) == "between") choice = true;
        // "what cut-off should I use" asks for a value: with numbers only a
        // choice between things ("a t-test or Mann-Whitney") is knowledge.
        if (w == "should") {
            const bool between = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                             tokens.begin() + static_cast<std::ptrdiff_t>(std::min(tokens.size(), i + 12)),
                                             [](const QuestionToken& o) { return o.lower == "or"; });
            if (is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "use")
                (between ? choice : pick) = true;
            if (is_one_of({"my", "our", "the", "a"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 3) == "use" &&
                between)
                choice = true;
        }
        if (w == "when" && lower_word_at(tokens, i + 1) == "to" && lower_word_at(tokens, i + 2) == "use") pick = true;
        if (w == "which" && is_one_of({"test", "tests", "method", "methods", "one", "model", "approach", "analysis"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"should", "do", "would", "to"}, lower_word_at(tokens, i + 2)))
            choice = true;
        if (w == "why" && sentence_start(i)) why = true;
        // "How do you say 'standard deviation' in Spanish?", "thanks, that helped".
        if ((w == "say" && lower_word_at(tokens, i - 1) == "you" && lower_word_at(tokens, i - 2) == "do" && lower_word_at(tokens, i - 3) == "how") || w == "translate")
            meaning = true;
        // "What's the sign for 'statistics' in ASL?", "how do you sign 'mean' in BSL".
        if (is_one_of({"asl", "bsl", "makaton", "auslan"}, w) ||
            (w == "sign" && (lower_word_at(tokens, i + 1) == "language" ||
                             (lower_word_at(tokens, i + 1) == "for" && i + 2 < tokens.size() && is_quote_mark(tokens, i + 2)))) ||
            (w == "sign" && lower_word_at(tokens, i - 1) == "you" && lower_word_at(tokens, i - 2) == "do" &&
             lower_word_at(tokens, i - 3) == "how"))
            meaning = true;
        if (i == 0 && (w == "thanks" || w == "cheers" || (w == "thank" && lower_word_at(tokens, 1) == "you"))) meaning = true;
        // "How frequent are the ferries to Hvar in October?": a timetable to look up.
        if (w == "how" && is_one_of({"frequent", "often"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"are", "is", "do", "does"}, lower_word_at(tokens, i + 2)) &&
            says_word_within(tokens, i + 3, i + 6,
                             {"ferries", "ferry", "buses", "bus", "trains", "train", "trams", "tram", "flights", "sailings",
                              "departures", "services", "coaches", "boats", "collections"}))
            meaning = true;
        // "In y = kx, which is the independent variable?": a term of a formula.
        if (w == "which" && is_one_of({"is", "one"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"independent", "dependent", "explanatory", "response"}, lower_word_at(tokens, i + 3)) &&
            is_one_of({"variable", "variables"}, lower_word_at(tokens, i + 4)))
            pick = true;
        // "How random is the key generation, really?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "random") meaning = true;
        // "Should I stop at 4 cups a day?", "should we sell now?", "what evidence
        // should I send them?": advice on what to do.
        if (w == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"stop", "quit", "buy", "sell", "eat", "drink", "worry", "see", "call", "plant", "book", "invest", "move",
                "be", "put", "save", "spend",
                "switch", "wait", "cut", "send", "tell", "say", "ask", "bring", "pay", "claim", "declare", "complain", "apply",
                "contact", "change", "replace", "mention", "accept", "upgrade", "leave", "rent", "hire", "fix", "sign",
                "return", "go", "add", "water", "feed", "repot", "prune", "paint", "sand", "seal", "get", "rest", "ring", "phone",
                "visit"},
               lower_word_at(tokens, i + 2)) &&
            !asks_how_many_before(tokens, i))
            advice = true;
        // "Is it legal for HR to ask ...", "are pupils allowed to leave ...",
        // "is that even enforceable?": a rule of law or of a place.
        // "is that even allowed?"
        if (is_one_of({"legal", "illegal", "enforceable", "lawful", "unlawful"}, w) ||
            (is_one_of({"allowed", "permitted"}, w) &&
             (lower_word_at(tokens, i + 1) == "to" || i + 1 == tokens.size() || tokens[i + 1].text == "?")))
            if (yes_no_opens_before(i, 8, {"is", "are", "can", "may", "do", "does", "am"})) advice = true;
        // "is a 240 Hz monitor better than a 165 Hz one?", "can you notice the
        // difference between 1 ms and 5 ms?", "what am I doing wrong?".
        // "better than guessing" or "than chance" asks for a test.
        if (w == "better" && lower_word_at(tokens, i + 1) == "than" &&
            !is_one_of({"guessing", "guess", "chance", "random", "expected", "average"}, lower_word_at(tokens, i + 2)))
            if (yes_no_opens_before(i, 10, {"is", "are", "would", "will"})) advice = true;
        if (is_one_of({"notice", "tell", "see", "hear", "feel", "taste"}, w) && lower_word_at(tokens, i + 1) == "the" &&
            lower_word_at(tokens, i + 2) == "difference")
            advice = true;
        if (w == "doing" && lower_word_at(tokens, i + 1) == "wrong") advice = true;
        // "What should I do next?", "does that count as osteopenia?", "what counts as a
        // significant change", "or is that just hype?", "can I sue", "am I legally required".
        if (w == "what" && lower_word_at(tokens, i + 1) == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            lower_word_at(tokens, i + 3) == "do")
            advice = true;
        if ((w == "count" && lower_word_at(tokens, i + 1) == "as" && is_one_of({"that", "this", "it"}, lower_word_at(tokens, i - 1))) ||
            (w == "counts" && lower_word_at(tokens, i + 1) == "as" && lower_word_at(tokens, i - 1) == "what"))
            advice = true;
        if (is_one_of({"hype", "myth", "folklore", "suing", "lawsuit"}, w)) advice = true;
        // "Any ideas to pass the time?", "ideas for a team name".
        if (w == "ideas" && (lower_word_at(tokens, i - 1) == "any" || is_one_of({"for", "to", "on"}, lower_word_at(tokens, i + 1))))
            advice = true;
        // "any ways to cut it?", "tips for a first marathon".
        if ((is_one_of({"ways", "tips"}, w) && lower_word_at(tokens, i - 1) == "any") ||
            (w == "tips" && is_one_of({"for", "on", "to"}, lower_word_at(tokens, i + 1))))
            advice = true;
        // "is it ok for him to lift weights at 13?", "is it safe for my dog";
        // "is it safe to say they are related" asks of an inference.
        if (w == "it" && yes_no_opens_before(i, 1, {"is", "was", "would"}) &&
            ((is_one_of({"ok", "okay", "alright", "fine", "wise", "advisable"}, lower_word_at(tokens, i + 1)) &&
              is_one_of({"to", "for"}, lower_word_at(tokens, i + 2))) ||
             (lower_word_at(tokens, i + 1) == "safe" && lower_word_at(tokens, i + 2) == "for")) &&
            !says_any_word(tokens, {"say", "conclude", "assume", "claim", "reject", "accept", "treat", "ignore", "pool", "use"}))
            advice = true;
        // "Do I have to fill it in?", "do I need a tree survey before I fell it?",
        // "what can I make for tea?": what one must or can do.
        // "Which eyesight test do I have to pass ...".
        const bool asked_which = ((i >= 2 && lower_word_at(tokens, i - 2) == "which" && clause_start(i - 2)) ||
                                  (i >= 3 && lower_word_at(tokens, i - 3) == "which" && clause_start(i - 3))) &&
                                 lower_word_at(tokens, i + 2) == "have";
        if (w == "do" && (clause_start(i) || asked_which) && is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) &&
            ((lower_word_at(tokens, i + 2) == "have" && lower_word_at(tokens, i + 3) == "to") ||
             (lower_word_at(tokens, i + 2) == "need" && is_one_of({"a", "an", "to", "planning", "permission"}, lower_word_at(tokens, i + 3)))))
            advice = true;
        if (w == "what" && lower_word_at(tokens, i + 1) == "can" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"make", "cook", "bake", "do", "use"}, lower_word_at(tokens, i + 3)))
            advice = true;
        // "Does my 1978 yacht need a survey before I sell her?"
        // "does my sample need to be larger?" asks of a study, not a thing owned.
        // "Does a Brazilian player need a visa ...?"
        if (w == "does" && clause_start(i) && is_one_of({"my", "our", "a", "an"}, lower_word_at(tokens, i + 1)))
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 6; ++k) {
                if (is_one_of({"sample", "samples", "data", "dataset", "study", "experiment", "model", "test", "design", "poll",
                               "survey", "group", "groups", "result", "results"},
                              lower_word_at(tokens, k)))
                    break;
                if (lower_word_at(tokens, k) == "need" && is_one_of({"a", "an", "to"}, lower_word_at(tokens, k + 1))) advice = true;
            }
        // "Google Forms or Typeform - which one ...": a choice of programs.
        if (w == "which" && software) choice = true;
        // "Can our charity claim Gift Aid on a £25 donation?": what one may claim back.
        if (w == "claim" && is_one_of({"gift", "tax", "vat", "expenses", "back", "benefit", "benefits", "allowance", "relief",
                                       "compensation", "refund", "mileage", "for", "on"},
                                      lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 6, {"can", "could", "may", "do", "does", "am", "are", "is"}))
            advice = true;
        // "Cheapest way to get from Heathrow to Bath?", "is it cheaper to lease
        // or buy ...?", "where can I get a free sample of cups?": advice.
        if (is_one_of({"cheapest", "quickest", "easiest", "best", "fastest", "safest"}, w) && lower_word_at(tokens, i + 1) == "way" &&
            lower_word_at(tokens, i + 2) == "to")
            advice = true;
        if (is_one_of({"cheaper", "quicker", "easier", "safer"}, w) && lower_word_at(tokens, i + 1) == "to" &&
            yes_no_opens_before(i, 4, {"is", "would", "will"}))
            advice = true;
        if (w == "where" && clause_start(i) && is_one_of({"can", "do", "should", "could"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"get", "buy", "find", "order", "park", "stay", "go", "donate", "recycle", "hire", "rent"}, lower_word_at(tokens, i + 3)))
            advice = true;
        // "Is the range on the Bosch laser 30 m or 50 m?": which of two figures a
        // thing has, to look up.
        if (w == "or" && i >= 2 && i + 2 < tokens.size() && tokens[i - 2].kind == QuestionTokenKind::Number &&
            tokens[i + 1].kind == QuestionTokenKind::Number && is_word(tokens[i - 1]) &&
            tokens[i - 1].lower == lower_word_at(tokens, i + 2) && (i + 3 == tokens.size() || tokens[i + 3].text == "?") &&
            (yes_no_opens_before(i, 16, {"is", "was", "are", "were", "does", "do"}) ||
             // "What's the standard width of a roll of carpet, 4 m or 5 m?"
             (i >= 4 && tokens[i - 3].text == "," && is_word(tokens[i - 4]) && tokens[i - 4].lower != tokens[i - 1].lower &&
              yes_no_opens_before(i, 24, {"what's", "whats", "what", "which"}))))
            advice = true;
        // "Is there an eyesight test drivers have to pass?": a requirement, not a test of data.
        if (is_one_of({"pass", "sit", "take"}, w) && lower_word_at(tokens, i - 1) == "to" &&
            is_one_of({"have", "has", "need", "needs"}, lower_word_at(tokens, i - 2)) &&
            yes_no_opens_before(i, 12, {"is", "are", "do", "does"}))
            advice = true;
        // "Is the 56 g or the 112 g tub better value?": a purchase weighed up.
        if (w == "value" && (is_one_of({"better", "good"}, lower_word_at(tokens, i - 1)) ||
                             (lower_word_at(tokens, i + 1) == "for" && lower_word_at(tokens, i + 2) == "money")))
            advice = true;
        // "Should I take the per diem or claim my receipts instead?": expenses.
        if (w == "claim" && is_one_of({"my", "our", "receipts", "expenses", "mileage"}, lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 14, {"should", "can", "could", "may", "do", "does"}))
            advice = true;
        // "Ice it for 20 minutes or longer?": a choice of how long, asked of experience.
        if (is_one_of({"longer", "shorter"}, w) && i >= 3 && lower_word_at(tokens, i - 1) == "or" &&
            tokens[i - 3].kind == QuestionTokenKind::Number && (i + 1 == tokens.size() || tokens[i + 1].text == "?") &&
            !says_any_word(tokens, {"probability", "chance", "chances", "odds", "likely", "proportion", "percent", "fraction"}))
            advice = true;
        if (is_one_of({"sue", "waive", "evict", "legally"}, w))
            if (yes_no_opens_before(i, 8, {"can", "may", "could", "am", "is", "are", "do", "does"})) advice = true;
        // "How do I fix a 500 internal server error?": a repair, whatever its numbers.
        if (w == "how" && is_one_of({"do", "can", "could", "should"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we", "you"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"fix", "repair", "unblock", "unjam", "reset"}, lower_word_at(tokens, i + 3)))
            advice = true;
        // "What's the standard deviation formula in Excel?": a program's formula, not a result.
        if (is_one_of({"formula", "formulas", "formulae"}, w)) formula = true;
        // "the most ibuprofen I can safely take", "should I be worried?"
        if ((w == "safely" && is_one_of({"take", "eat", "drink", "give", "store", "leave", "use"}, lower_word_at(tokens, i + 1))) ||
            is_one_of({"worried", "concerned"}, w))
            advice = true;
        if (w == "go" && lower_word_at(tokens, i + 1) == "wrong" && lower_word_at(tokens, i - 1) == "i") advice = true;
        // "Is the Nile actually longer ... or is that disputed?", "was his IQ
        // actually 160 or did someone make that up?": a fact checked.
        if (w == "actually")
            if (yes_no_opens_before(i, 8, {"is", "was", "are", "were", "did", "does", "do"})) advice = true;
        if ((w == "make" && is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "up") ||
            (w == "made" && lower_word_at(tokens, i + 1) == "up"))
            advice = true;
        // "is 3:5 the same thing as 3/5?"
        if (w == "same" && lower_word_at(tokens, i + 1) == "thing" && lower_word_at(tokens, i + 2) == "as") means = true;
        // "Who was the inventor with 1,093 patents?", "what odds did Eisenhower give?"
        if (w == "who" && sentence_start(i) && is_one_of({"was", "were"}, lower_word_at(tokens, i + 1))) history = true;
        if (w == "what" && is_one_of({"odds", "chances"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"did", "were", "was", "had"}, lower_word_at(tokens, i + 2)))
            past_figure = true;
        // "is it worth it", "the odds the season pass pays off", "does my time
        // still count", "the world record for the 100 m".
        if ((w == "worth" && lower_word_at(tokens, i + 1) == "it" &&
             (i + 2 == tokens.size() || tokens[i + 2].text == "?" ||
              (lower_word_at(tokens, i + 2) == "for" && yes_no_opens_before(i, 12, {"is", "are", "would", "will"})))) ||
            (w == "worth" && is_one_of({"reading", "watching", "buying", "seeing", "visiting", "learning"}, lower_word_at(tokens, i + 1))) ||
            (is_one_of({"pay", "pays", "paid"}, w) && lower_word_at(tokens, i + 1) == "off") ||
            (w == "count" && lower_word_at(tokens, i - 1) == "still") || (w == "record" && lower_word_at(tokens, i - 1) == "world"))
            advice = true;
        // "the average number of charge cycles before a phone battery wears
        // out": a typical figure to look up, when no data of one's own is spoken of.
        if (is_one_of({"average", "mean", "typical", "usual"}, w) && lower_word_at(tokens, i + 1) == "number" &&
            lower_word_at(tokens, i + 2) == "of" &&
            !says_any_word(tokens, {"my", "our", "your", "these", "those", "this", "following", "data", "sample", "list", "given",
                                    "observed", "recorded", "counted"}) &&
            [&] {
                for (std::size_t k = i + 4; k + 1 < tokens.size() && k <= i + 8; ++k)
                    if (is_one_of({"before", "per", "in", "on", "for"}, lower_word_at(tokens, k)) &&
                        is_one_of({"a", "an"}, lower_word_at(tokens, k + 1)))
                        return true;
                return false;
            }())
            meaning = true;
        // "Is Kafka's The Trial a good first book?", "is a 20 year old car a good buy?"
        if (w == "good" && lower_word_at(tokens, i - 1) == "a" &&
            is_one_of({"first", "book", "read", "film", "movie", "novel", "album", "gift", "present", "buy", "idea", "age"},
                      lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 14, {"is", "are", "would", "will", "was"}))
            advice = true;
        // "Is an 8 percent slope too steep for a driveway?"
        if (w == "too" &&
            is_one_of({"steep", "high", "low", "hot", "cold", "heavy", "big", "small", "long", "short", "fast", "slow", "old",
                       "young", "early", "late", "loud", "expensive", "strong", "weak", "thick", "thin", "wide", "narrow"},
                      lower_word_at(tokens, i + 1)) &&
            (lower_word_at(tokens, i + 2) == "for" || i + 2 == tokens.size() || tokens[i + 2].text == "?") &&
            yes_no_opens_before(i, 14, {"is", "are", "would", "will"}) &&
            !says_any_word(tokens, {"sample", "test", "significance", "confidence", "power", "interval"}))
            advice = true;
        if (w == "success" && lower_word_at(tokens, i + 1) == "rate" && lower_word_at(tokens, i + 2) == "of" &&
            lower_word_at(tokens, i - 1) == "the" &&
            (is_one_of({"what's", "whats"}, lower_word_at(tokens, i - 2)) ||
             (lower_word_at(tokens, i - 2) == "is" && lower_word_at(tokens, i - 3) == "what")) &&
            !says_any_word(tokens, {"test", "interval", "significant", "significance", "compare", "confidence", "sample",
                                    "probability", "chance", "chances", "odds", "likely", "expected"}))
            success_rate = true;
        // "What size solar cover do I need for a 13 by 26 foot pool?": a thing to buy;
        // "what sample size do I need" is a study's.
        if (w == "size" && lower_word_at(tokens, i - 1) == "what" &&
            [&] {
                for (std::size_t k = i + 1; k + 2 < tokens.size() && k <= i + 4; ++k)
                    if (lower_word_at(tokens, k) == "do" && is_one_of({"i", "we"}, lower_word_at(tokens, k + 1)) &&
                        lower_word_at(tokens, k + 2) == "need")
                        return !says_any_word(tokens, {"sample", "samples", "margin", "power", "confidence", "study", "survey",
                                                       "group", "groups", "estimate", "detect"});
                return false;
            }())
            advice = true;
        // "What frame size for someone 178 cm tall?": a size of a thing to buy.
        if (w == "size" && i >= 2 && is_one_of({"what", "which"}, lower_word_at(tokens, i - 2)) &&
            is_one_of({"frame", "shoe", "dress", "ring", "bed", "tyre", "tire", "wheel", "helmet", "glove", "boot", "bra", "wetsuit",
                       "ski", "skis", "bike", "collar", "harness", "crate", "cage", "tank", "nappy", "pram"},
                      lower_word_at(tokens, i - 1)))
            advice = true;
        // "Who had the meanest defence in Serie A in 2021?", "who ran the
        // first clinical trial for scurvy?": a record or the past to look up.
        if (w == "who" && sentence_start(i) &&
            is_one_of({"had", "won", "scored", "held", "ran", "invented", "discovered", "founded", "conducted", "designed",
                       "developed", "wrote", "built", "passes", "passed", "marries", "married", "dies", "died", "kills",
                       "killed"},
                      lower_word_at(tokens, i + 1)))
            past_figure = true;
        // "what's the odds you can actually understand sarcasm": chat with the program.
        if (w == "you" && [&] {
                std::size_t k = i + 1;
                while (k < tokens.size() && k <= i + 3 &&
                       is_one_of({"can", "could", "actually", "really", "even", "ever"}, lower_word_at(tokens, k)))
                    ++k;
                return is_one_of({"understand", "feel", "dream", "laugh", "love", "hate", "sing"}, lower_word_at(tokens, k));
            }())
            meaning = true;
        // "How do I explain a 14-month gap on my CV?"
        if (w == "explain" && is_one_of({"i", "we"}, lower_word_at(tokens, i - 1)) &&
            is_one_of({"do", "should", "can", "could"}, lower_word_at(tokens, i - 2)) && lower_word_at(tokens, i - 3) == "how")
            advice = true;
        // "How long did the first field trial of the vaccine run?": the past, to look up.
        if (w == "how" && lower_word_at(tokens, i + 1) == "long" && lower_word_at(tokens, i + 2) == "did") past_figure = true;
        // "the maximum number of substitutes allowed in rugby": a rule to look up.
        if (is_one_of({"maximum", "minimum", "max", "min"}, w) && lower_word_at(tokens, i + 1) == "number" &&
            says_word_within(tokens, i + 2, i + 8, {"allowed", "permitted", "legal", "allowable"}))
            advice = true;
        // "Is it ok to take ibuprofen ...?", "is it safe to eat ...": advice.
        if (w == "it" && lower_word_at(tokens, i - 1) == "is" &&
            is_one_of({"ok", "okay", "safe", "alright", "fine"}, lower_word_at(tokens, i + 1)) &&
            lower_word_at(tokens, i + 2) == "to" && clause_start(i - 1) &&
            is_one_of({"take", "eat", "drink", "give", "mix", "drive", "swim", "fly", "travel", "wear", "sleep", "freeze", "reheat",
                       "exercise", "bathe", "feed"},
                      lower_word_at(tokens, i + 3)))
            advice = true;
        // "Is it significant if my blood pressure is 14 points higher ...?": a worry about oneself.
        if (w == "significant" && is_one_of({"it", "that", "this"}, lower_word_at(tokens, i - 1)) &&
            lower_word_at(tokens, i - 2) == "is" &&
            is_one_of({"if", "that", "when"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "my")
            advice = true;
        // "How long can live minnows survive in a bucket?": a fact of care, not a lifetime of a model.
        if (w == "how" && lower_word_at(tokens, i + 1) == "long" && is_one_of({"can", "do", "does", "will", "should"}, lower_word_at(tokens, i + 2)))
            for (std::size_t k = i + 3; k < tokens.size() && k <= i + 8; ++k)
                if (is_one_of({"survive", "live", "keep", "stay"}, lower_word_at(tokens, k))) care = true;
        // "Who do I have to report that to?", "can you recommend ...".
        if (w == "who" && sentence_start(i) && is_one_of({"do", "should", "can", "could", "would", "will"}, lower_word_at(tokens, i + 1)))
            advice = true;
        // "Recomend a hymn ..." as often as "recommend".
        if (is_one_of({"recommend", "recomend", "reccomend", "reccommend", "suggest"}, w) &&
            (sentence_start(i) || (i >= 2 && lower_word_at(tokens, i - 1) == "you" && sentence_start(i - 2))))
            advice = true;
        // "the most common reasons people fail": knowledge of the world, not a mode of data.
        if (is_one_of({"common", "frequent", "usual"}, w) && i > 0 && lower_word_at(tokens, i - 1) == "most" &&
            is_one_of({"reasons", "causes", "mistakes", "symptoms", "problems", "complaints", "excuses", "injuries", "errors",
                "questions", "ways", "signs", "side"},
               lower_word_at(tokens, i + 1)))
            advice = true;
        // "Is a sample of 30 always big enough ...?": a rule of thumb asked yes or no.
        if (w == "always")
            for (std::size_t k = 0; k < i && !advice; ++k)
                if (sentence_start(k) && is_one_of({"is", "are", "does", "do", "can", "will", "must"}, lower_word_at(tokens, k)))
                    advice = true;
        // "What's a good cooking time, 9 or 12 min?", "which works better, 80 Hz or
        // 4 Hz?": a choice of two figures asked of experience.
        if ((w == "good" && i > 0 && lower_word_at(tokens, i - 1) == "a") || w == "better" || w == "best")
            for (std::size_t k = i + 1; k + 2 < tokens.size(); ++k) {
                // "9 or 12 min", "80 Hz or 4 Hz".
                const std::size_t o = k + 1 < tokens.size() && is_word(tokens[k + 1]) && tokens[k + 1].lower != "or" ? k + 2 : k + 1;
                if (tokens[k].kind == QuestionTokenKind::Number && lower_word_at(tokens, o) == "or" && o + 1 < tokens.size() &&
                    tokens[o + 1].kind == QuestionTokenKind::Number)
                    advice = true;
            }
        if (w == "what" && is_one_of({"was", "were"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "the" &&
            is_one_of({"average", "mean", "median", "typical", "usual"}, lower_word_at(tokens, i + 3)))
            past_figure = true;
        // "What's the expected lifespan of a boiler fitted in 2011?": a figure to look up.
        const std::size_t the_at = w == "what" ? i + 2 : i + 1;  // after "what is" or "what's"
        if ((is_one_of({"what's", "whats"}, w) || (w == "what" && lower_word_at(tokens, i + 1) == "is")) &&
            lower_word_at(tokens, the_at) == "the" &&
            is_one_of({"expected", "typical", "usual", "normal"}, lower_word_at(tokens, the_at + 1)) &&
            is_one_of({"lifespan", "life", "lifetime", "cost", "price", "salary", "size"}, lower_word_at(tokens, the_at + 2)))
            past_figure = true;
        // "What's the target mean response time for a category 2 call?": a figure
        // someone sets, to look up; a sample's size or power is worked out.
        if ((is_one_of({"what's", "whats"}, w) || (w == "what" && lower_word_at(tokens, i + 1) == "is")) &&
            lower_word_at(tokens, the_at) == "the" &&
            is_one_of({"target", "official", "statutory", "government"}, lower_word_at(tokens, the_at + 1)) &&
            !is_one_of({"sample", "power", "size", "margin", "number"}, lower_word_at(tokens, the_at + 2)))
            advice = true;
        // "check my numbers against last night's draw": news to look up.
        if (is_one_of({"night's", "yesterday's", "today's", "tonight's"}, w) &&
            is_one_of({"draw", "results", "result", "episode", "news"}, lower_word_at(tokens, i + 1)))
            advice = true;
        // "What were Leicester's odds of winning the league in 2015-16?",
        // "what exactly was being tested in the trial of 1925?", "the
        // significance of the 5th of November 1605": the past, to look up.
        if (w == "what" && (is_one_of({"was", "were"}, lower_word_at(tokens, i + 1)) ||
                            (lower_word_at(tokens, i + 1) == "exactly" && is_one_of({"was", "were"}, lower_word_at(tokens, i + 2)))))
            past_figure = true;
        if (w == "significance" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i + 1) == "of") past_figure = true;
        // "What was the significance of Luther's 95 theses?": history, whatever its numbers.
        if (w == "significance" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i + 1) == "of" &&
            is_one_of({"was", "were"}, lower_word_at(tokens, i - 2)))
            history = true;
        // "52% to 48% with a 3-point margin. Does that mean it is a dead heat?"
        if (w == "does" && sentence_start(i) && is_one_of({"that", "this", "it"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "mean") means = true;
        // "How often should I feed a kitten?" asks for advice, not a most frequent value.
        if (w == "advice" || (w == "tips" && is_one_of({"for", "on", "to"}, lower_word_at(tokens, i + 1))) ||
            (w == "how" && lower_word_at(tokens, i + 1) == "often" && lower_word_at(tokens, i + 2) == "should") ||
            // "How often does a farrier need a tetanus booster?"
            (w == "how" && lower_word_at(tokens, i + 1) == "often" && is_one_of({"does", "do"}, lower_word_at(tokens, i + 2)) &&
             says_word_within(tokens, i + 3, i + 7, {"need", "needs"})) ||
            (w == "how" && lower_word_at(tokens, i + 1) == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
             is_one_of({"plan", "prepare", "study", "revise"}, lower_word_at(tokens, i + 3))) ||
            (w == "tips" && i > 0 && is_one_of({"any", "study", "some"}, lower_word_at(tokens, i - 1))))
            advice = true;
    }
    // "In SPSS how do I rename 23 variables?": how to use a program, whatever numbers its setting has.
    if (software && call && !says_a_statistical_function(tokens)) {
        values = 0;
        return true;
    }
    if (history || means || choice || why || advice || (software && (trouble || how))) return true;
    if (past_figure && values == dated) return true;
    // "What's the success rate of IVF at 38?": a figure to look up, beside at most an age.
    if (success_rate && values <= 1) return true;
    if (care && !says_a_lifetime_model(tokens)) return true;
    return values == 0 && ((software && (how || formula)) || meaning || difference || pick);
}

// "Write a short press release about it", "draft an email to the team":
// a request to write a piece of prose asks for no number, whatever
// statistics words the story around it uses.
bool asks_to_write_prose(Tokens tokens) {
    static constexpr std::string_view kWriting[] = {"write", "draft", "compose", "make", "create", "plan", "word", "phrase", "wording"};
    static constexpr std::string_view kProse[] = {"release", "letter",  "email",  "e-mail", "poem",    "essay",
                                                  "story",   "speech",  "post",   "tweet",  "caption", "slogan",
                                                  "article", "blog",    "song",   "joke",   "message", "invitation",
                                                  "apology", "limerick", "haiku", "paragraph", "query", "script",
                                                  "program", "function", "macro", "regex", "timetable", "rota",
                                                  "itinerary", "schedule", "memo", "notice", "announcement",
                                                  "correction"};
    auto in = [](std::span<const std::string_view> list, std::string_view w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    // "is it 'the bilge has been pumped out' or 'the bilge was pumped out'?": which wording is right.
    auto quote = [&](std::size_t i) { return is_quote_mark(tokens, i); };
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i)
        if (tokens[i].lower == "or" && quote(i - 1) && quote(i + 1)) return true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || !in(kWriting, tokens[i].lower)) continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k)
            if (in(kProse, tokens[k].lower)) return true;
    }
    return false;
}

// A question that states no data and says no word of statistics beyond
// everyday ones, whose best reading meets words the capability does not
// use or leaves every stated number unplaced, is not about this model
// ("How many cups of flour go into a loaf?", "What is 17 times 23?", "the
// range of a plane with 853 seats"): it is not read as a capability.
bool writes_a_list(Tokens tokens);

// Whether the question says one of the capability's names of several words
// as written ("z critical value", "standard error of the mean"), when the
// name is no pair of everyday words ("standard error" is also a stream).
bool says_name_phrase(const Model& model, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    WordSet own;
    for (const std::string& w : phrase_words(p->name)) own.insert(normalize_word(w));
    std::vector<std::string> said;
    for (const QuestionToken& t : tokens)
        if (is_word(t))
            for (const std::string& part : split_at(without_apostrophes(t.lower), '-'))
                if (!part.empty()) said.push_back(normalize_word(part));
    auto says = [&](const std::string& text) {
        std::vector<std::string> words;
        for (const std::string& w : phrase_words(text)) words.push_back(normalize_word(w));
        if (words.size() < 2) return false;
        std::size_t content = 0;
        bool uncommon = false;
        static constexpr std::string_view kJoining[] = {"of", "the", "a", "an", "and", "or", "in", "for", "to", "on", "at", "by", "with"};
        std::size_t of_name = 0;
        for (const std::string& w : words) {
            if (std::find(std::begin(kJoining), std::end(kJoining), w) != std::end(kJoining)) continue;
            ++content;
            if (own.contains(w)) ++of_name;
            uncommon = uncommon || (char_count(w) >= 3 && !is_everyday_word(w) && !is_stop_word(w));
        }
        // Two words of the capability's own name at least: "most common" says no mode.
        if (content < 2 || of_name < 2 || (!uncommon && content < 3)) return false;
        return std::search(said.begin(), said.end(), words.begin(), words.end()) != said.end();
    };
    return says(p->name) || std::any_of(p->keywords.begin(), p->keywords.end(), says);
}

// "What fraction of test-takers score below 420?", "what's the chance I get
// no comments": the asked words are an everyday name of a chance.
bool asks_a_chance(Tokens tokens) {
    const std::vector<std::string> asked = asked_quantity_words(tokens);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::string w = normalize_word(asked[i]);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        // "the percentage increase" from one price to another is a change, no share.
        if ((w == "percentage" || w == "percent") && i + 1 < asked.size() &&
            is_one_of({"increase", "decrease", "change", "rise", "drop", "fall", "growth", "difference"}, asked[i + 1]))
            return false;
        return w == "chance" || w == "likely" || w == "likelihood" || w == "probability" || w == "fraction" ||
               w == "proportion" || w == "percentage" || w == "odds";
    }
    return false;
}

// "out of 150 men 48 said yes, and out of 160 women 66", "12 of 40 and 9 of
// 35": two counts of a whole or more are data of shares; "a 95% interval",
// "at the 90 percent confidence": a level of confidence before its interval.
bool states_counts_or_a_level(Tokens tokens) {
    auto number = [&](std::size_t k) { return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Number; };
    auto word = [&](std::size_t k, std::string_view w) { return k < tokens.size() && is_word(tokens[k]) && tokens[k].lower == w; };
    std::size_t counts = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (word(i, "out") && word(i + 1, "of") && number(i + 2)) ++counts;
        else if (number(i) && word(i + 1, "of") && number(i + 2) && tokens[i].value <= tokens[i + 2].value) ++counts;
        const std::size_t after = number(i) && i + 1 < tokens.size() && tokens[i + 1].text == "%" ? i + 2
                                  : number(i) && word(i + 1, "percent")                         ? i + 2
                                                                                                : 0;
        if (after && (word(after, "interval") || word(after, "confidence")) && tokens[i].value >= 50 &&
            tokens[i].value < 100)
            return true;
    }
    return counts >= 2 || (counts == 1 && says_significance(tokens));
}

// "4 or more teams", "6 or fewer right": a tail of a count.
bool asks_a_count_tail(Tokens tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i].kind == QuestionTokenKind::Number && lower_word_at(tokens, i + 1) == "or" &&
            is_one_of({"more", "fewer", "less", "over", "under"}, lower_word_at(tokens, i + 2)))
            return true;
    return false;
}

// Whether the question writes at least so many numbers.
bool states_values(Tokens tokens, std::size_t at_least) {
    return static_cast<std::size_t>(std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
               return t.kind == QuestionTokenKind::Number;
           })) >= at_least;
}

// "Is it likely that the band tours again?", "what are the odds that we win
// the league?", "how likely is it that my boss agrees?": a chance asked of
// a single future event, with no coin, die, rate, share or distribution to
// work it out from, is a forecast, not a probability question. When the best
// reading explains little of its few numbers (places none of them, or one
// while needing three inputs more: "... they weigh cabin bags? mine is 11
// kg", "my committee reads all 312 pages"), the numbers describe the event,
// not a distribution to work from.
bool asks_a_forecast(Tokens tokens, bool numbers_explain_little) {
    // Words of a setting a chance is worked out from.
    static constexpr std::string_view kSettingStems[] = {
        "coin", "dice", "deck", "toss", "roll", "draw", "random", "binomial", "poisson", "normal",
        "exponential", "distribut", "defect", "fail", "average", "standard", "independ", "lotter", "raffle",
        "exactly", "trial", "success", "percent", "test", "p-value", "fisher", "ratio", "sample", "proportion",
        "fraction"};
    static constexpr std::string_view kSettingWords[] = {"card", "cards", "die", "mean", "sd", "rate", "rates", "per", "each", "urn",
                                                         "ball", "balls", "least", "most", "out", "share"};
    bool asked = false;
    std::size_t numbers = 0;
    // "the probability of a 51% attack ever happening": a share that names
    // the event is no chance to work from.
    bool ever = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "ever" && is_one_of({"happen", "happening", "happens", "occur", "occurring"}, lower_word_at(tokens, i + 1)))
            ever = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == QuestionTokenKind::List || (t.text == "%" && !ever)) return false;
        // "kick-off at 3": an hour of the day sets the scene.
        const bool hour = t.kind == QuestionTokenKind::Number && i > 0 && lower_word_at(tokens, i - 1) == "at" &&
                          t.value >= 1 && t.value <= 12 && t.value == std::floor(t.value) &&
                          (i + 1 == tokens.size() || !is_word(tokens[i + 1]) ||
                           is_one_of({"pm", "am", "o'clock", "oclock", "tomorrow", "today", "tonight", "on", "this", "next"},
                                     lower_word_at(tokens, i + 1)));
        if (t.kind == QuestionTokenKind::Number && !hour && ++numbers > 2) return false;
    }
    if (says_numbers_in_words(tokens)) return false;
    // "4 or more teams", "6 or fewer right": a tail of a count, worked out from a rate or a share.
    if (asks_a_count_tail(tokens)) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        // "the probability the government calls an election": a probability
        // without a number to work from is a forecast as a chance is.
        if (w.starts_with("probabil") || w.starts_with("probabl")) {
            // "is there any probability the council lets us run 8 more": a hope, not a model.
            const bool any = i >= 3 && lower_word_at(tokens, i - 1) == "any" && lower_word_at(tokens, i - 2) == "there" &&
                             lower_word_at(tokens, i - 3) == "is";
            if (numbers > (numbers_explain_little ? 2 : ever || any ? 1 : 0)) return false;
            asked = true;
            continue;
        }
        for (std::string_view stem : kSettingStems)
            if (w.starts_with(stem) && !(numbers_explain_little && stem == "fail")) return false;
        if (std::find(std::begin(kSettingWords), std::end(kSettingWords), w) != std::end(kSettingWords)) return false;
        if (w == "likely" && (is_one_of({"how", "is", "more", "less", "it"}, lower_word_at(tokens, i - 1)) || is_one_of({"that", "to"}, lower_word_at(tokens, i + 1))))
            asked = true;
        // "the odds that we win", "what are my odds of ...", "the chance my claim gets turned down".
        if (is_one_of({"odds", "chances", "chance"}, w) &&
            (is_one_of({"that", "my", "our", "your", "his", "her", "their"}, lower_word_at(tokens, i + 1)) ||
             (is_one_of({"the", "my", "our", "your"}, lower_word_at(tokens, i - 1)) && lower_word_at(tokens, i - 2) == "are")))
            asked = true;
    }
    return asked;
}

// "my car fails its MOT with a 12mm chip", "a 3-inch crack": the one
// number of the question sizes a thing, as an adjective does, and is no value
// a chance is worked out from.
bool sizes_the_thing_asked_about(Tokens tokens) {
    static constexpr std::string_view kSizes[] = {"mm", "cm", "m", "km", "inch", "in", "ft", "foot", "metre", "meter",
                                                  "kg", "g", "lb", "oz", "litre", "liter", "ml", "gallon", "tonne", "ton"};
    std::size_t numbers = 0, sized = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number) continue;
        ++numbers;
        std::size_t unit = i + 1;
        if (unit < tokens.size() && tokens[unit].text == "-" && !tokens[unit].space_before) ++unit;
        if (i > 0 && is_one_of({"a", "an"}, lower_word_at(tokens, i - 1)) && is_one_of(kSizes, lower_word_at(tokens, unit)) &&
            !lower_word_at(tokens, unit + 1).empty() && !is_one_of({"of", "per", "or", "and", "to"}, lower_word_at(tokens, unit + 1)))
            ++sized;
    }
    return numbers == 1 && sized == 1;
}

// "P(a post brings a booking) = 0.12", "P(X = 3)": a chance in the notation of probability.
bool writes_probability_notation(Tokens tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].text == "P" && tokens[i + 1].text.starts_with("(") && !tokens[i + 1].space_before) return true;
    return false;
}

// "fair die, probability the first six comes on the 4th throw?", "the chance
// that the first buyer is the 5th person I see": when a first success comes,
// asked as a chance, is a geometric probability in everyday words.
bool asks_when_a_first_success_comes(Tokens tokens) {
    static constexpr std::string_view kTries[] = {"try", "attempt", "roll", "throw", "spin", "toss", "draw", "go", "turn",
                                                  "call", "day", "press", "shot", "pick", "person", "house", "visit", "week"};
    if (!says_any_word(tokens, {"chance", "chances", "probability", "odds", "likely"})) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "first") continue;
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 10; ++k) {
            const std::string_view w = lower_word_at(tokens, k);
            // "on the 4th throw", "the third spin", "roll number 4".
            if (is_later_ordinal_word(w) || (tokens[k].kind == QuestionTokenKind::Number && is_ordinal_suffix(tokens, k + 1)))
                return true;
            if (is_one_of(kTries, w) && lower_word_at(tokens, k + 1) == "number" && k + 2 < tokens.size() &&
                tokens[k + 2].kind == QuestionTokenKind::Number)
                return true;
        }
    }
    return false;
}

// "What do I need on the fourth test to bring my average up to 75?", "how
// many more do we have to close by Friday?", "how many points do we need in
// the last round?": what is still needed to reach a target is arithmetic on
// the numbers so far, however many are listed.
bool asks_what_is_needed_to_reach_a_target(Tokens tokens) {
    // Levels and shares ("80% power", "a margin of 0.03") belong to a sample size.
    for (const QuestionToken& t : tokens)
        if (t.text == "%" || (t.kind == QuestionTokenKind::Number && t.value != std::floor(t.value))) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && lower_word_at(tokens, i + 2) == "more") return true;
        if (!is_one_of({"need", "needed"}, w)) continue;
        // "... need on the fourth one", "... in the last round", "... for the final exam".
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6; ++k) {
            if (!is_one_of({"on", "in", "for", "from"}, lower_word_at(tokens, k)) || !is_one_of({"the", "my", "our"}, lower_word_at(tokens, k + 1))) continue;
            if (is_one_of({"next", "last", "final", "remaining", "fourth", "fifth", "sixth", "third", "second", "other"}, lower_word_at(tokens, k + 2)))
                return true;
        }
    }
    return false;
}

// "the area of a triangle with base 14 cm", "the average value of f(x) =
// x^2 on [0, 3]", "the c of the mean value theorem": geometry of a shape
// and calculus of a function written out are mathematics, whatever
// statistics words they share.
bool asks_geometry_or_calculus(Tokens tokens) {
    static constexpr std::string_view kShapes[] = {"triangle", "circle",  "rectangle", "cylinder", "sphere",
                                                   "cone",     "trapezium", "trapezoid", "parallelogram", "rhombus",
                                                   "hexagon",  "pentagon", "polygon",  "cube",     "prism"};
    static constexpr std::string_view kMeasures[] = {"area", "perimeter", "volume", "circumference", "hypotenuse",
                                                     "radius", "diameter", "angle", "angles", "length", "sides",
                                                     "vertices", "vertex", "median", "medians", "centroid", "altitude", "altitudes",
                                                     "bisector", "bisectors"};
    static constexpr std::string_view kCalculus[] = {"theorem", "derivative", "integral", "integrate", "differentiate",
                                                     "tangent", "value"};
    bool shape = false, measure = false, calculus = false, function = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (is_word(t)) {
            shape = shape || is_one_of(kShapes, t.lower);
            measure = measure || is_one_of(kMeasures, t.lower);
            calculus = calculus || is_one_of(kCalculus, t.lower);
        }
        // "f(x) = x^3": a function of x written with a power of x.
        if (t.lower == "f" && i + 4 < tokens.size() && tokens[i + 1].text == "(" && tokens[i + 2].lower == "x" &&
            tokens[i + 3].text == ")" && tokens[i + 4].text == "=")
            for (std::size_t k = i + 5; k < tokens.size() && k <= i + 8; ++k)
                if (tokens[k].text == "^" || tokens[k].text.find("\u00b2") != std::string::npos ||
                    tokens[k].text.find("\u00b3") != std::string::npos)
                    function = true;
    }
    // "a gate 3.6 m wide and 1.2 m high: how long is the diagonal brace?": Pythagoras.
    const bool diagonal = says_any_word(tokens, {"diagonal", "diagonally"});
    const bool sized =
        says_any_word(tokens, {"wide", "width"}) && says_any_word(tokens, {"high", "height", "tall", "long", "deep"});
    // "the slope of the line through (2, 5) and (6, 17)": two points fix a line exactly.
    std::size_t points = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (tokens[i].kind == QuestionTokenKind::List && t.starts_with("(") && std::count(t.begin(), t.end(), ',') == 1) ++points;
        if (t == "(" && i + 4 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Number && tokens[i + 2].text == "," &&
            tokens[i + 3].kind == QuestionTokenKind::Number && tokens[i + 4].text == ")")
            ++points;
    }
    const bool two_points = points == 2 && says_any_word(tokens, {"line", "slope", "gradient", "distance", "midpoint"});
    return (shape && measure) || (function && calculus) || (diagonal && sized) || two_points;
}

// "Make r the subject of V = (4/3)πr^3", "the next number in 2, 6, 12, 20",
// "the lowest common denominator", "a remainder of 1 when divided by 2, 3,
// 4": school algebra and number work, whatever list it writes, unless it
// names a statistic.
bool asks_school_algebra(Tokens tokens) {
    static constexpr std::string_view kAlgebra[] = {
        "substitute", "simplify", "factorise", "factorize", "quadratic", "polynomial",
        "remainder", "sequence", "sequences", "tangent", "gradient", "subject", "divisible", "lcm", "hcf", "gcd"};
    static constexpr std::string_view kStatistic[] = {
        "mean", "average", "median", "mode", "variance", "deviation", "sd", "probability", "regression", "correlation",
        "test", "interval", "percentile", "quartile", "distribution", "outlier", "outliers", "range", "spread", "critical",
        "df", "freedom", "alpha", "tail"};
    bool algebra = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (is_one_of(kStatistic, w)) return false;
        // "make r the subject of", not "the subjects of a study".
        if (w == "subject" && !(i >= 2 && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i - 3) == "make")) continue;
        if (is_one_of(kAlgebra, w)) algebra = true;
        if (is_one_of({"next", "nth"}, w) && is_one_of({"number", "term", "terms"}, lower_word_at(tokens, i + 1))) algebra = true;
        // "Are 4/10 and 14/35 in proportion?"
        if (w == "proportion" && lower_word_at(tokens, i - 1) == "in" && (i + 1 == tokens.size() || tokens[i + 1].text == "?") &&
            is_one_of({"are", "is"}, lower_word_at(tokens, 0)))
            algebra = true;
        // "3:5 is in the same proportion as x:40".
        if (w == "same" && is_one_of({"proportion", "ratio"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "as")
            algebra = true;
        // "the 20th term of 7, 11, 15, ...".
        if (w == "term" && is_ordinal_suffix(tokens, i - 1)) algebra = true;
        // "the lowest common denominator", not an F ratio's denominator df.
        if (w == "denominator" && lower_word_at(tokens, i - 1) == "common") algebra = true;
        if (w == "scale" && says_any_word(tokens, {"map"})) algebra = true;
    }
    return algebra;
}

// "the root mean square of a 325 V peak", "the elasticity from $4 to $5",
// "R = 1.5 kΩ and C = 22 nF": words only physics, chemistry, engineering or
// economics use name a problem of their own.
bool says_a_science_word(const SearchIndex& index, Tokens tokens) {
    static constexpr std::string_view kScience[] = {
        "voltage", "volts", "resistor", "resistors", "capacitor", "capacitors", "capacitance", "inductance", "inductor",
        "wavelength", "momentum", "torque", "acceleration", "velocity", "elasticity", "enthalpy", "molar", "moles",
        "molarity", "kinetic", "ohm", "ohms", "longitude", "latitude", "newtons", "joules", "bending", "refraction",
        "friction", "bohr", "orbit", "orbital", "hydrogen", "oxygen", "propane", "methane", "combustion", "perihelion",
        "aphelion", "isotope", "isotopes", "compass", "magnetic", "op-amp", "redshift", "galaxy", "luminosity",
        "brightness", "parsec", "parsecs", "depreciation", "depreciate", "depreciated", "depreciating", "amortization", "amortisation", "salvage", "meantone", "mean-tone",
        "equal-tempered", "semitone", "semitones", "handicap", "megawatts", "kilowatts", "horsepower", "humidity", "dew",
        "equity", "cofounders", "carbon-14", "first-order", "second-order", "ghz", "mhz", "amps", "amperes", "force", "forces", "wheelbase", "watts", "restitution", "thermal", "expand", "expands", "expansion", "leverage", "leveraged", "gravity", "gravitational", "ftse", "nasdaq",
        // Named equations of other subjects.
        "drake", "arrhenius", "nernst", "henderson-hasselbalch", "hasselbalch", "navier-stokes", "schrodinger",
        "schrödinger", "black-scholes", "michaelis-menten", "michaelis", "haversine", "pythagoras", "pythagorean", "ladder", "break-even", "breakeven",
        // Genetics and knitting.
        "dna", "genome", "chromosome", "chromosomes", "ribbing", "purl", "purlwise", "knitwise", "crochet",
        // Music and sound.
        "decibel", "decibels", "db", "fortissimo", "pianissimo", "crotchet", "crotchets", "quaver", "quavers", "metronome", "tempo"};
    // A model of that subject names the word itself ("the force on a mass").
    auto own = [&](std::string_view w) {
        return std::binary_search(index.naming_words.begin(), index.naming_words.end(), normalize_word(w));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is_one_of(kScience, lower_word_at(tokens, i)) && !own(lower_word_at(tokens, i))) return true;
        // "how fast is it going when it hits the ground": a falling body.
        if (is_one_of({"hits", "hit", "hitting"}, lower_word_at(tokens, i)) && lower_word_at(tokens, i + 1) == "the" &&
            is_one_of({"ground", "floor", "water", "deck"}, lower_word_at(tokens, i + 2)))
            return true;
        if (is_one_of({"freefall", "free-fall"}, lower_word_at(tokens, i)) ||
            (lower_word_at(tokens, i) == "free" && lower_word_at(tokens, i + 1) == "fall") ||
            (lower_word_at(tokens, i) == "terminal" && lower_word_at(tokens, i + 1) == "velocity"))
            return true;
        // "6/8 and 3/4 time": a time signature.
        if (lower_word_at(tokens, i) == "time" && i >= 3 && tokens[i - 1].kind == QuestionTokenKind::Number &&
            tokens[i - 2].text == "/" && tokens[i - 3].kind == QuestionTokenKind::Number && !tokens[i - 1].space_before &&
            !tokens[i - 2].space_before && is_one_of({"2", "4", "8", "16"}, tokens[i - 1].text) &&
            lower_word_at(tokens, i + 1) != "of")
            return true;
        // "factor of safety if the yield strength is 250 MPa", "a safety factor of 2".
        if ((lower_word_at(tokens, i) == "factor" && lower_word_at(tokens, i + 1) == "of" &&
             is_one_of({"safety", "saftey"}, lower_word_at(tokens, i + 2))) ||
            (is_one_of({"safety", "saftey"}, lower_word_at(tokens, i)) && is_one_of({"factor", "factors"}, lower_word_at(tokens, i + 1))))
            return true;
        // "how many units to break even".
        if (is_one_of({"break", "breaking"}, lower_word_at(tokens, i)) && lower_word_at(tokens, i + 1) == "even") return true;
        // "carbon-14", "uranium-238": an isotope.
        if (is_one_of({"carbon", "uranium", "iodine", "cobalt", "radium", "strontium", "caesium", "cesium", "potassium"},
                      lower_word_at(tokens, i)) &&
            i + 2 < tokens.size() && tokens[i + 1].text == "-" && tokens[i + 2].kind == QuestionTokenKind::Number)
            return true;
    }
    return false;
}

// "4, 6 and 12 ohms wired in parallel: the equivalent resistance?": a
// circuit's value, unless a chance of working or failing is asked of it.
bool asks_a_circuit_value(Tokens tokens) {
    if (says_any_word(tokens, {"reliability", "reliable", "probability", "chance", "chances", "fail", "fails", "failure",
                               "failures", "work", "works", "working"}))
        return false;
    const bool circuit = says_any_word(tokens, {"ohm", "ohms", "resistor", "resistors", "capacitor", "capacitors",
                                                "inductor", "inductors", "kilohms", "farads", "microfarads"});
    bool equivalent = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (is_one_of({"equivalent", "total", "combined", "effective"}, lower_word_at(tokens, i)) &&
            is_one_of({"resistance", "capacitance", "inductance"}, lower_word_at(tokens, i + 1)))
            equivalent = true;
    return equivalent || (circuit && says_any_word(tokens, {"parallel", "series"}));
}

// "the fewest weighings to find the fake coin", "knights and knaves",
// "how many squares on a chessboard": a puzzle of logic or counting,
// unless a chance is asked of it.
bool asks_a_puzzle(Tokens tokens) {
    if (says_any_word(tokens, {"probability", "chance", "chances", "odds", "likely", "expected", "random", "randomly"})) return false;
    return says_any_word(tokens, {"knaves", "knave", "chessboard", "riddle"}) ||
           (says_any_word(tokens, {"weighings"}) && says_any_word(tokens, {"coin", "coins", "fake", "counterfeit", "balls"}));
}

// "How many hours do I have left to study?", "37 of them fail: how many
// pass?", "one tablet per 4 kg: how many tablets?": time left, what remains
// of a count and how much of a household thing to use are arithmetic. A
// chance, an expectation, an average or a failure time asked alike is not.
bool asks_everyday_arithmetic(Tokens tokens) {
    static constexpr std::string_view kTimeUnits[] = {"seconds", "minutes", "hours", "days", "weeks", "months", "years"};
    static constexpr std::string_view kHouseholdThings[] = {
        "tablets", "pills", "capsules", "doses", "scoops", "skeins", "tins", "cans", "rolls", "bottles", "tiles",
        "sheets", "cups", "spoons", "teaspoons", "tablespoons", "litres", "liters", "gallons", "planks", "bricks",
        "slices", "portions", "servings", "packets", "boils", "kettles", "kettlefuls", "jugs", "pots", "loaves"};
    // "What proportion of 260 is 91?": one number as a part of another, and nothing more asked.
    for (std::size_t i = 0; i + 5 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "what" &&
            is_one_of({"proportion", "percentage", "percent", "fraction", "share"}, lower_word_at(tokens, i + 1)) &&
            lower_word_at(tokens, i + 2) == "of" && tokens[i + 3].kind == QuestionTokenKind::Number &&
            is_one_of({"is", "are"}, lower_word_at(tokens, i + 4)) && tokens[i + 5].kind == QuestionTokenKind::Number &&
            (i + 6 == tokens.size() || (i + 7 == tokens.size() && (tokens[i + 6].text == "?" || tokens[i + 6].text == "."))))
            return true;
    // "56 pipes at £85 each: what's the total bill before VAT?"
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "total" &&
            is_one_of({"bill", "cost", "price", "charge", "spend", "fee", "fees", "payment"}, lower_word_at(tokens, i + 1)) &&
            !says_any_word(tokens, {"mean", "average", "expected", "probability", "chance", "variance", "sd", "deviation"}))
            return true;
    // "How much longer will it take at 19 C?"
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "how" && lower_word_at(tokens, i + 1) == "much" &&
            is_one_of({"longer", "sooner", "later", "earlier"}, lower_word_at(tokens, i + 2)) && !says_a_lifetime_model(tokens))
            return true;
    // "one every 8 m for 2.4 km. How many trees?": posts or plants spaced along a length.
    bool how_many = false, spaced = false;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) == "how" && lower_word_at(tokens, i + 1) == "many") how_many = true;
        if (lower_word_at(tokens, i) == "every" && tokens[i + 1].kind == QuestionTokenKind::Number &&
            is_one_of({"m", "metres", "meters", "metre", "meter", "cm", "mm", "km", "ft", "feet", "foot", "yards", "yard",
                       "inches", "inch", "miles", "mile"},
                      lower_word_at(tokens, i + 2)))
            spaced = true;
    }
    if (how_many && spaced) return true;
    // "How many boxes can I carry?", "... fit in a van with 5.8 cubic metres": what fits a load or a space.
    for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "how" || lower_word_at(tokens, i + 1) != "many") continue;
        for (std::size_t k = i + 2; k + 2 < tokens.size() && k <= i + 12; ++k) {
            if (is_one_of({"can", "could", "will", "would"}, lower_word_at(tokens, k)) &&
                is_one_of({"i", "we", "you", "it", "they"}, lower_word_at(tokens, k + 1)) &&
                is_one_of({"carry", "fit", "load", "stack", "pack", "store", "hold", "seat", "afford"}, lower_word_at(tokens, k + 2)))
                return true;
            if (is_one_of({"fit", "fits"}, lower_word_at(tokens, k)) && is_one_of({"in", "into", "on", "onto", "along", "across", "inside", "round", "around", "under"}, lower_word_at(tokens, k + 1)))
                return true;
        }
    }
    // "how much flour instead of 320 g to keep it in proportion?": a recipe scaled.
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "proportion" && lower_word_at(tokens, i - 1) == "in" &&
            (i + 1 == tokens.size() || !is_word(tokens[i + 1])))
            for (std::size_t k = 0; k + 1 < i; ++k)
                if (lower_word_at(tokens, k) == "how" && is_one_of({"much", "many"}, lower_word_at(tokens, k + 1))) return true;
    // "How many square metres of turf for a lawn 7.5 m by 3.6 m?": an area.
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "how" && is_one_of({"many", "much"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"square", "cubic", "sq"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"metres", "meters", "feet", "foot", "yards", "miles", "kilometres", "kilometers", "inches", "centimetres",
                       "centimeters", "m", "ft"},
                      lower_word_at(tokens, i + 3)))
            return true;
    // "What's the percentage increase from 612 to 749?", "65% off: the final price?",
    // "noon at 75°W: what time is it at 30°E?"
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) == "what" && lower_word_at(tokens, i + 1) == "time" &&
            ((lower_word_at(tokens, i + 2) == "is" && lower_word_at(tokens, i + 3) == "it") ||
             (lower_word_at(tokens, i + 2) == "will" && lower_word_at(tokens, i + 3) == "it")))
            return true;
        if (is_one_of({"percentage", "percent"}, lower_word_at(tokens, i)) &&
            is_one_of({"increase", "decrease", "change", "rise", "drop", "fall"}, lower_word_at(tokens, i + 1)))
            return true;
        if ((tokens[i].text == "%" || lower_word_at(tokens, i) == "percent") && lower_word_at(tokens, i + 1) == "off") return true;
        // "34 out of 40: what percentage is that?", "10,935 m: what's that in feet?"
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "what" && is_one_of({"percentage", "percent"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "is" &&
            is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 3)))
            return true;
        // "what's that in feet?", "what is that in grams?", "is that in square feet?"
        if (is_one_of({"that", "it", "this"}, w) && i > 0 &&
            is_one_of({"is", "what's", "whats", "that's"}, lower_word_at(tokens, i - 1)) && lower_word_at(tokens, i + 1) == "in") {
            const std::size_t unit = is_one_of({"square", "cubic"}, lower_word_at(tokens, i + 2)) ? i + 3 : i + 2;
            if (is_one_of({"feet", "foot", "miles", "metres", "meters", "km", "kilometres", "kilometers", "inches", "pounds", "kg",
                           "kilos", "stone", "litres", "liters", "gallons", "celsius", "fahrenheit", "euros", "dollars", "yards",
                           "ounces", "grams", "cm", "mm", "mpg", "acres", "hectares"},
                          lower_word_at(tokens, unit)))
                return true;
        }
        // "What is 3 squared plus 4 squared?", "48 divided by 6", "17 times 23":
        // numbers joined by the words of arithmetic.
        if (tokens[i].kind == QuestionTokenKind::Number) {
            const std::string_view op = lower_word_at(tokens, i + 1);
            std::size_t next = i + 2;
            if (is_one_of({"divided", "multiplied"}, op) && lower_word_at(tokens, next) == "by") ++next;
            const bool joined = is_one_of({"plus", "minus", "times", "divided", "multiplied"}, op) && next < tokens.size() &&
                                tokens[next].kind == QuestionTokenKind::Number;
            if ((joined || (is_one_of({"squared", "cubed"}, op) && says_any_word(tokens, {"plus", "minus", "times"}))) &&
                !says_any_word(tokens, {"mean", "average", "sd", "deviation", "variance", "probability", "chance", "error",
                                        "interval", "test", "sample", "chi", "expected"}))
                return true;
        }
        // "How many grams is 3/4 cup of sugar?", "how many ml are in 2 tablespoons?": a conversion.
        const std::size_t unit_at = is_one_of({"square", "cubic"}, lower_word_at(tokens, i + 2)) ? i + 3 : i + 2;
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" &&
            is_one_of({"acres", "hectares", "grams", "kilograms", "kg", "ounces", "oz", "pounds", "lbs", "cups", "ml", "millilitres", "milliliters",
                       "litres", "liters", "teaspoons", "tablespoons", "tbsp", "tsp", "pints", "quarts", "gallons", "inches",
                       "feet", "yards", "miles", "km", "kilometres", "kilometers", "metres", "meters", "cm", "mm", "stone"},
                      lower_word_at(tokens, unit_at)) &&
            is_one_of({"is", "are", "in", "make", "makes", "to", "per", "does", "do", "would", "will", "and"}, lower_word_at(tokens, unit_at + 1)) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "sd", "deviation", "sample", "expected"}))
            return true;
        // "The recipe is for a 20 cm tin: what factor do I scale the ingredients by?"
        if (is_one_of({"recipe", "recipes", "ingredients"}, w) &&
            says_any_word(tokens, {"scale", "double", "halve", "tin", "serves", "feeds", "multiply", "convert"}) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "sd", "deviation", "median", "test"}))
            return true;
        // "What do I pay now?", "what will I pay for 3 nights?"
        if (w == "what" && is_one_of({"do", "will", "would", "should"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"pay", "sell", "charge", "scale"}, lower_word_at(tokens, i + 3)) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "expected", "expect"}))
            return true;
        // "a 1:2:4 concrete mix", "leaves are 60:1 ... what should I mix in": parts of a mix written as a ratio.
        if (tokens[i].kind == QuestionTokenKind::Number && i + 2 < tokens.size() && tokens[i + 1].text == ":" &&
            tokens[i + 2].kind == QuestionTokenKind::Number &&
            ((i + 4 < tokens.size() && tokens[i + 3].text == ":" && tokens[i + 4].kind == QuestionTokenKind::Number &&
              says_any_word(tokens, {"ratio", "parts"})) ||
             says_any_word(tokens, {"mix", "mixing", "dilute", "dilution"})) &&
            !says_any_word(tokens, {"fit", "fits", "test", "expected", "expect", "expects", "goodness", "chi", "chi-square",
                                    "observed", "counts", "sample", "significance"}))
            return true;
        // "1.5 million hours - how many years is that?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && is_one_of(kTimeUnits, lower_word_at(tokens, i + 2)) &&
            is_one_of({"is", "'s"}, lower_word_at(tokens, i + 3)) && is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 4)))
            return true;
        // "How much sand do I need for 350 kg of concrete?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "much" && lower_word_at(tokens, i + 3) == "do" && is_one_of({"i", "we", "you"}, lower_word_at(tokens, i + 4)) &&
            lower_word_at(tokens, i + 5) == "need")
            return true;
    }
    bool failure = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text == "%" || tokens[i].kind == QuestionTokenKind::List) return false;
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (w.starts_with("probab") || w.starts_with("expect") || w.starts_with("surviv") || w.starts_with("reliab") ||
            w.starts_with("likel") ||
            is_one_of({"chance", "chances", "odds", "average", "mean", "median", "rate", "percent", "typically", "usually"}, w))
            return false;
        failure = failure || w.starts_with("fail");
    }
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "how" || lower_word_at(tokens, i + 1) != "many") continue;
        // "how many 200 m skeins": a size of the thing may stand before it.
        std::size_t thing = i + 2;
        if (tokens[thing].kind == QuestionTokenKind::Number) {
            ++thing;
            if (thing + 1 < tokens.size() && is_word(tokens[thing]) && char_count(tokens[thing].lower) <= 2) ++thing;
        }
        if (is_one_of(kHouseholdThings, lower_word_at(tokens, thing))) return true;
        const std::string_view what = lower_word_at(tokens, i + 2);
        // "the meter said 45213, now 46089: how many units have I used?"
        if (what == "units" && says_any_word(tokens, {"meter"})) return true;
        // "won 14, drawn 6: at 3 points a win, how many points is that?"
        if (what == "points" && says_any_word(tokens, {"won", "win", "wins", "drawn", "draw", "drew"})) return true;
        // "how many lengths of a 25 m pool make up a mile?", "how many tablespoons in a cup?"
        for (std::size_t k = i + 3; k + 1 < tokens.size() && k <= i + 9; ++k) {
            const std::string_view a = lower_word_at(tokens, k), b = lower_word_at(tokens, k + 1);
            const bool joins = (a == "in" && is_one_of({"a", "an", "one"}, b)) || (a == "make" && b == "up") ||
                               (a == "makes" && b == "up") || (a == "make" && b == "a");
            if (!joins) continue;
            const std::size_t u = (b == "up" && is_one_of({"a", "an", "one"}, lower_word_at(tokens, k + 2))) ? k + 3 : k + 2;
            if (is_one_of({"mile", "kilometre", "kilometer", "km", "metre", "meter", "litre", "liter", "gallon", "pint", "pound",
                           "kilo", "kilogram", "kg", "cup", "ounce", "foot", "inch", "yard", "marathon", "tonne", "ton", "hour",
                           "day", "week", "year", "decade", "century", "dozen"},
                          lower_word_at(tokens, u)))
                return true;
        }
        if (is_one_of(kTimeUnits, what) && !failure)
            for (std::size_t k = i + 3; k < tokens.size() && k <= i + 9; ++k)
                if (is_one_of({"left", "until", "till", "remain", "remaining"}, lower_word_at(tokens, k))) return true;
        std::size_t k = i + 2;
        if (what == "of" && lower_word_at(tokens, k + 1) == "them") k += 2;
        if (is_one_of({"will", "would", "do", "did", "are", "were"}, lower_word_at(tokens, k))) ++k;
        if (is_one_of({"pass", "passed", "passes", "remain", "remained", "succeed", "succeeded", "left", "work", "worked"},
                      lower_word_at(tokens, k)) &&
            failure)
            return true;
    }
    return false;
}

// "What is the sum of 14, 22 and 35?", "the product of 4, 5 and 6": a sum
// or a product of numbers is arithmetic, unless a word of statistics asks
// for more ("the sum of squared deviations", "the nth root of the product").
bool asks_a_sum_or_product(const Model& model, const SearchIndex& index, Tokens tokens) {
    bool asked = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (is_one_of({"mean", "average", "median", "mode", "range", "root", "squared", "squares", "deviation", "deviations",
                "probability", "chance", "expected", "frequency", "frequencies"},
               w))
            return false;
        if (w.starts_with("regress") || w.starts_with("correl")) return false;
        // "the sum of the first 50 odd numbers": a series of numbers, not chances of odds.
        if (is_one_of({"sum", "total"}, w) && lower_word_at(tokens, i + 1) == "of" && lower_word_at(tokens, i + 2) == "the" &&
            lower_word_at(tokens, i + 3) == "first" && i + 4 < tokens.size() && tokens[i + 4].kind == QuestionTokenKind::Number &&
            is_one_of({"odd", "even", "natural", "whole", "positive", "prime", "square", "counting", "cube"},
                      lower_word_at(tokens, i + 5)))
            return true;
        // "the total of y": a symbol names data.
        if (is_one_of({"sum", "total", "product"}, w) && lower_word_at(tokens, i + 1) == "of" &&
            char_count(lower_word_at(tokens, i + 2)) != 1)
            asked = true;
    }
    return asked && !says_statistics_word(model, index, tokens);
}

// "each way bet, 5 at 12/1 ... how much do I get back?": the return on a
// stake at given odds is arithmetic; a chance or an expected value asked of
// a bet is not this.
bool asks_a_betting_return(Tokens tokens) {
    bool bet = false, how_much = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        if (w == "probability" || w == "chance" || w == "chances" || w == "expected" || w == "expectation" ||
            w == "average" || w == "mean")
            return false;
        bet = bet || w == "bet" || w == "bets" || w == "stake" || w == "wager" || w == "accumulator" || w == "payout";
        // "how much do I get back", "what do I win", "my total return".
        how_much = how_much || (w == "much" && i > 0 && tokens[i - 1].lower == "how") ||
                   ((w == "win" || w == "collect") && i >= 2 && tokens[i - 2].lower == "do") ||
                   ((w == "return" || w == "returns") && i > 0 && is_one_of({"my", "total", "the"}, tokens[i - 1].lower));
    }
    return bet && how_much;
}

// "with probability 1/3", "a credit-weighted average": chances or weights
// written beside their values are data, though no number is placed yet.
bool states_a_chance_or_weights(Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.find("weighted") != std::string_view::npos || w == "weights") return true;
        // "probabilty 0.15": a misspelt chance is still a chance.
        if (is_one_of({"probability", "probabilities", "chance", "chances"}, w) || one_edit_apart(w, "probability"))
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
                if (tokens[k].kind == QuestionTokenKind::Number) return true;
    }
    return false;
}

// Four numbers at most, and no counts, level, chances or weights among them,
// nor a share beside two counts ("64% last year; of 150 this year 105
// passed"): the numbers of a setting rather than data.
bool states_few_values_and_no_data(Tokens tokens) {
    std::size_t numbers = 0, shares = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number && tokens[i].kind != QuestionTokenKind::List) continue;
        ++numbers;
        if (tokens[i].kind == QuestionTokenKind::Number && i + 1 < tokens.size() &&
            (tokens[i + 1].text == "%" || lower_word_at(tokens, i + 1) == "percent"))
            ++shares;
    }
    if (numbers > 4 || (shares == 1 && numbers >= 3)) return false;
    return !states_counts_or_a_level(tokens) && !states_a_chance_or_weights(tokens);
}

// "How many ways can I arrange the letters of BANANA?": counting
// arrangements is combinatorics, unless a chance is asked of them.
bool asks_to_count_arrangements(Tokens tokens) {
    bool ways = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.starts_with("probab") || is_one_of({"chance", "chances", "likely", "odds", "likelihood"}, w)) return false;
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && lower_word_at(tokens, i + 2) == "ways") ways = true;
        // "How many squares are there on a chessboard?": figures counted in a picture.
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" &&
            is_one_of({"squares", "triangles", "rectangles", "diagonals", "handshakes"}, lower_word_at(tokens, i + 2)) &&
            (lower_word_at(tokens, i + 3) == "are" || lower_word_at(tokens, i + 3) == "does" || lower_word_at(tokens, i + 3) == "can"))
            ways = true;
    }
    return ways;
}

// "Split 500 between them in proportion to their ages, 4, 7 and 9: how much
// does each get?": sharing out an amount is arithmetic, however many numbers.
bool asks_to_share_in_proportion(Tokens tokens) {
    bool share = false, proportion = false, each = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        // "a fair distribution of chores between kids aged 9, 13 and 16".
        if (is_one_of({"fair", "unfair", "even"}, w) &&
            is_one_of({"distribution", "split", "share", "division", "way"}, lower_word_at(tokens, i + 1)) &&
            says_any_word(tokens, {"between", "among", "amongst"}) &&
            !says_any_word(tokens, {"probability", "chance", "chances", "expected", "test", "coin", "die", "dice"}))
            return true;
        if (is_one_of({"split", "splitting", "share", "shared", "sharing", "divide", "divided", "dividing", "distribute",
                       "distributed", "apportion"},
                      w))
            share = true;
        if ((w == "proportion" && lower_word_at(tokens, i - 1) == "in" && lower_word_at(tokens, i + 1) == "to") ||
            (w == "ratio" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i - 2) == "in") ||
            w == "proportionally" || (w == "pro" && lower_word_at(tokens, i + 1) == "rata") ||
            (is_one_of({"equally", "evenly"}, w) && is_one_of({"among", "amongst", "between", "across"}, lower_word_at(tokens, i + 1))))
            proportion = true;
        auto gets = [&](std::size_t k) { return is_one_of({"get", "gets", "receive", "receives", "pay", "pays"}, lower_word_at(tokens, k)); };
        if (w == "each" && (lower_word_at(tokens, i - 1) == "does" || lower_word_at(tokens, i - 1) == "will" || gets(i + 1) || gets(i + 2)))
            each = true;
    }
    return share && proportion && each;
}

// The check that finds the question reads nothing, or nullptr; the name is
// traced with the readings.
const char* why_reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens,
                              const std::vector<Reading>& readings) {
    // A question no reading fits whole, in words that questions of other
    // subjects say far more often than this model's questions ("will 19mm
    // shelves sag over a 900mm span?"), asks nothing of these capabilities.
    // Written data ("how often does 7 appear in 3, 7, 7, 9?") stays the
    // model's whatever words surround it.
    if (model.other_subject && std::none_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); }) &&
        !writes_a_list(tokens) && model.other_subject(asked))
        return "everyday words";
    if (asks_to_solve_an_equation(tokens) && !says_statistics_word(model, index, tokens, true)) return "equation";
    if (asks_matrix_algebra(tokens)) return "matrix algebra";
    if (asks_geometry_or_calculus(tokens)) return "geometry or calculus";
    const Reading& top = readings.front();
    const bool word_doubt =
        std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
    if (says_a_science_word(index, tokens) && !says_statistics_word(model, index, tokens, true, true, true) &&
        !says_name_phrase(model, tokens, top) && (!writes_a_list(tokens) || word_doubt) && !states_counts_or_a_level(tokens))
        return "science";
    if (asks_a_circuit_value(tokens)) return "circuit";
    if (asks_a_puzzle(tokens)) return "puzzle";
    if (asks_school_algebra(tokens)) return "school algebra";
    if (asks_what_someone_means(tokens) && !states_data(tokens, readings)) return "what someone means";
    if (asks_to_write_prose(tokens) && !states_data(tokens, readings)) return "prose";
    std::size_t values = 0;
    // Numbers that tell the setting of a question of knowledge are no data.
    const bool knowledge = asks_knowledge_not_a_result(tokens, values);
    if (knowledge && (values == 0 || (values <= 4 && !writes_a_list(tokens)))) return "knowledge";
    // "gave 165, 160, 95 and 162 psi ... What should I do next?": readings
    // asked about in words no model of data uses, and no result named.
    if (knowledge && !says_statistics_word(model, index, tokens, true, true, true) && doubts_named_result(top))
        return "knowledge";
    if (asks_what_is_needed_to_reach_a_target(tokens) && !says_statistics_word(model, index, tokens, true, true))
        return "target";
    if (asks_a_betting_return(tokens)) return "betting return";
    if (asks_to_share_in_proportion(tokens)) return "sharing in proportion";
    if (asks_to_count_arrangements(tokens)) return "counting arrangements";
    if (asks_a_sum_or_product(model, index, tokens)) return "sum or product";
    if (asks_when_a_first_success_comes(tokens)) return nullptr;
    const bool numbers_unplaced = !states_no_value(tokens) && top.inputs.empty() && top.unread > 0;
    // A reading that places one number and still needs three inputs or more
    // ("the probability my committee reads all 312 pages") explains as little.
    const bool explains_little = numbers_unplaced || (top.inputs.size() == 1 && top.unread == 0 &&
                                                      (top.needs.size() >= 3 || sizes_the_thing_asked_about(tokens)));
    if (asks_a_forecast(tokens, explains_little)) return "forecast";
    if (asks_everyday_arithmetic(tokens) && !writes_a_list(tokens)) return "everyday arithmetic";
    // Beside the few numbers of a setting that the reading cannot place, a
    // term other subjects share ("survive a vote of no confidence") does not
    // outweigh the phrase.
    // A chance whose reading places two values or more and needs and doubts
    // nothing ("1 in 8 who come to a free trial class buy ...") is the question's own.
    const bool fits_whole =
        top.needs.empty() && top.unread == 0 && top.inputs.size() >= 2 && top.doubts.empty() && asks_a_chance(tokens);
    if (says_an_everyday_phrase(tokens) && !fits_whole && !writes_a_list(tokens) && !states_counts_or_a_level(tokens) &&
        !says_statistics_word(model, index, tokens, true, true,
                              (word_doubt || numbers_unplaced) && states_few_values_and_no_data(tokens)))
        return "everyday phrase";
    if ((states_no_value(tokens) || top.inputs.empty()) && asks_statistic_of_plural_things(model, tokens, top)) return nullptr;
    if (asks_statistic_of_one_thing_without_data(model, tokens, top)) return "statistic of one thing, no data";
    // "the median of the daily milk yield: 11.5; 9.8; ...": a thing whose values are listed is data.
    if (asks_statistic_of_one_thing(model, tokens, top) && !says_statistics_word(model, index, tokens, true) &&
        !writes_a_list(tokens))
        return "statistic of one thing";
    if (!word_doubt && !numbers_unplaced) {
        if (!states_no_value(tokens) || !top.inputs.empty()) return nullptr;
        if (names_only_inputs(model, index, tokens, top)) return "names only inputs";
        if (names_no_capability_in_everyday_words(model, index, tokens, top)) return "everyday words";
        if (!speaks_of_a_set_of_values(tokens) && !says_statistics_word(model, index, tokens) &&
            speaks_of_another_thing(model, tokens, top))
            return "everyday words, no data";
        return nullptr;
    }
    if (asks_how_many_to_estimate_within(tokens) && !top.inputs.empty()) return nullptr;
    if ((asks_beyond_the_capability(top) || asks_to_order(tokens)) && !fits_some_reading(tokens, readings) &&
        !says_statistics_word(model, index, tokens, true) && !says_whole_name(model, tokens, top) &&
        !states_counts_or_a_level(tokens) && !asks_whether_a_coin_or_die_is_fair(tokens))
        return "beyond the capability";
    if (states_data(tokens, readings)) return nullptr;
    if (says_name_phrase(model, tokens, top)) return nullptr;
    // A chance asked of a setting whose numbers fill two inputs or more
    // ("normal with mean 500 ... below 420") is a probability question in
    // everyday words; a chance beside one number is a forecast.
    if (top.inputs.size() >= 2 && top.unread == 0 && asks_a_chance(tokens)) return nullptr;
    // A reading in doubt that places none of the question's few numbers
    // explains little of it; unless counts, a level, chances or weights are stated or
    // a term only statistics uses is said ("McNemar", "Weibull", "SEM"), the
    // terms it meets are those of another subject ("the budget variance",
    // "magnetic deviation", "what proportion of the carbon-14 remains").
    if (numbers_unplaced && !top.doubts.empty() && states_few_values_and_no_data(tokens) &&
        !says_statistics_word(model, index, tokens, true, true, true))
        return "places none of its numbers";
    // "about 2.6 teams turn up late ... the chances that 4 or more do": a
    // chance of a count's tail beside a rate or a share is a model's.
    const bool tail_of_a_count = asks_a_chance(tokens) && asks_a_count_tail(tokens) && states_values(tokens, 2);
    if (!says_statistics_word(model, index, tokens) && !writes_probability_notation(tokens) && !tail_of_a_count &&
        !(states_counts_or_a_level(tokens) && says_significance(tokens)))
        return "no statistics word";
    // Numbers the reading cannot place, beside words of statistics that
    // everyday speech uses as often ("drew 1-1 ... how many points", "a time
    // trial in 26 min"), are arithmetic of a setting, not data.
    if ((word_doubt || numbers_unplaced) && !states_no_value(tokens) && !states_counts_or_a_level(tokens) &&
        !says_statistics_word(model, index, tokens, false, true) && !writes_probability_notation(tokens) && !tail_of_a_count)
        return "only common words beside numbers";
    // Without values, a word doubt and fewer than two words of the
    // capability's own name ("explain ... in simple terms") name nothing.
    if (!word_doubt || !states_no_value(tokens) || says_numbers_in_words(tokens)) return nullptr;
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return nullptr;
    WordSet said;
    // "moved two squares" says no word of "comparing two survival curves".
    for (const std::string& w : question_words(tokens))
        if (!number_word_value(w)) said.insert(normalize_word(w));
    std::size_t named = 0;
    for (const std::string& w : distinctive_word_set(p->name))
        if (said.contains(w)) ++named;
    return named < 2 ? "fewer than two name words" : nullptr;
}

bool reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens,
                   const std::vector<Reading>& readings) {
    const char* why = why_reads_nothing(model, index, asked, tokens, readings);
    if (why && trace_on()) std::fprintf(stderr, "read as nothing: %s\n", why);
    return why != nullptr;
}

// "still sitting there after 40 minutes", "still working after 500 hours":
// what is still so after a time lasts beyond it.
bool still_before(Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "after") return false;
    for (std::size_t k = i; k-- > 0 && i - k <= 6;) {
        const std::string& t = tokens[k].text;
        if (t == "." || t == "?" || t == "!" || t == ";" || t == ",") return false;
        if (is_negation(tokens[k].lower)) return false;
        if (tokens[k].lower == "still") return true;
    }
    return false;
}

// The side of a value the question's words ask about: "taller than 175",
// "exceeds $53,000", "under 60", "no more than 2 hours" (+1 above, -1 below,
// 0 when neither or both are said), with the word that says it.
std::pair<int, std::string> stated_side(Tokens tokens) {
    // "warmer than 18.5 C", "colder than 2 C": a temperature's comparatives too.
    static const WordSet* above_than = normalized_set(std::array<std::string_view, 13>{
        "more", "greater", "larger", "bigger", "higher", "taller", "longer", "heavier", "older", "faster", "later",
        "warmer", "hotter"});
    static const WordSet* below_than = normalized_set(std::array<std::string_view, 13>{
        "less", "fewer", "smaller", "lower", "shorter", "lighter", "younger", "slower", "earlier", "cheaper", "sooner",
        "colder", "cooler"});
    static const WordSet* above_alone = normalized_set(std::array<std::string_view, 9>{
        "above", "over", "exceed", "exceeds", "exceeding", "beyond", "outlast", "outlasts", "outlive"});
    static const WordSet* below_alone = normalized_set(std::array<std::string_view, 4>{"below", "under", "within", "before"});
    // A number spelled out ("over eighty five", "under two point five").
    auto is_number = [&](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number ||
               (is_word(t) && (number_word_value(t.lower).has_value() || t.lower == "hundred" || t.lower == "point"));
    };
    // A number follows within two tokens ("than $53,000", "under 60"); after
    // "within", also past "the first" ("within the first 500 hours"), while
    // "over the next 14 days" stays a span of time, not a side.
    auto number_after = [&](std::size_t i) {
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 2; ++k)
            if (is_number(tokens[k])) return true;
        return tokens[i].lower == "within" && i + 3 < tokens.size() && tokens[i + 1].lower == "the" &&
               tokens[i + 2].lower == "first" && tokens[i + 3].kind == QuestionTokenKind::Number;
    };
    // "less then 12.5", "greater then 26": a common slip for "than".
    auto than_at = [&](std::size_t i) {
        return i < tokens.size() && (tokens[i].lower == "than" || tokens[i].lower == "then");
    };
    int side = 0;
    std::string word;
    auto say = [&](int s, const std::string& w) {
        if (side != 0 && side != s) side = 2;
        else if (side == 0) { side = s; word = w; }
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "xbar < 4.8", "X > 26": a comparison sign before a value, though
        // not "p < 0.05", a significance level.
        if (tokens[i].kind == QuestionTokenKind::Symbol && i + 1 < tokens.size() &&
            tokens[i + 1].kind == QuestionTokenKind::Number && i > 0 && is_word(tokens[i - 1]) &&
            tokens[i - 1].lower != "p" && tokens[i - 1].lower != "alpha" && tokens[i - 1].lower != "\u03b1") {
            const std::string& t = tokens[i].text;
            if (t == "<" || t == "\u2264" || t == "<=") say(-1, t);
            else if (t == ">" || t == "\u2265" || t == ">=") say(1, t);
        }
        if (!is_word(tokens[i])) continue;
        const std::string n = normalize_word(tokens[i].lower);
        const bool negated = i > 0 && (tokens[i - 1].lower == "no" || tokens[i - 1].lower == "not");
        if (than_at(i + 1) && number_after(i + 1)) {
            if (above_than->contains(n)) say(negated ? -1 : 1, tokens[i].lower + " than");
            else if (below_than->contains(n)) say(negated ? 1 : -1, tokens[i].lower + " than");
        } else if (number_after(i)) {
            if (above_alone->contains(n)) say(1, tokens[i].lower);
            else if (below_alone->contains(n)) say(-1, tokens[i].lower);
            else if (still_before(tokens, i)) say(1, "still ... after");
        }
    }
    if (side == 2) return {0, {}};
    return {side, word};
}

// A count bound negated ("not more than 4", "no fewer than 3") asks for the
// bound of the other side: a reading of "at least" for "not more than" (or of
// "at most" for "not less than") reads the words the wrong way round.
void doubt_the_other_bound(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    int side = 0;
    std::string word;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::string& w = tokens[i].lower;
        if (!is_word(tokens[i]) || (w != "no" && w != "not") || tokens[i + 2].lower != "than") continue;
        const std::string& c = tokens[i + 1].lower;
        const int s = (c == "more" || c == "greater") ? -1 : (c == "fewer" || c == "less") ? 1 : 0;
        if (s == 0) continue;
        if (side != 0 && side != s) return;
        side = s;
        word = w + " " + c + " than";
    }
    if (side == 0) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::string name = lower_text(p->name);
        const bool least = name.find("at least") != std::string::npos;
        const bool most = name.find("at most") != std::string::npos;
        if ((side < 0 && least && !most) || (side > 0 && most && !least))
            r.doubts.push_back("the question says '" + word + "', which asks for the other tail");
    }
}

// A reading of the tail above a value when the question's words ask about
// the one below it (or the other way round) meets a doubt: two sibling tails
// read the same numbers, and only the words tell which one is asked.
// "each seed fails to germinate with probability 0.1 ... at least 10
// germinate": the question names an event both as failing and as happening,
// so a stated chance may be of the opposite of the counted event.
bool names_an_event_and_its_failure(Tokens tokens) {
    auto stem = [](std::string w) {
        for (std::string_view end : {"ed", "es", "s"})
            if (w.size() > end.size() + 3 && w.ends_with(end)) return w.substr(0, w.size() - end.size());
        return w;
    };
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::string& f = tokens[i].lower;
        if (!is_word(tokens[i]) || !(f == "fail" || f == "fails" || f == "failed") || tokens[i + 1].lower != "to" ||
            !is_word(tokens[i + 2]))
            continue;
        const std::string verb = stem(tokens[i + 2].lower);
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            if (k == i + 2 || !is_word(tokens[k]) || stem(tokens[k].lower) != verb) continue;
            const std::string& before = tokens[k - 1].lower;
            if (before == "to" || before == "no" || before == "not" || before == "-") continue;
            return true;
        }
    }
    return false;
}

// When no reading is complete, the first one is shown: a tail the words say
// ("survives beyond 450") goes before its sibling of the other tail, which
// read the same numbers but not the side, when their scores are close.
void put_the_said_tail_first(const Model& model, int side, std::vector<Reading>& readings) {
    const std::string above = normalize_word("above");
    const std::string below = normalize_word("below");
    auto tail_of = [&](const Reading& r) -> std::pair<int, std::vector<std::string>> {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return {0, {}};
        std::vector<std::string> name = content_words(p->name);
        const bool a = std::find(name.begin(), name.end(), above) != name.end();
        const bool b = std::find(name.begin(), name.end(), below) != name.end();
        if (a == b) return {0, {}};
        std::erase_if(name, [&](const std::string& w) { return w == above || w == below; });
        return {a ? 1 : -1, name};
    };
    for (std::size_t i = 0; i < readings.size() && i < 4; ++i) {
        const auto [own, rest] = tail_of(readings[i]);
        if (own == 0 || own == side) continue;
        for (std::size_t j = i + 1; j < readings.size(); ++j) {
            const auto [other, other_rest] = tail_of(readings[j]);
            if (other != side || other_rest != rest) continue;
            if (readings[j].score * 1.5f > readings[i].score) {
                Reading moved = std::move(readings[j]);
                readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(j));
                readings.insert(readings.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
            }
            break;
        }
    }
}

// Adds the doubt to every reading whose capability's name fits.
template <class NameFits>
void doubt_readings_named(const Model& model, std::vector<Reading>& readings, NameFits name_fits, const char* doubt) {
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (p && name_fits(p->name)) r.doubts.push_back(doubt);
    }
}

// "Poisson" as written, or as it is often misspelt ("poison", "possion").
bool is_poisson_word(std::string_view w) {
    return w.starts_with("poiss") || w.starts_with("poison") || w.starts_with("possion");
}

// "the time to failure is exponential ... lasts more than 2,500 hours": a
// question that names an exponential time and no Poisson count asks how long,
// not how many events happen.
void doubt_counts_for_an_exponential_time(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool exponential = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        if (is_poisson_word(w) || w == "po") return;
        if (w.starts_with("expon") || w == "exp") exponential = true;
        // "an average gap of 7.5 minutes between them": the time between
        // events, whose tail is an exponential one.
        if (lower_word_at(tokens, i + 1) == "between" &&
            is_one_of({"gap", "gaps", "seconds", "minutes", "hours", "days", "weeks"}, w))
            exponential = true;
    }
    if (!exponential) return;
    doubt_readings_named(
        model, readings, [](const std::string& name) { return lower_text(name).find("poisson") != std::string::npos; },
        "the question names an exponential time, not a Poisson count");
}

// "mean 10.2, sd 0.4, n = 30 ... One-sample t-test.": a question that names a
// t-test and no z is not answered by the z-test of a mean, which would take
// the sample's deviation for a known sigma.
void doubt_z_test_when_a_t_test_is_named(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool t_test = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (w == "z" || w.starts_with("z-") || w == "sigma" || w == "known") return;
        const bool t = w == "t" || w == "student's" || w == "students";
        if (w == "t-test" || w.ends_with("-t-test") || w == "ttest" ||
            (t && (lower_word_at(tokens, i + 1) == "test" ||
                   (i + 2 < tokens.size() && tokens[i + 1].text == "-" && lower_word_at(tokens, i + 2) == "test"))))
            t_test = true;
    }
    if (!t_test) return;
    doubt_readings_named(
        model, readings, [](const std::string& name) { return name.find("z-test for a mean") != std::string::npos; },
        "the question asks for a t-test, and this z-test takes sigma as known");
}

// "P(3rd success occurs on exactly the 8th trial)": an ordinal success on an
// ordinal trial asks when a success comes, which no count of successes in a
// fixed number of trials answers.
void doubt_binomial_of_an_ordinal_success(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth", "sixth",
                                                     "seventh", "eighth", "ninth", "tenth"};
    auto ordinal_before = [&](std::size_t i) {
        if (i == 0) return false;
        if (is_one_of(kOrdinals, lower_word_at(tokens, i - 1))) return true;
        return i >= 2 && is_ordinal_suffix(tokens, i - 1);
    };
    bool success = false, trial = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty() || !ordinal_before(i)) continue;
        if (is_one_of({"success", "win", "sale", "defect", "head", "six"}, w)) success = true;
        if (success && is_one_of({"trial", "attempt", "try", "toss", "roll", "shot", "call", "game", "throw", "draw"}, w)) trial = true;
    }
    if (!trial) return;
    doubt_readings_named(
        model, readings, [](const std::string& name) { return name.starts_with("Binomial"); },
        "the question asks on which trial a success comes, not how many successes there are");
}

// "payments are normally distributed with a mean of 1,340 ... less than
// 1,100": a question that names the normal distribution and no other family
// is not answered by a Poisson, binomial or exponential reading that happens
// to place its numbers; a normal reading needing an input is the honest one.
void doubt_another_family_beside_a_named_normal(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool normal = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (is_poisson_word(w) || w.starts_with("binom") ||
            w.starts_with("expon") || w.starts_with("geometr") || w.starts_with("hypergeom") || w.starts_with("weibul") ||
            w == "exp" || w == "approximation" || w == "approximate" || w == "approx")
            return;
        const std::string_view next = lower_word_at(tokens, i + 1);
        if ((w == "normally" && is_one_of({"distributed", "distribted", "distibuted"}, next)) ||
            (w == "normal" && is_one_of({"distribution", "curve", "model", "with"}, next)) || w == "gaussian" ||
            w == "bell-shaped" || (w == "bell" && next == "curve"))
            normal = true;
    }
    if (!normal) return;
    doubt_readings_named(
        model, readings,
        [](const std::string& name) {
            const std::string lower = lower_text(name);
            for (std::string_view family : {"poisson", "binomial", "exponential", "geometric distribution", "hypergeometric", "weibull"})
                if (lower.find(family) != std::string::npos) return true;
            return false;
        },
        "the question names the normal distribution, not this one");
}

// "What is the probability that a class's average score is above 67?": the
// asked value is an average of several, whose chance is not that of one
// normal value; without the number averaged it is not read as one value's.
void doubt_one_value_for_an_average(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    static constexpr std::string_view kSide[] = {"above", "below", "over",    "under",   "exceed", "exceeds",
                                                 "more",  "less",  "greater", "smaller", "higher", "lower"};
    const auto [begin, end] = question_verb_span(tokens);
    bool asked = false;
    for (std::size_t i = begin; i < end && !asked; ++i) {
        if (!is_word(tokens[i]) || (tokens[i].lower != "average" && tokens[i].lower != "mean")) continue;
        for (std::size_t k = i + 1; k < end && k <= i + 4 && !asked; ++k)
            asked = is_word(tokens[k]) && std::find(std::begin(kSide), std::end(kSide), tokens[k].lower) != std::end(kSide);
    }
    if (!asked) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return lower_text(n).starts_with("normal probability"); },
                         "the question asks about an average, not one value");
}

// "I do 12 drops a day: exactly 2 of them late?": a part of a stated count
// is a binomial count of trials, not a Poisson count of events.
void doubt_poisson_for_a_part_of_a_count(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool part = false;
    for (std::size_t i = 0; i + 2 < tokens.size() && !part; ++i)
        part = tokens[i].kind == QuestionTokenKind::Number && lower_word_at(tokens, i + 1) == "of" &&
               is_one_of({"them", "those", "these"}, lower_word_at(tokens, i + 2));
    if (!part) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return lower_text(n).starts_with("poisson"); },
                         "the question counts a part of a stated number of trials, not events at a rate");
    // With no rate read and no Poisson named, the binomial reading of those
    // trials, with nothing doubted and every stated value placed, is the one
    // to offer, even while it needs the chance.
    for (const QuestionToken& t : tokens)
        if (is_word(t) && is_poisson_word(t.lower)) return;
    auto named = [&](const Reading& r, std::string_view family) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && lower_text(p->name).starts_with(family);
    };
    if (readings.empty() || !named(readings.front(), "poisson") || readings.front().needs.empty()) return;
    for (std::size_t i = 1; i < readings.size() && i < 8; ++i)
        if (named(readings[i], "binomial") && readings[i].doubts.empty() && readings[i].unread == 0) {
            move_to_front(readings, i);
            return;
        }
}

// "I expect 15% to say no", "40 answered no": "no" as the answer a verb of
// saying reports is a reply counted, not a negation.
bool says_no_as_an_answer(Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "no" || i == 0) return false;
    if (!is_one_of({"say", "says", "said", "saying", "answer", "answers", "answered", "reply", "replies",
                    "replied", "vote", "votes", "voted", "tick", "ticks", "ticked"},
                   lower_word_at(tokens, i - 1)))
        return false;
    // "said no change was seen" negates what follows.
    return i + 1 >= tokens.size() || !is_word(tokens[i + 1]) ||
           is_one_of({"to", "and", "or", "but", "both", "each", "every", "again", "when", "if", "then", "at", "on",
                      "in", "before", "after"},
                     tokens[i + 1].lower);
}

// "6 went from yes to no, 23 said no both times", "4 could before but not
// after", "18 could not either time": beside a table read, "no" near the
// "yes" it answers, or "not" before a time of a paired answer, names a cell
// of the table; it turns nothing round.
bool names_a_cell_of_paired_answers(Tokens tokens, const Reading& r, std::size_t i) {
    const bool table = std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
        const json::Value v = input_value_to_json(in.value);
        return v.is_array() && v.size() == 2 && v.at(0).is_array() && v.at(0).size() == 2;
    });
    if (!table) return false;
    auto ends = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    const std::string& w = tokens[i].lower;
    // "16 liked neither": the last cell, said right after its count.
    if (w == "neither")
        for (std::size_t k = i; k > 0 && k + 3 > i; --k)
            if (std::binary_search(r.table_tokens.begin(), r.table_tokens.end(), k - 1)) return true;
    if (w == "no") {
        for (std::size_t k = i; k > 0 && k + 4 > i && !ends(k - 1); --k)
            if (tokens[k - 1].lower == "yes") return true;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && !ends(k); ++k)
            if (tokens[k].lower == "yes") return true;
        return false;
    }
    if (w != "not") return false;
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 2 && !ends(k); ++k) {
        const std::string& t = tokens[k].lower;
        if (t == "before" || t == "after" || t == "either" || t == "both" || t == "neither") return true;
    }
    return false;
}

// "14 passed both times, 2 passed before but failed after, ...", "Yes both
// times: 41; ...": a 2x2 table read from the answers the same units gave
// before and after is the paired design itself. Asked whether something
// changed, it needs neither the test's name nor a word of its result.
void settle_paired_answers_asked_as_change(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool before = false, after = false, change = false;
    for (const QuestionToken& t : tokens) {
        if (!is_word(t)) continue;
        before = before || t.lower == "before";
        after = after || t.lower == "after";
        change = change || t.lower.starts_with("chang");
    }
    if (!before || !after || !change) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || r.table_tokens.empty()) continue;
        const bool paired = std::any_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) {
            if (in.type != "matrix" || lower_text(in.meaning).find("paired counts") == std::string::npos) return false;
            return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& got) {
                const json::Value v = input_value_to_json(got.value);
                return got.symbol == in.symbol && v.is_array() && v.size() == 2 && v.at(0).is_array() &&
                       v.at(0).size() == 2;
            });
        });
        if (!paired) continue;
        std::erase_if(r.doubts, [](const std::string& d) {
            return is_word_doubt(d) ||
                   (d.starts_with("the question does not say '") && d.find("which tells this capability from") != std::string::npos);
        });
    }
}

// "a no-show", "the no-nap days", "a no-claims bonus": "no" joined to a noun
// names a thing or a group of the user's; it negates nothing the reader
// reads. "no-more-than" or "no-less" still say a bound.
bool joined_negation_names_a_thing(std::string_view word) {
    const std::vector<std::string> halves = split_at(std::string(word), '-');
    if (halves.size() != 2 || halves[0] != "no" || halves[1].size() < 3) return false;
    for (std::string_view bound : {"more", "less", "fewer", "greater", "higher", "lower", "longer", "later", "earlier",
                                   "sooner", "bigger", "smaller", "larger", "different", "difference", "change", "effect"})
        if (halves[1] == bound) return false;
    return true;
}

// "with replacement", "putting each one back before the next": draws put
// back are independent trials, which a capability named for sampling without
// replacement does not take.
void doubt_sampling_without_replacement_when_put_back(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool back = false;
    for (std::size_t i = 0; i < tokens.size() && !back; ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        const std::string before = i > 0 ? without_apostrophes(std::string(lower_word_at(tokens, i - 1))) : std::string();
        // "none put back", "nothing put back": no draw goes back.
        const bool negated = is_one_of({"not", "never", "dont", "doesnt", "didnt", "wont", "without", "no", "none", "nothing"}, before) ||
                             (i > 1 && is_one_of({"be", "being", "been"}, before) &&
                              is_one_of({"not", "never", "none", "nothing"}, lower_word_at(tokens, i - 2)));
        if (negated) continue;
        if (w == "replacement" && before == "with") back = true;
        if (is_one_of({"replacing", "replaced"}, w) && is_one_of({"each", "it", "them", "every"}, lower_word_at(tokens, i + 1))) back = true;
        if (is_one_of({"put", "putting", "puts", "return", "returning", "returned"}, w))
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k)
                if (lower_word_at(tokens, k) == "back") back = true;
    }
    if (!back) return;
    doubt_readings_named(model, readings, [](const std::string& n) { return lower_text(n).find("without replacement") != std::string::npos; },
                         "the question puts each draw back, which sampling without replacement does not");
}

// "the average distance of these throws: 52.1, 55.4 ..." asks for the mean of
// distances measured; the mean absolute deviation is a distance from the mean,
// so it is doubted, and it no longer tells the mean apart.
void doubt_deviation_for_distances_measured(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool distance = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.starts_with("deviat") || w.starts_with("devat") || w.starts_with("absolut") || is_one_of({"mad", "abs"}, w))
            return;
        // "from their mean", "from the average".
        if (w == "from") {
            std::size_t k = i + 1;
            if (is_one_of({"the", "their", "its", "our", "my"}, lower_word_at(tokens, k))) ++k;
            if (is_one_of({"mean", "average", "centre", "center", "middle", "median"}, lower_word_at(tokens, k))) return;
        }
        if (w == "distance" || w == "distances") distance = true;
    }
    if (!distance) return;
    std::vector<std::string> doubted;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::string name = lower_text(p->name);
        if (name.find("absolute deviation") == std::string::npos || name.find("median") != std::string::npos) continue;
        r.doubts.push_back("the question speaks of distances measured, not of distances from the mean");
        doubted.push_back("which tells this capability from " + p->name);
    }
    if (doubted.empty()) return;
    for (Reading& r : readings)
        std::erase_if(r.doubts, [&](const std::string& d) {
            return std::any_of(doubted.begin(), doubted.end(), [&](const std::string& e) { return d.ends_with(e); });
        });
    // The reading left whole answers the question.
    for (std::size_t i = 1; i < readings.size() && i < 6; ++i)
        if (readings[i].complete() && readings[i].doubts.empty()) {
            move_to_front(readings, i);
            return;
        }
}

void doubt_the_other_tail(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    const auto [side, word] = stated_side(tokens);
    if (side == 0) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        const std::vector<std::string> name = content_words(p->name);
        const bool above = std::find(name.begin(), name.end(), normalize_word("above")) != name.end();
        const bool below = std::find(name.begin(), name.end(), normalize_word("below")) != name.end();
        if ((side > 0 && below && !above) || (side < 0 && above && !below))
            r.doubts.push_back("the question says '" + word + "', which asks for the other tail");
    }
    put_the_said_tail_first(model, side, readings);
    doubt_the_other_bound(model, tokens, readings);
}

// The capabilities whose name or topic holds a rare word of the question: the
// ones a search really finds, not those that share only common words ("how
// many") or the words of an example with it.
std::vector<std::string> found_by_rare_words(const Model& model, const SearchIndex& index,
                                             const std::vector<DocumentScore>& scores, Tokens range) {
    const float threshold = std::log(static_cast<float>(index.documents.size()) / 15.0f + 1.0f);
    std::vector<std::string> rare;
    for (const auto& words : distinct_content_words(range)) {
        const std::string& w = words.front().term;
        if (auto it = index.idf.find(w); it != index.idf.end() && it->second >= threshold) rare.push_back(w);
    }
    std::vector<std::string> keys;
    for (const DocumentScore& d : scores) {
        if (keys.size() >= 4) break;
        const Procedure* p = find_capability(model.pack.procedures, index.documents[d.document].key);
        if (!p) continue;
        std::vector<std::string> own = content_words(p->name);
        for (std::string& w : content_words(p->topic)) own.push_back(std::move(w));
        const bool found = std::any_of(rare.begin(), rare.end(), [&](const std::string& w) {
            return std::find(own.begin(), own.end(), w) != own.end();
        });
        if (found) keys.push_back(p->key);
    }
    return keys;
}


// The number a complete reading gives for the result it is asked for, when
// that is its main result (the one a reply shows) and it solves.
std::optional<double> asked_value(const Model& model, const Reading& r) {
    const Procedure* p = find_capability(model.pack.procedures, r.key);
    if (!p || !r.target || *r.target != p->primary) return std::nullopt;
    const Answer a = solve(model, r.key, r.inputs, std::nullopt);
    if (a.outcome != kSolved) return std::nullopt;
    for (const AnswerValue& v : a.values)
        if (const json::Number* n = v.value.if_number(); n && v.name == *r.target) return n->to_double();
    return std::nullopt;
}

// The number a complete reading gives for the result it is asked for, main
// result or not ("the z-score" beside a normal probability that gives z too).
std::optional<double> asked_result_value(const Model& model, const Reading& r) {
    if (!r.target || !find_capability(model.pack.procedures, r.key)) return std::nullopt;
    const Answer a = solve(model, r.key, r.inputs, std::nullopt);
    if (a.outcome != kSolved) return std::nullopt;
    for (const AnswerValue& v : a.values)
        if (const json::Number* n = v.value.if_number(); n && v.name == *r.target) return n->to_double();
    return std::nullopt;
}

// An exponential reading goes after a close Poisson one when the question
// says no word of the exponential and no wait or lifetime: "averages 1.8 per
// night, 3 or more tonight" and "λ = 6, P(X <= 4)" count events; an
// exponential question times the wait between them and says so.
void poisson_before_untimed_exponential(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Procedure* top = find_capability(model.pack.procedures, readings.front().key);
    if (!top || top->name.find("xponential") == std::string::npos) return;
    static constexpr std::string_view kTimed[] = {"exponential", "exponentially", "exponetial", "exponentail", "exp",
                                                  "wait", "waits", "waiting", "until", "lifetime", "lifetimes", "life",
                                                  "lifespan", "lasts", "last", "lasting", "longer", "memoryless",
                                                  "survive", "survives", "survival", "between", "gap", "gaps"};
    if (says_any_word(tokens, kTimed)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < readings.front().score) break;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || p->name.find("Poisson") == std::string::npos || r.unread > readings.front().unread) continue;
        move_to_front(readings, i);
        return;
    }
}

// "normally distributed with a mean of 42 ... under 35": a question that
// calls the distribution normal and never exponential is read by the normal
// tail even when its SD is not stated; the exponential reading, which takes
// a mean alone, would answer another question.
void normal_before_unnamed_exponential(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Procedure* top = find_capability(model.pack.procedures, readings.front().key);
    if (!top || top->name.find("xponential") == std::string::npos || readings.front().complete()) return;
    static constexpr std::string_view kExponential[] = {"exponential", "exponentially", "exponetial", "exponentail",
                                                        "exp", "memoryless", "poisson"};
    static constexpr std::string_view kNormal[] = {"normal", "normally", "normality", "gaussian", "bell", "bell-shaped"};
    if (says_any_word(tokens, kExponential) || !says_any_word(tokens, kNormal)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < readings.front().score) break;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || !p->name.starts_with("Normal probability") || r.unread > readings.front().unread) continue;
        // Of the normal tails, the one needing fewest inputs: a range needs both its ends.
        std::size_t best = i;
        for (std::size_t j = i + 1; j < readings.size(); ++j) {
            const Reading& o = readings[j];
            if (o.score * 2.0f < readings.front().score) break;
            const Procedure* q = find_capability(model.pack.procedures, o.key);
            if (q && q->name.starts_with("Normal probability") && o.unread <= r.unread &&
                o.needs.size() < readings[best].needs.size())
                best = j;
        }
        move_to_front(readings, best);
        return;
    }
}

// An exponential reading doubts itself when the question bounds a count
// ("at most 2 raisins", "at least 3 on Sunday") and says no wait, lifetime or
// unit of time after the bound: a count of events is the Poisson family's,
// and an exponential answer to it would answer another question.
void doubt_exponential_of_a_counted_bound(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    static constexpr std::string_view kTimed[] = {"exponential", "exponentially", "exponetial", "exponentail", "exp",
                                                  "wait", "waits", "waiting", "until", "lifetime", "lifetimes", "life",
                                                  "lifespan", "lasts", "last", "lasting", "longer", "memoryless",
                                                  "survive", "survives", "survival", "between", "gap", "gaps"};
    static constexpr std::string_view kUnits[] = {"s", "sec", "secs", "second", "seconds", "min", "mins", "minute",
                                                  "minutes", "h", "hr", "hrs", "hour", "hours", "day", "days", "week",
                                                  "weeks", "month", "months", "year", "years"};
    static constexpr std::string_view kBound[] = {"most", "least", "exactly", "maximum", "minimum"};
    auto any_of_words = [](std::string_view w, std::span<const std::string_view> set) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    bool counted = false;
    for (std::size_t i = 1; i < tokens.size() && !counted; ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number || !is_word(tokens[i - 1])) continue;
        if (!any_of_words(tokens[i - 1].lower, kBound)) continue;
        const bool timed = i + 1 < tokens.size() && is_word(tokens[i + 1]) && any_of_words(tokens[i + 1].lower, kUnits);
        if (!timed) counted = true;
    }
    // "6 or more cases", "2 or fewer": the bound written after the number.
    static constexpr std::string_view kAfter[] = {"more", "fewer", "less"};
    for (std::size_t i = 0; i + 2 < tokens.size() && !counted; ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number || tokens[i + 1].lower != "or" || !is_word(tokens[i + 2]) ||
            !any_of_words(tokens[i + 2].lower, kAfter))
            continue;
        const bool timed = i + 3 < tokens.size() && is_word(tokens[i + 3]) && any_of_words(tokens[i + 3].lower, kUnits);
        if (!timed) counted = true;
    }
    if (!counted || says_any_word(tokens, kTimed)) return;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || p->name.find("xponential") == std::string::npos) continue;
        r.doubts.push_back("the question bounds a count, which the Poisson family counts; an exponential times a wait");
    }
}

// The best reading doubts it is not the sibling its doubt names, and the
// search did not reach that sibling ("fails if any one of its parts fails"
// says no "series"): the sibling is read too, and the words that tell the
// two apart decide between them.
void read_sibling_named_by_doubt(const Model& model, const SearchIndex& index, Tokens tokens,
                                 std::vector<Reading>& readings) {
    if (readings.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < readings.size(); ++i)
        if (readings[i].score > readings[best].score) best = i;
    static constexpr std::string_view kTells = "which tells this capability from ";
    for (const std::string& d : readings[best].doubts) {
        const std::size_t at = d.find(kTells);
        if (at == std::string::npos) continue;
        const std::string name = d.substr(at + kTells.size());
        for (const Procedure& p : model.pack.procedures) {
            if (p.name != name) continue;
            if (std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p.key; })) return;
            Reading r = read_question(model, index, p, tokens);
            // Only a sibling that reads the question whole, without a doubt of
            // its own, is worth the place; it stands just below the doubting one.
            if (!r.needs.empty() || !r.doubts.empty() || r.unread != 0) return;
            r.score = readings[best].score * 0.99f;
            readings.push_back(std::move(r));
            return;
        }
        return;
    }
}

// Whether every doubt of a reading is one the top reading meets as well.
bool doubts_within(const Reading& r, const Reading& top) {
    return std::all_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
        return std::find(top.doubts.begin(), top.doubts.end(), d) != top.doubts.end();
    });
}

// "0 days: 20 people, 1 day: 12, 2 days: 9": a table of values and their
// counts in words, whose "mean and SD" the search gives to a distribution's
// mean. When the best reading leaves four or more stated values unplaced and
// needs inputs, a capability that takes the values and their frequencies
// is read too; one that reads the question whole, without a doubt the best
// does not meet, stands just below the best and the ranking weighs it as
// any other.
void read_frequency_table_of_leftover_values(const Model& model, const SearchIndex& index, Tokens tokens,
                                             std::vector<Reading>& readings) {
    if (readings.empty()) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < readings.size(); ++i)
        if (readings[i].score > readings[best].score) best = i;
    if (readings[best].unread < 4 || readings[best].needs.empty()) return;
    for (const Procedure& p : model.pack.procedures) {
        int vectors = 0;
        bool values = false, counts = false, weights = false;
        for (const ProcedureInput& in : p.inputs) {
            if (in.type != "vector") continue;
            ++vectors;
            values = values || in.meaning.find("values") != std::string::npos;
            counts = counts || in.meaning.find("frequenc") != std::string::npos;
            weights = weights || in.meaning.find("weight") != std::string::npos;
        }
        // "14 trips averaging 62 km": averages over counts, a weighted mean's values and weights.
        const bool averages = weights && says_any_word(tokens, std::array<std::string_view, 2>{"averaging", "averaged"});
        if (vectors != 2 || !values || !(counts || averages)) continue;
        if (std::any_of(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == p.key; })) continue;
        Reading r = read_question(model, index, p, tokens);
        // A doubt the best reading meets as well ("the asked 'prescription'") tells neither apart.
        if (!r.needs.empty() || !doubts_within(r, readings[best]) || r.unread != 0) continue;
        r.score = readings[best].score * 0.99f;
        readings.push_back(std::move(r));
        return;
    }
}

// A reading whose doubt says the question lacks the word that tells it from
// another capability goes after that capability's reading, within a wide
// margin, when that one meets no doubt at all, names the asked result and
// takes the same inputs ("the mean of my running distances" beside the mean
// absolute deviation): the top's score came from words of a setting, and its
// own doubt names the better reading.
// A two-level design whose size the question states otherwise ("my 2^3
// factorial") goes after a close design of the stated size.
void design_of_the_stated_size_first(std::vector<Reading>& readings) {
    auto contradicted = [](const Reading& r) {
        return std::any_of(r.doubts.begin(), r.doubts.end(),
                           [](const std::string& d) { return d.starts_with("the question describes a design of "); });
    };
    if (readings.size() < 2 || !contradicted(readings.front())) return;
    for (std::size_t i = 1; i < readings.size() && i < 4; ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < readings.front().score) break;
        if (contradicted(r) || r.needs.size() > readings.front().needs.size()) continue;
        move_to_front(readings, i);
        return;
    }
}

void sibling_without_doubt_before_named_one(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    std::vector<std::string> top_inputs;
    for (const NamedInput& in : top.inputs) top_inputs.push_back(in.symbol);
    std::sort(top_inputs.begin(), top_inputs.end());
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!r.doubts.empty() || !r.target || r.unread > top.unread || r.needs.size() > top.needs.size()) continue;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        std::vector<std::string> own_inputs;
        for (const NamedInput& in : r.inputs) own_inputs.push_back(in.symbol);
        std::sort(own_inputs.begin(), own_inputs.end());
        if (own_inputs != top_inputs) continue;
        const std::string tells = "which tells this capability from " + p->name;
        if (std::none_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) { return d.ends_with(tells); }))
            continue;
        move_to_front(readings, i);
        return;
    }
}

// "What's the mean of my students' quiz scores?": with no value stated, a
// close reading that meets no doubt, names the asked result and needs no
// more inputs goes before one whose doubt says the question lacks its own
// name word ("z-score"); the words are all there is to go by.
void undoubted_reading_first_without_values(std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    if (!top.inputs.empty() || top.unread != 0) return;
    const bool lacks_name = std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) {
        return d.starts_with("the question does not say '");
    });
    if (!lacks_name) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.5f < top.score) break;
        if (!r.doubts.empty() || !r.target || !r.inputs.empty() || r.unread != 0 || r.needs.size() > top.needs.size())
            continue;
        move_to_front(readings, i);
        return;
    }
}

// A Poisson reading goes after a close binomial one when its mean is a
// chance below 1 and the question says no rate in time, no average and no
// Poisson: "a germination rate of 0.85 ... thirty seeds" gives each trial's
// chance, which a binomial takes; a Poisson mean counts events per stretch.
// The Poisson reading keeps a doubt, so it is not solved unasked.
void binomial_before_poisson_of_a_chance(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    // The first Poisson reading whose mean is a chance below 1, or any
    // Poisson reading after a complete binomial one: with no word of a rate,
    // its mean is a count of trials or a chance, not a mean.
    auto binomial = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && p->name.find("Binomial") == 0;
    };
    bool complete_binomial = false;
    std::size_t poisson = readings.size();
    for (std::size_t i = 0; i < readings.size() && poisson == readings.size(); ++i) {
        const Procedure* p = find_capability(model.pack.procedures, readings[i].key);
        if (!p) continue;
        if (p->name.find("Binomial") == 0 && readings[i].complete()) complete_binomial = true;
        if (p->name.find("Poisson") == std::string::npos) continue;
        if (complete_binomial && readings[i].complete()) {
            poisson = i;
            break;
        }
        std::optional<double> mean;
        for (const NamedInput& in : readings[i].inputs) {
            if (in.symbol != "lam") continue;
            if (in.value.is_float()) mean = in.value.as_float();
            else if (in.value.is_json())
                if (const json::Number* x = in.value.as_json().if_number()) mean = x->to_double();
        }
        if (mean && *mean > 0.0 && *mean < 1.0) poisson = i;
    }
    if (poisson == readings.size()) return;
    static constexpr std::string_view kRated[] = {
        "poisson", "per", "average", "averages", "averaging", "mean", "expected", "expect", "lambda", "λ", "μ",
        "second", "seconds", "minute", "minutes", "hour", "hours", "day", "days", "night", "nights", "week", "weeks",
        "month", "months", "year", "years", "shift", "shifts", "page", "pages", "metre", "meter", "km", "mile",
        "avg"};
    if (says_any_word(tokens, kRated)) return;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (i == poisson) continue;
        if (poisson == 0 && r.score * 2.0f < readings.front().score) break;
        if (!binomial(r)) continue;
        // Solved as a Poisson mean it would answer a question not asked
        // ("3 heads in 10 tosses of a fair coin" has no mean of 0.5).
        readings[poisson].doubts.push_back(
            "the mean of this capability is a chance below 1, which a binomial takes as each trial's chance");
        if (poisson == 0) move_to_front(readings, i);
        return;
    }
}

// Whether the question says the population's spread is not known ("σ
// unknown", "the population sigma is not known", "population sd unknown"):
// a word of a standard deviation with "unknown" or "not known" within a
// few words.
bool says_sigma_unknown(Tokens tokens) {
    static constexpr std::string_view kSpread[] = {"sigma", "σ", "sd", "deviation", "s.d"};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || std::find(std::begin(kSpread), std::end(kSpread), tokens[i].lower) == std::end(kSpread))
            continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4; ++k) {
            const std::string& w = tokens[k].lower;
            if (w == "." || w == ";" || w == "," || w == "?") break;
            if (w == "unknown" || (w == "known" && k > 0 && (tokens[k - 1].lower == "not" || tokens[k - 1].lower == "isn't" ||
                                                             tokens[k - 1].lower == "isnt")))
                return true;
        }
        if (i > 0 && tokens[i - 1].lower == "unknown") return true;
        if (i > 1 && tokens[i - 2].lower == "unknown" && tokens[i - 1].lower == "population") return true;
    }
    return false;
}

// A reading that takes a stated standard deviation as a sample's s goes
// before a close one above it that takes it as a known sigma, when the
// question says sigma is unknown; the known-sigma readings keep a doubt, as
// a z procedure would then answer with the wrong law.
void sample_deviation_when_sigma_unknown(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.empty() || !says_sigma_unknown(tokens)) return;
    auto placed = [](const Reading& r, std::string_view sym) {
        return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& in) { return in.symbol == sym; });
    };
    auto takes_sigma = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && std::any_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) { return in.symbol == "sigma"; }) &&
               lower_text(p->name).find("sigma known") != std::string::npos;
    };
    for (Reading& r : readings)
        if (takes_sigma(r)) r.doubts.push_back("the question says the population sigma is unknown");
    const Reading& top = readings.front();
    if (!takes_sigma(top) || !placed(top, "sigma")) return;
    const Procedure* top_p = find_capability(model.pack.procedures, top.key);
    const std::string tells_top = "which tells this capability from " + top_p->name;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!placed(r, "s") || r.inputs.size() != top.inputs.size() || r.unread > top.unread ||
            r.needs.size() > top.needs.size())
            continue;
        // The word that tells it from the known-sigma reading is the unknown sigma the question says.
        std::erase_if(r.doubts, [&](const std::string& d) {
            return (d.starts_with("the question does not say '") && d.ends_with(tells_top)) ||
                   d == "the question asks about 'known', which this capability does not mention" ||
                   d == "the asked 'unknown' is not a word of this capability";
        });
        move_to_front(readings, i);
        return;
    }
}

// "a confidence interval for the mean of these: 14, 17, 15": a reading that
// placed the one list the question states and still needs a second list
// goes behind a close reading that placed the same list and needs no list,
// since the question gives no second sample.
void one_list_before_an_unstated_second(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    auto vector_needs = [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return -1;
        int count = 0;
        for (const std::string& n : r.needs)
            for (const ProcedureInput& in : p->inputs)
                if (in.symbol == n && in.type == "vector") ++count;
        return count;
    };
    auto lists_placed = [](const Reading& r) {
        return std::count_if(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            return in.value.is_json() && in.value.as_json().is_array();
        });
    };
    const Reading& top = readings.front();
    if (top.complete() || vector_needs(top) <= 0 || lists_placed(top) != 1) return;
    for (std::size_t i = 1; i < readings.size() && i < 4; ++i) {
        const Reading& r = readings[i];
        if (r.score * 1.25f < top.score) break;
        if (vector_needs(r) != 0 || lists_placed(r) != 1 || r.unread > top.unread || r.doubts.size() > top.doubts.size() ||
            r.needs.size() >= top.needs.size())
            continue;
        move_to_front(readings, i);
        return;
    }
}

// A reading that takes a stated standard deviation as a known sigma goes
// before a close one above it that takes it as a sample's s, when the
// question calls it the population's ("population standard deviation 2.1",
// "population SD of 4"): that is the known sigma of the z procedures, and
// the word "known" it lacks is said by "population".
void known_sigma_for_a_population_deviation(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || says_sigma_unknown(tokens)) return;
    bool population = false;
    for (std::size_t i = 0; i + 1 < tokens.size() && !population; ++i) {
        if (!is_word(tokens[i]) || tokens[i].lower != "population") continue;
        const std::string& a = tokens[i + 1].lower;
        const bool two = i + 2 < tokens.size() && a == "standard" && tokens[i + 2].lower == "deviation";
        population = two || a == "sd" || a == "sigma" || a == "σ";
    }
    // "we know the standard deviation is 2", "from records we know its sd",
    // "the company knows the fill weight of its boxes has a standard
    // deviation of 8.5": a spread the user knows before sampling is a known
    // sigma too, said within the words that follow "know".
    for (std::size_t i = 0; i + 1 < tokens.size() && !population; ++i) {
        if (!is_word(tokens[i]) || (tokens[i].lower != "know" && tokens[i].lower != "knows" && tokens[i].lower != "knew"))
            continue;
        if (i > 0 && is_negation(without_apostrophes(tokens[i - 1].lower))) continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 10 && !population; ++k) {
            const std::string& a = tokens[k].lower;
            if (!is_word(tokens[k])) break;
            population = a == "sd" || a == "sigma" || a == "σ" ||
                         (a == "standard" && k + 1 < tokens.size() && tokens[k + 1].lower == "deviation");
        }
    }
    if (!population) return;
    auto placed = [](const Reading& r, std::string_view sym) -> const InputValue* {
        for (const NamedInput& in : r.inputs)
            if (in.symbol == sym) return &in.value;
        return nullptr;
    };
    Reading& top = readings.front();
    if (!placed(top, "s") || placed(top, "sigma")) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        Reading& r = readings[i];
        if (r.score * 2.0f < top.score) break;
        if (!placed(r, "sigma") || placed(r, "s") || r.inputs.size() != top.inputs.size() || r.unread > top.unread ||
            !r.needs.empty())
            continue;
        const Procedure* p = find_capability(model.pack.procedures, top.key);
        if (!p) return;
        const std::string tells = "which tells this capability from " + p->name;
        auto lacks_known = [&](const std::string& d) {
            return d.starts_with("the question does not say 'known'") && d.ends_with(tells);
        };
        if (std::none_of(r.doubts.begin(), r.doubts.end(), lacks_known)) continue;
        // Its other doubts stay: they are about other words of the question.
        std::erase_if(r.doubts, lacks_known);
        // A sample's s here would answer with the wrong spread's law.
        top.doubts.push_back("the question calls the standard deviation the population's, which is a known sigma");
        move_to_front(readings, i);
        return;
    }
}

// A negative binomial reading that finds no count of successes to wait for
// goes after the geometric one when the question says "first": "the first
// sale comes on the 9th call" waits for one success, which is the geometric
// case. The geometric reading is made when the search did not reach it.
void geometric_before_negative_binomial_of_a_first(const Model& model, const SearchIndex& index, Tokens tokens,
                                                   std::vector<Reading>& readings) {
    if (readings.empty()) return;
    const Procedure* top = find_capability(model.pack.procedures, readings.front().key);
    if (!top || top->name.find("Negative binomial") != 0) return;
    const std::vector<std::string>& needs = readings.front().needs;
    if (std::find(needs.begin(), needs.end(), "r") == needs.end()) return;
    static constexpr std::string_view kFirst[] = {"first", "1st"};
    if (!says_any_word(tokens, kFirst)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Procedure* p = find_capability(model.pack.procedures, readings[i].key);
        if (!p || p->name.find("Geometric") != 0) continue;
        readings[i].score = std::max(readings[i].score, readings.front().score);
        move_to_front(readings, i);
        return;
    }
    for (const Procedure& p : model.pack.procedures) {
        if (p.name.find("Geometric") != 0) continue;
        Reading r = read_question(model, index, p, tokens);
        r.score = readings.front().score;
        readings.insert(readings.begin(), std::move(r));
        return;
    }
}

// The mean and spread of a binomial go after a close reading of a table of
// values with their counts or chances when the question says no word of
// trials and leaves four values or more unplaced: "0 goals: 0.22, 1 goal:
// 0.34, ..." or "mark 2 (3 students), mark 3 (7 students)" list a
// distribution; a binomial takes two numbers, n and p.
void table_of_values_before_untold_binomial(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().unread < 4) return;
    const Procedure* top = find_capability(model.pack.procedures, readings.front().key);
    if (!top || top->name.find("binomial") == std::string::npos) return;
    static constexpr std::string_view kTrials[] = {"binomial", "binomially", "trial", "trials", "success", "successes",
                                                   "independent", "independently", "coin", "coins", "toss", "tossed",
                                                   "flip", "flipped", "bernoulli", "n", "p"};
    if (says_any_word(tokens, kTrials)) return;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        if (r.score * 2.0f < readings.front().score) break;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || (p->name.find("frequency table") == std::string::npos && p->name.find("random variable") == std::string::npos))
            continue;
        move_to_front(readings, i);
        return;
    }
}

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
            if (w == "equal" || w == "same" || w == "identical") equal = true;
            if (w.starts_with("varian") || w.starts_with("varein") || w == "spread" || w == "spreads" || w == "sds" ||
                w.starts_with("deviation"))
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
                    return d == asked_doubt || d == read_doubt ||
                           d == "the question asks about '" + negation + "', which this capability does not mention";
                });
            continue;
        }
        const std::string name = lower_text(p->name);
        if (name.find("unequal variances") != std::string::npos) {
            std::erase_if(readings[r].doubts, [&](const std::string& d) {
                return d == read_doubt || d == asked_doubt || d.starts_with("the question does not say 'unequal'");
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

// When the words settle population against sample, the sibling doubts of the
// side they name are settled, and the other side meets a doubt: "variance
// using divisor n ... the whole squad" is the population variance, however the
// keywords scored the two.
void settle_population_or_sample(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool by_negation = false;
    const int side = says_population_or_sample(tokens, by_negation);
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
                       (negation_read && d == "the word 'not' changes the meaning in a way this reader does not read");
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
void critical_value_of_the_named_letter(Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() < 2) return;
    static constexpr std::string_view kCue[] = {"*", "critical", "crit", "critcal", "cutoff", "cut", "star",
                                                "value", "rejection", "tabulated", "table"};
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
        if (first == "z" || first == "t" || first == "f") l = first;
        else if (first == "chi" || first == "χ²" || first == "χ2" || first == "chi²" || first == "chi2") l = "chi";
        if (l.empty()) continue;
        if (!letter.empty() && letter != l) return;  // two letters: the words must tell
        letter = l;
    }
    if (letter.empty() || !cue) return;
    const std::string key = letter == "chi" ? "chi_square_critical_value" : letter + "_critical_value";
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

}  // namespace

namespace {

// Whether the question writes a list of values: a bracketed list, or three
// numbers or more in a row apart by blanks, commas, semicolons, "and" or the
// marks of numbered items ("1. 138  2. 142"); or more numbers than a few
// summaries of two groups state.
bool writes_a_list(Tokens tokens) {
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

}  // namespace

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

json::Value answer_question_as_read(const Model& model, std::string_view asked) {
    // 1.-2. Limits and tokens.
    if (char_count(asked) > kMaxQuestionChars)
        return outcome_record(kInvalidInput, "The question is longer than " + std::to_string(kMaxQuestionChars) + " characters.");
    const std::string plain = plain_critical_subscripts(asked);
    const std::string_view question = plain;
    // A table pasted with its line breaks is read as the lists it holds; a
    // capability that takes a table reads its rows.
    const std::optional<PastedTableText> pasted = pasted_tables_laid_out(question);
    std::vector<QuestionToken> all, by_rows;
    if (pasted) {
        all = tokenize_question(pasted->by_columns);
        by_rows = tokenize_question(pasted->by_rows);
        if (std::max(all.size(), by_rows.size()) > kMaxQuestionTokens - 1) all.clear(), by_rows.clear();
    }
    if (all.empty()) all = tokenize_question(question);
    if (all.size() > kMaxQuestionTokens - 1) return outcome_record(kInvalidInput, "The question is too long to read.");
    drop_rounding_instructions(all);
    drop_rounding_instructions(by_rows);
    drop_retracted_words(all);
    drop_retracted_words(by_rows);
    drop_verb_mean(all);
    drop_verb_mean(by_rows);
    drop_item_numbers(all);
    drop_item_numbers(by_rows);
    read_correlate_as_correlation(all);
    read_correlate_as_correlation(by_rows);
    read_pop_as_population(all);
    read_pop_as_population(by_rows);
    read_percentile_short_forms(all);
    read_percentile_short_forms(by_rows);
    read_at_least_one_notation(all);
    read_at_least_one_notation(by_rows);
    // A documented form may be a formula itself: forms are matched on the
    // question as written, the reader reads a formula as its summary's name.
    std::vector<QuestionToken> as_written = all;
    const bool formula_read = read_written_formulas(all);
    read_written_formulas(by_rows);
    const bool z_read = read_deviations_from_the_mean_as_z_score(all);
    read_deviations_from_the_mean_as_z_score(by_rows);
    if (all.empty()) return outcome_record(kUnrecognizedFormat, "Type a question, e.g. one of the documented examples.");
    const Tokens tokens(all);

    // 3. The shared index and the stripped range.
    const std::shared_ptr<const SearchIndex> shared = index_for_model(model);
    const SearchIndex& index = *shared;
    const TokenRange range = strip_request_words(tokens);
    const Tokens stripped = token_span(tokens, range);

    // 4.-7. Documented forms first.
    std::vector<MatchEntry> matches;
    const std::shared_ptr<const std::vector<DocumentedForm>> forms = forms_for_model(model);
    const Tokens form_tokens = formula_read || z_read ? Tokens(as_written) : tokens;
    const Tokens form_stripped = formula_read || z_read ? token_span(form_tokens, strip_request_words(form_tokens)) : stripped;
    for (const DocumentedForm& f : *forms) {
        if (f.tokens.size() != form_stripped.size()) continue;
        if (auto read = match_form(f, form_stripped)) {
            matches.push_back(MatchEntry{&f, std::move(*read), !tokens_differ(f.tokens, form_stripped)});
            if (matches.size() >= kMaxFormMatches) break;
        }
    }
    if (!matches.empty()) return answer_form(model, form_tokens, matches);

    // 8.-9. Content words.
    const std::vector<DocumentScore> scores = score_documents(index, distinct_content_words(stripped));
    if (scores.empty())
        return outcome_record(kUnrecognizedFormat,
                              "No capability of this model matches these words. Search the capabilities or use "
                              "one of the documented examples.");

    // 10. Formula readings first, with the notes on the wording.
    FormReadings formula_reads;
    if (!model.pack.formulas.empty()) formula_reads = read_with_form(model, index, tokens, scores);
    std::vector<Reading> readings = std::move(formula_reads.readings);
    const std::vector<std::string>& notes = formula_reads.notes;
    // 11. Readings of the best candidate procedures.
    const float threshold = scores.front().score * 0.3f;
    for (std::size_t i = 0; i < scores.size() && i < kMaxCandidateReadings; ++i) {
        if (scores[i].score < threshold) break;
        const SearchDocument& doc = index.documents[scores[i].document];
        const Procedure* p = find_capability(model.pack.procedures, doc.key);
        if (!p) continue;
        Reading r = read_question(model, index, *p, !by_rows.empty() && takes_a_table(*p) ? Tokens(by_rows) : tokens);
        r.score = scores[i].score + r.own_score;
        for (const std::string& n : notes)
            if (n.size() >= 11 && n.starts_with("the wording")) r.doubts.push_back(n);
        readings.push_back(std::move(r));
    }
    read_capability_named_by_the_asked_word(model, index, tokens, scores, readings);
    read_sibling_named_by_doubt(model, index, tokens, readings);
    read_frequency_table_of_leftover_values(model, index, tokens, readings);
    doubt_exponential_of_a_counted_bound(model, tokens, readings);
    // 12.
    if (readings.size() >= 2) sort_readings(readings);
    design_of_the_stated_size_first(readings);
    lists_labelled_by_input_symbols(model, index, tokens, readings);
    // A reading that places every stated value and meets no word doubt goes
    // before a close one above it that leaves values unplaced and does. A
    // word doubt both readings meet tells neither apart.
    if (readings.size() >= 2 && readings.front().unread > 0 &&
        std::any_of(readings.front().doubts.begin(), readings.front().doubts.end(),
                    [](const std::string& d) { return is_word_doubt(d); })) {
        const std::vector<std::string>& top_doubts = readings.front().doubts;
        auto own_word_doubt = [&](const std::string& d) {
            return is_word_doubt(d) && std::find(top_doubts.begin(), top_doubts.end(), d) == top_doubts.end();
        };
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 1.25f < readings.front().score) break;
            if (r.unread != 0 || r.inputs.empty() || std::any_of(r.doubts.begin(), r.doubts.end(), own_word_doubt))
                continue;
            move_to_front(readings, i);
            break;
        }
    }
    // A reading that needs nothing goes before a close one above it that
    // needs inputs and leaves more stated values unplaced: the question's
    // values fit it, not the other.
    if (readings.size() >= 2 && !readings.front().needs.empty() && readings.front().unread >= 2) {
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 1.25f < readings.front().score) break;
            if (!r.needs.empty() || r.inputs.empty() || r.unread >= readings.front().unread ||
                std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); }))
                continue;
            move_to_front(readings, i);
            break;
        }
    }
    // A reading that needs nothing and places every stated value goes before
    // one above it that needs inputs and leaves values unplaced, within a
    // wider margin than a near tie, when every word doubt it meets the other
    // meets as well: its inputs are the question's values, the other's are
    // not. Not when its own doubt says the question lacks the word that tells
    // it from the other.
    if (readings.size() >= 2 && !readings.front().needs.empty() && readings.front().unread > 0) {
        const std::vector<std::string>& top_doubts = readings.front().doubts;
        const Procedure* top_p = find_capability(model.pack.procedures, readings.front().key);
        const std::string tells_top = top_p ? "which tells this capability from " + top_p->name : std::string("\x01");
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 1.5f < readings.front().score) break;
            if (!r.needs.empty() || r.unread != 0 || r.inputs.empty()) continue;
            if (std::any_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) { return d.ends_with(tells_top); }))
                continue;
            // When the other meets a word doubt of its own as well ("the asked 'proprotion'", a
            // misspelling), the words tell neither apart and the values decide.
            const bool top_own_word_doubt = std::any_of(top_doubts.begin(), top_doubts.end(), [&](const std::string& d) {
                return is_word_doubt(d) && std::find(r.doubts.begin(), r.doubts.end(), d) == r.doubts.end();
            });
            if (!top_own_word_doubt && std::any_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
                    return is_word_doubt(d) && std::find(top_doubts.begin(), top_doubts.end(), d) == top_doubts.end();
                }))
                continue;
            move_to_front(readings, i);
            break;
        }
    }
    // A reading without any doubt goes before a close one above it whose word
    // doubt says the question asks about something that one does not name
    // ("a two-sample z-test for proportions" beside the power of a
    // two-sample z-test), when it leaves no more values unplaced.
    if (readings.size() >= 2 && std::any_of(readings.front().doubts.begin(), readings.front().doubts.end(),
                                            [](const std::string& d) { return is_word_doubt(d); })) {
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 1.25f < readings.front().score) break;
            if (!r.doubts.empty() || !r.target || r.unread > readings.front().unread) continue;
            move_to_front(readings, i);
            break;
        }
    }
    // A reading whose doubt says the question lacks the word that tells it
    // from a close reading goes after that reading, when the other places
    // the same inputs and meets only doubts it meets as well: the missing
    // word was the only thing between them.
    auto input_symbols = [](const Reading& r) {
        std::vector<std::string> out;
        for (const NamedInput& in : r.inputs) out.push_back(in.symbol);
        std::sort(out.begin(), out.end());
        return out;
    };
    if (readings.size() >= 2) {
        const Reading& top = readings.front();
        const std::vector<std::string> top_inputs = input_symbols(top);
        for (std::size_t i = 1; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 1.25f < top.score) break;
            const Procedure* p = find_capability(model.pack.procedures, r.key);
            if (!p || r.unread > top.unread || r.needs.size() > top.needs.size() ||
                r.doubts.size() >= top.doubts.size() || input_symbols(r) != top_inputs)
                continue;
            const std::string tells = "which tells this capability from " + p->name;
            const bool named = std::any_of(top.doubts.begin(), top.doubts.end(),
                                           [&](const std::string& d) { return d.ends_with(tells); });
            const bool within = doubts_within(r, top);
            if (!named || !within) continue;
            move_to_front(readings, i);
            break;
        }
    }
    // A reading that names the asked result goes before one above it that
    // names none and does not know the asked word, when that word is a word
    // of its own name ("the critical F value" in a question about an ANOVA,
    // "which critical t" for a t-test): what the question asks for tells the
    // capability better than the words of its setting.
    if (readings.size() >= 2 && !readings.front().target) {
        const Reading& top = readings.front();
        const std::vector<std::string> unknown = unknown_asked_words(top);
        for (std::size_t i = 1; i < readings.size() && !unknown.empty(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 2.0f < top.score) break;
            const Procedure* p = find_capability(model.pack.procedures, r.key);
            if (!p || !r.target || r.unread > top.unread) continue;
            const WordSet own = distinctive_word_set(p->name);
            if (std::none_of(unknown.begin(), unknown.end(), [&](const std::string& w) { return own.contains(w); }))
                continue;
            move_to_front(readings, i);
            break;
        }
    }
    reading_taking_many_values_before_one_taking_few(readings);
    reading_of_a_named_keyword_first(model, tokens, readings);
    reading_of_the_asked_rank_first(readings);
    complete_reading_before_one_naming_nothing(readings);
    poisson_before_untimed_exponential(model, tokens, readings);
    normal_before_unnamed_exponential(model, tokens, readings);
    critical_value_of_the_named_letter(tokens, readings);
    sibling_without_doubt_before_named_one(model, readings);
    undoubted_reading_first_without_values(readings);
    table_of_values_before_untold_binomial(model, tokens, readings);
    binomial_before_poisson_of_a_chance(model, tokens, readings);
    geometric_before_negative_binomial_of_a_first(model, index, tokens, readings);
    known_sigma_for_a_population_deviation(model, tokens, readings);
    sample_deviation_when_sigma_unknown(model, tokens, readings);
    reading_needing_fewer_of_the_same_first(readings);
    reading_without_a_count_for_a_chance_first(model, readings);
    // 13. Negation.
    // A "no" inside a table a reading has read ("40 yes, 60 no") names a column there.
    // A negation the capability's own keywords say ("without replacement",
    // "no fewer than", "two-way ANOVA with no replication") is read by it.
    auto keyword_negates = [&](const Reading& r, std::size_t i) {
        if (i + 1 >= tokens.size() || !is_word(tokens[i + 1])) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> parts = split_at(tokens[i + 1].lower, '-');
        if (parts.empty() || parts.front().empty()) return false;
        const std::string next = normalize_word(without_apostrophes(parts.front()));
        // "not more than" says what "no more than" says: before "more",
        // "fewer", "less" or "greater" the two negations are one bound.
        static const WordSet* comparatives =
            normalized_set(std::array<std::string_view, 4>{"more", "fewer", "less", "greater"});
        const bool bound = comparatives->contains(next) && (tokens[i].lower == "no" || tokens[i].lower == "not");
        auto downward = [](const std::string& w) { return w == normalize_word("fewer") || w == normalize_word("less"); };
        for (const std::string& k : p->keywords) {
            const std::vector<std::string> words = phrase_words(k);
            for (std::size_t j = 0; j + 1 < words.size(); ++j) {
                if (!is_negation(words[j])) continue;
                const std::string kn = normalize_word(words[j + 1]);
                if (kn == next) return true;
                // "without replacment": a long keyword word misspelt by an edit or two.
                if (kn.size() >= 7 && next.size() >= 6 &&
                    bounded_edit_distance(std::u32string(kn.begin(), kn.end()), std::u32string(next.begin(), next.end()), 2) <= 2)
                    return true;
                if (bound && (words[j] == "no" || words[j] == "not") && comparatives->contains(kn) &&
                    downward(kn) == downward(next))
                    return true;
            }
        }
        return false;
    };
    // "no music (12, 14, 11)", "Without: 245, 260, 238": "no", "not" or
    // "without" at most two words before a bracket or colon and a list of
    // numbers is the name of that group of values; "without" names it
    // wherever the question writes it ("measured without and with").
    auto label_at = [&](std::size_t i) {
        const std::string& w = tokens[i].lower;
        if (w != "no" && w != "not" && w != "without") return false;
        // Inside a run of numbers ("4, 5, not 7, 8, 9") it is no label.
        auto number = [&](std::size_t k) { return tokens[k].kind == QuestionTokenKind::Number || tokens[k].kind == QuestionTokenKind::List; };
        if (i >= 1 && (number(i - 1) || (i >= 2 && tokens[i - 1].text == "," && number(i - 2)))) return false;
        std::size_t j = i + 1;
        for (std::size_t words = 0; j < tokens.size() && is_word(tokens[j]) && words < 2; ++words) ++j;
        if (j < tokens.size() && tokens[j].kind == QuestionTokenKind::List) return true;
        if (j >= tokens.size() || (tokens[j].text != ":" && tokens[j].text != "(")) return false;
        ++j;
        for (std::size_t k = 0; k < 3; ++k, j += 2) {
            if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Number) return false;
            if (k < 2 && (j + 1 >= tokens.size() || tokens[j + 1].text != ",")) return false;
        }
        return true;
    };
    // Negations that say what a question of this kind says anyway: "or not"
    // closing a "whether" ("equal or not"), the wording of a stated
    // alternative ("H1: not all equal"), and data "not normal" for a rank test.
    auto said_as_usual = [&](const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w == "not" && i > 0 && tokens[i - 1].lower == "or" &&
            (i + 1 >= tokens.size() || (tokens[i + 1].kind == QuestionTokenKind::Symbol && tokens[i + 1].text != "(")))
            return true;
        for (std::size_t k = i; k > 0 && i - k < 4; --k) {
            const QuestionToken& t = tokens[k - 1];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?")) break;
            if (is_word(t) && (t.lower == "h1" || t.lower == "ha" || t.lower == "h₁")) return true;
        }
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || p->topic.find("nonparametric") == std::string::npos) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
            if (is_word(tokens[k]) && tokens[k].lower.starts_with("normal")) return true;
        // "I don't want to assume normality": the assumption, a few words on in the clause.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5; ++k) {
            if (!is_word(tokens[k])) break;
            if (tokens[k].lower.starts_with("assum") && k + 1 < tokens.size() && is_word(tokens[k + 1]) &&
                tokens[k + 1].lower.starts_with("normal"))
                return true;
        }
        return false;
    };
    // "tree no. 3", "No. 12": "no" with its point before a number is the
    // abbreviation of "number", not a negation.
    auto abbreviates_number = [&](std::size_t i) {
        if (tokens[i].lower != "no" || i + 2 >= tokens.size() || tokens[i + 1].text != "." ||
            tokens[i + 1].space_before)
            return false;
        // "contract no. SC-2231", "no. B12": a code of capitals or with digits is numbered too.
        const QuestionToken& code = tokens[i + 2];
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
        return code.kind == QuestionTokenKind::Number ||
               (is_word(code) && (std::any_of(code.text.begin(), code.text.end(), digit) ||
                                  (code.text.size() >= 2 && std::all_of(code.text.begin(), code.text.end(), capital))));
    };
    // "the routes don't all run the same delay", "the variances look not
    // equal": for a test, a negated sameness is the difference it tests for.
    auto negates_sameness = [&](const Reading& r, std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || std::none_of(p->outputs.begin(), p->outputs.end(),
                               [](const ProcedureOutput& o) { return o.symbol == "p_value"; }))
            return false;
        // Unequal variances choose a method; a reading that chose otherwise does not read them.
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < tokens.size() && k <= i + 5; ++k)
            if (is_word(tokens[k]) && (tokens[k].lower.starts_with("varian") || tokens[k].lower.starts_with("spread") ||
                                       tokens[k].lower.starts_with("deviation") || tokens[k].lower == "sds"))
                return false;
        static constexpr std::string_view kSame[] = {"equal", "equally", "same", "identical", "alike", "evenly"};
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5 && is_word(tokens[k]); ++k)
            if (std::find(std::begin(kSame), std::end(kSame), tokens[k].lower) != std::end(kSame)) return true;
        return false;
    };
    // Two groups' counts or summaries (x1 ... x2): "without" the first
    // group's thing names the second.
    auto two_groups_without = [&](const Reading& r, std::size_t i) {
        bool first = false, second = false, one_sided = false;
        for (const NamedInput& in : r.inputs) {
            if (in.symbol.ends_with("1")) first = true;
            if (in.symbol.ends_with("2")) second = true;
            const json::Value v = input_value_to_json(in.value);
            if (in.symbol == "alternative" && v.is_string() && v.as_string() != "two-sided") one_sided = true;
        }
        return first && second && without_names_later_group(tokens, i, one_sided);
    };
    // "patients with the block had ...; patients without it had ...", "with
    // and without eco mode": beside two lists, "without" names the other group.
    auto names_the_group_without = [&](const Reading& r, std::size_t i) {
        if (tokens[i].lower != "without") return false;
        std::size_t lists = 0;
        for (const NamedInput& in : r.inputs)
            if (input_value_to_json(in.value).is_array()) ++lists;
        if (lists < 2) return two_groups_without(r, i);
        if (i >= 2 && tokens[i - 1].lower == "and" && tokens[i - 2].lower == "with") return true;
        const bool with_before = std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                             [](const QuestionToken& t) { return t.lower == "with"; });
        return with_before && i + 1 < tokens.size() &&
               (tokens[i + 1].lower == "it" || tokens[i + 1].lower == "them" ||
                tokens[i + 1].kind == QuestionTokenKind::Number || tokens[i + 1].kind == QuestionTokenKind::List);
    };
    // "drivers who fitted one (93 of 1,260) and drivers who did not (148 of
    // 1,305)": a negation that ends its clause at once names the group that
    // lacks what the other was said to have, beside two groups' values.
    auto names_the_group_who_did_not = [&](const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w == "not") {
            if (i == 0 || !is_one_of({"did", "do", "does", "were", "was", "are", "is", "had", "have", "has"}, tokens[i - 1].lower))
                return false;
        } else if (!is_one_of({"didnt", "dont", "doesnt", "werent", "wasnt", "arent", "isnt", "hadnt", "havent", "hasnt"}, w)) {
            return false;
        }
        if (i + 1 < tokens.size()) {
            const QuestionToken& next = tokens[i + 1];
            if (!(next.kind == QuestionTokenKind::Number || is_one_of({"(", ",", ";", ":", ".", ")"}, next.text)))
                return false;
        }
        bool first = false, second = false, one_sided = false;
        std::size_t lists = 0;
        for (const NamedInput& in : r.inputs) {
            if (in.symbol.ends_with("1")) first = true;
            if (in.symbol.ends_with("2")) second = true;
            const json::Value v = input_value_to_json(in.value);
            if (v.is_array()) ++lists;
            if (in.symbol == "alternative" && v.is_string() && v.as_string() != "two-sided") one_sided = true;
        }
        if (!((first && second) || lists >= 2)) return false;
        if (!one_sided) return true;
        // A side is read as said of the first group. Only when the asked
        // group ("lower for the telematics group") is named by a word of the
        // first group's clause alone; "for those who skipped it" is not clear.
        std::size_t f = tokens.size();
        for (std::size_t k = tokens.size(); k-- > i + 1;)
            if (tokens[k].lower == "for") { f = k; break; }
        if (f == tokens.size()) return false;
        bool named = false;
        for (std::size_t k = f + 1; k < tokens.size(); ++k) {
            const std::string& a = tokens[k].lower;
            if (!is_word(tokens[k])) continue;
            if (is_one_of({"who", "that", "which", "without", "not", "no", "non", "other", "second"}, a)) return false;
            if (char_count(a) < 4 || is_stop_word(a)) continue;
            bool before = false, between = false;
            for (std::size_t m = 0; m < f; ++m)
                if (tokens[m].lower == a) (m < i ? before : between) = true;
            if (before && !between) named = true;
        }
        return named;
    };
    // "9% of passengers do not turn up ... at most 8 do not turn up": an
    // event said negated, the same way each time, is that event.
    auto negated_event_said_again = [&](std::size_t i) {
        if (tokens[i].lower != "not" || i + 1 >= tokens.size() || !is_word(tokens[i + 1])) return false;
        for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
            if (k != i && tokens[k].lower == "not" && tokens[k + 1].lower == tokens[i + 1].lower) return true;
        return false;
    };
    // ", not range based", "rather than a t-test": the words after a contrast
    // name another capability's method and none of this one's, so the user
    // turns away from that method, which this reading already does.
    std::vector<std::vector<std::string>> method_words;  // filled on the first contrast, kept for every reading
    auto contrasts_other_method = [&](const Reading& r, std::size_t i) {
        if (!opens_contrast(tokens, i)) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        auto words_of = [](const Procedure& q) {
            std::vector<std::string> out;
            auto add = [&](std::string_view text) {
                for (const QuestionToken& t : tokenize_question(lower_text(text)))
                    if (is_word(t) && char_count(t.lower) >= 2) out.push_back(normalize_word(t.lower));
            };
            add(q.name);
            // A keyword of one word only: "nonparametric ANOVA" does not make "ANOVA" its own.
            for (const std::string& k : q.keywords)
                if (k.find(' ') == std::string::npos) add(k);
            return out;
        };
        if (method_words.empty())
            for (const Procedure& q : model.pack.procedures) method_words.push_back(words_of(q));
        const std::vector<std::string>& own = method_words[static_cast<std::size_t>(p - model.pack.procedures.data())];
        bool other = false;
        std::size_t j = i + 1;
        if (j < tokens.size() && (tokens[j].lower == "than" || tokens[j].lower == "of")) ++j;
        for (std::size_t seen = 0; j < tokens.size() && seen < 3 && is_word(tokens[j]); ++j) {
            const std::string w = normalize_word(tokens[j].lower);
            if (w == "a" || w == "an" || w == "the") continue;
            ++seen;
            if (std::find(own.begin(), own.end(), w) != own.end()) return false;
            if (!other)
                for (std::size_t k = 0; k < model.pack.procedures.size(); ++k) {
                    if (model.pack.procedures[k].key == p->key) continue;
                    const std::vector<std::string>& ws = method_words[k];
                    if (std::find(ws.begin(), ws.end(), w) != ws.end()) { other = true; break; }
                }
        }
        return other;
    };
    // "the data aren't normal so use Spearman": like a nonparametric test, any
    // rank method is what data not normal call for.
    auto rank_method_not_normal = [&](const Reading& r, std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        bool rank = lower_text(p->name).find("rank") != std::string::npos;
        for (const std::string& k : p->keywords)
            if (lower_text(k).find("rank") != std::string::npos) rank = true;
        if (!rank) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
            if (is_word(tokens[k]) && tokens[k].lower.starts_with("normal")) return true;
        return false;
    };
    std::vector<std::string> list_labels;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (is_word(tokens[i]) && label_at(i)) list_labels.push_back(tokens[i].lower);
    auto labels_a_list = [&](std::size_t i) {
        if (tokens[i].lower != "without") return label_at(i);
        return std::find(list_labels.begin(), list_labels.end(), tokens[i].lower) != list_labels.end();
    };
    // "SPSS isn't available. ...", "a p-value isn't enough and ...": outside
    // the request, a negation whose words to the clause's end hold no number
    // and none of the words that name a capability, its topic, inputs or
    // results (nor a misspelling of one) turns no word of any reading around.
    // In the request it may set a condition on what is asked ("lasts 1000
    // hours with no lubrication").
    const auto request_span = question_verb_span(tokens);
    auto negates_unknown_words = [&](std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        if (i >= request_span.first && i < request_span.second) return false;
        const std::vector<std::string>& named = index.naming_words;
        std::size_t seen = 0;
        for (std::size_t j = i + 1; j < tokens.size() && seen < 3; ++j) {
            const QuestionToken& t = tokens[j];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "," || t.text == "." || t.text == ";" ||
                                                        t.text == "?" || t.text == "!"))
                break;
            // "isn't enough and I need ...": a conjunction opens the next clause.
            if (is_word(t) && (t.lower == "and" || t.lower == "but" || t.lower == "so" || t.lower == "because"))
                break;
            if (!is_word(t)) return false;
            for (const std::string& part : split_at(without_apostrophes(t.lower), '-')) {
                const std::string n = normalize_word(part);
                if (n.empty() || is_stop_word(n)) continue;
                if (is_negation(n) || std::binary_search(named.begin(), named.end(), n)) return false;
                const std::vector<WordMatch> near = expand_word(named, n, false);
                if (std::any_of(near.begin(), near.end(), [](const WordMatch& m) { return m.weight >= kTwoEditsWeight; }))
                    return false;
                ++seen;
            }
        }
        return seen > 0;
    };
    // "My colleague says the residuals show no autocorrelation.", "It looks
    // monotonic but not linear.": outside the request, in a sentence that
    // states no value, a negation within a claim or an impression someone
    // reports is what the data are asked to weigh; it turns nothing round.
    auto negates_within_a_claim = [&](std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        if (i >= request_span.first && i < request_span.second) return false;
        auto boundary = [&](std::size_t k) {
            const std::string& t = tokens[k].text;
            return t == "." || t == "?" || t == "!" || t == ";";
        };
        std::size_t from = i;
        while (from > 0 && !boundary(from - 1)) --from;
        std::size_t to = i;
        while (to < tokens.size() && !boundary(to)) ++to;
        if (request_span.first < to && request_span.second > from) return false;
        static constexpr std::string_view kClaim[] = {
            "say",   "says",     "said",  "reckon",  "reckons", "claim",  "claims", "claimed", "think", "thinks",
            "thought", "believe", "believes", "suggest", "suggests", "show", "looks", "seems",   "argue", "argues",
            "insist", "insists"};
        bool claim = false;
        for (std::size_t k = from; k < to; ++k) {
            if (tokens[k].kind == QuestionTokenKind::Number || tokens[k].kind == QuestionTokenKind::List) return false;
            if (k < i && is_word(tokens[k]) &&
                std::find(std::begin(kClaim), std::end(kClaim), tokens[k].lower) != std::end(kClaim))
                claim = true;
        }
        return claim;
    };
    // "the null hypothesis of no association", "H0: no difference": a null
    // hypothesis says "no effect" by its definition.
    auto states_the_null = [&](std::size_t i) {
        for (std::size_t k = i; k > 0 && i - k < 4; --k) {
            const QuestionToken& t = tokens[k - 1];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?")) break;
            if (is_word(t) && (t.lower == "null" || t.lower == "h0" || t.lower == "ho" || t.lower == "h₀")) return true;
        }
        return false;
    };
    // "the coating makes no difference", "the drug has no effect": a claim of
    // the null, which the test weighs; it turns nothing round. A question put
    // with the negation ("is there no association?") is still doubted.
    auto says_the_null_in_words = [&](std::size_t i) {
        if (tokens[i].lower != "no" || i + 1 >= tokens.size() || !is_word(tokens[i + 1])) return false;
        static constexpr std::string_view kNull[] = {"difference", "association", "effect", "relationship", "change"};
        if (std::find(std::begin(kNull), std::end(kNull), tokens[i + 1].lower) == std::end(kNull)) return false;
        static constexpr std::string_view kSay[] = {"made", "makes", "make", "has", "have", "had", "shows", "show"};
        return i > 0 && is_word(tokens[i - 1]) &&
               std::find(std::begin(kSay), std::end(kSay), without_apostrophes(tokens[i - 1].lower)) != std::end(kSay);
    };
    // "a confidence interval, not just r", "not only the mean": what follows
    // is wanted besides, nothing is taken away.
    auto adds_not_removes = [&](std::size_t i) {
        return tokens[i].lower == "not" && i + 1 < tokens.size() &&
               (tokens[i + 1].lower == "just" || tokens[i + 1].lower == "only" || tokens[i + 1].lower == "merely");
    };
    // "a yes/no question", "answer yes or no": the two answers of a question
    // put to people, which a share counts; nothing is negated.
    auto answers_yes_or_no = [&](std::size_t i) {
        const std::string& w = tokens[i].lower;
        if (w == "yes-no" || w == "yes/no") return true;
        return w == "no" && i >= 2 && (tokens[i - 1].text == "/" || tokens[i - 1].lower == "or") &&
               tokens[i - 2].lower == "yes";
    };
    // "with no prior estimate", "without a preliminary guess": no earlier value
    // is known, so an optional input with a default that the reading left
    // out takes its default, as the user means.
    auto no_prior_value = [&](const Reading& r, std::size_t i) {
        if (tokens[i].lower != "no" && tokens[i].lower != "without") return false;
        static constexpr std::string_view kPrior[] = {"prior", "previous", "preliminary", "earlier", "pilot", "planning"};
        bool prior = false;
        for (std::size_t j = i + 1; j < tokens.size() && j <= i + 2 && is_word(tokens[j]); ++j)
            if (std::find(std::begin(kPrior), std::end(kPrior), tokens[j].lower) != std::end(kPrior)) prior = true;
        if (!prior) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) {
            return !in.required && in.default_value && in.type != "choice" &&
                   std::none_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& v) { return v.symbol == in.symbol; });
        });
    };
    // "the population sigma is not known": a reading that takes no known sigma
    // reads the negation as the unknown sigma it says.
    auto negates_known_spread = [&](const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (!(w == "not" || w == "isnt" || w == "arent") || i + 1 >= tokens.size() || tokens[i + 1].lower != "known")
            return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || lower_text(p->name).find("sigma known") != std::string::npos) return false;
        return says_sigma_unknown(tokens);
    };
    // "don't assume equal variances": the reading took the negated choice's
    // other value, so the negation is read.
    std::map<const Procedure*, std::vector<NegatedChoice>> negated_by;  // each capability's, read once
    auto turns_a_choice = [&](const Reading& r, std::size_t i) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        auto it = negated_by.find(p);
        if (it == negated_by.end()) it = negated_by.emplace(p, negated_choices(*p, tokens)).first;
        for (const NegatedChoice& n : it->second)
            if (n.negation == i && std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& v) {
                    return v.symbol == n.input->symbol && v.value.is_text() && v.value.as_text() == n.input->choices[1 - n.choice];
                }))
                return true;
        return false;
    };
    // "columns: infected, not infected", "smoker / no smoker", "(yes, no) =
    // 9": beside a table of counts a negation names the other category of a
    // pair, whose plain word the question also writes; it turns nothing round.
    auto names_the_other_category = [&](const Reading& r, std::size_t i) {
        const bool table = std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            const json::Value v = input_value_to_json(in.value);
            return v.is_array() && v.size() > 0 && v.at(0).is_array();
        });
        if (!table) return false;
        const std::string w = without_apostrophes(tokens[i].lower);
        auto plain_elsewhere = [&](const std::string& word) {
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                if (k == i + 1 || !is_word(tokens[k]) || tokens[k].lower != word) continue;
                if (k > 0 && is_word(tokens[k - 1]) && is_negation(without_apostrophes(tokens[k - 1].lower))) continue;
                return true;
            }
            return false;
        };
        if (w == "no") {
            auto mark = [&](std::size_t k) {
                return k < tokens.size() && (tokens[k].text == "/" || tokens[k].text == "," || tokens[k].text == "(" ||
                                             tokens[k].text == ")");
            };
            // "spray/no spray" with no "yes": the word after it may still name the pair.
            if (((i > 0 && mark(i - 1)) || mark(i + 1)) && plain_elsewhere("yes")) return true;
        }
        if ((w == "not" || w == "no") && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
            !is_stop_word(tokens[i + 1].lower))
            return plain_elsewhere(tokens[i + 1].lower);
        // "13 of the 15 plots not using it" beside "6 of the 12 plots using the
        // spray": the same words without the negation name the other group.
        if (w == "not" && i > 0 && i + 1 < tokens.size() && is_word(tokens[i - 1]) && is_word(tokens[i + 1]))
            for (std::size_t k = 1; k + 1 < i; ++k)
                if (tokens[k].lower == tokens[i - 1].lower && tokens[k + 1].lower == tokens[i + 1].lower) return true;
        return false;
    };
    // "a trimmed mean, so the bad day doesn't drag it up", "an average that
    // isn't pulled by the extremes": beside a measure that resists extremes,
    // a negated pull in a clause of purpose says why it is asked; "don't
    // count the last value" (no purpose) still drops a value.
    auto extremes_kept_out = [&](const Reading& r, std::size_t i) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::string name = lower_text(p->name);
        bool robust = name.find("trimmed") != std::string::npos || name.find("median") != std::string::npos;
        for (const std::string& k : p->keywords)
            if (lower_text(k).find("robust") != std::string::npos) robust = true;
        if (!robust) return false;
        auto ends = [&](std::size_t k) {
            const std::string& t = tokens[k].text;
            return t == "." || t == "?" || t == "!" || t == ";" || t == ":";
        };
        bool purpose = false;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 10 && !ends(k - 1); --k, ++steps)
            if (is_word(tokens[k - 1]) && (tokens[k - 1].lower == "so" || tokens[k - 1].lower == "that" ||
                                           tokens[k - 1].lower == "which"))
                purpose = true;
        if (!purpose) return false;
        static constexpr std::string_view kPull[] = {"drag", "drags", "dragged", "skew", "skews", "skewed", "distort",
                                                     "distorts", "distorted", "pull", "pulls", "pulled", "affect",
                                                     "affects", "affected", "sway", "swayed", "inflate", "inflated",
                                                     "count", "matter", "dominate", "influence", "influenced", "bias",
                                                     "biased", "throw", "spoil", "ruin", "wreck", "mess"};
        // "so I don't want those to skew things": the pull may come after a wish.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && !ends(k); ++k)
            if (is_word(tokens[k]) &&
                std::find(std::begin(kPull), std::end(kPull), tokens[k].lower) != std::end(kPull))
                return true;
        return false;
    };
    // "9 bulbs burnt out at ..., except that the ones at 610 and 900 were
    // taken out still working (censored)": beside follow-up events read,
    // "except" names the censored times.
    auto except_censored = [&](const Reading& r, std::size_t i) {
        if (tokens[i].lower != "except") return false;
        const bool statuses = std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            const json::Value v = input_value_to_json(in.value);
            if (!v.is_array() || v.size() < 3) return false;
            bool zero = false;
            for (std::size_t k = 0; k < v.size(); ++k) {
                const json::Value& e = v.at(k);
                if (!e.is_number()) return false;
                const double x = e.if_number()->to_double();
                if (x != 0 && x != 1) return false;
                zero = zero || x == 0;
            }
            return zero;
        });
        if (!statuses) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 16; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") return false;
            if (tokens[k].lower.starts_with("censor") || tokens[k].lower == "still") return true;
        }
        return false;
    };
    // "give me the geometric mean instead?": "instead" closing a clause just
    // after this capability's own name says it is the method chosen.
    auto chosen_instead = [&](const Reading& r, std::size_t i) {
        if (tokens[i].lower != "instead" || i == 0) return false;
        if (i + 1 < tokens.size() && !(tokens[i + 1].text == "?" || tokens[i + 1].text == "." ||
                                       tokens[i + 1].text == "!" || tokens[i + 1].lower == "please"))
            return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> own = phrase_words(lower_text(p->name));
        for (std::size_t k = i, steps = 0; k > 0 && steps < 3 && is_word(tokens[k - 1]); --k, ++steps)
            if (tokens[k - 1].lower.size() >= 4 &&
                std::find(own.begin(), own.end(), tokens[k - 1].lower) != own.end())
                return true;
        return false;
    };
    // "I'd rather use the exact Mann-Whitney test", "I'd rather use a
    // rank-based test": a preference for this capability's own method (a word
    // of its name, or ranks for a rank method), with no "than" after it.
    auto prefers_own_method = [&](const Reading& r, std::size_t i) {
        if (tokens[i].lower != "rather" || i == 0) return false;
        if (!is_one_of({"i'd", "id", "would", "we'd", "wed", "d"}, lower_word_at(tokens, i - 1))) return false;
        if (!is_one_of({"use", "do", "run", "have", "try", "go"}, lower_word_at(tokens, i + 1))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> own = phrase_words(lower_text(p->name));
        bool rank = lower_text(p->name).find("rank") != std::string::npos;
        for (const std::string& k : p->keywords) rank = rank || lower_text(k).find("rank") != std::string::npos;
        bool named = false;
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 8; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") break;
            if (tokens[k].lower == "than") return false;
            for (const std::string& part : split_at(tokens[k].lower, '-')) {
                if (part.size() >= 4 && std::find(own.begin(), own.end(), part) != own.end()) named = true;
                if (rank && part == "rank") named = true;
            }
            if (std::find(own.begin(), own.end(), tokens[k].lower) != own.end() && tokens[k].lower.size() >= 4) named = true;
        }
        return named;
    };
    // "a 3% chance that someone asks for a meal that was never ordered": a
    // negation in a clause that describes a thing, after a chance is stated in
    // the same sentence, says what the thing is and turns no event round.
    auto describes_a_thing = [&](std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w != "not" && w != "never") return false;
        std::size_t k = i;
        for (std::size_t steps = 0; k > 0 && steps < 2 &&
                                    is_one_of({"was", "were", "is", "are", "had", "has", "have", "been", "be", "did"},
                                              lower_word_at(tokens, k - 1));
             ++steps)
            --k;
        if (k == i || k < 2 || !is_one_of({"that", "which", "who"}, lower_word_at(tokens, k - 1))) return false;
        const std::string_view noun = lower_word_at(tokens, k - 2);
        if (noun.size() < 3 || is_stop_word(std::string(noun)) ||
            is_one_of({"chance", "chances", "probability", "odds", "likelihood", "risk", "likely", "sure", "fact"}, noun))
            return false;
        for (std::size_t b = k - 2; b-- > 0;) {
            const std::string& t = tokens[b].text;
            if (t == "." || t == "?" || t == "!" || t == ";") return false;
            if (is_one_of({"chance", "probability", "odds", "likelihood"}, lower_word_at(tokens, b))) return true;
        }
        return false;
    };
    for (Reading& r : readings) {
        bool said = false;
        for (std::size_t i = 0; i < tokens.size() && !said; ++i) {
            if (!is_word(tokens[i]) || std::binary_search(r.table_tokens.begin(), r.table_tokens.end(), i)) continue;
            if (names_the_other_category(r, i)) continue;
            if (extremes_kept_out(r, i) || chosen_instead(r, i) || describes_a_thing(i) || except_censored(r, i)) continue;
            if (prefers_own_method(r, i)) continue;
            if (joined_negation_names_a_thing(tokens[i].lower) || names_a_cell_of_paired_answers(tokens, r, i)) continue;
            if (keyword_negates(r, i) || labels_a_list(i) || said_as_usual(r, i) || abbreviates_number(i)) continue;
            if (negates_sameness(r, i) || names_the_group_without(r, i) || negated_event_said_again(i)) continue;
            if (names_the_group_who_did_not(r, i)) continue;
            if (negates_unknown_words(i) || states_the_null(i) || adds_not_removes(i) || no_prior_value(r, i)) continue;
            if (answers_yes_or_no(i) || says_no_as_an_answer(tokens, i) || sets_aside_naive_working(tokens, i)) continue;
            if (says_the_null_in_words(i) || negates_within_a_claim(i)) continue;
            if (contrasts_other_method(r, i) || rank_method_not_normal(r, i)) continue;
            if (turns_a_choice(r, i)) continue;
            if (negates_known_spread(r, i)) continue;
            if (const Procedure* p = find_capability(model.pack.procedures, r.key); p && (negates_own_event(*p, tokens, i) || says_none_of_counted_events(*p, tokens, i) ||
                      negates_putting_back(*p, tokens, i) || restates_success_on_trial(*p, tokens, i) ||
                      asks_robust_figure(*p, tokens, i) || without_describes_counted_event(*p, tokens, i) ||
                      still_before_the_event(*p, tokens, i)))
                continue;
            for (const std::string& part : split_at(tokens[i].lower, '-')) {
                const std::string w = without_apostrophes(part);
                if (part.empty() || !is_negation(w)) continue;
                r.doubts.push_back("the word '" + w + "' changes the meaning in a way this reader does not read");
                said = true;
                break;
            }
        }
    }
    if (names_an_event_and_its_failure(tokens))
        for (Reading& r : readings) r.doubts.push_back("the question names an event and its failure; which one a stated chance is of is not clear");
    settle_negated_equal_variances(model, tokens, readings);
    doubt_the_other_tail(model, tokens, readings);
    doubt_counts_for_an_exponential_time(model, tokens, readings);
    doubt_another_family_beside_a_named_normal(model, tokens, readings);
    doubt_binomial_of_an_ordinal_success(model, tokens, readings);
    doubt_z_test_when_a_t_test_is_named(model, tokens, readings);
    doubt_one_value_for_an_average(model, tokens, readings);
    doubt_deviation_for_distances_measured(model, tokens, readings);
    doubt_sampling_without_replacement_when_put_back(model, tokens, readings);
    doubt_poisson_for_a_part_of_a_count(model, tokens, readings);
    settle_paired_answers_asked_as_change(model, tokens, readings);
    settle_population_or_sample(model, tokens, readings);
    complete_reading_of_the_asked_result_first(tokens, readings);
    doubtless_reading_of_the_asked_result_first(model, tokens, readings);
    summaries_before_raw_data_readings(model, tokens, readings);
    one_list_before_an_unstated_second(model, readings);
    critical_value_before_its_test(model, tokens, readings);
    doubt_complete_readings_beside_a_named_one(model, tokens, readings);
    // 14.
    if (!model.pack.formulas.empty()) {
        const bool complete_formula = std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
            return r.complete() && find_capability(model.pack.formulas, r.key);
        });
        if (complete_formula) keep_formula_readings(readings, model.pack.formulas);
    }
    // 15.
    if (trace_on()) trace(readings);

    // 16.
    if (readings.empty()) {
        json::Value rec = outcome_record(kOutOfScope, "No capability of this model reads this question" +
                                                          (notes.empty() ? std::string() : " (" + join_keys(notes, "; ") + ")") +
                                                          ". Search the capabilities, or use a documented example.");
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < scores.size() && i < 4; ++i) keys.push_back(index.documents[scores[i].document].key);
        rec.set("alternatives", alternatives_list(model, keys));
        return rec;
    }
    if (reads_nothing(model, index, asked, tokens, readings)) {
        json::Value rec = outcome_record(kOutOfScope, "No capability of this model reads this question. Search the "
                                                      "capabilities, or use a documented example.");
        rec.set("alternatives", alternatives_list(model, found_by_rare_words(model, index, scores, stripped)));
        return rec;
    }
    return choose_reading(model, readings);
}

json::Value choose_reading(const Model& model, const std::vector<Reading>& readings) {
    if (readings.empty()) return outcome_record(kOutOfScope, "No capability of this model reads this question.");
    // 17.
    std::vector<std::size_t> complete;
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (readings[i].complete()) complete.push_back(i);
    const Reading& top = readings.front();
    if (complete.empty()) {
        std::vector<std::string> keys;
        for (std::size_t i = 1; i < readings.size(); ++i)
            if (readings[i].key != top.key) keys.push_back(readings[i].key);
        return answer_record(model, top, "reader", alternatives_list(model, keys));
    }
    // 18.
    const Reading& best = readings[complete.front()];
    std::vector<Reading> later;
    for (std::size_t i = 1; i < complete.size(); ++i) later.push_back(readings[complete[i]]);
    std::vector<std::size_t> close = close_readings(model, best, later);
    // A close reading whose asked result is the same number ("at least one" six as a binomial count of at
    // least 1) is the same question, no choice to make.
    if (!close.empty()) {
        if (const std::optional<double> own = asked_value(model, best)) {
            std::erase_if(close, [&](std::size_t i) {
                std::optional<double> other = asked_value(model, later[i]);
                // The same result asked of both, the other's not its main one.
                if (!other && later[i].target && *later[i].target == *best.target)
                    other = asked_result_value(model, later[i]);
                return other && std::fabs(*other - *own) <= 1e-12 * std::max(1.0, std::fabs(*own));
            });
        }
    }
    if (!close.empty()) {
        std::vector<std::string> keys;
        for (std::size_t i : close) keys.push_back(later[i].key);
        json::Value rec = answer_record(model, best, "reader", alternatives_list(model, keys));
        rec.set("outcome", kAmbiguous);
        rec.erase("answer");
        std::vector<std::string> all_keys{best.key};
        all_keys.insert(all_keys.end(), keys.begin(), keys.end());
        rec.set("message", "This question can be read by several capabilities (" + join_keys(all_keys) + "): choose one.");
        return rec;
    }
    // Both read the same values; the question names the result of the
    // complete one, and neither the result nor the name of the other ("the
    // correlation" beside a covariance page whose example shares the
    // question's subject).
    auto doubted = [&](std::string_view prefix) {
        return std::any_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) { return d.starts_with(prefix); });
    };
    const bool names_only_best = best.target && !top.target && top.needs.empty() && top.unread == 0 &&
                                 doubted(kNamesNoResult) &&
                                 doubted("the question does not say '");
    // "90% CI for μx − μy" beside a test of the same lists: the top one leaves
    // a stated value unplaced, names no result and meets a word it does not
    // mention; the complete one places every value and names its result.
    const bool places_and_names_only_best = best.target && !top.target && top.needs.empty() && best.unread == 0 &&
                                            top.unread > 0 &&
                                            doubted(kNamesNoResult) &&
                                            doubted("the question asks about '");
    // "What's the average song length?" beside a weighted mean: the top one
    // lacks an input and names no result of its own, the complete one places
    // every value and is named by the asked words.
    const bool lacks_and_names_only_best = best.target && !top.target && !top.needs.empty() && best.unread == 0 &&
                                           best.doubts.empty() &&
                                           doubted(kNamesNoResult);
    // The top reading is doubted because the question asks for the complete
    // one's prediction ("what price for a car aged 6?").
    const std::string best_name = capability_kind(model, best.key).first;
    const bool asks_best_prediction =
        best.target && std::any_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) {
            return d.starts_with("the question asks for a prediction (") && d.ends_with("which " + best_name + " gives");
        });
    if (top.key == best.key || best.score * 1.5f > top.score || names_only_best || places_and_names_only_best || asks_best_prediction ||
        lacks_and_names_only_best)
        return answer_record(model, best, "reader", json::Value::array());
    json::Value rec = answer_record(model, top, "reader", alternatives_list(model, {best.key}));
    rec.set("outcome", kAmbiguous);
    rec.erase("answer");
    rec.set("message", "This could be " + capability_kind(model, top.key).first + " or " +
                           capability_kind(model, best.key).first + ": choose one.");
    return rec;
}

std::string ask_json(const Model& model, const json::Value& request) {
    const json::Value* q = request.find("question");
    if (!q || !q->is_string())
        return json::write(outcome_record(kInvalidInput, "An ask request needs a \"question\" text."));
    return json::write(answer_question(model, q->as_string()));
}

}  // namespace qv
