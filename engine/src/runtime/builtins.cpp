// The builtin functions: calls, min/max, sorted, float, int, abs, round,
// sum and zip.
#include "runtime/builtins.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "runtime/builtins_sort.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/text.h"
#include "text/number.h"
#include "text/utf8.h"

namespace qv {

namespace {

PyError not_callable() { return type_error("object is not callable"); }
PyError empty_sequence() { return value_error("min() arg is an empty sequence"); }
PyError nan_to_integer() { return value_error("cannot convert float NaN to integer"); }

// Integer floor of a Rational, with the remainder r = q - floor(q) >= 0.
ExactInt rational_floor(const Rational& q) {
    // For q = -5/2 the floor is -3, where truncation would give -2. builtin_round relies on this:
    // q minus its floor then lies in [0, 1) for negative values too.
    ExactInt fl, rem;
    ExactInt::divmod_floor(q.num(), q.den(), fl, rem);
    return fl;
}

}  // namespace

// ---- Calling ----

PyResult call1(const PyValue& f, const PyValue& x) {
    if (!f.is(Tag::Function)) return not_callable();
    const PyValue args[1] = {x};
    return function_call(f, args);
}

PyResult map_call(const PyValue& f, std::span<const PyValue> items) {
    std::vector<PyValue> out;
    out.reserve(items.size());
    // The callable check sits inside call1, so it runs once per item and an empty span returns an
    // empty list whatever f is.
    for (const PyValue& item : items) {
        PyResult r = call1(f, item);
        if (!r.ok()) return std::move(r.error());
        out.push_back(r.take());
    }
    return make_list(std::move(out));
}

// ---- min and max ----

PyResult builtin_min_max(std::span<const PyValue> args, bool is_max) {
    std::vector<PyValue> candidates;
    // A single argument is taken as the iterable to search, never as a candidate itself. With more
    // arguments, the arguments are the candidates.
    if (args.size() == 1) {
        ItemsResult items = iter_items(args[0]);
        if (!items.ok()) return std::move(items.error());
        candidates = std::move(items.value());
    } else {
        candidates.assign(args.begin(), args.end());
    }
    if (candidates.empty()) return empty_sequence();
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        // The strict comparison is turned round for max, so both directions replace the best only
        // when the new candidate beats it. A tie answers false and keeps the earlier item.
        PyOr<bool> lt = is_max ? op_lt(candidates[best], candidates[i]) : op_lt(candidates[i], candidates[best]);
        if (!lt.ok()) return std::move(lt.error());
        if (lt.value()) best = i;
    }
    // The candidates are this call's own vector, so the winner can be moved out of it.
    return std::move(candidates[best]);
}

PyResult min_max_key(const PyValue& iterable, const PyValue& key) {
    ItemsResult got = iter_items(iterable);
    if (!got.ok()) return std::move(got.error());
    std::vector<PyValue> items = std::move(got.value());
    if (items.empty()) return empty_sequence();
    // This check comes after the empty test, so an empty iterable reports the empty sequence even
    // when the key is not callable.
    if (!key.is(Tag::Function)) return not_callable();
    // The key runs once per item, and the best key is kept so that it need not be computed again
    // for each comparison.
    PyResult best_key = call1(key, items[0]);
    if (!best_key.ok()) return best_key;
    std::size_t best = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        PyResult k = call1(key, items[i]);
        if (!k.ok()) return k;
        PyOr<bool> lt = op_lt(best_key.value(), k.value());
        if (!lt.ok()) return std::move(lt.error());
        if (lt.value()) {
            // The index and its key must change together, since the next comparison uses best_key
            // while the result is taken from items[best].
            best = i;
            best_key = std::move(k);
        }
    }
    return std::move(items[best]);
}

// ---- sorted ----

PyResult builtin_sorted(const PyValue& iterable, bool reverse) {
    ItemsResult got = iter_items(iterable);
    if (!got.ok()) return std::move(got.error());
    std::vector<PyValue> items = std::move(got.value());
    std::optional<PyError> error;
    // sort_less has no way to return a failure to the sort, so it leaves it in `error`. That must
    // be looked at before the items are used, because the order after a failed comparison means
    // nothing.
    stable_merge_sort(items, [&](const PyValue& a, const PyValue& b) { return sort_less(a, b, error); });
    if (error) return std::move(*error);
    if (reverse) std::reverse(items.begin(), items.end());
    return make_list(std::move(items));
}

