// Reading a question against the model's formula capabilities, guided by
// the wording rules (`terms`) and the quantity names (`labels`) of the model
// data: the question is analysed once (wording notes, situation tags, stated
// quantities with their dimensions, the asked quantity and the label that
// names it), then each formula among the search hits is read with it.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/readings.h"
#include "ask/words.h"
#include "model/pack.h"
#include "model/units.h"
#include "search/index.h"
#include "search/scored_search.h"

namespace qv {

// At most this many search hits are examined for formula readings.
inline constexpr std::size_t kMaxFormulaHits = 40;

// One number stated in a question.
struct StatedQuantity {
    std::string text;                   // "3 kg", or the number alone
    std::vector<WeightedWord> context;  // the words around it
    Dims dims{};                        // all 0/1 without a unit
};

// What every formula reading of one question shares.
struct QuestionAnalysis {
    std::vector<std::string> notes;
    std::unordered_set<std::string> tags;
    std::vector<StatedQuantity> quantities;
    WordSet asked_words;  // normalised, without stop words
    std::optional<std::pair<std::string, std::string>> asked_label;  // (kind, role)
    std::vector<std::string> open_asked_words;                       // ascending bytes
    std::vector<std::string> question_words;
};

struct FormReadings {
    std::vector<Reading> readings;  // in search hit order
    std::vector<std::string> notes;
};

// Steps shared by all formulas. The note "the asked quantity is not named"
// is not part of it: read_with_form adds it after reading the formulas.
QuestionAnalysis analyse_question(const Model& model, Tokens tokens);

// One formula read with the analysis; nothing when it cannot read the question.
std::optional<Reading> read_formula(const Model& model, const SearchIndex& index, const QuestionAnalysis& analysis,
                                    const Formula& formula, float score);

// The formula readings of the first 40 hits, and the notes on the question.
FormReadings read_with_form(const Model& model, const SearchIndex& index, Tokens tokens,
                            const std::vector<DocumentScore>& scores);

// Whether the words of a phrase occur as a run of consecutive words.
bool phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words);

}  // namespace qv
