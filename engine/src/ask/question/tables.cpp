// Tables: rows in brackets, runs of value pairs, headed rows, and the way a
// table's rows and columns map onto the inputs.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

std::optional<json::Value> written_list(const ReadState& s, std::size_t r) {
    if (auto it = s.found_written.find(r); it != s.found_written.end()) return it->second;
    return std::nullopt;
}

bool fits(const json::Value& list, const ProcedureInput& in) {
    const std::size_t depth = array_depth(list);
    if (in.type == "vector") return depth == 1;
    return (in.type == "matrix" || in.type == "edges") && depth == 2;
}

// "[10 12 11 13]": numbers apart by spaces alone in square brackets, two or
// more, nothing else inside.
std::optional<json::Value> spaced_bracket_row(std::string_view text) {
    const std::string_view t = trim_white_space(text);
    if (t.size() < 5 || t.front() != '[' || t.back() != ']') return std::nullopt;
    const std::string_view inner = t.substr(1, t.size() - 2);
    json::Value row = json::Value::array();
    std::size_t i = 0;
    while (i < inner.size()) {
        while (i < inner.size() && (inner[i] == ' ' || inner[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < inner.size() && inner[i] != ' ' && inner[i] != '\t') ++i;
        if (i == start) break;
        const std::string_view piece = inner.substr(start, i - start);
        const auto x = parse_float_text(piece);
        if (!x || !std::isfinite(*x) || row.size() >= 2000) return std::nullopt;
        auto written = json::Value::from_number_text(std::string(piece));
        row.push_back(written ? std::move(*written) : json::Value::from_double(*x));
    }
    if (row.size() < 2) return std::nullopt;
    return row;
}

// Rows written one bracket group each ("[10,12,11],[11,13,12]", "(5.2, 5.4);
// (5.3, 5.5)", "{102, 98}, {99, 100}"), each after its label or not ("J1 (80,
// 85), J2 (90, 93)", "day 1: [3, 4]; day 2: [5, 2]"): the groups of the longest
// such run, when all have the same width of at least two.
std::optional<json::Value> bracket_rows(ReadState& s) {
    // Only where the table is all the data: beside a list input ("(x1, x2,
    // y): (2, 1, 8), ...") the response's column is read apart.
    const bool whole_table = std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                          [](const ProcedureInput& in) { return in.type == "vector"; });
    // A group from j: its numbers and its last token.
    auto group_at = [&](std::size_t j) -> std::optional<std::pair<json::Value, std::size_t>> {
        if (j >= s.n || s.used[j]) return std::nullopt;
        if (s.tokens[j].kind == QuestionTokenKind::List) {
            auto v = list_value(s.tokens[j].text);
            // "[10 12 11 13]": a row's numbers apart by spaces alone.
            if (!v && whole_table) v = spaced_bracket_row(s.tokens[j].text);
            if (!v || array_depth(*v) != 1 || v->size() < 2) return std::nullopt;
            return std::pair{std::move(*v), j};
        }
        if (!whole_table) return std::nullopt;
        // Brackets the tokens leave open: "{102, 98}", "(2, 3, 2);".
        const std::string& open = s.tokens[j].text;
        const std::string close = open == "{" ? "}" : open == "(" ? ")" : open == "[" ? "]" : "";
        if (close.empty()) return std::nullopt;
        json::Value row = json::Value::array();
        std::size_t k = j + 1;
        for (; k < s.n; k += 2) {
            if (s.tokens[k].kind != QuestionTokenKind::Number || s.used[k]) return std::nullopt;
            row.push_back(written_number(s.tokens[k]));
            if (k + 1 < s.n && s.tokens[k + 1].text == close) break;
            if (k + 1 >= s.n || s.tokens[k + 1].text != ",") return std::nullopt;
        }
        if (k + 1 >= s.n || row.size() < 2) return std::nullopt;
        return std::pair{std::move(row), k + 1};
    };
    // What may stand between two groups: a mark, then a short label.
    auto next_group = [&](std::size_t k) {
        if (!whole_table) {
            if (k < s.n && s.tokens[k].text == ",") ++k;
            return group_at(k) ? k : s.n;
        }
        if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";" || s.tokens[k].text == "/" ||
                        s.tokens[k].text == "|"))
            ++k;
        if (word_at(s, k, "and")) ++k;
        const std::size_t plain = k;
        if (group_at(plain)) return plain;
        // "J2", "Ben", "day 2", "hour 3:"; "y = {...}" names a variable, not a row.
        if (k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower)) {
            ++k;
            if (k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == std::trunc(s.tokens[k].value))
                ++k;
            if (k < s.n && s.tokens[k].text == ":") ++k;
            if (group_at(k)) return k;
        }
        return s.n;
    };
    std::optional<json::Value> best;
    std::pair<std::size_t, std::size_t> best_span{0, 0};
    std::size_t best_rows = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        auto first = group_at(i);
        if (!first) continue;
        json::Value rows = json::Value::array();
        const std::size_t width = first->first.size();
        std::size_t last = first->second;
        rows.push_back(std::move(first->first));
        for (std::size_t j = next_group(last + 1); j < s.n; j = next_group(last + 1)) {
            auto g = group_at(j);
            if (!g || g->first.size() != width) break;
            rows.push_back(std::move(g->first));
            last = g->second;
        }
        if (rows.size() >= 2 && rows.size() > best_rows) {
            best_rows = rows.size();
            best = std::move(rows);
            best_span = {i, last};
        }
        i = last;
    }
    if (!best) return best;
    for (std::size_t k = best_span.first; k <= best_span.second; ++k) s.used[k] = true;
    // The number of the first row's label ("day 1: [3, 4]") numbers it too.
    std::size_t k = best_span.first;
    if (k > 0 && (s.tokens[k - 1].text == ":" || s.tokens[k - 1].text == "=")) --k;
    if (k >= 2 && s.tokens[k - 1].kind == QuestionTokenKind::Number && is_word(s.tokens[k - 2]) &&
        s.tokens[k - 1].value == std::trunc(s.tokens[k - 1].value))
        s.used[k - 1] = true;
    return best;
}

