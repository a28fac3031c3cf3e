// The question reader on ways of writing that held back a right reading: a
// year cut to two digits, the key of a rank scale, an entry of a list named
// again, a count over a stretch of time, the trial a first success comes on,
// a fair die or coin, a trial number written "no." or "#", and a margin in
// points of a percentage.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "my '72 camper": a year written after an apostrophe dates the thing and
// is no value; a two-digit number said plainly still counts.
TEST(WritingHeldBackAsk, YearAfterApostropheCountsNothing) {
    const ReplyCase cases[] = {
        {"The price of my '85 guitar moved by factors of 1.10, 1.05, 0.98 and 1.20 over four years. What is the "
         "geometric mean of those factors?",
         "SOLVED", "geometric_mean", R"({"x":[1.10,1.05,0.98,1.20]})"},
        {"The brake pads on our '72 camper wear out following a Weibull distribution with shape 2.1 and "
         "characteristic life 30,000 km. What is the reliability at 12,000 km?",
         "SOLVED", "weibull_reliability", R"({"beta":2.1,"eta":30000,"t":12000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(1 = best)": the number that keys a scale of ranks is no value; a value
// set equal to a letter is still one.
TEST(WritingHeldBackAsk, ScaleKeyIsNoValue) {
    const ReplyCase cases[] = {
        {"I ranked 6 cafes for coffee (1 = best) and noted the price of a flat white. Rank: 2, 5, 1, 6, 3, 4. "
         "Price: 3.1, 2.6, 3.4, 2.4, 3.0, 2.8. What is the Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[2,5,1,6,3,4],"y":[3.1,2.6,3.4,2.4,3.0,2.8]})"},
        {"Judges scored 5 bakes (10 = highest): 7, 9, 4, 8, 6. Oven temperatures: 180, 200, 170, 190, 185. "
         "What is the Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[7,9,4,8,6],"y":[180,200,170,190,185]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The 44 was a typo": an entry of the list named again after "the" is that
// entry; a number not in the list is still a value of its own.
TEST(WritingHeldBackAsk, ListEntryNamedAgain) {
    const ReplyCase cases[] = {
        {"Delivery times in days: 3.5, 4.0, 2.5, 12.0, 3.0, 4.5. The 12.0 was a lost parcel, so give me the median "
         "absolute deviation.",
         "SOLVED", "median_absolute_deviation", R"({"x":[3.5,4.0,2.5,12.0,3.0,4.5]})"},
        {"Delivery times in days: 3.5, 4.0, 2.5, 12.0, 3.0, 4.5. The 9 was a lost parcel, so give me the median "
         "absolute deviation.",
         "NEEDS_INPUT", "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "4 in one hour", "3 in a week": a count over a stretch of time, not the
// chance "1 in 6", which keeps the question a trial's.
TEST(WritingHeldBackAsk, CountInAStretchIsNoChance) {
    const ReplyCase cases[] = {
        {"On average 1.8 buses an hour stop at the village. What is the probability that at least 4 stop in one hour?",
         "SOLVED", "poisson_at_least", R"({"lam":1.8,"k":4})"},
        {"A shop gets on average 3.4 returns a week. What is the probability of at least 6 in a week?", "SOLVED",
         "poisson_at_least", R"({"lam":3.4,"k":6})"},
        {"Each ticket has a 1 in 5 chance of winning. If I buy 3 tickets, what is the probability I win at least "
         "once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.2,"n":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "my first catch comes on my 5th cast": the trial the first success comes
// on is the geometric case; "the first 5 casts" counts trials and keeps the
// chance of at least one.
TEST(WritingHeldBackAsk, FirstSuccessOnANumberedTrial) {
    const ReplyCase cases[] = {
        {"The ferry only runs on about 30% of winter days. If I check each day until it runs, what is the chance "
         "my first crossing is on my 3rd try?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":3})"},
        {"A free throw goes in 70% of the time. If I keep shooting until I get one, what is the chance the first "
         "one goes in on shot number 2?",
         "SOLVED", "geometric_probability", R"({"p":0.7,"k":2})"},
        {"A free throw goes in 70% of the time. What is the chance that at least one of my first 3 throws goes in?",
         "SOLVED", "probability_at_least_one", R"({"p":0.7,"n":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "fair die, chance ...": the fair device sets each trial's chance and is
// no asked word.
TEST(WritingHeldBackAsk, FairDeviceIsNoAskedWord) {
    const ReplyCase cases[] = {
        {"fair coin, chance that the first tail comes on flip number 3?", "SOLVED", "geometric_probability",
         R"({"p":0.5,"k":3})"},
        {"fair die; chance my first 6 comes up on throw number 5?", "SOLVED", "geometric_probability",
         R"({"p":0.16666666666666666,"k":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "is exactly call no. 9", "on roll #6": the trial a success comes on,
// written with a mark of a number, is the trial number; "plant no. 4" still labels.
TEST(WritingHeldBackAsk, TrialNumberWrittenWithAMark) {
    const ReplyCase cases[] = {
        {"P(sale) = 0.2 per call, independent. P(the 2nd sale is exactly call no. 8)? negative binomial, r = 2",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.2,"n":8})"},
        {"P(sale) = 0.2 per call, independent. P(the 2nd sale is on call #8)? negative binomial, r = 2", "SOLVED",
         "negative_binomial_probability", R"({"r":2,"p":0.2,"n":8})"},
        {"Plant no. 4 recorded these fill weights: 502, 498, 505, 501, 499. What is the mean?", "SOLVED", "mean",
         R"({"x":[502,498,505,501,499]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the approval percentage to within 3 points": points of a percentage are
// a proportion's margin; points of a score are not.
TEST(WritingHeldBackAsk, PointsOfAPercentageAreAProportionsMargin) {
    const ReplyCase cases[] = {
        {"We will survey shoppers about the new layout. How many do we need if we want the approval percentage to "
         "within plus or minus 3 points, with 95% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "How many pupils must we test to estimate the mean exam score to within 3 "
                                          "points with 95% confidence?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "which of these rents are outliers?": the things sorted by a word of the
// capability are the listed data, not an asked result.
TEST(WritingHeldBackAsk, ThingsSortedByOwnWord) {
    const ReplyCase cases[] = {
        {"which of these weekly rents are outliers by the 1.5 IQR rule? 210 225 198 240 215 560 205 230 220", "SOLVED",
         "iqr_outliers", R"({"x":[210,225,198,240,215,560,205,230,220]})"},
        {"Which of these used car prices are outlyers by the 1.5 IQR rule? 8.2 9.1 7.8 8.8 25.0 8.5 9.3 7.9", "SOLVED",
         "iqr_outliers", R"({"x":[8.2,9.1,7.8,8.8,25.0,8.5,9.3,7.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the gap between 911 calls": the emergency line named is no value; a
// count of calls is still one.
TEST(WritingHeldBackAsk, EmergencyLineIsNoValue) {
    const ReplyCase cases[] = {
        {"The time between 911 calls at a small county centre is exponential with a mean of 4.5 minutes. What is the "
         "probability the next call comes in less than 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"mean":4.5})"},
        {"The time between 999 calls is exponential with a mean of 6 minutes, and 40 calls came in today. What is the "
         "probability the next call comes in less than 2 minutes?",
         "NEEDS_INPUT", "exponential_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at least 6 of them" of a number of things sent: a share of a stated count
// is the binomial's, offered even while it needs the chance; a count at a
// rate stays the Poisson one.
TEST(WritingHeldBackAsk, PartOfASentCountIsBinomial) {
    const ReplyCase cases[] = {
        {"I'm sending 18 quote requests to builders this week. What's the probability that at least 6 of them get "
         "answered within a week?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"We are putting out 25 flyers this week. What's the probability that at least 4 of them bring in a customer "
         "within a week?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"A help desk gets on average 3.2 calls an hour. What is the probability that at least 5 of them come in the "
         "next hour?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the coldest 10%", "the hottest 5%": a superlative of a temperature names
// an end of the distribution as "lowest" does; "fastest" names none, as the
// fastest times are the lowest.
TEST(WritingHeldBackAsk, SuperlativeOfTemperatureNamesAnEnd) {
    const ReplyCase cases[] = {
        {"Daily highs in August are normally distributed with mean 24 C and SD 3 C. Above what temperature are the "
         "hottest 5% of days?",
         "SOLVED", "inverse_normal", R"({"p":0.95,"mu":24,"sigma":3})"},
        {"Night lows in January are normally distributed with mean -2 C and SD 4 C. Below what temperature are the "
         "coldest 10% of nights?",
         "SOLVED", "inverse_normal", R"({"p":0.1,"mu":-2,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Race times are normally distributed with mean 50 min and SD 6 min. Under "
                                          "what time are the fastest 10% of runners?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "finds 30 with typing errors ... the true error rate": errors counted name
// no margin of error, so the test asked at a level is read; a margin or an
// interval asked for keeps the interval.
TEST(WritingHeldBackAsk, ErrorsCountedNameNoMargin) {
    const ReplyCase cases[] = {
        {"A proofreader samples 240 pages and finds 30 with typing errors. At the 5% significance level, is there "
         "evidence that the true error rate is above 10%?",
         "SOLVED", "proportion_z_test", R"({"x":30,"n":240,"p0":0.1,"alternative":"greater"})"},
        {"A clerk checks 150 invoices and finds 12 with errors. Give a 95% confidence interval for the error rate.",
         "SOLVED", "ci_proportion", R"({"x":12,"n":150,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "A clerk checks 150 invoices and finds 12 with errors. What is the margin of "
                                          "error of a 95% confidence interval for the proportion?");
    EXPECT_EQ(r.get("target").as_string(), "margin_of_error") << json::write(r);
}

// "works 90% of the time ... at least one of them delivers": each unit's
// event is its working, said with its chance, so one working is enough; at
// least one failing is not that.
TEST(WritingHeldBackAsk, AtLeastOneOfPartsSaidToWork) {
    const ReplyCase cases[] = {
        {"Two pumps run independently. Pump A works 90% of the time and pump B works 85% of the time. What's the "
         "chance at least one of them delivers water?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Two pumps run independently. Pump A works 90% of the time and pump B works "
                                          "85% of the time. What's the chance at least one of them fails?");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" &&
                 r.get("capability").as_string() == "parallel_system_reliability")
        << json::write(r);
}

}  // namespace
}  // namespace qv::stats
