// Stated inputs as the procedure runner reads them: measured quantities with
// units and offsets, whole-number kinds, and every coerced type, through
// solve on the engine's test model.
#include <cmath>

#include "model/solve.h"
#include "support.h"
#include "test_model/test_model.h"

namespace qv::test {
namespace {

// Builds the inputs of a solve call from symbol and value pairs, in the order given. The elements
// of an initializer list are const, so each value is copied.
std::vector<NamedInput> stated(std::initializer_list<std::pair<const char*, InputValue>> items) {
    std::vector<NamedInput> out;
    for (const auto& [symbol, value] : items) out.push_back({symbol, value});
    return out;
}

// A missing symbol gives NaN, which fails every EXPECT_NEAR, so a quantity left out of the answer
// cannot pass unnoticed.
double si_of(const Answer& a, std::string_view symbol) {
    for (const SiValue& s : a.si)
        if (s.symbol == symbol) return s.value;
    return std::nan("");
}

TEST(MeasuredQuantities, OffsetsApplyOnlyToLevels) {
    struct Case { const char* t1; const char* dt; double t1_si, dt_si; };
    // T1 is a level, so 20 °C becomes 20 + 273.15 = 293.15 K. dT is a difference, so 5 °C is 5 K
    // with no offset added, and 5 mK is 0.005 K.
    const Case cases[] = {
        {"20 \u00B0C", "5 \u00B0C", 293.15, 5.0},
        {"20", "5", 293.15, 5.0},  // a bare number takes the kind's unit, offset included
        {"20degC", "5 degC", 293.15, 5.0},
        {"20 (\u00B0C)", "5 K", 293.15, 5.0},
        {"293.15 K", "5 mK", 293.15, 0.005},
        {"-273.15 \u00B0C", "0 \u00B0C", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Answer a = solve(test_model(), "temperature_change", stated({{"T1", Text(c.t1)}, {"dT", Text(c.dt)}}),
                         std::nullopt);
        ASSERT_EQ(a.outcome, "SOLVED") << c.t1 << " / " << c.dt << ": " << a.message;
        EXPECT_NEAR(si_of(a, "T1"), c.t1_si, 1e-9) << c.t1;
        EXPECT_NEAR(si_of(a, "dT"), c.dt_si, 1e-12) << c.dt;
        ASSERT_TRUE(a.value);
        // The procedure adds the two SI values: 293.15 and 5 must give 298.15.
        EXPECT_NEAR(*a.value, c.t1_si + c.dt_si, 1e-9);
    }
}

TEST(MeasuredQuantities, UnitsThatDoNotRead) {
    const std::string mass = "give a number and a unit of mass (e.g. '3 kg').";
    // An empty message marks a text that must solve, with m equal to 3 kg in SI units.
    struct Case { const char* m; std::string message; };
    // Two refusals are told apart. A unit that reads but has another dimension gets "must be like
    // kg", which holds even for kg^9999999999999. One that cannot be worked out gets "cannot
    // read": the nested exponents multiply to about 1e20, beyond int64_t;
    // kg^9223372036854775807*kg needs an exponent one past its largest value; and km^400 alone is
    // a factor of 10^1200, beyond a double, although it would cancel.
    const Case cases[] = {
        {"3000 g", ""},
        {"3e-3 t", ""},
        {"3 kg^1", ""},
        {"3 m", "m is a mass: its unit must be like kg, not 'm'."},
        {"3 kg*m/m", ""},
        {"3 \u00B0C*kg", "cannot read m='3 \u00B0C*kg': " + mass},
        {"3 kkg", "cannot read m='3 kkg': " + mass},
        {"3 kg^9999999999999", "m is a mass: its unit must be like kg, not 'kg^9999999999999'."},
        {"3 (kg^9999999999)^9999999999", "cannot read m='3 (kg^9999999999)^9999999999': " + mass},
        {"3 kg^9223372036854775807*kg", "cannot read m='3 kg^9223372036854775807*kg': " + mass},
        {"3 km^400/km^400*kg", "cannot read m='3 km^400/km^400*kg': " + mass},
    };
    for (const Case& c : cases) {
        Answer a = solve(test_model(), "kinetic_energy", stated({{"m", Text(c.m)}, {"v", Text("4 m/s")}}),
                         std::nullopt);
        if (c.message.empty()) {
            ASSERT_EQ(a.outcome, "SOLVED") << c.m << ": " << a.message;
            EXPECT_NEAR(si_of(a, "m"), 3.0, 1e-12) << c.m;
        } else {
            EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.m;
            EXPECT_EQ(a.message, c.message) << c.m;
        }
    }
}

TEST(NumberInputs, NonFiniteValuesAreRefused) {
    struct Case { InputValue x; const char* message; };
    // "nan/1" and "inf/2" are quotients, so the check has to hold for the result of a calculation
    // and not just for a plain number. A text is quoted in the message as it was typed, a float is
    // shown without quotes.
    const std::vector<Case> cases = {
        {Text("nan/1"), "x: 'nan/1' is not a finite number."},
        {Text("inf/2"), "x: 'inf/2' is not a finite number."},
        {Float(std::nan("")), "x: nan is not a finite number."},
        {Float(-INFINITY), "x: -inf is not a finite number."},
    };
    for (const Case& c : cases) {
        Answer a = solve(test_model(), "square_root", stated({{"x", c.x}}), std::nullopt);
        EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.message;
        EXPECT_EQ(a.message, c.message);
    }
}

TEST(WholeNumberKinds, FractionsAreRefusedAfterReading) {
    // A text and an integer serve equally well as whole numbers: 5 choose 2 is 10.
    Answer ok = solve(test_model(), "combinations", stated({{"n", Text("5")}, {"k", Int(2)}}), std::nullopt);
    ASSERT_EQ(ok.outcome, "SOLVED") << ok.message;
    EXPECT_EQ(*ok.value, 10.0);
    // "5/2" is read as 2.5 without complaint and refused afterwards. The message therefore starts
    // with the procedure's title and not with the symbol, as the readers' messages do.
    Answer half = solve(test_model(), "combinations", stated({{"n", Text("5/2")}, {"k", Int(1)}}), std::nullopt);
    EXPECT_EQ(half.message, "Combinations: n must be a whole number.");
    Answer k = solve(test_model(), "combinations", stated({{"n", Int(5)}, {"k", Float(1.5)}}), std::nullopt);
    EXPECT_EQ(k.message, "Combinations: k must be a whole number.");
}

TEST(CoercedTypes, MessagesGainAFinalPeriodThroughTheRunner) {
    // The key names the procedure. For a solved case the message must be empty.
    struct Case { const char* key; std::vector<NamedInput> inputs; const char* outcome; std::string message; };
    // The choice " UPPER " is accepted in spite of its blanks and capitals. "yes" counts as true,
    // but the float 1.0 is not taken for a boolean. "1,000" lies exactly on the limit of repeat
    // and passes, while 1001 is refused with the limit shown as a float. The rows of "1 2; 3" have
    // lengths 2 and 1, so they form no matrix. In a graph either each edge has a weight or none
    // has.
    const std::vector<Case> cases = {
        {"text_tools", stated({{"s", Text("")}, {"case", Text("upper")}}), "INVALID_INPUT",
         "s: needs at least 1 entries, got 0."},
        {"text_tools", stated({{"s", Text("abc")}, {"case", Text(" UPPER ")}, {"reverse", Text("yes")}}), "SOLVED", ""},
        {"text_tools", stated({{"s", Text("abc")}, {"case", Text("both")}}), "INVALID_INPUT",
         "case: one of upper, lower, Title; got 'both'."},
        {"text_tools", stated({{"s", Text("abc")}, {"case", Text("upper")}, {"reverse", Float(1.0)}}), "INVALID_INPUT",
         "reverse: expected true or false, got 1.0."},
        {"vector_stats", stated({{"x", Text("1 2 3")}, {"repeat", Text("1,000")}}), "SOLVED", ""},
        {"vector_stats", stated({{"x", Text("1 2 3")}, {"repeat", Int(1001)}}), "INVALID_INPUT",
         "repeat: must be at most 1000.0, got 1001."},
        {"vector_stats", stated({{"x", Int(5)}}), "INVALID_INPUT", "x: expected a vector, got 5."},
        {"vector_stats", stated({{"x", Text("1")}}), "INVALID_INPUT", "x: needs at least 2 entries, got 1."},
        {"matrix_info", stated({{"a", Text("1 2; 3")}}), "INVALID_INPUT",
         "a: expected a rectangular matrix (rows of equal length)."},
        {"matrix_info", stated({{"a", Json("[\"12\", \"34\"]")}}), "SOLVED", ""},
        {"graph_weight", stated({{"g", Text("A-B 4, B-C")}}), "INVALID_INPUT",
         "g: give a weight for every edge or for none."},
        {"graph_weight", stated({{"g", Text("A-B 4; B\u2013C 2.5")}}), "SOLVED", ""},
        {"graph_weight", stated({{"g", Text("A-B-C")}}), "INVALID_INPUT",
         "g: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'."},
    };
    for (const Case& c : cases) {
        // No target is passed, and the inputs go in as stated; the coercion messages in these
        // cases come back with a final period, which the readers themselves leave off.
        Answer a = solve(test_model(), c.key, c.inputs, std::nullopt);
        EXPECT_EQ(a.outcome, c.outcome) << c.key << ": " << a.message;
        EXPECT_EQ(a.message, c.message) << c.key;
    }
}

}  // namespace
}  // namespace qv::test
