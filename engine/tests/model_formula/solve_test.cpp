// Formula solving: forms, alternatives and variants, range checks, the
// Newton polish, sign constraints, and each failure kind.
#include <cmath>
#include <cstring>
#include <limits>

#include "support.h"

namespace qv {
namespace {

using K = FormulaFailure::Kind;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A relation over x (the target, with `sign`) and y, with the given forms
// of x (a JSON array text of form objects) and residual terms.
Formula relation(std::string_view forms, std::string_view residual = "[]", std::string_view sign = "any",
                 std::string_view y_sign = "any") {
    return test::formula_of(std::string(R"({"key": "k", "name": "K", "order": ["x", "y"],
        "symbols": {"x": {"kind": "length", "sign": ")") + std::string(sign) + R"("},
                    "y": {"kind": "length", "sign": ")" + std::string(y_sign) + R"("}},
        "forms": {"x": )" + std::string(forms) + R"(}, "residual_terms": )" + std::string(residual) +
                            R"(, "residual_bounded": []})");
}

std::string form(std::string_view tree, std::string_view extra = "") {
    return "{\"form\": " + std::string(tree) + (extra.empty() ? "" : ", ") + std::string(extra) +
           ", \"terms\": [], \"bounded_terms\": []}";
}

const FormulaFailure* failure(const FormulaResult& r) { return r.ok() ? nullptr : &r.error(); }
const FormulaValue* value(const FormulaResult& r) { return r.ok() ? &r.value() : nullptr; }

double reference(const char* name) {
    static const json::Value v = test::parse_json(test::read_fixture("solve_values.json"));
    return v.get(name).if_number()->to_double();
}

const char* kSqrtY = R"({"^": [{"s": "y"}, {"q": [1, 2]}]})";
// x^2 - 5x + 6: zero at 2 and 3.
const char* kQuadratic = R"([{"^": [{"s": "x"}, {"n": 2}]}, {"*": [{"n": -5}, {"s": "x"}]}, {"n": 6}])";

TEST(SolveFormula, FailureKinds) {
    struct Case {
        const char* what;
        Formula f;
        double y;
        K kind;
        std::vector<double> values;
    };
    const std::string two = form(R"({"n": 2})"), three = form(R"({"n": 3})");
    const Case cases[] = {
        {"square root of a negative number", relation("[" + form(kSqrtY) + "]"), -4, K::NoRealValue, {}},
        {"no forms for the target", relation("[]"), 1, K::NoRealValue, {}},
        {"two solutions", relation("[" + two + "," + three + "]", kQuadratic), 0, K::Ambiguous, {2, 3}},
        {"every value of the wrong sign", relation("[" + form(R"({"n": -1})") + "," + form(R"({"n": -2})") + "]", "[]",
                                                   "positive"),
         0, K::Inadmissible, {-1, -2}},
        {"zero is not positive", relation("[" + form(R"({"n": 0})") + "]", "[]", "positive"), 0, K::Inadmissible, {0}},
        {"a given value of the wrong sign", relation("[" + two + "]", "[]", "any", "nonnegative"), -1, K::InputSign, {}},
        {"zero is not positive when given", relation("[" + two + "]", "[]", "any", "positive"), 0, K::InputSign, {}},
        {"a value the residual refuses", relation("[" + form(R"({"n": 4})") + "]", kQuadratic), 0, K::NoRealValue, {}},
        {"log1p that loses everything", relation("[" + form(R"({"f": "log1p", "a": [{"s": "y"}]})") + "]"), -1,
         K::Unreliable, {}},
        {"a given NaN passes the sign check", relation("[" + form(R"({"s": "y"})") + "]", "[]", "any", "positive"),
         std::nan(""), K::NoRealValue, {}},
        // The residual of the found value is NaN (0 * log 0): never a pass.
        {"a NaN residual", relation("[" + two + "]", R"([{"*": [{"n": 0}, {"f": "log", "a": [{"n": 0}]}]}])"), 0,
         K::NoRealValue, {}},
    };
    for (const Case& c : cases) {
        Bindings b{{"y", c.y}};
        const FormulaResult r = solve_formula(c.f, "x", b);
        const FormulaFailure* fail = failure(r);
        ASSERT_TRUE(fail) << c.what << ": got " << value(r)->value;
        EXPECT_EQ(fail->kind, c.kind) << c.what;
        EXPECT_EQ(fail->values, c.values) << c.what;
        EXPECT_EQ(fail->symbol, c.kind == K::InputSign ? "y" : "x") << c.what;
        if (c.kind == K::InputSign) {
            EXPECT_EQ(fail->value, c.y) << c.what;
        }
    }
}

TEST(SolveFormula, OutOfRange) {
    struct Case {
        const char* what;
        const char* tree;
        const char* sign;
        K kind;
        double exponent;
        double s;
    };
    const double up = reference("log10 e^1000"), down = reference("log10 e^-1000");
    const Case cases[] = {
        {"exp(1000)", R"({"f": "exp", "a": [{"n": 1000}]})", "any", K::OutOfRange, up, 1},
        {"exp(1000), positive", R"({"f": "exp", "a": [{"n": 1000}]})", "positive", K::OutOfRange, up, 1},
        {"-exp(1000), positive", R"({"*": [{"n": -1}, {"f": "exp", "a": [{"n": 1000}]}]})", "positive",
         K::WrongSignOutOfRange, up, -1},
        {"-exp(1000), nonnegative", R"({"*": [{"n": -1}, {"f": "exp", "a": [{"n": 1000}]}]})", "nonnegative",
         K::WrongSignOutOfRange, up, -1},
        {"exp(-1000), positive", R"({"f": "exp", "a": [{"n": -1000}]})", "positive", K::OutOfRange, down, 1},
        {"a subnormal value", R"({"n": 1e-310})", "any", K::OutOfRange, reference("log10 1e-310"), 1},
    };
    for (const Case& c : cases) {
        const FormulaResult r = solve_formula(relation("[" + form(c.tree) + "]", "[]", c.sign), "x", {{"y", 1.0}});
        const FormulaFailure* fail = failure(r);
        ASSERT_TRUE(fail) << c.what;
        EXPECT_EQ(fail->kind, c.kind) << c.what;
        EXPECT_NEAR(fail->exponent, c.exponent, 1e-12 * std::fabs(c.exponent)) << c.what;
        if (c.kind == K::WrongSignOutOfRange) {
            EXPECT_EQ(fail->sign, c.s) << c.what;
        }
    }
    // Without a sign constraint an underflow to exactly zero is the value 0.
    const FormulaResult zero =
        solve_formula(relation("[" + form(R"({"f": "exp", "a": [{"n": -1000}]})") + "]"), "x", {{"y", 1.0}});
    ASSERT_TRUE(value(zero));
    EXPECT_EQ(value(zero)->value, 0.0);
    EXPECT_FALSE(std::signbit(value(zero)->value));
}

TEST(SolveFormula, ValuesAndMerging) {
    struct Case {
        const char* what;
        Formula f;
        double y;
        double expected;
    };
    const Case cases[] = {
        // A value of the wrong sign is dropped when another form satisfies it.
        {"-1 and 2 for a positive target",
         relation("[" + form(R"({"n": -1})") + "," + form(R"({"n": 2})") + "]",
                  R"([{"^": [{"s": "x"}, {"n": 2}]}, {"*": [{"n": -1}, {"s": "x"}]}, {"n": -2}])", "positive"),
         0, 2},
        {"the same solution found again",
         relation("[" + form(R"({"n": 2})") + "," + form(R"({"n": 2.000001})") + "]"), 0, 2},
        {"the alternative when the form is not finite",
         relation("[" + form(R"({"^": [{"s": "y"}, {"n": -1}]})", R"("alt": {"n": 7})") + "]"), 0, 7},
        {"the first finite variant when form and alternative are not",
         relation("[" + form(R"({"^": [{"s": "y"}, {"n": -1}]})",
                             R"("alt": {"^": [{"s": "y"}, {"n": -2}]}, "variants": [{"^": [{"s": "y"}, {"n": -1}]}, {"n": 8}])") +
                  "]"),
         0, 8},
        {"a negative zero is zero", relation("[" + form(R"({"*": [{"n": -1}, {"n": 0}]})") + "]"), 0, 0},
        // Newton polish: a coarse start is brought onto the residual's zero.
        {"polished onto the root", relation("[" + form(R"({"n": 2.0000001})") + "]", R"([{"s": "x"}, {"n": -2}])"), 0,
         2},
    };
    for (const Case& c : cases) {
        const FormulaResult r = solve_formula(c.f, "x", {{"y", c.y}});
        ASSERT_TRUE(value(r)) << c.what << ": failure " << static_cast<int>(failure(r)->kind);
        EXPECT_EQ(value(r)->value, c.expected) << c.what;
        EXPECT_FALSE(std::signbit(value(r)->value)) << c.what;
    }
}

// The variant with the smaller relative error wins the contest; the chosen
// value matches mpmath where the form itself has lost most of its digits.
TEST(SolveFormula, VariantContest) {
    const std::string gap = R"({"+": [{"^": [{"+": [{"s": "y"}, {"n": 1}]}, {"q": [1, 2]}]},
                                     {"*": [{"n": -1}, {"^": [{"s": "y"}, {"q": [1, 2]}]}]}]})";
    const std::string stable = R"({"^": [{"+": [{"^": [{"+": [{"s": "y"}, {"n": 1}]}, {"q": [1, 2]}]},
                                                {"^": [{"s": "y"}, {"q": [1, 2]}]}]}, {"n": -1}]})";
    const Formula f = relation("[" + form(gap, "\"variants\": [" + stable + "]") + "]");
    for (const char* name : {"sqrt_gap 10000000000.0", "sqrt_gap 100000000000000.0", "sqrt_gap 4.0"}) {
        const double y = name == std::string("sqrt_gap 4.0") ? 4.0 : std::strtod(std::strchr(name, ' ') + 1, nullptr);
        const FormulaResult r = solve_formula(f, "x", {{"y", y}});
        ASSERT_TRUE(value(r)) << name;
        const double ref = reference(name);
        EXPECT_LE(std::fabs(value(r)->value - ref), 4e-16 * ref) << name;
        EXPECT_LT(value(r)->err, 1e-14 * ref) << name;
    }
    // The form alone, without its variant, keeps only a few digits: its
    // error bound says so.
    const FormulaResult bare = solve_formula(relation("[" + form(gap) + "]"), "x", {{"y", 1e14}});
    ASSERT_TRUE(value(bare));
    EXPECT_GT(value(bare)->err / value(bare)->value, 1e-5);
}

