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

namespace {

// Where the runtime road takes over: factor i, its step s = n + i already
// formed, and the coefficient u of the division (adding) or of the
// multiplication whose update is next.
struct Resume {
    int64_t i = 1;
    bool started = false;  // s formed for factor i
    int64_t s = 0;
    bool adding = false;
    int64_t u = 0;
};

// The factors from `at` onward on runtime Int values, exact however large
// the coefficients grow; then the first m n + 1 of them.
PyResult finish_on_values(PyValue f, const PyValue& n, const PyValue& total, int64_t m, int64_t last, Resume at) {
    for (int64_t i = at.i; i <= m; ++i) {
        const bool resumed = at.started && i == at.i;
        int64_t s;
        if (resumed) {
            s = at.s;
        } else {
            NUM_LET(s_value, op_add(n, num(i)));
            auto s_int = to_i64(s_value);
            if (!s_int.ok()) return std::move(s_int.error());
            s = *s_int;
        }
        if (!(resumed && at.adding)) {
            for (int64_t u = resumed ? at.u : last; u >= s; --u) {
                NUM_LET(here, getitem(f, num(u)));
                NUM_LET(below, getitem(f, num(u - s)));
                NUM_LET(diff, op_sub(here, below));
                NUM_DO(setitem(f, num(u), std::move(diff)));
            }
        }
        for (int64_t u = resumed && at.adding ? at.u : i; u <= last; ++u) {
            NUM_LET(here, getitem(f, num(u)));
            NUM_LET(below, getitem(f, num(u - i)));
            NUM_LET(sum, op_add(here, below));
            NUM_DO(setitem(f, num(u), std::move(sum)));
        }
    }
    NUM_LET(keep, op_add(total, num(1)));
    auto keep_int = to_i64(keep);
    if (!keep_int.ok()) return std::move(keep_int.error());
    return getslice(f, std::nullopt, *keep_int);
}

// The coefficients so far as a List of Ints.
PyValue int_list(const std::vector<int64_t>& c) {
    std::vector<PyValue> items;
    items.reserve(c.size());
    for (int64_t v : c) items.push_back(num(v));
    return make_list(std::move(items));
}

}  // namespace

PyResult mann_whitney_exact_distribution(PyValue m, PyValue n) {
    // The Gaussian binomial as prod_{i=1..m} (1 - q^(n+i)) / (1 - q^i),
    // applied factor by factor in place: the multiplication runs from the top
    // down and the division from the bottom up, so each update reads the
    // coefficient the polynomial arithmetic needs.
    constexpr int64_t kSide = int64_t{1} << 31;
    const bool small = m.is(Tag::Int) && n.is(Tag::Int) && 1 <= m.as_int() && m.as_int() <= kSide &&
                       1 <= n.as_int() && n.as_int() <= kSide &&
                       m.as_int() * n.as_int() + m.as_int() + n.as_int() + 1 <= static_cast<int64_t>(kMaxRepeatSize);
    if (!small) {
        NUM_LET(total, op_mul(m, n));
        NUM_LET(t1, op_add(total, m));
        NUM_LET(t2, op_add(t1, n));
        NUM_LET(size, op_add(t2, num(1)));
        NUM_LET(f, op_mul(make_list({num(0)}), size));
        NUM_DO(setitem(f, num(0), num(1)));
        auto m_int = to_i64(m);
        if (!m_int.ok()) return std::move(m_int.error());
        NUM_LET(len_f, builtin_len(f));
        return finish_on_values(std::move(f), n, total, *m_int, len_f.as_int() - 1, Resume{});
    }

    // Sizes of a few billion at most: the counts run on 64-bit integers, one
    // work step per update as the runtime's + and - count, and hand over to
    // the runtime's exact Ints at the first update that would overflow.
    const int64_t mi = m.as_int(), ni = n.as_int();
    const int64_t total = mi * ni, last = total + mi + ni;
    // m n, + m, + n, + 1 and the list repetition.
    if (!steps(5)) return work_limit_error();
    std::vector<int64_t> c(static_cast<size_t>(last + 1), 0);
    c[0] = 1;
    for (int64_t i = 1; i <= mi; ++i) {
        if (!steps(1)) return work_limit_error();
        const int64_t s = ni + i;
        for (int64_t u = last; u >= s; --u) {
            int64_t d;
            if (__builtin_sub_overflow(c[u], c[u - s], &d))
                return finish_on_values(int_list(c), n, num(total), mi, last, Resume{i, true, s, false, u});
            if (!steps(1)) return work_limit_error();
            c[u] = d;
        }
        for (int64_t u = i; u <= last; ++u) {
            int64_t a;
            if (__builtin_add_overflow(c[u], c[u - i], &a))
                return finish_on_values(int_list(c), n, num(total), mi, last, Resume{i, true, s, true, u});
            if (!steps(1)) return work_limit_error();
            c[u] = a;
        }
    }
    if (!steps(1)) return work_limit_error();
    c.resize(static_cast<size_t>(total + 1));
    return int_list(c);
}

}  // namespace qv::stats
