// Critical values: tail areas, degrees of freedom, notation, confidence
// written as a percent or fraction, restated inputs and prediction points.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The one unfilled input that holds a significance level or tail area.
const ProcedureInput* tail_area_input(const ReadState& s) {
    return only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"significance level", "tail area"}); });
}

// "z crit two tail 0.05", "if I'm testing at 0.1": the one share left over
// where a critical value still lacks its tail area is that area; two or more
// such numbers are not guessed between.
void read_lone_tail_area_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = tail_area_input(s);
    if (!alpha || s.placed.contains(alpha->symbol)) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i]) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const std::size_t pm = percent_mark(s, *at);
    const double x = pm > 0 ? s.tokens[*at].value / 100.0 : s.tokens[*at].value;
    if (!(x > 0 && x < 0.5)) return;
    s.place(alpha->symbol, InputValue::real(x));
    s.used[*at] = true;
    for (std::size_t k = 1; k <= pm; ++k) s.used[*at + k] = true;
    // The free numbers were placed before; this one was counted unread then.
    if (s.reading.unread > 0) --s.reading.unread;
}

// "a goodness-of-fit test with 8 categories", "k = 6 categories", "a die
// (six faces)": a chi-square critical value for a goodness-of-fit test on k
// categories has k - 1 degrees of freedom. Read only when the question speaks
// of a fit or a die and states one such count.
void read_freedom_from_category_count(ReadState& s) {
    if (!gives_critical_value(s.procedure) || lower_text(s.procedure.name).find("chi") == std::string::npos) return;
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || s.placed.contains(df->symbol)) return;
    bool fit = false;
    for (std::string_view w : {"goodness", "fit", "gof", "die", "dice"}) fit = fit || s.qn.contains(std::string(w));
    if (!fit) return;
    static constexpr std::string_view kKinds[] = {"categories", "classes", "outcomes", "faces", "cells", "bins",
                                                  "groups", "types", "colours", "colors"};
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || (s.used[i] && !(i >= 2 && word_at(s, i - 2, "k"))) ||
            percent_mark(s, i) > 0)
            continue;
        const double k = s.tokens[i].value;
        if (!(k >= 2 && k <= 1000) || k != std::trunc(k)) continue;
        std::size_t j = i + 1;
        if (j < s.n && is_word(s.tokens[j]) && !std::any_of(std::begin(kKinds), std::end(kKinds), [&](std::string_view w) { return word_at(s, j, w); }) &&
            (word_at(s, j, "possible") || word_at(s, j, "different") || word_at(s, j, "equal") || word_at(s, j, "equally")))
            ++j;
        if (!std::any_of(std::begin(kKinds), std::end(kKinds), [&](std::string_view w) { return word_at(s, j, w); })) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const double v = s.tokens[*found].value - 1;
    s.place(df->symbol, integer_value(v), json::Value::from_number_text(std::to_string(static_cast<long long>(v))));
    mark_read(s, *found);
}

// "2.5% in each tail", "0.005 on each side", "alpha/2 = 0.025": half the
// significance level said of each tail is a two-tailed critical value at
// twice that share. Only where the capability takes a significance level and
// a choice of tails; a tail area said of each side is already its alpha.
void read_share_in_each_tail(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"significance level"}); });
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "two-tailed") != in->choices.end()) tails = in;
    if (!alpha || !tails || s.placed.contains(alpha->symbol)) return;
    std::optional<std::size_t> found;
    std::size_t mark = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        bool each = false;
        std::size_t k = i + 1 + pm;
        if (word_at(s, k, "in") || word_at(s, k, "on") || word_at(s, k, "at")) ++k;
        if (word_at(s, k, "each") || word_at(s, k, "both") || word_at(s, k, "either")) {
            each = word_at(s, k + 1, "tail") || word_at(s, k + 1, "tails") || word_at(s, k + 1, "side") ||
                   word_at(s, k + 1, "sides") || word_at(s, k + 1, "end") || word_at(s, k + 1, "ends");
        } else if (word_at(s, k, "per")) {
            each = word_at(s, k + 1, "tail") || word_at(s, k + 1, "side");
        }
        // "alpha/2 = 0.025", "α/2 = 0.005".
        const bool halved = pm == 0 && i >= 4 && s.tokens[i - 1].text == "=" && s.tokens[i - 2].text == "2" &&
                            s.tokens[i - 3].text == "/" && (word_at(s, i - 4, "alpha") || word_at(s, i - 4, "α"));
        if (!each && !halved) continue;
        if (found) return;
        found = i;
        mark = pm;
        if (halved) s.used[i - 2] = true;
    }
    if (!found) return;
    const double x = mark > 0 ? s.tokens[*found].value / 100.0 : s.tokens[*found].value;
    if (!(x > 0 && x < 0.25)) return;
    place_number(s, *alpha, *found, 2 * x, false);
    for (std::size_t k = 0; k <= mark; ++k) s.used[*found + k] = true;
    s.placed.insert_or_assign(tails->symbol, InputValue::text("two-tailed"));
}

// "3 rows and 4 columns": the table's shape said in words gives (r - 1)(c - 1)
// degrees of freedom.
void read_freedom_from_rows_and_columns(ReadState& s, const ProcedureInput& df) {
    std::optional<std::size_t> rows, cols;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!whole_number_at(s, i) || s.used[i]) continue;
        const bool row = word_at(s, i + 1, "rows"), col = word_at(s, i + 1, "columns");
        if (!row && !col) continue;
        std::optional<std::size_t>& slot = row ? rows : cols;
        if (slot) return;
        slot = i;
    }
    if (rows && cols) {
        const double r = s.tokens[*rows].value, c = s.tokens[*cols].value;
        if (r < 2 || c < 2 || r > 100 || c > 100) return;
        const double v = (r - 1) * (c - 1);
        s.place(df.symbol, integer_value(v), json::Value::from_number_text(std::to_string(static_cast<long long>(v))));
        s.used[*rows] = s.used[*cols] = true;
    }
}

