// The probability, power and sample-size procedures: reference answers
// through the engine's JSON entry (mpmath, exact fractions and CPython, see
// tools/fixtures/statistics_procedures_probability.py), the messages of bad inputs in the order
// they are checked, the limits that keep the sums bounded, and the exact
// values the procedures promise at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../support.h"
#include "compute/solve_json.h"
#include "json/json.h"
#include "model/solve.h"
#include "procedures/power.h"
#include "procedures/probability.h"
#include "runtime/budget.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

using namespace testing;

// Checks procedures by two routes. Solve requests go as JSON text into the engine and come back as
// parsed answers, either compared with stored reference values or with the outcome and message of
// a rejected request. The procedure bodies are also called directly with typed arguments, and
// their results are compared as text through outcome or as one number through out. Helpers that
// fail record the failure and hand back a null value or NaN, so the calling test carries on. The
// reference document is loaded once and shared; the work limits are set inside single blocks.
const double kInf = std::numeric_limits<double>::infinity();
// Besides being a bad input, this is what out returns when it has no number: NaN compares false
// with everything, so an equality, ordering or nearness check on that result fails as well.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A helper that returns a value cannot use the ASSERT macros, which leave the function with a
// plain return. It therefore records a failure with the offending text and returns a default
// value, and the caller's own checks decide whether the test goes on.
json::Value parse_or_null(std::string_view text) {
    json::ParseResult r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? std::move(r).value() : json::Value();
}

// The document is read and parsed on the first call, and later calls return a reference to the
// same static object, so values taken from it by reference stay valid throughout the test. An
// unreadable file yields no text, which is not valid JSON, so parse_or_null reports it, once, at
// that first load.
const json::Value& reference() {
    static const json::Value doc = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/probability_reference.json");
        std::stringstream s;
        s << in.rdbuf();
        return parse_or_null(s.str());
    }();
    return doc;
}

// Builds the request as a JSON object and writes it out to text, so reference cases pass through
// the same parser and answer writer as the handwritten requests in solve_text. The inputs are
// taken over as they stand in the reference document.
json::Value solve_request(std::string_view key, const json::Value& inputs) {
    json::Value r = json::Value::object();
    r.append("key", std::string(key));
    r.append("inputs", inputs);
    return parse_or_null(solve_json(statistics_model(), json::write(r)));
}

// Takes the request as raw text so that a test controls the exact spelling of its numbers, for
// example 1.0, 1e9 or 0.9999999999999999, without a round trip through the JSON writer.
json::Value solve_text(std::string_view request) { return parse_or_null(solve_json(statistics_model(), request)); }

// Decides by the spelling of the number and not by its value: 1068 counts as an integer, while
// 1068.0 and 1e3 do not. This is how the tests tell a whole-number output from a float that
// happens to be whole.
bool is_integer_text(const json::Value& v) {
    if (!v.is_number()) return false;
    const std::string_view t = v.if_number()->text();
    return t.find_first_of(".eE") == std::string_view::npos;
}

// Every reference case solves, with the outputs in the documented order,
// integers where the procedure rounds a size, and each value within the
// tolerance its conditioning allows.
TEST(ProbabilityReference, AnswersThroughTheEngine) {
    const json::Value& cases = reference().get("cases");
    // Guards the loop below: with an empty or badly cut reference list it would run few or no
    // cases and the test would pass without having checked anything.
    ASSERT_GT(cases.size(), 100u);
    for (const json::Value& c : cases.items()) {
        const std::string key(c.get("key").as_string());
        const std::string what = key + " " + json::write(c.get("inputs"));
        const json::Value a = solve_request(key, c.get("inputs"));
        // This has to be fatal, because an answer with another outcome has no usable values for
        // the lines below. The message of the engine is added to the failure so that the cause
        // shows without a rerun.
        ASSERT_EQ(a.get("outcome").as_string(), "SOLVED") << what << ": " << a.get("message").as_string();

        const json::Value& want = c.get("outputs");
        const json::Value& got = a.get("values");
        // The sizes must agree before the loop, since it walks the expected members and indexes
        // the answer by position. It also catches an extra output at the end, which the loop would
        // not reach.
        ASSERT_EQ(got.size(), want.size()) << what;
        size_t i = 0;
        for (const json::Member& m : want.members()) {
            // The expected outputs are an object and the answer is a list of pairs of name and
            // value. Advancing both together and comparing the names at the same position is what
            // proves the order of the outputs, not just their presence.
            const json::Value& entry = got.at(i++);
            ASSERT_EQ(entry.at(0).as_string(), m.key) << what;
            const json::Value& v = entry.at(1);
            // An expected integer demands an integer spelling in the answer and exact equality, so
            // a sample size of 1068 is not met by 1068.0 or by 1067. An expected value with a
            // point or exponent only demands a number, and goes on to the tolerance check.
            if (is_integer_text(m.value)) {
                ASSERT_TRUE(is_integer_text(v)) << what << " " << m.key << " " << json::write(v);
                EXPECT_EQ(v.if_number()->to_int64(), m.value.if_number()->to_int64()) << what << " " << m.key;
                continue;
            }
            ASSERT_TRUE(v.is_number()) << what << " " << m.key << " " << json::write(v);
            // The tolerances of the case are the default for its outputs. They are read afresh for
            // each output because the override below replaces them for one output only.
            double rtol = c.get("rtol").if_number()->to_double();
            double atol = c.get("atol").if_number()->to_double();
            // The optional tol object holds a pair for single outputs, relative tolerance first
            // and absolute second. Both are replaced together, so an override has to give both
            // numbers.
            if (const json::Value* tol = c.find("tol"); tol != nullptr && tol->find(m.key) != nullptr) {
                rtol = tol->get(m.key).at(0).if_number()->to_double();
                atol = tol->get(m.key).at(1).if_number()->to_double();
            }
            const double x = v.if_number()->to_double();
            const double w = m.value.if_number()->to_double();
            // The allowance grows with the expected value and never drops below atol. With rtol
            // 1e-12 and atol 1e-15, an expected 0.5 allows an error of about 5.01e-13, while an
            // expected 0 allows 1e-15, which a purely relative test could not do.
            EXPECT_LE(std::fabs(x - w), rtol * std::fabs(w) + atol)
                << what << " " << m.key << ": " << json::write(v) << " against " << json::write(m.value);
            // The range is checked without tolerance: a sum that rounds to 1.0000000000000002 may
            // be well within the allowance above, yet it is no probability and must fail here.
            if (m.key == "probability" || m.key == "cumulative") {
                EXPECT_GE(x, 0.0) << what;
                EXPECT_LE(x, 1.0) << what;
            }
        }
    }
}

