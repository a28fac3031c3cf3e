#include "ask/pasted_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ask/pasted_table_lines.h"
#include "ask/readings.h"
#include "ask/words.h"
#include "search/tokens.h"

namespace qv {

namespace {

using Cells = std::vector<std::string>;

// "jun", "Sept", "March": a month, by its name or its short form.
bool names_a_month(std::string_view w) {
    const std::string m = lower_text(w);
    static constexpr std::array<std::string_view, 13> kShort = {"jan", "feb", "mar", "apr", "jun", "jul", "aug",
                                                                "sep", "sept", "oct", "nov", "dec", "may"};
    return is_month_name(m) || std::find(kShort.begin(), kShort.end(), m) != kShort.end();
}

// "12", "$4.20", "-0.4", "1,250", "6.1 mmol/L", "45%", "±3%": a number, with a sign or
// currency before it and a unit after it. "18-34", "55+" and "01/05" label a row.
bool is_number_cell(std::string_view c) {
    std::size_t i = 0;
    auto starts = [&](std::string_view p) { return c.substr(i).starts_with(p); };
    // "±3%", "+/- 2.5": a margin either way, said without its sign.
    if (starts("\u00b1")) i += 2;
    else if (starts("+/-")) i += 3;
    if (i > 0 && starts(" ")) ++i;
    else if (starts("-") || starts("+")) ++i;
    else if (starts("\u2212")) i += 3;
    for (std::string_view money : {"$", "\u00a3", "\u20ac"})
        if (starts(money)) {
            i += money.size();
            if (starts(" ")) ++i;
            break;
        }
    const std::size_t digits = i;
    bool point = false;
    while (i < c.size() && (std::isdigit(static_cast<unsigned char>(c[i])) || c[i] == ',' || (c[i] == '.' && !point))) {
        if (c[i] == '.') point = true;
        ++i;
    }
    if (i == digits || !std::isdigit(static_cast<unsigned char>(c[digits]))) return false;
    if (c[i - 1] == ',' || c[i - 1] == '.') return false;
    std::string_view rest = trim_white_space(c.substr(i));
    if (rest.empty() || rest == "%" || rest == "$" || rest == "\u00a3" || rest == "\u20ac") return true;
    // A unit: one word of letters, with a slash between them ("mmol/L", "kg");
    // "5k time (min)" is a header.
    if (!std::isalpha(static_cast<unsigned char>(rest.front())) && !rest.starts_with("\u00b5")) return false;
    // "1 Jun", "14 March": a day of a month labels a row.
    if (names_a_month(rest)) return false;
    return std::none_of(rest.begin(), rest.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == ',' || ch == ' ' ||
               ch == '(' || ch == ')';
    });
}

// Headers under which a column only numbers the rows.
bool names_a_row_number(std::string_view head, const Lexicon& words) {
    static constexpr std::array<std::string_view, 33> kHeads = {
        "run",     "sample",  "subgroup", "panel",       "day",     "week",    "month",  "patient",
        "subject", "id",      "no",       "#",           "route",   "act",     "obs",    "observation",
        "item",    "case",    "trial",    "unit",        "participant", "respondent", "resp", "batch", "lot",
        "plot",    "period",  "row",      "number",      "n",       "pair",    "set",    "order"};
    std::string h;
    for (char ch : head)
        if (ch != '.' && ch != ':' && ch != ' ') h += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return std::find(kHeads.begin(), kHeads.end(), h) != kHeads.end() || words.is_base("pupil", h);
}

// The first word of a header, lower case ("frequency" of "Frequency (f)").
std::string first_word_lower(std::string_view h) {
    std::string w;
    for (char ch : trim_white_space(h)) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        w += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return w;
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

// Whole numbers, as counts are.
bool whole_number_cell(std::string_view c) {
    return !c.empty() && std::all_of(c.begin(), c.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == ','; });
}

// A cell as it is laid out: a number as the reader reads numbers.
std::string cell_text(const std::string& c) { return is_number_cell(c) ? number_cell_text(c) : c; }

// A cell as it is laid out in a list: no thousands comma, which beside the
// commas that part the list would part the number ("1,250, 980" is 1250 and 980).
std::string list_cell_text(const std::string& c) {
    std::string text = cell_text(c);
    if (!is_number_cell(c)) return text;
    std::string out;
    bool in_number = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (in_number && ch == ',' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) continue;
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '%') in_number = false;
        out += ch;
    }
    return out;
}

// The unit a number cell ends with ("g" of "12.1 g", "mmol/L"); "" for a
// bare number, a percentage or an amount of money.
std::string unit_of_cell(const std::string& c) {
    if (!is_number_cell(c)) return "";
    const std::string text = number_cell_text(c);
    std::size_t i = 0;
    while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i])) && !text.substr(i).starts_with("\u00b5")) ++i;
    return std::string(trim_white_space(std::string_view(text).substr(i)));
}

// A cell of a column whose cells all carry one unit: the number alone, the
// unit said once after the list ("12.1, 12.5 g"), as lists are written.
std::string bare_number_text(const std::string& c, const std::string& unit) {
    std::string text = list_cell_text(c);
    if (!unit.empty() && text.ends_with(unit)) text = std::string(trim_white_space(std::string_view(text).substr(0, text.size() - unit.size())));
    return text;
}

// Short words spreadsheet headers use for the word a reader knows.
std::string_view header_word(std::string_view w) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kShort = {
        {{"num", "numerator"}, {"numer", "numerator"}, {"den", "denominator"}, {"denom", "denominator"}}};
    for (const auto& [abbr, word] : kShort)
        if (w == abbr) return word;
    return w;
}

// "Daily failure prob.", "Avg wait": a header's words cut short (a word of
// the lexicon's `header_short_forms` class, its point dropped) said whole.
std::string short_forms_said_whole(const std::string& h, const Lexicon& words) {
    std::string out;
    for (const std::string& w : split_at(h, ' ')) {
        std::string bare = lower_text(w);
        if (bare.ends_with(".")) bare.pop_back();
        const std::string* whole = bare.empty() ? nullptr : words.base("header_short_forms", bare);
        out += (out.empty() ? "" : " ") + (whole && *whole != bare ? *whole : w);
    }
    return out;
}

// A header cell as it is laid out: "df_num" is "numerator df", a symbol
// after the word that qualifies it, as people say it; "sample_size" is
// "sample size".
std::string head_text(std::string h, const Lexicon& words) {
    const std::vector<std::string> parts = split_at(h, '_');
    if (parts.size() == 2 && !parts[0].empty() && parts[0].size() <= 3 && header_word(parts[1]) != parts[1])
        return std::string(header_word(parts[1])) + " " + parts[0];
    std::replace(h.begin(), h.end(), '_', ' ');
    return short_forms_said_whole(h, words);
}

// A table as pasted: a header line over rows of cells parted the same way.
struct Block {
    Cells head;
    std::vector<Cells> rows;
    std::size_t begin = 0;  // the table's first line
    std::size_t end = 0;  // the line after the table
    bool named_values = false;  // lines of a name and its one value
};

// The table whose header is line i: a markdown rule under the header is no
// row; a row shorter than the header has blanks at its end (a shorter last
// group), one longer ends the table. Cells that hold no value are blanks.
std::optional<Block> single_column_at(const std::vector<std::string>& lines, std::size_t i);

// "2.1,5.3 / 3.4,6.1 / 1.8,4.2": pairs of numbers line by line with no
// header, three or more, are two columns. A comma with a blank after it is a
// list typed on its line ("12, 15"), and lines of three or more numbers may
// be lists as well as rows: neither is read so.
std::optional<Block> pairs_at(const std::vector<std::string>& lines, std::size_t i, CellParting by) {
    // Under a header of the same form they are that table's rows, read or left with it.
    if (i > 0) {
        const std::optional<Cells> above = cells_parted(lines[i - 1], by);
        if (above && above->size() == 2) return std::nullopt;
    }
    Block block;
    std::size_t j = i;
    for (; j < lines.size(); ++j) {
        if (by == CellParting::Comma && lines[j].find(", ") != std::string::npos) break;
        const std::optional<Cells> row = cells_parted(lines[j], by);
        if (!row || row->size() != 2 || !is_number_cell((*row)[0]) || !is_number_cell((*row)[1])) break;
        block.rows.push_back(*row);
    }
    if (block.rows.size() < 3) return std::nullopt;
    block.end = j;
    return block;
}

// A cell of words, as a sentence is: several words, or one closed by a mark
// ("mean?"), never a number or a blank.
bool says_in_words(std::string_view c) {
    c = trim_white_space(c);
    if (c.empty() || is_number_cell(c) || is_blank_cell(c)) return false;
    return c.find(' ') != std::string_view::npos || c.back() == '?' || c.back() == '.' || c.back() == '!' || c.back() == ':';
}

// Cells that are a sentence parted at its commas: words only, no number
// cell, the last closed by a mark ("..., between from and to?").
bool prose_line(const Cells& row) {
    if (std::any_of(row.begin(), row.end(), [](const std::string& c) { return is_number_cell(c); })) return false;
    const std::string_view last = trim_white_space(row.back());
    if (last.empty() || (last.back() != '?' && last.back() != '.' && last.back() != '!')) return false;
    return std::any_of(row.begin(), row.end(), [](const std::string& c) { return c.find(' ') != std::string::npos; });
}