// "a 3 x 4 contingency table", "a 2 by 5 table": a chi-square critical value
// for a table of r rows and c columns has (r - 1)(c - 1) degrees of freedom.
void read_freedom_from_table_shape(ReadState& s) {
    if (!gives_critical_value(s.procedure) || lower_text(s.procedure.name).find("chi") == std::string::npos) return;
    const ProcedureInput* df = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"degrees of freedom"}); });
    if (!df || s.placed.contains(df->symbol)) return;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        const std::size_t j = i + 2;
        if (!whole_number_at(s, i) || !whole_number_at(s, j) || s.used[i] || s.used[j]) continue;
        // "×" is read as "*".
        const bool joined = word_at(s, i + 1, "by") || word_at(s, i + 1, "x") || s.tokens[i + 1].text == "\u00d7" ||
                            s.tokens[i + 1].text == "*";
        const bool table = word_at(s, j + 1, "table") || word_at(s, j + 1, "contingency") ||
                           (j + 2 < s.n && word_at(s, j + 2, "table"));
        const double r = s.tokens[i].value, c = s.tokens[j].value;
        if (!joined || !table || r < 2 || c < 2 || r > 100 || c > 100) continue;
        const double v = (r - 1) * (c - 1);
        s.place(df->symbol, integer_value(v), json::Value::from_number_text(std::to_string(static_cast<long long>(v))));
        s.used[i] = s.used[j] = true;
        return;
    }
    read_freedom_from_rows_and_columns(s, *df);
}

// "the upper 2.5% point", "an upper tail area of 0.05", "10% right tail":
// a share beside the side of a tail is the tail area of a critical value,
// and for a choice of tails also its side. A lower tail is read only where
// the tails can say it.
void read_tail_area_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    const ProcedureInput* alpha = tail_area_input(s);
    if (!alpha) return;
    const ProcedureInput* tails = nullptr;
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed))
        if (std::find(in->choices.begin(), in->choices.end(), "right-tailed") != in->choices.end()) tails = in;
    // The side a word names: 1 upper, -1 lower, 0 none.
    auto side_of = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return 0;
        const std::string w = split_at(s.tokens[k].lower, '-').front();
        if (w == "upper" || w == "right" || w == "top") return 1;
        if (w == "lower" || w == "left" || w == "bottom") return -1;
        return 0;
    };
    auto filler = [&](std::size_t k) {
        for (std::string_view w : {"tail", "tails", "area", "of", "an", "a", "the", "probability"})
            if (word_at(s, k, w)) return true;
        return s.tokens[k].text == "-";
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (!(x > 0 && x < 0.5)) continue;
        int side = 0;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 5 && side == 0; --k, ++steps) {
            side = side_of(k - 1);
            if (side == 0 && !filler(k - 1)) break;
        }
        // "2.5% right tail", "0.05 in the upper tail".
        std::size_t after = i + 1 + pm;
        if (word_at(s, after, "in")) ++after;
        if (word_at(s, after, "the")) ++after;
        const bool tail_after = after + 1 < s.n && (word_at(s, after + 1, "tail") || word_at(s, after + 1, "tails"));
        if (side == 0 && (tail_after || (is_word(s.tokens[std::min(after, s.n - 1)]) &&
                                         s.tokens[std::min(after, s.n - 1)].lower.ends_with("-tail"))))
            side = side_of(after);
        if (side == 0 || (side < 0 && !tails)) continue;
        place_number(s, *alpha, i, x, pm == 0);
        for (std::size_t k = 0; k <= pm; ++k) s.used[i + k] = true;
        if (tails) s.placed.insert_or_assign(tails->symbol, InputValue::text(side > 0 ? "right-tailed" : "left-tailed"));
        return;
    }
}

// "a sample of 15 ... t with 14 df", "4 groups, 28 in all ... F on 3 and 24
// df", "a 3 x 4 table, so df = 6", "a 95% interval ... alpha = 0.05": the
// counts and the level a critical value's degrees of freedom and tail area
// were worked out from restate those inputs once they are read, and count
// for nothing more. Only numbers that agree exactly are set aside.
void set_aside_restated_inputs_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    std::vector<double> dfs;
    std::optional<double> alpha;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) continue;
        const InputValue& v = it->second;
        const std::optional<double> x = v.is_int() ? std::optional<double>(static_cast<double>(v.as_int()))
                                        : v.is_float() ? std::optional<double>(v.as_float())
                                                       : std::nullopt;
        if (!x) continue;
        if (meaning_has(in, {"degrees of freedom"})) dfs.push_back(*x);
        else if (meaning_has(in, {"significance level", "tail area"})) alpha = *x;
    }
    if (dfs.empty() && !alpha) return;
    auto is_df = [&](double x) { return std::find(dfs.begin(), dfs.end(), x) != dfs.end(); };
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        const double x = s.tokens[i].value;
        if (pm > 0) {
            // The confidence level the significance level leaves.
            if (alpha && x > 50 && x < 100 && std::abs((100.0 - x) / 100.0 - *alpha) < 1e-9)
                for (std::size_t k = 0; k <= pm; ++k) s.used[i + k] = true;
            continue;
        }
        if (x >= 2 && x == std::trunc(x)) counts.push_back(i);
    }
    // "3 by 4", "3 x 4": a table's rows and columns give (r - 1)(c - 1).
    for (std::size_t a = 0; a + 1 < counts.size(); ++a) {
        const std::size_t i = counts[a], j = counts[a + 1];
        const bool joined = j == i + 2 && (word_at(s, i + 1, "by") || word_at(s, i + 1, "x") || s.tokens[i + 1].text == "×" ||
                                           s.tokens[i + 1].text == "*");
        if (joined && is_df((s.tokens[i].value - 1) * (s.tokens[j].value - 1))) s.used[i] = s.used[j] = true;
    }
    // A sample's size, or a count of groups, one more than degrees of freedom;
    // then a total less the groups.
    std::vector<double> groups;
    for (std::size_t i : counts)
        if (!s.used[i] && is_df(s.tokens[i].value - 1)) {
            s.used[i] = true;
            groups.push_back(s.tokens[i].value);
        }
    for (std::size_t i : counts)
        if (!s.used[i] && std::any_of(groups.begin(), groups.end(), [&](double k) { return is_df(s.tokens[i].value - k); }))
            s.used[i] = true;
}

// "n = 16 ... on 15 df": a sample size written as "n = 16" beside the
// degrees of freedom it gives, one fewer, restates them as a plain count does.
void set_aside_assigned_size_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure) || s.foreign_assigned.empty()) return;
    std::vector<double> dfs;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !meaning_has(in, {"degrees of freedom"})) continue;
        if (it->second.is_int()) dfs.push_back(static_cast<double>(it->second.as_int()));
        else if (it->second.is_float()) dfs.push_back(it->second.as_float());
    }
    if (dfs.empty()) return;
    for (std::size_t k = 0; k < s.foreign_assigned.size(); ++k) {
        const std::size_t i = s.foreign_assigned[k];
        if (i < 2 || !word_at(s, i - 2, "n") || s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (std::find(dfs.begin(), dfs.end(), s.tokens[i].value - 1) == dfs.end()) continue;
        s.foreign_assigned.erase(s.foreign_assigned.begin() + static_cast<std::ptrdiff_t>(k));
        if (s.reading.unread > 0) --s.reading.unread;
        return;
    }
}

