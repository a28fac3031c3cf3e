// Method calls by name: dispatch on the receiver's kind, and the argument
// conventions every method shares.
#include "runtime/methods.h"

#include <string>

#include "runtime/compare.h"

namespace qv {

namespace {

MethodHook g_pattern_hook = nullptr;
MethodHook g_match_hook = nullptr;
MethodHook g_expr_hook = nullptr;
MethodHook g_poly_hook = nullptr;

PyError unknown_method(const char* prefix, std::string_view name) {
    return unsupported(std::string(prefix) + std::string(name));
}

// re.Pattern: check the arguments, then hand over to the re module.
PyResult pattern_method(const PyValue& p, std::string_view name, std::span<const PyValue> args) {
    const bool search = name == "search" || name == "match";
    if (search || name == "split") {
        if (args.empty()) return type_error(std::string(name) + "()");
        if (!args[0].is(Tag::Str)) return type_error("a str is required");
        if (args.size() > 1) {
            // pos by the integer rule; maxsplit by to_i64: the same rule.
            Expected<int64_t> n = to_i64(args[1]);
            if (!n.ok()) return std::move(n.error());
        }
    } else if (name == "sub") {
        if (args.size() < 2) return type_error("sub()");
        if (!args[1].is(Tag::Str)) return type_error("a str is required");
    } else {
        return unknown_method("re.", name);
    }
    if (!g_pattern_hook) return unknown_method("re.", name);
    return g_pattern_hook(p, name, args);
}

}  // namespace

void register_method_hook(Tag kind, MethodHook hook) noexcept {
    switch (kind) {
        case Tag::Pattern: g_pattern_hook = hook; break;
        case Tag::Match: g_match_hook = hook; break;
        case Tag::Expr: g_expr_hook = hook; break;
        case Tag::Poly: g_poly_hook = hook; break;
        default: break;
    }
}

PyResult method_arg(std::span<const PyValue> args, std::size_t k, std::string_view name) {
    if (k >= args.size()) return type_error(std::string(name) + "() missing an argument");
    return args[k];
}

PyResult str_arg(std::span<const PyValue> args, std::size_t k) {
    if (k >= args.size()) return type_error("missing argument");
    if (!args[k].is(Tag::Str)) return type_error("a str is required");
    return args[k];
}

PyResult call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    switch (receiver.tag()) {
        case Tag::Str: return str_method(receiver, name, args);
        case Tag::List: return list_method(receiver, name, args);
        case Tag::Tuple: return tuple_method(receiver, name, args);
        case Tag::Dict: return dict_method(receiver, name, args);
        case Tag::Set: return set_method(receiver, name, args);
        case Tag::Pattern: return pattern_method(receiver, name, args);
        case Tag::Match:
            if (g_match_hook) return g_match_hook(receiver, name, args);
            return unknown_method("Match.", name);
        case Tag::Expr:
            if (g_expr_hook) return g_expr_hook(receiver, name, args);
            return unknown_method("expression method .", name);
        case Tag::Poly:
            if (g_poly_hook) return g_poly_hook(receiver, name, args);
            return unknown_method("polynomial method .", name);
        default: return unknown_method("method .", name);
    }
}

}  // namespace qv
