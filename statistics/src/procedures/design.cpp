// Block designs, two-level factorial effects and the internal consistency of
// a score table.
#include "procedures/design.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/fisher_f.h"
#include "numerics/list_stats.h"
#include "numerics/yates.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {


namespace {

// The columns of a rectangular table of rows, each a new List.
std::vector<PyValue> columns_of(const std::vector<PyValue>& rows) {
    // The first row sets the width and each row is then indexed by it, so no row may be shorter
    // than the first. A table without rows gives no columns.
    const size_t width = rows.empty() ? 0 : rows[0].list_items().size();
    std::vector<PyValue> columns;
    columns.reserve(width);
    for (size_t j = 0; j < width; ++j) {
        std::vector<PyValue> column;
        column.reserve(rows.size());
        for (const PyValue& row : rows) column.push_back(row.list_items()[j]);
        columns.push_back(make_list(std::move(column)));
    }
    return columns;
}

// fsum of (m - centre) ** 2 over the means.
Num squared_spread(const std::vector<PyValue>& means, const Num& centre) {
    std::vector<PyValue> squares;
    squares.reserve(means.size());
    for (const PyValue& m : means) squares.push_back(pow(Num(m) - centre, 2));
    return tools::fsum(std::move(squares));
}

// Alpha is unchanged when every score is multiplied by one power of two, so
// tiny scores are first brought near 1, where their variances cannot underflow.
Num rescaled_if_tiny(const Num& table) {
    // This first pass stops with the error of any item that does not convert to a double, which is
    // why the second pass can dereference to_f64 without a check.
    double largest = 0.0;
    for (const PyValue& row : table.list_items())
        for (const PyValue& item : row.list_items()) largest = std::fmax(largest, std::fabs(must(to_f64(item))));
    // The negated test also returns an all-zero table as it stands, since it has no magnitude to
    // scale by. The limit leaves room for squaring: 1e-100 squared is 1e-200, still an ordinary
    // double, while 1e-170 squared would underflow to zero.
    if (!(largest > 0.0) || largest >= 1e-100) return table;
    int exponent = 0;
    // frexp gives the exponent that leaves a fraction in [0.5, 1), so shifting each score by
    // -exponent puts the largest in that range. For a largest score of 2^-400 the exponent is
    // -399, and the scaled score is 0.5.
    std::frexp(largest, &exponent);
    std::vector<PyValue> rows;
    for (const PyValue& row : table.list_items()) {
        std::vector<double> scaled;
        for (const PyValue& item : row.list_items()) scaled.push_back(std::ldexp(*to_f64(item), -exponent));
        rows.push_back(make_float_list(scaled));
    }
    return make_list(std::move(rows));
}

}  // namespace

