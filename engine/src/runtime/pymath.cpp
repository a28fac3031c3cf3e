// The math module: the one-argument functions by name, the logarithm of
// integers of any size, prod and copysign. The gamma kernels live in
// pymath_gamma.cpp, comb in pymath_comb.cpp, fsum in pymath_fsum.cpp.
#include "runtime/pymath.h"

#include <gmp.h>

#include <cmath>
#include <cstring>

#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"

namespace qv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
// This and the next constant serve exact_int_log: kInvLn10 turns a natural logarithm into a
// base-10 one, and each factor of two adds kLog10Of2.
constexpr double kLog10Of2 = 0.3010299956639812;
constexpr double kInvLn10 = 0.4342944819032518;

// A new function needs an enumerator here, a row in kFunctions and a case in math_call; without
// the row, lookup never finds it.
enum class Fn : uint8_t {
    Sqrt, Fabs, Floor, Ceil, Trunc, Exp, Expm1, Sinh, Cosh, Tanh, Atan, Asinh, Erf, Erfc,
    Log, Log2, Log10, Log1p, Sin, Cos, Tan, Asin, Acos, Acosh, Atanh, Gamma, Lgamma,
    Radians, Degrees, Isnan, Isinf, Isfinite, Unknown,
};

struct NamedFn {
    const char* name;
    Fn fn;
};

constexpr NamedFn kFunctions[] = {
    {"sqrt", Fn::Sqrt},     {"fabs", Fn::Fabs},       {"floor", Fn::Floor},     {"ceil", Fn::Ceil},
    {"trunc", Fn::Trunc},   {"exp", Fn::Exp},         {"expm1", Fn::Expm1},     {"sinh", Fn::Sinh},
    {"cosh", Fn::Cosh},     {"tanh", Fn::Tanh},       {"atan", Fn::Atan},       {"asinh", Fn::Asinh},
    {"erf", Fn::Erf},       {"erfc", Fn::Erfc},       {"log", Fn::Log},         {"log2", Fn::Log2},
    {"log10", Fn::Log10},   {"log1p", Fn::Log1p},     {"sin", Fn::Sin},         {"cos", Fn::Cos},
    {"tan", Fn::Tan},       {"asin", Fn::Asin},       {"acos", Fn::Acos},       {"acosh", Fn::Acosh},
    {"atanh", Fn::Atanh},   {"gamma", Fn::Gamma},     {"lgamma", Fn::Lgamma},   {"radians", Fn::Radians},
    {"degrees", Fn::Degrees}, {"isnan", Fn::Isnan},   {"isinf", Fn::Isinf},     {"isfinite", Fn::Isfinite},
};

// A linear scan over the table; a name without a row gives Unknown, which math_call turns into an
// error.
Fn lookup(std::string_view name) {
    for (const NamedFn& f : kFunctions)
        if (name == f.name) return f.fn;
    return Fn::Unknown;
}

PyResult unknown_name(std::string_view name) { return unsupported("math." + std::string(name)); }

// Maps the failure codes of the gamma kernels to runtime errors, so that the kernels themselves
// deal only in doubles.
PyResult kernel_value(KernelResult r) {
    switch (r.fail) {
        case KernelFail::Domain: return math_domain_error();
        case KernelFail::Overflow: return overflow_error();
        case KernelFail::None: break;
    }
    return PyValue::real(r.value);
}

// floor, ceil and trunc of a double, as an integer value.
PyResult rounded_to_int(Fn fn, double d) {
    // NaN and the infinities have no integer value and must be turned away before float_to_int.
    if (std::isnan(d)) return value_error("cannot convert float NaN to integer");
    if (std::isinf(d)) return overflow_error();
    double r = fn == Fn::Floor ? std::floor(d) : fn == Fn::Ceil ? std::ceil(d) : std::trunc(d);
    return float_to_int(r);
}

// Exact floor, ceil or trunc of p/q.
PyValue fraction_rounded(Fn fn, const Rational& r) {
    ExactInt q, rem;
    if (fn == Fn::Floor) {
        ExactInt::divmod_floor(r.num(), r.den(), q, rem);
    } else if (fn == Fn::Ceil) {
        // The ceiling is the negated floor of the negated value: for 7/2, the floor of -7/2 is -4,
        // so the result is 4.
        ExactInt::divmod_floor(-r.num(), r.den(), q, rem);
        q = -q;
    } else {
        ExactInt::divmod_trunc(r.num(), r.den(), q, rem);
    }
    return normalize_int(std::move(q));
}

