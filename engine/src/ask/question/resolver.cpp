// The resolver: which of the values rules offer for one input the input takes.
//
// Every placing (ReadState::place and the place_* primitives built on it) is
// a candidate: an input, a value, the rule that offers it and the evidence it
// stands on. An open input takes the first candidate offered. A candidate
// for an input already held takes it over only when it scores higher than
// the holder; otherwise it loses, its input keeps its value, and the numbers
// the loser would have read stay unread for the rules after it. A holder
// displaced by a value that says which numbers it reads (place_found, a
// list, a table) gives back the numbers the new value does not read; one
// displaced by a revision of the same numbers leaves them read. The score,
// compared in this order:
// 1. Evidence, what the value stands on: written notation or an assignment
//    ("H0: σ² = 25", "n = 30") over the input's own words around the number,
//    over a number read by its place alone (the free numbers), over a value a
//    rule proposed before the rules that read its input more surely. A rule
//    gives the evidence of its pass (pass_evidence_of) unless it says its own.
// 2. Earliness, the last tie-break. A rule sees which inputs are held and
//    offers a value for a held one only to revise it (the root of a number
//    said as a variance, a count mended from a share), so at equal evidence
//    the later offer wins. Proposed values are offered blind, before the
//    rules that may read their input: among those the first said stands.
// With the trace on (QV_ASK_DEBUG=1), every candidate that lost is kept with
// the holder it lost to and both scores, and printed under its reading.
#include "ask/question/resolver.h"

#include <algorithm>

#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

const char* evidence_name(Evidence e) {
    switch (e) {
        case Evidence::proposed: return "proposed";
        case Evidence::position: return "position";
        case Evidence::words: return "words";
        case Evidence::notation: return "notation";
    }
    return "?";
}

// The passes whose values stand on more, or less, than the words around a
// number. A pass is named as the order writes it ("read_free_numbers(s)").
struct PassEvidence {
    std::string_view pass;
    Evidence evidence;
};
constexpr PassEvidence kPassEvidence[] = {
    {"read_assignments", Evidence::notation},      // "n = 30", "σ = 4"
    {"read_critical_notation", Evidence::notation}, // "F(0.05; 2, 27)"
    {"read_design_notation", Evidence::notation},  // "2^3", "(1) = 47, a = 59"
    {"read_ratio_notation", Evidence::notation},   // "9:3:3:1"
    // These three write into the placed inputs directly; the order makes
    // what they place their candidates (adopt_direct_writes in question.cpp).
    {"read_probability_statements", Evidence::notation},   // "P(X ≤ 3)"
    {"read_distribution_parameters", Evidence::notation},  // "X ~ N(50, 4)"
    {"read_calculator_call", Evidence::notation},          // a calculator or spreadsheet call
    {"read_free_numbers", Evidence::position},
};

}  // namespace

Evidence pass_evidence_of(std::string_view pass) {
    pass = pass.substr(0, pass.find('('));
    for (const PassEvidence& p : kPassEvidence)
        if (p.pass == pass) return p.evidence;
    return Evidence::words;
}

CandidateScore candidate_score(const Candidate& c) {
    const long order = static_cast<long>(c.order);
    return {static_cast<int>(c.evidence), c.evidence == Evidence::proposed ? -order : order};
}

bool takes_over(const Candidate& challenger, const Candidate& holder) {
    return candidate_score(challenger) > candidate_score(holder);
}

const Candidate* Resolver::holder(std::string_view symbol) const {
    for (const Candidate& c : held)
        if (c.symbol == symbol) return &c;
    return nullptr;
}

void Resolver::hold(Candidate c) {
    for (Candidate& h : held)
        if (h.symbol == c.symbol) {
            h = std::move(c);
            return;
        }
    held.push_back(std::move(c));
}

// The trace's line of one lost candidate: each side's evidence and the
// number of its offer (the order that breaks a tie).
std::string lost_line(const LostCandidate& l) {
    auto score = [](const CandidateScore& s) {
        const long offer = s.earliness < 0 ? -s.earliness : s.earliness;
        return std::string(evidence_name(static_cast<Evidence>(s.evidence))) + ", offer " +
               (offer > 0 ? std::to_string(offer) : std::string("?"));
    };
    std::string line = l.loser.symbol + " = " + l.loser.value + "  by " +
                       std::string(short_rule_name(l.loser.rule ? l.loser.rule : "?")) + " (" + score(l.loser_score) +
                       ")  lost to " + l.to_rule;
    if (l.holder_score.evidence >= 0) line += " (" + score(l.holder_score) + ")";
    return line;
}

