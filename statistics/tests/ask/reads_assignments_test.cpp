// How the question reader reads assignments: a symbol set to a value, inputs
// named by their meaning words, labels beside numbers and their slips.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "population mean = 100", "population sd = 5": two words that are the
// whole meaning of an input name it before the sign.
TEST(Assignments, TwoWordsBeforeTheSignNameAnInput) {
    const ReplyCase cases[] = {
        {"what is the probability the sample mean of 36 values is above 52 when population mean = 50 and sd = 6",
         "SOLVED", "sample_mean_probability_above", R"({"x":52,"mu":50,"sigma":6,"n":36})"},
        {"sample of 25, population mean = 80, population sd = 10: probability the sample mean is below 77", "SOLVED",
         "sample_mean_probability_below", R"({"x":77,"mu":80,"sigma":10,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sigma = 2" beside data in a test of a variance, "mu = 15" beside data in a
// one-sample t-test: the spelt-out letter is the hypothesised value. Without
// data the letters are the population's, as for a sample mean's chance.
TEST(Assignments, SpeltLetterBesideDataIsHypothesisedValue) {
    const ReplyCase cases[] = {
        {"chi-square test for a standard deviation, sigma = 3, data 21 25 18 27 22 19 26 24, two-sided",
         "SOLVED", "chi_square_variance_test", R"({"x":[21,25,18,27,22,19,26,24],"sigma0":3,"alternative":"two-sided"})"},
        {"one-sample t-test mu = 20, data 21 25 18 27 22 19 26 24",
         "SOLVED", "t_test_one_sample", R"({"x":[21,25,18,27,22,19,26,24],"mu0":20})"},
        {"mu = 40, sigma = 6, n = 25, P(xbar > 42) = ?",
         "SOLVED", "sample_mean_probability_above", R"({"x":42,"mu":40,"sigma":6,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "d = [...]" is the list of paired differences for a test of differences,
// bracketed or not; "d" for one number is still no list.
TEST(Assignments, BracketedListNamedDIsTheDifferences) {
    const ReplyCase cases[] = {
        {"d = [2, -1, 3, 4, -2, 5, 1, 3], sign test, H1: median of d > 0", "SOLVED", "sign_test",
         R"({"x":[2,-1,3,4,-2,5,1,3],"alternative":"greater"})"},
        {"exact Wilcoxon signed-rank test, d = [1.5, -0.5, 2.5, 3.0, 0.8, -1.1, 2.2]", "SOLVED",
         "wilcoxon_signed_rank_exact", R"({"x":[1.5,-0.5,2.5,3.0,0.8,-1.1,2.2]})"},
        {"sign test with d = 0.4", "NEEDS_INPUT", "sign_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An input's symbol misspelt by a letter, two letters swapped or "ph" said
// "f" names it as the symbol does; a known word a letter away does not.
TEST(Assignments, MisspeltSymbolOfAnInput) {
    const ReplyCase cases[] = {
        {"how many per group: effect size 0.5, pwoer 0.9, alfa 0.01", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.01,"power":0.9})"},
        {"power of a one sample z test, d = 0.3, n = 50, alpah = 0.1", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":50,"alpha":0.1})"},
        {"how many per group: effect size 0.5, alpha 0.05, tower 0.9", "NEEDS_INPUT", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word beside a number that misspells a word of one input's meaning by a
// letter ("efect size", "signficance") labels that input; a known word that
// happens to be near stays as it is.
TEST(Assignments, MisspeltLabelBesideANumber) {
    const ReplyCase cases[] = {
        {"power of a two sample z test, efect size 0.4, 50 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":50,"alpha":0.05})"},
        {"sample size per group to compare two means, effect size 0.5, signficance 0.01, power 90%", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.01,"power":0.9})"},
        {"confidense 95%, margin of error 3%, how many people to poll for a proportion, guess 20%", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.2})"},
        // Spelled right: unchanged.
        {"power of a two sample z test, effect size 0.4, 50 per group, alpha 0.05", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":50,"alpha":0.05})"},
        // The misspelt label counts for the check of result words as well.
        {"critcal value of t for a two tailed test at 5% signficance, 14 degrees of freedom", "SOLVED",
         "t_critical_value", R"({"df":14,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "margin of eror", "99% confidance": the usual slips in the words that
// label a plan's values are read as the words meant.
TEST(Assignments, UsualSlipsInLabelWords) {
    const ReplyCase cases[] = {
        {"sampel size to estimate a proportion with a margin of eror 0.03 and 99% confidance, expected proportion "
         "0.2",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.99,"p":0.2})"},
        {"how many measurements for the mean within a margine of 2 at 95% confidense, sd 9?", "SOLVED",
         "sample_size_mean", R"({"sigma":9,"margin":2,"confidence":0.95})"},
        // Spelt right, read the same.
        {"sample size to estimate a proportion with a margin of error 0.03 and 99% confidence, expected proportion "
         "0.2",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.99,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "d = [...] defectives": a one-letter symbol given a list is the initial of
// the one list input whose name the question also says; without that name
// the letter stays unread.
TEST(Assignments, ListNamedByTheInitialOfItsInput) {
    const ReplyCase cases[] = {
        {"sample size 120 each; d = [9, 12, 7, 10, 8, 11] defectives. p chart centre line and limits?", "SOLVED",
         "p_chart", R"({"defectives":[9,12,7,10,8,11],"n":120})"},
        {"p chart, n = 60: d = {4, 2, 6, 3, 5} defective parts", "SOLVED", "p_chart",
         R"({"defectives":[4,2,6,3,5],"n":60})"},
        {"sample size 120 each; d = [9, 12, 7, 10, 8, 11]. p chart centre line and limits?", "NEEDS_INPUT", "p_chart",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "power 85 percent", "alpha 1 per cent": a value after its label, written
// with the word for the percent sign, is a percentage all the same.
TEST(Assignments, PercentWordsAfterALabel) {
    const ReplyCase cases[] = {
        {"Sample size per group to compare two means: effect size 0.4, alpha 0.01 and power 85 percent", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.01,"power":0.85})"},
        {"Sample size per group to compare two means: effect size 0.4, alpha 1 per cent and power 0.85", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.01,"power":0.85})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the late rate is 6%": the words before "is" and a placed number name
// that value in the user's words and ask for nothing.
TEST(Assignments, TheUsersNameOfAPlacedValue) {
    const ReplyCase cases[] = {
        {"What is the chance of at most 2 late trains out of 18 if the late rate is 6%?", "SOLVED", "binomial_at_most",
         R"({"n":18,"k":2,"p":0.06})"},
        {"Probability of at least 1 cracked tile in a box of 30 when the crack rate is 2 percent", "SOLVED",
         "binomial_at_least", R"({"n":30,"k":1,"p":0.02})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists labelled by the symbols of a capability's own list inputs are its
// variables, not the rows of one table.
TEST(Assignments, ListsLabelledByInputSymbols) {
    const ReplyCase cases[] = {
        {"x: 3, 4, 5, 6; f: 1, 8, 6, 2. Give x̄ and s.", "SOLVED", "frequency_table_statistics",
         R"({"x":[3,4,5,6],"f":[1,8,6,2]})"},
        {"x: 2, 4, 6, 8; f: 3, 5, 9, 4. Mean and standard deviation?", "SOLVED", "frequency_table_statistics",
         R"({"x":[2,4,6,8],"f":[3,5,9,4]})"},
        {"Analysis of variance for the groups g1: 20 22 19 21; g2: 25 27 24 26; g3: 18 17 20 19", "SOLVED",
         "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[18,17,20,19]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "p0 .45": a subscripted symbol right before a number states that input,
// so a terse test request is read even when it names no result.
TEST(Assignments, ASubscriptedSymbolBeforeItsValue) {
    const ReplyCase cases[] = {
        {"2-sided prop z test: 47 of 120, p0 .45", "NEEDS_INPUT", "proportion_z_test",
         R"({"x":47,"n":120,"p0":0.45})"},
        {"two prop z test: x1 45 n1 150, x2 30 n2 160", "SOLVED", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":30,"n2":160})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "μ₀ = 68", "σ0 = 0.2": a Greek letter with the subscript zero names the
// hypothesised value, as "mu0" and "sigma0" do.
TEST(Assignments, AGreekLetterWithSubscriptZero) {
    const ReplyCase cases[] = {
        {"n = 36, x̄ = 70.5, μ₀ = 68, σ = 9. z test, upper-tailed p-value?", "SOLVED",
         "z_test_mean", R"({"xbar":70.5,"mu0":68,"sigma":9,"n":36,"alternative":"greater"})"},
        {"chi-square test for a variance: data 5.1, 4.8, 5.6, 5.3, 4.9, 5.2; σ0 = 0.2; two-sided", "SOLVED",
         "chi_square_variance_test", R"({"x":[5.1,4.8,5.6,5.3,4.9,5.2],"sigma0":0.2,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "mean = 62" for a capability whose input is "the mean" under another
// symbol: the word names that input, though elsewhere "mean" is a symbol.
TEST(Assignments, AnInputNamedByItsMeaningWord) {
    const ReplyCase cases[] = {
        {"Find the 30th percentile of a normal distribution with mean = 62 and standard deviation = 5.", "SOLVED",
         "inverse_normal", R"({"p":0.3,"mu":62,"sigma":5})"},
        {"normal, mean = 40, sd = 6: P(X > 50)?", "SOLVED", "normal_probability_above",
         R"({"x":50,"mu":40,"sigma":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Terse and misspelt statements of a normal setting: "mean 150 sd 20",
// "betwen 1.5 and 2.5", "from 1.0 to 1.5 kg", "greater then 26".
TEST(Assignments, NormalSettingsWrittenTersely) {
    const ReplyCase cases[] = {
        {"normal distribtion, mean 150 sd 20, probabilty below 130", "SOLVED", "normal_probability_below",
         R"({"x":130,"mu":150,"sigma":20})"},
        {"normal probablity betwen 1.5 and 2.5, mean 2.1, sd 0.4", "SOLVED", "normal_probability_between",
         R"({"a":1.5,"b":2.5,"mu":2.1,"sigma":0.4})"},
        {"Weights of melons are normal with mean 1.2 kg and SD 0.2 kg. What share of melons weigh from 1.0 to 1.5 "
         "kg?",
         "SOLVED", "normal_probability_between", R"({"a":1.0,"b":1.5,"mu":1.2,"sigma":0.2})"},
        {"normal with mean 20 and sd 4, probability that X is greater then 26", nullptr, "normal_probability_above",
         R"({"x":26,"mu":20,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A label word with two letters swapped places its value as the word would.
TEST(Assignments, SwappedLettersOfALabelWord) {
    const ReplyCase cases[] = {
        {"Is the share of late buses on route A (31 of 200) lower than on route B (48 of 210)? Test at the 5% "
         "signifiacnce level.",
         "SOLVED", "two_proportion_z_test", R"({"x1":31,"n1":200,"x2":48,"n2":210,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "shape parameter 2.2", "scale parameter 9,000 hours": the word before
// "parameter" names which one, in either order; a bare "shape" or "scale"
// already did.
TEST(Assignments, WordBeforeParameterNamesIt) {
    const ReplyCase cases[] = {
        {"A fan bearing has a Weibull life with shape parameter 2.2 and scale parameter 9,000 hours. What is its "
         "reliability at 4,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.2,"eta":9000,"t":4000})"},
        {"A gearbox follows a Weibull model: characteristic life 30000 h and shape parameter 1.6. What is its "
         "reliability at 10000 h?",
         "SOLVED", "weibull_reliability", R"({"beta":1.6,"eta":30000,"t":10000})"},
        {"Weibull model for a valve: scale 15000 h, shape 1.4. Reliability at t = 6000 h?", "SOLVED",
         "weibull_reliability", R"({"beta":1.4,"eta":15000,"t":6000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question said aloud runs its labels and values on with no marks: a name
// of two words right before its value labels it ("standard deviation 0.4
// lower limit 49"), also when the two words end the input's meaning
// ("standard deviation" of a population's). A list after the name stays a
// list.
TEST(Assignments, TwoWordNamesBeforeValuesSaidWithNoMarks) {
    const ReplyCase cases[] = {
        {"process capability mean 50.2 standard deviation 0.4 lower limit 49 upper limit 51.5", "SOLVED",
         "process_capability", R"({"mu":50.2,"sigma":0.4,"lsl":49,"usl":51.5})"},
        {"cp and cpk for a process with mean twenty standard deviation point five lower limit eighteen upper limit "
         "twenty two",
         "SOLVED", "process_capability", R"({"mu":20,"sigma":0.5,"lsl":18,"usl":22})"},
        {"population mean 75 standard deviation 10 sample of 25 what's the probability the sample mean is above 78",
         "SOLVED", "sample_mean_probability_above", R"({"x":78,"mu":75,"sigma":10,"n":25})"},
        // Near misses: a list after the name, and names written with their marks.
        {"what is the standard deviation 5 10 15 20", "SOLVED", "sample_standard_deviation", R"({"x":[5,10,15,20]})"},
        {"process capability mean 50.2, standard deviation 0.4, lower limit 49, upper limit 51.5", "SOLVED",
         "process_capability", R"({"mu":50.2,"sigma":0.4,"lsl":49,"usl":51.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "42 cm give or take 3 cm", "42 ± 3 cm", "plus or minus a standard deviation
// of 4 g": a measure said as its centre and how far it strays gives the mean
// and the standard deviation. Limits said with "±" stay limits.
TEST(Assignments, CentreGiveOrTakeSpread) {
    const ReplyCase cases[] = {
        {"Heights of the plants are normally distributed, 42 cm give or take 3 cm. What is the probability a plant "
         "is taller than 47 cm?",
         "SOLVED", "normal_probability_above", R"({"x":47,"mu":42,"sigma":3})"},
        {"Heights of the plants are normally distributed, 42 ± 3 cm. What is the probability a plant is taller than "
         "47 cm?",
         "SOLVED", "normal_probability_above", R"({"x":47,"mu":42,"sigma":3})"},
        {"Bags weigh 500 g give or take a standard deviation of 4 g, normally. Find the probability a bag weighs "
         "under 495 g.",
         "SOLVED", "normal_probability_below", R"({"x":495,"mu":500,"sigma":4})"},
        {"A sample of 16 bolts had mean length 30.4 mm, give or take a standard deviation of 0.5 mm. Find a 95% "
         "confidence interval for the mean length.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":30.4,"s":0.5,"n":16,"confidence":0.95})"},
        // Near miss: a tolerance said with "plus or minus" gives the limits.
        {"Portions must be 300 g plus or minus 20 g. The process mean is 303 g and standard deviation 5.5 g. "
         "Compute Cp and Cpk.",
         "SOLVED", "process_capability", R"({"mu":303,"sigma":5.5,"lsl":280.0,"usl":320.0})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
