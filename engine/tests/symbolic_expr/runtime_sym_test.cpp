// Expr and Poly values in the runtime: the operators, the symbolic library
// calls, the methods, and what the rest of the runtime makes of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "json/write.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/json_form.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/text.h"
#include "symbolic/expr_text.h"
#include "symbolic/pysym.h"

namespace qv {
namespace {

// Drives symbolic values through the runtime's entry points: the operators, sympy_call,
// call_method, and views such as truth, equality, JSON and number conversion. Inputs are made with
// call, which records a failure and hands back a default PyValue, while sc passes the raw result
// on so that an error can be the expected outcome. The tables hold results computed while the
// table is built, next to the text that show makes of them, so one string comparison covers type,
// printed form and error kind. Much of what is checked is whether a result stays a Poly or falls
// back to an Expr.
PyValue call(std::string_view name, std::vector<PyValue> args) {
    PyResult r = sympy_call(name, args);
    EXPECT_TRUE(r.ok()) << name << ": " << (r.ok() ? "" : r.error().msg);
    return r.ok() ? r.value() : PyValue();
}
// Goes through the library call "S", so the result is a runtime value wrapping the expression.
PyValue S(const char* text) { return call("S", {make_str(text)}); }
PyValue I(int64_t n) { return PyValue::integer(n); }
PyValue F(double d) { return PyValue::real(d); }
PyValue str(const char* s) { return make_str(s); }

// What a result prints as: the repr, or the error as "Kind: message".
std::string show(const PyResult& r) {
    // The type name in front tells apart results that print alike, such as "int 3" and "Expr 3".
    if (r.ok()) return std::string(type_name(r.value())) + " " + repr(r.value());
    // Indexed by the numeric value of the error kind, so the names must stay in the order of that
    // enum, and a new kind needs its name at the matching place.
    static const char* kinds[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    return std::string(kinds[static_cast<int>(r.error().kind)]) + ": " + r.error().msg;
}

PyResult sc(std::string_view name, std::vector<PyValue> args) { return sympy_call(name, args); }

std::string expr_to_text_or_error(const Expected<Expr>& e) { return e.ok() ? expr_to_text(*e) : e.error().msg; }

PyValue poly_x() { return call("Poly", {S("x"), str("x")}); }

TEST(SymbolicOperators, ExpressionRoute) {
    // With two plain integers the symbolic route gives no answer at all, which is different from
    // returning an error.
    EXPECT_FALSE(symbolic_binary_op(I(3), I(4), "+").has_value());
    const PyValue x = S("x");
    const double nan = std::nan("");
    struct Case {
        PyResult got;
        std::string want;
    };
    // Floats enter at their exact binary value: 0.5 gives x/2, while 0.1 becomes 3602879701896397
    // over 2**55. NaN has no such value and ends as an operand error. Division by zero yields zoo
    // and not a ZeroDivision error, for 0.0 and for 0/0 as well.
    const std::vector<Case> cases = {
        {op_add(x, I(1)), "Expr x + 1"},
        {op_mul(I(2), x), "Expr 2*x"},
        {op_mul(x, F(0.5)), "Expr x/2"},
        {op_mul(x, F(nan)), "Type: unsupported operand for *"},
        {op_add(x, str("a")), "Type: unsupported operand for +"},
        {op_truediv(x, I(0)), "Expr zoo"},
        {op_truediv(x, F(0.0)), "Expr zoo"},
        {op_truediv(S("0"), I(0)), "Expr zoo"},
        {op_sub(x, x), "Expr 0"},
        {op_pow(x, I(2)), "Expr x**2"},
        {op_pow(I(2), S("1/2")), "Expr sqrt(2)"},
        {op_add(make_fraction(Rational::from_i64(1, 3)), x), "Expr x + 1/3"},
        {op_add(x, PyValue::complex(1, 1)), "Type: unsupported operand for +"},
        {op_neg(S("x + 1")), "Expr -x - 1"},
        {op_mul(x, F(0.1)), "Expr 3602879701896397*x/36028797018963968"},
        {op_floordiv(x, I(2)), "Type: unsupported operand for //"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
}

TEST(SymbolicOperators, PolynomialRoute) {
    const PyValue p = poly_x();
    // A second generator: adding polynomials in x and in y cannot give a Poly in either, so the
    // sum falls back to an Expr.
    const PyValue q = call("Poly", {S("y"), str("y")});
    struct Case {
        PyResult got;
        std::string want;
    };
    // A Poly survives when the other operand fits its generator with rational coefficients, so p *
    // (x + 1) stays one and p * y does not. Division leaves the Poly form even for p / 2. Powers
    // keep it for whole exponents from 0 to 512, with 2.0 counting as 2; 513, -1 and 1/2 give an
    // Expr. Subtracting p from itself keeps the Poly type with the value 0.
    const std::vector<Case> cases = {
        {op_add(I(1), p), "Poly Poly(x + 1, x, domain='QQ')"},
        {op_add(p, str("a")), "Type: cannot use str as an expression"},
        {op_truediv(p, I(2)), "Expr x/2"},
        {op_pow(p, I(0)), "Poly Poly(1, x, domain='QQ')"},
        {op_pow(p, I(3)), "Poly Poly(x**3, x, domain='QQ')"},
        {op_pow(p, I(513)), "Expr x**513"},
        {op_pow(p, I(-1)), "Expr 1/x"},
        {op_pow(p, make_fraction(Rational::from_i64(1, 2))), "Expr sqrt(x)"},
        {op_pow(p, F(2.0)), "Poly Poly(x**2, x, domain='QQ')"},
        {op_add(p, q), "Expr x + y"},
        {op_add(q, p), "Expr x + y"},
        {op_mul(p, S("x + 1")), "Poly Poly(x**2 + x, x, domain='QQ')"},
        {op_mul(p, S("y")), "Expr x*y"},
        {op_sub(p, p), "Poly Poly(0, x, domain='QQ')"},
        {op_neg(op_add(p, I(1)).value()), "Poly Poly(-x - 1, x, domain='QQ')"},
        {op_pow(I(2), p), "Expr 2**x"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
    // The largest exponent that still gives a Poly, one below the 513 row above. The tag is enough
    // here, as the value itself is plain.
    PyResult big = op_pow(p, I(512));
    ASSERT_TRUE(big.ok());
    EXPECT_TRUE(big.value().is(Tag::Poly));
}

TEST(SymbolicLibrary, Calls) {
    const PyValue x = S("x");
    // Its derivatives are 3*x**2, 6*x, 6 and 0, so the printed result tells how many times diff
    // was applied.
    const PyValue x3 = S("x**3");
    struct Case {
        PyResult got;
        std::string want;
    };
    // A number after the variable in diff is a repeat count: 2.9 is cut to 2, while 0, negative
    // counts and NaN leave the expression as it is. The huge counts cannot be worked off one by
    // one; sin repeats after four derivatives, so 1e18, a multiple of 4, gives sin(x) back, and
    // 4503599627370498, which leaves remainder 2, gives -sin(x). A boolean is not taken as a
    // count. In the mixed call x**2*y**2 goes to 2*y**2 after two steps in x, then to 4*y.
    const std::vector<Case> cases = {
        {sc("foo", {}), "Unsupported: sympy.foo"},
        {sc("sin", {}), "Type: sympy.sin() missing an argument"},
        {sc("N", {}), "Type: sympy.N() missing an argument"},
        {sc("N", {I(3)}), "float 3.0"},
        {sc("N", {x}), "float nan"},
        {sc("N", {call("log", {I(-2)})}), "complex (nan+nanj)"},
        {sc("N", {S("pi/2")}), "float 1.5707963267948966"},
        {sc("N", {str("1")}), "Type: cannot use str as an expression"},
        {sc("sqrt", {I(8)}), "Expr 2*sqrt(2)"},
        {sc("log", {I(8), I(2)}), "Expr log(8)"},
        {sc("Abs", {I(-3)}), "Expr 3"},
        {sc("exp", {PyValue::none()}), "Type: cannot use NoneType as an expression"},
        {sc("diff", {x3, x, I(2)}), "Expr 6*x"},
        {sc("diff", {x3, x, I(0)}), "Expr x**3"},
        {sc("diff", {x3, x, I(-1)}), "Expr x**3"},
        {sc("diff", {x3, x, F(2.9)}), "Expr 6*x"},
        {sc("diff", {x3, x, F(std::nan(""))}), "Expr x**3"},
        {sc("diff", {x3, str("x"), I(4)}), "Expr 0"},
        {sc("diff", {x3}), "Type: diff() needs a variable"},
        {sc("diff", {x3, I(2)}), "Type: a variable is expected"},
        {sc("diff", {x3, x, PyValue::boolean(true)}), "Type: a variable is expected"},
        {sc("diff", {S("x**2*y**2"), x, I(2), str("y")}), "Expr 4*y"},
        {sc("diff", {S("sin(x)"), x, F(1e18)}), "Expr sin(x)"},
        {sc("diff", {S("sin(x)"), x, F(4503599627370498.0)}), "Expr -sin(x)"},
        {sc("diff", {S("exp(2*x)"), x, I(3)}), "Expr 8*exp(2*x)"},
        {sc("diff", {S("exp(x)"), x, F(1e300)}), "Expr exp(x)"},
        {sc("Poly", {x}), "Unsupported: Poly without a generator"},
        {sc("Poly", {S("sin(x)"), str("x")}), "Other: PolynomialError"},
        {sc("Poly", {S("x**2 + 1"), str("x")}), "Poly Poly(x**2 + 1, x, domain='QQ')"},
        {sc("Poly", {S("x**2 + 1"), x}), "Poly Poly(x**2 + 1, x, domain='QQ')"},
        {sc("Poly", {poly_x(), str("t")}), "Poly Poly(t, t, domain='QQ')"},
        {sc("Poly", {I(3), str("x")}), "Poly Poly(3, x, domain='QQ')"},
        {sc("sign", {I(-3)}), "Expr -1"},
        {sc("sign", {F(0.0)}), "Expr 0"},
        {sc("sign", {make_fraction(Rational::from_i64(-1, 2))}), "Expr -1"},
        {sc("sign", {str("a")}), "Type: sign() of this value"},
        {sc("sign", {x}), "Unsupported: sign"},
        {sc("sign", {S("pi - 4")}), "Expr -1"},
        {sc("sign", {poly_x()}), "Type: sign() of this value"},
        {sc("prod", {make_list({})}), "Expr 1"},
        {sc("prod", {make_list({I(2), I(3)})}), "Expr 6"},
        {sc("prod", {make_list({x, x, F(0.5)})}), "Expr x**2/2"},
        {sc("prod", {make_list({I(2), str("a")})}), "Type: unsupported operand for *"},
        {sc("S", {str("2x^2 + 1")}), "Expr 2*x**2 + 1"},
        {sc("S", {str("1/0")}), "Value: division by zero in the expression"},
        {sc("S", {F(1.5)}), "Expr 3/2"},
        {sc("S", {make_list({})}), "Type: cannot use list as an expression"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);
    PyResult p = sc("prod", {I(5)});
    // The expected message is taken from iter_items itself, so this checks that prod passes the
    // iteration error on unchanged, whatever its wording.
    ItemsResult direct = iter_items(I(5));
    ASSERT_FALSE(p.ok());
    ASSERT_FALSE(direct.ok());
    EXPECT_EQ(p.error().msg, direct.error().msg);
    const PyValue poly = poly_x();
    EXPECT_EQ(sc("S", {poly}).value().box(), poly.box());  // the very same value
}

TEST(SymbolicLibrary, SymbolicPolynomial) {
    // The coefficients y, 0 and t contain symbols, so this Poly cannot hold them as rationals. The
    // degree is still known, but methods that calculate with the coefficients are refused.
    PyValue p = call("Poly", {S("t*x**2 + y"), str("x")});
    EXPECT_EQ(show(call_method(p, "degree", {})), "int 2");
    EXPECT_EQ(show(call_method(p, "monic", {})), "Unsupported: method .monic of a polynomial with irrational coefficients");
    EXPECT_EQ(show(call_method(p, "eval", {})), "Unsupported: method .eval of a polynomial with irrational coefficients");
    EXPECT_EQ(show(call_method(p, "roots", {})), "Unsupported: method .roots of a polynomial with irrational coefficients");
    EXPECT_FALSE(truthy(p));
    // It reads as the expression it came from.
    EXPECT_EQ(repr(p), "Poly(t*x**2 + y, x, domain='QQ')");
    EXPECT_EQ(show(op_add(p, I(1))), "Expr t*x**2 + y + 1");
    // The square is kept as a power of the whole expression and not multiplied out; a Poly with
    // rational coefficients would give a Poly here.
    EXPECT_EQ(show(op_pow(p, I(2))), "Expr (t*x**2 + y)**2");
    EXPECT_EQ(show(op_neg(p)), "Poly Poly(-t*x**2 - y, x, domain='QQ')");
    // Equality looks at the coefficients, not at the order in which the terms were written.
    EXPECT_TRUE(values_equal(p, call("Poly", {S("y + x**2*t"), str("x")})));
    EXPECT_FALSE(values_equal(p, call("Poly", {S("y + x**2"), str("x")})));
}

TEST(SymbolicMethods, ExprAndPoly) {
    const PyValue x = S("x");
    const PyValue e = S("x**2 + 2*x*y");
    // Keys may be names or symbols, and values numbers or expressions. The replacement is
    // simultaneous: x**2 + 2*x*y becomes 4 + 2*2*x, thus 4*x + 4. Putting x for y first and then 2
    // for x would give 12 instead.
    const PyValue xy = make_dict({{str("x"), I(2)}, {S("y"), S("x")}});
    struct Case {
        PyResult got;
        std::string want;
    };
    // The has method looks for whole subexpressions: x**2 is found inside sin, but x + y is not a
    // part of the flat sum x + y + z. A string is not matched as a symbol there, although subs and
    // diff accept one as a variable name. The 50 passed to evalf does not raise the precision; the
    // result is an ordinary double.
    const std::vector<Case> cases = {
        {call_method(x, "has", std::vector<PyValue>{I(1), str("x")}), "bool False"},
        {call_method(S("x + 1"), "has", std::vector<PyValue>{x}), "bool True"},
        {call_method(S("x + y + z"), "has", std::vector<PyValue>{S("x + y")}), "bool False"},
        {call_method(S("sin(x**2)"), "has", std::vector<PyValue>{S("x**2")}), "bool True"},
        {call_method(x, "has", {}), "bool False"},
        {call_method(e, "subs", {}), "Type: .subs() missing an argument"},
        {call_method(e, "subs", std::vector<PyValue>{I(1)}), "Type: subs() arguments"},
        {call_method(e, "subs", std::vector<PyValue>{xy}), "Expr 4*x + 4"},
        {call_method(e, "subs", std::vector<PyValue>{str("y"), I(0)}), "Expr x**2"},
        {call_method(e, "subs", std::vector<PyValue>{I(1), I(0)}), "Type: a variable is expected"},
        {call_method(e, "subs", std::vector<PyValue>{make_dict({{str("x"), str("a")}})}), "Type: cannot use str as an expression"},
        {call_method(e, "diff", std::vector<PyValue>{str("y")}), "Expr 2*x"},
        {call_method(e, "diff", {}), "Type: diff() needs a variable"},
        {call_method(S("sqrt(2)"), "evalf", std::vector<PyValue>{I(50)}), "float 1.4142135623730951"},
        {call_method(S("(x + 1)**2"), "expand", {}), "Expr x**2 + 2*x + 1"},
        {call_method(x, "simplify", {}), "Unsupported: expression method .simplify"},
        {call_method(poly_x(), "roots", {}), "Unsupported: polynomial method .roots"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(c.got), c.want);

    const PyValue p = call("Poly", {S("2*x + 4"), str("x")});
    const PyValue q = call("Poly", {S("x + 1"), str("x")});
    const PyValue zero = call("Poly", {I(0), str("x")});
    // The kind of point decides the kind of result in eval: integers, fractions and rational
    // expressions such as 1/3 give an exact Expr, while a float or pi gives a float, pi + 1 being
    // 4.14159. A point with a free symbol has no number and fails. The zero polynomial has degree
    // -inf, which is why that row is a float and not an int.
    const std::vector<Case> poly_cases = {
        {call_method(p, "degree", {}), "int 1"},
        {call_method(zero, "degree", {}), "float -inf"},
        {call_method(p, "monic", {}), "Poly Poly(x + 2, x, domain='QQ')"},
        {call_method(p, "diff", std::vector<PyValue>{I(7)}), "Poly Poly(2, x, domain='QQ')"},
        {call_method(p, "eval", {}), "Type: eval() needs a point"},
        {call_method(q, "eval", std::vector<PyValue>{make_fraction(Rational::from_i64(1, 2))}), "Expr 3/2"},
        {call_method(q, "eval", std::vector<PyValue>{F(0.5)}), "float 1.5"},
        {call_method(q, "eval", std::vector<PyValue>{I(2)}), "Expr 3"},
        {call_method(q, "eval", std::vector<PyValue>{S("1/3")}), "Expr 4/3"},
        {call_method(q, "eval", std::vector<PyValue>{S("pi")}), "float 4.141592653589793"},
        {call_method(q, "eval", std::vector<PyValue>{x}), "Type: Cannot convert expression to float"},
        {call_method(q, "eval", std::vector<PyValue>{str("a")}), "Type: a number is required"},
    };
    for (const Case& c : poly_cases) EXPECT_EQ(show(c.got), c.want);
}

TEST(SymbolicValues, RuntimeViews) {
    const PyValue x = S("x");
    EXPECT_TRUE(truthy(call("S", {I(0)})) == false);
    EXPECT_TRUE(truthy(x));
    EXPECT_TRUE(truthy(S("pi")));
    EXPECT_TRUE(truthy(op_truediv(x, I(0)).value()));
    EXPECT_FALSE(truthy(call("Poly", {I(0), str("x")})));
    EXPECT_TRUE(truthy(poly_x()));
    // Identity answers false for expressions even when both sides are the very same value, so
    // equality is what has to be used on them.
    EXPECT_FALSE(op_is(x, x));

    // Numbers and constant expressions compare by value across types, so 2 equals S("2") and 0.5
    // equals S("1/2").
    EXPECT_TRUE(values_equal(I(2), S("2")));
    EXPECT_TRUE(values_equal(F(0.5), S("1/2")));
    EXPECT_TRUE(values_equal(S("x + 1"), S("1 + x")));
    EXPECT_FALSE(values_equal(S("x"), str("x")));
    EXPECT_TRUE(values_equal(op_truediv(x, I(0)).value(), op_truediv(S("1"), I(0)).value()));
    EXPECT_TRUE(values_equal(poly_x(), poly_x()));
    // A Poly differs from the expression it reads as, and also from a Poly with the same
    // expression but another generator.
    EXPECT_FALSE(values_equal(poly_x(), S("x")));
    EXPECT_FALSE(values_equal(poly_x(), call("Poly", {S("x"), str("y")})));

    EXPECT_EQ(to_f64(S("pi")).value(), 3.141592653589793);
    EXPECT_EQ(to_f64(x).error().msg, "Cannot convert expression to float");
    EXPECT_EQ(to_f64(poly_x()).error().msg, "a number is required");
    // Ordering works here because pi has a numeric value, about 3.14, which is below 4.
    Expected<Ordering> o = value_order(S("pi"), I(4));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(*o, Ordering::Less);

    // An expression with a finite real value is written as a JSON number, others as their text. A
    // Poly is written as text even when it is the constant 3.
    EXPECT_EQ(json::write(value_to_json(S("pi"))), "3.141592653589793");
    EXPECT_EQ(json::write(value_to_json(S("x + 1"))), "\"x + 1\"");
    EXPECT_EQ(json::write(value_to_json(op_truediv(x, I(0)).value())), "\"zoo\"");
    EXPECT_EQ(json::write(value_to_json(poly_x())), "\"x\"");
    EXPECT_EQ(json::write(value_to_json(call("Poly", {I(3), str("x")}))), "\"3\"");

    EXPECT_EQ(show(builtin_int(S("7/2"))), "int 3");
    // Conversion to int cuts towards zero: -3.5 becomes -3, where rounding down would give -4.
    EXPECT_EQ(show(builtin_int(S("-7/2"))), "int -3");
    EXPECT_EQ(show(builtin_int(S("pi"))), "int 3");
    EXPECT_EQ(show(builtin_int(x)), "Type: Cannot convert expression to float");
    EXPECT_EQ(show(builtin_float(S("1/4"))), "float 0.25");
    EXPECT_EQ(show(builtin_abs(x)), "Type: unsupported operand for abs");
    EXPECT_EQ(value_to_string(S("x/2")), "x/2");
}

TEST(SymbolicValues, Conversions) {
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(F(0.1))), "3602879701896397/36028797018963968");
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(poly_x())), "x");
    // NaN and infinity have no exact fraction, so they are refused, while the finite 0.1 above
    // converts exactly.
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(F(std::nan("")))), "cannot use float as an expression");
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(F(INFINITY))), "cannot use float as an expression");
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(PyValue::boolean(true))), "1");
    EXPECT_EQ(expr_to_text_or_error(value_to_expr(make_tuple({}))), "cannot use tuple as an expression");
    const SharedText gx(std::string("x"));
    // An empty optional means that the value is no polynomial in x. Zero is one, so it comes back
    // as a present Poly with an empty coefficient list; callers must not confuse the two.
    EXPECT_FALSE(value_to_poly(F(std::nan("")), gx).has_value());
    EXPECT_FALSE(value_to_poly(call("Poly", {S("y"), str("y")}), gx).has_value());
    EXPECT_TRUE(value_to_poly(I(0), gx).has_value());
    EXPECT_TRUE(value_to_poly(I(0), gx)->coeffs.empty());
    EXPECT_EQ(variable_name(str("")).value()->size(), 0u);
    // An expression serves as a variable when it is a lone symbol, so x + 1 is refused.
    EXPECT_EQ(variable_name(S("x + 1")).error().msg, "a variable is expected");
    EXPECT_EQ(eval_needs_point().msg, "eval() needs a point");
}

}  // namespace
}  // namespace qv
