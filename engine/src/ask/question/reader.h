// What the readers of one question share: the reading state, the small
// types the rule families exchange, and every reader and check by name.
#pragma once

#include <cstdio>
#include <cstdlib>
#include "ask/read_question.h"
#include "ask/notation.h"
#include "ask/tables_in_words.h"
#include <algorithm>
#include <charconv>
#include <span>
#include <memory>
#include <unordered_map>
#include <array>
#include <source_location>
#include <cctype>
#include <cmath>
#include "ask/form_match.h"
#include "ask/question/resolver.h"
#include "ask/values.h"
#include "model/number_readers.h"
#include "runtime/methods_unicode.h"
#include "search/expand.h"
#include "text/ascii.h"

namespace qv {
namespace reader {}
using namespace reader;
}  // namespace qv

namespace qv {

// Declared in qv itself, before reader is reopened, so its definition has to stand outside reader.
// A body written inside reader would make a second function of the same name, and an unqualified
// call from qv would then find both through the using-directive above and be ambiguous.
bool input_is_dimensional(const Model& model, const ProcedureInput& input);

namespace reader {

bool is_scalar_type(const std::string& t);
std::string fill(std::string_view tmpl, std::string_view a);
std::string fill2(std::string_view tmpl, std::string_view a, std::string_view b);

// The size is written out, so it moves with the list: one word more without raising 30 does not
// compile, and raising 30 without a word leaves an empty entry at the end that an empty string
// would match. The words are lower case and not sorted, which rules out a binary search. Inflected
// forms stand apart ("divided" and "divide", "adding" and "add"), so a form that is not listed,
// such as "divides", does not match by plain comparison.
inline constexpr std::array<std::string_view, 30> kArithmeticWords = {
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "root", "twice", "double", "triple", "half", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined"};

bool is_arithmetic_word(std::string_view w);
// Adds to a set the caller holds, so the words of several texts can be gathered in one set by
// calling it once for each. A word that two texts share is held once.
void add_words(WordSet& set, std::string_view text);
// Going from a vector to a set loses the order of the words and how often each was said. Keep the
// vector where a phrase has to be matched word after word.
WordSet to_set(const std::vector<std::string>& words);
bool names_some_capability(const SearchIndex& index, std::string_view w);
const std::vector<WordMatch>& word_matches(const SearchIndex& index, std::string_view w);
std::optional<std::string> misspelt_word_of(const SearchIndex& index, std::string_view w, const WordSet& own);
std::optional<std::string> misspelt_name_word_of_other(const SearchIndex& index, std::string_view w, const WordSet& own);
WordSet named_words(std::string_view text);
// Takes the tokens alone and not a ReadState, so the asked words can be had before there is a
// reading state, or for tokens that have none.
WordSet asked_head_words(Tokens tokens);
bool asked_names(const Procedure& p, const WordSet& asked);
bool initials_in(std::string_view text, std::string_view w);
bool name_initials(const Procedure& p, std::string_view w);
// Gives a reference, where name_and_keyword_phrase_words below gives a set of its own. Bind the
// result to a const reference: a plain auto copies the whole set at each call.
const WordSet& name_and_keyword_words(const Procedure& p);
std::vector<std::string> normalized_phrase_words(std::string_view phrase);
const std::vector<std::vector<std::vector<std::string>>>& pack_phrase_words(const Pack& pack);
bool named_by_phrase(const Pack& pack, std::size_t index, const std::vector<std::string>& pw);
WordSet name_and_keyword_phrase_words(const Procedure& p);
bool is_acronym(const QuestionToken& t, bool need_letter);

// The rule that gives a value: by default the function that calls the
// placing primitive (its full name, shortened only for the trace); a plain
// name where one function holds several rules.
struct RuleName {
    // Borrowed, not copied. ReadState::placed_by and Taken::rule hold rule names as bare pointers
    // too, so the text has to last as long as the reading: a string literal or the name from a
    // source_location does, the c_str() of a local string does not.
    const char* name;
    // Left implicit so that a string literal can be handed straight to a RuleName parameter where
    // one function holds several rules.
    RuleName(const char* n) : name(n) {}
    // A source_location::current() written as a default argument is evaluated where the default is
    // used, so the empty RuleName that place() takes by default names the function that called
    // place(). Called in the body instead, it would name this constructor each time. A helper that
    // wants its own caller named takes a RuleName with the same default and hands it on; without
    // that, the helper is the one recorded.
    RuleName(std::source_location at = std::source_location::current()) : name(at.function_name()) {}
};

// "void qv::reader::read_x(qv::ReadState&)", "read_x(...)::<lambda()>": read_x.
std::string_view short_rule_name(std::string_view name);

// The working state of one reading.
struct ReadState {
    // The three references are not owned: the model, the index and the procedure have to outlive
    // the state. They also leave the state without assignment, so a new reading needs a new
    // ReadState, not an old one assigned over.
    const Model& model;
    const SearchIndex& index;
    const Procedure& procedure;
    Tokens tokens;
    // The number of tokens, taken once when the state is built. A position below n is valid in
    // tokens, used and spelled alike, because the constructor gives the three the same length.
    // Loops in the readers run to n, so a change to the tokens after that has to bring n and both
    // flag vectors along.
    std::size_t n;
    // One flag for each token, false at the start. The vector packs its flags into bits, so an
    // element cannot be bound to a bool& or pointed at; read and set it by position.
    std::vector<bool> used;
    // The readers share this, which makes their order matter: only_input hands it to
    // unfilled_number_inputs, so an input placed by an earlier reader is no longer among those a
    // later one chooses from.
    PlacedInputs placed;
    std::vector<std::pair<std::size_t, json::Value>> found;
    std::unordered_map<std::size_t, json::Value> found_written;  // found entry -> its numbers as written
    Reading reading;
    WordSet q;   // question words as written
    WordSet qn;  // the same with their normalised forms, to meet content words
    std::unordered_map<std::string, json::Value> written;  // symbol -> the value as written
    // No kind of the model has a dimension: a unit after a number ("500 g",
    // "18 hours") only says what was counted or measured.
    bool units_descriptive = true;
    // This flag and the three below start false, so code that runs before the reader that sets one
    // sees the same as for a question that does not say it. units_descriptive above starts the
    // other way round, as true.
    bool states_values = false;  // the question writes at least one number or list
    bool asked_by_name = false;  // the asked words are this capability's own name words
    bool ordinal_trials = false;  // "the 3rd head on the 7th flip" placed the successes and the trial
    bool critical_notation = false;  // "F(0.05; 6, 12)" placed a critical value's inputs
    // Starts with one false for each token given to the constructor. Put in another vector only
    // together with the tokens it describes, since its positions are token positions.
    std::vector<bool> spelled;  // a number written as a word ("ten", "a dozen"), read as a number while placing
    // Words that named numbers a placed input was worked out from ("SD" of
    // "a difference of 4 with SD 8" for an effect size): they name that input.
    WordSet derived_labels;
    bool effect_from_null_and_true = false;  // d read as (true mean - held value) / sigma: one mean's test
    // Numbers set beside another capability's symbol ("sigma = 12"), counted unread.
    std::vector<std::size_t> foreign_assigned;
    // With the trace on, the rule that placed each input and the number of
    // the placing that did it (see by_rule in question.cpp).
    bool tracing = false;
    // Input symbol to the rule's name and the number of the placing. The name is a borrowed
    // pointer, so what goes in has to be text that outlasts the state.
    std::unordered_map<std::string, std::pair<const char*, std::size_t>> placed_by;
    std::size_t placings = 0;
    // With the trace on, each number marked read: the rule that marked it,
    // and whether that rule placed nothing as it did (a number set aside).
    struct Taken {
        // Null until a rule is recorded for the number. Test it before making a string or a
        // string_view of it, since building either from a null pointer is undefined.
        const char* rule = nullptr;
        bool aside = false;
    };
    // The constructor does not size this one, unlike used and spelled: it is empty until something
    // gives it a length, so a position below n is not enough to index it.
    std::vector<Taken> taken_by;

    // Every value placed is a candidate for its input; the resolver keeps
    // the one each input holds (see resolver.cpp). A rule of the order that
    // gives no evidence of its own offers at its pass's evidence.
    Resolver resolver;
    // Read for the placings that bring no evidence of their own, so it has to be set before the
    // rules of a pass run. A value left over from an earlier pass would make the later rules'
    // values weigh like that pass's.
    Evidence pass_evidence = Evidence::words;

    // Offers a value for an input: it is placed unless the candidate that
    // holds the input scores higher. Whether it was placed.
    bool place(const std::string& symbol, InputValue value, std::optional<json::Value> as_written = std::nullopt,
               RuleName rule = {}, std::optional<Evidence> evidence = std::nullopt);
    // The same, saying which numbers the value reads: a value it displaces
    // gives back those of its own numbers this one does not read.
    bool place_reading(std::vector<std::size_t> reads, const std::string& symbol, InputValue value,
                       std::optional<json::Value> as_written, RuleName rule, std::optional<Evidence> evidence = std::nullopt);
    // A value to weigh after the phrases (Evidence::proposed).
    void propose(const PendingCandidate& c) { resolver.pending.push_back(c); }
    // What the value an input holds stands on (words when placed without a candidate).
    Evidence standing_of(const std::string& symbol) const;

    // Binds the three references and sizes the flag vectors from the tokens. None of the
    // references may be bound to a temporary, which would be gone once the state is built. The
    // sizes are read from the parameter t and not from the members, so they do not hang on the
    // order in which the members are declared.
    ReadState(const Model& m, const SearchIndex& ix, const Procedure& p, Tokens t)
        : model(m), index(ix), procedure(p), tokens(t), n(t.size()), used(t.size(), false), spelled(t.size(), false) {}

    // Appends and does not look for repeats: the same text given twice stands twice, in the order
    // the doubts were raised. A check that can run more than once has to guard against that
    // itself.
    void doubt(std::string text) { reading.doubts.push_back(std::move(text)); }
    // The threshold grows with the logarithm of the number of documents: 30 give log(30/15 + 1) =
    // log 3, about 1.10, and 150 give log 11, about 2.40. Adding 1 keeps an index with no
    // documents at log 1 = 0 and not at minus infinity. It is worked out afresh at each call, so
    // it follows the index.
    float rare_threshold() const {
        const float docs = static_cast<float>(index.documents.size());
        return std::log(docs / 15.0f + 1.0f);
    }
    // A word the index does not know is not rare: it gives false, the same as a common word, so
    // false alone does not say that the word is known. A weight equal to the threshold counts as
    // rare. With 150 documents the threshold is about 2.40: a word of weight 2.5 is rare, one of
    // 2.1 is not.
    bool rare(std::string_view w) const {
        auto it = index.idf.find(w);
        return it != index.idf.end() && it->second >= rare_threshold();
    }
};

json::Value written_number(const QuestionToken& t);
std::optional<json::Value> list_value(std::string_view text);
const ProcedureInput* input_by_symbol(const Procedure& p, const QuestionToken& word);
// The last parameter lets the trace name the reader that called this and not this helper, which
// holds only while the body passes rule on to the placing it does. The same goes for
// place_as_list, place_column, place_number and place_found.
bool place_table(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells, const std::vector<std::size_t>& taken,
                 RuleName rule = {});
// A reader like this takes the state by plain reference and returns nothing, so what it finds
// reaches the others through the state alone. Moving one before or after another therefore changes
// what both can see. Functions that take a const ReadState& can look but cannot place a value or
// raise a doubt.
void read_four_cells(ReadState& s);
std::optional<std::pair<std::string, int>> numbered_symbol(std::string_view text);
void read_numbered_values(ReadState& s);
int design_factors(const Procedure& p);
const ProcedureInput* unplaced_design_response(const ReadState& s, int& k);
std::optional<std::size_t> run_value_at(const ReadState& s, std::size_t label, std::size_t eq, bool loose);
bool gives_critical_value(const Procedure& p);
bool names_critical_value_in_other_words(const ReadState& s);
bool writes_own_critical_symbol(const ReadState& s);
// run_of_numbers calls this with a position as high as s.n, one past the last token, and makes no
// range test of its own first. The test belongs in here, and taking it out would break that loop.
bool word_at(const ReadState& s, std::size_t i, std::string_view w);
void read_design_notation_in_words(ReadState& s, int k);
// Whether the token at i is a word of the lexicon class, as written or in its base form.
bool word_in_class(const ReadState& s, std::string_view cls, std::size_t i);
void read_design_notation(ReadState& s);
// A function may be declared again as long as the declaration is the same. When the parameters
// change, change each repeat as well: one left behind quietly declares an overload, and a call
// that picks it fails only at link time. A default argument may stand in just one of the repeats.
bool word_at(const ReadState& s, std::size_t i, std::string_view w);
void read_level_cells(ReadState& s);
void read_level_words_around_values(ReadState& s);
void read_named_level_cells(ReadState& s);
void read_runs_told_by_level_words(ReadState& s);
void read_strength_stated_in_words(ReadState& s);
std::size_t percent_mark(const ReadState& s, std::size_t i);
bool percent_is_the_unit(const Procedure& p);
bool starts_blank_or_semicolon_list(const ReadState& s, std::size_t v);
const ProcedureInput* input_named_by_its_meaning(const Procedure& p, const std::string& word);
const ProcedureInput* input_named_by_two_words(const Procedure& p, const std::string& first, const std::string& second);
const ProcedureInput* input_by_indexed_word(const Procedure& p, std::string_view w);
const ProcedureInput* input_by_misspelt_symbol(const ReadState& s, const std::string& w);
// The parts are meant to be written in braces at the call. The array behind an initializer_list is
// gone when the call's full expression ends, so the list must not be kept for later use.
bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts);
const ProcedureInput* differences_named_d(const ReadState& s, const std::string& w);
const ProcedureInput* one_list_named_data(const ReadState& s, const std::string& w);
bool null_zero_in_hypothesis(const ReadState& s, std::size_t i);
const ProcedureInput* list_named_by_initial(const ReadState& s, const std::string& w);
bool labels_worded_counts(const ReadState& s, std::size_t i);
bool names_one_of_several_lists(const ReadState& s, std::size_t i);
json::Value column_as_list(json::Value v);
void read_assignments(ReadState& s);
std::optional<json::Value> written_list(const ReadState& s, std::size_t r);
bool fits(const json::Value& list, const ProcedureInput& in);
std::optional<json::Value> spaced_bracket_row(std::string_view text);
std::optional<json::Value> bracket_rows(ReadState& s);
std::vector<std::string> row_names(const ReadState& s, std::size_t first);
std::optional<std::size_t> response_column(const ReadState& s, const std::vector<std::string>& names, const ProcedureInput& response);
bool parenthesized(const ReadState& s, const WordTable& table);
bool place_as_list(ReadState& s, const ProcedureInput& in, const std::vector<std::size_t>& at, RuleName rule = {});
bool place_column(ReadState& s, const ProcedureInput& in, const std::vector<std::vector<std::size_t>>& cells, std::size_t c,
                  RuleName rule = {});
void read_bracket_pairs(ReadState& s);
void read_value_pair_runs(ReadState& s);
void read_headed_pair_rows(ReadState& s);
// The matrix input comes as a reference and so cannot be null. A caller that found it through a
// pointer, as from only_input, has to test the pointer before it calls.
bool read_response_and_predictor_rows(ReadState& s, const WordTable& table, const ProcedureInput& matrix);
TableWay way_by_repeated_units(const ReadState& s, const WordTable& table, std::string_view meaning);
TableWay way_by_each_subject(const ReadState& s, const WordTable& table, std::string_view meaning);
TableWay way_by_named_blocks(const ReadState& s, const WordTable& table, std::string_view meaning);

// "scores for respondents 1 to 5 are ...", "apps 1-4", "litters 1–4": a
// range from 1 after a noun numbers the units along one side of a table. The
// first and last tokens of each such range, and its last number.
struct UnitRange {
    // Both ends belong to the range, so it covers to - from + 1 tokens, and a loop over it has to
    // take in `to` as well.
    std::size_t from, to;
    // The range starts from 1, so its last number is also how many units it names: 5 for
    // "respondents 1 to 5", 4 for "apps 1-4". It is a double, so round or convert it with care
    // before comparing it with a size.
    double last;
};

std::vector<UnitRange> unit_ranges(const ReadState& s);
void read_tables_as_written(ReadState& s);
void read_tables(ReadState& s);
std::vector<std::string> side_words(std::string_view meaning, std::string_view side);
TableWay way_by_counted_sides(const ReadState& s, const WordTable& table, std::string_view meaning, TableWay way);
TableWay way_by_unit_label(const WordTable& table, std::string_view meaning);
void read_tables_as_written(ReadState& s);
std::pair<std::vector<const ProcedureInput*>, std::vector<const ProcedureInput*>> open_times_and_events( const ReadState& s);
std::optional<std::pair<double, std::size_t>> ordinal_at(const ReadState& s, std::size_t i);
bool sentence_end(const QuestionToken& t);
void read_censored_positions(ReadState& s);
void read_censored_values(ReadState& s);
void read_censored_times(ReadState& s);
bool word_at(const ReadState& s, std::size_t i, std::string_view w);
bool sentence_end(const QuestionToken& t);
void read_time_status_pairs(ReadState& s);
void read_times_with_status_words(ReadState& s);
void set_aside_status_key(ReadState& s);
void read_reversed_status_key(ReadState& s);

// Event times and censored times written as separate runs, each after the
// words that say which ("relapses at 3, 5 and 8 months; censored at 6 and
// 10", "five died, at 4, 9 and 12 weeks; three were still alive at 12 and
// 26"): the times in the order written, 1 for an event and 0 for a censored
// time. Only when both kinds are named and no run is named as both.
struct CensoredRun {
    // Token positions and not the times themselves, in the order written. The statuses have to be
    // built in that same order to stay beside their times.
    std::vector<std::size_t> at;
    // One flag for the whole run, so times of both kinds need two runs. It is the reverse of the
    // status code: "relapses at 3, 5 and 8; censored at 6 and 10" gives the times 3, 5, 8, 6, 10
    // and the codes 1, 1, 1, 0, 0. There is no default value, so give it whenever a run is made.
    bool censored;
};

bool mark_censored_within(ReadState& s, const std::vector<CensoredRun>& runs, const ProcedureInput& times, const ProcedureInput& events);

// The positions of a run of numbers from `i`, parted by commas or "and"
// ("12, 15 and 18"), each one that `is_number` takes.
template <class IsNumber>
std::vector<std::size_t> run_of_numbers(const ReadState& s, std::size_t i, IsNumber is_number) {
    // The first position goes in without being put to is_number: the caller vouches for it, and
    // the result therefore holds at least one position. The braces make a list of the one element
    // i; round brackets would make i zeros.
    std::vector<std::size_t> at{i};
    // j is the last number accepted. Each turn either leaves the loop or moves j further on, so it
    // ends. For "12, 15 and 18" at tokens 0 to 4, j goes 0, 2, 4, then finds no separator after
    // 18, and the result is 0, 2, 4.
    for (std::size_t j = i;;) {
        std::size_t k = j + 1;
        // The comma is looked for before the "and", and each at most once, so "15, and 18" goes on
        // as one run while two commas in a row end it.
        if (k < s.n && s.tokens[k].text == ",") ++k;
        if (word_at(s, k, "and")) ++k;
        // k still at j + 1 means that no separator was passed: numbers side by side, such as "12
        // 15", are not one run. The test comes first, so is_number is asked only after a comma or
        // an "and". When that separator is the last token, k equals s.n, so is_number has to cope
        // with a position past the end.
        if (k == j + 1 || !is_number(k)) break;
        // Reached only when a number follows the separator, so a trailing comma or "and" adds
        // nothing: "12, 15 and others" gives the places of 12 and 15.
        at.push_back(k);
        j = k;
    }
    return at;
}

void read_censored_runs(ReadState& s);
void read_group_censoring_words(ReadState& s);
void read_category_counts(ReadState& s);
bool read_lists_by_symbol(ReadState& s, const std::vector<const ProcedureInput*>& lists);
std::vector<std::string> list_label_words(const ReadState& s, std::size_t at);

// A phrase that says which variable a regression explains: "regress R on A
// and B", "the regression of R on A", "predict R from A", "R is predicted
// from A and B", "R ~ A + B". Its tokens and the (normalised) words of the
// response and of the predictors.
struct RegressionPhrase {
    std::size_t from = 0, to = 0;
    // Both sets hold normalised words, so a label has to be normalised before it is looked up in
    // them; a raw plural could miss its own word. For "predict R from A" the response holds the
    // word of R and the predictors that of A.
    WordSet response, predictors;
};

std::vector<RegressionPhrase> regression_phrases(const ReadState& s);
WordSet named_response_words(const ReadState& s);
bool labels_the_response(const std::vector<std::string>& label, const WordSet& named);
bool read_response_and_predictor_lists(ReadState& s, const std::vector<const ProcedureInput*>& lists);
bool read_response_and_predictor_rows(ReadState& s, const WordTable& table, const ProcedureInput& matrix);
void split_response_column(ReadState& s);
std::vector<std::optional<std::size_t>> in_order_places(const std::vector<std::pair<std::size_t, json::Value>>& found, const std::vector<const ProcedureInput*>& lists);
bool words_agree_with_order(const std::vector<std::vector<float>>& m, const std::vector<std::optional<std::size_t>>& places);
bool ordinals_in_order(const ReadState& s, const std::vector<std::pair<std::size_t, json::Value>>& found);
bool same_tokens(const ReadState& s, std::size_t a, std::size_t b, std::size_t count);
bool is_currency_sign(std::string_view t);
std::size_t repeated_unit_after(const ReadState& s, std::size_t i);
bool glued_unit_run_at(const ReadState& s, std::size_t i);
bool plural_label(const std::string& w);
bool numbers_a_labelled_run(const ReadState& s, std::size_t i);
bool is_currency_sign(std::string_view t);
bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts);
void read_total_first_rows(ReadState& s);
void read_numbered_label_values(ReadState& s);
void read_numbered_single_values(ReadState& s);
void mark_numbered_list_labels(ReadState& s);
void read_named_value_runs(ReadState& s);
void read_lower_case_named_values(ReadState& s);
void read_labelled_table_rows(ReadState& s);
// as_written stands just before rule, and a string literal converts to bool without a complaint. A
// rule name given one place too early is therefore taken as as_written = true, and the trace shows
// the calling function's name instead.
bool place_number(ReadState& s, const ProcedureInput& in, std::size_t at, double x, bool as_written, RuleName rule = {},
                  std::optional<Evidence> evidence = std::nullopt);
void read_counts_out_of_one_size(ReadState& s);
void read_fraction_runs(ReadState& s);
bool misspelling_of(std::string_view w, std::string_view u);
std::optional<std::vector<std::size_t>> lists_told_by_probability_statement( const ReadState& s, const std::vector<const ProcedureInput*>& lists);
std::optional<std::vector<std::size_t>> lists_told_by_labels(const ReadState& s, const std::vector<const ProcedureInput*>& lists);
std::optional<std::vector<std::size_t>> lists_told_by_weighting(const ReadState& s, const std::vector<const ProcedureInput*>& lists);
std::size_t row_numbered_width(const ReadState& s, const std::vector<std::size_t>& run);
bool taken_by_other_readers(const QuestionToken& next);
bool closes_with_usual_level(const ReadState& s, std::size_t k);
bool level_after_values(const ReadState& s, std::size_t k);
bool free_number_at(const ReadState& s, std::size_t i);
void read_rank_order_range(ReadState& s);
void read_paired_outcome_counts(ReadState& s);
void read_values_of_one_unit(ReadState& s);
void read_outcome_word_rows(ReadState& s);
void read_lists(ReadState& s);
void settle_response_and_predictor(ReadState& s);
WordSet output_set_with_symbol_parts(const ProcedureOutput& o);
std::vector<WeightedWord> context_after_heading(const ReadState& s, std::size_t index, const std::vector<WeightedWord>& context);
WordSet result_evidence(const Procedure& p, const ProcedureOutput& o, bool input_named);
InputValue integer_value(double x);
bool meaning_has(const ProcedureInput& in, std::initializer_list<std::string_view> parts);

// The one unfilled scalar input whose meaning passes `test`, if exactly one does.
const ProcedureInput* only_input(const ReadState& s, auto test) {
    // Null until the first match. The result is null both when nothing passes and when two or more
    // do, so a caller cannot tell the two apart and has to take null as "do not choose".
    const ProcedureInput* found = nullptr;
    // Looks at the inputs still open at this moment, so the answer changes as values are placed:
    // with two open inputs that pass, it is null, and once one of them has been filled, the same
    // test gives the other. That makes the place of a call in the order of readers part of its
    // meaning.
    for (const ProcedureInput* in : unfilled_number_inputs(s.procedure.inputs, s.placed)) {
        if (!test(*in)) continue;
        // The second match settles the matter and the inputs after it are not tested, so `test`
        // must not be relied on to visit them all.
        if (found) return nullptr;
        found = in;
    }
    return found;
}

bool is_count_input(const ProcedureInput& in);
bool is_total_input(const ProcedureInput& in);
bool free_number_at(const ReadState& s, std::size_t i);
bool word_at(const ReadState& s, std::size_t i, std::string_view w);
bool owner_of_total(const ReadState& s, std::size_t j);
int strict_bound_before(const ReadState& s, std::size_t i);
std::optional<double> shifted_to_own_bound(const Procedure& p, int strict, double x);
bool dates_something(const ReadState& s, std::size_t i);
void read_count_phrases(ReadState& s);
void read_total_said_first(ReadState& s);
void read_limits_said_after(ReadState& s);
void doubt_limit_on_a_count_read_as_a_value(ReadState& s);
const ProcedureInput* trial_chance_input(const ReadState& s);
std::size_t percent_mark(const ReadState& s, std::size_t i);
const ProcedureInput* only_input_with(const ReadState& s, std::initializer_list<std::string_view> all);
void read_numbered_group_values(ReadState& s);
bool plural_noun(const QuestionToken& t);
bool time_unit_word(const ReadState& s, std::size_t i);
std::optional<std::size_t> count_of_total_at(const ReadState& s, std::size_t i);
bool whole_number_at(const ReadState& s, std::size_t i);
void read_count_tables(ReadState& s);
void read_total_first_rows(ReadState& s);
void read_outcome_word_rows(ReadState& s);
std::optional<std::size_t> group_label_before(const ReadState& s, std::size_t i);
std::optional<std::size_t> count_after_total_at(const ReadState& s, std::size_t i);
void read_two_count_phrases(ReadState& s);
void read_freedom_pairs(ReadState& s);
void read_freedom_said_of_parts(ReadState& s);
void read_freedom_pair_after_df(ReadState& s);
bool percent_is_the_unit(const Procedure& p);
void read_limit_ranges(ReadState& s);
void read_level_a_test_is_run_at(ReadState& s);
void read_size_phrases(ReadState& s);

}  // namespace reader

