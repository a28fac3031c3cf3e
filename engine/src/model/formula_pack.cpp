// Formula records from the relations of the model data document.
#include <cmath>

#include "model/coerce_text.h"
#include "model/number_readers.h"
#include "model/pack.h"
#include "text/ascii.h"

namespace qv {

namespace {

using Fail = TextResult<Formula>;


// The strict float grammar of a default written as text: an optional sign,
// then decimal digits with an optional point and exponent, or inf, infinity
// or nan in any letter case. No blanks, no underscores.
std::optional<double> read_default_text(std::string_view s) {
    std::string_view body = s;
    // The sign is dropped from body for the checks alone; s keeps it, and s is what gets parsed in
    // the end.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
    std::string low;
    // Lower-cases ASCII letters by hand, so the result does not depend on the locale.
    for (char c : body) low += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (low == "inf" || low == "infinity" || low == "nan") return parse_float_text(s);
    // digits counts both sides of the point, so "5." and ".5" are accepted while "." and an empty
    // text are refused.
    size_t i = 0, digits = 0;
    while (i < body.size() && is_ascii_digit(body[i])) ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_ascii_digit(body[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    // An exponent mark needs at least one digit after it: "1e-3" passes, "1e" and "1e+" do not.
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < body.size() && is_ascii_digit(body[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return std::nullopt;
    }
    // Anything left over refuses the text. In "1_000" the scan stops at the underscore with i = 1,
    // short of the length 5.
    if (i != body.size()) return std::nullopt;
    // Python's float() reads what is left the same way, correctly rounded.
    return parse_float_text(s);
}

// A default's value may be a JSON number or a text; any other type fails, with key naming the
// relation in the message. Returning a bare string builds the failed result.
TextResult<SymbolDefault> read_default(const json::Value& d, const std::string& key) {
    SymbolDefault out;
    const json::Value& value = d.get("value");
    if (const json::Number* n = value.if_number()) {
        const json::DoubleRead r = n->read_double();
        out.value = (r.range == json::Range::Overflow || !std::isfinite(r.value)) ? 0.0 : r.value;
    } else if (const std::string* t = value.if_string()) {
        // Blanks around the text are removed first because read_default_text refuses them; a text
        // of nothing but blanks gets its own message.
        const std::string_view trimmed = utf8::trim(*t);
        if (trimmed.empty()) return std::string("cannot parse float from empty string");
        auto x = read_default_text(trimmed);
        if (!x) return std::string("invalid float literal");
        out.value = *x;
    } else {
        return key + ": bad default";
    }
    out.unit = pack_opt_str(d, "unit");
    if (const std::string* a = d.get("assumption").if_string()) out.assumption = *a;
    out.unless = pack_str_list(d, "unless");
    return out;
}

// "role" and "sign" fall back on their defaults when missing or empty.
std::string text_or(const json::Value& v, std::string_view name, std::string fallback) {
    // Missing and empty are treated alike, so a symbol with "sign": "" ends up with the same "any"
    // as one without the member.
    std::string s = pack_opt_str(v, name);
    return s.empty() ? fallback : s;
}

// Reads one ready-made form. "form" is required, since expr_from_json refuses anything but an
// object. "alt" and "variants" are optional and are skipped when they have the wrong type, but
// once the type fits, an error inside them fails the whole form.
TextResult<FormulaForm> read_form(const json::Value& v) {
    using R = TextResult<FormulaForm>;
    FormulaForm f;
    if (const json::Value* alt = v.find("alt"); alt && alt->is_object()) {
        auto t = expr_from_json(*alt);
        if (!t.ok()) return R::fail(t.take_error());
        f.alt = t.take();
    }
    if (const json::Value& variants = v.get("variants"); variants.is_array()) {
        auto t = expr_list_from_json(variants);
        if (!t.ok()) return R::fail(t.take_error());
        f.variants = t.take();
    }
    auto form = expr_from_json(v.get("form"));
    if (!form.ok()) return R::fail(form.take_error());
    f.form = form.take();
    auto terms = pack_list(v, "terms");
    if (!terms.ok()) return R::fail(terms.take_error());
    f.terms = terms.take();
    auto bounded = pack_list(v, "bounded_terms");
    if (!bounded.ok()) return R::fail(bounded.take_error());
    f.bounded_terms = bounded.take();
    return f;
}

}  // namespace

// Builds the whole record or fails with the first error; a partly read formula is not returned.
// The key is read first because messages about symbols and defaults quote it.
TextResult<Formula> formula_from_json(const json::Value& relation) {
    Formula f;
    const std::string key = pack_opt_str(relation, "key");

    const json::Value& symbols = relation.get("symbols");
    if (!symbols.is_object()) return Fail::fail("no symbols");
    // "order" drives the loop, not the object: symbols are stored in that sequence, and a member
    // of "symbols" that "order" does not name is left out. A name in "order" without a member
    // fails the relation.
    for (const std::string& name : pack_str_list(relation, "order")) {
        const json::Value* sv = symbols.find(name);
        if (!sv)
            return Fail::fail("relation '" + key + "': \"order\" names '" + name +
                              "', which is not a member of \"symbols\"");
        FormulaSymbol s;
        s.name = name;
        // A default that is not an object counts as no default, leaving default_value unset; an
        // object that cannot be read fails the relation.
        if (const json::Value& d = sv->get("default"); d.is_object()) {
            auto r = read_default(d, key);
            if (!r.ok()) return Fail::fail(r.take_error());
            s.default_value = r.take();
        }
        // The fallback "any" puts no limit into words: requirement() in formula_answer.cpp has a
        // phrase for "positive" and for "nonnegative" and says "valid" for the rest.
        s.role = text_or(*sv, "role", "plain");
        s.sign = text_or(*sv, "sign", "any");
        s.kind = pack_opt_str(*sv, "kind");
        s.desc = pack_opt_str(*sv, "desc");
        f.symbols.push_back(std::move(s));
    }

    const json::Value& forms = relation.get("forms");
    if (!forms.is_object()) return Fail::fail("no forms");
    // Each member maps the symbol to solve for to its list of forms, kept in the order of the
    // data. The keys are not compared with the symbols here. One unreadable form fails the whole
    // relation.
    for (const json::Member& m : forms.members()) {
        if (!m.value.is_array()) return Fail::fail("bad forms");
        std::vector<FormulaForm> list;
        for (const json::Value& item : m.value.items()) {
            auto form = read_form(item);
            if (!form.ok()) return Fail::fail(form.take_error());
            list.push_back(form.take());
        }
        // If a key occurs twice among the members, the later list replaces the earlier one.
        f.forms.insert_or_assign(m.key, std::move(list));
    }

    f.key = key;
    f.name = pack_opt_str(relation, "name");
    f.equation = pack_opt_str(relation, "equation");
    f.lhs = pack_opt_str(relation, "lhs");
    f.assumptions = pack_str_list(relation, "assumptions");
    f.requires_tags = pack_str_list(relation, "requires");
    f.excludes = pack_str_list(relation, "excludes");
    const json::Value* dc = relation.find("dimensions_consistent");
    // The first test finds out whether the member is a boolean, the second reads it. Missing, not
    // a boolean and false all give false, and formula_answer then reports an internal error
    // instead of a value, so the data has to say true explicitly.
    f.dimensions_consistent = dc && dc->if_bool() && *dc->if_bool();

    // These two lists can fail the relation with an error from pack_list, whereas the text lists
    // read through pack_str_list have no failure path here.
    auto residual = pack_list(relation, "residual_terms");
    if (!residual.ok()) return Fail::fail(residual.take_error());
    f.residual_terms = residual.take();
    auto bounded = pack_list(relation, "residual_bounded");
    if (!bounded.ok()) return Fail::fail(bounded.take_error());
    f.residual_bounded = bounded.take();

    f.family = pack_opt_str(relation, "family");
    f.examples = pack_str_list(relation, "examples");
    return f;
}

}  // namespace qv
