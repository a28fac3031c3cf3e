// Running a procedure whose inputs were read and checked: through the
// model's native solver, or by evaluating its output expressions and
// checking them against its equations; then the result check that decides
// between SOLVED and INTERNAL_ERROR.
#include <cmath>
#include <limits>

#include "model/solve.h"

namespace qv {

namespace {

// Turns a procedure run with checked inputs into an Answer. compute_procedure chooses a road by
// the procedure's native flag: native_road calls the model's solver, expression_road evaluates the
// declared output expressions. Refusals and internal errors return early; otherwise both roads
// hand their values and a residual to check_result, which shows the values if the residual is at
// most 1e-9. The solver reports its own residual, while the expression road measures one by
// putting the outputs back into the equations. Both move run.si out at the end, so a run serves
// for one answer.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The smallest positive normal double. A result below it in size may be an underflow rather than a
// true zero, so expression_road looks closer at such results.
constexpr double kMinNormal = 2.2250738585072014e-308;

// The double of a JSON number whose text reads as a finite double.
std::optional<double> finite_json_number(const json::Value& v) {
    const json::Number* n = v.if_number();
    if (!n) return std::nullopt;
    const json::DoubleRead d = n->read_double();
    // A JSON number can be valid text and still exceed a double, such as 1e999; it then counts as
    // no number.
    if (d.range == json::Range::Overflow || !std::isfinite(d.value)) return std::nullopt;
    return d.value;
}

const ProcedureOutput* declared_output(const Procedure& p, std::string_view symbol) {
    for (const ProcedureOutput& o : p.outputs)
        if (o.symbol == symbol) return &o;
    return nullptr;
}

// "{key} needs rate or mean ({meaning}; {meaning}). Example: {example}."
Answer needs_one_of_answer(const Procedure& proc, const std::vector<std::string>& wanted) {
    std::string symbols, meanings;
    for (const std::string& w : wanted) {
        // Tested before the symbol is added, so separators come between entries: rate and mean
        // give "rate or mean".
        if (!symbols.empty()) { symbols += " or "; meanings += "; "; }
        symbols += w;
        for (const ProcedureInput& d : proc.inputs)
            if (d.symbol == w) meanings += d.meaning;
    }
    return outcome_answer(std::string(kNeedsInput),
                          proc.key + " needs " + symbols + " (" + meanings + "). Example: " + proc.structured_example + ".");
}

Answer native_road(const Model& model, ProcedureRun& run) {
    const Procedure& proc = *run.procedure;
    if (!model.native) return internal_error_answer();
    ProcedureAnswer pa = model.native(proc.key, run.inputs);
    switch (pa.kind) {
    case ProcedureAnswer::Kind::InvalidInput:
        // A refusal that names an input is tied to that input; otherwise it concerns the inputs as
        // a whole.
        if (!pa.input.empty()) return input_refusal_answer(proc, run.si, pa.input, std::move(pa.message));
        return invalid_input_answer(proc, run.si, std::move(pa.message));
    case ProcedureAnswer::Kind::NotHandled: return internal_error_answer();
    case ProcedureAnswer::Kind::NeedsInput: return needs_one_of_answer(proc, pa.wanted);
    case ProcedureAnswer::Kind::Solved: break;
    }
    // The list keeps the solver's order and names, not those of the declaration.
    std::vector<AnswerValue> values = output_answer_values(std::move(pa.outputs), proc, model);
    return check_result(proc, std::move(values), std::move(run.si), run.number_order, pa.residual, run.bindings,
                        run.text_inputs, model);
}

// |z| without intermediate overflow.
double modulus(const Cx& z) { return std::hypot(z.re, z.im); }

Answer expression_road(const Model& model, ProcedureRun& run) {
    const Procedure& proc = *run.procedure;
    std::vector<AnswerValue> values;
    // Outputs are computed from the inputs alone, so an expression cannot refer to another output.
    for (const ProcedureOutput& out : proc.outputs) {
        if (!out.expr) return internal_error_answer();
        auto r = eval_value(*out.expr, run.bindings);
        if (!r.ok() || !std::isfinite(r.value().re) || !std::isfinite(r.value().im)) return internal_error_answer();
        const Cx z = r.value();
        // Rounding may leave a tiny imaginary part: up to 1e-12, or 1e-12 of the real part when
        // that exceeds 1 in size. The square root of -4 has imaginary part 2 and is refused.
        if (std::fabs(z.im) > 1e-12 * std::fmax(std::fabs(z.re), 1.0))
            return invalid_input_answer(proc, run.si, out.symbol + " has no real value for these inputs");
        // exp(-800) evaluates to 0 as a double, but its decimal exponent is about -347.4, so the
        // message says 1e-348. Without a finite exponent below -307 the value is kept.
        if (std::fabs(z.re) < kMinNormal) {
            auto e = decimal_exponent(*out.expr, run.bindings);
            if (e && std::isfinite(*e) && *e < -307.0) {
                return invalid_input_answer(
                    proc, run.si,
                    "with these inputs, " + out.symbol + " comes out at about 1e" +
                        std::to_string(static_cast<long long>(std::floor(*e))) +
                        ", smaller than the smallest number this program can represent (about 1e-308): it is "
                        "effectively zero");  // the builder adds the full stop
            }
        }
        // Adding 0.0 turns a negative zero into zero.
        values.push_back(AnswerValue{out.symbol, json::Value::from_double(z.re + 0.0), kind_unit(model, out.kind)});
    }

    // A copy, because check_result later lists the given inputs from run.bindings. An output with
    // the same symbol as an input replaces it here.
    Bindings extended = run.bindings;
    for (const AnswerValue& v : values)
        extended.insert_or_assign(v.name, finite_json_number(v.value).value_or(kNaN));
    // Holds the worst ratio over the equations. A procedure without equations keeps 0 and passes.
    double residual = 0.0;
    for (const Equation& eq : proc.equations) {
        auto lhs = eval_value(eq.lhs, extended);
        auto rhs = eval_value(eq.rhs, extended);
        if (!lhs.ok() || !rhs.ok()) {
            // An equation that cannot be evaluated fails the run, since no later ratio can exceed
            // infinity.
            residual = kInf;
            continue;
        }
        const Cx l = lhs.value(), r = rhs.value();
        const double d = modulus(Cx{l.re - r.re, l.im - r.im});
        const double s = modulus(l) + modulus(r);
        // Relative to the size of both sides, but absolute when they sum to less than 1. Sides 3
        // and 4 give 1 / 7, far above the limit.
        const double ratio = d / std::fmax(s, 1.0);
        if (ratio > residual) residual = ratio;  // a NaN ratio is ignored
    }
    return check_result(proc, std::move(values), std::move(run.si), run.number_order, residual, run.bindings,
                        run.text_inputs, model);
}

}  // namespace

Answer compute_procedure(const Model& model, ProcedureRun run) {
    if (run.procedure->native) return native_road(model, run);
    return expression_road(model, run);
}

std::string kind_unit(const Model& model, std::string_view kind) {
    // Needed because a pack may give this kind a unit text such as "1", which must not appear in
    // answers.
    if (kind == "number") return {};
    const Kind* k = find_kind(model.pack, kind);
    return k ? k->unit : std::string();
}

std::vector<AnswerValue> output_answer_values(std::vector<OutputValue> outputs, const Procedure& procedure,
                                              const Model& model) {
    std::vector<AnswerValue> values;
    values.reserve(outputs.size());
    for (OutputValue& o : outputs) {
        // Looked up before the name is moved away below. An undeclared output is kept, with the
        // unit of an empty kind name.
        const ProcedureOutput* decl = declared_output(procedure, o.name);
        std::string unit = kind_unit(model, decl ? std::string_view(decl->kind) : std::string_view());
        values.push_back(AnswerValue{std::move(o.name), std::move(o.value), std::move(unit)});
    }
    return values;
}

Answer check_result(const Procedure& procedure, std::vector<AnswerValue> values, std::vector<SiValue> si,
                    const std::vector<std::string>& number_order, double residual, const Bindings& bindings,
                    const std::unordered_map<std::string, std::string>& text_inputs, const Model& model) {
    const ProcedureOutput* primary_decl = declared_output(procedure, procedure.primary);
    const std::string primary_kind = primary_decl ? primary_decl->kind : std::string();
    std::optional<double> primary;
    // Must run before values is moved into the answer. A primary output that is a list, a text or
    // too large leaves primary empty, which does not by itself fail the run.
    for (const AnswerValue& v : values) {
        if (v.name == procedure.primary) {
            primary = finite_json_number(v.value);
            break;
        }
    }
    const bool solved = residual <= 1e-9;  // false for NaN

    Answer a;
    a.outcome = std::string(solved ? kSolved : kInternalError);
    if (!solved) a.message = "I computed a value but it did not pass the checks, so I am not showing it.";
    if (solved) a.value = primary;
    a.unit = kind_unit(model, primary_kind);
    a.solved_for = procedure.primary;
    a.target = procedure.primary;
    a.si = std::move(si);
    if (solved) a.values = std::move(values);
    if (!procedure.outputs.empty()) a.phrase = procedure.outputs.front().meaning;
    a.name = procedure.name;
    a.equation = procedure.method;
    a.assumptions = procedure.assumptions;

    for (const std::string& s : number_order) {
        std::string unit;
        for (const ProcedureInput& in : procedure.inputs)
            if (in.symbol == s) { unit = kind_unit(model, in.kind); break; }
        auto it = bindings.find(s);
        a.given.push_back(GivenValue{s, std::move(unit), it == bindings.end() ? kNaN : it->second, {}});
    }
    // The map is unordered, so the order of these entries is unspecified. NaN fills the number
    // field of a text input.
    for (const auto& [symbol, text] : text_inputs) a.given.push_back(GivenValue{symbol, {}, kNaN, text});
    return a;
}

}  // namespace qv
