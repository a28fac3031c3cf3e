// Values under labels: numbered and named runs, labelled table rows, counts
// out of one size, fraction runs, and lists told apart by their labels.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "first list 3, 7, 5 and second list 10, 18, 14": each list labelled, at
// most two words before it, by its own ordinal in order, which says the
// order of the inputs whatever other words stand near.
bool ordinals_in_order(const ReadState& s, const std::vector<std::pair<std::size_t, json::Value>>& found) {
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    if (found.size() > std::size(kOrdinals)) return false;
    for (std::size_t r = 0; r < found.size(); ++r) {
        const std::size_t at = found[r].first;
        bool labelled = false;
        for (std::size_t back = 1; back <= 3 && back <= at && !labelled; ++back) {
            const QuestionToken& t = s.tokens[at - back];
            if (!is_word(t) && t.text != ":") break;
            labelled = t.lower == kOrdinals[r];
        }
        if (!labelled) return false;
    }
    return true;
}

// Lists: bracket groups and runs of numbers, given to the list inputs.
// Whether the `count` tokens from a and from b are the same words and marks.
bool same_tokens(const ReadState& s, std::size_t a, std::size_t b, std::size_t count) {
    if (a + count > s.n || b + count > s.n) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (s.tokens[a + k].lower != s.tokens[b + k].lower || s.tokens[b + k].kind == QuestionTokenKind::Number)
            return false;
    return true;
}

std::size_t repeated_unit_after(const ReadState& s, std::size_t i) {
    std::size_t k = i + 1;
    while (k < s.n && k <= i + 3 && s.tokens[k].kind != QuestionTokenKind::Number && s.tokens[k].text != "," &&
           s.tokens[k].text != ";" && s.tokens[k].text != "%" && !sentence_end(s.tokens[k]) &&
           !(is_word(s.tokens[k]) && is_stop_word(s.tokens[k].lower)))
        ++k;
    const std::size_t unit = k - (i + 1);
    if (unit == 0 || k >= s.n || (s.tokens[k].text != "," && !word_at(s, k, "and"))) return 0;
    std::size_t next = k + 1;
    if (s.tokens[k].text == "," && word_at(s, next, "and")) ++next;
    // "$42k, $38k": the same sign before each amount.
    if (next < s.n && i > 0 && is_currency_sign(s.tokens[i - 1].text) && s.tokens[next].text == s.tokens[i - 1].text)
        ++next;
    if (next >= s.n || s.tokens[next].kind != QuestionTokenKind::Number || s.used[next]) return 0;
    return same_tokens(s, i + 1, next + 1, unit) ? unit : 0;
}

// "62cm 75cm 58cm", "12kg 15kg 11kg": a unit written against each number of a
// run parted by blanks alone. Three numbers at least, each with the same unit
// word glued to it, so "5 km 3 days" or "2 cm and 3 mm" are not a run.
bool glued_unit_run_at(const ReadState& s, std::size_t i) {
    auto glued = [&](std::size_t k) {
        return k + 1 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] &&
               is_word(s.tokens[k + 1]) && !s.tokens[k + 1].space_before &&
               s.tokens[k + 1].lower == s.tokens[i + 1].lower;
    };
    return glued(i) && glued(i + 2) && s.tokens[i + 2].space_before && glued(i + 4) && s.tokens[i + 4].space_before;
}

// "ranks 1 2 3 ...", "scores 2, 1, 4, ...": a plural noun names the values
// that follow it, so a number after it is the first of them. A label that
// numbers one run is singular ("group 1", "sample 2").
bool plural_label(const std::string& w) {
    if (char_count(w) < 4 || !w.ends_with("s") || w == "series") return false;
    return normalize_word(w) != w;
}

bool numbers_a_labelled_run(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (i == 0 || i + 1 >= s.n || x < 1 || x > 9 || x != std::trunc(x)) return false;
    if (s.tokens[i + 1].kind != QuestionTokenKind::Number) return false;
    if (!is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) return false;
    if (plural_label(s.tokens[i - 1].lower)) return false;
    // "first taster 1 3 2, second taster 2 1 3", "the second judge gave 2 1 3":
    // an ordinal just before the label already numbers the list, so the
    // number after it is the list's first value.
    for (std::size_t back = 2; back <= 3 && back <= i; ++back)
        if (ordinal_word_value(s.tokens[i - back].lower) > 0) return false;
    const std::string& label = s.tokens[i - 1].lower;
    std::vector<int> seen;
    for (std::size_t j = 1; j < s.n; ++j) {
        if (s.tokens[j - 1].lower != label || !is_word(s.tokens[j - 1])) continue;
        const QuestionToken& t = s.tokens[j];
        if (t.kind == QuestionTokenKind::Number) {
            if (t.value < 1 || t.value > 9 || t.value != std::trunc(t.value)) return false;
            seen.push_back(static_cast<int>(t.value));
        } else if (const auto w = number_word_value(t.lower); w && *w >= 1 && *w <= 9) {
            seen.push_back(static_cast<int>(*w));
        }
    }
    // "... group 2 25 31 28, is group 1 smaller?": a label named again when
    // the groups are compared is the same label.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    if (seen.size() < 2) return false;
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (seen[k] != static_cast<int>(k) + 1) return false;
    return true;
}

