// Expression trees: reading, evaluation against mpmath references, Lambert W,
// error bounds and the analysis built on them.
#include <cmath>
#include <limits>

#include "model/expr_tree.h"
#include "support.h"

namespace qv {
namespace {

using test::parse_json;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A read failure is reported here and replaced by the number 0, so the calling test can go on. It
// is an EXPECT because the function returns a value.
ExprNode tree(std::string_view text) {
    auto r = expr_from_json(parse_json(text));
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error());
    return r.ok() ? r.take() : ExprNode::number(0);
}

// On failure the result is NaN in both parts. NaN equals nothing, so a comparison by the caller
// fails too and cannot pass on a leftover number.
Cx value(std::string_view text, const Bindings& b = {}) {
    auto r = eval_value(tree(text), b);
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error());
    return r.ok() ? r.value() : Cx{std::nan(""), std::nan("")};
}

// Success gives a fixed phrase, so a case that wrongly evaluates shows up as a text mismatch. The
// tree itself must still read: only evaluation errors are returned here.
std::string eval_error(std::string_view text, const Bindings& b = {}) {
    auto r = eval_value(tree(text), b);
    return r.ok() ? "(no failure)" : r.error();
}

TEST(ExprRead, FailureTexts) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The leading element of a three-part power is dropped later but must still be a node, so a
    // bare 3 is refused. A function name that is no string leaves the name in the message empty.
    // The branch of LambertW must be a number node: a bare 0 is a bad branch, while {"n": 1} is
    // well formed but unsupported. Such branch numbers are printed without an exponent, so 1e20
    // appears with all its digits.
    const Case cases[] = {
        {"3", "an expression node must be an object"},
        {"\"x\"", "an expression node must be an object"},
        {"{\"n\": \"1\"}", "bad number"},
        {"{\"n\": 1e999}", "bad number"},
        {"{\"k\": \"tau\"}", "unknown constant tau"},
        {"{\"k\": 3}", "unknown expression node"},
        {"{\"q\": \"x\"}", "unknown expression node"},
        {"{\"c\": \"x\"}", "bad complex"},
        {"{\"s\": 1}", "bad symbol"},
        {"{\"+\": 1}", "bad list"},
        {"{\"*\": [{\"n\": 1}, 2]}", "an expression node must be an object"},
        {"{\"^\": [{\"n\": 1}]}", "bad power"},
        {"{\"^\": [3, {\"n\": 1}, {\"n\": 2}]}", "an expression node must be an object"},
        {"{\"f\": \"sqrt\", \"a\": [{\"n\": 1}]}", "unsupported function sqrt"},
        {"{\"f\": \"Sin\", \"a\": [{\"n\": 1}]}", "unsupported function Sin"},
        {"{\"f\": 5, \"a\": [{\"n\": 1}]}", "unsupported function "},
        {"{\"f\": \"sin\"}", "unknown expression node"},
        {"{\"a\": []}", "unknown expression node"},
        {"{\"f\": \"LambertW\", \"a\": []}", "bad LambertW arguments"},
        {"{\"f\": \"LambertW\", \"a\": {\"n\": 1}}", "bad LambertW arguments"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": 0}, {\"n\": 0}]}", "bad LambertW arguments"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"s\": \"k\"}]}", "bad LambertW branch"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, 0]}", "bad LambertW branch"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": 1}]}", "unsupported LambertW branch 1"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": -2.0}]}", "unsupported LambertW branch -2"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": 0.5}]}", "unsupported LambertW branch 0.5"},
        {"{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": 1e20}]}", "unsupported LambertW branch 100000000000000000000"},
        {"{}", "unknown expression node"},
        // Short ratio and complex arrays and empty calls have no value: refused on reading.
        {"{\"q\": [1]}", "bad ratio"},
        {"{\"c\": [1]}", "bad complex"},
        {"{\"f\": \"sin\", \"a\": []}", "bad arguments of sin"},
    };
    for (const Case& c : cases) {
        auto r = expr_from_json(parse_json(c.json));
        ASSERT_FALSE(r.ok()) << c.json;
        EXPECT_EQ(r.error(), c.error) << c.json;
    }
    // The list reader wants an array; a single node is not taken as a list of one.
    auto list = expr_list_from_json(parse_json("{\"n\": 1}"));
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error(), "bad list");
}

