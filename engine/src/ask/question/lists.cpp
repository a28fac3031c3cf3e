// Lists: rank order ranges, paired outcome counts, values of one unit, and
// the general reader of written lists.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "In rank order 1 to 7 their takings were $1850, $2100, ...", "eight
// teams, listed in scrim order 1 to 8, sit at positions 3, 1, 2, ...": "1 to
// N" after a word of order, N the length of the one list read, is the other
// list of a rank correlation, 1, 2, ..., N, and comes first; which comes
// first does not change a correlation.
void read_rank_order_range(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (!s.model.pack.lexicon.within("association_names", name)) return;
    std::vector<const ProcedureInput*> lists;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector") lists.push_back(&in);
    if (lists.size() != 2 || s.placed.contains(lists[1]->symbol)) return;
    auto it = s.placed.find(lists[0]->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return;
    const json::Value data = it->second.as_json();
    if (!data.is_array() || data.size() < 3 || array_depth(data) != 1) return;
    const double n = static_cast<double>(data.size());
    static constexpr std::string_view kOrder[] = {"order", "rank", "ranks", "ranked", "ranking", "position",
                                                  "positions", "numbered", "place", "places"};
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 1.0 || !word_at(s, i + 1, "to") || !free_number_at(s, i + 2) ||
            s.tokens[i + 2].value != n)
            continue;
        bool order = false;
        for (std::size_t k = i; k-- > 0 && k + 3 >= i;)
            if (is_word(s.tokens[k]) && std::find(std::begin(kOrder), std::end(kOrder), s.tokens[k].lower) != std::end(kOrder))
                order = true;
        if (!order) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    std::optional<json::Value> written;
    if (auto w = s.written.find(lists[0]->symbol); w != s.written.end()) written = w->second;
    s.place(lists[1]->symbol, InputValue::of_json(data), std::move(written));
    json::Value ranks = json::Value::array(), as_written = json::Value::array();
    for (int r = 1; r <= static_cast<int>(n); ++r) {
        ranks.push_back(json::Value(static_cast<double>(r)));
        as_written.push_back(json::Value(r));
    }
    s.place(lists[0]->symbol, InputValue::of_json(std::move(ranks)), std::move(as_written));
    s.used[*at] = s.used[*at + 2] = true;
}

// "13 said yes both times, 6 went from yes to no, 18 from no to yes and 23
// said no both times", "22 passed both times, 9 only with the old one, 19
// only with the new one and 10 failed both": four counts of paired outcomes,
// the first and the last said of both times and the middle two not, are the
// paired table in the order written. The two middle cells, told apart by
// order alone, weigh the same in the test. A total first, their sum, is set aside.
void read_paired_outcome_counts(ReadState& s) {
    const ProcedureInput* table = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && meaning_has(in, {"paired counts"})) table = &in;
    if (!table || s.placed.contains(table->symbol)) return;
    std::vector<std::size_t> at, spelled;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        // "the three main risk factors": a count said in words is no cell,
        // though it may be the total ("Sixty regulars").
        if (t.kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (s.spelled[i]) {
            spelled.push_back(i);
            continue;
        }
        if (!(t.value >= 0 && t.value == std::trunc(t.value)) || percent_mark(s, i) > 0 || is_ordinal_suffix(s.tokens, i + 1))
            return;
        at.push_back(i);
    }
    std::optional<std::size_t> total;
    if (at.size() == 4)
        for (std::size_t k : spelled)
            if (s.tokens[k].value ==
                s.tokens[at[0]].value + s.tokens[at[1]].value + s.tokens[at[2]].value + s.tokens[at[3]].value)
                total = k;
    if (at.size() == 5 && s.tokens[at[0]].value ==
                              s.tokens[at[1]].value + s.tokens[at[2]].value + s.tokens[at[3]].value + s.tokens[at[4]].value) {
        total = at[0];
        at.erase(at.begin());
    }
    if (at.size() != 4) return;
    auto both_said = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from + 1; k < to && k < s.n; ++k) {
            if (sentence_end(s.tokens[k])) return false;
            if (word_at(s, k, "both") || word_at(s, k, "either") || word_at(s, k, "neither")) return true;
        }
        return false;
    };
    if (!both_said(at[0], at[1]) || !both_said(at[3], s.n) || both_said(at[1], at[2]) || both_said(at[2], at[3])) return;
    std::vector<std::size_t> taken = at;
    if (total) {
        s.used[*total] = true;
        taken.push_back(*total);
    }
    std::sort(taken.begin(), taken.end());
    place_table(s, *table, {{at[0], at[1]}, {at[2], at[3]}}, taken);
}

