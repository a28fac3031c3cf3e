#include "numerics/roots.h"

#include <cmath>
#include <limits>

#include "numerics/counted_doubles.h"

namespace qv::stats {

using detail::steps;

namespace {

PyError too_large() { return value_error("the result is too large in magnitude for floating-point arithmetic"); }

// (lo + hi) / 2, halving first when the sum would overflow.
PyOr<double> midpoint(double lo, double hi) {
    if (!steps(1)) return work_limit_error();
    const double sum = lo + hi;
    if (!std::isinf(sum)) {
        if (!steps(1)) return work_limit_error();
        return 0.5 * sum;
    }
    if (!steps(3)) return work_limit_error();
    return 0.5 * lo + 0.5 * hi;
}

PyOr<double> bracket_and_bisect(const RealFunction& f, double target, double lo, double hi, bool increasing) {
    // Whether f's value v has not yet reached the target: v < target for a
    // rising f, target < v for a falling one. A NaN is never short.
    auto short_of = [&](double v) { return increasing ? v < target : target < v; };

    // Widen by doubling until f(hi) reaches the target; past 1e300 the
    // last try is the largest double, and a root beyond it is no number.
    bool at_top = false;
    for (;;) {
        const PyOr<double> fh = f(hi);
        if (!fh) return fh.error();
        if (!steps(1)) return work_limit_error();
        if (!short_of(*fh)) break;
        if (at_top) return too_large();
        if (!steps(2)) return work_limit_error();
        lo = hi;
        hi = hi * 2.0;
        if (1e300 < hi) {
            hi = std::numeric_limits<double>::max();
            at_top = true;
        }
    }
    // Bisect until the bracket holds two adjacent doubles.
    for (int i = 0; i < 3000; ++i) {
        const PyOr<double> mid = midpoint(lo, hi);
        if (!mid) return mid.error();
        if (!steps(1)) return work_limit_error();
        if (*mid <= lo) break;
        if (!steps(1)) return work_limit_error();
        if (hi <= *mid) break;
        const PyOr<double> fm = f(*mid);
        if (!fm) return fm.error();
        if (!steps(1)) return work_limit_error();
        if (short_of(*fm)) {
            lo = *mid;
        } else {
            hi = *mid;
        }
    }
    return midpoint(lo, hi);
}

// Runs a finder on a Function value f and Float arguments.
PyResult solve_on_values(const PyValue& f, const PyValue& target, const PyValue& lo, const PyValue& hi,
                         bool increasing) {
    const RealFunction on_doubles = [&f](double x) -> PyOr<double> {
        PyResult v = detail::call_function(f, real_value(x));
        if (!v.ok()) return std::move(v.error());
        return detail::real_arg(v.value());
    };
    const PyOr<double> t = detail::real_arg(target);
    if (!t) return t.error();
    const PyOr<double> a = detail::real_arg(lo);
    if (!a) return a.error();
    const PyOr<double> b = detail::real_arg(hi);
    if (!b) return b.error();
    return detail::float_result(bracket_and_bisect(on_doubles, *t, *a, *b, increasing));
}

}  // namespace

bool is_root_too_large(const PyError& e) { return e.kind == ErrKind::Value && e.msg == too_large().msg; }

PyOr<double> solve_increasing(const RealFunction& f, double target, double lo, double hi) {
    return bracket_and_bisect(f, target, lo, hi, true);
}

PyOr<double> solve_decreasing(const RealFunction& f, double target, double lo, double hi) {
    return bracket_and_bisect(f, target, lo, hi, false);
}

PyResult solve_increasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return solve_on_values(f, target, lo, hi, true);
}

PyResult solve_decreasing(PyValue f, PyValue target, PyValue lo, PyValue hi) {
    return solve_on_values(f, target, lo, hi, false);
}

}  // namespace qv::stats
