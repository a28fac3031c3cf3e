// Reading expression trees from their JSON form in the model data.
#include <charconv>
#include <cmath>

#include "json/json.h"
#include "model/expr_tree.h"

namespace qv {

namespace {

using NodeResult = TextResult<ExprNode>;

// The double of a JSON number when its text reads as a finite double.
std::optional<double> finite_number(const json::Value& v) {
    const json::Number* n = v.if_number();
    // A value that is not a number gives nothing, and the caller decides what that means: "n"
    // fails the whole read, while "q" and "c" put a default in its place.
    if (!n) return std::nullopt;
    const json::DoubleRead d = n->read_double();
    // Overflow is refused even if the reader hands back some finite value with it. Other ranges
    // pass as long as the value is finite.
    if (d.range == json::Range::Overflow || !std::isfinite(d.value)) return std::nullopt;
    return d.value;
}

// Plain decimal notation: no exponent, no trailing ".0".
std::string plain_decimal(double x) {
    // Fixed notation writes every zero out: the largest double has 309 digits, and one near 1e-308
    // needs about 327 characters with its sign, so 400 is enough for any finite double.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (r.ec != std::errc()) return "?";
    return std::string(buf, r.ptr);
}

// The match is exact and case-sensitive: "Abs" is found, "abs" is not. "LambertW" stands for
// branch 0 here; call_from_json moves it to branch -1 when the arguments ask for that.
std::optional<ExprFunc> func_by_name(std::string_view s) {
    static constexpr std::pair<std::string_view, ExprFunc> table[] = {
        {"sin", ExprFunc::Sin},     {"cos", ExprFunc::Cos},     {"tan", ExprFunc::Tan},
        {"asin", ExprFunc::Asin},   {"acos", ExprFunc::Acos},   {"atan", ExprFunc::Atan},
        {"exp", ExprFunc::Exp},     {"expm1", ExprFunc::Expm1}, {"log", ExprFunc::Log},
        {"log1p", ExprFunc::Log1p}, {"Abs", ExprFunc::Abs},     {"sinh", ExprFunc::Sinh},
        {"cosh", ExprFunc::Cosh},   {"tanh", ExprFunc::Tanh},   {"LambertW", ExprFunc::LambertW0},
    };
    for (const auto& [name, f] : table)
        if (name == s) return f;
    return std::nullopt;
}

NodeResult call_from_json(const json::Value& fv, const json::Value& av) {
    const std::string* name = fv.if_string();
    std::optional<ExprFunc> func = name ? func_by_name(*name) : std::nullopt;
    // A function that is not a string fails here too, with an empty name in the message. Past this
    // line name is not null, which the message about bad arguments below relies on.
    if (!func) return NodeResult::fail("unsupported function " + (name ? *name : std::string()));
    // The branch selects the function itself, so it is read from the raw JSON before the arguments
    // become nodes. With "a" as [x, {"n": -1}] the call becomes LambertWm1; with {"n": 0} or no
    // second element it stays LambertW0. The branch has to be a literal "n" node, since an
    // expression is not evaluated here.
    if (*func == ExprFunc::LambertW0) {
        const json::Array* args = av.if_array();
        if (!args || args->empty() || args->size() > 2) return NodeResult::fail("bad LambertW arguments");
        if (args->size() == 2) {
            const json::Value* bn = (*args)[1].find("n");
            const json::Number* num = bn ? bn->if_number() : nullptr;
            if (!num) return NodeResult::fail("bad LambertW branch");
            const double b = num->to_double();
            if (b == -1.0) func = ExprFunc::LambertWm1;
            else if (b != 0.0) return NodeResult::fail("unsupported LambertW branch " + plain_decimal(b));
        }
    }
    // The whole list is converted, so a LambertW branch number stays in the call as its second
    // argument node.
    auto args = expr_list_from_json(av);
    if (!args.ok()) return NodeResult::fail(args.take_error());
    // A call without an argument has no value: refuse it here rather than
    // at every evaluation.
    if (args.value().empty()) return NodeResult::fail("bad arguments of " + *name);
    return ExprNode::call(*func, args.take());
}

}  // namespace

// Works in mutual recursion with expr_from_json, one level for each level of nesting in the JSON.
// Order is kept, the first bad item fails the whole list with its own message, and an empty array
// gives an empty list. Callers that need a minimum count check it themselves.
TextResult<std::vector<ExprNode>> expr_list_from_json(const json::Value& v) {
    const json::Array* items = v.if_array();
    if (!items) return TextResult<std::vector<ExprNode>>::fail("bad list");
    std::vector<ExprNode> out;
    out.reserve(items->size());
    for (const json::Value& item : *items) {
        auto n = expr_from_json(item);
        if (!n.ok()) return TextResult<std::vector<ExprNode>>::fail(n.take_error());
        out.push_back(n.take());
    }
    return out;
}

// The key that is present tells the node type, and the tests run in a fixed order, so an object
// holding both "n" and "+" reads as a number. A malformed "n", "c" or "s" fails at once, while a
// "k" that is not a string or a "q" that is not an array falls through to the later tests.
TextResult<ExprNode> expr_from_json(const json::Value& v) {
    if (!v.is_object()) return NodeResult::fail("an expression node must be an object");
    if (const json::Value* n = v.find("n")) {
        auto d = finite_number(*n);
        if (!d) return NodeResult::fail("bad number");
        return ExprNode::number(*d);
    }
    if (const json::Value* k = v.find("k"); k && k->is_string()) {
        const std::string& s = *k->if_string();
        // Both constants become plain number nodes holding the nearest double, so the tree does
        // not record that they were named.
        if (s == "e") return ExprNode::number(2.718281828459045);
        if (s == "pi") return ExprNode::number(3.141592653589793);
        return NodeResult::fail("unknown constant " + s);
    }
    if (const json::Value* q = v.find("q"); q && q->is_array()) {
        // Two elements are needed; a non-number counts as 0 over 1.
        if (q->size() < 2) return NodeResult::fail("bad ratio");
        return ExprNode::ratio(finite_number(q->at(0)).value_or(0.0), finite_number(q->at(1)).value_or(1.0));
    }
    if (const json::Value* c = v.find("c")) {
        if (!c->is_array() || c->size() < 2) return NodeResult::fail("bad complex");
        // A part that is not a finite number counts as 0, so [2, "x"] reads as 2 + 0i.
        return ExprNode::complex(finite_number(c->at(0)).value_or(0.0), finite_number(c->at(1)).value_or(0.0));
    }
    if (const json::Value* s = v.find("s")) {
        if (!s->is_string()) return NodeResult::fail("bad symbol");
        return ExprNode::symbol(*s->if_string());
    }
    if (const json::Value* p = v.find("+")) {
        auto xs = expr_list_from_json(*p);
        if (!xs.ok()) return NodeResult::fail(xs.take_error());
        // An empty list is accepted here and for "*", unlike "^" and calls, which refuse too few
        // operands.
        return ExprNode::sum(xs.take());
    }
    if (const json::Value* p = v.find("*")) {
        auto xs = expr_list_from_json(*p);
        if (!xs.ok()) return NodeResult::fail(xs.take_error());
        return ExprNode::product(xs.take());
    }
    if (const json::Value* p = v.find("^")) {
        auto xs = expr_list_from_json(*p);
        if (!xs.ok()) return NodeResult::fail(xs.take_error());
        std::vector<ExprNode>& list = xs.value();
        if (list.size() < 2) return NodeResult::fail("bad power");
        // Leading extra elements are read (above) and dropped.
        const size_t n = list.size();
        // With three elements n is 3, so element 1 is the base and element 2 the exponent. The
        // size check above keeps n - 2 from wrapping around.
        return ExprNode::power(std::move(list[n - 2]), std::move(list[n - 1]));
    }
    const json::Value* f = v.find("f");
    const json::Value* a = v.find("a");
    // Both keys are needed: "f" without "a" ends as an unknown node.
    if (f && a) return call_from_json(*f, *a);
    return NodeResult::fail("unknown expression node");
}

}  // namespace qv
