#include "numerics/quantiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::steps;

namespace {

// The data in sorted order, read by position. A List or Tuple of Floats
// without NaN is never sorted: each position read is found by selection,
// and a zero found there takes the sign of the zero that sorted()'s stable
// sort puts there (zeros of both signs compare equal and keep their order).
// Any other data go through sorted().
class SortedData {
public:
    static PyOr<SortedData> of(const PyValue& values) {
        SortedData d;
        if (d.select_from(values)) return d;
        PyResult xs = builtin_sorted(values, false);
        if (!xs.ok()) return std::move(xs.error());
        d.sorted_ = xs.take();
        return d;
    }

    PyResult len() const {
        if (selecting_) return int_value(static_cast<int64_t>(size_));
        return builtin_len(sorted_);
    }

    PyResult at(const PyValue& index) {
        if (!selecting_) return getitem(sorted_, index);
        const int64_t n = static_cast<int64_t>(size_);
        if (!index.is(Tag::Int)) {
            // Not a plain position: the runtime reads it from the sorted list.
            PyResult xs = builtin_sorted(values_, false);
            if (!xs.ok()) return xs;
            return getitem(xs.value(), index);
        }
        int64_t k = index.as_int();
        if (k < 0) k += n;
        if (k < 0 || k >= n) return index_error();
        return real_value(order_statistic(static_cast<std::size_t>(k)));
    }

    // Data of Floats without NaN, whose positions are read as doubles.
    bool selecting() const { return selecting_; }
    int64_t size() const { return static_cast<int64_t>(size_); }
    // The item at position k (0 <= k < size()) of the stably sorted data.
    double at_position(int64_t k) { return order_statistic(static_cast<std::size_t>(k)); }

private:
    bool select_from(const PyValue& values) {
        if (!values.is(Tag::List) && !values.is(Tag::Tuple)) return false;
        const std::vector<PyValue>& items = values.is(Tag::List) ? values.list_items() : values.tuple_items();
        if (items.empty()) return false;
        for (const PyValue& v : items)
            if (!v.is(Tag::Float) || std::isnan(v.as_float())) return false;
        values_ = values;
        size_ = items.size();
        selecting_ = true;
        return true;
    }

    const std::vector<PyValue>& items() const {
        return values_.is(Tag::List) ? values_.list_items() : values_.tuple_items();
    }

    // The item at position k of the stably sorted data.
    double order_statistic(std::size_t k) {
        if (work_.empty()) {
            work_.reserve(size_);
            for (const PyValue& v : items()) work_.push_back(v.as_float());
        }
        std::nth_element(work_.begin(), work_.begin() + static_cast<std::ptrdiff_t>(k), work_.end());
        const double x = work_[k];
        if (x != 0.0) return x;
        // Position k holds the (k - below)-th zero of the data, counted in their order.
        std::size_t below = 0;
        for (const PyValue& v : items()) below += v.as_float() < 0.0;
        std::size_t nth = k - below;
        for (const PyValue& v : items()) {
            if (v.as_float() != 0.0) continue;
            if (nth == 0) return v.as_float();
            --nth;
        }
        return x;  // not reached: position k holds a zero
    }

    bool selecting_ = false;
    std::size_t size_ = 0;
    std::vector<double> work_;  // the data as doubles, reordered by the selections
    PyValue values_;            // the caller's data, when selecting
    PyValue sorted_;            // sorted(), when not
};

}  // namespace

namespace {

// The quantile of Float data at a Float q, on doubles: n is far inside the
// doubles, so n - 1 and n + 1 are exact and compare with h exactly.
PyResult quantile_of_floats(SortedData& xs, double q, bool linear) {
    const int64_t n = xs.size();
    double h;
    if (linear) {
        if (!steps(2)) return work_limit_error();
        h = static_cast<double>(n - 1) * q;
    } else {
        if (!steps(3)) return work_limit_error();
        h = static_cast<double>(n + 1) * q - 1.0;
    }
    if (!steps(1)) return work_limit_error();
    if (h <= 0.0) return real_value(xs.at_position(0));
    if (!steps(2)) return work_limit_error();
    if (static_cast<double>(n - 1) <= h) return real_value(xs.at_position(n - 1));

    // 0 < h < n - 1 here, or h is NaN (from a NaN or infinite q), which
    // math.floor refuses.
    if (std::isnan(h)) return value_error("cannot convert float NaN to integer");
    const int64_t lo = static_cast<int64_t>(std::floor(h));
    const double base = xs.at_position(lo);
    if (!steps(2)) return work_limit_error();
    const double weight = h - static_cast<double>(lo);
    const double next = xs.at_position(lo + 1);
    if (!steps(1)) return work_limit_error();
    const double gap = next - base;
    if (std::isinf(gap)) {
        // Neighbours further apart than the largest double: weigh each end.
        if (!steps(4)) return work_limit_error();
        return real_value((1.0 - weight) * base + weight * next);
    }
    if (!steps(2)) return work_limit_error();
    return real_value(base + weight * gap);
}

}  // namespace

namespace {

Num quantile_body(const PyValue& values, const Num& q, const PyValue& method) {
    SortedData xs = must(SortedData::of(values));
    const bool linear = values_equal(method, make_str("linear"));
    if (xs.selecting() && q.is(Tag::Float)) return quantile_of_floats(xs, q.py().as_float(), linear);
    const Num n = xs.len();
    const Num h = linear ? (n - 1) * q : (n + 1) * q - 1.0;
    if (h <= 0) return xs.at(int_value(0));
    if (n - 1 <= h) return xs.at(int_value(-1));

    const Num lo = to_int(floor(h));
    const Num base = xs.at(lo);
    const Num weight = h - lo;
    const Num next = xs.at(lo + 1);
    const Num base_again = xs.at(lo);
    const Num gap = next - base_again;
    if (std::isinf(detail::peek(gap))) {
        // Neighbours further apart than the largest double: weigh each end.
        const Num low_part = (1.0 - weight) * base;
        return low_part + weight * next;
    }
    return base + weight * gap;
}

Num median_body(const PyValue& values) {
    SortedData xs = must(SortedData::of(values));
    if (xs.selecting()) {
        const int64_t n = xs.size(), half = n / 2;
        if (n % 2 != 0) return xs.at_position(half);
        if (!steps(1)) fail(work_limit_error());
        const double lower = xs.at_position(half - 1);
        const double upper = xs.at_position(half);
        if (!steps(1)) fail(work_limit_error());
        const double sum = lower + upper;
        if (!std::isinf(sum)) {
            if (!steps(1)) fail(work_limit_error());
            return sum / 2.0;
        }
        // The pair's sum leaves the doubles; their halves do not.
        if (!steps(3)) fail(work_limit_error());
        return lower / 2.0 + upper / 2.0;
    }
    const Num n = xs.len();
    const Num odd = n % 2;
    const Num half = floordiv(n, 2);
    if (truthy(odd)) return xs.at(half);
    const Num lower = xs.at(half - 1);
    const Num upper = xs.at(half);
    const Num sum = lower + upper;
    if (!std::isinf(detail::peek(sum))) return sum / 2.0;
    // The pair's sum leaves the doubles; their halves do not.
    const Num half_lower = lower / 2.0;
    return half_lower + upper / 2.0;
}

}  // namespace

PyResult quantile(PyValue values, PyValue q, PyValue method) { return run(quantile_body, values, Num(q), method); }

PyResult median_of(PyValue values) { return run(median_body, values); }

PyValue mean_center() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return list_mean(detail::first_arg(args)); });
}

PyValue median_center() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return median_of(detail::first_arg(args)); });
}

}  // namespace qv::stats