// "72 kg", "$45,000", "1,250": a number cell dressed with a unit, a currency
// sign or a thousands comma, as numbers on lines of their own in prose are not.
bool dressed_cell(std::string_view c) {
    return !unit_of_cell(std::string(c)).empty() || c.find(',') != std::string_view::npos || c.starts_with("$") ||
           c.starts_with("\u00a3") || c.starts_with("\u20ac");
}

// "      Yes   No" over "Male  30  20": a header one cell short of rows that
// open with a label left the corner above the labels blank; a header with
// more blank cells before its names than that (tabs typed twice) has them
// dropped down to the rows' width.
void corner_aligned(Cells& head, const std::optional<Cells>& first_row) {
    if (!first_row || head.empty() || is_number_cell((*first_row)[0]) || is_blank_cell((*first_row)[0])) return;
    if (std::any_of(head.begin(), head.end(), [](const std::string& h) { return is_number_cell(h); })) return;
    const std::size_t width = first_row->size();
    if (head.size() + 1 == width && !head.front().empty()) head.insert(head.begin(), std::string());
    while (head.size() > width && head.front().empty() && head.size() >= 3 && head[1].empty()) head.erase(head.begin());
}

// "Group Score / A 12 / A 15 / B 18": a header of two to four words over
// three or more lines of as many words parted by single blanks, each line
// ending in a number and none of the header's words a number, is a table
// whose cells the blanks part.
std::optional<Block> single_spaced_at(const std::vector<std::string>& lines, std::size_t i) {
    auto words_of = [](std::string_view line) {
        std::vector<std::string> out;
        for (const std::string& w : split_at(trim_white_space(line), ' '))
            if (!w.empty()) out.push_back(w);
        return out;
    };
    const Cells head = words_of(lines[i]);
    // A header of five to eight words heads rows of numbers alone ("Batch S1 S2 S3 S4 S5").
    if (head.size() < 2 || head.size() > 8) return std::nullopt;
    for (const std::string& h : head)
        if (is_number_cell(h) || is_blank_cell(h) || is_stop_word(lower_text(h)) || h.size() > 20 ||
            !std::all_of(h.begin(), h.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }))
            return std::nullopt;
    Block block;
    block.head = head;
    std::size_t j = i + 1;
    for (; j < lines.size(); ++j) {
        Cells row = words_of(lines[j]);
        if (row.size() != head.size() || !is_number_cell(row.back())) break;
        // Each cell one word: a label ("A" too) or a number, never a word of prose.
        if (std::any_of(row.begin(), row.end(), [](const std::string& c) { return c.size() > 1 && is_stop_word(lower_text(c)); }))
            break;
        block.rows.push_back(std::move(row));
    }
    if (block.rows.size() < 3) return std::nullopt;
    // Rows of numbers alone, or labels said again (groups in long form):
    // "Mean 12 / Median 10" names single values and stays as written.
    // Under a header of five or more words, a row's label and its numbers
    // ("J1 7 5 8 6 9") are a table's row too.
    bool numbers = true, repeated = false, labelled = true;
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
        numbers = numbers && std::all_of(block.rows[r].begin(), block.rows[r].end(), [](const std::string& c) { return is_number_cell(c); });
        labelled = labelled && std::all_of(block.rows[r].begin() + 1, block.rows[r].end(), [](const std::string& c) { return is_number_cell(c); });
        for (std::size_t q = 0; q < r && !repeated; ++q) repeated = block.rows[q][0] == block.rows[r][0];
    }
    if (head.size() > 4 ? !labelled : !numbers && (!repeated || is_number_cell(block.rows[0][0]))) return std::nullopt;
    block.end = j;
    return block;
}

// "  3.1    2.6" over "  2.9": under cells parted by runs of spaces, a line
// of fewer numbers each standing where a cell of the first row starts or
// ends is that row's shorter form, the other columns blank (a shorter group).
std::optional<Cells> aligned_short_row(const std::string& first, const std::string& line, std::size_t width) {
    const std::vector<PlacedCell> columns = spaced_cells_placed(first);
    const std::vector<PlacedCell> cells = spaced_cells_placed(line);
    if (columns.size() != width || cells.empty() || cells.size() >= width) return std::nullopt;
    Cells row(width);
    auto near = [](std::size_t a, std::size_t b) { return (a > b ? a - b : b - a) <= 2; };
    for (const PlacedCell& c : cells) {
        if (!is_number_cell(c.text)) return std::nullopt;
        std::optional<std::size_t> at;
        for (std::size_t m = 0; m < width && !at; ++m)
            if (near(c.from, columns[m].from) || near(c.to, columns[m].to)) at = m;
        if (!at || !row[*at].empty()) return std::nullopt;
        row[*at] = c.text;
    }
    return row;
}

// Whether a line's cell of two or more words stands in a column whose every
// row so far holds a number ("3 (large)", "(not logged)" are a value's notes).
bool worded_where_numbers_stood(const Cells& row, const std::vector<Cells>& rows) {
    for (std::size_t m = 1; m < row.size(); ++m) {
        const std::string_view c = trim_white_space(row[m]);
        if (c.find(' ') == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(c.front())) || is_blank_cell(c)) continue;
        if (std::all_of(rows.begin(), rows.end(), [&](const Cells& r) { return m < r.size() && is_number_cell(r[m]); })) return true;
    }
    return false;
}

// The kind of a one-word item: "day" of "Tue", "month" of "March"; "" for another word.
std::string calendar_kind_of(const std::string& name, const Lexicon& words) {
    const std::string w = lower_text(name);
    if (words.has("weekday", w)) return "day";
    if (names_a_month(w)) return "month";
    return "";
}

