// Formula requests: stated names matched to symbols, values read with their
// units into SI, the target checked, defaults filled in, and the answers for
// requests that are incomplete or contradictory.
#include <cmath>

#include "model/coerce_text.h"
#include "model/formula.h"
#include "model/number_readers.h"
#include "model/solve.h"
#include "model/units.h"
#include "runtime/text.h"
#include "text/number.h"

namespace qv {

namespace {

// Turns a stored name into words for messages, so "flow_speed" reads "flow speed"; resolve_symbol
// uses it too, to bring typed names to one spelling.
std::string underscores_as_blanks(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

// An unknown kind gives empty text instead of a failure, so the lists and examples built from it
// can still be written.
std::string unit_of_kind(const KindMap& kinds, const std::string& kind) {
    auto it = kinds.find(kind);
    return it == kinds.end() ? std::string() : it->second.unit;
}

// "v (flow speed, m/s)", or "v (flow speed/upstream, m/s)" for a role.
std::string symbol_list(const Formula& f, const KindMap& kinds) {
    std::string out;
    for (const FormulaSymbol& s : f.symbols) {
        if (!out.empty()) out += ", ";
        out += s.name + " (" + underscores_as_blanks(s.kind) + (s.role == "plain" ? "" : "/" + s.role) + ", " +
               unit_of_kind(kinds, s.kind) + ")";
    }
    return out;
}

// The pointer leads into f.symbols and is null for a name the formula lacks. Names that come from
// resolve_symbol on the same formula are always found.
const FormulaSymbol* symbol_named(const Formula& f, std::string_view name) {
    for (const FormulaSymbol& s : f.symbols)
        if (s.name == name) return &s;
    return nullptr;
}

// The one symbol that `pred` picks; nothing when none or several do.
template <class Pred>
std::optional<std::string> only_one(const std::vector<FormulaSymbol>& symbols, Pred pred) {
    const FormulaSymbol* found = nullptr;
    for (const FormulaSymbol& s : symbols) {
        if (!pred(s)) continue;
        // A second match ends the scan at once: an ambiguous name is treated like an unknown one,
        // not settled by list order.
        if (found) return std::nullopt;
        found = &s;
    }
    if (!found) return std::nullopt;
    return found->name;
}

size_t count_if_symbols(const std::vector<FormulaSymbol>& symbols, auto pred) {
    size_t n = 0;
    for (const FormulaSymbol& s : symbols) n += pred(s) ? 1 : 0;
    return n;
}

Answer invalid(std::string message) { return outcome_answer(std::string(kInvalidInput), std::move(message)); }

}  // namespace

// Tries the ways of naming a symbol from strictest to loosest: exact name, "kind/role", kind in
// words, label, description. The order matters because a symbol's own name must win over a kind or
// label spelt the same. A name with a slash is settled in its own step and never reaches the later
// ones.
std::optional<std::string> resolve_symbol(const std::vector<FormulaSymbol>& symbols, const LabelMap& labels,
                                          std::string_view name) {
    for (const FormulaSymbol& s : symbols)
        if (s.name == name) return s.name;

    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        const std::string_view kind = name.substr(0, slash);
        // An ending slash asks for the plain role: "flow_speed/" means role "plain",
        // "flow_speed/upstream" means role "upstream". Both halves are compared exactly as typed,
        // without trimming or lowering.
        const std::string_view role = slash + 1 == name.size() ? std::string_view("plain") : name.substr(slash + 1);
        return only_one(symbols, [&](const FormulaSymbol& s) { return s.kind == kind && s.role == role; });
    }

    // Two spellings of the same text: " Flow_Speed " gives W "flow speed" for labels and
    // descriptions, and K "flow_speed" for kinds. A label key therefore has to be in lower case
    // with blanks to be found.
    const std::string W = underscores_as_blanks(text_util::lower_full(utf8::trim(name)));
    std::string K = W;
    for (char& c : K)
        if (c == ' ') c = '_';

    // With several symbols of the kind the search goes on, since a label or description may still
    // tell them apart.
    if (count_if_symbols(symbols, [&](const FormulaSymbol& s) { return s.kind == K; }) == 1)
        return only_one(symbols, [&](const FormulaSymbol& s) { return s.kind == K; });

    // A label names a kind and a role. One symbol with both is taken and several are ambiguous;
    // when none has the role, it is dropped and the formula's sole symbol of that kind is
    // accepted.
    if (auto label = labels.find(W); label != labels.end()) {
        const auto& [kind, role] = label->second;
        const size_t with_role =
            count_if_symbols(symbols, [&](const FormulaSymbol& s) { return s.kind == kind && s.role == role; });
        if (with_role == 1)
            return only_one(symbols, [&](const FormulaSymbol& s) { return s.kind == kind && s.role == role; });
        if (with_role > 1) return std::nullopt;
        return only_one(symbols, [&](const FormulaSymbol& s) { return s.kind == kind; });
    }