// The polish is bounded and never worsens a value: a far-off start stays
// where it is (the step would be too long) and the residual check refuses it.
TEST(SolveFormula, NewtonPolishBounds) {
    const Formula far = relation("[" + form(R"({"n": 3})") + "]", R"([{"s": "x"}, {"n": -2}])");
    const FormulaResult r = solve_formula(far, "x", {{"y", 0.0}});
    ASSERT_TRUE(failure(r));
    EXPECT_EQ(failure(r)->kind, K::NoRealValue);

    // A residual that cannot be evaluated near the value leaves it as it
    // was, with an unknown bound from the polish (the form's own bound
    // stands).
    const Formula undefined = relation("[" + form(R"({"n": 2})") + "]",
                                       R"([{"f": "log", "a": [{"+": [{"s": "x"}, {"n": -2}]}]}])");
    const FormulaResult u = solve_formula(undefined, "x", {{"y", 0.0}});
    ASSERT_TRUE(failure(u));  // log 0 is not finite: the residual check is absent
    EXPECT_EQ(failure(u)->kind, K::NoRealValue);
}

// The error bound of a found value is the smaller of the expression's bound
// and the polish bound.
TEST(SolveFormula, ErrorBounds) {
    const FormulaResult r = solve_formula(relation("[" + form(R"({"s": "y"})") + "]"), "x", {{"y", 3.0}});
    ASSERT_TRUE(value(r));
    EXPECT_EQ(value(r)->value, 3.0);
    EXPECT_EQ(value(r)->err, 3.0 * 0x1p-52);  // no residual terms: the polish gives no bound
    const FormulaResult inf_err = solve_formula(relation("[" + form(R"({"n": 0})") + "]"), "x", {{"y", 3.0}});
    ASSERT_TRUE(value(inf_err));
    EXPECT_EQ(value(inf_err)->value, 0.0);
    (void)kInf;
}

}  // namespace
}  // namespace qv