// "Week 1 | Week 2 | Week 3", "Mon Tue Wed", "Trial A, Trial B": header
// cells, three or more, that are items of one kind (its word and a number
// or letter, or days or months) and no item twice.
bool items_of_one_kind(const Cells& head, const Lexicon& words) {
    if (head.size() < 3) return false;
    auto kind = [&](const std::string& h) -> std::string {
        const std::vector<std::string> parts = split_at(trim_white_space(h), ' ');
        if (parts.size() == 1) return calendar_kind_of(parts[0], words);
        if (parts.size() != 2 || parts[1].empty() || parts[1].size() > 3 ||
            !std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
            !std::all_of(parts[1].begin(), parts[1].end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            return "";
        return lower_text(parts[0]);
    };
    const std::string first = kind(head[0]);
    if (first.empty()) return false;
    for (std::size_t m = 0; m < head.size(); ++m) {
        if (kind(head[m]) != first) return false;
        for (std::size_t q = 0; q < m; ++q)
            if (lower_text(head[q]) == lower_text(head[m])) return false;
    }
    return true;
}

// "- Player 1: training hrs 6, goals 4", "Store A: sales 120, staff 4":
// three or more lines, a bullet before each or none, of an item's name, a
// colon, and the same two or more measures named in the same order, each
// with its value, are a table: a row per item, a column per measure.
std::optional<Block> measured_items_at(const std::vector<std::string>& lines, std::size_t i) {
    auto item = [](std::string_view line) -> std::optional<std::pair<Cells, Cells>> {
        line = trim_white_space(line);
        for (std::string_view bullet : {"- ", "* ", "\u2022 ", "\u00b7 ", "\u2013 "})
            if (line.starts_with(bullet)) {
                line = trim_white_space(line.substr(bullet.size()));
                break;
            }
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos || colon == 0) return std::nullopt;
        const std::string name(trim_white_space(line.substr(0, colon)));
        if (name.size() > 30 || std::count(name.begin(), name.end(), ' ') > 2) return std::nullopt;
        const std::vector<std::string> parts = split_at(line.substr(colon + 2), line.find(';') != std::string_view::npos ? ';' : ',');
        if (parts.size() < 2) return std::nullopt;
        Cells measures, values{name};
        for (const std::string& part : parts) {
            const std::string_view p = trim_white_space(part);
            const std::size_t space = p.rfind(' ');
            if (space == std::string_view::npos) return std::nullopt;
            const std::string measure(trim_white_space(p.substr(0, space)));
            const std::string value(p.substr(space + 1));
            if (!is_number_cell(value) || measure.empty() || std::count(measure.begin(), measure.end(), ' ') > 3 ||
                std::any_of(measure.begin(), measure.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
                !std::isalpha(static_cast<unsigned char>(measure.front())))
                return std::nullopt;
            measures.push_back(lower_text(measure));
            values.push_back(value);
        }
        return std::make_pair(std::move(measures), std::move(values));
    };
    Block block;
    Cells measures;
    std::size_t j = i;
    for (; j < lines.size(); ++j) {
        std::optional<std::pair<Cells, Cells>> row = item(lines[j]);
        if (!row || (!block.rows.empty() && row->first != measures)) break;
        if (std::any_of(block.rows.begin(), block.rows.end(), [&](const Cells& r) { return lower_text(r[0]) == lower_text(row->second[0]); }))
            break;
        if (block.rows.empty()) measures = row->first;
        block.rows.push_back(std::move(row->second));
    }
    if (block.rows.size() < 3) return std::nullopt;
    block.head = {"item"};
    block.head.insert(block.head.end(), measures.begin(), measures.end());
    block.end = j;
    return block;
}

// "- Week 1: 52", "Site A = 4.1", "* Plot 3 - 12 kg": three or more lines,
// a bullet before each or none, of one kind of item numbered or lettered
// ("Week 1", "Week 2") and its one value after a colon, an equals sign or a
// dash, are a column of values with the items labelling its rows. Lines of
// differently named values ("Mean: 52", "SD: 6") stay named values.
// "Mon: 18.2 / Tue: 22.7", "- Jan - 82 mm": days of the week or months
// (words of the lexicon's `weekday` class, month names), one a line, are
// such items too, the day or the month their kind.
std::optional<Block> numbered_items_at(const std::vector<std::string>& lines, std::size_t i, const Lexicon& words) {
    auto calendar_kind = [&](const std::string& name) { return calendar_kind_of(name, words); };
    auto item = [&](std::string_view line) -> std::optional<Cells> {
        line = trim_white_space(line);
        for (std::string_view bullet : {"- ", "* ", "\u2022 ", "\u00b7 ", "\u2013 "})
            if (line.starts_with(bullet)) {
                line = trim_white_space(line.substr(bullet.size()));
                break;
            }
        for (std::string_view part : {": ", " = ", " - ", " \u2013 "}) {
            const std::size_t at = line.find(part);
            if (at == std::string_view::npos || at == 0) continue;
            const std::string name(trim_white_space(line.substr(0, at)));
            const std::string value(trim_white_space(line.substr(at + part.size())));
            const std::vector<std::string> parts = split_at(name, ' ');
            if (parts.size() == 1 && is_number_cell(value) && !calendar_kind(name).empty()) return Cells{name, value};
            // The item's kind in one word, then its number or letter ("T7" too).
            if (parts.size() != 2 || !is_number_cell(value) || parts[1].empty() || parts[1].size() > 3 ||
                !std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
                !std::all_of(parts[1].begin(), parts[1].end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
                return std::nullopt;
            return Cells{name, value};
        }
        return std::nullopt;
    };
    Block block;
    std::size_t j = i;
    for (; j < lines.size(); ++j) {
        std::optional<Cells> row = item(lines[j]);
        if (!row) break;
        auto kind_of = [&](const std::string& name) {
            const std::string calendar = calendar_kind(name);
            return calendar.empty() || name.find(' ') != std::string::npos ? lower_text(split_at(name, ' ')[0]) : calendar;
        };
        const std::string kind = kind_of((*row)[0]);
        if (!block.rows.empty() && (kind != kind_of(block.rows[0][0]) ||
                                    std::any_of(block.rows.begin(), block.rows.end(), [&](const Cells& r) { return r[0] == (*row)[0]; })))
            break;
        block.rows.push_back(std::move(*row));
    }
    if (block.rows.size() < 3) return std::nullopt;
    const std::string calendar = block.rows[0][0].find(' ') == std::string::npos ? calendar_kind(block.rows[0][0]) : "";
    block.head = {calendar.empty() ? split_at(block.rows[0][0], ' ')[0] : calendar, "values"};
    block.end = j;
    return block;
}

std::optional<Block> block_at(const std::vector<std::string>& lines, std::size_t i, const Lexicon& words) {
    if (std::optional<LongRows> l = long_rows_at(lines, i)) return Block{std::move(l->head), std::move(l->rows), i, i + l->lines};
    if (std::optional<Block> items = numbered_items_at(lines, i, words)) return items;
    if (std::optional<Block> measured = measured_items_at(lines, i)) return measured;
    const std::optional<CellParting> by = cell_parting_of(lines[i]);
    if (!by) {
        if (std::optional<Block> spaced = single_spaced_at(lines, i)) return spaced;
        return single_column_at(lines, i);
    }
    if (is_rule_line(lines[i])) return std::nullopt;
    std::optional<Cells> head = cells_parted(lines[i], *by);
    if (!head) return std::nullopt;
    if (head->size() == 2 && is_number_cell((*head)[0]) && is_number_cell((*head)[1])) return pairs_at(lines, i, *by);
    // Commas and blanks part prose too: a header of names is short.
    if (*by == CellParting::Comma || *by == CellParting::Semicolon || *by == CellParting::Spaces)
        for (const std::string& h : *head)
            if (h.size() > 40 || h.find('?') != std::string::npos || std::count(h.begin(), h.end(), ' ') > 4)
                return std::nullopt;
    Block block;
    block.head = std::move(*head);
    std::size_t j = i + 1;
    if (j < lines.size() && is_rule_line(lines[j])) ++j;
    if (j < lines.size()) corner_aligned(block.head, cells_parted(lines[j], *by));
    // "A | B" over " | 6.0": without bars round the header, a bar that opens
    // a row follows a blank first cell.
    const bool open_bars = *by == CellParting::Bar && trim_white_space(lines[i]).starts_with("|");
    const std::size_t first_row = j;
    for (; j < lines.size(); ++j) {
        std::optional<Cells> row = cells_parted(lines[j], *by);
        if (*by == CellParting::Bar && !open_bars && trim_white_space(lines[j]).starts_with("|")) {
            const std::optional<Cells> rest = cells_parted("-" + std::string(trim_white_space(lines[j])), *by);
            if (rest && !rest->empty()) {
                row = rest;
                row->front().clear();
            }
        }
        if (!row && *by == CellParting::Comma && !trim_white_space(lines[j]).empty() &&
            block.head.size() >= 2 && is_number_cell(trim_white_space(lines[j])))
            row = Cells{std::string(trim_white_space(lines[j]))};  // "30" of "treated,control" with no control left
        if (*by == CellParting::Spaces && !block.rows.empty() && (!row || row->size() < block.head.size()))
            row = aligned_short_row(lines[first_row], lines[j], block.head.size());
        if (!row || row->size() > block.head.size()) break;
        if (row->size() < block.head.size() && *by == CellParting::Spaces) break;
        // "Kendall tau", "mean?": a line of prose under the rows asks about the table, it is no row.
        if (row->size() == 1 && block.head.size() >= 2 && says_in_words((*row)[0])) break;
        // "For a normal variable, P(X < upper)?", "Correlation of x and y,
        // please.": a sentence with a comma in it holds no number cell and
        // ends as sentences do.
        if (row->size() <= block.head.size() && prose_line(*row)) break;
        // "welch t test of visits, west against east": a line of fewer cells
        // than the header opening with words of a sentence asks about the table.
        if (!block.rows.empty() && row->size() < block.head.size() && !is_number_cell((*row)[0]) &&
            std::count((*row)[0].begin(), (*row)[0].end(), ' ') >= 3)
            break;
        // "chi-square test, equal proportions": words of several where every
        // row above holds a number end the table, however the line closes.
        if (!block.rows.empty() && worded_where_numbers_stood(*row, block.rows)) break;
        row->resize(block.head.size());
        for (std::string& c : *row)
            if (is_blank_cell(c)) c.clear();
        block.rows.push_back(std::move(*row));
    }
    block.end = j;
    return block;
}

// "reading / 4.2 / NA / 4.8": a name over a column of numbers, with blanks
// where a value is missing. The name is a few words of its own, not the end
// of a sentence ("the mean of / 12 / 15").
std::optional<Block> single_column_at(const std::vector<std::string>& lines, std::size_t i) {
    const std::string_view name = trim_white_space(lines[i]);
    if (name.empty() || name.size() > 40 || is_number_cell(name) || is_blank_cell(name)) return std::nullopt;
    std::size_t words = 0;
    for (const std::string& w : split_at(lower_text(name), ' ')) {
        if (w.empty()) continue;
        if (is_stop_word(w) || w.back() == '?' || w.back() == ':' || ++words > 4) return std::nullopt;
    }
    Block block;
    block.head = {std::string(name)};
    std::size_t j = i + 1, numbers = 0;
    for (; j < lines.size(); ++j) {
        const std::string_view c = trim_white_space(lines[j]);
        const bool number = is_number_cell(c);
        if (!number && (c.empty() || !is_blank_cell(c))) break;
        numbers += number ? 1 : 0;
        block.rows.push_back({number ? std::string(c) : std::string()});
    }
    // A blank cell, or cells all dressed with a unit, a currency or thousands
    // ("Weight (kg) / 72 kg / 68 kg"), tell this column from numbers on lines of their own.
    const bool dressed = std::all_of(block.rows.begin(), block.rows.end(),
                                     [](const Cells& r) { return r[0].empty() || dressed_cell(r[0]); });
    if (numbers < 2 || (numbers == block.rows.size() && !(dressed && numbers >= 3))) return std::nullopt;
    block.end = j;
    return block;
}

struct Laid {
    std::string by_columns, by_rows;
};

// The cell of column m said once with "each", when every row holds the same
// whole number in it, another column holds values, and its header names the
// whole a count is out of (a word of the lexicon's `counts_out_of` class) or,
// over three rows or more, is no column of counts: "Sheets checked | 40",
// "Volume (mL) | 100" row after row is the one size each row shares.
std::optional<std::string> same_whole_each_row(const Cells& head, const std::vector<Cells>& rows, std::size_t m,
                                               const std::vector<bool>& numeric, const Lexicon& words) {
    if (rows.size() < 2 || std::count(numeric.begin(), numeric.end(), true) < 2) return std::nullopt;
    const std::string first = first_word_lower(head[m]);
    const bool out_of = words.has("counts_out_of", first);
    if (!out_of && (rows.size() < 3 || m == 0 || first.empty() || words.has("counts_heading", first))) return std::nullopt;
    for (const Cells& r : rows)
        if (r[m].empty() || !whole_number_cell(bare_number_text(r[m], unit_of_cell(r[m]))) ||
            r[m] != rows.front()[m])
            return std::nullopt;
    return rows.front()[m] + " each";
}

// A number cell's value; nothing for a blank or words.
std::optional<double> cell_value(const std::string& c) {
    if (!is_number_cell(c)) return std::nullopt;
    // "\u00a36.40", "\u20ac1,305": a currency sign the cells' reader knows stands before the amount.
    const std::string cell = number_cell_text(c);
    std::string_view text = cell;
    for (std::string_view money : {"$", "\u00a3", "\u20ac"})
        if (text.starts_with(money)) text.remove_prefix(money.size());
    std::string n;
    for (char ch : text)
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-') n += ch;
        else if (ch != ',' && ch != '+') break;
    if (n.empty()) return std::nullopt;
    return std::strtod(n.c_str(), nullptr);
}

// Whether `total` is the sum of `parts` as printed, rounded.
bool sums_to(double total, double sum) { return std::fabs(total - sum) <= std::max(0.51, 0.005 * std::fabs(sum)); }

// "Total | 90 | 80 | 70" under the rows, "Total" over the last column: a row
// or column labelled by a word of the lexicon's `total_labels` class whose
// every number is the sum of the cells it closes holds no values of its own
// and is dropped; a label of another word, or a cell that is no such sum,
// leaves it as data.
void drop_sums(Cells& head, std::vector<Cells>& rows, const Lexicon& words) {
    if (rows.size() >= 3 && words.has("total_labels", first_word_lower(rows.back()[0]))) {
        bool all = true;
        std::size_t summed = 0;
        for (std::size_t m = 1; m < head.size() && all; ++m) {
            const std::optional<double> t = cell_value(rows.back()[m]);
            if (!t) continue;
            double sum = 0.0;
            for (std::size_t r = 0; r + 1 < rows.size() && all; ++r) {
                const std::optional<double> v = cell_value(rows[r][m]);
                all = v.has_value() || rows[r][m].empty();
                sum += v.value_or(0.0);
            }
            all = all && sums_to(*t, sum);
            ++summed;
        }
        if (all && summed > 0) rows.pop_back();
    }
    const std::size_t k = head.size();
    if (k < 3 || !words.has("total_labels", first_word_lower(head.back()))) return;
    const bool labelled = std::any_of(rows.begin(), rows.end(), [](const Cells& r) { return !is_number_cell(r[0]); });
    for (const Cells& r : rows) {
        const std::optional<double> t = cell_value(r[k - 1]);
        if (!t) return;
        double sum = 0.0;
        std::size_t parts = 0;
        for (std::size_t m = labelled ? 1 : 0; m + 1 < k; ++m)
            if (const std::optional<double> v = cell_value(r[m])) sum += *v, ++parts;
        if (parts < 2 || !sums_to(*t, sum)) return;
    }
    head.pop_back();
    for (Cells& r : rows) r.pop_back();
}

// "Y", "N (still active)", "yes": a cell's answer, by its first word (a word
// of the lexicon's `cell_yes` or `cell_no` class), 1 or 0; nothing for another cell.
std::optional<std::string> answer_of_cell(const std::string& c, const Lexicon& words) {
    const std::string w = first_word_lower(c);
    if (words.has("cell_yes", w)) return "1";
    if (words.has("cell_no", w)) return "0";
    return std::nullopt;
}

// "Returned? | N / Y (late) / N": a column of yes and no answers,
// three or more, both said, is a column of 1 and 0 under its header, as an
// event or status column is written in numbers. Under a header whose yes
// says the event was not seen (a word of the lexicon's
// `answer_without_event` class: "Censored?", "Still active?") it is the
// column of events, yes 0 and no 1.
void answers_as_numbers(Cells& head, std::vector<Cells>& rows, const Lexicon& words) {
    if (rows.size() < 3) return;
    for (std::size_t m = 1; m < head.size(); ++m) {
        bool all = true, yes = false, no = false;
        for (const Cells& r : rows) {
            const std::optional<std::string> a = answer_of_cell(r[m], words);
            all = all && a.has_value();
            yes = yes || (a && *a == "1");
            no = no || (a && *a == "0");
        }
        if (!all || !yes || !no) continue;
        bool turned = false;
        for (const std::string& w : split_at(lower_text(head[m]), ' ')) {
            std::string bare;
            for (char ch : w)
                if (std::isalpha(static_cast<unsigned char>(ch))) bare += ch;
            turned = turned || words.has("answer_without_event", bare);
        }
        for (Cells& r : rows) r[m] = *answer_of_cell(r[m], words) == "1" ? (turned ? "0" : "1") : (turned ? "1" : "0");
        if (turned) head[m] = "Event";
    }
}

// One table laid out both ways, or nothing when the lines are no such table.
// "id,group,score", "Student | Class | Mark", "date,route,litres": a table
// exported with a column of words after the first. A column of one word
// throughout (the route every row shares) and one of a new word each row (a
// name, an id) say nothing of the values and are dropped; a column whose
// words repeat gathers the rows into its groups, as a first column of
// repeated labels does, when one column of values is left beside it.
void words_columns_set_aside(Cells& head, std::vector<Cells>& rows) {
    const std::size_t k = head.size();
    if (k < 3 || rows.size() < 3) return;
    auto worded = [&](std::size_t m) {
        return std::any_of(rows.begin(), rows.end(), [&](const Cells& r) { return !r[m].empty() && !is_number_cell(r[m]); });
    };
    auto distinct = [&](std::size_t m) {
        std::vector<std::string> seen;
        for (const Cells& r : rows)
            if (std::find(seen.begin(), seen.end(), r[m]) == seen.end()) seen.push_back(r[m]);
        return seen.size();
    };
    std::vector<std::size_t> keep, groups;
    bool dropped = false;
    for (std::size_t m = 0; m < k; ++m) {
        if (!worded(m)) {
            keep.push_back(m);
            continue;
        }
        // Labels each row has, of a few words: no number among them, no sentence.
        if (std::any_of(rows.begin(), rows.end(), [&](const Cells& r) {
                return r[m].empty() || is_number_cell(r[m]) || std::count(r[m].begin(), r[m].end(), ' ') > 2;
            }))
            return;
        const std::size_t n = distinct(m);
        if (m > 0 && (n == 1 || n == rows.size())) {
            dropped = true;
            continue;
        }
        if (n < rows.size()) groups.push_back(m);
        keep.push_back(m);
    }
    // Beside a column of groups, a first column of names or of numbers
    // counting the rows only tells the rows apart.
    std::vector<std::size_t> values;
    for (std::size_t m : keep)
        if (!worded(m)) values.push_back(m);
    if (groups.size() == 1 && groups[0] > 0 && values.size() == 2 && values[0] == 0 && counts_the_rows(rows)) {
        values.erase(values.begin());
        keep.erase(keep.begin());
    }
    if (groups.size() == 1 && groups[0] > 0 && keep.front() == 0 && worded(0) && distinct(0) == rows.size()) keep.erase(keep.begin());
    if (groups.size() > 1 || (groups.size() == 1 && (values.size() != 1 || keep.size() != 2))) return;
    if (!dropped && keep.size() == k) return;
    if (groups.size() == 1 && keep[0] != groups[0]) std::swap(keep[0], keep[1]);
    Cells new_head;
    for (std::size_t m : keep) new_head.push_back(head[m]);
    for (Cells& r : rows) {
        Cells kept;
        for (std::size_t m : keep) kept.push_back(r[m]);
        r = std::move(kept);
    }
    head = std::move(new_head);
}

std::optional<Laid> lay_out(const Cells& head, const std::vector<Cells>& rows, const Lexicon& words) {
    const std::size_t k = head.size();
    if (k == 0) {
        // Pairs with no header: the two columns in their order.
        Laid out;
        std::string first, second;
        for (const Cells& r : rows) {
            first += (first.empty() ? "" : ", ") + list_cell_text(r[0]);
            second += (second.empty() ? "" : ", ") + list_cell_text(r[1]);
            out.by_rows += (out.by_rows.empty() ? "" : " / ") + list_cell_text(r[0]) + ", " + list_cell_text(r[1]);
        }
        out.by_columns = first + "; " + second + ".";
        out.by_rows += ".";
        return out;
    }
    // "Week 1 | Week 2 | Week 3" over "7 | 4 | 9": items of one kind over a
    // single row of numbers are one list, the items' values in order.
    if (rows.size() == 1 && rows[0].size() == k && items_of_one_kind(head, words) &&
        std::all_of(rows[0].begin(), rows[0].end(), [](const std::string& c) { return is_number_cell(c); })) {
        std::string list;
        for (const std::string& c : rows[0]) list += (list.empty() ? "" : ", ") + list_cell_text(c);
        return Laid{list + ".", list + "."};
    }
    if (rows.size() < 2) return std::nullopt;
    if (std::any_of(head.begin(), head.end(), [](const std::string& h) { return is_number_cell(h); })) return std::nullopt;
    std::vector<bool> numeric(k, false), blank(k, true);
    for (std::size_t m = 0; m < k; ++m) {
        bool all = true;
        for (const Cells& r : rows) {
            if (r[m].empty()) continue;
            blank[m] = false;
            all = all && is_number_cell(r[m]);
        }
        numeric[m] = !blank[m] && all;
    }
    // A column left blank (values still to come) is no column of the table.
    for (std::size_t m = 1; m < k; ++m)
        if ((!numeric[m] && !blank[m]) || head[m].empty()) return std::nullopt;
    if (k == 1 ? !numeric[0] : std::count(numeric.begin() + 1, numeric.end(), true) == 0) return std::nullopt;
    // A first column counting 1, 2, 3 numbers the rows when its header says
    // so, or when two or more columns of values follow it; "judge A | judge B"
    // ranks counting up are values.
    // "Lane | Swimmers / 1 | 14 / 2 | 9": lanes or a frequency table's values;
    // such a table is left as it stands. Counting from 0 (or from 5: sizes)
    // the column is values.
    // Beside one column that holds other than whole numbers (weights, "1.02
    // kg") it numbers the rows from 1 under a name ("Bag"): counts are whole.
    if (numeric[0] && counts_the_rows(rows)) {
        std::size_t values = 0;
        bool whole = true;
        for (std::size_t m = 1; m < k; ++m) {
            if (!numeric[m]) continue;
            ++values;
            for (const Cells& r : rows) whole = whole && (r[m].empty() || whole_number_cell(r[m]));
        }
        // Not under a quantity's header ("kg/plot", "dose (mg)", "x"): those are values.
        const std::string& h = head[0];
        const bool quantity = h.size() <= 2 || std::any_of(h.begin(), h.end(), [](char ch) {
            return ch == '/' || ch == '(' || std::isdigit(static_cast<unsigned char>(ch));
        });
        const bool from_one = rows.front()[0] == "1";
        // "Value | Frequency", "x | f": beside a column headed as counts of each
        // value, a column counting up headed as the values holds the values
        // counted ("Goals | Frequency" says not which list is which, and is left).
        // "Judge1 | Judge2", "Rater A | Rater B": under one header word, the
        // first column of five or more ranks is one of the columns of values
        // (a short one may as well number its rows).
        const std::string first = first_word_lower(head[0]);
        const bool symbol = trim_white_space(head[0]).size() == 1;
        // "Rating | Count", "Goals | Frequency": one word naming no thing a
        // number labels (a site, a lane, a van) heads the values counted too.
        const bool values_head = first == "value" || first == "values" || symbol ||
                                 (first.size() >= 3 && trim_white_space(head[0]).find(' ') == std::string_view::npos &&
                                  !words.has("setting_label", first) && !words.has("numbered_setting", first));
        const bool counted = k == 2 && !names_a_row_number(head[0], words) &&
                             ((values_head && words.has("counts_heading", first_word_lower(head[1]))) ||
                              (first.size() >= 2 && first == first_word_lower(head[1]) && rows.size() >= 5));
        if (!counted && (names_a_row_number(head[0], words) || heads_numbered_things(head[0], head[1], words) || (values >= 2 && !names_a_variable_symbol(head[0])) ||
                         (from_one && !quantity && (!whole || (k == 2 && heads_a_measure_in_units(head[1], words))))))
            numeric[0] = false;
        // From 1 beside whole numbers, or under a quantity's header ("kg/plot"):
        // lanes or values, left as it stands; under a variable's one letter
        // ("x | y") beside measures they are that variable's values.
        else if (!counted && from_one && (whole || !symbol) && !(values >= 2 && names_a_variable_symbol(head[0])))
            return std::nullopt;
    }
    if (numeric[0] && head[0].empty()) return std::nullopt;
    const std::size_t from = numeric[0] ? 0 : 1;
    Laid out;
    // "Site,Reading / A,4.1 / A,3.8 / B,5.0": a label said again in the
    // first column gathers its values into one group.
    if (!numeric[0] && k == 2 && numeric[1]) {
        std::vector<std::string> labels;
        std::vector<std::string> lists;
        for (const Cells& r : rows) {
            if (r[1].empty()) continue;
            if (r[0].empty()) return std::nullopt;
            const auto at = std::find(labels.begin(), labels.end(), r[0]);
            if (at == labels.end()) {
                labels.push_back(r[0]);
                lists.push_back(list_cell_text(r[1]));
            } else {
                lists[static_cast<std::size_t>(at - labels.begin())] += ", " + list_cell_text(r[1]);
            }
        }
        if (labels.size() < static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const Cells& r) { return !r[1].empty(); })) && labels.size() <= 12) {
            for (std::size_t g = 0; g < labels.size(); ++g)
                out.by_columns += (g == 0 ? "" : "; ") + labels[g] + ": " + lists[g];
            out.by_rows = out.by_columns + ".";
            out.by_columns += ".";
            return out;
        }
    }
    for (std::size_t m = from; m < k; ++m) {
        if (blank[m]) continue;
        // One unit in every cell is said once, after the list.
        std::optional<std::string> unit;
        for (const Cells& r : rows) {
            if (r[m].empty()) continue;
            const std::string u = unit_of_cell(r[m]);
            if (!unit) unit = u;
            else if (*unit != u) unit = std::string();
        }
        const std::string shared = unit.value_or("");
        std::string list;
        for (const Cells& r : rows)
            if (!r[m].empty()) list += (list.empty() ? "" : ", ") + bare_number_text(r[m], shared);
        if (!shared.empty()) list += " " + shared;
        // "Defective | Inspected / 5 | 100 / 3 | 100": the same whole each row
        // is out of, beside the counts, is said once ("Inspected: 100 each").
        if (const std::optional<std::string> each = same_whole_each_row(head, rows, m, numeric, words)) list = *each;
        // "P(x)" heads the chances as a statement of them: "P(x) = 0.2, 0.5".
        const std::string_view h = trim_white_space(head[m]);
        const bool statement = (h.starts_with("P(") || h.starts_with("p(")) && h.ends_with(")") && h.size() <= 12;
        out.by_columns += (out.by_columns.empty() ? "" : "; ") + head_text(head[m], words) + (statement ? " = " : ": ") + list;
    }
    const std::vector<bool> dressed = columns_of_one_unit(rows);
    for (const Cells& r : rows) {
        std::string row;
        for (std::size_t m = from; m < k; ++m)
            if (!r[m].empty()) row += (row.empty() ? "" : ", ") + (dressed[m] ? number_of_row_cell(list_cell_text(r[m])) : list_cell_text(r[m]));
        if (!row.empty()) out.by_rows += (out.by_rows.empty() ? "" : " / ") + row;
    }
    out.by_columns += ".";
    out.by_rows += ".";
    return out;
}

// A few rows of named values, each row as one sentence of them: "n | mean |
// sd / 18 | 4.73 | 0.62" is "n 18, mean 4.73, sd 0.62."; a first column of
// names starts its row ("Urban: mean 52,400, sd 8,100, n 45."), and under a
// single column of values the name alone labels the value ("mean wait: 12
// min."). Nothing when the lines are no such table.
// "successes | trials", "infected | enrolled", "Infections | Patients",
// "Returns | No. of orders": a column of whole counts beside one headed by
// the whole they are out of (a header with a word of the lexicon's
// `counts_out_of` class, the units counted or the trials made), never more
// than it in any row. Such a pair is said as a count of its whole, never as
// two columns of a table of counts. "Not tested" heads the other answer.
bool part_of_whole_at(const Cells& head, const std::vector<Cells>& rows, std::size_t m, std::size_t from,
                      const Lexicon& words) {
    if (m < from || m + 1 >= head.size()) return false;
    auto word_head = [](const std::string& h) {
        return h.size() >= 3 && std::isalpha(static_cast<unsigned char>(h[0])) && std::all_of(h.begin(), h.end(), [](char ch) {
                   return std::isalpha(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-' || ch == '.';
               });
    };
    auto names_a_whole = [&](const std::string& h) {
        const std::vector<std::string> parts = split_at(lower_text(h), ' ');
        return std::any_of(parts.begin(), parts.end(), [&](const std::string& w) { return words.has("counts_out_of", w); });
    };
    if (!word_head(head[m]) || !word_head(head[m + 1]) || !names_a_whole(head[m + 1]) ||
        words.has("counts_out_of", lower_text(head[m])))
        return false;
    const std::string opening = split_at(lower_text(head[m + 1]), ' ')[0];
    if (opening == "not" || opening == "no" || opening == "non" || opening.starts_with("non-")) return false;
    return std::all_of(rows.begin(), rows.end(), [&](const Cells& r) {
        return whole_number_cell(r[m]) && whole_number_cell(r[m + 1]) &&
               std::strtod(number_cell_text(r[m]).c_str(), nullptr) <= std::strtod(number_cell_text(r[m + 1]).c_str(), nullptr);
    });
}

// The question's lines outside the table, lower case.
std::string text_beside(std::string_view question, const Block& b) {
    const std::vector<std::string> lines = split_at(question, '\n');
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i < b.begin || i >= b.end) out += lines[i] + "\n";
    return out;
}

// Whether `text` says `phrase` (lower case) as whole words; a last word said
// with or without its plural "s" ("thefts" of "Theft").
bool says_words(const std::string& text, const std::string& phrase) {
    auto word_char = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    const std::string lower = lower_text(text);
    for (const std::string& form : {phrase, phrase + "s", phrase.ends_with("s") ? phrase.substr(0, phrase.size() - 1) : std::string()}) {
        if (form.size() < 2) continue;
        for (std::size_t at = lower.find(form); at != std::string::npos; at = lower.find(form, at + 1))
            if ((at == 0 || !word_char(lower[at - 1])) && (at + form.size() >= lower.size() || !word_char(lower[at + form.size()])))
                return true;
    }
    return false;
}

// Whether the text beside a table names the row labelled `label`: its words
// ("north car park", "BIO 220", "Pump-B"); a label of one capital letter only
// after the word heading the labels ("ward C" under "Ward").
bool names_the_row(const std::string& beside, const std::string& label, const std::string& corner) {
    const std::string l = lower_text(trim_white_space(label));
    if (l.size() >= 2) return std::any_of(l.begin(), l.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }) &&
                               says_words(beside, l);
    const std::string c = first_word_lower(corner);
    if (l.size() != 1 || !std::isupper(static_cast<unsigned char>(label[0])) || c.size() < 2) return false;
    if (!says_words(beside, c + " " + l)) return false;
    for (std::size_t at = beside.find(" " + label); at != std::string::npos; at = beside.find(" " + label, at + 1))
        if (at + 2 >= beside.size() || !std::isalnum(static_cast<unsigned char>(beside[at + 2]))) return true;
    return false;
}

