// Nodes and their order, canonical sums and products, powers and roots,
// elementary functions and the expression text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbolic/expr.h"
#include "symbolic/expr_text.h"

namespace qv {
namespace {

// The denominator defaults to 1, so num(3) is a whole number and num(1, 2) is one half.
Expr num(int64_t n, int64_t d = 1) { return Expr::ratio(n, d); }
Expr sym(const char* s) { return Expr::symbol(s); }
// This and the helpers down to fn go through the canonicalizing constructors. Expected values are
// mostly spelled with Expr::raw_ calls instead, whose operands must already be in stored order for
// expr_equal to match.
Expr pw(Expr b, Expr p) { return expr_pow(std::move(b), std::move(p)); }
Expr add(std::vector<Expr> v) { return add_from_terms(std::move(v)); }
Expr mul(std::vector<Expr> v) { return mul_from_factors(std::move(v)); }
Expr fn(FuncKind k, Expr a) { return func_apply(k, std::move(a)); }
Expr pi() { return Expr::pi(); }
Expr zoo() { return Expr::complex_infinity(); }
Expr nan() { return Expr::nan(); }
std::string text(const Expr& e) { return expr_to_text(e); }

const Expr x = sym("x"), y = sym("y"), z = sym("z");

// ---- order ----

TEST(ExprOrder, VariantsThenPayloads) {
    struct Case {
        Expr a, b;
    };
    // Each pair is strictly increasing. Neighbouring pairs show numbers before pi, pi before E, E
    // before symbols, then sums, products and powers in that order, with zoo and nan after a
    // function. Inside a kind the payload decides: names compare by character, so "Z" comes before
    // "a" and "x" before "x1". Powers compare the base before the exponent, so x**3 comes before
    // y**2. Functions compare their kind before their argument, and a sum that is a prefix of a
    // longer one comes first.
    const std::vector<Case> less = {
        {num(1, 2), num(1)},
        {num(1), pi()},
        {pi(), Expr::e()},
        {Expr::e(), sym("A")},
        {sym("Z"), sym("a")},
        {sym("x"), sym("x1")},
        {sym("ab"), sym("b")},
        {x, Expr::raw_add({num(1), x})},
        {Expr::raw_add({num(5), y}), Expr::raw_mul({num(2), x})},
        {Expr::raw_mul({num(2), x}), Expr::raw_pow(x, num(2))},
        {Expr::raw_pow(x, num(3)), Expr::raw_pow(y, num(2))},
        {Expr::raw_pow(x, num(2)), Expr::raw_pow(x, num(3))},
        {Expr::raw_func(FuncKind::Sin, y), Expr::raw_func(FuncKind::Cos, x)},
        {Expr::raw_add({num(1), x}), Expr::raw_add({num(1), x, y})},
        {Expr::raw_func(FuncKind::Abs, x), zoo()},
        {zoo(), nan()},
    };
    for (const Case& c : less) {
        SCOPED_TRACE(text(c.a) + " < " + text(c.b));
        // Both directions are checked, since a comparison that is not antisymmetric would make the
        // sorting of terms depend on their input order.
        EXPECT_TRUE(expr_cmp(c.a, c.b) < 0);
        EXPECT_TRUE(expr_cmp(c.b, c.a) > 0);
        EXPECT_FALSE(expr_equal(c.a, c.b));
    }
    // Equality is structural, so nan equals itself here, unlike a floating-point NaN.
    EXPECT_TRUE(expr_cmp(nan(), nan()) == 0);
    EXPECT_TRUE(expr_equal(zoo(), zoo()));
    EXPECT_TRUE(expr_equal(Expr::raw_add({num(1), x}), Expr::raw_add({num(1), sym("x")})));
    const Expr shared = Expr::raw_add({num(1), x});
    // A clone has to compare equal to its source by content.
    EXPECT_TRUE(expr_equal(shared, expr_clone(shared)));
}

// ---- canonical sums and products (exact node shapes) ----

TEST(CanonicalSums, Shapes) {
    // An empty sum is 0 and an empty product is 1, the neutral elements, so no caller needs a
    // special case for lists without entries.
    EXPECT_TRUE(expr_equal(add({}), num(0)));
    EXPECT_TRUE(expr_equal(mul({}), num(1)));
    EXPECT_TRUE(expr_equal(add({x, num(0)}), x));
    EXPECT_TRUE(expr_equal(add({mul({num(2), x}), mul({num(-2), x})}), num(0)));
    EXPECT_TRUE(expr_equal(add({mul({num(2), x}), expr_neg(x)}), x));
    // The two x terms become 2*x, which is a product and so sorts after the symbol y, although x
    // was given first.
    EXPECT_TRUE(expr_equal(add({x, y, x}), Expr::raw_add({y, Expr::raw_mul({num(2), x})})));
    EXPECT_TRUE(expr_equal(add({num(1), pw(x, num(2)), mul({num(2), x})}),
                           Expr::raw_add({num(1), Expr::raw_mul({num(2), x}), Expr::raw_pow(x, num(2))})));
    // zoo absorbs finite terms, but two of them give nan because the sum of two undirected
    // infinities has no definite value.
    EXPECT_TRUE(expr_equal(add({zoo(), num(5)}), zoo()));
    EXPECT_TRUE(expr_equal(add({zoo(), zoo()}), nan()));
    EXPECT_TRUE(expr_equal(add({nan(), zoo()}), nan()));
    // Negation is distributed over the sum, so -(x + 1) is stored as the sum of -1 and -x, not as
    // a product of -1 and a sum.
    EXPECT_TRUE(expr_equal(expr_neg(add({x, num(1)})), Expr::raw_add({num(-1), Expr::raw_mul({num(-1), x})})));
}

TEST(CanonicalProducts, Shapes) {
    EXPECT_TRUE(expr_equal(mul({x, x}), Expr::raw_pow(x, num(2))));
    EXPECT_TRUE(expr_equal(mul({x, pw(x, num(-1))}), num(1)));
    EXPECT_TRUE(expr_equal(mul({pw(x, y), pw(x, z)}), Expr::raw_pow(x, Expr::raw_add({y, z}))));
    EXPECT_TRUE(expr_equal(mul({fn(FuncKind::Exp, x), fn(FuncKind::Exp, y)}),
                           Expr::raw_func(FuncKind::Exp, Expr::raw_add({x, y}))));
    // A bare E counts as exp(1) once there is another exponential to merge with. E*exp(x) becomes
    // exp(1 + x), and E*E becomes exp(2) rather than a power node with base E.
    EXPECT_TRUE(expr_equal(mul({Expr::e(), fn(FuncKind::Exp, x)}),
                           Expr::raw_func(FuncKind::Exp, Expr::raw_add({num(1), x}))));
    EXPECT_TRUE(expr_equal(mul({Expr::e(), Expr::e()}), Expr::raw_func(FuncKind::Exp, num(2))));
    EXPECT_TRUE(expr_equal(mul({pi(), pi()}), Expr::raw_pow(pi(), num(2))));
    // With nothing to merge, E stays the constant and is not turned into exp(1).
    EXPECT_TRUE(expr_equal(mul({Expr::e(), x}), Expr::raw_mul({Expr::e(), x})));
    // Equal numeric bases also add exponents, 1/2 + 1/2 = 1, which yields the plain number 2.
    // Roots of different numbers are not joined, so sqrt(2)*sqrt(3) does not become sqrt(6).
    EXPECT_TRUE(expr_equal(mul({expr_sqrt(num(2)), expr_sqrt(num(2))}), num(2)));
    EXPECT_TRUE(expr_equal(mul({expr_sqrt(num(2)), expr_sqrt(num(3))}),
                           Expr::raw_mul({Expr::raw_pow(num(2), num(1, 2)), Expr::raw_pow(num(3), num(1, 2))})));
    // A rational coefficient is kept apart from a root of the same number, so the result is
    // 2*sqrt(2) and not 2**(3/2).
    EXPECT_TRUE(expr_equal(mul({num(2), expr_sqrt(num(2))}),
                           Expr::raw_mul({num(2), Expr::raw_pow(num(2), num(1, 2))})));
    // A numeric factor is multiplied into a lone sum, while a symbolic factor, as on the next
    // line, leaves the sum as one factor.
    EXPECT_TRUE(expr_equal(mul({num(2), add({x, num(1)})}), Expr::raw_add({num(2), Expr::raw_mul({num(2), x})})));
    EXPECT_TRUE(expr_equal(mul({y, add({x, num(1)})}), Expr::raw_mul({y, Expr::raw_add({num(1), x})})));
    // Zero times zoo is nan, so the rule that zero clears a product may only apply when no
    // infinity or nan is among the factors.
    EXPECT_TRUE(expr_equal(mul({num(0), zoo()}), nan()));
    EXPECT_TRUE(expr_equal(mul({zoo(), zoo()}), zoo()));
    EXPECT_TRUE(expr_equal(mul({num(0), x}), num(0)));
    EXPECT_TRUE(expr_equal(mul({num(3), num(1, 3)}), num(1)));
    EXPECT_TRUE(expr_equal(mul({nan(), num(0)}), nan()));
    EXPECT_TRUE(expr_equal(mul({x, zoo()}), zoo()));
}

TEST(CanonicalProducts, SplitAndCoefficient) {
    // The numeric coefficient comes off the front and the remaining factors form a product of
    // their own, here 3 and x*y. A plain number such as 5/7 splits into itself and 1.
    auto [c, rest] = split_coefficient(Expr::raw_mul({num(3), x, y}));
    EXPECT_EQ(c, Rational::from_i64(3, 1));
    EXPECT_TRUE(expr_equal(rest, Expr::raw_mul({x, y})));
    auto [c1, r1] = split_coefficient(num(5, 7));
    EXPECT_EQ(c1, Rational::from_i64(5, 7));
    EXPECT_TRUE(r1.is_one());
    // This reverses the split: the coefficient goes back in as the first factor of the same flat
    // product, with no product nested inside. A zero coefficient gives the number 0.
    EXPECT_TRUE(expr_equal(coeff_times_term(Rational::from_i64(2, 1), Expr::raw_mul({x, y})),
                           Expr::raw_mul({num(2), x, y})));
    EXPECT_TRUE(coeff_times_term(Rational(), x).is_zero());
}

// ---- powers ----

TEST(Powers, Shapes) {
    struct Case {
        Expr got, want;
    };
    // Roots of 2 appear in several results, always with the square factor moved out. 8**(1/2) is
    // 2*sqrt(2), 2**(3/2) is 2**1 * 2**(1/2), and 8**(-1/2) = 2**(-3/2) = 2**(-2) * 2**(1/2),
    // which is sqrt(2)/4.
    const Expr sqrt2 = Expr::raw_pow(num(2), num(1, 2));
    // An exponent of 0 gives 1 even for zoo, but nan stays nan. 12**(2/3) is left alone because 12
    // = 2*2*3 contains no cube, and (-8)**(1/3) stays a power instead of becoming -2. Symbols are
    // treated as real, so the root of x**2 is Abs(x), while the root of x**4 is x**2, which cannot
    // be negative. The same nesting over pi is left as it stands.
    const std::vector<Case> cases = {
        {pw(x, num(0)), num(1)},
        {pw(zoo(), num(0)), num(1)},
        {pw(x, num(1)), x},
        {pw(num(1), x), num(1)},
        {pw(num(0), num(2)), num(0)},
        {pw(num(0), num(-1)), zoo()},
        {pw(num(0), num(1, 2)), num(0)},
        {pw(num(0), num(-1, 2)), zoo()},
        {pw(num(0), x), Expr::raw_pow(num(0), x)},
        {pw(zoo(), num(2)), zoo()},
        {pw(zoo(), num(-2)), num(0)},
        {pw(zoo(), x), nan()},
        {pw(Expr::e(), x), Expr::raw_func(FuncKind::Exp, x)},
        {pw(Expr::e(), num(1)), Expr::e()},
        {pw(fn(FuncKind::Exp, x), num(3)), Expr::raw_func(FuncKind::Exp, Expr::raw_mul({num(3), x}))},
        {pw(num(8), num(1, 2)), Expr::raw_mul({num(2), sqrt2})},
        {pw(num(4), num(1, 2)), num(2)},
        {pw(num(1, 4), num(1, 2)), num(1, 2)},
        {pw(num(2), num(3, 2)), Expr::raw_mul({num(2), sqrt2})},
        {pw(num(12), num(2, 3)), Expr::raw_pow(num(12), num(2, 3))},
        {pw(num(1, 2), num(1, 2)), Expr::raw_pow(num(2), num(-1, 2))},
        {pw(num(8), num(-1, 2)), Expr::raw_mul({num(1, 4), sqrt2})},
        {pw(num(1, 8), num(1, 3)), num(1, 2)},
        {pw(num(2, 3), num(1, 2)), Expr::raw_mul({sqrt2, Expr::raw_pow(num(3), num(-1, 2))})},
        {pw(num(3, 2), num(1, 2)), Expr::raw_mul({Expr::raw_pow(num(3), num(1, 2)), Expr::raw_pow(num(2), num(-1, 2))})},
        {pw(num(-8), num(1, 3)), Expr::raw_pow(num(-8), num(1, 3))},
        {pw(num(-2), num(3)), num(-8)},
        {pw(num(-2), num(-1)), num(-1, 2)},
        {pw(num(100003LL * 100003LL), num(1, 2)), num(100003)},
        {pw(pw(x, num(1, 2)), num(2)), x},
        {pw(pw(x, num(2)), num(1, 2)), Expr::raw_func(FuncKind::Abs, x)},
        {pw(pw(x, num(4)), num(1, 2)), Expr::raw_pow(x, num(2))},
        {pw(pw(pi(), num(2)), num(1, 2)), Expr::raw_pow(Expr::raw_pow(pi(), num(2)), num(1, 2))},
        {pw(mul({num(2), x}), num(2)), Expr::raw_mul({num(4), Expr::raw_pow(x, num(2))})},
        {pw(mul({x, y}), num(-1)), Expr::raw_mul({Expr::raw_pow(x, num(-1)), Expr::raw_pow(y, num(-1))})},
        {pw(fn(FuncKind::Abs, x), num(2)), Expr::raw_pow(x, num(2))},
        {pw(fn(FuncKind::Abs, x), num(3)), Expr::raw_pow(Expr::raw_func(FuncKind::Abs, x), num(3))},
        {pw(nan(), num(0)), nan()},
        {pw(x, nan()), nan()},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index identifies the table entry, since several entries may print the same text.
        SCOPED_TRACE("case " + std::to_string(i) + ": " + text(cases[i].got));
        EXPECT_TRUE(expr_equal(cases[i].got, cases[i].want)) << text(cases[i].want);
    }
}

TEST(Powers, ExtractPower) {
    // The result satisfies n = root**degree * left. Here 72 = 2**3 * 9, and 9 holds no further
    // cube.
    auto [root, left] = extract_power(ExactInt(72), 3);
    EXPECT_EQ(root, ExactInt(2));
    EXPECT_EQ(left, ExactInt(9));
    // A prime beyond the trial range is caught by the final root test.
    auto [r2, l2] = extract_power(ExactInt(100003) * ExactInt(100003) * ExactInt(4), 2);
    // Trial division takes out 4 as a factor 2. The leftover 100003**2 is itself a perfect square,
    // so its root joins in and nothing remains.
    EXPECT_EQ(r2, ExactInt(2) * ExactInt(100003));
    EXPECT_EQ(l2, ExactInt(1));
    // ... but not a leftover that is such a power times something else.
    auto [r6, l6] = extract_power(ExactInt(100003) * ExactInt(100003) * ExactInt(12), 2);
    // Only the 4 comes out. The 3 in the leftover keeps it from being a perfect square as a whole,
    // so the square inside stays where it is.
    EXPECT_EQ(r6, ExactInt(2));
    EXPECT_EQ(l6, ExactInt(3) * ExactInt(100003) * ExactInt(100003));
    auto [r3, l3] = extract_power(ExactInt(1), 5);
    EXPECT_EQ(r3, ExactInt(1));
    EXPECT_EQ(l3, ExactInt(1));
    // Huge degrees cost nothing: no trial power is formed.
    auto [r4, l4] = extract_power(ExactInt(1), 4000000000ULL);
    EXPECT_EQ(r4, ExactInt(1));
    EXPECT_EQ(l4, ExactInt(1));
    // 64 is 2**6, far short of the requested degree, so it comes back whole as the leftover with
    // root 1.
    auto [r5, l5] = extract_power(ExactInt(64), 4000000000ULL);
    EXPECT_EQ(r5, ExactInt(1));
    EXPECT_EQ(l5, ExactInt(64));
}

TEST(Powers, LimitsLeaveNodes) {
    // Exponent beyond 64 bits, denominator beyond 32 bits, and a result
    // beyond the exact-power bound stay powers.
    const Expr big = Expr::number(Rational(ExactInt(1).shl(70)));
    EXPECT_TRUE(pw(num(2), big).is(ExprKind::Pow));
    EXPECT_TRUE(pw(num(2), Expr::number(Rational::make(ExactInt(1), ExactInt(1).shl(33)))).is(ExprKind::Pow));
    // The exponent fits in 64 bits, but 3**(2**40) would need well over a million million bits, so
    // the size of the result has to be judged before computing it.
    EXPECT_TRUE(pw(num(3), num(int64_t{1} << 40)).is(ExprKind::Pow));
    // A base of -1 needs no such limit, as only the parity of the exponent matters. 2**40 is even,
    // hence 1.
    EXPECT_TRUE(pw(num(-1), num(int64_t{1} << 40)).is_one());
    // This result has 100001 bits and is still computed, so the bound on exact powers must lie
    // above that.
    EXPECT_TRUE(pw(num(2), num(100000)).is_number());
    // Roots of vast rationals are not taken apart (trial division would take seconds).
    EXPECT_TRUE(pw(Expr::number(Rational(ExactInt(4).pow(40000))), num(1, 2)).is(ExprKind::Pow));
    // 4**30000 has 60001 bits and its root is taken, while 4**40000 above has 80001 bits and is
    // left alone. The size limit for roots therefore lies between the two.
    EXPECT_TRUE(pw(Expr::number(Rational(ExactInt(4).pow(30000))), num(1, 2)).is_number());
}

// ---- elementary functions ----

TEST(Functions, ExactValuesAndSymmetry) {
    // The exact value at pi/4 is expected with the root in the numerator, as half of sqrt(2), not
    // as 2**(-1/2).
    const Expr half_sqrt2 = Expr::raw_mul({num(1, 2), Expr::raw_pow(num(2), num(1, 2))});
    // The argument is built with the canonical product, because the exact-value lookup is meant to
    // work on n/d*pi in the form in which callers hold it.
    auto q_pi = [](int64_t n, int64_t d) { return mul({num(n, d), pi()}); };
    struct Case {
        Expr got, want;
    };
    // Angles are reduced first: 7*pi/6 lies pi/6 past pi, so its sine is -1/2, while pi/5 has no
    // entry and stays a sine node. Even functions drop a leading minus and odd ones move it
    // outside, so sin(1 - x) becomes -sin(x - 1). asin(1/2) stays unevaluated although sin(pi/6)
    // is exact. Abs disappears around x**2 but not around x**3, which can be negative for real x.
    const std::vector<Case> cases = {
        {fn(FuncKind::Sin, num(0)), num(0)},
        {fn(FuncKind::Cos, num(0)), num(1)},
        {fn(FuncKind::Tan, num(0)), num(0)},
        {fn(FuncKind::Sec, num(0)), num(1)},
        {fn(FuncKind::Csc, num(0)), zoo()},
        {fn(FuncKind::Cot, num(0)), zoo()},
        {fn(FuncKind::Sin, q_pi(1, 6)), num(1, 2)},
        {fn(FuncKind::Cos, q_pi(1, 3)), num(1, 2)},
        {fn(FuncKind::Sin, q_pi(1, 4)), half_sqrt2},
        {fn(FuncKind::Cos, q_pi(1, 4)), half_sqrt2},
        {fn(FuncKind::Tan, q_pi(1, 4)), num(1)},
        {fn(FuncKind::Sin, pi()), num(0)},
        {fn(FuncKind::Cos, pi()), num(-1)},
        {fn(FuncKind::Sin, q_pi(7, 6)), num(-1, 2)},
        {fn(FuncKind::Sin, q_pi(-1, 6)), num(-1, 2)},
        {fn(FuncKind::Tan, q_pi(1, 2)), zoo()},
        {fn(FuncKind::Cot, q_pi(1, 2)), num(0)},
        {fn(FuncKind::Sin, q_pi(1, 5)), Expr::raw_func(FuncKind::Sin, Expr::raw_mul({num(1, 5), pi()}))},
        {fn(FuncKind::Sin, num(1)), Expr::raw_func(FuncKind::Sin, num(1))},
        {fn(FuncKind::Cos, expr_neg(x)), Expr::raw_func(FuncKind::Cos, x)},
        {fn(FuncKind::Sin, expr_neg(x)), Expr::raw_mul({num(-1), Expr::raw_func(FuncKind::Sin, x)})},
        {fn(FuncKind::Cos, expr_sub(num(1), x)), Expr::raw_func(FuncKind::Cos, add({x, num(-1)}))},
        {fn(FuncKind::Sin, expr_sub(num(1), x)), expr_neg(Expr::raw_func(FuncKind::Sin, add({x, num(-1)})))},
        {fn(FuncKind::Cos, expr_sub(x, y)), Expr::raw_func(FuncKind::Cos, expr_sub(x, y))},
        {fn(FuncKind::Atan, num(1)), Expr::raw_mul({num(1, 4), pi()})},
        {fn(FuncKind::Atan, num(-1)), Expr::raw_mul({num(-1, 4), pi()})},
        {fn(FuncKind::Asin, num(1)), Expr::raw_mul({num(1, 2), pi()})},
        {fn(FuncKind::Acos, num(0)), Expr::raw_mul({num(1, 2), pi()})},
        {fn(FuncKind::Acos, num(1)), num(0)},
        {fn(FuncKind::Acos, num(-1)), pi()},
        {fn(FuncKind::Asin, num(1, 2)), Expr::raw_func(FuncKind::Asin, num(1, 2))},
        {fn(FuncKind::Exp, num(0)), num(1)},
        {fn(FuncKind::Exp, num(1)), Expr::e()},
        {fn(FuncKind::Exp, fn(FuncKind::Log, x)), x},
        {fn(FuncKind::Log, fn(FuncKind::Exp, x)), x},
        {fn(FuncKind::Log, Expr::e()), num(1)},
        {fn(FuncKind::Log, num(1)), num(0)},
        {fn(FuncKind::Log, num(0)), zoo()},
        {fn(FuncKind::Log, num(-1)), Expr::raw_func(FuncKind::Log, num(-1))},
        {fn(FuncKind::Cosh, num(0)), num(1)},
        {fn(FuncKind::Cosh, expr_neg(x)), Expr::raw_func(FuncKind::Cosh, x)},
        {fn(FuncKind::Sinh, expr_neg(x)), expr_neg(Expr::raw_func(FuncKind::Sinh, x))},
        {fn(FuncKind::Tanh, num(0)), num(0)},
        {fn(FuncKind::Abs, num(-3)), num(3)},
        {fn(FuncKind::Abs, expr_neg(x)), Expr::raw_func(FuncKind::Abs, x)},
        {fn(FuncKind::Abs, fn(FuncKind::Abs, x)), Expr::raw_func(FuncKind::Abs, x)},
        {fn(FuncKind::Abs, pw(x, num(2))), Expr::raw_pow(x, num(2))},
        {fn(FuncKind::Abs, pw(x, num(3))), Expr::raw_func(FuncKind::Abs, Expr::raw_pow(x, num(3)))},
        {fn(FuncKind::Abs, zoo()), zoo()},
        {fn(FuncKind::Exp, zoo()), nan()},
        {fn(FuncKind::Log, nan()), nan()},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i) + ": " + text(cases[i].got));
        EXPECT_TRUE(expr_equal(cases[i].got, cases[i].want)) << text(cases[i].want);
    }
}

