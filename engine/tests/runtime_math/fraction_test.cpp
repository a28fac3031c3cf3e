// Fraction construction against CPython's fractions module, and the texts
// where our grammar is stricter on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture.h"
#include "runtime/fraction.h"

namespace qv {
namespace {

using testing_fixture::arg_value;
using testing_fixture::result_matches;

// Flattens a result to one string, so a single EXPECT_EQ checks the error kind and message
// together. The value of a success is dropped: "ok" says only that no error came back.
std::string err(const PyResult& r) { return r.ok() ? std::string("ok") : py_error_debug(r.error()); }

// Passes the text as the sole argument. The span points at the local s, which outlives the call.
PyResult from_text(std::string_view t) {
    PyValue s = make_str(t);
    return fraction_new(std::span<const PyValue>(&s, 1));
}

TEST(Fraction, MatchesCPythonTable) {
    for (const auto& row : testing_fixture::read_jsonl("fraction_cases.jsonl")) {
        // A row has one of three shapes: a text, one value, or an a and b pair, with the expected
        // outcome under "r".
        if (row.contains("text")) {
            EXPECT_TRUE(result_matches(from_text(row["text"].get<std::string>()), row["r"])) << row["text"].dump();
        } else if (row.contains("one")) {
            PyValue v = arg_value(row["one"]);
            EXPECT_TRUE(result_matches(fraction_new(std::span<const PyValue>(&v, 1)), row["r"])) << row["one"].dump();
        } else {
            PyValue args[] = {arg_value(row["a"]), arg_value(row["b"])};
            EXPECT_TRUE(result_matches(fraction_new(args), row["r"])) << row["a"].dump() << " " << row["b"].dump();
        }
    }
}

TEST(Fraction, ArgumentKinds) {
    EXPECT_EQ(err(fraction_new({})), "Type(\"Fraction() missing an argument\")");
    PyValue none = PyValue::none();
    EXPECT_EQ(err(fraction_new(std::span<const PyValue>(&none, 1))),
              "Type(\"argument should be a string or a Rational instance\")");
    PyValue two_floats[] = {PyValue::real(1.5), PyValue::integer(2)};
    EXPECT_EQ(err(fraction_new(two_floats)), "Type(\"unsupported operand for Fraction\")");
    // With three arguments only the first is read.
    PyValue three[] = {PyValue::integer(7), PyValue::integer(2), PyValue::integer(3)};
    PyResult r = fraction_new(three);
    ASSERT_TRUE(r.ok());
    // 7/1 and not 7/2: the 2 and the 3 leave no trace.
    EXPECT_EQ(r.value().as_fraction(), Rational::from_i64(7, 1));
    // A whole number stays a Fraction.
    PyValue seven = PyValue::integer(7);
    PyResult f = fraction_new(std::span<const PyValue>(&seven, 1));
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(f.value().is(Tag::Fraction));
}

// Deliberate: CPython accepts underscores between digits and non-ASCII
// digits, and reads any decimal exponent.
TEST(Fraction, DeliberateStricterTexts) {
    EXPECT_EQ(err(from_text("1_000")), "Value(\"Invalid literal for Fraction: '1_000'\")");
    EXPECT_EQ(err(from_text("\xd9\xa3")), "Value(\"Invalid literal for Fraction: '\xd9\xa3'\")");  // Arabic-Indic 3
    const std::string beyond = "Unsupported(\"a decimal exponent beyond 100000\")";
    EXPECT_EQ(err(from_text("1e100001")), beyond);
    EXPECT_EQ(err(from_text("1e-100001")), beyond);
    // The limit applies once the digits after the point are folded into the exponent: 0.01e-99999
    // is 1 * 10^-100001, one too far; 0.1e-99999 is 1 * 10^-100000, just inside; 1.5e100001 is 15
    // * 10^100000.
    EXPECT_EQ(err(from_text("0.01e-99999")), beyond);
    EXPECT_EQ(err(from_text("0.1e-99999")), "ok");
    EXPECT_EQ(err(from_text("1.5e100001")), "ok");
    // This exponent does not fit a signed 64-bit integer, and the text then counts as an invalid
    // literal instead of one beyond the limit.
    EXPECT_EQ(err(from_text("1e99999999999999999999")), "Value(\"Invalid literal for Fraction: '1e99999999999999999999'\")");
    // The lowest 64-bit integer still fits, so it gets the limit error. Its negation would
    // overflow, which a range check has to allow for.
    EXPECT_EQ(err(from_text("1e-9223372036854775808")), beyond);
    // Information separators are not white space here (str.strip's set).
    EXPECT_EQ(err(from_text("\x1c" "1")), "Value(\"Invalid literal for Fraction: '\\\\x1c1'\")");
}

TEST(Fraction, TextReaderDirectly) {
    auto r = fraction_from_text("  -12.50e-1 ");
    ASSERT_TRUE(r.ok());
    // -12.50e-1 is -1.25, reduced to -5/4; the outer spaces are skipped.
    EXPECT_EQ(r.value(), Rational::from_i64(-5, 4));
    auto z = fraction_from_text("-0.000");
    ASSERT_TRUE(z.ok());
    // A rational has no signed zero, so the minus is lost.
    EXPECT_EQ(z.value(), Rational());
    auto e = fraction_from_text(" 1.2.3 ");
    ASSERT_FALSE(e.ok());
    // The message quotes the text as given, spaces included.
    EXPECT_EQ(e.error().msg, "Invalid literal for Fraction: ' 1.2.3 '");
}

}  // namespace
}  // namespace qv
