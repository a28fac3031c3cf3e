// Readings that would answer with the right numbers in the wrong unit, or a
// distribution's chance where a test's power is asked.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "mean 0.3% and SD 1.8%": a mean and a standard deviation both written as
// percentages are measures in percent, and the value asked keeps its percent
// too; a share of the distribution ("the worst 10%") stays a chance.
TEST(PercentMeasures, MeanAndDeviationInPercentKeepTheirNumbers) {
    const ReplyCase cases[] = {
        {"Daily price moves of the stock are normal with mean 0.3% and standard deviation 1.8%. What is the chance "
         "of a day below -2%?",
         "SOLVED", "normal_probability_below", R"({"x":-2.0,"mu":0.3,"sigma":1.8})"},
        {"Quarterly growth of the fund is normal with mean 1.5% and standard deviation 0.9%. What is the probability "
         "that growth is above 3%?",
         "SOLVED", "normal_probability_above", R"({"x":3.0,"mu":1.5,"sigma":0.9})"},
        // Plain measures with a percentage asked for: nothing to keep.
        {"Scores are normal with mean 70 and standard deviation 8. What percentage of scores are above 85?",
         "SOLVED", "normal_probability_above", R"({"x":85,"mu":70,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "slipped by a fifth of a standard deviation, how likely ... to spot it":
// the chance of finding a shift told in parts of the spread is a power, never
// a binomial or exponential chance of the numbers said beside it. A chance of
// spotting events with no such shift is still the distribution's.
TEST(PowerAsked, ShiftInPartsOfTheSpreadIsNoDistributionChance) {
    expect_not_solved(
        "I will time 36 runs to see whether my average lap has slipped from last season. If it has really slipped by "
        "a fifth of a standard deviation, how likely is my test at the 5% level to spot it?");
    expect_not_solved(
        "We plan to weigh 50 parcels. If the mean weight is off by a quarter of the usual spread, what is the chance "
        "we notice it with a 5% false alarm rate?");
    const ReplyCase cases[] = {
        {"Each of 36 runs independently beats the record with probability 0.05. What is the chance of spotting at "
         "least 3 record runs?",
         "SOLVED", "binomial_at_least", R"({"n":36,"k":3,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
