// The cells of one line of a pasted table, in the forms tables are pasted in:
// tabs, bars (a markdown table and its rule row), semicolons or commas (CSV,
// with quoted fields) or runs of two or more spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

namespace qv {

// "A 12 / B 15 / A 11", "B, 15 / A, 10", "group=A value=12": lines each of one
// label and one value, the labels said again; "0: 14 / 1: 9 / 2: 5", "1 defect:
// 9 / 2 defects: 4": values counting up by one, each with its count. The header (the keys of
// "key=value" lines, else a group and a value), the rows as two cells each,
// and the count of lines read; nothing where line i opens no such run.
struct LongRows {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
    std::size_t lines = 0;
};
std::optional<LongRows> long_rows_at(const std::vector<std::string>& lines, std::size_t i);

// "site | reading" with site A, B, A, B under "what is the mean reading?": a
// column of labels said again beside one column of values gathers them into
// groups, unless the words beside the table name the column of values and
// neither the column of labels nor any label. Then the labels are set aside
// and the values stay one list.
void labels_set_aside_for_one_column(std::vector<std::string>& head, std::vector<std::vector<std::string>>& rows,
                                     std::string_view beside);

}  // namespace qv

namespace qv {

class Lexicon;

// "Van", "Depot", "Batch No.", "Order #", "Unit ID": a first column's header
// under which numbers counting up name things (a word the lexicon serves as a
// thing named by a number), or that says it holds their numbers. The column
// only tells the rows apart, unless the next is headed as counts ("Grade |
// Count"): then it may hold the values counted.
bool heads_numbered_things(std::string_view head, std::string_view next, const Lexicon& words);

// "x1", "X2", "x_3", "y": a variable's letter, numbered or not. A first
// column under it holds that variable's values, even counting up from 1
// beside two columns of others ("x1 | x2 | y").
bool names_a_variable_symbol(std::string_view head);

// "Speed (km/h)", "Sales ($)", "Share (%)": a header naming a measure with its
// unit in brackets after it. Beside it a first column counting up from 1
// numbers the rows (laps, weeks), as values counted stand beside counts
// ("Frequency (f)", "Count (n)"), never beside a measure.
bool heads_a_measure_in_units(std::string_view head, const Lexicon& words);

}  // namespace qv

namespace qv {

class Lexicon;

// "12.5k", "1.2M" in a column of numbers: each cell written short with a
// letter of thousands or millions is written at full size ("12500"). A
// column with a money sign or a word keeps its cells, as does a question
// about races, where the letter names a distance.
// "Sample, Mass / , g / S1, 12.4": a line of units under a header, its label
// cell blank or every unit in brackets, over a row of numbers, is joined to
// the header ("Mass (g)") and is no row. The text unchanged when it has none.
std::string units_rows_joined_to_headers(std::string_view text, const Lexicon& words);

// "Placebo 2      8", "Waterford +6.10" among rows parted by runs of blanks:
// a row one cell short whose first cell ends with a number after a label of
// words lost the second blank between them to a long label; they are parted.
// Labels that end with their own number ("Week 2    14") in a row of full width
// stay whole. The text unchanged when it has none.
std::string labels_glued_to_values_parted(std::string_view text);

// "Answer | Count / Yes | 132 / No | 268" beside words naming one answer
// ("the proportion saying yes"): two answers each with its count, headed as
// counts or answering yes and no, a row of their total under them or none,
// as the named answer's count out of the whole ("Yes: 132 of 400."). Nothing
// for another table, or where neither answer or both are named.
std::optional<std::string> answers_counted_laid_out(const std::vector<std::string>& head,
                                                    const std::vector<std::vector<std::string>>& rows,
                                                    std::string_view beside, const Lexicon& words);

// "Pass 141 / Fail 59" beside "is the pass rate above 60%?": two answers each
// with its count, the words beside naming one of them whole, as that
// answer's count out of their sum ("Pass: 141 of 200."). The answers are of
// one question when headed as counts, when one is the other's opposite ("Yes"
// and "No", "Recovered" and "Not recovered") or when a share of one is asked.
// Nothing for a total, the whole counted or a statistic among the labels.
std::optional<std::string> two_answers_counted(const std::vector<std::pair<std::string, double>>& answers,
                                               std::string_view beside, bool headed_as_counts, const Lexicon& words);

// The text with a run of exactly two lines, each a label and its whole count,
// laid out so; nothing when it has none.
std::optional<std::string> answers_counted_in_lines(std::string_view text, const Lexicon& words);

// "Days absent: 0 1 2 3 4 5" beside "Employees: 48 22 13 9 5 3": lines of a
// label and its values parted by blanks, beside another of as many, have
// their values parted by commas; under values counting up by one, a line of
// whole counts headed by the units the values are per ("Goals per match" over
// "Matches") is headed as the number of them. The text unchanged otherwise.
std::string lines_of_values_on_their_side(std::string_view text, const Lexicon& words);

// "$95", "1.2 km", "\u00a3 4.50": a cell of a table's row as the number
// alone, as a row of a matrix is read; any other cell as it stands.
std::string number_of_row_cell(const std::string& cell);

// For each column of the rows, whether every cell in it that is not blank
// carries one and the same unit or money sign ("$95", "$148"; "1.2 km",
// "0.8 km"): then its cells are read as their numbers. A column of mixed
// units ("6 kg", "7 lb") keeps them.
std::vector<bool> columns_of_one_unit(const std::vector<std::vector<std::string>>& rows);

// "Week 14  3 / Week 15  5 / Week 16  2" with no header: three or more rows
// of a label, a word and its own number, and one value, the word the same
// each row and no label twice, as "Week 14: 3" lines. The text unchanged
// when it has none, or when a line of two cells heads them.
std::string numbered_rows_without_header(std::string_view text);

void cells_written_short_at_full_size(std::vector<std::vector<std::string>>& rows, std::string_view question,
                                      const Lexicon& words);

}  // namespace qv
