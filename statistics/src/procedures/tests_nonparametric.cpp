// Rank and sign tests.
#include "procedures/tests_nonparametric.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/discrete_tails.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/mann_whitney.h"
#include "numerics/normal.h"
#include "numerics/normal_tails.h"
#include "numerics/ranks.h"
#include "procedures/shared_steps.h"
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


namespace {

// Fraction(a, b) and sum(items, 0).
Num fraction_of(const Num& a, const Num& b) {
    const PyValue pair[2] = {a, b};
    return fraction_new(pair);
}

Num sum_of(const Num& items) { return builtin_sum(items, int_value(0)); }

// An exact 1, so that capping a doubled Fraction does not bring in a float before the final
// conversion.
Num fraction_one() {
    const PyValue one = int_value(1);
    return fraction_new(std::span<const PyValue>(&one, 1));
}

// The sum of t ** 3 - t over the multiplicities of the repeated values.
Num tie_sum(const Num& values) {
    // Values 1, 2, 2, 3, 3, 3 have multiplicities 2 and 3, giving (8 - 2) + (27 - 3) = 30. Without
    // ties the list is empty and the sum is the integer 0, so the corrections built on it vanish.
    Num ties = tie_counts(values);
    std::vector<PyValue> terms;
    for (const PyValue& t : ties.list_items()) terms.push_back(pow(Num(t), 3) - t);
    return sum_of(make_list(std::move(terms)));
}

// {"greater": greater, "less": less}.get(alternative, otherwise)
Num by_alternative(const Num& alternative, const Num& greater, const Num& less, const Num& otherwise) {
    // The caller has computed all three candidates by now; this only picks one. An alternative
    // other than "greater" or "less" gets otherwise, which is why the tests call check_alternative
    // first.
    const PyValue table = make_dict({{make_str("greater"), greater}, {make_str("less"), less}});
    const PyValue args[2] = {alternative, otherwise};
    return call_method(table, "get", args);
}

// The signed-rank statistic: min(R+, R-) for a two-sided test, else R+.
Num signed_rank_statistic(const Num& alternative, const Num& r_plus, const Num& r_minus) {
    if (values_equal(alternative, make_str("two-sided"))) return min_of(r_plus, r_minus);
    return r_plus;
}

// The list of |v| for v in d.
Num absolute_values(const Num& d) {
    std::vector<PyValue> out;
    out.reserve(d.list_items().size());
    for (const PyValue& v : d.list_items()) out.push_back(abs(Num(v)));
    return make_list(std::move(out));
}

// The U and factor the p-value is read from: U1 for "greater", U2 for
// "less", the larger of the two (doubled) for a two-sided test.
Num chosen_u(const Num& alternative, const Num& u1, const Num& u2) {
    Num larger = max_of(u1, u2);
    // Using U2 for "less" lets callers read an upper tail in all three cases.
    return by_alternative(alternative, make_tuple({u1, int_value(1)}), make_tuple({u2, int_value(1)}), make_tuple({larger, int_value(2)}));
}

}  // namespace

// Large-sample test: U is compared with its mean n1 * n2 / 2 in units of a tie-corrected standard
// deviation. With n1 = n2 = 5, no ties and U = 20, sigma is sqrt(25 / 12 * 11), about 4.79, and z
// = (20 - 12.5 - 0.5) / 4.79, about 1.46.
Num mann_whitney_u(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    Num st = mann_whitney_statistics(x, y);
    const std::vector<PyValue>& s = st.py().tuple_items();
    const Num xs = s[0], ys = s[1], n1 = s[2], n2 = s[3], u1 = s[4], u2 = s[5];
    Num total_n = n1 + n2;
    Num ties = tie_sum(xs + ys);
    Num n12 = n1 * n2;
    // Ties are counted over both samples together and shrink the variance. If all N values are
    // equal, ties is N^3 - N, the quotient is N + 1 and sigma becomes zero.
    Num sigma = sqrt(n12 / 12.0 * (total_n + 1 - ties / (total_n * (total_n - 1))));
    if (values_equal(sigma, int_value(0))) fail(constant_data_error("x and of y", "the U statistic is undefined"));

    Num choice = chosen_u(alternative, u1, u2);
    const Num u = choice.py().tuple_items()[0];
    const Num factor = choice.py().tuple_items()[1];
    // The 0.5 is the continuity correction, subtracted because the tail read below is the upper
    // one.
    Num z = (u - n12 / 2.0 - 0.5) / sigma;
    Num tail = normal_sf(z);
    // The cap matters when U1 and U2 are equal: z is then slightly negative, the tail exceeds one
    // half and its double exceeds 1.
    Num p_value = min_of(1.0, factor * tail);
    // The reported u is U1 for each alternative, even where the p-value was read from U2.
    return tools::result_dict({{"u", u1}, {"p_value", p_value}});
}

