// Readings of a question, their order, the alternatives of an outcome, and
// the answer record of one chosen reading.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/words.h"
#include "json/json.h"
#include "model/answer.h"
#include "model/pack.h"
#include "search/expand.h"

namespace qv {

// One scored reading of a question by one capability.
struct Reading {
    std::string key;
    std::vector<NamedInput> inputs;
    std::vector<std::string> needs;
    std::vector<std::string> doubts;
    std::optional<std::string> target;
    std::size_t unread = 0;
    float score = 0.0f;
    float own_score = 0.0f;
    // Inputs placed from numbers as the question writes them ("7", "0.05"),
    // shown in the reply in place of the value's own form.
    std::vector<std::pair<std::string, json::Value>> written;
    // Tokens read as a table's own words ("20 said no"): not the question's wording.
    std::vector<std::size_t> table_tokens;
    // Kept only with the trace on (QV_ASK_DEBUG=1): each input with the rule
    // that placed it, and each number set aside with the rule that did it.
    std::vector<std::pair<std::string, std::string>> input_rules, set_aside_rules;
    // Kept only with the trace on: each candidate value that lost its input
    // to another, with both scores (see question/resolver.cpp).
    std::vector<std::string> lost_candidates;

    bool complete() const noexcept { return needs.empty() && doubts.empty() && unread == 0; }
};

std::vector<NamedInput> clone_named_inputs(const std::vector<NamedInput>& inputs);

void sort_readings(std::vector<Reading>& readings);

// Moves the reading at `i` to the front, keeping the order of the others.
void move_to_front(std::vector<Reading>& readings, std::size_t i);
// Whether the question's words ask for a test or an interval ("test whether",
// "differs from", "significant") rather than a summary of its data.
bool asks_for_a_test_or_interval(Tokens tokens);
void sort_strings(std::vector<std::string>& texts);
// Whether a word reads as a plural noun ("times", "heights", "readings"):
// not "process", "bus", "basis" or "physics".
bool looks_plural(std::string_view w);
// Two lists measured twice on the same units ("before: ... after: ...",
// "the same 7 athletes"), said without the word "paired".
bool writes_paired_measurements(Tokens range);
// A small whole number written as a word: "two", "seventy", "seventy-five".
std::optional<double> number_word_value(std::string_view w);
// "five planks", "five patients": "five" before a plural counts things and
// does not name the five-number summary ("five numbers" still does).
bool counts_five_things(Tokens range, std::size_t i);
std::vector<std::vector<WordMatch>> distinct_content_words(const Pack& pack, Tokens range);
// The situations of the model's table a question describes in plain words,
// read once per question (question/comparisons_in_words.cpp); whether one of
// a group is heard; the search words of those heard.
const std::vector<const Situation*>& situations_heard(const Pack& pack, Tokens range);
bool situation_heard(const Pack& pack, Tokens range, std::string_view group);
std::vector<std::string> situation_search_words(const Pack& pack, Tokens range);
// "for every extra hour", "each additional unit": a change asked per unit more of a measure.
bool says_change_per_unit(const Lexicon& lex, Tokens range);
// Whether a phrase or word of a lexicon class stands in the range, word for word.
bool says_class_phrase(const Lexicon& lex, std::string_view cls, Tokens range);
// Whether a phrase of a lexicon class starts at word i of the range, word for word.
bool class_phrase_at(const Lexicon& lex, std::string_view cls, Tokens range, std::size_t i);
// Every search word heard for a comparison said in plain words, and whether a
// capability's keywords say one of them as a word.
std::vector<std::string> comparison_words_heard(const Pack& pack, Tokens range);
bool keywords_say(const Procedure& p, std::string_view word);
// Whether the capability's keywords say a word heard for the situation the question describes.
bool situation_words_say(const Pack& pack, Tokens range, const Procedure& p);
// Whether they say a qualifier's word of the situation.
bool situation_tells_say(const Pack& pack, Tokens range, const Procedure& p);
std::vector<std::string> question_words(Tokens tokens);
void keep_formula_readings(std::vector<Reading>& readings, const std::vector<Formula>& formulas);
std::vector<std::size_t> close_readings(const Model& model, const Reading& best, const std::vector<Reading>& later);
std::optional<std::vector<std::string>> target_meaning_words(const std::vector<Procedure>& procedures,
                                                             const Reading& reading);
// The capability's name and kind ("formula", "procedure", or both empty).
std::pair<std::string, std::string> capability_kind(const Model& model, std::string_view key);
json::Value alternatives_list(const Model& model, const std::vector<std::string>& keys);

// The failure record: outcome, capability null, inputs {}, target null, message.
json::Value outcome_record(std::string_view outcome, std::string_view message);

// Whether QV_ASK_DEBUG=1 asks for the reader's trace on standard error.
bool trace_on();

// The reading's doubts as the reply lists them: each its kind (empty when of
// no known kind) and its text.
json::Value doubts_record(const Model& model, const std::vector<std::string>& doubts);
// The answer record of a chosen reading: NEEDS_INPUT with its reasons (and,
// when it has doubts, those and the number of stated values left unplaced),
// or the engine's answer of the one solve.
json::Value answer_record(const Model& model, const Reading& reading, std::string_view label,
                          const json::Value& alternatives);

}  // namespace qv
