// Correlation of paired data: Pearson's r with its t test and Fisher
// interval, Spearman's rho on average ranks, and Kendall's tau-b.
#include "procedures/correlation.h"

#include <utility>
#include <vector>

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
    QS_LET(df, op_sub(n, num(2)));
    QS_LET(r2, op_mul(r, r));
    QS_LET(rest, op_sub(num(1), r2));
    QS_LET(q, op_truediv(df, rest));
    QS_LET(root, tools::sqrt_of(q));
    return op_mul(r, root);
}

// The two-sided p-value of a coefficient bounded by [-1, 1]: 0.0 at |r| = 1,
// else the t test with n - 2 degrees of freedom.
PyResult t_test_p(const PyValue& r, const PyValue& n) {
    QS_LET(size, builtin_abs(r));
    QS_TEST(inside, op_lt(size, num(1)));
    if (!inside) return flt(0.0);
    QS_LET(t, t_of_r(r, n));
    QS_LET(df, op_sub(n, num(2)));
    return t_two_sided_p(t, df);
}

PyResult correlation_t_test_body(PyValue r, PyValue n_in, PyValue alternative) {
    QS_DO(check_alternative(alternative));
    QS_LET(n, check_whole_number(std::move(n_in), desc("n"), num(3)));
    QS_LET(minus_one, op_neg(num(1)));
    QS_TEST(above, op_lt(minus_one, r));
    bool inside = false;
    if (above) {
        QS_TEST(below, op_lt(r, num(1)));
        inside = below;
    }
    if (!inside) return value_error("r must be strictly between -1 and 1");
    QS_LET(t, t_of_r(r, n));
    QS_LET(df, op_sub(n, num(2)));
    QS_LET(p, p_value_for_alternative(t, alternative, correlation_test_upper_tail(n), correlation_test_lower_tail(n)));
    return tools::result_dict({{"t", t}, {"df", df}, {"p_value", p}});
}

PyResult correlation_confidence_interval_body(PyValue x_in, PyValue y_in, PyValue confidence) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(4)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(r, pearson_r(x, y));
    QS_LET(size, builtin_abs(r));
    QS_TEST(degenerate, op_le(num(1), size));
    if (degenerate) return value_error("|r| = 1: the Fisher interval is degenerate");

    QS_LET(z, math_call("atanh", r));
    QS_LET(n, builtin_len(x));
    QS_LET(n3, op_sub(n, num(3)));
    QS_LET(root, tools::sqrt_of(n3));
    QS_LET(se, op_truediv(num(1), root));
    QS_LET(zc, z_critical(std::move(confidence)));

    QS_LET(half, op_mul(zc, se));
    QS_LET(low_z, op_sub(z, half));
    QS_LET(lower, math_call("tanh", low_z));
    QS_LET(half_again, op_mul(zc, se));
    QS_LET(high_z, op_add(z, half_again));
    QS_LET(upper, math_call("tanh", high_z));
    return tools::result_dict({{"r", r}, {"lower", lower}, {"upper", upper}});
}

PyResult pearson_correlation_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(r, pearson_r(x, y));
    QS_LET(n, builtin_len(x));
    QS_LET(p, t_test_p(r, n));
    QS_LET(r2, op_mul(r, r));
    return tools::result_dict({{"r", r}, {"r_squared", r2}, {"p_value", p}, {"n", n}});
}

PyResult spearman_correlation_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    QS_LET(rx, rank_with_ties(x));
    QS_LET(ry, rank_with_ties(y));
    QS_LET(rho, pearson_r(rx, ry));
    QS_LET(n, builtin_len(x));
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
PyResult pairs_in(const PyValue& t) {
    QS_LET(t1, op_sub(t, num(1)));
    return op_mul(t, t1);
}

