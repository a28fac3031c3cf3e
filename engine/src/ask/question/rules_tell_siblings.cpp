// The model's reading rules as they tell a capability from a sibling: a
// rule that the question's words set off, and that doubts the sibling or
// puts this capability before it, tells the two apart as a name word would.
#include "ask/question/reader.h"
#include "ask/answer/asking.h"
#include "ask/tokens_memo.h"

namespace qv {

namespace reader {

namespace {

// A rule that speaks of one capability against another by the question's
// words alone: a doubt of words, or a reading put before another, with
// words it must hear and no condition on the readings themselves.
bool rule_weighs_words_alone(const ReadingRule& r) {
    if (r.says.empty() || !r.when.empty() || !r.ordered_after_ordinals.empty() || r.has_rival) return false;
    if (r.has_move)
        return r.first_when.empty() && r.move.when.empty() &&
               (!r.first.name_has.empty() || !r.first.name_starts.empty());
    return r.stage == "doubt_words";
}

// The rules the question's words set off, found once a question: this runs
// for every pair of siblings of every reading.
const std::vector<const ReadingRule*>& rules_set_off(const ReadState& s) {
    struct Found {
        const ReadingRules* rules = nullptr;
        std::vector<const ReadingRule*> set_off;
    };
    thread_local TokensMemo<Found> memo;
    Found& f = memo.get(s.tokens, [](Tokens) { return Found{}; });
    const ReadingRules& rules = s.model.pack.reading_rules;
    if (f.rules == &rules) return f.set_off;
    f = Found{&rules, {}};
    for (const ReadingRule& r : rules.rules) {
        if (!rule_weighs_words_alone(r)) continue;
        const bool heard =
            std::all_of(r.says.begin(), r.says.end(), [&](const std::string& c) { return asking::says_class(s.model, s.tokens, c); }) &&
            std::none_of(r.says_none.begin(), r.says_none.end(),
                         [&](const std::string& c) { return asking::says_class(s.model, s.tokens, c); });
        if (heard) f.set_off.push_back(&r);
    }
    return f.set_off;
}

}  // namespace

// "only whether each shop went up or down" beside the paired t-test, "the
// plus-or-minus formula goes below zero" beside the Wald interval: the rule
// the words set off doubts the sibling and not this capability, or puts this
// one before it, so the question has said what tells them apart.
bool reading_rule_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    for (const ReadingRule* r : rules_set_off(s)) {
        if (r->has_move) {
            if (r->first.fits(sib.name) && !r->first.fits(p.name) && r->move.pick.fits(p.name) && !r->move.pick.fits(sib.name))
                return true;
        } else if (r->doubt_pick.fits(sib.name) && !r->doubt_pick.fits(p.name)) {
            return true;
        }
    }
    return false;
}

}  // namespace reader

}  // namespace qv
