// The distribution functions against the reference tables of
// tools/fixtures/statistics_numerics_distributions.py (mpmath at 50 digits, rounded once).
//
// Tolerances. A row passes when its relative error is at most
//     kUlps * eps * (1 + kappa + M),   eps = 2^-52,
// where kappa (from the table) is the condition number of the value with
// respect to its argument, so it carries the unavoidable effect of rounding
// the argument (t*t, d1*f/(d1*f + d2), -z/SQRT2, ...), and M is the size of
// the terms that cancel where the functions keep their classic form. In the
// prefactors, with both shapes below 1000:
//     gamma:  |a ln x| + x + |lgamma(a)|
//     beta:   |lgamma(a+b)| + |lgamma(a)| + |lgamma(b)| + |a ln x| + |b ln y|
// (up to about 1e4, so about 2e-12 at shapes near 1000; from 1000 on the
// prefactors are formed without cancellation). In the beta continued
// fraction evaluated at a point x near 1, beside the mode of a much larger
// shape a: a / max(1, b, (a+b)(1-x)) (symmetrically on the other side; at
// most about 1000, beyond which the large-shape expansion takes over).
// With kUlps = 32 the bound is about 7e-15 for well-conditioned rows.
//
// A quantile x inherits the error of the tail it solves on divided by kappa,
// plus two units in the last place from the bisection. The t quantile below
// 0.5 is -t_ppf(1.0 - p): the rounding of 1.0 - p moves the target by up to
// 2^-54, a relative change of 2^-54 / p (5.6e-5 at p = 1e-12), which its
// bound includes (with 1% for the curvature of the tail).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "numerics/beta.h"
#include "numerics/fisher_f.h"
#include "numerics/gamma_chi2.h"
#include "numerics/normal.h"
#include "numerics/student_t.h"
#include "numerics_test_util.h"

namespace qv::stats::testing {
namespace {

constexpr double kEps = 0x1p-52;
constexpr double kUlps = 32.0;

double lgam(double v) {
    int sign = 0;
    return lgamma_r(v, &sign);
}

// Cancelling prefactor terms of the classic forms (0 at large shapes).
double gamma_m(double a, double x) {
    if (a >= kLargeGammaShape || x <= 0) return 0.0;
    return std::fabs(a * std::log(x)) + x + std::fabs(lgam(a));
}
// The continued fraction's own cancellation when its point is near 1
// (beside the mode of a much larger shape).
double fraction_m(double a, double b, double x, double y) {
    if (x < (a + 1.0) / (a + b + 2.0)) return a / std::max({1.0, b, (a + b) * y});
    return b / std::max({1.0, a, (a + b) * x});
}
double beta_m(double a, double b, double x, double y) {
    if (x <= 0 || y <= 0) return 0.0;
    const double m = fraction_m(a, b, x, y);
    if (std::max(a, b) >= kLargeBetaShape) return m;
    return m + std::fabs(lgam(a + b)) + std::fabs(lgam(a)) + std::fabs(lgam(b)) + std::fabs(a * std::log(x)) +
           std::fabs(b * std::log(y));
}
double chi2_m(double x, double df) { return gamma_m(df / 2.0, x / 2.0); }
double t_m(double t, double df) {
    const double t2 = t * t;
    return beta_m(df / 2.0, 0.5, df / (df + t2), t2 / (df + t2));
}
double f_m(double f, double d1, double d2) {
    if (f <= 0) return 0.0;
    const double den = d1 * f + d2;
    return beta_m(d1 / 2.0, d2 / 2.0, d1 * f / den, d2 / den);
}

double tail_tol(double kappa, double m) { return kUlps * kEps * (1.0 + kappa + m); }

// The bound of a quantile from the bound of its tail; `shift` is the
// relative change of the target before the search.
double ppf_tol(double kappa, double m, double shift = 0.0) {
    if (kappa == 0.0) return 4 * kEps;
    return (tail_tol(0.0, m) + 1.01 * shift) / kappa + 4 * kEps;
}

std::string args_text(const Row& row) {
    std::string s = row.kind;
    for (double d : row.v) s += " " + float_repr(d);
    return s;
}

// Compares column `want_at` of the rows of `kind` with compute(row), each
// against tolerance(row); QV_NUMERICS_REPORT=1 prints the worst ratio.
void check(const char* table, const std::vector<Row>& rows, const std::string& kind,
           const std::function<double(const Row&)>& compute, size_t want_at,
           const std::function<double(const Row&)>& tolerance) {
    double worst = 0.0, worst_err = 0.0;
    std::string where;
    size_t seen = 0;
    for (const Row& row : rows) {
        if (row.kind != kind) continue;
        ++seen;
        const double got = compute(row), want = row.v.at(want_at), tol = tolerance(row);
        const double err = got == want ? 0.0 : std::fabs(got - want) / std::max(std::fabs(want), 1e-300);
        EXPECT_LE(err, tol) << table << ": " << args_text(row) << " got " << float_repr(got);
        if (err / tol > worst) {
            worst = err / tol;
            worst_err = err;
            where = args_text(row) + " got " + float_repr(got);
        }
    }
    EXPECT_GT(seen, 0u) << table << " has no rows of kind " << kind;
    if (std::getenv("QV_NUMERICS_REPORT"))
        std::printf("%-10s %-9s worst %.3g of its bound (error %.3g) at %s\n", table, kind.c_str(), worst, worst_err,
                    where.c_str());
}

TEST(ReferenceGrid, Normal) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("normal.csv");
    // ppf,p,z,kappa  cdf,z,value,kappa
    check("normal", rows, "ppf", [](const Row& r) { return float_of(normal_ppf(F(r.v[0]))); }, 1,
          [](const Row& r) { return ppf_tol(r.v[2], 0.0); });
    check("normal", rows, "cdf", [](const Row& r) { return float_of(normal_cdf(F(r.v[0]))); }, 1,
          [](const Row& r) { return tail_tol(r.v[2], 0.0); });
}

TEST(ReferenceGrid, ChiSquare) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("chi2.csv");
    // ppf,p,df,x,kappa  cdf|sf,x,df,value,kappa
    check("chi2", rows, "ppf", [](const Row& r) { return float_of(chi2_ppf(F(r.v[0]), F(r.v[1]))); }, 2,
          [](const Row& r) { return ppf_tol(r.v[3], chi2_m(r.v[2], r.v[1])); });
    for (const char* kind : {"cdf", "sf"}) {
        const bool lower = kind[0] == 'c';
        check(
            "chi2", rows, kind,
            [lower](const Row& r) {
                return float_of(lower ? chi2_cdf(F(r.v[0]), F(r.v[1])) : chi2_sf(F(r.v[0]), F(r.v[1])));
            },
            2, [](const Row& r) { return tail_tol(r.v[3], chi2_m(r.v[0], r.v[1])); });
    }
}