// The proposals still pending: each is offered now, after the phrases, as
// proposed evidence, so any value placed since holds against it; one whose
// number was read since lost its evidence and is dropped.
void settle_proposals(ReadState& s) {
    for (const PendingCandidate& p : s.resolver.pending) {
        if (!free_number_at(s, p.at)) {
            if (s.tracing) {
                const Candidate c{p.in->symbol, p.rule, Evidence::proposed, ++s.resolver.offers, shortest_text(p.x)};
                s.resolver.lost.push_back({c, "its number, read since", candidate_score(c), {-1, 0}});
            }
            continue;
        }
        std::vector<std::size_t> reads;
        for (std::size_t k = p.from; k <= p.to && k < s.n; ++k) reads.push_back(k);
        const bool won = p.in->type == "integer"
                             ? s.place_reading(std::move(reads), p.in->symbol, integer_value(p.x), std::nullopt,
                                               RuleName(p.rule), Evidence::proposed)
                             : s.place_reading(std::move(reads), p.in->symbol, InputValue::real(p.x),
                                               p.as_written ? std::optional<json::Value>(written_number(s.tokens[p.at]))
                                                            : std::nullopt,
                                               RuleName(p.rule), Evidence::proposed);
        if (!won) continue;
        for (std::size_t k = p.from; k <= p.to && k < s.n; ++k) s.used[k] = true;
    }
    s.resolver.pending.clear();
}

}  // namespace reader

bool ReadState::place(const std::string& symbol, InputValue value, std::optional<json::Value> as_written, RuleName rule,
                      std::optional<Evidence> evidence) {
    return place_reading({}, symbol, std::move(value), std::move(as_written), rule, evidence);
}

bool ReadState::place_reading(std::vector<std::size_t> reads, const std::string& symbol, InputValue value,
                              std::optional<json::Value> as_written, RuleName rule, std::optional<Evidence> evidence) {
    Candidate c{symbol, rule.name, evidence.value_or(pass_evidence), ++resolver.offers,
                tracing ? json::write(input_value_to_json(value)) : std::string(), std::move(reads)};
    if (placed.contains(symbol)) {
        // A value placed without a candidate (a choice set directly, the
        // notation readers) stands on its words.
        const Candidate* held = resolver.holder(symbol);
        const Candidate unknown{symbol, "?", Evidence::words, 0, {}};
        const Candidate& holder = held ? *held : unknown;
        if (!takes_over(c, holder)) {
            if (tracing)
                resolver.lost.push_back({c, std::string(short_rule_name(holder.rule ? holder.rule : "?")), candidate_score(c),
                                         candidate_score(holder)});
            return false;
        }
        if (tracing) {
            Candidate was = holder;
            was.value = json::write(input_value_to_json(placed.at(symbol)));
            resolver.lost.push_back({was, std::string(short_rule_name(c.rule ? c.rule : "?")), candidate_score(holder),
                                     candidate_score(c)});
        }
        // Where both say which numbers they read, the displaced value's
        // numbers that the new one does not read are unread again.
        if (!c.reads.empty())
            for (std::size_t k : holder.reads)
                if (k < used.size() && std::find(c.reads.begin(), c.reads.end(), k) == c.reads.end()) used[k] = false;
    }
    if (as_written) written.insert_or_assign(symbol, std::move(*as_written));
    else written.erase(symbol);
    placed.insert_or_assign(symbol, std::move(value));
    if (tracing) placed_by.insert_or_assign(symbol, std::make_pair(rule.name, ++placings));
    resolver.hold(std::move(c));
    return true;
}

Evidence ReadState::standing_of(const std::string& symbol) const {
    const Candidate* held = placed.contains(symbol) ? resolver.holder(symbol) : nullptr;
    return held ? held->evidence : Evidence::words;
}

}  // namespace qv
