// math.comb and math.fsum against CPython; the size limits of comb and the
// infinity rules of fsum.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "fixture.h"
#include "runtime/pymath.h"

namespace qv {
namespace {

using testing_fixture::from_bits;
using testing_fixture::json;
using testing_fixture::result_matches;

const double kInf = std::numeric_limits<double>::infinity();

PyValue comb_arg(const json& j) {
    if (j.is_boolean()) return PyValue::boolean(j.get<bool>());
    return PyValue::integer(j.get<int64_t>());
}

TEST(Comb, MatchesCPythonTable) {
    for (const auto& row : testing_fixture::read_jsonl("comb_cases.jsonl")) {
        if (row.contains("calls")) continue;
        EXPECT_TRUE(result_matches(math_comb(comb_arg(row["n"]), comb_arg(row["k"])), row["r"]))
            << "comb(" << row["n"] << ", " << row["k"] << ")";
    }
}

// Runs of calls as the binomial and hypergeometric sums make them: the
// per-thread memo must give what a fresh computation gives, call by call.
TEST(Comb, ConsecutiveCallsAgreeWithFreshOnes) {
    for (const auto& row : testing_fixture::read_jsonl("comb_cases.jsonl")) {
        if (!row.contains("calls")) continue;
        unsigned long mod = row["mod"].get<unsigned long>();
        const json& calls = row["calls"];
        for (size_t i = 0; i < calls.size(); ++i) {
            PyResult r = math_comb(PyValue::integer(calls[i][0].get<int64_t>()), PyValue::integer(calls[i][1].get<int64_t>()));
            ASSERT_TRUE(r.ok());
            mpz_t z;
            mpz_init(z);
            if (r.value().is(Tag::Int)) {
                mpz_set_si(z, r.value().as_int());
            } else {
                r.value().as_bigint().to_mpz(z);
            }
            unsigned long got = mpz_fdiv_ui(z, mod);
            mpz_clear(z);
            ASSERT_EQ(got, row["r"][i].get<unsigned long>()) << "call " << i << ": comb" << calls[i].dump();
        }
    }
}

TEST(Comb, EachThreadHasItsOwnMemo) {
    auto sum_bits = [] {
        uint64_t total = 0;
        for (int64_t k = 0; k <= 2000; ++k) {
            PyResult r = math_comb(PyValue::integer(2000), PyValue::integer(k));
            if (!r.ok()) return uint64_t{0};
            total += r.value().is(Tag::BigInt) ? r.value().as_bigint().bit_length() : 1;
        }
        return total;
    };
    uint64_t a = 0, b = 0;
    std::thread t1([&] { a = sum_bits(); });
    std::thread t2([&] { b = sum_bits(); });
    t1.join();
    t2.join();
    EXPECT_GT(a, 0u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, sum_bits());
}

TEST(Comb, ArgumentRules) {
    auto err = [](const PyResult& r) { return r.ok() ? std::string("ok") : py_error_debug(r.error()); };
    PyValue I5 = PyValue::integer(5);
    EXPECT_EQ(err(math_comb(PyValue::integer(-1), PyValue::integer(2))), "Value(\"n must be a non-negative integer\")");
    EXPECT_EQ(err(math_comb(I5, PyValue::integer(-1))), "Value(\"k must be a non-negative integer\")");
    EXPECT_EQ(err(math_comb(PyValue::real(1.0), PyValue::integer(1))), "Type(\"an integer is required\")");
    // The kind of n is examined before the kind of k.
    EXPECT_EQ(err(math_comb(PyValue::real(1.0), normalize_int(ExactInt(1).shl(64)))), "Type(\"an integer is required\")");
    EXPECT_EQ(err(math_comb(PyValue::integer(-1), PyValue::real(1.0))), "Type(\"an integer is required\")");
}

// Deliberate: CPython computes these; we refuse integers beyond 64-bit
// arguments and results too large to be useful, before doing the work.
TEST(Comb, DeliberateSizeLimits) {
    auto err = [](const PyResult& r) { return r.ok() ? std::string("ok") : py_error_debug(r.error()); };
    const std::string refused = "Unsupported(\"an integer beyond 64 bits\")";
    EXPECT_EQ(err(math_comb(normalize_int(ExactInt(1).shl(64)), PyValue::integer(2))), refused);
    EXPECT_EQ(err(math_comb(PyValue::integer(5), normalize_int(ExactInt(1).shl(64)))), refused);
    EXPECT_EQ(err(math_comb(PyValue::integer(1000000), PyValue::integer(300000))), refused);
    EXPECT_EQ(err(math_comb(PyValue::integer(10000000), PyValue::integer(200000))), refused);
    EXPECT_EQ(err(math_comb(PyValue::integer(INT64_MAX), PyValue::integer(INT64_MAX / 2))), refused);
}

// ---- fsum ----

// Each row three ways: item by item, as a list of Floats, as doubles held.
TEST(Fsum, MatchesCPythonTable) {
    for (const auto& row : testing_fixture::read_jsonl("fsum_cases.jsonl")) {
        FsumAccumulator acc;
        std::vector<double> xs;
        std::vector<PyValue> values;
        for (const auto& x : row["xs"]) {
            xs.push_back(from_bits(x.get<std::string>()));
            values.push_back(PyValue::real(xs.back()));
            if (!acc.overflowed()) acc.add(xs.back());
        }
        EXPECT_TRUE(result_matches(acc.result(), row["r"])) << row["xs"].dump();
        EXPECT_TRUE(result_matches(math_fsum(make_list(std::move(values))), row["r"])) << row["xs"].dump();
        EXPECT_TRUE(result_matches(fsum_doubles(xs), row["r"])) << row["xs"].dump();
        // The quick sum may decline, but what it gives is fsum's answer.
        QuickFsum quick;
        for (double x : xs) quick.add(x);
        if (const std::optional<double> r = quick.result()) {
            EXPECT_TRUE(result_matches(PyValue::real(*r), row["r"])) << row["xs"].dump();
        }
    }
}

// Residual rows y_i - sum_j x_ij c_j, four rows at a time where the
// processor allows: each row as the scalar QuickFsum gives it, and equal to
// the exact sum wherever it answers. Row counts that are no multiple of four
// leave rows to the scalar road.
TEST(Fsum, QuickResidualRowsAgreeWithOneSumPerRow) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int round = 0; round < 300; ++round) {
        const size_t n = 1 + static_cast<size_t>(round % 23), k = 1 + static_cast<size_t>(round % 4);
        std::vector<std::vector<double>> x(k, std::vector<double>(n));
        std::vector<double> y(n), c(k);
        for (double& v : c) v = std::ldexp(unit(rng), scale(rng));
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = 0; j < k; ++j) x[j][i] = std::ldexp(unit(rng), scale(rng));
            y[i] = std::ldexp(unit(rng), scale(rng));
            // Every third row: y matches the products, so the residual is a
            // few ulps or exactly zero (which the quick sum declines).
            if (i % 3 == 1) {
                double s = 0.0;
                for (size_t j = 0; j < k; ++j) s += x[j][i] * c[j];
                y[i] = s;
            }
        }
        if (round % 7 == 0) y[0] = -0.0;
        // Sums past the exact range, and not finite: declined.
        if (round % 11 == 5) y[n - 1] = 0x1p1021;
        if (round % 13 == 6) y[n / 2] = round % 2 ? std::numeric_limits<double>::infinity() : std::nan("");
        std::vector<const double*> columns;
        for (const auto& col : x) columns.push_back(col.data());
        std::vector<double> out(n, 12345.0);
        std::vector<unsigned char> declined(n, 2);
        QuickFsum::residual_rows(y, columns, c, out.data(), declined.data());
        for (size_t i = 0; i < n; ++i) {
            QuickFsum one;
            one.add(y[i]);
            std::vector<double> parts{y[i]};
            for (size_t j = 0; j < k; ++j) {
                one.add_product(x[j][i], c[j], -1.0);
                parts.push_back(-(x[j][i] * c[j]));
                parts.push_back(-std::fma(x[j][i], c[j], -(x[j][i] * c[j])));
            }
            const std::optional<double> expected = one.result();
            ASSERT_EQ(declined[i], expected ? 0 : 1) << round << " row " << i;
            if (!expected) continue;
            EXPECT_EQ(std::bit_cast<uint64_t>(out[i]), std::bit_cast<uint64_t>(*expected)) << round << " row " << i;
            EXPECT_EQ(out[i], fsum_doubles(parts).value().as_float()) << round << " row " << i;
        }
    }
}

