#include "ask/answer/not_computed.h"

#include "ask/answer/asking.h"
#include "model/lexicon.h"
#include "model/methods_not_computed.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace qv {

namespace {

struct QuestionWord {
    std::string text;   // lower case, apostrophes dropped, one part between hyphens
    std::size_t token;  // the token it comes from
    std::size_t place;  // its place among the tokens, a lone apostrophe not counted ("Bayes' rule")
};

bool is_lone_apostrophe(const QuestionToken& t) { return t.text == "'" || t.text == "\u2019"; }

std::vector<QuestionWord> words_of(Tokens tokens) {
    std::vector<QuestionWord> out;
    std::size_t apostrophes = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is_lone_apostrophe(tokens[i])) ++apostrophes;
        if (!is_word(tokens[i])) continue;
        for (std::string& w : written_form_words(tokens[i].lower)) out.push_back(QuestionWord{std::move(w), i, i - apostrophes});
    }
    return out;
}

// A long word one slip away is the same word ("kolmogorow", "regresion").
bool same_word(const std::string& said, const std::string& written) {
    return said == written || (said.size() >= 8 && written.size() >= 8 && one_edit_apart(said, written));
}

bool says_at(const std::vector<QuestionWord>& words, std::size_t at, const std::vector<std::string>& phrase) {
    if (phrase.empty() || at + phrase.size() > words.size()) return false;
    // The words stand together: no mark between them ("normality, test" is no test of normality).
    for (std::size_t k = 0; k < phrase.size(); ++k)
        if (!same_word(words[at + k].text, phrase[k]) || (k > 0 && words[at + k].place > words[at + k - 1].place + 1))
            return false;
    return true;
}

// Whether a phrase of a capability's own (its name, a keyword) holds the
// words from `from` to `to`: "Tukey's fences" holds "Tukey" and is covered.
bool inside_a_capability_phrase(const Model& model, const std::vector<QuestionWord>& words, std::size_t from, std::size_t to) {
    auto holds = [&](std::string_view text) {
        const std::vector<std::string> phrase = written_form_words(text);
        if (phrase.size() < to - from) return false;
        const std::size_t first = to > phrase.size() ? to - phrase.size() : 0;
        for (std::size_t at = first; at <= from; ++at)
            if (says_at(words, at, phrase)) return true;
        return false;
    };
    for (const Procedure& p : model.pack.procedures) {
        if (holds(p.name)) return true;
        for (const std::string& k : p.keywords)
            if (holds(k)) return true;
    }
    return false;
}

// Words that set a method aside, when no more than a few small words stand
// between them and it in one clause: "rather than a ...", "instead of
// fitting a ...", "before the ...", "I don't want a ...".
constexpr std::string_view kSetAsideWords[] = {"not", "no", "nor", "without", "dont", "doesnt", "didnt", "rather",
                                               "instead", "than", "unlike", "before", "besides", "except", "avoid",
                                               "skip", "neither", "forget"};
constexpr std::string_view kSmallWords[] = {"a", "an", "the", "any", "of", "to", "use", "using", "fit", "fitting",
                                            "run", "running", "do", "doing", "want", "need", "bother", "with",
                                            "my", "our", "this", "that", "go", "going", "for", "about", "even"};

bool breaks_the_clause(Tokens tokens, std::size_t from, std::size_t to) {
    for (std::size_t i = from + 1; i < to; ++i)
        if (!is_word(tokens[i]) &&
            is_one_of({",", ".", ";", ":", "?", "!", "(", ")"}, std::string_view(tokens[i].text)))
            return true;
    return false;
}

bool set_aside(Tokens tokens, const std::vector<QuestionWord>& words, std::size_t at) {
    for (std::size_t k = at, seen = 0; k-- > 0 && seen < 4; ++seen) {
        if (breaks_the_clause(tokens, words[k].token, words[k + 1].token)) return false;
        const std::string& w = words[k].text;
        if (is_one_of(kSetAsideWords, w)) return true;
        if (!is_one_of(kSmallWords, w)) return false;
    }
    return false;
}

struct Asked {
    const MethodNotComputed* method = nullptr;
    std::size_t from = 0, to = 0;
};

