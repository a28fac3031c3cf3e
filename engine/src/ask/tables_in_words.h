// Tables written in words: rows of numbers as people lay them out in a
// sentence ("row 1: 12, 8; row 2: 5, 15", "Men: 4 said yes, 6 said no.
// Women: 9 said yes, 1 said no.", "subject 1: 20, 24, 22; subject 2: ...").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ask/words.h"
#include "json/json.h"
#include "model/lexicon.h"

namespace qv {

struct WordTable {
    std::vector<std::vector<std::size_t>> cells;  // the number token of each cell, row by row
    std::vector<std::size_t> tokens;         // every token the table takes, labels included
    std::vector<std::string> heads;          // each row label's naming word ("" for none or an id)
    std::size_t first = 0;                   // the first token of the table
};

// The largest table the tokens write outside the used ones: at least two rows
// of the same width (at least two), each row a run of numbers, each number
// either bare or followed by the words of its column, the same words in every
// row. A leading column that only numbers the rows (1, 2, 3 after a label
// word) and a column that is the sum of the others (a group's size before
// its breakdown) are not values.
std::optional<WordTable> find_word_table(Tokens tokens, const std::vector<bool>& used);

// A table whose cells name their column before the count, each row after a
// label and a colon ("men: coffee 40, tea 22; women: coffee 35, tea 38"); rows
// after a named one may give bare counts in the same order ("medium: 45, 30").
std::optional<WordTable> find_prefixed_table(Tokens tokens, const std::vector<bool>& used);

// A 2 x 2 table written cell by cell: "a = 20, b = 15, c = 5, d = 60", or
// paired counts named by what they share, the concordant cells first and
// last ("both yes 8, yes then no 1, no then yes 7, both no 14").
std::optional<WordTable> find_four_cells(Tokens tokens, const std::vector<bool>& used);

// Which way a table runs for a matrix input whose meaning says "one row per
// ..., one column per ...": as written, turned (its rows are the columns the
// meaning names), or not clear from the row labels.
enum class TableWay { AsWritten, Turned, Unclear };
TableWay table_way(const WordTable& table, std::string_view meaning, Tokens tokens, const Lexicon& words);

// The rows as columns.
std::vector<std::vector<std::size_t>> turned_table(const std::vector<std::vector<std::size_t>>& cells);

}  // namespace qv
