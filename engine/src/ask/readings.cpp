#include "ask/readings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <span>

#include "ask/answer/answer_gate.h"
#include "ask/notation.h"
#include "ask/tokens_memo.h"
#include "ask/values.h"
#include "model/solve.h"
#include "search/index.h"

namespace qv {

std::vector<NamedInput> clone_named_inputs(const std::vector<NamedInput>& inputs) { return inputs; }

namespace {

// Score descending; at equal scores a reading without doubts first (the key
// order alone would put "parallel" before "series" for a question that says
// the series system's words); then key in byte order. A score that is not a
// number last.
bool reading_before(const Reading& a, const Reading& b) {
    const bool an = a.score == a.score, bn = b.score == b.score;
    if (an != bn) return an;
    if (an && a.score != b.score) return a.score > b.score;
    if (an && a.doubts.empty() != b.doubts.empty()) return a.doubts.empty();
    return bytes_before(a.key, b.key);
}

}  // namespace

// Words that ask for a test or an interval rather than a summary of data:
// "test whether", "differs from", "significant", "the claim", "H0".
bool asks_for_a_test_or_interval(Tokens tokens) {
    static constexpr std::string_view kCues[] = {
        "hypothesis", "hypothesised", "hypothesized", "significant", "significantly", "significance", "differ", "differs",
        "different", "difference", "claim", "claims", "evidence", "null", "reject", "h0", "whether", "confidence",
        "interval", "exceeds"};
    static constexpr std::string_view kAfterTest[] = {"whether", "if", "that", "the", "at", "for", "of", "h0"};
    auto in = [](std::span<const std::string_view> list, std::string_view w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        if (in(kCues, tokens[i].lower)) return true;
        // "test at 5%", "test whether": the verb; "six tests", "test scores": the everyday noun.
        if (tokens[i].lower == "test" &&
            (i + 1 >= tokens.size() || !is_word(tokens[i + 1]) || in(kAfterTest, tokens[i + 1].lower)))
            return true;
    }
    return false;
}

void sort_readings(std::vector<Reading>& readings) { std::stable_sort(readings.begin(), readings.end(), reading_before); }

void move_to_front(std::vector<Reading>& readings, std::size_t i) {
    const auto at = readings.begin() + static_cast<std::ptrdiff_t>(i);
    std::rotate(readings.begin(), at, at + 1);
}

void sort_strings(std::vector<std::string>& texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return bytes_before(a, b); });
}