// The names written over rows in brackets, right before the first row:
// "(x1, x2, y): (2, 1, 8), ..." or "as (size, age, price): ...".
std::vector<std::string> row_names(const ReadState& s, std::size_t first) {
    std::vector<std::string> names;
    std::size_t j = first;
    if (j > 0 && (s.tokens[j - 1].text == ":" || s.tokens[j - 1].text == "=")) --j;
    if (j == 0 || s.tokens[j - 1].text != ")") return {};
    --j;
    while (j > 0) {
        const QuestionToken& t = s.tokens[j - 1];
        if (!is_word(t) || names.size() >= 20) return {};
        names.push_back(t.lower);
        --j;
        if (j > 0 && s.tokens[j - 1].text == ",") { --j; continue; }
        if (j > 0 && s.tokens[j - 1].text == "(") {
            std::reverse(names.begin(), names.end());
            return names;
        }
        return {};
    }
    return {};
}

// The column of the response among the row names: the vector input's own
// symbol ("y"), or the name the question regresses on the others ("price on size").
std::optional<std::size_t> response_column(const ReadState& s, const std::vector<std::string>& names,
                                           const ProcedureInput& response) {
    std::optional<std::size_t> out;
    for (std::size_t c = 0; c < names.size(); ++c)
        if (names[c] == lower_text(response.symbol)) {
            if (out) return std::nullopt;
            out = c;
        }
    if (out) return out;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].lower != "on" || !is_word(s.tokens[i + 2])) continue;
        const auto a = std::find(names.begin(), names.end(), s.tokens[i].lower);
        const auto b = std::find(names.begin(), names.end(), s.tokens[i + 2].lower);
        if (a == names.end() || b == names.end() || a == b) continue;
        const auto c = static_cast<std::size_t>(a - names.begin());
        if (out && *out != c) return std::nullopt;
        out = c;
    }
    return out;
}

// Whether every row of a table in words is written in its own parentheses.
bool parenthesized(const ReadState& s, const WordTable& table) {
    return std::all_of(table.cells.begin(), table.cells.end(), [&](const std::vector<std::size_t>& row) {
        return !row.empty() && row.front() > 0 && s.tokens[row.front() - 1].text == "(" && row.back() + 1 < s.n &&
               s.tokens[row.back() + 1].text == ")";
    });
}

// A list input's numbers from one column of a table in words, with the numbers as written.
// The numbers at `at` as one list, as written, each read once.
bool place_as_list(ReadState& s, const ProcedureInput& in, const std::vector<std::size_t>& at, RuleName rule) {
    json::Value v = json::Value::array(), w = json::Value::array();
    for (std::size_t k : at) {
        v.push_back(json::Value(s.tokens[k].value));
        w.push_back(written_number(s.tokens[k]));
    }
    if (!s.place_reading(at, in.symbol, InputValue::of_json(std::move(v)), std::move(w), rule)) return false;
    for (std::size_t k : at) s.used[k] = true;
    return true;
}

bool place_column(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells, std::size_t c,
                  RuleName rule) {
    json::Value v = json::Value::array(), w = json::Value::array();
    for (const auto& row : cells) {
        v.push_back(json::Value(s.tokens[row[c]].value));
        w.push_back(written_number(s.tokens[row[c]]));
    }
    return s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w), rule);
}

