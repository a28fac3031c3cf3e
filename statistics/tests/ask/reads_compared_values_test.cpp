// How the question reader reads the value a test compares with: a claimed mean,
// a norm or limit, a tested share, a null said in words, and a hypothesised spread.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "so I can check whether 500 is inside it", "to see if 90% is plausible":
// the value an interval is checked against, and its first statement, are no
// inputs; a count after "if" that is data stays.
TEST(ComparedValues, TheValueAnIntervalIsCheckedAgainst) {
    const ReplyCase cases[] = {
        {"The label says 500 ml on average. We filled 6 bottles: 497, 502, 495, 499, 498, 496. 95% confidence "
         "interval for the mean, so I can check whether 500 is inside it.",
         "SOLVED", "ci_mean_t", R"({"x":[497,502,495,499,498,496],"confidence":0.95})"},
        {"A shop advertises that 90% of orders ship the next day. 172 of 200 orders did. Give the 95% Wilson "
         "interval to see if 90% is plausible.",
         "SOLVED", "wilson_interval", R"({"x":172,"n":200,"confidence":0.95})"},
        {"What's the 95% confidence interval for the proportion if 45 in 150 said yes?", nullptr, "ci_proportion",
         R"({"x":45,"n":150,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A coin said to be fair or biased, its heads counted, is tested against one
// half; a share written out is tested instead.
TEST(ComparedValues, AFairCoinIsTestedAgainstOneHalf) {
    const ReplyCase cases[] = {
        {"Is a coin fair if I got 58 heads in 100 flips? one-proportion z test", "SOLVED", "proportion_z_test",
         R"({"x":58,"n":100,"p0":0.5})"},
        {"Is the coin biased towards heads, with the proportion of heads above 0.55? 84 heads in 150 tosses. "
         "One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":84,"n":150,"p0":0.55,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The quantity said just before the value it is held to ("the mean fill is
// less than 250 ml", "the standard deviation is different from 0.2 mm") tells
// a test of a mean from a test of a spread. A value taken out of the data
// list is no such value: the reading still asks.
TEST(ComparedValues, QuantityBeforeTheHeldValueTellsMeanFromSpread) {
    const ReplyCase cases[] = {
        {"Jars are filled to a nominal 250 ml. A sample of eight jars held 248, 251, 246, 249, 247, 250, 245, 248 ml. "
         "Test whether the mean fill is less than 250 ml.",
         "SOLVED", "t_test_one_sample", R"({"x":[248,251,246,249,247,250,245,248],"mu0":250,"alternative":"less"})"},
        {"Our bolts are sold as 40 mm long. Measured lengths: 40.3, 39.8, 40.6, 40.1, 40.4, 39.9, 40.5. I want to test "
         "if the mean length is different from 40 mm.",
         "SOLVED", "t_test_one_sample", R"({"x":[40.3,39.8,40.6,40.1,40.4,39.9,40.5],"mu0":40,"alternative":"two-sided"})"},
        {"A lathe should cut rods with a standard deviation of 0.2 mm. Ten rods measured 15.1, 14.8, 15.3, 14.7, 15.4, "
         "14.9, 15.2, 14.6, 15.5, 15.0 mm. Test whether the standard deviation is different from 0.2 mm.",
         "SOLVED", "chi_square_variance_test",
         R"({"x":[15.1,14.8,15.3,14.7,15.4,14.9,15.2,14.6,15.5,15.0],"sigma0":0.2,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"Test whether the standard deviation of these fill weights differs from the target: 12, 15, 11, 14, "
                          "13, 16 g.",
                          "Test whether the mean of these fill weights differs from the target: 12, 15, 11, 14, 13, 16 g."}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// "Greater than one half" is the proportion tested also when the count and
// the sample size are read only as free numbers; a claimed value not stated
// is still asked for.
TEST(ComparedValues, FractionWordIsTheTestedShareAfterFreeCounts) {
    const ReplyCase cases[] = {
        {"In a survey of 800 readers, 437 prefer print. Test whether the share who prefer print is greater than one "
         "half.",
         "SOLVED", "proportion_z_test", R"({"x":437,"n":800,"p0":0.5,"alternative":"greater"})"},
        {"proportion test: 270 of 500 customers renewed, is it different from half?", "SOLVED", "proportion_z_test",
         R"({"x":270,"n":500,"p0":0.5,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* unstated = "In a survey of 800 readers, 437 prefer print. Test whether the share who prefer print is "
                           "greater than the claimed value.";
    const json::Value r = answer_question(statistics_model(), unstated);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// The mean of a list held against a value is a test of the mean, with the
// list said between the two; the spread held against a value stays a test
// of the spread, and a chance of a mean above a value stays a chance.
TEST(ComparedValues, MeanOfAListHeldAgainstAValue) {
    const ReplyCase cases[] = {
        {"Test whether the mean of 4.2, 3.9, 4.5, 4.1, 4.4 differs from 4.", "SOLVED", "t_test_one_sample",
         R"({"x":[4.2,3.9,4.5,4.1,4.4],"mu0":4,"alternative":"two-sided"})"},
        {"Test whether the average of 12.5, 13.1, 12.2, 12.8, 13.4 is below 13.5.", "SOLVED", "t_test_one_sample",
         R"({"x":[12.5,13.1,12.2,12.8,13.4],"mu0":13.5,"alternative":"less"})"},
        {"Test whether the standard deviation of 4.2, 3.9, 4.5, 4.1, 4.4 differs from 0.2.", "SOLVED",
         "chi_square_variance_test", R"({"x":[4.2,3.9,4.5,4.1,4.4],"sigma0":0.2,"alternative":"two-sided"})"},
        {"What is the probability that the mean of 25 draws is above 5?", "NEEDS_INPUT",
         "sample_mean_probability_above", nullptr},
        {"What is the mean of 4.2, 3.9, 4.5, 4.1, 4.4?", "SOLVED", "mean", R"({"x":[4.2,3.9,4.5,4.1,4.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "36 cans averaged 331 ml against the nominal mean of 330 ml": the sample's
// mean and the one it is held against, parted by "against"; a number that
// names a thing ("line 4") is neither.
TEST(ComparedValues, SampleMeanHeldAgainstAClaimedMean) {
    const ReplyCase cases[] = {
        {"The fill volume has a known population SD of 2 ml. 36 cans averaged 331.1 ml against the nominal mean of 330 "
         "ml. Is the mean fill higher? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":331.1,"mu0":330,"sigma":2,"n":36,"alternative":"greater"})"},
        {"Parcels on line 4 should weigh 500 g on average, and the process sigma is known to be 12 g. Today 49 parcels "
         "averaged 496 g. Is the mean below target? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":496,"mu0":500,"sigma":12,"n":49,"alternative":"less"})"},
        // Both values said with no word of the claim: which is which stays open.
        {"z-test with known sigma 3: 40 runs averaged 21.5 against a mean of 20.", "NEEDS_INPUT", "z_test_mean",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the legal limit is 50", "jars labelled 454 g", "the recommended 8
// hours": a norm the data are held to is the tested value; the limits of an
// interval are not.
TEST(ComparedValues, LimitsLabelsAndRecommendationsAreTheTestedValue) {
    const ReplyCase cases[] = {
        {"Noise readings at the fence were 52, 49, 55, 51, 54, 50 dB and the permitted limit is 50 dB. Is the mean "
         "above the limit? One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[52,49,55,51,54,50],"mu0":50,"alternative":"greater"})"},
        {"Jars labelled 454 g weighed 451.2, 455.0, 449.8, 452.6, 450.9 g. t-test: is the mean less than the label?",
         "SOLVED", "t_test_one_sample", R"({"x":[451.2,455.0,449.8,452.6,450.9],"mu0":454,"alternative":"less"})"},
        {"one-sample t-test of study hours 7.5, 6.8, 8.1, 7.2, 6.9 against the recommended 8 hours", "SOLVED",
         "t_test_one_sample", R"({"x":[7.5,6.8,8.1,7.2,6.9],"mu0":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The null written in the hypotheses is the test's own: "median d = 0" beside
// a test of differences, "odds ratio < 1" beside a test of a 2 x 2 table. A
// null the test cannot take is still no value of it.
TEST(ComparedValues, TheUsualNullWrittenInTheHypotheses) {
    const ReplyCase cases[] = {
        {"d = 2.3, -0.8, 1.5, 3.1, 0.6, -1.2, 2.7, 1.9. H0: median d = 0, H1: median d ≠ 0. Exact Wilcoxon "
         "signed-rank test",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[2.3,-0.8,1.5,3.1,0.6,-1.2,2.7,1.9],"alternative":"two-sided"})"},
        {"Fisher exact test on the 2x2 table row1: 3, 12; row2: 8, 6. H1: odds ratio < 1.", "SOLVED",
         "fisher_exact_test", R"({"table":[[3,12],[8,6]],"alternative":"less"})"},
        {"Fisher exact test on the 2x2 table row1: 3, 12; row2: 8, 6, one-sided (odds ratio greater than 1).",
         "SOLVED", "fisher_exact_test", R"({"table":[[3,12],[8,6]],"alternative":"greater"})"},
        // Some other value beside the hypotheses is still not placed.
        {"d = 2.3, -0.8, 1.5, 3.1, 0.6, -1.2, 2.7, 1.9. H0: median d = 1, H1: median d ≠ 1. Exact Wilcoxon "
         "signed-rank test",
         "NEEDS_INPUT", "wilcoxon_signed_rank_exact", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "makes no difference", "has no effect": the null claimed in words is what
// the test weighs, not a negation that turns the question round. A question
// asked with the negation is still doubted.
TEST(ComparedValues, TheNullSaidInWords) {
    const ReplyCase cases[] = {
        {"The shop says the new layout made no difference. Same 90 shoppers on two visits: used the kiosk both times "
         "20, first visit only 15, second visit only 31, neither time 24. McNemar test p-value please.",
         "SOLVED", "mcnemar_test", R"({"table":[[20,15],[31,24]]})"},
        {"A seller claims its coating makes no difference: 2 of 15 coated seeds failed versus 8 of 16 uncoated seeds. "
         "Fisher exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[2,13],[8,8]]})"},
        {"Fisher exact test on the 2x2 table row1: 3, 12; row2: 8, 6. Is there no association?", "NEEDS_INPUT",
         "fisher_exact_test", R"({"table":[[3,12],[8,6]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number compared with the capability's own result right after its name
// ("meet a Cpk of 1.33", "Cpk >= 1.33") is the mark the answer is checked
// against. A result stated with no comparison stays an unplaced value, and a
// chance "over 2000 hours" keeps its time.
TEST(ComparedValues, MarkTheResultIsCheckedAgainst) {
    const ReplyCase cases[] = {
        {"Pin lengths must lie within 19.8 to 20.2 mm; the mean is 20.05 mm and the SD 0.04 mm. Does the process "
         "meet a Cpk of 1.33?",
         "SOLVED", "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"Pin lengths: LSL 19.8 mm, USL 20.2 mm, mean 20.05 mm, SD 0.04 mm. Is Cpk >= 1.33 so the process is capable?",
         "SOLVED", "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"Pin lengths: LSL 19.8 mm, USL 20.2 mm, mean 20.05 mm, SD 0.04 mm, Cpk 1.33. What is Cp?", "NEEDS_INPUT",
         "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"A relay has a constant failure rate of 0.0002 per hour. What is its reliability over 1500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1500,"rate":0.0002})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A zero the parameter is tested against is the usual null value of a test
// with no input for it, never the estimate: without the estimate the reply
// asks for it.
TEST(ComparedValues, AZeroTestedAgainstIsTheNullValue) {
    const ReplyCase cases[] = {
        {"With 35 pairs of readings, test whether the correlation is significantly different from zero.",
         "NEEDS_INPUT", "correlation_t_test", R"({"n":35,"alternative":"two-sided"})"},
        {"With r = 0.3 from 40 pairs, test whether the correlation is significantly different from 0.", "SOLVED",
         "correlation_t_test", R"({"r":0.3,"n":40,"alternative":"two-sided"})"},
        {"r = 0.42 with n = 30; is the correlation different from zero?", "SOLVED", "correlation_t_test",
         R"({"r":0.42,"n":30,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The quantity a claim compares names the parameter under test: a spread
// claimed against a test of a mean, or a mean against a test of a spread,
// is not answered at once.
TEST(ComparedValues, TheComparedQuantityNamesTheTestedParameter) {
    for (const char* q : {"A supplier claims the standard deviation of fill weights is 2 g. Weights of 8 bags: 501, "
                          "497, 504, 499, 503, 496, 502, 505. Test at the 5% level whether the standard deviation "
                          "exceeds 2 g.",
                          "The target standard deviation of fill weights is 2 g. Weights of 8 bags: 501, 497, 504, "
                          "499, 503, 496, 502, 505. Use a one-sample t-test to check whether the standard deviation "
                          "exceeds 2 g."}) {
        const json::Value r = answer_question(statistics_model(), q);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(r.get("capability").as_string(), "chi_square_variance_test") << q << "\n" << json::write(r);
        }
    }
    const ReplyCase cases[] = {
        {"Fill weights of 8 bags: 501, 497, 504, 499, 503, 496, 502, 505. Chi-square test for a variance: is the "
         "mean greater than 500?",
         "NEEDS_INPUT", "chi_square_variance_test", nullptr},
        {"Fill weights of 8 bags: 501, 497, 504, 499, 503, 496, 502, 505. One-sample t-test: is the mean greater "
         "than 500?",
         "SOLVED", "t_test_one_sample", R"({"x":[501,497,504,499,503,496,502,505],"mu0":500,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A claim that a standard deviation or variance exceeds, or falls short of,
// a stated value is tested by the variance test, not by a test of the mean.
TEST(ComparedValues, ClaimsAboutASpreadAreTestedAsAVariance) {
    const ReplyCase cases[] = {
        {"The target standard deviation of fill volume is 2 ml. Twelve bottles held 498, 503, 497, 501, 505, "
         "496, 502, 499, 504, 495, 500, 506 ml. Test whether the standard deviation exceeds 2 ml.",
         nullptr, "chi_square_variance_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "different from 4 g", "greater than 80", "above the 2% target", "against
// 12.5": the one value a test compares its data with is the hypothesised
// value; two values so compared, or a count after "than", are not read so.
TEST(ComparedValues, TheValueATestComparesWith) {
    const ReplyCase cases[] = {
        {"Weights of 7 tins: 401, 398, 405, 396, 403, 399, 402 g. Is the standard deviation of the weights different "
         "from 4 g? Use a chi-square test.",
         nullptr, "chi_square_variance_test",
         R"({"x":[401,398,405,396,403,399,402],"sigma0":4,"alternative":"two-sided"})"},
        {"one sample t test: are the scores 81 77 86 90 74 83 greater than 75?", nullptr, "t_test_one_sample",
         R"({"x":[81,77,86,90,74,83],"mu0":75,"alternative":"greater"})"},
        {"Run a one-sample t-test of 12.9, 12.1, 12.6, 13.0, 12.4 against 12.5.", nullptr, "t_test_one_sample",
         R"({"x":[12.9,12.1,12.6,13.0,12.4],"mu0":12.5})"},
        {"In a lot of 900 parts, 27 were defective. Is the defect rate above the 2% target? One-proportion z-test.",
         nullptr, "proportion_z_test", R"({"x":27,"n":900,"p0":0.02,"alternative":"greater"})"},
        {"one sample t test: is the mean of 81 77 86 90 74 83 greater than 75 or less than 90?", "NEEDS_INPUT",
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With a sample's count and size read, the one share stated beside them is
// the reference proportion tested; a level's share is not, and two shares
// leave the doubt.
TEST(ComparedValues, TheShareAProportionIsTestedAgainst) {
    const ReplyCase cases[] = {
        {"Nationally, 15% of adults smoke. In our town 52 of 300 adults smoke. Does our rate differ? One-proportion "
         "z-test.",
         "SOLVED", "proportion_z_test", R"({"x":52,"n":300,"p0":0.15,"alternative":"two-sided"})"},
        {"About 8% of bulbs fail early, the maker says. We tested 400 bulbs and 45 failed early. Test at the 1% "
         "significance level whether the rate is higher.",
         "SOLVED", "proportion_z_test", R"({"x":45,"n":400,"p0":0.08,"alternative":"greater"})"},
        {"Nationally, 15% of adults smoke and 20% vape. In our town 52 of 300 adults smoke. Does our rate differ? "
         "One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", R"({"x":52,"n":300,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "certified at 50.00 mm", "should be 500 mL": a norm the data are held to
// is the hypothesised value, as a claim is.
TEST(ComparedValues, ANormTheDataAreHeldTo) {
    const ReplyCase cases[] = {
        {"A gauge block is certified at 50.00 mm. Five readings: 50.02, 49.99, 50.03, 50.01, 50.04. One-sample "
         "t-test, two-sided.",
         "SOLVED", "t_test_one_sample", R"({"x":[50.02,49.99,50.03,50.01,50.04],"mu0":50.00,"alternative":"two-sided"})"},
        {"The mean fill should be 500 mL. Six bottles held 498, 502, 495, 497, 499, 496 mL. Is the mean fill lower? "
         "One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[498,502,495,497,499,496],"mu0":500,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "between 12% and 14%, averaging 13.1%": limits held against a measured mean
// are in the measure's unit, so a percentage keeps its number. Elsewhere a
// percentage is still a share.
TEST(ComparedValues, ToleranceLimitsInPercent) {
    const ReplyCase cases[] = {
        {"Moisture must stay between 12% and 14%. Our batches average 13.1% with an SD of 0.3%. What are Cp and "
         "Cpk?",
         "SOLVED", "process_capability", R"({"mu":13.1,"sigma":0.3,"lsl":12,"usl":14})"},
        {"Fill weights must stay between 495 g and 505 g. The line averages 501.2 g with an SD of 1.4 g. What are Cp "
         "and Cpk?",
         "SOLVED", "process_capability", R"({"mu":501.2,"sigma":1.4,"lsl":495,"usl":505})"},
        {"In a sample of 400 bolts, 12% were defective. Test whether the defect rate exceeds 10%.", nullptr,
         "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the usual is 45 a day" is the mean a value is scored against; a usual
// spread is no mean: it is the standard deviation said in everyday words.
TEST(ComparedValues, UsualValueIsTheMean) {
    expect_reply("Today I sold 58 coffees. The usual is 45 a day with a standard deviation of 6. What is my z score?",
                 "SOLVED", "z_score", R"({"x":58,"mu":45,"sigma":6})");
    expect_reply("Today I sold 58 coffees against a mean of 45 a day; the usual spread is 6. What is my z score?",
                 nullptr, "z_score", R"({"x":58,"mu":45,"sigma":6})");
}

// "Test whether the true proportion is greater than the county figure": the
// test is asked though the figure is not stated, so it asks for that value
// rather than reading the level as an interval's confidence.
TEST(ComparedValues, TestAskedOfAnUnstatedFigure) {
    const ReplyCase cases[] = {
        {"In a survey, 52 of the 200 households we visited had at least one smoke alarm fault. Test whether the "
         "true proportion is greater than the national figure, at the 5% level.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"In a spot check, 38 of the 120 vans had a faulty light. Test whether the true proportion is greater than "
         "the county figure.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"In a spot check, 38 of the 120 vans we stopped had a faulty light. Test whether the true proportion is "
         "greater than 25%, at the 5% level.",
         "SOLVED", "proportion_z_test", R"({"x":38,"n":120,"p0":0.25,"alternative":"greater"})"},
        // An interval asked keeps its reading.
        {"In a spot check, 38 of the 120 vans we stopped had a faulty light. Give a 95% confidence interval for the "
         "true proportion.",
         "SOLVED", "ci_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