namespace {

// The parts of a word joined by underscores, of two characters or more, as content words.
void add_subscript_words(std::string_view word, WordSet& seen, std::vector<std::vector<WordMatch>>& out) {
    for (const std::string& part : split_at(word, '_')) {
        if (out.size() >= 60) return;
        if (part.size() < 2) continue;
        std::string n = normalize_word(without_apostrophes(part));
        if (is_stop_word(n) || seen.contains(n)) continue;
        seen.insert(n);
        out.push_back({WordMatch{std::move(n), 1.0f}});
    }
}

// "six tests", "my test", "a maths test": a test sat at school, not a
// statistical test. Such a word is no content word; "test whether", "Welch's
// test" and "a t test" are.
bool everyday_test(const Lexicon& lex, Tokens range, std::size_t i) {
    const std::string& w = range[i].lower;
    // "a student's marks" beside no word of a test is a pupil, not Student's t.
    if (lex.has("pupil", w)) {
        const std::string next = i + 1 < range.size() && is_word(range[i + 1]) ? range[i + 1].lower : std::string();
        return next != "t" && !next.starts_with("t-") && !asks_for_a_test_or_interval(range);
    }
    if ((w != "test" && w != "tests") || i == 0) return false;
    static constexpr std::string_view kBefore[] = {
        "my", "his", "her", "their", "our", "your", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "weekly", "monthly", "maths", "math", "spelling", "class", "school", "driving", "blood", "practice"};
    const QuestionToken& prev = range[i - 1];
    if (prev.kind == QuestionTokenKind::Number) return true;
    if (!is_word(prev)) return false;
    return std::find(std::begin(kBefore), std::end(kBefore), prev.lower) != std::end(kBefore);
}

// "X ~ Po(7.2)", "Y ~ Bin(12, 0.4)": a family's short name after "~" and
// before its parameters names the family as its full name does, so the
// search meets that family's capabilities.
std::string_view family_short_name(const WrittenNotation& notation, Tokens range, std::size_t i) {
    if (i == 0 || i + 1 >= range.size() || range[i - 1].text != "~" || range[i + 1].space_before) return {};
    const QuestionToken& next = range[i + 1];
    if (next.text != "(" && !(next.kind == QuestionTokenKind::List && next.text.starts_with("("))) return {};
    const std::string& w = range[i].lower;
    for (const NotationFamily& f : notation.families)
        if (std::find(f.short_names.begin(), f.short_names.end(), w) != f.short_names.end()) return f.name;
    return {};
}

// "402 g, 398 g", "12 s": a letter right after a number is the unit of the
// value (grams, seconds), not a result's letter (Hedges' g, s); "g = 0.4"
// and "the d" still name theirs.
bool writes_a_unit_letter(const Lexicon& lex, Tokens range, std::size_t i) {
    const QuestionToken& t = range[i];
    if (char_count(t.lower) != 1 || !std::isalpha(static_cast<unsigned char>(t.lower[0]))) return false;
    // "5k" is thousands and "2 x 2" a layout, not units.
    if (t.lower == "k" || t.lower == "x") return false;
    if (i + 1 < range.size() && (range[i + 1].text == "=" || range[i + 1].text == ":")) return false;
    if (i > 0 && range[i - 1].kind == QuestionTokenKind::Number) return true;
    // "apple weights (g) 152, 160", "masses (g): 12.1, ...": a letter in
    // brackets after the plural noun of what was measured, before its values.
    if (i < 2 || i + 2 >= range.size() || range[i - 1].text != "(" || range[i + 1].text != ")") return false;
    const QuestionToken& noun = range[i - 2];
    const QuestionToken& next = range[i + 2];
    return is_word(noun) && looks_plural(noun.lower) && !lex.has("authors_of_letters", noun.lower) &&
           (next.text == ":" || next.kind == QuestionTokenKind::Number || next.kind == QuestionTokenKind::List);
}

// Runs of three numbers or more ("120, 131, 118"), or bracketed lists.
std::size_t number_runs(Tokens range) {
    std::size_t runs = 0, run = 0;
    for (const QuestionToken& t : range) {
        if (t.kind == QuestionTokenKind::List) {
            ++runs;
            run = 0;
        } else if (t.kind == QuestionTokenKind::Number) {
            if (++run == 3) ++runs;
        } else if (!(t.text == "," || t.text == ";" || t.lower == "and")) {
            run = 0;
        }
    }
    return runs;
}

bool is_count_word(std::string_view w) {
    static constexpr std::string_view kCounts[] = {"two",  "three", "four",   "five",   "six",     "seven", "eight",
                                                   "nine", "ten",   "eleven", "twelve", "fifteen", "twenty"};
    return std::find(std::begin(kCounts), std::end(kCounts), w) != std::end(kCounts);
}

}  // namespace

// "Before: 120, 131, ... After: 112, 126, ...", "the same 7 athletes ran
// in both": two lists measured twice on the same units are paired data,
// said without the word. The search words drop "before" and "after", so
// the question is heard as saying "paired". Not for one list, nor for
// "the same variance" or "the same quiz": the units measured twice are
// things counted in the plural, after their number.
bool writes_paired_measurements(Tokens range) {
    bool before = false, after = false, same_units = false;
    for (std::size_t i = 0; i < range.size(); ++i) {
        const QuestionToken& t = range[i];
        if (!is_word(t)) continue;
        if (t.lower == "before") before = true;
        if (t.lower == "after" && before) after = true;
        if (t.lower != "same") continue;
        std::size_t j = i + 1;
        if (j < range.size() && (range[j].kind == QuestionTokenKind::Number || is_count_word(range[j].lower))) ++j;
        if (j < range.size() && j > i + 1 && is_word(range[j]) && looks_plural(range[j].lower)) same_units = true;
    }
    if (!(before && after) && !same_units) return false;
    return number_runs(range) >= 2;
}