// Pairs written in parentheses ("(5.1, 4.8), (6.0, 5.7), ...") for two list
// inputs of paired values: the first of each pair to the first input, unless
// names over the pairs say the other way ("(y, x): ...").
void read_bracket_pairs(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    const bool paired = std::any_of(lists.begin(), lists.end(), [](const ProcedureInput* in) {
        return lower_text(in->meaning).find("pair") != std::string::npos;
    });
    if (!paired) return;
    const auto table = find_word_table(s.tokens, s.used);
    if (!table || table->cells.size() < 3 || table->cells[0].size() != 2 || !parenthesized(s, *table)) return;
    std::size_t a = 0, b = 1;
    const auto names = row_names(s, table->cells[0][0] - 1);
    if (names.size() == 2 && names[0] == lower_text(lists[1]->symbol) && names[1] == lower_text(lists[0]->symbol))
        std::swap(a, b);
    for (std::size_t k : table->tokens) s.used[k] = true;
    place_column(s, *lists[0], table->cells, a);
    place_column(s, *lists[1], table->cells, b);
}

// "12 min 5 pts, 18 min 9 pts, 25 min 13 pts", "$5 sold 120, $6 sold 110,
// ...", "95 and 78, 60 and 55, ...": values written pair by pair, every pair
// in the same words, for two list inputs of paired values; the first of
// each pair goes to the first input, as two lists go in their order. At
// least three pairs, so that the shared words are a pattern.
void read_value_pair_runs(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    if (std::none_of(lists.begin(), lists.end(),
                     [](const ProcedureInput* in) { return lower_text(in->meaning).find("pair") != std::string::npos; }))
        return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    auto stop = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == "(" || t == ")" || s.tokens[k].kind == QuestionTokenKind::List ||
               s.used[k];
    };
    // The tokens from `from` to the next number (at most `most`), or none.
    auto gap = [&](std::size_t from, std::size_t most) -> std::optional<std::pair<std::size_t, std::vector<std::string>>> {
        std::vector<std::string> words;
        for (std::size_t k = from + 1; k < s.n && k <= from + most + 1; ++k) {
            if (number_at(k)) return std::make_pair(k, words);
            if (s.tokens[k].kind == QuestionTokenKind::Number || stop(k)) return std::nullopt;
            words.push_back(s.tokens[k].lower);
        }
        return std::nullopt;
    };
    auto has_part = [&](const std::vector<std::string>& ws) {
        return std::any_of(ws.begin(), ws.end(), [](const std::string& w) { return w == "," || w == ";" || w == "and"; });
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_at(i)) continue;
        const auto first = gap(i, 4);
        if (!first || first->second.empty()) continue;
        const std::vector<std::string> inner = first->second;
        // Inside a pair: words or a mark, never a comma or a semicolon.
        if (std::any_of(inner.begin(), inner.end(), [](const std::string& w) { return w == "," || w == ";"; })) continue;
        std::vector<std::pair<std::size_t, std::size_t>> pairs{{i, first->first}};
        std::optional<std::vector<std::string>> between;  // the words between pairs, less their separators
        while (pairs.size() < 2000) {
            const auto out = gap(pairs.back().second, 5);
            if (!out || !has_part(out->second)) break;
            std::vector<std::string> words;
            for (const std::string& w : out->second)
                if (w != "," && w != ";" && w != "and") words.push_back(w);
            if (inner == std::vector<std::string>{"and"} && out->second == std::vector<std::string>{"and"}) break;
            if (between && words != *between) break;
            const auto in = gap(out->first, 4);
            if (!in || in->second != inner) break;
            between = words;
            pairs.emplace_back(out->first, in->first);
        }
        if (pairs.size() < 3) continue;
        json::Value xv = json::Value::array(), xw = json::Value::array(), yv = json::Value::array(),
                    yw = json::Value::array();
        for (const auto& [a, b] : pairs) {
            xv.push_back(json::Value(s.tokens[a].value));
            xw.push_back(written_number(s.tokens[a]));
            yv.push_back(json::Value(s.tokens[b].value));
            yw.push_back(written_number(s.tokens[b]));
            s.used[a] = s.used[b] = true;
        }
        s.place(lists[0]->symbol, InputValue::of_json(std::move(xv)), std::move(xw));
        s.place(lists[1]->symbol, InputValue::of_json(std::move(yv)), std::move(yw));
        return;
    }
}

