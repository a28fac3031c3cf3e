// How the question reader reads the words around a request: the verbs that open
// it, clauses of purpose or reason, and last clauses that ask nothing new.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Identify" opens a request as "find" does: the words after it say what is
// asked, and a word no capability gives still stops the reading.
TEST(RequestWords, IdentifyOpensARequest) {
    const ReplyCase cases[] = {
        {"Parcel weights (kg): 2.1, 2.4, 2.2, 9.8, 2.3, 2.5, 2.0, 0.3, 2.2. Identify any outliers using the 1.5 IQR "
         "rule.",
         "SOLVED", "iqr_outliers", R"({"x":[2.1,2.4,2.2,9.8,2.3,2.5,2.0,0.3,2.2]})"},
        {"Scores: 12, 15, 11, 19, 14. Identify the median.", "SOLVED", "median", R"({"x":[12,15,11,19,14]})"},
        {"Scores: 12, 15, 11, 19, 14. Identify the median and the skewness.", "NEEDS_INPUT", "skewness_kurtosis",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Set up" opening the request is the verb, not a word the chart is asked
// about; what follows it is still read as the asked quantity.
TEST(RequestWords, SetUpOpensARequest) {
    const ReplyCase cases[] = {
        {"Daily blemish counts: 3, 5, 2, 6, 4, 3, 5, 4. Set up a c chart.", "SOLVED", "c_chart",
         R"({"counts":[3,5,2,6,4,3,5,4]})"},
        {"Five bags from each of 4 batches weigh (g): 250, 252, 249, 251, 250; 251, 248, 250, 252, 249; 253, 251, "
         "252, 250, 251; 249, 250, 247, 248, 250. Set up X-bar and R charts.",
         "SOLVED", "xbar_r_chart",
         R"({"data":[[250,252,249,251,250],[251,248,250,252,249],[253,251,252,250,251],[249,250,247,248,250]]})"},
        {"Daily blemish counts: 3, 5, 2, 6, 4, 3, 5, 4. Set up a c chart and the median.", "NEEDS_INPUT", "c_chart",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words and marks around the request that people write without asking for
// another quantity: "how do I work out", a bar or slash laying out labelled
// values, the initials of the capability's own words or of the input a value
// goes to, a method turned away from, data "not normal" for a rank method,
// the difference a test of groups finds and the statistic of a test. A
// negation inside the claim and a difference asked of a correlation still
// leave their doubt.
TEST(RequestWords, AskedWordsAndMarksAroundTheRequest) {
    const ReplyCase cases[] = {
        {"how do I work out the standard deviation? my data: 22, 35, 28, 40", "SOLVED", "sample_standard_deviation",
         R"({"x":[22,35,28,40]})"},
        {"How do I work out a trimmed mean? values 3, 7, 8, 5, 6, 22, 4, 7, trimming 10% from each end", "SOLVED",
         "trimmed_mean", R"({"x":[3,7,8,5,6,22,4,7],"proportion":0.1})"},
        {"sample variance | 2.4 3.1 2.8 3.5 2.9", "SOLVED", "sample_variance", R"({"x":[2.4,3.1,2.8,3.5,2.9]})"},
        {"Welch t-test x: 3.1 3.4 2.9 3.8 / y: 4.2 4.8 3.9 5.1 4.4", "SOLVED", "welch_t_test",
         R"({"x":[3.1,3.4,2.9,3.8],"y":[4.2,4.8,3.9,5.1,4.4]})"},
        {"one-way anova, three machines: 7 9 8 6 | 11 12 10 13 | 8 7 9 8", "SOLVED", "one_way_anova",
         R"({"g1":[7,9,8,6],"g2":[11,12,10,13],"g3":[8,7,9,8]})"},
        {"A filling line has a known population SD of 1.5 ml. A sample of 36 bottles averages 330.4 ml. Find a 99% "
         "confidence interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":330.4,"sigma":1.5,"n":36,"confidence":0.99})"},
        {"Bag weights vary with an SD of around 4 g. To estimate the mean weight to within 1 g at 99% confidence, how "
         "many bags should I weigh?",
         "SOLVED", "sample_size_mean", R"({"sigma":4,"margin":1,"confidence":0.99})"},
        {"chi-square GOF test: observed 20, 30, 50 with expected proportions 0.2, 0.3, 0.5", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[20,30,50],"proportions":[0.2,0.3,0.5]})"},
        {"KM survival at t = 8 for times 2 4 6 8 10 12, event 1 0 1 1 0 1", "SOLVED", "kaplan_meier",
         R"({"times":[2,4,6,8,10,12],"events":[1,0,1,1,0,1],"t":8})"},
        {"Defects per roll: 5, 8, 6, 9, 7, 4, 6, 8. Give the CL, UCL and LCL of the c chart.", "SOLVED", "c_chart",
         R"({"counts":[5,8,6,9,7,4,6,8]})"},
        {"power of a one-sample z test with d = 0.4, n = 50, alpha = 0.05, H1: mu > mu0", "SOLVED",
         "power_one_sample_z", R"({"d":0.4,"n":50,"alpha":0.05,"alternative":"greater"})"},
        {"X-bar and S chart limits, based on standard deviations, not ranges: subgroup 1: 10.1, 10.3, 9.9; subgroup "
         "2: 10.0, 10.2, 10.4; subgroup 3: 9.8, 10.1, 10.0; subgroup 4: 10.2, 10.0, 10.3",
         "SOLVED", "xbar_s_chart", R"({"data":[[10.1,10.3,9.9],[10.0,10.2,10.4],[9.8,10.1,10.0],[10.2,10.0,10.3]]})"},
        {"A Kruskal-Wallis test rather than ANOVA please: plot A 3.1 2.8 3.5 3.0, plot B 4.2 4.0 4.6 3.9, plot C "
         "2.5 2.9 2.2 2.7",
         "SOLVED", "kruskal_wallis", R"({"g1":[3.1,2.8,3.5,3.0],"g2":[4.2,4.0,4.6,3.9],"g3":[2.5,2.9,2.2,2.7]})"},
        {"Our scores are clearly not normal, so Spearman's rank correlation please: x 3 1 4 2 6 5, y 2 1 5 3 6 4",
         "SOLVED", "spearman_correlation", R"({"x":[3,1,4,2,6,5],"y":[2,1,5,3,6,4]})"},
        {"Three fertilisers, yields: F1 20 22 19 21, F2 25 27 24 26, F3 18 17 20 19. Give me the F statistic from "
         "a one-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[20,22,19,21],"g2":[25,27,24,26],"g3":[18,17,20,19]})"},
        {"Mann-Whitney U test, exact: A 3 5 4 6, B 8 9 7 10. Is the difference real?", "SOLVED",
         "mann_whitney_exact", R"({"x":[3,5,4,6],"y":[8,9,7,10]})"},
        {"Is the mean of 9.8, 10.1, 9.7, 9.9, 10.0 not more than 10? One-sample t-test with mu0 = 10.",
         "NEEDS_INPUT", "t_test_one_sample", nullptr},
        {"Pearson correlation of x 1 2 3 4 5 and y 2 4 5 4 5: is the difference significant?", "NEEDS_INPUT",
         "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I want to know the ...", "we need to know ...": the verb of learning
// after "want to" opens the request; what follows is the asked quantity.
TEST(RequestWords, AWishToKnowOpensTheRequest) {
    const ReplyCase cases[] = {
        {"I have the ages of 9 runners: 31, 28, 35, 40, 29, 33, 38, 27, 30. I want to know the average age.", "SOLVED",
         "mean", R"({"x":[31,28,35,40,29,33,38,27,30]})"},
        {"We need to know the 90% confidence interval of the mean for these weights: 5.1, 4.8, 5.3, 5.0, 4.9, 5.2.",
         "SOLVED", "ci_mean_t", R"({"x":[5.1,4.8,5.3,5.0,4.9,5.2],"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Test H0: ..." asks for the test of the null it writes out; a bound event
// on a placed count written alone ("at most 2 ...") asks for its probability.
// Values left out still leave the form open.
TEST(RequestWords, ATestedNullAndABareEventAreRequests) {
    const ReplyCase cases[] = {
        {"A sample of 49 cans has mean fill 351 ml; sigma is known to be 7 ml. Test H0: mu = 355.", "SOLVED",
         "z_test_mean", R"({"xbar":351,"mu0":355,"sigma":7,"n":49})"},
        {"Given: 58 successes in 90 trials. Test H0: p = 0.5 against p > 0.5.", "SOLVED", "proportion_z_test",
         R"({"x":58,"n":90,"p0":0.5,"alternative":"greater"})"},
        {"Test H0: mu = 20 for a sample with mean 21.3.", "NEEDS_INPUT", "z_test_mean", R"({"xbar":21.3,"mu0":20})"},
        {"exactly 2 accidents in a week at a junction that averages 1.4 accidents a week", "SOLVED", "poisson_exactly",
         R"({"lam":1.4,"k":2})"},
        {"at least 3 defective out of 15 items when 10% are defective", "SOLVED", "binomial_at_least",
         R"({"n":15,"k":3,"p":0.1})"},
        {"at most 2 faulty chips in a batch of 12 when each is faulty with probability 0.08", "SOLVED",
         "binomial_at_most", R"({"n":12,"k":2,"p":0.08})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A ticket that drops its subject ("Need ...", "Want ...") asks for what
// follows, as "I need" does.
TEST(RequestWords, ARequestWithoutItsSubject) {
    const ReplyCase cases[] = {
        {"Scratches per panel: 2, 4, 1, 3, 5, 2, 3, 4, 2, 3. Need the c chart centre line and control limits.",
         "SOLVED", "c_chart", R"({"counts":[2,4,1,3,5,2,3,4,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A last clause that only points back ("How do I report it?", "I need it
// for a report") leaves the request to the clause before it.
TEST(RequestWords, LastClauseThatPointsBackAsksNothingNew) {
    const ReplyCase cases[] = {
        {"Can you give me the median of the waiting times at our clinic? I need it for a report.", "NEEDS_INPUT",
         "median", nullptr},
        {"I need the range of the lap times from our club race, in seconds. How do I report it?", "NEEDS_INPUT", "range",
         nullptr},
        // The pointing clause asks for the statistic named in it.
        {"Here are my marks: 4, 8, 6. What is the mean of them?", "SOLVED", "mean", R"({"x":[4,8,6]})"},
        // A sentence that only tells the setting keeps the question after it.
        {"Our chi-square test of independence for a 3 by 4 table needs a critical value at the 5% level. What is it?",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Words taken back before "I mean," or "sorry," are not read; a verb with
// its particle ("scale it up") is no term of statistics.
TEST(RequestWords, RetractedWordsAndPhrasalVerbs) {
    const ReplyCase cases[] = {
        {"What's the mean... I mean, the median of 4, 8, 15, 16?", "SOLVED", "median", R"({"x":[4,8,15,16]})"},
        {"Give me the variance, sorry, the range of 4, 8, 15, 16.", "SOLVED", "range", R"({"x":[4,8,15,16]})"},
        {"What's the mean... I mean, what time does the meeting start on Friday?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A soup recipe for 4 people uses 500 g carrots, 2 onions and 900 ml stock. Scale it up for 10 people.",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I timed how long each snail took": a question word after a verb of
// measuring tells what was measured; the request comes after. A reason given
// after the request ("since the waits are skewed") asks for nothing.
TEST(RequestWords, WhatWasMeasuredAndWhyAskNothing) {
    const ReplyCase cases[] = {
        {"I timed how long 7 snails took to cross a tile, first on glass then on wood. Glass: 41, 38, 52, 47, 36, 44, "
         "50. Wood: 35, 34, 49, 40, 35, 39, 41. Can you run an exact Wilcoxon signed-rank test on the pairs, "
         "two-sided?",
         "SOLVED", "wilcoxon_signed_rank_exact",
         R"({"x":[41,38,52,47,36,44,50],"y":[35,34,49,40,35,39,41],"alternative":"two-sided"})"},
        {"Three stalls logged waits (minutes). Stall A: 6, 9, 4, 8, 5. Stall B: 31, 44, 26, 52. Stall C: 13, 10, 17, "
         "18, 12. Do the waits differ? Use the Kruskal-Wallis test since the waits are skewed.",
         "SOLVED", "kruskal_wallis", R"({"g1":[6,9,4,8,5],"g2":[31,44,26,52],"g3":[13,10,17,18,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the 10% trimmed mean so the odd ones cancel out": a clause of purpose
// after the asked words says why, and asks for nothing more. A share of the
// data asked for keeps its doubt.
TEST(RequestWords, PurposeClauseEndsTheAskedWords) {
    const ReplyCase cases[] = {
        {"Judges gave my cake 9, 8, 3, 7, 8, 10, 2, 7, 6, 8. Work out the 10% trimmed mean so the odd scores balance "
         "out.",
         "SOLVED", "trimmed_mean", R"({"x":[9,8,3,7,8,10,2,7,6,8],"proportion":0.1})"},
        {"Judges gave my cake 9, 8, 3, 7, 8, 10, 2, 7, 6, 8. What proportion is cut from each end of a 10% trimmed "
         "mean?",
         "NEEDS_INPUT", "trimmed_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Since the scores are paired, is there a difference ...?": a clause of
// reason before the comma asks for nothing; the request after it is read.
TEST(RequestWords, ReasonClauseBeforeTheRequest) {
    const ReplyCase cases[] = {
        {"Forty tasters each judged two recipes of the same soup, one salted early and one salted late. 15 picked the "
         "soup in both, 8 picked it in the early recipe only, 3 in the late recipe only, and 14 in neither. Since the "
         "answers are paired, is there a real difference between the two recipes?",
         "SOLVED", "mcnemar_test", R"({"table":[[15,8],[3,14]]})"},
        // Near miss: "since" that dates a span opens no clause of reason.
        {"Since 2019 our 6 taxis logged 14, 9, 11, 16, 12 and 10 breakdowns. What is the mean number of breakdowns?",
         "SOLVED", "mean", R"({"x":[14,9,11,16,12,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A clause of purpose or contrast after a request by name says why it is
// asked, however many words it takes to say which values would pull.
TEST(RequestWords, PurposeAfterARequestByName) {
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

// "I want know the median": the wish to know said with its "to" left out
// still opens the request; "I want" before something else asks that thing.
TEST(RequestWords, AWishToKnowWithoutTo) {
    const ReplyCase cases[] = {
        {"Weights of 6 parcels are 2.4, 3.1, 2.8, 3.5, 2.9, 3.0 kg. I want know the 90% confidence interval for the "
         "variance.",
         "SOLVED", "ci_variance", R"({"x":[2.4,3.1,2.8,3.5,2.9,3.0],"confidence":0.9})"},
        {"We need know the median of 12, 15, 11, 19, 14.", "SOLVED", "median", R"({"x":[12,15,11,19,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How big is the range ...?", "how large was the spread": the size asked of
// the quantity named after the verb; without values the form stays open.
TEST(RequestWords, HowBigIsTheQuantity) {
    const ReplyCase cases[] = {
        {"How big is the range of the prices from the last month? It is the highest minus the lowest I think.",
         "NEEDS_INPUT", "range", "{}"},
        {"How big is the range of 4, 9, 12, 7, 3?", "SOLVED", "range", R"({"x":[4,9,12,7,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // An everyday size stays no statistics.
    expect_reply("How big is the garden behind the house?", "OUT_OF_SCOPE", nullptr, nullptr);
}

}  // namespace
}  // namespace qv::stats
