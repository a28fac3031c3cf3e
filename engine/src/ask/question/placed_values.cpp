// What the placed values say about themselves: shapes, scales, codes,
// spelled numbers, two values as a list, a count from a share of a size.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The lists and tables placed so far (a table as its rows).
std::vector<const json::Value*> placed_arrays(const ReadState& s) {
    std::vector<const json::Value*> out;
    for (const auto& kv : s.placed)
        if (kv.second.kind() == InputValue::Kind::Json && kv.second.as_json().is_array())
            out.push_back(&kv.second.as_json());
    return out;
}

std::optional<double> placed_scalar(const ReadState& s, const std::string& symbol) {
    const auto it = s.placed.find(symbol);
    if (it == s.placed.end()) return std::nullopt;
    if (it->second.is_int()) return static_cast<double>(it->second.as_int());
    if (it->second.is_float()) return it->second.as_float();
    return std::nullopt;
}

// Every number of a placed list or table, rows flattened.
std::vector<double> placed_numbers(const ReadState& s) {
    std::vector<double> out;
    for (const json::Value* v : placed_arrays(s))
        for (const json::Value& e : v->items()) {
            if (const json::Number* x = e.if_number()) out.push_back(x->to_double());
            for (const json::Value& c : e.items())
                if (const json::Number* y = c.if_number()) out.push_back(y->to_double());
        }
    return out;
}

// "my 4 groups", "3 pain items", "subgroups of 8", "50 students" over a 2 x 2
// table of counts: a whole number that gives how many lists were placed, a
// table's rows or columns, or the total of placed whole counts describes the
// data already read, not a value of its own.
bool counts_placed_shape(const ReadState& s, double x) {
    const std::vector<const json::Value*> arrays = placed_arrays(s);
    std::size_t lists = 0;
    for (const json::Value* v : arrays) {
        if (array_depth(*v) == 1) ++lists;
        if (array_depth(*v) == 2 && v->size() > 0) {
            if (static_cast<double>(v->at(0).size()) == x) return true;
        }
    }
    if (lists >= 2 && static_cast<double>(lists) == x) return true;
    for (const json::Value* v : arrays) {
        double total = 0.0;
        bool counts = true;
        for (const json::Value& e : v->items()) {
            auto add = [&](const json::Value& c) {
                const json::Number* y = c.if_number();
                const double d = y ? y->to_double() : -1.0;
                if (d < 0 || d != std::trunc(d)) counts = false;
                else total += d;
            };
            if (e.is_array()) for (const json::Value& c : e.items()) add(c);
            else add(e);
        }
        if (counts && v->size() >= 2 && total == x) return true;
        // "12 treated and 18 controls. Treated: 9 improved, 3 did not; ...":
        // a group's size told beside a table of counts is a row's (or a column's) total.
        if (counts && array_depth(*v) == 2 && v->size() >= 2) {
            std::vector<double> columns(v->at(0).size(), 0.0);
            for (const json::Value& row : v->items()) {
                double sum = 0.0;
                std::size_t c = 0;
                for (const json::Value& cell : row.items()) {
                    const double d = cell.if_number()->to_double();
                    sum += d;
                    if (c < columns.size()) columns[c] += d;
                    ++c;
                }
                if (row.size() >= 2 && sum == x) return true;
            }
            if (std::find(columns.begin(), columns.end(), x) != columns.end()) return true;
        }
    }
    return false;
}

// "judge 1 gave ...; judge 2 gave ...", "field 1 = ...": a small whole number
// after a word the question numbers 1, 2, ... names one of the placed groups.
bool numbers_a_placed_group(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i == 0 || !is_word(s.tokens[i - 1]) || x < 1 || x > 9 || x != std::trunc(x)) return false;
    const std::string& label = s.tokens[i - 1].lower;
    std::vector<int> seen;
    for (std::size_t j = 1; j < s.n; ++j) {
        if (s.tokens[j].kind != QuestionTokenKind::Number || s.tokens[j - 1].lower != label) continue;
        const double v = s.tokens[j].value;
        if (v < 1 || v > 9 || v != std::trunc(v)) return false;
        seen.push_back(static_cast<int>(v));
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != static_cast<int>(k) + 1) return false;
    const std::vector<const json::Value*> arrays = placed_arrays(s);
    std::size_t groups = 0;
    for (const json::Value* v : arrays) groups += array_depth(*v) == 2 ? v->size() : 1;
    return seen.size() >= 2 && seen.size() <= groups;
}

// "H1: mu_d > 0", "H0: rho = 0": a zero compared in a stated hypothesis is the
// usual null value, which a capability with no input for it assumes.
bool null_zero_in_hypothesis(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 0.0 || i == 0) return false;
    const std::string& op = s.tokens[i - 1].text;
    if (op != "=" && op != ">" && op != "<" && op != "≠" && op != "!=" && op != "≥" && op != "≤") return false;
    bool stated = false;
    for (std::size_t j = i; j-- > 0 && j + 8 > i;) {
        const std::string& w = s.tokens[j].lower;
        if (w == "h0" || w == "h1" || w == "ha" || w == "h₀" || w == "h₁" || w == "hₐ") { stated = true; break; }
    }
    if (!stated) return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_scalar_type(in.type) || s.placed.contains(in.symbol)) continue;
        if (meaning_has(in, {"hypothes", "null"})) return false;
    }
    return true;
}

