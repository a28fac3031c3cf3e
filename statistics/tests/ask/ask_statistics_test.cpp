// The question reader over the shipped statistics model: every documented
// question gives its stated outcome, a solved one through its capability
// with the inputs it states.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.h"
#include "json/json.h"
#include "search/values.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

TEST(StatisticsAsk, EveryDocumentedQuestionGivesItsOutcome) {
    const Model& model = statistics_model();
    ASSERT_GT(model.pack.forms.size(), 0u);
    for (const json::Value& form : model.pack.forms) {
        const std::string q(form.get("q").as_string());
        const std::string outcome(form.get("outcome").as_string());
        const json::Value r = answer_question(model, q);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), outcome) << q << "\n" << text;
        EXPECT_EQ(r.get("reading").as_string(), "form") << q << "\n" << text;
        if (outcome != "SOLVED") {
            EXPECT_TRUE(r.get("capability").is_null()) << q << "\n" << text;
            continue;
        }
        EXPECT_EQ(r.get("capability").as_string(), form.get("key").as_string()) << q << "\n" << text;
        const json::Value& read = r.get("request").get("inputs");
        const json::Value& stated = form.get("inputs");
        EXPECT_EQ(read.size(), stated.size()) << q << "\n" << text;
        for (const json::Member& m : stated.members()) {
            const json::Value* got = read.find(m.key);
            ASSERT_NE(got, nullptr) << q << " " << m.key;
            EXPECT_TRUE(values_match(m.value, *got, false)) << q << " " << m.key << ": " << json::write(*got);
        }
        EXPECT_NE(r.find("answer"), nullptr) << q;
    }
}

// Questions in words, read without a documented form.
TEST(StatisticsAsk, QuestionsInWords) {
    struct Case {
        const char* question;
        const char* outcome;
        const char* capability;
        const char* inputs;
    };
    const Case cases[] = {
        {"Find the median of 7, 1, 5, 3 and 9.", "SOLVED", "median", R"({"x":[7,1,5,3,9]})"},
        {"median of 3 9 4 1", "SOLVED", "median", R"({"x":[3,9,4,1]})"},
        {"What is the sample variance of 2, 4, 4, 4, 5, 5, 7, 9?", "SOLVED", "sample_variance",
         R"({"x":[2,4,4,4,5,5,7,9]})"},
        {"Find the median.", "NEEDS_INPUT", nullptr, "{}"},
        // N and n are two inputs: each symbol takes its own value.
        {"N = 50; K = 5; n = 10; k = 2. What is the hypergeometric probability?", "SOLVED",
         "hypergeometric_probability", R"({"N":50,"K":5,"n":10,"k":2})"},
        {"How do I bake sourdough bread?", "UNRECOGNIZED_FORMAT", nullptr, "{}"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text;
        if (c.capability) EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        else EXPECT_TRUE(r.get("capability").is_null()) << c.question << "\n" << text;
        EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
    }
}

}  // namespace
}  // namespace qv::stats