// "Delays" of "Cause | Avg per day / Faults | 3.1 / Delays | 0.8"
// asked about delays: when the words beside a table name one row's label and
// no word only another row's label has, that row holds the values asked
// about and the others are other things of the table. Two rows are two
// groups compared as often, one named as the side asked about ("lower in the
// vaccine arm"), and stay.
std::optional<std::size_t> row_asked_about(const Block& b, const std::string& beside) {
    if (b.rows.size() < 3 || b.head.empty()) return std::nullopt;
    std::optional<std::size_t> named;
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const std::string& label = b.rows[r][0];
        if (label.empty() || is_number_cell(label)) return std::nullopt;
        if (!names_the_row(beside, label, b.head[0])) continue;
        if (named) return std::nullopt;
        named = r;
    }
    if (!named) return std::nullopt;
    const std::vector<std::string> own = split_at(lower_text(b.rows[*named][0]), ' ');
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        if (r == *named) continue;
        for (const std::string& w : split_at(lower_text(b.rows[r][0]), ' '))
            if (w.size() >= 3 && std::all_of(w.begin(), w.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }) &&
                std::find(own.begin(), own.end(), w) == own.end() && says_words(beside, w))
                return std::nullopt;
    }
    return named;
}

std::optional<std::string> records_of(const Cells& head, const std::vector<Cells>& rows, const Lexicon& words) {
    constexpr std::size_t kMostRows = 8;
    if (rows.empty() || rows.size() > kMostRows || head.size() < 2) return std::nullopt;
    if (std::any_of(head.begin(), head.end(), [](const std::string& h) { return h.empty() || is_number_cell(h); }))
        return std::nullopt;
    const std::size_t k = head.size();
    const bool labelled = std::none_of(rows.begin(), rows.end(), [](const Cells& r) { return is_number_cell(r[0]); });
    const std::size_t from = labelled ? 1 : 0;
    std::size_t value_columns = 0;
    for (std::size_t m = from; m < k; ++m)
        if (std::any_of(rows.begin(), rows.end(), [&](const Cells& r) { return !r[m].empty(); })) ++value_columns;
    // "Source | df / Between | 3 / Within | 24": one column of values under
    // a symbol's one or two letters is said with each row's label as its
    // name ("Between df 3"), as people say such values.
    std::size_t symbol_column = 0;
    for (std::size_t m = from; m < k; ++m)
        if (std::any_of(rows.begin(), rows.end(), [&](const Cells& r) { return !r[m].empty(); })) symbol_column = m;
    const std::string& sh = head[symbol_column];
    const bool symbol_head = labelled && value_columns == 1 && rows.size() >= 2 && sh.size() <= 2 &&
                             std::all_of(sh.begin(), sh.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); });
    std::string out;
    for (const Cells& r : rows) {
        std::string row;
        std::size_t numbers = 0;
        for (std::size_t m = from; m < k; ++m) {
            if (r[m].empty()) continue;
            if (part_of_whole_at(head, rows, m, from, words)) {
                numbers += 2;
                row += (row.empty() ? "" : ", ") + number_cell_text(r[m]) + " " + lower_text(head[m]) + " of " +
                       number_cell_text(r[m + 1]) + " " + lower_text(head[m + 1]);
                ++m;
                continue;
            }
            if (is_number_cell(r[m])) ++numbers;
            const bool bare = labelled && value_columns == 1 && rows.size() >= 2 && !symbol_head;
            // "Punctures per 100 km | 2.1": beside a header holding a number
            // the value is said first ("2.1 punctures per 100 km"), so the
            // header's number reads as the unit it is.
            const bool numbered_head = std::any_of(head[m].begin(), head[m].end(), [](char ch) {
                return std::isdigit(static_cast<unsigned char>(ch));
            });
            if (!bare && numbered_head && is_number_cell(r[m]))
                row += (row.empty() ? "" : ", ") + cell_text(r[m]) + " " + head_text(head[m], words);
            else
                row += (row.empty() ? "" : ", ") + (bare ? "" : head_text(head[m], words) + " ") + cell_text(r[m]);
        }
        if (numbers == 0) return std::nullopt;
        // "09:00-10:00", "2024": the label of a lone row names no value, and its
        // numbers would be read as values.
        const bool numbered_label = rows.size() == 1 && std::any_of(r[0].begin(), r[0].end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch));
        });
        if (labelled && !r[0].empty() && !numbered_label) row = r[0] + (symbol_head ? " " : ": ") + row;
        out += (out.empty() ? "" : " ") + row + ".";
    }
    return out;
}

