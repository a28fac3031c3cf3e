// How the question reader sets aside rounding requests, units, thousands notes
// and the ends of a scale: numbers that say how to write or measure, not data.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "to 3 dp", "to 4 decimal places": how far to round is no value; a count of
// places that are things ("12 places had ...") stays a count.
TEST(RoundingAndScales, RoundingIsNoValue) {
    const ReplyCase cases[] = {
        {"to 3 dp: a sample of 25 bags had mean 502.4 g and SD 6.1 g; 90% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":502.4,"s":6.1,"n":25,"confidence":0.9})"},
        {"90% confidence interval for the proportion, 33 of 120 said yes, answer to 4 decimal places", "SOLVED",
         "ci_proportion", R"({"x":33,"n":120,"confidence":0.9})"},
        {"a sample of 12 places had mean rent 840 and SD 95; 95% confidence interval for the mean", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":840,"s":95,"n":12,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number before "decimal places", "d.p.", "dp" or "sig figs" says how to
// round the answer; a number before "places" without "to" is still a value.
TEST(RoundingAndScales, RoundingRequestIsNoValue) {
    const ReplyCase cases[] = {
        {"harmonic mean of 4, 5 and 10 to 2 decimal places", "SOLVED", "harmonic_mean", R"({"x":[4,5,10]})"},
        {"sample variance of 3.2, 4.1, 5.0, 3.8 please (3 d.p.)", "SOLVED", "sample_variance", R"({"x":[3.2,4.1,5.0,3.8]})"},
        {"median of 12, 9, 15, 11 to 3 sig figs", "SOLVED", "median", R"({"x":[12,9,15,11]})"},
        {"A runner's time was 52 s; the mean is 58 s and the SD is 4 s. Give the z-score to 2 decimal places.", "SOLVED",
         "z_score", R"({"x":52,"mu":58,"sigma":4})"},
        {"Streets have 12, 15, 9 and 14 places for parking. What is the mean?", "SOLVED", "mean", R"({"x":[12,15,9,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(£000)", "in $000s": three zeros after a currency sign or in brackets of
// their own say the values are in thousands; they are no value. A money
// amount written with its sign is still a value.
TEST(RoundingAndScales, ThousandsNoteIsNoValue) {
    const ReplyCase cases[] = {
        {"Weekly takings (£000): 4.2, 3.8, 5.1, 4.6, 3.9. What is the mean?", "SOLVED", "mean",
         R"({"x":[4.2,3.8,5.1,4.6,3.9]})"},
        {"House prices in $000s were 310, 285, 402, 298 and 355. Find the median.", "SOLVED", "median",
         R"({"x":[310,285,402,298,355]})"},
        {"Six 000 forms were filed: 12, 15, 11, 14, 13, 16. What is the range?", "NEEDS_INPUT", "range", nullptr},
        {"Claims of £120, £95, £210 and £180: what is the median?", "SOLVED", "median", R"({"x":[120,95,210,180]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A unit letter in brackets after the plural noun of what was measured
// ("weights (g)") is no capability's letter; "Hedges (g)" and an effect
// size's "(d)" still name theirs.
TEST(RoundingAndScales, UnitLetterInBracketsAfterTheMeasure) {
    const ReplyCase cases[] = {
        {"Find the mean of the apple weights (g) 152, 160, 148, 171", "SOLVED", "mean", R"({"x":[152,160,148,171]})"},
        {"Chick weights (g): 41, 48, 45, 52. Mean?", "SOLVED", "mean", R"({"x":[41,48,45,52]})"},
        {"Hedges (g) for 3, 5, 4, 6 versus 7, 8, 6, 9", "SOLVED", "cohens_d", R"({"x":[3,5,4,6],"y":[7,8,6,9]})"},
        {"effect size (d): group A 3, 5, 4, 6 and group B 7, 8, 6, 9", "SOLVED", "cohens_d",
         R"({"x":[3,5,4,6],"y":[7,8,6,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "marks out of 5" before a table of marks and their counts: the top of the
// scale holds the marks, not their counts, and is no value. Ratings out of a
// number and a binomial's "8 out of 10" read as before.
TEST(RoundingAndScales, TopOfTheMarkingScaleIsNoValue) {
    const ReplyCase cases[] = {
        {"Essay scores out of 6 - score 3 (4 pupils), score 4 (9 pupils), score 5 (7 pupils), score 6 (2 pupils). Find "
         "the mean and SD of the scores.",
         "SOLVED", "frequency_table_statistics", R"({"x":[3,4,5,6],"f":[4,9,7,2]})"},
        {"Wines rated out of 10 scored 7, 8, 6, 9, 7 and 8. What is the median rating?", "SOLVED", "median",
         R"({"x":[7,8,6,9,7,8]})"},
        {"What is the chance of at least 8 out of 10 if p = 0.7?", nullptr, "binomial_at_least",
         R"({"n":10,"k":8,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "to 3 decimal places", "give it to 4 d.p.", "round to 2 dp": a number that
// says how to round the answer is no value of the question.
TEST(RoundingAndScales, ARoundingRequestIsNoValue) {
    const ReplyCase cases[] = {
        {"A fair coin is tossed 9 times. What is the probability of at most 3 heads? Answer to 3 decimal places.",
         "SOLVED", "binomial_at_most", R"({"n":9,"k":3,"p":0.5})"},
        {"Typing errors occur at 1.5 per page on average. Probability of exactly 2 errors on a page, to 4 d.p.?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":2})"},
        {"binomial with n = 30 and p = 0.4: mean and standard deviation, round to 2 dp", "SOLVED", "binomial_mean_sd",
         R"({"n":30,"p":0.4})"},
        {"Heights are normal with mean 170 cm and SD 9 cm. Find the probability that a person is taller than 185 cm, "
         "to 3 significant figures.",
         "SOLVED", "normal_probability_above", R"({"x":185,"mu":170,"sigma":9})"},
        {"Poisson with mean 2.2: what is P(X >= 3)? Please give it to 4 decimals.", "SOLVED", "poisson_at_least",
         R"({"lam":2.2,"k":3})"},
        // Places said of how numbers are shown are no value either.
        {"A fair coin is tossed 9 times and 4 decimal places are shown. What is the probability of at most 3 heads?",
         "SOLVED", "binomial_at_most", R"({"n":9,"k":3,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "SD 6,500 (pounds)": a unit in brackets after an amount with a thousands
// comma leaves the amount whole.
TEST(RoundingAndScales, ThousandsAmountBeforeBracketedUnit) {
    const ReplyCase cases[] = {
        {"House prices are normal with mean 250,000 and SD 40,000 (dollars). What price marks the 90th percentile?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":250000,"sigma":40000})"},
        {"House prices are normal with mean 250,000 and SD 40,000 dollars. What price marks the 90th percentile?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":250000,"sigma":40000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values said to be in thousands make an amount said "N thousand" N of them;
// a question that writes an amount at full size keeps the thousands.
TEST(RoundingAndScales, AmountSaidInThousandsOfValuesInThousands) {
    const ReplyCase cases[] = {
        {"rent in thousands was one two three four five and tenants were ten fourteen seventeen twenty one twenty "
         "five, what would the line predict for six thousand",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[10,14,17,21,25],"x0":6})"},
        // Values at full size: the amount stays as said.
        {"budgets 1000, 2000, 3000, 4000 and sales 12, 15, 19, 22. Predict sales for a budget of five thousand "
         "with the regression line.",
         "SOLVED", "regression_prediction", R"({"x":[1000,2000,3000,4000],"y":[12,15,19,22],"x0":5000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// How the answer is to be rounded ("2 dp", "3 decimal places") is no value
// of the question: it is no sample size, and no value is left unplaced.
TEST(RoundingAndScales, RoundingPlacesAreNoValues) {
    const ReplyCase cases[] = {
        {"c chart limits to 2 dp, scratches per panel: 4, 7, 3, 6, 5, 8, 2, 5", "SOLVED", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})"},
        {"mean of 4, 8, 15, 16 to 2 decimal places", "SOLVED", "mean", R"({"x":[4,8,15,16]})"},
        {"p chart limits, samples of 50, defectives 3, 5, 2, 4; give 3 decimal places", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,4],"n":50})"},
        // A sample size stays one.
        {"p chart limits for defectives 3, 5, 2, 4 in samples of 40", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,4],"n":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A range in brackets after a label, the two ends of a scale explained in
// words and "out of" a top mark after a list tell the scale of the listed
// values, when one list lies whole within it; a scale a value overflows stays
// unread.
TEST(RoundingAndScales, NumbersThatGiveTheScaleOfListedValues) {
    const ReplyCase cases[] = {
        {"Kendall tau between mood (1-5) and sleep hours: mood 3, 4, 2, 5, 1, 4; sleep 6, 7, 5, 8, 4, 6", "SOLVED",
         "kendall_tau", R"({"x":[3,4,2,5,1,4],"y":[6,7,5,8,4,6]})"},
        {"Spearman correlation of pain (0 to 10) and dose: pain 8, 6, 7, 3, 5; dose 5, 10, 5, 20, 15", "SOLVED",
         "spearman_correlation", R"({"x":[8,6,7,3,5],"y":[5,10,5,20,15]})"},
        {"Friedman test. Four tasters scored three ciders (1 = poor, 5 = great). t1: 3, 4, 2; t2: 2, 5, 3; t3: 4, 5, "
         "3; t4: 3, 4, 4",
         "SOLVED", "friedman_test", R"({"data":[[3,4,2],[2,5,3],[4,5,3],[3,4,4]]})"},
        {"Stress level (0-10) and hours worked for 6 staff: stress 7, 5, 8, 3, 6, 4; hours 45, 38, 50, 30, 42, 35. "
         "Spearman correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[7,5,8,3,6,4],"y":[45,38,50,30,42,35]})"},
        {"Stress level (0-10) and hours worked for 6 staff: stress 7, 5, 12, 3, 6, 4; hours 45, 38, 50, 30, 42, 35. "
         "Spearman correlation?",
         "NEEDS_INPUT", "spearman_correlation", R"({"x":[7,5,12,3,6,4],"y":[45,38,50,30,42,35]})"},
        {"Friedman test. Four tasters scored three ciders (1 = poor, 5 = great). t1: 3, 4, 2; t2: 2, 7, 3; t3: 4, 5, "
         "3; t4: 3, 4, 4",
         "NEEDS_INPUT", "friedman_test", R"({"data":[[3,4,2],[2,7,3],[4,5,3],[3,4,4]]})"},
        {"my quiz marks were 7, 9, 6, 8, 10 out of 10. what is the sample variance", "SOLVED", "sample_variance",
         R"({"x":[7,9,6,8,10]})"},
        {"my quiz marks were 7, 9, 6, 8, 10 out of 8. what is the sample variance", "NEEDS_INPUT", "sample_variance",
         R"({"x":[7,9,6,8,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A unit written with a slash or a product mark ("mg/dL", "N·m") and a
// number in scientific notation ("3 × 10⁻⁴") are how values are written,
// not arithmetic asked for; "3/4" among the values still is.
TEST(RoundingAndScales, UnitsAndPowersOfTenAreNotArithmetic) {
    const ReplyCase cases[] = {
        {"Median absolute deviation of cholesterol (mg/dL), one reading looks odd: 182, 190, 176, 240, 185, 188",
         "SOLVED", "median_absolute_deviation", R"({"x":[182,190,176,240,185,188]})"},
        {"What is the median bolt torque (N\u00b7m) of 31.5, 29.8, 30.2, 33.1 and 30.9?", "SOLVED", "median",
         R"({"x":[31.5,29.8,30.2,33.1,30.9]})"},
        {"Range of fuel use in l/100km for our vans: 7.4 8.1 6.9 9.0 7.7", "SOLVED", "range",
         R"({"x":[7.4,8.1,6.9,9.0,7.7]})"},
        {"A pump fails at a constant rate of 4 \u00d7 10\u207b\u2074 per hour. What is its reliability over 2000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":2000,"rate":4e-4})"},
        {"What is the reliability after 10000 hours at a constant failure rate of 2.5*10^-5 per hour?", "SOLVED",
         "exponential_reliability", R"({"t":10000,"rate":2.5e-5})"},
        {"median of 3/4, 5, 7", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "to 2 d.p.", "rounded to 3 decimal places", "(3 sf)": how the answer is to
// be shown; the count of places is no value and no quantity asked.
TEST(RoundingAndScales, RoundingInstructionsAreNoValues) {
    const ReplyCase cases[] = {
        {"sample standard deviation of 4, 8, 6, 5, to 2 d.p. please", "SOLVED", "sample_standard_deviation",
         R"({"x":[4,8,6,5]})"},
        {"Just the number, 3 dp: median of 14, 9, 11, 20, 16", "SOLVED", "median", R"({"x":[14,9,11,20,16]})"},
        {"Harmonic mean of speeds 40, 60 and 45 km/h (3 sf)", "SOLVED", "harmonic_mean", R"({"x":[40,60,45]})"},
        {"Give the mean of 2.5, 3, 4 and 6 rounded to 3 decimal places.", "SOLVED", "mean", R"({"x":[2.5,3,4,6]})"},
        {"P(X = 3) for a Poisson distribution with mean 2, correct to 4 significant figures", "SOLVED", "poisson_exactly",
         R"({"lam":2,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "402 g, 398 g": a letter right after a number is the values' unit (grams),
// not Hedges' g; "g = 0.4" and a question that asks for g still name it.
TEST(RoundingAndScales, AUnitLetterAfterANumberNamesNoResult) {
    const ReplyCase cases[] = {
        {"mean of 402 g, 398 g, 405 g and 399 g", "SOLVED", "mean", R"({"x":[402,398,405,399]})"},
        {"Cohen's d and Hedges' g for x = 5, 6, 7, 8 and y = 3, 4, 5, 4", "SOLVED", "cohens_d",
         R"({"x":[5,6,7,8],"y":[3,4,5,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percent sign glued to a unit ("%RH") measures, it is no share.
TEST(RoundingAndScales, PercentSignOfAUnitIsNoShare) {
    expect_reply("Cp and Cpk: cellar humidity mean 61.2 %RH, sd 2.1, LSL 55, USL 70", "SOLVED", "process_capability",
                 R"({"mu":61.2,"sigma":2.1,"lsl":55,"usl":70})");
}

// "three cakes (lemon, ginger, plum) out of 10": the top of the scale after
// the names of what was rated, when it holds every value.
TEST(RoundingAndScales, OutOfAfterNamesInBrackets) {
    const ReplyCase cases[] = {
        {"Four judges each scored three cakes (lemon, ginger, plum) out of 10. Judge 1: 7, 5, 8; judge 2: 6, 6, 9; "
         "judge 3: 8, 4, 7; judge 4: 5, 5, 8. Friedman test: do the cakes differ?",
         "SOLVED", "friedman_test", R"({"data":[[7,5,8],[6,6,9],[8,4,7],[5,5,8]]})"},
        // A value above the top is no score on that scale.
        {"Four judges each scored three cakes (lemon, ginger, plum) out of 10. Judge 1: 7, 5, 18; judge 2: 6, 6, 9; "
         "judge 3: 8, 4, 7; judge 4: 5, 5, 8. Friedman test: do the cakes differ?",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(1 = best)": the number that keys a scale of ranks is no value; a value
// set equal to a letter is still one.
TEST(RoundingAndScales, ScaleKeyIsNoValue) {
    const ReplyCase cases[] = {
        {"I ranked 6 cafes for coffee (1 = best) and noted the price of a flat white. Rank: 2, 5, 1, 6, 3, 4. "
         "Price: 3.1, 2.6, 3.4, 2.4, 3.0, 2.8. What is the Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[2,5,1,6,3,4],"y":[3.1,2.6,3.4,2.4,3.0,2.8]})"},
        {"Judges scored 5 bakes (10 = highest): 7, 9, 4, 8, 6. Oven temperatures: 180, 200, 170, 190, 185. "
         "What is the Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[7,9,4,8,6],"y":[180,200,170,190,185]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
