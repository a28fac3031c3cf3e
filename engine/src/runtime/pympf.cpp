// mpf on MPFR: conversions, the decimal reader, the nearest double, the
// ordering and the operator hook.
//
// The hook computes at 117 bits and answers the nearest double as a Float;
// MPFR rounds every operation to nearest with ties to even.
#include "runtime/pympf.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "runtime/kind_hooks.h"
#include "runtime/ops.h"

namespace qv {

// ---- the number ----

MpfNum::MpfNum(mpfr_prec_t bits) { mpfr_init2(v_, bits); }

MpfNum::MpfNum(const MpfNum& o) {
    mpfr_init2(v_, mpfr_get_prec(o.v_));
    mpfr_set(v_, o.v_, MPFR_RNDN);
}

// Starts from the smallest precision only to have something valid to swap. The source is left
// holding that small number, so its destructor still has limbs to clear.
MpfNum::MpfNum(MpfNum&& o) noexcept {
    mpfr_init2(v_, MPFR_PREC_MIN);
    mpfr_swap(v_, o.v_);
}

MpfNum& MpfNum::operator=(const MpfNum& o) {
    if (this != &o) {
        // Taking on the source's precision first makes the copy below exact. It also discards the
        // old value, so self-assignment has to be excluded.
        mpfr_set_prec(v_, mpfr_get_prec(o.v_));
        mpfr_set(v_, o.v_, MPFR_RNDN);
    }
    return *this;
}

MpfNum& MpfNum::operator=(MpfNum&& o) noexcept {
    // The swap carries the precision along with the value. The old number ends up in o and is
    // freed when o is destroyed.
    if (this != &o) mpfr_swap(v_, o.v_);
    return *this;
}

MpfNum::~MpfNum() { mpfr_clear(v_); }

MpfNum MpfNum::from_i64(int64_t v, mpfr_prec_t bits) {
    MpfNum m(bits);
    mpfr_set_sj(m.v_, v, MPFR_RNDN);
    return m;
}

MpfNum MpfNum::from_double(double v, mpfr_prec_t bits) {
    MpfNum m(bits);
    mpfr_set_d(m.v_, v, MPFR_RNDN);
    return m;
}

// ---- per-thread constants ----

// MPFR keeps the constants of its logarithms and powers (log 2 among them)
// in per-thread caches. Building this record warms them once per thread;
// dropping it at thread end frees them, so finished workers leave nothing.
struct MpfConstants {
    MpfNum ln2{128};
    MpfConstants() { mpfr_const_log2(ln2.get(), MPFR_RNDN); }
    ~MpfConstants() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
    MpfConstants(const MpfConstants&) = delete;
    MpfConstants& operator=(const MpfConstants&) = delete;
};

namespace {
// Empty until mpf_constants() is first called on a thread, so a thread that never asks builds
// nothing and has nothing to free.
thread_local std::optional<MpfConstants> tls_constants;
}

MpfConstants& mpf_constants() {
    if (!tls_constants) tls_constants.emplace();
    return *tls_constants;
}

bool mpf_constants_built() noexcept { return tls_constants.has_value(); }

// ---- conversions ----

namespace {

MpfNum from_exact(const ExactInt& n, mpfr_prec_t bits) {
    MpfNum m(bits);
    mpz_t z;
    mpz_init(z);
    n.to_mpz(z);
    mpfr_set_z(m.get(), z, MPFR_RNDN);
    mpz_clear(z);
    return m;
}

}  // namespace

std::optional<MpfNum> mpf_from_decimal(std::string_view text, mpfr_prec_t bits) {
    // MPFR would skip leading blanks; a number text has none.
    if (text.empty() || std::string_view(" \t\n\r\v\f").find(text.front()) != std::string_view::npos)
        return std::nullopt;
    mpf_constants();
    // A string_view need not end in a NUL, which mpfr_strtofr relies on to stop.
    const std::string s(text);
    MpfNum m(bits);
    char* end = nullptr;
    mpfr_strtofr(m.get(), s.c_str(), &end, 10, MPFR_RNDN);
    // The whole text must be consumed: "1.5x" stops at the x and is refused, as is text without a
    // leading number, where end stays at the start.
    if (end != s.c_str() + s.size()) return std::nullopt;
    return m;
}

// Yields nothing for kinds that have no case here. An Int or Float fits the 64 bits exactly, but a
// longer BigInt is rounded: 2^64 + 1 needs 65 bits and becomes 2^64 by ties to even. An Mpf keeps
// its own precision.
std::optional<MpfNum> value_to_mpf(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Bool: return MpfNum::from_i64(v.as_bool() ? 1 : 0, kMpfConvertBits);
        case Tag::Int: return MpfNum::from_i64(v.as_int(), kMpfConvertBits);
        case Tag::BigInt: return from_exact(v.as_bigint(), kMpfConvertBits);
        case Tag::Float: return MpfNum::from_double(v.as_float(), kMpfConvertBits);
        case Tag::Fraction: {
            // Numerator and denominator are each rounded to 64 bits first.
            const Rational& q = v.as_fraction();
            MpfNum n = from_exact(q.num(), kMpfConvertBits);
            MpfNum d = from_exact(q.den(), kMpfConvertBits);
            MpfNum r(kMpfConvertBits);
            mpfr_div(r.get(), n.get(), d.get(), MPFR_RNDN);
            return r;
        }
        case Tag::Mpf: return mpf_of(v);
        default: return std::nullopt;
    }
}