bool is_currency_sign(std::string_view t) { return t == "$" || t == "\u20ac" || t == "\u00a3"; }

// "day 1: 2, day 2: 1, day 3: 3": values each after a label numbered 1, 2,
// 3, ... in turn are one list in that order, for the one list input the
// capability needs ("face 1: 18, ..., face 6: 17" are the counts observed;
// shares to test them against may be left out).
void read_numbered_label_values(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" && in.type != "matrix" && in.type != "edges") continue;
        if (in.type == "vector" && !in.required) continue;
        if (list || in.type != "vector") return;
        list = &in;
    }
    if (!list || s.placed.contains(list->symbol)) return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    // The value of the label numbered k at i ("day 3: 4"), or nothing.
    auto value_at = [&](std::size_t i, const std::string& word, int k) -> std::optional<std::size_t> {
        if (i + 3 >= s.n || !is_word(s.tokens[i]) || s.tokens[i].lower != word) return std::nullopt;
        if (!number_at(i + 1) || s.tokens[i + 1].value != k || s.tokens[i + 2].text != ":" || !number_at(i + 3))
            return std::nullopt;
        if (i + 4 < s.n && !(s.tokens[i + 4].text == "," || s.tokens[i + 4].text == ";" || s.tokens[i + 4].text == "." ||
                             s.tokens[i + 4].lower == "and" || s.tokens[i + 4].text == "?"))
            return std::nullopt;
        return i + 3;
    };
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || is_stop_word(s.tokens[i].lower)) continue;
        const std::string word = s.tokens[i].lower;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (const auto v = value_at(j, word, static_cast<int>(at.size()) + 1)) {
            at.push_back(*v);
            j = *v + 1;
            if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
            if (j < s.n && s.tokens[j].lower == "and") ++j;
        }
        if (at.size() < 3) continue;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
            s.used[k] = s.used[k - 2] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        return;
    }
}

// "1) 64  2) 81  3) 57": one value after each of the numbers 1), 2), 3), ...
// in turn are one list in that order, for a capability of that one list
// alone (a chart of counts over samples of a stated size reads the numbers
// otherwise); several values after a number still make a list of their own.
void read_numbered_single_values(ReadState& s) {
    const ProcedureInput* list = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" && in.type != "matrix" && in.type != "edges") {
            if (in.required && !in.default_value) return;
            continue;
        }
        if (list || in.type != "vector") return;
        list = &in;
    }
    if (!list || s.placed.contains(list->symbol)) return;
    auto label_at = [&](std::size_t i, double k) {
        return i + 2 < s.n && s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] && s.tokens[i].value == k &&
               s.tokens[i + 1].text == ")" && !s.tokens[i + 1].space_before &&
               !(i > 0 && s.tokens[i - 1].text == "(") && s.tokens[i + 2].kind == QuestionTokenKind::Number &&
               !s.used[i + 2];
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!label_at(i, 1.0)) continue;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (at.size() < 400 && label_at(j, static_cast<double>(at.size() + 1))) {
            at.push_back(j + 2);
            j += 3;
            if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
        }
        if (at.size() < 3) return;
        // A further number after the last value: the rows hold several values each.
        if (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number) return;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
            s.used[k] = s.used[k - 1] = s.used[k - 2] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        return;
    }
}

// "1) 14 16 15, 2) 10 20 12": lists numbered 1), 2), 3), ... in turn; each
// such number labels the list after it and is no value of the list before.
void mark_numbered_list_labels(ReadState& s) {
    std::vector<std::size_t> labels;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || t.value != static_cast<double>(labels.size() + 1)) continue;
        if (s.tokens[i + 1].text != ")" || s.tokens[i + 1].space_before) continue;
        if (i > 0 && s.tokens[i - 1].text == "(") continue;
        if (s.tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        labels.push_back(i);
    }
    if (labels.size() < 2) return;
    for (std::size_t i : labels) s.used[i] = s.used[i + 1] = true;
}

