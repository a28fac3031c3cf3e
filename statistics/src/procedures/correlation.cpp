// Correlation of paired data: Pearson's r with its t test and Fisher
// interval, Spearman's rho on average ranks, and Kendall's tau-b.
#include "procedures/correlation.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/pair_order.h"
#include "numerics/ranks.h"
#include "numerics/student_t.h"
#include "numerics/two_sample.h"
#include "procedures/shared_steps.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::items;

namespace {

// r sqrt((n - 2)/(1 - r r)) for |r| < 1; n an Int.
Num t_of_r(const Num& r, const Num& n) { return r * sqrt((n - 2) / (1 - r * r)); }

// The two-sided p-value of a coefficient bounded by [-1, 1]: 0.0 at |r| = 1,
// else the t test with n - 2 degrees of freedom.
Num t_test_p(const Num& r, const Num& n) {
    if (!(abs(r) < 1)) return real_value(0.0);
    Num t = t_of_r(r, n);
    return t_two_sided_p(t, n - 2);
}

// Values equal but for rounding (R's rule for essentially constant data) have
// ranks, but no correlation worth a p-value.
bool either_constant(const Num& x, const Num& y) { return must(list_is_constant(x)) || must(list_is_constant(y)); }

// sum over the tie groups of term(t), a left fold from the Int 0.
template <class Term>
Num tie_sum(const Num& groups, Term term) {
    std::vector<PyValue> terms;
    terms.reserve(groups.list_items().size());
    for (const PyValue& t : groups.list_items()) terms.push_back(term(t));
    return builtin_sum(make_list(std::move(terms)));
}

// t (t - 1)
Num pairs_in(const Num& t) { return t * (t - 1); }

}  // namespace

Num correlation_t_test(Num r, Num n, Num alternative) {
    must(check_alternative(alternative));
    n = check_whole_number(n, desc("n"), int_value(3));
    const bool inside = -Num(1) < r && r < 1;
    if (!inside) fail(value_error("r must be strictly between -1 and 1"));
    Num t = t_of_r(r, n);
    Num df = n - 2;
    Num p = p_value_for_alternative(t, alternative, correlation_test_upper_tail(n), correlation_test_lower_tail(n));
    return tools::result_dict({{"t", t}, {"df", df}, {"p_value", p}});
}

Num correlation_confidence_interval(Num x_in, Num y_in, Num confidence) {
    Num pair = parse_paired(x_in, y_in, int_value(4));
    const Num x = items(pair)[0], y = items(pair)[1];
    Num r = pearson_r(x, y);
    if (1 <= abs(r)) fail(value_error("|r| = 1: the Fisher interval is degenerate"));

    Num z = atanh(r);
    Num se = 1 / sqrt(len(x) - 3);
    Num zc = z_critical(confidence);

    Num half = zc * se;
    Num lower = tanh(z - half);
    Num upper = tanh(z + half);
    return tools::result_dict({{"r", r}, {"lower", lower}, {"upper", upper}});
}

Num pearson_correlation(Num x_in, Num y_in) {
    Num pair = parse_paired(x_in, y_in, int_value(3));
    const Num x = items(pair)[0], y = items(pair)[1];
    Num r = pearson_r(x, y);
    Num n = len(x);
    Num p = t_test_p(r, n);
    return tools::result_dict({{"r", r}, {"r_squared", r * r}, {"p_value", p}, {"n", n}});
}

Num spearman_correlation(Num x_in, Num y_in) {
    Num pair = parse_paired(x_in, y_in, int_value(3));
    const Num x = items(pair)[0], y = items(pair)[1];
    if (either_constant(x, y)) fail(value_error("a variable is constant: the correlation is undefined"));
    Num rx = rank_with_ties(x);
    Num ry = rank_with_ties(y);
    Num rho = pearson_r(rx, ry);
    Num n = len(x);
    Num p = t_test_p(rho, n);
    return tools::result_dict({{"rho", rho}, {"p_value", p}, {"n", n}});
}

Num kendall_tau(Num x_in, Num y_in) {
    Num pair = parse_paired(x_in, y_in, int_value(3));
    const Num x = items(pair)[0], y = items(pair)[1];
    if (either_constant(x, y)) fail(value_error("a variable is constant: Kendall's tau is undefined"));
    const std::vector<PyValue>& xs = x.list_items();
    const std::vector<PyValue>& ys = y.list_items();
    Num n = len(x);

    // Every pair is classified by the sign of the product of its differences;
    // counted by sorting, or pair by pair where a product could underflow.
    Num concordant = int_value(0), discordant = int_value(0);
    std::vector<double> xd(xs.size()), yd(ys.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        xd[i] = must(to_f64(xs[i]));
        yd[i] = must(to_f64(ys[i]));
    }
    const PairOrderCounts counts = count_pair_orders(xd, yd);
    if (counts.status == PairOrderCounts::Status::WorkLimit) fail(work_limit_error());
    if (counts.status == PairOrderCounts::Status::Counted) {
        concordant = int_value(counts.concordant);
        discordant = int_value(counts.discordant);
    } else {
        const Num zero = int_value(0);
        for (size_t i = 0; i < xs.size(); ++i) {
            for (size_t j = i + 1; j < xs.size(); ++j) {
                Num s = (Num(xs[i]) - xs[j]) * (Num(ys[i]) - ys[j]);
                const bool up = zero < s;
                const bool down = s < zero;
                concordant = concordant + PyValue::boolean(up);
                discordant = discordant + PyValue::boolean(down);
            }
        }
    }

    Num ties_x = tie_counts(x);
    Num ties_y = tie_counts(y);

    Num n0 = pairs_in(n) / 2;
    auto half_pairs = [](const Num& t) { return pairs_in(t) / 2; };
    Num n1 = tie_sum(ties_x, half_pairs);
    Num n2 = tie_sum(ties_y, half_pairs);
    if (values_equal(n0, n1) || values_equal(n0, n2))
        fail(value_error("a variable is constant: Kendall's tau is undefined"));

    Num diff = concordant - discordant;
    Num tau = diff / sqrt((n0 - n1) * (n0 - n2));

    // The variance of C - D under independence, corrected for ties.
    Num m = n * (n - 1.0);
    auto triple = [](const Num& t) { return pairs_in(t) * (t - 2); };
    auto weighted = [](const Num& t) { return pairs_in(t) * (2 * t + 5); };
    Num cx = tie_sum(ties_x, triple);
    Num cy = tie_sum(ties_y, triple);
    Num bx = tie_sum(ties_x, weighted);
    Num by = tie_sum(ties_y, weighted);
    Num var = (m * (2 * n + 5) - bx - by) / 18 + 2 * n1 * n2 / m + cx * cy / (9 * m * (n - 2));

    Num z = diff / sqrt(var);
    Num tail = normal_sf(abs(z));
    Num p = min_of(1.0, 2 * tail);
    return tools::result_dict({{"tau", tau}, {"p_value", p}, {"concordant", concordant}, {"discordant", discordant}});
}

}  // namespace qv::stats
