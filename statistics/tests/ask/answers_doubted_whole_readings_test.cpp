// The answer gate as a user meets it: a reading that fits the question whole
// and carries only a doubt of a kind the model's record trusts is answered
// (its doubt named in the message); a near miss whose doubt is of a kind seen
// too seldom or too often wrong stays a refusal.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Asked words that name an input beside the result ("the 10% trimmed mean
// rent" says the trimming share too) are a trusted doubt. An everyday noun no
// capability uses, standing where the result would be named, is not: the
// question never says what it asks. A negation of what the user has is its
// own kind, too seldom seen to be trusted yet.
TEST(AnswerGate, WholeReadingsWithAHarmlessDoubtAreAnswered) {
    const ReplyCase cases[] = {
        {"House rents in my street: 900, 950, 1020, 3400, 980, 1010, 940, 990, 1005, 970. Find the 10% trimmed "
         "mean rent.",
         "SOLVED", "trimmed_mean", R"({"x":[900,950,1020,3400,980,1010,940,990,1005,970],"proportion":0.1})"},
        {"Sold prices of flats on my road: 210, 225, 198, 640, 215, 230, 205, 220, 212, 218. Find the 10% trimmed "
         "mean price.",
         "SOLVED", "trimmed_mean", R"({"x":[210,225,198,640,215,230,205,220,212,218],"proportion":0.1})"},
        // near misses: an unknown noun where the result is named; the same without it is whole and sure
        {"Each week we check 150 forms. Forms with errors over 6 weeks: 5, 8, 3, 6, 7, 4. Find the teapot for the "
         "fraction defective.",
         "NEEDS_INPUT", "p_chart", nullptr},
        {"Each week we check 150 forms. Forms with errors over 6 weeks: 5, 8, 3, 6, 7, 4. Find the control limits "
         "for the fraction defective.",
         "SOLVED", "p_chart", R"({"defectives":[5,8,3,6,7,4],"n":150})"},
        // a negation of what the user has, with doubts of the asked result besides
        {"I don't have the raw data: the mean was 52.1, sd 4.3, n = 25. Is the mean above 50?", "NEEDS_INPUT",
         "sample_mean_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
