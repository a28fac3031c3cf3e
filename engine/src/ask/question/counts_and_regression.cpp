// Category counts, lists named by their symbols, and the response and
// predictors of a regression.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// Counts written each with its category, after it ("45 red, 38 blue and 25
// black") or before it ("Mon 42, Tue 35, Wed 38"), for an input of counts
// per category.
void read_category_counts(ReadState& s) {
    const ProcedureInput* counts = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) && in.meaning.find("counts per category") != std::string::npos) {
            counts = &in;
            break;
        }
    if (!counts) return;
    // "O 47, A 38, B 11, AB 4": capital letters name categories too (blood
    // groups, grades), though "a" or "o" alone would be passed over as words.
    auto capitals = [&](std::size_t k) {
        const std::string& t = s.tokens[k].text;
        return !t.empty() && t.size() <= 2 &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    auto is_name = [&](std::size_t k) {
        return k < s.n && !s.used[k] && is_word(s.tokens[k]) && s.tokens[k].lower != "and" &&
               (!is_stop_word(s.tokens[k].lower) || capitals(k));
    };
    auto is_count = [&](std::size_t k) {
        return k < s.n && !s.used[k] && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value >= 0.0 &&
               s.tokens[k].value == std::floor(s.tokens[k].value);
    };
    auto linking_verb = [&](std::size_t k) {
        return word_at(s, k, "are") || word_at(s, k, "were") || word_at(s, k, "is") || word_at(s, k, "was");
    };
    // "58 jobs from the wards, 41 from theatres": the category said after a
    // preposition, up to three words before the comma, "and" or the
    // sentence's end. The index past it, or 0.
    auto category_after_preposition = [&](std::size_t k) -> std::size_t {
        if (!(word_at(s, k, "from") || word_at(s, k, "in") || word_at(s, k, "at") || word_at(s, k, "on") ||
              word_at(s, k, "for") || word_at(s, k, "by")))
            return 0;
        std::size_t m = k + 1, taken = 0;
        bool named = false;
        if (word_at(s, m, "the")) ++m;
        while (m < s.n && taken < 3 && s.tokens[m].text != "," && !word_at(s, m, "and") &&
               s.tokens[m].kind != QuestionTokenKind::Number && s.tokens[m].kind != QuestionTokenKind::List &&
               !sentence_end(s.tokens[m])) {
            named = named || (is_word(s.tokens[m]) && !s.used[m]);
            ++m, ++taken;
        }
        if (!named || (m < s.n && s.tokens[m].text != "," && !word_at(s, m, "and") && !sentence_end(s.tokens[m])))
            return 0;
        return m;
    };
    for (const bool name_first : {false, true}) {
        for (std::size_t i = 0; i < s.n; ++i) {
            std::vector<std::size_t> at;
            std::size_t j = i, timed = 0;
            while (at.size() < 2000) {
                std::size_t num = j, k = j;
                if (name_first) {
                    if (!is_name(k)) break;
                    // "jacket potato 38": a category of two words.
                    if (!is_count(k + 1) && is_name(k + 1) && is_count(k + 2)) ++k;
                    num = k + 1;
                    if (!is_count(num)) break;
                    k = num + 1;
                    // "A 14 times, B 9 times": how often, said for each count.
                    if (word_at(s, k, "times")) ++k, ++timed;
                } else {
                    if (!is_count(k)) break;
                    // "55 were white, 38 brown": a count linked to its category by a verb.
                    const bool linked = linking_verb(k + 1) && is_name(k + 2);
                    const std::size_t placed_by = category_after_preposition(k + 1);
                    if (!linked && !is_name(k + 1) && !placed_by) break;
                    if (placed_by) {
                        k = placed_by;
                    } else {
                        k += linked ? 3 : 2;
                        if (is_name(k)) ++k;  // "32 wrinkled green"
                        if (const std::size_t after = category_after_preposition(k)) k = after;
                    }
                }
                at.push_back(num);
                const std::size_t past = k;
                if (k < s.n && s.tokens[k].text == ",") ++k;
                if (k < s.n && s.tokens[k].lower == "and") ++k;
                // Without a mark between them, a name and its count go on only
                // when a further name and count follow ("Mon 23 Tue 17 ...").
                if (name_first && k == past && !(is_name(k) && is_count(k + 1))) break;
                j = k;
            }
            // "red 48 times, pink 35": "times" said of one count only leaves
            // the others' sense open.
            if (at.size() < 3 || (timed != 0 && timed != at.size())) continue;
            // "mon 34 tue 28 ... fri 42": a name before the first count and a
            // count after the last name show each name comes first.
            if (!name_first && at.front() > 0 && is_name(at.front() - 1) && is_count(j)) continue;
            // "90 seedlings, 41 are clover, 30 rye and 19 fescue": a first
            // count that is the sum of the rest is their whole, no category.
            if (at.size() >= 4) {
                double rest = 0.0;
                for (std::size_t k = 1; k < at.size(); ++k) rest += s.tokens[at[k]].value;
                if (rest == s.tokens[at.front()].value) {
                    s.used[at.front()] = true;
                    at.erase(at.begin());
                }
            }
            json::Value v = json::Value::array(), w = json::Value::array();
            for (std::size_t k : at) {
                v.push_back(json::Value(s.tokens[k].value));
                w.push_back(written_number(s.tokens[k]));
            }
            for (std::size_t k = i; k <= at.back() + (name_first ? 0 : 1); ++k) s.used[k] = true;
            s.place(counts->symbol, InputValue::of_json(std::move(v)), std::move(w));
            return;
        }
    }
}

