// How the question reader reads words of the user's setting that happen to
// name another capability: an owner ("the model's fuel use"), a thing owned,
// an everyday compound ("remote controls", "mode of transport") and a measure
// of the listed values ("power" in kW).
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A word of the setting, said where the question names this capability, is
// no other result asked. Said as what is asked ("what is the power?"), of a
// thing a capability names ("the power of the test") or after the values it
// may be, it keeps its doubt.
TEST(SettingWords, AThingOfTheSettingIsNoOtherResult) {
    const ReplyCase cases[] = {
        {"The new model's fuel use on six test drives: 6.2, 5.9, 6.4, 6.1, 6.0, 6.3 litres per 100 km. What is the "
         "median of the model's fuel use?",
         "SOLVED", "median", R"({"x":[6.2,5.9,6.4,6.1,6.0,6.3]})"},
        {"Our heat pump's power was read on five evenings: 3.1, 2.8, 3.4, 3.0, 2.9 kW. What is the coefficient of "
         "variation of the power?",
         "SOLVED", "coefficient_of_variation", R"({"x":[3.1,2.8,3.4,3.0,2.9]})"},
        {"Batteries in our remote controls lasted 11, 14, 12, 15, 13 months. What is the range of the battery lives?",
         "SOLVED", "range", R"({"x":[11,14,12,15,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Find the coefficient of variation of 12, 15, 11, 14 and the power of the test.");
    expect_not_solved("Boiler readings: 3.1, 2.8, 3.4, 3.0, 2.9 kW. What is the power?");
    expect_not_solved("welch t test between control 12 15 11 14 13 and treated 18 22 17 25 19, what is the control "
                      "price?");
}

// A capability named only inside an everyday compound ("the cheapest mode of
// transport") is not asked for; named outside it as well, it is.
TEST(SettingWords, ANameSaidOnlyInACompoundAsksNothing) {
    expect_not_solved("I travel by the cheapest mode of transport. Door-to-door times: 34, 41, 38, 41, 36 minutes. "
                      "How long does it take me on average?");
    expect_reply("Times by mode of transport: 34, 41, 38, 41, 36 minutes. What is the mode of these times?", "SOLVED",
                 "mode", R"({"x":[34,41,38,41,36]})");
}

// "Do the two scales read differently?": a verb joining what is compared to
// a verdict asks for no quantity; the same verb asked of a value ("what does
// the new scale read on average?") is no verdict.
TEST(SettingWords, AVerbBeforeAVerdictAsksNoQuantity) {
    expect_reply("I weighed the same 8 crates on the old scale and then on the new one. Old: 41.2, 38.7, 45.0, 40.3, "
                 "39.9, 42.6, 44.1, 37.8 kg. New: 41.5, 38.9, 45.4, 40.2, 40.3, 42.9, 44.6, 38.1 kg. Do the two scales "
                 "read differently?",
                 "SOLVED", "paired_t_test",
                 R"({"x":[41.2,38.7,45.0,40.3,39.9,42.6,44.1,37.8],"y":[41.5,38.9,45.4,40.2,40.3,42.9,44.6,38.1]})");
    expect_not_solved("I weighed the same 8 crates on the old scale and then on the new one. Old: 41.2, 38.7, 45.0, "
                      "40.3, 39.9, 42.6, 44.1, 37.8 kg. New: 41.5, 38.9, 45.4, 40.2, 40.3, 42.9, 44.6, 38.1 kg. What "
                      "does the new scale read on average?");
}

}  // namespace
}  // namespace qv::stats
