// Numbers as figures write them, axis ticks and labels, and the y range of
// a line chart.
#include "figures/scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "figures/charts.h"
#include "text/number.h"

namespace qv {

namespace {

// Every whole number below this limit is held exactly by a double, so it can be written in all its
// digits. At the limit and beyond, a number counts as not whole and is written to significant
// digits.
constexpr double kWholeLimit = 1e15;

bool is_whole(double x) noexcept { return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < kWholeLimit; }

// Zero is returned first so that a negative zero also reads "0". Below kWholeLimit a whole number
// has at most 15 digits, so asking for 17 rounds none away.
std::string whole_text(double x) {
    if (x == 0) return "0";
    return format_sig(x, 17);
}

// x with an exponent and `sig` significant digits, trailing zeros of the
// mantissa dropped: "1.5e-05", "2e+09".
std::string exponent_text(double x, int sig) {
    if (!std::isfinite(x)) return format_sig(x, sig);
    if (x == 0) return "0";
    sig = std::clamp(sig, 1, 17);
    char buf[64];
    // The precision counts digits after the point, hence sig - 1: 0.000015 with sig 2 comes out as
    // "1.5e-05".
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, sig - 1);
    std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    // Zeros are dropped only behind a point, which goes too once nothing follows it: "2.00"
    // becomes "2".
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    const bool neg = !exp.empty() && exp[0] == '-';
    std::size_t i = (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) ? 1 : 0;
    while (i + 1 < exp.size() && exp[i] == '0') ++i;
    std::string digits = exp.substr(i);
    // The exponent keeps at least two digits, so 5 is written "5e+00".
    if (digits.size() < 2) digits = "0" + digits;
    return mant + "e" + (neg ? "-" : "+") + digits;
}

bool has_exponent(const std::string& s) { return s.find('e') != std::string::npos && s != "inf" && s != "-inf"; }

// Equal numbers may share a text; only different numbers with the same text count as a clash.
bool texts_distinct(std::span<const double> xs, const std::vector<std::string>& ts) {
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = i + 1; j < xs.size(); ++j)
            if (ts[i] == ts[j] && xs[i] != xs[j]) return false;
    return true;
}

double pow10i(int p) noexcept { return std::pow(10.0, static_cast<double>(p)); }

// Steps of 1, 2 or 5 times a power of ten, about `want` of them over [lo, hi].
std::vector<double> linear_ticks(double lo, double hi, bool whole, std::size_t want) {
    std::vector<double> out;
    const double span = hi - lo;
    // An empty, reversed or non-finite span has no usable step, so the caller gets one tick at lo.
    if (!(std::isfinite(span) && span > 0)) {
        out.push_back(lo);
        return out;
    }
    const double raw = span / static_cast<double>(want);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // f is the raw step's leading part, from 1 up to 10, and is rounded to 1, 2, 5 or 10. Over [0,
    // 7] with want 5 the raw step 1.4 gives step 1 and eight ticks; over [0, 10] the raw step 2
    // stays 2 and gives six.
    const double f = raw / magnitude;
    const double nice = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
    double step = magnitude * nice;
    // Steps under 1 would put fractions on a whole-number axis; from 1 up the steps are whole
    // already.
    if (whole) step = std::max(step, 1.0);
    const double first = std::ceil(lo / step);
    const double eps = step * 1e-9;
    for (double k = 0; out.size() < 12; ++k) {
        // Each tick from its own multiple, so that no rounding piles up.
        const double t = (first + k) * step;
        // The tolerance keeps a last tick that rounding pushed just above hi.
        if (!(t <= hi + eps)) break;
        // Rounding residue around zero, and a negative zero from ceil, become plain 0.
        out.push_back(std::fabs(t) < eps ? 0.0 : t);
    }
    return out;
}

}  // namespace

