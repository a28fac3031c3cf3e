// What the steps of answering a question share: the small types they
// exchange, and every check, doubt and ordering of readings by name.
#pragma once

#include "ask/ask.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include "ask/form_guided.h"
#include "ask/form_match.h"
#include "ask/pasted_tables.h"
#include "ask/written_formulas.h"
#include "ask/read_question.h"
#include "ask/readings.h"
#include "ask/values.h"
#include "ask/words.h"
#include "model/solve.h"
#include "search/expand.h"
#include "search/index.h"
#include "search/scored_search.h"

namespace qv {
namespace asking {}
using namespace asking;
}  // namespace qv

namespace qv {

namespace asking {

// Contractions stand here without their apostrophe ("cant", "dont"), so a word must have lost its
// own before it is compared with these entries. The list is wider than grammar: verbs of leaving
// out ("omit", "neglect") and words of turning direction ("clockwise") count as well, and a word
// added here is treated like a plain "not" wherever the list is used.
inline constexpr std::string_view kNegationWords[] = {
    "no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never", "arent", "except", "ignore", "rather",
    "cannot", "doesnt", "without", "neither", "instead", "neglect", "ignoring", "shouldnt", "omitting",
    "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise"};

// Sees one word with no neighbours, so it cannot tell what the word negates. Checks that depend on
// the place of the word take the tokens and a position instead.
bool is_negation(std::string_view w);

// A documented form together with the inputs matched for it. Copying an entry copies its inputs
// but shares the form, which the entry does not own.
struct MatchEntry {
    // Borrowed and without a default: the form must outlive the entry, and an entry declared
    // without an initializer holds no usable pointer here.
    const DocumentedForm* form;
    std::vector<NamedInput> inputs;
    bool exact = false;  // the form's own question, token for token
};

// Gets the inputs alone, not the forms they came from, so entries of two different forms can
// compare as the same.
bool same_inputs(const std::vector<NamedInput>& a, const std::vector<NamedInput>& b);
bool is_capability(const Model& model, std::string_view key);
std::string form_text(const Model& model, const DocumentedForm& f);
// Takes the matches by value, so the caller's list keeps its order and content whatever is done
// here. A caller that no longer needs its list can move it in.
json::Value answer_form(const Model& model, Tokens tokens, std::vector<MatchEntry> matches);
std::string quoted_list(const std::vector<std::string>& items);
// Takes the readings as const and returns nothing, so a call can be put between two ordering steps
// without changing the ranking.
void trace(const std::vector<Reading>& readings);
std::string join_keys(const std::vector<std::string>& keys, std::string_view sep = ", ");
// The flags go by position, so they must be made for the token list as it stands now. Flags made
// before another step removed tokens would point at the wrong words.
void drop_marked(std::vector<QuestionToken>& tokens, const std::vector<bool>& drop);
// A number that is no value of the problem does harm if it stays: it could be placed as an input,
// or be left over, and a reading with a stated value left over does not count as whole. This and
// the following steps edit the tokens in place, so positions found before a call may not hold
// after it.
void drop_item_numbers(std::vector<QuestionToken>& tokens);
void read_correlate_as_correlation(std::vector<QuestionToken>& tokens);
void read_pop_as_population(std::vector<QuestionToken>& tokens);
// Returns a bool where the neighbouring rewrites return nothing, so the caller can act on the
// outcome without comparing the tokens before and after.
bool read_deviations_from_the_mean_as_z_score(std::vector<QuestionToken>& tokens);
void read_at_least_one_notation(const Model& model, std::vector<QuestionToken>& tokens);
void read_percentile_short_forms(std::vector<QuestionToken>& tokens);
void drop_rounding_instructions(std::vector<QuestionToken>& tokens);
void drop_retracted_words(std::vector<QuestionToken>& tokens);

// "what does that mean for me", "... mean exactly?": words after "mean" that
// close a question of what something means, no statistic worked out.
inline constexpr std::string_view kMeaningCloses[] = {"for", "in", "on", "to", "here", "exactly", "actually"};
// "mean" is a verb as well as a statistic. In "what does that mean here" it names no result, and
// left among the tokens it could pass for the asked quantity.
void drop_verb_mean(std::vector<QuestionToken>& tokens);
std::size_t find_within(std::string_view q, char c, std::size_t from, std::size_t reach);
// Returns a new string and leaves q as it was, so a position found in q need not point at the same
// character of the result.
std::string plain_critical_subscripts(const Model& model, std::string_view q);
bool takes_a_table(const Procedure& p);
bool states_no_value(Tokens tokens);
bool says_numbers_in_words(Tokens tokens);

// The doubt a reading meets when the question names none of its results.
constexpr std::string_view kNamesNoResult = "the question does not name a result this capability gives";
// The text of kNamesNoResult also stands, word for word, in the gate's table under the kind
// "no_named_result". That line has no '*', so only an exact match fits it. If one is reworded
// without the other, doubt_kind returns empty and the evidence of every reading carrying the doubt
// falls to 0.
bool doubts_named_result(const Reading& r);
bool is_quote_mark(Tokens tokens, std::size_t i);
// Has only the message to go by, so it depends on how doubts are worded. Rewording a doubt means
// checking this as well as the gate's templates.
bool is_word_doubt(std::string_view d);

// Words that statistics shares with everyday speech. Said alone, without
// data, they show no statistics question: "the range of a car", "my average
// speed", "the power of a bulb", "a 404 error", "what time is it".
inline constexpr std::string_view kEverydayWords[] = {
    "average", "mean", "range", "mode", "median", "normal", "standard", "error", "power", "distribution",
    "sample", "test", "control", "expected", "time", "rate", "frequency", "population", "value", "number",
    "set", "size", "level", "chance", "probability", "percent", "percentage", "total", "sum", "difference",
    "ratio", "product", "square", "root", "spread", "model", "factor", "unit", "limit", "score", "run",
    "first", "third", "system", "life", "lifetime", "degree", "estimate", "effect", "design", "block", "table",
    "count", "weight", "height", "speed", "distance", "second", "minute", "hour", "day", "week", "month",
    "year", "people", "person", "amount", "price", "cost", "age", "long", "many", "much", "above", "below",
    "without", "within", "until", "need", "take", "work", "point", "lowest", "highest", "middle", "box",
    "largest", "smallest", "win", "combined", "connected", "together", "order", "way", "index", "best", "centre", "center",
    "card", "minus", "plus", "more", "less", "one", "two", "three", "yes", "true", "pair", "moving",
    "simple", "times", "far", "apart", "area", "stated", "either", "outside", "worming", "wormer", "deworming"};

const WordSet* normalized_set(std::span<const std::string_view> list);
// Expects the word already normalized, as its parameter says; a raw spelling from the question may
// miss its entry.
bool is_everyday_word(std::string_view normalized);
bool writes_subscripted_symbol_value(Tokens tokens, std::string_view symbol);
bool writes_symbol_value(Tokens tokens, std::string_view symbol);
bool states_data(Tokens tokens, const std::vector<Reading>& readings);


// "Counts" is a verb here: the answer is whether the word w counts, not a number.
bool keyword_word_counts(const SearchIndex& index, const std::string& w, const std::vector<std::string>& words, const WordSet& partners);
bool is_particle_after_verb(Tokens tokens, std::size_t k);
bool or_just_follows(Tokens tokens, std::size_t i);
bool says_phrase_in_order(Tokens tokens, const std::vector<std::string>& phrase);
bool in_everyday_phrase(const Model& model, Tokens tokens, std::size_t i);
bool says_an_everyday_phrase(const Model& model, Tokens tokens);

// Terms that other subjects and everyday life use in their own senses ("a
// budget variance", "magnetic deviation", "inverse proportion", "a motion of
// no confidence", "interval notation", "the median of a triangle", "a
// regression in the code", "a 5% tolerance", "the CPU's frequency").
inline constexpr std::string_view kTermsOfOtherSubjects[] = {
    "variance", "deviation", "variation", "proportion", "proportional", "significance", "significant", "confidence",
    "interval", "median", "regression", "tolerance", "frequency", "odds", "inverse", "constant", "decay", "survival",
    "reliability", "failure", "correlate", "expected", "estimate", "random", "most", "signed", "internal", "zero",
    "predict", "prediction", "non", "alpha", "equal", "slope", "log", "exactly", "survive", "differ", "trial", "observed",
    "relative", "fail", "arm", "claim", "claimed", "margin", "gpa", "component", "often", "residual", "rho", "coefficient"};

// This list and kEverydayWords overlap ("median", "frequency", "expected" and "estimate" are in
// both), so taking a word out of one does not free it from the other.
bool is_term_of_other_subjects(std::string_view normalized);
bool written_as_a_name(Tokens tokens, std::size_t i);
// The three flags are told apart by position only. A call ending in (tokens, false, true) sets
// terms_only and leaves strict and distinctive off, and distinctive can be set only by writing out
// the two before it.
bool says_statistics_word(const Model& model, const SearchIndex& index, Tokens tokens, bool strict = false, bool terms_only = false, bool distinctive = false);
bool names_only_inputs(const Model& model, const SearchIndex& index, Tokens tokens, const Reading& top);
bool names_no_capability_in_everyday_words(const Model& model, const SearchIndex& index, Tokens tokens, const Reading& top);
bool asks_beyond_the_capability(const Reading& top);
bool asks_to_order(Tokens tokens);
bool asks_to_solve_an_equation(Tokens tokens);
bool says_whole_name(const Model& model, Tokens tokens, const Reading& r);
bool fits_some_reading(Tokens tokens, const std::vector<Reading>& readings);
bool asks_matrix_algebra(Tokens tokens);
std::size_t thing_after_name_of(Tokens tokens, std::size_t i, const WordSet& own, const WordSet& determiners);
bool asks_statistic_of_plural_things(const Model& model, Tokens tokens, const Reading& top);
bool asks_statistic_of_one_thing(const Model& model, Tokens tokens, const Reading& top);
bool speaks_of_a_set_of_values(Tokens tokens);
bool speaks_of_another_thing(const Model& model, Tokens tokens, const Reading& top);
bool asks_statistic_of_one_thing_without_data(const Model& model, Tokens tokens, const Reading& top);
bool asks_what_someone_means(Tokens tokens);
bool says_a_lifetime_model(Tokens tokens);
bool asks_whether_a_coin_or_die_is_fair(Tokens tokens);
bool asks_how_many_to_estimate_within(Tokens tokens);
bool asks_how_many_before(Tokens tokens, std::size_t i);
bool says_a_statistical_function(const Model& model, Tokens tokens);
bool says_significance(Tokens tokens);
// values is passed by reference and can be changed whatever the returned bool is, so the caller
// needs a variable of its own and should not assume it kept its old value.
bool asks_knowledge_not_a_result(const Model& model, Tokens tokens, std::size_t& values);
bool asks_to_write_prose(Tokens tokens);
bool writes_a_list(Tokens tokens);
// Three numbers or more said in words in a row ("twelve fifteen eleven").
bool says_a_list_aloud(Tokens tokens);
bool says_name_phrase(const Model& model, Tokens tokens, const Reading& top);
bool asks_a_chance(Tokens tokens);
bool states_counts_or_a_level(Tokens tokens);
bool asks_a_count_tail(Tokens tokens);
// The caller sets the threshold, unlike says_a_list_aloud, whose three is fixed.
bool states_values(Tokens tokens, std::size_t at_least);
bool asks_a_forecast(const Model& model, Tokens tokens, bool numbers_explain_little);
bool sizes_the_thing_asked_about(Tokens tokens);
bool writes_probability_notation(Tokens tokens);
bool asks_when_a_first_success_comes(Tokens tokens);
bool asks_what_is_needed_to_reach_a_target(Tokens tokens);
bool asks_geometry_or_calculus(Tokens tokens);
bool asks_school_algebra(Tokens tokens);
bool says_a_science_word(const SearchIndex& index, Tokens tokens);
bool asks_a_circuit_value(Tokens tokens);
bool asks_a_puzzle(Tokens tokens);
bool asks_everyday_arithmetic(const Model& model, Tokens tokens);
bool asks_a_sum_or_product(const Model& model, const SearchIndex& index, Tokens tokens);
bool asks_a_betting_return(Tokens tokens);
bool states_a_chance_or_weights(Tokens tokens);
bool states_few_values_and_no_data(Tokens tokens);
bool asks_to_count_arrangements(Tokens tokens);
bool asks_to_share_in_proportion(Tokens tokens);
bool asks_an_expected_count(Tokens tokens);
// "I'll send the list of sizes tomorrow: which do we sell most?", "my
// readings are in a spreadsheet, can you find the average?": a question
// about the asker's own values that gives none yet and says they are
// elsewhere or will follow asks for the capability its words name, which
// then asks for the values. The reading's index, or kNoReading. Only the
// asker's own plural things count ("I'll send the list of guests: a seating
// plan?" is of another subject, and no reading names its result).
inline constexpr std::size_t kNoReading = static_cast<std::size_t>(-1);
// kNoReading is the largest std::size_t, not 0, since 0 is the index of the first reading. Compare
// the result with kNoReading before indexing; using it as an index reads far outside the list.
std::size_t own_values_to_follow(const Model& model, Tokens tokens, const std::vector<Reading>& readings);
// Takes the same arguments as reads_nothing but gives a text instead of a bool. asked and tokens
// must come from the same question, since both are passed and nothing in the types ties them
// together.
const char* why_reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens, const std::vector<Reading>& readings);
bool reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens, const std::vector<Reading>& readings);
bool still_before(Tokens tokens, std::size_t i);
std::pair<int, std::string> stated_side(Tokens tokens);
void doubt_the_other_bound(const Model& model, Tokens tokens, std::vector<Reading>& readings);
bool names_an_event_and_its_failure(Tokens tokens);
// Gets the side as a number and no tokens, so the question must have been searched for its side
// before this call.
void put_the_said_tail_first(const Model& model, int side, std::vector<Reading>& readings);

