// Exact integers and reduced rationals.
//
// Every operation first tries the inline 64-bit path and falls back to GMP
// only when an operand is already big or the result would overflow. GMP's
// own conversions to double truncate, so rounding to nearest is done here.
#include "exact/exact.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace qv {

namespace {

// A read-only mpz view of an ExactInt: borrows the big form, or holds a
// temporary for the inline form.
class MpzView {
public:
    MpzView(const ExactInt& x) {  // NOLINT
        // The value is copied into tmp_, so a result may later be written over the operand itself.
        mpz_init(tmp_);
        x.to_mpz(tmp_);
    }
    ~MpzView() { mpz_clear(tmp_); }
    MpzView(const MpzView&) = delete;
    MpzView& operator=(const MpzView&) = delete;
    mpz_srcptr get() const { return tmp_; }

private:
    mpz_t tmp_;
};

// An owned mpz that becomes an ExactInt at the end.
struct MpzTemp {
    mpz_t z;
    MpzTemp() { mpz_init(z); }
    ~MpzTemp() { mpz_clear(z); }
    MpzTemp(const MpzTemp&) = delete;
    MpzTemp& operator=(const MpzTemp&) = delete;
    // Copies z through from_mpz, so a small result returns to the inline form; z itself is still
    // freed by the destructor.
    ExactInt result() const { return ExactInt::from_mpz(z); }
};

// q and r of a / b by one of GMP's rules (mpz_tdiv_qr truncates, mpz_fdiv_qr floors).
using MpzDivide = void (*)(mpz_ptr q, mpz_ptr r, mpz_srcptr n, mpz_srcptr d);
// The operands are copied first and q and r are written last, so either may be the same object as
// a or b. They must differ from each other, and b must not be zero.
void divmod_by(MpzDivide divide, const ExactInt& a, const ExactInt& b, ExactInt& q, ExactInt& r) {
    MpzView x(a), y(b);
    MpzTemp tq, tr;
    divide(tq.z, tr.z, x.get(), y.get());
    q = tq.result();
    r = tr.result();
}

// Negates in unsigned arithmetic, so INT64_MIN gives 2^63, where -v would overflow.
uint64_t magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

}  // namespace

// ---- construction and copying ----

ExactInt ExactInt::from_u64(uint64_t v) {
    // Values from 2^63 up need the big form; gcd of INT64_MIN and 0 is such a case.
    if (v <= static_cast<uint64_t>(INT64_MAX)) return ExactInt(static_cast<int64_t>(v));
    ExactInt r;
    r.big_ = static_cast<mpz_ptr>(std::malloc(sizeof(__mpz_struct)));
    mpz_init_set_ui(r.big_, v);
    return r;
}

ExactInt ExactInt::from_mpz(const mpz_t z) {
    ExactInt r;
    // Keeps the rule the class rests on: a value that fits a signed long is held inline, and big_
    // is set only for one that does not. to_i64 depends on it, since it returns nothing for a big
    // value.
    if (mpz_fits_slong_p(z)) {
        r.small_ = mpz_get_si(z);
        return r;
    }
    r.big_ = static_cast<mpz_ptr>(std::malloc(sizeof(__mpz_struct)));
    mpz_init_set(r.big_, z);
    return r;
}

// Takes one optional sign and then digits only; an empty text, a lone "-" or a blank gives
// nothing.
std::optional<ExactInt> ExactInt::from_decimal(std::string_view text) {
    size_t i = 0;
    bool neg = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        neg = text[0] == '-';
        i = 1;
    }
    std::string_view digits = text.substr(i);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // Eighteen digits reach at most 10^18 - 1, well under 2^63, so the sum cannot overflow. Longer
    // texts go through GMP, and one that is long only by leading zeros still ends up inline.
    if (digits.size() <= 18) {
        int64_t v = 0;
        for (char c : digits) v = v * 10 + (c - '0');
        return ExactInt(neg ? -v : v);
    }
    // mpz_set_str needs a terminating zero, which a string_view does not promise.
    std::string s(digits);
    MpzTemp t;
    mpz_set_str(t.z, s.c_str(), 10);
    if (neg) mpz_neg(t.z, t.z);
    return t.result();
}

