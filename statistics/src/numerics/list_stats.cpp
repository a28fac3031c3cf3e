#include "numerics/list_stats.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "exact/exact.h"
#include "runtime/fixed_sum.h"

namespace qv::stats {


namespace {

// An exact sum of products of finite doubles, held as num * 2^exp.
class ExactSum {
public:
    void add(double a, double b) {
        if (a == 0.0 || b == 0.0) return;
        int ea = 0, eb = 0;
        ExactInt ma(static_cast<int64_t>(std::ldexp(std::frexp(a, &ea), 53)));
        ExactInt mb(static_cast<int64_t>(std::ldexp(std::frexp(b, &eb), 53)));
        add_scaled(ma * mb, static_cast<int64_t>(ea) + eb - 106);
    }
    bool is_zero() const { return num_.is_zero(); }
    // this / other, rounded once; other is not zero.
    double ratio(const ExactSum& other) const {
        ExactInt n = num_, d = other.num_;
        if (d.sign() < 0) {
            n = -n;
            d = -d;
        }
        if (exp_ >= other.exp_) return exact_ratio_to_double(n.shl(static_cast<uint64_t>(exp_ - other.exp_)), d);
        return exact_ratio_to_double(n, d.shl(static_cast<uint64_t>(other.exp_ - exp_)));
    }

private:
    void add_scaled(ExactInt m, int64_t at) {
        if (num_.is_zero()) {
            num_ = std::move(m);
            exp_ = at;
        } else if (at >= exp_) {
            num_ = num_ + m.shl(static_cast<uint64_t>(at - exp_));
        } else {
            num_ = num_.shl(static_cast<uint64_t>(exp_ - at)) + m;
            exp_ = at;
        }
    }
    ExactInt num_;
    int64_t exp_ = 0;
};

// The exact sum of `count` finite values over their count, rounded once;
// nullopt when the sum is zero or there are no values.
std::optional<double> quotient_of(const FixedPointSum& top, size_t count) {
    if (const std::optional<double> quick = top.rounded_quotient(count)) return quick;
    ExactInt n = top.numerator();
    if (n.is_zero() || count == 0) return std::nullopt;
    const ExactInt divisor(static_cast<int64_t>(count));
    return exact_ratio_to_double(n, divisor.shl(FixedPointSum::kBias));
}

// sum(w * x) / sum(w) over finite doubles, rounded once; nullopt when an item
// is not finite or a sum is zero (the caller keeps its float rules then).
PyOr<std::optional<double>> exact_weighted_mean(const std::vector<PyValue>& xs, const std::vector<PyValue>* ws) {
    if (!ws) {
        // Every weight is 1: the sum of the values over their count.
        FixedPointSum top;
        for (const PyValue& item : xs) {
            double x;
            if (item.is(Tag::Float)) {
                x = item.as_float();
            } else {
                auto got = to_f64(item);
                if (!got.ok()) return std::move(got.error());
                x = got.value();
            }
            if (!std::isfinite(x)) return std::optional<double>();
            top.add(x);
        }
        return quotient_of(top, xs.size());
    }
    ExactSum top, bottom;
    for (size_t i = 0; i < xs.size(); ++i) {
        auto x = to_f64(xs[i]);
        if (!x.ok()) return std::move(x.error());
        double w = 1.0;
        auto wi = to_f64((*ws)[i]);
        if (!wi.ok()) return std::move(wi.error());
        w = wi.value();
        if (!std::isfinite(x.value()) || !std::isfinite(w)) return std::optional<double>();
        top.add(x.value(), w);
        bottom.add(w, 1.0);
    }
    if (top.is_zero() || bottom.is_zero()) return std::optional<double>();
    return std::optional<double>(top.ratio(bottom));
}

}  // namespace

namespace {

Num mean_body(const PyValue& values) {
    // The exact sum of the doubles divided by n, rounded once: the mean of
    // equal values is that value, so deviations from it are exactly zero.
    std::vector<PyValue> owned;
    const std::vector<PyValue>& items = *must(items_in_place(values, owned));
    if (const std::optional<double> exact = must(exact_weighted_mean(items, nullptr))) {
        // The one division counts one step, as the float division would.
        if (!count_work_step()) fail(work_limit_error());
        return *exact;
    }
    // Empty, zero, infinite or NaN: fsum's rules, then the division.
    const Num s = math_fsum(values);
    return s / len(values);
}

}  // namespace

PyResult list_mean(PyValue values) { return run(mean_body, values); }

PyResult mean_of_doubles(std::span<const double> xs) {
    FixedPointSum top;
    bool finite = true;
    for (const double x : xs) {
        if (!std::isfinite(x)) {
            finite = false;
            break;
        }
        top.add(x);
    }
    if (finite) {
        if (const std::optional<double> mean = quotient_of(top, xs.size())) {
            if (!count_work_step()) return work_limit_error();
            return real_value(*mean);
        }
    }
    // A zero sum, or values past the doubles: the List's own road.
    return list_mean(make_float_list(xs));
}

PyOr<std::optional<MeanAndSum>> mean_and_sum_of_floats(const PyValue& values) {
    if (!values.is(Tag::List)) return std::optional<MeanAndSum>();
    const std::vector<PyValue>& items = values.list_items();
    // The sum fsum would take: the same digits, within its exact limit on
    // the magnitudes' sum. That limit is judged from the largest magnitude
    // and the count (an integer maximum, no chain of floating-point
    // additions).
    FixedPointSum top;
    uint64_t largest = 0;  // the bits of the largest |x|: they order as the magnitudes do
    for (const PyValue& item : items) {
        if (!item.is(Tag::Float)) return std::optional<MeanAndSum>();
        const double x = item.as_float();
        if (!std::isfinite(x)) return std::optional<MeanAndSum>();
        largest = std::max(largest, std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63));
        top.add(x);
    }
    // Every |x| < 2^(e + 1), e its exponent, and there are fewer than 2^w of
    // them: their exact sum is below 2^(e + w + 1). fsum adds them in order,
    // each addition rounded up at most by 2^-53, so for fewer than 2^32 values
    // its sum stays below twice that, within the limit while e + w + 2 <= 1020.
    static_assert(ExactFsum::kExactLimit == 0x1p1020);
    const int e = static_cast<int>(largest >> 52) - 1023;
    const int w = static_cast<int>(std::bit_width(items.size()));
    if (items.size() >= (size_t{1} << 32) || e + w + 2 > 1020) return std::optional<MeanAndSum>();
    const std::optional<double> mean = quotient_of(top, items.size());
    if (!mean) return std::optional<MeanAndSum>();
    if (!count_work_step()) return work_limit_error();
    // Not zero, as the quotient is not: fsum's signed zeros play no part.
    return std::optional<MeanAndSum>(MeanAndSum{*mean, top.rounded()});
}

