// The engine's test model: a model data document and a fake native solver.
#include "model/solve_test_model.h"

#include <cmath>
#include <cstdlib>
#include <mutex>

#include "json/json.h"

namespace qv {

namespace {

// Supplies a small fixed model: a JSON text and C++ solvers for the procedures it marks native.
// test_model parses the text once, attaches test_model_solver and then hands out that same
// instance. test_model_solver picks a solver by key; the solver reads its inputs through find and
// returns named outputs with a residual. The solvers rely on the conditions, lengths and ranges
// stated in the text and do not repeat those checks. Procedure keys, input symbols, choices and
// output names appear in both the text and the code, so a change to one must be made in the other.
constexpr std::string_view kDocument = R"json({
"model": "engine-test", "distribution": "engine-test-qovarn", "version": "0.1.0",
"kinds": {
  "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1", "difference": false},
  "mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"},
  "speed": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
  "energy": {"dim": ["1","2","-2","0","0","0","0","0"], "unit": "J"},
  "temperature": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "°C"},
  "temperature_difference": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "°C", "difference": true},
  "absolute_temperature": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "K"},
  "force": {"dim": ["1","1","-2","0","0","0","0","0"], "unit": "N"},
  "acceleration": {"dim": ["0","1","-2","0","0","0","0","0"], "unit": "m/s^2"},
  "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
  "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
  "area": {"dim": ["0","2","0","0","0","0","0","0"], "unit": "m^2"}
},
"relations": [
 {"key": "newton_second_law", "name": "Newton's second law", "equation": "F = m a", "lhs": "F",
  "family": "mechanics", "dimensions_consistent": true, "assumptions": ["the mass does not change"],
  "order": ["F", "m", "a"],
  "symbols": {"F": {"kind": "force"}, "m": {"kind": "mass", "sign": "positive"}, "a": {"kind": "acceleration"}},
  "forms": {
    "F": [{"form": {"*": [{"s": "m"}, {"s": "a"}]}, "terms": [], "bounded_terms": []}],
    "m": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "a"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
    "a": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "m"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "F"}, {"*": [{"n": -1}, {"s": "m"}, {"s": "a"}]}], "residual_bounded": []},

 {"key": "weight", "name": "Weight", "equation": "W = m g", "lhs": "W", "dimensions_consistent": true,
  "requires": ["near_earth_surface"], "order": ["W", "m", "g"],
  "symbols": {"W": {"kind": "force", "desc": "weight"}, "m": {"kind": "mass", "sign": "positive"},
              "g": {"kind": "acceleration", "desc": "gravitational acceleration", "sign": "positive",
                    "default": {"value": 9.80665, "unit": "m/s^2", "assumption": "standard gravity"}}},
  "forms": {
    "W": [{"form": {"*": [{"s": "m"}, {"s": "g"}]}, "terms": [], "bounded_terms": []}],
    "m": [{"form": {"*": [{"s": "W"}, {"^": [{"s": "g"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
    "g": [{"form": {"*": [{"s": "W"}, {"^": [{"s": "m"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "W"}, {"*": [{"n": -1}, {"s": "m"}, {"s": "g"}]}], "residual_bounded": []},

 {"key": "projectile_height", "name": "Height of a thrown object", "equation": "h = v t - g t^2 / 2", "lhs": "h",
  "dimensions_consistent": true, "assumptions": ["no air resistance"], "order": ["h", "v", "t", "g"],
  "symbols": {"h": {"kind": "length", "desc": "height"}, "v": {"kind": "speed", "desc": "launch speed"},
              "t": {"kind": "time", "desc": "time of flight", "sign": "positive"},
              "g": {"kind": "acceleration", "desc": "gravitational acceleration", "sign": "positive",
                    "default": {"value": "9.80665", "unit": "m/s^2", "assumption": "standard gravity"}}},
  "forms": {
    "h": [{"form": {"+": [{"*": [{"s": "v"}, {"s": "t"}]},
                          {"*": [{"q": [-1, 2]}, {"s": "g"}, {"^": [{"s": "t"}, {"n": 2}]}]}]},
           "terms": [], "bounded_terms": []}],
    "v": [{"form": {"*": [{"+": [{"s": "h"}, {"*": [{"q": [1, 2]}, {"s": "g"}, {"^": [{"s": "t"}, {"n": 2}]}]}]},
                          {"^": [{"s": "t"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
    "g": [{"form": {"*": [{"n": 2}, {"+": [{"*": [{"s": "v"}, {"s": "t"}]}, {"*": [{"n": -1}, {"s": "h"}]}]},
                          {"^": [{"s": "t"}, {"n": -2}]}]}, "terms": [], "bounded_terms": []}],
    "t": [{"form": {"*": [{"+": [{"s": "v"}, {"^": [{"+": [{"^": [{"s": "v"}, {"n": 2}]},
                                                       {"*": [{"n": -2}, {"s": "g"}, {"s": "h"}]}]}, {"q": [1, 2]}]}]},
                          {"^": [{"s": "g"}, {"n": -1}]}]},
           "variants": [{"*": [{"n": 2}, {"s": "h"},
                               {"^": [{"+": [{"s": "v"}, {"*": [{"n": -1}, {"^": [{"+": [{"^": [{"s": "v"}, {"n": 2}]},
                                      {"*": [{"n": -2}, {"s": "g"}, {"s": "h"}]}]}, {"q": [1, 2]}]}]}]}, {"n": -1}]}]}],
           "terms": [], "bounded_terms": []},
          {"form": {"*": [{"+": [{"s": "v"}, {"*": [{"n": -1}, {"^": [{"+": [{"^": [{"s": "v"}, {"n": 2}]},
                                      {"*": [{"n": -2}, {"s": "g"}, {"s": "h"}]}]}, {"q": [1, 2]}]}]}]},
                          {"^": [{"s": "g"}, {"n": -1}]}]},
           "variants": [{"*": [{"n": 2}, {"s": "h"},
                               {"^": [{"+": [{"s": "v"}, {"^": [{"+": [{"^": [{"s": "v"}, {"n": 2}]},
                                      {"*": [{"n": -2}, {"s": "g"}, {"s": "h"}]}]}, {"q": [1, 2]}]}]}, {"n": -1}]}]}],
           "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "h"}, {"*": [{"n": -1}, {"s": "v"}, {"s": "t"}]},
                     {"*": [{"q": [1, 2]}, {"s": "g"}, {"^": [{"s": "t"}, {"n": 2}]}]}],
  "residual_bounded": []},

 {"key": "exponential_growth", "name": "Exponential growth", "equation": "N = N0 exp(r)", "lhs": "N",
  "dimensions_consistent": true, "order": ["N", "N0", "r"],
  "symbols": {"N": {"kind": "number", "desc": "final amount", "sign": "positive"},
              "N0": {"kind": "number", "desc": "initial amount"}, "r": {"kind": "number", "desc": "growth exponent"}},
  "forms": {
    "N": [{"form": {"*": [{"s": "N0"}, {"f": "exp", "a": [{"s": "r"}]}]}, "terms": [], "bounded_terms": []}],
    "N0": [{"form": {"*": [{"s": "N"}, {"f": "exp", "a": [{"*": [{"n": -1}, {"s": "r"}]}]}]},
            "terms": [], "bounded_terms": []}],
    "r": [{"form": {"f": "log", "a": [{"*": [{"s": "N"}, {"^": [{"s": "N0"}, {"n": -1}]}]}]},
           "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"f": "log", "a": [{"s": "N"}]}, {"*": [{"n": -1}, {"f": "log", "a": [{"s": "N0"}]}]},
                     {"*": [{"n": -1}, {"s": "r"}]}],
  "residual_bounded": []},

 {"key": "length_difference", "name": "Difference of two lengths", "equation": "d = a - b", "lhs": "d",
  "dimensions_consistent": true, "order": ["d", "a", "b"],
  "symbols": {"d": {"kind": "length", "desc": "difference"}, "a": {"kind": "length", "desc": "first length"},
              "b": {"kind": "length", "desc": "second length"}},
  "forms": {
    "d": [{"form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, "terms": [], "bounded_terms": []}],
    "a": [{"form": {"+": [{"s": "d"}, {"s": "b"}]}, "terms": [], "bounded_terms": []}],
    "b": [{"form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "d"}]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "a"}]}, {"s": "b"}], "residual_bounded": []},

 {"key": "square_side", "name": "Side of a square", "equation": "A = s^2", "lhs": "A",
  "dimensions_consistent": true, "order": ["A", "s"],
  "symbols": {"A": {"kind": "area", "desc": "area"}, "s": {"kind": "length", "desc": "side", "sign": "positive"}},
  "forms": {
    "A": [{"form": {"^": [{"s": "s"}, {"n": 2}]}, "terms": [], "bounded_terms": []}],
    "s": [{"form": {"^": [{"s": "A"}, {"q": [1, 2]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "A"}, {"*": [{"n": -1}, {"^": [{"s": "s"}, {"n": 2}]}]}], "residual_bounded": []},

 {"key": "heating", "name": "Temperature after heating", "equation": "T2 = T1 + dT", "lhs": "T2",
  "dimensions_consistent": true, "order": ["T2", "T1", "dT"],
  "symbols": {"T2": {"kind": "absolute_temperature", "desc": "final temperature"},
              "T1": {"kind": "absolute_temperature", "desc": "starting temperature"},
              "dT": {"kind": "temperature_difference", "desc": "temperature rise"}},
  "forms": {
    "T2": [{"form": {"+": [{"s": "T1"}, {"s": "dT"}]}, "terms": [], "bounded_terms": []}],
    "T1": [{"form": {"+": [{"s": "T2"}, {"*": [{"n": -1}, {"s": "dT"}]}]}, "terms": [], "bounded_terms": []}],
    "dT": [{"form": {"+": [{"s": "T2"}, {"*": [{"n": -1}, {"s": "T1"}]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "T2"}, {"*": [{"n": -1}, {"s": "T1"}]}, {"*": [{"n": -1}, {"s": "dT"}]}],
  "residual_bounded": []}
],
"labels": {"speed of the object": ["speed", "input"], "force": ["force", "plain"], "weight": ["force", "plain"],
           "mass": ["mass", "plain"], "acceleration": ["acceleration", "plain"], "length": ["length", "plain"],
           "how high": ["length", "plain"], "area": ["area", "plain"],
           "temperature": ["absolute_temperature", "plain"], "amount": ["number", "plain"]},
"terms": {"context": [{"phrase": "on earth", "tag": "near_earth_surface"}],
          "implied": [{"phrase": "dropped", "kind": "speed", "role": "plain", "value": 0, "unit": "m/s"}],
          "unsupported": ["air resistance"], "sign": ["downward"], "refine": ["approximately"]},
"forms": [{"q": "A 3 kg object moves at 4 m/s. What is its kinetic energy?", "outcome": "SOLVED",
           "key": "kinetic_energy", "inputs": {"m": "3 kg", "v": "4 m/s"}}],
"procedures": [
 {"key": "kinetic_energy", "name": "Kinetic energy", "method": "E = m v^2 / 2", "primary": "E",
  "topic": "mechanics", "native": false,
  "structured_example": "solve('kinetic_energy', m='3 kg', v='4 m/s')",
  "assumptions": ["the speed is far below the speed of light"],
  "inputs": [
    {"symbol": "m", "kind": "mass", "meaning": "mass of the object", "type": "number"},
    {"symbol": "v", "kind": "speed", "meaning": "speed of the object", "type": "number"}],
  "outputs": [
    {"symbol": "E", "kind": "energy", "meaning": "kinetic energy of the object",
     "expr": {"*": [{"q": [1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}}],
  "conditions": [{"text": "m > 0", "diff": {"s": "m"}, "op": ">"}],
  "equations": [{"lhs": {"*": [{"n": 2}, {"s": "E"}]}, "rhs": {"*": [{"s": "m"}, {"s": "v"}, {"s": "v"}]}}]},

 {"key": "temperature_change", "name": "Temperature after warming", "method": "T2 = T1 + dT",
  "primary": "T2", "native": false,
  "structured_example": "solve('temperature_change', T1='20 °C', dT='5 °C')",
  "inputs": [
    {"symbol": "T1", "kind": "temperature", "meaning": "starting temperature"},
    {"symbol": "dT", "kind": "temperature_difference", "meaning": "temperature rise"}],
  "outputs": [{"symbol": "T2", "kind": "absolute_temperature", "meaning": "final temperature",
               "expr": {"+": [{"s": "T1"}, {"s": "dT"}]}}],
  "equations": [{"lhs": {"s": "T2"}, "rhs": {"+": [{"s": "T1"}, {"s": "dT"}]}}]},

 {"key": "lambert_solve", "name": "Solve w e^w = x", "method": "w = W(x)", "primary": "w", "native": false,
  "structured_example": "solve('lambert_solve', x=1)",
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the right-hand side", "type": "number"}],
  "outputs": [
    {"symbol": "w", "kind": "number", "meaning": "principal solution", "expr": {"f": "LambertW", "a": [{"s": "x"}]}}],
  "conditions": [{"text": "x >= -1/e", "diff": {"+": [{"s": "x"}, {"n": 0.36787944117144233}]}, "op": ">="}],
  "equations": [{"lhs": {"*": [{"s": "w"}, {"f": "exp", "a": [{"s": "w"}]}]}, "rhs": {"s": "x"}}]},

 {"key": "square_root", "name": "Square root", "method": "r = x^(1/2)", "primary": "r", "native": false,
  "structured_example": "solve('square_root', x=2)",
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the number"}],
  "outputs": [{"symbol": "r", "kind": "number", "meaning": "square root", "expr": {"^": [{"s": "x"}, {"n": 0.5}]}}]},

 {"key": "decay", "name": "Decay factor", "method": "y = exp(-x)", "primary": "y", "native": false,
  "structured_example": "solve('decay', x=3)",
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the exponent"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "remaining fraction",
               "expr": {"f": "exp", "a": [{"*": [{"n": -1}, {"s": "x"}]}]}}]},

 {"key": "off_by_one", "name": "Inconsistent relation", "method": "y = x", "primary": "y", "native": false,
  "structured_example": "solve('off_by_one', x=3)",
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the number"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "the copy", "expr": {"s": "x"}}],
  "equations": [{"lhs": {"s": "y"}, "rhs": {"+": [{"s": "x"}, {"n": 1}]}}]},

 {"key": "sum_three", "name": "Sum of three numbers", "method": "s = a + b + c", "primary": "s", "native": false,
  "structured_example": "solve('sum_three', a=1, b=2, c=3)",
  "inputs": [
    {"symbol": "a", "kind": "number", "meaning": "first number"},
    {"symbol": "b", "kind": "number", "meaning": "second number"},
    {"symbol": "c", "kind": "number", "meaning": "third number"},
    {"symbol": "d", "kind": "number", "meaning": "an unused extra", "required": false},
    {"symbol": "mode", "kind": "number", "meaning": "a label", "type": "choice", "choices": ["plain", "Fancy"],
     "required": false},
    {"symbol": "v", "kind": "number", "meaning": "a list", "type": "vector", "required": false}],
  "outputs": [{"symbol": "s", "kind": "number", "meaning": "the sum",
               "expr": {"+": [{"s": "a"}, {"s": "b"}, {"s": "c"}]}}]},

 {"key": "constant", "name": "A constant", "method": "k = 42", "primary": "k", "native": false,
  "inputs": [], "outputs": [{"symbol": "k", "kind": "number", "meaning": "the answer", "expr": {"n": 42}}]},

 {"key": "missing_expression", "name": "Output without expression", "primary": "y", "native": false,
  "inputs": [], "outputs": [{"symbol": "y", "kind": "number", "meaning": "nothing", "expr": null}]},

 {"key": "combinations", "name": "Combinations", "method": "C(n, k) = n! / (k! (n - k)!)", "primary": "ways",
  "native": true, "structured_example": "solve('combinations', n=5, k=2)",
  "inputs": [
    {"symbol": "n", "kind": "integer", "meaning": "number of items", "type": "number"},
    {"symbol": "k", "kind": "integer", "meaning": "items chosen", "type": "number"}],
  "outputs": [{"symbol": "ways", "kind": "number", "meaning": "number of ways"}],
  "conditions": [{"text": "n >= k", "diff": {"+": [{"s": "n"}, {"*": [{"n": -1}, {"s": "k"}]}]}, "op": ">="},
                 {"text": "k >= 0", "diff": {"s": "k"}, "op": ">="}]},

 {"key": "text_tools", "name": "Text tools", "method": "case mapping", "primary": "result", "native": true,
  "structured_example": "solve('text_tools', s='abc', case='upper')",
  "inputs": [
    {"symbol": "s", "kind": "number", "meaning": "the text", "type": "text", "min_length": 1, "max_length": 20},
    {"symbol": "case", "kind": "number", "meaning": "upper or lower", "type": "choice",
     "choices": ["upper", "lower", "Title"]},
    {"symbol": "reverse", "kind": "number", "meaning": "reverse the text", "type": "boolean", "required": false}],
  "outputs": [{"symbol": "result", "kind": "number", "meaning": "the changed text"},
              {"symbol": "length", "kind": "number", "meaning": "its length in bytes"}]},

 {"key": "vector_stats", "name": "Vector statistics", "method": "mean = sum / n", "primary": "mean",
  "native": true, "structured_example": "solve('vector_stats', x=[1, 2, 3])",
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "the values", "type": "vector", "min_length": 2},
             {"symbol": "repeat", "kind": "number", "meaning": "copies", "type": "integer", "min": 1, "max": 1e3,
              "required": false}],
  "outputs": [{"symbol": "mean", "kind": "number", "meaning": "mean of the values"},
              {"symbol": "total", "kind": "number", "meaning": "sum of the values"},
              {"symbol": "values", "kind": "number", "meaning": "the values repeated"}]},

 {"key": "matrix_info", "name": "Matrix information", "method": "trace", "primary": "trace", "native": true,
  "structured_example": "solve('matrix_info', a=[[1, 2], [3, 4]])",
  "inputs": [{"symbol": "a", "kind": "number", "meaning": "the matrix", "type": "matrix"}],
  "outputs": [{"symbol": "rows", "kind": "number", "meaning": "number of rows"},
              {"symbol": "cols", "kind": "number", "meaning": "number of columns"},
              {"symbol": "trace", "kind": "number", "meaning": "sum of the diagonal"}]},

 {"key": "graph_weight", "name": "Graph weight", "method": "sum of edge weights", "primary": "total",
  "native": true, "structured_example": "solve('graph_weight', g='A-B 4; B-C 2')",
  "inputs": [{"symbol": "g", "kind": "number", "meaning": "the edges", "type": "edges", "min_length": 1}],
  "outputs": [{"symbol": "edges", "kind": "number", "meaning": "number of edges"},
              {"symbol": "total", "kind": "number", "meaning": "total weight"},
              {"symbol": "nodes", "kind": "number", "meaning": "the nodes"}]},

 {"key": "probe", "name": "Solver probe", "method": "as told", "primary": "value", "native": true,
  "structured_example": "solve('probe', r=0)", "assumptions": ["none", "really none"],
  "inputs": [{"symbol": "r", "kind": "number", "meaning": "the residual to report"},
             {"symbol": "mode", "kind": "number", "meaning": "what to answer", "type": "choice",
              "choices": ["normal", "invalid", "unhandled", "list", "text", "huge"], "required": false}],
  "outputs": [{"symbol": "note", "kind": "number", "meaning": "a note"},
              {"symbol": "other", "kind": "energy", "meaning": "a declared output the solver never gives"},
              {"symbol": "value", "kind": "energy", "meaning": "the value"}]},

 {"key": "plain_vector", "name": "Vector without a solver", "primary": "y", "native": false,
  "inputs": [{"symbol": "x", "kind": "number", "meaning": "values", "type": "vector"}],
  "outputs": [{"symbol": "y", "kind": "number", "meaning": "zero", "expr": {"n": 0}}]}
]
})json";

// Used for computed numbers and listed vector entries. AsZero makes a negative zero come out as
// plain zero, so an entry of -0.0 in a vector is answered as 0.
json::Value num(double x) { return json::Value::from_double(x, json::NegativeZero::AsZero); }

// Gives null for an input that was not stated. The solvers dereference the result directly for
// required inputs and test it first for optional ones, so making an input optional in the document
// means adding a test in its solver. The pointer refers into the map and lasts no longer than the
// map's entry.
const CoercedInput* find(const ProcedureInputs& in, const char* symbol) {
    auto it = in.find(symbol);
    return it == in.end() ? nullptr : &it->second;
}

// Builds the count factor by factor instead of dividing factorials, which would grow far larger
// than the result. After step i the product is the number of ways to choose i from n - k + i, a
// whole number. For n = 5 and k = 2 it goes from 1 to 1 * 4 / 1 = 4 and then to 4 * 5 / 2 = 10.
// With k = 0 the loop does not run and the answer is 1.
ProcedureAnswer solve_combinations(const ProcedureInputs& in) {
    // Both inputs are required and have type number in the document, hence as_number and no null
    // test. Its conditions n >= k and k >= 0 keep the factors below positive.
    const double n = find(in, "n")->as_number(), k = find(in, "k")->as_number();
    // Checked before the loop, and because k is at most n it also limits the loop to 60 steps. The
    // message speaks for the whole request and names no input separately.
    if (n > 60) return ProcedureAnswer::invalid_input("n must be at most 60");
    double ways = 1.0;
    // The multiplication must come before the division. For n = 5 and k = 3 the last step is 6 * 5
    // / 3, which is exactly 10, while 5 / 3 taken first would be rounded. The counter is a double
    // to match n and k; whole numbers this small are exact, so the comparison with k is too.
    for (double i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
    // Rounding removes a fraction that the divisions may have left. The residual 0.0 tells
    // check_result to accept the value, as there are no equations here to measure it against.
    return ProcedureAnswer::solved({{"ways", num(std::round(ways))}}, 0.0);
}

// Changes the case first, then reverses if asked, and reports the length of the result. The text
// abc with case upper and reverse set gives CBA and length 3.
ProcedureAnswer solve_text_tools(const ProcedureInputs& in) {
    // A copy, since the letters are changed in place and the inputs are const. The case choice
    // below is not changed, so a reference is enough.
    std::string s = find(in, "s")->as_text();
    const std::string& c = find(in, "case")->as_text();
    for (char& ch : s) {
        // Lower and upper case letters lie 32 apart in ASCII: a is 97 and A is 65. The range tests
        // leave digits, signs and the bytes of non-ASCII characters alone. A choice other than
        // upper or lower leaves the text as it is.
        if (c == "upper" && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        if (c == "lower" && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    }
    // A missing reverse input counts as false. The reversal goes byte by byte.
    if (const CoercedInput* r = find(in, "reverse"); r && r->as_boolean()) s = std::string(s.rbegin(), s.rend());
    // Taken before s is moved into the result below, after which its size could no longer be
    // relied on. It counts bytes, as the document says of this output.
    const auto length = static_cast<int64_t>(s.size());
    return ProcedureAnswer::solved({{"result", json::Value(std::move(s))}, {"length", json::Value(length)}}, 0.0);
}

// Sums the vector once for total and mean, then lists its values repeat times. For x = [1, 2, 3]
// and repeat = 2 it gives total 6, mean 2 and the values 1, 2, 3, 1, 2, 3.
ProcedureAnswer solve_vector_stats(const ProcedureInputs& in) {
    const std::vector<double>& x = find(in, "x")->as_vector();
    // One copy is the default when repeat is not stated. The document limits a stated value to
    // between 1 and 1000, which bounds the length of the list built below.
    int64_t repeat = 1;
    if (const CoercedInput* r = find(in, "repeat")) repeat = r->as_integer();
    double total = 0.0;
    for (double v : x) total += v;
    json::Value values = json::Value::array();
    // The outer loop counts copies, so the whole vector is repeated in order rather than each
    // entry next to itself.
    for (int64_t i = 0; i < repeat; ++i)
        for (double v : x) values.push_back(num(v));
    // Mean and total describe the vector as given and do not depend on repeat. The division needs
    // a vector that is not empty, which the document secures with a minimum length of 2.
    return ProcedureAnswer::solved(
        {{"mean", num(total / static_cast<double>(x.size()))}, {"total", num(total)}, {"values", std::move(values)}},
        0.0);
}

// Reports the shape of the matrix and, when it is square, the sum of its diagonal. For [[1, 2],
// [3, 4]] that is 2 rows, 2 columns and trace 1 + 4 = 5.
ProcedureAnswer solve_matrix_info(const ProcedureInputs& in) {
    const CoercedInput::Matrix& a = find(in, "a")->as_matrix();
    // front() needs at least one row. The first row stands for the width of the whole matrix, so
    // the rows must be equally long for the diagonal below to stay in range.
    const size_t rows = a.size(), cols = a.front().size();
    // Stays a default value when the matrix is not square; the trace output is still listed, so an
    // answer has the same three names for any shape.
    json::Value trace;
    if (rows == cols) {
        double t = 0.0;
        for (size_t i = 0; i < rows; ++i) t += a[i][i];
        trace = num(t);
    }
    // The casts give json::Value a fixed integer type, since size_t is not the same type as
    // uint64_t on some platforms.
    return ProcedureAnswer::solved({{"rows", json::Value(static_cast<uint64_t>(rows))},
                                    {"cols", json::Value(static_cast<uint64_t>(cols))},
                                    {"trace", std::move(trace)}},
                                   0.0);
}

// Counts the edges, adds up their weights and lists the nodes in order of first appearance. The
// text A-B 4; B-C 2 gives 2 edges, total 6 and the nodes A, B, C.
ProcedureAnswer solve_graph_weight(const ProcedureInputs& in) {
    const std::vector<Edge>& edges = find(in, "g")->as_edges();
    json::Value total;
    // The first edge decides for the whole list, so the weights must be given for all edges or for
    // none: the loop reads the weight of each edge without testing it. front() relies on the
    // minimum length of 1 in the document. Without weights, total stays a default value.
    if (edges.front().weight) {
        double t = 0.0;
        for (const Edge& e : edges) t += *e.weight;
        total = num(t);
    }
    json::Value nodes = json::Value::array();
    // Names already listed. A linear search through a vector is enough for small test graphs; its
    // cost grows with edges times nodes.
    std::vector<std::string> seen;
    for (const Edge& e : edges) {
        // Looping over the two addresses avoids copying the names and handles u before v, which
        // fixes the node order.
        for (const std::string* n : {&e.u, &e.v}) {
            bool known = false;
            // Once a match is found, known stays true and the remaining names are no longer
            // compared.
            for (const std::string& s : seen) known = known || s == *n;
            if (!known) {
                // Recorded at once, before the other end of the same edge is looked at, so an edge
                // from A to A lists A a single time.
                seen.push_back(*n);
                nodes.push_back(*n);
            }
        }
    }
    return ProcedureAnswer::solved(
        {{"edges", json::Value(static_cast<uint64_t>(edges.size()))}, {"total", std::move(total)},
         {"nodes", std::move(nodes)}},
        0.0);
}

// Answers as told: the residual r with the value 7, or one of the other
// kinds of answer a solver can give.
ProcedureAnswer solve_probe(const ProcedureInputs& in) {
    // Goes unchanged into the solved answer as its residual, so the caller decides how
    // check_result judges it: r = 0 leads to SOLVED, r = 1 to INTERNAL_ERROR without values.
    const double r = find(in, "r")->as_number();
    // The mode is optional, and leaving it out means the same as stating normal.
    std::string mode = "normal";
    if (const CoercedInput* m = find(in, "mode")) mode = m->as_text();
    // These two modes return before a value is built, so r has no effect on them. The first
    // becomes a refusal of the inputs.
    if (mode == "invalid") return ProcedureAnswer::invalid_input("r is not acceptable");
    // native_road turns this into an internal error, the same result as for a key that
    // test_model_solver does not know.
    if (mode == "unhandled") return ProcedureAnswer::not_handled();
    // The plain answer, used as it stands in normal mode; the branches below replace it with other
    // JSON forms.
    json::Value value = json::Value(int64_t{7});
    // The list [7] is not a number, so check_result leaves the answer's single value empty, while
    // the list itself still appears among the values.
    if (mode == "list") {
        value = json::Value::array();
        value.push_back(int64_t{7});
    } else if (mode == "text") {
        // A text in place of a number, also leaving the single value empty although the run can be
        // SOLVED.
        value = json::Value("seven");
    } else if (mode == "huge") {
        // Valid as JSON number text but too large for a double, which exercises the overflow test
        // in finite_json_number. The dereference relies on the text being accepted as a number.
        value = *json::Value::from_number_text("1e999");
    }
    // The outputs differ from the declaration on purpose of the probe: value comes before note,
    // other is left out and undeclared is added. Units are found by name, so value still gets the
    // unit of energy, J, whatever its position.
    return ProcedureAnswer::solved(
        {{"value", std::move(value)}, {"note", json::Value("ok")}, {"undeclared", json::Value(true)}}, r);
}

}  // namespace

// The view refers to a constant that lives as long as the program, so callers may keep it.
std::string_view test_model_document() { return kDocument; }

// Its keys are those of the six procedures marked native in the document. A new native procedure
// needs a line here as well as its entry there. The inputs must already be checked, because the
// solvers dereference required ones without a test.
ProcedureAnswer test_model_solver(std::string_view key, const ProcedureInputs& inputs) {
    if (key == "combinations") return solve_combinations(inputs);
    if (key == "text_tools") return solve_text_tools(inputs);
    if (key == "vector_stats") return solve_vector_stats(inputs);
    if (key == "matrix_info") return solve_matrix_info(inputs);
    if (key == "graph_weight") return solve_graph_weight(inputs);
    if (key == "probe") return solve_probe(inputs);
    // Reached for a key without a solver, including the procedures that are computed from their
    // expressions.
    return ProcedureAnswer::not_handled();
}

const Model& test_model() {
    // Built once; never destroyed, so worker threads may read it until exit.
    static const Model* model = [] {
        // Parsing happens inside the initializer of a static local, which C++ runs once even when
        // several threads make the first call together; the others wait until it is done.
        auto loaded = load_pack(kDocument);
        if (!loaded.ok()) std::abort();  // the document above is part of the build
        // Not const yet, because the solver still has to be attached. The pointer becomes const
        // when it is stored in the static.
        auto* m = new Model(loaded.take());
        // Set before the model is handed out. Without it native_road would answer native
        // procedures with an internal error.
        m->native = test_model_solver;
        return m;
    }();
    // The same object on each call, so references to it and pointers into it stay valid across
    // calls.
    return *model;
}

}  // namespace qv
