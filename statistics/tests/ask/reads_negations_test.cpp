// How the question reader reads negations: those that name a group or the other
// category, and those that turn nothing round.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Beside a measure that resists extremes, a negated pull in a clause of
// purpose ("so the bad day doesn't drag it up", "that isn't pulled by")
// says why it is asked; a plain "don't count the first score" drops a
// value, which is not read.
TEST(Negations, ExtremesKeptOutOfARobustMeasure) {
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

// "patients not taking it" beside "patients taking the drug", "feed/no feed":
// the same words without the negation name the table's other group. A
// negation that names no group still stops the reading.
TEST(Negations, ANegatedGroupBesideItsPlainNameIsTheOtherRow) {
    const ReplyCase cases[] = {
        {"9 of the 14 patients taking the drug recovered, against 4 of the 13 patients not taking it. Fisher's exact "
         "test please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,5],[4,9]]})"},
        {"7 of the 11 fields given the new feed had pests, against 3 of the 12 fields not given it. Fisher's exact "
         "test on the 2x2 table (feed/no feed by pests/no pests).",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,4],[3,9]]})"},
        {"Fisher's exact test on the 2x2 table (feed/no feed by pests/no pests): 7, 4; 3, 9. Is there no association?",
         "NEEDS_INPUT", "fisher_exact_test", R"({"table":[[7,4],[3,9]]})"},
        {"9 of the 14 patients taking the drug recovered, against 4 of the 13 patients on placebo. We did not "
         "randomise. Fisher's exact test please.",
         "NEEDS_INPUT", "fisher_exact_test", R"({"table":[[9,5],[4,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Of the 18 who did not train, 7 finished": a negation in the clause that
// says who a group is names that group; each total's count is still of the
// one outcome. A negation of the outcome in one row only still stops the
// reading, as rows of different outcomes make no table.
TEST(Negations, ANegationThatSaysWhoTheGroupIsNamesTheGroup) {
    const ReplyCase cases[] = {
        {"Of the 20 members who trained, 15 finished the race; of the 18 who did not train, 7 finished. Fisher's "
         "exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[15,5],[7,11]]})"},
        {"Of the 12 plots that weren't sprayed, 9 had blight; of the 13 plots that were sprayed, 2 had blight. "
         "Fisher's exact test please.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,3],[2,11]]})"},
        {"Of 20 members who trained, 15 finished the race; of 18 members who skipped training, 7 finished. Fisher's "
         "exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[15,5],[7,11]]})"},
        // One row counts those who finished, the other those who did not.
        {"Of the 20 members who trained, 15 finished the race; of the 18 who trained, 7 did not finish. Fisher's "
         "exact test.",
         "NEEDS_INPUT", "fisher_exact_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A negation that names a group of values ("no fertiliser (...)", "Without:
// ...") changes nothing; one that leaves values out still stops the reading.
TEST(Negations, NegationsThatNameAGroup) {
    const ReplyCase cases[] = {
        {"Plant heights under three treatments: no fertiliser (20, 22, 19, 21), compost (25, 27, 24, 26) and "
         "nitrate (30, 29, 31, 28). Run a one-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[30,29,31,28]})"},
        // the label is the same word where the setting is told
        {"Typing speed was timed without and with a wrist rest. Without: 52, 48, 55, 50, 47; with: 55, 50, 58, 54, "
         "49. Paired t-test please.",
         "SOLVED", "paired_t_test", R"({"x":[52,48,55,50,47],"y":[55,50,58,54,49]})"},
        {"Find the mean of 4, 5, 6, not 7, 8, 9", "NEEDS_INPUT", "mean", nullptr},
        {"Mean of my scores excluding the lowest: 3, 5, 8, 9", "NEEDS_INPUT", "range", nullptr},
        // a "no" elsewhere is still read as a negation
        {"Plant heights: no fertiliser (20, 22, 19, 21), compost (25, 27, 24, 26) and nitrate (30, 29, 31, 28). "
         "One-way ANOVA, assuming no difference in spread.",
         "NEEDS_INPUT", "one_way_anova", nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << json::write(r);
        if (r.get("outcome").as_string() == "SOLVED") {
            EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question;
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question;
        }
    }
}

// "Without failing" is what a reliability measures, not a negation it
// cannot read; a negation of anything else still is one.
TEST(Negations, NegationsThatAReliabilityMeans) {
    const ReplyCase cases[] = {
        {"A fan has a constant failure rate of 0.0005 per hour. How likely is it to run 800 hours without failing?",
         "SOLVED", "exponential_reliability", R"({"t":800,"rate":0.0005})"},
        {"Seals follow a Weibull model with shape 1.5 and scale 3000 hours. What is the probability a seal lasts 1000 "
         "hours with no failure?",
         "SOLVED", "weibull_reliability", R"({"beta":1.5,"eta":3000,"t":1000})"},
        {"A fan has a constant failure rate of 0.0005 per hour. How likely is it to run 800 hours without "
         "maintenance?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"Seals follow a Weibull model with shape 1.5 and scale 3000 hours. What is the probability a seal lasts 1000 "
         "hours with no lubrication?",
         "NEEDS_INPUT", "weibull_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Negations a question of the kind says anyway do not change its meaning:
// the alternative written out ("H1: not all equal"), "or not" closing a
// whether, and data that are not normal for a rank test. Said to a test that
// assumes normal data, or of an input, a negation still stops the reading.
TEST(Negations, NegationsSaidAsUsual) {
    const ReplyCase cases[] = {
        {"H0: mu1 = mu2 = mu3, H1: not all equal. A = {12, 14, 11, 13}, B = {15, 17, 16, 18}, C = {10, 12, 11, 9}. "
         "One-way ANOVA F and p.",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,11,13],"g2":[15,17,16,18],"g3":[10,12,11,9]})"},
        {"One-sample t-test with mu0 = 5: is the mean of 5.1, 4.9, 5.3, 5.2, 5.0 different or not?", "SOLVED",
         "t_test_one_sample", R"({"x":[5.1,4.9,5.3,5.2,5.0],"mu0":5,"alternative":"two-sided"})"},
        {"The scores are not normally distributed, so I use Kruskal-Wallis. Class A: 61, 70, 58, 66, 73; class B: 80, "
         "77, 85, 79, 82; class C: 64, 69, 60, 71, 67.",
         "SOLVED", "kruskal_wallis", R"({"g1":[61,70,58,66,73],"g2":[80,77,85,79,82],"g3":[64,69,60,71,67]})"},
        {"Sample 1: 12, 15, 11, 19, 14; sample 2: 22, 25, 21, 27, 24. The variances are not equal. Pooled t-test.",
         "NEEDS_INPUT", "t_test_two_sample_pooled", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "not more than 4" and "no fewer than 3" are inclusive bounds of the other
// side from the comparative they negate; a reading of that comparative's own
// tail must not take them.
TEST(Negations, NegatedComparativesAreInclusiveBounds) {
    const ReplyCase cases[] = {
        {"Each of 10 patients recovers with probability 0.7. Find the probability that not more than 6 recover.",
         "SOLVED", "binomial_at_most", R"({"n":10,"k":6,"p":0.7})"},
        {"A switchboard gets 6 calls a minute on average, Poisson. What is the probability that not more than 4 "
         "calls arrive in a minute?",
         "SOLVED", "poisson_at_most", R"({"lam":6,"k":4})"},
        {"Flaws in cloth average 2.5 per metre (Poisson). Probability of no more than 3 flaws in a metre?", "SOLVED",
         "poisson_at_most", R"({"lam":2.5,"k":3})"},
        {"Each of 12 seeds sprouts with probability 0.6. What is the probability that not less than 9 sprout?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":9,"p":0.6})"},
        {"Arrivals are Poisson with 3 per hour. Probability of no fewer than 5 arrivals in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3,"k":5})"},
        // Both sides negated: which tail is asked is not settled.
        {"Each of 12 seeds sprouts with probability 0.6. Probability that not less than 5 and not more than 9 "
         "sprout?",
         nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (!c.outcome) {
            const json::Value r = answer_question(statistics_model(), c.question);
            EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << json::write(r);
            continue;
        }
        expect_reply(c.question, c.outcome, c.capability, c.inputs);
    }
}

// A negation about things no capability names ("the software isn't
// installed"), the "no effect" of a stated null hypothesis and "not just"
// leave the reading as it is; a negation of a setting, a direction or a
// number stays a doubt.
TEST(Negations, NegationsThatChangeNothingRead) {
    const ReplyCase cases[] = {
        {"My calculator isn't handy. Daily rainfall totals in mm: 4, 9, 2, 7, 5. What is the median?",
         "SOLVED", "median", R"({"x":[4,9,2,7,5]})"},
        {"Excel won't open on my laptop, so: weights 61, 58, 70, 66, 63 kg. Sample standard deviation please.",
         "SOLVED", "sample_standard_deviation", R"({"x":[61,58,70,66,63]})"},
        {"Clinic A: 12 of 40 patients relapsed; clinic B: 5 of 38. The null hypothesis is no association. Use "
         "Fisher's exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[12,28],[5,33]]})"},
        {"Reaction times 1.2, 1.5, 1.1, 1.7, 1.4 and 1.3 seconds: give a 95% confidence interval for the mean, not "
         "just the average.",
         "SOLVED", "ci_mean_t", R"({"x":[1.2,1.5,1.1,1.7,1.4,1.3],"confidence":0.95})"},
        // a negated setting, a negated direction, a negated number
        {"Group A: 5, 7, 6, 8, 9; group B: 3, 4, 6, 2, 5. Two-sample t-test, variances not equal.", "NEEDS_INPUT",
         nullptr, nullptr},
        {"Scores 70, 75, 80, 85, 90. The mean is not above 72, is it? One-sample t-test against 72.", "NEEDS_INPUT",
         nullptr, nullptr},
        {"Speeds were 60 and 40 mph; the average speed isn't 50. What is the harmonic mean of 60 and 40?",
         "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << json::write(r);
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question; }
        if (c.inputs) { EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question; }
    }
}

// Beside a table of counts, "not infected" or "yes / no" names the other
// category of a pair whose plain word is written too; a negation that sets a
// condition on the data still leaves its doubt.
TEST(Negations, ANegationNamingTheOtherCategoryOfATable) {
    const ReplyCase cases[] = {
        {"A clinic records infections: with dressing P 3 of 16 wounds became infected, with dressing Q 10 of 15. "
         "Fisher's exact test. Rows: P, Q; columns: infected, not infected.",
         "SOLVED", "fisher_exact_test", R"({"table":[[3,13],[10,5]]})"},
        {"Given the contingency table, rows = member / non-member, columns = answer yes / no: row 1: 40, 25; row 2: "
         "22, 48. Find chi-square and p.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[22,48]]})"},
        {"Chi-square test of independence, but do not use the first row: row 1: 40, 25; row 2: 22, 48; row 3: 10, "
         "12.",
         "NEEDS_INPUT", "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Negations that turn nothing round: a test's difference said as a negated
// sameness, "no." numbering a code, "without" naming the other of two groups,
// and an event said negated the same way each time. Unequal variances stay a
// doubt for a reading that pools them.
TEST(Negations, NegationsThatNameWhatIsAsked) {
    const ReplyCase cases[] = {
        {"Our three ovens don't all bake in the same average time. Times: oven A 12, 14, 13, 15; oven B 16, 18, 17, "
         "19; oven C 12, 13, 12, 14. One-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,13,15],"g2":[16,18,17,19],"g3":[12,13,12,14]})"},
        {"Supplier contract no. QX-118: weights of six bars 4.1, 4.6, 4.3, 4.5, 4.7, 4.2 kg. Find the mean.", "SOLVED",
         "mean", R"({"x":[4.1,4.6,4.3,4.5,4.7,4.2]})"},
        {"Plots with the cover gave 5.1, 5.4, 4.9, 5.6 and plots without it gave 4.2, 4.6, 4.4, 4.1. Welch t-test.",
         "SOLVED", "welch_t_test", R"({"x":[5.1,5.4,4.9,5.6],"y":[4.2,4.6,4.4,4.1]})"},
        {"Fuel use with and without the roof box on the same 6 cars: with 7.1, 6.8, 7.4, 7.0, 6.9, 7.3; without 6.5, "
         "6.4, 6.9, 6.6, 6.3, 6.8. Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[7.1,6.8,7.4,7.0,6.9,7.3],"y":[6.5,6.4,6.9,6.6,6.3,6.8]})"},
        {"At our depot 8% of parcels do not arrive on time. Of 40 parcels, what is the probability that at most 3 do "
         "not arrive on time?",
         "SOLVED", "binomial_at_most", R"({"n":40,"k":3,"p":0.08})"},
        {"Sample 1: 21, 25, 19, 24, 22; sample 2: 30, 26, 33, 29, 31. The spreads are not equal. Pooled t-test.",
         "NEEDS_INPUT", "t_test_two_sample_pooled", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A negation inside a claim someone reports, in a sentence with no values
// and apart from the request, is what the data weigh; in the request a
// negation still turns the asked event round.
TEST(Negations, NegationWithinAReportedClaimTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"My neighbour says there's no relationship between rainfall and the tomato crop. Rainfall (mm): 12, 30, 45, "
         "22, 51; crop (kg): 3.1, 4.0, 5.2, 3.5, 5.9. What is the Pearson correlation?",
         "SOLVED", "pearson_correlation", R"({"x":[12,30,45,22,51],"y":[3.1,4.0,5.2,3.5,5.9]})"},
        {"The boss thinks the typical bill isn't as large as the average makes it look. Bills: 23, 31, 27, 140, 29. "
         "What is the median?",
         "SOLVED", "median", R"({"x":[23,31,27,140,29]})"},
        // A negation in the asked event, with no claim, keeps its doubt.
        {"Each part is faulty with probability 0.1. In a batch of 10, what is the probability that at least 8 are not "
         "faulty?",
         "NEEDS_INPUT", "binomial_at_least", R"({"n":10,"k":8,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a spread that is not skewed by the 60", "I don't want the usual spread
// figure": beside a capability made to be robust, the negation asks for what
// it gives. Leaving a value out, or the same words beside a figure that is
// not robust, stays doubted.
TEST(Negations, NegationAsksForARobustFigure) {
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

// "12 out of 150 pupils came to class without a pencil. Last term it was 20
// of 160": "without" in the first count's clause describes what both counts
// count. Asked of those who had the thing, the side turns, and the doubt stays.
TEST(Negations, WithoutDescribesWhatBothCountsCount) {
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

// "a yes/no question", "a yes or no question": the two answers a share
// counts, no negation. Another negation in the question is still doubted.
TEST(Negations, YesOrNoNegatesNothing) {
    const ReplyCase cases[] = {
        {"How many people must I survey so the margin of error on a yes/no question is at most 3 percentage points "
         "with 95% confidence? I have no prior estimate of the proportion.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.5})"},
        {"How many people must I survey so the margin of error on a yes or no question is within 3 percentage points "
         "with 95% confidence? I have no prior estimate of the proportion.",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95,"p":0.5})"},
        {"How many people must I survey so the margin of error is at most 3 percentage points with 95% confidence, "
         "not counting those who refuse? I have no prior estimate of the proportion.",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "members who took a class (...) with members who did not (...)": a
// negation that ends its clause names the second group. A side is then
// read only when the asked group is named by a word of the first group's
// clause alone; "for those who skipped it" keeps its doubt, and a negation
// that goes on ("did not take one") is not read.
TEST(Negations, GroupNamedByANegationThatEndsItsClause) {
    const ReplyCase cases[] = {
        {"A gym compares members who took a class (42 of 150 renewed) with members who did not (61 of 300 "
         "renewed). Two-proportion z-test: is the renewal rate higher for the class group?",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":150,"x2":61,"n2":300,"alternative":"greater"})"},
        {"A gym compares members who took a class (42 of 150 renewed) with members who didn't (61 of 300 renewed). "
         "Is the renewal rate different? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":150,"x2":61,"n2":300,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "A gym compares members who took a class (42 of 150 renewed) with members who did not (61 of 300 renewed). "
        "Two-proportion z-test: is the renewal rate lower for the members who skipped the class?");
    expect_not_solved(
        "A gym compares members who took a class (42 of 150 renewed) with members who did not take one (61 of 300 "
        "renewed). Two-proportion z-test: is the renewal rate higher for the class group?");
}

// Negations that turn no event round: a wish that extremes not skew a robust
// measure, "instead" after the capability's own name, a clause describing a
// thing after its chance, a stretch with no event waited for, none put back,
// and "except" naming censored times. A negated event itself, a value
// dropped, and draws put back keep their doubt.
TEST(Negations, NegationsThatTurnNothingRound) {
    const ReplyCase cases[] = {
        {"Daily visitors: 120, 131, 118, 260, 125, 122, 40, 128, 130, 119. So I don't want them to skew it - what's "
         "the 10% trimmed mean?",
         "SOLVED", "trimmed_mean", R"({"x":[120,131,118,260,125,122,40,128,130,119],"proportion":0.1})"},
        {"My cycling speeds on three laps were 18, 24 and 21 km/h. A plain mean is wrong for rates, so can you work "
         "out the harmonic mean instead?",
         "SOLVED", "harmonic_mean", R"({"x":[18,24,21]})"},
        {"Each parcel has a 2% chance of holding an item that was not ordered. Over 25 parcels, what is the chance "
         "this happens at least once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":25})"},
        {"Buses come on average every 12 minutes and the gaps are exponential. What's the chance of a stretch longer "
         "than 20 minutes with no bus?",
         "SOLVED", "exponential_probability_above", R"({"x":20,"mean":12})"},
        {"Buses come on average every 12 minutes and the gaps are exponential. What's the chance of waiting longer "
         "than 20 minutes without missing one?",
         "SOLVED", "exponential_probability_above", R"({"x":20,"mean":12})"},
        {"A box holds 30 bulbs, 6 of them faulty. I take 5 at random, none put back. What is the probability exactly "
         "1 is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":6,"n":5,"k":1})"},
        {"Seven fuses ran 100, 150, 150, 210, 260, 300 and 340 hours, except that the ones at 210 and 300 were pulled "
         "still working (censored). Using Kaplan-Meier, what is the probability a fuse is still working at 250 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[100,150,150,210,260,300,340],"events":[1,1,1,0,1,0,1],"t":250})"},
        // Near misses.
        {"Daily visitors: 120, 131, 118, 260, 125, 122, 40, 128, 130, 119. Don't count the last value. What's the "
         "10% trimmed mean?",
         "NEEDS_INPUT", "trimmed_mean", nullptr},
        {"Each parcel has a 2% chance of being lost. What is the chance that at least one of 25 parcels is not lost?",
         "NEEDS_INPUT", "probability_at_least_one", nullptr},
        {"A box holds 30 bulbs, 6 of them faulty. I take 5 at random, putting each one back. What is the probability "
         "exactly 1 is faulty?",
         "NEEDS_INPUT", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "no-show", "no-coffee days": "no" joined to a noun names a thing or a group.
TEST(Negations, NoJoinedToANounNamesAThing) {
    const ReplyCase cases[] = {
        {"Around 9% of dental appointments are missed. With 20 appointments booked today, each independent, what is "
         "the chance that no more than 2 of them are no-shows?",
         "SOLVED", "binomial_at_most", R"({"n":20,"k":2,"p":0.09})"},
        {"exact mann-whitney: errors on coffee days 3 5 2 4 6 vs no-coffee days 7 9 8 10 11", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,2,4,6],"y":[7,9,8,10,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "you can't just average the speeds": setting aside the naive working is
// no negation of the question's event. A negation of something else still
// leaves the doubt.
TEST(Negations, NaiveWorkingSetAsideIsNoDoubt) {
    const ReplyCase cases[] = {
        {"I cycled three equal laps at 18, 22 and 26 km/h. I know you can't just average the speeds, so what was my "
         "average speed over the equal laps?",
         "SOLVED", "harmonic_mean", R"({"x":[18,22,26]})"},
        {"Three equal laps at 18, 22 and 26 km/h: you shouldn't just take the mean. What was my average speed over "
         "the equal laps?",
         "SOLVED", "harmonic_mean", R"({"x":[18,22,26]})"},
        {"I cycled three equal laps at 18, 22 and 26 km/h. I don't ride laps at less than 15. What's the harmonic "
         "mean of the lap speeds?",
         "NEEDS_INPUT", "harmonic_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "without samples" after "with free samples ... 52 of 190" names the second
// group; a side is read when the asked clause says "with" first. Said the
// other way round, or with the groups in the other order, the doubt stays.
TEST(Negations, WithoutNamesTheSecondGroup) {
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
TEST(Negations, WaitWithoutOneIsTheLongerWait) {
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

// "I'd rather use the exact Mann-Whitney U test": a preference for this
// method turns nothing round. "Rather ... than" this method, or "rather
// not", still does.
TEST(Negations, RatherUseOwnMethodIsNoNegation) {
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

// "I expect about 30% to say no": the answer counted, not a negation.
TEST(Negations, NoAsTheAnswerSaid) {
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

// "a patient has died by 8 months" asks for the chance of the event; only a
// negated verb ("hasn't died") asks for its absence.
TEST(Negations, AWordEndingInNtIsNoNegation) {
    const ReplyCase cases[] = {
        {"Follow-up times were 2, 4, 4, 7, 9, 12 months with events 1, 1, 0, 1, 0, 1. Using Kaplan-Meier, what is "
         "the probability a patient has died by 8 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Follow-up times were 2, 4, 4, 7, 9, 12 months with events 1, 1, 0, 1, 0, 1. Using Kaplan-Meier, what is "
         "the chance a patient hasn't died by 8 months?",
         "SOLVED", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "without repeat", "without putting them back": a draw without replacement
// said in other words turns nothing round for the capability of such draws;
// draws put back keep their doubt.
TEST(Negations, DrawWithoutRepeatSaidInOtherWords) {
    const ReplyCase cases[] = {
        {"A box holds 20 bulbs, 5 of them broken. We take 4 bulbs without repeat. What is the probability that "
         "exactly 2 are broken?",
         "SOLVED", "hypergeometric_probability", R"({"N":20,"K":5,"n":4,"k":2})"},
        {"A jar has 15 sweets, 6 of them red. Tom picks 5 without putting them back. What is the probability that "
         "exactly 2 are red?",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":6,"n":5,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Put back after each draw, the same words name the other draw.
    expect_not_solved("A box holds 20 bulbs, 5 of them broken. We take 4 bulbs, putting each one back. What is the "
                      "probability that exactly 2 are broken, without repeat?");
}

// "not sure which test to use", "no idea what formula applies", "I don't
// know how to start", "not sure whether it is significant": the user lacks
// only the way to the answer, or the answer asked for, and nothing is turned
// round. A doubt about an assumption the method rests on ("whether the
// variances are equal", "which of them is the population"), or a lacked
// amount ("how much the sd is"), keeps its doubt.
TEST(Negations, ALackOfTheWayToTheAnswerTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"No idea which formula to use: find the z-score of 131 when the mean is 115 and the standard deviation is 8.",
         "SOLVED", "z_score", R"({"x":131,"mu":115,"sigma":8})"},
        {"Not sure whether this counts as significant: r = 0.37 from 41 pairs of readings. Test the correlation.",
         "SOLVED", "correlation_t_test", R"({"r":0.37,"n":41})"},
        {"I'm not really sure what test to run. Crop yields of 7 plots: 5.2, 4.8, 6.1, 5.5, 4.9, 5.8, 5.3 tonnes. "
         "Give a 95% confidence interval for the mean yield.",
         "SOLVED", "ci_mean_t", R"({"x":[5.2,4.8,6.1,5.5,4.9,5.8,5.3],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("I'm not sure whether the variances are equal. Group A: 12, 15, 11, 14, 13; group B: 18, 16, 21, "
                      "17, 19. Compare the means with a t-test.");
    expect_not_solved("I'm not sure which of the two is the population. Sample of 10 bolts, standard deviation 0.3 mm, "
                      "95% confidence interval for the mean length 25.1 mm.");
    expect_not_solved("Not sure how much the sd is, roughly 2.5. Sample of 16 with mean 40.2; 95% confidence interval "
                      "for the mean.");
}

// "We don't know the population standard deviation", "I am not knowing the
// population deviation": a lack of the population's spread says sigma is
// unknown, which a reading of a mean from the sample's own spread reads. A
// lacked spread of no population may be the sample's, and keeps its doubt.
TEST(Negations, ALackOfThePopulationsSpreadSaysSigmaIsUnknown) {
    const ReplyCase cases[] = {
        {"We don't know the population standard deviation. A sample of 18 tyres had mean tread depth 7.4 mm with "
         "standard deviation 0.6 mm. Find a 90% confidence interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":7.4,"s":0.6,"n":18,"confidence":0.9})"},
        {"I am not knowing the population deviation. Sample of 6 parcels weights 2.1 2.4 1.9 2.6 2.2 2.3 kg, make me "
         "95% interval for the mean.",
         "SOLVED", "ci_mean_t", R"({"x":[2.1,2.4,1.9,2.6,2.2,2.3],"confidence":0.95})"},
        {"I don't know the standard deviation. A sample of 18 tyres had mean tread depth 7.4 mm. 90% confidence "
         "interval for the mean?",
         "NEEDS_INPUT", "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("I don't know the standard deviation, only that a sample of 18 tyres had mean tread depth 7.4 mm "
                      "and sd 0.6 mm. Find a 90% confidence interval for the mean.");
}

// "the population standard deviation we do not know it", "the real sd of
// the population, I don't have it": the lacked spread may be named first in
// the sentence. A value of it between says it is known, and the lack is of
// something else ("the population sd is 0.3 kg but I don't know the mean").
TEST(Negations, APopulationsSpreadNamedBeforeItsLack) {
    const ReplyCase cases[] = {
        {"I timed my commute: 31, 28, 35, 30, 29, 33 minutes. Give a 90% confidence interval for my true mean "
         "commute, the population standard deviation we do not know it.",
         "SOLVED", "ci_mean_t", R"({"x":[31,28,35,30,29,33],"confidence":0.9})"},
        {"Weights 4.2, 4.5, 3.9, 4.8, 4.1 kg. The real sd of the population, I don't have it. Please a 99% confidence "
         "interval of the mean.",
         "SOLVED", "ci_mean_t", R"({"x":[4.2,4.5,3.9,4.8,4.1],"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(), "The population sd is 0.3 kg but I don't know the mean. "
                                                              "Weights 4.2, 4.5, 3.9, 4.8, 4.1 kg. 99% confidence "
                                                              "interval for the mean?");
    EXPECT_NE(json::write(r.get("capability")), "\"ci_mean_t\"") << json::write(r);
}

// "a 3% chance a parcel doesn't arrive ... at least one late", "a 5% chance
// of not leaving on time": the chance stated is of the negated event, which
// the chance of at least one asks about again. Asked of the other outcome
// ("starts every single time") or with a second negation, the doubt stays.
TEST(Negations, AChanceStatedOfANegatedEvent) {
    const ReplyCase cases[] = {
        {"There's a 3% chance a parcel doesn't arrive on time. We send 40 parcels this week; what's the probability "
         "at least one of them is late?",
         "SOLVED", "probability_at_least_one", R"({"p":0.03,"n":40})"},
        {"Each flight has a 5% chance of not leaving on time. If I take 12 flights this year, how likely is it that at "
         "least one is delayed?",
         "SOLVED", "probability_at_least_one", R"({"p":0.05,"n":12})"},
        {"my printer has a 2 percent chance it won't feed a sheet properly printing 50 sheets how likely is at least "
         "one jam",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("There's a 7% chance my car won't start on a cold morning. Over 20 mornings, what's the chance it "
                      "starts every single time?");
    expect_not_solved("There's a 7% chance my car won't start on a cold morning. Over 20 mornings, what's the chance it "
                      "does not fail at least once?");
}

// "After: Yes | After: No", "Before: No | 19 | 25": beside a yes/no table
// pasted with its labels, a "no" after a label's colon or before the row's
// counts names a row or column. A "no" that asks something ("Is there no
// change?") still turns the reading round.
TEST(Negations, TheNoLabelOfAPastedYesNoTable) {
    const ReplyCase cases[] = {
        {"Same 80 patients asked before and after the leaflet whether they'd get the jab:\n\tAfter: Yes\tAfter: "
         "No\nBefore: Yes\t30\t6\nBefore: No\t19\t25\nDid the leaflet change minds? McNemar test.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,6],[19,25]]})"},
        {"McNemar test on whether opinions changed\nBefore | After: Yes | After: No\nYes | 18 | 7\nNo | 15 | 20",
         "SOLVED", "mcnemar_test", R"({"table":[[18,7],[15,20]]})"},
        {"Same 80 patients asked before and after the leaflet whether they'd get the jab:\n\tAfter: Yes\tAfter: "
         "No\nBefore: Yes\t30\t6\nBefore: No\t19\t25\nIs there no change? McNemar test.",
         "NEEDS_INPUT", "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "without using tables", "no calculator", "don't use software": an aid to
// working the answer out set aside leaves the answer as it is. A "without"
// that sets aside part of the data keeps its doubt.
TEST(Negations, AWorkingAidSetAsideTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"Heights are normally distributed with mean 170 cm and standard deviation 8 cm. Without using tables, what "
         "is the probability that a randomly chosen adult is taller than 182 cm?",
         "SOLVED", "normal_probability_above", R"({"x":182,"mu":170,"sigma":8})"},
        {"No calculator allowed: find the median of 14, 3, 9, 21, 7.", "SOLVED", "median", R"({"x":[14,3,9,21,7]})"},
        {"Don't use Excel for this, just tell me the range of 42, 17, 35, 28, 50.", "SOLVED", "range",
         R"({"x":[42,17,35,28,50]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Without the adults over 190 cm, heights are normally distributed with mean 170 cm and standard "
                      "deviation 8 cm. What is the probability a randomly chosen adult is taller than 182 cm?");
    expect_not_solved("Without the first value, find the median of 14, 3, 9, 21, 7.");
}

// "do not use the normal approximation": beside a capability whose method is
// exact the negation asks for what it does already; beside one whose method
// is the approximation it turns that method away, and is never answered as
// it. A test by ranks read as a reason against normal data ("not normal")
// still is.
TEST(Negations, AnApproximationSetAsideAsksForTheExactMethod) {
    const ReplyCase cases[] = {
        {"Each seed germinates with chance 0.3. Out of 15 seeds, what is the probability that at most 4 germinate? "
         "Don't use the normal approximation.",
         "SOLVED", "binomial_at_most", R"({"n":15,"k":4,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Wilcoxon signed rank test on the differences 4, -2, 5, 7, -1, 6, 8, 9, 3, 10; do not use the "
                      "normal approximation.");
    expect_not_solved("Mann-Whitney test, no normal approximation please: group A 13, 16, 12, 20, 15; group B 22, 19, "
                      "25, 21, 24.");
}

// "without assuming the counts are bell-shaped", "only ratings, so not to
// compare averages": beside a test by ranks the negation gives the reason
// for ranks, as the model's words for such reasons say. A "without" that
// drops values is no such reason.
TEST(Negations, AReasonForRanksBesideATestByRanks) {
    const ReplyCase cases[] = {
        {"Three shifts packed these boxes per hour. Early: 41, 38, 45, 40, 43; Late: 35, 33, 39, 31; Night: 47, 44, "
         "50, 46, 49. Without assuming the counts are bell-shaped, run a Kruskal-Wallis test.",
         "SOLVED", "kruskal_wallis", R"({"g1":[41,38,45,40,43],"g2":[35,33,39,31],"g3":[47,44,50,46,49]})"},
        {"Kruskal-Wallis test please, these are only ratings and I was told not to compare averages. Site A: 3, 4, 2, "
         "5, 4; site B: 1, 2, 2, 3, 1; site C: 4, 5, 5, 3, 4.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3,4,2,5,4],"g2":[1,2,2,3,1],"g3":[4,5,5,3,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Three shifts packed these boxes per hour. Early: 41, 38, 45, 40, 43; Late: 35, 33, 39, 31; "
                      "Night: 47, 44, 50, 46, 49. Without the night shift's first hour, run a Kruskal-Wallis test.");
}

// Beside follow-up times read with some censored, a negation that says the
// event is not yet seen ("we don't know when they will relapse") is that
// censoring. A negation of how many had the event lacks a value, and stays.
TEST(Negations, AnEventNotYetSeenIsTheCensoringRead) {
    const ReplyCase cases[] = {
        {"Follow-up times in months: 3, 5, 6, 8, 11, 12, 15; the ones at 6 and 12 are still in the study, so we "
         "don't know when they will relapse. What is the survival probability at 10 months?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,6,8,11,12,15],"events":[1,1,0,1,1,0,1],"t":10})"},
        {"Follow-up times in months: 3, 5, 6, 8, 11, 12, 15; the ones at 6 and 12 are still in the study, and we "
         "don't know how many relapsed. What is the survival probability at 10 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "it doesn't matter how long since the last one", "no matter how long it has
// been": what has no bearing on the answer turns nothing round. Another verb
// negated ("doesn't depend on") is not read so, and stays a doubt.
TEST(Negations, WhatHasNoBearingTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"Calls arrive at random, on average one every 4 minutes, and it doesn't matter how long since the last one. "
         "What's the chance the next call comes within 2 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":2,"mean":4})"},
        {"Customers walk in on average every 10 minutes, no matter how long it has been since the last one. What is "
         "the probability the next one arrives in under 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"mean":10})"},
        {"Calls arrive at random, on average one every 4 minutes, and it doesn't depend on how long since the last "
         "one. What's the chance the next call comes within 2 minutes?",
         "NEEDS_INPUT", "exponential_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I'm no statistician", "I am not really a numbers person": a negation said
// of the asker, before a word the model lists for it, turns nothing round; a
// negation of what the asker does ("I'm not counting the first day") does.
TEST(Negations, ANegationSaidOfTheAskerTurnsNothingRound) {
    const ReplyCase cases[] = {
        {"I'm no statistician, but what are the odds of at least 3 faults in a week when faults average 1.2 a week?",
         "SOLVED", "poisson_at_least", R"({"lam":1.2,"k":3})"},
        {"I am not really a numbers person. A fair die is rolled 8 times; what is the probability of exactly two sixes?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":2,"p":0.16666666666666666})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("I'm not counting the first day: 12, 15, 11, 14. What is the mean?");
}

// "I don't have the raw figures, only the summary": a lack of the data beside
// a reading of summaries, or "I can't tell whether", a lack of the answer,
// is read. A lack of data beside a reading of lists, or of a count, may be a
// lacked value and keeps its doubt.
TEST(Negations, ALackOfWhatTheReadingDoesNotTakeIsRead) {
    const ReplyCase cases[] = {
        {"I don't have the raw figures, only the summary: mean 18.4, sd 2.2, n = 30. Give a 95% confidence interval "
         "for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":18.4,"s":2.2,"n":30,"confidence":0.95})"},
        {"I can't tell whether this is significant: r = 0.42 from 30 pairs. Test the correlation.", "SOLVED",
         "correlation_t_test", R"({"r":0.42,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("I don't have the raw data. Find the mean of 12, 15, 11, 14.");
    expect_not_solved("I don't have the count to hand. The average was 212 and the standard deviation 38. Give a 99% "
                      "interval for the true average.");
}

// "60 have never owned a car ... the share that has never owned one": an
// event negated the same way twice is that event; asked without the negation
// ("the share that owns one") it is the other event.
TEST(Negations, AnEventNegatedAlikeTwiceIsThatEvent) {
    expect_reply("Of 250 households surveyed, 60 have never owned a car. Test whether the share that has never owned "
                 "one differs from 20%.",
                 "SOLVED", "proportion_z_test", R"({"x":60,"n":250,"p0":0.2,"alternative":"two-sided"})");
    expect_not_solved("60 of 250 households have never owned a car. Does the share that owns one differ from 20%?");
}

// "Not the mean, the median please": a "not" opening a sentence and closed by
// a comma turns away the method it names; one that names no method ("Not all
// of these count") still drops values.
TEST(Negations, ASentenceOpeningWithNotTurnsAwayTheMethodItNames) {
    const ReplyCase cases[] = {
        {"Not the mean, the median please: 21, 4, 13, 8, 30.", "SOLVED", "median", R"({"x":[21,4,13,8,30]})"},
        {"Not the variance, I want the sample standard deviation of 4, 7, 6, 9, 5.", "SOLVED",
         "sample_standard_deviation", R"({"x":[4,7,6,9,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Not all of these count: 21, 4, 13, 8, 30. What is the median?");
}

// "I don't want the one broken run to skew it": a wish that extremes not pull
// a robust measure says why it is asked; "I don't want the first run counted"
// drops a value.
TEST(Negations, AWishThatExtremesNotPullARobustMeasure) {
    expect_reply("I don't want the one broken run to skew it: 22, 24, 23, 61, 25. Median please.", "SOLVED", "median",
                 R"({"x":[22,24,23,61,25]})");
    expect_not_solved("I don't want the first run counted: 22, 24, 23, 61, 25. Median please.");
}

// "Not sure the scores are normal": beside a test by ranks a doubt of normal
// data is a reason for it; beside a test that assumes normal data it stays.
TEST(Negations, ADoubtOfNormalDataIsAReasonForRanks) {
    expect_reply("Not sure the scores are normal, so use Kruskal-Wallis: A 12, 15, 11, 14; B 18, 16, 21, 17; C 13, 12, "
                 "16, 15.",
                 "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14],"g2":[18,16,21,17],"g3":[13,12,16,15]})");
    expect_not_solved("Not sure the scores are normal. One-way ANOVA please: A 12, 15, 11, 14; B 18, 16, 21, 17; C 13, "
                      "12, 16, 15.");
}

// "I have no idea how much parcels vary in general": a lack of how much values
// vary, beside a reading of a mean from the sample's own spread, is read; a
// reading that takes a known spread (a z-test) keeps its doubt.
TEST(Negations, ALackOfHowMuchValuesVaryBesideTheSamplesOwnSpread) {
    expect_reply("Sizes of 7 parcels: 2.1, 2.4, 1.9, 2.6, 2.2, 2.3, 2.0 kg. I have no idea how much parcels vary in "
                 "general. Give a 90% confidence interval for the mean.",
                 "SOLVED", "ci_mean_t", R"({"x":[2.1,2.4,1.9,2.6,2.2,2.3,2.0],"confidence":0.9})");
    expect_not_solved("I don't know how much the bags vary. A sample of 25 bags had mean 498 g. Is the mean below 500 "
                      "g? Use a z-test.");
}

// "with the supplement ... and without supplement ...": a "without" said before
// the thing an earlier "with" was names the other group of pairs; before
// another thing it names none. "I'd rather not" is judged by its "not".
TEST(Negations, WithoutBeforeTheThingOfAnEarlierWithNamesTheOtherGroup) {
    expect_reply("Same 8 cows, milk with the supplement 21, 24, 19, 23, 22, 25, 20, 24 and without supplement 20, 22, "
                 "19, 21, 23, 22, 18, 21 litres. Sign test: is it more with the supplement?",
                 "SOLVED", "sign_test",
                 R"({"x":[21,24,19,23,22,25,20,24],"y":[20,22,19,21,23,22,18,21],"alternative":"greater"})");
    expect_not_solved("Same 8 cows, milk with the supplement 21, 24, 19, 23, 22, 25, 20, 24 and without any grazing 20, "
                      "22, 19, 21, 23, 22, 18, 21 litres. Sign test: is it more with the supplement?");
    expect_not_solved("I'd rather not count the first value: 12, 15, 11, 14, 13. What is the median?");
}

// A negation before a verb of asking ("do not find", "don't give me", "I not
// need"), or after a dash, turns away the other capability's result it names;
// one that turns away this capability's own result keeps its doubt.
TEST(Negations, ARequestTurnedAwayNamesAnotherResult) {
    const ReplyCase cases[] = {
        {"Parcel weights 2.4, 3.1, 2.2, 2.9, 3.6 kg. Do not calculate the variance; give the sample standard "
         "deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[2.4,3.1,2.2,2.9,3.6]})"},
        {"Readings 17, 21, 19, 25, 18, 22. I not need the variance, I need the standard deviation of this sample.",
         "SOLVED", "sample_standard_deviation", R"({"x":[17,21,19,25,18,22]})"},
        {"Sizes 40, 46, 38, 51, 44. Don't give me the standard deviation - just the range, largest minus smallest.",
         "SOLVED", "range", R"({"x":[40,46,38,51,44]})"},
        // Near misses: the capability's own result turned away.
        {"Readings 17, 21, 19, 25, 18, 22. Do not find the variance.", "NEEDS_INPUT", "sample_variance", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Readings 17, 21, 19, 25, 18, 22. I don't need the standard deviation, just the variance?");
    // Near miss: a value dropped, not a result turned away.
    expect_not_solved("I don't want the second reading counted: 17, 21, 19, 25, 18, 22. What is the mean?");
}

// "ordinal, not measurements", "aren't really measurements": a reason for
// ranks read with any negation and with or without a softening word; scores
// said to be measurements rather than ranks give no such reason.
TEST(Negations, ReasonsForRanksWithAnyNegation) {
    const ReplyCase cases[] = {
        {"The marks are grades on a scale, aren't really measurements. Kruskal-Wallis please. Tutor A: 3 4 2 5 4, "
         "tutor B: 1 2 2 3 1, tutor C: 4 5 5 3 4.",
         "SOLVED", "kruskal_wallis", R"({"g1":[3,4,2,5,4],"g2":[1,2,2,3,1],"g3":[4,5,5,3,4]})"},
        {"Likert answers, not measurements, so a Kruskal-Wallis test: site A 2 3 3 4 2, site B 4 5 4 5 5, site C 1 2 "
         "2 1 3.",
         "SOLVED", "kruskal_wallis", R"({"g1":[2,3,3,4,2],"g2":[4,5,4,5,5],"g3":[1,2,2,1,3]})"},
        // Near miss: measurements, not ranks, is no reason for ranks.
        {"These are measurements, not ranks. Kruskal-Wallis: site A 2.1 3.3 3.0 4.2, site B 4.4 5.1 4.0 5.6, site C "
         "1.2 2.5 2.2 1.9.",
         "NEEDS_INPUT", "kruskal_wallis", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "exactly 4, no more and no less": negations bounding an exact count both
// ways restate it beside a chance of exactly that many; "no more than 4, no
// less" is a bound, read otherwise.
TEST(Negations, BothBoundsNegatedRestateAnExactCount) {
    const ReplyCase cases[] = {
        {"Misprints average 1.5 a page. What's the chance a page holds exactly 3 misprints, no more and no less?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":3})"},
        {"Twelve true-false items, each guessed with p = 0.5. Chance of exactly 7 right - no more, no less?", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":7,"p":0.5})"},
        // Near miss.
        {"Twelve true-false items, each guessed with p = 0.5. Chance of no more than 7 right, no less?",
         "NEEDS_INPUT", "binomial_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