// "the first at 40 mph, the second at 55 mph and the last at 28 mph", "5 km
// on Monday, 8 km on Wednesday and 6 km on Friday": three or more values each
// written with the same unit, the question's only free numbers, are the one
// list a capability of a single list takes, whatever words stand between.
void read_values_of_one_unit(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector" && !list) list = &in;
        else if (in.required || in.type == "vector") return;
    }
    if (!list || s.placed.contains(list->symbol)) return;
    // Only where the question names the capability in full ("the harmonic mean
    // of those speeds"): lengths or weights with units are often no data at all.
    // A name of one word ("Range") says too little.
    std::size_t name_words = 0;
    for (const std::string& w : split_at(lower_text(s.procedure.name), ' ')) {
        if (w.empty() || is_stop_word(w)) continue;
        if (!s.qn.contains(normalize_word(w))) return;
        ++name_words;
    }
    if (name_words < 2) return;
    std::vector<std::size_t> at;
    std::string unit;
    for (std::size_t i = 0; i < s.n; ++i) {
        // "three legs": a count said in words is no value of the list.
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i]) continue;
        if (is_ordinal_suffix(s.tokens, i + 1) || percent_mark(s, i) > 0) return;
        const std::optional<UnitText> u = read_unit_text(s.tokens, i);
        if (!u || u->text.empty() || (!unit.empty() && lower_text(u->text) != unit)) return;
        unit = lower_text(u->text);
        at.push_back(i);
    }
    if (at.size() < 3) return;
    place_as_list(s, *list, at);
}

namespace {

// A run of numbers read as one list, and how its numbers were parted.
struct NumberRun {
    std::vector<std::size_t> run;
    bool blank_run;
    bool percent_run;
    bool semicolon_run;
};

// The numbers from i on that make one run: parted by commas, "and",
// semicolons or blanks, or each with the same unit or currency sign.
NumberRun gather_number_run(ReadState& s, std::size_t i) {
    std::vector<std::size_t> run{i};
    std::size_t j = i;
    // Numbers separated by blanks alone ("median of 3 9 4 1") also make a
    // run, as long as the run has no comma.
    bool blank_run = true;
    bool and_chain = true;  // every number so far joined by "and"
    bool then_chain = false;  // a number joined by ", then"
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    auto mark_at = [&](std::size_t k, std::string_view m) { return k < s.n && s.tokens[k].text == m; };
    // "14.2; 13.8; 15.1": numbers parted by semicolons alone, one by one.
    const bool semicolon_run = mark_at(i + 1, ";") && number_at(i + 2) && mark_at(i + 3, ";") && number_at(i + 4);
    // "97%, 99.5%, 98%": a run of percentages is a list of fractions.
    const bool percent_run = mark_at(i + 1, "%");
    // "$12, $8 and $15", "£63.20, £58.90": the same currency sign before each
    // number of a run belongs to the numbers, not between them.
    const std::string_view currency =
        i > 0 && is_currency_sign(s.tokens[i - 1].text) ? std::string_view(s.tokens[i - 1].text) : std::string_view();
    while (semicolon_run) {
        if (!mark_at(j + 1, ";") || !number_at(j + 2) || run.size() >= 2000) break;
        j += 2;
        run.push_back(j);
    }
    std::size_t unit = repeated_unit_after(s, i);
    const bool glued_units = unit == 0 && !semicolon_run && glued_unit_run_at(s, i);
    if (glued_units) unit = 1;
    while (unit > 0) {
        std::size_t k = j + 1 + unit;
        const bool comma = mark_at(k, ",");
        if (comma) ++k;
        const bool after_and = word_at(s, k, "and");
        if (after_and) ++k;
        // "$42k, $38k": the sign before each amount with its unit after.
        if (!currency.empty() && mark_at(k, currency)) ++k;
        const bool blank = glued_units && !comma && !after_and && number_at(k) && s.tokens[k].space_before &&
                           k + 1 < s.n && !s.tokens[k + 1].space_before;
        if ((!comma && !after_and && !blank) || !number_at(k) || run.size() >= 2000 ||
            !same_tokens(s, i + 1, k + 1, unit))
            break;
        run.push_back(k);
        j = k;
        if (after_and) break;
    }
    while (!semicolon_run && unit == 0) {
        if (percent_run) ++j;  // past the number's "%"
        std::size_t k = j + 1;
        if (!(k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and")) and_chain = false;
        bool comma = false;
        if (k < s.n && s.tokens[k].text == ",") { comma = true; blank_run = false; ++k; }
        bool after_and = false;
        if (comma && word_at(s, k, "then") && number_at(k + 1)) {
            // "by 1.8, then 2.3, then 1.5 and then 2.0": values told one after another.
            ++k;
            then_chain = true;
        } else if (then_chain && word_at(s, k, "and") && word_at(s, k + 1, "then") && number_at(k + 2)) {
            k += 2;
            after_and = true;
        } else if (!comma && blank_run && word_at(s, k, "then") && number_at(k + 1) &&
                   (run.size() >= 2 || (word_at(s, k + 2, "then") && number_at(k + 3)))) {
            // "twelve fifteen then eleven", "ten then twelve then nine": a list
            // said aloud goes on after "then" as after a blank.
            ++k;
        } else if (!comma && blank_run && run.size() >= 2 && word_at(s, k, "and") && word_at(s, k + 1, "then") &&
                   number_at(k + 2)) {
            // "... fourteen and then eleven": the value after "and then" ends it.
            k += 2;
            after_and = true;
        } else if (then_chain) {
            // "strike in frame 1, then 7 and 2 in frame 2": once told with
            // "then", a value joined otherwise begins something else.
            break;
        } else if (k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and") {
            // "5.5 6.1 4.9 and 6.0 6.2": "and" between lists written with blanks parts them.
            // "0.25 0.5 0.125 and 1": one last number after "and" ends the same run.
            const bool last_one = k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number &&
                                  !(k + 2 < s.n && (s.tokens[k + 2].kind == QuestionTokenKind::Number ||
                                                    s.tokens[k + 2].text == ","));
            if (blank_run && run.size() >= 2 && !and_chain && !last_one) break;
            ++k;
            // "scores of 72, 80 and 68, with 25, 30 and 20 students": after
            // numbers parted by commas, the one after "and" ends the list
            // even when a comma and words follow it.
            // ", and customers gave ...": a clause after "and" ends it too.
            const bool and_clause = word_at(s, k + 2, "and") && k + 3 < s.n && is_word(s.tokens[k + 3]);
            const bool ends_comma_list = !blank_run && run.size() >= 2 && k + 2 < s.n && number_at(k) &&
                                         s.tokens[k + 1].text == "," && is_word(s.tokens[k + 2]) &&
                                         (s.tokens[k + 2].lower != "and" || and_clause) &&
                                         s.tokens[k + 2].lower != "respectively";
            if (ends_comma_list) {
                if (level_after_values(s, k)) break;
                run.push_back(k);
                break;
            }
            if (k + 1 < s.n && s.tokens[k + 1].text == ",") break;
            // "1.1 and 0.9 and -0.2 and 0.7": every number joined by "and" goes on.
            after_and = !(and_chain && k + 2 < s.n && is_word(s.tokens[k + 1]) && s.tokens[k + 1].lower == "and" &&
                          number_at(k + 2));
        } else if (!blank_run && run.size() >= 2 && word_at(s, k, "or") && number_at(k + 1)) {
            // "0, 1, 2 or 3": after two numbers parted by commas, "or"
            // before the last one ends the list as "and" does.
            ++k;
            after_and = true;
        } else if (!comma && !(blank_run && k < s.n && s.tokens[k].space_before)) {
            break;
        }
        if (!currency.empty() && mark_at(k, currency)) ++k;
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) break;
        // "..., 25.40, 80% confidence": a percentage after values written
        // without one is the level asked for, not another value.
        if (!percent_run && level_after_values(s, k)) break;
        // "..., 6.80, 2 sided": the number of tails is no value of the list.
        if (k + 1 < s.n && taken_by_other_readers(s.tokens[k + 1]) && s.tokens[k + 1].lower != "percent") break;
        if (run.size() >= 2000) break;
        if (percent_run && !mark_at(k + 1, "%")) break;
        run.push_back(k);
        if (after_and) break;
        j = k;
    }
    return NumberRun{std::move(run), blank_run, percent_run, semicolon_run};
}

// Row numbers and a list's own number taken out of the run; false when the run is a table.
bool drop_row_numbers(ReadState& s, std::size_t i, NumberRun& nr) {
    std::vector<std::size_t>& run = nr.run;
    const bool blank_run = nr.blank_run, percent_run = nr.percent_run, semicolon_run = nr.semicolon_run;
    // "tank 1 7.2, 7.4, 7.1": a number after a label word and set off by a blank
    // from a list written with commas numbers the list, not a value of it.
    if (!percent_run && !semicolon_run && run.size() >= 4 && i > 0 && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[i - 1].lower) &&
        s.tokens[run[1] - 1].kind == QuestionTokenKind::Number &&
        s.tokens[run[2] - 1].text == "," && s.tokens[i].value >= 1.0 && s.tokens[i].value <= 9.0 &&
        s.tokens[i].value == std::floor(s.tokens[i].value)) {
        s.used[i] = true;
        run.erase(run.begin());
    }
    // "Panel Scratches 1 4 2 7 3 3 ...": rows pasted from a sheet that each
    // begin with their row number. With one value per row the values are
    // the list; with more the run is a table, not one list.
    // Pairs of lists ("x y 1 2.1 2 3.9 ...") keep their first column.
    const bool one_list = std::count_if(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.type == "vector"; }) == 1;
    if (blank_run && !percent_run && !semicolon_run && one_list) {
        const std::size_t width = row_numbered_width(s, run);
        if (width == 2) {
            std::vector<std::size_t> values;
            for (std::size_t k = 0; k < run.size(); ++k) {
                if (k % 2 == 0) s.used[run[k]] = true;
                else values.push_back(run[k]);
            }
            run = std::move(values);
        } else if (width > 2) {
            return false;
        }
    }
    return true;
}