// "(0 = censored)", "left = 1 / still here = 0": a 0 or 1 set beside "=" and
// a word explains the codes of a placed list of zeros and ones.
bool explains_placed_codes(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x != 0.0 && x != 1.0) return false;
    const bool after = i + 2 < s.n && s.tokens[i + 1].text == "=" && is_word(s.tokens[i + 2]);
    const bool before = i >= 2 && s.tokens[i - 1].text == "=" && is_word(s.tokens[i - 2]);
    if (!after && !before) return false;
    for (const json::Value* v : placed_arrays(s)) {
        if (v->size() < 2) continue;
        bool zero = false, one = false, other = false;
        auto look = [&](const json::Value& e) {
            const json::Number* y = e.if_number();
            const double d = y ? y->to_double() : -1.0;
            if (d == 0.0) zero = true;
            else if (d == 1.0) one = true;
            else other = true;
        };
        // "each row is one student, 1 = right": a table of right and wrong answers too.
        const std::size_t depth = array_depth(*v);
        if (depth == 1) {
            for (const json::Value& e : v->items()) look(e);
        } else if (depth == 2) {
            for (const json::Value& row : v->items())
                for (const json::Value& e : row.items()) look(e);
        } else {
            continue;
        }
        if (zero && one && !other) return true;
    }
    return false;
}

// "marks out of 5 - mark 2 (3 students), ...": of a table of values and
// their counts, only the values are on the scale; the counts are not.
std::optional<std::vector<double>> placed_values_beside_counts(const ReadState& s) {
    const json::Value *values = nullptr, *counts = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        if (it->second.kind() != InputValue::Kind::Json || !it->second.as_json().is_array()) continue;
        const json::Value* v = &it->second.as_json();
        if (meaning_has(in, {"frequenc"})) counts = v;
        else if (meaning_has(in, {"values"})) values = v;
    }
    if (!values || !counts) return std::nullopt;
    std::vector<double> out;
    for (const json::Value& e : values->items())
        if (const json::Number* x = e.if_number()) out.push_back(x->to_double());
    return out;
}

// "scored 0-10", "(1-5)", "rated 1 to 7": a range from 0 or 1 that holds every
// placed value is the scale the data were measured on.
bool bounds_placed_scale(const ReadState& s, std::size_t i) {
    auto pair_at = [&](std::size_t a) -> std::optional<std::pair<double, double>> {
        if (a + 2 >= s.n || s.tokens[a].kind != QuestionTokenKind::Number ||
            s.tokens[a + 2].kind != QuestionTokenKind::Number)
            return std::nullopt;
        if (s.tokens[a + 1].text != "-" && s.tokens[a + 1].lower != "to") return std::nullopt;
        return std::make_pair(s.tokens[a].value, s.tokens[a + 2].value);
    };
    std::optional<std::pair<double, double>> range = pair_at(i);
    std::size_t start = i;
    if (!range && i >= 2) {
        range = pair_at(i - 2);
        start = i - 2;
    }
    // "scores out of 10", "three roasts (light, medium, dark) out of 10": the
    // top of the scale after the word it rates or the names of what was rated.
    if (!range && i >= 3 && s.tokens[i - 1].lower == "of" && s.tokens[i - 2].lower == "out" &&
        (is_word(s.tokens[i - 3]) || s.tokens[i - 3].text == ")"))
        range = std::make_pair(0.0, s.tokens[i].value);
    // "were 14, 17, 13 out of 20", "a quiz (out of 20)": the top of the scale
    // after the values it bounds or on its own in brackets.
    if (!range && i >= 3 && s.tokens[i - 1].lower == "of" && s.tokens[i - 2].lower == "out" &&
        (s.tokens[i - 3].text == "(" || (s.used[i - 3] && (s.tokens[i - 3].kind == QuestionTokenKind::Number ||
                                                           s.tokens[i - 3].kind == QuestionTokenKind::List))))
        range = std::make_pair(0.0, s.tokens[i].value);
    if (!range || (range->first != 0.0 && range->first != 1.0) || range->second <= range->first) return false;
    const std::vector<double> values = placed_values_beside_counts(s).value_or(placed_numbers(s));
    if (values.size() < 3) return false;
    auto inside = [&](double v) { return v >= range->first && v <= range->second; };
    if (std::all_of(values.begin(), values.end(), inside)) return true;
    // "satisfaction (1-5) ... satisfaction 4, 5, 3, ...; purchases 6, 9, ...",
    // "pain score (0-10) ... pain 8, 6, ...": a range in brackets after one or
    // two words rates only the list one of those words labels.
    if (start < 2 || s.tokens[start - 1].text != "(" || !is_word(s.tokens[start - 2])) return false;
    auto names_range = [&](std::size_t k) {
        for (std::size_t b = start - 2; b + 4 > start && b < start; --b) {
            if (!is_word(s.tokens[b]) || is_stop_word(s.tokens[b].lower)) return false;
            if (b != k && s.tokens[b].lower == s.tokens[k].lower) return true;
            // "the peace-of-mind scale (1-5) ... Peace: 2, 4": the compound's first word labels it.
            if (b != k && s.tokens[b].lower.starts_with(s.tokens[k].lower + "-")) return true;
            if (b == 0) break;
        }
        return false;
    };
    for (std::size_t k = 0; k + 1 < s.n; ++k) {
        if (!is_word(s.tokens[k]) || !names_range(k)) continue;
        std::size_t count = 0, j = k + 1;
        // "Pain: 7, 3, 5": the label's colon.
        if (s.tokens[j].text == ":" || s.tokens[j].text == "=") ++j;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && s.used[j] && inside(s.tokens[j].value)) {
            ++count;
            j += (j + 1 < s.n && s.tokens[j + 1].text == ",") ? 2 : 1;
        }
        const bool whole = j >= s.n || s.tokens[j].kind != QuestionTokenKind::Number;
        if (count >= 3 && whole) return true;
    }
    return false;
}

