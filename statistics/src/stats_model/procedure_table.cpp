// The compute body of every procedure of the statistics model, named by its
// key. The parameters come from the model data's inputs of the same key
// (procedure_entries); the data test checks that every record has its line.
#include "procedures/anova.h"
#include "procedures/shared_steps.h"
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
#include "procedures/tests_guard.h"
#include "procedures/tests_nonparametric.h"
#include "procedures/tests_parametric.h"
#include "procedures/tests_variance.h"
#include "stats_model/dispatch.h"

namespace qv::stats {

// Gives the one table that ties a procedure's key to its compute body; each call returns a
// reference to the same vector, and const keeps callers from changing it. The keys matter outside
// this list too: the runner compares them with "multiple_linear_regression" and
// "weibull_reliability" to decide whether an infinite output, such as the F of an exact fit, is an
// answer. Renaming either row without changing that test would turn such an answer into a refusal.
// The runner also runs a body twice and compares the results, so a body has to give the same Dict
// for the same inputs.
const std::vector<ProcedureBody>& procedure_bodies() {
    // The guard is chosen per procedure, not per heading. All rows under analysis of variance,
    // categorical data, hypothesis tests and nonparametric tests take extreme_data_as_input_error,
    // yet correlation_t_test and log_rank_test, filed under other headings, have no guard, and
    // multiple_linear_regression alone takes sums_beyond_doubles_as_input_error. A row without a
    // guard is still checked on its outputs: run_procedure_checked turns a Dict with an unplanned
    // infinity or NaN into a refusal. A new row therefore needs its own decision rather than a
    // copy of its neighbour's.
    static const std::vector<ProcedureBody>* table = new std::vector<ProcedureBody>{
        // analysis of variance
        QV_GUARDED_PROCEDURE(one_way_anova, extreme_data_as_input_error),
        // categorical data
        QV_GUARDED_PROCEDURE(fisher_exact_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(mcnemar_test, extreme_data_as_input_error),
        // descriptive statistics
        QV_PROCEDURE(mean),
        QV_PROCEDURE(median),
        QV_PROCEDURE(mode),
        QV_PROCEDURE(range),
        QV_GUARDED_PROCEDURE(sample_variance, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(sample_standard_deviation, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(population_variance, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(population_standard_deviation, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(standard_error_of_mean, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(coefficient_of_variation, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(weighted_mean, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(trimmed_mean, tools::overflow_as_input_error),
        QV_PROCEDURE(harmonic_mean),
        QV_PROCEDURE(geometric_mean),
        QV_GUARDED_PROCEDURE(mean_absolute_deviation, tools::overflow_as_input_error),
        QV_PROCEDURE(median_absolute_deviation),
        QV_PROCEDURE(z_score),
        QV_PROCEDURE(percentile),
        QV_PROCEDURE(five_number_summary),
        QV_PROCEDURE(iqr_outliers),
        QV_PROCEDURE(skewness_kurtosis),
        QV_GUARDED_PROCEDURE(frequency_table_statistics, tools::overflow_as_input_error),
        // confidence intervals and tests
        QV_PROCEDURE(z_critical_value),
        QV_PROCEDURE(t_critical_value),
        QV_PROCEDURE(f_critical_value),
        QV_PROCEDURE(chi_square_critical_value),
        // confidence intervals
        QV_PROCEDURE(ci_mean_known_sigma),
        QV_PROCEDURE(ci_mean_t_summary),
        QV_GUARDED_PROCEDURE(ci_mean_t, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(ci_two_means, tools::overflow_as_input_error),
        QV_PROCEDURE(wilson_interval),
        QV_PROCEDURE(ci_proportion),
        QV_GUARDED_PROCEDURE(ci_variance, tools::overflow_as_input_error),
        // sampling distributions
        QV_PROCEDURE(sample_mean_probability_below),
        QV_PROCEDURE(sample_mean_probability_above),
        // effect sizes
        QV_GUARDED_PROCEDURE(cohens_d, tools::overflow_as_input_error),
        // experimental design
        QV_GUARDED_PROCEDURE(factorial_2x2_effects, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(factorial_2x2x2_effects, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(cronbach_alpha, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(randomized_block_anova, tools::overflow_as_input_error),
        // hypothesis tests
        QV_GUARDED_PROCEDURE(bartlett_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(chi_square_goodness_of_fit, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(chi_square_variance_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(chi_square_independence, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(f_test_variances, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(levene_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(proportion_z_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(t_test_one_sample, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(z_test_mean, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(paired_t_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(two_proportion_z_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(t_test_two_sample_pooled, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(t_test_summary_statistics, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(welch_t_test, extreme_data_as_input_error),
        // nonparametric tests
        QV_GUARDED_PROCEDURE(friedman_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(kruskal_wallis, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(mann_whitney_exact, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(mann_whitney_u, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(sign_test, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(wilcoxon_signed_rank_exact, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(wilcoxon_signed_rank, extreme_data_as_input_error),
        // power and sample size
        QV_PROCEDURE(power_one_sample_z),
        QV_PROCEDURE(power_two_sample_z),
        QV_PROCEDURE(sample_size_two_means),
        QV_PROCEDURE(sample_size_mean),
        QV_PROCEDURE(sample_size_proportion),
        // probability
        QV_PROCEDURE(probability_at_least_one),
        // probability distributions
        QV_PROCEDURE(binomial_at_least),
        QV_PROCEDURE(binomial_at_most),
        QV_PROCEDURE(binomial_exactly),
        QV_PROCEDURE(discrete_random_variable),
        QV_PROCEDURE(exponential_probability_above),
        QV_PROCEDURE(exponential_probability_below),
        QV_PROCEDURE(geometric_probability),
        QV_PROCEDURE(hypergeometric_probability),
        QV_PROCEDURE(inverse_normal),
        QV_PROCEDURE(binomial_mean_sd),
        QV_PROCEDURE(negative_binomial_probability),
        QV_PROCEDURE(normal_probability_above),
        QV_PROCEDURE(normal_probability_below),
        QV_PROCEDURE(normal_probability_between),
        QV_PROCEDURE(poisson_at_least),
        QV_PROCEDURE(poisson_at_most),
        QV_PROCEDURE(poisson_exactly),
        // quality control
        QV_GUARDED_PROCEDURE(c_chart, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(individuals_moving_range_chart, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(p_chart, tools::overflow_as_input_error),
        QV_PROCEDURE(process_capability),
        QV_GUARDED_PROCEDURE(xbar_r_chart, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(xbar_s_chart, tools::overflow_as_input_error),
        // regression and correlation
        QV_GUARDED_PROCEDURE(correlation_confidence_interval, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(covariance, tools::overflow_as_input_error),
        QV_PROCEDURE(durbin_watson),
        QV_PROCEDURE(kendall_tau),
        QV_GUARDED_PROCEDURE(multiple_linear_regression, sums_beyond_doubles_as_input_error),
        QV_GUARDED_PROCEDURE(pearson_correlation, tools::overflow_as_input_error),
        QV_GUARDED_PROCEDURE(regression_prediction, extreme_data_as_input_error),
        QV_PROCEDURE(correlation_t_test),
        QV_GUARDED_PROCEDURE(simple_linear_regression, extreme_data_as_input_error),
        QV_GUARDED_PROCEDURE(spearman_correlation, tools::overflow_as_input_error),
        // reliability and survival
        QV_PROCEDURE(exponential_reliability),
        QV_PROCEDURE(k_out_of_n_reliability),
        QV_PROCEDURE(kaplan_meier),
        QV_PROCEDURE(log_rank_test),
        QV_PROCEDURE(parallel_system_reliability),
        QV_PROCEDURE(series_system_reliability),
        QV_PROCEDURE(weibull_reliability),
    };
    // The pointer is a function-local static, so the table is built during the first call, and
    // threads that arrive meanwhile wait for it. The vector comes from new and is not deleted, so
    // references to it and its rows stay valid while other threads finish at process exit; a plain
    // static vector would be destroyed then. No row is added after construction, so rows do not
    // move. The braces pass through an initializer list, which copies the rows, so ProcedureBody
    // has to stay copyable. A vector keeps repeated rows, so a key listed twice raises no error
    // here.
    return *table;
}

}  // namespace qv::stats
