// The loaded model data: kinds, procedures, formulas, labels, documented
// question forms and wording terms, plus the model's optional native solver.
// Built once from the model data document and read-only afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/json.h"
#include "model/coerced_input.h"
#include "model/expr_tree.h"
#include "model/reading_rules.h"
#include "model/methods_not_computed.h"
#include "model/units.h"
#include "model/lexicon.h"
#include "model/situations.h"
#include "model/doubt_trust.h"
#include "model/written_notation.h"

namespace qv {

// ---- Records of the model data ----

struct Kind {
    std::string name;
    std::string unit;   // as written; not parsed at load time
    Dims dim{};         // kg, m, s, A, K, mol, cd, rad
    bool difference = false;  // a kind of differences: no unit offset is added
};

// A "min" or "max" of an input: its value and the text messages show.
struct InputBound {
    double value = 0.0;
    std::string text;
};

struct ProcedureInput {
    std::string symbol;
    std::string kind;
    std::string meaning;
    // The meaning lowered once at load when it is plain ASCII (else empty):
    // the reader searches it for words on every reading.
    std::string meaning_lower;
    std::string type;  // the coercion rule; empty means a number
    bool required = true;
    std::vector<std::string> choices;
    std::optional<InputBound> min;
    std::optional<InputBound> max;
    std::optional<uint64_t> min_length;
    std::optional<uint64_t> max_length;
    // "default": what the model's solver uses when the input is left out (a
    // text or a number as written); absent for none.
    std::optional<json::Value> default_value;
};

struct ProcedureOutput {
    std::string symbol;
    std::string kind;
    std::string meaning;
    std::optional<ExprNode> expr;  // for procedures that are not native
};

// A check on the inputs of a procedure that is not native (the model data's
// "conditions"): `diff` compared with 0 by `op`; `text` names it in the message.
struct DomainCheck {
    std::string text;
    ExprNode diff;
    std::string op;  // ">", "<", ">=", "<=" or "!="
};

struct Equation {
    ExprNode lhs;
    ExprNode rhs;
};

struct Procedure {
    std::string key;
    std::string name;
    std::string method;
    std::string primary;  // symbol of the primary output
    std::string topic;
    std::string structured_example;
    bool native = false;
    std::vector<ProcedureInput> inputs;
    std::vector<ProcedureOutput> outputs;
    std::vector<DomainCheck> domain_checks;  // "conditions"
    std::vector<Equation> equations;
    std::vector<std::string> assumptions;
    std::vector<std::string> keywords;
    std::vector<std::string> templates;
    std::vector<std::string> questions;
};

// ---- Formula capabilities ----

struct SymbolDefault {
    double value = 0.0;
    std::string unit;
    std::optional<std::string> assumption;
    std::vector<std::string> unless;
};

struct FormulaSymbol {
    std::string name;
    std::string kind;
    std::string role = "plain";
    std::string sign = "any";
    std::string desc;
    std::optional<SymbolDefault> default_value;
};

struct FormulaForm {
    ExprNode form;
    std::optional<ExprNode> alt;
    std::vector<ExprNode> variants;
    std::vector<ExprNode> terms;
    std::vector<ExprNode> bounded_terms;
};

struct Formula {
    std::string key;
    std::string name;
    std::string equation;
    std::string lhs;
    std::string family;
    std::vector<FormulaSymbol> symbols;
    std::vector<std::string> assumptions;
    std::vector<std::string> requires_tags;
    std::vector<std::string> excludes;
    std::vector<std::string> examples;
    bool dimensions_consistent = false;
    std::unordered_map<std::string, std::vector<FormulaForm>> forms;
    std::vector<ExprNode> residual_terms;
    std::vector<ExprNode> residual_bounded;
};

// ---- The pack and the model ----

using KindMap = std::unordered_map<std::string, Kind>;
// Label text to (kind, role).
using LabelMap = std::unordered_map<std::string, std::pair<std::string, std::string>>;

struct Pack {
    std::string model;
    std::string distribution;
    std::string version;
    std::vector<Formula> formulas;
    std::vector<Procedure> procedures;
    std::vector<json::Value> forms;  // kept as parsed, for the question reader
    json::Value terms;               // kept as parsed; null when missing
    KindMap kinds;
    LabelMap labels;
    WrittenNotation notation;  // how its distributions are written; empty when none
    ReadingRules reading_rules;  // how the reader tells its capabilities apart; empty when none
    Lexicon lexicon;           // its words by class, with their forms; empty when none
    Situations situations;     // situations described without a method's name; empty when none
    DoubtTrust doubt_trust;    // the reader's record per kind of doubt; empty when none
    std::vector<MethodNotComputed> not_computed;  // methods known by name and not computed
};

// The inputs of one native call, coerced, by symbol.
using ProcedureInputs = std::unordered_map<std::string, CoercedInput>;

// One named output of a native procedure.
struct OutputValue {
    std::string name;
    json::Value value;
};

// What a native solver answers.
struct ProcedureAnswer {
    enum class Kind : uint8_t { Solved, InvalidInput, NotHandled, NeedsInput };
    Kind kind = Kind::NotHandled;
    std::vector<OutputValue> outputs;  // Solved, in the order of the compute result
    double residual = 0.0;             // Solved: 0 when both runs agree; NaN when the check failed
    std::string message;               // InvalidInput
    std::string input;                 // InvalidInput caused by this one input (empty: by none alone)
    std::vector<std::string> wanted;   // NeedsInput: inputs of which one is to be given

