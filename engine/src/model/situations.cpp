/*
 * Turns the parsed situations data into a table of entries whose names are unique and whose word
 * classes are all known to the lexicon. The classes that the data brings are added to the lexicon
 * before the entries are read, because each entry is checked against it. The helpers return a
 * fault as text, with an empty text for success, and each caller puts its own context before the
 * fault on the way up.
 */
#include "model/situations.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qv {

namespace {

using R = TextResult<Situations>;

std::string where(const std::string& name) { return "situations: '" + name + "': "; }

// A list of texts, or the fault.
std::string texts_of(const json::Value* v, std::vector<std::string>& out) {
    // A missing list is no fault and adds nothing. A caller that requires the list has to test
    // `out` for being empty.
    if (!v) return {};
    if (!v->is_array()) return "expected a list of texts";
    for (const json::Value& x : v->items()) {
        const std::string* t = x.if_string();
        if (!t || t->empty()) return "expected a list of texts";
        out.push_back(*t);
    }
    return {};
}

// Gives nothing for a missing member, a value that is no number, one without an unsigned value and
// one above 1000, so the caller words one fault for them all.
std::optional<std::size_t> whole(const json::Value& v, std::string_view member) {
    const json::Value* m = v.find(member);
    const json::Number* n = m ? m->if_number() : nullptr;
    if (!n) return std::nullopt;
    const std::optional<std::uint64_t> u = n->to_uint64();
    if (!u || *u > 1000) return std::nullopt;
    return static_cast<std::size_t>(*u);
}

// The names allowed in both "facts" and "not_facts".
constexpr std::string_view kFacts[] = {"same_length", "only_these", "blocks", "paired", "event_marks"};

std::string read_facts(const json::Value* v, std::vector<std::string>& out) {
    if (std::string fault = texts_of(v, out); !fault.empty()) return fault;
    for (const std::string& f : out)
        if (std::find(std::begin(kFacts), std::end(kFacts), f) == std::end(kFacts)) return "the fact '" + f + "' is unknown";
    return {};
}

// Without a shape the entry keeps the default, which accepts any data.
std::string read_shape(const json::Value* v, SituationShape& out) {
    if (!v) return {};
    if (!v->is_object()) return "the shape must be an object";
    static constexpr std::string_view kMembers[] = {"data", "least", "most", "facts", "not_facts"};
    for (const json::Member& m : v->members())
        if (std::find(std::begin(kMembers), std::end(kMembers), m.key) == std::end(kMembers))
            return "the shape has an unknown member '" + m.key + "'";
    const std::string* data = v->find("data") ? v->find("data")->if_string() : nullptr;
    if (!data) return "the shape names no data";
    using K = SituationShape::Kind;
    if (*data == "lists") out.kind = K::Lists;
    else if (*data == "counts_of_totals") out.kind = K::CountsOfTotals;
    else if (*data == "any") out.kind = K::Any;
    else return "the shape's data '" + *data + "' is unknown";
    const std::optional<std::size_t> least = whole(*v, "least"), most = whole(*v, "most");
    // Equal bounds are allowed: 2 and 2 ask for exactly two lists, while 3 and 2 are refused
    // because no number lies between them. The tests for missing bounds come first, as the
    // comparison reads both.
    if (out.kind != K::Any && (!least || !most || *least > *most)) return "the shape needs whole 'least' and 'most'";
    // Only data "any" can arrive here without bounds, and they then read as 0.
    out.least = least.value_or(0);
    out.most = most.value_or(0);
    if (std::string fault = read_facts(v->find("facts"), out.facts); !fault.empty()) return "facts: " + fault;
    if (std::string fault = read_facts(v->find("not_facts"), out.not_facts); !fault.empty()) return "not_facts: " + fault;
    return {};
}

// The caller has already set `out.name`, which the group falls back on, and it adds the entry's
// name to the fault returned.
std::string read_entry(const json::Value& e, const Lexicon& lex, Situation& out) {
    static constexpr std::string_view kMembers[] = {"name", "about", "group", "shape", "said", "unsaid", "search", "tells"};
    for (const json::Member& m : e.members())
        if (std::find(std::begin(kMembers), std::end(kMembers), m.key) == std::end(kMembers))
            return "unknown member '" + m.key + "'";
    // Of one group only the first entry heard stands, so falling back on the entry's own unique
    // name keeps it from competing with other entries that give no group.
    out.group = e.find("group") && e.find("group")->is_string() ? *e.find("group")->if_string() : out.name;
    if (std::string fault = read_shape(e.find("shape"), out.shape); !fault.empty()) return fault;
    if (const json::Value* said = e.find("said")) {
        if (!said->is_array()) return "'said' must be a list of lists of classes";
        for (const json::Value& clause : said->items()) {
            std::vector<std::string> classes;
            // An empty clause is refused because a clause is met by one of its classes being said,
            // so it could never be met.
            if (std::string fault = texts_of(&clause, classes); !fault.empty() || classes.empty())
                return "'said' must be a list of lists of classes";
            out.said.push_back(std::move(classes));
        }
    }
    if (std::string fault = texts_of(e.find("unsaid"), out.unsaid); !fault.empty()) return "'unsaid': " + fault;
    // The one list that must be given: when it is missing, texts_of reports no fault and the test
    // for an empty list catches it.
    if (std::string fault = texts_of(e.find("search"), out.search); !fault.empty() || out.search.empty())
        return "'search' must be a list of words";
    if (std::string fault = texts_of(e.find("tells"), out.tells); !fault.empty()) return "'tells': " + fault;
    for (const std::vector<std::string>& clause : out.said)
        for (const std::string& c : clause)
            if (!lex.defines(c)) return "the class '" + c + "' is not defined";
    for (const std::string& c : out.unsaid)
        if (!lex.defines(c)) return "the class '" + c + "' is not defined";
    return {};
}

}  // namespace

// `lex` is changed before the entries are checked and is not restored when one of them fails.
TextResult<Situations> situations_from_json(const json::Value& v, Lexicon& lex) {
    Situations out;
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("situations: expected an object");
    for (const json::Member& m : v.members())
        if (m.key != "about" && m.key != "classes" && m.key != "entries")
            return R::fail("situations: unknown member '" + m.key + "'");
    // Must come before the entries, or an entry using one of these classes would be refused as not
    // defined.
    if (const json::Value* classes = v.find("classes"))
        if (std::string fault = add_lexicon_classes(*classes, lex); !fault.empty()) return R::fail("situations: " + fault);
    const json::Value* entries = v.find("entries");
    if (!entries || !entries->is_array()) return R::fail("situations: expected a list of entries");
    if (entries->items().size() > 1000) return R::fail("situations: too many entries");
    for (const json::Value& e : entries->items()) {
        // The name is read ahead of the other members so that every later fault can say which
        // entry it concerns.
        const json::Value* name = e.is_object() ? e.find("name") : nullptr;
        if (!name || !name->is_string() || name->if_string()->empty()) return R::fail("situations: an entry without a name");
        Situation s;
        s.name = *name->if_string();
        if (std::any_of(out.entries.begin(), out.entries.end(), [&](const Situation& x) { return x.name == s.name; }))
            return R::fail(where(s.name) + "defined twice");
        if (std::string fault = read_entry(e, lex, s); !fault.empty()) return R::fail(where(s.name) + fault);
        out.entries.push_back(std::move(s));
    }
    return out;
}

}  // namespace qv