// Each table among the lines (found by `find`) laid out by `lay` both ways,
// the other lines as they are in both texts.
template <typename Lay, typename Find>
std::optional<Laid> each_table_laid(std::string_view question, Lay lay, Find find) {
    if (question.find('\n') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> lines = split_at(question, '\n');
    Laid text;
    bool any = false;
    auto put = [&](const std::string& columns, const std::string& rows) {
        text.by_columns += columns;
        text.by_rows += rows;
    };
    for (std::size_t i = 0; i < lines.size();) {
        if (!text.by_columns.empty()) text.by_columns += '\n';
        if (!text.by_rows.empty()) text.by_rows += '\n';
        if (std::optional<Block> block = find(lines, i)) {
            block->begin = i;
            if (std::optional<Laid> laid = lay(*block)) {
                put(laid->by_columns, laid->by_rows);
                any = true;
                i = block->end;
                continue;
            }
            // A long run of lines that is no table is passed over whole.
            if (block->end > i + 50) {
                for (std::size_t j = i; j < block->end; ++j) put((j == i ? "" : "\n") + lines[j], (j == i ? "" : "\n") + lines[j]);
                i = block->end;
                continue;
            }
        }
        put(lines[i], lines[i]);
        ++i;
    }
    if (!any) return std::nullopt;
    return text;
}

// The same, each table laid out one way.
template <typename Lay, typename Find>
std::optional<std::string> each_table(std::string_view question, Lay lay, Find find) {
    std::optional<Laid> laid = each_table_laid(question, [&](const Block& b) -> std::optional<Laid> {
        std::optional<std::string> one = lay(b);
        if (!one) return std::nullopt;
        return Laid{*one, std::string()};
    }, find);
    if (!laid) return std::nullopt;
    return std::move(laid->by_columns);
}

// "USD 1,200", "Rs. 4,500", "\u20b912,500": a currency named by its code or a
// sign the cells' reader does not know (a word of the lexicon's
// `currency_codes` class) right before an amount is dropped, so the cell is
// the number it holds, as a cell of "$950" is. A code after the amount reads
// as the unit it is.
std::string amounts_without_currency_codes(std::string_view text, const Lexicon& words) {
    auto digit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
    auto opens = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '|' || ch == ',' || ch == '"' || ch == '(' || ch == '<' ||
               ch == '>' || ch == '=' || ch == ':' || ch == ';';
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if ((i > 0 && !opens(text[i - 1])) || opens(text[i]) || digit(text[i])) {
            out += text[i++];
            continue;
        }
        // The code: up to six bytes that are no digit, blank or mark parting cells.
        std::size_t j = i;
        while (j < text.size() && j - i <= 6 && !digit(text[j]) && !opens(text[j])) ++j;
        std::size_t end = j;
        if (end > i && text[end - 1] == '.') --end;
        std::size_t k = j < text.size() && text[j] == ' ' ? j + 1 : j;
        if (j - i > 6 || k >= text.size() || !digit(text[k]) || !words.has("currency_codes", lower_text(text.substr(i, end - i)))) {
            out.append(text.substr(i, j - i));
            i = j;
            continue;
        }
        i = k;
    }
    return out;
}

