// Tests on counts: chi-square tests of tables and categories, and the exact
// tests of 2 x 2 tables in integer arithmetic.
#include "procedures/tests_categorical.h"

#include <string>
#include <utility>
#include <vector>

#include "base/flow.h"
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

namespace {

PyValue num(int64_t i) { return PyValue::integer(i); }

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

PyOr<bool> is_negative(const PyValue& v) { return op_lt(v, num(0)); }
PyOr<bool> not_positive(const PyValue& v) { return op_le(v, num(0)); }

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
PyOr<bool> above(const PyValue& v, int64_t limit) { return op_lt(num(limit), v); }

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
            QS_LET(rc, op_mul(row_totals[i], col_totals[j]));
            QS_LET(e, op_truediv(rc, n));
            e_row.push_back(std::move(e));
        }
        expected_rows.push_back(make_list(std::move(e_row)));
    }
    const size_t c = rows[0].list_items().size();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < c; ++j) {
            const PyValue& e = expected_rows[i].list_items()[j];
            QS_LET(diff, op_sub(rows[i].list_items()[j], e));
            QS_LET(sq, op_pow(diff, num(2)));
            QS_LET(term, op_truediv(sq, e));
            terms.push_back(std::move(term));
        }
    }
    QS_LET(chi_square, math_fsum(make_list(std::move(terms))));
    QS_LET(r1, op_sub(num(static_cast<int64_t>(rows.size())), num(1)));
    QS_LET(c1, op_sub(num(static_cast<int64_t>(c)), num(1)));
    QS_LET(df, op_mul(r1, c1));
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
                PyOr<bool> neg = op_lt(v, num(0));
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
    QS_TEST(no_total, op_le(n, num(0)));
    if (no_total) return value_error("the total count must be positive");

    std::vector<PyValue> expected, terms;
    for (const PyValue& p : weights.list_items()) {
        QS_LET(np, op_mul(n, p));
        QS_LET(e, op_truediv(np, s));
        expected.push_back(std::move(e));
    }
    for (size_t i = 0; i < k; ++i) {
        QS_LET(diff, op_sub(counts[i], expected[i]));
        QS_LET(sq, op_pow(diff, num(2)));
        QS_LET(term, op_truediv(sq, expected[i]));
        terms.push_back(std::move(term));
    }
    QS_LET(chi_square, math_fsum(make_list(std::move(terms))));
    QS_LET(df, op_sub(num(static_cast<int64_t>(k)), num(1)));
    QS_LET(p_value, chi2_sf(chi_square, df));
    return tools::result_dict(
        {{"chi_square", chi_square}, {"df", df}, {"p_value", p_value}, {"expected", make_list(std::move(expected))}});
}

static PyResult mcnemar_test_body(PyValue table) {
    PyOr<Cells> cells = read_2x2(std::move(table));
    if (!cells.ok()) return std::move(cells.error());
    const PyValue& b = cells->b;
    const PyValue& c = cells->c;
    QS_LET(discordant, op_add(b, c));
    if (values_equal(discordant, num(0))) return value_error("there are no discordant pairs (b + c = 0)");
    QS_TEST(too_many, above(discordant, kMaxMcNemarDiscordant));
    if (too_many)
        return value_error("the exact p-value is limited to " + std::to_string(kMaxMcNemarDiscordant) +
                           " discordant pairs (b + c)");

    QS_LET(diff, op_sub(b, c));
    QS_LET(abs_diff, builtin_abs(diff));
    QS_LET(corrected, op_sub(abs_diff, num(1)));
    QS_LET(sq, op_pow(corrected, num(2)));
    QS_LET(chi_square, op_truediv(sq, discordant));
    QS_LET(p_value, chi2_sf(chi_square, num(1)));

    // 2 P(X <= min(b, c)) for X ~ Binomial(b + c, 1/2), summed exactly.
    const PyValue pair[2] = {b, c};
    QS_LET(k, builtin_min_max(pair, false));
    const PyValue unit = PyValue::integer(1);
    QS_LET(one, fraction_new(std::span<const PyValue>(&unit, 1)));
    const int64_t last = k.as_int();
    std::vector<PyValue> terms;
    terms.reserve(static_cast<size_t>(last) + 1);
    for (int64_t i = 0; i <= last; ++i) {
        if (!count_work_step()) return work_limit_error();
        QS_LET(term, math_comb(discordant, num(i)));
        terms.push_back(std::move(term));
    }
    QS_LET(sum, builtin_sum(make_list(std::move(terms)), num(0)));
    QS_LET(power, op_pow(num(2), discordant));
    const PyValue parts[2] = {sum, power};
    QS_LET(tail, fraction_new(parts));
    QS_LET(doubled, op_mul(num(2), tail));
    const PyValue candidates[2] = {one, doubled};
    QS_LET(exact, builtin_min_max(candidates, false));
    QS_LET(exact_p_value, builtin_float(exact));
    QS_LET(discordant_again, op_add(b, c));
    return tools::result_dict({{"chi_square", chi_square},
                               {"p_value", p_value},
                               {"exact_p_value", exact_p_value},
                               {"discordant", discordant_again}});
}