// The ways of writing each method in the model's order, found by their
// first word: a question's word is tried only against the ways that may
// start there. Made once per model and thread.
struct WrittenWay {
    const MethodNotComputed* method;
    const std::vector<std::string>* phrase;
};
struct WaysByFirstWord {
    const std::vector<MethodNotComputed>* methods = nullptr;
    const MethodNotComputed* first = nullptr;
    std::size_t count = 0;
    std::vector<WrittenWay> ways;
    std::unordered_map<std::string, std::vector<std::size_t>> by_first;  // first word -> places in ways
    std::vector<std::size_t> long_first;  // places whose first word a slip away may meet (same_word)
};

const WaysByFirstWord& ways_by_first_word(const Model& model) {
    thread_local WaysByFirstWord cached;
    const std::vector<MethodNotComputed>& methods = model.pack.not_computed;
    if (cached.methods == &methods && cached.first == methods.data() && cached.count == methods.size()) return cached;
    cached = WaysByFirstWord{&methods, methods.data(), methods.size(), {}, {}, {}};
    for (const MethodNotComputed& m : methods)
        for (const std::vector<std::string>& phrase : m.written) {
            if (phrase.empty()) continue;
            cached.by_first[phrase.front()].push_back(cached.ways.size());
            if (phrase.front().size() >= 8) cached.long_first.push_back(cached.ways.size());
            cached.ways.push_back(WrittenWay{&m, &phrase});
        }
    return cached;
}

// The method the question asks for: the first one written, the longest
// way of writing it where two start at one word.
std::optional<Asked> asked_method(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const WaysByFirstWord& ways = ways_by_first_word(model);
    std::vector<std::size_t> tried;
    for (std::size_t at = 0; at < words.size(); ++at) {
        Asked best;
        tried.clear();
        if (auto it = ways.by_first.find(words[at].text); it != ways.by_first.end()) tried = it->second;
        if (words[at].text.size() >= 8) {
            tried.insert(tried.end(), ways.long_first.begin(), ways.long_first.end());
            std::sort(tried.begin(), tried.end());
            tried.erase(std::unique(tried.begin(), tried.end()), tried.end());
        }
        for (const std::size_t k : tried) {
            const std::vector<std::string>& phrase = *ways.ways[k].phrase;
            if (phrase.size() > best.to - best.from && says_at(words, at, phrase))
                best = Asked{ways.ways[k].method, at, at + phrase.size()};
        }
        if (!best.method) continue;
        if (set_aside(tokens, words, at) || inside_a_capability_phrase(model, words, best.from, best.to)) {
            // The words of a method set aside start no other ("instead of Tukey's HSD": not "HSD").
            at = best.to - 1;
            continue;
        }
        return best;
    }
    return std::nullopt;
}

// Whether the clause goes on past word `at`: another word follows it with
// no mark between them.
bool clause_goes_on(Tokens tokens, const std::vector<QuestionWord>& words, std::size_t at) {
    return at + 1 < words.size() && !breaks_the_clause(tokens, words[at].token, words[at + 1].token) &&
           words[at + 1].token == words[at].token + 1;
}

// "check whether these times are normally distributed", "see if they could
// come from a bell curve", "test if the sequence is random": a check of
// whether the values are what a method tests them for asks for that method
// by what it checks. The property must be said of the values ("are", "come
// from") within the clause of the check: "the mean of these normally
// distributed weights" and "if the weights are normally distributed, find
// ..." ask about something else.
std::optional<Asked> checked_method(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].text != "whether" && words[i].text != "if") continue;
        bool check = false;
        for (std::size_t k = i; k-- > 0 && k + 3 >= i && !check;) {
            if (breaks_the_clause(tokens, words[k].token, words[i].token)) break;
            check = lex.has("checking_words", words[k].text);
        }
        if (!check) continue;
        for (std::size_t at = i + 2; at < words.size() && at <= i + 9; ++at) {
            // The values may be listed in the clause ("if the weights 4.1, 3.8, 4.4 kg come from ...").
            bool broken = false;
            for (std::size_t k = words[i].token + 1; k < words[at].token && !broken; ++k)
                broken = breaks_the_clause(tokens, k - 1, k + 1) &&
                         !(tokens[k].text == "," && tokens[k - 1].kind == QuestionTokenKind::Number);
            if (broken) break;
            bool said = false;
            for (std::size_t k = at; k-- > i + 1 && k + 3 >= at && !said;) said = lex.has("said_of_values", words[k].text);
            if (!said) continue;
            for (const MethodNotComputed& m : model.pack.not_computed) {
                const std::string cls = "property_checked:" + m.name;
                for (const std::vector<std::string>& phrase : lex.phrases(cls))
                    if (says_at(words, at, phrase)) return Asked{&m, at, at + phrase.size()};
                // One word alone ("normal", "random") is the property only when it ends the clause.
                if (lex.has(cls, words[at].text) && !clause_goes_on(tokens, words, at)) return Asked{&m, at, at + 1};
            }
        }
    }
    return std::nullopt;
}