// Pairs each item with its key, sorts the pairs by key alone, then strips the keys. All keys are
// computed before the first comparison, so a failing key function ends the call before any
// sorting.
PyResult sorted_key(const PyValue& iterable, const PyValue& key, bool reverse) {
    ItemsResult got = iter_items(iterable);
    if (!got.ok()) return std::move(got.error());
    std::vector<PyValue> items = std::move(got.value());
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(items.size());
    for (PyValue& item : items) {
        PyResult k = call1(key, item);
        if (!k.ok()) return k;
        pairs.emplace_back(k.take(), std::move(item));
    }
    std::optional<PyError> error;
    // Descending order comes from changing the comparison, not from flipping the result, which
    // keeps ties in input order. Keys 2, 1, 2 for a, b, c give a, c, b in reverse; flipping the
    // ascending b, a, c would give c, a, b.
    const Ordering wanted = reverse ? Ordering::Greater : Ordering::Less;
    stable_merge_sort(pairs, [&](const std::pair<PyValue, PyValue>& a, const std::pair<PyValue, PyValue>& b) {
        Expected<Ordering> o = value_order(a.first, b.first);
        if (!o.ok()) {
            error = std::move(o.error());
            return false;
        }
        return o.value() == wanted;
    });
    if (error) return std::move(*error);
    std::vector<PyValue> out;
    out.reserve(pairs.size());
    for (auto& p : pairs) out.push_back(std::move(p.second));
    return make_list(std::move(out));
}

// ---- float and int ----

PyResult builtin_float(const PyValue& v) {
    if (v.is(Tag::Str)) {
        const std::optional<double> x = parse_float_text(v.as_str());
        if (!x) return value_error("could not convert string to float: " + repr(v));
        return PyValue::real(*x);
    }
    Expected<double> x = to_f64(v);
    if (!x.ok()) return std::move(x.error());
    return PyValue::real(x.value());
}

namespace {

constexpr std::size_t kMaxIntDigits = 4300;

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Checks the text character by character and gathers the bare digits, so "-1_000" becomes "-1000"
// before conversion. Only one sign is removed, so in "+-5" the minus is met as a non-digit and the
// text is refused.
PyResult int_from_text(std::string_view text) {
    auto invalid = [&] { return value_error("invalid literal for int() with base 10: " + str_repr(text)); };
    std::string_view body = utf8::trim(text);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '_' || body.back() == '_') return invalid();
    std::string digits;
    digits.reserve(body.size() + 1);
    if (negative) digits.push_back('-');
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '_') {
            // The index i + 1 is in range because a body ending in '_' was refused above. "1__0"
            // fails here, while "1_0" just loses its underscore.
            if (body[i + 1] == '_') return invalid();
            continue;
        }
        if (!ascii_digit(c)) return invalid();
        digits.push_back(c);
    }
    // The sign is left out of the count but leading zeros are included. The limit is tested before
    // from_decimal, so an overlong text is never converted.
    const std::size_t count = digits.size() - (negative ? 1 : 0);
    if (count > kMaxIntDigits) {
        return value_error("Exceeds the limit (4300 digits) for integer string conversion: value has " +
                           std::to_string(count) + " digits; use sys.set_int_max_str_digits() to increase the limit");
    }
    std::optional<ExactInt> n = ExactInt::from_decimal(digits);
    if (!n) return invalid();
    return normalize_int(std::move(*n));
}

// Truncates toward zero: -2.7 gives -2 and the fraction -7/2 gives -3. Each kind takes the most
// exact route open to it, and a double is used only where no exact value is at hand.
PyResult builtin_int(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return PyValue::integer(v.as_bool() ? 1 : 0);
        case Tag::Int:
        case Tag::BigInt: return v;
        case Tag::Float: {
            const double x = v.as_float();
            // NaN and infinity must be turned away here, because float_to_int expects a finite
            // value.
            if (std::isnan(x)) return nan_to_integer();
            if (std::isinf(x)) return overflow_error();
            return float_to_int(std::trunc(x));
        }
        case Tag::Fraction: {
            const Rational& q = v.as_fraction();
            ExactInt quot, rem;
            ExactInt::divmod_trunc(q.num(), q.den(), quot, rem);
            return normalize_int(std::move(quot));
        }
        case Tag::Expr: {
            // With no hook registered, or a node that the hook cannot read as a rational, the
            // value goes on to the conversion through a double below.
            if (ExprRationalHook hook = expr_rational_hook()) {
                if (std::optional<Rational> q = hook(v)) {
                    ExactInt quot, rem;
                    ExactInt::divmod_trunc(q->num(), q->den(), quot, rem);
                    return normalize_int(std::move(quot));
                }
            }
            [[fallthrough]];
        }
        case Tag::Mpf: {
            Expected<double> x = to_f64(v);
            if (!x.ok()) return std::move(x.error());
            // The value is now a Float, so this call goes no deeper than one level and shares the
            // NaN and infinity checks.
            return builtin_int(PyValue::real(x.value()));
        }
        case Tag::Str: return int_from_text(v.as_str());
        default: return unsupported_operand("int");
    }
}

