// Truth tables and Karnaugh maps: how an answer depends on logic stated in
// text inputs, either truth values given to named variables ("p = 1, q = 0")
// or boolean formulas ("p and not q"). The figure never evaluates logic
// itself: it re-solves the capability with other texts and reads the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/boolean.h"
#include "figures/budget.h"
#include "figures/records.h"

namespace qv {

struct TruthCell {
    bool present = false;
    double value = 0.0;
};

// One column of a table: exactly 2^k cells in row order (a shorter list
// leaves the remaining rows absent).
struct TruthColumn {
    std::string name;
    std::vector<TruthCell> cells;
};

// One request input of declared type "text" with its text.
struct TextInput {
    std::string symbol;
    std::string text;
};

// One text input that is a boolean formula.
struct FormulaInput {
    std::string symbol;
    std::string text;
    std::vector<VariableOccurrence> occurrences;
};

// The request inputs, in order, declared "text" and with a text form.
std::vector<TextInput> text_inputs(const PlanContext& ctx);
// The first `limit` text inputs that are formulas; others are passed over.
std::vector<FormulaInput> formula_inputs(const std::vector<TextInput>& texts, std::size_t limit);

// Row r of n variables: bit i is (r >> (n - 1 - i)) & 1, most significant first.
std::vector<int> row_bits(unsigned n, uint64_t r);
std::string bits_text(uint64_t r, unsigned n);
// i XOR (i >> 1): the order of a Karnaugh map's rows and columns.
inline uint64_t gray(uint64_t i) noexcept { return i ^ (i >> 1); }
// The bit of a variable by name; 0 for a name that is not a variable.
int variable_bit(const std::vector<std::string>& variables, const std::vector<int>& bits, std::string_view name);
// The formula text with every occurrence replaced by the true or false text.
std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<int>& bits,
                                 std::string_view true_text, std::string_view false_text);
// An assignment's value rewritten for a bit in the style it was written in
// ("1" -> "0", "T" -> "F", "True" -> "False", "TRUE" -> "FALSE").
std::string assignment_value_text(std::string_view old, int bit);
// The assignment text with each entry's value set from the row's bits.
std::string assignment_row_text(std::string_view text, const TruthAssignment& a, const std::vector<int>& bits);

// The two bodies: a table of the variables' bits and the columns (up to
// four variables), and a Karnaugh map of one column's cells (five or six).
// More than six variables draw the note alone.
inline constexpr std::size_t kMaxTruthVariables = 6;
std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                             std::optional<uint64_t> ringed, std::string_view note);
std::string karnaugh_map_body(const std::vector<std::string>& variables, const std::vector<TruthCell>& cells,
                              std::optional<uint64_t> ringed, std::string_view note);

}  // namespace qv