namespace {

// Whether a word of the question speaks of tails, sides or an interval.
bool says_a_side_or_interval(const ReadState& s) {
    static constexpr std::string_view kStems[] = {"tail", "side", "left", "right", "upper", "lower", "both",
                                                  "interval", "confidence", "bound"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        if (w == "ci" || w == "one" || w == "two") return true;
        for (std::string_view stem : kStems)
            if (w.find(stem) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

namespace {

// "ν = 12", "ν₁ = 4, ν₂ = 20": books write degrees of freedom as a letter,
// numbered in order for a ratio's two; a whole number set equal to it is that
// input, the letter alone only where the capability takes one.
void read_freedom_letters(ReadState& s) {
    std::vector<const ProcedureInput*> dfs;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"degrees of freedom"})) dfs.push_back(&in);
    if (dfs.empty()) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].text != "=") continue;
        std::string w = s.tokens[i].lower;
        std::size_t index = 0;
        if (w.size() > 1 && w.back() >= '1' && w.back() <= '2') index = static_cast<std::size_t>(w.back() - '0'), w.pop_back();
        if (!s.model.pack.lexicon.has("freedom_letters", w)) continue;
        const std::size_t v = i + 2;
        if (!free_number_at(s, v) || percent_mark(s, v) > 0) continue;
        const double x = s.tokens[v].value;
        if (x < 1 || x != std::trunc(x)) continue;
        const ProcedureInput* in = index == 0 ? (dfs.size() == 1 ? dfs[0] : nullptr) : (index <= dfs.size() ? dfs[index - 1] : nullptr);
        if (!in || (index > 0 && dfs.size() < 2)) continue;
        if (s.place(in->symbol, integer_value(x), written_number(s.tokens[v]), {}, Evidence::notation)) s.used[v] = true;
    }
}

// "F(4, 15)", "F(0.05; 2, 27)", "χ²(0.10, 12)", "z_{0.025}": the usual
// notation of a critical value gives its degrees of freedom, whole numbers in
// order, and its tail area, the one share below 1. A value written after it
// ("F(2, 27) = 4.1") makes it a statistic, which is left alone.
void read_critical_notation_marks(ReadState& s) {
    const ProcedureInput* alpha = tail_area_input(s);
    std::vector<const ProcedureInput*> dfs;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"degrees of freedom"}) && !s.placed.contains(in.symbol)) dfs.push_back(&in);
    auto family_at = [&](std::size_t i) {
        if (!is_word(s.tokens[i])) {
            // "chi^2(7)": the square of chi.
            return s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].text == "2" && i >= 2 &&
                   s.tokens[i - 1].text == "^" && (word_at(s, i - 2, "chi") || word_at(s, i - 2, "χ"));
        }
        return s.model.pack.lexicon.has("critical_value_letters", s.tokens[i].lower);
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!family_at(i)) continue;
        std::vector<double> values;
        std::vector<std::size_t> at;
        std::size_t end = i + 1;
        if (s.tokens[i + 1].kind == QuestionTokenKind::List) {
            const auto v = list_value(s.tokens[i + 1].text);
            const json::Array* a = v ? v->if_array() : nullptr;
            if (!a) continue;
            for (const json::Value& x : *a) {
                if (!x.is_number()) break;
                values.push_back(x.if_number()->to_double());
            }
            if (values.size() != a->size()) continue;
            end = i + 2;
        } else {
            std::size_t j = i + 1;
            if (s.tokens[j].text == "_") ++j;
            if (j >= s.n || (s.tokens[j].text != "(" && s.tokens[j].text != "{" && s.tokens[j].text != "[")) continue;
            for (++j; j < s.n && values.size() < 4; ++j) {
                const std::string& t = s.tokens[j].text;
                if (t == ")" || t == "}" || t == "]") break;
                if (t == "," || t == ";") continue;
                if (!free_number_at(s, j)) break;
                values.push_back(s.tokens[j].value);
                at.push_back(j);
            }
            if (j >= s.n || (s.tokens[j].text != ")" && s.tokens[j].text != "}" && s.tokens[j].text != "]")) continue;
            end = j + 1;
        }
        if (end < s.n && s.tokens[end].text == "=" && end + 1 < s.n && s.tokens[end + 1].kind == QuestionTokenKind::Number)
            return;
        std::vector<double> whole;
        std::optional<double> share;
        bool fits = true;
        for (double x : values) {
            if (x > 0 && x < 1) {
                fits = fits && !share;
                share = x;
            } else if (x >= 1 && x == std::trunc(x)) {
                whole.push_back(x);
            } else {
                fits = false;
            }
        }
        if (!fits || whole.size() != dfs.size() || (share && !alpha) || (!share && whole.empty())) continue;
        for (std::size_t k = 0; k < dfs.size(); ++k)
            s.place(dfs[k]->symbol, integer_value(whole[k]),
                    json::Value::from_number_text(std::to_string(static_cast<long long>(whole[k]))));
        if (share) s.place(alpha->symbol, InputValue::real(*share));
        // "z_{0.025}", "t(0.05, 14)": the tail area written in the notation is
        // the area above the value, as books write z_α and t_{α,ν}, when the
        // question says nothing of sides or of an interval. An area of a half
        // or more is written by books that count from below, so it says no side.
        if (share && *share < 0.5 && !says_a_side_or_interval(s))
            for (const ProcedureInput& in : s.procedure.inputs)
                if (std::find(in.choices.begin(), in.choices.end(), "right-tailed") != in.choices.end() &&
                    !s.placed.contains(in.symbol))
                    s.place(in.symbol, InputValue::text("right-tailed"), std::nullopt, {}, Evidence::proposed);
        if (at.empty()) s.used[i + 1] = true;
        for (std::size_t k : at) s.used[k] = true;
        s.critical_notation = share.has_value();
        return;
    }
}

}  // namespace

void read_critical_notation(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    read_critical_notation_marks(s);
    // "F_{0.05}(4, 22) … ν1 = 4, ν2 = 22": the letters restate or add the freedom.
    read_freedom_letters(s);
}