std::string figure_number(double x) {
    if (!std::isfinite(x)) return format_sig(x, 4);
    // Negative zero keeps its sign here, unlike in whole_text.
    if (is_whole(x)) return std::signbit(x) && x == 0 ? "-0" : whole_text(x);
    const double a = std::fabs(x);
    if (a >= 1000 && a < kWholeLimit) {
        // Counts the digits before the point, then asks for one more: 1067.12 has four, so five
        // significant digits give "1067.1".
        const int digits = static_cast<int>(std::floor(std::log10(a))) + 1;
        return format_sig(x, digits + 1);
    }
    return format_sig(x, 4);
}

std::vector<std::string> distinct_number_texts(std::span<const double> xs) {
    std::vector<std::string> out;
    // An empty list stays all whole and returns no texts.
    bool all_whole = true;
    for (double x : xs) all_whole = all_whole && is_whole(x);
    if (all_whole) {
        for (double x : xs) out.push_back(whole_text(x));
        return out;
    }
    // Enough digits to place each number within about a hundredth of the
    // smallest gap between them, and never fewer than 4.
    double largest = 0, gap = INFINITY;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (std::isfinite(xs[i])) largest = std::max(largest, std::fabs(xs[i]));
        for (std::size_t j = i + 1; j < xs.size(); ++j) {
            const double d = std::fabs(xs[i] - xs[j]);
            if (d > 0 && std::isfinite(d)) gap = std::min(gap, d);
        }
    }
    int first = 4;
    if (std::isfinite(gap) && largest > 0)
        first = std::clamp(static_cast<int>(std::ceil(std::log10(largest / gap))) + 2, 4, 15);
    // The digits chosen above are only a start: each round rewrites all texts with one digit more
    // until no two different numbers read alike.
    for (int sig = first; sig <= 17; ++sig) {
        out.clear();
        bool exponent = false;
        for (double x : xs) {
            // Whole numbers under a million keep all their digits even when sig is smaller, so
            // 12345 is not rounded at 4 digits.
            out.push_back(is_whole(x) && std::fabs(x) < 1e6 ? whole_text(x) : format_sig(x, sig));
            exponent = exponent || has_exponent(out.back());
        }
        // One exponent among the texts turns the others to that notation too, except zero and
        // non-finite values.
        if (exponent)
            for (std::size_t i = 0; i < xs.size(); ++i)
                if (xs[i] != 0 && std::isfinite(xs[i])) out[i] = exponent_text(xs[i], sig);
        if (texts_distinct(xs, out)) return out;
    }
    return out;
}

std::string user_number_text(double x, std::string_view typed) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
    std::string_view digits = typed;
    // from_chars does not accept a leading plus, so it is removed, and the returned text lacks it
    // as well.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (!digits.empty() && digits.size() <= 40) {
        double read = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), read);
        // The whole text must be consumed and must equal x. "1.50" for 1.5 is kept as typed, while
        // "1.5 m" stops early and falls through to "1.5".
        if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && read == x) return std::string(digits);
    }
    if (is_whole(x)) return whole_text(x);
    if (!std::isfinite(x)) return format_sig(x, 4);
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as exactly x.
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

