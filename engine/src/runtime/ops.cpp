/*
 * Routes mpf and symbolic arithmetic to handlers that other code registers at run time, and brings
 * exact integers into their normal form. Each handler sits in a file-level pointer that a register
 * function sets and a matching wrapper reads on every call. Many of the other operators give a
 * fixed answer whatever their operands are.
 */
#include "runtime/ops.h"

namespace qv {

namespace {
// Each pointer is null until its register function runs, and a later registration replaces the
// earlier one. They are plain variables without a lock, so registration must not overlap with
// calls from another thread.
BinaryHook g_mpf_hook = nullptr;
BinaryHook g_sym_hook = nullptr;
UnaryHook g_sym_neg_hook = nullptr;
PyError not_built() { return unsupported("not built yet"); }
}  // namespace

void register_mpf_binary_hook(BinaryHook hook) noexcept { g_mpf_hook = hook; }
void register_sym_binary_hook(BinaryHook hook) noexcept { g_sym_hook = hook; }
void register_sym_neg_hook(UnaryHook hook) noexcept { g_sym_neg_hook = hook; }

HookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    // With no handler registered the result is empty rather than an error, so the caller has to
    // check for a value before using it.
    return g_mpf_hook ? g_mpf_hook(a, b, op) : std::nullopt;
}
HookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    return g_sym_hook ? g_sym_hook(a, b, op) : std::nullopt;
}
HookResult sym_neg_op(const PyValue& a) { return g_sym_neg_hook ? g_sym_neg_hook(a) : std::nullopt; }

// Values that fit in 64 bits become a plain integer and only larger ones a bigint, so results
// built here have one form per number: 2^63 - 1 stays plain, while 2^63 does not. The argument is
// taken by value so that its storage can be moved into the bigint.
PyValue normalize_int(ExactInt x) {
    if (auto v = x.to_i64()) return PyValue::integer(*v);
    return make_bigint(std::move(x));
}
std::optional<FloatDivmod> float_divmod(double, double) noexcept { return std::nullopt; }
double complex_abs(double, double) noexcept { return 0.0; }
std::optional<std::pair<double, double>> complex_div(double, double, double, double) noexcept { return std::nullopt; }
PyResult exact_int_pow(const ExactInt&, uint64_t) { return not_built(); }
PyResult rational_pow(const Rational&, int64_t) { return not_built(); }
PyResult float_pow(double, double) { return not_built(); }
PyResult complex_pow(double, double, double, double) { return not_built(); }

namespace detail {
PyResult op_add_general(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_sub_general(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_mul_general(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_truediv_general(const PyValue&, const PyValue&) { return not_built(); }
PyOr<bool> op_lt_general(const PyValue&, const PyValue&) { return not_built(); }
PyOr<bool> op_le_general(const PyValue&, const PyValue&) { return not_built(); }
PyResult int_add_overflow(int64_t, int64_t) { return not_built(); }
PyResult int_sub_overflow(int64_t, int64_t) { return not_built(); }
PyResult int_mul_overflow(int64_t, int64_t) { return not_built(); }
}  // namespace detail

PyResult op_floordiv(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_mod(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_pow(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_neg(const PyValue&) { return not_built(); }
bool is_subset(const PyValue&, const PyValue&) { return false; }
PyResult op_bitwise(const PyValue&, const PyValue&) { return not_built(); }
PyResult op_shift(const PyValue&, const PyValue&) { return not_built(); }
PyOr<bool> op_in(const PyValue&, const PyValue&) { return not_built(); }
OptValue set_op(const PyValue&, const PyValue&, char) { return std::nullopt; }
PyResult list_iadd(const PyValue&, const PyValue&) { return not_built(); }
OptValue dict_pop_str(std::vector<std::pair<PyValue, PyValue>>&, std::string_view) { return std::nullopt; }
// Builds the error for the caller to return; for "+" the text is "unsupported operand for +".
PyError unsupported_operand(std::string_view op) { return type_error("unsupported operand for " + std::string(op)); }

}  // namespace qv