// "confidence 95", "conf level = 99": a usual confidence percentage written
// without its sign right after the word is the level, for an input that
// takes it as a fraction.
void read_confidence_percent_unsigned(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"confidence level"}) && meaning_has(in, {"fraction"});
    });
    if (!level) return;
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[i].value) == std::end(kUsual)) continue;
        std::size_t b = i - 1;
        if ((s.tokens[b].text == "=" || s.tokens[b].text == ":") && b > 0) --b;
        if (word_at(s, b, "level") && b > 0) --b;
        if (!(word_at(s, b, "confidence") || word_at(s, b, "conf"))) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    s.place(level->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    s.used[*found] = true;
}

namespace {

// A hatted estimate at i: its letter, the group index written after it
// ("p̂", "p̂1", "p-hat", "phat2", "p_hat") and the "=" or ":" that follows.
struct HattedSymbol {
    std::string letter, index;
    std::size_t eq = 0;
    std::optional<std::size_t> glued;  // the index written as a number token
};

// The group index glued after a hatted letter: "1" of "p̂1", "p̂_1" or "p̂₁".
std::optional<std::string> glued_index(const QuestionToken& t) {
    if (t.space_before) return std::nullopt;
    std::string d = t.text;
    if (d.starts_with("_")) d.erase(0, 1);
    // "₁" (U+2081) and its neighbours.
    if (d.size() == 3 && static_cast<unsigned char>(d[0]) == 0xE2 && static_cast<unsigned char>(d[1]) == 0x82 &&
        static_cast<unsigned char>(d[2]) >= 0x80 && static_cast<unsigned char>(d[2]) <= 0x89)
        d = std::string(1, static_cast<char>('0' + (static_cast<unsigned char>(d[2]) - 0x80)));
    if (d.size() != 1 || !std::isdigit(static_cast<unsigned char>(d[0]))) return std::nullopt;
    return d;
}

std::optional<HattedSymbol> hatted_symbol_at(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    if (!is_word(t)) return std::nullopt;
    std::string w = t.lower, index;
    while (!w.empty() && std::isdigit(static_cast<unsigned char>(w.back()))) index.insert(index.begin(), w.back()), w.pop_back();
    HattedSymbol h{{}, index, i + 1, std::nullopt};
    if (w.size() == 3 && w.compare(1, 2, "\u0302") == 0) h.letter = w.substr(0, 1);
    else if (w.size() == 5 && (w.compare(1, 4, "-hat") == 0 || w.compare(1, 4, "_hat") == 0)) h.letter = w.substr(0, 1);
    else if (w.size() == 4 && w.compare(1, 3, "hat") == 0 && std::string_view("bpqxy").find(w[0]) != std::string_view::npos)
        h.letter = w.substr(0, 1);
    else if (w.size() == 1 && index.empty() && i + 1 < s.n && s.tokens[i + 1].text == "\u0302" && !s.tokens[i + 1].space_before)
        h.letter = w, ++h.eq;
    if (h.letter.empty()) return std::nullopt;
    if (h.index.empty() && h.eq < s.n)
        if (const auto k = glued_index(s.tokens[h.eq])) h.index = *k, h.glued = h.eq++;
    if (h.eq + 1 >= s.n || (s.tokens[h.eq].text != "=" && s.tokens[h.eq].text != ":")) return std::nullopt;
    return h;
}

// "p̂ = 0.42 with n = 300", "p̂_1 = 0.45, n_1 = 200": a sample proportion
// written beside its sample's size gives the count of successes, p̂·n, for a
// capability that takes the count. Only a product that is a whole number is
// taken; a rounded share ("0.33 of 50") gives no count and is not guessed.
bool place_count_of_hatted_share(ReadState& s, const HattedSymbol& h) {
    if (h.letter != "p" || percent_mark(s, h.eq + 1) > 0) return false;
    const ProcedureInput* count = nullptr;
    const ProcedureInput* size = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        if (sym == "x" + h.index && in.type == "integer" && meaning_has(in, {"success"})) count = &in;
        if (sym == "n" + h.index && in.type == "integer" && meaning_has(in, {"size"})) size = &in;
    }
    if (!count || !size || s.placed.contains(count->symbol)) return false;
    std::optional<double> n;
    for (std::size_t k = 0; k + 2 < s.n; ++k) {
        if (!word_at(s, k, size->symbol == "n" ? "n" : lower_text(size->symbol)) || s.tokens[k + 1].text != "=" ||
            s.tokens[k + 2].kind != QuestionTokenKind::Number)
            continue;
        if (n && *n != s.tokens[k + 2].value) return false;
        n = s.tokens[k + 2].value;
    }
    const double share = s.tokens[h.eq + 1].value;
    if (!n || !(*n >= 1) || *n != std::trunc(*n) || !(share >= 0 && share <= 1)) return false;
    const double x = share * *n;
    if (std::abs(x - std::round(x)) > 1e-9 * *n) return false;
    if (!s.place(count->symbol, InputValue::integer(static_cast<int64_t>(std::round(x))))) return false;
    s.used[h.eq + 1] = true;
    return true;
}

}  // namespace

// "p̂ = 0.08", "p-hat = 0.3": an estimate written as a letter with a hat is
// a value of that letter's quantity; a capability with no input of the
// letter cannot take it, so it is counted unread rather than placed by the
// words around it ("planning p̂ = 0.08" is no planning standard deviation).
void set_aside_hatted_symbols(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const std::optional<HattedSymbol> h = hatted_symbol_at(s, i);
        if (!h || !free_number_at(s, h->eq + 1)) continue;
        if (h->glued) s.used[*h->glued] = true;
        if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [&](const ProcedureInput& in) { return lower_text(in.symbol) == h->letter; }))
            continue;
        if (place_count_of_hatted_share(s, *h)) continue;
        s.used[h->eq + 1] = true;
        ++s.reading.unread;
    }
}

// "p-hat = 0.36 (162 of the 450)": a hatted estimate that the count and the
// total read restate, x / n to the places written, says nothing more; the
// value set aside as unread counts for nothing.
void set_aside_estimate_restating_counts(ReadState& s) {
    std::optional<double> x, n;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !it->second.is_int()) continue;
        if (is_count_input(in) && !x) x = static_cast<double>(it->second.as_int());
        else if (is_total_input(in) && !n) n = static_cast<double>(it->second.as_int());
    }
    if (!x || !n || !(*n > 0) || s.reading.unread == 0) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        const bool apart = t.lower.size() == 1 && s.tokens[i + 1].text == "\u0302" && !s.tokens[i + 1].space_before;
        const std::size_t eq = apart ? i + 2 : i + 1;
        const bool hat = (t.lower.size() == 3 && t.lower.compare(1, 2, "\u0302") == 0) ||
                         (t.lower.size() == 5 && t.lower.compare(1, 4, "-hat") == 0) || apart;
        if (!hat || eq + 1 >= s.n || (s.tokens[eq].text != "=" && s.tokens[eq].text != ":")) continue;
        const QuestionToken& v = s.tokens[eq + 1];
        if (v.kind != QuestionTokenKind::Number || !s.used[eq + 1] || percent_mark(s, eq + 1) > 0) continue;
        const std::size_t dot = v.text.find('.');
        const int places = dot == std::string::npos ? 0 : static_cast<int>(v.text.size() - dot - 1);
        if (places < 1) continue;
        if (std::abs(*x / *n - v.value) > 0.5 * std::pow(10.0, -places) + 1e-12) continue;
        --s.reading.unread;
        return;
    }
}