// "height weight / 160 55 / 170 68 / ...", "BMI | Insulin / 22.1 | 6.8 /
// ...": two column names and then the pairs row by row, for two list inputs
// of paired values: the first of each row to the first input. Without a bar
// the rows are told only by the two names standing right before an even run
// of numbers set apart by blanks, at least three rows, with no colon after
// the names (which would label one list).
void read_headed_pair_rows(ReadState& s) {
    std::vector<const ProcedureInput*> lists = unfilled_list_inputs(s.procedure.inputs, s.placed);
    if (lists.size() != 2 || lists[0]->type != "vector" || lists[1]->type != "vector") return;
    // Two variables measured on the same units, not two measurements of a pair.
    if (!std::all_of(lists.begin(), lists.end(),
                     [](const ProcedureInput* in) { return lower_text(in->meaning).find("variable") != std::string::npos; }))
        return;
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    // "spearman correlation 3 1 4 ...": the name of a capability is no column name.
    auto column_name = [&](std::size_t k) {
        if (!is_word(s.tokens[k])) return false;
        const std::string& w = s.tokens[k].lower;
        if (w == lower_text(lists[0]->symbol) || w == lower_text(lists[1]->symbol)) return true;
        return !is_stop_word(w) && !names_some_capability(s.index, normalize_word(w));
    };
    auto bar_at = [&](std::size_t k) { return k < s.n && s.tokens[k].text == "|"; };
    for (std::size_t i = 3; i < s.n; ++i) {
        if (!number_at(i) || number_at(i - 1)) continue;
        // The header: a name, a bar or not, a name, right before the first row.
        const bool barred = bar_at(i + 1);
        std::size_t h = i;
        if (!column_name(h - 1)) continue;
        --h;
        if (barred) {
            while (h > 0 && is_word(s.tokens[h - 1]) && !bar_at(h - 1) && i - h < 3) --h;
            if (h == 0 || !bar_at(h - 1)) continue;
            --h;
            if (h == 0 || !column_name(h - 1)) continue;
        } else if (!column_name(h - 1)) {
            continue;
        } else {
            // "Ages 25 32 41 and blood pressure 118 121 130": numbers before the
            // names make them a second list's label, not a header.
            bool before = false;
            for (std::size_t t = 0; t + 1 < h && !before; ++t) before = number_at(t);
            if (before) continue;
        }
        // "x y" names both lists or neither: "for rho x 1 2 3 ... y 4 5 6" labels one list.
        const auto symbol_at = [&](std::size_t t) {
            return word_at(s, t, lower_text(lists[0]->symbol)) || word_at(s, t, lower_text(lists[1]->symbol));
        };
        if (symbol_at(h - 1) != symbol_at(i - 1)) continue;
        std::vector<std::pair<std::size_t, std::size_t>> rows;
        std::size_t k = i;
        while (rows.size() < 2000 && number_at(k)) {
            std::size_t second = k + 1;
            if (barred) {
                if (!bar_at(second)) break;
                ++second;
            }
            if (!number_at(second)) break;
            if (!barred && !(s.tokens[k].space_before && s.tokens[second].space_before)) break;
            rows.emplace_back(k, second);
            k = second + 1;
        }
        if (rows.size() < 3) continue;
        // The run ends the rows: no number or comma goes on from it.
        if (k < s.n && (s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].text == "," || bar_at(k))) continue;
        // Nor does a labelled list follow it ("x 1 2 3 4 y 5 6 7 8").
        if (k + 1 < s.n && is_word(s.tokens[k]) && s.tokens[k + 1].kind == QuestionTokenKind::Number) continue;
        json::Value xv = json::Value::array(), xw = json::Value::array(), yv = json::Value::array(),
                    yw = json::Value::array();
        for (const auto& [a, b] : rows) {
            xv.push_back(json::Value(s.tokens[a].value));
            xw.push_back(written_number(s.tokens[a]));
            yv.push_back(json::Value(s.tokens[b].value));
            yw.push_back(written_number(s.tokens[b]));
            s.used[a] = s.used[b] = true;
            if (barred) s.used[a + 1] = true;
        }
        s.place(lists[0]->symbol, InputValue::of_json(std::move(xv)), std::move(xw));
        s.place(lists[1]->symbol, InputValue::of_json(std::move(yv)), std::move(yw));
        return;
    }
}