// "Mon 112, Tue 98, Wed 105", "Ann 14, Ben 11, Cara 16": one value after
// each of three or more different names written with a capital, parted by
// commas or semicolons, make one list; the names only tell whose value is
// whose. Not when a name is a word of an input ("Mean 12, Sd 3, N 25").
void read_named_value_runs(ReadState& s) {
    const bool has_vector = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.type == "vector"; });
    if (!has_vector) return;
    WordSet input_vocabulary;
    for (const ProcedureInput& in : s.procedure.inputs)
        for (const std::string& w : input_words(in)) input_vocabulary.insert(w);
    auto name_at = [&](std::size_t k) {
        if (k + 1 >= s.n || s.used[k] || s.used[k + 1] || !is_word(s.tokens[k])) return false;
        const std::string& text = s.tokens[k].text;
        if (text.size() < 2 || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
        if (std::any_of(text.begin() + 1, text.end(), [](char c) { return !std::islower(static_cast<unsigned char>(c)); }))
            return false;
        if (is_stop_word(s.tokens[k].lower) || input_vocabulary.contains(normalize_word(s.tokens[k].lower))) return false;
        return s.tokens[k + 1].kind == QuestionTokenKind::Number;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!name_at(i) || (i > 0 && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[i - 1].lower))) continue;
        std::vector<std::size_t> at{i};
        std::size_t k = i;
        while (k + 3 < s.n && (s.tokens[k + 2].text == "," || s.tokens[k + 2].text == ";") && name_at(k + 3)) {
            k += 3;
            at.push_back(k);
        }
        if (at.size() < 3) continue;
        // The run ends at the last value: a further number there ("Fri 305 5") is not one of it.
        if (k + 2 < s.n && s.tokens[k + 2].kind == QuestionTokenKind::Number) continue;
        std::vector<std::string> names;
        for (std::size_t a : at) names.push_back(s.tokens[a].lower);
        // Days of the week come round again over several weeks ("Mon 10, ...,
        // Fri 8, Mon 11"); other names said twice are no run of one value each.
        const bool weekdays = std::all_of(names.begin(), names.end(), [&](const std::string& w) {
            return s.model.pack.lexicon.has("weekday", w);
        });
        std::sort(names.begin(), names.end());
        if (!weekdays && std::adjacent_find(names.begin(), names.end()) != names.end()) continue;
        json::Value arr = json::Value::array(), written = json::Value::array();
        for (std::size_t a : at) {
            arr.push_back(json::Value(s.tokens[a + 1].value));
            written.push_back(written_number(s.tokens[a + 1]));
            s.used[a] = s.used[a + 1] = true;
        }
        s.found_written.emplace(s.found.size(), std::move(written));
        s.found.emplace_back(i + 1, std::move(arr));
        i = k + 1;
    }
}

// "homework 88, midterm 74, final 81", "rent 950; food 420; bills 210": a
// run of three or more lower-case words, each with one value after it, names
// whose value is whose, as capitalised names do; the run is one list of the
// values. Only for a summary of values (counts by category are tested, not
// summarised), and only where the labels are plain words: a label that names
// a statistic, a capability or an input ("mean 12, sd 3, n 25", "size 0.6,
// power 0.8") states a summary, not a value.
void read_lower_case_named_values(ReadState& s) {
    if (s.procedure.topic != "descriptive statistics") return;
    const bool has_values = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "vector" && meaning_has(in, {"values"});
    });
    if (!has_values) return;
    WordSet input_vocabulary;
    for (const ProcedureInput& in : s.procedure.inputs)
        for (const std::string& w : input_words(in)) input_vocabulary.insert(w);
    static constexpr std::string_view kSummaryWords[] = {"avg", "ave", "std", "stdev", "var", "sum", "total", "min",
                                                         "max", "minimum", "maximum", "count", "sigma", "mu",
                                                         "alpha", "beta", "df", "level", "margin", "sd", "se"};
    auto label_at = [&](std::size_t k) {
        if (k + 1 >= s.n || s.used[k] || s.used[k + 1] || !is_word(s.tokens[k])) return false;
        const std::string& text = s.tokens[k].text;
        if (char_count(text) < 3 || text != s.tokens[k].lower) return false;
        if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; })) return false;
        const std::string& w = s.tokens[k].lower;
        const std::string n = normalize_word(w);
        if (is_stop_word(w) || number_word_value(w) || input_vocabulary.contains(n) || names_some_capability(s.index, n) ||
            names_some_capability(s.index, w) ||
            std::find(std::begin(kSummaryWords), std::end(kSummaryWords), w) != std::end(kSummaryWords))
            return false;
        const QuestionToken& v = s.tokens[k + 1];
        return v.kind == QuestionTokenKind::Number && !s.spelled[k + 1] && percent_mark(s, k + 1) == 0;
    };
    // The label of the next item after the value at v: ", label", "; label",
    // ", and label" or "and label".
    auto next_label = [&](std::size_t v) -> std::optional<std::size_t> {
        std::size_t j = v + 1;
        if (j < s.n && (s.tokens[j].text == "," || s.tokens[j].text == ";")) ++j;
        if (j < s.n && s.tokens[j].lower == "and") ++j;
        if (j == v + 1 || !label_at(j)) return std::nullopt;
        return j;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!label_at(i) || (i > 0 && is_word(s.tokens[i - 1]) && !is_stop_word(s.tokens[i - 1].lower))) continue;
        std::vector<std::size_t> at{i};
        while (at.size() < 200) {
            const auto nx = next_label(at.back() + 1);
            if (!nx) break;
            at.push_back(*nx);
        }
        if (at.size() < 3) continue;
        const std::size_t last = at.back() + 1;
        // The run ends at the last value: "final 81 2 3" goes on with numbers.
        if (last + 1 < s.n && s.tokens[last + 1].kind == QuestionTokenKind::Number) continue;
        std::vector<std::string> names;
        for (std::size_t a : at) names.push_back(s.tokens[a].lower);
        std::sort(names.begin(), names.end());
        if (std::adjacent_find(names.begin(), names.end()) != names.end()) continue;
        json::Value arr = json::Value::array(), written = json::Value::array();
        for (std::size_t a : at) {
            arr.push_back(json::Value(s.tokens[a + 1].value));
            written.push_back(written_number(s.tokens[a + 1]));
            s.used[a] = s.used[a + 1] = true;
        }
        s.found_written.emplace(s.found.size(), std::move(written));
        s.found.emplace_back(i + 1, std::move(arr));
        i = last;
    }
}