PyResult kendall_tau_body(PyValue x_in, PyValue y_in) {
    QS_LET(pair, parse_paired(std::move(x_in), std::move(y_in), num(3)));
    const PyValue x = items(pair)[0], y = items(pair)[1];
    const std::vector<PyValue>& xs = x.list_items();
    const std::vector<PyValue>& ys = y.list_items();
    QS_LET(n, builtin_len(x));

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
                QS_LET(dx, op_sub(xs[i], xs[j]));
                QS_LET(dy, op_sub(ys[i], ys[j]));
                QS_LET(s, op_mul(dx, dy));
                QS_TEST(up, op_lt(zero, s));
                QS_TEST(down, op_lt(s, zero));
                QS_SET(concordant, op_add(concordant, PyValue::boolean(up)));
                QS_SET(discordant, op_add(discordant, PyValue::boolean(down)));
            }
        }
    }

    QS_LET(ties_x, tie_counts(x));
    QS_LET(ties_y, tie_counts(y));

    QS_LET(all_pairs, pairs_in(n));
    QS_LET(n0, op_truediv(all_pairs, num(2)));
    auto half_pairs = [](const PyValue& t) -> PyResult {
        QS_LET(p, pairs_in(t));
        return op_truediv(p, num(2));
    };
    QS_LET(n1, tie_sum(ties_x, half_pairs));
    QS_LET(n2, tie_sum(ties_y, half_pairs));
    if (values_equal(n0, n1) || values_equal(n0, n2))
        return value_error("a variable is constant: Kendall's tau is undefined");

    QS_LET(diff, op_sub(concordant, discordant));
    QS_LET(untied_x, op_sub(n0, n1));
    QS_LET(untied_y, op_sub(n0, n2));
    QS_LET(untied, op_mul(untied_x, untied_y));
    QS_LET(norm, tools::sqrt_of(untied));
    QS_LET(tau, op_truediv(diff, norm));

    // The variance of C - D under independence, corrected for ties.
    QS_LET(n_less, op_sub(n, flt(1.0)));
    QS_LET(m, op_mul(n, n_less));
    auto triple = [](const PyValue& t) -> PyResult {
        QS_LET(p, pairs_in(t));
        QS_LET(t2, op_sub(t, num(2)));
        return op_mul(p, t2);
    };
    auto weighted = [](const PyValue& t) -> PyResult {
        QS_LET(p, pairs_in(t));
        QS_LET(t2, op_mul(num(2), t));
        QS_LET(w, op_add(t2, num(5)));
        return op_mul(p, w);
    };
    QS_LET(cx, tie_sum(ties_x, triple));
    QS_LET(cy, tie_sum(ties_y, triple));
    QS_LET(bx, tie_sum(ties_x, weighted));
    QS_LET(by, tie_sum(ties_y, weighted));
    QS_LET(n2x, op_mul(num(2), n));
    QS_LET(w, op_add(n2x, num(5)));
    QS_LET(b, op_mul(m, w));

    QS_LET(b1, op_sub(b, bx));
    QS_LET(b2, op_sub(b1, by));
    QS_LET(first, op_truediv(b2, num(18)));
    QS_LET(tn1, op_mul(num(2), n1));
    QS_LET(tn12, op_mul(tn1, n2));
    QS_LET(second, op_truediv(tn12, m));
    QS_LET(head, op_add(first, second));
    QS_LET(cxy, op_mul(cx, cy));
    QS_LET(m9, op_mul(num(9), m));
    QS_LET(n_2, op_sub(n, num(2)));
    QS_LET(den, op_mul(m9, n_2));
    QS_LET(third, op_truediv(cxy, den));
    QS_LET(var, op_add(head, third));

    QS_LET(sd, tools::sqrt_of(var));
    QS_LET(z, op_truediv(diff, sd));
    QS_LET(az, builtin_abs(z));
    QS_LET(tail, normal_sf(az));
    QS_LET(both, op_mul(num(2), tail));
    QS_LET(p, tools::min2(flt(1.0), both));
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