// ---- abs and round ----

PyResult builtin_abs(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return PyValue::integer(v.as_bool() ? 1 : 0);
        case Tag::Int: {
            const int64_t i = v.as_int();
            // The lowest int64_t, -2^63, has no positive counterpart in that type, and negating it
            // would overflow. It goes through ExactInt instead.
            if (i == std::numeric_limits<int64_t>::min()) return normalize_int(ExactInt(i).abs());
            return PyValue::integer(i < 0 ? -i : i);
        }
        case Tag::BigInt: return normalize_int(v.as_bigint().abs());
        case Tag::Float: return PyValue::real(std::fabs(v.as_float()));
        case Tag::Complex: {
            const double re = v.re(), im = v.im();
            // Infinity is tested before NaN, so a number with one infinite and one NaN part has an
            // infinite absolute value.
            if (std::isinf(re) || std::isinf(im)) return PyValue::real(std::numeric_limits<double>::infinity());
            if (std::isnan(re) || std::isnan(im)) return PyValue::real(std::numeric_limits<double>::quiet_NaN());
            const double m = complex_abs(re, im);
            // Both parts are finite here, so an infinite result means the magnitude itself is too
            // large for a double.
            if (std::isinf(m)) return overflow_error();
            return PyValue::real(m);
        }
        case Tag::Fraction: return make_fraction(v.as_fraction().abs());
        case Tag::Mpf: {
            Expected<double> x = to_f64(v);
            if (!x.ok()) return std::move(x.error());
            return PyValue::real(std::fabs(x.value()));
        }
        default: return unsupported_operand("abs");
    }
}

PyResult builtin_round(const PyValue& v) {
    if (v.is(Tag::Int) || v.is(Tag::BigInt)) return v;
    if (v.is(Tag::Fraction)) {
        const Rational& q = v.as_fraction();
        ExactInt fl = rational_floor(q);
        const Rational r = q - Rational(fl);
        const int c = Rational::compare(r, Rational::from_i64(1, 2));
        // A remainder of exactly one half goes to the even neighbour. 5/2 has floor 2, which is
        // even, and stays 2; 7/2 has floor 3 and becomes 4; -5/2 has floor -3 and becomes -2.
        if (c > 0 || (c == 0 && fl.is_odd())) fl = fl + ExactInt(1);
        return normalize_int(std::move(fl));
    }
    Expected<double> x = to_f64(v);
    if (!x.ok()) return std::move(x.error());
    const double d = x.value();
    if (std::isnan(d)) return nan_to_integer();
    if (std::isinf(d)) return overflow_error();
    return float_to_int(std::nearbyint(d));  // the default rounding mode: half to even
}

// ---- sum ----

namespace {

bool is_exact_integer(const PyValue& v) { return v.is(Tag::Bool) || v.is(Tag::Int) || v.is(Tag::BigInt); }
bool is_float_summable(const PyValue& v) { return is_exact_integer(v) || v.is(Tag::Float) || v.is(Tag::Mpf); }

}  // namespace

