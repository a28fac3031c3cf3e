#!/usr/bin/env python3
"""Adds the search keywords of each capability to its data file.

Keywords are the other names people give a capability, and the common
misspellings of its words; the question reader and the search index read
them. The table here is the source: running the script writes a "keywords"
member after "assumptions" in every capability file that lacks one.

    python3 tools/eval/ask/keywords.py
"""
import glob
import json
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")

KEYWORDS = {
    "one_way_anova": ["analysis of variance", "anova", "F test of group means", "annova"],
    "fisher_exact_test": ["Fisher", "exact test", "2x2 table", "odds"],
    "mcnemar_test": ["McNemar", "paired proportions", "before and after yes no", "mcnemars"],
    "ci_mean_known_sigma": ["z interval", "z-interval", "known sigma", "confidence interval", "confidance", "intervel"],
    "ci_mean_t": ["t interval", "t-interval", "confidence interval", "mean", "confidance", "intervel"],
    "ci_mean_t_summary": ["t interval", "t-interval", "confidence interval", "summary", "confidance", "intervel"],
    "ci_proportion": ["Wald interval", "confidence interval", "proportion", "percentage", "confidance"],
    "ci_variance": ["confidence interval", "variance", "standard deviation", "chi-square interval", "varience"],
    "ci_two_means": ["confidence interval", "difference in means", "difference of means", "two samples"],
    "wilson_interval": ["Wilson", "score interval", "confidence interval", "proportion"],
    "chi_square_critical_value": ["chi-square", "chi-squared", "chi square", "critical value", "table value"],
    "f_critical_value": ["F distribution", "critical value", "F table"],
    "t_critical_value": ["Student's t", "critical value", "t table", "t-value"],
    "z_critical_value": ["critical value", "z table", "z-value", "normal critical value"],
    "mean": ["average", "arithmetic mean", "arithmetic average", "avrage", "averge", "mean value"],
    "coefficient_of_variation": ["CV", "relative standard deviation", "RSD", "coefficent of variation"],
    "five_number_summary": ["quartiles", "IQR", "interquartile range", "box plot", "minimum maximum"],
    "geometric_mean": ["geometric average", "growth rate average", "geometic mean"],
    "harmonic_mean": ["harmonic average", "average speed", "harmonic"],
    "mean_absolute_deviation": ["MAD", "average absolute deviation", "average deviation"],
    "frequency_table_statistics": ["frequency table", "frequency distribution", "grouped data", "frequencies"],
    "median": ["middle value", "50th percentile", "medain", "meadian", "midpoint"],
    "median_absolute_deviation": ["MAD", "robust spread"],
    "mode": ["most common value", "most frequent value", "modal value", "frequency"],
    "iqr_outliers": ["outlier", "fences", "IQR rule", "1.5 IQR", "outlyer"],
    "percentile": ["quantile", "percentile rank", "percentil"],
    "population_standard_deviation": ["population SD", "sigma", "standerd deviation", "standard devation"],
    "population_variance": ["sigma squared", "varience", "population"],
    "range": ["spread", "max minus min", "largest minus smallest"],
    "sample_standard_deviation": ["SD", "stdev", "standerd deviation", "standard devation", "spread"],
    "sample_variance": ["s squared", "varience", "spread"],
    "skewness_kurtosis": ["skew", "kurtosis", "asymmetry", "tailedness", "skewnes"],
    "standard_error_of_mean": ["SEM", "standard error", "SE of the mean", "standerd error"],
    "trimmed_mean": ["truncated mean", "trimmed average", "robust mean"],
    "weighted_mean": ["weighted average", "weights", "grade point average", "GPA"],
    "z_score": ["standard score", "standardized value", "z-value", "zscore"],
    "cohens_d": ["effect size", "Cohen", "Hedges", "standardized mean difference"],
    "factorial_2x2_effects": ["2x2 factorial", "two factors", "main effect", "interaction", "factorial design"],
    "factorial_2x2x2_effects": ["2x2x2 factorial", "three factors", "main effect", "interaction", "factorial design"],
    "cronbach_alpha": ["Cronbach", "reliability of a scale", "internal consistency", "questionnaire items"],
    "randomized_block_anova": ["two-way ANOVA", "block design", "blocks", "treatments", "ANOVA"],
    "bartlett_test": ["Bartlett", "equal variances", "homogeneity of variance"],
    "chi_square_goodness_of_fit": ["goodness of fit", "observed counts", "expected proportions", "chi-square"],
    "chi_square_variance_test": ["variance test", "standard deviation test", "chi-square"],
    "chi_square_independence": ["contingency table", "independence", "association", "chi-square"],
    "f_test_variances": ["variance ratio", "F test", "equal variances", "two variances"],
    "levene_test": ["Levene", "Brown-Forsythe", "equal variances", "homogeneity of variance"],
    "proportion_z_test": ["proportion test", "one proportion", "z-test", "percentage"],
    "t_test_one_sample": ["one sample t test", "t-test", "mean test", "student's t"],
    "z_test_mean": ["z-test", "z test", "known sigma", "mean test"],
    "paired_t_test": ["paired", "dependent samples", "before and after", "matched pairs", "t-test"],
    "two_proportion_z_test": ["two proportions", "difference of proportions", "z-test", "percentages"],
    "t_test_two_sample_pooled": ["pooled", "independent samples", "equal variances", "two sample t test", "t-test"],
    "t_test_summary_statistics": ["summary statistics", "means and standard deviations", "two groups", "t-test"],
    "welch_t_test": ["Welch", "unequal variances", "independent samples", "t-test"],
    "friedman_test": ["Friedman", "repeated measures", "ranks", "blocks"],
    "kruskal_wallis": ["Kruskal-Wallis", "H test", "ranks", "nonparametric ANOVA"],
    "mann_whitney_exact": ["Mann-Whitney", "rank-sum", "exact", "Wilcoxon rank-sum"],
    "mann_whitney_u": ["Mann-Whitney", "rank-sum", "U test", "Wilcoxon rank-sum"],
    "sign_test": ["signs", "median difference", "paired"],
    "wilcoxon_signed_rank_exact": ["Wilcoxon", "signed rank", "exact", "paired"],
    "wilcoxon_signed_rank": ["Wilcoxon", "signed rank", "paired", "normal approximation"],
    "power_one_sample_z": ["power", "statistical power", "one sample", "effect size"],
    "power_two_sample_z": ["power", "statistical power", "two groups", "effect size"],
    "sample_size_two_means": ["sample size", "per group", "power analysis", "two groups"],
    "sample_size_mean": ["sample size", "margin of error", "how many", "estimate a mean"],
    "sample_size_proportion": ["sample size", "margin of error", "poll", "survey", "how many"],
    "probability_at_least_one": ["at least one", "at least once", "one or more"],
    "binomial_at_least": ["binomial", "at least", "or more", "probablity"],
    "binomial_at_most": ["binomial", "at most", "or fewer", "no more than", "probablity"],
    "binomial_exactly": ["binomial", "exactly", "probablity"],
    "discrete_random_variable": ["expected value", "expectation", "random variable", "probability distribution"],
    "exponential_probability_above": ["exponential", "more than", "longer than", "waiting time"],
    "exponential_probability_below": ["exponential", "less than", "within", "waiting time"],
    "geometric_probability": ["geometric", "first success", "trial"],
    "hypergeometric_probability": ["hypergeometric", "without replacement", "draws", "cards"],
    "inverse_normal": ["percentile", "quantile", "cutoff", "inverse"],
    "binomial_mean_sd": ["binomial", "expected number", "standard deviation"],
    "negative_binomial_probability": ["negative binomial", "r-th success", "Pascal"],
    "normal_probability_above": ["normal", "greater than", "more than", "upper tail", "above"],
    "normal_probability_below": ["normal", "less than", "lower tail", "below", "probablity"],
    "normal_probability_between": ["normal", "between", "within", "probablity"],
    "poisson_at_least": ["Poisson", "at least", "or more", "events"],
    "poisson_at_most": ["Poisson", "at most", "or fewer", "events"],
    "poisson_exactly": ["Poisson", "exactly", "events"],
    "c_chart": ["c chart", "defects", "control chart", "control limits"],
    "individuals_moving_range_chart": ["I-MR", "individuals chart", "moving range", "control chart"],
    "p_chart": ["p chart", "fraction defective", "control chart", "control limits"],
    "process_capability": ["Cp", "Cpk", "capability index", "specification limits"],
    "xbar_r_chart": ["X-bar R", "xbar", "range chart", "control chart", "subgroups"],
    "xbar_s_chart": ["X-bar S", "xbar", "standard deviation chart", "control chart", "subgroups"],
    "correlation_confidence_interval": ["Fisher z", "confidence interval", "correlation"],
    "covariance": ["covariance", "covarience", "joint variability"],
    "durbin_watson": ["Durbin-Watson", "autocorrelation", "residuals"],
    "kendall_tau": ["Kendall", "tau", "rank correlation", "concordant"],
    "multiple_linear_regression": ["multiple regression", "R-squared", "predictors", "coefficients"],
    "pearson_correlation": ["correlation", "Pearson", "r", "corelation", "linear relationship"],
    "regression_prediction": ["prediction", "predict", "fitted value", "least squares"],
    "correlation_t_test": ["correlation", "significant", "t-test"],
    "simple_linear_regression": ["regression line", "slope", "intercept", "line of best fit", "least squares", "regresion"],
    "spearman_correlation": ["Spearman", "rho", "rank correlation"],
    "exponential_reliability": ["reliability", "failure rate", "MTBF", "exponential"],
    "k_out_of_n_reliability": ["k-out-of-n", "redundancy", "reliability", "voting system"],
    "kaplan_meier": ["Kaplan-Meier", "survival", "censored", "product-limit"],
    "log_rank_test": ["log-rank", "logrank", "survival curves", "compare survival"],
    "parallel_system_reliability": ["parallel", "redundant", "reliability"],
    "series_system_reliability": ["series", "chain", "reliability"],
    "weibull_reliability": ["Weibull", "reliability", "hazard rate", "MTTF"],
    "sample_mean_probability_above": ["sampling distribution", "sample mean", "central limit theorem", "above"],
    "sample_mean_probability_below": ["sampling distribution", "sample mean", "central limit theorem", "below"],
}


def main():
    for path in sorted(glob.glob(os.path.join(ROOT, "data", "capabilities", "*", "*.json"))):
        key = os.path.splitext(os.path.basename(path))[0]
        text = open(path, encoding="utf-8").read()
        if '"keywords"' in text or key not in KEYWORDS:
            continue
        line = '  "keywords": ' + json.dumps(KEYWORDS[key], ensure_ascii=False) + ",\n"
        m = re.search(r'^  "assumptions":.*\n', text, re.M)
        if not m:
            raise SystemExit(f"{path}: no assumptions line")
        text = text[:m.end()] + line + text[m.end():]
        open(path, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