bool is_number_token(Tokens tokens, std::size_t k) {
    return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Number;
}

// "Are these times normally distributed?", "Do the readings 4.1, 3.8, ...
// look normal?": a yes-or-no question whose clause ends on the property a
// test checks asks for that test, as a check of whether they are so does.
// A phrase of the property ("normally distributed", "bell shaped") is enough;
// one word alone ("normal") only in a clause that holds the values, so that
// "is that normal?" of a heart rate or a laptop fan asks for nothing.
std::optional<Asked> asked_yes_or_no(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    // Only a property said right before a question mark is asked: the words
    // where one may begin are found once, from the question marks and the
    // lengths of the properties' phrases, not by trying every word.
    std::vector<std::size_t> lengths{1};
    for (const MethodNotComputed& m : model.pack.not_computed) {
        const std::string cls = "property_checked:" + m.name;
        for (const std::vector<std::string>& ph : lex.phrases(cls)) lengths.push_back(ph.size());
    }
    std::vector<bool> may_begin(words.size(), false);
    for (std::size_t end = 0; end < words.size(); ++end) {
        const std::size_t after = words[end].token + 1;
        if (after >= tokens.size() || tokens[after].text != "?") continue;
        for (const std::size_t n : lengths)
            if (n >= 1 && n <= end + 1) may_begin[end + 1 - n] = true;
    }
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (!may_begin[at]) continue;
        for (const MethodNotComputed& m : model.pack.not_computed) {
            const std::string cls = "property_checked:" + m.name;
            std::size_t end = 0;
            bool phrase = false;
            for (const std::vector<std::string>& ph : lex.phrases(cls))
                if (says_at(words, at, ph)) {
                    end = at + ph.size();
                    phrase = true;
                    break;
                }
            if (!phrase && lex.has(cls, words[at].text)) end = at + 1;
            if (end == 0) continue;
            const std::size_t after = words[end - 1].token + 1;
            if (after >= tokens.size() || tokens[after].text != "?") continue;
            // Back to the clause's first word; a list of values may stand in it.
            std::size_t numbers = 0;
            std::size_t k = words[at].token;
            for (; k > 0; --k) {
                const std::string_view t = tokens[k - 1].text;
                const bool list_comma = t == "," && k >= 2 && is_number_token(tokens, k - 2);
                if (is_number_token(tokens, k - 1)) ++numbers;
                else if (!list_comma && !is_word(tokens[k - 1]) && is_one_of({".", "?", "!", ":", ";", ","}, t)) break;
            }
            if (k >= tokens.size() || !is_word(tokens[k]) || !lex.has("yes_or_no_openers", tokens[k].lower)) continue;
            if (!phrase && numbers < 3) continue;
            return Asked{&m, at, end};
        }
    }
    return std::nullopt;
}