// Lists each written right after a list input's own symbol ("x 10.2 11.5 ...
// and y 9.7 ...", "y = 4, 6, 9; x1 = 1, 2, 3; x2 = ..."): every list to its
// symbol; lists named x1, x2, ... are the columns of a matrix of predictors.
bool read_lists_by_symbol(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    auto& found = s.found;
    std::vector<const ProcedureInput*> to(found.size(), nullptr);
    std::vector<std::size_t> columns;  // found entries named x1, x2, ... in order
    const ProcedureInput* matrix = nullptr;
    for (const ProcedureInput* in : lists)
        if (in->type == "matrix" && in->symbol == "X") matrix = in;
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (!found[r].second.is_array() || array_depth(found[r].second) != 1) return false;
        std::size_t k = found[r].first;
        // "x1 = (1, 2, 3)": a run of numbers found inside its parenthesis.
        if (k > 0 && s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k - 1].text == "(") --k;
        if (k > 0 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) --k;
        if (k == 0 || !is_word(s.tokens[k - 1])) return false;
        const QuestionToken& label = s.tokens[k - 1];
        for (const ProcedureInput* in : lists)
            if (in->type == "vector" && in->symbol == label.text) to[r] = in;
        if (!to[r] && matrix && label.lower == "x" + std::to_string(columns.size() + 1)) {
            columns.push_back(r);
            continue;
        }
        if (!to[r]) return false;
        for (std::size_t q = 0; q < r; ++q)
            if (to[q] == to[r]) return false;
    }
    if (!columns.empty()) {
        if (columns.size() < 2) return false;
        const std::size_t rows = found[columns[0]].second.size();
        json::Value m = json::Value::array(), w = json::Value::array();
        for (std::size_t i = 0; i < rows; ++i) {
            json::Value row = json::Value::array(), row_w = json::Value::array();
            for (std::size_t r : columns) {
                if (found[r].second.size() != rows) return false;
                row.push_back(found[r].second.at(i));
                const auto written = written_list(s, r);
                row_w.push_back(written ? written->at(i) : found[r].second.at(i));
            }
            m.push_back(std::move(row));
            w.push_back(std::move(row_w));
        }
        s.place(matrix->symbol, InputValue::of_json(std::move(m)), std::move(w));
    }
    for (std::size_t r = 0; r < found.size(); ++r)
        if (to[r]) s.place(to[r]->symbol, InputValue::of_json(found[r].second), written_list(s, r));
    found.clear();
    return true;
}