// "Branch Staff / Leeds 14 / York 9 / Hull 12", "Route | Riders / 1 | 132 /
// 2 | 98 / ...": a table pasted with a name or a row number before each one
// value reads as the words and numbers taking turns. Three or more rows make
// one list of the values; the names only say whose value is whose. Without
// bars a row is one word and a number, each set apart by a blank, the names
// all different and no word of an input ("Mean 12 Sd 3 N 25"); a run of
// repeated words is a unit ("12 kg 15 kg 18 kg"). Row numbers are labels
// only between bars, counting up by one.
void read_labelled_table_rows(ReadState& s) {
    const bool has_vector = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& in) { return in.type == "vector"; });
    if (!has_vector) return;
    WordSet input_vocabulary;
    for (const ProcedureInput& in : s.procedure.inputs)
        for (const std::string& w : input_words(in)) input_vocabulary.insert(w);
    auto bar_at = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "|"; };
    auto value_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k] &&
               percent_mark(s, k) == 0;
    };
    auto name_word = [&](std::size_t k) {
        if (k >= s.n || s.used[k] || !is_word(s.tokens[k]) || !s.tokens[k].space_before) return false;
        const std::string& text = s.tokens[k].text;
        if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
        // "Room A", "Site B": a capital letter alone names a row.
        if (text.size() == 1 && std::isupper(static_cast<unsigned char>(text[0]))) return true;
        return !is_stop_word(s.tokens[k].lower) && !input_vocabulary.contains(normalize_word(s.tokens[k].lower));
    };
    // A row from k: its value's place and the row's end, or nothing.
    struct Row {
        std::size_t at = 0, value = 0, end = 0;
        std::string label;
        bool numbered = false;
    };
    auto row_at = [&](std::size_t k, bool barred) -> std::optional<Row> {
        Row r;
        r.at = k;
        std::size_t j = k;
        if (barred && value_at(k) && s.tokens[k].value == std::trunc(s.tokens[k].value)) {
            r.numbered = true;
            r.label = s.tokens[k].text;
            ++j;
        } else {
            while (j < s.n && j < k + 3 && name_word(j)) r.label += s.tokens[j++].lower + " ";
            if (j == k || (!barred && j != k + 1)) return std::nullopt;
        }
        if (barred) {
            if (!bar_at(j)) return std::nullopt;
            ++j;
        }
        if (j < s.n && is_currency_sign(s.tokens[j].text)) ++j;
        else if (j < s.n && !s.tokens[j].space_before) return std::nullopt;
        if (!value_at(j)) return std::nullopt;
        r.value = j;
        r.end = j + 1;
        return r;
    };
    // The header's first column right before the rows: "Route | Riders".
    auto numbering_column = [&](std::size_t i) {
        if (i < 3 || !bar_at(i - 2) || !is_word(s.tokens[i - 3])) return false;
        const std::string w = normalize_word(s.tokens[i - 3].lower);
        return s.model.pack.lexicon.has("numbering_columns", w);
    };
    for (const bool barred : {true, false}) {
        for (std::size_t i = 0; i < s.n; ++i) {
            if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) continue;
            std::vector<Row> rows;
            std::size_t k = i;
            while (rows.size() < 400) {
                const auto r = row_at(k, barred);
                if (!r) break;
                // Row numbers count up by one from the first.
                if (!rows.empty() && (r->numbered != rows[0].numbered ||
                                      (r->numbered && s.tokens[r->at].value != s.tokens[rows.back().at].value + 1)))
                    break;
                rows.push_back(*r);
                k = r->end;
            }
            if (rows.size() < 3) continue;
            // "Route | Riders / 1 | 132": numbers from 1 under a column that names
            // things counted off one by one; under "defects" or "goals" they are values.
            if (rows[0].numbered && (s.tokens[rows[0].at].value != 1 || !numbering_column(i))) continue;
            // The rows end the run: no number or bar goes on from the last value.
            if (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || bar_at(k) || s.tokens[k].text == ","))
                continue;
            std::vector<std::string> names;
            for (const Row& r : rows) names.push_back(r.label);
            std::sort(names.begin(), names.end());
            if (std::adjacent_find(names.begin(), names.end()) != names.end()) continue;
            // "men: coffee 40 tea 22 juice 18; women: coffee 35 ...": names said
            // again elsewhere are the levels of a table of counts, not row names.
            const bool again = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
                for (std::size_t u = 0; u < s.n; ++u)
                    if ((u < i || u >= k) && is_word(s.tokens[u]) && s.tokens[u].lower + " " == r.label) return true;
                return false;
            });
            if (again) continue;
            json::Value arr = json::Value::array(), written = json::Value::array();
            for (const Row& r : rows) {
                arr.push_back(json::Value(s.tokens[r.value].value));
                written.push_back(written_number(s.tokens[r.value]));
            }
            for (std::size_t u = i; u < k; ++u) s.used[u] = true;
            // The header's bar: "Shop | Sales" before the rows.
            for (std::size_t h = i; barred && h > 0 && h + 3 >= i; --h)
                if (bar_at(h - 1)) {
                    s.used[h - 1] = true;
                    break;
                }
            s.found_written.emplace(s.found.size(), std::move(written));
            s.found.emplace_back(rows[0].value, std::move(arr));
            i = k - 1;
        }
    }
}

