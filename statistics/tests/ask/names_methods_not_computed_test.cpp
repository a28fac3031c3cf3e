// Questions that ask for a method the model knows by name but does not
// compute: the reply says the method is not among the capabilities and
// lists the closest ones, instead of opening the nearest capability. A
// method only named in passing, or a word of it inside a capability's own
// phrase, leaves the question to its capability.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A question, the start of the method's name as the reply names it, and
// the capability the reply lists first.
struct NotComputedCase {
    const char* question;
    const char* method;
    const char* first_closest;
};

void expect_not_computed(const NotComputedCase& c) {
    const json::Value r = answer_question(statistics_model(), c.question);
    const std::string text = json::write(r);
    EXPECT_EQ(r.get("outcome").as_string(), "OUT_OF_SCOPE") << c.question << "\n" << text;
    EXPECT_TRUE(r.get("capability").is_null()) << c.question << "\n" << text;
    const std::string message(r.get("message").is_string() ? r.get("message").as_string() : "");
    EXPECT_TRUE(message.starts_with(std::string("Not among this model's capabilities: ") + c.method))
        << c.question << "\n" << text;
    const json::Value& alternatives = r.get("alternatives");
    ASSERT_TRUE(alternatives.is_array() && !alternatives.items().empty()) << c.question << "\n" << text;
    EXPECT_EQ(alternatives.items().front().get("capability").as_string(), c.first_closest) << c.question << "\n" << text;
    for (const json::Value& a : alternatives.items())
        EXPECT_FALSE(a.get("name").as_string().empty()) << c.question << "\n" << text;
}

