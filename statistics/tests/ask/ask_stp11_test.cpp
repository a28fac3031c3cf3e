// The question reader on a stretch that sizes a stated Poisson mean, failure
// said in everyday words, a first success restated as "not before", and a
// robust figure asked for by a negation, paired answers asked as a change, and
// the cut-off of a normal share said in other words, and the equal amount
// behind a harmonic mean, a school year named before its group, and "without"
// describing what two counts count.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "lambda = 1.8 per 5-page chapter": the number after "per" sizes the stretch
// the mean is counted over; with no other stretch named, the chance is asked
// over that one. Another stretch, in words or with its own number, keeps the
// number in play.
TEST(EverydayPhrasingAsk, NumberAfterPerSizesTheMean) {
    const ReplyCase cases[] = {
        {"Typos turn up at a Poisson rate, lambda = 1.8 per 5-page chapter. P(X >= 4)?", "SOLVED", "poisson_at_least",
         R"({"lam":1.8,"k":4})"},
        {"poisson, mean 2.2 calls per 15 min, P(at most 1 call)", "SOLVED", "poisson_at_most", R"({"lam":2.2,"k":1})"},
        // Another stretch asked: the mean over it is not the one stated.
        {"Calls arrive at a Poisson rate, lambda = 2.2 per 15 minutes. P(X >= 4) in half an hour?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
        {"Calls arrive at a Poisson rate, lambda = 2.2 per 15 minutes. P(X >= 4) over the next hour?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
        {"Flaws occur at a Poisson rate of 1.5 per 10 metres. P(at least 3 flaws in 25 metres)?", "SOLVED",
         "poisson_at_least", R"({"lam":3.75,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "runs 1000 hours without crashing": everyday words for a failure after
// "without" say the unit keeps working, which a reliability is. A condition
// ("without maintenance") or a verb that needs its particle stays doubted.
TEST(EverydayPhrasingAsk, FailureInEverydayWordsIsTheReliabilityEvent) {
    const ReplyCase cases[] = {
        {"A router has an MTBF of 6000 hours with a constant failure rate. What is the chance it runs 1000 hours "
         "without crashing?",
         "SOLVED", "exponential_reliability", R"({"t":1000,"mtbf":6000})"},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without breaking down?",
         "SOLVED", "exponential_reliability", R"({"t":400,"mtbf":3000})"},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without maintenance?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without breaking?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on the 6th call and not before": at the clause's end, after the trial an
// ordinal names, the phrase restates a first success there. "not before the
// 6th call" names a bound and stays doubted.
TEST(EverydayPhrasingAsk, NotBeforeRestatesTheTrialOfSuccess) {
    const ReplyCase cases[] = {
        {"Each call has a 0.2 chance of making a sale. What is the probability the first sale comes on the 6th call "
         "and not before?",
         "SOLVED", "geometric_probability", R"({"p":0.2,"k":6})"},
        {"Each call has a 0.2 chance of making a sale. What is the probability the first sale comes on the 6th call, "
         "not earlier?",
         "SOLVED", "geometric_probability", R"({"p":0.2,"k":6})"},
        {"Each call has a 0.2 chance of making a sale. What is the probability the first sale comes not before the "
         "6th call?",
         "NEEDS_INPUT", "geometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a spread that is not skewed by the 60", "I don't want the usual spread
// figure": beside a capability made to be robust, the negation asks for what
// it gives. Leaving a value out, or the same words beside a figure that is
// not robust, stays doubted.
TEST(EverydayPhrasingAsk, NegationAsksForARobustFigure) {
    const ReplyCase cases[] = {
        {"Commute times in minutes: 22, 25, 21, 60, 24, 23. I need a spread that is not skewed by the 60 - what's the "
         "median absolute deviation?",
         "SOLVED", "median_absolute_deviation", R"({"x":[22,25,21,60,24,23]})"},
        {"Commute times in minutes: 22, 25, 21, 60, 24, 23. I don't want the usual spread figure, what's the median "
         "absolute deviation?",
         "SOLVED", "median_absolute_deviation", R"({"x":[22,25,21,60,24,23]})"},
        {"Commute times in minutes: 22, 25, 21, 60, 24, 23. Don't count the 60; what's the median absolute deviation?",
         "NEEDS_INPUT", "median_absolute_deviation", nullptr},
        {"Commute times in minutes: 22, 25, 21, 60, 24, 23. What's the median absolute deviation if the 60 is not "
         "included?",
         "NEEDS_INPUT", "median_absolute_deviation", nullptr},
        {"Commute times in minutes: 22, 25, 21, 60, 24, 23. I want a figure that isn't thrown off by the 60 - what's "
         "the standard deviation?",
         "NEEDS_INPUT", "sample_standard_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The same units answered before and after, a 2x2 table read from "both
// times" and "before but not after" cells: asked whether something changed,
// the paired design needs neither the test's name nor its result. Another
// question of the same table (a share, independence) stays doubted.
TEST(EverydayPhrasingAsk, PairedAnswersAskedAsAChange) {
    const ReplyCase cases[] = {
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. Did the "
         "tasting change their minds?",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[14,10]]})"},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. Yes both times: "
         "20; yes before but no after: 6; no before but yes after: 14; no both times: 10. Did the tasting change "
         "opinions?",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[14,10]]})"},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. What "
         "proportion liked it after the tasting?",
         "NEEDS_INPUT", "mcnemar_test", nullptr},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. Is "
         "liking the cheese before independent of liking it after?",
         "NEEDS_INPUT", "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share beyond the value asked, said in other ways: "exceeded only 10% of
// the time", "below what time do 80% fall". A stated value keeps the forward
// chance.
TEST(EverydayPhrasingAsk, ShareBeyondTheAskedValueInOtherWords) {
    const ReplyCase cases[] = {
        {"Wind speeds on a ridge are roughly normal with mean 30 km/h and standard deviation 7 km/h. What wind speed "
         "is exceeded only 10% of the time?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":30,"sigma":7})"},
        {"Commute times are normally distributed with a mean of 35 minutes and a standard deviation of 6 minutes. "
         "Below what time do 80% of commutes fall?",
         "SOLVED", "inverse_normal", R"({"p":0.8,"mu":35,"sigma":6})"},
        {"Commute times are normally distributed with a mean of 35 minutes and a standard deviation of 6 minutes. "
         "Above what time do 20% of commutes fall?",
         "SOLVED", "inverse_normal", R"({"p":0.8,"mu":35,"sigma":6})"},
        {"Wind speeds on a ridge are roughly normal with mean 30 km/h and standard deviation 7 km/h. What proportion "
         "of the time is the wind above 40 km/h?",
         "SOLVED", "normal_probability_above", R"({"x":40,"mu":30,"sigma":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Find t with P(T < t) = 0.90": the variable's letter in small, bounding a
// stated chance to its left, is the cut-off asked, whatever the letter. The
// upper tail is not read so and stays doubted.
TEST(EverydayPhrasingAsk, BoundOfAStatedChanceIsAsked) {
    const ReplyCase cases[] = {
        {"T ~ Normal(mu = 17, sd = 4.5). Find t such that P(T < t) = 0.95", "SOLVED", "inverse_normal",
         R"({"p":0.95,"mu":17,"sigma":4.5})"},
        {"W ~ Normal(mu = 70, sd = 9). Find w such that P(W <= w) = 0.25", "SOLVED", "inverse_normal",
         R"({"p":0.25,"mu":70,"sigma":9})"},
        {"T ~ Normal(mu = 17, sd = 4.5). Find t such that P(T > t) = 0.95", "NEEDS_INPUT", "inverse_normal", nullptr},
        {"T ~ Normal(mu = 17, sd = 4.5). Find P(T < 20)", "SOLVED", "normal_probability_below",
         R"({"x":20,"mu":17,"sigma":4.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "drops of exactly 12 km each", "the same 8 km loop", "over the 900 m": the
// equal amount the rates are over makes the mean harmonic and is no value of
// the list. An amount in all, or a value in the asked clause, stays unplaced.
TEST(EverydayPhrasingAsk, EqualAmountOfAHarmonicMean) {
    const ReplyCase cases[] = {
        {"A van did three drops of exactly 12 km each, at 40, 60 and 30 km/h. What is the harmonic mean of the "
         "speeds?",
         "SOLVED", "harmonic_mean", R"({"x":[40,60,30]})"},
        {"I run the same 8 km loop three times, at 10, 12 and 11 km/h. What's the harmonic mean of my speeds?",
         "SOLVED", "harmonic_mean", R"({"x":[10,12,11]})"},
        {"A rower covers three equal stretches at 2.5, 3.0 and 3.5 m/s. What is the harmonic mean of her speeds over "
         "the 900 m?",
         "SOLVED", "harmonic_mean", R"({"x":[2.5,3.0,3.5]})"},
        {"A van did three drops at 40, 60 and 30 km/h, and 25 km in all. What is the harmonic mean of the speeds?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
        {"A van did three drops at 40, 60 and 30 km/h. What is the harmonic mean of the speeds if the last one was "
         "12 km/h?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "of Year 9 girls", "of Grade 9 girls": with its capital, after a
// preposition, the word names a school year and the plural after it the
// group; the number is no value. In small letters the count stays open.
TEST(EverydayPhrasingAsk, SchoolYearNamedBeforeItsGroup) {
    const ReplyCase cases[] = {
        {"The heights of Grade 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. What "
         "proportion are taller than 165 cm?",
         "SOLVED", "normal_probability_above", R"({"x":165,"mu":158,"sigma":6})"},
        {"The heights of Year 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. Above "
         "what height are the tallest 10% of girls?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":158,"sigma":6})"},
        {"The heights of year 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. What "
         "proportion are taller than 165 cm?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "12 out of 150 pupils came to class without a pencil. Last term it was 20
// of 160": "without" in the first count's clause describes what both counts
// count. Asked of those who had the thing, the side turns, and the doubt stays.
TEST(EverydayPhrasingAsk, WithoutDescribesWhatBothCountsCount) {
    const ReplyCase cases[] = {
        {"This term 12 out of 150 pupils came to class without a pencil on test days. Last term it was 20 of 160. Is "
         "this term's proportion lower than last term's? Two proportion test please.",
         "SOLVED", "two_proportion_z_test", R"({"x1":12,"n1":150,"x2":20,"n2":160,"alternative":"less"})"},
        {"This term 12 out of 150 pupils came to class without a pencil on test days. Last term it was 20 of 160. Is "
         "the proportion with a pencil higher this term? Two proportion test please.",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
        {"This term 12 out of 150 pupils came to class without a pencil on test days. Last term it was 20 of 160. Is "
         "the share bringing a pencil higher this term? Two proportion test please.",
         "NEEDS_INPUT", "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