// ---- Messages: what reaches the user through the engine ----

TEST(ProbabilityMessages, InvalidInputThroughTheEngine) {
    // Rows with two bad inputs pin the order of the checks. For normal_probability_between, a =
    // 130 with b = 90 gives the message about the bounds, but with sigma = 0 added the standard
    // deviation is reported. Likewise the negative binomial reports p = 1.5 before r = 6 against n
    // = 4, and power_two_sample_z reports alpha = 0 before n = -4. Moving a check inside a
    // procedure changes these rows even though the set of rejected inputs stays the same.
    const struct {
        // Some rows are bad only because of floating-point limits. The values 1e300 and -1e300
        // with equal weights have a variance of 1e600, and a margin of 1e-170 needs a sample near
        // 1e340, both beyond the largest double of about 1.8e308. An alpha of 1e-20 does lie
        // between 0 and 1, but 1 - 1e-20 rounds to exactly 1.
        const char* request;
        // The full text shown to a user: the title of the procedure, a colon, the sentence from
        // the body and a full stop. Some overflow rows start with the name of an input, such as x,
        // margin or d, in place of the title. A change of title or wording has to be carried over
        // here.
        const char* message;
    } cases[] = {
        // binomial
        {R"({"key":"binomial_exactly","inputs":{"n":10,"k":12,"p":0.4}})",
         "Binomial probability: exactly k successes: k cannot exceed the number of trials n."},
        {R"({"key":"binomial_at_most","inputs":{"n":100001,"k":3,"p":0.4}})",
         "Binomial probability: at most k successes: n must be at most 100000 trials."},
        {R"({"key":"binomial_at_least","inputs":{"n":10,"k":3,"p":1}})",
         "Binomial probability: at least k successes: p must be a probability strictly between 0 and 1."},
        {R"({"key":"binomial_at_least","inputs":{"n":10,"k":3,"p":0}})",
         "Binomial probability: at least k successes: p must be a probability strictly between 0 and 1."},
        {R"({"key":"binomial_mean_sd","inputs":{"n":50,"p":1.3}})",
         "Mean and standard deviation of a binomial distribution: p must be a probability strictly between 0 and 1."},
        {R"({"key":"probability_at_least_one","inputs":{"p":1.5,"n":5}})",
         "Probability of at least one occurrence: the probability of the event on one trial must be a probability "
         "between 0 and 1."},
        // Poisson
        {R"({"key":"poisson_exactly","inputs":{"lam":-4,"k":2}})",
         "Poisson probability: exactly k events: lambda must be a positive number."},
        {R"({"key":"poisson_at_most","inputs":{"lam":0,"k":2}})",
         "Poisson probability: at most k events: lambda must be a positive number."},
        {R"({"key":"poisson_at_most","inputs":{"lam":4,"k":1000001}})",
         "Poisson probability: at most k events: k must be at most 1000000 events."},
        {R"({"key":"poisson_at_least","inputs":{"lam":1e9,"k":2000000}})",
         "Poisson probability: at least k events: k must be at most 1000000 events."},
        // waiting times
        {R"({"key":"geometric_probability","inputs":{"p":1,"k":3}})",
         "Geometric distribution: first success on trial k: p must be a probability strictly between 0 and 1."},
        {R"({"key":"negative_binomial_probability","inputs":{"r":6,"p":0.4,"n":4}})",
         "Negative binomial: r-th success on trial n: the r-th success cannot occur before trial r."},
        {R"({"key":"negative_binomial_probability","inputs":{"r":6,"p":1.5,"n":4}})",
         "Negative binomial: r-th success on trial n: p must be a probability strictly between 0 and 1."},
        {R"({"key":"negative_binomial_probability","inputs":{"r":300000,"p":0.5,"n":1000000}})",
         "Negative binomial: r-th success on trial n: n and r are too large to compute C(n - 1, r - 1) exactly."},
        // hypergeometric and discrete
        {R"({"key":"hypergeometric_probability","inputs":{"N":10,"K":12,"n":5,"k":2}})",
         "Hypergeometric probability (sampling without replacement): the successes in the population (K) and the "
         "draws (n) cannot exceed the population size (N)."},
        {R"({"key":"hypergeometric_probability","inputs":{"N":10,"K":3,"n":11,"k":2}})",
         "Hypergeometric probability (sampling without replacement): the successes in the population (K) and the "
         "draws (n) cannot exceed the population size (N)."},
        {R"({"key":"hypergeometric_probability","inputs":{"N":10,"K":3,"n":3,"k":4}})",
         "Hypergeometric probability (sampling without replacement): k cannot exceed the number of draws n."},
        {R"({"key":"hypergeometric_probability","inputs":{"N":100001,"K":40000,"n":1001,"k":3}})",
         "Hypergeometric probability (sampling without replacement): with a population size N above 100000, the "
         "number of draws n must be at most 1000."},
        {R"({"key":"discrete_random_variable","inputs":{"x":"0, 1","p":"0.5, 0.6"}})",
         "Expected value and variance of a discrete random variable: probabilities must be non-negative and sum to 1."},
        {R"({"key":"discrete_random_variable","inputs":{"x":"0, 1","p":"1.5, -0.5"}})",
         "Expected value and variance of a discrete random variable: probabilities must be non-negative and sum to 1."},
        {R"({"key":"discrete_random_variable","inputs":{"x":"0, 1, 2","p":"0.5, 0.5"}})",
         "Expected value and variance of a discrete random variable: values and probabilities must have the same "
         "length."},
        {R"({"key":"discrete_random_variable","inputs":{"x":"1e300, -1e300","p":"0.5, 0.5"}})",
         "x: the variance exceeds the largest floating-point number."},
        // normal
        {R"({"key":"normal_probability_between","inputs":{"a":130,"b":90,"mu":100,"sigma":15}})",
         "Normal probability between two values: the lower bound a must be below the upper bound b."},
        {R"({"key":"normal_probability_between","inputs":{"a":90,"b":90,"mu":100,"sigma":15}})",
         "Normal probability between two values: the lower bound a must be below the upper bound b."},
        {R"({"key":"normal_probability_between","inputs":{"a":130,"b":90,"mu":100,"sigma":0}})",
         "Normal probability between two values: the standard deviation must be a positive number."},
        {R"({"key":"normal_probability_below","inputs":{"x":120,"mu":100,"sigma":-15}})",
         "Normal probability below a value: the standard deviation must be a positive number."},
        {R"({"key":"normal_probability_above","inputs":{"x":120,"mu":100,"sigma":0}})",
         "Normal probability above a value: the standard deviation must be a positive number."},
        {R"({"key":"inverse_normal","inputs":{"p":1,"mu":100,"sigma":15}})",
         "Inverse normal (normal percentile): the cumulative probability must be a probability strictly between 0 "
         "and 1."},
        {R"({"key":"inverse_normal","inputs":{"p":0,"mu":100,"sigma":-1}})",
         "Inverse normal (normal percentile): the standard deviation must be a positive number."},
        // exponential
        {R"({"key":"exponential_probability_below","inputs":{"x":3,"rate":-2}})",
         "Exponential probability below a value: the rate must be a positive number."},
        {R"({"key":"exponential_probability_above","inputs":{"x":3,"rate":0}})",
         "Exponential probability above a value: the rate must be a positive number."},
        {R"({"key":"exponential_probability_above","inputs":{"x":3,"mean":-10}})",
         "Exponential probability above a value: the mean must be a positive number."},
        {R"({"key":"exponential_probability_below","inputs":{"x":3,"rate":0.1,"mean":10}})",
         "Exponential probability below a value: give either the rate or the mean (not both)."},
        {R"({"key":"exponential_probability_below","inputs":{"x":-1,"rate":2}})",
         "Exponential probability below a value: x must be >= 0."},
        {R"({"key":"exponential_probability_above","inputs":{"x":-1,"rate":-2}})",
         "Exponential probability above a value: the rate must be a positive number."},
        // power
        {R"({"key":"power_one_sample_z","inputs":{"d":0,"n":30,"alpha":0.05}})",
         "Power of a one-sample z-test: the effect size must be a non-zero number."},
        {R"({"key":"power_one_sample_z","inputs":{"d":-0.3,"n":30,"alpha":0.05,"alternative":"greater"}})",
         "Power of a one-sample z-test: the effect size has the opposite sign of the one-sided alternative."},
        {R"({"key":"power_two_sample_z","inputs":{"d":0.3,"n":30,"alpha":0.05,"alternative":"less"}})",
         "Power of a two-sample z-test: the effect size has the opposite sign of the one-sided alternative."},
        {R"({"key":"power_two_sample_z","inputs":{"d":0.3,"n":30,"alpha":1}})",
         "Power of a two-sample z-test: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"power_one_sample_z","inputs":{"d":0,"n":30,"alpha":0}})",
         "Power of a one-sample z-test: the effect size must be a non-zero number."},
        {R"({"key":"power_one_sample_z","inputs":{"d":0.5,"n":0,"alpha":0.05}})",
         "Power of a one-sample z-test: n must be a positive number."},
        {R"({"key":"power_two_sample_z","inputs":{"d":0.5,"n":-4,"alpha":0}})",
         "Power of a two-sample z-test: alpha must be a probability strictly between 0 and 1."},
        {R"({"key":"power_one_sample_z","inputs":{"d":0.5,"n":30,"alpha":1e-20}})",
         "Power of a one-sample z-test: a probability strictly between 0 and 1 is required."},
        // sample sizes
        {R"({"key":"sample_size_mean","inputs":{"sigma":15,"margin":2,"confidence":1.0}})",
         "Sample size to estimate a mean: the confidence level must be strictly between 0 and 1 (for example 0.95)."},
        {R"({"key":"sample_size_mean","inputs":{"sigma":0,"margin":2,"confidence":1.0}})",
         "Sample size to estimate a mean: sigma must be a positive number."},
        {R"({"key":"sample_size_mean","inputs":{"sigma":15,"margin":0,"confidence":0.95}})",
         "Sample size to estimate a mean: the margin of error must be a positive number."},
        {R"({"key":"sample_size_mean","inputs":{"sigma":15,"margin":2,"confidence":0.9999999999999999}})",
         "Sample size to estimate a mean: a probability strictly between 0 and 1 is required."},
        {R"({"key":"sample_size_mean","inputs":{"sigma":1e200,"margin":1e-200,"confidence":0.95}})",
         "Sample size to estimate a mean: the required sample size exceeds the largest floating-point number."},
        {R"({"key":"sample_size_mean","inputs":{"sigma":1e160,"margin":1e-160,"confidence":0.95}})",
         "Sample size to estimate a mean: the required sample size exceeds the largest floating-point number."},
        {R"({"key":"sample_size_proportion","inputs":{"margin":1,"confidence":0.95}})",
         "Sample size to estimate a proportion: the margin of error must be below 1."},
        {R"({"key":"sample_size_proportion","inputs":{"margin":1,"confidence":0.95,"p":1.5}})",
         "Sample size to estimate a proportion: p must be a probability strictly between 0 and 1."},
        {R"({"key":"sample_size_proportion","inputs":{"margin":0.03,"confidence":0.95,"p":0}})",
         "Sample size to estimate a proportion: p must be a probability strictly between 0 and 1."},
        {R"({"key":"sample_size_proportion","inputs":{"margin":0.03,"confidence":0}})",
         "Sample size to estimate a proportion: the confidence level must be strictly between 0 and 1 (for example "
         "0.95)."},
        {R"({"key":"sample_size_proportion","inputs":{"margin":1e-170,"confidence":0.95}})",
         "margin: the required sample size exceeds the largest floating-point number."},
        {R"({"key":"sample_size_two_means","inputs":{"d":0.5,"alpha":0.05,"power":1.2}})",
         "Sample size per group to compare two means (z-test power): power must be a probability strictly between 0 "
         "and 1."},
        {R"({"key":"sample_size_two_means","inputs":{"d":0.5,"alpha":0.05,"power":0.05}})",
         "Sample size per group to compare two means (z-test power): the power must exceed alpha."},
        {R"({"key":"sample_size_two_means","inputs":{"d":0.5,"alpha":0.2,"power":0.1}})",
         "Sample size per group to compare two means (z-test power): the power must exceed alpha."},
        {R"({"key":"sample_size_two_means","inputs":{"d":-0.3,"alpha":0.05,"power":0.8,"alternative":"greater"}})",
         "Sample size per group to compare two means (z-test power): the effect size has the opposite sign of the "
         "one-sided alternative."},
        {R"({"key":"sample_size_two_means","inputs":{"d":0,"alpha":0.05,"power":0.8}})",
         "Sample size per group to compare two means (z-test power): the effect size must be a non-zero number."},
        {R"({"key":"sample_size_two_means","inputs":{"d":0.5,"alpha":1e-17,"power":0.8}})",
         "Sample size per group to compare two means (z-test power): a probability strictly between 0 and 1 is "
         "required."},
        {R"({"key":"sample_size_two_means","inputs":{"d":1e-160,"alpha":0.05,"power":0.8}})",
         "d: the required sample size exceeds the largest floating-point number."},
    };
    // The checks in this loop are not fatal, so one run lists all the rows that differ. The
    // request is printed with each failure, as the rows have no other label.
    for (const auto& c : cases) {
        const json::Value a = solve_text(c.request);
        // The outcome is checked apart from the message, so that the right words under another
        // kind of outcome do not pass.
        EXPECT_EQ(a.get("outcome").as_string(), "INVALID_INPUT") << c.request;
        EXPECT_EQ(a.get("message").as_string(), c.message) << c.request;
    }
}

