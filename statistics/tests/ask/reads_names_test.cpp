// How the question reader reads the names people give a capability: misspelt
// and short names, names after their authors, everyday and spreadsheet names,
// and words of a name used in another sense.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// The ways an interval's method is named: "large-sample", "the Wilson score
// method", "chi sq"; the unnamed interval is read as before.
TEST(Names, NamesOfTheMethod) {
    const ReplyCase cases[] = {
        {"Give a 98% large-sample confidence interval for the proportion: 56 of 140 said yes.", "SOLVED",
         "ci_proportion", R"({"x":56,"n":140,"confidence":0.98})"},
        {"chi sq crit value, df 5, alpha 0.05", "SOLVED", "chi_square_critical_value", R"({"df":5,"alpha":0.05})"},
        {"use the Wilson score method: 9 of 12 passed, 90% interval", "SOLVED", "wilson_interval",
         R"({"x":9,"n":12,"confidence":0.9})"},
        {"95% confidence interval for a proportion, 30 of 75", "SOLVED", "ci_proportion",
         R"({"x":30,"n":75,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a confidence interval for the hatch rate ... Use the Wilson interval": a
// method named after its author anywhere in the question leaves out the
// capability taking the same values that is never so named; with both
// named, the words around them still tell which.
TEST(Names, AMethodNamedForItsAuthor) {
    const ReplyCase cases[] = {
        {"For the club newsletter I need a confidence interval for the success rate of our penalty takers: 17 of 21 "
         "penalties were scored. Please use the Wilson interval at 95%.",
         "SOLVED", "wilson_interval", R"({"x":17,"n":21,"confidence":0.95})"},
        {"2 of 25 sensors failed. The Wald interval is poor for so few failures, so give the 95% Wilson interval "
         "for the failure rate.",
         "SOLVED", "wilson_interval", R"({"x":2,"n":25,"confidence":0.95})"},
        // Unchanged: no method named is the large-sample interval.
        {"Find the 90% confidence interval for a proportion with 17 successes out of 21 trials.", "SOLVED",
         "ci_proportion", R"({"x":17,"n":21,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "confidnce intervall": the usual slips of the interval's words name it as
// the words spelt right do.
TEST(Names, SlippedWordsOfAnInterval) {
    const ReplyCase cases[] = {
        {"confidnce intervall for the mean wait, 90%: 12 15 9 14 11 13 minutes", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,9,14,11,13],"confidence":0.9})"},
        {"95% confidnce intervall for a proportion, 40 of 160", "SOLVED", "ci_proportion",
         R"({"x":40,"n":160,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "99% ci", "ci variance": the short name says "confidence interval", which
// tells an interval from its test; "7/25" written to an interval is the
// count over the total, not words of a result. A test without "ci" stays a test.
TEST(Names, ShortNameAndCountOverTotal) {
    const ReplyCase cases[] = {
        {"ci variance 95% 8 11 9 12 10 13", "SOLVED", "ci_variance", R"({"x":[8,11,9,12,10,13],"confidence":0.95})"},
        {"mean 12.4 sd 2.2 n 15 95% ci t", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":2.2,"n":15,"confidence":0.95})"},
        {"mean 12.4 sd 2.2 n 15 probability sample mean above 13", "SOLVED", "sample_mean_probability_above",
         R"({"x":13,"mu":12.4,"sigma":2.2,"n":15})"},
        {"wilson interval 7/25, 95%", "SOLVED", "wilson_interval", R"({"x":7,"n":25,"confidence":0.95})"},
        {"Wald interval for 30/120 at 99%", "SOLVED", "ci_proportion", R"({"x":30,"n":120,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The average distance from the average" is the mean absolute deviation,
// not the mean; the average alone is still the mean.
TEST(Names, AverageDistanceFromTheAverage) {
    const ReplyCase cases[] = {
        {"What's the average distance from the average of 2, 6, 7, 9?", "SOLVED", "mean_absolute_deviation",
         R"({"x":[2,6,7,9]})"},
        {"mean abs deviation of 4 8 10 14", "SOLVED", "mean_absolute_deviation", R"({"x":[4,8,10,14]})"},
        {"What is the average of 2, 6, 7, 9?", "SOLVED", "mean", R"({"x":[2,6,7,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names typed in a hurry, with two letters swapped or a letter left out.
TEST(Names, MisspeltNames) {
    const ReplyCase cases[] = {
        {"rnage of 4 9 2 7 11", "SOLVED", "range", R"({"x":[4,9,2,7,11]})"},
        {"moed of 3 3 5 8 3 9", "SOLVED", "mode", R"({"x":[3,3,5,8,3,9]})"},
        {"geomteric mean of 1.1 1.2 0.9 1.05", "SOLVED", "geometric_mean", R"({"x":[1.1,1.2,0.9,1.05]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday names: "most common", a spread relative to the average, "pop variance".
TEST(Names, EverydayAndMisspeltNamesOfSummaries) {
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

// Spreadsheet function names: the letter after the dot tells the sample
// from the population.
TEST(Names, SpreadsheetFunctionNames) {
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
TEST(Names, AbbreviationOwnedByOneCapability) {
    const ReplyCase cases[] = {
        {"CV 14 18 11 16", "SOLVED", "coefficient_of_variation", R"({"x":[14,18,11,16]})"},
        {"cv of 3.1, 2.8, 3.6", "SOLVED", "coefficient_of_variation", R"({"x":[3.1,2.8,3.6]})"},
        {"mean 14 18 11 16", "SOLVED", "mean", R"({"x":[14,18,11,16]})"},
        {"SD 14 18 11 16", "NEEDS_INPUT", "sample_standard_deviation", R"({"x":[14,18,11,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names with two letters swapped or a letter dropped, and a short form.
TEST(Names, MoreMisspeltAndShortNames) {
    const ReplyCase cases[] = {
        {"mdoe of 4, 4, 6, 7", "SOLVED", "mode", R"({"x":[4,4,6,7]})"},
        {"aveage of 10, 20, 30", "SOLVED", "mean", R"({"x":[10,20,30]})"},
        {"geo mean of 2, 8 and 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A terse request after a colon may say "sd" for the standard deviation.
TEST(Names, SdInATerseRequest) {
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
TEST(Names, ShortNameSpelledOutInBrackets) {
    const ReplyCase cases[] = {
        {"our worksheet wants the MAD (mean absolute deviation) of 3, 9, 11, 14, 6", "SOLVED", "mean_absolute_deviation",
         R"({"x":[3,9,11,14,6]})"},
        {"our worksheet wants the MAD (median absolute deviation) of 3, 9, 11, 14, 6", "SOLVED",
         "median_absolute_deviation", R"({"x":[3,9,11,14,6]})"},
        {"What is the MAD of 3, 9, 11, 14, 6?", "SOLVED", "median_absolute_deviation", R"({"x":[3,9,11,14,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the relative dispersion": the coefficient of variation's other name. A
// plain SD stays the standard deviation.
TEST(Names, RelativeSpreadNames) {
    const ReplyCase cases[] = {
        {"Yields were 31, 27, 35, 30, 29. Give the relative dispersion of the yields.", nullptr,
         "coefficient_of_variation", R"({"x":[31,27,35,30,29]})"},
        {"What is the SD of 8.1, 7.6, 9.0, 8.4?", "SOLVED", "sample_standard_deviation", R"({"x":[8.1,7.6,9.0,8.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "median absolut deviaton": words one letter off another capability's name
// words name that one; the median alone does not read them. A plural, a past
// or the other spelling of a name word is the word itself.
TEST(Names, NameWordsMisspeltByOneLetter) {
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

// "atleast", "atmost" run together and "lamda" for lambda are common slips.
TEST(Names, RunTogetherBoundsAndLamdaAreRead) {
    const ReplyCase cases[] = {
        {"poisson with lamda 3.5, probability of atleast 6 events", "SOLVED", "poisson_at_least",
         R"({"lam":3.5,"k":6})"},
        {"poisson mean 2, probability of atmost 1 event", "SOLVED", "poisson_at_most", R"({"lam":2,"k":1})"},
        {"exponential with lamda 0.25 per hour, probability of waiting more than 6 hours", "SOLVED",
         "exponential_probability_above", R"({"x":6,"rate":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "neg binomial", "exponencial": the short form and the usual slips of a
// distribution's name still name it.
TEST(Names, ShortAndMisspeltDistributionNames) {
    const ReplyCase cases[] = {
        {"neg binomial: r = 3, p = 0.25, n = 9", "SOLVED", "negative_binomial_probability",
         R"({"r":3,"p":0.25,"n":9})"},
        {"exponencial lifetimes with mean 900 hours: probability a part lasts more than 1200 hours?", "SOLVED",
         "exponential_probability_above", R"({"x":1200,"mean":900})"},
        {"exponental waiting times with rate 0.2 per minute: chance of waiting less than 4 minutes?", "SOLVED",
         "exponential_probability_below", R"({"x":4,"rate":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "If I plant 30": after a person a naming word ("plant", "line") is a verb,
// and the number after it a count; "at Plant 3" still names a site.
TEST(Names, NamingWordAfterAPersonIsAVerb) {
    const ReplyCase cases[] = {
        {"About 10% of bulbs fail to flower. If I plant 20, what is the probability exactly 3 fail to flower?", "SOLVED",
         "binomial_exactly", R"({"n":20,"k":3,"p":0.1})"},
        {"10% of the bulbs made at plant 4 fail. In a box of 25 bulbs, what is the probability exactly 3 fail?",
         "SOLVED", "binomial_exactly", R"({"n":25,"k":3,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "2-prop z test", "1-prop z test": the name's number written as a digit
// joined by a hyphen says the name, which asks for the test's result.
TEST(Names, NameNumberWrittenAsDigit) {
    const ReplyCase cases[] = {
        {"2-prop z test: 33/140 vs 21/150", "SOLVED", "two_proportion_z_test",
         R"({"x1":33,"n1":140,"x2":21,"n2":150})"},
        {"2-prop z test on 33 of 140 against 21 of 150, right-tailed", "SOLVED", "two_proportion_z_test",
         R"({"x1":33,"n1":140,"x2":21,"n2":150,"alternative":"greater"})"},
        {"1-prop z test: x = 52, n = 130, p0 = 0.35", "SOLVED", "proportion_z_test", R"({"x":52,"n":130,"p0":0.35})"},
        // The number of groups in a name it does not have stays unread.
        {"2-way ANOVA", "NEEDS_INPUT", "one_way_anova", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "test of homogeneity", "cross-classified": common names for the same
// contingency-table test; homogeneity of variances stays with its own tests.
TEST(Names, HomogeneityOfProportionsNamesTheTableTest) {
    const ReplyCase cases[] = {
        {"Three schools report exam results. School A: 45 passed, 15 not; School B: 38 passed, 22 not; School C: 50 "
         "passed, 10 not. Run a test of homogeneity on the pass rates.",
         "SOLVED", "chi_square_independence", R"({"table":[[45,15],[38,22],[50,10]]})"},
        {"Shoppers were cross-classified by age and store. Young: 30 online, 20 in store; old: 15 online, 35 in store. "
         "Is the choice independent of age?",
         "SOLVED", "chi_square_independence", R"({"table":[[30,20],[15,35]]})"},
        {"Bartlett test of homogeneity of variances: A 4.1, 5.2, 6.0, 5.5; B 3.9, 4.0, 4.2, 4.1", "SOLVED",
         "bartlett_test", R"({"g1":[4.1,5.2,6.0,5.5],"g2":[3.9,4.0,4.2,4.1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi-squared test" reads the test of independence, and R squared stays apart.
TEST(Names, ChiSquaredSpelling) {
    const ReplyCase cases[] = {
        {"Dog owners: 50 active, 30 inactive; cat owners: 35 active, 45 inactive. Is activity related to the pet? "
         "Chi-squared test.",
         "SOLVED", "chi_square_independence", R"({"table":[[50,30],[35,45]]})"},
        {"What R squared counts as good in an economics article?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words people ask these by: differences among treatments of a blocked
// design, how reliable a scale is, the exact distribution of a rank statistic.
// Without a name for the design, the table is not read as one.
TEST(Names, WordsTheseCapabilitiesAreAskedBy) {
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

// "man whitney", "normal aproximation": the usual misspellings of the rank
// tests' names and of the approximation that tells the large-sample variant.
TEST(Names, MisspeltRankTestNamesAndApproximation) {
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

// "freidman": the name's common ie/ei swap names the Friedman test; a
// 2 x 2 table with "fisher" is still Fisher's test.
TEST(Names, FriedmanNameMisspelt) {
    const ReplyCase cases[] = {
        {"freidman test please, 3 tasters x 4 cheeses, scores: 7 5 6 4 / 8 6 6 5 / 6 5 7 3", nullptr,
         "friedman_test", R"({"data":[[7,5,6,4],[8,6,6,5],[6,5,7,3]]})"},
        {"friedmann test on blocks (rows) 2 3 1 / 3 2 1 / 3 1 2 / 2 3 1", nullptr, "friedman_test",
         R"({"data":[[2,3,1],[3,2,1],[3,1,2],[2,3,1]]})"},
        {"fisher exact test on the table 6 2 / 1 7", "SOLVED", "fisher_exact_test", R"({"table":[[6,2],[1,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "powre", "powar", "powr": the name word of five letters misspelt by a
// swapped, changed, added or dropped letter still names the asked result.
TEST(Names, MisspeltShortNameWordOfTheResult) {
    const ReplyCase cases[] = {
        {"powre of a two sample z test, d = 0.5, 40 in each group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":40,"alpha":0.05})"},
        {"two sample z test powr: d 0.3, 80 per group, alpha 0.01", "SOLVED", "power_two_sample_z",
         R"({"d":0.3,"n":80,"alpha":0.01})"},
        {"powar of a one sample z test, d 0.6, n 20, alpha 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.6,"n":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 2 sample z test": the digit before "sample", with a space, is the
// name's number word; after "=" or another number it stays a value.
TEST(Names, DigitBeforeSampleSaysTheNameWord) {
    const ReplyCase cases[] = {
        {"power 2 sample z test, effect 0.6, n 40 each, alpha .01", "SOLVED", "power_two_sample_z",
         R"({"d":0.6,"n":40,"alpha":0.01})"},
        {"a 1 sample z test: power for effect 0.3 with n 40 at alpha 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":40,"alpha":0.05})"},
        // Written joined, as before.
        {"power of a 2-sample z test with d = 0.5, n = 30 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test called by its author's name ("Bartlett's test") is that test: a
// capability whose words never hold the name is not solved in its place.
TEST(Names, TestsCalledByTheirAuthorsName) {
    const char* questions[] = {
        "Ahead of an ANOVA, compare the spreads with Bartlett's test. Line A: 4, 6, 5, 7; line B: 8, 3, 9, 2; line "
        "C: 5, 6, 5, 6.",
        "Three pens of hens laid 5, 7, 6, 8; 4, 9, 3, 10 and 6, 6, 7, 6 eggs. Before the ANOVA, run Levene's original "
        "test on the means.",
    };
    for (const char* q : questions) {
        const json::Value r = answer_question(statistics_model(), q);
        const std::string text = json::write(r);
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "one_way_anova")
            << q << "\n" << text;
    }
}

// Words of a capability's name that arithmetic, physics or everyday speech
// use in a sense of their own say statistics only beside another word of
// that name; a chance alone is a forecast, not data.
TEST(Names, NameWordsInTheirEverydaySense) {
    const char* not_statistics[] = {
        "What is 9 factorial divided by 7 factorial?",
        "Find the greatest common divisor and least common multiple of 20 and 45.",
        "Write 0.375 as a fraction in lowest terms.",
        "Two 10 ohm lamps are wired in parallel to a 12 V supply. What current flows?",
        "What is my Chinese zodiac sign if I was born in 1990?",
        "What note is the second harmonic of a 220 Hz tone?",
        "How heavy should a weighted vest be for a 60 kg runner?",
        "My savings show exponential growth of 7% a year. When do they double from 1000?",
        "There is a 70% chance of snow on Friday. Should I cancel the trip?",
    };
    for (const char* q : not_statistics) expect_reply(q, nullptr, nullptr, nullptr);
    const ReplyCase statistics[] = {
        {"What is the harmonic mean of 2, 3 and 6?", "SOLVED", "harmonic_mean", nullptr},
        {"Use a sign test on the differences: before 5, 6, 4, 7, 8; after 6, 7, 6, 8, 9.", nullptr, "sign_test", nullptr},
        {"Three components with reliabilities 0.9, 0.95 and 0.8 work as a parallel system. What is its reliability?",
         nullptr, "parallel_system_reliability", nullptr},
        {"Each ticket wins with a 5% chance. What is the chance that the first win comes on the 4th ticket?", nullptr,
         "geometric_probability", nullptr},
    };
    for (const ReplyCase& c : statistics) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A keyword of several words said whole around the asked letter ("predict y
// at ...", "regress y on x") names the capability, so the letter is not an
// input asked for; the letter asked apart from such a phrase still is.
TEST(Names, KeywordPhrasesThatHoldAnInputLetter) {
    const ReplyCase cases[] = {
        {"x: 3, 6, 9, 12, 15 and y: 7, 11, 18, 22, 29. Estimate y at x = 10 from the least squares line.", "SOLVED",
         "regression_prediction", R"({"x":[3,6,9,12,15],"y":[7,11,18,22,29],"x0":10})"},
        {"pairs (x, y): (2, 30), (4, 26), (6, 21), (8, 19), (10, 14); regress y on x", "SOLVED",
         "simple_linear_regression", R"({"x":[2,4,6,8,10],"y":[30,26,21,19,14]})"},
        {"pairs (x, y): (2, 30), (4, 26), (6, 21), (8, 19), (10, 14); regress y on x and give the total of y",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number word of a name written as a digit joined to the next word
// ("1-sample", "2-sample") says that word.
TEST(Names, NumberWordsOfANameWrittenAsDigits) {
    const ReplyCase cases[] = {
        {"power of a 1-sample z test with d = 0.4, n = 30, alpha = 0.05, H1: mu > mu0", nullptr, "power_one_sample_z",
         nullptr},
        {"power of a 2-sample z test: d = 0.5, n = 40 per group, alpha = 0.05", nullptr, "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A capability's own negated keyword read through a misspelling of its long
// word ("without replacment"); another word after the negation still doubts.
TEST(Names, MisspeltNegatedKeywords) {
    const struct {
        const char* question;
        bool doubted;
    } cases[] = {
        {"hypergeometric: 30 cards, 8 red, draw 6 without replacment, probability exactly 3 red?", false},
        {"hypergeometric: 30 cards, 8 red, draw 6 without replacemnet, probability exactly 3 red?", false},
        {"hypergeometric: 30 cards, 8 red, draw 6 without representation, probability exactly 3 red?", true},
    };
    for (const auto& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(text.find("the word 'without' changes the meaning") != std::string::npos, c.doubted) << c.question << "\n" << text;
    }
}

// The large-sample rank tests are named by their approximation as well as by
// "large sample"; a preference, like "better", names no side.
TEST(Names, RankTestsNamedByTheirApproximation) {
    const ReplyCase cases[] = {
        {"Wilcoxon signed-rank, normal approx: differences 1.1, -0.4, 2.3, 0.8, -0.9, 1.7, 2.2, 0.5, 1.4, -0.2, 1.9, "
         "0.6",
         "SOLVED", "wilcoxon_signed_rank", R"({"x":[1.1,-0.4,2.3,0.8,-0.9,1.7,2.2,0.5,1.4,-0.2,1.9,0.6]})"},
        {"Mann-Whitney, asymptotic p-value: A 12 15 11 18 14 16 13 17 19 20, B 9 10 8 12 7 11 6 13 10 9", "SOLVED",
         "mann_whitney_u", R"({"x":[12,15,11,18,14,16,13,17,19,20],"y":[9,10,8,12,7,11,6,13,10,9]})"},
        {"wilcoxon sign rank test, z approximation: differences 2, -1, 3, 4, -2, 5, 1, 6, 3, 2, -3, 4", "SOLVED",
         "wilcoxon_signed_rank", R"({"x":[2,-1,3,4,-2,5,1,6,3,2,-3,4]})"},
        {"Sign test: scores with recipe A 7, 6, 8, 5, 9, 7; with recipe B 6, 6, 7, 4, 7, 8. Is A preferred?",
         "NEEDS_INPUT", "sign_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A capital word that names no capability ("API", "CRP") is the user's
// subject after the asked result or before a plural noun; "SD" and "SE" are
// a capability's own when it speaks of the words they stand for.
TEST(Names, CapitalWordsOfTheUsersSubject) {
    const ReplyCase cases[] = {
        {"90% CI for the mean API latency from these timings (ms): 120, 131, 118, 140, 125, 129", "SOLVED", "ci_mean_t",
         R"({"x":[120,131,118,140,125,129],"confidence":0.9})"},
        {"CRP levels of six patients: 12.1, 8.4, 15.0, 9.7, 11.3, 10.2 mg/L. Give the 95% confidence interval for the "
         "mean.",
         "SOLVED", "ci_mean_t", R"({"x":[12.1,8.4,15.0,9.7,11.3,10.2],"confidence":0.95})"},
        {"A farm found 18 of 240 cows sick. Give the 95% Wald SE interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":18,"n":240,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A capital word no capability uses ("GB", "NAS") is the user's subject or
// unit; a statistics term this program does not compute stays a doubt.
TEST(Names, CapitalWordsThatNameNoCapability) {
    const ReplyCase cases[] = {
        {"What is the coefficient of variation of the FTP upload time: 12, 15, 11, 14, 13 seconds?", "SOLVED",
         "coefficient_of_variation", R"({"x":[12,15,11,14,13]})"},
        {"Find the median time our NAS took for each backup: 41, 38, 45, 52, 40 minutes.", "SOLVED", "median",
         R"({"x":[41,38,45,52,40]})"},
        // A symbol whose value went to an input names that input.
        {"R_sys for series: R1 = 0.85, R2 = 0.78", "SOLVED", "series_system_reliability", R"({"r":[0.85,0.78]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A capital word before a plain noun names the user's thing ("our CI
    // server"); before a word of statistics ("its CI limits") it is still asked about.
    expect_reply("Our CI server logged these nightly build times in minutes, in order: 14.2, 15.1, 13.8, 14.6, 16.0, "
                 "14.9, 15.3, 14.4. Give the individuals chart limits.",
                 "SOLVED", "individuals_moving_range_chart", R"({"x":[14.2,15.1,13.8,14.6,16.0,14.9,15.3,14.4]})");
    expect_reply("Find the median and its CI limits for 3, 5, 7, 9, 11", "NEEDS_INPUT", "median", nullptr);
    for (const char* q : {"Compute the AUC of the scores 0.2, 0.4, 0.7, 0.9, 0.6",
                          "Compute the ICC for ratings 4, 5, 3, 4, 5, 4"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
    }
}

// "2-prop z test" is the usual short name of the two-proportion test: it is
// read as that capability, not out of scope.
TEST(Names, PropIsShortForProportion) {
    const json::Value r = answer_question(statistics_model(), "2-prop z test: 45/120 vs 30/115");
    EXPECT_EQ(r.get("capability").as_string(), "two_proportion_z_test") << json::write(r);
    EXPECT_EQ(json::write(r.get("inputs")), R"({"x1":45,"n1":120,"x2":30,"n2":115})");
}

// "IQ" and "GPA" name what is measured: in a question of another capability
// they raise no doubt that the other one is asked.
TEST(Names, MeasuredSubjectKeywordsAreNoOtherCapability) {
    const ReplyCase cases[] = {
        {"IQ scores have a mean of 100 and a standard deviation of 15. What is the z-score of an IQ of 121?", "SOLVED",
         "z_score", R"({"x":121,"mu":100,"sigma":15})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "weighting each price by the kilograms bought": the verb of a one-word name
// ("weighted") says that name. Without it, an average of prices stays in
// doubt; "relating to" relates no samples.
TEST(Names, VerbOfOneWordNameSaysTheName) {
    const ReplyCase cases[] = {
        {"I bought coffee three times: 4 kg at £11.20, 10 kg at £10.40 and 6 kg at £12.10. What was my average price "
         "per kg, weighting each price by the kilograms bought?",
         "SOLVED", "weighted_mean", R"({"x":[11.20,10.40,12.10],"w":[4,10,6]})"},
        {"I bought coffee three times: 4 kg at £11.20, 10 kg at £10.40 and 6 kg at £12.10. What was my average price "
         "per kg?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi squared", "Chi-Squared": the name chi-square as many write it. "r
// squared" is still the square of a correlation.
TEST(Names, ChiSquaredIsChiSquare) {
    const ReplyCase cases[] = {
        {"A die was rolled 60 times and the faces came up 8, 11, 9, 13, 7 and 12 times. chi squared goodness of fit "
         "test for a fair die please",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[8,11,9,13,7,12]})"},
        {"A die was rolled 60 times and the faces came up 8, 11, 9, 13, 7 and 12 times. Run a Chi-Squared "
         "goodness-of-fit test for a fair die.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[8,11,9,13,7,12]})"},
        {"x: 1, 2, 3, 4, 5 and y: 2, 4, 5, 4, 5. What is r squared?", "SOLVED", "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sign-ups", "check-ins": a verb joined to its particle names the user's
// things, not the capability its verb names. The sign test asked by name is
// still read.
TEST(Names, VerbWithParticleIsAPlainNoun) {
    const ReplyCase cases[] = {
        {"Monthly ad spend (hundreds) and sign-ups: spend 1, 3, 4, 6, 8; sign-ups 9, 14, 18, 24, 30. From the least "
         "squares line, how many sign-ups should I expect at a spend of 5?",
         "SOLVED", "regression_prediction", R"({"x":[1,3,4,6,8],"y":[9,14,18,24,30],"x0":5})"},
        {"Use a sign test on these differences: 3, -1, 4, 2, 5, -2, 6, 1, 3, 2", "SOLVED", "sign_test",
         R"({"x":[3,-1,4,2,5,-2,6,1,3,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the next 25 CI runs": a capital word between a count and the plural
// things counted says what kind of things they are. "the 95% CI" asked for is
// still the interval.
TEST(Names, CapitalWordBeforeCountedThingsNamesThem) {
    const ReplyCase cases[] = {
        {"Our deploy script fails on 4% of runs, independently each time. Over the next 25 CI runs, what is the chance "
         "it fails no more than 2 times?",
         "SOLVED", "binomial_at_most", R"({"n":25,"k":2,"p":0.04})"},
        {"Scores of 12 students: 71, 65, 80, 77, 69, 74, 83, 66, 72, 79, 70, 75. Give the 95% CI for the mean.",
         "SOLVED", "ci_mean_t", R"({"x":[71,65,80,77,69,74,83,66,72,79,70,75],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at random", "exactly the 3rd spin", "the proportion adding ...", "the
// hospital's power system": words that say how events come, which trial, what
// was counted or which system, not another capability's result.
TEST(Names, NamingWordsUsedInPassing) {
    const ReplyCase cases[] = {
        {"Hail storms here average 1.3 a week. What is the chance of at least 3 hail storms next week, if they arrive "
         "at random?",
         "SOLVED", "poisson_at_least", R"({"lam":1.3,"k":3})"},
        {"Each spin lands on red with probability 0.45. What is the probability that the first red comes on exactly "
         "my 3rd spin?",
         "SOLVED", "geometric_probability", R"({"p":0.45,"k":3})"},
        {"In May 64 of 200 shoppers added a loyalty card at the till, against 41 of 180 in June. Test whether the "
         "proportion adding a card was higher in May.",
         "SOLVED", "two_proportion_z_test", R"({"x1":64,"n1":200,"x2":41,"n2":180,"alternative":"greater"})"},
        {"The hospital's backup runs on 4 identical generators and copes while at least 2 of them run. Each has "
         "reliability 0.85 for the week, independently. What is the reliability of the hospital's power system?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":2,"r":0.85})"},
        // "exactly" before a count, not a trial, still asks for the binomial's count.
        {"Each spin lands on red with probability 0.45. What is the probability of exactly 3 reds in 8 spins?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":3,"p":0.45})"},
        // The power of a test is still that capability's.
        {"What is the power of a one-sample z-test with n = 25, effect size 0.5 and alpha 0.05?", "SOLVED",
         "power_one_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A summary described by what it does instead of named ("the gap between my
// best and worst games", "the halfway value once sorted", "the middle of the
// gaps from the middle value", "how precise is their mean"): the words of the
// description are the capability's own words. A description word used in
// another sense ("the line of best fit", "spread evenly over the weekdays",
// "grew by 4%", "keeps going until her 2nd basket") keeps its own reading.
TEST(Names, SummariesDescribedInEverydayWords) {
    const ReplyCase cases[] = {
        {"Greenhouse readings today: 14, 19, 23, 27, 21, 17 degrees. What's the difference between the coldest and "
         "hottest reading?",
         "SOLVED", "range", R"({"x":[14,19,23,27,21,17]})"},
        {"Our market stall's takings on six Saturdays: 410, 385, 520, 460, 395, 430. What was the gap between the "
         "quietest and busiest Saturday?",
         "SOLVED", "range", R"({"x":[410,385,520,460,395,430]})"},
        {"Bus fares I paid: 2.10, 1.80, 3.40, 2.60, 1.95. Which fare is the halfway value once they are sorted?",
         "SOLVED", "median", R"({"x":[2.10,1.80,3.40,2.60,1.95]})"},
        {"Squash the spread into one number: take 6, 9, 11, 7, 12, take each away from their average, square "
         "them, add them up and divide by one less than how many there are.",
         "SOLVED", "sample_variance", R"({"x":[6,9,11,7,12]})"},
        {"The temperatures of my sourdough proofing box were 24.5, 25.1, 24.8, 25.6, 24.2. How far do the readings "
         "typically vary from their average?",
         "SOLVED", "sample_standard_deviation", R"({"x":[24.5,25.1,24.8,25.6,24.2]})"},
        {"My commute in minutes: 32, 28, 41, 35, 30. What's the average of the plain distances from the average, "
         "without squaring?",
         "SOLVED", "mean_absolute_deviation", R"({"x":[32,28,41,35,30]})"},
        {"pH of five samples: 6.8, 7.1, 7.0, 6.9, 7.2. How precise is their mean as an estimate of the true mean?",
         "SOLVED", "standard_error_of_mean", R"({"x":[6.8,7.1,7.0,6.9,7.2]})"},
        {"Quiz scores 4, 9, 8, 7, 10, 8, 2, 9. Discard the top and bottom 25% of scores and average the rest.",
         "SOLVED", "trimmed_mean", R"({"x":[4,9,8,7,10,8,2,9],"proportion":0.25})"},
        {"My shares went up by factors of 1.10, 0.95 and 1.20 in three years. What steady growth factor per year "
         "gives the same result?",
         "SOLVED", "geometric_mean", R"({"x":[1.10,0.95,1.20]})"},
        {"One meter reading each evening, in order: 56, 61, 58, 64, 59, 62, 57, 63 kWh. What daily band is normal, "
         "and how big a jump from one evening to the next is too big?",
         "SOLVED", "individuals_moving_range_chart", R"({"x":[56,61,58,64,59,62,57,63]})"},
        // Near misses: the same words in another sense.
        {"Find the line of best fit: x 1, 2, 3, 4, 5 and y 2.1, 3.9, 6.2, 8.1, 9.8.", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[2.1,3.9,6.2,8.1,9.8]})"},
        {"Is this count spread evenly over the five weekdays? Mon 20, Tue 14, Wed 18, Thu 16, Fri 32.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[20,14,18,16,32]})"},
        {"Sales grew by 4%, 7% and 2% in three years. What is the mean growth?", "SOLVED", "mean",
         R"({"x":[4,7,2]})"},
        {"The shooter keeps going until she makes her 2nd basket; she makes 60% of shots. What's the chance the "
         "2nd basket comes on shot 5?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.6,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "take the middle of the gaps from the middle value": a spread of gaps
// from the median is not the median itself, whatever else is in doubt.
TEST(Names, MiddleOfTheGapsIsNoMedian) {
    const char* const questions[] = {
        "Phone battery life in hours: 18, 21, 19, 20, 45, 18.5. Take the middle of the gaps from the middle value.",
    };
    for (const char* q : questions) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "median")
            << q << "\n" << json::write(r);
    }
}

}  // namespace
}  // namespace qv::stats