PyResult exact_weighted_mean(PyValue values, PyValue weights) {
    auto xs = iter_items(values);
    if (!xs.ok()) return std::move(xs.error());
    auto ws = iter_items(weights);
    if (!ws.ok()) return std::move(ws.error());
    if (xs.value().size() != ws.value().size()) return value_error("values and weights must have the same length");
    auto exact = exact_weighted_mean(xs.value(), &ws.value());
    if (!exact.ok()) return std::move(exact.error());
    if (exact.value()) return real_value(*exact.value());
    return PyValue();
}

PyResult sum_squared_deviations(PyValue values) {
    PyResult m = list_mean(values);
    if (!m.ok()) return m;
    return sum_squared_deviations(std::move(values), m.value());
}

PyResult sum_squared_deviations(PyValue values, const PyValue& m) {
    if (values.is(Tag::List) && m.is(Tag::Float)) {
        const std::vector<PyValue>& items = values.list_items();
        bool floats = true;
        for (const PyValue& x : items) floats = floats && x.is(Tag::Float);
        if (floats) {
            // The same steps and powers as the general road below, the
            // squares kept as doubles instead of a List.
            const double centre = m.as_float();
            std::vector<double> squares;
            squares.reserve(items.size());
            for (const PyValue& x : items) {
                if (!count_work_step()) return work_limit_error();
                const PyOr<double> sq = detail::square_of(x.as_float() - centre);
                if (!sq) return sq.error();
                squares.push_back(*sq);
            }
            return fsum_doubles(squares);
        }
    }
    return run([&]() -> Num {
        PyIter it = must(make_iter(values));
        std::vector<PyValue> squares;
        while (OptValue x = iter_next(it)) squares.push_back(pow(Num(*x) - m, 2).py());
        return math_fsum(make_list(std::move(squares)));
    });
}

