// How the question reader reads survival stories: follow-up times, which of them
// are censored, and the key that says what a status code means.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Follow-up times each told with its status in words, or starred beside
// censoring said in words: the events are read from the words. A status in
// words that says neither leaves the times unread, and a star with no
// censoring said is no status.
TEST(SurvivalStories, FollowUpTimesWithStatusesInWords) {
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

// Two groups' follow-up times, each with its censoring told in words after it:
// by value ("except the 30", "the 14 and 22 still alive"), as the last ones
// ("the last two still enrolled"), or every time an event ("all relapsed", or
// "died at" before the times). A group whose censoring is not told leaves
// the statuses unread.
TEST(SurvivalStories, GroupCensoringSaidInWords) {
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

// The everyday chance of surviving a time names that time as its event, not
// as the quantity asked. A life called exponential keeps the exponential
// distribution's chance above the time; the chance of failing is the
// reliability's complement, which the reply names as the asked result.
TEST(SurvivalStories, EverydayChanceOfSurvivingATime) {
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

// "the 3rd and 6th were lost to follow-up": ordinals before a verb of being
// withdrawn or censored mark those times of the one list as censored, the
// rest as events. An ordinal beyond the list, or ordinals said of events,
// leave the events unread.
TEST(SurvivalStories, CensoredTimesNamedByPosition) {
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

// Follow-up times written as (time, status) pairs, in one bracket group each
// or spaced: one run of pairs is the Kaplan-Meier data, two runs are the
// log-rank groups; the key to the statuses states no value. A run whose
// second values are not all 0 or 1 is no list of statuses.
TEST(SurvivalStories, TimeStatusPairsGiveTimesAndEvents) {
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

// Censored times named by value after one list of times, as taken off test
// "without failing": those are censored and the rest events. An event said
// of the named times ("failed") makes them no censored times, even beside a
// censoring word for the others.
TEST(SurvivalStories, TimesNamedAsRemovedWithoutFailing) {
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
TEST(SurvivalStories, CancellingWordsKeyTheStatuses) {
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

// Event times and censored times written as separate runs, each after the
// words that say which, in the order written; written statuses keep their
// own reading.
TEST(SurvivalStories, EventAndCensoredTimesInWords) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier: bearings failed at 200, 450, 700 and 900 hours, and two were withdrawn at 500 and 800 "
         "hours. What is the survival estimate at 600 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[200,450,700,900,500,800],"events":[1,1,1,1,0,0],"t":600})"},
        {"Kaplan-Meier estimate at 10 months: patients still alive at 4, 8 and 15 months; deaths at 2, 6, 9 and 12 "
         "months.",
         "SOLVED", "kaplan_meier", R"({"times":[4,8,15,2,6,9,12],"events":[0,0,0,1,1,1,1],"t":10})"},
        {"Kaplan-Meier survival at 10 weeks: times 3, 6, 9, 12, 14 with failure indicators 1, 0, 1, 1, 0.", nullptr,
         "kaplan_meier", R"({"times":[3,6,9,12,14],"events":[1,0,1,1,0],"t":10})"},
        // Beside censored times, the one run named by no word of either kind holds the events.
        {"Kaplan-Meier: machines stopped at 120, 300 and 410 hours, and two were censored at 200 and 500 hours. "
         "Survival at 350 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[120,300,410,200,500],"events":[1,1,1,0,0],"t":350})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Censored times that all repeat times of the list mark those times rather
// than add subjects; a stated number of subjects settles it, else it stays a doubt.
TEST(SurvivalStories, CensoredTimesPointingBackIntoTheList) {
    const ReplyCase cases[] = {
        {"We followed 6 pumps. Hours to failure: 100, 140, 180, 220, 260, 300; the ones at 180 and 300 were still "
         "running when we stopped (censored). Kaplan-Meier survival at 200 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[100,140,180,220,260,300],"events":[1,1,0,1,1,0],"t":200})"},
        {"Hours to failure: 100, 140, 180, 220, 260, 300; censored: 180 and 300. Kaplan-Meier survival at 200 hours?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        // Censored times not among the listed ones are further subjects.
        {"Failures at 100, 140, 220 and 260 hours; censored at 180 and 300 hours. Kaplan-Meier survival at 200 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[100,140,220,260,180,300],"events":[1,1,1,1,0,0],"t":200})"},
        // A negated event word names the censored ones.
        {"Fan motors failed at 120, 300 and 410 hours; two were removed without failure at 200 and 500 hours. "
         "Kaplan-Meier survival at 350 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[120,300,410,200,500],"events":[1,1,1,0,0],"t":350})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(1 is died, 0 is still alive)", "failed (1) or still running (0)": with
// the statuses placed, the 0 and 1 that explain them state no value.
TEST(SurvivalStories, TheKeyToEventStatuses) {
    const ReplyCase cases[] = {
        {"Lifetimes in weeks 2, 6, 7, 9, 11, 14; status 1, 1, 0, 1, 0, 1 (1 is died, 0 is still alive). "
         "Kaplan-Meier survival at week 8?",
         "SOLVED", "kaplan_meier", R"({"times":[2,6,7,9,11,14],"events":[1,1,0,1,0,1],"t":8})"},
        {"Kaplan-Meier survival at 20 days. Days 4, 9, 13, 18, 25, 31, failed (1) or still running (0) 1, 1, 0, "
         "1, 1, 0.",
         "SOLVED", "kaplan_meier", R"({"times":[4,9,13,18,25,31],"events":[1,1,0,1,1,0],"t":20})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the first 5 and the 12 were still alive": an ordinal picks which of a
// repeated time is censored; a repeated time named alone leaves the
// statuses unread rather than guessed.
TEST(SurvivalStories, OrdinalPicksWhichRepeatedTimeIsCensored) {
    const ReplyCase cases[] = {
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The first 5 and the 12 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,5,8,10,12,14],"events":[1,0,1,1,1,0,1],"t":9})"},
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The 12 and the second 5 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,5,8,10,12,14],"events":[1,1,0,1,1,0,1],"t":9})"},
        {"Days until each seedling wilted: 3, 5, 5, 8, 10, 12, 14. The 5 and the 12 were still alive when I stopped (censored). "
         "Kaplan-Meier survival at day 9?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "still not passed" beside follow-up times is the survival asked; "did not
// pass by" may ask its complement and keeps the doubt.
TEST(SurvivalStories, StillNotIsSurvival) {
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

// Censored times named again after "the", and statuses in brackets beside
// censored ones, give the events; a time in the list twice, or statuses with
// one censored bracket only, leave them unread.
TEST(SurvivalStories, CensoredTimesNamedAgain) {
    const ReplyCase cases[] = {
        {"Tenure in months: 5, 9, 12, 17, 25, 31. The 12 and the 31 are still on the books (censored); the rest left. "
         "Using Kaplan-Meier, what is the chance someone stays beyond 20 months?",
         "SOLVED", "kaplan_meier", R"({"times":[5,9,12,17,25,31],"events":[1,1,0,1,1,0],"t":20})"},
        {"Service lives of pumps in years: 4 (scrapped), 6 (scrapped), 7 (still running), 9 (scrapped), 11 (still "
         "running). Using Kaplan-Meier, what is the probability a pump lasts past 8 years?",
         "SOLVED", "kaplan_meier", R"({"times":[4,6,7,9,11],"events":[1,1,0,1,0],"t":8})"},
        {"Days each rental bike stayed on the road: 12, 30, 45, 51, 60, 75, 88. The ones at 30, 60 and 88 are still "
         "out; all the others were written off. Using Kaplan-Meier, what is the chance a bike lasts beyond 50 days?",
         "SOLVED", "kaplan_meier", R"({"times":[12,30,45,51,60,75,88],"events":[1,0,1,1,0,1,0],"t":50})"},
        // Near misses.
        {"Tenure in months: 5, 9, 12, 12, 25, 31. The 12 and the 31 are still on the books (censored); the rest left. "
         "Using Kaplan-Meier, what is the chance someone stays beyond 20 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Service lives of pumps in years: 4 (scrapped), 6 (scrapped), 7 (still running), 9 (scrapped), 11 "
         "(scrapped). Using Kaplan-Meier, what is the probability a pump lasts past 8 years?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Days each rental bike stayed on the road: 12, 30, 30, 51, 60, 75, 88. The ones at 30, 60 and 88 are still "
         "out; all the others were written off. Using Kaplan-Meier, what is the chance a bike lasts beyond 50 days?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

TEST(SurvivalStories, KeyTheOtherWayRoundTurnsTheCodes) {
    const ReplyCase cases[] = {
        // 1 marks censoring: the events are the codes turned round.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; censored (1) or relapsed (0): 1, 0, 0, 1, 0, 0. "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        {"Pump lifetimes in months: 4, 7, 9, 12, 14 with status 1, 0, 1, 1, 0 (1 = censored, 0 = failed). "
         "Kaplan-Meier survival at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,7,9,12,14],"events":[0,1,0,0,1],"t":10})"},
        {"Group A months 4, 7, 9, 12, 14 with status 1, 0, 1, 1, 0; group B months 3, 5, 6, 8, 10 with status "
         "0, 0, 1, 0, 0 (1 = censored, 0 = died). Log-rank test.",
         "SOLVED", "log_rank_test",
         R"({"times1":[4,7,9,12,14],"events1":[0,1,0,0,1],"times2":[3,5,6,8,10],"events2":[1,1,0,1,1]})"},
        // 1 marks the event: the codes are the events as written.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; status 0, 1, 1, 0, 1, 1 (1 = relapsed, 0 = censored). "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        {"Pump lifetimes in months: 4, 7, 9, 12, 14; failed (1) or censored (0): 1, 0, 1, 1, 0. "
         "Kaplan-Meier survival at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,7,9,12,14],"events":[1,0,1,1,0],"t":10})"},
        // No key: the codes are the events.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; events 0, 1, 1, 0, 1, 1. Kaplan-Meier estimate of "
         "survival at 10 weeks?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,9,12,15],"events":[0,1,1,0,1,1],"t":10})"},
        // A key that says 1 both ways is not guessed.
        {"Remission times in weeks: 3, 5, 8, 9, 12, 15; status 1, 0, 0, 1, 0, 0 (1 = censored, 1 = relapsed). "
         "Kaplan-Meier estimate of survival at 10 weeks?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "status (1 = died, 0 = censored)": the failure word tells what a code means
// and asks for nothing; a request for the chance of death is still doubted.
TEST(SurvivalStories, EventWordInCodeLegendIsNotAsked) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier S(t) at t = 10 weeks: weeks = 2, 3, 3, 6, 8, 10, 12, 15; status (1 = died, 0 = censored) = "
         "1, 0, 1, 1, 0, 1, 0, 1",
         "SOLVED", "kaplan_meier", R"({"times":[2,3,3,6,8,10,12,15],"events":[1,0,1,1,0,1,0,1],"t":10})"},
        {"Kaplan-Meier at t = 10 weeks: weeks = 2, 3, 3, 6, 8, 10, 12, 15; status (1 = died, 0 = censored) = 1, 0, "
         "1, 1, 0, 1, 0, 1. Probability of death by t?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Censored times named again as said aloud: "the ones at 6 and 11 were
// censored", "censored at 6 and 11" after the list of times mark those
// times; every other time is an event.
TEST(SurvivalStories, CensoredTimesNamedWhereTheyStand) {
    const ReplyCase cases[] = {
        {"kaplan meier survival at time 9 the times are 1 4 4 6 8 9 11 13 the ones at 6 and 11 were censored the "
         "rest died",
         "SOLVED", "kaplan_meier", R"({"times":[1,4,4,6,8,9,11,13],"events":[1,1,1,0,1,1,0,1],"t":9})"},
        {"kaplan meier survival at time 9 times 1 4 4 6 8 9 11 13 censored at 6 and 11",
         "SOLVED", "kaplan_meier", R"({"times":[1,4,4,6,8,9,11,13],"events":[1,1,1,0,1,1,0,1],"t":9})"},
        // Near miss: a censored time said twice in the list needs to say which.
        {"kaplan meier survival at time 9 the times are 1 4 4 6 8 9 11 13 the ones at 4 and 11 were censored",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two groups whose censored members are counted ("two were still intact
// when the test ended at 90", "with 2 still alive at 15 and 20"): one time
// for them all, or one each. A count the times do not match, or none at all
// ("the rest"), leaves the group unread.
TEST(SurvivalStories, CountedCensoringOfEachGroup) {
    const ReplyCase cases[] = {
        {"Two batches of fuses were tested. Batch 1 blew at 40, 55, 61 and 72 minutes, and two were still intact "
         "when the test ended at 90 minutes. Batch 2 blew at 22, 35, 48, 50 and 66 minutes, and one was still intact "
         "at 90. Do the batches last differently?",
         nullptr, "log_rank_test",
         R"({"times1":[40,55,61,72,90,90],"events1":[1,1,1,1,0,0],"times2":[22,35,48,50,66,90],"events2":[1,1,1,1,1,0]})"},
        {"Two strains of mice were followed. Strain A died at 5, 8 and 12 weeks, with 2 still alive at 15 and 20 "
         "weeks. Strain B died at 3, 4, 7 and 9 weeks, with one still alive at 20 weeks. Do the strains survive "
         "differently?",
         "SOLVED", "log_rank_test",
         R"({"times1":[5,8,12,15,20],"events1":[1,1,1,0,0],"times2":[3,4,7,9,20],"events2":[1,1,1,1,0]})"},
        // Near misses: three counted beside two times, and "the rest" counted by no number.
        {"Two strains of mice were followed. Strain A died at 5, 8 and 12 weeks, with three still alive at 15 and 20 "
         "weeks. Strain B died at 3, 4, 7 and 9 weeks, with one still alive at 20 weeks. Do the strains survive "
         "differently?",
         "NEEDS_INPUT", "log_rank_test", nullptr},
        {"Two batches of fuses were tested. Batch 1 blew at 40, 55, 61 and 72 minutes, and the rest were still "
         "intact when the test ended at 90 minutes. Batch 2 blew at 22, 35, 48, 50 and 66 minutes, and one was still "
         "intact at 90. Do the batches last differently?",
         "NEEDS_INPUT", "log_rank_test", nullptr},
        // A time of the run named again is no count of subjects.
        {"Months on staff at two shops. Shop A: 2, 4, 7, 9, 11, 16 (all quit except the 16, still on staff). Shop "
         "B: 5, 8, 13, 17, 21, 27 (the 21 and 27 are still on staff). Do the shops keep staff differently long?",
         nullptr, "log_rank_test",
         R"({"times1":[2,4,7,9,11,16],"events1":[1,1,1,1,1,0],"times2":[5,8,13,17,21,27],"events2":[1,1,1,1,0,0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists of ones and noughts named as events beside times, and whether one
// group lasts longer asked, compare two survival curves though no unit is said
// to be still going; counts named as events that are no such marks stay values.
TEST(SurvivalStories, MarksNamedAsEventsBesideTimes) {
    const json::Value r = answer_question(
        statistics_model(),
        "Weeks until relapse at clinic A: 4, 7, 9, 12, 15 with events 1, 1, 1, 1, 1; at clinic B: 6, 10, 14, 18, 20 "
        "with events 1, 0, 1, 1, 0. Do patients last longer at one clinic than the other?");
    EXPECT_EQ(r.get("capability").as_string(), "log_rank_test") << json::write(r);
    EXPECT_EQ(json::write(r.get("request").get("inputs")),
              R"({"times1":[4,7,9,12,15],"events1":[1,1,1,1,1],"times2":[6,10,14,18,20],"events2":[1,0,1,1,0]})");
    expect_reply("Events per week at four venues: A 4, 7, 9, 12; B 6, 10, 14, 18; C 5, 8, 11, 13; D 3, 6, 9, 12. Do "
                 "the venues differ?",
                 "SOLVED", "one_way_anova", R"({"g1":[4,7,9,12],"g2":[6,10,14,18],"g3":[5,8,11,13],"g4":[3,6,9,12]})");
}

}  // namespace
}  // namespace qv::stats
