// Correlation of paired data: Pearson's r with its t test and Fisher
// interval, Spearman's rho on average ranks, and Kendall's tau-b.
#include "procedures/correlation.h"

#include <utility>
#include <vector>

#include "base/calc.h"
#include "base/flow.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/pair_order.h"
#include "numerics/ranks.h"
#include "numerics/student_t.h"
#include "numerics/two_sample.h"
#include "procedures/body_tools.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::flt;
using tools::items;
using tools::num;

namespace {

// r sqrt((n - 2)/(1 - r r)) for |r| < 1; n an Int.
PyResult t_of_r(const PyValue& r, const PyValue& n) {
    return (r * sqrt((n - 2) / (1 - Calc(r) * r))).result();
}

// The two-sided p-value of a coefficient bounded by [-1, 1]: 0.0 at |r| = 1,
// else the t test with n - 2 degrees of freedom.
PyResult t_test_p(const PyValue& r, const PyValue& n) {
    QS_TEST(inside, lt(abs(r), 1));
    if (!inside) return flt(0.0);
    return t_two_sided_p(t_of_r(r, n), n - 2).result();
}

PyResult correlation_t_test_body(PyValue r, PyValue n_in, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(n, check_whole_number(std::move(n_in), desc("n"), num(3)));
    QS_TEST(above, lt(-Calc(1), r));
    bool inside = false;
    if (above) {
        QS_TEST(below, lt(r, 1));
        inside = below;
    }
    if (!inside) return value_error("r must be strictly between -1 and 1");
    QS_LET(t, t_of_r(r, n));
    QS_LET(df, n - 2);
    QS_LET(p, p_value_for_alternative(t, alternative, correlation_test_upper_tail(n), correlation_test_lower_tail(n)));
    return tools::result_dict({{"t", t}, {"df", df}, {"p_value", p}});
}

PyResult correlation_confidence_interval_body(PyValue x_in, PyValue y_in, PyValue confidence) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(4)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(r, pearson_r(x, y));
    QS_TEST(degenerate, le(1, abs(r)));
    if (degenerate) return value_error("|r| = 1: the Fisher interval is degenerate");

    QS_LET(z, math("atanh", r));
    QS_LET(se, 1 / sqrt(len(x) - 3));
    QS_LET(zc, z_critical(std::move(confidence)));

    QS_LET(half, Calc(zc) * se);
    QS_LET(lower, math("tanh", Calc(z) - half));
    QS_LET(upper, math("tanh", Calc(z) + half));
    return tools::result_dict({{"r", r}, {"lower", lower}, {"upper", upper}});
}

PyResult pearson_correlation_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(r, pearson_r(x, y));
    QS_LET(n, len(x));
    QS_LET(p, t_test_p(r, n));
    QS_LET(r2, Calc(r) * r);
    return tools::result_dict({{"r", r}, {"r_squared", r2}, {"p_value", p}, {"n", n}});
}

// Values equal but for rounding (R's rule for essentially constant data) have
// ranks, but no correlation worth a p-value.
Expected<bool> either_constant(const PyValue& x, const PyValue& y) {
    auto cx = list_is_constant(x);
    if (!cx.ok() || cx.value()) return cx;
    return list_is_constant(y);
}

PyResult refuse_constant(const PyValue& x, const PyValue& y) {
    QS_TEST(constant, either_constant(x, y));
    if (constant) return value_error("a variable is constant: the correlation is undefined");
    return PyValue();
}

PyResult spearman_correlation_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_DO(refuse_constant(x, y));
    QS_LET(rx, rank_with_ties(x));
    QS_LET(ry, rank_with_ties(y));
    QS_LET(rho, pearson_r(rx, ry));
    QS_LET(n, len(x));
    QS_LET(p, t_test_p(rho, n));
    return tools::result_dict({{"rho", rho}, {"p_value", p}, {"n", n}});
}

// sum over the tie groups of term(t), a left fold from the Int 0.
template <class Term>
PyResult tie_sum(const PyValue& groups, Term term) {
    std::vector<PyValue> terms;
    terms.reserve(groups.list_items().size());
    for (const PyValue& t : groups.list_items()) {
        QS_LET(v, term(t));
        terms.push_back(std::move(v));
    }
    return builtin_sum(make_list(std::move(terms)));
}

// t (t - 1)
PyResult pairs_in(const PyValue& t) { return (t * (Calc(t) - 1)).result(); }