Num mann_whitney_exact(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    Num st = mann_whitney_statistics(x, y);
    const std::vector<PyValue>& s = st.py().tuple_items();
    const Num xs = s[0], ys = s[1], n1 = s[2], n2 = s[3], u1 = s[4], u2 = s[5];
    // The samples are joined first, so a value shared between x and y counts as a tie too.
    Num ties = tie_counts(xs + ys);
    if (!ties.list_items().empty())
        fail(value_error("the exact test needs data without ties; use the large-sample Mann-Whitney test"));
    if (30 < n1 || 30 < n2)
        fail(value_error("the exact test is limited to samples of at most 30; use the large-sample test"));

    // Entry i counts the arrangements with U = i, so the p-value is a sum of entries over the
    // total. For two samples of 2 the counts are 1, 1, 2, 1, 1 with total 6; U = 4 gives 1/6,
    // doubled to 1/3 for a two-sided test.
    Num counts = mann_whitney_exact_distribution(n1, n2);
    Num total = sum_of(counts);
    Num choice = chosen_u(alternative, u1, u2);
    const Num u = choice.py().tuple_items()[0];
    const Num factor = choice.py().tuple_items()[1];
    // Without ties U is a whole number, so rounding just turns it into an index.
    Num k = to_int(Num(builtin_round(u)));
    Num tail = sum_of(getslice(counts, k.as_int(), std::nullopt));
    // The quotient is formed as an exact Fraction and rounded once, on conversion to a float.
    Num p_value = min_of(1.0, factor * to_float(fraction_of(tail, total)));
    return tools::result_dict({{"u", u1}, {"p_value", p_value}});
}

// Zero differences are dropped by paired_differences, so n may be smaller than the number of
// pairs. With 7 positives out of 8, the upper tail is (8 + 1) / 256, about 0.035, and the
// two-sided value about 0.070.
Num sign_test(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    Num pd = paired_differences(x, y);
    const Num d = pd.py().tuple_items()[0];
    Num n = len(d);
    if (kMaxSignTestDifferences < n)
        fail(value_error("the exact sign test is limited to " + std::to_string(kMaxSignTestDifferences) +
                         " non-zero differences"));
    std::vector<PyValue> ones;
    for (const PyValue& v : d.list_items())
        if (0 < Num(v)) ones.push_back(int_value(1));
    Num positives = sum_of(make_list(std::move(ones)));

    // P(K <= positives) and P(K >= positives) for K ~ Binomial(n, 1/2).
    const double low = must(binomial_tail(n.as_int(), positives.as_int(), 0.5, DiscreteTail::AtMost));
    const double high = must(binomial_tail(n.as_int(), positives.as_int(), 0.5, DiscreteTail::AtLeast));
    // Both tails include the observed count, so they add up to more than 1 and the doubled one
    // needs a cap: 2 positives of 4 give 11/16 on either side, doubled to 1.375.
    const Num two_sided = real_value(std::min(1.0, 2.0 * std::min(low, high)));
    Num p_value = by_alternative(alternative, real_value(high), real_value(low), two_sided);
    return tools::result_dict({{"positives", positives}, {"n", n}, {"p_value", p_value}});
}

