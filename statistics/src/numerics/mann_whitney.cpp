#include "numerics/mann_whitney.h"

#include <utility>

#include "numerics/detail.h"
#include "numerics/ranks.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::flt;
using detail::num;
using detail::steps;

PyResult mann_whitney_statistics(PyValue x, PyValue y) {
    NUM_SET(x, parse_finite_numbers(std::move(x), make_str("x")));
    NUM_SET(y, parse_finite_numbers(std::move(y), make_str("y")));
    NUM_DO(check_min_length(x, num(1), make_str("the first sample")));
    NUM_DO(check_min_length(y, num(1), make_str("the second sample")));
    NUM_LET(n1, builtin_len(x));
    NUM_LET(n2, builtin_len(y));

    NUM_LET(pooled, op_add(x, y));
    NUM_LET(ranks, rank_with_ties(pooled));
    NUM_LET(first_ranks, getslice(ranks, std::nullopt, n1.as_int()));
    NUM_LET(r1, math_fsum(first_ranks));

    // u1 = R1 - n1 (n1 + 1) / 2 and u2 = n1 n2 - u1, the integer products
    // exact (lengths are far inside 64 bits) and then read as doubles.
    const int64_t a = n1.as_int(), b = n2.as_int();
    if (!steps(6)) return work_limit_error();
    const double u1 = r1.as_float() - static_cast<double>(a * (a + 1)) / 2.0;
    const double u2 = static_cast<double>(a * b) - u1;
    return make_tuple({std::move(x), std::move(y), std::move(n1), std::move(n2), flt(u1), flt(u2)});
}

PyResult mann_whitney_exact_distribution(PyValue m, PyValue n) {
    // The Gaussian binomial as prod_{i=1..m} (1 - q^(n+i)) / (1 - q^i),
    // applied factor by factor in place: the multiplication runs from the top
    // down and the division from the bottom up, so each update reads the
    // coefficient the polynomial arithmetic needs.
    NUM_LET(total, op_mul(m, n));
    NUM_LET(t1, op_add(total, m));
    NUM_LET(t2, op_add(t1, n));
    NUM_LET(size, op_add(t2, num(1)));
    NUM_LET(f, op_mul(make_list({num(0)}), size));
    NUM_DO(setitem(f, num(0), num(1)));

    auto m_int = to_i64(m);
    if (!m_int.ok()) return std::move(m_int.error());
    NUM_LET(len_f, builtin_len(f));
    const int64_t last = len_f.as_int() - 1;

    for (int64_t i = 1; i <= *m_int; ++i) {
        NUM_LET(s, op_add(n, num(i)));
        auto s_int = to_i64(s);
        if (!s_int.ok()) return std::move(s_int.error());
        for (int64_t u = last; u >= *s_int; --u) {
            NUM_LET(at, getitem(f, num(u)));
            NUM_LET(below, getitem(f, num(u - *s_int)));
            NUM_LET(diff, op_sub(at, below));
            NUM_DO(setitem(f, num(u), std::move(diff)));
        }
        for (int64_t u = i; u <= last; ++u) {
            NUM_LET(at, getitem(f, num(u)));
            NUM_LET(below, getitem(f, num(u - i)));
            NUM_LET(sum, op_add(at, below));
            NUM_DO(setitem(f, num(u), std::move(sum)));
        }
    }
    NUM_LET(keep, op_add(total, num(1)));
    auto keep_int = to_i64(keep);
    if (!keep_int.ok()) return std::move(keep_int.error());
    return getslice(f, std::nullopt, *keep_int);
}

}  // namespace qv::stats