TEST(Functions, NegatedForm) {
    EXPECT_TRUE(looks_negative(expr_neg(x)));
    EXPECT_TRUE(looks_negative(expr_sub(num(1), x)));   // -x + 1
    // The sign is judged by the term that prints first, not by whether some term is negative.
    EXPECT_FALSE(looks_negative(expr_sub(x, y)));       // x - y: first term positive
    EXPECT_FALSE(looks_negative(num(0)));
    EXPECT_FALSE(negated_form(x).has_value());
    // Both y - x and x - y lead with a positive term, so neither is rewritten as the negative of
    // the other.
    EXPECT_FALSE(negated_form(expr_sub(y, x)).has_value());
    // Negation flips each term: 1 - x becomes x - 1. The optional is empty when the expression
    // does not look negative, so it has to be tested before use.
    std::optional<Expr> m = negated_form(expr_sub(num(1), x));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(text(*m), "x - 1");
    std::optional<Expr> m2 = negated_form(add({expr_neg(x), expr_neg(y)}));
    ASSERT_TRUE(m2.has_value());
    EXPECT_EQ(text(*m2), "x + y");
}

// ---- text ----

TEST(ExprText, Forms) {
    struct Case {
        Expr e;
        const char* text;
    };
    // The raw nodes hold their operands in stored order, while printing sorts terms by falling
    // degree, so 1, 2*x, x**2 comes out as x**2 + 2*x + 1. Negative powers in a product move below
    // the slash, with parentheses when there are several, as in 1/(x*y). A lone x**(-2) keeps its
    // exponent, although 1/x and 1/sqrt(x) have forms of their own. A symbol or pi stands bare as
    // an exponent, while sin(y) and zoo are put in parentheses.
    const std::vector<Case> cases = {
        {Expr::raw_add({num(1), Expr::raw_mul({num(2), x}), Expr::raw_pow(x, num(2))}), "x**2 + 2*x + 1"},
        {Expr::raw_add({num(-1), x}), "x - 1"},
        {Expr::raw_add({num(1), Expr::raw_mul({num(-1), x})}), "-x + 1"},
        {Expr::raw_add({x, y}), "x + y"},
        {Expr::raw_add({Expr::raw_mul({x, y}), Expr::raw_pow(x, num(2))}), "x*y + x**2"},
        {Expr::raw_add({num(1), pi()}), "pi + 1"},
        {add({x, num(1), pw(x, num(-1))}), "x + 1 + 1/x"},
        {Expr::raw_mul({num(-1), x}), "-x"},
        {Expr::raw_mul({num(1, 2), x}), "x/2"},
        {Expr::raw_mul({num(3, 2), x}), "3*x/2"},
        {Expr::raw_mul({num(2), Expr::raw_pow(x, num(-1))}), "2/x"},
        {Expr::raw_mul({num(-1), Expr::raw_pow(x, num(-1))}), "-1/x"},
        {Expr::raw_mul({Expr::raw_pow(x, num(-1)), Expr::raw_pow(y, num(-1))}), "1/(x*y)"},
        {Expr::raw_mul({x, Expr::raw_pow(y, num(-2))}), "x/y**2"},
        {Expr::raw_mul({num(3), y, Expr::raw_pow(x, num(2))}), "3*y*x**2"},
        {Expr::raw_mul({y, Expr::raw_add({num(1), x})}), "y*(x + 1)"},
        {Expr::raw_mul({y, Expr::raw_pow(Expr::raw_add({num(1), x}), num(-1))}), "y/(x + 1)"},
        {Expr::raw_mul({num(1, 2), Expr::raw_pow(num(2), num(1, 2))}), "sqrt(2)/2"},
        {Expr::raw_mul({Expr::raw_pow(num(2), num(1, 2)), Expr::raw_pow(num(3), num(-1, 2))}), "sqrt(2)/sqrt(3)"},
        {Expr::raw_pow(x, num(1, 2)), "sqrt(x)"},
        {Expr::raw_pow(Expr::raw_add({num(1), x}), num(1, 2)), "sqrt(x + 1)"},
        {Expr::raw_pow(x, num(-1)), "1/x"},
        {Expr::raw_pow(Expr::raw_add({num(1), x}), num(-1)), "1/(x + 1)"},
        {Expr::raw_pow(x, num(-1, 2)), "1/sqrt(x)"},
        {Expr::raw_pow(x, num(2)), "x**2"},
        {Expr::raw_pow(x, num(-2)), "x**(-2)"},
        {Expr::raw_pow(x, num(1, 3)), "x**(1/3)"},
        {Expr::raw_pow(num(-8), num(1, 3)), "(-8)**(1/3)"},
        {Expr::raw_pow(num(12), num(2, 3)), "12**(2/3)"},
        {Expr::raw_pow(num(1, 2), num(3)), "(1/2)**3"},
        {Expr::raw_pow(x, y), "x**y"},
        {Expr::raw_pow(x, pi()), "x**pi"},
        {Expr::raw_pow(x, Expr::raw_add({num(1), y})), "x**(y + 1)"},
        {Expr::raw_pow(x, Expr::raw_func(FuncKind::Sin, y)), "x**(sin(y))"},
        {Expr::raw_pow(x, zoo()), "x**(zoo)"},
        {Expr::raw_pow(Expr::raw_func(FuncKind::Sin, x), num(2)), "sin(x)**2"},
        {Expr::raw_pow(Expr::raw_pow(x, num(2)), y), "(x**2)**y"},
        {Expr::raw_pow(Expr::raw_mul({num(2), x}), y), "(2*x)**y"},
        {Expr::raw_func(FuncKind::Abs, x), "Abs(x)"},
        {num(-3, 4), "-3/4"},
        {zoo(), "zoo"},
        {nan(), "nan"},
        {Expr::e(), "E"},
        {add({Expr::raw_mul({num(1, 2), pi()}), x}), "x + pi/2"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.e), c.text);
    // 5000 digits are far beyond any built-in integer, so both reading and printing must go
    // through the exact type without losing or grouping digits.
    std::string digits(5000, '7');
    EXPECT_EQ(text(Expr::number(Rational(*ExactInt::from_decimal(digits)))), digits);
}

TEST(ExprText, PrintDegree) {
    EXPECT_EQ(term_degree(x), Rational::from_i64(1, 1));
    EXPECT_EQ(term_degree(Expr::raw_pow(x, num(-1, 2))), Rational::from_i64(-1, 2));
    // The degree adds up the exponents of the symbols and ignores the coefficient: y gives 1 and
    // x**2 gives 2, so 3 in total. Constants such as pi count as degree 0 even when raised to a
    // power.
    EXPECT_EQ(term_degree(Expr::raw_mul({num(3), y, Expr::raw_pow(x, num(2))})), Rational::from_i64(3, 1));
    EXPECT_EQ(term_degree(Expr::raw_pow(pi(), num(2))), Rational());
    EXPECT_TRUE(print_order_less(x, num(1)));
    // pi and 1 both have degree 0, so degree alone cannot separate them. The plain number goes
    // last, which gives "pi + 1".
    EXPECT_TRUE(print_order_less(pi(), num(1)));
    EXPECT_FALSE(print_order_less(num(1), pi()));
}

}  // namespace
}  // namespace qv
