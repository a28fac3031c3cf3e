// Polynomials, and expand / substitute / differentiate / evaluate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "symbolic/calculus.h"
#include "symbolic/expr_text.h"
#include "symbolic/poly.h"
#include "symbolic/sympify.h"

namespace qv {
namespace {

// Builds expressions from short texts with S, runs one polynomial or calculus operation on them
// and compares exact coefficients, printed text or doubles. Coefficient lists run from the
// constant term upwards, so {1, 2, 1} is x**2 + 2*x + 1, and the zero polynomial is an empty list.
// A text that does not parse is recorded as a failure and replaced by a default Expr, so the test
// carries on with its later checks. The evaluation test puts the same expression through
// expr_evalf and expr_to_f64, because the two answer differently at poles and on overflow.
Expr S(const char* text) {
    SympifyResult r = sympify_text(text);
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error());
    return r.ok() ? r.value() : Expr();
}

// The pairs are numerator and denominator, and the place in the list is the exponent: {{0, 1}, {1,
// 2}} stands for 0 + x/2.
std::vector<Rational> rs(std::initializer_list<std::pair<int64_t, int64_t>> v) {
    std::vector<Rational> out;
    for (auto [n, d] : v) out.push_back(Rational::from_i64(n, d));
    return out;
}

// Generator of the polynomials built here. Another symbol counts as part of a coefficient, which
// is why converting "y" fails with NotRational and not with NotPolynomial.
const SharedText gx(std::string("x"));

// ---- polynomials ----

TEST(Polynomials, FromExpressions) {
    struct Case {
        const char* text;
        // Empty coefficients do not mean failure by themselves: "0" converts and has none. The
        // fails flag decides, and fail is read when it is set.
        std::vector<Rational> coeffs;  // empty with fail set: a failure
        bool fails = false;
        PolyFail fail = PolyFail::NotPolynomial;
    };
    // The long products probe the degree limit from both sides: eight factors x**64 make degree
    // 512, which converts, and one more x makes 513, which is refused.
    const std::vector<Case> cases = {
        {"x**2 + 1", rs({{1, 1}, {0, 1}, {1, 1}})},
        {"3", rs({{3, 1}})},
        {"0", {}},
        {"(x + 1)**2", rs({{1, 1}, {2, 1}, {1, 1}})},
        {"x/2", rs({{0, 1}, {1, 2}})},
        {"y", {}, true, PolyFail::NotRational},
        {"x*y", {}, true, PolyFail::NotRational},
        {"x**64*x**64*x**64*x**64*x**64*x**64*x**64*x**64*x", {}, true, PolyFail::NotPolynomial},  // x**513
        {"x**-1", {}, true, PolyFail::NotPolynomial},
        {"x**(1/2)", {}, true, PolyFail::NotPolynomial},
        {"sin(x)", {}, true, PolyFail::NotPolynomial},
        {"x**64*x**64*x**64*x**64*x**64*x**64*x**64*x**64", {}, false},  // x**512
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PolyOrFail r = expr_to_poly(S(c.text), gx);
        if (c.fails) {
            ASSERT_TRUE(std::holds_alternative<PolyFail>(r));
            EXPECT_EQ(std::get<PolyFail>(r), c.fail);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Poly>(r));
        const Poly& p = std::get<Poly>(r);
        // Of the rows starting with x**64, the degree 512 one gets this far. Its row lists no
        // coefficients, so the size is checked instead: exponents 0 to 512 make 513 entries.
        if (std::string(c.text).rfind("x**64", 0) == 0) {
            EXPECT_EQ(p.coeffs.size(), 513u);
        } else {
            EXPECT_EQ(p.coeffs, c.coeffs);
        }
        EXPECT_FALSE(p.has_symbolic());
    }
    // Unlike expr_to_poly, this accepts other symbols in the coefficients. The missing x term must
    // appear as 0, or the later entries would sit at the wrong exponent.
    std::optional<std::vector<Expr>> ab = poly_coeff_exprs(S("t*x**2 + y"), "x");
    ASSERT_TRUE(ab.has_value());
    ASSERT_EQ(ab->size(), 3u);
    EXPECT_EQ(expr_to_text((*ab)[0]), "y");
    EXPECT_EQ(expr_to_text((*ab)[1]), "0");
    EXPECT_EQ(expr_to_text((*ab)[2]), "t");
}

TEST(Polynomials, Arithmetic) {
    const Poly x_plus_1 = poly_from_coeffs(rs({{1, 1}, {1, 1}}), gx);
    // Chosen to cancel leading terms: (x + 1) + (-x) must shrink to the single coefficient 1, and
    // x + (-x) to the empty list.
    const Poly minus_x = poly_from_coeffs(rs({{0, 1}, {-1, 1}}), gx);
    const Poly xp = poly_from_coeffs(rs({{0, 1}, {1, 1}}), gx);
    const Poly zero = poly_from_coeffs({}, gx);
    EXPECT_EQ(poly_add(x_plus_1, minus_x).coeffs, rs({{1, 1}}));
    EXPECT_TRUE(poly_add(xp, minus_x).coeffs.empty());
    EXPECT_EQ(poly_neg(x_plus_1).coeffs, rs({{-1, 1}, {-1, 1}}));
    EXPECT_EQ(poly_mul(x_plus_1, x_plus_1).coeffs, rs({{1, 1}, {2, 1}, {1, 1}}));
    EXPECT_TRUE(poly_mul(zero, x_plus_1).coeffs.empty());
    // The zeroth power is 1 even for the zero polynomial, while higher powers of zero stay empty.
    EXPECT_EQ(poly_pow(zero, 0).coeffs, rs({{1, 1}}));
    EXPECT_TRUE(poly_pow(zero, 3).coeffs.empty());
    EXPECT_EQ(poly_pow(x_plus_1, 3).coeffs, rs({{1, 1}, {3, 1}, {3, 1}, {1, 1}}));
    // Dividing by the leading coefficient turns 4 + 2*x into 2 + x, and 1 + 3*x into 1/3 + x. Zero
    // has no leading coefficient and comes back unchanged.
    EXPECT_EQ(poly_monic(poly_from_coeffs(rs({{4, 1}, {2, 1}}), gx)).coeffs, rs({{2, 1}, {1, 1}}));
    EXPECT_EQ(poly_monic(poly_from_coeffs(rs({{1, 1}, {3, 1}}), gx)).coeffs, rs({{1, 3}, {1, 1}}));
    EXPECT_TRUE(poly_monic(zero).coeffs.empty());
    // x + x**3 becomes 1 + 3*x**2. The zero between the two terms has to stay, since it holds the
    // place of x.
    EXPECT_EQ(poly_diff(poly_from_coeffs(rs({{0, 1}, {1, 1}, {0, 1}, {1, 1}}), gx)).coeffs, rs({{1, 1}, {0, 1}, {3, 1}}));
    EXPECT_TRUE(poly_diff(poly_from_coeffs(rs({{7, 1}}), gx)).coeffs.empty());
    // Trailing zeros never survive.
    EXPECT_EQ(poly_from_coeffs(rs({{1, 1}, {0, 1}, {0, 1}}), gx).coeffs, rs({{1, 1}}));
    const Poly sq = poly_from_coeffs(rs({{1, 1}, {0, 1}, {1, 1}}), gx);
    EXPECT_EQ(poly_eval_exact(sq, Rational::from_i64(2, 1)), Rational::from_i64(5, 1));
    EXPECT_EQ(poly_eval_f64(sq, 2.0), 5.0);
}

TEST(Polynomials, AsExpression) {
    EXPECT_EQ(expr_to_text(poly_as_expr(poly_from_coeffs(rs({{1, 1}, {2, 1}, {1, 1}}), gx))), "x**2 + 2*x + 1");
    EXPECT_EQ(expr_to_text(poly_as_expr(poly_from_coeffs({}, gx))), "0");
    EXPECT_EQ(expr_to_text(poly_as_expr(poly_from_coeffs(rs({{0, 1}, {0, 1}, {-1, 2}}), gx))), "-x**2/2");
    const Poly p = poly_from_coeffs(rs({{3, 1}, {0, 1}, {5, 1}}), gx);
    // The cursor points at p, so p must outlive it. Zero coefficients are skipped and the terms
    // come lowest power first, the reverse of the printed form.
    PolyTermCursor cursor{&p, 0};
    std::vector<std::string> terms;
    while (std::optional<Expr> t = poly_term_next(cursor)) terms.push_back(expr_to_text(*t));
    EXPECT_EQ(terms, (std::vector<std::string>{"3", "5*x**2"}));
}

TEST(Polynomials, FreeSymbols) {
    // y occurs twice but is listed once, and the names are not sorted alphabetically.
    EXPECT_EQ(free_symbols(S("sin(y)*x**z + y")), (std::vector<std::string>{"y", "x", "z"}));
    EXPECT_TRUE(expr_has_symbol(S("exp(t)"), "t"));
    EXPECT_FALSE(expr_has_symbol(S("pi + e"), "x"));
}

// ---- expand, substitute, differentiate ----

TEST(Calculus, ExpandSubsDiff) {
    // The operations run while the table is being built; the loop below merely prints and
    // compares.
    struct Case {
        Expr got;
        const char* text;
    };
    // Swapping x and y shows that substitution is simultaneous: replacing x first and then y would
    // turn x + y into 2*y and then 2*x. Powers of a sum are multiplied out up to exponent 64, so
    // the product that merges into exponent 65 stays a power.
    const std::vector<Case> cases = {
        {expr_expand(S("(x + 1)**2")), "x**2 + 2*x + 1"},
        {expr_expand(S("(x + 1)*(x - 1)")), "x**2 - 1"},
        {expr_expand(S("(x + 1)**64")), nullptr},
        {expr_expand(S("(x+1)**64*(x+1)")), "(x + 1)**65"},
        {expr_expand(S("2*(x + y)")), "2*x + 2*y"},
        {expr_expand(S("sin((x + 1)**2)")), "sin(x**2 + 2*x + 1)"},
        {expr_expand(S("(x + 1)**-1")), "1/(x + 1)"},
        {expr_expand(S("(x + 1)**(1/2)")), "sqrt(x + 1)"},
        {expr_subs(S("x + y"), {{SharedText(std::string("x")), S("y")}, {SharedText(std::string("y")), S("x")}}),
         "x + y"},
        {expr_subs(S("x**2"), {{SharedText(std::string("x")), S("3")}}), "9"},
        {expr_subs(S("x"), {{SharedText(std::string("y")), S("1")}}), "x"},
        {expr_subs(S("(x + 1)**2"), {{SharedText(std::string("x")), S("2")}}), "9"},
        {expr_subs(S("sin(x)"), {{SharedText(std::string("x")), S("0")}}), "0"},
        {expr_diff(S("x**3"), "x"), "3*x**2"},
        {expr_diff(S("x**x"), "x"), "(log(x) + 1)*x**x"},
        {expr_diff(S("sin(2*x)"), "x"), "2*cos(2*x)"},
        {expr_diff(S("log(x)"), "x"), "1/x"},
        {expr_diff(S("7"), "x"), "0"},
        {expr_diff(S("pi"), "x"), "0"},
        {expr_diff(S("y"), "x"), "0"},
        {expr_diff(Expr::complex_infinity(), "x"), "nan"},
        {expr_diff(S("cos(x)"), "x"), "-sin(x)"},
        {expr_diff(S("sec(x)"), "x"), "tan(x)*sec(x)"},
        {expr_diff(S("csc(x)"), "x"), "-csc(x)*cot(x)"},
        {expr_diff(S("cot(x)"), "x"), "-cot(x)**2 - 1"},
        {expr_diff(S("acos(x)"), "x"), "-1/sqrt(-x**2 + 1)"},
        {expr_diff(S("tanh(x)"), "x"), "-tanh(x)**2 + 1"},
        {expr_diff(S("sinh(x)"), "x"), "cosh(x)"},
        {expr_diff(S("exp(x)"), "x"), "exp(x)"},
        {expr_diff(func_apply(FuncKind::Abs, S("x")), "x"), "x/Abs(x)"},
        {expr_diff(S("x*y*z"), "y"), "x*z"},
    };
    for (const Case& c : cases) {
        // The row without a text is the 65-term expansion, checked by its number of terms after
        // the loop.
        if (!c.text) continue;
        EXPECT_EQ(expr_to_text(c.got), c.text);
    }
    // (x + 1)**64 is multiplied out: 65 terms, the leading one x**64.
    Expr big = expr_expand(S("(x + 1)**64"));
    ASSERT_TRUE(big.is(ExprKind::Add));
    EXPECT_EQ(big.items().size(), 65u);
    EXPECT_EQ(expr_to_text(expr_expand(expr_pow(S("x + 1"), Expr::integer(65)))), "(x + 1)**65");
}

// ---- evaluate ----

SymbolLookup with_x(double v) {
    // The value is captured by copy, so the returned lookup stays usable after with_x returns.
    return [v](std::string_view name) -> std::optional<double> {
        if (name == "x") return v;
        return std::nullopt;
    };
}

TEST(Calculus, Evaluate) {
    const double inf = std::numeric_limits<double>::infinity();
    EvalResult r = expr_evalf(S("1/2 + pi"), no_symbol_values());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value(), 3.641592653589793);
    EXPECT_EQ(expr_evalf(S("x"), no_symbol_values()).error(), EvalError::NoValue);
    EXPECT_EQ(expr_evalf(Expr::complex_infinity(), no_symbol_values()).error(), EvalError::NoValue);