TEST(ExprRead, NodesAndTheirValues) {
    EXPECT_EQ(value("{\"k\": \"e\"}").re, 2.718281828459045);
    EXPECT_EQ(value("{\"k\": \"pi\"}").re, 3.141592653589793);
    // "n" decides before "k"; other keys are ignored.
    EXPECT_EQ(value("{\"n\": 2, \"k\": \"zz\", \"s\": 5}").re, 2.0);
    // A zero denominator is no read error: the division is carried out and gives infinity.
    EXPECT_EQ(value("{\"q\": [1, 0]}").re, kInf);
    // Parts that are not numbers fall back to 0 above and 1 below, so this is 0/1 and the next is
    // 3/1. In a complex number a part that is not a number reads as 0.
    EXPECT_EQ(value("{\"q\": [\"a\", \"b\"]}").re, 0.0);
    EXPECT_EQ(value("{\"q\": [3, \"b\"]}").re, 3.0);
    Cx c = value("{\"c\": [\"a\", 2]}");
    EXPECT_EQ(c.re, 0.0);
    EXPECT_EQ(c.im, 2.0);
    // The leading element of a power is read and dropped.
    EXPECT_EQ(value("{\"^\": [{\"n\": 1}, {\"n\": 2}, {\"n\": 3}]}").re, 8.0);
    // The second argument picks the branch: -1 gives LambertWm1 and 0 gives LambertW0. It also
    // stays in the tree, hence two children.
    ExprNode w = tree("{\"f\": \"LambertW\", \"a\": [{\"n\": -0.2}, {\"n\": -1}]}");
    EXPECT_EQ(w.func, ExprFunc::LambertWm1);
    EXPECT_EQ(w.children.size(), 2u);
    EXPECT_EQ(tree("{\"f\": \"LambertW\", \"a\": [{\"n\": 1}, {\"n\": 0}]}").func, ExprFunc::LambertW0);
    EXPECT_EQ(eval_error("{\"s\": \"x\"}"), "no value for x");
    EXPECT_EQ(value("{\"s\": \"x\"}", {{"x", 4.5}}).re, 4.5);
    // An empty sum is 0 and an empty product 1, the values that leave further terms or factors
    // unchanged.
    EXPECT_EQ(value("{\"+\": []}").re, 0.0);
    EXPECT_EQ(value("{\"*\": []}").re, 1.0);
}

