// Readings that would answer with the right numbers in the wrong unit, a
// distribution's chance where a test's power is asked, a test of levels
// where spreads are compared, or one side where two are bounded.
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

// "more up-and-down than the others", "most erratic": groups compared by how
// much they swing about are not compared by their levels, so a one-way
// ANOVA of the same groups is no answer; asked of their means it still is.
TEST(SpreadCompared, SeveralGroupsSwingingAboutAreNoTestOfLevels) {
    expect_not_solved(
        "Is one of the three bakeries more up-and-down in its daily sales than the others? Bakery 1: 310, 295, 330, "
        "342; Bakery 2: 280, 390, 250, 410; Bakery 3: 300, 305, 298, 312.");
    expect_not_solved(
        "Which of the three pumps is most erratic in its flow? Pump A: 12.1, 12.4, 11.9, 12.6; Pump B: 11.2, 13.5, "
        "10.8, 13.9; Pump C: 12.0, 12.2, 12.1, 11.9. Use the spread about each pump's average.");
    const ReplyCase cases[] = {
        {"Do the three bakeries have the same mean daily sales? Bakery 1: 310, 295, 330, 342; Bakery 2: 280, 390, "
         "250, 410; Bakery 3: 300, 305, 298, 312. Use a one-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[310,295,330,342],"g2":[280,390,250,410],"g3":[300,305,298,312]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "longer than 119.2 mm but still within the upper limit": a chance bounded
// on both sides, the second bound without a value, is no one-sided chance.
// Both values given, or a "but" after no bound, leave the reading as it is.
TEST(SecondBound, SaidWithoutItsValueHoldsBackAOneSidedChance) {
    expect_not_solved(
        "Rod lengths are normal with mean 120 mm and standard deviation 0.5 mm. What proportion are longer than "
        "119.2 mm but still within the upper limit?");
    expect_not_solved(
        "Calls arrive at 4 per hour on average. What is the chance of at least 2 calls but under the usual maximum "
        "in an hour?");
    const ReplyCase cases[] = {
        {"Rod lengths are normal with mean 120 mm and standard deviation 0.5 mm, but some run longer. What proportion "
         "are longer than 119.2 mm?",
         "SOLVED", "normal_probability_above", R"({"x":119.2,"mu":120,"sigma":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Weight gains (kg): A ...; B ...; test whether A gives a different gain":
// two lists beside a test asked are no values and their weights; a weighted
// mean asked with its weights is still one.
TEST(TestAsked, TwoListsOfATestAreNoValuesAndWeights) {
    expect_not_solved(
        "Seven pairs of twins, one of each pair on feed P and the other on feed Q. Weight gains (kg): P 3.1, 2.8, "
        "3.5, 3.0, 2.6, 3.3, 2.9; Q 2.7, 2.9, 3.0, 2.6, 2.5, 3.0, 2.8. Test whether feed P gives a different gain.");
    const ReplyCase cases[] = {
        {"Essay marks 64, 71, 58 carry weights 1, 2, 3. What is the weighted mean?", "SOLVED", "weighted_mean",
         R"({"x":[64,71,58],"w":[1,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a sample of 30 averages 328 ml, sigma 4: is the mean fill less than 330?"
// asks a test of the mean; the chance of a sample mean is asked with a word
// of chance, share or odds, misspelt or not.
TEST(TestAsked, AMeanHeldAgainstAValueIsNoChanceOfAMean) {
    const ReplyCase cases[] = {
        {"Years of records put the standard deviation of a jar's fill at 5 g. A sample of 40 jars averages 452 g. Is "
         "the mean fill less than 454 g?",
         "SOLVED", "z_test_mean", R"({"xbar":452,"mu0":454,"sigma":5,"n":40,"alternative":"less"})"},
        {"Jar fills have mean 454 g and standard deviation 5 g. What is the chanse that the average of 40 jars is "
         "less than 452 g?",
         "SOLVED", "sample_mean_probability_below", R"({"x":452,"mu":454,"sigma":5,"n":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the inter-quartile range": a range said with a word that holds a quartile,
// hyphened or joined, spans the middle half, which the five-number summary
// gives; the range alone is still the ends' range.
TEST(TestAsked, ARangeOfTheQuartilesIsNoRangeOfTheEnds) {
    const ReplyCase cases[] = {
        {"Work out the inter-quartile range of 14, 9, 21, 17, 11, 25, 19, 13.", "SOLVED", "five_number_summary",
         R"({"x":[14,9,21,17,11,25,19,13]})"},
        {"Work out the range of 14, 9, 21, 17, 11, 25, 19, 13.", "SOLVED", "range", R"({"x":[14,9,21,17,11,25,19,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test the claim that the population SD equals 2: ...": a test asked of a
// list's spread wants its verdict, not the spread itself; the spread asked
// alone is still the summary.
TEST(TestAsked, ASpreadHeldAgainstAValueIsNoSummary) {
    expect_not_solved("Test the claim that the population SD equals 3: 21.4, 25.0, 19.8, 24.1, 22.6, 18.9");
    const ReplyCase cases[] = {
        {"Find the population SD of 21.4, 25.0, 19.8, 24.1, 22.6, 18.9", "SOLVED", "population_standard_deviation",
         R"({"x":[21.4,25.0,19.8,24.1,22.6,18.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Do the observed 30, 45, 25 match 25%, 50%, 25%?": counts held to shares
// expected of them ask a test of fit, never a variable taking the counts as
// its values; values and their chances asked for a mean still are one.
TEST(TestAsked, ObservedCountsHeldToSharesAreNoVariable) {
    expect_not_solved("Do the observed 44, 31, 25 match the expected shares 40%, 35%, 25%?");
    const ReplyCase cases[] = {
        {"A random variable takes the values 2, 4, 6 with probabilities 0.3, 0.3, 0.4. Find its expected value.",
         "SOLVED", "discrete_random_variable", R"({"x":[2,4,6],"p":[0.3,0.3,0.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I only care whether each shop went up or went down": pairs kept to the way
// each moved ask for the signs, so a test of the mean difference or of its
// signed ranks, which weigh the sizes, is not answered, and the sign test is;
// pairs asked of their mean difference are the paired t-test.
TEST(SignsKept, PairsKeptToTheirDirectionAreNoTestOfLevels) {
    const char* const kept[] = {
        "Ten stores, sales before the refit: 41, 52, 38, 47, 60, 45, 39, 50, 44, 48 and after: 44, 51, 42, 49, 63, 47, "
        "41, 49, 46, 52. Forget the sizes of the changes: did sales change?",
        "Pulse before the stairs: 72 68 75 80 66 70 74 and after: 90 85 88 79 84 92 87. Never mind how much, just "
        "whether each one rose or fell: is there a change?",
    };
    for (const char* q : kept) {
        const json::Value r = answer_question(statistics_model(), q);
        const bool solved = r.get("outcome").as_string() == "SOLVED";
        EXPECT_TRUE(!solved || r.get("capability").as_string() == "sign_test") << q << "\n" << json::write(r);
    }
    const ReplyCase cases[] = {
        {"Ten stores, sales before the refit: 41, 52, 38, 47, 60, 45, 39, 50, 44, 48 and after: 44, 51, 42, 49, 63, "
         "47, 41, 49, 46, 52. I only care whether each store went up or went down. Did sales change?",
         "SOLVED", "sign_test", R"({"x":[41,52,38,47,60,45,39,50,44,48],"y":[44,51,42,49,63,47,41,49,46,52],"alternative":"two-sided"})"},
        {"Ten stores, sales before the refit: 41, 52, 38, 47, 60, 45, 39, 50, 44, 48 and after: 44, 51, 42, 49, 63, "
         "47, 41, 49, 46, 52. Did the mean sales change?",
         "SOLVED", "paired_t_test", R"({"x":[41,52,38,47,60,45,39,50,44,48],"y":[44,51,42,49,63,47,41,49,46,52]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the usual plus-or-minus interval gives a negative lower end": the plain
// interval of a share said to fail near 0 or 1 is not the one answered; the
// Wilson interval is. A share's interval asked plainly, near 0 or not, is
// still the plain one.
TEST(EdgeOfAShare, AnIntervalSaidToFailIsNotAnswered) {
    const ReplyCase cases[] = {
        {"Of 90 jars, 1 was cracked. The usual plus-or-minus interval for a proportion gives a negative lower end "
         "here. Find a 95% confidence interval for the share cracked.",
         "SOLVED", "wilson_interval", R"({"x":1,"n":90,"confidence":0.95})"},
        {"3 of 400 flights were cancelled. The textbook interval misbehaves this close to zero; give a 90% "
         "confidence interval for the cancelled proportion.",
         nullptr, "wilson_interval", nullptr},
        {"Of 90 jars, 1 was cracked. Find a 95% confidence interval for the proportion cracked.", "SOLVED",
         "ci_proportion", R"({"x":1,"n":90,"confidence":0.95})"},
        {"Of 400 voters, 212 back the plan. Find a 95% confidence interval for the proportion who back it.", "SOLVED",
         "ci_proportion", R"({"x":212,"n":400,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "A bag holds 25 apples: what is the chance a single apple weighs under
// 120 g?": one unit picked out of several is one normal value, so the chance
// of an average of the several is not answered; the average asked still is.
TEST(OneUnitOfSeveral, ItsChanceIsNoChanceOfAnAverage) {
    expect_not_solved(
        "Rod lengths are normal with mean 50 cm and SD 2 cm. From a crate of 16 rods, what is the chance one rod "
        "picked at random is longer than 53 cm?");
    expect_not_solved(
        "Bag weights are normal, mean 5 kg, sd 0.2 kg. A pallet carries 40 bags. What is the probability that an "
        "individual bag on it weighs more than 5.3 kg?");
    const ReplyCase cases[] = {
        {"Rod lengths are normal with mean 50 cm and SD 2 cm. What is the chance that the mean of 16 rods is over "
         "51 cm?",
         "SOLVED", "sample_mean_probability_above", R"({"x":51,"mu":50,"sigma":2,"n":16})"},
        {"Apple weights are normal with mean 150 g and standard deviation 20 g. A bag holds 25 apples. What is the "
         "probability that the average weight of the bag is under 145 g?",
         "SOLVED", "sample_mean_probability_below", R"({"x":145,"mu":150,"sigma":20,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The supplier says the bags weigh 500 g on average. 30 bags had mean 497 g,
// SD 8 g": a source before sampling said of the mean leaves the deviation the
// sample's, so the known-sigma test is not answered; a source said of the
// spread itself still makes it known.
TEST(KnownSpread, ASourceOfTheMeanKnowsNoSpread) {
    expect_not_solved(
        "The supplier says the bags weigh 500 g on average. 30 bags had mean 497 g, SD 8 g. Are the bags "
        "underweight?");
    expect_not_solved(
        "A sample of 36 tyres lasted 41,200 km on average with a standard deviation of 2,500 km. The manufacturer "
        "quotes a mean of 42,000 km. Is the quoted mean too high?");
    const ReplyCase cases[] = {
        {"From years of records the standard deviation is 4 g. A sample of 20 bags had mean 251 g. Is the mean above "
         "250 g?",
         "SOLVED", "z_test_mean", R"({"xbar":251,"mu0":250,"sigma":4,"n":20,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "20 percent of the 50 surveyed", "mean 72, standard error 1.5": a count said
// as a percent of its total, or a standard error, is not the number the
// capability takes as written; a count said so is read as its share of the
// total, and a standard error taken as a spread is not answered. A count said
// plainly, a percent sign, and a standard deviation still are.
TEST(WrittenAsAnother, APercentOfATotalOrAStandardErrorIsNotTakenAsWritten) {
    expect_request("20 percent of the 50 people surveyed said yes. Give a 95% confidence interval for the proportion.",
                   "ci_proportion", R"({"x":10,"n":50,"confidence":0.95})", true);
    expect_request("Twenty percent of 50 surveyed said yes. Test if the true proportion is above 15%.",
                   "proportion_z_test", R"({"x":10,"n":50,"p0":0.15,"alternative":"greater"})", true);
    expect_not_solved("Mean 72, standard error 1.5, n = 36. Test H0: mu = 75 two-sided.");
    expect_not_solved("A sample of 49 has mean 20.3 and SE = 0.7. Test whether the mean is 21.");
    const ReplyCase cases[] = {
        {"Of 50 people surveyed, 20 said yes. Give a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":20,"n":50,"confidence":0.95})"},
        {"20% of 50 surveyed said yes. Test if the true proportion is above 15%.", "SOLVED", "proportion_z_test",
         R"({"x":10,"n":50,"p0":0.15,"alternative":"greater"})"},
        {"Mean 72, sd 9, n = 36, population standard deviation known. Test H0: mu = 75 two-sided.", "SOLVED",
         "z_test_mean", R"({"xbar":72,"mu0":75,"sigma":9,"n":36,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
