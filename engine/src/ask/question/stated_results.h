// Results of other data stated beside the raw data a capability reads.
#pragma once

#include "ask/question/reader.h"

namespace qv::reader {

// "Last week: mean 14.2, sd 2.1, n = 8", "Previous result: t = 2.31, df =
// 14, p = 0.036", "the pilot gave r = 0.42 with n = 12": above data read in
// full, numbers each written right after the name of a result (the
// lexicon's `stated_result_names`) are results worked out before, notes of
// the setting, no value of this reading. Only for a capability that reads
// raw data alone (lists, tables and choices), once every list it needs is
// placed, and only when every number still left is such a result.
void set_aside_results_stated_beside_raw_data(ReadState& s);

}  // namespace qv::reader