// Each big value owns both its malloc'd struct and its limbs, so a copy duplicates them; sharing
// the pointer would free them twice.
ExactInt::ExactInt(const ExactInt& o) : small_(o.small_), big_(nullptr) {
    if (o.big_) {
        big_ = static_cast<mpz_ptr>(std::malloc(sizeof(__mpz_struct)));
        mpz_init_set(big_, o.big_);
    }
}

ExactInt& ExactInt::operator=(const ExactInt& o) {
    if (this == &o) return *this;
    if (o.big_) {
        // An mpz already owned is reused by mpz_set; only an inline target needs a new one.
        if (!big_) {
            big_ = static_cast<mpz_ptr>(std::malloc(sizeof(__mpz_struct)));
            mpz_init(big_);
        }
        mpz_set(big_, o.big_);
        small_ = 0;
    } else {
        if (big_) {
            mpz_clear(big_);
            std::free(big_);
            big_ = nullptr;
        }
        small_ = o.small_;
    }
    return *this;
}

ExactInt& ExactInt::operator=(ExactInt&& o) noexcept {
    // Without this test a self-move would free the very number it is about to take.
    if (this == &o) return *this;
    if (big_) {
        mpz_clear(big_);
        std::free(big_);
    }
    small_ = o.small_;
    big_ = o.big_;
    // The source becomes an inline zero, so its destructor frees nothing that now belongs here.
    o.big_ = nullptr;
    o.small_ = 0;
    return *this;
}

ExactInt::~ExactInt() {
    if (big_) {
        mpz_clear(big_);
        std::free(big_);
    }
}

void ExactInt::normalize() {
    if (big_ && mpz_fits_slong_p(big_)) {
        small_ = mpz_get_si(big_);
        mpz_clear(big_);
        std::free(big_);
        big_ = nullptr;
    }
}

// ---- inspection and conversion ----

int ExactInt::sign() const noexcept {
    if (big_) return mpz_sgn(big_);
    return (small_ > 0) - (small_ < 0);
}

std::optional<int64_t> ExactInt::to_i64() const noexcept {
    if (big_) return std::nullopt;
    return small_;
}

uint64_t ExactInt::bit_length() const noexcept {
    if (big_) return mpz_sizeinbase(big_, 2);
    // Counts the bits of the magnitude, so -8 has 4. Zero is handled apart because __builtin_clzll
    // is undefined for it.
    uint64_t m = magnitude(small_);
    return m == 0 ? 0 : 64 - static_cast<uint64_t>(__builtin_clzll(m));
}

double ExactInt::to_double() const {
    // The hardware conversion of a 64-bit integer rounds to nearest, ties to even.
    if (!big_) return static_cast<double>(small_);
    // A big value is at least 2^63 in size, so bits is at least 64 and the shift taken from it
    // below cannot wrap.
    uint64_t bits = mpz_sizeinbase(big_, 2);
    bool neg = mpz_sgn(big_) < 0;
    if (bits > 1025) return neg ? -HUGE_VAL : HUGE_VAL;
    // Top 64 bits with every lower bit folded into a sticky bit: the sticky
    // bit sits 11 places below the rounding position, so one conversion of
    // the 64-bit integer rounds exactly as the whole value would.
    uint64_t shift = bits - 64;
    MpzTemp top;
    mpz_abs(top.z, big_);
    // The lowest set bit lies below the cut exactly when something is lost. For 2^64 + 2^11 + 1
    // the shift is 1 and the top part looks like a tie; the sticky bit breaks it upwards to 2^64 +
    // 2^12, where ties to even would give 2^64.
    bool sticky = mpz_scan1(top.z, 0) < shift;
    mpz_tdiv_q_2exp(top.z, top.z, shift);
    uint64_t t = mpz_getlimbn(top.z, 0) | (sticky ? 1u : 0u);
    double d = std::ldexp(static_cast<double>(t), static_cast<int>(shift));
    return neg ? -d : d;
}

