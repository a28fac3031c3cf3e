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

// "all 6 fields on the farm", "every shop in the chain", "that's the lot of
// them": the values of a whole group are no sample, so the sample's spread
// is never answered, the population's instead; a group sampled from ("8 of the 60 shops, picked at
// random") and a list of data ("all 8 values") keep the sample's.
TEST(WholeGroup, IsNoSampleOfIt) {
    const ReplyCase cases[] = {
        {"Every branch in the region reported its complaints: 14, 9, 22, 17, 11. Work out the variance.", "SOLVED",
         "population_variance", R"({"x":[14,9,22,17,11]})"},
        {"These are the heights of all 5 players in the squad: 181, 176, 190, 185, 179 cm. What is the standard "
         "deviation of their heights?",
         "SOLVED", "population_standard_deviation", R"({"x":[181,176,190,185,179]})"},
        {"The ages of everyone in the choir are 34, 52, 47, 61, 29 and 45. Standard deviation?", "SOLVED",
         "population_standard_deviation", R"({"x":[34,52,47,61,29,45]})"},
        {"Six of the region's 40 branches were picked at random and reported complaints of 14, 9, 22, 17, 11 and 15. "
         "Work out the standard deviation.",
         nullptr, "sample_standard_deviation", nullptr},
        {"Find the standard deviation of all 6 values: 14, 9, 22, 17, 11, 15.", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,9,22,17,11,15]})"},
        {"Weekly sales at our stall, in all weeks of May: 14, 9, 22, 17. Work out the mean.", "SOLVED", "mean",
         R"({"x":[14,9,22,17]})"},
        {"The studio has 5 staff. Taking all employees, find the variance of their overtime hours: 6, 2, 9, 4, 7.",
         "SOLVED", "population_variance", R"({"x":[6,2,9,4,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "that one huge bill skews it: what's a typical month?": beside words of a
// few extremes pulling the values, the typical value asked is the middle
// one, never how skewed they are nor which values stand apart; asked in
// words of their shape or of the outliers sought, it is.
TEST(TypicalValue, BesideExtremesIsNoSkewness) {
    expect_not_solved("Water bills this year: 40, 42, 39, 44, 210, 41, 43, 38. That one leak month skews it all. "
                      "What would a typical month cost?");
    const ReplyCase cases[] = {
        {"Water bills this year: 40, 42, 39, 44, 210, 41, 43, 38. How skewed are these bills? Give the skewness.",
         "SOLVED", "skewness_kurtosis", R"({"x":[40,42,39,44,210,41,43,38]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("Prices paid for the same phone: 210, 190, 205, 980, 198. The 980 is an outlier that throws the "
                 "figures off. What is a typical price?",
                 "SOLVED", "median", R"({"x":[210,190,205,980,198]})");
    expect_reply("Prices paid for the same phone: 210, 190, 205, 980, 198. Which values are outliers by the 1.5 IQR "
                 "rule?",
                 "SOLVED", "iqr_outliers", R"({"x":[210,190,205,980,198]})");
    const json::Value r = answer_question(statistics_model(),
                                          "Ticket sales per show: 210, 190, 205, 1450, 198. The 1450 was the "
                                          "festival and it skews things. What does a normal show sell?");
    EXPECT_EQ(r.get("capability").as_string(), "median") << json::write(r);
}

// "the smallest sample for which the interval is 4 wide": the size is what is
// sought, so an interval that would take the width for its n is never
// answered; an interval whose n is stated is.
TEST(SizeSought, IsNoIntervalsGivenSize) {
    expect_not_solved("What is the smallest sample for which the 95% confidence interval of the mean, sample mean "
                      "40, sigma 8, is 4 wide?");
    expect_not_solved("Find the minimum n so that the 99% interval for the mean, x-bar 12.5 and sigma 2, has a "
                      "margin of 0.5.");
    expect_reply("With a sample mean of 40 and sigma 8 from 16 values, what is the 95% confidence interval of the mean?",
                 "SOLVED", "ci_mean_known_sigma", R"({"xbar":40,"sigma":8,"n":16,"confidence":0.95})");
}

}  // namespace
}  // namespace qv::stats