// "12 out of 250, 9 out of 250, 15 out of 250": three or more counts, each
// out of the same number, are the list of counts of a capability whose one
// list is counted in samples of one stated size, and that number is the
// size. Counts out of different sizes are left unread.
void read_counts_out_of_one_size(ReadState& s) {
    const ProcedureInput* list = nullptr;
    const ProcedureInput* size = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "vector" && meaning_has(in, {"number of"})) {
            if (list) return;
            list = &in;
        } else if (is_scalar_type(in.type) && meaning_has(in, {"sample size"})) {
            if (size) return;
            size = &in;
        }
    }
    if (!list || !size || s.placed.contains(list->symbol) || s.placed.contains(size->symbol)) return;
    // The index of the size after the count at k ("12 out of 250", "12 of 250"), or 0.
    auto size_after = [&](std::size_t k) -> std::size_t {
        if (k >= s.n || s.used[k] || s.tokens[k].kind != QuestionTokenKind::Number) return 0;
        std::size_t j = k + 1;
        if (word_at(s, j, "out")) ++j;
        if (!word_at(s, j, "of")) return 0;
        ++j;
        if (j >= s.n || s.used[j] || s.tokens[j].kind != QuestionTokenKind::Number) return 0;
        return j;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::size_t first = size_after(i);
        if (!first) continue;
        std::vector<std::pair<std::size_t, std::size_t>> at{{i, first}};
        std::size_t j = first;
        while (at.size() < 400) {
            std::size_t next = j + 1;
            if (next < s.n && (s.tokens[next].text == "," || s.tokens[next].text == ";")) ++next;
            if (word_at(s, next, "and")) ++next;
            const std::size_t of = next > j + 1 ? size_after(next) : 0;
            if (!of) break;
            at.emplace_back(next, of);
            j = of;
        }
        if (at.size() < 3) {
            i = j;
            continue;
        }
        const double total = s.tokens[first].value;
        const bool same = std::all_of(at.begin(), at.end(), [&](const auto& a) {
            return s.tokens[a.second].value == total && s.tokens[a.first].value <= total &&
                   s.tokens[a.first].value >= 0 && s.tokens[a.first].value == std::floor(s.tokens[a.first].value);
        });
        if (!same || total < 1 || total != std::floor(total)) return;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (const auto& [count, of] : at) {
            v.push_back(json::Value(s.tokens[count].value));
            w.push_back(written_number(s.tokens[count]));
            for (std::size_t u = count; u <= of; ++u) s.used[u] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        place_number(s, *size, first, total, true);
        return;
    }
}