// "x | 0 | 1 | 2 | 3" over "P(x) | 0.1 | 0.3 | 0.4 | 0.2", "A,12,15,14" over
// "B,9,11,10": a table pasted on its side, each line a name and three or more
// numbers. Each line is a list under its name, the first line's too, unless
// its numbers count up by one over two or more lines ("Region | 2021 | 2022
// | 2023"): then they only label the columns. By rows, the lines' numbers.
std::optional<Laid> lay_out_on_its_side(const Block& b, const Lexicon& words) {
    const Cells& head = b.head;
    if (b.named_values || head.size() < 4 || b.rows.empty() || head[0].empty() || is_number_cell(head[0])) return std::nullopt;
    // "Site 2: 4.4, 3.9, 4.7": a name with a colon or a number in its cell is
    // a list typed on its line, its first value in the name's cell.
    auto numbers_after_name = [&](const Cells& line) {
        if (line.size() != head.size() || line[0].empty() || is_number_cell(line[0]) || is_blank_cell(line[0]) ||
            line[0].find_first_of(":=") != std::string::npos)
            return false;
        const std::vector<std::string> name_words = split_at(trim_white_space(line[0]), ' ');
        if (name_words.size() > 1 && is_number_cell(name_words.back()) && line[0].find('.') != std::string::npos) return false;
        return std::all_of(line.begin() + 1, line.end(), [](const std::string& c) { return c.empty() || is_number_cell(c); });
    };
    if (!numbers_after_name(head) ||
        std::any_of(head.begin() + 1, head.end(), [](const std::string& c) { return c.empty(); }) ||
        !std::all_of(b.rows.begin(), b.rows.end(), numbers_after_name))
        return std::nullopt;
    bool counting = b.rows.size() >= 2;
    for (std::size_t m = 1; m < head.size() && counting; ++m)
        counting = whole_number_cell(head[m]) && head[m].find(',') == std::string::npos &&
                   (m == 1 || std::strtod(head[m].c_str(), nullptr) == std::strtod(head[m - 1].c_str(), nullptr) + 1.0);
    std::vector<const Cells*> lines;
    if (!counting) lines.push_back(&head);
    for (const Cells& r : b.rows) lines.push_back(&r);
    Laid out;
    for (const Cells* line : lines) {
        std::string list;
        for (std::size_t m = 1; m < line->size(); ++m)
            if (!(*line)[m].empty()) list += (list.empty() ? "" : ", ") + list_cell_text((*line)[m]);
        const std::string_view name = trim_white_space((*line)[0]);
        // "P(x)" names the chances as a statement of them: "P(x) = 0.2, 0.5".
        const bool statement = (name.starts_with("P(") || name.starts_with("p(")) && name.ends_with(")") && name.size() <= 12;
        out.by_columns += (out.by_columns.empty() ? "" : "; ") + head_text(std::string(name), words) + (statement ? " = " : ": ") + list;
        out.by_rows += (out.by_rows.empty() ? "" : " / ") + list;
    }
    out.by_columns += ".";
    out.by_rows += ".";
    return out;
}

}  // namespace

