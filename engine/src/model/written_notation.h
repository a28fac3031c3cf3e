// How a model's distributions are written in questions: their names and
// short names ("Bin", "Po"), their parameters in the written order, and the
// calculator and spreadsheet functions that compute their probabilities.
// The model brings these as data; the engine knows no distribution itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/expr_tree.h"

namespace qv {

// What a calculator's function gives: one value's probability, a lower
// tail (with or without the bound), a probability between two bounds, the
// inverse, or (spreadsheets) the density or the lower tail by a flag.
enum class CallGives { Exactly, AtMost, Below, Between, Inverse, Cumulative };

struct NotationFamily {
    std::string name;                          // as the capabilities' names say it, lower case
    std::vector<std::string> short_names;      // read only after "~" or a word such as "follows"
    std::vector<std::string> parameters;       // input symbols in the written order; empty: not written
    std::vector<std::string> parameter_kinds;  // "count" or "chance" per parameter; empty: any number
    std::string parameters_meaning;            // what the parameters must be, for the doubt
    std::vector<std::string> not_with;         // a name that also says one of these is another family's
    bool discrete = false;                     // a spreadsheet's flag then asks "at most", not "below"
    bool unnamed_tail_exactly = false;         // a capability naming no tail gives one value's probability
    bool calls_give_exactly = false;           // the same, for calculator functions only
    bool needs_its_name = false;               // its parameter's symbol is another family's too ("λ")
};

struct CalculatorCall {
    std::string name;                    // lower case, pieces joined by points ("norm.dist")
    std::string family;                  // a NotationFamily's name
    CallGives gives = CallGives::Exactly;
    std::vector<std::string> arguments;  // input symbols in order; "cum" a TRUE or FALSE flag
};

struct WrittenNotation {
    std::vector<NotationFamily> families;
    std::vector<CalculatorCall> calls;

    const NotationFamily* family(std::string_view name) const;
    const CalculatorCall* call(std::string_view name) const;
};

// Reads the model document's "notation" member; null reads as no notation.
TextResult<WrittenNotation> notation_from_json(const json::Value& v);

}  // namespace qv
