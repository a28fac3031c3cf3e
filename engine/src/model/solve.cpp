// Finding a capability and reading a procedure's stated inputs: numbers with
// their units into SI values, every other type through input coercion, then
// the required inputs, whole-number kinds and domain checks.
#include "model/solve.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/coerce.h"
#include "model/coerce_text.h"
#include "model/formula.h"
#include "model/number_readers.h"
#include "model/units.h"
#include "text/number.h"

namespace qv {

namespace {

// Stands for a domain check that has no usable value: each comparison used there is false for NaN,
// so the check fails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A decimal number, or a signed inf, infinity or nan in any letter case.
std::optional<double> read_general_number(std::string_view s) {
    if (is_decimal_text(s)) return parse_float_text(s);
    std::string_view body = s;
    // The sign is dropped only to compare the word; the parse below still gets the full text, so
    // "-inf" keeps its sign.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
    std::string low;
    for (char c : body) low += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (low == "inf" || low == "infinity" || low == "nan") return parse_float_text(s);
    return std::nullopt;
}

std::optional<double> read_number_text(std::string_view text) {
    // White space is dropped wherever it stands, so "1 000" reads as 1000 and "3 / 4" as 0.75.
    std::string compact;
    compact.reserve(text.size());
    bool letter = false;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = utf8::next(text, pos);
        if (utf8::is_white_space(c)) continue;
        // The letters e and E are let through because an exponent such as "1e3" needs them.
        if (c < 0x80 ? (text_util::is_ascii_letter(c) && c != 'e' && c != 'E') : text_util::is_alphabetic(c))
            letter = true;
        compact.append(text.substr(start, pos - start));
    }
    // Comes before the letter test, because either half may be a word such as "inf"; the caller
    // refuses a result that is not finite. Only the first slash splits: "1/2/3" leaves "2/3" as
    // the denominator, which is no number, so the text is refused.
    if (const size_t slash = compact.find('/'); slash != std::string::npos) {
        auto num = read_general_number(std::string_view(compact).substr(0, slash));
        auto den = read_general_number(std::string_view(compact).substr(slash + 1));
        if (!num || !den || *den == 0) return std::nullopt;
        return *num / *den;
    }
    if (letter || !is_decimal_text(compact)) return std::nullopt;
    return parse_float_text(compact);
}

std::string kind_words(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

Answer not_a_number(std::string_view symbol, const InputValue& value) {
    return outcome_answer(std::string(kInvalidInput),
                          std::string(symbol) + "=" + quoted_text(value) + " is not a number.");
}

// A number stated for a measured quantity, in SI units; or the answer that
// refuses it.
std::variant<double, Answer> read_measured(std::string_view symbol, const InputValue& value, const Kind& kind) {
    // A bare number takes the kind's own unit, so it goes through the same conversion as one
    // written with that unit.
    auto q = split_quantity_text(value, kind.unit);
    if (!q) return cannot_read_with_unit(symbol, value, kind);
    UnitResult u = parse_unit(q->unit);
    if (!u.ok()) return cannot_read_with_unit(symbol, value, kind);
    // Compares dimensions and not unit names, so another unit of the same dimension is accepted
    // and converted below.
    if (!same_dimension(u.value().dim, kind.dim))
        return outcome_answer(std::string(kInvalidInput), std::string(symbol) + " is a " + kind_words(kind.name) +
                                                               ": its unit must be like " + kind.unit + ", not '" +
                                                               q->unit + "'.");
    // Scale first, then offset. With a scale of 1 and an offset of 273.15, a stated 20 becomes
    // 293.15; for a kind of differences it stays 20, since an offset cancels out between two
    // values.
    double v = q->number * u.value().scale;
    if (!kind.difference) v += u.value().offset;
    return v;
}

bool domain_check_holds(const DomainCheck& c, const Bindings& bindings) {
    double x = kNaN;
    auto r = eval_value(c.diff, bindings);
    // Rounding may leave a tiny imaginary part, so one within 1e-12 of the real part's size is
    // ignored, with 1 as the smallest size: a real part of 5 allows 5e-12, one of 0.01 allows
    // 1e-12. Anything larger, or a failed evaluation, leaves x as NaN.
    if (r.ok() && std::fabs(r.value().im) <= 1e-12 * std::fmax(std::fabs(r.value().re), 1.0)) x = r.value().re;
    if (c.op == ">") return x > 0;
    if (c.op == "<") return x < 0;
    if (c.op == ">=") return x >= 0;
    if (c.op == "<=") return x <= 0;
    // Values within 1e-12 of zero count as zero here, so 1e-13 fails the check. The other
    // operators compare exactly.
    if (c.op == "!=") return std::fabs(x) > 1e-12;
    return false;
}

void set_number(ProcedureRun& run, const std::string& symbol, double v) {
    // The insertion reports true only for a new symbol. An input stated twice therefore takes the
    // later value but keeps its first place, and is listed once.
    if (run.bindings.insert_or_assign(symbol, v).second) run.number_order.push_back(symbol);
    // Numbers are stored here as well as in the bindings, because the search for missing inputs
    // looks only at `inputs`.
    run.inputs.insert_or_assign(symbol, CoercedInput::number(v));
}

}  // namespace

// Reads a number for an input without a unit. JSON true and false count as 1 and 0, and other JSON
// values are refused.
std::optional<double> read_plain_number(const InputValue& value) {
    switch (value.kind()) {
    case InputValue::Kind::Float: return value.as_float();
    case InputValue::Kind::Int: return static_cast<double>(value.as_int());
    case InputValue::Kind::Json:
        if (const bool* b = value.as_json().if_bool()) return *b ? 1.0 : 0.0;
        return std::nullopt;
    case InputValue::Kind::Text: return read_number_text(value.as_text());
    }
    return std::nullopt;
}

// Splits "3 m/s" into 3 and "m/s". The unit is returned as written and not checked; `unit` is used
// when the value has none.
std::optional<QuantityText> split_quantity_text(const InputValue& value, std::string_view unit) {
    switch (value.kind()) {
    case InputValue::Kind::Int: return QuantityText{static_cast<double>(value.as_int()), std::string(unit)};
    case InputValue::Kind::Float: return QuantityText{value.as_float(), std::string(unit)};
    case InputValue::Kind::Json: return std::nullopt;
    case InputValue::Kind::Text: break;
    }
    const std::string& t = value.as_text();
    size_t pos = 0;
    // Steps by whole characters, not bytes, as white space may be a multi-byte character. `next`
    // runs ahead so that `pos` stops at the start of the first other character.
    while (pos < t.size()) {
        size_t next = pos;
        if (!utf8::is_white_space(utf8::next(t, next))) break;
        pos = next;
    }
    const size_t start = pos;
    const size_t length = scan_decimal(t, start);
    // The number has to come first: a text that starts with a unit or a word is refused.
    if (length == 0) return std::nullopt;
    pos = start + length;
    auto number = parse_float_text(std::string_view(t).substr(start, length));
    if (!number) return std::nullopt;
    std::string_view rest = utf8::trim(std::string_view(t).substr(pos));
    return QuantityText{*number, rest.empty() ? std::string(unit) : std::string(rest)};
}

Answer cannot_read_with_unit(std::string_view symbol, const InputValue& value, const Kind& kind) {
    return outcome_answer(std::string(kInvalidInput), "cannot read " + std::string(symbol) + "=" +
                                                          quoted_text(value) + ": give a number and a unit of " +
                                                          kind_words(kind.name) + " (e.g. '3 " + kind.unit + "').");
}

namespace {

// Moved out, not assigned over: assigning an empty text keeps the buffer.
void let_go(InputValue& value) {
    // The local takes over the buffer and frees it on leaving the scope.
    InputValue gone = std::move(value);
}

// run_procedure; with `spent` (the same vector as `inputs`, given up by the
// caller) each coerced input is let go once read, so that a long list's text
// is not held beside its numbers while the procedure runs.
Answer run_procedure_on(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs,
                        std::vector<NamedInput>* spent) {
    const Procedure* proc = find_procedure(model.pack, key);
    if (!proc) return outcome_answer(std::string(kInvalidInput), "unknown capability '" + clipped_text(key) + "'");
    ProcedureRun run;
    run.procedure = proc;

    // Goes by index because `spent` is the same vector: the index reaches the entry that can be
    // changed, while `stated` is a read-only view of it.
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        const NamedInput& stated = inputs[index];
        const ProcedureInput* decl = nullptr;
        for (const ProcedureInput& d : proc->inputs)
            if (d.symbol == stated.symbol) { decl = &d; break; }
        // A symbol that is not declared ends the call instead of being skipped, so a misspelt
        // optional input cannot pass unnoticed. The answer lists every input the procedure takes,
        // with its meaning.
        if (!decl) {
            std::string takes;
            for (const ProcedureInput& d : proc->inputs) {
                if (!takes.empty()) takes += ", ";
                takes += d.symbol + " (" + d.meaning + ")";
            }
            return outcome_answer(std::string(kInvalidInput), "'" + clipped_text(stated.symbol) + "' is not an input of " +
                                                                  proc->key + ". It takes: " + takes + ".");
        }
        if (decl->type.empty() || decl->type == "number") {
            // A null kind means a plain number without a unit. That covers inputs declared as
            // "number" and kinds the pack does not hold.
            const Kind* kind = decl->kind == "number" ? nullptr : find_kind(model.pack, decl->kind);
            // A number written beyond the doubles is named as written.
            if (auto written = beyond_range_text(stated.value))
                return outcome_answer(std::string(kInvalidInput),
                                      beyond_range_message(stated.symbol, clipped_text(*written)) + ".");
            double v;
            if (!kind) {
                auto x = read_plain_number(stated.value);
                if (!x) return not_a_number(stated.symbol, stated.value);
                v = *x;
            } else {
                auto r = read_measured(stated.symbol, stated.value, *kind);
                if (auto* a = std::get_if<Answer>(&r)) return std::move(*a);
                v = std::get<double>(r);
            }
            // A NaN or an infinity ("nan/1", "inf/2", a JSON 1e999) would reach
            // the compute body and could come back as a plausible answer.
            if (auto m = non_finite_number_message(stated.symbol, stated.value, v))
                return outcome_answer(std::string(kInvalidInput), *m + ".");
            set_number(run, stated.symbol, v);
            continue;
        }
        // Tested before the coercion, so a procedure without a native solver refuses such an input
        // whatever its value is.
        if (decl->type != "choice" && !proc->native)
            return outcome_answer(std::string(kInvalidInput),
                                  stated.symbol + ": a " + decl->type + " input is not supported by this build.");
        // Coercion ends in one of three ways: a message, a wrong form or a value. The value is
        // taken only after the other two are ruled out.
        CoerceResult c = coerce_inputs(*decl, stated.value);
        if (c.is_message()) return outcome_answer(std::string(kInvalidInput), c.message() + ".");
        if (c.is_wrong_form())
            return outcome_answer(std::string(kInvalidInput), stated.symbol + ": expected a " + decl->type +
                                                                  ", got " + quoted_text(stated.value) + ".");
        // The text is copied before the next statement moves the value away; swapping the two
        // would store a moved-from text.
        if (c.value().kind() == CoercedInput::Kind::Text)
            run.text_inputs.insert_or_assign(stated.symbol, c.value().as_text());
        run.inputs.insert_or_assign(stated.symbol, std::move(c.value()));
        // Has to be the last use of the stated value, because the refusals above quote it. Number
        // inputs have left the loop body by then and keep theirs.
        if (spent) let_go((*spent)[index].value);
    }

