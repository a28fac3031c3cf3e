// A small model for the question reader's tests: a few procedures whose
// names, inputs and outputs put every rule of the reader to work, a native
// solver that answers every declared output with 1.5, and a handful of
// documented forms.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "json/json.h"
#include "model/pack.h"

namespace qv::ask_test {

// Supplies a small model, written as a JSON document, and the native solver that answers for it.
// The first call to fixture_model parses the text and attaches fixture_solver; the solver then
// looks up the asked key in that same model to learn which outputs to fill. Some entries clash on
// purpose-built ground: two forms give one question different keys, paired_t and welch_t take the
// same inputs, and the form keyed ghost has no procedure. Tests depend on the exact wording, so a
// changed name or meaning can change which reading wins or which doubts are raised.
inline constexpr std::string_view kFixtureDocument = R"json({
"model": "ask-test", "distribution": "ask-test", "version": "0.1.0",
"kinds": {
  "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
  "mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"}
},
"relations": [], "labels": {}, "terms": {},
"lexicon": {"classes": [{"name": "statistics_acronyms", "about": "a term the reader doubts, never the user's subject", "words": ["anova"]},
  {"name": "forecast_setting", "prefixes": ["coin", "dice", "deck", "toss", "roll", "draw", "random", "binomial", "poisson", "normal", "exponential", "distribut", "defect", "average", "standard", "independ", "lotter", "raffle", "exactly", "trial", "success", "percent", "test", "p-value", "fisher", "ratio", "sample", "proportion", "fraction"], "words": ["card", "cards", "die", "mean", "sd", "rate", "rates", "per", "each", "urn", "ball", "balls", "least", "most", "out", "share"]}, {"name": "forecast_setting_failure", "prefixes": ["fail"]}]},
"forms": [
  {"q": "Run the standard t test.", "outcome": "SOLVED", "key": "paired_t", "inputs": {"x": [1, 2, 3], "y": [4, 5, 6]}},
  {"q": "Run the standard t test.", "outcome": "SOLVED", "key": "welch_t", "inputs": {"x": [1, 2, 3], "y": [4, 5, 6]}},
  {"q": "Run the paired t test of the fixture.", "outcome": "SOLVED", "key": "paired_t", "inputs": {"x": [1, 2, 3], "y": [4, 5, 6]}},
  {"q": "Tell me everything.", "outcome": "NEEDS_INPUT"},
  {"q": "Tell me everything.", "outcome": "INVALID_INPUT"},
  {"q": "Calculate the arithmetic mean.", "outcome": "NEEDS_INPUT"},
  {"q": "Summon the ghost.", "outcome": "SOLVED", "key": "ghost", "inputs": {}},
  {"q": "Weigh the parcel of 3 kg.", "outcome": "SOLVED", "key": "weigh", "inputs": {"m": "3 kg"},
   "checks": [{"q": "Weigh the parcel of 4 kg.", "inputs": {"m": "4 kg"}}]},
  {"q": "Weigh the parcel of -2 kg.", "outcome": "INVALID_INPUT"}
],
"procedures": [
 {"key": "mean", "name": "Arithmetic mean", "primary": "mean", "topic": "descriptive statistics", "native": true,
  "keywords": ["average"],
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the data values", "type": "vector"}],
  "outputs": [{"symbol": "mean", "kind": "number", "meaning": "arithmetic mean"},
              {"symbol": "n", "kind": "number", "meaning": "number of values"}]},
 {"key": "binomial", "name": "Binomial probability", "primary": "prob", "topic": "probability", "native": true,
  "inputs": [{"symbol": "n", "kind": "number", "meaning": "number of trials", "type": "integer"},
             {"symbol": "p", "kind": "number", "meaning": "probability of success"},
             {"symbol": "k", "kind": "number", "meaning": "number of successes", "type": "integer"}],
  "outputs": [{"symbol": "prob", "kind": "number", "meaning": "binomial probability of the successes"}]},
 {"key": "paired_t", "name": "Paired t test", "primary": "p_value", "topic": "tests", "native": true,
  "keywords": ["before after"],
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "first measurements", "type": "vector"},
             {"symbol": "y", "kind": "number", "meaning": "second measurements", "type": "vector"},
             {"symbol": "alternative", "kind": "number", "meaning": "direction", "type": "choice",
              "choices": ["two-sided", "greater", "less"], "required": false}],
  "outputs": [{"symbol": "t", "kind": "number", "meaning": "t statistic"},
              {"symbol": "p_value", "kind": "number", "meaning": "p value of the test"}]},
 {"key": "welch_t", "name": "Two sample t test", "primary": "p_value", "topic": "tests", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "first group", "type": "vector"},
             {"symbol": "y", "kind": "number", "meaning": "second group", "type": "vector"},
             {"symbol": "alternative", "kind": "number", "meaning": "direction", "type": "choice",
              "choices": ["two-sided", "greater", "less"], "required": false}],
  "outputs": [{"symbol": "t", "kind": "number", "meaning": "t statistic"},
              {"symbol": "p_value", "kind": "number", "meaning": "p value of the test"}]},
 {"key": "ci_mean", "name": "Confidence interval for the mean", "primary": "lower", "topic": "intervals", "native": true,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the data values", "type": "vector"},
             {"symbol": "level", "kind": "number", "meaning": "confidence level", "required": false}],
  "outputs": [{"symbol": "lower", "kind": "number", "meaning": "lower confidence limit"},
              {"symbol": "upper", "kind": "number", "meaning": "upper confidence limit"}]},
 {"key": "weigh", "name": "Parcel weight", "primary": "w", "topic": "postage", "native": true,
  "inputs": [{"symbol": "m", "kind": "mass", "meaning": "mass of the parcel"}],
  "outputs": [{"symbol": "w", "kind": "number", "meaning": "weight of the parcel"}]},
 {"key": "z_proportion", "name": "Proportion z test", "primary": "z", "topic": "tests", "native": true,
  "inputs": [{"symbol": "successes", "kind": "number", "meaning": "count of successes", "type": "integer"},
             {"symbol": "trials", "kind": "number", "meaning": "count of trials", "type": "integer"},
             {"symbol": "cc", "kind": "number", "meaning": "continuity correction", "required": false}],
  "outputs": [{"symbol": "z", "kind": "number", "meaning": "z statistic of the proportion"}]},
 {"key": "lone", "name": "Lone value doubling", "primary": "twice", "topic": "arithmetic", "native": true,
  "inputs": [{"symbol": "v", "kind": "number", "meaning": "the value"}],
  "outputs": [{"symbol": "twice", "kind": "number", "meaning": "doubled amount"}]},
 {"key": "matrix_trace", "name": "Matrix trace", "primary": "trace", "topic": "matrices", "native": true,
  "inputs": [{"symbol": "a", "kind": "number", "meaning": "the matrix", "type": "matrix", "required": false},
             {"symbol": "d", "kind": "number", "meaning": "the diagonal", "type": "vector"}],
  "outputs": [{"symbol": "trace", "kind": "number", "meaning": "trace of the matrix"}]}
]
})json";

