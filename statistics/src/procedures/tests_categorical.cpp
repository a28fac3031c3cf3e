// Tests on counts: chi-square tests of tables and categories, and the exact
// tests of 2 x 2 tables in integer arithmetic.
#include "procedures/tests_categorical.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/discrete_tails.h"
#include "numerics/gamma_chi2.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/fraction.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"
#include "runtime/budget.h"

namespace qv::stats {

using tools::num;

namespace {

// True when `test` holds for any item; every item is tested first, so an
// error of a comparison wins over the answer.
template <class Test>
PyOr<bool> any_of(const std::vector<PyValue>& items, Test test) {
    std::vector<bool> results;
    results.reserve(items.size());
    for (const PyValue& v : items) {
        PyOr<bool> r = test(v);
        if (!r.ok()) return std::move(r.error());
        results.push_back(*r);
    }
    for (bool b : results)
        if (b) return true;
    return false;
}

PyOr<bool> is_negative(const PyValue& v) { return lt(v, 0); }
PyOr<bool> not_positive(const PyValue& v) { return le(v, 0); }

// The four counts of a parsed 2 x 2 table, row by row.
struct Cells {
    PyValue a, b, c, d;
};

PyOr<Cells> read_2x2(PyValue table) {
    PyResult parsed = parse_2x2_table(std::move(table));
    if (!parsed.ok()) return std::move(parsed.error());
    const std::vector<PyValue>& rows = parsed.value().list_items();
    const std::vector<PyValue>& top = rows[0].list_items();
    const std::vector<PyValue>& bottom = rows[1].list_items();
    return Cells{top[0], top[1], bottom[0], bottom[1]};
}

// Whether an exact integer lies above a limit.
PyOr<bool> above(const PyValue& v, int64_t limit) { return lt(limit, v); }

}  // namespace

static PyResult chi_square_independence_body(PyValue table) {
    QS_LET(t, parse_table(std::move(table), desc("the contingency table"), num(2), num(2)));
    const std::vector<PyValue>& rows = t.list_items();
    std::vector<PyValue> cells;
    for (const PyValue& row : rows)
        for (const PyValue& v : row.list_items()) cells.push_back(v);
    QS_TEST(negative, any_of(cells, is_negative));
    if (negative) return value_error("counts must be >= 0");

    std::vector<PyValue> row_totals, col_totals;
    for (const PyValue& row : rows) {
        QS_LET(s, math_fsum(row));
        row_totals.push_back(std::move(s));
    }
    QS_LET(columns, builtin_zip(rows));
    for (const PyValue& col : columns.list_items()) {
        QS_LET(s, math_fsum(col));
        col_totals.push_back(std::move(s));
    }
    QS_LET(n, math_fsum(make_list(row_totals)));

    std::vector<PyValue> margins = row_totals;
    margins.insert(margins.end(), col_totals.begin(), col_totals.end());
    QS_TEST(empty_margin, any_of(margins, not_positive));
    if (empty_margin) return value_error("every row and column needs a positive total");

    std::vector<PyValue> expected_rows, terms;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<PyValue> e_row;
        for (size_t j = 0; j < col_totals.size(); ++j) {
            QS_LET(e, Calc(row_totals[i]) * col_totals[j] / n);
            e_row.push_back(std::move(e));
        }
        expected_rows.push_back(make_list(std::move(e_row)));
    }
    const size_t c = rows[0].list_items().size();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < c; ++j) {
            const PyValue& e = expected_rows[i].list_items()[j];
            QS_LET(term, pow(Calc(rows[i].list_items()[j]) - e, 2) / e);
            terms.push_back(std::move(term));
        }
    }
    QS_LET(chi_square, math_fsum(make_list(std::move(terms))));
    QS_LET(df, (Calc(rows.size()) - 1) * (Calc(c) - 1));
    QS_LET(p_value, chi2_sf(chi_square, df));
    return tools::result_dict({{"chi_square", chi_square},
                               {"df", df},
                               {"p_value", p_value},
                               {"expected", make_list(std::move(expected_rows))}});
}

static PyResult chi_square_goodness_of_fit_body(PyValue observed, PyValue proportions) {
    QS_LET(obs, parse_finite_numbers(std::move(observed), desc("observed counts")));
    QS_DO(check_min_length(obs, num(2), desc("the observed counts")));
    const std::vector<PyValue>& counts = obs.list_items();
    const size_t k = counts.size();
    QS_TEST(not_whole, any_of(counts, [](const PyValue& v) -> PyOr<bool> {
                PyOr<bool> neg = is_negative(v);
                if (!neg.ok() || *neg) return neg;
                PyResult whole = builtin_int(v);
                if (!whole.ok()) return std::move(whole.error());
                return !values_equal(v, whole.value());
            }));
    if (not_whole) return value_error("observed counts must be whole numbers >= 0");

    PyValue weights;
    if (proportions.is(Tag::None)) {
        weights = make_list(std::vector<PyValue>(k, PyValue::real(1.0)));
    } else {
        QS_SET(weights, parse_finite_numbers(std::move(proportions), desc("expected proportions")));
    }
    if (weights.list_items().size() != k) return value_error("give one expected proportion per category");
    QS_TEST(not_positive_weight, any_of(weights.list_items(), not_positive));
    if (not_positive_weight) return value_error("expected proportions must be positive");

    QS_LET(n, math_fsum(obs));
    QS_LET(s, math_fsum(weights));
    QS_TEST(no_total, le(n, 0));
    if (no_total) return value_error("the total count must be positive");

    std::vector<PyValue> expected, terms;
    for (const PyValue& p : weights.list_items()) {
        QS_LET(e, Calc(n) * p / s);
        expected.push_back(std::move(e));
    }
    for (size_t i = 0; i < k; ++i) {
        QS_LET(term, pow(Calc(counts[i]) - expected[i], 2) / expected[i]);
        terms.push_back(std::move(term));
    }
    QS_LET(chi_square, math_fsum(make_list(std::move(terms))));
    QS_LET(df, Calc(k) - 1);
    QS_LET(p_value, chi2_sf(chi_square, df));
    return tools::result_dict(
        {{"chi_square", chi_square}, {"df", df}, {"p_value", p_value}, {"expected", make_list(std::move(expected))}});
}

