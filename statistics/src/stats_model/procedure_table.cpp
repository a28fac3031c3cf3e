// The procedures of the statistics model: key, parameters in the declared
// input order (required, or optional with its default) and compute body.
// A new procedure is one line here plus its body; the data test checks the
// lines against the model data.
#include "procedures/anova.h"
#include "procedures/correlation.h"
#include "procedures/critical_values.h"
#include "procedures/descriptive.h"
#include "procedures/design.h"
#include "procedures/dispersion.h"
#include "procedures/effect_sizes.h"
#include "procedures/intervals.h"
#include "procedures/means.h"
#include "procedures/moments.h"
#include "procedures/positions.h"
#include "procedures/power.h"
#include "procedures/probability.h"
#include "procedures/quality.h"
#include "procedures/regression.h"
#include "procedures/reliability.h"
#include "procedures/sampling.h"
#include "procedures/tests_categorical.h"
#include "procedures/tests_nonparametric.h"
#include "procedures/tests_parametric.h"
#include "procedures/tests_variance.h"
#include "stats_model/dispatch.h"

namespace qv::stats {

const std::vector<ProcedureEntry>& procedure_entries() {
    static const std::vector<ProcedureEntry>* table = new std::vector<ProcedureEntry>{
        // analysis of variance
        entry<&one_way_anova>("one_way_anova", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        // categorical data
        entry<&fisher_exact_test>("fisher_exact_test", {req("table"), opt_str("alternative", "two-sided")}),
        entry<&mcnemar_test>("mcnemar_test", {req("table")}),
        // descriptive statistics
        entry<&mean>("mean", {req("x")}),
        entry<&median>("median", {req("x")}),
        entry<&mode>("mode", {req("x")}),
        entry<&range>("range", {req("x")}),
        entry<&sample_variance>("sample_variance", {req("x")}),
        entry<&sample_standard_deviation>("sample_standard_deviation", {req("x")}),
        entry<&population_variance>("population_variance", {req("x")}),
        entry<&population_standard_deviation>("population_standard_deviation", {req("x")}),
        entry<&standard_error_of_mean>("standard_error_of_mean", {req("x")}),
        entry<&coefficient_of_variation>("coefficient_of_variation", {req("x")}),
        entry<&weighted_mean>("weighted_mean", {req("x"), req("w")}),
        entry<&trimmed_mean>("trimmed_mean", {req("x"), req("proportion")}),
        entry<&harmonic_mean>("harmonic_mean", {req("x")}),
        entry<&geometric_mean>("geometric_mean", {req("x")}),
        entry<&mean_absolute_deviation>("mean_absolute_deviation", {req("x")}),
        entry<&median_absolute_deviation>("median_absolute_deviation", {req("x")}),
        entry<&z_score>("z_score", {req("x"), req("mu"), req("sigma")}),
        entry<&percentile>("percentile", {req("x"), req("p"), opt_str("method", "linear")}),
        entry<&five_number_summary>("five_number_summary", {req("x"), opt_str("method", "linear")}),
        entry<&iqr_outliers>("iqr_outliers", {req("x")}),
        entry<&skewness_kurtosis>("skewness_kurtosis", {req("x")}),
        entry<&frequency_table_statistics>("frequency_table_statistics", {req("x"), req("f")}),
        // confidence intervals and tests
        entry<&z_critical_value>("z_critical_value", {req("alpha"), req("tails")}),
        entry<&t_critical_value>("t_critical_value", {req("df"), req("alpha"), req("tails")}),
        entry<&f_critical_value>("f_critical_value", {req("df1"), req("df2"), req("alpha")}),
        entry<&chi_square_critical_value>("chi_square_critical_value", {req("df"), req("alpha")}),
        // confidence intervals
        entry<&ci_mean_known_sigma>("ci_mean_known_sigma", {req("xbar"), req("sigma"), req("n"), req("confidence")}),
        entry<&ci_mean_t_summary>("ci_mean_t_summary", {req("xbar"), req("s"), req("n"), req("confidence")}),
        entry<&ci_mean_t>("ci_mean_t", {req("x"), req("confidence")}),
        entry<&ci_two_means>("ci_two_means", {req("x"), req("y"), req("confidence"), req("variance")}),
        entry<&wilson_interval>("wilson_interval", {req("x"), req("n"), req("confidence")}),
        entry<&ci_proportion>("ci_proportion", {req("x"), req("n"), req("confidence")}),
        entry<&ci_variance>("ci_variance", {req("x"), req("confidence")}),
        // sampling distributions
        entry<&sample_mean_probability_below>("sample_mean_probability_below", {req("x"), req("mu"), req("sigma"), req("n")}),
        entry<&sample_mean_probability_above>("sample_mean_probability_above", {req("x"), req("mu"), req("sigma"), req("n")}),
        // effect sizes
        entry<&cohens_d>("cohens_d", {req("x"), req("y")}),
        // experimental design
        entry<&factorial_2x2_effects>("factorial_2x2_effects", {req("y")}),
        entry<&factorial_2x2x2_effects>("factorial_2x2x2_effects", {req("y")}),
        entry<&cronbach_alpha>("cronbach_alpha", {req("data")}),
        entry<&randomized_block_anova>("randomized_block_anova", {req("data")}),
        // hypothesis tests
        entry<&bartlett_test>("bartlett_test", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        entry<&chi_square_goodness_of_fit>("chi_square_goodness_of_fit", {req("observed"), opt_none("proportions")}),
        entry<&chi_square_variance_test>("chi_square_variance_test",
                                         {req("x"), req("sigma0"), opt_str("alternative", "two-sided")}),
        entry<&chi_square_independence>("chi_square_independence", {req("table")}),
        entry<&f_test_variances>("f_test_variances", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&levene_test>("levene_test", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5"),
                                            opt_str("center", "median")}),
        entry<&proportion_z_test>("proportion_z_test",
                                  {req("x"), req("n"), req("p0"), opt_str("alternative", "two-sided")}),
        entry<&t_test_one_sample>("t_test_one_sample", {req("x"), req("mu0"), opt_str("alternative", "two-sided")}),
        entry<&z_test_mean>("z_test_mean",
                            {req("xbar"), req("mu0"), req("sigma"), req("n"), opt_str("alternative", "two-sided")}),
        entry<&paired_t_test>("paired_t_test", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&two_proportion_z_test>("two_proportion_z_test", {req("x1"), req("n1"), req("x2"), req("n2"),
                                                                opt_str("alternative", "two-sided")}),
        entry<&t_test_two_sample_pooled>("t_test_two_sample_pooled",
                                         {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&t_test_summary_statistics>("t_test_summary_statistics",
                                          {req("m1"), req("s1"), req("n1"), req("m2"), req("s2"), req("n2"),
                                           req("variance"), opt_str("alternative", "two-sided")}),
        entry<&welch_t_test>("welch_t_test", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        // nonparametric tests
        entry<&friedman_test>("friedman_test", {req("data")}),
        entry<&kruskal_wallis>("kruskal_wallis", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        entry<&mann_whitney_exact>("mann_whitney_exact", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&mann_whitney_u>("mann_whitney_u", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&sign_test>("sign_test", {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
        entry<&wilcoxon_signed_rank_exact>("wilcoxon_signed_rank_exact",
                                           {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
        entry<&wilcoxon_signed_rank>("wilcoxon_signed_rank", {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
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