    // Last resort, the whole description. Empty ones are skipped so that a blank name cannot match
    // a symbol without a description.
    return only_one(symbols,
                    [&](const FormulaSymbol& s) { return !s.desc.empty() && text_util::lower_full(s.desc) == W; });
}

// Works in a fixed order: stated inputs, target, defaults, choice of the unknown, then solving;
// the first problem found becomes the answer. The target is settled after the inputs, to notice a
// quantity both given and asked for, and before the defaults, so that a default cannot fill the
// quantity to compute.
Answer answer_formula(const Model& model, const Formula& formula, const std::vector<NamedInput>& inputs,
                      const std::optional<std::string>& target) {
    const KindMap& kinds = model.pack.kinds;
    const std::string symbols = symbol_list(formula, kinds);

    FormulaRequest req;
    req.formula = &formula;
    // Keeps each name once in given_order, at its first place, while a later value replaces an
    // earlier one: v=3 followed by v=5 leaves one entry, holding 5.
    auto bind = [&](const std::string& name, double v) {
        if (req.bindings.insert_or_assign(name, v).second) req.given_order.push_back(name);
    };

    for (const NamedInput& stated : inputs) {
        auto s = resolve_symbol(formula.symbols, model.pack.labels, stated.symbol);
        if (!s)
            return invalid("'" + stated.symbol + "' is not an input of " + formula.key + ". It takes: " + symbols +
                           ".");
        const FormulaSymbol& sym = *symbol_named(formula, *s);
        const Kind* kind = find_kind(model.pack, sym.kind);
        // A kind the model data does not define gives no unit to read the
        // value with; the request is refused rather than guessed at.
        if (!kind)
            return invalid("cannot read " + stated.symbol + "=" + quoted_text(stated.value) + ": the model gives no unit for " +
                           *s + " (kind '" + sym.kind + "').");
        // A number written beyond the doubles is named as written.
        if (auto written = beyond_range_text(stated.value))
            return invalid(beyond_range_message(stated.symbol, clipped_text(*written)) + ".");
        auto q = split_quantity_text(stated.value, kind->unit);
        if (!q) return cannot_read_with_unit(stated.symbol, stated.value, *kind);
        UnitResult u = parse_unit(q->unit);
        if (!u.ok()) return cannot_read_with_unit(stated.symbol, stated.value, *kind);
        // Compares dimensions, not spellings, so kilometres are accepted for a length in metres
        // while seconds are refused.
        if (!same_dimension(u.value().dim, kind->dim))
            return invalid(stated.symbol + " is a " + underscores_as_blanks(kind->name) + ": its unit must be like " +
                           kind->unit + ", not '" + q->unit + "'.");
        // The difference flag goes along because units with an offset depend on it: 10 °C is
        // 283.15 K as a temperature but 10 K as a difference.
        bind(*s, unit_to_si(u.value(), q->number, kind->difference));
        // Keeps the value in the user's own unit, to 6 significant digits; the trim removes the
        // blank left by an empty unit.
        req.shown.insert_or_assign(
            *s, std::string(utf8::trim(format_sig(q->number, 6) + " " + q->unit)));
    }

    std::optional<std::string> chosen;
    if (target) {
        auto t = resolve_symbol(formula.symbols, model.pack.labels, *target);
        if (!t)
            return invalid("target '" + *target + "' is not a quantity of " + formula.key + ". It has: " + symbols +
                           ".");
        if (req.bindings.contains(*t)) return invalid(*t + " is given as an input and asked for as the target.");
        chosen = *t;
    }

    req.assumptions = formula.assumptions;

    // Without a target, a left-out quantity with a readable default is filled here and so is no
    // longer a candidate for computing. Naming it as the target keeps it unknown.
    for (const FormulaSymbol& s : formula.symbols) {
        if (!s.default_value || req.bindings.contains(s.name) || (chosen && *chosen == s.name)) continue;
        const SymbolDefault& d = *s.default_value;
        UnitResult u = parse_unit(d.unit);
        if (!u.ok()) continue;  // an unreadable default unit leaves the quantity unknown
        // A default is a value, never a difference: its offset is always added.
        bind(s.name, d.value * u.value().scale + u.value().offset);
        req.shown.insert_or_assign(s.name, "default: " + d.assumption.value_or(""));
        req.assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
    }

    std::vector<const FormulaSymbol*> unknowns;
    for (const FormulaSymbol& s : formula.symbols)
        if (!req.bindings.contains(s.name)) unknowns.push_back(&s);

    // A single unknown is the one to compute. With several, the formula's left-hand side is taken
    // if it is among them; otherwise nothing is chosen and the request is answered with what it
    // lacks.
    if (!chosen) {
        if (unknowns.size() == 1) chosen = unknowns.front()->name;
        else
            for (const FormulaSymbol* u : unknowns)
                if (u->name == formula.lhs) { chosen = formula.lhs; break; }
    }

    // Reached only without a target, since a target is neither bound by an input nor filled by a
    // default.
    if (unknowns.empty())
        return invalid("every quantity of " + formula.key +
                       " is given; leave out the one to compute (or pass target=).");

    std::string missing;
    for (const FormulaSymbol* u : unknowns) {
        if (chosen && u->name == *chosen) continue;
        if (!missing.empty()) missing += ", ";
        missing += u->name + " (" + (u->desc.empty() ? u->kind : u->desc) + ", " + unit_of_kind(kinds, u->kind) + ")";
    }
    if (!chosen || !missing.empty()) {
        // The example call leaves out the chosen quantity, or the left-hand side when none was
        // chosen, and lists all the others, even those already given, so that it is complete as it
        // stands.
        const std::string& left_out = chosen ? *chosen : formula.lhs;
        std::string example;
        for (const FormulaSymbol& s : formula.symbols) {
            if (s.name == left_out) continue;
            if (!example.empty()) example += ", ";
            example += s.name + "='... " + unit_of_kind(kinds, s.kind) + "'";
        }
        return outcome_answer(std::string(kNeedsInput), formula.key + " needs " + missing + ". Example: solve(" +
                                                            str_repr(formula.key) + ", " + example + ").");
    }

    req.target = *chosen;
    // Follows the order of binding: stated inputs first, then defaults in formula order.
    for (const std::string& name : req.given_order) req.si.push_back(SiValue{name, req.bindings.at(name)});
    const FormulaResult result = solve_formula(formula, req.target, req.bindings);
    return formula_answer(model, req, result);
}

}  // namespace qv
