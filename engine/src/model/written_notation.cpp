/*
 * Turns the JSON description of how distributions are written into lookup tables and finds entries
 * in them by exact name. notation_from_json reads the families first and the calls second, because
 * a call is accepted only when its family is already in the result. The first bad entry ends the
 * reading with a message that begins "notation:", so a caller gets a whole notation or none.
 */
#include "model/written_notation.h"

#include "model/pack.h"

namespace qv {

// Scans in document order for an exact, case-sensitive match, so of two families with the same
// name the first is found. The pointer leads into `families` and dangles once that vector
// reallocates or the object is gone.
const NotationFamily* WrittenNotation::family(std::string_view name) const {
    for (const NotationFamily& f : families)
        if (f.name == name) return &f;
    return nullptr;
}

const CalculatorCall* WrittenNotation::call(std::string_view name) const {
    for (const CalculatorCall& c : calls)
        if (c.name == name) return &c;
    return nullptr;
}

namespace {

// A missing member, or one that is not a JSON boolean (1 or "true"), reads as false and raises no
// error.
bool flag(const json::Value& v, std::string_view name) {
    const json::Value* m = v.find(name);
    return m && m->is_bool() && m->as_bool();
}

// The match is exact, and an empty text fails like an unknown word.
TextResult<CallGives> gives_of(const std::string& text) {
    if (text == "exactly") return CallGives::Exactly;
    if (text == "at most") return CallGives::AtMost;
    if (text == "below") return CallGives::Below;
    if (text == "between") return CallGives::Between;
    if (text == "inverse") return CallGives::Inverse;
    if (text == "cumulative") return CallGives::Cumulative;
    return TextResult<CallGives>::fail("notation: a call gives '" + text + "', which is no known kind");
}

}  // namespace

TextResult<WrittenNotation> notation_from_json(const json::Value& v) {
    using R = TextResult<WrittenNotation>;
    WrittenNotation out;
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("notation: expected an object");
    for (const json::Value& f : v.get("families").items()) {
        NotationFamily fam;
        fam.name = pack_opt_str(f, "name");
        if (fam.name.empty()) return R::fail("notation: a family without a name");
        fam.short_names = pack_str_list(f, "short_names");
        fam.parameters = pack_str_list(f, "parameters");
        fam.parameter_kinds = pack_str_list(f, "parameter_kinds");
        fam.parameters_meaning = pack_opt_str(f, "parameters_meaning");
        fam.not_with = pack_str_list(f, "not_with");
        fam.discrete = flag(f, "discrete");
        fam.unnamed_tail_exactly = flag(f, "unnamed_tail_exactly");
        fam.calls_give_exactly = flag(f, "calls_give_exactly");
        fam.needs_its_name = flag(f, "needs_its_name");
        // Kinds pair with parameters by position, so two parameters with one kind are refused. An
        // empty list of kinds passes.
        if (!fam.parameter_kinds.empty() && fam.parameter_kinds.size() != fam.parameters.size())
            return R::fail("notation: " + fam.name + " has " + std::to_string(fam.parameters.size()) +
                           " parameters but " + std::to_string(fam.parameter_kinds.size()) + " kinds");
        for (const std::string& k : fam.parameter_kinds)
            if (k != "count" && k != "chance") return R::fail("notation: " + fam.name + ": no parameter kind '" + k + "'");
        out.families.push_back(std::move(fam));
    }
    for (const json::Value& c : v.get("calls").items()) {
        CalculatorCall call;
        call.name = pack_opt_str(c, "name");
        call.family = pack_opt_str(c, "family");
        call.arguments = pack_str_list(c, "arguments");
        auto gives = gives_of(pack_opt_str(c, "gives"));
        if (!gives.ok()) return R::fail(gives.take_error());
        call.gives = gives.take();
        if (call.name.empty() || call.arguments.empty()) return R::fail("notation: a call without a name or arguments");
        // Without this check a call could name a family for which family() returns null.
        if (!out.family(call.family)) return R::fail("notation: " + call.name + " names no family of the notation");
        out.calls.push_back(std::move(call));
    }
    return out;
}

}  // namespace qv