TEST(ExprEval, PowerRules) {
    Cx r = value("{\"^\": [{\"n\": 8}, {\"q\": [1, 3]}]}");
    EXPECT_EQ(r.re, 2.0);
    EXPECT_EQ(r.im, 0.0);
    EXPECT_EQ(value("{\"^\": [{\"n\": 8}, {\"q\": [-1, 3]}]}").re, 0.5);
    // A negative base takes the principal root, not the real one: the cube root of -8 is 2 at an
    // angle of 60 degrees, 1 + 1.732i, and not -2.
    r = value("{\"^\": [{\"n\": -8}, {\"q\": [1, 3]}]}");
    EXPECT_NEAR(r.re, 1.0, 1e-15);
    EXPECT_NEAR(r.im, 1.7320508075688772, 1e-15);
    // A whole exponent must keep the result exactly real. Going through the complex logarithm
    // would leave a small imaginary part from rounding.
    r = value("{\"^\": [{\"n\": -8}, {\"n\": 2}]}");
    EXPECT_EQ(r.re, 64.0);
    EXPECT_EQ(r.im, 0.0);
    r = value("{\"^\": [{\"n\": -8}, {\"n\": 0.5}]}");
    EXPECT_NEAR(r.im, std::sqrt(8.0), 1e-14);
    // Zero to a negative real power is infinite and no failure; to a positive one it is zero.
    EXPECT_EQ(value("{\"^\": [{\"n\": 0}, {\"n\": -1}]}").re, kInf);
    EXPECT_EQ(value("{\"^\": [{\"n\": 0}, {\"n\": 0.5}]}").re, 0.0);
    // Zero to a complex power: 0 for a positive real part, NaN otherwise.
    EXPECT_EQ(value("{\"^\": [{\"n\": 0}, {\"c\": [1, 1]}]}").re, 0.0);
    EXPECT_TRUE(std::isnan(value("{\"^\": [{\"n\": 0}, {\"c\": [-1, 1]}]}").re));
    // log of a power whose value overflows.
    r = value("{\"f\": \"log\", \"a\": [{\"^\": [{\"k\": \"e\"}, {\"n\": 1000}]}]}");
    // e^1000 is too large for a double, so the log cannot be taken from the value of the power. It
    // has to come from the exponent and the base.
    EXPECT_NEAR(r.re, 1000.0, 1e-12);
    EXPECT_EQ(r.im, 0.0);
}

TEST(ExprEval, FunctionRules) {
    EXPECT_EQ(eval_error("{\"f\": \"atan\", \"a\": [{\"c\": [1, 1]}]}"), "complex atan");
    Cx s = value("{\"f\": \"sinh\", \"a\": [{\"c\": [1, 5]}]}");
    EXPECT_EQ(s.re, std::sinh(1.0));
    EXPECT_EQ(s.im, 0.0);
    // An imaginary part half the size of the real one is refused. The 1e-13 in the next case is
    // small enough to count as rounding.
    EXPECT_EQ(eval_error("{\"f\": \"LambertW\", \"a\": [{\"c\": [1, 0.5]}]}"), "LambertW of a complex number");
    // A tiny imaginary part relative to the argument is tolerated.
    EXPECT_NEAR(value("{\"f\": \"LambertW\", \"a\": [{\"c\": [1, 1e-13]}]}").re, 0.5671432904097838, 1e-15);
    EXPECT_EQ(value("{\"f\": \"Abs\", \"a\": [{\"c\": [3, -4]}]}").re, 5.0);
    // 1 + 1e-20 rounds to 1, so a plain log(1 + x) would give 0 here. expm1 has the same trouble
    // with exp(x) - 1.
    EXPECT_EQ(value("{\"f\": \"log1p\", \"a\": [{\"n\": 1e-20}]}").re, 1e-20);
    EXPECT_EQ(value("{\"f\": \"expm1\", \"a\": [{\"n\": 1e-20}]}").re, 1e-20);
    // Only the first argument counts.
    EXPECT_EQ(value("{\"f\": \"cos\", \"a\": [{\"n\": 0}, {\"s\": \"unbound\"}]}").re, 1.0);
}

TEST(ExprEval, RealProductsStayReal) {
    // The product overflows at 1e308 * 10 and then turns negative. The full complex formula would
    // also multiply infinity by the zero imaginary parts and yield NaN, so real factors need a
    // path of their own.
    Cx p = value("{\"*\": [{\"n\": 1e308}, {\"n\": 10}, {\"n\": -2}]}");
    EXPECT_EQ(p.re, -kInf);
    EXPECT_EQ(p.im, 0.0);
    // Infinity times zero is NaN in the real part, but the imaginary part has to stay 0.
    p = value("{\"*\": [{\"q\": [1, 0]}, {\"n\": 0}]}");
    EXPECT_TRUE(std::isnan(p.re));
    EXPECT_EQ(p.im, 0.0);
    p = value("{\"*\": [{\"c\": [0, 1]}, {\"c\": [0, 1]}]}");
    EXPECT_EQ(p.re, -1.0);
    EXPECT_EQ(p.im, 0.0);
}

