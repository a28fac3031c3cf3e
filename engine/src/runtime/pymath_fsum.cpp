// math.fsum: exact summation by non-overlapping partial sums (Shewchuk),
// rounded once at the end, with CPython's rules for infinities, NaN and
// overflow.
#include <algorithm>
#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/pymath.h"

namespace qv {

void FsumAccumulator::clear() {
    partials_.clear();
    special_ = 0.0;
    inf_sum_ = 0.0;
    overflow_ = false;
    count_ = 0;
    exact_ = false;
    exact_sum_.reset();
    at_entry_.clear();
    seen_.clear();
}

void FsumAccumulator::enter_exact() {
    // The partials hold the items so far exactly, and their signed zeros as
    // the items' (-0.0 only after -0.0 items alone).
    if (overflow_ || special_ != 0.0) return;
    exact_sum_.emplace();
    for (double p : partials_) exact_sum_->add(p);
    if (!exact_sum_->fits()) {
        exact_sum_.reset();
        return;
    }
    exact_ = true;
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
    if (exact_) return PyValue::real(exact_sum_->result());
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
    // One pass into ExactFsum; whether it fits is known afterwards (an
    // infinity or NaN only leaves harmless digits behind).
    ExactFsum exact;
    exact.add_all(items, [](double x) { return x; });
    if (exact.fits()) return PyValue::real(exact.result());
    FsumAccumulator acc;
    for (double x : items) {
        acc.add(x);
        if (acc.overflowed()) break;
    }
    return acc.result();
}

namespace {

// Four QuickFsum lanes as plain doubles, for the vector kernel.
struct DotLanes {
    double sum[4] = {};
    double errors[4] = {};
    double error_magnitude[4] = {};
    double magnitude[4] = {};
};

#if defined(__x86_64__)
// QuickFsum's parts, one sum a lane.
struct Lanes {
    __m256d sum, errors, error_magnitude, magnitude;
};

// add_product(x, y, sign) on each lane, flip holding the sign.
__attribute__((target("avx,fma"), always_inline)) inline void add_product_lanes(Lanes& s, __m256d x, __m256d y,
                                                                                 __m256d flip, __m256d no_sign) {
    const __m256d xy = _mm256_mul_pd(x, y);
    const __m256d p = _mm256_mul_pd(flip, xy);
    const __m256d f = _mm256_mul_pd(flip, _mm256_fmsub_pd(x, y, xy));
    const __m256d t = _mm256_add_pd(s.sum, p);
    const __m256d z = _mm256_sub_pd(t, s.sum);
    const __m256d err = _mm256_add_pd(_mm256_sub_pd(s.sum, _mm256_sub_pd(t, z)), _mm256_sub_pd(p, z));
    s.sum = t;
    s.errors = _mm256_add_pd(s.errors, _mm256_add_pd(err, f));
    const __m256d abs_f = _mm256_and_pd(f, no_sign);
    s.error_magnitude = _mm256_add_pd(s.error_magnitude, _mm256_add_pd(_mm256_and_pd(err, no_sign), abs_f));
    s.magnitude = _mm256_add_pd(s.magnitude, _mm256_add_pd(_mm256_and_pd(p, no_sign), abs_f));
}

// add_product's steps on four pairs at once; returns how many pairs it took
// (a multiple of four).
__attribute__((target("avx,fma"))) size_t dot_lanes_fma(const double* a, const double* b, size_t n, double sign,
                                                        DotLanes& out) {
    const __m256d flip = _mm256_set1_pd(sign);
    const __m256d no_sign = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    Lanes s{_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
    size_t i = 0;
    for (; i + 4 <= n; i += 4) add_product_lanes(s, _mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i), flip, no_sign);
    _mm256_storeu_pd(out.sum, s.sum);
    _mm256_storeu_pd(out.errors, s.errors);
    _mm256_storeu_pd(out.error_magnitude, s.error_magnitude);
    _mm256_storeu_pd(out.magnitude, s.magnitude);
    return i;
}

// residual_rows' steps on rows [0, n) four at a time; returns how many rows
// it took (a multiple of four).
__attribute__((target("avx,fma"))) size_t residual_lanes_fma(const double* start, const double* const* columns,
                                                             const double* coef, size_t k, size_t n,
                                                             double* out, unsigned char* declined) {
    const __m256d no_sign = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256d minus = _mm256_set1_pd(-1.0);
    const double roundings = 1.0 + 2.0 * static_cast<double>(k);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        // add(start): the first sum is 0.0 + start, its error taken as add takes it.
        const __m256d zero = _mm256_setzero_pd();
        const __m256d x = _mm256_loadu_pd(start + i);
        const __m256d first = _mm256_add_pd(zero, x);
        const __m256d z0 = _mm256_sub_pd(first, zero);
        const __m256d err0 = _mm256_add_pd(_mm256_sub_pd(zero, _mm256_sub_pd(first, z0)), _mm256_sub_pd(x, z0));
        Lanes s{first, _mm256_add_pd(zero, err0), _mm256_add_pd(zero, _mm256_and_pd(err0, no_sign)),
                _mm256_add_pd(zero, _mm256_and_pd(x, no_sign))};
        for (size_t j = 0; j < k; ++j)
            add_product_lanes(s, _mm256_loadu_pd(columns[j] + i), _mm256_set1_pd(coef[j]), minus, no_sign);
        const __m256d sum = s.sum, errors = s.errors, error_magnitude = s.error_magnitude, magnitude = s.magnitude;
        // QuickFsum::result's tests on each lane, as masks; keep the two alike.
        const __m256d exact = _mm256_cmp_pd(error_magnitude, zero, _CMP_EQ_OQ);
        const __m256d bound = _mm256_mul_pd(_mm256_mul_pd(error_magnitude, _mm256_set1_pd(roundings + 1.0)),
                                            _mm256_set1_pd(0x1p-52));
        const __m256d pad = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(2.0), bound),
                                          _mm256_mul_pd(_mm256_and_pd(errors, no_sign), _mm256_set1_pd(0x1p-51)));
        const __m256d low = _mm256_add_pd(sum, _mm256_sub_pd(errors, pad));
        const __m256d high = _mm256_add_pd(sum, _mm256_add_pd(errors, pad));
        const __m256d wide = _mm256_or_pd(_mm256_cmp_pd(error_magnitude, _mm256_set1_pd(0x1p-900), _CMP_LT_OQ),
                                          _mm256_or_pd(_mm256_cmp_pd(low, high, _CMP_NEQ_UQ),
                                                       _mm256_cmp_pd(low, zero, _CMP_EQ_OQ)));
        const __m256d zero_sum = _mm256_cmp_pd(sum, zero, _CMP_EQ_OQ);
        const __m256d too_large = _mm256_cmp_pd(magnitude, _mm256_set1_pd(ExactFsum::kExactLimit), _CMP_NLE_UQ);
        const __m256d no = _mm256_or_pd(too_large, _mm256_blendv_pd(wide, zero_sum, exact));
        const __m256d value = _mm256_blendv_pd(low, sum, exact);
        alignas(32) double lane_value[4];
        _mm256_store_pd(lane_value, value);
        const int mask = _mm256_movemask_pd(no);
        for (int l = 0; l < 4; ++l) {
            declined[i + l] = (mask >> l) & 1;
            if (!((mask >> l) & 1)) out[i + l] = lane_value[l];
        }
    }
    return i;
}