// Normal approximation to R+, whose mean is n(n + 1) / 4; unlike mann_whitney_u it applies no
// continuity correction. For n = 10 without ties and R+ = 45, the mean is 27.5, the variance 110 *
// 21 / 24 = 96.25 and z about 1.78.
Num wilcoxon_signed_rank(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    Num pd = paired_differences(x, y);
    const Num d = pd.py().tuple_items()[0];
    const Num r_plus = pd.py().tuple_items()[2];
    const Num r_minus = pd.py().tuple_items()[3];
    Num n = len(d);

    Num nn1 = n * (n + 1);
    Num untied = nn1 * (2 * n + 1) / 24.0;
    // The ranks are those of the absolute differences, so ties are counted there: -2 and 2 are
    // tied.
    Num ties = tie_sum(absolute_values(d));
    // For n >= 1 the variance stays positive even when all absolute differences are equal, so the
    // division below needs no check for constant data.
    Num var = untied - ties / 48.0;
    Num z = (r_plus - nn1 / 4.0) / sqrt(var);

    Num upper = normal_sf(z);
    Num lower = normal_cdf(z);
    Num tail = normal_sf(abs(z));
    Num two_sided = min_of(1.0, 2 * tail);
    Num p_value = by_alternative(alternative, upper, lower, two_sided);
    Num statistic = signed_rank_statistic(alternative, r_plus, r_minus);
    return tools::result_dict({{"statistic", statistic}, {"p_value", p_value}, {"r_plus", r_plus}, {"n", n}});
}

// Under the null hypothesis each of the 2^n sign patterns is equally likely, so a tail is a count
// of rank subsets over 2^n. For n = 3 and R+ = 6 the upper tail is 1/8 and the two-sided p-value
// 1/4.
Num wilcoxon_signed_rank_exact(Num x, Num y, Num alternative) {
    must(check_alternative(alternative));
    const Num given = x;
    Num pd = paired_differences(x, y);
    const Num d = pd.py().tuple_items()[0];
    const Num r_plus = pd.py().tuple_items()[2];
    const Num r_minus = pd.py().tuple_items()[3];
    Num ties = tie_counts(absolute_values(d));
    bool refused = !ties.list_items().empty();
    if (!refused) {
        Num kept = len(d);
        Num all = len(given);
        // Fewer differences kept than values given means that a zero was dropped.
        refused = kept < all;
    }
    if (refused) fail(value_error("the exact test needs no zero differences and no tied absolute differences"));
    Num n = len(d);
    if (60 < n) fail(value_error("the exact test is limited to 60 differences"));

    // counts[s] = the number of subsets of {1, ..., n} whose sum is s.
    std::vector<PyValue> counts{int_value(1)};
    // Rank k is either left out, keeping sum s, or taken, coming from sum s - k. The list grows
    // from 1 to 1, 1 to 1, 1, 1, 1 to 1, 1, 1, 2, 1, 1, 1 for k = 1, 2, 3; the 2 stands for {3}
    // and {1, 2}.
    for (int64_t k = 1; k <= n.as_int(); ++k) {
        const int64_t len = static_cast<int64_t>(counts.size());
        std::vector<PyValue> next;
        next.reserve(static_cast<size_t>(len + k));
        for (int64_t s = 0; s < len + k; ++s) {
            const Num a = s < len ? counts[static_cast<size_t>(s)] : int_value(0);
            const Num b = (s - k >= 0 && s - k < len) ? counts[static_cast<size_t>(s - k)] : int_value(0);
            next.push_back(a + b);
        }
        // Building a separate list keeps the previous round intact while it is read, so no subset
        // uses rank k twice.
        counts = std::move(next);
    }
    const Num count_list = make_list(std::move(counts));
    Num total = pow(Num(2), n);
    Num w = to_int(Num(builtin_round(r_plus)));
    const int64_t wi = w.as_int();
    // The end of a slice is exclusive, hence wi + 1: both tails must include the observed sum.
    Num lower = fraction_of(sum_of(getslice(count_list, std::nullopt, wi + 1)), total);
    Num upper = fraction_of(sum_of(getslice(count_list, wi, std::nullopt)), total);

    Num doubled = 2 * min_of(lower, upper);
    // For n = 3 and R+ = 3 both tails are 5/8, so the doubled value 10/8 is capped at 1.
    Num two_sided = min_of(fraction_one(), doubled);
    Num p = by_alternative(alternative, upper, lower, two_sided);
    Num statistic = signed_rank_statistic(alternative, r_plus, r_minus);
    Num p_value = to_float(p);
    return tools::result_dict({{"statistic", statistic}, {"p_value", p_value}, {"r_plus", r_plus}, {"n", n}});
}