// Adds the doubt to every reading whose capability's name fits.
template <class NameFits>
void doubt_readings_named(const Model& model, std::vector<Reading>& readings, NameFits name_fits, const char* doubt) {
    // Goes by reference so that the doubts stay on the caller's readings. The order and the scores
    // are left alone; only the doubts grow.
    for (Reading& r : readings) {
        // The lookup can give null for a key that is not among the pack's procedures. Such a
        // reading is passed over without a doubt, and the test of p must come before name_fits
        // reads its name.
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        // Nothing checks whether the doubt is already there, so a second call adds it again. The
        // gate gathers kinds in a set, so a repeated kind of evidence 0.8 still weighs 0.8, not
        // 0.64. The text must fit one of the gate's templates, or the reading's evidence becomes
        // 0.
        if (p && name_fits(p->name)) r.doubts.push_back(doubt);
    }
}

// The model's reading rules of one stage, in their order (rule_records.cpp);
// a rule that reads a capability it did not find needs the index.
void apply_reading_rules(const Model& model, const SearchIndex* index, Tokens tokens, std::vector<Reading>& readings,
                         std::string_view stage);
bool says_class(const Model& model, Tokens tokens, std::string_view name);
// The word is passed in lower case, as the parameter's name asks; the caller does the lowering.
bool class_has_word(const Model& model, std::string_view name, std::string_view lower);
// Returns the set by value, unlike normalized_set, which hands out a pointer. Keep the result in a
// local when many tokens are tested against it.
WordSet normalized_class(const Model& model, std::string_view name);
// The words of the classes named "<kind>:<what>", each with what it stands for.
std::vector<std::pair<std::string, std::string>> words_standing_for(const Model& model, std::string_view kind);
void doubt_one_value_for_an_average(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void doubt_one_quantity_read_as_another(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void doubt_one_of_several_summaries_asked(const Model& model, Tokens tokens, std::vector<Reading>& readings);
// The value a reading placed for an input symbol, when it is a number.
std::optional<double> placed_number(const Reading& r, std::string_view symbol);
bool says_no_as_an_answer(Tokens tokens, std::size_t i);
bool names_a_cell_of_paired_answers(Tokens tokens, const Reading& r, std::size_t i);
void settle_paired_answers_asked_as_change(const Model& model, Tokens tokens, std::vector<Reading>& readings);
bool joined_negation_names_a_thing(std::string_view word);
void doubt_sampling_without_replacement_when_put_back(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void doubt_deviation_for_distances_measured(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void doubt_the_other_tail(const Model& model, Tokens tokens, std::vector<Reading>& readings);
std::vector<std::string> found_by_rare_words(const Model& model, const SearchIndex& index, const std::vector<DocumentScore>& scores, Tokens range);
// An empty optional means no such result, which differs from a result of 0. Test for presence
// first, then read the number.
std::optional<double> result_value(const Answer& a, const std::string& name);
// Receives the list itself along with the index, so it is able to add readings. Hold no reference
// or iterator into the list across the call, since growth can move its elements.
void read_sibling_named_by_doubt(const Model& model, const SearchIndex& index, Tokens tokens, std::vector<Reading>& readings);
bool doubts_within(const Reading& r, const Reading& top);
void read_frequency_table_of_leftover_values(const Model& model, const SearchIndex& index, Tokens tokens, std::vector<Reading>& readings);
// Order matters beyond display: stands_clear takes whichever reading is in front as its top. With
// scores 10 and 6 for two capabilities the first stands clear, as 6 is below 0.7 * 10 = 7. Put the
// 6 in front and it does not, as 10 is above 0.7 * 6 = 4.2.
void design_of_the_stated_size_first(std::vector<Reading>& readings);
void sibling_without_doubt_before_named_one(const Model& model, std::vector<Reading>& readings);
void undoubted_reading_first_without_values(std::vector<Reading>& readings);
// Without a lexicon this overload cannot follow the model's word classes; the next one can. The
// first argument alone decides which is called.
bool says_sigma_unknown(Tokens tokens);
bool says_sigma_unknown(const Lexicon& lexicon, Tokens tokens);
bool lacks_population_spread(const Lexicon& lexicon, Tokens tokens, std::size_t i);
void sample_deviation_when_sigma_unknown(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void sample_deviation_named(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void one_list_before_an_unstated_second(const Model& model, std::vector<Reading>& readings);
// The choice changes the answer, not just its label. A known sigma goes with the normal
// distribution, a sample's deviation with Student's t. For a mean of 10 values the two-sided 5%
// cut-offs are about 1.960 and 2.262.
void known_sigma_for_a_population_deviation(const Model& model, Tokens tokens, std::vector<Reading>& readings);
std::vector<std::string> list_labels(Tokens tokens);
// Needs only the labels and a procedure, so labels read once from the question can be tried
// against many procedures.
bool labels_name_lists_of(const Procedure& p, const std::vector<std::string>& labels);
void lists_labelled_by_input_symbols(const Model& model, const SearchIndex& index, Tokens tokens, std::vector<Reading>& readings);
// by_negation is a second result, so pass a variable and read it after the call.
int says_population_or_sample(Tokens tokens, bool& by_negation);
// The position may be 0, the first token, so test whether the optional holds a value, not whether
// the value is nonzero.
std::optional<std::size_t> negates_equal_variances(Tokens tokens);
// Equal variances lead to the pooled t-test with n1 + n2 - 2 degrees of freedom, unequal ones to
// Welch's with at most that many, so the same data can give two different results.
void settle_negated_equal_variances(const Model& model, Tokens tokens, std::vector<Reading>& readings);
// The two differ in their divisor, n or n - 1. For 2, 4 and 6 the squared distances from the mean
// add up to 8, so the variance is 8 / 3, about 2.67, as a population and 8 / 2 = 4 as a sample.
void settle_population_or_sample(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void complete_reading_of_the_asked_result_first(Tokens tokens, std::vector<Reading>& readings);
void doubtless_reading_of_the_asked_result_first(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void critical_value_of_the_named_letter(const Model& model, Tokens tokens, std::vector<Reading>& readings);
// Declared a second time, which C++ allows. Change both declarations together: if only one gets
// new parameters, the other goes on declaring a separate overload.
bool says_phrase_in_order(Tokens tokens, const std::vector<std::string>& phrase);
// Sees the reading and not the question, so the words must already be recorded in the reading when
// this is called.
std::vector<std::string> unknown_asked_words(const Reading& r);
void reading_of_a_named_keyword_first(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void reading_of_the_asked_rank_first(std::vector<Reading>& readings);
void reading_taking_many_values_before_one_taking_few(std::vector<Reading>& readings);
void reading_without_a_count_for_a_chance_first(const Model& model, std::vector<Reading>& readings);
void reading_needing_fewer_of_the_same_first(std::vector<Reading>& readings);
void complete_reading_before_one_naming_nothing(std::vector<Reading>& readings);
void reading_told_by_the_situation_first(const Model& model, Tokens tokens, std::vector<Reading>& readings);
bool writes_a_list(Tokens tokens);
// Asks about the reading's capability, while writes_a_list asks about the question; neither
// implies the other.
bool needs_a_list(const Model& model, const Reading& r);
void summaries_before_raw_data_readings(const Model& model, Tokens tokens, std::vector<Reading>& readings);
bool asks_for_the_compared_value(Tokens tokens);
// A doubt of a new kind costs a reading evidence, because the gate multiplies the kinds. Two kinds
// of 0.9 each give 0.81, which fails a least precision of 0.85 that either alone would pass.
void doubt_complete_readings_beside_a_named_one(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void critical_value_before_its_test(const Model& model, Tokens tokens, std::vector<Reading>& readings);
void read_capability_named_by_the_asked_word(const Model& model, const SearchIndex& index, Tokens tokens, const std::vector<DocumentScore>& scores, std::vector<Reading>& readings);

}  // namespace asking

// Belongs to qv itself, not to asking, though the using directive lets code in qv call both kinds
// without a prefix. Its definition must stand outside asking, or it would define another function
// of the same name.
bool still_before_the_event(const Procedure& p, Tokens tokens, std::size_t i);
json::Value answer_question_as_read(const Model& model, std::string_view asked);
// The readings are const here, so any reordering has to be finished before the call.
json::Value choose_reading(const Model& model, const std::vector<Reading>& readings);
// Takes a JSON value but returns text, while the two functions above return json::Value, which a
// caller can still build into a larger answer.
std::string ask_json(const Model& model, const json::Value& request);

}  // namespace qv