std::string ExactInt::to_decimal() const {
    if (!big_) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, small_);
        return std::string(buf, r.ptr);
    }
    // mpz_sizeinbase leaves out the sign and the final zero, hence the 2, and may be one too high
    // in base 10, so the string is cut to its real length afterwards.
    std::string s(mpz_sizeinbase(big_, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, big_);
    s.resize(std::char_traits<char>::length(s.c_str()));
    return s;
}

void ExactInt::to_mpz(mpz_t out) const {
    if (big_) mpz_set(out, big_);
    else mpz_set_si(out, small_);
}

// ---- arithmetic ----

ExactInt ExactInt::operator-() const {
    // -INT64_MIN is 2^63, which has no inline form, so it goes through GMP.
    if (!big_ && small_ != INT64_MIN) return ExactInt(-small_);
    MpzTemp t;
    to_mpz(t.z);
    mpz_neg(t.z, t.z);
    return t.result();
}

ExactInt ExactInt::abs() const { return sign() < 0 ? -*this : *this; }

ExactInt operator+(const ExactInt& a, const ExactInt& b) {
    int64_t r;
    // On overflow r is dropped and the sum is redone exactly. Big operands can still give an
    // inline result, as 2^63 + (-1) does.
    if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.small_, b.small_, &r)) return ExactInt(r);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_add(t.z, x.get(), y.get());
    return t.result();
}

ExactInt operator-(const ExactInt& a, const ExactInt& b) {
    int64_t r;
    if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.small_, b.small_, &r)) return ExactInt(r);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_sub(t.z, x.get(), y.get());
    return t.result();
}

ExactInt operator*(const ExactInt& a, const ExactInt& b) {
    int64_t r;
    if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.small_, b.small_, &r)) return ExactInt(r);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_mul(t.z, x.get(), y.get());
    return t.result();
}

void ExactInt::divmod_trunc(const ExactInt& a, const ExactInt& b, ExactInt& q, ExactInt& r) {
    // INT64_MIN / -1 overflows the hardware division, so GMP computes its quotient 2^63. b must
    // not be zero on either path.
    if (!a.big_ && !b.big_ && !(a.small_ == INT64_MIN && b.small_ == -1)) {
        int64_t qq = a.small_ / b.small_, rr = a.small_ % b.small_;
        q = ExactInt(qq);
        r = ExactInt(rr);
        return;
    }
    divmod_by(mpz_tdiv_qr, a, b, q, r);
}

void ExactInt::divmod_floor(const ExactInt& a, const ExactInt& b, ExactInt& q, ExactInt& r) {
    if (!a.big_ && !b.big_ && !(a.small_ == INT64_MIN && b.small_ == -1)) {
        int64_t qq = a.small_ / b.small_, rr = a.small_ % b.small_;
        // Division in C++ truncates, so a remainder whose sign differs from the divisor's means
        // the quotient is one too high. For -7 / 2, -3 and -1 become -4 and 1; for 7 / -2, -3 and
        // 1 become -4 and -1.
        if (rr != 0 && ((rr < 0) != (b.small_ < 0))) {
            qq -= 1;  // cannot overflow: |qq| < |a| here
            rr += b.small_;
        }
        q = ExactInt(qq);
        r = ExactInt(rr);
        return;
    }
    divmod_by(mpz_fdiv_qr, a, b, q, r);
}

ExactInt ExactInt::gcd(const ExactInt& a, const ExactInt& b) {
    // The result is never negative, and gcd(0, 0) is 0. The unsigned route is needed because the
    // gcd can be 2^63.
    if (!a.big_ && !b.big_) return from_u64(std::gcd(magnitude(a.small_), magnitude(b.small_)));
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_gcd(t.z, x.get(), y.get());
    return t.result();
}