// "a difference of 6 points with a known SD of 15, so d = 0.4": the raw
// difference and the spread a stated standardized effect was worked out
// from restate it, to the places it is written; set aside as unread, they
// count for nothing. Only when they are the two values left unread.
void set_aside_difference_restating_effect(ReadState& s) {
    if (s.reading.unread != 2) return;
    const ProcedureInput* d = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"difference / sigma"}) && s.placed.contains(in.symbol)) d = &in;
    if (!d) return;
    const InputValue& v = s.placed.at(d->symbol);
    const double effect = v.is_float() ? v.as_float() : v.is_int() ? static_cast<double>(v.as_int()) : 0.0;
    if (!(effect > 0)) return;
    std::optional<int> places;
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number) continue;
        if (t.value == effect && s.used[i]) {
            const std::size_t dot = t.text.find('.');
            places = dot == std::string::npos ? 0 : static_cast<int>(t.text.size() - dot - 1);
            continue;
        }
        if (percent_mark(s, i) > 0) continue;
        const bool placed = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            return kv.second.kind() != InputValue::Kind::Json &&
                   (kv.second.is_float() ? kv.second.as_float() == t.value
                                         : kv.second.is_int() && static_cast<double>(kv.second.as_int()) == t.value);
        });
        if (!placed) left.push_back(i);
    }
    if (!places || *places < 1 || left.size() != 2) return;
    const double a = std::abs(s.tokens[left[0]].value), b = std::abs(s.tokens[left[1]].value);
    const double tolerance = 0.5 * std::pow(10.0, -*places) + 1e-12;
    if (!(b > 0) || std::abs(a / b - effect) > tolerance) return;
    s.reading.unread = 0;
}

// "week 1 82.4, week 2 81.9, week 3 81.1", "2015 400.8, 2016 404.2, 2017
// 406.5": values each after the period it was measured in, the periods
// counting up one at a time, are pairs of the period and its value; the
// periods are the first variable, the values the second.
void read_period_value_runs(ReadState& s) {
    const ProcedureInput* first = nullptr;
    const ProcedureInput* second = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"values of the first variable"})) first = &in;
        else if (meaning_has(in, {"paired values of the second variable"})) second = &in;
    }
    if (!first || !second || s.placed.contains(first->symbol) || s.placed.contains(second->symbol)) return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && percent_mark(s, k) == 0;
    };
    auto whole_at = [&](std::size_t k) { return number_at(k) && s.tokens[k].value == std::trunc(s.tokens[k].value); };
    // The value after the period at k ("1 82.4", "2015: 400.8"), or nothing.
    auto value_after = [&](std::size_t k) -> std::optional<std::size_t> {
        std::size_t v = k + 1;
        if (v < s.n && (s.tokens[v].text == ":" || s.tokens[v].text == "=")) ++v;
        if (!number_at(v)) return std::nullopt;
        return v;
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        // A label word before each period ("week 1"), or years alone.
        const bool labelled = is_word(s.tokens[i]) && !is_stop_word(s.tokens[i].lower) && whole_at(i + 1);
        const bool years = !labelled && whole_at(i) && s.tokens[i].value >= 1900 && s.tokens[i].value <= 2100 &&
                           (i == 0 || s.tokens[i - 1].kind != QuestionTokenKind::Number);
        if (!labelled && !years) continue;
        const std::string label = labelled ? s.tokens[i].lower : std::string();
        std::vector<std::size_t> periods, values;
        std::size_t j = i;
        while (periods.size() < 400) {
            const std::size_t k = labelled ? j + 1 : j;
            if (labelled && !(is_word(s.tokens[j]) && s.tokens[j].lower == label)) break;
            if (!whole_at(k)) break;
            if (!periods.empty() && s.tokens[k].value != s.tokens[periods.back()].value + 1) break;
            const auto v = value_after(k);
            if (!v) break;
            periods.push_back(k);
            values.push_back(*v);
            j = *v + 1;
            if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
            if (j < s.n && s.tokens[j].lower == "and") ++j;
            if (j >= s.n) break;
        }
        if (periods.size() < 3) continue;
        // A further number right after a value: the rows hold more than one value.
        if (values.back() + 1 < s.n && s.tokens[values.back() + 1].kind == QuestionTokenKind::Number) return;
        json::Value x = json::Value::array(), y = json::Value::array(), yw = json::Value::array();
        for (std::size_t k = 0; k < periods.size(); ++k) {
            x.push_back(json::Value(static_cast<std::int64_t>(s.tokens[periods[k]].value)));
            y.push_back(json::Value(s.tokens[values[k]].value));
            yw.push_back(written_number(s.tokens[values[k]]));
            s.used[periods[k]] = s.used[values[k]] = true;
        }
        s.place(first->symbol, InputValue::of_json(std::move(x)));
        s.place(second->symbol, InputValue::of_json(std::move(y)), std::move(yw));
        return;
    }
}