    // An error field counts when its ok flag is false and a value field when it is true; the other
    // one is filler.
    struct Case {
        const char* text;
        double x;
        bool evalf_ok;
        EvalError evalf_err;
        double evalf_value;
        bool f64_ok;
        EvalError f64_err;
        double f64_value;
    };
    const EvalError DZ = EvalError::DivisionByZero, NV = EvalError::NoValue, NR = EvalError::NotReal;
    // At a pole expr_evalf reports DivisionByZero and expr_to_f64 NoValue. An infinite result
    // passes through expr_evalf, but expr_to_f64 refuses it except for the bare power x**400. The
    // cube root of -8 is NotReal, not -2, because a fractional power of a negative base is not
    // taken as real.
    const std::vector<Case> cases = {
        {"x**-1", 0, false, DZ, 0, false, NV, 0},
        {"csc(x)", 0, false, DZ, 0, false, NV, 0},  // 1/sin(0) is not finite
        {"cot(x)", 0, false, DZ, 0, false, NV, 0},
        {"log(x)", 0, true, NV, -inf, false, NV, 0},
        {"x**(1/3)", -8, false, NR, 0, false, NR, 0},
        {"x**(1/2)", -1, false, NR, 0, false, NR, 0},
        {"asin(x)", 2, false, NR, 0, false, NR, 0},
        {"log(x)", -1, false, NR, 0, false, NR, 0},
        {"exp(x)", 1000, true, NV, inf, false, NV, 0},
        {"x**400", 10, true, NV, inf, true, NV, inf},         // built below: the reader caps exponents
        {"x**400 + 1", 10, true, NV, inf, false, NV, 0},
        {"x**3", -2, true, NV, -8, true, NV, -8},
        {"x**(-3)", 2, true, NV, 0.125, true, NV, 0.125},
        {"x**x", 0, true, NV, 1, true, NV, 1},
        {"x**(x - 1)", 0, false, DZ, 0, false, NV, 0},
        {"Abs(x)", -3, true, NV, 3, true, NV, 3},
        {"sec(x)", 0, true, NV, 1, true, NV, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x));
        const std::string t = c.text;
        const Expr x400 = expr_pow(Expr::symbol("x"), Expr::integer(400));
        Expr e = t == "Abs(x)"       ? func_apply(FuncKind::Abs, Expr::symbol("x"))
                 : t == "x**400"     ? x400
                 : t == "x**400 + 1" ? expr_add(x400, Expr::integer(1))
                                     : S(c.text);
        EvalResult a = expr_evalf(e, with_x(c.x));
        EXPECT_EQ(a.ok(), c.evalf_ok);
        if (a.ok()) {
            EXPECT_EQ(a.value(), c.evalf_value);
        } else {
            EXPECT_EQ(a.error(), c.evalf_err);
        }
        EvalResult b = expr_to_f64(e, with_x(c.x));
        EXPECT_EQ(b.ok(), c.f64_ok);
        if (b.ok()) {
            EXPECT_EQ(b.value(), c.f64_value);
        } else {
            EXPECT_EQ(b.error(), c.f64_err);
        }
    }
    // The integer exponent beyond 32 bits: clamped by evalf, refused by to_f64.
    Expr huge = expr_pow(Expr::symbol("x"), Expr::integer(3000000000LL));
    // 3000000000 is above the signed 32-bit maximum of 2147483647. Powers of 2 leave the double
    // range from 2**1024 on, so the clamped exponent still gives infinity.
    EXPECT_EQ(expr_evalf(huge, with_x(2)).value(), inf);
    EXPECT_EQ(expr_to_f64(huge, with_x(2)).error(), EvalError::NoValue);
    // A number beyond the double range.
    Expr vast = Expr::number(Rational(ExactInt(10).pow(400)));
    EXPECT_EQ(expr_evalf(vast, no_symbol_values()).value(), inf);
    EXPECT_EQ(expr_to_f64(vast, no_symbol_values()).error(), EvalError::NoValue);
}

}  // namespace
}  // namespace qv