// "which brands are different from each other?", "which of the diets
// differ?", "which fertilisers differ from which": asking which of the
// groups differ asks for the comparisons that follow a test of them all.
// The "which" must ask, not relate ("a mean of 52, which is different from
// 50"), so a word other than a verb of being stands between it and the
// difference; a difference of degree ("which supplier's bolts differ more")
// compares spreads or sizes, not the groups pair by pair.
std::optional<Asked> asked_which_differ(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        if (words[i].text != "which" || lex.has("said_of_values", words[i + 1].text)) continue;
        for (std::size_t at = i + 2; at < words.size() && at <= i + 7; ++at) {
            if (breaks_the_clause(tokens, words[at - 1].token, words[at].token) ||
                words[at].token != words[at - 1].token + 1)
                break;
            for (const MethodNotComputed& m : model.pack.not_computed) {
                const std::string cls = "groups_told_apart:" + m.name;
                std::size_t end = lex.has(cls, words[at].text) ? at + 1 : 0;
                for (const std::vector<std::string>& ph : lex.phrases(cls))
                    if (end == 0 && says_at(words, at, ph)) end = at + ph.size();
                if (end == 0) continue;
                if (end < words.size() && words[end].token == words[end - 1].token + 1 &&
                    lex.has("difference_of_degree", words[end].text))
                    return std::nullopt;
                if (set_aside(tokens, words, i)) return std::nullopt;
                return Asked{&m, i, end};
            }
        }
    }
    return std::nullopt;
}

// "forecast the next 6 months", "predict next quarter's demand", "project
// sales three years ahead", "use a moving average to forecast September":
// a forecast of times to come asks for a model of the series in time. A
// prediction from a fitted line ("what does the least-squares line predict
// if I spend 7 thousand next month") reads one variable from another, and
// is a capability's.
std::optional<Asked> asked_forecast_ahead(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    for (const QuestionWord& w : words)
        if (lex.has("fitted_line_words", w.text)) return std::nullopt;
    for (const MethodNotComputed& m : model.pack.not_computed) {
        const std::string cls = "forecast_ahead:" + m.name;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (!lex.has(cls, words[i].text) || set_aside(tokens, words, i)) continue;
            for (std::size_t at = i + 1; at < words.size() && at <= i + 6; ++at) {
                if (breaks_the_clause(tokens, words[at - 1].token, words[at].token)) break;
                const std::string& t = words[at].text;
                if (lex.has("named_time_ahead", t)) return Asked{&m, i, at + 1};
                if (lex.has("time_ahead", t)) {
                    // "the next 6 months", "the coming quarter's sales", "the following three years".
                    for (std::size_t u = at + 1; u < words.size() && u <= at + 3; ++u)
                        if (lex.has("series_time_unit", words[u].text)) return Asked{&m, i, u + 1};
                }
                if (lex.has("series_time_unit", t) && at + 1 < words.size() && lex.has("time_ahead", words[at + 1].text) &&
                    words[at + 1].token == words[at].token + 1)
                    return Asked{&m, i, at + 2};
            }
        }
    }
    return std::nullopt;
}

// The question in lower case, its dashes and minus signs as one hyphen, a
// space kept only between two words or numbers: a formula reads the same
// however it is spaced ("x_{t - 1}" is "x_{t-1}"), while "phi X_t" keeps
// its symbols apart. Without word gaps, no space is kept at all.
bool is_word_byte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

std::string compact_text(Tokens tokens, bool word_gaps) {
    std::string spaced;
    for (const QuestionToken& t : tokens) {
        if (t.space_before && !spaced.empty()) spaced += ' ';
        spaced += t.lower;
    }
    for (std::string_view dash : {"\u2212", "\u2013", "\u2014"})
        for (std::size_t at = spaced.find(dash); at != std::string::npos; at = spaced.find(dash, at + 1))
            spaced.replace(at, dash.size(), "-");
    std::string out;
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        if (!std::isspace(static_cast<unsigned char>(spaced[i]))) {
            out += spaced[i];
            continue;
        }
        if (word_gaps && !out.empty() && is_word_byte(out.back()) && i + 1 < spaced.size() && is_word_byte(spaced[i + 1]))
            out += ' ';
    }
    return out;
}

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The symbol ending just before `end` when it is written at an index of the
// class ("x_t", "s_{t}", "y(t)"): its letters, or empty.
std::string symbol_at_index(const Lexicon& lex, std::string_view cls, std::string_view text, std::size_t end) {
    for (std::string_view open : {"_{", "_(", "_", "("})
        for (std::size_t len = 1; len <= 2 && len < end; ++len) {
            std::string_view index = text.substr(end - len, len);
            std::size_t at = end - len;
            const bool closed = open.size() == 2 || open == "(";
            if (closed) {
                if (text[end - 1] != (open.back() == '{' ? '}' : ')') || len + 1 >= end) continue;
                index = text.substr(end - 1 - len, len);
                at = end - 1 - len;
            }
            if (!lex.has(cls, index) || at < open.size() || text.substr(at - open.size(), open.size()) != open) continue;
            std::size_t from = at - open.size();
            while (from > 0 && is_letter(text[from - 1])) --from;
            if (from < at - open.size()) return std::string(text.substr(from, at - open.size() - from));
        }
    return {};
}