// The mantissa of |x| rounded to 53 bits (nearest, ties to even) as a double
// in [0.5, 1), with the binary exponent: |x| ~ m * 2^e.
double frexp_exact(const ExactInt& x, uint64_t& e) {
    mpz_t z;
    mpz_init(z);
    x.to_mpz(z);
    mpz_abs(z, z);
    uint64_t bits = mpz_sizeinbase(z, 2);
    double m;
    if (bits <= 53) {
        // Up to 53 bits fit a double exactly: 5 has 3 bits, so m is 5/8 = 0.625 and e is 3.
        m = std::ldexp(mpz_get_d(z), -static_cast<int>(bits));  // exact
    } else {
        // Keep 55 bits (53 + guard + round) and note whether anything below was set.
        uint64_t t;
        bool sticky = false;
        if (bits <= 55) {
            // With 54 or 55 bits the value is shifted up to 55, so nothing is dropped and sticky
            // stays false.
            t = mpz_get_ui(z) << (55 - bits);
        } else {
            uint64_t drop = bits - 55;
            // The lowest set bit lying below the cut means that something nonzero is dropped. This
            // has to be read before the division overwrites z.
            sticky = mpz_scan1(z, 0) < drop;
            mpz_tdiv_q_2exp(z, z, drop);
            t = mpz_get_ui(z);
        }
        uint64_t q = t >> 2, rest = t & 3;
        // The two bits in rest are compared with half a unit: 3 rounds up, 2 rounds up if sticky
        // is set or q is odd, and 0 or 1 rounds down whatever sticky says.
        if (rest > 2 || (rest == 2 && (sticky || (q & 1)))) ++q;
        // Rounding up can carry to 2^53, one bit too many; halving q and raising the exponent
        // keeps m in [0.5, 1).
        if (q == (uint64_t{1} << 53)) {
            q >>= 1;
            ++bits;
        }
        m = std::ldexp(static_cast<double>(q), -53);
    }
    mpz_clear(z);
    e = bits;
    return m;
}

bool too_large_for_double(const ExactInt& x) {
    // Below 1024 bits the value always fits. At 1024 bits rounding decides: 2^1024 - 1 rounds up
    // to 2^1024, so e becomes 1025 and it is too large.
    if (x.bit_length() < 1024) return false;
    uint64_t e;
    frexp_exact(x, e);
    return e > 1024;
}

}  // namespace

PyError math_domain_error() { return value_error("math domain error"); }

double exact_int_log(const ExactInt& x, char base) {
    uint64_t b;
    // The sign is lost here, because frexp_exact works on |x|; callers must rule out negative
    // integers first, as math_call does.
    double m = frexp_exact(x, b);
    double lm, t;
    if (base == '2') {
        lm = std::log2(m);
        t = 1.0;
    } else if (base == 'd') {
        lm = std::log(m) * kInvLn10;
        t = kLog10Of2;
    } else {
        lm = std::log(m);
        t = std::log(2.0);
    }
    // Since x is about m * 2^b, its logarithm is log(m) + b * log(2). For 8 in base 2, m is 0.5
    // and b is 4, giving -1 + 4 = 3.
    return lm + static_cast<double>(b) * t;
}

PyResult check_float_result(bool arg_finite, double r) {
    // Only a finite argument makes NaN or infinity an error: exp(1000) overflows, while exp(inf)
    // is inf and exp(NaN) stays NaN.
    if (arg_finite && std::isnan(r)) return math_domain_error();
    if (arg_finite && std::isinf(r)) return overflow_error();
    return PyValue::real(r);
}

