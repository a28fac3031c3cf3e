// How the question reader reads levels: a confidence level said in words, tersely
// or after the values, a significance level, and shares that are no level.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "ninety five percent", "the one percent level": a level said in words before
// "percent" is read as its digits are; "seventy percent" stays a chance.
TEST(Levels, ALevelSaidInWordsBeforePercent) {
    const ReplyCase cases[] = {
        {"120 of 300 customers said yes; give me a ninety five percent confidence interval for the proportion",
         "SOLVED", "ci_proportion", R"({"x":120,"n":300,"confidence":0.95})"},
        {"critical value of chi square with six degrees of freedom at the ten percent level",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.1})"},
        {"two tailed z critical value at one percent", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"t critical value, twenty degrees of freedom, right tailed, five percent", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.05,"tails":"right-tailed"})"},
        // Unchanged: a chance said in words, and a level written in digits.
        {"sixty percent of bulbs last a year; of 8 bulbs, what is the probability that exactly 5 last a year?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":5,"p":0.6})"},
        {"two tailed z critical value at 1 percent", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "..., 25.40, 80% confidence": the level said after the values ends their
// run; a run written with "%" after each value is still a list of fractions.
TEST(Levels, ALevelAfterTheValuesIsNoValue) {
    const ReplyCase cases[] = {
        {"confidence interval for the mean weight, 4.1 3.9 4.4 4.0 4.2, 90% confidence", "SOLVED", "ci_mean_t",
         R"({"x":[4.1,3.9,4.4,4.0,4.2],"confidence":0.9})"},
        {"interval for the variance of 12, 15, 11, 14, 13 at 99 percent", "SOLVED", "ci_variance",
         R"({"x":[12,15,11,14,13],"confidence":0.99})"},
        {"confidence interval for the mean of these yields: 97%, 95%, 98%, 96%, 99%", "NEEDS_INPUT", "ci_mean_t",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "..., 4.9, 99%" at the end, "..., 8, 95 percent, unequal variances": a usual
// level that closes the question or its clause is the level, not a value; an
// unusual one stays a value and the level is asked for.
TEST(Levels, AUsualLevelClosingTheValues) {
    const ReplyCase cases[] = {
        {"confidence interval for the mean of 5.1, 4.8, 5.5, 5.0, 4.9, 99%", "SOLVED", "ci_mean_t",
         R"({"x":[5.1,4.8,5.5,5.0,4.9],"confidence":0.99})"},
        {"interval for the difference of means, plant A 12 14 11 15 13, plant B 10 9 12 11 8, 95 percent, unequal "
         "variances",
         "SOLVED", "ci_two_means", R"({"x":[12,14,11,15,13],"y":[10,9,12,11,8],"confidence":0.95,"variance":"welch"})"},
        {"confidence interval for the mean of 61, 64, 58, 66, 72 percent", "NEEDS_INPUT", "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I want to be 90% confident", "that I can be 95% sure of": a level of
// confidence said loosely tells an interval from its siblings as "confidence" does.
TEST(Levels, ALevelOfConfidenceSaidLoosely) {
    const ReplyCase cases[] = {
        {"A sample of 25 loaves had mean weight 802 g with a sample standard deviation of 9 g. Give a range for the "
         "true mean that I can be 95% sure about.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":802,"s":9,"n":25,"confidence":0.95})"},
        {"A sample of 25 loaves had mean weight 802 g with a sample standard deviation of 9 g. What range for the "
         "true mean? I want to be 99% confident.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":802,"s":9,"n":25,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "H1: μ > 12 at α = 0.05": a level assigned after the hypothesis's own value
// is no tested value; the hypothesis's value still counts for nothing.
TEST(Levels, LevelAfterTheHypothesisValue) {
    const ReplyCase cases[] = {
        {"Critical z for H1: μ > 12 at α = 0.05", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
        {"critical t, df 9, H1: mu < 30 at alpha = 0.10", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.10,"tails":"left-tailed"})"},
        {"Critical z for H1: μ > 12, α = 0.05", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... 6.4 7.1 ninety percent keep the variances separate": a usual level
// after values written without a percent sign closes them even when the
// words go on unpunctuated; "95 percent of the class" is a share, and stays
// one of the values.
TEST(Levels, LevelClosingValuesSaidAloud) {
    const ReplyCase cases[] = {
        {"confidence interval for the difference in mean commute first route 31 28 35 30 second route 26 27 24 29 "
         "ninety five percent dont assume equal variances",
         "SOLVED", "ci_two_means", R"({"x":[31,28,35,30],"y":[26,27,24,29],"confidence":0.95,"variance":"welch"})"},
        {"interval for the mean of the scores 70 85 95 percent of the class", "NEEDS_INPUT", "ci_mean_t",
         R"({"x":[70,85,95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a two-sided z test at 0.05": the small fraction a test is run at is its
// level; an effect in standard deviations after "at" is not.
TEST(Levels, LevelATestIsRunAt) {
    const ReplyCase cases[] = {
        {"Power of a one-sample z test at 0.01 with 40 subjects and d = 0.5, two-sided?", "SOLVED",
         "power_one_sample_z", R"({"d":0.5,"n":40,"alpha":0.01,"alternative":"two-sided"})"},
        {"What is the power of a two-sample z test at 0.05 with 30 per group and d = 0.6?", "SOLVED",
         "power_two_sample_z", R"({"d":0.6,"n":30,"alpha":0.05})"},
        {"Power of a one-sample z test with 40 subjects, alpha 0.05, for a shift tested at 0.2 standard deviations?",
         nullptr, "power_one_sample_z", R"({"d":0.2,"n":40,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percentage that is a share of something ("80% of the tenants") or a
// value someone claims is no confidence level, even in a question about an
// interval that states no level of its own.
TEST(Levels, ClaimedSharesAreNoConfidenceLevel) {
    const ReplyCase cases[] = {
        {"The landlord claims 80% of the tenants renew. Of 150 tenants, 111 renewed. Find a confidence interval for "
         "the renewal proportion.",
         "NEEDS_INPUT", "ci_proportion", nullptr},
        {"An airline says 90 percent of its flights are on time; 164 of 190 flights were. Give the Wilson interval.",
         "NEEDS_INPUT", "wilson_interval", nullptr},
        // a level stated beside the interval's words is still read
        {"The landlord claims 80% of the tenants renew. Of 150 tenants, 111 renewed. Find a 90% confidence interval "
         "for the renewal proportion.",
         nullptr, "ci_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two numbers joined by "and" right after "limits" are the lower and the
// upper limit.
TEST(Levels, LimitsNamedTogether) {
    const ReplyCase cases[] = {
        {"Tolerance limits are 4.8 and 5.2 g. Mean 5.05 g, sd 0.06 g. Find Cpk.", "SOLVED", "process_capability",
         R"({"mu":5.05,"sigma":0.06,"lsl":4.8,"usl":5.2})"},
        {"Limits of 70 and 80, process mean 76, sigma 1.2: what is Cp?", "SOLVED", "process_capability",
         R"({"mu":76,"sigma":1.2,"lsl":70,"usl":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "conf 0.9", "CI at 0.98", "wilson 12/30 90%": a confidence level written as
// a fraction beside its label, or the one usual level of an interval's name.
TEST(Levels, AConfidenceLevelWrittenTersely) {
    const ReplyCase cases[] = {
        {"z interval: mean 12.4, sigma 2, n 25, conf 0.9", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":12.4,"sigma":2,"n":25,"confidence":0.9})"},
        {"x = 7, n = 90, Wilson CI at 0.98", "SOLVED", "wilson_interval", R"({"x":7,"n":90,"confidence":0.98})"},
        {"wilson 12/30 90%", "SOLVED", "wilson_interval", R"({"x":12,"n":30,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "confidence 95": a usual confidence percentage written without its sign
// after the word is the level as a fraction; an unusual number is not.
TEST(Levels, AConfidencePercentageWithoutItsSign) {
    const ReplyCase cases[] = {
        {"sample size for a mean, sd 10, margin of error 2, confidence 95", "SOLVED", "sample_size_mean",
         R"({"sigma":10,"margin":2,"confidence":0.95})"},
        {"sample size for a mean, sd 10, margin of error 2, confidence 93", "INVALID_INPUT", "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A level of 99.9% is the share 0.999, and leaves the significance 0.001,
// exactly as written, not with the division's binary rounding.
TEST(Levels, SharesWorkedOutFromPercentages) {
    const ReplyCase cases[] = {
        {"z critical value for 99.9% confidence, two-tailed", "SOLVED", "z_critical_value",
         R"({"alpha":0.001,"tails":"two-tailed"})"},
        {"Find the 99.9% confidence interval for the mean of [21, 24, 19, 23, 22].", "SOLVED", "ci_mean_t",
         R"({"x":[21,24,19,23,22],"confidence":0.999})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An alpha said with a small value is the test's level, not Cronbach's
// alpha; "Cronbach" or "internal consistency" still names it. A "linear
// correlation" asked of two lists is Pearson's.
TEST(Levels, AlphaAsALevelAndLinearCorrelation) {
    expect_reply("Cronbach's alpha for items (rows): [4, 5, 4], [2, 3, 2], [5, 5, 4], [3, 3, 3]", "SOLVED",
                 "cronbach_alpha", R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})");
    // Neither is answered as the capability the words do not ask for.
    const std::pair<const char*, const char*> not_solved_as[] = {
        {"Eight runners' resting pulse before training: 72, 68, 75, 80, 66, 71, 77, 74. After: 70, 66, 72, 78, 65, "
         "70, 74, 71. Test at alpha = 0.05 whether training lowers the pulse.",
         "cronbach_alpha"},
        {"What is the linear correlation between hours studied 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80?",
         "simple_linear_regression"},
    };
    for (const auto& [question, capability] : not_solved_as) {
        const json::Value r = answer_question(statistics_model(), question);
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == capability)
            << json::write(r);
    }
}

// A level below one half read as a confidence ("the correlation at the 0.05
// level") is a significance level: the reading is doubted, not answered.
TEST(Levels, ConfidenceBelowOneHalfIsDoubted) {
    const ReplyCase cases[] = {
        {"x = 1, 2, 3, 4, 5, 6; y = 2, 4, 5, 4, 6, 7. What is the correlation at the 0.05 level?", "NEEDS_INPUT",
         "correlation_confidence_interval", nullptr},
        {"Give a 95% confidence interval for the correlation of x = 1, 2, 3, 4, 5, 6 and y = 2, 4, 5, 4, 6, 7",
         "SOLVED", "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,7],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A significance level belongs to a test: said beside a chance of a sample
// mean, it asks for the test, and the level written with its letter is no
// other capability's alpha.
TEST(Levels, SignificanceLevelAsksForATest) {
    const ReplyCase cases[] = {
        {"Bolt lengths have a known standard deviation of 0.4 mm. A sample of 30 bolts averages 20.15 mm. Is there "
         "evidence at alpha = 0.05 that the mean length exceeds 20 mm?",
         "SOLVED", "z_test_mean", R"({"xbar":20.15,"mu0":20,"sigma":0.4,"n":30,"alternative":"greater"})"},
        {"Sigma is 12. A sample of 50 shoppers spent a mean of 84. Test at alpha 0.01 whether the mean spend is "
         "below 90.",
         "SOLVED", "z_test_mean", R"({"xbar":84,"mu0":90,"sigma":12,"n":50,"alternative":"less"})"},
        // Without a level the chance of a sample mean is still read.
        {"Bolt lengths have mean 20 mm and standard deviation 0.4 mm. What is the probability that the mean of 30 "
         "bolts exceeds 20.15 mm?",
         "SOLVED", "sample_mean_probability_above", R"({"x":20.15,"mu":20,"sigma":0.4,"n":30})"},
        {"Cronbach's alpha for these answers please: 3 4 5 / 4 4 5 / 2 3 3", "SOLVED", "cronbach_alpha",
         R"({"data":[[3,4,5],[4,4,5],[2,3,3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the confidence interval 95", "a 90 confidence interval": a confidence level
// said as a whole percent with its mark left out is that percent; a level
// written as a fraction stays as written.
TEST(Levels, ConfidenceSaidAsAPercentWithoutItsMark) {
    const ReplyCase cases[] = {
        {"i need the confidence interval 95 for proportion, 41 yes from 130 people", "SOLVED", "ci_proportion",
         R"({"x":41,"n":130,"confidence":0.95})"},
        {"Give a 90 confidence interval for the mean of 12, 15, 11, 14, 13.", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,11,14,13],"confidence":0.9})"},
        {"Give a 0.99 confidence interval for the mean of 12, 15, 11, 14, 13.", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,11,14,13],"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "limit low 49.5 and limit up 50.5", "low limit 9.8, high limit 10.2": a
// limit named by its end in everyday words, before or after the noun. One
// end named alone leaves the other to ask for.
TEST(Levels, LimitsNamedByTheirEnd) {
    const ReplyCase cases[] = {
        {"process mean 50.1 sd 0.2, limit low 49.5 and limit up 50.5, how capable is process? cp cpk", "SOLVED",
         "process_capability", R"({"mu":50.1,"sigma":0.2,"lsl":49.5,"usl":50.5})"},
        {"Low limit 9.8 mm, high limit 10.2 mm, the mean is 10.05 mm and sigma 0.06 mm. Find Cpk.", "SOLVED",
         "process_capability", R"({"mu":10.05,"sigma":0.06,"lsl":9.8,"usl":10.2})"},
        {"process mean 50.1 sd 0.2, limit up 50.5, what is cpk", "NEEDS_INPUT", "process_capability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sample 50 people": the size of a sample with "of" left out; "Sample 2
// had mean 14" names a sample.
TEST(Levels, SampleSizeWithoutOf) {
    const ReplyCase cases[] = {
        {"i want do confidence interval 95% for mean, sample 50 people, mean is 68 kg and sigma of population 9 kg",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":68,"sigma":9,"n":50,"confidence":0.95})"},
        {"sample size 40, sample mean 12.3 and known sigma 2, find the 90% confidence interval of the mean", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":12.3,"sigma":2,"n":40,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
