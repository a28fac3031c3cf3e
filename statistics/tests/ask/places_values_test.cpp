// Where the question reader places a number: by the words beside it, with the
// text it was written in, a default when none is stated, and the one value left.
#include <vector>

#include "ask/values.h"
#include "ask_cases.h"
#include "model/solve.h"

namespace qv::stats {
namespace {

// "a sample of 20 hens averaged 52.1 g": the number after "averaged" is the
// sample's mean, as after "average"; a sample's size is still its size.
TEST(PlacedValues, TheValueASampleAveraged) {
    const ReplyCase cases[] = {
        {"A sample of 20 hens averaged 52.1 g with sd 4.4 g; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
        {"A sample of 20 eggs averaged 52.1 g, and sigma is known to be 4 g; 95% confidence interval for the mean",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":52.1,"sigma":4,"n":20,"confidence":0.95})"},
        // Unchanged: the average written as a noun.
        {"A sample of 20 hens has an average of 52.1 g with sd 4.4 g; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percentage said again with the value an input already holds ("the 20%
// trimmed mean, cutting 20% from each end") is that input twice; a different
// percentage is still a value of its own that no input takes.
TEST(PlacedValues, PercentSaidTwice) {
    const ReplyCase cases[] = {
        {"Find the 20% trimmed mean, cutting 20% from each end: 3, 5, 6, 7, 8, 9, 10, 12, 14, 40", "SOLVED",
         "trimmed_mean", R"({"x":[3,5,6,7,8,9,10,12,14,40],"proportion":0.2})"},
        {"Roughly 80% of calls end quickly. Call lengths: 4, 6, 3, 9, 7, 5, 11, 8. What is the 80th percentile?",
         "SOLVED", "percentile", R"({"x":[4,6,3,9,7,5,11,8],"p":80})"},
        {"Find the 20% trimmed mean, cutting 10% from each end: 3, 5, 6, 7, 8, 9, 10, 12, 14, 40", "NEEDS_INPUT",
         "trimmed_mean", nullptr},
        {"Roughly 70% of calls end quickly. Call lengths: 4, 6, 3, 9, 7, 5, 11, 8. What is the 80th percentile?",
         "NEEDS_INPUT", "percentile", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The share a trimmed mean cuts from each end in words or as a fraction
// ("a fifth", "1/8"), or the same percentage said twice ("a 10% trimmed
// mean, 10% off each end"). Two different percentages stay open.
TEST(PlacedValues, TrimShareInWordsOrSaidTwice) {
    const ReplyCase cases[] = {
        {"Give me the trimmed mean with a fifth cut off each end: 12, 15, 11, 40, 14, 13, 16, 2, 15, 14", "SOLVED",
         "trimmed_mean", R"({"x":[12,15,11,40,14,13,16,2,15,14],"proportion":0.2})"},
        {"Trim 1/8 from each end of 3, 9, 4, 5, 6, 5, 30, 4 and take the trimmed mean.", nullptr, "trimmed_mean",
         R"({"x":[3,9,4,5,6,5,30,4],"proportion":0.125})"},
        {"10% trimmed mean (10% off each end) of 7, 8, 6, 9, 25, 7, 8, 1, 7, 8", "SOLVED", "trimmed_mean",
         R"({"x":[7,8,6,9,25,7,8,1,7,8],"proportion":0.1})"},
        {"Trimmed mean of 7, 8, 6, 9, 25, 7, 8, 1, 7, 8: cut 10% off the top and 20% off the bottom", "NEEDS_INPUT",
         "trimmed_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "falls below $43", "a mean of £12.50": a currency sign glued to an amount
// does not part the amount from the words that place it.
TEST(PlacedValues, AMoneyAmountIsReadThroughItsSign) {
    const ReplyCase cases[] = {
        {"Grocery bills have mean $82.50 and SD $20. For a random sample of 36 bills, what is the probability that the "
         "average bill is below $78?",
         "SOLVED", "sample_mean_probability_below", R"({"x":78,"mu":82.50,"sigma":20,"n":36})"},
        {"Lunch spend is normally distributed with mean £12.40 and standard deviation £3.10. What proportion of lunches "
         "cost more than £15?",
         "SOLVED", "normal_probability_above", R"({"x":15,"mu":12.40,"sigma":3.10})"},
        // Without a sample size, the amounts still say no sample mean's chance.
        {"Grocery bills have mean $82.50 and SD $20. What is the probability that the average bill of a sample is "
         "below $78?",
         "NEEDS_INPUT", "sample_mean_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The mean commute is 34 minutes with SD 8 ... the mean of a sample of 25
// commutes": with the sample's size, spread and bound read, the one number
// left beside a word of mean or average is the population mean.
TEST(PlacedValues, TheNumberLeftBesideAMeanIsThePopulationMean) {
    const ReplyCase cases[] = {
        {"The mean weekly spend of shoppers is 64 pounds with standard deviation 15 pounds. Find the probability that "
         "the mean of a random sample of 36 shoppers is more than 68 pounds.",
         "SOLVED", "sample_mean_probability_above", R"({"x":68,"mu":64,"sigma":15,"n":36})"},
        {"Average sleep for students is 6.8 hours with sd 1.2 hours. In a random sample of 40 students, what is the "
         "probability the sample mean is below 6.5 hours?",
         "SOLVED", "sample_mean_probability_below", R"({"x":6.5,"mu":6.8,"sigma":1.2,"n":40})"},
        // No word of mean beside the number left: not taken as the mean.
        {"Bags have standard deviation 15 g and 500 g is printed on them. What is the probability that the mean of a "
         "sample of 36 bags is below 495 g?",
         "NEEDS_INPUT", "sample_mean_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The tolerance is 4.8 to 5.2 g": a range written "a to b" without "from" is the
// lower and the upper value of a normal range.
TEST(PlacedValues, BareRangeGivesBothEnds) {
    const ReplyCase cases[] = {
        {"Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The tolerance is 4.8 "
         "to 5.2 g. What proportion of tablets are within tolerance?",
         "SOLVED", "normal_probability_between", R"({"a":4.8,"b":5.2,"mu":5.0,"sigma":0.1})"},
        {"Heights are normal with mean 170 cm and SD 8 cm. What fraction are 160 cm to 180 cm tall?",
         "SOLVED", "normal_probability_between", R"({"a":160,"b":180,"mu":170,"sigma":8})"},
        // Two such ranges: which one is asked about is not clear.
        {"Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The old tolerance was "
         "4.7 to 5.3 g, the new one is 4.8 to 5.2 g. What proportion of tablets are within tolerance?",
         nullptr, "normal_probability_between", R"({"mu":5.0,"sigma":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Backwards, the two numbers are no range; nor is a share "3 to 7 of" a count.
    const char* no_range[] = {
        "Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The tolerance is 5.2 "
        "to 4.8 g. What proportion of tablets are within tolerance?",
        "Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. What proportion of "
        "tablets weigh between the limits if 3 to 7 of 10 usually do?",
    };
    for (const char* q : no_range) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
        EXPECT_TRUE(r.get("inputs").get("a").is_null()) << q << "\n" << json::write(r);
    }
}

// "a 'ready in 3 minutes' promise ... ready within 3 minutes": the value of
// the tail said twice is one value; two different values stay open.
TEST(PlacedValues, ATailValueSaidTwiceIsOneValue) {
    const ReplyCase cases[] = {
        {"We promise 'ready in 3 minutes': preparation times are exponential with rate 0.5 per minute. What is the "
         "probability an order is ready within 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"rate":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "We promise 'ready in 4 minutes': preparation times are exponential with rate 0.5 per minute. "
                    "What is the probability an order is ready within 3 minutes?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
}

// "the mean of 40 randomly selected parcels": the number picked at random is
// the sample size, whatever stands between it and the mean.
TEST(PlacedValues, ANumberPickedAtRandomIsTheSampleSize) {
    const ReplyCase cases[] = {
        {"Parcel weights average 2.4 kg with a standard deviation of 0.6 kg. What is the chance that the mean weight "
         "of 40 randomly selected parcels is above 2.5 kg?",
         "SOLVED", "sample_mean_probability_above", R"({"x":2.5,"mu":2.4,"sigma":0.6,"n":40})"},
        {"Parcel weights average 2.4 kg with a standard deviation of 0.6 kg. What is the chance that the mean weight "
         "of 40 parcels is above 2.5 kg?",
         "SOLVED", "sample_mean_probability_above", R"({"x":2.5,"mu":2.4,"sigma":0.6,"n":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Equal expected frequencies" asks for the shares the test takes when none
// are given; expected proportions said to come from elsewhere are still asked for.
TEST(PlacedValues, EqualExpectedSharesAreTheDefault) {
    const ReplyCase cases[] = {
        {"Chi-square goodness of fit on the counts 40, 35, 52, 33 with equal expected frequencies.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[40,35,52,33]})"},
        {"chi square gof: observed 61 48 55 36, equal proportions", "SOLVED", "chi_square_goodness_of_fit",
         R"({"observed":[61,48,55,36]})"},
        {"Chi-square goodness of fit on the counts 40, 35, 52, 33; the expected proportions come from last year's "
         "survey.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "claims 250 ml on average ... a sample of 40 has a mean of 247.9 ml, and the
// population sd is known to be 6 ml ... differs from 250 ml": with the claimed
// mean read, the mean in the sample's clause is the sample's own.
TEST(PlacedValues, SampleMeanInClauseBesideKnownSpread) {
    const ReplyCase cases[] = {
        {"A dairy says its bottles hold 250 ml on average. A sample of 40 bottles has a mean of 247.9 ml, and the "
         "population standard deviation is known to be 6 ml. Test whether the mean differs from 250 ml.",
         "SOLVED", "z_test_mean", R"({"xbar":247.9,"mu0":250,"sigma":6,"n":40,"alternative":"two-sided"})"},
        // The claimed mean in the sample's own clause: not read as the sample's.
        {"A sample of 40 bottles, with a population mean of 250 ml and a mean of 247.9 ml. The standard deviation "
         "is known to be 6 ml. z test",
         "NEEDS_INPUT", "z_test_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "12 obs": the short form of observations counts the sample.
TEST(PlacedValues, ShortObservationsCountTheSample) {
    const ReplyCase cases[] = {
        {"power of a one-sample z test, d = 0.6, 15 obs, alpha 0.05, two-sided", "SOLVED", "power_one_sample_z",
         R"({"d":0.6,"n":15,"alpha":0.05,"alternative":"two-sided"})"},
        {"What is the mean of 3, 5, 9 (3 obs)?", "SOLVED", "mean", R"({"x":[3,5,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A single number goes where the words beside it say, whatever the outcome
// of the rest of the reading; where the words say nothing clear it is not placed.
TEST(PlacedValues, NumbersGoWhereTheirWordsSay) {
    struct Case {
        const char* question;
        const char* capability;
        const char* placed;  // inputs that must be placed with these values
        const char* absent;  // an input that must stay unplaced, or null
    };
    const Case cases[] = {
        // The value a probability asks about stands after the comparison.
        {"Exam marks are normally distributed with mean 64 and standard deviation 9. What share of candidates "
         "score above 80?",
         "normal_probability_above", R"({"x":80,"mu":64,"sigma":9})", nullptr},
        {"Bag weights are normal with mean 500 and standard deviation 4. What proportion of bags weigh between "
         "495 and 505?",
         "normal_probability_between", R"({"a":495,"b":505})", nullptr},
        // ... and two different values asked about are not guessed between.
        {"Bag weights are normal with mean 500 and standard deviation 4. What proportion weigh less than 495 "
         "or more than 505?",
         nullptr, "{}", "x"},
        // Things counted are the sample size when no other number counts things.
        {"Delivery times average 32 with a standard deviation of 7. If we sample 49 deliveries, what is the "
         "probability that their mean time is below 30?",
         "sample_mean_probability_below", R"({"x":30,"n":49})", nullptr},
        // A bound on a Poisson count is the count, not the mean number of events.
        {"Typos average 3 per page, following a Poisson distribution. What is the chance of at most 2 typos on a "
         "page?",
         "poisson_at_most", R"({"k":2})", nullptr},
        // A significance level in words goes to the level input.
        {"What is the critical value of chi-square with 7 degrees of freedom at the 2.5% significance level?",
         "chi_square_critical_value", R"({"df":7,"alpha":0.025})", nullptr},
        // A claimed value, and the null hypothesis's symbol without its 0, is the hypothesised value.
        {"A supplier claims the mean fill is 250 ml. The standard deviation is known to be 6 ml. Test with a z "
         "test whether the fill is lower.",
         "z_test_mean", R"({"mu0":250})", nullptr},
        {"z test of a mean: H0: mu = 72, sigma = 10, xbar = 75, n = 64", "z_test_mean",
         R"({"mu0":72,"sigma":10,"xbar":75,"n":64})", nullptr},
        // A confidence level gives the significance level a critical value needs ...
        {"Which critical z value goes with a 90% confidence interval, two-sided?", "z_critical_value",
         R"({"alpha":0.1})", nullptr},
        // ... and the one large percentage of a question about an interval is its confidence level.
        {"wald interval for 45 of 120 at 90%", "ci_proportion", R"({"x":45,"n":120,"confidence":0.9})", nullptr},
        // An ordinal percentile is the chance to its left ...
        {"Heights are normal with mean 170 and standard deviation 8. What height is the 95th percentile?",
         "inverse_normal", R"({"p":0.95,"mu":170,"sigma":8})", nullptr},
        // ... and a lone small percentage beside a critical value is its significance level.
        {"t critical value for 12 df, right-tailed, 1%", "t_critical_value", R"({"df":12,"alpha":0.01})", nullptr},
        // A population, the successes in it and the number drawn from it, in words.
        {"A box holds 25 bulbs, 4 of them faulty. If I pick 3 at random without replacement, what is the chance "
         "that exactly 1 is faulty?",
         "hypergeometric_probability", R"({"N":25,"K":4,"n":3,"k":1})", nullptr},
        {"A crate of 60 eggs contains 5 cracked ones. A cook samples 8 eggs without replacement. What is the "
         "probability that exactly 2 are cracked?",
         "hypergeometric_probability", R"({"N":60,"K":5,"n":8,"k":2})", nullptr},
        // The ordinal after "on the" is the trial number, an ordinal before it the successes required.
        {"Each free throw misses with probability 0.3. What is the probability that the first miss comes on the "
         "5th throw?",
         "geometric_probability", R"({"k":5})", nullptr},
        {"A basketball player scores with probability 0.4 per shot. What is the chance that her 2nd basket comes "
         "on her 6th shot?",
         "negative_binomial_probability", R"({"r":2,"n":6,"p":0.4})", nullptr},
        // The side of a test in words: "shorter" is the lower side, "≠" both sides.
        {"Welch t test: are waiting times at clinic A, 12, 15, 11, 14, 13, shorter than at clinic B, 16, 19, 15, "
         "18, 21?",
         "welch_t_test", R"({"alternative":"less"})", nullptr},
        {"z critical value, alpha = 0.02, H1: mu ≠ 10", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})",
         nullptr},
        {"critical z for alpha 0.05, two-sided", "z_critical_value", R"({"alpha":0.05,"tails":"two-tailed"})",
         nullptr},
        // A mean time between failures written out is the MTBF; the time after "over" is the mission time.
        {"A pump has a mean time between failures of 4,000 hours. What is its reliability over 1,000 hours?",
         "exponential_reliability", R"({"t":1000,"mtbf":4000})", "rate"},
        {"With a constant failure rate of 0.002 per hour, what is the reliability of a valve at 150 hours?",
         "exponential_reliability", R"({"t":150,"rate":0.002})", "mtbf"},
        // "k of n" for a system that needs k of its n components working.
        {"Reliability of a 2 of 4 system when each component has reliability 0.9", "k_out_of_n_reliability",
         R"({"n":4,"k":2,"r":0.9})", nullptr},
        // A count or a chance written as a word, and chances assumed when a person guesses.
        {"A spinner lands on red with probability 0.25. In 8 spins, what is the chance of at most three reds?",
         "binomial_at_most", R"({"n":8,"k":3,"p":0.25})", nullptr},
        {"Forty percent of seeds sprout. If I plant 12 seeds, what is the probability that exactly 5 sprout?",
         "binomial_exactly", R"({"n":12,"k":5,"p":0.4})", nullptr},
        {"A student guesses every answer on a quiz of 12 questions with 4 choices each. What is the chance of "
         "exactly 6 correct?",
         "binomial_exactly", R"({"n":12,"k":6,"p":0.25})", nullptr},
        {"Guessing on a 10-item true-false test, what is the probability of getting exactly 7 right?",
         "binomial_exactly", R"({"k":7,"p":0.5})", nullptr},
        // Reliabilities of components in words: one for each, or a list of percentages.
        {"A data centre has 6 servers and stays up if at least 4 of them run. Each server runs with probability "
         "0.95. What is the reliability of the data centre?",
         "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.95})", nullptr},
        {"Three pumps in series are 90%, 95% and 99% reliable. What is the reliability of the series system?",
         "series_system_reliability", R"({"r":[0.9,0.95,0.99]})", nullptr},
        {"Three backup generators in parallel, each 80% reliable. What is the reliability of the parallel system?",
         "parallel_system_reliability", R"({"r":[0.8,0.8,0.8]})", nullptr},
        // ... and a count that does not match the reliabilities leaves them unread.
        {"Four components in series, 2 of them with reliability 0.9 and 0.95. Series system reliability?",
         "series_system_reliability", "{}", "r"},
        // The rows of an ANOVA table name its degrees of freedom; the value after "standardize" is the value.
        {"From an ANOVA table with between-groups df 3 and within df 20, find the 5% critical value of F",
         "f_critical_value", R"({"df1":3,"df2":20,"alpha":0.05})", nullptr},
        {"standardise 72 with mean 65 and sd 5", "z_score", R"({"x":72,"mu":65,"sigma":5})", nullptr},
        // A side of a test misspelt by one letter still says the side.
        {"one-sample t test on 12 14 11 15 13 against mu0 = 15: is the mean smalller?", "t_test_one_sample",
         R"({"mu0":15,"alternative":"less"})", nullptr},
        {"one-sample t test on 12 14 11 15 13 against mu0 = 10: is the mean grater?", "t_test_one_sample",
         R"({"mu0":10,"alternative":"greater"})", nullptr},
        // "to within 4 percentage points" is a margin of error of 0.04.
        {"What sample size estimates a proportion to within 4 percentage points with 95% confidence?",
         "sample_size_proportion", R"({"margin":0.04,"confidence":0.95})", nullptr},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        const json::Value& inputs = r.get("inputs");
        json::ParseResult parsed = json::parse(c.placed);
        ASSERT_TRUE(parsed.ok());
        const json::Value want = std::move(parsed).value();
        for (const json::Member& m : want.members()) {
            const json::Value* got = inputs.is_object() ? inputs.find(m.key) : nullptr;
            ASSERT_NE(got, nullptr) << m.key << " not placed: " << c.question << "\n" << text;
            EXPECT_TRUE(values_match(m.value, *got, false)) << m.key << ": " << c.question << "\n" << text;
        }
        if (c.absent && inputs.is_object()) {
            EXPECT_EQ(inputs.find(c.absent), nullptr) << c.absent << " placed: " << c.question << "\n" << text;
        }
    }
}

// A default the capability's page shows is the value a request without the
// input gets: Levene's test without a centre is the median-centred test.
TEST(PlacedValues, ShownDefaultsAreApplied) {
    const auto groups = [] {
        return std::vector<NamedInput>{{"g1", InputValue::text("21, 24, 19, 26, 23")},
                                       {"g2", InputValue::text("22, 23, 22, 24, 23")}};
    };
    std::vector<NamedInput> with_center = groups();
    with_center.push_back({"center", InputValue::text("median")});
    const Answer without = solve(statistics_model(), "levene_test", groups(), std::nullopt);
    const Answer median = solve(statistics_model(), "levene_test", with_center, std::nullopt);
    EXPECT_EQ(without.outcome, "SOLVED") << without.message;
    EXPECT_EQ(json::write(answer_json_object(without)), json::write(answer_json_object(median)));
}

// A number placed from the question is written back as the question wrote it,
// while the engine still gets its value.
TEST(PlacedValues, PlacedNumbersKeepTheirText) {
    const json::Value r =
        answer_question(statistics_model(), "Find the critical t value for df = 24 at alpha = 5e-2, two-tailed.");
    EXPECT_EQ(json::write(r.get("request").get("inputs")), R"({"df":24,"alpha":5e-2,"tails":"two-tailed"})")
        << json::write(r);
    EXPECT_EQ(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// The mean said in the sentence of the sample size is the sample's mean; a
// mean said elsewhere is the one it is compared with. A sentence of the
// sample that also speaks of what the mean should be settles nothing.
TEST(PlacedValues, TheSampleMeanStandsBesideTheSampleSize) {
    const ReplyCase cases[] = {
        {"Bags should weigh 1 kg on average, with known standard deviation 0.02 kg. 40 bags averaged 0.993 kg. Are "
         "the bags underweight?",
         "SOLVED", "z_test_mean", R"({"xbar":0.993,"mu0":1,"sigma":0.02,"n":40,"alternative":"less"})"},
        {"My team of 25 engineers averaged 41.3 hours a week. Hours have a known sigma of 5. Find a 95% confidence "
         "interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":41.3,"sigma":5,"n":25,"confidence":0.95})"},
        {"A sample of 36 packets is taken from a line whose mean should be 500 g. The packets averaged 498.6 g. "
         "sigma is 4 g. z test.",
         "SOLVED", "z_test_mean", R"({"xbar":498.6,"mu0":500,"sigma":4,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Percentages as data keep the numbers written; as chances they are fractions.
TEST(PlacedValues, PercentagesAsDataOrAsChances) {
    const ReplyCase cases[] = {
        {"Four funds returned 2.5%, 3.1%, 2.8% and 3.4% last year. What is their population variance?",
         "SOLVED", "population_variance", R"({"x":[2.5,3.1,2.8,3.4]})"},
        {"Three components in series have reliabilities 97%, 99.5% and 98%. Find the system reliability.", "SOLVED",
         "series_system_reliability", R"({"r":[0.97,0.995,0.98]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Shares written as percentages that make up the whole are the expected
// proportions of a goodness-of-fit test; two such sets leave the choice open.
TEST(PlacedValues, PercentSharesAreExpectedProportions) {
    const ReplyCase cases[] = {
        {"The spinner should land on red, green and blue 50%, 30% and 20% of the time. In 200 spins we saw red 92, "
         "green 64, blue 44. Chi-square goodness of fit.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[92,64,44],"proportions":[0.5,0.3,0.2]})"},
        {"Rates of 30%, 30% and 40% were expected. Observed: 25, 41, 34. Goodness of fit test.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[25,41,34],"proportions":[0.3,0.3,0.4]})"},
        {"Last year the shares were 50%, 30% and 20%; this year the plan is 40%, 40% and 20%. Counts: 92, 64, 44. "
         "Chi-square goodness of fit.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "95 percent", "99 per cent": the mark of a number written as a word is no
// quantity asked about, as "%" is not, so the interval's own words decide.
TEST(PlacedValues, PercentWrittenAsAWord) {
    const ReplyCase cases[] = {
        {"Bus delays in minutes: 4, 7, 3, 9, 6, 5. Find a 90 percent confidence interval for the mean delay.", "SOLVED",
         "ci_mean_t", R"({"x":[4,7,3,9,6,5],"confidence":0.9})"},
        {"The population standard deviation is known to be 3 cm. Thirty-six plants averaged 41 cm. Give the 95 per "
         "cent confidence interval for the mean height.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":41,"sigma":3,"n":36,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an effect size of 0.4 power of 90%": a value given through "of" with the
// next label and its "of" right after it takes only the words before it;
// with commas, or a count before "of" ("3 successes of 10"), nothing changes.
TEST(PlacedValues, AValueBeforeTheNextLabelsOf) {
    const ReplyCase cases[] = {
        {"How many per group for an effect size of 0.4 power of 90% alpha of 5%, two-sided?", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9,"alternative":"two-sided"})"},
        {"sample size per group effect size of point four power of eighty percent alpha of five percent two sided",
         "SOLVED", "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
        {"How many per group for an effect size of 0.4, power of 90%, alpha of 5%, two-sided?", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9,"alternative":"two-sided"})"},
        {"In 10 trials with chance 0.4 each, what is the probability of exactly 3 successes of 10 trials?", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":3,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The population standard deviation is known, it is 8": a number said of
// "it" after a comma is the value the clause before names; a pronoun whose
// clause names the sample still gives its size.
TEST(PlacedValues, APronounsValueAfterAComma) {
    const ReplyCase cases[] = {
        {"The standard deviation of population is known, it is 8. My 36 bottles have a mean of 502 ml. Is it "
         "different from 500? Please do the z test.",
         "SOLVED", "z_test_mean", R"({"xbar":502,"mu0":500,"sigma":8,"n":36,"alternative":"two-sided"})"},
        {"The sample is big, it is 36 bottles with a mean of 502 ml and population standard deviation 8. Is the "
         "mean different from 500? z test",
         "SOLVED", "z_test_mean", R"({"xbar":502,"mu0":500,"sigma":8,"n":36,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