Num randomized_block_anova(Num data) {
    // The divisions by t - 1, b - 1 and their product further down rely on at least two rows and
    // two columns.
    Num table = parse_table(data, desc("the data table"), int_value(2), int_value(2));
    const std::vector<PyValue>& rows = table.list_items();
    Num b = len(table);
    Num t = len(rows[0]);

    std::vector<PyValue> all;
    for (const PyValue& row : rows)
        for (const PyValue& v : row.list_items()) all.push_back(v);
    const Num all_values = make_list(std::move(all));
    // With equal values throughout, each sum of squares would be zero and both F ratios 0/0, so
    // this stops before any mean is taken.
    if (must(list_is_constant(all_values)))
        fail(constant_data_error("the data table", "the F statistics are undefined"));
    Num grand = list_mean(all_values);

    std::vector<PyValue> block_means;
    block_means.reserve(rows.size());
    for (const PyValue& row : rows) block_means.push_back(must(list_mean(row)));
    std::vector<PyValue> treatment_means;
    for (const PyValue& column : columns_of(rows)) treatment_means.push_back(must(list_mean(column)));

    // Residuals of the additive model: y - treatment mean - block mean + grand mean.
    std::vector<PyValue> squares;
    // For the rows (1, 2) and (3, 6) the grand mean is 3, the block means 1.5 and 4.5, and the
    // treatment means 2 and 4. The first residual is 1 - 2 - 1.5 + 3 = 0.5, the others are -0.5,
    // -0.5 and 0.5, so ss_error is 1.
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<PyValue>& row = rows[i].list_items();
        for (size_t j = 0; j < row.size() && j < treatment_means.size(); ++j)
            squares.push_back(pow(Num(row[j]) - treatment_means[j] - block_means[i] + grand, 2));
    }
    Num ss_error = tools::fsum(std::move(squares));
    // Each treatment mean averages b values and each block mean t values, hence the crossed
    // factors. In the example above, ss_treatment is 2 * (1 + 1) = 4 and ss_block is 2 * (2.25 +
    // 2.25) = 9; with ss_error 1 they add up to the total of 14.
    Num ss_treatment = b * squared_spread(treatment_means, grand);
    Num ss_block = t * squared_spread(block_means, grand);
    // ms_error is the divisor of both F ratios, so an exact zero has to stop here; the block below
    // catches a spread that is only rounding noise.
    if (values_equal(ss_error, int_value(0))) fail(value_error("there is no residual variation"));

    Num df_treatment = t - 1;
    Num df_block = b - 1;
    Num df_error = df_treatment * df_block;
    Num ms_error = ss_error / df_error;
    {
        // A residual spread at the rounding level of the means is none either.
        Num largest = real_value(0.0);
        for (const std::vector<PyValue>* means : {&treatment_means, &block_means})
            for (const PyValue& m : *means) largest = max_of(largest, abs(m));
        // Dividing by the number of cells, b * t, turns the error variance into the squared
        // standard error of the grand mean, which is then compared with the largest mean in
        // absolute value.
        Num se = sqrt(ms_error / (b * t));
        if (must(essentially_constant(se, largest))) fail(value_error("there is no residual variation"));
    }

    // The example above has one degree of freedom in each place, so ms_error is 1 and the ratios
    // are 4 for treatments and 9 for blocks.
    Num f_treatment = ss_treatment / df_treatment / ms_error;
    Num f_block = ss_block / df_block / ms_error;
    // The degrees of freedom go in as numerator, then denominator. Only element 1 of the returned
    // tuple is used, as the p-value.
    Num tails_t = f_tails(f_treatment, df_treatment, df_error);
    Num tails_b = f_tails(f_block, df_block, df_error);
    return tools::result_dict({{"f_treatment", f_treatment},
                               {"p_treatment", tails_t.py().tuple_items()[1]},
                               {"f_block", f_block},
                               {"p_block", tails_b.py().tuple_items()[1]},
                               {"ss_treatment", ss_treatment},
                               {"ss_block", ss_block},
                               {"ss_error", ss_error},
                               {"df_treatment", df_treatment},
                               {"df_block", df_block},
                               {"df_error", df_error}});
}

// The second argument is the number of two-level factors, so 2 goes with 4 responses and 3 with 8.
Num factorial_2x2_effects(Num y) { return yates_effects(y, int_value(2)); }

Num factorial_2x2x2_effects(Num y) { return yates_effects(y, int_value(3)); }

Num cronbach_alpha(Num data) {
    Num parsed = parse_table(data, desc("the item table"), int_value(2), int_value(2));
    // Only the ratio of variances reaches the answer, so the scaled table can replace the parsed
    // one from here on; the item and respondent counts are the same in both.
    Num table = rescaled_if_tiny(parsed);
    const std::vector<PyValue>& rows = table.list_items();
    Num k = len(rows[0]);
    Num n = len(table);

    std::vector<PyValue> item_variances;
    for (const PyValue& column : columns_of(rows)) item_variances.push_back(must(list_variance(column, int_value(1))));
    Num sum_items = tools::fsum(std::move(item_variances));

    std::vector<PyValue> totals;
    totals.reserve(rows.size());
    for (const PyValue& row : rows) totals.push_back(must(math_fsum(row)));
    const Num total_list = make_list(std::move(totals));
    Num var_total = list_variance(total_list, int_value(1));
    // This has to come before the division by var_total below: respondents with equal totals have
    // zero total variance even when their single scores differ.
    if (must(list_is_constant(total_list))) fail(constant_data_error("the total scores", "alpha is undefined"));

    // For the rows (1, 2), (2, 3) and (3, 4) the item variances are 1 and 1 and the totals 3, 5
    // and 7 have variance 4, so alpha is 2 * (1 - 2/4) = 1. The result is not clipped: it turns
    // negative when the item variances add up to more than the variance of the totals.
    Num alpha = k / (k - 1) * (1 - sum_items / var_total);
    return tools::result_dict({{"alpha", alpha}, {"items", k}, {"respondents", n}});
}

}  // namespace qv::stats