// "(1 = worst, 5 = best)": two numbers each explained by a word after "=",
// in the same sentence, are the ends of a scale when every placed value lies
// between them.
bool anchors_placed_scale(const ReadState& s, std::size_t i) {
    auto anchor_at = [&](std::size_t k) {
        return k + 2 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k + 1].text == "=" &&
               is_word(s.tokens[k + 2]) && !input_by_symbol(s.procedure, s.tokens[k + 2]) &&
               (k == 0 || !is_word(s.tokens[k - 1]));
    };
    if (!anchor_at(i)) return false;
    std::optional<std::size_t> other;
    for (std::size_t k = i + 1; k < s.n && !sentence_end(s.tokens[k]); ++k)
        if (anchor_at(k)) other = k;
    for (std::size_t k = i; k-- > 0 && !sentence_end(s.tokens[k]);)
        if (anchor_at(k)) other = k;
    if (!other) return false;
    const double lo = std::min(s.tokens[i].value, s.tokens[*other].value);
    const double hi = std::max(s.tokens[i].value, s.tokens[*other].value);
    if (!(hi > lo)) return false;
    const std::vector<double> values = placed_numbers(s);
    if (values.size() < 3) return false;
    return std::all_of(values.begin(), values.end(), [&](double v) { return v >= lo && v <= hi; });
}

// "3-sigma limits": control chart limits are three standard errors out by
// convention, so a chart with no input for their width reads the 3 as its name.
bool usual_chart_width(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 3.0 || s.procedure.name.find("chart") == std::string::npos) return false;
    std::size_t j = i + 1;
    if (j < s.n && s.tokens[j].text == "-") ++j;
    if (j >= s.n || (s.tokens[j].lower != "sigma" && s.tokens[j].lower != "σ")) return false;
    return std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [](const ProcedureInput& in) { return meaning_has(in, {"sigma", "width", "multiple"}); });
}

// Whether the capability is a test whose side is chosen ("alternative").
bool has_alternative_choice(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(),
                       [](const ProcedureInput& in) { return in.type == "choice" && meaning_has(in, {"alternative"}); });
}

// "5 categories, so there are 4 degrees of freedom": a count of categories or
// groups one more than the degrees of freedom already read is where they came from.
bool counts_behind_freedom(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i + 1 >= s.n || x < 2 || x != std::trunc(x)) return false;
    const std::string& w = s.tokens[i + 1].lower;
    if (w != "categories" && w != "groups" && w != "classes" && w != "cells" && w != "levels" && w != "treatments")
        return false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"degrees of freedom"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        if (it->second.is_int() && static_cast<double>(it->second.as_int()) == x - 1) return true;
        if (it->second.is_float() && it->second.as_float() == x - 1) return true;
    }
    return false;
}

// "test whether the correlation differs from zero": a test with no input for
// its null value assumes the usual zero, and a zero stated as what the
// parameter might differ from is that null, not an estimate of it.
void set_aside_null_zero(ReadState& s) {
    if (!has_alternative_choice(s.procedure)) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return;
    static constexpr std::string_view kDiffer[] = {"different", "differ", "differs", "differed", "differently"};
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 0.0 || !word_at(s, i - 1, "from")) continue;
        std::size_t v = i - 2;
        if (v > 0 && (word_at(s, v, "significantly") || word_at(s, v, "statistically") || word_at(s, v, "really")))
            --v;
        for (std::string_view w : kDiffer)
            if (word_at(s, v, w)) s.used[i] = true;
    }
}

// "15 patients were assigned to three diets": a count of things that is the
// size of every placed group together.
bool counts_all_groups(const ReadState& s, std::size_t i) {
    if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || !plural_noun(s.tokens[i + 1])) return false;
    std::size_t lists = 0;
    double size = 0.0;
    for (const json::Value* v : placed_arrays(s))
        if (array_depth(*v) == 1) {
            ++lists;
            size += static_cast<double>(v->size());
        }
    return lists >= 2 && size == s.tokens[i].value;
}

// "H1: odds ratio < 1", "odds ratio greater than 1": beside a test that
// gives a ratio and takes no null value, the 1 is the ratio's usual null.
bool null_one_of_ratio(const ReadState& s, std::size_t i) {
    if (s.tokens[i].value != 1.0 || i < 2) return false;
    const bool ratio_out = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [](const ProcedureOutput& o) {
        return o.symbol.find("ratio") != std::string::npos;
    });
    if (!ratio_out || !has_alternative_choice(s.procedure)) return false;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return false;
    static constexpr std::string_view kOps[] = {"<", ">", "=", "≠", "!=", "≥", "≤"};
    std::size_t k = i - 1;
    auto side_at = [&](std::size_t j) {
        return j < s.n && is_word(s.tokens[j]) && s.model.pack.lexicon.has("comparative", s.tokens[j].lower);
    };
    if (std::find(std::begin(kOps), std::end(kOps), s.tokens[k].text) != std::end(kOps)) {
    } else if (word_at(s, k, "than") && side_at(k - 1)) {
        --k;
    } else if (word_at(s, k, "above") || word_at(s, k, "below")) {
    } else {
        return false;
    }
    // "the odds ratio is (significantly) greater than 1".
    for (std::string_view w : {"significantly", "is", "be"})
        if (k >= 2 && word_at(s, k - 1, w)) --k;
    return k >= 1 && (word_at(s, k - 1, "ratio") || word_at(s, k - 1, "or"));
}

// A free number that only describes the data already placed.
bool describes_placed_data(const ReadState& s, std::size_t i, bool percent) {
    if (percent) return false;
    const double x = s.tokens[i].value;
    if (x >= 2 && x == std::trunc(x) && counts_placed_shape(s, x)) return true;
    if (counts_all_groups(s, i)) return true;
    return numbers_a_placed_group(s, i) || null_zero_in_hypothesis(s, i) || null_one_of_ratio(s, i) ||
           explains_placed_codes(s, i) ||
           bounds_placed_scale(s, i) || anchors_placed_scale(s, i) || usual_chart_width(s, i) ||
           counts_behind_freedom(s, i);
}

// "sided", "tailed": a word after a count of tails.
bool tails_word_after(const QuestionToken& t) {
    return t.lower == "sided" || t.lower == "tailed" || t.lower == "tail" || t.lower == "tails";
}

