// Several summaries asked of one list together, and a wish to show that a
// thing helped: readings that would answer part of the question, or take a
// claim of improvement for a mere difference.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "the quartiles and the middle value", "the average and the standard
// deviation": the capability that gives every summary asked answers, never
// one that gives a part. One summary asked, a qualified word ("mean absolute
// deviation") or a summary stated with its number ("mean 50") asks no more.
TEST(SummariesAskedTogether, AnsweredByTheCapabilityGivingThemAll) {
    const ReplyCase cases[] = {
        {"Could you work out the quartiles and the middle value of these bus fares: 2.4, 3.1, 1.8, 2.9, 3.6, 2.2, "
         "2.7, 3.3?",
         "SOLVED", "five_number_summary", R"({"x":[2.4,3.1,1.8,2.9,3.6,2.2,2.7,3.3]})"},
        {"I want the median and both quartiles of the queue lengths 6, 11, 4, 9, 13, 7, 10.", "SOLVED",
         "five_number_summary", R"({"x":[6,11,4,9,13,7,10]})"},
        // Near misses: one summary asked, a qualified one, and summaries stated.
        {"What is the middle value of the queue lengths 6, 11, 4, 9, 13, 7, 10?", "SOLVED", "median",
         R"({"x":[6,11,4,9,13,7,10]})"},
        {"Find the mean absolute deviation of 4, 7, 9, 12, 13.", "SOLVED", "mean_absolute_deviation",
         R"({"x":[4,7,9,12,13]})"},
        {"Test marks have mean 62 and sd 8. What is the z-score of a mark of 74?", "SOLVED", "z_score",
         R"({"x":74,"mu":62,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The middle value asked beside an average the question doubts names no
// two summaries one capability gives together; an interval or a chance
// variable that gives the summaries beside its own result is no part answer.
TEST(SummariesAskedTogether, OnlySummariesThemselvesAreDoubtedAsAPart) {
    const ReplyCase cases[] = {
        {"Give me a 95% confidence interval for the variance and the standard deviation of these fill weights: "
         "501, 498, 503, 499, 502, 497, 500.",
         "SOLVED", "ci_variance", R"({"x":[501,498,503,499,502,497,500],"confidence":0.95})"},
        {"A prize is worth 0, 5, 10 or 50 with chances 0.6, 0.25, 0.1 and 0.05. Find its mean, variance and "
         "standard deviation.",
         "SOLVED", "discrete_random_variable", R"({"x":[0,5,10,50],"p":[0.6,0.25,0.1,0.05]})"},
        {"For these waits: 4, 9, 6, 12, 7, 5, 8, give Q1, the median and Q3.", "SOLVED", "five_number_summary",
         R"({"x":[4,9,6,12,7,5,8]})"},
        {"People say the average wait is pulled up by a few long ones. So give me the middle value of these "
         "waits: 4, 6, 5, 21, 7, 5, 30.",
         "SOLVED", "median", R"({"x":[4,6,5,21,7,5,30]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the lowest and highest and the median: 12, 7, ..." asks three summaries
// before the values they are of; "the biggest" asks the maximum as "the
// largest" does. A summary followed by its one number still states it.
TEST(SummariesAskedTogether, SummariesAskedBeforeTheirListOrInEverydayWords) {
    const ReplyCase cases[] = {
        {"Jar weights in grams. Lowest and highest, plus the median please: 412, 398, 405, 420, 401, 409, 415",
         "SOLVED", "five_number_summary", R"({"x":[412,398,405,420,401,409,415]})"},
        {"Please list the smallest, the biggest and the middle value of these lap times: 61.2, 59.8, 63.4, 60.1, "
         "62.7, 58.9",
         "SOLVED", "five_number_summary", R"({"x":[61.2,59.8,63.4,60.1,62.7,58.9]})"},
        // Near misses: one summary before its list, and summaries stated with their number.
        {"I need the median: 412, 398, 405, 420, 401, 409, 415", "SOLVED", "median",
         R"({"x":[412,398,405,420,401,409,415]})"},
        {"Mean 40, sd 6: what share of scores lie above 49?", "SOLVED", "normal_probability_above",
         R"({"x":49,"mu":40,"sigma":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the minimum, maximum and mean": no capability gives them all, and the
// range or the mean answers only a part, so none is solved.
TEST(SummariesAskedTogether, NoPartAnswerWhereNoneGivesThemAll) {
    expect_not_solved("Find the smallest value, the largest value and the mean of 3, 11, 6, 9, 14, 8.");
    expect_not_solved("Times in seconds 31 28 35 30 33, what's the quickest, the slowest... I mean the minimum, "
                      "the maximum and the average?");
    expect_not_solved("Give me the mean, the median and the range of 2.5, 3.0, 1.5, 4.5, 2.0.");
}

// "I'd like to show the new feed works": a wish to show that a thing helped
// claims an improvement, so the test is never read two-sided; "can you help
// me" asks nothing of the data.
TEST(WishToShowAHelp, ClaimsAnImprovementNotADifference) {
    expect_not_solved(
        "I'd like to show the coaching helped. The same five swimmers scored 61, 58, 70, 66, 63 before and 64, 60, "
        "71, 69, 65 after.");
    // A measure not known to be better high leaves the way of the help unsaid.
    expect_not_solved(
        "We want to prove the new pills help: same 6 patients, readings before 150, 145, 160, 155, 148, 152 and "
        "after 140, 141, 150, 149, 146, 147");
    const ReplyCase cases[] = {
        {"We want to prove the new mix works: same plots, yield before 4.1, 3.8, 4.4, 4.0, 3.9 and after 4.5, 4.0, "
         "4.6, 4.3, 4.2 tonnes",
         "SOLVED", "paired_t_test", R"({"x":[4.1,3.8,4.4,4.0,3.9],"y":[4.5,4.0,4.6,4.3,4.2],"alternative":"less"})"},
        // A plea for help and an open change keep both sides.
        {"Can you help me? Same plots, yield before 4.1, 3.8, 4.4, 4.0, 3.9 and after 4.5, 4.0, 4.6, 4.3, 4.2 "
         "tonnes. Paired t test, did the yield change?",
         "SOLVED", "paired_t_test", R"({"x":[4.1,3.8,4.4,4.0,3.9],"y":[4.5,4.0,4.6,4.3,4.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