// reader is closed before this line and opened again after it, so this function belongs to qv,
// while times_word_value just below belongs to reader. The definitions have to keep to the same
// split, or the calls do not link.
std::optional<double> number_word_value(std::string_view w);

namespace reader {

std::optional<double> times_word_value(std::string_view w);
void read_bound_phrases(ReadState& s);
void read_freedom_phrases(ReadState& s);
bool states_a_share(const ReadState& s, std::size_t i);
double to_twelve_places(double x);
bool star_of_critical_value(const ReadState& s, std::size_t i);
void read_confidence_phrases(ReadState& s);
bool whole_number_at(const ReadState& s, std::size_t i);
void read_reliability_phrases(ReadState& s);
void read_mean_life_in_words(ReadState& s);
bool must_work_cue(const ReadState& s, std::size_t i);
void read_redundant_system_story(ReadState& s);
void read_failure_chances_as_reliabilities(ReadState& s);
void turn_failure_chances_said_in_their_clause(ReadState& s, const ProcedureInput& r);
void doubt_count_bounded_by_a_time(ReadState& s);
void doubt_pace_of_a_time_read_as_the_other_tail(ReadState& s);
void read_standard_member_of_family(ReadState& s);
void doubt_pairwise_comparisons_asked(ReadState& s);
bool caused_before(const ReadState& s, std::size_t i);
// Three answers in one: rises, does not rise, or nothing to say. Testing the optional itself in an
// `if` asks only whether there is an answer; an optional holding false still counts as true there.
// Check that it has a value first, then read the value.
std::optional<bool> pace_rises(std::string_view w, bool timed, bool speed_only);
void read_standardized_value(ReadState& s);
void read_known_chances(ReadState& s);
void read_one_in_chances(ReadState& s);
void read_fraction_chances(ReadState& s);
void read_decimal_chances(ReadState& s);
void read_fair_objects(ReadState& s);
bool alpha_level_at(const ReadState& s, std::size_t i);
void read_fair_coin_proportion(ReadState& s);
bool sentence_end(const QuestionToken& t);
std::size_t past_bracketed_aside(const ReadState& s, std::size_t j);
bool holds_a_part_after(const ReadState& s, std::size_t i);
void read_population_phrases(ReadState& s);
bool says_drawn_without_putting_back(const ReadState& s);
void read_population_with_part(ReadState& s);
void read_population_of_which(ReadState& s);
void read_deck_of_cards(ReadState& s);
void read_respective_values(ReadState& s);
void read_population_parts(ReadState& s);
void read_passive_draws(ReadState& s);
std::optional<std::pair<double, std::size_t>> ordinal_at(const ReadState& s, std::size_t i);
bool comes_from_trial(const ReadState& s, std::size_t i);
void read_trial_ordinals(ReadState& s);
void read_trial_numbers(ReadState& s);
void read_throws_and_face_count(ReadState& s);
void read_trial_statement(ReadState& s);
void read_percentile_ordinals(ReadState& s);
std::optional<double> spelled_tens_ordinal(std::string_view w);
void read_data_percentile_words(ReadState& s);

// A share of a distribution said to lie beyond a value the question asks
// for: "the top 5%", "the smallest 15%" (read_tail_shares' words), "a life
// that 99% of batteries exceed", "the mark exceeded by only 1%", "what time
// will 95% of orders come in under?". Gives the token of the share and the
// cumulative probability to the left of the value; none when a number
// follows the verb ("95% of orders take under 5 days" bounds a stated value).
// Words that name the top or the bottom end of a distribution. "The coldest
// 10%", "the priciest 5%": a superlative of a temperature, a price or an age
// names an end as plainly.
inline constexpr std::string_view kTop[] = {"top",      "highest", "upper",    "largest", "biggest",
                                     "heaviest", "tallest", "longest",  "most",    "hottest",
                                     "warmest",  "oldest",  "priciest", "dearest"};

// No word stands in both this list and kTop, and it has to stay so, or one word would name both
// ends. The words are lower case, so they are compared with a token's lower form. The length is
// counted by the compiler, so a word can be added without touching a number, unlike in
// kArithmeticWords.
inline constexpr std::string_view kBottom[] = {"bottom",   "lowest",   "lower",   "smallest", "lightest",
                                        "shortest", "least",    "coldest", "coolest",  "youngest",
                                        "cheapest"};

struct TailShare {
    std::size_t at;
    std::size_t mark;
    // A fraction of 1 and not a percentage, and the share to the left of the value whichever end
    // was named. "The smallest 15%" gives 0.15 as it stands. "The top 5%" is turned round to 1 -
    // 0.05 = 0.95, and "a life that 99% of batteries exceed" to 1 - 0.99 = 0.01.
    double p;
};

// A number at v said with its percent mark, strictly between 0 and 100: the
// share it says (p, below the value asked), or none.
std::optional<TailShare> percent_share_at(const ReadState& s, std::size_t v);
std::optional<double> tail_share_said_otherwise(const ReadState& s, std::size_t v, std::size_t mark);
std::optional<TailShare> tail_share(const ReadState& s);
void read_tail_shares(ReadState& s);
void read_name_numbers(ReadState& s);
std::optional<std::string_view> digit_before_name_word(Tokens tokens, std::size_t i);
std::optional<std::string_view> digit_spaced_before_sample(Tokens tokens, std::size_t i);
void set_aside_digit_name_words(ReadState& s);
void set_aside_die_faces(ReadState& s);
void set_aside_code_numbers(ReadState& s);
void set_aside_count_of_groups(ReadState& s);
void set_aside_counts_of_deviations(ReadState& s);
void set_aside_marked_labels(ReadState& s);
// `written` is a second sequence of tokens beside s.tokens. A position in one is not by itself a
// position in the other, so keep the two kinds of index apart.
void set_aside_thousands_notes(ReadState& s, Tokens written);
void set_aside_restated_percent(ReadState& s);
void drop_restated_percent_from_unread(ReadState& s);
bool number_went_to_input(const ReadState& s, std::size_t k);
bool writes_a_unit(Tokens tokens, std::size_t i);
void set_aside_bracketed_asides(ReadState& s);
void set_aside_value_an_interval_is_checked_against(ReadState& s);
std::string choice_gloss(std::string_view meaning, std::string_view choice);
void set_aside_formula_and_setting_numbers(ReadState& s);
void set_aside_index_notation(ReadState& s);
void set_aside_constants_of_the_method(ReadState& s);
void set_aside_claimed_numbers(ReadState& s);
bool is_probability_result(std::string_view symbol);
std::optional<std::size_t> benchmark_of_result_at(const ReadState& s, std::size_t i);
void set_aside_benchmark_of_result(ReadState& s);
bool compares_main_result_with_mark(const ReadState& s);
void read_ordinal_before_misspelt_input(ReadState& s);
void read_times_phrases(ReadState& s);
void read_trials_over_stretch(ReadState& s);
std::size_t percent_mark(const ReadState& s, std::size_t i);
bool is_level_input(const ProcedureInput& in);
bool has_p_value(const Procedure& p);
bool reports_p_value(const Procedure& p);
bool alpha_level_at(const ReadState& s, std::size_t i);
void read_level_phrases(ReadState& s);
// A proposed value is not placed when it is proposed: ReadState::propose only appends it to
// s.resolver.pending. Until it is settled, the readers in between still find its input as it was.
void settle_proposals(ReadState& s);
bool misspelling_of(std::string_view w, std::string_view u);
void read_lottery_draw(ReadState& s);
// The two bounds are of the same type, so exchanging them compiles and turns the range round. The
// lower one comes first.
void read_bare_range(ReadState& s, const ProcedureInput& lower, const ProcedureInput& upper);
bool spans_a_following_list(const ReadState& s, std::size_t i);
void read_comparison_values(ReadState& s);
bool names_a_date_or_label(const ReadState& s, std::size_t i);
void read_two_group_summaries(ReadState& s);
bool failure_by_time_cue(const ReadState& s, std::size_t j);
bool span_of_time_cue(const ReadState& s, std::size_t j);
bool time_as_function_argument(const ReadState& s, std::size_t i);
std::string time_unit_family(const ReadState& s, std::size_t i);
void read_time_restated_in_brackets(ReadState& s);
bool hyphened_span_of_time(const ReadState& s, std::size_t i);
void read_time_phrases(ReadState& s);
void read_bare_level_beside_power(ReadState& s);
void read_per_group_sizes(ReadState& s);
bool each_before_count(const ReadState& s, std::size_t at);
void read_counted_things(ReadState& s);
void read_claimed_values(ReadState& s);
std::size_t margin_percent_mark(const ReadState& s, const ProcedureInput& margin, std::size_t j);
void read_margin_phrases(ReadState& s);
std::size_t margin_percent_mark(const ReadState& s, const ProcedureInput& margin, std::size_t j);
void read_margin_in_words(ReadState& s);
bool is_comparison_word(std::string_view w);
bool misspelling_of(std::string_view w, std::string_view u);
bool spans_a_following_list(const ReadState& s, std::size_t i);
void read_tested_value_compared(ReadState& s);
void read_reference_share(ReadState& s);
void read_reference_fraction_word(ReadState& s);
void read_reference_fraction_word_after_counts(ReadState& s);
int time_of_label(std::string_view w);
// Two flags with defaults stand side by side. To set by_time, verb has to be written as well,
// since a single extra argument sets verb.
int compared_sample_order(const ReadState& s, std::size_t at, bool verb = false, bool by_time = false);
bool names_correlation(std::string_view w);
bool sign_asked_of_stated_correlation(const ReadState& s, std::size_t i);
bool is_change_word(std::string_view w);
bool location_said_signed(std::string_view w);
bool signs_a_change(const ReadState& s, std::size_t i);
bool two_lists_placed(const ReadState& s);
bool relation_said_signed(const ReadState& s, std::size_t i);
bool names_a_tail(const ReadState& s, std::size_t i);
int difference_time_order(const ReadState& s);
int sign_of_written_alternative(const ReadState& s);
bool compares_a_counted_measure(const ReadState& s, std::size_t i);
bool names_a_place(const ReadState& s, std::size_t i);
void read_direction(ReadState& s, const ProcedureInput& in);
std::string choice_gloss(std::string_view meaning, std::string_view choice);
void loose_gloss_choices(const ProcedureInput& in, std::size_t c, Tokens tokens, std::vector<NegatedChoice>& out);

}  // namespace reader

