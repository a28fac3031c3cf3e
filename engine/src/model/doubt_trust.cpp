/*
 * Turns the "doubt_trust" JSON object into two tables of right and wrong counts and answers
 * lookups in them. Reading stops at the first malformed member with an error text, so a caller
 * gets the whole record or none of it. Absent members keep their defaults: empty tables and a
 * least_precision of 2.0. The two lookups stand apart, so a kind absent from kinds_clear is not
 * sought in kinds.
 */
#include "model/doubt_trust.h"

#include <cstdint>
#include <optional>

namespace qv {

// The result points into the map, so it must not outlive this DoubtTrust or the entry.
const DoubtRecord* DoubtTrust::find(std::string_view kind) const {
    const auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : &it->second;
}

const DoubtRecord* DoubtTrust::find_clear(std::string_view kind) const {
    const auto it = kinds_clear.find(kind);
    return it == kinds_clear.end() ? nullptr : &it->second;
}

namespace {

// A whole count, or nothing when the member is missing or not one.
std::optional<std::size_t> count_of(const json::Value& v, std::string_view member) {
    const json::Value* m = v.find(member);
    const json::Number* n = m ? m->if_number() : nullptr;
    if (!n) return std::nullopt;
    const std::optional<std::uint64_t> u = n->to_uint64();
    if (!u) return std::nullopt;
    return static_cast<std::size_t>(*u);
}

}  // namespace

TextResult<DoubtTrust> doubt_trust_from_json(const json::Value& v) {
    using R = TextResult<DoubtTrust>;
    DoubtTrust out;
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("doubt_trust: expected an object");
    if (const json::Value* least = v.find("least_precision")) {
        const json::Number* n = least->if_number();
        if (!n) return R::fail("doubt_trust: least_precision is not a number");
        out.least_precision = n->to_double();
        // The negated comparison also turns away a NaN, which a plain `<= 0.0` would let through.
        if (!(out.least_precision > 0.0)) return R::fail("doubt_trust: least_precision must be above 0");
    }
    for (const auto& [member, into] : {std::pair{"kinds", &out.kinds}, std::pair{"kinds_clear", &out.kinds_clear}}) {
        const json::Value* kinds = v.find(member);
        if (!kinds) continue;
        if (!kinds->is_object()) return R::fail(std::string("doubt_trust: ") + member + " is not an object");
        for (const json::Member& m : kinds->members()) {
            const std::optional<std::size_t> right = count_of(m.value, "right");
            const std::optional<std::size_t> wrong = count_of(m.value, "wrong");
            if (!right || !wrong) return R::fail("doubt_trust: " + m.key + " needs whole counts 'right' and 'wrong'");
            // Should a kind come twice, the later counts win.
            into->insert_or_assign(m.key, DoubtRecord{*right, *wrong});
        }
    }
    return out;
}

}  // namespace qv
