// math.comb and the exact range product behind it.
//
// Binomial and hypergeometric sums call comb(n, k) for every k in turn, with
// one or two values of n. Each thread keeps the last few exact coefficients
// it computed, one per n, and reaches a neighbouring k from there by one
// small multiply and one exact division, instead of two products of up to
// 100,000 factors each time.
#include <gmp.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv {

namespace {

constexpr int64_t kMaxCombTerms = 200000;
constexpr double kMaxCombBits = 4194304.0;

// Product lo * ... * hi into out, split in halves so that the factors stay
// balanced.
void range_product_mpz(mpz_t out, int64_t lo, int64_t hi) {
    if (hi < lo) {
        mpz_set_ui(out, 1);
        return;
    }
    __int128 span = static_cast<__int128>(hi) - lo;
    if (span > 15) {
        int64_t mid = static_cast<int64_t>(lo + span / 2);
        mpz_t right;
        mpz_init(right);
        range_product_mpz(out, lo, mid);
        range_product_mpz(right, mid + 1, hi);
        mpz_mul(out, out, right);
        mpz_clear(right);
        return;
    }
    mpz_set_si(out, lo);
    for (int64_t i = lo; i != hi;) mpz_mul_si(out, out, ++i);  // hi may be INT64_MAX
}

PyResult comb_operand(const PyValue& v, int64_t& out) {
    switch (v.tag()) {
        case Tag::Bool: out = v.as_bool() ? 1 : 0; return PyValue();
        case Tag::Int: out = v.as_int(); return PyValue();
        case Tag::BigInt: return unsupported("an integer beyond 64 bits");
        default: return type_error("an integer is required");
    }
}

// The size estimate of the exact path: log2(n) + ... + log2(n - m + 1),
// summed in that order from -0.0. The sum is only needed where its value
// decides; outside a margin far wider than its rounding error (well under
// 0.01 for 200,000 terms) the bounds m log2(n - m + 1) <= e <= m log2(n) do.
bool comb_too_large(int64_t n, int64_t m) {
    double dm = static_cast<double>(m);
    if (dm * std::log2(static_cast<double>(n)) < kMaxCombBits - 1.0) return false;
    if (dm * std::log2(static_cast<double>(n - m + 1)) > kMaxCombBits + 1.0) return true;
    double e = -0.0;
    for (int64_t i = 0; i < m; ++i) e += std::log2(static_cast<double>(n - i));
    return e > kMaxCombBits;
}

// Stepping costs two linear passes over the coefficient per unit of k, so
// beyond this distance a fresh product is as cheap.
constexpr int64_t kMaxStep = 64;

struct CombMemo {
    struct Entry {
        int64_t n = -1;
        int64_t m = -1;
        uint64_t used = 0;
        mpz_t v;
        Entry() { mpz_init(v); }
        ~Entry() { mpz_clear(v); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };
    std::array<Entry, 4> entries;
    uint64_t clock = 0;

    // C(n, m), valid until the next call.
    mpz_srcptr get(int64_t n, int64_t m) {
        ++clock;
        Entry* best = nullptr;
        for (Entry& e : entries)
            if (e.n == n && std::llabs(e.m - m) <= kMaxStep && (!best || std::llabs(e.m - m) < std::llabs(best->m - m)))
                best = &e;
        if (!best) {
            best = &entries[0];
            for (Entry& e : entries)
                if (e.used < best->used) best = &e;
            mpz_t den;
            mpz_init(den);
            range_product_mpz(best->v, n - m + 1, n);
            range_product_mpz(den, 2, m);
            mpz_divexact(best->v, best->v, den);
            mpz_clear(den);
            best->n = n;
            best->m = m;
        }
        // C(n, j+1) = C(n, j) (n - j) / (j + 1); C(n, j-1) = C(n, j) j / (n - j + 1).
        while (best->m < m) {
            mpz_mul_ui(best->v, best->v, static_cast<unsigned long>(n - best->m));
            mpz_divexact_ui(best->v, best->v, static_cast<unsigned long>(best->m + 1));
            ++best->m;
        }
        while (best->m > m) {
            mpz_mul_ui(best->v, best->v, static_cast<unsigned long>(best->m));
            mpz_divexact_ui(best->v, best->v, static_cast<unsigned long>(n - best->m + 1));
            --best->m;
        }
        best->used = clock;
        return best->v;
    }
};

thread_local CombMemo t_comb_memo;

}  // namespace

ExactInt range_product(int64_t lo, int64_t hi) {
    mpz_t z;
    mpz_init(z);
    range_product_mpz(z, lo, hi);
    ExactInt r = ExactInt::from_mpz(z);
    mpz_clear(z);
    return r;
}

PyResult math_comb(const PyValue& nv, const PyValue& kv) {
    int64_t n = 0, k = 0;
    if (PyResult r = comb_operand(nv, n); !r.ok()) return r;
    if (PyResult r = comb_operand(kv, k); !r.ok()) return r;
    if (n < 0) return value_error("n must be a non-negative integer");
    if (k < 0) return value_error("k must be a non-negative integer");
    if (k > n) return PyValue::integer(0);
    int64_t m = k < n - k ? k : n - k;

    // While C stays below (2^63 - 1) / (n + 1) the next step fits 128 bits
    // and the result fits an Int.
    const __int128 limit = static_cast<__int128>(INT64_MAX / (static_cast<unsigned __int128>(n) + 1));
    __int128 c = 1;
    int64_t i = 1;
    for (; i <= m; ++i) {
        c = c * static_cast<__int128>(n - i + 1) / i;
        if (c > limit) break;
    }
    if (i > m) return PyValue::integer(static_cast<int64_t>(c));

    if (m > kMaxCombTerms || comb_too_large(n, m)) return unsupported("an integer beyond 64 bits");
    // capped_int_value's rule, without its copy of a coefficient that may
    // have a million bits.
    ExactInt result = ExactInt::from_mpz(t_comb_memo.get(n, m));
    if (result.bit_length() > kMaxExactBits) return unsupported("an integer beyond 64 bits");
    return normalize_int(std::move(result));
}

}  // namespace qv
