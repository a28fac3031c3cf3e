#include "numerics/mann_whitney.h"

#include <utility>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "numerics/ranks.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

namespace {

Num statistics_of(PyValue x, PyValue y) {
    x = must(parse_finite_numbers(std::move(x), make_str("x")));
    y = must(parse_finite_numbers(std::move(y), make_str("y")));
    must(check_min_length(x, int_value(1), make_str("the first sample")));
    must(check_min_length(y, int_value(1), make_str("the second sample")));
    const Num n1 = len(x);
    const Num n2 = len(y);

    const Num ranks = rank_with_ties(Num(x) + y);
    const Num first_ranks = getslice(ranks, std::nullopt, n1.as_int());
    const Num r1 = math_fsum(first_ranks);

    // u1 = R1 - n1 (n1 + 1) / 2 and u2 = n1 n2 - u1, the integer products
    // exact (lengths are far inside 64 bits) and then read as doubles.
    const int64_t a = n1.as_int(), b = n2.as_int();
    if (!steps(6)) fail(work_limit_error());
    const double u1 = r1.py().as_float() - static_cast<double>(a * (a + 1)) / 2.0;
    const double u2 = static_cast<double>(a * b) - u1;
    return make_tuple({std::move(x), std::move(y), n1, n2, real_value(u1), real_value(u2)});
}

}  // namespace

PyResult mann_whitney_statistics(PyValue x, PyValue y) { return run(statistics_of, std::move(x), std::move(y)); }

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
Num finish_on_values(const Num& f, const Num& n, const Num& total, int64_t m, int64_t last, Resume at) {
    const auto at_index = [&](int64_t u) { return Num(getitem(f, int_value(u))); };
    for (int64_t i = at.i; i <= m; ++i) {
        const bool resumed = at.started && i == at.i;
        const int64_t s = resumed ? at.s : must(to_i64(n + i));
        if (!(resumed && at.adding)) {
            for (int64_t u = resumed ? at.u : last; u >= s; --u) {
                const Num here = at_index(u);
                must(setitem(f, int_value(u), here - at_index(u - s)));
            }
        }
        for (int64_t u = resumed && at.adding ? at.u : i; u <= last; ++u) {
            const Num here = at_index(u);
            must(setitem(f, int_value(u), here + at_index(u - i)));
        }
    }
    const Num keep = total + 1;
    return getslice(f, std::nullopt, must(to_i64(keep)));
}

// The coefficients so far as a List of Ints.
PyValue int_list(const std::vector<int64_t>& c) {
    std::vector<PyValue> items;
    items.reserve(c.size());
    for (int64_t v : c) items.push_back(int_value(v));
    return make_list(std::move(items));
}

Num exact_distribution_of(const Num& m, const Num& n) {
    // The Gaussian binomial as prod_{i=1..m} (1 - q^(n+i)) / (1 - q^i),
    // applied factor by factor in place: the multiplication runs from the top
    // down and the division from the bottom up, so each update reads the
    // coefficient the polynomial arithmetic needs.
    constexpr int64_t kSide = int64_t{1} << 31;
    const bool small = m.is(Tag::Int) && n.is(Tag::Int) && 1 <= m.as_int() && m.as_int() <= kSide &&
                       1 <= n.as_int() && n.as_int() <= kSide &&
                       m.as_int() * n.as_int() + m.as_int() + n.as_int() + 1 <= static_cast<int64_t>(kMaxRepeatSize);
    if (!small) {
        const Num total = m * n;
        const Num size = total + m + n + 1;
        const Num f = Num(make_list({int_value(0)})) * size;
        must(setitem(f, int_value(0), int_value(1)));
        const int64_t mi = must(to_i64(m));
        return finish_on_values(f, n, total, mi, len(f).as_int() - 1, Resume{});
    }

    // Sizes of a few billion at most: the counts run on 64-bit integers, one
    // work step per update as the runtime's + and - count, and hand over to
    // the runtime's exact Ints at the first update that would overflow.
    const int64_t mi = m.as_int(), ni = n.as_int();
    const int64_t total = mi * ni, last = total + mi + ni;
    // m n, + m, + n, + 1 and the list repetition.
    if (!steps(5)) fail(work_limit_error());
    std::vector<int64_t> c(static_cast<size_t>(last + 1), 0);
    c[0] = 1;
    for (int64_t i = 1; i <= mi; ++i) {
        if (!steps(1)) fail(work_limit_error());
        const int64_t s = ni + i;
        for (int64_t u = last; u >= s; --u) {
            int64_t d;
            if (__builtin_sub_overflow(c[u], c[u - s], &d))
                return finish_on_values(int_list(c), n, int_value(total), mi, last, Resume{i, true, s, false, u});
            if (!steps(1)) fail(work_limit_error());
            c[u] = d;
        }
        for (int64_t u = i; u <= last; ++u) {
            int64_t a;
            if (__builtin_add_overflow(c[u], c[u - i], &a))
                return finish_on_values(int_list(c), n, int_value(total), mi, last, Resume{i, true, s, true, u});
            if (!steps(1)) fail(work_limit_error());
            c[u] = a;
        }
    }
    if (!steps(1)) fail(work_limit_error());
    c.resize(static_cast<size_t>(total + 1));
    return int_list(c);
}

}  // namespace

PyResult mann_whitney_exact_distribution(PyValue m, PyValue n) {
    return run(exact_distribution_of, Num(std::move(m)), Num(std::move(n)));
}

}  // namespace qv::stats
