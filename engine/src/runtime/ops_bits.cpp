// The remaining operators: & and >> on integers, membership, the set
// algebra behind - and &, += on a List, keyword removal from a Dict, and the
// registry of the mpf and symbolic operator hooks.
#include <limits>

#include "runtime/ops_internal.h"

namespace qv {

using detail::is_list_or_set;
using detail::is_small_int;
using detail::small_int;

// ---- Hooks ----

namespace {
// Written once at start-up, before any worker thread exists; read-only afterwards.
BinaryHook g_mpf_hook = nullptr;
BinaryHook g_sym_hook = nullptr;
UnaryHook g_sym_neg_hook = nullptr;
}  // namespace

void register_mpf_binary_hook(BinaryHook hook) noexcept { g_mpf_hook = hook; }
void register_sym_binary_hook(BinaryHook hook) noexcept { g_sym_hook = hook; }
void register_sym_neg_hook(UnaryHook hook) noexcept { g_sym_neg_hook = hook; }

HookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    return g_mpf_hook ? g_mpf_hook(a, b, op) : std::nullopt;
}
HookResult sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    return g_sym_hook ? g_sym_hook(a, b, op) : std::nullopt;
}
HookResult sym_neg_op(const PyValue& a) { return g_sym_neg_hook ? g_sym_neg_hook(a) : std::nullopt; }

// ---- & and >> ----

PyResult op_bitwise(const PyValue& a, const PyValue& b) {
    if (is_list_or_set(a) && is_list_or_set(b)) return std::move(*set_op(a, b, '&'));
    if (a.tag() == Tag::BigInt || b.tag() == Tag::BigInt) {
        std::optional<ExactInt> x = to_exact_int(a);
        std::optional<ExactInt> y = x ? to_exact_int(b) : std::nullopt;
        if (!x || !y) return unsupported_operand("&");
        return normalize_int(bit_and(*x, *y));
    }
    if (is_small_int(a) && is_small_int(b)) return PyValue::integer(small_int(a) & small_int(b));
    return unsupported_operand("&");
}

PyResult op_shift(const PyValue& x, const PyValue& n) {
    std::optional<ExactInt> v = to_exact_int(x);
    if (!v) return unsupported_operand(">>");
    uint64_t count;
    switch (n.tag()) {
        case Tag::Bool: count = n.as_bool() ? 1 : 0; break;
        case Tag::Int:
            if (n.as_int() < 0) return value_error("negative shift count");
            count = static_cast<uint64_t>(n.as_int());
            break;
        case Tag::BigInt:
            if (n.as_bigint().sign() < 0) return value_error("negative shift count");
            count = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            break;
        default: return unsupported_operand(">>");
    }
    if (count < v->bit_length()) {
        if (v->fits_i64()) {
            // Arithmetic shift of a two's-complement value floors.
            return PyValue::integer(*v->to_i64() >> count);
        }
        return normalize_int(v->shr(count));
    }
    return PyValue::integer(v->sign() < 0 ? -1 : 0);
}

// ---- Membership ----

namespace {

bool contains_equal(const std::vector<PyValue>& items, const PyValue& item) {
    for (const PyValue& x : items) {
        if (values_equal(x, item)) return true;
    }
    return false;
}

}  // namespace

PyOr<bool> op_in(const PyValue& container, const PyValue& item) {
    switch (container.tag()) {
        case Tag::Str:
            if (item.tag() != Tag::Str) return type_error("a str is required");
            return container.as_str().find(item.as_str()) != std::string::npos;
        case Tag::Dict:
            for (const auto& kv : container.dict_items()) {
                if (values_equal(kv.first, item)) return true;
            }
            return false;
        // Equality never runs script code, so the items are read in place
        // rather than copied: the answer is the one a snapshot would give.
        case Tag::List: return contains_equal(container.list_items(), item);
        case Tag::Tuple: return contains_equal(container.tuple_items(), item);
        case Tag::Set: return contains_equal(container.set_items(), item);
        default: {
            ItemsResult items = iter_items(container);
            if (!items.ok()) return std::move(items.error());
            return contains_equal(items.value(), item);
        }
    }
}

// ---- Set algebra ----

OptValue set_op(const PyValue& a, const PyValue& b, char op) {
    if (!is_list_or_set(a) || !is_list_or_set(b)) return std::nullopt;
    // Copies of both item vectors are taken before anything is built, so the
    // operands may be one and the same value.
    std::vector<PyValue> left = a.tag() == Tag::List ? a.list_items() : a.set_items();
    std::vector<PyValue> right = b.tag() == Tag::List ? b.list_items() : b.set_items();
    const bool keep_common = op == '&';
    std::vector<PyValue> picked;
    picked.reserve(left.size());
    for (PyValue& x : left) {
        if (contains_equal(right, x) == keep_common) picked.push_back(std::move(x));
    }
    return make_set_from_items(std::move(picked));  // later duplicates dropped
}

// ---- += on a List ----

PyResult list_iadd(const PyValue& target, const PyValue& other) {
    if (target.tag() != Tag::List || (other.tag() != Tag::List && other.tag() != Tag::Tuple)) {
        return op_add(target, other);
    }
    // Collect first, then write: x += x doubles x.
    std::vector<PyValue> extra = other.tag() == Tag::List ? other.list_items() : other.tuple_items();
    std::vector<PyValue>& items = target.list_items();
    if (items.size() > kMaxRepeatSize || extra.size() > kMaxRepeatSize - items.size()) return size_limit_error();
    items.insert(items.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    return target;
}

// ---- Keyword arguments ----

OptValue dict_pop_str(std::vector<std::pair<PyValue, PyValue>>& pairs, std::string_view key) {
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it->first.tag() == Tag::Str && it->first.as_str() == key) {
            PyValue v = std::move(it->second);
            pairs.erase(it);
            return v;
        }
    }
    return std::nullopt;
}

}  // namespace qv
