// The word toolkit of the question reader: where the asked clause of a
// question lies, which phrase names the asked quantity, the words around a
// stated value, and the word sets of inputs and texts.
//
// Token fields: `lower` is the token's lower-case text, `text` the text as
// written. Every function here is pure.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/answer.h"
#include "model/pack.h"
#include "search/index.h"
#include "search/tokens.h"

namespace qv {

using Tokens = std::span<const QuestionToken>;

struct WeightedWord {
    std::string word;  // normalised
    float weight = 0.0f;
};

struct QuantityPhrase {
    std::vector<std::string> head;       // at most 8 words
    std::vector<std::string> qualifier;  // at most 6 words
};

// ---- Word tables ----
// The lower-case text of the word token at i; empty past either end or for
// a token that is no word.
std::string_view lower_word_at(Tokens tokens, std::size_t i) noexcept;
// Whether a word, not empty, is one of the words listed.
bool is_one_of(std::initializer_list<std::string_view> words, std::string_view w) noexcept;
bool is_one_of(std::span<const std::string_view> words, std::string_view w) noexcept;
bool is_generic_data_word(std::string_view w) noexcept;
bool is_check_word(std::string_view w) noexcept;
bool is_phrase_stop_word(std::string_view w) noexcept;
bool is_question_verb(std::string_view w) noexcept;
bool is_leading_filler_word(std::string_view w) noexcept;
bool is_request_verb(std::string_view w) noexcept;
bool is_qualifier_word(std::string_view w) noexcept;
bool is_qualifier_filler(std::string_view w) noexcept;

// ---- Small helpers ----
std::string without_apostrophes(std::string_view w);
std::vector<std::string> split_at(std::string_view w, char sep);  // empty parts kept
bool is_word(const QuestionToken& t) noexcept;
// Whether the question says any of `words`, each as a whole word.
bool says_any_word(Tokens tokens, std::span<const std::string_view> words);
bool says_any_word(Tokens tokens, std::initializer_list<std::string_view> words);
// Whether one of the words stands at a token from `from` to `to`, both
// included (clipped to the question).
bool says_word_within(Tokens tokens, std::size_t from, std::size_t to, std::initializer_list<std::string_view> words);
// Damerau distance of at most one: "harmonc", "populaton", "standrad".
bool one_edit_apart(std::string_view a, std::string_view b);

// ---- Operations ----
// "th" in "90th": a word written right after a number, as its ordinal ending.
bool is_ordinal_suffix(Tokens tokens, std::size_t i) noexcept;
// "first" to "tenth" as 1 to 10; 0 for any other word.
std::size_t ordinal_word_value(std::string_view w) noexcept;
// "second" to "tenth": an ordinal word of a trial after the first.
bool is_later_ordinal_word(std::string_view w) noexcept;
// A month's full name, written in lower case; "may" is left out, being as
// often a verb (callers take "May" with its capital).
bool is_month_name(std::string_view w) noexcept;
std::pair<std::size_t, std::size_t> question_verb_span(Tokens tokens);
// Where the asked phrase begins: after the question verb and the request
// verbs that follow it; nothing when the question opens with a check word.
std::optional<std::size_t> asked_phrase_start(Tokens tokens);
QuantityPhrase quantity_phrase(Tokens tokens, std::size_t count, std::size_t start, std::size_t end);
std::vector<std::string> asked_quantity_words(Tokens tokens);
std::vector<WeightedWord> context_words(Tokens tokens, std::size_t count, std::size_t index, std::size_t extra);
WordSet input_words(const ProcedureInput& input);
std::vector<std::string> phrase_words(std::string_view text);
std::vector<std::string> hyphen_parts(std::string_view word);
WordSet distinctive_word_set(std::string_view text);
void add_distinctive_word(WordSet& set, std::string_view word);
// Takes words from `words` starting at `pos` (advanced past what it takes).
std::optional<std::string> next_distinctive_word(const std::vector<std::string>& words, std::size_t& pos,
                                                 const WordSet& exclusion);
std::size_t overlap_count(const WordSet& a, const WordSet& b);
bool word_in_groups(const std::vector<SearchDocument>& records, std::size_t index, std::string_view word);

// Placed inputs: symbol -> value.
using PlacedInputs = std::unordered_map<std::string, InputValue>;
std::vector<const ProcedureInput*> unfilled_list_inputs(const std::vector<ProcedureInput>& inputs,
                                                        const PlacedInputs& placed);
std::vector<const ProcedureInput*> unfilled_number_inputs(const std::vector<ProcedureInput>& inputs,
                                                          const PlacedInputs& placed);
std::vector<const ProcedureInput*> unfilled_choice_inputs(const std::vector<ProcedureInput>& inputs,
                                                          const PlacedInputs& placed);

// Ascending byte order, stable.
bool bytes_before(std::string_view a, std::string_view b) noexcept;
void sort_text_refs(std::vector<std::string_view>& texts);

// ---- Word alignment ----
struct Alignment {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> open_rows;
    std::vector<std::size_t> open_columns;
};
using WeightMap = std::map<std::string, float, std::less<>>;
float context_score(const std::vector<WeightedWord>& words, const WordSet& set, const WeightMap& weights);
Alignment align_words(const std::vector<std::vector<float>>& matrix, float ratio);

// ---- The asked output ----
// The last word of the head of the quantity a text names ("the sample
// standard deviation" -> "deviation"), normalised; empty when it names none.
std::string last_head_word(std::string_view text);

std::optional<std::string> read_asked_output(const Procedure& procedure, Tokens tokens);

// Whether the negation at token i ("without failing", "no failures") says the
// absence of the event whose absence the capability's main result measures
// (a reliability, a survival).
bool negates_own_event(const Pack& pack, const Procedure& procedure, Tokens tokens, std::size_t i);
bool says_none_of_counted_events(const Procedure& procedure, Tokens tokens, std::size_t i);
// Whether "without" at token i names the second of two groups, the first said "with" it.
bool without_names_later_group(Tokens tokens, std::size_t i, bool one_sided);
// Whether the negation at token i says nothing drawn is put back, beside a
// capability of sampling without replacement.
bool negates_putting_back(const Procedure& procedure, Tokens tokens, std::size_t i);

// "fires on the 4th turn and not before": beside a capability of the trial a
// success first comes on, "not before" at the clause's end restates that trial.
bool restates_success_on_trial(const Procedure& procedure, Tokens tokens, std::size_t i);
// "a spread that isn't thrown off by the outlier", "I don't want the normal
// spread figure": beside a capability made to be robust, the negation asks
// for just what it gives.
bool asks_robust_figure(const Procedure& procedure, Tokens tokens, std::size_t i);

// "23 out of 245 kids came without a coat. Last term it was 41 of 260":
// "without" in the clause of the first count, said of neither group again,
// describes what both counts count.
bool without_describes_counted_event(const Procedure& procedure, Tokens tokens, std::size_t i);

// "you shouldn't just average the speeds", "it isn't simply 56": the naive
// working is set aside, which turns round no event of the question.
bool sets_aside_naive_working(Tokens tokens, std::size_t i);

// Whether the negation at token i sets another method against the asked one
// (", not range based", "rather than a t-test", "instead of the median").
bool opens_contrast(Tokens tokens, std::size_t i);

// Whether word i stands in the words such a contrast excludes.
bool excluded_by_contrast(Tokens tokens, std::size_t i);

}  // namespace qv
