/*
 * Turns the parsed rule data of a model into checked rule records, and tests capability names
 * against the patterns those records hold. A rule passes through one record reader, which the
 * smaller readers for picks, conditions, moves and rivals share or nest, and the first failure met
 * becomes the text that ends the whole load. Checks that compare several members come only after
 * all members are read. Accepted rules are kept in document order, and each new one is compared
 * with those before it.
 */
#include "model/reading_rules.h"

#include <algorithm>
#include <span>

namespace qv {

namespace {

// Changes the bytes A to Z only, so the length stays the same, UTF-8 sequences pass through
// untouched and the result does not depend on the locale.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

template <class List>
bool has(const List& list, std::string_view w) {
    return std::find(std::begin(list), std::end(list), w) != std::end(list);
}

// Reads a record's members, failing on any member it does not know, so that
// a misspelt key stops the load instead of quietly matching nothing.
class RecordReader {
public:
    // Keeps a reference to the value, so the value must outlive the reader. A nested reader is
    // given an empty `what`: its error then begins with ": " and joins directly onto the quoted
    // member name that the outer reader puts before it.
    RecordReader(const json::Value& v, std::string what) : v_(v), what_(std::move(what)) {}

    // Empty until something fails, then the first failure.
    std::string error;

    // Refuses a value that is not an object, so callers put it first in their chains: the short
    // circuit then keeps the member reads from running on a wrong value.
    bool known(std::initializer_list<std::string_view> keys) {
        if (!v_.is_object()) return fail("expected an object");
        for (const json::Member& m : v_.members())
            if (std::find(keys.begin(), keys.end(), m.key) == keys.end()) return fail("no member '" + m.key + "'");
        return true;
    }
    // A missing member succeeds and leaves `out` as it was, while a present but empty text fails.
    // An empty `out` afterwards therefore means that the member was not given, and callers rely on
    // this.
    bool text(std::string_view key, std::string& out) {
        const json::Value* m = v_.find(key);
        if (!m) return true;
        if (!m->is_string() || m->as_string().empty()) return fail("'" + std::string(key) + "' is not a text");
        out = std::string(m->as_string());
        return true;
    }
    // Appends to `out`. An empty list passes and looks the same as a missing one; an empty text
    // inside the list does not, since as a name pattern it would fit every name.
    bool texts(std::string_view key, std::vector<std::string>& out) {
        const json::Value* m = v_.find(key);
        if (!m) return true;
        if (!m->is_array()) return fail("'" + std::string(key) + "' is not a list");
        for (const json::Value& x : m->items()) {
            if (!x.is_string() || x.as_string().empty()) return fail("'" + std::string(key) + "' holds a non-text");
            out.emplace_back(x.as_string());
        }
        return true;
    }
    bool flag(std::string_view key, bool& out) {
        const json::Value* m = v_.find(key);
        if (!m) return true;
        if (!m->is_bool()) return fail("'" + std::string(key) + "' is not true or false");
        out = m->as_bool();
        return true;
    }
    bool count(std::string_view key, std::size_t& out) {
        const json::Value* m = v_.find(key);
        if (!m) return true;
        const json::Number* n = m->if_number();
        const auto k = n ? n->to_int64() : std::nullopt;
        // A value that is not a number, has no 64-bit integer value or is negative ends here, so
        // the cast below cannot wrap.
        if (!k || *k < 0) return fail("'" + std::string(key) + "' is not a count");
        out = static_cast<std::size_t>(*k);
        return true;
    }
    const json::Value* member(std::string_view key) const { return v_.find(key); }
    void rename(std::string what) { what_ = std::move(what); }
    // Returns false so that a caller can fail and return in one statement. The first message wins.
    // Nested texts build up outward: an unknown condition x in a move of rule r gives
    // "reading_rules: rule r: 'move': no condition 'x' in 'when'".
    bool fail(const std::string& why) {
        if (error.empty()) error = what_ + ": " + why;
        return false;
    }

private:
    const json::Value& v_;
    std::string what_;
};

// `given` tells an absent pick from a present one, which the record alone cannot show; the callers
// use it to demand a pick or to count what a rule gives.
bool read_pick(RecordReader& rr, std::string_view key, CapabilityPick& out, bool& given) {
    const json::Value* m = rr.member(key);
    given = m != nullptr;
    if (!m) return true;
    RecordReader pr(*m, "");
    if (!pr.known({"name_has", "name_starts", "any_case"}) || !pr.texts("name_has", out.name_has) ||
        !pr.texts("name_starts", out.name_starts) || !pr.flag("any_case", out.any_case))
        return rr.fail("'" + std::string(key) + "'" + pr.error);
    // A pick without patterns fits no name, so the rule would load and then never apply.
    if (out.name_has.empty() && out.name_starts.empty()) return rr.fail("'" + std::string(key) + "' picks no capability");
    // The patterns are lowered once here and the name at each test. Both sides are needed: a
    // pattern left with a capital could never be found in a lowered name.
    if (out.any_case) {
        for (std::string& s : out.name_has) s = lower_ascii(s);
        for (std::string& s : out.name_starts) s = lower_ascii(s);
    }
    return true;
}

// Reads texts such as "needs:r" into a name and an argument, split at the first colon, so a later
// colon stays in the argument. `allowed` depends on whether the conditions concern the question or
// a reading.
bool read_conditions(RecordReader& rr, std::string_view key, std::span<const std::string_view> allowed,
                     std::vector<RuleCondition>& out) {
    std::vector<std::string> texts;
    if (!rr.texts(key, texts)) return false;
    for (const std::string& t : texts) {
        const std::size_t colon = t.find(':');
        // Without a colon the position is npos, and the first substr then takes the whole text as
        // the name.
        RuleCondition c{t.substr(0, colon), colon == std::string::npos ? std::string() : t.substr(colon + 1)};
        if (!has(allowed, c.name)) return rr.fail("no condition '" + c.name + "' in '" + std::string(key) + "'");
        // Some conditions take a symbol or a count after a colon; the rest take nothing.
        const bool symbol = c.name == "needs" || c.name == "input_between_0_and_1";
        const bool count = c.name == "unread_at_least";
        const bool digits = !c.argument.empty() && c.argument.find_first_not_of("0123456789") == std::string::npos;
        // The last case tests for the colon and not for the argument, so "complete:" is refused
        // although its argument is empty. "unread_at_least:2" passes; "unread_at_least:-1" fails
        // because only digits count.
        if ((symbol && c.argument.empty()) || (count && !digits) || (!symbol && !count && colon != std::string::npos))
            return rr.fail("the condition '" + t + "' in '" + std::string(key) + "' has no fitting argument");
        out.push_back(std::move(c));
    }
    return true;
}

bool read_move(RecordReader& rr, ReadingRule& r) {
    const json::Value* m = rr.member("move");
    if (!m) return true;
    r.has_move = true;
    RecordReader mr(*m, "");
    bool given = false;
    if (!mr.known({"reading", "when", "close_score", "within", "fewest_needs", "raise_score", "read_if_missing"}) ||
        !read_pick(mr, "reading", r.move.pick, given) ||
        !read_conditions(mr, "when", kReadingConditions, r.move.when) || !mr.flag("close_score", r.move.close_score) ||
        !mr.count("within", r.move.within) || !mr.flag("fewest_needs", r.move.fewest_needs) ||
        !mr.flag("raise_score", r.move.raise_score) || !mr.flag("read_if_missing", r.move.read_if_missing))
        return rr.fail("'move'" + mr.error);
    // Checked apart from the chain above, because read_pick treats a missing pick as success.
    if (!given) return rr.fail("'move' names no reading");
    return true;
}

// Both picks are required, since a doubt beside a rival needs two readings to compare;
// 'doubted_when' may be left out.
bool read_rival(RecordReader& rr, ReadingRule& r) {
    const json::Value* m = rr.member("doubt_beside");
    if (!m) return true;
    r.has_rival = true;
    RecordReader mr(*m, "");
    bool doubted = false, rival = false;
    if (!mr.known({"doubted", "doubted_when", "rival"}) || !read_pick(mr, "doubted", r.rival.doubted, doubted) ||
        !read_conditions(mr, "doubted_when", kReadingConditions, r.rival.doubted_when) ||
        !read_pick(mr, "rival", r.rival.rival, rival))
        return rr.fail("'doubt_beside'" + mr.error);
    if (!doubted || !rival) return rr.fail("'doubt_beside' names no doubted reading or no rival");
    return true;
}

// `i` counts from 0 and the messages from 1, so the first rule is "rule 1" until its name is
// known. `out` holds the rules accepted so far, for the check on repeated names.
TextResult<ReadingRule> rule_from_json(const json::Value& v, std::size_t i, const ReadingRules& out, const Lexicon& lexicon) {
    using R = TextResult<ReadingRule>;
    ReadingRule r;
    RecordReader rr(v, "reading_rules: rule " + std::to_string(i + 1));
    // The name first, so that every later message names the rule.
    if (!v.is_object()) return R::fail("reading_rules: rule " + std::to_string(i + 1) + ": expected an object");
    if (!rr.text("name", r.name)) return R::fail(rr.error);
    if (r.name.empty()) return R::fail("reading_rules: rule " + std::to_string(i + 1) + ": no name");
    rr.rename("reading_rules: rule " + r.name);
    // Comes after the rename, so that an unknown member is reported under the rule's name and not
    // its position.
    if (!rr.known({"name", "about", "stage", "says", "says_none", "when", "ordered_after_ordinals", "first", "first_when",
                   "doubt", "readings", "move", "doubt_beside"}))
        return R::fail(rr.error);
    auto bad = [&](const std::string& why) {
        rr.fail(why);
        return R::fail(rr.error);
    };
    bool first = false, readings = false;
    // The chain stops at the first failure, so the member reported is the first bad one in this
    // order, not in the order of the document.
    if (!rr.text("stage", r.stage) || !rr.texts("says", r.says) || !rr.texts("says_none", r.says_none) ||
        !read_conditions(rr, "when", kQuestionConditions, r.when) ||
        !rr.texts("ordered_after_ordinals", r.ordered_after_ordinals) || !read_pick(rr, "first", r.first, first) ||
        !read_conditions(rr, "first_when", kReadingConditions, r.first_when) || !rr.text("doubt", r.doubt) ||
        !read_pick(rr, "readings", r.doubt_pick, readings) || !read_move(rr, r) || !read_rival(rr, r))
        return R::fail(rr.error);
    // Also catches a missing stage, which is still empty here and matches no entry of the list.
    if (!has(kReadingRuleStages, r.stage)) return bad("no stage '" + r.stage + "'");
    for (const auto* list : {&r.says, &r.says_none, &r.ordered_after_ordinals})
        for (const std::string& c : *list)
            if (!lexicon.defines(c)) return bad("no word class '" + c + "' in the lexicon");
    if (!r.first_when.empty() && !first) return bad("'first_when' without 'first'");
    // read_conditions accepts this condition wherever reading conditions are allowed, but only
    // 'doubted_when' has a rival to test it against.
    for (const auto* list : {&r.first_when, &r.move.when})
        for (const RuleCondition& c : *list)
            if (c.name == "complete_after_a_complete_rival") return bad("'" + c.name + "' is a condition beside a rival only");
    // The two sides must agree. A move alone has neither readings nor a text and passes; a move
    // with a 'doubt' text fails, as do 'readings' without one.
    if ((readings || r.has_rival) != !r.doubt.empty()) return bad("a doubt needs both its readings and its 'doubt' text");
    // Catches what the check above lets through: a rule with nothing to give counts 0, and one
    // with 'readings', a 'doubt' text and a move counts 2.
    const int gives = int(readings) + int(r.has_move) + int(r.has_rival);
    if (gives != 1) return bad("gives " + std::to_string(gives) + " things; a rule gives one doubt, move or doubt_beside");
    for (const ReadingRule& o : out.rules)
        if (o.name == r.name) return bad("the name is given twice");
    return r;
}

}  // namespace

bool CapabilityPick::fits(std::string_view name) const {
    const std::string lower = any_case ? lower_ascii(name) : std::string();
    // `n` may view `lower`, so `lower` has to stay alive for both loops. One matching pattern of
    // either list is enough.
    const std::string_view n = any_case ? std::string_view(lower) : name;
    for (const std::string& s : name_has)
        if (n.find(s) != std::string_view::npos) return true;
    for (const std::string& s : name_starts)
        if (n.starts_with(s)) return true;
    return false;
}

// The lexicon must already hold every class the rules name, because they are checked while the
// rules are read. One bad rule fails the whole load.
TextResult<ReadingRules> reading_rules_from_json(const json::Value& v, const Lexicon& lexicon) {
    using R = TextResult<ReadingRules>;
    ReadingRules out;
    if (v.is_null()) return out;
    RecordReader top(v, "reading_rules");
    // The words a rule names live in the lexicon: a class listed here would
    // be a second, unchecked copy of them.
    if (!top.known({"about", "rules"})) return R::fail(top.error);
    const json::Value& rules = v.get("rules");
    if (!rules.is_null() && !rules.is_array()) return R::fail("reading_rules: 'rules' is a list");
    for (std::size_t i = 0; i < rules.size(); ++i) {
        auto r = rule_from_json(rules.at(i), i, out, lexicon);
        if (!r.ok()) return R::fail(r.take_error());
        out.rules.push_back(r.take());
    }
    return out;
}

}  // namespace qv
