#include "numerics/discrete_tails.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/formula.h"
#include "runtime/budget.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/pympf.h"

namespace qv::stats {

namespace {

// ---- Double-double arithmetic (a value is hi + lo, |lo| <= ulp(hi) / 2) ----

struct DD {
    double hi = 0.0;
    double lo = 0.0;
};

DD two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DD quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

DD two_prod(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

DD dd_add(DD a, DD b) {
    DD s = two_sum(a.hi, b.hi);
    const DD t = two_sum(a.lo, b.lo);
    s.lo += t.hi;
    s = quick_two_sum(s.hi, s.lo);
    s.lo += t.lo;
    return quick_two_sum(s.hi, s.lo);
}

DD dd_sub(DD a, DD b) { return dd_add(a, {-b.hi, -b.lo}); }

DD dd_mul(DD a, DD b) {
    DD p = two_prod(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_two_sum(p.hi, p.lo);
}

DD dd_mul_d(DD a, double b) {
    DD p = two_prod(a.hi, b);
    p.lo += a.lo * b;
    return quick_two_sum(p.hi, p.lo);
}

DD dd_div(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    const DD r = dd_sub(a, dd_mul_d(b, q1));
    const double q2 = (r.hi + r.lo) / b.hi;
    return quick_two_sum(q1, q2);
}

DD dd_scale(DD a, double power_of_two) { return {a.hi * power_of_two, a.lo * power_of_two}; }

// An integer of up to 127 bits, to 2^-105 relative (exact below 2^106).
DD dd_of(__int128 v) {
    const double hi = static_cast<double>(v);
    return {hi, static_cast<double>(v - static_cast<__int128>(hi))};
}

// ---- Logarithms of single terms at 160 bits ----

constexpr mpfr_prec_t kBits = 160;
constexpr double kSmallestNormal = 0x1p-1022;
constexpr mpfr_rnd_t kNear = MPFR_RNDN;

struct LogConstants {
    MpfNum half_log_two_pi{kBits};
    LogConstants() {
        mpfr_const_pi(half_log_two_pi.get(), kNear);
        mpfr_mul_ui(half_log_two_pi.get(), half_log_two_pi.get(), 2, kNear);
        mpfr_log(half_log_two_pi.get(), half_log_two_pi.get(), kNear);
        mpfr_div_ui(half_log_two_pi.get(), half_log_two_pi.get(), 2, kNear);
    }
};

const LogConstants& log_constants() {
    // MPFR keeps per-thread caches of pi and log 2; the runtime's mpf
    // constants free them when the thread ends.
    mpf_constants();
    thread_local const LogConstants constants;
    return constants;
}

// out += sign * log(m!), m >= 0.
void add_log_factorial(mpfr_ptr out, int64_t m, int sign) {
    MpfNum t(kBits);
    if (m <= 20) {
        unsigned long f = 1;
        for (int64_t i = 2; i <= m; ++i) f *= static_cast<unsigned long>(i);
        mpfr_set_ui(t.get(), f, kNear);
        mpfr_log(t.get(), t.get(), kNear);
    } else {
        // Stirling's series of lgamma(z), z = m + 1 >= 22, up to the z^-13
        // term; the first term left out is below 4e-22. The correction is
        // below 0.004, so a double carries it to 1e-18.
        MpfNum z(kBits), log_z(kBits);
        mpfr_set_si(z.get(), static_cast<long>(m), kNear);
        mpfr_add_ui(z.get(), z.get(), 1, kNear);
        mpfr_log(log_z.get(), z.get(), kNear);
        mpfr_sub_d(t.get(), z.get(), 0.5, kNear);
        mpfr_mul(t.get(), t.get(), log_z.get(), kNear);
        mpfr_sub(t.get(), t.get(), z.get(), kNear);
        mpfr_add(t.get(), t.get(), log_constants().half_log_two_pi.get(), kNear);
        const double w = 1.0 / mpfr_get_d(z.get(), kNear);
        const double w2 = w * w;
        const double series =
            w * (1.0 / 12 +
                 w2 * (-1.0 / 360 +
                       w2 * (1.0 / 1260 +
                             w2 * (-1.0 / 1680 + w2 * (1.0 / 1188 + w2 * (-691.0 / 360360 + w2 * (1.0 / 156)))))));
        mpfr_add_d(t.get(), t.get(), series, kNear);
    }
    if (sign > 0)
        mpfr_add(out, out, t.get(), kNear);
    else
        mpfr_sub(out, out, t.get(), kNear);
}

// out += c * log(x), x > 0.
void add_multiple_of_log(mpfr_ptr out, int64_t c, double x) {
    MpfNum t(kBits);
    mpfr_set_d(t.get(), x, kNear);
    mpfr_log(t.get(), t.get(), kNear);
    mpfr_mul_si(t.get(), t.get(), static_cast<long>(c), kNear);
    mpfr_add(out, out, t.get(), kNear);
}

// exp(log_term) (hi + lo), or 1 less it, rounded once to a double in [0, 1].
double finish(const MpfNum& log_term, DD sum, bool complement) {
    MpfNum term(kBits), part(kBits);
    mpfr_exp(term.get(), log_term.get(), kNear);
    mpfr_mul_d(part.get(), term.get(), sum.lo, kNear);
    mpfr_mul_d(term.get(), term.get(), sum.hi, kNear);
    mpfr_add(term.get(), term.get(), part.get(), kNear);
    if (complement) mpfr_ui_sub(term.get(), 1, term.get(), kNear);
    return std::clamp(mpfr_get_d(term.get(), kNear), 0.0, 1.0);
}

// ---- The walk ----

// Sum of t(from + dir j) / t(from) for j = 0, 1, ... up to the support end
// `end`, where ratio(i) = t(i + dir) / t(i). The walk goes away from the
// mode, where the terms only fall: it ends at the first term below the
// smallest normal double (every later one is smaller still; a subnormal
// times a ratio above 1/2 would round back up and never reach 0.0).
template <class Ratio>
PyOr<DD> walk_out(int64_t from, int64_t end, int dir, Ratio ratio) {
    DD sum{1.0, 0.0};
    DD term{1.0, 0.0};
    for (int64_t i = from; i != end; i += dir) {
        if (!count_work_step()) return work_limit_error();
        const DD r = ratio(i);
        term = dd_mul(term, r);
        if (term.hi < kSmallestNormal) break;
        sum = dd_add(sum, term);
    }
    return sum;
}

// A distribution on lo .. hi (hi = INT64_MAX: unbounded) with a mode, the
// log of any term, and the ratios to the next term up and down.
template <class LogTerm, class Up, class Down>
struct Family {
    int64_t lo, hi, mode;
    LogTerm log_term;
    Up up;      // t(i + 1) / t(i)
    Down down;  // t(i - 1) / t(i)

    // Sum of t(lo .. j) or 1 less it.
    PyOr<double> lower(int64_t j, bool complement) const {
        auto s = walk_out(j, lo, -1, down);
        if (!s.ok()) return std::move(s.error());
        return finish(log_term(j), *s, complement);
    }
    // Sum of t(j .. hi) or 1 less it.
    PyOr<double> upper(int64_t j, bool complement) const {
        auto s = walk_out(j, hi, +1, up);
        if (!s.ok()) return std::move(s.error());
        return finish(log_term(j), *s, complement);
    }
    // The tail on the far side of the mode is summed; a tail holding the
    // mode is 1 less the other one.
    PyOr<double> tail(int64_t k, DiscreteTail which) const {
        if (which == DiscreteTail::AtMost) {
            if (k < lo) return 0.0;
            if (k >= hi) return 1.0;
            if (k < mode) return lower(k, false);
            return upper(k + 1, true);
        }
        if (k <= lo) return 1.0;
        if (k > hi) return 0.0;
        if (k > mode) return upper(k, false);
        return lower(k - 1, true);
    }
};

template <class LogTerm, class Up, class Down>
Family<LogTerm, Up, Down> family(int64_t lo, int64_t hi, int64_t mode, LogTerm log_term, Up up, Down down) {
    // Every family's terms go through MPFR, whose per-thread caches the
    // runtime's mpf constants free when the thread ends.
    mpf_constants();
    return {lo, hi, std::clamp(mode, lo, hi), log_term, up, down};
}

// ---- Binomial ----

auto binomial_family(int64_t n, double p) {
    const DD q = two_sum(1.0, -p);
    const DD p_over_q = dd_div({p, 0.0}, q);
    const DD q_over_p = dd_div(q, {p, 0.0});
    const auto mode = static_cast<int64_t>(std::floor(static_cast<double>(n + 1) * p));
    auto log_term = [n, p](int64_t k) {
        MpfNum s(kBits);
        mpfr_set_zero(s.get(), 1);
        add_log_factorial(s.get(), n, +1);
        add_log_factorial(s.get(), k, -1);
        add_log_factorial(s.get(), n - k, -1);
        add_multiple_of_log(s.get(), k, p);
        MpfNum t(kBits);
        mpfr_set_d(t.get(), -p, kNear);
        mpfr_log1p(t.get(), t.get(), kNear);
        mpfr_mul_si(t.get(), t.get(), static_cast<long>(n - k), kNear);
        mpfr_add(s.get(), s.get(), t.get(), kNear);
        return s;
    };
    auto up = [n, p_over_q](int64_t i) { return dd_div(dd_mul(p_over_q, dd_of(n - i)), dd_of(i + 1)); };
    auto down = [n, q_over_p](int64_t i) { return dd_div(dd_mul(q_over_p, dd_of(i)), dd_of(n - i + 1)); };
    return family(0, n, mode, log_term, up, down);
}

// ---- Poisson ----

auto poisson_family(double lam) {
    const double m = std::floor(lam);
    const int64_t mode = m < 0x1p62 ? static_cast<int64_t>(m) : (int64_t{1} << 62);
    auto log_term = [lam](int64_t k) {
        MpfNum s(kBits);
        mpfr_set_d(s.get(), -lam, kNear);
        add_multiple_of_log(s.get(), k, lam);
        add_log_factorial(s.get(), k, -1);
        return s;
    };
    auto up = [lam](int64_t i) { return dd_div({lam, 0.0}, dd_of(i + 1)); };
    auto down = [lam](int64_t i) { return dd_div(dd_of(i), {lam, 0.0}); };
    return family(0, INT64_MAX, mode, log_term, up, down);
}

// ---- Hypergeometric ----

auto hypergeometric_family(int64_t N, int64_t K, int64_t n) {
    const int64_t lo = std::max<int64_t>(0, n - (N - K));
    const int64_t hi = std::min(n, K);
    const auto mode = static_cast<int64_t>(static_cast<__int128>(n + 1) * (K + 1) / (static_cast<__int128>(N) + 2));
    auto log_term = [N, K, n](int64_t k) {
        MpfNum s(kBits);
        mpfr_set_zero(s.get(), 1);
        add_log_factorial(s.get(), K, +1);
        add_log_factorial(s.get(), k, -1);
        add_log_factorial(s.get(), K - k, -1);
        add_log_factorial(s.get(), N - K, +1);
        add_log_factorial(s.get(), n - k, -1);
        add_log_factorial(s.get(), N - K - n + k, -1);
        add_log_factorial(s.get(), n, +1);
        add_log_factorial(s.get(), N - n, +1);
        add_log_factorial(s.get(), N, -1);
        return s;
    };
    using W = __int128;
    auto up = [N, K, n](int64_t i) {
        return dd_div(dd_of(W(K - i) * W(n - i)), dd_of(W(i + 1) * W(N - K - n + i + 1)));
    };
    auto down = [N, K, n](int64_t i) {
        return dd_div(dd_of(W(i) * W(N - K - n + i)), dd_of(W(K - i + 1) * W(n - i + 1)));
    };
    return family(lo, hi, mode, log_term, up, down);
}

// w(x) 10^7 <= w(k) (10^7 + 1) in exact integers, w(x) = C(K, x) C(N - K, n - x).
PyOr<bool> counts_exactly(int64_t N, int64_t K, int64_t n, int64_t k, int64_t x) {
    auto weight = [&](int64_t i) {
        Num a = math_comb(PyValue::integer(K), PyValue::integer(i));
        Num b = math_comb(PyValue::integer(N - K), PyValue::integer(n - i));
        return a * b;
    };
    try {
        Num wx = weight(x);
        Num wk = weight(k);
        Num left = wx * 10000000;
        Num right = wk * 10000001;
        return left <= right;
    } catch (BodyFailure& f) {
        return std::move(f.error);
    }
}

}  // namespace

PyOr<double> binomial_tail(int64_t n, int64_t k, double p, DiscreteTail tail) {
    return binomial_family(n, p).tail(k, tail);
}

PyOr<double> poisson_tail(double lam, int64_t k, DiscreteTail tail) { return poisson_family(lam).tail(k, tail); }

double hypergeometric_point(int64_t N, int64_t K, int64_t n, int64_t k) {
    const auto f = hypergeometric_family(N, K, n);
    if (k < f.lo || k > f.hi) return 0.0;
    return finish(f.log_term(k), {1.0, 0.0}, false);
}

PyOr<double> hypergeometric_tail(int64_t N, int64_t K, int64_t n, int64_t k, DiscreteTail tail) {
    return hypergeometric_family(N, K, n).tail(k, tail);
}

PyOr<double> hypergeometric_no_more_likely(int64_t N, int64_t K, int64_t n, int64_t k) {
    const auto f = hypergeometric_family(N, K, n);
    if (k < f.lo || k > f.hi) return 0.0;
    if (f.lo == f.hi) return 1.0;
    // Terms relative to t(k), walked out from k both ways. Towards the mode
    // they grow past the bound and may not fit a double: a term is then
    // held as term 2^(600 scale). A term at scale 0 within 1e-20 of the
    // bound is decided in integers; the double-double error is far smaller.
    const DD bound = dd_div({10000001.0, 0.0}, {10000000.0, 0.0});
    DD sum{1.0, 0.0};
    for (const int dir : {-1, +1}) {
        const int64_t end = dir < 0 ? f.lo : f.hi;
        DD term{1.0, 0.0};
        int scale = 0;
        for (int64_t i = k; i != end; i += dir) {
            if (!count_work_step()) return work_limit_error();
            const DD r = dir < 0 ? f.down(i) : f.up(i);
            term = dd_mul(term, r);
            if (term.hi > 0x1p600) {
                term = dd_scale(term, 0x1p-600);
                ++scale;
            } else if (scale > 0 && term.hi < 1.0) {
                term = dd_scale(term, 0x1p600);
                --scale;
            }
            if (scale > 0) continue;
            bool counted;
            const DD gap = dd_sub(term, bound);
            if (std::fabs(gap.hi) <= 1e-20) {
                auto exact = counts_exactly(N, K, n, k, i + dir);
                if (!exact.ok()) return std::move(exact.error());
                counted = *exact;
            } else {
                counted = gap.hi < 0.0;
            }
            if (!counted) continue;
            if (term.hi < kSmallestNormal) break;
            sum = dd_add(sum, term);
        }
    }
    return std::min(1.0, finish(f.log_term(k), sum, false));
}

}  // namespace qv::stats
