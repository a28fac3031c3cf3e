// The question reader on descriptive statistics: the ways people ask for a
// summary of their own numbers, and the readings that must stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.h"
#include "ask_cases.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

// "The average distance from the average" is the mean absolute deviation,
// not the mean; the average alone is still the mean.
TEST(DescriptiveAsk, AverageDistanceFromTheAverage) {
    const ReplyCase cases[] = {
        {"What's the average distance from the average of 2, 6, 7, 9?", "SOLVED", "mean_absolute_deviation",
         R"({"x":[2,6,7,9]})"},
        {"mean abs deviation of 4 8 10 14", "SOLVED", "mean_absolute_deviation", R"({"x":[4,8,10,14]})"},
        {"What is the average of 2, 6, 7, 9?", "SOLVED", "mean", R"({"x":[2,6,7,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names typed in a hurry, with two letters swapped or a letter left out.
TEST(DescriptiveAsk, MisspeltNames) {
    const ReplyCase cases[] = {
        {"rnage of 4 9 2 7 11", "SOLVED", "range", R"({"x":[4,9,2,7,11]})"},
        {"moed of 3 3 5 8 3 9", "SOLVED", "mode", R"({"x":[3,3,5,8,3,9]})"},
        {"geomteric mean of 1.1 1.2 0.9 1.05", "SOLVED", "geometric_mean", R"({"x":[1.1,1.2,0.9,1.05]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values and weights said aloud, one pair after another with no comma
// between the pairs, are all read; written with commas they read as before.
TEST(DescriptiveAsk, WeightedPairsSaidAloud) {
    const ReplyCase cases[] = {
        {"weighted mean of sixty with weight two fifty with weight four and seventy with weight three", "SOLVED",
         "weighted_mean", R"({"x":[60,50,70],"w":[2,4,3]})"},
        {"weighted mean of 60 with weight 2, 50 with weight 4 and 70 with weight 3", "SOLVED", "weighted_mean",
         R"({"x":[60,50,70],"w":[2,4,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Decimals said aloud one after another: the digit right before the next
// "point" starts that number. A decimal of two digits said alone keeps both.
TEST(DescriptiveAsk, DecimalsSaidAloudInARow) {
    const ReplyCase cases[] = {
        {"geometric mean of one point two five one point one and zero point nine five", "SOLVED", "geometric_mean",
         R"({"x":[1.25,1.1,0.95]})"},
        {"variance of the sample seven point two six point eight eight point one and seven point five", "SOLVED",
         "sample_variance", R"({"x":[7.2,6.8,8.1,7.5]})"},
        {"sample standard deviation of two point five, three point one and four point two five", "SOLVED",
         "sample_standard_deviation", R"({"x":[2.5,3.1,4.25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table pasted with a name or a row number before each value gives one
// list of the values.
TEST(DescriptiveAsk, TablesWithALabelColumn) {
    const ReplyCase cases[] = {
        {"Store | Visitors\nNorth | 120\nSouth | 95\nEast | 130\nWest | 105\nGeometric mean of the visitors?", "SOLVED",
         "geometric_mean", R"({"x":[120,95,130,105]})"},
        {"Town\tRainfall\nLeeds\t61\nYork\t58\nHull\t49\nDerby\t66\nWhat is the median rainfall?", "SOLVED", "median",
         R"({"x":[61,58,49,66]})"},
        {"Lane | Swimmers\n1 | 14\n2 | 9\n3 | 11\n4 | 12\nWhat is the mean number of swimmers?", "SOLVED", "mean",
         R"({"x":[14,9,11,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A column of numbers pasted under its name, with the request on the line
// after: the request is what follows the column. Words joined on to the run
// ("of my heights") still go on with the sentence.
TEST(DescriptiveAsk, RequestAfterAPastedColumn) {
    const ReplyCase cases[] = {
        {"Bounce height\n41\n38\n45\n40\n43\nsample variance please", "SOLVED", "sample_variance",
         R"({"x":[41,38,45,40,43]})"},
        {"pH\n6.8\n7.1\n6.9\n7.3\nSE of mean?", "SOLVED", "standard_error_of_mean", R"({"x":[6.8,7.1,6.9,7.3]})"},
        {"standard deviation 3 4 5 6 of my heights", "SOLVED", "sample_standard_deviation", R"({"x":[3,4,5,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One value after each of the numbers 1), 2), 3), ... is one list; several
// values after each number are lists of their own, as before.
TEST(DescriptiveAsk, NumberedSingleValues) {
    const ReplyCase cases[] = {
        {"Rainfall in mm for 5 months: 1) 64  2) 81  3) 57  4) 42  5) 38. What is the mean monthly rainfall?",
         "SOLVED", "mean", R"({"x":[64,81,57,42,38]})"},
        {"1) 14 16 15, 2) 10 20 12, 3) 11 13 9: one-way ANOVA", "SOLVED", "one_way_anova",
         R"({"g1":[14,16,15],"g2":[10,20,12],"g3":[11,13,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday names: "most common", a spread relative to the average, "pop variance".
TEST(DescriptiveAsk, EverydayAndMisspeltNamesOfSummaries) {
    const ReplyCase cases[] = {
        {"what's the most common score: 4, 6, 6, 7, 9", "SOLVED", "mode", R"({"x":[4,6,6,7,9]})"},
        {"how big is the spread relative to the average for these times: 4.5, 5.2, 3.9, 4.8", "SOLVED",
         "coefficient_of_variation", R"({"x":[4.5,5.2,3.9,4.8]})"},
        {"pop variance 2 4 6 8 10", "SOLVED", "population_variance", R"({"x":[2,4,6,8,10]})"},
        {"coeficient of variaton of 12 18 9 15 21", "SOLVED", "coefficient_of_variation", R"({"x":[12,18,9,15,21]})"},
        {"what is the 40th percentle of 3 5 7 9 11 13", "SOLVED", "percentile", R"({"x":[3,5,7,9,11,13],"p":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names said again in another row are the levels of a table of counts.
TEST(DescriptiveAsk, RepeatedNamesAreTableLevels) {
    const ReplyCase cases[] = {
        {"men: tram 30 bus 25 bike 15; women: tram 28 bus 33 bike 21. chi-square test of independence", "SOLVED",
         "chi_square_independence", R"({"table":[[30,25,15],[28,33,21]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers from 0 in the first column are values (a count of faults), not
// row numbers: the counts beside them are not read as a list on their own,
// but as the frequencies of the faults the mean is asked of.
TEST(DescriptiveAsk, CountedValuesAreNoRowNumbers) {
    expect_reply("faults per chip | chips\n0 | 40\n1 | 25\n2 | 9\n3 | 6\nmean and standard deviation of faults per chip?",
                 "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[40,25,9,6]})");
}

// A number before "decimal places", "d.p.", "dp" or "sig figs" says how to
// round the answer; a number before "places" without "to" is still a value.
TEST(DescriptiveAsk, RoundingRequestIsNoValue) {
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

// Spreadsheet function names: the letter after the dot tells the sample
// from the population.
TEST(DescriptiveAsk, SpreadsheetFunctionNames) {
    const ReplyCase cases[] = {
        {"STDEV.P of 5, 7, 9, 11", "SOLVED", "population_standard_deviation", R"({"x":[5,7,9,11]})"},
        {"STDEV.S of 5, 7, 9, 11", "SOLVED", "sample_standard_deviation", R"({"x":[5,7,9,11]})"},
        {"VAR.P of 2, 4, 4, 6", "SOLVED", "population_variance", R"({"x":[2,4,4,6]})"},
        {"VAR.S of 2, 4, 4, 6", "SOLVED", "sample_variance", R"({"x":[2,4,4,6]})"},
        {"GEOMEAN of 1.2; 1.5; 0.9", "SOLVED", "geometric_mean", R"({"x":[1.2,1.5,0.9]})"},
        {"HARMEAN of 40, 50 and 60", "SOLVED", "harmonic_mean", R"({"x":[40,50,60]})"},
        {"what do SKEW and KURT give for 3, 4, 4, 5, 9", "SOLVED", "skewness_kurtosis", R"({"x":[3,4,4,5,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "CV" in any case names the coefficient of variation; an abbreviation many
// capabilities share ("SD") does not name one on its own.
TEST(DescriptiveAsk, AbbreviationOwnedByOneCapability) {
    const ReplyCase cases[] = {
        {"CV 14 18 11 16", "SOLVED", "coefficient_of_variation", R"({"x":[14,18,11,16]})"},
        {"cv of 3.1, 2.8, 3.6", "SOLVED", "coefficient_of_variation", R"({"x":[3.1,2.8,3.6]})"},
        {"mean 14 18 11 16", "SOLVED", "mean", R"({"x":[14,18,11,16]})"},
        {"SD 14 18 11 16", "NEEDS_INPUT", "sample_standard_deviation", R"({"x":[14,18,11,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "1.5 x IQR" is the rule's own constant, written with a letter x for times.
TEST(DescriptiveAsk, RuleConstantWithLetterTimes) {
    const ReplyCase cases[] = {
        {"outliers by the 1.5 x IQR rule in 10, 12, 11, 13, 35, 12, 11", "SOLVED", "iqr_outliers",
         R"({"x":[10,12,11,13,35,12,11]})"},
        {"outliers by the 1.5 IQR rule in 10, 12, 11, 13, 35, 12, 11", "SOLVED", "iqr_outliers",
         R"({"x":[10,12,11,13,35,12,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names with two letters swapped or a letter dropped, and a short form.
TEST(DescriptiveAsk, MoreMisspeltAndShortNames) {
    const ReplyCase cases[] = {
        {"mdoe of 4, 4, 6, 7", "SOLVED", "mode", R"({"x":[4,4,6,7]})"},
        {"aveage of 10, 20, 30", "SOLVED", "mean", R"({"x":[10,20,30]})"},
        {"geo mean of 2, 8 and 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A lone number in a sentence that reports what someone says or claims is
// the claim to check, not a value; a sentence that holds the values is data.
TEST(DescriptiveAsk, ClaimToCheckIsNoValue) {
    const ReplyCase cases[] = {
        {"My brother says the typical bus delay is under 5 minutes. Delays were 3, 9, 4, 12, 6 and 2 minutes. What's "
         "the median?",
         "SOLVED", "median", R"({"x":[3,9,4,12,6,2]})"},
        {"My brother says his delays were 3, 9, 4, 12 and 6 minutes. What's the median?", "SOLVED", "median",
         R"({"x":[3,9,4,12,6]})"},
        {"Auditor here: the expense claims came to €86, €142, €65 and €118. What's the median claim?", "SOLVED", "median",
         R"({"x":[86,142,65,118]})"},
        {"Our supplier claims 25% red, 25% blue and 50% green. We counted 30 red, 20 blue and 50 green. Goodness of fit "
         "test?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,20,50],"proportions":[0.25,0.25,0.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "test scores", "exam results" with the values stated say what was measured.
TEST(DescriptiveAsk, MarksOfATestAreTheData) {
    const ReplyCase cases[] = {
        {"range of our test scores: 55, 61, 70, 48, 66", "SOLVED", "range", R"({"x":[55,61,70,48,66]})"},
        {"what's the median of the test results: 62, 58, 71, 66, 49", "SOLVED", "median", R"({"x":[62,58,71,66,49]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(£000)", "in $000s": three zeros after a currency sign or in brackets of
// their own say the values are in thousands; they are no value. A money
// amount written with its sign is still a value.
TEST(DescriptiveAsk, ThousandsNoteIsNoValue) {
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

// A percentage said again with the value an input already holds ("the 20%
// trimmed mean, cutting 20% from each end") is that input twice; a different
// percentage is still a value of its own that no input takes.
TEST(DescriptiveAsk, PercentSaidTwice) {
    const ReplyCase cases[] = {
        {"Find the 20% trimmed mean, cutting 20% from each end: 3, 5, 6, 7, 8, 9, 10, 12, 14, 40", "SOLVED",
         "trimmed_mean", R"({"x":[3,5,6,7,8,9,10,12,14,40],"proportion":0.2})"},
        {"Roughly 80% of calls end quickly. Call lengths: 4, 6, 3, 9, 7, 5, 11, 8. What is the 80th percentile?",
         "SOLVED", "percentile", R"({"x":[4,6,3,9,7,5,11,8],"p":80})"},
        {"Find the 20% trimmed mean, cutting 10% from each end: 3, 5, 6, 7, 8, 9, 10, 12, 14, 40", "NEEDS_INPUT",
         "trimmed_mean", nullptr},
        {"Roughly 70% of calls end quickly. Call lengths: 4, 6, 3, 9, 7, 5, 11, 8. What is the 80th percentile?",
         "NEEDS_INPUT", "percentile", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The word right before each of two lists says which is which ("values ...
// freqs ...", "frequencies ... for values ..."), whatever words stand further
// back; two lists with no such word, or the same word twice, stay open.
TEST(DescriptiveAsk, ListsToldByTheWordBeforeThem) {
    const ReplyCase cases[] = {
        {"frequency table values 5 10 15 20 freqs 4 6 7 3: mean and standard deviation", "SOLVED",
         "frequency_table_statistics", R"({"x":[5,10,15,20],"f":[4,6,7,3]})"},
        {"frequency table: frequencies 4 6 7 3 for values 5 10 15 20, mean and standard deviation", "SOLVED",
         "frequency_table_statistics", R"({"x":[5,10,15,20],"f":[4,6,7,3]})"},
        {"weighted mean, values 3.5 4.0 2.5 weights 2 5 3", "SOLVED", "weighted_mean",
         R"({"x":[3.5,4.0,2.5],"w":[2,5,3]})"},
        {"frequency table 5 10 15 20 and 4 6 7 3, mean and standard deviation", "NEEDS_INPUT",
         "frequency_table_statistics", nullptr},
        {"frequency table values 5 10 15 20 values 4 6 7 3, mean and standard deviation", "NEEDS_INPUT",
         "frequency_table_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A terse request after a colon may say "sd" for the standard deviation.
TEST(DescriptiveAsk, SdInATerseRequest) {
    const ReplyCase cases[] = {
        {"values 1 2 3 4, frequencies 6 9 3 2: mean and sd", "SOLVED", "frequency_table_statistics",
         R"({"x":[1,2,3,4],"f":[6,9,3,2]})"},
        {"values 1 2 3 4, frequencies 6 9 3 2: mean, sd", "SOLVED", "frequency_table_statistics",
         R"({"x":[1,2,3,4],"f":[6,9,3,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A short name with its words spelled out in brackets ("MAD (mean absolute
// deviation)") is the capability those words name; the short name alone
// keeps its usual reading.
TEST(DescriptiveAsk, ShortNameSpelledOutInBrackets) {
    const ReplyCase cases[] = {
        {"our worksheet wants the MAD (mean absolute deviation) of 3, 9, 11, 14, 6", "SOLVED", "mean_absolute_deviation",
         R"({"x":[3,9,11,14,6]})"},
        {"our worksheet wants the MAD (median absolute deviation) of 3, 9, 11, 14, 6", "SOLVED",
         "median_absolute_deviation", R"({"x":[3,9,11,14,6]})"},
        {"What is the MAD of 3, 9, 11, 14, 6?", "SOLVED", "median_absolute_deviation", R"({"x":[3,9,11,14,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Weights of the parcels in kg: ..." names what was measured: with one list
// and no word of weighting, the mean is the plain mean. Weights said with
// "with" or "weighted" still ask for a weighted mean.
TEST(DescriptiveAsk, WeightsThatAreTheValues) {
    const ReplyCase cases[] = {
        {"Weights of the parcels in kg: 2.4, 3.1, 1.8, 2.9. Mean?", "SOLVED", "mean", R"({"x":[2.4,3.1,1.8,2.9]})"},
        {"Puppy weights in grams: 410, 455, 390, 470. What is the average weight?", "SOLVED", "mean",
         R"({"x":[410,455,390,470]})"},
        {"What is the weighted mean of 2.4, 3.1, 1.8, 2.9?", "NEEDS_INPUT", "weighted_mean", nullptr},
        {"average of 60, 75, 90 with weights 3, 2, 1", "SOLVED", "weighted_mean", R"({"x":[60,75,90],"w":[3,2,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A summary's textbook formula written as the request is read as the
// summary's name: "max(y) - min(y)", "(1/n) Σ|xi - x̄|", "(∏xi)^(1/n)",
// "n / Σ(1/xi)", "Σwx/Σw", "s/√n". The same signs inside a larger formula,
// or a sum with no division by n, are not read so.
TEST(DescriptiveAsk, FormulaWrittenAsTheRequest) {
    const ReplyCase cases[] = {
        {"Data y = {3, 8, 5, 12}. What is max(y) - min(y)?", "SOLVED", "range", R"({"x":[3,8,5,12]})"},
        {"For the list 6, 2, 9, 4 find (1/n) Σ|xi - x̄|", "SOLVED", "mean_absolute_deviation", R"({"x":[6,2,9,4]})"},
        {"For the list 6, 2, 9, 4 find Σ|xi - mean| / n", "SOLVED", "mean_absolute_deviation", R"({"x":[6,2,9,4]})"},
        {"MAD = (1/n) Σ |xi − x̄| for x = {3, -2, 5, 1}", "SOLVED", "mean_absolute_deviation", R"({"x":[3,-2,5,1]})"},
        {"Compute (Πxi)^(1/n) for 2, 8, 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"G = (x1·x2·…·xn)^(1/n) for x = 2, 8, 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"y = (4, 7, 1); G = (∏xᵢ)^(1/n) = ?", "SOLVED", "geometric_mean", R"({"x":[4,7,1]})"},
        {"n / Σ(1/xi) for speeds 40, 60, 30", "SOLVED", "harmonic_mean", R"({"x":[40,60,30]})"},
        {"x = {5, 10, 20}; H = n / Σ(1/xᵢ) = ?", "SOLVED", "harmonic_mean", R"({"x":[5,10,20]})"},
        {"values 3, 9, 4 with weights 2, 1, 5: find Σwx / Σw", "SOLVED", "weighted_mean",
         R"({"x":[3,9,4],"w":[2,1,5]})"},
        {"values 3, 9, 4 with weights 2, 1, 5: find sum(w*x)/sum(w)", "SOLVED", "weighted_mean",
         R"({"x":[3,9,4],"w":[2,1,5]})"},
        {"x: 1 2 3 4 f: 3 6 2 1. Find Σfx/Σf and s.", "SOLVED", "frequency_table_statistics",
         R"({"x":[1,2,3,4],"f":[3,6,2,1]})"},
        {"For the sample 10, 12, 9, 14, 11 compute s/√n", "SOLVED", "standard_error_of_mean",
         R"({"x":[10,12,9,14,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Not these summaries' formulas: two sets' extremes, a t statistic.
    const struct {
        const char* question;
        const char* not_capability;
    } near[] = {
        {"What is max(x) - min(y) for x = 3, 8 and y = 5, 12?", "range"},
        {"t = (xbar - mu0)/(s/√n) with xbar 52, mu0 50, s 4, n 16", "standard_error_of_mean"},
        {"For the list 6, 2, 9, 4 find Σ|xi - x̄|", "mean_absolute_deviation"},
    };
    for (const auto& c : near) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").is_string() &&
                     r.get("capability").as_string() == c.not_capability)
            << c.question << "\n" << json::write(r);
    }
}

// A summary's letter set equal to a question mark asks for that summary
// ("s = ?", "s^2 = ?", "σ² = ?", "Mo = ?", "z = ?"), and "x̄ and s" asked
// together are the mean and the standard deviation. A letter given a value,
// or a "z = ?" beside a test's letters, is not read so.
TEST(DescriptiveAsk, SummaryAskedByItsLetter) {
    const ReplyCase cases[] = {
        {"x = (2.4, 3.1, 2.8), s = ? (use n-1)", "SOLVED", "sample_standard_deviation", R"({"x":[2.4,3.1,2.8]})"},
        {"x = (45.2, 47.8, 44.1, 49.3); s^2 = ?", "SOLVED", "sample_variance", R"({"x":[45.2,47.8,44.1,49.3]})"},
        {"x = (45.2, 47.8, 44.1, 49.3); s² = ?", "SOLVED", "sample_variance", R"({"x":[45.2,47.8,44.1,49.3]})"},
        {"σ² = ? for the population 1.8, 2.4, 2.1, 3.0", "SOLVED", "population_variance", R"({"x":[1.8,2.4,2.1,3.0]})"},
        {"x = (1.5, 2.0, 2.0, 3.5); Mo = ?", "SOLVED", "mode", R"({"x":[1.5,2.0,2.0,3.5]})"},
        {"x = 0.342, μ = 0.318, σ = 0.011, z = ?", "SOLVED", "z_score", R"({"x":0.342,"mu":0.318,"sigma":0.011})"},
        {"X = 1340, μ = 1500, σ = 120 → z?", "SOLVED", "z_score", R"({"x":1340,"mu":1500,"sigma":120})"},
        {"x: 10, 20, 30, 40; f: 5, 12, 8, 3. Find x̄ and s for this frequency distribution.", "SOLVED",
         "frequency_table_statistics", R"({"x":[10,20,30,40],"f":[5,12,8,3]})"},
        {"xbar = 52, μ0 = 50, σ = 4, n = 16, z = ?", "SOLVED", "z_test_mean",
         R"({"xbar":52,"mu0":50,"sigma":4,"n":16})"},
        {"Given x̄ and s = 4.2 for n = 10 find the standard error", "NEEDS_INPUT", "standard_error_of_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values said to be a sample ("of a sample", "sample varience") are read by
// the sample's capability even when its name is misspelt; "not a sample" or
// a question that says "population" keeps the population's reading.
TEST(DescriptiveAsk, SampleSaidLoosely) {
    const ReplyCase cases[] = {
        {"standart deviaton of a sample: pulse 64 70 73 81 66 69 bpm", "SOLVED", "sample_standard_deviation",
         R"({"x":[64,70,73,81,66,69]})"},
        {"sample varience please, cups sold per hour: 4, 7, 5, 9, 6", "SOLVED", "sample_variance",
         R"({"x":[4,7,5,9,6]})"},
        {"All 5 of our shops, not a sample: 42, 38, 51, 45, 47. Give the population standard deviation.", "SOLVED",
         "population_standard_deviation", R"({"x":[42,38,51,45,47]})"},
        {"population standard deviation of the sample 4, 8, 6, 5", "SOLVED", "population_standard_deviation",
         R"({"x":[4,8,6,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A unit letter in brackets after the plural noun of what was measured
// ("weights (g)") is no capability's letter; "Hedges (g)" and an effect
// size's "(d)" still name theirs.
TEST(DescriptiveAsk, UnitLetterInBracketsAfterTheMeasure) {
    const ReplyCase cases[] = {
        {"Find the mean of the apple weights (g) 152, 160, 148, 171", "SOLVED", "mean", R"({"x":[152,160,148,171]})"},
        {"Chick weights (g): 41, 48, 45, 52. Mean?", "SOLVED", "mean", R"({"x":[41,48,45,52]})"},
        {"Hedges (g) for 3, 5, 4, 6 versus 7, 8, 6, 9", "SOLVED", "cohens_d", R"({"x":[3,5,4,6],"y":[7,8,6,9]})"},
        {"effect size (d): group A 3, 5, 4, 6 and group B 7, 8, 6, 9", "SOLVED", "cohens_d",
         R"({"x":[3,5,4,6],"y":[7,8,6,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Once the mean and the standard deviation are read, the one number left,
// right after "of", "for" or a word of weighing or scoring, is the value whose
// z-score is asked. A number left elsewhere ("Lane 6") is not.
TEST(DescriptiveAsk, ValueLeftForAZScore) {
    const ReplyCase cases[] = {
        {"standard score of 41, mean 35, sd 3.5", "SOLVED", "z_score", R"({"x":41,"mu":35,"sigma":3.5})"},
        {"standard score for 23 when the mean is 30 and the sd is 5", "SOLVED", "z_score", R"({"x":23,"mu":30,"sigma":5})"},
        {"z score of a parcel weighing 2.9 kg when mean weight is 3.4 kg and standard deviation 0.45 kg", "SOLVED",
         "z_score", R"({"x":2.9,"mu":3.4,"sigma":0.45})"},
        {"z score for a monthly gas bill of $148 when the average is $120 and the standard deviation $16", "SOLVED",
         "z_score", nullptr},
        {"Lane 6: the mean time is 63.4 s with standard deviation 2.5 s. z score?", "NEEDS_INPUT", "z_score", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "72, 80 and 68, with ...": after numbers parted by commas, the one after
// "and" ends the list though a comma and words follow. A number after that
// comma ("3, 5 and 7, 9, 11") still leaves the run as it was.
TEST(DescriptiveAsk, ListEndedByAndBeforeAComma) {
    const ReplyCase cases[] = {
        {"Four shops have mean daily sales of 410, 385 and 440, with 12, 9 and 15 staff respectively. Find the overall "
         "mean, weighting each shop by its staff.",
         "SOLVED", "weighted_mean", R"({"x":[410,385,440],"w":[12,9,15]})"},
        {"The readings were 4.1, 3.8 and 4.4, as I noted. What is their median?", "SOLVED", "median",
         R"({"x":[4.1,3.8,4.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which list weighs which: the words right after a list ("2, 4 and 3 credit
// hours") and "credit-weighted" name the weights' list; "the weighted grade"
// names the values'. Without such a word it stays open.
TEST(DescriptiveAsk, WeightsListNamedByWordsAfterIt) {
    const ReplyCase cases[] = {
        {"My grades were 2.3, 3.7 and 3.3 in units worth 2, 4 and 3 credit hours. What is my weighted grade average?",
         "SOLVED", "weighted_mean", R"({"x":[2.3,3.7,3.3],"w":[2,4,3]})"},
        {"She took units of 20, 10 and 30 credits and got 55, 68 and 61. What is her credit-weighted mean mark?",
         "SOLVED", "weighted_mean", R"({"x":[55,68,61],"w":[20,10,30]})"},
        {"Weighted mean of 20, 10 and 30 and 55, 68 and 61?", "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A data set's percentile written in words ("the seventieth percentile",
// "the seventy-fifth percentile") or as "P40 of ..." is the percentile asked;
// a plain ordinal of something else ("the sixth value") is not.
TEST(DescriptiveAsk, PercentileWrittenInWords) {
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
TEST(DescriptiveAsk, NumberOfWhatTheAskedResultIsOf) {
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
TEST(DescriptiveAsk, PercentileShortForms) {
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

// "What time marks the 30th percentile?": a rank the median's own keyword
// does not give goes to the percentile of the data, though other words of
// the setting leave both readings in doubt.
TEST(DescriptiveAsk, OtherRankThanTheMedians) {
    const ReplyCase cases[] = {
        {"Our club (founded 1990, 400 members) timed 7 runners on the 5 km loop: 21.4, 24.9, 19.8, 26.3, 22.7, 23.5, "
         "20.6 minutes. What time marks the 30th percentile?",
         nullptr, "percentile", nullptr},
        {"Runners' times: 21.4, 24.9, 19.8, 26.3, 22.7, 23.5, 20.6 minutes. What is the median, the 50th percentile?",
         nullptr, "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table of values and their counts written in words ("0 nights: 14
// guests, 1 night: 9", "2 faults on 6 machines, 3 on 4", "seen by 11
// people", "size 38 sold 3 pairs", "1 visit – 30 people, 2 – 18") is the
// frequency table asked, though the question says only "mean and SD". Pairs
// joined by different words stay open.
TEST(DescriptiveAsk, FrequencyTableWrittenInWords) {
    const ReplyCase cases[] = {
        {"Our hostel asked 40 guests how many nights they stayed: 1 night: 14 guests, 2 nights: 11, 3 nights: 9, 4 "
         "nights: 6. What are the mean and SD?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[14,11,9,6]})"},
        {"A tyre shop counted punctures per bike: 0 punctures on 18 bikes, 1 on 10, 2 on 5, 3 on 2. What are the mean "
         "and standard deviation?",
         nullptr, "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[18,10,5,2]})"},
        {"Each walker said how many deer they spotted: 0 spotted by 9 walkers, 1 by 12, 2 by 6 and 3 by 3. Find the "
         "mean and standard deviation.",
         nullptr, "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[9,12,6,3]})"},
        {"A shoe shop logged its Monday sales: size 38 sold 3 pairs, size 39 sold 7, size 40 sold 10, size 41 sold 5. "
         "What are the mean and standard deviation of the sizes sold?",
         nullptr, "frequency_table_statistics", R"({"x":[38,39,40,41],"f":[3,7,10,5]})"},
        {"Gym visits last week per member: 1 visit – 30 members, 2 – 18, 3 – 9, 4 – 3. Give the mean and standard "
         "deviation.",
         nullptr, "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[30,18,9,3]})"},
        // Not a table: one list of values, its mean and SD.
        {"Find the mean and standard deviation of 4, 7, 9, 12 and 15.", nullptr, "sample_standard_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Weights written beside each value: "lab 70 (weight 20%)" gives the share
// 0.2; "team A (12 players) averaged 7.5" gives the average after the count
// it is taken over; "size-weighted" says "weighted". A number after "round"
// numbers an item and weighs nothing.
TEST(DescriptiveAsk, WeightsBesideEachValue) {
    const ReplyCase cases[] = {
        {"My module mark: lab 70 (weight 20%), essay 62 (weight 30%), exam 55 (weight 50%). What is my weighted "
         "average?",
         "SOLVED", "weighted_mean", R"({"x":[70,62,55],"w":[0.2,0.3,0.5]})"},
        {"Team A (12 players) averaged 7.5, team B (15 players) averaged 6.8 and team C (9 players) averaged 8.1. "
         "What is the overall weighted mean rating?",
         "SOLVED", "weighted_mean", R"({"x":[7.5,6.8,8.1],"w":[12,15,9]})"},
        {"Funds returned 4.1% with weight 0.5, 6.3% with weight 0.3 and 2.2% with weight 0.2. What is the weighted "
         "average return?",
         nullptr, "weighted_mean", R"({"x":[4.1,6.3,2.2],"w":[0.5,0.3,0.2]})"},
        {"Two orchards gave 5.5, 6.2 and 4.8 tonnes per hectare, over 10, 6 and 14 hectares respectively. What is the "
         "size-weighted mean yield?",
         nullptr, "weighted_mean", nullptr},
        {"She scored 12 in round 1, 15 in round 2 and 9 in round 3, and the rounds count 1, 2 and 2 times. What is "
         "her weighted average?",
         nullptr, "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The round numbers are never read as the weights.
    for (const char* q : {"She scored 12 in round 1, 15 in round 2 and 9 in round 3. What is her weighted average?",
                          "She scored 12 in round 1, 15 in round 2 and 9 in round 3, and the rounds count 1, 2 and 2 "
                          "times. What is her weighted average?"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q;
        EXPECT_NE(json::write(r.get("inputs").get("w")), "[1,2,3]") << q;
    }
}

// The share a trimmed mean cuts from each end in words or as a fraction
// ("a fifth", "1/8"), or the same percentage said twice ("a 10% trimmed
// mean, 10% off each end"). Two different percentages stay open.
TEST(DescriptiveAsk, TrimShareInWordsOrSaidTwice) {
    const ReplyCase cases[] = {
        {"Give me the trimmed mean with a fifth cut off each end: 12, 15, 11, 40, 14, 13, 16, 2, 15, 14", "SOLVED",
         "trimmed_mean", R"({"x":[12,15,11,40,14,13,16,2,15,14],"proportion":0.2})"},
        {"Trim 1/8 from each end of 3, 9, 4, 5, 6, 5, 30, 4 and take the trimmed mean.", nullptr, "trimmed_mean",
         R"({"x":[3,9,4,5,6,5,30,4],"proportion":0.125})"},
        {"10% trimmed mean (10% off each end) of 7, 8, 6, 9, 25, 7, 8, 1, 7, 8", "SOLVED", "trimmed_mean",
         R"({"x":[7,8,6,9,25,7,8,1,7,8],"proportion":0.1})"},
        {"Trimmed mean of 7, 8, 6, 9, 25, 7, 8, 1, 7, 8: cut 10% off the top and 20% off the bottom", "NEEDS_INPUT",
         "trimmed_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A z-score's mean and value left after the spread is read: the number a
// word of the mean ("the mean of ... is", "centred on") stands before in its
// sentence is the mean, the other the value. With a mean word before both,
// which is which stays open.
TEST(DescriptiveAsk, ZScoreMeanAndValueBySentence) {
    const ReplyCase cases[] = {
        {"the mean of the length of bolts is 80 mm and the standard deviation is 2 mm. one bolt measures 85 mm. what "
         "is its z-score?",
         nullptr, "z_score", R"({"x":85,"mu":80,"sigma":2})"},
        {"Adult heights are centred on 170 cm with an SD of 8 cm. My brother is 186 cm tall - what is his z-score?",
         nullptr, "z_score", R"({"x":186,"mu":170,"sigma":8})"},
        {"The mean of group A is 80 and the mean of group B is 85, with standard deviation 2. What is the z-score?",
         nullptr, "z_score", R"({"sigma":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the z score of sixty four if ...": a number in words right after "z score
// of" is the value, as in digits; a spelled count of things elsewhere ("a
// class of twenty pupils") is not.
TEST(DescriptiveAsk, ZScoreOfASpelledValue) {
    const ReplyCase cases[] = {
        {"what is the z score of sixty four if the mean is fifty and the standard deviation is seven", "SOLVED", "z_score",
         R"({"x":64,"mu":50,"sigma":7})"},
        {"In a class of twenty pupils the mean is 50 and the SD is 7. What is the z score?", "NEEDS_INPUT", "z_score",
         R"({"mu":50,"sigma":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the relative dispersion": the coefficient of variation's other name. A
// plain SD stays the standard deviation.
TEST(DescriptiveAsk, RelativeSpreadNames) {
    const ReplyCase cases[] = {
        {"Yields were 31, 27, 35, 30, 29. Give the relative dispersion of the yields.", nullptr,
         "coefficient_of_variation", R"({"x":[31,27,35,30,29]})"},
        {"What is the SD of 8.1, 7.6, 9.0, 8.4?", "SOLVED", "sample_standard_deviation", R"({"x":[8.1,7.6,9.0,8.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "62cm 75cm 58cm": values parted by blanks alone, each with the same unit
// glued to it, are one list as if commas parted them. A run of two, a unit
// that changes or a number the unit is not glued to ends the run.
TEST(DescriptiveAsk, BlankRunOfValuesWithGluedUnits) {
    const ReplyCase cases[] = {
        {"whats the range of the sunflower heights 143cm 167cm 152cm 171cm 160cm", "SOLVED", "range",
         R"({"x":[143,167,152,171,160]})"},
        {"median wait 12min 18min 9min 25min 14min", "SOLVED", "median", R"({"x":[12,18,9,25,14]})"},
        {"sample standard deviation of rod diameters 6.1mm 5.8mm 6.3mm 6.0mm", "SOLVED", "sample_standard_deviation",
         R"({"x":[6.1,5.8,6.3,6.0]})"},
        // the same run written with commas reads the same
        {"whats the range of the sunflower heights 143cm, 167cm, 152cm, 171cm, 160cm", "SOLVED", "range",
         R"({"x":[143,167,152,171,160]})"},
        // a count after the run, with no unit of its own, is not a value of it
        {"mean weight of the parcels 12kg 15kg 11kg 14kg sent in 3 boxes", nullptr, "mean", R"({"x":[12,15,11,14]})"},
        // plain numbers parted by blanks stay one list
        {"mean of 3 9 4 1 7", "SOLVED", "mean", R"({"x":[3,9,4,1,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an unbiased estimate of the population variance" is the sample variance
// (divisor n - 1) however the population is named. A plain variance of the
// whole population and a plain SD keep their own capabilities.
TEST(DescriptiveAsk, UnbiasedEstimateIsSampleVariance) {
    const ReplyCase cases[] = {
        {"Misprints on nine pages were 2, 0, 4, 1, 3, 1, 5, 0, 2. Find an unbiased estimate of the population variance.",
         nullptr, "sample_variance", R"({"x":[2,0,4,1,3,1,5,0,2]})"},
        {"Give an unbiased estimate of the variance of 12.1, 11.8, 12.6, 12.0, 12.3", "SOLVED", "sample_variance",
         R"({"x":[12.1,11.8,12.6,12.0,12.3]})"},
        {"Waiting times in minutes 14, 19, 11, 22, 17, 15: what is the SD?", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,19,11,22,17,15]})"},
        {"All 6 branches are included: 12.1, 11.8, 12.6, 12.0, 12.3, 12.2. Find the population variance.", "SOLVED",
         "population_variance", R"({"x":[12.1,11.8,12.6,12.0,12.3,12.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How many standard deviations below the mean", "how many SDs above the
// average" ask for the z-score; a normal written as
// N(mean, sd²) gives it its mean and SD, and percents keep their numbers, as
// the z-score is the same on any scale. A chance asked of the same normal
// stays a normal probability.
TEST(DescriptiveAsk, DeviationsFromTheMeanAreTheZScore) {
    const ReplyCase cases[] = {
        {"Jo ran the course in 41.5 minutes; runners averaged 46 minutes with an SD of 3. How many standard deviations "
         "below the mean was Jo?",
         "SOLVED", "z_score", R"({"x":41.5,"mu":46,"sigma":3})"},
        {"How many SDs is 130 above the average if the average is 100 and the SD is 15?", "SOLVED", "z_score",
         R"({"x":130,"mu":100,"sigma":15})"},
        {"Weights are N(70, 8²). Find the z-score of a weight of 82 kg.", "SOLVED", "z_score",
         R"({"x":82,"mu":70,"sigma":8})"},
        {"Heights of women are normal with mean 162 cm and standard deviation 6.5 cm. Ann is 174 cm tall. Find the "
         "z-score of Ann's height.",
         "SOLVED", "z_score", R"({"x":174,"mu":162,"sigma":6.5})"},
        {"Inflation was 4.1% this year; the mean over decades is 2.9% with an SD of 0.8%. How many SDs above the mean "
         "is this year?",
         "SOLVED", "z_score", R"({"x":4.1,"mu":2.9,"sigma":0.8})"},
        // a chance asked of the same normal
        {"Weights are N(70, 8²). What is the probability that a weight exceeds 82?", "SOLVED", "normal_probability_above",
         R"({"x":82,"mu":70,"sigma":8})"},
        {"Heights are normal with mean 162 and SD 6.5. What proportion are below 174?", "SOLVED",
         "normal_probability_below", R"({"x":174,"mu":162,"sigma":6.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two lists of values and their counts or weights: the thing the mean is
// "of" ("mean and SD of goals per match") and the verb of the averaged noun
// ("yielded ..." beside "the mean yield") name the values' list, wherever it
// stands. A column of counts named first stays the counts.
TEST(DescriptiveAsk, ListOfTheAveragedThingIsTheValues) {
    const ReplyCase cases[] = {
        {"Pets: 0, 1, 2, 3; Households: 14, 22, 9, 5. What is the mean number of pets per household and the standard "
         "deviation?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[14,22,9,5]})"},
        {"Households: 14, 22, 9, 5; Pets: 0, 1, 2, 3. Find the mean and SD of the pets.", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[14,22,9,5]})"},
        {"Cars\tStreets\n0\t3\n1\t11\n2\t7\n3\t2\nMean and SD of cars per street?", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[3,11,7,2]})"},
        {"Orchards of 4, 6 and 10 ha yielded 21, 18 and 25 tonnes per hectare. What is the area-weighted mean yield?",
         nullptr, "weighted_mean", R"({"x":[21,18,25],"w":[4,6,10]})"},
        {"Plots of 3, 5 and 2 acres yielded 41, 38 and 45 bushels per acre. What is the mean yield weighted by plot "
         "size?",
         "SOLVED", "weighted_mean", R"({"x":[41,38,45],"w":[3,5,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "marks out of 5" before a table of marks and their counts: the top of the
// scale holds the marks, not their counts, and is no value. Ratings out of a
// number and a binomial's "8 out of 10" read as before.
TEST(DescriptiveAsk, TopOfTheMarkingScaleIsNoValue) {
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

// "Faces 1 to 6 came up 8, 11, ... times": the whole values from one number
// to the other, followed in the sentence by as many counts ending on
// "times", are a frequency table. Counts of another number are not.
TEST(DescriptiveAsk, RangeOfValuesWithTheirCounts) {
    const ReplyCase cases[] = {
        {"Household sizes 1 to 5 occurred 14, 22, 19, 9 and 4 times. Find the mean and standard deviation.", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4,5],"f":[14,22,19,9,4]})"},
        {"Number of pets 0 to 3 was reported 6, 9, 11 and 4 times respectively. Mean and SD please.", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[6,9,11,4]})"},
        {"Rate the items 1 to 5. Ratings: 4, 3, 5, 2, 4. What is the mean?", "SOLVED", "mean", R"({"x":[4,3,5,2,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // three counts for six values: no table
    const json::Value r = answer_question(statistics_model(), "Scores 1 to 6 came up 8, 11 and 9 times. Mean and SD?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "$42k, $38k, $51k": a currency sign before each amount and the same unit
// glued after it make one list, as the plain "42k, 38k" does.
TEST(DescriptiveAsk, AmountsWithSignAndUnit) {
    const ReplyCase cases[] = {
        {"Quarterly bonuses paid to the four partners: $12k, $9k, $15k and $11k. What is the median?", "SOLVED", "median",
         R"({"x":[12,9,15,11]})"},
        {"population SD of the shop's takings in all 4 weeks: £3.1m, £2.8m, £3.4m, £2.9m", "SOLVED",
         "population_standard_deviation", R"({"x":[3.1,2.8,3.4,2.9]})"},
        {"mean of 42k, 38k, 51k, 45k", "SOLVED", "mean", R"({"x":[42,38,51,45]})"},
        {"mean of $12, $8 and $15", "SOLVED", "mean", R"({"x":[12,8,15]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "grade 5 came up 1 time": a count of one said with "time" closes a run of
// values with their counts like the others.
TEST(DescriptiveAsk, CountOfOneSaidWithTime) {
    const ReplyCase cases[] = {
        {"goals per game: 0 goals happened 3 times, 1 goal happened 6 times, 2 goals happened 4 times, 3 goals "
         "happened 1 time. Find the mean and standard deviation.",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[3,6,4,1]})"},
        {"rating 2 given 1 time, rating 3 given 7 times, rating 4 given 5 times; mean and sd of the ratings?", "SOLVED",
         "frequency_table_statistics", R"({"x":[2,3,4],"f":[1,7,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "3 time" is no count of one: the run stops before it
    const json::Value r = answer_question(
        statistics_model(), "rating 2 given 4 times, rating 3 given 7 times, rating 4 given 3 time; mean and sd?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "Is 95 an outlier in ...": the value asked about is one of the data, and
// the question asks for the outliers.
TEST(DescriptiveAsk, ListedValueAskedAsOutlier) {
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

// "a sample, not the population": the negated population closing its clause
// says the values are a sample's; "not the population mean" says no such thing.
TEST(DescriptiveAsk, SampleNotThePopulation) {
    const ReplyCase cases[] = {
        {"variance of 12, 15, 11, 14, 13 - a sample, not a population", "SOLVED", "sample_variance",
         R"({"x":[12,15,11,14,13]})"},
        {"standard deviation of 12, 15, 11, 14, 13: these are not the population, only some of it", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14,13]})"},
        {"population variance of 12, 15, 11, 14, 13 (every member, not a sample)", "SOLVED", "population_variance",
         R"({"x":[12,15,11,14,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "essay 70, lab 85, exam 62": lower-case words, one value after each, say
// whose value is whose, as names do; the values are the list. Words that
// name a statistic state a summary instead.
TEST(DescriptiveAsk, LowerCaseLabelledValues) {
    const ReplyCase cases[] = {
        {"My scores: essay 70, lab 85, exam 62. What is my mean score?", "SOLVED", "mean", R"({"x":[70,85,62]})"},
        {"Spending this month: rent 950, food 420, bills 210 and travel 130. What's my average spend?", "SOLVED",
         "mean", R"({"x":[950,420,210,130]})"},
        {"My marks: essay 70, lab 85, exam 62, with weights 1, 1 and 3. What is my weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,85,62],"w":[1,1,3]})"},
        {"normal probability between 1.5 and 2.5, mean 2.1, sd 0.4", "SOLVED", "normal_probability_between",
         R"({"a":1.5,"b":2.5,"mu":2.1,"sigma":0.4})"},
        {"Requests by genre: jazz 40, folk 31, soul 45 and blues 24. Chi-square test whether the four genres are equally popular.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[40,31,45,24]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // a label said twice is a numbered item, not a name of one value
    const json::Value r = answer_question(statistics_model(), "week 3, week 5, week 9: what is the mean?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "homework 88 counts 2 parts", "exam 62 worth 50%": the weight comes after
// the value it weighs, as after "with weight".
TEST(DescriptiveAsk, ValueCountsWithWeight) {
    const ReplyCase cases[] = {
        {"essay 70 counts 1 part, lab 85 counts 1 part, exam 62 counts 3 parts. weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,85,62],"w":[1,1,3]})"},
        {"essay 70 worth 20%, lab 85 worth 30%, exam 62 worth 50%. weighted mean?", "SOLVED", "weighted_mean",
         R"({"x":[70,85,62],"w":[0.2,0.3,0.5]})"},
        {"weighted mean of 90, 80 and 70 with weights 3, 2 and 1", "SOLVED", "weighted_mean",
         R"({"x":[90,80,70],"w":[3,2,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What's the average video length?": a weighted mean that lacks its weights
// and names no result of its own gives way to the mean, which places every
// value and is named by the asked words.
TEST(DescriptiveAsk, AverageOfMeasuredThings) {
    const ReplyCase cases[] = {
        {"The last 5 videos I watched lasted 4.2, 6.1, 3.3, 5.0 and 7.4 minutes. What's the average video length?",
         "SOLVED", "mean", R"({"x":[4.2,6.1,3.3,5.0,7.4]})"},
        {"My last 4 bus rides took 22, 31, 27 and 25 minutes. What's the average ride time?", "SOLVED", "mean",
         R"({"x":[22,31,27,25]})"},
        {"What is the weighted average of 4.2, 6.1, 3.3?", "NEEDS_INPUT", "weighted_mean", R"({"x":[4.2,6.1,3.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The parcels weighed 1.2, 0.8 and 2.5 kg": the verb before the values says
// what they measure; "weighed by credits" still weighs.
TEST(DescriptiveAsk, WeighedValuesAreMeasures) {
    const ReplyCase cases[] = {
        {"The 5 parcels I posted weighed 1.2, 0.8, 2.5, 1.1 and 0.9 kg. What's their average weight?", "SOLVED",
         "mean", R"({"x":[1.2,0.8,2.5,1.1,0.9]})"},
        {"The apples weighed 152 g, 140 g, 171 g and 163 g. What is the mean weight?", "SOLVED", "mean",
         R"({"x":[152,140,171,163]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "Grades 3.7, 3.0 and 4.0 weighed by credits 4, 3 and 2: what's the average?");
    EXPECT_EQ(r.get("capability").as_string(), "weighted_mean") << json::write(r);
}

// "Ruth (ID 4471) is 171 cm tall": the number after "ID" names her and is no
// value; IDs that head rows of data are left to the rows.
TEST(DescriptiveAsk, IdentityNumbersSetAside) {
    const ReplyCase cases[] = {
        {"Heights have mean 165 cm and SD 7 cm. Ruth (ID 4471) is 171 cm tall. What is her z-score?", "SOLVED",
         "z_score", R"({"x":171,"mu":165,"sigma":7})"},
        {"Heights have mean 165 cm and SD 7 cm. Ruth, ID: 4471, is 171 cm tall. What is her z-score?", "SOLVED",
         "z_score", R"({"x":171,"mu":165,"sigma":7})"},
        {"id like the mean of 4, 8, 9 please", "SOLVED", "mean", R"({"x":[4,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What's the mean of my students' test scores?" with no values: the mean,
// which meets no doubt, goes before a z-score the question does not name.
TEST(DescriptiveAsk, NamedSummaryWithoutValues) {
    const ReplyCase cases[] = {
        {"What's the mean of my students' test scores?", "NEEDS_INPUT", "mean", "{}"},
        {"What's the median of my students' quiz scores?", "NEEDS_INPUT", "median", "{}"},
        {"Scores have mean 70 and SD 8. What is the z-score of a score of 82?", "SOLVED", "z_score",
         R"({"x":82,"mu":70,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "median absolut deviaton": words one letter off another capability's name
// words name that one; the median alone does not read them. A plural, a past
// or the other spelling of a name word is the word itself.
TEST(DescriptiveAsk, NameWordsMisspeltByOneLetter) {
    const ReplyCase cases[] = {
        {"median absolut deviaton of 4, 9, 6, 12, 5, 7", "SOLVED", "median_absolute_deviation",
         R"({"x":[4,9,6,12,5,7]})"},
        {"median hieght of 160, 172, 168, 181", "SOLVED", "median", R"({"x":[160,172,168,181]})"},
        {"median salary of 32, 41, 38, 55", "SOLVED", "median", R"({"x":[32,41,38,55]})"},
        {"Find the estimated standard error of the mean of 12, 15, 11, 14, 13", "SOLVED", "standard_error_of_mean",
         R"({"x":[12,15,11,14,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
