// How the question reader reads the planning of a study: power, the sample size
// asked, margins of error, planning guesses and the design a plan is for.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A planning guess of the proportion tells the sample size for a proportion
// from the one for a mean, which has no such input; without a guess or a
// word of proportions the doubt stays.
TEST(StudyPlans, PlanningGuessTellsAProportionsSampleSize) {
    const ReplyCase cases[] = {
        {"How many voters must we poll to estimate the support for the new bridge within 3 points at 95% "
         "confidence? An earlier poll found about 40%.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.4})"},
        {"sample size with a pilot p̂ = 0.3, E = 0.02 and 90% confidence", "SOLVED", "sample_size_proportion",
         R"({"margin":0.02,"confidence":0.9,"p":0.3})"},
        // No guess and no word of proportions: which sample size is asked stays open.
        {"sample size for E = 0.02 at 90% confidence", "NEEDS_INPUT", "sample_size_mean", nullptr},
        // A mean's planning sigma is no proportion.
        {"How many parts must we weigh to estimate the mean weight within 2 g at 95% confidence if the standard "
         "deviation is 9 g?",
         "SOLVED", "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The prevalence of a condition is a proportion to estimate.
TEST(StudyPlans, PrevalenceToEstimate) {
    const ReplyCase cases[] = {
        {"What sample size do we need to estimate the prevalence of asthma in schoolchildren within 3% at 95% "
         "confidence, if earlier work suggests about 12%?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "set to fill 250 g ... if the true mean is 252 g": the value a mean is held
// to, said in the true mean's unit, gives the effect over sigma; such a story
// of one mean is a one-sample test's power even when "one-sample" is not said.
TEST(StudyPlans, HeldValueInTheTrueMeansUnit) {
    const ReplyCase cases[] = {
        {"The machine is set to fill 250 g, with sigma = 5 g. If the true mean is 252 g, what is the power of a "
         "two-sided z test at the 5% level with 40 packs?",
         "SOLVED", "power_one_sample_z", R"({"d":0.4,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"A supplier claims the mean weight is 80 kg, sigma = 4 kg. With 36 sacks and a two-sided z test at 5%, "
         "what is the power if the real mean is 82 kg?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":36,"alpha":0.05,"alternative":"two-sided"})"},
        // The true mean said without a unit: the held value is not guessed.
        {"The machine is set to fill 250 g, with sigma = 5 g, on 40 packs. If the true mean is 252, what is the "
         "power of a two-sided one-sample z test at the 5% level?",
         "NEEDS_INPUT", "power_one_sample_z", R"({"n":40,"alpha":0.05,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "comparing two means" says which sample size is asked.
TEST(StudyPlans, ComparingTwoMeansForSizePerGroup) {
    const ReplyCase cases[] = {
        {"sample size per group for comparing two means, effect size 0.5, alpha 0.05, power 0.8", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // Power asked of a given size is still the power.
        {"power for comparing two means with 30 per group, effect size 0.5, alpha 0.05", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question that says "two-sample" asks no one-sample power, even when
// "one-sided" puts the word "one" in it.
TEST(StudyPlans, TwoSampleDesignNamedBesideOneSided) {
    const ReplyCase cases[] = {
        {"What is the power of a one-sided two-sample z-test (treatment greater) with 80 per group, d = 0.25, "
         "alpha = 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.25,"n":80,"alpha":0.05,"alternative":"greater"})"},
        {"Power of a one-tailed 2-sample z test, new mean greater, 40 per group, effect size 0.5, alpha 0.01?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.01,"alternative":"greater"})"},
        // The one-sample design named outright stays with the one-sample capability.
        {"What is the power of a one-sided one-sample z-test (mean greater) with n = 80, d = 0.25, alpha = 0.05?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":80,"alpha":0.05,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percentage is never a sample size: "how many per group for 80% power"
// asks the size, it does not state it.
TEST(StudyPlans, PercentIsNoSampleSize) {
    const ReplyCase cases[] = {
        {"How many per group for 80% power at 5% two sided to detect d = 0.5?", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
        {"How many per group for 80% power at the 5% significance level to detect d = 0.5?", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // A whole size per group is still read.
        {"What is the power of a two-sample z-test with 35 per group, d = 0.5 and alpha = 0.05?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":35,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What is the minimum sample size?": a required size is the least one that
// serves, so "minimum" names it.
TEST(StudyPlans, MinimumSampleSizeAsked) {
    const ReplyCase cases[] = {
        {"A dietitian wants the mean salt intake within 0.4 g at 95% confidence. Take sigma = 2 g. What is the "
         "minimum sample size?",
         "SOLVED", "sample_size_mean", R"({"sigma":2,"margin":0.4,"confidence":0.95})"},
        {"We expect about 40% to agree and want the share within 3 percentage points at 90% confidence. What is "
         "the smallest sample size that will do?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.9,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A minimum of something else asks no sample size.
    const char* other = "A dietitian wants the mean salt intake within 0.4 g at 95% confidence, with sigma = 2 g. "
                        "What is the minimum daily intake?";
    const json::Value r = answer_question(statistics_model(), other);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << other << "\n" << json::write(r);
}

// "80% power at 5%", "90% power with a two-sided 5% z test": beside a power
// already read, the small percentage after "at" or before "test" is the level.
TEST(StudyPlans, BareLevelBesidePower) {
    const ReplyCase cases[] = {
        {"How many volunteers per group to detect an effect size of 0.45 with 85% power at 1% two sided?", "SOLVED",
         "sample_size_two_means", R"({"d":0.45,"alpha":0.01,"power":0.85,"alternative":"two-sided"})"},
        {"Per group sample size for d = 0.3 and 90% power with a one-sided 5% z test (new group greater)?", "SOLVED",
         "sample_size_two_means", R"({"d":0.3,"alpha":0.05,"power":0.9,"alternative":"greater"})"},
        // No level said: none is guessed.
        {"How many per group for 80% power to detect d = 0.5?", "NEEDS_INPUT", "sample_size_two_means",
         R"({"d":0.5,"power":0.8})"},
        // A second small percentage leaves the level open.
        {"How many per group for 80% power at 5% to detect d = 0.5 if 3% drop out?", "NEEDS_INPUT",
         "sample_size_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "estimate the percent who ...": a percentage of a population is a
// proportion to estimate; an interval for a percent already counted is not a size.
TEST(StudyPlans, PercentOfAPopulationToEstimate) {
    const ReplyCase cases[] = {
        {"How many voters should we poll to estimate the percent who back the plan within 3% at 95% confidence? "
         "A guess is 40%.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.4})"},
        {"A poll of 500 voters found 230 back the plan. Give a 95% confidence interval for the percent who back it.",
         nullptr, "ci_proportion", R"({"x":230,"n":500,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A power question that names no second group, sample or arm is of one
// sample, "two sided" or not; a second group said keeps the two-sample test.
TEST(StudyPlans, PowerWithNoSecondGroupIsOneSample) {
    const ReplyCase cases[] = {
        {"power of a z test: d = 0.4, n = 60, alpha = 0.05, H1: mu > mu0", "SOLVED", "power_one_sample_z",
         R"({"d":0.4,"n":60,"alpha":0.05,"alternative":"greater"})"},
        {"I will weigh 30 parcels. The standardized effect is 0.5. At alpha 0.05 two sided, what is the power of "
         "my z test?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":30,"alpha":0.05,"alternative":"two-sided"})"},
        // A second group said: the two-sample test.
        {"power of a z test comparing two groups of 30, d = 0.5, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
        {"power of a two-sample z test with n = 25, d = 0.5, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":25,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin of error placed ("to within 30 hours") in a question that says no
// power asks for the size that estimates a mean, not the size per group that
// detects a difference; with power said the doubt stays.
TEST(StudyPlans, MarginToWithinAsksForAnEstimatesSize) {
    const ReplyCase cases[] = {
        {"How many tyres should we test to pin down the mean tread life to within 500 km with 95% confidence, if "
         "the SD is about 3000 km?",
         "SOLVED", "sample_size_mean", R"({"sigma":3000,"margin":500,"confidence":0.95})"},
        {"How many per group to detect a 0.5 SD difference with power 0.8 at alpha 0.05?", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin in the units of a measurement ("within 3 cm") is no margin of a
// proportion; a margin in percentage points still is.
TEST(StudyPlans, MarginInUnitsIsNoProportionsMargin) {
    const ReplyCase cases[] = {
        {"How many seedlings do I need to measure to get the average height to within 3 cm with 90% confidence? "
         "Earlier work says the SD is about 12 cm.",
         "SOLVED", "sample_size_mean", R"({"sigma":12,"margin":3,"confidence":0.9})"},
        {"How many shoppers should we ask to estimate the share who use coupons to within 4 percentage points at 95% "
         "confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin written as a percentage, with no standard deviation said, is a
// proportion's margin; a standard deviation said keeps the mean in play.
TEST(StudyPlans, PercentMarginWithNoSpreadIsAProportions) {
    const ReplyCase cases[] = {
        {"how many customers to survey for +/-3% at 95% confidence?", "SOLVED", "sample_size_proportion",
         R"({"margin":0.03,"confidence":0.95})"},
        {"How many households should we ask to estimate the share that recycle to within 5 percentage points at "
         "90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        // A standard deviation said: the mean's size, as before.
        {"How many bolts to measure to estimate the mean length to within 0.5 mm at 95% confidence, SD 2 mm?",
         "SOLVED", "sample_size_mean", R"({"sigma":2,"margin":0.5,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the power of our design", "the power of our study": the study whose power
// is asked, no other result; a design question without power is not read as one.
TEST(StudyPlans, PowerOfAStudyDesign) {
    const ReplyCase cases[] = {
        {"The reviewers want the power of our design: one-sample z test, 64 subjects, standardized effect 0.3, "
         "alpha 0.05 two-sided.",
         "SOLVED", "power_one_sample_z", R"({"d":0.3,"n":64,"alpha":0.05,"alternative":"two-sided"})"},
        {"What is the power of our study, a two-sample z test with 40 per group, d = 0.6, alpha 0.01?", "SOLVED",
         "power_two_sample_z", R"({"d":0.6,"n":40,"alpha":0.01})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "A completely randomized design has 4 treatments with 5 replicates each. "
                                          "How many experimental units are needed?");
    EXPECT_NE(r.get("capability").as_string(), "power_one_sample_z");
    EXPECT_NE(r.get("capability").as_string(), "power_two_sample_z");
}

// "n for a 95% CI of the mean" with its margin and spread asks for the size;
// a CI asked of a stated sample stays the interval.
TEST(StudyPlans, SizeForACIOfAMean) {
    const ReplyCase cases[] = {
        {"sigma = 6, E = 1.5, 95% CI for mu: minimum n?", "SOLVED", "sample_size_mean",
         R"({"sigma":6,"margin":1.5,"confidence":0.95})"},
        {"A sample of 30 has mean 8.4 and SD 2.1. Find the 90% confidence interval for the population mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":8.4,"s":2.1,"n":30,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "MoE", "what n do I need", "how many must I measure": a sample size asked
// for a mean's interval, not the interval of a summary; a summary that
// states its n is still the interval.
TEST(StudyPlans, SampleSizeAskedWithShortWords) {
    const ReplyCase cases[] = {
        {"MoE 2 cm, SD about 9 cm, 95% CI for the mean height of the pupils - what n do I need?", "SOLVED",
         "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
        {"How many bags must I measure to know the mean weight within 4 g at 99% confidence if the SD is 15 g?",
         "SOLVED", "sample_size_mean", R"({"sigma":15,"margin":4,"confidence":0.99})"},
        {"What n do I need for a 90% CI of a proportion with MoE 0.05?", "SOLVED", "sample_size_proportion",
         R"({"margin":0.05,"confidence":0.9})"},
        // A summary with its n: the interval itself.
        {"Sample mean 12.4, SD 3.2, n = 25: 90% CI for the mean weight?", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":3.2,"n":25,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "what's the chance my test picks it up": the chance of detecting an
// effect, with the verb in any person, is a test's power.
TEST(StudyPlans, ChanceTheTestPicksUpAnEffectIsPower) {
    const ReplyCase cases[] = {
        {"with 50 people in each arm and a true difference of 0.3 SD, what is the chance my two-sided z test at 5% "
         "picks it up?",
         "SOLVED", "power_two_sample_z", R"({"d":0.3,"n":50,"alpha":0.05,"alternative":"two-sided"})"},
        {"what are the odds that a one-sample z test on 25 readings at the 1% level catches a shift of 0.6 "
         "standard deviations?",
         "SOLVED", "power_one_sample_z", R"({"d":0.6,"n":25,"alpha":0.01})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share stated as earlier evidence is the planning guess of a sample size
// for a proportion; a share of people who drop out is not.
TEST(StudyPlans, AShareFromEarlierEvidenceIsThePlanningGuess) {
    const ReplyCase cases[] = {
        {"We want to estimate the fraction of commuters who cycle to within 2% at 90% confidence. A pilot survey found 15%. "
         "How many commuters should we sample?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.02,"confidence":0.9,"p":0.15})"},
        {"Last term roughly 0.4 of students used the library. What sample size estimates that proportion within "
         "0.05 with 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.95,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Without an earlier value the optional planning value takes its default; a
// stated one is read, and a negation about something else still doubts.
TEST(StudyPlans, NoPriorValueTakesTheDefault) {
    const ReplyCase cases[] = {
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence. There is "
         "no previous estimate. How many shoppers should we ask?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence, without a "
         "pilot study. Sample size?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9})"},
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence; a pilot "
         "found 30%, but not a prior one. How many shoppers?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share right after "about" or "around" is the planning guess of a
// proportion; "no prior estimate" plans with 0.5, and says nothing else.
TEST(StudyPlans, ThePlanningGuessOfAProportion) {
    const ReplyCase cases[] = {
        {"We expect roughly 15% to be smokers. How many people must be surveyed to estimate the proportion of smokers "
         "within 0.02 at 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.02,"confidence":0.95,"p":0.15})"},
        {"With no prior estimate, how many subjects are needed to estimate a proportion with a margin of error of 4% "
         "at 90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n1 = n2 = 40" is the size of each group; "one sample" names the design a
// two-sample capability is not.
TEST(StudyPlans, GroupSizesAndTheNumberOfSamplesOfAPowerQuestion) {
    const ReplyCase cases[] = {
        {"power of the two-sample z test with d = 0.5, n1 = n2 = 40, alpha = 0.05, two-sided", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"power one sample z test, effect size 0.3, n 60, alpha 0.05, two sided", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":60,"alpha":0.05,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "to the nearest 0.5", "accurate to 2", "an error of at most 3": a bound on
// the error of the estimate is the margin of error of a planned sample.
TEST(StudyPlans, AMarginSaidAsABoundOnTheError) {
    const ReplyCase cases[] = {
        {"How many bottles must be sampled to estimate the mean fill to the nearest 0.4 ml with 95% confidence, if "
         "sigma = 1.8 ml?",
         "SOLVED", "sample_size_mean", R"({"sigma":1.8,"margin":0.4,"confidence":0.95})"},
        {"Sample size to estimate a mean with a maximum error of 3 at 90% confidence when sigma = 12?", "SOLVED",
         "sample_size_mean", R"({"sigma":12,"margin":3,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test's power asked as the everyday chance of detecting an effect, a
// design named with a digit ("1-sample"), and a stated value of the other
// capability's result (a size per group beside a power, a power beside a
// size) say which of the power and sample-size capabilities is meant.
TEST(StudyPlans, PowerAndSampleSizeAskedInEverydayWords) {
    const ReplyCase cases[] = {
        {"With 64 measurements, what is the chance of detecting a shift of 0.35 standard deviations with a one-sample z "
         "test at the 1% level?",
         "SOLVED", "power_one_sample_z", R"({"d":0.35,"n":64,"alpha":0.01})"},
        {"Two groups of 50 each; if the effect is d = 0.4, how likely is a two-sample z test at alpha 0.05 to detect it?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":50,"alpha":0.05})"},
        {"With 64 measurements and a shift of 0.35 standard deviations, what is the chance that the mean exceeds 10?",
         "NEEDS_INPUT", "sample_mean_probability_above", nullptr},
        {"power of a 1-sample z test: d = 0.5, n = 30, alpha = 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
        {"2-sample z test power, d = 0.6, n = 25 per group, alpha = 0.01", "SOLVED", "power_two_sample_z",
         R"({"d":0.6,"n":25,"alpha":0.01})"},
        {"With 40 per group and effect size d = 0.5 at alpha 0.05 two-sided, what is the power?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"For 90% power, how many subjects per group for an effect size of 0.4 at alpha 0.05?", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9})"},
        {"Find the sample size per group to compare two means for effect size 0.5 at significance level 0.05.",
         "NEEDS_INPUT", "sample_size_two_means", R"({"d":0.5,"alpha":0.05})"},
        {"d = 0.5, alpha = 0.05, 1 - beta = 0.8: sample size per group?", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        {"Two classes, each with 30 pupils; the effect is d = 0.5. Power of a two-sample z test at alpha 0.05?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin of error said in words: percentage points of a share, "precision
// ±5%", "no more than 4 percentage points", "within half a metre"; a margin
// of 2 units is no margin on a share, and a missing spread stays missing.
TEST(StudyPlans, MarginsOfErrorSaidInWords) {
    const ReplyCase cases[] = {
        {"How many voters to poll to estimate the share backing a proposal to within 3 points at 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"Sample size for a proportion: precision ±5%, 90% confidence, expected 20%.", "SOLVED",
         "sample_size_proportion", R"({"margin":0.05,"confidence":0.9,"p":0.2})"},
        {"How many accounts must we audit to estimate the error proportion with an error of no more than 4 percentage "
         "points at 99% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.99})"},
        {"How many trees must I measure to estimate their mean height within half a metre at 95% confidence, if the SD "
         "is 3 m?",
         "SOLVED", "sample_size_mean", R"({"sigma":3,"margin":0.5,"confidence":0.95})"},
        {"How many bags to estimate the mean weight within 2 g at 95% confidence?", "NEEDS_INPUT", "sample_size_mean",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = ?", "n per group = ?", "Required n", "n for a proportion": the main
// result's symbol written as the unknown asks for it. An estimate written
// with a hat ("p̂ = 0.1") is that letter's value, never a planning spread.
TEST(StudyPlans, TheSizeAskedByItsSymbol) {
    const ReplyCase cases[] = {
        {"Required n for a mean: sigma = 6, E = 1.5, 95% confidence", "SOLVED", "sample_size_mean",
         R"({"sigma":6,"margin":1.5,"confidence":0.95})"},
        {"d = 0.4, alpha = 0.05, power = 0.9, n per group = ?", "SOLVED", "sample_size_two_means",
         R"({"d":0.4,"alpha":0.05,"power":0.9})"},
        {"n for a proportion: E = 0.05, 95% CI, p-hat = 0.2", "SOLVED", "sample_size_proportion",
         R"({"margin":0.05,"confidence":0.95,"p":0.2})"},
        // The planning guess of p tells the proportion's sample size from the mean's.
        {"n for estimating a share: E = 0.02, confidence 0.99, planning p\u0302 = 0.1", "SOLVED",
         "sample_size_proportion", R"({"margin":0.02,"confidence":0.99,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How many ... to estimate the proportion ... to within 3 percentage points
// with 95% confidence?": the asked size states the inputs it is found from
// in the same clause; a placed input there is not the asked quantity. With
// the confidence left out the size still waits for it.
TEST(StudyPlans, InputsStatedInTheAskedSizeClause) {
    const ReplyCase cases[] = {
        {"How many parents would I need to survey to estimate the proportion who want a later school start to within "
         "3 percentage points with 95% confidance?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"How many commuters do we need to survey to estimate the proportion who cycle to within 5 percentage points, "
         "with 90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        {"How many commuters do we need to survey to estimate the proportion who cycle to within 5 percentage "
         "points?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the approval percentage to within 3 points": points of a percentage are
// a proportion's margin; points of a score are not.
TEST(StudyPlans, PointsOfAPercentageAreAProportionsMargin) {
    const ReplyCase cases[] = {
        {"We will survey shoppers about the new layout. How many do we need if we want the approval percentage to "
         "within plus or minus 3 points, with 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "How many pupils must we test to estimate the mean exam score to within 3 "
                                          "points with 95% confidence?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "finds 30 with typing errors ... the true error rate": errors counted name
// no margin of error, so the test asked at a level is read; a margin or an
// interval asked for keeps the interval.
TEST(StudyPlans, ErrorsCountedNameNoMargin) {
    const ReplyCase cases[] = {
        {"A proofreader samples 240 pages and finds 30 with typing errors. At the 5% significance level, is there "
         "evidence that the true error rate is above 10%?",
         "SOLVED", "proportion_z_test", R"({"x":30,"n":240,"p0":0.1,"alternative":"greater"})"},
        {"A clerk checks 150 invoices and finds 12 with errors. Give a 95% confidence interval for the error rate.",
         "SOLVED", "ci_proportion", R"({"x":12,"n":150,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "A clerk checks 150 invoices and finds 12 with errors. What is the margin of "
                                          "error of a 95% confidence interval for the proportion?");
    EXPECT_EQ(r.get("target").as_string(), "margin_of_error") << json::write(r);
}

// "How many ... within 3 points": a size asked tells the size of a
// proportion from a sibling that gives none; a spread stated keeps the mean's.
TEST(StudyPlans, SizeAskedTellsFromASiblingWithNoSize) {
    const ReplyCase cases[] = {
        {"How many voters must we poll to be within 3 percentage points at 95% confidence?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"How many fish must I weigh so I'm 95% sure my average is within 0.2 kg? The sd is about 0.8 kg.", "SOLVED",
         "sample_size_mean", R"({"sigma":0.8,"margin":0.2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "within 5 percentage points" says the margin of a proportion's sample size,
// not the bound of a waiting time; a margin in the data's unit stays a mean's.
TEST(StudyPlans, MarginSaidWithinInPoints) {
    const ReplyCase cases[] = {
        {"We want to poll members about a new logo. How many do we need to ask to be within 5 percentage points and "
         "90% confident?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        // Points of a percentage tell a proportion's size from a mean's, whatever else is said.
        {"We check hand washing on the ward; last check it was about 65%. How many observations do we need for the "
         "95% confidence interval to be within 5 percentage points?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.95,"p":0.65})"},
        {"How many parcels must I weigh so I'm 95% sure my average is within 0.2 kg of the true one? the typical "
         "spread (sd) is about 0.9 kg",
         "SOLVED", "sample_size_mean", R"({"sigma":0.9,"margin":0.2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the power 1 − β", "R_sys = 1 − Π(1 − R_i)": one minus a symbol with no
// value after it names a result or writes a formula; its 1 is no value. The
// last value of a list before a dash stays a value.
TEST(StudyPlans, OneMinusASymbolIsNotation) {
    const ReplyCase cases[] = {
        {"Find the power 1 − β of a right-tailed one-sample z test with d = 0.4, n = 50 and α = 0.05.", "SOLVED",
         "power_one_sample_z", R"({"d":0.4,"n":50,"alpha":0.05,"alternative":"greater"})"},
        {"Two units in parallel, R1 = 0.85 and R2 = 0.9. Find R_sys = 1 − Π(1 − R_i).", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.85,0.9]})"},
        // Near misses: a list's last value before a dash, and one minus a value.
        {"Delays were 2, 4, 3, 1 - what is their mean?", "SOLVED", "mean", R"({"x":[2,4,3,1]})"},
        {"Find the power with 1 - beta = 0.9, d = 0.4, n = 50, alpha = 0.05, one-sample z test.", nullptr, nullptr,
         nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.capability) {
            expect_not_solved(c.question);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

}  // namespace
}  // namespace qv::stats
