// Solving capabilities of the test model: reading and checking the stated
// inputs, both computing roads and the result check, compared as the exact
// answer JSON the engine writes.
#include <cmath>
#include <limits>

#include "model/solve.h"
#include "support.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

using test::inputs_of;

// Marks the refused rows of the number table and serves as an input and a residual. NaN is unequal
// to itself, so no test may compare against it with EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Solves without a target and returns the written answer. Comparing text rather than fields also
// pins the order of the members and the spelling of numbers, such as 24.0 against 24.
std::string solved_text(std::string_view key, std::string_view inputs) {
    return answer_json_text(solve(test_model(), key, inputs_of(inputs), std::nullopt));
}

// Answers with only outcome and message.
std::string bare(std::string_view outcome, std::string_view message) {
    // Goes through the same writer as the real answers, so the rows need not spell out the members
    // that such an answer carries besides its outcome and message.
    return answer_json_text(outcome_answer(std::string(outcome), std::string(message)));
}

// One row for run_cases. The answer is a std::string, unlike the other two members, because many
// rows join it from a shared tail or take it from bare().
struct Case {
    const char* key;
    const char* inputs;  // a JSON object of stated inputs
    std::string answer;  // the exact answer JSON
};

// Uses EXPECT, so one wrong row does not hide the rows after it.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace is what tells which capability and
        // inputs were at fault.
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        EXPECT_EQ(solved_text(c.key, c.inputs), c.answer);
    }
}

const std::string kInvalid = "INVALID_INPUT";

// Names are matched with their case, so 'Kinetic_Energy' is unknown although kinetic_energy
// exists. Inputs are checked in the order stated and the first failure is the answer: with zz and
// qq both undeclared, only zz is named. A procedure without inputs leaves the list after "It
// takes:" empty.
TEST(Solve, UnknownCapabilitiesAndInputs) {
    QV_NEEDS_FLOAT_READER();
    run_cases({
        {"nope", "{}", bare(kInvalid, "unknown capability 'nope'")},
        {"", "{}", bare(kInvalid, "unknown capability ''")},
        {"Kinetic_Energy", "{}", bare(kInvalid, "unknown capability 'Kinetic_Energy'")},
        {"sum_three", "{\"a\": 1, \"zz\": 2, \"qq\": 3}",
         bare(kInvalid, "'zz' is not an input of sum_three. It takes: a (first number), b (second number), c (third "
                        "number), d (an unused extra), mode (a label), v (a list).")},
        {"constant", "{\"x\": 1}", bare(kInvalid, "'x' is not an input of constant. It takes: .")},
        // The first failing input ends the run; the later undeclared one is not mentioned.
        {"sum_three", "{\"a\": \"x\", \"zz\": 2}", bare(kInvalid, "a='x' is not a number.")},
        {"sum_three", "{\"v\": [1, 2]}", bare(kInvalid, "v: a vector input is not supported by this build.")},
        {"plain_vector", "{\"x\": \"1 2\"}", bare(kInvalid, "x: a vector input is not supported by this build.")},
    });
}