PyResult list_variance(PyValue values, PyValue ddof) {
    PyResult m = list_mean(values);
    if (!m.ok()) return m;
    return list_variance(std::move(values), std::move(ddof), m.value());
}

PyResult list_variance(PyValue values, PyValue ddof, const PyValue& mean) {
    return run([&]() -> Num {
        const Num ss = sum_squared_deviations(values, mean);
        const Num n = len(values);
        return ss / (n - ddof);
    });
}

bool spread_needs_scaling(const PyResult& variance) {
    if (!variance.ok()) return variance.error().kind == ErrKind::Overflow;
    const PyValue& v = variance.value();
    if (!v.is(Tag::Float)) return false;
    const double d = v.as_float();
    return !(d >= kSmallestUnscaledVariance) || !std::isfinite(d);
}

namespace {

// largest * sqrt(sum(w (d / largest)^2) / divisor), largest the greatest |d|:
// the squares neither overflow nor vanish.
Num scaled_rms_body(const std::vector<PyValue>& deviations, const std::vector<PyValue>& weights,
                    const Num& divisor) {
    Num largest = 0.0;
    for (const PyValue& d : deviations) {
        const Num mag = abs(Num(d));
        if (largest < mag) largest = mag;
    }
    if (largest <= 0.0) return 0.0;
    std::vector<PyValue> squares;
    squares.reserve(deviations.size());
    for (size_t i = 0; i < deviations.size(); ++i) {
        const Num q = Num(deviations[i]) / largest;
        Num sq = q * q;
        if (!weights.empty()) sq = Num(weights[i]) * sq;
        squares.push_back(sq.py());
    }
    const Num total = math_fsum(make_list(std::move(squares)));
    return largest * sqrt(total / divisor);
}

}  // namespace

PyResult scaled_root_mean_square(const std::vector<PyValue>& deviations, const std::vector<PyValue>& weights,
                                 const PyValue& divisor) {
    return run(scaled_rms_body, deviations, weights, Num(divisor));
}

PyResult list_stdev(PyValue values, PyValue ddof) {
    PyResult v = list_variance(values, ddof);
    return list_stdev_from_variance(std::move(values), std::move(ddof), std::move(v));
}

PyResult list_stdev_from_variance(PyValue values, PyValue ddof, PyResult v) {
    return run([&]() -> Num {
        if (!spread_needs_scaling(v)) return sqrt(Num(std::move(v)));
        const Num m = list_mean(values);
        PyIter it = must(make_iter(values));
        std::vector<PyValue> deviations;
        while (OptValue x = iter_next(it)) deviations.push_back((Num(*x) - m).py());
        const Num n = len(values);
        return scaled_rms_body(deviations, {}, n - ddof);
    });
}

Expected<bool> essentially_constant(PyValue se, PyValue scale) {
    auto s = to_f64(se);
    if (!s.ok()) return std::move(s.error());
    auto m = to_f64(scale);
    if (!m.ok()) return std::move(m.error());
    // NaN spread (from infinite data) is left to the caller's own checks.
    bool constant = s.value() == 0.0 || s.value() < 10.0 * DBL_EPSILON * std::fabs(m.value());
    return constant;
}

