// What tells a capability from a sibling besides their names: the model's
// reading rules the question's words set off, lists that could not be the
// sibling's pairs, and a chance asked of a sibling that gives none.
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

// "x = (4.6, 5.1, 3.9, 6.2, 5.5, 4.8, 5.9), y = (3.1, 4.0, 3.5, 4.4, 2.9,
// 3.8)": two lists of different lengths placed for this capability, which
// takes two samples, are no pairs, so a sibling whose second list holds the
// second values of pairs cannot read them.
bool unequal_lists_tell_from_pairs(const ReadState& s, const Procedure& p, const Procedure& sib) {
    auto pairs = [](const Procedure& x) {
        return std::any_of(x.inputs.begin(), x.inputs.end(), [](const ProcedureInput& in) {
            if (in.type != "vector") return false;
            const std::vector<std::string> m = content_words(in.meaning);
            return std::any_of(m.begin(), m.end(), [](const std::string& w) { return normalize_word(w) == "pair"; });
        });
    };
    if (pairs(p) || !pairs(sib)) return false;
    std::vector<std::size_t> lengths;
    for (const NamedInput& in : s.reading.inputs) {
        const json::Value v = input_value_to_json(in.value);
        if (v.is_array() && v.size() >= 2) lengths.push_back(v.size());
    }
    return lengths.size() == 2 && lengths[0] != lengths[1];
}

// "What's the chance we can host?" beside the Wilson interval: a chance
// asked as this capability's main result tells it from a sibling none of
// whose results is a chance.
bool chance_asked_tells(const ReadState& s, const Procedure& p, const Procedure& sib) {
    if (std::any_of(sib.outputs.begin(), sib.outputs.end(),
                    [](const ProcedureOutput& o) { return is_probability_result(lower_text(o.symbol)); }))
        return false;
    const ProcedureOutput* o = output_of(p, p.primary);
    return o && is_probability_result(lower_text(o->symbol)) && s.reading.target == p.primary && asks_main_probability(s);
}

}  // namespace reader

}  // namespace qv
