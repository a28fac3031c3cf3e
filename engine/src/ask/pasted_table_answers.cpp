// Two answers pasted each with its count, as the asked answer's count out of
// their sum.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "ask/pasted_table_lines.h"
#include "ask/words.h"
#include "model/lexicon.h"
#include "search/tokens.h"
#include "text/number.h"

namespace qv {

namespace {

// The words of a label or a sentence, lower case, parted at anything that is
// no letter or digit ("On-time" is "on", "time").
std::vector<std::string> plain_words(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c != '\'') {
            if (!w.empty()) out.push_back(std::move(w));
            w.clear();
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

// "pass" and "passed", "germinated" and "germination": one word in two forms,
// their shorter one of four letters or more all but its last two said alike.
bool same_stem(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 4) return false;
    std::size_t common = 0;
    while (common < n && a[common] == b[common]) ++common;
    return common >= std::max<std::size_t>(4, n - 2);
}

bool says_stem(const std::vector<std::string>& said, const std::string& w) {
    return std::any_of(said.begin(), said.end(), [&](const std::string& s) { return same_stem(s, w); });
}

// Every word of the label said in the words beside the table.
bool label_named(const std::string& label, const std::vector<std::string>& said) {
    const std::vector<std::string> parts = plain_words(label);
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return says_stem(said, p); });
}

// "Recovered" and "Not recovered", "Germinated" and "Did not germinate", "Yes"
// and "No": one answer and its opposite.
bool opposed_answers(const std::string& a, const std::string& b, const Lexicon& words) {
    const std::string la = lower_text(trim_white_space(a)), lb = lower_text(trim_white_space(b));
    if ((words.has("cell_yes", la) && words.has("cell_no", lb)) || (words.has("cell_no", la) && words.has("cell_yes", lb))) return true;
    auto kept = [&](const std::string& label, bool& negated) {
        std::vector<std::string> out;
        for (std::string& w : plain_words(label)) {
            if (words.has("answer_negation_words", w)) negated = true;
            else out.push_back(std::move(w));
        }
        return out;
    };
    bool na = false, nb = false;
    const std::vector<std::string> wa = kept(a, na), wb = kept(b, nb);
    if (na == nb || wa.empty() || wa.size() != wb.size()) return false;
    for (std::size_t i = 0; i < wa.size(); ++i)
        if (!same_stem(wa[i], wb[i])) return false;
    return true;
}

// A whole count as written ("57", "1,204"), its value.
std::optional<double> whole_count(std::string_view cell) {
    const std::string_view c = trim_white_space(cell);
    if (c.empty() || !std::isdigit(static_cast<unsigned char>(c.front()))) return std::nullopt;
    std::string digits;
    for (char ch : c) {
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
        else if (ch != ',') return std::nullopt;
    }
    return decimal_value(digits);
}

// A label that is no answer: a total, the whole counted, a statistic.
bool no_answer_label(const std::string& label, const Lexicon& words) {
    const std::vector<std::string> parts = plain_words(label);
    if (parts.empty() || parts.size() > 4 || std::isdigit(static_cast<unsigned char>(parts.front().front()))) return true;
    return std::any_of(parts.begin(), parts.end(), [&](const std::string& w) {
        return words.has("total_labels", w) || words.has("counts_out_of", w) || words.has("statistic_in_everyday_words", w);
    });
}

// "Passed 57", "Pass: 141", "On time - 412": a line of one label and one
// whole count; the label and the count.
std::optional<std::pair<std::string, double>> answer_line(std::string_view line) {
    std::string_view t = trim_white_space(line);
    while (!t.empty() && (t.back() == '.' || t.back() == ';')) t.remove_suffix(1);
    const std::size_t blank = t.find_last_of(" \t:=");
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<double> v = whole_count(t.substr(blank + 1));
    std::string_view label = trim_white_space(t.substr(0, blank));
    while (!label.empty() && (label.back() == ':' || label.back() == '=' || label.back() == '-')) label = trim_white_space(label.substr(0, label.size() - 1));
    if (!v || label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'';
        }))
        return std::nullopt;
    return std::make_pair(std::string(label), *v);
}

}  // namespace

std::optional<std::string> two_answers_counted(const std::vector<std::pair<std::string, double>>& answers,
                                               std::string_view beside, bool headed_as_counts, const Lexicon& words) {
    if (answers.size() != 2) return std::nullopt;
    for (const auto& [label, v] : answers)
        if (no_answer_label(label, words) || v < 0 || v != std::floor(v)) return std::nullopt;
    const double sum = answers[0].second + answers[1].second;
    if (sum <= 0) return std::nullopt;
    const std::vector<std::string> said = plain_words(beside);
    // The words beside name one answer whole, whose count is asked of.
    const bool first = label_named(answers[0].first, said), second = label_named(answers[1].first, said);
    if (first == second) return std::nullopt;
    // Two answers of one question: headed as counts, one the other's opposite,
    // or a share asked of one of them ("the pass rate").
    const bool share_asked = std::any_of(said.begin(), said.end(), [&](const std::string& w) { return words.has("share_of_answers_asked", w); });
    if (!headed_as_counts && !opposed_answers(answers[0].first, answers[1].first, words) && !share_asked) return std::nullopt;
    const auto& [label, v] = first ? answers[0] : answers[1];
    return std::string(trim_white_space(label)) + ": " + format_sig(v, 15) + " of " + format_sig(sum, 15) + ".";
}

