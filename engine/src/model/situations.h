// Situations people describe without naming a method: the shape of the data
// they give (lists, counts of totals), the words of what they ask and the
// words that qualify it, and the search words such a question stands for.
// The model brings the table as data; the reader matches it once per
// question (ask/question/situations.cpp). A new situation is a new entry.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "json/json.h"
#include "model/expr_tree.h"
#include "model/lexicon.h"

namespace qv {

// The data a situation needs, by generic shape: how many lists of values
// (runs of three numbers or more, or bracketed lists) or counts of totals
// ("12 of 40") it is given, within [least, most], and facts of the data
// that must hold or must not: "same_length" (the lists written out are of
// one length), "only_these" (no list beside the counts of totals),
// "blocks" (lists of one length that may be rows of blocks), "paired"
// (lists measured twice on the same units), "event_marks" (a list of zeros
// and ones).
struct SituationShape {
    enum class Kind { Any, Lists, CountsOfTotals };
    Kind kind = Kind::Any;
    std::size_t least = 0, most = 0;
    std::vector<std::string> facts, not_facts;
};

struct Situation {
    std::string name;
    std::string group;  // of the entries of one group the first heard stands
    SituationShape shape;
    // Each clause: one of its lexicon classes said (a word or a phrase).
    std::vector<std::vector<std::string>> said;
    std::vector<std::string> unsaid;  // none of these classes said
    std::vector<std::string> search;  // handed to the search; the first is heard as the question's word
    // Heard only in the choice among close siblings, never searched: the
    // qualifiers of the situation ("only ratings" for ranks).
    std::vector<std::string> tells;
};

struct Situations {
    std::vector<Situation> entries;
    bool empty() const { return entries.empty(); }
};

// Reads the model document's "situations" member: its lexicon classes are
// added to `lex` first, then the table, whose classes must all be defined.
// Null reads as no situations.
TextResult<Situations> situations_from_json(const json::Value& v, Lexicon& lex);

}  // namespace qv