// The words that label a list written right after them ("hours of study:",
// "route time y (min) =", "predictor A"): back from the list over a "=" or
// ":" and a bracketed unit, up to four words.
std::vector<std::string> list_label_words(const ReadState& s, std::size_t at) {
    std::vector<std::string> out;
    std::size_t k = at;
    if (k > 0 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) --k;
    if (k > 0 && s.tokens[k - 1].text == ")") {
        std::size_t open = k - 1;
        while (open > 0 && s.tokens[open].text != "(" && k - open < 6) --open;
        if (s.tokens[open].text != "(") return out;
        k = open;
    }
    while (k > 0 && out.size() < 4 && (is_word(s.tokens[k - 1]) || s.tokens[k - 1].kind == QuestionTokenKind::Symbol)) {
        const QuestionToken& t = s.tokens[k - 1];
        if (!is_word(t)) break;
        out.push_back(normalize_word(t.lower));
        --k;
    }
    return out;
}

std::vector<RegressionPhrase> regression_phrases(const ReadState& s) {
    std::vector<RegressionPhrase> out;
    auto plain_word = [&](std::size_t k) { return k < s.n && is_word(s.tokens[k]) && !is_stop_word(s.tokens[k].lower); };
    // The predictors' words after the phrase's "on"/"from", to the sentence's end.
    auto predictors_from = [&](std::size_t k, RegressionPhrase& p) {
        for (std::size_t steps = 0; k < s.n && steps < 12; ++k, ++steps) {
            const QuestionToken& t = s.tokens[k];
            if (sentence_end(t) || t.text == ":" || t.kind == QuestionTokenKind::Number ||
                t.kind == QuestionTokenKind::List)
                break;
            if (plain_word(k)) p.predictors.insert(normalize_word(t.lower));
        }
        p.to = k;
    };
    // Up to three words right before `k` (over "the"), as the response's.
    auto response_before = [&](std::size_t k, RegressionPhrase& p) {
        while (k > 0 && p.response.size() < 3 && is_word(s.tokens[k - 1])) {
            if (!is_stop_word(s.tokens[k - 1].lower)) p.response.insert(normalize_word(s.tokens[k - 1].lower));
            else if (s.tokens[k - 1].lower != "the") break;
            --k;
        }
        p.from = k;
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        RegressionPhrase p;
        if (is_word(s.tokens[i]) && (w == "predicted" || w == "explained" || w == "modelled" || w == "modeled" ||
                                     w == "regressed")) {
            // "exam score is predicted from hours of revision"
            if (i < 2 || !(word_at(s, i - 1, "is") || word_at(s, i - 1, "are") || word_at(s, i - 1, "was") ||
                           word_at(s, i - 1, "were")))
                continue;
            if (!(word_at(s, i + 1, "from") || word_at(s, i + 1, "by") || word_at(s, i + 1, "on") ||
                  word_at(s, i + 1, "using")))
                continue;
            response_before(i - 1, p);
            predictors_from(i + 2, p);
        } else if (s.tokens[i].text == "~") {
            // "completed ~ committed + on leave"
            response_before(i, p);
            predictors_from(i + 1, p);
        } else if (is_word(s.tokens[i]) && (w == "regress" || w == "predict" || w == "predicting" ||
                                            (w == "regression" && word_at(s, i + 1, "of")))) {
            std::size_t k = i + 1 + (w == "regression" ? 1 : 0);
            bool closed = false;
            for (std::size_t steps = 0; k < s.n && steps < 10; ++k, ++steps) {
                if (word_at(s, k, "on") || word_at(s, k, "from") || word_at(s, k, "using")) { closed = true; break; }
                // "predict employee salary (in $k) from": a unit in brackets is passed over.
                if (s.tokens[k].text == "(") {
                    std::size_t close = k + 1;
                    while (close < s.n && close < k + 6 && s.tokens[close].text != ")") ++close;
                    if (close >= s.n || s.tokens[close].text != ")") break;
                    k = close;
                    continue;
                }
                if (!is_word(s.tokens[k])) break;
                if (plain_word(k)) p.response.insert(normalize_word(s.tokens[k].lower));
            }
            if (!closed) continue;
            p.from = i;
            predictors_from(k + 1, p);
        } else {
            continue;
        }
        for (const std::string& r : p.response) p.predictors.erase(r);
        if (!p.response.empty() && !p.predictors.empty()) out.push_back(std::move(p));
    }
    return out;
}

