// Formula capabilities: a relation among named quantities, solved for the
// one the user asks for. The road has three stages:
//
//   answer_formula   matches each stated name to a symbol (resolve_symbol),
//                    reads the values with their units into SI, fills in
//                    defaults, picks the target, and answers NEEDS_INPUT or
//                    INVALID_INPUT for incomplete or contradictory requests;
//   solve_formula    evaluates the model's ready-made forms for the target,
//                    polishes the value with a few Newton steps on the
//                    residual and merges what satisfies the relation;
//   formula_answer   turns a value or a FormulaFailure into the Answer.
//
// The records themselves (Formula, FormulaSymbol, FormulaForm) live in
// pack.h; formula_from_json there reads them from the model data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "model/answer.h"
#include "model/pack.h"
#include "text/result.h"

namespace qv {

// ---- Requests ----

// The symbol a user means by `name`: its symbol name; a kind with a role
// ("speed/final", an empty role meaning "plain"); a kind alone when one
// symbol has it (blanks, underscores and letter case do not matter); a label
// of the model; or a symbol's description. Nothing when the name is unknown
// or does not pick out one symbol.
std::optional<std::string> resolve_symbol(const std::vector<FormulaSymbol>& symbols, const LabelMap& labels,
                                          std::string_view name);

// The formula road of `solve`: the stated inputs and the optional target in,
// the Answer out. Never fails as a call.
Answer answer_formula(const Model& model, const Formula& formula, const std::vector<NamedInput>& inputs,
                      const std::optional<std::string>& target);

// ---- Solving ----

// Why no value was found.
struct FormulaFailure {
    enum class Kind : uint8_t {
        InputSign,            // a given value breaks its symbol's sign (value, symbol)
        Inadmissible,         // every value found breaks the target's sign (symbol, values)
        NoRealValue,          // no form gives a real value that satisfies the relation
        Ambiguous,            // two or more distinct values (symbol, values)
        OutOfRange,           // beyond the range of doubles (exponent, symbol)
        Unreliable,           // cancellation leaves no digit
        WrongSignOutOfRange,  // beyond the range, and of the wrong sign (sign, exponent, symbol)
    };
    Kind kind = Kind::NoRealValue;
    std::string symbol;          // the given symbol for InputSign, else the target
    double value = 0.0;          // InputSign: the given value
    std::vector<double> values;  // Inadmissible, Ambiguous
    double exponent = 0.0;       // OutOfRange, WrongSignOutOfRange: about log10 of the magnitude
    double sign = 1.0;           // WrongSignOutOfRange: +1.0 or -1.0
};

// A value with a bound on its absolute rounding error.
struct FormulaValue {
    double value = 0.0;
    double err = 0.0;
};

using FormulaResult = Result<FormulaValue, FormulaFailure>;

// The target computed from the given SI values. Pure; the work is bounded by
// the model data (each form is evaluated a fixed number of times and the
// Newton polish takes at most 6 rounds).
FormulaResult solve_formula(const Formula& formula, std::string_view target, const Bindings& bindings);

// ---- Answers ----

// What answer_formula hands to the answer stage.
struct FormulaRequest {
    const Formula* formula = nullptr;
    std::string target;
    Bindings bindings;                                     // given and defaulted values in SI
    std::vector<std::string> given_order;                  // first-entry order of the bound names
    std::unordered_map<std::string, std::string> shown;    // "3 km", "default: ..."
    std::vector<std::string> assumptions;
    std::vector<SiValue> si;
};

// The Answer for a result of solve_formula.
Answer formula_answer(const Model& model, const FormulaRequest& request, const FormulaResult& result);

// The sentence that explains a failure, naming the quantity in the user's
// words (without the formula's name in front).
std::string failure_message(const std::vector<FormulaSymbol>& symbols, const KindMap& kinds,
                            const FormulaFailure& failure,
                            const std::unordered_map<std::string, std::string>& shown);

// x with 4 significant digits and the symbol's unit ("2 m"; no unit for "1").
std::string value_with_unit(double x, const FormulaSymbol& symbol, const KindMap& kinds);

}  // namespace qv