ExactInt ExactInt::lcm(const ExactInt& a, const ExactInt& b) {
    if (!a.big_ && !b.big_) {
        uint64_t x = magnitude(a.small_), y = magnitude(b.small_);
        if (x == 0 || y == 0) return ExactInt(0);
        // Dividing before multiplying keeps the product equal to the lcm itself: for x = y = 2^40,
        // x * y would overflow while x / g * y is 2^40. Only an lcm of 2^64 or more goes on to
        // GMP.
        uint64_t g = std::gcd(x, y), r;
        if (!__builtin_mul_overflow(x / g, y, &r)) return from_u64(r);
    }
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_lcm(t.z, x.get(), y.get());
    return t.result();
}

int ExactInt::compare(const ExactInt& a, const ExactInt& b) noexcept {
    if (!a.big_ && !b.big_) return (a.small_ > b.small_) - (a.small_ < b.small_);
    int c;
    if (a.big_ && b.big_) c = mpz_cmp(a.big_, b.big_);
    else if (a.big_) c = mpz_cmp_si(a.big_, b.small_);
    else c = -mpz_cmp_si(b.big_, a.small_);
    // GMP promises only the sign of a comparison, so it is reduced to -1, 0 or 1.
    return (c > 0) - (c < 0);
}

ExactInt ExactInt::shl(uint64_t bits) const {
    if (!big_) {
        if (small_ == 0) return ExactInt(0);
        // With fewer than 63 places a 64-bit value stays within the 128-bit type, so the range
        // test sees the true product.
        if (bits < 63) {
            __int128 v = static_cast<__int128>(small_) << bits;
            if (v >= INT64_MIN && v <= INT64_MAX) return ExactInt(static_cast<int64_t>(v));
        }
    }
    MpzTemp t;
    to_mpz(t.z);
    mpz_mul_2exp(t.z, t.z, bits);
    return t.result();
}

ExactInt ExactInt::shr(uint64_t bits) const {
    if (!big_) {
        // C++ leaves a shift of a 64-bit value by 64 or more undefined. The floor is then -1 for a
        // negative value and 0 otherwise; for one place, -5 gives -3.
        if (bits >= 64) return ExactInt(small_ < 0 ? -1 : 0);
        return ExactInt(small_ >> bits);  // arithmetic shift floors
    }
    MpzTemp t;
    mpz_fdiv_q_2exp(t.z, big_, bits);
    return t.result();
}

// GMP treats negative numbers as endless two's complement, so this and the next two functions give
// the same bits on both paths.
ExactInt bit_and(const ExactInt& a, const ExactInt& b) {
    if (!a.big_ && !b.big_) return ExactInt(a.small_ & b.small_);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_and(t.z, x.get(), y.get());
    return t.result();
}

ExactInt bit_or(const ExactInt& a, const ExactInt& b) {
    if (!a.big_ && !b.big_) return ExactInt(a.small_ | b.small_);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_ior(t.z, x.get(), y.get());
    return t.result();
}

ExactInt bit_xor(const ExactInt& a, const ExactInt& b) {
    if (!a.big_ && !b.big_) return ExactInt(a.small_ ^ b.small_);
    MpzView x(a), y(b);
    MpzTemp t;
    mpz_xor(t.z, x.get(), y.get());
    return t.result();
}

ExactInt ExactInt::pow(uint64_t exponent) const {
    if (!big_) {
        // Square and multiply while every step fits 64 bits.
        int64_t base = small_, acc = 1;
        uint64_t e = exponent;
        bool ok = true;
        while (e) {
            if (e & 1) {
                if (__builtin_mul_overflow(acc, base, &acc)) { ok = false; break; }
            }
            e >>= 1;
            // The base is squared only while exponent bits remain, so an unused last square cannot
            // force the slow path. For 3^5, acc goes 1, 3, 243 while base goes 3, 9, 81.
            if (e && __builtin_mul_overflow(base, base, &base)) { ok = false; break; }
        }
        if (ok) return ExactInt(acc);
    }
    MpzTemp t;
    // Starts again from the stored value, since base and acc are spoilt after an overflow.
    to_mpz(t.z);
    mpz_pow_ui(t.z, t.z, exponent);
    return t.result();
}

