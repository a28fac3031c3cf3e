// Symbolic expressions: the node type, its one total order, and the
// canonical constructors of sums, products, powers and function
// applications.
//
// An Expr is an immutable tree. Children are shared through plain
// (non-atomic) reference counts, so an expression and everything reachable
// from it stay on the thread that built it. Add, Mul, Pow and Func nodes are
// built only by the canonical constructors below, so every such node in the
// system is canonical: the same parts in any order give the same tree.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exact/exact.h"

namespace qv {

// A shared, immutable payload with a plain reference count.
template <class T>
class Rc {
public:
    Rc() noexcept = default;
    explicit Rc(T value) : b_(new Block{1, std::move(value)}) {}
    Rc(const Rc& o) noexcept : b_(o.b_) { if (b_) ++b_->refs; }
    Rc(Rc&& o) noexcept : b_(o.b_) { o.b_ = nullptr; }
    Rc& operator=(const Rc& o) noexcept {
        if (o.b_) ++o.b_->refs;
        drop();
        b_ = o.b_;
        return *this;
    }
    Rc& operator=(Rc&& o) noexcept {
        if (this != &o) { drop(); b_ = o.b_; o.b_ = nullptr; }
        return *this;
    }
    ~Rc() { drop(); }

    explicit operator bool() const noexcept { return b_ != nullptr; }
    const T& operator*() const noexcept { return b_->value; }
    const T* operator->() const noexcept { return &b_->value; }
    const T* get() const noexcept { return b_ ? &b_->value : nullptr; }
    bool same(const Rc& o) const noexcept { return b_ == o.b_; }

private:
    struct Block {
        uint32_t refs;
        T value;
    };
    void drop() noexcept {
        if (b_ && --b_->refs == 0) delete b_;
        b_ = nullptr;
    }
    Block* b_ = nullptr;
};

// Shared immutable text: symbol names and polynomial generators.
using SharedText = Rc<std::string>;

// Variant indices: the order compares this number first.
enum class ExprKind : uint8_t { Number = 0, Pi, E, Symbol, Add, Mul, Pow, Func, ComplexInfinity, NaN };

// The fifteen functions of Func nodes, in index order.
enum class FuncKind : uint8_t { Sin = 0, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs };
inline constexpr int kFuncKindCount = 15;

// "sin" ... "Abs".
const char* func_name(FuncKind k) noexcept;
// The kind of one of the fifteen names (exact, case-sensitive).
std::optional<FuncKind> func_kind_from_name(std::string_view name) noexcept;

class Expr {
public:
    // The Number 0.
    Expr() = default;

    // ---- leaves ----
    static Expr number(Rational q);
    static Expr integer(int64_t n);
    static Expr ratio(int64_t n, int64_t d);  // d != 0; reduced
    static Expr pi();
    static Expr e();
    static Expr symbol(std::string_view name);
    static Expr symbol(SharedText name);
    static Expr complex_infinity();
    static Expr nan();

    // ---- raw nodes: only the canonical constructors call these ----
    static Expr raw_add(std::vector<Expr> terms);
    static Expr raw_mul(std::vector<Expr> factors);
    static Expr raw_pow(Expr base, Expr exponent);
    static Expr raw_func(FuncKind kind, Expr arg);

    ExprKind kind() const noexcept { return kind_; }
    bool is(ExprKind k) const noexcept { return kind_ == k; }
    bool is_number() const noexcept { return kind_ == ExprKind::Number; }
    bool is_zero() const noexcept { return is_number() && num_.sign() == 0; }
    bool is_one() const noexcept { return is_number() && num_.is_one(); }
    bool is_number_value(int64_t n) const;
    bool is_integer_number() const noexcept { return is_number() && num_.is_integer(); }

    const Rational& number() const noexcept { return num_; }          // Number
    const std::string& name() const noexcept { return *p_->name_ref; }  // Symbol
    const SharedText& name_ref() const noexcept { return p_->name_ref; }
    const std::vector<Expr>& items() const noexcept { return p_->items; }  // Add, Mul
    const Expr& base() const noexcept { return p_->items[0]; }        // Pow
    const Expr& exponent() const noexcept { return p_->items[1]; }    // Pow
    FuncKind func() const noexcept { return func_; }                  // Func
    const Expr& arg() const noexcept { return p_->items[0]; }         // Func
    // Whether two nodes share their payload (then they are equal).
    bool same_payload(const Expr& o) const noexcept { return kind_ == o.kind_ && p_ && p_.same(o.p_); }

private:
    struct Payload {
        SharedText name_ref;      // Symbol
        std::vector<Expr> items;  // Add terms, Mul factors, Pow [base, exponent], Func [argument]
    };
    ExprKind kind_ = ExprKind::Number;
    FuncKind func_ = FuncKind::Sin;
    Rational num_;
    Rc<Payload> p_;
};

// ---- nodes and order ----

// A copy sharing every child.
inline Expr expr_clone(const Expr& e) { return e; }
// The total order of nodes.
std::strong_ordering expr_cmp(const Expr& a, const Expr& b);
// Structural equality: expr_cmp is equal.
bool expr_equal(const Expr& a, const Expr& b);
struct ExprLess {
    bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

// ---- canonical sums and products ----

Expr add_from_terms(std::vector<Expr> terms);
Expr mul_from_factors(std::vector<Expr> factors);
Expr mul_pair(Expr a, Expr b);
Expr expr_neg(Expr x);
// The numeric coefficient of a term and the rest.
std::pair<Rational, Expr> split_coefficient(const Expr& t);
Expr coeff_times_term(Rational c, Expr t);
std::vector<Expr> distribute_coeff(const Rational& c, const std::vector<Expr>& terms);
// a + b and a - b through add_from_terms.
Expr expr_add(Expr a, Expr b);
Expr expr_sub(Expr a, Expr b);

// ---- powers and roots ----

// Largest exact integer power built by numeric_pow, in bits of the result's
// numerator or denominator; a larger power stays a Pow node.
inline constexpr uint64_t kMaxExactPowerBits = 4194304;
// Largest numerator or denominator, in bits, whose roots numeric_pow takes
// apart by trial division; the root of a larger rational stays a Pow node.
inline constexpr uint64_t kMaxRootOperandBits = 65536;

Expr expr_pow(Expr base, Expr exponent);
// The exact power of two rationals, or nothing when it does not apply.
std::optional<Expr> numeric_pow(const Rational& b, const Rational& p);
// n = root**d * leftover, for n >= 0 and d >= 2.
std::pair<ExactInt, ExactInt> extract_power(const ExactInt& n, uint64_t d);
std::vector<Expr> pow_each_factor(const std::vector<Expr>& factors, const Expr& p);
Expr expr_div(Expr a, Expr b);
Expr expr_sqrt(Expr x);

// ---- elementary functions ----

Expr func_apply(FuncKind kind, Expr arg);
// sin(pi*q) exactly, for the multiples of pi/6 and pi/4.
std::optional<Expr> exact_sin_pi(const Rational& q);
bool looks_negative(const Expr& e);
std::optional<Expr> negated_form(const Expr& e);

}  // namespace qv
