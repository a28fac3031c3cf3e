// How the question reader reads sides and tails: comparatives, verbs of change,
// which sample a comparison names, bounds said in words and written alternatives.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Is the machine under-filling?": an over- or under- word of amount written
// with a hyphen names the side as the word written whole does.
TEST(Sides, AHyphenedOverOrUnderWordNamesTheSide) {
    const ReplyCase cases[] = {
        {"Is the machine under-filling? sigma = 3 g, target 250 g, 25 packs had a mean of 248.6 g", "SOLVED",
         "z_test_mean", R"({"xbar":248.6,"mu0":250,"sigma":3,"n":25,"alternative":"less"})"},
        {"Is the machine over-filling? sigma = 3 g, target 250 g, 25 packs had a mean of 251.2 g", "SOLVED",
         "z_test_mean", R"({"xbar":251.2,"mu0":250,"sigma":3,"n":25,"alternative":"greater"})"},
        {"Is the machine filling correctly? sigma = 3 g, target 250 g, 25 packs had a mean of 251.2 g", nullptr,
         "z_test_mean", R"({"xbar":251.2,"mu0":250,"sigma":3,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "H0: μ ≥ 50 vs H1: μ < 50": with both hypotheses written in signs, the
// alternative's sign is the side; the null's names none.
TEST(Sides, TheAlternativesSignIsTheSide) {
    const ReplyCase cases[] = {
        {"H0: μ ≥ 12 vs H1: μ < 12, α = 0.10. Critical z?", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"left-tailed"})"},
        {"H0: μ <= 12 against H1: μ > 12, α = 0.05, critical z", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"right-tailed"})"},
        // Unchanged: one side written.
        {"H1: μ > 12, α = 0.05, critical z", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one-sided, alpha = 0.01, lower": in a one-sided question the side may be a
// field of its own between commas. Without it the side is asked for.
TEST(Sides, SideSaidAsItsOwnField) {
    const ReplyCase cases[] = {
        {"critical z, one-sided, alpha = 0.01, lower", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"t crit, df 14, one tailed, alpha 0.05, upper", "SOLVED", "t_critical_value",
         R"({"df":14,"alpha":0.05,"tails":"right-tailed"})"},
        {"critical z, one-sided, alpha 0.05", "NEEDS_INPUT", "z_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Maximum 4" and "minimum 2" bound a count as "at most" and "at least" do.
TEST(Sides, MaximumAndMinimumBoundACount) {
    const ReplyCase cases[] = {
        {"The number of texts I get in an hour is Poisson with mean 7. What is the probability I get maximum 4 texts?",
         "SOLVED", "poisson_at_most", R"({"lam":7,"k":4})"},
        {"In a book there are on average 0.9 misprints per page. What is the probability that a page has minimum 2 "
         "misprints?",
         "SOLVED", "poisson_at_least", R"({"lam":0.9,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a value said in loose words ("fails before 400 hours", "outlasts
// 1000 hours", "less then 8.5", "over seventy five") picks the tail, and the
// number after those words is the value whatever result words come before.
TEST(Sides, LooseWordsOfASideChooseTheTail) {
    const ReplyCase cases[] = {
        {"A pump has a constant failure rate of 0.004 per hour, so its lifetime is exponential. What is the "
         "probability that it fails within the first 300 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":300,"rate":0.004})"},
        {"A counter clicks at rate 4 per second (exponential waiting). What is the probability the next click comes "
         "before 0.1 second?",
         "SOLVED", "exponential_probability_below", R"({"x":0.1,"rate":4})"},
        {"HR: time until a new hire quits is roughly exponential with rate 0.04 per month. What's the probability "
         "someone quits within 5 months?",
         "SOLVED", "exponential_probability_below", R"({"x":5,"rate":0.04})"},
        {"Battery life is exponential with a mean of 800 hours. What's the probability a battery outlasts 1000 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":1000,"mean":800})"},
        {"probability less then 8.5 when mean is 10 and standard deviation 2, normal", "SOLVED",
         "normal_probability_below", R"({"x":8.5,"mu":10,"sigma":2})"},
        {"if exam marks follow a bell curve with mean sixty and standard deviation eight whats the chance a student "
         "scores over seventy five",
         "SOLVED", "normal_probability_above", R"({"x":75,"mu":60,"sigma":8})"},
        {"Car tyre lifetimes are normally distributed with mean 50,000 km and standard deviation 5,000 km. What "
         "percentage wear out before 42,000 km?",
         "SOLVED", "normal_probability_below", R"({"x":42000,"mu":50000,"sigma":5000})"},
        // A side with no value read yet still shows the tail it says.
        {"exponential distribution mean 300 hours, probability a lamp survives beyond 450 hours", nullptr,
         "exponential_probability_above", nullptr},
        // "over the next 3 minutes" is a span of time, not a side: two values
        // could be the one asked about.
        {"Waiting times are exponential with mean 6 minutes. Over the next 3 minutes, what is the probability of "
         "waiting more than 4 minutes?",
         "NEEDS_INPUT", "exponential_probability_above", nullptr},
        // Plain sides as before.
        {"Heights are normal with mean 170 and sd 8. What proportion are shorter than 160?", "SOLVED",
         "normal_probability_below", R"({"x":160,"mu":170,"sigma":8})"},
        // "within the next 0.1 hours" is by then, as "within the first" is.
        {"The time until the next customer walks in is exponential with a rate of 12 per hour. What is the "
         "probability that one walks in within the next 0.1 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":0.1,"rate":12})"},
        {"Breakdowns of the lift happen at random at a rate of 0.05 per day, and the time to the next one is "
         "exponential. Find the probability of a breakdown within the next 10 days.",
         "SOLVED", "exponential_probability_below", R"({"x":10,"rate":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Nothing coming within the next half hour is the other tail, which a bare "within" does not say.
    expect_not_solved("Time to the next text is exponential with rate 3 per hour. Chance that no text comes within "
                      "the next 0.5 hours?");
}

// "at most 1", "on or before the 6th": the capability's P(X <= k) is the
// result asked; "exactly" keeps P(X = k).
TEST(Sides, AtMostAsksTheCumulativeResult) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"A crate of 50 eggs holds 4 cracked ones. I take 6 eggs without replacement. What is the probability that at "
         "most 1 is cracked?",
         "cumulative"},
        {"Each print job fails with probability 0.1. What is the chance the first failure comes on or before job "
         "number 6?",
         "cumulative"},
        {"A crate of 50 eggs holds 4 cracked ones. I take 6 eggs without replacement. What is the probability that "
         "exactly 1 is cracked?",
         "probability"},
    };
    for (const auto& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("target").as_string(), c.target) << c.question << "\n" << json::write(r);
    }
}

// "precisely 4 calls" asks the count as "exactly 4 calls" does; "at least"
// keeps its own reading.
TEST(Sides, PreciselyAsksAnExactCount) {
    const ReplyCase cases[] = {
        {"A help desk gets 6.5 calls an hour on average. If calls are Poisson, how likely is an hour with precisely 4 "
         "calls?",
         "SOLVED", "poisson_exactly", R"({"lam":6.5,"k":4})"},
        {"A fair coin is tossed 10 times. What is the probability of precisely 6 heads?", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":6,"p":0.5})"},
        {"A fair coin is tossed 10 times. What is the probability of at least 6 heads?", "SOLVED", "binomial_at_least",
         R"({"n":10,"k":6,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Beat" and "surpass" name the upper side; "beat" of something better low
// (defects, times) leaves the side to be asked. A side said otherwise stays.
TEST(Sides, VerbsOfWinningNameTheSide) {
    const ReplyCase cases[] = {
        {"Our new landing page has to beat the usual 6% sign-up rate. Out of 900 visitors, 71 signed up. "
         "One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":71,"n":900,"p0":0.06,"alternative":"greater"})"},
        {"Does the mean rating of the new recipe surpass 7? Ratings 7.5, 8.1, 6.9, 7.8, 8.4. One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[7.5,8.1,6.9,7.8,8.4],"mu0":7,"alternative":"greater"})"},
        {"The new press should beat the old 5% defect rate: 38 defective out of 1000 parts. One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"Is the share different from 40%? 130 of 300 said yes. One-proportion z-test.", "SOLVED",
         "proportion_z_test", R"({"x":130,"n":300,"p0":0.4,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A closing question about a difference, with no side, asks about both
// sides, whatever comparisons describe the data before it.
TEST(Sides, AClosingQuestionOfADifferenceIsTwoSided) {
    const ReplyCase cases[] = {
        {"Two ovens bake our loaves, and oven B gives more even loaves. Weights A: 502, 498, 505, 497, 503; B: 500, "
         "501, 499, 502, 500. Welch t-test. Is there a difference in mean weight?",
         "SOLVED", "welch_t_test", R"({"x":[502,498,505,497,503],"y":[500,501,499,502,500],"alternative":"two-sided"})"},
        {"Two ovens bake our loaves, and oven B gives more even loaves. Weights A: 502, 498, 505, 497, 503; B: 500, "
         "501, 499, 502, 500. Welch t-test. Is the mean weight of A greater?",
         "SOLVED", "welch_t_test", R"({"x":[502,498,505,497,503],"y":[500,501,499,502,500],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Before: ...; after: ..." and a verb of change: the change runs from the
// earlier list to the later, so a fall is first greater than second and a
// rise is first less. Lists given later first turn it round; "improve" of a
// measure better low (pain) leaves the side to be asked.
TEST(Sides, ChangeVerbReadsFromTimedLists) {
    const ReplyCase cases[] = {
        {"Resting pulse of 7 runners before and after a training block. Before: 72, 68, 75, 70, 74, 69, 71. After: "
         "68, 66, 71, 69, 70, 65, 69. Did the training reduce the pulse? Paired t-test.",
         "SOLVED", "paired_t_test",
         R"({"x":[72,68,75,70,74,69,71],"y":[68,66,71,69,70,65,69],"alternative":"greater"})"},
        {"Reading scores before and after a summer course. Before: 55, 61, 48, 66, 59, 52. After: 60, 63, 55, 70, "
         "58, 57. Did the course improve the scores? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[55,61,48,66,59,52],"y":[60,63,55,70,58,57],"alternative":"less"})"},
        {"Reading scores after and before a summer course. After: 60, 63, 55, 70, 58, 57. Before: 55, 61, 48, 66, 59, "
         "52. Did the scores increase? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[60,63,55,70,58,57],"y":[55,61,48,66,59,52],"alternative":"greater"})"},
        {"Pain scores before and after a stretching plan. Before: 7, 6, 8, 5, 7, 6. After: 5, 5, 6, 4, 6, 5. Did the "
         "plan improve pain? Paired t-test.",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"Two values for each of 6 people: 80, 92, 75, 88, 101, 70 and 78, 90, 75, 85, 97, 69. Did the weight drop? "
         "Paired t-test.",
         "NEEDS_INPUT", "paired_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "More consistent", "less precise": of a spread tested, steadiness is the
// lower side and imprecision the upper; of means it names no side. "Lighter"
// is the lower side as "heavier" is the upper, and words in brackets before
// "than" do not hide which sample the comparison is of.
TEST(Sides, SteadinessAndLightnessNameTheSide) {
    const ReplyCase cases[] = {
        {"Is oven 1 more consistent than oven 2? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"less"})"},
        {"Is oven 2 less precise than oven 1? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"less"})"},
        {"Is oven 1 more variable than oven 2? Oven 1: 180, 182, 179, 181, 180; oven 2: 175, 188, 178, 186, 173. "
         "F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[180,182,179,181,180],"y":[175,188,178,186,173],"alternative":"greater"})"},
        {"The new line gives more uniform fills (a smaller variance) than the old one, I think. New: 500, 501, 499, "
         "500, 501. Old: 497, 504, 495, 503, 498. One-sided F-test.",
         "SOLVED", "f_test_variances",
         R"({"x":[500,501,499,500,501],"y":[497,504,495,503,498],"alternative":"less"})"},
        {"Are the scores of class A more consistent? A: 5, 6, 5, 6, 5; B: 3, 8, 2, 9, 4. Welch t-test.", "NEEDS_INPUT",
         "welch_t_test", nullptr},
        {"The pack says 250 g. Six packs weighed 247, 249, 246, 248, 250, 245 g. Are the packs lighter than stated? "
         "One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[247,249,246,248,250,245],"mu0":250,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' counts or summaries are two samples as two lists are: a verb
// of change said of neither group by name leaves the side to be asked, and
// a side said outright still sets it. "Worse" of a measure better low (an
// error rate) is no side either; of one better high it is the lower side.
TEST(Sides, ChangeOfTwoGroupsCountsAndWorseOfALowMeasure) {
    const ReplyCase cases[] = {
        {"Has the scrap rate been reduced? Line A: 28 scrapped out of 450; line B: 15 scrapped out of 470. "
         "Two-proportion z-test.",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
        {"Group 1: mean 14.2, SD 2.1, n = 20. Group 2: mean 12.9, SD 3.4, n = 24. Did the coaching reduce the mean? "
         "Welch t-test.",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
        {"Scrap: line A had 28 scrapped out of 450, line B had 15 out of 470. Is line A's scrap rate higher than "
         "line B's? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":28,"n1":450,"x2":15,"n2":470,"alternative":"greater"})"},
        {"Is our error rate worse than the 4% target? 31 of 500 forms had errors. One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"The class average used to be 70. This year's marks: 64, 68, 71, 62, 66, 69, 65. Are the marks worse than "
         "before? One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[64,68,71,62,66,69,65],"mu0":70,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a test said by comparison words.
TEST(Sides, SideFromComparisonWords) {
    const ReplyCase cases[] = {
        // Of a speed alone, faster is higher.
        {"My cycling speed (km/h) on two bikes. Bike A: 28, 31, 29, 30, 32; Bike B: 26, 27, 25, 28, 27. Pooled "
         "t-test: am I faster on A than on B?",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[28,31,29,30,32],"y":[26,27,25,28,27],"alternative":"greater"})"},
        // Of times per item, slower is higher.
        {"Minutes per order at shop East 5.1, 4.8, 5.5, 5.0, 4.9 and shop West 6.2, 5.9, 6.8, 6.0, 6.5. Welch "
         "t-test: is West slower?",
         "SOLVED", "welch_t_test", R"({"x":[5.1,4.8,5.5,5.0,4.9],"y":[6.2,5.9,6.8,6.0,6.5],"alternative":"less"})"},
        // Of a rate per hour with no speed word, "faster" stays open.
        {"Orders packed per hour at site A 41, 44, 39, 45, 42 and at site B 38, 36, 40, 37, 35. Welch t-test: is "
         "A faster?",
         "NEEDS_INPUT", "welch_t_test", R"({"x":[41,44,39,45,42],"y":[38,36,40,37,35]})"},
        // A sample and what befell it between the comparative and "than".
        {"Before: 30, 28, 35, 33, 29. After: 34, 31, 36, 32, 33. Were scores lower before the course than after? "
         "Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[30,28,35,33,29],"y":[34,31,36,32,33],"alternative":"less"})"},
        // A spaced dash parts the setting from a list's label.
        {"Weights kg — old: 6.1, 5.8, 7.0, 6.4, 5.5; new: 6.6, 6.0, 7.4, 6.5, 6.1. Does the new feed give more "
         "than the old? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[6.1,5.8,7.0,6.4,5.5],"y":[6.6,6.0,7.4,6.5,6.1],"alternative":"less"})"},
        // One sample: a verb of change names the side, "up or down" both.
        {"Historically the mean wait is 6.5 min with a known sigma of 1.8 min. This week 60 customers waited 6.1 "
         "min on average. Has the wait gone down? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":6.1,"mu0":6.5,"sigma":1.8,"n":60,"alternative":"less"})"},
        {"Historically the mean wait is 6.5 min with a known sigma of 1.8 min. This week 60 customers waited 6.1 "
         "min on average. Has the wait gone up or down? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":6.1,"mu0":6.5,"sigma":1.8,"n":60,"alternative":"two-sided"})"},
        // Of a mean that "has dropped", the side is below.
        {"The mean fill used to be 500 ml with a known sigma of 4 ml. A check of 36 bottles gave a mean of 498.6 "
         "ml. Has the fill dropped? z-test",
         "SOLVED", "z_test_mean", R"({"xbar":498.6,"mu0":500,"sigma":4,"n":36,"alternative":"less"})"},
        // Seeds that "came up" sprouted; the side is the comparison's.
        {"The packet says 90% germinate. I sowed 150 seeds and 126 came up. One-proportion z-test: is my "
         "germination rate lower than the packet says?",
         "SOLVED", "proportion_z_test", R"({"x":126,"n":150,"p0":0.9,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Did weight go down?", "did it drop?" are verbs of change as "decrease" is.
// Beside lists told apart by when they were measured ("before", "after",
// "last month", "this month") the change runs from the earlier list to the
// later, whichever is written first; lists named by what they are ("old
// method", "new method") set the side by the sample the verb is said of, and
// a side stated outright still stands.
TEST(Sides, ChangeBetweenBeforeAndAfterSetsTheSide) {
    const ReplyCase cases[] = {
        {"Sign test on weights before 80, 84, 91, 77, 86, 90 and after 78, 83, 88, 77, 85, 86. Did weight drop?",
         "SOLVED", "sign_test", R"({"x":[80,84,91,77,86,90],"y":[78,83,88,77,85,86],"alternative":"greater"})"},
        {"Sign test on weights before 80, 84, 91, 77, 86, 90 and after 78, 83, 88, 77, 85, 86. Did weight decrease?",
         "SOLVED", "sign_test", R"({"x":[80,84,91,77,86,90],"y":[78,83,88,77,85,86],"alternative":"greater"})"},
        // The later list first: a drop is the first list lower.
        {"Sign test on weights after 78, 83, 88, 77, 85, 86 and before 80, 84, 91, 77, 86, 90. Did weight drop?",
         "SOLVED", "sign_test", R"({"x":[78,83,88,77,85,86],"y":[80,84,91,77,86,90],"alternative":"less"})"},
        {"Sign test. Last week: 41, 50, 40, 55, 44, 53; this week: 45, 52, 38, 61, 49, 55. Did the counts rise?",
         "SOLVED", "sign_test", R"({"x":[41,50,40,55,44,53],"y":[45,52,38,61,49,55],"alternative":"less"})"},
        {"Sign test, pre 12, 15, 11, 18, 14, 16 and post 14, 17, 11, 21, 15, 19: did the scores go up?", "SOLVED",
         "sign_test", R"({"x":[12,15,11,18,14,16],"y":[14,17,11,21,15,19],"alternative":"less"})"},
        {"Sign test: old method 80, 84, 91, 77, 86, 90; new method 78, 83, 88, 77, 85, 86. Did the new method lower "
         "the times?",
         "SOLVED", "sign_test", R"({"x":[80,84,91,77,86,90],"y":[78,83,88,77,85,86],"alternative":"greater"})"},
        {"Sign test on weights before 80, 84, 91, 77, 86, 90 and after 78, 83, 88, 77, 85, 86, right-tailed.",
         "SOLVED", "sign_test", R"({"x":[80,84,91,77,86,90],"y":[78,83,88,77,85,86],"alternative":"greater"})"},
        // Lists named by no time, and no sample named with the verb: still open.
        {"Sign test. Shop A: 41, 50, 40, 55, 44, 53; shop B: 45, 52, 38, 61, 49, 55. Did the counts rise?",
         "NEEDS_INPUT", "sign_test", R"({"x":[41,50,40,55,44,53],"y":[45,52,38,61,49,55]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "helped lower the pressure", "helps raise the yield": after a verb that
// takes a bare verb, "lower" is the verb of a change from the earlier list to
// the later. "Lower" before a body part, and of two groups side by side, is
// still no such verb.
TEST(Sides, AChangeAThingHelpedMakeRunsFromBeforeToAfter) {
    const ReplyCase cases[] = {
        {"Our goal is to show the stretching routine helped lower resting heart rate. Same eight people, before: 71, "
         "68, 75, 80, 66, 73, 77, 70; after: 67, 66, 72, 74, 65, 70, 73, 69. Paired t-test.",
         "SOLVED", "paired_t_test",
         R"({"x":[71,68,75,80,66,73,77,70],"y":[67,66,72,74,65,70,73,69],"alternative":"greater"})"},
        {"To demonstrate the coaching helped lower the golf scores: before 88, 92, 85, 90, 95, 87; after 84, 90, "
         "83, 85, 91, 86 (same players). Sign test.",
         "SOLVED", "sign_test", R"({"x":[88,92,85,90,95,87],"y":[84,90,83,85,91,86],"alternative":"greater"})"},
        {"We hope to show the new seed helps raise the yield per plot. Same plots, before: 3.1, 2.8, 3.4, 3.0, 2.9; "
         "after: 3.5, 3.0, 3.6, 3.3, 3.2. Paired t test.",
         "SOLVED", "paired_t_test", R"({"x":[3.1,2.8,3.4,3.0,2.9],"y":[3.5,3.0,3.6,3.3,3.2],"alternative":"less"})"},
        // Near misses: "lower" naming a part of the body, and two groups side by side.
        {"Lower-back pain scores before the physio: 7, 6, 8, 5, 9, 7; after: 5, 6, 6, 4, 7, 5. Paired t-test, "
         "two-sided.",
         "SOLVED", "paired_t_test", R"({"x":[7,6,8,5,9,7],"y":[5,6,6,4,7,5],"alternative":"two-sided"})"},
        {"We want to show the fertiliser helped lower the weed count. Fertilised plots: 12, 9, 14, 11, 10; "
         "unfertilised plots: 15, 13, 16, 12, 14. Welch t-test.",
         "SOLVED", "welch_t_test", R"({"x":[12,9,14,11,10],"y":[15,13,16,12,14],"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Comparatives of one measure ("louder", "cheaper") name the side of a
// comparison, but only as written: "farmer" is no "warmer", and a question
// without a side keeps the usual two-sided test.
TEST(Sides, ComparativesOfOneMeasureNameTheSide) {
    const ReplyCase cases[] = {
        {"Farmer here: yields of field A 31, 28, 34, 29, 33, 30 and field B 36, 39, 35, 38, 41, 37. Mann-Whitney U "
         "test please.",
         "SOLVED", "mann_whitney_u", R"({"x":[31,28,34,29,33,30],"y":[36,39,35,38,41,37]})"},
        {"Street A noise (dB): 68, 72, 65, 70, 74, 69, 71, 66, 73, 67. Street B: 58, 61, 63, 55, 60, 64, 57, 62, 59, "
         "56. Is street A louder? Large-sample Mann-Whitney test.",
         "SOLVED", "mann_whitney_u",
         R"({"x":[68,72,65,70,74,69,71,66,73,67],"y":[58,61,63,55,60,64,57,62,59,56],"alternative":"greater"})"},
        {"Prices at shop A: 3.1, 2.8, 3.4, 2.9, 3.3, 3.0; shop B: 3.6, 3.9, 3.5, 3.8, 4.1, 3.7. Is shop A cheaper? "
         "Mann-Whitney U test.",
         "SOLVED", "mann_whitney_u", R"({"x":[3.1,2.8,3.4,2.9,3.3,3.0],"y":[3.6,3.9,3.5,3.8,4.1,3.7],"alternative":"less"})"},
        {"Exact Mann-Whitney U test please: plot A 31, 28, 34, 29 and plot B 36, 39, 35, 38, 41.", "SOLVED",
         "mann_whitney_exact", R"({"x":[31,28,34,29],"y":[36,39,35,38,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list of differences with its order in time written beside it ("after
// minus before", "before - after", "pre-minus-post"): a verb of change sets
// the side through that order. Without the order, the side stays open.
TEST(Sides, OrderOfTheDifferencesTurnsAVerbOfChange) {
    const ReplyCase cases[] = {
        {"Sign test on the differences (after minus before): 3, 5, -1, 4, 6, 2, 7, -2, 3. Did the scores rise?",
         "SOLVED", "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2,3],"alternative":"greater"})"},
        {"Sign test on the differences (before - after): 3, 5, -1, 4, 6, 2, 7, -2, 3. Did the readings drop?",
         "SOLVED", "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2,3],"alternative":"greater"})"},
        // "Improve" says no direction: better times are lower.
        {"Sign test on the differences (after minus before): 3, 5, -1, 4, 6, 2, 7, -2, 3. Did the times improve?",
         "NEEDS_INPUT", "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2,3]})"},
        {"Sign test on the differences (before - after): 3, 5, -1, 4, 6, 2, 7, -2, 3. Did the scores increase?",
         "SOLVED", "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2,3],"alternative":"less"})"},
        {"Sign test on the differences 3, 5, -1, 4, 6, 2, 7, -2, 3. Did the scores increase?", "NEEDS_INPUT",
         "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "more on Fridays than on Mondays": a sample named between the comparative
// and "than" is the one the side is of, as one named before the comparative.
TEST(Sides, SampleBetweenComparativeAndThanSetsTheSide) {
    const ReplyCase cases[] = {
        {"Sign test: do they sell more on Fridays than on Mondays? Friday: 34, 29, 41, 38, 30, 36; Monday: 21, 25, "
         "30, 39, 22, 28.",
         "SOLVED", "sign_test", R"({"x":[34,29,41,38,30,36],"y":[21,25,30,39,22,28],"alternative":"greater"})"},
        {"Sign test: do they sell more on Mondays than on Fridays? Friday: 34, 29, 41, 38, 30, 36; Monday: 21, 25, "
         "30, 39, 22, 28.",
         "SOLVED", "sign_test", R"({"x":[34,29,41,38,30,36],"y":[21,25,30,39,22,28],"alternative":"less"})"},
        {"Sign test. Friday: 34, 29, 41, 38, 30, 36; Monday: 21, 25, 30, 39, 22, 28. Are Monday sales lower than "
         "Friday sales?",
         "SOLVED", "sign_test", R"({"x":[34,29,41,38,30,36],"y":[21,25,30,39,22,28],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sample 1 3 5 4 6 sample 2 8 7 9 10 11 ... is sample 2 smaller": a label's
// number names one sample where the label's word names both, the label
// named again in the comparison is still a label, and a comparison after
// the lists is read in its own words.
TEST(Sides, SideOfANumberedSample) {
    const ReplyCase cases[] = {
        {"exact mann-whitney u test sample 1 3 5 4 6 sample 2 8 7 9 10 11 one-tailed sample 1 smaller", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,7,9,10,11],"alternative":"less"})"},
        {"exact mann-whitney u test sample 1 3 5 4 6 sample 2 8 7 9 10 11 one-tailed is sample 2 smaller", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,7,9,10,11],"alternative":"greater"})"},
        {"exact mann-whitney u test sample 1: 3, 5, 4, 6; sample 2: 8, 7, 9, 10, 11. Is sample 2 smaller?", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,7,9,10,11],"alternative":"greater"})"},
        {"exact mann whitney u group1 12 17 14 20 group2 22 25 19 27 30 one sided group2 larger", "SOLVED",
         "mann_whitney_exact", R"({"x":[12,17,14,20],"y":[22,25,19,27,30],"alternative":"less"})"},
        // No side named: both sides.
        {"exact mann-whitney u test sample 1 3 5 4 6 sample 2 8 7 9 10 11, do they differ?", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,7,9,10,11],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "whether the median change is negative": a sign said of a centre or of
// changes after "is" names the side of the test; without a sign the test
// stays two-sided.
TEST(Sides, SignOfCentreNamesSide) {
    const ReplyCase cases[] = {
        {"Weight changes for 9 clients were -2, -4, 1, -3, -5, -1, 2, -6, -3. Use a sign test to decide whether "
         "the median change is negative.",
         "SOLVED", "sign_test", R"({"x":[-2,-4,1,-3,-5,-1,2,-6,-3],"alternative":"less"})"},
        {"Differences: 3, 5, -1, 4, 6, 2, 7, -2, 8, 9, 10, 11, 12, 13, 15, 14, 16, 18, 17, 19, 21, 20. Large-sample "
         "Wilcoxon signed rank test: is the median difference significantly positive?",
         "SOLVED", "wilcoxon_signed_rank",
         R"({"x":[3,5,-1,4,6,2,7,-2,8,9,10,11,12,13,15,14,16,18,17,19,21,20],"alternative":"greater"})"},
        // Near miss: no sign said, the side stays two-sided.
        {"Differences: 3, 5, -1, 4, 6, 2, 7, -2. Sign test: is the median different from zero?", "SOLVED",
         "sign_test", R"({"x":[3,5,-1,4,6,2,7,-2],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A verb of change ("reduce", "improved") comparing two samples says a side
// only with the order of the lists: lists labelled before and after give it,
// unless the verb says no direction ("improved" times are lower) or the
// measure is one better low; otherwise the side is asked for instead of
// chosen. A side stated outright still sets it, and a verb of change about
// one sample still does.
TEST(Sides, ChangeVerbsLeaveATwoSampleSideOpen) {
    const ReplyCase cases[] = {
        {"Weights before 80, 82, 90, 77 and after 78, 80, 86, 77. Did the diet reduce weight? Use a paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[80,82,90,77],"y":[78,80,86,77],"alternative":"greater"})"},
        {"Using a paired t-test, check whether training improved the times: before 12.1, 11.8, 12.6, 12.0; after "
         "11.7, 11.9, 12.1, 11.6.",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"Did the scores improve? Paired t-test with x = [5.2, 6.1, 5.8, 6.4] and y = [4.9, 5.7, 5.9, 5.8], "
         "right-tailed.",
         "SOLVED", "paired_t_test", R"({"x":"5.2, 6.1, 5.8, 6.4","y":"4.9, 5.7, 5.9, 5.8","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Better" is higher for scores and lower for times, so it names no side
// unless other words do; the sign of a correlation names the side of a test
// of it.
TEST(Sides, WordsOfJudgementAndSignsOfARelation) {
    const ReplyCase cases[] = {
        {"The county average on this spelling quiz is 55. My class scored 61, 58, 49, 66, 57, 60. Are they doing "
         "better than the county? One-sample t-test.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[61,58,49,66,57,60],"mu0":55})"},
        {"Does route A outperform route B? Commute minutes A: 31, 29, 35, 30, 33; B: 36, 34, 38, 33, 37. Welch "
         "t-test.",
         "NEEDS_INPUT", "welch_t_test", nullptr},
        // Words that settle the side still set it.
        {"Is the new mix better, that is, is its mean strength greater than 40? Strengths 42, 44, 39, 45, 43, 41. "
         "One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[42,44,39,45,43,41],"mu0":40,"alternative":"greater"})"},
        {"With r = 0.38 from 30 pairs of twins, test at the 5% level for a positive correlation.", "SOLVED",
         "correlation_t_test", R"({"r":0.38,"n":30,"alternative":"greater"})"},
        {"Test whether price and sales are negatively correlated: r = -0.52, n = 18.", "SOLVED",
         "correlation_t_test", R"({"r":-0.52,"n":18,"alternative":"less"})"},
        // The plain words of a relation carry its sign too; with no sign they name no side.
        {"Across 30 shops the correlation between footfall and takings was 0.44. Is that a real positive link?",
         "SOLVED", "correlation_t_test", R"({"r":0.44,"n":30,"alternative":"greater"})"},
        {"Across 30 shops the correlation between footfall and takings was 0.44. Is there a real link?", "SOLVED",
         "correlation_t_test", R"({"r":0.44,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test's alternative hypothesis written out after every value the test
// needs asks for the test, with or without the null beside it.
TEST(Sides, AWrittenAlternativeAsksForTheTest) {
    const ReplyCase cases[] = {
        {"x1 = 45, n1 = 200, x2 = 30, n2 = 210, H1: p1 > p2", "SOLVED", "two_proportion_z_test",
         R"({"x1":45,"n1":200,"x2":30,"n2":210,"alternative":"greater"})"},
        {"m1 = 20.5, s1 = 3.1, n1 = 15, m2 = 23.0, s2 = 2.9, n2 = 16, pooled, Ha: μ1 < μ2", "SOLVED",
         "t_test_summary_statistics",
         R"({"m1":20.5,"s1":3.1,"n1":15,"m2":23.0,"s2":2.9,"n2":16,"variance":"pooled","alternative":"less"})"},
        // A setting between the values ("pooled") is the setting, not the asked quantity.
        {"m1 = 10.2, s1 = 2.1, n1 = 12, m2 = 11.5, s2 = 2.4, n2 = 14, pooled, H1: μ1 ≠ μ2", "SOLVED",
         "t_test_summary_statistics",
         R"({"m1":10.2,"s1":2.1,"n1":12,"m2":11.5,"s2":2.4,"n2":14,"variance":"pooled","alternative":"two-sided"})"},
        // A value left out is still asked for.
        {"x1 = 45, n1 = 200, x2 = 30, H1: p1 > p2", "NEEDS_INPUT", "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The question that ends the text names the side of a one-sided test; a
// "different" before it describes the setting. A later group named there
// turns the side round, which stays a doubt.
TEST(Sides, TheSideTheClosingQuestionNames) {
    const ReplyCase cases[] = {
        {"Daily sales at my two shops: north 420, 380, 510, 460, 395; south 310, 330, 325, 318, 340. The variances "
         "look very different, so use Welch. Is north higher?",
         "SOLVED", "welch_t_test", R"({"x":[420,380,510,460,395],"y":[310,330,325,318,340],"alternative":"greater"})"},
        {"Daily sales at my two shops: north 420, 380, 510, 460, 395; south 310, 330, 325, 318, 340. The variances "
         "look very different, so use Welch. Is south higher?",
         "NEEDS_INPUT", "welch_t_test", nullptr},
        {"Two lathes give different diameters: A 10.1, 10.3, 10.2, 10.4 and B 10.0, 9.9, 10.1, 9.8. Welch t-test: "
         "do they differ, or is A larger?",
         "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A yes-or-no question about the direction it states asks for the test that
// read that direction; a yes-or-no question that states none names nothing.
TEST(Sides, AQuestionOfDirectionAsksForTheTest) {
    const ReplyCase cases[] = {
        {"A supplier claims 8% of parts are faulty. Of 250 parts checked, 31 were faulty. Is the fault rate higher "
         "than claimed?",
         "SOLVED", "proportion_z_test", R"({"x":31,"n":250,"p0":0.08,"alternative":"greater"})"},
        {"A supplier claims 8% of parts are faulty. Of 250 parts checked, 31 were faulty. Is that a lot?",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        // "Test ... whether" a claim holds asks for the named test's result too ...
        {"Ward 1 stays were 4, 6, 5, 7, 3, 8, 6, 5, 9, 4, 7 days and ward 2 stays 6, 9, 8, 10, 7, 11, 9, 8, 12, 10, 7, 9 "
         "days. Test at the 1% level with the Mann-Whitney U test (normal approximation) whether the wards differ.",
         "SOLVED", "mann_whitney_u",
         R"({"x":[4,6,5,7,3,8,6,5,9,4,7],"y":[6,9,8,10,7,11,9,8,12,10,7,9],"alternative":"two-sided"})"},
        // ... but the claim stated without a request asks for nothing.
        {"Ward 1 stays were 4, 6, 5, 7, 3, 8, 6, 5, 9, 4, 7 days and ward 2 stays 6, 9, 8, 10, 7, 11, 9, 8, 12, 10, 7, 9 "
         "days. With the Mann-Whitney U test (normal approximation), the wards differ.",
         "NEEDS_INPUT", "mann_whitney_u", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two samples compared in words: the side is first minus second, so a
// comparison that names the second list first turns round. The labels are
// the words just before each list; a verb of change about no labelled sample
// leaves the side open, unless the lists are the earlier and the later.
TEST(Sides, TheSampleAComparisonNamesSetsTheSide) {
    struct Case {
        const char* question;
        const char* alternative;  // null: the side is left open
    };
    const Case cases[] = {
        {"Paired t-test. Calls per day before the training: 40, 42, 38, 45, 41; after the training: 44, 47, 40, 49, "
         "45. Is 'after' higher than 'before'?",
         "less"},
        {"Mann-Whitney U test (exact). Plant A: 12, 15, 11, 14, 13; plant B: 18, 16, 19, 17, 20. Does plant B yield "
         "more than plant A?",
         "less"},
        {"Welch t-test: group one 5.1, 4.8, 5.6, 5.0; group two 6.2, 5.9, 6.4, 6.1. Is group one lower than group "
         "two?",
         "less"},
        {"Sign test. Old machine: 8, 9, 7, 9, 8, 10; new machine: 6, 7, 7, 8, 6, 7. Did the new machine lower the "
         "count of stoppages?",
         "greater"},
        {"Sign test. Scores with the old method: 8, 9, 7, 9, 8, 10; with the new method: 6, 7, 7, 8, 6, 7. Are the "
         "scores lower with the new method?",
         "greater"},
        {"Did the drug lower blood pressure? Before: 150, 142, 160, 155, 148; after: 141, 139, 150, 149, 140. "
         "Paired t-test.",
         "greater"},
        {"Is the average exceeding 50? One-sample t-test on 52, 55, 49, 58, 53.", "greater"},
        {"One-sample t-test, upper-tailed, of 52, 55, 49, 58, 53 against mu0 = 50.", "greater"},
        {"One-sample t-test with an upper tail: 52, 55, 49, 58, 53 against mu0 = 50.", "greater"},
        {"Do rods from mill A tend to be stronger than rods from mill B? Mann-Whitney U test (exact), mill A: 61, "
         "64, 59, 66, 63; mill B: 55, 58, 60, 54, 57.",
         "greater"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const json::Value* side = r.get("request").get("inputs").find("alternative");
        if (c.alternative) {
            ASSERT_NE(side, nullptr) << c.question << "\n" << json::write(r);
            EXPECT_EQ(side->as_string(), c.alternative) << c.question << "\n" << json::write(r);
        } else {
            EXPECT_EQ(side, nullptr) << c.question << "\n" << json::write(r);
        }
    }
}

// "The maker claims the mean is at least 12 hours. Test the claim.": a bound
// someone claims is the null, so the test asks the other side of it. A bound
// on the held value with no one claiming it leaves the side open; a claim of
// "at least as" with no value names no side of the test.
TEST(Sides, AClaimedBoundIsTheNull) {
    const ReplyCase cases[] = {
        {"Tyre tread depths (mm): 7.6, 7.9, 8.1, 7.4, 7.8, 7.7. The supplier claims the mean depth is at least 8 mm. "
         "Test the claim.",
         "SOLVED", "t_test_one_sample", R"({"x":[7.6,7.9,8.1,7.4,7.8,7.7],"mu0":8,"alternative":"less"})"},
        {"A sample of 49 parcels has mean weight 2.09 kg; sigma is 0.21 kg. The courier says the mean weight is at "
         "most 2 kg. Test the courier's claim.",
         nullptr, "z_test_mean", R"({"xbar":2.09,"mu0":2,"sigma":0.21,"n":49,"alternative":"greater"})"},
        {"Tyre tread depths (mm): 7.6, 7.9, 8.1, 7.4, 7.8, 7.7. Test whether the mean depth is at least 8 mm.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[7.6,7.9,8.1,7.4,7.8,7.7],"mu0":8})"},
        {"Tyre tread depths (mm): 7.6, 7.9, 8.1, 7.4, 7.8, 7.7. The supplier claims they are at least as deep as last "
         "year's. Is the mean depth different from 8 mm?",
         "SOLVED", "t_test_one_sample", R"({"x":[7.6,7.9,8.1,7.4,7.8,7.7],"mu0":8,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the death rate under 30%?": "under" and "over" before a share, or
// before a value that ends the sentence, are "below" and "above"; before
// what was counted ("over 46 calls") they name no side.
TEST(Sides, UnderAndOverBeforeAValueNameTheSide) {
    const ReplyCase cases[] = {
        {"11 of 50 cuttings failed to root. Test whether the failure rate is under 35%.", "SOLVED",
         "proportion_z_test", R"({"x":11,"n":50,"p0":0.35,"alternative":"less"})"},
        {"Of 150 visitors, 57 bought a ticket. Is the buying rate over 30%?", "SOLVED", "proportion_z_test",
         R"({"x":57,"n":150,"p0":0.3,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(
        statistics_model(),
        "Welch t-test for two desks: desk 1 mean wait 5.2 min, SD 1.4, 40 calls; desk 2 mean 5.9 min over 44 calls.");
    EXPECT_EQ(r.get("request").get("inputs").find("alternative"), nullptr) << json::write(r);
}

// "The brochure claims 10 hours ... is it overstating?": a claim said too
// high is data below it, so of what someone states, over- and under-stating
// turn round; over- and under-filling name the data's own side still.
TEST(Sides, OverstatingAClaimIsDataBelowIt) {
    const ReplyCase cases[] = {
        {"The leaflet claims a charge lasts 12 hours. My phone lasted 11.2, 11.8, 10.9, 11.5, 11.1 hours. Is the "
         "leaflet overstating it?",
         "SOLVED", "t_test_one_sample", R"({"x":[11.2,11.8,10.9,11.5,11.1],"mu0":12,"alternative":"less"})"},
        {"The leaflet claims a charge lasts 12 hours. My phone lasted 12.6, 12.2, 13.1, 12.4, 12.9 hours. Is the "
         "leaflet understating it?",
         "SOLVED", "t_test_one_sample", R"({"x":[12.6,12.2,13.1,12.4,12.9],"mu0":12,"alternative":"greater"})"},
        {"The label says 250 g. Packs weighed 252, 254, 251, 255, 253 g. Is the machine overfilling?", "SOLVED",
         "t_test_one_sample", R"({"x":[252,254,251,255,253],"mu0":250,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words before a value say which tail is asked ("taller than",
// "exceeds", "under"): the sibling of the other tail is no choice. Words of
// both sides, or none, leave the choice as it was.
TEST(Sides, ComparativeWordsTellTheTail) {
    const ReplyCase cases[] = {
        {"Adult male heights are normal with mean 178 cm and standard deviation 7 cm. What proportion of men are "
         "taller than 190 cm?",
         "SOLVED", "normal_probability_above", R"({"x":190,"mu":178,"sigma":7})"},
        {"Bulb lifetimes are normal, mean 900 h, sd 60 h. What share of bulbs burn out in under 800 h?", "SOLVED",
         "normal_probability_below", R"({"x":800,"mu":900,"sigma":60})"},
        {"Bills have mean 80 and standard deviation 15. For a sample of 25 bills, what is the probability that the "
         "sample mean exceeds 85?",
         "SOLVED",
         "sample_mean_probability_above", R"({"x":85,"mu":80,"sigma":15,"n":25})"},
        {"Scores are normal with mean 50 and sd 5. What proportion scores more than 45 but less than 58?", nullptr,
         nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (!c.outcome) {
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << text;
            continue;
        }
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text;
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
    }
}

// "Is the machine overfilling?", "are the parts underweight?": an over- or
// under- word of amount names the side of the test.
TEST(Sides, OverAndUnderWordsNameTheSide) {
    const ReplyCase cases[] = {
        {"Fill volumes: 251, 253, 249, 252, 254, 250 ml. H0: mu = 250. Is the machine overfilling? One-sample "
         "t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[251,253,249,252,254,250],"mu0":250,"alternative":"greater"})"},
        {"Bags should weigh 1 kg on average, with known standard deviation 0.02 kg. 40 bags averaged 0.993 kg. Are "
         "the bags underweight?",
         "SOLVED", "z_test_mean", R"({"xbar":0.993,"mu0":1,"sigma":0.02,"n":40,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a one-sided test said with the measured thing before "than", with
// a sample as the subject, with "faster" of times, or asked as "which".
TEST(Sides, SidesSaidAroundTheMeasuredThing) {
    const ReplyCase cases[] = {
        {"Do drip-irrigated plots give higher yields than flooded ones? Drip: 5.2, 5.8, 6.1, 5.5, 5.9; flooded: 4.9, "
         "5.1, 5.3, 4.8, 5.0. Welch t-test, one-tailed.",
         "SOLVED", "welch_t_test", R"({"x":[5.2,5.8,6.1,5.5,5.9],"y":[4.9,5.1,5.3,4.8,5.0],"alternative":"greater"})"},
        {"a = {12, 15, 11, 18}, b = {20, 22, 19, 25, 21}. H1: a is shifted to the left of b. Exact Mann-Whitney test.",
         "SOLVED", "mann_whitney_exact", R"({"x":[12,15,11,18],"y":[20,22,19,25,21],"alternative":"less"})"},
        {"Is the new checkout faster than 90 seconds on average? Times (s): 84, 92, 79, 88, 85, 81, 90, 86. One-sample "
         "t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[84,92,79,88,85,81,90,86],"mu0":90,"alternative":"less"})"},
        {"Is the new router faster than 300 Mbps on average? Speeds: 310, 295, 322, 305, 318, 299. One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[310,295,322,305,318,299],"mu0":300,"alternative":"greater"})"},
        {"Which shift takes longer to pack an order? Day (min): 6.1, 5.8, 6.4, 6.0, 5.9; night: 6.8, 7.1, 6.5, 6.9, "
         "7.0. Pooled two-sample t-test.",
         "NEEDS_INPUT", "t_test_two_sample_pooled", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A strict bound before "k of n" moves the count to the capability's own bound.
TEST(Sides, StrictBoundBeforeACountOfATotal) {
    const ReplyCase cases[] = {
        {"Each parcel is late with probability 0.1. What is the probability that fewer than 4 of the 20 parcels are "
         "late?",
         "SOLVED", "binomial_at_most", R"({"n":20,"k":3,"p":0.1})"},
        {"Each seed sprouts with probability 0.7. What is the probability that more than 8 of the 12 seeds sprout?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":9,"p":0.7})"},
        {"Each seed sprouts with probability 0.7. What is the probability that at least 8 of the 12 seeds sprout?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":8,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "k or less" says "at most" as "k or fewer" does, and a "cdf" is the
// cumulative probability up to k.
TEST(Sides, AnUpperBoundSaidAsOrLess) {
    const ReplyCase cases[] = {
        {"The number of typos on a page is Poisson with mean 1.8. What is the probability of 3 or less typos on "
         "a page?",
         "SOLVED", "poisson_at_most", R"({"lam":1.8,"k":3})"},
        {"Each seed sprouts with probability 0.7. Of 12 seeds, what is the chance that 8 or less sprout?", "SOLVED",
         "binomial_at_most", R"({"n":12,"k":8,"p":0.7})"},
        {"poisson cdf mean 2 k 3", "NEEDS_INPUT", "poisson_at_most", R"({"lam":2,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one-sided" names the number of tails, not the side: with a side word beside
// it the side is read, without one the side stays open.
TEST(Sides, OneSidedWithOrWithoutItsSide) {
    const ReplyCase cases[] = {
        {"prop test 52 out of 130 p0 .35 one-tailed upper", "SOLVED", "proportion_z_test",
         R"({"x":52,"n":130,"p0":0.35,"alternative":"greater"})"},
        {"one sample t test, mu0 = 20, one-sided, data 19.1 21.4 20.8 22.0 19.7 21.1", "NEEDS_INPUT",
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stated alternative hypothesis asks for a test, which tells a test from
// an interval of the same inputs.
TEST(Sides, AStatedHypothesisAsksForTheTest) {
    const ReplyCase cases[] = {
        {"H0: p = 0.2, H1: p > 0.2; 45 successes out of n = 180. z = ?", "SOLVED", "proportion_z_test",
         R"({"x":45,"n":180,"p0":0.2,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Left" and "right" name a side only as a tail or as where one sample lies
// from the other; a left and a right hand or eye are the pairs themselves.
TEST(Sides, LeftAndRightAsSidesOrAsPairs) {
    const ReplyCase cases[] = {
        {"paired t-test, grip strength of the same people, left hand 31 27 34 29 25 32, right hand 34 29 35 33 26 "
         "36",
         "SOLVED", "paired_t_test", R"({"x":[31,27,34,29,25,32],"y":[34,29,35,33,26,36]})"},
        {"t critical value, left tailed, df = 14, alpha 0.05", "SOLVED", "t_critical_value", nullptr},
        {"z critcal vaule right taled alpha 0.01", "SOLVED", "z_critical_value", nullptr},
        {"a = {14, 17, 13, 20}, b = {22, 24, 21, 27, 23}. H1: a is shifted to the left of b. Exact Mann-Whitney "
         "test.",
         "SOLVED", "mann_whitney_exact", R"({"x":[14,17,13,20],"y":[22,24,21,27,23],"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sign asked of one list of changes is a side of zero, whichever way the
// question is put; of two lists it names no side, since which minus which
// is not said.
TEST(Sides, SignOfChangesNamesASideOnlyOfOneList) {
    const ReplyCase cases[] = {
        {"Changes after minus before: 4, 2, -1, 5, 3, 6, 1, 2. Are the differences positive? Sign test.", "SOLVED",
         "sign_test", R"({"x":[4,2,-1,5,3,6,1,2],"alternative":"greater"})"},
        {"Paired t-test: before 20, 22, 19, 24 and after 23, 25, 19, 28. Is the mean change positive?", "NEEDS_INPUT",
         "paired_t_test", R"({"x":[20,22,19,24],"y":[23,25,19,28]})"},
        {"Paired t-test: before 20, 22, 19, 24 and after 23, 25, 19, 28. Did the scores go up?", "SOLVED",
         "paired_t_test", R"({"x":[20,22,19,24],"y":[23,25,19,28],"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "seven rose bushes" grow flowers; "has the mean rose" says a side.
TEST(Sides, RoseAsAFlowerSaysNoSide) {
    const ReplyCase cases[] = {
        {"I counted the blooms on seven rose bushes before and after a new feed. Before: 14, 9, 21, 17, 11, 15, 12. After: 18, 10, "
         "24, 16, 15, 19, 13. Using a paired t-test, does the feed make a difference either way?",
         "SOLVED", "paired_t_test", R"({"x":[14,9,21,17,11,15,12],"y":[18,10,24,16,15,19,13]})"},
        {"Has the mean rose above 50? Weights 51, 53, 49, 55, 52. One-sample t-test against 50.", "SOLVED", "t_test_one_sample",
         R"({"x":[51,53,49,55,52],"mu0":50,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "then" right after a comparative is "than" misspelt, and keeps the side.
TEST(Sides, ThenAfterAComparativeComparesAsThan) {
    const ReplyCase cases[] = {
        {"mann whitney: are my morning times lower then my evening times? morning: 12.1, 11.4, 13.0, 12.6, 11.9; evening: 13.2, 12.8, 14.1, 13.5, 12.9",
         "SOLVED", "mann_whitney_u", R"({"x":[12.1,11.4,13.0,12.6,11.9],"y":[13.2,12.8,14.1,13.5,12.9],"alternative":"less"})"},
        {"mann whitney: are my morning times higher then my evening times? morning: 12.1, 11.4, 13.0, 12.6, 11.9; evening: 13.2, 12.8, 14.1, 13.5, 12.9",
         "SOLVED", "mann_whitney_u", R"({"x":[12.1,11.4,13.0,12.6,11.9],"y":[13.2,12.8,14.1,13.5,12.9],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "did the times get shorter?": a comparative after a verb of becoming is a
// change from the first list to the second, as "decrease" is; "than" makes
// it a comparison of the two lists again. "Drier" is lower, as written.
TEST(Sides, ComparativeAfterBecomingIsAChangeBetweenPairedLists) {
    const ReplyCase cases[] = {
        {"Before: 40, 44, 38, 47, 42, 45. After: 37, 45, 35, 44, 39, 41. Sign test: did the waits get shorter?", "SOLVED",
         "sign_test", R"({"x":[40,44,38,47,42,45],"y":[37,45,35,44,39,41],"alternative":"greater"})"},
        {"Before: 12, 15, 11, 14, 13, 16. After: 14, 17, 12, 15, 16, 18. Paired t test: did the scores become higher?", "SOLVED",
         "paired_t_test", R"({"x":[12,15,11,14,13,16],"y":[14,17,12,15,16,18],"alternative":"less"})"},
        {"Monthly rainfall here: 61, 48, 55, 52, 44, 58 mm. The long-term average is 60 mm. Has it been drier than that? One-sample t test.",
         "SOLVED", "t_test_one_sample", R"({"x":[61,48,55,52,44,58],"mu0":60,"alternative":"less"})"},
        {"Group A: 34, 41, 29, 38, 45. Group B: 31, 43, 27, 35, 40. Welch test: did group A get higher scores than group B?",
         "SOLVED", "welch_t_test", R"({"x":[34,41,29,38,45],"y":[31,43,27,35,40],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A time said after the comparison names the list labelled with that time,
// and a test named whole is not answered by another capability's complete reading.
TEST(Sides, TimeAdverbsAndNamedTestsKeepTheAskedReading) {
    const ReplyCase cases[] = {
        {"Sign test. Before: 7 8 6 9 7 8 6 5 7, after: 5 6 6 7 4 8 5 5 6. Is the score lower afterwards?", "SOLVED",
         "sign_test", R"({"x":[7,8,6,9,7,8,6,5,7],"y":[5,6,6,7,4,8,5,5,6],"alternative":"greater"})"},
        {"Paired t test. Before: 7 8 6 9 7 8 6 5 7, after: 5 6 6 7 4 8 5 5 6. Was the score higher beforehand?", "SOLVED",
         "paired_t_test", R"({"x":[7,8,6,9,7,8,6,5,7],"y":[5,6,6,7,4,8,5,5,6],"alternative":"greater"})"},
        {"Pre: 12 15 11 14 13 16, post: 14 17 12 15 15 18. Paired t test: are scores higher later?", "SOLVED",
         "paired_t_test", R"({"x":[12,15,11,14,13,16],"y":[14,17,12,15,15,18],"alternative":"less"})"},
        {"Run a chi-square test for a variance on these fill volumes: 251, 248, 253, 249, 255, 246, 252. Is the spread too "
         "large?",
         "NEEDS_INPUT", "chi_square_variance_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 or more bursts", "2 or less": a bound written after its number counts
// events as "at least 5" does, so no exponential wait is read. A time bounded
// so ("15 minutes or more") is still a wait.
TEST(Sides, CountBoundedAfterItsNumber) {
    const ReplyCase cases[] = {
        {"We average about 2.4 burst pipes a month across the estate. What are the odds we get hit with 5 or more "
         "bursts next month?",
         "SOLVED", "poisson_at_least", R"({"lam":2.4,"k":5})"},
        {"We log roughly 4.2 complaints a week on average. How likely is it we get 2 or less next week?", "SOLVED",
         "poisson_at_most", R"({"lam":4.2,"k":2})"},
        {"Buses come on average every 12 minutes and the wait is exponential. What is the chance of waiting 15 "
         "minutes or more?",
         nullptr, "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the coldest 10%", "the hottest 5%": a superlative of a temperature names
// an end of the distribution as "lowest" does; "fastest" names none, as the
// fastest times are the lowest.
TEST(Sides, SuperlativeOfTemperatureNamesAnEnd) {
    const ReplyCase cases[] = {
        {"Daily highs in August are normally distributed with mean 24 C and SD 3 C. Above what temperature are the "
         "hottest 5% of days?",
         "SOLVED", "inverse_normal", R"({"p":0.95,"mu":24,"sigma":3})"},
        {"Night lows in January are normally distributed with mean -2 C and SD 4 C. Below what temperature are the "
         "coldest 10% of nights?",
         "SOLVED", "inverse_normal", R"({"p":0.1,"mu":-2,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Race times are normally distributed with mean 50 min and SD 6 min. Under "
                                          "what time are the fastest 10% of runners?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "taller than 190 cm", "younger than 25": the comparatives of everyday
// measures place the value asked about, as "more than" does, so a question
// that leaves the mean out asks for the mean, not for the value. A
// comparative between people ("3 years older than me") is no such value.
TEST(Sides, EverydayMeasureComparativesPlaceTheValue) {
    expect_request("Men's heights are normally distributed with a standard deviation of 7 cm. What fraction are taller "
                   "than 190 cm?",
                   "normal_probability_above", R"({"x":190,"sigma":7})", false);
    expect_request("Members' ages are normally distributed with a standard deviation of 12 years. What share are "
                   "younger than 25?",
                   "normal_probability_below", R"({"x":25,"sigma":12})", false);
    expect_not_solved("My sister is 3 years older than me and I am 12. How old is she?");
}

// "warmer than 18.5 C", "colder than 2 C": a temperature's comparatives say
// the side of a value, as "more than" does.
TEST(Sides, TemperatureComparativesSayTheSide) {
    const ReplyCase cases[] = {
        {"Night temperatures in March are normally distributed with mean 4.2 C and standard deviation 2.1 C. What is "
         "the probability that a March night is colder than 1 C?",
         "SOLVED", "normal_probability_below", R"({"x":1,"mu":4.2,"sigma":2.1})"},
        {"Night temperatures in March are normally distributed with mean 4.2 C and standard deviation 2.1 C. What is "
         "the probability that a March night is warmer than 7 C?",
         "SOLVED", "normal_probability_above", R"({"x":7,"mu":4.2,"sigma":2.1})"},
        // Near miss: the spread is not stated.
        {"Pool water averages 27.5 C and is roughly normally distributed. What's the chance it is warmer than 29 C "
         "today?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups given by summaries: the side is said of the group a comparison
// names, whether its label stands before its values ("the old press let 44
// of 900", "Riverside clinic: mean 14.2") or after them in brackets ("23 of
// 400 (short letter)"). Named second, it turns the side round; named first,
// by words both groups share, or by none, it leaves the side as said.
TEST(Sides, SideSaidOfTheGroupASummaryNames) {
    const char* kPress = "The old press let 44 of 900 cans through with a dent; the new press let 27 of 880 through. ";
    const char* kLetters = "Replies: 23 of 400 (short letter) and 41 of 410 (long letter). ";
    const char* kClinics = "Mean 14.2, SD 2.1, n = 20 (Riverside clinic); mean 12.9, SD 3.4, n = 24 (Hilltop clinic). ";
    const char* kPressLower = R"({"x1":44,"n1":900,"x2":27,"n2":880,"alternative":"less"})";
    const char* kPressHigher = R"({"x1":44,"n1":900,"x2":27,"n2":880,"alternative":"greater"})";
    const char* kStayLower = R"({"m1":14.2,"s1":2.1,"n1":20,"m2":12.9,"s2":3.4,"n2":24,"variance":"welch","alternative":"less"})";
    const char* kStayHigher =
        R"({"m1":14.2,"s1":2.1,"n1":20,"m2":12.9,"s2":3.4,"n2":24,"variance":"welch","alternative":"greater"})";
    const struct {
        std::string question;
        const char* capability;
        const char* inputs;
    } cases[] = {
        {std::string(kPress) + "Is the new press's dent rate lower?", "two_proportion_z_test", kPressHigher},
        {std::string(kPress) + "Is the old press's dent rate higher?", "two_proportion_z_test", kPressHigher},
        {std::string(kLetters) + "Does the long letter get a higher share of replies? Two-proportion z-test.",
         "two_proportion_z_test", R"({"x1":23,"n1":400,"x2":41,"n2":410,"alternative":"less"})"},
        {std::string(kLetters) + "Does the short letter get a higher share of replies? Two-proportion z-test.",
         "two_proportion_z_test", R"({"x1":23,"n1":400,"x2":41,"n2":410,"alternative":"greater"})"},
        {"Riverside clinic: mean 14.2 days, SD 2.1, n = 20. Hilltop clinic: mean 12.9 days, SD 3.4, n = 24. Is the "
         "mean stay at Hilltop shorter? Welch t-test.",
         "t_test_summary_statistics", kStayHigher},
        {std::string(kClinics) + "Is the mean stay at Hilltop shorter? Welch t-test.", "t_test_summary_statistics",
         kStayHigher},
        // Near misses: the first group named, a word both groups share, or no group at all.
        {std::string(kClinics) + "Is the mean stay at Riverside shorter? Welch t-test.", "t_test_summary_statistics",
         kStayLower},
        {std::string(kClinics) + "Is the mean stay at the clinic shorter? Welch t-test.", "t_test_summary_statistics",
         kStayLower},
        {std::string(kPress) + "Is the press's dent rate lower?", "two_proportion_z_test", kPressLower},
        {std::string(kPress) + "Is the dent rate lower for the first?", "two_proportion_z_test", kPressLower},
    };
    for (const auto& c : cases) expect_reply(c.question.c_str(), "SOLVED", c.capability, c.inputs);
}

// "Lower Wick", "Upper Wick": a capitalised comparative before a name is a
// place and names no side; "higher in Lower Wick" still does.
TEST(Sides, PlaceNamedByAComparativeIsNoSide) {
    const ReplyCase cases[] = {
        {"In the survey, 83 of 140 households in Lower Marsh said yes, compared with 61 of 132 households in Upper "
         "Marsh. At the 5% level, is the proportion in favour different?",
         "SOLVED", "two_proportion_z_test", R"({"x1":83,"n1":140,"x2":61,"n2":132,"alternative":"two-sided"})"},
        {"In the survey, 83 of 140 households in Lower Marsh said yes, compared with 61 of 132 households in Upper "
         "Marsh. At the 5% level, is the proportion in favour higher in Lower Marsh?",
         "SOLVED", "two_proportion_z_test", R"({"x1":83,"n1":140,"x2":61,"n2":132,"alternative":"greater"})"},
        {"Of 150 patients at Great Ormond, 41 relapsed; of 160 at Little Venice, 30 relapsed. Is the relapse rate "
         "Higher at Great Ormond than at Little Venice? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":41,"n1":150,"x2":30,"n2":160,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "still ... after 30 minutes": what is still so after a time lasts beyond it.
TEST(Sides, StillAfterATimeIsTheUpperTail) {
    const ReplyCase cases[] = {
        {"Call lengths at the help desk are exponential with a mean of 6 minutes. What is the chance a caller is "
         "still on the line after 10 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":10,"mean":6})"},
        // Without "still" the words set no side.
        {"Call lengths at the help desk are exponential with a mean of 6 minutes. What is the chance a caller hangs "
         "up after 10 minutes?",
         "AMBIGUOUS", "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "did the change make the times shorter (faster)?": a comparative after a
// causative verb is a change from the earlier list to the later one; of
// times, faster is smaller, of speeds larger. A comparison of the two lists
// as they stand ("shorter before than after") is no change.
TEST(Sides, ComparativeAfterACausativeVerbIsAChange) {
    const ReplyCase cases[] = {
        {"Did the new route make commute times shorter? Before: 32, 35, 30, 38, 33. After: 29, 31, 30, 33, 30 for "
         "the same drivers.",
         "SOLVED", "paired_t_test", R"({"x":[32,35,30,38,33],"y":[29,31,30,33,30],"alternative":"greater"})"},
        {"Did the new route make the commute faster? Before: 32, 35, 30, 38, 33 minutes. After: 29, 31, 30, 33, 30 "
         "minutes for the same drivers.",
         "SOLVED", "paired_t_test", R"({"x":[32,35,30,38,33],"y":[29,31,30,33,30],"alternative":"greater"})"},
        {"Did the upgrade make download speeds faster? Speeds before: 48, 52, 50, 47, 51 and after: 55, 58, 54, 57, "
         "56 on the same 5 computers.",
         "SOLVED", "paired_t_test", R"({"x":[48,52,50,47,51],"y":[55,58,54,57,56],"alternative":"less"})"},
        // Near miss: the lists compared as they stand, no change made.
        {"Are commute times shorter before than after? Before: 32, 35, 30, 38, 33. After: 29, 31, 30, 33, 30 for "
         "the same drivers.",
         "SOLVED", "paired_t_test", R"({"x":[32,35,30,38,33],"y":[29,31,30,33,30],"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "faster than 58 s": of a time, faster is below the value and slower above;
// a reading of the other tail is not answered. Of a speed, faster is above.
TEST(Sides, PaceOfATimeIsTheLowerTail) {
    const char* const doubted[] = {
        "Race times are normal with mean 62 s and sd 2.5 s. What proportion of runners are faster than 58 s?",
        "Race times are normal with mean 62 s and sd 2.5 s. What proportion of runners are slower than 65 s?",
        "Waiting times are normal with mean 12 minutes and sd 3 minutes. What share of waits are quicker than 8?",
    };
    for (const char* q : doubted) {
        const json::Value r = answer_question(statistics_model(), q);
        const bool wrong_side = r.get("outcome").as_string() == "SOLVED" &&
                                ((std::string(q).find("slower") == std::string::npos) ==
                                 (r.get("capability").as_string() == "normal_probability_above"));
        EXPECT_FALSE(wrong_side) << q << "\n" << json::write(r);
    }
    expect_reply("Speeds on the road are normal with mean 62 km/h and sd 5 km/h. What proportion of cars are faster "
                 "than 70 km/h?",
                 "SOLVED", "normal_probability_above", R"({"x":70,"mu":62,"sigma":5})");
}

// A setting and the question asked of it, solved with these inputs and side.
struct SideCase {
    const char* setting;
    const char* asked;
    const char* capability;
    const char* inputs;
    const char* side;
};

void expect_solved_side(const SideCase& c) {
    const std::string question = std::string(c.setting) + c.asked;
    const std::string inputs = std::string("{") + c.inputs + R"(,"alternative":")" + c.side + "\"}";
    expect_reply(question.c_str(), "SOLVED", c.capability, inputs.c_str());
}

// "Is South's rate higher than North's?": a sample named in the possessive is
// the sample its label names, whichever of the two is written first.
TEST(Sides, ASampleNamedInThePossessiveSetsTheSide) {
    const char* const wards = "Ward North: 18 of 240 patients caught an infection. Ward South: 31 of 260 patients caught one. ";
    const char* const plans = "Plan A: 21, 25, 19, 24, 22, 23. Plan B: 27, 26, 30, 28, 25, 29. ";
    const char* const wards_in = R"("x1":18,"n1":240,"x2":31,"n2":260)";
    const char* const plans_in = R"("x":[21,25,19,24,22,23],"y":[27,26,30,28,25,29])";
    const SideCase cases[] = {
        {wards, "Is South's infection rate higher than North's?", "two_proportion_z_test", wards_in, "less"},
        {wards, "Is North's infection rate lower than South's?", "two_proportion_z_test", wards_in, "less"},
        {wards, "Is North's infection rate higher than South's?", "two_proportion_z_test", wards_in, "greater"},
        {plans, "Is B's mean higher than A's? Use a Welch test.", "welch_t_test", plans_in, "less"},
        {plans, "Is A\u2019s mean lower than B\u2019s? Use a Welch test.", "welch_t_test", plans_in, "less"},
        {plans, "Is A's mean higher than B's? Use a Welch test.", "welch_t_test", plans_in, "greater"},
        // An "it's" of the sentence names no sample.
        {plans, "It's a Welch test: is the mean of B higher than that of A?", "welch_t_test", plans_in, "less"},
    };
    for (const SideCase& c : cases) expect_solved_side(c);
}

// "Is B less than A?", "is A less consistent?": a side written as the very
// word of a choice is still said of the sample it names, and of a spread
// steadiness turns it. Written of the first sample, or of a level, the word
// is the side as written.
TEST(Sides, ASideWrittenAsItsChoiceWordIsTurnedByItsSample) {
    const char* kilns = "Kiln A firing temperatures: 1012, 1020, 1008, 1025, 1004. Kiln B: 1014, 1015, 1013, 1016, 1014. ";
    const char* kilns_in = R"("x":[1012,1020,1008,1025,1004],"y":[1014,1015,1013,1016,1014])";
    const char* crews = "Crew A packed 41, 45, 39, 47, 43 boxes an hour; crew B packed 50, 52, 48, 55, 51. ";
    const char* crews_in = R"("x":[41,45,39,47,43],"y":[50,52,48,55,51])";
    const SideCase cases[] = {
        {kilns, "F test: is kiln A less consistent than kiln B?", "f_test_variances", kilns_in, "greater"},
        {kilns, "F test: is kiln B less precise than kiln A?", "f_test_variances", kilns_in, "less"},
        {kilns, "F test: does kiln B vary less than kiln A?", "f_test_variances", kilns_in, "greater"},
        {kilns, "F test: is the variance of kiln A greater than that of kiln B?", "f_test_variances", kilns_in, "greater"},
        {kilns, "F test: is the variance of kiln A less than that of kiln B?", "f_test_variances", kilns_in, "less"},
        {crews, "Pooled t-test: is the mean of crew B less than that of crew A?", "t_test_two_sample_pooled", crews_in,
         "greater"},
        {crews, "Pooled t-test: is crew B's mean greater than crew A's?", "t_test_two_sample_pooled", crews_in, "less"},
        {crews, "Pooled t-test: is the mean of crew A less than that of crew B?", "t_test_two_sample_pooled", crews_in,
         "less"},
        // Two summaries parted by a semicolon, the second named first.
        {"Mean cycle time at Dock East 14.2 min (sd 3.9, n 36); Dock West 12.6 min (sd 3.1, n 41). ",
         "Pooled: is West's cycle time less than East's?", "t_test_summary_statistics",
         R"("m1":14.2,"s1":3.9,"n1":36,"m2":12.6,"s2":3.1,"n2":41,"variance":"pooled")", "greater"},
        // A word of what is measured labels the first list only; the letter names the sample.
        {"Soil K crop heights: 31, 35, 29, 38, 33. Soil M: 40, 42, 39, 44, 41. ",
         "Pooled t-test: is the mean height of M greater than that of K?", "t_test_two_sample_pooled",
         R"("x":[31,35,29,38,33],"y":[40,42,39,44,41])", "less"},
        {"Soil K crop heights: 31, 35, 29, 38, 33. Soil M: 40, 42, 39, 44, 41. ",
         "Pooled t-test: is the mean height of K less than that of M?", "t_test_two_sample_pooled",
         R"("x":[31,35,29,38,33],"y":[40,42,39,44,41])", "less"},
    };
    for (const SideCase& c : cases) expect_solved_side(c);
}

// "Is it significant negative?": the adjective a learner writes for the
// adverb before a sign asks that side of a stated correlation as the adverb
// does; a significance asked with no sign stays two-sided.
TEST(Sides, SignificantBeforeASignOfAStatedCorrelation) {
    const ReplyCase cases[] = {
        {"The correlation we got is -0.33 over 48 towns. Is it significant negative?", "SOLVED", "correlation_t_test",
         R"({"r":-0.33,"n":48,"alternative":"less"})"},
        {"r came out 0.27 with 55 pairs; is that correlation significant positive?", "SOLVED", "correlation_t_test",
         R"({"r":0.27,"n":55,"alternative":"greater"})"},
        {"The correlation we got is -0.33 over 48 towns. Is it significant?", "SOLVED", "correlation_t_test",
         R"({"r":-0.33,"n":48})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "kept at 2 ml or less ... is it more variable?": a value with its bound
// after "or" states a limit, not the side asked, which the other words tell;
// claimed with no other side word, the bound is the null; with no claim the
// side is left open. A side word written before its value still names it.
TEST(Sides, AValueWithItsBoundAfterOrNamesNoSide) {
    const ReplyCase cases[] = {
        {"The label says the spread is at 2 ml or less. Volumes: 250.1, 247.9, 252.6, 249.0, 253.3, 246.8 ml. Is "
         "the filling more variable than that?",
         "SOLVED", "chi_square_variance_test", R"({"x":[250.1,247.9,252.6,249.0,253.3,246.8],"sigma0":2,"alternative":"greater"})"},
        {"Is the standard deviation of these volumes less than 2 ml? 250.1, 247.9, 252.6, 249.0, 253.3, 246.8",
         "SOLVED", "chi_square_variance_test", R"({"x":[250.1,247.9,252.6,249.0,253.3,246.8],"sigma0":2,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_requests({
        {"The maker states the standard deviation is 2 ml or less. Volumes: 250.1, 247.9, 252.6, 249.0, 253.3, "
         "246.8 ml. Test the maker's statement.",
         "chi_square_variance_test", R"({"x":[250.1,247.9,252.6,249.0,253.3,246.8],"sigma0":2,"alternative":"greater"})", false},
        {"Volumes: 250.1, 247.9, 252.6, 249.0, 253.3, 246.8 ml. Test whether the mean volume is 251 ml or less.",
         "t_test_one_sample", R"({"x":[250.1,247.9,252.6,249.0,253.3,246.8],"mu0":251})", false},
    });
}

// "Lower is better", "the higher the better": which way a measure is good
// names no side; the side comes from the question's verb, and an improvement
// of a measure better low is left open.
TEST(Sides, WhichWayIsGoodNamesNoSide) {
    const ReplyCase cases[] = {
        {"Quiz scores of 6 pupils before and after revision: before 12 15 11 14 13 10, after 14 17 13 15 16 12. "
         "Higher is better. Did the scores go up?",
         "SOLVED", "paired_t_test", R"({"x":[12,15,11,14,13,10],"y":[14,17,13,15,16,12],"alternative":"less"})"},
        {"Reaction scores, the lower the better: before 320 305 298 340 315, after 300 298 290 310 305 (same "
         "people). Did they get lower after caffeine?",
         "SOLVED", "paired_t_test", R"({"x":[320,305,298,340,315],"y":[300,298,290,310,305],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "Darts misses of 7 players before and after coaching: before 12 9 15 11 10 14 13, after 10 9 12 8 10 11 12. "
        "Lower is better. Did coaching improve them?");
}

// "Did sales increase or decrease after the refit?": two verbs of change
// joined by "or" ask both ways of two samples; "increase ... or not" asks one.
TEST(Sides, ChangeEitherWayOfTwoSamplesIsTwoSided) {
    const ReplyCase cases[] = {
        {"Ten stores, sales before the refit: 41, 52, 38, 47, 60, 45, 39, 50, 44, 48 and after: 44, 51, 42, 49, 63, "
         "47, 41, 49, 46, 52. Did sales increase or decrease after the refit?",
         "SOLVED", "paired_t_test",
         R"({"x":[41,52,38,47,60,45,39,50,44,48],"y":[44,51,42,49,63,47,41,49,46,52],"alternative":"two-sided"})"},
        {"Ten stores, sales before the refit: 41, 52, 38, 47, 60, 45, 39, 50, 44, 48 and after: 44, 51, 42, 49, 63, "
         "47, 41, 49, 46, 52. Did sales increase after the refit or not?",
         "SOLVED", "paired_t_test",
         R"({"x":[41,52,38,47,60,45,39,50,44,48],"y":[44,51,42,49,63,47,41,49,46,52],"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Are we over target?": over and under before the norm the data are held
// against, at the end of the clause, name the side; the same words before
// anything else ("over the target period") or no such word name none.
TEST(Sides, OverOrUnderTheNormNamesTheSide) {
    const ReplyCase cases[] = {
        {"Our target is 30 minutes per delivery. Times this week: 28, 35, 33, 31, 36, 29, 34. Are we over target?",
         "SOLVED", "t_test_one_sample", R"({"x":[28,35,33,31,36,29,34],"mu0":30,"alternative":"greater"})"},
        {"The target is 50 units a day. Output: 48, 52, 47, 51, 46, 49, 50. Are we under the target?", "SOLVED",
         "t_test_one_sample", R"({"x":[48,52,47,51,46,49,50],"mu0":50,"alternative":"less"})"},
        {"The target is 50 units a day. Output over the target period: 48, 52, 47, 51, 46, 49, 50. Does output differ "
         "from the target?",
         nullptr, "t_test_one_sample", R"({"x":[48,52,47,51,46,49,50],"mu0":50,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Did the diet bring their weight down?": a verb that moves its object,
// with the particle closing the clause, is a change like "lower"; "brought
// the jars up to the lab" names none. Of a spread, "worse" is wider.
TEST(Sides, AVerbThatMovesItsObjectOrAWorseSpreadNamesTheSide) {
    const ReplyCase cases[] = {
        {"I weighed the same six cats before and after the diet. Before: 5.2, 4.8, 6.1, 5.5, 4.9, 5.8 kg. After: 5.0, "
         "4.7, 5.8, 5.4, 4.6, 5.5 kg. Did the diet bring their weight down?",
         "SOLVED", "paired_t_test",
         R"({"x":[5.2,4.8,6.1,5.5,4.9,5.8],"y":[5.0,4.7,5.8,5.4,4.6,5.5],"alternative":"greater"})"},
        {"The same eight shops before and after the advert, weekly sales: before 120, 135, 98, 143, 110, 125, 131, 104; "
         "after 128, 139, 97, 150, 118, 129, 140, 109. Did the advert push sales up?",
         "SOLVED", "paired_t_test",
         R"({"x":[120,135,98,143,110,125,131,104],"y":[128,139,97,150,118,129,140,109],"alternative":"less"})"},
        {"The mean wait used to be 30 minutes. Since the new rota, waits were 27, 31, 25, 28, 26, 29, 24 minutes. "
         "One-sample t-test: has the rota brought the mean wait down?",
         "SOLVED", "t_test_one_sample", R"({"x":[27,31,25,28,26,29,24],"mu0":30,"alternative":"less"})"},
        {"We brought the jars up to the lab and weighed them: 502, 497, 505, 499, 501, 503 g. Does the mean differ "
         "from 500 g?",
         "SOLVED", "t_test_one_sample", R"({"x":[502,497,505,499,501,503],"mu0":500,"alternative":"two-sided"})"},
        {"Rod diameters should have a standard deviation of at most 0.1 mm. Measurements: 10.1, 9.8, 10.3, 9.9, 10.2, "
         "10.0, 9.7, 10.2 mm. Is the variation worse than allowed?",
         "SOLVED", "chi_square_variance_test",
         R"({"x":[10.1,9.8,10.3,9.9,10.2,10.0,9.7,10.2],"sigma0":0.1,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// How often each way a change went is no side of the lists: the change word
// before "more often than" names it.
TEST(Sides, HowOftenEachWayNamesTheSideOfTheChange) {
    const ReplyCase cases[] = {
        {"Sign test. Twelve branches, sales before the offer: 50, 61, 47, 55, 70, 52, 58, 49, 63, 57, 60, 54; after: "
         "55, 64, 46, 59, 75, 56, 57, 53, 66, 61, 62, 58. Did sales go up more often than down?",
         "SOLVED", "sign_test",
         R"({"x":[50,61,47,55,70,52,58,49,63,57,60,54],"y":[55,64,46,59,75,56,57,53,66,61,62,58],"alternative":"less"})"},
        {"Sign test. Nine clinics, waiting lists before the new triage: 40, 35, 52, 47, 38, 44, 50, 41, 36; after: "
         "37, 36, 48, 45, 33, 44, 46, 39, 31. Did the lists go down more frequently than up?",
         "SOLVED", "sign_test",
         R"({"x":[40,35,52,47,38,44,50,41,36],"y":[37,36,48,45,33,44,46,39,31],"alternative":"greater"})"},
        // Near miss: "more than" with no "often" still compares the amounts.
        {"Sign test. Twelve branches, sales before the offer: 50, 61, 47, 55, 70, 52, 58, 49, 63, 57, 60, 54; after: "
         "55, 64, 46, 59, 75, 56, 57, 53, 66, 61, 62, 58. Are sales before the offer more than after?",
         "SOLVED", "sign_test",
         R"({"x":[50,61,47,55,70,52,58,49,63,57,60,54],"y":[55,64,46,59,75,56,57,53,66,61,62,58],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