ExactInt ExactInt::root_floor(uint64_t d) const {
    // Zero, negative values and the degrees 0 and 1 come back unchanged, so mpz_root gets a
    // positive number and a degree of at least 2. The cube root of 28 comes out as 3.
    if (d <= 1 || sign() <= 0) return *this;
    MpzTemp t;
    to_mpz(t.z);
    mpz_root(t.z, t.z, d);
    return t.result();
}

bool ExactInt::is_odd() const noexcept {
    if (big_) return mpz_odd_p(big_);
    return (small_ & 1) != 0;
}

// ---- Rational ----

Rational Rational::make(ExactInt num, ExactInt den) {
    if (den.sign() < 0) {
        num = -num;
        den = -den;
    }
    if (num.is_zero()) return Rational(ExactInt(0), ExactInt(1), true);
    ExactInt g = ExactInt::gcd(num, den);
    if (g == ExactInt(1)) return Rational(std::move(num), std::move(den), true);
    ExactInt q1, r1, q2, r2;
    ExactInt::divmod_trunc(num, g, q1, r1);
    ExactInt::divmod_trunc(den, g, q2, r2);
    return Rational(std::move(q1), std::move(q2), true);
}

Rational Rational::from_i64(int64_t n, int64_t d) { return make(ExactInt(n), ExactInt(d)); }

double Rational::to_double() const { return exact_ratio_to_double(num_, den_); }

// A change of sign adds no common factor and leaves the denominator positive, so no new gcd is
// needed.
Rational Rational::operator-() const { return Rational(-num_, den_, true); }

Rational Rational::abs() const { return Rational(num_.abs(), den_, true); }

Rational operator+(const Rational& a, const Rational& b) {
    if (a.den_ == b.den_) return Rational::make(a.num_ + b.num_, a.den_);
    // The least common denominator keeps the products small, but the sum may still reduce: 1/6 +
    // 1/10 is (5 + 3)/30, which make turns into 4/15.
    ExactInt l = ExactInt::lcm(a.den_, b.den_), qa, qb, r;
    ExactInt::divmod_trunc(l, a.den_, qa, r);
    ExactInt::divmod_trunc(l, b.den_, qb, r);
    return Rational::make(a.num_ * qa + b.num_ * qb, std::move(l));
}

Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }

Rational operator*(const Rational& a, const Rational& b) {
    // Cross-reduce first so that the products stay small.
    ExactInt g1 = ExactInt::gcd(a.num_, b.den_), g2 = ExactInt::gcd(b.num_, a.den_);
    if (g1.is_zero() || g2.is_zero()) return Rational();
    ExactInt an, bd, bn, ad, r;
    // With both operands reduced, removing the two cross factors leaves the product in lowest
    // terms, so make is not called. For 4/9 * 3/8, g1 is 4 and g2 is 3, giving 1/3 * 1/2 = 1/6.
    ExactInt::divmod_trunc(a.num_, g1, an, r);
    ExactInt::divmod_trunc(b.den_, g1, bd, r);
    ExactInt::divmod_trunc(b.num_, g2, bn, r);
    ExactInt::divmod_trunc(a.den_, g2, ad, r);
    ExactInt n = an * bn;
    if (n.is_zero()) return Rational();
    return Rational(std::move(n), ad * bd, true);
}

Rational operator/(const Rational& a, const Rational& b) {
    // Swaps the parts of b, negating both when b is negative so that the denominator stays
    // positive: -2/3 inverts to -3/2. b must not be zero.
    Rational inv = b.sign() < 0 ? Rational(-b.den_, -b.num_, true) : Rational(b.den_, b.num_, true);
    return a * inv;
}

int Rational::compare(const Rational& a, const Rational& b) {
    if (a.den_ == b.den_) return ExactInt::compare(a.num_, b.num_);
    int sa = a.sign(), sb = b.sign();
    // Different signs settle the order without multiplying. Otherwise the positive denominators
    // let cross products keep it: for 1/3 and 2/5, 5 < 6.
    if (sa != sb) return sa < sb ? -1 : 1;
    return ExactInt::compare(a.num_ * b.den_, b.num_ * a.den_);
}

// ---- correctly rounded quotient ----