// In qv again and not in reader. It takes the procedure and the tokens rather than a ReadState, so
// it can be asked for a capability before, or without, reading the question's values for it.
std::vector<NegatedChoice> negated_choices(const Procedure& procedure, Tokens tokens);

namespace reader {

const std::string* choice_by_negation(const Procedure& procedure, Tokens tokens, const ProcedureInput& in);
const std::string* choice_said_loosely(const Procedure& procedure, Tokens tokens, const ProcedureInput& in);
void read_value_pairs(ReadState& s);
void read_counts_holding_values(ReadState& s);
void read_value_range_with_counts(ReadState& s);
void read_trim_share(ReadState& s);
std::string time_unit_name(const std::string& w);
void read_period_restated_in_units(ReadState& s);
void read_named_parameters(ReadState& s);
void read_failure_rate_per_stretch(ReadState& s);
double seconds_in(std::string_view unit);
bool read_point_probabilities(ReadState& s);
void read_rate_per_counted_stretch(ReadState& s);
void read_rate_over_stretch(ReadState& s);
void reclaim_list_sizes(ReadState& s);
void read_ratio_notation(ReadState& s);
bool shares_in_one_sentence(const ReadState& s, std::size_t from, std::size_t to);
void read_percent_shares(ReadState& s);
// Gives pointers and not copies. Ask for them again after a value has been placed rather than keep
// them across it, since a placing can replace the value an input holds.
std::vector<const json::Value*> placed_arrays(const ReadState& s);
std::vector<double> placed_numbers(const ReadState& s);
// The single number placed for a symbol; none when nothing or no number is placed.
std::optional<double> placed_scalar(const ReadState& s, const std::string& symbol);
bool counts_placed_shape(const ReadState& s, double x);
bool numbers_a_placed_group(const ReadState& s, std::size_t i);
bool null_zero_in_hypothesis(const ReadState& s, std::size_t i);
bool explains_placed_codes(const ReadState& s, std::size_t i);
std::optional<std::vector<double>> placed_values_beside_counts(const ReadState& s);
bool bounds_placed_scale(const ReadState& s, std::size_t i);
bool anchors_placed_scale(const ReadState& s, std::size_t i);
bool usual_chart_width(const ReadState& s, std::size_t i);
bool has_alternative_choice(const Procedure& p);
bool counts_behind_freedom(const ReadState& s, std::size_t i);
void set_aside_null_zero(ReadState& s);
bool counts_all_groups(const ReadState& s, std::size_t i);
bool null_one_of_ratio(const ReadState& s, std::size_t i);
bool describes_placed_data(const ReadState& s, std::size_t i, bool percent);
bool tails_word_after(const QuestionToken& t);
std::optional<std::pair<double, std::size_t>> compound_number_words(Tokens tokens, std::size_t i);
bool taken_by_other_readers(const QuestionToken& next);
bool before_percent_word(Tokens tokens, std::size_t after);
std::string shortest_text(double x);
// The tokens come back as a new vector, and the two reference parameters carry what belongs to
// them: which tokens were numbers in words, and where tokens came from. The three go together, so
// a later step that adds or drops a token has to change all of them alike.
std::vector<QuestionToken> with_spelled_numbers(Tokens tokens, std::vector<bool>& spelled, std::vector<std::size_t>& origin);
bool spans_a_following_list(const ReadState& s, std::size_t i);
bool counts_a_placed_list(const ReadState& s, std::size_t i);
void place_spelled_numbers(ReadState& s, const std::vector<std::size_t>& at);
bool next_label_follows(const ReadState& s, std::size_t i, std::size_t extra);
std::vector<WeightedWord> own_context_words(const ReadState& s, std::size_t i, std::size_t extra);
void read_two_values_as_list(ReadState& s);
void read_count_from_share_of_size(ReadState& s);
void mark_read(ReadState& s, std::size_t i);
void read_freedom_from_count(ReadState& s);
void read_freedom_from_count_after_tail_area(ReadState& s);
void read_planning_guess(ReadState& s);

// The place of the difference word that names the number at i from after
// it, over its unit ("6-point difference", "5 mmHg reduction"); 0 if none.
template <typename IsDifference>
std::size_t difference_named_after(const ReadState& s, std::size_t i, IsDifference is_difference) {
    // At most four tokens are looked at, which is just room for the longest form taken: a hyphen,
    // two words of unit and the difference word. In "6-point difference" the hyphen is passed
    // over, "point" counts as one word, and the place three after the number is returned. In "5
    // mmHg reduction" it is the place two after.
    for (std::size_t k = i + 1, words = 0; k < s.n && k <= i + 4; ++k) {
        const QuestionToken& t = s.tokens[k];
        // A hyphen is passed over only right after the number and is not counted as a word of the
        // unit. Further on it gets no such pass and is tested like the other tokens.
        if (t.text == "-" && k == i + 1) continue;
        // Punctuation or another number ends the search, so the difference word has to belong to
        // the same unbroken run of words.
        if (!is_word(t)) return 0;
        // At least one word has to stand between, so "6 difference" gives 0. This is asked before
        // the tests on the next line: a difference word in third place is still taken, though as a
        // third word of unit it would be turned down.
        if (is_difference(t.lower)) return words > 0 ? k : 0;
        // A stop word breaks the name: "5 points of difference" gives 0 at "of". The count goes up
        // within the test, so the first two words pass and the third ends the search.
        if (is_stop_word(t.lower) || ++words > 2) return 0;
    }
    // 0 can stand for "none" because the search starts at i + 1, so a real place is at least 1.
    return 0;
}

void read_effect_from_difference(ReadState& s);
void read_effect_from_plain_spread(ReadState& s);
void read_power_in_plain_words(ReadState& s);

// The one candidate number other than at and spread measured in the unit said
// after the number at ("504 g" and "500 g"); none when at has no unit or when
// two numbers share it.
template <typename Candidate>
std::optional<std::size_t> value_in_same_unit(const ReadState& s, std::size_t at, std::size_t spread,
                                              Candidate candidate) {
    // The unit of a number is the word right after it, in normalised form so that two forms of one
    // word can meet. It is empty when the number ends the question or when a stop word or
    // something other than a word follows: "500 and" has no unit.
    auto unit = [&](std::size_t i) -> std::string {
        if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || is_stop_word(s.tokens[i + 1].lower)) return {};
        return normalize_word(s.tokens[i + 1].lower);
    };
    const std::string u = unit(at);
    // Without this return, two numbers that both have no unit would be equal in having the empty
    // one, and a bare count could be taken for the other mean.
    if (u.empty()) return std::nullopt;
    std::optional<std::size_t> found;
    // Runs over the whole question and not just what follows `at`, since the number it is compared
    // with may be said before it or after it.
    for (std::size_t i = 0; i < s.n; ++i) {
        // In "504 g against 500 g with a spread of 8 g and 16 bags", with `at` on 504 and `spread`
        // on 8, these two are passed over though one unit joins them, 16 has another unit, and 500
        // is left. candidate comes before the comparison of units, so it is asked about each other
        // position and not just about numbers; it has to turn down plain words itself.
        if (i == at || i == spread || !candidate(i) || unit(i) != u) continue;
        // A second number in the same unit leaves no way to tell which is meant, so the answer is
        // none rather than the first one met.
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}

void read_effect_from_two_means(ReadState& s);
bool describes_the_setting(const ReadState& s, std::size_t i);
void read_freedom_from_two_sample_sizes(ReadState& s);
void read_freedom_from_layout(ReadState& s);
void read_freedom_from_assigned_layout(ReadState& s);
void read_freedom_from_balanced_layout(ReadState& s);
void read_fair_die_faces(ReadState& s);
void read_rate_per_unit(ReadState& s);
void read_rate_said_for_one_unit(ReadState& s);
void read_mean_count_on_average(ReadState& s);
void read_none_of_counted_events(ReadState& s);
void read_all_or_none_of_sample(ReadState& s);
void read_population_mean_left(ReadState& s);
void read_sample_mean_beside_size(ReadState& s);
void read_value_left_for_z_score(ReadState& s);
void read_spelled_value_left_for_z_score(ReadState& s);
void read_mean_and_value_left_for_z_score(ReadState& s);
void read_effect_in_spread_units(ReadState& s);
void read_plural_choice_after_from(ReadState& s);
bool measure_not_count(const ReadState& s, std::size_t i, const std::optional<UnitText>& unit);
bool counts_a_period(const ReadState& s, std::size_t i);
bool time_not_a_component_count(const ReadState& s, std::size_t i);
bool after_squared_sigma(const ReadState& s, std::size_t i);
void read_tested_variance_as_spread(ReadState& s);
void root_of_variance_read_as_spread(ReadState& s);
void check_variance_as_spread(ReadState& s);
void check_margin_as_proportion(ReadState& s);
void check_rate_and_time_units(ReadState& s);

// A paired capability's one list: read into the input whose meaning says
// `first_meaning` while the second measurements stay open.
struct LoneFirstList {
    // The two pointers are borrowed and have no default values, while the list is held in the
    // struct itself. Fill in all the members when one is made, or the pointers hold garbage.
    const ProcedureInput* first;
    const ProcedureInput* second;
    json::Value list;
};

std::optional<LoneFirstList> lone_first_list(const ReadState& s, std::string_view first_meaning);
bool has_both_signs(const json::Value& list);
void read_lone_after_list(ReadState& s);
void check_stated_group_count(ReadState& s);
bool dates_something(const ReadState& s, std::size_t i);
bool numbers_a_run_of_labels(const ReadState& s, std::size_t i);
bool tells_clock_time(const ReadState& s, std::size_t i);
bool counts_things_aside(const ReadState& s, std::size_t i);
bool status_key_agrees(const ReadState& s, std::size_t i);
bool names_an_age_group_code_or_place(const ReadState& s, std::size_t i);
bool names_a_date_or_label(const ReadState& s, std::size_t i);
void set_aside_named_labels(ReadState& s);
void set_aside_setting_labels(ReadState& s);
void set_aside_identity_numbers(ReadState& s);
void set_aside_round_the_clock(ReadState& s);
void set_aside_distance_naming_event(ReadState& s);
void set_aside_distance_raced(ReadState& s);
void set_aside_race_distance_label(ReadState& s);
void set_aside_listed_group_names(ReadState& s);
void set_aside_labels_of_numbered_symbols(ReadState& s);
bool takes_only_counts_of_events(const Procedure& p);
bool compared_measure_at(const ReadState& s, std::size_t i);
void set_aside_thresholds_of_counted_events(ReadState& s);
bool compares_a_counted_measure(const ReadState& s, std::size_t i);
bool possessive_said(Tokens tokens, std::string_view choice);
bool gloss_said(const std::vector<std::string>& qwords, std::string_view gloss);
bool number_of_asked_subject(const ReadState& s, std::size_t i);
bool bounds_a_tail(const ReadState& s, std::size_t i);
std::vector<WeightedWord> context_with_misspelt_words(const ReadState& s, const std::vector<WeightedWord>& context, const WordSet& own, const std::vector<WordSet>& all);
const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol);
bool plans_a_study(const Procedure& p);
bool sentence_of_setting(const ReadState& s, std::size_t i, const std::vector<WordSet>& input_word_sets);
bool said_as_a_rate(const ReadState& s, std::size_t i);
bool colon_label_names_an_input(const ReadState& s, std::size_t index);
bool counts_errors(const ReadState& s, std::size_t i, const ProcedureInput& in);
bool value_a_score_is_of(const ReadState& s, std::size_t i, const ProcedureInput& in);
bool after_bound_word(const ReadState& s, std::size_t i);
void read_variance_for_normal_spread(ReadState& s);
void read_centre_of_a_shape(ReadState& s);
void set_aside_stretch_of_stated_mean(ReadState& s);
void set_aside_equal_amount_of_harmonic_mean(ReadState& s);
void read_free_numbers(ReadState& s);
std::vector<std::string> normalized_phrase(std::string_view text);
bool only_in_own_name(const ReadState& s, const ProcedureInput& in, std::string_view w);
bool other_form_placed(const ReadState& s, const ProcedureInput& in);
bool says_equal_default(const ReadState& s, const ProcedureInput& in);
void collect(ReadState& s);
const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol);
bool cannot_take_stated_values(const ReadState& s, const Procedure& other);
std::optional<std::pair<std::string, std::size_t>> squared_symbol_at(Tokens tokens, std::size_t i);
std::vector<std::string> words_with_squares(Tokens tokens);
bool is_capitals_abbreviation(std::string_view k);
const WordSet& words_of_several_names(const Pack& pack);
bool says_own_abbreviation(const ReadState& s);
std::vector<std::string> question_words_with_digit_names(Tokens tokens);
bool says_its_name(const ReadState& s);
bool says_name_with_its_numbers(const ReadState& s);
bool others_named_so(const ReadState& s, const WordSet& asked);
bool within_two_edits(std::string_view a, std::string_view b);
bool is_probability_result(std::string_view symbol);
bool asks_chance_of_detecting(const ReadState& s);
bool asks_main_probability(const ReadState& s);
bool asks_failure_probability(const ReadState& s);
bool asks_chance_of_detecting(const ReadState& s);
bool asks_reliability_as_function_of_time(const ReadState& s);
void read_failure_asked(ReadState& s);
void check_other_outcome_asked(ReadState& s);
void check_outside_asked(ReadState& s);
void check_tested_parameter(ReadState& s);
bool asks_main_size(const ReadState& s);
bool asks_main_size_result(const ReadState& s);
bool asks_main_result_by_symbol(const ReadState& s);
bool asks_bound_of_stated_chance(const ReadState& s);
bool writes_system_reliability(std::string_view w);
bool asks_system_reliability_by_symbol(const ReadState& s);
bool asks_reliability_as_function_of_time(const ReadState& s);
bool reliability_function_tells_from(const ReadState& s, const Procedure& sib);
bool clause_asks_probability(const ReadState& s);
bool swapped_letters(std::string_view a, std::string_view b);
std::optional<std::string> misspelt_name_word(const ReadState& s, const WordSet& own_name, const std::string& w);
std::vector<std::string> initials_words(const Procedure& p, std::string_view w);
std::string parameter_letter_word(const std::string& w);
WordSet as_name_words(const ReadState& s, const std::vector<std::string>& words, const WordSet& names, const WordSet& own_name);
bool states_hypotheses(const Tokens& tokens);
bool states_alternative_hypothesis(const Tokens& tokens);
bool has_alternative_input(const Procedure& p);
bool swapped_letters(std::string_view a, std::string_view b);
bool says_misspelt(const ReadState& s, std::string_view w);
const WordSet& cached_named_words(const std::string& name);
bool number_or_spelled(const ReadState& s, std::size_t i);
bool states_count_per_time(const ReadState& s);
bool states_mean_count_of_each(const ReadState& s);
bool states_rate_in_other_words(const ReadState& s);
bool stretch_of_time_at(const ReadState& s, std::size_t i);
bool states_a_chance_by_number(const ReadState& s);
bool rate_tells_rate_family(const ReadState& s, const Procedure& p, const Procedure& sib);
bool names_distributed_variable(const ReadState& s, const Procedure& p, const std::string& nn);
bool name_word_settled(const ReadState& s, const std::string& w, std::string_view meaning);
bool tells_sibling_output(const ReadState& s, const ProcedureOutput& o, const std::string& w);
bool name_asked_over_output(const ReadState& s, const WordSet& asked);
bool asks_directional_claim(const ReadState& s);
bool primary_is_p_value(const Procedure& p);
bool tests_claim_by_other_words(const ReadState& s);

