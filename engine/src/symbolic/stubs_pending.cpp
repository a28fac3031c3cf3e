// Placeholders until the symbolic layer lands.
#include "runtime/pympf.h"
#include "runtime/pysym.h"
#include "symbolic/calculus.h"
#include "symbolic/expr.h"
#include "symbolic/expr_parser.h"
#include "symbolic/expr_text.h"
#include "symbolic/poly.h"
#include "symbolic/sympify.h"

namespace qv {

const char* func_name(FuncKind) noexcept { return "?"; }
// No name is recognised, so callers must test the optional before using a kind.
std::optional<FuncKind> func_kind_from_name(std::string_view) noexcept { return std::nullopt; }
bool Expr::is_number_value(int64_t) const { return false; }
// The one factory here that stores its argument. integer and ratio both go through it: integer(3)
// builds the Rational 3 and moves it into num_. The remaining factories ignore their arguments and
// return a default Expr.
Expr Expr::number(Rational q) { Expr e; e.num_ = std::move(q); return e; }
Expr Expr::integer(int64_t n) { return number(Rational(ExactInt(n))); }
Expr Expr::ratio(int64_t n, int64_t d) { return number(Rational::from_i64(n, d)); }
Expr Expr::pi() { return {}; }
Expr Expr::e() { return {}; }
Expr Expr::symbol(std::string_view) { return {}; }
Expr Expr::symbol(SharedText) { return {}; }
Expr Expr::complex_infinity() { return {}; }
Expr Expr::nan() { return {}; }
Expr Expr::raw_add(std::vector<Expr>) { return {}; }
Expr Expr::raw_mul(std::vector<Expr>) { return {}; }
Expr Expr::raw_pow(Expr, Expr) { return {}; }
Expr Expr::raw_func(FuncKind, Expr) { return {}; }
std::strong_ordering expr_cmp(const Expr&, const Expr&) { return std::strong_ordering::equal; }
// Agrees with expr_cmp above, which ranks each pair as equal. An ordered set using that comparison
// would keep a single element.
bool expr_equal(const Expr&, const Expr&) { return true; }
Expr add_from_terms(std::vector<Expr>) { return {}; }
Expr mul_from_factors(std::vector<Expr>) { return {}; }
Expr mul_pair(Expr, Expr) { return {}; }
Expr expr_neg(Expr) { return {}; }
std::pair<Rational, Expr> split_coefficient(const Expr& t) { return {Rational(), t}; }
Expr coeff_times_term(Rational, Expr) { return {}; }
std::vector<Expr> distribute_coeff(const Rational&, const std::vector<Expr>&) { return {}; }
Expr expr_add(Expr, Expr) { return {}; }
Expr expr_sub(Expr, Expr) { return {}; }
Expr expr_pow(Expr, Expr) { return {}; }
std::optional<Expr> numeric_pow(const Rational&, const Rational&) { return std::nullopt; }
// Nothing is pulled out of n: 12 gives the pair (1, 12), whose product is still n.
std::pair<ExactInt, ExactInt> extract_power(const ExactInt& n, uint64_t) { return {ExactInt(1), n}; }
std::vector<Expr> pow_each_factor(const std::vector<Expr>&, const Expr&) { return {}; }
Expr expr_div(Expr, Expr) { return {}; }
Expr expr_sqrt(Expr) { return {}; }
Expr func_apply(FuncKind, Expr) { return {}; }
std::optional<Expr> exact_sin_pi(const Rational&) { return std::nullopt; }
bool looks_negative(const Expr&) { return false; }
std::optional<Expr> negated_form(const Expr&) { return std::nullopt; }

std::string expr_to_text(const Expr&) { return {}; }
void print_factors(const std::vector<Expr>&, std::vector<std::string>&) {}
Rational term_degree(const Expr&) { return {}; }
bool print_order_less(const Expr&, const Expr&) { return false; }

// Reports NotPolynomial for each input, and poly_coeff_exprs below gives nothing. A caller that
// handles NotPolynomial first has no reason to ask for the coefficient list.
PolyOrFail expr_to_poly(const Expr&, const SharedText&) { return PolyFail::NotPolynomial; }
std::optional<std::vector<Expr>> poly_coeff_exprs(const Expr&, std::string_view) { return std::nullopt; }
std::vector<std::string> free_symbols(const Expr&) { return {}; }
bool expr_has_symbol(const Expr&, std::string_view) { return false; }
std::vector<Expr> coeff_list_mul(const std::vector<Expr>&, const std::vector<Expr>&) { return {}; }
// The braces follow the field order of Poly: rational coefficients, generator, symbolic
// coefficients. Leaving the last empty makes this a polynomial with rational coefficients.
Poly poly_from_coeffs(std::vector<Rational> c, SharedText g) { return Poly{std::move(c), std::move(g), {}}; }
std::vector<Rational> poly_clone_coeffs(const std::vector<Rational>& c) { return c; }
// The result is a copy of the left operand, with its generator and coefficients, and the right one
// is not read.
Poly poly_add(const Poly& p, const Poly&) { return p; }
Poly poly_neg(const Poly& p) { return p; }
Poly poly_mul(const Poly& p, const Poly&) { return p; }
Poly poly_pow(const Poly& p, uint64_t) { return p; }
Poly poly_monic(const Poly& p) { return p; }
Poly poly_diff(const Poly& p) { return p; }
Rational poly_eval_exact(const Poly&, const Rational&) { return {}; }
double poly_eval_f64(const Poly&, double) { return 0; }
Expr poly_as_expr(const Poly&) { return {}; }
// Gives nothing on the first call, so a loop over the terms ends at once.
std::optional<Expr> poly_term_next(PolyTermCursor&) { return std::nullopt; }

Expr expr_expand(const Expr& e) { return e; }
Expr expand_product(const Expr& a, const Expr&) { return a; }
std::vector<Expr> expr_list_clone(const std::vector<Expr>& v) { return v; }
Expr expr_subs(const Expr& e, const SubstitutionList&) { return e; }
// The derivative is the input itself, so code that repeats the call until nothing changes stops
// after one round.
Expr expr_diff(const Expr& e, std::string_view) { return e; }
// The function object is built once, on the first call, and lives until the program ends, so
// callers may keep the reference. It gives nothing for each name, which leaves all symbols without
// a value.
const SymbolLookup& no_symbol_values() { static const SymbolLookup f = [](std::string_view) -> std::optional<double> { return std::nullopt; }; return f; }
EvalResult expr_evalf(const Expr&, const SymbolLookup&) { return EvalError::NoValue; }
EvalResult expr_to_f64(const Expr&, const SymbolLookup&) { return EvalError::NoValue; }

SyntaxNode::~SyntaxNode() = default;
// Looks ahead without moving pos. Past the end it repeats the last token: with 3 tokens, pos 2 and
// ahead 5, index 7 becomes 2. The list must hold at least one token, because size() - 1 wraps
// around for an empty one.
const Token& TokenReader::peek(size_t ahead) const { size_t i = pos + ahead; return tokens[i < tokens.size() ? i : tokens.size() - 1]; }
std::optional<std::vector<Token>> tokenize_expression(std::string_view) { return std::nullopt; }
// A null pointer is the failure result of the parse functions here, so callers must test it before
// following it.
SyntaxPtr parse_expression_tokens(const std::vector<Token>&) { return nullptr; }
uint64_t node_weight(const SyntaxNode&) { return 0; }
SyntaxPtr parse_star_named(TokenReader&) { return nullptr; }
SyntaxPtr parse_expression(TokenReader&) { return nullptr; }
SyntaxPtr parse_not_test(TokenReader&) { return nullptr; }
SyntaxPtr parse_factor(TokenReader&) { return nullptr; }
SyntaxPtr parse_primary(TokenReader&) { return nullptr; }
SyntaxPtr parse_comprehension(TokenReader&, SyntaxPtr) { return nullptr; }
SyntaxPtr parse_number_literal(std::string_view) { return nullptr; }

// A string put into a SympifyResult is its error side, so the caller receives this text as the
// message.
SympifyResult sympify_text(std::string_view) { return std::string("not built yet"); }
std::string normalize_expression_text(std::string_view t) { return std::string(t); }
std::string regex_replace_fixed(std::string_view t, std::string_view, std::string_view) { return std::string(t); }
SympifyResult tree_to_expr(const SyntaxNode&, std::string_view) { return std::string("not built yet"); }
bool exponent_too_large(const Expr&) { return false; }
bool expr_is_undefined(const Expr&) { return false; }

// Registers nothing, and the two makers below do not call it. They only box the value under the
// tag that matches its box type.
void install_symbolic_runtime() {}
PyValue expr_value(Expr e) { return PyValue::adopt(Tag::Expr, new ExprBox(std::move(e))); }
PyValue poly_value(Poly p) { return PyValue::adopt(Tag::Poly, new PolyBox(std::move(p))); }
std::optional<Expr> to_exact_number(const PyValue&) { return std::nullopt; }
Expected<Expr> value_to_expr(const PyValue&) { return unsupported("not built yet"); }
std::optional<Poly> value_to_poly(const PyValue&, const SharedText&) { return std::nullopt; }
// An empty HookResult means that the hook does not take the operation. That differs from an error,
// which would be a filled result.
HookResult symbolic_binary_op(const PyValue&, const PyValue&, std::string_view) { return std::nullopt; }
HookResult symbolic_neg(const PyValue&) { return std::nullopt; }
PyResult sympy_call(std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult first_argument(std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
Expected<SharedText> variable_name(const PyValue&) { return unsupported("not built yet"); }
PyError eval_needs_point() { return type_error("eval() needs a point"); }
Expected<SubstitutionList> subs_pairs_from_dict(const PyValue&) { return unsupported("not built yet"); }
PyResult expr_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
PyResult poly_method(const PyValue&, std::string_view, std::span<const PyValue>) { return unsupported("not built yet"); }
bool expr_has(const Expr&, const Expr&) { return false; }

MpfNum::MpfNum(mpfr_prec_t bits) { mpfr_init2(v_, bits); }
// The new number takes the source's precision first, so mpfr_set copies the value without
// rounding.
MpfNum::MpfNum(const MpfNum& o) { mpfr_init2(v_, mpfr_get_prec(o.v_)); mpfr_set(v_, o.v_, MPFR_RNDN); }
// The named parameter is an lvalue, so this runs the copy constructor. The source keeps its own
// initialised number, and its destructor can still clear it.
MpfNum::MpfNum(MpfNum&& o) noexcept : MpfNum(o) {}
// mpfr_set_prec drops the old value and adopts the source's precision. It has to come before
// mpfr_set, which would otherwise round to the old precision.
MpfNum& MpfNum::operator=(const MpfNum& o) { mpfr_set_prec(v_, mpfr_get_prec(o.v_)); mpfr_set(v_, o.v_, MPFR_RNDN); return *this; }
MpfNum& MpfNum::operator=(MpfNum&& o) noexcept { return *this = static_cast<const MpfNum&>(o); }
// Each constructor initialises v_ and no move takes it away, so each object clears its own number
// exactly once.
MpfNum::~MpfNum() { mpfr_clear(v_); }
// Rounds to nearest, ties to even, when v needs more than the given bits. At 53 bits,
// 9007199254740993 becomes 9007199254740992.
MpfNum MpfNum::from_i64(int64_t v, mpfr_prec_t bits) { MpfNum m(bits); mpfr_set_sj(m.v_, v, MPFR_RNDN); return m; }
// With 53 bits or more the double is kept exactly. The double 0.1 therefore keeps its binary value
// and does not become one tenth.
MpfNum MpfNum::from_double(double v, mpfr_prec_t bits) { MpfNum m(bits); mpfr_set_d(m.v_, v, MPFR_RNDN); return m; }
void install_mpf_runtime() {}
PyValue mpf_value(MpfNum m) { return PyValue::adopt(Tag::Mpf, new MpfBox(std::move(m))); }
std::optional<MpfNum> value_to_mpf(const PyValue&) { return std::nullopt; }
std::optional<MpfNum> mpf_from_decimal(std::string_view, mpfr_prec_t) { return std::nullopt; }
double mpf_to_f64(const MpfNum& m) { return mpfr_get_d(m.get(), MPFR_RNDN); }
Ordering mpf_compare_values(const PyValue&, const PyValue&) { return Ordering::Unordered; }
HookResult mpf_hook_binary_op(const PyValue&, const PyValue&, std::string_view) { return std::nullopt; }
struct MpfConstants {};
// Each thread gets its own object, made on its first call. The reference ends with that thread and
// must not outlive it.
MpfConstants& mpf_constants() { thread_local MpfConstants c; return c; }
bool mpf_constants_built() noexcept { return false; }

}  // namespace qv