// Works in up to three stages over one index: exact integers first, then compensated doubles if
// all the remaining items allow it, otherwise plain op_add from left to right. For [2, 3, 0.5] the
// 2 and 3 are added exactly to 5, and only then does the sum become a double.
PyResult builtin_sum(const PyValue& iterable, const OptValue& start) {
    PyValue acc = start ? *start : PyValue::integer(0);
    ItemsResult got = iter_items(iterable);
    if (!got.ok()) return std::move(got.error());
    std::vector<PyValue> items = std::move(got.value());
    std::size_t i = 0;
    // Exact integers while both sides are integers.
    while (i < items.size() && (acc.is(Tag::Int) || acc.is(Tag::BigInt)) && is_exact_integer(items[i])) {
        PyResult r = op_add(acc, items[i]);
        if (!r.ok()) return r;
        acc = r.take();
        ++i;
    }
    if (i == items.size()) return acc;
    bool all_float = is_float_summable(acc);
    // The whole remainder is checked before the first double is added, so a Fraction or Expr late
    // in the list sends all remaining items to op_add.
    for (std::size_t k = i; all_float && k < items.size(); ++k) all_float = is_float_summable(items[k]);
    if (all_float) {
        // Neumaier's compensated summation.
        Expected<double> s0 = to_f64(acc);
        if (!s0.ok()) return std::move(s0.error());
        double s = s0.value(), c = 0.0;
        for (; i < items.size(); ++i) {
            Expected<double> h0 = to_f64(items[i]);
            if (!h0.ok()) return std::move(h0.error());
            const double h = h0.value();
            const double m = s + h;
            // The part lost by rounding is recovered from the smaller operand and gathered in c.
            // For 1e16, 1.0, -1e16 the running sum drops the 1.0 and ends at 0, but c holds 1, so
            // the result is 1.0.
            if (std::fabs(h) <= std::fabs(s)) c += (s - m) + h;
            else c += (h - m) + s;
            s = m;
        }
        // A non-finite compensation would turn an infinite sum into NaN.
        return PyValue::real(c != 0.0 && std::isfinite(c) ? s + c : s);
    }
    for (; i < items.size(); ++i) {
        PyResult r = op_add(acc, items[i]);
        if (!r.ok()) return r;
        acc = r.take();
    }
    return acc;
}

// ---- zip ----

PyResult builtin_zip(std::span<const PyValue> iterables) {
    std::vector<std::vector<PyValue>> columns;
    columns.reserve(iterables.size());
    // Starting from the largest value lets the first column set the length. With no iterables
    // there is nothing to lower it, so it starts at 0 and the result is an empty list.
    std::size_t n = iterables.empty() ? 0 : std::numeric_limits<std::size_t>::max();
    for (const PyValue& it : iterables) {
        // Each iterable is read to its end before a row is built, so a failure in a longer one
        // counts even past the shortest length.
        ItemsResult got = iter_items(it);
        if (!got.ok()) return std::move(got.error());
        columns.push_back(std::move(got.value()));
        n = std::min(n, columns.back().size());
    }
    std::vector<PyValue> rows;
    rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<PyValue> row;
        row.reserve(columns.size());
        for (auto& col : columns) row.push_back(std::move(col[k]));
        rows.push_back(make_tuple(std::move(row)));
    }
    return make_list(std::move(rows));
}

// ---- Conversions ----

PyValue float_to_int(double x) {
    // 9.2e18 lies just under 2^63, about 9.223e18, so the cast cannot overflow. Values between the
    // two take the longer path, which is exact for them as well.
    if (std::fabs(x) < 9.2e18) return PyValue::integer(static_cast<int64_t>(x));
    // |x| >= 2^63 > 2^53: an integer mantissa times a power of two.
    int exp = 0;
    const double m = std::frexp(std::fabs(x), &exp);               // |x| = m * 2^exp, 0.5 <= m < 1
    const auto mant = static_cast<int64_t>(std::ldexp(m, 53));     // exact: 53 bits
    // For x = 2^64, m is 0.5 and exp is 65, so mant is 2^52 and the shift of 12 restores 2^64. On
    // this path exp is at least 63, so the shift is never negative.
    ExactInt n = ExactInt(mant).shl(static_cast<uint64_t>(exp - 53));
    return normalize_int(x < 0 ? -n : std::move(n));
}

std::string str_text(const PyValue& v) { return v.is(Tag::Str) ? v.as_str() : std::string(); }

// ---- Hook for exact symbolic numbers ----

namespace {
// One pointer shared by all threads and read without a lock, so it has to be registered before
// other threads may call builtin_int.
ExprRationalHook g_expr_rational = nullptr;
}

void register_expr_rational_hook(ExprRationalHook hook) noexcept { g_expr_rational = hook; }
ExprRationalHook expr_rational_hook() noexcept { return g_expr_rational; }

}  // namespace qv