// "the mean of 1.5 and 2.5", "find the median of 4, 9", "values: 3 and 8":
// two numbers are a list where the capability takes one list and the words
// before them ask of them ("of", a colon, "values", "numbers"), and nothing
// after them makes them quantities of their own ("1.5 and 2.5 hours").
// "between 1.5 and 2.5" is a range, never a list.
bool two_values_said_as_a_list(const ReadState& s, const NumberRun& nr) {
    if (nr.run.size() != 2 || nr.percent_run || nr.semicolon_run) return false;
    const std::size_t lists = std::count_if(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" || in.type == "matrix" || in.type == "edges";
    });
    const bool one_list = lists == 1 && std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector";
    });
    if (!one_list) return false;
    const std::size_t a = nr.run[0], b = nr.run[1];
    // A value said in words is a value of the list when it has decimals or
    // tens ("one point five and two point five", "twelve and fifteen"); a
    // small whole one may count something ("two and three").
    auto said_as_value = [&](std::size_t k) {
        const double x = s.tokens[k].value;
        return !s.spelled[k] || x != std::floor(x) || std::abs(x) >= 10.0;
    };
    if (!said_as_value(a) || !said_as_value(b) || a == 0) return false;
    // Only "and" or a comma between them.
    const std::size_t gap = b - a;
    // "18,5" without a blank is one number written with a decimal comma.
    if (!(gap == 2 && (word_at(s, a + 1, "and") || (s.tokens[a + 1].text == "," && s.tokens[b].space_before))))
        return false;
    // Nothing after the second but the end of the sentence or a comma.
    if (b + 1 < s.n && !sentence_end(s.tokens[b + 1]) && s.tokens[b + 1].text != ",") return false;
    std::size_t k = a - 1;
    if (s.tokens[k].text == ":") return k > 0 && is_word(s.tokens[k - 1]);
    if (word_at(s, k, "are") && k > 0) --k;
    static constexpr std::string_view kListWords[] = {"of", "values", "numbers", "observations", "data", "measurements"};
    return std::any_of(std::begin(kListWords), std::end(kListWords), [&](std::string_view w) { return word_at(s, k, w); });
}

