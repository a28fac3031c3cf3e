// The question reader on ways of writing that held back a right reading: an
// everyday use of a word some capability is named by, "no" joined to a noun,
// a clause of purpose after the request, a margin said "within" in points, a
// chance written as a decimal, values sharing one unit, McNemar's table in
// words, an average over a count, a rank order "1 to N", the usual value as a
// mean and a superlative key.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "at random", "exactly the 3rd spin", "the proportion adding ...", "the
// hospital's power system": words that say how events come, which trial, what
// was counted or which system, not another capability's result.
TEST(EverydayUseAsk, NamingWordsUsedInPassing) {
    const ReplyCase cases[] = {
        {"Hail storms here average 1.3 a week. What is the chance of at least 3 hail storms next week, if they arrive "
         "at random?",
         "SOLVED", "poisson_at_least", R"({"lam":1.3,"k":3})"},
        {"Each spin lands on red with probability 0.45. What is the probability that the first red comes on exactly "
         "my 3rd spin?",
         "SOLVED", "geometric_probability", R"({"p":0.45,"k":3})"},
        {"In May 64 of 200 shoppers added a loyalty card at the till, against 41 of 180 in June. Test whether the "
         "proportion adding a card was higher in May.",
         "SOLVED", "two_proportion_z_test", R"({"x1":64,"n1":200,"x2":41,"n2":180,"alternative":"greater"})"},
        {"The hospital's backup runs on 4 identical generators and copes while at least 2 of them run. Each has "
         "reliability 0.85 for the week, independently. What is the reliability of the hospital's power system?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":2,"r":0.85})"},
        // "exactly" before a count, not a trial, still asks for the binomial's count.
        {"Each spin lands on red with probability 0.45. What is the probability of exactly 3 reds in 8 spins?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":3,"p":0.45})"},
        // The power of a test is still that capability's.
        {"What is the power of a one-sample z-test with n = 25, effect size 0.5 and alpha 0.05?", "SOLVED",
         "power_one_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "no-show", "no-coffee days": "no" joined to a noun names a thing or a group.
TEST(EverydayUseAsk, NoJoinedToANounNamesAThing) {
    const ReplyCase cases[] = {
        {"Around 9% of dental appointments are missed. With 20 appointments booked today, each independent, what is "
         "the chance that no more than 2 of them are no-shows?",
         "SOLVED", "binomial_at_most", R"({"n":20,"k":2,"p":0.09})"},
        {"exact mann-whitney: errors on coffee days 3 5 2 4 6 vs no-coffee days 7 9 8 10 11", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,2,4,6],"y":[7,9,8,10,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A clause of purpose or contrast after a request by name says why it is
// asked, however many words it takes to say which values would pull.
TEST(EverydayUseAsk, PurposeAfterARequestByName) {
    const ReplyCase cases[] = {
        {"Tyre pressures in psi: 31, 33, 32, 30, 34, 33, 45, 32, 31, 12. Give me a 10% trimmed mean instead of the "
         "ordinary average.",
         "SOLVED", "trimmed_mean", R"({"x":[31,33,32,30,34,33,45,32,31,12],"proportion":0.1})"},
        {"Tyre pressures in psi: 31, 33, 32, 30, 34, 33, 45, 32, 31, 12. What is the 10% trimmed mean, so the very "
         "low and the very high readings don't skew it?",
         "SOLVED", "trimmed_mean", R"({"x":[31,33,32,30,34,33,45,32,31,12],"proportion":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "within 5 percentage points" says the margin of a proportion's sample size,
// not the bound of a waiting time; a margin in the data's unit stays a mean's.
TEST(EverydayUseAsk, MarginSaidWithinInPoints) {
    const ReplyCase cases[] = {
        {"We want to poll members about a new logo. How many do we need to ask to be within 5 percentage points and "
         "90% confident?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        // Points of a percentage tell a proportion's size from a mean's, whatever else is said.
        {"We check hand washing on the ward; last check it was about 65%. How many observations do we need for the "
         "95% confidence interval to be within 5 percentage points?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.95,"p":0.65})"},
        {"How many parcels must I weigh so I'm 95% sure my average is within 0.2 kg of the true one? the typical "
         "spread (sd) is about 0.9 kg",
         "SOLVED", "sample_size_mean", R"({"sigma":0.9,"margin":0.2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 0.7 chance", "P(a long event) = ..." and the P of a long chance asked:
// the chance on one trial and the chance asked, written in full.
TEST(EverydayUseAsk, ChanceWrittenAsADecimalOrAtLength) {
    const ReplyCase cases[] = {
        {"A free-throw shooter makes each shot with a 0.7 chance, independently. What is the probability that her "
         "first make is on the 3rd shot?",
         "SOLVED", "geometric_probability", R"({"p":0.7,"k":3})"},
        {"A light bulb tester finds that there is a 0.3 chance a bulb is faulty. What is the probability the first "
         "faulty bulb is the 2nd one tested?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":2})"},
        {"p = 0.25 per attempt, need r = 2 successes. P(2nd success happens on attempt n = 7)?", "SOLVED",
         "negative_binomial_probability", R"({"r":2,"p":0.25,"n":7})"},
        // Two such chances: which one is the trial's is not guessed.
        {"A light bulb tester finds that there is a 0.3 chance a bulb is faulty and a 0.2 chance it is scratched. "
         "What is the probability the first faulty bulb is the 2nd one tested?",
         "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.capability) expect_reply(c.question, c.outcome, c.capability, c.inputs);
        else EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "SOLVED") << c.question;
    }
}

// Values each written with the same unit are the list of a capability named
// in full; lengths with units and no such name are no data.
TEST(EverydayUseAsk, ValuesOfOneUnitBesideTheName) {
    const ReplyCase cases[] = {
        {"What is the harmonic mean of my cycling speeds: 18 km/h on the first stretch, 24 km/h on the second and 30 "
         "km/h on the third?",
         "SOLVED", "harmonic_mean", R"({"x":[18,24,30]})"},
        {"The pipe is 300 mm long, the joint 40 mm and the cap 25 mm; is that in the normal range for a 50 mm bore?",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Four counts of paired answers, the first and the last said of both times:
// McNemar's table in the order written. Four counts without them are not.
TEST(EverydayUseAsk, PairedAnswersInWords) {
    const ReplyCase cases[] = {
        {"Before and after a road-safety talk, 80 pupils were asked whether they wear a helmet. 30 said yes both "
         "times, 5 went from yes to no, 25 went from no to yes and 20 said no both times. Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,5],[25,20]]})"},
        {"Before and after a training week, 50 staff were asked whether they could restart the server. 12 could both "
         "times, 3 could before but not after, 20 could after but not before, and 15 could not either time. Did the "
         "training change the proportion? Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[12,3],[20,15]]})"},
        {"Seventy people tasted both the old and the new lemonade. 25 liked both, 6 liked only the old one, 19 liked "
         "only the new one and 20 liked neither. Use McNemar's test to see whether approval changed.",
         "SOLVED", "mcnemar_test", R"({"table":[[25,6],[19,20]]})"},
        {"In a survey 30 said yes, 12 said no, 8 were unsure and 5 did not answer. Use McNemar's test.", "NEEDS_INPUT",
         "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An average over a count, a price chosen so many times: values and weights.
TEST(EverydayUseAsk, AveragesOverCountsAndTimesChosen) {
    const ReplyCase cases[] = {
        {"A tutor's groups: Anna averaged 72 marks over 10 pupils, Ben 65 over 14 pupils and Cara 80 over 6 pupils. "
         "What is the overall average, weighted by the number of pupils?",
         "SOLVED", "weighted_mean", R"({"x":[72,65,80],"w":[10,14,6]})"},
        {"We sold the small cake ($12) 30 times, the medium ($18) 20 times and the large ($25) 10 times. What was "
         "the weighted average price?",
         "SOLVED", "weighted_mean", R"({"x":[12,18,25],"w":[30,20,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "in order 1 to N" beside one list of N values is the other list of a rank
// correlation; ranks written out stay as written; "(1 = tidiest)" keys them.
TEST(EverydayUseAsk, RankOrderOneToN) {
    const ReplyCase cases[] = {
        {"Six wines, listed in the judges' order 1 to 6, sit at price positions 2, 1, 4, 3, 6, 5. Compute Kendall's "
         "tau between the two rankings.",
         "SOLVED", "kendall_tau", R"({"x":[1,2,3,4,5,6],"y":[2,1,4,3,6,5]})"},
        {"Eight bakers were ranked for tidiness (1 = tidiest). Their loaves per hour, in rank order 1 to 8, were 30, 28, "
         "27, 25, 26, 20, 22, 18. Calculate Spearman's rank correlation between rank and loaves.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6,7,8],"y":[30,28,27,25,26,20,22,18]})"},
        {"Five runners were ranked for stamina (1 = strongest). Their best times in order were 31, 33, 32, 35, 36 "
         "minutes, with ranks 1, 2, 3, 4, 5. Calculate Spearman's rank correlation.",
         "SOLVED", "spearman_correlation", R"({"x":[31,33,32,35,36],"y":[1,2,3,4,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the usual is 45 a day" is the mean a value is scored against; a usual
// spread is no mean.
TEST(EverydayUseAsk, UsualValueIsTheMean) {
    expect_reply("Today I sold 58 coffees. The usual is 45 a day with a standard deviation of 6. What is my z score?",
                 "SOLVED", "z_score", R"({"x":58,"mu":45,"sigma":6})");
    const json::Value r = answer_question(statistics_model(),
                                          "Today I sold 58 coffees against a mean of 45 a day; the usual spread is 6. "
                                          "What is my z score?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

}  // namespace
}  // namespace qv::stats