namespace {

// The parts a fraction word cuts a whole into: "half" 2, "thirds" 3,
// "quarter" 4, "fifths" 5 ... "tenth" 10; 0 for any other word. "fourth"
// is an ordinal more often than a part, and counts only in the plural.
double fraction_parts(std::string_view w, bool plural) {
    static constexpr std::pair<std::string_view, double> kParts[] = {
        {"half", 2},    {"third", 3},  {"quarter", 4}, {"fifth", 5}, {"sixth", 6},
        {"seventh", 7}, {"eighth", 8}, {"ninth", 9},   {"tenth", 10}};
    if (plural && w == "halves") return 2;
    if (plural && w == "fourths") return 4;
    for (const auto& [word, parts] : kParts) {
        if (!plural && w == word) return parts;
        if (plural && w.size() == word.size() + 1 && w.starts_with(word) && w.back() == 's') return parts;
    }
    return 0;
}

// The time unit a word names, singular and short forms alike ("mins" is
// "minute"); empty for any other word.
std::string_view time_unit(std::string_view w) {
    static constexpr std::pair<std::string_view, std::string_view> kUnits[] = {
        {"second", "second"}, {"seconds", "second"}, {"sec", "second"},  {"secs", "second"}, {"minute", "minute"},
        {"minutes", "minute"}, {"min", "minute"},    {"mins", "minute"}, {"hour", "hour"},   {"hours", "hour"},
        {"hr", "hour"},       {"hrs", "hour"},       {"day", "day"},     {"days", "day"},    {"week", "week"},
        {"weeks", "week"},    {"month", "month"},    {"months", "month"}, {"year", "year"},  {"years", "year"}};
    for (const auto& [word, unit] : kUnits)
        if (w == word) return unit;
    return {};
}

// Whether the question names a time unit other than the one `unit` names.
bool other_time_unit_said(Tokens tokens, std::string_view unit) {
    const std::string_view own = time_unit(unit);
    if (own.empty()) return false;
    for (const QuestionToken& t : tokens) {
        if (t.kind != QuestionTokenKind::Word) continue;
        const std::string_view u = time_unit(t.lower);
        if (!u.empty() && u != own) return true;
    }
    return false;
}

// "a half", "a quarter of the parts", "two thirds of voters", "three
// quarters", "half an hour", "half a dozen", "two dozen", "a couple of
// dice": an amount said in plain words, its value and its count of words.
// "a third group", "the fifth day", "40 units a quarter" and "two and a
// half" (read with its whole number) are no fraction of their own.
std::optional<std::pair<double, std::size_t>> amount_said_in_words(Tokens tokens, std::size_t i) {
    auto word = [&](std::size_t k, std::string_view w) {
        return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
    };
    auto lower = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word ? std::string_view(tokens[k].lower)
                                                                               : std::string_view();
    };
    if (i > 0 && word(i - 1, "and")) return std::nullopt;
    // What follows a fraction: "of", the end of a clause, "and" or "or".
    auto closes = [&](std::size_t k) {
        return k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Word || word(k, "of") || word(k, "and") ||
               word(k, "or");
    };
    // "40 units a quarter", "twice a quarter", "per half": a period, not a part.
    auto said_of_a_period = [&]() {
        if (i == 0) return false;
        const QuestionToken& b = tokens[i - 1];
        if (b.kind == QuestionTokenKind::Number) return true;
        if (b.kind != QuestionTokenKind::Word) return false;
        return b.lower == "per" || b.lower == "each" || b.lower == "every" || b.lower == "twice" ||
               b.lower == "once" || (b.lower.size() >= 4 && b.lower.back() == 's' && !b.lower.ends_with("ss") &&
                                     b.lower != "is" && b.lower != "was" && b.lower != "has" && b.lower != "its");
    };
    const std::optional<double> count = number_word_value(lower(i));
    if (word(i, "a") || word(i, "one")) {
        if (word(i + 1, "dozen")) return std::make_pair(12.0, std::size_t{2});
        if (word(i, "a") && word(i + 1, "couple") && word(i + 2, "of")) return std::make_pair(2.0, std::size_t{3});
        const double parts = fraction_parts(lower(i + 1), false);
        if (parts == 0) return std::nullopt;
        const bool of = word(i + 2, "of");
        // "a quarter of a standard deviation", "half of an hour": a part of
        // one unit is read with its unit by the readers of that unit.
        if (of && (word(i + 3, "a") || word(i + 3, "an"))) return std::nullopt;
        if (!of && said_of_a_period()) return std::nullopt;
        // "a quarter hour" beside minutes: as with "half an hour" below.
        if (!of && other_time_unit_said(tokens, lower(i + 2))) return std::nullopt;
        // "a half hour", "a quarter mile"; "a third trial" counts trials.
        if (!of && parts != 2 && parts != 4 && !closes(i + 2)) return std::nullopt;
        return std::make_pair(1.0 / parts, std::size_t{2});
    }
    if (count && *count >= 2 && *count <= 99 && word(i + 1, "dozen")) return std::make_pair(*count * 12.0, std::size_t{2});
    if (count && *count >= 1 && *count <= 9) {
        const double parts = fraction_parts(lower(i + 1), true);
        // "three quarters of", "p three quarters probability"; "three
        // quarters coins" and "two thirds majorities" count things.
        const std::string_view after = lower(i + 2);
        const bool counts_things = after.size() >= 4 && after.back() == 's' && !after.ends_with("ss");
        if (parts > *count && (closes(i + 2) || !counts_things)) return std::make_pair(*count / parts, std::size_t{2});
        return std::nullopt;
    }
    if (word(i, "half") && (word(i + 1, "a") || word(i + 1, "an"))) {
        if (word(i + 2, "dozen")) return std::make_pair(6.0, std::size_t{3});
        // "half an hour", "half a mile": the unit after stays to be read.
        // Beside times in another unit ("averages 18 minutes ... more than
        // half an hour") half of this one is no value in theirs; it stays words.
        if (i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Word && !closes(i + 2) &&
            !other_time_unit_said(tokens, tokens[i + 2].lower))
            return std::make_pair(0.5, std::size_t{2});
    }
    return std::nullopt;
}

}  // namespace