// "[Unit 2, Lesson 8]", "[4 marks]", "[see Table 2]": square brackets round
// words and the numbers they label are an aside of the setting, no list.
// "[12, 15, n/a, 14]" (two numbers side by side) is a list with a gap.
bool bracketed_aside(std::string_view text) {
    if (!text.starts_with("[")) return false;
    bool word = false, last_number = false;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalpha(c)) {
            word = word || ++letters >= 3;
            last_number = false;
            continue;
        }
        letters = 0;
        if (std::isdigit(c) || c == '.') {
            std::size_t j = i;
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
            if (last_number) return false;
            last_number = true;
            i = j - 1;
            continue;
        }
        if (c != ',' && c != ' ' && c != ';') last_number = false;
    }
    return word;
}

// A list written in brackets, or a run of numbers from i, found as a list.
void read_list_or_run_at(ReadState& s, std::size_t i, bool has_list_input, std::size_t paren_groups,
                         bool percent_lists_as_fractions) {
    const QuestionToken& t = s.tokens[i];
    if (t.kind == QuestionTokenKind::List && !s.used[i]) {
        if (t.text.starts_with("(") && paren_groups >= 2) s.doubt("points written as pairs are read only by a documented form");
        if (auto pv = list_value(t.text)) s.found.emplace_back(i, std::move(*pv));
        else if (!bracketed_aside(t.text)) s.doubt("a list that is not a list of numbers");
        s.used[i] = true;
        return;
    }
    if (t.kind != QuestionTokenKind::Number || s.used[i] || !has_list_input) return;
    if (numbers_a_labelled_run(s, i)) {
        s.used[i] = true;
        return;
    }
    NumberRun nr = gather_number_run(s, i);
    if (!drop_row_numbers(s, i, nr)) return;
    const std::vector<std::size_t>& run = nr.run;
    const bool percent_run = nr.percent_run;
    if (run.size() < 3 && !two_values_said_as_a_list(s, nr)) return;
    json::Value arr = json::Value::array();
    json::Value as_written = json::Value::array();
    for (std::size_t k : run) {
        if (percent_run) s.used[k + 1] = true;
        if (percent_run && percent_lists_as_fractions) {
            arr.push_back(json::Value(s.tokens[k].value / 100.0));
            as_written.push_back(json::Value(s.tokens[k].value / 100.0));
        } else {
            arr.push_back(json::Value(s.tokens[k].value));
            as_written.push_back(written_number(s.tokens[k]));
        }
        s.used[k] = true;
    }
    s.found_written.emplace(s.found.size(), std::move(as_written));
    s.found.emplace_back(i, std::move(arr));
}

// Lists read ahead of the run above (names, fractions) take their place in the question's order.
void sort_found_lists(ReadState& s) {
    if (!std::is_sorted(s.found.begin(), s.found.end(), [](const auto& a, const auto& b) { return a.first < b.first; })) {
        std::vector<std::size_t> order(s.found.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return s.found[a].first < s.found[b].first; });
        std::vector<std::pair<std::size_t, json::Value>> sorted;
        std::unordered_map<std::size_t, json::Value> written;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (auto it = s.found_written.find(order[k]); it != s.found_written.end()) written.emplace(k, it->second);
            sorted.push_back(std::move(s.found[order[k]]));
        }
        s.found = std::move(sorted);
        s.found_written = std::move(written);
    }
}

// "Count: 7, 12, 18": one list headed by a word of counts, where the
// capability takes values and their frequencies, is the frequencies; the
// values are still to be asked for.
bool place_list_headed_by_counts(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 1 || lists.size() < 2 || !s.found[0].second.is_array()) return false;
    const auto f = std::find_if(lists.begin(), lists.end(), [](const ProcedureInput* in) { return meaning_has(*in, {"frequenc"}); });
    if (f == lists.end()) return false;
    std::size_t k = s.found[0].first;
    if (k > 0 && s.tokens[k - 1].text == ":") --k;
    if (k == 0 || !is_word(s.tokens[k - 1]) || !s.model.pack.lexicon.has("counts_heading", s.tokens[k - 1].lower)) return false;
    // The word heads the list, a capital or after a mark, not ending a
    // phrase ("the mean count 7, 12").
    const bool capital = std::isupper(static_cast<unsigned char>(s.tokens[k - 1].text[0]));
    if (k >= 2 && is_word(s.tokens[k - 2]) && !capital) return false;
    s.place((*f)->symbol, InputValue::of_json(s.found[0].second), written_list(s, 0));
    s.found.clear();
    return true;
}

