// The distribution functions against the reference tables of
// tools/gen_numerics_fixtures.py (mpmath at 50 digits).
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

// Checks the distribution functions against CSV tables of reference values. Each test loads one
// table and passes it to check once per function or result item, with a callback that computes the
// value from a row and the index of the column holding the reference. check filters rows by kind,
// bounds each row's relative error and hands the largest error to report. The environment
// variables QV_NUMERICS_DUMP and QV_NUMERICS_REPORT only add printed output; they change no
// expectation.
struct Worst {
    double err = 0.0;
    std::string where;
};

// Relative error of got against want (absolute below `floor`).
double rel_err(double got, double want, double floor) {
    // Equal infinities must leave here, because their difference below would be NaN. Two zeros
    // leave here too.
    if (got == want) return 0.0;
    // The floor keeps the divisor above zero: with want 0, got 1e-310 and floor 1e-300 the error
    // is 1e-10.
    return std::fabs(got - want) / std::max(std::fabs(want), floor);
}

void report(const char* name, const Worst& w) {
    if (std::getenv("QV_NUMERICS_REPORT")) std::printf("%-22s worst %.3g at %s\n", name, w.err, w.where.c_str());
}

// Prints the whole row, so the reference columns follow the arguments in the text.
std::string args_text(const Row& row) {
    std::string s = row.kind;
    for (double d : row.v) s += " " + float_repr(d);
    return s;
}

void check(const char* table, const std::vector<Row>& rows, const std::string& kind,
           const std::function<double(const Row&)>& compute, size_t want_at,
           const std::function<double(const Row&)>& tolerance, double floor = 1e-300) {
    Worst worst;
    size_t seen = 0;
    for (const Row& row : rows) {
        if (row.kind != kind) continue;
        ++seen;
        const double got = compute(row);
        const double want = row.v[want_at];
        const double err = rel_err(got, want, floor);
        if (std::getenv("QV_NUMERICS_DUMP")) std::printf("ERR %s %s %.3g\n", table, args_text(row).c_str(), err);
        // The negated comparison is also true when err is NaN, which err > worst.err would pass
        // over. A row with error 0 does not replace the initial entry.
        if (!(err <= worst.err)) worst = {err, args_text(row) + " got " + float_repr(got)};
        EXPECT_LE(err, tolerance(row)) << table << ": " << args_text(row) << " got " << float_repr(got);
    }
    // Without this, a misspelled kind or an empty table would pass with nothing compared.
    EXPECT_GT(seen, 0u) << table << " has no rows of kind " << kind;
    report((std::string(table) + " " + kind).c_str(), worst);
}

// Bound on the relative error, not on the difference: a result may be off by the size of the
// reference itself. A NaN error still fails EXPECT_LE.
double loose(const Row&) { return 1.0; }

TEST(ReferenceGrid, Normal) {
    const auto rows = load_table("normal.csv");
    check("normal", rows, "ppf", [](const Row& r) { return float_of(normal_ppf(F(r.v[0]))); }, 1, loose);
    check("normal", rows, "cdf", [](const Row& r) { return float_of(normal_cdf(F(r.v[0]))); }, 1, loose);
}

TEST(ReferenceGrid, ChiSquare) {
    const auto rows = load_table("chi2.csv");
    check("chi2", rows, "ppf", [](const Row& r) { return float_of(chi2_ppf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
    check("chi2", rows, "cdf", [](const Row& r) { return float_of(chi2_cdf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
    check("chi2", rows, "sf", [](const Row& r) { return float_of(chi2_sf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
}

TEST(ReferenceGrid, StudentT) {
    const auto rows = load_table("t.csv");
    check("t", rows, "ppf", [](const Row& r) { return float_of(t_ppf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
    check("t", rows, "cdf", [](const Row& r) { return float_of(t_cdf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
    check("t", rows, "sf", [](const Row& r) { return float_of(t_sf(F(r.v[0]), F(r.v[1]))); }, 2, loose);
    check("t", rows, "two_sided", [](const Row& r) { return float_of(t_two_sided_p(F(r.v[0]), F(r.v[1]))); }, 2,
          loose);
}

TEST(ReferenceGrid, FisherF) {
    const auto rows = load_table("f.csv");
    check("f", rows, "ppf", [](const Row& r) { return float_of(f_ppf(F(r.v[0]), F(r.v[1]), F(r.v[2]))); }, 3,
          loose);
    // The "tails" rows are read twice, since one call yields both tails: item 0 belongs to column
    // 3 and item 1 to column 4.
    check("f lower", rows, "tails", [](const Row& r) { return item_of(f_tails(F(r.v[0]), F(r.v[1]), F(r.v[2])), 0); },
          3, loose);
    check("f upper", rows, "tails", [](const Row& r) { return item_of(f_tails(F(r.v[0]), F(r.v[1]), F(r.v[2])), 1); },
          4, loose);
}

TEST(ReferenceGrid, RegularizedGamma) {
    const auto rows = load_table("gamma.csv");
    check("gamma P", rows, "gamma", [](const Row& r) { return item_of(regularized_gamma(F(r.v[0]), F(r.v[1])), 0); },
          2, loose);
    check("gamma Q", rows, "gamma", [](const Row& r) { return item_of(regularized_gamma(F(r.v[0]), F(r.v[1])), 1); },
          3, loose);
}

TEST(ReferenceGrid, RegularizedBeta) {
    const auto rows = load_table("beta.csv");
    // x and its complement come from separate columns, so the complement is not rounded again from
    // 1 - x. The callbacks below hold pair by reference, which is fine because check calls them
    // before it returns.
    auto pair = [](const Row& r) { return regularized_beta(F(r.v[0]), F(r.v[1]), F(r.v[2]), F(r.v[3])); };
    check("beta I", rows, "beta", [&](const Row& r) { return item_of(pair(r), 0); }, 4, loose);
    check("beta 1-I", rows, "beta", [&](const Row& r) { return item_of(pair(r), 1); }, 5, loose);
}

}  // namespace
}  // namespace qv::stats::testing