TEST(LambertW, EdgeCases) {
    auto w = [](double x, LambertBranch b) { return lambert_w(x, b); };
    // The double nearest to -1/e, where the two branches meet at -1. Both must hit that value
    // exactly, although an iteration converges badly there.
    EXPECT_EQ(w(-0.36787944117144233, LambertBranch::Principal).value(), -1.0);
    EXPECT_EQ(w(-0.36787944117144233, LambertBranch::Lower).value(), -1.0);
    EXPECT_NEAR(w(1, LambertBranch::Principal).value(), 0.5671432904097838, 1e-16);
    EXPECT_NEAR(w(-0.2, LambertBranch::Lower).value(), -2.5426413577735265, 4e-16);
    EXPECT_EQ(w(0.5, LambertBranch::Lower).error(), "the lower branch of LambertW is real only for -1/e <= x < 0");
    // Zero is outside the lower branch, which runs off to minus infinity there, yet the principal
    // branch gives 0 for it further down.
    EXPECT_EQ(w(0.0, LambertBranch::Lower).error(), "the lower branch of LambertW is real only for -1/e <= x < 0");
    EXPECT_EQ(w(-1, LambertBranch::Principal).error(), "LambertW below -1/e has no real value");
    EXPECT_EQ(w(std::nan(""), LambertBranch::Principal).error(), "LambertW of NaN");
    EXPECT_EQ(w(0.0, LambertBranch::Principal).value(), 0.0);
    // Positive infinity is accepted and maps to itself. Negative infinity gets the same message as
    // any number below -1/e.
    EXPECT_EQ(w(kInf, LambertBranch::Principal).value(), kInf);
    EXPECT_EQ(w(-kInf, LambertBranch::Principal).error(), "LambertW below -1/e has no real value");
}

// Every case of the generated table (tools/fixtures/engine_model_engine.py): mpmath
// at 60 digits, within the tolerance stated per case.
TEST(ExprEval, AgreesWithMpmath) {
    json::Value fixture = parse_json(test::read_fixture("expr_reference.json"));
    // items() cannot be called on a temporary, so the table needs a name before it is looped over.
    const auto& cases = fixture.get("eval");
    // Guards against a fixture that is empty or lacks the table, which would pass without checking
    // anything.
    ASSERT_GT(cases.size(), 100u);
    for (const json::Value& c : cases.items()) {
        SCOPED_TRACE(std::string(c.get("name").as_string()));
        auto node = expr_from_json(c.get("expr"));
        ASSERT_TRUE(node.ok()) << node.error();
        Bindings b;
        // The bindings must all be JSON numbers, since the pointer is used without a check.
        for (const json::Member& m : c.get("bind").members()) b[m.key] = m.value.if_number()->to_double();
        auto r = eval_value(node.value(), b);
        ASSERT_TRUE(r.ok()) << r.error();
        const double re = c.get("re").if_number()->to_double(), im = c.get("im").if_number()->to_double();
        const double tol = c.get("tol").if_number()->to_double();
        // The distance in the complex plane, so errors in the real and the imaginary part count
        // together.
        const double diff = std::hypot(r.value().re - re, r.value().im - im);
        // The tolerance is relative to the size of the reference. The floor of 1e-300 leaves a
        // tiny allowance where the reference is 0, which a purely relative bound would not.
        EXPECT_LE(diff, tol * std::fmax(std::hypot(re, im), 1e-300))
            << "got " << r.value().re << " + " << r.value().im << "i, want " << re << " + " << im << "i";
    }
}

