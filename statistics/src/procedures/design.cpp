// Block designs, two-level factorial effects and the internal consistency of
// a score table.
#include "procedures/design.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/fisher_f.h"
#include "numerics/list_stats.h"
#include "numerics/yates.h"
#include "procedures/body_tools.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::num;

namespace {

// The columns of a rectangular table of rows, each a new List.
std::vector<PyValue> columns_of(const std::vector<PyValue>& rows) {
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
PyResult squared_spread(const std::vector<PyValue>& means, const PyValue& centre) {
    std::vector<PyValue> squares;
    squares.reserve(means.size());
    for (const PyValue& m : means) {
        QS_LET(d2, pow(Calc(m) - centre, 2));
        squares.push_back(std::move(d2));
    }
    return tools::fsum(std::move(squares));
}

PyResult randomized_block_anova_body(PyValue data) {
    QS_LET(table, parse_table(std::move(data), desc("the data table"), num(2), num(2)));
    const std::vector<PyValue>& rows = table.list_items();
    QS_LET(b, len(table));
    QS_LET(t, len(rows[0]));

    std::vector<PyValue> all;
    for (const PyValue& row : rows)
        for (const PyValue& v : row.list_items()) all.push_back(v);
    const PyValue all_values = make_list(std::move(all));
    QS_TEST(constant_table, list_is_constant(all_values));
    if (constant_table) return constant_data_error("the data table", "the F statistics are undefined");
    QS_LET(grand, list_mean(all_values));

    std::vector<PyValue> block_means;
    block_means.reserve(rows.size());
    for (const PyValue& row : rows) {
        QS_LET(m, list_mean(row));
        block_means.push_back(std::move(m));
    }
    std::vector<PyValue> treatment_means;
    for (const PyValue& column : columns_of(rows)) {
        QS_LET(m, list_mean(column));
        treatment_means.push_back(std::move(m));
    }

    // Residuals of the additive model: y - treatment mean - block mean + grand mean.
    std::vector<PyValue> squares;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<PyValue>& row = rows[i].list_items();
        for (size_t j = 0; j < row.size() && j < treatment_means.size(); ++j) {
            QS_LET(e2, pow(Calc(row[j]) - treatment_means[j] - block_means[i] + grand, 2));
            squares.push_back(std::move(e2));
        }
    }
    QS_LET(ss_error, tools::fsum(std::move(squares)));
    QS_LET(ss_treatment, Calc(b) * squared_spread(treatment_means, grand));
    QS_LET(ss_block, Calc(t) * squared_spread(block_means, grand));
    if (values_equal(ss_error, num(0))) return value_error("there is no residual variation");

    QS_LET(df_treatment, Calc(t) - 1);
    QS_LET(df_block, Calc(b) - 1);
    QS_LET(df_error, Calc(df_treatment) * df_block);
    QS_LET(ms_error, Calc(ss_error) / df_error);
    {
        // A residual spread at the rounding level of the means is none either.
        PyValue largest = flt(0.0);
        for (const std::vector<PyValue>* means : {&treatment_means, &block_means}) {
            for (const PyValue& m : *means) {
                QS_SET(largest, max_of(largest, abs(m)));
            }
        }
        QS_LET(se, sqrt(ms_error / (Calc(b) * t)));
        QS_TEST(constant, essentially_constant(se, largest));
        if (constant) return value_error("there is no residual variation");
    }

    QS_LET(f_treatment, Calc(ss_treatment) / df_treatment / ms_error);
    QS_LET(f_block, Calc(ss_block) / df_block / ms_error);
    QS_LET(tails_t, f_tails(f_treatment, df_treatment, df_error));
    QS_LET(tails_b, f_tails(f_block, df_block, df_error));
    return tools::result_dict({{"f_treatment", f_treatment},
                               {"p_treatment", tails_t.tuple_items()[1]},
                               {"f_block", f_block},
                               {"p_block", tails_b.tuple_items()[1]},
                               {"ss_treatment", ss_treatment},
                               {"ss_block", ss_block},
                               {"ss_error", ss_error},
                               {"df_treatment", df_treatment},
                               {"df_block", df_block},
                               {"df_error", df_error}});
}

// Alpha is unchanged when every score is multiplied by one power of two, so
// tiny scores are first brought near 1, where their variances cannot underflow.
PyResult rescaled_if_tiny(const PyValue& table) {
    double largest = 0.0;
    for (const PyValue& row : table.list_items()) {
        for (const PyValue& item : row.list_items()) {
            Expected<double> x = to_f64(item);
            if (!x) return x.error();
            largest = std::fmax(largest, std::fabs(*x));
        }
    }
    if (!(largest > 0.0) || largest >= 1e-100) return table;
    int exponent = 0;
    std::frexp(largest, &exponent);
    std::vector<PyValue> rows;
    for (const PyValue& row : table.list_items()) {
        std::vector<double> scaled;
        for (const PyValue& item : row.list_items()) scaled.push_back(std::ldexp(*to_f64(item), -exponent));
        rows.push_back(make_float_list(scaled));
    }
    return make_list(std::move(rows));
}

PyResult cronbach_alpha_body(PyValue data) {
    QS_LET(parsed, parse_table(std::move(data), desc("the item table"), num(2), num(2)));
    QS_LET(table, rescaled_if_tiny(parsed));
    const std::vector<PyValue>& rows = table.list_items();
    QS_LET(k, len(rows[0]));
    QS_LET(n, len(table));

    std::vector<PyValue> item_variances;
    for (const PyValue& column : columns_of(rows)) {
        QS_LET(v, list_variance(column, num(1)));
        item_variances.push_back(std::move(v));
    }
    QS_LET(sum_items, tools::fsum(std::move(item_variances)));

    std::vector<PyValue> totals;
    totals.reserve(rows.size());
    for (const PyValue& row : rows) {
        QS_LET(total, math_fsum(row));
        totals.push_back(std::move(total));
    }
    const PyValue total_list = make_list(std::move(totals));
    QS_LET(var_total, list_variance(total_list, num(1)));
    QS_TEST(constant, list_is_constant(total_list));
    if (constant) return constant_data_error("the total scores", "alpha is undefined");

    QS_LET(alpha, Calc(k) / (Calc(k) - 1) * (1 - Calc(sum_items) / var_total));
    return tools::result_dict({{"alpha", alpha}, {"items", k}, {"respondents", n}});
}

}  // namespace

PyResult randomized_block_anova(PyValue data) {
    return tools::overflow_as_input_error(randomized_block_anova_body(std::move(data)));
}

PyResult factorial_2x2_effects(PyValue y) { return tools::overflow_as_input_error(yates_effects(std::move(y), num(2))); }

PyResult factorial_2x2x2_effects(PyValue y) {
    return tools::overflow_as_input_error(yates_effects(std::move(y), num(3)));
}

PyResult cronbach_alpha(PyValue data) { return tools::overflow_as_input_error(cronbach_alpha_body(std::move(data))); }

}  // namespace qv::stats