TEST(Solve, ReadingPlainNumbers) {
    QV_NEEDS_FLOAT_READER();
    struct NumberCase {
        const char* stated;  // JSON value of input a
        double value;        // NaN: refused with `message`
        const char* message;
    };
    // The refusals come from different steps. "inf" alone and "1/0" are not read as numbers at
    // all, while "inf/2" is read as a fraction and stopped only by the later check for finite
    // values. A literal too large for a double, such as 1e400, has a message of its own that
    // repeats it without the outer blanks.
    const NumberCase cases[] = {
        {"\" 1 000 \"", 1000.0, nullptr},
        {"\"3/4\"", 0.75, nullptr},
        {"\"-3 / 4\"", -0.75, nullptr},
        {"\"2.5e-3\"", 0.0025, nullptr},
        {"\".5\"", 0.5, nullptr},
        {"\"5.\"", 5.0, nullptr},
        {"\"+1E3\"", 1000.0, nullptr},
        {"\"1\\u00a02\"", 12.0, nullptr},
        {"true", 1.0, nullptr},
        {"false", 0.0, nullptr},
        {"7", 7.0, nullptr},
        {"-2.25", -2.25, nullptr},
        {"\"1/0\"", kNaN, "a='1/0' is not a number."},
        {"\"0/0\"", kNaN, "a='0/0' is not a number."},
        {"\"1/2/3\"", kNaN, "a='1/2/3' is not a number."},
        {"\"inf\"", kNaN, "a='inf' is not a number."},
        {"\"1,5\"", kNaN, "a='1,5' is not a number."},
        {"\"1_0\"", kNaN, "a='1_0' is not a number."},
        {"\"e5\"", kNaN, "a='e5' is not a number."},
        {"\"\"", kNaN, "a='' is not a number."},
        {"\"0x10\"", kNaN, "a='0x10' is not a number."},
        {"\"\\uff11\\uff12\"", kNaN, "a='１２' is not a number."},
        {"\"3 \\u00e9\"", kNaN, "a='3 é' is not a number."},
        {"null", kNaN, "a=None is not a number."},
        {"[1]", kNaN, "a=[1] is not a number."},
        // NaN and infinities never reach a procedure.
        {"\"nan/2\"", kNaN, "a: 'nan/2' is not a finite number."},
        {"\"inf/2\"", kNaN, "a: 'inf/2' is not a finite number."},
        {"\"-Infinity/3\"", kNaN, "a: '-Infinity/3' is not a finite number."},
        // A number beyond the doubles is named as written.
        {"1e400", kNaN, "a: 1e400 is beyond the largest number this program computes with."},
        {"-1e400", kNaN, "a: -1e400 is beyond the largest number this program computes with."},
        {"\"1e400\"", kNaN, "a: 1e400 is beyond the largest number this program computes with."},
        {"\" -2.5E+999 \"", kNaN, "a: -2.5E+999 is beyond the largest number this program computes with."},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.stated);
        // The stated text is pasted in as raw JSON, which is why the string rows bring their own
        // escaped quotes. Input a comes first so that it is si[0] below.
        Answer a = solve(test_model(), "sum_three", inputs_of(std::string("{\"a\": ") + c.stated + ", \"b\": 0, \"c\": 0}"),
                         std::nullopt);
        // The message decides which kind of row this is, since the NaN in value could not be found
        // by comparing.
        if (c.message) {
            EXPECT_EQ(answer_json_text(a), bare(kInvalid, c.message));
        } else {
            ASSERT_EQ(a.outcome, "SOLVED") << a.message;
            // Stops the test before si[0] is read from an empty list.
            ASSERT_FALSE(a.si.empty());
            // An exact comparison: the reader has to give the same double as the compiler does for
            // the literal.
            EXPECT_EQ(a.si[0].value, c.value);
        }
    }
    EXPECT_EQ(read_plain_number(InputValue::real(kNaN)).has_value(), true);  // read, then refused as not finite
}