// The declared minimums and choices are the engine's to enforce; the bodies
// check them again with their own words for any other caller.
TEST(ProbabilityMessages, BodiesCalledDirectly) {
    const struct {
        const char* what;
        PyResult result;
        // Holds the text that outcome gives for a rejected call. It is built by value_msg from the
        // bare sentence, without the title and full stop seen in the engine's messages.
        std::string expected;
    } cases[] = {
        {"binomial n = 0", run(binomial_exactly, I(0), I(3), F(0.4)), value_msg("n must be a whole number >= 1")},
        {"binomial n = 0 and p = 2: n first", run(binomial_exactly, I(0), I(3), F(2.0)),
         value_msg("n must be a whole number >= 1")},
        {"binomial k = -1", run(binomial_at_most, I(10), I(-1), F(0.4)), value_msg("k must be a whole number >= 0")},
        {"binomial p NaN", run(binomial_at_least, I(10), I(3), F(kNaN)),
         value_msg("p must be a probability strictly between 0 and 1")},
        {"binomial p infinite", run(binomial_exactly, I(10), I(3), F(kInf)),
         value_msg("p must be a probability strictly between 0 and 1")},
        {"binomial mean n = 0", run(binomial_mean_sd, I(0), F(0.5)), value_msg("n must be a whole number >= 1")},
        {"at least one, p first", run(probability_at_least_one, F(1.5), I(0)),
         value_msg("the probability of the event on one trial must be a probability between 0 and 1")},
        {"at least one n = 0", run(probability_at_least_one, F(0.5), I(0)),
         value_msg("the number of trials must be a whole number >= 1")},
        {"Poisson lambda first", run(poisson_exactly, F(-4.0), I(-1)), value_msg("lambda must be a positive number")},
        {"Poisson lambda NaN", run(poisson_at_least, F(kNaN), I(2)), value_msg("lambda must be a positive number")},
        {"Poisson lambda infinite", run(poisson_at_most, F(kInf), I(2)), value_msg("lambda must be a positive number")},
        {"Poisson k = -1", run(poisson_at_least, F(4.0), I(-1)), value_msg("k must be a whole number >= 0")},
        {"geometric p before k", run(geometric_probability, F(1.0), I(0)),
         value_msg("p must be a probability strictly between 0 and 1")},
        {"geometric k = 0", run(geometric_probability, F(0.2), I(0)), value_msg("k must be a whole number >= 1")},
        {"negative binomial r = 0", run(negative_binomial_probability, I(0), F(0.4), I(7)),
         value_msg("r must be a whole number >= 1")},
        {"negative binomial n = 0", run(negative_binomial_probability, I(3), F(0.4), I(0)),
         value_msg("n must be a whole number >= 1")},
        {"hypergeometric N first", run(hypergeometric_probability, I(0), I(20), I(5), I(2)),
         value_msg("N must be a whole number >= 1")},
        {"hypergeometric K = -1", run(hypergeometric_probability, I(10), I(-1), I(5), I(2)),
         value_msg("K must be a whole number >= 0")},
        {"hypergeometric n = 0", run(hypergeometric_probability, I(10), I(3), I(0), I(0)),
         value_msg("n must be a whole number >= 1")},
        {"hypergeometric k = -1", run(hypergeometric_probability, I(10), I(3), I(5), I(-1)),
         value_msg("k must be a whole number >= 0")},
        {"discrete x before p", run(discrete_random_variable, Floats({1.0, kInf}), Floats({kNaN})),
         value_msg("values must contain finite numbers only")},
        {"discrete p NaN", run(discrete_random_variable, Floats({1.0}), Floats({kNaN})),
         value_msg("probabilities must contain finite numbers only")},
        {"discrete length before sum", run(discrete_random_variable, Floats({1, 2, 3}), Floats({0.5, 0.6})),
         value_msg("values and probabilities must have the same length")},
        {"discrete empty lists", run(discrete_random_variable, L({}), L({})),
         value_msg("probabilities must be non-negative and sum to 1")},
        {"normal sigma NaN", run(normal_probability_below, F(1.0), F(0.0), F(kNaN)),
         value_msg("the standard deviation must be a positive number")},
        {"normal a NaN", run(normal_probability_between, F(kNaN), F(1.0), F(0.0), F(1.0)),
         value_msg("the lower bound a must be below the upper bound b")},
        {"inverse sigma first", run(inverse_normal, F(0.0), F(100.0), F(0.0)),
         value_msg("the standard deviation must be a positive number")},
        {"exponential neither", run(exponential_probability_above, F(3.0), None(), None()),
         value_msg("give either the rate or the mean (not both)")},
        {"exponential mean 0", run(exponential_probability_below, F(3.0), None(), F(0.0)),
         value_msg("the mean must be a positive number")},
        {"power alternative first", run(power_one_sample_z, F(0.0), F(30.0), F(0.05), S("two-tailed")),
         value_msg("alternative must be two-sided, greater or less")},
        {"power alternative case", run(power_two_sample_z, F(0.5), F(30.0), F(0.05), S("Greater")),
         value_msg("alternative must be two-sided, greater or less")},
        {"power d infinite", run(power_one_sample_z, F(kInf), F(30.0), F(0.05), S("two-sided")),
         value_msg("the effect size must be a non-zero number")},
        {"power d -0.0", run(power_one_sample_z, F(-0.0), F(30.0), F(0.05), S("two-sided")),
         value_msg("the effect size must be a non-zero number")},
        {"power n infinite", run(power_one_sample_z, F(0.5), F(kInf), F(0.05), S("two-sided")),
         value_msg("n must be a positive number")},
        {"size alternative", run(sample_size_two_means, F(0.0), F(0.05), F(0.8), S("Greater")),
         value_msg("alternative must be two-sided, greater or less")},
        {"size sigma first", run(sample_size_mean, F(0.0), F(0.0), F(2.0)), value_msg("sigma must be a positive number")},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.result), c.expected) << c.what;
}