// "X_t = phi X_{t-1} + e_t", "S_t = a x_t + (1 - a) S_{t-1}": a value at a
// time defined from the same series a step before is a model of the series
// in time, as are its orders written after its name ("AR(1)", "ARMA(1,1)").
// A statistic of the values written with a lag ("d = Σ(e_t − e_{t−1})²/Σe_t²",
// "MR_i = |x_i − x_{i−1}|") defines no value of the series from its past.
std::optional<Asked> asked_by_recursion(const Model& model, Tokens tokens, const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    const std::string text = compact_text(tokens, true);
    for (const MethodNotComputed& m : model.pack.not_computed) {
        const std::string orders = "model_with_orders:" + m.name;
        for (std::size_t k = 0; k < words.size() && lex.defines(orders); ++k) {
            const std::size_t i = words[k].token;
            if (!lex.has(orders, words[k].text) || i + 1 >= tokens.size() || tokens[i + 1].space_before) continue;
            const std::string_view next = tokens[i + 1].lower;
            if (next.size() >= 2 && next.front() == '(' && std::isdigit(static_cast<unsigned char>(next[1])))
                return Asked{&m, k, k + 1};
            if (next == "(" && i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Number)
                return Asked{&m, k, k + 1};
        }
        const std::string cls = "recursion_index:" + m.name;
        if (!lex.defines(cls)) continue;
        for (std::size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
            const std::string symbol = symbol_at_index(lex, cls, text, eq);
            if (symbol.empty()) continue;
            // The defining side runs to the next equals sign or the sentence's end ("e_t = 3.2, -1.4 ... d = ...").
            std::size_t end = text.find_first_of(";?=", eq + 1);
            for (std::size_t dot = text.find('.', eq + 1); dot != std::string::npos && dot < end; dot = text.find('.', dot + 1))
                if (dot + 1 == text.size() || text[dot + 1] == ' ') {
                    end = dot;
                    break;
                }
            const std::string_view right = std::string_view(text).substr(eq + 1, end == std::string::npos ? end : end - eq - 1);
            for (const std::string& index : lex.words(cls))
                for (std::string_view open : {"_{", "_(", "_", "("}) {
                    const std::string earlier = symbol + std::string(open) + index + "-1";
                    for (std::size_t at = right.find(earlier); at != std::string_view::npos; at = right.find(earlier, at + 1))
                        if (at == 0 || !is_letter(right[at - 1])) return Asked{&m, 0, 0};
                }
        }
    }
    return std::nullopt;
}

// "G = max|x_i − x̄|/s", "h(t) = h0(t) exp(βx)", "ln(p/(1−p)) = b0 + b1x":
// a method written only by its defining formula asks for that method; the
// pieces of each formula the model knows are its lexicon class's words,
// met in the question written without spaces.
std::optional<Asked> asked_by_formula(const Model& model, Tokens tokens) {
    const Lexicon& lex = model.pack.lexicon;
    const std::string text = compact_text(tokens, false);
    for (const MethodNotComputed& m : model.pack.not_computed) {
        const std::string cls = "formula_of:" + m.name;
        if (lex.within(cls, text)) return Asked{&m, 0, 0};
    }
    return std::nullopt;
}

// A count of levels or things said as a number or a number word: "3", "three".
std::optional<double> count_at(Tokens tokens, std::size_t i) {
    if (i >= tokens.size()) return std::nullopt;
    if (tokens[i].kind == QuestionTokenKind::Number) return tokens[i].value;
    return is_word(tokens[i]) ? number_word_value(tokens[i].lower) : std::nullopt;
}

