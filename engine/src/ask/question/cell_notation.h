// Tables written cell by cell in index notation.
#pragma once

#include "ask/question/reader.h"

namespace qv::reader {

// "O11 = 20, O12 = 15, ..., O23 = 25", "n_11 = 14, n_12 = 6, ...": counts
// written by their row and column index make the table of counts.
void read_indexed_cells(ReadState& s);

// "a = 8, b = 12, c = 5 and d = 9": the four cells of a 2 x 2 table of counts
// named by their letters, a few words allowed between; whether it placed them.
bool read_lettered_cells(ReadState& s);

}  // namespace qv::reader
