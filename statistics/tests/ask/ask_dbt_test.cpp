// The question reader on doubts about a question's words that a whole way of
// writing settles: a count at a rate is the Poisson setting, a yes-or-no
// question on a direction asks for a test, the word before a rate says what
// was counted, a count word before plural things counts them.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A count at a steady rate, per a stretch written with its length, or with
// its number spelled out, is the Poisson setting whether or not it is named.
// A chance per trial is not, and a bare letter leaves the family open.
TEST(WordDoubtsAsk, RateSaidInWordsIsPoisson) {
    const ReplyCase cases[] = {
        {"A bakery sells on average 4.1 wedding cakes each month, orders coming independently at a constant rate. "
         "What is the probability that at least 7 wedding cakes are ordered next month?",
         "SOLVED", "poisson_at_least", R"({"lam":4.1,"k":7})"},
        {"the bus depot gets an average of seven breakdown reports an hour. probability of three or fewer reports in "
         "the next hour?",
         "SOLVED", "poisson_at_most", R"({"lam":7,"k":3})"},
        {"Potholes appear at an average of 1.4 per 5 km of road. What is the probability of at most 2 potholes on a "
         "5 km stretch?",
         "SOLVED", "poisson_at_most", R"({"lam":1.4,"k":2})"},
        {"I hear an owl on average 0.6 times per evening. What's the chance I hear one or more this evening?", "SOLVED",
         "poisson_at_least", R"({"lam":0.6,"k":1})"},
        // A chance per day is a trial's, not a rate.
        {"A machine jams with probability 0.03 per day. Over 20 days, what is the probability it jams at least once?",
         "NEEDS_INPUT", "probability_at_least_one", nullptr},
        {"Each ticket has a 1 in 6 chance of winning a prize. If I buy 4 tickets, what is the probability I win at "
         "least once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.16666666666666666,"n":4})"},
        // The letter alone is the exponential's rate too.
        {"λ = 3, P(X ≤ 2) = ?", "NEEDS_INPUT", "poisson_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the mean greater than 18?" at a level, with every value, asks for the
// test's verdict, not an interval; a question that asks for an interval too
// keeps the choice open, and one that asks only for an interval gets it.
TEST(WordDoubtsAsk, DirectionAskedIsATestNotAnInterval) {
    const ReplyCase cases[] = {
        {"A gym says 25% of its members come every week. We sampled 300 members and 90 came every week. At the 1% "
         "level, is the true proportion greater than 25%?",
         "SOLVED", "proportion_z_test", R"({"x":90,"n":300,"p0":0.25,"alternative":"greater"})"},
        {"A bottler claims its mean fill is 500 ml. Eight bottles held 503, 501, 499, 505, 502, 504, 500, 506 ml. At "
         "the 1% level, is the mean fill more than 500 ml?",
         "SOLVED", "t_test_one_sample", R"({"x":[503,501,499,505,502,504,500,506],"mu0":500,"alternative":"greater"})"},
        {"Ten bolts measured 10.2, 10.4, 9.9, 10.3, 10.5, 10.1, 10.6, 10.2, 10.4, 10.3 mm. Estimate the true mean with "
         "95% confidence.",
         "SOLVED", "ci_mean_t", R"({"x":[10.2,10.4,9.9,10.3,10.5,10.1,10.6,10.2,10.4,10.3],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(
        statistics_model(),
        "A gym says 25% of its members come every week. We sampled 300 members and 90 came every week. Give a 95% "
        "confidence interval for the true proportion. Is it greater than 25%?");
    EXPECT_NE(r.get("capability").as_string(), "proportion_z_test") << json::write(r);
}

// "Do the crash rates differ?": the word before the rate of a proportion
// names what was counted. A percentage asked of an everyday sum stays no
// statistics.
TEST(WordDoubtsAsk, WordBeforeRateNamesWhatWasCounted) {
    const ReplyCase cases[] = {
        {"Version 1 of the app went to 410 tablets and 22 crashed; version 2 went to 395 tablets and 37 crashed. Do "
         "the crash rates differ?",
         "SOLVED", "two_proportion_z_test", R"({"x1":22,"n1":410,"x2":37,"n2":395,"alternative":"two-sided"})"},
        {"is the new banner's click rate higher than the old banner's? new: 87 clicks from 1500 views, old: 61 clicks "
         "from 1480 views",
         "SOLVED", "two_proportion_z_test", R"({"x1":87,"n1":1500,"x2":61,"n2":1480,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "my bread dough has 350 g water to 500 g flour, what's the hydration percentage?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "the five weekdays", "all four players": a count word before the plural
// things it counts names no five-number summary; "the five numbers of a box
// plot" still does. Shares "equal over the days" are the equal default;
// "equal to last year's pattern" names shares not given.
TEST(WordDoubtsAsk, CountWordsAndEqualSharesOfCategories) {
    const ReplyCase cases[] = {
        {"A library counted loans by weekday: Monday 120, Tuesday 98, Wednesday 105, Thursday 111, Friday 141. Test "
         "whether loans are spread evenly over the five weekdays.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[120,98,105,111,141]})"},
        {"population standard deviation of the heights of all four players on our team 181 176 190 185", "SOLVED",
         "population_standard_deviation", R"({"x":[181,176,190,185]})"},
        {"Give the five numbers of a box plot for 12, 15, 9, 20, 14, 11, 17.", "SOLVED", "five_number_summary",
         R"({"x":[12,15,9,20,14,11,17]})"},
        {"A kiosk sold 30, 44, 38, 41 and 52 papers on Monday to Friday. Run a chi-square goodness-of-fit test of "
         "whether sales are equal over the five days.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,44,38,41,52]})"},
        {"A kiosk sold 30, 44, 38, 41 and 52 papers on Monday to Friday. Run a chi-square goodness-of-fit test of "
         "whether sales are equal to last year's pattern.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Beside a measure that resists extremes, a negated pull in a clause of
// purpose ("so the bad day doesn't drag it up", "that isn't pulled by")
// says why it is asked; a plain "don't count the first score" drops a
// value, which is not read.
TEST(WordDoubtsAsk, ExtremesKeptOutOfARobustMeasure) {
    const ReplyCase cases[] = {
        {"Bus journey times this week in minutes: 22, 25, 21, 24, 58, 23, 26, 20, 24, 22. What's the 10% trimmed mean, "
         "so the day of the breakdown doesn't drag it up?",
         "SOLVED", "trimmed_mean", R"({"x":[22,25,21,24,58,23,26,20,24,22],"proportion":0.1})"},
        {"House prices in my street (k$): 310, 295, 330, 305, 1200, 320, 300, 315, 290, 325. I want an average that "
         "isn't pulled by the mansion: trim 10% from each end.",
         "SOLVED", "trimmed_mean", R"({"x":[310,295,330,305,1200,320,300,315,290,325],"proportion":0.1})"},
        {"Scores 7.5, 8.0, 8.2, 7.9, 9.9, 8.1, 7.7, 8.3, 6.0, 8.0. Give the 10% trimmed mean but don't count the "
         "first score.",
         "NEEDS_INPUT", "trimmed_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Without assuming normality, use ...": an assumption set aside opens the
// request and asks for nothing. "More than 45 days without an outage" is an
// exponential wait above 45 days; "45 days without" alone is not read so.
TEST(WordDoubtsAsk, AssumptionSetAsideAndAWaitWithoutAnEvent) {
    const ReplyCase cases[] = {
        {"Three diets were tried on separate groups and the weight loss in kg recorded. Diet A: 3.1, 4.2, 2.8, 5.0, "
         "3.9; diet B: 5.5, 6.1, 4.9, 6.8, 5.7; diet C: 2.0, 2.9, 1.8, 3.3, 2.5. Without assuming normality, use the "
         "Kruskal-Wallis test to decide whether the diets differ.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,4.2,2.8,5.0,3.9],"g2":[5.5,6.1,4.9,6.8,5.7],"g3":[2.0,2.9,1.8,3.3,2.5]})"},
        {"Server outages follow an exponential model with a mean gap of 20 days. What's the probability we go more "
         "than 45 days without an outage?",
         "SOLVED", "exponential_probability_above", R"({"x":45,"mean":20})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Server outages follow an exponential model with a mean gap of 20 days. What's "
                                          "the probability we go 45 days without an outage?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Counts said to be fair or equally common ask for the equal shares of a
// goodness-of-fit test, which tells it from a sign test of the same list; a
// sign test asked of differences stays one.
TEST(WordDoubtsAsk, EqualSharesTellGoodnessOfFit) {
    const ReplyCase cases[] = {
        {"A spinner with five sectors was spun 150 times, landing on the sectors 35, 28, 26, 31 and 30 times. Test at "
         "the 5% level whether the spinner is fair.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[35,28,26,31,30]})"},
        {"Our gym logged class bookings by type: yoga 52, spin 61, pilates 40, boxing 47. Test whether the four "
         "classes are equally popular.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[52,61,40,47]})"},
        {"Differences after minus before: 3, -1, 4, 2, -2, 5, 1, 3. Sign test: is the median difference above zero?",
         "SOLVED", "sign_test", R"({"x":[3,-1,4,2,-2,5,1,3],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