bool is_many_levels(std::optional<double> n) { return n && *n >= 3 && *n <= 20 && *n == static_cast<int>(*n); }
bool is_levels(std::optional<double> n) { return n && *n >= 2 && *n <= 20 && *n == static_cast<int>(*n); }

// Whether the question lays out two factors one of which has three levels
// or more: "factor A with 3 levels", "a 3 x 4 design", "three diets and two
// exercise plans". Two factors at two levels each are a 2 x 2 design.
bool lays_out_a_factor_of_many_levels(const Lexicon& lex, Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::optional<double> n = count_at(tokens, i);
        if (!is_levels(n)) continue;
        // "3 levels", "four levels".
        if (is_many_levels(n) && i + 1 < tokens.size() && lex.has("levels_of_a_factor", tokens[i + 1].lower)) return true;
        // "3 x 4", "3 by 2".
        if (i + 2 < tokens.size() && lex.has("design_times", tokens[i + 1].lower)) {
            const std::optional<double> m = count_at(tokens, i + 2);
            if (is_levels(m) && (is_many_levels(n) || is_many_levels(m))) return true;
        }
        // "three diets and two exercise plans": two things counted, joined by "and".
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 3; ++k) {
            if (!is_word(tokens[k - 1]) || tokens[k].lower != "and") continue;
            const std::optional<double> m = count_at(tokens, k + 1);
            if (is_levels(m) && k + 2 < tokens.size() && is_word(tokens[k + 2]) && count_at(tokens, k + 2) == std::nullopt &&
                (is_many_levels(n) || is_many_levels(m)))
                return true;
        }
    }
    return false;
}

// "Does the effect of diet depend on which exercise plan they follow?",
// "test H0: no A x B interaction" in a design of 3 by 4 levels: an
// interaction of two factors one of which has three levels or more asks for
// the two-way analysis of variance, which the 2 x 2 and 2 x 2 x 2 effects
// do not give.
std::optional<Asked> asked_interaction_of_many_levels(const Model& model, Tokens tokens,
                                                      const std::vector<QuestionWord>& words) {
    const Lexicon& lex = model.pack.lexicon;
    for (const MethodNotComputed& m : model.pack.not_computed) {
        const std::string cls = "interaction_asked:" + m.name;
        if (!lex.defines(cls)) continue;
        for (std::size_t at = 0; at < words.size(); ++at) {
            std::size_t end = lex.has(cls, words[at].text) ? at + 1 : 0;
            for (const std::vector<std::string>& ph : lex.phrases(cls))
                if (end == 0 && says_at(words, at, ph)) end = at + ph.size();
            if (end == 0 || set_aside(tokens, words, at)) continue;
            if (lays_out_a_factor_of_many_levels(lex, tokens)) return Asked{&m, at, end};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<json::Value> answer_method_not_computed(const Model& model, Tokens tokens) {
    if (model.pack.not_computed.empty()) return std::nullopt;
    const std::vector<QuestionWord> words = words_of(tokens);
    std::optional<Asked> asked = asked_method(model, tokens, words);
    if (!asked) asked = checked_method(model, tokens, words);
    if (!asked) asked = asked_yes_or_no(model, tokens, words);
    if (!asked) asked = asked_which_differ(model, tokens, words);
    if (!asked) asked = asked_forecast_ahead(model, tokens, words);
    if (!asked) asked = asked_interaction_of_many_levels(model, tokens, words);
    if (!asked) asked = asked_by_recursion(model, tokens, words);
    if (!asked) asked = asked_by_formula(model, tokens);
    if (!asked) return std::nullopt;
    if (trace_on()) std::fprintf(stderr, "asks for a method not computed: %s\n", asked->method->name.c_str());
    json::Value rec = outcome_record(kOutOfScope, std::string(kNotComputedLead) + asked->method->name +
                                                      ". The closest capabilities are listed.");
    rec.set("alternatives", alternatives_list(model, asked->method->closest));
    return rec;
}

}  // namespace qv
