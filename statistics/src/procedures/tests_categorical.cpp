// Tests on counts: chi-square tests of tables and categories, and the exact
// tests of 2 x 2 tables in integer arithmetic.
#include "procedures/tests_categorical.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/discrete_tails.h"
#include "numerics/gamma_chi2.h"
#include "procedures/shared_steps.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/fraction.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"
#include "runtime/budget.h"

namespace qv::stats {


namespace {

// True when `test` holds for any item; every item is tested first, so an
// error of a comparison wins over the answer.
template <class Test>
bool any_of(const std::vector<PyValue>& items, Test test) {
    bool any = false;
    for (const PyValue& v : items)
        if (test(v)) any = true;
    return any;
}

// Zero passes this test and fails not_positive, so counts may be zero while margins and weights
// may not.
bool is_negative(const Num& v) { return v < 0; }
bool not_positive(const Num& v) { return v <= 0; }

// The four counts of a parsed 2 x 2 table, row by row.
struct Cells {
    Num a, b, c, d;
};

// The references into the parsed rows stay valid because parsed lives until the Cells are built.
Cells read_2x2(const Num& table) {
    Num parsed = parse_2x2_table(table);
    const std::vector<PyValue>& rows = parsed.list_items();
    const std::vector<PyValue>& top = rows[0].list_items();
    const std::vector<PyValue>& bottom = rows[1].list_items();
    return Cells{top[0], top[1], bottom[0], bottom[1]};
}

}  // namespace

// Pearson's statistic sums (observed - expected)^2 / expected, with expected = row total * column
// total / n. For rows 10, 20 and 30, 40 the margins are 30, 70 and 40, 60 with n = 100, so the
// expected counts are 12, 18, 28, 42 and the statistic is about 0.794 on 1 degree of freedom.
Num chi_square_independence(Num table) {
    Num t = parse_table(table, desc("the contingency table"), int_value(2), int_value(2));
    const std::vector<PyValue>& rows = t.list_items();
    std::vector<PyValue> cells;
    for (const PyValue& row : rows)
        for (const PyValue& v : row.list_items()) cells.push_back(v);
    // This has to come before the margins are checked: a row of -1 and 5 has the positive total 4
    // and would pass there.
    if (any_of(cells, is_negative)) fail(value_error("counts must be >= 0"));

    std::vector<PyValue> row_totals, col_totals;
    for (const PyValue& row : rows) row_totals.push_back(must(math_fsum(row)));
    // Zipping the rows transposes the table, so each item is one column and can be summed like a
    // row.
    Num columns = builtin_zip(rows);
    for (const PyValue& col : columns.list_items()) col_totals.push_back(must(math_fsum(col)));
    Num n = math_fsum(make_list(row_totals));

    std::vector<PyValue> margins = row_totals;
    margins.insert(margins.end(), col_totals.begin(), col_totals.end());
    // A zero margin, such as a first row of 0 and 0, would make the expected counts of that line
    // zero, and they are divisors below.
    if (any_of(margins, not_positive)) fail(value_error("every row and column needs a positive total"));

    std::vector<PyValue> expected_rows, terms;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<PyValue> e_row;
        for (size_t j = 0; j < col_totals.size(); ++j) e_row.push_back(Num(row_totals[i]) * col_totals[j] / n);
        expected_rows.push_back(make_list(std::move(e_row)));
    }
    const size_t c = rows[0].list_items().size();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < c; ++j) {
            const Num e = expected_rows[i].list_items()[j];
            terms.push_back(pow(Num(rows[i].list_items()[j]) - e, 2) / e);
        }
    }
    Num chi_square = math_fsum(make_list(std::move(terms)));
    // With the margins fixed, (rows - 1) * (columns - 1) cells are free: a 2 x 3 table has 2
    // degrees of freedom.
    Num df = (Num(rows.size()) - 1) * (Num(c) - 1);
    Num p_value = chi2_sf(chi_square, df);
    return tools::result_dict({{"chi_square", chi_square},
                               {"df", df},
                               {"p_value", p_value},
                               {"expected", make_list(std::move(expected_rows))}});
}