// Covers reading a number with its unit, conversion to SI and the refusals on the way. With 3 kg
// and 4 m/s the energy is 3 * 4^2 / 2 = 24 J. Stating 3000g, or plain numbers that take the
// input's own unit, gives the same result.
TEST(Solve, MeasuredQuantities) {
    QV_NEEDS_FLOAT_READER();
    // The members after "values" are the same in each solved row, because they describe the
    // procedure and not the inputs.
    const std::string ke_tail =
        ",\"target\":\"E\",\"phrase\":\"kinetic energy of the object\",\"assumptions\":[\"the speed is far below the "
        "speed of light\"],\"name\":\"Kinetic energy\",\"equation\":\"E = m v^2 / 2\"}";
    // The si list follows the order of the stated inputs, so the second row has v before m.
    // Several refused rows leave v out: an input that cannot be read is reported before a missing
    // one is asked for. A known unit of the wrong kind ('m' for a mass) and an unknown unit
    // ('furlongs') get different messages.
    run_cases({
        {"kinetic_energy", "{\"m\": \"3 kg\", \"v\": \"4 m/s\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":24.0,\"unit\":\"J\",\"solved_for\":\"E\",\"si\":[[\"m\",3.0],"
         "[\"v\",4.0]],\"values\":[[\"E\",24.0,\"J\"]]" + ke_tail},
        {"kinetic_energy", "{\"v\": \"4\", \"m\": \"3000g\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":24.0,\"unit\":\"J\",\"solved_for\":\"E\",\"si\":[[\"v\",4.0],"
         "[\"m\",3.0]],\"values\":[[\"E\",24.0,\"J\"]]" + ke_tail},
        {"kinetic_energy", "{\"m\": 3, \"v\": 4.0}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":24.0,\"unit\":\"J\",\"solved_for\":\"E\",\"si\":[[\"m\",3.0],"
         "[\"v\",4.0]],\"values\":[[\"E\",24.0,\"J\"]]" + ke_tail},
        {"kinetic_energy", "{\"m\": \"3 m\", \"v\": 1}", bare(kInvalid, "m is a mass: its unit must be like kg, not 'm'.")},
        {"kinetic_energy", "{\"m\": \"3 furlongs\"}",
         bare(kInvalid, "cannot read m='3 furlongs': give a number and a unit of mass (e.g. '3 kg').")},
        {"kinetic_energy", "{\"m\": \"kg\"}", bare(kInvalid, "cannot read m='kg': give a number and a unit of mass (e.g. '3 kg').")},
        {"kinetic_energy", "{\"m\": \"-\"}", bare(kInvalid, "cannot read m='-': give a number and a unit of mass (e.g. '3 kg').")},
        {"kinetic_energy", "{\"m\": true}", bare(kInvalid, "cannot read m=True: give a number and a unit of mass (e.g. '3 kg').")},
        {"kinetic_energy", "{\"m\": \"1e999 kg\"}", bare(kInvalid, "m: 1e999 kg is beyond the largest number this program computes with.")},
        {"temperature_change", "{\"T1\": \"20 x\"}",
         bare(kInvalid, "cannot read T1='20 x': give a number and a unit of temperature (e.g. '3 °C').")},
        {"temperature_change", "{\"dT\": \"5 m\"}",
         bare(kInvalid, "dT is a temperature difference: its unit must be like °C, not 'm'.")},
        // A condition that fails names the procedure and carries the SI inputs.
        {"kinetic_energy", "{\"m\": \"-1 kg\", \"v\": \"2 m/s\"}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Kinetic energy: the condition m > 0 does not hold for these "
         "inputs.\",\"value\":null,\"unit\":null,\"solved_for\":\"E\",\"si\":[[\"m\",-1.0],[\"v\",2.0]]}"},
    });

    // Offsets: a temperature takes the Celsius offset, a temperature difference does not.
    struct T {
        const char* inputs;
        // The expected values in kelvin: the first temperature, the difference, and their sum,
        // which is the answer.
        double t1, dt, t2;
    };
    // 20 °C becomes 20 + 273.15 = 293.15, the difference of 5 °C stays 5, and the sum is 298.15.
    // Adding the offset to the difference as well would give 571.3. Plain numbers are taken as °C,
    // and kelvin passes through unchanged.
    const T temps[] = {
        {"{\"T1\": \"20 °C\", \"dT\": \"5 °C\"}", 293.15, 5.0, 298.15},
        {"{\"T1\": 20, \"dT\": 5}", 293.15, 5.0, 298.15},
        {"{\"T1\": \"300 K\", \"dT\": \"5 K\"}", 300.0, 5.0, 305.0},
        {"{\"T1\": \"20degC\", \"dT\": \"5 degC\"}", 293.15, 5.0, 298.15},
    };
    for (const T& t : temps) {
        SCOPED_TRACE(t.inputs);
        Answer a = solve(test_model(), "temperature_change", inputs_of(t.inputs), std::nullopt);
        // An ASSERT, because the lines below index into si and would read past its end if the
        // answer were a refusal.
        ASSERT_EQ(a.outcome, "SOLVED") << a.message;
        EXPECT_EQ(a.si[0].value, t.t1);
        EXPECT_EQ(a.si[1].value, t.dt);
        EXPECT_EQ(a.value, t.t2);
        EXPECT_EQ(a.unit, "K");
        ASSERT_EQ(a.given.size(), 2u);
        // The unit is °C also for the row stated in kelvin, whereas the number beside it is the SI
        // value, 293.15 for a stated 20 °C.
        EXPECT_EQ(a.given[0].unit, "°C");
        EXPECT_EQ(a.given[0].number, t.t1);
    }
}