// Whether, within one sentence, one of `verbs` comes before a word that
// `wanted` accepts.
template <class Wanted>
bool verb_then_word_in_sentence(const ReadState& s, const WordSet& verbs, Wanted wanted) {
    // True once one of `verbs` has been met in the present sentence. The order counts: a wanted
    // word before the verb is not enough, since the flag is still false when the wanted word goes
    // by.
    bool verb = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        // A new sentence starts afresh, and a semicolon ends one too, while commas and colons do
        // not. With "differ" among the verbs and "mean" wanted, "Do they differ? The mean is 5"
        // gives false. This has to stand before the is_word test, which would skip the marks.
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") verb = false;
        if (!is_word(t)) continue;
        // Compared with the token's lower form as written, not with a normalised one, so `verbs`
        // has to list each inflected form it wants to meet. A word that is one of the verbs is not
        // put to `wanted`, even when another verb came before it.
        if (verbs.contains(t.lower)) verb = true;
        else if (verb && wanted(t.lower)) return true;
    }
    return false;
}

bool tests_stated_null(const ReadState& s);
bool lacks_only_hypothesised_value(const ReadState& s);
bool asks_to_test_whether(const ReadState& s);
bool compares_by_named_rank_test(const ReadState& s);
bool asks_test_for_difference(const ReadState& s);
bool asks_whether_effect_exists(const ReadState& s);
bool asks_own_phrase_yes_or_no(const ReadState& s);
void doubt_side_of_either_group(ReadState& s);
void doubt_verdict_without_a_test(ReadState& s);
std::vector<std::string> words_before_equals_mark(const ReadState& s);
bool asks_by_equals_mark(const ReadState& s);
std::vector<std::string> letter_opening_with_equals_mark(const ReadState& s);
bool asks_target_letter_by_equals_mark(const ReadState& s);