TEST(ReferenceGrid, StudentT) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("t.csv");
    // ppf,p,df,t,kappa  cdf|sf|two_sided,t,df,value,kappa
    check("t", rows, "ppf", [](const Row& r) { return float_of(t_ppf(F(r.v[0]), F(r.v[1]))); }, 2,
          [](const Row& r) {
              const double p = r.v[0];
              const double shift = p < 0.5 ? std::fabs((1.0 - (1.0 - p)) - p) / p : 0.0;
              return ppf_tol(r.v[3], t_m(r.v[2], r.v[1]), shift);
          });
    check("t", rows, "cdf", [](const Row& r) { return float_of(t_cdf(F(r.v[0]), F(r.v[1]))); }, 2,
          [](const Row& r) { return tail_tol(r.v[3], t_m(r.v[0], r.v[1])); });
    check("t", rows, "sf", [](const Row& r) { return float_of(t_sf(F(r.v[0]), F(r.v[1]))); }, 2,
          [](const Row& r) { return tail_tol(r.v[3], t_m(r.v[0], r.v[1])); });
    check("t", rows, "two_sided", [](const Row& r) { return float_of(t_two_sided_p(F(r.v[0]), F(r.v[1]))); }, 2,
          [](const Row& r) { return tail_tol(r.v[3], t_m(r.v[0], r.v[1])); });
}

TEST(ReferenceGrid, FisherF) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("f.csv");
    // ppf,p,d1,d2,x,kappa  tails,f,d1,d2,lower,upper,kappa_lower,kappa_upper
    check("f", rows, "ppf", [](const Row& r) { return float_of(f_ppf(F(r.v[0]), F(r.v[1]), F(r.v[2]))); }, 3,
          [](const Row& r) { return ppf_tol(r.v[4], f_m(r.v[3], r.v[1], r.v[2])); });
    for (size_t side : {0u, 1u}) {
        check(
            side == 0 ? "f lower" : "f upper", rows, "tails",
            [side](const Row& r) { return item_of(f_tails(F(r.v[0]), F(r.v[1]), F(r.v[2])), side); }, 3 + side,
            [side](const Row& r) { return tail_tol(r.v[5 + side], f_m(r.v[0], r.v[1], r.v[2])); });
    }
}

TEST(ReferenceGrid, RegularizedGamma) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("gamma.csv");
    // gamma,a,x,P,Q,kappa_P,kappa_Q
    for (size_t side : {0u, 1u}) {
        check(
            side == 0 ? "gamma P" : "gamma Q", rows, "gamma",
            [side](const Row& r) { return item_of(regularized_gamma(F(r.v[0]), F(r.v[1])), side); }, 2 + side,
            [side](const Row& r) { return tail_tol(r.v[4 + side], gamma_m(r.v[0], r.v[1])); });
    }
}

TEST(ReferenceGrid, RegularizedBeta) {
    NUMERICS_NEEDS_RUNTIME();
    const auto rows = load_table("beta.csv");
    // beta,a,b,x,y,I,1-I,kappa_I,kappa_1-I
    for (size_t side : {0u, 1u}) {
        check(
            side == 0 ? "beta I" : "beta 1-I", rows, "beta",
            [side](const Row& r) {
                return item_of(regularized_beta(F(r.v[0]), F(r.v[1]), F(r.v[2]), F(r.v[3])), side);
            },
            4 + side, [side](const Row& r) { return tail_tol(r.v[6 + side], beta_m(r.v[0], r.v[1], r.v[2], r.v[3])); });
    }
}

}  // namespace
}  // namespace qv::stats::testing