TEST(LambertW, AgreesWithMpmath) {
    json::Value fixture = parse_json(test::read_fixture("expr_reference.json"));
    const auto& cases = fixture.get("lambert_w");
    ASSERT_GT(cases.size(), 40u);
    for (const json::Value& c : cases.items()) {
        const double x = c.get("x").if_number()->to_double();
        // A branch name other than "lower" is taken as principal.
        const bool lower = c.get("branch").as_string() == "lower";
        const double want = c.get("w").if_number()->to_double();
        const double tol = c.get("tol").if_number()->to_double();
        SCOPED_TRACE(std::to_string(x) + (lower ? " lower" : " principal"));
        auto r = lambert_w(x, lower ? LambertBranch::Lower : LambertBranch::Principal);
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_LE(std::fabs(r.value() - want), tol * std::fmax(std::fabs(want), 1e-300)) << r.value() << " vs " << want;
        // The tree form agrees with the direct call.
        std::string text = "{\"f\": \"LambertW\", \"a\": [{\"s\": \"x\"}" + std::string(lower ? ", {\"n\": -1}" : "") + "]}";
        // Compared for exact equality, so the tree must add no rounding of its own. Without a
        // second argument the tree form takes the principal branch.
        EXPECT_EQ(value(text, {{"x", x}}).re, r.value());
    }
}

TEST(ErrorBounds, EdgeCases) {
    // Evaluates with an error bound beside the value. A failure is reported here and gives a
    // default result, so the test can run on.
    auto bounded = [](std::string_view t, const Bindings& b = {}) {
        auto r = eval_expr(tree(t), b);
        EXPECT_TRUE(r.ok());
        return r.ok() ? r.value() : BoundedValue{};
    };
    // A literal carries a bound of one machine epsilon, 2.220446049250313e-16, relative to its
    // size, even when it is exact like 1.
    EXPECT_EQ(bounded("{\"n\": 1}").err, 2.220446049250313e-16);
    // This is 6 epsilon, twice the moduli 1 + 2. Moduli count and not the sum: 1 + (-1) below is 0
    // but still carries 2 * (1 + 1) = 4 epsilon.
    EXPECT_EQ(bounded("{\"+\": [{\"n\": 1}, {\"n\": 2}]}").err, 1.3322676295501878e-15);
    // A zero factor contributes its own error times the other moduli.
    BoundedValue p = bounded("{\"*\": [{\"s\": \"z\"}, {\"n\": 3}]}", {{"z", 0.0}});
    EXPECT_EQ(p.re, 0.0);
    EXPECT_EQ(p.err, 0.0);
    p = bounded("{\"*\": [{\"+\": [{\"n\": 1}, {\"n\": -1}]}, {\"n\": 3}]}");
    // The value is 0, yet the bound is not: the cancelled sum has 4 epsilon, and the factor 3
    // scales it to 12.
    EXPECT_EQ(p.err, 3 * 4 * 2.220446049250313e-16);
    EXPECT_EQ(bounded("{\"^\": [{\"n\": 0}, {\"n\": -1}]}").err, kInf);
    // The empty product is 1 and is charged one epsilon like a literal. The empty sum is 0 with no
    // error.
    EXPECT_EQ(bounded("{\"*\": []}").err, 2.220446049250313e-16);
    EXPECT_EQ(bounded("{\"+\": []}").err, 0.0);
    // A call's error: derivative bound times the argument's error plus 2 eps |v|.
    BoundedValue e = bounded("{\"f\": \"exp\", \"a\": [{\"n\": 1}]}");
    // With both terms this comes to 3 epsilon times e. The comparison allows a few units in the
    // last place, since the same terms may be added up in another order.
    EXPECT_DOUBLE_EQ(e.err, std::exp(1.0) * 2.220446049250313e-16 + 4.440892098500626e-16 * std::exp(1.0));
}

