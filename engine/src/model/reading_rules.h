// What a model tells the question reader about telling its capabilities
// apart: named rules that doubt a reading, or move one reading before
// another, when the question says, or does not say, the words of a class of
// the model's lexicon. The model brings these as data; the engine only
// interprets them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "model/expr_tree.h"
#include "model/lexicon.h"

namespace qv {

// The capabilities a rule concerns, by their names: a name fits when it
// holds one of `name_has` or begins with one of `name_starts` (compared in
// lower case when `any_case`).
struct CapabilityPick {
    std::vector<std::string> name_has;
    std::vector<std::string> name_starts;
    bool any_case = false;

    bool fits(std::string_view name) const;
};

// A named condition the engine offers, with its argument ("needs:r").
struct RuleCondition {
    std::string name;
    std::string argument;
};

// One reading moved to the front: the first reading after the first one (or
// any, when `from_first`) that fits `pick` and meets `when`.
struct RuleMove {
    CapabilityPick pick;
    std::vector<RuleCondition> when;
    bool close_score = false;    // stop at a reading scored below half the first one
    std::size_t within = 0;      // look among this many readings; 0: all
    bool fewest_needs = false;   // of the fitting close readings, the one needing fewest inputs
    bool raise_score = false;    // the moved reading takes the first one's score when higher
    bool read_if_missing = false;  // no such reading: the first fitting capability is read
};

// A doubt of one reading beside a rival: the first reading fitting
// `doubted` that meets any of `doubted_when` is doubted when a `rival` is
// read (within half its score, when the doubted one is first); a doubted
// first reading then goes after the rival.
struct RuleRival {
    CapabilityPick doubted;
    std::vector<RuleCondition> doubted_when;
    CapabilityPick rival;
};

struct ReadingRule {
    std::string name;
    std::string stage;                  // where in the reading the rule is applied
    std::vector<std::string> says;      // every class (of the lexicon) is said
    std::vector<std::string> says_none; // no class is said
    std::vector<RuleCondition> when;    // conditions on the question's tokens
    std::vector<std::string> ordered_after_ordinals;  // classes said after an ordinal, in this order
    CapabilityPick first;               // the first reading must fit (when given)
    std::vector<RuleCondition> first_when;
    // What it gives: one of these.
    CapabilityPick doubt_pick;          // readings to doubt, with `doubt`
    std::string doubt;
    bool has_move = false;
    RuleMove move;
    bool has_rival = false;
    RuleRival rival;
};

struct ReadingRules {
    std::vector<ReadingRule> rules;
};

// The stages at which the reader applies rules, in the order it meets them.
inline constexpr std::string_view kReadingRuleStages[] = {"after_reading", "rank_early", "rank_late", "doubt_words",
                                                          "doubt_parts"};
// The conditions a rule may name, by where they are tested.
inline constexpr std::string_view kQuestionConditions[] = {"bounds_a_count", "counts_a_part_of_a_number"};
inline constexpr std::string_view kReadingConditions[] = {
    "complete", "incomplete", "needs_something", "needs", "unread_at_least", "no_more_unread_than_first",
    "undoubted", "reads_everything", "input_between_0_and_1", "complete_after_a_complete_rival"};

// Reads the model document's "reading_rules" member; null reads as none.
// Every class a rule names must be a class of `lexicon`.
TextResult<ReadingRules> reading_rules_from_json(const json::Value& v, const Lexicon& lexicon);

}  // namespace qv