// ---- Limits, exact edges and the shape of the results ----

// One number of a result Dict, by output symbol.
double out(const PyResult& r, std::string_view key) {
    // An unsuccessful result has no Dict to search, so this test must come before value() is
    // called. The failure shows the error text, and NaN makes the caller's comparison fail too.
    if (!r.ok()) {
        ADD_FAILURE() << outcome(r);
        return kNaN;
    }
    for (const auto& [k, v] : r.value().dict_items())
        if (k.as_str() == key) return v.is(Tag::Float) ? v.as_float() : static_cast<double>(v.as_int());
    // Reached when the Dict has no such key. A misspelt output name therefore fails loudly and is
    // not mistaken for a zero.
    ADD_FAILURE() << "no output " << key;
    return kNaN;
}

TEST(ProbabilityEdges, ExactValuesAtTheEnds) {
    // At least zero events is certain for any lambda. The pair covers a large lambda, where
    // exp(-1000) underflows, and a tiny one; both must give exactly 1.0 and not a sum that comes
    // close.
    EXPECT_EQ(outcome(run(poisson_at_least, F(1000.0), I(0))), "ok: {'probability': 1.0}");
    EXPECT_EQ(outcome(run(poisson_at_least, F(0.001), I(0))), "ok: {'probability': 1.0}");
    // The true value exp(-1000) is about 5e-435, below the smallest positive double, so 0.0 is the
    // correct rounded answer. The at-most form with k = 0 has the same single term and must agree.
    EXPECT_EQ(outcome(run(poisson_exactly, F(1000.0), I(0))), "ok: {'probability': 0.0}");
    EXPECT_EQ(outcome(run(poisson_at_most, F(1000.0), I(0))), "ok: {'probability': 0.0}");
    // The leading term is exp(-1) / 1000!, far too small for a double. The tail must come out as a
    // plain zero and not as NaN or a small negative number left over from a subtraction.
    EXPECT_EQ(outcome(run(poisson_at_least, F(1.0), I(1000))), "ok: {'probability': 0.0}");
    EXPECT_EQ(outcome(run(binomial_at_most, I(100000), I(10), F(0.5))), "ok: {'probability': 0.0}");
    // Unlike the binomial procedures, this one accepts p = 0 and p = 1. The second output is the
    // chance of no occurrence, (1 - p) ** 7, which is 1 and 0 at these ends.
    EXPECT_EQ(outcome(run(probability_at_least_one, F(0.0), I(7))), "ok: {'probability': 0.0, 'none': 1.0}");
    EXPECT_EQ(outcome(run(probability_at_least_one, F(1.0), I(7))), "ok: {'probability': 1.0, 'none': 0.0}");
    // At x = 0 the exponential has nothing below it and everything above it. The two lines also
    // use both forms of the input: a rate with no mean, then a mean with no rate.
    EXPECT_EQ(outcome(run(exponential_probability_below, F(0.0), F(2.0), None())), "ok: {'probability': 0.0}");
    EXPECT_EQ(outcome(run(exponential_probability_above, F(0.0), None(), F(3.0))), "ok: {'probability': 1.0}");
    // The median has z exactly 0, so x must be mu itself without any rounding from z * sigma. The
    // text comparison would also catch a z of -0.0.
    EXPECT_EQ(outcome(run(inverse_normal, F(0.5), F(7.25), F(3.0))), "ok: {'x': 7.25, 'z': 0.0}");
    // The power factor of the first trial is exp(0) = 1, so the probability is p itself.
    EXPECT_EQ(out(run(geometric_probability, F(0.37), I(1)), "probability"), 0.37);
    // n = r: C = 1 and no failures, so the probability is p ** r up to the rounding of exp(log).
    EXPECT_NEAR(out(run(negative_binomial_probability, I(4), F(0.5), I(4)), "probability"), 0.0625, 1e-16);
    // Worked out: 50 * 0.3 = 15, then 15 * 0.7 = 10.5, and the square root of 10.5 is
    // 3.24037034920393 as printed.
    EXPECT_EQ(outcome(run(binomial_mean_sd, I(50), F(0.3))),
              "ok: {'mean': 15.0, 'variance': 10.5, 'standard_deviation': 3.24037034920393}");
    EXPECT_EQ(outcome(run(discrete_random_variable, Floats({7.5}), Floats({1.0}))),
              "ok: {'expected_value': 7.5, 'variance': 0.0, 'standard_deviation': 0.0}");
    // k above K or n - k above N - K: a zero point probability; the
    // cumulative probability reaches exactly 1 once every term is in.
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(10), I(2), I(5), I(3))), "ok: {'probability': 0.0, 'cumulative': 1.0}");
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(10), I(3), I(10), I(2))), "ok: {'probability': 0.0, 'cumulative': 0.0}");
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(10), I(3), I(10), I(3))), "ok: {'probability': 1.0, 'cumulative': 1.0}");
    // With K = 0 the only possible count is 0, so the point probability is 1 at k = 0 and 0
    // afterwards, while the cumulative value is 1 from the start. The loop ends at 4 because k may
    // not exceed the 4 draws.
    for (int64_t k = 0; k <= 4; ++k)
        EXPECT_EQ(outcome(run(hypergeometric_probability, I(10), I(0), I(4), I(k))),
                  k == 0 ? "ok: {'probability': 1.0, 'cumulative': 1.0}" : "ok: {'probability': 0.0, 'cumulative': 1.0}")
            << k;
    // Both bounds far above the mean: the difference of upper tails keeps the value.
    EXPECT_GT(out(run(normal_probability_between, F(9.0), F(10.0), F(0.0), F(1.0)), "probability"), 1e-19);
}

