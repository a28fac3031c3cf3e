// Every operator on every pair of a fixed operand set, against the answers of
// CPython recorded by tools/fixtures/engine_runtime_ops.py. Rows whose last column names
// a rule are the runtime's deliberate differences from CPython; the fixture
// holds the runtime's answer for them.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ops.h"
#include "runtime/text.h"
#include "test_values.h"

namespace qv {
namespace {

// One recorded answer. expect holds a type name, or '!' followed by an error kind; text is the
// repr that belongs to a type name, and line serves the failure messages.
struct Row {
    std::string op, left, right, expect, text, rule;
    int line;
};

// Empty fields are kept, also after a trailing tab, so a row whose rule column is empty still
// counts six fields. An empty input gives one empty field.
std::vector<std::string> split_tabs(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = s.find('\t', start);
        out.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

PyResult apply(const std::string& op, const PyValue& a, const PyValue& b) {
    // Wraps the bool or the error of a comparison in a PyResult, so that the caller can check all
    // operators in one way.
    auto truth = [](PyOr<bool> r) -> PyResult {
        if (!r.ok()) return r.error();
        return PyValue::boolean(*r);
    };
    if (op == "+") return op_add(a, b);
    if (op == "-") return op_sub(a, b);
    if (op == "*") return op_mul(a, b);
    if (op == "/") return op_truediv(a, b);
    if (op == "//") return op_floordiv(a, b);
    if (op == "%") return op_mod(a, b);
    if (op == "**") return op_pow(a, b);
    if (op == "<") return truth(op_lt(a, b));
    if (op == "<=") return truth(op_le(a, b));
    if (op == "&") return op_bitwise(a, b);
    if (op == ">>") return op_shift(a, b);
    if (op == "neg") return op_neg(a);
    // An unknown name fails the test but still returns a result, so the remaining rows run.
    ADD_FAILURE() << "unknown operator " << op;
    return other_error("unknown operator");
}

TEST(OperatorTable, MatchesCPythonApartFromNamedRules) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/operator_table.tsv");
    ASSERT_TRUE(in) << "operator_table.tsv missing";
    std::map<std::string, PyValue> operands;
    std::vector<Row> rows;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '=') {
            // Drops the '=' and the character after it, then splits at whitespace, so neither the
            // id nor the operand code may contain a space.
            std::istringstream ls(line.substr(2));
            std::string id, code;
            ls >> id >> code;
            operands[id] = test::parse_operand(code);
            continue;
        }
        auto f = split_tabs(line);
        ASSERT_EQ(f.size(), 6u) << "line " << n;
        // Rows are collected before they are run, so an operand may be defined below the rows that
        // use it. n also counts comments and blank lines and therefore matches the line in the
        // table.
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], n});
    }
    ASSERT_GT(rows.size(), 10000u);

    int failures = 0;
    for (const Row& r : rows) {
        const PyValue& a = operands.at(r.left);
        // A "-" on the right marks a unary operator: b is then None, and apply passes only a on.
        // An id that was not defined makes at() throw.
        const PyValue b = r.right == "-" ? PyValue() : operands.at(r.right);
        PyResult got = apply(r.op, a, b);
        std::string got_text;
        if (got.ok()) {
            // The runtime's repr, and this test's own rendering as a cross-check.
            got_text = std::string(type_name(got.value())) + " " + repr(got.value());
            const std::string own = std::string(type_name(got.value())) + " " + test::test_repr(got.value());
            // The two renderings are compared before the recorded answer is looked at, so one row
            // can count as two failures. Those past 40 are counted but not printed.
            if (own != got_text && ++failures <= 40) {
                ADD_FAILURE() << "line " << r.line << ": repr " << got_text << " but value " << own;
            }
        } else {
            got_text = "!" + test::kind_name(got.error().kind);
        }
        // Errors are compared by kind alone; their message appears only in the failure report.
        const std::string want = r.expect[0] == '!' ? r.expect : r.expect + " " + r.text;
        if (got_text != want && ++failures <= 40) {
            ADD_FAILURE() << "line " << r.line << ": " << test::test_repr(a) << " " << r.op << " "
                          << (r.right == "-" ? std::string() : test::test_repr(b)) << " gave " << got_text << ", expected "
                          << want << (r.rule.empty() ? "" : " (rule " + r.rule + ")")
                          << (got.ok() ? "" : " " + py_error_debug(got.error()));
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace qv