// "Temp: 21.4, 23.0; Humidity: 60, 55" (a pasted table's columns): the words
// of the label that heads found list r, from a mark (or the start) to the
// colon before the list; empty when the list has no such label.
std::vector<std::size_t> heading_label(const ReadState& s, std::size_t r) {
    const std::size_t k = s.found[r].first;
    if (k < 2 || s.tokens[k - 1].text != ":") return {};
    std::vector<std::size_t> label;
    std::size_t j = k - 1;
    // "Loss (L):", "Heat 2:": a unit in brackets or a number after the
    // label's words is part of the label, not one of its words.
    if (j >= 4 && s.tokens[j - 1].text == ")" && s.tokens[j - 3].text == "(" && is_word(s.tokens[j - 4]) &&
        s.tokens[j - 2].kind != QuestionTokenKind::Number)
        j -= 3;
    else if (j >= 2 && s.tokens[j - 1].kind == QuestionTokenKind::Number && is_word(s.tokens[j - 2]) &&
             s.tokens[j - 1].space_before)
        --j;
    while (j > 0 && is_word(s.tokens[j - 1]) && label.size() < 4) label.insert(label.begin(), --j);
    if (label.empty()) return {};
    const bool after_mark = j == 0 || sentence_end(s.tokens[j - 1]) || s.tokens[j - 1].text == ";" ||
                            s.tokens[j - 1].text == "," || s.tokens[j - 1].text == ":";
    if (after_mark && label.size() <= 3) return label;
    // "... the yearly growth factors Year: 2019, ...": a header on its own
    // line follows words with no mark; its words are the capitalised ones
    // before the colon (none: no label).
    std::vector<std::size_t> capitalised;
    for (std::size_t r = label.size(); r-- > 0 && capitalised.size() < 3;) {
        const std::string& text = s.tokens[label[r]].text;
        if (text.empty() || !std::isupper(static_cast<unsigned char>(text[0]))) break;
        capitalised.insert(capitalised.begin(), label[r]);
    }
    return capitalised;
}

// Whether a question word names a label word: the same word, or one the
// other's short form ("temp" of "temperature").
// A word made from another by an ending ("yearly" of "year") names
// something else.
bool names_label_word(const std::string& said, const std::string& label) {
    if (said == label) return true;
    const std::string& shorter = said.size() < label.size() ? said : label;
    const std::string& longer = said.size() < label.size() ? label : said;
    if (shorter.size() < 4 || !longer.starts_with(shorter)) return false;
    const std::string_view ending = std::string_view(longer).substr(shorter.size());
    static constexpr std::string_view kEndings[] = {"ly", "ed", "ing", "al", "ic", "er", "ers", "ness", "ful", "less"};
    return std::find(std::begin(kEndings), std::end(kEndings), ending) == std::end(kEndings);
}

// "What's the mean of the temperature? / Day | Temp | Humidity / ...": where
// the capability takes one list and every list found is headed by its own
// label, the one list whose label the question's other words name is the
// data; the columns beside it are not asked about. Nothing is placed when
// no label, or more than one, is named.
bool place_named_column(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    if (lists.size() != 1 || lists[0]->type != "vector" || s.found.size() < 2) return false;
    std::vector<std::vector<std::size_t>> labels;
    std::vector<bool> in_label(s.n, false);
    for (std::size_t r = 0; r < s.found.size(); ++r) {
        if (!s.found[r].second.is_array()) return false;
        labels.push_back(heading_label(s, r));
        if (labels.back().empty()) return false;
        for (std::size_t k : labels.back()) in_label[k] = true;
    }
    std::vector<std::string> said;
    for (std::size_t k = 0; k < s.n; ++k)
        if (!in_label[k] && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower)) said.push_back(normalize_word(s.tokens[k].lower));
    WordSet name_words;
    for (const std::string& w : phrase_words(s.procedure.name)) name_words.insert(normalize_word(w));
    // "yearly" beside "Year" and "growth" beside "Growth" names Growth alone.
    std::optional<std::size_t> named;
    for (std::size_t r = 0; r < labels.size(); ++r) {
        bool names = false;
        for (std::size_t k : labels[r]) {
            const std::string w = normalize_word(s.tokens[k].lower);
            // "Group | Mean | SD" beside "the mean of ...": the capability's own name names no column.
            if (w.size() < 3 || is_stop_word(w) || name_words.contains(w)) continue;
            names = names || std::any_of(said.begin(), said.end(), [&](const std::string& x) { return names_label_word(x, w); });
        }
        if (!names) continue;
        if (named) return false;
        named = r;
    }
    if (!named || !fits(s.found[*named].second, *lists[0])) return false;
    // "Pets: 0, 1, 2, 3" beside counts or chances as many: the values of a
    // frequency table or a distribution, which the other list weighs; not a column alone.
    auto counting_up = [](const json::Value& v) {
        const json::Array* a = v.if_array();
        if (!a || a->empty()) return false;
        for (std::size_t i = 0; i < a->size(); ++i) {
            const json::Number* x = (*a)[i].if_number();
            const double first = (*a)[0].if_number() ? (*a)[0].if_number()->to_double() : -1.0;
            if (!x || first < 0.0 || first != std::floor(first) || x->to_double() != first + static_cast<double>(i)) return false;
        }
        return true;
    };
    auto size_of = [](const json::Value& v) { return v.if_array() ? v.if_array()->size() : 0; };
    if (counting_up(s.found[*named].second))
        for (std::size_t r = 0; r < s.found.size(); ++r)
            if (r != *named && size_of(s.found[r].second) == size_of(s.found[*named].second)) return false;
    s.place(lists[0]->symbol, InputValue::of_json(s.found[*named].second), written_list(s, *named));
    s.found.clear();
    return true;
}