namespace {

// "Is the mean of 5.2, 6.1, 4.8, 5.9 above 5?", "times 31, 28, 35, 30. Is my
// average longer than 30?": the mean of one list of data held against a
// value is a test of that mean, said without naming one. Not when a chance
// is asked ("the probability that the mean is above 5"), nor an interval.
bool asks_mean_of_data_against_value(Tokens range) {
    if (number_runs(range) != 1) return false;
    static constexpr std::string_view kCompare[] = {"above",  "below",   "exceed",    "exceeds", "greater", "less",
                                                    "more",   "higher",  "lower",     "longer",  "shorter", "different",
                                                    "differ", "differs", "bigger",    "smaller", "over",    "under"};
    static constexpr std::string_view kChance[] = {"probability", "chance",   "likely", "likelihood", "percent",
                                                   "proportion",  "interval", "confidence", "percentage"};
    for (const QuestionToken& t : range)
        if (is_word(t) && std::find(std::begin(kChance), std::end(kChance), t.lower) != std::end(kChance)) return false;
    for (std::size_t i = 0; i < range.size(); ++i) {
        if (!is_word(range[i]) || (range[i].lower != "mean" && range[i].lower != "average")) continue;
        std::size_t words = 0;
        bool compared = false, skipped_run = false;
        for (std::size_t j = i + 1; j < range.size() && words < 6; ++j) {
            const QuestionToken& t = range[j];
            if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) {
                const bool in_run = t.kind == QuestionTokenKind::List ||
                                    (j + 1 < range.size() && range[j + 1].text == ",") ||
                                    (j > 0 && range[j - 1].text == ",");
                if (in_run && !compared && !skipped_run) {
                    while (j + 1 < range.size() &&
                           (range[j + 1].kind == QuestionTokenKind::Number || range[j + 1].text == "," ||
                            range[j + 1].lower == "and"))
                        ++j;
                    skipped_run = true;
                    continue;
                }
                if (compared && !in_run) return true;
                break;
            }
            if (t.text == "?" || t.text == "." || t.text == ";") break;
            if (!is_word(t)) continue;
            ++words;
            if (std::find(std::begin(kCompare), std::end(kCompare), t.lower) != std::end(kCompare)) compared = true;
        }
    }
    return false;
}

}  // namespace

bool looks_plural(std::string_view w) {
    if (w.size() < 4 || w.back() != 's') return false;
    return !w.ends_with("ss") && !w.ends_with("us") && !w.ends_with("is") && !w.ends_with("ics");
}

bool counts_five_things(Tokens range, std::size_t i) {
    if (range[i].lower != "five" || i + 1 >= range.size() || !is_word(range[i + 1])) return false;
    return looks_plural(range[i + 1].lower) && range[i + 1].lower != "numbers";
}

namespace {

// A word that says a number or a part of one: "forty", "two", "hundred".
bool says_number_part(const QuestionToken& t) {
    return is_word(t) && (number_word_value(t.lower).has_value() || t.lower == "hundred" || t.lower == "thousand");
}

// "forty two fifty seven", "three point two five point one", "one hundred
// thirty": number words in a run of three or more, a word of tens before a
// unit, a "hundred" or "thousand", or digits around a "point" say the
// user's values and name no capability. "five number summary", "one
// sample", "at least one six" keep their words.
bool part_of_number_said_aloud(Tokens range, std::size_t i) {
    auto number_at = [&](std::size_t k) { return k < range.size() && says_number_part(range[k]); };
    auto point_at = [&](std::size_t k) { return k < range.size() && is_word(range[k]) && range[k].lower == "point"; };
    if (point_at(i))
        return number_at(i + 1) && (i == 0 || !is_word(range[i - 1]) || number_at(i - 1) || !is_stop_word(range[i - 1].lower));
    if (!number_at(i)) return false;
    if ((i > 0 && point_at(i - 1)) || (point_at(i + 1) && number_at(i + 2))) return true;
    std::size_t first = i, last = i;
    while (first > 0 && number_at(first - 1)) --first;
    while (number_at(last + 1)) ++last;
    if (last - first >= 2) return true;
    if (last == first) return false;
    auto value = [&](std::size_t k) { return number_word_value(range[k].lower).value_or(100.0); };
    const double a = value(first), b = value(last);
    return a >= 100.0 || b >= 100.0 || (a >= 20 && std::fmod(a, 10.0) == 0.0 && b >= 1 && b <= 9);
}

}  // namespace