// "regress yield on rainfall and fertilizer", "the regression of price on
// area", "predict house price from size": the words that name the response.
WordSet named_response_words(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        std::size_t k = i + 1;
        if (w == "regression" && word_at(s, k, "of")) ++k;
        else if (w != "regress" && w != "predict" && w != "predicting" && w != "model" && w != "explain") continue;
        WordSet words;
        bool closed = false;
        for (std::size_t steps = 0; k < s.n && steps < 4; ++k, ++steps) {
            if (word_at(s, k, "on") || word_at(s, k, "from") || word_at(s, k, "using")) { closed = true; break; }
            if (!is_word(s.tokens[k])) break;
            if (!is_stop_word(s.tokens[k].lower)) words.insert(normalize_word(s.tokens[k].lower));
        }
        if (closed) out.insert(words.begin(), words.end());
    }
    for (const RegressionPhrase& p : regression_phrases(s)) out.insert(p.response.begin(), p.response.end());
    return out;
}

// Whether a list's label names the response ("y", "response", a word the
// question names as the response) and no predictor ("x", "x1").
bool labels_the_response(const std::vector<std::string>& label, const WordSet& named) {
    const bool response = std::any_of(label.begin(), label.end(), [&](const std::string& w) {
        return w == "y" || w == "response" || w == "dependent" || w == "outcome" || named.contains(w);
    });
    const bool predictor = std::any_of(label.begin(), label.end(), [](const std::string& w) {
        return w == "predictor" || w == "x" || w == "independent" || w.starts_with("x1") || w.starts_with("x2");
    });
    return response && !predictor;
}

// "yield 3.1, 3.8, ...; rainfall 410, ...; fertilizer 50, ...; regress yield
// on rainfall and fertilizer", "response 3.2 ..., predictor A ..., predictor
// B ...": three lists or more of one length for a matrix of predictors and a
// response; the one list labelled as the response (by "y", "response", or
// the words the question regresses) is it, the others in order are the
// predictors' columns. No such one list: nothing is read here.
bool read_response_and_predictor_lists(ReadState& s, const std::vector<const ProcedureInput*>& lists) {
    const ProcedureInput* matrix = nullptr;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput* in : lists) {
        const std::string m = lower_text(in->meaning);
        if (in->type == "matrix" && m.find("predictor") != std::string::npos) matrix = in;
        else if (in->type == "vector" && m.find("response") != std::string::npos) response = in;
    }
    auto& found = s.found;
    if (!matrix || !response || found.size() < 3) return false;
    const std::size_t rows = found[0].second.is_array() ? found[0].second.size() : 0;
    if (rows < 3) return false;
    const WordSet named = named_response_words(s);
    std::optional<std::size_t> y;
    for (std::size_t r = 0; r < found.size(); ++r) {
        if (!found[r].second.is_array() || array_depth(found[r].second) != 1 || found[r].second.size() != rows)
            return false;
        const std::vector<std::string> label = list_label_words(s, found[r].first);
        if (label.empty()) return false;
        if (!labels_the_response(label, named)) continue;
        if (y) return false;
        y = r;
    }
    if (!y) return false;
    json::Value m = json::Value::array(), w = json::Value::array();
    for (std::size_t i = 0; i < rows; ++i) {
        json::Value row = json::Value::array(), row_w = json::Value::array();
        for (std::size_t r = 0; r < found.size(); ++r) {
            if (r == *y) continue;
            row.push_back(found[r].second.at(i));
            const auto written = written_list(s, r);
            row_w.push_back(written ? written->at(i) : found[r].second.at(i));
        }
        m.push_back(std::move(row));
        w.push_back(std::move(row_w));
    }
    s.place(matrix->symbol, InputValue::of_json(std::move(m)), std::move(w));
    s.place(response->symbol, InputValue::of_json(found[*y].second), written_list(s, *y));
    found.clear();
    return true;
}

