// The question reader on questions of probability distributions, of
// probability and of sampling distributions.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "The first sale comes on the 9th call" waits for one success, the
// geometric case; a count of successes to wait for is the negative binomial.
TEST(AskDistributions, AFirstSuccessOnATrialIsGeometric) {
    const ReplyCase cases[] = {
        {"Each call closes a sale with probability 0.07. What is the probability that her first sale comes on the 9th "
         "call?",
         "SOLVED", "geometric_probability", R"({"p":0.07,"k":9})"},
        {"What is the probability that the first defective is the 8th one tested, if each is defective with "
         "probability 0.05?",
         "SOLVED", "geometric_probability", R"({"p":0.05,"k":8})"},
        // No chance stated: the geometric case still, asking for it.
        {"What is the probability that my first strike comes on my 12th bowl?", "NEEDS_INPUT",
         "geometric_probability", nullptr},
        // A third success is not a first one.
        {"What is the probability that the third head comes on the 7th toss of a fair coin?", "SOLVED",
         "negative_binomial_probability", R"({"r":3,"p":0.5,"n":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean count of things in each unit ("on average 2.8 currants each") is a
// Poisson mean, and a bound on a count ("at most 1 currant") is not a wait:
// the exponential is not solved for it.
TEST(AskDistributions, ABoundOnACountIsPoissonNotExponential) {
    const ReplyCase cases[] = {
        {"A baker's buns contain on average 2.8 currants each, spread at random. Find the probability that a bun has "
         "at most 1 currant.",
         "SOLVED", "poisson_at_most", R"({"lam":2.8,"k":1})"},
        {"Our team scores on average 1.6 goals per game. What's the chance we score at most 1 on Sunday?", "SOLVED",
         "poisson_at_most", R"({"lam":1.6,"k":1})"},
        // A bound on a time is the exponential's.
        {"The wait for a bus is exponential with mean 10 minutes. What is the probability that the wait is at most 4 "
         "minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":4,"mean":10})"},
        // "Each hour" may count trials: the mean is not taken as a Poisson one unasked.
        {"A shop sees an average of 6 customers each hour. What is the probability that at least 9 customers come in "
         "an hour?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Maximum 4" and "minimum 2" bound a count as "at most" and "at least" do.
TEST(AskDistributions, MaximumAndMinimumBoundACount) {
    const ReplyCase cases[] = {
        {"The number of texts I get in an hour is Poisson with mean 7. What is the probability I get maximum 4 texts?",
         "SOLVED", "poisson_at_most", R"({"lam":7,"k":4})"},
        {"In a book there are on average 0.9 misprints per page. What is the probability that a page has minimum 2 "
         "misprints?",
         "SOLVED", "poisson_at_least", R"({"lam":0.9,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Bag weights are normally distributed ... below what weight": the value
// asked of an inverse normal is named by the variable said to be normal.
TEST(AskDistributions, TheAskedValueNamesTheNormalVariable) {
    const ReplyCase cases[] = {
        {"Bag weights are normally distributed with mean 1000 g and standard deviation 8 g. Below what weight do the "
         "lightest 4% of bags fall?",
         "SOLVED", "inverse_normal", R"({"p":0.04,"mu":1000,"sigma":8})"},
        {"The height of adult women is normally distributed with mean 164 cm and SD 6 cm. Under which height are the "
         "shortest 10 percent?",
         "SOLVED", "inverse_normal", R"({"p":0.1,"mu":164,"sigma":6})"},
        // A value stated and a share asked is the probability, not the percentile.
        {"Bag weights are normally distributed with mean 1000 g and standard deviation 8 g. What proportion of bags "
         "weigh below 990 g?",
         "SOLVED", "normal_probability_below", R"({"x":990,"mu":1000,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Getting at least one head", "at least one success in 30 tries", "with prob
// 0.02": ways of asking for the chance of at least one occurrence.
TEST(AskDistributions, AtLeastOneOccurrenceAskedInEverydayWords) {
    const ReplyCase cases[] = {
        {"A fair coin is tossed 7 times. Find the probability of getting at least one head.", "SOLVED",
         "probability_at_least_one", R"({"p":0.5,"n":7})"},
        {"probablity of atleast one success in 30 tries if each try is 4%", "SOLVED", "probability_at_least_one",
         R"({"p":0.04,"n":30})"},
        {"binomial n 12 prob 0.3, P(at most 2)", "SOLVED", "binomial_at_most", R"({"n":12,"k":2,"p":0.3})"},
        // Exactly one is a binomial count.
        {"A fair die is rolled 8 times. Find the probability of getting exactly one six.", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":1,"p":0.16666666666666666})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(X = 4) = ___" asks for the probability as "= ?" does, and the
// hypergeometric probability is that of exactly k successes drawn.
TEST(AskDistributions, APointProbabilityWrittenInSymbols) {
    const ReplyCase cases[] = {
        {"X ~ B(n = 15, p = 0.2). P(X = 4) = ___", "SOLVED", "binomial_exactly", R"({"n":15,"k":4,"p":0.2})"},
        {"X ~ B(n = 15, p = 0.2). P(X <= 4) = __", "SOLVED", "binomial_at_most", R"({"n":15,"k":4,"p":0.2})"},
        {"N = 40, K = 10, n = 8 drawn without replacement. P(X = 2)?", "SOLVED", "hypergeometric_probability",
         R"({"N":40,"K":10,"n":8,"k":2})"},
        // A bound of the other kind is not the probability it gives.
        {"hypergeometric N = 20, K = 5, n = 6, P(X <= 1)?", "NEEDS_INPUT", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Each day carries a 0.4% risk ... in the next 30 days": a chance stated for
// each unit makes the count of units asked about the number of trials.
TEST(AskDistributions, AChanceForEachUnitMakesTheUnitsTrials) {
    const ReplyCase cases[] = {
        {"I want to know how likely it is that we get at least one outage in the next 30 days, if each day carries a "
         "0.4% outage risk independently.",
         "SOLVED", "probability_at_least_one", R"({"p":0.004,"n":30})"},
        // A rate per unit is a Poisson mean over the stretch, not a trial count.
        {"A shop gets 3 complaints per day on average. What is the probability of at least 25 complaints in 7 days?",
         "SOLVED", "poisson_at_least", R"({"lam":21.0,"k":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question asked only "not solved": no reading is sure enough to answer.
void expect_not_solved(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << question << "\n" << json::write(r);
}

// "binomcdf(30, 0.2, 8)", "=NORM.DIST(112, 100, 15, TRUE)": a calculator's or
// a spreadsheet's function names the probability asked, and its arguments
// stand in the function's own order; "1 -" before it asks for the other tail.
TEST(AskDistributions, ACalculatorOrSpreadsheetCallNamesTheProbability) {
    const ReplyCase cases[] = {
        {"binompdf(12, 0.4, 5)", "SOLVED", "binomial_exactly", R"({"n":12,"k":5,"p":0.4})"},
        {"What is binomcdf(30, 0.2, 8)?", "SOLVED", "binomial_at_most", R"({"n":30,"k":8,"p":0.2})"},
        // 1 - P(X <= 3) is P(X >= 4).
        {"1 - binomcdf(25, 0.1, 3)", "SOLVED", "binomial_at_least", R"({"n":25,"k":4,"p":0.1})"},
        {"poissonpdf(3.5, 2)", "SOLVED", "poisson_exactly", R"({"lam":3.5,"k":2})"},
        {"1-poissoncdf(2.4, 4)", "SOLVED", "poisson_at_least", R"({"lam":2.4,"k":5})"},
        {"=NORM.DIST(112, 100, 15, TRUE)", "SOLVED", "normal_probability_below", R"({"x":112,"mu":100,"sigma":15})"},
        {"1 - NORM.DIST(112, 100, 15, TRUE)", "SOLVED", "normal_probability_above",
         R"({"x":112,"mu":100,"sigma":15})"},
        {"NORM.INV(0.9, 50, 4)", "SOLVED", "inverse_normal", R"({"p":0.9,"mu":50,"sigma":4})"},
        {"invNorm(0.1, 72, 6)", "SOLVED", "inverse_normal", R"({"p":0.1,"mu":72,"sigma":6})"},
        {"normalcdf(95, 110, 100, 8)", "SOLVED", "normal_probability_between",
         R"({"a":95,"b":110,"mu":100,"sigma":8})"},
        // The spreadsheet writes the count of successes first.
        {"BINOM.DIST(3, 10, 0.25, FALSE)", "SOLVED", "binomial_exactly", R"({"n":10,"k":3,"p":0.25})"},
        {"EXPON.DIST(2, 0.5, TRUE)", "SOLVED", "exponential_probability_below", R"({"x":2,"rate":0.5})"},
        {"HYPGEOM.DIST(1, 5, 4, 20, FALSE)", "SOLVED", "hypergeometric_probability", R"({"N":20,"K":4,"n":5,"k":1})"},
        {"geometpdf(0.3, 4)", "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        // Words around the call may say its numbers again, and another
        // spreadsheet function's dotted name asks about nothing of ours.
        {"What does CHISQ.INV.RT(0.05, 6) return? The chi-square value with 5% in the upper tail on 6 df.", "SOLVED",
         "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
        {"In Excel I typed =BINOM.DIST(4, 15, 0.3, TRUE). What probability does that give for my 15 seeds?", "SOLVED",
         "binomial_at_most", R"({"n":15,"k":4,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A density, the complement of a point probability, a cumulative
    // hypergeometric and a call short of arguments give none of these.
    for (const char* q : {"NORM.DIST(112, 100, 15, FALSE)", "1 - binompdf(10, 0.5, 3)", "binomcdf(10, 0.5)",
                          "HYPGEOM.DIST(1, 5, 4, 20, TRUE)", "The normalcdf(40, 60) area for a score with mean 50?"})
        expect_not_solved(q);
}

// "A crate holds 80 melons, of which 12 are bruised": the whole number before
// "of which" or "of whom" is the population and the one after it its
// successes; "catches 15" and "pulls 6" draw as "picks" does.
TEST(AskDistributions, APopulationAndItsSuccessesSaidWithOfWhich) {
    const ReplyCase cases[] = {
        {"A crate holds 80 melons, of which 12 are bruised. If I pick 6 melons without replacement, what is the chance "
         "that exactly 1 is bruised?",
         "SOLVED", "hypergeometric_probability", R"({"N":80,"K":12,"n":6,"k":1})"},
        {"A tank has 60 fish of which 9 are tagged; a diver catches 7 without putting any back. Probability exactly 2 "
         "are tagged?",
         "SOLVED", "hypergeometric_probability", R"({"N":60,"K":9,"n":7,"k":2})"},
        {"A class of 30, of whom 18 are girls; a group of 4 is chosen. Probability exactly 2 girls?", "SOLVED",
         "hypergeometric_probability", R"({"N":30,"K":18,"n":4,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // No count of draws; a larger number after "of which", no part of the whole.
    for (const char* q : {"A tank has 60 fish of which 9 are tagged. Probability exactly 2 caught fish are tagged?",
                          "A tank has 60 fish of which 90 are tagged; a diver catches 7. Probability exactly 2 are "
                          "tagged?"})
        expect_not_solved(q);
}

// A deck of 52 cards holds 4 of each rank and 13 of each suit: the cards
// counted name the successes, and "a 5-card hand" the cards drawn.
TEST(AskDistributions, ADeckOfCardsKnowsItsRanksAndSuits) {
    const ReplyCase cases[] = {
        {"Seven cards are dealt from a 52 card deck. What is the probability of exactly 3 spades?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":13,"n":7,"k":3})"},
        {"A 13-card hand is dealt from a 52-card deck. Probability it holds exactly 4 queens?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":4,"n":13,"k":4})"},
        {"I deal 6 cards from a shuffled 52-card deck. What's the chance exactly 2 are red cards?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":26,"n":6,"k":2})"},
        // Two kinds counted together are not one of them.
        {"From a 52-card deck I'm dealt 5 cards. What's the chance of exactly 2 aces or kings?", "NEEDS_INPUT",
         "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "to 3 decimal places", "give it to 4 d.p.", "round to 2 dp": a number that
// says how to round the answer is no value of the question.
TEST(AskDistributions, ARoundingRequestIsNoValue) {
    const ReplyCase cases[] = {
        {"A fair coin is tossed 9 times. What is the probability of at most 3 heads? Answer to 3 decimal places.",
         "SOLVED", "binomial_at_most", R"({"n":9,"k":3,"p":0.5})"},
        {"Typing errors occur at 1.5 per page on average. Probability of exactly 2 errors on a page, to 4 d.p.?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":2})"},
        {"binomial with n = 30 and p = 0.4: mean and standard deviation, round to 2 dp", "SOLVED", "binomial_mean_sd",
         R"({"n":30,"p":0.4})"},
        {"Heights are normal with mean 170 cm and SD 9 cm. Find the probability that a person is taller than 185 cm, "
         "to 3 significant figures.",
         "SOLVED", "normal_probability_above", R"({"x":185,"mu":170,"sigma":9})"},
        {"Poisson with mean 2.2: what is P(X >= 3)? Please give it to 4 decimals.", "SOLVED", "poisson_at_least",
         R"({"lam":2.2,"k":3})"},
        // Places said of how numbers are shown are no value either.
        {"A fair coin is tossed 9 times and 4 decimal places are shown. What is the probability of at most 3 heads?",
         "SOLVED", "binomial_at_most", R"({"n":9,"k":3,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "falls below $43", "a mean of £12.50": a currency sign glued to an amount
// does not part the amount from the words that place it.
TEST(AskDistributions, AMoneyAmountIsReadThroughItsSign) {
    const ReplyCase cases[] = {
        {"Grocery bills have mean $82.50 and SD $20. For a random sample of 36 bills, what is the probability that the "
         "average bill is below $78?",
         "SOLVED", "sample_mean_probability_below", R"({"x":78,"mu":82.50,"sigma":20,"n":36})"},
        {"Lunch spend is normally distributed with mean £12.40 and standard deviation £3.10. What proportion of lunches "
         "cost more than £15?",
         "SOLVED", "normal_probability_above", R"({"x":15,"mu":12.40,"sigma":3.10})"},
        // Without a sample size, the amounts still say no sample mean's chance.
        {"Grocery bills have mean $82.50 and SD $20. What is the probability that the average bill of a sample is "
         "below $78?",
         "NEEDS_INPUT", "sample_mean_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The side of a value said in loose words ("fails before 400 hours", "outlasts
// 1000 hours", "less then 8.5", "over seventy five") picks the tail, and the
// number after those words is the value whatever result words come before.
TEST(AskDistributions, LooseWordsOfASideChooseTheTail) {
    const ReplyCase cases[] = {
        {"A pump has a constant failure rate of 0.004 per hour, so its lifetime is exponential. What is the "
         "probability that it fails within the first 300 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":300,"rate":0.004})"},
        {"A counter clicks at rate 4 per second (exponential waiting). What is the probability the next click comes "
         "before 0.1 second?",
         "SOLVED", "exponential_probability_below", R"({"x":0.1,"rate":4})"},
        {"HR: time until a new hire quits is roughly exponential with rate 0.04 per month. What's the probability "
         "someone quits within 5 months?",
         "SOLVED", "exponential_probability_below", R"({"x":5,"rate":0.04})"},
        {"Battery life is exponential with a mean of 800 hours. What's the probability a battery outlasts 1000 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":1000,"mean":800})"},
        {"probability less then 8.5 when mean is 10 and standard deviation 2, normal", "SOLVED",
         "normal_probability_below", R"({"x":8.5,"mu":10,"sigma":2})"},
        {"if exam marks follow a bell curve with mean sixty and standard deviation eight whats the chance a student "
         "scores over seventy five",
         "SOLVED", "normal_probability_above", R"({"x":75,"mu":60,"sigma":8})"},
        {"Car tyre lifetimes are normally distributed with mean 50,000 km and standard deviation 5,000 km. What "
         "percentage wear out before 42,000 km?",
         "SOLVED", "normal_probability_below", R"({"x":42000,"mu":50000,"sigma":5000})"},
        // A side with no value read yet still shows the tail it says.
        {"exponential distribution mean 300 hours, probability a lamp survives beyond 450 hours", nullptr,
         "exponential_probability_above", nullptr},
        // "over the next 3 minutes" is a span of time, not a side: two values
        // could be the one asked about.
        {"Waiting times are exponential with mean 6 minutes. Over the next 3 minutes, what is the probability of "
         "waiting more than 4 minutes?",
         "NEEDS_INPUT", "exponential_probability_above", nullptr},
        // Plain sides as before.
        {"Heights are normal with mean 170 and sd 8. What proportion are shorter than 160?", "SOLVED",
         "normal_probability_below", R"({"x":160,"mu":170,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question that names an exponential time and no Poisson count asks how
// long something lasts; one that names a Poisson count keeps that reading.
TEST(AskDistributions, AnExponentialTimeIsNotAPoissonCount) {
    const ReplyCase cases[] = {
        {"A pump's time to failure is exponential with a mean life of 3,000 hours. What is the chance it lasts more "
         "than 3,500 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":3500,"mean":3000})"},
        {"Breakdowns follow a Poisson distribution with mean 3 per month. What is the probability of more than 5 "
         "breakdowns next month?",
         "SOLVED", "poisson_at_least", R"({"lam":3,"k":6})"},
        {"Our shop gets on average 4 customers per hour. What's the probability of at most 2 customers in the next "
         "hour?",
         "SOLVED", "poisson_at_most", R"({"lam":4,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What's the chance the sample mean comes out under 496 g": the everyday
// words for a probability ask for it as the word itself does, and a
// comparison sign after the sample mean's symbol says the tail.
TEST(AskDistributions, AChanceOfASampleMeanIsItsProbability) {
    const ReplyCase cases[] = {
        {"A coffee firm says its bags average 500 g with an SD of 10 g. An inspector weighs 25 bags. If the firm is "
         "right, what's the chance the sample mean comes out under 496 g?",
         "SOLVED", "sample_mean_probability_below", R"({"x":496,"mu":500,"sigma":10,"n":25})"},
        {"whats the chance the average of 16 parcel weights is less than 2.8 kg if population mean 3.0 kg and sd 0.6 "
         "kg",
         "SOLVED", "sample_mean_probability_below", R"({"x":2.8,"mu":3.0,"sigma":0.6,"n":16})"},
        {"Average sleep for students is 6.8 hrs with sd 1.5 hrs. In a random sample of 40 students, what are the odds "
         "the sample mean is above 7.2 hrs?",
         "SOLVED", "sample_mean_probability_above", R"({"x":7.2,"mu":6.8,"sigma":1.5,"n":40})"},
        {"p xbar < 9.6 mu 10 sd 1.2 n 36", nullptr, "sample_mean_probability_below", nullptr},
        {"p xbar > 10.5 mu 10 sd 1.2 n 36", nullptr, "sample_mean_probability_above", nullptr},
        // Without a sample size it is not solved.
        {"A coffee firm says its bags average 500 g with an SD of 10 g. What's the chance the sample mean comes out "
         "under 496 g?",
         "NEEDS_INPUT", "sample_mean_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share of the distribution stated ("the top 10%", "the bottom 5 percent")
// and a value asked for ("what value", "what life") ask for the value
// with that cumulative probability; a share or a chance asked for does not.
TEST(AskDistributions, AValueForAShareIsTheInverseNormal) {
    const ReplyCase cases[] = {
        {"Exam marks are normally distributed with mean 70 and SD 10. The top 10% get a prize. What is the minimum "
         "mark for a prize?",
         nullptr, "inverse_normal", nullptr},
        {"Battery life is normal with mean 400 hours and SD 30 hours. What life marks the bottom 5 percent?",
         "SOLVED", "inverse_normal", R"({"p":0.05,"mu":400,"sigma":30})"},
        {"what value cuts off the bottom 20 percent of a normal distribution with mean 300 and standard deviation 50",
         "SOLVED", "inverse_normal", R"({"p":0.2,"mu":300,"sigma":50})"},
        // A share asked for is a probability of a value.
        {"Exam marks are normal with mean 70 and SD 10. What percentage of students score above 85?", "SOLVED",
         "normal_probability_above", R"({"x":85,"mu":70,"sigma":10})"},
        // A stated share beside an asked chance is not the inverse.
        {"Exam marks are normal with mean 70 and SD 10; 10% of students fail. What is the probability a student "
         "scores above 85?",
         nullptr, "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The chance that an average of several values passes a bound is not the
// chance of one value: without the number averaged it is not solved as one.
TEST(AskDistributions, AnAverageIsNotReadAsOneValue) {
    const ReplyCase cases[] = {
        {"Exam scores have a population mean of 70 and SD 10. What is the probability that a school's average score "
         "is above 73?",
         "NEEDS_INPUT", "sample_mean_probability_above", nullptr},
        {"What is the probability that the mean of a sample of 25 scores is above 73 if scores have mean 70 and SD "
         "10?",
         "SOLVED", "sample_mean_probability_above", R"({"x":73,"mu":70,"sigma":10,"n":25})"},
        // One value asked about, with the mean stated after it.
        {"Bulb life is normal with SD 100 hours. What is the probability a bulb lasts more than 1200 hours if the "
         "mean is 1000 hours?",
         "SOLVED", "normal_probability_above", R"({"x":1200,"mu":1000,"sigma":100})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With a die in the question, "a 5" or "the first 3" is the face counted,
// not a value; a count of rolls after "first" stays a count.
TEST(AskDistributions, ADieFaceNamesTheOutcomeCounted) {
    const ReplyCase cases[] = {
        {"I roll a fair die 30 times. What is the probability that I get a 5 at most 4 times?", "SOLVED",
         "binomial_at_most", R"({"n":30,"k":4,"p":0.16666666666666666})"},
        {"A fair die is thrown repeatedly until a 3 turns up. What is the probability that the first 3 comes on the "
         "5th throw?",
         "SOLVED", "geometric_probability", R"({"p":0.16666666666666666,"k":5})"},
        // "the first 6 rolls" counts rolls: no face, and the 2 is the bound.
        {"What is the probability of at most 2 sixes in the first 6 rolls of a fair die?", "SOLVED",
         "binomial_at_most", R"({"n":6,"k":2,"p":0.16666666666666666})"},
        // Without a die a number after "a" is still a value.
        {"Each call closes a sale with probability 0.2. What is the probability of at most 3 sales in a 15 call "
         "shift?",
         "SOLVED", "binomial_at_most", R"({"n":15,"k":3,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at most twice", "exactly once", "no more than twice": a count of times
// said in one word bounds the count; "at least once" stays the chance of at
// least one occurrence.
TEST(AskDistributions, OnceAndTwiceAreCounts) {
    const ReplyCase cases[] = {
        {"I toss a fair coin 9 times. What is the probability of getting tails at most twice?", "SOLVED",
         "binomial_at_most", R"({"n":9,"k":2,"p":0.5})"},
        {"A striker scores 30% of her shots. In 8 shots, what is the probability she scores exactly once?", "SOLVED",
         "binomial_exactly", R"({"n":8,"k":1,"p":0.3})"},
        {"A bus is late with probability 0.1 each day. What is the probability it is late at least once in 5 days?",
         "SOLVED", "probability_at_least_one", R"({"p":0.1,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "atleast", "atmost" run together and "lamda" for lambda are common slips.
TEST(AskDistributions, RunTogetherBoundsAndLamdaAreRead) {
    const ReplyCase cases[] = {
        {"poisson with lamda 3.5, probability of atleast 6 events", "SOLVED", "poisson_at_least",
         R"({"lam":3.5,"k":6})"},
        {"poisson mean 2, probability of atmost 1 event", "SOLVED", "poisson_at_most", R"({"lam":2,"k":1})"},
        {"exponential with lamda 0.25 per hour, probability of waiting more than 6 hours", "SOLVED",
         "exponential_probability_above", R"({"x":6,"rate":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "At least one" said in words over a number of trials is the chance of at
// least one occurrence, never a binomial bound of 1; written as a digit it
// may be a binomial bound.
TEST(AskDistributions, AtLeastOneInWordsIsNotABinomialBound) {
    const ReplyCase cases[] = {
        {"each part is faulty with probability 0.02, I check 50 parts, probability of at least one faulty part?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":50})"},
        {"A player makes 60% of free throws. In 10 attempts, what is the probability she makes at least 1?",
         "SOLVED", "binomial_at_least", R"({"n":10,"k":1,"p":0.6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share at one end of a normal distribution ("the top 8%", "the lightest
// 4%", "a time that 90% of trips come in under", "exceeded by only 2%") asks
// for the value that cuts it off, whatever the asked value is called.
TEST(AskDistributions, AShareAtOneEndAsksForItsCutOff) {
    const ReplyCase cases[] = {
        {"Test scores are normal with mean 480 and SD 90. The top 8% win a scholarship. What is the lowest score "
         "that wins one?",
         "SOLVED", "inverse_normal", R"({"p":0.92,"mu":480,"sigma":90})"},
        {"Apple weights are normal with mean 150 g and SD 12 g. Under what weight do the lightest 4% fall?", "SOLVED",
         "inverse_normal", R"({"p":0.04,"mu":150,"sigma":12})"},
        {"Trip times are normal with mean 40 minutes and SD 5 minutes. What time will 90% of trips come in under?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":40,"sigma":5})"},
        {"Tyre life is normal with mean 60000 km and SD 4000 km. Find the life exceeded by only 2% of tyres.", "SOLVED",
         "inverse_normal", R"({"p":0.98,"mu":60000,"sigma":4000})"},
        // A value stated after the verb is the value asked about.
        {"Trip times are normal with mean 40 minutes and SD 5 minutes. What share of trips come in under 45 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":45,"mu":40,"sigma":5})"},
        // A share beside a stated value with an asked chance is no cut-off asked.
        {"Exam marks are normal with mean 60 and SD 12; the top 10% get a prize. What is the probability a student "
         "scores above 80?",
         nullptr, "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The mean commute is 34 minutes with SD 8 ... the mean of a sample of 25
// commutes": with the sample's size, spread and bound read, the one number
// left beside a word of mean or average is the population mean.
TEST(AskDistributions, TheNumberLeftBesideAMeanIsThePopulationMean) {
    const ReplyCase cases[] = {
        {"The mean weekly spend of shoppers is 64 pounds with standard deviation 15 pounds. Find the probability that "
         "the mean of a random sample of 36 shoppers is more than 68 pounds.",
         "SOLVED", "sample_mean_probability_above", R"({"x":68,"mu":64,"sigma":15,"n":36})"},
        {"Average sleep for students is 6.8 hours with sd 1.2 hours. In a random sample of 40 students, what is the "
         "probability the sample mean is below 6.5 hours?",
         "SOLVED", "sample_mean_probability_below", R"({"x":6.5,"mu":6.8,"sigma":1.2,"n":40})"},
        // No word of mean beside the number left: not taken as the mean.
        {"Bags have standard deviation 15 g and 500 g is printed on them. What is the probability that the mean of a "
         "sample of 36 bags is below 495 g?",
         "NEEDS_INPUT", "sample_mean_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Arrive at an average rate of 4 per hour": a count of events per unit of
// time is an exponential wait's rate, even beside "average".
TEST(AskDistributions, EventsPerUnitOfTimeAreTheRate) {
    const ReplyCase cases[] = {
        {"Buses arrive at an average rate of 4 per hour, with exponential gaps. What is the probability I wait more "
         "than 0.25 hours for the next bus?",
         "SOLVED", "exponential_probability_above", R"({"x":0.25,"rate":4})"},
        {"Texts arrive at 2 per minute, the gaps exponential. What's the probability that the next text comes within "
         "0.5 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":0.5,"rate":2})"},
        // A mean wait is no rate.
        {"The wait for a bus is exponential with mean 10 minutes. What is the probability that the wait is more than "
         "15 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":15,"mean":10})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "comes on exactly my 9th try", "from the 4th caller", "on call number 12":
// the trial is read through a word of stress, after "comes from", and as a
// noun numbered.
TEST(AskDistributions, TrialSaidWithStressOrNumbered) {
    const ReplyCase cases[] = {
        {"I sink 70% of my penalties. What is the chance my 3rd goal comes on exactly my 6th penalty?",
         "SOLVED", "negative_binomial_probability", R"({"r":3,"p":0.7,"n":6})"},
        {"Tossing a fair coin, what is the probability the 2nd tail shows up on exactly the 5th toss?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.5,"n":5})"},
        {"Roughly 30% of the people I phone agree to a survey. What is the chance the third agreement comes from the "
         "8th person phoned?",
         "SOLVED", "negative_binomial_probability", R"({"r":3,"p":0.3,"n":8})"},
        {"A door-to-door seller makes a sale at 15% of houses. What is the probability her 2nd sale is at house "
         "number 9?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.15,"n":9})"},
        {"Each print job fails with probability 0.1. What is the chance the first failure is job number 6?",
         "SOLVED", "geometric_probability", R"({"p":0.1,"k":6})"},
        // A range "from the 5th to the 9th" is no single trial: not read as the trial.
        {"I sink 70% of my penalties. What is the chance that my 3rd goal comes from the 5th to the 9th penalty?",
         "NEEDS_INPUT", "negative_binomial_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The chance a light bulb fails is 0.2": a plain fraction below one that no
// input's words fit is the chance of the one probability input left open,
// as a lone percentage is; an average or a rate is not.
TEST(AskDistributions, LoneFractionIsTheChanceOfATrial) {
    const ReplyCase cases[] = {
        {"The chance that a bulb from this batch is faulty is 0.15. What is the probability that the first faulty bulb "
         "is the 5th one tested?",
         "SOLVED", "geometric_probability", R"({"p":0.15,"k":5})"},
        {"The probability that a patient responds is 0.35. What is the probability that the first responder is on the "
         "3rd patient treated?",
         "SOLVED", "geometric_probability", R"({"p":0.35,"k":3})"},
        {"geometric, probabilty of sucess 0.3, first succes on trial 4",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        // A fraction after other words than "is" or a chance word: left for the question to place.
        {"I know a chance of the event on each try of 0.2 and 5 tries. What is the chance of at least one?",
         nullptr, "probability_at_least_one", nullptr},
        // Said as an average per night, 0.6 is a Poisson mean, not a chance of one trial.
        {"On average 0.6 owls visit the barn per night. What's the chance that one or more visit tonight?",
         nullptr, "poisson_at_least", R"({"lam":0.6,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at most 2 of the 7 chosen": without replacement from a stated population,
// the hypergeometric reading gives P(X <= k) as well.
TEST(AskDistributions, HypergeometricAtMost) {
    const ReplyCase cases[] = {
        {"A crate of 50 eggs holds 4 cracked ones. I take 6 eggs without replacement. What is the probability that at "
         "most 1 is cracked?",
         "SOLVED", "hypergeometric_probability", R"({"N":50,"K":4,"n":6,"k":1})"},
        // Independent trials with a chance: still the binomial.
        {"Each egg is cracked with probability 0.08. In a box of 12 eggs, what is the probability that at most 1 is "
         "cracked?",
         "SOLVED", "binomial_at_most", R"({"n":12,"k":1,"p":0.08})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at most 1", "on or before the 6th": the capability's P(X <= k) is the
// result asked; "exactly" keeps P(X = k).
TEST(AskDistributions, AtMostAsksTheCumulativeResult) {
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"A crate of 50 eggs holds 4 cracked ones. I take 6 eggs without replacement. What is the probability that at "
         "most 1 is cracked?",
         "cumulative"},
        {"Each print job fails with probability 0.1. What is the chance the first failure comes on or before job "
         "number 6?",
         "cumulative"},
        {"A crate of 50 eggs holds 4 cracked ones. I take 6 eggs without replacement. What is the probability that "
         "exactly 1 is cracked?",
         "probability"},
    };
    for (const auto& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_EQ(r.get("target").as_string(), c.target) << c.question << "\n" << json::write(r);
    }
}


// A value and its chance said loosely: later pairs without the joining word,
// chances as percentages on either side, "with chance" after other words,
// and one value said to come "otherwise" taking the rest of the chance.
TEST(AskDistributions, ValuesWithChancesSaidLoosely) {
    const ReplyCase cases[] = {
        {"A fisherman lands 0 fish on a trip with probability 0.2, 1 fish 0.5, 2 fish 0.3. Find the expected catch "
         "and its variance.",
         nullptr, "discrete_random_variable", R"({"x":[0,1,2],"p":[0.2,0.5,0.3]})"},
        {"A striker scores 0 goals in 40% of matches, 1 goal 35%, 2 goals 25%. Expected value and variance of her "
         "goals per match?",
         nullptr, "discrete_random_variable", R"({"x":[0,1,2],"p":[0.4,0.35,0.25]})"},
        {"On our street 20% of flats have 1 bedroom, 50% have 2 and 30% have 3. What is the expected value and the "
         "variance of the number of bedrooms?",
         nullptr, "discrete_random_variable", R"({"x":[1,2,3],"p":[0.2,0.5,0.3]})"},
        {"A machine turns out 3 parts in an hour with chance 0.25, 4 with 0.5 and 5 with 0.25. What is the expected "
         "value and the variance of parts per hour?",
         nullptr, "discrete_random_variable", R"({"x":[3,4,5],"p":[0.25,0.5,0.25]})"},
        {"A scratch card wins $50 with probability 0.02, $5 with probability 0.1 and nothing otherwise. What are the "
         "expected winnings and the variance?",
         nullptr, "discrete_random_variable", R"({"x":[50,5,0],"p":[0.02,0.1,0.88]})"},
        {"A scratch card wins $50 with probability 0.02, $5 with probability 0.1 and $0 otherwise (probability 0.88). "
         "What are the expected winnings and the variance?",
         nullptr, "discrete_random_variable", R"({"x":[50,5,0],"p":[0.02,0.1,0.88]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Chances that do not add up, with no value said to take the rest: no lists are made up.
    const char* short_of_one[] = {
        "On our street 20% of flats have 1 bedroom, 50% have 2 and 20% have 3. What is the expected value and the "
        "variance of the number of bedrooms?",
        "A scratch card wins $50 with probability 0.02 and $5 with probability 0.1. What are the expected winnings "
        "and the variance?",
    };
    for (const char* q : short_of_one) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
        EXPECT_TRUE(r.get("inputs").get("p").is_null()) << q << "\n" << json::write(r);
    }
}

// A normal question without its SD or its mean is the normal tail it asks
// for, needing the missing input, not a reading that needs more inputs still
// (a sample mean without a sample, a range with one end).
TEST(AskDistributions, NormalTailWithAnInputMissing) {
    const ReplyCase cases[] = {
        {"Bus journeys are normally distributed with a mean of 42 minutes. What is the probability a journey takes "
         "under 35 minutes?",
         "NEEDS_INPUT", "normal_probability_below", R"({"x":35,"mu":42})"},
        {"Parcel weights are normally distributed with an SD of 1.5 kg. What is the chance a parcel weighs under 4 kg?",
         "NEEDS_INPUT", "normal_probability_below", R"({"x":4,"sigma":1.5})"},
        // Everything stated: the normal tail is solved as before.
        {"Bus journeys are normally distributed with a mean of 42 minutes and an SD of 6 minutes. What is the "
         "probability a journey takes under 35 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":35,"mu":42,"sigma":6})"},
        // With a sample size, the sample mean's tail is still the reading.
        {"Bus journeys have a mean of 42 minutes and an SD of 6 minutes. What is the probability that the mean of 9 "
         "journeys is under 40 minutes?",
         "SOLVED", "sample_mean_probability_below", R"({"x":40,"mu":42,"sigma":6,"n":9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "at least 8 heads" with no chance stated: the count is the binomial's bound,
// not the chance of an "at least one" reading; the one whole number left is
// the number of trials even while the chance is still open.
TEST(AskDistributions, CountBoundIsNoChance) {
    const ReplyCase cases[] = {
        {"A die is loaded so that a six comes up 30% of the time. What is the probability of rolling at least 4 "
         "sixes?",
         "NEEDS_INPUT", "binomial_at_least", R"({"k":4,"p":0.3})"},
        {"A striker takes 15 penalties. What is the probability she converts at least 11 of them?",
         "NEEDS_INPUT", "binomial_at_least", R"({"n":15,"k":11})"},
        {"Out of a crate of 40 mangoes, what is the probability that at least 3 are bruised?",
         "NEEDS_INPUT", "binomial_at_least", R"({"n":40,"k":3})"},
        // With the chance stated, all three are read and solved as before.
        {"A striker converts 80% of her penalties. She takes 15 penalties. What is the probability she converts at "
         "least 11 of them?",
         "SOLVED", "binomial_at_least", R"({"n":15,"k":11,"p":0.8})"},
        // "at least one" over a number of tries, chance unsaid: still the at-least-one reading.
        {"What is the probability of winning at least one prize if I buy 8 raffle tickets?",
         nullptr, "probability_at_least_one", nullptr},
        // "at least one" with a chance per try stays the at-least-one reading.
        {"Each try succeeds with probability 0.2. What is the chance of at least one success in 6 tries?",
         "SOLVED", "probability_at_least_one", R"({"p":0.2,"n":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "The tolerance is 4.8 to 5.2 g": a range written "a to b" without "from" is the
// lower and the upper value of a normal range.
TEST(AskDistributions, BareRangeGivesBothEnds) {
    const ReplyCase cases[] = {
        {"Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The tolerance is 4.8 "
         "to 5.2 g. What proportion of tablets are within tolerance?",
         "SOLVED", "normal_probability_between", R"({"a":4.8,"b":5.2,"mu":5.0,"sigma":0.1})"},
        {"Heights are normal with mean 170 cm and SD 8 cm. What fraction are 160 cm to 180 cm tall?",
         "SOLVED", "normal_probability_between", R"({"a":160,"b":180,"mu":170,"sigma":8})"},
        // Two such ranges: which one is asked about is not clear.
        {"Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The old tolerance was "
         "4.7 to 5.3 g, the new one is 4.8 to 5.2 g. What proportion of tablets are within tolerance?",
         nullptr, "normal_probability_between", R"({"mu":5.0,"sigma":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Backwards, the two numbers are no range; nor is a share "3 to 7 of" a count.
    const char* no_range[] = {
        "Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. The tolerance is 5.2 "
        "to 4.8 g. What proportion of tablets are within tolerance?",
        "Tablet weights are normally distributed with mean 5.0 g and standard deviation 0.1 g. What proportion of "
        "tablets weigh between the limits if 3 to 7 of 10 usually do?",
    };
    for (const char* q : no_range) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
        EXPECT_TRUE(r.get("inputs").get("a").is_null()) << q << "\n" << json::write(r);
    }
}


// A lottery: the pool of numbers is the population, the numbers drawn its
// successes, the numbers picked the draws.
TEST(AskDistributions, LotteryDraw) {
    const ReplyCase cases[] = {
        {"A lotto game draws 5 numbers from 1 to 39, and I pick 5 numbers. What is the probability that exactly 2 of "
         "my numbers are drawn?",
         "SOLVED", "hypergeometric_probability", R"({"N":39,"K":5,"n":5,"k":2})"},
        {"In a lottery I choose 7 numbers from 35 and 7 winning numbers are drawn. What's the chance I match exactly "
         "4?",
         "SOLVED", "hypergeometric_probability", R"({"N":35,"K":7,"n":7,"k":4})"},
        {"lotto 45 numbers 6 drawn, i pick 6, chance exactly 2 match",
         nullptr, "hypergeometric_probability", R"({"N":45,"K":6,"n":6,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The size of the pool is not said: nothing is made up for it.
    const char* no_pool[] = {
        "In a lottery I pick 6 numbers and 6 winning numbers are drawn. What is the chance that exactly 3 match?",
    };
    for (const char* q : no_pool) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
        EXPECT_TRUE(r.get("inputs").get("N").is_null()) << q << "\n" << json::write(r);
    }
}


// "4 calls per 15 minutes ... in the next 15 minutes": a rate over a counted
// stretch is the Poisson mean of that stretch, scaled to the stretch asked.
TEST(AskDistributions, PoissonRatePerCountedStretch) {
    const ReplyCase cases[] = {
        {"A Poisson process gives on average 4 calls per 15 minutes. What is the probability of exactly 2 calls in "
         "the next 15 minutes?",
         nullptr, "poisson_exactly", R"({"lam":4,"k":2})"},
        {"Poisson: a printer jams on average 3 times per 1000 pages. What is the probability of exactly 5 jams in "
         "2000 pages?",
         nullptr, "poisson_exactly", R"({"lam":6.0,"k":5})"},
        {"Poisson: an average of 1.5 goals per 90 minutes. What is the probability of at least 2 goals in a "
         "90-minute match?",
         nullptr, "poisson_at_least", R"({"lam":1.5,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two stretches asked about: which one is meant is not clear, so the rate is not scaled.
    const char* q = "Poisson: a printer jams on average 3 times per 1000 pages. What is the probability of exactly 5 "
                    "jams in 2000 pages or in 3000 pages?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    EXPECT_NE(json::write(r.get("inputs").get("lam")), "6.0") << q << "\n" << json::write(r);
}

// "takes 5 bookings a day on average": a count said with "on average" after it
// is the Poisson mean; a count asked about is not.
TEST(AskDistributions, PoissonMeanSaidOnAverage) {
    const ReplyCase cases[] = {
        {"The help line takes 5 calls per hour on average. What is the probability of more than 8 calls in an "
         "hour (Poisson)?",
         nullptr, "poisson_at_least", R"({"lam":5,"k":9})"},
        {"Our cafe sells 9 slices of cake on average on a weekday, at random. What is the probability it sells "
         "exactly 4 slices on Monday (Poisson)?",
         nullptr, "poisson_exactly", R"({"lam":9,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two counts said with "on average": which one is the mean is not clear, so neither is taken.
    const char* q = "The help line takes 5 calls per hour on average and 40 calls per day on average. What is the "
                    "probability of exactly 3 calls in an hour (Poisson)?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    // Punctuation ends the phrase: the count asked about is not read as the mean.
    const char* q2 = "What is the probability of exactly 3 calls, on average, in an hour (Poisson)?";
    const json::Value r2 = answer_question(statistics_model(), q2);
    EXPECT_TRUE(r2.get("inputs").get("lam").is_null()) << q2 << "\n" << json::write(r2);
}

// "the probability of no breakdowns this month": none of the counted events
// is a Poisson count of exactly zero; "no more than" and a "no" said of
// something else keep their readings.
TEST(AskDistributions, PoissonNoneOfCountedEvents) {
    const ReplyCase cases[] = {
        {"Breakdowns of the lift happen at an average rate of 0.8 per month (Poisson). What is the probability of "
         "no breakdowns next month?",
         "SOLVED", "poisson_exactly", R"({"lam":0.8,"k":0})"},
        {"Our shop gets about 5 returns a day on average. What are the chances we get no returns at all on Friday?",
         "SOLVED", "poisson_exactly", R"({"lam":5,"k":0})"},
        {"Breakdowns of the lift happen at an average rate of 0.8 per month (Poisson). What is the probability of "
         "no more than 2 breakdowns next month?",
         "SOLVED", "poisson_at_most", R"({"lam":0.8,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "no" said of something other than the counted events asks no count of zero.
    const char* q = "Breakdowns of the lift happen at an average rate of 0.8 per month (Poisson). What is the "
                    "probability of at least 2 breakdowns in a month with no servicing?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(json::write(r.get("inputs").get("k")), "0") << q << "\n" << json::write(r);
    // A chance of one trial is no Poisson mean: "no" before the trials' events stays with the binomial readings.
    const char* q2 = "Each of 12 eggs is cracked with probability 0.04. What is the probability of no cracked eggs?";
    const json::Value r2 = answer_question(statistics_model(), q2);
    EXPECT_NE(r2.get("capability").as_string(), "poisson_exactly") << q2 << "\n" << json::write(r2);
}

// "SD 6,500 (pounds)": a unit in brackets after an amount with a thousands
// comma leaves the amount whole.
TEST(AskDistributions, ThousandsAmountBeforeBracketedUnit) {
    const ReplyCase cases[] = {
        {"House prices are normal with mean 250,000 and SD 40,000 (dollars). What price marks the 90th percentile?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":250000,"sigma":40000})"},
        {"House prices are normal with mean 250,000 and SD 40,000 dollars. What price marks the 90th percentile?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":250000,"sigma":40000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "In 9 tries what's P(exactly 7 succeed)": the "P(" after a number's words
// opens the asked chance and is no symbol p said of that number; a chance
// written right before "P(" keeps its reading.
TEST(AskDistributions, AProbabilityCallAfterACountIsNoChance) {
    const ReplyCase cases[] = {
        {"A free-throw shooter makes 70% of her shots. In 9 tries what's P(exactly 7 go in)?", "SOLVED",
         "binomial_exactly", R"({"n":9,"k":7,"p":0.7})"},
        {"Bin(12, 0.4): P(X = 5)", "SOLVED", "binomial_exactly", R"({"n":12,"k":5,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "magnitude 6 earthquakes", "a magnitude-5 quake", "category 3 storms": a
// step on a named scale says which events are meant; the value of the tail
// is still read.
TEST(AskDistributions, AStepOnANamedScaleIsNoValue) {
    const ReplyCase cases[] = {
        {"Waiting times between magnitude 6+ earthquakes here are exponential with a mean of 80 days. What is the "
         "probability the next one comes within 20 days?",
         "SOLVED", "exponential_probability_below", R"({"x":20,"mean":80})"},
        {"Category 3 storms reach this coast at a rate of 0.4 per year, with exponential waiting times. What is the "
         "probability of waiting more than 5 years for the next one?",
         "SOLVED", "exponential_probability_above", R"({"x":5,"rate":0.4})"},
        {"Waiting times between earthquakes here are exponential with a mean of 80 days. What is the probability "
         "the next one comes within 20 days?",
         "SOLVED", "exponential_probability_below", R"({"x":20,"mean":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A scale word with no other value beside it leaves the number open, not taken for the value.
    const char* q = "Quakes are exponential. What is the probability of a magnitude 6 quake within the month?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
}

// "a 'ready in 3 minutes' promise ... ready within 3 minutes": the value of
// the tail said twice is one value; two different values stay open.
TEST(AskDistributions, ATailValueSaidTwiceIsOneValue) {
    const ReplyCase cases[] = {
        {"We promise 'ready in 3 minutes': preparation times are exponential with rate 0.5 per minute. What is the "
         "probability an order is ready within 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"rate":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "We promise 'ready in 4 minutes': preparation times are exponential with rate 0.5 per minute. "
                    "What is the probability an order is ready within 3 minutes?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
}

// "18 are girls and 12 are boys": the parts of a population said with a verb
// of being are read as "18 girls and 12 boys" are; the part said again is
// the successes, and the stated total is their sum.
TEST(AskDistributions, PopulationPartsSaidWithAVerb) {
    const ReplyCase cases[] = {
        {"A club has 30 members, 18 are adults and 12 are juniors. Six members are picked without replacement. What "
         "is the probability that exactly 2 are juniors?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":12,"n":6,"k":2})"},
        {"A jar holds 9 red and 11 blue sweets. 4 are drawn without replacement. What is the probability exactly 1 "
         "is red?",
         "SOLVED", "hypergeometric_probability", R"({"N":20,"K":9,"n":4,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Both parts said again: which one is counted is not known.
    const char* q = "A club has 30 members, 18 are adults and 12 are juniors. Six members are picked without "
                    "replacement. What is the probability that exactly 2 are juniors and 4 are adults?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_TRUE(r.get("inputs").get("K").is_null()) << q << "\n" << json::write(r);
}

// "population mean = 100", "population sd = 5": two words that are the
// whole meaning of an input name it before the sign.
TEST(AskDistributions, TwoWordsBeforeTheSignNameAnInput) {
    const ReplyCase cases[] = {
        {"what is the probability the sample mean of 36 values is above 52 when population mean = 50 and sd = 6",
         "SOLVED", "sample_mean_probability_above", R"({"x":52,"mu":50,"sigma":6,"n":36})"},
        {"sample of 25, population mean = 80, population sd = 10: probability the sample mean is below 77", "SOLVED",
         "sample_mean_probability_below", R"({"x":77,"mu":80,"sigma":10,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the mean of 40 randomly selected parcels": the number picked at random is
// the sample size, whatever stands between it and the mean.
TEST(AskDistributions, ANumberPickedAtRandomIsTheSampleSize) {
    const ReplyCase cases[] = {
        {"Parcel weights average 2.4 kg with a standard deviation of 0.6 kg. What is the chance that the mean weight "
         "of 40 randomly selected parcels is above 2.5 kg?",
         "SOLVED", "sample_mean_probability_above", R"({"x":2.5,"mu":2.4,"sigma":0.6,"n":40})"},
        {"Parcel weights average 2.4 kg with a standard deviation of 0.6 kg. What is the chance that the mean weight "
         "of 40 parcels is above 2.5 kg?",
         "SOLVED", "sample_mean_probability_above", R"({"x":2.5,"mu":2.4,"sigma":0.6,"n":40})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "precisely 4 calls" asks the count as "exactly 4 calls" does; "at least"
// keeps its own reading.
TEST(AskDistributions, PreciselyAsksAnExactCount) {
    const ReplyCase cases[] = {
        {"A help desk gets 6.5 calls an hour on average. If calls are Poisson, how likely is an hour with precisely 4 "
         "calls?",
         "SOLVED", "poisson_exactly", R"({"lam":6.5,"k":4})"},
        {"A fair coin is tossed 10 times. What is the probability of precisely 6 heads?", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":6,"p":0.5})"},
        {"A fair coin is tossed 10 times. What is the probability of at least 6 heads?", "SOLVED", "binomial_at_least",
         R"({"n":10,"k":6,"p":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "two and a half per page": a number said in words with "and a half" or
// "and a quarter" is one number, not its whole part alone.
TEST(AskDistributions, AndAHalfSaidInWordsIsPartOfTheNumber) {
    const ReplyCase cases[] = {
        {"Misprints average two and a half per page. What is the probability a page has exactly 1 misprint "
         "(Poisson)?",
         "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":1})"},
        {"Waiting times are exponential with a mean of one and a quarter hours. What is the probability of waiting "
         "more than 2 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":2,"mean":1.25})"},
        {"Misprints average two per page. What is the probability a page has exactly 1 misprint (Poisson)?", "SOLVED",
         "poisson_exactly", R"({"lam":2,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "neg binomial", "exponencial": the short form and the usual slips of a
// distribution's name still name it.
TEST(AskDistributions, ShortAndMisspeltDistributionNames) {
    const ReplyCase cases[] = {
        {"neg binomial: r = 3, p = 0.25, n = 9", "SOLVED", "negative_binomial_probability",
         R"({"r":3,"p":0.25,"n":9})"},
        {"exponencial lifetimes with mean 900 hours: probability a part lasts more than 1200 hours?", "SOLVED",
         "exponential_probability_above", R"({"x":1200,"mean":900})"},
        {"exponental waiting times with rate 0.2 per minute: chance of waiting less than 4 minutes?", "SOLVED",
         "exponential_probability_below", R"({"x":4,"rate":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on or before the 4th penalty": the trial a cumulative chance of the first
// success runs to is the trial number, and the cumulative chance is asked;
// "before the 4th" alone and "by the 4th" are not read as that trial.
TEST(AskDistributions, OnOrBeforeATrialIsItsCumulativeChance) {
    const char* q = "A player scores each penalty with chance 0.3. What is the probability her first goal comes on or "
                    "before the 4th penalty?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_EQ(r.get("capability").as_string(), "geometric_probability") << q << "\n" << json::write(r);
    EXPECT_EQ(json::write(r.get("inputs").get("k")), "4") << q << "\n" << json::write(r);
    EXPECT_EQ(r.get("target").as_string(), "cumulative") << q << "\n" << json::write(r);
    for (const char* near : {"A player scores each penalty with chance 0.3. What is the probability her first goal "
                             "comes before the 4th penalty?",
                             "A player scores each penalty with chance 0.3. What is the probability her first goal "
                             "comes by the 4th penalty?"}) {
        const json::Value n = answer_question(statistics_model(), near);
        EXPECT_NE(n.get("outcome").as_string(), "SOLVED") << near << "\n" << json::write(n);
    }
}

// "the weight below which 5% lie", "the height above which 10% lie", "95% of
// runs finish before it": a share said to lie beyond the value asked for is
// the cumulative probability of the inverse normal, not a value of the
// variable; a share asked for below a stated value is still a probability.
TEST(AskDistributions, ShareBeyondTheAskedValueIsAPercentile) {
    const ReplyCase cases[] = {
        {"Weights of parcels are normal with mean 12 kg and sd 2 kg. Find the weight below which 5% of parcels lie.",
         "SOLVED", "inverse_normal", R"({"p":0.05,"mu":12,"sigma":2})"},
        {"Heights are normal with mean 170 cm and sd 8 cm. Find the height above which 10% of people lie.", "SOLVED",
         "inverse_normal", R"({"p":0.9,"mu":170,"sigma":8})"},
        {"Times are normal with mean 30 min and sd 5 min. 95% of runs finish before it; what time is that?", "SOLVED",
         "inverse_normal", R"({"p":0.95,"mu":30,"sigma":5})"},
        // A stated value after the verb is the value, and a chance is asked.
        {"Times are normal with mean 30 min and sd 5 min. What share of runs finish before 40 minutes?", "SOLVED",
         "normal_probability_below", R"({"x":40,"mu":30,"sigma":5})"},
        {"Weights of parcels are normal with mean 12 kg and sd 2 kg. Find the chance a parcel weighs below 9 kg.",
         "SOLVED", "normal_probability_below", R"({"x":9,"mu":12,"sigma":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(X >= 1)" or "P(X > 0)" over a number of trials, with no binomial
// named, asks the chance of at least one occurrence; a named binomial, a
// larger bound, a rate or a mean keep their own readings.
TEST(AskDistributions, AtLeastOneWrittenAsABoundOverTrials) {
    const ReplyCase cases[] = {
        {"p = 0.04 on each trial, n = 25 independent trials. Find P(X >= 1).", "SOLVED", "probability_at_least_one",
         R"({"p":0.04,"n":25})"},
        {"chance 0.1 per trial over n = 20 trials: P(X > 0)?", "SOLVED", "probability_at_least_one",
         R"({"p":0.1,"n":20})"},
        {"X ~ Bin(20, 0.1). Find P(X \u2265 1).", "SOLVED", "binomial_at_least", R"({"n":20,"k":1,"p":0.1})"},
        {"p = 0.1, n = 20 trials. Find P(X \u2265 2).", "SOLVED", "binomial_at_least", R"({"n":20,"k":2,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* near : {"mean 5, sd 2, n = 10. Find P(X > 0).", "rate 2 per hour over n = 3 hours: P(X >= 1)?"}) {
        const json::Value r = answer_question(statistics_model(), near);
        const json::Value& cap = r.get("capability");
        EXPECT_TRUE(cap.is_null() || cap.as_string() != "probability_at_least_one") << near << "\n" << json::write(r);
    }
}

// "P(at least one fault in 40 runs)": the count of trials after the chance
// words is no chance of one trial; the percentage stated is. A bound number
// ("at least 6") is still no count of trials of this capability.
TEST(AskDistributions, TrialCountAfterChanceWordsIsNoChance) {
    const ReplyCase cases[] = {
        {"a valve sticks on 4% of cycles, independently. P(at least one stick in 40 cycles)?", "SOLVED",
         "probability_at_least_one", R"({"p":0.04,"n":40})"},
        {"2% of emails bounce. what is the probability of at least one bounce in 50 emails?", "SOLVED",
         "probability_at_least_one", R"({"p":0.02,"n":50})"},
        {"each email bounces with probability 0.02. what is the probability of at least one bounce in 50 emails?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A bound of more than one is no trial count of the at-least-one chance.
    const char* near = "A die is loaded so that a six comes up 30% of the time. What's the probability of getting at least 6 sixes?";
    const json::Value r = answer_question(statistics_model(), near);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << near << "\n" << json::write(r);
}

// A population and its part said as "a box of 20 has 6 with nuts", "a panel
// of 12 (chosen last year) has 5 engineers", "of our 80 forms 7 are
// unsigned", "forty cards of which ten": the population, its successes, and
// the draws after "take"; a bound number or the population itself is never
// the number of draws.
TEST(AskDistributions, PopulationHoldingAPartAndItsDraws) {
    const ReplyCase cases[] = {
        {"A tin of 24 biscuits has 5 with raisins. I take 6 at random. What is the probability that exactly 1 of them has raisins?",
         "SOLVED", "hypergeometric_probability", R"({"N":24,"K":5,"n":6,"k":1})"},
        {"Our panel of 12 (chosen last year) has 5 engineers. A working group of 4 is chosen at random. What is the probability that exactly 2 of them are engineers?",
         "SOLVED", "hypergeometric_probability", R"({"N":12,"K":5,"n":4,"k":2})"},
        {"of our 80 forms 7 are unsigned, and the clerk picks 10 at random without replacement. What is the probability that exactly 1 of the unsigned forms is picked?",
         "SOLVED", "hypergeometric_probability", R"({"N":80,"K":7,"n":10,"k":1})"},
        {"a drawer has forty socks of which ten are black i take five without putting any back whats the chance exactly two are black",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":10,"n":5,"k":2})"},
        {"What is the probability of being dealt exactly 3 hearts in a 6-card hand from a standard 52-card deck?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":13,"n":6,"k":3})"},
        // Unchanged: the population after "from" and the draws before it.
        {"A jury of 12 is picked from a pool of 40 people, 18 of whom are women. What is the probability that exactly 5 women are on the jury?",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":18,"n":12,"k":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "takes 3 minutes": no population is stated, so no draws are guessed into a solved reading.
    const char* near = "It takes 3 minutes to pick a card. What is the probability of exactly 2 aces?";
    const json::Value r = answer_question(statistics_model(), near);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << near << "\n" << json::write(r);
}

// "If I plant 30": after a person a naming word ("plant", "line") is a verb,
// and the number after it a count; "at Plant 3" still names a site.
TEST(AskDistributions, NamingWordAfterAPersonIsAVerb) {
    const ReplyCase cases[] = {
        {"About 10% of bulbs fail to flower. If I plant 20, what is the probability exactly 3 fail to flower?", "SOLVED",
         "binomial_exactly", R"({"n":20,"k":3,"p":0.1})"},
        {"10% of the bulbs made at plant 4 fail. In a box of 25 bulbs, what is the probability exactly 3 fail?",
         "SOLVED", "binomial_exactly", R"({"n":25,"k":3,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "returned within 14 days. For 60 orders": beside a span of time the bare
// whole number is the count of trials; the span stays unread, so the reply
// still asks.
TEST(AskDistributions, BareCountBesideATimeSpanCountsTrials) {
    const ReplyCase cases[] = {
        {"About one in four orders is returned within 14 days. For 60 orders, find the mean and standard deviation of the number returned.",
         "NEEDS_INPUT", "binomial_mean_sd", R"({"n":60,"p":0.25})"},
        {"About one in four orders is returned. For 60 orders, find the mean and standard deviation of the number returned.",
         "SOLVED", "binomial_mean_sd", R"({"n":60,"p":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "follows Po(4)", "is distributed B(20, 0.1)": a family's short name after
// a word saying the variable follows it, as after "~"; elsewhere "po" or "b"
// stays a plain word.
TEST(AskDistributions, ShortFamilyNameAfterFollows) {
    const ReplyCase cases[] = {
        {"The number of texts per hour follows Po(3.5). Find the probability of exactly 2 texts.", "SOLVED",
         "poisson_exactly", R"({"lam":3.5,"k":2})"},
        {"The number of faulty fuses in a box follows B(12, 0.05). Find the probability that at most 1 is faulty.",
         "SOLVED", "binomial_at_most", R"({"n":12,"k":1,"p":0.05})"},
        {"X ~ Po(2.5). Find P(X = 4).", "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "0.02 per metre ... a 150 m cable": a length by its symbol is the rate's
// own unit, so the mean count is the rate times the length.
TEST(AskDistributions, LengthSymbolIsTheRatesUnit) {
    const ReplyCase cases[] = {
        {"Faults occur at a mean rate of 0.02 per metre. What is the probability that a 150 m cable has no more than 2 faults?",
         "SOLVED", "poisson_at_most", R"({"lam":3.0,"k":2})"},
        {"Cracks occur at 0.3 per km along the pipeline. What is the probability of exactly 1 crack in a 5 km section?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "normal with mean 40 and variance 9": a normal's or a sample mean's
// standard deviation is the square root of a stated variance, written well or
// misspelt; beside a stated standard deviation, or as N(40, 9), it is not guessed.
TEST(AskDistributions, VarianceGivesTheNormalSpread) {
    const ReplyCase cases[] = {
        {"X is normal with mean 40 and variance 9. Find the probability that X exceeds 43.", "SOLVED",
         "normal_probability_above", R"({"x":43,"mu":40,"sigma":3.0})"},
        {"chance X is less than 35 when X is normal with mean 40 and varience 9", "SOLVED", "normal_probability_below",
         R"({"x":35,"mu":40,"sigma":3.0})"},
        {"Population mean 60, population variance 144, sample of 16. Probability the sample mean is below 57?", "SOLVED",
         "sample_mean_probability_below", R"({"x":57,"mu":60,"sigma":12.0,"n":16})"},
        {"X is normal with mean 40 and standard deviation 3. Find the probability that X exceeds 43.", "SOLVED",
         "normal_probability_above", R"({"x":43,"mu":40,"sigma":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* near = "X ~ N(40, 9). Find P(X > 43).";
    const json::Value r = answer_question(statistics_model(), near);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << near << "\n" << json::write(r);
}

}  // namespace
}  // namespace qv::stats
