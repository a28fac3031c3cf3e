#include "ask/answer/not_computed.h"

#include "ask/answer/asking.h"
#include "model/lexicon.h"
#include "model/methods_not_computed.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

namespace {

struct QuestionWord {
    std::string text;   // lower case, apostrophes dropped, one part between hyphens
    std::size_t token;  // the token it comes from
};

std::vector<QuestionWord> words_of(Tokens tokens) {
    std::vector<QuestionWord> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        for (std::string& w : written_form_words(tokens[i].lower)) out.push_back(QuestionWord{std::move(w), i});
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
        if (!same_word(words[at + k].text, phrase[k]) || (k > 0 && words[at + k].token > words[at + k - 1].token + 1))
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

// The method the question asks for: the first one written, the longest
// way of writing it where two start at one word.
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

}  // namespace

std::optional<json::Value> answer_method_not_computed(const Model& model, Tokens tokens) {
    if (model.pack.not_computed.empty()) return std::nullopt;
    const std::vector<QuestionWord> words = words_of(tokens);
    std::optional<Asked> asked = asked_method(model, tokens, words);
    if (!asked) asked = checked_method(model, tokens, words);
    if (!asked) asked = asked_yes_or_no(model, tokens, words);
    if (!asked) asked = asked_which_differ(model, tokens, words);
    if (!asked) asked = asked_forecast_ahead(model, tokens, words);
    if (!asked) return std::nullopt;
    if (trace_on()) std::fprintf(stderr, "asks for a method not computed: %s\n", asked->method->name.c_str());
    json::Value rec = outcome_record(kOutOfScope, std::string(kNotComputedLead) + asked->method->name +
                                                      ". The closest capabilities are listed.");
    rec.set("alternatives", alternatives_list(model, asked->method->closest));
    return rec;
}

}  // namespace qv
