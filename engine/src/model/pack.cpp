// The model data document loader.
#include "model/pack.h"

#include <algorithm>
#include <cmath>

#include "json/json.h"
#include "model/units.h"

namespace qv {

namespace {

const json::Value& member(const json::Value& v, std::string_view name) { return v.get(name); }

// A member that is missing or not a boolean gives the fallback, without an error: "required":
// "yes" reads as true in read_input only because its fallback is true.
bool flag(const json::Value& v, std::string_view name, bool fallback) {
    const json::Value& m = member(v, name);
    if (const bool* b = m.if_bool()) return *b;
    return fallback;
}

// "min"/"max": an integer text keeps its decimal form; any other number is
// shown as Python shows the float; non-finite values leave the bound out.
std::optional<InputBound> read_bound(const json::Value& v) {
    const json::Number* n = v.if_number();
    if (!n) return std::nullopt;
    // The text keeps digits the double may lose: 9007199254740993 is stored as 9007199254740992.0
    // but still shown as written.
    if (auto i = n->to_int64()) return InputBound{static_cast<double>(*i), std::to_string(*i)};
    const json::DoubleRead d = n->read_double();
    // A number too large for a double therefore leaves the input without that bound; the load goes
    // on.
    if (d.range == json::Range::Overflow || !std::isfinite(d.value)) return std::nullopt;
    return InputBound{d.value, json::double_repr(d.value)};
}

// "min_length"/"max_length": decimal digits only (an optional "+"), within
// 64 bits.
std::optional<uint64_t> read_count(const json::Value& v) {
    const json::Number* n = v.if_number();
    if (!n) return std::nullopt;
    // Works on the number as written, so 3.0 and 1e2 are refused although their values are whole,
    // and a minus sign fails the digit test.
    std::string_view t = n->text();
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    uint64_t x = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With x =
        // 1844674407370955161, a next digit of 5 gives exactly UINT64_MAX and passes; for 6 the
        // limit drops to 1844674407370955160 and the count is refused.
        if (x > (UINT64_MAX - d) / 10) return std::nullopt;
        x = x * 10 + d;
    }
    return x;
}

TextResult<Kind> read_kind(const std::string& name, const json::Value& v) {
    Kind k;
    k.name = name;
    k.unit = pack_opt_str(v, "unit");
    const std::vector<std::string> dims = pack_str_list(v, "dim");
    // Entries are matched to dimensions by position. Those past kDimCount are ignored, and a
    // shorter list leaves the remaining dimensions as Kind sets them.
    for (size_t i = 0; i < dims.size() && i < kDimCount; ++i) {
        auto r = parse_rational_text(dims[i]);
        if (!r) return TextResult<Kind>::fail("bad dimension of " + name);
        k.dim[i] = *r;
    }
    k.difference = flag(v, "difference", false);
    return k;
}

// Cannot fail: a member of the wrong type is read as if it were absent, so a mistyped bound or
// length simply does not limit the input.
ProcedureInput read_input(const json::Value& v) {
    ProcedureInput in;
    in.symbol = pack_opt_str(v, "symbol");
    in.kind = pack_opt_str(v, "kind");
    in.meaning = pack_opt_str(v, "meaning");
    // The lower-case copy is made only for a pure ASCII meaning; otherwise meaning_lower stays
    // empty, and its users must allow for that. The cast matters where char is signed, because
    // bytes above 0x7F would then be negative and pass the test.
    if (std::all_of(in.meaning.begin(), in.meaning.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        for (char c : in.meaning) in.meaning_lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    in.type = pack_opt_str(v, "type");
    // Inputs are required unless the document says false.
    in.required = flag(v, "required", true);
    in.choices = pack_str_list(v, "choices");
    in.min = read_bound(member(v, "min"));
    in.max = read_bound(member(v, "max"));
    in.min_length = read_count(member(v, "min_length"));
    in.max_length = read_count(member(v, "max_length"));
    // An explicit null counts as no default, the same as leaving the member out.
    if (const json::Value& d = member(v, "default"); !d.is_null()) in.default_value = d;
    return in;
}

TextResult<ExprNode> read_tree(const json::Value& v, std::string_view name) { return expr_from_json(member(v, name)); }

// Reads the parts that can fail first and returns the first expression error, so no partly read
// procedure gets out. The plain text members after them have no checks; a missing key or name ends
// up as an empty string.
TextResult<Procedure> read_procedure(const json::Value& v) {
    using R = TextResult<Procedure>;
    Procedure p;
    for (const json::Value& in : member(v, "inputs").items()) p.inputs.push_back(read_input(in));
    for (const json::Value& o : member(v, "outputs").items()) {
        ProcedureOutput out;
        out.symbol = pack_opt_str(o, "symbol");
        out.kind = pack_opt_str(o, "kind");
        out.meaning = pack_opt_str(o, "meaning");
        const json::Value* e = o.find("expr");
        // An output may go without an expression: absent and null both leave `expr` as
        // ProcedureOutput sets it. Conditions and equations have no such exception, since their
        // trees go straight to expr_from_json.
        if (e && !e->is_null()) {
            auto t = expr_from_json(*e);
            if (!t.ok()) return R::fail(t.take_error());
            out.expr = t.take();
        }
        p.outputs.push_back(std::move(out));
    }
    for (const json::Value& c : member(v, "conditions").items()) {
        DomainCheck cond;
        cond.text = pack_opt_str(c, "text");
        auto d = read_tree(c, "diff");
        if (!d.ok()) return R::fail(d.take_error());
        cond.diff = d.take();
        cond.op = pack_opt_str(c, "op");
        p.domain_checks.push_back(std::move(cond));
    }
    for (const json::Value& e : member(v, "equations").items()) {
        auto lhs = read_tree(e, "lhs");
        if (!lhs.ok()) return R::fail(lhs.take_error());
        auto rhs = read_tree(e, "rhs");
        if (!rhs.ok()) return R::fail(rhs.take_error());
        p.equations.push_back(Equation{lhs.take(), rhs.take()});
    }
    p.key = pack_opt_str(v, "key");
    p.name = pack_opt_str(v, "name");
    p.method = pack_opt_str(v, "method");
    p.primary = pack_opt_str(v, "primary");
    p.assumptions = pack_str_list(v, "assumptions");
    p.structured_example = pack_opt_str(v, "structured_example");
    p.native = flag(v, "native", false);
    p.topic = pack_opt_str(v, "topic");
    p.keywords = pack_str_list(v, "keywords");
    p.templates = pack_str_list(v, "templates");
    p.questions = pack_str_list(v, "questions");
    return p;
}

}  // namespace

// A missing member, one of another type and an empty string all give "", so callers that need a
// value test for empty, as methods_not_computed_from_json does for a method's name.
std::string pack_opt_str(const json::Value& v, std::string_view name) {
    const json::Value& m = member(v, name);
    if (const std::string* s = m.if_string()) return *s;
    return {};
}

// Entries that are not strings are dropped without an error, so the result can be shorter than the
// list in the document and its positions may differ.
std::vector<std::string> pack_str_list(const json::Value& v, std::string_view name) {
    std::vector<std::string> out;
    for (const json::Value& item : member(v, name).items())
        if (const std::string* s = item.if_string()) out.push_back(*s);
    return out;
}

// Stricter than pack_str_list: anything but an array is an error, so a caller with an optional
// list must check for it first.
TextResult<std::vector<ExprNode>> pack_list(const json::Value& v, std::string_view name) {
    const json::Value& m = member(v, name);
    if (!m.is_array()) return TextResult<std::vector<ExprNode>>::fail("expected a list");
    return expr_list_from_json(m);
}

// Fills a local model section by section and returns at the first error, so a caller gets a whole
// model or a message. "kinds" must be an object and "relations" an array. The order of sections
// matters where one is checked against another: the lexicon comes before situations and reading
// rules, and relations and procedures come before "not_computed".
TextResult<Model> load_pack(std::string_view document) {
    using R = TextResult<Model>;
    json::ParseOptions opts;
    // A key written twice in one object is no error; the later value counts.
    opts.duplicate_keys = json::DuplicateKeys::LastWins;
    json::ParseResult parsed = json::parse(document, opts);
    if (!parsed.ok()) return R::fail(parsed.error().describe());
    const json::Value& doc = parsed.value();

    Model model;
    // An alias into `model`, so everything stored through it leaves with the return at the end.
    Pack& pack = model.pack;

    const json::Value& kinds = member(doc, "kinds");
    if (!kinds.is_object()) return R::fail("no kinds");
    for (const json::Member& m : kinds.members()) {
        auto k = read_kind(m.key, m.value);
        if (!k.ok()) return R::fail(k.take_error());
        pack.kinds.insert_or_assign(m.key, k.take());
    }

    const json::Value& relations = member(doc, "relations");
    if (!relations.is_array()) return R::fail("no relations");
    for (const json::Value& rel : relations.items()) {
        auto f = formula_from_json(rel);
        if (!f.ok()) return R::fail(f.take_error());
        pack.formulas.push_back(f.take());
    }

    for (const json::Value& pv : member(doc, "procedures").items()) {
        auto p = read_procedure(pv);
        if (!p.ok()) return R::fail(p.take_error());
        pack.procedures.push_back(p.take());
    }

    for (const json::Member& m : member(doc, "labels").members()) {
        const json::Array* pair = m.value.if_array();
        // A label must be an array of exactly two entries; others are skipped without failing the
        // load. An entry that is not a string becomes empty, so ["x", 3] is stored as the pair "x"
        // and "".
        if (!pair || pair->size() != 2) continue;
        auto text = [](const json::Value& x) { return x.is_string() ? *x.if_string() : std::string(); };
        pack.labels.insert_or_assign(m.key, std::make_pair(text((*pair)[0]), text((*pair)[1])));
    }
    pack.model = pack_opt_str(doc, "model");
    pack.distribution = pack_opt_str(doc, "distribution");
    pack.version = pack_opt_str(doc, "version");
    // Stored as it stands: neither "terms" nor "forms" further down is checked here, so a fault in
    // them does not stop the load.
    pack.terms = member(doc, "terms");
    auto notation = notation_from_json(member(doc, "notation"));
    if (!notation.ok()) return R::fail(notation.take_error());
    pack.notation = notation.take();
    // The lexicon first: the reading rules name its classes.
    auto lexicon = lexicon_from_json(member(doc, "lexicon"));
    if (!lexicon.ok()) return R::fail(lexicon.take_error());
    pack.lexicon = lexicon.take();
    // Takes the lexicon from `pack`, not from the reading result, which has already been emptied
    // by take().
    auto situations = situations_from_json(member(doc, "situations"), pack.lexicon);
    if (!situations.ok()) return R::fail(situations.take_error());
    pack.situations = situations.take();
    auto reading_rules = reading_rules_from_json(member(doc, "reading_rules"), pack.lexicon);
    if (!reading_rules.ok()) return R::fail(reading_rules.take_error());
    pack.reading_rules = reading_rules.take();
    auto trust = doubt_trust_from_json(member(doc, "doubt_trust"));
    if (!trust.ok()) return R::fail(trust.take_error());
    pack.doubt_trust = trust.take();
    // A capability is the key of a procedure or of a formula. The callback searches the lists
    // filled above; run any earlier, it would find them empty and refuse each closest key.
    auto not_computed = methods_not_computed_from_json(member(doc, "not_computed"), [&](std::string_view key) {
        return find_procedure(pack, key) != nullptr ||
               std::any_of(pack.formulas.begin(), pack.formulas.end(), [&](const Formula& f) { return f.key == key; });
    });
    if (!not_computed.ok()) return R::fail(not_computed.take_error());
    pack.not_computed = not_computed.take();
    for (const json::Value& f : member(doc, "forms").items()) pack.forms.push_back(f);
    return model;
}

// Searches in document order and returns the first match. Loading does not refuse repeated keys,
// so a later procedure with the same key is not reached through here. The pointer leads into
// pack.procedures and must not be kept once that list changes or the pack is gone.
const Procedure* find_procedure(const Pack& pack, std::string_view key) noexcept {
    for (const Procedure& p : pack.procedures)
        if (p.key == key) return &p;
    return nullptr;
}

// Same rules as find_procedure, over the formulas; a key used in both lists is found by each
// function in its own.
const Formula* find_formula(const Pack& pack, std::string_view key) noexcept {
    for (const Formula& f : pack.formulas)
        if (f.key == key) return &f;
    return nullptr;
}

// Null for an unknown name. Unlike the two searches above, a repeated name cannot hide a later
// entry, because loading keeps one kind per name.
const Kind* find_kind(const Pack& pack, std::string_view name) noexcept {
    auto it = pack.kinds.find(std::string(name));
    return it == pack.kinds.end() ? nullptr : &it->second;
}

}  // namespace qv