// At most n and at least 0 cover the whole distribution, so the rounding of every term adds up in
// one sum. The bound has no tolerance, and the mix of p and n gives the rounding many chances to
// push the total past 1.
TEST(ProbabilityEdges, SumsNeverExceedOne) {
    for (double p : {0.1, 0.3, 0.5, 0.7, 0.9, 0.123456789}) {
        for (int64_t n : {1, 2, 7, 30, 101, 1000}) {
            EXPECT_LE(out(run(binomial_at_most, I(n), I(n), F(p)), "probability"), 1.0) << n << " " << p;
            EXPECT_LE(out(run(binomial_at_least, I(n), I(0), F(p)), "probability"), 1.0) << n << " " << p;
        }
    }
    for (double lam : {0.5, 3.5, 40.0, 900.25}) {
        // The largest accepted k takes in practically the whole distribution for these lambdas.
        // The upper bound alone would accept a sum that lost terms, so the nearness check closes
        // the other side to within 1e-12.
        const double all = out(run(poisson_at_most, F(lam), I(1000000)), "probability");
        EXPECT_LE(all, 1.0) << lam;
        EXPECT_NEAR(all, 1.0, 1e-12) << lam;
        // Leaves out only the term exp(-lambda). For 900.25 that is about 1e-391, which underflows
        // to 0, so the result sits right at 1 and has no room for rounding upwards.
        EXPECT_LE(out(run(poisson_at_least, F(lam), I(1)), "probability"), 1.0) << lam;
    }
}

