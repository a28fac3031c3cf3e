// Reading a question against one procedure capability: which stated values
// go to which inputs, which output is asked for, and every doubt that keeps
// the reading from being solved as it stands.
#pragma once

#include <optional>

#include "ask/readings.h"
#include "ask/words.h"
#include "model/pack.h"
#include "search/index.h"

namespace qv {

Reading read_question(const Model& model, const SearchIndex& index, const Procedure& procedure, Tokens tokens);

// Whether an input's kind has a dimension in the model.
bool input_is_dimensional(const Model& model, const ProcedureInput& input);

// A written choice of a two-way choice input, with the token of the negation
// that turns it to the other choice when one does.
struct NegatedChoice {
    const ProcedureInput* input;
    std::size_t choice;
    std::optional<std::size_t> negation;
};
std::vector<NegatedChoice> negated_choices(const Procedure& procedure, Tokens tokens);

}  // namespace qv
