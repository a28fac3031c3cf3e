// The question reader on words that describe a setting rather than change
// what is asked: a unit after the values, a counted word before a proportion,
// an answer of "no", a system's story, a tail said with "still", a verb of the
// story after its subject, Greek letters of inputs, R(t) asked with its
// parameters, a clock time, a scale's bounds, a distance raced and a test
// asked of a figure not stated.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "... 12; 15; 9 cm": the unit closing a list is the values' unit, not a
// symbol asked for.
TEST(SettingWordsAsk, UnitAfterTheLastValue) {
    const ReplyCase cases[] = {
        {"median absolute deviation of gap sizes 4; 6; 5; 9; 3; 5; 7; 18; 4 cm", "SOLVED", "median_absolute_deviation",
         R"({"x":[4,6,5,9,3,5,7,18,4]})"},
        {"interquartile range of bolt lengths 12, 15, 11, 14, 13, 19, 12, 16 mm", "SOLVED",
         "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the germination proportion": for a proportion, the word before it says
// what was counted.
TEST(SettingWordsAsk, CountedWordBeforeAProportion) {
    const ReplyCase cases[] = {
        {"x = 14 germinated seeds out of n = 40 sown. Wilson score interval for the germination proportion at 95% "
         "confidence?",
         "SOLVED", "wilson_interval", R"({"x":14,"n":40,"confidence":0.95})"},
        // A rate per unit is no share.
        {"We logged 14 faults per 40 hours. Wilson score interval for the fault proportion per hour at 95% confidence?",
         "NEEDS_INPUT", "wilson_interval", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I expect about 30% to say no": the answer counted, not a negation.
TEST(SettingWordsAsk, NoAsTheAnswerSaid) {
    const ReplyCase cases[] = {
        {"I plan to ask tenants whether they would renew. I want the estimate within 5 percentage points at 95% "
         "confidence, and I expect about 30% to say no. How many tenants should I ask?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.95,"p":0.3})"},
        // "said no change" negates what follows.
        {"I plan to ask tenants whether they would renew. My manager said no change is expected from last year's "
         "30%. How many tenants should I ask to be within 5 percentage points at 95% confidence?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A system's story in words: "any one of them on its own" keeps it up,
// "everything" misspelt must work, and failing independently is the model's
// assumption, not the event asked about.
TEST(SettingWordsAsk, SystemStoryInWords) {
    const ReplyCase cases[] = {
        {"Our office has two generators and either one on its own can keep the lights on. Their reliabilities are "
         "0.9 and 0.8. What is the reliability of the backup?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.8]})"},
        {"I have three fans and any one of them on its own can keep the rack cool. Their reliabilities are 0.9, 0.85 and "
         "0.8. What's the reliability of the cooling?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85,0.8]})"},
        // The aside does not turn a failure round: one failing brings it down.
        {"I have three fans and if any one of them on its own fails the rack overheats. Their reliabilities are 0.9, "
         "0.85 and 0.8. What's the reliability of the cooling?",
         "SOLVED", "series_system_reliability", R"({"r":[0.9,0.85,0.8]})"},
        {"the press only runs if evrything works: pump 0.99, valve 0.97, seal 0.95. whats the reliability of the "
         "press if they fail independently?",
         "SOLVED", "series_system_reliability", R"({"r":[0.99,0.97,0.95]})"},
        // The chance of failing asked still turns the result round.
        {"the press only runs if everything works: pump 0.99, valve 0.97, seal 0.95. what is the probability the "
         "press fails?",
         "NEEDS_INPUT", "series_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "still ... after 30 minutes": what is still so after a time lasts beyond it.
TEST(SettingWordsAsk, StillAfterATimeIsTheUpperTail) {
    const ReplyCase cases[] = {
        {"Call lengths at the help desk are exponential with a mean of 6 minutes. What is the chance a caller is "
         "still on the line after 10 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":10,"mean":6})"},
        // Without "still" the words set no side.
        {"Call lengths at the help desk are exponential with a mean of 6 minutes. What is the chance a caller hangs "
         "up after 10 minutes?",
         "AMBIGUOUS", "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the first stray I find is the 7th": a verb after its own subject, before
// the thing's "is", tells the story; "can you find" still asks.
TEST(SettingWordsAsk, VerbOfTheStoryAfterItsSubject) {
    const ReplyCase cases[] = {
        {"About 8% of the parcels on my van are mislabelled. What is the probability that the first mislabelled "
         "one I find is the 5th parcel I scan?",
         "SOLVED", "geometric_probability", R"({"p":0.08,"k":5})"},
        {"About 8% of the parcels on my van are mislabelled. Can you find the probability that the first "
         "mislabelled one is the 5th parcel?",
         "SOLVED", "geometric_probability", R"({"p":0.08,"k":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "β = 2.1 and η = 300 h ... R(200 h) = ?": the Greek letters name the
// Weibull's inputs, and R(t) asks for the reliability whatever "life" says.
TEST(SettingWordsAsk, WeibullWrittenWithItsLetters) {
    const ReplyCase cases[] = {
        {"Bearing life is Weibull with β = 2.1 and η = 300 h. R(200 h) = ?", "SOLVED", "weibull_reliability",
         R"({"beta":2.1,"eta":300,"t":200})"},
        {"Pump seal life ~ Weibull(beta = 1.4, eta = 900 h). R(500 h) = ?", "SOLVED", "weibull_reliability",
         R"({"beta":1.4,"eta":900,"t":500})"},
        // Without the time there is nothing to evaluate.
        {"Bearing life is Weibull with β = 2.1 and η = 300 h. R(t) = ?", "NEEDS_INPUT", "weibull_reliability",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A clock time with its leading zero, a scale's bounds in brackets before a
// labelled list, a distance raced: each describes the data and is no value.
TEST(SettingWordsAsk, NumbersThatDescribeTheData) {
    const ReplyCase cases[] = {
        {"My 08:30 tank temperatures over ten days, in order: 21.4, 21.9, 22.3, 21.1, 20.8, 21.7, 22.0, 21.5, "
         "21.2, 21.8. I'd like individuals and moving range chart limits.",
         "SOLVED", "individuals_moving_range_chart",
         R"({"x":[21.4,21.9,22.3,21.1,20.8,21.7,22.0,21.5,21.2,21.8]})"},
        {"For 7 pupils I noted their stress score (0-10) and their sleep-quality rating (1-5). Stress: 6, 2, 8, 4, "
         "7, 3, 5. Sleep: 2, 5, 1, 4, 2, 4, 3. What is Kendall's tau between the two?",
         "SOLVED", "kendall_tau", R"({"x":[6,2,8,4,7,3,5],"y":[2,5,1,4,2,4,3]})"},
        {"At the gala one girl swam the 50 m in 31.5 seconds. Across the squad the mean time is 33.0 s with a "
         "standard deviation of 1.2 s. What is her z-score?",
         "SOLVED", "z_score", R"({"x":31.5,"mu":33.0,"sigma":1.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test whether the true proportion is greater than the county figure": the
// test is asked though the figure is not stated, so it asks for that value
// rather than reading the level as an interval's confidence.
TEST(SettingWordsAsk, TestAskedOfAnUnstatedFigure) {
    const ReplyCase cases[] = {
        {"In a survey, 52 of the 200 households we visited had at least one smoke alarm fault. Test whether the "
         "true proportion is greater than the national figure, at the 5% level.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"In a spot check, 38 of the 120 vans had a faulty light. Test whether the true proportion is greater than "
         "the county figure.",
         "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"In a spot check, 38 of the 120 vans we stopped had a faulty light. Test whether the true proportion is "
         "greater than 25%, at the 5% level.",
         "SOLVED", "proportion_z_test", R"({"x":38,"n":120,"p0":0.25,"alternative":"greater"})"},
        // An interval asked keeps its reading.
        {"In a spot check, 38 of the 120 vans we stopped had a faulty light. Give a 95% confidence interval for the "
         "true proportion.",
         "SOLVED", "ci_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
