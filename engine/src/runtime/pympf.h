// mpf: arbitrary-precision binary floating point on MPFR.
//
// The operator hook computes at 117 bits and answers a Float (the nearest
// double); conversions of other numbers to mpf use 64 bits. Every mpf value
// is made by mpf_value, which first fills the runtime's entries for the kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <mpfr.h>

#include "runtime/compare.h"
#include "runtime/value.h"

namespace qv {

inline constexpr mpfr_prec_t kMpfOpBits = 117;
inline constexpr mpfr_prec_t kMpfConvertBits = 64;

// One MPFR number, owned.
class MpfNum {
public:
    explicit MpfNum(mpfr_prec_t bits);  // NaN of that precision
    MpfNum(const MpfNum& o);
    MpfNum(MpfNum&& o) noexcept;
    MpfNum& operator=(const MpfNum& o);
    MpfNum& operator=(MpfNum&& o) noexcept;
    ~MpfNum();

    static MpfNum from_i64(int64_t v, mpfr_prec_t bits);
    static MpfNum from_double(double v, mpfr_prec_t bits);

    mpfr_ptr get() noexcept { return v_; }
    mpfr_srcptr get() const noexcept { return v_; }
    mpfr_prec_t precision() const noexcept { return mpfr_get_prec(v_); }
    bool is_nan() const noexcept { return mpfr_nan_p(v_) != 0; }
    bool is_zero() const noexcept { return mpfr_zero_p(v_) != 0; }

private:
    mpfr_t v_;
};

struct MpfBox final : Shared {
    MpfNum v;
    explicit MpfBox(MpfNum x) : v(std::move(x)) {}
};
inline const MpfNum& mpf_of(const PyValue& v) noexcept { return v.box_as<MpfBox>().v; }

// Fills the runtime's entries for mpf (once per process).
void install_mpf_runtime();

PyValue mpf_value(MpfNum m);

// v as an mpf at 64 bits (an mpf is copied as it is); nothing for kinds that
// are not real numbers.
std::optional<MpfNum> value_to_mpf(const PyValue& v);

// Decimal text ("1.5", "-2e-300", "12345678901234567890") read at `bits`,
// rounded to nearest; nothing for text that is not a decimal number.
std::optional<MpfNum> mpf_from_decimal(std::string_view text, mpfr_prec_t bits);

// The nearest double: 53 bits rounded to nearest-even, then scaled as scalbn
// does (a subnormal result is rounded a second time).
double mpf_to_f64(const MpfNum& m);

// Both operands through value_to_mpf; Unordered for a failed conversion or a NaN.
Ordering mpf_compare_values(const PyValue& a, const PyValue& b);

// The operator hook of + - * / and ** when an operand is an mpf.
HookResult mpf_hook_binary_op(const PyValue& a, const PyValue& b, std::string_view op);

// The per-thread constants the decimal reader and the general power use:
// built on first use on a thread, dropped (with MPFR's thread caches) when
// the thread ends.
struct MpfConstants;
MpfConstants& mpf_constants();
// Whether this thread has built its constants.
bool mpf_constants_built() noexcept;

}  // namespace qv
