// Whole questions read end to end: every documented form gives its outcome, and
// questions as people write them are read across all the rules at once.
#include <string_view>

#include "ask/values.h"
#include "ask_cases.h"

namespace qv::stats {
namespace {

TEST(WholeQuestions, EveryDocumentedQuestionGivesItsOutcome) {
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
TEST(WholeQuestions, QuestionsInWords) {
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
TEST(WholeQuestions, QuestionsAsPeopleWriteThem) {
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

}  // namespace
}  // namespace qv::stats
