// Where two rules offer a value for the same input, the resolver decides by
// the evidence each stands on, not by which rule ran first; a value that
// loses leaves its number unread for the rules after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ask/question/reader.h"
#include "ask/read_question.h"
#include "ask/values.h"
#include "ask_cases.h"
#include "traced_reading.h"
#include "search/index.h"
#include "search/tokens.h"

namespace qv::stats {
namespace {

using reader::Evidence;

// A reading state of one capability over a question, as the order starts it.
struct State {
    const Model& model = statistics_model();
    std::shared_ptr<const SearchIndex> index = index_for_model(model);
    std::vector<QuestionToken> tokens;
    ReadState s;
    State(const char* key, const char* question)
        : tokens(tokenize_question(question)), s(model, *index, *find_procedure(model.pack, key), tokens) {}
};

double placed_number(const ReadState& s, const std::string& symbol) {
    const auto it = s.placed.find(symbol);
    if (it == s.placed.end()) return -1;
    return it->second.is_float() ? it->second.as_float() : static_cast<double>(it->second.as_int());
}

struct RivalCase {
    Evidence a, b;
    const char* winner;  // "a" or "b": which value the input holds, whichever was offered first
};

// Two offers for one input, in both orders: the better-evidenced one holds it.
TEST(Resolver, BetterEvidenceHoldsWhateverTheOrder) {
    const RivalCase cases[] = {
        {Evidence::notation, Evidence::words, "a"},
        {Evidence::words, Evidence::position, "a"},
        {Evidence::position, Evidence::proposed, "a"},
        {Evidence::notation, Evidence::proposed, "a"},
        {Evidence::proposed, Evidence::notation, "b"},
        {Evidence::position, Evidence::words, "b"},
    };
    for (const RivalCase& c : cases)
        for (const bool a_first : {true, false}) {
            State st("chi_square_variance_test", "Is the variance of 1.02, 0.98, 1.05 larger than 0.0004?");
            const auto offer = [&](double x, Evidence e) {
                st.s.place("sigma0", InputValue::real(x), std::nullopt, "rival", e);
            };
            if (a_first) offer(1.0, c.a), offer(2.0, c.b);
            else offer(2.0, c.b), offer(1.0, c.a);
            EXPECT_EQ(placed_number(st.s, "sigma0"), std::string(c.winner) == "a" ? 1.0 : 2.0)
                << static_cast<int>(c.a) << " vs " << static_cast<int>(c.b) << (a_first ? " (a first)" : " (b first)");
            EXPECT_EQ(st.s.standing_of("sigma0"), std::string(c.winner) == "a" ? c.a : c.b);
        }
}

// Near misses: at equal evidence the order decides, and only there. A rule
// that sees the input held and offers anyway revises it; of two values
// proposed early the first said stands. An open input takes any offer.
TEST(Resolver, EqualEvidenceFallsBackOnTheOrder) {
    const struct {
        Evidence e;
        double held;
    } cases[] = {{Evidence::words, 2.0}, {Evidence::notation, 2.0}, {Evidence::position, 2.0}, {Evidence::proposed, 1.0}};
    for (const auto& c : cases) {
        State st("chi_square_variance_test", "Is the variance of 1.02, 0.98, 1.05 larger than 0.0004?");
        EXPECT_TRUE(st.s.place("sigma0", InputValue::real(1.0), std::nullopt, "first", c.e));
        st.s.place("sigma0", InputValue::real(2.0), std::nullopt, "second", c.e);
        EXPECT_EQ(placed_number(st.s, "sigma0"), c.held) << static_cast<int>(c.e);
    }
}

// The number of a value that loses stays unread; the winner's is read.
TEST(Resolver, LosingValueLeavesItsNumberUnread) {
    State st("chi_square_variance_test", "Is the variance of 1.02, 0.98, 1.05 larger than 0.0004? Say 0.03.");
    std::size_t at_04 = 0, at_03 = 0;
    for (std::size_t i = 0; i < st.tokens.size(); ++i) {
        if (st.tokens[i].text == "0.0004") at_04 = i;
        if (st.tokens[i].text == "0.03") at_03 = i;
    }
    ASSERT_GT(at_04, 0u);
    ASSERT_GT(at_03, 0u);
    const ProcedureInput& sigma0 = *std::find_if(st.s.procedure.inputs.begin(), st.s.procedure.inputs.end(),
                                                 [](const ProcedureInput& in) { return in.symbol == "sigma0"; });
    st.s.place("sigma0", InputValue::real(0.02), std::nullopt, "notation", Evidence::notation);
    EXPECT_FALSE(reader::place_found(st.s, sigma0, at_03));
    EXPECT_FALSE(st.s.used[at_03]);
    EXPECT_EQ(placed_number(st.s, "sigma0"), 0.02);
    // A pending value whose number another rule read since is dropped.
    State other("power_one_sample_z", "At the 1% significance level with n = 36, sigma = 6 and a true difference of 3?");
    std::size_t at_1 = 0;
    while (at_1 < other.tokens.size() && other.tokens[at_1].text != "1") ++at_1;
    ASSERT_LT(at_1, other.tokens.size());
    const ProcedureInput& alpha = *std::find_if(other.s.procedure.inputs.begin(), other.s.procedure.inputs.end(),
                                                [](const ProcedureInput& in) { return in.symbol == "alpha"; });
    other.s.propose({&alpha, 0.01, false, at_1, at_1, at_1 + 1, "proposer"});
    other.s.used[at_1] = true;
    reader::settle_proposals(other.s);
    EXPECT_FALSE(other.s.placed.contains("alpha"));
}

// A displaced list gives back the numbers the value displacing it does not
// read; displaced by a revision that says no numbers, its numbers stay read.
TEST(Resolver, DisplacedValueGivesBackItsNumbers) {
    for (const bool says_its_numbers : {true, false}) {
        State st("mean", "What is the mean of 6, 2, 9 and 4? Take 9.");
        std::vector<std::size_t> numbers;
        for (std::size_t i = 0; i < st.tokens.size(); ++i)
            if (st.tokens[i].kind == QuestionTokenKind::Number) numbers.push_back(i);
        ASSERT_EQ(numbers.size(), 5u);
        const ProcedureInput& x = st.s.procedure.inputs.front();
        ASSERT_TRUE(reader::place_as_list(st.s, x, {numbers[0], numbers[1], numbers[2], numbers[3]}, "list"));
        st.s.pass_evidence = Evidence::notation;
        if (says_its_numbers) {
            ASSERT_TRUE(reader::place_as_list(st.s, x, {numbers[2], numbers[4]}, "better list"));
            EXPECT_FALSE(st.s.used[numbers[0]]);
            EXPECT_FALSE(st.s.used[numbers[1]]);
            EXPECT_TRUE(st.s.used[numbers[2]]);
            EXPECT_FALSE(st.s.used[numbers[3]]);
            EXPECT_TRUE(st.s.used[numbers[4]]);
        } else {
            ASSERT_TRUE(st.s.place(x.symbol, InputValue::real(9.0), std::nullopt, "revision"));
            for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(st.s.used[numbers[k]]) << k;
        }
    }
}

std::string input_value(const Reading& r, std::string_view symbol) {
    for (const NamedInput& in : r.inputs)
        if (in.symbol == symbol) return json::write(input_value_to_json(in.value));
    return "<none>";
}

struct FightCase {
    const char* key;
    const char* question;
    const char* symbol;
    const char* value;    // the value the input holds
    const char* lost_by;  // a rule whose value lost the input, or null for no fight
};

// Whole questions where two rules read the same input: the value with the
// better evidence stands wherever it is written, and the trace shows the loser.
TEST(Resolver, WholeQuestionsKeepTheBetterEvidencedValue) {
    const FightCase cases[] = {
        // A level proposed from "at the 1% level" yields to the assignment, before or after it.
        {"power_one_sample_z", "At the 1% level, what is the power of a one-sample z test with alpha = 0.05, n = 36, sigma = 6 and a true difference of 3?",
         "alpha", "0.05", "read_level_phrases"},
        {"power_one_sample_z", "What is the power of a one-sample z test with alpha = 0.05, n = 36, sigma = 6 and a true difference of 3, at the 1% level?",
         "alpha", "0.05", "read_level_phrases"},
        // Near miss: the level phrase alone is placed.
        {"power_one_sample_z", "What is the power of a one-sample z test at the 1% significance level with n = 36, sigma = 6 and a true difference of 3?",
         "alpha", "0.01", nullptr},
    };
    for (const FightCase& c : cases) {
        const Reading r = traced_reading(c.key, c.question);
        EXPECT_EQ(input_value(r, c.symbol), c.value) << c.question;
        if (c.lost_by) {
            bool shown = false;
            for (const std::string& line : r.lost_candidates) shown = shown || line.find(c.lost_by) != std::string::npos;
            EXPECT_TRUE(shown) << c.question;
        }
    }
}

// The score itself: evidence first, the order only between equals.
TEST(Resolver, ScoreOrdersEvidenceBeforeEarliness) {
    using reader::Candidate;
    const Candidate early_words{"x", "a", Evidence::words, 1, {}}, late_position{"x", "b", Evidence::position, 9, {}},
        late_words{"x", "c", Evidence::words, 9, {}}, early_proposed{"x", "d", Evidence::proposed, 1, {}},
        late_proposed{"x", "e", Evidence::proposed, 9, {}};
    EXPECT_FALSE(reader::takes_over(late_position, early_words));
    EXPECT_TRUE(reader::takes_over(early_words, late_position));
    EXPECT_TRUE(reader::takes_over(late_words, early_words));
    EXPECT_FALSE(reader::takes_over(late_proposed, early_proposed));
    EXPECT_EQ(reader::pass_evidence_of("read_free_numbers(s)"), Evidence::position);
    EXPECT_EQ(reader::pass_evidence_of("read_assignments(s)"), Evidence::notation);
    EXPECT_EQ(reader::pass_evidence_of("read_distribution_parameters(s.model.pack.notation, s.procedure)"), Evidence::notation);
    EXPECT_EQ(reader::pass_evidence_of("read_count_phrases(s)"), Evidence::words);
    EXPECT_EQ(reader::pass_evidence_of("read_free_numbers_of_lists(s)"), Evidence::words);
}

}  // namespace
}  // namespace qv::stats
