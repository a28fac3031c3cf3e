// The arithmetic operators + - * / // % and unary minus, the comparisons
// < and <=, and the numeric routines behind them.
//
// Each binary operator tries its cases in a fixed order and the first that
// takes the operands decides: the mpf and symbolic hooks, the 64-bit integer
// path, exact integers, complex numbers, fractions, a fraction against a
// float, then doubles. The inline fast paths in ops.h have already handled
// Float∘Float and Int∘Int when these functions run.
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/ops_internal.h"

namespace qv {

using detail::both_f64;
using detail::binary_hooks;
using detail::fraction_with_float;
using detail::is_list_or_set;
using detail::is_real_kind;
using detail::is_small_int;
using detail::small_int;

PyError unsupported_operand(std::string_view op) {
    std::string m = "unsupported operand for ";
    m.append(op);
    return type_error(std::move(m));
}

PyError size_limit_error() { return unsupported("a result beyond 2**28 items or bytes"); }

// Because a value that fits in 64 bits comes back as an Int here, a BigInt produced this way lies
// outside that range. Results that shrink must pass through it too: 2^63 - 1 computed from a
// BigInt has to become an Int again.
PyValue normalize_int(ExactInt x) {
    if (x.fits_i64()) return PyValue::integer(*x.to_i64());
    return make_bigint(std::move(x));
}

// ---- 64-bit overflow: redo the operation exactly ----

namespace detail {

// Both operands are widened before the operation, so nothing wraps: 2^63 - 1 plus 1 becomes the
// BigInt 2^63. Both the inline operators and small_int_op hand their overflowing pairs to these
// three.
PyResult int_add_overflow(int64_t a, int64_t b) { return normalize_int(ExactInt(a) + ExactInt(b)); }
PyResult int_sub_overflow(int64_t a, int64_t b) { return normalize_int(ExactInt(a) - ExactInt(b)); }
PyResult int_mul_overflow(int64_t a, int64_t b) { return normalize_int(ExactInt(a) * ExactInt(b)); }

}  // namespace detail

namespace {

enum class Op : uint8_t { Add, Sub, Mul, Div };

constexpr std::string_view op_text(Op op) {
    switch (op) {
        case Op::Add: return "+";
        case Op::Sub: return "-";
        case Op::Mul: return "*";
        case Op::Div: return "/";
    }
    return "?";
}

// The Bool/Int path of + - * with a Bool among the operands.
PyResult small_int_op(Op op, int64_t a, int64_t b) {
    // The overflow builtins return true when the exact result does not fit and leave a wrapped
    // value in r, so r is used only when they return false.
    int64_t r;
    switch (op) {
        case Op::Add:
            if (!__builtin_add_overflow(a, b, &r)) return PyValue::integer(r);
            return detail::int_add_overflow(a, b);
        case Op::Sub:
            if (!__builtin_sub_overflow(a, b, &r)) return PyValue::integer(r);
            return detail::int_sub_overflow(a, b);
        // Multiplication: the callers pass Add, Sub or Mul, since true division of integers yields
        // a Float and takes its own path.
        default:
            if (!__builtin_mul_overflow(a, b, &r)) return PyValue::integer(r);
            return detail::int_mul_overflow(a, b);
    }
}

// The BigInt case of + - *: nothing when an operand is not an integer.
std::optional<PyResult> bigint_case(Op op, const PyValue& a, const PyValue& b) {
    // This tag test comes first so that pairs without a BigInt skip both conversions. An empty
    // answer is no error: the operator goes on to its next case, for instance BigInt with
    // Fraction.
    if (a.tag() != Tag::BigInt && b.tag() != Tag::BigInt) return std::nullopt;
    std::optional<ExactInt> x = to_exact_int(a);
    if (!x) return std::nullopt;
    std::optional<ExactInt> y = to_exact_int(b);
    if (!y) return std::nullopt;
    switch (op) {
        case Op::Add: return PyResult(normalize_int(*x + *y));
        case Op::Sub: return PyResult(normalize_int(*x - *y));
        default: {
            // The product's size is known before it is computed: refuse early
            // so that GMP never sees a product it cannot hold.
            if (x->bit_length() + y->bit_length() > kMaxExactBits + 1) return PyResult(unsupported("an integer beyond 64 bits"));
            // Factors of m and n bits give a product of m + n - 1 or m + n bits, so the check
            // above refuses just those certain to be too large. A sum of exactly kMaxExactBits + 1
            // can fall either way and is left to capped_int_value.
            return capped_int_value(*x * *y);
        }
    }
}

// Answers when at least one operand is Complex and the other converts to one. Each inner pair is
// (real, imaginary), first for a, then for b.
std::optional<std::pair<std::pair<double, double>, std::pair<double, double>>> complex_operands(const PyValue& a,
                                                                                               const PyValue& b) {
    if (a.tag() != Tag::Complex && b.tag() != Tag::Complex) return std::nullopt;
    auto x = as_complex(a);
    if (!x) return std::nullopt;
    auto y = as_complex(b);
    if (!y) return std::nullopt;
    return std::make_pair(*x, *y);
}

// At least one operand must be a Fraction and the other must convert to a Rational; otherwise the
// caller goes on to its Fraction-with-Float case.
std::optional<std::pair<Rational, Rational>> fraction_operands(const PyValue& a, const PyValue& b) {
    if (a.tag() != Tag::Fraction && b.tag() != Tag::Fraction) return std::nullopt;
    std::optional<Rational> x = to_rational(a);
    if (!x) return std::nullopt;
    std::optional<Rational> y = to_rational(b);
    if (!y) return std::nullopt;
    return std::make_pair(std::move(*x), std::move(*y));
}

// The Fraction-with-Float case: both to doubles, then the operator again on
// two Floats (which counts a step of its own for + - * /).
template <class F>
PyResult fraction_float_again(const PyValue& a, const PyValue& b, F again) {
    Expected<detail::DoublePair> d = both_f64(a, b);
    if (!d.ok()) return std::move(d.error());
    // This cannot loop: both operands are Floats now, so no Fraction is left to lead back here.
    return again(PyValue::real(d->a), PyValue::real(d->b));
}

PyResult float_case(Op op, const PyValue& a, const PyValue& b) {
    Expected<detail::DoublePair> d = both_f64(a, b);
    if (!d.ok()) return std::move(d.error());
    switch (op) {
        case Op::Add: return PyValue::real(d->a + d->b);
        case Op::Sub: return PyValue::real(d->a - d->b);
        // Multiplication. Division does not come through here because it has to test its divisor
        // for zero before dividing.
        default: return PyValue::real(d->a * d->b);
    }
}

// Concatenation sizes are bounded like repetition.
bool over_size_cap(size_t a, size_t b) noexcept { return a > kMaxRepeatSize || b > kMaxRepeatSize - a; }

// Addition's last resort, reached once the numeric cases have declined. Operands that cannot be
// joined break out of the switch to the shared error at the end.
PyResult concat(const PyValue& a, const PyValue& b) {
    switch (a.tag()) {
        case Tag::Str: {
            if (b.tag() != Tag::Str) break;
            const std::string& x = a.as_str();
            const std::string& y = b.as_str();
            // The helper compares b with the room left after a instead of adding the sizes, so the
            // check itself cannot wrap around. A total of exactly 2^28 still passes.
            if (over_size_cap(x.size(), y.size())) return size_limit_error();
            std::string r;
            r.reserve(x.size() + y.size());
            r.append(x).append(y);
            return make_str_owned(std::move(r));
        }
        case Tag::List:
        case Tag::Tuple: {
            // The kinds must match exactly: a List and a Tuple are not joined.
            if (b.tag() != a.tag()) break;
            // Snapshot sizes first: `a` and `b` may be the same payload.
            const std::vector<PyValue>& x = a.tag() == Tag::List ? a.list_items() : a.tuple_items();
            const std::vector<PyValue>& y = b.tag() == Tag::List ? b.list_items() : b.tuple_items();
            if (over_size_cap(x.size(), y.size())) return size_limit_error();
            std::vector<PyValue> r;
            r.reserve(x.size() + y.size());
            // Items are copied into a separate vector, so a + a reads the same unchanged source
            // twice.
            r.insert(r.end(), x.begin(), x.end());
            r.insert(r.end(), y.begin(), y.end());
            return a.tag() == Tag::List ? make_list(std::move(r)) : make_tuple(std::move(r));
        }
        default: break;
    }
    return unsupported_operand("+");
}

// Repetition of a Str or List by an Int count (not a Bool); nothing when the
// operands are not such a pair.
std::optional<PyResult> repeat(const PyValue& a, const PyValue& b) {
    // seq points at the caller's operand and copies nothing. Either order is accepted, so 3 * "ab"
    // and "ab" * 3 take the same route; a Tuple matches neither branch.
    const PyValue* seq;
    int64_t count;
    if ((a.tag() == Tag::Str || a.tag() == Tag::List) && b.tag() == Tag::Int) {
        seq = &a;
        count = b.as_int();
    } else if ((b.tag() == Tag::Str || b.tag() == Tag::List) && a.tag() == Tag::Int) {
        seq = &b;
        count = a.as_int();
    } else {
        return std::nullopt;
    }
    // A negative count acts as zero, which also makes the conversion to unsigned lossless.
    const uint64_t n = count > 0 ? static_cast<uint64_t>(count) : 0;
    if (seq->tag() == Tag::Str) {
        const std::string& s = seq->as_str();
        // The empty case has to leave before the next line, which divides by the size. It also
        // makes an empty text with a huge count return at once.
        if (n == 0 || s.empty()) return PyResult(make_str(""));
        // Dividing the cap avoids forming s.size() * n, which could overflow. For 3 bytes the
        // limit is 2^28 / 3 = 89478485 copies, or 268435455 bytes.
        if (n > kMaxRepeatSize / s.size()) return PyResult(size_limit_error());
        std::string r;
        r.reserve(s.size() * n);
        for (uint64_t k = 0; k < n; ++k) r.append(s);
        return PyResult(make_str_owned(std::move(r)));
    }
    const std::vector<PyValue>& items = seq->list_items();
    // Same order as for text: empty first, then the cap, counted here in items rather than bytes.
    if (n == 0 || items.empty()) return PyResult(make_list({}));
    if (n > kMaxRepeatSize / items.size()) return PyResult(size_limit_error());
    std::vector<PyValue> r;
    r.reserve(items.size() * n);
    for (uint64_t k = 0; k < n; ++k) r.insert(r.end(), items.begin(), items.end());
    return PyResult(make_list(std::move(r)));
}

}  // namespace

// ---- + - * / ----

namespace {

// Bool, Int or Float: kinds whose pairs no hook and no exact case takes, so
// that a mixed pair goes straight to doubles (Int∘Int never reaches here
// for + - *: the inline path or small_int_op takes it).
inline bool is_plain_number(const PyValue& v) noexcept {
    return v.tag() == Tag::Float || v.tag() == Tag::Int || v.tag() == Tag::Bool;
}

// The default branch reads a Bool payload, so callers must have ruled out other kinds. An Int
// beyond 2^53 may round: 2^53 + 1 becomes 2^53.
inline double plain_to_double(const PyValue& v) noexcept {
    switch (v.tag()) {
        case Tag::Float: return v.as_float();
        case Tag::Int: return static_cast<double>(v.as_int());
        default: return v.as_bool() ? 1.0 : 0.0;
    }
}

}  // namespace

namespace detail {

PyResult op_add_general(const PyValue& a, const PyValue& b) {
    // One operand must really be a Float. Without that test True + True would give 2.0, while
    // small_int_op below gives the Int 2.
    if (is_plain_number(a) && is_plain_number(b) && (a.tag() == Tag::Float || b.tag() == Tag::Float)) {
        return PyValue::real(plain_to_double(a) + plain_to_double(b));
    }
    // The hooks run before the exact cases so that an operand of their kind paired with, say, an
    // Int is decided by its own layer. An empty answer means neither hook took the pair.
    if (HookResult h = binary_hooks(a, b, "+")) return std::move(*h);
    // Two Ints were settled inline, so a Bool is involved here: True + 5 is computed as 1 + 5 and
    // gives the Int 6.
    if (is_small_int(a) && is_small_int(b)) return small_int_op(Op::Add, small_int(a), small_int(b));
    if (auto r = bigint_case(Op::Add, a, b)) return std::move(*r);
    if (auto c = complex_operands(a, b)) {
        return PyValue::complex(c->first.first + c->second.first, c->first.second + c->second.second);
    }
    if (auto q = fraction_operands(a, b)) return make_fraction(q->first + q->second);
    if (fraction_with_float(a, b)) return fraction_float_again(a, b, [](const PyValue& x, const PyValue& y) { return op_add(x, y); });
    // A number on the left can only be added to another number. Any other left operand goes to
    // concat, which accepts or refuses the pair.
    if (is_real_kind(a)) {
        if (is_real_kind(b)) return float_case(Op::Add, a, b);
        return unsupported_operand("+");
    }
    return concat(a, b);
}

PyResult op_sub_general(const PyValue& a, const PyValue& b) {
    if (is_plain_number(a) && is_plain_number(b) && (a.tag() == Tag::Float || b.tag() == Tag::Float)) {
        return PyValue::real(plain_to_double(a) - plain_to_double(b));
    }
    if (HookResult h = binary_hooks(a, b, "-")) return std::move(*h);
    // Subtracting Lists or Sets, mixed or not, is set difference and yields a Set. set_op declines
    // only other operands, so after this guard its answer can be dereferenced without a test.
    if (is_list_or_set(a) && is_list_or_set(b)) return std::move(*set_op(a, b, '-'));
    if (is_small_int(a) && is_small_int(b)) return small_int_op(Op::Sub, small_int(a), small_int(b));
    if (auto r = bigint_case(Op::Sub, a, b)) return std::move(*r);
    if (auto c = complex_operands(a, b)) {
        return PyValue::complex(c->first.first - c->second.first, c->first.second - c->second.second);
    }
    if (auto q = fraction_operands(a, b)) return make_fraction(q->first - q->second);
    if (fraction_with_float(a, b)) return fraction_float_again(a, b, [](const PyValue& x, const PyValue& y) { return op_sub(x, y); });
    if (!is_real_kind(a) || !is_real_kind(b)) return unsupported_operand("-");
    return float_case(Op::Sub, a, b);
}

PyResult op_mul_general(const PyValue& a, const PyValue& b) {
    if (is_plain_number(a) && is_plain_number(b) && (a.tag() == Tag::Float || b.tag() == Tag::Float)) {
        return PyValue::real(plain_to_double(a) * plain_to_double(b));
    }
    if (HookResult h = binary_hooks(a, b, "*")) return std::move(*h);
    if (is_small_int(a) && is_small_int(b)) return small_int_op(Op::Mul, small_int(a), small_int(b));
    if (auto r = bigint_case(Op::Mul, a, b)) return std::move(*r);
    if (auto c = complex_operands(a, b)) {
        auto [re, im] = complex_mul(c->first.first, c->first.second, c->second.first, c->second.second);
        return PyValue::complex(re, im);
    }
    if (auto q = fraction_operands(a, b)) return make_fraction(q->first * q->second);
    if (fraction_with_float(a, b)) return fraction_float_again(a, b, [](const PyValue& x, const PyValue& y) { return op_mul(x, y); });
    // Repetition must come before the numeric test below, which would refuse a Str or List. A Bool
    // count is not taken by repeat and so ends in the error.
    if (auto r = repeat(a, b)) return std::move(*r);
    if (is_real_kind(a) && is_real_kind(b)) return float_case(Op::Mul, a, b);
    return unsupported_operand("*");
}

PyResult op_truediv_general(const PyValue& a, const PyValue& b) {
    // Unlike + - *, this shortcut also takes pairs without a Float, because the quotient of two
    // Ints is a Float: 7 / 2 gives 3.5.
    if (is_plain_number(a) && is_plain_number(b)) {
        const double y = plain_to_double(b);
        // The comparison holds for -0.0 as well. Float pairs with a zero divisor arrive here
        // because the inline path declines them.
        if (y == 0.0) return zero_division();
        return PyValue::real(plain_to_double(a) / y);
    }
    if (HookResult h = binary_hooks(a, b, "/")) return std::move(*h);
    if (auto c = complex_operands(a, b)) {
        auto q = complex_div(c->first.first, c->first.second, c->second.first, c->second.second);
        if (!q) return zero_division();
        return PyValue::complex(q->first, q->second);
    }
    if (auto q = fraction_operands(a, b)) {
        // The divisor is checked before the exact quotient is formed, as a Rational cannot have a
        // zero denominator.
        if (q->second.sign() == 0) return zero_division();
        return make_fraction(q->first / q->second);
    }
    if (fraction_with_float(a, b)) return fraction_float_again(a, b, [](const PyValue& x, const PyValue& y) { return op_truediv(x, y); });
    // Dividing exactly lets operands too large for a double still give an ordinary result: 10^400
    // / 10^399 is 10.0. Converting each one first would lose that.
    if (a.tag() == Tag::BigInt || b.tag() == Tag::BigInt) {
        std::optional<ExactInt> x = to_exact_int(a);
        std::optional<ExactInt> y = x ? to_exact_int(b) : std::nullopt;
        if (x && y) {
            if (y->is_zero()) return zero_division();
            // Rational::make reduces; fraction_to_f64 rounds once, correctly.
            double r = fraction_to_f64(Rational::make(std::move(*x), std::move(*y)));
            // The quotient itself can exceed the doubles, as 10^400 / 1 does; that is reported as
            // an error instead of returning infinity.
            if (std::isinf(r)) return overflow_error();
            return PyValue::real(r);
        }
    }
    if (!is_real_kind(a) || !is_real_kind(b)) return unsupported_operand("/");
    // The divisor is converted and tested before the dividend, so a zero divisor is reported even
    // when the dividend would fail to convert.
    Expected<double> y = to_f64(b);
    if (!y.ok()) return std::move(y.error());
    if (*y == 0.0) return zero_division();
    Expected<double> x = to_f64(a);
    if (!x.ok()) return std::move(x.error());
    return PyValue::real(*x / *y);
}

}  // namespace detail

// ---- // and % ----

std::optional<FloatDivmod> float_divmod(double a, double b) noexcept {
    if (b == 0.0) return std::nullopt;
    // fmod is exact and takes the sign of a, so a - mod is a multiple of b up to rounding and div
    // is close to a whole number.
    double mod = std::fmod(a, b);
    double div = (a - mod) / b;
    if (mod != 0.0) {
        // A nonzero remainder must have the divisor's sign. For -7.0 and 2.0, fmod gives -1.0 and
        // div is -3.0; the correction makes them 1.0 and -4.0.
        if ((b < 0) != (mod < 0)) {
            mod += b;
            div -= 1.0;
        }
    } else {
        // A zero remainder also takes the divisor's sign, so 6.0 % -3.0 is -0.0.
        mod = std::copysign(0.0, b);
    }
    double floordiv;
    if (div != 0.0) {
        floordiv = std::floor(div);
        // Rounding can leave div just under the whole number it stands for, and floor would then
        // be one too low. A gap above one half shows this, and the value moves back up.
        if (div - floordiv > 0.5) floordiv += 1.0;
    } else {
        // A zero quotient keeps the sign of a / b: -0.0 // 2.0 is -0.0, while 1.0 // 2.0 is 0.0.
        floordiv = std::copysign(0.0, a / b);
    }
    return FloatDivmod{floordiv, mod};
}

namespace {

PyResult floordiv_or_mod(const PyValue& a, const PyValue& b, bool want_div) {
    const std::string_view text = want_div ? "//" : "%";
    // Neither // nor % has an inline path, so plain Int pairs are handled here along with Bools.
    if (is_small_int(a) && is_small_int(b)) {
        const int64_t x = small_int(a), y = small_int(b);
        if (y == 0) return zero_division();
        // C++ leaves both / and % undefined for -2^63 with -1, so this divisor must be dealt with
        // before the division below, whichever result is wanted.
        if (y == -1) {
            // x // -1 overflows only for -2^63; x % -1 is always 0.
            if (!want_div) return PyValue::integer(0);
            if (x == std::numeric_limits<int64_t>::min()) return normalize_int(-ExactInt(x));
            return PyValue::integer(-x);
        }
        int64_t q = x / y, r = x % y;
        // C++ truncates toward zero, while these operators round down. For -7 and 2, q = -3 and r
        // = -1 become -4 and 1; for 7 and -2, q = -3 and r = 1 become -4 and -1.
        if (r != 0 && ((r < 0) != (y < 0))) {
            q -= 1;
            r += y;
        }
        return PyValue::integer(want_div ? q : r);
    }
    if (a.tag() == Tag::BigInt || b.tag() == Tag::BigInt) {
        std::optional<ExactInt> x = to_exact_int(a);
        std::optional<ExactInt> y = x ? to_exact_int(b) : std::nullopt;
        if (x && y) {
            if (y->is_zero()) return zero_division();
            ExactInt q, r;
            ExactInt::divmod_floor(*x, *y, q, r);
            return normalize_int(want_div ? std::move(q) : std::move(r));
        }
    }
    if (a.tag() == Tag::Fraction || b.tag() == Tag::Fraction) {
        std::optional<Rational> x = to_rational(a);
        std::optional<Rational> y = x ? to_rational(b) : std::nullopt;
        if (x && y) {
            if (y->sign() == 0) return zero_division();
            // The floor of the exact ratio is the quotient, returned as an integer, and the
            // remainder is what is left of x. For 7/2 and 3/4 the ratio is 14/3, so the quotient
            // is 4 and the remainder 7/2 - 3 = 1/2.
            Rational ratio = *x / *y;
            ExactInt fl, rem;
            ExactInt::divmod_floor(ratio.num(), ratio.den(), fl, rem);
            if (want_div) return normalize_int(std::move(fl));
            return make_fraction(*x - *y * Rational(fl));
        }
    }
    if (fraction_with_float(a, b)) {
        return fraction_float_again(a, b, [want_div](const PyValue& x, const PyValue& y) {
            return want_div ? op_floordiv(x, y) : op_mod(x, y);
        });
    }
    if (!is_real_kind(a) || !is_real_kind(b)) return unsupported_operand(text);
    Expected<detail::DoublePair> d = both_f64(a, b);
    if (!d.ok()) return std::move(d.error());
    std::optional<FloatDivmod> dm = float_divmod(d->a, d->b);
    if (!dm) return zero_division();
    return PyValue::real(want_div ? dm->floordiv : dm->mod);
}

}  // namespace

PyResult op_floordiv(const PyValue& a, const PyValue& b) { return floordiv_or_mod(a, b, true); }
PyResult op_mod(const PyValue& a, const PyValue& b) { return floordiv_or_mod(a, b, false); }

// ---- unary minus ----

PyResult op_neg(const PyValue& a) {
    switch (a.tag()) {
        // Negating a Bool gives an Int, so -False is the Int 0.
        case Tag::Bool: return PyValue::integer(a.as_bool() ? -1 : 0);
        case Tag::Int:
            // -2^63 has no positive counterpart in 64 bits, so its negation is done exactly and
            // gives the BigInt 2^63.
            if (a.as_int() == std::numeric_limits<int64_t>::min()) return normalize_int(-ExactInt(a.as_int()));
            return PyValue::integer(-a.as_int());
        // The result may need to shrink: negating the BigInt 2^63 gives -2^63, which fits an Int.
        case Tag::BigInt: return normalize_int(-a.as_bigint());
        case Tag::Float: {
            // Flip the sign bit only, so a NaN keeps its payload.
            double d = a.as_float();
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            bits ^= uint64_t{1} << 63;
            std::memcpy(&d, &bits, sizeof d);
            return PyValue::real(d);
        }
        case Tag::Complex: return PyValue::complex(-a.re(), -a.im());
        case Tag::Fraction: return make_fraction(-a.as_fraction());
        case Tag::Expr:
        case Tag::Poly:
            // With no registered hook, or one that declines, control leaves the switch and the
            // operand is reported as unsupported.
            if (HookResult h = sym_neg_op(a)) return std::move(*h);
            break;
        case Tag::Mpf: {
            // Negation is exact and rounding to nearest is symmetric, so the
            // nearest double of -m is minus that of m; a zero mpf gives +0.0.
            Expected<double> d = to_f64(a);
            if (!d.ok()) return std::move(d.error());
            double v = *d;
            return PyValue::real(v == 0.0 ? 0.0 : std::isnan(v) ? v : -v);
        }
        default: break;
    }
    return unsupported_operand("unary -");
}

// ---- < and <= ----

bool is_subset(const PyValue& a, const PyValue& b) {
    // Equality never runs script code, so the items can be read in place.
    const std::vector<PyValue>& x = a.set_items();
    const std::vector<PyValue>& y = b.set_items();
    for (const PyValue& item : x) {
        bool found = false;
        for (const PyValue& other : y) {
            if (values_equal(item, other)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

namespace detail {

namespace {

bool is_int_or_bool(Tag t) noexcept { return t == Tag::Int || t == Tag::Bool; }

}  // namespace

PyOr<bool> op_lt_general(const PyValue& a, const PyValue& b) {
    if (is_small_int(a) && is_small_int(b)) return small_int(a) < small_int(b);
    if (a.tag() == Tag::Set || b.tag() == Tag::Set) {
        if (a.tag() != Tag::Set || b.tag() != Tag::Set) return unsupported_operand("<");
        // The strict order needs a proper subset: {1} < {1, 2} is true, but {1} < {1} is false
        // because the second test finds the sets equal.
        return is_subset(a, b) && !is_subset(b, a);
    }
    if (a.tag() == Tag::Mpf || b.tag() == Tag::Mpf) return mpf_compare(a, b) == Ordering::Less;
    if (is_plain_real(a) && is_plain_real(b)) {
        const Tag ta = a.tag(), tb = b.tag();
        // These pairs are compared as doubles, so a NaN makes the answer false. A BigInt is kept
        // out and goes to value_order.
        if ((is_int_or_bool(ta) && tb == Tag::Float) || (ta == Tag::Float && tb != Tag::BigInt)) {
            return plain_to_double(a) < plain_to_double(b);
        }
    }
    Expected<Ordering> o = value_order(a, b);
    if (!o.ok()) return std::move(o.error());
    return *o == Ordering::Less;
}

PyOr<bool> op_le_general(const PyValue& a, const PyValue& b) {
    if (is_small_int(a) && is_small_int(b)) return small_int(a) <= small_int(b);
    if (a.tag() == Tag::Set || b.tag() == Tag::Set) {
        if (a.tag() != Tag::Set || b.tag() != Tag::Set) return unsupported_operand("<=");
        // Equal sets satisfy <=, so one pass is enough here.
        return is_subset(a, b);
    }
    if (is_real_kind(a) && is_real_kind(b)) {
        const Tag ta = a.tag(), tb = b.tag();
        const bool a_float = ta == Tag::Float || ta == Tag::Mpf;
        const bool b_float = tb == Tag::Float || tb == Tag::Mpf;
        // An Mpf counts as a float in this test, where < sends it to mpf_compare instead.
        // Comparing the doubles directly makes a NaN answer false, which a test for "not Greater"
        // would not guarantee.
        if ((is_int_or_bool(ta) && b_float) || (a_float && tb != Tag::BigInt)) {
            Expected<DoublePair> d = both_f64(a, b);
            if (!d.ok()) return std::move(d.error());
            return d->a <= d->b;
        }
    }
    Expected<Ordering> o = value_order(a, b);
    if (!o.ok()) return std::move(o.error());
    return *o != Ordering::Greater;
}

}  // namespace detail

// ---- complex routines ----

std::optional<std::pair<double, double>> complex_div(double a, double b, double c, double d) noexcept {
    // Smith's method: dividing through by the larger part of the divisor keeps the ratio within 1
    // in size and avoids c² + d², which could overflow or underflow.
    const double abs_c = std::fabs(c), abs_d = std::fabs(d);
    if (abs_c >= abs_d) {
        // c is at least as large as d here, so a zero c means that both parts are zero.
        if (abs_c == 0.0) return std::nullopt;
        const double ratio = d / c;
        const double den = c + d * ratio;
        return std::make_pair((a + b * ratio) / den, (b - a * ratio) / den);
    }
    // This is tested rather than left as an else because a NaN in c or d fails both comparisons
    // and must reach the NaN result at the end.
    if (abs_d >= abs_c) {
        // For (1+2i)/(3+4i) the ratio is 0.75 and den is 6.25, giving 2.75 / 6.25 = 0.44 and 0.5 /
        // 6.25 = 0.08.
        const double ratio = c / d;
        const double den = c * ratio + d;
        return std::make_pair((a * ratio + b) / den, (b * ratio - a) / den);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return std::make_pair(nan, nan);
}

double complex_abs(double re, double im) noexcept {
    const double x = std::fabs(re), y = std::fabs(im);
    // Infinity is tested before NaN, so an infinite part gives infinity even when the other part
    // is NaN.
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const double h = x > y ? x : y;
    // Zero has to leave early: the correction at the end divides by the root, and 0 / 0 would give
    // NaN.
    if (h == 0.0) return 0.0;
    int e;
    // frexp writes h as f·2^e with f in [0.5, 1), so scaling by 2^-e brings the larger part into
    // that range and the squares cannot overflow. For 3 and 4, e is 3, the scaled parts are 0.375
    // and 0.5, the root is 0.625, and dividing by 1/8 gives 5.
    std::frexp(h, &e);
    if (e < -1023) {
        // Below 2^-1024 the scale 2^-e would overflow: lift subnormals first.
        const double up = std::ldexp(1.0, 1022);
        // One lift suffices: the smallest subnormal, 2^-1074, becomes 2^-52, far above the limit,
        // so the nested call does not recurse again.
        return complex_abs(x * up, y * up) * std::ldexp(1.0, -1022);
    }
    const double s = e >= 1023 ? std::ldexp(1.0, 969 - e) * std::ldexp(1.0, -969) : std::ldexp(1.0, -e);
    // Sum 1 + X² + Y² with every rounding error kept, take the root, then
    // correct it by the residual (a differential correction of the root).
    double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
    for (double v : {x * s, y * s}) {
        const double sq = v * v;
        // The fused operation yields the part of v * v that rounding dropped.
        const double sq_lo = std::fma(v, v, -sq);
        const double hi = csum + sq;
        // Recovering the lost low bits this way needs the first addend to be the larger. Starting
        // csum at 1 ensures that, since each scaled square is below 1, so the parts need no
        // sorting.
        frac2 += (csum - hi) + sq;
        frac1 += sq_lo;
        csum = hi;
    }
    double u = std::sqrt(csum - 1.0 + (frac1 + frac2));
    // Subtracting u², with its own rounding error, from the kept sum leaves the residual X² + Y² -
    // u².
    const double p = -u * u;
    const double p_lo = std::fma(-u, u, -p);
    const double hi = csum + p;
    frac2 += (csum - hi) + p;
    frac1 += p_lo;
    csum = hi;
    const double d = csum - 1.0 + (frac1 + frac2);
    // One Newton step: the root of u² + d is close to u + d / (2u). The larger scaled part is at
    // least 0.5, so u is not near zero.
    u += d / (2.0 * u);
    // Dividing by the power of two undoes the scaling; a magnitude beyond the doubles becomes
    // infinity here.
    return u / s;
}

}  // namespace qv
