// How the question reader ranks close readings and keeps its doubts: the reading
// that fits the question goes first, and doubt is kept where words do not fit.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Among readings that score alike, the one the question's words and values
// fit goes first.
TEST(DoubtsAndRanking, TheReadingTheQuestionFitsGoesFirst) {
    const ReplyCase cases[] = {
        // equal scores: the reading without doubts, not the first key (the R values each make the list)
        {"System reliability if all must work, with R = 0.96, R = 0.99 and R = 0.98?", "SOLVED",
         "series_system_reliability", R"({"r":[0.96,0.99,0.98]})"},
        // a reading that needs nothing before one that needs three inputs
        {"Nine fill volumes: 101, 97, 104, 99, 95, 106, 100, 98, 103 litres. Does their standard deviation differ "
         "from the specified 3 litres, two-sided, at the 1% level?",
         "SOLVED", "chi_square_variance_test",
         R"({"x":[101,97,104,99,95,106,100,98,103],"sigma0":3,"alternative":"two-sided"})"},
        // "over 185" is the upper tail
        {"Heights of adult men are normally distributed with mean 175 cm and standard deviation 7 cm. What "
         "fraction of men are over 185 cm?",
         "SOLVED", "normal_probability_above", R"({"x":185,"mu":175,"sigma":7})"},
        // a sibling that scores a little higher but lacks the word telling it
        // from this one, with the same inputs, goes after it
        {"binomial probability of no more than 2 faulty parts in 30 parts when each is faulty with probability "
         "0.04",
         "SOLVED", "binomial_at_most", R"({"n":30,"k":2,"p":0.04})"},
        // an operator the capability's own method writes is its notation
        {"For y = (12, 15, 11, 18, 14) give CV = s / ybar", "SOLVED", "coefficient_of_variation",
         R"({"x":[12,15,11,18,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading whose inputs take every stated value goes before one somewhat
// above it that needs inputs and leaves values over.
TEST(DoubtsAndRanking, TheReadingThatTakesEveryValueGoesFirst) {
    const ReplyCase cases[] = {
        {"Of 320 shoppers, 190 used a coupon. Test H0: p = 0.55 with a one-sample proportion z test.", nullptr,
         "proportion_z_test", R"({"x":190,"n":320,"p0":0.55})"},
        {"Among 400 patients, 62 had side effects. Use a z test of one proportion against 0.12.", "SOLVED",
         "proportion_z_test", R"({"x":62,"n":400,"p0":0.12})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading that places every stated value and still asks for one input goes
// before one above it that leaves values over and needs more than they could
// fill; a reading that could take the values it leaves keeps its place.
TEST(DoubtsAndRanking, TheReadingOfEveryValueBeforeOneThatCannotTakeThem) {
    const ReplyCase cases[] = {
        {"I'm buying 30 scratch cards. What's the chance at least 2 of them win?", "NEEDS_INPUT", "binomial_at_least",
         nullptr},
        {"We plant 40 tulip bulbs. What's the chance that at least 35 come up?", "NEEDS_INPUT", "binomial_at_least",
         nullptr},
        // near miss: the mean number of events and a count fill the first reading's own two inputs
        {"I have mean number of events 6; number of events 3. What is the probability of at least k events?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading without doubt goes before a close one whose word doubt says the
// question asks about something it does not name.
TEST(DoubtsAndRanking, AReadingWithoutDoubtBeforeOneThatMissesTheAskedWord) {
    const ReplyCase cases[] = {
        {"Group A: 52 of 150 clicked; group B: 38 of 160 clicked. Two-sample z-test for proportions.", nullptr,
         "two_proportion_z_test", nullptr},
        {"Find the power of a two-sample z-test with effect size 0.4, 50 per group and alpha 0.05.", nullptr,
         "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers a reading fits only while it doubts the question's words are no
// data: a money rate is not read as a failure rate, a stated one still is.
TEST(DoubtsAndRanking, NumbersFittedDespiteWordDoubtsAreNoData) {
    const ReplyCase cases[] = {
        {"What do 120 dollars buy in francs at a rate of 0.91?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Convert 40 dollars to yen at a rate of 149.5.", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Failures occur at a rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":500,"rate":0.002})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two close readings whose asked result is the same number read the same
// question: the reply solves it instead of asking which one is meant.
TEST(DoubtsAndRanking, CloseReadingsWithTheSameAnswerAreNoChoice) {
    const ReplyCase cases[] = {
        {"Each ticket wins with probability 0.1. If I buy 5 tickets, what's the probability I win at least once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.1,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading that gives the asked result from the stated values with no doubt
// is not outweighed by one whose words come from the setting ("tests", "a
// student") and which needs inputs the question never states; words that ask
// for a test keep the test's reading.
TEST(DoubtsAndRanking, EverydayTestsAndStudentsAskForTheSummary) {
    const ReplyCase cases[] = {
        {"Over the term a pupil's test marks were 55, 63, 71 and 58. Work out her mean mark.", "SOLVED", "mean",
         R"({"x":[55,63,71,58]})"},
        {"In six tests a student scored 52, 47, 68, 71, 60 and 66. Work out the mean score.", "SOLVED", "mean",
         R"({"x":[52,47,68,71,60,66]})"},
        {"In six tests a student scored 52, 47, 68, 71, 60 and 66. What was the average?", "SOLVED", "mean",
         R"({"x":[52,47,68,71,60,66]})"},
        {"Can you work out the mean of my monthly cycling distances?", "NEEDS_INPUT", "mean", "{}"},
        {"Test scores of a student: 55, 63, 71, 58. Test whether the mean differs from 60.", nullptr,
         "t_test_one_sample", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading that takes every stated value and names the asked result without
// doubt goes before a reading up to twice its score that names no result and
// places none of the values: those words were of the setting.
TEST(DoubtsAndRanking, AFullReadingBeforeOneThatNamesNothing) {
    const ReplyCase cases[] = {
        {"Delivery times on weekends are normal with mean 48 minutes and SD 9 minutes. What percent of deliveries take "
         "under 30 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":30,"mu":48,"sigma":9})"},
        {"An A/B test: layout A got 120 sign-ups from 3,000 visitors; layout B got 151 sign-ups from 3,050 visitors. Is "
         "layout A's conversion rate lower than layout B's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":120,"n1":3000,"x2":151,"n2":3050,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "two sample ... two sided" read as a power of 2: a close reading whose
// values its own capability rejects is no choice beside one that solves. A
// question that states a power asks for the sample size.
TEST(DoubtsAndRanking, AReadingItsCapabilityRejectsIsNoChoice) {
    const ReplyCase cases[] = {
        {"power of a two sample z test forty per group effect size point five alpha one percent two sided", "SOLVED",
         "power_two_sample_z", R"({"d":0.5,"n":40,"alpha":0.01,"alternative":"two-sided"})"},
        {"what power does a two sample z test have with twenty five in each group and an effect size of point eight at "
         "alpha five percent two sided",
         "SOLVED", "power_two_sample_z", R"({"d":0.8,"n":25,"alpha":0.05,"alternative":"two-sided"})"},
        {"how many per group does a two sample z test need for an effect size of point five alpha five percent power "
         "eighty percent two sided",
         "SOLVED", "sample_size_two_means", R"({"d":0.5,"alpha":0.05,"power":0.8,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