// Pairs a value on a limit with the next one beyond it, so changing a comparison from at most to
// below, or the reverse, fails a line here.
TEST(ProbabilityEdges, LimitsAreInclusive) {
    EXPECT_EQ(outcome(run(binomial_exactly, I(100000), I(50000), F(0.5))).substr(0, 3), "ok:");
    EXPECT_EQ(outcome(run(binomial_exactly, I(100001), I(50000), F(0.5))), value_msg("n must be at most 100000 trials"));
    // The case k = n is the top of the allowed range and must be accepted; only k above n is an
    // error.
    EXPECT_EQ(outcome(run(binomial_exactly, I(10), I(10), F(0.5))).substr(0, 3), "ok:");
    // The mean and standard deviation have no cap on n.
    EXPECT_EQ(out(run(binomial_mean_sd, I(1000000000000), F(0.5)), "mean"), 500000000000.0);
    EXPECT_EQ(outcome(run(poisson_at_most, F(2.0), I(1000001))), value_msg("k must be at most 1000000 events"));
    EXPECT_EQ(outcome(run(poisson_at_least, F(2.0), I(1000001))), value_msg("k must be at most 1000000 events"));
    // A single term needs no cap.
    EXPECT_EQ(out(run(poisson_exactly, F(2.0), I(5000000)), "probability"), 0.0);
    // The limit on draws depends on the population. N = 100001 with 1000 draws passes and with
    // 1001 fails, while N = 100000 with 1001 draws passes again, so both thresholds are tested on
    // both sides.
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(100001), I(50), I(1000), I(3))).substr(0, 3), "ok:");
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(100001), I(50), I(1001), I(3))),
              value_msg("with a population size N above 100000, the number of draws n must be at most 1000"));
    EXPECT_EQ(outcome(run(hypergeometric_probability, I(100000), I(50), I(1001), I(3))).substr(0, 3), "ok:");
    EXPECT_EQ(outcome(run(negative_binomial_probability, I(4), F(0.5), I(3))),
              value_msg("the r-th success cannot occur before trial r"));
    EXPECT_EQ(outcome(run(sample_size_proportion, F(0.999), F(0.95), F(0.5))).substr(0, 3), "ok:");
    // The closest confidence to 1 that still works. Here (1 + c) / 2 is 1 - 1.1e-16, the largest
    // double below 1, so a finite normal quantile exists. For 0.9999999999999999 the same
    // expression rounds to exactly 1, and the message table expects a rejection.
    EXPECT_EQ(outcome(run(sample_size_mean, F(15.0), F(2.0), F(0.9999999999999998))).substr(0, 3), "ok:");
    // Equality is on the rejected side here: a power equal to alpha is refused, and so is one
    // below it.
    EXPECT_EQ(outcome(run(sample_size_two_means, F(0.5), F(0.05), F(0.05), S("two-sided"))),
              value_msg("the power must exceed alpha"));
}

