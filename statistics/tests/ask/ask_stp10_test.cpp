// The question reader on tables and lists of the user's own: which way a
// table runs when a count or a row label says what its sides are, counts
// named one by one with longer names or "times", and the weights named by
// "the number of".
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "5 households rated 3 items": a count said of what one side of the table
// holds names that side, over a way guessed from the words near a label.
TEST(TableSidesAsk, CountOfOneSideTellsTheWay) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha please: 5 households rated 3 items on a 1-5 scale. household A: 4 4 5; household B: 2 3 2; "
         "household C: 5 4 5; household D: 3 3 4; household E: 1 2 2",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,4,5],[2,3,2],[5,4,5],[3,3,4],[1,2,2]]})"},
        // Rows labelled as the items themselves stay the items.
        {"Cronbach's alpha for 5 respondents and 3 items. item 1: 4, 2, 5, 3, 1; item 2: 4, 3, 4, 3, 2; item 3: 5, 2, "
         "5, 4, 2",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,4,5],[2,3,2],[5,4,5],[3,3,4],[1,2,2]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "rider 1: ...", "day 3: ...": rows labelled by a person or a stretch of
// time are the blocks; a label of some other thing says nothing.
TEST(TableSidesAsk, PersonOrDayLabelsTheBlocks) {
    const ReplyCase cases[] = {
        {"Friedman test on my saddle trial, comfort out of 10. rider 1: 6, 8, 7; rider 2: 5, 7, 6; rider 3: 7, 9, 7; "
         "rider 4: 4, 6, 5",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7],[5,7,6],[7,9,7],[4,6,5]]})"},
        {"Friedman test for the queue lengths at three tills. day 1: 4, 6, 5; day 2: 3, 7, 4; day 3: 5, 8, 6; day 4: "
         "2, 5, 3",
         "SOLVED", "friedman_test", R"({"data":[[4,6,5],[3,7,4],[5,8,6],[2,5,3]]})"},
        {"Friedman test. brand 1: 6, 8, 7, 5; brand 2: 5, 7, 6, 4; brand 3: 7, 9, 7, 6", "NEEDS_INPUT", "friedman_test",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on each of three boards", "of the same 4 hives": the units every
// treatment was tried on, counted, are the blocks.
TEST(TableSidesAsk, UnitsTriedOnEachAreTheBlocks) {
    const ReplyCase cases[] = {
        {"I tried four glues on each of three boards and scored the bond out of 10. Friedman test please. board 1: 6, "
         "8, 7, 5; board 2: 5, 7, 6, 4; board 3: 7, 9, 8, 6",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7,5],[5,7,6,4],[7,9,8,6]]})"},
        {"I put three feeds in different corners of the same 4 hives and counted visits. Friedman test please. hive 1: "
         "12, 15, 9; hive 2: 14, 18, 11; hive 3: 10, 13, 8; hive 4: 16, 19, 12",
         "SOLVED", "friedman_test", R"({"data":[[12,15,9],[14,18,11],[10,13,8],[16,19,12]]})"},
        // "Each of the four glues" counts the treatments and says nothing of the rows.
        {"Each of the four glues was tried on three boards and the bond scored out of 10. Friedman test please. board "
         "1: 6, 8, 7, 5; board 2: 5, 7, 6, 4; board 3: 7, 9, 8, 6",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts named one by one: a name of two words, and "times" said of every
// count; "times" said of the first alone leaves the list unsure.
TEST(CategoryCountsAsk, LongerNamesAndTimes) {
    const ReplyCase cases[] = {
        {"Goodness of fit: sandwich orders were egg mayo 31, ham salad 27, cheese 40 and tuna 22. Are the four "
         "fillings equally popular?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[31,27,40,22]})"},
        {"Goodness of fit test: the spinner stopped on red 12 times, blue 15 times, green 9 times and yellow 14 times.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[12,15,9,14]})"},
        {"Goodness of fit test: the spinner stopped on red 12 times, blue 15, green 9 and yellow 14.", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "weighted by the number of days": the thing counted names the weights.
TEST(WeightsAsk, NumberOfNamesTheWeights) {
    const ReplyCase cases[] = {
        {"I averaged quiz scores of 7.5, 6, 8 and 9 over 2, 4, 1 and 3 days of practice. What's the mean score "
         "weighted by the number of days?",
         "SOLVED", "weighted_mean", R"({"x":[7.5,6,8,9],"w":[2,4,1,3]})"},
        {"I averaged quiz scores of 7.5, 6, 8 and 9 over 2, 4, 1 and 3 days of practice. What's the weighted mean "
         "score?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... 6 and 4, and the exam marks were ...": a clause after ", and" ends
// the list with the number before it, as one without the comma does.
TEST(ListEndsAsk, ClauseAfterCommaAnd) {
    const ReplyCase cases[] = {
        {"Hours practised were 3, 5, 2, 8, 6 and 4, and the exam marks were 55, 63, 48, 80, 71 and 60. What's the "
         "Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[3,5,2,8,6,4],"y":[55,63,48,80,71,60]})"},
        {"Hours practised were 3, 5, 2, 8, 6 and 4 and the exam marks were 55, 63, 48, 80, 71 and 60. What's the "
         "Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[3,5,2,8,6,4],"y":[55,63,48,80,71,60]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "three cakes (lemon, ginger, plum) out of 10": the top of the scale after
// the names of what was rated, when it holds every value.
TEST(ScaleAsk, OutOfAfterNamesInBrackets) {
    const ReplyCase cases[] = {
        {"Four judges each scored three cakes (lemon, ginger, plum) out of 10. Judge 1: 7, 5, 8; judge 2: 6, 6, 9; "
         "judge 3: 8, 4, 7; judge 4: 5, 5, 8. Friedman test: do the cakes differ?",
         "SOLVED", "friedman_test", R"({"data":[[7,5,8],[6,6,9],[8,4,7],[5,5,8]]})"},
        // A value above the top is no score on that scale.
        {"Four judges each scored three cakes (lemon, ginger, plum) out of 10. Judge 1: 7, 5, 18; judge 2: 6, 6, 9; "
         "judge 3: 8, 4, 7; judge 4: 5, 5, 8. Friedman test: do the cakes differ?",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "still not passed" beside follow-up times is the survival asked; "did not
// pass by" may ask its complement and keeps the doubt.
TEST(FollowUpAsk, StillNotIsSurvival) {
    const ReplyCase cases[] = {
        {"Weeks until each apprentice passed the practical: 5, 7, 7, 9, 12, 14, 16, 20. Event (1 = passed, 0 = left "
         "before passing): 1, 1, 0, 1, 0, 1, 1, 0. What is the Kaplan-Meier estimate of the proportion still not "
         "passed at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[5,7,7,9,12,14,16,20],"events":[1,1,0,1,0,1,1,0],"t":10})"},
        {"Weeks until each apprentice passed the practical: 5, 7, 7, 9, 12, 14, 16, 20. Event (1 = passed, 0 = left "
         "before passing): 1, 1, 0, 1, 0, 1, 1, 0. What is the Kaplan-Meier estimate of the proportion that did not "
         "pass by 10 weeks?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
