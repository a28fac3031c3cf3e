// The question reader on reliability, survival and quality control questions
// written as people tell them: stories of systems and their parts, charts and
// capability studies.
#include <gtest/gtest.h>

#include "ask_cases.h"

namespace qv::stats {
namespace {

// A redundant system told as a story: the one chance is the reliability of a
// part, the count said with "at least", "needs" or "of them" must work, and
// the other count is how many parts there are. A count that cannot be the
// number that must work, or a story of another kind, is not read so.
TEST(RelqAsk, RedundantSystemStoryGivesItsCounts) {
    const ReplyCase cases[] = {
        {"A storage pool has 9 drives and keeps data safe while at least 7 of them work. Each drive is 96% reliable "
         "over the year. What is the reliability of the pool?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":9,"k":7,"r":0.96})"},
        {"A ferry has 4 engines and crosses safely if 3 of them are running; each engine works with a 0.9 chance on "
         "a crossing. What is the reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.9})"},
        // More must work than there are: nothing is guessed.
        {"A relay bank has 6 relays and works as long as at least 8 of them work; each relay is 0.9 reliable. What "
         "is the reliability?",
         "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
        // Seeds that sprout are no system of parts.
        {"I need at least 30 of the 40 seeds I sow to sprout, and each sprouts with a chance of 0.8. How likely is "
         "that?",
         nullptr, "binomial_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Series and parallel systems told by what must work ("all working", "either
// one will do") or with "series" misspelt; their result is the whole
// system's reliability, which the question need not call the system's.
TEST(RelqAsk, SeriesAndParallelToldByWhatMustWork) {
    const ReplyCase cases[] = {
        {"reliablity of parts in seires: 0.9, 0.8, 0.95", "SOLVED", "series_system_reliability",
         R"({"r":[0.9,0.8,0.95]})"},
        {"Our shop has two power feeds, mains (98% uptime) and a generator (90%). If either one working keeps the "
         "lights on, what is our reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.98,0.9]})"},
        {"The gadget needs the battery (0.98), the screen (0.96) and the board (0.99) all working. What is the "
         "probability everything works?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.96,0.99]})"},
        {"If any one of the three stations fails the line stops; the stations have reliabilities 0.95, 0.97 and "
         "0.9. What is the line's reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.97,0.9]})"},
        {"A drone has four gyros in active redundancy with reliabilities 0.9, 0.85, 0.92 and 0.88. The unit works "
         "if any one gyro works. Find the reliability.",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85,0.92,0.88]})"},
        // Unchanged: a stated count that must work is still a k-out-of-n system.
        {"A 2-out-of-4 system has parts of reliability 0.9 each; find the system reliability.", "SOLVED",
         "k_out_of_n_reliability", R"({"n":4,"k":2,"r":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A time said again in brackets in another unit is one time: the one in the
// unit of the question's other times is the time asked about. In one unit
// only, or with no other time to tell by, nothing is guessed.
TEST(RelqAsk, TimeRestatedInBracketsIsOneTime) {
    const ReplyCase cases[] = {
        {"Our pumps have an MTBF of 20,000 hours. What is the reliability over 2 years of running (17,520 hours)?",
         "SOLVED", "exponential_reliability", R"({"t":17520,"mtbf":20000})"},
        {"The sensor fails at a constant rate of 0.5 per year. What is the chance it survives 6 months (0.5 years)?",
         "SOLVED", "exponential_reliability", R"({"t":0.5,"rate":0.5})"},
        {"A fan has a constant failure rate of 0.0002 failures per hour. What is its reliability over a 1,500-hour "
         "mission?",
         "SOLVED", "exponential_reliability", R"({"t":1500,"rate":0.0002})"},
        // No other time says which unit the rate is in.
        {"A pump fails at a constant rate of 0.001. What is the reliability over 2 years (17,520 hours)?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Follow-up times each told with its status in words, or starred beside
// censoring said in words: the events are read from the words. A status in
// words that says neither leaves the times unread, and a star with no
// censoring said is no status.
TEST(RelqAsk, FollowUpTimesWithStatusesInWords) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier estimate of survival at 40 days for our tagged turtles: 10 (died), 25 (tag lost), 33 (died), "
         "47 (died), 52 (still alive), 60 (died)",
         "SOLVED", "kaplan_meier", R"({"times":[10,25,33,47,52,60],"events":[1,0,1,1,0,1],"t":40})"},
        {"Time to relapse (weeks) for 7 patients: 4, 8*, 11, 15, 15, 19*, 24, where * marks censored observations. "
         "Kaplan-Meier estimate at 16 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[4,8,11,15,15,19,24],"events":[1,0,1,1,1,0,1],"t":16})"},
        {"Kaplan-Meier survival at 30 days: 10 (blue), 25 (green), 33 (red), 47 (blue)", "NEEDS_INPUT",
         "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The MTTF of a constant failure rate is one of its results: asked beside the
// reliability, it does not stop the question being answered. Failing within
// a time is still the exponential distribution's chance below it.
TEST(RelqAsk, MttfAskedBesideTheReliability) {
    const ReplyCase cases[] = {
        {"A bearing has a constant failure rate of 0.002 per hour. Find its reliability for a 400-hour mission and "
         "its MTTF.",
         "SOLVED", "exponential_reliability", R"({"t":400,"rate":0.002})"},
        {"A part's time to failure is exponential with failure rate 0.002 per hour. What is the probability that it "
         "fails within the first 300 hours?",
         nullptr, "exponential_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The letter said with the chart ("the s chart", "x-bar and R charts") tells
// the X-bar and R chart from the X-bar and S chart; with no letter said the
// question still asks which.
TEST(RelqAsk, ChartLetterTellsThePairedCharts) {
    const ReplyCase cases[] = {
        {"For our xbar and s charts we took subgroups of 4 cans: first subgroup 12.1 12.3 11.9 12.0, second 12.2 "
         "12.0 12.4 12.1, third 11.8 12.1 12.0 12.2. What are the limits?",
         "SOLVED", "xbar_s_chart", R"({"data":[[12.1,12.3,11.9,12.0],[12.2,12.0,12.4,12.1],[11.8,12.1,12.0,12.2]]})"},
        {"I want the x-bar chart and the R chart. group 1: 5 7 6 8. group 2: 6 5 7 7. group 3: 8 6 5 6. What are "
         "the limits?",
         "SOLVED", "xbar_r_chart", R"({"data":[[5,7,6,8],[6,5,7,7],[8,6,5,6]]})"},
        {"Control chart limits for these subgroups: group 1: 5 7 6 8. group 2: 6 5 7 7. group 3: 8 6 5 6.",
         "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A decimal said without its leading zero ("point nine five") is a number;
// after another number said in words the digits stay a list said the long
// way, read by the capability it names.
TEST(RelqAsk, DecimalSaidWithoutItsLeadingZero) {
    const ReplyCase cases[] = {
        {"a ship has three engines and needs at least two working each engine is point nine five reliable whats "
         "the system reliability",
         "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.95})"},
        {"a valve has a constant failure rate of point zero zero four per hour whats its reliability over a three "
         "hundred hour mission",
         "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.004})"},
        {"sample standard deviation of six point one five point nine seven point two six point four and five point "
         "eight",
         nullptr, "sample_standard_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A failure rate told as a count over a round stretch of time ("4 per
// million hours", "2 failures per 10,000 operating hours") is the count
// divided by the stretch; a rate per one unit stays as it is.
TEST(RelqAsk, FailureRateAsCountPerStretch) {
    const ReplyCase cases[] = {
        {"A pump controller fails at a constant rate of 4 per million hours. What is its reliability over 2000 "
         "hours?",
         "SOLVED", "exponential_reliability", R"({"t":2000,"rate":4e-06})"},
        {"A valve fails at a constant rate of 2 failures per 10,000 operating hours. Find the reliability for a "
         "500-hour run.",
         "SOLVED", "exponential_reliability", R"({"t":500,"rate":0.0002})"},
        // Per one unit: the count is the rate.
        {"A sensor fails at a constant rate of 2 per year. What is its reliability over 0.5 years?", "SOLVED",
         "exponential_reliability", R"({"t":0.5,"rate":2})"},
        {"A fan has a constant failure rate of 0.0003 per hour. What is its reliability over 1000 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"rate":0.0003})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words after a reliability asked for ("of the line", "is the power
// array") name the system it is of, and "overall", "total" or "combined"
// before it mean the whole system's: none asks for another result. Without a
// word of how the parts are joined, nothing is guessed.
TEST(RelqAsk, SystemNamedBesideItsReliability) {
    const ReplyCase cases[] = {
        {"A bottling line has three stations in series with reliabilities 0.96, 0.99 and 0.93. What is the "
         "reliability of the line?",
         "SOLVED", "series_system_reliability", R"({"r":[0.96,0.99,0.93]})"},
        {"Two cooling pumps work in parallel with reliabilities 0.9 and 0.85. What is their combined reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        {"Two fans are in redundancy and one is enough; their reliabilities are 97% and 94%. What is the total "
         "reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.97,0.94]})"},
        {"A radar has 8 transmit modules and still works with at least 6 of them; each module is 0.9 reliable. How "
         "reliable is the power array?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":6,"r":0.9})"},
        // Neither series nor parallel said.
        {"Machines on our line have reliabilities 0.9, 0.95 and 0.97. What is the reliability of the line?",
         "NEEDS_INPUT", "series_system_reliability", nullptr},
        {"Two pumps have reliabilities 0.9 and 0.85. What is the combined reliability?", "AMBIGUOUS",
         "parallel_system_reliability", nullptr},
        // A line that is not a system's stays the regression line.
        {"Fit the regression line of y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 8, 9", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[2,4,5,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "plus the hazard rate": a second result of the same capability asked
// beside the first, no sum.
TEST(RelqAsk, PlusJoinsASecondResult) {
    const ReplyCase cases[] = {
        {"A Weibull life with shape 2.5 and scale 1,000 hours: reliability at 400 hours, plus the hazard rate.",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":1000,"t":400})"},
        {"Weibull beta 1.5, eta 20 years: the reliability at t = 5 years plus its MTTF", "SOLVED",
         "weibull_reliability", R"({"beta":1.5,"eta":20,"t":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A misspelt keyword that misspells a word only this capability's name has
// ("seris") tells it from its sibling; one both names share does not.
TEST(RelqAsk, MisspeltNameWordTellsSiblings) {
    const ReplyCase cases[] = {
        {"reliabilty of a seris system with parts 0.95, 0.9, 0.99", "SOLVED", "series_system_reliability",
         R"({"r":[0.95,0.9,0.99]})"},
        {"reliability of a parallel system with parts 0.95, 0.9", "SOLVED", "parallel_system_reliability",
         R"({"r":[0.95,0.9]})"},
        {"sample varience of 4, 8, 6, 5, 3", "SOLVED", "sample_variance", R"({"x":[4,8,6,5,3]})"},
        {"population varience of 4, 8, 6, 5, 3", "SOLVED", "population_variance", R"({"x":[4,8,6,5,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// How the answer is to be rounded ("2 dp", "3 decimal places") is no value
// of the question: it is no sample size, and no value is left unplaced.
TEST(RelqAsk, RoundingPlacesAreNoValues) {
    const ReplyCase cases[] = {
        {"c chart limits to 2 dp, scratches per panel: 4, 7, 3, 6, 5, 8, 2, 5", "SOLVED", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})"},
        {"mean of 4, 8, 15, 16 to 2 decimal places", "SOLVED", "mean", R"({"x":[4,8,15,16]})"},
        {"p chart limits, samples of 50, defectives 3, 5, 2, 4; give 3 decimal places", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,4],"n":50})"},
        // A sample size stays one.
        {"p chart limits for defectives 3, 5, 2, 4 in samples of 40", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,4],"n":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Charts asked for in the words people use: nonconformities counted per unit
// are a c chart's, a proportion defective of samples of one size a p chart's,
// and "chrat" is a chart misspelt. A list of flaws asked for its mean stays
// the mean.
TEST(RelqAsk, ChartWordsPeopleUse) {
    const ReplyCase cases[] = {
        {"c chrat of flaws per sheet: 3 1 4 2 0 5 2", "SOLVED", "c_chart", R"({"counts":[3,1,4,2,0,5,2]})"},
        {"We count the nonconformities on each sheet of glass: 3, 5, 2, 6, 4, 3, 7, 5. Find the centre line and "
         "control limits.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,6,4,3,7,5]})"},
        {"I check 60 forms each week; forms with mistakes: 4, 6, 3, 5, 7. What are the centre line and control "
         "limits for the proportion defective?",
         "SOLVED", "p_chart", R"({"defectives":[4,6,3,5,7],"n":60})"},
        {"flaws per sheet: 3 1 4 2 0 5 2, what is the mean?", "SOLVED", "mean", R"({"x":[3,1,4,2,0,5,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean life told as the MTTF is the mean life an MTBF gives; asked for
// beside a rate or of a Weibull life, the MTTF stays a result.
TEST(RelqAsk, MttfStatedIsTheMeanLife) {
    const ReplyCase cases[] = {
        {"A component has an MTTF of 2500 hours and a constant failure rate. What is its reliability after 500 "
         "hours?",
         "SOLVED", "exponential_reliability", R"({"t":500,"mtbf":2500})"},
        {"With an MTBF of 8000 hours and a constant failure rate, what is the reliability over 1000 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"mtbf":8000})"},
        {"A bearing has a constant failure rate of 0.0005 per hour. What is its MTTF and its reliability at 1000 "
         "hours?",
         "SOLVED", "exponential_reliability", R"({"t":1000,"rate":0.0005})"},
        {"Weibull shape 2 and scale 1000 hours: what is the reliability at 300 hours and the MTTF?", "SOLVED",
         "weibull_reliability", R"({"beta":2,"eta":1000,"t":300})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Two groups' follow-up times, each with its censoring told in words after it:
// by value ("except the 30", "the 14 and 22 still alive"), as the last ones
// ("the last two still enrolled"), or every time an event ("all relapsed", or
// "died at" before the times). A group whose censoring is not told leaves
// the statuses unread.
TEST(RelqAsk, GroupCensoringSaidInWords) {
    const ReplyCase cases[] = {
        {"Log-rank test: months until relapse, drug A: 4, 9, 13, 17, 30 (all relapsed except the 30, still in "
         "remission); drug B: 3, 6, 8, 11, 14 (all relapsed).",
         "SOLVED", "log_rank_test",
         R"({"times1":[4,9,13,17,30],"events1":[1,1,1,1,0],"times2":[3,6,8,11,14],"events2":[1,1,1,1,1]})"},
        {"Compare the survival of two pump models with a log-rank test. Model P: 5, 8, 14, 19, 22 (the 14 and 22 "
         "are still running, the others failed). Model Q: 2, 4, 7, 9, 12, all of which failed.",
         "SOLVED", "log_rank_test",
         R"({"times1":[5,8,14,19,22],"events1":[1,1,0,1,0],"times2":[2,4,7,9,12],"events2":[1,1,1,1,1]})"},
        {"Log-rank please. Clinic X: 10, 20, 25, 31, 40, 44, where the last two were still enrolled (censored); "
         "clinic Y: 6, 12, 18, 24, 27, all of whom died.",
         "SOLVED", "log_rank_test",
         R"({"times1":[10,20,25,31,40,44],"events1":[1,1,1,1,0,0],"times2":[6,12,18,24,27],"events2":[1,1,1,1,1]})"},
        {"Rats on diet A died at weeks 30, 34, 41, 47 and one still alive at week 60 (censored). Rats on diet B "
         "died at weeks 22, 26, 31, 35, 39. Do the curves differ? Use a log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[30,34,41,47,60],"events1":[1,1,1,1,0],"times2":[22,26,31,35,39],"events2":[1,1,1,1,1]})"},
        {"Kaplan-Meier survival at 10 months: the patients died at 3, 6, 8, 12 and 15 months, the last one "
         "withdrawn alive.",
         "SOLVED", "kaplan_meier", R"({"times":[3,6,8,12,15],"events":[1,1,1,1,0],"t":10})"},
        {"Log-rank test, + marks a censored time.\nArm 1: 3, 5, 9+, 12, 16+\nArm 2: 2, 4, 6, 7, 10", "SOLVED",
         "log_rank_test",
         R"({"times1":[3,5,9,12,16],"events1":[1,1,0,1,0],"times2":[2,4,6,7,10],"events2":[1,1,1,1,1]})"},
        // A censored time that is in the list twice cannot be told apart.
        {"Log-rank: group A 5, 9, 9, 14, 20 (all died except the 9, still alive); group B 4, 6, 8, 10, 12 (all died).",
         "NEEDS_INPUT", "log_rank_test", nullptr},
        // One group's censoring told, the other's not: its statuses stay unread.
        {"Log-rank test: group A 5, 9, 12, 14, 20 (the 20 still alive); group B 4, 6, 8, 10, 12.", "NEEDS_INPUT",
         "log_rank_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A period said in words and restated in the units of the life ("a full
// year (8,760 h)", "one year of continuous use, that is 8760 hours") is the
// time the item must run. A bare year beside an hourly life stays unread.
TEST(RelqAsk, PeriodRestatedInHoursIsTheMissionTime) {
    const ReplyCase cases[] = {
        {"A fan has an MTBF of 60,000 h (constant failure rate). What is its reliability over a full year "
         "(8,760 h)?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":60000})"},
        {"The drive has an MTBF of 20000 hours, exponential life. Reliability for one year of continuous operation, "
         "that is 8760 hours?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":20000})"},
        {"Weibull shape 1.5 and characteristic life 40,000 hours: what is the reliability for a year (8,760 hours)?",
         "SOLVED", "weibull_reliability", R"({"beta":1.5,"eta":40000,"t":8760})"},
        // No restatement: the year is not turned into hours by the reader.
        {"A fan has an MTBF of 60,000 h (constant failure rate). What is its reliability over one year?",
         "NEEDS_INPUT", "exponential_reliability", R"({"mtbf":60000})"},
        // Two restatements: which one is meant is not clear.
        {"A fan has an MTBF of 60,000 h and a constant failure rate. Reliability over a year (8,760 h) or a month "
         "(720 h)?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words people ask a chart's or an index's results by: p-bar, the
// grand mean as x-double-bar, how capable a process is. A mean asked of
// plain values stays the mean.
TEST(RelqAsk, ResultWordsOfChartsAndIndices) {
    const ReplyCase cases[] = {
        {"n = 60 per sample, defectives 4, 7, 3, 5, 6, 2. Compute p-bar, UCL and LCL.", "SOLVED", "p_chart",
         R"({"defectives":[4,7,3,5,6,2],"n":60})"},
        {"subgroups (n = 3): {10, 12, 11}, {9, 13, 12}, {11, 10, 12}, {12, 11, 13}; give x-double-bar, R-bar and "
         "the limits of the x-bar and R charts",
         "SOLVED", "xbar_r_chart", R"({"data":[[10,12,11],[9,13,12],[11,10,12],[12,11,13]]})"},
        {"Our bottles average 498 g with a standard deviation of 1.5 g; the tolerance is 492 g to 506 g. How "
         "capable is the process?",
         "SOLVED", "process_capability", R"({"mu":498,"sigma":1.5,"lsl":492,"usl":506})"},
        {"What is the mean of 10, 12, 11, 9, 13?", "SOLVED", "mean", R"({"x":[10,12,11,9,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Every part needed ("all up at once", "all of which must be up") is a
// series system, and a parallel reading of it is doubted; one part enough
// ("either one is up") stays parallel, and "add them all up" says no
// arrangement.
TEST(RelqAsk, EveryPartUpIsASeriesSystem) {
    const ReplyCase cases[] = {
        {"My shop needs the web server (98%), the cache (97%) and the database (99%) all up at once. What is the "
         "overall reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99]})"},
        {"The app needs three services, all of which must be up: 98%, 97% and 99% available. What is the overall "
         "reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99]})"},
        {"Two links, 99% and 95% available; we stay online if either one is up. What is the overall reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.99,0.95]})"},
        {"Add them all up: 0.9, 0.8 and 0.95 reliability in parallel. What is the system reliability?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.8,0.95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The system's reliability written as R with the system as its subscript
// ("R_sys = ?", "R_sys for series: R1 = ...") asks for it, and numbered
// reliabilities followed by the words that join them ("R3 = 0.9 in
// parallel") are all parts. Without a word of how they are joined nothing
// is read.
TEST(RelqAsk, SystemReliabilityWrittenAsASymbol) {
    const ReplyCase cases[] = {
        {"R_sys for a series arrangement: R1 = 0.97, R2 = 0.93, R3 = 0.99", "SOLVED", "series_system_reliability",
         R"({"r":[0.97,0.93,0.99]})"},
        {"R1 = 0.8, R2 = 0.75, R3 = 0.9 in parallel; R_sys = ?", "SOLVED", "parallel_system_reliability",
         R"({"r":[0.8,0.75,0.9]})"},
        {"n = 5 identical fans, k = 3 must run, R = 0.85 each. R_sys = ?", "SOLVED", "k_out_of_n_reliability",
         R"({"n":5,"k":3,"r":0.85})"},
        {"Rsys = ? for R1 = 0.9 and R2 = 0.95 in series", "SOLVED", "series_system_reliability", R"({"r":[0.9,0.95]})"},
        // No arrangement said.
        {"R1 = 0.8, R2 = 0.75, R3 = 0.9. R_sys = ?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chart's results asked by their short names alone ("centre lines and
// UCL/LCL", "Find: X chart centre, UCL, LCL", "the 3-sigma limits for the
// fraction bad") ask for the chart, once it or its limits are said and every
// value is read. Which of two charts is meant must still be said.
TEST(RelqAsk, ChartResultsAskedByTheirShortNames) {
    const ReplyCase cases[] = {
        {"Three readings a day: day 1: 7.1, 7.3, 7.2; day 2: 7.0, 7.4, 7.3; day 3: 7.2, 7.1, 7.5. X-bar chart with "
         "an R chart, centre lines and UCL/LCL.",
         "SOLVED", "xbar_r_chart", R"({"data":[[7.1,7.3,7.2],[7.0,7.4,7.3],[7.2,7.1,7.5]]})"},
        {"We test 150 welds per shift and count bad ones: 5, 8, 3, 6, 9, 4. What are the 3-sigma limits for the "
         "fraction bad?",
         "SOLVED", "p_chart", R"({"defectives":[5,8,3,6,9,4],"n":150})"},
        {"Given (in order): 12.1, 11.8, 12.4, 12.0, 11.9, 12.3 mm. Find: X chart centre, UCL and LCL, and MR chart "
         "UCL.",
         "SOLVED", "individuals_moving_range_chart", R"({"x":[12.1,11.8,12.4,12.0,11.9,12.3]})"},
        // Neither the range nor the standard deviation chart said.
        {"Three readings a day: day 1: 7.1, 7.3, 7.2; day 2: 7.0, 7.4, 7.3; day 3: 7.2, 7.1, 7.5. Control chart "
         "centre lines and UCL/LCL.",
         "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The everyday chance of surviving a time names that time as its event, not
// as the quantity asked. A life called exponential keeps the exponential
// distribution's chance above the time; the chance of failing is the
// reliability's complement, which the reply names as the asked result.
TEST(RelqAsk, EverydayChanceOfSurvivingATime) {
    const ReplyCase cases[] = {
        {"Our fans fail at a constant rate of 0.5 failures per year. What's the chance a fan survives a 3-year "
         "warranty?",
         "SOLVED", "exponential_reliability", R"({"t":3,"rate":0.5})"},
        {"A pump's failure rate is constant at 0.2 per year. What is the probability that a pump survives a 4-year "
         "contract?",
         "SOLVED", "exponential_reliability", R"({"t":4,"rate":0.2})"},
        {"A component's life is exponential with a failure rate of 0.002 per hour. What is the probability that it "
         "fails within 200 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":200,"rate":0.002})"},
        {"Our bearings follow a Weibull life with shape 1.4 and characteristic life 30,000 hours. What fraction of "
         "them fail before 8,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.4,"eta":30000,"t":8000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of parts set as the condition for the whole ("safe as long as at
// least 5 hold", "meets demand if at least 3 of the 5 pumps work") is a
// k-out-of-n system, never answered as a count of successes. "if" with no
// parts said to work, or a count of successes asked, stays binomial.
TEST(RelqAsk, CountOfWorkingPartsAsConditionOfTheWhole) {
    const ReplyCase cases[] = {
        {"A crane's load hangs from 6 cables and is safe as long as at least 4 hold; each cable holds through the "
         "lift with probability 0.95. What is the probability the load is safe?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.95})"},
        // With no word of a system, asked back rather than answered as successes.
        {"A plant has 5 pumps and meets demand if at least 3 of the 5 pumps work; each pump works with probability "
         "0.9. What is the chance demand is met?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"If at least 3 of 10 patients respond, the drug goes on; each responds with probability 0.4. What is the "
         "probability it goes on?",
         "SOLVED", "binomial_at_least", R"({"n":10,"k":3,"p":0.4})"},
        {"Each of 12 seeds sprouts with probability 0.7. What is the probability that at least 9 sprout?", "SOLVED",
         "binomial_at_least", R"({"n":12,"k":9,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one" inside a run of counts said as words is a count, even when a later
// pair of the same words ("four two") looks like a numbered label; "group
// one ... group two" are still labels.
TEST(RelqAsk, OneInsideSpokenCountsIsACount) {
    const ReplyCase cases[] = {
        {"we inspect forty boxes a shift and the bad ones were three four one two five three zero four three give "
         "me the p chart limits",
         "SOLVED", "p_chart", R"({"defectives":[3,4,1,2,5,3,0,4,3],"n":40})"},
        {"c chart please scratches per panel were two four one three two four two", "SOLVED", "c_chart",
         R"({"counts":[2,4,1,3,2,4,2]})"},
        {"group one: 5, 7, 6, 8 and group two: 8, 9, 7, 10. Welch t test", nullptr, "welch_t_test",
         R"({"x":[5,7,6,8],"y":[8,9,7,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "trial control limits" are a chart's first limits, as textbooks ask them;
// a clinical trial stays a trial.
TEST(RelqAsk, TrialControlLimitsAreAChartsLimits) {
    const ReplyCase cases[] = {
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. Set up trial control limits "
         "for the number of blemishes per panel on a c chart.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4,5,2,3,4]})"},
        {"Subgroups of three: 10, 12, 11; 9, 13, 12; 11, 10, 12; 12, 11, 13. (a) Compute trial control limits for "
         "the x-bar and R charts.",
         "SOLVED", "xbar_r_chart", R"({"data":[[10,12,11],[9,13,12],[11,10,12],[12,11,13]]})"},
        {"In a clinical trial 14 of 40 patients improved. Find the 95% confidence interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":14,"n":40,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A letter in brackets opening a sentence ("(b) Set up ...") labels the part
// of an exercise; a letter asked for is still a symbol.
TEST(RelqAsk, BracketedLetterLabelsAPart) {
    const ReplyCase cases[] = {
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. (b) Set up control limits for "
         "a c chart.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4,5,2,3,4]})"},
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. Set up control limits for a c "
         "chart, and what is b?",
         "NEEDS_INPUT", "c_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Subgroups labelled "hour 1 ...; hour 2 ..." are numbered from 1: the
// numbers after the label are no values, whatever the subgroup's width.
// Rows numbered from 2 on are read as written.
TEST(RelqAsk, NumberedSubgroupsOfTwo) {
    const ReplyCase cases[] = {
        {"X-bar and R chart for jar weights, 2 jars each hour: hour 1 5.1 5.3; hour 2 5.0 5.2; hour 3 4.8 5.0; "
         "hour 4 5.1 5.0",
         "SOLVED", "xbar_r_chart", R"({"data":[[5.1,5.3],[5.0,5.2],[4.8,5.0],[5.1,5.0]]})"},
        {"xbar and range chart, shift 1 0.51 0.49; shift 2 0.50 0.52; shift 3 0.48 0.47", "SOLVED", "xbar_r_chart",
         R"({"data":[[0.51,0.49],[0.50,0.52],[0.48,0.47]]})"},
        {"X-bar and R chart: hour 1 5.1 5.3 4.9; hour 2 5.0 5.2 5.1; hour 3 4.8 5.0 5.2", "SOLVED", "xbar_r_chart",
         R"({"data":[[5.1,5.3,4.9],[5.0,5.2,5.1],[4.8,5.0,5.2]]})"},
        {"X-bar and R chart: machine A 2 5 7; machine B 3 6 8; machine C 4 5 9", "SOLVED", "xbar_r_chart",
         R"({"data":[[2,5,7],[3,6,8],[4,5,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "[10 12 11 13], [9 13 12 11]": square brackets around numbers apart by
// spaces are one subgroup each; a lone such bracket stays unread.
TEST(RelqAsk, SpacedBracketRows) {
    const ReplyCase cases[] = {
        {"x-bar and s chart for these subgroups: [20 22 21 23], [19 23 22 21], [21 20 22 24]", "SOLVED",
         "xbar_s_chart", R"({"data":[[20,22,21,23],[19,23,22,21],[21,20,22,24]]})"},
        {"Xbar R limits please [4.1 4.3 4.2] [4.4 4.0 4.2] [4.3 4.1 4.5] [4.2 4.2 4.0]", "SOLVED", "xbar_r_chart",
         R"({"data":[[4.1,4.3,4.2],[4.4,4.0,4.2],[4.3,4.1,4.5],[4.2,4.2,4.0]]})"},
        {"X-bar and R chart limits for subgroups [20 22 21 23]", "NEEDS_INPUT", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number compared with the capability's own result right after its name
// ("meet a Cpk of 1.33", "Cpk >= 1.33") is the mark the answer is checked
// against. A result stated with no comparison stays an unplaced value, and a
// chance "over 2000 hours" keeps its time.
TEST(RelqAsk, MarkTheResultIsCheckedAgainst) {
    const ReplyCase cases[] = {
        {"Pin lengths must lie within 19.8 to 20.2 mm; the mean is 20.05 mm and the SD 0.04 mm. Does the process "
         "meet a Cpk of 1.33?",
         "SOLVED", "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"Pin lengths: LSL 19.8 mm, USL 20.2 mm, mean 20.05 mm, SD 0.04 mm. Is Cpk >= 1.33 so the process is capable?",
         "SOLVED", "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"Pin lengths: LSL 19.8 mm, USL 20.2 mm, mean 20.05 mm, SD 0.04 mm, Cpk 1.33. What is Cp?", "NEEDS_INPUT",
         "process_capability", R"({"mu":20.05,"sigma":0.04,"lsl":19.8,"usl":20.2})"},
        {"A relay has a constant failure rate of 0.0002 per hour. What is its reliability over 1500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1500,"rate":0.0002})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Components that must all work ("starts only if ... all work", "if any one
// fails the line stops", "all must be up") are in series; "up if either is
// up" stays parallel. Uptime percentages are component reliabilities.
TEST(RelqAsk, AllMustWorkIsSeries) {
    const ReplyCase cases[] = {
        {"A printer prints only if the feeder (0.97), the fuser (0.95) and the drum (0.99) all work. What is the "
         "probability it prints?",
         "SOLVED", "series_system_reliability", R"({"r":[0.97,0.95,0.99]})"},
        {"If any one of the four valves fails the line stops; the valves have reliabilities 0.98, 0.97, 0.99 and 0.96. "
         "What is the chance the line keeps running?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99,0.96]})"},
        {"A data pipeline has three stages that must all be up: ingest (99.5% uptime), transform (99.2%) and load "
         "(98.8%). What is the overall availability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.995,0.992,0.988]})"},
        {"Two pumps back each other up and the plant runs if at least one works; their reliabilities are 0.9 and 0.85. "
         "What is the reliability of the plant?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        {"Our mail service runs in two data centres and stays up if either centre is up. Uptime: centre A 99.5%, "
         "centre B 98.8%. What is the combined reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.995,0.988]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What fraction fails before 3000 h", "the chance a bearing fails within
// 3000 h": an everyday word for a chance asks for the chance of failing,
// and the words after it say the event. Lasting beyond the time stays the
// reliability; an asked word that is no chance still doubts.
TEST(RelqAsk, EverydayChanceOfFailing) {
    const ReplyCase cases[] = {
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What proportion of bearings will have "
         "failed by 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing fails "
         "within 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Valves have a Weibull life, shape 1.4 and characteristic life 20 years. What fraction of valves fail before "
         "5 years?",
         "SOLVED", "weibull_reliability", R"({"beta":1.4,"eta":20,"t":5})"},
        // A constant rate's chance of failing is the exponential distribution's
        // chance below: not answered as the reliability.
        {"A fan has a constant failure rate of 0.0001 per hour. What is the probability it fails within 2000 hours?",
         "AMBIGUOUS", "exponential_reliability", R"({"t":2000,"rate":0.0001})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing lasts "
         "beyond 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What warranty cost do failures before "
         "3000 hours bring?",
         "NEEDS_INPUT", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The chance of failing by the time is the result the reply leads with.
TEST(RelqAsk, ChanceOfFailingIsTheAskedResult) {
    const char* failing[] = {
        "Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing fails "
        "within 3000 hours?",
        "Valves have a Weibull life, shape 1.4 and characteristic life 20 years. What fraction of valves fail before "
        "5 years?",
    };
    for (const char* q : failing) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_EQ(r.get("target").as_string(), "unreliability") << q;
        EXPECT_NE(r.get("message").as_string().find("unreliability, 1 - R(t)"), std::string::npos) << q;
    }
    const char* q = "Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing "
                    "lasts beyond 3000 hours?";
    EXPECT_EQ(answer_question(statistics_model(), q).get("target").as_string(), "reliability") << q;
}

// Days of the week come round again over several weeks: "Mon 6, ..., Fri 8,
// Mon 4, ..." is one run of one value a day. Other names said twice still
// stop the run.
TEST(RelqAsk, WeekdaysRepeatedOverWeeks) {
    const ReplyCase cases[] = {
        {"A clinic checks 150 forms each day for errors. Forms with errors over two weeks: Mon 6, Tue 9, Wed 5, Thu 7, "
         "Fri 8, Mon 4, Tue 10, Wed 6, Thu 5, Fri 7. Give the p chart limits.",
         "SOLVED", "p_chart", R"({"defectives":[6,9,5,7,8,4,10,6,5,7],"n":150})"},
        {"Scratches counted on each day's first panel: Mon 3, Tue 5, Wed 2, Thu 4, Fri 6, Mon 3, Tue 1, Wed 4. c chart "
         "limits?",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4]})"},
        {"Ann 14, Ben 11, Ann 16, Cara 12. c chart limits for these defect counts?", "NEEDS_INPUT", "c_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "6 of 200, 4 of 200, 9 of 200": counts each out of the same number are the
// counts of a p chart and that number its sample size. Different sizes, or
// fewer than three counts, stay unread.
TEST(RelqAsk, CountsOutOfOneSampleSize) {
    const ReplyCase cases[] = {
        {"Rejected bottles per lot: 6 of 200, 4 of 200, 9 of 200, 5 of 200 and 7 of 200. Give the p chart centre line "
         "and control limits.",
         "SOLVED", "p_chart", R"({"defectives":[6,4,9,5,7],"n":200})"},
        {"Late deliveries: 3 out of 80; 5 out of 80; 2 out of 80; 6 out of 80. p chart UCL?", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,6],"n":80})"},
        {"Rejected bottles per lot: 6 of 200, 4 of 180, 9 of 200, 5 of 200. Give the p chart centre line and control "
         "limits.",
         "NEEDS_INPUT", "p_chart", nullptr},
        {"Out of 400 voters, 220 out of 400 said yes. Test whether the proportion differs from 0.5.", "SOLVED",
         "proportion_z_test", R"({"x":220,"n":400,"p0":0.5,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the 3rd and 6th were lost to follow-up": ordinals before a verb of being
// withdrawn or censored mark those times of the one list as censored, the
// rest as events. An ordinal beyond the list, or ordinals said of events,
// leave the events unread.
TEST(RelqAsk, CensoredTimesNamedByPosition) {
    const ReplyCase cases[] = {
        {"Six patients were followed for 4, 7, 9, 12, 15 and 20 months; the 3rd and 6th were lost to follow-up, the "
         "rest died. Kaplan-Meier survival at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,7,9,12,15,20],"events":[1,1,0,1,1,0],"t":10})"},
        {"Five fans ran 300, 450, 500, 620 and 700 hours; the 1st and 4th were removed unfailed, the others failed. "
         "Kaplan-Meier reliability at 550 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[300,450,500,620,700],"events":[0,1,1,0,1],"t":550})"},
        {"Six patients were followed for 4, 7, 9, 12, 15 and 20 months; the 3rd and 9th were lost to follow-up, the "
         "rest died. Kaplan-Meier survival at 10 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Six patients were followed for 4, 7, 9, 12, 15 and 20 months; the 3rd and 6th patients died first. "
         "Kaplan-Meier survival at 10 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "R(500 h)?", "R(t) = ?", "Find S(10)": reliability and survival written as
// a function of the time ask for the main result, even beside words that name
// other results ("constant failure rate") or the data's event words
// ("deaths"). A value given to the function, or a missing input, asks nothing
// solvable; a plain exponential probability stays what it was.
TEST(RelqAsk, ReliabilityWrittenAsFunctionOfTime) {
    const ReplyCase cases[] = {
        {"Weibull: β = 1.5, η = 2000 h. R(500 h)?", "SOLVED", "weibull_reliability",
         R"({"beta":1.5,"eta":2000,"t":500})"},
        {"shape beta = 2.2, scale eta = 900 cycles; find R(300 cycles) and the hazard there.", "SOLVED",
         "weibull_reliability", R"({"beta":2.2,"eta":900,"t":300})"},
        {"Constant failure rate λ = 0.0004 per hour, t = 1000 h. R(t) = ?", "SOLVED", "exponential_reliability",
         R"({"t":1000,"rate":0.0004})"},
        {"Kaplan-Meier: times 3, 6, 8, 11, 14, deaths 1, 0, 1, 1, 0. Find S(10).", "SOLVED", "kaplan_meier",
         R"({"times":[3,6,8,11,14],"events":[1,0,1,1,0],"t":10})"},
        {"Weibull with β = 1.5. R(500 h)?", "NEEDS_INPUT", "weibull_reliability", nullptr},
        {"An exponential variable has mean 800. Find P(X > 200).", "SOLVED", "exponential_probability_above",
         R"({"x":200,"mean":800})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Follow-up times written as (time, status) pairs, in one bracket group each
// or spaced: one run of pairs is the Kaplan-Meier data, two runs are the
// log-rank groups; the key to the statuses states no value. A run whose
// second values are not all 0 or 1 is no list of statuses.
TEST(RelqAsk, TimeStatusPairsGiveTimesAndEvents) {
    const ReplyCase cases[] = {
        {"Arm A (t, δ): (4,1), (6,0), (9,1), (13,1); arm B (t, δ): (2,1), (3,1), (8,0), (10,1), (12,1). Mantel-Cox "
         "test of equal survival, δ = 1 for a death.",
         "SOLVED", "log_rank_test",
         R"({"times1":[4,6,9,13],"events1":[1,0,1,1],"times2":[2,3,8,10,12],"events2":[1,1,0,1,1]})"},
        {"Kaplan-Meier from (months, status) pairs (2, 1), (5, 0), (7, 1), (9, 1), (12, 0), 1 = relapse. What is "
         "the survival at 8 months?",
         "SOLVED", "kaplan_meier", R"({"times":[2,5,7,9,12],"events":[1,0,1,1,0],"t":8})"},
        {"Kaplan-Meier from (months, status) pairs (2, 1), (5, 3), (7, 1), (9, 1), (12, 0). What is the survival "
         "at 8 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        // Pairs of measurements stay pairs of measurements.
        {"Paired readings (5.1, 4.8), (6.0, 5.7), (7.2, 6.9), (5.5, 5.0): paired t-test", "SOLVED", "paired_t_test",
         R"({"x":[5.1,6.0,7.2,5.5],"y":[4.8,5.7,6.9,5.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "d = [...] defectives": a one-letter symbol given a list is the initial of
// the one list input whose name the question also says; without that name
// the letter stays unread.
TEST(RelqAsk, ListNamedByTheInitialOfItsInput) {
    const ReplyCase cases[] = {
        {"sample size 120 each; d = [9, 12, 7, 10, 8, 11] defectives. p chart centre line and limits?", "SOLVED",
         "p_chart", R"({"defectives":[9,12,7,10,8,11],"n":120})"},
        {"p chart, n = 60: d = {4, 2, 6, 3, 5} defective parts", "SOLVED", "p_chart",
         R"({"defectives":[4,2,6,3,5],"n":60})"},
        {"sample size 120 each; d = [9, 12, 7, 10, 8, 11]. p chart centre line and limits?", "NEEDS_INPUT", "p_chart",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Censored times named by value after one list of times, as taken off test
// "without failing": those are censored and the rest events. An event said
// of the named times ("failed") makes them no censored times, even beside a
// censoring word for the others.
TEST(RelqAsk, TimesNamedAsRemovedWithoutFailing) {
    const ReplyCase cases[] = {
        {"Seven lamps were tested for 300, 420, 510, 640, 700, 820 and 900 hours; the ones at 420 and 820 hours were "
         "stopped without failing and the others burned out. Kaplan-Meier reliability at 600 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[300,420,510,640,700,820,900],"events":[1,0,1,1,1,0,1],"t":600})"},
        {"Seven lamps were tested for 300, 420, 510, 640, 700, 820 and 900 hours; the ones at 420 and 820 hours "
         "failed and the others were still running. Kaplan-Meier reliability at 600 hours?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "cancelled (1) or still active (0)": a status in brackets after the word
// of cancelling or quitting keys the statuses and states no value.
TEST(RelqAsk, CancellingWordsKeyTheStatuses) {
    const ReplyCase cases[] = {
        {"Members stayed 3, 5, 8, 8, 11, 14 months; cancelled (1) or still active (0): 1, 0, 1, 1, 0, 1. "
         "Kaplan-Meier survival at 9 months?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,8,11,14],"events":[1,0,1,1,0,1],"t":9})"},
        {"Members stayed 3, 5, 8, 8, 11, 14 months; quit (1) or still active (0): 1, 0, 1, 1, 0, 1. "
         "Kaplan-Meier survival at 9 months?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,8,11,14],"events":[1,0,1,1,0,1],"t":9})"},
        // A key after a word that is no status stays unread.
        {"Members stayed 3, 5, 8, 8, 11, 14 months; cancelled (1) or still a member (0): 1, 0, 1, 1, 0, 1. "
         "Kaplan-Meier survival at 9 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