TEST(ProbabilityEdges, SymmetriesOfPowerAndSize) {
    // In the two-sample test the effect is scaled by the square root of n / 2, with n counted per
    // group. So 60 per group gives 0.5 * sqrt(30), about 2.74, the same shift as 30 observations
    // in one sample. Equality is exact, so both procedures must reach the same doubles.
    const double two_60 = out(run(power_two_sample_z, F(0.5), F(60.0), F(0.05), S("two-sided")), "power");
    EXPECT_EQ(two_60, out(run(power_one_sample_z, F(0.5), F(30.0), F(0.05), S("two-sided")), "power"));
    // A two-sided test ignores the direction of the effect, so only the size of d may matter. The
    // one-sided pair below needs the alternative flipped together with the sign, because an effect
    // against its alternative is rejected.
    EXPECT_EQ(out(run(power_one_sample_z, F(-0.5), F(30.0), F(0.05), S("two-sided")), "power"),
              out(run(power_one_sample_z, F(0.5), F(30.0), F(0.05), S("two-sided")), "power"));
    EXPECT_EQ(out(run(power_one_sample_z, F(-0.3), F(100.0), F(0.01), S("less")), "power"),
              out(run(power_one_sample_z, F(0.3), F(100.0), F(0.01), S("greater")), "power"));
    // As the effect shrinks towards zero the power falls to alpha, the chance of rejecting with no
    // effect at all. A d of exactly 0 is an error, so the limit is approached with 1e-9.
    EXPECT_NEAR(out(run(power_one_sample_z, F(1e-9), F(30.0), F(0.05), S("two-sided")), "power"), 0.05, 1e-9);
    EXPECT_EQ(outcome(run(sample_size_two_means, F(-0.3), F(0.05), F(0.9), S("two-sided"))),
              outcome(run(sample_size_two_means, F(0.3), F(0.05), F(0.9), S("two-sided"))));
    // Sizes come back as whole numbers before the unrounded value.
    EXPECT_EQ(outcome(run(sample_size_proportion, F(0.03), F(0.95), F(0.5))).substr(0, 15), "ok: {'n': 1068,");
    // An effect of 5 needs only about 0.63 per group, which rounds up to 1, so even a huge effect
    // does not give a size of 0. The text is cut just inside the name of the next output, which
    // proves that a second output follows.
    EXPECT_EQ(outcome(run(sample_size_two_means, F(5.0), F(0.05), F(0.8), S("two-sided"))).substr(0, 28),
              "ok: {'n_per_group': 1, 'n_ex");
}