// Dot products as the least-squares code forms them (each product and its
// fma error as two items), against fsum of those items: ties, cancellation
// and products near the limits decline; ordinary data are answered quickly.
TEST(Fsum, QuickProductsAgreeOrDecline) {
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-40, 40);
    for (int round = 0; round < 4000; ++round) {
        const size_t n = round % 10 == 3 ? 1000 + round % 7 : 1 + round % 37;
        std::vector<double> a(n), b(n), parts;
        for (size_t i = 0; i < n; ++i) {
            a[i] = std::ldexp(unit(rng), scale(rng));
            b[i] = round % 5 == 0 ? std::ldexp(std::round(unit(rng) * 64), -3) : std::ldexp(unit(rng), scale(rng));
        }
        // Every fifth: the last product cancels the others to a few ulps.
        if (round % 5 == 0 && n > 1) {
            double s = 0.0;
            for (size_t i = 0; i + 1 < n; ++i) s += a[i] * b[i];
            a[n - 1] = -s;
            b[n - 1] = 1.0;
        }
        QuickFsum quick;
        for (size_t i = 0; i < n; ++i) {
            const double sign = round % 2 ? -1.0 : 1.0;
            quick.add_product(a[i], b[i], sign);
            parts.push_back(sign * (a[i] * b[i]));
            parts.push_back(sign * std::fma(a[i], b[i], -(a[i] * b[i])));
        }
        QuickFsum dot;
        dot.add_dot(a, b, round % 2 ? -1.0 : 1.0);
        const double exact = fsum_doubles(parts).value().as_float();
        for (const std::optional<double> r : {quick.result(), dot.result()}) {
            if (r) {
                EXPECT_EQ(*r, exact) << round;
            }
            if (round % 5 != 0) {
                EXPECT_TRUE(r.has_value()) << round;
            }
        }
    }
    struct Case {
        std::vector<double> xs;
        const char* why;
    };
    const std::vector<Case> declined = {
        {{1.0, 0x1p-53}, "an exact tie"},
        {{1.0, 0x1p-53, -0x1p-200, 0x1p-200}, "a tie after cancelling items"},
        {{0.5, -0.5}, "an exact zero"},
        {{-0.0, -0.0}, "negative zeros"},
        {{1e308, 1e308, -1e308}, "beyond the exact limit"},
        {{1.0, kInf}, "an infinity"},
        {{1.0, std::nan("")}, "NaN"},
    };
    for (const Case& c : declined) {
        QuickFsum quick;
        for (double x : c.xs) quick.add(x);
        EXPECT_FALSE(quick.result().has_value()) << c.why;
    }
}

