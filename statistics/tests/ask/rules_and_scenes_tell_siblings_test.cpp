// What tells a capability from a close sibling besides the sibling's name:
// words that the model's reading rules say set the sibling aside, and a
// sibling's word said only where it sets the scene, two lists of different
// lengths, which are no pairs, and a chance asked of a sibling that gives none.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "only whether each went up or down" beside the paired t-test, "the
// plus-or-minus formula goes below zero" beside the plain interval of a
// share: the words that doubt the sibling tell this capability from it, so
// the reading that keeps them is answered. The sibling's own question, said
// without those words, stays the sibling's.
TEST(RulesTellSiblings, WordsThatSetTheSiblingAside) {
    const ReplyCase cases[] = {
        {"Nine cafes logged weekly takings before the new menu: 820, 760, 905, 690, 840, 775, 880, 710, 795 and after "
         "it: 850, 770, 890, 720, 865, 790, 900, 705, 830. I only care whether each cafe went up or down. Has the menu "
         "changed takings?",
         "SOLVED", "sign_test",
         R"({"x":[820,760,905,690,840,775,880,710,795],"y":[850,770,890,720,865,790,900,705,830],"alternative":"two-sided"})"},
        {"Of 120 patients, 2 had a reaction. The plus-or-minus formula gives a negative lower end here, so give a 95% "
         "confidence interval for the reaction rate.",
         "SOLVED", "wilson_interval", R"({"x":2,"n":120,"confidence":0.95})"},
        // Near misses: the mean difference asked, a share far from the edges.
        {"Nine cafes logged weekly takings before the new menu: 820, 760, 905, 690, 840, 775, 880, 710, 795 and after "
         "it: 850, 770, 890, 720, 865, 790, 900, 705, 830. Has the mean weekly takings changed?",
         "SOLVED", "paired_t_test", nullptr},
        {"Of 120 patients, 30 had a reaction. Give a 95% confidence interval for the proportion with a reaction.",
         "SOLVED", "ci_proportion", R"({"x":30,"n":120,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The sizes of the changes ranked: no sign test, whatever the words of direction.
    const json::Value r = answer_question(statistics_model(),
                                          "Nine cafes logged takings before the new menu: 820, 760, 905, 690, 840, 775, "
                                          "880, 710, 795 and after it: 850, 770, 890, 720, 865, 790, 900, 705, 830. Rank "
                                          "the sizes of the changes, ignoring whether each cafe went up or down.");
    EXPECT_FALSE(r.get("capability").is_string() && r.get("capability").as_string() == "sign_test") << json::write(r);
}

// "Typing errors per page: ... what's the gap between the biggest and the
// smallest?": the standard error's word stands in a sentence that only sets
// the scene, so the situation heard (the gap of the ends) tells the range
// from it. The sibling's result asked beside the gap is still a choice, and
// asked alone it is the sibling's.
TEST(ScenesTellSiblings, ASiblingsWordThatOnlySetsTheScene) {
    expect_reply("Typing errors per page in a report: 4, 8, 3, 10, 5, 6, 2. What's the gap between the biggest and the "
                 "smallest count?",
                 "SOLVED", "range", R"({"x":[4,8,3,10,5,6,2]})");
    expect_not_solved("Typing errors per page in a report: 4, 8, 3, 10, 5, 6, 2. What is the standard error of the "
                      "mean, and the gap between the biggest and the smallest?");
    expect_reply("Typing errors per page in a report: 4, 8, 3, 10, 5, 6, 2. Find the standard error of these counts.",
                 "SOLVED", "standard_error_of_mean", R"({"x":[4,8,3,10,5,6,2]})");
}

// "A: 12, 15, 11, 18, 14, 16 and B: 10, 9, 13, 8, 17: find U and the exact
// p-value": lists of different lengths are no pairs, so the exact rank-sum
// test is told from the exact signed-rank test of pairs. Lists of one length
// leave the two to the words.
TEST(ListsTellSiblings, ListsOfDifferentLengthsAreNoPairs) {
    expect_reply("Samples A: 12, 15, 11, 18, 14, 16 and B: 10, 9, 13, 8, 17. Find U and the exact p-value, two-sided.",
                 "SOLVED", "mann_whitney_exact",
                 R"({"x":[12,15,11,18,14,16],"y":[10,9,13,8,17],"alternative":"two-sided"})");
    expect_not_solved("Samples A: 12, 15, 11, 18, 14 and B: 10, 9, 13, 8, 17. Find the exact p-value, two-sided.");
}

// "at least 5 of the 7 pumps must work ... what is the chance we can
// irrigate?": a chance asked as this capability's main result tells it from
// the Wilson interval, which gives none; an interval asked of the same
// counts is the interval's.
TEST(ChanceAskedTellsSiblings, ASiblingThatGivesNoChance) {
    const ReplyCase cases[] = {
        {"Our farm has 7 water pumps and at least 5 have to be working to irrigate. Each pump has a 93% chance of "
         "working on any given morning, independently of the others. What is the chance we can irrigate?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":7,"k":5,"r":0.93})"},
        {"Our farm has 7 water pumps and on a dry morning 5 of them were working. Give a 95% Wilson interval for the "
         "share of pumps working.",
         "SOLVED", "wilson_interval", R"({"x":5,"n":7,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
