// How the question reader reads the choices a question sets: equal or unequal
// variances, pooled or not, exact or approximate, and assumptions set aside.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "pooled SD", "a pooled standard deviation": the equal-variance way of the
// interval for a difference of means, said by its short name.
TEST(Choices, APooledSdIsTheEqualVarianceInterval) {
    const ReplyCase cases[] = {
        {"99% CI for the difference in means using a pooled SD; group 1: 31, 28, 35, 30, 33; group 2: 26, 29, 24, 27, 25",
         "SOLVED", "ci_two_means", R"({"x":[31,28,35,30,33],"y":[26,29,24,27,25],"confidence":0.99,"variance":"pooled"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "without assuming equal variances (Welch)": the negated choice and the
// other choice written plainly agree, and "without" is read as the choice.
// Both choices said plainly beside the negation still meet a doubt.
TEST(Choices, NegatedEqualVariancesBesideTheOtherChoice) {
    const ReplyCase cases[] = {
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 95% confidence interval for the difference "
         "of the means, without assuming equal variances (Welch).",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 90% CI for the difference in mean "
         "output without assuming the variances are equal.",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.9,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 99% CI for the difference of the means, "
         "assuming equal variances, not Welch.",
         "SOLVED", "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.99,"variance":"pooled"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. 99% CI for the difference of the means, "
         "without assuming equal variances, pooled.",
         "NEEDS_INPUT", "ci_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I'd rather not assume the two lines have the same spread": a negated
// equal-spread assumption whose words the choice's gloss does not reach
// still sets the unequal-variance choice; the same spread said plainly
// sets nothing here.
TEST(Choices, NegatedSameSpreadSetsTheChoice) {
    const ReplyCase cases[] = {
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 95% confidence interval for "
         "the difference of the means. I'd rather not assume the two lines have the same spread.",
         nullptr, "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95,"variance":"welch"})"},
        {"Line A: 4.1, 4.6, 3.9, 4.4, 4.8; line B: 3.6, 3.2, 3.9, 3.4, 3.1, 3.5. Give a 95% confidence interval for "
         "the difference of the means. The two lines have the same spread.",
         nullptr, "ci_two_means", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[3.6,3.2,3.9,3.4,3.1,3.5],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Without assuming normality, use ...": an assumption set aside opens the
// request and asks for nothing. "More than 45 days without an outage" is an
// exponential wait above 45 days; "45 days without" alone is not read so.
TEST(Choices, AssumptionSetAsideAndAWaitWithoutAnEvent) {
    const ReplyCase cases[] = {
        {"Three diets were tried on separate groups and the weight loss in kg recorded. Diet A: 3.1, 4.2, 2.8, 5.0, "
         "3.9; diet B: 5.5, 6.1, 4.9, 6.8, 5.7; diet C: 2.0, 2.9, 1.8, 3.3, 2.5. Without assuming normality, use the "
         "Kruskal-Wallis test to decide whether the diets differ.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,4.2,2.8,5.0,3.9],"g2":[5.5,6.1,4.9,6.8,5.7],"g3":[2.0,2.9,1.8,3.3,2.5]})"},
        {"Server outages follow an exponential model with a mean gap of 20 days. What's the probability we go more "
         "than 45 days without an outage?",
         "SOLVED", "exponential_probability_above", R"({"x":45,"mean":20})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Server outages follow an exponential model with a mean gap of 20 days. What's "
                                          "the probability we go 45 days without an outage?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Ways of saying the variances are pooled or not.
TEST(Choices, PoolingSaidInOtherWords) {
    const ReplyCase cases[] = {
        {"Test whether two classes' mean scores differ, assuming equal population variances. Class A: 71, 68, 75, "
         "80, 66; class B: 62, 70, 65, 59, 68.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[71,68,75,80,66],"y":[62,70,65,59,68],"alternative":"two-sided"})"},
        {"Two-sample t-test, not equal variances assumed. Sample 1: 5, 7, 6, 8, 6; sample 2: 9, 4, 12, 3, 10. Do "
         "the means differ?",
         "SOLVED", "welch_t_test", R"({"x":[5,7,6,8,6],"y":[9,4,12,3,10],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A choice the question sets ("the median version", "center = mean") is a
// setting of the test, not what is asked; its value written as one of the
// choices is read whatever follows it.
TEST(Choices, ASetChoiceIsNoAskedQuantity) {
    const ReplyCase cases[] = {
        {"Weights lost on two plans. Plan A: 3.1, 2.4, 4.0, 3.3, 2.8; plan B: 1.2, 5.1, 0.9, 4.7, 3.0. Check the "
         "spreads with the median-centred (Brown-Forsythe) version of Levene's test.",
         "SOLVED", "levene_test", R"({"g1":[3.1,2.4,4.0,3.3,2.8],"g2":[1.2,5.1,0.9,4.7,3.0],"center":"median"})"},
        {"levene center=mean g1 4 6 5 7 g2 1 9 2 8", "SOLVED", "levene_test",
         R"({"g1":[4,6,5,7],"g2":[1,9,2,8],"center":"mean"})"},
        // A value that is no choice is still not read, nor a choice word that
        // begins a longer phrase.
        {"levene center=middle g1 4 6 5 7 g2 1 9 2 8", "NEEDS_INPUT", "levene_test", nullptr},
        {"Paired t-test with x = [5.1, 4.8, 6.0, 5.5] and y = [4.7, 4.9, 5.2, 5.0], alternative = greater than the "
         "usual",
         "NEEDS_INPUT", "paired_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two samples whose means are asked about, with equal variances said only as
// the test's assumption, are no comparison of spreads. Asking about the
// spread, or about both, leaves the test to be chosen.
TEST(Choices, MeansComparedWithSpreadOnlyAssumed) {
    const char* data = "Two diets were tried on separate groups. Diet A weight loss (kg): 3.1, 4.2, 2.8, 3.9, 3.5, 4.0; "
                       "diet B: 2.2, 2.9, 1.8, 3.0, 2.5. ";
    const std::string pooled = std::string(data) + "Assuming equal variances, test whether the mean losses differ.";
    expect_reply(pooled.c_str(), "SOLVED", "t_test_two_sample_pooled",
                 R"({"x":[3.1,4.2,2.8,3.9,3.5,4.0],"y":[2.2,2.9,1.8,3.0,2.5],"alternative":"two-sided"})");
    for (const char* tail : {"Test whether the spread of the losses differs.",
                             "Assuming equal variances, do the means or the variability differ?"}) {
        const std::string q = std::string(data) + tail;
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// Equal variances negated ("do not assume", "don't want to assume", "the
// variances are not assumed equal") choose the test with separate
// variances; said plainly they still choose the pooled test, and a test with
// a choice of variance takes the negated choice's other value.
TEST(Choices, NegatedEqualVariancesChooseWelch) {
    const ReplyCase cases[] = {
        {"Two-sample t-test, do not assume equal variances. Line 1: 12, 14, 13, 15, 12; line 2: 10, 18, 9, 19, 11. "
         "Do the means differ?",
         "SOLVED", "welch_t_test", R"({"x":[12,14,13,15,12],"y":[10,18,9,19,11],"alternative":"two-sided"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? Don't assume "
         "equal variances.",
         "SOLVED", "welch_t_test", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? I don't want "
         "to assume equal variances.",
         "SOLVED", "welch_t_test", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Shop A waits 6, 8, 5, 7, 9, 6; shop B waits 4, 11, 3, 12, 5. Is the mean at shop A greater? Two-sample "
         "t-test, assume equal variances.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[6,8,5,7,9,6],"y":[4,11,3,12,5],"alternative":"greater"})"},
        {"Two-sample t-test with equal variances assumed: plot A 3.1, 3.4, 2.9, 3.3; plot B 3.8, 3.6, 4.0, 3.9. "
         "Two-sided.",
         "SOLVED", "t_test_two_sample_pooled", R"({"x":[3.1,3.4,2.9,3.3],"y":[3.8,3.6,4.0,3.9],"alternative":"two-sided"})"},
        {"Group 1 had mean 52 (SD 6, n = 30) and group 2 mean 49 (SD 9, n = 35). Is the mean of group 1 greater? "
         "Don't assume equal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":52,"s1":6,"n1":30,"m2":49,"s2":9,"n2":35,"variance":"welch","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I don't want to assume equal variances": a wish not to assume names the
// other choice, and a closing "Did ...?" asks whether, not for a quantity.
TEST(Choices, WishNotToAssumeEqualVariances) {
    const ReplyCase cases[] = {
        {"Two classes: 25 pupils averaged 71.2 (SD 8.4) and 22 pupils averaged 66.5 (SD 12.9). We do not want to "
         "assume equal variances. Did the first class score higher?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":71.2,"s1":8.4,"n1":25,"m2":66.5,"s2":12.9,"n2":22,"variance":"welch","alternative":"greater"})"},
        // Said plainly, the equal variances stay the pooled choice.
        {"Two classes: 25 pupils averaged 71.2 (SD 8.4) and 22 pupils averaged 66.5 (SD 12.9). We want to assume "
         "equal variances. Did the first class score higher?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":71.2,"s1":8.4,"n1":25,"m2":66.5,"s2":12.9,"n2":22,"variance":"pooled","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "We don't want to assume normality" is why a rank test is asked for; it
// turns nothing of the question around.
TEST(Choices, NotAssumingNormalityCallsForARankTest) {
    const ReplyCase cases[] = {
        {"The readings are skewed so we don't want to assume normality. Kruskal-Wallis test on A: 3, 5, 4, 6; B: 6, "
         "7, 5, 8; C: 2, 3, 1, 4.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3,5,4,6],"g2":[6,7,5,8],"g3":[2,3,1,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "exact ... I don't trust the normal approximation": "exact" asks for the
// exact rank test; the approximation turned away from does not ask for the
// large-sample one. Both asked for outright, or "not the exact one", keep
// the large-sample reading.
TEST(Choices, ExactAskedBesideAnApproximationTurnedAway) {
    const ReplyCase cases[] = {
        {"I need the exact Wilcoxon signed rank p value for these differences: 3, -1, 4, 6, 2, 5. With so few "
         "subjects I don't trust the normal approximation.",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[3,-1,4,6,2,5]})"},
        {"Mann-Whitney exact p-value please, I don't trust the normal approximation with samples this small: 3, 5, "
         "4, 6 and 8, 7, 9, 10, 11",
         "SOLVED", "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,7,9,10,11]})"},
        {"Wilcoxon signed rank test with the normal approximation, not the exact one: -4, -7, 2, -5, -9, -3, -6, "
         "-8, 1, -10, -11, -12.",
         "SOLVED", "wilcoxon_signed_rank", R"({"x":[-4,-7,2,-5,-9,-3,-6,-8,1,-10,-11,-12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The centre of Levene's test named in the plural after "using" or "from";
// group means spoken of otherwise leave the usual centre.
TEST(Choices, TheCentreOfLevenesTestInThePlural) {
    const ReplyCase cases[] = {
        {"Check equal spread with Levene's test based on deviations from the group means. A: 5, 7, 6, 8; B: 2, 11, "
         "4, 12",
         "SOLVED", "levene_test", R"({"g1":[5,7,6,8],"g2":[2,11,4,12],"center":"mean"})"},
        {"Levene's test (the classic one, using means) for 3 4 5 6 / 8 1 9 2 / 4 4 5 5", "SOLVED", "levene_test",
         R"({"g1":[3,4,5,6],"g2":[8,1,9,2],"g3":[4,4,5,5],"center":"mean"})"},
        {"Before comparing the group means, run Levene's test on A: 5, 7, 6, 8; B: 2, 11, 4, 12", "SOLVED",
         "levene_test", R"({"g1":[5,7,6,8],"g2":[2,11,4,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A negated choice of two names the other one: "not assumed", "without
// assuming", "do not pool" give Welch.
TEST(Choices, ANegatedChoiceNamesTheOther) {
    const ReplyCase cases[] = {
        {"Group A: mean 31.4, SD 2.2, n = 14. Group B: mean 29.8, SD 4.1, n = 17. Equal variances are not assumed. "
         "Is there a difference in means?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.4,"s1":2.2,"n1":14,"m2":29.8,"s2":4.1,"n2":17,"variance":"welch"})"},
        {"Without assuming equal variances, find a 99% confidence interval for the difference of means: first "
         "sample 5.5, 6.1, 5.9, 6.4; second sample 4.8, 5.2, 5.0, 5.6, 4.9.",
         "SOLVED", "ci_two_means", R"({"x":[5.5,6.1,5.9,6.4],"y":[4.8,5.2,5.0,5.6,4.9],"confidence":0.99,"variance":"welch"})"},
        {"Please do not pool: 90% confidence interval for the difference in means of 3, 5, 4, 6 and 2, 3, 2, 4, 1.",
         nullptr, "ci_two_means", R"({"x":[3,5,4,6],"y":[2,3,2,4,1],"confidence":0.9,"variance":"welch"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Equal or unequal variances said with a word between, turned round, or as
// "the same" and "different": the interval's or test's variance choice.
TEST(Choices, VarianceChoiceSaidInOtherWords) {
    const ReplyCase cases[] = {
        {"Assuming equal population variances, give a 90% confidence interval for the difference in means of "
         "[4.1, 3.8, 4.4, 4.0] and [3.2, 3.5, 3.1, 3.6, 3.3].",
         "SOLVED", "ci_two_means",
         R"({"x":[4.1,3.8,4.4,4.0],"y":[3.2,3.5,3.1,3.6,3.3],"confidence":0.9,"variance":"pooled"})"},
        {"Give a 95% confidence interval for the difference of the means of [12, 14, 11, 15] and [9, 10, 12, 8, 9]; the "
         "variances are not equal.",
         "SOLVED", "ci_two_means", R"({"x":[12,14,11,15],"y":[9,10,12,8,9],"confidence":0.95,"variance":"welch"})"},
        {"Shop A sold 20, 23, 19, 22 and shop B sold 17, 18, 16, 19, 15 units. The two shops have the same "
         "variance. Give a 99% confidence interval for the difference in mean sales.",
         "SOLVED", "ci_two_means", R"({"x":[20,23,19,22],"y":[17,18,16,19,15],"confidence":0.99,"variance":"pooled"})"},
        {"Using Welch's method, give a 90% confidence interval for the difference in means of [6, 8, 7, 9] and "
         "[4, 5, 3, 6, 4].",
         "SOLVED", "ci_two_means", R"({"x":[6,8,7,9],"y":[4,5,3,6,4],"confidence":0.9,"variance":"welch"})"},
        {"95% confidence interval for the difference of the means of [12, 14, 11, 15] and [9, 10, 12, 8, 9]. Are the "
         "variances equal?",
         "NEEDS_INPUT", "ci_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Without assuming normality" sets an assumption aside; it asks about no
// other capability's word.
TEST(Choices, WithoutAssumingAsksNothingElse) {
    const ReplyCase cases[] = {
        {"Four goats were each offered three hays on separate days. Goat 1: 410, 385, 300; goat 2: 520, 470, 455; "
         "goat 3: 365, 390, 310; goat 4: 480, 430, 405. Without assuming normality, use a Friedman test to decide "
         "whether the hays differ.",
         "SOLVED", "friedman_test", R"({"data":[[410,385,300],[520,470,455],[365,390,310],[480,430,405]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "don't suppose the variances are equal" is "don't assume" in other words:
// it chooses Welch. "Suppose the variances are equal" keeps them pooled.
TEST(Choices, NegatedSupposedEqualVariances) {
    const ReplyCase cases[] = {
        {"Two teams. Team A times: 12.1, 13.4, 11.8, 12.9, 13.0. Team B times: 14.2, 13.1, 15.0, 14.4, 13.8, 14.9. "
         "I want 95% interval for the difference of the means, please don't suppose that the variances are equal.",
         "SOLVED", "ci_two_means",
         R"({"x":[12.1,13.4,11.8,12.9,13.0],"y":[14.2,13.1,15.0,14.4,13.8,14.9],"confidence":0.95,"variance":"welch"})"},
        {"Two teams. Team A times: 12.1, 13.4, 11.8, 12.9, 13.0. Team B times: 14.2, 13.1, 15.0, 14.4, 13.8, 14.9. "
         "I want 95% interval for the difference of the means, and suppose that the variances are equal.",
         "SOLVED", "ci_two_means",
         R"({"x":[12.1,13.4,11.8,12.9,13.0],"y":[14.2,13.1,15.0,14.4,13.8,14.9],"confidence":0.95,"variance":"pooled"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