// "with probabilities 1/4, 1/2 and 1/4": fractions written with a slash and
// no blanks, two or more in a run, are one list of chances where a list input
// holds probabilities.
void read_fraction_runs(ReadState& s) {
    const bool takes_chances = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                           [](const ProcedureInput& in) {
                                               return in.type == "vector" && meaning_has(in, {"probabilit"});
                                           });
    if (!takes_chances) return;
    auto fraction_at = [&](std::size_t k) -> std::optional<double> {
        if (k + 2 >= s.n || s.used[k] || s.used[k + 2] || s.tokens[k].kind != QuestionTokenKind::Number ||
            s.tokens[k + 1].text != "/" || s.tokens[k + 1].space_before || s.tokens[k + 2].space_before ||
            s.tokens[k + 2].kind != QuestionTokenKind::Number)
            return std::nullopt;
        const double a = s.tokens[k].value, b = s.tokens[k + 2].value;
        if (a < 0 || b <= 0 || a > b || a != std::floor(a) || b != std::floor(b)) return std::nullopt;
        // "3/4/2024" is a date, not a fraction.
        if (k + 3 < s.n && s.tokens[k + 3].text == "/" && !s.tokens[k + 3].space_before) return std::nullopt;
        return a / b;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!fraction_at(i) || (i > 0 && s.tokens[i - 1].text == "/")) continue;
        std::vector<std::size_t> at{i};
        std::size_t k = i;
        while (true) {
            std::size_t next = k + 3;
            if (next < s.n && s.tokens[next].text == ",") ++next;
            if (next < s.n && word_at(s, next, "and")) ++next;
            if (next == k + 3 || !fraction_at(next)) break;
            k = next;
            at.push_back(k);
        }
        if (at.size() < 2) continue;
        json::Value arr = json::Value::array();
        for (std::size_t a : at) {
            arr.push_back(json::Value(*fraction_at(a)));
            s.used[a] = s.used[a + 1] = s.used[a + 2] = true;
        }
        s.found_written.emplace(s.found.size(), arr);
        s.found.emplace_back(i, std::move(arr));
        i = k + 2;
    }
}

// "x = 0, 1, 2, 3 with P(X = x) = 0.15, 0.4, 0.3, 0.15": a list written after
// a probability statement "P(...) =" is the probabilities, when one list
// input holds probabilities and each of its values is one; the other list
// is the other input. The input for each found list, or none.
std::optional<std::vector<std::size_t>> lists_told_by_probability_statement(
    const ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    std::optional<std::size_t> chances;
    for (std::size_t c = 0; c < 2; ++c)
        if (meaning_has(*lists[c], {"probabilit"})) {
            if (chances) return std::nullopt;
            chances = c;
        }
    if (!chances) return std::nullopt;
    auto after_statement = [&](std::size_t at) {
        if (at < 2 || s.tokens[at - 1].text != "=" || s.tokens[at - 2].text != ")") return false;
        for (std::size_t k = at - 2; k-- > 0 && at - k <= 10;) {
            if (s.tokens[k].text != "(") continue;
            return k > 0 && (s.tokens[k - 1].lower == "p" || s.tokens[k - 1].lower == "pr");
        }
        return false;
    };
    std::optional<std::size_t> stated;
    for (std::size_t r = 0; r < 2; ++r)
        if (after_statement(s.found[r].first)) {
            if (stated) return std::nullopt;
            stated = r;
        }
    if (!stated) return std::nullopt;
    const json::Array* values = s.found[*stated].second.if_array();
    if (!values) return std::nullopt;
    for (const json::Value& v : *values) {
        const json::Number* n = v.if_number();
        if (!n || n->to_double() < 0.0 || n->to_double() > 1.0) return std::nullopt;
    }
    std::vector<std::size_t> out(2);
    out[*stated] = *chances;
    out[1 - *stated] = 1 - *chances;
    return out;
}

// "values 10 20 30 40 freqs 3 7 6 4", "x-values: ...; frequencies: ...": the
// word right before each of two lists names one list input and not the
// other, each a different one; that settles which is which, whatever other
// words stand further back ("frequency table values ..."). A short form
// ("freq") or a misspelling of an input's word names it too.
std::optional<std::vector<std::size_t>> lists_told_by_labels(const ReadState& s,
                                                             const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    // Two plain lists only: a table input is told by its own readers.
    if (lists[0]->type != "vector" || lists[1]->type != "vector") return std::nullopt;
    std::vector<WordSet> words;
    for (const ProcedureInput* in : lists) words.push_back(input_words(*in));
    auto names = [&](const std::string& nn, std::size_t c) {
        if (words[c].contains(nn)) return true;
        // "values" is a generic word, kept out of an input's words, but it
        // names the list whose meaning is values.
        if (nn == "value") return lower_text(lists[c]->meaning).find("value") != std::string::npos;
        for (const std::string& m : words[c]) {
            if (char_count(m) < 5) continue;
            if (char_count(nn) >= 4 && m.size() > nn.size() && m.compare(0, nn.size(), nn) == 0) return true;
            if (misspelling_of(nn, m)) return true;
        }
        return false;
    };
    std::vector<std::size_t> told;
    for (std::size_t r = 0; r < 2; ++r) {
        std::size_t k = s.found[r].first;
        if (k > 0 && (s.tokens[k - 1].text == ":" || s.tokens[k - 1].text == "=" || is_currency_sign(s.tokens[k - 1].text))) --k;
        if (k == 0 || !is_word(s.tokens[k - 1])) return std::nullopt;
        std::string nn = normalize_word(s.tokens[k - 1].lower);
        if (nn.size() > 4 && nn.back() == 's') nn.pop_back();  // "freqs"
        const bool a = names(nn, 0), b = names(nn, 1);
        if (a == b) return std::nullopt;
        told.push_back(a ? 0 : 1);
    }
    if (told[0] == told[1]) return std::nullopt;
    return told;
}