    std::vector<const ProcedureInput*> missing;
    // An optional input that was left out stays absent; its default is not filled in here.
    for (const ProcedureInput& d : proc->inputs)
        if (d.required && !run.inputs.contains(d.symbol)) missing.push_back(&d);
    if (!missing.empty()) {
        std::string symbols, meanings;
        // All missing inputs are named in one answer, so the user can supply them together: for a
        // and b it reads "needs a, b (meaning of a; meaning of b)".
        for (const ProcedureInput* d : missing) {
            if (!symbols.empty()) { symbols += ", "; meanings += "; "; }
            symbols += d->symbol;
            meanings += d->meaning;
        }
        return outcome_answer(std::string(kNeedsInput), proc->key + " needs " + symbols + " (" + meanings +
                                                            "). Example: " + proc->structured_example + ".");
    }

    // Follows the order in which the inputs were stated, not declared. It is built before the
    // checks below because their refusals carry these values.
    for (const std::string& s : run.number_order) run.si.push_back(SiValue{s, run.bindings.at(s)});

    for (const ProcedureInput& d : proc->inputs) {
        if (d.kind != "integer") continue;
        auto it = run.bindings.find(d.symbol);
        // An optional whole number that was not stated has nothing to check.
        if (it == run.bindings.end()) continue;
        const double v = it->second;
        // 3.0 passes and 2.5 does not; the comparison is exact, without a tolerance.
        if (std::isnan(v) || v != std::trunc(v))
            return invalid_input_answer(*proc, run.si, d.symbol + " must be a whole number");
    }

