// The question reader on rank tests, tables of counts and designed
// experiments: how people ask for them in their own words.
#include <gtest/gtest.h>

#include "ask_cases.h"

namespace qv::stats {
namespace {

// A rank test named without "exact" or "large-sample" is told by its sample
// sizes when they are large: a dozen values or more call for the normal
// approximation. Small samples stay open, and a variant said outright is kept
// whatever the sizes.
TEST(NpcatAsk, LargeSamplesTellTheLargeSampleRankTest) {
    const ReplyCase cases[] = {
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, 2.4, "
         "1.1, -0.6, 1.9, 0.5",
         "SOLVED", "wilcoxon_signed_rank", R"({"x":[1.2,-0.4,2.1,0.8,1.6,-0.3,0.9,1.4,0.7,2.4,1.1,-0.6,1.9,0.5]})"},
        // Eleven values, or eight: either variant could be meant.
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, 2.4, 1.1",
         "NEEDS_INPUT", "wilcoxon_signed_rank_exact", nullptr},
        {"Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4", "NEEDS_INPUT",
         "wilcoxon_signed_rank_exact", nullptr},
        // Said outright, the variant stands.
        {"Exact Wilcoxon signed-rank test on my paired differences: 1.2, -0.4, 2.1, 0.8, 1.6, -0.3, 0.9, 1.4, 0.7, "
         "2.4, 1.1, -0.6, 1.9, 0.5",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[1.2,-0.4,2.1,0.8,1.6,-0.3,0.9,1.4,0.7,2.4,1.1,-0.6,1.9,0.5]})"},
        {"Mann-Whitney U test, normal approximation: A: 14, 18, 11, 20, 16 and B: 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_u", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "We don't want to assume normality" is why a rank test is asked for; it
// turns nothing of the question around.
TEST(NpcatAsk, NotAssumingNormalityCallsForARankTest) {
    const ReplyCase cases[] = {
        {"The readings are skewed so we don't want to assume normality. Kruskal-Wallis test on A: 3, 5, 4, 6; B: 6, "
         "7, 5, 8; C: 2, 3, 1, 4.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3,5,4,6],"g2":[6,7,5,8],"g3":[2,3,1,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words people ask these by: differences among treatments of a blocked
// design, how reliable a scale is, the exact distribution of a rank statistic.
// Without a name for the design, the table is not read as one.
TEST(NpcatAsk, WordsTheseCapabilitiesAreAskedBy) {
    const ReplyCase cases[] = {
        {"Four machines (blocks) each ran three settings once. Output: machine 1: 20, 22, 19; machine 2: 18, 21, "
         "17; machine 3: 23, 25, 22; machine 4: 19, 20, 18. Test for differences among the settings with a "
         "randomized complete block ANOVA.",
         "SOLVED", "randomized_block_anova", R"({"data":[[20,22,19],[18,21,17],[23,25,22],[19,20,18]]})"},
        {"What is the reliability coefficient of this questionnaire? Cronbach's alpha, one row per respondent: 4, 5, "
         "4; 2, 3, 2; 5, 5, 4; 3, 3, 3",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})"},
        {"cronbachs alfa, one row per person: 4 5 4 / 2 3 2 / 5 5 4 / 3 3 3", "SOLVED", "cronbach_alpha",
         R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})"},
        {"Using the exact distribution of the Mann-Whitney U statistic, test whether group A (12, 15, 11, 17, 14) "
         "tends to be larger than group B (9, 10, 8, 13).",
         "SOLVED", "mann_whitney_exact", R"({"x":[12,15,11,17,14],"y":[9,10,8,13],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* question = "Test for differences among the settings: 20, 22, 19; 18, 21, 17; 23, 25, 22";
    EXPECT_NE(answer_question(statistics_model(), question).get("outcome").as_string(), "SOLVED") << question;
}

// The null written in the hypotheses is the test's own: "median d = 0" beside
// a test of differences, "odds ratio < 1" beside a test of a 2 x 2 table. A
// null the test cannot take is still no value of it.
TEST(NpcatAsk, TheUsualNullWrittenInTheHypotheses) {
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

// "Test for a difference between ...", with every value stated, asks for the
// test's result; the differences of the stated pairs are not what is asked.
// Without a test named, the values alone are not read as one.
TEST(NpcatAsk, TestingForADifferenceAsksForTheTest) {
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

// Which way a table in words runs, from its row labels: people measured
// under every treatment are its blocks ("player 1: ...", "nurse A ..."), and
// so are the units each of which took every treatment; "blocks = fields" or
// "treatments = fields" says it outright. A label the question says nothing of
// leaves it open.
TEST(NpcatAsk, RowLabelsTellWhichWayABlockTableRuns) {
    const ReplyCase cases[] = {
        {"Friedman test on the same five players at three golf courses. Player 1: 71, 74, 70; player 2: 80, 83, 79; "
         "player 3: 75, 77, 73; player 4: 68, 72, 69; player 5: 77, 79, 76.",
         "SOLVED", "friedman_test", R"({"data":[[71,74,70],[80,83,79],[75,77,73],[68,72,69],[77,79,76]]})"},
        {"Cronbach's alpha for my quiz, scores per nurse: nurse A 3,4,3,4; nurse B 2,2,3,2; nurse C 5,4,5,5; nurse D "
         "3,3,2,3",
         "SOLVED", "cronbach_alpha", R"({"data":[[3,4,3,4],[2,2,3,2],[5,4,5,5],[3,3,2,3]]})"},
        {"Randomized block design, blocks = fields, treatments = 3 seed types; field 1: 5.1, 4.8, 5.6; field 2: 4.9, "
         "4.7, 5.3; field 3: 5.4, 5.0, 5.5; field 4: 4.6, 4.9, 5.2. Find F for treatments.",
         "SOLVED", "randomized_block_anova", R"({"data":[[5.1,4.8,5.6],[4.9,4.7,5.3],[5.4,5.0,5.5],[4.6,4.9,5.2]]})"},
        {"Randomized block design, treatments = fields, blocks = 3 seed types; field 1: 5.1, 4.8, 5.6; field 2: 4.9, "
         "4.7, 5.3; field 3: 5.4, 5.0, 5.5; field 4: 4.6, 4.9, 5.2. Find F for treatments.",
         "SOLVED", "randomized_block_anova", R"({"data":[[5.1,4.9,5.4,4.6],[4.8,4.7,5.0,4.9],[5.6,5.3,5.5,5.2]]})"},
        {"Each of five classes tried every app: class 1: 68, 72, 75; class 2: 61, 66, 70; class 3: 74, 77, 80; class "
         "4: 58, 63, 64; class 5: 70, 71, 76. Analyse it as a randomized complete block design.",
         "SOLVED", "randomized_block_anova", R"({"data":[[68,72,75],[61,66,70],[74,77,80],[58,63,64],[70,71,76]]})"},
        {"Randomized complete block design: oven 1: 7.1, 6.5, 7.8; oven 2: 6.8, 6.2, 7.5; oven 3: 7.4, 6.9, 8.0; "
         "oven 4: 7.0, 6.4, 7.7",
         "NEEDS_INPUT", "randomized_block_anova", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Did weight go down?", "did it drop?" are verbs of change as "decrease" is.
// Beside lists told apart by when they were measured ("before", "after",
// "last month", "this month") the change runs from the earlier list to the
// later, whichever is written first; lists named by what they are ("old
// method", "new method") set the side by the sample the verb is said of, and
// a side stated outright still stands.
TEST(NpcatAsk, ChangeBetweenBeforeAndAfterSetsTheSide) {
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

// "patients not taking it" beside "patients taking the drug", "feed/no feed":
// the same words without the negation name the table's other group. A
// negation that names no group still stops the reading.
TEST(NpcatAsk, ANegatedGroupBesideItsPlainNameIsTheOtherRow) {
    const ReplyCase cases[] = {
        {"9 of the 14 patients taking the drug recovered, against 4 of the 13 patients not taking it. Fisher's exact "
         "test please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,5],[4,9]]})"},
        {"7 of the 11 fields given the new feed had pests, against 3 of the 12 fields not given it. Fisher's exact "
         "test on the 2x2 table (feed/no feed by pests/no pests).",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,4],[3,9]]})"},
        {"Fisher's exact test on the 2x2 table (feed/no feed by pests/no pests): 7, 4; 3, 9. Is there no association?",
         "NEEDS_INPUT", "fisher_exact_test", R"({"table":[[7,4],[3,9]]})"},
        {"9 of the 14 patients taking the drug recovered, against 4 of the 13 patients on placebo. We did not "
         "randomise. Fisher's exact test please.",
         "NEEDS_INPUT", "fisher_exact_test", R"({"table":[[9,5],[4,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two independent samples compared with a Mann-Whitney (rank-sum) test named
// plainly get the usual large-sample test, whatever their sizes; "exact" or
// "small samples" asks for the exact one. "Larger" or "smaller" is a
// direction, not a size. Paired data keep the size rule.
TEST(NpcatAsk, PlainTwoSampleRankTestIsTheLargeSampleOne) {
    const ReplyCase cases[] = {
        {"Mann-Whitney U test for these two groups: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_u", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        {"Run a Wilcoxon rank-sum test on clinic A 31, 44, 27, 39, 35, 41, 30 and clinic B 25, 22, 33, 20, 28, 24, 26.",
         "SOLVED", "mann_whitney_u", R"({"x":[31,44,27,39,35,41,30],"y":[25,22,33,20,28,24,26]})"},
        {"Mann-Whitney test: does group A (12, 15, 11, 17, 14, 16) tend to be larger than group B (9, 10, 8, 13, 7)?",
         "SOLVED", "mann_whitney_u", R"({"x":[12,15,11,17,14,16],"y":[9,10,8,13,7],"alternative":"greater"})"},
        {"Mann-Whitney test on two small samples: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_exact", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        {"Exact Mann-Whitney U test for these two groups: A 14, 18, 11, 20, 16; B 22, 25, 19, 27, 24, 21", "SOLVED",
         "mann_whitney_exact", R"({"x":[14,18,11,20,16],"y":[22,25,19,27,24,21]})"},
        // Pairs of a few values: either variant of the signed-rank test could be meant.
        {"Wilcoxon signed-rank test on my paired differences: 2.5, -1.0, 3.2, 0.7, 1.9, -0.4, 2.8", "NEEDS_INPUT",
         "wilcoxon_signed_rank_exact", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The size a two-level design is given in the question ("2^3", "2 x 2 x 2",
// "two cubed") tells the 8-run design from the 4-run one, with or without its
// responses; a design of the other size is not read.
TEST(NpcatAsk, StatedDesignSizeTellsTheFactorialDesign) {
    const ReplyCase cases[] = {
        {"Work out the main effects and interactions of our 2^3 factorial study on weld strength.", "NEEDS_INPUT",
         "factorial_2x2x2_effects", "{}"},
        {"Our 2 x 2 x 2 factorial experiment had factors speed, feed and coolant. Estimate the effects.", "NEEDS_INPUT",
         "factorial_2x2x2_effects", "{}"},
        {"two cubed factorial with responses in standard order 41 47 39 52 44 50 40 58, find the effects", "SOLVED",
         "factorial_2x2x2_effects", R"({"y":[41,47,39,52,44,50,40,58]})"},
        // The 4-run design keeps its own size.
        {"Work out the main effects and interaction of our 2^2 factorial study on weld strength.", "NEEDS_INPUT",
         "factorial_2x2_effects", "{}"},
        {"Main effects of my 2x2 factorial, standard order: 20, 30, 25, 45", "SOLVED", "factorial_2x2_effects",
         R"({"y":[20,30,25,45]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A paired table said in words: each cell named by its pair of answers
// ("(yes, yes) = 14", "agree/agree 30", "a = 40 (yes, yes)"), or by "both",
// "only" and "never". The same answer twice is a concordant cell; the cells
// must come in the table's order, concordant ones first and last.
TEST(NpcatAsk, PairedTableCellsNamedByTheirAnswers) {
    const ReplyCase cases[] = {
        {"McNemar's test on farm inspections at the first and the second visit: (pass, pass) = 20, (pass, fail) = 6, "
         "(fail, pass) = 2, (fail, fail) = 12",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[2,12]]})"},
        {"McNemar's test for the panel asked before and after the ad: agree/agree 30, agree/disagree 8, "
         "disagree/agree 15, disagree/disagree 27.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,8],[15,27]]})"},
        {"McNemar test for paired outcomes: a = 40 (yes, yes), b = 5 (yes, no), c = 12 (no, yes), d = 43 (no, no)",
         "SOLVED", "mcnemar_test", R"({"table":[[40,5],[12,43]]})"},
        {"McNemar test on one group of members asked in January and June: went to the gym both months 25, January "
         "only 7, June only 19, never went 34.",
         "SOLVED", "mcnemar_test", R"({"table":[[25,7],[19,34]]})"},
        // A discordant cell first is no table in its order; two cells are no table.
        {"McNemar test: (yes, no) = 9, (yes, yes) = 14, (no, yes) = 2, (no, no) = 35", "NEEDS_INPUT", "mcnemar_test",
         "{}"},
        {"McNemar test: (yes, no) = 9, (no, yes) = 2", "NEEDS_INPUT", "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Comparatives of one measure ("louder", "cheaper") name the side of a
// comparison, but only as written: "farmer" is no "warmer", and a question
// without a side keeps the usual two-sided test.
TEST(NpcatAsk, ComparativesOfOneMeasureNameTheSide) {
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

// The units a question calls the blocks ("three days (the blocks)", "5
// websites ... websites are the blocks") are counted where they are named:
// that count tells whether the rows or the columns of a block table are its
// blocks. Without such words, or with a count that fits neither side, the
// table stays open.
TEST(NpcatAsk, UnitsCalledTheBlocksTellWhichWayTheTableRuns) {
    const ReplyCase cases[] = {
        {"Three browsers were timed on 5 websites (websites are the blocks). Site 1: 1.3, 1.6, 1.4; Site 2: 2.0, 2.5, "
         "2.2; Site 3: 0.8, 1.2, 1.0; Site 4: 1.7, 2.1, 1.9; Site 5: 1.4, 1.8, 1.6. Two-way ANOVA without "
         "replication: do the browsers differ?",
         "SOLVED", "randomized_block_anova",
         R"({"data":[[1.3,1.6,1.4],[2.0,2.5,2.2],[0.8,1.2,1.0],[1.7,2.1,1.9],[1.4,1.8,1.6]]})"},
        {"We ran four oven settings on three days (the blocks): Monday 12, 15, 14, 11; Tuesday 10, 14, 13, 9; "
         "Wednesday 13, 17, 15, 12. Randomized block ANOVA: does the setting matter?",
         "SOLVED", "randomized_block_anova", R"({"data":[[12,15,14,11],[10,14,13,9],[13,17,15,12]]})"},
        // The rows are the treatments here: the five breeds are the columns.
        {"I compared three diets on 5 breeds (blocks). Diet 1 gains by breed: 10, 12, 9, 11, 13. Diet 2: 14, 15, 12, "
         "13, 16. Diet 3: 9, 11, 8, 10, 12. Randomized block ANOVA for the diets.",
         "SOLVED", "randomized_block_anova", R"({"data":[[10,14,9],[12,15,11],[9,12,8],[11,13,10],[13,16,12]]})"},
        {"Friedman test with the mill shifts as blocks: over 4 mill shifts we scored three blends. Early 6, 8, 5; "
         "late 7, 9, 6; night 5, 7, 6; weekend 6, 8, 4",
         "SOLVED", "friedman_test", R"({"data":[[6,8,5],[7,9,6],[5,7,6],[6,8,4]]})"},
        // Nothing says which side the days are.
        {"We ran four oven settings on three days: Monday 12, 15, 14, 11; Tuesday 10, 14, 13, 9; Wednesday 13, 17, "
         "15, 12. Randomized block ANOVA: does the setting matter?",
         "NEEDS_INPUT", "randomized_block_anova", "{}"},
        // The blocks are counted, but the count fits neither side.
        {"We ran four oven settings on six days (the blocks): Monday 12, 15, 14, 11; Tuesday 10, 14, 13, 9; "
         "Wednesday 13, 17, 15, 12. Randomized block ANOVA: does the setting matter?",
         "NEEDS_INPUT", "randomized_block_anova", "{}"},
        // The treatments counted, not the blocks: no side is told.
        {"We ran four oven settings (the treatments) on three days: Monday 12, 15, 14, 11; Tuesday 10, 14, 13, 9; "
         "Wednesday 13, 17, 15, 12. Randomized block ANOVA: does the setting matter?",
         "NEEDS_INPUT", "randomized_block_anova", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Of the 18 who did not train, 7 finished": a negation in the clause that
// says who a group is names that group; each total's count is still of the
// one outcome. A negation of the outcome in one row only still stops the
// reading, as rows of different outcomes make no table.
TEST(NpcatAsk, ANegationThatSaysWhoTheGroupIsNamesTheGroup) {
    const ReplyCase cases[] = {
        {"Of the 20 members who trained, 15 finished the race; of the 18 who did not train, 7 finished. Fisher's "
         "exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[15,5],[7,11]]})"},
        {"Of the 12 plots that weren't sprayed, 9 had blight; of the 13 plots that were sprayed, 2 had blight. "
         "Fisher's exact test please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,3],[2,11]]})"},
        {"Of 20 members who trained, 15 finished the race; of 18 members who skipped training, 7 finished. Fisher's "
         "exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[15,5],[7,11]]})"},
        // One row counts those who finished, the other those who did not.
        {"Of the 20 members who trained, 15 finished the race; of the 18 who trained, 7 did not finish. Fisher's "
         "exact test.",
         "NEEDS_INPUT", "fisher_exact_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Scores for students 1 to 4", "feeds 1-4": a range from 1 after a noun
// numbers the units along a side of the table, so it is no value; a range
// whose count is no side of the table is still one.
TEST(NpcatAsk, ARangeNumberingTheUnitsOfATableIsALabel) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha for my scale. By item: item 1 scores for students 1 to 4 are 2, 5, 3, 4; item 2: 3, 5, 2, "
         "4; item 3: 2, 4, 3, 5.",
         "SOLVED", "cronbach_alpha", R"({"data":[[2,3,2],[5,5,4],[3,2,3],[4,4,5]]})"},
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1-4: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "SOLVED", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1–4: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "SOLVED", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
        // Six feeds numbered, four columns given: the range is no label of this table.
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1-6: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "NEEDS_INPUT", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Home team won 6 lost 2, away team won 3 lost 9": each group's two counts
// told by the outcome word before each, the same two words in the same order
// for both groups, are the rows of a 2 x 2 table. Words in another order, a
// third outcome or a fifth number make no such table.
TEST(NpcatAsk, CountsToldByTheirOutcomeWordsAreTheRowsOfATable) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: home team won 6 lost 2, away team won 3 lost 9", "SOLVED", "fisher_exact_test",
         R"({"table":[[6,2],[3,9]]})"},
        {"fisher exact test, morning shift passed 12, did not pass 3; night shift passed 5, did not pass 9",
         "SOLVED", "fisher_exact_test", R"({"table":[[12,3],[5,9]]})"},
        {"Fisher's exact test: home team won 6 lost 2, away team lost 3 won 9", "NEEDS_INPUT", "fisher_exact_test",
         "{}"},
        {"Fisher's exact test: home team won 6 lost 2, away team won 3 drew 9", "NEEDS_INPUT", "fisher_exact_test",
         "{}"},
        {"Fisher's exact test: home team won 6 lost 2 drew 1, away team won 3 lost 9", "NEEDS_INPUT",
         "fisher_exact_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list of differences with its order in time written beside it ("after
// minus before", "before - after", "pre-minus-post"): a verb of change sets
// the side through that order. Without the order, the side stays open.
TEST(NpcatAsk, OrderOfTheDifferencesTurnsAVerbOfChange) {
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

// "d = [...]" is the list of paired differences for a test of differences,
// bracketed or not; "d" for one number is still no list.
TEST(NpcatAsk, BracketedListNamedDIsTheDifferences) {
    const ReplyCase cases[] = {
        {"d = [2, -1, 3, 4, -2, 5, 1, 3], sign test, H1: median of d > 0", "SOLVED", "sign_test",
         R"({"x":[2,-1,3,4,-2,5,1,3],"alternative":"greater"})"},
        {"exact Wilcoxon signed-rank test, d = [1.5, -0.5, 2.5, 3.0, 0.8, -1.1, 2.2]", "SOLVED",
         "wilcoxon_signed_rank_exact", R"({"x":[1.5,-0.5,2.5,3.0,0.8,-1.1,2.2]})"},
        {"sign test with d = 0.4", "NEEDS_INPUT", "sign_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "more on Fridays than on Mondays": a sample named between the comparative
// and "than" is the one the side is of, as one named before the comparative.
TEST(NpcatAsk, SampleBetweenComparativeAndThanSetsTheSide) {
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

// The runs of a two-level design named by their factors' names or levels,
// where the question ties them to the letters: "caching (A)", "factor B:
// short/long", "Salt is factor A". The runs may come in any order; a run
// named twice or left out reads nothing.
TEST(NpcatAsk, RunsNamedByTheirFactorsNamesOrLevels) {
    const ReplyCase cases[] = {
        {"2^2 design with heating (A) and stirring (B), each off/on. Neither: 12; heating only: 19; stirring only: 14; "
         "both: 25. What are the main effects and the interaction?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12,19,14,25]})"},
        {"Two pressures (factor A: low/high) and two speeds (factor B: slow/fast). Low pressure & slow speed: 40; high "
         "pressure & slow speed: 51; low pressure & fast speed: 45; high pressure & fast speed: 60. Estimate the main "
         "effects and the AB interaction of the 2^2 design.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[40,51,45,60]})"},
        // The letters turn the order round.
        {"2^2 design, taste score: low salt & low heat 5.1, high salt & low heat 6.4, low salt & high heat 4.8, high "
         "salt & high heat 7.9. Heat is factor A, salt is factor B. What are the A, B and AB effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[5.1,4.8,6.4,7.9]})"},
        {"2^2 design with lights (A) and music (B): both 31, neither 20, music only 22, lights only 25. Main effects "
         "and interaction?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[20,25,22,31]})"},
        {"2^2 factorial with nitrogen (A: none/added) and water (B: no/yes) on 4 plots. Yields: no nitrogen and no "
         "water 3.0; nitrogen only 4.1; water only 3.6; both 5.5. Calculate both main effects and the interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[3.0,4.1,3.6,5.5]})"},
        {"2^3 design: A fertiliser (no/yes), B watering (low/high), C cut (short/tall). Scores: nothing changed 30; "
         "fertiliser only 41; high watering only 36; fertiliser + high water 47; tall cut only 33; fertiliser + tall "
         "44; high water + tall 39; all three 55. What are the effects?",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[30,41,36,47,33,44,39,55]})"},
        // A run left out, or one named twice: nothing is read.
        {"2^2 design with lights (A) and music (B): neither 20, music only 22, lights only 25. Main effects and "
         "interaction?",
         "NEEDS_INPUT", "factorial_2x2_effects", "{}"},
        {"2^2 design with lights (A) and music (B): neither 20, music only 22, lights only 25, music only 27. Main "
         "effects and interaction?",
         "NEEDS_INPUT", "factorial_2x2_effects", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "man whitney", "normal aproximation": the usual misspellings of the rank
// tests' names and of the approximation that tells the large-sample variant.
TEST(NpcatAsk, MisspeltRankTestNamesAndApproximation) {
    const ReplyCase cases[] = {
        {"man whitney u test, normal aproximation: a 34 41 29 38 45 36 40 33 39 42, b 28 25 31 22 27 35 24 30 26 23",
         "SOLVED", "mann_whitney_u",
         R"({"x":[34,41,29,38,45,36,40,33,39,42],"y":[28,25,31,22,27,35,24,30,26,23]})"},
        {"wilcoxon signed rank test, z aproximation, on the differences 12 -5 18 7 -3 22 15 9 -8 11 14 6 19 -2", "SOLVED",
         "wilcoxon_signed_rank", R"({"x":[12,-5,18,7,-3,22,15,9,-8,11,14,6,19,-2]})"},
        // A man in a story is no rank test.
        {"A man walks 3 km at 5 km/h. How long does the walk take?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "makes no difference", "has no effect": the null claimed in words is what
// the test weighs, not a negation that turns the question round. A question
// asked with the negation is still doubted.
TEST(NpcatAsk, TheNullSaidInWords) {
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

// "timed the same 4 runners": what a verb of measuring is said of is measured
// under every treatment, so its count tells the blocks' side of the table;
// "tried the same 3 diets" names the treatments and tells nothing.
TEST(NpcatAsk, UnitsMeasuredAgainAreTheBlocks) {
    const ReplyCase cases[] = {
        {"I timed the same 4 runners on three tracks. Track A: 42, 38, 45, 40; track B: 39, 35, 41, 37; track C: "
         "44, 41, 47, 43. Friedman test?",
         "SOLVED", "friedman_test", R"({"data":[[42,39,44],[38,35,41],[45,41,47],[40,37,43]]})"},
        {"We weighed the same 4 pigs on three feeds. Feed A: 20, 22, 19, 21; feed B: 23, 25, 22, 24; feed C: 18, 21, "
         "17, 19. Randomized block ANOVA.",
         "SOLVED", "randomized_block_anova", R"({"data":[[20,23,18],[22,25,21],[19,22,17],[21,24,19]]})"},
        {"I tried the same 3 diets on four pigs. Diet A: 42, 38, 45, 40; diet B: 39, 35, 41, 37; diet C: 44, 41, "
         "47, 43. Friedman test?",
         "NEEDS_INPUT", "friedman_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "compare the clinics with a Mann-Whitney test", "different yields?
// Kruskal-Wallis": a rank test named by its own words and asked to compare
// gives its result; without the test's name the comparison keeps its doubt.
TEST(NpcatAsk, ComparingByANamedRankTest) {
    const ReplyCase cases[] = {
        {"I'd like to compare the waiting times at two clinics using the Mann-Whitney test (normal approximation). "
         "Clinic A: 14, 22, 18, 30, 25, 19, 27, 16, 21, 24, 17, 29. Clinic B: 11, 15, 13, 20, 12, 18, 10, 14, 16, 9, "
         "19, 13.",
         "SOLVED", "mann_whitney_u",
         R"({"x":[14,22,18,30,25,19,27,16,21,24,17,29],"y":[11,15,13,20,12,18,10,14,16,9,19,13]})"},
        {"Compare these two independent groups with a Mann-Whitney U test: 8, 11, 9, 14, 10 and 5, 7, 6, 9.5, 4",
         "SOLVED", "mann_whitney_u", R"({"x":[8,11,9,14,10],"y":[5,7,6,9.5,4]})"},
        {"Do the three fertilisers give different yields? Kruskal-Wallis please. F1: 12, 15, 11, 14, 13; F2: 18, 17, "
         "20, 16, 19; F3: 10, 9, 12, 11, 8.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14,13],"g2":[18,17,20,16,19],"g3":[10,9,12,11,8]})"},
        // No test named: the groups might be compared by their means.
        {"Compare the waiting times at two clinics. Clinic A: 14, 22, 18, 30, 25, 19, 27, 16. Clinic B: 11, 15, 13, "
         "20, 12, 18, 10, 14.",
         "NEEDS_INPUT", "kruskal_wallis", R"({"g1":[14,22,18,30,25,19,27,16],"g2":[11,15,13,20,12,18,10,14]})"},
        // A value missing: still asked.
        {"Compare the two machines with a Mann-Whitney test. Machine A: 5, 7, 6, 9. Machine B", "NEEDS_INPUT",
         "mann_whitney_u", R"({"x":[5,7,6,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a nonparametric test for these related samples", "a non-parametric test of
// the independent groups": the design said beside "nonparametric" tells the
// Friedman and the Kruskal-Wallis tests from the tests that assume normal data.
// Either half alone keeps the doubt (related samples fit a block ANOVA too).
TEST(NpcatAsk, NonparametricTestOfASaidDesign) {
    const ReplyCase cases[] = {
        {"Eight volunteers each tried four mattresses and scored comfort. V1: 6, 8, 5, 7; V2: 5, 7, 4, 6; V3: 7, 9, "
         "6, 8; V4: 4, 6, 5, 5. Do the mattresses differ? Please use a nonparametric test for related samples.",
         "SOLVED", "friedman_test", R"({"data":[[6,8,5,7],[5,7,4,6],[7,9,6,8],[4,6,5,5]]})"},
        {"Scores for three teaching methods: M1 55, 61, 48, 70, 66; M2 72, 68, 75, 80, 77; M3 50, 45, 58, 52, 49. I "
         "need a non-parametric test for a difference among these independent groups.",
         "SOLVED", "kruskal_wallis", R"({"g1":[55,61,48,70,66],"g2":[72,68,75,80,77],"g3":[50,45,58,52,49]})"},
        {"The same five judges scored three wines: J1 7, 5, 6; J2 8, 6, 7; J3 6, 4, 5; J4 9, 7, 8; J5 7, 6, 6. Are "
         "the wines rated differently? These are related samples.",
         "NEEDS_INPUT", "friedman_test", R"({"data":[[7,5,6],[8,6,7],[6,4,5],[9,7,8],[7,6,6]]})"},
        {"Scores for three teaching methods: M1 55, 61, 48, 70, 66; M2 72, 68, 75, 80, 77; M3 50, 45, 58, 52, 49. I "
         "need a test for a difference among these independent groups.",
         "NEEDS_INPUT", "kruskal_wallis", R"({"g1":[55,61,48,70,66],"g2":[72,68,75,80,77],"g3":[50,45,58,52,49]})"},
        // Normality not assumed says no design: rows of units are not groups.
        {"Weights of four pigs on three feeds: pig 1: 20, 23, 18; pig 2: 22, 25, 21; pig 3: 19, 22, 17; pig 4: 21, "
         "24, 19. Without assuming normality, do the feeds differ?",
         "NEEDS_INPUT", "kruskal_wallis", R"({"g1":[20,23,18],"g2":[22,25,21],"g3":[19,22,17],"g4":[21,24,19]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "judge 1 7 5 6 judge 2 8 6 7 ...": rows numbered by a repeated word open
// one after another with no mark between them; the first number may be said
// as a word ("person one ..."). A repeated word after a value that numbers
// nothing from 1 is no row label, and a numbering with a gap is no table.
TEST(NpcatAsk, RowsNumberedWithoutMarks) {
    const ReplyCase cases[] = {
        {"friedman test, five tasters scoring three sauces taster 1 6 8 7 taster 2 5 7 6 taster 3 7 9 8 taster 4 4 "
         "6 5 taster 5 6 7 7",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7],[5,7,6],[7,9,8],[4,6,5],[6,7,7]]})"},
        {"cronbach alpha three items answered by four students student one two three three student two four five "
         "four student three one two two student four five four five",
         "SOLVED", "cronbach_alpha", R"({"data":[[2,3,3],[4,5,4],[1,2,2],[5,4,5]]})"},
        {"randomised block anova for four diets tried on three litters litter one thirty one twenty eight thirty "
         "four twenty nine litter two thirty three thirty thirty six thirty two litter three twenty seven twenty "
         "five thirty one twenty six",
         "SOLVED", "randomized_block_anova", R"({"data":[[31,28,34,29],[33,30,36,32],[27,25,31,26]]})"},
        // Punctuated rows keep their reading.
        {"Friedman test. Judge 1 rated 6, 4, 5; judge 2 rated 7, 5, 5; judge 3 rated 8, 4, 6.", "SOLVED",
         "friedman_test", R"({"data":[[6,4,5],[7,5,5],[8,4,6]]})"},
        // "taster 3" does not follow "taster 1": no numbering, no table.
        {"friedman test, tasters scoring three sauces taster 1 6 8 7 taster 3 5 7 6 taster 4 7 9 8", "NEEDS_INPUT",
         "friedman_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sample 1 3 5 4 6 sample 2 8 7 9 10 11 ... is sample 2 smaller": a label's
// number names one sample where the label's word names both, the label
// named again in the comparison is still a label, and a comparison after
// the lists is read in its own words.
TEST(NpcatAsk, SideOfANumberedSample) {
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

// "sign test before and after the course, marks before 55 ... after 58 ...":
// the time word nearest a list labels it, though the setting names both
// times; lists with no time word of their own leave the side open.
TEST(NpcatAsk, NearestTimeWordLabelsAList) {
    const ReplyCase cases[] = {
        {"sign test before and after the course, marks before 55 61 48 70 66 59 after 58 65 47 74 70 63 did marks "
         "go up",
         "SOLVED", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63],"alternative":"less"})"},
        {"sign test before and after the course, marks after 55 61 48 70 66 59 before 58 65 47 74 70 63 did marks "
         "go up",
         "SOLVED", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63],"alternative":"greater"})"},
        {"sign test before and after the course, marks 55 61 48 70 66 59 and 58 65 47 74 70 63 did marks go up",
         "NEEDS_INPUT", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 smokers have the disease and 4 smokers do not, 1 non-smoker has the
// disease and 12 non-smokers do not": a run of counts parted by a comma into
// groups whose cells say again what the first group's cells say is a table
// of those rows. Counts in another order, or of other things, are not.
TEST(NpcatAsk, TableRowsToldInOneSentence) {
    const ReplyCase cases[] = {
        {"Fisher exact test: 7 vaccinated dogs got sick and 15 vaccinated dogs stayed well, 12 unvaccinated dogs "
         "got sick and 6 unvaccinated dogs stayed well.",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,15],[12,6]]})"},
        {"Fisher exact test: 3 women passed and 9 women failed, 8 men passed and 2 men failed", "SOLVED",
         "fisher_exact_test", R"({"table":[[3,9],[8,2]]})"},
        // The second group names its cells in the other order.
        {"Fisher exact test: 3 women passed and 9 women failed, 2 men failed and 8 men passed", "NEEDS_INPUT",
         "fisher_exact_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "row 1 (yes before) 12, 7; row 2 (no before) 1, 20": a few words in
// brackets after a row's number describe the row; the counts follow them.
TEST(NpcatAsk, RowDescribedInBrackets) {
    const ReplyCase cases[] = {
        {"mcnemar test: row 1 (passed first exam) 30, 9; row 2 (failed first exam) 4, 17", "SOLVED", "mcnemar_test",
         R"({"table":[[30,9],[4,17]]})"},
        {"Friedman test. Judge 1 (senior) 6, 4, 5; judge 2 (junior) 7, 5, 5; judge 3 (guest) 8, 4, 6.", "SOLVED",
         "friedman_test", R"({"data":[[6,4,5],[7,5,5],[8,4,6]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "exact ... I don't trust the normal approximation": "exact" asks for the
// exact rank test; the approximation turned away from does not ask for the
// large-sample one. Both asked for outright, or "not the exact one", keep
// the large-sample reading.
TEST(NpcatAsk, ExactAskedBesideAnApproximationTurnedAway) {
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

// "(a) Explain why a one-way ANOVA is unsuitable. (b) Use the Friedman
// test": a method said to be the wrong one is turned away from, as "rather
// than" turns it away; said plainly, it still asks about that method.
TEST(NpcatAsk, MethodSaidUnsuitableIsTurnedAway) {
    const ReplyCase cases[] = {
        {"Five judges scored three desserts. Judge 1: 7, 5, 6; Judge 2: 8, 6, 6; Judge 3: 6, 4, 5; Judge 4: 9, 6, 8; "
         "Judge 5: 7, 5, 5. A one-way ANOVA is unsuitable here, so use the Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[7,5,6],[8,6,6],[6,4,5],[9,6,8],[7,5,5]]})"},
        // Said to be the right one, the method is still asked for.
        {"Scores of three classes: A 7, 5, 6, 8; B 8, 6, 6, 9; C 6, 4, 5, 5. A one-way ANOVA is suitable here; give "
         "its F statistic.",
         "SOLVED", "one_way_anova", R"({"g1":[7,5,6,8],"g2":[8,6,6,9],"g3":[6,4,5,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "fourteen minus three nine": inside a list said in words, "minus" or
// "negative" before a number is its sign, not a break between two lists;
// "one" stays a value beside number words across commas and signs. A
// "minus" between words, or two lists said in words, are read as before.
TEST(NpcatAsk, SignWordsInsideSpelledLists) {
    const ReplyCase cases[] = {
        {"sign test on the changes three minus two five one minus four six two", "SOLVED", "sign_test",
         R"({"x":[3,-2,5,1,-4,6,2]})"},
        {"sign test on the differences after minus before: four, two, minus one, five, three, minus two, six",
         "SOLVED", "sign_test", R"({"x":[4,2,-1,5,3,-2,6]})"},
        {"exact wilcoxon signed rank test, the changes were negative three, five, two, seven, negative one, four",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[-3,5,2,7,-1,4]})"},
        {"exact wilcoxon signed rank test on the differences one point five minus zero point two two point "
         "four zero point eight minus one point one",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[1.5,-0.2,2.4,0.8,-1.1]})"},
        // "one" in a comma list said in words is a value.
        {"sign test on these differences: four, two, one, five, three, six", "SOLVED", "sign_test",
         R"({"x":[4,2,1,5,3,6]})"},
        // Near misses: "minus" between words, and two lists said in words.
        {"exact wilcoxon signed rank test, first minus second, before twelve fifteen eleven fourteen thirteen "
         "after ten fourteen twelve eleven nine",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[12,15,11,14,13],"y":[10,14,12,11,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "freidman": the name's common ie/ei swap names the Friedman test; a
// 2 x 2 table with "fisher" is still Fisher's test.
TEST(NpcatAsk, FriedmanNameMisspelt) {
    const ReplyCase cases[] = {
        {"freidman test please, 3 tasters x 4 cheeses, scores: 7 5 6 4 / 8 6 6 5 / 6 5 7 3", nullptr,
         "friedman_test", R"({"data":[[7,5,6,4],[8,6,6,5],[6,5,7,3]]})"},
        {"friedmann test on blocks (rows) 2 3 1 / 3 2 1 / 3 1 2 / 2 3 1", nullptr, "friedman_test",
         R"({"data":[[2,3,1],[3,2,1],[3,1,2],[2,3,1]]})"},
        {"fisher exact test on the table 6 2 / 1 7", "SOLVED", "fisher_exact_test", R"({"table":[[6,2],[1,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "61% at (1), 67% at a, ...": a run's response before "at" its label, with
// or without a percent sign; a run left unlabelled still reads nothing.
TEST(NpcatAsk, RunValueBeforeAtLabel) {
    const ReplyCase cases[] = {
        {"An unreplicated 2^2 design gave yields of 45% at (1), 52% at a, 48% at b and 60% at ab. Find the main "
         "effects and the interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[45,52,48,60]})"},
        {"Responses of 12.5 at (1), 14.1 at a, 11.8 at b and 16.0 at ab in a 2^2 factorial. Estimate the effects.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12.5,14.1,11.8,16.0]})"},
        // Near miss: one run without its label leaves the responses unread.
        {"Responses of 12.5 at (1), 14.1 at a, 11.8 and 16.0 at ab in a 2^2 factorial. Estimate the effects.",
         nullptr, "factorial_2x2_effects", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "whether the median change is negative": a sign said of a centre or of
// changes after "is" names the side of the test; without a sign the test
// stays two-sided.
TEST(NpcatAsk, SignOfCentreNamesSide) {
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

// "both called 33 abnormal, A alone called 11 abnormal": a McNemar cell's
// count before the one answer word that ends it.
TEST(NpcatAsk, PairedCellsCountBeforeAnswerWord) {
    const ReplyCase cases[] = {
        {"Two raters graded the same 80 essays. Both called 30 passing, the first alone called 9 passing, the "
         "second alone called 5 passing, and both called 36 failing. Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,9],[5,36]]})"},
        {"Two kits tested the same 120 swabs. Both found 40 positive, kit A alone found 12 positive, kit B alone "
         "found 6 positive, and both found 62 negative. McNemar test please.",
         "SOLVED", "mcnemar_test", R"({"table":[[40,12],[6,62]]})"},
        // Near miss: a numbered rater beside the count is not read as a cell.
        {"Two raters graded the same 80 essays. Both called 30 passing, rater 1 alone called 9 passing, rater 2 "
         "alone called 5 passing, and both called 36 failing. Use McNemar's test.",
         nullptr, "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the odds ratio is greater than 1": the 1 is the ratio's null beside a
// written table; "1 = right" explains a placed table of zeros and ones;
// "each one out of 10" is a pronoun before a scale.
TEST(NpcatAsk, DescribingNumbersBesideTables) {
    const ReplyCase cases[] = {
        {"Can you run Fisher's test on this table? row 1: 7, 1; row 2: 2, 8. Is the odds ratio greater than 1?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,1],[2,8]],"alternative":"greater"})"},
        {"cronbach alpha for my quiz, each row is one student, 1 = correct: 1 0 1 1 / 0 0 1 0 / 1 1 1 1 / 0 1 0 0 / "
         "1 1 0 1",
         "SOLVED", "cronbach_alpha", R"({"data":[[1,0,1,1],[0,0,1,0],[1,1,1,1],[0,1,0,0],[1,1,0,1]]})"},
        // Near miss: a legend of 1 beside scores that are not zeros and ones is not explained away.
        {"cronbach alpha for my survey, each row is one person, 1 = agree: 4 5 3 / 2 3 2 / 5 5 4 / 3 3 3", nullptr,
         "cronbach_alpha", R"({"data":[[4,5,3],[2,3,2],[5,5,4],[3,3,3]]})"},
        {"three shops, and customers rated each one out of 10. shop one got 7 8 6 9 7, shop two 5 6 5 4 6, shop "
         "three 8 9 9 7 8. kruskal-wallis test please",
         "SOLVED", "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,5,4,6],"g3":[8,9,9,7,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
