// Messages, boundary cases and invariances of the regression, correlation,
// quality control, reliability and design procedures. Expected values here
// follow from the definitions by hand (an exact line has zero residuals, a
// tied table has no concordant pairs, ...).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support.h"
#include "json/json.h"
#include "procedures/correlation.h"
#include "procedures/design.h"
#include "procedures/quality.h"
#include "procedures/regression.h"
#include "procedures/reliability.h"
#include "../json_answer.h"

namespace qv::stats {
namespace {

using namespace testing;

// Pastes a procedure key and a ready-made JSON object into the text of one engine request. For
// example, "c_chart" with {"counts":"4"} becomes {"key":"c_chart","inputs":{"counts":"4"}}.
// Nothing is escaped or checked, so both arguments must already be valid in their place. The table
// tests pass the result to answer() and read the outcome, message or values from the JSON that
// comes back, while the direct tests further down call the procedures through run() and bypass
// this text.
std::string request(const char* key, const char* inputs) {
    // The first piece has to be a std::string, because two character pointers cannot be joined
    // with +. Each raw literal ends at its own )" so the quotes around the key and the comma
    // before "inputs" are part of the text.
    return std::string(R"({"key":")") + key + R"(","inputs":)" + inputs + "}";
}

// ---- Bad input through the engine: the body's message, after the name ----

TEST(RegressionProceduresMessages, InvalidInputThroughTheEngine) {
    // Several rows break two rules at once and so fix the order of the checks. With beta 0, eta 0
    // and t -5 the shape is named first. With rate -1 and mtbf 5000 the complaint is about giving
    // both, not about the sign. With n 3, k 4 and r 1.5 the probability comes before k. Moving a
    // check inside a procedure can therefore fail a row here although each message is still
    // produced somewhere.
    const struct {
        const char* key;
        // Lists, tables and single numbers are all written as strings inside the object, so the
        // engine has to parse them before the procedure sees a value. Some are picked for their
        // size: x near 1e-300 with y near 1e300 has a slope of about 1.5e600, far above the
        // largest double of about 1.8e308. The confidence 0.99999999999999989 reads as the largest
        // double below 1, so it gets past the range check on the level and is refused with a
        // different message.
        const char* inputs;
        // The bare message, without the name in front or the full stop at the end, since the loop
        // adds the punctuation. For the predictors the texts follow the row count: three rows with
        // two predictors fail because 3 is not more than 2 + 1, while four rows get as far as the
        // collinearity check. A constant predictor column counts as collinear too, as it is a
        // multiple of the intercept column.
        const char* message;
    } cases[] = {
        // least-squares line and prediction
        {"simple_linear_regression", R"({"x":"2, 2, 2","y":"65, 70, 75"})", "the values of x are constant: the slope is undefined"},
        {"simple_linear_regression", R"({"x":"1, 2","y":"3, 4"})", "the paired data needs at least 3 values"},
        {"simple_linear_regression", R"({"x":"1, 2, 3","y":"1, 2"})", "x and y must have the same number of values (paired data)"},
        {"simple_linear_regression", R"({"x":"1e-300, 2e-300, 3e-300","y":"1e300, 2e300, 4e300"})",
         "the values are too large in magnitude for floating-point arithmetic"},
        {"simple_linear_regression", R"({"x":"1, 2, 3","y":"5, 5, 5"})",
         "the values of y are constant: the correlation and the p-value are undefined"},
        {"regression_prediction", R"({"x":"2, 2, 2","y":"1, 5, 3","x0":"7"})", "the values of x are constant: the slope is undefined"},
        {"regression_prediction", R"({"x":"1, 2","y":"2, 4","x0":"3"})", "the paired data needs at least 3 values"},
        {"durbin_watson", R"({"residuals":"0, 0, 0"})", "all residuals are zero"},
        {"covariance", R"({"x":"2, 4, 6","y":"1, 3"})", "x and y must have the same number of values (paired data)"},
        // multiple regression, in the order the checks run
        {"multiple_linear_regression", R"({"X":"[[1], [2]]","y":"1, 2, 3"})",
         "the predictor matrix needs at least 3 rows and 1 columns"},
        {"multiple_linear_regression", R"({"X":"[[1], [2], [3]]","y":"1, 2, 3, 4"})",
         "y needs one value per row of the predictor matrix"},
        {"multiple_linear_regression", R"({"X":"[[1, 2], [2, 4], [3, 6]]","y":"1, 2, 3"})",
         "more observations than predictors + 1 are required"},
        {"multiple_linear_regression", R"({"X":"[[1, 2], [2, 4], [3, 6], [4, 8]]","y":"1, 3, 2, 5"})",
         "the predictors are collinear (the design matrix is singular)"},
        {"multiple_linear_regression", R"({"X":"[[3], [3], [3], [3]]","y":"1, 2, 3, 5"})",
         "the predictors are collinear (the design matrix is singular)"},
        {"multiple_linear_regression", R"({"X":"[[1, 2], [2, 4], [3, 6], [4, 8]]","y":"2, 2, 2, 2"})",
         "the predictors are collinear (the design matrix is singular)"},
        {"multiple_linear_regression", R"({"X":"[[1, 2], [2, 1], [3, 5], [4, 3]]","y":"2, 2, 2, 2"})", "the values of y are constant: r squared is undefined"},
        // correlation
        {"correlation_t_test", R"({"r":"1.2","n":"30","alternative":"two-sided"})", "r must be strictly between -1 and 1"},
        {"correlation_t_test", R"({"r":"1","n":"30"})", "r must be strictly between -1 and 1"},
        {"correlation_t_test", R"({"r":"-1","n":"30"})", "r must be strictly between -1 and 1"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3","y":"2, 3, 5","confidence":"0.95"})",
         "the paired data needs at least 4 values"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 4, 6, 8","confidence":"0.95"})",
         "|r| = 1: the Fisher interval is degenerate"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"8, 6, 4, 2","confidence":"0.95"})",
         "|r| = 1: the Fisher interval is degenerate"},
        {"correlation_confidence_interval", R"({"x":"3, 3, 3, 3","y":"1, 2, 4, 3","confidence":"0.95"})",
         "a variable is constant: the correlation is undefined"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3","confidence":"95"})",
         "the confidence level must be strictly between 0 and 1 (for example 0.95)"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3","confidence":"1"})",
         "the confidence level must be strictly between 0 and 1 (for example 0.95)"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3","confidence":"0"})",
         "the confidence level must be strictly between 0 and 1 (for example 0.95)"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3","confidence":"-0.5"})",
         "the confidence level must be strictly between 0 and 1 (for example 0.95)"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3","y":"2, 1, 4","confidence":"95"})",
         "the paired data needs at least 4 values"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3","confidence":"0.99999999999999989"})",
         "a probability strictly between 0 and 1 is required"},
        {"pearson_correlation", R"({"x":"1, 2, 3","y":"2, 4"})", "x and y must have the same number of values (paired data)"},
        {"pearson_correlation", R"({"x":"1, 1, 1","y":"2, 4, 5"})", "a variable is constant: the correlation is undefined"},
        {"pearson_correlation", R"({"x":"1, 2, 3","y":"7, 7, 7"})", "a variable is constant: the correlation is undefined"},
        {"pearson_correlation", R"({"x":"1, 2","y":"2, 4"})", "the paired data needs at least 3 values"},
        {"spearman_correlation", R"({"x":"10, 20","y":"12, 25"})", "the paired data needs at least 3 values"},
        {"spearman_correlation", R"({"x":"4, 4, 4","y":"1, 2, 3"})", "a variable is constant: the correlation is undefined"},
        {"kendall_tau", R"({"x":"1, 1, 1","y":"2, 1, 4"})", "a variable is constant: Kendall's tau is undefined"},
        {"kendall_tau", R"({"x":"2, 1, 4","y":"5, 5, 5"})", "a variable is constant: Kendall's tau is undefined"},
        {"kendall_tau", R"({"x":"1, 2","y":"2, 1"})", "the paired data needs at least 3 values"},
        // quality control
        {"xbar_s_chart", R"({"data":"[[5, 6, 4]]"})", "the subgroup table needs at least 2 rows and 2 columns"},
        {"xbar_s_chart", R"({"data":"[[4], [3], [5]]"})", "the subgroup table needs at least 2 rows and 2 columns"},
        {"xbar_s_chart", R"({"data":"[[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]]"})",
         "subgroup sizes from 2 to 10 are supported"},
        {"xbar_r_chart", R"({"data":"[[5, 6, 4, 1, 2, 3, 4, 5, 6, 7, 8], [6, 7, 5, 1, 2, 3, 4, 5, 6, 7, 8]]"})",
         "subgroup sizes from 2 to 10 are supported"},
        {"xbar_r_chart", R"({"data":"[[5, 6, 4]]"})", "the subgroup table needs at least 2 rows and 2 columns"},
        {"c_chart", R"({"counts":"0, 0, 0"})", "the average count must be positive"},
        {"c_chart", R"({"counts":"5, -1, 9"})", "counts must be >= 0"},
        {"process_capability", R"({"mu":"10.2","sigma":"0.1","lsl":"10.8","usl":"10.5"})",
         "the upper specification limit must exceed the lower one"},
        {"process_capability", R"({"mu":"10.2","sigma":"0.1","lsl":"10.5","usl":"10.5"})",
         "the upper specification limit must exceed the lower one"},
        {"process_capability", R"({"mu":"10.2","sigma":"0","lsl":"9.8","usl":"10.5"})", "sigma must be a positive number"},
        {"process_capability", R"({"mu":"10.2","sigma":"-1","lsl":"10.8","usl":"10.5"})", "sigma must be a positive number"},
        {"p_chart", R"({"defectives":"4, 6, 3","n":"5"})", "each count of defectives must be a whole number between 0 and n"},
        {"p_chart", R"({"defectives":"1, 2.5","n":"10"})", "each count of defectives must be a whole number between 0 and n"},
        {"p_chart", R"({"defectives":"-1, 2","n":"10"})", "each count of defectives must be a whole number between 0 and n"},
        {"p_chart", R"({"defectives":"0, 0","n":"10"})", "the average fraction defective is 0 or 1"},
        {"p_chart", R"({"defectives":"5, 5","n":"5"})", "the average fraction defective is 0 or 1"},
        // reliability and survival
        {"weibull_reliability", R"({"beta":"-2","eta":"1000","t":"500"})", "the shape beta must be a positive number"},
        {"weibull_reliability", R"({"beta":"0","eta":"0","t":"-5"})", "the shape beta must be a positive number"},
        {"weibull_reliability", R"({"beta":"2","eta":"0","t":"500"})", "the scale eta must be a positive number"},
        {"weibull_reliability", R"({"beta":"2","eta":"1000","t":"-1"})", "t must be >= 0"},
        {"exponential_reliability", R"({"t":"1000","rate":"-0.0002"})", "the failure rate must be a positive number"},
        {"exponential_reliability", R"({"t":"1000","rate":"0.0002","mtbf":"5000"})",
         "give either the failure rate or the MTBF (not both)"},
        {"exponential_reliability", R"({"t":"1000","rate":"-1","mtbf":"5000"})",
         "give either the failure rate or the MTBF (not both)"},
        {"exponential_reliability", R"({"t":"1000","rate":"0"})", "the failure rate must be a positive number"},
        {"exponential_reliability", R"({"t":"1000","mtbf":"0"})", "the MTBF must be a positive number"},
        {"exponential_reliability", R"({"t":"-1","rate":"0.5"})", "t must be >= 0"},
        {"series_system_reliability", R"({"r":"0.95, 1.9"})", "each reliability must be between 0 and 1"},
        {"parallel_system_reliability", R"({"r":"0.95, 1.9"})", "each reliability must be between 0 and 1"},
        {"k_out_of_n_reliability", R"({"n":"3","k":"4","r":"0.9"})", "k cannot exceed n"},
        {"k_out_of_n_reliability", R"({"n":"3","k":"4","r":"1.5"})", "r must be a probability between 0 and 1"},
        {"kaplan_meier", R"({"times":"6, 7, 10","events":"1, 2, 1","t":"8"})", "event indicators must be 1 (event) or 0 (censored)"},
        {"kaplan_meier", R"({"times":"6, 7, 10","events":"1, 0","t":"8"})", "give one event indicator per time"},
        {"kaplan_meier", R"({"times":"6, -7, 10","events":"1, 0, 1","t":"8"})", "times must be >= 0"},
        {"log_rank_test", R"({"times1":"3, 5","events1":"0, 0","times2":"4, 6","events2":"0, 0"})",
         "the log-rank variance is zero (no informative event times)"},
        {"log_rank_test", R"({"times1":"5","events1":"1","times2":"1","events2":"0"})",
         "the log-rank variance is zero (no informative event times)"},
        {"log_rank_test", R"({"times1":"3, 5","events1":"1, 0","times2":"4, 6","events2":"1, 2"})",
         "event indicators must be 1 (event) or 0 (censored)"},
        {"log_rank_test", R"({"times1":"3, 5","events1":"1","times2":"4, 6","events2":"1, 2"})",
         "give one event indicator per time"},
        // experimental design
        {"randomized_block_anova", R"({"data":"[[12, 14, 15]]"})", "the data table needs at least 2 rows and 2 columns"},
        {"randomized_block_anova", R"({"data":"[[1], [2], [3]]"})", "the data table needs at least 2 rows and 2 columns"},
        {"randomized_block_anova", R"({"data":"[[1, 2], [3, 4]]"})", "there is no residual variation"},
        {"randomized_block_anova", R"({"data":"[[5, 5, 5], [5, 5, 5]]"})", "the values of the data table are constant: the F statistics are undefined"},
        {"cronbach_alpha", R"({"data":"[[3, 3], [3, 3], [3, 3]]"})", "the values of the total scores are constant: alpha is undefined"},
        {"cronbach_alpha", R"({"data":"[[1, 2], [2, 1]]"})", "the values of the total scores are constant: alpha is undefined"},
        {"cronbach_alpha", R"({"data":"[[4, 5, 4]]"})", "the item table needs at least 2 rows and 2 columns"},
        {"cronbach_alpha", R"({"data":"[[4], [3], [5]]"})", "the item table needs at least 2 rows and 2 columns"},
    };
    // The checks inside are EXPECTs, so a wrong row is reported and the loop goes on. One run
    // shows the full effect of a changed message or check order.
    for (const auto& c : cases) {
        const json::Value a = answer(request(c.key, c.inputs));
        const std::string msg(a.get("message").as_string());
        EXPECT_EQ(a.get("outcome").as_string(), "INVALID_INPUT") << c.key << " " << c.inputs << ": " << msg;
        // The leading ": " anchors the start of the message and "." its end. For sigma the tail is
        // ": sigma must be a positive number.", so a longer sentence that merely ends in the same
        // words does not match.
        const std::string tail = std::string(": ") + c.message + ".";
        // The size test comes first for two reasons. It demands some text before the tail, which
        // is where the name stands, and it keeps the unsigned subtraction from wrapping round to a
        // huge position, at which compare would throw. Because && stops early, compare does not
        // run on a message that is too short.
        EXPECT_TRUE(msg.size() > tail.size() && msg.compare(msg.size() - tail.size(), tail.size(), tail) == 0)
            << c.key << " " << c.inputs << "\n  got:  " << msg << "\n  want: ..." << tail;
    }
}

// An absent required input leads to a question, not to a refusal. The case with t = -1 and neither
// rate nor MTBF shows the precedence: t is out of range as well, yet the outcome is still
// NEEDS_INPUT. An optional input is not asked for: correlation_t_test without an alternative is
// solved in the boundary table with the two-sided p-value.
TEST(RegressionProceduresMessages, MissingRequiredInputsAreAskedFor) {
    const struct {
        const char* key;
        // Valid JSON with at least one required input left out. The capability case lacks sigma,
        // for instance, and the log-rank case lacks the whole second group.
        const char* inputs;
    } cases[] = {
        {"regression_prediction", R"({"x":"1, 2, 3, 4, 5","y":"2.2, 4.1, 6.1, 7.9, 10.2"})"},
        {"process_capability", R"({"mu":"10.2","lsl":"9.8","usl":"10.5"})"},
        {"p_chart", R"({"defectives":"4, 6, 3"})"},
        {"weibull_reliability", R"({"beta":"2","t":"500"})"},
        {"log_rank_test", R"({"times1":"6, 7","events1":"1, 1"})"},
        {"correlation_confidence_interval", R"({"x":"1, 2, 3, 4","y":"2, 1, 4, 3"})"},
        // neither of the two alternatives: one is missing, not wrong
        {"exponential_reliability", R"({"t":"-1"})"},
        {"exponential_probability_below", R"({"x":"3"})"},
    };
    // Just the outcome is compared, so the wording of the question can change freely. The key
    // alone is enough to identify a failing row because no key occurs twice in this table.
    for (const auto& c : cases)
        EXPECT_EQ(answer(request(c.key, c.inputs)).get("outcome").as_string(), "NEEDS_INPUT") << c.key;
}

// ---- Boundary values that follow from the definitions ----

TEST(RegressionProceduresBoundaries, ExactValuesThroughTheEngine) {
    // The inputs are picked so that the arithmetic ends on exact doubles. A count average of 4 has
    // a standard deviation of 2, so the limits are 4 + 6 = 10 and 4 - 6 = -2, which is cut off at
    // 0. An average of 16 gives 16 + 12 = 28 and 16 - 12 = 4, with no cut. For the p chart, 0 and
    // 1 defectives with n = 1 give a centre and sigma of 0.5, and the limits 2.0 and -1.0 are cut
    // to 1 and 0.
    const struct {
        const char* key;
        // The survival rows show that the curve drops at the event time itself: one event at 7
        // gives 0 when t is 7 and 1 when t is 6.5. Two identical log-rank groups share the events
        // evenly: at time 2 the expected count is 2 * 3 / 6 = 1, at time 6 it is 2 * 1 / 2 = 1,
        // and the sum 2 equals the observed count, hence a chi-square of 0.
        const char* inputs;
        // The text fixes names, order and number type together. Floats carry a decimal point and
        // whole counts do not, so df must be written 10 and not 10.0. A null stands where the
        // result is infinite, as for F when no residual variation is left or for the hazard with
        // beta 0.5 at time zero. The mean life in that Weibull row is 100 * Gamma(3) = 200.
        const char* values;  // the answer's "values", written compactly
    } cases[] = {
        // every residual zero: no spread left, p-value 0 without a t test
        {"simple_linear_regression", R"({"x":"1, 2, 3","y":"2, 4, 6"})",
         R"([["slope",2.0,""],["intercept",0.0,""],["r",1.0,""],["r_squared",1.0,""],["p_value",0.0,""],)"
         R"(["slope_se",0.0,""],["intercept_se",0.0,""],["residual_se",0.0,""]])"},
        {"simple_linear_regression", R"({"x":"1, 2, 3","y":"6, 4, 2"})",
         R"([["slope",-2.0,""],["intercept",8.0,""],["r",-1.0,""],["r_squared",1.0,""],["p_value",0.0,""],)"
         R"(["slope_se",0.0,""],["intercept_se",0.0,""],["residual_se",0.0,""]])"},
        {"multiple_linear_regression", R"({"X":"[[1], [2], [3]]","y":"2, 4, 6"})",
         R"([["coefficients",[0.0,2.0],""],["r_squared",1.0,""],["adj_r_squared",1.0,""],["f",null,""],)"
         R"(["f_p_value",0.0,""],["residual_se",0.0,""]])"},
        {"pearson_correlation", R"({"x":"1, 2, 3","y":"3, 5, 7"})",
         R"([["r",1.0,""],["r_squared",1.0,""],["p_value",0.0,""],["n",3,""]])"},
        {"pearson_correlation", R"({"x":"1, 2, 3","y":"7, 5, 3"})",
         R"([["r",-1.0,""],["r_squared",1.0,""],["p_value",0.0,""],["n",3,""]])"},
        {"spearman_correlation", R"({"x":"1, 5, 9, 20","y":"2, 3, 50, 51"})", R"([["rho",1.0,""],["p_value",0.0,""],["n",4,""]])"},
        {"spearman_correlation", R"({"x":"1, 5, 9, 20","y":"51, 50, 3, 2"})", R"([["rho",-1.0,""],["p_value",0.0,""],["n",4,""]])"},
        {"kendall_tau", R"({"x":"1, 2, 3, 4","y":"1, 4, 3, 2"})",
         R"([["tau",0.0,""],["p_value",1.0,""],["concordant",3,""],["discordant",3,""]])"},
        {"correlation_t_test", R"({"r":"0","n":"12"})", R"([["t",0.0,""],["df",10,""],["p_value",1.0,""]])"},
        {"correlation_t_test", R"({"r":"0","n":"12","alternative":"greater"})", R"([["t",0.0,""],["df",10,""],["p_value",0.5,""]])"},
        {"correlation_t_test", R"({"r":"0","n":"12","alternative":"less"})", R"([["t",0.0,""],["df",10,""],["p_value",0.5,""]])"},
        {"durbin_watson", R"({"residuals":"1, 1, 1"})", R"([["durbin_watson",0.0,""]])"},
        {"durbin_watson", R"({"residuals":"1, -1"})", R"([["durbin_watson",2.0,""]])"},
        {"covariance", R"({"x":"3, 3, 3","y":"1, 2, 4"})", R"([["sample_covariance",0.0,""],["population_covariance",0.0,""]])"},
        {"covariance", R"({"x":"1, 3","y":"2, 6"})", R"([["sample_covariance",4.0,""],["population_covariance",2.0,""]])"},
        // control charts
        {"c_chart", R"({"counts":"4"})", R"([["center",4.0,""],["ucl",10.0,""],["lcl",0.0,""]])"},
        {"c_chart", R"({"counts":"9, 9"})", R"([["center",9.0,""],["ucl",18.0,""],["lcl",0.0,""]])"},
        {"c_chart", R"({"counts":"16, 16"})", R"([["center",16.0,""],["ucl",28.0,""],["lcl",4.0,""]])"},
        {"p_chart", R"({"defectives":"0, 1","n":"1"})", R"([["center",0.5,""],["ucl",1.0,""],["lcl",0.0,""],["sigma",0.5,""]])"},
        {"individuals_moving_range_chart", R"({"x":"5, 5, 5"})",
         R"([["center",5.0,""],["mean_moving_range",0.0,""],["x_ucl",5.0,""],["x_lcl",5.0,""],["mr_ucl",0.0,""],["mr_lcl",0.0,""]])"},
        {"xbar_r_chart", R"({"data":"[[2, 2], [4, 4]]"})",
         R"([["center_xbar",3.0,""],["mean_range",0.0,""],["xbar_ucl",3.0,""],["xbar_lcl",3.0,""],["r_ucl",0.0,""],)"
         R"(["r_lcl",0.0,""],["A2",1.88,""],["D3",0.0,""],["D4",3.267,""]])"},
        {"xbar_s_chart", R"({"data":"[[2, 2, 2], [4, 4, 4]]"})",
         R"([["center_xbar",3.0,""],["mean_sd",0.0,""],["xbar_ucl",3.0,""],["xbar_lcl",3.0,""],["s_ucl",0.0,""],)"
         R"(["s_lcl",0.0,""],["A3",1.954,""],["B3",0.0,""],["B4",2.568,""]])"},
        {"process_capability", R"({"mu":"0","sigma":"1","lsl":"-100","usl":"100"})",
         R"([["cp",33.333333333333336,""],["cpk",33.333333333333336,""],["cpu",33.333333333333336,""],)"
         R"(["cpl",33.333333333333336,""],["ppm_out",0.0,""]])"},
        // life at time zero; the hazard of a falling-hazard Weibull is infinite there
        {"weibull_reliability", R"({"beta":"1","eta":"250","t":"0"})",
         R"([["reliability",1.0,""],["unreliability",0.0,""],["hazard_rate",0.004,""],["mttf",250.0,""]])"},
        {"weibull_reliability", R"({"beta":"0.5","eta":"100","t":"0"})",
         R"([["reliability",1.0,""],["unreliability",0.0,""],["hazard_rate",null,""],["mttf",200.0,""]])"},
        {"exponential_reliability", R"({"t":"0","rate":"0.5"})",
         R"([["reliability",1.0,""],["unreliability",0.0,""],["mttf",2.0,""],["failure_rate",0.5,""]])"},
        {"series_system_reliability", R"({"r":"0, 0.5"})", R"([["reliability",0.0,""]])"},
        {"series_system_reliability", R"({"r":"1, 1"})", R"([["reliability",1.0,""]])"},
        {"parallel_system_reliability", R"({"r":"1, 0.3"})", R"([["reliability",1.0,""]])"},
        {"parallel_system_reliability", R"({"r":"0, 0"})", R"([["reliability",0.0,""]])"},
        {"k_out_of_n_reliability", R"({"n":"4","k":"4","r":"1"})", R"([["reliability",1.0,""]])"},
        {"k_out_of_n_reliability", R"({"n":"4","k":"4","r":"0"})", R"([["reliability",0.0,""]])"},
        {"k_out_of_n_reliability", R"({"n":"5000","k":"1","r":"0"})", R"([["reliability",0.0,""]])"},
        {"k_out_of_n_reliability", R"({"n":"5000","k":"5000","r":"1"})", R"([["reliability",1.0,""]])"},
        // survival
        {"kaplan_meier", R"({"times":"3, 5, 8","events":"0, 0, 0","t":"4"})",
         R"([["survival",1.0,""],["event_times",[],""],["survival_curve",[],""]])"},
        {"kaplan_meier", R"({"times":"7","events":"1","t":"7"})",
         R"([["survival",0.0,""],["event_times",[7.0],""],["survival_curve",[0.0],""]])"},
        {"kaplan_meier", R"({"times":"7","events":"1","t":"6.5"})",
         R"([["survival",1.0,""],["event_times",[7.0],""],["survival_curve",[0.0],""]])"},
        {"kaplan_meier", R"({"times":"2, 4","events":"1, 1","t":"-3"})",
         R"([["survival",1.0,""],["event_times",[2.0,4.0],""],["survival_curve",[0.5,0.0],""]])"},
        {"log_rank_test", R"({"times1":"2, 4, 6","events1":"1, 0, 1","times2":"2, 4, 6","events2":"1, 0, 1"})",
         R"([["chi_square",0.0,""],["p_value",1.0,""],["observed_1",2.0,""],["expected_1",2.0,""]])"},
        // design
        {"randomized_block_anova", R"({"data":"[[1, 2], [2, 1]]"})",
         R"([["f_treatment",0.0,""],["p_treatment",1.0,""],["f_block",0.0,""],["p_block",1.0,""],)"
         R"(["ss_treatment",0.0,""],["ss_block",0.0,""],["ss_error",1.0,""],["df_treatment",1,""],["df_block",1,""],)"
         R"(["df_error",1,""]])"},
        {"factorial_2x2_effects", R"({"y":"0, 0, 0, 0"})", R"([["grand_mean",0.0,""],["A",0.0,""],["B",0.0,""],["AB",0.0,""]])"},
        {"factorial_2x2x2_effects", R"({"y":"7, 7, 7, 7, 7, 7, 7, 7"})",
         R"([["grand_mean",7.0,""],["A",0.0,""],["B",0.0,""],["C",0.0,""],["AB",0.0,""],["AC",0.0,""],)"
         R"(["BC",0.0,""],["ABC",0.0,""]])"},
        {"cronbach_alpha", R"({"data":"[[1, 1], [2, 2], [4, 4]]"})",
         R"([["alpha",1.0,""],["items",2,""],["respondents",3,""]])"},
    };
    for (const auto& c : cases) {
        const json::Value a = answer(request(c.key, c.inputs));
        // An ASSERT, unlike the check after it, ends the whole test at the first row that is not
        // solved. The rows behind it are then not run, so a single failure here may hide others.
        ASSERT_EQ(outcome(a), "SOLVED") << c.key << " " << c.inputs;
        // The texts must match character for character, with no tolerance. A rewritten formula
        // that shifts the last digit, say of 33.333333333333336 (200 / 6), fails even though the
        // mathematics is the same.
        EXPECT_EQ(json::write(a.get("values")), c.values) << c.key << " " << c.inputs;
    }
}

// The counterpart of the exact lines, where the p-value is 0. Here the deviations of x are -1, 0,
// 1 and those of y are 1/3, -2/3, 1/3, so the cross products cancel to 0 while the squared
// residuals add up to 2/3. It also differs from a constant y, which has a zero slope too but is
// refused because the correlation would be 0 / 0.
TEST(RegressionProceduresBoundaries, AFlatLineThroughScatteredPoints) {
    // The slope comes out exactly zero while the residuals do not: t is 0.
    const json::Value a = answer(request("simple_linear_regression", R"({"x":"1, 2, 3","y":"1, 0, 1"})"));
    ASSERT_EQ(outcome(a), "SOLVED");
    EXPECT_EQ(json::write(output(a, "slope")), "0.0");
    EXPECT_EQ(json::write(output(a, "r")), "0.0");
    // With t equal to 0 each possible t is at least as extreme, so the two-sided probability is
    // the whole distribution.
    EXPECT_EQ(json::write(output(a, "p_value")), "1.0");
}

// The engine's declared lengths refuse these before the body is reached.
TEST(RegressionProceduresBoundaries, DeclaredLengthsComeFirst) {
    // Complete requests are written out here instead of going through request(). Only the outcome
    // is checked, because the wording belongs to the engine and not to the procedure. The direct
    // table below meets the same four kinds of wrong length and compares the messages of the
    // procedures themselves.
    for (const char* r : {R"({"key":"individuals_moving_range_chart","inputs":{"x":"10.2"}})",
                          R"({"key":"factorial_2x2_effects","inputs":{"y":"1, 2, 3"}})",
                          R"({"key":"factorial_2x2x2_effects","inputs":{"y":"1, 2, 3"}})",
                          R"({"key":"series_system_reliability","inputs":{"r":"0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5"}})"})
        EXPECT_EQ(answer(r).get("outcome").as_string(), "INVALID_INPUT") << r;
}

// Each input here drives an intermediate step out of the range of a double, at either end. Where
// the final answer is still representable it has to come out right, and where it is infinite the
// answer is solved with a null. An error or a NaN would not be acceptable in either case.
TEST(RegressionProceduresBoundaries, ValuesBeyondTheDoubles) {
    // Residuals whose squares underflow (or overflow) give the statistic of
    // the same residuals at a normal scale.
    const json::Value tiny = answer(request("durbin_watson", R"({"residuals":"1e-200, -1e-200"})"));
    // The square of 1e-200 is 1e-400, which underflows to 0, so the plain formula would divide 0
    // by 0. Scaled to 1 and -1 the statistic is (-2)^2 / (1 + 1) = 2.
    ASSERT_EQ(outcome(tiny), "SOLVED");
    EXPECT_EQ(json::write(output(tiny, "durbin_watson")), "2.0");
    const json::Value huge = answer(request("durbin_watson", R"({"residuals":"1e300, 1e300, -1e300"})"));
    ASSERT_EQ(outcome(huge), "SOLVED");
    // The squares near 1e600 would overflow, so the reference is the same pattern at scale 1: (0 +
    // 4) / 3. Comparing two computed texts avoids writing 4/3 out as a rounded literal, and it
    // requires the rescaling to leave even the last digit alone.
    EXPECT_EQ(json::write(output(huge, "durbin_watson")), json::write(output(
        answer(request("durbin_watson", R"({"residuals":"1, 1, -1"})")), "durbin_watson")));

    // A rising hazard starts at zero.
    const json::Value start = answer(request("weibull_reliability", R"({"beta":"2","eta":"1000","t":"0"})"));
    ASSERT_EQ(outcome(start), "SOLVED");
    EXPECT_EQ(json::write(output(start, "hazard_rate")), "0.0");

    // However large beta / eta, a rising hazard at t = 0 is still zero.
    const json::Value steep = answer(request("weibull_reliability", R"({"beta":"1e300","eta":"1e-200","t":"0"})"));
    ASSERT_EQ(outcome(steep), "SOLVED") << json::write(steep);
    // Here beta / eta is 1e500, which is infinite in a double, and infinity times zero is NaN. The
    // zero therefore has to be settled before the two factors are multiplied.
    EXPECT_EQ(json::write(output(steep, "hazard_rate")), "0.0");

    // A positive t whose t / eta underflows: the powers go through
    // logarithms, (t / eta)^beta and (beta / eta)(t / eta)^(beta - 1) taken
    // from the definitions in long double.
    const json::Value early = answer(request("weibull_reliability", R"({"beta":"0.3","eta":"1001","t":"5e-324"})"));
    // The text 5e-324 is read as the smallest positive double, and dividing that by 1001 gives 0.
    // A power taken from that quotient would treat this moment as time zero and report an infinite
    // hazard.
    ASSERT_EQ(outcome(early), "SOLVED") << json::write(early);
    // The constant spells out the double that 5e-324 turns into, since the shorter text is about
    // one percent larger and would spoil the comparison. Subtracting logarithms avoids the
    // underflowing quotient and gives about -751.35.
    const long double log_ratio = std::log(4.9406564584124654e-324L) - std::log(1001.0L);
    // This is (t / eta)^beta, about exp(-225.4) or 1.3e-98. The unreliability is 1 - exp(-z),
    // which for so small a z equals z to far more digits than the test asks for.
    const double z = static_cast<double>(std::exp(0.3L * log_ratio));
    // The exponent beta - 1 is -0.7, so the very negative log_ratio makes the hazard huge, roughly
    // 7.8e224. That is still finite, and the answer must therefore be a number and not null.
    const double h = static_cast<double>(std::exp(std::log(0.3L / 1001.0L) - 0.7L * log_ratio));
    // The reliability rounds to exactly 1, so an unreliability computed as 1 minus this value
    // would be 0. The next check fails for such a shortcut.
    EXPECT_EQ(json::write(output(early, "reliability")), "1.0");
    // Dividing by the expected value turns the tolerance into a relative one. An absolute
    // tolerance of 1e-12 would accept 0 in place of 1.3e-98.
    EXPECT_NEAR(output(early, "unreliability").if_number()->to_double() / z, 1.0, 1e-12);
    EXPECT_NEAR(output(early, "hazard_rate").if_number()->to_double() / h, 1.0, 1e-12);

    // A Weibull power beyond the doubles is a reliability of 0 and an
    // infinite hazard, not a failure.
    const json::Value late = answer(request("weibull_reliability", R"({"beta":"50","eta":"1","t":"1e7"})"));
    // The power is (1e7)^50 = 1e350, which overflows to infinity, and exp of minus infinity is 0.
    // The hazard, 50 * (1e7)^49, is beyond the doubles as well and is expected as null.
    ASSERT_EQ(outcome(late), "SOLVED");
    EXPECT_EQ(json::write(output(late, "reliability")), "0.0");
    EXPECT_EQ(json::write(output(late, "unreliability")), "1.0");
    EXPECT_TRUE(output(late, "hazard_rate").is_null());

    // A tiny shape: Gamma(1 + 1/beta) leaves the doubles. With eta = 1e-100
    // the mean life is 200! * 1e-100 = 7.8865786736479050e274; with eta = 1000
    // it is beyond the doubles and reported as infinite (null).
    const json::Value small = answer(request("weibull_reliability", R"({"beta":"0.005","eta":"1e-100","t":"1e-100"})"));
    // Gamma(1 + 1 / 0.005) is 200!, about 7.9e374, so it cannot be formed as a double before it is
    // multiplied by eta. The product with 1e-100 does fit, which means the two have to be combined
    // before leaving logarithms or some other wider form.
    ASSERT_EQ(outcome(small), "SOLVED");
    const json::Value mttf_value = output(small, "mttf");
    // The result of if_number() is dereferenced on the next line. This stops the test with the
    // whole answer printed if the mean life comes back as null.
    ASSERT_TRUE(mttf_value.is_number()) << json::write(small);
    const double mttf = mttf_value.if_number()->to_double();
    EXPECT_NEAR(mttf / 7.886578673647905e274, 1.0, 1e-12);
    const json::Value smaller = answer(request("weibull_reliability", R"({"beta":"0.001","eta":"1000","t":"500"})"));
    ASSERT_EQ(outcome(smaller), "SOLVED");
    // With a shape of 0.001 the factor is 1000!, which no double can hold, and here eta makes the
    // product larger still.
    EXPECT_TRUE(output(smaller, "mttf").is_null());
    const json::Value reliability = output(smaller, "reliability");
    ASSERT_TRUE(reliability.is_number()) << json::write(smaller);
    // An infinite mean life must not spoil the other outputs. The power is 0.5^0.001, about
    // 0.9993, and exp(-0.9993) is about 0.368, just above the bound.
    EXPECT_GT(reliability.if_number()->to_double(), 0.36);
}

// ---- What only a direct call can reach (the engine refuses it first) ----

TEST(RegressionProceduresDirect, ChecksBehindTheEngine) {
    // Every comparison with NaN apart from != is false, so a check written as t < 0 lets it
    // through, while the negation of t >= 0 catches it. The NaN rows below hold the procedures to
    // the second behaviour.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two rows carry two faults to fix the order of checks: a misspelt alternative with n = 2
    // reports the alternative, and 25 components with one of 1.5 report the range. Empty systems
    // are accepted: a product over nothing is 1, so a series gives 1 and a parallel system 1 - 1 =
    // 0, both printed as whole numbers. A Float n is accepted if it is whole: 30.0 gives df 28,
    // while 30.5 is refused.
    const struct {
        const char* what;
        // The calls run while the table is being built, so every result exists before the first
        // comparison. The loop at the end only compares.
        PyResult got;
        // The full text of the outcome: value_msg() wraps an expected refusal, and a success
        // starts with "ok: " followed by the printed dictionary. Unlike in the engine tests, the
        // message is compared whole and has no name before it.
        std::string expected;
    } cases[] = {
        {"alternative checked first", run(correlation_t_test, F(0.45), I(2), S("two sided")),
         value_msg("alternative must be two-sided, greater or less")},
        {"n below 3", run(correlation_t_test, F(0.45), I(2), S("two-sided")), value_msg("n must be a whole number >= 3")},
        {"fractional n", run(correlation_t_test, F(0.45), F(30.5), S("less")), value_msg("n must be a whole number >= 3")},
        {"whole Float n", run(correlation_t_test, F(0.0), F(30.0), S("two-sided")), "ok: {'t': 0.0, 'df': 28, 'p_value': 1.0}"},
        {"one residual", run(durbin_watson, Floats({0.5})), value_msg("the residuals needs at least 2 values")},
        {"NaN residual", run(durbin_watson, Floats({0.5, nan})), value_msg("residuals must contain finite numbers only")},
        {"one measurement", run(individuals_moving_range_chart, Floats({10.2})), value_msg("the sample needs at least 2 values")},
        {"infinite measurement", run(individuals_moving_range_chart, Floats({1.0, std::numeric_limits<double>::infinity()})),
         value_msg("data must contain finite numbers only")},
        {"21 components", run(series_system_reliability, make_float_list(std::vector<double>(21, 0.5))),
         value_msg("at most 20 components")},
        {"range before count", run(parallel_system_reliability, [] {
             std::vector<double> r(25, 0.5);
             // One bad value in the middle of a list that is also too long. If the count were
             // checked first, the message would be "at most 20 components".
             r[7] = 1.5;
             return make_float_list(r);
         }()),
         value_msg("each reliability must be between 0 and 1")},
        {"no components in series", run(series_system_reliability, L({})), "ok: {'reliability': 1}"},
        {"no components in parallel", run(parallel_system_reliability, L({})), "ok: {'reliability': 0}"},
        {"three responses, 2^2", run(factorial_2x2_effects, Floats({1, 2, 3})), value_msg("give 4 responses in standard (Yates) order")},
        {"three responses, 2^3", run(factorial_2x2x2_effects, Floats({1, 2, 3})), value_msg("give 8 responses in standard (Yates) order")},
        {"no components, k of n", run(k_out_of_n_reliability, I(0), I(1), F(0.5)), value_msg("n must be a whole number >= 1")},
        {"k of zero", run(k_out_of_n_reliability, I(3), I(0), F(0.5)), value_msg("k must be a whole number >= 1")},
        {"p chart of n 0", run(p_chart, Floats({0, 1}), I(0)), value_msg("n must be a whole number >= 1")},
        {"empty table", run(randomized_block_anova, L({})), value_msg("the data table must be rectangular")},
        {"ragged table", run(cronbach_alpha, L({Floats({1, 2}), Floats({3})})), value_msg("the item table must be rectangular")},
        {"empty subgroup table", run(xbar_r_chart, L({})), value_msg("the subgroup table must be rectangular")},
        {"ragged subgroups", run(xbar_s_chart, L({Floats({1, 2}), Floats({3, 4, 5})})),
         value_msg("the subgroup table must be rectangular")},
        {"three empty rows", run(multiple_linear_regression, L({L({}), L({}), L({})}), Floats({1, 2, 3})),
         value_msg("the predictor matrix needs at least 3 rows and 1 columns")},
        {"empty rows of a block table", run(randomized_block_anova, L({L({})})),
         value_msg("the data table needs at least 2 rows and 2 columns")},
        // A NaN that only a direct caller can pass is refused rather than
        // read as a plausible answer.
        {"NaN report time", run(kaplan_meier, Floats({1, 2}), Floats({1, 1}), F(nan)), value_msg("t must be a number")},
        {"NaN Weibull time", run(weibull_reliability, F(2), F(10), F(nan)), value_msg("t must be >= 0")},
        {"NaN mission time", run(exponential_reliability, F(nan), F(0.1), None()), value_msg("t must be >= 0")},
        {"NaN process mean", run(process_capability, F(nan), F(1), F(0), F(1)), value_msg("mu must be a number")},
        {"NaN x0", run(regression_prediction, Floats({1, 2, 3}), Floats({2, 4, 7}), F(nan)), value_msg("x0 must be a number")},
        {"NaN item", run(pearson_correlation, Floats({1, nan, 3}), Floats({1, 2, 3})), value_msg("x must contain finite numbers only")},
        {"infinite item", run(spearman_correlation, Floats({1, 2, 3}), Floats({1, 2, -std::numeric_limits<double>::infinity()})),
         value_msg("y must contain finite numbers only")},
        {"NaN r", run(correlation_t_test, F(nan), I(10), S("two-sided")), value_msg("r must be strictly between -1 and 1")},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.got), c.expected) << c.what;
}

