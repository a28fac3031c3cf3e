// Expression nodes and their total order.
#include "symbolic/expr.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// The names must stand in the order of FuncKind: func_name uses the kind as an index and
// func_kind_from_name casts the index back to a kind.
constexpr const char* kFuncNames[kFuncKindCount] = {
    "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs",
};

// Only the sign of c counts, as with the result of memcmp.
std::strong_ordering ordering_of(int c) {
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

// The first differing item decides; if one list is a prefix of the other, the shorter one comes
// first.
std::strong_ordering compare_lists(const std::vector<Expr>& x, const std::vector<Expr>& y) {
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        std::strong_ordering c = expr_cmp(x[i], y[i]);
        if (c != 0) return c;
    }
    return x.size() <=> y.size();
}

}  // namespace

const char* func_name(FuncKind k) noexcept {
    const auto i = static_cast<size_t>(k);
    return i < kFuncKindCount ? kFuncNames[i] : "?";
}

std::optional<FuncKind> func_kind_from_name(std::string_view name) noexcept {
    for (int i = 0; i < kFuncKindCount; ++i)
        if (name == kFuncNames[i]) return static_cast<FuncKind>(i);
    return std::nullopt;
}

// ---- leaves and raw nodes ----

Expr Expr::number(Rational q) {
    // A default Expr is already of kind Number, so only the value has to be set.
    Expr e;
    e.num_ = std::move(q);
    return e;
}

Expr Expr::integer(int64_t n) { return number(Rational(ExactInt(n))); }
Expr Expr::ratio(int64_t n, int64_t d) { return number(Rational::from_i64(n, d)); }

Expr Expr::pi() {
    Expr e;
    e.kind_ = ExprKind::Pi;
    return e;
}

Expr Expr::e() {
    Expr x;
    x.kind_ = ExprKind::E;
    return x;
}

Expr Expr::complex_infinity() {
    Expr e;
    e.kind_ = ExprKind::ComplexInfinity;
    return e;
}

Expr Expr::nan() {
    Expr e;
    e.kind_ = ExprKind::NaN;
    return e;
}

// Each call allocates a new text. Symbols made this way still compare equal by name; the overload
// taking a SharedText lets several symbols share one text.
Expr Expr::symbol(std::string_view name) { return symbol(SharedText(std::string(name))); }

// The name must hold a text, because name() dereferences it without a test.
Expr Expr::symbol(SharedText name) {
    Expr e;
    e.kind_ = ExprKind::Symbol;
    e.p_ = Rc<Payload>(Payload{std::move(name), {}});
    return e;
}

// The terms are stored exactly as given, neither flattened nor sorted, so the caller must pass at
// least two terms already in canonical order.
Expr Expr::raw_add(std::vector<Expr> terms) {
    Expr e;
    e.kind_ = ExprKind::Add;
    e.p_ = Rc<Payload>(Payload{{}, std::move(terms)});
    return e;
}

Expr Expr::raw_mul(std::vector<Expr> factors) {
    Expr e;
    e.kind_ = ExprKind::Mul;
    e.p_ = Rc<Payload>(Payload{{}, std::move(factors)});
    return e;
}

Expr Expr::raw_pow(Expr base, Expr exponent) {
    Expr e;
    e.kind_ = ExprKind::Pow;
    std::vector<Expr> items;
    items.reserve(2);
    // The positions are fixed: base() reads item 0 and exponent() reads item 1.
    items.push_back(std::move(base));
    items.push_back(std::move(exponent));
    e.p_ = Rc<Payload>(Payload{{}, std::move(items)});
    return e;
}

Expr Expr::raw_func(FuncKind kind, Expr arg) {
    Expr e;
    e.kind_ = ExprKind::Func;
    // The function kind lies in the node, outside the shared payload. Copying a node copies both,
    // so nodes that share a payload also agree on the function.
    e.func_ = kind;
    std::vector<Expr> items;
    items.push_back(std::move(arg));
    e.p_ = Rc<Payload>(Payload{{}, std::move(items)});
    return e;
}

bool Expr::is_number_value(int64_t n) const {
    // The integer test is needed because only the numerator is compared: without it 3/2 would
    // match 3.
    return is_number() && num_.is_integer() && num_.num() == ExactInt(n);
}

// ---- order ----

std::strong_ordering expr_cmp(const Expr& a, const Expr& b) {
    // The enumeration order of the kinds is thus part of the term order; changing it would reorder
    // every sum and product.
    if (a.kind() != b.kind()) return static_cast<int>(a.kind()) <=> static_cast<int>(b.kind());
    // Shared subtrees are settled without a walk. Numbers and constants have no payload, so for
    // them this is false and the switch decides.
    if (a.same_payload(b)) return std::strong_ordering::equal;
    switch (a.kind()) {
        case ExprKind::Number: return ordering_of(Rational::compare(a.number(), b.number()));
        case ExprKind::Symbol: {
            const std::string& x = a.name();
            const std::string& y = b.name();
            const size_t n = std::min(x.size(), y.size());
            // The common prefix is compared by bytes and the length breaks a tie: X comes before
            // x, and x before x1.
            int c = n ? std::memcmp(x.data(), y.data(), n) : 0;  // memcmp compares unsigned bytes
            if (c != 0) return ordering_of(c);
            return x.size() <=> y.size();
        }
        case ExprKind::Add:
        case ExprKind::Mul: return compare_lists(a.items(), b.items());
        case ExprKind::Pow: {
            // The base decides first, so powers of one base stand together: x^2, x^3, y^2.
            std::strong_ordering c = expr_cmp(a.base(), b.base());
            if (c != 0) return c;
            return expr_cmp(a.exponent(), b.exponent());
        }
        case ExprKind::Func: {
            auto ka = static_cast<uint8_t>(a.func()), kb = static_cast<uint8_t>(b.func());
            // The function outranks its argument, so sin(y) comes before cos(x).
            if (ka != kb) return ka <=> kb;
            return expr_cmp(a.arg(), b.arg());
        }
        // These kinds have a single value each. Unlike a floating-point NaN, nan equals itself
        // here, which the ordered maps in the canonical constructors need from their keys.
        case ExprKind::Pi:
        case ExprKind::E:
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return std::strong_ordering::equal;
    }
    return std::strong_ordering::equal;
}

// Must agree with expr_cmp, but can stop sooner: different list lengths settle the question before
// any item is compared.
bool expr_equal(const Expr& a, const Expr& b) {
    if (a.kind() != b.kind()) return false;
    if (a.same_payload(b)) return true;
    switch (a.kind()) {
        case ExprKind::Number: return a.number() == b.number();
        case ExprKind::Symbol: return a.name() == b.name();
        case ExprKind::Add:
        case ExprKind::Mul:
        // A power can share the list comparison because its items are always the base and the
        // exponent.
        case ExprKind::Pow: {
            const auto& x = a.items();
            const auto& y = b.items();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!expr_equal(x[i], y[i])) return false;
            return true;
        }
        case ExprKind::Func: return a.func() == b.func() && expr_equal(a.arg(), b.arg());
        case ExprKind::Pi:
        case ExprKind::E:
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return true;
    }
    return false;
}

}  // namespace qv
