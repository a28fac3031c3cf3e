// complex_abs, float_divmod and complex_pow against CPython, bit for bit
// (NaN matches any NaN), from numeric_cases.tsv.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/ops.h"
#include "test_values.h"

namespace qv {
namespace {

using test::parse_hex_double;

// Bit patterns are compared so that 0.0 and -0.0 count as different, which == would not see. NaN
// is settled first, because two NaNs may differ in sign and payload bits.
bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

std::pair<double, double> pair_of(const std::string& s) {
    size_t comma = s.find(',');
    // The text must contain a comma: without one, npos + 1 wraps to 0 and the second half would be
    // the whole text again.
    return {parse_hex_double(s.substr(0, comma)), parse_hex_double(s.substr(comma + 1))};
}

std::vector<std::vector<std::string>> read_rows() {
    std::ifstream in(std::string(QV_TEST_DATA) + "/numeric_cases.tsv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) f.push_back(line.substr(start, tab - start));
        // The text after the last tab is kept even when empty, so a row that ends in a tab still
        // has its last column.
        f.push_back(line.substr(start));
        rows.push_back(std::move(f));
    }
    return rows;
}

TEST(NumericRoutines, MatchCPython) {
    auto rows = read_rows();
    // A file that cannot be opened reads as zero rows, and without this floor the loop would then
    // pass with nothing checked.
    ASSERT_GT(rows.size(), 1000u);
    int failures = 0;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 5u);
        std::string got;
        // Stays false until a branch proves a match, so an unknown routine name in the first
        // column also counts as a failure.
        bool good = false;
        if (r[0] == "abs") {
            double v = complex_abs(parse_hex_double(r[1]), parse_hex_double(r[2]));
            good = same_double(v, parse_hex_double(r[3]));
            got = test::py_float_repr(v);
        } else if (r[0] == "divmod") {
            auto dm = float_divmod(parse_hex_double(r[1]), parse_hex_double(r[2]));
            if (r[3][0] == '!') {
                // Here '!' only asks that there is no result; the cpow branch also compares the
                // error kind.
                good = !dm;
            } else if (dm) {
                auto [q, m] = pair_of(r[3]);
                good = same_double(dm->floordiv, q) && same_double(dm->mod, m);
                got = test::py_float_repr(dm->floordiv) + "," + test::py_float_repr(dm->mod);
            }
        } else if (r[0] == "cpow") {
            auto [a, b] = pair_of(r[1]);
            auto [c, d] = pair_of(r[2]);
            PyResult p = complex_pow(a, b, c, d);
            if (r[3][0] == '!') {
                good = !p.ok() && "!" + test::kind_name(p.error().kind) == r[3];
            } else if (p.ok()) {
                auto [re, im] = pair_of(r[3]);
                good = same_double(p.value().re(), re) && same_double(p.value().im(), im);
                got = test::test_repr(p.value());
            }
        }
        if (!good && ++failures <= 30) {
            ADD_FAILURE() << r[0] << " " << r[1] << " " << r[2] << ": expected " << r[3] << ", got " << got;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace qv