// The arguments belong to the caller, so a procedure that sorts or centres its data must do so on
// a copy. The printed form is compared before and after, which also reveals a changed order.
TEST(RegressionProceduresDirect, InputsAreNotChanged) {
    // One table serves four procedures, so it has to satisfy all of them: rectangular, at least 2
    // by 2, no more than 10 columns for the control charts, and with variation left in the
    // residuals and in the row totals.
    const PyValue table = L({Floats({1, 2, 3}), Floats({2, 4, 7}), Floats({5, 5, 9})});
    const std::string before = repr(table);
    // Success is asserted because a call refused at an early check would leave the table untouched
    // and prove nothing.
    ASSERT_TRUE(run(randomized_block_anova, table).ok());
    ASSERT_TRUE(run(cronbach_alpha, table).ok());
    ASSERT_TRUE(run(xbar_r_chart, table).ok());
    ASSERT_TRUE(run(xbar_s_chart, table).ok());
    EXPECT_EQ(repr(table), before);
    // The times are out of order and contain 2 twice, so sorting them in place would show up as 2,
    // 2, 5, 9 in the check below.
    const PyValue times = Floats({5, 2, 9, 2}), events = Floats({1, 0, 1, 1});
    ASSERT_TRUE(run(kaplan_meier, times, events, F(3)).ok());
    EXPECT_EQ(repr(times), "[5.0, 2.0, 9.0, 2.0]");
}

