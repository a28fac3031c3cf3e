// Questions that ask for knowledge, what a word means or how a method works,
// rather than a result of data: the question reader answers none of them.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "What does that mean?" asks what something means, and "a significant
// other" is a partner: neither is a statistics question unless data is
// stated. A helper verb after "what" is no asked quantity.
TEST(KnowledgeQuestions, AskingWhatThingsMeanAndIdiomsOfEverydaySpeech) {
    const ReplyCase cases[] = {
        {"Our integration test fails with a timeout on line 87 - what does that mean?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"My landlord wrote 'clause 14 applies' - what does it mean for my deposit?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where should I take my significant other for dinner on our 5th anniversary?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Where should I take my significant other for dinner? Budget is 120 dollars.", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Data stated beside the words still asks for the statistic.
        {"Is the difference between 14, 18, 20, 25 and 12, 15, 19, 22 significant? Use a Welch t-test.", "SOLVED",
         "welch_t_test", nullptr},
        {"Heights 150, 162, 171 and 158 cm. What does the average come to?", "SOLVED", "mean",
         R"({"x":[150,162,171,158]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Questions that ask for knowledge about a method, not a result of data:
// how to do it in a program, who made it, what a term means, which to choose.
// With numbers to work with, the same words still ask for a result.
TEST(KnowledgeQuestions, KnowledgeAboutAMethodIsNoResult) {
    const ReplyCase cases[] = {
        {"How can I get the interquartile range in Python?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how to do a paired t test in SPSS 28", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How would I fit a Poisson model using R?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who developed the Wilcoxon signed-rank test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What does a confidence interval really mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is meant by the power of a test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I use Welch or the pooled t-test when my groups differ in size?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Data or values turn the same words into a request for a result.
        {"How do I get the median of 7, 2, 9, 4 in Excel?", "SOLVED", "median", R"({"x":[7,2,9,4]})"},
        {"What does the z-score of 130 mean when the mean is 100 and the SD is 15?", "SOLVED", "z_score",
         R"({"x":130,"mu":100,"sigma":15})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
