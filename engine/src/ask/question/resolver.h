// The resolver of the question side: every value a rule places is a
// candidate for one input, and one score decides which candidate the input
// holds (see candidate_score in resolver.cpp, where the scoring is told).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ProcedureInput;

namespace reader {

// What a candidate's value stands on, weakest first.
// - proposed: offered by a rule that runs before the rules that may read its
//   input more surely, and weighed only once those have run;
// - position: a number read by its place alone, with no word of its input
//   beside it (the free numbers);
// - words: the input's own words around the number (what most rules read);
// - notation: written notation or an assignment ("H0: σ² = 25", "n = 30").
enum class Evidence : unsigned char { proposed, position, words, notation };

// The older name of the same grades, kept for the rules that pass it.
using Standing = Evidence;

// One value a rule offers for one input. The value itself goes to the
// reading's placed inputs when the candidate wins; the record keeps what
// the score and the trace need.
struct Candidate {
    std::string symbol;
    const char* rule = nullptr;
    Evidence evidence = Evidence::words;
    std::size_t order = 0;  // the how-many-th candidate of the reading: earlier is lower
    std::string value;      // the value as JSON, kept only with the trace on
    // The numbers the value reads, where its rule says (empty: not said, as
    // for a rule that revises a value from the numbers already read).
    std::vector<std::size_t> reads = {};
};

// The score of a candidate, compared as a whole: the higher scoring one holds.
struct CandidateScore {
    int evidence = 0;
    long earliness = 0;  // the later offer scores higher at equal evidence
    auto operator<=>(const CandidateScore&) const = default;
};

CandidateScore candidate_score(const Candidate& c);

// Whether the challenger takes its input from the candidate that holds it.
bool takes_over(const Candidate& challenger, const Candidate& holder);

// A value proposed now and weighed later (Evidence::proposed): its number
// and the tokens that say it, which it marks read only if it wins.
struct PendingCandidate {
    const ProcedureInput* in;
    double x;
    bool as_written;
    std::size_t at, from, to;
    const char* rule;
};

// A candidate that lost, and to what (the trace prints each fight).
struct LostCandidate {
    Candidate loser;
    std::string to_rule;  // the holder's rule, or why it lost with no holder
    CandidateScore loser_score, holder_score;
};

// The candidates of one reading.
struct Resolver {
    std::vector<Candidate> held;              // the candidate each placed input took
    std::vector<PendingCandidate> pending;    // proposed, weighed after the phrases
    std::vector<LostCandidate> lost;          // kept only with the trace on
    std::size_t offers = 0;

    const Candidate* holder(std::string_view symbol) const;
    void hold(Candidate c);
};

// The evidence of a pass of the order ("read_free_numbers(s)": position).
Evidence pass_evidence_of(std::string_view pass);

// The trace's line of one lost candidate: its value, rule and score, and
// the holder it lost to.
std::string lost_line(const LostCandidate& l);

}  // namespace reader
}  // namespace qv