// ---- Invariances ----

std::string values_of(const char* key, const std::string& inputs) {
    const json::Value a = answer(request(key, inputs.c_str()));
    // This has to be an EXPECT: a fatal ASSERT returns without a value, which does not compile in
    // a function returning a string. The check matters because two refused requests could
    // otherwise compare equal and pass as an invariance.
    EXPECT_EQ(outcome(a), "SOLVED") << key << " " << inputs;
    return json::write(a.get("values"));
}

// Two requests are compared with each other, so no expected number is needed. The comparison is on
// the printed text, which means sums and sorting must give the same last digit for either
// arrangement.
TEST(RegressionProceduresInvariances, OrderAndSymmetry) {
    // The subjects of a survival analysis may come in any order.
    EXPECT_EQ(values_of("kaplan_meier", R"({"times":"6, 6, 6, 7, 10, 13, 16, 22, 23","events":"1, 1, 1, 0, 1, 1, 1, 1, 1","t":"12"})"),
              values_of("kaplan_meier", R"({"times":"23, 7, 13, 6, 22, 6, 16, 10, 6","events":"1, 0, 1, 1, 1, 1, 1, 1, 1","t":"12"})"));
    // The subjects are shuffled within each group, and each event indicator moves with its time:
    // 12 and 10 remain the censored ones. The groups themselves are not swapped, as observed_1 and
    // expected_1 refer to the first.
    EXPECT_EQ(values_of("log_rank_test", R"({"times1":"5, 8, 12, 20","events1":"1, 1, 0, 1","times2":"3, 4, 9, 10","events2":"1, 1, 1, 0"})"),
              values_of("log_rank_test", R"({"times1":"12, 20, 5, 8","events1":"0, 1, 1, 1","times2":"10, 9, 4, 3","events2":"0, 1, 1, 1"})"));
    // Correctly rounded sums: reversing the residuals changes nothing.
    EXPECT_EQ(values_of("durbin_watson", R"({"residuals":"0.5, -0.2, 0.3, -0.4, 0.1, 0.6, -0.5"})"),
              values_of("durbin_watson", R"({"residuals":"-0.5, 0.6, 0.1, -0.4, 0.3, -0.2, 0.5"})"));
    // Reversal is the one rearrangement tried here because moving ranges depend on neighbours.
    // Reversed, the ranges 0.4, 0.7, 0.4, 0.4, 0.6, 0.3 are the same set in the opposite order,
    // whereas a free shuffle would change them.
    EXPECT_EQ(values_of("individuals_moving_range_chart", R"({"x":"10.2, 9.8, 10.5, 10.1, 9.7, 10.3, 10.0"})"),
              values_of("individuals_moving_range_chart", R"({"x":"10.0, 10.3, 9.7, 10.1, 10.5, 9.8, 10.2"})"));
    // Swapping the variables swaps the factors of each product. Both calls sum the products of
    // deviations to 11, so the sample value is 11 / 3 and the population value 11 / 4.
    EXPECT_EQ(values_of("covariance", R"({"x":"2, 4, 6, 8","y":"1, 3, 2, 5"})"),
              values_of("covariance", R"({"x":"1, 3, 2, 5","y":"2, 4, 6, 8"})"));
    // Ranks only: a strictly increasing transformation of y changes nothing.
    EXPECT_EQ(values_of("spearman_correlation", R"({"x":"10, 20, 30, 40, 50","y":"12, 25, 22, 41, 48"})"),
              values_of("spearman_correlation", R"({"x":"10, 20, 30, 40, 50","y":"144, 625, 484, 1681, 2304"})"));
    // The prediction fits the same line as the regression.
    const json::Value line = answer(request("simple_linear_regression", R"({"x":"2, 3, 4, 5, 6","y":"65, 70, 75, 82, 88"})"));
    const json::Value at = answer(request("regression_prediction", R"({"x":"2, 3, 4, 5, 6","y":"65, 70, 75, 82, 88","x0":"4.5"})"));
    // Both procedures should arrive at a slope of 58 / 10 = 5.8 and an intercept of 76 - 5.8 * 4 =
    // 52.8. Since the texts must be identical, giving one of them a different summation can break
    // this even when both are accurate.
    EXPECT_EQ(json::write(output(line, "slope")), json::write(output(at, "slope")));
    EXPECT_EQ(json::write(output(line, "intercept")), json::write(output(at, "intercept")));
}