// Which of two lists holds the weights (or counts) and which the values,
// from how the question names them: "weighted by units sold" names the
// weights' list, "the mean price" names the values' list (the average is of
// the values). Returns the list input of each found list, or nothing when
// the words do not settle it or the two cues disagree.
std::optional<std::vector<std::size_t>> lists_told_by_weighting(const ReadState& s,
                                                                const std::vector<const ProcedureInput*>& lists) {
    if (s.found.size() != 2 || lists.size() != 2) return std::nullopt;
    std::optional<std::size_t> values_col, weights_col;
    for (std::size_t c = 0; c < 2; ++c) {
        if (meaning_has(*lists[c], {"values"})) values_col = c;
        else if (meaning_has(*lists[c], {"weight"}) || meaning_has(*lists[c], {"frequenc"})) weights_col = c;
    }
    if (!values_col || !weights_col) return std::nullopt;
    std::vector<WordSet> ctx(2);
    for (std::size_t r = 0; r < 2; ++r)
        for (const WeightedWord& w : context_words(s.tokens, s.n, s.found[r].first, 0)) ctx[r].insert(w.word);
    // "worth 4, 3 and 2 credit hours", "with 25, 30 and 20 students": the two
    // words right after a list name what its numbers count.
    for (std::size_t r = 0; r < 2; ++r) {
        std::size_t k = s.found[r].first;
        if (s.tokens[k].kind == QuestionTokenKind::List) {
            ++k;
        } else {
            while (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == "," ||
                               (word_at(s, k, "and") && k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number)))
                ++k;
        }
        for (std::size_t j = k; j < s.n && j < k + 2 && is_word(s.tokens[j]); ++j) {
            // "4, 6 and 10 ha yielded 21, ...": a word right before the next
            // numbers introduces them, not these.
            if (j + 1 < s.n && s.tokens[j + 1].kind == QuestionTokenKind::Number) break;
            for (const std::string& part : split_at(s.tokens[j].lower, '-')) {
                const std::string nn = normalize_word(part);
                if (!nn.empty() && !is_stop_word(nn) && !is_generic_data_word(nn)) ctx[r].insert(nn);
            }
        }
    }
    // The one list whose words hold `w`, if exactly one does.
    auto only_list_with = [&](const std::string& w) -> std::optional<std::size_t> {
        bool a = ctx[0].contains(w), b = ctx[1].contains(w);
        // "the mean yield" beside "fields yielded 7.8, ...": the verb of the noun.
        auto stem_in = [&](const WordSet& c) {
            return std::any_of(c.begin(), c.end(), [&](const std::string& x) {
                return x.size() == w.size() + 2 && x.starts_with(w) && x.ends_with("ed");
            });
        };
        if (!a && !b && w.size() >= 4) a = stem_in(ctx[0]), b = stem_in(ctx[1]);
        if (a == b) return std::nullopt;
        return a ? 0 : 1;
    };
    // The first word after `i` that is neither a stop word nor a generic data
    // word, as far as "by the number of weeks".
    auto content_after = [&](std::size_t i) -> std::optional<std::string> {
        for (std::size_t k = i + 1; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k) {
            const std::string nn = normalize_word(s.tokens[k].lower);
            if (!is_stop_word(nn) && !is_generic_data_word(nn)) return nn;
        }
        return std::nullopt;
    };
    std::optional<std::size_t> weights_row, values_row;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "weighted by units sold", "weighting each field by its area".
        if (w.starts_with("weight") && !weights_row)
            for (std::size_t k = i + 1; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k)
                if (s.tokens[k].lower == "by") {
                    if (auto nn = content_after(k)) weights_row = only_list_with(*nn);
                    break;
                }
        // "credit-weighted average", "area-weighted mean": the word before
        // "-weighted" names the weights' list.
        if (!weights_row && w.find('-') != std::string::npos) {
            const std::vector<std::string> parts = split_at(w, '-');
            if (parts.size() == 2 && parts[1].starts_with("weight")) {
                const std::string nn = normalize_word(parts[0]);
                if (!nn.empty() && !is_stop_word(nn)) weights_row = only_list_with(nn);
            }
        }
        // "the weighted grade point average": without "by", the word after
        // "weighted" names the values.
        if (w == "weighted" && !values_row) {
            bool by = false;
            for (std::size_t k = i + 1; k < s.n && k <= i + 4 && is_word(s.tokens[k]); ++k) by = by || s.tokens[k].lower == "by";
            // "weighted mean of ..." names the capability, not a list.
            if (auto nn = content_after(i); nn && !by && *nn != "mean" && *nn != "average" && *nn != "avg")
                values_row = only_list_with(*nn);
        }
        // "the mean price", "average yield per hectare".
        if ((w == "mean" || w == "average") && !values_row)
            if (auto nn = content_after(i)) values_row = only_list_with(*nn);
        // "mean and SD of goals per match", "the average number of visits":
        // the thing a mean is "of" is counted by the values' list.
        if ((w == "mean" || w == "average") && !values_row)
            for (std::size_t k = i + 1; k < s.n && k <= i + 4 && !sentence_end(s.tokens[k]); ++k)
                if (word_at(s, k, "of")) {
                    if (auto nn = content_after(k)) values_row = only_list_with(*nn);
                    break;
                }
    }
    if (!weights_row && !values_row) return std::nullopt;
    if (weights_row && values_row && *weights_row == *values_row) return std::nullopt;
    const std::size_t v = values_row ? *values_row : 1 - *weights_row;
    std::vector<std::size_t> cols(2);
    cols[v] = *values_col;
    cols[1 - v] = *weights_col;
    return cols;
}