TEST(ExprAnalysis, DecimalExponentAndSign) {
    const Bindings none;
    // The exponent is worked out without the value, which would overflow: 1000 * log10(e) is
    // 434.29. The product below is 200 + 200, and the power further down is 3 * -200 = -600, where
    // the value itself would underflow to 0.
    EXPECT_DOUBLE_EQ(*decimal_exponent(tree("{\"f\": \"exp\", \"a\": [{\"n\": 1000}]}"), none), 434.2944819032518);
    EXPECT_EQ(*decimal_exponent(tree("{\"*\": [{\"n\": 1e200}, {\"n\": 1e200}]}"), none), 400.0);
    EXPECT_EQ(*decimal_exponent(tree("{\"+\": [{\"n\": 1e300}, {\"n\": 1e-300}]}"), none), 300.0);
    // Two largest terms of equal size: no estimate.
    EXPECT_FALSE(decimal_exponent(
        tree("{\"+\": [{\"*\": [{\"n\": 1e200}, {\"n\": 1e200}]}, {\"*\": [{\"n\": -1e200}, {\"n\": 1e200}]}]}"), none));
    // Dominant term of an overflowing sum.
    EXPECT_EQ(*decimal_exponent(tree("{\"+\": [{\"*\": [{\"n\": 1e200}, {\"n\": 1e200}]}, {\"n\": 5}]}"), none), 400.0);
    // An empty sum is zero and has no decimal exponent, so the result is empty.
    EXPECT_FALSE(decimal_exponent(tree("{\"+\": []}"), none));
    EXPECT_EQ(*decimal_exponent(tree("{\"^\": [{\"n\": 1e-200}, {\"n\": 3}]}"), none), -600.0);

    // An odd whole power keeps the minus sign and an even one loses it. With exponent 0.5 the
    // result is not real, so no sign is given.
    EXPECT_EQ(*sign_of(tree("{\"^\": [{\"n\": -2}, {\"n\": 3}]}"), none), -1.0);
    EXPECT_EQ(*sign_of(tree("{\"^\": [{\"n\": -2}, {\"n\": 2}]}"), none), 1.0);
    EXPECT_FALSE(sign_of(tree("{\"^\": [{\"n\": -2}, {\"n\": 0.5}]}"), none));
    EXPECT_EQ(*sign_of(tree("{\"f\": \"exp\", \"a\": [{\"n\": 5000}]}"), none), 1.0);
    EXPECT_EQ(*sign_of(tree("{\"*\": [{\"n\": -3}, {\"n\": -2}, {\"n\": -1}]}"), none), -1.0);
    // Zero has no sign to report: the result is empty, not 0.
    EXPECT_FALSE(sign_of(tree("{\"n\": 0}"), none));
    // The first term is about -1e400 and overflows, but it outweighs the 5, so its sign decides.
    EXPECT_EQ(*sign_of(tree("{\"+\": [{\"*\": [{\"n\": -1e200}, {\"n\": 1e200}]}, {\"n\": 5}]}"), none), -1.0);

    // The search has to go down through the power and the product to reach the call. An ordinary
    // log does not count.
    EXPECT_TRUE(contains_log1p(tree("{\"^\": [{\"n\": 2}, {\"*\": [{\"f\": \"log1p\", \"a\": [{\"n\": 1}]}]}]}")));
    EXPECT_FALSE(contains_log1p(tree("{\"f\": \"log\", \"a\": [{\"n\": 1}]}")));
}