namespace {

// Whether the values are constant about their mean m (centre as a double):
// the standard error of the mean against m. The deviations are scaled by a
// power of two, so that their squares neither overflow nor vanish whatever
// the size of the data.
Expected<bool> constant_about(std::vector<double> d, double centre, const PyValue& m) {
    double largest = 0.0;
    for (double& v : d) {
        v = v - centre;
        largest = std::fmax(largest, std::fabs(v));
    }
    const size_t n = d.size();
    if (n < 2 || !std::isfinite(largest)) return false;
    if (largest == 0.0) return true;
    int exponent = 0;
    std::frexp(largest, &exponent);
    // A product by the power of two rounds as ldexp does, and it is a
    // plain multiplication while that power is a normal double.
    const bool by_product = exponent >= -1022 && exponent <= 1022;
    const double unit = by_product ? std::ldexp(1.0, -exponent) : 0.0;
    for (double& v : d) {
        const double u = by_product ? v * unit : std::ldexp(v, -exponent);
        v = u * u;
    }
    PyResult sum = fsum_doubles(d);
    if (!sum.ok()) return std::move(sum.error());
    const PyValue ss = sum.take();
    const double n_d = static_cast<double>(n);
    const double se = std::ldexp(std::sqrt(ss.as_float() / (n_d - 1.0) / n_d), exponent);
    return essentially_constant(real_value(se), m);
}

}  // namespace

Expected<bool> list_is_constant(PyValue values) {
    PyResult mean = list_mean(values);
    if (!mean.ok()) return std::move(mean.error());
    const PyValue m = mean.take();
    std::vector<PyValue> owned;
    auto items = items_in_place(values, owned);
    if (!items.ok()) return std::move(items.error());
    auto centre = to_f64(m);
    if (!centre.ok()) return std::move(centre.error());
    std::vector<double> xs;
    xs.reserve((*items)->size());
    for (const PyValue& item : **items) {
        if (!count_work_step()) return work_limit_error();
        auto x = to_f64(item);
        if (!x.ok()) return std::move(x.error());
        xs.push_back(x.value());
    }
    return constant_about(std::move(xs), centre.value(), m);
}

Expected<bool> doubles_are_constant(std::span<const double> xs, const PyValue& mean) {
    auto centre = to_f64(mean);
    if (!centre.ok()) return std::move(centre.error());
    // The steps list_is_constant counts, its mean's division among them.
    if (!count_work_steps(xs.size() + 1)) return work_limit_error();
    return constant_about(std::vector<double>(xs.begin(), xs.end()), centre.value(), mean);
}

PyError constant_data_error(std::string_view subject, std::string_view consequence) {
    std::string msg = "the values of ";
    msg.append(subject).append(" are constant: ").append(consequence);
    return value_error(std::move(msg));
}

namespace {

Num binomial_pmf_body(const Num& k, const Num& n, const Num& p) {
    if (k < 0) return 0.0;
    if (n < k) return 0.0;
    // Log space keeps C(n, k) p^k (1-p)^(n-k) finite for n up to the trial cap.
    const Num log_c = log(math_comb(n, k));
    const Num s = log_c + k * log(p);
    const Num u = n - k;
    return exp(s + u * log1p(-p));
}

}  // namespace

PyResult binomial_pmf(PyValue k, PyValue n, PyValue p) {
    return run(binomial_pmf_body, Num(std::move(k)), Num(std::move(n)), Num(std::move(p)));
}

PyResult p_value_for_alternative(PyValue statistic, PyValue alternative, PyValue upper_tail,
                                 PyValue lower_tail) {
    if (values_equal(alternative, make_str("two-sided"))) {
        return run([&]() -> Num {
            const Num u = detail::call_function(upper_tail, statistic);
            const Num l = detail::call_function(lower_tail, statistic);
            return min_of(1.0, 2.0 * min_of(u, l));
        });
    }
    if (values_equal(alternative, make_str("greater"))) return detail::call_function(upper_tail, statistic);
    return detail::call_function(lower_tail, statistic);
}

}  // namespace qv::stats