std::optional<std::string> answers_counted_in_lines(std::string_view text, const Lexicon& words) {
    if (text.find('\n') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> lines = split_at(text, '\n');
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto a = answer_line(lines[i]), b = answer_line(lines[i + 1]);
        if (!a || !b) continue;
        // Exactly two such lines: a longer run is a table of its own.
        if ((i > 0 && answer_line(lines[i - 1])) || (i + 2 < lines.size() && answer_line(lines[i + 2]))) return std::nullopt;
        std::string beside;
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (j != i && j != i + 1) beside += lines[j] + "\n";
        const std::optional<std::string> counted = two_answers_counted({*a, *b}, beside, false, words);
        if (!counted) return std::nullopt;
        std::string out;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (j == i + 1) continue;
            out += (j == 0 ? "" : "\n") + (j == i ? *counted : lines[j]);
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace qv

namespace qv {

namespace {

// "Days absent: 0 1 2 3 4 5": a label, a colon and three or more numbers
// parted by single blanks; the label and the numbers.
struct LabelledLine {
    std::string label;
    std::vector<std::string> values;
    bool blanks = false;  // the numbers parted by blanks alone
};

std::optional<LabelledLine> labelled_line(std::string_view line) {
    const std::string_view t = trim_white_space(line);
    const std::size_t colon = t.find(':');
    if (colon == std::string_view::npos) {
        // "Eggs per nest  2  3  4": the label in the first cell of a line
        // parted as tables are.
        const std::optional<CellParting> by = cell_parting_of(t);
        if (!by || *by == CellParting::Comma) return std::nullopt;
        const std::optional<std::vector<std::string>> cells = cells_parted(t, *by);
        if (!cells || cells->size() < 4 || !std::any_of(cells->front().begin(), cells->front().end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
            return std::nullopt;
        LabelledLine out{cells->front(), std::vector<std::string>(cells->begin() + 1, cells->end()), false};
        for (const std::string& v : out.values)
            if (!whole_count(v) && !decimal_value(v)) return std::nullopt;
        return out;
    }
    if (colon == 0 || t.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
    LabelledLine out;
    out.label = std::string(trim_white_space(t.substr(0, colon)));
    if (!std::any_of(out.label.begin(), out.label.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    const std::string_view rest = trim_white_space(t.substr(colon + 1));
    out.blanks = rest.find(',') == std::string_view::npos && rest.find('\t') == std::string_view::npos;
    std::string cell;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        const char c = i < rest.size() ? rest[i] : ' ';
        if (c == ' ' || c == ',' || c == '\t') {
            if (!cell.empty()) out.values.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (out.values.size() < 3) return std::nullopt;
    for (const std::string& v : out.values) {
        const bool number = std::all_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }) &&
                            std::any_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!number) return std::nullopt;
    }
    return out;
}

bool counts_up_by_one(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> v = whole_count(values[i]);
        if (!v || (i > 0 && *v != *whole_count(values[i - 1]) + 1.0)) return false;
    }
    return true;
}

// The word after "per" in a text ("eggs per nest", "per employee"), or none.
std::vector<std::string> units_after_per(std::string_view text) {
    std::vector<std::string> out;
    const std::vector<std::string> w = plain_words(text);
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
        if (w[i] == "per") out.push_back(w[i + 1]);
    return out;
}

}  // namespace

std::string lines_of_values_on_their_side(std::string_view text, const Lexicon& words) {
    if (text.find('\n') == std::string_view::npos) return std::string(text);
    std::vector<std::string> lines = split_at(text, '\n');
    bool changed = false;
    std::optional<LabelledLine> before;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<LabelledLine> line = labelled_line(lines[i]);
        std::optional<LabelledLine> next = i + 1 < lines.size() ? labelled_line(lines[i + 1]) : std::nullopt;
        // Only lines beside another of as many values are a table on its side.
        const bool paired = line && ((before && before->values.size() == line->values.size()) ||
                                     (next && next->values.size() == line->values.size()));
        if (paired && line->blanks) {
            std::string joined = line->label + ": ";
            for (std::size_t k = 0; k < line->values.size(); ++k) joined += (k == 0 ? "" : ", ") + line->values[k];
            lines[i] = joined;
            changed = true;
        }
        // "Goals per match: 0, 1, 2, 3" over "Matches: 6, 9, 4, 1": values
        // counting up by one over whole counts headed by the units the values
        // are per, said so in the label or the question, are how many units
        // had each value.
        if (paired && before && counts_up_by_one(before->values) && !counts_up_by_one(line->values) &&
            std::all_of(line->values.begin(), line->values.end(), [](const std::string& v) { return whole_count(v).has_value(); })) {
            const std::vector<std::string> label = plain_words(line->label);
            std::vector<std::string> units = units_after_per(before->label);
            if (units.empty()) units = units_after_per(text);
            if (label.size() == 1 && !words.has("counts_heading", label[0]) &&
                std::any_of(units.begin(), units.end(), [&](const std::string& u) { return same_stem(u, label[0]); })) {
                const std::size_t at = lines[i].find(line->label);
                lines[i] = lines[i].substr(0, at) + "Number of " + lower_text(line->label) + lines[i].substr(at + line->label.size());
                changed = true;
            }
        }
        before = std::move(line);
    }
    if (!changed) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\n") + lines[i];
    return out;
}

}  // namespace qv

namespace qv {

std::vector<bool> columns_of_one_unit(const std::vector<std::vector<std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    std::vector<bool> out(width, false);
    for (std::size_t m = 0; m < width; ++m) {
        std::optional<std::string> dress;
        bool same = true;
        for (const auto& r : rows) {
            if (m >= r.size() || trim_white_space(r[m]).empty()) continue;
            // What is left of the cell once its digits, points, commas and signs are gone.
            std::string rest;
            for (char c : trim_white_space(r[m]))
                if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != ',' && c != '-' && c != ' ') rest += c;
            if (rest.starts_with("\u2212")) rest.erase(0, std::string_view("\u2212").size());
            if (!dress) dress = rest;
            const std::string cell(trim_white_space(r[m]));
            same = same && *dress == rest && number_of_row_cell(cell) != cell;
        }
        out[m] = same && dress && !dress->empty();
    }
    return out;
}

std::string number_of_row_cell(const std::string& cell) {
    std::string_view t = trim_white_space(cell);
    bool negative = false;
    if (t.starts_with("-") || t.starts_with("\u2212")) {
        negative = true;
        t.remove_prefix(t.starts_with("-") ? 1 : std::string_view("\u2212").size());
    }
    bool dressed = false;
    for (std::string_view sign : {"$", "\u00a3", "\u20ac"})
        if (t.starts_with(sign)) {
            t = trim_white_space(t.substr(sign.size()));
            dressed = true;
        }
    std::size_t i = 0;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.' || t[i] == ',')) ++i;
    if (i == 0 || !std::isdigit(static_cast<unsigned char>(t[0])) || !std::isdigit(static_cast<unsigned char>(t[i - 1]))) return cell;
    // The unit after the number: letters, a slash or a micro sign, nothing else.
    const std::string_view unit = trim_white_space(t.substr(i));
    const bool letters = std::all_of(unit.begin(), unit.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '/' || (static_cast<unsigned char>(c) & 0x80) != 0;
    });
    if (!letters || (unit.empty() && !dressed)) return cell;
    std::string number(negative ? "-" : "");
    for (char c : t.substr(0, i))
        if (c != ',') number += c;
    return number;
}

}  // namespace qv

namespace qv {

namespace {

// "Week 14  3", "Plot 11\t2.1": a label of a word and its number, and one
// value, parted as table cells are; the label's word and the two cells.
struct NumberedRow {
    std::string word, label, value;
};

std::optional<NumberedRow> numbered_row(std::string_view line) {
    const std::optional<CellParting> by = cell_parting_of(line);
    if (!by || *by == CellParting::Comma || *by == CellParting::Semicolon) return std::nullopt;
    const std::optional<std::vector<std::string>> cells = cells_parted(line, *by);
    if (!cells || cells->size() != 2) return std::nullopt;
    const std::vector<std::string> parts = split_at(trim_white_space((*cells)[0]), ' ');
    if (parts.size() != 2 || !whole_count(parts[1]) || parts[0].empty() ||
        !std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    const std::string value(trim_white_space((*cells)[1]));
    if (value.empty() || !std::any_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) ||
        !std::all_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '-'; }))
        return std::nullopt;
    return NumberedRow{lower_text(parts[0]), std::string(trim_white_space((*cells)[0])), value};
}

}  // namespace

std::string numbered_rows_without_header(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) return std::string(text);
    std::vector<std::string> lines = split_at(text, '\n');
    bool changed = false;
    for (std::size_t i = 0; i < lines.size();) {
        const std::optional<NumberedRow> first = numbered_row(lines[i]);
        if (!first) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::vector<std::string> labels{first->label};
        for (; j < lines.size(); ++j) {
            const std::optional<NumberedRow> row = numbered_row(lines[j]);
            if (!row || row->word != first->word || std::find(labels.begin(), labels.end(), row->label) != labels.end()) break;
            labels.push_back(row->label);
        }
        // A line of two cells above heads the rows as a table of its own.
        const bool headed = i > 0 && cell_parting_of(lines[i - 1]) && cells_parted(lines[i - 1], *cell_parting_of(lines[i - 1])) &&
                            cells_parted(lines[i - 1], *cell_parting_of(lines[i - 1]))->size() == 2;
        if (j - i >= 3 && !headed) {
            for (std::size_t k = i; k < j; ++k) {
                const NumberedRow row = *numbered_row(lines[k]);
                lines[k] = row.label + ": " + row.value;
            }
            changed = true;
        }
        i = j;
    }
    if (!changed) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\n") + lines[i];
    return out;
}

}  // namespace qv
