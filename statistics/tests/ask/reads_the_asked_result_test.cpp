// How the question reader reads which result is asked: the names, words and
// symbols of an asked result, and words of the setting that ask for nothing.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "an interval for the true mean": the true value is what an interval estimates.
TEST(AskedResult, TheTrueValueIsWhatAnIntervalEstimates) {
    const ReplyCase cases[] = {
        {"a sample of 40 jars has a mean of 250 grams and sigma is known to be 6 grams; ninety percent "
         "confidence interval for the true mean",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":250,"sigma":6,"n":40,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "is the die fair?", "were they faster on day two?": a yes-or-no question in
// the plain words of a test's verdict asks for the test, when every value it
// needs is read; the same data asked for a summary is no test.
TEST(AskedResult, AVerdictAskedInPlainWords) {
    const ReplyCase cases[] = {
        {"Out of 300 rolls of a six-sided die I counted 41, 55, 48, 62, 44, 50 for the faces one to six. Is the die fair?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[41,55,48,62,44,50]})"},
        {"The same 5 rats ran the maze on day one and on day two. Day one: 48, 52, 61, 45, 57 seconds. Day two: 41, 50, "
         "55, 44, 49 seconds. Were they faster on day two?",
         "SOLVED", "paired_t_test", R"({"x":[48,52,61,45,57],"y":[41,50,55,44,49],"alternative":"greater"})"},
        // Near misses: a summary of the same counts, and a claim whose counts are not read.
        {"Out of 300 rolls of a six-sided die I counted 41, 55, 48, 62, 44, 50 for the faces one to six. What is the "
         "mean count?",
         "SOLVED", "mean", R"({"x":[41,55,48,62,44,50]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("A shop claims 70% of its customers come back. Of 200 customers I followed, 128 came back. Is the "
                      "shop's claim too high?");
}

// "Do the two diets give different gains?": whether groups differ is a
// test's verdict, never a weighted mean of one list by the other. Near
// misses: the weighted mean asked by name, and a list of weights.
TEST(AskedResult, WhetherGroupsDifferIsNoWeightedMean) {
    expect_not_solved("Two pens of pigs on two diets. Weight gains on diet one: 12, 15, 11, 14, 13; on diet two: 10, 9, "
                      "12, 8, 11. Do the diets give different average gains?");
    const ReplyCase cases[] = {
        {"Weighted mean of 12, 15, 11, 14 with weights 2, 3, 1, 4", "SOLVED", "weighted_mean",
         R"({"x":[12,15,11,14],"w":[2,3,1,4]})"},
        {"Module marks 62, 71, 58 with credit weights 20, 40, 20. Is the weighted average different from the plain one? "
         "Find the weighted mean.",
         "SOLVED", "weighted_mean", R"({"x":[62,71,58],"w":[20,40,20]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is one cutter more variable than the other?": the comparative names no
// group, so a one-sided test would guess its side; "is cutter one more
// variable than cutter two?" names it.
TEST(AskedResult, OneGroupAgainstTheOtherLeavesTheSideOpen) {
    expect_not_solved("F-test on two cutters: cutter one 10.2, 10.5, 9.8, 10.1, 10.4, 9.9 mm and cutter two 10.0, 10.1, "
                      "10.0, 9.9, 10.1, 10.0 mm. Is one cutter more variable than the other?");
    expect_request("F-test on two cutters: cutter one 10.2, 10.5, 9.8, 10.1, 10.4, 9.9 mm and cutter two 10.0, 10.1, "
                   "10.0, 9.9, 10.1, 10.0 mm. Is cutter one more variable than cutter two?",
                   "f_test_variances", R"({"x":[10.2,10.5,9.8,10.1,10.4,9.9],"y":[10.0,10.1,10.0,9.9,10.1,10.0],"alternative":"greater"})",
                   false);
}

// "What range is the true mean likely in, at 95% confidence?": with a level
// of confidence, the range asked is the interval; "the range" alone is still
// the data's spread, and a range asked beside an interval keeps its doubt.
TEST(AskedResult, ARangeAskedAtALevelOfConfidence) {
    const ReplyCase cases[] = {
        {"What range would contain the true mean fill? 36 bottles were sampled, mean 501.2 ml; the population "
         "standard deviation sigma = 3 ml is known. Use 90% confidence.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":501.2,"sigma":3,"n":36,"confidence":0.9})"},
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. What range is my true average lap probably in, at 95% "
         "confidence?",
         "SOLVED", "ci_mean_t", R"({"x":[61,64,59,66,62,63],"confidence":0.95})"},
        {"What range of cure rates is plausible at 95% confidence? 37 of 40 plants recovered. Use the Wilson method.",
         "SOLVED", "wilson_interval", R"({"x":37,"n":40,"confidence":0.95})"},
        // Unchanged: the range of the data.
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. What is the range?", "SOLVED", "range",
         R"({"x":[61,64,59,66,62,63]})"},
        {"Lap times in seconds: 61, 64, 59, 66, 62, 63. Find the range and the 95% confidence interval for the mean.",
         "NEEDS_INPUT", "ci_mean_t", R"({"x":[61,64,59,66,62,63],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "my mean pulse rate", "a side effect", "the survival rate", "errors"
// counted: everyday names of what was measured or counted, not another
// capability's result; "an A/B test" is no rate per unit.
TEST(AskedResult, EverydayNamesOfWhatWasMeasuredOrCounted) {
    const ReplyCase cases[] = {
        {"Pulse rate over 6 days: 72, 75, 70, 78, 74, 73 bpm. 90% confidence interval for my mean pulse rate.", "SOLVED",
         "ci_mean_t", R"({"x":[72,75,70,78,74,73],"confidence":0.9})"},
        {"5 of 40 volunteers reported a side effect. 95% Wilson interval for the proportion with side effects.",
         "SOLVED", "wilson_interval", R"({"x":5,"n":40,"confidence":0.95})"},
        {"63 of 90 cuttings survived the winter. 95% Wilson interval for the survival rate.", "SOLVED", "wilson_interval",
         R"({"x":63,"n":90,"confidence":0.95})"},
        {"Of 200 invoices checked, 14 had errors. Give a 95% confidence interval for the error rate.", "SOLVED",
         "ci_proportion", R"({"x":14,"n":200,"confidence":0.95})"},
        {"An A/B test variant converted 41 of 520 visitors. 95% Wilson interval for the conversion rate.", "SOLVED",
         "wilson_interval", R"({"x":41,"n":520,"confidence":0.95})"},
        // The standard error stated of a mean is no count of errors.
        {"A sample of 40 readings has a standard error of 2; 95% confidence interval for the mean 50", "NEEDS_INPUT",
         "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A data set's percentile written in words ("the seventieth percentile",
// "the seventy-fifth percentile") or as "P40 of ..." is the percentile asked;
// a plain ordinal of something else ("the sixth value") is not.
TEST(AskedResult, PercentileWrittenInWords) {
    const ReplyCase cases[] = {
        {"Commute times in minutes: 22, 35, 18, 41, 27, 30, 25. What is the seventieth percentile?", "SOLVED",
         "percentile", R"({"x":[22,35,18,41,27,30,25],"p":70})"},
        {"Find the seventy-fifth percentile of 12, 15, 11, 19, 14, 17", "SOLVED", "percentile",
         R"({"x":[12,15,11,19,14,17],"p":75})"},
        {"Find the percentile of 12, 15, 11, 19, 14, 17", "NEEDS_INPUT", "percentile", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the z-score of a runner who finished in 58.9 s": a number after the asked
// result's "of" and an article belongs to what the result is of; "a z-score of
// 1.5" still states a result.
TEST(AskedResult, NumberOfWhatTheAskedResultIsOf) {
    const ReplyCase cases[] = {
        {"Parcels have mean weight 2.4 kg and standard deviation 0.3 kg. What is the z-score of a parcel that weighs "
         "2.95 kg?",
         "SOLVED", "z_score", R"({"x":2.95,"mu":2.4,"sigma":0.3})"},
        {"Given a z-score of 2.5, a mean of 60 and a standard deviation of 8, what is the value?", "NEEDS_INPUT",
         "z_score", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Short ways to write one percentile: "P90 of", "the 10th pct", "the upper
// quartile" or "the 1st quartile" alone. A quartile beside other quartile
// words asks for the summary; "p" before a number without "of" is no rank.
TEST(AskedResult, PercentileShortForms) {
    const ReplyCase cases[] = {
        {"P90 of 3.1 4.7 2.8 5.5 3.9 4.2 6.0", "SOLVED", "percentile", R"({"x":[3.1,4.7,2.8,5.5,3.9,4.2,6.0],"p":90})"},
        {"10th pct of 41 37 52 45 39 48 50 44", "SOLVED", "percentile", R"({"x":[41,37,52,45,39,48,50,44],"p":10})"},
        {"Daily rainfall (mm) at the station: 2.4, 0.8, 5.1, 3.3, 1.7, 4.6, 2.9. What is the upper quartile?", "SOLVED",
         "percentile", R"({"x":[2.4,0.8,5.1,3.3,1.7,4.6,2.9],"p":75})"},
        {"Find the 1st quartile of these heights: 152, 160, 171, 148, 166, 158", "SOLVED", "percentile",
         R"({"x":[152,160,171,148,166,158],"p":25})"},
        {"Find the lower quartile, the median and the upper quartile of 152, 160, 171, 148, 166, 158", "SOLVED",
         "five_number_summary", R"({"x":[152,160,171,148,166,158]})"},
        {"Heights of adults are normal with mean 170 and SD 8. What height is the upper quartile?", "SOLVED",
         "inverse_normal", R"({"p":0.75,"mu":170,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is 95 an outlier in ...": the value asked about is one of the data, and
// the question asks for the outliers.
TEST(AskedResult, ListedValueAskedAsOutlier) {
    const ReplyCase cases[] = {
        {"Is 88 an outlier among these delivery times? 21, 25, 19, 23, 88, 24, 22, 20", "SOLVED", "iqr_outliers",
         R"({"x":[21,25,19,23,88,24,22,20]})"},
        {"Weekly sales: 14, 3, 15, 16, 13, 17, 15, 41. Are 3 and 41 outliers by the 1.5 IQR rule?", "SOLVED",
         "iqr_outliers", R"({"x":[14,3,15,16,13,17,15,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // a value that is not among the data is still a number left unread
    const json::Value r =
        answer_question(statistics_model(), "Is 90 an outlier among these delivery times? 21, 25, 19, 23, 88, 24, 22, 20");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "What's the mean of my students' test scores?" with no values: the mean,
// which meets no doubt, goes before a z-score the question does not name.
TEST(AskedResult, NamedSummaryWithoutValues) {
    const ReplyCase cases[] = {
        {"What's the mean of my students' test scores?", "NEEDS_INPUT", "mean", "{}"},
        {"What's the median of my students' quiz scores?", "NEEDS_INPUT", "median", "{}"},
        {"Scores have mean 70 and SD 8. What is the z-score of a score of 82?", "SOLVED", "z_score",
         R"({"x":82,"mu":70,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Bag weights are normally distributed ... below what weight": the value
// asked of an inverse normal is named by the variable said to be normal.
TEST(AskedResult, TheAskedValueNamesTheNormalVariable) {
    const ReplyCase cases[] = {
        {"Bag weights are normally distributed with mean 1000 g and standard deviation 8 g. Below what weight do the "
         "lightest 4% of bags fall?",
         "SOLVED", "inverse_normal", R"({"p":0.04,"mu":1000,"sigma":8})"},
        {"The height of adult women is normally distributed with mean 164 cm and SD 6 cm. Under which height are the "
         "shortest 10 percent?",
         "SOLVED", "inverse_normal", R"({"p":0.1,"mu":164,"sigma":6})"},
        // A value stated and a share asked is the probability, not the percentile.
        {"Bag weights are normally distributed with mean 1000 g and standard deviation 8 g. What proportion of bags "
         "weigh below 990 g?",
         "SOLVED", "normal_probability_below", R"({"x":990,"mu":1000,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test for a difference between ...", with every value stated, asks for the
// test's result; the differences of the stated pairs are not what is asked.
// Without a test named, the values alone are not read as one.
TEST(AskedResult, TestingForADifferenceAsksForTheTest) {
    const ReplyCase cases[] = {
        {"Two scales weigh the same 14 parcels. Scale A: 2.31, 1.98, 3.05, 2.51, 1.77, 2.64, 3.10, 2.23, 1.89, 2.96, "
         "2.42, 1.66, 2.81, 3.01. Scale B: 2.28, 1.99, 3.01, 2.47, 1.75, 2.60, 3.08, 2.25, 1.85, 2.93, 2.40, 1.61, "
         "2.80, 2.97. Test for a systematic difference between the scales with the large-sample Wilcoxon "
         "signed-rank test.",
         "SOLVED", "wilcoxon_signed_rank",
         R"({"x":[2.31,1.98,3.05,2.51,1.77,2.64,3.10,2.23,1.89,2.96,2.42,1.66,2.81,3.01],)"
         R"("y":[2.28,1.99,3.01,2.47,1.75,2.60,3.08,2.25,1.85,2.93,2.40,1.61,2.80,2.97]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* question = "Test for a difference: 42, 48, 45, 38, 44, 40";
    EXPECT_NE(answer_question(statistics_model(), question).get("outcome").as_string(), "SOLVED") << question;
}

// "do the means differ?" of two stated means asks whether the test finds a
// difference, not for a mean; "what is the mean of depot A?" is no test.
TEST(AskedResult, StatedMeansAskedWhetherTheyDiffer) {
    const ReplyCase cases[] = {
        {"Depot A: 16 drivers, mean 7.4 hours, standard deviation 1.2. Depot B: 20 drivers, mean 6.8 hours, standard "
         "deviation 1.5. Assuming equal variances, do the means differ?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":7.4,"s1":1.2,"n1":16,"m2":6.8,"s2":1.5,"n2":20,"variance":"pooled","alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Depot A: 16 drivers, mean 7.4 hours, standard deviation 1.2. Depot B: 20 "
                                          "drivers, mean 6.8 hours, standard deviation 1.5. What is the mean of depot A?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "..., 90% confidence, n = ?": a closing letter that is the asked result's
// own symbol asks that result; the words before it state inputs.
TEST(AskedResult, ClosingLetterOfTheAskedResult) {
    const ReplyCase cases[] = {
        {"sigma = 15, E = 3, 90% confidence, n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":15,"margin":3,"confidence":0.9})"},
        {"sigma = 8, margin of error E = 2, 95% confidence, n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":2,"confidence":0.95})"},
        // A letter that is an input, not the size, asks no sample size.
        {"sigma = 8, E = 2, 95% confidence, xbar = ?", "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = ? for ...": a letter opening the question with "= ?" asks for it.
TEST(AskedResult, LetterOpeningWithEqualsMarkIsAsked) {
    const ReplyCase cases[] = {
        {"n = ? for p̂ = 0.3, E = 0.04, 90% CI for a proportion", "SOLVED", "sample_size_proportion",
         R"({"margin":0.04,"confidence":0.9,"p":0.3})"},
        {"n = ? when estimating a mean with sigma = 8, E = 1.5 and 95% confidence", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":1.5,"confidence":0.95})"},
        // A closing "n = ?" reads as before.
        {"sigma = 8, E = 1.5, 95% confidence, sample size to estimate the mean: n = ?", "SOLVED", "sample_size_mean",
         R"({"sigma":8,"margin":1.5,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... ? no idea what the true proportion is": a question word after saying
// one does not know opens what is unknown; the request is asked before it.
TEST(AskedResult, WhatIsNotKnownIsNoRequest) {
    const ReplyCase cases[] = {
        {"how many shoppers should we ask for a margin of error of 4 percentage points at 90% confidence? no idea "
         "what the true proportion is",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
        // With nothing asked before it, the question word still opens the
        // request, and the "not" before it is left to the reader's doubt.
        {"not sure what the sample size should be for a margin of error of 4 percentage points at 90% confidence",
         "NEEDS_INPUT", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "plus the hazard rate": a second result of the same capability asked
// beside the first, no sum.
TEST(AskedResult, PlusJoinsASecondResult) {
    const ReplyCase cases[] = {
        {"A Weibull life with shape 2.5 and scale 1,000 hours: reliability at 400 hours, plus the hazard rate.",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":1000,"t":400})"},
        {"Weibull beta 1.5, eta 20 years: the reliability at t = 5 years plus its MTTF", "SOLVED",
         "weibull_reliability", R"({"beta":1.5,"eta":20,"t":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// How people name the result they ask for: in the last sentence, after
// "can you" or "please", by a keyword, a symbol or a misspelling, with their
// own nouns around the capability's word. The doubt stays where a word points
// at another capability or the question is not about statistics.
TEST(AskedResult, AskedResultsAsPeopleNameThem) {
    struct Case {
        const char* question;
        const char* outcome;
        const char* capability;  // null: no capability
        const char* inputs;      // null: not checked
    };
    const Case cases[] = {
        // The request is the last sentence that says something.
        {"These are the heights of my five tomato plants: 31, 28, 35, 40, 33. Sample variance please.", "SOLVED",
         "sample_variance", R"({"x":[31,28,35,40,33]})"},
        // Politeness before the request is not the asked quantity.
        {"Can you give me the median of 3, 9, 4, 7 and 5?", "SOLVED", "median", R"({"x":[3,9,4,7,5]})"},
        {"Could you please tell me the range of 14, 3, 9 and 21?", "SOLVED", "range", R"({"x":[14,3,9,21]})"},
        // A terse request may open with its number, and a value's name ends the asked words.
        {"25th percentile 10 20 30 40 50 60", "SOLVED", "percentile", R"({"x":[10,20,30,40,50,60],"p":25})"},
        {"z score x=12 mu=10 sigma=2", "SOLVED", "z_score", R"({"x":12,"mu":10,"sigma":2})"},
        // A keyword or a misspelling of the capability's name asks for its main result.
        {"RSD% of 11.2, 10.8, 11.5, 10.9", "SOLVED", "coefficient_of_variation", R"({"x":[11.2,10.8,11.5,10.9]})"},
        {"meadian of 4 1 7 3 9", "SOLVED", "median", R"({"x":[4,1,7,3,9]})"},
        // The initials of its name are the capability's own symbol.
        {"Give a 90% CI for the difference between the means of plot A 12 14 11 15 and plot B 10 9 12 11, pooled "
         "variances.",
         "SOLVED", "ci_two_means", R"({"x":[12,14,11,15],"y":[10,9,12,11],"confidence":0.9,"variance":"pooled"})"},
        // The user's own nouns around the capability's word.
        {"What is the median delivery time of 3.5, 2.0, 4.25, 3.0 and 5.5 days?", "SOLVED", "median",
         R"({"x":[3.5,2.0,4.25,3.0,5.5]})"},
        {"What is the mean absolute deviation of 2, 4, 9?", "SOLVED", "mean_absolute_deviation", R"({"x":[2,4,9]})"},
        // ... but a word that names or misspells another capability's is that capability's,
        {"What is the geometrc mean of 2, 8 and 4?", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"What is the median survival time of 5, 8 and 12?", "NEEDS_INPUT", "median", nullptr},
        // ... a known word before it may qualify the statistic,
        {"What is the running mean of 2, 8 and 4?", "NEEDS_INPUT", "mean", nullptr},
        // ... and a keyword without the data names no statistics question.
        {"A train covers 300 km in 4 hours; what is its average speed?", "OUT_OF_SCOPE", nullptr, "{}"},
        // The label of a run of values, said again in the request, names the user's data.
        {"Ages 25, 31, 42, 38, 50 and GPA 3.1, 3.4, 2.9, 3.6, 3.0. Find the sample covariance of age and GPA.",
         "SOLVED", "covariance", R"({"x":[25,31,42,38,50],"y":[3.1,3.4,2.9,3.6,3.0]})"},
        // "How many ..." and "how large a sample" ask for a required size.
        {"I want to estimate the mean commute time to within 2 minutes at 95% confidence; the standard deviation is "
         "about 10 minutes. How many commuters should I ask?",
         "SOLVED", "sample_size_mean", R"({"sigma":10,"margin":2,"confidence":0.95})"},
        {"How large a sample do we need to estimate a mean within 0.5 units at 99% confidence if sigma = 3?", "SOLVED",
         "sample_size_mean", R"({"sigma":3,"margin":0.5,"confidence":0.99})"},
        // Hypotheses written out with every value a test needs ask for that test.
        {"H0: μ = 50, H1: μ > 50, x̄ = 51.2, σ = 4, n = 36", "SOLVED", "z_test_mean",
         R"({"xbar":51.2,"mu0":50,"sigma":4,"n":36,"alternative":"greater"})"},
        // Name words misspelt by one letter name the result as the words they stand for.
        {"What is the populaton varience of 3, 5, 9 and 11?", "SOLVED", "population_variance", R"({"x":[3,5,9,11]})"},
        {"standrad deviaton of 4, 8, 6, 5", "SOLVED", "sample_standard_deviation", R"({"x":[4,8,6,5]})"},
        // The words after "for" or "of" may finish a name that alone fits several capabilities.
        {"Please give a 90% CI for the variance of 5.1, 4.8, 5.6, 5.0, 4.7", "SOLVED", "ci_variance",
         R"({"x":[5.1,4.8,5.6,5.0,4.7],"confidence":0.9})"},
        {"What is the median of the absolute deviations from the median of 3, 6, 2, 9, 4?", "SOLVED",
         "median_absolute_deviation", R"({"x":[3,6,2,9,4]})"},
        // The capability's name asks for its main result, though its words describe an input too.
        {"Find the 25% trimmed mean of 2, 4, 5, 6, 7, 30", "SOLVED", "trimmed_mean",
         R"({"x":[2,4,5,6,7,30],"proportion":0.25})"},
        {"What is the 10 percent trimmed mean of 1, 2, 3, 4, 5, 6, 7, 8, 9, 40?", "SOLVED", "trimmed_mean",
         R"({"x":[1,2,3,4,5,6,7,8,9,40],"proportion":0.1})"},
        // The verb that opens the request asks for nothing ...
        {"Estimate the least squares regression line for hours 1, 2, 3, 4, 5 and marks 52, 55, 61, 64, 70.", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[52,55,61,64,70]})"},
        {"Fit a multiple regression of y = 5, 7, 9, 12, 13, 16 on x1 = 1, 2, 3, 4, 5, 6 and x2 = 3, 1, 4, 1, 5, 9.",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,3],[2,1],[3,4],[4,1],[5,5],[6,9]],"y":[5,7,9,12,13,16]})"},
        // ... while an estimate asked of the fitted line is a prediction.
        {"Fit a least squares line to ages 1, 2, 3, 4, 5 and prices 20, 17, 15, 12, 10, then use it to estimate the "
         "price at age 6.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[20,17,15,12,10],"x0":6})"},
        // A slash between lists of numbers separates rows, and "minus" writes a difference.
        {"Weekly revenue by shop: 4, 6, 8, 5 / 3, 5, 7, 4 / 6, 7, 9, 8. What is Cronbach's alpha?", "SOLVED",
         "cronbach_alpha", R"({"data":[[4,6,8,5],[3,5,7,4],[6,7,9,8]]})"},
        {"Heights of boys 150, 155, 160, 148, 152 and girls 145, 149, 151, 147, 150. Construct a 95% confidence "
         "interval for the difference in mean height (boys minus girls), assuming unequal variances.",
         "SOLVED", "ci_two_means",
         R"({"x":[150,155,160,148,152],"y":[145,149,151,147,150],"confidence":0.95,"variance":"welch"})"},
        // The owner written before the capability's word says whose result it is.
        {"Test scores have mean 64 and standard deviation 8. Maria got 76. What is Maria's z-score?", "SOLVED",
         "z_score", R"({"x":76,"mu":64,"sigma":8})"},
        // The letter a result's symbol begins with names that result ("p" of the p-value, "n" per group).
        {"Treatment: 7 improved, 3 did not; placebo: 2 improved, 8 did not. What is the Fisher exact p for this 2 by 2 "
         "table?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,3],[2,8]]})"},
        {"n per group for d = 0.5, alpha = 0.05, power = 0.8", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // "GPA" names what was measured, though it is a weighted mean's keyword.
        {"My GPA over six terms was 3.1, 3.4, 2.9, 3.6, 3.3, 3.5. What is the sample standard deviation?",
         "SOLVED", "sample_standard_deviation", R"({"x":[3.1,3.4,2.9,3.6,3.3,3.5]})"},
    };
    for (const Case& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The everyday names, symbols and notations people give a result lead to
// the capability that gives it, and a word shared with another topic ("odds")
// does not take that topic's questions away.
TEST(AskedResult, EverydayNamesOfResults) {
    struct Case {
        const char* question;
        const char* outcome;  // null: any outcome but OUT_OF_SCOPE
        const char* capability;
        const char* inputs;  // null: not checked
    };
    const Case cases[] = {
        // "avrage", misspelt, is still the everyday average: the arithmetic mean.
        {"avrage of 3, 7, 8", "SOLVED", "mean", R"({"x":[3,7,8]})"},
        // "how far apart" is the range.
        {"How far apart are the highest and lowest of 31, 27, 45, 38?", "SOLVED", "range", R"({"x":[31,27,45,38]})"},
        // Bin(n, p) names the binomial distribution.
        {"X ~ Bin(n = 15, p = 0.4); find the mean and variance of X", "SOLVED", "binomial_mean_sd",
         R"({"n":15,"p":0.4})"},
        // "effect size d" is Cohen's d, not the d of a power calculation.
        {"Compute the effect size d between x = [9, 11, 10, 12] and y = [7, 8, 8, 9].", "SOLVED", "cohens_d",
         R"({"x":[9,11,10,12],"y":[7,8,8,9]})"},
        // A count written as "at least 3 times" is a binomial count.
        {"I roll a fair die 12 times. What is the probability that I roll a four at least 3 times?", "SOLVED",
         "binomial_at_least", nullptr},
        // "SD" is the population standard deviation of a sampling question.
        {"Scores have mean 70 and SD 10. For a random sample of 25 scores, what is the probability that the "
         "sample mean is below 67?",
         nullptr, "sample_mean_probability_below", nullptr},
        // The odds of a chance question do not take the odds ratio of a table.
        {"Fisher exact test and odds ratio for the 2x2 table [[12, 5], [3, 10]]", "SOLVED", "fisher_exact_test",
         R"({"table":[[12,5],[3,10]]})"},
        // Defective items of a sample are a binomial count, not a control chart.
        {"A sample of 10 items is drawn from a lot in which 10% are defective. What is the probability that "
         "exactly 2 are defective?",
         "SOLVED", "binomial_exactly", nullptr},
        // Arithmetic is not a binomial count of times.
        {"What is 6 times 7?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
        if (!c.outcome) {
            EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "OUT_OF_SCOPE")
                << c.question;
        }
    }
    // "IQR" alone names the interquartile range: the outlier rule, whose
    // main result is a fence, never answers it as if it were asked.
    const json::Value r = answer_question(statistics_model(), "IQR of 3, 7, 8, 12, 13, 14, 18, 21");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "iqr_outliers")
        << json::write(r);
}

// How people ask for a result without naming it as a quantity: the request
// after an opening phrase, a claim to test with the test named, and the
// doubt that stays when nothing names the test.
TEST(AskedResult, TheAskedQuantityAsPeopleWriteIt) {
    const ReplyCase cases[] = {
        // The phrase before the comma sets the scene; the verb after it opens the request.
        {"Assuming unequal variances, construct a 90% confidence interval for the difference in means of 12, 15, 11, "
         "14 and 9, 10, 8, 11.",
         "SOLVED", "ci_two_means", R"({"x":[12,15,11,14],"y":[9,10,8,11],"confidence":0.9,"variance":"welch"})"},
        {"Three diets gave weight losses 3.1, 4.5, 2.8, 3.9; 5.2, 6.1, 4.8, 5.5; 2.2, 3.0, 2.5, 2.7. At the 10% "
         "level, use the Kruskal-Wallis test to decide whether the diets differ.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,4.5,2.8,3.9],"g2":[5.2,6.1,4.8,5.5],"g3":[2.2,3.0,2.5,2.7]})"},
        // "Test whether ..." states a claim; the named test says which result answers it.
        {"Survival weeks, group 1: 5, 9, 12, 15, 20 with events 1, 1, 0, 1, 1; group 2: 3, 4, 8, 10, 11 with events "
         "1, 1, 1, 0, 1. Test whether the survival curves differ using the log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[5,9,12,15,20],"events1":[1,1,0,1,1],"times2":[3,4,8,10,11],"events2":[1,1,1,0,1]})"},
        // A terse request that opens with its values names what it asks last.
        {"x = 14, n = 40, 99% Wilson interval for p", "SOLVED", "wilson_interval",
         R"({"x":14,"n":40,"confidence":0.99})"},
        {"x = [4.1, 3.8, 4.4, 4.0, 4.6], H0: μ = 4, H1: μ ≠ 4, t-test", "SOLVED", "t_test_one_sample",
         R"({"x":[4.1,3.8,4.4,4.0,4.6],"mu0":4,"alternative":"two-sided"})"},
        // The setting of a choice in the asked words ("two-sided") is no asked result.
        {"r = 0.41, n = 30, two-sided t test for rho = 0", "SOLVED", "correlation_t_test",
         R"({"r":0.41,"n":30,"alternative":"two-sided"})"},
        {"Group A mean 12.1 (SD 3.0, n = 40) and group B mean 13.4 (SD 3.3, n = 45). Assume unequal variances and "
         "give me a two-sided t-test.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.1,"s1":3.0,"n1":40,"m2":13.4,"s2":3.3,"n2":45,"variance":"welch","alternative":"two-sided"})"},
        // A name before a colon is no stated value.
        {"Friedman: A 5 6 4, B 8 7 6, C 6 6 5", "SOLVED", "friedman_test", R"({"data":[[5,6,4],[8,7,6],[6,6,5]]})"},
        // A long word one letter off, or with two letters swapped, says the word it stands for.
        {"kendal's tau between 1, 3, 2, 5, 4 and 2, 1, 4, 3, 5", "SOLVED", "kendall_tau",
         R"({"x":[1,3,2,5,4],"y":[2,1,4,3,5]})"},
        {"five number summary and interquartle range of 4, 8, 15, 16, 23, 42", "SOLVED", "five_number_summary",
         R"({"x":[4,8,15,16,23,42]})"},
        {"chi sqaure test for a variance, data 12.1, 11.8, 12.6, 12.0, 11.5 and hypothesized sigma 0.3", "SOLVED",
         "chi_square_variance_test", R"({"x":[12.1,11.8,12.6,12.0,11.5],"sigma0":0.3})"},
        // A word of the capability's own name is said of all its results, not of one variant.
        {"A lamp works only if the bulb (0.95), the switch (0.98) and the cable (0.9) all work, independently, in "
         "series. What is the reliability of the lamp?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.98,0.9]})"},
        {"Calls arrive at an average of 3 per hour. What is the probability of at least 5 calls in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3,"k":5})"},
        // A name word the binomial shares ("exactly") does not make a coin question a Poisson one.
        {"What is the probability of exactly 2 tails in 8 tosses of a fair coin?", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":2,"p":0.5})"},
        {"What is the standard deviation with divisor n of 4, 6, 9, 13?", "SOLVED", "population_standard_deviation",
         R"({"x":[4,6,9,13]})"},
        // After "of": the label of the user's values, and the family its own words just named.
        {"Daily steps 4000, 6500, 8000, 9000, 11000 and resting heart rate 72, 68, 66, 63, 60. What is the "
         "regression line of heart rate on daily steps?",
         "SOLVED", "simple_linear_regression", R"({"x":[4000,6500,8000,9000,11000],"y":[72,68,66,63,60]})"},
        {"What is the critical value of the chi squared distribution with 15 degrees of freedom at 2.5% significance?",
         "SOLVED", "chi_square_critical_value", R"({"df":15,"alpha":0.025})"},
        // An acronym said in the setting is the user's subject when the request names it again ...
        {"Hours of AC use per week 2, 6, 9, 14, 20 and power cost 30, 38, 45, 52, 66 dollars. Using a least squares "
         "line, predict the cost for 25 hours of AC.",
         "SOLVED", "regression_prediction", R"({"x":[2,6,9,14,20],"y":[30,38,45,52,66],"x0":25})"},
        // ... but not when only the request says it.
        {"Hours of use per week 2, 6, 9, 14, 20 and power cost 30, 38, 45, 52, 66 dollars. Using a least squares "
         "line, predict the cost for 25 hours of AC.",
         "NEEDS_INPUT", "regression_prediction", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Without a test named, a claim alone does not say which test answers it.
    const char* unsettled[] = {
        "Test whether 3, 5, 4, 6 and 8, 9, 7, 8 differ.",
        // The name's word still tells the capability from its siblings.
        "Components with reliabilities 0.9, 0.95 and 0.99. What is the system reliability?",
    };
    for (const char* q : unsettled)
        EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "SOLVED") << q;
}

// Words around a stated value that name an input as well as a result ("the
// mean" in a z-score's meaning), or that name the whole setting once the
// value's own label names its input, do not make the value a result; a value
// stated for a result still is one.
TEST(AskedResult, WordsThatDescribeAnInputAsWellAsAResult) {
    const ReplyCase cases[] = {
        {"My quiz mark was 17; the class average was 12 with a standard deviation of 2.5. What is my z-score?",
         "SOLVED", "z_score", R"({"x":17,"mu":12,"sigma":2.5})"},
        {"inverse normal: 80th percentile of a normal distribution with mean 50 and standard deviation 10", "SOLVED",
         "inverse_normal", R"({"p":0.8,"mu":50,"sigma":10})"},
        {"z interval mean 48.3 sigma 4 n 25 95% confidence", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":48.3,"sigma":4,"n":25,"confidence":0.95})"},
        {"A 95% z interval for the mean has a margin of error of 1.2, sigma 4, n 25. Find the interval.",
         "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The asked words as people write them: a reliability asked as a chance or
// a share, a result a test gives named by its arithmetic word, a count
// written as a word, and a terse request between values in round or curly
// brackets and a stated alternative. A word that names another quantity
// still stops the reading.
TEST(AskedResult, AskedWordsOfEverydayRequests) {
    const ReplyCase cases[] = {
        {"Each of 5 pumps works with reliability 0.9 and the station needs at least 4 of them. Find the probability "
         "the station works.",
         "SOLVED", "k_out_of_n_reliability", R"({"n":5,"k":4,"r":0.9})"},
        {"Bearings have a Weibull life with shape 1.8 and scale 5000 hours. What fraction of the bearings are still "
         "running at 2000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.8,"eta":5000,"t":2000})"},
        {"Weights are normal with mean 70 kg and sd 12 kg. What share of people weigh between 60 kg and 90 kg?",
         "SOLVED", "normal_probability_between", R"({"a":60,"b":90,"mu":70,"sigma":12})"},
        {"Line A output: 12, 15, 14, 13, 16; line B output: 18, 17, 19, 20, 16, 21. Welch t-test for a difference in "
         "means.",
         "SOLVED", "welch_t_test", R"({"x":[12,15,14,13,16],"y":[18,17,19,20,16,21]})"},
        {"2x2 factorial: the four treatment combinations in standard order gave 12, 18, 15, 25. Main effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12,18,15,25]})"},
        {"x = (4.1, 3.9, 4.4, 4.0), y = (5.0, 5.3, 4.8, 5.1, 5.6), Welch, H1: mu1 < mu2", "SOLVED", "welch_t_test",
         R"({"x":[4.1,3.9,4.4,4.0],"y":[5.0,5.3,4.8,5.1,5.6],"alternative":"less"})"},
        {"x = {2.5, 4.1, 3.2, 5.3}, y = {6.2, 5.4, 7.1, 8.3, 6.6}, exact U test, H1: x tends to be smaller than y",
         "SOLVED", "mann_whitney_exact", R"({"x":[2.5,4.1,3.2,5.3],"y":[6.2,5.4,7.1,8.3,6.6],"alternative":"less"})"},
        {"Line A output: 12, 15, 14, 13, 16; line B output: 18, 17, 19, 20, 16, 21. Welch t-test for the ratio of "
         "the means.",
         "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday words around the asked probability: "students" are the user's
// people, not Student's t, and "what percent of" asks for the probability;
// an operation asked beside it still stops the reading.
TEST(AskedResult, EverydayWordsAroundTheAskedResult) {
    const ReplyCase cases[] = {
        {"A sample of 30 students spent an average of 12.5 hours per week online, with a sample standard deviation "
         "of 3.1 hours. Give a 99% confidence interval for the mean time of all students.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":12.5,"s":3.1,"n":30,"confidence":0.99})"},
        {"Reaction times are normal with mean 250 ms and standard deviation 30 ms. What percent of drivers react in "
         "more than 300 ms?",
         "SOLVED", "normal_probability_above", R"({"x":300,"mu":250,"sigma":30})"},
        {"Reaction times are normal with mean 250 ms and standard deviation 30 ms. What percent of drivers react in "
         "more than 300 ms, divided by the median?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word of a result's meaning that no other result of its capability lacks
// ("right-tail" of the only F critical value, "Pearson" of the only chi-square
// statistic) names no variant the question must say; a word that tells two
// of its results apart ("upper" beside "lower" limit) still must be said.
TEST(AskedResult, OnlyWordsThatTellResultsApartAreVariants) {
    const ReplyCase cases[] = {
        {"What is the F critical value with 4 and 30 degrees of freedom at alpha 0.01?", "SOLVED", "f_critical_value",
         R"({"df1":4,"df2":30,"alpha":0.01})"},
        {"Chi-square statistic for the table [[12, 18], [20, 10]]", "SOLVED", "chi_square_independence",
         R"({"table":[[12,18],[20,10]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "What is the 95% confidence limit for the mean of 4.1, 5.2, 6.3, 7.4?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "SOLVED") << q;
}

// A capability asked by one of its names is asked for its main result, though
// another result's meaning says a word of that name ("normal" of the standard
// normal quantile, "mean" beside a confidence interval).
TEST(AskedResult, ANameAskedWholeAsksForTheMainResult) {
    struct Case {
        const char* question;
        const char* capability;
        const char* target;
    };
    const Case cases[] = {
        {"inverse normal: p = 0.8, mean 20, sd 4", "inverse_normal", "x"},
        {"Give the 90% CI mean for 3.1, 2.8, 3.6, 3.3, 2.9", "ci_mean_t", "lower"},
        // The result named in full stays the asked one.
        {"What is the interquartile range of 4, 8, 15, 16, 23, 42?", "five_number_summary", "iqr"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << json::write(r);
        EXPECT_EQ(r.get("target").as_string(), c.target) << c.question << "\n" << json::write(r);
    }
}

// A closing "= ?" asks for the quantity written before it, when those are
// the capability's own words; other words before it name nothing.
TEST(AskedResult, AQuantityWrittenAsAnEquationToSolve) {
    const ReplyCase cases[] = {
        {"alpha = 0.05, two-tailed, z critical = ?", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"two-tailed"})"},
        {"n = 5, k = 3, r = 0.9: system reliability = ?", "SOLVED", "k_out_of_n_reliability",
         R"({"n":5,"k":3,"r":0.9})"},
        {"n = 5, k = 3, r = 0.9: banana = ?", "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The result a question asks for ("which critical t", "the critical F
// value") names the capability, over the test the question's setting names.
TEST(AskedResult, TheAskedResultOverTheNamedSetting) {
    const ReplyCase cases[] = {
        {"In a Welch t-test with 25 degrees of freedom at the 10% level, which critical t value do I compare with?",
         nullptr, "t_critical_value", nullptr},
        {"My ANOVA compares 5 groups with 30 observations in all; what is the critical F value at alpha 0.05?", nullptr,
         "f_critical_value", nullptr},
        // the test's own result asked for keeps the test
        {"Run a one-way ANOVA on 4, 5, 6 and 7, 8, 9 and 5, 5, 6. What is the F statistic?", nullptr, "one_way_anova",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A request that lists results of one capability by their names or short
// forms asks for that capability's results; a list that another capability
// gives as well, or that holds a word no result has, still leaves the doubt.
TEST(AskedResult, AListOfResultsAsksForTheirCapability) {
    const ReplyCase cases[] = {
        {"Times 12, 15, 9, 20, 14, 11, 17: give min, Q1, Q2, Q3 and max.", "SOLVED", "five_number_summary",
         R"({"x":[12,15,9,20,14,11,17]})"},
        {"Heights 150, 162, 171, 158, 166, 149. Report the smallest value, the first quartile, the third quartile and "
         "the IQR.",
         "SOLVED", "five_number_summary", R"({"x":[150,162,171,158,166,149]})"},
        {"Find the minimum and maximum of 3, 9, 4, 7.", "NEEDS_INPUT", "five_number_summary", nullptr},
        {"For 3, 9, 4, 7 give min, max and banana.", "NEEDS_INPUT", "five_number_summary", nullptr},
        // Capital letters are the results' symbols, not articles.
        {"(1) = 12.1, a = 14.0, b = 11.3, ab = 15.2. Compute the A, B and AB effects.", "SOLVED",
         "factorial_2x2_effects", R"({"y":[12.1,14.0,11.3,15.2]})"},
        {"(1) = 12.1, a = 14.0, b = 11.3, ab = 15.2. Compute the A, B and XY effects.", "NEEDS_INPUT",
         "factorial_2x2_effects", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A yes-or-no question whether a difference or an association exists asks
// for the test's result; a question about anything else names nothing. A
// table of a shape a sibling cannot take needs no word to tell them apart.
TEST(AskedResult, AQuestionWhetherAnEffectExistsAsksForTheTest) {
    const ReplyCase cases[] = {
        {"row 1: 20, 30; row 2: 10, 40; row 3: 15, 25. Is there an association between rows and columns?", "SOLVED",
         "chi_square_independence", R"({"table":[[20,30],[10,40],[15,25]]})"},
        {"row 1: 20, 30; row 2: 10, 40; row 3: 15, 25. Is there a pattern in rows and columns?", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
        // A 2 x 2 table fits Fisher's exact test as well.
        {"row 1: 20, 30; row 2: 10, 40. Is there an association between rows and columns?", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A terse request that only writes the test's name beside its values asks
// for the test's result, not for a letter of its name; "is ... significant"
// asks for a test's result too. Values alone still ask for nothing.
TEST(AskedResult, ATestNamedBesideItsValuesAsksForItsResult) {
    const ReplyCase cases[] = {
        {"x=40 n=120 p0=0.3 one-proportion z test", "SOLVED", "proportion_z_test", R"({"x":40,"n":120,"p0":0.3})"},
        {"is r=0.38 with n=40 significant", "SOLVED", "correlation_t_test", R"({"r":0.38,"n":40})"},
        {"x=40 n=120 p0=0.3", "NEEDS_INPUT", "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words of the setting are no asked quantity: a data word ("the group"),
// the thing a stated count counts ("6 sign-ups"), and a negation that names
// the other category of counted things ("not defective", "30 did not").
// A quantity no capability gives keeps its doubt beside them.
TEST(AskedResult, WordsOfTheSettingAreNoAskedQuantity) {
    const ReplyCase cases[] = {
        {"Paired before/after scores for each group member: before 12, 15, 11, 14, 13; after 14, 16, 13, 15, 16. "
         "Paired t-test for the group.",
         "SOLVED", "paired_t_test", R"({"x":[12,15,11,14,13],"y":[14,16,13,15,16]})"},
        {"A blog gets 4 sign-ups a day on average, Poisson. What is the probability of at least 6 sign-ups tomorrow?",
         "SOLVED", "poisson_at_least", R"({"lam":4,"k":6})"},
        {"Line A made 4 defective boards out of 30 and line B made 11 defective boards out of 28. Use Fisher's exact "
         "test; columns are defective and not defective.",
         "SOLVED", "fisher_exact_test", R"({"table":[[4,26],[11,17]]})"},
        {"Machine 1 made 7 defective parts out of 50 and machine 2 made 15 defective parts out of 45; the rest were "
         "not defective. Fisher's exact test, please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,43],[15,30]]})"},
        {"Paired before/after scores for each group member: before 12, 15, 11, 14, 13; after 14, 16, 13, 15, 16. "
         "What is the price of the group's tickets?",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"A newsletter averages 4 sign-ups a day (Poisson). What is the median of the sign-ups?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// What people call a test's or an interval's quantities in their own words:
// the median a rank test's hypothesis is about, the rate of a proportion, the
// process a control chart watches, a multiple of a quantity the capability
// names, the population an interval estimates and the coefficient of a
// measure it names. A rate per hour is a Poisson rate and keeps its doubt for
// a proportion, and a coefficient of another measure keeps its doubt.
TEST(AskedResult, EverydayNamesOfATestsQuantities) {
    const ReplyCase cases[] = {
        {"Wilcoxon signed-rank exact test, d = 2.1, -0.4, 1.6, 3.3, 0.8, -1.1, 2.5, H1: median > 0", "SOLVED",
         "wilcoxon_signed_rank_exact", R"({"x":[2.1,-0.4,1.6,3.3,0.8,-1.1,2.5],"alternative":"greater"})"},
        {"Only 6 of our 80 subscribers cancelled. Wilson interval (95%) for the cancellation rate.", "SOLVED",
         "wilson_interval", R"({"x":6,"n":80,"confidence":0.95})"},
        {"Construct X-bar and R charts for the process. Sample 1: 5, 6, 5; sample 2: 6, 7, 6; sample 3: 5, 5, 6; "
         "sample 4: 7, 6, 6",
         "SOLVED", "xbar_r_chart", R"({"data":[[5,6,5],[6,7,6],[5,5,6],[7,6,6]]})"},
        {"find outliers by the 1.5*IQR rule: 4 6 5 7 3 6 21 5", "SOLVED", "iqr_outliers",
         R"({"x":[4,6,5,7,3,6,21,5]})"},
        {"Use the 1.5 × IQR rule to flag outliers in 31, 35, 33, 30, 34, 80, 32", "SOLVED", "iqr_outliers",
         R"({"x":[31,35,33,30,34,80,32]})"},
        {"Ages 25 32 41 29 50 37 and blood pressure 118 121 130 119 140 126. Find the 90% confidence interval for "
         "the population correlation.",
         "SOLVED", "correlation_confidence_interval",
         R"({"x":[25,32,41,29,50,37],"y":[118,121,130,119,140,126],"confidence":0.9})"},
        {"Ten students were ranked in chemistry and biology. Chemistry: 1, 2, 3, 4, 5, 6, 7. Biology: 2, 1, 4, 3, 7, "
         "5, 6. Calculate Spearman's rank correlation coefficient.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6,7],"y":[2,1,4,3,7,5,6]})"},
        {"Hours studied 2 4 3 6 5 8 and scores 55 62 60 75 70 85: give a 95% confidence interval for the population "
         "correlation coefficient.",
         "SOLVED", "correlation_confidence_interval", R"({"x":[2,4,3,6,5,8],"y":[55,62,60,75,70,85],"confidence":0.95})"},
        {"Calls arrive at 4 per hour. Find a 95% confidence interval for the proportion rate.", "NEEDS_INPUT",
         "ci_proportion", nullptr},
        {"x 1 2 3 4 5 6, y 3 5 4 8 9 11: what is the regression coefficient of the Spearman rank correlation?",
         "NEEDS_INPUT", "spearman_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A statistic asked "of" a set of things in the plural asks for a summary of
// data the user has yet to give; a single thing ("my scooter"), or a bare kind
// of thing, is no data, whatever numbers are told about it.
TEST(AskedResult, AStatisticOfThingsInThePlural) {
    const ReplyCase cases[] = {
        {"Could you work out the median of the waiting times we noted at the clinic?", "NEEDS_INPUT", "median", "{}"},
        {"I want the mode of the jersey numbers in our squad.", "NEEDS_INPUT", "mode", "{}"},
        {"What's the range of my new motorbike on one tank?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"The range of my scooter is 35 km and the trip is 28 km each way. Will one charge do?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Patients' pulse rates were 72, 80, 66, 91 and 77. What is the standard error of the mean pulse rate?",
         nullptr, "standard_error_of_mean", nullptr},
        {"What is the range of the sample 4, 9, 2, 7?", "SOLVED", "range", R"({"x":[4,9,2,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A request for an interval asks for an interval capability's limits,
// whatever the estimated quantity is called; a quantity that names another
// capability, or a test asked for an interval, keeps the doubt.
TEST(AskedResult, AnIntervalAskedByItsName) {
    const ReplyCase cases[] = {
        {"avg 12.4, sd 3.1, n 25: 95% t CI", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":3.1,"n":25,"confidence":0.95})"},
        {"Fill volumes 498, 502, 501, 497, 500, 503, 499 ml. We need a 90% confidence interval for the standard "
         "deviation of the filler.",
         "SOLVED", "ci_variance", R"({"x":[498,502,501,497,500,503,499],"confidence":0.9})"},
        {"Heights x = 171, 168, 175, 180, 166, 172; chi-square 99% CI for \u03c3\u00b2", "SOLVED", "ci_variance",
         R"({"x":[171,168,175,180,166,172],"confidence":0.99})"},
        {"Z test of mean 81 against 78 with sigma 9 and n 45: what 95% confidence interval does it give?", nullptr,
         nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("capability").as_string(), "z_test_mean") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// A test asked for by "test if" or "test the claim that", results listed
// after a colon on a terse line, a statistic named by its letter and
// "statistic", a forum post asking "can anyone tell me", "so I want the
// ..." in a later clause, the words after "symbol=value" pairs written
// without commas, and a request after an exercise's part label "(ii)":
// each names what it asks for. A letter or a listed result that is not this
// capability's keeps the doubt.
TEST(AskedResult, RequestsForATestsVerdictAndListedResults) {
    const ReplyCase cases[] = {
        {"Tensile strengths 41, 44, 39, 46, 43, 45. Test if the mean strength is 40 using a one-sample t-test.", "SOLVED",
         "t_test_one_sample", R"({"x":[41,44,39,46,43,45],"mu0":40})"},
        {"Tensile strengths 41, 44, 39, 46, 43, 45. Test the hypothesis that the mean strength is 40 using a one-sample "
         "t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[41,44,39,46,43,45],"mu0":40})"},
        {"With r = 0.55 from n = 18 pairs, give the t statistic and p-value for H0: rho = 0.", "SOLVED",
         "correlation_t_test", R"({"r":0.55,"n":18})"},
        {"Y ~ Bin(50, 0.1): mean, sd", "SOLVED", "binomial_mean_sd", R"({"n":50,"p":0.1})"},
        {"Could someone tell me Cp and Cpk for a process with mean 10.3 and sd 0.5, limits 8.0 to 12.0?", "SOLVED",
         "process_capability", R"({"mu":10.3,"sigma":0.5,"lsl":8.0,"usl":12.0})"},
        {"With r = 0.55 from n = 18 pairs, give the z statistic and p-value for H0: rho = 0.", nullptr, nullptr, nullptr},
        {"Y ~ Bin(50, 0.1): mean, median", nullptr, nullptr, nullptr},
        {"We only ran 5 trials per arm, so I want the exact Mann-Whitney p-value. Arm 1: 3.3, 2.9, 4.0, 3.1, 3.6; arm "
         "2: 4.4, 4.9, 3.8, 5.2, 4.6.",
         "SOLVED", "mann_whitney_exact", R"({"x":[3.3,2.9,4.0,3.1,3.6],"y":[4.4,4.9,3.8,5.2,4.6]})"},
        {"m1=12.4 s1=2.2 n1=15 m2=10.9 s2=3.5 n2=13 welch test", "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.4,"s1":2.2,"n1":15,"m2":10.9,"s2":3.5,"n2":13,"variance":"welch"})"},
        {"xbar=101.2 mu0=100 sigma=3 n=40 one sample z test", "SOLVED", "z_test_mean",
         R"({"xbar":101.2,"mu0":100,"sigma":3,"n":40})"},
        {"m1=12.4 s1=2.2 n1=15 m2=10.9 s2=3.5 n2=13 cohen d", nullptr, nullptr, nullptr},
        {"Scores before: 12, 15, 11, 14, 13; after: 14, 18, 12, 17, 15. (i) Explain why the samples are paired. (ii) "
         "Perform a paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[12,15,11,14,13],"y":[14,18,12,17,15]})"},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// A word the question describes its data with ("hat sizes ... the modal hat
// size") names what the values measure when the request says it again; a
// unit written with a slash ("(L/min)") or a division by the count in the
// capability's own formula asks for no other operation.
TEST(AskedResult, DataWordsUnitsAndOwnFormulaInTheRequest) {
    const ReplyCase cases[] = {
        {"The hat sizes of ten customers were 7, 8, 7, 9, 7, 8, 10, 7, 8, 7. What is the modal hat size?", "SOLVED",
         "mode", R"({"x":[7,8,7,9,7,8,10,7,8,7]})"},
        {"Give the median absolute deviation of the nitrate readings (mg/L): 4.1, 3.9, 4.4, 4.0, 6.2, 4.2", "SOLVED",
         "median_absolute_deviation", R"({"x":[4.1,3.9,4.4,4.0,6.2,4.2]})"},
        {"Whole population x = 3, 5, 8, 4, 10. Compute σ² = Σ(x − μ)²/N.", "SOLVED", "population_variance",
         R"({"x":[3,5,8,4,10]})"},
        {"Find the median absolute deviation of 4.1, 3.9, 4.4, 4.0, 6.2, 4.2 / 2.", "NEEDS_INPUT",
         "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A measure taken over a group of people ("the median salary in our
// department") asks for a statistic of data not yet given; the range of one
// car still names no statistic.
TEST(AskedResult, AMeasureOverAGroupOfPeopleAsksForData) {
    const ReplyCase cases[] = {
        {"What is the median salary in our office?", "NEEDS_INPUT", "median", nullptr},
        {"Work out the average age across the team.", "NEEDS_INPUT", "mean", nullptr},
        {"What is the range of my car on a full tank?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "either way" asks for both sides, "a normal variable" is the variable the
// law describes, "plant A [..]" labels the list after it: none names
// another capability.
TEST(AskedResult, EverydayPhrasesBesideTheirCapability) {
    const ReplyCase cases[] = {
        {"chance that a normally distributed variable with mean 60 and sd 8 is between 50 and 70", "SOLVED",
         "normal_probability_between", R"({"a":50,"b":70,"mu":60,"sigma":8})"},
        {"Levene's test using the median for plant A [12.1, 11.8, 12.6, 12.0] and plant B [13.0, 10.9, 12.8, 11.1]",
         "SOLVED", "levene_test", R"({"g1":[12.1,11.8,12.6,12.0],"g2":[13.0,10.9,12.8,11.1],"center":"median"})"},
        // The one-way design is still a word of its own capability's reading.
        {"one-way ANOVA on A 3, 4, 5; B 6, 7, 8; C 4, 4, 6", "SOLVED", "one_way_anova",
         R"({"g1":[3,4,5],"g2":[6,7,8],"g3":[4,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words of a setting ("times", "minutes") must not crowd out the capability
// the asked word names by itself when a list is written.
TEST(AskedResult, AskedWordNamesItsCapabilityBesideSettingWords) {
    const ReplyCase cases[] = {
        {"My run times were 24, 25, 23 and 26 minutes. What's my average time?", "SOLVED", "mean",
         R"({"x":[24,25,23,26]})"},
        {"My commute took 34, 41, 29 and 38 minutes this week. What was my average commute?", "SOLVED", "mean",
         R"({"x":[34,41,29,38]})"},
        {"Times: 24, 25, 23, 26 minutes. Average?", "SOLVED", "mean", R"({"x":[24,25,23,26]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "which of these rents are outliers?": the things sorted by a word of the
// capability are the listed data, not an asked result.
TEST(AskedResult, ThingsSortedByOwnWord) {
    const ReplyCase cases[] = {
        {"which of these weekly rents are outliers by the 1.5 IQR rule? 210 225 198 240 215 560 205 230 220", "SOLVED",
         "iqr_outliers", R"({"x":[210,225,198,240,215,560,205,230,220]})"},
        {"Which of these used car prices are outlyers by the 1.5 IQR rule? 8.2 9.1 7.8 8.8 25.0 8.5 9.3 7.9", "SOLVED",
         "iqr_outliers", R"({"x":[8.2,9.1,7.8,8.8,25.0,8.5,9.3,7.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "how long callers waited for a first reply": with the values stated, an
// order word before a noun that names no capability picks out the event the
// user timed. Before a noun that does ("the first success"), it still names
// the geometric setting.
TEST(AskedResult, OrderWordBeforePlainNounNamesNoResult) {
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


// "how often would someone earn over 70,000": how often an event past a bound
// comes about, asked of a distribution, is its chance. How often a value
// appears in a list names no bound and is no chance.
TEST(AskedResult, HowOftenPastABoundIsAChance) {
    const ReplyCase cases[] = {
        {"Salaries at my firm are bell-shaped with average 52,000 and spread 8,000. How often would someone earn over "
         "70,000?",
         "SOLVED", "normal_probability_above", R"({"x":70000,"mu":52000,"sigma":8000})"},
        {"Bags of rice weigh on average 1,000 g with a standard deviation of 6 g, normally distributed. How often will "
         "a bag weigh less than 990 g?",
         "SOLVED", "normal_probability_below", R"({"x":990,"mu":1000,"sigma":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("How often does 7 appear in 3, 7, 7, 9, 7, 2?");
}

// "Do the items agree well enough to combine into one score?": a phrase of
// the capability's own words said in a yes-or-no question, with every value
// read, asks for its main result; the same data asked for something the
// phrase does not say stays unsettled.
TEST(AskedResult, OwnPhraseInAYesOrNoQuestion) {
    const char* data = "Six customers scored my four-question survey 1 to 5: A: 4, 5, 4, 4; B: 2, 2, 3, 2; C: 5, 4, 5, 5; "
                       "D: 3, 3, 2, 3; E: 1, 2, 1, 2; F: 4, 4, 5, 4. ";
    const std::string agree = std::string(data) + "Do the items agree well enough to combine into one score?";
    expect_reply(agree.c_str(), "SOLVED", "cronbach_alpha",
                 R"({"data":[[4,5,4,4],[2,2,3,2],[5,4,5,5],[3,3,2,3],[1,2,1,2],[4,4,5,4]]})");
    const std::string together = std::string(data) + "Do my four questions hang together?";
    expect_reply(together.c_str(), "SOLVED", "cronbach_alpha",
                 R"({"data":[[4,5,4,4],[2,2,3,2],[5,4,5,5],[3,3,2,3],[1,2,1,2],[4,4,5,4]]})");
    const std::string highest = std::string(data) + "Which question has the highest average?";
    expect_not_solved(highest.c_str());
}
}  // namespace
}  // namespace qv::stats
