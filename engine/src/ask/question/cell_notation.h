// Tables written cell by cell in index notation.
#pragma once

#include "ask/question/reader.h"

namespace qv::reader {

// "O11 = 20, O12 = 15, ..., O23 = 25", "n_11 = 14, n_12 = 6, ...": counts
// written by their row and column index make the table of counts.
void read_indexed_cells(ReadState& s);

}  // namespace qv::reader