// One item of a list of asked results: its words, and whether it is written
// as a function of the data ("E(X)", "Var[X]", "SD(X)").
struct AskedItem {
    // A vector and not a set, so the words of the item keep the order in which they were asked.
    std::vector<std::string> words;
    // Tells "E(X)", where this is true, from the same letter or words said plainly.
    bool call = false;
};

// An empty `begin` is not the same as 0: 0 is the first token, while empty says that no starting
// place is given.
std::vector<AskedItem> asked_result_list(const ReadState& s, std::optional<std::size_t> begin);
bool statistic_noun_after_symbol(const AskedItem& item, const std::string& w, const ProcedureOutput& o);
std::optional<std::size_t> terse_tail_after_colon(const ReadState& s);
std::vector<AskedItem> requested_result_list(const ReadState& s);
bool item_names_output(const AskedItem& item, const ProcedureOutput& o);
std::vector<std::string> listed_outputs(const std::vector<AskedItem>& items, const Procedure& p);
bool asks_for_control_chart(const ReadState& s);
bool asks_to_regress(const ReadState& s);
bool asks_for_own_interval(const ReadState& s);
bool writes_own_critical_symbol(const ReadState& s);
bool asks_range_at_confidence(const ReadState& s);
bool says_name_of_shared_result(const ReadState& s);
bool says_predict(std::string_view w);
bool asks_value_at_number(const ReadState& s, std::size_t i);
bool asks_for_predicted_primary(const ReadState& s);
bool asks_own_results(const ReadState& s);
bool moment_notation_at(Tokens tokens, std::size_t i);
std::optional<std::string> output_named_by_moment(const ReadState& s);
bool states_bare_event(const ReadState& s);
bool asks_expected_value(const ReadState& s);
bool asks_value_beyond_tail_share(const ReadState& s);
void check_tail_share_as_value(ReadState& s);
void cumulative_when_asked(ReadState& s);
bool errors_counted_not_a_margin(const ReadState& s, const std::string& target);
std::vector<std::string> asked_words_before_a_purpose(Tokens tokens);
void read_target(ReadState& s);

