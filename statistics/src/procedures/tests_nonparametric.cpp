// Rank and sign tests.
#include "procedures/tests_nonparametric.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/discrete_tails.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/mann_whitney.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/ranks.h"
#include "procedures/body_tools.h"
#include "procedures/tests_guard.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/fraction.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"
#include "runtime/budget.h"

namespace qv::stats {

using tools::num;
using tools::flt;

namespace {

// Fraction(a, b) and sum(items, 0), to use inside formulas.
Calc fraction_of(const Calc& a, const Calc& b) {
    return apply(
        [](const PyValue& x, const PyValue& y) {
            const PyValue pair[2] = {x, y};
            return fraction_new(pair);
        },
        a, b);
}

Calc sum_of(const Calc& items) { return apply(builtin_sum, items, 0); }

PyResult fraction_one() {
    const PyValue one = num(1);
    return fraction_new(std::span<const PyValue>(&one, 1));
}

// The sum of t ** 3 - t over the multiplicities of the repeated values.
PyResult tie_sum(const PyValue& values) {
    QS_LET(ties, tie_counts(values));
    std::vector<PyValue> terms;
    for (const PyValue& t : ties.list_items()) {
        QS_LET(term, pow(t, 3) - t);
        terms.push_back(std::move(term));
    }
    return sum_of(make_list(std::move(terms))).result();
}

// {"greater": greater, "less": less}.get(alternative, otherwise)
PyResult by_alternative(const PyValue& alternative, PyValue greater, PyValue less, PyValue otherwise) {
    const PyValue table = make_dict({{make_str("greater"), std::move(greater)}, {make_str("less"), std::move(less)}});
    const PyValue args[2] = {alternative, std::move(otherwise)};
    return call_method(table, "get", args);
}

// The signed-rank statistic: min(R+, R-) for a two-sided test, else R+.
PyResult signed_rank_statistic(const PyValue& alternative, const PyValue& r_plus, const PyValue& r_minus) {
    if (values_equal(alternative, make_str("two-sided"))) return min_of(r_plus, r_minus).result();
    return r_plus;
}

// The list of |v| for v in d.
PyResult absolute_values(const PyValue& d) {
    std::vector<PyValue> out;
    out.reserve(d.list_items().size());
    for (const PyValue& v : d.list_items()) {
        QS_LET(a, abs(v));
        out.push_back(std::move(a));
    }
    return make_list(std::move(out));
}

// The U and factor the p-value is read from: U1 for "greater", U2 for
// "less", the larger of the two (doubled) for a two-sided test.
PyResult chosen_u(const PyValue& alternative, const PyValue& u1, const PyValue& u2) {
    QS_LET(larger, max_of(u1, u2));
    return by_alternative(alternative, make_tuple({u1, num(1)}), make_tuple({u2, num(1)}),
                          make_tuple({std::move(larger), num(2)}));
}

}  // namespace

static PyResult mann_whitney_u_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(st, mann_whitney_statistics(std::move(x), std::move(y)));
    const std::vector<PyValue>& s = st.tuple_items();
    const PyValue &xs = s[0], &ys = s[1], &n1 = s[2], &n2 = s[3], &u1 = s[4], &u2 = s[5];
    QS_LET(total_n, Calc(n1) + n2);
    QS_LET(ties, apply(tie_sum, Calc(xs) + ys));
    QS_LET(n12, Calc(n1) * n2);
    QS_LET(sigma, sqrt(n12 / 12.0 * (total_n + 1 - ties / (total_n * (total_n - 1)))));
    if (values_equal(sigma, num(0))) return constant_data_error("x and of y", "the U statistic is undefined");

    QS_LET(choice, chosen_u(alternative, u1, u2));
    const PyValue u = choice.tuple_items()[0];
    const PyValue factor = choice.tuple_items()[1];
    QS_LET(z, (Calc(u) - n12 / 2.0 - 0.5) / sigma);
    QS_LET(p_value, min_of(1.0, factor * normal_sf(z)));
    return tools::result_dict({{"u", u1}, {"p_value", p_value}});
}

static PyResult mann_whitney_exact_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(st, mann_whitney_statistics(std::move(x), std::move(y)));
    const std::vector<PyValue>& s = st.tuple_items();
    const PyValue &xs = s[0], &ys = s[1], &n1 = s[2], &n2 = s[3], &u1 = s[4], &u2 = s[5];
    QS_LET(ties, apply(tie_counts, Calc(xs) + ys));
    if (!ties.list_items().empty())
        return value_error("the exact test needs data without ties; use the large-sample Mann-Whitney test");
    QS_TEST(too_big, lt(30, n1));
    if (!too_big) QS_SET(too_big, lt(30, n2));
    if (too_big) return value_error("the exact test is limited to samples of at most 30; use the large-sample test");

    QS_LET(counts, mann_whitney_exact_distribution(n1, n2));
    QS_LET(total, sum_of(counts));
    QS_LET(choice, chosen_u(alternative, u1, u2));
    const PyValue u = choice.tuple_items()[0];
    const PyValue factor = choice.tuple_items()[1];
    QS_LET(k, to_int(apply(builtin_round, u)));
    QS_LET(tail, sum_of(getslice(counts, k.as_int(), std::nullopt)));
    QS_LET(p_value, min_of(1.0, factor * to_float(fraction_of(tail, total))));
    return tools::result_dict({{"u", u1}, {"p_value", p_value}});
}