// Counts written as words ("tossed ten times", "six trials", "a dozen eggs",
// "one in fifty") are read as numbers while values are placed; "one" only
// before "in" or "out of", since it is mostly no count ("one sample").
// "three hundred", "one hundred and twenty-eight", "two thousand five
// hundred", "twenty five": a number said in several words is one number; read
// word by word, "three hundred" would be a 3. Its value and its count of
// words, when it spans two words or more.
std::optional<std::pair<double, std::size_t>> compound_number_words(Tokens tokens, std::size_t i) {
    auto word = [&](std::size_t k, std::string_view w) {
        return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
    };
    auto value = [&](std::size_t k) -> std::optional<double> {
        if (k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Word) return std::nullopt;
        return number_word_value(tokens[k].lower);
    };
    // 1 to 99: "seven", "forty-two", "forty two".
    auto below_hundred = [&](std::size_t k) -> std::optional<std::pair<double, std::size_t>> {
        const auto v = value(k);
        if (!v || *v < 1) return std::nullopt;
        const auto u = value(k + 1);
        if (*v >= 20 && std::fmod(*v, 10.0) == 0.0 && u && *u >= 1 && *u <= 9) return std::make_pair(*v + *u, std::size_t{2});
        return std::make_pair(*v, std::size_t{1});
    };
    // 1 to 999: "a hundred", "three hundred and six", "one hundred twenty".
    auto below_thousand = [&](std::size_t k) -> std::optional<std::pair<double, std::size_t>> {
        const auto lead = value(k);
        if (word(k + 1, "hundred") && (word(k, "a") || (lead && *lead >= 1 && *lead <= 9))) {
            double v = 100.0 * (lead ? *lead : 1.0);
            std::size_t j = k + 2;
            if (word(j, "and") && below_hundred(j + 1)) ++j;
            if (const auto rest = below_hundred(j)) {
                v += rest->first;
                j += rest->second;
            }
            return std::make_pair(v, j - k);
        }
        return below_hundred(k);
    };
    if (const auto amount = amount_said_in_words(tokens, i)) return amount;
    std::optional<std::pair<double, std::size_t>> got = below_thousand(i);
    if (!got && word(i, "a") && word(i + 1, "thousand")) got = std::make_pair(1.0, std::size_t{1});
    if (got && word(i + got->second, "thousand")) {
        double v = got->first * 1000.0;
        std::size_t j = i + got->second + 1;
        if (word(j, "and") && below_thousand(j + 1)) ++j;
        if (const auto rest = below_thousand(j)) {
            v += rest->first;
            j += rest->second;
        }
        got = std::make_pair(v, j - i);
    }
    // "four point two", "zero point zero five", "one point oh eight": the
    // digits said one by one after "point" are the decimals.
    std::optional<std::pair<double, std::size_t>> whole = got;
    if (!whole)
        if (const auto v = value(i)) whole = std::make_pair(*v, std::size_t{1});
    // "point four", "point zero five": a fraction said without its zero,
    // unless a whole number stands right before ("4 point 5" is read apart);
    // a fraction may ("point nine eight point nine nine", "two point five
    // point four"). "this point two ..." and "the point three ..." use
    // "point" as a word.
    auto whole_number = [&](std::size_t k) {
        return tokens[k].kind == QuestionTokenKind::Number && std::abs(tokens[k].value) >= 1.0 &&
               tokens[k].value == std::floor(tokens[k].value);
    };
    const bool bare_point =
        !whole && word(i, "point") && (i == 0 || (!whole_number(i - 1) && !value(i - 1))) &&
        !(i > 0 && (word(i - 1, "the") || word(i - 1, "this") || word(i - 1, "that") || word(i - 1, "a") ||
                    word(i - 1, "some") || word(i - 1, "each") || word(i - 1, "every") || word(i - 1, "which") ||
                    word(i - 1, "what") || word(i - 1, "no") || word(i - 1, "any")));
    if (bare_point) whole = std::make_pair(0.0, std::size_t{0});
    if (whole && word(i + whole->second, "point")) {
        std::size_t j = i + whole->second + 1;
        std::string digits;
        for (; j < tokens.size() && digits.size() < 6; ++j) {
            if (word(j, "oh")) { digits += '0'; continue; }
            const auto d = value(j);
            if (!d || *d > 9 || tokens[j].lower.find('-') != std::string::npos) break;
            // "point zero five two tailed": the count of tails is no decimal.
            if (!digits.empty() && j + 1 < tokens.size() && tails_word_after(tokens[j + 1])) break;
            digits += static_cast<char>('0' + static_cast<int>(*d));
        }
        // "one point zero five one point one two": a digit right before the
        // next "point" is that number's whole part, not a decimal of this one.
        // "point nine five point nine and point eight eight": where this
        // number and another of the same run ("and point ...") are said
        // without their zero, the speaker drops the zero throughout, and the
        // digit stays a decimal of this one.
        auto zero_dropped_later = [&](std::size_t from) {
            for (std::size_t k = from + 1; k < tokens.size() && k < from + 40; ++k) {
                const bool part = word(k, "point") || word(k, "oh") || word(k, "and") || tokens[k].text == "," ||
                                  value(k).has_value();
                if (!part) return false;
                if (word(k, "point") && (word(k - 1, "and") || tokens[k - 1].text == ",")) return true;
            }
            return false;
        };
        if (digits.size() >= 2 && word(j, "point") && !(bare_point && zero_dropped_later(j))) {
            digits.pop_back();
            --j;
        }
        if (!digits.empty()) return std::make_pair(whole->first + std::stod("0." + digits), j - i);
    }
    // "one and a half per page", "two and a quarter hours": the fraction after
    // "and a" belongs to the number; read alone, "two" would be a 2.
    if (whole && whole->second >= 1 && word(i + whole->second, "and") && word(i + whole->second + 1, "a")) {
        const std::size_t f = i + whole->second + 2;
        const double part = word(f, "half") ? 0.5 : word(f, "quarter") ? 0.25 : 0.0;
        if (part > 0) return std::make_pair(whole->first + part, whole->second + 3);
    }
    if (!got || got->second < 2) return std::nullopt;
    return got;
}