Num kruskal_wallis(Num g1, Num g2, Num g3, Num g4, Num g5) {
    Num parsed = parse_groups(make_tuple({g1, g2, g3, g4, g5}));
    const std::vector<PyValue> groups = parsed.list_items();
    // The size of each group divides its squared rank sum below, so an empty group must stop here.
    for (const PyValue& g : groups) must(check_min_length(g, int_value(1), desc("each group")));

    std::vector<PyValue> values;
    for (const PyValue& g : groups)
        for (const PyValue& v : g.list_items()) values.push_back(v);
    // Values are pooled group by group, so the ranks of one group form a contiguous slice, which
    // the running offset at walks through below.
    const Num pooled = make_list(std::move(values));
    const Num n_total = int_value(static_cast<int64_t>(pooled.list_items().size()));
    const Num k = int_value(static_cast<int64_t>(groups.size()));
    Num ranks = rank_with_ties(pooled);

    Num s = real_value(0.0);
    int64_t at = 0;
    for (const PyValue& g : groups) {
        const int64_t len = static_cast<int64_t>(g.list_items().size());
        Num rank_sum = math_fsum(must(getslice(ranks, at, at + len)));
        s = s + pow(rank_sum, 2) / len;
        at += len;
    }

    Num n1 = n_total + 1;
    // Groups 1, 2 and 3, 4 and 5, 6 have rank sums 3, 7 and 11, so s = 4.5 + 24.5 + 60.5 = 89.5
    // and h = 12 / 42 * 89.5 - 21, about 4.57, on 2 degrees of freedom.
    Num h = 12.0 / (n_total * n1) * s - 3 * n1;

    Num ties = tie_sum(pooled);
    Num correction = 1 - ties / (pow(n_total, 3) - n_total);
    // If all pooled values are equal, ties is N^3 - N and the correction is zero; this has to be
    // caught before h is divided by it.
    if (values_equal(correction, int_value(0))) fail(constant_data_error("every group", "the H statistic is undefined"));
    h = h / correction;

    Num df = k - 1;
    Num p_value = chi2_sf(h, df);
    return tools::result_dict({{"h", h}, {"df", df}, {"p_value", p_value}});
}

Num friedman_test(Num data) {
    Num table = parse_table(data, desc("the data table"), int_value(2), int_value(3));
    const std::vector<PyValue>& rows = table.list_items();
    const Num n = int_value(static_cast<int64_t>(rows.size()));
    const Num k = int_value(static_cast<int64_t>(rows[0].list_items().size()));

    std::vector<PyValue> rank_rows;
    // Ranks are taken within a row, so differences in level between blocks do not enter the
    // statistic.
    for (const PyValue& row : rows) rank_rows.push_back(must(rank_with_ties(row)));
    std::vector<PyValue> tie_terms;
    for (const PyValue& row : rows) {
        Num ties = tie_counts(row);
        for (const PyValue& item : ties.list_items()) {
            const Num t = item;
            // The same t^3 - t as in tie_sum, but gathered row by row: equal values in different
            // rows are not ties here.
            tie_terms.push_back(t * (t * t - 1));
        }
    }
    Num ties = sum_of(make_list(std::move(tie_terms)));
    // The divisor is the largest possible tie sum, reached when each of the n rows is constant;
    // the correction is then zero.
    Num correction = 1 - ties / (k * (k * k - 1) * n);
    if (values_equal(correction, int_value(0))) fail(constant_data_error("every block", "the statistic is undefined"));

    Num columns = builtin_zip(rank_rows);
    std::vector<PyValue> squares;
    for (const PyValue& col : columns.list_items()) squares.push_back(pow(Num(math_fsum(col)), 2));
    Num s = math_fsum(make_list(std::move(squares)));

    Num k1 = k + 1;
    // Two rows that both rank 1, 2, 3 have column sums 2, 4, 6 and s = 56, so q = 12 / 24 * 56 -
    // 24 = 4 on 2 degrees of freedom.
    Num q = (12.0 / (k * n * k1) * s - 3 * n * k1) / correction;
    Num df = k - 1;
    Num p_value = chi2_sf(q, df);
    return tools::result_dict({{"chi_square", q}, {"df", df}, {"p_value", p_value}});
}

}  // namespace qv::stats