static PyResult sign_test_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(pd, paired_differences(std::move(x), std::move(y)));
    const PyValue d = pd.tuple_items()[0];
    QS_LET(n, len(d));
    QS_TEST(too_many, lt(kMaxSignTestDifferences, n));
    if (too_many)
        return value_error("the exact sign test is limited to " + std::to_string(kMaxSignTestDifferences) +
                           " non-zero differences");
    std::vector<PyValue> ones;
    for (const PyValue& v : d.list_items()) {
        QS_TEST(positive, lt(0, v));
        if (positive) ones.push_back(num(1));
    }
    QS_LET(positives, sum_of(make_list(std::move(ones))));

    // P(K <= positives) and P(K >= positives) for K ~ Binomial(n, 1/2).
    auto low = binomial_tail(n.as_int(), positives.as_int(), 0.5, DiscreteTail::AtMost);
    if (!low.ok()) return std::move(low.error());
    auto high = binomial_tail(n.as_int(), positives.as_int(), 0.5, DiscreteTail::AtLeast);
    if (!high.ok()) return std::move(high.error());
    const PyValue lower = flt(*low);
    const PyValue upper = flt(*high);
    const PyValue two_sided = flt(std::min(1.0, 2.0 * std::min(*low, *high)));
    QS_LET(p_value, by_alternative(alternative, upper, lower, two_sided));
    return tools::result_dict({{"positives", positives}, {"n", n}, {"p_value", p_value}});
}

static PyResult wilcoxon_signed_rank_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(pd, paired_differences(std::move(x), std::move(y)));
    const PyValue d = pd.tuple_items()[0];
    const PyValue r_plus = pd.tuple_items()[2];
    const PyValue r_minus = pd.tuple_items()[3];
    QS_LET(n, len(d));

    QS_LET(nn1, n * (n + 1));
    QS_LET(untied, nn1 * (2 * n + 1) / 24.0);
    QS_LET(ties, apply(tie_sum, apply(absolute_values, d)));
    QS_LET(var, untied - ties / 48.0);
    QS_LET(z, (Calc(r_plus) - nn1 / 4.0) / sqrt(var));

    QS_LET(upper, normal_sf(z));
    QS_LET(lower, normal_cdf(z));
    QS_LET(two_sided, min_of(1.0, 2 * normal_sf(abs(z))));
    QS_LET(p_value, by_alternative(alternative, upper, lower, two_sided));
    QS_LET(statistic, signed_rank_statistic(alternative, r_plus, r_minus));
    return tools::result_dict({{"statistic", statistic}, {"p_value", p_value}, {"r_plus", r_plus}, {"n", n}});
}

static PyResult wilcoxon_signed_rank_exact_body(PyValue x, PyValue y, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    const PyValue given = x;
    QS_LET(pd, paired_differences(std::move(x), std::move(y)));
    const PyValue d = pd.tuple_items()[0];
    const PyValue r_plus = pd.tuple_items()[2];
    const PyValue r_minus = pd.tuple_items()[3];
    QS_LET(ties, apply(tie_counts, apply(absolute_values, d)));
    bool refused = !ties.list_items().empty();
    if (!refused) {
        QS_SET(refused, lt(len(d), len(given)));
    }
    if (refused) return value_error("the exact test needs no zero differences and no tied absolute differences");
    QS_LET(n, len(d));
    QS_TEST(too_many, lt(60, n));
    if (too_many) return value_error("the exact test is limited to 60 differences");

    // counts[s] = the number of subsets of {1, ..., n} whose sum is s.
    std::vector<PyValue> counts{num(1)};
    for (int64_t k = 1; k <= n.as_int(); ++k) {
        const int64_t len = static_cast<int64_t>(counts.size());
        std::vector<PyValue> next;
        next.reserve(static_cast<size_t>(len + k));
        for (int64_t s = 0; s < len + k; ++s) {
            const PyValue a = s < len ? counts[static_cast<size_t>(s)] : num(0);
            const PyValue b = (s - k >= 0 && s - k < len) ? counts[static_cast<size_t>(s - k)] : num(0);
            QS_LET(sum, Calc(a) + b);
            next.push_back(std::move(sum));
        }
        counts = std::move(next);
    }
    const PyValue count_list = make_list(std::move(counts));
    QS_LET(total, pow(2, n));
    QS_LET(w, to_int(apply(builtin_round, r_plus)));
    const int64_t wi = w.as_int();
    QS_LET(lower, fraction_of(sum_of(getslice(count_list, std::nullopt, wi + 1)), total));
    QS_LET(upper, fraction_of(sum_of(getslice(count_list, wi, std::nullopt)), total));

    QS_LET(doubled, 2 * min_of(lower, upper));
    QS_LET(two_sided, min_of(fraction_one(), doubled));
    QS_LET(p, by_alternative(alternative, upper, lower, two_sided));
    QS_LET(statistic, signed_rank_statistic(alternative, r_plus, r_minus));
    QS_LET(p_value, to_float(p));
    return tools::result_dict({{"statistic", statistic}, {"p_value", p_value}, {"r_plus", r_plus}, {"n", n}});
}