TEST(Fsum, ValuesThroughTheRuntime) {
    std::vector<PyValue> tenths(10, PyValue::real(0.1));
    PyResult r = math_fsum(make_list(tenths));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), 1.0);
    PyResult mixed = math_fsum(make_list({PyValue::integer(1), PyValue::boolean(true),
                                          make_fraction(Rational::from_i64(1, 2))}));
    ASSERT_TRUE(mixed.ok());
    EXPECT_EQ(mixed.value().as_float(), 2.5);
    PyResult empty = math_fsum(make_list({}));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value().as_float(), 0.0);
    EXPECT_EQ(py_error_debug(math_fsum(make_list({make_str("a")})).error()), "Type(\"a number is required\")");
    EXPECT_EQ(py_error_debug(math_fsum(PyValue::integer(3)).error()), "Type(\"object is not iterable\")");
}

// Mended: summing infinities and overflowing finite sums gave NaN; they now
// follow CPython.
TEST(Fsum, InfinitiesAndOverflowFollowCPython) {
    auto sum = [](std::vector<double> xs) {
        FsumAccumulator acc;
        for (double x : xs) acc.add(x);
        return acc.result();
    };
    PyResult a = sum({kInf, 1.0});
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value().as_float(), kInf);
    PyResult b = sum({-kInf, 1e308, -kInf});
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.value().as_float(), -kInf);
    EXPECT_EQ(py_error_debug(sum({kInf, -kInf}).error()), "Value(\"-inf + inf in fsum\")");
    EXPECT_EQ(py_error_debug(sum({1e308, 1e308}).error()), "Overflow");
    // An overflow stops the sum: later items are not converted.
    PyResult c = math_fsum(make_list({PyValue::real(1e308), PyValue::real(1e308), make_str("a")}));
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error().kind, ErrKind::Overflow);
}

// Deliberate: a sum of negative zeros is -0.0 (CPython 3.11 answers 0.0).
TEST(Fsum, DeliberateNegativeZeroKept) {
    PyResult r = math_fsum(make_list({PyValue::real(-0.0)}));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(std::signbit(r.value().as_float()));
    PyResult two = math_fsum(make_list({PyValue::real(-0.0), PyValue::real(-0.0)}));
    ASSERT_TRUE(two.ok());
    EXPECT_TRUE(std::signbit(two.value().as_float()));
    PyResult mixed = math_fsum(make_list({PyValue::real(-0.0), PyValue::real(0.0)}));
    ASSERT_TRUE(mixed.ok());
    EXPECT_FALSE(std::signbit(mixed.value().as_float()));
    // Long sums, which are kept in fixed point, keep the rule.
    for (size_t n : {40u, 1000u}) {
        std::vector<double> zeros(n, -0.0);
        FsumAccumulator acc;
        for (double z : zeros) acc.add(z);
        EXPECT_TRUE(std::signbit(acc.result().value().as_float())) << n;
        EXPECT_TRUE(std::signbit(fsum_doubles(zeros).value().as_float())) << n;
        zeros.back() = 0.0;
        EXPECT_FALSE(std::signbit(fsum_doubles(zeros).value().as_float())) << n;
        FsumAccumulator mixed_acc;
        for (double z : zeros) mixed_acc.add(z);
        EXPECT_FALSE(std::signbit(mixed_acc.result().value().as_float())) << n;
    }
}

}  // namespace
}  // namespace qv
