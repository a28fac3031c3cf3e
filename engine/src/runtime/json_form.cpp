// Values to JSON.
#include "runtime/json_form.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "json/value.h"
#include "runtime/compare.h"
#include "runtime/text.h"

namespace qv {

namespace {

// Converts runtime values to JSON by recursion. value_to_json writes plain values directly and
// sends List, Tuple, Set and Dict to container_json, which calls back into it for each nested
// value under a ContainerGuard. Whatever cannot be represented becomes null, so no error reaches
// the caller. Expr and Poly go through the hook stored here, which register_symbolic_json_hook
// sets; while it is null they are written as their repr.
SymbolicJsonHook g_symbolic_json = nullptr;

// Nesting deeper than this is written as null rather than risking the stack.
constexpr std::size_t kMaxJsonDepth = 1000;

// Floats, Complex parts, Fractions, Mpf values and symbolic numbers all pass through here, so they
// share one rule for negative zero.
json::Value float_json(double x) { return json::Value::from_double(x, json::NegativeZero::AsZero); }

// No guard is taken for the span itself; nested containers take theirs in container_json.
json::Value items_json(std::span<const PyValue> items) {
    json::Value arr = json::Value::array();
    arr.reserve(items.size());
    for (const PyValue& item : items) arr.push_back(value_to_json(item));
    return arr;
}

json::Value container_json(const PyValue& v) {
    // A container met again inside itself has no JSON form: it becomes null.
    ContainerGuard guard(v.box());
    if (!guard.entered() || ContainerGuard::depth() > kMaxJsonDepth) return json::Value();
    switch (v.tag()) {
        case Tag::List: return items_json(v.list_items());
        case Tag::Tuple: return items_json(v.tuple_items());
        case Tag::Set: return items_json(v.set_items());
        default: break;
    }
    // Keys become their str() text; a later key with the same text replaces
    // the value at the first one's position.
    json::Value obj = json::Value::object();
    // Only a Dict gets this far, because value_to_json sends just the four container kinds here.
    const auto& pairs = v.dict_items();
    obj.reserve(pairs.size());
    std::unordered_map<std::string, std::size_t> position;
    for (const auto& [key, value] : pairs) {
        std::string text = value_to_string(key);
        json::Value j = value_to_json(value);
        // obj.size() is the index the member will have if it is appended, so the map always points
        // at the right one. With keys 1 and "1", both texts are "1": the second insertion finds
        // index 0 and replaces that value.
        auto [it, fresh] = position.try_emplace(text, obj.size());
        if (fresh) obj.append(std::move(text), std::move(j));
        else obj.members()[it->second].value = std::move(j);
    }
    return obj;
}

json::Value symbolic_json(const PyValue& v) {
    if (!g_symbolic_json) return json::Value(repr(v));
    SymbolicJsonForm form = g_symbolic_json(v);
    // When the hook supplies a number, its text is ignored.
    if (form.number) return float_json(*form.number);
    return json::Value(std::move(form.text));
}

}  // namespace

void register_symbolic_json_hook(SymbolicJsonHook hook) noexcept { g_symbolic_json = hook; }

json::Value json_array(std::span<const PyValue> items) { return items_json(items); }

json::Value value_to_json(const PyValue& v) {
    switch (v.tag()) {
        case Tag::None: return json::Value();
        case Tag::Bool: return json::Value(v.as_bool());
        case Tag::Int: return json::Value::from_int64(v.as_int());
        case Tag::BigInt: {
            Expected<std::string> text = bigint_to_text(v.as_bigint());
            if (!text.ok()) return json::Value();
            // The number is built from the decimal text, not through a double, which would round
            // large integers.
            std::optional<json::Value> n = json::Value::from_number_text(text.value());
            return n ? std::move(*n) : json::Value();
        }
        case Tag::Float: return float_json(v.as_float());
        case Tag::Complex: {
            json::Value obj = json::Value::object();
            obj.append("re", float_json(v.re()));
            obj.append("im", float_json(v.im()));
            return obj;
        }
        // A Fraction is written as a double, so 1/3 is rounded.
        case Tag::Fraction: return float_json(fraction_to_f64(v.as_fraction()));
        case Tag::Str: return json::Value(v.as_str());
        case Tag::List:
        case Tag::Tuple:
        case Tag::Dict:
        case Tag::Set: return container_json(v);
        case Tag::Expr:
        case Tag::Poly: return symbolic_json(v);
        case Tag::Mpf: {
            Expected<double> x = to_f64(v);
            return x.ok() ? float_json(x.value()) : json::Value();
        }
        // The switch has no default, so a compiler can warn when a new tag is left out; the return
        // after it covers the remaining path.
        case Tag::Function:
        case Tag::Pattern:
        case Tag::Match: return json::Value();
    }
    return json::Value();
}

}  // namespace qv
