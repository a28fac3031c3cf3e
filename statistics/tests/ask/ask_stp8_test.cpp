// The question reader on values a way of writing settles: a plural noun
// before a run of numbers names the values, so its first number is one of
// them; a singular word numbered 1, 2, ... labels the run after it.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "judge ranks 2 1 3 ...": after a plural noun the run starts at once, with
// blanks or commas, even when the same word heads both runs and they open
// with 1 and 2. "Group 1", "sample 2" still number their runs.
TEST(ValueRunsAsk, NumberAfterPluralNounIsAValue) {
    const ReplyCase cases[] = {
        {"kendall tau for scores 1 3 2 5 4 6 7 against scores 2 1 4 3 6 5 7", "SOLVED", "kendall_tau",
         R"({"x":[1,3,2,5,4,6,7],"y":[2,1,4,3,6,5,7]})"},
        {"kendall tau between coach ranks 1 2 3 4 5 6 and judge ranks 2 1 3 5 4 6", "SOLVED", "kendall_tau",
         R"({"x":[1,2,3,4,5,6],"y":[2,1,3,5,4,6]})"},
        {"spearman rank correlation: judge ranks 1, 2, 3, 4, 5, 6, 7 and crowd ranks 2, 1, 3, 5, 4, 7, 6", "SOLVED",
         "spearman_correlation", R"({"x":[1,2,3,4,5,6,7],"y":[2,1,3,5,4,7,6]})"},
        // A singular label numbered 1 and 2 names the runs.
        {"Group 1: 4, 5, 6, 8, 7 and group 2: 9, 8, 11, 10, 12. Mann-Whitney U test, two-sided.", "SOLVED",
         "mann_whitney_u", R"({"x":[4,5,6,8,7],"y":[9,8,11,10,12],"alternative":"two-sided"})"},
        {"sample 1 12 15 14 13 16 and sample 2 18 17 16 19 20. Welch t-test, two-sided.", "SOLVED", "welch_t_test",
         R"({"x":[12,15,14,13,16],"y":[18,17,16,19,20],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "shape parameter 2.2", "scale parameter 9,000 hours": the word before
// "parameter" names which one, in either order; a bare "shape" or "scale"
// already did.
TEST(ValueRunsAsk, WordBeforeParameterNamesIt) {
    const ReplyCase cases[] = {
        {"A fan bearing has a Weibull life with shape parameter 2.2 and scale parameter 9,000 hours. What is its "
         "reliability at 4,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.2,"eta":9000,"t":4000})"},
        {"A gearbox follows a Weibull model: characteristic life 30000 h and shape parameter 1.6. What is its "
         "reliability at 10000 h?",
         "SOLVED", "weibull_reliability", R"({"beta":1.6,"eta":30000,"t":10000})"},
        {"Weibull model for a valve: scale 15000 h, shape 1.4. Reliability at t = 6000 h?", "SOLVED",
         "weibull_reliability", R"({"beta":1.4,"eta":15000,"t":6000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "over a 500-hour run", "on a 9-hour shift": a length joined to its unit
// by a hyphen after "a" is the stretch asked about. Not when a cue names
// another time, nor an age ("12-month-old") or a plural ("8-hour shifts").
TEST(ValueRunsAsk, HyphenedStretchIsTheTime) {
    const ReplyCase cases[] = {
        {"A pump has an MTBF of 2,500 hours and a constant failure rate. What is its reliability over a 300-hour "
         "season?",
         "SOLVED", "exponential_reliability", R"({"t":300,"mtbf":2500})"},
        {"A radio has an MTBF of 900 hours. On a 12-hour patrol, what is the chance it keeps working, assuming a "
         "constant failure rate?",
         "SOLVED", "exponential_reliability", R"({"t":12,"mtbf":900})"},
        {"After a 24-hour burn-in, a unit with constant failure rate and MTBF 5,000 hours is put in service. What is "
         "its reliability at 1,000 hours?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"A 12-month-old pump has MTBF 3000 hours and a constant failure rate. What is its reliability?", "NEEDS_INPUT",
         "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "without samples" after "with free samples ... 52 of 190" names the second
// group; a side is read when the asked clause says "with" first. Said the
// other way round, or with the groups in the other order, the doubt stays.
TEST(ValueRunsAsk, WithoutNamesTheSecondGroup) {
    const ReplyCase cases[] = {
        {"On days with free samples, 52 of 190 shoppers bought cheese; on days without samples, 31 of 185 bought. Test "
         "at the 5% level whether the buying rate is greater with samples than without.",
         "SOLVED", "two_proportion_z_test", R"({"x1":52,"n1":190,"x2":31,"n2":185,"alternative":"greater"})"},
        {"With a reminder call, 88 of 140 patients kept their appointment; without a reminder, 61 of 132 kept it. Is "
         "the proportion different?",
         "SOLVED", "two_proportion_z_test", R"({"x1":88,"n1":140,"x2":61,"n2":132,"alternative":"two-sided"})"},
        {"On days without samples, 31 of 185 shoppers bought cheese; on days with free samples, 52 of 190 bought. Is "
         "the buying rate greater with samples?",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
        {"With the new layout 40 of 120 visitors signed up; without the new layout 25 of 118 signed up. Is the sign-up "
         "rate lower without the new layout than with it?",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "more than 45 minutes without one": the pronoun stands for the awaited
// event, as "without a call" does.
TEST(ValueRunsAsk, WaitWithoutOneIsTheLongerWait) {
    const ReplyCase cases[] = {
        {"Texts arrive on average every 20 minutes, exponentially distributed gaps. What's the chance I go more than "
         "45 minutes without one?",
         "SOLVED", "exponential_probability_above", R"({"x":45,"mean":20})"},
        {"Buses come on average every 12 minutes, the gaps exponential. What is the chance of waiting more than 30 "
         "minutes without a bus?",
         "SOLVED", "exponential_probability_above", R"({"x":30,"mean":12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Five crews each tried three sealants": the units that each do or get
// something are the blocks, so rows labelled by them are read as written.
// Said the other way ("each given to five pigs", "each tried by"), or with a
// count of treatments that is not the table's other side, the way stays open.
TEST(ValueRunsAsk, UnitsThatEachTriedAreTheBlocks) {
    const ReplyCase cases[] = {
        {"Four chefs each scored five sauces out of 10. Chef 1: 7, 5, 8, 6, 9; chef 2: 6, 4, 9, 5, 8; chef 3: 8, 6, "
         "7, 7, 9; chef 4: 5, 5, 8, 6, 7. Friedman test: do the sauces differ?",
         "SOLVED", "friedman_test", R"({"data":[[7,5,8,6,9],[6,4,9,5,8],[8,6,7,7,9],[5,5,8,6,7]]})"},
        {"Six of us each tried three routes to work and timed them in minutes. Me: 31, 28, 35. Sam: 29, 27, 33. Lee: "
         "35, 30, 38. Kim: 28, 26, 31. Ravi: 33, 29, 36. Jo: 30, 27, 34. Friedman test please.",
         "SOLVED", "friedman_test", R"({"data":[[31,28,35],[29,27,33],[35,30,38],[28,26,31],[33,29,36],[30,27,34]]})"},
        {"Four goats were each offered three hays. Goat 1: 410, 385, 300; goat 2: 520, 470, 455; goat 3: 365, 390, "
         "310; goat 4: 480, 430, 405. Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[410,385,300],[520,470,455],[365,390,310],[480,430,405]]})"},
        {"Three diets were each given to five pigs. Diet A: 7, 6, 8, 5, 7; diet B: 5, 4, 6, 3, 5; diet C: 9, 8, 9, 7, "
         "8. Friedman test of whether the diets differ.",
         "NEEDS_INPUT", "friedman_test", nullptr},
        {"Three sealants were each tried by five crews. Sealant A: 7, 6, 8, 5, 7; sealant B: 5, 4, 6, 3, 5; sealant "
         "C: 9, 8, 9, 7, 8. Friedman test.",
         "NEEDS_INPUT", "friedman_test", nullptr},
        {"Five crews each tried four sealants. Crew 1: 7, 5, 8; crew 2: 6, 4, 9; crew 3: 8, 6, 7; crew 4: 5, 5, 8; "
         "crew 5: 7, 3, 9. Friedman test.",
         "NEEDS_INPUT", "friedman_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Without assuming normality" sets an assumption aside; it asks about no
// other capability's word.
TEST(ValueRunsAsk, WithoutAssumingAsksNothingElse) {
    const ReplyCase cases[] = {
        {"Four goats were each offered three hays on separate days. Goat 1: 410, 385, 300; goat 2: 520, 470, 455; "
         "goat 3: 365, 390, 310; goat 4: 480, 430, 405. Without assuming normality, use a Friedman test to decide "
         "whether the hays differ.",
         "SOLVED", "friedman_test", R"({"data":[[410,385,300],[520,470,455],[365,390,310],[480,430,405]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I'd rather use the exact Mann-Whitney U test": a preference for this
// method turns nothing round. "Rather ... than" this method, or "rather
// not", still does.
TEST(ValueRunsAsk, RatherUseOwnMethodIsNoNegation) {
    const ReplyCase cases[] = {
        {"The samples are small so I'd rather use the exact Mann-Whitney U test. Team A's errors: 3.2, 1.8, 4.5, 2.9, "
         "5.1. Team B's: 1.1, 2.2, 0.7, 1.6, 2.5, 0.9. Do the teams differ (two-sided)?",
         "SOLVED", "mann_whitney_exact", R"({"x":[3.2,1.8,4.5,2.9,5.1],"y":[1.1,2.2,0.7,1.6,2.5,0.9],"alternative":"two-sided"})"},
        {"Five of my pupils each tried three spelling methods and I scored them. Pupil 1: 7, 5, 8; pupil 2: 6, 4, 9; "
         "pupil 3: 8, 6, 7; pupil 4: 5, 5, 8; pupil 5: 7, 3, 9. Do the methods differ? I'd rather use a rank-based "
         "test since it's the same pupils each time.",
         "SOLVED", "friedman_test", R"({"data":[[7,5,8],[6,4,9],[8,6,7],[5,5,8],[7,3,9]]})"},
        {"I'd rather use a t-test than the Mann-Whitney. Team A: 3.2, 1.8, 4.5, 2.9, 5.1. Team B: 1.1, 2.2, 0.7, 1.6, "
         "2.5, 0.9. Mann-Whitney exact, two-sided?",
         "NEEDS_INPUT", "mann_whitney_exact", nullptr},
        {"Team A: 3.2, 1.8, 4.5, 2.9, 5.1. Team B: 1.1, 2.2, 0.7, 1.6, 2.5, 0.9. I'd rather not use the exact "
         "Mann-Whitney U test. Two-sided.",
         "NEEDS_INPUT", "mann_whitney_exact", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Lower Wick", "Upper Wick": a capitalised comparative before a name is a
// place and names no side; "higher in Lower Wick" still does.
TEST(ValueRunsAsk, PlaceNamedByAComparativeIsNoSide) {
    const ReplyCase cases[] = {
        {"In the survey, 83 of 140 households in Lower Marsh said yes, compared with 61 of 132 households in Upper "
         "Marsh. At the 5% level, is the proportion in favour different?",
         "SOLVED", "two_proportion_z_test", R"({"x1":83,"n1":140,"x2":61,"n2":132,"alternative":"two-sided"})"},
        {"In the survey, 83 of 140 households in Lower Marsh said yes, compared with 61 of 132 households in Upper "
         "Marsh. At the 5% level, is the proportion in favour higher in Lower Marsh?",
         "SOLVED", "two_proportion_z_test", R"({"x1":83,"n1":140,"x2":61,"n2":132,"alternative":"greater"})"},
        {"Of 150 patients at Great Ormond, 41 relapsed; of 160 at Little Venice, 30 relapsed. Is the relapse rate "
         "Higher at Great Ormond than at Little Venice? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":41,"n1":150,"x2":30,"n2":160,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