// Each method in two or three wordings, with data, without, misspelt.
TEST(MethodsNotComputed, RegressionOfOtherKinds) {
    const NotComputedCase cases[] = {
        {"Fit a logistic regression of pass (1/0) on revision hours: hours 2, 4, 5, 7, 9 and pass 0, 0, 1, 1, 1.",
         "Logistic regression", "multiple_linear_regression"},
        {"Could you run a logit model predicting default from income for my 40 loan applicants?", "Logistic regression",
         "multiple_linear_regression"},
        {"what are the odds ratios from a binary logistic regresion with age and smoking as predictors",
         "Logistic regression", "multiple_linear_regression"},
        {"Model the number of insurance claims per driver with Poisson regression on age and car type.",
         "Poisson or other", "multiple_linear_regression"},
        {"Fit a quadratic regression to x = 1, 2, 3, 4, 5 and y = 2.1, 4.8, 9.9, 17.2, 26.1.", "Polynomial",
         "simple_linear_regression"},
        {"Cox proportional hazards model of time to relapse on dose and sex: what is the hazard ratio for dose?",
         "Cox proportional hazards", "log_rank_test"},
        {"please do a cox regression with treatment arm as covariate", "Cox proportional hazards", "log_rank_test"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

TEST(MethodsNotComputed, ComparisonsAfterAnAnalysisOfVariance) {
    const NotComputedCase cases[] = {
        {"Run Tukey's HSD on the three diets: A 5, 7, 6; B 9, 8, 10; C 6, 5, 7.", "Tukey's HSD", "one_way_anova"},
        {"Which pairs of machines differ? Use a Tukey-Kramer post hoc test on the four machines' outputs.",
         "Tukey's HSD", "one_way_anova"},
        {"I need a Scheffe test after my ANOVA came out significant.", "Tukey's HSD", "one_way_anova"},
        {"Apply a Bonferroni correction to these four p-values: 0.01, 0.02, 0.03, 0.04.", "Multiple-testing",
         "t_test_two_sample_pooled"},
        {"Control the false discovery rate with Benjamini-Hochberg for p = 0.001, 0.008, 0.039, 0.041.",
         "Multiple-testing", "t_test_two_sample_pooled"},
        {"Two-way ANOVA with replication: two feeds by three breeds, four pigs per cell, gains below.",
         "Two-way ANOVA with replication", "randomized_block_anova"},
        {"Do a factorial ANOVA with interaction for temperature and catalyst, 3 runs in each cell.",
         "Two-way ANOVA with replication", "randomized_block_anova"},
        {"Repeated measures ANOVA for 8 patients measured at weeks 0, 4 and 8.", "Repeated-measures ANOVA",
         "friedman_test"},
        {"Fit a linear mixed model with a random intercept for each school.", "Mixed and multilevel",
         "randomized_block_anova"},
        {"Is an ANCOVA with pre-test score as covariate appropriate here? Run it.", "ANCOVA and MANOVA",
         "one_way_anova"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

TEST(MethodsNotComputed, TestsOfShapeOutliersAndRandomness) {
    const NotComputedCase cases[] = {
        {"Is 31.7 an outlier among 24.1, 25.3, 23.8, 24.9, 31.7? Use Grubbs' test at 5%.", "Grubbs' test",
         "iqr_outliers"},
        {"grubbs test for the largest value please: 12, 14, 13, 15, 29", "Grubbs' test", "iqr_outliers"},
        {"Dixon's Q test on 0.501, 0.498, 0.503, 0.545", "Grubbs' test", "iqr_outliers"},
        {"Check these 12 reaction times with a Shapiro-Wilk test: 312, 298, 305, 330, 287, 301, 295, 342, 310, 299, "
         "304, 316.",
         "Shapiro-Wilk", "skewness_kurtosis"},
        {"Do a test for normality (Anderson-Darling) on my residuals.", "Shapiro-Wilk", "skewness_kurtosis"},
        {"Kolmogorov-Smirnov test: do the two samples 1.2, 3.4, 2.2, 5.1 and 2.8, 4.4, 6.0, 5.5 come from the same "
         "distribution?",
         "Kolmogorov-Smirnov", "chi_square_goodness_of_fit"},
        {"run a KS test against the exponential", "Kolmogorov-Smirnov", "chi_square_goodness_of_fit"},
        {"Is this sequence of defects random? Use a runs test: D D G G G D G D D D G G.", "Runs test",
         "sign_test"},
        {"Wald-Wolfowitz test on the order of wins and losses W L L W W W L W L L", "Runs test", "sign_test"},
        // A trend test is named beside a word of a covered rank correlation.
        {"Is there a monotonic trend in yearly river flow 410, 395, 430, 452, 440, 471? Run a Mann-Kendall test.",
         "Trend tests", "kendall_tau"},
        {"mann kendall trend test on my 12 monthly ozone readings", "Trend tests", "kendall_tau"},
        {"Estimate the Theil-Sen slope of sales over the last 8 quarters.", "Trend tests", "kendall_tau"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

TEST(MethodsNotComputed, ForecastsAndMultivariateMethods) {
    const NotComputedCase cases[] = {
        {"Forecast next quarter's demand with simple exponential smoothing, alpha = 0.2, from 410, 425, 433, 452.",
         "Time-series forecasting", "simple_linear_regression"},
        {"Fit an ARIMA(1,1,0) to my weekly visitors and predict four weeks ahead.", "Time-series forecasting",
         "simple_linear_regression"},
        {"Holt-Winters forecast for monthly ice cream sales with a 12 month season", "Time-series forecasting",
         "simple_linear_regression"},
        {"Run a principal component analysis on these five exam scores and tell me how much variance PC1 explains.",
         "Principal component analysis", "covariance"},
        {"PCA of height, weight and arm span for 30 students", "Principal component analysis", "covariance"},
        {"Do an exploratory factor analysis of my 12 questionnaire items.", "Factor analysis", "cronbach_alpha"},
        {"k-means cluster analysis of customers by spend and visits", "Cluster analysis", "pearson_correlation"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

TEST(MethodsNotComputed, AgreementInequalityAndBayesianMethods) {
    const NotComputedCase cases[] = {
        {"Two judges rated 40 essays pass or fail; they agreed on 30. What is Cohen's kappa?", "Cohen's kappa",
         "mcnemar_test"},
        {"How much inter-rater agreement is there beyond chance agreement between the two nurses?", "Cohen's kappa",
         "mcnemar_test"},
        {"Work out the Gini coefficient of these salaries: 20, 25, 30, 45, 120 thousand.", "Gini coefficient",
         "coefficient_of_variation"},
        {"draw the lorenz curve of land holdings 1, 2, 2, 5, 40 hectares", "Gini coefficient",
         "coefficient_of_variation"},
        {"With a Beta(1, 1) prior and 9 successes in 30 trials, give the posterior mean and a 95% credible interval.",
         "Bayesian inference", "ci_proportion"},
        {"Bootstrap a 95% confidence interval for the median of 4, 8, 15, 16, 23, 42.", "Bootstrap",
         "ci_mean_t"},
        {"Kendall's W for four judges ranking six wines", "Kendall's coefficient of concordance", "kendall_tau"},
        {"Intraclass correlation (ICC) between the two scanners' readings", "Intraclass correlation",
         "cronbach_alpha"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

TEST(MethodsNotComputed, DistributionsTheModelLacks) {
    const NotComputedCase cases[] = {
        {"X is continuous uniform on 0 to 20. What is P(X > 15)?", "Continuous uniform", "normal_probability_between"},
        {"A bus arrives at a time uniformly distributed between 0 and 30 minutes; what is the chance I wait over 20?",
         "Continuous uniform", "normal_probability_between"},
        {"Service times follow a gamma distribution with shape 2 and scale 3: P(T > 10)?", "Other continuous",
         "normal_probability_below"},
        {"Incomes are lognormal with mu 10 and sigma 0.5. What fraction earn over 40000?", "Other continuous",
         "normal_probability_below"},
        {"Using the multinomial distribution, what is the chance of 3 red, 2 blue and 1 green in 6 draws?",
         "Multinomial", "binomial_exactly"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

// A method set aside ("rather than", "before", "don't bother with") leaves
// the question to the capability it asks for; a word of a method inside a
// capability's own phrase ("Tukey's fences", "Mantel-Cox", "Kendall's tau",
// "repeated measures" of a Friedman test, "two-way ANOVA without
// replication") is that capability's, and a distribution's name inside a
// covered method ("Poisson probability", "exponential probability") too.
// "check whether these are normally distributed", "see if they could come
// from a bell curve", "is this sequence random": a check of what a method's
// test checks, said of the values, asks for that method without its name.
// The same words as a condition of the question ("if ... normally
// distributed, what is the chance ...") or said of a result rather than of
// the values ("the mean of these normally distributed weights", "a random
// sample") leave the question to its capability.
TEST(MethodsNotComputed, AskedForByWhatItsTestChecks) {
    const NotComputedCase cases[] = {
        {"Before comparing the two shifts I want to check whether these packing times are normally distributed: 41, "
         "38, 45, 52, 39, 44, 47, 40 seconds.",
         "Shapiro-Wilk", "skewness_kurtosis"},
        {"can u see if my quiz marks could come from a bell curve 12 15 9 14 18 11 13 16", "Shapiro-Wilk",
         "skewness_kurtosis"},
        {"Is there a way to test if the weights 4.1, 3.8, 4.4, 4.0, 3.6, 4.3 kg follow a gaussian distribution?",
         "Shapiro-Wilk", "skewness_kurtosis"},
        {"Is there a test of whether this string of wins and losses is random? W W L W L L L W W L W L",
         "Runs test", "sign_test"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
    const ReplyCase near_misses[] = {
        {"If the fill volumes are normally distributed with mean 500 ml and sd 4 ml, what is the chance a bottle holds "
         "less than 494 ml?",
         "SOLVED", "normal_probability_below", R"({"x":494,"mu":500,"sigma":4})"},
        {"Test whether the mean of these normally distributed weights differs from 50 g: 48, 52, 51, 49, 47, 53.",
         "SOLVED", "t_test_one_sample", R"({"x":[48,52,51,49,47,53],"mu0":50,"alternative":"two-sided"})"},
        {"I want to check if the random sample of 6 weights, 48, 52, 51, 49, 47, 53 g, has a mean different from 50 g.",
         nullptr, "t_test_one_sample", R"({"x":[48,52,51,49,47,53],"mu0":50,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : near_misses) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Methods named by an abbreviation, a surname alone, or the question the
// method answers ("which pairs differ"), and families of methods the model
// lacks: other fits of a regression, its diagnostics, measures of risk,
// ordinal association, ordered groups, symmetry of a paired table.
TEST(MethodsNotComputed, NamedByAbbreviationSurnameOrWhatTheyAnswer) {
    const NotComputedCase cases[] = {
        {"ANOVA was significant, so run an HSD on the four fertilisers: A 12, 14, 13; B 18, 17, 19; C 13, 12, 15; "
         "D 20, 22, 21.",
         "Tukey's HSD", "one_way_anova"},
        {"The Friedman test came out significant; which pairs differ? A Nemenyi comparison please.", "Tukey's HSD",
         "one_way_anova"},
        {"After the Kruskal-Wallis on my three wards, which groups differ from each other?", "Tukey's HSD",
         "one_way_anova"},
        {"Bonferroni these six p-values for me: 0.004, 0.01, 0.02, 0.03, 0.2, 0.5", "Multiple-testing",
         "t_test_two_sample_pooled"},
        {"fit a probit of default (1/0) on income for my 30 borrowers", "Logistic regression",
         "multiple_linear_regression"},
        {"Fit a lasso to house price with size, age, rooms and distance as predictors.", "Other regression methods",
         "multiple_linear_regression"},
        {"Run a stepwise regression to pick among x1, x2, x3 and x4 for predicting yield.", "Other regression methods",
         "multiple_linear_regression"},
        {"Is there multicollinearity between my predictors? Give the VIF for each of x1, x2 and x3.",
         "Regression diagnostics", "multiple_linear_regression"},
        {"Run a Breusch-Pagan test on the residuals of my sales regression.", "Regression diagnostics",
         "multiple_linear_regression"},
        {"What is the relative risk of a fall for patients on the sedative: 12 of 80 fell, against 5 of 90 not on it?",
         "Relative risk", "two_proportion_z_test"},
        {"number needed to treat if 20% improve on the drug and 12% on placebo", "Relative risk",
         "two_proportion_z_test"},
        {"Give Somers' d for satisfaction (low, mid, high) against visits (1, 2, 3+) in my 3 x 3 table.",
         "Ordinal association", "kendall_tau"},
        {"Jonckheere-Terpstra test for the doses low 3, 4, 2; medium 5, 6, 5; high 7, 9, 8 (ordered alternative).",
         "Tests for ordered groups", "kruskal_wallis"},
        {"Cochran-Armitage trend test on the proportions sick at doses 0, 1, 2 and 3 mg.", "Tests for ordered groups",
         "kruskal_wallis"},
        {"My 3 x 3 before/after table needs a McNemar-Bowker test of symmetry.", "Symmetry tests", "mcnemar_test"},
        {"Do a Ljung-Box test on the residuals 0.3, -0.2, 0.5, -0.1, 0.0, 0.4, -0.3.", "Time-series",
         "simple_linear_regression"},
        {"Estimate the cumulative hazard with the Nelson-Aalen estimator for times 3, 5, 5, 8, 12.",
         "Other survival methods", "kaplan_meier"},
        {"Hodges-Lehmann estimate of the shift between A 4, 6, 7, 9 and B 8, 10, 11, 13", "Hodges-Lehmann",
         "mann_whitney_u"},
        {"Box-Cox transform these skewed incomes: 21, 25, 30, 42, 55, 90, 160", "Power transformations",
         "skewness_kurtosis"},
        {"Classify my customers into buyers and non-buyers with a discriminant analysis on age and income.",
         "Discriminant analysis", "multiple_linear_regression"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

// Methods asked for by what they answer, in everyday words: a yes-or-no
// question whose clause ends on the property a test checks, which of the
// groups differ, a curve or a seasonal forecast, inequality, resampling,
// corrections for many tests, every face of a die.
TEST(MethodsNotComputed, AskedForInEverydayWords) {
    const NotComputedCase cases[] = {
        {"Are the fill weights 251, 249, 253, 250, 247, 252 normally distributed?", "Shapiro-Wilk",
         "skewness_kurtosis"},
        {"Do my lap times 71.2, 70.8, 72.5, 71.9, 73.0, 70.4 look normal?", "Shapiro-Wilk", "skewness_kurtosis"},
        {"Here are the seed counts per pod: 6, 8, 7, 9, 5, 7, 8, 6. Is this bell shaped?", "Shapiro-Wilk",
         "skewness_kurtosis"},
        {"The F test on my four mixes was significant. Which mixes are different from each other? M1 31, 33, 32; "
         "M2 36, 37, 35; M3 31, 30, 32; M4 40, 41, 39",
         "Tukey's HSD", "one_way_anova"},
        {"After the ANOVA, tell me which of the three bakeries actually differ.", "Tukey's HSD", "one_way_anova"},
        {"I need to know which ones differ from which: A 4, 5, 6; B 8, 9, 9; C 4, 4, 5", "Tukey's HSD",
         "one_way_anova"},
        {"Fit a growth curve to the plant heights 2, 3.5, 6, 10, 17 cm over weeks 1 to 5.", "Polynomial",
         "simple_linear_regression"},
        {"Can you fit a curve through temperature 10, 15, 20, 25 and yield 3.1, 4.6, 5.2, 4.9?", "Polynomial",
         "simple_linear_regression"},
        {"Forecast the next two quarters of ticket sales allowing for seasonality: 410, 520, 610, 380, 430, 545.",
         "Time-series", "simple_linear_regression"},
        {"What inequality figure do the allotment rents 120, 130, 150, 400, 900 give on the usual 0 to 1 scale?",
         "Gini", "coefficient_of_variation"},
        {"Resample the 9 yields with replacement 2,000 times and give an interval for the median.", "Bootstrap",
         "ci_mean_t"},
        {"Which of my 6 p-values survive after adjusting for multiple comparisons: 0.002, 0.01, 0.03, 0.04, 0.2, 0.6?",
         "Multiple-testing", "t_test_two_sample_pooled"},
        {"Roll a fair die 18 times: what is the chance each face came up exactly 3 times?", "Multinomial",
         "binomial_exactly"},
        {"Is there a monotonic downward trend in the lake's ice-free days over the decade? Use Kendall's trend test.",
         "Trend tests", "kendall_tau"},
        {"Draw 5,000 samples with replacement from my 12 readings and show how their median spreads.", "Bootstrap",
         "ci_mean_t"},
        {"Which underlying factors explain the answers to my 15 survey questions?", "Factor analysis", "cronbach_alpha"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
    // near misses: an everyday "is that normal?", a number said normal with too few values to test, a which
    // that relates, a difference of degree between two groups, a seasonal share tested against a claim
    const ReplyCase near_misses[] = {
        {"My dog sleeps 15 hours a day. Is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The lab mean was 5.6 mmol/L against 5.2 expected, which is different from the claim: test it with sd 0.8 "
         "and n = 25.",
         nullptr, "z_test_mean", nullptr},
        {"Which supplier's rods differ more in length? Supplier A: 10.1, 10.4, 9.8, 10.6; supplier B: 10.0, 10.1, "
         "10.0, 9.9. Use an F-test.",
         nullptr, "f_test_variances", nullptr},
        {"Visits split 30% winter, 20% spring, 25% summer, 25% autumn before; this year 40, 22, 25, 13. Has the "
         "seasonal pattern changed? Chi-square goodness-of-fit please.",
         nullptr, "chi_square_goodness_of_fit", nullptr},
        {"If the weights are normal with mean 250 g and sd 3 g, what is the chance a bag is under 245 g?", "SOLVED",
         "normal_probability_below", R"({"x":245,"mu":250,"sigma":3})"},
        {"A sample of 16 is drawn with replacement from a population with mean 50 and sd 8. What is the chance the "
         "sample mean is above 53?",
         nullptr, "sample_mean_probability_above", nullptr},
    };
    for (const ReplyCase& c : near_misses) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A forecast of times to come asks for a model of the series, and which of
// several groups differ asks for the comparisons after their test, however
// many words name the groups; a prediction from a fitted line, or a chance
// of the next hour's count, is a capability's.
TEST(MethodsNotComputed, ForecastsAndGroupsToldApartInLongerWords) {
    const NotComputedCase cases[] = {
        {"Here are 30 months of parcel volumes. Forecast the next 4 months so we can plan staff.", "Time-series",
         "simple_linear_regression"},
        {"Can you predict the coming quarter's electricity use from the last 16 quarters?", "Time-series",
         "simple_linear_regression"},
        {"We recorded weekly footfall for two years. Project it eight weeks ahead.", "Time-series",
         "simple_linear_regression"},
        {"Use a 4-month moving average of 310, 325, 298, 340, 352, 361 to forecast July.", "Time-series",
         "simple_linear_regression"},
        {"Smooth the series 52, 49, 55, 58 with a weight of 0.2 on the newest point and forecast the next value.",
         "Time-series", "simple_linear_regression"},
        {"Which of the four packaging designs really differ from each other, now the F test is significant? A 5, 6, 7; "
         "B 8, 9, 9; C 5, 5, 6; D 7, 8, 8.",
         "Tukey's HSD", "one_way_anova"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
    const ReplyCase near_misses[] = {
        {"If I spend 7 thousand on ads next month, what sales does the least-squares line predict? Spend 2, 4, 5, 8; "
         "sales 14, 22, 27, 39.",
         "SOLVED", "regression_prediction", R"({"x":[2,4,5,8],"y":[14,22,27,39],"x0":7})"},
        {"Using the regression of yield on rainfall, predict next year's yield when rainfall is 620 mm: rain 500, 550, "
         "600, 650; yield 3.1, 3.4, 3.6, 3.9.",
         "SOLVED", "regression_prediction", nullptr},
        {"Calls come in at 4 an hour on average. What's the chance of more than 6 calls in the next hour?", "SOLVED",
         "poisson_at_least", R"({"lam":4,"k":7})"},
    };
    for (const ReplyCase& c : near_misses) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A method asked for in plainer or misspelt words: p-values to adjust, a
// test of ordered alternatives by its author's name alone, values "normal
// distributed". Near misses: one p-value asked of a covered test, values
// said normal beside their parameters, a page of a booklet.
TEST(MethodsNotComputed, AskedForInPlainerOrMisspeltWords) {
    const NotComputedCase cases[] = {
        {"We ran 12 comparisons between the groups. How do I adjust the p values so the chance of a false alarm stays "
         "at 5%?",
         "Multiple-testing", "t_test_two_sample_pooled"},
        {"Use Page's test for an ordered trend across the four doses, 9 subjects each.", "Tests for ordered groups",
         "kruskal_wallis"},
        {"Is there a way to know if my 25 weights are normal distributed?", "Shapiro-Wilk", "skewness_kurtosis"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
    const ReplyCase near_misses[] = {
        {"What is the p-value of a one-sample t test for 5.1, 4.9, 5.3, 5.2 against a mean of 5?", "SOLVED",
         "t_test_one_sample", R"({"x":[5.1,4.9,5.3,5.2],"mu0":5})"},
        {"Weights are normal distributed with mean 70 and sd 8. What's the chance one is over 80?", "SOLVED",
         "normal_probability_above", R"({"x":80,"mu":70,"sigma":8})"},
        {"Group sizes 10, 12 and 9 on page 4 of the test booklet: find their mean.", "SOLVED", "mean",
         R"({"x":[10,12,9]})"},
    };
    for (const ReplyCase& c : near_misses) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Methods said by what they do or what they rest on rather than by name:
// correcting for many tests at once, the sphericity of a design measured
// again and again, a regression of lifetimes, the gap between cumulative
// curves, a jump in a series' level, a log-rank test weighted in time.
TEST(MethodsNotComputed, SaidByWhatTheyDoOrRestOn) {
    const NotComputedCase cases[] = {
        {"We compared 40 proteins one by one and got many p values; how do we fix them for running so many tests?",
         "Multiple-testing", "t_test_two_sample_pooled"},
        {"Each rat was weighed monthly for half a year. Does the within-rat design meet sphericity, and what are the "
         "Greenhouse-Geisser results?",
         "Repeated-measures ANOVA", "friedman_test"},
        {"Fit an accelerated failure time model to the pump lifetimes with pressure as a predictor.", "Cox proportional",
         "log_rank_test"},
        {"Compare the empirical distribution functions of the two batches 3.1, 2.8, 3.5 and 2.2, 2.6, 2.9.",
         "Kolmogorov-Smirnov", "chi_square_goodness_of_fit"},
        {"Find the change point in the daily output 52, 51, 53, 50, 58, 59, 60, 58.", "Change-point",
         "individuals_moving_range_chart"},
        {"is there a structural break in my quarterly series after the merger", "Change-point",
         "individuals_moving_range_chart"},
        {"Use the Gehan-Breslow test to compare relapse times of the two arms.", "Weighted log-rank", "log_rank_test"},
        {"The survival curves cross, so give me a Fleming-Harrington test instead.", "Weighted log-rank", "log_rank_test"},
        {"Put a parabola through (1, 2), (2, 5), (3, 11), (4, 19) and give the quadratic term.", "Polynomial",
         "simple_linear_regression"},
        {"The ANOVA on the four diets came out significant; how can I see which pairs are different?", "Tukey's HSD",
         "one_way_anova"},
        {"Using Bayes' rule, 2% of parts are faulty and the scanner flags 90% of faulty parts and 5% of good ones: what "
         "share of flagged parts are faulty?",
         "Bayesian", "ci_proportion"},
        {"Predict the chance of default from income and debt for my 200 borrowers.", "Logistic regression",
         "multiple_linear_regression"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
}

// Near misses: one test among others, a design measured twice, a plain
// log-rank test, a curve or a break in other senses.
TEST(MethodsNotComputed, DescribedMethodsNearMissesStayCapabilities) {
    const ReplyCase cases[] = {
        {"Before and after the course the same 6 pupils scored 52, 61, 58, 49, 66, 70 and 57, 65, 59, 55, 70, 74. "
         "Did they improve? Use a paired t-test.",
         nullptr, "paired_t_test", nullptr},
        {"Compare the two survival curves with a log-rank test: group A times 5, 8, 12, 15 all events; group B 7, 11, "
         "16, 20 all events.",
         nullptr, "log_rank_test", nullptr},
        {"Give the cumulative frequencies and the median of the class data 10-20: 4, 20-30: 9, 30-40: 7.", nullptr,
         "frequency_table_statistics", nullptr},
        {"One test at the 5% level: is the mean of 12, 15, 11, 14, 13 different from 12?", nullptr, "t_test_one_sample",
         nullptr},
        {"Who was Thomas Bayes and where is he buried?", "UNRECOGNIZED_FORMAT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An interaction of two factors, one of three levels or more, asks for the
// two-way analysis of variance; two factors of two levels each stay the
// 2 x 2 (or 2 x 2 x 2) effects, and a design with no interaction asked is
// left to the reading.
TEST(MethodsNotComputed, InteractionOfAFactorWithManyLevels) {
    const NotComputedCase cases[] = {
        {"Four fertilisers and two watering regimes, 3 pots each: is there an interaction between fertiliser and "
         "watering?",
         "Two-way ANOVA", "randomized_block_anova"},
        {"In a 3 x 2 design with 4 runs per cell, test for the A by B interaction.", "Two-way ANOVA",
         "randomized_block_anova"},
        {"Factor P has 2 levels and factor Q has 5 levels; do P and Q interact?", "Two-way ANOVA", "randomized_block_anova"},
        {"we tried three glues and two clamp times does the strength from the glue depend on which clamp time we used",
         "Two-way ANOVA", "randomized_block_anova"},
    };
    for (const NotComputedCase& c : cases) expect_not_computed(c);
    const ReplyCase near_misses[] = {
        {"2 x 2 factorial, responses (1) = 20, a = 30, b = 25, ab = 45: find the AB interaction.", nullptr,
         "factorial_2x2_effects", nullptr},
        {"Three groups: A 5, 7, 6; B 9, 8, 10; C 6, 5, 7. Do the group means differ?", nullptr, "one_way_anova",
         nullptr},
    };
    for (const ReplyCase& c : near_misses) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

TEST(MethodsNotComputed, NamedInPassingOrInsideACoveredName) {
    const ReplyCase cases[] = {
        {"Rather than a logistic regression, just run a two-proportion z-test: 45 of 120 passed in one class and 30 of "
         "110 in the other.",
         nullptr, "two_proportion_z_test", nullptr},
        {"Before fitting a logistic model, find the correlation between x = 2, 4, 6, 8, 10 and y = 1, 3, 2, 5, 4.",
         nullptr, "pearson_correlation", nullptr},
        {"Don't bother with a Shapiro-Wilk test, just give me the skewness and kurtosis of 2, 3, 5, 8, 13, 21, 34.",
         nullptr, "skewness_kurtosis", nullptr},
        {"Instead of Tukey's HSD, do a one-way ANOVA on A 5, 7, 6; B 9, 8, 10; C 6, 5, 7.", nullptr, "one_way_anova",
         nullptr},
        {"Find any outliers in 3, 4, 5, 4, 6, 30 using Tukey's fences.", nullptr, "iqr_outliers", nullptr},
        {"Kendall's tau for x = 1, 2, 3, 4, 5 and y = 2, 1, 4, 3, 5", nullptr, "kendall_tau", nullptr},
        {"Rather than a Mann-Kendall test, give Kendall's tau for x = 1, 2, 3, 4, 5, 6 and y = 3, 1, 4, 2, 6, 5.",
         nullptr, "kendall_tau", nullptr},
        {"Calls arrive at 4 per hour on average. What is the Poisson probability of exactly 6 calls in an hour?",
         nullptr, "poisson_exactly", nullptr},
        {"Waiting times are exponential with mean 5 minutes. What is the probability of waiting less than 3 minutes?",
         nullptr, "exponential_probability_below", nullptr},
        {"Do the weekday counts 18, 22, 20, 25, 15 follow a uniform distribution? Use a chi-square goodness-of-fit "
         "test.",
         nullptr, "chi_square_goodness_of_fit", nullptr},
        // near misses of the abbreviations and surnames: a one-way ANOVA asked of pairs of lists, a test of a
        // single pair, a page of a test, a regression the model fits, an odds ratio it gives
        {"Rather than a Nemenyi comparison, just run a Friedman test: judge 1 gave 3, 1, 2; judge 2 gave 3, 2, 1; "
         "judge 3 gave 2, 1, 3.",
         nullptr, "friedman_test", nullptr},
        {"Fit the least-squares line to x = 1, 2, 3, 4, 5 and y = 2.2, 4.1, 6.3, 7.9, 10.2.", nullptr,
         "simple_linear_regression", nullptr},
        {"Fisher's exact test and the odds ratio for 3 of 10 sick on the drug against 8 of 10 on placebo.", nullptr,
         "fisher_exact_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