// "the years 2014 to 2022 was 10.1, 10.4, ...", "sales in weeks 1 to 6: 12,
// 15, ...": a run of years or numbered periods written as its first and
// last, as many as the one list's values, is the list the values are
// paired with; the periods are the first variable, the values the second.
void read_period_range_as_first_list(ReadState& s) {
    const ProcedureInput* first = nullptr;
    const ProcedureInput* second = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"values of the first variable"})) first = &in;
        else if (meaning_has(in, {"paired values of the second variable"})) second = &in;
    }
    if (!first || !second || s.placed.contains(second->symbol) || s.found.size() != 1) return;
    const auto it = s.placed.find(first->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return;
    const json::Value values = it->second.as_json();
    if (!values.is_array() || values.size() < 3) return;
    static constexpr std::string_view kPeriods[] = {"year", "years", "week", "weeks", "month", "months", "day", "days",
                                                    "quarter", "quarters", "season", "seasons", "session", "sessions",
                                                    "round", "rounds", "game", "games", "match", "matches", "lap", "laps",
                                                    "period", "periods", "term", "terms", "grade", "grades"};
    auto period_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kPeriods), std::end(kPeriods), s.tokens[k].lower) != std::end(kPeriods);
    };
    auto whole = [&](std::size_t k) {
        return free_number_at(s, k) && percent_mark(s, k) == 0 && s.tokens[k].value == std::trunc(s.tokens[k].value) &&
               s.tokens[k].value >= 0;
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!whole(i) || !whole(i + 2)) continue;
        if (!(word_at(s, i + 1, "to") || word_at(s, i + 1, "through") || word_at(s, i + 1, "until") ||
              s.tokens[i + 1].text == "-" || s.tokens[i + 1].text == "\u2013"))
            continue;
        const double a = s.tokens[i].value, b = s.tokens[i + 2].value;
        if (b - a + 1 != static_cast<double>(values.size())) continue;
        // "weeks 1 to 6", "for the years 2014 to 2022", "from 2016 to 2021".
        const bool years = a >= 1900 && b <= 2100;
        bool named = years;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 3 && !named; ++steps) {
            --k;
            if (!is_word(s.tokens[k])) break;
            named = period_word(k);
        }
        if (!named) continue;
        if (found) return;
        found = i;
    }
    if (!found) return;
    const auto w = s.written.find(first->symbol);
    std::optional<json::Value> written;
    if (w != s.written.end()) written = w->second;
    s.place(second->symbol, InputValue::of_json(values), written);
    json::Value periods = json::Value::array();
    for (double v = s.tokens[*found].value; v <= s.tokens[*found + 2].value; v += 1) periods.push_back(json::Value(static_cast<std::int64_t>(v)));
    s.place(first->symbol, InputValue::of_json(std::move(periods)));
    s.used[*found] = s.used[*found + 2] = true;
}

namespace {

// The significance level a capability takes, placed or not, when it takes no
// confidence level: one minus a stated confidence is that level.
const ProcedureInput* significance_input(const ReadState& s) {
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (meaning_has(in, {"confidence level"})) return nullptr;
        if (in.type == "number" && meaning_has(in, {"significance level"})) {
            if (found) return nullptr;
            found = &in;
        }
    }
    return found;
}

// "α = 0.05, two-sided CI for μ", "a (1 − α)100% interval with α = 0.10":
// an interval's significance level is one minus its confidence, for a
// capability that takes a confidence and no level; the notation of the
// confidence, "(1 − α)100%" or "100(1 − α)%", is no value of its own. One
// level only, and only where an interval is named.
void read_significance_of_interval(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"confidence level"}); });
    if (!level || std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                              [](const ProcedureInput& in) { return meaning_has(in, {"significance level"}); }))
        return;
    auto alpha = [&](std::size_t k) { return k < s.n && (word_at(s, k, "alpha") || word_at(s, k, "\u03b1")); };
    auto minus = [&](std::size_t k) { return k < s.n && (s.tokens[k].text == "-" || s.tokens[k].text == "\u2212"); };
    auto one_minus_alpha = [&](std::size_t k) {  // "(1 − α)" starting at k
        return k + 4 < s.n && s.tokens[k].text == "(" && s.tokens[k + 1].kind == QuestionTokenKind::Number &&
               s.tokens[k + 1].value == 1.0 && minus(k + 2) && alpha(k + 3) && s.tokens[k + 4].text == ")";
    };
    bool interval = false;
    for (std::size_t k = 0; k < s.n && !interval; ++k)
        for (std::string_view w : {"ci", "interval", "intervals", "c.i"}) interval = interval || word_at(s, k, w);
    if (!interval) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!alpha(i) || (s.tokens[i + 1].text != "=" && s.tokens[i + 1].text != ":") || !free_number_at(s, i + 2)) continue;
        if (i > 0 && minus(i - 1)) continue;  // "1 − α = 0.95" is read above
        if (found) return;
        found = i + 2;
    }
    if (!found || percent_mark(s, *found) > 0) return;
    const double a = s.tokens[*found].value;
    if (!(a > 0 && a <= 0.2)) return;
    s.place(level->symbol, InputValue::real(std::round((1.0 - a) * 1e9) / 1e9), std::nullopt, {}, Evidence::notation);
    for (std::size_t k = *found - 2; k <= *found; ++k) s.used[k] = true;
    for (std::size_t k = 0; k + 6 < s.n; ++k) {
        // "(1 − α)100%" and "100(1 − α)%"
        if (one_minus_alpha(k) && s.tokens[k + 5].kind == QuestionTokenKind::Number && s.tokens[k + 5].value == 100 &&
            s.tokens[k + 6].text == "%")
            for (std::size_t j = k; j <= k + 6; ++j) s.used[j] = true;
        if (s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == 100 && one_minus_alpha(k + 1) &&
            s.tokens[k + 6].text == "%")
            for (std::size_t j = k; j <= k + 6; ++j) s.used[j] = true;
    }
}

}  // namespace

