#include "ask/pasted_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ask/words.h"
#include "search/tokens.h"

namespace qv {

namespace {

using Cells = std::vector<std::string>;

// The cells of a line parted by tabs, or else by bars ("| a | b |" keeps a and b).
std::optional<Cells> cells_of(std::string_view line) {
    const char at = line.find('\t') != std::string_view::npos ? '\t' : '|';
    if (line.find(at) == std::string_view::npos) return std::nullopt;
    std::vector<std::string> parts = split_at(line, at);
    if (at == '|') {
        if (!parts.empty() && trim_white_space(parts.front()).empty()) parts.erase(parts.begin());
        if (!parts.empty() && trim_white_space(parts.back()).empty()) parts.pop_back();
    }
    Cells cells;
    for (const std::string& p : parts) cells.emplace_back(trim_white_space(p));
    if (cells.size() < 2) return std::nullopt;
    return cells;
}

// "12", "$4.20", "-0.4", "1,250", "6.1 mmol/L", "45%": a number, with a sign or
// currency before it and a unit after it. "18-34", "55+" and "01/05" label a row.
bool is_number_cell(std::string_view c) {
    std::size_t i = 0;
    auto starts = [&](std::string_view p) { return c.substr(i).starts_with(p); };
    if (starts("-") || starts("+")) ++i;
    else if (starts("\u2212")) i += 3;
    for (std::string_view money : {"$", "\u00a3", "\u20ac"})
        if (starts(money)) { i += money.size(); break; }
    const std::size_t digits = i;
    bool point = false;
    while (i < c.size() && (std::isdigit(static_cast<unsigned char>(c[i])) || c[i] == ',' || (c[i] == '.' && !point))) {
        if (c[i] == '.') point = true;
        ++i;
    }
    if (i == digits || !std::isdigit(static_cast<unsigned char>(c[digits]))) return false;
    if (c[i - 1] == ',' || c[i - 1] == '.') return false;
    std::string_view rest = trim_white_space(c.substr(i));
    if (rest.empty() || rest == "%") return true;
    // A unit: one word of letters, with a slash between them ("mmol/L", "kg");
    // "5k time (min)" is a header.
    if (!std::isalpha(static_cast<unsigned char>(rest.front())) && !rest.starts_with("\u00b5")) return false;
    return std::none_of(rest.begin(), rest.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == ',' || ch == ' ' ||
               ch == '(' || ch == ')';
    });
}

// Headers under which a column only numbers the rows.
bool names_a_row_number(std::string_view head) {
    static constexpr std::array<std::string_view, 34> kHeads = {
        "run",     "sample",  "subgroup", "panel",       "day",     "week",    "month",  "patient", "student",
        "subject", "id",      "no",       "#",           "route",   "act",     "obs",    "observation",
        "item",    "case",    "trial",    "unit",        "participant", "respondent", "resp", "batch", "lot",
        "plot",    "period",  "row",      "number",      "n",       "pair",    "set",    "order"};
    std::string h;
    for (char ch : head)
        if (ch != '.' && ch != ':' && ch != ' ') h += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return std::find(kHeads.begin(), kHeads.end(), h) != kHeads.end();
}

// Whole numbers counting up by one, row by row.
bool counts_the_rows(const std::vector<Cells>& rows) {
    double last = 0.0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& c = rows[r][0];
        if (c.empty() || !std::all_of(c.begin(), c.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
            return false;
        const double v = std::strtod(c.c_str(), nullptr);
        if (r > 0 && v != last + 1.0) return false;
        last = v;
    }
    return true;
}

struct Laid {
    std::string by_columns, by_rows;
};

// One table laid out both ways, or nothing when the lines are no such table.
std::optional<Laid> lay_out(const Cells& head, const std::vector<Cells>& rows) {
    const std::size_t k = head.size();
    if (rows.size() < 2) return std::nullopt;
    if (std::any_of(head.begin(), head.end(), [](const std::string& h) { return is_number_cell(h); })) return std::nullopt;
    std::vector<bool> numeric(k, false);
    for (std::size_t m = 0; m < k; ++m) {
        bool any = false, all = true;
        for (const Cells& r : rows) {
            if (r[m].empty()) continue;
            any = true;
            all = all && is_number_cell(r[m]);
        }
        numeric[m] = any && all;
    }
    for (std::size_t m = 1; m < k; ++m)
        if (!numeric[m] || head[m].empty()) return std::nullopt;
    // A first column counting 1, 2, 3 numbers the rows when its header says
    // so, or when two or more columns of values follow it; "judge A | judge B"
    // ranks counting up are values.
    // "Lane | Swimmers / 1 | 14 / 2 | 9": lanes or a frequency table's values;
    // such a table is left as it stands. Counting from 0 the column is values.
    if (numeric[0] && counts_the_rows(rows)) {
        if (names_a_row_number(head[0]) || std::count(numeric.begin() + 1, numeric.end(), true) >= 2)
            numeric[0] = false;
        else if (rows.front()[0] != "0")
            return std::nullopt;
    }
    if (numeric[0] && head[0].empty()) return std::nullopt;
    const std::size_t from = numeric[0] ? 0 : 1;
    Laid out;
    for (std::size_t m = from; m < k; ++m) {
        std::string list;
        for (const Cells& r : rows)
            if (!r[m].empty()) list += (list.empty() ? "" : ", ") + r[m];
        out.by_columns += (out.by_columns.empty() ? "" : "; ") + head[m] + ": " + list;
    }
    for (const Cells& r : rows) {
        std::string row;
        for (std::size_t m = from; m < k; ++m)
            if (!r[m].empty()) row += (row.empty() ? "" : ", ") + r[m];
        out.by_rows += (out.by_rows.empty() ? "" : " / ") + row;
    }
    out.by_columns += ".";
    out.by_rows += ".";
    return out;
}

}  // namespace

std::optional<PastedTableText> pasted_tables_laid_out(std::string_view question) {
    if (question.find('\n') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> lines = split_at(question, '\n');
    PastedTableText text;
    bool any = false, first = true;
    auto add = [&](std::string_view a, std::string_view b) {
        if (!first) {
            text.by_columns += '\n';
            text.by_rows += '\n';
        }
        text.by_columns += a;
        text.by_rows += b;
        first = false;
    };
    for (std::size_t i = 0; i < lines.size();) {
        const std::optional<Cells> head = cells_of(lines[i]);
        std::size_t j = i + 1;
        std::vector<Cells> rows;
        if (head) {
            for (; j < lines.size(); ++j) {
                std::optional<Cells> row = cells_of(lines[j]);
                if (!row || row->size() != head->size()) break;
                rows.push_back(std::move(*row));
            }
        }
        if (head) {
            if (std::optional<Laid> laid = lay_out(*head, rows)) {
                add(laid->by_columns, laid->by_rows);
                any = true;
                i = j;
                continue;
            }
        }
        add(lines[i], lines[i]);
        ++i;
    }
    if (!any) return std::nullopt;
    return text;
}

std::string pasted_text_on_one_line(std::string_view text) {
    const std::optional<PastedTableText> laid = pasted_tables_laid_out(text);
    const std::string_view from = laid ? std::string_view(laid->by_columns) : text;
    auto numeric_start = [&](std::size_t k) {
        if (k >= from.size()) return false;
        if (std::isdigit(static_cast<unsigned char>(from[k]))) return true;
        for (std::string_view mark : {"-", "+", ".", "$", "\u00a3", "\u20ac", "\u2212"})
            if (from.substr(k).starts_with(mark)) {
                const std::size_t after = k + mark.size();
                return after < from.size() && std::isdigit(static_cast<unsigned char>(from[after]));
            }
        return false;
    };
    std::string out;
    for (std::size_t i = 0; i < from.size();) {
        const char c = from[i];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        bool broken = false;
        while (j < from.size() && (from[j] == ' ' || from[j] == '\t' || from[j] == '\n' || from[j] == '\r')) {
            broken = broken || from[j] != ' ';
            ++j;
        }
        if (!broken) {
            out.append(from.substr(i, j - i));
        } else if (!out.empty() && j < from.size()) {
            const char last = out.back();
            const bool after_number = std::isdigit(static_cast<unsigned char>(last)) || last == '%';
            out += after_number && numeric_start(j) ? ", " : " ";
        }
        i = j;
    }
    return out;
}

}  // namespace qv
