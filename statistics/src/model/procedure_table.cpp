// The procedures of the statistics model: key, parameters in the declared
// input order (required, or optional with its default) and compute body.
// A new procedure is one line here plus its body; the data test checks the
// lines against the model data.
#include "model/dispatch.h"
#include "procedures/correlation.h"
#include "procedures/descriptive.h"
#include "procedures/design.h"
#include "procedures/power.h"
#include "procedures/probability.h"
#include "procedures/quality.h"
#include "procedures/regression.h"
#include "procedures/reliability.h"

namespace qv::stats {

const std::vector<ProcedureEntry>& procedure_entries() {
    static const std::vector<ProcedureEntry>* table = new std::vector<ProcedureEntry>{
        // descriptive statistics
        entry<&mean>("mean", {req("x")}),
        entry<&median>("median", {req("x")}),
        entry<&mode>("mode", {req("x")}),
        entry<&range>("range", {req("x")}),
        // experimental design
        entry<&factorial_2x2_effects>("factorial_2x2_effects", {req("y")}),
        entry<&factorial_2x2x2_effects>("factorial_2x2x2_effects", {req("y")}),
        entry<&cronbach_alpha>("cronbach_alpha", {req("data")}),
        entry<&randomized_block_anova>("randomized_block_anova", {req("data")}),
        // power and sample size
        entry<&power_one_sample_z>("power_one_sample_z",
                                   {req("d"), req("n"), req("alpha"), opt_str("alternative", "two-sided")}),
        entry<&power_two_sample_z>("power_two_sample_z",
                                   {req("d"), req("n"), req("alpha"), opt_str("alternative", "two-sided")}),
        entry<&sample_size_two_means>("sample_size_two_means",
                                      {req("d"), req("alpha"), req("power"), opt_str("alternative", "two-sided")}),
        entry<&sample_size_mean>("sample_size_mean", {req("sigma"), req("margin"), req("confidence")}),
        entry<&sample_size_proportion>("sample_size_proportion",
                                       {req("margin"), req("confidence"), opt_float("p", 0.5)}),
        // probability
        entry<&probability_at_least_one>("probability_at_least_one", {req("p"), req("n")}),
        // probability distributions
        entry<&binomial_at_least>("binomial_at_least", {req("n"), req("k"), req("p")}),
        entry<&binomial_at_most>("binomial_at_most", {req("n"), req("k"), req("p")}),
        entry<&binomial_exactly>("binomial_exactly", {req("n"), req("k"), req("p")}),
        entry<&discrete_random_variable>("discrete_random_variable", {req("x"), req("p")}),
        entry<&exponential_probability_above>("exponential_probability_above",
                                              {req("x"), opt_none("rate"), opt_none("mean")}),
        entry<&exponential_probability_below>("exponential_probability_below",
                                              {req("x"), opt_none("rate"), opt_none("mean")}),
        entry<&geometric_probability>("geometric_probability", {req("p"), req("k")}),
        entry<&hypergeometric_probability>("hypergeometric_probability", {req("N"), req("K"), req("n"), req("k")}),
        entry<&inverse_normal>("inverse_normal", {req("p"), req("mu"), req("sigma")}),
        entry<&binomial_mean_sd>("binomial_mean_sd", {req("n"), req("p")}),
        entry<&negative_binomial_probability>("negative_binomial_probability", {req("r"), req("p"), req("n")}),
        entry<&normal_probability_above>("normal_probability_above", {req("x"), req("mu"), req("sigma")}),
        entry<&normal_probability_below>("normal_probability_below", {req("x"), req("mu"), req("sigma")}),
        entry<&normal_probability_between>("normal_probability_between",
                                           {req("a"), req("b"), req("mu"), req("sigma")}),
        entry<&poisson_at_least>("poisson_at_least", {req("lam"), req("k")}),
        entry<&poisson_at_most>("poisson_at_most", {req("lam"), req("k")}),
        entry<&poisson_exactly>("poisson_exactly", {req("lam"), req("k")}),
        // quality control
        entry<&c_chart>("c_chart", {req("counts")}),
        entry<&individuals_moving_range_chart>("individuals_moving_range_chart", {req("x")}),
        entry<&p_chart>("p_chart", {req("defectives"), req("n")}),
        entry<&process_capability>("process_capability", {req("mu"), req("sigma"), req("lsl"), req("usl")}),
        entry<&xbar_r_chart>("xbar_r_chart", {req("data")}),
        entry<&xbar_s_chart>("xbar_s_chart", {req("data")}),
        // regression and correlation
        entry<&correlation_confidence_interval>("correlation_confidence_interval",
                                                {req("x"), req("y"), req("confidence")}),
        entry<&covariance>("covariance", {req("x"), req("y")}),
        entry<&durbin_watson>("durbin_watson", {req("residuals")}),
        entry<&kendall_tau>("kendall_tau", {req("x"), req("y")}),
        entry<&multiple_linear_regression>("multiple_linear_regression", {req("X"), req("y")}),
        entry<&pearson_correlation>("pearson_correlation", {req("x"), req("y")}),
        entry<&regression_prediction>("regression_prediction", {req("x"), req("y"), req("x0")}),
        entry<&correlation_t_test>("correlation_t_test", {req("r"), req("n"), opt_str("alternative", "two-sided")}),
        entry<&simple_linear_regression>("simple_linear_regression", {req("x"), req("y")}),
        entry<&spearman_correlation>("spearman_correlation", {req("x"), req("y")}),
        // reliability and survival
        entry<&exponential_reliability>("exponential_reliability", {req("t"), opt_none("rate"), opt_none("mtbf")}),
        entry<&k_out_of_n_reliability>("k_out_of_n_reliability", {req("n"), req("k"), req("r")}),
        entry<&kaplan_meier>("kaplan_meier", {req("times"), req("events"), req("t")}),
        entry<&log_rank_test>("log_rank_test", {req("times1"), req("events1"), req("times2"), req("events2")}),
        entry<&parallel_system_reliability>("parallel_system_reliability", {req("r")}),
        entry<&series_system_reliability>("series_system_reliability", {req("r")}),
        entry<&weibull_reliability>("weibull_reliability", {req("beta"), req("eta"), req("t")}),
    };
    return *table;
}

}  // namespace qv::stats