// "on the same 5 days", "with the same six pupils": the units measured
// again under every treatment are the blocks; their count so stated says
// whether the rows or the columns are the blocks when the table's sides
// differ in length. ("Each of" names blocks and treatments alike.)
TableWay way_by_repeated_units(const ReadState& s, const WordTable& table, std::string_view meaning) {
    if (lower_text(meaning).find("one row per block") == std::string::npos || table.cells.empty()) return TableWay::Unclear;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return TableWay::Unclear;
    std::optional<TableWay> way;
    auto note = [&](double count) {
        TableWay w = TableWay::Unclear;
        if (count == rows) w = TableWay::AsWritten;
        else if (count == cols) w = TableWay::Turned;
        if (w == TableWay::Unclear) return;
        way = way && *way != w ? TableWay::Unclear : w;
    };
    auto count_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number &&
               std::find(table.tokens.begin(), table.tokens.end(), k) == table.tokens.end();
    };
    // "tried the same three diets" names the treatments; only the units a
    // measure was taken on, by or at are the blocks.
    static constexpr std::string_view kOn[] = {"on", "with", "for", "over", "by", "from", "to", "in", "at", "across", "of"};
    // "timed the same 4 people", "weighed the same six pigs": what a verb of
    // measuring is said of is measured again, so it is the blocks too.
    static constexpr std::string_view kMeasured[] = {"timed", "measured", "weighed", "tested", "surveyed", "monitored"};
    for (std::size_t i = 2; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "same") || !count_at(i + 1) || !word_at(s, i - 1, "the")) continue;
        if (std::any_of(std::begin(kOn), std::end(kOn), [&](std::string_view w) { return word_at(s, i - 2, w); }) ||
            std::any_of(std::begin(kMeasured), std::end(kMeasured), [&](std::string_view w) { return word_at(s, i - 2, w); }))
            note(s.tokens[i + 1].value);
    }
    // "on each of five walls", "for each of the 6 days": the same units again.
    for (std::size_t i = 1; i + 2 < s.n; ++i) {
        if (!word_at(s, i, "each") || !word_at(s, i + 1, "of")) continue;
        const std::size_t c = word_at(s, i + 2, "the") ? i + 3 : i + 2;
        if (count_at(c) && std::any_of(std::begin(kOn), std::end(kOn), [&](std::string_view w) {
                return w != "of" && word_at(s, i - 1, w);
            }))
            note(s.tokens[c].value);
    }
    return way.value_or(TableWay::Unclear);
}

// "Five crews each tried three sealants", "Five giraffes were each offered
// three browse types", "Five of us each scored three gels": the units said
// to do or get something each are measured again under every treatment, so
// their count says which side of the table holds the blocks; a count of the
// things each tried, when said, must be the other side.
TableWay way_by_each_subject(const ReadState& s, const WordTable& table, std::string_view meaning) {
    if (lower_text(meaning).find("one row per block") == std::string::npos || table.cells.empty()) return TableWay::Unclear;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return TableWay::Unclear;
    auto count_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number &&
               std::find(table.tokens.begin(), table.tokens.end(), k) == table.tokens.end();
    };
    std::optional<TableWay> way;
    for (std::size_t e = 2; e < s.n; ++e) {
        if (!word_at(s, e, "each") || word_at(s, e + 1, "of")) continue;
        // The count of the subject, one to three words before "each".
        std::optional<std::size_t> subject;
        for (std::size_t k = e - 1, words = 0; k > 0 && words < 4; --k, ++words) {
            if (!is_word(s.tokens[k])) break;
            if (count_at(k - 1)) { subject = k - 1; break; }
        }
        if (!subject || s.tokens[*subject + 1].kind == QuestionTokenKind::Number) continue;
        const double blocks = s.tokens[*subject].value;
        if (blocks != rows && blocks != cols) continue;
        // "each tried three sealants": the treatments' count, when said, is the other side.
        std::size_t t = e + 1;
        if (t < s.n && is_word(s.tokens[t])) ++t;
        // "Three diets were each given to five pigs", "each tried by": the
        // subject is what was given, not whom it was given to.
        static constexpr std::string_view kPrepositions[] = {"to", "by", "on", "with", "at", "in", "for", "across", "over"};
        if (std::any_of(std::begin(kPrepositions), std::end(kPrepositions), [&](std::string_view w) { return word_at(s, t, w); }))
            continue;
        while (t < s.n && (word_at(s, t, "the") || word_at(s, t, "my") || word_at(s, t, "our") || word_at(s, t, "all")))
            ++t;
        if (count_at(t) && s.tokens[t].value != (blocks == rows ? cols : rows)) continue;
        const TableWay w = blocks == rows ? TableWay::AsWritten : TableWay::Turned;
        way = way && *way != w ? TableWay::Unclear : w;
    }
    return way.value_or(TableWay::Unclear);
}