// "yield 3.1, 3.8, 2.7; rainfall 410, 480, 380; fertilizer 50, 60, 40",
// written one variable to a row: for a matrix of predictors beside a
// response list, the one row labelled as the response is that list and the
// other rows, turned, are the predictors' columns.
bool read_response_and_predictor_rows(ReadState& s, const WordTable& table, const ProcedureInput& matrix) {
    if (lower_text(matrix.meaning).find("predictor") == std::string::npos) return false;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && !s.placed.contains(in.symbol) &&
            lower_text(in.meaning).find("response") != std::string::npos)
            response = &in;
    if (!response || table.cells.size() < 3 || table.cells[0].size() < 3) return false;
    const WordSet named = named_response_words(s);
    std::optional<std::size_t> y;
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        if (table.cells[r].size() != table.cells[0].size() || table.cells[r].empty()) return false;
        const std::vector<std::string> label = list_label_words(s, table.cells[r][0]);
        if (label.empty()) return false;
        if (!labels_the_response(label, named)) continue;
        if (y) return false;
        y = r;
    }
    if (!y) return false;
    std::vector<std::vector<std::size_t>> rest;
    for (std::size_t c = 0; c < table.cells[0].size(); ++c) {
        rest.emplace_back();
        for (std::size_t r = 0; r < table.cells.size(); ++r)
            if (r != *y) rest.back().push_back(table.cells[r][c]);
    }
    place_table(s, matrix, rest, table.tokens);
    json::Value v = json::Value::array(), w = json::Value::array();
    for (std::size_t k : table.cells[*y]) {
        v.push_back(json::Value(s.tokens[k].value));
        w.push_back(written_number(s.tokens[k]));
    }
    s.place(response->symbol, InputValue::of_json(std::move(v)), std::move(w));
    return true;
}