// Declared ahead because the two functions need each other: fixture_model stores this solver in
// the model, and the solver reads the model's pack.
inline ProcedureAnswer fixture_solver(std::string_view key, const ProcedureInputs&);

// Builds the model on the first call and returns the same object on every later one. Callers get
// it read-only; a test that needs other settings copies it first, as model_trusting does before it
// sets doubt_trust.
inline const Model& fixture_model() {
    // A static local is initialized once, even when several threads arrive together, so the
    // document is parsed a single time per process.
    static const Model* model = [] {
        auto loaded = load_pack(kFixtureDocument);
        if (!loaded.ok()) {
            // ADD_FAILURE records the error text but does not leave the function, so the abort
            // below still has to stop the run.
            ADD_FAILURE() << "fixture model: " << loaded.error();
            // The function returns a reference, and without a loaded pack there is no model to
            // refer to.
            std::abort();
        }
        // The object is never deleted, so references to it stay valid until the process ends, even
        // while other statics are being destroyed.
        auto* m = new Model(loaded.take());
        // The solver calls fixture_model itself, so it must not run before this initializer has
        // returned: entering a static's initialization again from within is undefined behavior.
        // Here it is only stored.
        m->native = fixture_solver;
        return m;
    }();
    return *model;
}

// Every declared output is 1.5.
inline ProcedureAnswer fixture_solver(std::string_view key, const ProcedureInputs&) {
    // The lookup goes to the shared fixture, not to the model being asked. A procedure added only
    // to a copy would not be found here, even if the copy keeps this solver.
    const Procedure* p = find_procedure(fixture_model().pack, key);
    // A key without a procedure, such as ghost, is declined rather than answered with an empty
    // list of outputs.
    if (!p) return ProcedureAnswer::not_handled();
    std::vector<OutputValue> outs;
    // Outputs follow their declared order: for mean the answer is mean = 1.5 and n = 1.5. The
    // inputs are not looked at, so a test can tell that an answer arrived but not that its values
    // were computed correctly.
    for (const ProcedureOutput& o : p->outputs) outs.push_back({o.symbol, json::Value(1.5)});
    return ProcedureAnswer::solved(std::move(outs), 0.0);
}

}  // namespace qv::ask_test