// "seventy percent" is a chance, "two sided" a choice: other readers take a
// number said in words before those words.
bool taken_by_other_readers(const QuestionToken& next) {
    static constexpr std::string_view kTaken[] = {"percent", "sided", "tailed", "tail", "tails", "way"};
    return std::find(std::begin(kTaken), std::end(kTaken), next.lower) != std::end(kTaken);
}

// "ninety five percent", "five percent level": a number said in words before
// "percent" is read as its digits would be, so that the readers of "95
// percent" take it; left as words, "ninety" alone would be read as a 90.
constexpr std::string_view kPercentWord = "percent";

bool before_percent_word(Tokens tokens, std::size_t after) {
    return after < tokens.size() && tokens[after].kind == QuestionTokenKind::Word && tokens[after].lower == kPercentWord;
}

// "4.2" for a number said "four point two": the shortest text that reads back as the value.
std::string shortest_text(double x) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(x);
}

// "three quarters of customers", "a fifth of the calls", "two thirds of our
// seeds": a fraction said before "of" and things counted in the plural is a
// share of them, read as its percentage would be. "Three quarters of an
// hour" and "two thirds of the way" cut one thing, and stay an amount.
bool fraction_shares_things(Tokens tokens, std::size_t i, std::size_t after, double value) {
    if (value <= 0 || value >= 1 || after < i + 2 || after >= tokens.size() || tokens[after].lower != "of") return false;
    std::size_t k = after + 1;
    for (int skip = 0; skip < 2 && k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word &&
                       is_stop_word(tokens[k].lower) && tokens[k].lower != "a" && tokens[k].lower != "an";
         ++skip)
        ++k;
    if (k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Word) return false;
    const std::string& w = tokens[k].lower;
    return w.size() >= 4 && w.back() == 's' && !w.ends_with("ss") && !is_stop_word(w);
}

std::vector<QuestionToken> with_spelled_numbers(Tokens tokens, std::vector<bool>& spelled,
                                                std::vector<std::size_t>& origin) {
    std::vector<QuestionToken> out;
    // Merging a number said in several words into one token shortens the
    // question; origin keeps each token's place in the question as written.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word) continue;
        const auto compound = compound_number_words(tokens, i);
        if (!compound) continue;
        const std::size_t after = i + compound->second;
        if (after < tokens.size() && taken_by_other_readers(tokens[after]) && !before_percent_word(tokens, after)) continue;
        std::vector<QuestionToken> merged(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i));
        const bool share = fraction_shares_things(tokens, i, after, compound->first);
        QuestionToken t = tokens[i];
        t.kind = QuestionTokenKind::Number;
        t.value = share ? compound->first * 100.0 : compound->first;
        t.text = t.lower = shortest_text(t.value);
        merged.push_back(t);
        std::vector<std::size_t> merged_origin(origin.begin(), origin.begin() + static_cast<std::ptrdiff_t>(i));
        merged_origin.push_back(origin[i]);
        if (share) {
            QuestionToken pct = tokens[i + 1];
            pct.kind = QuestionTokenKind::Word;
            pct.text = pct.lower = std::string(kPercentWord);
            merged.push_back(std::move(pct));
            merged_origin.push_back(origin[i + 1]);
        }
        merged.insert(merged.end(), tokens.begin() + static_cast<std::ptrdiff_t>(after), tokens.end());
        merged_origin.insert(merged_origin.end(), origin.begin() + static_cast<std::ptrdiff_t>(after), origin.end());
        std::vector<bool> flags(merged.size(), false);
        std::vector<QuestionToken> rest = with_spelled_numbers(merged, flags, merged_origin);
        flags[i] = !share && !before_percent_word(tokens, after);
        spelled = std::move(flags);
        origin = std::move(merged_origin);
        return rest.empty() ? merged : rest;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Word) continue;
        std::optional<double> x = number_word_value(tokens[i].lower);
        if (tokens[i].lower == "dozen" && i > 0 && (tokens[i - 1].lower == "a" || tokens[i - 1].lower == "one")) x = 12.0;
        if (!x) continue;
        const bool joined = i + 1 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Word &&
                            (tokens[i + 1].lower == "in" || tokens[i + 1].lower == "out");
        // "three one four two", "rank one two three": inside a run of number
        // words "one" is a value too; not before a word of tens ("one seventy"
        // may be 170) nor as a numbered label ("group one ... group two").
        auto number_word_at = [&](std::size_t k) {
            return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower != "one" &&
                   number_word_value(tokens[k].lower).has_value();
        };
        auto numbered_label = [&]() {
            if (i == 0 || tokens[i - 1].kind != QuestionTokenKind::Word) return false;
            // "two four one three ... four two": a number word is a value, no label.
            if (number_word_value(tokens[i - 1].lower)) return false;
            // "minus one ... minus two": a sign, no label.
            if (tokens[i - 1].lower == "minus" || tokens[i - 1].lower == "negative") return false;
            for (std::size_t k = i + 1; k + 1 < tokens.size(); ++k)
                if (tokens[k].lower == tokens[i - 1].lower && tokens[k + 1].lower == "two") return true;
            return false;
        };
        // "the value one occurs four times two occurs nine times": "one"
        // opening a pair said as a later pair of number words is ("two
        // occurs nine") is a value.
        // The joining words may be two ("one shows up four times, two shows up ...").
        auto opens_pairs_said_alike = [&]() {
            auto joining = [&](std::size_t k) {
                return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && !number_word_value(tokens[k].lower);
            };
            for (std::size_t m = 1; m <= 2; ++m) {
                bool words = true;
                for (std::size_t w = 1; w <= m; ++w) words = words && joining(i + w);
                if (!words || !number_word_at(i + m + 1)) continue;
                for (std::size_t k = i + m + 2; k + m < tokens.size(); ++k) {
                    bool same = number_word_at(k - 1) && number_word_at(k + m);
                    for (std::size_t w = 0; w < m && same; ++w) same = tokens[k + w].lower == tokens[i + 1 + w].lower;
                    if (same) return true;
                }
            }
            return false;
        };
        const std::optional<double> next = i + 1 < tokens.size() ? number_word_value(tokens[i + 1].lower) : std::nullopt;
        const bool before_tens = next && *next >= 20;
        // "four, two, minus one, five": across a comma or a sign word, a
        // "one" between number words, or beside two of them, is in the run.
        auto step = [&](std::size_t k, bool forward) -> std::optional<std::size_t> {
            auto move = [&](std::size_t at) -> std::optional<std::size_t> {
                if (forward) return at + 1 < tokens.size() ? std::optional<std::size_t>(at + 1) : std::nullopt;
                return at > 0 ? std::optional<std::size_t>(at - 1) : std::nullopt;
            };
            auto j = move(k);
            for (int skip = 0; skip < 2 && j; ++skip)
                if (tokens[*j].text == "," || (tokens[*j].kind == QuestionTokenKind::Word &&
                                               (tokens[*j].lower == "minus" || tokens[*j].lower == "negative")))
                    j = move(*j);
            return j && number_word_at(*j) ? j : std::nullopt;
        };
        auto listed = [&]() {
            const auto before = step(i, false);
            const auto after = step(i, true);
            if (before && after) return true;
            if (before && step(*before, false)) return true;
            return after && step(*after, true).has_value();
        };
        const bool in_run = !before_tens && !numbered_label() &&
                            ((i > 0 && number_word_at(i - 1)) || number_word_at(i + 1) || listed());
        const bool percent = before_percent_word(tokens, i + 1);
        if (tokens[i].lower == "one" && !joined && !in_run && !percent && !opens_pairs_said_alike()) continue;
        // "rated each one out of 10": "one" after "each" or "every" is a pronoun.
        if (tokens[i].lower == "one" && !in_run && i > 0 &&
            (tokens[i - 1].lower == "each" || tokens[i - 1].lower == "every"))
            continue;
        if (i + 1 < tokens.size() && taken_by_other_readers(tokens[i + 1]) && !percent) continue;
        if (out.empty()) out.assign(tokens.begin(), tokens.end());
        QuestionToken& t = out[i];
        t.kind = QuestionTokenKind::Number;
        t.value = *x;
        t.text = t.lower = std::to_string(static_cast<long long>(*x));
        spelled[i] = !percent;
    }
    return out;
}