// "on 5 websites (websites are the blocks)", "three shifts (the blocks)",
// "five weekdays (blocks)", "5 age groups ... with the age groups as blocks":
// the units the question calls the blocks, counted where they are named,
// tell whether the rows or the columns are the blocks when the table's
// sides differ in length. A count of some other thing says nothing.
TableWay way_by_named_blocks(const ReadState& s, const WordTable& table, std::string_view meaning) {
    if (lower_text(meaning).find("one row per block") == std::string::npos || table.cells.empty()) return TableWay::Unclear;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return TableWay::Unclear;
    auto noun = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower) ? normalize_word(s.tokens[k].lower)
                                                                                     : std::string();
    };
    auto blocks_at = [&](std::size_t k) { return word_at(s, k, "blocks") || word_at(s, k, "block"); };
    // The words marked as the blocks.
    std::vector<std::string> marked;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!blocks_at(i)) continue;
        std::size_t b = i;
        if (word_at(s, b - 1, "the")) --b;
        if (b == 0) continue;
        // "weekdays (blocks)", "shifts (the blocks)"
        if (s.tokens[b - 1].text == "(" && i + 1 < s.n && s.tokens[i + 1].text == ")" && b >= 2) {
            marked.push_back(noun(b - 2));
            continue;
        }
        // "websites are the blocks", "the age groups as blocks", "sites used as blocks"
        if (b >= 2 && (word_at(s, b - 1, "are") || word_at(s, b - 1, "as") || word_at(s, b - 1, "were")))
            marked.push_back(noun(b - 2));
        else if (b >= 3 && word_at(s, b - 1, "as") && (word_at(s, b - 2, "used") || word_at(s, b - 2, "treated")))
            marked.push_back(noun(b - 3));
    }
    std::erase(marked, std::string());
    if (marked.empty()) return TableWay::Unclear;
    auto counted = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number &&
               std::find(table.tokens.begin(), table.tokens.end(), k) == table.tokens.end();
    };
    std::optional<TableWay> way;
    for (std::size_t i = 1; i < s.n; ++i) {
        const std::string w = noun(i);
        if (w.empty() || std::find(marked.begin(), marked.end(), w) == marked.end()) continue;
        // "5 websites", "5 age groups": the count just before the noun, or one word before it.
        std::optional<std::size_t> at;
        if (counted(i - 1)) at = i - 1;
        else if (i >= 2 && is_word(s.tokens[i - 1]) && counted(i - 2)) at = i - 2;
        if (!at) continue;
        const double count = s.tokens[*at].value;
        TableWay w2 = TableWay::Unclear;
        if (count == rows) w2 = TableWay::AsWritten;
        else if (count == cols) w2 = TableWay::Turned;
        if (w2 == TableWay::Unclear) continue;
        way = way && *way != w2 ? TableWay::Unclear : w2;
    }
    return way.value_or(TableWay::Unclear);
}

std::vector<UnitRange> unit_ranges(const ReadState& s) {
    std::vector<UnitRange> out;
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    for (std::size_t i = 1; i + 1 < s.n && out.size() < 8; ++i) {
        if (!number(i) || s.used[i] || s.tokens[i].value != 1.0 || s.tokens[i].text != "1") continue;
        if (!is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower) || word_at(s, i - 1, "from") ||
            word_at(s, i - 1, "between"))
            continue;
        std::size_t last = i + 1;
        const std::string& sep = s.tokens[i + 1].text;
        if (word_at(s, i + 1, "to") || sep == "-" || sep == "\u2013" || sep == "\u2014") last = i + 2;
        if (!number(last) || s.used[last]) continue;
        // "1-4" may be read as 1 and -4.
        const double n = last == i + 1 ? -s.tokens[last].value : s.tokens[last].value;
        if (last == i + 1 && !s.tokens[last].text.starts_with("-")) continue;
        if (n < 2 || n > 50 || n != std::floor(n)) continue;
        if (number(last + 1)) continue;
        out.push_back({i, last, n});
    }
    return out;
}

// A range that numbers the units of the table's rows or columns is set aside
// while the table is read, and kept aside only when its count is a side of
// the table read; otherwise it stays a stated value.
void read_tables(ReadState& s) {
    std::vector<std::size_t> masked;
    std::vector<UnitRange> ranges;
    const bool takes_matrix = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return in.type == "matrix" && !s.placed.contains(in.symbol);
    });
    if (takes_matrix) ranges = unit_ranges(s);
    for (const UnitRange& r : ranges)
        for (std::size_t k = r.from; k <= r.to; ++k)
            if (!s.used[k]) { s.used[k] = true; masked.push_back(k); }
    read_tables_as_written(s);
    if (masked.empty()) return;
    std::size_t rows = 0, cols = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix") continue;
        auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) continue;
        const json::Array* a = it->second.as_json().if_array();
        if (!a || a->empty() || !(*a)[0].if_array()) continue;
        rows = a->size();
        cols = (*a)[0].if_array()->size();
    }
    for (const UnitRange& r : ranges) {
        if (rows > 0 && (r.last == static_cast<double>(rows) || r.last == static_cast<double>(cols))) continue;
        for (std::size_t k = r.from; k <= r.to; ++k)
            if (std::find(masked.begin(), masked.end(), k) != masked.end()) s.used[k] = false;
    }
}