std::vector<std::vector<WordMatch>> distinct_content_words(const Pack& pack, Tokens range) {
    std::vector<std::vector<WordMatch>> out;
    WordSet seen;
    for (std::size_t i = 0; i < range.size(); ++i) {
        const QuestionToken& t = range[i];
        if (out.size() >= 60) break;
        if (!is_word(t)) continue;
        std::string n = normalize_word(without_apostrophes(t.lower));
        // "X ~ N(50, 6)": the letter names the normal distribution.
        if (writes_normal_letter(range, i)) n = normalize_word("normal");
        // A family named in two words ("negative binomial") is searched by each of them.
        if (const std::string_view f = family_short_name(pack.notation, range, i); !f.empty()) {
            const std::vector<std::string> parts = split_at(std::string(f), ' ');
            for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
                std::string m = normalize_word(parts[k]);
                if (!m.empty() && seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
            }
            n = normalize_word(parts.back());
        }
        // "is preference independent of region?" asks about independence;
        // "independent samples" does not.
        if (t.lower == "independent" && i + 1 < range.size() && range[i + 1].lower == "of")
            n = normalize_word("independence");
        if (everyday_test(pack.lexicon, range, i)) continue;
        if (writes_a_unit_letter(pack.lexicon, range, i) || counts_five_things(range, i)) continue;
        if (part_of_number_said_aloud(range, i)) continue;
        // "y ~ x1 + x2", "y = b0 + b1 x1 + b2 x2": a model of two predictors or
        // more is a multiple regression.
        if (writes_model_formula(range, i)) {
            for (std::string_view w : {"multiple", "regression"}) {
                std::string m = normalize_word(w);
                if (seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
            }
        }
        if (is_stop_word(n) || seen.contains(n)) continue;
        seen.insert(n);
        // "R_series", "p_hat": a subscript written after an underscore is a word of its own.
        const bool subscripted = n.find('_') != std::string::npos;
        out.push_back({WordMatch{std::move(n), 1.0f}});
        if (subscripted) add_subscript_words(t.lower, seen, out);
        // "area-weighted", "credit-weighted": weighted by what the first part names.
        if (t.lower.ends_with("-weighted") && t.lower.size() > 9) {
            std::string m = normalize_word("weighted");
            if (seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
        }
    }
    if (out.size() < 60 && asks_mean_of_data_against_value(range)) {
        std::string m = normalize_word("t-test");
        if (seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
    }
    for (const std::string& w : situation_search_words(pack, range)) {
        std::string m = normalize_word(w);
        if (out.size() < 60 && seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
    }
    if (out.size() < 60 && writes_paired_measurements(range)) {
        std::string m = normalize_word("paired");
        if (seen.insert(m).second) out.push_back({WordMatch{std::move(m), 1.0f}});
    }
    return out;
}

namespace {

std::vector<std::string> question_words_of(Tokens tokens) {
    std::vector<std::string> out;
    for (const QuestionToken& t : tokens) {
        if (!is_word(t)) continue;
        for (const std::string& part : split_at(t.lower, '-')) {
            if (part.empty()) continue;
            out.push_back(without_apostrophes(part));
            // The subscript of "R_series" is said as well.
            if (part.find('_') != std::string::npos)
                for (const std::string& sub : split_at(part, '_'))
                    if (sub.size() >= 2) out.push_back(without_apostrophes(sub));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> question_words(Tokens tokens) {
    // A whole question's words are asked again by every capability read of
    // it; a few words of it are quicker read than remembered.
    if (tokens.size() < 32) return question_words_of(tokens);
    thread_local TokensMemo<std::vector<std::string>> memo;
    return memo.get(tokens, [](Tokens t) { return question_words_of(t); });
}

void keep_formula_readings(std::vector<Reading>& readings, const std::vector<Formula>& formulas) {
    std::erase_if(readings, [&](const Reading& r) { return find_capability(formulas, r.key) == nullptr; });
}

std::optional<std::vector<std::string>> target_meaning_words(const std::vector<Procedure>& procedures,
                                                             const Reading& reading) {
    const Procedure* p = find_capability(procedures, reading.key);
    if (!p || p->outputs.empty() || !reading.target) return std::nullopt;
    const ProcedureOutput* out = nullptr;
    for (const ProcedureOutput& o : p->outputs)
        if (o.symbol == *reading.target) { out = &o; break; }
    if (!out) return std::nullopt;
    const auto toks = tokenize_question(out->meaning);
    std::vector<std::string> head = quantity_phrase(toks, toks.size(), 0, toks.size()).head;
    if (head.empty()) return std::nullopt;
    for (std::string& w : head) w = normalize_word(w);
    return head;
}

std::vector<std::size_t> close_readings(const Model& model, const Reading& best, const std::vector<Reading>& later) {
    std::vector<std::size_t> out;
    std::optional<std::optional<std::vector<std::string>>> best_words;
    for (std::size_t i = 0; i < later.size(); ++i) {
        const Reading& r = later[i];
        const float r12 = r.score * 1.2f;
        if (r12 >= best.score) { out.push_back(i); continue; }
        const float r2 = r.score * 2.0f;
        if (best.target && r.target) {
            if (*best.target == *r.target) {
                if (r2 >= best.score) out.push_back(i);
                continue;
            }
        }
        auto rw = target_meaning_words(model.pack.procedures, r);
        if (!rw) continue;
        if (!best_words) best_words = target_meaning_words(model.pack.procedures, best);
        if (*best_words && **best_words == *rw && r2 >= best.score) out.push_back(i);
    }
    return out;
}

std::pair<std::string, std::string> capability_kind(const Model& model, std::string_view key) {
    if (const Formula* f = find_capability(model.pack.formulas, key)) return {f->name, "formula"};
    if (const Procedure* p = find_capability(model.pack.procedures, key)) return {p->name, "procedure"};
    return {"", ""};
}

json::Value alternatives_list(const Model& model, const std::vector<std::string>& keys) {
    json::Value out = json::Value::array();
    for (const std::string& k : keys) {
        json::Value a = json::Value::object();
        a.append("capability", k);
        a.append("name", capability_kind(model, k).first);
        out.push_back(std::move(a));
    }
    return out;
}

json::Value outcome_record(std::string_view outcome, std::string_view message) {
    json::Value r = json::Value::object();
    r.append("outcome", outcome);
    r.append("capability", nullptr);
    r.append("inputs", json::Value::object());
    r.append("target", nullptr);
    r.append("message", message);
    return r;
}

namespace {

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace

bool trace_on() {
    const char* v = std::getenv("QV_ASK_DEBUG");
    return v && std::string_view(v) == "1";
}

json::Value doubts_record(const Model& model, const std::vector<std::string>& doubts) {
    json::Value out = json::Value::array();
    for (const std::string& d : doubts) {
        json::Value one = json::Value::object();
        one.append("kind", doubt_kind(d, model.pack.lexicon));
        one.append("text", d);
        out.push_back(std::move(one));
    }
    return out;
}

json::Value answer_record(const Model& model, const Reading& reading, std::string_view label,
                          const json::Value& alternatives) {
    const auto [name, kind] = capability_kind(model, reading.key);
    const bool formula = kind == "formula";

    json::Value inputs = json::Value::object();
    for (const NamedInput& in : reading.inputs) {
        const json::Value* text = nullptr;
        for (const auto& [symbol, value] : reading.written)
            if (symbol == in.symbol) text = &value;
        inputs.set(in.symbol, text ? *text : input_value_to_json(in.value));
    }
    json::Value request = json::Value::object();
    request.append("key", reading.key);
    request.append("inputs", inputs);
    request.append("target", formula && reading.target ? json::Value(*reading.target) : json::Value(nullptr));

    json::Value r = json::Value::object();
    r.append("capability", reading.key);
    r.append("name", name);
    r.append("kind", kind);
    r.append("inputs", std::move(inputs));
    r.append("target", reading.target ? json::Value(*reading.target) : json::Value(nullptr));
    r.append("request", std::move(request));
    r.append("reading", label);
    if (alternatives.size() > 0) r.append("alternatives", alternatives);

    if (!reading.complete()) {
        std::vector<std::string> reasons;
        if (!reading.needs.empty()) reasons.push_back("it needs: " + join(reading.needs, ", "));
        if (reading.unread > 0) reasons.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
        reasons.insert(reasons.end(), reading.doubts.begin(), reading.doubts.end());
        json::Value needs = json::Value::array();
        for (const std::string& n : reading.needs) needs.push_back(n);
        r.append("outcome", kNeedsInput);
        r.append("needs", std::move(needs));
        r.append("message", "This looks like " + name + ", but the question could not be read completely (" +
                                join(reasons, "; ") + "). Check the inputs and solve it from the form.");
        // What the answer gate weighs, for whoever measures it (doubt_trust.py)
        // with the trace on; the reply keeps its fixed keys otherwise.
        if (!reading.doubts.empty() && trace_on()) {
            r.append("doubts", doubts_record(model, reading.doubts));
            r.append("unplaced", reading.unread);
        }
        return r;
    }
    const std::optional<std::string> target = formula ? reading.target : std::nullopt;
    const Answer answer = solve(model, reading.key, reading.inputs, target);
    r.append("outcome", answer.outcome);
    std::string message = answer.outcome == kSolved ? name + "." : answer.message;
    // A reliability leads with the chance of lasting; asked for the chance of
    // failing by the time, the reply says that the asked result is its complement.
    if (answer.outcome == kSolved && !formula && reading.target && *reading.target == "unreliability")
        message += " The chance of failing by that time is the unreliability, 1 - R(t).";
    r.append("message", std::move(message));
    r.append("answer", answer_json_object(answer));
    return r;
}

}  // namespace qv