// The counts written as words that no reader took go to the inputs still
// open whose words stand around them; one that fits none is no stated value.
// "in each of ten samples: 4, 6, 3, ...", "12 customers spent 10, 20, ...":
// a count of things equal to a placed list's length counts that list's
// entries; it is no size or count input of its own ("samples of 50" still is).
// "over 9 days: 412, 398, ...", "for 8 weeks we sold 40, 38, ...": a stretch
// of time units before a list, as many as its entries, is the stretch the
// list was logged over, one entry a unit; "is the mean over 5 days?" after
// the list still states a value.
bool spans_a_following_list(const ReadState& s, std::size_t i) {
    if (i == 0 || i + 2 >= s.n || !time_unit_word(s, i + 1)) return false;
    bool span = false;
    for (std::string_view w : {"over", "for", "across", "during", "in", "last", "past", "previous", "on"})
        span = span || word_at(s, i - 1, w);
    if (!span) return false;
    // "whether the mean is over 5 days: 4, 6, ...": a comparison, not a stretch.
    if (i >= 2 && word_at(s, i - 1, "over"))
        for (std::string_view w : {"is", "are", "was", "were", "be", "mean", "average", "median"})
            if (word_at(s, i - 2, w)) return false;
    for (std::size_t k = i + 2; k < s.n && k < i + 12; ++k) {
        if (sentence_end(s.tokens[k]) && s.tokens[k].text != ":") return false;
        if (s.tokens[k].kind == QuestionTokenKind::List) return true;
        if (s.tokens[k].kind == QuestionTokenKind::Number && k + 2 < s.n && s.tokens[k + 1].text == "," &&
            s.tokens[k + 2].kind == QuestionTokenKind::Number)
            return true;
    }
    return false;
}

bool counts_a_placed_list(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 2 || x != std::trunc(x) || i + 1 >= s.n) return false;
    if (!plural_noun(s.tokens[i + 1]) && !spans_a_following_list(s, i)) return false;
    for (const json::Value* v : placed_arrays(s))
        if (array_depth(*v) == 1 && static_cast<double>(v->size()) == x) return true;
    return false;
}

// "checked every 6 months", "every 3-week cycle": a number after "every"
// that counts a period says how often, never how many units are counted.
bool counts_a_period(const ReadState& s, std::size_t i) {
    if (i == 0 || !word_at(s, i - 1, "every")) return false;
    std::size_t j = i + 1;
    if (j < s.n && s.tokens[j].text == "-" && !s.tokens[j].space_before) ++j;
    if (j >= s.n || !is_word(s.tokens[j])) return false;
    static const WordSet kPeriod{"second", "minute", "hour", "day", "night", "shift", "week", "fortnight",
                                 "month", "quarter", "year", "sec", "min", "hr", "yr", "wk", "mo"};
    return kPeriod.contains(normalize_word(s.tokens[j].lower));
}