    // Checked in the order of the model data, and the first that fails gives the answer. All
    // numbers are bound by now, so a condition may compare several inputs.
    for (const DomainCheck& c : proc->domain_checks)
        if (!domain_check_holds(c, run.bindings))
            return invalid_input_answer(*proc, run.si, "the condition " + c.text + " does not hold for these inputs");

    return compute_procedure(model, std::move(run));
}

}  // namespace

// Procedures are looked up before formulas, so a key that both hold is answered by the procedure.
Answer solve(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs,
             const std::optional<std::string>& target) {
    // Procedures always answer for their primary output; the target only
    // matters to formulas.
    if (find_procedure(model.pack, key)) return run_procedure(model, key, inputs);
    if (const Formula* f = find_formula(model.pack, key)) return answer_formula(model, *f, inputs, target);
    return outcome_answer(std::string(kInvalidInput), "unknown capability '" + clipped_text(key) + "'");
}

// For a caller that gives up its inputs: a procedure may then empty them while it reads, so the
// vector must not be used for its values afterwards.
Answer solve(const Model& model, std::string_view key, std::vector<NamedInput>&& inputs,
             const std::optional<std::string>& target) {
    if (find_procedure(model.pack, key)) return run_procedure_on(model, key, inputs, &inputs);
    // The cast selects the overload that only reads: formulas and unknown keys leave the inputs as
    // they were.
    return solve(model, key, static_cast<const std::vector<NamedInput>&>(inputs), target);
}

// Passing null for `spent` leaves the caller's inputs unchanged.
Answer run_procedure(const Model& model, std::string_view key, const std::vector<NamedInput>& inputs) {
    return run_procedure_on(model, key, inputs, nullptr);
}

}  // namespace qv