    static ProcedureAnswer solved(std::vector<OutputValue> outs, double residual) {
        ProcedureAnswer a; a.kind = Kind::Solved; a.outputs = std::move(outs); a.residual = residual; return a;
    }
    static ProcedureAnswer invalid_input(std::string message) {
        ProcedureAnswer a; a.kind = Kind::InvalidInput; a.message = std::move(message); return a;
    }
    // A refusal that one input causes: the message is worded for that input
    // and shown after its name, as a refusal of its reading would be.
    static ProcedureAnswer invalid_input_of(std::string input, std::string message) {
        ProcedureAnswer a = invalid_input(std::move(message)); a.input = std::move(input); return a;
    }
    static ProcedureAnswer not_handled() { return ProcedureAnswer{}; }
    static ProcedureAnswer needs_input(std::vector<std::string> one_of) {
        ProcedureAnswer a; a.kind = Kind::NeedsInput; a.wanted = std::move(one_of); return a;
    }
};

using NativeSolver = std::function<ProcedureAnswer(std::string_view key, const ProcedureInputs& inputs)>;

// Whether the words of a question the reader reads only in part belong to
// another subject far more than to this model's questions.
using OtherSubjectCheck = std::function<bool(std::string_view question)>;

struct Model {
    Pack pack;
    NativeSolver native;              // empty when the model has none
    OtherSubjectCheck other_subject;  // empty when the model has none
};

// ---- Loading ----

// Reads a model data document into a Model without a native solver, or
// gives the text of the first failure ("no kinds", "no relations", "bad
// dimension of {}", the expression reader's texts, or the JSON reader's
// message with " at line {} column {}").
TextResult<Model> load_pack(std::string_view document);

// One relation of the document as a formula capability, or the text of the
// first failure: "no symbols", "{key}: bad default", "cannot parse float
// from empty string", "invalid float literal", "no forms", "bad forms",
// "expected a list", an expression reader's text, or an "order" entry that
// names no symbol.
TextResult<Formula> formula_from_json(const json::Value& relation);

// Member readers shared with the formula reader. A value that is not an
// object has no members.
std::string pack_opt_str(const json::Value& v, std::string_view member);
std::vector<std::string> pack_str_list(const json::Value& v, std::string_view member);
TextResult<std::vector<ExprNode>> pack_list(const json::Value& v, std::string_view member);

// ---- Lookups (first match in document order; byte-exact keys) ----

const Procedure* find_procedure(const Pack& pack, std::string_view key) noexcept;
const Formula* find_formula(const Pack& pack, std::string_view key) noexcept;
const Kind* find_kind(const Pack& pack, std::string_view name) noexcept;

// The residual check of a formula with the solved value already bound.
inline std::optional<ResidualCheck> residual_check(const Formula& f, const Bindings& b) {
    return residual_check(f.residual_terms, f.residual_bounded, b);
}

}  // namespace qv