void place_spelled_numbers(ReadState& s, const std::vector<std::size_t>& at) {
    const std::vector<const ProcedureInput*> open = unfilled_number_inputs(s.procedure.inputs, s.placed);
    if (at.empty() || open.empty()) return;
    std::vector<std::vector<float>> m(at.size(), std::vector<float>(open.size(), 0.0f));
    std::vector<std::vector<WeightedWord>> context;
    for (std::size_t r = 0; r < at.size(); ++r) {
        context.push_back(own_context_words(s, at[r], 0));
        for (std::size_t c = 0; c < open.size(); ++c)
            if (!input_is_dimensional(s.model, *open[c]) && !(open[c]->type == "integer" && counts_a_period(s, at[r])))
                m[r][c] = context_score(context[r], input_words(*open[c]), s.index.idf);
    }
    for (auto [r, c] : align_words(m, 1.5f).pairs) {
        const ProcedureInput& in = *open[c];
        if (counts_a_placed_list(s, at[r])) {
            s.used[at[r]] = true;
            continue;
        }
        // A count whose words describe a result more than the input is left alone.
        const bool result = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const ProcedureOutput& o) {
            return context_score(context[r], output_set_with_symbol_parts(o), s.index.idf) > m[r][c];
        });
        if (result) continue;
        place_number(s, in, at[r], s.tokens[at[r]].value, true);
        s.used[at[r]] = true;
    }
    // "a dozen bulbs each fail with probability 0.1": as with digits, the one
    // count left over is the number of trials when that is all that is open
    // and the count of successes read does not exceed it; "two" is mostly a
    // pair ("two dice") and is left alone.
    std::vector<std::size_t> left;
    for (std::size_t i : at)
        if (!s.used[i] && !counts_a_placed_list(s, i) && !counts_a_period(s, i)) left.push_back(i);
    std::vector<const ProcedureInput*> required;
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed))
        if (in->required) required.push_back(in);
    // "out of four hundred surveyed, two hundred and twelve said yes": the one
    // count left, when the count of successes is all that is open and the
    // total read holds it, is that count.
    if (left.size() == 1 && required.size() == 1 && required[0]->type == "integer" && is_count_input(*required[0])) {
        const double x = s.tokens[left[0]].value;
        if (x < 3 || x != std::trunc(x)) return;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_total_input(in)) continue;
            const auto it = s.placed.find(in.symbol);
            if (it == s.placed.end() || !it->second.is_int() || static_cast<double>(it->second.as_int()) < x) continue;
            place_number(s, *required[0], left[0], x, true);
            s.used[left[0]] = true;
            return;
        }
        return;
    }
    if (left.size() != 1 || required.size() != 1 || required[0]->type != "integer" || !is_total_input(*required[0])) return;
    const double x = s.tokens[left[0]].value;
    if (x < 3) return;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_count_input(in)) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !it->second.is_int() || static_cast<double>(it->second.as_int()) > x) return;
    }
    place_number(s, *required[0], left[0], x, true);
    s.used[left[0]] = true;
}

// "at 60 km/h ... and back at 40 km/h": for a capability whose one required
// input is a list, the two numbers left, written with the same unit, are
// that list; two bare numbers make no list.
void read_two_values_as_list(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!in.required) continue;
        if (list || in.type != "vector" || s.placed.contains(in.symbol)) return;
        list = &in;
    }
    if (!list) return;
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if ((i > 0 && s.tokens[i - 1].text == "^") || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1)) return;
        left.push_back(i);
    }
    if (left.size() != 2) return;
    // "widened from 2 m to 3.5 m": a change from one value to another is no data.
    if (left[0] > 0 && word_at(s, left[0] - 1, "from")) return;
    const auto u1 = read_unit_text(s.tokens, left[0]), u2 = read_unit_text(s.tokens, left[1]);
    // Both written with the same unit: bare "12 and 15" or "17 times 23" stay free numbers.
    if (!u1 || !u2 || u1->text != u2->text) return;
    place_as_list(s, *list, left);
}

// "a survey of 1,000 customers, 62% said yes": for an interval of a
// proportion whose sample size is read, the one percentage left that is not
// the level is the share counted, and gives the count when it is whole.
void read_count_from_share_of_size(ReadState& s) {
    const ProcedureInput* count = nullptr;
    const ProcedureInput* total = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (is_count_input(in) && !is_total_input(in)) {
            if (count) return;
            count = &in;
        } else if (is_total_input(in) && !is_count_input(in)) {
            if (total) return;
            total = &in;
        }
    }
    if (!count || !total || s.placed.contains(count->symbol)) return;
    const auto it = s.placed.find(total->symbol);
    if (it == s.placed.end() || !it->second.is_int()) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (&in != count && &in != total && !(meaning_has(in, {"confidence level"}) && s.placed.contains(in.symbol)))
            return;
    const double n = static_cast<double>(it->second.as_int());
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        if (percent_mark(s, i) == 0) return;  // another number: which one is counted is not clear
        if (found) return;
        found = i;
    }
    if (!found) return;
    const double share = s.tokens[*found].value;
    if (!(share > 0 && share < 100)) return;
    const double k = share / 100.0 * n;
    if (std::abs(k - std::round(k)) > 1e-9 * std::max(1.0, n)) return;
    place_number(s, *count, *found, std::round(k), false);
    for (std::size_t k2 = 0; k2 <= percent_mark(s, *found); ++k2) s.used[*found + k2] = true;
    // The free numbers were placed before; this one was counted unread then.
    if (s.reading.unread > 0) --s.reading.unread;
}

}  // namespace reader

}  // namespace qv