// Words drawn from every capability of a pack, built once per thread and
// pack (each caller's `build` keeps its own copy) rather than once per word.
template <class Build>
const WordSet& pack_words(const Pack& pack, Build build) {
    // A local struct, so each instantiation of the template has its own. The default members
    // describe a cache that has not been filled.
    struct Cached {
        // Null at first and so different from the address of a real pack, which makes the first
        // call build the words. It is only compared, not followed.
        const Pack* pack = nullptr;
        // Checked beside the address, so that a pack which has grown in place, or another one that
        // came to stand at the same address with a different number of procedures, is read anew.
        // The cache counts on a pack keeping its contents while its address and this number stay
        // the same.
        std::size_t procedures = 0;
        WordSet words;
    };
    // There is one cache for each thread and each type of `build`, so no lock is needed. Two
    // lambdas have two types and keep apart, but two plain functions of the same signature share
    // one type and would be given each other's words. Pass each caller's own lambda. What a lambda
    // captures is not part of the check, so its result may depend on the pack alone.
    thread_local Cached cached;
    // Holds one pack at a time: calls that go back and forth between two packs build the words
    // again each time. The new entry is complete before it is assigned, so a `build` that throws
    // leaves the old one in place.
    if (cached.pack != &pack || cached.procedures != pack.procedures.size())
        cached = Cached{&pack, pack.procedures.size(), build(pack)};
    // The reference points into the cache. The next call on this thread with the same `build` type
    // and another pack overwrites the set behind it, so copy the words if they are needed across
    // such a call.
    return cached.words;
}

const WordSet& words_of_several_names(const Pack& pack);
const WordSet& keyword_words(const Pack& pack);
bool setting_acronym(const ReadState& s, const std::string& w);
bool measured_subject_keyword(std::string_view w);
bool subject_acronym(const ReadState& s, std::size_t i);
bool modifies_a_plain_noun(const ReadState& s, std::size_t i);
bool qualifies_counted_things(const ReadState& s, std::size_t i);
WordSet value_labels(const ReadState& s);
const WordSet& person_name_words(const Pack& pack);
bool names_capability_as_said(const ReadState& s, const std::string& w);
// "a bag-to-bag spread of 15", "a wobble of about 4": an everyday word for a
// standard deviation said right before the number at i.
bool spread_said_before(const ReadState& s, std::size_t i);
bool names_own_result(const Procedure& p, const std::string& w);
bool slash_abbreviation_at(Tokens tokens, std::size_t begin, std::size_t end, std::string_view w);
bool word_is_one_of(const QuestionToken& t, std::initializer_list<std::string_view> words);

