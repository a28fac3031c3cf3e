#include "ask/pasted_table_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ask/words.h"
#include "search/tokens.h"
#include "text/number.h"

namespace qv {

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "Ann, £28,500": on a line whose commas part its cells with a blank after
// each, a comma glued between a digit and three digits closing a number parts
// its thousands, as the blank-less commas of a list do not.
bool thousands_comma_at(std::string_view line, std::size_t i, bool blank_parted) {
    return blank_parted && i > 0 && digit(line[i - 1]) && i + 3 < line.size() && digit(line[i + 1]) &&
           digit(line[i + 2]) && digit(line[i + 3]) && (i + 4 >= line.size() || !digit(line[i + 4]));
}

// CSV fields: commas part them, a quoted field keeps its commas and "" is a quote.
std::vector<std::string> csv_fields(std::string_view line, char part) {
    std::vector<std::string> out(1);
    bool quoted = false;
    const bool blank_parted = part == ',' && line.find(", ") != std::string_view::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') out.back() += '"', ++i;
            else if (c == '"') quoted = false;
            else out.back() += c;
        } else if (c == '"' && trim_white_space(out.back()).empty()) {
            out.back().clear();
            quoted = true;
        } else if (c == part && !thousands_comma_at(line, i, blank_parted)) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Cells apart by runs of two or more spaces (a tab counts as one).
std::vector<std::string> spaced_fields(std::string_view line) {
    std::vector<std::string> out;
    std::string cell;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
            while (i < line.size() && line[i] == ' ') ++i;
            out.push_back(cell);
            cell.clear();
            continue;
        }
        cell += line[i++];
    }
    out.push_back(cell);
    return out;
}

// "Time [s]", "Load [kN]": a header's unit in square brackets is said in
// round ones, as a list in square brackets would be read as numbers.
std::string header_unit_in_round_brackets(std::string_view cell) {
    std::string c(cell);
    const std::size_t open = c.rfind('[');
    if (open == std::string::npos || open == 0 || c.back() != ']' || c.find(']') != c.size() - 1) return c;
    const std::string_view unit = std::string_view(c).substr(open + 1, c.size() - open - 2);
    const bool named = std::any_of(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(open),
                                   [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; });
    const bool short_unit = !unit.empty() && unit.size() <= 12 && std::none_of(unit.begin(), unit.end(), [](char ch) {
        return digit(ch) || ch == ',' || ch == ';' || ch == '[';
    });
    if (!named || !short_unit) return c;
    c[open] = '(';
    c.back() = ')';
    return c;
}

// "2,3", "€4,50", "-0,75 kg": a number whose comma is followed by digits, a
// sign or currency before it and at most a unit after it.
bool number_with_decimal_comma(std::string_view c) {
    std::size_t i = 0;
    if (i < c.size() && (c[i] == '-' || c[i] == '+')) ++i;
    for (std::string_view money : {"$", "\u00a3", "\u20ac"})
        if (c.substr(i).starts_with(money)) {
            i += money.size();
            break;
        }
    while (i < c.size() && c[i] == ' ') ++i;
    const std::size_t from = i;
    while (i < c.size() && (digit(c[i]) || c[i] == '.')) ++i;
    if (i == from || i + 1 >= c.size() || c[i] != ',' || !digit(c[i + 1])) return false;
    ++i;
    while (i < c.size() && digit(c[i])) ++i;
    const std::string_view rest = trim_white_space(c.substr(i));
    return std::all_of(rest.begin(), rest.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '%' || ch == '/'; });
}

// A bound of a class: digits with at most one point, no leading zero unless alone.
std::optional<double> class_bound(std::string_view t) {
    if (t.empty() || !digit(t.front()) || !digit(t.back()) || std::count(t.begin(), t.end(), '.') > 1) return std::nullopt;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return digit(c) || c == '.'; })) return std::nullopt;
    if (t.size() > 1 && t[0] == '0' && t[1] != '.') return std::nullopt;
    return decimal_value(t);
}

// "10-19", "0 - 10", "150\u2013160", "20 to 30", "5-<10", "5 to under 10": a
// class of grouped data, its two bounds in order. A span of calendar years
// ("2018-2019") labels a row and is no class.
std::optional<std::pair<double, double>> class_interval(std::string_view cell) {
    static constexpr std::string_view kJoins[] = {" to under ", " to less than ", " - under ", "-under ", " to ",
                                                  "\u2013<", "-<", " - ", " \u2013 ", "\u2013", "\u2014", "-"};
    for (std::string_view join : kJoins) {
        const std::size_t at = cell.find(join);
        if (at == std::string_view::npos) continue;
        const std::optional<double> a = class_bound(trim_white_space(cell.substr(0, at)));
        const std::optional<double> b = class_bound(trim_white_space(cell.substr(at + join.size())));
        if (!a || !b || *a >= *b) return std::nullopt;
        if (*a >= 1800 && *b <= 2100 && std::floor(*a) == *a && std::floor(*b) == *b) return std::nullopt;
        return std::make_pair(*a, *b);
    }
    return std::nullopt;
}

// A class's midpoint as a number is written: "14.5", "155".
std::string midpoint_text(double a, double b) { return format_sig((a + b) / 2.0, 10); }

}  // namespace

std::optional<CellParting> cell_parting_of(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return CellParting::Tab;
    if (line.find('|') != std::string_view::npos) return CellParting::Bar;
    if (line.find(';') != std::string_view::npos) return CellParting::Semicolon;
    if (line.find(',') != std::string_view::npos) return CellParting::Comma;
    if (trim_white_space(line).find("  ") != std::string_view::npos) return CellParting::Spaces;
    return std::nullopt;
}

