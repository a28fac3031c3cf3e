// Tables pasted from a spreadsheet or a report: a header line of names and
// rows of numbers, the cells parted by tabs, bars (markdown), commas (CSV) or
// runs of spaces. Read as tokens the line
// breaks are gone, so the rows and columns run together; such a table is laid
// out again as the sentences people write for the same data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/lexicon.h"

namespace qv {

struct PastedTableText {
    // Each numeric column as a named list ("North: 12, 10, 13; South: ..."),
    // for groups and paired variables.
    std::string by_columns;
    // Each row's numbers as one row of a table ("4, 6, 5 / 3, 7, 6"), for
    // capabilities that take a matrix or a table of counts.
    std::string by_rows;
};

// The question with every pasted table laid out both ways, or nothing when it
// holds no such table. A table is a header of names over at least two rows
// with as many cells, every column but the first all numbers; a first column
// of names, or one that only numbers the rows, labels them.
// words: the model's lexicon, whose people words head a column that numbers rows.
std::optional<PastedTableText> pasted_tables_laid_out(std::string_view question, const Lexicon& words);

// The question with each pasted table of a few rows laid out as sentences of
// named values ("n 18, mean 4.73, sd 0.62."; "Urban: mean 52,400, n 45."),
// for capabilities that take single values; nothing when it holds none.
// words: the model's lexicon, whose words name the whole a count is out of
// ("18 infected of 620 enrolled").
std::optional<std::string> pasted_records_laid_out(std::string_view question, const Lexicon& words);

// Text pasted into a one-line box, with no line break or tab left: a table as
// its lists, and a break or tab between two numbers a comma ("12\n15" is
// 12, 15, never 1215).
std::string pasted_text_on_one_line(std::string_view text, const Lexicon& words);

}  // namespace qv