// Whether the sign at i belongs to the way a value is written and does not ask for an operation.
// It knows the signs "+", "/" and "|"; a token that is none of these gives false, the minus of
// "+/-" included. The range from start to end matters only for counting bars, and i itself has to
// be a valid position. `mentioned` says whether a word belongs to the capability at hand.
template <typename Mentioned>
bool marks_a_value(Tokens tokens, std::size_t i, std::size_t start, std::size_t end, const Mentioned& mentioned) {
    const QuestionToken& t = tokens[i];
    // "+/- 2", "within +/- 3": the plus-or-minus sign of a margin.
    auto minus_at = [&](std::size_t k) {
        // Takes a position past the end and gives false there, so the callers need not test it. A
        // token that merely begins with the sign counts, which covers "-2" in one token as well as
        // "-" alone. The true minus sign is a different character of several bytes and needs its
        // own test.
        return k < tokens.size() && (tokens[k].text == "-" || tokens[k].text.starts_with("-") ||
                                     tokens[k].text.starts_with("−"));
    };
    // The sign is spread over several tokens and each may be asked about on its own. This line
    // answers for the "+" and the next for the "/" of the same "+/-", so neither is left over as
    // an addition or a division.
    if (t.text == "+" && i + 2 < tokens.size() && tokens[i + 1].text == "/" && minus_at(i + 2)) return true;
    if (t.text == "/" && i > 0 && tokens[i - 1].text == "+" && minus_at(i + 1)) return true;
    if (t.text == "+") {
        // A plus written tight against the number before it, with no number after it: the "+" in
        // "5, 8+, 12" is a mark on the 8. In "3+4" a number follows and in "3 + x" there is a
        // space before the sign, so both stay open to being an addition. At the end of the
        // question there is nothing after the sign, and it counts as a mark.
        const bool onto_number = i > 0 && tokens[i - 1].kind == QuestionTokenKind::Number && !t.space_before &&
                                 (i + 1 >= tokens.size() || tokens[i + 1].kind != QuestionTokenKind::Number);
        // The key that explains such a mark: "+ = censored", "+: lost", "+ means censored". The
        // third token has to be a word, so "+ = 5" is not taken for a key.
        const bool legend = i + 2 < tokens.size() && is_word(tokens[i + 2]) &&
                            (tokens[i + 1].text == "=" || tokens[i + 1].text == ":" ||
                             word_is_one_of(tokens[i + 1], {"means", "denotes", "marks", "indicates", "is"}));
        return onto_number || legend;
    }
    // Bars are taken for an absolute value only when the capability speaks of one; elsewhere "|"
    // falls through to false. The bar in "P(A | B)" is the kind that must not pass here.
    if (t.text == "|" && mentioned("absolute")) {
        std::size_t bars = 0;
        // Counts the bars of the whole stretch and not just those beside i. `end` is not included,
        // and it may lie beyond the tokens, since k is held below their number as well.
        for (std::size_t k = start; k < end && k < tokens.size(); ++k)
            if (tokens[k].text == "|") ++bars;
        // Absolute bars come in pairs: "|x - y|" has two and passes, while "A | B" has one and
        // does not. A conditional bar beside one pair makes three, and then none of them passes.
        // The test for two or more is there because zero is even too.
        return bars >= 2 && bars % 2 == 0;
    }
    // Reached by the signs that found no pattern and by tokens that are not one of these signs.
    return false;
}

bool method_says_operation(const Procedure& p, std::string_view w);
bool unit_slash_at(Tokens tokens, std::size_t i);
bool division_by_count_said(const Procedure& p, Tokens tokens, std::size_t i);
void check_counted_event(ReadState& s);
bool holds_number(const json::Value& v, double x);
bool number_went_to_input(const ReadState& s, std::size_t k);
WordSet counted_words(const ReadState& s);
bool slash_between_placed_runs(const ReadState& s, std::size_t i);
bool separates_labelled_values(const ReadState& s, std::size_t i);
bool difference_of_compared_groups(const Procedure& p, std::string_view w);
bool median_of_rank_test(const Procedure& p, std::string_view w);
bool rate_of_a_proportion(const ReadState& s, std::string_view w);
bool item_of_asked_reliability(const ReadState& s, std::size_t i);
bool plus_joins_own_result(const ReadState& s, std::size_t i);
bool process_of_a_chart(const Procedure& p, std::string_view w);
bool coefficient_of_named_measure(const Procedure& p, std::string_view w, std::string_view before);
const WordSet& own_initials(const Procedure& p);
bool initials_of_own_words(const Procedure& p, std::string_view w);
bool acronym_of_own_words(const ReadState& s, std::size_t i, std::string_view w);
bool star_of_critical_value(const ReadState& s, std::size_t i);
bool unit_of_standardized_effect(const ReadState& s, std::size_t i);
bool half_of_standardized_effect(const ReadState& s, std::size_t i);
bool numbers_an_exercise(Tokens tokens, std::size_t i);
bool significance_of_a_test(const Procedure& p, std::string_view w);
bool names_a_placed_value(const ReadState& s, std::size_t i);
bool writes_a_unit(Tokens tokens, std::size_t i);
bool inside_a_written_formula(Tokens tokens, std::size_t i);
bool conventional_symbol_of_result(const Lexicon& lex, const Procedure& p, std::string_view nn);

// "SD", "SE", "CI", "df": a short form whose words this capability says.
bool spells_out_own_words(std::string_view w, const auto& mentioned) {
    // The short forms are compared exactly, so w has to come in lower case and a plural needs its
    // own row, as "sds" has. Each row holds just two words to look for: "mttf" asks for "mean" and
    // "failure" alone. A row with one word would compile and leave an empty second word to be
    // looked up.
    static constexpr std::pair<std::string_view, std::array<std::string_view, 2>> kShort[] = {
        {"sd", {"standard", "deviation"}},     {"sds", {"standard", "deviation"}},
        {"se", {"standard", "error"}},         {"ci", {"confidence", "interval"}},
        {"df", {"degrees", "freedom"}},        {"mttf", {"mean", "failure"}}};
    // Both words of the row have to be mentioned: "sd" passes for a capability that says
    // "standard" and "deviation", not for one that says just "standard". They are normalised
    // before the question is put, so `mentioned` has to know words in their normalised form. The
    // first row that fits decides, which is enough because no short form stands twice.
    for (const auto& [abbrev, words] : kShort)
        if (w == abbrev)
            return std::all_of(words.begin(), words.end(),
                               [&](std::string_view x) { return mentioned(normalize_word(x)); });
    // A short form that is not in the table gives false, the same as one whose words are not
    // mentioned, so the caller cannot read false as "known but not said".
    return false;
}

bool names_a_paired_variable(const ReadState& s, std::size_t i);
bool side_of_a_placed_alternative(const ReadState& s, std::string_view w);
bool measured_in_a_unit(const ReadState& s, std::size_t i);
bool spelled_unit_of_measure(std::string_view w);
bool numbered_like_another(const ReadState& s, std::size_t i);
bool either_way_or_a_variable_of_a_law(const ReadState& s, std::size_t i);
bool everyday_use_of_a_naming_word(const ReadState& s, std::size_t i, std::string_view p);
bool sign_of_a_placed_alternative(const ReadState& s, std::size_t i);
bool everyday_compound(std::string_view before, std::string_view w);
bool phrasal_noun(std::string_view word);
bool pronoun_contraction(std::string_view w);
bool order_word(std::string_view w);
bool counted_before_rate(const ReadState& s, std::size_t i, std::string_view next_part);
bool sets_aside_an_assumption(const ReadState& s, std::size_t begin, std::size_t end, const std::string& h);
bool counted_before_asked_rate(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn);
bool counts_plural_things(const ReadState& s, std::size_t i);
bool averaged_after_own_mean_name(const Procedure& p, const std::vector<std::string>& words, std::size_t k);
bool without_names_placed_group(const ReadState& s, std::size_t i);
void check_unmentioned(ReadState& s);
bool sibling_needs_its_condition(const Procedure& p, const Procedure& sib, const WordSet& own, const WordSet& q);
bool is_digits(std::string_view w);
std::vector<std::string> asked_conventional_letters(const ReadState& s, const WordSet& asked);

struct SaidWords {
    WordSet words;
    WordSet joined;
    // Keeps the order and the repeats that the sets above lose, which is what matching a phrase
    // word after word needs. sequence_places holds positions in this vector, so a change made here
    // after the places were worked out leaves them pointing at other words.
    std::vector<std::string> sequence;
    // Lets a phrase match across a percentage: without the "5%", "upper" and "point" stand side by
    // side, as they do in a keyword phrase "upper point". Positions here are not positions in
    // sequence, which is why this vector has a map of places of its own.
    std::vector<std::string> past_percents;  // the sequence without its percentages ("upper 5% point")
    std::vector<std::string> asked_letters;  // "sigma" of "σ = ?", "σ²" of "find σ²"
    // Where each word of the sequence (and of past_percents) stands, made once
    // per question: every capability read looks up its keyword phrases.
    std::shared_ptr<const std::unordered_map<std::string, std::vector<std::uint32_t>>> sequence_places, past_percents_places;
};

