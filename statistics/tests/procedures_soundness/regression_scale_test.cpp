// Regression on badly scaled data: offsets and units change nothing but the
// rounding, and Longley's data meet the NIST certified values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../json_answer.h"
#include "../support.h"
#include "json/json.h"

namespace qv::stats {
namespace {

using namespace testing;

// The key is pasted between quotes without escaping, so it must hold no quote or backslash, while
// inputs must already be JSON text: request("k", "{}") gives {"key":"k","inputs":{}}.
std::string request(const std::string& key, const std::string& inputs) {
    return R"({"key":")" + key + R"(","inputs":)" + inputs + "}";
}

// Reads an output of either shape: a lone number becomes a one-element vector, a list gives its
// numeric items in order. Other items are dropped, so the vector can be shorter than the list;
// callers compare sizes before they index, and .at(0) on an empty result throws.
std::vector<double> numbers(const json::Value& v) {
    std::vector<double> out;
    if (v.is_number()) out.push_back(v.if_number()->to_double());
    for (const json::Value& item : v.items())
        if (item.is_number()) out.push_back(item.if_number()->to_double());
    return out;
}

// Significant digits shared by got and want (99 when equal).
double digits(double got, double want) {
    // Equal values leave here because log10(0) is minus infinity and 0 against 0 would divide zero
    // by zero. Otherwise 1.001 against 1 gives about 3 digits.
    if (got == want) return 99.0;
    return -std::log10(std::fabs(got - want) / std::fabs(want));
}

TEST(RegressionScale, LongleyMeetsTheCertifiedValues) {
    const json::Value fixture = read_json_fixture("longley.json");
    std::string y;
    // The request carries y as one comma-separated string, not as a JSON array; the empty check
    // keeps a separator off the front.
    for (const json::Value& v : fixture.get("y").items()) y += (y.empty() ? "" : ", ") + json::write(v);
    json::Value inputs = json::Value::object();
    // X also travels as a string, one that holds the JSON text of the matrix, so it is written
    // once here and quoted again with the whole of inputs.
    inputs.set("X", json::Value(json::write(fixture.get("X"))));
    inputs.set("y", json::Value(y));
    const json::Value a = answer(request("multiple_linear_regression", json::write(inputs)));
    ASSERT_EQ(outcome(a), "SOLVED") << json::write(a);

    const json::Value& certified = fixture.get("certified");
    const std::vector<double> b = numbers(output(a, "coefficients"));
    ASSERT_EQ(b.size(), certified.get("coefficients").size());
    for (size_t i = 0; i < b.size(); ++i) {
        // The certified figures are stored as strings, so stod turns them into doubles here.
        const double want = std::stod(std::string(certified.get("coefficients").at(i).as_string()));
        // Twelve digits mean a relative error of at most 1e-12.
        EXPECT_GE(digits(b[i], want), 12.0) << "b" << i << " = " << b[i] << ", certified " << want;
    }
    const double r2 = numbers(output(a, "r_squared")).at(0);
    EXPECT_GE(digits(r2, std::stod(std::string(certified.get("r_squared").as_string()))), 12.0) << r2;
    const double se = numbers(output(a, "residual_se")).at(0);
    EXPECT_GE(digits(se, std::stod(std::string(certified.get("residual_se").as_string()))), 12.0) << se;
}

// R's lm on badly scaled data where its own fit stays finite
// (reference.json, tools/fixtures/statistics_procedures_soundness.R): relative 1e-9, as lm
// itself loses digits to an offset it does not remove.
TEST(RegressionScale, AgreesWithR) {
    const json::Value fixture = read_json_fixture("reference.json");
    // Without this an empty case list would skip the loop and pass.
    ASSERT_GT(fixture.get("cases").size(), 0u);
    for (const json::Value& c : fixture.get("cases").items()) {
        const std::string label = std::string(c.get("name").as_string());
        const json::Value a = answer(request(std::string(c.get("key").as_string()), json::write(c.get("inputs"))));
        ASSERT_EQ(outcome(a), "SOLVED") << label << ": " << json::write(a);
        // Each expected output is a pair of symbol and value, where the value may be a number or a
        // list.
        for (const json::Value& o : c.get("outputs").items()) {
            const std::string symbol(o.at(0).as_string());
            std::vector<double> want = numbers(o.at(1));
            std::vector<double> got = numbers(output(a, symbol));
            ASSERT_EQ(got.size(), want.size()) << label << " " << symbol;
            // The tolerance is relative, so an expected 0 has to be met exactly.
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(got[i], want[i], 1e-9 * std::fabs(want[i])) << label << " " << symbol << "[" << i << "]";
        }
    }
}

// The same design with y scaled by powers of ten: r squared, F and its
// p-value stay, the coefficients scale with y.
TEST(RegressionScale, MultipleRegressionIgnoresTheScaleOfY) {
    // A bare key and value without braces, to be spliced into the base request and into each
    // scaled one.
    const std::string X = R"("X":"[[1, 2], [2, 1], [3, 4], [4, 3], [5, 6], [6, 5]]")";
    const json::Value base = answer(request("multiple_linear_regression", "{" + X + R"(,"y":"10, 12, 15, 19, 22, 25"})"));
    ASSERT_EQ(outcome(base), "SOLVED");
    const double r2 = numbers(output(base, "r_squared")).at(0);
    const std::vector<double> b = numbers(output(base, "coefficients"));
    // The scale is the factor over the base y, so 1.0e301 for 10 goes with 1e300. At 10e154 the
    // square of a y is 1e310, beyond the largest double (about 1.8e308), and at 10e-300 it
    // underflows to zero.
    const struct {
        const char* y;
        double scale;
    } cases[] = {
        {"10e154, 12e154, 15e154, 19e154, 22e154, 25e154", 1e154},
        {"10e150, 12e150, 15e150, 19e150, 22e150, 25e150", 1e150},
        {"1.0e301, 1.2e301, 1.5e301, 1.9e301, 2.2e301, 2.5e301", 1e300},
        {"10e-300, 12e-300, 15e-300, 19e-300, 22e-300, 25e-300", 1e-300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        const json::Value a = answer(request("multiple_linear_regression", "{" + X + R"(,"y":")" + c.y + R"("})"));
        ASSERT_EQ(outcome(a), "SOLVED") << json::write(a);
        EXPECT_NEAR(numbers(output(a, "r_squared")).at(0), r2, 1e-13);
        // The six points do not lie on one plane, so an r squared of exactly 1 would mean that the
        // residuals were lost.
        EXPECT_LT(numbers(output(a, "r_squared")).at(0), 1.0);
        const std::vector<double> scaled = numbers(output(a, "coefficients"));
        ASSERT_EQ(scaled.size(), b.size());
        // Dividing by the scale first brings the coefficient back to the size of b[i], and
        // comparing the ratio with 1 makes the tolerance relative.
        for (size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(scaled[i] / c.scale / b[i], 1.0, 1e-12) << i;
    }
}

// Predictors in very different units (near 1e6 and near 0.05) are a
// well-posed design: the fit equals that of the same design in plain units,
// with each slope divided by its column's factor.
TEST(RegressionScale, PredictorsInDifferentUnitsAreNotCollinear) {
    const double u[] = {0.7, 1.9, 2.4, 3.1, 4.8, 5.2, 6.6, 7.1, 8.9, 9.3};
    const double v[] = {3.3, 1.2, 4.4, 2.9, 6.1, 5.0, 7.7, 6.2, 9.5, 8.1};
    const double y[] = {5.1, 6.0, 8.3, 8.1, 12.2, 11.9, 15.8, 14.7, 20.1, 18.8};
    // Fits the same ten rows with the first column multiplied by fu and the second by fv; y is
    // never scaled, so only the slopes may change.
    auto run = [&](double fu, double fv) {
        std::string X = "[", ys;
        for (int i = 0; i < 10; ++i) {
            X += std::string(i ? ", " : "") + "[" + json::write(json::Value(u[i] * fu)) + ", " +
                 json::write(json::Value(v[i] * fv)) + "]";
            ys += (i ? ", " : "") + json::write(json::Value(y[i]));
        }
        X += "]";
        json::Value inputs = json::Value::object();
        inputs.set("X", json::Value(X));
        inputs.set("y", json::Value(ys));
        return answer(request("multiple_linear_regression", json::write(inputs)));
    };
    const json::Value plain = run(1.0, 1.0);
    // The columns now run from 0.7e6 to 9.3e6 and from 0.006 to 0.0475.
    const json::Value mixed = run(1e6, 0.005);
    ASSERT_EQ(outcome(plain), "SOLVED");
    ASSERT_EQ(outcome(mixed), "SOLVED") << json::write(mixed);
    const std::vector<double> b = numbers(output(plain, "coefficients"));
    const std::vector<double> m = numbers(output(mixed, "coefficients"));
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0] / b[0], 1.0, 1e-12);
    // Since b * u = (b / 1e6) * (1e6 * u), multiplying the slope by its column's factor gives back
    // the plain one. The intercept at index 0 needs no factor.
    EXPECT_NEAR(m[1] * 1e6 / b[1], 1.0, 1e-12);
    EXPECT_NEAR(m[2] * 0.005 / b[2], 1.0, 1e-12);
    EXPECT_NEAR(numbers(output(mixed, "r_squared")).at(0), numbers(output(plain, "r_squared")).at(0), 1e-13);
}

// Simple regression: an x offset of 1e15 and a y scale of 1e-300 change
// nothing beyond rounding.
TEST(RegressionScale, SimpleRegressionIgnoresOffsetsAndUnits) {
    const std::string y = R"("y":"2.2, 4.1, 6.1, 7.9, 10.2")";
    const json::Value base = answer(request("simple_linear_regression", R"({"x":"1, 2, 3, 4, 5",)" + y + "}"));
    ASSERT_EQ(outcome(base), "SOLVED");
    // These integers lie below 2^53 (about 9.0e15), so they are exact doubles and their
    // differences equal those of 1 to 5. Their squares near 1e30 could not keep such differences.
    const json::Value shifted = answer(request(
        "simple_linear_regression",
        R"({"x":"1000000000000001, 1000000000000002, 1000000000000003, 1000000000000004, 1000000000000005",)" + y + "}"));
    ASSERT_EQ(outcome(shifted), "SOLVED") << json::write(shifted);
    const json::Value tiny = answer(request("simple_linear_regression",
                                            R"({"x":"1, 2, 3, 4, 5","y":"2.2e-300, 4.1e-300, 6.1e-300, 7.9e-300, 10.2e-300"})"));
    ASSERT_EQ(outcome(tiny), "SOLVED") << json::write(tiny);
    // None of these depends on where x starts; the intercept does and is checked on its own below.
    for (const char* symbol : {"slope", "r", "r_squared", "p_value", "slope_se", "residual_se"}) {
        SCOPED_TRACE(symbol);
        const double want = numbers(output(base, symbol)).at(0);
        EXPECT_NEAR(numbers(output(shifted, symbol)).at(0) / want, 1.0, 1e-12);
    }
    // Only the outputs without a unit can be compared directly, as the slope and the standard
    // errors carry the unit of y.
    for (const char* symbol : {"r", "r_squared", "p_value"}) {
        SCOPED_TRACE(symbol);
        EXPECT_NEAR(numbers(output(tiny, symbol)).at(0) / numbers(output(base, symbol)).at(0), 1.0, 1e-12);
    }
    EXPECT_LT(numbers(output(tiny, "r_squared")).at(0), 1.0);
    EXPECT_NEAR(numbers(output(tiny, "slope")).at(0) / 1e-300 / numbers(output(base, "slope")).at(0), 1.0, 1e-12);
    // The intercept moves with the offset: b0 - slope * 1e15.
    const double b0 = numbers(output(base, "intercept")).at(0), b1 = numbers(output(base, "slope")).at(0);
    // Here b0 is about 0.16 and b1 about 1.98, so the expected intercept is near -1.98e15, and
    // 1e-12 of it allows an error of about 2000.
    EXPECT_NEAR(numbers(output(shifted, "intercept")).at(0) / (b0 - b1 * 1e15), 1.0, 1e-12);
}

}  // namespace
}  // namespace qv::stats