static PyResult mcnemar_test_body(PyValue table) {
    PyOr<Cells> cells = read_2x2(std::move(table));
    if (!cells.ok()) return std::move(cells.error());
    const PyValue& b = cells->b;
    const PyValue& c = cells->c;
    QS_LET(discordant, Calc(b) + c);
    if (values_equal(discordant, num(0))) return value_error("there are no discordant pairs (b + c = 0)");
    QS_TEST(too_many, above(discordant, kMaxMcNemarDiscordant));
    if (too_many)
        return value_error("the exact p-value is limited to " + std::to_string(kMaxMcNemarDiscordant) +
                           " discordant pairs (b + c)");

    QS_LET(chi_square, pow(abs(Calc(b) - c) - 1, 2) / discordant);
    QS_LET(p_value, chi2_sf(chi_square, num(1)));

    // min(1, 2 P(X <= min(b, c))) for X ~ Binomial(b + c, 1/2).
    const PyValue pair[2] = {b, c};
    QS_LET(k, builtin_min_max(pair, false));
    auto tail = binomial_tail(discordant.as_int(), k.as_int(), 0.5, DiscreteTail::AtMost);
    if (!tail.ok()) return std::move(tail.error());
    const PyValue exact_p_value = PyValue::real(std::min(1.0, 2.0 * *tail));
    return tools::result_dict({{"chi_square", chi_square},
                               {"p_value", p_value},
                               {"exact_p_value", exact_p_value},
                               {"discordant", discordant}});
}

static PyResult fisher_exact_test_body(PyValue table, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    PyOr<Cells> cells = read_2x2(std::move(table));
    if (!cells.ok()) return std::move(cells.error());
    const auto& [a, b, c, d] = *cells;
    QS_LET(r1, Calc(a) + b);
    QS_LET(r2, Calc(c) + d);
    QS_LET(c1, Calc(a) + c);
    QS_LET(n, Calc(r1) + r2);
    if (values_equal(n, num(0))) return value_error("the table is empty");
    QS_TEST(too_many, above(n, kMaxFisherTotal));
    if (too_many)
        return value_error("the exact test is limited to tables with a total of at most " +
                           std::to_string(kMaxFisherTotal) + " counts; use the chi-square test");

    // Every count fits an Int: n is at most the limit. The tables with
    // these margins are hypergeometric in their top-left cell x: x of the
    // c1 draws from n items fall among the r1 of the first row.
    const int64_t total = n.as_int(), row = r1.as_int(), column = c1.as_int(), observed = a.as_int();
    PyOr<double> p = 0.0;
    if (values_equal(alternative, make_str("greater")))
        p = hypergeometric_tail(total, row, column, observed, DiscreteTail::AtLeast);
    else if (values_equal(alternative, make_str("less")))
        p = hypergeometric_tail(total, row, column, observed, DiscreteTail::AtMost);
    else
        p = hypergeometric_no_more_likely(total, row, column, observed);
    if (!p.ok()) return std::move(p.error());
    const PyValue p_value = PyValue::real(std::min(1.0, *p));

    PyValue odds_ratio;
    QS_LET(bc, Calc(b) * c);
    if (truthy(bc)) {
        QS_SET(odds_ratio, Calc(a) * d / bc);
    }
    return tools::result_dict({{"p_value", p_value}, {"odds_ratio", odds_ratio}});
}

// Finite data of extreme magnitude can still leave the doubles on the way;
// the user hears that about the data rather than an internal error.

PyResult chi_square_independence(PyValue table) {
    return extreme_data_as_input_error(chi_square_independence_body(std::move(table)));
}

PyResult chi_square_goodness_of_fit(PyValue observed, PyValue proportions) {
    return extreme_data_as_input_error(chi_square_goodness_of_fit_body(std::move(observed), std::move(proportions)));
}

PyResult mcnemar_test(PyValue table) { return extreme_data_as_input_error(mcnemar_test_body(std::move(table))); }

PyResult fisher_exact_test(PyValue table, PyValue alternative) {
    return extreme_data_as_input_error(fisher_exact_test_body(std::move(table), std::move(alternative)));
}

}  // namespace qv::stats