// Of the ten pairs, the two with equal x (12 with 12, 2 with 2) count for neither side, which
// leaves 2 concordant and 6 discordant. Negating y reverses the order of y in each of those eight
// and keeps the ties, so the counts change places.
TEST(RegressionProceduresInvariances, NegatingYSwapsKendallsCounts) {
    const json::Value up = answer(request("kendall_tau", R"({"x":"12, 2, 1, 12, 2","y":"1, 4, 7, 1, 0"})"));
    const json::Value down = answer(request("kendall_tau", R"({"x":"12, 2, 1, 12, 2","y":"-1, -4, -7, -1, -0"})"));
    EXPECT_EQ(json::write(output(up, "concordant")), "2");
    EXPECT_EQ(json::write(output(up, "discordant")), "6");
    EXPECT_EQ(json::write(output(down, "concordant")), "6");
    EXPECT_EQ(json::write(output(down, "discordant")), "2");
    const json::Value tau_up = output(up, "tau"), tau_down = output(down, "tau");
    ASSERT_TRUE(tau_up.is_number() && tau_down.is_number()) << json::write(up) << json::write(down);
    // Exact equality is intended. Only the sign of the difference between the counts changes, from
    // 2 - 6 to 6 - 2, so no rounding may come between the two values.
    EXPECT_EQ(tau_up.if_number()->to_double(), -tau_down.if_number()->to_double());
    // The p-value is two-sided and depends on the size of tau, not on its sign.
    EXPECT_EQ(json::write(output(up, "p_value")), json::write(output(down, "p_value")));
}

TEST(RegressionProceduresInvariances, ObservedEventsCountEveryEvent) {
    // An event at a time with one subject at risk adds to O1 but not to V.
    const json::Value a = answer(request(
        "log_rank_test", R"({"times1":"1, 3, 9","events1":"1, 1, 1","times2":"2, 4, 5","events2":"1, 0, 1"})"));
    ASSERT_EQ(outcome(a), "SOLVED");
    // At time 9 the first group's last subject is the only one left at risk. The variance term
    // there has n - 1 = 0 in its denominator and must be left out, but the event still counts.
    // Skipping that time altogether would report 2.0 instead of 3.0.
    EXPECT_EQ(json::write(output(a, "observed_1")), "3.0");
}

}  // namespace
}  // namespace qv::stats
