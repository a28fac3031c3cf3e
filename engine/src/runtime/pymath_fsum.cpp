// math.fsum: exact summation by non-overlapping partial sums (Shewchuk),
// rounded once at the end, with CPython's rules for infinities, NaN and
// overflow.
#include <cmath>

#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/pymath.h"

namespace qv {

namespace {

// The exact road's answer: the sum rounded once. The partial sums give -0.0
// only when every item is -0.0.
double exact_result(const FixedPointSum& sum, bool negative_zeros) {
    const double r = sum.rounded();
    return r == 0.0 && negative_zeros ? -0.0 : r;
}

}  // namespace

void FsumAccumulator::clear() {
    partials_.clear();
    special_ = 0.0;
    inf_sum_ = 0.0;
    overflow_ = false;
    count_ = 0;
    magnitude_ = 0.0;
    negative_zeros_ = true;
    exact_ = false;
    exact_sum_.reset();
    at_entry_.clear();
    seen_.clear();
}

void FsumAccumulator::enter_exact() {
    exact_ = true;
    exact_sum_.emplace();
    for (double p : partials_) exact_sum_->add(p);
    at_entry_ = partials_;
}

void FsumAccumulator::leave_exact() {
    exact_ = false;
    exact_sum_.reset();
    partials_ = std::move(at_entry_);
    at_entry_ = {};
    std::vector<double> seen = std::move(seen_);
    seen_ = {};
    for (double x : seen) add_partial(x);
}

void FsumAccumulator::add_partial(double x) {
    if (!exact_sum_ && count_ < kExactAfter) {
        magnitude_ += std::fabs(x);
        negative_zeros_ = negative_zeros_ && x == 0.0 && std::signbit(x);
        ++count_;
    }
    if (overflow_) return;
    double xsave = x;
    size_t i = 0;
    for (double y : partials_) {
        double big = std::fabs(y) > std::fabs(x) ? y : x;
        double small = std::fabs(y) > std::fabs(x) ? x : y;
        double hi = x + y;
        double lo = small - (hi - big);
        if (lo != 0.0) partials_[i++] = lo;
        x = hi;
    }
    partials_.resize(i);
    if (std::isfinite(x)) {
        partials_.push_back(x);
        if (count_ == kExactAfter && magnitude_ <= kExactLimit) {
            ++count_;  // once only
            enter_exact();
        }
        return;
    }
    // A non-finite running sum: either an item was infinite or NaN, or the
    // finite items overflowed, which the partials cannot represent.
    if (std::isfinite(xsave)) {
        overflow_ = true;
        return;
    }
    if (std::isinf(xsave)) inf_sum_ += xsave;
    special_ += xsave;
    partials_.clear();
}

PyResult FsumAccumulator::result() const {
    if (exact_) return PyValue::real(exact_result(*exact_sum_, negative_zeros_));
    if (overflow_) return overflow_error();
    if (special_ != 0.0) {
        if (std::isnan(inf_sum_)) return value_error("-inf + inf in fsum");
        return PyValue::real(special_);
    }
    size_t n = partials_.size();
    if (n == 0) return PyValue::real(0.0);
    double hi = partials_[--n];
    double lo = 0.0;
    while (n > 0) {
        double x = hi;
        double y = partials_[--n];
        hi = x + y;
        double yr = hi - x;
        lo = y - yr;
        if (lo != 0.0) break;
    }
    // Round half to even correctly: when the discarded part is exactly half
    // an ulp and the partial below points the same way, round away.
    if (n > 0 && ((lo < 0.0 && partials_[n - 1] < 0.0) || (lo > 0.0 && partials_[n - 1] > 0.0))) {
        double y = lo * 2.0;
        double x = hi + y;
        double yr = x - hi;
        if (y == yr) hi = x;
    }
    return PyValue::real(hi);
}

PyResult fsum_doubles(std::span<const double> items) {
    // One pass into fixed point; the magnitudes tell afterwards whether that
    // is the sum fsum gives (an infinity or NaN fails the test too, and only
    // leaves harmless digits behind).
    FixedPointSum sum;
    double magnitude = 0.0;
    bool negative_zeros = !items.empty();
    for (double x : items) {
        magnitude += std::fabs(x);
        sum.add(x);
        negative_zeros = negative_zeros && x == 0.0 && std::signbit(x);
    }
    if (magnitude <= FsumAccumulator::kExactLimit) return PyValue::real(exact_result(sum, negative_zeros));
    FsumAccumulator acc;
    for (double x : items) {
        acc.add(x);
        if (acc.overflowed()) break;
    }
    return acc.result();
}

PyResult math_fsum(const PyValue& iterable) {
    // A List or Tuple is read in place; other iterables through their item list.
    std::vector<PyValue> owned;
    if (!iterable.is(Tag::List) && !iterable.is(Tag::Tuple)) {
        auto got = iter_items(iterable);
        if (!got.ok()) return got.error();
        owned = std::move(got.value());
    }
    const std::vector<PyValue>& items =
        iterable.is(Tag::List) ? iterable.list_items() : iterable.is(Tag::Tuple) ? iterable.tuple_items() : owned;
    // Floats only, finite and far from overflow: summed exactly in place, in
    // one pass as fsum_doubles does.
    FixedPointSum sum;
    double magnitude = 0.0;
    bool plain = true;
    bool negative_zeros = !items.empty();
    for (const PyValue& item : items) {
        if (!item.is(Tag::Float)) {
            plain = false;
            break;
        }
        const double x = item.as_float();
        magnitude += std::fabs(x);
        sum.add(x);
        negative_zeros = negative_zeros && x == 0.0 && std::signbit(x);
    }
    if (plain && magnitude <= FsumAccumulator::kExactLimit) return PyValue::real(exact_result(sum, negative_zeros));
    FsumAccumulator acc;
    for (const PyValue& item : items) {
        auto d = to_f64(item);
        if (!d.ok()) return d.error();
        acc.add(d.value());
        if (acc.overflowed()) break;  // later items are not read, as in CPython
    }
    return acc.result();
}

}  // namespace qv
