// Method calls by name: dispatch on the receiver's kind, and the argument
// conventions every method shares.
#include "runtime/methods.h"

#include <string>

#include "runtime/compare.h"
#include "runtime/pyre.h"

namespace qv {

namespace {

// Routes a method call to the code for the receiver's kind. call_method switches on the tag:
// texts, containers and matches go to their own functions, patterns have their arguments read by
// pattern_method, and Expr and Poly go through the two hooks stored here. register_method_hook
// fills these; while one is null, calls on that kind return an unsupported error naming the
// method.
MethodHook g_expr_hook = nullptr;
MethodHook g_poly_hook = nullptr;

PyError unknown_method(const char* prefix, std::string_view name) {
    return unsupported(std::string(prefix) + std::string(name));
}

// re.Pattern: read the arguments, then hand over to the re module.
PyResult pattern_method(const PyValue& p, std::string_view name, std::span<const PyValue> args) {
    // search and match read their arguments alike; the name is passed on so that re_search can
    // tell them apart.
    const bool search = name == "search" || name == "match";
    if (search || name == "split") {
        if (args.empty()) return type_error(std::string(name) + "()");
        if (!args[0].is(Tag::Str)) return type_error("a str is required");
        // Stays 0 when the second argument is omitted. It is the start position for search and
        // match, and the split limit for split.
        int64_t n = 0;
        if (args.size() > 1) {
            // pos by the integer rule, maxsplit by to_i64: the same reading.
            Expected<int64_t> got = to_i64(args[1]);
            if (!got.ok()) return std::move(got.error());
            n = got.value();
        }
        if (search) return re_search(pattern_of(p), name, args[0], n);
        return re_split(pattern_of(p), args[0].as_str(), n);
    }
    if (name == "sub") {
        if (args.size() < 2) return type_error("sub()");
        // Only the second argument must be a Str here; the first is handed to re_sub whatever its
        // kind.
        if (!args[1].is(Tag::Str)) return type_error("a str is required");
        return re_sub(pattern_of(p), args[0], args[1]);
    }
    return unknown_method("re.", name);
}

}  // namespace

void register_method_hook(Tag kind, MethodHook hook) noexcept {
    switch (kind) {
        case Tag::Expr: g_expr_hook = hook; break;
        case Tag::Poly: g_poly_hook = hook; break;
        // Other kinds have no hook, so registering one for them has no effect.
        default: break;
    }
}

PyResult method_arg(std::span<const PyValue> args, std::size_t k, std::string_view name) {
    // Indexing a span is unchecked, so this test must come before args[k]; k counts from 0.
    if (k >= args.size()) return type_error(std::string(name) + "() missing an argument");
    return args[k];
}

// Unlike method_arg, this also requires a Str, and its messages do not name the method.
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
        case Tag::Match: return match_method(match_of(receiver), name, args);
        case Tag::Expr:
            // The hook receives the receiver, name and arguments unchanged, so it checks the
            // argument count and kinds itself.
            if (g_expr_hook) return g_expr_hook(receiver, name, args);
            return unknown_method("expression method .", name);
        case Tag::Poly:
            if (g_poly_hook) return g_poly_hook(receiver, name, args);
            return unknown_method("polynomial method .", name);
        default: return unknown_method("method .", name);
    }
}

}  // namespace qv
