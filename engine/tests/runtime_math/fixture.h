// Reading the CPython reference tables of tools/fixtures/engine_runtime_math.py.
#pragma once

#include <gmp.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../error_kinds.h"
#include "exact/exact.h"
#include "runtime/ops.h"
#include "runtime/value.h"

namespace qv::testing_fixture {

using nlohmann::json;

// Turns rows of JSON lines into runtime values and judges results against them. A test reads its
// table, builds arguments with arg_value or from_bits, calls the runtime and hands the result to
// result_matches, which picks the comparison by the key found in the expected object. Doubles
// travel as hex bit patterns and large integers as decimal strings, so nothing is rounded on the
// way through JSON. A table that can't be opened fails the test and yields no rows.
inline std::vector<json> read_jsonl(const std::string& name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<json> rows;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) rows.push_back(json::parse(line));
    return rows;
}

// The text is the 64-bit pattern in hex: 3ff0000000000000 gives 1.0, and 8000000000000000 gives
// -0.0.
inline double from_bits(const std::string& hex) { return std::bit_cast<double>(std::stoull(hex, nullptr, 16)); }

inline ExactInt big(const std::string& dec) { return *ExactInt::from_decimal(dec); }

// An argument of the tables as a runtime value.
inline PyValue arg_value(const json& a) {
    if (a.contains("b")) return PyValue::boolean(a["b"].get<bool>());
    if (a.contains("f")) return PyValue::real(from_bits(a["f"].get<std::string>()));
    if (a.contains("i")) return normalize_int(big(a["i"].get<std::string>()));
    if (a.contains("num"))
        return make_fraction(Rational::make(big(a["num"].get<std::string>()), big(a["den"].get<std::string>())));
    if (a.contains("pow")) {
        // p holds sign, base, exponent and offset, and the sign applies to the whole sum: [-1, 2,
        // 100, "1"] stands for -(2^100 + 1).
        const json& p = a["pow"];
        ExactInt v = ExactInt(p[1].get<int64_t>()).pow(p[2].get<uint64_t>()) + big(p[3].get<std::string>());
        if (p[0].get<int>() < 0) v = -v;
        return normalize_int(std::move(v));
    }
    ADD_FAILURE() << "unknown argument " << a.dump();
    return PyValue();
}

using test::kind_name;

// Distance in units in the last place between two finite doubles of one sign.
inline uint64_t ulp_distance(double a, double b) {
    // Maps bit patterns to integers in numeric order, so neighbouring doubles differ by 1. A
    // negative double reads as INT64_MIN + m and becomes -m, which puts -0.0 and 0.0 both at 0.
    // The arguments need the same sign, since the difference of two large keys of opposite sign
    // wouldn't fit in int64_t.
    auto key = [](double x) {
        int64_t i = std::bit_cast<int64_t>(x);
        return i < 0 ? INT64_MIN - i : i;
    };
    int64_t ka = key(a), kb = key(b);
    return ka > kb ? static_cast<uint64_t>(ka - kb) : static_cast<uint64_t>(kb - ka);
}

inline std::string describe(const PyValue& v) {
    switch (v.tag()) {
        case Tag::Float: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "Float %a", v.as_float());
            return buf;
        }
        case Tag::Int: return "Int " + std::to_string(v.as_int());
        case Tag::BigInt: return "BigInt of " + std::to_string(v.as_bigint().bit_length()) + " bits";
        case Tag::Bool: return v.as_bool() ? "True" : "False";
        default: return std::string("tag ") + std::to_string(static_cast<int>(v.tag()));
    }
}

// An exact integer against {"i": decimal} or {"bits": n, "mod": [...]}.
inline ::testing::AssertionResult int_matches(const ExactInt& got, const json& want) {
    if (want.contains("i")) {
        ExactInt w = big(want["i"].get<std::string>());
        if (got == w) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "want " << want["i"].get<std::string>() << " got "
                                             << (got.bit_length() < 4000 ? got.to_decimal() : std::string("huge"));
    }
    // Integers given without their digits are recognised by bit length and three residues, listed
    // in the order of want["mod"]. A wrong value of the right length passes only if its error is a
    // multiple of all three primes, thus of their product, about 2.3e36.
    static const unsigned long kPrimes[] = {2305843009213693951ul, 1000000007ul, 998244353ul};
    if (got.bit_length() != want["bits"].get<uint64_t>())
        return ::testing::AssertionFailure() << "bit length " << got.bit_length() << " want " << want["bits"];
    mpz_t z;
    mpz_init(z);
    got.to_mpz(z);
    for (size_t i = 0; i < 3; ++i) {
        // The floor remainder is never negative, as with Python's % for a positive modulus: -1
        // gives 1000000006 for the second prime.
        unsigned long r = mpz_fdiv_ui(z, kPrimes[i]);
        if (std::to_string(r) != want["mod"][i].get<std::string>()) {
            mpz_clear(z);
            return ::testing::AssertionFailure() << "residue mod " << kPrimes[i] << " differs";
        }
    }
    mpz_clear(z);
    return ::testing::AssertionSuccess();
}

