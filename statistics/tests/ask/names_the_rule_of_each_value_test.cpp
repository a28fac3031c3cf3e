// Each value the reader places, and each number it sets aside, keeps the name
// of the rule that gave it; the trace (QV_ASK_DEBUG=1) prints them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ask/question/reader.h"
#include "ask/read_question.h"
#include "ask/values.h"
#include "ask_cases.h"
#include "traced_reading.h"
#include "search/index.h"
#include "search/tokens.h"

namespace qv::stats {
namespace {

std::string input_rule(const Reading& r, std::string_view symbol) {
    for (const auto& [s, rule] : r.input_rules)
        if (s == symbol) return rule;
    return "<none>";
}

std::string aside_rule(const Reading& r, std::string_view number) {
    for (const auto& [n, rule] : r.set_aside_rules)
        if (n == number) return rule;
    return "<none>";
}

struct RuleCase {
    const char* key;
    const char* question;
    const char* symbol;  // an input placed, or null
    const char* placed_by;
    const char* number;  // a number set aside, or null
    const char* set_aside_by;
};

TEST(RuleNames, PlacedAndSetAsideValuesNameTheirRule) {
    const RuleCase cases[] = {
        // A list placed from a run of numbers, by the helper of the list reader that placed it.
        {"mean", "What is the mean of 6, 2, 9 and 4?", "x", "place_found_lists", nullptr, nullptr},
        // A share said before "trimmed"; its restatement is taken with it.
        {"trimmed_mean", "Find the 20% trimmed mean of 4, 8, 15, 16, 23, 42, 7, 9, 11, 30 after trimming 20% from each end.",
         "proportion", "read_trim_share", nullptr, nullptr},
        // A level phrase: placed where the capability takes a level ...
        {"power_one_sample_z",
         "What is the power of a one-sample z test at the 1% significance level with n = 36, sigma = 6 and a true difference of 3?",
         "alpha", "read_level_phrases", nullptr, nullptr},
        // ... set aside by the same rule where the test reports a p-value instead.
        {"t_test_one_sample", "At the 5% significance level, does the mean of 12, 15, 11, 14 differ from 10?", "mu0",
         "read_tested_value_compared", "5", "read_level_phrases"},
        // A choice set without a placing primitive is put down to the rule of the order that set it.
        {"chi_square_variance_test", "Fills: 1.02, 0.98, 1.05, 0.99, 1.01, 0.97. Is the variance larger than 0.0004?",
         "alternative", "read_free_numbers", nullptr, nullptr},
    };
    for (const RuleCase& c : cases) {
        const Reading r = traced_reading(c.key, c.question);
        if (c.symbol) { EXPECT_EQ(input_rule(r, c.symbol), c.placed_by) << c.question; }
        if (c.number) { EXPECT_EQ(aside_rule(r, c.number), c.set_aside_by) << c.question; }
    }
}

struct OnceCase {
    const char* key;
    const char* question;
    const char* symbol;
    const char* value;  // the input's value as JSON
    const char* placed_by;
    const char* number;  // a number set aside, or null
    const char* set_aside_by;
    std::size_t unread;
};

std::string input_value(const Reading& r, std::string_view symbol) {
    for (const NamedInput& in : r.inputs)
        if (in.symbol == symbol) return json::write(input_value_to_json(in.value));
    return "<none>";
}

// The three rules that used to run twice in the order now run once: the
// value each gives, the rule it is put down to, and the near misses where
// another rule stands.
TEST(RuleNames, RulesOnceRunTwicePlaceTheirValueOnce) {
    const OnceCase cases[] = {
        // A level phrase is proposed early and settled after the phrases ...
        {"power_one_sample_z",
         "What is the power of a one-sample z test at the 1% significance level with n = 36, sigma = 6 and a true difference of 3?",
         "alpha", "0.01", "read_level_phrases", nullptr, nullptr, 0},
        // ... where an assignment read after it places the level, the assignment stands.
        {"power_one_sample_z", "What is the power of a one-sample z test with alpha = 0.05, n = 36, sigma = 6 and a true difference of 3?",
         "alpha", "0.05", "read_assignment_at", nullptr, nullptr, 0},
        // A test that takes no level sets it aside at once.
        {"t_test_one_sample", "At the 5% significance level, does the mean of 12, 15, 11, 14 differ from 10?", "mu0", "10.0",
         "read_tested_value_compared", "5", "read_level_phrases", 0},
        // A percentage restating a value read before the free numbers is set aside before them ...
        {"ci_mean_t", "A 90% confidence interval for the mean of 12, 15, 11, 14, 13, please: I want to be 90% sure.",
         "confidence", "0.9", "read_confidence_phrases", "90", "set_aside_restated_percent", 0},
        // ... one restating a value the free numbers place is taken off their unread count.
        {"percentile", "Find the 90th percentile of 4, 7, 2, 9, 5, 6, 11, 3, 8, 5, the time 90% of callers wait under.", "p",
         "90.0", "place_free_pairs", "90", "drop_restated_percent_from_unread", 0},
        // A claimed variance written as a hypothesis stands as its root, on the notation ...
        {"chi_square_variance_test",
         "Bottle fills in litres: 1.02, 0.98, 1.05, 0.99, 1.01, 0.97. Test H0: σ² = 0.0004 against a larger variance.", "sigma0",
         "0.02", "read_tested_variance_as_spread", nullptr, nullptr, 0},
        // ... one said in words is read by the free numbers and its root taken after them ...
        {"chi_square_variance_test",
         "Bottle fills in litres: 1.02, 0.98, 1.05, 0.99, 1.01, 0.97. Is their spread larger than the claimed variance of 0.0009?",
         "sigma0", "0.03", "root_of_variance_read_as_spread", nullptr, nullptr, 0},
        // ... and a claimed standard deviation is no variance.
        {"chi_square_variance_test",
         "Bottle fills in litres: 1.02, 0.98, 1.05, 0.99, 1.01, 0.97. Is their spread larger than the claimed standard deviation of 0.03?",
         "sigma0", "0.03", "read_claimed_values", nullptr, nullptr, 0},
    };
    for (const OnceCase& c : cases) {
        const Reading r = traced_reading(c.key, c.question);
        EXPECT_EQ(input_value(r, c.symbol), c.value) << c.question;
        EXPECT_EQ(input_rule(r, c.symbol), c.placed_by) << c.question;
        if (c.number) { EXPECT_EQ(aside_rule(r, c.number), c.set_aside_by) << c.question; }
        EXPECT_EQ(r.unread, c.unread) << c.question;
    }
}

// Without the trace nothing is kept, so a reading costs no more than before.
TEST(RuleNames, NothingKeptWithoutTheTrace) {
    unsetenv("QV_ASK_DEBUG");
    const Model& m = statistics_model();
    const auto index = index_for_model(m);
    const auto tokens = tokenize_question("At the 5% significance level, does the mean of 12, 15, 11, 14 differ from 10?");
    const Reading r = read_question(m, *index, *find_procedure(m.pack, "t_test_one_sample"), tokens);
    EXPECT_FALSE(r.inputs.empty());
    EXPECT_TRUE(r.input_rules.empty());
    EXPECT_TRUE(r.set_aside_rules.empty());
}

// The name of a rule is read off the placing function's full name.
TEST(RuleNames, ShortNameOfAFunction) {
    EXPECT_EQ(reader::short_rule_name("void qv::reader::read_level_phrases(qv::ReadState&)"), "read_level_phrases");
    EXPECT_EQ(reader::short_rule_name("qv::reader::read_lists(qv::ReadState&)::<lambda(std::size_t)>"), "read_lists");
    EXPECT_EQ(reader::short_rule_name("read_free_numbers"), "read_free_numbers");
}

}  // namespace
}  // namespace qv::stats