// The naming words of one side of a matrix input's meaning: "one row per
// block (subject)" gives block and subject.
std::vector<std::string> side_words(std::string_view meaning, std::string_view side) {
    const std::string lower = lower_text(meaning);
    const std::string key = "one " + std::string(side) + " per ";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return {};
    std::size_t end = lower.size();
    for (std::string_view stop : {",", " and "})
        if (const std::size_t e = lower.find(stop, at); e != std::string::npos) end = std::min(end, e);
    std::string phrase = lower.substr(at + key.size(), end - at - key.size());
    for (char& c : phrase)
        if (c == '(' || c == ')') c = ' ';
    return content_words(phrase);
}

// "6 clients rated 4 satisfaction items", "a 4-question form": a count said
// of what the meaning puts along one side names that side's length, so it
// tells the table's way when its sides differ. It outweighs a way read from
// the words near a label of the user's own ("clients rated ... items" says
// what the clients rated, not that they are the items), never a label that is
// itself a side's word.
TableWay way_by_counted_sides(const ReadState& s, const WordTable& table, std::string_view meaning, TableWay way) {
    if (table.cells.empty()) return way;
    const double rows = static_cast<double>(table.cells.size()), cols = static_cast<double>(table.cells[0].size());
    if (rows == cols) return way;
    const std::vector<std::string> row_words = side_words(meaning, "row"), col_words = side_words(meaning, "column");
    if (row_words.empty() || col_words.empty()) return way;
    auto in = [](const std::vector<std::string>& ws, const std::string& w) {
        return std::find(ws.begin(), ws.end(), w) != ws.end();
    };
    // A questionnaire's items are its questions.
    auto side_of = [&](std::string w) {
        if (w == "question" && in(col_words, "item")) w = "item";
        if (in(row_words, w) && !in(col_words, w)) return 1;
        if (in(col_words, w) && !in(row_words, w)) return 2;
        return 0;
    };
    std::optional<TableWay> counted;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number ||
            std::find(table.tokens.begin(), table.tokens.end(), i) != table.tokens.end())
            continue;
        const double count = s.tokens[i].value;
        if (count != rows && count != cols) continue;
        // The counted noun, after at most one describing word ("4 satisfaction items").
        std::size_t k = i + 1;
        if (k < s.n && s.tokens[k].text == "-" && !s.tokens[k].space_before) ++k;
        int side = 0;
        for (std::size_t words = 0; k < s.n && words < 2 && is_word(s.tokens[k]); ++k, ++words)
            if ((side = side_of(normalize_word(s.tokens[k].lower))) != 0) break;
        if (side == 0) continue;
        const bool along_rows = (side == 1) == (count == rows);
        const TableWay w = along_rows ? TableWay::AsWritten : TableWay::Turned;
        if (counted && *counted != w) return way;
        counted = w;
    }
    if (!counted || *counted == way) return way;
    if (way == TableWay::Unclear) return *counted;
    // Only a way read from nearby words gives way to the counts.
    bool literal = false;
    for (const std::string& h : table.heads)
        literal = literal || h == "row" || h == "column" || side_of(h) != 0;
    return way == TableWay::Turned && !literal ? *counted : TableWay::Unclear;
}

// "client A: ...", "swimmer 1: ...", "day 3: ...": rows labelled by a person
// or by a stretch of time are the units measured under every column, the
// respondents or blocks, not the things they rated or tried.
TableWay way_by_unit_label(const WordTable& table, std::string_view meaning) {
    const std::vector<std::string> row_words = side_words(meaning, "row"), col_words = side_words(meaning, "column");
    const bool units = std::any_of(row_words.begin(), row_words.end(), [](const std::string& w) {
        return w == "respondent" || w == "block" || w == "subject";
    });
    if (!units || table.heads.empty()) return TableWay::Unclear;
    static constexpr std::string_view kUnits[] = {
        "client",  "officer", "swimmer", "member",  "child",   "guest",   "worker",  "trainee", "cyclist",
        "rider",   "driver",  "reader",  "user",    "tester",  "learner", "parent",  "teacher", "doctor",
        "farmer",  "shearer", "diner",   "visitor", "resident", "candidate", "applicant", "staff",
        "day",     "week",    "month",   "year",    "session", "shift",   "night",   "morning", "evening"};
    const std::string& head = table.heads[0];
    if (std::find(std::begin(kUnits), std::end(kUnits), head) == std::end(kUnits) ||
        std::find(col_words.begin(), col_words.end(), head) != col_words.end())
        return TableWay::Unclear;
    for (const std::string& h : table.heads)
        if (h != head) return TableWay::Unclear;
    return TableWay::AsWritten;
}