// Gives a pointer into v for a BigInt and to the caller's tmp for an Int, so a big integer isn't
// copied; whichever it points to must outlive the pointer. Other kinds give null, a Bool too, so
// True doesn't pass for 1.
inline const ExactInt* exact_of(const PyValue& v, ExactInt& tmp) {
    if (v.is(Tag::BigInt)) return &v.as_bigint();
    if (v.is(Tag::Int)) {
        tmp = ExactInt(v.as_int());
        return &tmp;
    }
    return nullptr;
}

// A result against its table entry; `ulps` is the tolerance for doubles.
inline ::testing::AssertionResult result_matches(const PyResult& r, const json& want, uint64_t ulps = 0) {
    if (want.contains("err")) {
        if (r.ok()) return ::testing::AssertionFailure() << "want error " << want["err"] << ", got " << describe(r.value());
        std::string kind = kind_name(r.error().kind);
        // The kind must agree in each error row. The message is compared only if the row has one
        // and the kind is Value or Unsupported.
        if (kind != want["err"].get<std::string>())
            return ::testing::AssertionFailure() << "want " << want["err"] << " got " << kind << " " << r.error().msg;
        // Messages are CPython's where the runtime shares its wording.
        if (want.contains("msg") && (kind == "Value" || kind == "Unsupported") &&
            r.error().msg != want["msg"].get<std::string>())
            return ::testing::AssertionFailure() << "message '" << r.error().msg << "' want " << want["msg"];
        return ::testing::AssertionSuccess();
    }
    if (!r.ok())
        return ::testing::AssertionFailure() << "unexpected error " << kind_name(r.error().kind) << " " << r.error().msg;
    const PyValue& v = r.value();
    if (want.contains("f")) {
        if (!v.is(Tag::Float)) return ::testing::AssertionFailure() << "want Float, got " << describe(v);
        double w = from_bits(want["f"].get<std::string>()), g = v.as_float();
        // NaNs match whatever their sign or payload; other values are compared by bits first, so
        // -0.0 differs from 0.0.
        if (std::isnan(w) && std::isnan(g)) return ::testing::AssertionSuccess();
        if (std::bit_cast<uint64_t>(w) == std::bit_cast<uint64_t>(g)) return ::testing::AssertionSuccess();
        // The tolerance needs finite values, because the largest double and infinity have
        // neighbouring bit patterns and would count as 1 ulp apart.
        if (ulps > 0 && std::isfinite(w) && std::isfinite(g) && std::signbit(w) == std::signbit(g) &&
            ulp_distance(w, g) <= ulps)
            return ::testing::AssertionSuccess();
        char buf[128];
        std::snprintf(buf, sizeof buf, "want %a got %a", w, g);
        return ::testing::AssertionFailure() << buf;
    }
    if (want.contains("b")) {
        if (!v.is(Tag::Bool) || v.as_bool() != want["b"].get<bool>())
            return ::testing::AssertionFailure() << "want bool " << want["b"] << " got " << describe(v);
        return ::testing::AssertionSuccess();
    }
    if (want.contains("q")) {
        if (!v.is(Tag::Fraction)) return ::testing::AssertionFailure() << "want Fraction, got " << describe(v);
        // Numerator and denominator are checked apart, so 2/4 doesn't match 1/2. Streaming into a
        // failed result keeps it failed and adds which half differed.
        auto a = int_matches(v.as_fraction().num(), want["q"][0]);
        if (!a) return a << " (numerator)";
        auto b = int_matches(v.as_fraction().den(), want["q"][1]);
        if (!b) return b << " (denominator)";
        return ::testing::AssertionSuccess();
    }
    ExactInt tmp;
    const ExactInt* e = exact_of(v, tmp);
    if (!e) return ::testing::AssertionFailure() << "want an integer, got " << describe(v);
    // The canonical form: an Int whenever the value fits.
    if (v.is(Tag::BigInt) && e->fits_i64()) return ::testing::AssertionFailure() << "BigInt within 64 bits";
    return int_matches(*e, want);
}

}  // namespace qv::testing_fixture