std::vector<double> axis_ticks(const AxisScale& a) {
    if (!a.log) return linear_ticks(a.lo, a.hi, a.whole, 5);
    std::vector<double> out;
    if (!(a.lo > 0 && a.hi > a.lo && std::isfinite(a.hi))) {
        out.push_back(a.lo);
        return out;
    }
    const double lo_d = std::log10(a.lo), hi_d = std::log10(a.hi);
    const double eps = 1e-9;
    if (hi_d - lo_d < 3) {
        // Few decades: 1, 2 and 5 of each.
        for (int p = static_cast<int>(std::floor(lo_d)); p <= static_cast<int>(std::ceil(hi_d)); ++p)
            for (double m : {1.0, 2.0, 5.0}) {
                const double t = m * pow10i(p);
                // The loops also visit decades partly outside the axis, so each tick is checked
                // against both ends. An axis from 3 to 400 keeps 5, 10, 20, 50, 100 and 200.
                if (t >= a.lo * (1 - eps) && t <= a.hi * (1 + eps) && (!a.whole || t >= 1)) out.push_back(t);
            }
        if (out.size() >= 2) return out;
        // Within less than a factor of 2.5: plain steps, placed on the log axis.
        return linear_ticks(a.lo, a.hi, a.whole, 4);
    }
    // The tolerance keeps an end that lies on a power of ten when its logarithm is slightly off.
    const int first = static_cast<int>(std::ceil(lo_d - eps)), last = static_cast<int>(std::floor(hi_d + eps));
    const int count = last - first + 1;
    // More than seven decades are thinned to at most six ticks: 1e-6 to 1e6 has 13 decades, so the
    // stride is 3 and the ticks are 1e-6, 1e-3, 1, 1e3 and 1e6.
    const int stride = count <= 7 ? 1 : (count + 5) / 6;
    // Counting down fixes a tick on the top decade whatever the stride; the reverse restores
    // ascending order.
    for (int p = last; p >= first; p -= stride) out.push_back(pow10i(p));
    std::reverse(out.begin(), out.end());
    // The top decade gets a tick of its own when the axis runs far into it.
    if (stride == 1 && a.hi >= 5 * pow10i(last) * (1 - eps)) out.push_back(5 * pow10i(last));
    return out;
}

std::vector<std::string> tick_labels(const AxisScale& a, const std::vector<double>& ticks) {
    if (a.log) {
        bool decades = true, positional = true;
        for (double t : ticks) {
            // m is the tick's leading factor. The small addition stops a logarithm just under a
            // whole number from choosing the decade below.
            const double m = t / pow10i(static_cast<int>(std::floor(std::log10(t) + 1e-9)));
            const double r = std::round(m);
            decades = decades && std::fabs(m - r) < 1e-6 && (r == 1 || r == 2 || r == 5);
            positional = positional && t >= 1e-4 && t < 1e6;
        }
        if (decades) {
            std::vector<std::string> out;
            // One tick outside 1e-4 to 1e6 puts the whole axis in exponents; one digit is enough
            // because the factors are 1, 2 or 5.
            for (double t : ticks) out.push_back(positional ? format_sig(t, 6) : exponent_text(t, 1));
            return out;
        }
    }
    return distinct_number_texts(ticks);
}

namespace {

std::size_t longest(const std::vector<std::string>& xs) {
    std::size_t n = 0;
    for (const std::string& x : xs) n = std::max(n, x.size());
    return n;
}

// Distinct texts all written with an exponent.
std::vector<std::string> exponent_texts(const std::vector<double>& xs) {
    for (int sig = 1; sig <= 17; ++sig) {
        std::vector<std::string> out;
        for (double x : xs) out.push_back(exponent_text(x, sig));
        if (texts_distinct(xs, out)) return out;
    }
    return distinct_number_texts(xs);
}

}  // namespace

FittedTickLabels fitted_tick_labels(const AxisScale& a, const std::vector<double>& ticks, std::size_t max_chars) {
    FittedTickLabels out{tick_labels(a, ticks), {}};
    if (longest(out.labels) <= max_chars) return out;
    std::vector<std::string> e = exponent_texts(ticks);
    if (longest(e) <= max_chars) {
        out.labels = std::move(e);
        return out;
    }
    // An offset suits only linear axes with several ticks, so here the labels stay longer than
    // max_chars.
    if (a.log || ticks.size() < 2) return out;
    // A round offset a thousand spans wide, near the middle tick.
    const double span = ticks.back() - ticks.front();
    if (!(span > 0) || !std::isfinite(span)) return out;
    // Ticks from 100000000.1 to 100000000.5 span 0.4, so the unit is 1000 and the offset
    // 100000000, which leaves labels 0.1 to 0.5.
    const double unit = std::pow(10.0, std::ceil(std::log10(span * 1000)));
    const double offset = std::round(ticks[ticks.size() / 2] / unit) * unit;
    if (offset == 0 || !std::isfinite(offset)) return out;
    std::vector<double> rest;
    for (double t : ticks) rest.push_back(t - offset);
    std::vector<std::string> r = distinct_number_texts(rest);
    if (longest(r) > max_chars) r = exponent_texts(rest);
    out.labels = std::move(r);
    const std::vector<std::string> o = distinct_number_texts(std::vector<double>{offset});
    // The title shows what was subtracted. A negative offset reads as " + " with its own minus
    // sign cut off.
    out.title_suffix = offset < 0 ? " + " + o.front().substr(1) : " \u2212 " + o.front();
    return out;
}