bool names_critical_value_in_other_words(const ReadState& s);
// Collects the question's side of the comparison in one value, which the says_ functions below
// take by const reference. Make it once and pass it along; making it inside a loop over the
// siblings would repeat the work, maps included.
SaidWords said_words(const ReadState& s);
std::vector<std::string> normalized_phrase(std::string_view text);
// Takes two plain vectors of words, so the caller decides which form they are in. Both have to be
// in the same form, or words that are the same in the question and in the phrase do not compare
// equal.
bool says_in(const std::vector<std::string>& sequence, const std::vector<std::string>& phrase);
bool says_phrase(const SaidWords& q, const std::vector<std::string>& phrase);
bool says_past_percents(const SaidWords& q, const std::vector<std::string>& phrase);
bool says_number_word_as_digit(const ReadState& s, std::string_view w);
bool says_name_word(const ReadState& s, const SaidWords& q, std::string_view w);
bool compares_by_named_rank_test(const ReadState& s);
const std::vector<std::vector<std::string>>& keyword_phrases(const Procedure& p);
bool contains_phrase(const std::vector<std::vector<std::string>>& phrases, const std::vector<std::string>& phrase);
bool says_containing_phrase(const SaidWords& q, const std::vector<std::vector<std::string>>& phrases, const std::vector<std::string>& phrase);
bool says_telling_keyword(const ReadState& s, const SaidWords& q, const Procedure& p, const Procedure& other, std::size_t min_words);
bool names_input_sibling_lacks(const ReadState& s, const Procedure& sib);
bool written_in_digits(const ReadState& s, const InputValue& value);
bool states_siblings_result(const ReadState& s, const Procedure& sib);
bool places_option_sibling_lacks(const ReadState& s, const Procedure& sib);
bool ordinal_trials_tell(const ReadState& s, const Procedure& sib);
bool says_by_initials(const ReadState& s, const Procedure& sib, std::string_view w);
bool table_shape_rules_out(const ReadState& s, const Procedure& sib);
bool says_variables_related(const ReadState& s, const Procedure& p, const Procedure& sib);
WordSet sibling_name_words(std::string_view name);
bool all_up_at(const ReadState& s, std::size_t k);
int told_arrangement(const ReadState& s);
bool nonparametric_design_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool arrangement_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool own_arrangement_told(const ReadState& s, const Procedure& p, const Procedure& sib);
bool asks_evidence_at_a_level(const ReadState& s);
bool asks_a_test_the_sibling_lacks(const ReadState& s, const Procedure& p, const Procedure& sib);
bool two_required_samples(const Procedure& p);
bool sample_sizes_tell(const ReadState& s, const Procedure& p, const Procedure& sib);
bool one_mean_effect_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool no_second_group_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool margin_tells_estimate(const ReadState& s, const Procedure& p, const Procedure& sib);
bool margin_said_within(const ReadState& s, const Procedure& p, const Procedure& sib);
bool percent_margin_tells_proportion(const ReadState& s, const Procedure& p, const Procedure& sib, bool points_only);
bool asks_a_value_for_a_share(const ReadState& s, const Procedure& p, const Procedure& sib);
bool compares_means_not_spreads(const ReadState& s, const Procedure& p);
bool in_number_run(const ReadState& s, std::size_t k);
bool tested_quantity_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
bool weighed_values_follow(const ReadState& s, std::size_t i);
void check_weight_as_measure(ReadState& s);
void check_bracketed_name(ReadState& s);
bool linear_tells_product_moment(const ReadState& s, const Procedure& p, const Procedure& sib);
bool parameter_letter_tells(const ReadState& s, const Procedure& p, const Procedure& sib);
void check_exact_asked_of_large_sample(ReadState& s);
bool claim_asked_of_a_test(const ReadState& s, const Procedure& p, const Procedure& sib);
bool rate_names_proportion(const ReadState& s, const std::vector<std::string_view>& d);
bool equal_shares_tell(const ReadState& s, const Procedure& p, const Procedure& sib);
bool says_none_of_counted(const ReadState& s);
bool size_asked_tells(const ReadState& s, const Procedure& sib);
void check_siblings(ReadState& s);
const std::vector<WordSet>& pack_author_words(const Pack& pack);
void check_method_named_for_sibling(ReadState& s);
void check_confidence_below_half(ReadState& s);
void check_alpha_as_level(ReadState& s);
void check_chart_letter(ReadState& s);
int told_design_factors(const ReadState& s);
void check_design_size(ReadState& s);
bool says_a_block_design(Tokens tokens);
void check_blocks_said(ReadState& s);
// Two lists of pairs placed with lengths that differ cannot be pairs.
void check_pairs_of_one_length(ReadState& s);
bool says_a_setting(const Procedure& p, std::string_view word);
WordSet value_labels(const ReadState& s);
bool labels_of_values(const ReadState& s, std::size_t begin, std::size_t end);
bool parameter_symbol_named(std::string_view part, const WordSet& words);
bool names_a_world_measure(std::string_view nn);
bool says_keyword_holding(const ReadState& s, const Procedure& p, const std::string& letter, std::optional<std::size_t> begin);
void mark_complement_negations(ReadState& s);
WordSet labels_of_placed_values(const ReadState& s, std::size_t begin, std::size_t end);
WordSet labels_of_placed_lists(const ReadState& s);
bool moment_of_variable(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn, const WordSet& own);
bool names_expected_value(const ReadState& s, const std::string& nn);
bool states_bare_event(const ReadState& s);
bool describes_listed_data(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn);
// Named like a yes-or-no question, but the answer carries a place. The place 0 is a real answer,
// so test whether there is a value and not whether the value differs from zero, unlike with
// difference_named_after, where 0 means none.
std::optional<std::size_t> asks_whether_listed_value_is_outlier(const ReadState& s);
void set_aside_value_asked_as_outlier(ReadState& s);
bool asks_chart_result_tersely(const ReadState& s);
bool says_waiting_family(const ReadState& s);
void check_waiting_time_told_as_counts(ReadState& s);
bool asks_chance_of_lasting_the_time(const ReadState& s, const ProcedureInput& in);
bool labels_a_part(const ReadState& s, const std::string& nn);
bool labels_an_exercise(const ReadState& s, const std::string& nn);
bool word_among(const ReadState& s, std::size_t k, std::initializer_list<std::string_view> ws);
bool names_things_sorted_by_own_word(const ReadState& s, const std::string& nn, const WordSet& v);
bool names_the_numbered_trial(const ReadState& s, const std::string& nn);
bool names_a_fair_device(const ReadState& s, const std::string& nn);
bool short_word_not_a_symbol(const ReadState& s, const std::string& nn);
void read_asked_phrase(ReadState& s);
void read_interval_tails(ReadState& s);
void read_both_tails_said(ReadState& s);
void read_planning_guess_beside_hint(ReadState& s);
void read_no_planning_guess(ReadState& s);
void read_equal_group_sizes(ReadState& s);
void check_other_ordinal_of_keyword(ReadState& s);
bool has_capability_named(const ReadState& s, const std::string& name);
bool word_among(const ReadState& s, std::size_t k, std::initializer_list<std::string_view> ws);
void check_whole_population_said(ReadState& s);
void check_sample_said(ReadState& s);
bool names_sample_design(const ReadState& s, int samples);
void check_one_sample_named(ReadState& s);
void check_two_sample_named(ReadState& s);
void check_whole_sample_sizes(ReadState& s);
bool gives_critical_value(const Procedure& p);
const ProcedureInput* tail_area_input(const ReadState& s);
void read_lone_tail_area_of_critical_value(ReadState& s);
void read_freedom_from_category_count(ReadState& s);
void read_share_in_each_tail(ReadState& s);
// The input comes as a reference, so the caller has to have settled that there is one before
// calling.
void read_freedom_from_rows_and_columns(ReadState& s, const ProcedureInput& df);
void read_freedom_from_table_shape(ReadState& s);
void read_tail_area_of_critical_value(ReadState& s);
void set_aside_restated_inputs_of_critical_value(ReadState& s);
void set_aside_assigned_size_of_critical_value(ReadState& s);
void read_critical_notation(ReadState& s);
void read_confidence_percent_unsigned(ReadState& s);
void set_aside_hatted_symbols(ReadState& s);
void set_aside_estimate_restating_counts(ReadState& s);
void set_aside_difference_restating_effect(ReadState& s);
void read_period_value_runs(ReadState& s);
void read_period_range_as_first_list(ReadState& s);
void read_one_minus_error_rates(ReadState& s);
// `found` may be empty, so the outcome of a search can be handed over as it is. Look at the
// returned bool before relying on the input being filled.
bool place_found(ReadState& s, const ProcedureInput& in, std::optional<std::size_t> found, RuleName rule = {});
void read_confidence_fraction(ReadState& s);
void read_usual_level_of_named_interval(ReadState& s);
void set_aside_tested_values_of_critical_value(ReadState& s);
void read_margin_as_bounded_error(ReadState& s);
bool counts_the_pairs(const ReadState& s, std::size_t i);
bool asks_value_at_number(const ReadState& s, std::size_t i);
void read_prediction_point(ReadState& s);
void check_lone_list_as_differences(ReadState& s);
bool names_correlation(std::string_view w);
void read_stated_correlation(ReadState& s);
void set_aside_one_sided_null_zero(ReadState& s);
void check_prediction_asked(ReadState& s);
// Takes the same kind of list of origins that with_spelled_numbers fills in. It has to be the list
// that belongs to the tokens the state was built on, with the later changes to those tokens made
// in it too.
void to_written_places(ReadState& s, const std::vector<std::size_t>& origin);

}  // namespace reader

// From here on the functions are in qv and no longer in reader, and their definitions have to
// follow. Calls to the reader functions still work unqualified, through the using-directive at the
// top.
bool parts_said_to_work(const ReadState& s, std::size_t i);
void check_count_as_condition_of_whole(ReadState& s);
// The tokens can be changed here, but spelled and origin are const: a token may get a new value,
// yet none may be added or dropped, or the three would no longer run side by side.
void rescale_spelled_thousands(Tokens written, std::vector<QuestionToken>& merged, const std::vector<bool>& spelled, const std::vector<std::size_t>& origin);
// The three vectors can all be changed here, unlike in rescale_spelled_thousands, so the number of
// tokens may change as long as each step is made in all of them at the same position.
void sign_spelled_negatives(std::vector<QuestionToken>& merged, std::vector<bool>& spelled, std::vector<std::size_t>& origin);
void check_chance_at_most_one(ReadState& s);
void check_first_success_on_numbered_trial(ReadState& s);
void check_fixed_table_shape(ReadState& s);
bool misspells_a_word_of_a_longer_keyword(const Procedure& p, const std::string& word);
void check_two_groups_of_several(ReadState& s);
bool currency_sign_before_number(Tokens t, std::size_t i);
bool says_money_amount(Tokens t);
const Procedure* other_test_of_pairs_named(const ReadState& s);
void read_pairs_unnamed(ReadState& s, Tokens tokens);
const char* label_word_slipped(std::string_view w);
// Returns new tokens and leaves those passed in untouched, as with_thousands_written_short does,
// so one can be fed with the result of the other. Places found in the old tokens should not be
// carried over to the new ones without a check.
std::vector<QuestionToken> with_label_slips_mended(const Lexicon& lexicon, Tokens tokens);
std::vector<QuestionToken> with_thousands_written_short(const Lexicon& lexicon, Tokens tokens);
bool says_a_run_of_spelled_values(Tokens tokens);
// Takes the same four things, in the same order, as the ReadState constructor. One call covers one
// procedure, so comparing several capabilities for a question takes a call for each.
Reading read_question(const Model& model, const SearchIndex& index, const Procedure& procedure, Tokens tokens);

}  // namespace qv
