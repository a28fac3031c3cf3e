// The question reader over the shipped statistics model: every documented
// question gives its stated outcome, a solved one through its capability
// with the inputs it states.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.h"
#include "ask/values.h"
#include "ask_cases.h"
#include "json/json.h"
#include "model/solve.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

// A verb of change ("reduce", "improved") comparing two samples says a side
// only with the order of the lists: lists labelled before and after give it,
// unless the verb says no direction ("improved" times are lower) or the
// measure is one better low; otherwise the side is asked for instead of
// chosen. A side stated outright still sets it, and a verb of change about
// one sample still does.
TEST(StatisticsAsk, ChangeVerbsLeaveATwoSampleSideOpen) {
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
TEST(StatisticsAsk, WordsOfJudgementAndSignsOfARelation) {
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
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test's alternative hypothesis written out after every value the test
// needs asks for the test, with or without the null beside it.
TEST(StatisticsAsk, AWrittenAlternativeAsksForTheTest) {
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

TEST(StatisticsAsk, EveryDocumentedQuestionGivesItsOutcome) {
    const Model& model = statistics_model();
    ASSERT_GT(model.pack.forms.size(), 0u);
    for (const json::Value& form : model.pack.forms) {
        const std::string q(form.get("q").as_string());
        const std::string outcome(form.get("outcome").as_string());
        const json::Value r = answer_question(model, q);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), outcome) << q << "\n" << text;
        EXPECT_EQ(r.get("reading").as_string(), "form") << q << "\n" << text;
        if (outcome != "SOLVED") {
            EXPECT_TRUE(r.get("capability").is_null()) << q << "\n" << text;
            continue;
        }
        EXPECT_EQ(r.get("capability").as_string(), form.get("key").as_string()) << q << "\n" << text;
        const json::Value& read = r.get("request").get("inputs");
        const json::Value& stated = form.get("inputs");
        EXPECT_EQ(read.size(), stated.size()) << q << "\n" << text;
        for (const json::Member& m : stated.members()) {
            const json::Value* got = read.find(m.key);
            ASSERT_NE(got, nullptr) << q << " " << m.key;
            EXPECT_TRUE(values_match(m.value, *got, false)) << q << " " << m.key << ": " << json::write(*got);
        }
        EXPECT_NE(r.find("answer"), nullptr) << q;
    }
}

// Questions in words, read without a documented form.
TEST(StatisticsAsk, QuestionsInWords) {
    using Case = ReplyCase;
    const Case cases[] = {
        {"Find the median of 7, 1, 5, 3 and 9.", "SOLVED", "median", R"({"x":[7,1,5,3,9]})"},
        {"median of 3 9 4 1", "SOLVED", "median", R"({"x":[3,9,4,1]})"},
        {"What is the sample variance of 2, 4, 4, 4, 5, 5, 7, 9?", "SOLVED", "sample_variance",
         R"({"x":[2,4,4,4,5,5,7,9]})"},
        {"Find the median.", "NEEDS_INPUT", nullptr, "{}"},
        // N and n are two inputs: each symbol takes its own value.
        {"N = 50; K = 5; n = 10; k = 2. What is the hypergeometric probability?", "SOLVED",
         "hypergeometric_probability", R"({"N":50,"K":5,"n":10,"k":2})"},
        {"How do I bake sourdough bread?", "UNRECOGNIZED_FORMAT", nullptr, "{}"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (c.outcome) { EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text; }
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        else { EXPECT_TRUE(r.get("capability").is_null()) << c.question << "\n" << text; }
        EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
    }
}

// Questions written as people write them, grouped by the rule that reads
// them. `inputs` is the reply's inputs as the question writes its numbers.
TEST(StatisticsAsk, QuestionsAsPeopleWriteThem) {
    struct Case {
        const char* question;
        const char* outcome;     // null: any outcome but OUT_OF_SCOPE
        const char* capability;  // null: no capability
        const char* inputs;      // null: not checked
    };
    const Case cases[] = {
        // The words by which people name this capability alone tell it from its siblings.
        {"What is the mean of 12, 15, 18, 20 and 25?", "SOLVED", "mean", R"({"x":[12,15,18,20,25]})"},
        {"A sample of 25 has mean 52 and standard deviation 6. Find a 95% confidence interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":52,"s":6,"n":25,"confidence":0.95})"},
        // ... and the doubt stays where the words fit two capabilities.
        {"What is the t test of 1, 2, 3 and 4, 5, 6?", "NEEDS_INPUT", "paired_t_test", nullptr},
        // The question's words and the content's words are normalised alike.
        {"Find the reliability of a series system with components 0.99, 0.97 and 0.95.", "SOLVED",
         "series_system_reliability", R"({"r":[0.99,0.97,0.95]})"},
        // A request verb is never the asked quantity.
        {"Perform a paired t-test on before 82, 90, 75, 88 and after 80, 85, 74, 84.", "SOLVED", "paired_t_test",
         R"({"x":[82,90,75,88],"y":[80,85,74,84]})"},
        {"In a poll, 156 of 400 respondents favoured the proposal. Construct a 95% confidence interval for the "
         "proportion.",
         "SOLVED", "ci_proportion", R"({"x":156,"n":400,"confidence":0.95})"},
        // Naming the capability asks for its main result.
        {"Compute the sample covariance of x = 3, 5, 7, 9, 11 and y = 8, 11, 13, 18, 20.", "SOLVED", "covariance",
         R"({"x":[3,5,7,9,11],"y":[8,11,13,18,20]})"},
        {"Compute the skewness of 2, 4, 4, 5, 9, 12.", "SOLVED", "skewness_kurtosis", R"({"x":[2,4,4,5,9,12]})"},
        // ... and so does writing its name or keyword beside every value it needs.
        {"population variance for 3 8 6 10 4", "SOLVED", "population_variance", R"({"x":[3,8,6,10,4]})"},
        {"Tukey fences on 5, 7, 6, 8, 30, 7", "SOLVED", "iqr_outliers", R"({"x":[5,7,6,8,30,7]})"},
        // ... but not a keyword another capability shares ("least squares" is also the prediction's).
        {"Over 9 weeks I noted x = 1, 2, 3, 4, 5, 6, 7, 8, 9 and y = 2, 4, 5, 4, 6, 7, 9, 8, 10. Least squares, please.",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
        // The capability's own symbol is no symbol doubt.
        {"Find the critical t value for 15 degrees of freedom at alpha = 0.05, two-tailed.", "SOLVED",
         "t_critical_value", R"({"df":15,"alpha":0.05,"tails":"two-tailed"})"},
        {"Find the z-score of x = 85 when the mean is 70 and the standard deviation is 10.", "SOLVED", "z_score",
         R"({"x":85,"mu":70,"sigma":10})"},
        // Numbers go where the words beside them say.
        {"What is the probability of exactly 3 heads in 10 tosses of a fair coin?", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":3,"p":0.5})"},
        // A fair die gives each face one chance in six; "N times" is the number of trials.
        {"A fair die is thrown 12 times. What is the probability of exactly 2 sixes?", "SOLVED", "binomial_exactly",
         R"({"n":12,"k":2,"p":0.16666666666666666})"},
        {"Toss a fair coin 8 times; what is the probability of at most 3 heads?", "SOLVED", "binomial_at_most",
         R"({"n":8,"k":3,"p":0.5})"},
        {"In a survey, 58% of 200 voters backed the plan. Construct a 90% confidence interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":116,"n":200,"confidence":0.9})"},
        {"What is the 90th percentile of 3, 5, 7, 9, 11, 13?", "SOLVED", "percentile",
         R"({"x":[3,5,7,9,11,13],"p":90})"},
        {"Find the critical t value for df = 24 at alpha = 0.01, two-tailed.", "SOLVED", "t_critical_value",
         R"({"df":24,"alpha":0.01,"tails":"two-tailed"})"},
        {"Run Levene's test on group 1: 4, 6, 8, 5 and group 2: 3, 9, 12, 1.", "SOLVED", "levene_test",
         R"({"g1":[4,6,8,5],"g2":[3,9,12,1]})"},
        // A percentage beside the words of an interval is its confidence level, wherever it stands.
        {"x = 45, n = 150; Wald CI 99% for p", nullptr, "ci_proportion", R"({"x":45,"n":150,"confidence":0.99})"},
        {"I want a 90 percent confidence interval of the proportion when 30 of 80 cars were red.", nullptr,
         "ci_proportion", R"({"x":30,"n":80,"confidence":0.9})"},
        // "x̄" is the symbol people type for xbar.
        {"x̄ = 71.4, σ = 6, n = 30, 95% z interval for the mean with sigma known", nullptr, "ci_mean_known_sigma",
         R"({"xbar":71.4,"sigma":6,"n":30,"confidence":0.95})"},
        // An input's own symbol right before a number names it, with no "=" between.
        {"known sigma confidence interval, xbar 10.4 sigma 2 n 50, 99% confidence", nullptr, "ci_mean_known_sigma",
         R"({"xbar":10.4,"sigma":2,"n":50,"confidence":0.99})"},
        {"power of a one-sample z test with d 0.5 n 20 alpha 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.5,"n":20,"alpha":0.05})"},
        // A number written in groups of three before a word is one number; without a word after, a list.
        {"Lifetimes are normal with mean 2,400 hours and standard deviation 300 hours. What is the probability a "
         "lifetime is below 2,100 hours?",
         nullptr, "normal_probability_below", R"({"x":2100,"mu":2400,"sigma":300})"},
        {"mean of 100,200,300", "SOLVED", "mean", R"({"x":[100,200,300]})"},
        // A label before a list of values written with blanks stays that list's.
        {"Find the 25th percentile of 4 7 1 9 3 8.", "SOLVED", "percentile", R"({"x":[4,7,1,9,3,8],"p":25})"},
        // "and" parts two lists written with blanks.
        {"Run an F-test for equal variances on 4.1 5.2 3.9 6.0 and 5.0 5.1 4.9 5.2", nullptr, "f_test_variances",
         R"({"x":[4.1,5.2,3.9,6.0],"y":[5.0,5.1,4.9,5.2]})"},
        // A direction in words sets the alternative.
        {"Is the mean of 12, 15, 11, 14, 13 bigger than 11? Use a one-sample t-test.", nullptr, "t_test_one_sample",
         nullptr},
        // Units describe what was measured; the words after a number's label are the next number's.
        {"The weights of boxes have mean 500 g and standard deviation 12 g. A random sample of 36 boxes is taken. "
         "What is the probability that the sample mean exceeds 503 g?",
         nullptr, "sample_mean_probability_above", nullptr},
        // A count of a total that the capability has no input for is not read past.
        {"What is the probability of 7 successes in 40 trials when the chance of success is 0.2?", "NEEDS_INPUT",
         nullptr, nullptr},
        // Not statistics: no capability, and no closest capability a search does not find.
        {"How many cups of flour go into a loaf of banana bread?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the mean of a dream?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Which test should I take to renew my passport?", "OUT_OF_SCOPE", nullptr, "{}"},
        // ... while a question that leaves its values out is still read.
        {"Find the median of the rents on my street.", "NEEDS_INPUT", "median", "{}"},
        // A number inside one of the capability's own names is part of the name, not a value left over.
        {"Which of 3, 4, 4, 5, 5, 6 and 30 are outliers by the 1.5 IQR rule?", "SOLVED", "iqr_outliers",
         R"({"x":[3,4,4,5,5,6,30]})"},
        {"Work out the variance of 2, 4, 4, 5 and 9 with n - 1 as the divisor.", "SOLVED", "sample_variance",
         R"({"x":[2,4,4,5,9]})"},
        {"Find the effects of a 2^2 factorial with responses 20, 26, 23 and 31.", "SOLVED", "factorial_2x2_effects",
         R"({"y":[20,26,23,31]})"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (c.outcome) { EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text; }
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        else if (std::string_view(c.outcome) != "NEEDS_INPUT") {
            EXPECT_TRUE(r.get("capability").is_null()) << c.question << "\n" << text;
        }
        if (!c.outcome) { EXPECT_NE(r.get("outcome").as_string(), "OUT_OF_SCOPE") << c.question << "\n" << text; }
        if (c.inputs) { EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text; }
        if (c.outcome && std::string_view(c.outcome) == "OUT_OF_SCOPE") {
            EXPECT_EQ(json::write(r.get("alternatives")), "[]") << c.question << "\n" << text;
        }
    }
}

// A single number goes where the words beside it say, whatever the outcome
// of the rest of the reading; where the words say nothing clear it is not placed.
TEST(StatisticsAsk, NumbersGoWhereTheirWordsSay) {
    struct Case {
        const char* question;
        const char* capability;
        const char* placed;  // inputs that must be placed with these values
        const char* absent;  // an input that must stay unplaced, or null
    };
    const Case cases[] = {
        // The value a probability asks about stands after the comparison.
        {"Exam marks are normally distributed with mean 64 and standard deviation 9. What share of candidates "
         "score above 80?",
         "normal_probability_above", R"({"x":80,"mu":64,"sigma":9})", nullptr},
        {"Bag weights are normal with mean 500 and standard deviation 4. What proportion of bags weigh between "
         "495 and 505?",
         "normal_probability_between", R"({"a":495,"b":505})", nullptr},
        // ... and two different values asked about are not guessed between.
        {"Bag weights are normal with mean 500 and standard deviation 4. What proportion weigh less than 495 "
         "or more than 505?",
         nullptr, "{}", "x"},
        // Things counted are the sample size when no other number counts things.
        {"Delivery times average 32 with a standard deviation of 7. If we sample 49 deliveries, what is the "
         "probability that their mean time is below 30?",
         "sample_mean_probability_below", R"({"x":30,"n":49})", nullptr},
        // A bound on a Poisson count is the count, not the mean number of events.
        {"Typos average 3 per page, following a Poisson distribution. What is the chance of at most 2 typos on a "
         "page?",
         "poisson_at_most", R"({"k":2})", nullptr},
        // A significance level in words goes to the level input.
        {"What is the critical value of chi-square with 7 degrees of freedom at the 2.5% significance level?",
         "chi_square_critical_value", R"({"df":7,"alpha":0.025})", nullptr},
        // A claimed value, and the null hypothesis's symbol without its 0, is the hypothesised value.
        {"A supplier claims the mean fill is 250 ml. The standard deviation is known to be 6 ml. Test with a z "
         "test whether the fill is lower.",
         "z_test_mean", R"({"mu0":250})", nullptr},
        {"z test of a mean: H0: mu = 72, sigma = 10, xbar = 75, n = 64", "z_test_mean",
         R"({"mu0":72,"sigma":10,"xbar":75,"n":64})", nullptr},
        // A confidence level gives the significance level a critical value needs ...
        {"Which critical z value goes with a 90% confidence interval, two-sided?", "z_critical_value",
         R"({"alpha":0.1})", nullptr},
        // ... and the one large percentage of a question about an interval is its confidence level.
        {"wald interval for 45 of 120 at 90%", "ci_proportion", R"({"x":45,"n":120,"confidence":0.9})", nullptr},
        // An ordinal percentile is the chance to its left ...
        {"Heights are normal with mean 170 and standard deviation 8. What height is the 95th percentile?",
         "inverse_normal", R"({"p":0.95,"mu":170,"sigma":8})", nullptr},
        // ... and a lone small percentage beside a critical value is its significance level.
        {"t critical value for 12 df, right-tailed, 1%", "t_critical_value", R"({"df":12,"alpha":0.01})", nullptr},
        // A population, the successes in it and the number drawn from it, in words.
        {"A box holds 25 bulbs, 4 of them faulty. If I pick 3 at random without replacement, what is the chance "
         "that exactly 1 is faulty?",
         "hypergeometric_probability", R"({"N":25,"K":4,"n":3,"k":1})", nullptr},
        {"A crate of 60 eggs contains 5 cracked ones. A cook samples 8 eggs without replacement. What is the "
         "probability that exactly 2 are cracked?",
         "hypergeometric_probability", R"({"N":60,"K":5,"n":8,"k":2})", nullptr},
        // The ordinal after "on the" is the trial number, an ordinal before it the successes required.
        {"Each free throw misses with probability 0.3. What is the probability that the first miss comes on the "
         "5th throw?",
         "geometric_probability", R"({"k":5})", nullptr},
        {"A basketball player scores with probability 0.4 per shot. What is the chance that her 2nd basket comes "
         "on her 6th shot?",
         "negative_binomial_probability", R"({"r":2,"n":6,"p":0.4})", nullptr},
        // The side of a test in words: "shorter" is the lower side, "≠" both sides.
        {"Welch t test: are waiting times at clinic A, 12, 15, 11, 14, 13, shorter than at clinic B, 16, 19, 15, "
         "18, 21?",
         "welch_t_test", R"({"alternative":"less"})", nullptr},
        {"z critical value, alpha = 0.02, H1: mu ≠ 10", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})",
         nullptr},
        {"critical z for alpha 0.05, two-sided", "z_critical_value", R"({"alpha":0.05,"tails":"two-tailed"})",
         nullptr},
        // A mean time between failures written out is the MTBF; the time after "over" is the mission time.
        {"A pump has a mean time between failures of 4,000 hours. What is its reliability over 1,000 hours?",
         "exponential_reliability", R"({"t":1000,"mtbf":4000})", "rate"},
        {"With a constant failure rate of 0.002 per hour, what is the reliability of a valve at 150 hours?",
         "exponential_reliability", R"({"t":150,"rate":0.002})", "mtbf"},
        // "k of n" for a system that needs k of its n components working.
        {"Reliability of a 2 of 4 system when each component has reliability 0.9", "k_out_of_n_reliability",
         R"({"n":4,"k":2,"r":0.9})", nullptr},
        // A count or a chance written as a word, and chances assumed when a person guesses.
        {"A spinner lands on red with probability 0.25. In 8 spins, what is the chance of at most three reds?",
         "binomial_at_most", R"({"n":8,"k":3,"p":0.25})", nullptr},
        {"Forty percent of seeds sprout. If I plant 12 seeds, what is the probability that exactly 5 sprout?",
         "binomial_exactly", R"({"n":12,"k":5,"p":0.4})", nullptr},
        {"A student guesses every answer on a quiz of 12 questions with 4 choices each. What is the chance of "
         "exactly 6 correct?",
         "binomial_exactly", R"({"n":12,"k":6,"p":0.25})", nullptr},
        {"Guessing on a 10-item true-false test, what is the probability of getting exactly 7 right?",
         "binomial_exactly", R"({"k":7,"p":0.5})", nullptr},
        // Reliabilities of components in words: one for each, or a list of percentages.
        {"A data centre has 6 servers and stays up if at least 4 of them run. Each server runs with probability "
         "0.95. What is the reliability of the data centre?",
         "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.95})", nullptr},
        {"Three pumps in series are 90%, 95% and 99% reliable. What is the reliability of the series system?",
         "series_system_reliability", R"({"r":[0.9,0.95,0.99]})", nullptr},
        {"Three backup generators in parallel, each 80% reliable. What is the reliability of the parallel system?",
         "parallel_system_reliability", R"({"r":[0.8,0.8,0.8]})", nullptr},
        // ... and a count that does not match the reliabilities leaves them unread.
        {"Four components in series, 2 of them with reliability 0.9 and 0.95. Series system reliability?",
         "series_system_reliability", "{}", "r"},
        // The rows of an ANOVA table name its degrees of freedom; the value after "standardize" is the value.
        {"From an ANOVA table with between-groups df 3 and within df 20, find the 5% critical value of F",
         "f_critical_value", R"({"df1":3,"df2":20,"alpha":0.05})", nullptr},
        {"standardise 72 with mean 65 and sd 5", "z_score", R"({"x":72,"mu":65,"sigma":5})", nullptr},
        // A side of a test misspelt by one letter still says the side.
        {"one-sample t test on 12 14 11 15 13 against mu0 = 15: is the mean smalller?", "t_test_one_sample",
         R"({"mu0":15,"alternative":"less"})", nullptr},
        {"one-sample t test on 12 14 11 15 13 against mu0 = 10: is the mean grater?", "t_test_one_sample",
         R"({"mu0":10,"alternative":"greater"})", nullptr},
        // "to within 4 percentage points" is a margin of error of 0.04.
        {"What sample size estimates a proportion to within 4 percentage points with 95% confidence?",
         "sample_size_proportion", R"({"margin":0.04,"confidence":0.95})", nullptr},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        const json::Value& inputs = r.get("inputs");
        json::ParseResult parsed = json::parse(c.placed);
        ASSERT_TRUE(parsed.ok());
        const json::Value want = std::move(parsed).value();
        for (const json::Member& m : want.members()) {
            const json::Value* got = inputs.is_object() ? inputs.find(m.key) : nullptr;
            ASSERT_NE(got, nullptr) << m.key << " not placed: " << c.question << "\n" << text;
            EXPECT_TRUE(values_match(m.value, *got, false)) << m.key << ": " << c.question << "\n" << text;
        }
        if (c.absent && inputs.is_object()) {
            EXPECT_EQ(inputs.find(c.absent), nullptr) << c.absent << " placed: " << c.question << "\n" << text;
        }
    }
}

// Tables and several lists as people lay them out in a sentence reach the
// capability's table input, turned when the row labels name its columns;
// where the labels leave the shape open the table is not read.
TEST(StatisticsAsk, TablesAndGroupsWrittenInWords) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;  // the inputs read, whatever the outcome
        bool solved;         // false: must not come back SOLVED
    };
    const Case cases[] = {
        // Rows named "row 1", rows parted by ";" or "/", rows in brackets or parentheses.
        {"Run a chi-square test of independence on this table: row 1: 14, 9; row 2: 6, 21.", "chi_square_independence",
         R"({"table":[[14,9],[6,21]]})", true},
        {"Compute Cronbach's alpha for these scores, one row per respondent: 4, 3, 5; 2, 2, 3; 5, 4, 4; 3, 3, 2",
         "cronbach_alpha", R"({"data":[[4,3,5],[2,2,3],[5,4,4],[3,3,2]]})", true},
        {"Randomized block ANOVA, one block per row: 31 35 33 / 28 30 29 / 34 37 36 / 30 33 31",
         "randomized_block_anova", R"({"data":[[31,35,33],[28,30,29],[34,37,36],[30,33,31]]})", true},
        {"X-bar and R chart limits for samples [4.1, 4.3, 4.0], [4.2, 4.4, 4.1], [4.0, 4.2, 4.3], [4.3, 4.1, 4.2]",
         "xbar_r_chart", R"({"data":[[4.1,4.3,4.0],[4.2,4.4,4.1],[4.0,4.2,4.3],[4.3,4.1,4.2]]})", true},
        {"X-bar and R chart limits for these subgroups: (12, 13), (11, 14), (13, 13), (12, 15)", "xbar_r_chart",
         R"({"data":[[12,13],[11,14],[13,13],[12,15]]})", true},
        // Counts named by the words after them, the same words in every row; a "no" there names a column.
        {"Chi-square test of independence. Boys: 18 liked it, 7 did not. Girls: 11 liked it, 14 did not.",
         "chi_square_independence", R"({"table":[[18,7],[11,14]]})", true},
        {"Chi-square test of independence for owners: 30 yes, 10 no, renters: 20 yes, 25 no", "chi_square_independence",
         R"({"table":[[30,10],[20,25]]})", true},
        // A group's size before its breakdown is not a cell.
        {"Use a chi-square test of independence: of 40 cats, 12 were vaccinated and 28 were not; of 30 dogs, 18 were "
         "vaccinated and 12 were not.",
         "chi_square_independence", R"({"table":[[12,28],[18,12]]})", true},
        // Numbers that only count the rows after a label word are not values.
        {"Friedman test. Patient 1 rated 7, 5, 6; patient 2 rated 8, 6, 6; patient 3 rated 9, 5, 7; patient 4 rated 6, 4, 5.",
         "friedman_test", R"({"data":[[7,5,6],[8,6,6],[9,5,7],[6,4,5]]})", true},
        // Rows labelled by what the input's rows are stay; rows labelled by its columns are turned.
        {"Friedman test: judge 1: 7, 5, 6; judge 2: 8, 6, 6; judge 3: 9, 5, 7; judge 4: 6, 4, 5", "friedman_test",
         R"({"data":[[7,5,6],[8,6,6],[9,5,7],[6,4,5]]})", true},
        {"Cronbach's alpha: item 1: 3, 4, 2, 5; item 2: 2, 4, 3, 5; item 3: 3, 5, 2, 4", "cronbach_alpha",
         R"({"data":[[3,2,3],[4,4,5],[2,3,2],[5,5,4]]})", true},
        // The question may say what its own labels are.
        {"Four plots served as blocks for three seed mixes. Plot 1: 20, 24, 22; plot 2: 18, 23, 21; plot 3: 25, 27, "
         "26; plot 4: 19, 22, 20. Randomized block ANOVA.",
         "randomized_block_anova", R"({"data":[[20,24,22],[18,23,21],[25,27,26],[19,22,20]]})", true},
        // Labels of the user's own that say neither: the shape stays in doubt.
        {"Friedman test: route A: 7, 5, 6, 8; route B: 8, 6, 6, 9; route C: 9, 5, 7, 7", "friedman_test", "{}", false},
        // Counts whose words differ from row to row are no table.
        {"Chi-square test of independence: 12 red and 8 blue; 5 tall and 9 short", "chi_square_independence", "{}",
         false},
        // A 2 x 2 table cell by cell: named a to d, or paired counts with the concordant cells first and last.
        {"Fisher exact test, a = 3, b = 7, c = 9, d = 2", "fisher_exact_test", R"({"table":[[3,7],[9,2]]})", true},
        {"McNemar test on two raters of 60 images: both said tumour 21, only the first 9, only the second 4, both "
         "said clear 26.",
         "mcnemar_test", R"({"table":[[21,9],[4,26]]})", true},
        {"Fisher exact test: both groups 3, first 7, second 9, total 19", "fisher_exact_test", "{}", false},
        // A "+" after a time marks it censored: the times and their events, group by group.
        {"Log-rank test. Group A: 5, 8+, 12, 14, 20+; group B: 3, 4, 6+, 9, 11", "log_rank_test",
         R"({"times1":[5,8,12,14,20],"events1":[1,0,1,1,0],"times2":[3,4,6,9,11],"events2":[1,1,0,1,1]})", true},
        // Counts each written with its category, after or before it.
        {"Chi-square goodness of fit: I saw 14 robins, 22 sparrows, 9 wrens and 15 finches. Equally common?",
         "chi_square_goodness_of_fit", R"({"observed":[14,22,9,15]})", true},
        {"Chi-square goodness of fit for orders Mon 30, Tue 25, Wed 28, Thu 41", "chi_square_goodness_of_fit",
         R"({"observed":[30,25,28,41]})", true},
        // A number after a label word, set off from a comma list by a blank, names the list.
        {"F test for two variances: plot 1 5.2, 5.8, 4.9, 6.1, 5.5; plot 2 5.0, 5.3, 5.1, 5.2, 4.9",
         "f_test_variances", R"({"x":[5.2,5.8,4.9,6.1,5.5],"y":[5.0,5.3,5.1,5.2,4.9]})", true},
        {"Find the mean of 3 5, 7, 9", "mean", R"({"x":[3,5,7,9]})", true},
        // Words before the lists that agree with their order confirm it: words
        // naming one list only, or words that fit every group alike.
        {"Weighted mean: scores 70, 80, 90; weights 2, 3, 5", "weighted_mean", R"({"x":[70,80,90],"w":[2,3,5]})",
         true},
        {"Levene's test for these four groups: [3, 5, 4], [6, 9, 2], [5, 5, 6], [7, 1, 8]", "levene_test",
         R"({"g1":[3,5,4],"g2":[6,9,2],"g3":[5,5,6],"g4":[7,1,8]})", true},
        {"Paired t test: pre-course scores 10, 12, 9, 14 and post-course scores 13, 15, 9, 16", "paired_t_test",
         R"({"x":[10,12,9,14],"y":[13,15,9,16]})", true},
        // Words that point against the order leave it in doubt.
        {"Weighted mean: weights 2, 3, 5; scores 70, 80, 90", "weighted_mean", R"({"x":[2,3,5],"w":[70,80,90]})",
         false},
        // Numbers parted by semicolons one by one are one list; semicolons
        // between runs of several numbers still part the groups.
        {"Find the mean of 2.5; 3.5; 4; 6", "mean", R"({"x":[2.5,3.5,4,6]})", true},
        {"Levene's test: 3, 4, 5, 6; 7, 2, 9, 1; 4, 4, 5, 6", "levene_test",
         R"({"g1":[3,4,5,6],"g2":[7,2,9,1],"g3":[4,4,5,6]})", true},
        // Rows named by the list inputs' own symbols are those lists, not a table.
        {"Multiple regression with y = 3, 5, 6, 9, 11; x1 = 1, 2, 3, 4, 5; x2 = 2, 2, 4, 3, 5",
         "multiple_linear_regression", R"({"X":[[1,2],[2,2],[3,4],[4,3],[5,5]],"y":[3,5,6,9,11]})", true},
        // Numbers joined one by one by "and" are one list.
        {"Find the median of 4 and 9 and 2 and 7", "median", R"({"x":[4,9,2,7]})", true},
        // A run of percentages is a list of fractions.
        {"Series system of parts with reliabilities 90%, 95% and 99%: what is the system reliability?",
         "series_system_reliability", R"({"r":[0.9,0.95,0.99]})", true},
    };
    for (const Case& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// A short symbol asked for is no doubt when it is the usual symbol of a
// result: the letter its symbol begins with ("p" of the p-value), or a symbol
// its meaning writes in capitals ("G1", "R(t)"). Any other letter still is.
TEST(StatisticsAsk, UsualSymbolsOfResults) {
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

// A test called by its author's name ("Bartlett's test") is that test: a
// capability whose words never hold the name is not solved in its place.
TEST(StatisticsAsk, TestsCalledByTheirAuthorsName) {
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

// A question is about statistics when it states data (a list, a value by
// its symbol, a chance as a number, every value placed) or says a word of
// statistics that everyday speech does not use. One everyday word ("the
// average", "the range", "an error", "the power", "what time") in a sentence
// about something else is no statistics question, with numbers or without.
TEST(StatisticsAsk, QuestionsThatAreNotStatistics) {
    const char* not_statistics[] = {
        // everyday words of statistics, used loosely
        "What is the average price of a gallon of milk in Ohio?",
        "What's the average rent for a studio apartment in Berlin?",
        "What is the average lifespan of a golden retriever?",
        "What's the average temperature in Lisbon in July?",
        "What's the average salary of a nurse in Ireland?",
        "What is the range of the Boeing 787 in kilometres?",
        "What is the range of a 9 mm pistol?",
        "What is the area of a square garden 12 m on a side?",
        "What range of motion should a healthy knee have after surgery?",
        "What's the mode of transport with the lowest carbon footprint?",
        "What's the median age of a first-time home buyer in Texas?",
        "What's the median household income in Canada?",
        "What is the normal body temperature in Celsius?",
        "What's the normal resting heart rate for a 40-year-old?",
        "What is the standard size of a business card in inches?",
        "What is the frequency of the A above middle C?",
        "What is the distribution of wealth across European countries in 2010?",
        "What's the expected delivery time for a parcel from Berlin to Madrid?",
        "What's the power consumption of a 60 W bulb over 24 hours?",
        "What is the chance of rain in Dublin tomorrow?",
        "How can I test whether my doorbell works?",
        "How do I sample a song legally for my track?",
        // errors and codes
        "What does an HTTP 500 error mean?",
        "What does error 403 forbidden mean?",
        "What's the error code 0x80070005 on Windows?",
        // arithmetic
        "What is 48 divided by 6?",
        "What's 12 plus 35 minus 7?",
        "What is 17 × 23?",
        "What is 7 to the power of 3?",
        "What's 2 to the 10th power?",
        "What is the square root of 144?",
        "What is 250 divided by 5 plus 3?",
        "Multiply 14 by 12.",
        "Is 91 a prime number?",
        "What is 15% of 80?",
        "How much is 20 percent off a $45 jacket?",
        // time, units and conversions
        "What time is it in London when it is 3 pm in Sydney?",
        "What time does the sun set in Oslo on June 21?",
        "How many days are there between March 3 and June 18?",
        "Convert 100 degrees Fahrenheit to Celsius.",
        "How do I convert 5 miles into kilometres?",
        "How many ounces are in 2 pounds?",
        "How many minutes are in 3.5 hours?",
        "How many litres are in 3 gallons?",
        "How many seconds are in a day?",
        "How many feet are in a mile?",
        "What is the speed of light in metres per second?",
        // recipes, money and trivia with numbers
        "How many grams of sugar go into a batch of 24 chocolate chip cookies?",
        "Bake at 180 degrees for how many minutes to cook a 2 kg chicken?",
        "How many cups of rice do I need for 6 people?",
        "How much interest will I earn on $5,000 at 4% per year for 3 years?",
        "My car gets 32 miles per gallon; how far can I drive on 12 gallons?",
        "How many calories does a 30-minute run burn?",
        "How many tickets were sold for the 2012 Olympic final?",
        "Who was the first person to walk on the Moon in 1969?",
        "How do I set up a 2 TB hard drive?",
        "Set an alarm for 6:30 am.",
        // names joined by underscores
        "Rename my_photo_album to 2024_trip.",
        // one word of a keyword of several words ("pass rates", "without putting back"), said alone
        "How many answers do I need right to pass the citizenship quiz? It has 24 questions.",
        "My brother got 31 of 40 on his mock exam; will he pass the real one next month?",
        "My mechanic said the emissions check came back inconclusive. The car is a 2015 hatchback; should I worry?",
    };
    for (const char* q : not_statistics) {
        const json::Value r = answer_question(statistics_model(), q);
        const std::string text = json::write(r);
        EXPECT_TRUE(r.get("capability").is_null()) << q << "\n" << text;
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << text;
    }

    // The same words used for data, with the values or the capability's own words.
    struct Case {
        const char* question;
        const char* capability;
    };
    const Case statistics[] = {
        {"What is the average of 4, 8, 15, 16, 23 and 42?", "mean"},
        {"Find the range of 12, 7, 3, 21 and 9.", "range"},
        {"My commute took 34, 29, 41, 38 and 31 minutes this week. What's the range?", "range"},
        {"What is the mode of 2, 3, 3, 5, 7, 3, 2?", "mode"},
        {"Find the standard error of the mean for 10, 12, 14 and 16.", "standard_error_of_mean"},
        {"I weighed my cat on four days: 4.1, 4.3, 4.0 and 4.2 kg. What is the standard deviation?",
         "sample_standard_deviation"},
        {"Heights of my plants in cm: 12.5, 14, 13.2, 15.8. What is the mean height?", "mean"},
        {"What is the 75th percentile of 10, 20, 30, 40, 50?", "percentile"},
        {"Find the mean", "mean"},
        // a value written by its symbol is data
        {"2 of 4 system, r = 0.9", "k_out_of_n_reliability"},
        // a chance written as a number is data
        {"Each ticket wins with a 10% chance. What is the probability that the first win is on the 5th ticket?",
         "geometric_probability"},
        // without values, a word statistics alone uses
        {"What is the probability of at most 2 events in a Poisson process?", "poisson_at_most"},
        {"Find the median of the prices of the houses on my street.", "median"},
        // a reading that places every stated value goes before a close one that leaves them unplaced
        {"x = 15, μ = 12, σ = 2. z = ?", "z_score"},
        {"m1 = 20.5, s1 = 3.1, n1 = 14, m2 = 23.0, s2 = 2.7, n2 = 16, equal variances, H1: μ1 < μ2",
         "t_test_summary_statistics"},
        // a word of a keyword that a capability's inputs or results also use
        {"Ten identical pumps, eight must run, each available with probability 0.95. Chance the station works?",
         "k_out_of_n_reliability"},
        {"Can you do a sign test on my 12 before and after weights? Is the median difference zero?", "sign_test"},
    };
    for (const Case& c : statistics) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_NE(r.get("outcome").as_string(), "OUT_OF_SCOPE") << c.question << "\n" << text;
        ASSERT_TRUE(r.get("capability").is_string()) << c.question << "\n" << text;
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
    }
}

// How people name the result they ask for: in the last sentence, after
// "can you" or "please", by a keyword, a symbol or a misspelling, with their
// own nouns around the capability's word. The doubt stays where a word points
// at another capability or the question is not about statistics.
TEST(StatisticsAsk, AskedResultsAsPeopleNameThem) {
    struct Case {
        const char* question;
        const char* outcome;
        const char* capability;  // null: no capability
        const char* inputs;      // null: not checked
    };
    const Case cases[] = {
        // The request is the last sentence that says something.
        {"These are the heights of my five tomato plants: 31, 28, 35, 40, 33. Sample variance please.", "SOLVED",
         "sample_variance", R"({"x":[31,28,35,40,33]})"},
        // Politeness before the request is not the asked quantity.
        {"Can you give me the median of 3, 9, 4, 7 and 5?", "SOLVED", "median", R"({"x":[3,9,4,7,5]})"},
        {"Could you please tell me the range of 14, 3, 9 and 21?", "SOLVED", "range", R"({"x":[14,3,9,21]})"},
        // A terse request may open with its number, and a value's name ends the asked words.
        {"25th percentile 10 20 30 40 50 60", "SOLVED", "percentile", R"({"x":[10,20,30,40,50,60],"p":25})"},
        {"z score x=12 mu=10 sigma=2", "SOLVED", "z_score", R"({"x":12,"mu":10,"sigma":2})"},
        // A keyword or a misspelling of the capability's name asks for its main result.
        {"RSD% of 11.2, 10.8, 11.5, 10.9", "SOLVED", "coefficient_of_variation", R"({"x":[11.2,10.8,11.5,10.9]})"},
        {"meadian of 4 1 7 3 9", "SOLVED", "median", R"({"x":[4,1,7,3,9]})"},
        // The initials of its name are the capability's own symbol.
        {"Give a 90% CI for the difference between the means of plot A 12 14 11 15 and plot B 10 9 12 11, pooled "
         "variances.",
         "SOLVED", "ci_two_means", R"({"x":[12,14,11,15],"y":[10,9,12,11],"confidence":0.9,"variance":"pooled"})"},
        // The user's own nouns around the capability's word.
        {"What is the median delivery time of 3.5, 2.0, 4.25, 3.0 and 5.5 days?", "SOLVED", "median",
         R"({"x":[3.5,2.0,4.25,3.0,5.5]})"},
        {"What is the mean absolute deviation of 2, 4, 9?", "SOLVED", "mean_absolute_deviation", R"({"x":[2,4,9]})"},
        // ... but a word that names or misspells another capability's is that capability's,
        {"What is the geometrc mean of 2, 8 and 4?", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"What is the median survival time of 5, 8 and 12?", "NEEDS_INPUT", "median", nullptr},
        // ... a known word before it may qualify the statistic,
        {"What is the running mean of 2, 8 and 4?", "NEEDS_INPUT", "mean", nullptr},
        // ... and a keyword without the data names no statistics question.
        {"A train covers 300 km in 4 hours; what is its average speed?", "OUT_OF_SCOPE", nullptr, "{}"},
        // The label of a run of values, said again in the request, names the user's data.
        {"Ages 25, 31, 42, 38, 50 and GPA 3.1, 3.4, 2.9, 3.6, 3.0. Find the sample covariance of age and GPA.",
         "SOLVED", "covariance", R"({"x":[25,31,42,38,50],"y":[3.1,3.4,2.9,3.6,3.0]})"},
        // "How many ..." and "how large a sample" ask for a required size.
        {"I want to estimate the mean commute time to within 2 minutes at 95% confidence; the standard deviation is "
         "about 10 minutes. How many commuters should I ask?",
         "SOLVED", "sample_size_mean", R"({"sigma":10,"margin":2,"confidence":0.95})"},
        {"How large a sample do we need to estimate a mean within 0.5 units at 99% confidence if sigma = 3?", "SOLVED",
         "sample_size_mean", R"({"sigma":3,"margin":0.5,"confidence":0.99})"},
        // Hypotheses written out with every value a test needs ask for that test.
        {"H0: μ = 50, H1: μ > 50, x̄ = 51.2, σ = 4, n = 36", "SOLVED", "z_test_mean",
         R"({"xbar":51.2,"mu0":50,"sigma":4,"n":36,"alternative":"greater"})"},
        // Name words misspelt by one letter name the result as the words they stand for.
        {"What is the populaton varience of 3, 5, 9 and 11?", "SOLVED", "population_variance", R"({"x":[3,5,9,11]})"},
        {"standrad deviaton of 4, 8, 6, 5", "SOLVED", "sample_standard_deviation", R"({"x":[4,8,6,5]})"},
        // The words after "for" or "of" may finish a name that alone fits several capabilities.
        {"Please give a 90% CI for the variance of 5.1, 4.8, 5.6, 5.0, 4.7", "SOLVED", "ci_variance",
         R"({"x":[5.1,4.8,5.6,5.0,4.7],"confidence":0.9})"},
        {"What is the median of the absolute deviations from the median of 3, 6, 2, 9, 4?", "SOLVED",
         "median_absolute_deviation", R"({"x":[3,6,2,9,4]})"},
        // The capability's name asks for its main result, though its words describe an input too.
        {"Find the 25% trimmed mean of 2, 4, 5, 6, 7, 30", "SOLVED", "trimmed_mean",
         R"({"x":[2,4,5,6,7,30],"proportion":0.25})"},
        {"What is the 10 percent trimmed mean of 1, 2, 3, 4, 5, 6, 7, 8, 9, 40?", "SOLVED", "trimmed_mean",
         R"({"x":[1,2,3,4,5,6,7,8,9,40],"proportion":0.1})"},
        // The verb that opens the request asks for nothing ...
        {"Estimate the least squares regression line for hours 1, 2, 3, 4, 5 and marks 52, 55, 61, 64, 70.", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[52,55,61,64,70]})"},
        {"Fit a multiple regression of y = 5, 7, 9, 12, 13, 16 on x1 = 1, 2, 3, 4, 5, 6 and x2 = 3, 1, 4, 1, 5, 9.",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,3],[2,1],[3,4],[4,1],[5,5],[6,9]],"y":[5,7,9,12,13,16]})"},
        // ... while an estimate asked of the fitted line is a prediction.
        {"Fit a least squares line to ages 1, 2, 3, 4, 5 and prices 20, 17, 15, 12, 10, then use it to estimate the "
         "price at age 6.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[20,17,15,12,10],"x0":6})"},
        // A slash between lists of numbers separates rows, and "minus" writes a difference.
        {"Weekly revenue by shop: 4, 6, 8, 5 / 3, 5, 7, 4 / 6, 7, 9, 8. What is Cronbach's alpha?", "SOLVED",
         "cronbach_alpha", R"({"data":[[4,6,8,5],[3,5,7,4],[6,7,9,8]]})"},
        {"Heights of boys 150, 155, 160, 148, 152 and girls 145, 149, 151, 147, 150. Construct a 95% confidence "
         "interval for the difference in mean height (boys minus girls), assuming unequal variances.",
         "SOLVED", "ci_two_means",
         R"({"x":[150,155,160,148,152],"y":[145,149,151,147,150],"confidence":0.95,"variance":"welch"})"},
        // The owner written before the capability's word says whose result it is.
        {"Test scores have mean 64 and standard deviation 8. Maria got 76. What is Maria's z-score?", "SOLVED",
         "z_score", R"({"x":76,"mu":64,"sigma":8})"},
        // The letter a result's symbol begins with names that result ("p" of the p-value, "n" per group).
        {"Treatment: 7 improved, 3 did not; placebo: 2 improved, 8 did not. What is the Fisher exact p for this 2 by 2 "
         "table?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,3],[2,8]]})"},
        {"n per group for d = 0.5, alpha = 0.05, power = 0.8", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        // "GPA" names what was measured, though it is a weighted mean's keyword.
        {"My GPA over six terms was 3.1, 3.4, 2.9, 3.6, 3.3, 3.5. What is the sample standard deviation?",
         "SOLVED", "sample_standard_deviation", R"({"x":[3.1,3.4,2.9,3.6,3.3,3.5]})"},
    };
    for (const Case& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A probability written as P(...) gives the capability's own bound: a count
// capability reads "X > 3" as "at least 4" only where its name says "at least",
// and a statement of the other tail is never answered as this one.
TEST(StatisticsAsk, ProbabilityStatements) {
    struct Case {
        const char* question;
        const char* capability;
        const char* symbol;  // the bound input
        const char* bound;   // its value as written in the reply
    };
    const Case cases[] = {
        {"Heights are normal with mean 170 cm and sd 8 cm. P(X >= 182)?", "normal_probability_above", "x", "182"},
        {"Heights are normal with mean 170 cm and sd 8 cm. P(X < 160)?", "normal_probability_below", "x", "160"},
        {"Weights are normally distributed with mean 50 and sd 4; find P(45 < X < 58)", "normal_probability_between",
         "b", "58"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X > 5).", "poisson_at_least", "k", "6"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X ≤ 2).", "poisson_at_most", "k", "2"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X < 2).", "poisson_at_most", "k", "1"},
        {"Binomial with 12 trials and success chance 0.3: P(X = 5)?", "binomial_exactly", "k", "5"},
        {"n = 12, p = 0.3, binomial, P(X > 4)", "binomial_at_least", "k", "5"},
        // A distribution written with its parameters: "B(20, 0.3)", "Exp(0.5)".
        {"X ~ B(20, 0.3): P(X >= 8)", "binomial_at_least", "n", "20"},
        {"T ~ Exp(0.5). Find P(X > 3).", "exponential_probability_above", "rate", "0.5"},
        {"Population mean 60, population sd 12, a sample of 36: P(x̄ < 57)?", "sample_mean_probability_below", "x",
         "57"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << text;
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        if (r.get("capability").as_string() == c.capability) {
            EXPECT_EQ(json::write(r.get("inputs").get(c.symbol)), c.bound) << c.question << "\n" << text;
        }
    }
    // A bound that is not a whole number is no count, and a probability that
    // is given ("= 0.05") is not the one asked: neither is solved.
    for (const char* q : {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X > 2.5).",
                          "Normal with sd 3 and P(X > 25) = 0.05: find the mean.",
                          "X ~ Bin(0.3, 20), P(X <= 6)"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// Everyday names of a probability ("chance", "how likely", "what fraction",
// "what proportion", a misspelt "probabilty") ask for the main result where that is a probability.
TEST(StatisticsAsk, EverydayNamesOfAProbability) {
    using Case = ReplyCase;
    const Case cases[] = {
        {"A machine fills bags with a mean of 500 g and an SD of 6 g (normal). What fraction of bags weigh between "
         "490 and 510 g?",
         "SOLVED", "normal_probability_between", R"({"a":490,"b":510,"mu":500,"sigma":6})"},
        {"probabilty of exactly 3 successes in 10 trials with p=0.4", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":3,"p":0.4})"},
        {"how likely is it to get exactly 3 successes in 10 trials with p = 0.4?", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":3,"p":0.4})"},
        // "am" in "how likely am I" is a verb, no symbol of the asked quantity.
        {"I play 10 independent rounds, winning each with probability 0.3. How likely am I to win exactly 4 of the "
         "10 rounds?",
         "SOLVED", "binomial_exactly", R"({"n":10,"k":4,"p":0.3})"},
        {"Reaction times are normally distributed with mean 250 ms and standard deviation 30 ms. What proportion of "
         "reactions take more than 300 ms?",
         "SOLVED", "normal_probability_above", R"({"x":300,"mu":250,"sigma":30})"},
        // A clause after the setting may open with the probability and its event.
        {"normal distribution with mean 70 and standard deviation 8, probability that X is below 60", "SOLVED",
         "normal_probability_below", R"({"x":60,"mu":70,"sigma":8})"},
        // The event's subject is the user's own word, whatever else it names.
        {"Waiting times at a campus cafe are normally distributed with mean 6 minutes and standard deviation 2 "
         "minutes. What is the probability that a student waits between 5 and 9 minutes?",
         "SOLVED", "normal_probability_between", R"({"a":5,"b":9,"mu":6,"sigma":2})"},
        // A chance with no numbers is no question of this model.
        {"What is the chance of rain tomorrow?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const Case& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists written row by row in parentheses or with a status in brackets go to
// the inputs they fill: pairs to the two paired lists (names over the pairs
// can turn them), rows with the response named over them to the predictors
// and the response, "3 (1), 5 (0)" to times and events.
TEST(StatisticsAsk, ListsWrittenAsRows) {
    struct Case {
        const char* question;
        const char* capability;
        std::vector<std::pair<const char*, const char*>> inputs;  // symbol, value; null value: not placed
    };
    const Case cases[] = {
        {"Kendall tau for these pairs: (10, 2.1), (20, 3.4), (30, 2.9), (40, 4.5), (50, 3.9)", "kendall_tau",
         {{"x", "[10,20,30,40,50]"}, {"y", "[2.1,3.4,2.9,4.5,3.9]"}}},
        {"Pearson correlation of these pairs (y, x): (20, 1), (29, 2), (42, 3), (48, 4), (55, 5)", "pearson_correlation",
         {{"x", "[1,2,3,4,5]"}, {"y", "[20,29,42,48,55]"}}},
        {"Multiple regression with rows (x1, x2, y): (1, 3, 10), (2, 5, 14), (3, 4, 15), (4, 7, 21), (5, 6, 22), (6, 9, 27)",
         "multiple_linear_regression",
         {{"X", "[[1,3],[2,5],[3,4],[4,7],[5,6],[6,9]]"}, {"y", "[10,14,15,21,22,27]"}}},
        {"Regress cost on weight and distance. Shipments (weight, distance, cost): (1, 3, 10), (2, 5, 14), (3, 4, 15), "
         "(4, 7, 21), (5, 6, 22), (6, 9, 27). Multiple regression please.",
         "multiple_linear_regression",
         {{"X", "[[1,3],[2,5],[3,4],[4,7],[5,6],[6,9]]"}, {"y", "[10,14,15,21,22,27]"}}},
        // Names that do not say which column is the response leave it unread.
        {"Multiple regression with rows (a, b, c): (1, 3, 10), (2, 5, 14), (3, 4, 15), (4, 7, 21), (5, 6, 22)",
         "multiple_linear_regression", {{"y", nullptr}}},
        // Each list after its input's own symbol; x1, x2 are the predictors' columns.
        {"sign test on pairs: x 10 12 9 14 11 and y 9 13 8 11 10", "sign_test",
         {{"x", "[10,12,9,14,11]"}, {"y", "[9,13,8,11,10]"}}},
        {"multiple regression y 3 5 8 9 12 x1 1 2 3 4 5 x2 4 2 5 1 3", "multiple_linear_regression",
         {{"X", "[[1,4],[2,2],[3,5],[4,1],[5,3]]"}, {"y", "[3,5,8,9,12]"}}},
        // Single values under one symbol numbered 1, 2, 3 are the entries of that symbol's list.
        {"Three parts in series have r1 = 0.95, r2 = 0.9 and r3 = 0.99. What is the system reliability?",
         "series_system_reliability", {{"r", "[0.95,0.9,0.99]"}}},
        // Groups numbered x1, x2, x3 fill the capability's own numbered groups in order.
        {"Levene test, centre at the median: x1 = [12, 14, 11, 13], x2 = [20, 9, 16, 5], x3 = [15, 15, 14, 16]",
         "levene_test", {{"g1", "[12,14,11,13]"}, {"g2", "[20,9,16,5]"}, {"g3", "[15,15,14,16]"}}},
        {"Kaplan-Meier estimate at 6 months; times with status in brackets (1 = died, 0 = censored): 2 (1), 4 (0), "
         "5 (1), 7 (1), 9 (0), 11 (1)",
         "kaplan_meier", {{"times", "[2,4,5,7,9,11]"}, {"events", "[1,0,1,1,0,1]"}}},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        for (const auto& [symbol, value] : c.inputs) {
            const json::Value* v = r.get("inputs").find(symbol);
            if (value) {
                if (v) { EXPECT_EQ(json::write(*v), value) << c.question << "\n" << text; }
                else { ADD_FAILURE() << symbol << " not placed: " << c.question << "\n" << text; }
            } else {
                EXPECT_EQ(v, nullptr) << c.question << "\n" << text;
            }
        }
    }
}

// A sibling's name word is said in the forms people write it: hyphenated
// ("F-test"), as an adverb ("exponentially distributed"), misspelt by a
// letter ("harmonc"), or by a keyword the sibling never uses ("normal
// approximation", "modal"). A sibling's own phrase ("divisor n") keeps the
// doubt even when the plain name reads as this capability.
TEST(StatisticsAsk, SiblingWordsAsPeopleWriteThem) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
    };
    const Case solved[] = {
        {"harmonc mean of 12, 15, 20", "harmonic_mean", R"({"x":[12,15,20]})"},
        {"Travel times are exponentially distributed with mean 8 minutes. What is the probability that a trip "
         "takes more than 10 minutes?",
         "exponential_probability_above", R"({"x":10,"mean":8})"},
        {"Weights are normally distributed with mean 50 and standard deviation 5. Find the probability that a "
         "weight is below 45.",
         "normal_probability_below", R"({"x":45,"mu":50,"sigma":5})"},
        {"F-test for the variances of 12, 15, 11, 14, 13 and 10, 18, 9, 16, 20", "f_test_variances",
         R"({"x":[12,15,11,14,13],"y":[10,18,9,16,20]})"},
        {"Mann-Whitney U test with the normal approximation: 3, 5, 8, 9, 12, 14, 15, 17 and 6, 10, 11, 13, 16, "
         "18, 19, 21",
         "mann_whitney_u", R"({"x":[3,5,8,9,12,14,15,17],"y":[6,10,11,13,16,18,19,21]})"},
        {"What is the modal value of 2, 3, 3, 5, 7, 3?", "mode", R"({"x":[2,3,3,5,7,3]})"},
        // a keyword phrase the sibling never says tells the two apart
        {"Each bulb works with probability 0.9. With 20 bulbs, find the binomial probability that 17 or fewer work.",
         "binomial_at_most", R"({"n":20,"k":17,"p":0.9})"},
        // the average of what was measured is the arithmetic mean
        {"Our six goats gave 3.2, 2.8, 3.5, 3.1, 2.9 and 3.4 litres of milk. What is the average yield?", "mean",
         R"({"x":[3.2,2.8,3.5,3.1,2.9,3.4]})"},
        // a value written after the symbol of an input the sibling lacks
        {"How many households must be surveyed to estimate the share that own a dog to within 4 percentage points "
         "with 95% confidence, taking p = 0.3?",
         "sample_size_proportion", R"({"margin":0.04,"confidence":0.95,"p":0.3})"},
        // the r-th success on the n-th trial is the waiting-time reading
        {"A basketball player makes 40% of her free throws. What is the probability that her 2nd basket comes on "
         "her 6th throw?",
         "negative_binomial_probability", R"({"r":2,"p":0.4,"n":6})"},
        // a strict bound says the tail ("no fewer than" of the sibling is not said)
        {"Emails arrive at an average of 3 per hour, following a Poisson distribution. What is the probability of "
         "more than 5 emails in an hour?",
         "poisson_at_least", R"({"lam":3,"k":6})"},
        {"A help desk gets an average of 9 tickets per day, Poisson distributed. What is the probability of fewer "
         "than 4 tickets tomorrow?",
         "poisson_at_most", R"({"lam":9,"k":3})"},
        {"Each seed sprouts with probability 0.8. Out of 15 seeds planted, what is the binomial probability that "
         "fewer than 10 sprout?",
         "binomial_at_most", R"({"n":15,"k":9,"p":0.8})"},
        // small samples and the U test name the exact rank tests
        {"Mann-Whitney U test on two small samples: 12, 15, 11, 14 and 18, 17, 20, 16, 19", "mann_whitney_exact",
         R"({"x":[12,15,11,14],"y":[18,17,20,16,19]})"},
        {"Exact U test for drying times 31, 28, 35, 30 versus 38, 36, 41, 33, 39", "mann_whitney_exact",
         R"({"x":[31,28,35,30],"y":[38,36,41,33,39]})"},
        {"Wilcoxon signed-rank test, small sample: differences 3, -1, 4, 6, 2, 5", "wilcoxon_signed_rank_exact",
         R"({"x":[3,-1,4,6,2,5]})"},
        // the model's own name ("constant failure rate") is not a value of the rate
        {"A sensor with a constant failure rate has a mean time between failures of 8,000 hours. What is its "
         "reliability over 1,000 hours?",
         "exponential_reliability", R"({"t":1000,"mtbf":8000})"},
        // capital initials say the words of the name they stand for
        {"MAD around the mean for 1, 4, 6, 9", "mean_absolute_deviation", R"({"x":[1,4,6,9]})"},
        // a subscript after an underscore is a word of the name
        {"R_parallel for 0.9, 0.85", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        // a keyword with a percentage between its words
        {"upper 1% point of F with 4 and 20 df", "f_critical_value", R"({"df1":4,"df2":20,"alpha":0.01})"},
    };
    for (const Case& c : solved) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (r.get("outcome").as_string() != "SOLVED" || r.get("capability").as_string() != c.capability) {
            ADD_FAILURE() << c.question << "\n" << text;
        }
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
        }
    }
    // Never answered as the sibling the words rule out.
    const Case not_solved_as[] = {
        {"standard deviation with divisor n of 2, 4, 4, 5, 9", "sample_standard_deviation", nullptr},
        {"standard deviation with divisor n - 1 of 2, 4, 4, 5, 9", "population_standard_deviation", nullptr},
        {"Each seed sprouts with probability 0.8. Out of 15 seeds planted, what is the binomial probability that "
         "no fewer than 10 sprout?",
         "binomial_at_most", nullptr},
        // a failure rate stated but not read leaves the doubt
        {"A pump has a constant failure rate, a failure rate of 1 in 500 hours. Reliability over 100 hours?",
         "exponential_reliability", nullptr},
        // initials both names share tell neither
        {"What is the MAD of 3, 5, 9, 11?", "mean_absolute_deviation", nullptr},
    };
    for (const Case& c : not_solved_as) {
        const json::Value r = answer_question(statistics_model(), c.question);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_NE(r.get("capability").as_string(), c.capability) << c.question << "\n" << json::write(r);
        }
    }
}

// Among readings that score alike, the one the question's words and values
// fit goes first.
TEST(StatisticsAsk, TheReadingTheQuestionFitsGoesFirst) {
    const ReplyCase cases[] = {
        // equal scores: the reading without doubts, not the first key (the R values each make the list)
        {"System reliability if all must work, with R = 0.96, R = 0.99 and R = 0.98?", "SOLVED",
         "series_system_reliability", R"({"r":[0.96,0.99,0.98]})"},
        // a reading that needs nothing before one that needs three inputs
        {"Nine fill volumes: 101, 97, 104, 99, 95, 106, 100, 98, 103 litres. Does their standard deviation differ "
         "from the specified 3 litres, two-sided, at the 1% level?",
         "SOLVED", "chi_square_variance_test",
         R"({"x":[101,97,104,99,95,106,100,98,103],"sigma0":3,"alternative":"two-sided"})"},
        // "over 185" is the upper tail
        {"Heights of adult men are normally distributed with mean 175 cm and standard deviation 7 cm. What "
         "fraction of men are over 185 cm?",
         "SOLVED", "normal_probability_above", R"({"x":185,"mu":175,"sigma":7})"},
        // a sibling that scores a little higher but lacks the word telling it
        // from this one, with the same inputs, goes after it
        {"binomial probability of no more than 2 faulty parts in 30 parts when each is faulty with probability "
         "0.04",
         "SOLVED", "binomial_at_most", R"({"n":30,"k":2,"p":0.04})"},
        // an operator the capability's own method writes is its notation
        {"For y = (12, 15, 11, 18, 14) give CV = s / ybar", "SOLVED", "coefficient_of_variation",
         R"({"x":[12,15,11,18,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A default the capability's page shows is the value a request without the
// input gets: Levene's test without a centre is the median-centred test.
TEST(StatisticsAsk, ShownDefaultsAreApplied) {
    const auto groups = [] {
        return std::vector<NamedInput>{{"g1", InputValue::text("21, 24, 19, 26, 23")},
                                       {"g2", InputValue::text("22, 23, 22, 24, 23")}};
    };
    std::vector<NamedInput> with_center = groups();
    with_center.push_back({"center", InputValue::text("median")});
    const Answer without = solve(statistics_model(), "levene_test", groups(), std::nullopt);
    const Answer median = solve(statistics_model(), "levene_test", with_center, std::nullopt);
    EXPECT_EQ(without.outcome, "SOLVED") << without.message;
    EXPECT_EQ(json::write(answer_json_object(without)), json::write(answer_json_object(median)));
}

// A number placed from the question is written back as the question wrote it,
// while the engine still gets its value.
TEST(StatisticsAsk, PlacedNumbersKeepTheirText) {
    const json::Value r =
        answer_question(statistics_model(), "Find the critical t value for df = 24 at alpha = 5e-2, two-tailed.");
    EXPECT_EQ(json::write(r.get("request").get("inputs")), R"({"df":24,"alpha":5e-2,"tails":"two-tailed"})")
        << json::write(r);
    EXPECT_EQ(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// The everyday names, symbols and notations people give a result lead to
// the capability that gives it, and a word shared with another topic ("odds")
// does not take that topic's questions away.
TEST(StatisticsAsk, EverydayNamesOfResults) {
    struct Case {
        const char* question;
        const char* outcome;  // null: any outcome but OUT_OF_SCOPE
        const char* capability;
        const char* inputs;  // null: not checked
    };
    const Case cases[] = {
        // "avrage", misspelt, is still the everyday average: the arithmetic mean.
        {"avrage of 3, 7, 8", "SOLVED", "mean", R"({"x":[3,7,8]})"},
        // "how far apart" is the range.
        {"How far apart are the highest and lowest of 31, 27, 45, 38?", "SOLVED", "range", R"({"x":[31,27,45,38]})"},
        // Bin(n, p) names the binomial distribution.
        {"X ~ Bin(n = 15, p = 0.4); find the mean and variance of X", "SOLVED", "binomial_mean_sd",
         R"({"n":15,"p":0.4})"},
        // "effect size d" is Cohen's d, not the d of a power calculation.
        {"Compute the effect size d between x = [9, 11, 10, 12] and y = [7, 8, 8, 9].", "SOLVED", "cohens_d",
         R"({"x":[9,11,10,12],"y":[7,8,8,9]})"},
        // A count written as "at least 3 times" is a binomial count.
        {"I roll a fair die 12 times. What is the probability that I roll a four at least 3 times?", "SOLVED",
         "binomial_at_least", nullptr},
        // "SD" is the population standard deviation of a sampling question.
        {"Scores have mean 70 and SD 10. For a random sample of 25 scores, what is the probability that the "
         "sample mean is below 67?",
         nullptr, "sample_mean_probability_below", nullptr},
        // The odds of a chance question do not take the odds ratio of a table.
        {"Fisher exact test and odds ratio for the 2x2 table [[12, 5], [3, 10]]", "SOLVED", "fisher_exact_test",
         R"({"table":[[12,5],[3,10]]})"},
        // Defective items of a sample are a binomial count, not a control chart.
        {"A sample of 10 items is drawn from a lot in which 10% are defective. What is the probability that "
         "exactly 2 are defective?",
         "SOLVED", "binomial_exactly", nullptr},
        // Arithmetic is not a binomial count of times.
        {"What is 6 times 7?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
        if (!c.outcome) {
            EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "OUT_OF_SCOPE")
                << c.question;
        }
    }
    // "IQR" alone names the interquartile range: the outlier rule, whose
    // main result is a fence, never answers it as if it were asked.
    const json::Value r = answer_question(statistics_model(), "IQR of 3, 7, 8, 12, 13, 14, 18, 21");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "iqr_outliers")
        << json::write(r);
}

// Values written as pairs or ranges go to the inputs their words pair them
// with: two counts of a total are samples 1 and 2 (by their labels when they
// have them), "3 and 24 degrees of freedom" the numerator and denominator,
// "between 12 and 18" and "30 ± 1.5" the lower and upper limits, two groups'
// mean, SD and size in words each to its group, "reliability at 8,000 hours"
// the time. What cannot be paired for
// sure is left unplaced.
TEST(StatisticsAsk, PairsAndRangesOfStatedValues) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
    };
    const Case cases[] = {
        {"Two-proportion z-test: 45 of 150 patients improved on the drug and 30 of 140 on placebo.",
         "two_proportion_z_test", R"({"x1":45,"n1":150,"x2":30,"n2":140})"},
        // The labels say which sample is which, whatever the order.
        {"Two-proportion z-test: sample 2 had 30 of 140 successes, sample 1 had 45 of 150.", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":30,"n2":140})"},
        // Three counts of a total: which two are compared is not said.
        {"Two-proportion z-test: 45 of 150, 30 of 140 and 20 of 100.", "two_proportion_z_test", "{}"},
        {"Critical F value with 3 and 24 degrees of freedom at alpha = 0.05", "f_critical_value",
         R"({"df1":3,"df2":24,"alpha":0.05})"},
        {"F critical value, 2 numerator and 40 denominator degrees of freedom, alpha 0.01", "f_critical_value",
         R"({"df1":2,"df2":40,"alpha":0.01})"},
        {"Cp and Cpk: the tolerance is between 12 and 18 ohms, mean 15.4, sd 0.8", "process_capability",
         R"({"mu":15.4,"sigma":0.8,"lsl":12,"usl":18})"},
        {"Cp and Cpk: the tolerance is 4.80 to 5.20 g; mean 5.05 g, sd 0.04 g", "process_capability",
         R"({"mu":5.05,"sigma":0.04,"lsl":4.80,"usl":5.20})"},
        {"Cp and Cpk: the tolerance is 30 ± 1.5, mean 30.2, sd 0.4", "process_capability",
         R"({"mu":30.2,"sigma":0.4,"lsl":28.5,"usl":31.5})"},
        {"Tolerance limits are 10.00 +/- 0.05 mm, process mean 10.01 mm, sigma 0.012 mm. Find Cp and Cpk.",
         "process_capability", R"({"mu":10.01,"sigma":0.012,"lsl":9.95,"usl":10.05})"},
        // Two groups' summaries in words: each group's mean, SD and size in turn.
        {"Two-sample t-test from summary statistics: boys averaged 64 points (SD 8, n = 22) and girls 69 points "
         "(SD 7, n = 25)",
         "t_test_summary_statistics", R"({"m1":64,"s1":8,"n1":22,"m2":69,"s2":7,"n2":25})"},
        {"Summary t-test: plant A mean 12.1, sd 1.4, 20 batches; plant B mean 11.3, sd 1.9, 18 batches",
         "t_test_summary_statistics", R"({"m1":12.1,"s1":1.4,"n1":20,"m2":11.3,"s2":1.9,"n2":18})"},
        // Labels against the order, or values written side by side: not placed.
        {"Two-sample t-test from summary statistics: group 2 mean 30.2, SD 4.1, n = 15; group 1 mean 27.5, SD 4.4, "
         "n = 17.",
         "t_test_summary_statistics", "{}"},
        {"Two-sample t-test from summary statistics: means 30.2 and 27.5, SDs 4.1 and 4.4, n = 15 and 17",
         "t_test_summary_statistics", "{}"},
        // A time after "at" is the age the reliability is asked at; a time said again in brackets is
        // read in the unit of the MTBF.
        {"A fan's life is Weibull with shape 1.8 and scale 20,000 hours. What is its reliability at 8,000 hours?",
         "weibull_reliability", R"({"beta":1.8,"eta":20000,"t":8000})"},
        {"A relay has an MTBF of 50,000 cycles. Exponential reliability over 2 years (10,000 cycles)?",
         "exponential_reliability", R"({"t":10000,"mtbf":50000})"},
        // A range written upside down is not read as limits.
        {"Cp and Cpk: the tolerance is between 18 and 12, mean 15.4, sd 0.8", "process_capability",
         R"({"mu":15.4,"sigma":0.8})"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (!r.get("capability").is_null()) {
            EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        } else {
            ADD_FAILURE() << c.question << "\n" << text;
        }
        if (r.get("inputs").is_object()) {
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
        } else {
            ADD_FAILURE() << c.question << "\n" << text;
        }
    }
}

// How people ask for a result without naming it as a quantity: the request
// after an opening phrase, a claim to test with the test named, and the
// doubt that stays when nothing names the test.
TEST(StatisticsAsk, TheAskedQuantityAsPeopleWriteIt) {
    const ReplyCase cases[] = {
        // The phrase before the comma sets the scene; the verb after it opens the request.
        {"Assuming unequal variances, construct a 90% confidence interval for the difference in means of 12, 15, 11, "
         "14 and 9, 10, 8, 11.",
         "SOLVED", "ci_two_means", R"({"x":[12,15,11,14],"y":[9,10,8,11],"confidence":0.9,"variance":"welch"})"},
        {"Three diets gave weight losses 3.1, 4.5, 2.8, 3.9; 5.2, 6.1, 4.8, 5.5; 2.2, 3.0, 2.5, 2.7. At the 10% "
         "level, use the Kruskal-Wallis test to decide whether the diets differ.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,4.5,2.8,3.9],"g2":[5.2,6.1,4.8,5.5],"g3":[2.2,3.0,2.5,2.7]})"},
        // "Test whether ..." states a claim; the named test says which result answers it.
        {"Survival weeks, group 1: 5, 9, 12, 15, 20 with events 1, 1, 0, 1, 1; group 2: 3, 4, 8, 10, 11 with events "
         "1, 1, 1, 0, 1. Test whether the survival curves differ using the log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[5,9,12,15,20],"events1":[1,1,0,1,1],"times2":[3,4,8,10,11],"events2":[1,1,1,0,1]})"},
        // A terse request that opens with its values names what it asks last.
        {"x = 14, n = 40, 99% Wilson interval for p", "SOLVED", "wilson_interval",
         R"({"x":14,"n":40,"confidence":0.99})"},
        {"x = [4.1, 3.8, 4.4, 4.0, 4.6], H0: μ = 4, H1: μ ≠ 4, t-test", "SOLVED", "t_test_one_sample",
         R"({"x":[4.1,3.8,4.4,4.0,4.6],"mu0":4,"alternative":"two-sided"})"},
        // The setting of a choice in the asked words ("two-sided") is no asked result.
        {"r = 0.41, n = 30, two-sided t test for rho = 0", "SOLVED", "correlation_t_test",
         R"({"r":0.41,"n":30,"alternative":"two-sided"})"},
        {"Group A mean 12.1 (SD 3.0, n = 40) and group B mean 13.4 (SD 3.3, n = 45). Assume unequal variances and "
         "give me a two-sided t-test.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.1,"s1":3.0,"n1":40,"m2":13.4,"s2":3.3,"n2":45,"variance":"welch","alternative":"two-sided"})"},
        // A name before a colon is no stated value.
        {"Friedman: A 5 6 4, B 8 7 6, C 6 6 5", "SOLVED", "friedman_test", R"({"data":[[5,6,4],[8,7,6],[6,6,5]]})"},
        // A long word one letter off, or with two letters swapped, says the word it stands for.
        {"kendal's tau between 1, 3, 2, 5, 4 and 2, 1, 4, 3, 5", "SOLVED", "kendall_tau",
         R"({"x":[1,3,2,5,4],"y":[2,1,4,3,5]})"},
        {"five number summary and interquartle range of 4, 8, 15, 16, 23, 42", "SOLVED", "five_number_summary",
         R"({"x":[4,8,15,16,23,42]})"},
        {"chi sqaure test for a variance, data 12.1, 11.8, 12.6, 12.0, 11.5 and hypothesized sigma 0.3", "SOLVED",
         "chi_square_variance_test", R"({"x":[12.1,11.8,12.6,12.0,11.5],"sigma0":0.3})"},
        // A word of the capability's own name is said of all its results, not of one variant.
        {"A lamp works only if the bulb (0.95), the switch (0.98) and the cable (0.9) all work, independently, in "
         "series. What is the reliability of the lamp?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.98,0.9]})"},
        {"Calls arrive at an average of 3 per hour. What is the probability of at least 5 calls in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3,"k":5})"},
        // A name word the binomial shares ("exactly") does not make a coin question a Poisson one.
        {"What is the probability of exactly 2 tails in 8 tosses of a fair coin?", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":2,"p":0.5})"},
        {"What is the standard deviation with divisor n of 4, 6, 9, 13?", "SOLVED", "population_standard_deviation",
         R"({"x":[4,6,9,13]})"},
        // After "of": the label of the user's values, and the family its own words just named.
        {"Daily steps 4000, 6500, 8000, 9000, 11000 and resting heart rate 72, 68, 66, 63, 60. What is the "
         "regression line of heart rate on daily steps?",
         "SOLVED", "simple_linear_regression", R"({"x":[4000,6500,8000,9000,11000],"y":[72,68,66,63,60]})"},
        {"What is the critical value of the chi squared distribution with 15 degrees of freedom at 2.5% significance?",
         "SOLVED", "chi_square_critical_value", R"({"df":15,"alpha":0.025})"},
        // An acronym said in the setting is the user's subject when the request names it again ...
        {"Hours of AC use per week 2, 6, 9, 14, 20 and power cost 30, 38, 45, 52, 66 dollars. Using a least squares "
         "line, predict the cost for 25 hours of AC.",
         "SOLVED", "regression_prediction", R"({"x":[2,6,9,14,20],"y":[30,38,45,52,66],"x0":25})"},
        // ... but not when only the request says it.
        {"Hours of use per week 2, 6, 9, 14, 20 and power cost 30, 38, 45, 52, 66 dollars. Using a least squares "
         "line, predict the cost for 25 hours of AC.",
         "NEEDS_INPUT", "regression_prediction", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Without a test named, a claim alone does not say which test answers it.
    const char* unsettled[] = {
        "Test whether 3, 5, 4, 6 and 8, 9, 7, 8 differ.",
        // The name's word still tells the capability from its siblings.
        "Components with reliabilities 0.9, 0.95 and 0.99. What is the system reliability?",
    };
    for (const char* q : unsettled)
        EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "SOLVED") << q;
}

// Numbers that only describe data already read (how many groups, a table's
// width, the total of its counts, group numbers, the codes of an indicator
// list, the scale of ratings, a zero null value) leave nothing unplaced; the
// same numbers that do not fit the data still do.
TEST(StatisticsAsk, NumbersThatDescribeTheData) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
        bool solved;  // false: must not come back SOLVED
    };
    const Case cases[] = {
        {"Kruskal-Wallis test on my 3 samples: 12 15 11 14 16 / 18 20 17 19 21 / 13 16 12 15 14", "kruskal_wallis",
         R"({"g1":[12,15,11,14,16],"g2":[18,20,17,19,21],"g3":[13,16,12,15,14]})", true},
        {"Kruskal-Wallis test on my 6 samples: 12 15 11 14 16 / 18 20 17 19 21 / 13 16 12 15 14", "kruskal_wallis",
         R"({"g1":[12,15,11,14,16],"g2":[18,20,17,19,21],"g3":[13,16,12,15,14]})", false},
        {"Six raters scored 3 tasks each, one row per rater: 4, 5, 4; 3, 3, 2; 5, 4, 5; 2, 2, 3; 4, 4, 4; 3, 2, 3. "
         "Cronbach's alpha?",
         "cronbach_alpha", R"({"data":[[4,5,4],[3,3,2],[5,4,5],[2,2,3],[4,4,4],[3,2,3]]})", true},
        {"Six raters scored 4 tasks each, one row per rater: 4, 5, 4; 3, 3, 2; 5, 4, 5; 2, 2, 3; 4, 4, 4; 3, 2, 3. "
         "Cronbach's alpha?",
         "cronbach_alpha", R"({"data":[[4,5,4],[3,3,2],[5,4,5],[2,2,3],[4,4,4],[3,2,3]]})", false},
        {"X-bar and R chart for samples of 4 parts: (10.1, 10.3, 9.9, 10.0), (10.2, 10.0, 10.1, 9.8), "
         "(9.9, 10.2, 10.0, 10.1)",
         "xbar_r_chart", R"({"data":[[10.1,10.3,9.9,10.0],[10.2,10.0,10.1,9.8],[9.9,10.2,10.0,10.1]]})", true},
        {"I asked 60 voters before and after a debate. Yes both times: 20; yes then no: 12; no then yes: 5; "
         "no both times: 23. McNemar test",
         "mcnemar_test", R"({"table":[[20,12],[5,23]]})", true},
        {"Bartlett's test for two machines: machine 1 = 10.2, 10.5, 9.8, 10.1, 10.4 and machine 2 = 9.5, 11.2, "
         "10.9, 8.8, 10.6. Do the variances differ?",
         "bartlett_test", R"({"g1":[10.2,10.5,9.8,10.1,10.4],"g2":[9.5,11.2,10.9,8.8,10.6]})", true},
        // Numbers that skip a group are not names of the groups.
        {"Bartlett's test: machine 1 = 10.2, 10.5, 9.8, 10.1, 10.4 and machine 3 = 9.5, 11.2, 10.9, 8.8, 10.6",
         "bartlett_test", R"({"g1":[10.2,10.5,9.8,10.1,10.4],"g2":[9.5,11.2,10.9,8.8,10.6]})", false},
        {"Pairs (before, after): (12, 10), (15, 13), (11, 11), (14, 12), (13, 10); paired t-test, H1: mu_d > 0",
         "paired_t_test", R"({"x":[12,15,11,14,13],"y":[10,13,11,12,10],"alternative":"greater"})", true},
        {"Kaplan-Meier: times 3, 5, 5, 8, 10, 12 with status 1, 1, 0, 1, 0, 1 (1 = event, 0 = censored). "
         "Estimate S(9).",
         "kaplan_meier", R"({"times":[3,5,5,8,10,12],"events":[1,1,0,1,0,1],"t":9})", true},
        {"Kruskal-Wallis test on ratings (1-10) from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", true},
        // A range the ratings overflow is no scale of theirs.
        {"Kruskal-Wallis test on ratings (1-5) from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", false},
        {"Kruskal-Wallis test on ratings out of 10 from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", true},
        {"Kruskal-Wallis test on ratings out of 8 from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", false},
        // Control limits are three sigma out unless the question says otherwise.
        {"Give the 3-sigma limits of a c chart for defects per roll: 4, 7, 3, 6, 5, 8, 2, 5", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})", true},
        {"Give the 2-sigma limits of a c chart for defects per roll: 4, 7, 3, 6, 5, 8, 2, 5", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})", false},
        // The notation of a two-level design, and its runs labelled in any order.
        {"Effects of a 2² design with responses in standard order 14, 19, 12, 23", "factorial_2x2_effects",
         R"({"y":[14,19,12,23]})", true},
        {"A baker tries a 2^2 design on oven heat and yeast; loaf heights: (1) = 18, a = 26, b = 21, ab = 35. "
         "Estimate the effects.",
         "factorial_2x2_effects", R"({"y":[18,26,21,35]})", true},
        {"Effects of my 2x2 factorial with 2 factors: ab = 40, a = 31, (1) = 22, b = 27", "factorial_2x2_effects",
         R"({"y":[22,31,27,40]})", true},
        {"Effects of my 2x2 factorial with 2 factors: ab = 40, a = 31, b = 27", "factorial_2x2_effects", "{}", false},
        // "(n = 6)" beside a list of six is that list's size; "(n = 7)" beside it is not.
        {"Yields of the day shift (n = 6): 12, 15, 11, 18, 14, 16; night shift (n = 5): 9, 10, 13, 8, 11. "
         "Large-sample Mann-Whitney U test.",
         "mann_whitney_u", R"({"x":[12,15,11,18,14,16],"y":[9,10,13,8,11]})", true},
        {"Yields of the day shift (n = 7): 12, 15, 11, 18, 14, 16; night shift (n = 5): 9, 10, 13, 8, 11. "
         "Large-sample Mann-Whitney U test.",
         "mann_whitney_u", R"({"x":[12,15,11,18,14,16],"y":[9,10,13,8,11]})", false},
        // A count of categories one more than the degrees of freedom is where they came from.
        {"A goodness-of-fit test has 6 categories, so 5 degrees of freedom. What is the chi-square critical value at "
         "the 5% level?",
         "chi_square_critical_value", R"({"df":5,"alpha":0.05})", true},
        {"A goodness-of-fit test has 7 categories, so 5 degrees of freedom. What is the chi-square critical value at "
         "the 5% level?",
         "chi_square_critical_value", R"({"df":5,"alpha":0.05})", false},
        // A rating scale in brackets bounds the one variable it follows; the
        // top of a scale after the marks bounds them. A scale that bounds no
        // list is no description of it.
        {"Spearman correlation between comfort rating (1-7) and price: comfort 3, 6, 2, 7, 5, 4; price 40, 95, 30, "
         "120, 80, 55",
         "spearman_correlation", R"({"x":[3,6,2,7,5,4],"y":[40,95,30,120,80,55]})", true},
        {"Spearman correlation between comfort rating (1-7) and price: comfort 3, 9, 2, 7, 5, 4; price 40, 95, 30, "
         "120, 80, 55",
         "spearman_correlation", R"({"x":[3,9,2,7,5,4],"y":[40,95,30,120,80,55]})", false},
        {"Five tasters rated four wines (1 = poor, 9 = superb). t1: 5, 7, 3, 6; t2: 4, 8, 2, 6; t3: 6, 7, 4, 5; "
         "t4: 5, 9, 3, 7; t5: 4, 6, 2, 5. Friedman test?",
         "friedman_test", R"({"data":[[5,7,3,6],[4,8,2,6],[6,7,4,5],[5,9,3,7],[4,6,2,5]]})", true},
        {"Reaction quiz marks were 7, 9, 6, 8, 10, 5 out of 10. Find the sample standard deviation.",
         "sample_standard_deviation", R"({"x":[7,9,6,8,10,5]})", true},
        {"Reaction quiz marks were 7, 9, 6, 8, 12, 5 out of 10. Find the sample standard deviation.",
         "sample_standard_deviation", R"({"x":[7,9,6,8,12,5]})", false},
    };
    for (const Case& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// Values written pair by pair, each pair joined by the same word: the word
// says which number is the value and which its probability, frequency or
// weight. Probabilities that do not sum to 1 are not read as such.
TEST(StatisticsAsk, ValuesWrittenPairByPair) {
    const ReplyCase cases[] = {
        {"A raffle ticket wins $100 with probability 0.01, $20 with probability 0.04 and nothing with probability "
         "0.95. Expected value and variance of the winnings?",
         "SOLVED", "discrete_random_variable", R"({"x":[100,20,0],"p":[0.01,0.04,0.95]})"},
        {"A raffle ticket wins $100 with probability 0.01, $20 with probability 0.04 and nothing with probability "
         "0.9. Expected value and variance of the winnings?",
         "NEEDS_INPUT", "discrete_random_variable", "{}"},
        {"Goals per match this season: 0 goals in 4 matches, 1 in 7, 2 in 5 and 3 in 2. Mean and standard "
         "deviation of the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[4,7,5,2]})"},
        {"I spun a spinner 30 times: 1 came up 9 times, 2 came up 12 times and 3 came up 9 times. Mean and "
         "standard deviation from the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3],"f":[9,12,9]})"},
        // After "at" stands the value, before it the weight.
        {"I bought 40 kg of apples at $2.10, 25 kg at $2.40 and 10 kg at $3.00. What is the weighted mean price?",
         "SOLVED", "weighted_mean", R"({"x":[2.10,2.40,3.00],"w":[40,25,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The whole numbers left once everything else is read are the count of
// successes and its total, the smaller the count; a third whole number
// leaves them unplaced, unless it is a year that dates the survey.
TEST(StatisticsAsk, CountAndTotalLeftOver) {
    const ReplyCase cases[] = {
        {"I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":90,"n":250,"confidence":0.95})"},
        {"A sample of 400 voters was taken; 212 of them back the plan. Wald 95% confidence interval for the "
         "proportion?",
         "SOLVED", "ci_proportion", R"({"x":212,"n":400,"confidence":0.95})"},
        {"In 2023 I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?",
         "SOLVED", "ci_proportion", R"({"x":90,"n":250,"confidence":0.95})"},
        {"On 12 roads I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", nullptr},
        // A bare percentage from 80 up is the confidence level when nothing else is open.
        {"wilson score interval: 18 successes out of 45 trials, 90%", "SOLVED", "wilson_interval",
         R"({"x":18,"n":45,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A Poisson mean is the stated rate over the stretch asked about, its length
// written in digits or words; a stretch in another unit of a fixed length
// converts to the rate's unit, a month or a year does not.
TEST(StatisticsAsk, RatesOverAStretch) {
    const ReplyCase cases[] = {
        {"Buses arrive at 3 per hour on average (Poisson). Probability that exactly 5 buses arrive in a 2-hour "
         "window?",
         "SOLVED", "poisson_exactly", R"({"lam":6.0,"k":5})"},
        {"Flaws occur at 0.1 per metre of cable (Poisson). Probability of exactly 1 flaw in 3 metres?", "SOLVED",
         "poisson_exactly", R"({"lam":0.3,"k":1})"},
        {"A shop gets 8 customers an hour on average, Poisson. What is the probability of exactly 4 customers in the "
         "next hour?",
         "SOLVED", "poisson_exactly", R"({"lam":8,"k":4})"},
        {"Buses arrive at 3 per hour on average (Poisson). Probability that exactly 2 buses arrive in 30 minutes?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":2})"},
        {"Faults are logged at random at 4 per day. What is the chance of exactly 10 faults over a three-day "
         "weekend?",
         "SOLVED", "poisson_exactly", R"({"lam":12.0,"k":10})"},
        {"Orders come in at 5 per minute on average. Probability of exactly 4 orders in any given minute?", "SOLVED",
         "poisson_exactly", R"({"lam":5,"k":4})"},
        {"Requests reach the server at 2 per second. What is the probability of exactly 100 requests in a minute?",
         "SOLVED", "poisson_exactly", R"({"lam":120.0,"k":100})"},
        {"Complaints come in at 6 per day (Poisson). Find the probability of at most 1 complaint in a 4-hour shift.",
         "SOLVED", "poisson_at_most", R"({"lam":1.0,"k":1})"},
        {"A clinic sees 2 walk-ins per hr, Poisson. Chance of at least 3 walk-ins in 90 min?", "SOLVED",
         "poisson_at_least", R"({"lam":3.0,"k":3})"},
        {"Storms hit the coast at 2 per month (Poisson). Probability of exactly 1 storm in a week?", "NEEDS_INPUT",
         "poisson_exactly", R"({"k":1})"},
        {"Calls come at 3 per hour, Poisson. The desk is staffed 8 hours a day. Probability of exactly 2 calls in "
         "20 minutes?",
         "NEEDS_INPUT", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers joined by colons are the relative proportions a fit is tested
// against; two such ratios leave the choice to the user.
TEST(StatisticsAsk, RatiosWrittenWithColons) {
    const ReplyCase cases[] = {
        {"Chi-square goodness-of-fit: observed 50, 30, 20 against the ratio 2:2:1", nullptr,
         "chi_square_goodness_of_fit", R"({"observed":[50,30,20],"proportions":[2,2,1]})"},
        {"Chi-square goodness-of-fit: observed 50, 30, 20 against the ratio 2:2:1 or 3:2:1", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", R"({"observed":[50,30,20]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A negation that names a group of values ("no fertiliser (...)", "Without:
// ...") changes nothing; one that leaves values out still stops the reading.
TEST(StatisticsAsk, NegationsThatNameAGroup) {
    const ReplyCase cases[] = {
        {"Plant heights under three treatments: no fertiliser (20, 22, 19, 21), compost (25, 27, 24, 26) and "
         "nitrate (30, 29, 31, 28). Run a one-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[30,29,31,28]})"},
        // the label is the same word where the setting is told
        {"Typing speed was timed without and with a wrist rest. Without: 52, 48, 55, 50, 47; with: 55, 50, 58, 54, "
         "49. Paired t-test please.",
         "SOLVED", "paired_t_test", R"({"x":[52,48,55,50,47],"y":[55,50,58,54,49]})"},
        {"Find the mean of 4, 5, 6, not 7, 8, 9", "NEEDS_INPUT", "mean", nullptr},
        {"Mean of my scores excluding the lowest: 3, 5, 8, 9", "NEEDS_INPUT", "range", nullptr},
        // a "no" elsewhere is still read as a negation
        {"Plant heights: no fertiliser (20, 22, 19, 21), compost (25, 27, 24, 26) and nitrate (30, 29, 31, 28). "
         "One-way ANOVA, assuming no difference in spread.",
         "NEEDS_INPUT", "one_way_anova", nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << json::write(r);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question;
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question;
        }
    }
}

// The question that ends the text names the side of a one-sided test; a
// "different" before it describes the setting. A later group named there
// turns the side round, which stays a doubt.
TEST(StatisticsAsk, TheSideTheClosingQuestionNames) {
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

// Lists labelled "first" and "second" go to the inputs in that order,
// whatever other words stand near them.
TEST(StatisticsAsk, ListsLabelledByTheirOrdinals) {
    const ReplyCase cases[] = {
        {"What is the covariance of these paired values: first list 2, 4, 6, 8 and second list 5, 9, 12, 17?",
         "SOLVED", "covariance", R"({"x":[2,4,6,8],"y":[5,9,12,17]})"},
        {"What is the covariance of these paired values: second list 2, 4, 6, 8 and first list 5, 9, 12, 17?",
         "SOLVED", "covariance", R"({"x":[5,9,12,17],"y":[2,4,6,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts written as words are read like digits where an input's words stand
// around them; one that no input takes is no stated value left over, and the
// words of a choice or a percentage keep their own readers.
TEST(StatisticsAsk, CountsWrittenAsWords) {
    const ReplyCase cases[] = {
        {"A fair coin is flipped twelve times. What is the probability of exactly five heads?", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":5,"p":0.5})"},
        {"Eight independent trials each succeed with probability 0.6. Probability of at most three successes?",
         "SOLVED", "binomial_at_most", R"({"n":8,"k":3,"p":0.6})"},
        {"A dozen light bulbs each fail with probability 0.1. Probability that exactly two fail?", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":2,"p":0.1})"},
        {"Three machines fill bottles: machine A 12.1, 12.3, 12.0; machine B 12.4, 12.6, 12.5; machine C 11.9, "
         "12.0, 12.2. One-way ANOVA?",
         "SOLVED", "one_way_anova", R"({"g1":[12.1,12.3,12.0],"g2":[12.4,12.6,12.5],"g3":[11.9,12.0,12.2]})"},
        {"Forty percent of voters back the plan. In a poll of 15 voters, what is the probability that exactly 6 "
         "back it?",
         "SOLVED", "binomial_exactly", R"({"n":15,"k":6,"p":0.4})"},
        {"Find the critical value of z at alpha = 0.01, two sided.", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        // A number said in several words is one number.
        {"A survey of four hundred and fifty adults found 117 who cycle to work. Give a 95% confidence interval "
         "for the proportion who cycle.",
         "SOLVED", "ci_proportion", R"({"x":117,"n":450,"confidence":0.95})"},
        {"Out of two thousand five hundred parts, 40 were scratched. Find a 99% confidence interval for the "
         "proportion scratched.",
         "SOLVED", "ci_proportion", R"({"x":40,"n":2500,"confidence":0.99})"},
        {"A fair coin is tossed a hundred times. What is the probability of exactly fifty five heads?", "SOLVED",
         "binomial_exactly", R"({"n":100,"k":55,"p":0.5})"},
        {"Sixty five people each catch the flu with probability 0.1. What is the probability that exactly seven "
         "catch it?",
         "SOLVED", "binomial_exactly", R"({"n":65,"k":7,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Odds of one in a whole number are the chance of the event on one trial;
// "exactly 1 in 10" still counts successes.
TEST(StatisticsAsk, OddsOfOneInAWholeNumber) {
    const ReplyCase cases[] = {
        {"A valve sticks with a chance of 1 in 250 on each cycle. What is the probability it sticks at least once "
         "in 100 cycles?",
         "SOLVED", "probability_at_least_one", R"({"p":0.004,"n":100})"},
        {"A shipment has one in twenty items damaged. If 10 items are checked, what is the probability exactly 1 in "
         "10 is damaged?",
         "NEEDS_INPUT", "binomial_exactly", R"({"k":1,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts of totals written one per group ("4 of 15 ... against 11 of 14",
// "9 faulty from 300", "45/150") are the rows of a table of counts or the two
// samples of a comparison of proportions; paired counts are never so written.
TEST(StatisticsAsk, CountsOfTotalsPerGroup) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: 4 of 15 vaccinated calves fell ill, against 11 of 14 unvaccinated calves.", "SOLVED",
         "fisher_exact_test", R"({"table":[[4,11],[11,3]]})"},
        {"Chi-square test of independence: 30 of 90 first-year students, 45 of 100 second-year students and 50 of "
         "95 third-year students own a bike.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,60],[45,55],[50,45]]})"},
        {"McNemar's test: 12 of 40 passed before the course and 20 of 40 passed after it.", "NEEDS_INPUT",
         "mcnemar_test", "{}"},
        {"Two-proportion z-test: 45/150 versus 60/160.", "SOLVED", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":60,"n2":160})"},
        {"Two-proportion z-test: plant A shipped 9 faulty units from 300, plant B 21 faulty from 320.", "SOLVED",
         "two_proportion_z_test", R"({"x1":9,"n1":300,"x2":21,"n2":320})"},
        // The same word numbered 1 and 2 names the groups, in whichever order they are written.
        {"Two-proportion z-test: in week 1, 18 of 190 orders were late; in week 2, 30 of 200 were late.", "SOLVED",
         "two_proportion_z_test", R"({"x1":18,"n1":190,"x2":30,"n2":200})"},
        {"Two-proportion z-test: in week 2, 30 of 200 orders were late; in week 1, 18 of 190 were late.", "SOLVED",
         "two_proportion_z_test", R"({"x1":18,"n1":190,"x2":30,"n2":200})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A population written as its two parts: the size is their sum and the
// successes the part the question names again; naming both leaves it open.
// The number of draws may stand before a verb of drawing.
TEST(StatisticsAsk, PopulationsWrittenAsTheirParts) {
    const ReplyCase cases[] = {
        {"A jar holds 9 black and 6 white beads. If 4 are drawn without replacement, what is the probability that "
         "exactly 1 is white?",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":6,"n":4,"k":1})"},
        {"A panel of 5 is selected at random from 8 engineers and 7 managers. What is the probability that exactly "
         "2 engineers are on the panel?",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":8,"n":5,"k":2})"},
        {"A jar holds 9 black and 6 white beads. If 4 are drawn without replacement, what is the probability of "
         "getting exactly 1 white bead and 3 black beads?",
         "NEEDS_INPUT", "hypergeometric_probability", R"({"n":4,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Event times and censored times written as separate runs, each after the
// words that say which, in the order written; written statuses keep their
// own reading.
TEST(StatisticsAsk, EventAndCensoredTimesInWords) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier: bearings failed at 200, 450, 700 and 900 hours, and two were withdrawn at 500 and 800 "
         "hours. What is the survival estimate at 600 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[200,450,700,900,500,800],"events":[1,1,1,1,0,0],"t":600})"},
        {"Kaplan-Meier estimate at 10 months: patients still alive at 4, 8 and 15 months; deaths at 2, 6, 9 and 12 "
         "months.",
         "SOLVED", "kaplan_meier", R"({"times":[4,8,15,2,6,9,12],"events":[0,0,0,1,1,1,1],"t":10})"},
        {"Kaplan-Meier survival at 10 weeks: times 3, 6, 9, 12, 14 with failure indicators 1, 0, 1, 1, 0.", nullptr,
         "kaplan_meier", R"({"times":[3,6,9,12,14],"events":[1,0,1,1,0],"t":10})"},
        // Beside censored times, the one run named by no word of either kind holds the events.
        {"Kaplan-Meier: machines stopped at 120, 300 and 410 hours, and two were censored at 200 and 500 hours. "
         "Survival at 350 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[120,300,410,200,500],"events":[1,1,1,0,0],"t":350})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A list whose every number carries the same unit is one list.
TEST(StatisticsAsk, ListsWithAUnitAfterEachNumber) {
    const ReplyCase cases[] = {
        {"Commute times were 25 min, 32 min, 18 min, 40 min and 29 min. Median?", "SOLVED", "median",
         R"({"x":[25,32,18,40,29]})"},
        {"Sample standard deviation of the lengths 12 cm, 15 cm, 11 cm and 14 cm", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names and values paired by "respectively": each name points to one open
// input, in order; names that point nowhere place nothing.
TEST(StatisticsAsk, ValuesPairedRespectively) {
    const ReplyCase cases[] = {
        {"Lifetimes are normal; the mean and standard deviation are 1200 and 150 hours respectively. What is the "
         "probability that a bulb lasts more than 1500 hours?",
         "SOLVED", "normal_probability_above", R"({"x":1500,"mu":1200,"sigma":150})"},
        {"For the process, the mean and the standard deviation are 10.1 and 0.12 respectively, with limits LSL = "
         "9.5 and USL = 10.5. Cpk?",
         "SOLVED", "process_capability", R"({"mu":10.1,"sigma":0.12,"lsl":9.5,"usl":10.5})"},
        {"Groups A and B had means of 24.1 and 21.7 respectively. pooled t test", "NEEDS_INPUT",
         "t_test_summary_statistics", R"({"variance":"pooled"})"},
        {"Tolerances (lower and upper) are 2.0 and 3.0 respectively; mean 2.6 and standard deviation 0.1. Process "
         "capability?",
         "SOLVED", "process_capability", R"({"mu":2.6,"sigma":0.1,"lsl":2.0,"usl":3.0})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Ordinals written as words count like "4th" for the trial and the
// successes required; "the first success" stays the geometric case.
TEST(StatisticsAsk, OrdinalsWrittenAsWords) {
    const ReplyCase cases[] = {
        {"Each shot hits with probability 0.3. What is the probability that the first hit comes on the fourth shot?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        {"Each call connects with probability 0.3. Probability that the second connection happens on the sixth "
         "call?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.3,"n":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two numbers left for a capability whose one required input is a list are
// that list when both carry the same unit; bare numbers and arithmetic on
// two numbers are no data.
TEST(StatisticsAsk, TwoValuesForAListCapability) {
    const ReplyCase cases[] = {
        {"A cyclist rides uphill at 12 km/h and back down the same road at 36 km/h. Compute the harmonic mean of "
         "the speeds.",
         "SOLVED", "harmonic_mean", R"({"x":[12,36]})"},
        {"The two trips took 40 min and 25 min. What is their geometric mean?", "SOLVED", "geometric_mean",
         R"({"x":[40,25]})"},
        {"What is 19 times 24?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words around a stated value that name an input as well as a result ("the
// mean" in a z-score's meaning), or that name the whole setting once the
// value's own label names its input, do not make the value a result; a value
// stated for a result still is one.
TEST(StatisticsAsk, WordsThatDescribeAnInputAsWellAsAResult) {
    const ReplyCase cases[] = {
        {"My quiz mark was 17; the class average was 12 with a standard deviation of 2.5. What is my z-score?",
         "SOLVED", "z_score", R"({"x":17,"mu":12,"sigma":2.5})"},
        {"inverse normal: 80th percentile of a normal distribution with mean 50 and standard deviation 10", "SOLVED",
         "inverse_normal", R"({"p":0.8,"mu":50,"sigma":10})"},
        {"z interval mean 48.3 sigma 4 n 25 95% confidence", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":48.3,"sigma":4,"n":25,"confidence":0.95})"},
        {"A 95% z interval for the mean has a margin of error of 1.2, sigma 4, n 25. Find the interval.",
         "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The asked words as people write them: a reliability asked as a chance or
// a share, a result a test gives named by its arithmetic word, a count
// written as a word, and a terse request between values in round or curly
// brackets and a stated alternative. A word that names another quantity
// still stops the reading.
TEST(StatisticsAsk, AskedWordsOfEverydayRequests) {
    const ReplyCase cases[] = {
        {"Each of 5 pumps works with reliability 0.9 and the station needs at least 4 of them. Find the probability "
         "the station works.",
         "SOLVED", "k_out_of_n_reliability", R"({"n":5,"k":4,"r":0.9})"},
        {"Bearings have a Weibull life with shape 1.8 and scale 5000 hours. What fraction of the bearings are still "
         "running at 2000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.8,"eta":5000,"t":2000})"},
        {"Weights are normal with mean 70 kg and sd 12 kg. What share of people weigh between 60 kg and 90 kg?",
         "SOLVED", "normal_probability_between", R"({"a":60,"b":90,"mu":70,"sigma":12})"},
        {"Line A output: 12, 15, 14, 13, 16; line B output: 18, 17, 19, 20, 16, 21. Welch t-test for a difference in "
         "means.",
         "SOLVED", "welch_t_test", R"({"x":[12,15,14,13,16],"y":[18,17,19,20,16,21]})"},
        {"2x2 factorial: the four treatment combinations in standard order gave 12, 18, 15, 25. Main effects?",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12,18,15,25]})"},
        {"x = (4.1, 3.9, 4.4, 4.0), y = (5.0, 5.3, 4.8, 5.1, 5.6), Welch, H1: mu1 < mu2", "SOLVED", "welch_t_test",
         R"({"x":[4.1,3.9,4.4,4.0],"y":[5.0,5.3,4.8,5.1,5.6],"alternative":"less"})"},
        {"x = {2.5, 4.1, 3.2, 5.3}, y = {6.2, 5.4, 7.1, 8.3, 6.6}, exact U test, H1: x tends to be smaller than y",
         "SOLVED", "mann_whitney_exact", R"({"x":[2.5,4.1,3.2,5.3],"y":[6.2,5.4,7.1,8.3,6.6],"alternative":"less"})"},
        {"Line A output: 12, 15, 14, 13, 16; line B output: 18, 17, 19, 20, 16, 21. Welch t-test for the ratio of "
         "the means.",
         "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Without failing" is what a reliability measures, not a negation it
// cannot read; a negation of anything else still is one.
TEST(StatisticsAsk, NegationsThatAReliabilityMeans) {
    const ReplyCase cases[] = {
        {"A fan has a constant failure rate of 0.0005 per hour. How likely is it to run 800 hours without failing?",
         "SOLVED", "exponential_reliability", R"({"t":800,"rate":0.0005})"},
        {"Seals follow a Weibull model with shape 1.5 and scale 3000 hours. What is the probability a seal lasts 1000 "
         "hours with no failure?",
         "SOLVED", "weibull_reliability", R"({"beta":1.5,"eta":3000,"t":1000})"},
        {"A fan has a constant failure rate of 0.0005 per hour. How likely is it to run 800 hours without "
         "maintenance?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"Seals follow a Weibull model with shape 1.5 and scale 3000 hours. What is the probability a seal lasts 1000 "
         "hours with no lubrication?",
         "NEEDS_INPUT", "weibull_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday words around the asked probability: "students" are the user's
// people, not Student's t, and "what percent of" asks for the probability;
// an operation asked beside it still stops the reading.
TEST(StatisticsAsk, EverydayWordsAroundTheAskedResult) {
    const ReplyCase cases[] = {
        {"A sample of 30 students spent an average of 12.5 hours per week online, with a sample standard deviation "
         "of 3.1 hours. Give a 99% confidence interval for the mean time of all students.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":12.5,"s":3.1,"n":30,"confidence":0.99})"},
        {"Reaction times are normal with mean 250 ms and standard deviation 30 ms. What percent of drivers react in "
         "more than 300 ms?",
         "SOLVED", "normal_probability_above", R"({"x":300,"mu":250,"sigma":30})"},
        {"Reaction times are normal with mean 250 ms and standard deviation 30 ms. What percent of drivers react in "
         "more than 300 ms, divided by the median?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Notation around the values is no operation asked for: a "+" written onto
// a time marks it censored, and bars around an expression are the absolute
// value a capability of absolute deviations speaks of. Bars elsewhere, or an
// operation in words, still are.
TEST(StatisticsAsk, MarksWrittenOnTheValues) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier survival at 12 months: times 3, 5+, 8, 10, 11+, 14, 16+ (+ means censored)", "SOLVED",
         "kaplan_meier", R"({"times":[3,5,8,10,11,14,16],"events":[1,0,1,1,0,1,0],"t":12})"},
        {"y = {3, 8, 5, 12, 7, 30}; MAD = median(|yi − median(y)|) = ?", "SOLVED", "median_absolute_deviation",
         R"({"x":[3,8,5,12,7,30]})"},
        {"x = {3, 8, 5, 12, 7, 30}; mean(|x|) / median(x) = ?", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A last clause that only labels runs of values ("s2 times 2 3 5 ...") is
// data, not the request; the test named before it is. Labels with no test
// named leave the request unsaid.
TEST(StatisticsAsk, ClausesThatOnlyLabelValues) {
    const ReplyCase cases[] = {
        {"log-rank: s1 times 4 7 9 12 15 events 1 0 1 1 0; s2 times 2 3 5 8 10 events 1 1 1 0 1", "SOLVED",
         "log_rank_test",
         R"({"times1":[4,7,9,12,15],"events1":[1,0,1,1,0],"times2":[2,3,5,8,10],"events2":[1,1,1,0,1]})"},
        {"welch: plant a 4 7 9 12 15; plant b 2 3 5 8 10", "SOLVED", "welch_t_test",
         R"({"x":[4,7,9,12,15],"y":[2,3,5,8,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* unsaid = "plant A: 4 7 9 12 15; plant B: 2 3 5 8 10";
    EXPECT_NE(answer_question(statistics_model(), unsaid).get("outcome").as_string(), "SOLVED") << unsaid;
}

// Capitals joined by a slash ("S/N") abbreviate the user's quantity; a
// slash between other words is still a division asked for.
TEST(StatisticsAsk, AbbreviationsWrittenWithASlash) {
    const ReplyCase cases[] = {
        {"Three amplifiers gave S/N values of 4, 6 and 9. What is the harmonic mean S/N?", "SOLVED", "harmonic_mean",
         R"({"x":[4,6,9]})"},
        {"What is the harmonic mean of x/y for 4, 6 and 9?", "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A terse request made of a name and the values: a name several capabilities
// share names the one whose inputs the values fit, and only that one.
TEST(StatisticsAsk, SharedNamesSettledByTheStatedValues) {
    const ReplyCase cases[] = {
        {"geometric, k = 4, p = 0.3", "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        {"geometric 2, 8, 4", "SOLVED", "geometric_mean", R"({"x":[2,8,4]})"},
        {"xbar of 2.5, 3.1, 4.0, 3.3", "SOLVED", "mean", R"({"x":[2.5,3.1,4.0,3.3]})"},
        // Subgroups fit both charts called "xbar": the name settles neither.
        {"xbar for subgroups (5, 6, 7), (6, 7, 8), (5, 7, 9)", "NEEDS_INPUT", "xbar_r_chart", nullptr},
        // The length of the list tells the designs apart.
        {"Estimate the main effects from the four responses 12, 15, 9, 20", "SOLVED", "factorial_2x2_effects",
         R"({"y":[12,15,9,20]})"},
        {"Estimate the main effects from the eight responses 12, 15, 9, 20, 11, 14, 10, 18", "SOLVED",
         "factorial_2x2x2_effects", R"({"y":[12,15,9,20,11,14,10,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word of a result's meaning that no other result of its capability lacks
// ("right-tail" of the only F critical value, "Pearson" of the only chi-square
// statistic) names no variant the question must say; a word that tells two
// of its results apart ("upper" beside "lower" limit) still must be said.
TEST(StatisticsAsk, OnlyWordsThatTellResultsApartAreVariants) {
    const ReplyCase cases[] = {
        {"What is the F critical value with 4 and 30 degrees of freedom at alpha 0.01?", "SOLVED", "f_critical_value",
         R"({"df1":4,"df2":30,"alpha":0.01})"},
        {"Chi-square statistic for the table [[12, 18], [20, 10]]", "SOLVED", "chi_square_independence",
         R"({"table":[[12,18],[20,10]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "What is the 95% confidence limit for the mean of 4.1, 5.2, 6.3, 7.4?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "SOLVED") << q;
}

// A capability asked by one of its names is asked for its main result, though
// another result's meaning says a word of that name ("normal" of the standard
// normal quantile, "mean" beside a confidence interval).
TEST(StatisticsAsk, ANameAskedWholeAsksForTheMainResult) {
    struct Case {
        const char* question;
        const char* capability;
        const char* target;
    };
    const Case cases[] = {
        {"inverse normal: p = 0.8, mean 20, sd 4", "inverse_normal", "x"},
        {"Give the 90% CI mean for 3.1, 2.8, 3.6, 3.3, 2.9", "ci_mean_t", "lower"},
        // The result named in full stays the asked one.
        {"What is the interquartile range of 4, 8, 15, 16, 23, 42?", "five_number_summary", "iqr"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << json::write(r);
        EXPECT_EQ(r.get("target").as_string(), c.target) << c.question << "\n" << json::write(r);
    }
}

// A yes-or-no question about the direction it states asks for the test that
// read that direction; a yes-or-no question that states none names nothing.
TEST(StatisticsAsk, AQuestionOfDirectionAsksForTheTest) {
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

// Events counted at a rate ("6 customers per hour") are what the Poisson
// family counts, with the events named between the number and "per".
TEST(StatisticsAsk, ARateOfNamedEventsSaysPoisson) {
    const ReplyCase cases[] = {
        {"A shop sees an average of 6 customers per hour. What is the probability that at least 9 customers come in "
         "an hour?",
         "SOLVED", "poisson_at_least", R"({"lam":6,"k":9})"},
        {"A shop sees an average of 6 customers each hour. What is the probability that at least 9 customers come in "
         "an hour?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The Greek letter of a parameter names what an interval is for ("a CI for
// μ" is one for the mean); a letter with no usual meaning names nothing.
TEST(StatisticsAsk, ParameterLettersNameTheEstimatedQuantity) {
    const ReplyCase cases[] = {
        {"n = 25, x̄ = 10.2, σ = 1.5, 95% CI for μ", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":10.2,"sigma":1.5,"n":25,"confidence":0.95})"},
        {"x = 1, 2, 3, 4, 5, y = 2, 4, 5, 4, 6; 95% CI for ρ", "SOLVED", "correlation_confidence_interval",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6],"confidence":0.95})"},
        {"n = 25, x̄ = 10.2, σ = 1.5, 95% CI for θ", "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A closing "= ?" asks for the quantity written before it, when those are
// the capability's own words; other words before it name nothing.
TEST(StatisticsAsk, AQuantityWrittenAsAnEquationToSolve) {
    const ReplyCase cases[] = {
        {"alpha = 0.05, two-tailed, z critical = ?", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"two-tailed"})"},
        {"n = 5, k = 3, r = 0.9: system reliability = ?", "SOLVED", "k_out_of_n_reliability",
         R"({"n":5,"k":3,"r":0.9})"},
        {"n = 5, k = 3, r = 0.9: banana = ?", "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percentage that is a share of something ("80% of the tenants") or a
// value someone claims is no confidence level, even in a question about an
// interval that states no level of its own.
TEST(StatisticsAsk, ClaimedSharesAreNoConfidenceLevel) {
    const ReplyCase cases[] = {
        {"The landlord claims 80% of the tenants renew. Of 150 tenants, 111 renewed. Find a confidence interval for "
         "the renewal proportion.",
         "NEEDS_INPUT", "ci_proportion", nullptr},
        {"An airline says 90 percent of its flights are on time; 164 of 190 flights were. Give the Wilson interval.",
         "NEEDS_INPUT", "wilson_interval", nullptr},
        // a level stated beside the interval's words is still read
        {"The landlord claims 80% of the tenants renew. Of 150 tenants, 111 renewed. Find a 90% confidence interval "
         "for the renewal proportion.",
         nullptr, "ci_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words of a capability's name that arithmetic, physics or everyday speech
// use in a sense of their own say statistics only beside another word of
// that name; a chance alone is a forecast, not data.
TEST(StatisticsAsk, NameWordsInTheirEverydaySense) {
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

// The result a question asks for ("which critical t", "the critical F
// value") names the capability, over the test the question's setting names.
TEST(StatisticsAsk, TheAskedResultOverTheNamedSetting) {
    const ReplyCase cases[] = {
        {"In a Welch t-test with 25 degrees of freedom at the 10% level, which critical t value do I compare with?",
         nullptr, "t_critical_value", nullptr},
        {"My ANOVA compares 5 groups with 30 observations in all; what is the critical F value at alpha 0.05?", nullptr,
         "f_critical_value", nullptr},
        // the test's own result asked for keeps the test
        {"Run a one-way ANOVA on 4, 5, 6 and 7, 8, 9 and 5, 5, 6. What is the F statistic?", nullptr, "one_way_anova",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sibling's keyword that holds the question's phrase only after "without"
// or "not" ("without assuming equal variances") says the opposite: the
// phrase still tells the capability that owns it.
TEST(StatisticsAsk, APhraseNegatedInASiblingStillTells) {
    const ReplyCase cases[] = {
        {"Independent samples t-test assuming equal variances for 8.1, 7.9, 8.4, 8.0 and 8.8, 9.1, 8.6, 9.0.",
         "SOLVED", "t_test_two_sample_pooled", nullptr},
        {"Run the t-test without assuming equal variances on 8.1, 7.9, 8.4, 8.0 and 8.8, 9.1, 8.6, 9.0.", "SOLVED",
         "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading whose inputs take every stated value goes before one somewhat
// above it that needs inputs and leaves values over.
TEST(StatisticsAsk, TheReadingThatTakesEveryValueGoesFirst) {
    const ReplyCase cases[] = {
        {"Of 320 shoppers, 190 used a coupon. Test H0: p = 0.55 with a one-sample proportion z test.", nullptr,
         "proportion_z_test", R"({"x":190,"n":320,"p0":0.55})"},
        {"Among 400 patients, 62 had side effects. Use a z test of one proportion against 0.12.", "SOLVED",
         "proportion_z_test", R"({"x":62,"n":400,"p0":0.12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading without doubt goes before a close one whose word doubt says the
// question asks about something it does not name.
TEST(StatisticsAsk, AReadingWithoutDoubtBeforeOneThatMissesTheAskedWord) {
    const ReplyCase cases[] = {
        {"Group A: 52 of 150 clicked; group B: 38 of 160 clicked. Two-sample z-test for proportions.", nullptr,
         "two_proportion_z_test", nullptr},
        {"Find the power of a two-sample z-test with effect size 0.4, 50 per group and alpha 0.05.", nullptr,
         "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A probability statement names its variable by any capital letter ("P(T >
// 700)" for a lifetime, "P(W < 2)" for a wait) or a sample mean written
// x-bar; the side it states says which probability is asked.
TEST(StatisticsAsk, ProbabilityStatementsWithTheirOwnLetters) {
    const ReplyCase cases[] = {
        {"Component lifetimes are exponential with mean 800 hours. Find P(T > 1000).", "SOLVED",
         "exponential_probability_above", R"({"x":1000,"mean":800})"},
        {"Waiting times W are exponential with rate 0.5 per minute. What is P(W < 3)?", "SOLVED",
         "exponential_probability_below", R"({"x":3,"rate":0.5})"},
        {"mu = 75, sigma = 12, n = 36: P(x-bar > 78)?", "SOLVED", "sample_mean_probability_above",
         R"({"x":78,"mu":75,"sigma":12,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A zero the parameter is tested against is the usual null value of a test
// with no input for it, never the estimate: without the estimate the reply
// asks for it.
TEST(StatisticsAsk, AZeroTestedAgainstIsTheNullValue) {
    const ReplyCase cases[] = {
        {"With 35 pairs of readings, test whether the correlation is significantly different from zero.",
         "NEEDS_INPUT", "correlation_t_test", R"({"n":35,"alternative":"two-sided"})"},
        {"With r = 0.3 from 40 pairs, test whether the correlation is significantly different from 0.", "SOLVED",
         "correlation_t_test", R"({"r":0.3,"n":40,"alternative":"two-sided"})"},
        {"r = 0.42 with n = 30; is the correlation different from zero?", "SOLVED", "correlation_t_test",
         R"({"r":0.42,"n":30,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A money or physical measure asked for is no result of any capability, even
// when the capability's name stands beside every value; the same question
// asking for the capability's own result is read.
TEST(StatisticsAsk, WorldMeasuresAreNoResult) {
    const ReplyCase cases[] = {
        {"Bearings have a Weibull life with shape 1.6 and scale 4000 hours. What is the cost of a bearing after 1200 "
         "hours?",
         "NEEDS_INPUT", "weibull_reliability", nullptr},
        {"A pump has an MTBF of 9000 hours and a constant failure rate. What is the weight of the pump after 700 "
         "hours?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"Bearings have a Weibull life with shape 1.6 and scale 4000 hours. What is the reliability of a bearing "
         "after 1200 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.6,"eta":4000,"t":1200})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A keyword of several words said whole around the asked letter ("predict y
// at ...", "regress y on x") names the capability, so the letter is not an
// input asked for; the letter asked apart from such a phrase still is.
TEST(StatisticsAsk, KeywordPhrasesThatHoldAnInputLetter) {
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

// "Identify" opens a request as "find" does: the words after it say what is
// asked, and a word no capability gives still stops the reading.
TEST(StatisticsAsk, IdentifyOpensARequest) {
    const ReplyCase cases[] = {
        {"Parcel weights (kg): 2.1, 2.4, 2.2, 9.8, 2.3, 2.5, 2.0, 0.3, 2.2. Identify any outliers using the 1.5 IQR "
         "rule.",
         "SOLVED", "iqr_outliers", R"({"x":[2.1,2.4,2.2,9.8,2.3,2.5,2.0,0.3,2.2]})"},
        {"Scores: 12, 15, 11, 19, 14. Identify the median.", "SOLVED", "median", R"({"x":[12,15,11,19,14]})"},
        {"Scores: 12, 15, 11, 19, 14. Identify the median and the skewness.", "NEEDS_INPUT", "skewness_kurtosis",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Set up" opening the request is the verb, not a word the chart is asked
// about; what follows it is still read as the asked quantity.
TEST(StatisticsAsk, SetUpOpensARequest) {
    const ReplyCase cases[] = {
        {"Daily blemish counts: 3, 5, 2, 6, 4, 3, 5, 4. Set up a c chart.", "SOLVED", "c_chart",
         R"({"counts":[3,5,2,6,4,3,5,4]})"},
        {"Five bags from each of 4 batches weigh (g): 250, 252, 249, 251, 250; 251, 248, 250, 252, 249; 253, 251, "
         "252, 250, 251; 249, 250, 247, 248, 250. Set up X-bar and R charts.",
         "SOLVED", "xbar_r_chart",
         R"({"data":[[250,252,249,251,250],[251,248,250,252,249],[253,251,252,250,251],[249,250,247,248,250]]})"},
        {"Daily blemish counts: 3, 5, 2, 6, 4, 3, 5, 4. Set up a c chart and the median.", "NEEDS_INPUT", "c_chart",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers a reading fits only while it doubts the question's words are no
// data: a money rate is not read as a failure rate, a stated one still is.
TEST(StatisticsAsk, NumbersFittedDespiteWordDoubtsAreNoData) {
    const ReplyCase cases[] = {
        {"What do 120 dollars buy in francs at a rate of 0.91?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Convert 40 dollars to yen at a rate of 149.5.", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Failures occur at a rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":500,"rate":0.002})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question without values that meets a capability only in an everyday
// word of its inputs names none; its own main result or a word of statistics does.
TEST(StatisticsAsk, AnEverydayInputWordAloneNamesNoCapability) {
    const ReplyCase cases[] = {
        {"At what rate does a hummingbird's heart beat?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What rate of interest does my bank pay?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the failure rate?", "NEEDS_INPUT", "exponential_reliability", "{}"},
        {"What is the effect size d?", "NEEDS_INPUT", "cohens_d", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// When both close readings meet a word doubt the other does not (one a
// misspelt name), the words tell neither apart: the one that places every
// value goes first.
TEST(StatisticsAsk, MisspeltNamesLeaveTheChoiceToTheValues) {
    const ReplyCase cases[] = {
        {"two-sample proprotion test: group A had 21 sucesses out of 70, group B had 35 out of 80", nullptr,
         "two_proportion_z_test", R"({"x1":21,"n1":70,"x2":35,"n2":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two close readings whose asked result is the same number read the same
// question: the reply solves it instead of asking which one is meant.
TEST(StatisticsAsk, CloseReadingsWithTheSameAnswerAreNoChoice) {
    const ReplyCase cases[] = {
        {"Each ticket wins with probability 0.1. If I buy 5 tickets, what's the probability I win at least once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.1,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The size of each group written with "per" or "in each", also when the
// groups themselves are counted; two such numbers leave the size open.
TEST(StatisticsAsk, TheSizeSharedOutPerGroup) {
    const ReplyCase cases[] = {
        {"Two fertilisers are compared on 25 plots per fertiliser; power of the two-sample "
         "z-test for effect size 0.6 at alpha 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.6,"n":25,"alpha":0.05})"},
        {"power of a two-sample z test, 90 per arm, d = 0.2, alpha 0.1", "SOLVED", "power_two_sample_z",
         R"({"d":0.2,"n":90,"alpha":0.1})"},
        {"Two clinics enrol 50 patients in each of the two groups. Power of the two-sample z-test for d = 0.4 at "
         "alpha = 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":50,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share stated as earlier evidence is the planning guess of a sample size
// for a proportion; a share of people who drop out is not.
TEST(StatisticsAsk, AShareFromEarlierEvidenceIsThePlanningGuess) {
    const ReplyCase cases[] = {
        {"We want to estimate the fraction of commuters who cycle to within 2% at 90% confidence. A pilot survey found 15%. "
         "How many commuters should we sample?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.02,"confidence":0.9,"p":0.15})"},
        {"Last term roughly 0.4 of students used the library. What sample size estimates that proportion within "
         "0.05 with 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.95,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One sample's count gives the degrees of freedom n - 1 of a critical t;
// two samples leave them open.
TEST(StatisticsAsk, ACountOfObservationsGivesTheFreedom) {
    const ReplyCase cases[] = {
        {"Find the two-tailed critical t value at alpha 0.1 with a sample of 26 tyres.", "SOLVED", "t_critical_value",
         R"({"df":25,"alpha":0.1,"tails":"two-tailed"})"},
        {"critical t, right-tailed, alpha 0.01, 9 measurements", "SOLVED", "t_critical_value",
         R"({"df":8,"alpha":0.01,"tails":"right-tailed"})"},
        {"Critical t at alpha 0.05 for two samples of 8 measurements", "NEEDS_INPUT", "t_critical_value",
         R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Trials counted up to the first miss or failure, where only the chance of
// the other outcome is stated: the reply asks rather than count the wrong
// event. Where the chance of that event is stated, it is read as usual.
TEST(StatisticsAsk, AFailureCountedWithTheChanceOfTheOtherOutcome) {
    const ReplyCase cases[] = {
        {"A basketball player's free throws go in with probability 0.7. What is the probability that her first miss "
         "comes on the 3rd shot?",
         "NEEDS_INPUT", "geometric_probability", nullptr},
        {"A player makes 70% of free throws. Probability the first miss is on the third attempt?", "NEEDS_INPUT",
         "geometric_probability", nullptr},
        {"Each shot misses with probability 0.3. What is the probability that the first miss comes on the 4th shot?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two samples compared in words: the side is first minus second, so a
// comparison that names the second list first turns round. The labels are
// the words just before each list; a verb of change about no labelled sample
// leaves the side open, unless the lists are the earlier and the later.
TEST(StatisticsAsk, TheSampleAComparisonNamesSetsTheSide) {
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

// A reliability is the chance of no failure: a question for the chance of
// the failure itself is never answered with the reliability.
TEST(StatisticsAsk, TheChanceOfAFailureIsNotTheReliability) {
    for (const char* q : {
             "A valve has a constant failure rate of 0.002 per hour. What is the probability that it fails within 300 "
             "hours?",
             "Three parts in series have reliabilities 0.92, 0.97 and 0.99. What is the probability the system fails?",
             "Two generators in parallel are each 0.9 reliable. What is the chance that the pair breaks down?",
             // Whatever the event is called, its chance within a time is the chance it has happened by then.
             "Time until a subscriber cancels is exponential with rate 0.04 per month. What is the probability a "
             "subscriber cancels within 9 months?",
             "Pumps in series, reliability 0.95 each, two of them: probability the line stops before 1 year?",
         }) {
        const json::Value r = answer_question(statistics_model(), q);
        // Answered at once only with the chance of the failure.
        if (r.get("outcome").as_string() != "SOLVED") continue;
        EXPECT_NE(r.get("answer").get("solved_for").as_string(), "reliability") << q << "\n" << json::write(r);
    }
    // Running without a failure is what the reliability measures.
    expect_reply("A valve has a constant failure rate of 0.002 per hour. What is its reliability at 300 hours?",
                 "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.002})");
    expect_reply("A valve has a constant failure rate of 0.002 per hour. What is its reliability within 300 hours?",
                 "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.002})");
}

// A share at one end of a distribution is the cumulative probability to the
// left of its cut-off: the share at the bottom, one minus it at the top. Words
// that name no end ("fastest" of times) place nothing.
TEST(StatisticsAsk, SharesAtOneEndOfADistribution) {
    const ReplyCase cases[] = {
        {"Parcel weights are normal with mean 2.4 kg and sd 0.3 kg. Find the inverse normal cutoff for the heaviest 5 "
         "percent.",
         "SOLVED", "inverse_normal", R"({"p":0.95,"mu":2.4,"sigma":0.3})"},
        {"Inverse normal: mean 80, standard deviation 6, the lowest 15% of scores. What is the cutoff?", nullptr,
         "inverse_normal", R"({"p":0.15,"mu":80,"sigma":6})"},
        {"Inverse normal for the top 2.5% of a normal distribution with mean 500 and standard deviation 100.", nullptr,
         "inverse_normal", R"({"p":0.975,"mu":500,"sigma":100})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "Fastest" is the lowest of times and the highest of speeds: no share is placed.
    const json::Value r = answer_question(statistics_model(),
                                          "Inverse normal: lap times have mean 50 s and sd 6 s. Where does the fastest "
                                          "10% begin?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// The chance of falling outside two values is not the chance of falling
// between them.
TEST(StatisticsAsk, TheChanceOutsideTwoValuesIsNotTheChanceBetween) {
    for (const char* q : {
             "Bottle fills are normal with mean 500 ml and SD 4 ml. What share of bottles fall outside 495 to 505 ml?",
             "Rod lengths are normally distributed, mean 20.1 cm, sd 0.2 cm; the limits are 19.8 and 20.4 cm. How many "
             "rods in a thousand are out of tolerance?",
         }) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
    expect_reply("Bottle fills are normal with mean 500 ml and SD 4 ml. What share of bottles fall between 495 and 505 ml?",
                 "SOLVED", "normal_probability_between", R"({"a":495,"b":505,"mu":500,"sigma":4})");
}

// The quantity a claim compares names the parameter under test: a spread
// claimed against a test of a mean, or a mean against a test of a spread,
// is not answered at once.
TEST(StatisticsAsk, TheComparedQuantityNamesTheTestedParameter) {
    for (const char* q : {"A supplier claims the standard deviation of fill weights is 2 g. Weights of 8 bags: 501, "
                          "497, 504, 499, 503, 496, 502, 505. Test at the 5% level whether the standard deviation "
                          "exceeds 2 g.",
                          "The target standard deviation of fill weights is 2 g. Weights of 8 bags: 501, 497, 504, "
                          "499, 503, 496, 502, 505. Use a one-sample t-test to check whether the standard deviation "
                          "exceeds 2 g."}) {
        const json::Value r = answer_question(statistics_model(), q);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(r.get("capability").as_string(), "chi_square_variance_test") << q << "\n" << json::write(r);
        }
    }
    const ReplyCase cases[] = {
        {"Fill weights of 8 bags: 501, 497, 504, 499, 503, 496, 502, 505. Chi-square test for a variance: is the "
         "mean greater than 500?",
         "NEEDS_INPUT", "chi_square_variance_test", nullptr},
        {"Fill weights of 8 bags: 501, 497, 504, 499, 503, 496, 502, 505. One-sample t-test: is the mean greater "
         "than 500?",
         "SOLVED", "t_test_one_sample", R"({"x":[501,497,504,499,503,496,502,505],"mu0":500,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A request that lists results of one capability by their names or short
// forms asks for that capability's results; a list that another capability
// gives as well, or that holds a word no result has, still leaves the doubt.
TEST(StatisticsAsk, AListOfResultsAsksForTheirCapability) {
    const ReplyCase cases[] = {
        {"Times 12, 15, 9, 20, 14, 11, 17: give min, Q1, Q2, Q3 and max.", "SOLVED", "five_number_summary",
         R"({"x":[12,15,9,20,14,11,17]})"},
        {"Heights 150, 162, 171, 158, 166, 149. Report the smallest value, the first quartile, the third quartile and "
         "the IQR.",
         "SOLVED", "five_number_summary", R"({"x":[150,162,171,158,166,149]})"},
        {"Find the minimum and maximum of 3, 9, 4, 7.", "NEEDS_INPUT", "five_number_summary", nullptr},
        {"For 3, 9, 4, 7 give min, max and banana.", "NEEDS_INPUT", "five_number_summary", nullptr},
        // Capital letters are the results' symbols, not articles.
        {"(1) = 12.1, a = 14.0, b = 11.3, ab = 15.2. Compute the A, B and AB effects.", "SOLVED",
         "factorial_2x2_effects", R"({"y":[12.1,14.0,11.3,15.2]})"},
        {"(1) = 12.1, a = 14.0, b = 11.3, ab = 15.2. Compute the A, B and XY effects.", "NEEDS_INPUT",
         "factorial_2x2_effects", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A letter written squared ("s^2", "sigma^2", "s²", "σ²") is a variance:
// it names the variance, and the deviation its letter alone names does not
// answer it.
TEST(StatisticsAsk, ASquaredLetterNamesAVariance) {
    const ReplyCase cases[] = {
        {"s^2 for the sample 3, 8, 5, 9, 6", "SOLVED", "sample_variance", R"({"x":[3,8,5,9,6]})"},
        {"All 6 machines in the plant: 12, 15, 11, 14, 13, 16. Compute sigma^2 for this population.", "SOLVED",
         "population_variance", R"({"x":[12,15,11,14,13,16]})"},
        {"x = 4.2, 3.9, 4.8, 4.4, 4.1; 90% CI for σ²", "SOLVED", "ci_variance",
         R"({"x":[4.2,3.9,4.8,4.4,4.1],"confidence":0.9})"},
        // The letter alone still names the deviation.
        {"The whole class of 5 players: 180, 175, 190, 185, 178. Find sigma.", "SOLVED",
         "population_standard_deviation", R"({"x":[180,175,190,185,178]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A yes-or-no question whether a difference or an association exists asks
// for the test's result; a question about anything else names nothing. A
// table of a shape a sibling cannot take needs no word to tell them apart.
TEST(StatisticsAsk, AQuestionWhetherAnEffectExistsAsksForTheTest) {
    const ReplyCase cases[] = {
        {"row 1: 20, 30; row 2: 10, 40; row 3: 15, 25. Is there an association between rows and columns?", "SOLVED",
         "chi_square_independence", R"({"table":[[20,30],[10,40],[15,25]]})"},
        {"row 1: 20, 30; row 2: 10, 40; row 3: 15, 25. Is there a pattern in rows and columns?", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
        // A 2 x 2 table fits Fisher's exact test as well.
        {"row 1: 20, 30; row 2: 10, 40. Is there an association between rows and columns?", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What are the odds ..." is how people ask for a chance; the odds ratio is
// a result of its own and names no probability.
TEST(StatisticsAsk, TheOddsOfAnEventAreItsChance) {
    const ReplyCase cases[] = {
        {"Texts arrive at about 2.5 per hour (Poisson). What are the odds I get at most 1 in the next hour?", "SOLVED",
         "poisson_at_most", R"({"lam":2.5,"k":1})"},
        {"Bulb life is exponential with mean 800 hours. What are the odds a bulb fails within 200 hours?", "SOLVED",
         "exponential_probability_below", R"({"x":200,"mean":800})"},
        {"Texts arrive at about 2.5 per hour (Poisson). What are the odds ratio for at most 1 in the next hour?",
         "NEEDS_INPUT", "poisson_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A terse request that only writes the test's name beside its values asks
// for the test's result, not for a letter of its name; "is ... significant"
// asks for a test's result too. Values alone still ask for nothing.
TEST(StatisticsAsk, ATestNamedBesideItsValuesAsksForItsResult) {
    const ReplyCase cases[] = {
        {"x=40 n=120 p0=0.3 one-proportion z test", "SOLVED", "proportion_z_test", R"({"x":40,"n":120,"p0":0.3})"},
        {"is r=0.38 with n=40 significant", "SOLVED", "correlation_t_test", R"({"r":0.38,"n":40})"},
        {"x=40 n=120 p0=0.3", "NEEDS_INPUT", "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words of the setting are no asked quantity: a data word ("the group"),
// the thing a stated count counts ("6 sign-ups"), and a negation that names
// the other category of counted things ("not defective", "30 did not").
// A quantity no capability gives keeps its doubt beside them.
TEST(StatisticsAsk, WordsOfTheSettingAreNoAskedQuantity) {
    const ReplyCase cases[] = {
        {"Paired before/after scores for each group member: before 12, 15, 11, 14, 13; after 14, 16, 13, 15, 16. "
         "Paired t-test for the group.",
         "SOLVED", "paired_t_test", R"({"x":[12,15,11,14,13],"y":[14,16,13,15,16]})"},
        {"A blog gets 4 sign-ups a day on average, Poisson. What is the probability of at least 6 sign-ups tomorrow?",
         "SOLVED", "poisson_at_least", R"({"lam":4,"k":6})"},
        {"Line A made 4 defective boards out of 30 and line B made 11 defective boards out of 28. Use Fisher's exact "
         "test; columns are defective and not defective.",
         "SOLVED", "fisher_exact_test", R"({"table":[[4,26],[11,17]]})"},
        {"Machine 1 made 7 defective parts out of 50 and machine 2 made 15 defective parts out of 45; the rest were "
         "not defective. Fisher's exact test, please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,43],[15,30]]})"},
        {"Paired before/after scores for each group member: before 12, 15, 11, 14, 13; after 14, 16, 13, 15, 16. "
         "What is the price of the group's tickets?",
         "NEEDS_INPUT", "paired_t_test", nullptr},
        {"A newsletter averages 4 sign-ups a day (Poisson). What is the median of the sign-ups?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Operators that are notation, not arithmetic asked for: a spaced slash
// between runs of placed numbers separates them, a formula of the
// capability's own result is its name, and a star on a letter names a
// critical value. A fraction or a division asked of a result still stops it.
TEST(StatisticsAsk, OperatorsThatAreNotation) {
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

// Negations a question of the kind says anyway do not change its meaning:
// the alternative written out ("H1: not all equal"), "or not" closing a
// whether, and data that are not normal for a rank test. Said to a test that
// assumes normal data, or of an input, a negation still stops the reading.
TEST(StatisticsAsk, NegationsSaidAsUsual) {
    const ReplyCase cases[] = {
        {"H0: mu1 = mu2 = mu3, H1: not all equal. A = {12, 14, 11, 13}, B = {15, 17, 16, 18}, C = {10, 12, 11, 9}. "
         "One-way ANOVA F and p.",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,11,13],"g2":[15,17,16,18],"g3":[10,12,11,9]})"},
        {"One-sample t-test with mu0 = 5: is the mean of 5.1, 4.9, 5.3, 5.2, 5.0 different or not?", "SOLVED",
         "t_test_one_sample", R"({"x":[5.1,4.9,5.3,5.2,5.0],"mu0":5,"alternative":"two-sided"})"},
        {"The scores are not normally distributed, so I use Kruskal-Wallis. Class A: 61, 70, 58, 66, 73; class B: 80, "
         "77, 85, 79, 82; class C: 64, 69, 60, 71, 67.",
         "SOLVED", "kruskal_wallis", R"({"g1":[61,70,58,66,73],"g2":[80,77,85,79,82],"g3":[64,69,60,71,67]})"},
        {"Sample 1: 12, 15, 11, 19, 14; sample 2: 22, 25, 21, 27, 24. The variances are not equal. Pooled t-test.",
         "NEEDS_INPUT", "t_test_two_sample_pooled", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Terse questions label each value with a word before it ("mean 2.5",
// "shape 1.5"): a label of a value that went to an input asks for nothing.
// A request for a quantity no capability gives still stops the reading.
TEST(StatisticsAsk, LabelsOfPlacedValuesAskForNothing) {
    const ReplyCase cases[] = {
        {"poisson mean 2.5 prob exactly 1", "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":1})"},
        {"weibull shape 1.5 scale 200 hours time 100 hours", "SOLVED", "weibull_reliability",
         R"({"beta":1.5,"eta":200,"t":100})"},
        {"cpk mean 20.1 sd 0.2 lsl 19.5 usl 20.8", "SOLVED", "process_capability",
         R"({"mu":20.1,"sigma":0.2,"lsl":19.5,"usl":20.8})"},
        {"poisson mean 2.5 events, each costs 4 dollars: expected cost?", "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.capability) expect_reply(c.question, c.outcome, c.capability, c.inputs);
        else EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "SOLVED") << c.question;
    }
}

// A random variable's moments written as operators ("E(X)", "Var(X)",
// "SD[X]") ask for its mean, variance and standard deviation, when the
// question names that variable; an operator on a letter it never names does not.
TEST(StatisticsAsk, MomentsWrittenAsOperators) {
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

// A table the question states is described by its layout words ("each row
// is a field (block)"), not asked for; two lists of paired readings still
// read as a paired test, not as a table of paired counts.
TEST(StatisticsAsk, AStatedTableDescribedByItsLayout) {
    const ReplyCase cases[] = {
        {"Could you do a randomized block ANOVA on this? Each row is a field (block), the columns are four "
         "fertilizers: 40, 44, 47, 42 / 38, 41, 45, 40 / 43, 46, 50, 44",
         "SOLVED", "randomized_block_anova", R"({"data":[[40,44,47,42],[38,41,45,40],[43,46,50,44]]})"},
        {"Two meters read the same five rooms. Meter A: 21.3, 19.8, 22.4, 20.1, 18.9; Meter B: 20.9, 19.5, 22.8, "
         "19.7, 18.4. Do the paired readings differ? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[21.3,19.8,22.4,20.1,18.9],"y":[20.9,19.5,22.8,19.7,18.4],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word before a terse run of numbers parted by blanks alone ("control 12
// 15 11") labels that group as a word before a comma list does.
TEST(StatisticsAsk, LabelsOfRunsPartedByBlanks) {
    const ReplyCase cases[] = {
        {"welch t test between control 12 15 11 14 13 and treated 18 22 17 25 19", "SOLVED", "welch_t_test",
         R"({"x":[12,15,11,14,13],"y":[18,22,17,25,19]})"},
        {"kruskal wallis: control 4 6 5 7, diet 8 9 7 10, exercise 6 8 7 9", "SOLVED", "kruskal_wallis",
         R"({"g1":[4,6,5,7],"g2":[8,9,7,10],"g3":[6,8,7,9]})"},
        {"welch t test between control 12 15 11 14 13 and treated 18 22 17 25 19, what is the control cost?",
         "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers asked about with words no capability knows (sorting, multiplying,
// a voltage, a match result) are arithmetic or physics, not data; the same
// numbers beside a word of statistics, or a value written by its symbol, are
// still read.
TEST(StatisticsAsk, NumbersAskedAboutBeyondEveryCapability) {
    const ReplyCase cases[] = {
        {"Put 12, 5, 40, 7 and 19 in descending order.", "OUT_OF_SCOPE", nullptr, "{}"},
        {"what are 6, 9 and 11 multiplied together", "OUT_OF_SCOPE", nullptr, "{}"},
        {"We lost 2, 0, 1 and 3 matches in the last four seasons. Who coached the team in 2015?", "OUT_OF_SCOPE",
         nullptr, "{}"},
        {"Four 9 V cells are connected in series. What total voltage do they give?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Two resistors of 3 and 12 ohms in parallel: what is the combined resistance?", "OUT_OF_SCOPE", nullptr,
         "{}"},
        {"Our side won 102 to 95. How many points did we win by?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the sum of the geometric series 2 + 6 + 18 + ... with 6 terms and ratio 3?", "OUT_OF_SCOPE", nullptr,
         "{}"},
        {"Sort 14, 3, 27, 9, 11 and give the median.", nullptr, "median", nullptr},
        {"3 out of 4 system, r=0.85", nullptr, "k_out_of_n_reliability", nullptr},
        {"Components in series with reliabilities 0.95, 0.9 and 0.99: what is the system reliability?", "SOLVED",
         "series_system_reliability", R"({"r":[0.95,0.9,0.99]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A normal distribution written by its letter, "X ~ N(...)" or "N(mean,
// spread)", says "normal"; a spread written squared is the standard
// deviation, a plain one may be the variance and is asked. A probability
// statement asks for a probability, which the inverse normal takes.
TEST(StatisticsAsk, NormalDistributionsWrittenByTheirLetter) {
    const ReplyCase cases[] = {
        {"X ~ N(mu = 64, sigma = 5); find P(X < 58).", "SOLVED", "normal_probability_below",
         R"({"x":58,"mu":64,"sigma":5})"},
        {"Weights are N(3.2, 0.4^2) kg. Find P(X > 4).", "SOLVED", "normal_probability_above",
         R"({"x":4,"mu":3.2,"sigma":0.4})"},
        {"Let X ~ N(80, 9). Find P(75 < X < 90).", "NEEDS_INPUT", "normal_probability_between",
         R"({"a":75,"b":90,"mu":80,"sigma":9})"},
        {"X is normal with mean 12 and sd 2. P(X < 9)?", "SOLVED", "normal_probability_below",
         R"({"x":9,"mu":12,"sigma":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Without values, everyday words name no capability when the best reading
// still lacks its own distinguishing word, or when its name follows "which"
// (a choice of a kind of thing); a unit after a slash ("m/s²") and everyday
// words of keyword phrases ("best", "way", "index") say no statistics. Money
// written with a sign before each number is still a list of data.
TEST(StatisticsAsk, EverydayQuestionsThatNameNoCapability) {
    const ReplyCase cases[] = {
        {"What is the mean diameter of the Moon in miles?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Which mode should my washing machine be on for wool?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"A stone falls for 3 s. How far does it fall with g = 9.81 m/s²?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the best way to get from the airport to the city centre? It takes about 40 minutes.",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"why does my for loop over range(n - 1) give an index error", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Find the mean", "NEEDS_INPUT", "mean", "{}"},
        {"which mode is it: 3 4 4 5", "SOLVED", "mode", R"({"x":[3,4,4,5]})"},
        {"I paid $14, $9, $22, $17 and $11 for parking. What's the typical spread, the range?", nullptr, "range",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(...) = ?" asks for the probability rather than giving it; a family
// written as "X ~ Exp(...)" rules out capabilities of other families; and a
// question of symbols alone does not say that λ is an exponential rate.
TEST(StatisticsAsk, ProbabilityStatementsAskedWithAnEqualsSign) {
    const ReplyCase cases[] = {
        {"X ~ N(μ = 40, σ = 5). P(X > 47) = ?", "SOLVED", "normal_probability_above", R"({"x":47,"mu":40,"sigma":5})"},
        {"X ~ N(μ = 20, σ = 3). P(17 < X < 26) = ?", "SOLVED", "normal_probability_between",
         R"({"a":17,"b":26,"mu":20,"sigma":3})"},
        {"X ~ Bin(n = 12, p = 0.25). P(X = 3) = ?", "SOLVED", "binomial_exactly", R"({"n":12,"k":3,"p":0.25})"},
        {"T ~ Exp(λ = 0.2 per minute). P(T > 6) = ?", "SOLVED", "exponential_probability_above",
         R"({"x":6,"rate":0.2})"},
        {"λ = 3, P(X ≤ 2) = ?", "NEEDS_INPUT", nullptr, nullptr},
        {"P(X > 25) = 0.05 for a normal with sd 4; find the mean", "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text;
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        if (c.inputs) { EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text; }
    }
}

// The words before a value say which tail is asked ("taller than",
// "exceeds", "under"): the sibling of the other tail is no choice. Words of
// both sides, or none, leave the choice as it was.
TEST(StatisticsAsk, ComparativeWordsTellTheTail) {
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

// A claim that a standard deviation or variance exceeds, or falls short of,
// a stated value is tested by the variance test, not by a test of the mean.
TEST(StatisticsAsk, ClaimsAboutASpreadAreTestedAsAVariance) {
    const ReplyCase cases[] = {
        {"The target standard deviation of fill volume is 2 ml. Twelve bottles held 498, 503, 497, 501, 505, "
         "496, 502, 499, 504, 495, 500, 506 ml. Test whether the standard deviation exceeds 2 ml.",
         nullptr, "chi_square_variance_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A model formula of two predictors or more ("y ~ x1 + x2", "sales ~ price
// + ads") names the multiple regression; one predictor, or subscripted values
// of two samples, do not.
TEST(StatisticsAsk, ModelFormulasNameTheMultipleRegression) {
    const ReplyCase cases[] = {
        {"y ~ x1 + x2 with y = 11, 15, 18, 24, 27, 33; x1 = 1, 2, 4, 5, 7, 8; x2 = 6, 4, 5, 2, 3, 1", nullptr,
         "multiple_linear_regression", R"({"X":[[1,6],[2,4],[4,5],[5,2],[7,3],[8,1]],"y":[11,15,18,24,27,33]})"},
        {"Fit sales ~ price + ads with sales = 20, 24, 29, 31, 35, 38; price = 5, 4, 4, 3, 2, 2; ads = 1, 2, 3, 3, "
         "4, 5",
         nullptr, "multiple_linear_regression", nullptr},
        {"two proportions: x1 = 45, n1 = 100, x2 = 30, n2 = 90", "SOLVED", "two_proportion_z_test", nullptr},
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2.1, 3.9, 6.2, 7.8, 10.1", "SOLVED", "simple_linear_regression",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A critical value asked as a cutoff, a table value or a starred letter
// ("t-star") names the critical value of its distribution, not a test.
TEST(StatisticsAsk, CriticalValuesAskedAsCutoffs) {
    const ReplyCase cases[] = {
        {"what's the cutoff for chi-square with 4 df at the 0.05 level", "SOLVED", "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"t-star for a 95% confidence interval with 12 df", nullptr, "t_critical_value", nullptr},
        {"z-star for 99% confidence", nullptr, "z_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Items outside their tolerance, in parts per million, are the process
// capability's nonconforming share, not a plain normal probability between
// the limits (that is the share inside them).
TEST(StatisticsAsk, ItemsOutOfToleranceAreTheProcessCapability) {
    const ReplyCase cases[] = {
        {"How many ppm of shafts fall out of tolerance? Limits 24.95 and 25.05 mm, process mean 25.01 mm, sigma 0.015 mm.",
         nullptr, "process_capability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A standardized effect told as a raw difference and the standard deviation
// it is measured in is their ratio; an effect already in standard deviations
// is kept, and a difference and a spread in different units are not divided.
TEST(StatisticsAsk, AnEffectToldAsADifferenceAndItsSpread) {
    const ReplyCase cases[] = {
        {"Two groups of 30 patients each; we expect the means to differ by 6 mmHg and the SD is 12 mmHg. Power of a "
         "two-sample z-test at alpha 0.05?",
         "SOLVED", "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05,"alternative":"two-sided"})"},
        {"One-sample z-test with n = 25 at alpha = 0.01: what is the power against a shift of 2 units when sigma = 8?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":25,"alpha":0.01})"},
        {"How many subjects per group to detect a reduction of 9 points if the standard deviation of scores is 18, "
         "with 90% power at the 5% level?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.9})"},
        {"Sample size per group to detect a difference of 5 kg between two means when the SD is 10 lb, with 80% power "
         "at alpha 0.05",
         "NEEDS_INPUT", "sample_size_two_means", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that tell how the data came about (a race, a modifier, a span of
// time, a label, the scale of the values) are no values once the lists take
// every input; a count of things that is not the list's length, and a measure
// the data are written in, still are.
TEST(StatisticsAsk, NumbersThatTellHowTheDataCameAbout) {
    const ReplyCase cases[] = {
        {"I swim a 2k every morning; my times in minutes were 41.5, 40.2, 42.8, 39.9 and 40.6. What is the median "
         "time?",
         "SOLVED", "median", R"({"x":[41.5,40.2,42.8,39.9,40.6]})"},
        {"A 50-question test was taken by 5 pupils, who scored 31, 44, 38, 27 and 40. Find the range of the scores.",
         "SOLVED", "range", R"({"x":[31,44,38,27,40]})"},
        {"Salaries (in $1000s): 42, 55, 48, 61, 39, 50. What is the sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[42,55,48,61,39,50]})"},
        {"Seedling heights after 4 weeks: 31, 28, 35, 30, 33 cm. What is the median height?", "SOLVED", "median",
         R"({"x":[31,28,35,30,33]})"},
        {"Readings from sensor #4: 7.1, 7.4, 6.9, 7.2, 7.0. Coefficient of variation?", "SOLVED",
         "coefficient_of_variation", R"({"x":[7.1,7.4,6.9,7.2,7.0]})"},
        {"The 20 members of a club scored 72, 85, 90, 64, 77. What is the mean?", "NEEDS_INPUT", "mean", nullptr},
        {"Study hours 2, 4, 5, 7, 9 and exam scores 58, 64, 70, 79, 85. What does the least squares line give for 6 "
         "hours?",
         "SOLVED", "regression_prediction", R"({"x":[2,4,5,7,9],"y":[58,64,70,79,85],"x0":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word that labels counts of totals ("counts: 18 of 90") assigns nothing,
// even when it is another capability's symbol; a 2 that counts the two
// groups before their summaries is no summary, while a third group is.
TEST(StatisticsAsk, WordsAndCountsThatOnlyIntroduceTheGroups) {
    const ReplyCase cases[] = {
        {"two-proportion z-test on the counts: 18 of 90 versus 30 of 95", "SOLVED", "two_proportion_z_test",
         R"({"x1":18,"n1":90,"x2":30,"n2":95})"},
        {"Our two branches: branch A mean 52.1, SD 4.3, 40 customers; branch B mean 49.8, SD 5.0, 36 customers. "
         "Pooled two-sample t-test from these summary statistics?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":52.1,"s1":4.3,"n1":40,"m2":49.8,"s2":5.0,"n2":36,"variance":"pooled"})"},
        {"Our 2 branches: branch A mean 52.1, SD 4.3, 40 customers; branch B mean 49.8, SD 5.0, 36 customers; branch "
         "C mean 50.2, SD 4.1, 30 customers. Pooled two-sample t-test from these summary statistics?",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of things equal to a placed list's length counts that list's
// entries and is no sample size; a measure of one more case, or one in the
// clause that asks for a prediction, is a value and not a description.
TEST(StatisticsAsk, CountsOfTheEntriesAndMeasuresOfOneMoreCase) {
    const ReplyCase cases[] = {
        {"The count of flawed tiles in each of eight boxes was 3, 1, 4, 2, 5, 2, 3, 4. Set up a p chart of the "
         "fraction flawed.",
         "NEEDS_INPUT", "p_chart", R"({"defectives":[3,1,4,2,5,2,3,4]})"},
        {"Flawed tiles in each of 6 boxes of 40 tiles: 3, 1, 4, 2, 5, 2. p chart limits?", "SOLVED", "p_chart",
         R"({"defectives":[3,1,4,2,5,2],"n":40})"},
        {"Eleven cyclists' 20 km times (min): 38.2, 36.9, 40.1, 37.5, 39.0, 35.8, 38.8, 37.1, 36.4, 39.6, 38.0. What "
         "is the sample standard deviation?",
         "SOLVED", "sample_standard_deviation", R"({"x":[38.2,36.9,40.1,37.5,39.0,35.8,38.8,37.1,36.4,39.6,38.0]})"},
        {"Fit the least squares line to heights 150 158 163 171 177 and weights 52 57 61 68 74, then predict the "
         "weight of a 168 cm person",
         "SOLVED", "regression_prediction", R"({"x":[150,158,163,171,177],"y":[52,57,61,68,74],"x0":168})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Runs written with blanks after a word the question numbers 1, 2, ... (in
// digits or words): the number names the run and is none of its values.
TEST(StatisticsAsk, NumberedLabelsBeforeRunsWrittenWithBlanks) {
    const ReplyCase cases[] = {
        {"Kruskal-Wallis test: batch 1 5.1 5.4 4.9 5.2, batch 2 6.0 5.2 6.6 5.8, batch 3 4.8 5.0 5.5 5.1", "SOLVED",
         "kruskal_wallis", R"({"g1":[5.1,5.4,4.9,5.2],"g2":[6.0,5.2,6.6,5.8],"g3":[4.8,5.0,5.5,5.1]})"},
        {"exact Mann-Whitney test, sample one 3 8 5 9, sample two 7 12 10 11 13", "SOLVED", "mann_whitney_exact",
         R"({"x":[3,8,5,9],"y":[7,12,10,11,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stretch of time written as one word with its count in letters ("a
// three-hour window") multiplies a rate in the same unit; in another unit
// it is left open.
TEST(StatisticsAsk, AStretchWrittenAsOneWord) {
    const ReplyCase cases[] = {
        {"Buses come at 4 per hour on average. Probability of at most 5 buses in a three-hour window?", "SOLVED",
         "poisson_at_most", R"({"lam":12.0,"k":5})"},
        {"Calls come in at 2 per minute. Chance of exactly 3 calls in a two-hour stretch?", "NEEDS_INPUT",
         "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The groups and the total count of a one-way layout give the degrees of
// freedom of F, k - 1 and N - k; a size per group is no total.
TEST(StatisticsAsk, FreedomOfFFromTheGroupsAndTheTotal) {
    const ReplyCase cases[] = {
        {"Six treatments were tried on 42 plots in total; what is the upper 5% critical value of F?", "SOLVED",
         "f_critical_value", R"({"df1":5.0,"df2":36.0,"alpha":0.05})"},
        {"F critical value, alpha 0.01, 3 groups and 33 patients overall", "SOLVED", "f_critical_value",
         R"({"df1":2.0,"df2":30.0,"alpha":0.01})"},
        {"critical F at alpha 0.05 for 3 groups of 6 subjects", "NEEDS_INPUT", "f_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A fair die's faces 1 to N, each with chance 1/N, are the values and the
// probabilities of a random variable the question does not write out.
TEST(StatisticsAsk, TheFacesOfAFairDie) {
    const ReplyCase cases[] = {
        {"Expected value and variance of the score on a fair die", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3,4,5,6],"p":[0.16666666666666666,0.16666666666666666,0.16666666666666666,)"
         R"(0.16666666666666666,0.16666666666666666,0.16666666666666666]})"},
        {"expected value of one roll of a fair 8-sided die", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3,4,5,6,7,8],"p":[0.125,0.125,0.125,0.125,0.125,0.125,0.125,0.125]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean count per unit and a count of events asked without a wait or a
// lifetime are Poisson; a wait stays exponential.
TEST(StatisticsAsk, CountsWithoutAWaitArePoisson) {
    const ReplyCase cases[] = {
        {"λ = 3, P(X ≤ 2) = ?", nullptr, "poisson_at_most", R"({"lam":3,"k":2})"},
        {"Our clinic averages 2.5 admissions per night. What is the probability of 4 or more tonight?", nullptr,
         "poisson_at_least", R"({"lam":2.5,"k":4})"},
        {"Buses come at a rate of 3 per hour. What is the probability the wait until the next bus is more than 0.5 hours?",
         nullptr, "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The letter written beside a cutoff word names the table the critical value
// is read from, over a confidence interval or test that uses it.
TEST(StatisticsAsk, TheLetterBesideACutoffNamesTheCriticalValue) {
    const ReplyCase cases[] = {
        {"Find z* for a 94% confidence interval.", nullptr, "z_critical_value", nullptr},
        {"What t value is needed for a 99% confidence interval with 22 degrees of freedom?", nullptr,
         "t_critical_value", R"({"df":22,"alpha":0.01,"tails":"two-tailed"})"},
        {"for an upper-tail z-test at the 2% level, where is the rejection cutoff?", nullptr, "z_critical_value",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An equation to solve whose unknown carries a coefficient is algebra; a
// statistics question that says "solve" still reads.
TEST(StatisticsAsk, EquationsToSolveAreAlgebra) {
    const ReplyCase cases[] = {
        {"Solve for x: 4x + 2 = 18", "OUT_OF_SCOPE", nullptr, nullptr},
        {"solve 7y - 3 = 25 for y", "OUT_OF_SCOPE", nullptr, nullptr},
        {"solve for the mean: x = 4, 8, 9", "SOLVED", "mean", R"({"x":[4,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "not more than 4" and "no fewer than 3" are inclusive bounds of the other
// side from the comparative they negate; a reading of that comparative's own
// tail must not take them.
TEST(StatisticsAsk, NegatedComparativesAreInclusiveBounds) {
    const ReplyCase cases[] = {
        {"Each of 10 patients recovers with probability 0.7. Find the probability that not more than 6 recover.",
         "SOLVED", "binomial_at_most", R"({"n":10,"k":6,"p":0.7})"},
        {"A switchboard gets 6 calls a minute on average, Poisson. What is the probability that not more than 4 "
         "calls arrive in a minute?",
         "SOLVED", "poisson_at_most", R"({"lam":6,"k":4})"},
        {"Flaws in cloth average 2.5 per metre (Poisson). Probability of no more than 3 flaws in a metre?", "SOLVED",
         "poisson_at_most", R"({"lam":2.5,"k":3})"},
        {"Each of 12 seeds sprouts with probability 0.6. What is the probability that not less than 9 sprout?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":9,"p":0.6})"},
        {"Arrivals are Poisson with 3 per hour. Probability of no fewer than 5 arrivals in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3,"k":5})"},
        // Both sides negated: which tail is asked is not settled.
        {"Each of 12 seeds sprouts with probability 0.6. Probability that not less than 5 and not more than 9 "
         "sprout?",
         nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// Notation that reads as a doubt word out of context: "no." before a number
// abbreviates "number", "SD" after a standardized effect is its unit, and
// "+/-" before a margin is the plus-or-minus sign.
TEST(StatisticsAsk, AbbreviationsAndSignsAroundStatedValues) {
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

// A request for a control chart, or for its limits, asks for the chart's
// limits; a chart that shares its data with another must be told apart by a
// word of its own.
TEST(StatisticsAsk, ARequestForAControlChartAsksForItsLimits) {
    const ReplyCase cases[] = {
        {"x-bar and range chart please, subgroups: 5 6 7 / 6 5 8 / 7 7 6 / 5 8 6", "SOLVED", "xbar_r_chart",
         R"({"data":[[5,6,7],[6,5,8],[7,7,6],[5,8,6]]})"},
        {"Each day we inspect 200 units. Defectives over 8 days: 6, 9, 4, 7, 5, 10, 8, 6. Find the control limits "
         "for the fraction defective.",
         "SOLVED", "p_chart", R"({"defectives":[6,9,4,7,5,10,8,6],"n":200})"},
        {"Each day we inspect 200 units. Defectives over 8 days: 6, 9, 4, 7, 5, 10, 8, 6. Find the banana for the "
         "fraction defective.",
         "NEEDS_INPUT", "p_chart", nullptr},
        // Nothing tells the x-bar and R chart from the x-bar and s chart.
        {"Control chart for these subgroups: 5 6 7 / 6 5 8 / 7 7 6 / 5 8 6", "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two variables said to be related or associated ask whether they go
// together, which tells the test of independence from a test on related
// samples.
TEST(StatisticsAsk, VariablesSaidToBeRelated) {
    const ReplyCase cases[] = {
        {"Is smoking status related to gender? Men: 30 smokers, 70 non-smokers; women: 20 smokers, 80 non-smokers.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,70],[20,80]]})"},
        {"Votes by age - young: 40 yes, 25 no; middle: 35 yes, 30 no; old: 20 yes, 45 no. Are age and vote "
         "associated?",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[35,30],[20,45]]})"},
        // "related" of the samples says nothing of two variables.
        {"Four related samples, three treatments each: 7 5 8 / 6 6 9 / 8 4 7 / 5 5 8. Is there a difference?",
         "NEEDS_INPUT", "randomized_block_anova", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A block design's main result is the p-value for treatments: a question
// whether the treatments differ asks for it; with nothing to tell the block
// ANOVA from the Friedman test, both stay offered.
TEST(StatisticsAsk, WhetherTreatmentsInBlocksDiffer) {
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

// Amounts of money written each with its currency sign are one list, and a
// comma after an amount in thousands ends that amount.
TEST(StatisticsAsk, AmountsOfMoneyAsAList) {
    const ReplyCase cases[] = {
        {"Ticket prices at six cinemas: $10.50, $12, $9.75, $14, $11.25, $13. Find the median price.", "SOLVED",
         "median", R"({"x":[10.50,12,9.75,14,11.25,13]})"},
        {"Sample standard deviation of these rents: \u00a3950, \u00a31,100, \u00a3875 and \u00a31,020", "SOLVED",
         "sample_standard_deviation", R"({"x":[950,1100,875,1020]})"},
        {"What is the range of the monthly revenues $21,300, $18,950, $24,100 and $19,700?", "SOLVED", "range",
         R"({"x":[21300,18950,24100,19700]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance stated for an event's failure while the question counts the event
// itself may be the chance of either; the same event on both sides is read.
TEST(StatisticsAsk, AnEventAndItsFailure) {
    const ReplyCase cases[] = {
        {"Each bulb fails to light with probability 0.05. Of 20 bulbs, what is the probability that at least 18 light?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"Each bulb fails to light with probability 0.05. In a box of 20, what is the probability that exactly 2 fail "
         "to light?",
         "SOLVED", "binomial_exactly", R"({"n":20,"k":2,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two numbers joined by "and" right after "limits" are the lower and the
// upper limit.
TEST(StatisticsAsk, LimitsNamedTogether) {
    const ReplyCase cases[] = {
        {"Tolerance limits are 4.8 and 5.2 g. Mean 5.05 g, sd 0.06 g. Find Cpk.", "SOLVED", "process_capability",
         R"({"mu":5.05,"sigma":0.06,"lsl":4.8,"usl":5.2})"},
        {"Limits of 70 and 80, process mean 76, sigma 1.2: what is Cp?", "SOLVED", "process_capability",
         R"({"mu":76,"sigma":1.2,"lsl":70,"usl":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values and their weights in two lists with no word saying which is which
// are not told apart by their order; words that name them are read.
TEST(StatisticsAsk, ValuesAndWeightsWithoutTheirNames) {
    const ReplyCase cases[] = {
        {"Four stalls sold 12, 30, 18 and 40 kilos at 3.20, 2.90, 3.50 and 2.70 euros. Weighted average price?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
        {"Weighted mean of the values 3.2, 2.9 and 3.5 with weights 12, 30 and 18", "SOLVED", "weighted_mean",
         R"({"x":[3.2,2.9,3.5],"w":[12,30,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Paired yes/no counts named by how the two answers agree: "both",
// "neither", a repeated answer or "before and after" marks the concordant
// cells, which come first and last; a cell's words may hold a comma. Another
// order leaves the table open.
TEST(StatisticsAsk, PairedCountsNamedByTheirAgreement) {
    const ReplyCase cases[] = {
        {"McNemar test: 31 owners renewed both years, 9 renewed in the first year but not the second, 17 did not in "
         "the first but did in the second, and 43 renewed in neither.",
         "SOLVED", "mcnemar_test", R"({"table":[[31,9],[17,43]]})"},
        {"McNemar's test on two screening kits. Reactive on both kits: 27. Kit 1 reactive, kit 2 clear: 11. "
         "Kit 1 clear, kit 2 reactive: 3. Clear on both kits: 59.",
         "SOLVED", "mcnemar_test", R"({"table":[[27,11],[3,59]]})"},
        {"McNemar test on 70 shoppers. Both visits bought: 20. First visit bought, second not: 14. First not, second "
         "bought: 5. Bought at neither visit: 31.",
         "SOLVED", "mcnemar_test", R"({"table":[[20,14],[5,31]]})"},
        {"McNemar test on twins: in 16 sets of twins both smoked, in 7 only the elder smoked, in 4 only the younger "
         "did, and in 53 neither smoked.",
         "SOLVED", "mcnemar_test", R"({"table":[[16,7],[4,53]]})"},
        {"mcnemar, pass-pass 25, pass-fail 6, fail-pass 12, fail-fail 17", "SOLVED", "mcnemar_test",
         R"({"table":[[25,6],[12,17]]})"},
        {"McNemar: agreed before and after 38; agreed before, disagreed after 5; disagreed before, agreed after 15; "
         "disagreed both times 22.",
         "SOLVED", "mcnemar_test", R"({"table":[[38,5],[15,22]]})"},
        // Both concordant cells first: which discordant cell is which is not read.
        {"McNemar test: both said yes 30, both said no 25, yes then no 8, no then yes 12.", "NEEDS_INPUT",
         "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A group's total written before its count of one outcome ("of 15 ...,
// 4 ...") gives the row of the count and the rest; both phrases must count
// the same outcome. A total is never a column of the table.
TEST(StatisticsAsk, TotalsStatedBeforeTheirCounts) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: of 15 bushes sprayed, 4 got blight; of 13 unsprayed bushes, 10 got blight.", "SOLVED",
         "fisher_exact_test", R"({"table":[[4,11],[10,3]]})"},
        {"Among 9 night-shift nurses, 7 reported back pain, while among 14 day-shift nurses only 3 reported it. Fisher "
         "exact test?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,2],[3,11]]})"},
        {"Fisher exact test. Out of the 5 seeds soaked, 4 sprouted and 1 did not sprout; out of the 6 dry seeds, 1 "
         "sprouted and 5 did not sprout.",
         "SOLVED", "fisher_exact_test", R"({"table":[[4,1],[1,5]]})"},
        {"Chi-square test of independence: of 60 buyers in spring, 21 paid by card; of 80 in summer, 40 paid by card; "
         "of 70 in autumn, 35 paid by card.",
         "SOLVED", "chi_square_independence", R"({"table":[[21,39],[40,40],[35,35]]})"},
        // Different things counted: the rest of a total is not known.
        {"Fisher exact test: of 10 rats, 3 were female; of 12 mice, 8 gained weight.", "NEEDS_INPUT",
         "fisher_exact_test", nullptr},
        {"Fisher exact test: out of 7 tasters, 6 liked it; out of 9 staff, 2 liked it.", "SOLVED",
         "fisher_exact_test", R"({"table":[[6,1],[2,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Each value with its count or chance after a colon, a spaced dash or in
// brackets ("2 rooms: 14 flats", "grade 3 (11 pupils)") pairs the values with
// their companions as "with" does; a colon inside a pair's label does not join.
TEST(StatisticsAsk, ValuesWithTheirCompanionsAfterAColonOrInBrackets) {
    const ReplyCase cases[] = {
        {"Flats by number of rooms: 1 room: 6 flats, 2 rooms: 14 flats, 3 rooms: 9 flats, 4 rooms: 3 flats. Mean and "
         "standard deviation of the rooms per flat from this frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[6,14,9,3]})"},
        {"Frequency table of grades: grade 3 (11 pupils), grade 4 (20 pupils), grade 5 (7 pupils). Find the mean and the "
         "standard deviation of the grades.",
         "SOLVED", "frequency_table_statistics", R"({"x":[3,4,5],"f":[11,20,7]})"},
        {"Expected value and variance of X: value 2: 0.3, value 4: 0.5, value 8: 0.2.", "SOLVED",
         "discrete_random_variable", R"({"x":[2,4,8],"p":[0.3,0.5,0.2]})"},
        {"Weighted mean: 70 (weight 2), 85 (weight 3), 90 (weight 5).", "SOLVED", "weighted_mean",
         R"({"x":[70,85,90],"w":[2,3,5]})"},
        // A spaced dash joins a value and its count; an unspaced one writes a range.
        {"A survey of 40 homes recorded pets: 0 pets - 11 homes, 1 - 16, 2 - 9, 3 - 4. Mean and standard deviation of "
         "the number of pets?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[11,16,9,4]})"},
        {"Frequency table: 1-3, 4-6, 7-9 with frequencies 5, 8, 2. Mean?", "NEEDS_INPUT", "frequency_table_statistics",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Paired values written pair by pair, every pair in the same words ("3
// weeks 12 cm, 5 weeks 18 cm", "1 and 8, 2 and 7", "82/80, 95/91"), fill the
// two lists in their order; two pairs make no pattern.
TEST(StatisticsAsk, PairedValuesWrittenPairByPair) {
    const ReplyCase cases[] = {
        {"Fit a least-squares regression line to my tomato plants: 3 weeks 12 cm, 5 weeks 18 cm, 7 weeks 25 cm, 9 "
         "weeks 30 cm.",
         "SOLVED", "simple_linear_regression", R"({"x":[3,5,7,9],"y":[12,18,25,30]})"},
        {"Spearman correlation between class rank and hours of sleep: 1 and 8, 2 and 7, 3 and 7, 4 and 6, 5 and 5.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5],"y":[8,7,7,6,5]})"},
        {"Paired t-test on the weights before and after the diet: 82/80, 95/91, 77/76, 88/85, 90/88.", "SOLVED",
         "paired_t_test", R"({"x":[82,95,77,88,90],"y":[80,91,76,85,88]})"},
        {"Kendall tau for price and rating: $10 rated 3, $14 rated 4, $9 rated 2, $20 rated 5, $16 rated 5.", "SOLVED",
         "kendall_tau", R"({"x":[10,14,9,20,16],"y":[3,4,2,5,5]})"},
        {"Pearson correlation: 3 and 5, 4 and 9.", "NEEDS_INPUT", "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words and marks around the request that people write without asking for
// another quantity: "how do I work out", a bar or slash laying out labelled
// values, the initials of the capability's own words or of the input a value
// goes to, a method turned away from, data "not normal" for a rank method,
// the difference a test of groups finds and the statistic of a test. A
// negation inside the claim and a difference asked of a correlation still
// leave their doubt.
TEST(StatisticsAsk, AskedWordsAndMarksAroundTheRequest) {
    const ReplyCase cases[] = {
        {"how do I work out the standard deviation? my data: 22, 35, 28, 40", "SOLVED", "sample_standard_deviation",
         R"({"x":[22,35,28,40]})"},
        {"How do I work out a trimmed mean? values 3, 7, 8, 5, 6, 22, 4, 7, trimming 10% from each end", "SOLVED",
         "trimmed_mean", R"({"x":[3,7,8,5,6,22,4,7],"proportion":0.1})"},
        {"sample variance | 2.4 3.1 2.8 3.5 2.9", "SOLVED", "sample_variance", R"({"x":[2.4,3.1,2.8,3.5,2.9]})"},
        {"Welch t-test x: 3.1 3.4 2.9 3.8 / y: 4.2 4.8 3.9 5.1 4.4", "SOLVED", "welch_t_test",
         R"({"x":[3.1,3.4,2.9,3.8],"y":[4.2,4.8,3.9,5.1,4.4]})"},
        {"one-way anova, three machines: 7 9 8 6 | 11 12 10 13 | 8 7 9 8", "SOLVED", "one_way_anova",
         R"({"g1":[7,9,8,6],"g2":[11,12,10,13],"g3":[8,7,9,8]})"},
        {"A filling line has a known population SD of 1.5 ml. A sample of 36 bottles averages 330.4 ml. Find a 99% "
         "confidence interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":330.4,"sigma":1.5,"n":36,"confidence":0.99})"},
        {"Bag weights vary with an SD of around 4 g. To estimate the mean weight to within 1 g at 99% confidence, how "
         "many bags should I weigh?",
         "SOLVED", "sample_size_mean", R"({"sigma":4,"margin":1,"confidence":0.99})"},
        {"chi-square GOF test: observed 20, 30, 50 with expected proportions 0.2, 0.3, 0.5", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[20,30,50],"proportions":[0.2,0.3,0.5]})"},
        {"KM survival at t = 8 for times 2 4 6 8 10 12, event 1 0 1 1 0 1", "SOLVED", "kaplan_meier",
         R"({"times":[2,4,6,8,10,12],"events":[1,0,1,1,0,1],"t":8})"},
        {"Defects per roll: 5, 8, 6, 9, 7, 4, 6, 8. Give the CL, UCL and LCL of the c chart.", "SOLVED", "c_chart",
         R"({"counts":[5,8,6,9,7,4,6,8]})"},
        {"power of a one-sample z test with d = 0.4, n = 50, alpha = 0.05, H1: mu > mu0", "SOLVED",
         "power_one_sample_z", R"({"d":0.4,"n":50,"alpha":0.05,"alternative":"greater"})"},
        {"X-bar and S chart limits, based on standard deviations, not ranges: subgroup 1: 10.1, 10.3, 9.9; subgroup "
         "2: 10.0, 10.2, 10.4; subgroup 3: 9.8, 10.1, 10.0; subgroup 4: 10.2, 10.0, 10.3",
         "SOLVED", "xbar_s_chart", R"({"data":[[10.1,10.3,9.9],[10.0,10.2,10.4],[9.8,10.1,10.0],[10.2,10.0,10.3]]})"},
        {"A Kruskal-Wallis test rather than ANOVA please: plot A 3.1 2.8 3.5 3.0, plot B 4.2 4.0 4.6 3.9, plot C "
         "2.5 2.9 2.2 2.7",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,2.8,3.5,3.0],"g2":[4.2,4.0,4.6,3.9],"g3":[2.5,2.9,2.2,2.7]})"},
        {"Our scores are clearly not normal, so Spearman's rank correlation please: x 3 1 4 2 6 5, y 2 1 5 3 6 4",
         "SOLVED", "spearman_correlation", R"({"x":[3,1,4,2,6,5],"y":[2,1,5,3,6,4]})"},
        {"Three fertilisers, yields: F1 20 22 19 21, F2 25 27 24 26, F3 18 17 20 19. Give me the F statistic from "
         "a one-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[18,17,20,19]})"},
        {"Mann-Whitney U test, exact: A 3 5 4 6, B 8 9 7 10. Is the difference real?", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,9,7,10]})"},
        {"Is the mean of 9.8, 10.1, 9.7, 9.9, 10.0 not more than 10? One-sample t-test with mu0 = 10.",
         "NEEDS_INPUT", "t_test_one_sample", nullptr},
        {"Pearson correlation of x 1 2 3 4 5 and y 2 4 5 4 5: is the difference significant?", "NEEDS_INPUT",
         "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// What people call a test's or an interval's quantities in their own words:
// the median a rank test's hypothesis is about, the rate of a proportion, the
// process a control chart watches, a multiple of a quantity the capability
// names, the population an interval estimates and the coefficient of a
// measure it names. A rate per hour is a Poisson rate and keeps its doubt for
// a proportion, and a coefficient of another measure keeps its doubt.
TEST(StatisticsAsk, EverydayNamesOfATestsQuantities) {
    const ReplyCase cases[] = {
        {"Wilcoxon signed-rank exact test, d = 2.1, -0.4, 1.6, 3.3, 0.8, -1.1, 2.5, H1: median > 0", "SOLVED",
         "wilcoxon_signed_rank_exact", R"({"x":[2.1,-0.4,1.6,3.3,0.8,-1.1,2.5],"alternative":"greater"})"},
        {"Only 6 of our 80 subscribers cancelled. Wilson interval (95%) for the cancellation rate.", "SOLVED",
         "wilson_interval", R"({"x":6,"n":80,"confidence":0.95})"},
        {"Construct X-bar and R charts for the process. Sample 1: 5, 6, 5; sample 2: 6, 7, 6; sample 3: 5, 5, 6; "
         "sample 4: 7, 6, 6",
         "SOLVED", "xbar_r_chart", R"({"data":[[5,6,5],[6,7,6],[5,5,6],[7,6,6]]})"},
        {"find outliers by the 1.5*IQR rule: 4 6 5 7 3 6 21 5", "SOLVED", "iqr_outliers",
         R"({"x":[4,6,5,7,3,6,21,5]})"},
        {"Use the 1.5 × IQR rule to flag outliers in 31, 35, 33, 30, 34, 80, 32", "SOLVED", "iqr_outliers",
         R"({"x":[31,35,33,30,34,80,32]})"},
        {"Ages 25 32 41 29 50 37 and blood pressure 118 121 130 119 140 126. Find the 90% confidence interval for "
         "the population correlation.",
         "SOLVED", "correlation_confidence_interval",
         R"({"x":[25,32,41,29,50,37],"y":[118,121,130,119,140,126],"confidence":0.9})"},
        {"Ten students were ranked in chemistry and biology. Chemistry: 1, 2, 3, 4, 5, 6, 7. Biology: 2, 1, 4, 3, 7, "
         "5, 6. Calculate Spearman's rank correlation coefficient.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6,7],"y":[2,1,4,3,7,5,6]})"},
        {"Hours studied 2 4 3 6 5 8 and scores 55 62 60 75 70 85: give a 95% confidence interval for the population "
         "correlation coefficient.",
         "SOLVED", "correlation_confidence_interval", R"({"x":[2,4,3,6,5,8],"y":[55,62,60,75,70,85],"confidence":0.95})"},
        {"Calls arrive at 4 per hour. Find a 95% confidence interval for the proportion rate.", "NEEDS_INPUT",
         "ci_proportion", nullptr},
        {"x 1 2 3 4 5 6, y 3 5 4 8 9 11: what is the regression coefficient of the Spearman rank correlation?",
         "NEEDS_INPUT", "spearman_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A statistic asked "of" a set of things in the plural asks for a summary of
// data the user has yet to give; a single thing ("my scooter"), or a bare kind
// of thing, is no data, whatever numbers are told about it.
TEST(StatisticsAsk, AStatisticOfThingsInThePlural) {
    const ReplyCase cases[] = {
        {"Could you work out the median of the waiting times we noted at the clinic?", "NEEDS_INPUT", "median", "{}"},
        {"I want the mode of the jersey numbers in our squad.", "NEEDS_INPUT", "mode", "{}"},
        {"What's the range of my new motorbike on one tank?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"The range of my scooter is 35 km and the trip is 28 km each way. Will one charge do?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Patients' pulse rates were 72, 80, 66, 91 and 77. What is the standard error of the mean pulse rate?",
         nullptr, "standard_error_of_mean", nullptr},
        {"What is the range of the sample 4, 9, 2, 7?", "SOLVED", "range", R"({"x":[4,9,2,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading that gives the asked result from the stated values with no doubt
// is not outweighed by one whose words come from the setting ("tests", "a
// student") and which needs inputs the question never states; words that ask
// for a test keep the test's reading.
TEST(StatisticsAsk, EverydayTestsAndStudentsAskForTheSummary) {
    const ReplyCase cases[] = {
        {"Over the term a pupil's test marks were 55, 63, 71 and 58. Work out her mean mark.", "SOLVED", "mean",
         R"({"x":[55,63,71,58]})"},
        {"In six tests a student scored 52, 47, 68, 71, 60 and 66. Work out the mean score.", "SOLVED", "mean",
         R"({"x":[52,47,68,71,60,66]})"},
        {"In six tests a student scored 52, 47, 68, 71, 60 and 66. What was the average?", "SOLVED", "mean",
         R"({"x":[52,47,68,71,60,66]})"},
        {"Can you work out the mean of my monthly cycling distances?", "NEEDS_INPUT", "mean", "{}"},
        {"Test scores of a student: 55, 63, 71, 58. Test whether the mean differs from 60.", nullptr,
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values listed with their counts or chances are a distribution to summarise,
// not a binomial, unless the question speaks of trials.
TEST(StatisticsAsk, ATableOfValuesIsNoUntoldBinomial) {
    const ReplyCase cases[] = {
        {"Books read per pupil last term - 0 books: 5 pupils, 1 book: 12 pupils, 2 books: 9 pupils, 3 books: 4 "
         "pupils. What are the mean and standard deviation of books read?",
         nullptr, "frequency_table_statistics", nullptr},
        {"Tickets win nothing with chance 0.7, 5 euros with chance 0.25 and 50 euros with chance 0.05. Expected win "
         "and its standard deviation?",
         nullptr, "discrete_random_variable", nullptr},
        {"Breakdowns per week at a plant: 0 breakdowns: 0.35, 1 breakdown: 0.40, 2 breakdowns: 0.20, 3 breakdowns: "
         "0.05. What is the expected number of breakdowns and the SD?",
         nullptr, "discrete_random_variable", nullptr},
        {"Each of 40 independent trials succeeds with probability 0.25. Mean and standard deviation of the number of "
         "successes?",
         "SOLVED", "binomial_mean_sd", R"({"n":40,"p":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The divisor, or words saying the values are the whole group or only a
// sample, settle which spread is asked for.
TEST(StatisticsAsk, TheDivisorOrTheWholeGroupSettlesTheSpread) {
    const ReplyCase cases[] = {
        {"Runs scored by every batter in our team (the whole side): 12, 45, 3, 27, 8, 60. Variance with divisor n?",
         "SOLVED", "population_variance", R"({"x":[12,45,3,27,8,60]})"},
        {"Standard deviation of my sample please: 14 19 11 16 21 (only a sample, not the whole population)", "SOLVED",
         "sample_standard_deviation", R"({"x":[14,19,11,16,21]})"},
        {"Ages of all 5 staff at the shop: 23, 41, 35, 52, 29. Standard deviation, dividing by N, they are not a "
         "sample.",
         "SOLVED", "population_standard_deviation", R"({"x":[23,41,35,52,29]})"},
        {"Standard deviation of 9, 12, 7, 15 and 11 using n - 1.", "SOLVED", "sample_standard_deviation",
         R"({"x":[9,12,7,15,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The cutoff word may be written as the letter's subscript ("z_crit"); and a
// test or interval that names no result and needs more than the critical
// value does yields to the letter and the cutoff word.
TEST(StatisticsAsk, CutoffsBesideTheTestTheyServe) {
    const ReplyCase cases[] = {
        {"H1: mu > 40, alpha = 0.025, z_crit = ?", nullptr, "z_critical_value", nullptr},
        {"Which t value goes with a 90% confidence interval on 15 degrees of freedom?", nullptr, "t_critical_value",
         R"({"df":15,"alpha":0.1,"tails":"two-tailed"})"},
        {"what is the cut-off for my chi-square test of a 2 by 5 table, df = 4, alpha 0.05?", nullptr,
         "chi_square_critical_value", R"({"df":4,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number word of a name written as a digit joined to the next word
// ("1-sample", "2-sample") says that word.
TEST(StatisticsAsk, NumberWordsOfANameWrittenAsDigits) {
    const ReplyCase cases[] = {
        {"power of a 1-sample z test with d = 0.4, n = 30, alpha = 0.05, H1: mu > mu0", nullptr, "power_one_sample_z",
         nullptr},
        {"power of a 2-sample z test: d = 0.5, n = 40 per group, alpha = 0.05", nullptr, "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// The mean said in the sentence of the sample size is the sample's mean; a
// mean said elsewhere is the one it is compared with. A sentence of the
// sample that also speaks of what the mean should be settles nothing.
TEST(StatisticsAsk, TheSampleMeanStandsBesideTheSampleSize) {
    const ReplyCase cases[] = {
        {"Bags should weigh 1 kg on average, with known standard deviation 0.02 kg. 40 bags averaged 0.993 kg. Are "
         "the bags underweight?",
         "SOLVED", "z_test_mean", R"({"xbar":0.993,"mu0":1,"sigma":0.02,"n":40,"alternative":"less"})"},
        {"My team of 25 engineers averaged 41.3 hours a week. Hours have a known sigma of 5. Find a 95% confidence "
         "interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":41.3,"sigma":5,"n":25,"confidence":0.95})"},
        {"A sample of 36 packets is taken from a line whose mean should be 500 g. The packets averaged 498.6 g. "
         "sigma is 4 g. z test.",
         "SOLVED", "z_test_mean", R"({"xbar":498.6,"mu0":500,"sigma":4,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the machine overfilling?", "are the parts underweight?": an over- or
// under- word of amount names the side of the test.
TEST(StatisticsAsk, OverAndUnderWordsNameTheSide) {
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


// A number counted in standard deviations is the standardized effect itself;
// a spread word that labels the number after it ("sd 3") is no such count.
TEST(StatisticsAsk, AnEffectCountedInStandardDeviations) {
    const ReplyCase cases[] = {
        {"Per-group sample size to detect an effect of half a standard deviation with 80% power at alpha 0.05?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        {"power one sample z n 20 sd 3 alpha 0.05 difference 1.5", "SOLVED", "power_one_sample_z",
         R"({"d":0.5,"n":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "power 85 percent", "alpha 1 per cent": a value after its label, written
// with the word for the percent sign, is a percentage all the same.
TEST(StatisticsAsk, PercentWordsAfterALabel) {
    const ReplyCase cases[] = {
        {"Sample size per group to compare two means: effect size 0.4, alpha 0.01 and power 85 percent", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.01,"power":0.85})"},
        {"Sample size per group to compare two means: effect size 0.4, alpha 1 per cent and power 0.85", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.01,"power":0.85})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A length or a weight counts nothing, and a span of years counts no
// components; days can still be the trials counted.
TEST(StatisticsAsk, MeasuresAndSpansThatCountNothing) {
    expect_request("A ship has five generators and sails while at least three of them run. Each generator survives a "
                   "20-year service life with probability 0.9. What is the system reliability?",
                   "k_out_of_n_reliability", R"({"n":5,"k":3,"r":0.9})", false);
    expect_request("Our 200 m swimmer's times are normal with mean 121.5 s and SD 1.5 s. What is the probability she "
                   "swims under 119 seconds?",
                   "normal_probability_below", R"({"x":119,"mu":121.5,"sigma":1.5})", false);
    expect_request("A sample of 30 days is taken; each day it rains with probability 0.2. What is the chance of exactly "
                   "5 rainy days?",
                   "binomial_exactly", R"({"n":30,"k":5,"p":0.2})", true);
}

// Inverting a matrix or taking its determinant is linear algebra; a matrix of
// a regression's predictors is data.
TEST(StatisticsAsk, MatrixAlgebraIsNoStatistics) {
    const ReplyCase cases[] = {
        {"Work out the inverse of the matrix with rows 2, 5 and 1, 3.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Find the determinant of the 2 by 2 matrix with rows 6, 2 and 5, 3.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the inverse normal value for p = 0.9 with mean 50 and sd 10?", "SOLVED", "inverse_normal", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The runs of a two-level design named by their labels without "=": the
// value right after the label, after "gave", or before "for" the label; the
// article "a" before other words labels nothing.
TEST(StatisticsAsk, DesignRunsLabelledWithoutEquals) {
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
TEST(StatisticsAsk, DesignRunsNamedByTheirLevels) {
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

// A request for an interval asks for an interval capability's limits,
// whatever the estimated quantity is called; a quantity that names another
// capability, or a test asked for an interval, keeps the doubt.
TEST(StatisticsAsk, AnIntervalAskedByItsName) {
    const ReplyCase cases[] = {
        {"avg 12.4, sd 3.1, n 25: 95% t CI", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":12.4,"s":3.1,"n":25,"confidence":0.95})"},
        {"Fill volumes 498, 502, 501, 497, 500, 503, 499 ml. We need a 90% confidence interval for the standard "
         "deviation of the filler.",
         "SOLVED", "ci_variance", R"({"x":[498,502,501,497,500,503,499],"confidence":0.9})"},
        {"Heights x = 171, 168, 175, 180, 166, 172; chi-square 99% CI for \u03c3\u00b2", "SOLVED", "ci_variance",
         R"({"x":[171,168,175,180,166,172],"confidence":0.99})"},
        {"Z test of mean 81 against 78 with sigma 9 and n 45: what 95% confidence interval does it give?", nullptr,
         nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("capability").as_string(), "z_test_mean") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// A count of events in a stretch of time, with the events named in a few
// words or the stretch after "a", is a Poisson rate; a count without a
// stretch of time says nothing of the family.
TEST(StatisticsAsk, EventsCountedPerStretchOfTime) {
    const ReplyCase cases[] = {
        {"A call centre gets 4.2 dropped calls per hour. What is the probability of at most 2 in the next hour?",
         "SOLVED", "poisson_at_most", R"({"lam":4.2,"k":2})"},
        {"A shop sells 6 umbrellas a day on average. Probability of exactly 4 today?", "SOLVED", "poisson_exactly",
         R"({"lam":6,"k":4})"},
        {"A shop sells 6 umbrellas on average. Probability of exactly 4 today?", "NEEDS_INPUT", "poisson_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A name shared by capabilities with the same main result ("Mann-Whitney",
// "rejection cutoff") asks for that result once a word said of one alone
// tells it; with no such word the doubt stays.
TEST(StatisticsAsk, ANameSharedBySiblingsWithOneResult) {
    const ReplyCase cases[] = {
        {"exact Mann-Whitney, group 1: 3 5 4 7, group 2: 9 8 11 10 12, alternative greater", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,7],"y":[9,8,11,10,12],"alternative":"greater"})"},
        {"Mann-Whitney large sample, group 1: 3 5 4 7, group 2: 9 8 11 10 12, two-sided", "SOLVED", "mann_whitney_u",
         R"({"x":[3,5,4,7],"y":[9,8,11,10,12],"alternative":"two-sided"})"},
        {"rejection cutoff for a right-tailed z-test at alpha 0.02", "SOLVED", "z_critical_value",
         R"({"alpha":0.02,"tails":"right-tailed"})"},
        {"Mann-Whitney, group 1: 3 5 4 7, group 2: 9 8 11 10 12, alternative greater", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}


// The centre of Levene's test named in the plural after "using" or "from";
// group means spoken of otherwise leave the usual centre.
TEST(StatisticsAsk, TheCentreOfLevenesTestInThePlural) {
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


// A population and the part of it the draw asks about, told as "100 fish, 8
// are tagged" or "a crate of 30 eggs has 4 that are cracked"; of two parts
// named side by side, the one the draw names again is counted.
TEST(StatisticsAsk, APopulationAndThePartOfItAskedAbout) {
    const ReplyCase cases[] = {
        {"A pond holds 60 frogs, 12 are marked. I catch 8 without replacement. What is the chance exactly 3 are "
         "marked?",
         "SOLVED", "hypergeometric_probability", R"({"N":60,"K":12,"n":8,"k":3})"},
        {"A crate of 30 eggs has 4 that are cracked. I take 5 eggs at random without replacement. P(exactly 1 "
         "cracked)?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":4,"n":5,"k":1})"},
        {"From a 52-card deck with 13 spades you are dealt 6 cards. Chance of exactly 2 spades?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":13,"n":6,"k":2})"},
        {"A class has 30 pupils, 12 are boys and 18 are girls. The teacher picks 5 without replacement. P(exactly 2 "
         "girls)?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":18,"n":5,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A value stated as a variance (by its word or a squared unit) is no
// standard deviation: it is not taken as one without a doubt.
TEST(StatisticsAsk, AVarianceIsNoStandardDeviation) {
    const ReplyCase cases[] = {
        {"The variance of the coating is supposed to be 0.09 mm^2. Data: 1.1, 1.5, 0.9, 1.2, 1.7, 1.0. Test at the "
         "1% level whether the standard deviation exceeds the specified value.",
         "NEEDS_INPUT", "chi_square_variance_test", nullptr},
        {"The standard deviation of the coating is supposed to be 0.3 mm. Data: 1.1, 1.5, 0.9, 1.2, 1.7, 1.0. Test "
         "at the 1% level whether the standard deviation exceeds the specified value.",
         "SOLVED", "chi_square_variance_test", R"({"x":[1.1,1.5,0.9,1.2,1.7,1.0],"sigma0":0.3,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A rate per one unit of time with a time given in another unit is not
// solved as written; the same unit on both is.
TEST(StatisticsAsk, ARateAndATimeInDifferentUnits) {
    const ReplyCase cases[] = {
        {"A pump fails at a constant rate of 0.1 per year. What is its reliability over 6 months?", "NEEDS_INPUT",
         "exponential_reliability", nullptr},
        {"Calls come in at a rate of 3 per hour, with exponential gaps. What is the probability that the wait for the "
         "next call is under 0.5 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":0.5,"rate":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Censored times that all repeat times of the list mark those times rather
// than add subjects; a stated number of subjects settles it, else it stays a doubt.
TEST(StatisticsAsk, CensoredTimesPointingBackIntoTheList) {
    const ReplyCase cases[] = {
        {"We followed 6 pumps. Hours to failure: 100, 140, 180, 220, 260, 300; the ones at 180 and 300 were still "
         "running when we stopped (censored). Kaplan-Meier survival at 200 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[100,140,180,220,260,300],"events":[1,1,0,1,1,0],"t":200})"},
        {"Hours to failure: 100, 140, 180, 220, 260, 300; censored: 180 and 300. Kaplan-Meier survival at 200 hours?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        // Censored times not among the listed ones are further subjects.
        {"Failures at 100, 140, 220 and 260 hours; censored at 180 and 300 hours. Kaplan-Meier survival at 200 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[100,140,220,260,180,300],"events":[1,1,1,1,0,0],"t":200})"},
        // A negated event word names the censored ones.
        {"Fan motors failed at 120, 300 and 410 hours; two were removed without failure at 200 and 500 hours. "
         "Kaplan-Meier survival at 350 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[120,300,410,200,500],"events":[1,1,1,0,0],"t":350})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number of groups said beside fewer lists than it says leaves a list to
// ask for; a count within each group does not.
TEST(StatisticsAsk, MoreGroupsSaidThanListed) {
    const ReplyCase cases[] = {
        {"Kruskal-Wallis for my four hives, honey yield in kg. Hive 1: 12, 15, 11, 14, 13; hive 2: 18, 17, 20, 19, "
         "16; hive 3: 10, 9, 13, 12, 11.",
         "NEEDS_INPUT", "kruskal_wallis", nullptr},
        {"Kruskal-Wallis for my three hives, honey yield in kg. Hive 1: 12, 15, 11, 14, 13; hive 2: 18, 17, 20, 19, "
         "16; hive 3: 10, 9, 13, 12, 11.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14,13],"g2":[18,17,20,19,16],"g3":[10,9,13,12,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list named as the later reading of pairs is their second
// measurements: the first are asked for, not taken as differences.
TEST(StatisticsAsk, ALoneListOfLaterReadings) {
    const ReplyCase cases[] = {
        {"Sign test on my paired readings, please. The after scores were 14, 17, 12, 19, 15, 16, 18.", "NEEDS_INPUT",
         "sign_test", nullptr},
        {"Sign test on my paired readings, please. The changes after training were 2, -1, 3, 4, 0, 2, 5.", "SOLVED",
         "sign_test", R"({"x":[2,-1,3,4,0,2,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values each after a label numbered 1, 2, 3 in turn are one list in that
// order; labels out of turn are not read as one.
TEST(StatisticsAsk, ValuesAfterNumberedLabels) {
    const ReplyCase cases[] = {
        {"We inspect 60 bottles every shift. Leaking bottles were shift 1: 3, shift 2: 5, shift 3: 2, shift 4: 4, "
         "shift 5: 1. What are the p chart limits?",
         "SOLVED", "p_chart", R"({"defectives":[3,5,2,4,1],"n":60})"},
        {"We inspect 60 bottles every shift. Leaking bottles were shift 2: 3, shift 1: 5, shift 4: 2, shift 3: 4. "
         "What are the p chart limits?",
         "NEEDS_INPUT", "p_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A probability statement may name its variable in words ("P(life > 45000)",
// "P(sample mean < 248)") and close with a unit; its side says which
// probability is asked, as with a letter.
TEST(StatisticsAsk, ProbabilityStatementsNamingTheirVariableInWords) {
    const ReplyCase cases[] = {
        {"Tyre lives are normal with mean 40000 km and sd 3000 km. Find P(life > 45000).", "SOLVED",
         "normal_probability_above", R"({"x":45000,"mu":40000,"sigma":3000})"},
        {"Waiting times are normal with mean 12 min and sd 3 min. What is P(wait < 7 min)?", "SOLVED",
         "normal_probability_below", R"({"x":7,"mu":12,"sigma":3})"},
        {"Fill weights have mean 250 g and sd 6 g; for 16 packs find P(sample mean < 248).", "SOLVED",
         "sample_mean_probability_below", R"({"x":248,"mu":250,"sigma":6,"n":16})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A name whose letters stand for inputs, written with the numbers in their
// places, names the capability in a terse line; a number that is not the
// placed one does not.
TEST(StatisticsAsk, ANameWrittenWithItsNumbersInPlace) {
    const ReplyCase cases[] = {
        {"3 out of 4 system, r = 0.9", "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.9})"},
        {"2 out of 3 system, each r = 0.85", "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.85})"},
        {"3 out of 4 system, r = 0.9, n = 5", "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean below 1 with no rate in time, no average and no Poisson is each
// trial's chance: the binomial is read, and the Poisson is never solved from
// it; a rate in time still reads as a Poisson mean.
TEST(StatisticsAsk, ChanceBelowOneIsNoPoissonMean) {
    const ReplyCase cases[] = {
        {"Our hatching rate is 0.9. We set nineteen eggs in the incubator. How likely is it that not fewer than "
         "seventeen hatch?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"Success rate of the procedure is 0.6; what is the probability that no more than fourteen of twenty "
         "succeed?",
         "SOLVED", "binomial_at_most", R"({"n":20,"k":14,"p":0.6})"},
        {"Faults occur at 0.7 per week. What is the probability of at least 3 faults in a week?", "SOLVED",
         "poisson_at_least", R"({"lam":0.7,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A standard deviation called the population's is a known sigma: the z
// procedures read it, never a t procedure as a sample's s.
TEST(StatisticsAsk, PopulationDeviationIsAKnownSigma) {
    const ReplyCase cases[] = {
        {"The weight of packets is normally distributed with population standard deviation 3.2 g. A sample of 25 "
         "packets has a mean of 250.4 g. Find a 99% confidence interval for the population mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":250.4,"sigma":3.2,"n":25,"confidence":0.99})"},
        {"Sample mean 71.5 from 20 students; sample standard deviation 4.4. Find a 95% confidence interval for the "
         "mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":71.5,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A date or the name of a class, site or exercise counts nothing; a time
// that is asked about, or a count written like a year, is still read.
TEST(StatisticsAsk, DatesAndNamesBesideTheData) {
    const ReplyCase cases[] = {
        {"The weights (kg) of 6 lambs born on Farm 3 in April 2024 were 4.1, 3.8, 4.5, 4.0, 3.6, 4.3. Find the sample "
         "standard deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[4.1,3.8,4.5,4.0,3.6,4.3]})"},
        {"I teach Grade 7. Reading minutes and quiz marks for 5 pupils: 20 and 11, 35 and 14, 10 and 8, 40 and 17, 25 "
         "and 12. What is Pearson's r?",
         "SOLVED", "pearson_correlation", R"({"x":[20,35,10,40,25],"y":[11,14,8,17,12]})"},
        {"A sample of 25 parcels shipped in fiscal year 2020 had a mean weight of 3.2 kg with a standard deviation of "
         "0.8 kg. Construct a 90% confidence interval for the mean weight.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":3.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"A component fails at a constant rate of 0.2 per year. What is the probability that it survives to year 5?",
         "SOLVED", "exponential_reliability", R"({"t":5,"rate":0.2})"},
        {"Out of 2000, 150 said yes. Find a 95% confidence interval for the proportion.", "SOLVED", "ci_proportion",
         R"({"x":150,"n":2000,"confidence":0.95})"},
        {"Points scored by our club in the 2022 league: 31, 24, 40, 28, 35. What is the median?", "SOLVED", "median",
         R"({"x":[31,24,40,28,35]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test asked for by "test if" or "test the claim that", results listed
// after a colon on a terse line, a statistic named by its letter and
// "statistic", a forum post asking "can anyone tell me", "so I want the
// ..." in a later clause, the words after "symbol=value" pairs written
// without commas, and a request after an exercise's part label "(ii)":
// each names what it asks for. A letter or a listed result that is not this
// capability's keeps the doubt.
TEST(StatisticsAsk, RequestsForATestsVerdictAndListedResults) {
    const ReplyCase cases[] = {
        {"Tensile strengths 41, 44, 39, 46, 43, 45. Test if the mean strength is 40 using a one-sample t-test.", "SOLVED",
         "t_test_one_sample", R"({"x":[41,44,39,46,43,45],"mu0":40})"},
        {"Tensile strengths 41, 44, 39, 46, 43, 45. Test the hypothesis that the mean strength is 40 using a one-sample "
         "t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[41,44,39,46,43,45],"mu0":40})"},
        {"With r = 0.55 from n = 18 pairs, give the t statistic and p-value for H0: rho = 0.", "SOLVED",
         "correlation_t_test", R"({"r":0.55,"n":18})"},
        {"Y ~ Bin(50, 0.1): mean, sd", "SOLVED", "binomial_mean_sd", R"({"n":50,"p":0.1})"},
        {"Could someone tell me Cp and Cpk for a process with mean 10.3 and sd 0.5, limits 8.0 to 12.0?", "SOLVED",
         "process_capability", R"({"mu":10.3,"sigma":0.5,"lsl":8.0,"usl":12.0})"},
        {"With r = 0.55 from n = 18 pairs, give the z statistic and p-value for H0: rho = 0.", nullptr, nullptr, nullptr},
        {"Y ~ Bin(50, 0.1): mean, median", nullptr, nullptr, nullptr},
        {"We only ran 5 trials per arm, so I want the exact Mann-Whitney p-value. Arm 1: 3.3, 2.9, 4.0, 3.1, 3.6; arm "
         "2: 4.4, 4.9, 3.8, 5.2, 4.6.",
         "SOLVED", "mann_whitney_exact", R"({"x":[3.3,2.9,4.0,3.1,3.6],"y":[4.4,4.9,3.8,5.2,4.6]})"},
        {"m1=12.4 s1=2.2 n1=15 m2=10.9 s2=3.5 n2=13 welch test", "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.4,"s1":2.2,"n1":15,"m2":10.9,"s2":3.5,"n2":13,"variance":"welch"})"},
        {"xbar=101.2 mu0=100 sigma=3 n=40 one sample z test", "SOLVED", "z_test_mean",
         R"({"xbar":101.2,"mu0":100,"sigma":3,"n":40})"},
        {"m1=12.4 s1=2.2 n1=15 m2=10.9 s2=3.5 n2=13 cohen d", nullptr, nullptr, nullptr},
        {"Scores before: 12, 15, 11, 14, 13; after: 14, 18, 12, 17, 15. (i) Explain why the samples are paired. (ii) "
         "Perform a paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[12,15,11,14,13],"y":[14,18,12,17,15]})"},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// Percentages as data keep the numbers written; as chances they are fractions.
TEST(StatisticsAsk, PercentagesAsDataOrAsChances) {
    const ReplyCase cases[] = {
        {"Four funds returned 2.5%, 3.1%, 2.8% and 3.4% last year. What is their population variance?",
         "SOLVED", "population_variance", R"({"x":[2.5,3.1,2.8,3.4]})"},
        {"Three components in series have reliabilities 97%, 99.5% and 98%. Find the system reliability.", "SOLVED",
         "series_system_reliability", R"({"r":[0.97,0.995,0.98]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a one-sided test said with the measured thing before "than", with
// a sample as the subject, with "faster" of times, or asked as "which".
TEST(StatisticsAsk, SidesSaidAroundTheMeasuredThing) {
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
TEST(StatisticsAsk, StrictBoundBeforeACountOfATotal) {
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

// An amount in groups of three that closes a clause is one number.
TEST(StatisticsAsk, GroupedAmountClosingAClause) {
    const ReplyCase cases[] = {
        {"Monthly orders are normal with mean 5,200 and standard deviation 1,300. What is the probability that a month "
         "has more than 7,000 orders?",
         "SOLVED", "normal_probability_above", R"({"x":7000,"mu":5200,"sigma":1300})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A method the question names in full by a keyword of several words ("an
// analysis of variance") goes before a close reading that knows the setting's
// words but not the asked one; a question that names the other method keeps it.
TEST(StatisticsAsk, AMethodNamedInFullOutweighsItsSetting) {
    const ReplyCase cases[] = {
        {"Lap times under two tyre compounds. Soft: 81.2, 80.9, 81.5, 81.0, 80.7. Hard: 82.1, 82.4, 81.9, 82.6, 82.0. "
         "Do an analysis of variance comparing the two compounds and tell me the F ratio.",
         nullptr, "one_way_anova", R"({"g1":[81.2,80.9,81.5,81.0,80.7],"g2":[82.1,82.4,81.9,82.6,82.0]})"},
        {"Is the spread the same for both machines? Use the variance ratio F test on 5.1, 5.4, 4.9, 5.6, 5.0 and 5.2, "
         "5.3, 5.1, 5.2, 5.3.",
         nullptr, "f_test_variances", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A population spread said to be unknown ("σ unknown", "the population sd is
// not known") makes a stated standard deviation a sample's s: the t
// procedure, never the z one; a population standard deviation stated with
// its value is still the known sigma.
TEST(StatisticsAsk, AnUnknownSigmaMakesTheStatedDeviationASamples) {
    const ReplyCase cases[] = {
        {"Population standard deviation unknown. A sample of 30 bags had mean 7.4 kg and standard deviation 1.1 kg. "
         "Find a 95% confidence interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":7.4,"s":1.1,"n":30,"confidence":0.95})"},
        {"Twenty cans: mean 355.2 ml, sd 1.8 ml, sigma unknown. 90% confidence interval for the mean fill?", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":355.2,"s":1.8,"n":20,"confidence":0.9})"},
        {"Twelve plants: mean height 24.1 cm, sample standard deviation 2.2 cm; the population sigma is not known. 95% "
         "confidence interval?",
         nullptr, "ci_mean_t_summary", R"({"xbar":24.1,"s":2.2,"n":12,"confidence":0.95})"},
        {"A sample of 40 bolts has mean length 50.3 mm. The population standard deviation is 0.6 mm. Find a 99% "
         "confidence interval for the mean length.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":50.3,"sigma":0.6,"n":40,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading that takes every stated value and names the asked result without
// doubt goes before a reading up to twice its score that names no result and
// places none of the values: those words were of the setting.
TEST(StatisticsAsk, AFullReadingBeforeOneThatNamesNothing) {
    const ReplyCase cases[] = {
        {"Delivery times on weekends are normal with mean 48 minutes and SD 9 minutes. What percent of deliveries take "
         "under 30 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":30,"mu":48,"sigma":9})"},
        {"An A/B test: layout A got 120 sign-ups from 3,000 visitors; layout B got 151 sign-ups from 3,050 visitors. Is "
         "layout A's conversion rate lower than layout B's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":120,"n1":3000,"x2":151,"n2":3050,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A negation about things no capability names ("the software isn't
// installed"), the "no effect" of a stated null hypothesis and "not just"
// leave the reading as it is; a negation of a setting, a direction or a
// number stays a doubt.
TEST(StatisticsAsk, NegationsThatChangeNothingRead) {
    const ReplyCase cases[] = {
        {"My calculator isn't handy. Daily rainfall totals in mm: 4, 9, 2, 7, 5. What is the median?",
         "SOLVED", "median", R"({"x":[4,9,2,7,5]})"},
        {"Excel won't open on my laptop, so: weights 61, 58, 70, 66, 63 kg. Sample standard deviation please.",
         "SOLVED", "sample_standard_deviation", R"({"x":[61,58,70,66,63]})"},
        {"Clinic A: 12 of 40 patients relapsed; clinic B: 5 of 38. The null hypothesis is no association. Use "
         "Fisher's exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[12,28],[5,33]]})"},
        {"Reaction times 1.2, 1.5, 1.1, 1.7, 1.4 and 1.3 seconds: give a 95% confidence interval for the mean, not "
         "just the average.",
         "SOLVED", "ci_mean_t", R"({"x":[1.2,1.5,1.1,1.7,1.4,1.3],"confidence":0.95})"},
        // a negated setting, a negated direction, a negated number
        {"Group A: 5, 7, 6, 8, 9; group B: 3, 4, 6, 2, 5. Two-sample t-test, variances not equal.", "NEEDS_INPUT",
         nullptr, nullptr},
        {"Scores 70, 75, 80, 85, 90. The mean is not above 72, is it? One-sample t-test against 72.", "NEEDS_INPUT",
         nullptr, nullptr},
        {"Speeds were 60 and 40 mph; the average speed isn't 50. What is the harmonic mean of 60 and 40?",
         "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << json::write(r);
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question; }
        if (c.inputs) { EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question; }
    }
}

// The number of a pasted exercise ("Q4 (b)") is no quartile, and a test is
// judged at a significance level; "Q3" asked for alone still names a
// quartile this capability does not give.
TEST(StatisticsAsk, ExerciseNumbersAndSignificanceLevels) {
    const ReplyCase cases[] = {
        {"Q4 (b) Weekly sales were 12, 15, 11, 18, 14. Find the median.", "SOLVED", "median",
         R"({"x":[12,15,11,18,14]})"},
        {"Exam Q2(c): marks 55, 61, 48, 70, 66. What is the sample variance?", "SOLVED", "sample_variance",
         R"({"x":[55,61,48,70,66]})"},
        {"Weights 497, 502, 495, 499, 494, 498. One-sample t-test of mean 500 at the 1% significance level.", "SOLVED",
         "t_test_one_sample", R"({"x":[497,502,495,499,494,498],"mu0":500})"},
        {"Hours 2, 4, 5, 7, 8 and scores 58, 66, 71, 80, 85. Is the Pearson correlation significant?", "SOLVED",
         "pearson_correlation", R"({"x":[2,4,5,7,8],"y":[58,66,71,80,85]})"},
        {"Marks 55, 61, 48, 70, 66. What is Q3?", "NEEDS_INPUT", "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Without an earlier value the optional planning value takes its default; a
// stated one is read, and a negation about something else still doubts.
TEST(StatisticsAsk, NoPriorValueTakesTheDefault) {
    const ReplyCase cases[] = {
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence. There is "
         "no previous estimate. How many shoppers should we ask?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence, without a "
         "pilot study. Sample size?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9})"},
        {"We want the proportion of shoppers who use coupons within 4 percentage points at 90% confidence; a pilot "
         "found 30%, but not a prior one. How many shoppers?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A capability's own negated keyword read through a misspelling of its long
// word ("without replacment"); another word after the negation still doubts.
TEST(StatisticsAsk, MisspeltNegatedKeywords) {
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

// A critical value asked for a confidence interval, or as alpha over 2, is
// two-tailed; a side or bound written anywhere leaves the tails to the words.
TEST(StatisticsAsk, TheCriticalValueOfAnIntervalIsTwoTailed) {
    const ReplyCase cases[] = {
        {"Which t* goes with a 95% confidence interval on 9 degrees of freedom?", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
        {"critical value z alpha/2 at 80% confidence", nullptr, "z_critical_value",
         R"({"alpha":0.2,"tails":"two-tailed"})"},
        {"critical t for a one-sided 95% upper confidence bound with 12 df", "NEEDS_INPUT", "t_critical_value",
         R"({"df":12,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the upper 1% point", "10% in the right tail": a share beside the side of
// a tail is the critical value's tail area, and its side when it has one.
TEST(StatisticsAsk, ATailAreaBesideItsSide) {
    const ReplyCase cases[] = {
        {"Critical t value with 18 degrees of freedom and 1% in the upper tail?", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"right-tailed"})"},
        {"Which chi-square value with 5 df leaves 10% in the right tail?", "SOLVED", "chi_square_critical_value",
         R"({"df":5,"alpha":0.1})"},
        {"Critical value of z with a lower tail area of 0.05", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"left-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "F(3, 16)", "F(0.10; 5, 30)", "χ²(0.05, 8)": a critical value's usual
// notation gives its degrees of freedom in order and its tail area; with a
// value written after it, it is a statistic and not read so.
TEST(StatisticsAsk, TheNotationOfACriticalValue) {
    const ReplyCase cases[] = {
        {"F(3, 16) critical value at alpha = 0.01", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":16,"alpha":0.01})"},
        {"critical value F(0.10; 5, 30) = ?", "SOLVED", "f_critical_value", R"({"df1":5,"df2":30,"alpha":0.1})"},
        {"chi-square critical value: chi2(0.05, 8) = ?", "SOLVED", "chi_square_critical_value",
         R"({"df":8,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share right after "about" or "around" is the planning guess of a
// proportion; "no prior estimate" plans with 0.5, and says nothing else.
TEST(StatisticsAsk, ThePlanningGuessOfAProportion) {
    const ReplyCase cases[] = {
        {"We expect roughly 15% to be smokers. How many people must be surveyed to estimate the proportion of smokers "
         "within 0.02 at 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.02,"confidence":0.95,"p":0.15})"},
        {"With no prior estimate, how many subjects are needed to estimate a proportion with a margin of error of 4% "
         "at 90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.9,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n1 = n2 = 40" is the size of each group; "one sample" names the design a
// two-sample capability is not.
TEST(StatisticsAsk, GroupSizesAndTheNumberOfSamplesOfAPowerQuestion) {
    const ReplyCase cases[] = {
        {"power of the two-sample z test with d = 0.5, n1 = n2 = 40, alpha = 0.05, two-sided", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"power one sample z test, effect size 0.3, n 60, alpha 0.05, two sided", "SOLVED", "power_one_sample_z",
         R"({"d":0.3,"n":60,"alpha":0.05,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "conf 0.9", "CI at 0.98", "wilson 12/30 90%": a confidence level written as
// a fraction beside its label, or the one usual level of an interval's name.
TEST(StatisticsAsk, AConfidenceLevelWrittenTersely) {
    const ReplyCase cases[] = {
        {"z interval: mean 12.4, sigma 2, n 25, conf 0.9", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":12.4,"sigma":2,"n":25,"confidence":0.9})"},
        {"x = 7, n = 90, Wilson CI at 0.98", "SOLVED", "wilson_interval", R"({"x":7,"n":90,"confidence":0.98})"},
        {"wilson 12/30 90%", "SOLVED", "wilson_interval", R"({"x":12,"n":30,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "to the nearest 0.5", "accurate to 2", "an error of at most 3": a bound on
// the error of the estimate is the margin of error of a planned sample.
TEST(StatisticsAsk, AMarginSaidAsABoundOnTheError) {
    const ReplyCase cases[] = {
        {"How many bottles must be sampled to estimate the mean fill to the nearest 0.4 ml with 95% confidence, if "
         "sigma = 1.8 ml?",
         "SOLVED", "sample_size_mean", R"({"sigma":1.8,"margin":0.4,"confidence":0.95})"},
        {"Sample size to estimate a mean with a maximum error of 3 at 90% confidence when sigma = 12?", "SOLVED",
         "sample_size_mean", R"({"sigma":12,"margin":3,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A label before a list parted by blanks or semicolons names the whole list,
// even when the label is a symbol of another capability; lists numbered 1),
// 2), ... keep their numbers out of the values.
TEST(StatisticsAsk, LabelsAndNumbersBeforeLists) {
    const ReplyCase cases[] = {
        {"Sample variance of the readings r: 12 15 11 14 13", "SOLVED", "sample_variance", R"({"x":[12,15,11,14,13]})"},
        {"Welch t-test. a = 5.1 4.8 5.5 5.0 5.3; b = 4.2 4.6 4.1 4.4 4.0", "SOLVED", "welch_t_test",
         R"({"x":[5.1,4.8,5.5,5.0,5.3],"y":[4.2,4.6,4.1,4.4,4.0]})"},
        {"Kruskal-Wallis test. Site A: 4; 7; 5; 6. Site B: 9; 8; 11; 10. Site C: 3; 5; 4; 2.", "SOLVED",
         "kruskal_wallis", R"({"g1":[4,7,5,6],"g2":[9,8,11,10],"g3":[3,5,4,2]})"},
        {"One-way ANOVA on three groups: 1) 8 9 7 10, 2) 12 14 13 11, 3) 9 8 10 9", "SOLVED", "one_way_anova",
         R"({"g1":[8,9,7,10],"g2":[12,14,13,11],"g3":[9,8,10,9]})"},
        {"One-way ANOVA on three groups: 1) 8, 9, 7, 10 2) 12, 14, 13, 11 3) 9, 8, 10, 9", "SOLVED", "one_way_anova",
         R"({"g1":[8,9,7,10],"g2":[12,14,13,11],"g3":[9,8,10,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count followed by "times" is the frequency of the value before it,
// whatever words stand between the two.
TEST(StatisticsAsk, FrequenciesWrittenAsTimes) {
    const ReplyCase cases[] = {
        {"Trees per plot: 2 trees 4 times, 3 trees 9 times, 4 trees 5 times. Mean and standard deviation of the "
         "frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[2,3,4],"f":[4,9,5]})"},
        {"Pages read per evening: 10 pages came 3 times, 20 pages came 6 times, 30 pages came 2 times. Mean and "
         "standard deviation of the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[10,20,30],"f":[3,6,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A range in brackets after a label, the two ends of a scale explained in
// words and "out of" a top mark after a list tell the scale of the listed
// values, when one list lies whole within it; a scale a value overflows stays
// unread.
TEST(StatisticsAsk, NumbersThatGiveTheScaleOfListedValues) {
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

// A negated choice of two names the other one: "not assumed", "without
// assuming", "do not pool" give Welch.
TEST(StatisticsAsk, ANegatedChoiceNamesTheOther) {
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

// "the late rate is 6%": the words before "is" and a placed number name
// that value in the user's words and ask for nothing.
TEST(StatisticsAsk, TheUsersNameOfAPlacedValue) {
    const ReplyCase cases[] = {
        {"What is the chance of at most 2 late trains out of 18 if the late rate is 6%?", "SOLVED", "binomial_at_most",
         R"({"n":18,"k":2,"p":0.06})"},
        {"Probability of at least 1 cracked tile in a box of 30 when the crack rate is 2 percent", "SOLVED",
         "binomial_at_least", R"({"n":30,"k":1,"p":0.02})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I want to know the ...", "we need to know ...": the verb of learning
// after "want to" opens the request; what follows is the asked quantity.
TEST(StatisticsAsk, AWishToKnowOpensTheRequest) {
    const ReplyCase cases[] = {
        {"I have the ages of 9 runners: 31, 28, 35, 40, 29, 33, 38, 27, 30. I want to know the average age.", "SOLVED",
         "mean", R"({"x":[31,28,35,40,29,33,38,27,30]})"},
        {"We need to know the 90% confidence interval of the mean for these weights: 5.1, 4.8, 5.3, 5.0, 4.9, 5.2.",
         "SOLVED", "ci_mean_t", R"({"x":[5.1,4.8,5.3,5.0,4.9,5.2],"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists labelled by the symbols of a capability's own list inputs are its
// variables, not the rows of one table.
TEST(StatisticsAsk, ListsLabelledByInputSymbols) {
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

// One value after each of several different capitalised names makes one
// list; names that are words of an input stay labels of single values.
TEST(StatisticsAsk, ValuesEachAfterTheirOwnName) {
    const ReplyCase cases[] = {
        {"Calls answered per day: Mon 52, Tue 47, Wed 61, Thu 55. Find the range.", "SOLVED", "range",
         R"({"x":[52,47,61,55]})"},
        {"Defects per batch: Jan 6; Feb 3; Mar 8; Apr 5; May 4. Build a c chart.", "SOLVED", "c_chart",
         R"({"counts":[6,3,8,5,4]})"},
        {"Goals this season: Ola 9, Piet 4, Rui 7, Sam 12. Sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[9,4,7,12]})"},
        {"Mean 40, Sd 6, N 16. Find the 90% confidence interval for the mean.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":40,"s":6,"n":16,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Fractions written with a slash are chances where a list holds
// probabilities, and each list keeps its place in the question's order.
TEST(StatisticsAsk, ChancesWrittenAsFractions) {
    const ReplyCase cases[] = {
        {"Y takes 0, 5, 10 with probabilities 1/2, 1/4, 1/4. Find E(Y) and Var(Y).",
         "SOLVED", "discrete_random_variable", R"({"x":[0,5,10],"p":[0.5,0.25,0.25]})"},
        {"A wheel pays 1, 3, 9 dollars with probabilities 3/8, 1/4 and 3/8. Expected value and variance?", "SOLVED",
         "discrete_random_variable", R"({"x":[1,3,9],"p":[0.375,0.25,0.375]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance stated for one outcome and asked about the other ("makes 90% of
// her free throws ... misses at least one") is not the stated chance; a
// chance stated for the failing outcome itself reads as it stands.
TEST(StatisticsAsk, AChanceAskedAboutTheOtherOutcome) {
    const ReplyCase cases[] = {
        {"A goalkeeper saves 30% of shots. Over 6 shots, what is the probability he fails at least once?",
         "NEEDS_INPUT", "probability_at_least_one", R"({"p":0.3,"n":6})"},
        {"An archer hits the target 90% of the time. She shoots 4 arrows. What is the probability she misses at "
         "least one?",
         "NEEDS_INPUT", "probability_at_least_one", R"({"p":0.9,"n":4})"},
        {"Each of 7 pumps fails on a given day with probability 0.02, independently. What is the probability that at "
         "least one fails?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number joined by a hyphen to a capital-letter code names a thing ("pump
// P-40", "form RX-7"); it is no value, and the values around it still read.
TEST(StatisticsAsk, NumbersInsideCodesThatNameThings) {
    const ReplyCase cases[] = {
        {"Router R-5 drops on average 1.5 packets per minute. What is the probability that it drops exactly 3 "
         "packets in a minute?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":3})"},
        {"Cable spools from run CS-4410 have a mean length of 305 m and a standard deviation of 6 m. For a random "
         "sample of 36 spools, what is the probability that the sample mean is above 307 m?",
         "SOLVED", "sample_mean_probability_above", R"({"x":307,"mu":305,"sigma":6,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A whole number after a singular naming word that opens a sentence or
// follows a preposition names a ward, line or heat and counts nothing; a
// number heading a list after such a word still reads as data.
TEST(StatisticsAsk, LabelNumbersAfterANamingWord) {
    const ReplyCase cases[] = {
        {"Trucks loaded on line 5 weigh on average 12 tonnes per truck, exponentially "
         "distributed. What is the probability that a truck weighs less than 9 tonnes?",
         "SOLVED", "exponential_probability_below", R"({"x":9,"mean":12})"},
        {"A swimmer in heat 4 clocked 58.3 seconds; the heat's mean was 60.1 s with a standard deviation of 0.9 s. "
         "Find the z-score of her time.",
         "SOLVED", "z_score", R"({"x":58.3,"mu":60.1,"sigma":0.9})"},
        {"weights per batch: batch 1 = 12, 14, 13; batch 2 = 15, 11, 16; batch 3 = 14, 12, 13. one-way ANOVA?",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,13],"g2":[15,11,16],"g3":[14,12,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test H0: ..." asks for the test of the null it writes out; a bound event
// on a placed count written alone ("at most 2 ...") asks for its probability.
// Values left out still leave the form open.
TEST(StatisticsAsk, ATestedNullAndABareEventAreRequests) {
    const ReplyCase cases[] = {
        {"A sample of 49 cans has mean fill 351 ml; sigma is known to be 7 ml. Test H0: mu = 355.", "SOLVED",
         "z_test_mean", R"({"xbar":351,"mu0":355,"sigma":7,"n":49})"},
        {"Given: 58 successes in 90 trials. Test H0: p = 0.5 against p > 0.5.", "SOLVED", "proportion_z_test",
         R"({"x":58,"n":90,"p0":0.5,"alternative":"greater"})"},
        {"Test H0: mu = 20 for a sample with mean 21.3.", "NEEDS_INPUT", "z_test_mean", R"({"xbar":21.3,"mu0":20})"},
        {"exactly 2 accidents in a week at a junction that averages 1.4 accidents a week", "SOLVED", "poisson_exactly",
         R"({"lam":1.4,"k":2})"},
        {"at least 3 defective out of 15 items when 10% are defective", "SOLVED", "binomial_at_least",
         R"({"n":15,"k":3,"p":0.1})"},
        {"at most 2 faulty chips in a batch of 12 when each is faulty with probability 0.08", "SOLVED",
         "binomial_at_most", R"({"n":12,"k":2,"p":0.08})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With the MTBF or the mean placed, the words of the rate it stands for
// ("failure", "unit") describe that value; they leave no input unread.
TEST(StatisticsAsk, TheOtherFormOfAPlacedRate) {
    const ReplyCase cases[] = {
        {"A motor has an MTBF of 4000 hours. What is the probability it runs 1000 hours without failure?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"mtbf":4000})"},
        {"Service lives are exponential with mean 900 hours. What is the probability a unit lasts longer than 1200 "
         "hours?",
         "SOLVED", "exponential_probability_above", R"({"x":1200,"mean":900})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A ticket that drops its subject ("Need ...", "Want ...") asks for what
// follows, as "I need" does.
TEST(StatisticsAsk, ARequestWithoutItsSubject) {
    const ReplyCase cases[] = {
        {"Scratches per panel: 2, 4, 1, 3, 5, 2, 3, 4, 2, 3. Need the c chart centre line and control limits.",
         "SOLVED", "c_chart", R"({"counts":[2,4,1,3,5,2,3,4,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "W ~ Pois(3)", "Y ~ Bin(12, 0.4)": a family's short name after "~" finds
// that family's capabilities, as its full name does.
TEST(StatisticsAsk, AFamilyWrittenByItsShortName) {
    const ReplyCase cases[] = {
        {"W ~ Po(3.5). Find P(W <= 2).", "SOLVED", "poisson_at_most", R"({"lam":3.5,"k":2})"},
        {"W ~ Pois(3). P(W >= 4)?", "SOLVED", "poisson_at_least", R"({"lam":3,"k":4})"},
        {"Y ~ Bin(12, 0.4). P(Y = 3) = ?", "SOLVED", "binomial_exactly", R"({"n":12,"k":3,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "p0 .45": a subscripted symbol right before a number states that input,
// so a terse test request is read even when it names no result.
TEST(StatisticsAsk, ASubscriptedSymbolBeforeItsValue) {
    const ReplyCase cases[] = {
        {"2-sided prop z test: 47 of 120, p0 .45", "NEEDS_INPUT", "proportion_z_test",
         R"({"x":47,"n":120,"p0":0.45})"},
        {"two prop z test: x1 45 n1 150, x2 30 n2 160", "SOLVED", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":30,"n2":160})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean, SD and size per group, with no list of values: the method named is
// read in its summary-statistics form, not as the one that needs raw data;
// written lists still go to the raw-data form.
TEST(StatisticsAsk, SummariesOfGroupsWithoutTheirData) {
    const ReplyCase cases[] = {
        {"Two shops, Welch test please: shop 1 average basket 23.5 euros, SD 6.1, 40 receipts; shop 2 average "
         "basket 27.0 euros, SD 7.4, 38 receipts.",
         "NEEDS_INPUT", "t_test_summary_statistics",
         R"({"m1":23.5,"s1":6.1,"n1":40,"m2":27.0,"s2":7.4,"n2":38,"variance":"welch"})"},
        {"Pooled t-test for line A 5.2, 5.6, 4.9, 5.1 and line B 4.7, 4.4, 4.9, 4.6", "SOLVED",
         "t_test_two_sample_pooled", R"({"x":[5.2,5.6,4.9,5.1],"y":[4.7,4.4,4.9,4.6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "k or less" says "at most" as "k or fewer" does, and a "cdf" is the
// cumulative probability up to k.
TEST(StatisticsAsk, AnUpperBoundSaidAsOrLess) {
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

// "different from 4 g", "greater than 80", "above the 2% target", "against
// 12.5": the one value a test compares its data with is the hypothesised
// value; two values so compared, or a count after "than", are not read so.
TEST(StatisticsAsk, TheValueATestComparesWith) {
    const ReplyCase cases[] = {
        {"Weights of 7 tins: 401, 398, 405, 396, 403, 399, 402 g. Is the standard deviation of the weights different "
         "from 4 g? Use a chi-square test.",
         nullptr, "chi_square_variance_test",
         R"({"x":[401,398,405,396,403,399,402],"sigma0":4,"alternative":"two-sided"})"},
        {"one sample t test: are the scores 81 77 86 90 74 83 greater than 75?", nullptr, "t_test_one_sample",
         R"({"x":[81,77,86,90,74,83],"mu0":75,"alternative":"greater"})"},
        {"Run a one-sample t-test of 12.9, 12.1, 12.6, 13.0, 12.4 against 12.5.", nullptr, "t_test_one_sample",
         R"({"x":[12.9,12.1,12.6,13.0,12.4],"mu0":12.5})"},
        {"In a lot of 900 parts, 27 were defective. Is the defect rate above the 2% target? One-proportion z-test.",
         nullptr, "proportion_z_test", R"({"x":27,"n":900,"p0":0.02,"alternative":"greater"})"},
        {"one sample t test: is the mean of 81 77 86 90 74 83 greater than 75 or less than 90?", "NEEDS_INPUT",
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With a sample's count and size read, the one share stated beside them is
// the reference proportion tested; a level's share is not, and two shares
// leave the doubt.
TEST(StatisticsAsk, TheShareAProportionIsTestedAgainst) {
    const ReplyCase cases[] = {
        {"Nationally, 15% of adults smoke. In our town 52 of 300 adults smoke. Does our rate differ? One-proportion "
         "z-test.",
         "SOLVED", "proportion_z_test", R"({"x":52,"n":300,"p0":0.15,"alternative":"two-sided"})"},
        {"About 8% of bulbs fail early, the maker says. We tested 400 bulbs and 45 failed early. Test at the 1% "
         "significance level whether the rate is higher.",
         "SOLVED", "proportion_z_test", R"({"x":45,"n":400,"p0":0.08,"alternative":"greater"})"},
        {"Nationally, 15% of adults smoke and 20% vape. In our town 52 of 300 adults smoke. Does our rate differ? "
         "One-proportion z-test.",
         "NEEDS_INPUT", "proportion_z_test", R"({"x":52,"n":300,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "μ₀ = 68", "σ0 = 0.2": a Greek letter with the subscript zero names the
// hypothesised value, as "mu0" and "sigma0" do.
TEST(StatisticsAsk, AGreekLetterWithSubscriptZero) {
    const ReplyCase cases[] = {
        {"n = 36, x̄ = 70.5, μ₀ = 68, σ = 9. z test, upper-tailed p-value?", "SOLVED",
         "z_test_mean", R"({"xbar":70.5,"mu0":68,"sigma":9,"n":36,"alternative":"greater"})"},
        {"chi-square test for a variance: data 5.1, 4.8, 5.6, 5.3, 4.9, 5.2; σ0 = 0.2; two-sided", "SOLVED",
         "chi_square_variance_test", R"({"x":[5.1,4.8,5.6,5.3,4.9,5.2],"sigma0":0.2,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "certified at 50.00 mm", "should be 500 mL": a norm the data are held to
// is the hypothesised value, as a claim is.
TEST(StatisticsAsk, ANormTheDataAreHeldTo) {
    const ReplyCase cases[] = {
        {"A gauge block is certified at 50.00 mm. Five readings: 50.02, 49.99, 50.03, 50.01, 50.04. One-sample "
         "t-test, two-sided.",
         "SOLVED", "t_test_one_sample", R"({"x":[50.02,49.99,50.03,50.01,50.04],"mu0":50.00,"alternative":"two-sided"})"},
        {"The mean fill should be 500 mL. Six bottles held 498, 502, 495, 497, 499, 496 mL. Is the mean fill lower? "
         "One-sample t-test.",
         "SOLVED", "t_test_one_sample", R"({"x":[498,502,495,497,499,496],"mu0":500,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one-sided" names the number of tails, not the side: with a side word beside
// it the side is read, without one the side stays open.
TEST(StatisticsAsk, OneSidedWithOrWithoutItsSide) {
    const ReplyCase cases[] = {
        {"prop test 52 out of 130 p0 .35 one-tailed upper", "SOLVED", "proportion_z_test",
         R"({"x":52,"n":130,"p0":0.35,"alternative":"greater"})"},
        {"one sample t test, mu0 = 20, one-sided, data 19.1 21.4 20.8 22.0 19.7 21.1", "NEEDS_INPUT",
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Which one" picks a thing, "do people mean" asks what words mean and
// "write a poem" asks for prose: without data none asks a capability for a
// number, though "one", "mean" and "range" are words of capability names.
// With data stated, the mean is read.
TEST(StatisticsAsk, PronounsVerbsAndProseNameNoCapability) {
    const ReplyCase cases[] = {
        {"My sister gave me a sample of 4 teas, which one should I drink at night?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What do people mean when they call a holiday a sample of the good life?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What did you mean by the distribution of seats in parliament?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What do you mean by the mean of 3, 5 and 8?", "SOLVED", "mean", R"({"x":[3,5,8]})"},
        // Asked to write prose, a story with a range or a mean in it asks for no number.
        {"The range of flavours we sell went from 9 to 15 last year; please draft a blog post about it.",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"Compose a poem about the mean temperature in July.", "OUT_OF_SCOPE", nullptr, "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A unit written with a slash or a product mark ("mg/dL", "N·m") and a
// number in scientific notation ("3 × 10⁻⁴") are how values are written,
// not arithmetic asked for; "3/4" among the values still is.
TEST(StatisticsAsk, UnitsAndPowersOfTenAreNotArithmetic) {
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

// A statistic asked by its usual letter or written out as its formula:
// "σ" is a population's standard deviation and "σ²" its variance, and the
// operators of a formula with a sum or a root are notation, not arithmetic.
TEST(StatisticsAsk, StatisticsAskedByTheirLetterOrFormula) {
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

// Numbers dictated in words: the digits after "point" are decimals, and a
// list said with blanks ends with the value after its "and".
TEST(StatisticsAsk, NumbersDictatedInWords) {
    const ReplyCase cases[] = {
        {"a bakery sells on average three point two cakes an hour whats the chance of exactly five in an hour",
         "SOLVED", "poisson_exactly", R"({"lam":3.2,"k":5})"},
        {"levene test group one eleven fourteen twelve sixteen group two nine seventeen eight nineteen group three twelve "
         "thirteen fifteen eleven",
         "SOLVED", "levene_test", R"({"g1":[11,14,12,16],"g2":[9,17,8,19],"g3":[12,13,15,11]})"},
        {"binomial n twenty p zero point zero five probability of exactly two", "SOLVED", "binomial_exactly",
         R"({"n":20,"k":2,"p":0.05})"},
        {"whats the median of four nine six eleven and seven", "SOLVED", "median", R"({"x":[4,9,6,11,7]})"},
        {"range of 12 15 9 21 and 17", "SOLVED", "range", R"({"x":[12,15,9,21,17]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The age a reliability or a survival is asked at, told by the words around
// it: a time before which failure is asked about, a span named and then "of",
// a one-letter function applied to the time, or the unit before the number.
TEST(StatisticsAsk, TheTimeAReliabilityIsAskedAt) {
    const ReplyCase cases[] = {
        {"Gear life is Weibull with shape 2.4 and characteristic life 9,000 hours. What fraction of gears is still "
         "working by 3,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.4,"eta":9000,"t":3000})"},
        {"Gear life is Weibull with shape 2.4 and characteristic life 9,000 hours. What fraction of gears fails "
         "before 3,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.4,"eta":9000,"t":3000})"},
        {"Hinge life follows a Weibull law with beta = 1.3 and eta = 700 cycles. Find R(250).", "SOLVED",
         "weibull_reliability", R"({"beta":1.3,"eta":700,"t":250})"},
        {"A relay has an MTBF of 3,000 hours. Find its reliability for a mission of 200 hours.", "SOLVED",
         "exponential_reliability", R"({"t":200,"mtbf":3000})"},
        {"Kaplan-Meier: follow-up months 3, 5, 8, 8, 12, 15 with status 1, 0, 1, 1, 0, 1 (1 = relapse, 0 = "
         "censored). What is the survival at month 10?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,8,12,15],"events":[1,0,1,1,0,1],"t":10})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(1 is died, 0 is still alive)", "failed (1) or still running (0)": with
// the statuses placed, the 0 and 1 that explain them state no value.
TEST(StatisticsAsk, TheKeyToEventStatuses) {
    const ReplyCase cases[] = {
        {"Lifetimes in weeks 2, 6, 7, 9, 11, 14; status 1, 1, 0, 1, 0, 1 (1 is died, 0 is still alive). "
         "Kaplan-Meier survival at week 8?",
         "SOLVED", "kaplan_meier", R"({"times":[2,6,7,9,11,14],"events":[1,1,0,1,0,1],"t":8})"},
        {"Kaplan-Meier survival at 20 days. Days 4, 9, 13, 18, 25, 31, failed (1) or still running (0) 1, 1, 0, "
         "1, 1, 0.",
         "SOLVED", "kaplan_meier", R"({"times":[4,9,13,18,25,31],"events":[1,1,0,1,1,0],"t":20})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "stands as long as at least 5 of them hold", "keeps running while at least
// 3 are up": the count is the condition for a whole to work, which a count of
// successes does not answer at once.
TEST(StatisticsAsk, ACountThatKeepsAWholeWorking) {
    const ReplyCase cases[] = {
        {"A tower is held by 8 guy wires and stands as long as at least 5 of them hold. Each wire holds with "
         "probability 0.9. What is the chance the tower stands?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":5,"r":0.9})"},
        {"Our cluster has 5 servers and keeps running while at least 3 are up. Each server is up 95% of the time. "
         "What is the chance the cluster is running?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"A machine part passes inspection with probability 0.9. In a batch of 10, what is the probability that "
         "at least 8 pass?",
         "SOLVED", "binomial_at_least", R"({"n":10,"k":8,"p":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A system's arrangement told in words: one working part enough is a
// parallel system, every part needed a series one.
TEST(StatisticsAsk, AnArrangementToldInWords) {
    const ReplyCase cases[] = {
        {"Two water pumps back each other up; either one working keeps the tank full. Their reliabilities are 0.9 "
         "and 0.8. What is the chance the tank stays full?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.8]})"},
        {"A rover has three radios, 0.7, 0.8 and 0.6 reliable, and at least one of them must work to reach Earth. "
         "What is the chance it can reach Earth?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.7,0.8,0.6]})"},
        {"A kiosk works only if its printer (0.95), screen (0.99) and card reader (0.97) all work. How reliable is "
         "the kiosk?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.99,0.97]})"},
        // A failure of at least one part is not the chance that one works.
        {"Three parts have reliabilities 0.9, 0.95 and 0.99. What is the probability that at least one of them "
         "fails?",
         "NEEDS_INPUT", "series_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A test's power asked as the everyday chance of detecting an effect, a
// design named with a digit ("1-sample"), and a stated value of the other
// capability's result (a size per group beside a power, a power beside a
// size) say which of the power and sample-size capabilities is meant.
TEST(StatisticsAsk, PowerAndSampleSizeAskedInEverydayWords) {
    const ReplyCase cases[] = {
        {"With 64 measurements, what is the chance of detecting a shift of 0.35 standard deviations with a one-sample z "
         "test at the 1% level?",
         "SOLVED", "power_one_sample_z", R"({"d":0.35,"n":64,"alpha":0.01})"},
        {"Two groups of 50 each; if the effect is d = 0.4, how likely is a two-sample z test at alpha 0.05 to detect it?",
         "SOLVED", "power_two_sample_z", R"({"d":0.4,"n":50,"alpha":0.05})"},
        {"With 64 measurements and a shift of 0.35 standard deviations, what is the chance that the mean exceeds 10?",
         "NEEDS_INPUT", "sample_mean_probability_above", nullptr},
        {"power of a 1-sample z test: d = 0.5, n = 30, alpha = 0.05", "SOLVED", "power_one_sample_z",
         R"({"d":0.5,"n":30,"alpha":0.05})"},
        {"2-sample z test power, d = 0.6, n = 25 per group, alpha = 0.01", "SOLVED", "power_two_sample_z",
         R"({"d":0.6,"n":25,"alpha":0.01})"},
        {"With 40 per group and effect size d = 0.5 at alpha 0.05 two-sided, what is the power?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.05,"alternative":"two-sided"})"},
        {"For 90% power, how many subjects per group for an effect size of 0.4 at alpha 0.05?", "SOLVED",
         "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9})"},
        {"Find the sample size per group to compare two means for effect size 0.5 at significance level 0.05.",
         "NEEDS_INPUT", "sample_size_two_means", R"({"d":0.5,"alpha":0.05})"},
        {"d = 0.5, alpha = 0.05, 1 - beta = 0.8: sample size per group?", "SOLVED", "sample_size_two_means",
         R"({"d":0.5,"alpha":0.05,"power":0.8})"},
        {"Two classes, each with 30 pupils; the effect is d = 0.5. Power of a two-sample z test at alpha 0.05?", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An effect told as a hypothesised and a true mean, or as two means, beside a
// standard deviation is their difference in standard deviations: (52 - 50) / 8
// = 0.25 and (6 - 4) / 4 = 0.5.
TEST(StatisticsAsk, AnEffectToldAsTwoMeansAndASpread) {
    const ReplyCase cases[] = {
        {"One-sample z test of H0: mu = 50 with sigma = 8, n = 25 and alpha = 0.05. What is the power if the true mean "
         "is 52?",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":25,"alpha":0.05})"},
        {"Two diets: expected mean losses of 4 and 6 kg with a standard deviation of 4 kg. How many people per diet for "
         "80% power at alpha 0.05?",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A margin of error said in words: percentage points of a share, "precision
// ±5%", "no more than 4 percentage points", "within half a metre"; a margin
// of 2 units is no margin on a share, and a missing spread stays missing.
TEST(StatisticsAsk, MarginsOfErrorSaidInWords) {
    const ReplyCase cases[] = {
        {"How many voters to poll to estimate the share backing a proposal to within 3 points at 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"Sample size for a proportion: precision ±5%, 90% confidence, expected 20%.", "SOLVED",
         "sample_size_proportion", R"({"margin":0.05,"confidence":0.9,"p":0.2})"},
        {"How many accounts must we audit to estimate the error proportion with an error of no more than 4 percentage "
         "points at 99% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.04,"confidence":0.99})"},
        {"How many trees must I measure to estimate their mean height within half a metre at 95% confidence, if the SD "
         "is 3 m?",
         "SOLVED", "sample_size_mean", R"({"sigma":3,"margin":0.5,"confidence":0.95})"},
        {"How many bags to estimate the mean weight within 2 g at 95% confidence?", "NEEDS_INPUT", "sample_size_mean",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The runs of a two-level design named by their factors' levels after or
// before each response ("20 with both factors low", "A only 18", "neither
// factor on 14"); a run named twice leaves the responses unread.
TEST(StatisticsAsk, FactorialRunsNamedByTheirLevels) {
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
TEST(StatisticsAsk, BlocksMustBeSaidForABlockedAnalysis) {
    const ReplyCase cases[] = {
        {"anova: 5 6 8 | 7 9 10 | 4 5 9", "SOLVED", "one_way_anova", R"({"g1":[5,6,8],"g2":[7,9,10],"g3":[4,5,9]})"},
        {"randomized block anova, blocks as rows: 5 6 8 | 7 9 10 | 4 5 9", "SOLVED", "randomized_block_anova",
         R"({"data":[[5,6,8],[7,9,10],[4,5,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "2 cubed", "2-level", "2 by 2": the size of a two-level design said in
// words names the design; its numbers are no responses.
TEST(StatisticsAsk, TheSizeOfATwoLevelDesignInWords) {
    const ReplyCase cases[] = {
        {"Effects of a 2 cubed design, standard order: 5, 7, 6, 9, 5, 8, 6, 10", "SOLVED", "factorial_2x2x2_effects",
         R"({"y":[5,7,6,9,5,8,6,10]})"},
        {"Main effects and interaction of a 2-level experiment with 2 factors; responses in Yates order 40, 46, 43, 55",
         "SOLVED", "factorial_2x2_effects", R"({"y":[40,46,43,55]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "n = ?", "n per group = ?", "Required n", "n for a proportion": the main
// result's symbol written as the unknown asks for it. An estimate written
// with a hat ("p̂ = 0.1") is that letter's value, never a planning spread.
TEST(StatisticsAsk, TheSizeAskedByItsSymbol) {
    const ReplyCase cases[] = {
        {"Required n for a mean: sigma = 6, E = 1.5, 95% confidence", "SOLVED", "sample_size_mean",
         R"({"sigma":6,"margin":1.5,"confidence":0.95})"},
        {"d = 0.4, alpha = 0.05, power = 0.9, n per group = ?", "SOLVED", "sample_size_two_means",
         R"({"d":0.4,"alpha":0.05,"power":0.9})"},
        {"n for a proportion: E = 0.05, 95% CI, p-hat = 0.2", "SOLVED", "sample_size_proportion",
         R"({"margin":0.05,"confidence":0.95,"p":0.2})"},
        // The planning guess of p tells the proportion's sample size from the mean's.
        {"n for estimating a share: E = 0.02, confidence 0.99, planning p\u0302 = 0.1", "SOLVED",
         "sample_size_proportion", R"({"margin":0.02,"confidence":0.99,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "confidence 95": a usual confidence percentage written without its sign
// after the word is the level as a fraction; an unusual number is not.
TEST(StatisticsAsk, AConfidencePercentageWithoutItsSign) {
    const ReplyCase cases[] = {
        {"sample size for a mean, sd 10, margin of error 2, confidence 95", "SOLVED", "sample_size_mean",
         R"({"sigma":10,"margin":2,"confidence":0.95})"},
        {"sample size for a mean, sd 10, margin of error 2, confidence 93", "INVALID_INPUT", "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "North: rice 30, wheat 20; South: rice 15, wheat 25": each count named by
// its column before it, a row after its label and colon, is a contingency
// table; rows after a named one may give bare counts in the same order.
// Columns named differently from row to row make no table.
TEST(StatisticsAsk, CountsNamedBeforeThemInTableRows) {
    const ReplyCase cases[] = {
        {"Is diet linked to region? North: rice 30, wheat 20, maize 10; South: rice 15, wheat 25, maize 20. "
         "Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,20,10],[15,25,20]]})"},
        {"Opinion by age group. Young: agree 12, neutral 8, disagree 5. Middle: 10, 9, 6. Old: 7, 7, 11. "
         "Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[12,8,5],[10,9,6],[7,7,11]]})"},
        {"Is fruit choice related to class? Class 1: apples 14 pears 9, class 2: apples 6 pears 15. Chi-square test "
         "of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[14,9],[6,15]]})"},
        {"North: rice 30, wheat 20; South: beans 15, corn 25. Chi-square test of independence.", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups' summaries told in words: a size after "size" or before a
// counted noun ("18 male runners"), a deviation after a currency sign, the
// groups named by one word numbered 1 and 2 ("lab 1 ... lab 2"), and a
// sample mean or deviation written with its group's number ("x̄1", "sd2").
TEST(StatisticsAsk, TwoGroupsSummariesToldInWords) {
    const ReplyCase cases[] = {
        {"A two-sample test on summaries: 18 male runners averaged 41.2 min (SD 3.9); 22 female runners averaged 44.0 "
         "min (SD 4.4). Pooled variance. Is there a difference?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":41.2,"s1":3.9,"n1":18,"m2":44.0,"s2":4.4,"n2":22,"variance":"pooled"})"},
        {"Shop X: average bill $31.40, standard deviation $6.20, 45 receipts. Shop Y: average bill $28.90, standard "
         "deviation $7.10, 50 receipts. Variances assumed unequal. Test whether the mean bills differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":31.40,"s1":6.20,"n1":45,"m2":28.90,"s2":7.10,"n2":50,"variance":"welch","alternative":"two-sided"})"},
        {"Lab 1 reported mean 7.4 (SD 0.6, n = 16) and lab 2 reported mean 7.0 (SD 0.9, n = 19). Welch t-test, "
         "two-sided.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":7.4,"s1":0.6,"n1":16,"m2":7.0,"s2":0.9,"n2":19,"variance":"welch","alternative":"two-sided"})"},
        {"x̄1 = 12.5, sd1 = 2.1, n1 = 20; x̄2 = 11.2, sd2 = 2.6, n2 = 24; variances are equal; H1: μ1 > μ2",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":12.5,"s1":2.1,"n1":20,"m2":11.2,"s2":2.6,"n2":24,"variance":"pooled","alternative":"greater"})"},
        {"Two-sample t-test from summary statistics: mean 14.1, SD 2.2, 20 plots; mean 12.9, SD 2.8, 24 plots. The "
         "variances are equal. Test whether the means differ.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14.1,"s1":2.2,"n1":20,"m2":12.9,"s2":2.8,"n2":24,"variance":"pooled","alternative":"two-sided"})"},
        {"Are older drivers slower to react? Group 1 (older): mean 0.82 s, sd 0.11 s, n 25. Group 2 (younger): mean "
         "0.74 s, sd 0.09 s, n 28. Welch test, one-sided, greater.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":0.82,"s1":0.11,"n1":25,"m2":0.74,"s2":0.09,"n2":28,"variance":"welch","alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Shares written as percentages that make up the whole are the expected
// proportions of a goodness-of-fit test; two such sets leave the choice open.
TEST(StatisticsAsk, PercentSharesAreExpectedProportions) {
    const ReplyCase cases[] = {
        {"The spinner should land on red, green and blue 50%, 30% and 20% of the time. In 200 spins we saw red 92, "
         "green 64, blue 44. Chi-square goodness of fit.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[92,64,44],"proportions":[0.5,0.3,0.2]})"},
        {"Rates of 30%, 30% and 40% were expected. Observed: 25, 41, 34. Goodness of fit test.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[25,41,34],"proportions":[0.3,0.3,0.4]})"},
        {"Last year the shares were 50%, 30% and 20%; this year the plan is 40%, 40% and 20%. Counts: 92, 64, 44. "
         "Chi-square goodness of fit.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stated alternative hypothesis asks for a test, which tells a test from
// an interval of the same inputs.
TEST(StatisticsAsk, AStatedHypothesisAsksForTheTest) {
    const ReplyCase cases[] = {
        {"H0: p = 0.2, H1: p > 0.2; 45 successes out of n = 180. z = ?", "SOLVED", "proportion_z_test",
         R"({"x":45,"n":180,"p0":0.2,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A row label and its colon open the next row even without a mark between
// rows ("row1: 4, 10 row2: 9, 3"), and a group's size told beside a table of
// counts is a row's total; a number that totals nothing stays unplaced.
TEST(StatisticsAsk, TableRowsByTheirLabelsAndTheirTotals) {
    const ReplyCase cases[] = {
        {"fisher exact test, 2x2 table row1: 4, 10 row2: 9, 3", "SOLVED", "fisher_exact_test",
         R"({"table":[[4,10],[9,3]]})"},
        {"chi-square test of independence: row 1: 20 15 10 row 2: 12 18 25", "SOLVED", "chi_square_independence",
         R"({"table":[[20,15,10],[12,18,25]]})"},
        {"Of 30 patients, 12 treated and 18 controls. Treated: 9 improved, 3 did not. Controls: 6 improved, 12 did "
         "not. Fisher's exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,3],[6,12]]})"},
        {"Of 31 patients, 13 treated and 18 controls. Treated: 9 improved, 3 did not. Controls: 6 improved, 12 did "
         "not. Fisher's exact test.",
         "NEEDS_INPUT", "fisher_exact_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "14 infections among 210 patients", "7 jams in 500 runs": a count and the
// things it is counted among are a count of a total; a count in a stretch of
// time is a rate, not a share.
TEST(StatisticsAsk, ACountAmongItsTotal) {
    const ReplyCase cases[] = {
        {"Infection rates: ward C had 14 infections among 210 patients, ward D had 6 among 230. Two-proportion "
         "z-test, two-sided.",
         "SOLVED", "two_proportion_z_test", R"({"x1":14,"n1":210,"x2":6,"n2":230,"alternative":"two-sided"})"},
        {"Can we say the new machine jams less often? New machine: 7 jams in 500 runs; old machine: 19 jams in 520 "
         "runs. Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":7,"n1":500,"x2":19,"n2":520,"alternative":"less"})"},
        {"Two-proportion z-test: line A had 5 stoppages in 20 hours, line B had 9 stoppages in 24 hours.",
         "NEEDS_INPUT", "two_proportion_z_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Beside a table of counts, "not infected" or "yes / no" names the other
// category of a pair whose plain word is written too; a negation that sets a
// condition on the data still leaves its doubt.
TEST(StatisticsAsk, ANegationNamingTheOtherCategoryOfATable) {
    const ReplyCase cases[] = {
        {"A clinic records infections: with dressing P 3 of 16 wounds became infected, with dressing Q 10 of 15. "
         "Fisher's exact test. Rows: P, Q; columns: infected, not infected.",
         "SOLVED", "fisher_exact_test", R"({"table":[[3,13],[10,5]]})"},
        {"Given the contingency table, rows = member / non-member, columns = answer yes / no: row 1: 40, 25; row 2: "
         "22, 48. Find chi-square and p.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[22,48]]})"},
        {"Chi-square test of independence, but do not use the first row: row 1: 40, 25; row 2: 22, 48; row 3: 10, "
         "12.",
         "NEEDS_INPUT", "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With the paired lists read, the one number left in the sentence that asks
// for a prediction is the point to predict at, whatever unit stands by it;
// two such numbers leave it open. A prediction asked of the line with no
// point stays open too, and "predicting y from x" only names the model.
TEST(StatisticsAsk, ThePointAPredictionIsAskedAt) {
    const ReplyCase cases[] = {
        {"Machines aged 1, 2, 3, 4, 5 years cost 110, 135, 170, 190, 230 dollars a year to maintain. Using the "
         "least-squares line, predict the cost for a machine aged 6 years.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[110,135,170,190,230],"x0":6})"},
        {"dose 5 10 15 20 25 mg, response 11 18 26 31 40 - with a straight line fit, what's the predicted response "
         "at 12 mg",
         "SOLVED", "regression_prediction", R"({"x":[5,10,15,20,25],"y":[11,18,26,31,40],"x0":12})"},
        {"Shelf space 2, 4, 6, 8, 10 metres; sales 30, 41, 55, 62, 75. Using the regression line, which sales can we "
         "expect with 7 or 9 metres?",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[30,41,55,62,75]})"},
        {"Yearly sales for years 1, 2, 3, 4, 5 were 40, 44, 47, 53, 56. What will the least squares line predict?",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[40,44,47,53,56]})"},
        {"Fit the least-squares line predicting yield from rainfall: rainfall 10, 20, 30, 40, 50; yield 3, 5, 6, 8, 9.",
         "SOLVED", "simple_linear_regression", R"({"x":[10,20,30,40,50],"y":[3,5,6,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list for a paired test is read as the differences only when a word
// says so or its values have both signs; one set of readings is not them.
TEST(StatisticsAsk, OneListOfAPairedTestAsDifferences) {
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

// A correlation stated as what it is or was is the sample correlation; the
// zero a side is stated against is the null, and a sign said of the
// correlation after "is" or "significantly" is the side tested.
TEST(StatisticsAsk, AStatedCorrelationAndTheSideOfItsTest) {
    const ReplyCase cases[] = {
        {"Among 40 students the correlation between sleep and grades was 0.33. Test whether the population "
         "correlation is greater than zero.",
         "SOLVED", "correlation_t_test", R"({"r":0.33,"n":40,"alternative":"greater"})"},
        {"The correlation between rainfall and yield is 0.52 for 25 farms. Is that correlation significantly positive?",
         "SOLVED", "correlation_t_test", R"({"r":0.52,"n":25,"alternative":"greater"})"},
        {"A sample of 18 stores has a correlation of -0.61 between price and sales. Test whether the population "
         "correlation is negative.",
         "SOLVED", "correlation_t_test", R"({"r":-0.61,"n":18,"alternative":"less"})"},
        {"For 30 pairs the correlation is 0.41. Is it significant at a significance level of 0.05?", "SOLVED",
         "correlation_t_test", R"({"r":0.41,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists for a multiple regression: the one labelled as the response (by
// "response" or the words the question regresses) is the response, the
// others its predictors' columns; with none so labelled nothing is guessed.
TEST(StatisticsAsk, TheResponseAmongLabelledLists) {
    const ReplyCase cases[] = {
        {"Regress sales on price and advertising. Sales: 20, 25, 23, 30, 28; price: 5, 4, 4.5, 3, 3.5; advertising: "
         "1, 2, 2, 3, 3. Multiple regression coefficients please.",
         "SOLVED", "multiple_linear_regression", R"({"X":[[5,1],[4,2],[4.5,2],[3,3],[3.5,3]],"y":[20,25,23,30,28]})"},
        {"response 4.0 5.1 5.9 7.2 8.1, predictor A 1 2 3 4 5, predictor B 2 2 3 3 4 multiple linear regression",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,2],[2,2],[3,3],[4,3],[5,4]],"y":[4.0,5.1,5.9,7.2,8.1]})"},
        {"multiple regression: weight 50, 60, 70, 80; height 150, 160, 170, 180; age 20, 30, 40, 50", "NEEDS_INPUT",
         "multiple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Pairs written row by row under two column names, with or without a bar,
// are the two variables; a capability's name or one labelled list before
// numbers is no such header.
TEST(StatisticsAsk, PairsRowByRowUnderTwoNames) {
    const ReplyCase cases[] = {
        {"Pearson correlation of\nrainfall yield\n10 3.1\n20 4.0\n30 5.2\n40 5.9", "SOLVED", "pearson_correlation",
         R"({"x":[10,20,30,40],"y":[3.1,4.0,5.2,5.9]})"},
        {"Covariance, please.\nSpeed | Distance\n20 | 12\n30 | 19\n40 | 27\n50 | 33", "SOLVED", "covariance",
         R"({"x":[20,30,40,50],"y":[12,19,27,33]})"},
        {"95% confidence interval for rho, x 1 2 3 4 5 6 y 2.0 2.9 4.2 4.8 6.1 6.9", "SOLVED",
         "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2.0,2.9,4.2,4.8,6.1,6.9],"confidence":0.95})"},
        {"spearman correlation 3 1 4 2 5 6", "NEEDS_INPUT", "spearman_correlation", R"({"x":[3,1,4,2,5,6]})"},
        {"Pearson correlation: hours 2 3 5 6 and test score 61 64 70 75", "SOLVED", "pearson_correlation",
         R"({"x":[2,3,5,6],"y":[61,64,70,75]})"},
        {"sign test differences 4 -1 3 2 -2 5", "SOLVED", "sign_test", R"({"x":[4,-1,3,2,-2,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The large-sample rank tests are named by their approximation as well as by
// "large sample"; a preference, like "better", names no side.
TEST(StatisticsAsk, RankTestsNamedByTheirApproximation) {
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

// Treatments written one to a row, with the count of blocks stated as the
// units measured "on the same 6 days": the rows are turned into columns.
// "Tried the same three diets" names the treatments and turns nothing.
TEST(StatisticsAsk, BlocksCountedAsTheSameUnits) {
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

// A verb of expecting asks for the predicted value once every input is
// read, the y list's label joined by "are" is the user's own word, and a
// value set for another symbol ("β1 = 0") is no point to predict at.
TEST(StatisticsAsk, AnExpectedValueFromTheLine) {
    const ReplyCase cases[] = {
        {"In my bakery, when I bake 20, 30, 40, 50, 60 loaves the sales are 18, 27, 35, 46, 52. If I bake 45 loaves, "
         "how many sales can I expect with the regression line?",
         "SOLVED", "regression_prediction", R"({"x":[20,30,40,50,60],"y":[18,27,35,46,52],"x0":45})"},
        {"Using the least squares line of y on x, estimate y: x = 1, 2, 3, 4, 5; y = 2.1, 3.9, 6.2, 7.8, 10.1; H0: "
         "β1 = 0.",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[2.1,3.9,6.2,7.8,10.1]})"},
        {"x = [2, 4, 6, 8], y = [7, 11, 16, 19]. From the least squares line estimate ŷ at x = 5.", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8],"y":[7,11,16,19],"x0":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at the 6th purchase", "in the 5th attempt": the trial an ordinal names
// after "at" or "in", as after "on"; a count of the other outcome still
// leaves which chance is meant open.
TEST(StatisticsAsk, TrialOrdinalsAfterAtOrIn) {
    const ReplyCase cases[] = {
        {"A vending machine gives the wrong change 10% of the time. What is the chance the first wrong change "
         "happens at the 6th purchase?",
         "SOLVED", "geometric_probability", R"({"p":0.1,"k":6})"},
        {"Each free throw goes in with probability 0.8. Find the probability that her 3rd basket comes at her 4th "
         "attempt.",
         "SOLVED", "negative_binomial_probability", R"({"r":3,"p":0.8,"n":4})"},
        {"Each free throw goes in with probability 0.8. Find the probability that the second miss comes in the 5th "
         "attempt.",
         "NEEDS_INPUT", "negative_binomial_probability", R"({"r":2,"p":0.8,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A distribution of a discrete variable as people write it: values ending in
// "or", chances in P(X = x) notation, the mean or "the expected <thing>"
// asked for, and an outcome said as a loss, which is a negative gain only
// beside gains.
TEST(StatisticsAsk, DiscreteDistributionsAsWritten) {
    const ReplyCase cases[] = {
        {"A random variable takes the values 0, 1, 2 or 3 with probabilities 0.3, 0.4, 0.2 and 0.1. Find its mean.",
         "SOLVED", "discrete_random_variable", R"({"x":[0,1,2,3],"p":[0.3,0.4,0.2,0.1]})"},
        {"Given P(Y = 2) = 0.5, P(Y = 4) = 0.3 and P(Y = 6) = 0.2, find the expected value of Y.", "SOLVED",
         "discrete_random_variable", R"({"x":[2,4,6],"p":[0.5,0.3,0.2]})"},
        {"Repairs cost 0, 100, 500 or 2000 dollars with probabilities 0.7, 0.2, 0.08 and 0.02. What is the expected "
         "repair bill?",
         "SOLVED", "discrete_random_variable", R"({"x":[0,100,500,2000],"p":[0.7,0.2,0.08,0.02]})"},
        {"A bet: win $30 with probability 0.25, lose $10 with probability 0.75. What is the expected gain?", "SOLVED",
         "discrete_random_variable", R"({"x":[30,-10],"p":[0.25,0.75]})"},
        {"A team may lose 0 games with probability 0.5, lose 1 game with probability 0.3 and lose 2 games with "
         "probability 0.2. Find the expected value.",
         "SOLVED", "discrete_random_variable", R"({"x":[0,1,2],"p":[0.5,0.3,0.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(X = 3)" for the trial of the first success names that trial; a
// statement that gives a chance ("P(X = 2) = 0.21") asks for nothing.
TEST(StatisticsAsk, TheTrialWrittenInProbabilityNotation) {
    const ReplyCase cases[] = {
        {"geometric, p = 0.25, P(X = 3) where X is the trial of the first success", "SOLVED", "geometric_probability",
         R"({"p":0.25,"k":3})"},
        {"geometric distribution with p = 0.1. Find P(X = 6) = ?", "SOLVED", "geometric_probability",
         R"({"p":0.1,"k":6})"},
        {"Geometric(p = 0.3): P(X = 2) = 0.21, so what is P(X = 4)?", "NEEDS_INPUT", "geometric_probability",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "mean = 62" for a capability whose input is "the mean" under another
// symbol: the word names that input, though elsewhere "mean" is a symbol.
TEST(StatisticsAsk, AnInputNamedByItsMeaningWord) {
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
TEST(StatisticsAsk, NormalSettingsWrittenTersely) {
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

// "on trial 9", "on toss 3": a trial written by its noun and a plain number,
// with an ordinal before it for the successes required.
TEST(StatisticsAsk, TrialsWrittenAsNounAndNumber) {
    const ReplyCase cases[] = {
        {"negative binomial: the 3rd success is on trial 9, p = 0.4", "SOLVED", "negative_binomial_probability",
         R"({"r":3,"p":0.4,"n":9})"},
        {"geometric, p = 0.5, first head on toss 3", "SOLVED", "geometric_probability", R"({"p":0.5,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Equal or unequal variances said with a word between, turned round, or as
// "the same" and "different": the interval's or test's variance choice.
TEST(StatisticsAsk, VarianceChoiceSaidInOtherWords) {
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

// "95 percent", "99 per cent": the mark of a number written as a word is no
// quantity asked about, as "%" is not, so the interval's own words decide.
TEST(StatisticsAsk, PercentWrittenAsAWord) {
    const ReplyCase cases[] = {
        {"Bus delays in minutes: 4, 7, 3, 9, 6, 5. Find a 90 percent confidence interval for the mean delay.", "SOLVED",
         "ci_mean_t", R"({"x":[4,7,3,9,6,5],"confidence":0.9})"},
        {"The population standard deviation is known to be 3 cm. Thirty-six plants averaged 41 cm. Give the 95 per "
         "cent confidence interval for the mean height.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":41,"sigma":3,"n":36,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The sample size, the groups and total, a table's rows and columns, or the
// confidence level a critical value's inputs were worked out from restate
// them; a count that does not agree with the stated degrees of freedom stays unread.
TEST(StatisticsAsk, CountsThatRestateACriticalValuesInputs) {
    const ReplyCase cases[] = {
        {"We will build a 95% interval from a sample of 12 observations. Find the two-tailed t critical value with 11 "
         "degrees of freedom at alpha = 0.05.",
         "SOLVED", "t_critical_value", R"({"df":11,"alpha":0.05,"tails":"two-tailed"})"},
        {"In a one-way ANOVA with 5 groups and 30 observations in all, F has 4 and 25 degrees of freedom. Find the "
         "critical value of F at the 5% level.",
         "SOLVED", "f_critical_value", R"({"df1":4,"df2":25,"alpha":0.05})"},
        {"My contingency table is 2 by 5 so df = 4; what is the chi-square critical value at alpha 0.05?", "SOLVED",
         "chi_square_critical_value", R"({"df":4,"alpha":0.05})"},
        {"A sample of 20 gives 18 degrees of freedom; t critical value, two-tailed, alpha 0.05?", "NEEDS_INPUT",
         "t_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Both tails said short or slipped ("two tail", "two taled", "both tails"),
// a side in brackets after "one tailed", and a slipped "degrees" before "of
// freedom": the tails and the degrees of freedom of a critical value.
TEST(StatisticsAsk, TailsAndFreedomInShortOrSlippedWords) {
    const ReplyCase cases[] = {
        {"critical value of t two taled df=12 significance 0.05", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.05,"tails":"two-tailed"})"},
        {"z critical value for 99% confidence, both tails", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"t crit two tail df 9 alpha 0.1", "SOLVED", "t_critical_value", R"({"df":9,"alpha":0.1,"tails":"two-tailed"})"},
        {"critical z value for a one tailed (lower) test at alpha 0.01", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"critical t valeu, one tailed (upper), alpha 0.1, 11 degres of freedom", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.1,"tails":"right-tailed"})"},
        {"critical t value, one tailed, alpha 0.1, 11 degrees of freedom", "NEEDS_INPUT", "t_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the population sigma is not known": the t interval from summaries reads
// the negation as the unknown sigma; the z interval still may not.
TEST(StatisticsAsk, SigmaSaidNotKnown) {
    const ReplyCase cases[] = {
        {"For my report: 36 clients, average spend 410 euro, sample standard deviation 85 euro. I need a 90% "
         "confidence interval; the population sigma is not known.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":410,"s":85,"n":36,"confidence":0.9})"},
        {"36 clients, average spend 410 euro, standard deviation 85 euro, sigma is not known. Give the 90% z "
         "interval with known sigma.",
         "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "we know the standard deviation is 2": a spread the user knows beforehand
// is a known sigma, so the z interval is read, not the t interval.
TEST(StatisticsAsk, ASpreadTheUserKnows) {
    const ReplyCase cases[] = {
        {"We weighed 50 parcels and the average was 3.2 kg. From past shipments we know the standard deviation of "
         "parcel weight is 0.8 kg. What's a 90% confidence interval for the mean weight?",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":3.2,"sigma":0.8,"n":50,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A level of 99.9% is the share 0.999, and leaves the significance 0.001,
// exactly as written, not with the division's binary rounding.
TEST(StatisticsAsk, SharesWorkedOutFromPercentages) {
    const ReplyCase cases[] = {
        {"z critical value for 99.9% confidence, two-tailed", "SOLVED", "z_critical_value",
         R"({"alpha":0.001,"tails":"two-tailed"})"},
        {"Find the 99.9% confidence interval for the mean of [21, 24, 19, 23, 22].", "SOLVED", "ci_mean_t",
         R"({"x":[21,24,19,23,22],"confidence":0.999})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list stated and no level: the one-sample interval, which needs only
// the level, is read before the two-sample one, which would need a second list.
TEST(StatisticsAsk, OneListIsNotHalfOfTwoSamples) {
    const ReplyCase cases[] = {
        {"Give me a confidence interval for the mean of these: 8, 11, 9, 12, 10.", "NEEDS_INPUT", "ci_mean_t",
         R"({"x":[8,11,9,12,10]})"},
        {"Give me the confidence interval for the mean of these waiting times: 3.1, 2.7, 3.6, 2.9 minutes.",
         "NEEDS_INPUT", "ci_mean_t", R"({"x":[3.1,2.7,3.6,2.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word the question describes its data with ("hat sizes ... the modal hat
// size") names what the values measure when the request says it again; a
// unit written with a slash ("(L/min)") or a division by the count in the
// capability's own formula asks for no other operation.
TEST(StatisticsAsk, DataWordsUnitsAndOwnFormulaInTheRequest) {
    const ReplyCase cases[] = {
        {"The hat sizes of ten customers were 7, 8, 7, 9, 7, 8, 10, 7, 8, 7. What is the modal hat size?", "SOLVED",
         "mode", R"({"x":[7,8,7,9,7,8,10,7,8,7]})"},
        {"Give the median absolute deviation of the nitrate readings (mg/L): 4.1, 3.9, 4.4, 4.0, 6.2, 4.2", "SOLVED",
         "median_absolute_deviation", R"({"x":[4.1,3.9,4.4,4.0,6.2,4.2]})"},
        {"Whole population x = 3, 5, 8, 4, 10. Compute σ² = Σ(x − μ)²/N.", "SOLVED", "population_variance",
         R"({"x":[3,5,8,4,10]})"},
        {"Find the median absolute deviation of 4.1, 3.9, 4.4, 4.0, 6.2, 4.2 / 2.", "NEEDS_INPUT",
         "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which list weighs the other: "weighted by units sold" names the weights'
// list, "the average cost" the values' list; with neither the order stays open.
TEST(StatisticsAsk, TheWeightsListNamedByItsWords) {
    const ReplyCase cases[] = {
        {"Prices were 2.40, 2.10, 2.75 and units sold were 300, 500, 200. Give the mean price weighted by units sold.",
         "SOLVED", "weighted_mean", R"({"x":[2.40,2.10,2.75],"w":[300,500,200]})"},
        {"Lot sizes were 300, 500, 200 and unit costs were 2.40, 2.10, 2.75. What is the weighted average cost?",
         "SOLVED", "weighted_mean", R"({"x":[2.40,2.10,2.75],"w":[300,500,200]})"},
        {"Weighted mean of 2.40, 2.10, 2.75 and 300, 500, 200, please.", "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers of a rule or of the setting are no data: "p(n+1)" names the
// quantile rule that writes it, "1.5 IQR" is the fences' own constant, "±1
// SE" a band and "four equal 5 km legs" the amount each value covers; an
// ordinal before a misspelt "percentile" still gives the percentile. A share
// each part has ("each 95% reliable") stays a value.
TEST(StatisticsAsk, NumbersOfARuleOrOfTheSetting) {
    const ReplyCase cases[] = {
        {"Quartiles by the p(n+1) rule: give the five-number summary of 11, 14, 9, 20, 17, 13, 15.", "SOLVED",
         "five_number_summary", R"({"x":[11,14,9,20,17,13,15],"method":"weibull"})"},
        {"Sample standard deviation (divide by n - 1) of 4.2, 3.8, 5.1, 4.6, 4.9", "SOLVED",
         "sample_standard_deviation", R"({"x":[4.2,3.8,5.1,4.6,4.9]})"},
        {"Find the Tukey fences Q1 - 1.5 IQR and Q3 + 1.5 IQR for 31, 35, 33, 38, 36, 90, 34, 32 and list any "
         "outliers.",
         "SOLVED", "iqr_outliers", R"({"x":[31,35,33,38,36,90,34,32]})"},
        {"I plot error bars of ±1 SE. Yields: 5.2, 4.9, 5.6, 5.1, 5.3. What is the standard error of the mean?",
         "SOLVED", "standard_error_of_mean", R"({"x":[5.2,4.9,5.6,5.1,5.3]})"},
        {"A runner covers four equal 5 km legs at 12, 10, 11 and 9 km/h. Find the harmonic mean of her speeds.",
         "SOLVED", "harmonic_mean", R"({"x":[12,10,11,9]})"},
        {"the 75th percentil of 31 28 40 35 33 29 37", "SOLVED", "percentile", R"({"x":[31,28,40,35,33,29,37],"p":75})"},
        {"Two redundant pumps, each 95% reliable, run in parallel. How reliable is the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.95,0.95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Data said to be the whole population ("treated as the population", "the
// entire population of nine pupils") ask for the population statistic; "a
// sample, not the whole population" still asks for the sample one.
TEST(StatisticsAsk, DataSaidToBeTheWholePopulation) {
    const ReplyCase cases[] = {
        {"What is the variance of the heights of all eight trees on the plot, treated as the population? 12, 15, 11, "
         "14, 13, 16, 12, 15",
         "SOLVED", "population_variance", R"({"x":[12,15,11,14,13,16,12,15]})"},
        {"The exam marks of the entire population of nine pupils are 61, 70, 58, 66, 74, 69, 63, 71, 60. Compute the "
         "variance.",
         "SOLVED", "population_variance", R"({"x":[61,70,58,66,74,69,63,71,60]})"},
        {"Standard deviation of my sample please: 12 15 11 14 13 (a sample, not the whole population).", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The 40th percentile" is no median, whose keyword fixes the 50th; the
// 50th percentile and the median said together still read as written.
TEST(StatisticsAsk, AnotherRankThanTheKeywordFixes) {
    const ReplyCase cases[] = {
        {"Find the 40th percentile of 3, 9, 4, 12, 7, 5.", "SOLVED", "percentile", R"({"x":[3,9,4,12,7,5],"p":40})"},
        {"median (the 50th percentile) of 3 9 4 12 7 5", "SOLVED", "median", R"({"x":[3,9,4,12,7,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "freq" written for the frequencies of a table names the counts' list and
// the frequency table.
TEST(StatisticsAsk, FrequenciesWrittenShort) {
    const ReplyCase cases[] = {
        {"score 2 4 6 8 freq 5 9 12 4: mean and sd", "SOLVED", "frequency_table_statistics",
         R"({"x":[2,4,6,8],"f":[5,9,12,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A list written with blanks keeps one last number after "and"; two blank
// lists joined by "and" stay two lists.
TEST(StatisticsAsk, OneLastNumberAfterAndInABlankList) {
    const ReplyCase cases[] = {
        {"whats the mean of 2.5 3.5 4.25 and 6", "SOLVED", "mean", R"({"x":[2.5,3.5,4.25,6]})"},
        {"median of 3 9 4 and 12 please", "SOLVED", "median", R"({"x":[3,9,4,12]})"},
        {"compare 5.5 6.1 4.9 and 6.0 6.2 5.8 with a two sample t test", nullptr, "t_test_two_sample_pooled",
         R"({"x":[5.5,6.1,4.9],"y":[6.0,6.2,5.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values pasted from a sheet with their row numbers, a change "from 2 m to
// 3.5 m", a side given as "2 sided" after a list, and "one" among numbers
// dictated in words: each number is read for what it is.
TEST(StatisticsAsk, RowNumbersChangesAndDictatedOnes) {
    const ReplyCase cases[] = {
        {"Complaints per day from the log:\nDay\tCount\n1\t5\n2\t9\n3\t4\n4\t7\n5\t6\nWhat are the c chart limits?",
         "SOLVED", "c_chart", R"({"counts":[5,9,4,7,6]})"},
        {"Weights pasted with sample numbers:\n1\t3.1\t3.3\t3.0\n2\t3.2\t3.4\t3.1\n3\t3.0\t3.1\t3.2\n4\t3.3\t3.2\t3.4\n"
         "What is the median weight?",
         "NEEDS_INPUT", "median", nullptr},
        {"The footpath was widened from 1.5 m to 2 m. Who paid for the median kerb?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"sign test on 12 15 11 14 19 16 versus 10 13 12 11 15 12, 2 sided", "SOLVED", "sign_test",
         R"({"x":[12,15,11,14,19,16],"y":[10,13,12,11,15,12]})"},
        {"whats the sample variance of faults per shift three one four one five", "SOLVED", "sample_variance",
         R"({"x":[3,1,4,1,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts each after its category's name, with blanks between them or pasted
// as a sheet with a header line, are one list of observed counts; none is
// left out, the last included.
TEST(StatisticsAsk, NamedCountsWithoutMarksBetweenThem) {
    const ReplyCase cases[] = {
        {"Shift\tStoppages\nEarly\t12\nLate\t9\nNight\t17\nWeekend\t14\nare stoppages spread evenly? chi-square "
         "goodness of fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[12,9,17,14]})"},
        {"chi-square goodness of fit: north 31 south 22 east 27 west 40", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[31,22,27,40]})"},
        {"Chi-square goodness of fit for the sales: 18 apple, 25 pear, 21 plum and 16 cherry.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[18,25,21,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What does that mean?" asks what something means, and "a significant
// other" is a partner: neither is a statistics question unless data is
// stated. A helper verb after "what" is no asked quantity.
TEST(StatisticsAsk, AskingWhatThingsMeanAndIdiomsOfEverydaySpeech) {
    const ReplyCase cases[] = {
        {"Our integration test fails with a timeout on line 87 - what does that mean?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"My landlord wrote 'clause 14 applies' - what does it mean for my deposit?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where should I take my significant other for dinner on our 5th anniversary?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Where should I take my significant other for dinner? Budget is 120 dollars.", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Data stated beside the words still asks for the statistic.
        {"Is the difference between 14, 18, 20, 25 and 12, 15, 19, 22 significant? Use a Welch t-test.", "SOLVED",
         "welch_t_test", nullptr},
        {"Heights 150, 162, 171 and 158 cm. What does the average come to?", "SOLVED", "mean",
         R"({"x":[150,162,171,158]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that set the scene count nothing: a year that dates something or a
// span of years, a time of day, a count of the things around the data said
// aside, a numbered place, and the size of all the
// groups together. A rate "3 in 2000" and a count the method takes stay open.
TEST(StatisticsAsk, NumbersThatSetTheScene) {
    const ReplyCase cases[] = {
        {"Our bakery (opened 2012, 9 staff) weighed six loaves: 802, 795, 810, 798, 805, 801 g. What is the median "
         "weight?",
         "SOLVED", "median", R"({"x":[802,795,810,798,805,801]})"},
        {"The rowing club (est. 1987) timed its crews over the 2019-2021 seasons: 412, 405, 398, 420 s. Find the "
         "range.",
         "SOLVED", "range", R"({"x":[412,405,398,420]})"},
        {"Passengers who missed the 8:40 train on nine days: 3, 1, 0, 2, 4, 1, 2, 1, 3. What is the mode?", "SOLVED",
         "mode", R"({"x":[3,1,0,2,4,1,2,1,3]})"},
        {"Our dairy (140 cows, est. 1990) tested five: milk yields 28.1, 31.4, 26.9, 30.2, 29.5 litres. Find the "
         "mean yield.",
         "SOLVED", "mean", R"({"x":[28.1,31.4,26.9,30.2,29.5]})"},
        {"A vet assigned 12 dogs to three diets. Weight gain (kg): diet A 1.2, 1.5, 1.1, 1.4; diet B 2.0, 1.8, 2.2, "
         "1.9; diet C 1.6, 1.3, 1.7, 1.5. One-way ANOVA please.",
         "SOLVED", "one_way_anova", R"({"g1":[1.2,1.5,1.1,1.4],"g2":[2.0,1.8,2.2,1.9],"g3":[1.6,1.3,1.7,1.5]})"},
        {"Commute times of drivers using junction 12 were 22, 31, 27, 25, 35 minutes. Find the sample standard "
         "deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[22,31,27,25,35]})"},
        {"Monthly rents of the flats we let last year were 950, 1,180, 1,020, 870, 1,240. Find the median.", "SOLVED",
         "median", R"({"x":[950,1180,1020,870,1240]})"},
        // A rate, and a count the method takes, are values.
        {"Defects occur 3 in 2000 units on average. What is the probability of exactly 2 defects in 2000 units?",
         nullptr, "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Negations that turn nothing round: a test's difference said as a negated
// sameness, "no." numbering a code, "without" naming the other of two groups,
// and an event said negated the same way each time. Unequal variances stay a
// doubt for a reading that pools them.
TEST(StatisticsAsk, NegationsThatNameWhatIsAsked) {
    const ReplyCase cases[] = {
        {"Our three ovens don't all bake in the same average time. Times: oven A 12, 14, 13, 15; oven B 16, 18, 17, "
         "19; oven C 12, 13, 12, 14. One-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,13,15],"g2":[16,18,17,19],"g3":[12,13,12,14]})"},
        {"Supplier contract no. QX-118: weights of six bars 4.1, 4.6, 4.3, 4.5, 4.7, 4.2 kg. Find the mean.", "SOLVED",
         "mean", R"({"x":[4.1,4.6,4.3,4.5,4.7,4.2]})"},
        {"Plots with the cover gave 5.1, 5.4, 4.9, 5.6 and plots without it gave 4.2, 4.6, 4.4, 4.1. Welch t-test.",
         "SOLVED", "welch_t_test", R"({"x":[5.1,5.4,4.9,5.6],"y":[4.2,4.6,4.4,4.1]})"},
        {"Fuel use with and without the roof box on the same 6 cars: with 7.1, 6.8, 7.4, 7.0, 6.9, 7.3; without 6.5, "
         "6.4, 6.9, 6.6, 6.3, 6.8. Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[7.1,6.8,7.4,7.0,6.9,7.3],"y":[6.5,6.4,6.9,6.6,6.3,6.8]})"},
        {"At our depot 8% of parcels do not arrive on time. Of 40 parcels, what is the probability that at most 3 do "
         "not arrive on time?",
         "SOLVED", "binomial_at_most", R"({"n":40,"k":3,"p":0.08})"},
        {"Sample 1: 21, 25, 19, 24, 22; sample 2: 30, 26, 33, 29, 31. The spreads are not equal. Pooled t-test.",
         "NEEDS_INPUT", "t_test_two_sample_pooled", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A capital word that names no capability ("API", "CRP") is the user's
// subject after the asked result or before a plural noun; "SD" and "SE" are
// a capability's own when it speaks of the words they stand for.
TEST(StatisticsAsk, CapitalWordsOfTheUsersSubject) {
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

// "χ²" asked of a chi-square capability is its own statistic or critical
// value, not a symbol of something else.
TEST(StatisticsAsk, ChiSquareWrittenAsItsLetter) {
    const ReplyCase cases[] = {
        {"χ²(df = 5), α = 0.01: critical value?", "SOLVED", "chi_square_critical_value", R"({"df":5,"alpha":0.01})"},
        {"Given the contingency table, rows = day / night shift, columns = pass / fail / rework: row 1: 40, 10, 6; row 2: 30, "
         "20, 9. Find χ², df and p.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,10,6],[30,20,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Left" and "right" name a side only as a tail or as where one sample lies
// from the other; a left and a right hand or eye are the pairs themselves.
TEST(StatisticsAsk, LeftAndRightAsSidesOrAsPairs) {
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

// A critical value is "for a test": the words from "test" on name the test it
// serves, not a result the capability would have to give.
TEST(StatisticsAsk, CriticalValueForANamedTest) {
    const ReplyCase cases[] = {
        {"State the critical value of chi-square for a test at the 5% level with 3 degrees of freedom.", "SOLVED",
         "chi_square_critical_value", R"({"df":3,"alpha":0.05})"},
        {"Find the critical value of t for a test of the mean with 12 degrees of freedom, alpha 0.05, two-tailed.",
         "SOLVED", "t_critical_value", R"({"df":12,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts of trials of a fair coin or die are binomial: with no word of a rate
// a Poisson reading beside a complete binomial one has no mean to take. A
// rate stated keeps the Poisson reading.
TEST(StatisticsAsk, TrialsOfAFairCoinOrDieAreNoPoissonCount) {
    const ReplyCase cases[] = {
        {"What is the chance of rolling exactly two sixes in eight rolls of a fair die?", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":2,"p":0.16666666666666666})"},
        {"at most 4 heads in 12 flips of a fair coin", "SOLVED", "binomial_at_most", R"({"n":12,"k":4,"p":0.5})"},
        {"Calls arrive at 2 per hour. What is the probability of exactly 3 calls in an hour?", "SOLVED",
         "poisson_exactly", R"({"lam":2,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A table pasted from a sheet keeps its line breaks: each column of values is a
// group or a variable named by its header, and a capability that takes a
// table reads the rows. A first column of names or row numbers labels rows.
TEST(StatisticsAsk, TablesPastedWithTheirLineBreaks) {
    const ReplyCase cases[] = {
        {"Fill weights copied from the log:\nLine 1\tLine 2\tLine 3\n501\t498\t503\n499\t497\t505\n502\t499\t504\n"
         "500\t496\t506\nOne-way ANOVA: do the lines differ?",
         "SOLVED", "one_way_anova", R"({"g1":[501,499,502,500],"g2":[498,497,499,496],"g3":[503,505,504,506]})"},
        {"Shop | Daily takings\nHigh St | 420\nMarket Sq | 515\nStation | 380\nQuay | 460\nAverage takings per shop?",
         "SOLVED", "mean", R"({"x":[420,515,380,460]})"},
        {"pupil | before | after\n1 | 12 | 15\n2 | 9 | 11\n3 | 14 | 13\n4 | 10 | 14\n5 | 11 | 15\n"
         "paired t-test on the spelling scores",
         "SOLVED", "paired_t_test", R"({"x":[12,9,14,10,11],"y":[15,11,13,14,15]})"},
        {"Respondent\tItem 1\tItem 2\tItem 3\nA\t4\t5\t4\nB\t2\t3\t2\nC\t5\t4\t5\nD\t3\t3\t2\n"
         "Friedman test on these ratings",
         "SOLVED", "friedman_test", R"({"data":[[4,5,4],[2,3,2],[5,4,5],[3,3,2]]})"},
        // Typed on one line the same words stay as they were read before.
        {"What is the mean of 12, 15, 18 and 21?", "SOLVED", "mean", R"({"x":[12,15,18,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "to 2 d.p.", "rounded to 3 decimal places", "(3 sf)": how the answer is to
// be shown; the count of places is no value and no quantity asked.
TEST(StatisticsAsk, RoundingInstructionsAreNoValues) {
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
// Numbers that only label or set the scene: a run of id numbers ("ID nos.
// 4401-4408"), a count in an aside after an abbreviation ("(est. 1990, 40
// members)"), and, for an interval, the value the user means to hold against
// it and the claim that stated it. A range that is a value stays one.
TEST(StatisticsAsk, LabelRunsAsidesAndValuesHeldAgainstAnInterval) {
    const ReplyCase cases[] = {
        {"Six parcels (tracking nos. 5501-5506) weighed 2.4, 3.1, 1.8, 2.9, 3.6 and 2.2 kg. What is their median?",
         "SOLVED", "median", R"({"x":[2.4,3.1,1.8,2.9,3.6,2.2]})"},
        {"Seven plots (plot numbers 12 to 18) gave yields 4.1, 3.8, 4.5, 4.0, 3.6, 4.4, 4.2. Find the sample "
         "variance.",
         "SOLVED", "sample_variance", R"({"x":[4.1,3.8,4.5,4.0,3.6,4.4,4.2]})"},
        {"Our choir (est. 1990, 40 members) timed six warm-ups in minutes: 12, 15, 11, 14, 13, 16. What is the "
         "range?",
         "SOLVED", "range", R"({"x":[12,15,11,14,13,16]})"},
        {"The brochure says the bus takes 25 minutes. My trips took 27, 24, 29, 26, 28 and 30 minutes. Give a 90% "
         "confidence interval for the mean trip time so I can check whether 25 is inside it.",
         "SOLVED", "ci_mean_t", R"({"x":[27,24,29,26,28,30],"confidence":0.9})"},
        // A range that bounds a probability is no label.
        {"X is normal with mean 50 and standard deviation 5. What is the probability that X is between 45 and 55?",
         "SOLVED", "normal_probability_between", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Rows of a table written one bracket group each, parted by commas or
// semicolons and each after its label or not; the stated number of rows or of
// values per row restates the table's shape. Lists named by a variable's
// letter stay lists.
TEST(StatisticsAsk, TableRowsInBrackets) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha for three items answered by Ann (4, 5, 4), Bo (2, 2, 3), Cy (5, 4, 5), Di (3, 3, 3)",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,5,4],[2,2,3],[5,4,5],[3,3,3]]})"},
        {"X-bar and R chart limits, subgroups (n = 3): [7.1, 7.4, 7.0]; [7.3, 7.2, 7.5]; [6.9, 7.1, 7.2]; [7.4, 7.0, 7.3]",
         "SOLVED", "xbar_r_chart", R"({"data":[[7.1,7.4,7.0],[7.3,7.2,7.5],[6.9,7.1,7.2],[7.4,7.0,7.3]]})"},
        {"X-bar and S chart limits for subgroups {51, 48, 50}, {49, 52, 50}, {47, 50, 51}, {52, 49, 48}", "SOLVED",
         "xbar_s_chart", R"({"data":[[51,48,50],[49,52,50],[47,50,51],[52,49,48]]})"},
        {"Friedman test on the ratings, judges J1 (6, 8, 7), J2 (5, 9, 6), J3 (7, 8, 5), J4 (4, 7, 6)", "SOLVED",
         "friedman_test", R"({"data":[[6,8,7],[5,9,6],[7,8,5],[4,7,6]]})"},
        {"Fit the multiple regression of y on x1 and x2 from (x1, x2, y): (1, 4, 10), (2, 3, 12), (3, 5, 15), (4, 2, "
         "15), (5, 6, 21), (6, 1, 19)",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[1,4],[2,3],[3,5],[4,2],[5,6],[6,1]],"y":[10,12,15,15,21,19]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two samples in braces, each named by its letter, are no table rows.
    const json::Value r = answer_question(statistics_model(), "x = {5.2, 4.8, 5.5, 5.0}, y = {5.9, 6.1, 5.7, 6.3}, "
                                                              "pooled two-sample t-test");
    EXPECT_EQ(r.get("capability").as_string(), "t_test_two_sample_pooled") << json::write(r);
}
// "402 g, 398 g": a letter right after a number is the values' unit (grams),
// not Hedges' g; "g = 0.4" and a question that asks for g still name it.
TEST(StatisticsAsk, AUnitLetterAfterANumberNamesNoResult) {
    const ReplyCase cases[] = {
        {"mean of 402 g, 398 g, 405 g and 399 g", "SOLVED", "mean", R"({"x":[402,398,405,399]})"},
        {"Cohen's d and Hedges' g for x = 5, 6, 7, 8 and y = 3, 4, 5, 4", "SOLVED", "cohens_d",
         R"({"x":[5,6,7,8],"y":[3,4,5,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Numbers that only name, date or measure the setting: a currency heading in
// thousands, an air-quality name, a mobile network, a "#" or page mark, a
// clock hour, a year after "our" or a shortened month. A year that is a
// value of the data, or an amount before its unit, stays a value.
TEST(StatisticsAsk, NamesDatesAndUnitsBesideTheData) {
    const ReplyCase cases[] = {
        {"House prices (£000s) on one road: 310, 295, 342, 288, 1050, 301. What is the 20% trimmed mean?", "SOLVED",
         "trimmed_mean", R"({"x":[310,295,342,288,1050,301],"proportion":0.2})"},
        {"Turnover (US$000) of six shops: 14, 22, 9, 31, 17, 12. Find the median.", "SOLVED", "median",
         R"({"x":[14,22,9,31,17,12]})"},
        {"Hourly PM10 readings near the school: 41, 38, 52, 47, 44. What is the sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[41,38,52,47,44]})"},
        {"PM2.5 at the depot, in ug/m3: 18, 22, 15, 30, 26, 19. Give the mean.", "SOLVED", "mean",
         R"({"x":[18,22,15,30,26,19]})"},
        {"Our shop has a cable line that is up 98% of the time and a 5G router that is up 93%. If either one will "
         "do, what is the reliability of the pair in parallel?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.98,0.93]})"},
        {"Loaves from oven #4 weighed 812, 798, 805, 820 and 801 g. What is the range?", "SOLVED", "range",
         R"({"x":[812,798,805,820,801]})"},
        {"From the annual report (p. 42): branch sales were 61, 58, 70, 66 and 63. Find the population variance.",
         "SOLVED", "population_variance", R"({"x":[61,58,70,66,63]})"},
        {"The 7 pm class timed five planks in seconds: 62, 75, 58, 90, 71. What is the mode?", "SOLVED", "mode",
         R"({"x":[62,75,58,90,71]})"},
        {"The 7 pm class timed five planks in seconds: 62, 75, 58, 75, 71. What is the median?", "SOLVED", "median",
         R"({"x":[62,75,58,75,71]})"},
        {"At our 2024 charity run the finishing times (min) of six walkers were 48, 55, 51, 62, 58, 49. Find the "
         "mean.",
         "SOLVED", "mean", R"({"x":[48,55,51,62,58,49]})"},
        {"Rainfall in mm for Feb-Jul 2023 was 62, 48, 55, 30, 21, 18. What is the coefficient of variation?",
         "SOLVED", "coefficient_of_variation", R"({"x":[62,48,55,30,21,18]})"},
        // Thousands grouped by commas end at a comma before the next word.
        {"Store A: mean $14,200, sd $2,100, n = 16; store B: mean $12,900, sd $1,800, n = 18. Two-sample t-test "
         "from summary statistics, equal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14200,"s1":2100,"n1":16,"m2":12900,"s2":1800,"n2":18,"variance":"pooled"})"},
        // Years that are the data's own values are still read.
        {"Years 2019, 2020, 2021, 2022, 2023 and sales 41, 44, 48, 53, 55: fit the least-squares line of sales on "
         "year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2019,2020,2021,2022,2023],"y":[41,44,48,53,55]})"},
        // "five" before a plural counts things; "five numbers" names the summary.
        {"Give the five-number summary of 12, 15, 11, 19, 14, 13, 18", "SOLVED", "five_number_summary",
         R"({"x":[12,15,11,19,14,13,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A measure taken over a group of people ("the median salary in our
// department") asks for a statistic of data not yet given; the range of one
// car still names no statistic.
TEST(StatisticsAsk, AMeasureOverAGroupOfPeopleAsksForData) {
    const ReplyCase cases[] = {
        {"What is the median salary in our office?", "NEEDS_INPUT", "median", nullptr},
        {"Work out the average age across the team.", "NEEDS_INPUT", "mean", nullptr},
        {"What is the range of my car on a full tank?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Values numbered as items ("1. 138  2. 142 ...") are read without their
// item numbers; two numbered steps are no list of values.
TEST(StatisticsAsk, ValuesNumberedAsItems) {
    const ReplyCase cases[] = {
        {"Pulse after the climb: 1. 96  2. 104  3. 99  4. 110  5. 101. What is the median?", "SOLVED", "median",
         R"({"x":[96,104,99,110,101]})"},
        {"Fill weights in g: 1) 502.1 2) 499.8 3) 500.6 4) 501.2. Give the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[502.1,499.8,500.6,501.2]})"},
        {"Cronbach's alpha for three items, one row per respondent: [4, 5, 4], [2, 3, 2], [5, 5, 4], [3, 3, 3]",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// An alpha said with a small value is the test's level, not Cronbach's
// alpha; "Cronbach" or "internal consistency" still names it. A "linear
// correlation" asked of two lists is Pearson's.
TEST(StatisticsAsk, AlphaAsALevelAndLinearCorrelation) {
    expect_reply("Cronbach's alpha for items (rows): [4, 5, 4], [2, 3, 2], [5, 5, 4], [3, 3, 3]", "SOLVED",
                 "cronbach_alpha", R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})");
    // Neither is answered as the capability the words do not ask for.
    const std::pair<const char*, const char*> not_solved_as[] = {
        {"Eight runners' resting pulse before training: 72, 68, 75, 80, 66, 71, 77, 74. After: 70, 66, 72, 78, 65, "
         "70, 74, 71. Test at alpha = 0.05 whether training lowers the pulse.",
         "cronbach_alpha"},
        {"What is the linear correlation between hours studied 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80?",
         "simple_linear_regression"},
    };
    for (const auto& [question, capability] : not_solved_as) {
        const json::Value r = answer_question(statistics_model(), question);
        EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == capability)
            << json::write(r);
    }
}
// "Are X and Y correlated?" asks for their correlation: the verb is read as
// the noun, so two stated lists are Pearson's, not out of scope.
TEST(StatisticsAsk, CorrelatedAsTheVerbOfCorrelation) {
    for (const char* q : {"Are hours 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80 correlated?",
                          "Do hours 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80 correlate?"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_EQ(r.get("capability").as_string(), "pearson_correlation") << json::write(r);
        EXPECT_EQ(json::write(r.get("inputs")), R"({"x":[2,4,5,7,9],"y":[51,60,58,71,80]})") << q;
    }
    expect_reply("Test whether price and sales are negatively correlated: r = -0.61, n = 22.", "SOLVED",
                 "correlation_t_test", R"({"r":-0.61,"n":22,"alternative":"less"})");
    // A correlation asked of a subject another page's example shares (ice
    // cream sales) is still Pearson's; the covariance asked is the covariance.
    const ReplyCase cases[] = {
        {"Calculate the correlation between temperature 12, 15, 19, 22, 25 and ice cream sales 30, 41, 55, 62, 70.",
         "SOLVED", "pearson_correlation", R"({"x":[12,15,19,22,25],"y":[30,41,55,62,70]})"},
        {"Calculate the sample covariance between temperature 12, 15, 19, 22, 25 and ice cream sales 30, 41, 55, 62, "
         "70.",
         "SOLVED", "covariance", R"({"x":[12,15,19,22,25],"y":[30,41,55,62,70]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A capital word no capability uses ("GB", "NAS") is the user's subject or
// unit; a statistics term this program does not compute stays a doubt.
TEST(StatisticsAsk, CapitalWordsThatNameNoCapability) {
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
// Values listed after one thing are data ("the median of the daily water
// use: 310; 285; ..."), and a measure over a group whose size alone is
// stated asks for data it lacks; one thing with its own figures is no data.
TEST(StatisticsAsk, ValuesListedForOneThingAreData) {
    const ReplyCase cases[] = {
        {"Please find the median of the daily water use (litres) of our house: 310; 285; 342; 298; 305", "SOLVED",
         "median", R"({"x":[310,285,342,298,305]})"},
        {"What is the average of my quiz scores this term? I took 9 quizzes.", "NEEDS_INPUT", "mean", "{}"},
        {"What's the median rent in my street? There are 14 houses.", "NEEDS_INPUT", "median", "{}"},
        {"The range of my electric car is 420 km. Can I drive from Berlin to Munich (585 km) without charging?",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"The mean distance of the Moon from the Earth is 384400 km. How long does light take to cover it?",
         "OUT_OF_SCOPE", nullptr, "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A misspelt statistics word ("mcnemmar") still says the question is about
// statistics; a real word one letter from a name ("emissions" and
// "mission", "multiplied" and "multiplier") does not.
TEST(StatisticsAsk, MisspeltStatisticsWordIsNoEverydayWord) {
    expect_reply("mcnemmar test on a before/after table: row 1 (yes before) 30, 9; row 2 (no before) 4, 41",
                 "SOLVED", "mcnemar_test", nullptr);
    expect_reply("What is the mode of transport with the lowest carbon emissions for a 600 km trip from Paris to Lyon?",
                 "OUT_OF_SCOPE", nullptr, "{}");
    expect_reply("what are 6, 9 and 11 multiplied together", "OUT_OF_SCOPE", nullptr, "{}");
}
// Numbers in a short aside in brackets about the setting ("(open 7-3, 5
// staff)", "(speed limit 60 km/h, 22 km long)") are no values; an aside
// that says a value again, writes an input's sign or a formula still counts.
TEST(StatisticsAsk, NumbersOfAnAsideAboutTheSetting) {
    const ReplyCase cases[] = {
        {"The cafe (open 7-3, 5 staff) served 112 of 140 customers within ten minutes. Give a 95% Wilson interval for "
         "the share served in time.",
         "SOLVED", "wilson_interval", R"({"x":112,"n":140,"confidence":0.95})"},
        {"The B7 road (speed limit 60 km/h, 22 km long) averages 2.1 accidents per month at random. What is the "
         "probability of exactly 3 accidents next month?",
         "SOLVED", "poisson_exactly", R"({"lam":2.1,"k":3})"},
        {"A sample (n = 12) has mean 5.1 and sd 0.4; find a 95% confidence interval for the mean.", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":5.1,"s":0.4,"n":12,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Test whether the population variance exceeds 25 (so sd 5) with a chi-square "
                                          "test: 62, 71, 55, 80, 68, 59, 74, 66");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
    // The formula's "(1/n)" is no aside: the 1 is not dropped to leave a plain mean.
    expect_reply("Compute (1/n) Σ |xi − xbar| for x = 5, 9, 12, 4, 10", "SOLVED", "mean_absolute_deviation",
                 R"({"x":[5,9,12,4,10]})");
}
// "at least one" said in words over trials is the chance of at least one
// occurrence: the binomial bound is filled with no other number instead.
TEST(StatisticsAsk, AtLeastOneInWordsFillsNoOtherBound) {
    const json::Value r = answer_question(statistics_model(),
                                          "We run 7 depots and this week shipped 15 pallets. Each pallet independently "
                                          "has a 3.5% chance of arriving damaged. What is the probability that at least "
                                          "one pallet arrives damaged?");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "binomial_at_least")
        << json::write(r);
}
// "2-prop z test" is the usual short name of the two-proportion test: it is
// read as that capability, not out of scope.
TEST(StatisticsAsk, PropIsShortForProportion) {
    const json::Value r = answer_question(statistics_model(), "2-prop z test: 45/120 vs 30/115");
    EXPECT_EQ(r.get("capability").as_string(), "two_proportion_z_test") << json::write(r);
    EXPECT_EQ(json::write(r.get("inputs")), R"({"x1":45,"n1":120,"x2":30,"n2":115})");
}
// A level below one half read as a confidence ("the correlation at the 0.05
// level") is a significance level: the reading is doubted, not answered.
TEST(StatisticsAsk, ConfidenceBelowOneHalfIsDoubted) {
    const ReplyCase cases[] = {
        {"x = 1, 2, 3, 4, 5, 6; y = 2, 4, 5, 4, 6, 7. What is the correlation at the 0.05 level?", "NEEDS_INPUT",
         "correlation_confidence_interval", nullptr},
        {"Give a 95% confidence interval for the correlation of x = 1, 2, 3, 4, 5, 6 and y = 2, 4, 5, 4, 6, 7",
         "SOLVED", "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,7],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A last clause that only points back ("How do I report it?", "I need it
// for a report") leaves the request to the clause before it.
TEST(StatisticsAsk, LastClauseThatPointsBackAsksNothingNew) {
    const ReplyCase cases[] = {
        {"Can you give me the median of the waiting times at our clinic? I need it for a report.", "NEEDS_INPUT",
         "median", nullptr},
        {"I need the range of the lap times from our club race, in seconds. How do I report it?", "NEEDS_INPUT", "range",
         nullptr},
        // The pointing clause asks for the statistic named in it.
        {"Here are my marks: 4, 8, 6. What is the mean of them?", "SOLVED", "mean", R"({"x":[4,8,6]})"},
        // A sentence that only tells the setting keeps the question after it.
        {"Our chi-square test of independence for a 3 by 4 table needs a critical value at the 5% level. What is it?",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Questions with no values that still name a capability plainly: a name of
// several words said as written, a statistic of a set of things, a chance
// asked of a setting that fills two inputs. Everyday phrases stay off topic.
TEST(StatisticsAsk, PlainlyNamedRequestsWithoutDataAreRead) {
    const ReplyCase cases[] = {
        {"What is the upper-tail z critical value for our audit?", "NEEDS_INPUT", "z_critical_value", nullptr},
        {"Find the standard error of the mean of the 30 bulbs we tested.", "NEEDS_INPUT", "standard_error_of_mean",
         nullptr},
        {"What's the average of my blood sugar readings from this week?", "NEEDS_INPUT", "mean", nullptr},
        {"Exam marks are normal with mean 64. What fraction of students score under 50?", "NEEDS_INPUT",
         "normal_probability_below", R"({"x":50,"mu":64})"},
        {"What is the most common mode of transport in Lisbon?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the average number of days in a month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the average speed of a cheetah?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// The exponential takes its rate or its mean: a reading with neither needs
// the rate, so a lone chance ("70% chance of rain") is no complete reading.
TEST(StatisticsAsk, ExponentialNeedsRateOrMean) {
    const ReplyCase cases[] = {
        {"The chance of rain is 70%. What is the chance it stays dry?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Waiting times are exponential. What is the probability a wait exceeds 3 minutes?", "NEEDS_INPUT",
         "exponential_probability_above", R"({"x":3})"},
        {"Waiting times are exponential with mean 2 minutes. What is the probability a wait exceeds 3 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":3,"mean":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A chance written as a fraction beside a word of chance ("p = 1/6", "with
// probability 1/4") is read as its value; "45/120" without one stays a count
// of a total.
TEST(StatisticsAsk, FractionBesideAWordOfChanceIsTheChance) {
    const ReplyCase cases[] = {
        {"mean and sd of a binomial with n = 36 and p = 1/6", "SOLVED", "binomial_mean_sd", R"({"n":36,"p":0.16666666666666666})"},
        {"Each of 10 seeds sprouts with probability 1/4. What is the probability that exactly 3 sprout?", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":3,"p":0.25})"},
        {"2-prop z test: 45/120 vs 30/115", "SOLVED", "two_proportion_z_test", R"({"x1":45,"n1":120,"x2":30,"n2":115})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "IQ" and "GPA" name what is measured: in a question of another capability
// they raise no doubt that the other one is asked.
TEST(StatisticsAsk, MeasuredSubjectKeywordsAreNoOtherCapability) {
    const ReplyCase cases[] = {
        {"IQ scores have a mean of 100 and a standard deviation of 15. What is the z-score of an IQ of 121?", "SOLVED",
         "z_score", R"({"x":121,"mu":100,"sigma":15})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Numbers said in words are values as digits are: a spoken question with a
// word of statistics is read, an everyday count stays off topic.
TEST(StatisticsAsk, NumbersSaidInWordsAreValues) {
    const ReplyCase cases[] = {
        {"bell curve with average fifty and standard deviation six what score cuts off the top five percent",
         "NEEDS_INPUT", "inverse_normal", nullptr},
        {"How many legs do three spiders and two ants have in total?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Words taken back before "I mean," or "sorry," are not read; a verb with
// its particle ("scale it up") is no term of statistics.
TEST(StatisticsAsk, RetractedWordsAndPhrasalVerbs) {
    const ReplyCase cases[] = {
        {"What's the mean... I mean, the median of 4, 8, 15, 16?", "SOLVED", "median", R"({"x":[4,8,15,16]})"},
        {"Give me the variance, sorry, the range of 4, 8, 15, 16.", "SOLVED", "range", R"({"x":[4,8,15,16]})"},
        {"What's the mean... I mean, what time does the meeting start on Friday?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A soup recipe for 4 people uses 500 g carrots, 2 onions and 900 ml stock. Scale it up for 10 people.",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A count of standard deviations from the mean is no value of the variable:
// the normal tail is not answered with it, while a power's shift of so many
// standard deviations is its effect.
TEST(StatisticsAsk, CountOfStandardDeviationsIsNoValue) {
    const ReplyCase cases[] = {
        {"Heights are normal with mean 170 and SD 8. What proportion are more than 2 standard deviations above the "
         "mean?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
        {"Heights are normal with mean 170 and SD 8. What proportion are taller than 186?", "SOLVED",
         "normal_probability_above", R"({"x":186,"mu":170,"sigma":8})"},
        {"What is the power of a one-sample z test with n = 40 to detect a shift of 0.5 standard deviations at alpha "
         "0.05?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":40,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Questions that ask for knowledge about a method, not a result of data:
// how to do it in a program, who made it, what a term means, which to choose.
// With numbers to work with, the same words still ask for a result.
TEST(StatisticsAsk, KnowledgeAboutAMethodIsNoResult) {
    const ReplyCase cases[] = {
        {"How can I get the interquartile range in Python?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how to do a paired t test in SPSS 28", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How would I fit a Poisson model using R?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who developed the Wilcoxon signed-rank test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What does a confidence interval really mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is meant by the power of a test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I use Welch or the pooled t-test when my groups differ in size?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Data or values turn the same words into a request for a result.
        {"How do I get the median of 7, 2, 9, 4 in Excel?", "SOLVED", "median", R"({"x":[7,2,9,4]})"},
        {"What does the z-score of 130 mean when the mean is 100 and the SD is 15?", "SOLVED", "z_score",
         R"({"x":130,"mu":100,"sigma":15})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A significance level belongs to a test: said beside a chance of a sample
// mean, it asks for the test, and the level written with its letter is no
// other capability's alpha.
TEST(StatisticsAsk, SignificanceLevelAsksForATest) {
    const ReplyCase cases[] = {
        {"Bolt lengths have a known standard deviation of 0.4 mm. A sample of 30 bolts averages 20.15 mm. Is there "
         "evidence at alpha = 0.05 that the mean length exceeds 20 mm?",
         "SOLVED", "z_test_mean", R"({"xbar":20.15,"mu0":20,"sigma":0.4,"n":30,"alternative":"greater"})"},
        {"Sigma is 12. A sample of 50 shoppers spent a mean of 84. Test at alpha 0.01 whether the mean spend is "
         "below 90.",
         "SOLVED", "z_test_mean", R"({"xbar":84,"mu0":90,"sigma":12,"n":50,"alternative":"less"})"},
        // Without a level the chance of a sample mean is still read.
        {"Bolt lengths have mean 20 mm and standard deviation 0.4 mm. What is the probability that the mean of 30 "
         "bolts exceeds 20.15 mm?",
         "SOLVED", "sample_mean_probability_above", R"({"x":20.15,"mu":20,"sigma":0.4,"n":30})"},
        {"Cronbach's alpha for these answers please: 3 4 5 / 4 4 5 / 2 3 3", "SOLVED", "cronbach_alpha",
         R"({"data":[[3,4,5],[4,4,5],[2,3,3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// The divisor says which variance: the whole count n is the population's,
// n - 1 the sample's; a spread someone knows before sampling is a known sigma.
TEST(StatisticsAsk, DivisorAndKnownSpreadTellTheVariant) {
    const ReplyCase cases[] = {
        {"These are all the rooms we have: 21 24 19 23 22. Variance with n in the denominator, please.", "SOLVED",
         "population_variance", R"({"x":[21,24,19,23,22]})"},
        {"standard deviation, divide by N: 14, 18, 16, 15", "SOLVED", "population_standard_deviation",
         R"({"x":[14,18,16,15]})"},
        {"standard deviation dividing by n - 1: 14, 18, 16, 15", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,18,16,15]})"},
        {"The mill knows the thickness of its sheets has a standard deviation of 0.12 mm. A sample of 40 sheets has a "
         "mean of 2.31 mm. Give a 90% confidence interval for the mean thickness.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":2.31,"sigma":0.12,"n":40,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A word with its unit after it names what was measured ("heights (cm)",
// "weight in kilos"), and "line 2:" labels the values after it: neither asks
// for another capability's result. A weighting said without a unit still does.
TEST(StatisticsAsk, MeasuredThingsAndNumberedLabelsAskForNothingElse) {
    const ReplyCase cases[] = {
        {"Run Bartlett's test on the bag weights (g) from our three packing lines: line 1: 250.3, 249.1, 251.0, 248.7; "
         "line 2: 252.4, 247.9, 250.8, 249.5; line 3: 250.1, 250.0, 249.8, 250.4",
         "SOLVED", "bartlett_test",
         R"({"g1":[250.3,249.1,251.0,248.7],"g2":[252.4,247.9,250.8,249.5],"g3":[250.1,250.0,249.8,250.4]})"},
        {"one-way ANOVA: does weight gain (kg) differ between feeds? Feed 1: 2.1, 2.6, 2.4; Feed 2: 3.0, 3.3, 2.9; "
         "Feed 3: 2.2, 2.0, 2.5",
         "SOLVED", "one_way_anova", R"({"g1":[2.1,2.6,2.4],"g2":[3.0,3.3,2.9],"g3":[2.2,2.0,2.5]})"},
        {"weighted mean of 70, 80, 90 with weights 1, 2, 3", "SOLVED", "weighted_mean",
         R"({"x":[70,80,90],"w":[1,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A negation inside a claim someone reports, in a sentence with no values
// and apart from the request, is what the data weigh; in the request a
// negation still turns the asked event round.
TEST(StatisticsAsk, NegationWithinAReportedClaimTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"My neighbour says there's no relationship between rainfall and the tomato crop. Rainfall (mm): 12, 30, 45, "
         "22, 51; crop (kg): 3.1, 4.0, 5.2, 3.5, 5.9. What is the Pearson correlation?",
         "SOLVED", "pearson_correlation", R"({"x":[12,30,45,22,51],"y":[3.1,4.0,5.2,3.5,5.9]})"},
        {"The boss thinks the typical bill isn't as large as the average makes it look. Bills: 23, 31, 27, 140, 29. "
         "What is the median?",
         "SOLVED", "median", R"({"x":[23,31,27,140,29]})"},
        // A negation in the asked event, with no claim, keeps its doubt.
        {"Each part is faulty with probability 0.1. In a batch of 10, what is the probability that at least 8 are not "
         "faulty?",
         "NEEDS_INPUT", "binomial_at_least", R"({"n":10,"k":8,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "either way" asks for both sides, "a normal variable" is the variable the
// law describes, "plant A [..]" labels the list after it: none names
// another capability.
TEST(StatisticsAsk, EverydayPhrasesBesideTheirCapability) {
    const ReplyCase cases[] = {
        {"chance that a normally distributed variable with mean 60 and sd 8 is between 50 and 70", "SOLVED",
         "normal_probability_between", R"({"a":50,"b":70,"mu":60,"sigma":8})"},
        {"Levene's test using the median for plant A [12.1, 11.8, 12.6, 12.0] and plant B [13.0, 10.9, 12.8, 11.1]",
         "SOLVED", "levene_test", R"({"g1":[12.1,11.8,12.6,12.0],"g2":[13.0,10.9,12.8,11.1],"center":"median"})"},
        // The one-way design is still a word of its own capability's reading.
        {"one-way ANOVA on A 3, 4, 5; B 6, 7, 8; C 4, 4, 6", "SOLVED", "one_way_anova",
         R"({"g1":[3,4,5],"g2":[6,7,8],"g3":[4,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A level of confidence before "interval" is a statistics request, however
// plain its other words; counts of a score with no word of statistics stay
// arithmetic.
TEST(StatisticsAsk, ConfidenceLevelBeforeAnIntervalIsStatistics) {
    const ReplyCase cases[] = {
        {"Pen one's hens laid 5.1, 5.6, 5.3, 5.8 eggs a week and pen two's 4.6, 4.9, 4.4, 5.0. Give me a 90% interval "
         "for how many more pen one lays, assuming equal variances.",
         nullptr, "ci_two_means", nullptr},
        {"I scored 12 of 20 and 15 of 25 on my two quizzes, what is my total score?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A fair die or coin keeps its chance when a word of its kind stands
// between ("a fair six-sided die", "a fair standard die").
TEST(StatisticsAsk, FairObjectWithAWordOfItsKind) {
    const ReplyCase cases[] = {
        {"A fair six-sided die is thrown 10 times. What is the probability of exactly 2 fours?", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":2,"p":0.16666666666666666})"},
        {"A fair standard die is rolled 6 times; find the probability of at most 1 six.", "SOLVED", "binomial_at_most",
         R"({"n":6,"k":1,"p":0.16666666666666666})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A word numbered twice over ("line 1 ... line 2") names the user's groups.
TEST(StatisticsAsk, NumberedGroupsNameNoOtherCapability) {
    const ReplyCase cases[] = {
        {"Line 1 made 1,200 parts with 30 defective; line 2 made 1,500 with 24 defective. Is line 1's defect rate "
         "higher than line 2's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":30,"n1":1200,"x2":24,"n2":1500,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// The number a score is "of" is the value standardised, not a result's.
TEST(StatisticsAsk, ValueAScoreIsOf) {
    const ReplyCase cases[] = {
        {"z-score of 61 mean 55 sd 3", "SOLVED", "z_score", R"({"x":61,"mu":55,"sigma":3})"},
        {"Marks have mean 64 and SD 9. How many standard deviations above the mean is a score of 82?", "SOLVED",
         "z_score", R"({"x":82,"mu":64,"sigma":9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A sign asked of one list of changes is a side of zero, whichever way the
// question is put; of two lists it names no side, since which minus which
// is not said.
TEST(StatisticsAsk, SignOfChangesNamesASideOnlyOfOneList) {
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
// Questions of everyday life that borrow statistics words or carry numbers
// are not read as a capability; the near misses beside them still are.
TEST(StatisticsAsk, EverydayQuestionsWithNumbersAreNotRead) {
    const ReplyCase cases[] = {
        // A chance of one future event, with nothing to work it out from.
        {"Is it likely that it will snow on Christmas Day this year?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What are the odds that our club wins the cup? We are 4 points clear with 6 games to play.", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"What are the odds that the first success comes on the 4th try if p = 0.2?", "SOLVED", "geometric_probability",
         R"({"p":0.2,"k":4})"},
        // Statistics words in phrases of everyday life.
        {"How can I build my confidence before a job interview next week?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is my baby's sleep regression at 8 months normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the median strip of a motorway for?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The free trial lasts 14 days from 3 May; when does it end?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I spent 15% more than planned. Is that a significant problem?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I build confidence intervals for the mean of 12, 15, 11, 14 at 95%?", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,11,14],"confidence":0.95})"},
        // What is still needed to reach a target.
        {"I scored 68, 74 and 71 on three quizzes. What do I need on the last quiz to average 72?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"How many more boxes do we have to pack today if we packed 120 and the order is 300?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Numbers beside words everyday speech shares with statistics.
        {"We drew 2-2 and won 3-0; with 3 points for a win and 1 for a draw, how many points is that?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"A 40 km time trial took 55 min. What was the average speed?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Knowledge, whatever numbers tell its setting.
        {"What does a p-value of 0.03 actually mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I use a t-test or a Mann-Whitney test for two groups of 25?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My pandas code gives NaN for 3 columns, why?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What cut-off should I use for a two-sided z-test at 1% significance?", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        // A probability with no number to work from is a forecast too.
        {"What's the probability the council raises parking fees next year?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Usual values and tolerances to look up.
        {"What is a normal resting heart rate for a 50 year old man?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the 10-year survival rate for stage 3 bowel cancer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the maximum deviation from level allowed on a 3 m floor?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What interval should I leave between doses of paracetamol?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My toddler's potty training has gone into regression, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I won 4 games and lost 6; each win gives 20 points and each loss takes away 15. How many points did I gain "
         "overall?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Heights are normal with mean 170 and sd 8. What is a normal height for the top 5%?", "SOLVED",
         "inverse_normal", R"({"p":0.95,"mu":170,"sigma":8})"},
        // Programming, advice, geometry and calculus.
        {"Write a SQL query that counts the orders placed in 2023.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My Jest tests fail with a TypeError on line 12, how do I debug it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often should I water a cactus in summer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often does 7 appear in 3, 7, 7, 9, 7, 2?", nullptr, "mode", R"({"x":[3,7,7,9,7,2]})"},
        {"Find the area of a circle with radius 4 cm.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What does a sample rate of 48 kHz mean for a recording?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I put a 10 pound bet on a horse at 5/1 and it won. How much do I get back?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Should I stop drinking coffee if my blood pressure is 140?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How random is the shuffle on my music app?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My son says I'm being mean because I took his phone at 9 pm. Am I?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Round 0.00729 to two significant figures.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the mode of transmission for chickenpox?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do you say 'sample variance' in German?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Thanks, that standard deviation makes sense now.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the life expectancy of a Roman soldier in the 2nd-century?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A spring stretches 3 cm under a 12 N load. What is the spring constant?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Components fail at a constant rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":500,"rate":0.002})"},
        {"Find the average value of f(x) = x^2 on the interval [1, 4].", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I need a variance from the council to build a 2 m wall, how do I apply?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Colonies grow at 0.8 per square centimetre on average. What is the probability of exactly 3 in a 2 square "
         "centimetre area?",
         nullptr, "poisson_exactly", R"({"lam":1.6,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Words of a setting ("times", "minutes") must not crowd out the capability
// the asked word names by itself when a list is written.
TEST(StatisticsAsk, AskedWordNamesItsCapabilityBesideSettingWords) {
    const ReplyCase cases[] = {
        {"My run times were 24, 25, 23 and 26 minutes. What's my average time?", "SOLVED", "mean",
         R"({"x":[24,25,23,26]})"},
        {"My commute took 34, 41, 29 and 38 minutes this week. What was my average commute?", "SOLVED", "mean",
         R"({"x":[34,41,29,38]})"},
        {"Times: 24, 25, 23, 26 minutes. Average?", "SOLVED", "mean", R"({"x":[24,25,23,26]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Sums, advice and look-ups of daily life hold numbers and words that
// statistics shares; the questions of statistics beside them still read.
TEST(StatisticsAsk, SumsAndAdviceOfDailyLifeAreNotRead) {
    const ReplyCase cases[] = {
        // Arithmetic of time, counts, doses, meters and prices.
        {"The exam is at 10am Monday and it's 6pm Saturday now; how many hours do I have left to revise?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Of the 860 jobs in the queue, 42 fail. How many pass?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My dog weighs 12.6 kg and the dose is one tablet per 5 kg. How many tablets?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How many 100 m skeins do I need for a scarf that takes 640 m?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The gas meter read 10342 last month and 10811 today. How many units did we use?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"The rent went from 950 to 1,020. What's the percentage increase?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Forecasts, advice, rules of thumb and figures to look up.
        {"What are my chances of a loan with an income of 28,000?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the average height of a 12th-century knight?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our stock check shows a variance of 5 packs of paracetamol. Who do I report it to?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Is a 2 mm crack in the ceiling significant, or is it just plaster shrinking?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is a sample of 25 always enough for a t-test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's a good average sleep time for a toddler, 11 or 13 hours?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My theory test is on the 3rd; what are the most common mistakes people make?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is the lactose tolerance test done after 2 hours of fasting?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much deviation from my usual bedtime is fine at weekends, say 2 hours?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"I work 2 days a week from home. Can I claim part of my phone bill?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Judgements, rules of law and of a place, comparisons of products.
        {"Is it significant if my phone battery drops 3% overnight, or is that just normal?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is a raise of 4% significant enough to stay in the job?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it legal for a landlord to keep a 1,200 deposit for 3 months?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Lunch is a 30 minute break - are staff allowed to leave the building during it?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What's the interest rate on a 25 year mortgage at the moment?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our shop took 5,400 in June and costs were 3,900. What's the profit margin?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"I've sent 40 applications in 3 weeks and had no replies. What am I doing wrong?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What does error code 404 mean on my router?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 27 inch 4K screen better than a 32 inch 1440p one for office work?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Jeans that cost 80 are 30% off. What do I pay?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you hear the difference between 320 kbps and 256 kbps?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I mention a 6-month gap on my CV?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Of 10 cups, she named 4 of the 5 milk-first cups correctly and 1 of the 5 tea-first. Is that better than "
         "guessing? Use Fisher's exact test.",
         nullptr, "fisher_exact_test", R"({"table":[[4,1],[1,4]]})"},
        // Statistics in the same words.
        {"Our balance has sd 0.6 mg. How many weighings should I do to estimate the mean within 0.2 mg at 95% "
         "confidence?",
         "SOLVED", "sample_size_mean", R"({"sigma":0.6,"margin":0.2,"confidence":0.95})"},
        {"Weights are normal with mean 3.4 kg and sd 0.5 kg. Below what weight do the lightest 5% fall?", "SOLVED",
         "inverse_normal", R"({"p":0.05,"mu":3.4,"sigma":0.5})"},
        {"A supplier claims 8% of parts are faulty. Of 250 parts checked, 31 were faulty. Is that a lot?", nullptr,
         "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question that names the normal distribution is not answered by a count
// family whose inputs its numbers happen to fill: without the standard
// deviation it needs that, and says so.
TEST(StatisticsAsk, NamedNormalIsNotAnsweredByACountFamily) {
    const ReplyCase cases[] = {
        {"Bills are normally distributed with a mean of 1,250 euros. What share of bills is under 1,000 euros?",
         "NEEDS_INPUT", "normal_probability_below", nullptr},
        {"Weights follow a normal distribution with mean 72 kg. What fraction weigh less than 60 kg?", "NEEDS_INPUT",
         "normal_probability_below", nullptr},
        {"Calls arrive at 4 per hour, Poisson. What is the probability of at most 2 calls in an hour?", "SOLVED",
         "poisson_at_most", R"({"lam":4,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Homework of other subjects, plans, records and care are not statistics,
// though they say a range, a normal, a variance or a frequency.
TEST(StatisticsAsk, OtherSubjectsAndLookUpsAreNotRead) {
    const ReplyCase cases[] = {
        {"What range of soil pH do blueberries need to grow well?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The match fee is $12 a game or $100 for the season and I play about 10 games. What are the odds the season "
         "fee pays off?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long can cut flowers survive in a vase without water changes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 10% service charge still considered normal in London?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We won 11, drew 7 and lost 5. With 3 points for a win and 1 for a draw, how many points do we have?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many laps of a 400 m track make up a mile?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you give me a sample 30-minute study plan for a chemistry exam?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The race route had a deviation of 200 m because of roadworks; does my time still count?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"What were the odds of Greece winning Euro 2004 before the tournament?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can the council give us a variance to build a 3 m fence?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A sine wave peaks at 170 V. What is its root mean square value?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Resonant frequency of an LC circuit with L = 10 mH and C = 100 nF?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the moment of inertia of a 2 kg rod 1.5 m long?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If it's 9am in London, what time is it in Tokyo?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Budgeted labour was 8,000 and actual was 9,100. Is the variance favourable?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Price elasticity if price rises from 10 to 12 and sales fall from 500 to 450?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // The same words where they are statistics.
        {"Resistor values are normal with mean 100 ohms and sd 2 ohms. What fraction exceed 103 ohms?", "SOLVED",
         "normal_probability_above", R"({"x":103,"mu":100,"sigma":2})"},
        {"Times in minutes were 12, 15, 11 and 14. What range of times do we see?", "SOLVED", "range",
         R"({"x":[12,15,11,14]})"},
        {"Failures occur at rate 0.002 per hour. How long can the unit survive with 90% reliability?", nullptr,
         "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// School algebra and number work, facts of history checked, a program's
// how-to: none is statistics, though it writes a list or a "normal".
TEST(StatisticsAsk, AlgebraHistoryAndHowTosAreNotRead) {
    const ReplyCase cases[] = {
        {"Make x the subject of y = 3x + 7", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the next number in 1, 4, 9, 16, 25?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Find the sum of the first 20 terms of the sequence 5, 9, 13", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the lowest common denominator of 3/4 and 5/6?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the gradient of the normal to the curve y = x^3 at x = 2?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I scored 27 out of 30 on a quiz. What percentage is that?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Mortar is cement to sand 1 : 4. How much sand do I need for 50 kg of mortar?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode should my camera be in for night shots?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you make me a revision timetable for 5 days, 3 hours a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Excel how do I freeze the top 2 rows?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What odds did the bookmakers give Leicester in 2015?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 5 point lead in the polls considered a significant lead or pretty normal?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Was Mozart's IQ actually 165 or is that made up?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Did anything significant happen in 1066?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a correlation between the cold and the losses, or was it mostly disease?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Lists and degrees of freedom of statistics.
        {"What is the mean of 2, 6, 12, 20 and 30?", "SOLVED", "mean", R"({"x":[2,6,12,20,30]})"},
        {"What's the F critical value with 4 numerator and 20 denominator degrees of freedom at 5%?", "SOLVED",
         "f_critical_value", R"({"df1":4,"df2":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Care, music and growth of a child asked with numbers are not statistics.
TEST(StatisticsAsk, CareAndMusicWithNumbersAreNotRead) {
    const ReplyCase cases[] = {
        {"My bread dough rises in 2 hours at 25 C. How much longer will it take at 18 C?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode is Greensleeves in, Dorian or Aeolian?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who first coined the term 'regression', and when?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My lawn's pH test read 5.5. Should I add lime this autumn?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the most paracetamol I can safely take in a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is on the 10th percentile for weight at age 2. Should I be worried?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"An aircraft has 4 engines and flies safely if at least 3 work; each works with probability 0.97. What is "
         "the system reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.97})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// On which trial a success comes is the negative binomial's question, even
// when the trial is "exactly" the one named; a count of successes in a fixed
// number of trials is the binomial's.
TEST(StatisticsAsk, OrdinalSuccessOnAnOrdinalTrialIsNotBinomial) {
    const ReplyCase cases[] = {
        {"p = 0.3 per trial, trials independent. P(2nd success occurs on exactly the 5th trial) = ?", nullptr,
         "negative_binomial_probability", R"({"r":2,"p":0.3,"n":5})"},
        {"Each call makes a sale with probability 0.2, independently. What is the probability that the 2nd sale "
         "comes on the 6th call?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.2,"n":6})"},
        {"Each call makes a sale with probability 0.2. What is the probability of exactly 2 sales in 6 calls?",
         "SOLVED", "binomial_exactly", R"({"n":6,"k":2,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A named t-test is not answered by the z-test of a mean with the sample's
// deviation taken for sigma; a named z-test with a known sigma still is.
TEST(StatisticsAsk, NamedTTestIsNotAnsweredByAZTest) {
    const ReplyCase cases[] = {
        {"A sample of 25 rods has mean 50.4 cm and sd 1.2 cm. Is the mean different from 50 cm? One-sample t-test.",
         "NEEDS_INPUT", "z_test_mean", nullptr},
        {"A sample of 36 has mean 52 and the population sd is 6. Is the mean above 50? Use a z-test.", "SOLVED",
         "z_test_mean", R"({"xbar":52,"mu0":50,"sigma":6,"n":36,"alternative":"greater"})"},
        {"Data 12, 14, 11, 15, 13. One-sample t-test against 12.", "SOLVED", "t_test_one_sample",
         R"({"x":[12,14,11,15,13],"mu0":12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the die fair?" beside its counts asks for a fit to equal chances; a
// fair coin asked of without counts is no such question.
TEST(StatisticsAsk, IsTheDieFairBesideItsCountsIsRead) {
    const ReplyCase cases[] = {
        {"We rolled a die 90 times: 12, 17, 14, 19, 13, 15. Is the die fair?", nullptr, "chi_square_goodness_of_fit",
         R"({"observed":[12,17,14,19,13,15]})"},
        {"Is the coin in my pocket fair?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// Without a value, an everyday word of a name asks for a statistic only of a
// set of values; sums, products and numbers joined by the words of
// arithmetic are arithmetic; a repair and a program's formula are how-tos.
TEST(StatisticsAsk, EverydayWordsWithoutDataAndArithmeticAreNotRead) {
    const ReplyCase cases[] = {
        {"What is the range of wavelengths of visible light?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the population of red squirrels on Anglesey these days?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The motorway's median is 3 m wide and each lane 3.6 m; how wide is the carriageway?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode should I set my dishwasher to for glasses?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the sum of 14, 22 and 35?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is 3 squared plus 4 squared?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I fix a 500 internal server error?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the standard deviation formula in Excel?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If the odds are 5 to 1, what do I win on a $10 bet?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the standard deviation of happiness?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the confidence interval of my self-esteem?", "OUT_OF_SCOPE", nullptr, nullptr},
        // A set of values named, or given; parts counted in words.
        {"Three pumps run in parallel. What is the reliability of the whole system?", "NEEDS_INPUT",
         "parallel_system_reliability", nullptr},
        {"What is the standard deviation of the weights I logged?", "NEEDS_INPUT", "sample_standard_deviation", nullptr},
        {"What's the range of the lap times from my run club?", "NEEDS_INPUT", "range", nullptr},
        {"Find the mode of the shirt sizes we sold.", "NEEDS_INPUT", "mode", nullptr},
        {"What is the median of my data?", "NEEDS_INPUT", "median", nullptr},
        {"What is the mean of 14, 22 and 35?", "SOLVED", "mean", R"({"x":[14,22,35]})"},
        {"A fair coin is tossed 3 times. What is the probability the total of heads is 2?", nullptr, "binomial_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// A reading in doubt that places none of a few numbers meets the terms of
// another subject: a budget's variance, a compass's deviation, an isotope's
// proportion left, an inequality's interval, a triangle's median, code.
// Counts, a share beside counts, chances and a named method are data.
TEST(StatisticsAsk, TermsOfOtherSubjectsBesideUnplacedNumbersAreNotRead) {
    const ReplyCase cases[] = {
        {"Our kitchen refit was budgeted at 12,000 and came to 13,100. What's the budget variance in percent?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"The chart says variation 4\u00b0 W and my compass deviation is 1\u00b0 E; what is the true bearing?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Solve 2x + 3 > 11 and give the answer as an interval.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In a triangle with sides 5, 6 and 7, how long is the median to the longest side?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What proportion of a dose of iodine-131 is left after 24 days?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Python, what does round(2.675, 2) give?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My laptop CPU runs at 2.4 GHz; how many cycles happen in 3 ms?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many square feet is a 12 m by 9 m room?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A 5/1 shot wins and I staked \u00a310. What's my total return?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Pancakes need flour and milk in what proportion, 1 to 2?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The MTBF of my hard drive is 2 million hours. How many years is that?", "OUT_OF_SCOPE", nullptr, nullptr},
        // A share said for something else is no margin of error: asked for, not answered.
        {"A 99% confidence interval for a proportion, how many times wider is it than an 80% one?", "NEEDS_INPUT",
         "sample_size_proportion", nullptr},
        // Read: a statistical function called, a design's size, a share beside counts.
        {"In Excel, what does =NORM.DIST(1.5, 0, 1, TRUE) give?", "SOLVED", "normal_probability_below", nullptr},
        {"In Excel, what does =PERCENTILE(3, 5, 7, 9) give?", nullptr, "percentile", nullptr},
        {"In Excel, =QUARTILE(4, 8, 15, 16, 23, 42) gives what?", nullptr, "five_number_summary", nullptr},
        {"Our 2 x 2 factorial trial had factors heat and time. Estimate the effects.", "NEEDS_INPUT",
         "factorial_2x2_effects", nullptr},
        {"The pass rate was 64% last year; of 150 students this year 105 passed. Has it gone up?", nullptr, nullptr,
         nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.outcome || c.capability) {
            expect_reply(c.question, c.outcome, c.capability, c.inputs);
            continue;
        }
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_FALSE(r.get("capability").is_null()) << c.question << "\n" << json::write(r);
    }
}
// Circuits, the sky, software suites, facts checked, a body's scores,
// premiums, mixes, law and doses are not statistics, though they say a
// factor, a regression, a correlation, a trial or an observed value; a
// ratio to fit counts to and a system's parts are.
TEST(StatisticsAsk, WordsOfTheWorkshopTheSkyAndTheLawAreNotRead) {
    const ReplyCase cases[] = {
        {"My amp has a non-inverting op-amp stage with Rf = 10k and Rg = 1k. What's the gain in dB?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"A quasar shows redshift z = 2.1. What's the observed wavelength of a 121.6 nm line?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Our regression test suite takes 20 minutes. How do I run it on 3 machines?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a link between 2 glasses of red wine a day and a longer life, or is that a myth?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"My bone density T-score is -1.8. Does that count as osteopenia?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The insurer applies a loyalty factor of 0.85 to my 940 premium. What do I pay?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"For a 1:3:6 mortar mix, how much sand goes into 2 cubic metres?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I sue my builder if the 12,000 extension is 3 months late?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which works better for sleep, 3 mg or 10 mg of melatonin?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Use trial and error to solve x\u00b2 + 2x = 20 to one decimal place.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"bash: how do I send stdout and stderr to one file?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I write a Java method that returns the mean of an int[] array?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Peas should come in a 9:3:3:1 ratio; we counted 315, 108, 101 and 32. Do they fit?", "SOLVED",
         "chi_square_goodness_of_fit", nullptr},
        {"A tuner (R = 0.98), an amplifier (R = 0.97) and a speaker (R = 0.99) must all work. What is the system "
         "reliability?",
         "SOLVED", "series_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// The kitchen, the household, work and the law: what one must or can do,
// a figure to look up, a price to charge, a recipe scaled, a mix, a memo
// and a choice of programs are not statistics; a success rate of a recipe's
// bakes and a statistic named whole of readings are.
TEST(StatisticsAsk, ErrandsOfHomeAndWorkAreNotRead) {
    const ReplyCase cases[] = {
        {"Just odds and ends left in the cupboard: 3 potatoes and a tin of beans. What can I cook?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the expected lifespan of a dishwasher bought in 2016?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I'm suing a garage for 900 over a botched repair. What's the standard of evidence in small claims?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do I have to give 4 weeks' notice if my contract says 1 month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do I need planning permission for a 3 m garden shed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many megawatts does a 2 MW wind turbine make in a day at 35 percent capacity?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My cake recipe serves 8 in a 20 cm tin. What do I scale it by for a 23 cm tin?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I have a 20% margin target on a $45 cost. What do I sell it for?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Leaves are about 60:1 carbon to nitrogen and grass 20:1. How much of each should I mix in?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Google Sheets or Excel - which one handles 50,000 rows better?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I word a memo about the 3 days of downtime?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who wrote 'The Black Swan', and is it worth reading at 15?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I baked my bread recipe 30 times and 24 rose well. Give me a 95% Wilson interval for the success rate.", "SOLVED", "wilson_interval", nullptr},
        {"Compute the median absolute deviation of the humidity readings I logged.", "NEEDS_INPUT", "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names of statistics said in other senses (an exercise, a colour, a fish,
// software's pipeline) and phrases whose shared term only sets the scene.
TEST(StatisticsAsk, NamesOfStatisticsInOtherSensesAreNotRead) {
    const ReplyCase cases[] = {
        {"Is tai chi twice a week enough for someone of 68 with stiff hips?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long should 300 g of brown rice simmer, and in how much water?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My poisson en papillote was dry after 25 minutes at 190 degrees. How long should it bake next time?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our unit tests pass locally but fail in CI after 22:00 UTC. How do I debug it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"With g = 9.8 m/s^2, what force does a 70 kg climber put on the rope when hanging still?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which mode of transport did the expedition use, and did all 14 ponies survive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many seats does a coalition need to survive a vote of no confidence in a 400-seat parliament?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I have zero confidence in my tiling. What gap should 30 cm tiles have?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the dew point at 18 °C and 55 percent relitive humidity?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Chi energy flows along the meridians, how do I balance it in 10 minutes a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What margin of safety does a 20 t hoist need when lifting 15 t?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which picture mode on my TV is easier on the eyes, night mode or standard?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"At 10x leverage and a $500 margin, what position can I open?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"On a 7% climb, what's the component of gravity against me if I weigh 70 kg with the bike?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the range of the new electric ferries on one charge?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The bus timetable says 'mean interval 12 minutes' - does route 9 run on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I convert a grade of 15 out of 20 into a US 4.0 GPA?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"x^2 - 7x + 12 = 0 find x", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Have you got sample wording for a clause leaving my car to my nephew and £2,000 to my niece?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My boss says I'm mean for giving the intern 30 reports before Monday. Am I?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is my power output if I lift 40 kg through 2 m in 1.5 s?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the probability my manager lets me leave at 4 on thursday haha", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The medians of a triangle meet where, for corners (0,0), (8,0) and (0,6)?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often is the NASDAQ 100 rebalanced?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The council is planting shrubs along the median of the bypass, one every 5 m for 1.2 km. How many shrubs?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many decibels louder is a brass band than two people talking normally?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a waltz in 3/4 time or 6/8 time?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"if p = 3q and p + q = 48, what is q", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many crates measuring 60 x 40 x 30 cm fit into a container with 30 cubic metres of space?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My trailer takes 500 kg. If each sack weighs 25 kg, how many sacks can I load?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Quickest way to get from Leeds to York by train?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it cheaper to rent or buy a carpet cleaner if I use it twice a year?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where can I buy a secondhand cello for under £500?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A ladder 6 m long leans against a wall with its foot 1.5 m out. How high up the wall does it reach?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does a Canadian student need a visa to study for 6 months in France?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"is there any probability the club lets us add 2 more teams next season?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Why are mean girls so popular in films? My niece has watched it 12 times.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the effective range of a wifi router through two brick walls?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How far can you see from a cliff 120 m high, given the curve of the earth?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how do i turn 5/2 odds into decimal odds", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does my 2009 Golf need a cambelt change at 80,000 miles?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does my sample need to be larger? n = 30, sd = 12, margin 3 at 95%", "NEEDS_INPUT", "sample_size_mean", nullptr},
        {"which mode should i put my phone in so it lasts the whole 9 hour flight", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The setting out shows a deviation of 20 mm from the drawings on gridline B. Is that acceptable?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many square metres of paint do I need for a wall 4.2 m by 2.4 m?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a cheek swab sample or a saliva sample better for a DNA test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the power of a two-sample z test with n = 30 per group, effect 0.5, alpha 0.05?", "SOLVED", "power_two_sample_z", nullptr},
        // Near misses: a percentile written with the unknown.
        {"X ~ N(50, 4²). Find x such that P(X ≤ x) = 0.25.", "SOLVED", "inverse_normal", nullptr},
        // Near misses: the same words beside a statistics question.
        {"Pumps fail at 0.4 failures per year (constant rate). What's the chance a pump survives a 3-year service interval?", "SOLVED", "exponential_reliability", nullptr},
        // Read, though "CI" still leaves a doubt of its own.
        {"A flaky build passes 80% of runs independently. If CI runs it 10 times, what's the chance it passes at least 8 times?", "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"probablity that at least 4 of 25 parcels arrive late if each is late with probabilty 0.1 independantly?", "SOLVED", "binomial_at_least", nullptr},
        {"Brown-Forsythe test of equal variances for 12, 15, 11, 14 and 19, 25, 16, 28", "SOLVED", "levene_test", nullptr},
        {"Poisson with a mean of 3 calls an hour: what is the chance of exactly 5 calls?", "SOLVED", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Advice after a reading, a figure of astronomy, an amount shared out, a
// question of history and a forecast before a match are no statistics.
TEST(StatisticsAsk, AdviceSharesHistoryAndForecastsAreNotRead) {
    const ReplyCase cases[] = {
        {"My pulse was 112 at rest this morning. Should I ring my GP or wait and measure it tomorrow?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Pub quiz: what's the mean distance from Mars to the Sun in km? I guessed 228 million.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Split £900 between three nephews in proportion to their ages, 6, 9 and 15. How much does each get?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Did Napoleon really die of stomach cancer in 1821, or was he poisoned as some claimed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the probability of snow tomorrow in leeds, kick off at 2", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many ways can 5 people sit in a row of 5 chairs?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability the examiner lets me resit only the part I failed? Is that even allowed?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Observed 30, 55 and 25 plants; theory splits them in the ratio 1:2:1. Do the counts fit?", "SOLVED", "chi_square_goodness_of_fit", nullptr},
        {"The mean distance between the craters measured was 12, 15, 11, 14 km. What is the standard deviation?", "SOLVED", "sample_standard_deviation", nullptr},
        {"A claim is made that 40% of voters back the plan; 52 of 150 sampled do. Test it at the 5% level.", "SOLVED", "proportion_z_test", nullptr},
        {"What margin of error do I get with 400 respondents at 95% confidence for a proportion of 0.5?", "NEEDS_INPUT", "ci_proportion", nullptr},
        {"10 people, 4 of them women, 5 chosen at random: what is the probability exactly 2 are women?", "SOLVED", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Distances measured are values to average; the mean absolute deviation is a
// distance from the mean.
TEST(StatisticsAsk, DistancesMeasuredAreNotTakenForDeviations) {
    const ReplyCase cases[] = {
        {"Find the average distance of these javelin throws: 52.1, 55.4, 49.8, 53.9 m", "SOLVED", "mean", nullptr},
        {"What is the mean distance of these throws: 52.1, 55.4, 49.8, 53.9 m?", "SOLVED", "mean", nullptr},
        {"average distance from the mean of 4, 8, 6, 10", "SOLVED", "mean_absolute_deviation", nullptr},
        {"mean absolute deviation of the distances 4.1, 5.2, 3.9, 4.8 km", "SOLVED", "mean_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A coin asked to be fair is tested against one half; a die's sixes against
// one in six. A level is no share to test against; a fair coin's chance of a
// count is still a binomial probability.
TEST(StatisticsAsk, FairnessOfACoinOrADieIsTested) {
    const ReplyCase cases[] = {
        {"58 heads in 100 tosses: is the coin fair?", "SOLVED", "proportion_z_test", R"({"x":58,"n":100,"p0":0.5})"},
        {"I tossed a coin 80 times and got 49 heads. Is the coin fair at the 5% level?", "SOLVED", "proportion_z_test",
         R"({"x":49,"n":80,"p0":0.5})"},
        {"A die was rolled 240 times and a six came up 52 times. Test whether the die is fair.", "SOLVED", "proportion_z_test",
         R"({"x":52,"n":240,"p0":0.16666666666666666})"},
        {"What is the probability of exactly 58 heads in 100 tosses of a fair coin?", "SOLVED", "binomial_exactly", R"({"n":100,"k":58,"p":0.5})"},
        // The counts of every face are fitted to equal chances.
        {"I rolled a die 120 times: ones 15, twos 22, threes 18, fours 26, fives 17, sixes 22. I think it's loaded. Can you test "
         "whether it is a fair die?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[15,22,18,26,17,22]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A percent sign glued to a unit ("%RH") measures, it is no share.
TEST(StatisticsAsk, PercentSignOfAUnitIsNoShare) {
    expect_reply("Cp and Cpk: cellar humidity mean 61.2 %RH, sd 2.1, LSL 55, USL 70", "SOLVED", "process_capability",
                 R"({"mu":61.2,"sigma":2.1,"lsl":55,"usl":70})");
}

// Draws put back are not sampling without replacement: the hypergeometric
// reading is doubted, not answered as if asked.
TEST(StatisticsAsk, DrawsPutBackAreNotSampledWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A crate holds 30 bulbs, 5 of them duds. I test 6 at random, putting each one back before the next. What is the "
         "probability exactly 2 are duds?",
         "NEEDS_INPUT", "hypergeometric_probability", nullptr},
        {"A crate holds 30 bulbs, 5 of them duds. I pick 6 at random without replacement. What is the probability exactly 2 are duds?",
         "SOLVED", "hypergeometric_probability", nullptr},
        {"Of 20 parts 3 are faulty; 4 are drawn and not put back. Probability exactly 1 is faulty?", "SOLVED",
         "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A part of a stated count ("15 deliveries ... 3 of them late") is a
// binomial count of trials; a Poisson reading of it is doubted.
TEST(StatisticsAsk, APartOfAStatedCountIsNoPoissonCount) {
    const ReplyCase cases[] = {
        // Held back with its doubt shown, not answered.
        {"A courier makes 15 deliveries a day. What is the probability that exactly 3 of them are late?", "NEEDS_INPUT",
         "poisson_exactly", nullptr},
        {"Calls arrive at a rate of 12 per hour. What is the probability of exactly 2 calls in an hour?", "SOLVED", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "seven rose bushes" grow flowers; "has the mean rose" says a side.
TEST(StatisticsAsk, RoseAsAFlowerSaysNoSide) {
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
TEST(StatisticsAsk, ThenAfterAComparativeComparesAsThan) {
    const ReplyCase cases[] = {
        {"mann whitney: are my morning times lower then my evening times? morning: 12.1, 11.4, 13.0, 12.6, 11.9; evening: 13.2, 12.8, 14.1, 13.5, 12.9",
         "SOLVED", "mann_whitney_u", R"({"x":[12.1,11.4,13.0,12.6,11.9],"y":[13.2,12.8,14.1,13.5,12.9],"alternative":"less"})"},
        {"mann whitney: are my morning times higher then my evening times? morning: 12.1, 11.4, 13.0, 12.6, 11.9; evening: 13.2, 12.8, 14.1, 13.5, 12.9",
         "SOLVED", "mann_whitney_u", R"({"x":[12.1,11.4,13.0,12.6,11.9],"y":[13.2,12.8,14.1,13.5,12.9],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance of one everyday event beside numbers no reading places, a quoted
// phrase whose meaning is asked, confidence as self-belief, the wording of a
// note, school algebra, how long to do a thing and what one may claim back
// are not questions about data.
TEST(StatisticsAsk, EverydayChancesMeaningsAndAlgebraAreNotRead) {
    const ReplyCase cases[] = {
        {"What is the probability they check hand luggage at Gatwick? Mine is 9 kg and the limit is 7", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Whats the best wording for a note to the neighbours about the noise?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I build up confidence before a job interview?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the mean of 'carpe diem'?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What did 'confidence trick' mean in Victorian slang?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If 5x - 4 = 21, what is x?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Twisted my knee at football. Should I rest it for 2 days or longer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I claim tax relief on a £40 work uniform?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the probability my landlord actually fixes the boiler before 25 December?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"What's the mean of 'score': 4, 5, 6, 9?", "SOLVED", "mean", nullptr},
        {"A machine part fails with probability 0.02. What is the probability that exactly 1 of 50 parts fails?", "SOLVED", "binomial_exactly", nullptr},
        {"What is the probability that z is below 1.5?", "NEEDS_INPUT", "normal_probability_below", nullptr},
        {"What is the probability a battery lasts over 12 hours if lifetimes are exponential?", "NEEDS_INPUT", "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Named equations of other subjects, a game's power word, costs of a business,
// a figure someone sets and a power socket are no statistics.
TEST(StatisticsAsk, OtherSubjectsNamingStatisticsWordsAreNotRead) {
    const ReplyCase cases[] = {
        {"Using the Arrhenius equation, what is k at 350 K if A = 1e12 and Ea = 50 kJ/mol?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Magic: the Gathering, does a power word effect stack?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My microwave has a power setting of 800 W. Which power button do I press for defrost?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We have a variable rate mortgage at 4.2% on 180,000. What will the payment be?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many units to break even with fixed costs of 5000 and a margin of 12 per unit?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the official inflation rate in the UK this month?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Weekly sales by power level: 12, 15, 11, 14. What is the mean?", "SOLVED", "mean", nullptr},
        {"Mean people per household in our street: 2, 3, 4, 1, 5. What is the mean?", "SOLVED", "mean", nullptr},
        {"Is there any probability that a normal value with mean 10 and sd 2 is above 14?", "SOLVED", "normal_probability_above", nullptr},
        {"Compute the power of a two-sample z-test with d = 0.5, n = 30 per group at alpha 0.05", "SOLVED", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sample's size asked in everyday words, a distribution named beside a
// chance, a chance read whole beside an everyday phrase, when a first
// success comes and a claim a test weighs are statistics.
TEST(StatisticsAsk, EverydayWordingsOfStatisticsQuestionsAreRead) {
    const ReplyCase cases[] = {
        {"How many shoppers would I have to ask to estimate the share who prefer paper bags to within 4 percentage points?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
        {"Buses come at random about every 12 minutes; treating the wait as exponential, what's the chance I wait more than 20 minutes?",
         "NEEDS_INPUT", "exponential_probability_above", nullptr},
        {"About 1 in 5 callers on a free trial line buy. What are the chances that the first buyer is the 4th caller?",
         "SOLVED", "geometric_probability", nullptr},
        {"fair coin, probability the first head comes on the 3rd toss?", "SOLVED", "geometric_probability", nullptr},
        {"Roughly 1 in 6 flats on our floor have a cat. What's the probability the first cat I find is at the 3rd flat?",
         "SOLVED", "geometric_probability", R"({"p":0.16666666666666666,"k":3})"},
        // Near misses.
        {"Can we claim the proportion is above 0.5 if 60 of 100 said yes?", "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"Can we claim that the mean differs from 50 with these: 48, 53, 55, 51, 49?", "SOLVED", "t_test_one_sample", nullptr},
        {"How many tiles do I need to cover the floor to within 5 cm of the wall?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I claim the cost of my glasses back from work?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"UK late payment interest is 8% plus base rate. On £3,000 that's 45 days overdue, how much can I claim?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "3 verses at 7 services": numbers after "at" that add up to the stated
// total of the same things are counts; "120 units at $4.50" keeps the price
// after "at" as the value.
TEST(StatisticsAsk, CountsAfterAtThatMakeTheStatedTotalAreFrequencies) {
    const ReplyCase cases[] = {
        {"A choir counted songs sung at 20 concerts: 8 songs at 5 concerts, 10 songs at 9 concerts, 12 songs at 6 concerts. "
         "Find the mean and standard deviation of songs per concert.",
         "SOLVED", "frequency_table_statistics", R"({"x":[8,10,12],"f":[5,9,6]})"},
        {"We sold 120 units at $4.50, 80 units at $5.25 and 50 units at $6. What is the mean price and its standard deviation as a frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[4.50,5.25,6],"f":[120,80,50]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Engineering ratios, readings asked about as a diagnosis, a chance of an
// event sized by its one number, news, a choice of wording, sharing out,
// figures in a picture and what fits a length are no statistics.
TEST(StatisticsAsk, EverydayQuestionsAroundStatisticsWordsAreNotRead) {
    const ReplyCase cases[] = {
        {"whats the factor of safety for a bracket with ultimate strength 400 MPa and working stress 120 MPa", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Tyre pressures read 31, 33, 29 and 32 psi this morning. Is the third one a slow puncture? What should I do next?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the probability my phone screen cracks with a 3mm scratch on it already", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which hearing test do I have to pass to renew my HGV licence?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many triangles are there in a pentagram, counting the small ones?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the normal allowance for wine when flying back from Spain?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Could you check my numbers 3 9 14 27 33 41 against last night's draw?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which is right in a report: 'the data was checked' or 'the data were checked'?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Gran left 12,000 to be split equally between her 4 grandchildren. How much does each get?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I record the podcast at 44.1k or 48k sample rate? Either works on my interface.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability it snows in Cardiff on Christmas Day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many jars fit along a 90 cm shelf if each jar is 8 cm wide?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"y^2 - 5y + 6 = 0, what's y?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The recipe says 400 g flour but I only have 300 g, so how much sugar instead of 150 g to keep it in proportion?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Quiet shift on the ward, 3 patients so far. Any ideas to keep busy?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What range should the pH of a public pool be kept in?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"A part's length is normal with mean 12 mm and sd 0.2 mm. What's the probability a part is shorter than 11.7 mm?",
         "SOLVED", "normal_probability_below", nullptr},
        {"Tyre pressures read 31, 33, 29 and 32 psi. What is their mean?", "SOLVED", "mean", nullptr},
        {"Pool the variances: group A 12, 15, 11, 14 and group B 18, 16, 19, 17. Run a pooled t-test.", "SOLVED", "t_test_two_sample_pooled",
         nullptr},
        {"What is the range of 4, 9, 2, 11 and 7?", "SOLVED", "range", nullptr},
        {"We want the result within 3 percentage points at 95% confidence. How many voters do we need to ask?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "did the times get shorter?": a comparative after a verb of becoming is a
// change from the first list to the second, as "decrease" is; "than" makes
// it a comparison of the two lists again. "Drier" is lower, as written.
TEST(StatisticsAsk, ComparativeAfterBecomingIsAChangeBetweenPairedLists) {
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

// The past to look up, a load shared between wheels: no statistics.
TEST(StatisticsAsk, PastEventsAndSharedLoadsAreNotRead) {
    const ReplyCase cases[] = {
        {"Who won the 1998 Tour de France and by how many minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the significance of the 14th of July 1789?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What exactly was being decided in the Dred Scott case of 1857?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A trailer carries 300 kg over its axle. How is the weight distributed between the hitch and the wheels if the drawbar is 1.5 m?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Gaps are exponentially distributed between buses with rate 0.5 per minute. What is the probability a gap is under 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"rate":0.5})"},
        {"What was the mean of 12, 15, 19 and 22?", "SOLVED", "mean", nullptr},
        {"Team A won 30 of 50 games and team B won 18 of 45. Who won the significantly higher proportion of games? Use a two-proportion z-test.",
         nullptr, "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count and "significantly", a z score written apart, a chance of a
// count's tail beside a rate, the notation P(...) and a confidence level
// beside a unit of another subject are statistics.
TEST(StatisticsAsk, PlainSignsOfAStatisticsQuestionAreRead) {
    const ReplyCase cases[] = {
        {"58 out of 90 members voted for the new kit. Is that significantly more than the club's target of 55%?", "SOLVED",
         "proportion_z_test", R"({"x":58,"n":90,"p0":0.55,"alternative":"greater"})"},
        {"Deliveries take 3.4 days on average with sd 0.8 days. This one took 5.1 days. What is its z score?", "SOLVED", "z_score", nullptr},
        {"About 3.2 buses an hour come past the stop at random. What are the chances that 6 or more come in the next hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3.2,"k":6})"},
        {"P(a call is answered) = 0.3 each time, independently. P(first answer on call number 4)?", "NEEDS_INPUT", "geometric_probability", nullptr},
        {"How many readings do I need so that a 99% confidence interval for the mean noise level is within 1 dB?", "NEEDS_INPUT",
         "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Read as some test, though which one needs the target's value.
    for (const char* q : {"41 out of 60 tasters picked the new recipe. Is that significantly more than half?",
                          "58 out of 90 members voted for the new kit. Is that significantly more than the club's target?"})
        EXPECT_FALSE(answer_question(statistics_model(), q).get("capability").is_null()) << q;
}

// A name that looks like a misspelt term, a slip of a word that is no term
// when spelt right, "two" beside one word of a name, expenses, requirements,
// which of two figures a thing has and water to swim in: no statistics.
TEST(StatisticsAsk, NamesSlipsAndEverydayThingsAreNotRead) {
    const ReplyCase cases[] = {
        {"How long was the concert Helene Fischer gave in Munich in 2019?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We walked the winding path to the summit in 3 hours. How high is the hill?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can a rook on the seventh rank move two squares sideways?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I depreciate a £9,000 van straight-line over 4 years with £1,000 residual value?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is the range on my e-bike 40 km or 60 km?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there an eyesight test lorry drivers have to pass for night vision? One of my trainees struggles in the dark.",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I take the £35 daily allowance on the course or claim my receipts after?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Recomend a well known hymn in 6/8 time for a christening, something people can sing without a choir", nullptr, nullptr,
         nullptr},
        {"What is the 'chi' they talk about in tai chi classes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which mode should my Garmin be on for pool swimming?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The kids' pool holds 40,000 litres. How much 10% hypochlorite raises chlorine by 2 ppm?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a misspelt name beside its test, data with "residuals",
        // pooled variances of swimmers, a figure asked of data.
        {"fischer's exact test: 3, 5 in row one and 7, 2 in row two", nullptr, "fisher_exact_test", nullptr},
        {"Residuals from my fitted line: 0.5, -1.2, 0.8, -0.3, 0.9, -0.7. What is the Durbin-Watson statistic?", "SOLVED",
         "durbin_watson", nullptr},
        {"Swimmers' lap times: 31, 33, 35, 30 and 29, 34, 36, 37. Pool the variances and run a two-sample t test.", "SOLVED",
         "t_test_two_sample_pooled", nullptr},
        {"Is the mean of 30, 50 and 40 cm 40 cm or 45 cm?", nullptr, "mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Confidence to talk, watts of wind, "normally" as a rule, a species'
// spread, a device's reach, a program's function, a watch's mode, better
// value and the town of Kendal: no statistics.
TEST(StatisticsAsk, EverydaySensesOfConfidenceNormallyRangeAndModeAreNotRead) {
    const ReplyCase cases[] = {
        {"How can I build up the confidence to sing in front of people?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many watts does a 2 m wind turbine make at 7 m/s if rho is 1.2 kg/m3?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do buses normally run every 10 or 15 minutes on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Roughly what's the distribution like of red squirrels now, where do they still survive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the range on those cheap walkie-talkies in a forest?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what does random.choice do in Python if I give it a list of 10 names?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What mode should my camera be on for fireworks?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is the 56 g or the 112 g sample size tub of putty better value for the clinic?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much sugar is in a 200 g slab of Kendal Mint Cake?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where does the word 'median' come from originally?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a normal model, a distribution of data, rho of a correlation.
        {"The times are normally distributed with mean 30 and sd 4. What is the probability a time is over 35?", "SOLVED",
         "normal_probability_above", R"({"x":35,"mu":30,"sigma":4})"},
        {"What's the distribution like for these scores: 3, 5, 5, 6, 9, 12? Give the five-number summary.", "SOLVED",
         "five_number_summary", nullptr},
        {"I want the confidence to be 95%: an interval for the mean of 12, 15, 11, 14, 13", "SOLVED", "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "varience" is kept as a keyword of the analysis of variance, but a slip of
// "variance" beside two samples names no test of several groups.
TEST(StatisticsAsk, MisspeltVarianceOfTwoSamplesDoesNotChooseAnova) {
    const char* q = "Fill weights (g) from the new filler: 500.2, 499.8, 500.5, 500.1, 499.9, 500.3. From the old filler: 501.2, "
                    "498.9, 500.8, 499.1, 502.0, 498.5. Is the varience of the new one smaller than the old one's?";
    const json::Value reply = answer_question(statistics_model(), q);
    EXPECT_FALSE(reply.get("outcome").as_string() == "SOLVED" && reply.get("capability").as_string() == "one_way_anova") << q;
}

// "the first 5 and the 12 were still alive": an ordinal picks which of a
// repeated time is censored; a repeated time named alone leaves the
// statuses unread rather than guessed.
TEST(StatisticsAsk, OrdinalPicksWhichRepeatedTimeIsCensored) {
    const ReplyCase cases[] = {
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The first 5 and the 12 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,5,8,10,12,14],"events":[1,0,1,1,1,0,1],"t":9})"},
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The 12 and the second 5 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,5,8,10,12,14],"events":[1,1,0,1,1,0,1],"t":9})"},
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The 5 and the 12 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A diagonal across a thing's width and height is Pythagoras.
TEST(StatisticsAsk, DiagonalOfAWidthAndHeightIsNotRead) {
    expect_reply("I'm making a farm gate 3.2 m wide and 1.1 m high. How long does the diagonal brace need to be?", "OUT_OF_SCOPE",
                 nullptr, nullptr);
    expect_reply("Screen widths 1.2, 1.4, 1.1, 1.6 m wide and heights 0.7, 0.8, 0.6, 0.9 m high: Pearson correlation of width and height?",
                 nullptr, "pearson_correlation", nullptr);
}

// A sign in sign language, kettles to boil, a rail's thermal expansion, a
// circuit's resistance, a falling stone, a vet's routine and a puppy's
// training: no statistics, though "sign", "coefficient", "parallel",
// "tail", "how often" and "regression" are words of some capability.
TEST(StatisticsAsk, SignsCircuitsFallsAndRoutinesAreNotRead) {
    const ReplyCase cases[] = {
        {"How do you sign \"statistics\" in BSL?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the sign for \"variance\" in sign language?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Got a 1.7 litre kettle and 9 guests wanting coffee. How many boils?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much does a 5 m aluminium gutter expand from 0 to 30 degrees C, coefficient about 23 x 10^-6 per degree?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Resistors of 3, 5 and 15 ohms in parallel: what is the equivalent resistance?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A pallet drops 2 metres off the tail lift. How fast is it going when it hits the ground?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How often does a joiner need a tetanus booster? I cut my thumb on a chisel today", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Regression in my 5 month old puppy's house training, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a parallel system of chances, resistances as data, a regression of data, a coefficient of variation.
        {"Two pumps in parallel, each works with probability 0.9. What is the reliability of the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.9]})"},
        {"Resistances of 6 resistors in ohms: 99.2, 100.4, 100.1, 99.8, 100.6, 99.9. What is their standard deviation?", "SOLVED",
         "sample_standard_deviation", nullptr},
        {"Fit a regression of weight on age for my puppies: ages 2, 3, 4, 5 months, weights 3.1, 4.6, 6.0, 7.2 kg", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,4,5],"y":[3.1,4.6,6.0,7.2]})"},
        {"Find the coefficient of variation of 12, 15, 11, 18, 14", "SOLVED", "coefficient_of_variation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which of two sizes a thing comes in, a bill, a bounce, a singer's range,
// a load shared out, the line through two points and a sum of a series of
// numbers: arithmetic, physics and everyday words, no statistics.
TEST(StatisticsAsk, SizesBillsBouncesAndSeriesAreNotRead) {
    const ReplyCase cases[] = {
        {"Which is the standard door height here, 1981 mm or 2040 mm?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A rank of 40 organ pipes, each costing £95 to clean. What's the total bill before VAT?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A squash ball dropped from 180 cm rebounds to 70 cm. What's the coefficient of restitution?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"My voice has a range of about three octaves. Is that enough to sing all five parts?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How should I distribute the weight on a puppet's control bar so it doesn't tip forward?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Slope of the line through (1, 3) and (4, 15)?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the sum of the first 40 odd numbers?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a list of sizes, a line fitted through several points.
        {"What's the median of these lengths, 4 m, 5 m, 7 m and 8 m?", "SOLVED", "median", R"({"x":[4,5,7,8]})"},
        {"Fit a least squares line through the points (1, 2), (2, 4), (3, 5), (4, 8). What is the slope?", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4],"y":[2,4,5,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday senses of words statistics also uses: how frequent a service
// runs, the normal to a curve, a formula's variables, a term of a sequence,
// puzzles, confidence in oneself, a worry about one's own pulse, the mains
// frequency, dosing intervals, a past trial, a figure to look up and a
// rule's maximum.
TEST(StatisticsAsk, EverydaySensesOfStatisticsWordsInShortQuestionsAreNotRead) {
    const ReplyCase cases[] = {
        {"How frequent are the buses from Leeds to York on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Equation of the normal to y = x^2 at the point where x = 3?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In p = kv, which is the independent variable and which is the constant?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the 15th term of 4, 9, 14, 19, ...?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"9 coins, one is a heavier fake. What's the fewest weighings on a balance to find it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much confidence do you have in yourself?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it significant if my resting pulse is 12 beats higher in the morning than at night?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency is the mains electricity in the UK?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how to set an environment variable permanently on macos 14", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it ok to take paracetamol at 4 hour intervals?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long did the first field trial of the Salk polio vaccine take?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a variable speed pump worth it for a 30,000 litre pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Solve for the variable: 3x + 7 = x + 19", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If 2:7 is in the same ratio as x:56, what is x?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the average number of charge cycles before a laptop battery wears out", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the maximum number of players allowed on a netball court", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: weighings to estimate a mean, "is it safe to say" before a test.
        {"How many weighings do I need to estimate the mean within 0.5 g at 95% confidence if sigma is 2 g?", "SOLVED",
         "sample_size_mean", R"({"sigma":2,"margin":0.5,"confidence":0.95})"},
        {"Is it safe to say the two are related? r = 0.48 from 20 pairs. Test H0: rho = 0.", "SOLVED", "correlation_t_test",
         R"({"r":0.48,"n":20})"},
        {"I have 95% confidence in my interval: 12, 15, 11, 14, 13. What is the 95% confidence interval for the mean?", "SOLVED",
         "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// More everyday senses: a climb rate, ratios in proportion, worming, a book
// or a slope asked about, the power of glasses and wifi, who gets a jab, a
// success rate to look up, what share of a salary to save, a fair split of
// chores, changeable moods, trust in a forecast, an SD card, the
// significance of a past event, a hotel pool and how much of a walk one can do.
TEST(StatisticsAsk, EverydaySensesOfRatesPowerAndProportionAreNotRead) {
    const ReplyCase cases[] = {
        {"What rate of climb does a Piper PA-28 manage at sea level?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Are 3/8 and 15/40 in proportion?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What gap between worming tablets for a 10 week old puppy?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is Joyce's The Trial of Ulysses a good first read?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 12 percent slope too steep for a gravel drive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I check the power of my reading glasses?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I boost the power of my wifi signal upstairs in the loft?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which population groups should get the flu jab this winter?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the success rate of a hip replacement at 70?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of a 35k salary should I be saving each month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's a fair distribution of chores between kids aged 7, 10 and 14?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter's moods are so variable since she turned 13, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much confidence can I put in a 10 day weather forecast?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which SD card do I need for 4K video at 60 frames per second?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the significance of the 1215 Magna Carta for 25 barons?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Hotels in Porto with a rooftop pool under 120 euros a night", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of the Camino Portugues can you walk in a fortnight?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a rate of failure, a sample size whose margin is not said beside a race's distance.
        {"Failures occur at a rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED", "exponential_reliability",
         R"({"t":500,"rate":0.002})"},
        {"How many runners must I time to estimate the average 10k finishing time at 95% confidence if the SD is 5 minutes?",
         "NEEDS_INPUT", "sample_size_mean", R"({"sigma":5,"confidence":0.95})"},
        {"How many runners must I time to estimate the mean 5k finishing time within 1 minute at 95% confidence, SD 4 minutes?",
         "SOLVED", "sample_size_mean", R"({"sigma":4,"margin":1,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A bike's frame size, a school's fair test, a record of a past season, a
// gap on a CV, who ran a historic trial, chat with the program and the value
// that makes an equation true: no statistics.
TEST(StatisticsAsk, SizesFairTestsRecordsAndCvGapsAreNotRead) {
    const ReplyCase cases[] = {
        {"What frame size for someone 165 cm with a 76 cm inside leg?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In a fair test, which variable do you keep the same?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who had the meanest defence in Serie A in 2017?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I explain a 9-month gap on my CV?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who ran the first clinical trial for rickets?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the odds you can actually understand irony haha", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What value of the variable makes 7n + 4 = 46 true?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: a record asked of data stated in the question is still read.
    const char* q = "Who had the higher mean score: team A 12, 15, 11 or team B 14, 16, 13?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Unkind, to bring down, a mortgage's rate, a band or how often, a reach,
// a change weighed before it is made, a driving test, brewing, knitting,
// genetics and advice asked with "is it ok" or "any ways to".
TEST(StatisticsAsk, EverydayMeanLowerFrequencyAndRangeAreNotRead) {
    const ReplyCase cases[] = {
        {"My sister says I'm mean when I borrow her clothes. Is she right?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I lower my blood pressure without pills?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Fixed or variable rate loan if rates might fall in 2 years?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency should I descale my coffee machine at?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency does DAB radio use?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does Bluetooth 5 have a longer range than Bluetooth 4?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Would going from 8 to 16 GB of RAM make a significant difference for photo editing?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How many marks do you need on the hazard perception part, 44 of 75?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How bitter is 20 g of Cascade at 7% alpha acid boiled for 30 minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many stitches to cast on for 2x2 ribbing on a 56 cm hat?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What share of my DNA do I get from a great-grandparent?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is in the 90th percentile for height, is it ok for her to start ballet on pointe at 11?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our gas bill went up 40% this winter, any ways to bring it down?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Solve 5x - 4 = 26 for the variable x", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: an inference asked "is it safe to say", a difference in
        // data, a range of values and a band of a frequency table are still read.
        {"Is it safe to say height and reach are related? In 20 people the sample correlation was 0.48. Test rho = 0.",
         "SOLVED", "correlation_t_test", R"({"r":0.48,"n":20})"},
        {"What is the range of 12, 7, 19, 4 and 10?", "SOLVED", "range", R"({"x":[12,7,19,4,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "Does the new feed make a significant difference? Control: 5, 6, 7, 5, 6; new feed: 7, 8, 8, 9, 7.";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Pot odds, beating the odds, a climber's power, a knee's range of movement
// after its replacement, what a jet's weight is made of, a story's test and
// cricket's required rate are no statistics.
TEST(StatisticsAsk, GamesStoriesAndTheBodyAreNotRead) {
    const ReplyCase cases[] = {
        {"Pot is $120 and I have to call $30, what are my pot odds?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"films about beating the odds for a 10 year old", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What power does a 75 kg cyclist produce climbing 300 m in 20 minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What range of motion should a hip have 8 weeks after a hip replacement?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of a car's weight is the battery?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who passes the final test in the Knight's Tale?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We need 120 runs off 15 overs, what's the required rate?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near misses: odds and a proportion asked of stated counts are still read.
    for (const char* q : {"In 200 hands, 46 were flushes. What are the odds of a flush, with a 95% confidence interval?",
                          "A batch of 400 parts has 12 defective. Give a 95% confidence interval for the proportion defective."})
        EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// A time said after the comparison names the list labelled with that time,
// and a test named whole is not answered by another capability's complete reading.
TEST(StatisticsAsk, TimeAdverbsAndNamedTestsKeepTheAskedReading) {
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

// What a figure or a label means, a shell variable, a chance of one's own
// life or thing, bookmakers' prices, haggling and what a number stands for.
TEST(StatisticsAsk, MeaningsOwnChancesAndPricesAreNotRead) {
    const ReplyCase cases[] = {
        {"what does R-30 mean on loft insulation?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what do the numbers 20-10-10 on a bag of feed mean", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which variable in .zshrc sets my PATH?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what are the chances of getting twins if my gran had twins?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability my old Singer 201 only needs oiling?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What odds are the bookies giving on England to win?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What are the chances a seller takes an offer 15% under asking?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the significance of 7 days in the creation story?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a chance of one's own with counts, the meaning of a
        // z-score beside its data, and the significance of a stated result.
        {"What is the significance of a correlation of 0.42 from 30 pairs?", "SOLVED", "correlation_t_test",
         R"({"r":0.42,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "What's the probability that my 4 children are all girls, if each is a girl with probability 0.5?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Paired answers said in words: a middle count that starts from the second
// row's answer ("no before but yes after") is that row's discordant cell.
TEST(StatisticsAsk, PairedAnswerCountsKeepTheirRows) {
    expect_reply("McNemar's test: 35 said yes both times, 14 said no before but yes after, 5 said yes before but no after, "
                 "and 46 said no both times.",
                 "SOLVED", "mcnemar_test", R"({"table":[[35,5],[14,46]]})");
    expect_reply("McNemar: 35 said yes both times, 5 went from yes to no, 14 from no to yes and 46 said no both times.",
                 "SOLVED", "mcnemar_test", R"({"table":[[35,5],[14,46]]})");
}

// Claiming a share of costs, two sizes of a thing, an auction house's cut, a
// pool's salt or length, a cover's size and a child's speech are no statistics.
TEST(StatisticsAsk, ClaimsSizesPoolsAndDelaysAreNotRead) {
    const ReplyCase cases[] = {
        {"I use my car 20% for work, what proportion of the insurance can I claim?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a significant difference between a 5 kg and an 8 kg kettlebell for beginners?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What proportion of my ticket price does the booking site keep?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much chlorine do I add to a 9,000 gallon above ground pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much deviation from 25 m is allowed in a short course pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What size tarp do I need for a 10 by 12 foot shed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is three and says about 50 words, is that a significant delay?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near miss: the size of a study is still asked.
        {"What sample size do I need to estimate a mean within 2 at 95% confidence if sigma is 10?", "SOLVED",
         "sample_size_mean", R"({"sigma":10,"margin":2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question read only in part whose words belong to fitting, measuring and
// riding far more than to statistics is not read; a question of the same
// things that asks for a study's size, or writes its data, still is.
TEST(StatisticsAsk, QuestionsInOtherSubjectsWordsReadInPartAreNotRead) {
    const ReplyCase cases[] = {
        {"Will 18mm plywood shelves bow over a 1200mm span?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I measure my neck for a 16 inch collar?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of the trailer's weight should sit on the tow ball?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a saddle 300 g lighter a significant difference on long rides?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Will a 2 m Christmas tree fit under a 2.1 m ceiling with the stand?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: the size of a study, and written data.
        {"How many caravans do I need to weigh to estimate the mean noseweight within 2 kg at 95% confidence?",
         "NEEDS_INPUT", "sample_size_mean", R"({"margin":2,"confidence":0.95})"},
        {"How often does 7 appear in 3, 7, 7, 9, 7, 2?", "NEEDS_INPUT", "mode", R"({"x":[3,7,7,9,7,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean gap between events is the time between them: its tail is the
// exponential one, never a Poisson count of the minutes.
TEST(StatisticsAsk, AGapBetweenEventsIsAnExponentialTime) {
    const ReplyCase cases[] = {
        {"Buses come with an average gap of 12 minutes between them. What is the chance I wait more than 15 minutes "
         "for the next one?",
         "SOLVED", "exponential_probability_above", R"({"x":15,"mean":12})"},
        // Near miss: a rate of events per hour is a Poisson count.
        {"Calls arrive at an average of 4 per hour. What is the probability of more than 6 calls in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":4,"k":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One number as a share of another, and nothing more asked, is arithmetic;
// an interval asked of the same counts is still the proportion's.
TEST(StatisticsAsk, AShareOfOneNumberInAnotherIsArithmetic) {
    const ReplyCase cases[] = {
        {"What proportion of 340 is 85?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what fraction of 48 is 12", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of 340 is 85? Give a 95% confidence interval.", nullptr, "ci_proportion",
         R"({"x":85,"n":340,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
}  // namespace
}  // namespace qv::stats
