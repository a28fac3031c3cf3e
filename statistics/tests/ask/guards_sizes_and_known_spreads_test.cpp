// Values written short in thousands, and a standard deviation known or the
// sample's own: readings that would answer with the wrong size or the wrong
// law.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "1.2k, 1.5k", "a mean of 42k": a number with the letter of thousands glued
// to it is that many thousands; a race's distance ("my 5k pace") and a
// letter set apart from its number ("k = 3") are no thousands.
TEST(ThousandsWrittenShort, AreReadAtFullSize) {
    const ReplyCase cases[] = {
        {"Rents paid by four flats each month: 1.2k, 1.45k, 0.95k, 1.1k. What is the mean rent?", "SOLVED", "mean",
         R"({"x":[1200,1450,950,1100]})"},
        {"Yearly pay is normally distributed with mean 38K and standard deviation 4.5K. What proportion earn more than "
         "45K?",
         "SOLVED", "normal_probability_above", R"({"x":45000,"mu":38000,"sigma":4500})"},
        {"Median of the follower counts 2.4k, 3k, 1.9k, 5.2k and 2.75k?", "SOLVED", "median",
         R"({"x":[2400,3000,1900,5200,2750]})"},
        // Near misses: a count and a letter apart from it, and no letter at all.
        {"Binomial with n = 10 and p = 0.4: find the probability of exactly k = 3 successes.", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":3,"p":0.4})"},
        {"Median of 2.4, 3, 1.9, 5.2 and 2.75?", "SOLVED", "median", R"({"x":[2.4,3,1.9,5.2,2.75]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I ran 5k races in 24.1, 23.8 and 25.0 minutes": in a question about
// races the glued letter names a distance, so the times are the data.
TEST(ThousandsWrittenShort, NameADistanceInARace) {
    expect_reply("I ran the 5k four times this month in 24.1, 23.8, 25.0 and 24.4 minutes. What is my mean time?",
                 "SOLVED", "mean", R"({"x":[24.1,23.8,25.0,24.4]})");
}

// "40 readings averaged 12.4 with an SD of 1.5: is the mean 12?": with no
// word that the spread is known, a population's or from a source before the
// sample, it is the sample's own s, which a z procedure would take for
// sigma; said known, from records or of the population, it is sigma.
TEST(KnownSigma, IsNeverTheSamplesOwnDeviation) {
    expect_not_solved("A sample of 36 cans had a mean of 331.2 ml and a standard deviation of 2.4 ml. Test whether "
                      "the true mean is 330 ml.");
    expect_not_solved("We timed 25 orders: mean 18 minutes, SD 4 minutes. The shop promises 16 minutes. Is it "
                      "slower than promised?");
    const ReplyCase cases[] = {
        {"The population standard deviation of the scores is 9. A sample of 36 pupils averaged 71.5. Is the mean "
         "different from 70?",
         "SOLVED", "z_test_mean", R"({"xbar":71.5,"mu0":70,"sigma":9,"n":36,"alternative":"two-sided"})"},
        {"From long-run records the standard deviation of a bag's weight is 3 g. 49 bags averaged 248.9 g. Is the "
         "mean below 250 g?",
         "SOLVED", "z_test_mean", R"({"xbar":248.9,"mu0":250,"sigma":3,"n":49,"alternative":"less"})"},
        {"σ = 1.2 (known), n = 16, x̄ = 20.7. Test H0: μ = 20 against H1: μ > 20.", "SOLVED", "z_test_mean",
         R"({"xbar":20.7,"mu0":20,"sigma":1.2,"n":16,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