std::optional<PastedTableText> pasted_tables_laid_out(std::string_view original, const Lexicon& words) {
    const std::string lines = lines_of_values_on_their_side(numbered_rows_without_header(original), words);
    const std::string plain = labels_glued_to_values_parted(units_rows_joined_to_headers(amounts_without_currency_codes(lines, words), words));
    const std::string_view question = plain;
    auto summed_out = [&](const Block& b) {
        Block out = b;
        drop_sums(out.head, out.rows, words);
        cells_written_short_at_full_size(out.rows, question, words);
        answers_as_numbers(out.head, out.rows, words);
        words_columns_set_aside(out.head, out.rows);
        return out;
    };
    const std::optional<Laid> laid = each_table_laid(question, [&](const Block& found) -> std::optional<Laid> {
        if (std::optional<Laid> side = lay_out_on_its_side(found, words)) return side;
        Block b = summed_out(found);
        labels_set_aside_for_one_column(b.head, b.rows, text_beside(question, found));
        return lay_out(b.head, b.rows, words);
    }, [&](const std::vector<std::string>& lines, std::size_t i) { return block_at(lines, i, words); });
    if (!laid) return std::nullopt;
    PastedTableText out{laid->by_columns, laid->by_rows};
    if (trace_on()) std::fprintf(stderr, "table by columns: %s\ntable by rows: %s\n", out.by_columns.c_str(), out.by_rows.c_str());
    return out;
}

namespace {

// Whether the bytes at i of text start a word (or a symbol) and j ends it.
bool whole_word_at(const std::string& text, std::size_t i, std::size_t j) {
    auto word_char = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    return (i == 0 || !word_char(text[i - 1])) && (j >= text.size() || !word_char(text[j]));
}

// "P(score > value)" under a table of one row headed "value": the header in a
// probability statement names that row's cell, so the cell is written in its
// place ("P(score > 700)"). A one-letter header is a symbol and matches only
// in its own case ("P(X >= k)": k, never X).
std::string cells_named_in_statements(std::string text, const std::vector<std::pair<std::string, std::string>>& cells) {
    for (std::size_t open = text.find("P("); open != std::string::npos; open = text.find("P(", open + 2)) {
        if (open > 0 && std::isalnum(static_cast<unsigned char>(text[open - 1]))) continue;
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos || close - open > 60) continue;
        std::string inside = text.substr(open + 2, close - open - 2);
        const std::string lower = lower_text(inside);
        std::string out;
        for (std::size_t i = 0; i < inside.size();) {
            bool put = false;
            for (const auto& [name, value] : cells) {
                const bool symbol = name.size() == 1;
                const std::string_view here = symbol ? std::string_view(inside) : std::string_view(lower);
                if (!here.substr(i).starts_with(symbol ? name : lower_text(name)) || !whole_word_at(inside, i, i + name.size()))
                    continue;
                out += value;
                i += name.size();
                put = true;
                break;
            }
            if (!put) out += inside[i++];
        }
        text.replace(open + 2, close - open - 2, out);
    }
    return text;
}

// "at least the threshold", "between low and high" under a table of one row
// headed "threshold", "low", "high": a header named after a word of the
// lexicon's `bound_words` class (or after the "and" that closes "between
// low") is the bound asked about, so its cell is written in its place.
std::string cells_named_after_bounds(const std::string& text, const std::vector<std::pair<std::string, std::string>>& cells,
                                     const Lexicon& words) {
    auto letter = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; };
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    std::string out;
    bool between_open = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!letter(text[i]) || (i > 0 && letter(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && letter(text[j])) ++j;
        const std::string word = lower.substr(i, j - i);
        out += text.substr(i, j - i);
        const bool bound = words.has("bound_words", word) || (word == "and" && between_open);
        between_open = false;
        i = j;
        if (!bound) continue;
        std::size_t k = j;
        while (k < text.size() && text[k] == ' ') ++k;
        if (lower.compare(k, 4, "the ") == 0) k += 4;
        for (const auto& [name, value] : cells) {
            const std::string n = lower_text(name);
            if (n.size() < 2 || !letter(n[0]) || lower.compare(k, n.size(), n) != 0 || !whole_word_at(lower, k, k + n.size()))
                continue;
            out += " " + value;
            i = k + n.size();
            between_open = word == "between";
            break;
        }
    }
    return out;
}

// "Parameter | Value", "item,value": a header naming no column of its own,
// over lines of a name and its value.
bool names_the_parts_of_named_values(const Cells& head) {
    static constexpr std::array<std::string_view, 14> kNames = {"parameter", "parameters", "item",  "setting",
                                                                "settings",  "quantity",   "name",  "variable",
                                                                "field",     "statistic",  "input", "inputs",
                                                                "key",       "measure"};
    static constexpr std::array<std::string_view, 6> kValues = {"value", "values", "amount", "figure", "entry", "setting"};
    const std::string name = lower_text(head[0]), value = lower_text(head[1]);
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end() ||
           std::find(kValues.begin(), kValues.end(), value) != kValues.end();
}