void widen_and_pad(double& lo, double& hi, double pad) {
    if (lo >= hi || !std::isfinite(hi - lo)) {
        const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    // Taken before either end moves, so both sides get the same padding. With lo = hi = 50 the
    // range first becomes 45 to 55, and a pad of 0.06 makes it 44.4 to 55.6.
    const double p = (hi - lo) * pad;
    lo -= p;
    hi += p;
}

YRange line_chart_y_range(const std::vector<std::vector<ChartPoint>>& series, const double* mark_y) {
    std::vector<double> ys;
    for (const auto& s : series)
        for (const ChartPoint& p : s)
            if (p.present && !std::isnan(p.y)) ys.push_back(p.y);
    if (mark_y && !std::isnan(*mark_y)) ys.push_back(*mark_y);
    YRange r;
    if (ys.empty()) {
        r.lo = -1.12;
        r.hi = 1.12;
        return r;
    }
    double mn = ys.front(), mx = ys.front();
    for (double y : ys) mn = std::min(mn, y), mx = std::max(mx, y);
    // Requiring a positive minimum keeps the division and the logarithms valid. The factor 1.3 at
    // each end does the padding, and no point is left out.
    if (mn > 0 && mx / mn > 1000) {
        r.log = true;
        r.lo = mn / 1.3;
        r.hi = mx * 1.3;
        return r;
    }
    double lo = mn, hi = mx;
    const std::size_t n = ys.size();
    if (n > 9) {
        std::vector<double> sorted = ys;
        sort_ascending(sorted);
        const double p10 = sorted[n / 10], p90 = sorted[(9 * n) / 10];
        // Trimming starts when the full range exceeds eight times the middle spread. With values
        // from 0 to 100, p10 = 1 and p90 = 9, 100 exceeds 64 and the range becomes 0 to 17.
        if (p10 < p90 && mx - mn > 8 * (p90 - p10)) {
            lo = std::max(mn, p10 - (p90 - p10));
            hi = std::min(mx, p90 + (p90 - p10));
            // The marked y is never trimmed away.
            if (mark_y && !std::isnan(*mark_y)) lo = std::min(lo, *mark_y), hi = std::max(hi, *mark_y);
            // Only an isolated point stays out: a point beyond the range with a
            // neighbour beyond it on the same side belongs to a run that the
            // range must show (a narrow peak, a step, a tail).
            const double glo = lo, ghi = hi;
            for (const auto& s : series)
                for (std::size_t i = 0; i < s.size(); ++i) {
                    const ChartPoint& p = s[i];
                    if (!p.present || std::isnan(p.y)) continue;
                    auto beyond = [&](const ChartPoint& q, int side) {
                        return q.present && !std::isnan(q.y) && (side > 0 ? q.y > ghi : q.y < glo);
                    };
                    const int side = p.y > ghi ? 1 : p.y < glo ? -1 : 0;
                    if (side == 0) continue;
                    // A gap is not beyond either side, so it separates neighbours and breaks a
                    // run.
                    const bool run = (i > 0 && beyond(s[i - 1], side)) || (i + 1 < s.size() && beyond(s[i + 1], side));
                    if (run) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
                }
        }
    }
    widen_and_pad(lo, hi, 0.06);
    r.lo = lo;
    r.hi = hi;
    // Counted after padding, so a trimmed point that the padding brings back inside is not
    // reported.
    for (const auto& s : series)
        for (const ChartPoint& q : s)
            if (q.present && !std::isnan(q.y) && (q.y < r.lo || q.y > r.hi)) ++r.left_out;
    return r;
}

}  // namespace qv