// The self-check runs every body twice: both runs must give the same Dict.
TEST(ProbabilityEdges, RunsAreRepeatable) {
    // Takes a callable and not a result, because the body must really be run two times; passing
    // one finished result would compare it with itself. Comparing the text covers the names,
    // order, types and digits of the outputs.
    auto twice = [](auto body) { return outcome(body()) == outcome(body()); };
    EXPECT_TRUE(twice([] { return run(binomial_at_least, I(300), I(100), F(0.3)); }));
    EXPECT_TRUE(twice([] { return run(poisson_at_least, F(3.5), I(6)); }));
    EXPECT_TRUE(twice([] { return run(hypergeometric_probability, I(2000), I(700), I(900), I(310)); }));
    EXPECT_TRUE(twice([] { return run(sample_size_two_means, F(0.3), F(0.05), F(0.9), S("greater")); }));
    EXPECT_TRUE(twice([] { return run(discrete_random_variable, Floats({1, 5, 9}), Floats({0.2, 0.3, 0.5})); }));
}

// A step limit set by the figure generator stops the long sums and the
// bisection with the runtime's own error, never an invalid-input message.
TEST(ProbabilityEdges, WorkLimitPassesThrough) {
    // The exact text expected from outcome when the limit is hit. It is not built with value_msg,
    // so a body that turned the limit into a complaint about its inputs would fail the comparisons
    // below.
    const std::string limit = "Unsupported: work limit";
    {
        // Each limit is declared in its own block, so that it ends with the block and the next
        // case starts with its own. The inputs lie within the accepted ranges, so no input check
        // can stop the call first; either tail of this sum has about 50000 terms against the 1000
        // allowed.
        ScopedWorkLimit cap(1000);
        EXPECT_EQ(outcome(run(binomial_at_most, I(100000), I(50000), F(0.5))), limit);
    }
    {
        ScopedWorkLimit cap(1000);
        EXPECT_EQ(outcome(run(poisson_at_most, F(500000.0), I(1000000))), limit);
    }
    {
        // A population of exactly 100000 is still free of the limit on draws, which makes this the
        // largest kind of sum that input checking lets through. The work limit is then the only
        // thing that can end it early.
        ScopedWorkLimit cap(1000);
        EXPECT_EQ(outcome(run(hypergeometric_probability, I(100000), I(50000), I(50000), I(25000))), limit);
    }
    {
        // A search by bisection needs far fewer steps than the long sums, hence the lower cap. The
        // small effect of 0.01 calls for roughly 157000 per group, which keeps the search from
        // ending at once.
        ScopedWorkLimit cap(200);
        EXPECT_EQ(outcome(run(sample_size_two_means, F(0.01), F(0.05), F(0.8), S("two-sided"))), limit);
    }
}

}  // namespace
}  // namespace qv::stats