// "1 - beta = 0.85", "1 − α = 0.95": one minus the chance of a type II error
// is the power, one minus the significance level the confidence level.
void read_one_minus_error_rates(ReadState& s) {
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        const QuestionToken& one = s.tokens[i];
        if (one.kind != QuestionTokenKind::Number || one.value != 1.0 || s.used[i]) continue;
        const std::string& dash = s.tokens[i + 1].text;
        if (dash != "-" && dash != "\u2212") continue;
        const std::string& w = s.tokens[i + 2].lower;
        const bool beta = w == "beta" || w == "\u03b2";
        const bool alpha = w == "alpha" || w == "\u03b1";
        if (!beta && !alpha) continue;
        const std::size_t v = s.tokens[i + 3].text == "=" || s.tokens[i + 3].text == ":" ? i + 4 : s.n;
        if (!free_number_at(s, v)) continue;
        double x = s.tokens[v].value;
        const std::size_t pm = percent_mark(s, v);
        if (pm > 0) x /= 100.0;
        if (!(x > 0 && x < 1)) continue;
        const ProcedureInput* in = only_input(s, [&](const ProcedureInput& c) {
            return beta ? meaning_has(c, {"target power"}) : meaning_has(c, {"confidence level"});
        });
        if (in) {
            s.place(in->symbol, InputValue::real(x), pm > 0 ? std::nullopt : std::optional<json::Value>(written_number(s.tokens[v])));
        } else if (const ProcedureInput* level = alpha ? significance_input(s) : nullptr) {
            // "z_{α/2} for 1 − α = 0.90": a capability that takes the significance
            // level reads the confidence it is one minus; the notation outweighs
            // a number read off its parts.
            const double a = std::round((1.0 - x) * 1e9) / 1e9;
            s.place(level->symbol, InputValue::real(a), std::nullopt, {}, Evidence::notation);
        } else {
            continue;
        }
        for (std::size_t k = i; k <= v + pm; ++k) s.used[k] = true;
    }
    read_significance_of_interval(s);
    // "the power 1 − β", "R_sys = 1 − Π(1 − R_i)", "p̄(1 − p̄)": one minus a
    // symbol with no value set after it is part of the notation, no value.
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& one = s.tokens[i];
        if (one.kind != QuestionTokenKind::Number || one.text != "1" || s.used[i]) continue;
        if (s.tokens[i + 1].text != "-" && s.tokens[i + 1].text != "\u2212") continue;
        const QuestionToken& t = s.tokens[i + 2];
        const bool product = t.text == "\u220f" || t.text == "\u03a0";
        // A symbol, not a word: one letter, a Greek one, or a letter with its index ("R_i", "Ri").
        const bool greek = static_cast<unsigned char>(t.text[0]) >= 0x80;
        const bool letter =
            is_word(t) && ((char_count(t.text) == 1 && t.lower != "a" && t.lower != "i") || (greek && char_count(t.text) <= 3) ||
                           (t.text.size() >= 3 && t.text[1] == '_') ||
                           (t.text.size() == 2 && t.text[0] >= 'A' && t.text[0] <= 'Z' && t.text[1] == 'i'));
        if (!product && !letter) continue;
        // "2, 1 - which ...": the last of a list before a dash is a value.
        if (i > 0 && s.tokens[i - 1].text == ",") continue;
        if (i + 3 < s.n && (s.tokens[i + 3].text == "=" || s.tokens[i + 3].text == ":")) continue;
        s.used[i] = true;
    }
}

// The one number a reader found goes to its input; none found, nothing.
// A number that loses to a better-evidenced value stays unread.
bool place_found(ReadState& s, const ProcedureInput& in, std::optional<std::size_t> found, RuleName rule) {
    if (!found) return false;
    const double x = s.tokens[*found].value;
    const bool won = in.type == "integer"
                         ? s.place_reading({*found}, in.symbol, integer_value(x), std::nullopt, rule)
                         : s.place_reading({*found}, in.symbol, InputValue::real(x), written_number(s.tokens[*found]), rule);
    if (won) s.used[*found] = true;
    return won;
}

// "conf 0.9", "Wilson CI at 0.98", "an interval for rho at 0.95": a fraction
// labelled as the confidence, or "at" it right after the interval's words,
// is the confidence level written as a fraction.
void read_confidence_fraction(ReadState& s) {
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"confidence level"}); });
    if (!level) return;
    auto interval_word = [&](std::size_t k) {
        for (std::string_view w : {"ci", "interval", "intervals", "confidence", "conf", "cl"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 0.5 && x < 1)) continue;
        std::size_t b = i - 1;
        if ((s.tokens[b].text == "=" || s.tokens[b].text == ":") && b > 0) --b;
        bool labelled = word_at(s, b, "conf") || word_at(s, b, "confidence") || word_at(s, b, "cl");
        if (!labelled && word_at(s, i - 1, "at"))
            for (std::size_t k = i - 1, steps = 0; k > 0 && steps < 4 && !labelled; --k, ++steps)
                labelled = interval_word(k - 1);
        if (!labelled) continue;
        if (found) return;
        found = i;
    }
    place_found(s, *level, found);
}

// "wilson 47/60 90%", "Fisher z interval, 3 and 40, 95%": a capability whose
// name is an interval takes the one usual confidence percentage left in the
// question as its level, whatever words stand beside it.
void read_usual_level_of_named_interval(ReadState& s) {
    if (lower_text(s.procedure.name).find("interval") == std::string::npos) return;
    const ProcedureInput* level = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"confidence level"}); });
    if (!level) return;
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) == 0) continue;
        if (states_a_share(s, i)) return;
        if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[i].value) == std::end(kUsual)) return;
        if (found) return;
        found = i;
    }
    if (!found) return;
    s.place(level->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    for (std::size_t k = 0; k <= percent_mark(s, *found); ++k) s.used[*found + k] = true;
}

// "H0: mu = 50 against H1: mu > 50", "that the mean is less than 50": the
// value under test does not move a critical value, which takes no mean, so
// such a number is read as part of the hypothesis and counts nothing.
void set_aside_tested_values_of_critical_value(ReadState& s) {
    if (!gives_critical_value(s.procedure)) return;
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"mean", "hypothes", "proportion"}); }))
        return;
    static constexpr std::string_view kCompare[] = {"=", "<", ">", "<=", ">=", "≠", "!=", "≤", "≥"};
    static constexpr std::string_view kTested[] = {"h0", "h1", "ha", "null", "mu", "μ", "mean", "average",
                                                   "mu0", "μ0"};
    std::vector<double> values;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::string& before = s.tokens[i - 1].text;
        const bool compared = std::find(std::begin(kCompare), std::end(kCompare), before) != std::end(kCompare) ||
                              word_at(s, i - 1, "than");
        if (!compared) continue;
        bool tested = false;
        for (std::size_t k = i - 1, steps = 0; k > 0 && steps < 5 && !tested; --k, ++steps) {
            // "H1: μ > 12 at α = 0.05": a value between belongs to the hypothesis word, not this one.
            if (sentence_end(s.tokens[k - 1]) || s.tokens[k - 1].text == "," ||
                s.tokens[k - 1].kind == QuestionTokenKind::Number)
                break;
            tested = is_word(s.tokens[k - 1]) &&
                     std::find(std::begin(kTested), std::end(kTested), s.tokens[k - 1].lower) != std::end(kTested);
        }
        if (tested) {
            s.used[i] = true;
            values.push_back(s.tokens[i].value);
        }
    }
    // "claims at least 800 g ... H1: mu < 800": the claim in words states the tested value again.
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && percent_mark(s, i) == 0 &&
            std::find(values.begin(), values.end(), s.tokens[i].value) != values.end())
            s.used[i] = true;
}