std::optional<std::vector<std::string>> cells_parted(std::string_view line, CellParting by) {
    std::vector<std::string> parts;
    switch (by) {
        case CellParting::Tab: parts = split_at(line, '\t'); break;
        case CellParting::Bar: parts = split_at(line, '|'); break;
        case CellParting::Semicolon: parts = csv_fields(line, ';'); break;
        case CellParting::Comma: parts = csv_fields(line, ','); break;
        case CellParting::Spaces: parts = spaced_fields(trim_white_space(line)); break;
    }
    if (parts.size() < 2) return std::nullopt;
    if (by == CellParting::Bar) {
        if (trim_white_space(parts.front()).empty()) parts.erase(parts.begin());
        if (!parts.empty() && trim_white_space(parts.back()).empty()) parts.pop_back();
    }
    std::vector<std::string> cells;
    for (const std::string& p : parts) cells.emplace_back(header_unit_in_round_brackets(trim_white_space(p)));
    if (cells.size() < 2) return std::nullopt;
    // "1;2,3": where semicolons part the cells, a comma in a number is its
    // decimal mark, whole numbers beside it or not.
    if (by == CellParting::Semicolon)
        for (std::string& c : cells)
            if (number_with_decimal_comma(c)) c = number_cell_text(c);
    // "10-19 | 4": a class of grouped data beside its count stands for the
    // values in it, its midpoint. Bands beside measures ("18-34 | 4.5") or
    // beside several columns ("18-34 | 42 | 35") label their rows.
    if (cells.size() == 2 && !cells[1].empty() &&
        std::all_of(cells[1].begin(), cells[1].end(), [](char c) { return digit(c); }))
        if (const std::optional<std::pair<double, double>> bounds = class_interval(cells[0]))
            cells[0] = midpoint_text(bounds->first, bounds->second);
    // "day 1: 12, 15, 11": a name and a colon before a list of three or more
    // values typed on its line is the line's first cell, the value after the
    // colon its second.
    if ((by == CellParting::Comma || by == CellParting::Semicolon) && cells.size() >= 3) {
        const std::size_t colon = cells[0].find(": ");
        if (colon != std::string::npos && colon > 0 && cells[0].find(": ", colon + 1) == std::string::npos) {
            std::string value(trim_white_space(std::string_view(cells[0]).substr(colon + 2)));
            const std::string name(trim_white_space(std::string_view(cells[0]).substr(0, colon)));
            const bool number = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                return digit(c) || c == '.' || c == '-' || c == '+';
            });
            const bool words = std::any_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
            if (number && words && std::count(name.begin(), name.end(), ' ') <= 3) {
                cells[0] = name;
                cells.insert(cells.begin() + 1, std::move(value));
            }
        }
    }
    return cells;
}

std::vector<PlacedCell> spaced_cells_placed(std::string_view line) {
    std::vector<PlacedCell> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        PlacedCell c;
        c.from = i;
        while (i < line.size() && !(line[i] == ' ' && (i + 1 >= line.size() || line[i + 1] == ' '))) ++i;
        c.to = i;
        c.text = std::string(line.substr(c.from, c.to - c.from));
        out.push_back(std::move(c));
    }
    return out;
}

bool is_rule_line(std::string_view line) {
    const std::string_view t = trim_white_space(line);
    if (t.size() < 3 || t.find("---") == std::string_view::npos) return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return c == '-' || c == '|' || c == ':' || c == ' ' || c == '+' || c == '\t' || c == ',' || c == ';'; });
}

bool is_blank_cell(std::string_view cell) {
    const std::string c = lower_text(trim_white_space(cell));
    return c.empty() || c == "na" || c == "n/a" || c == "nan" || c == "?" || c == "-" || c == "--" || c == "." ||
           c == "\u2014" || c == "\u2013" || c == "missing";
}

std::string number_cell_text(std::string_view cell) {
    std::string out;
    // "±3%": a margin either way is its size.
    for (std::string_view either : {"\u00b1", "+/-"})
        if (cell.starts_with(either)) {
            cell = trim_white_space(cell.substr(either.size()));
            break;
        }
    // "€ 4,10": no blank between a currency sign and its amount.
    for (std::string_view money : {"$", "\u00a3", "\u20ac"})
        if (cell.starts_with(money)) {
            out = std::string(money);
            cell = trim_white_space(cell.substr(money.size()));
            break;
        }
    std::size_t end = 0;
    while (end < cell.size() && (digit(cell[end]) || cell[end] == ',' || cell[end] == '.' || cell[end] == '-' || cell[end] == '+'))
        ++end;
    std::string number(cell.substr(0, end));
    const std::size_t comma = number.rfind(','), point = number.rfind('.');
    if (comma != std::string::npos) {
        const std::size_t after = number.size() - comma - 1;
        // "1,250.50": a point after the comma is the decimal mark.
        const bool decimal_comma = point == std::string::npos ? after != 3 && number.find(',') == comma : point < comma;
        if (decimal_comma) {
            // "1.250,5": points part thousands, the comma is the decimal mark.
            std::string mended;
            for (std::size_t i = 0; i < number.size(); ++i) {
                if (number[i] == '.') continue;
                mended += i == comma ? '.' : number[i];
            }
            number = mended;
        }
    }
    out += number;
    out += cell.substr(end);
    return out;
}

}  // namespace qv