// The weights need not sum to one, since they are scaled by their own sum. Counts 20 and 20
// against weights 3 and 1 give n = 40, s = 4 and expected counts 30 and 10, so the statistic is
// 100/30 + 100/10, about 13.33, on 1 degree of freedom.
Num chi_square_goodness_of_fit(Num observed, Num proportions) {
    Num obs = parse_finite_numbers(observed, desc("observed counts"));
    must(check_min_length(obs, int_value(2), desc("the observed counts")));
    const std::vector<PyValue>& counts = obs.list_items();
    const size_t k = counts.size();
    // A count is whole when converting it to an integer leaves its value unchanged: 3.0 passes,
    // 2.5 does not.
    const bool not_whole = any_of(counts, [](const Num& v) { return v < 0 || !values_equal(v, to_int(v)); });
    if (not_whole) fail(value_error("observed counts must be whole numbers >= 0"));

    Num weights;
    if (proportions.is(Tag::None)) {
        // Equal weights of 1.0 make each expected count n / k.
        weights = make_list(std::vector<PyValue>(k, PyValue::real(1.0)));
    } else {
        weights = parse_finite_numbers(proportions, desc("expected proportions"));
    }
    // The loop over k below indexes counts and expected together, so the lengths must agree before
    // it runs.
    if (weights.list_items().size() != k) fail(value_error("give one expected proportion per category"));
    if (any_of(weights.list_items(), not_positive)) fail(value_error("expected proportions must be positive"));

    Num n = math_fsum(obs);
    Num s = math_fsum(weights);
    // The counts are already known to be non-negative, so this catches the case where they are all
    // zero, which would make the expected counts zero divisors.
    if (n <= 0) fail(value_error("the total count must be positive"));

    std::vector<PyValue> expected, terms;
    for (const PyValue& p : weights.list_items()) expected.push_back(n * p / s);
    for (size_t i = 0; i < k; ++i) terms.push_back(pow(Num(counts[i]) - expected[i], 2) / expected[i]);
    Num chi_square = math_fsum(make_list(std::move(terms)));
    Num df = Num(k) - 1;
    Num p_value = chi2_sf(chi_square, df);
    return tools::result_dict(
        {{"chi_square", chi_square}, {"df", df}, {"p_value", p_value}, {"expected", make_list(std::move(expected))}});
}

// Only b and c, the pairs whose two outcomes differ, enter the test; a and d have no effect on the
// result.
Num mcnemar_test(Num table) {
    const Cells cells = read_2x2(table);
    const Num& b = cells.b;
    const Num& c = cells.c;
    Num discordant = b + c;
    // The sum b + c divides the statistic below, so zero must stop here.
    if (values_equal(discordant, int_value(0))) fail(value_error("there are no discordant pairs (b + c = 0)"));
    if (discordant > kMaxMcNemarDiscordant)
        fail(value_error("the exact p-value is limited to " + std::to_string(kMaxMcNemarDiscordant) +
                         " discordant pairs (b + c)"));

    // Subtracting 1 from |b - c| is the continuity correction. For b = 10 and c = 4 this is (6 -
    // 1)^2 / 14, about 1.786.
    Num chi_square = pow(abs(b - c) - 1, 2) / discordant;
    Num p_value = chi2_sf(chi_square, int_value(1));

    // min(1, 2 P(X <= min(b, c))) for X ~ Binomial(b + c, 1/2).
    Num k = min_of(b, c);
    const double tail = must(binomial_tail(discordant.as_int(), k.as_int(), 0.5, DiscreteTail::AtMost));
    // Both tails include the middle value, so doubling can pass 1: for b = c = 5 the tail is
    // 638/1024 and twice that is about 1.25. For b = 10 and c = 4 it is 2 * 1471/16384, about
    // 0.18.
    const PyValue exact_p_value = PyValue::real(std::min(1.0, 2.0 * tail));
    return tools::result_dict({{"chi_square", chi_square},
                               {"p_value", p_value},
                               {"exact_p_value", exact_p_value},
                               {"discordant", discordant}});
}

// For rows 3, 1 and 1, 3 the total is 8 and both first margins are 4, so "greater" gives P(x >= 3)
// = (16 + 1) / 70, about 0.243, and the odds ratio is 3 * 3 / (1 * 1) = 9.
Num fisher_exact_test(Num table, Num alternative) {
    must(check_alternative(alternative));
    const Cells cells = read_2x2(table);
    const auto& [a, b, c, d] = cells;
    Num r1 = a + b;
    Num r2 = c + d;
    Num c1 = a + c;
    Num n = r1 + r2;
    if (values_equal(n, int_value(0))) fail(value_error("the table is empty"));
    if (n > kMaxFisherTotal)
        fail(value_error("the exact test is limited to tables with a total of at most " +
                         std::to_string(kMaxFisherTotal) + " counts; use the chi-square test"));

    // Every count fits an Int: n is at most the limit. The tables with
    // these margins are hypergeometric in their top-left cell x: x of the
    // c1 draws from n items fall among the r1 of the first row.
    const int64_t total = n.as_int(), row = r1.as_int(), column = c1.as_int(), observed = a.as_int();
    // The alternative was checked on entry, so the last branch below serves the two-sided test and
    // not a misspelt name.
    double p = 0.0;
    if (values_equal(alternative, make_str("greater")))
        p = must(hypergeometric_tail(total, row, column, observed, DiscreteTail::AtLeast));
    else if (values_equal(alternative, make_str("less")))
        p = must(hypergeometric_tail(total, row, column, observed, DiscreteTail::AtMost));
    else
        p = must(hypergeometric_no_more_likely(total, row, column, observed));
    const PyValue p_value = PyValue::real(std::min(1.0, p));

    // This stays None when b * c is zero, where the ratio has no finite value; the p-value is
    // still returned.
    Num odds_ratio;
    Num bc = b * c;
    if (truthy(bc)) odds_ratio = a * d / bc;
    return tools::result_dict({{"p_value", p_value}, {"odds_ratio", odds_ratio}});
}

}  // namespace qv::stats
