// How the question reader reads a design: blocks and which way a table runs,
// the runs and size of a two-level design, and lists that are paired.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Two lists measured before and after, or on "the same 5 <units>", are
// paired data said without the word. Different units measured once each,
// or one list, are not.
TEST(Designs, BeforeAndAfterListsArePaired) {
    const ReplyCase cases[] = {
        {"Pulse of 5 swimmers before and after a training camp. Before: 64, 70, 58, 61, 67. After: 60, 66, 57, 59, "
         "62. Did the camp lower the pulse?",
         "SOLVED", "paired_t_test", R"({"x":[64,70,58,61,67],"y":[60,66,57,59,62],"alternative":"greater"})"},
        {"The same 4 judges scored two wines. Wine A: 7.5, 8.0, 6.5, 7.0; wine B: 8.0, 8.0, 7.5, 7.5. Do the mean "
         "scores differ?",
         "SOLVED", "paired_t_test", R"({"x":[7.5,8.0,6.5,7.0],"y":[8.0,8.0,7.5,7.5],"alternative":"two-sided"})"},
        // One list said with "before" is no pair.
        {"Weights before the diet were 80, 82, 79, 85, 77. What is their mean?", "SOLVED", "mean",
         R"({"x":[80,82,79,85,77]})"},
        // Another test of pairs named keeps its name.
        {"Weights of 6 dieters before and after. Before: 90, 84, 101, 77, 88, 95. After: 87, 83, 97, 78, 85, 91. "
         "Use the sign test: did weights drop?",
         "SOLVED", "sign_test", R"({"x":[90,84,101,77,88,95],"y":[87,83,97,78,85,91],"alternative":"greater"})"},
        // A 2 x 2 table is still McNemar's.
        {"McNemar test on the table [[25, 9], [4, 40]]", "SOLVED", "mcnemar_test", R"({"table":[[25,9],[4,40]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two classes that took "the same test" are two samples, not pairs.
    const json::Value r = answer_question(
        statistics_model(),
        "Two classes took the same test. Class A: 71, 65, 80, 77, 69; class B: 62, 70, 58, 66, 64. Do the means "
        "differ?");
    EXPECT_NE(r.get("capability").as_string(), "paired_t_test") << json::write(r);
}

// Which way a table in words runs, from its row labels: people measured
// under every treatment are its blocks ("player 1: ...", "nurse A ..."), and
// so are the units each of which took every treatment; "blocks = fields" or
// "treatments = fields" says it outright. A label the question says nothing of
// leaves it open.
TEST(Designs, RowLabelsTellWhichWayABlockTableRuns) {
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

// The size a two-level design is given in the question ("2^3", "2 x 2 x 2",
// "two cubed") tells the 8-run design from the 4-run one, with or without its
// responses; a design of the other size is not read.
TEST(Designs, StatedDesignSizeTellsTheFactorialDesign) {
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

// The units a question calls the blocks ("three days (the blocks)", "5
// websites ... websites are the blocks") are counted where they are named:
// that count tells whether the rows or the columns of a block table are its
// blocks. Without such words, or with a count that fits neither side, the
// table stays open.
TEST(Designs, UnitsCalledTheBlocksTellWhichWayTheTableRuns) {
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

// The runs of a two-level design named by their factors' names or levels,
// where the question ties them to the letters: "caching (A)", "factor B:
// short/long", "Salt is factor A". The runs may come in any order; a run
// named twice or left out reads nothing.
TEST(Designs, RunsNamedByTheirFactorsNamesOrLevels) {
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

// "timed the same 4 runners": what a verb of measuring is said of is measured
// under every treatment, so its count tells the blocks' side of the table;
// "tried the same 3 diets" names the treatments and tells nothing.
TEST(Designs, UnitsMeasuredAgainAreTheBlocks) {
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

// "a nonparametric test for these related samples", "a non-parametric test of
// the independent groups": the design said beside "nonparametric" tells the
// Friedman and the Kruskal-Wallis tests from the tests that assume normal data.
// Either half alone keeps the doubt (related samples fit a block ANOVA too).
TEST(Designs, NonparametricTestOfASaidDesign) {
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

// "61% at (1), 67% at a, ...": a run's response before "at" its label, with
// or without a percent sign; a run left unlabelled still reads nothing.
TEST(Designs, RunValueBeforeAtLabel) {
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

// A block design's main result is the p-value for treatments: a question
// whether the treatments differ asks for it; with nothing to tell the block
// ANOVA from the Friedman test, both stay offered.
TEST(Designs, WhetherTreatmentsInBlocksDiffer) {
    const ReplyCase cases[] = {
        {"Randomized block design, rows are blocks: 12 15 14 / 11 14 13 / 13 17 15 / 10 13 12. Test whether the "
         "treatments differ.",
         "SOLVED", "randomized_block_anova", R"({"data":[[12,15,14],[11,14,13],[13,17,15],[10,13,12]]})"},
        {"Four fields (blocks) each got three seed varieties. Yields: field 1: 31, 35, 33; field 2: 28, 32, 30; "
         "field 3: 34, 37, 36; field 4: 29, 33, 31. Test whether the varieties differ, treating fields as blocks.",
         "AMBIGUOUS", "randomized_block_anova", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The runs of a two-level design named by their labels without "=": the
// value right after the label, after "gave", or before "for" the label; the
// article "a" before other words labels nothing.
TEST(Designs, DesignRunsLabelledWithoutEquals) {
    const ReplyCase cases[] = {
        {"Unreplicated 2^3 experiment on tablet hardness: (1) 41, a 47, b 44, ab 52, c 40, ac 49, bc 45, abc 55. "
         "Estimate the effects.",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[41,47,44,52,40,49,45,55]})"},
        {"2x2 factorial on fuel economy: ab gave a mileage of 31.5, b gave 28.0, (1) gave 26.2 and a gave 29.4. What are "
         "the effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[26.2,29.4,28.0,31.5]})"},
        {"2x2 factorial: the yield was 64 for run (1), 70 for a, 61 for b and 75 for ab. What are the main effects and "
         "the interaction?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[64,70,61,75]})"},
        // A run named twice: which value is its response is not clear.
        {"2x2 factorial effects: (1) 10, a 12, a 13, b 11, ab 15.", "NEEDS_INPUT", "factorial_2x2_effects", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The runs of a two-level design named by the levels of their lettered
// factors ("both low", "A high, B low", "B high only", "A and C high only",
// "all high") take their places in standard order; a factor left unsaid
// without "only" leaves its level open.
TEST(Designs, DesignRunsNamedByTheirLevels) {
    const ReplyCase cases[] = {
        {"2x2 factorial on paint gloss: A low, B low = 71; A high, B low = 78; A low, B high = 74; A high, B high = 85. "
         "Main effects and interaction?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[71,78,74,85]})"},
        {"2x2 factorial, one run each: both high = 19.5, B high only = 14.2, both low = 12.0, A high only = 16.1. What "
         "are the effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12.0,16.1,14.2,19.5]})"},
        {"2^3 factorial responses: all low 20, A high only 26, B high only 23, A and B high only 30, C high only 21, A "
         "and C high only 28, B and C high only 25, all high 35. Effects?",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[20,26,23,30,21,28,25,35]})"},
        {"2x2 factorial: A high 12, B high 15, both high 20, both low 9. Effects?", "NEEDS_INPUT",
         "factorial_2x2_effects", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list named as the later reading of pairs is their second
// measurements: the first are asked for, not taken as differences.
TEST(Designs, ALoneListOfLaterReadings) {
    const ReplyCase cases[] = {
        {"Sign test on my paired readings, please. The after scores were 14, 17, 12, 19, 15, 16, 18.", "NEEDS_INPUT",
         "sign_test", nullptr},
        {"Sign test on my paired readings, please. The changes after training were 2, -1, 3, 4, 0, 2, 5.", "SOLVED",
         "sign_test", R"({"x":[2,-1,3,4,0,2,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The runs of a two-level design named by their factors' levels after or
// before each response ("20 with both factors low", "A only 18", "neither
// factor on 14"); a run named twice leaves the responses unread.
TEST(Designs, FactorialRunsNamedByTheirLevels) {
    const ReplyCase cases[] = {
        {"In a 2^2 factorial the yields were 20 with both factors low, 26 with only A high, 23 with only B high and 35 "
         "with both high. Find the main effects and the interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[20,26,23,35]})"},
        {"2^2 factorial effects: neither factor on 14, A only 18, B only 15, both on 22", "SOLVED",
         "factorial_2x2_effects", R"({"y":[14,18,15,22]})"},
        {"2x2 factorial: 14 with neither factor high, 18 with A alone high, 15 with B alone high, 22 with both high. "
         "Main effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[14,18,15,22]})"},
        {"In a 2^2 factorial the yields were 20 with both factors low, 26 with only A high, 23 with only A high and 35 "
         "with both high. Find the main effects and the interaction.",
         "NEEDS_INPUT", "factorial_2x2_effects", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Groups of equal size read as a table: without a word of blocks they are
// groups compared one way; with the blocks said they are blocks.
TEST(Designs, BlocksMustBeSaidForABlockedAnalysis) {
    const ReplyCase cases[] = {
        {"anova: 5 6 8 | 7 9 10 | 4 5 9", "SOLVED", "one_way_anova", R"({"g1":[5,6,8],"g2":[7,9,10],"g3":[4,5,9]})"},
        {"randomized block anova, blocks as rows: 5 6 8 | 7 9 10 | 4 5 9", "SOLVED", "randomized_block_anova",
         R"({"data":[[5,6,8],[7,9,10],[4,5,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "2 cubed", "2-level", "2 by 2": the size of a two-level design said in
// words names the design; its numbers are no responses.
TEST(Designs, TheSizeOfATwoLevelDesignInWords) {
    const ReplyCase cases[] = {
        {"Effects of a 2 cubed design, standard order: 5, 7, 6, 9, 5, 8, 6, 10", "SOLVED", "factorial_2x2x2_effects",
         R"({"y":[5,7,6,9,5,8,6,10]})"},
        {"Main effects and interaction of a 2-level experiment with 2 factors; responses in Yates order 40, 46, 43, 55",
         "SOLVED", "factorial_2x2_effects", R"({"y":[40,46,43,55]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list for a paired test is read as the differences only when a word
// says so or its values have both signs; one set of readings is not them.
TEST(Designs, OneListOfAPairedTestAsDifferences) {
    const ReplyCase cases[] = {
        {"Exact Wilcoxon signed-rank test: I weighed 6 rats on the old feed and then on the new feed; on the new feed "
         "they weighed 210, 198, 225, 204, 215, 220 g.",
         "NEEDS_INPUT", "wilcoxon_signed_rank_exact", nullptr},
        {"Wilcoxon signed-rank exact test on the changes seen after treatment: -3, -5, 2, -4, -6, -1", "SOLVED",
         "wilcoxon_signed_rank_exact", R"({"x":[-3,-5,2,-4,-6,-1]})"},
        {"sign test on the differences 4, 2, 5, 1, 3, 6, 2, 4", "SOLVED", "sign_test", R"({"x":[4,2,5,1,3,6,2,4]})"},
        {"I have 14 pairs and the differences are 1.2, -0.4, 2.1, 0.9, 1.7, -0.2, 2.5, 1.1, 0.3, 1.9, -0.8, 1.4, 0.6, "
         "2.2. Wilcoxon signed-rank test, large sample version.",
         "SOLVED", "wilcoxon_signed_rank", R"({"x":[1.2,-0.4,2.1,0.9,1.7,-0.2,2.5,1.1,0.3,1.9,-0.8,1.4,0.6,2.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Treatments written one to a row, with the count of blocks stated as the
// units measured "on the same 6 days": the rows are turned into columns.
// "Tried the same three diets" names the treatments and turns nothing.
TEST(Designs, BlocksCountedAsTheSameUnits) {
    const ReplyCase cases[] = {
        {"Friedman test: four brands were rated on the same 6 days. Brand A: 5, 6, 4, 7, 5, 6; Brand B: 3, 4, 3, 5, "
         "4, 4; Brand C: 6, 7, 6, 8, 7, 7; Brand D: 4, 5, 4, 6, 5, 5.",
         "SOLVED", "friedman_test", R"({"data":[[5,3,6,4],[6,4,7,5],[4,3,6,4],[7,5,8,6],[5,4,7,5],[6,4,7,5]]})"},
        {"Friedman test: three fertilisers were compared with the same 5 fields. Fertiliser A: 20, 22, 19, 24, 21; "
         "fertiliser B: 18, 19, 17, 20, 18; fertiliser C: 23, 25, 22, 26, 24.",
         "SOLVED", "friedman_test", R"({"data":[[20,18,23],[22,19,25],[19,17,22],[24,20,26],[21,18,24]]})"},
        {"Friedman test: four patients each tried the same three diets. Patient 1: 5, 6, 4; patient 2: 3, 4, 3; "
         "patient 3: 6, 7, 6; patient 4: 4, 5, 4.",
         "SOLVED", "friedman_test", R"({"data":[[5,6,4],[3,4,3],[6,7,6],[4,5,4]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 households rated 3 items": a count said of what one side of the table
// holds names that side, over a way guessed from the words near a label.
TEST(Designs, CountOfOneSideTellsTheWay) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha please: 5 households rated 3 items on a 1-5 scale. household A: 4 4 5; household B: 2 3 2; "
         "household C: 5 4 5; household D: 3 3 4; household E: 1 2 2",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,4,5],[2,3,2],[5,4,5],[3,3,4],[1,2,2]]})"},
        // Rows labelled as the items themselves stay the items.
        {"Cronbach's alpha for 5 respondents and 3 items. item 1: 4, 2, 5, 3, 1; item 2: 4, 3, 4, 3, 2; item 3: 5, 2, "
         "5, 4, 2",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,4,5],[2,3,2],[5,4,5],[3,3,4],[1,2,2]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "rider 1: ...", "day 3: ...": rows labelled by a person or a stretch of
// time are the blocks; a label of some other thing says nothing.
TEST(Designs, PersonOrDayLabelsTheBlocks) {
    const ReplyCase cases[] = {
        {"Friedman test on my saddle trial, comfort out of 10. rider 1: 6, 8, 7; rider 2: 5, 7, 6; rider 3: 7, 9, 7; "
         "rider 4: 4, 6, 5",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7],[5,7,6],[7,9,7],[4,6,5]]})"},
        {"Friedman test for the queue lengths at three tills. day 1: 4, 6, 5; day 2: 3, 7, 4; day 3: 5, 8, 6; day 4: "
         "2, 5, 3",
         "SOLVED", "friedman_test", R"({"data":[[4,6,5],[3,7,4],[5,8,6],[2,5,3]]})"},
        {"Friedman test. brand 1: 6, 8, 7, 5; brand 2: 5, 7, 6, 4; brand 3: 7, 9, 7, 6", "NEEDS_INPUT", "friedman_test",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on each of three boards", "of the same 4 hives": the units every
// treatment was tried on, counted, are the blocks.
TEST(Designs, UnitsTriedOnEachAreTheBlocks) {
    const ReplyCase cases[] = {
        {"I tried four glues on each of three boards and scored the bond out of 10. Friedman test please. board 1: 6, "
         "8, 7, 5; board 2: 5, 7, 6, 4; board 3: 7, 9, 8, 6",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7,5],[5,7,6,4],[7,9,8,6]]})"},
        {"I put three feeds in different corners of the same 4 hives and counted visits. Friedman test please. hive 1: "
         "12, 15, 9; hive 2: 14, 18, 11; hive 3: 10, 13, 8; hive 4: 16, 19, 12",
         "SOLVED", "friedman_test", R"({"data":[[12,15,9],[14,18,11],[10,13,8],[16,19,12]]})"},
        // "Each of the four glues" counts the treatments and says nothing of the rows.
        {"Each of the four glues was tried on three boards and the bond scored out of 10. Friedman test please. board "
         "1: 6, 8, 7, 5; board 2: 5, 7, 6, 4; board 3: 7, 9, 8, 6",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "using each oven as a block", "a randomized block ANOVA": a one-way
// comparison leaves the blocks out, so the blocked design is the reading.
// Groups that are apartment blocks are no design with blocks.
TEST(Designs, BlockDesignSaidIsNoOneWayComparison) {
    const ReplyCase cases[] = {
        {"A baker compares three flours (A, B, C) in four ovens, using each oven as a block with one loaf per flour. "
         "Loaf heights in cm: oven 1: 9.1, 9.6, 9.9; oven 2: 8.7, 9.0, 9.4; oven 3: 9.5, 9.8, 10.3; oven 4: 8.5, 9.1, "
         "9.0. Using a randomized block ANOVA, do the flours differ?",
         "SOLVED", "randomized_block_anova", R"({"data":[[9.1,9.6,9.9],[8.7,9.0,9.4],[9.5,9.8,10.3],[8.5,9.1,9.0]]})"},
        {"Rents in three apartment blocks. Block A: 900, 950, 1000, 980; Block B: 1100, 1050, 1150, 1120; Block C: "
         "800, 850, 900, 870. One-way ANOVA: do the mean rents differ?",
         "SOLVED", "one_way_anova", R"({"g1":[900,950,1000,980],"g2":[1100,1050,1150,1120],"g3":[800,850,900,870]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Five crews each tried three sealants": the units that each do or get
// something are the blocks, so rows labelled by them are read as written.
// Said the other way ("each given to five pigs", "each tried by"), or with a
// count of treatments that is not the table's other side, the way stays open.
TEST(Designs, UnitsThatEachTriedAreTheBlocks) {
    const ReplyCase cases[] = {
        {"Four chefs each scored five sauces out of 10. Chef 1: 7, 5, 8, 6, 9; chef 2: 6, 4, 9, 5, 8; chef 3: 8, 6, "
         "7, 7, 9; chef 4: 5, 5, 8, 6, 7. Friedman test: do the sauces differ?",
         "SOLVED", "friedman_test", R"({"data":[[7,5,8,6,9],[6,4,9,5,8],[8,6,7,7,9],[5,5,8,6,7]]})"},
        {"Six of us each tried three routes to work and timed them in minutes. Me: 31, 28, 35. Sam: 29, 27, 33. Lee: "
         "35, 30, 38. Kim: 28, 26, 31. Ravi: 33, 29, 36. Jo: 30, 27, 34. Friedman test please.",
         "SOLVED", "friedman_test", R"({"data":[[31,28,35],[29,27,33],[35,30,38],[28,26,31],[33,29,36],[30,27,34]]})"},
        {"Four goats were each offered three hays. Goat 1: 410, 385, 300; goat 2: 520, 470, 455; goat 3: 365, 390, "
         "310; goat 4: 480, 430, 405. Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[410,385,300],[520,470,455],[365,390,310],[480,430,405]]})"},
        {"Three diets were each given to five pigs. Diet A: 7, 6, 8, 5, 7; diet B: 5, 4, 6, 3, 5; diet C: 9, 8, 9, 7, "
         "8. Friedman test of whether the diets differ.",
         "NEEDS_INPUT", "friedman_test", nullptr},
        {"Three sealants were each tried by five crews. Sealant A: 7, 6, 8, 5, 7; sealant B: 5, 4, 6, 3, 5; sealant "
         "C: 9, 8, 9, 7, 8. Friedman test.",
         "NEEDS_INPUT", "friedman_test", nullptr},
        {"Five crews each tried four sealants. Crew 1: 7, 5, 8; crew 2: 6, 4, 9; crew 3: 8, 6, 7; crew 4: 5, 5, 8; "
         "crew 5: 7, 3, 9. Friedman test.",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Which pairs of three or more groups differ is a pairwise comparison the
// overall test of the groups does not give: such a question is not answered
// by the overall test but told that the comparisons are not computed, with
// the overall test listed first. Asking whether the groups differ at all is
// the overall test's own question.
TEST(Designs, PairwiseComparisonsAreNotTheOverallTest) {
    const ReplyCase cases[] = {
        {"After a one-way ANOVA on groups A: 5, 6, 7; B: 8, 9, 10; C: 4, 5, 6, which pairs of groups differ from each "
         "other?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        // Post-hoc tests asked by name are a method not computed: the reply says so and links the ANOVA.
        {"One-way ANOVA with post-hoc tests on A: 5, 6, 7; B: 8, 9, 10; C: 4, 5, 6.", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: the overall question.
        {"Run a one-way ANOVA on A: 5, 6, 7; B: 8, 9, 10; C: 4, 5, 6.", "SOLVED", "one_way_anova",
         R"({"g1":[5,6,7],"g2":[8,9,10],"g3":[4,5,6]})"},
        {"Do the three groups A: 5, 6, 7; B: 8, 9, 10; C: 4, 5, 6 differ in their means? Use a one-way ANOVA.", "SOLVED",
         "one_way_anova", R"({"g1":[5,6,7],"g2":[8,9,10],"g3":[4,5,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two lists of pairs must be of one length: seven values before and six
// after are no measurements of the same units; six and six are.
TEST(Designs, PairsOfOneLength) {
    expect_not_solved("The same 6 patients were weighed before and after. Before: 81, 92, 77, 85, 90, 88, 79. After: 79, "
                      "90, 77, 83, 88, 86. Did their weight change?");
    expect_reply("The same 6 patients were weighed before and after. Before: 81, 92, 77, 85, 90, 88. After: 79, 90, 77, "
                 "83, 88, 86. Did their weight change?",
                 "SOLVED", "paired_t_test", R"({"x":[81,92,77,85,90,88],"y":[79,90,77,83,88,86]})");
}

// "y_(1) = 30, y_a = 36, y_b = 28, y_ab = 41": a two-level design's responses
// written with their runs as the response letter's subscripts are the runs
// in their order. Two such symbols are no design.
TEST(Designs, ResponsesSubscriptedByTheirRuns) {
    const ReplyCase cases[] = {
        {"2² factorial, one replicate: y_(1) = 30, y_a = 36, y_b = 28, y_ab = 41. Estimate the main effects and the "
         "interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[30,36,28,41]})"},
        {"One run of each treatment in a 2^3 design, y_(1) = 11, y_a = 15, y_b = 12, y_ab = 17, y_c = 10, y_ac = 16, "
         "y_bc = 13, y_abc = 19. Estimate every effect.",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[11,15,12,17,10,16,13,19]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: two subscripted values are no design's runs.
    expect_not_solved("y_a = 4 and y_b = 7: estimate the effect of A.");
}

// "Soft water, slow stir 14.2; hard water, slow stir 15.8; ...": the runs of a
// two-level design told by the everyday words of their levels, with no
// letters. The first run told is every factor at its low level, and factors
// go in the order their words are first told; a count before the runs ("4
// batches") and numbers written as words ("two coats") are no run's value.
// A run told twice, leaving one out, reads nothing.
TEST(Designs, RunsToldByTheEverydayWordsOfTheirLevels) {
    const ReplyCase cases[] = {
        {"We made 4 batches, every combination once. Soft water, slow stir 14.2; hard water, slow stir 15.8; soft "
         "water, fast stir 13.1; hard water, fast stir 17.5. Estimate the main effects and the interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[14.2,15.8,13.1,17.5]})"},
        {"Cold oven, short bake: 31; hot oven, short bake: 38; cold oven, long bake: 35; hot oven, long bake: 47. What "
         "does each factor do on its own, and is there an interaction?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[31,38,35,47]})"},
        {"Low heat thin coat 7, high heat thin coat 9, low heat thick coat 8, high heat thick coat 12. Estimate the "
         "main effects and the interaction.",
         "SOLVED", "factorial_2x2_effects", R"({"y":[7,9,8,12]})"},
        {"Paint trial, every combination once. Old primer, one coat, no sealant 42; new primer, one coat, no sealant "
         "48; old primer, two coats, no sealant 51; new primer, two coats, no sealant 57; old primer, one coat, "
         "sealant 45; new primer, one coat, sealant 50; old primer, two coats, sealant 55; new primer, two coats, "
         "sealant 63. What are the main effects and interactions of primer, coats and sealant?",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[42,48,51,57,45,50,55,63]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Cold oven, short bake: 31; hot oven, short bake: 38; cold oven, short bake: 35; hot oven, long "
                      "bake: 47. What does each factor do on its own, and is there an interaction?");
}

}  // namespace
}  // namespace qv::stats
