// How the question reader reads sums stated in place of the data: a sample's
// Σx and Σx² beside its size give its mean and standard deviation.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "n = 16, Σx = 400, Σx² = 10240": the mean is Σx / n = 25 and the standard
// deviation √((10240 − 400²/16) / 15) = 4. Two letters are two samples,
// sized n1 and n2. Sums with no size, sums whose variance is not positive,
// and a capability that takes the data itself read none.
TEST(StatedSums, MeanAndDeviationFromTheSums) {
    const ReplyCase cases[] = {
        {"n = 16, Σx = 400, Σx² = 10240. Construct a 90% confidence interval for μ.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":25.0,"s":4.0,"n":16,"confidence":0.9})"},
        {"Given ∑x_i = 400 and ∑x_i^2 = 10240 for n = 16 observations, find a 90% confidence interval for μ.", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":25.0,"s":4.0,"n":16,"confidence":0.9})"},
        {"Σx = 210, n = 30, σ = 2.5. Test H0: μ = 6.5 vs H1: μ > 6.5.", "SOLVED", "z_test_mean",
         R"({"xbar":7.0,"mu0":6.5,"sigma":2.5,"n":30,"alternative":"greater"})"},
        // (736 − 60²/5) / 4 = 4 and (509 − 50²/5) / 4 = 2.25.
        {"n1 = 5, Σx = 60, Σx² = 736; n2 = 5, Σy = 50, Σy² = 509. Pooled t test of H0: μ1 = μ2.", "SOLVED",
         "t_test_summary_statistics", R"({"m1":12.0,"s1":2.0,"n1":5,"m2":10.0,"s2":1.5,"n2":5,"variance":"pooled"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"Σx = 340, Σx² = 4820. Construct a 95% CI for μ.",
                          "n = 10, Σx = 50, Σx² = 250. Construct a 95% CI for μ.",
                          "Σx = 340 over n = 25 values. Find the median."})
        expect_not_solved(q);
}

// "s² = 11.56", "s_1^2 = 4.84", "s₂² = 6.25": a variance written as the square
// of the deviation's letter gives the deviation, its root; a plain "s" is
// the deviation itself, and a variance that is not positive gives none.
TEST(StatedSums, DeviationFromItsSquare) {
    const ReplyCase cases[] = {
        {"xbar = 15.2, s² = 11.56, n = 20. Find a 99% confidence interval for μ.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":15.2,"s":3.4,"n":20,"confidence":0.99})"},
        {"x̄_1 = 5.4, s_1^2 = 4.84, n_1 = 10 and x̄_2 = 6.9, s_2^2 = 6.25, n_2 = 14. Welch t test of H0: μ_1 = μ_2.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":5.4,"s1":2.2,"n1":10,"m2":6.9,"s2":2.5,"n2":14,"variance":"welch"})"},
        {"x̄₁ = 5.4, s₁² = 4.84, n₁ = 10 and x̄₂ = 6.9, s₂² = 6.25, n₂ = 14. Welch t test of H0: μ₁ = μ₂.", "SOLVED",
         "t_test_summary_statistics", R"({"m1":5.4,"s1":2.2,"n1":10,"m2":6.9,"s2":2.5,"n2":14,"variance":"welch"})"},
        // Near miss: the deviation itself.
        {"xbar = 15.2, s = 11.56, n = 20. Find a 99% confidence interval for μ.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":15.2,"s":11.56,"n":20,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("xbar = 15.2, s² = -4, n = 20. Find a 99% confidence interval for μ.");
}

}  // namespace
}  // namespace qv::stats