double exact_ratio_to_double(const ExactInt& n, const ExactInt& d) {
    // The sign comes from n alone, so d must be positive, as a Rational's denominator is.
    int sgn = n.sign();
    if (sgn == 0) return 0.0;
    // Both exactly representable: one IEEE division rounds correctly, and
    // the quotient (at least 2^-53) is never subnormal.
    constexpr int64_t kExact = int64_t(1) << 53;
    if (auto ni = n.to_i64(), di = d.to_i64(); ni && di && *ni >= -kExact && *ni <= kExact && *di <= kExact)
        return static_cast<double>(*ni) / static_cast<double>(*di);

    int64_t bn = static_cast<int64_t>(n.bit_length()), bd = static_cast<int64_t>(d.bit_length());
    // |n/d| lies in [2^(bn-bd-1), 2^(bn-bd+1)): far outside the range the
    // answer is known without dividing.
    if (bn - bd > 1025) return sgn < 0 ? -HUGE_VAL : HUGE_VAL;
    // The quotient is under 2^-1077, less than half the smallest subnormal 2^-1074, so it rounds
    // to zero and keeps its sign.
    if (bn - bd < -1077) return sgn < 0 ? -0.0 : 0.0;

    // q = floor(|n| * 2^s / d) has 55 or 56 bits.
    int64_t s = bd - bn + 55;
    MpzTemp num, den, q, r;
    n.to_mpz(num.z);
    mpz_abs(num.z, num.z);
    d.to_mpz(den.z);
    // A negative s scales the denominator up instead of cutting bits from the numerator, so the
    // remainder still tells whether the quotient is exact.
    if (s >= 0) mpz_mul_2exp(num.z, num.z, static_cast<mp_bitcnt_t>(s));
    else mpz_mul_2exp(den.z, den.z, static_cast<mp_bitcnt_t>(-s));
    mpz_tdiv_qr(q.z, r.z, num.z, den.z);
    uint64_t qv = mpz_get_ui(q.z);
    bool exact = mpz_sgn(r.z) == 0;

    // q is at least 2^54, so __builtin_clzll never sees zero. For 2^60 / 3, s is -4 and q is
    // floor(2^60 / 48), which has 55 bits, so e is 58.
    int64_t qbits = 64 - __builtin_clzll(qv);
    int64_t e = qbits - 1 - s;  // binary exponent of the result
    int64_t p;                  // significant bits kept
    // Below an exponent of -1022 a double loses one bit per step: 52 remain at -1023, one at -1074
    // and none at -1075, where the value can still round up to 2^-1074.
    if (e > -1023) p = 53;
    else if (e >= -1075) p = 1075 + e;
    else return sgn < 0 ? -0.0 : 0.0;

    int64_t drop = qbits - p;  // 3 .. 56
    uint64_t kept = drop >= 64 ? 0 : qv >> drop;
    uint64_t low = qv & ((uint64_t(1) << drop) - 1);
    uint64_t half = uint64_t(1) << (drop - 1);
    // Rounds to nearest, ties to even. A low part equal to half is a true tie only when the
    // division left no remainder; otherwise the real quotient lies just above it.
    if (low > half || (low == half && (!exact || (kept & 1)))) ++kept;
    // kept already has the precision of the final double, so ldexp does not round a second time,
    // even for a subnormal. A carry to 2^53 is still exact, and a result too large becomes
    // infinity.
    double v = std::ldexp(static_cast<double>(kept), static_cast<int>(drop - s));
    return sgn < 0 ? -v : v;
}

int64_t gcd_i64(int64_t a, int64_t b) {
    // Absolute values in two's complement: -2^63 stays -2^63.
    uint64_t ua = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
    uint64_t ub = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
    int64_t x = static_cast<int64_t>(ua), y = static_cast<int64_t>(ub);
    while (y != 0) {
        // INT64_MIN % -1 overflows in hardware, so the remainder for a divisor of -1 is written as
        // 0 directly. For 12 and 18 the pairs run (18, 12), (12, 6), (6, 0).
        int64_t t = (y == -1) ? 0 : x % y;
        x = y;
        y = t;
    }
    return x;
}

}  // namespace qv
