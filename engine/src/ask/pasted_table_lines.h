// The cells of one line of a pasted table, in the forms tables are pasted in:
// tabs, bars (a markdown table and its rule row), semicolons or commas (CSV,
// with quoted fields) or runs of two or more spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class CellParting { Tab, Bar, Semicolon, Comma, Spaces };

// How a line parts its cells, tried in that order: a tab, a bar, a semicolon
// (the CSV of decimal commas), a comma, a run of two spaces. Nothing for a line with none of them.
std::optional<CellParting> cell_parting_of(std::string_view line);

// The trimmed cells of a line parted that way, or nothing when it is not
// parted so into two or more cells. Bars at the ends of a line open and close
// it; a quoted CSV field keeps its commas ("1,250").
std::optional<std::vector<std::string>> cells_parted(std::string_view line, CellParting by);

// The cells of a line parted by runs of two or more spaces, each with the
// offsets of its first byte and of the byte after it in the line as typed.
struct PlacedCell {
    std::size_t from = 0, to = 0;
    std::string text;
};
std::vector<PlacedCell> spaced_cells_placed(std::string_view line);

// "|---|:---:|", "---,---": the rule a markdown table draws under its header.
bool is_rule_line(std::string_view line);

// "", "NA", "n/a", "?", a dash alone: a cell that holds no value.
bool is_blank_cell(std::string_view cell);

// A number cell as the reader reads numbers: a decimal comma a point ("4,10"
// is 4.10; "1.250,5" is 1250.5), no blank after a currency sign ("€ 4" is
// €4). A comma before three digits parts thousands and stays.
std::string number_cell_text(std::string_view cell);

}  // namespace qv