// The width of the rows when a run of numbers is rows that each begin with
// their number, 1, 2, 3, ... (or 0, 1, 2, ...), at least four of them; 0
// when it is not.
std::size_t row_numbered_width(const ReadState& s, const std::vector<std::size_t>& run) {
    for (std::size_t width = 2; width <= 12; ++width) {
        const std::size_t rows = run.size() / width;
        if (rows < 4 || run.size() % width != 0) continue;
        const double first = s.tokens[run[0]].value;
        if (first != 0.0 && first != 1.0) continue;
        bool numbered = true;
        for (std::size_t r = 0; r < rows && numbered; ++r)
            numbered = s.tokens[run[r * width]].value == first + static_cast<double>(r);
        if (numbered) return width;
    }
    return 0;
}

// "..., 4.9, 90%", "... 62, 90 percent, equal variances": a usual level set
// off at the very end of the question or of its clause, where the question
// marks no other number as a percentage, is the level and not the last value.
bool closes_with_usual_level(const ReadState& s, std::size_t k) {
    static constexpr double kUsual[] = {80, 85, 90, 95, 98, 99, 99.5, 99.9};
    if (std::find(std::begin(kUsual), std::end(kUsual), s.tokens[k].value) == std::end(kUsual)) return false;
    std::size_t after = k + 2;
    while (after < s.n && (s.tokens[after].text == "." || s.tokens[after].text == "?" || s.tokens[after].text == "!"))
        ++after;
    const bool at_end = after >= s.n;
    const bool clause_ends = k + 3 < s.n && s.tokens[k + 2].text == "," && is_word(s.tokens[k + 3]);
    // "... 8.1 7.5 ninety percent dont assume equal variances": said aloud, the
    // level closes the values and the next words go on unpunctuated, in a
    // question that names its interval.
    bool interval_named = false;
    for (std::size_t j = 0; j < s.n && !interval_named; ++j)
        for (std::string_view w : {"confidence", "interval", "ci"}) interval_named = interval_named || word_at(s, j, w);
    const bool words_go_on = interval_named && k + 2 < s.n && is_word(s.tokens[k + 2]) && !word_at(s, k + 2, "of") &&
                             !word_at(s, k + 2, "and") && !word_at(s, k + 2, "or") && !word_at(s, k + 2, "to");
    if (!at_end && !clause_ends && !words_go_on) return false;
    for (std::size_t j = 0; j < s.n; ++j) {
        if (j == k + 1) continue;
        if (s.tokens[j].text == "%" || s.model.pack.lexicon.has("percent", s.tokens[j].lower))
            return false;
    }
    return true;
}

// A number marked as a percentage ("80%", "95 percent") where the capability
// asks for a confidence level: that level, said after the values.
bool level_after_values(const ReadState& s, std::size_t k) {
    const bool marked = k + 1 < s.n && (s.tokens[k + 1].text == "%" || s.tokens[k + 1].lower == "percent");
    if (!marked || s.tokens[k].value <= 50 || s.tokens[k].value >= 100) return false;
    // "70, 78, 95 percent" writes the unit of every value; the level is named.
    bool named = false;
    for (std::size_t j = k + 2; j < s.n && j <= k + 3 && is_word(s.tokens[j]); ++j)
        for (std::string_view w : {"confidence", "conf", "level", "interval", "ci", "sure", "certain"})
            named = named || s.tokens[j].lower == w;
    if (!named && !closes_with_usual_level(s, k)) return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return lower_text(in.meaning).find("confidence level") != std::string::npos;
    });
}

}  // namespace reader

}  // namespace qv
