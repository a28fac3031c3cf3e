// The question reader on a key to survival statuses (a key that gives 1 to
// censoring turns round the codes written, one that gives 1 to the event
// keeps them, a key that says both ways is not guessed), on a draw said
// to take nothing twice, and on naive working set aside.
#include "ask_cases.h"

namespace qv::stats {
namespace {

TEST(StatusKeyAsk, KeyTheOtherWayRoundTurnsTheCodes) {
    const ReplyCase cases[] = {
        // 1 marks censoring: the events are the codes turned round.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; censored (1) or relapsed (0): 1, 0, 0, 1, 0, 0. "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        {"Pump lifetimes in months: 4, 7, 9, 12, 14 with status 1, 0, 1, 1, 0 (1 = censored, 0 = failed). "
         "Kaplan-Meier survival at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,7,9,12,14],"events":[0,1,0,0,1],"t":10})"},
        {"Group A months 4, 7, 9, 12, 14 with status 1, 0, 1, 1, 0; group B months 3, 5, 6, 8, 10 with status "
         "0, 0, 1, 0, 0 (1 = censored, 0 = died). Log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[4,7,9,12,14],"events1":[0,1,0,0,1],"times2":[3,5,6,8,10],"events2":[1,1,0,1,1]})"},
        // 1 marks the event: the codes are the events as written.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; status 0, 1, 1, 0, 1, 1 (1 = relapsed, 0 = censored). "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        {"Pump lifetimes in months: 4, 7, 9, 12, 14; failed (1) or censored (0): 1, 0, 1, 1, 0. "
         "Kaplan-Meier survival at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,7,9,12,14],"events":[1,0,1,1,0],"t":10})"},
        // No key: the codes are the events.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; events 0, 1, 1, 0, 1, 1. Kaplan-Meier estimate of "
         "survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        // A key that says 1 both ways is not guessed.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; status 1, 0, 0, 1, 0, 0 (1 = censored, 1 = relapsed). "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "never the same kitten twice", "no bulb can be tested twice": nothing
// drawn twice is a draw without replacement, not a doubt. A "never ...
// twice" of trials that repeat keeps their reading.
TEST(StatusKeyAsk, NothingDrawnTwiceIsWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A shelter has 30 kittens and 8 of them are ginger. If a visitor picks 5 kittens at random (never the same "
         "kitten twice), what is the chance exactly 2 are ginger?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":8,"n":5,"k":2})"},
        {"A box holds 40 bulbs of which 6 are faulty. An inspector tests 5 bulbs, and no bulb can be tested twice. "
         "What is the probability exactly 1 is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":6,"n":5,"k":1})"},
        {"A box holds 40 bulbs of which 6 are faulty. An inspector tests 5 bulbs. What is the probability exactly 1 "
         "is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":6,"n":5,"k":1})"},
        {"A coin is tossed 10 times and never lands heads twice in a row. What is the chance of exactly 3 heads?",
         nullptr, "binomial_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "you can't just average the speeds": setting aside the naive working is
// no negation of the question's event. A negation of something else still
// leaves the doubt.
TEST(StatusKeyAsk, NaiveWorkingSetAsideIsNoDoubt) {
    const ReplyCase cases[] = {
        {"I cycled three equal laps at 18, 22 and 26 km/h. I know you can't just average the speeds, so what was my "
         "average speed over the equal laps?",
         "SOLVED", "harmonic_mean", R"({"x":[18,22,26]})"},
        {"Three equal laps at 18, 22 and 26 km/h: you shouldn't just take the mean. What was my average speed over "
         "the equal laps?",
         "SOLVED", "harmonic_mean", R"({"x":[18,22,26]})"},
        {"I cycled three equal laps at 18, 22 and 26 km/h. I don't ride laps at less than 15. What's the harmonic "
         "mean of the lap speeds?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