static PyResult kruskal_wallis_body(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    QS_LET(parsed,
           parse_groups(make_tuple({std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)})));
    const std::vector<PyValue> groups = parsed.list_items();
    for (const PyValue& g : groups) QS_DO(check_min_length(g, num(1), desc("each group")));

    std::vector<PyValue> values;
    for (const PyValue& g : groups)
        for (const PyValue& v : g.list_items()) values.push_back(v);
    const PyValue pooled = make_list(std::move(values));
    const PyValue n_total = num(static_cast<int64_t>(pooled.list_items().size()));
    const PyValue k = num(static_cast<int64_t>(groups.size()));
    QS_LET(ranks, rank_with_ties(pooled));

    PyValue s = flt(0.0);
    int64_t at = 0;
    for (const PyValue& g : groups) {
        const int64_t len = static_cast<int64_t>(g.list_items().size());
        QS_SET(s, s + pow(apply(math_fsum, getslice(ranks, at, at + len)), 2) / len);
        at += len;
    }

    QS_LET(n1, n_total + 1);
    QS_LET(h, 12.0 / (Calc(n_total) * n1) * s - 3 * n1);

    QS_LET(ties, tie_sum(pooled));
    QS_LET(correction, 1 - ties / (pow(n_total, 3) - n_total));
    if (values_equal(correction, num(0))) return constant_data_error("every group", "the H statistic is undefined");
    QS_SET(h, Calc(h) / correction);

    QS_LET(df, k - 1);
    QS_LET(p_value, chi2_sf(h, df));
    return tools::result_dict({{"h", h}, {"df", df}, {"p_value", p_value}});
}

static PyResult friedman_test_body(PyValue data) {
    QS_LET(table, parse_table(std::move(data), desc("the data table"), num(2), num(3)));
    const std::vector<PyValue>& rows = table.list_items();
    const PyValue n = num(static_cast<int64_t>(rows.size()));
    const PyValue k = num(static_cast<int64_t>(rows[0].list_items().size()));

    std::vector<PyValue> rank_rows;
    for (const PyValue& row : rows) {
        QS_LET(r, rank_with_ties(row));
        rank_rows.push_back(std::move(r));
    }
    std::vector<PyValue> tie_terms;
    for (const PyValue& row : rows) {
        QS_LET(ties, tie_counts(row));
        for (const PyValue& t : ties.list_items()) {
            QS_LET(term, t * (Calc(t) * t - 1));
            tie_terms.push_back(std::move(term));
        }
    }
    QS_LET(ties, sum_of(make_list(std::move(tie_terms))));
    QS_LET(correction, 1 - ties / (k * (Calc(k) * k - 1) * n));
    if (values_equal(correction, num(0))) return constant_data_error("every block", "the statistic is undefined");

    QS_LET(columns, builtin_zip(rank_rows));
    std::vector<PyValue> squares;
    for (const PyValue& col : columns.list_items()) {
        QS_LET(r2, pow(apply(math_fsum, col), 2));
        squares.push_back(std::move(r2));
    }
    QS_LET(s, math_fsum(make_list(std::move(squares))));

    QS_LET(k1, k + 1);
    QS_LET(q, (12.0 / (Calc(k) * n * k1) * s - 3 * n * k1) / correction);
    QS_LET(df, k - 1);
    QS_LET(p_value, chi2_sf(q, df));
    return tools::result_dict({{"chi_square", q}, {"df", df}, {"p_value", p_value}});
}

// Finite data of extreme magnitude can still leave the doubles on the way;
// the user hears that about the data rather than an internal error.

PyResult mann_whitney_u(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(mann_whitney_u_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult mann_whitney_exact(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(mann_whitney_exact_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult sign_test(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(sign_test_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult wilcoxon_signed_rank(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(
        wilcoxon_signed_rank_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult wilcoxon_signed_rank_exact(PyValue x, PyValue y, PyValue alternative) {
    return extreme_data_as_input_error(
        wilcoxon_signed_rank_exact_body(std::move(x), std::move(y), std::move(alternative)));
}

PyResult kruskal_wallis(PyValue g1, PyValue g2, PyValue g3, PyValue g4, PyValue g5) {
    return extreme_data_as_input_error(
        kruskal_wallis_body(std::move(g1), std::move(g2), std::move(g3), std::move(g4), std::move(g5)));
}

PyResult friedman_test(PyValue data) { return extreme_data_as_input_error(friedman_test_body(std::move(data))); }

}  // namespace qv::stats