double mpf_to_f64(const MpfNum& m) {
    mpfr_srcptr x = m.get();
    if (mpfr_nan_p(x)) return std::nan("");
    if (mpfr_inf_p(x)) return mpfr_sgn(x) < 0 ? -HUGE_VAL : HUGE_VAL;
    // Negative zero also comes out as 0.0, so the sign of a zero is lost here.
    if (mpfr_zero_p(x)) return 0.0;
    mpz_t z;
    mpz_init(z);
    // Splits x exactly into z * 2^e, with z as wide as the precision: 1.5 at 64 bits gives z = 3 *
    // 2^62 and e = -63. NaN, infinity and zero have no such split, hence the returns above.
    const mpfr_exp_t e = mpfr_get_z_2exp(z, x);
    const bool negative = mpz_sgn(z) < 0;
    mpz_abs(z, z);
    const ExactInt mantissa = ExactInt::from_mpz(z);
    mpz_clear(z);
    return mpf_parts_to_f64(negative, mantissa, static_cast<int64_t>(e));
}

Ordering mpf_compare_values(const PyValue& a, const PyValue& b) {
    std::optional<MpfNum> x = value_to_mpf(a);
    std::optional<MpfNum> y = value_to_mpf(b);
    // mpfr_cmp returns 0 when an operand is NaN, which would read as Equal, so NaN has to be
    // caught first.
    if (!x || !y || x->is_nan() || y->is_nan()) return Ordering::Unordered;
    const int c = mpfr_cmp(x->get(), y->get());
    return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

// ---- the operator hook ----

namespace {

PyValue float_of(const MpfNum& m) { return PyValue::real(mpf_to_f64(m)); }

PyResult mpf_power(const MpfNum& a, const MpfNum& b) {
    MpfNum r(kMpfOpBits);
    // An infinite or NaN exponent is not an integer to MPFR and takes the general path. The bound
    // keeps n within a long, even a 32-bit one, and makes -n below free of overflow.
    if (mpfr_integer_p(b.get()) && std::fabs(mpf_to_f64(b)) < 1e9) {
        const long n = mpfr_get_si(b.get(), MPFR_RNDN);
        if (a.is_zero() && n < 0) return zero_division();
        if (n >= 0) {
            mpfr_pow_si(r.get(), a.get(), n, MPFR_RNDN);
        } else {
            // A negative exponent is the reciprocal of the positive power, rounded once for each
            // step: 2 ** -3 computes t = 8, then 1 / 8 = 0.125.
            MpfNum t(kMpfOpBits);
            mpfr_pow_si(t.get(), a.get(), -n, MPFR_RNDN);
            mpfr_ui_div(r.get(), 1, t.get(), MPFR_RNDN);
        }
        return float_of(r);
    }
    mpfr_srcptr x = a.get();
    if (!mpfr_nan_p(x) && mpfr_sgn(x) < 0) return unsupported("a complex power (mpc) of a negative mpf");
    // A zero exponent was dealt with above, where mpfr_pow_si gives 0 ** 0 = 1.
    if (mpfr_zero_p(x)) {
        if (!b.is_nan() && mpfr_sgn(b.get()) < 0) return zero_division();
        return PyValue::real(0.0);
    }
    // mpfr_pow may fill this thread's caches, and the record built here is what frees them at
    // thread end.
    mpf_constants();
    mpfr_pow(r.get(), x, b.get(), MPFR_RNDN);
    return float_of(r);
}

}  // namespace

// An empty result means the hook declines the pair, which is different from the type error
// returned when an operand beside an Mpf cannot be converted.
HookResult mpf_hook_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    if (!a.is(Tag::Mpf) && !b.is(Tag::Mpf)) return std::nullopt;
    if (a.is(Tag::Complex) || b.is(Tag::Complex)) return std::nullopt;
    std::optional<MpfNum> x = value_to_mpf(a);
    std::optional<MpfNum> y = value_to_mpf(b);
    if (!x || !y) return PyResult(type_error("unsupported operand type(s) for " + std::string(op)));
    if (op == "**") return mpf_power(*x, *y);
    MpfNum r(kMpfOpBits);
    if (op == "+") {
        mpfr_add(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "-") {
        mpfr_sub(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "*") {
        mpfr_mul(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "/") {
        // MPFR would answer a zero divisor with an infinity or NaN instead of failing, so it is
        // tested before dividing.
        if (y->is_zero()) return PyResult(zero_division());
        mpfr_div(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else {
        return mpf_power(*x, *y);
    }
    return PyResult(float_of(r));
}

// ---- registration ----

namespace {

bool mpf_truthy(const PyValue& v) noexcept { return !mpf_of(v).is_zero(); }
Expected<double> mpf_f64(const PyValue& v) { return mpf_to_f64(mpf_of(v)); }

}  // namespace

// Can be called repeatedly and from several threads: the first call fills in the hooks, and
// concurrent callers wait until it has finished.
void install_mpf_runtime() {
    static std::once_flag once;
    std::call_once(once, [] {
        KindHooks& h = kind_hooks(Tag::Mpf);
        h.truthy = mpf_truthy;
        h.to_f64 = mpf_f64;
        h.compare = mpf_compare_values;
        register_mpf_binary_hook(mpf_hook_binary_op);
    });
}

PyValue mpf_value(MpfNum m) {
    // Runs before the box is made, so a value built here never exists without its hooks in place.
    install_mpf_runtime();
    return PyValue::adopt(Tag::Mpf, new MpfBox(std::move(m)));
}

}  // namespace qv
