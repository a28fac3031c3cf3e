// How the question reader reads symbols and notation: a statistic's letter,
// Greek letters and their marks, formulas, operators, calculator calls and a
// family written by its short name.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "x-bar = 52.1": the sample mean's symbol written with a hyphen, as "xbar" is.
TEST(Symbols, TheSampleMeanWrittenXHyphenBar) {
    const ReplyCase cases[] = {
        {"n = 20, x-bar = 52.1, s = 4.4; 95% t-interval for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
        {"x-bar = 52.1, sigma = 4, n = 20; 90% z-interval for mu", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":52.1,"sigma":4,"n":20,"confidence":0.9})"},
        // Unchanged: the symbol written without the hyphen.
        {"n = 20, xbar = 52.1, s = 4.4; 95% t-interval for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":52.1,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "CI for μ1 − μ2", "μx − μy", "μA − μB": a mean's letter with its group's
// mark after it names that group's mean, as "mu1" does; "μ0" stays the
// hypothesised mean.
TEST(Symbols, TheGroupMeanLetterWithItsMark) {
    const ReplyCase cases[] = {
        {"x = (4.1, 3.9, 4.4, 4.0), y = (3.2, 3.6, 3.1, 3.4, 3.5). 95% CI for μ1 − μ2, Welch.", "SOLVED",
         "ci_two_means", R"({"x":[4.1,3.9,4.4,4.0],"y":[3.2,3.6,3.1,3.4,3.5],"confidence":0.95,"variance":"welch"})"},
        {"group A: 22, 25, 21, 24, 23; group B: 19, 18, 21, 17, 20, 18. 90% CI for μA − μB assuming equal variances",
         "SOLVED", "ci_two_means",
         R"({"x":[22,25,21,24,23],"y":[19,18,21,17,20,18],"confidence":0.9,"variance":"pooled"})"},
        // Unchanged: the letters written out.
        {"x = (4.1, 3.9, 4.4, 4.0), y = (3.2, 3.6, 3.1, 3.4, 3.5). 95% CI for mu1 - mu2, Welch.", "SOLVED",
         "ci_two_means", R"({"x":[4.1,3.9,4.4,4.0],"y":[3.2,3.6,3.1,3.4,3.5],"confidence":0.95,"variance":"welch"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "98% CI for μ", "interval for σ": the parameter's letter after "for" names
// what the interval estimates, the mean or the spread; "σ unknown" and
// "σ = 4" state a setting and name nothing.
TEST(Symbols, TheParameterLetterNamesWhatIsEstimated) {
    const ReplyCase cases[] = {
        {"x = (14.2, 13.8, 15.1, 14.6, 14.0), sigma unknown; 90% CI for μ", "SOLVED", "ci_mean_t",
         R"({"x":[14.2,13.8,15.1,14.6,14.0],"confidence":0.9})"},
        {"x = {7.1, 6.8, 7.4, 7.0, 6.9}: give the 95% confidence interval for mu", "SOLVED", "ci_mean_t",
         R"({"x":[7.1,6.8,7.4,7.0,6.9],"confidence":0.95})"},
        {"weights x = (50.2, 49.8, 50.5, 49.6, 50.1, 50.3); a 99% CI for σ", "SOLVED", "ci_variance",
         R"({"x":[50.2,49.8,50.5,49.6,50.1,50.3],"confidence":0.99})"},
        // Unchanged: sigma stated as a setting, beside a mean and a size.
        {"σ = 4, a sample of 25 has mean 60; 95% CI for μ", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":60,"sigma":4,"n":25,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "90% CI for mu", "CI for mu1 - mu2": the Greek letter spelt out names the
// mean the interval estimates; "pooled variance" beside the CI is the choice
// of method, not another asked quantity, and a pooled test without a CI is
// still the test.
TEST(Symbols, SpeltMuAndChoiceWordsBesideCi) {
    const ReplyCase cases[] = {
        {"mean 71.4, sd 8.2, n = 25; 95% CI for mu", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":71.4,"s":8.2,"n":25,"confidence":0.95})"},
        {"x = 7, 9, 6, 8, 10; y = 5, 4, 6, 5, 3, 4. Welch 90% CI for mu1 - mu2", "SOLVED", "ci_two_means",
         R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4],"confidence":0.9,"variance":"welch"})"},
        {"Group 1: {7, 9, 6, 8, 10}, Group 2: {5, 4, 6, 5, 3, 4}. Pooled variance, 95% CI for μ1 − μ2?", "SOLVED",
         "ci_two_means", R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4],"confidence":0.95,"variance":"pooled"})"},
        {"Group 1: {7, 9, 6, 8, 10}, Group 2: {5, 4, 6, 5, 3, 4}. Pooled variance two-sample t test", "SOLVED",
         "t_test_two_sample_pooled", R"({"x":[7,9,6,8,10],"y":[5,4,6,5,3,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A summary's textbook formula written as the request is read as the
// summary's name: "max(y) - min(y)", "(1/n) Σ|xi - x̄|", "(∏xi)^(1/n)",
// "n / Σ(1/xi)", "Σwx/Σw", "s/√n". The same signs inside a larger formula,
// or a sum with no division by n, are not read so.
TEST(Symbols, FormulaWrittenAsTheRequest) {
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

// More of the formulas and marks a book writes a summary or a chart by: the
// deviations squared over n − 1 or N (under a root, the standard deviation),
// the largest order statistic less the smallest, a typeset exponent {1/n},
// a summary as a function of X, a percentile asked by its letter, equal
// spreads assumed, lists labelled x_i and f_i, a chart's tabled constants
// times R̄, s̄ or MR̄, and a distribution's probabilities listed as P(X = x).
TEST(Symbols, FormulasAndMarksOfSummariesAndCharts) {
    const ReplyCase cases[] = {
        {"Values 6, 10, 13, 7. Compute s = √[Σ(x_i − x̄)² / (n − 1)].", "SOLVED", "sample_standard_deviation",
         R"({"x":[6,10,13,7]})"},
        {"Sample 1.2, 1.9, 1.4, 2.3: what is Σ(x_i − x̄)²/(n − 1)?", "SOLVED", "sample_variance",
         R"({"x":[1.2,1.9,1.4,2.3]})"},
        {"Population of 4 shops: 31, 35, 28, 40. Find σ² = Σ(x_i − μ)²/N.", "SOLVED", "population_variance",
         R"({"x":[31,35,28,40]})"},
        {"Find s = sqrt(Σ(x - x̄)^2/(n-1)) for the readings listed earlier.", "NEEDS_INPUT", "sample_standard_deviation",
         nullptr},
        {"x = (7.5, 6.1, 8.8, 5.9); compute R = x_(n) − x_(1).", "SOLVED", "range", R"({"x":[7.5,6.1,8.8,5.9]})"},
        {"Give x_{(n)} − x_{(1)} for 40, 52, 38, 61.", "SOLVED", "range", R"({"x":[40,52,38,61]})"},
        {"Index values 1.02, 0.98, 1.12: find (∏ x_i)^{1/n}.", "SOLVED", "geometric_mean", R"({"x":[1.02,0.98,1.12]})"},
        {"x = 3, 8, 8, 1, 8, 3. Find Mo(X).", "SOLVED", "mode", R"({"x":[3,8,8,1,8,3]})"},
        {"Find Med(X) for x = 9, 2, 7, 4, 6.", "SOLVED", "median", R"({"x":[9,2,7,4,6]})"},
        {"x = 10, 14, 19, 23, 30, 35; find P_{80} by linear interpolation.", "SOLVED", "percentile",
         R"({"x":[10,14,19,23,30,35],"p":80,"method":"linear"})"},
        {"x: 8, 9, 11, 10; y: 6, 7, 5, 8, 6. Assume σ₁² = σ₂². Find a 95% CI for μ1 − μ2.", "SOLVED", "ci_two_means",
         R"({"x":[8,9,11,10],"y":[6,7,5,8,6],"confidence":0.95,"variance":"pooled"})"},
        {"x_i: 5, 6, 7, 8; f_i: 2, 9, 4, 1. Find Σ f_i x_i / Σ f_i and s.", "SOLVED", "frequency_table_statistics",
         R"({"x":[5,6,7,8],"f":[2,9,4,1]})"},
        {"Readings in order: 8.1, 7.9, 8.4, 8.0, 8.3, 7.8. Find MR̄ and the limits x̄ ± 2.66·MR̄.", "SOLVED",
         "individuals_moving_range_chart", R"({"x":[8.1,7.9,8.4,8.0,8.3,7.8]})"},
        {"Subgroups (2.1, 2.4, 2.2), (2.3, 2.0, 2.5), (2.2, 2.6, 2.1). Find x̿ ± A_2·R̄ and D_4·R̄.", "SOLVED",
         "xbar_r_chart", R"({"data":[[2.1,2.4,2.2],[2.3,2.0,2.5],[2.2,2.6,2.1]]})"},
        {"Subgroups (2.1, 2.4, 2.2), (2.3, 2.0, 2.5), (2.2, 2.6, 2.1). Find x̿ ± A_3·s̄ and B_4·s̄.", "SOLVED",
         "xbar_s_chart", R"({"data":[[2.1,2.4,2.2],[2.3,2.0,2.5],[2.2,2.6,2.1]]})"},
        {"X takes the values 0, 1, 2 with P(X = x) = 0.5, 0.3, 0.2. Find E(X).", "SOLVED", "discrete_random_variable",
         R"({"x":[0,1,2],"p":[0.5,0.3,0.2]})"},
        {"Values x_i = 2, 4, 6, 8; P(X = x_i) = 0.25, 0.25, 0.3, 0.2. Compute E(X) and Var(X).", "SOLVED",
         "discrete_random_variable", R"({"x":[2,4,6,8],"p":[0.25,0.25,0.3,0.2]})"},
        // Unchanged: one probability of one value, and E(X) of a named family.
        {"X ~ Bin(10, 0.3). Find P(X = 2).", "SOLVED", "binomial_exactly", R"({"n":10,"k":2,"p":0.3})"},
        {"X ~ B(n = 30, p = 0.4). Find E(X), Var(X) and SD(X).", "SOLVED", "binomial_mean_sd", R"({"n":30,"p":0.4})"},
        // Unchanged: "P25" that nobody asks for is a name; a percentile named and restated by its letter.
        {"x = (31, 27, 40, 35, 29, 38); the 60th percentile P₆₀ = ?", "SOLVED", "percentile",
         R"({"x":[31,27,40,35,29,38],"p":60})"},
        {"The P25 batch gave 4, 6, 9, 3; find the mean.", "SOLVED", "mean", R"({"x":[4,6,9,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Not these: a sum of squares not divided, one order statistic alone,
    // equal spreads stated as the hypothesis a test tests.
    const struct {
        const char* question;
        const char* not_capability;
    } near[] = {
        {"For 3, 5, 8, 10 compute Σ(x_i − x̄)².", "sample_variance"},
        {"For 3, 5, 8, 10 compute Σ(x_i − x̄)².", "sample_standard_deviation"},
        {"For the data 4, 8, 15, 16, 23 compute x_(n).", "range"},
        {"x: 12, 15, 11, 14, 13; y: 9, 10, 12, 8, 11, 10. Test H0: σ1² = σ2² vs H1: σ1² ≠ σ2².", "t_test_two_sample_pooled"},
        {"x: 12, 15, 11, 14, 13; y: 9, 10, 12, 8, 11, 10. Test H0: σ1² = σ2² vs H1: σ1² ≠ σ2².", "ci_two_means"},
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
TEST(Symbols, SummaryAskedByItsLetter) {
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

// "binomcdf(30, 0.2, 8)", "=NORM.DIST(112, 100, 15, TRUE)": a calculator's or
// a spreadsheet's function names the probability asked, and its arguments
// stand in the function's own order; "1 -" before it asks for the other tail.
TEST(Symbols, ACalculatorOrSpreadsheetCallNamesTheProbability) {
    const ReplyCase cases[] = {
        {"binompdf(12, 0.4, 5)", "SOLVED", "binomial_exactly", R"({"n":12,"k":5,"p":0.4})"},
        {"What is binomcdf(30, 0.2, 8)?", "SOLVED", "binomial_at_most", R"({"n":30,"k":8,"p":0.2})"},
        // 1 - P(X <= 3) is P(X >= 4).
        {"1 - binomcdf(25, 0.1, 3)", "SOLVED", "binomial_at_least", R"({"n":25,"k":4,"p":0.1})"},
        {"poissonpdf(3.5, 2)", "SOLVED", "poisson_exactly", R"({"lam":3.5,"k":2})"},
        {"1-poissoncdf(2.4, 4)", "SOLVED", "poisson_at_least", R"({"lam":2.4,"k":5})"},
        {"=NORM.DIST(112, 100, 15, TRUE)", "SOLVED", "normal_probability_below", R"({"x":112,"mu":100,"sigma":15})"},
        {"1 - NORM.DIST(112, 100, 15, TRUE)", "SOLVED", "normal_probability_above",
         R"({"x":112,"mu":100,"sigma":15})"},
        {"NORM.INV(0.9, 50, 4)", "SOLVED", "inverse_normal", R"({"p":0.9,"mu":50,"sigma":4})"},
        {"invNorm(0.1, 72, 6)", "SOLVED", "inverse_normal", R"({"p":0.1,"mu":72,"sigma":6})"},
        {"normalcdf(95, 110, 100, 8)", "SOLVED", "normal_probability_between",
         R"({"a":95,"b":110,"mu":100,"sigma":8})"},
        // The spreadsheet writes the count of successes first.
        {"BINOM.DIST(3, 10, 0.25, FALSE)", "SOLVED", "binomial_exactly", R"({"n":10,"k":3,"p":0.25})"},
        {"EXPON.DIST(2, 0.5, TRUE)", "SOLVED", "exponential_probability_below", R"({"x":2,"rate":0.5})"},
        {"HYPGEOM.DIST(1, 5, 4, 20, FALSE)", "SOLVED", "hypergeometric_probability", R"({"N":20,"K":4,"n":5,"k":1})"},
        {"geometpdf(0.3, 4)", "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        // Words around the call may say its numbers again, and another
        // spreadsheet function's dotted name asks about nothing of ours.
        {"What does CHISQ.INV.RT(0.05, 6) return? The chi-square value with 5% in the upper tail on 6 df.", "SOLVED",
         "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
        {"In Excel I typed =BINOM.DIST(4, 15, 0.3, TRUE). What probability does that give for my 15 seeds?", "SOLVED",
         "binomial_at_most", R"({"n":15,"k":4,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A density, the complement of a point probability, a cumulative
    // hypergeometric and a call short of arguments give none of these.
    for (const char* q : {"NORM.DIST(112, 100, 15, FALSE)", "1 - binompdf(10, 0.5, 3)", "binomcdf(10, 0.5)",
                          "HYPGEOM.DIST(1, 5, 4, 20, TRUE)", "The normalcdf(40, 60) area for a score with mean 50?"})
        expect_not_solved(q);
}

// "follows Po(4)", "is distributed B(20, 0.1)": a family's short name after
// a word saying the variable follows it, as after "~"; elsewhere "po" or "b"
// stays a plain word.
TEST(Symbols, ShortFamilyNameAfterFollows) {
    const ReplyCase cases[] = {
        {"The number of texts per hour follows Po(3.5). Find the probability of exactly 2 texts.", "SOLVED",
         "poisson_exactly", R"({"lam":3.5,"k":2})"},
        {"The number of faulty fuses in a box follows B(12, 0.05). Find the probability that at most 1 is faulty.",
         "SOLVED", "binomial_at_most", R"({"n":12,"k":1,"p":0.05})"},
        {"X ~ Po(2.5). Find P(X = 4).", "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A short symbol asked for is no doubt when it is the usual symbol of a
// result: the letter its symbol begins with ("p" of the p-value), or a symbol
// its meaning writes in capitals ("G1", "R(t)"). Any other letter still is.
TEST(Symbols, UsualSymbolsOfResults) {
    const ReplyCase cases[] = {
        {"For the numbers 3, 8, 4, 9, 12, 5, 7, 10, find the sample skewness G1.", "SOLVED", "skewness_kurtosis",
         R"({"x":[3,8,4,9,12,5,7,10]})"},
        {"Use Fisher's exact test on [[5, 1], [2, 6]] and give the exact p.", "SOLVED", "fisher_exact_test",
         R"({"table":[[5,1],[2,6]]})"},
        {"A part's life is Weibull with beta = 1.8 and eta = 500 hours. Find R(t) at t = 300 hours.", "SOLVED",
         "weibull_reliability", R"({"beta":1.8,"eta":500,"t":300})"},
        {"For the numbers 3, 8, 4, 9, 12, 5, 7, 10, find the sample skewness Q.", "NEEDS_INPUT", "skewness_kurtosis",
         R"({"x":[3,8,4,9,12,5,7,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Capitals joined by a slash ("S/N") abbreviate the user's quantity; a
// slash between other words is still a division asked for.
TEST(Symbols, AbbreviationsWrittenWithASlash) {
    const ReplyCase cases[] = {
        {"Three amplifiers gave S/N values of 4, 6 and 9. What is the harmonic mean S/N?", "SOLVED", "harmonic_mean",
         R"({"x":[4,6,9]})"},
        {"What is the harmonic mean of x/y for 4, 6 and 9?", "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The Greek letter of a parameter names what an interval is for ("a CI for
// μ" is one for the mean); a letter with no usual meaning names nothing.
TEST(Symbols, ParameterLettersNameTheEstimatedQuantity) {
    const ReplyCase cases[] = {
        {"n = 25, x̄ = 10.2, σ = 1.5, 95% CI for μ", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":10.2,"sigma":1.5,"n":25,"confidence":0.95})"},
        {"x = 1, 2, 3, 4, 5, y = 2, 4, 5, 4, 6; 95% CI for ρ", "SOLVED", "correlation_confidence_interval",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6],"confidence":0.95})"},
        {"n = 25, x̄ = 10.2, σ = 1.5, 95% CI for θ", "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Operators that are notation, not arithmetic asked for: a spaced slash
// between runs of placed numbers separates them, a formula of the
// capability's own result is its name, and a star on a letter names a
// critical value. A fraction or a division asked of a result still stops it.
TEST(Symbols, OperatorsThatAreNotation) {
    const ReplyCase cases[] = {
        {"covariance of 2 4 6 8 / 5 9 12 16", "SOLVED", "covariance", R"({"x":[2,4,6,8],"y":[5,9,12,16]})"},
        {"SE = s/√n for the data 4.1, 3.9, 4.4, 4.0, 4.3", "SOLVED", "standard_error_of_mean",
         R"({"x":[4.1,3.9,4.4,4.0,4.3]})"},
        {"Find t* for a two-tailed test at alpha 0.1 with 12 degrees of freedom.", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.1,"tails":"two-tailed"})"},
        {"Find z* for a two-tailed test at alpha 0.04.", "SOLVED", "z_critical_value",
         R"({"alpha":0.04,"tails":"two-tailed"})"},
        // A fraction beside "p" is the chance itself, not the 1 over an unread 4.
        {"mean and sd of a binomial with n 12 and p 1/4", "SOLVED", "binomial_mean_sd", R"({"n":12,"p":0.25})"},
        {"data 3, 5, 9, 4, 6: what is the median / 2?", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A random variable's moments written as operators ("E(X)", "Var(X)",
// "SD[X]") ask for its mean, variance and standard deviation, when the
// question names that variable; an operator on a letter it never names does not.
TEST(Symbols, MomentsWrittenAsOperators) {
    const ReplyCase cases[] = {
        {"X ~ Bin(n = 40, p = 0.25). E(X), Var(X), SD(X)?", "SOLVED", "binomial_mean_sd", R"({"n":40,"p":0.25})"},
        {"If X is binomial with n = 15 and p = 0.4, what is Var(X)?", "SOLVED", "binomial_mean_sd",
         R"({"n":15,"p":0.4})"},
        {"X is binomial with n = 15 and p = 0.4. What is E(Y)?", "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.capability) expect_reply(c.question, c.outcome, c.capability, c.inputs);
        else EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "SOLVED") << c.question;
    }
}

// A normal distribution written by its letter, "X ~ N(...)" or "N(mean,
// spread)", says "normal"; a spread written squared is the standard
// deviation, a plain one may be the variance and is asked. A probability
// statement asks for a probability, which the inverse normal takes.
TEST(Symbols, NormalDistributionsWrittenByTheirLetter) {
    const ReplyCase cases[] = {
        {"X ~ N(mu = 64, sigma = 5); find P(X < 58).", "SOLVED", "normal_probability_below",
         R"({"x":58,"mu":64,"sigma":5})"},
        {"Weights are N(3.2, 0.4^2) kg. Find P(X > 4).", "SOLVED", "normal_probability_above",
         R"({"x":4,"mu":3.2,"sigma":0.4})"},
        {"Let X ~ N(80, 9). Find P(75 < X < 90).", "NEEDS_INPUT", "normal_probability_between",
         R"({"a":75,"b":90,"mu":80,"sigma":9})"},
        {"X is normal with mean 12 and sd 2. P(X < 9)?", "SOLVED", "normal_probability_below",
         R"({"x":9,"mu":12,"sigma":2})"},
        // A spread of 1 is the same as a variance or a deviation.
        {"Z ~ N(0, 1). Find P(Z > 1.5).", "SOLVED", "normal_probability_above", R"({"x":1.5,"mu":0,"sigma":1})"},
        {"X ~ N(0, 4). Find P(X > 1.5).", "NEEDS_INPUT", "normal_probability_above", R"({"x":1.5,"mu":0,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Notation that reads as a doubt word out of context: "no." before a number
// abbreviates "number", "SD" after a standardized effect is its unit, and
// "+/-" before a margin is the plus-or-minus sign.
TEST(Symbols, AbbreviationsAndSignsAroundStatedValues) {
    const ReplyCase cases[] = {
        {"Field no. 7 was flooded. Yields of the remaining fields: 42, 39, 45, 40. Find the median yield.", "SOLVED",
         "median", R"({"x":[42,39,45,40]})"},
        {"Sample size per group to detect an effect of 0.5 SD with power 0.9 at alpha 0.05?", "SOLVED",
         "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.9})"},
        {"With sigma = 12, how many observations give the mean to within +/- 3 at 95% confidence?", "SOLVED",
         "sample_size_mean", R"({"sigma":12,"margin":3,"confidence":0.95})"},
        // A real negation still keeps its doubt.
        {"Yields: 42, 39, 45, 40. Find the median yield, not counting field 3.", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A name whose letters stand for inputs, written with the numbers in their
// places, names the capability in a terse line; a number that is not the
// placed one does not.
TEST(Symbols, ANameWrittenWithItsNumbersInPlace) {
    const ReplyCase cases[] = {
        {"3 out of 4 system, r = 0.9", "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.9})"},
        {"2 out of 3 system, each r = 0.85", "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.85})"},
        {"3 out of 4 system, r = 0.9, n = 5", "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "W ~ Pois(3)", "Y ~ Bin(12, 0.4)": a family's short name after "~" finds
// that family's capabilities, as its full name does.
TEST(Symbols, AFamilyWrittenByItsShortName) {
    const ReplyCase cases[] = {
        {"W ~ Po(3.5). Find P(W <= 2).", "SOLVED", "poisson_at_most", R"({"lam":3.5,"k":2})"},
        {"W ~ Pois(3). P(W >= 4)?", "SOLVED", "poisson_at_least", R"({"lam":3,"k":4})"},
        {"Y ~ Bin(12, 0.4). P(Y = 3) = ?", "SOLVED", "binomial_exactly", R"({"n":12,"k":3,"p":0.4})"},
        {"X ~ Geo(0.15), the trial of the first success. Find P(X = 4).", "SOLVED", "geometric_probability",
         R"({"p":0.15,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Y ~ Bin(40, p)": a family written with its chance left as a letter still
// gives its number of trials, which a test of that chance takes as its sample
// size; the chance itself stays to be tested or asked for.
TEST(Symbols, AFamilyWrittenWithItsChanceUnknown) {
    const ReplyCase cases[] = {
        {"Y ~ Bin(40, p) and x = 29 successes. Test H0: p = 0.6 vs H1: p > 0.6.", "SOLVED", "proportion_z_test",
         R"({"x":29,"n":40,"p0":0.6,"alternative":"greater"})"},
        {"X ~ B(25, p). Find P(X ≤ 6).", "NEEDS_INPUT", "binomial_at_most", R"({"n":25,"k":6})"},
        // Near miss: every parameter written.
        {"Y ~ Bin(30, 0.25). Find P(Y ≥ 10).", "SOLVED", "binomial_at_least", R"({"n":30,"k":10,"p":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: a number of trials that is no whole number gives no sample size.
    expect_not_solved("Y ~ Bin(12.5, p) and x = 9 successes. Test H0: p = 0.6 vs H1: p > 0.6.");
}

// "p̂ = 0.25 with n = 80", "p̂₁ = 0.52 from n₁ = 150": a sample proportion
// beside its sample's size gives the count of successes when their product
// is whole; a rounded share, or one with no size, gives no count.
TEST(Symbols, ASampleProportionBesideItsSize) {
    const ReplyCase cases[] = {
        {"p̂ = 0.25 with n = 80. Test H0: p = 0.3 vs H1: p < 0.3.", "SOLVED", "proportion_z_test",
         R"({"x":20,"n":80,"p0":0.3,"alternative":"less"})"},
        {"n = 120, p̂ = 0.35. Find a 90% confidence interval for p.", "SOLVED", "ci_proportion",
         R"({"x":42,"n":120,"confidence":0.9})"},
        {"phat1 = 0.6, n1 = 50, phat2 = 0.48, n2 = 75; test H0: p1 = p2", "SOLVED", "two_proportion_z_test",
         R"({"x1":30,"n1":50,"x2":36,"n2":75})"},
        {"p̂₁ = 0.52 from n₁ = 150 and p̂₂ = 0.44 from n₂ = 125. Is p1 > p2?", "SOLVED", "two_proportion_z_test",
         R"({"x1":78,"n1":150,"x2":55,"n2":125,"alternative":"greater"})"},
        // Near misses: a share whose count is no whole number, and a share with no size.
        {"p̂ = 0.33, n = 50. 95% CI for p", "NEEDS_INPUT", "ci_proportion", R"({"n":50,"confidence":0.95})"},
        {"p̂ = 0.4. Find a 95% CI for p.", "NEEDS_INPUT", "ci_proportion", R"({"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A statistic asked by its usual letter or written out as its formula:
// "σ" is a population's standard deviation and "σ²" its variance, and the
// operators of a formula with a sum or a root are notation, not arithmetic.
TEST(Symbols, StatisticsAskedByTheirLetterOrFormula) {
    const ReplyCase cases[] = {
        {"Population: downtime hours of every machine 3, 7, 4, 6, 5, 5. \u03c3 = ?", "SOLVED",
         "population_standard_deviation", R"({"x":[3,7,4,6,5,5]})"},
        {"Population: downtime hours of every machine 3, 7, 4, 6, 5, 5. \u03c3\u00b2 = ?", "SOLVED",
         "population_variance", R"({"x":[3,7,4,6,5,5]})"},
        {"Population values: 12, 9, 15, 11. \u03c3\u00b2 = \u03a3(x \u2212 \u03bc)\u00b2/N = ?", "SOLVED",
         "population_variance", R"({"x":[12,9,15,11]})"},
        {"Population values 8, 6, 9, 7, 10; find \u03c3 = \u221a(\u03a3(x \u2212 \u03bc)\u00b2/N)", "SOLVED",
         "population_standard_deviation", R"({"x":[8,6,9,7,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "χ²" asked of a chi-square capability is its own statistic or critical
// value, not a symbol of something else.
TEST(Symbols, ChiSquareWrittenAsItsLetter) {
    const ReplyCase cases[] = {
        {"χ²(df = 5), α = 0.01: critical value?", "SOLVED", "chi_square_critical_value", R"({"df":5,"alpha":0.01})"},
        {"Given the contingency table, rows = day / night shift, columns = pass / fail / rework: row 1: 40, 10, 6; row 2: 30, "
         "20, 9. Find χ², df and p.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,10,6],[30,20,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I'm worried - could you ...": the apostrophe is dropped when the asked
// phrase is read, which left "im" looking like a symbol. Written without the
// apostrophe and asked for, the letters stay a symbol the reader cannot place.
TEST(Symbols, PronounContractionIsNoSymbol) {
    const ReplyCase cases[] = {
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. I'm concerned - "
         "could you work out the Durbin-Watson statistic?",
         "SOLVED", "durbin_watson", R"({"residuals":[0.6,-0.3,1.2,-0.8,0.2,0.9,-0.5]})"},
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. We've a hunch "
         "they drift - could you work out the Durbin-Watson statistic?",
         "SOLVED", "durbin_watson", R"({"residuals":[0.6,-0.3,1.2,-0.8,0.2,0.9,-0.5]})"},
        // No apostrophe: "im" is asked for as a symbol and stays in doubt.
        {"Residuals from my price model in date order: 0.6, -0.3, 1.2, -0.8, 0.2, 0.9, -0.5. I'd like to know - "
         "what is im?",
         "NEEDS_INPUT", "durbin_watson", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x̄₁", "s_1", "n_{2}": a digit subscript numbers the group, as the glued
// digit of "s1" does; it is part of the symbol and never a value. A
// subscripted letter glued to a bracket ("S_1(t)") is a function of the
// group and names no summary.
TEST(Symbols, DigitSubscriptsNumberTheGroup) {
    const ReplyCase cases[] = {
        {"x\u0304\u2081 = 31.2, s\u2081 = 5.1, n\u2081 = 18; x\u0304\u2082 = 28.4, s\u2082 = 6.3, n\u2082 = 22. Two-sample t "
         "test, unequal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.2,"s1":5.1,"n1":18,"m2":28.4,"s2":6.3,"n2":22,"variance":"welch"})"},
        {"x\u0304_1 = 31.2, s_1 = 5.1, n_1 = 18; x\u0304_2 = 28.4, s_2 = 6.3, n_2 = 22. Two-sample t test, unequal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.2,"s1":5.1,"n1":18,"m2":28.4,"s2":6.3,"n2":22,"variance":"welch"})"},
        {"x\u0304_{1} = 31.2, s_{1} = 5.1, n_{1} = 18; x\u0304_{2} = 28.4, s_{2} = 6.3, n_{2} = 22. Two-sample t test, unequal "
         "variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.2,"s1":5.1,"n1":18,"m2":28.4,"s2":6.3,"n2":22,"variance":"welch"})"},
        // Near misses: a survival function of each group is no group's sd.
        {"Arm A: t = (3, 6, 8, 12, 15), \u03b4 = (1, 0, 1, 1, 0). Arm B: t = (1, 4, 7, 10, 16), \u03b4 = (1, 1, 1, 0, 1). Test "
         "H0: S_1(t) = S_2(t) with a log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[3,6,8,12,15],"events1":[1,0,1,1,0],"times2":[1,4,7,10,16],"events2":[1,1,1,0,1]})"},
        {"Arm A: t = (3, 6, 8, 12, 15), \u03b4 = (1, 0, 1, 1, 0). Arm B: t = (1, 4, 7, 10, 16), \u03b4 not recorded. Test "
         "H0: S_1(t) = S_2(t) with a log-rank test.",
         "NEEDS_INPUT", "log_rank_test", nullptr},
        // A decimal subscript is a tail area, not a group's number: the area above the value.
        {"z_0.025 critical value", "SOLVED", "z_critical_value", R"({"alpha":0.025,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(i = 1 to 5)", "for t = 1 to 6", "for j = 1, 2, 3, 4": the values an
// index runs over count the terms and are no data. Numbers that do not run
// on one by one from 0 or 1, or no "for" before them, stay values.
TEST(Symbols, IndexRangesSaidInWordsAreNoData) {
    const ReplyCase cases[] = {
        {"x_i = 7.4, 6.9, 8.1, 7.7, 6.6 (i = 1 to 5). Find the sample variance.", "SOLVED", "sample_variance",
         R"({"x":[7.4,6.9,8.1,7.7,6.6]})"},
        {"Weights w_t for t = 1 to 6: 3.3, 3.6, 3.1, 3.9, 3.4, 3.8. Find the sample variance.", "SOLVED", "sample_variance",
         R"({"x":[3.3,3.6,3.1,3.9,3.4,3.8]})"},
        {"For j = 1, 2, 3, 4 the scores y_j are 21.5, 23.1, 20.8 and 22.9. Find the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[21.5,23.1,20.8,22.9]})"},
        // Near misses: data that happen to start at 1.
        {"x = 1, 2, 3, 4, 5. Find the sample variance.", "SOLVED", "sample_variance", R"({"x":[1,2,3,4,5]})"},
        {"For i = 1, 2, 4, 8 find the sample variance.", "SOLVED", "sample_variance", R"({"x":[1,2,4,8]})"},
        // A range from 2 is not read as one: its numbers stay unplaced.
        {"x_i = 7.4, 6.9, 8.1 (i = 2 to 4). Find the sample variance.", "NEEDS_INPUT", "sample_variance", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "E[X]", "Var[X]", "P[X ≤ 4]": square brackets glued to a variable's
// operator hold the variable, as parentheses do; brackets of numbers after
// the same letters stay a list of values.
TEST(Symbols, BracketsAfterAVariablesOperator) {
    const ReplyCase cases[] = {
        {"X ~ Bin(n = 60, p = 0.25). Compute E[X] and Var[X].", "SOLVED", "binomial_mean_sd", R"({"n":60,"p":0.25})"},
        {"Let X ~ B(120, 0.4). Find E[X], V[X] and SD[X].", "SOLVED", "binomial_mean_sd", R"({"n":120,"p":0.4})"},
        {"X ~ Bin(12, 0.35). Find P[X ≤ 4].", "SOLVED", "binomial_at_most", R"({"n":12,"k":4,"p":0.35})"},
        {"X ~ Pois(2.5). Find P[X = 4].", "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":4})"},
        // Numbers in the brackets: the values themselves.
        {"Var[2, 4, 4, 5, 7] = ?", nullptr, "sample_variance", R"({"x":[2,4,4,5,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x_1, …, x_30", "y₁, ..., yₙ", "X_1, ..., X_n": a sample written by its
// first and last elements names the sample, and asks nothing of them; the
// same run set equal to values labels them.
TEST(Symbols, ASampleWrittenByItsFirstAndLastElements) {
    const ReplyCase cases[] = {
        {"Find Mo(X) for the sample x_1, …, x_30 collected in the lab.", "NEEDS_INPUT", "mode", "{}"},
        {"Compute Med(X) for the sample y₁, ..., yₙ.", "NEEDS_INPUT", "median", "{}"},
        {"X_1, ..., X_n is a random sample with x̄ = 12.1, s = 2, n = 16. Find a 95% CI for μ.", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":12.1,"s":2,"n":16,"confidence":0.95})"},
        // The run labels the values after it.
        {"Find the mean of x_1, …, x_5: 3, 4, 5, 6, 7.", "SOLVED", "mean", R"({"x":[3,4,5,6,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "IQR = Q3 − Q1", "CV = (s/x̄) × 100%": a result's symbol set equal to the
// formula that defines it asks for the result; a value after the formula is
// the symbol's value. A lone letter set equal to letters stays an assumption.
TEST(Symbols, AResultDefinedByItsFormula) {
    const ReplyCase cases[] = {
        {"For the data 12, 15, 9, 20, 14, 11, 17 give the minimum, Q_1, the median, Q_3, the maximum and IQR = Q_3 − "
         "Q_1.",
         "SOLVED", "five_number_summary", R"({"x":[12,15,9,20,14,11,17]})"},
        {"Compute CV = (s/x̄) × 100% for the readings 48, 52, 50, 47, 55, 51.", "SOLVED", "coefficient_of_variation",
         R"({"x":[48,52,50,47,55,51]})"},
        {"One-sided z test, H1: μ > μ0: d = (μ1 − μ0)/σ = 0.4, n = 30, α = 0.05. Find the power.", "SOLVED",
         "power_one_sample_z", R"({"d":0.4,"n":30,"alpha":0.05,"alternative":"greater"})"},
        // Near misses: a model's equation in named variables stays the model; differences
        // defined by their letters stay the paired data's.
        {"Fit cost = b0 + b1 size + b2 age by least squares: (size, age) = (50, 3), (65, 10), (80, 5), (72, 8), (90, 2), "
         "(58, 12); cost: 120, 150, 185, 160, 210, 140. Report R².",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[50,3],[65,10],[80,5],[72,8],[90,2],[58,12]],"y":[120,150,185,160,210,140]})"},
        {"d_i = x_i − y_i for x = 5, 7, 6, 9 and y = 4, 7, 5, 6. Paired t test of H0: μ_d = 0.", "SOLVED",
         "paired_t_test", R"({"x":[5,7,6,9],"y":[4,7,5,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Ho:", "Ha:", "H_a:" and "!=", "<>", "=/=": the hypotheses as typed on a
// keyboard are read as written with their symbols. "t/ha:" is a unit.
TEST(Symbols, HypothesesAsTyped) {
    const ReplyCase cases[] = {
        {"Ho: mu = 50 ; Ha: mu != 50 ; xbar = 52.3, sigma = 6, n = 36. Find z.", "SOLVED", "z_test_mean",
         R"({"xbar":52.3,"mu0":50,"sigma":6,"n":36,"alternative":"two-sided"})"},
        {"H_0: μ = 20, H_a: μ < 20, x̄ = 19.1, σ = 3, n = 49", "SOLVED", "z_test_mean",
         R"({"xbar":19.1,"mu0":20,"sigma":3,"n":49,"alternative":"less"})"},
        {"H0: μ = 20 vs H1: μ <> 20, x̄ = 19.1, σ = 3, n = 49, z test", "SOLVED", "z_test_mean",
         R"({"xbar":19.1,"mu0":20,"sigma":3,"n":49,"alternative":"two-sided"})"},
        // Near miss: hectares after a slash are a unit, not a hypothesis.
        {"Yields 4.1, 3.8, 4.6, 4.4, 3.9 t/ha: find the mean.", "SOLVED", "mean", R"({"x":[4.1,3.8,4.6,4.4,3.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x̄_A, s_A, n_A; x̄_B, s_B, n_B": two groups named by capital subscripts are
// the first and second group in written order. One such symbol, or chart
// limits ("UCL_X", "LCL_R"), name no group.
TEST(Symbols, GroupsNamedByCapitalSubscripts) {
    const ReplyCase cases[] = {
        {"x̄_T = 31.5, s_T = 4.2, n_T = 16; x̄_C = 28.9, s_C = 3.8, n_C = 18. Pooled t test of H0: μ_T = μ_C vs H1: "
         "μ_T > μ_C.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.5,"s1":4.2,"n1":16,"m2":28.9,"s2":3.8,"n2":18,"variance":"pooled","alternative":"greater"})"},
        {"x_A = 48 of n_A = 120 and x_B = 30 of n_B = 110. Test H0: p_A = p_B with the pooled z test.", "SOLVED",
         "two_proportion_z_test", R"({"x1":48,"n1":120,"x2":30,"n2":110})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x¯", "x̅", "x ̄", "\bar{x}": a bar pasted from a document or typed in
// LaTeX beside its letter is the sample mean; "\mu", "\le", "\neq" are the
// symbols they type. A macron set apart by a space before it is no bar.
TEST(Symbols, LooseBarsAndLatexCommands) {
    const ReplyCase cases[] = {
        {"x¯ = 12.4, s = 3.1, n = 16; 95% CI for μ", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":3.1,"n":16,"confidence":0.95})"},
        {"x̅ = 5.2, σ = 1.5, n = 36; 90% z-interval for μ", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":5.2,"sigma":1.5,"n":36,"confidence":0.9})"},
        {"x ̄ = 20.5 , s = 2.2 , n = 10 ; 99% CI for μ", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":20.5,"s":2.2,"n":10,"confidence":0.99})"},
        {"\\bar{x} = 61.3, \\sigma = 4, n = 25. Test H_0: \\mu = 60 vs H_1: \\mu \\neq 60 with a z test.", "SOLVED",
         "z_test_mean", R"({"xbar":61.3,"mu0":60,"sigma":4,"n":25,"alternative":"two-sided"})"},
        // Near miss: a macron standing apart from the letter names no mean.
        {"x ¯ = 12.4, s = 3.1, n = 16; 95% CI for μ", "NEEDS_INPUT", "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "H0: μ ≤ 50", "H_0: p >= 0.9", "Ho: u ≥ 16": a null written with the side
// it keeps is tested at its boundary against the other side, the side the
// alternative writes or, with none written, the complement of the null.
TEST(Symbols, ANullHypothesisWithItsSide) {
    const ReplyCase cases[] = {
        {"H0: μ ≤ 40 vs H1: μ > 40; x̄ = 41.6, σ = 5, n = 50. Compute z.", "SOLVED", "z_test_mean",
         R"({"xbar":41.6,"mu0":40,"sigma":5,"n":50,"alternative":"greater"})"},
        {"H0: μ >= 40; x̄ = 38.9, σ = 5, n = 50. Carry out the z test.", "SOLVED", "z_test_mean",
         R"({"xbar":38.9,"mu0":40,"sigma":5,"n":50,"alternative":"less"})"},
        {"Test H_0: p <= 0.25 with x = 41 successes in n = 140, one-proportion z test.", "SOLVED", "proportion_z_test",
         R"({"x":41,"n":140,"p0":0.25,"alternative":"greater"})"},
        {"Ho: u >= 250 ; Ha: u < 250 ; xbar = 247.5, sigma = 8, n = 40, z test", "SOLVED", "z_test_mean",
         R"({"xbar":247.5,"mu0":250,"sigma":8,"n":40,"alternative":"less"})"},
        // Near misses: an alternative written with its own sign keeps it, and
        // an equality in the null stays two-sided.
        {"H0: μ ≥ 40 vs H1: μ ≠ 40; x̄ = 38.9, σ = 5, n = 50. z test.", "SOLVED", "z_test_mean",
         R"({"xbar":38.9,"mu0":40,"sigma":5,"n":50,"alternative":"two-sided"})"},
        {"H0: μ = 40; x̄ = 38.9, σ = 5, n = 50. Carry out the z test.", "SOLVED", "z_test_mean",
         R"({"xbar":38.9,"mu0":40,"sigma":5,"n":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