PyResult math_call(std::string_view name, const PyValue& x) {
    Fn fn = lookup(name);
    bool rounding = fn == Fn::Floor || fn == Fn::Ceil || fn == Fn::Trunc;
    if (x.is(Tag::BigInt)) {
        // An integer is its own floor, ceiling and truncation; passing it through a double could
        // round or overflow it.
        if (rounding) return x;
        // Only integers beyond the double range take the exact logarithm; smaller ones go through
        // the ordinary conversion below.
        if ((fn == Fn::Log || fn == Fn::Log2 || fn == Fn::Log10) && too_large_for_double(x.as_bigint())) {
            if (x.as_bigint().sign() < 0) return math_domain_error();
            return PyValue::real(exact_int_log(x.as_bigint(), fn == Fn::Log2 ? '2' : fn == Fn::Log10 ? 'd' : 'e'));
        }
    }
    // Rounding the exact ratio avoids a double that has already been rounded up to, or past, a
    // neighbouring integer.
    if (x.is(Tag::Fraction) && rounding) return fraction_rounded(fn, x.as_fraction());

    auto conv = to_f64(x);
    if (!conv.ok()) return conv.error();
    double d = conv.value();
    bool finite = std::isfinite(d);

    switch (fn) {
        case Fn::Sqrt:
            // A NaN fails this comparison and so passes through as NaN; the tests for the
            // logarithms, acosh and atanh work the same way.
            if (d < 0) return math_domain_error();
            return PyValue::real(std::sqrt(d));
        case Fn::Fabs: return PyValue::real(std::fabs(d));
        case Fn::Floor:
        case Fn::Ceil:
        case Fn::Trunc:
            // The original value is returned because d may have lost digits: 2^53 + 1 would come
            // back as 2^53.
            if (x.is(Tag::Int)) return x;
            return rounded_to_int(fn, d);
        case Fn::Exp: return check_float_result(finite, std::exp(d));
        case Fn::Expm1: return check_float_result(finite, std::expm1(d));
        case Fn::Sinh: return check_float_result(finite, std::sinh(d));
        case Fn::Cosh: return check_float_result(finite, std::cosh(d));
        // The functions from here to erfc cannot overflow for a finite argument, so they skip
        // check_float_result.
        case Fn::Tanh: return PyValue::real(std::tanh(d));
        case Fn::Atan: return PyValue::real(std::atan(d));
        case Fn::Asinh: return PyValue::real(std::asinh(d));
        case Fn::Erf: return PyValue::real(std::erf(d));
        case Fn::Erfc: return PyValue::real(std::erfc(d));
        case Fn::Log:
            // Zero is refused along with the negatives, since std::log would return -inf for it
            // rather than fail.
            if (d <= 0) return math_domain_error();
            return PyValue::real(std::log(d));
        case Fn::Log2:
            if (d <= 0) return math_domain_error();
            return PyValue::real(std::log2(d));
        case Fn::Log10:
            if (d <= 0) return math_domain_error();
            return PyValue::real(std::log10(d));
        case Fn::Log1p:
            if (d <= -1) return math_domain_error();
            return PyValue::real(std::log1p(d));
        case Fn::Sin:
        case Fn::Cos:
        case Fn::Tan:
            // Sine, cosine and tangent have no limit at infinity, so it is a domain error, while
            // NaN passes through.
            if (std::isinf(d)) return math_domain_error();
            return PyValue::real(fn == Fn::Sin ? std::sin(d) : fn == Fn::Cos ? std::cos(d) : std::tan(d));
        case Fn::Asin:
        case Fn::Acos:
            if (std::isnan(d) || std::fabs(d) > 1) return math_domain_error();
            return PyValue::real(fn == Fn::Asin ? std::asin(d) : std::acos(d));
        case Fn::Acosh:
            if (d < 1) return math_domain_error();
            return PyValue::real(std::acosh(d));
        case Fn::Atanh:
            // The end points ±1 are excluded as well, because atanh is infinite there.
            if (std::fabs(d) >= 1) return math_domain_error();
            return PyValue::real(std::atanh(d));
        case Fn::Gamma: return kernel_value(math_gamma(d));
        case Fn::Lgamma: return kernel_value(math_lgamma(d));
        case Fn::Radians: return PyValue::real(d * kRadiansPerDegree);
        case Fn::Degrees: return PyValue::real(d * kDegreesPerRadian);
        case Fn::Isnan: return PyValue::boolean(std::isnan(d));
        case Fn::Isinf: return PyValue::boolean(std::isinf(d));
        case Fn::Isfinite: return PyValue::boolean(std::isfinite(d));
        case Fn::Unknown: break;
    }
    // An unknown name is reported only after x has converted, so a conversion error takes
    // precedence.
    return unknown_name(name);
}

PyResult math_prod(const PyValue& iterable) {
    auto items = iter_items(iterable);
    if (!items.ok()) return items.error();
    // An empty iterable returns this 1 unchanged.
    PyValue acc = PyValue::integer(1);
    for (const PyValue& item : items.value()) {
        // op_mul chooses the result kind at each step, so integers stay exact until another kind
        // appears. The first failure ends the product.
        PyResult r = op_mul(acc, item);
        if (!r.ok()) return r;
        acc = r.take();
    }
    return acc;
}

PyResult math_copysign(const PyValue& x, const PyValue& y) {
    auto a = to_f64(x);
    if (!a.ok()) return a.error();
    auto b = to_f64(y);
    if (!b.ok()) return b.error();
    // The sign bit of y is what counts, so a negative zero works too: copysign(3, -0.0) is -3.0.
    return PyValue::real(std::copysign(a.value(), b.value()));
}

}  // namespace qv
