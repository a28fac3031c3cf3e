// Methods no capability computes, asked for by their formula or their
// notation alone: a series defined from its own past, a model's orders
// after its name, and the defining formulas of tests and models the model
// knows by name. Formulas of statistics a capability gives, written with
// the same symbols, stay with that capability.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// The reply names the method not computed, and no capability.
void expect_method_not_computed(const char* question, const char* method) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string text = json::write(r);
    EXPECT_EQ(r.get("outcome").as_string(), "OUT_OF_SCOPE") << question << "\n" << text;
    EXPECT_TRUE(r.get("capability").is_null()) << question << "\n" << text;
    const std::string message(r.get("message").is_string() ? r.get("message").as_string() : "");
    EXPECT_TRUE(message.starts_with(std::string("Not among this model's capabilities: ") + method)) << question << "\n" << text;
}

struct FormulaCase {
    const char* question;
    const char* method;
};

TEST(MethodsWrittenAsFormulas, SeriesDefinedFromTheirOwnPast) {
    const FormulaCase cases[] = {
        {"Monthly demand 41, 44, 43, 47, 49, 48. Fit Y_t = c + phi Y_{t-1} + u_t and give phi.", "Time-series"},
        {"With L_t = 0.4 d_t + 0.6 L_{t−1} and d = 30, 34, 31, 36, what is L_4?", "Time-series"},
        {"z(t) = a z(t - 1) + b z(t - 2) + e(t): estimate a and b for 3.1, 3.4, 3.3, 3.8, 4.0, 3.9, 4.2.", "Time-series"},
        {"Which ARMA(2,1) fits the weekly counts 12, 15, 11, 18, 14, 16, 19, 13 best?", "Time-series"},
        {"is an AR(1) good enough for my daily readings?", "Time-series"},
    };
    for (const FormulaCase& c : cases) expect_method_not_computed(c.question, c.method);
}

TEST(MethodsWrittenAsFormulas, DefiningFormulasOfTestsAndModels) {
    const FormulaCase cases[] = {
        {"Is 31.5 too far out? Use G = max|x_i − x̄| / s on 24.1, 25.3, 23.8, 31.5, 24.9.", "Grubbs"},
        {"Q = (x_(n) − x_(n−1)) / (x_(n) − x_(1)) for titrations 20.11, 20.14, 20.09, 20.42: reject the last?", "Grubbs"},
        {"D = sup|F_n(x) − F(x)| against the standard normal for −0.3, 1.2, 0.4, −1.1, 0.8.", "Kolmogorov"},
        {"Work out W = (Σ a_i x_(i))² / Σ(x_i − x̄)² for 7.1, 6.8, 7.4, 7.0, 6.5.", "Shapiro-Wilk"},
        {"Model h(t) = h_0(t) exp(b1 dose + b2 age) for the relapse data.", "Cox proportional"},
        {"log(p/(1 − p)) = a + b·hours: estimate b from hours 1, 2, 3, 4, 5, 6 and passed 0, 0, 1, 0, 1, 1.",
         "Logistic regression"},
        {"Find θ̂ = argmax L(θ) for the waiting times 2.3, 0.8, 1.9, 3.1.", "Maximum likelihood"},
        {"What is c when y = a + bx + cx^2 is fitted to the points (0, 3), (2, 4), (4, 9), (6, 19)?", "Polynomial"},
        {"Estimate y = β0 + β1x + β2x² for dose 1, 2, 3, 4, 5, 6 and response 2.0, 3.1, 3.5, 3.4, 2.9, 2.1.",
         "Polynomial"},
    };
    for (const FormulaCase& c : cases) expect_method_not_computed(c.question, c.method);
}

// Near misses: a lag or a largest gap inside a statistic a capability gives,
// an index of time in a line fitted over time, a formula of a distribution.
TEST(MethodsWrittenAsFormulas, FormulasOfCapabilitiesStayTheirs) {
    const ReplyCase cases[] = {
        {"Residuals e_t: 0.6, -0.3, 0.2, -0.5, 0.4, 0.1. Compute d = Σ(e_t − e_{t−1})² / Σ e_t².", "SOLVED",
         "durbin_watson", nullptr},
        {"Residuals e_t = 0.8, -1.1, 0.4, -0.9, 1.3, -0.2. Compute the Durbin-Watson d = Σ(e_t − e_(t−1))² / Σe_t².",
         nullptr, "durbin_watson", nullptr},
        {"Individuals chart with MR_i = |x_i − x_{i−1}| for 10.1, 10.4, 9.8, 10.2, 10.0: find the control limits.",
         "SOLVED", "individuals_moving_range_chart", nullptr},
        {"For x = {2, 6, 9, 11, 14}, compute MAD = (1/n) Σ|x_i − x̄|.", "SOLVED", "mean_absolute_deviation", nullptr},
        {"R(t) = exp(−λt) with λ = 0.004 per hour: find R(200).", "SOLVED", "exponential_reliability", nullptr},
        {"Fit y = b0 + b1 x to x = 1, 2, 3, 4, 5 and y = 1.9, 4.2, 5.8, 8.1, 9.9.", "SOLVED", "simple_linear_regression",
         nullptr},
        {"Fit y = b0 + b1x1 + b2x2 with x1 = 1, 2, 3, 4, 5, 6, x2 = 3, 1, 4, 1, 5, 9 and y = 5, 6, 9, 9, 13, 17.", nullptr,
         "multiple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