// "effect size d,0.35", "Lot size (N): 60", "alternative | two-sided": a line
// of a name in words and its one value, parted by a tab, a bar, a comma or a
// colon. The value is a number (a colon parts only those: "Note: the rows
// are ..." is prose), a few words, or a blank.
std::optional<Cells> named_value_cells(std::string_view line) {
    std::optional<Cells> cells;
    const std::size_t last_colon = line.rfind(": ");
    const std::size_t leader = line.find("...");
    if (leader != std::string_view::npos && leader > 0) {
        // "SD (pilot) ........ 14.2": dots lead the eye from a name to its value.
        std::size_t after = leader;
        while (after < line.size() && (line[after] == '.' || line[after] == ' ' || line[after] == ':')) ++after;
        std::string_view name = trim_white_space(line.substr(0, leader));
        while (!name.empty() && name.back() == ':') name = trim_white_space(name.substr(0, name.size() - 1));
        cells = Cells{std::string(name), std::string(trim_white_space(line.substr(after)))};
    } else if (last_colon != std::string_view::npos && is_number_cell(trim_white_space(line.substr(last_colon + 2))) &&
               line.substr(0, last_colon).find_first_of("\t|") == std::string_view::npos) {
        // "Mean time (all members, all years):  245 min": a colon before one
        // number parts the line, whatever commas the name holds.
        cells = Cells{std::string(trim_white_space(line.substr(0, last_colon))),
                      std::string(trim_white_space(line.substr(last_colon + 2)))};
    } else if (const std::optional<CellParting> by = cell_parting_of(line); by && *by != CellParting::Spaces)
        cells = cells_parted(line, *by);
    else if (const std::size_t colon = line.find(": "); colon != std::string_view::npos) {
        cells = Cells{std::string(trim_white_space(line.substr(0, colon))), std::string(trim_white_space(line.substr(colon + 2)))};
        if (!is_number_cell((*cells)[1])) return std::nullopt;
    }
    if (!cells || cells->size() != 2) return std::nullopt;
    // "Mean time (all members, all years)": a note in brackets is no part of the name's length.
    std::string name;
    int depth = 0;
    for (char ch : (*cells)[0]) {
        depth += ch == '(' ? 1 : 0;
        if (depth == 0) name += ch;
        depth -= ch == ')' && depth > 0 ? 1 : 0;
    }
    name = std::string(trim_white_space(name));
    const std::string& value = (*cells)[1];
    if (name.empty() || name.size() > 40 || std::count(name.begin(), name.end(), ' ') > 5 || is_blank_cell(name) ||
        std::any_of(name.begin(), name.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }) ||
        std::none_of(name.begin(), name.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
        return std::nullopt;
    if (!is_number_cell(value) && !is_blank_cell(value) && (value.size() > 24 || std::count(value.begin(), value.end(), ' ') > 3))
        return std::nullopt;
    return cells;
}

// Lines of a name and its value, two or more of them numbers and no name said
// twice ("A,4.1 / A,3.8" are one group's values), under a header naming
// their parts or none; a header of words over numbers alone ("Store |
// Visitors") names a column and is left to the tables.
std::optional<Block> named_values_at(const std::vector<std::string>& lines, std::size_t i) {
    const std::optional<Cells> first = named_value_cells(lines[i]);
    if (!first) return std::nullopt;
    Block block;
    const bool headed = !is_number_cell((*first)[1]) && !is_blank_cell((*first)[1]) && names_the_parts_of_named_values(*first);
    std::size_t j = headed ? i + 1 : i;
    if (headed && j < lines.size() && is_rule_line(lines[j])) ++j;
    std::vector<std::string> names;
    std::size_t numbers = 0, worded = 0;
    for (; j < lines.size(); ++j) {
        std::optional<Cells> row = named_value_cells(lines[j]);
        if (!row) break;
        const std::string name = lower_text((*row)[0]);
        if (std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
        names.push_back(name);
        if (is_number_cell((*row)[1])) ++numbers;
        else if (!is_blank_cell((*row)[1]) && j > i) ++worded;
        block.rows.push_back(std::move(*row));
    }
    if (numbers < 2 || block.rows.size() < 2) return std::nullopt;
    // A first line of words over numbers alone is a header.
    if (!headed && !is_number_cell((*first)[1]) && worded == 0) return std::nullopt;
    block.named_values = true;
    block.end = j;
    return block;
}

// "successes needed (r)": the symbol a name closes with in brackets; "r
// (successes needed)": the symbol it opens with, its meaning in brackets.
std::optional<std::pair<std::string, std::string>> name_and_symbol(const std::string& name) {
    if (!name.ends_with(")")) return std::nullopt;
    const std::size_t open = name.rfind('(');
    if (open == std::string::npos || open == 0 || name[open - 1] != ' ') return std::nullopt;
    auto is_symbol = [](const std::string& symbol) {
        return !symbol.empty() && symbol.size() <= 3 && std::isalpha(static_cast<unsigned char>(symbol[0])) &&
               std::all_of(symbol.begin(), symbol.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
    };
    const std::string before(trim_white_space(std::string_view(name).substr(0, open)));
    const std::string inside = name.substr(open + 1, name.size() - open - 2);
    if (is_symbol(inside)) return std::make_pair(before, inside);
    if (is_symbol(before) && before.size() <= 2 && inside.find(' ') != std::string::npos) return std::make_pair(inside, before);
    return std::nullopt;
}

// The name without a unit in brackets ("value" of "value (hours)").
std::string name_without_unit(const std::string& name) {
    const std::size_t open = name.find(" (");
    return open == std::string::npos ? name : name.substr(0, open);
}

// Named values each as a statement: "effect size d: 0.35.", a symbol named
// in brackets given its value ("N = 60 (lot size)."), as people write inputs.
// A value whose name a probability statement uses ("P(wait > x)") is written
// there in its place (through `cells`) and not said again beside it.
std::optional<std::string> named_values_text(const std::vector<Cells>& rows, std::string_view question,
                                             std::vector<std::pair<std::string, std::string>>& cells, const Lexicon& words) {
    std::string out;
    for (const Cells& r : rows) {
        if (is_blank_cell(r[1])) continue;
        const std::string value = cell_text(r[1]);
        if (is_number_cell(r[1])) {
            const std::string name = name_without_unit(r[0]);
            const std::string marked = cells_named_in_statements(std::string(question), {{name, "\x01"}});
            if (marked.find('\x01') != std::string::npos) {
                const std::string number = number_cell_text(r[1]);
                cells.emplace_back(name, number.substr(0, number.find(' ')));  // "12", not "12 min"
                continue;
            }
        }
        if (const auto named = name_and_symbol(r[0]))
            out += (out.empty() ? "" : " ") + named->second + " = " + value + " (" + named->first + ").";
        else if (const std::size_t open = r[0].find(" ("); open != std::string::npos && r[0].ends_with(")") &&
                 r[0].find_first_of(",0123456789", open) != std::string::npos)
            // "Mean wait (weekdays, 2023)": a note on the value is said after it, as an aside.
            out += (out.empty() ? "" : " ") + short_forms_said_whole(r[0].substr(0, open), words) + ": " + value + " " +
                   r[0].substr(open + 1) + ".";
        else
            out += (out.empty() ? "" : " ") + short_forms_said_whole(r[0], words) + ": " + value + ".";
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> pasted_records_laid_out(std::string_view original, const Lexicon& words) {
    const std::optional<std::string> answered = answers_counted_in_lines(original, words);
    const std::string plain = amounts_without_currency_codes(answered.value_or(std::string(original)), words);
    const std::string_view question = plain;
    std::vector<std::pair<std::string, std::string>> cells;
    auto find = [&](const std::vector<std::string>& lines, std::size_t i) -> std::optional<Block> {
        if (std::optional<Block> named = named_values_at(lines, i)) return named;
        return block_at(lines, i, words);
    };
    std::optional<std::string> text = each_table(question, [&](const Block& b) {
        if (b.named_values) return named_values_text(b.rows, question, cells, words);
        if (std::optional<std::string> counted = answers_counted_laid_out(b.head, b.rows, text_beside(question, b), words)) return counted;
        const std::optional<std::size_t> asked = row_asked_about(b, text_beside(question, b));
        const std::vector<Cells> rows = asked ? std::vector<Cells>{b.rows[*asked]} : b.rows;
        std::optional<std::string> laid = records_of(b.head, rows, words);
        if (laid && rows.size() == 1)
            for (std::size_t m = 0; m < b.head.size(); ++m)
                if (is_number_cell(rows[0][m]) && !b.head[m].empty())
                    cells.emplace_back(b.head[m], number_cell_text(rows[0][m]));
        return laid;
    }, find);
    if (!text && answered) text = plain;
    if (text && !cells.empty()) text = cells_named_after_bounds(cells_named_in_statements(std::move(*text), cells), cells, words);
    if (text && trace_on()) std::fprintf(stderr, "table as records: %s\n", text->c_str());
    return text;
}

std::string pasted_text_on_one_line(std::string_view text, const Lexicon& words) {
    const std::optional<PastedTableText> laid = pasted_tables_laid_out(text, words);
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