PyResult kendall_tau_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_TEST(constant, either_constant(x, y));
    if (constant) return value_error("a variable is constant: Kendall's tau is undefined");
    const std::vector<PyValue>& xs = x.list_items();
    const std::vector<PyValue>& ys = y.list_items();
    QS_LET(n, len(x));

    // Every pair is classified by the sign of the product of its differences;
    // counted by sorting, or pair by pair where a product could underflow.
    PyValue concordant = num(0), discordant = num(0);
    std::vector<double> xd(xs.size()), yd(ys.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        Expected<double> xi = to_f64(xs[i]), yi = to_f64(ys[i]);
        if (!xi) return xi.error();
        if (!yi) return yi.error();
        xd[i] = *xi;
        yd[i] = *yi;
    }
    const PairOrderCounts counts = count_pair_orders(xd, yd);
    if (counts.status == PairOrderCounts::Status::WorkLimit) return work_limit_error();
    if (counts.status == PairOrderCounts::Status::Counted) {
        concordant = num(counts.concordant);
        discordant = num(counts.discordant);
    } else {
        const PyValue zero = num(0);
        for (size_t i = 0; i < xs.size(); ++i) {
            for (size_t j = i + 1; j < xs.size(); ++j) {
                QS_LET(s, (Calc(xs[i]) - xs[j]) * (Calc(ys[i]) - ys[j]));
                QS_TEST(up, lt(zero, s));
                QS_TEST(down, lt(s, zero));
                QS_SET(concordant, Calc(concordant) + PyValue::boolean(up));
                QS_SET(discordant, Calc(discordant) + PyValue::boolean(down));
            }
        }
    }

    QS_LET(ties_x, tie_counts(x));
    QS_LET(ties_y, tie_counts(y));

    QS_LET(n0, Calc(pairs_in(n)) / 2);
    auto half_pairs = [](const PyValue& t) -> PyResult { return (Calc(pairs_in(t)) / 2).result(); };
    QS_LET(n1, tie_sum(ties_x, half_pairs));
    QS_LET(n2, tie_sum(ties_y, half_pairs));
    if (values_equal(n0, n1) || values_equal(n0, n2))
        return value_error("a variable is constant: Kendall's tau is undefined");

    QS_LET(diff, Calc(concordant) - discordant);
    QS_LET(tau, diff / sqrt((Calc(n0) - n1) * (Calc(n0) - n2)));

    // The variance of C - D under independence, corrected for ties.
    QS_LET(m, n * (Calc(n) - 1.0));
    auto triple = [](const PyValue& t) -> PyResult { return (Calc(pairs_in(t)) * (Calc(t) - 2)).result(); };
    auto weighted = [](const PyValue& t) -> PyResult { return (Calc(pairs_in(t)) * (2 * Calc(t) + 5)).result(); };
    QS_LET(cx, tie_sum(ties_x, triple));
    QS_LET(cy, tie_sum(ties_y, triple));
    QS_LET(bx, tie_sum(ties_x, weighted));
    QS_LET(by, tie_sum(ties_y, weighted));
    QS_LET(var, (m * (2 * Calc(n) + 5) - bx - by) / 18 + 2 * Calc(n1) * n2 / m +
                    Calc(cx) * cy / (9 * Calc(m) * (n - 2)));

    QS_LET(z, diff / sqrt(var));
    QS_LET(p, min_of(1.0, 2 * normal_sf(abs(z))));
    return tools::result_dict({{"tau", tau}, {"p_value", p}, {"concordant", concordant}, {"discordant", discordant}});
}

}  // namespace

PyResult correlation_t_test(PyValue r, PyValue n, PyValue alternative) {
    return correlation_t_test_body(std::move(r), std::move(n), std::move(alternative));
}

PyResult correlation_confidence_interval(PyValue x, PyValue y, PyValue confidence) {
    return tools::overflow_as_input_error(
        correlation_confidence_interval_body(std::move(x), std::move(y), std::move(confidence)));
}

PyResult pearson_correlation(PyValue x, PyValue y) {
    return tools::overflow_as_input_error(pearson_correlation_body(std::move(x), std::move(y)));
}

PyResult spearman_correlation(PyValue x, PyValue y) {
    return tools::overflow_as_input_error(spearman_correlation_body(std::move(x), std::move(y)));
}

PyResult kendall_tau(PyValue x, PyValue y) { return kendall_tau_body(std::move(x), std::move(y)); }

}  // namespace qv::stats