// Three or more values, each the last one plus the same step.
bool evenly_spaced(const json::Value& list) {
    const json::Array* a = list.if_array();
    if (!a || a->size() < 3) return false;
    const double step = finite_number_value((*a)[1]) - finite_number_value((*a)[0]);
    if (!std::isfinite(step) || step <= 0) return false;
    for (std::size_t i = 2; i < a->size(); ++i)
        if (!close_within(finite_number_value((*a)[i]) - finite_number_value((*a)[i - 1]), step, 1e-9)) return false;
    return true;
}

// "Value: 0, 1, 2; Count: 4, 9, 12", "Marks: 14.5, 24.5; Students: 4, 9":
// of two lists, the one headed by a word of counts (or by the units counted,
// over whole counts) is the frequencies, where one list input holds frequencies; the
// other list is the other input.
std::optional<std::vector<std::size_t>> lists_told_by_counts_heading(const ReadState& s,
                                                                     const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    std::optional<std::size_t> counts_input;
    for (std::size_t c = 0; c < 2; ++c)
        if (meaning_has(*lists[c], {"frequenc"})) counts_input = c;
    if (!counts_input) return std::nullopt;
    std::optional<std::size_t> counted;
    for (std::size_t r = 0; r < 2; ++r) {
        const std::vector<std::size_t> label = heading_label(s, r);
        // "Number of forklifts: 14, 12, 8": a word of how many, "of" and the
        // units counted.
        const bool how_many_of = label.size() == 3 && s.tokens[label[1]].lower == "of" &&
                                 s.model.pack.lexicon.has("how_many_heading", s.tokens[label[0]].lower);
        if (label.empty()) return std::nullopt;
        if (label.size() != 1 && !how_many_of) continue;
        // "Students: 4, 9, 15" beside values evenly spaced (the midpoints of
        // classes): the units counted head whole counts as a word of counts
        // does. "Cars: 0, 1, 2; Streets: 3, 11, 7": the evenly spaced are the values.
        const std::string& head = s.tokens[label.back()].lower;
        const json::Array* cells = s.found[r].second.if_array();
        const bool whole = cells && std::all_of(cells->begin(), cells->end(), [](const json::Value& v) {
            const double x = finite_number_value(v);
            return std::isfinite(x) && x >= 0 && x == std::floor(x);
        });
        const bool units_counted = whole && head.ends_with('s') &&
                                   (how_many_of || s.model.pack.lexicon.has("counts_out_of", head)) &&
                                   !evenly_spaced(s.found[r].second) && evenly_spaced(s.found[1 - r].second);
        if (!(label.size() == 1 && s.model.pack.lexicon.has("counts_heading", head)) && !units_counted) continue;
        if (counted) return std::nullopt;
        counted = r;
    }
    if (!counted) return std::nullopt;
    std::vector<std::size_t> out(2);
    out[*counted] = *counts_input;
    out[1 - *counted] = 1 - *counts_input;
    return out;
}

// "What's my GPA, weighted by credits? / Grade: 3.7, 3.0; Credits: 4, 3":
// of two lists each headed by its own label, the one whose label is named
// after "weighted by" is the weights, where one list input holds weights
// and the other the values.
std::optional<std::vector<std::size_t>> lists_told_by_weighting_label(const ReadState& s,
                                                                      const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    std::optional<std::size_t> weights_input;
    for (std::size_t c = 0; c < 2; ++c)
        if (meaning_has(*lists[c], {"weight"})) weights_input = c;
    if (!weights_input || !meaning_has(*lists[1 - *weights_input], {"value"})) return std::nullopt;
    std::vector<std::vector<std::size_t>> labels;
    for (std::size_t r = 0; r < 2; ++r) {
        labels.push_back(heading_label(s, r));
        if (labels.back().empty()) return std::nullopt;
    }
    auto names = [&](std::size_t k, std::size_t r) {
        const std::string said = normalize_word(s.tokens[k].lower);
        return std::any_of(labels[r].begin(), labels[r].end(), [&](std::size_t l) {
            return l != k && names_label_word(said, normalize_word(s.tokens[l].lower));
        });
    };
    std::optional<std::size_t> weights;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !s.tokens[i].lower.starts_with("weight") || !word_at(s, i + 1, "by")) continue;
        std::size_t k = i + 2;
        while (k < s.n && k < i + 5 && is_word(s.tokens[k]) && is_stop_word(s.tokens[k].lower)) ++k;
        if (k >= s.n || !is_word(s.tokens[k])) continue;
        const bool a = names(k, 0), b = names(k, 1);
        if (a == b) continue;
        if (weights && *weights != (a ? 0u : 1u)) return std::nullopt;
        weights = a ? 0 : 1;
    }
    if (!weights) return std::nullopt;
    std::vector<std::size_t> out(2);
    out[*weights] = *weights_input;
    out[1 - *weights] = 1 - *weights_input;
    return out;
}

