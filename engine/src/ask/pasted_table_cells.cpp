// Cells of pasted tables written short.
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

// "12.5k" as 12.5 and "k", "1.2M" as 1.2 and "M": a plain number and the
// letters glued after it; nothing for a cell of another shape.
std::optional<std::pair<double, std::string>> number_and_letters(std::string_view cell) {
    std::size_t i = 0;
    bool point = false;
    while (i < cell.size() && (std::isdigit(static_cast<unsigned char>(cell[i])) || (cell[i] == '.' && !point))) {
        point = point || cell[i] == '.';
        ++i;
    }
    if (i == 0 || cell[i - 1] == '.' || i == cell.size()) return std::nullopt;
    const std::string_view letters = cell.substr(i);
    if (letters.size() > 2 || !std::all_of(letters.begin(), letters.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    const std::optional<double> value = decimal_value(cell.substr(0, i));
    if (!value) return std::nullopt;
    return std::make_pair(*value, std::string(letters));
}

// The size a glued letter writes: a thousand for a letter of the lexicon's
// `thousands_letters` class, a million for one of `millions_letters` written
// in capitals when alone ("1.2M"; "12m" is metres); nothing for another.
std::optional<double> size_of_letters(const std::string& letters, const Lexicon& words) {
    const std::string lower = lower_text(letters);
    if (words.has("thousands_letters", lower)) return 1e3;
    if (words.has("millions_letters", lower) &&
        (letters.size() > 1 || std::isupper(static_cast<unsigned char>(letters.front())))) return 1e6;
    return std::nullopt;
}

// "950", "1,250", "-3.5": digits with no sign of money or unit.
bool plain_number(std::string_view c) {
    return std::any_of(c.begin(), c.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }) &&
           std::all_of(c.begin(), c.end(), [](char ch) {
               return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == ',' || ch == '-' || ch == '+';
           });
}

// "g", "(cm)", "[kg]", "sec", "°C", "$": a unit as a row under a header
// writes it, a few characters with no digit outside brackets and no blank.
bool unit_cell(std::string_view c, const Lexicon& words) {
    if (c.empty() || c.size() > 10 || c.find(' ') != std::string_view::npos) return false;
    const bool bracketed = (c.front() == '(' && c.back() == ')') || (c.front() == '[' && c.back() == ']');
    if (!bracketed && std::any_of(c.begin(), c.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
        return false;
    const std::string lower = lower_text(c);
    return !words.has("cell_yes", lower) && !words.has("cell_no", lower);
}

// A header's cell with its unit after it in round brackets: "Mass (g)".
std::string head_with_unit(const std::string& head, std::string_view unit) {
    if (unit.empty()) return head;
    if (unit.front() == '(' || unit.front() == '[') unit = unit.substr(1, unit.size() - 2);
    return head + " (" + std::string(unit) + ")";
}

}  // namespace

std::string units_rows_joined_to_headers(std::string_view text, const Lexicon& words) {
    std::vector<std::string> lines = split_at(text, '\n');
    bool changed = false;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const std::optional<CellParting> by = cell_parting_of(lines[i]);
        if (!by || cell_parting_of(lines[i + 1]) != by) continue;
        const std::optional<std::vector<std::string>> head = cells_parted(lines[i], *by);
        const std::optional<std::vector<std::string>> units = cells_parted(lines[i + 1], *by);
        const std::optional<std::vector<std::string>> row = cells_parted(lines[i + 2], *by);
        if (!head || !units || !row || units->size() != head->size() || row->size() != head->size()) continue;
        // Under the header's names, over a row holding a number; its label
        // cell blank, or every unit in brackets.
        bool fits = std::any_of(row->begin(), row->end(), [](const std::string& c) {
            return !c.empty() && std::isdigit(static_cast<unsigned char>(c.back()));
        });
        bool any = false, all_bracketed = true;
        for (std::size_t m = 0; m < head->size() && fits; ++m) {
            const std::string& u = (*units)[m];
            if (u.empty()) continue;
            fits = unit_cell(u, words) && !(*head)[m].empty() && (*head)[m] != u;
            all_bracketed = all_bracketed && (u.front() == '(' || u.front() == '[');
            any = true;
        }
        if (!fits || !any || (!units->front().empty() && !all_bracketed)) continue;
        std::string joined;
        const std::string part = *by == CellParting::Tab ? "\t" : *by == CellParting::Bar ? " | " :
                                 *by == CellParting::Semicolon ? ";" : *by == CellParting::Comma ? "," : "    ";
        for (std::size_t m = 0; m < head->size(); ++m)
            joined += (m == 0 ? "" : part) + head_with_unit((*head)[m], (*units)[m]);
        // A header with its corner blank keeps it so.
        if (head->front().empty() && *by == CellParting::Spaces) joined = "    " + joined;
        lines[i] = joined;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        changed = true;
    }
    if (!changed) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\n") + lines[i];
    return out;
}

std::string labels_glued_to_values_parted(std::string_view text) {
    std::vector<std::string> lines = split_at(text, '\n');
    const auto spaced_width = [&](const std::string& line) -> std::size_t {
        if (cell_parting_of(line) != CellParting::Spaces) return 0;
        const auto cells = cells_parted(line, CellParting::Spaces);
        return cells ? cells->size() : 0;
    };
    bool changed = false;
    for (std::size_t i = 0; i < lines.size();) {
        // A run of lines parted by blanks, each one cell short of the run's
        // widest or as wide.
        std::size_t j = i, width = 0;
        while (j < lines.size() && (spaced_width(lines[j]) > 0 || cell_parting_of(lines[j]) == std::nullopt) &&
               !trim_white_space(lines[j]).empty()) {
            width = std::max(width, spaced_width(lines[j]));
            ++j;
        }
        std::size_t full = 0;
        for (std::size_t k = i; k < j; ++k) {
            const auto cells = cells_parted(lines[k], CellParting::Spaces);
            if (cells && cells->size() == width && !cells->front().empty() &&
                std::any_of(cells->front().begin(), cells->front().end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
                ++full;
        }
        if (width >= 2 && full >= 2)
            for (std::size_t k = i; k < j; ++k) {
                const std::string_view line = lines[k];
                const std::size_t cells = std::max<std::size_t>(spaced_width(lines[k]), 1);
                if (cells + 1 != width) continue;
                // The first cell's last word a number, the words before it a label.
                const std::string_view first = trim_white_space(line);
                const std::size_t end = first.find("  ");
                const std::string_view cell = first.substr(0, end);
                const std::size_t blank = cell.rfind(' ');
                if (blank == std::string_view::npos) continue;
                const std::string_view label = cell.substr(0, blank), value = cell.substr(blank + 1);
                const bool number = !value.empty() && std::any_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
                                    std::all_of(value.begin(), value.end(), [](char c) {
                                        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '+' || c == '-' || c == '%';
                                    });
                // A label is a few words; a longer line is a sentence ("we sampled 40").
                const bool worded = std::isalpha(static_cast<unsigned char>(label.back())) != 0 &&
                                    std::count(label.begin(), label.end(), ' ') < 2;
                if (!number || !worded) continue;
                const std::size_t at = static_cast<std::size_t>(cell.data() - line.data()) + blank;
                lines[k] = std::string(line.substr(0, at)) + "  " + std::string(line.substr(at + 1));
                changed = true;
            }
        i = std::max(j, i + 1);
    }
    if (!changed) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\n") + lines[i];
    return out;
}

std::optional<std::string> answers_counted_laid_out(const std::vector<std::string>& head,
                                                    const std::vector<std::vector<std::string>>& rows,
                                                    std::string_view beside, const Lexicon& words) {
    auto count_of = [](const std::string& cell) -> std::optional<double> {
        const std::string count(trim_white_space(cell));
        if (count.empty() || !std::all_of(count.begin(), count.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; }))
            return std::nullopt;
        std::string digits;
        for (char c : count)
            if (c != ',') digits += c;
        return decimal_value(digits);
    };
    // "Germinated | Did not germinate / 163 | 37": the two answers head the
    // columns over one row of their counts.
    if (head.size() == 2 && rows.size() == 1 && rows[0].size() == 2) {
        const std::optional<double> a = count_of(rows[0][0]), b = count_of(rows[0][1]);
        if (!a || !b) return std::nullopt;
        return two_answers_counted({{head[0], *a}, {head[1], *b}}, beside, false, words);
    }
    if (head.size() != 2 || rows.size() < 2 || rows.size() > 3) return std::nullopt;
    std::vector<std::pair<std::string, double>> answers;
    std::optional<double> total;
    for (const auto& r : rows) {
        if (r.size() != 2) return std::nullopt;
        const std::string label(trim_white_space(r[0]));
        const std::optional<double> v = count_of(r[1]);
        if (label.empty() || !v || std::isdigit(static_cast<unsigned char>(label.front()))) return std::nullopt;
        const std::vector<std::string> label_words = split_at(lower_text(label), ' ');
        if (words.has("total_labels", label_words.front())) {
            if (total) return std::nullopt;
            total = *v;
        } else {
            if (total) return std::nullopt;  // a row under the total is no answer of the two
            answers.emplace_back(label, *v);
        }
    }
    if (answers.size() != 2) return std::nullopt;
    if (total && std::fabs(*total - (answers[0].second + answers[1].second)) > 0.5) return std::nullopt;
    // Headed as counts ("Count", "Frequency"), or the answers are yes and no.
    const std::vector<std::string> head_words = split_at(lower_text(trim_white_space(head[1])), ' ');
    const bool counts = !head_words.empty() && words.has("counts_heading", head_words.front());
    return two_answers_counted(answers, beside, counts, words);
}

void cells_written_short_at_full_size(std::vector<std::vector<std::string>>& rows, std::string_view question,
                                      const Lexicon& words) {
    for (const std::string& w : split_at(lower_text(question), ' ')) {
        std::string word;
        for (char c : w)
            if (std::isalpha(static_cast<unsigned char>(c))) word += c;
        if (!word.empty() && words.has("distances_raced", word)) return;
    }
    std::size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    for (std::size_t m = 0; m < width; ++m) {
        // Only a column of numbers, each plain or written short, is read so:
        // a money sign keeps the amounts in the unit they are written in.
        bool numbers = true, short_one = false;
        for (const auto& r : rows) {
            if (m >= r.size() || is_blank_cell(r[m])) continue;
            const std::string_view c = trim_white_space(r[m]);
            const auto parts = number_and_letters(c);
            if (parts && size_of_letters(parts->second, words)) short_one = true;
            else numbers = numbers && plain_number(c);
        }
        if (!numbers || !short_one) continue;
        for (auto& r : rows) {
            if (m >= r.size()) continue;
            const auto parts = number_and_letters(trim_white_space(r[m]));
            if (!parts) continue;
            const std::optional<double> size = size_of_letters(parts->second, words);
            // Rounded at nine decimals, so that "1.1k" is 1100, not 1100.0000000000002.
            if (size) r[m] = format_sig(std::round(parts->first * *size * 1e9) / 1e9, 15);
        }
    }
}

}  // namespace qv
