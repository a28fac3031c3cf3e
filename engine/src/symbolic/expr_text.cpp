// The text of an expression.
//
// Sums print highest degree first with the number last; products print a
// signed numerator over a denominator gathered from negative powers; square
// roots print as sqrt(...).
#include "symbolic/expr_text.h"

#include <algorithm>

namespace qv {

namespace {

// Builds the text by recursion: expr_to_text chooses a printer by node kind, and the sum, product
// and power printers call it again for their parts. Sums are ordered by print_order_less, which
// compares term_degree, and products are split into numerator and denominator lists that
// print_factors turns into text. Parentheses come from the printer of the enclosing node, since a
// part does not know where it will stand. No state is kept between calls.
std::string rational_text(const Rational& q) {
    if (q.is_integer()) return q.num().to_decimal();
    return q.num().to_decimal() + "/" + q.den().to_decimal();
}

std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string wrapped(const std::string& text) { return "(" + text + ")"; }

std::string sum_text(const Expr& e) {
    std::vector<Expr> terms = e.items();
    // A stable sort keeps the stored order of terms that tie, such as x and y, which both have
    // degree 1.
    std::stable_sort(terms.begin(), terms.end(), print_order_less);
    std::string out;
    for (size_t i = 0; i < terms.size(); ++i) {
        std::string t = expr_to_text(terms[i]);
        if (i == 0) {
            // A leading minus becomes the separator, so x and -3 give "x - 3" and not "x + -3".
            out = std::move(t);
        } else if (!t.empty() && t[0] == '-') {
            out += " - ";
            out.append(t, 1, std::string::npos);
        } else {
            out += " + ";
            out += t;
        }
    }
    return out;
}

// Traced for -3/2 times x times y**-1: the coefficient gives 3 above and 2 below, x goes to the
// numerator, y to the denominator, and the text is "-3*x/(2*y)".
std::string product_text(const Expr& e) {
    auto [c, rest] = split_coefficient(e);
    std::vector<Expr> factors;
    if (rest.is(ExprKind::Mul)) {
        factors = rest.items();
    } else {
        factors.push_back(rest);
    }
    std::vector<Expr> numer, denom;
    for (const Expr& f : factors) {
        // Only a numeric negative exponent moves a factor below the line; x**(-y) has no known
        // sign and stays in the numerator.
        if (f.is(ExprKind::Pow) && f.exponent().is_number() && f.exponent().number().sign() < 0) {
            denom.push_back(expr_pow(f.base(), Expr::number(-f.exponent().number())));
        } else {
            numer.push_back(f);
        }
    }
    const ExactInt n = c.num().abs();
    std::vector<std::string> num_texts, den_texts;
    // A coefficient of 1 is left out only when another factor stands in the numerator; otherwise
    // nothing would precede the slash in "1/x".
    if (!(n == ExactInt(1) && !numer.empty())) num_texts.push_back(n.to_decimal());
    print_factors(numer, num_texts);
    if (!(c.den() == ExactInt(1))) den_texts.push_back(c.den().to_decimal());
    print_factors(denom, den_texts);
    std::string out = c.sign() < 0 ? "-" : "";
    out += join(num_texts, "*");
    if (den_texts.size() == 1) {
        out += "/" + den_texts.front();
    } else if (den_texts.size() > 1) {
        out += "/(" + join(den_texts, "*") + ")";
    }
    return out;
}

// Without parentheses a base of -2 would read as -(2**x), and a base of 1/2 as 1/(2**x).
bool wraps_as_base(const Expr& b) {
    switch (b.kind()) {
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow: return true;
        case ExprKind::Number: return b.number().sign() < 0 || !b.number().is_integer();
        default: return false;
    }
}

bool wraps_as_exponent(const Expr& p) {
    switch (p.kind()) {
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow:
        case ExprKind::Func:
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return true;
        default: return false;
    }
}

std::string power_text(const Expr& e) {
    const Expr& b = e.base();
    const Expr& p = e.exponent();
    const std::string base_text = wraps_as_base(b) ? wrapped(expr_to_text(b)) : expr_to_text(b);
    if (!p.is_number()) {
        const std::string pt = expr_to_text(p);
        return base_text + "**" + (wraps_as_exponent(p) ? wrapped(pt) : pt);
    }
    const Rational& q = p.number();
    // The roots use the plain text of the base, because sqrt(...) already encloses it; the other
    // forms need base_text.
    if (q == Rational::from_i64(1, 2)) return "sqrt(" + expr_to_text(b) + ")";
    if (q == Rational::from_i64(-1, 1)) return "1/" + base_text;
    if (q == Rational::from_i64(-1, 2)) return "1/sqrt(" + expr_to_text(b) + ")";
    if (q.is_integer() && q.sign() >= 0) return base_text + "**" + q.num().to_decimal();
    return base_text + "**(" + rational_text(q) + ")";
}

}  // namespace

void print_factors(const std::vector<Expr>& factors, std::vector<std::string>& texts) {
    for (const Expr& f : factors) {
        std::string t = expr_to_text(f);
        // A bare sum would change the meaning: x*(y + 1) would read as x*y + 1.
        texts.push_back(f.is(ExprKind::Add) ? wrapped(t) : std::move(t));
    }
}

Rational term_degree(const Expr& t) {
    switch (t.kind()) {
        case ExprKind::Symbol: return Rational(ExactInt(1));
        case ExprKind::Pow:
            if (t.base().is(ExprKind::Symbol) && t.exponent().is_number()) return t.exponent().number();
            return Rational();
        case ExprKind::Mul: {
            Rational sum;
            for (const Expr& f : t.items()) sum = sum + term_degree(f);
            return sum;
        }
        default: return Rational();
    }
}

// Numbers have degree 0, so sqrt(2) ties with 1 and the second test puts it first. A term of
// negative degree, such as 1/x, comes after the number.
bool print_order_less(const Expr& a, const Expr& b) {
    const int c = Rational::compare(term_degree(a), term_degree(b));
    if (c != 0) return c > 0;
    return !a.is_number() && b.is_number();
}

std::string expr_to_text(const Expr& e) {
    switch (e.kind()) {
        case ExprKind::Number: return rational_text(e.number());
        case ExprKind::Pi: return "pi";
        case ExprKind::E: return "E";
        case ExprKind::Symbol: return e.name();
        case ExprKind::Add: return sum_text(e);
        case ExprKind::Mul: return product_text(e);
        case ExprKind::Pow: return power_text(e);
        case ExprKind::Func: return std::string(func_name(e.func())) + "(" + expr_to_text(e.arg()) + ")";
        case ExprKind::ComplexInfinity: return "zoo";
        case ExprKind::NaN: return "nan";
    }
    return {};
}

}  // namespace qv
