// Canonical text forms against the SymPy-checked fixture
// (tools/fixtures/engine_symbolic_expr.py writes canonical_cases.tsv).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/methods.h"
#include "runtime/text.h"
#include "symbolic/pysym.h"

namespace qv {
namespace {

struct Row {
    std::string op, input, arg, expected, source;
};

// A missing or unreadable file gives an empty vector rather than an error, because the first
// getline already fails. The caller has to check the row count.
std::vector<Row> load_rows() {
    std::ifstream in(std::string(QV_TEST_DATA) + "/canonical_cases.tsv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        size_t start = 0;
        while (true) {
            size_t tab = line.find('\t', start);
            // Empty fields are kept, so "a\t\tb" gives "a", "" and "b", and an operation without
            // an argument still fills its column.
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // A row with any other number of fields is dropped without a message.
        if (f.size() == 5) rows.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return rows;
}

// A failed read is recorded without stopping the test, and the default value returned lets the
// caller go on.
PyValue read(const std::string& text) {
    PyValue arg = make_str(text);
    PyResult r = sympy_call("S", std::span<const PyValue>(&arg, 1));
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().msg);
    return r.ok() ? r.value() : PyValue();
}

TEST(CanonicalFixture, EveryRowMatches) {
    std::vector<Row> rows = load_rows();
    ASSERT_GT(rows.size(), 150u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.op + " " + row.input + " " + row.arg + " (" + row.source + ")");
        PyValue v = read(row.input);
        // An op that no branch below names keeps the value as read, so such a row checks the
        // canonical form that reading alone produces.
        PyResult r = v;
        if (row.op == "expand") {
            r = call_method(v, "expand", {});
        } else if (row.op == "diff") {
            PyValue var = make_str(row.arg);
            r = call_method(v, "diff", std::span<const PyValue>(&var, 1));
        } else if (row.op == "subs") {
            // The argument splits at its first '='. For "x=y+1" the name "x" goes in as a string
            // and "y+1" is read as an expression.
            const size_t eq = row.arg.find('=');
            PyValue args[2] = {make_str(row.arg.substr(0, eq)), read(row.arg.substr(eq + 1))};
            r = call_method(v, "subs", args);
        } else if (row.op == "N") {
            r = sympy_call("N", std::span<const PyValue>(&v, 1));
            ASSERT_TRUE(r.ok());
            ASSERT_TRUE(r.value().is(Tag::Float));
            double want = 0;
            std::from_chars(row.expected.data(), row.expected.data() + row.expected.size(), want);
            // Evaluation in doubles, operation by operation: a few ulps from the exact value.
            EXPECT_NEAR(r.value().as_float(), want, std::fabs(want) * 4e-16);
            // The numeric check replaces the text comparison below, which would demand identical
            // digits.
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.error().msg;
        EXPECT_EQ(repr(r.value()), row.expected);
    }
}

}  // namespace
}  // namespace qv