// "t: 1, 2, ..., 14; e: -1.32, -0.87, ...": where the capability takes one
// list and two of one length are found, five or more long, one counting 1, 2,
// 3 ... and the other holding measures (a value not whole, no chances summing
// to one), the count numbers the rows and the measures are the data.
bool place_beside_row_numbers(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    if (lists.size() != 1 || lists[0]->type != "vector" || s.found.size() != 2) return false;
    const json::Array* a = s.found[0].second.if_array();
    const json::Array* b = s.found[1].second.if_array();
    if (!a || !b || a->size() != b->size() || a->size() < 5) return false;
    auto values = [](const json::Array& v) {
        std::vector<double> out;
        for (const json::Value& x : v)
            if (const json::Number* n = x.if_number()) out.push_back(n->to_double());
        return out;
    };
    auto counting = [](const std::vector<double>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] != static_cast<double>(i + 1)) return false;
        return true;
    };
    auto measures = [](const std::vector<double>& v) {
        double sum = 0.0;
        bool whole = true;
        for (double x : v) sum += x, whole = whole && x == std::floor(x);
        return !whole && std::fabs(sum - 1.0) > 0.01;
    };
    const std::vector<double> va = values(*a), vb = values(*b);
    if (va.size() != a->size() || vb.size() != b->size()) return false;
    std::optional<std::size_t> data;
    if (counting(va) && measures(vb)) data = 1;
    else if (counting(vb) && measures(va)) data = 0;
    if (!data || !fits(s.found[*data].second, *lists[0])) return false;
    s.place(lists[0]->symbol, InputValue::of_json(s.found[*data].second), written_list(s, *data));
    s.found.clear();
    return true;
}

// The lists found, placed by their words, their labels or their order.
void place_found_lists(ReadState& s) {
    const auto& inputs = s.procedure.inputs;
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(inputs, s.placed);
    auto& found = s.found;
    if (place_list_headed_by_counts(s, lists)) return;
    if (place_named_column(s, lists)) return;
    if (place_beside_row_numbers(s, lists)) return;
    if (found.size() >= 2 && lists.size() >= 2 && read_lists_by_symbol(s, lists)) return;
    // "y = [...]" already read as assigned; "x1 = [...]; x2 = [...]" are still
    // the columns of the predictors.
    if (found.size() >= 2 && lists.size() == 1 && lists[0]->type == "matrix" && read_lists_by_symbol(s, lists)) return;
    if (found.size() >= 3 && lists.size() >= 2 && read_response_and_predictor_lists(s, lists)) return;
    if (found.size() >= 2 && lists.size() >= 2) {
        std::vector<std::vector<float>> m(found.size(), std::vector<float>(lists.size(), 0.0f));
        bool any_positive = false;
        for (std::size_t r = 0; r < found.size(); ++r) {
            if (!found[r].second.is_array()) continue;
            const auto ctx = context_words(s.tokens, s.n, found[r].first, 0);
            for (std::size_t c = 0; c < lists.size(); ++c) {
                if (!fits(found[r].second, *lists[c])) continue;
                m[r][c] = context_score(ctx, input_words(*lists[c]), s.index.idf);
                if (m[r][c] > 0.0f) any_positive = true;
            }
        }
        const Alignment al = align_words(m, 1.25f);
        if (al.pairs.size() == found.size()) {
            for (auto [r, c] : al.pairs) s.place(lists[c]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        auto told_by_heading = lists_told_by_counts_heading(s, lists);
        if (!told_by_heading) told_by_heading = lists_told_by_weighting_label(s, lists);
        if (const auto& told = told_by_heading) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (const auto told = lists_told_by_labels(s, lists)) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (const auto told = lists_told_by_weighting(s, lists)) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        if (const auto told = lists_told_by_probability_statement(s, lists)) {
            for (std::size_t r = 0; r < 2; ++r)
                s.place(lists[(*told)[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
            found.clear();
            return;
        }
        // A correlation or a covariance is the same whichever list comes
        // first: the written order serves ("rainfall ... bales from the first
        // cutting" points no list to the other's place).
        const std::string name = lower_text(s.procedure.name);
        const bool symmetric = lists.size() == 2 && s.procedure.inputs.size() == 2 &&
                               (s.model.pack.lexicon.within("association_names", name) ||
                                name.find("covariance") != std::string::npos) &&
                               std::all_of(lists.begin(), lists.end(), [](const ProcedureInput* in) {
                                   return meaning_has(*in, {"variable"});
                               });
        if (any_positive && !symmetric && !words_agree_with_order(m, in_order_places(found, lists)) &&
            !ordinals_in_order(s, found))
            s.doubt("which list is which is not clear from the words before them");
        // Values and their weights or counts are not told apart by their order
        // alone ("sold 40, 25 and 35 units at 2.50, 3.00 and 2.80"): with no
        // word pointing either way, which list weighs the other stays open.
        const bool weighs = std::any_of(lists.begin(), lists.end(), [](const ProcedureInput* in) {
            return meaning_has(*in, {"weight"}) || meaning_has(*in, {"frequenc"});
        });
        if (!any_positive && weighs) s.doubt("which list is which is not clear from the words before them");
    }
    const std::vector<std::optional<std::size_t>> places = in_order_places(found, lists);
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (places[r]) s.place(lists[*places[r]]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
        else ++s.reading.unread;
    }
}

}  // namespace

void read_lists(ReadState& s) {
    read_numbered_single_values(s);
    mark_numbered_list_labels(s);
    read_numbered_label_values(s);
    read_category_counts(s);
    read_censored_times(s);
    read_time_status_pairs(s);
    read_times_with_status_words(s);
    read_censored_runs(s);
    read_group_censoring_words(s);
    read_total_first_rows(s);
    read_outcome_word_rows(s);
    read_tables(s);
    split_response_column(s);
    read_bracket_pairs(s);
    read_value_pair_runs(s);
    read_headed_pair_rows(s);
    read_named_value_runs(s);
    read_lower_case_named_values(s);
    read_labelled_table_rows(s);
    read_fraction_runs(s);
    read_counts_out_of_one_size(s);
    const auto& inputs = s.procedure.inputs;
    const bool has_list_input = std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" || in.type == "matrix" || in.type == "edges";
    });
    std::size_t paren_groups = 0;
    for (const QuestionToken& t : s.tokens)
        if (t.kind == QuestionTokenKind::List && t.text.starts_with("(")) ++paren_groups;
    // "97%, 99.5%, 98%" are fractions where a list holds chances or shares
    // (component reliabilities, probabilities); as data ("yields of 4.2%,
    // 5.1%") they keep the numbers written, so a variance comes out in %^2.
    const bool percent_lists_as_fractions = std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" && meaning_has(in, {"probabilit", "reliabilit", "proportion"});
    });

    for (std::size_t i = 0; i < s.n; ++i)
        read_list_or_run_at(s, i, has_list_input, paren_groups, percent_lists_as_fractions);
    sort_found_lists(s);
    place_found_lists(s);
}

