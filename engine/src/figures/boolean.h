// Recognisers for short texts that hold logic: truth values given to named
// variables ("a = 1, b = false") and boolean formulas ("(p -> q) and not r").
// Neither evaluates anything. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct AssignmentEntry {
    std::string name;
    uint32_t value_start = 0;  // byte offsets of the value as written
    uint32_t value_end = 0;
};

// 1 to 6 entries in written order, names distinct.
struct TruthAssignment {
    std::vector<AssignmentEntry> entries;
};

struct VariableOccurrence {
    uint32_t start = 0;
    uint32_t end = 0;
    std::string name;
};

struct BooleanFormula {
    std::vector<std::string> variables;  // sorted by bytes, distinct, 1 to 6
    std::vector<VariableOccurrence> occurrences;
};

std::optional<TruthAssignment> parse_truth_assignment(std::string_view text);
std::optional<BooleanFormula> parse_boolean_formula(std::string_view text);

// The truth value of an entry's value text: true, false, or none.
std::optional<bool> truth_value_text(std::string_view value);

}  // namespace qv