TEST(ExprAnalysis, ReliabilityAndDetermination) {
    const Bindings none;
    EXPECT_TRUE(value_is_determined(tree("{\"n\": 3}"), none));
    // 1 + 1e-17 - 1 cancels below its error bound.
    ExprNode cancel = tree("{\"+\": [{\"n\": 1}, {\"n\": 1e-17}, {\"n\": -1}]}");
    // The sum comes out at 0 or close to it, while its bound is a few epsilon, so not even the
    // sign is certain and both questions get a no.
    EXPECT_FALSE(value_is_determined(cancel, none));
    EXPECT_FALSE(is_reliable(cancel, none));
    // Overflow alone does not make an expression unreliable: size and sign are still known from
    // its structure. value_is_determined is stricter and rejects 10^400 below, whose value is no
    // finite double.
    EXPECT_TRUE(is_reliable(tree("{\"f\": \"exp\", \"a\": [{\"n\": 1000}]}"), none));
    EXPECT_TRUE(is_reliable(tree("{\"^\": [{\"n\": 10}, {\"n\": 400}]}"), none));
    EXPECT_FALSE(value_is_determined(tree("{\"^\": [{\"n\": 10}, {\"n\": 400}]}"), none));
    // A subnormal number still has a logarithm: log10 of 5e-320 is about -319.3. Zero has none, so
    // the next result is empty.
    EXPECT_TRUE(*decimal_log(tree("{\"n\": 5e-320}"), none) < -319);
    EXPECT_FALSE(decimal_log(tree("{\"n\": 0}"), none));
}

TEST(ResidualMeasures, SumAndCheck) {
    std::vector<ExprNode> terms = {tree("{\"s\": \"x\"}"), tree("{\"n\": -2}")};
    // The last two arguments bind x to 2 on top of the empty bindings, so the terms add up to 2 -
    // 2 = 0.
    auto s = residual_sum(terms, {}, "x", 2.0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sum, 0.0);
    EXPECT_EQ(s->err, 4 * 2.220446049250313e-16);
    // A term that is not real gives no result, and neither does a symbol without a value, such as
    // y in the next line when only x is supplied.
    EXPECT_FALSE(residual_sum({tree("{\"c\": [0, 1]}")}, {}, "x", 1.0));
    EXPECT_FALSE(residual_sum({tree("{\"s\": \"y\"}")}, {}, "x", 1.0));

    // With no terms there is nothing to violate: both measures are 0 and the check passes.
    auto none = residual_check({}, {}, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->a, 0.0);
    EXPECT_EQ(none->b, 0.0);
    EXPECT_TRUE(residual_passes(none));

    auto off = residual_check({tree("{\"n\": 1}"), tree("{\"n\": -0.9}")}, {}, {});
    ASSERT_TRUE(off);
    // The residual is measured against the sum of the moduli: |1 - 0.9| / (1 + 0.9). That is about
    // 5 percent, far too much to pass.
    EXPECT_NEAR(off->a, 0.1 / 1.9, 1e-15);
    EXPECT_FALSE(residual_passes(off));
    // An infinite error bound excuses any residual.
    auto excused = residual_check({tree("{\"^\": [{\"n\": 0}, {\"n\": -1}]}"), tree("{\"n\": 1}")}, {}, {});
    EXPECT_FALSE(excused);  // the term itself is infinite, so nothing can be said
    // With z = 0.5 the second term is -0.5 * 2 = -1, which cancels the 1 exactly.
    auto wide = residual_check({tree("{\"n\": 1}"), tree("{\"*\": [{\"n\": -0.5}, {\"^\": [{\"s\": \"z\"}, {\"n\": -1}]}]}")},
                               {}, {{"z", 0.5}});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->a, 0.0);
    // Bounded terms widen the scale.
    auto scaled = residual_check({tree("{\"n\": 1}"), tree("{\"n\": -0.9}")}, {tree("{\"n\": 1000}")}, {});
    ASSERT_TRUE(scaled);
    // The scale is 1000 alone and not 1000 + 1.9; the tolerance of 1e-15 is tight enough to tell
    // them apart. The same residual of 0.1 now counts for far less than the 0.1 / 1.9 above.
    EXPECT_NEAR(scaled->a, 0.1 / 1000, 1e-15);
    // A bounded term that cannot be evaluated also leaves the check without a result, even though
    // it only affects the scale.
    EXPECT_FALSE(residual_check({tree("{\"n\": 1}")}, {tree("{\"s\": \"q\"}")}, {}));
}

}  // namespace
}  // namespace qv
