// The formula relations of the engine's test model, answered through solve
// and through the JSON compute entry, against reference answers worked out
// with mpmath (tools/fixtures/engine_model_formula.py).
#include <cmath>

#include "compute/solve_json.h"
#include "model/solve.h"
#include "support.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

using test::parse_json;

TEST(FormulaDriverCases, ReferenceAnswers) {
    const json::Value cases = parse_json(test::read_fixture("driver_cases.json"));
    ASSERT_GT(cases.size(), 0u);
    for (const json::Value& c : cases.items()) {
        const std::string key(c.get("key").as_string());
        std::optional<std::string> target;
        if (c.get("target").is_string()) target = std::string(c.get("target").as_string());
        const std::string label = key + " " + json::write(c.get("inputs")) + (target ? " target " + *target : "") +
                                  " " + std::string(c.get("note").as_string());
        const Answer a = solve(test_model(), key, test::inputs_from(c.get("inputs")), target);
        EXPECT_EQ(a.outcome, c.get("outcome").as_string()) << label << ": " << a.message;
        if (const json::Value* m = c.find("message")) {
            EXPECT_EQ(a.message, m->as_string()) << label;
        }
        if (const json::Value* u = c.find("unit")) {
            EXPECT_EQ(a.unit.value_or("(none)"), u->as_string()) << label;
        }
        if (const json::Value* v = c.find("value")) {
            ASSERT_TRUE(a.value.has_value()) << label << ": " << a.message;
            const double ref = v->if_number()->to_double();
            const double tol = c.get("tol").if_number()->to_double();
            EXPECT_LE(std::fabs(*a.value - ref), tol * std::fmax(std::fabs(ref), 1e-300))
                << label << ": " << *a.value << " vs " << ref;
        }
        if (a.outcome != kSolved) {
            EXPECT_FALSE(a.value.has_value()) << label;
        }
    }
}

// The answer JSON of a solved formula: every member in its order; `given`
// is never written.
TEST(FormulaDriverCases, AnswerJson) {
    struct Case {
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {R"({"op":"compute","key":"newton_second_law","inputs":{"m":"3 kg","a":"2 m/s^2"}})",
         R"({"outcome":"SOLVED","message":"","value":6.0,"unit":"N","solved_for":"F","si":[["m",3.0],["a",2.0]],)"
         R"("target":"F","phrase":"force","assumptions":["the mass does not change"],"name":"Newton's second law",)"
         R"("equation":"F = m a"})"},
        {R"({"key":"weight","inputs":[["m","2 kg"]]})",
         R"({"outcome":"SOLVED","message":"","value":19.6133,"unit":"N","solved_for":"W",)"
         R"("si":[["m",2.0],["g",9.80665]],"target":"W","phrase":"weight",)"
         R"("assumptions":["standard gravity","the situation is: near earth surface"],"name":"Weight",)"
         R"("equation":"W = m g"})"},
        // A failure carries solved_for and si and nothing else.
        {R"({"key":"newton_second_law","inputs":{"F":"6 N","a":"0 m/s^2"}})",
         R"({"outcome":"INVALID_INPUT","message":"Newton's second law: with these inputs, no real value of mass (m) )"
         R"(satisfies the formula (it would need, for example, the square root or logarithm of a negative number, )"
         R"(or a division by zero). These inputs cannot all hold at once: check each value and its unit.",)"
         R"("value":null,"unit":null,"solved_for":"m","si":[["F",6.0],["a",0.0]]})"},
        // A target member reaches the formula road.
        {R"({"key":"newton_second_law","inputs":{"F":"6 N"},"target":"force"})",
         R"({"outcome":"INVALID_INPUT","message":"F is given as an input and asked for as the target.",)"
         R"("value":null,"unit":null})"},
    };
    for (const Case& c : cases) EXPECT_EQ(solve_json(test_model(), c.request), c.reply) << c.request;
}

// What a SOLVED formula answer keeps for the explanation: the inputs as
// stated, in SI, with their units; defaults shown as such.
TEST(FormulaDriverCases, GivenValues) {
    Answer a = solve(test_model(), "weight", test::inputs_of(R"({"m": "2000 g", "m": "3 kg"})"), std::nullopt);
    ASSERT_EQ(a.outcome, kSolved) << a.message;
    ASSERT_EQ(a.given.size(), 2u);
    EXPECT_EQ(a.given[0].symbol, "m");
    EXPECT_EQ(a.given[0].unit, "kg");
    EXPECT_EQ(a.given[0].number, 3.0);
    EXPECT_EQ(a.given[0].text, "3 kg");
    EXPECT_EQ(a.given[1].symbol, "g");
    EXPECT_EQ(a.given[1].unit, "m/s^2");
    EXPECT_EQ(a.given[1].number, 9.80665);
    EXPECT_EQ(a.given[1].text, "default: standard gravity");

    Answer h = solve(test_model(), "heating", test::inputs_of(R"({"T1": " 20.5 °C ", "dT": 5})"), std::nullopt);
    ASSERT_EQ(h.outcome, kSolved) << h.message;
    EXPECT_EQ(h.given[0].text, "20.5 °C");
    EXPECT_EQ(h.given[1].text, "5 °C");  // a bare number shows the kind's unit
}

}  // namespace
}  // namespace qv