WordSet output_set_with_symbol_parts(const ProcedureOutput& o) {
    WordSet set;
    add_words(set, o.meaning);
    for (const std::string& part : split_at(lower_text(o.symbol), '_'))
        if (!part.empty()) set.insert(normalize_word(part));
    return set;
}

// The words of a result that say a number is that result rather than an
// input. A word an input is described by too ("the mean" of z = (x - mean) /
// sd) or a generic data word ("score") tells nothing; nor, once the number's
// own words name its input ("with mean 72"), does a word of the capability's
// name ("normal", "interval"), which describes the whole setting.
// "Give me the upper and lower limits: mean 212.5, SD 31.4": a colon after
// words that already label the value ends its context; the words before the
// colon ask for the results and describe no stated value. A colon right
// after the number's own label ("sample mean: 25") keeps that label.
std::vector<WeightedWord> context_after_heading(const ReadState& s, std::size_t index,
                                                const std::vector<WeightedWord>& context) {
    bool label = false;
    for (std::size_t j = index; j > 0 && j + 8 > index;) {
        --j;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) break;
        if (t.text == ":") {
            if (!label) break;
            WordSet beyond;
            for (const WeightedWord& w : context_words(s.tokens, index + 1, index, 0)) beyond.insert(w.word);
            for (const WeightedWord& w : context_words(s.tokens.subspan(j + 1), index - j, index - j - 1, 0))
                beyond.erase(w.word);
            std::vector<WeightedWord> out;
            for (const WeightedWord& w : context)
                if (!beyond.contains(w.word)) out.push_back(w);
            return out;
        }
        if (t.kind == QuestionTokenKind::Symbol) {
            if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ",") break;
            continue;
        }
        label = true;
    }
    return context;
}

WordSet result_evidence(const Procedure& p, const ProcedureOutput& o, bool input_named) {
    WordSet set = output_set_with_symbol_parts(o);
    WordSet plain;
    for (const ProcedureInput& in : p.inputs)
        for (const std::string& w : input_words(in)) plain.insert(w);
    if (input_named) add_words(plain, p.name);
    std::erase_if(set, [&](const std::string& w) { return plain.contains(w) || is_generic_data_word(w); });
    return set;
}

// Integers beyond the 64-bit range stay floats, so that coercion refuses
// them in words instead of reading a saturated integer.
InputValue integer_value(double x) {
    if (x >= -9223372036854775808.0 && x < 9223372036854775808.0) return InputValue::integer(static_cast<int64_t>(x));
    return InputValue::real(x);
}

bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts) {
    // The parts are lower-case. A plain ASCII meaning was lowered when the
    // model was loaded; any other is lowered here.
    const bool lowered = !in.meaning.empty() && in.meaning_lower.size() == in.meaning.size();
    const std::string other = lowered ? std::string() : lower_text(in.meaning);
    const std::string_view m = lowered ? std::string_view(in.meaning_lower) : std::string_view(other);
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return m.find(p) != std::string_view::npos; });
}

}  // namespace reader

}  // namespace qv