// "(5, 60, 62), (8, 72, 74), ...", "row 1: 10, 7, 72; row 2: ...": rows of
// three values or more read whole as the predictors while the response list
// is open. The question says which column is the response: by the names
// over the rows ("(exp, edu, salary): ...") or by the order it names the
// variables before the rows ("hours of study, attendance and exam mark"
// with "the regression of mark on hours and attendance"): named after every
// predictor, the response is the last column; named before them, the first.
void split_response_column(ReadState& s) {
    const ProcedureInput* matrix = nullptr;
    const ProcedureInput* response = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string m = lower_text(in.meaning);
        if (in.type == "matrix" && m.find("predictor") != std::string::npos) matrix = &in;
        else if (in.type == "vector" && m.find("response") != std::string::npos) response = &in;
    }
    if (!matrix || !response || s.placed.contains(response->symbol)) return;
    const auto it = s.placed.find(matrix->symbol);
    if (it == s.placed.end() || it->second.kind() != InputValue::Kind::Json) return;
    const json::Array* rows = it->second.as_json().if_array();
    if (!rows || rows->size() < 3 || !(*rows)[0].if_array()) return;
    const std::size_t width = (*rows)[0].if_array()->size();
    if (width < 3) return;
    for (const json::Value& r : *rows)
        if (!r.if_array() || r.if_array()->size() != width) return;
    // The first row's first value: where the rows begin.
    const json::Number* first_number = (*rows)[0].at(0).if_number();
    if (!first_number) return;
    const double first = first_number->to_double();
    std::optional<std::size_t> start;
    for (std::size_t k = 0; k < s.n && !start; ++k) {
        if (!s.used[k]) continue;
        if (s.tokens[k].kind == QuestionTokenKind::Number && s.tokens[k].value == first) start = k;
        if (s.tokens[k].kind == QuestionTokenKind::List) {
            const auto v = list_value(s.tokens[k].text);
            if (v && array_depth(*v) == 1 && v->size() == width && v->at(0).if_number() &&
                v->at(0).if_number()->to_double() == first)
                start = k;
        }
    }
    if (!start) return;
    std::optional<std::size_t> c;
    // A row in brackets read as numbers: its names stand before its "(".
    if (*start > 0 && s.tokens[*start].kind == QuestionTokenKind::Number && s.tokens[*start - 1].text == "(") --*start;
    const std::vector<std::string> names = row_names(s, *start);
    if (names.size() == width) {
        const WordSet named = named_response_words(s);
        for (std::size_t k = 0; k < width; ++k) {
            if (names[k] != "y" && !named.contains(normalize_word(names[k]))) continue;
            if (c) return;
            c = k;
        }
    } else if (const std::vector<RegressionPhrase> phrases = regression_phrases(s); phrases.size() == 1) {
        const RegressionPhrase& p = phrases[0];
        std::optional<std::size_t> first_r, last_r, first_p, last_p;
        const std::size_t from = *start > 80 ? *start - 80 : 0;
        for (std::size_t k = from; k < *start; ++k) {
            if ((k >= p.from && k < p.to) || !is_word(s.tokens[k])) continue;
            const std::string w = normalize_word(s.tokens[k].lower);
            if (p.response.contains(w)) {
                if (!first_r) first_r = k;
                last_r = k;
            } else if (p.predictors.contains(w)) {
                if (!first_p) first_p = k;
                last_p = k;
            }
        }
        if (!first_r || !first_p) return;
        if (*last_p < *first_r) c = width - 1;
        else if (*last_r < *first_p) c = 0;
    }
    if (!c) return;
    const auto w_it = s.written.find(matrix->symbol);
    const json::Array* written = w_it != s.written.end() ? w_it->second.if_array() : nullptr;
    if (written && written->size() != rows->size()) written = nullptr;
    json::Value x = json::Value::array(), xw = json::Value::array(), y = json::Value::array(),
                yw = json::Value::array();
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const json::Value& row = (*rows)[r];
        const json::Value* row_w = written && (*written)[r].if_array() && (*written)[r].if_array()->size() == width
                                       ? &(*written)[r]
                                       : &row;
        json::Value a = json::Value::array(), aw = json::Value::array();
        for (std::size_t k = 0; k < width; ++k) {
            if (k == *c) {
                y.push_back(row.at(k));
                yw.push_back(row_w->at(k));
            } else {
                a.push_back(row.at(k));
                aw.push_back(row_w->at(k));
            }
        }
        x.push_back(std::move(a));
        xw.push_back(std::move(aw));
    }
    s.place(response->symbol, InputValue::of_json(std::move(y)), std::move(yw));
    s.place(matrix->symbol, InputValue::of_json(std::move(x)), std::move(xw));
}

// The list input each found list takes in order: the next input it fits,
// passing over optional inputs it does not fit; none when a required input
// does not fit it or the inputs are used up.
std::vector<std::optional<std::size_t>> in_order_places(const std::vector<std::pair<std::size_t, json::Value>>& found,
                                                        const std::vector<const ProcedureInput*>& lists) {
    std::vector<std::optional<std::size_t>> out(found.size());
    std::size_t p = 0;
    for (std::size_t r = 0; r < found.size(); ++r) {
        while (p < lists.size() && !fits(found[r].second, *lists[p]) && !lists[p]->required) ++p;
        if (p < lists.size() && fits(found[r].second, *lists[p])) out[r] = p++;
    }
    return out;
}

// Whether the words before the lists, where they point at all, point the way
// the lists are written: no list scores higher for another input than for its
// own in order, and no two lists would score more with their inputs swapped.
// Words that only name one of the lists ("values 1 2 3, weights 4 5 6") or
// that fit every input alike ("three groups: ...") then confirm the order.
bool words_agree_with_order(const std::vector<std::vector<float>>& m,
                            const std::vector<std::optional<std::size_t>>& places) {
    for (std::size_t r = 0; r < m.size(); ++r) {
        if (!places[r]) continue;
        for (float x : m[r])
            if (x > m[r][*places[r]]) return false;
        for (std::size_t q = r + 1; q < m.size(); ++q) {
            if (!places[q]) continue;
            const std::size_t a = *places[r], b = *places[q];
            if (m[r][b] + m[q][a] > m[r][a] + m[q][b]) return false;
        }
    }
    return true;
}

}  // namespace reader

}  // namespace qv