void read_tables_as_written(ReadState& s) {
    const ProcedureInput* matrix = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "matrix" && !s.placed.contains(in.symbol)) { matrix = &in; break; }
    if (!matrix) return;
    if (auto rows = bracket_rows(s)) {
        // "k = 5 subgroups, n = 4: {...}, ...", "subgroups (n = 3)": the counts
        // of rows and of values per row restate the table's shape.
        const double height = static_cast<double>(rows->size()), width = static_cast<double>(rows->at(0).size());
        for (std::size_t i = 0; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
            // "n = 4" was set aside unread, n being no input here.
            const auto foreign = std::find(s.foreign_assigned.begin(), s.foreign_assigned.end(), i);
            if (s.used[i] && foreign == s.foreign_assigned.end()) continue;
            const double x = s.tokens[i].value;
            std::size_t k = i;
            if (k > 0 && s.tokens[k - 1].text == "=") --k;
            const bool per_row = k > 0 && k < i && word_at(s, k - 1, "n");
            const bool row_count = (k > 0 && k < i && word_at(s, k - 1, "k")) ||
                                   word_at(s, i + 1, "subgroups") || word_at(s, i + 1, "samples") ||
                                   word_at(s, i + 1, "groups");
            if (!(per_row && x == width) && !(row_count && x == height)) continue;
            s.used[i] = true;
            if (foreign != s.foreign_assigned.end()) {
                s.foreign_assigned.erase(foreign);
                if (s.reading.unread > 0) --s.reading.unread;
            }
        }
        s.place(matrix->symbol, InputValue::of_json(std::move(*rows)));
        return;
    }
    auto table = find_word_table(s.tokens, s.used);
    // Cells that name their column before the count: the larger table wins.
    if (auto prefixed = find_prefixed_table(s.tokens, s.used)) {
        auto size = [](const WordTable& t) {
            std::size_t k = 0;
            for (const auto& row : t.cells) k += row.size();
            return k;
        };
        if (!table || size(*prefixed) > size(*table)) table = std::move(prefixed);
    }
    if (!table) return;
    // "y = 4, 6, 9; x1 = 1, 2, 3; ...": a row named by a list input's own
    // symbol is that list, so the rows are lists named one by one, not a table.
    for (const auto& row : table->cells) {
        std::size_t k = row.empty() ? 0 : row[0];
        if (k >= 2 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) k -= 1;
        if (k == 0 || !is_word(s.tokens[k - 1])) continue;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "vector" && lower_text(in.symbol) == s.tokens[k - 1].lower) return;
    }
    if (parenthesized(s, *table)) {
        // "(size, age, price): (15, 10, 250), ...": the response's column goes to the response list.
        const auto names = row_names(s, table->cells[0][0] - 1);
        const ProcedureInput* response = nullptr;
        std::size_t vectors = 0;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "vector" && !s.placed.contains(in.symbol)) { response = &in; ++vectors; }
        if (vectors == 1 && names.size() == table->cells[0].size() && names.size() >= 3) {
            if (const auto c = response_column(s, names, *response)) {
                std::vector<std::vector<std::size_t>> rest;
                for (const auto& row : table->cells) {
                    rest.emplace_back();
                    for (std::size_t k = 0; k < row.size(); ++k)
                        if (k != *c) rest.back().push_back(row[k]);
                }
                place_table(s, *matrix, rest, table->tokens);
                place_column(s, *response, table->cells, *c);
                return;
            }
        }
    }
    if (read_response_and_predictor_rows(s, *table, *matrix)) return;
    TableWay way = table_way(*table, matrix->meaning, s.tokens, s.model.pack.lexicon);
    way = way_by_counted_sides(s, *table, matrix->meaning, way);
    if (way == TableWay::Unclear) way = way_by_repeated_units(s, *table, matrix->meaning);
    if (way == TableWay::Unclear) way = way_by_named_blocks(s, *table, matrix->meaning);
    if (way == TableWay::Unclear) way = way_by_each_subject(s, *table, matrix->meaning);
    if (way == TableWay::Unclear) way = way_by_unit_label(*table, matrix->meaning);
    if (way == TableWay::Unclear) {
        for (std::size_t k : table->tokens) s.used[k] = true;
        s.reading.table_tokens = table->tokens;
        s.doubt("which way the table runs is not clear from its labels");
        return;
    }
    place_table(s, *matrix, way == TableWay::Turned ? turned_table(table->cells) : table->cells, table->tokens);
}

}  // namespace reader

}  // namespace qv