const bool kHasFma = __builtin_cpu_supports("avx") && __builtin_cpu_supports("fma");
#endif

}  // namespace

void QuickFsum::add_dot(std::span<const double> a, std::span<const double> b, double sign) noexcept {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
#if defined(__x86_64__)
    if (kHasFma) {
        DotLanes lanes;
        i = dot_lanes_fma(a.data(), b.data(), n, sign, lanes);
        for (int l = 0; l < 4 && i > 0; ++l) {
            QuickFsum lane;
            lane.sum_ = lanes.sum[l];
            lane.errors_ = lanes.errors[l];
            lane.error_magnitude_ = lanes.error_magnitude[l];
            lane.magnitude_ = lanes.magnitude[l];
            lane.roundings_ = 2.0 * static_cast<double>(i / 4);
            merge(lane);
        }
    }
#endif
    for (; i < n; ++i) add_product(a[i], b[i], sign);
}

void QuickFsum::residual_rows(std::span<const double> start, std::span<const double* const> columns,
                              std::span<const double> coef, double* out, unsigned char* declined) noexcept {
    const size_t n = start.size(), k = std::min(columns.size(), coef.size());
    size_t i = 0;
#if defined(__x86_64__)
    if (kHasFma) i = residual_lanes_fma(start.data(), columns.data(), coef.data(), k, n, out, declined);
#endif
    for (; i < n; ++i) {
        QuickFsum quick;
        quick.add(start[i]);
        for (size_t j = 0; j < k; ++j) quick.add_product(columns[j][i], coef[j], -1.0);
        const std::optional<double> r = quick.result();
        declined[i] = r ? 0 : 1;
        if (r) out[i] = *r;
    }
}

PyResult math_fsum(const PyValue& iterable) {
    std::vector<PyValue> owned;
    auto in_place = items_in_place(iterable, owned);
    if (!in_place.ok()) return std::move(in_place.error());
    const std::vector<PyValue>& items = **in_place;
    // Floats only that fit ExactFsum: summed in place.
    if (std::all_of(items.begin(), items.end(), [](const PyValue& v) { return v.is(Tag::Float); })) {
        ExactFsum exact;
        exact.add_all(items, [](const PyValue& v) { return v.as_float(); });
        if (exact.fits()) return PyValue::real(exact.result());
    }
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