// "to the nearest 0.5 mm", "accurate to 2 cm", "an error of at most 3":
// a bound on the error of an estimate is its margin of error, as "within" is.
void read_margin_as_bounded_error(ReadState& s) {
    const ProcedureInput* margin = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"margin of error"}); });
    if (!margin) return;
    std::optional<std::size_t> found;
    for (std::size_t j = 2; j < s.n; ++j) {
        if (!free_number_at(s, j)) continue;
        const bool nearest = word_at(s, j - 1, "nearest");
        const bool accurate = word_at(s, j - 1, "to") && (word_at(s, j - 2, "accurate") || word_at(s, j - 2, "correct"));
        bool error = false, bound = false;
        for (std::size_t k = j >= 4 ? j - 4 : 0; k < j; ++k) {
            error = error || word_at(s, k, "error");
            for (std::string_view w : {"maximum", "max", "most", "exceed", "exceeding"}) bound = bound || word_at(s, k, w);
        }
        if (!nearest && !accurate && !(error && bound)) continue;
        if (percent_mark(s, j) > 0 && !meaning_has(*margin, {"proportion"})) continue;
        if (found) return;
        found = j;
    }
    if (!found) return;
    const std::size_t pm = percent_mark(s, *found);
    if (pm > 0) s.place(margin->symbol, InputValue::real(s.tokens[*found].value / 100.0));
    else place_number(s, *margin, *found, s.tokens[*found].value, true);
    for (std::size_t k = 0; k <= pm; ++k) s.used[*found + k] = true;
}

// "predict the cost of a machine aged 8 years", "the predicted response at
// 35 mg": with the paired lists placed, the one number left in the sentence
// that asks for a prediction is the point to predict at, whatever unit or
// story word stands beside it.
// "of 7 machines", "for 8 used cars": a whole number of things as many as
// the pairs read counts them; it is no point to predict at.
bool counts_the_pairs(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 2 || x != std::trunc(x)) return false;
    const bool as_many = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
        if (kv.second.kind() != InputValue::Kind::Json) return false;
        const json::Value& v = kv.second.as_json();
        return v.is_array() && static_cast<double>(v.size()) == x;
    });
    if (!as_many) return false;
    for (std::size_t j = i + 1; j < s.n && j < i + 3; ++j) {
        if (!is_word(s.tokens[j]) || is_stop_word(s.tokens[j].lower) || time_unit_word(s, j)) return false;
        if (plural_noun(s.tokens[j])) return true;
    }
    return false;
}

// "What score for 5 hours?", "how many would I sell at 30 degrees going by
// the line?", "estimate the price of a 7-year-old car": a question of what or
// how much, or a verb of predicting, before the one number left asks for the
// line's value there, unless the sentence names the line's own results.
bool asks_value_at_number(const ReadState& s, std::size_t i) {
    std::size_t begin = i, end = i;
    while (begin > 0 && !sentence_end(s.tokens[begin - 1])) --begin;
    while (end < s.n && !sentence_end(s.tokens[end])) ++end;
    const bool question = end < s.n && s.tokens[end].text == "?";
    bool asks = false, condition = false;
    for (std::size_t k = begin; k < end; ++k) {
        if (!is_word(s.tokens[k])) continue;
        const std::string& w = s.tokens[k].lower;
        // "If I run 12 km, how long should it take?": the number set in a
        // condition before the asking word.
        if (k < i && (w == "if" || w == "suppose" || w == "supposing")) condition = true;
        if (k > i && condition && question && (w == "what" || w == "how" || w == "whats")) asks = true;
        if (w == "slope" || w == "intercept" || w == "correlation" || w == "coefficient" || w == "coefficients" ||
            w == "equation" || w == "r" || w == "residual" || w == "residuals" || w == "significant")
            return false;
        if (k < i && question && (w == "what" || w == "how" || w == "whats")) asks = true;
        // "use it to estimate the price of a 7-year-old car"
        if (k < i && (w.starts_with("estimat") || says_predict(w) || w.starts_with("forecast"))) asks = true;
    }
    return asks;
}

void read_prediction_point(ReadState& s) {
    const ProcedureInput* point = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"value to predict at"}); });
    if (!point) return;
    std::size_t lists = 0;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol)) ++lists;
    if (lists < 2) return;
    auto predicts = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return false;
        const std::string& w = s.tokens[k].lower;
        return says_predict(w) || w.starts_with("expect") || w.starts_with("forecast") || w.starts_with("estimat");
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i]) continue;
        // "L/100 km": a number under a slash belongs to a unit; "β1 = 0" is set
        // for another symbol.
        if (i > 0 && (s.tokens[i - 1].text == "/" || s.tokens[i - 1].text == "=")) continue;
        if (counts_the_pairs(s, i)) continue;
        if (found || percent_mark(s, i) > 0) return;
        found = i;
    }
    if (!found) return;
    bool asked = false;
    for (std::size_t k = *found; k-- > 0 && !asked;) {
        if (sentence_end(s.tokens[k])) break;
        asked = predicts(k);
    }
    for (std::size_t k = *found + 1; k < s.n && !asked; ++k) {
        if (sentence_end(s.tokens[k])) break;
        asked = predicts(k);
    }
    if (!asked) asked = asks_value_at_number(s, *found);
    if (!asked) return;
    place_number(s, *point, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
}

// "the oat-diet readings were 5.1, 4.8, 5.6": one list of a paired test that
// no word calls differences and whose values share one sign is one set of
// readings, not the differences of the pairs; it is not read as them unsaid.
void check_lone_list_as_differences(ReadState& s) {
    const std::optional<LoneFirstList> lone = lone_first_list(s, "differences, or the first values");
    if (!lone) return;
    const ProcedureInput* first = lone->first;
    const json::Value& list = lone->list;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (!list.at(k).is_number()) return;
    if (has_both_signs(list)) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) {
            // "old minus new", "(before − after)", "d = ...": a difference written as such.
            if (s.tokens[i].text == "−" && i > 0 && is_word(s.tokens[i - 1])) return;
            continue;
        }
        const std::string& w = s.tokens[i].lower;
        if (w.starts_with("diff") || w.starts_with("chang") || w == "minus" || w == "d" || w.starts_with("gain") ||
            w.starts_with("loss") || w.starts_with("improve") || w.starts_with("increase") ||
            w.starts_with("decrease") || w.starts_with("reduction") || w.starts_with("drop") || w.starts_with("error") ||
            w == "net" || w == "deltas" || w == "delta")
            return;
    }
    s.doubt(fill("the one list is not said to be the differences of the pairs; {} may be one set of readings",
                 first->symbol));
}

// "correlation", its short "corr", and its common slips of the keys
// ("corelation", "coefficent").
bool names_correlation(std::string_view w) {
    for (std::string_view x : {"correlation", "correlated", "coefficient", "corr", "corelation", "corellation",
                               "correlaton", "corelated", "coefficent", "coeficient", "coefficeint"})
        if (w == x) return true;
    return false;
}

}  // namespace reader

}  // namespace qv
