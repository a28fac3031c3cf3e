// The question reader on words of everyday speech that stand before the asked
// quantity but name none: a pronoun run together with its verb ("I'm",
// "we've"), and an order word that says which of the user's events was
// timed ("the first reply"), and the words that name the system whose
// reliability is asked ("the reliability of the ventilation unit"), and the
// word a code stands for in a legend of survival data ("1 = died").
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "I'm worried - could you ...": the apostrophe is dropped when the asked
// phrase is read, which left "im" looking like a symbol. Written without the
// apostrophe and asked for, the letters stay a symbol the reader cannot place.
TEST(EverydaySpeechAsk, PronounContractionIsNoSymbol) {
    const ReplyCase cases[] = {
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. I'm concerned - "
         "could you work out the Durbin-Watson statistic?",
         "SOLVED", "durbin_watson", R"({"residuals":[0.6,-0.3,1.2,-0.8,0.2,0.9,-0.5]})"},
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. We've a hunch "
         "they drift - could you work out the Durbin-Watson statistic?",
         "SOLVED", "durbin_watson", R"({"residuals":[0.6,-0.3,1.2,-0.8,0.2,0.9,-0.5]})"},
        // No apostrophe: "im" is asked for as a symbol and stays in doubt.
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. I'd like to know - "
         "what is im?",
         "NEEDS_INPUT", "durbin_watson", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "how long callers waited for a first reply": with the values stated, an
// order word before a noun that names no capability picks out the event the
// user timed. Before a noun that does ("the first success"), it still names
// the geometric setting.
TEST(EverydaySpeechAsk, OrderWordBeforePlainNounNamesNoResult) {
    const ReplyCase cases[] = {
        {"Three help lines logged how many minutes callers waited for a first reply. Line A: 6, 9, 4, 8, 5. "
         "Line B: 31, 44, 26, 52. Line C: 13, 10, 17, 18, 12. The waits are skewed, so use the Kruskal-Wallis "
         "test to compare the three lines.",
         "SOLVED", "kruskal_wallis", R"({"g1":[6,9,4,8,5],"g2":[31,44,26,52],"g3":[13,10,17,18,12]})"},
        {"Nurses timed how long patients waited for their first visit at three wards. Ward A: 6, 9, 4, 8, 5. "
         "Ward B: 31, 44, 26, 52. Ward C: 13, 10, 17, 18, 12. Use the Kruskal-Wallis test to compare the three "
         "wards.",
         "SOLVED", "kruskal_wallis", R"({"g1":[6,9,4,8,5],"g2":[31,44,26,52],"g3":[13,10,17,18,12]})"},
        // "the first success" is the geometric setting's own wording.
        {"Each trial succeeds with probability 0.25. What is the probability that the first success comes on "
         "the 4th trial?",
         "SOLVED", "geometric_probability", R"({"p":0.25,"k":4})"},
        {"A die lands on six with probability 1/6. What is the probability that the first six comes on the 3rd "
         "roll?",
         "SOLVED", "geometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the reliability of the ventilation unit": the noun that ends the request,
// with a word or two before it, names the system. A word before it that names
// another capability ("the backup power unit") is still doubted.
TEST(EverydaySpeechAsk, SystemNamedAfterReliability) {
    const ReplyCase cases[] = {
        {"A ventilation plant has 5 identical fans and works as long as at least 3 of them run. Each fan "
         "independently has a reliability of 0.88 over a year. What is the reliability of the ventilation unit?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":5,"k":3,"r":0.88})"},
        {"A lighting rig has 8 identical lamps and is usable as long as at least 6 of them work. Each lamp has a "
         "reliability of 0.97. What is the reliability of the stage lighting unit?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":6,"r":0.97})"},
        {"A data centre has 6 identical power supplies and keeps running as long as at least 4 of them work. Each "
         "supply independently has reliability 0.95. What is the reliability of the backup power unit?",
         "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
        {"Three components in parallel have reliabilities 0.95, 0.9 and 0.99. What is the reliability of the "
         "parallel system?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.95,0.9,0.99]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "status (1 = died, 0 = censored)": the failure word tells what a code means
// and asks for nothing; a request for the chance of death is still doubted.
TEST(EverydaySpeechAsk, EventWordInCodeLegendIsNotAsked) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier S(t) at t = 10 weeks: weeks = 2, 3, 3, 6, 8, 10, 12, 15; status (1 = died, 0 = censored) = "
         "1, 0, 1, 1, 0, 1, 0, 1",
         "SOLVED", "kaplan_meier", R"({"times":[2,3,3,6,8,10,12,15],"events":[1,0,1,1,0,1,0,1],"t":10})"},
        {"Kaplan-Meier at t = 10 weeks: weeks = 2, 3, 3, 6, 8, 10, 12, 15; status (1 = died, 0 = censored) = 1, 0, "
         "1, 1, 0, 1, 0, 1. Probability of death by t?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a patient has died by 8 months" asks for the chance of the event; only a
// negated verb ("hasn't died") asks for its absence.
TEST(EverydaySpeechAsk, AWordEndingInNtIsNoNegation) {
    const ReplyCase cases[] = {
        {"Follow-up times were 2, 4, 4, 7, 9, 12 months with events 1, 1, 0, 1, 0, 1. Using Kaplan-Meier, what is "
         "the probability a patient has died by 8 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Follow-up times were 2, 4, 4, 7, 9, 12 months with events 1, 1, 0, 1, 0, 1. Using Kaplan-Meier, what is "
         "the chance a patient hasn't died by 8 months?",
         "SOLVED", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
