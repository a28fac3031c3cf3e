// Shared by the numerics test programs: work steps of a call, and the reader
// of the reference tables in each program's data/ folder (kind, then numbers).
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/budget.h"

namespace qv::stats::testing {

// Work steps taken by fn on this thread.
template <class Fn>
uint64_t steps_of(Fn fn) {
    const uint64_t before = work_budget().steps;
    fn();
    return work_budget().steps - before;
}

// One row of a reference table: its kind and its numbers.
struct Row {
    std::string kind;
    std::vector<double> v;
};

inline std::vector<Row> load_table(const std::string& name) {
    std::vector<Row> rows;
    std::ifstream in(std::string(QV_TEST_DATA) + "/data/" + name);
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        Row row;
        size_t start = 0;
        bool first = true;
        while (start <= line.size()) {
            size_t end = line.find(',', start);
            if (end == std::string::npos) end = line.size();
            std::string_view field(line.data() + start, end - start);
            if (first) {
                row.kind = std::string(field);
                first = false;
            } else {
                double d = 0.0;
                auto res = std::from_chars(field.data(), field.data() + field.size(), d);
                EXPECT_TRUE(res.ec == std::errc() && res.ptr == field.data() + field.size())
                    << name << ": bad number '" << field << "'";
                row.v.push_back(d);
            }
            start = end + 1;
        }
        rows.push_back(std::move(row));
    }
    EXPECT_FALSE(rows.empty()) << name << " holds no rows";
    return rows;
}

}  // namespace qv::stats::testing