static PyResult fisher_exact_test_body(PyValue table, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    PyOr<Cells> cells = read_2x2(std::move(table));
    if (!cells.ok()) return std::move(cells.error());
    const auto& [a, b, c, d] = *cells;
    QS_LET(r1, op_add(a, b));
    QS_LET(r2, op_add(c, d));
    QS_LET(c1, op_add(a, c));
    QS_LET(n, op_add(r1, r2));
    if (values_equal(n, num(0))) return value_error("the table is empty");
    QS_TEST(too_many, above(n, kMaxFisherTotal));
    if (too_many)
        return value_error("the exact test is limited to tables with a total of at most " +
                           std::to_string(kMaxFisherTotal) + " counts; use the chi-square test");

    // Every value from here fits an Int: n is at most the limit.
    QS_LET(shortfall, op_sub(c1, r2));
    const PyValue lo_pair[2] = {num(0), shortfall};
    QS_LET(lo, builtin_min_max(lo_pair, true));
    const PyValue hi_pair[2] = {r1, c1};
    QS_LET(hi, builtin_min_max(hi_pair, false));

    // w(x) = C(r1, x) C(r2, c1 - x) for every table x = lo .. hi with the
    // margins. Each weight follows from its neighbour,
    //   w(x + 1) = w(x) (r1 - x)(c1 - x) / ((x + 1)(r2 - c1 + x + 1)),
    // an exact division by a small integer, so no coefficient is built from
    // scratch after the first.
    std::vector<PyValue> weights;
    {
        const int64_t first_x = lo.as_int();
        QS_LET(left, math_comb(r1, lo));
        QS_LET(rest, op_sub(c1, lo));
        QS_LET(right, math_comb(r2, rest));
        QS_LET(w, op_mul(left, right));
        const int64_t r1i = r1.as_int(), r2i = r2.as_int(), c1i = c1.as_int();
        weights.push_back(w);
        for (int64_t x = first_x; x < hi.as_int(); ++x) {
            QS_LET(up, op_mul(num((r1i - x) * (c1i - x)), w));
            QS_SET(w, op_floordiv(up, num((x + 1) * (r2i - c1i + x + 1))));
            weights.push_back(w);
        }
    }
    QS_LET(total, math_comb(n, c1));

    const int64_t first = lo.as_int();
    const int64_t observed = a.as_int();
    std::vector<PyValue> chosen;
    if (values_equal(alternative, make_str("greater"))) {
        for (size_t i = 0; i < weights.size(); ++i) {
            QS_TEST(in, op_le(a, num(first + static_cast<int64_t>(i))));
            if (in) chosen.push_back(weights[i]);
        }
    } else if (values_equal(alternative, make_str("less"))) {
        for (size_t i = 0; i < weights.size(); ++i) {
            QS_TEST(in, op_le(num(first + static_cast<int64_t>(i)), a));
            if (in) chosen.push_back(weights[i]);
        }
    } else {
        // Tables no more likely than the observed one, with a relative
        // allowance of 1e-7 so that equally likely tables always count:
        // w 10^7 <= w(a) (10^7 + 1). For whole w that is w <= w(a) + w(a) // 10^7,
        // a bound formed once instead of a product per table.
        const PyValue& observed_w = weights[static_cast<size_t>(observed - first)];
        QS_LET(scale, op_pow(num(10), num(7)));
        QS_LET(allowance, op_floordiv(observed_w, scale));
        QS_LET(bound, op_add(observed_w, allowance));
        for (const PyValue& w : weights) {
            QS_TEST(in, op_le(w, bound));
            if (in) chosen.push_back(w);
        }
    }
    QS_LET(s, builtin_sum(make_list(std::move(chosen)), num(0)));
    const PyValue parts[2] = {s, total};
    QS_LET(ratio, fraction_new(parts));
    QS_LET(ratio_f, builtin_float(ratio));
    const PyValue candidates[2] = {PyValue::real(1.0), ratio_f};
    QS_LET(p_value, builtin_min_max(candidates, false));

    PyValue odds_ratio;
    QS_LET(bc, op_mul(b, c));
    if (truthy(bc)) {
        QS_LET(ad, op_mul(a, d));
        QS_SET(odds_ratio, op_truediv(ad, bc));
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