// The text is cut after the longest leading number, and the rest without its outer blanks is the
// unit. An e belongs to the number only if digits follow it: "2e3m" is 2000 m, but "7e" is 7 with
// the unit "e".
TEST(SplitQuantityText, Forms) {
    QV_NEEDS_FLOAT_READER();
    struct Case {
        const char* text;
        // False when no number can be read; the two members after it then do not count.
        bool ok;
        double number;
        const char* unit;
    };
    // "12" has no unit and takes the fallback "U" given in the call. "5.e2x" shows that a point
    // needs no digit after it: 5 * 10^2 = 500, unit "x". A lone "." or "+.e1" has no digit before
    // the exponent, so it is no number.
    const Case cases[] = {
        {"3.5 kg", true, 3.5, "kg"},   {"2e3m", true, 2000.0, "m"}, {"5 e", true, 5.0, "e"},
        {"12", true, 12.0, "U"},       {" -.5e-1  m/s ", true, -0.05, "m/s"}, {"5.e2x", true, 500.0, "x"},
        {"7e", true, 7.0, "e"},        {"kg", false, 0, ""},          {"-", false, 0, ""},
        {"   ", false, 0, ""},         {".", false, 0, ""},           {"+.e1", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto q = split_quantity_text(InputValue::text(c.text), "U");
        // Has to come before q is dereferenced: if a row expected to succeed were refused, q would
        // be empty.
        ASSERT_EQ(q.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(q->number, c.number);
        EXPECT_EQ(q->unit, c.unit);
    }
    // A value that is already a number is not split; it takes the fallback unit.
    EXPECT_EQ(split_quantity_text(InputValue::integer(4), "kg")->number, 4.0);
    EXPECT_EQ(split_quantity_text(InputValue::real(2.5), "kg")->unit, "kg");
    // A boolean is no quantity, although the plain number reader takes true as 1. This is why
    // m=True is refused for a mass while a=true is accepted by sum_three.
    EXPECT_FALSE(split_quantity_text(InputValue::of_json(json::Value(true)), "kg"));
}

// Only required inputs that are missing are asked for, so the optional d, mode and v of sum_three
// are not named. The example in the message is always the full call: with b stated, the answer
// asks for a and c but still shows a=1, b=2, c=3.
TEST(Solve, RequiredInputsAndRepeats) {
    QV_NEEDS_FLOAT_READER();
    run_cases({
        {"sum_three", "{}",
         "{\"outcome\":\"NEEDS_INPUT\",\"message\":\"sum_three needs a, b, c (first number; second number; third "
         "number). Example: solve('sum_three', a=1, b=2, c=3).\",\"value\":null,\"unit\":null}"},
        {"sum_three", "{\"b\": 2}",
         "{\"outcome\":\"NEEDS_INPUT\",\"message\":\"sum_three needs a, c (first number; third number). Example: "
         "solve('sum_three', a=1, b=2, c=3).\",\"value\":null,\"unit\":null}"},
        {"text_tools", "{\"s\": \"abc\"}",
         "{\"outcome\":\"NEEDS_INPUT\",\"message\":\"text_tools needs case (upper or lower). Example: "
         "solve('text_tools', s='abc', case='upper').\",\"value\":null,\"unit\":null}"},
    });
    // A repeated input keeps its first place and its last value; optional inputs may be left out.
    std::vector<NamedInput> in = {{"a", InputValue::integer(1)},
                                  {"b", InputValue::integer(2)},
                                  {"c", InputValue::integer(3)},
                                  {"a", InputValue::text("5")}};
    // The inputs are built by hand so that the repeat reaches solve itself, whatever a JSON reader
    // does with a member stated twice. The later "5" replaces the 1, and the sum is 5 + 2 + 3 =
    // 10.
    Answer a = solve(test_model(), "sum_three", in, std::nullopt);
    ASSERT_EQ(a.outcome, "SOLVED");
    EXPECT_EQ(a.value, 10.0);
    // Three entries and not four: the repeat overwrites the first a and does not add another.
    ASSERT_EQ(a.si.size(), 3u);
    EXPECT_EQ(a.si[0].symbol, "a");
    EXPECT_EQ(a.si[0].value, 5.0);
}

// Checks the copy of the inputs that the answer keeps. A number has an empty text and a label has
// NaN as its number, so a reader can tell them apart.
TEST(Solve, GivenValues) {
    QV_NEEDS_FLOAT_READER();
    Answer a = solve(test_model(), "sum_three",
                     inputs_of("{\"b\": 2, \"a\": \"1/2\", \"mode\": \" FANCY \", \"c\": 3}"), std::nullopt);
    ASSERT_EQ(a.outcome, "SOLVED");
    ASSERT_EQ(a.given.size(), 4u);
    // Numbers come first in the order stated, then the labels. That puts mode last although it was
    // stated before c.
    const char* order[] = {"b", "a", "c", "mode"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(a.given[i].symbol, order[i]);
    EXPECT_EQ(a.given[1].number, 0.5);
    EXPECT_EQ(a.given[1].text, "");
    EXPECT_TRUE(std::isnan(a.given[3].number));
    // The stated " FANCY " is matched without regard to case or outer blanks, and the declared
    // spelling is what is kept.
    EXPECT_EQ(a.given[3].text, "Fancy");
    EXPECT_EQ(a.given[3].unit, "");
    EXPECT_EQ(solved_text("sum_three", "{\"a\": 1, \"b\": 2, \"c\": 3, \"mode\": \"odd\"}"),
              bare(kInvalid, "mode: one of plain, Fancy; got 'odd'."));
}

// The order of the checks matters here. With k = -0.5 both the whole number rule and k >= 0 are
// broken, and the whole number message wins. The conditions follow, and the solver runs last: n =
// 61 passes both conditions and is refused only by the solver's own limit of 60. By then the
// inputs have been read, so each of these refusals carries the si list.
TEST(Solve, WholeNumberKindsAndConditions) {
    QV_NEEDS_FLOAT_READER();
    run_cases({
        {"combinations", "{\"n\": 5, \"k\": 2}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":10.0,\"unit\":\"\",\"solved_for\":\"ways\",\"si\":[[\"n\",5.0],"
         "[\"k\",2.0]],\"values\":[[\"ways\",10.0,\"\"]],\"target\":\"ways\",\"phrase\":\"number of ways\","
         "\"name\":\"Combinations\",\"equation\":\"C(n, k) = n! / (k! (n - k)!)\"}"},
        {"combinations", "{\"n\": 5.5, \"k\": 2}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Combinations: n must be a whole number.\",\"value\":null,"
         "\"unit\":null,\"solved_for\":\"ways\",\"si\":[[\"n\",5.5],[\"k\",2.0]]}"},
        {"combinations", "{\"k\": \"-0.5\", \"n\": \"5\"}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Combinations: k must be a whole number.\",\"value\":null,"
         "\"unit\":null,\"solved_for\":\"ways\",\"si\":[[\"k\",-0.5],[\"n\",5.0]]}"},
        {"combinations", "{\"n\": 2, \"k\": 5}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Combinations: the condition n >= k does not hold for these "
         "inputs.\",\"value\":null,\"unit\":null,\"solved_for\":\"ways\",\"si\":[[\"n\",2.0],[\"k\",5.0]]}"},
        {"combinations", "{\"n\": 2, \"k\": -1}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Combinations: the condition k >= 0 does not hold for these "
         "inputs.\",\"value\":null,\"unit\":null,\"solved_for\":\"ways\",\"si\":[[\"n\",2.0],[\"k\",-1.0]]}"},
        // The solver's own refusal gets the procedure's name and a full stop.
        {"combinations", "{\"n\": 61, \"k\": 2}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Combinations: n must be at most 60.\",\"value\":null,"
         "\"unit\":null,\"solved_for\":\"ways\",\"si\":[[\"n\",61.0],[\"k\",2.0]]}"},
        {"lambert_solve", "{\"x\": -1}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Solve w e^w = x: the condition x >= -1/e does not hold for "
         "these inputs.\",\"value\":null,\"unit\":null,\"solved_for\":\"w\",\"si\":[[\"x\",-1.0]]}"},
    });
}

// Procedures whose result comes from an expression in the model. The result has to be real, large
// enough to represent and consistent with the procedure's equations before it is shown.
TEST(Solve, ExpressionRoad) {
    QV_NEEDS_FLOAT_READER();
    Answer w = solve(test_model(), "lambert_solve", inputs_of("{\"x\": 1}"), std::nullopt);
    ASSERT_EQ(w.outcome, "SOLVED") << w.message;
    // Doubles between 0.5 and 1 lie about 1.1e-16 apart, so this tolerance accepts the expected
    // value and its direct neighbours, and nothing further away.
    EXPECT_NEAR(*w.value, 0.5671432904097838, 2e-16);
    EXPECT_EQ(*w.unit, "");

    // The decay rows stand on both sides of the smallest normal double. exp(-740) is about 4e-322,
    // which a double can still hold with reduced precision, yet it is refused; exp(-700), about
    // 9.86e-305, is shown. The message gives the power of ten rounded down: 1000 / ln 10 is about
    // 434.3, hence 1e-435.
    run_cases({
        {"square_root", "{\"x\": 2}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":1.4142135623730951,\"unit\":\"\",\"solved_for\":\"r\","
         "\"si\":[[\"x\",2.0]],\"values\":[[\"r\",1.4142135623730951,\"\"]],\"target\":\"r\",\"phrase\":\"square root\","
         "\"name\":\"Square root\",\"equation\":\"r = x^(1/2)\"}"},
        {"square_root", "{\"x\": -4}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Square root: r has no real value for these inputs.\","
         "\"value\":null,\"unit\":null,\"solved_for\":\"r\",\"si\":[[\"x\",-4.0]]}"},
        // -0.0 + 0.0 is written as zero.
        {"square_root", "{\"x\": \"-0\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":0.0,\"unit\":\"\",\"solved_for\":\"r\","
         "\"si\":[[\"x\",-0.0]],\"values\":[[\"r\",0.0,\"\"]],\"target\":\"r\",\"phrase\":\"square root\","
         "\"name\":\"Square root\",\"equation\":\"r = x^(1/2)\"}"},
        {"decay", "{\"x\": 1000}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Decay factor: with these inputs, y comes out at about 1e-435, "
         "smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.\","
         "\"value\":null,\"unit\":null,\"solved_for\":\"y\",\"si\":[[\"x\",1000.0]]}"},
        {"decay", "{\"x\": 740}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Decay factor: with these inputs, y comes out at about 1e-322, "
         "smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.\","
         "\"value\":null,\"unit\":null,\"solved_for\":\"y\",\"si\":[[\"x\",740.0]]}"},
        {"decay", "{\"x\": 700}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":9.85967654375977e-305,\"unit\":\"\",\"solved_for\":\"y\","
         "\"si\":[[\"x\",700.0]],\"values\":[[\"y\",9.85967654375977e-305,\"\"]],\"target\":\"y\","
         "\"phrase\":\"remaining fraction\",\"name\":\"Decay factor\",\"equation\":\"y = exp(-x)\"}"},
        // A residual of 1/7 fails the check: the values are not shown.
        {"off_by_one", "{\"x\": 3}",
         "{\"outcome\":\"INTERNAL_ERROR\",\"message\":\"I computed a value but it did not pass the checks, so I am not "
         "showing it.\",\"value\":null,\"unit\":\"\",\"solved_for\":\"y\",\"si\":[[\"x\",3.0]],\"target\":\"y\","
         "\"phrase\":\"the copy\",\"name\":\"Inconsistent relation\",\"equation\":\"y = x\"}"},
        // No inputs, no conditions, no equations: residual 0.
        {"constant", "{}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":42.0,\"unit\":\"\",\"solved_for\":\"k\","
         "\"values\":[[\"k\",42.0,\"\"]],\"target\":\"k\",\"phrase\":\"the answer\",\"name\":\"A constant\","
         "\"equation\":\"k = 42\"}"},
        {"missing_expression", "{}", answer_json_text(internal_error_answer())},
    });
}

// Procedures answered by the model's solver, with inputs that are texts, flags, vectors, matrices
// and edge lists. The top "value" is filled only when the main result is a number, so "CBA" leaves
// it null and the text is found under "values".
TEST(Solve, NativeRoadAndInputTypes) {
    QV_NEEDS_FLOAT_READER();
    // Whole results such as a length or a row count are written without a point (3), real ones
    // with it (6.0). A matrix that is not square is still solved: 1 by 3 gives its rows and
    // columns and a null trace. The limits on repeat are checked before the solver runs.
    run_cases({
        {"text_tools", "{\"s\": \"abc\", \"case\": \" UPPER \", \"reverse\": \"yes\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":\"\",\"solved_for\":\"result\","
         "\"values\":[[\"result\",\"CBA\",\"\"],[\"length\",3,\"\"]],\"target\":\"result\",\"phrase\":\"the changed "
         "text\",\"name\":\"Text tools\",\"equation\":\"case mapping\"}"},
        {"text_tools", "{\"s\": \"\", \"case\": \"upper\"}", bare(kInvalid, "s: needs at least 1 entries, got 0.")},
        {"text_tools", "{\"s\": 5, \"case\": \"upper\"}", bare(kInvalid, "s: expected text, got 5.")},
        {"text_tools", "{\"s\": \"a\", \"case\": \"upper\", \"reverse\": 1.0}",
         bare(kInvalid, "reverse: expected true or false, got 1.0.")},
        {"vector_stats", "{\"x\": \"1 2 3\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":2.0,\"unit\":\"\",\"solved_for\":\"mean\","
         "\"values\":[[\"mean\",2.0,\"\"],[\"total\",6.0,\"\"],[\"values\",[1.0,2.0,3.0],\"\"]],\"target\":\"mean\","
         "\"phrase\":\"mean of the values\",\"name\":\"Vector statistics\",\"equation\":\"mean = sum / n\"}"},
        {"vector_stats", "{\"x\": 5}", bare(kInvalid, "x: expected a vector, got 5.")},
        {"vector_stats", "{\"x\": \"abc\"}", bare(kInvalid, "x: 'abc' is not a number.")},
        {"vector_stats", "{\"x\": [1]}", bare(kInvalid, "x: needs at least 2 entries, got 1.")},
        {"vector_stats", "{\"x\": [1, \"inf\"]}", bare(kInvalid, "x: 'inf' is not a finite number.")},
        {"vector_stats", "{\"x\": [1, 2], \"repeat\": 0}", bare(kInvalid, "repeat: must be at least 1, got 0.")},
        {"vector_stats", "{\"x\": [1, 2], \"repeat\": 2000}",
         bare(kInvalid, "repeat: must be at most 1000.0, got 2000.")},
        {"matrix_info", "{\"a\": \"1 2; 3 4\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":5.0,\"unit\":\"\",\"solved_for\":\"trace\","
         "\"values\":[[\"rows\",2,\"\"],[\"cols\",2,\"\"],[\"trace\",5.0,\"\"]],\"target\":\"trace\","
         "\"phrase\":\"number of rows\",\"name\":\"Matrix information\",\"equation\":\"trace\"}"},
        {"matrix_info", "{\"a\": [[1, 2, 3]]}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":\"\",\"solved_for\":\"trace\","
         "\"values\":[[\"rows\",1,\"\"],[\"cols\",3,\"\"],[\"trace\",null,\"\"]],\"target\":\"trace\","
         "\"phrase\":\"number of rows\",\"name\":\"Matrix information\",\"equation\":\"trace\"}"},
        {"matrix_info", "{\"a\": \"1 2; 3\"}", bare(kInvalid, "a: expected a rectangular matrix (rows of equal length).")},
        {"graph_weight", "{\"g\": null}", bare(kInvalid, "g: expected a edges, got None.")},
        {"graph_weight", "{\"g\": [[\"A\", \"B\", 4], [\"B\", \"C\", 2.5]]}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":6.5,\"unit\":\"\",\"solved_for\":\"total\","
         "\"values\":[[\"edges\",2,\"\"],[\"total\",6.5,\"\"],[\"nodes\",[\"A\",\"B\",\"C\"],\"\"]],\"target\":\"total\","
         "\"phrase\":\"number of edges\",\"name\":\"Graph weight\",\"equation\":\"sum of edge weights\"}"},
    });
}

// The first text describes the same graph as the nested list in the test before, and the two
// answers must agree: 4 + 2.5 = 6.5. The second row shows that a comma separates edges too, and
// that weights are given for all edges or for none.
TEST(Solve, EdgeListTexts) {
    QV_NEEDS_RE();
    run_cases({
        {"graph_weight", "{\"g\": \"A-B 4; B-C 2.5\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":6.5,\"unit\":\"\",\"solved_for\":\"total\","
         "\"values\":[[\"edges\",2,\"\"],[\"total\",6.5,\"\"],[\"nodes\",[\"A\",\"B\",\"C\"],\"\"]],\"target\":\"total\","
         "\"phrase\":\"number of edges\",\"name\":\"Graph weight\",\"equation\":\"sum of edge weights\"}"},
        {"graph_weight", "{\"g\": \"A-B 4, B-C\"}", bare(kInvalid, "g: give a weight for every edge or for none.")},
    });
}

// The probe's input r sets the residual that the solver reports, and mode selects what it returns.
// This lets the check on the result be driven from outside: 1e-9 still passes, and 1.0000000001e-9
// does not.
TEST(Solve, SolverAnswersAndTheResidualBoundary) {
    QV_NEEDS_FLOAT_READER();
    const std::string tail =
        ",\"target\":\"value\",\"phrase\":\"a note\",\"assumptions\":[\"none\",\"really none\"],\"name\":\"Solver "
        "probe\",\"equation\":\"as told\"}";
    // Opens a solved answer up to the value of r, which each row puts in as the writer spells it
    // (1e-9 becomes 1e-09); values7 continues from there. The top value is the double 7.0, while
    // the list keeps the whole 7 from the solver.
    const std::string solved7 =
        "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":7.0,\"unit\":\"J\",\"solved_for\":\"value\",\"si\":[[\"r\",";
    const std::string values7 = "]],\"values\":[[\"value\",7,\"J\"],[\"note\",\"ok\",\"\"],[\"undeclared\",true,\"\"]]";
    // A failed check keeps the unit and the inputs but has no "values" member, so these rows close
    // the si list themselves with "]]".
    const std::string failed =
        "{\"outcome\":\"INTERNAL_ERROR\",\"message\":\"I computed a value but it did not pass the checks, so I am not "
        "showing it.\",\"value\":null,\"unit\":\"J\",\"solved_for\":\"value\",\"si\":[[\"r\",";
    // In mode "huge" the solver's number is beyond the doubles: the top value is null, but the
    // list still writes 1e999 as it came. In mode "invalid" the solver's reason is shown under the
    // procedure's name, whereas "unhandled" ends in the general internal error.
    run_cases({
        {"probe", "{\"r\": 0}", solved7 + "0.0" + values7 + tail},
        {"probe", "{\"r\": 1e-9}", solved7 + "1e-09" + values7 + tail},
        {"probe", "{\"r\": 1.0000000001e-9}", failed + "1.0000000001e-09]]" + tail},
        {"probe", "{\"r\": 1e300}", failed + "1e+300]]" + tail},
        {"probe", "{\"r\": 0, \"mode\": \"list\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":\"J\",\"solved_for\":\"value\",\"si\":[[\"r\","
         "0.0]],\"values\":[[\"value\",[7],\"J\"],[\"note\",\"ok\",\"\"],[\"undeclared\",true,\"\"]]" + tail},
        {"probe", "{\"r\": 0, \"mode\": \"huge\"}",
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":\"J\",\"solved_for\":\"value\",\"si\":[[\"r\","
         "0.0]],\"values\":[[\"value\",1e999,\"J\"],[\"note\",\"ok\",\"\"],[\"undeclared\",true,\"\"]]" + tail},
        {"probe", "{\"r\": 0, \"mode\": \"invalid\"}",
         "{\"outcome\":\"INVALID_INPUT\",\"message\":\"Solver probe: r is not acceptable.\",\"value\":null,\"unit\":null,"
         "\"solved_for\":\"value\",\"si\":[[\"r\",0.0]]}"},
        {"probe", "{\"r\": 0, \"mode\": \"unhandled\"}", answer_json_text(internal_error_answer())},
    });

    // A model without a solver cannot answer native procedures.
    Model bare_model;
    // Only the pack is copied, so the procedure is found and its inputs are valid. The lack of a
    // solver is then the one thing left that can fail.
    bare_model.pack = test_model().pack;
    EXPECT_EQ(answer_json_text(solve(bare_model, "combinations", inputs_of("{\"n\": 5, \"k\": 2}"), std::nullopt)),
              answer_json_text(internal_error_answer()));
}

// Calls check_result directly, since a residual of NaN or infinity cannot be stated as an input:
// solve refuses values that are not finite.
TEST(CheckResult, ResidualsAndPrimaryValues) {
    QV_NEEDS_FLOAT_READER();
    const Model& m = test_model();
    const Procedure& p = *find_procedure(m.pack, "probe");
    // Holds everything fixed but the residual and the main value. The value is given as JSON text
    // so that numbers beyond the doubles can be written.
    auto check = [&](double residual, const char* primary_json) {
        std::vector<AnswerValue> values = {{"value", test::parse_json(primary_json), "J"}};
        return check_result(p, std::move(values), {{"r", 1.0}}, {"r"}, residual, {{"r", 1.0}}, {{"mode", "list"}}, m);
    };
    const double boundary = 1e-9;
    EXPECT_EQ(check(boundary, "7").outcome, "SOLVED");
    // The very next double above 1e-9 must fail, which pins the limit as inclusive and exact.
    EXPECT_EQ(check(std::nextafter(boundary, 1.0), "7").outcome, "INTERNAL_ERROR");
    // NaN needs its own row because each ordered comparison with it is false: a check written as
    // "refuse if residual > limit" would let it through.
    for (double r : {kNaN, kInf, 1.0000000001e-9}) {
        Answer a = check(r, "7");
        EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
        // From here on the lines separate what a failed check hides, the value and the list of
        // values, from what it keeps to describe the question: unit, target, phrase and inputs.
        EXPECT_FALSE(a.value);
        EXPECT_TRUE(a.values.empty());
        EXPECT_EQ(a.unit, "J");
        EXPECT_EQ(a.solved_for, "value");
        EXPECT_EQ(a.target, "value");
        EXPECT_EQ(a.si.size(), 1u);
        EXPECT_EQ(a.phrase, "a note");
        // Two entries: the number r and the label mode, passed to check_result as separate lists.
        EXPECT_EQ(a.given.size(), 2u);
    }
    EXPECT_EQ(check(0, "7").value, 7.0);
    EXPECT_EQ(check(0, "2.50").value, 2.5);
    // A text is not turned into a number, even if it looks like one; the answer is still solved,
    // just without a top value.
    EXPECT_FALSE(check(0, "\"7\"").value);
    EXPECT_FALSE(check(0, "[7]").value);
    // Too large for a double gives no value, but too small for one gives 0.0 on the next line. The
    // two ends of the range are treated differently.
    EXPECT_FALSE(check(0, "-1e999").value);
    EXPECT_EQ(check(0, "1e-999").value, 0.0);
    Answer a = check(0, "7");
    ASSERT_EQ(a.given.size(), 2u);
    EXPECT_EQ(a.given[0].symbol, "r");
    EXPECT_EQ(a.given[1].symbol, "mode");
    EXPECT_EQ(a.given[1].text, "list");
}

// Each unit comes from the kind that the procedure declares for the output of that name. A name
// that is not declared gets an empty unit and is kept, and the results stay in the order in which
// the solver gave them.
TEST(OutputAnswerValues, UnitsByDeclaredKind) {
    QV_NEEDS_FLOAT_READER();
    const Model& m = test_model();
    const Procedure& p = *find_procedure(m.pack, "probe");
    auto values = output_answer_values(
        {{"value", json::Value(int64_t{1})}, {"undeclared", json::Value()}, {"note", json::Value("n")}}, p, m);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].unit, "J");
    EXPECT_EQ(values[1].unit, "");
    EXPECT_EQ(values[2].unit, "");
    EXPECT_EQ(kind_unit(m, "number"), "");
    EXPECT_EQ(kind_unit(m, "energy"), "J");
    // An unknown kind gives an empty unit, the same as a plain number, and is not an error.
    EXPECT_EQ(kind_unit(m, "no such kind"), "");
}

}  // namespace
}  // namespace qv
