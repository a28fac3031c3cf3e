// How the question reader reads trials: the trial a first success comes on,
// ordinals, fair dice and coins, and decks of cards.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "The first sale comes on the 9th call" waits for one success, the
// geometric case; a count of successes to wait for is the negative binomial.
TEST(Trials, AFirstSuccessOnATrialIsGeometric) {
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

// "Each day carries a 0.4% risk ... in the next 30 days": a chance stated for
// each unit makes the count of units asked about the number of trials.
TEST(Trials, AChanceForEachUnitMakesTheUnitsTrials) {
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

// A deck of 52 cards holds 4 of each rank and 13 of each suit: the cards
// counted name the successes, and "a 5-card hand" the cards drawn.
TEST(Trials, ADeckOfCardsKnowsItsRanksAndSuits) {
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

// With a die in the question, "a 5" or "the first 3" is the face counted,
// not a value; a count of rolls after "first" stays a count.
TEST(Trials, ADieFaceNamesTheOutcomeCounted) {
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

// "comes on exactly my 9th try", "from the 4th caller", "on call number 12":
// the trial is read through a word of stress, after "comes from", and as a
// noun numbered.
TEST(Trials, TrialSaidWithStressOrNumbered) {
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

// "on or before the 4th penalty": the trial a cumulative chance of the first
// success runs to is the trial number, and the cumulative chance is asked;
// "before the 4th" alone and "by the 4th" are not read as that trial.
TEST(Trials, OnOrBeforeATrialIsItsCumulativeChance) {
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

// "P(at least one fault in 40 runs)": the count of trials after the chance
// words is no chance of one trial; the percentage stated is. A bound number
// ("at least 6") is still no count of trials of this capability.
TEST(Trials, TrialCountAfterChanceWordsIsNoChance) {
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

// "returned within 14 days. For 60 orders": beside a span of time the bare
// whole number is the count of trials; the span stays unread, so the reply
// still asks.
TEST(Trials, BareCountBesideATimeSpanCountsTrials) {
    const ReplyCase cases[] = {
        {"About one in four orders is returned within 14 days. For 60 orders, find the mean and standard deviation of the number returned.",
         "NEEDS_INPUT", "binomial_mean_sd", R"({"n":60,"p":0.25})"},
        {"About one in four orders is returned. For 60 orders, find the mean and standard deviation of the number returned.",
         "SOLVED", "binomial_mean_sd", R"({"n":60,"p":0.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The times a coin or die was thrown are the sample and the count of one
// face the successes; a face count above the throws is read as neither.
TEST(Trials, ThrowsAndFaceCountOfAProportionTest) {
    const ReplyCase cases[] = {
        {"A coin was flipped 250 times and gave 140 heads. Is it different from a fair coin? One-proportion z-test.",
         "SOLVED", "proportion_z_test", R"({"x":140,"n":250,"p0":0.5,"alternative":"two-sided"})"},
        {"One-proportion z-test: a die was rolled 180 times and a six came up 41 times; is the chance of a six "
         "above 0.2?",
         "SOLVED", "proportion_z_test", R"({"x":41,"n":180,"p0":0.2,"alternative":"greater"})"},
        {"A coin is tossed 12 times. Find the probability of exactly 5 heads.", "NEEDS_INPUT", "binomial_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "One-proportion z-test: I tossed a coin 20 times and got 25 heads.");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Ordinals written as words count like "4th" for the trial and the
// successes required; "the first success" stays the geometric case.
TEST(Trials, OrdinalsWrittenAsWords) {
    const ReplyCase cases[] = {
        {"Each shot hits with probability 0.3. What is the probability that the first hit comes on the fourth shot?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
        {"Each call connects with probability 0.3. Probability that the second connection happens on the sixth "
         "call?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.3,"n":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Trials counted up to the first miss or failure, where only the chance of
// the other outcome is stated: the reply asks rather than count the wrong
// event. Where the chance of that event is stated, it is read as usual.
TEST(Trials, AFailureCountedWithTheChanceOfTheOtherOutcome) {
    const ReplyCase cases[] = {
        {"A basketball player's free throws go in with probability 0.7. What is the probability that her first miss "
         "comes on the 3rd shot?",
         "NEEDS_INPUT", "geometric_probability", nullptr},
        {"A player makes 70% of free throws. Probability the first miss is on the third attempt?", "NEEDS_INPUT",
         "geometric_probability", nullptr},
        {"Each shot misses with probability 0.3. What is the probability that the first miss comes on the 4th shot?",
         "SOLVED", "geometric_probability", R"({"p":0.3,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A fair die's faces 1 to N, each with chance 1/N, are the values and the
// probabilities of a random variable the question does not write out.
TEST(Trials, TheFacesOfAFairDie) {
    const ReplyCase cases[] = {
        {"Expected value and variance of the score on a fair die", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3,4,5,6],"p":[0.16666666666666666,0.16666666666666666,0.16666666666666666,)"
         R"(0.16666666666666666,0.16666666666666666,0.16666666666666666]})"},
        {"expected value of one roll of a fair 8-sided die", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3,4,5,6,7,8],"p":[0.125,0.125,0.125,0.125,0.125,0.125,0.125,0.125]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at the 6th purchase", "in the 5th attempt": the trial an ordinal names
// after "at" or "in", as after "on"; a count of the other outcome still
// leaves which chance is meant open.
TEST(Trials, TrialOrdinalsAfterAtOrIn) {
    const ReplyCase cases[] = {
        {"A vending machine gives the wrong change 10% of the time. What is the chance the first wrong change "
         "happens at the 6th purchase?",
         "SOLVED", "geometric_probability", R"({"p":0.1,"k":6})"},
        {"Each free throw goes in with probability 0.8. Find the probability that her 3rd basket comes at her 4th "
         "attempt.",
         "SOLVED", "negative_binomial_probability", R"({"r":3,"p":0.8,"n":4})"},
        {"Each free throw goes in with probability 0.8. Find the probability that the second miss comes in the 5th "
         "attempt.",
         "NEEDS_INPUT", "negative_binomial_probability", R"({"r":2,"p":0.8,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(X = 3)" for the trial of the first success names that trial; a
// statement that gives a chance ("P(X = 2) = 0.21") asks for nothing.
TEST(Trials, TheTrialWrittenInProbabilityNotation) {
    const ReplyCase cases[] = {
        {"geometric, p = 0.25, P(X = 3) where X is the trial of the first success", "SOLVED", "geometric_probability",
         R"({"p":0.25,"k":3})"},
        {"geometric distribution with p = 0.1. Find P(X = 6) = ?", "SOLVED", "geometric_probability",
         R"({"p":0.1,"k":6})"},
        {"Geometric(p = 0.3): P(X = 2) = 0.21, so what is P(X = 4)?", "NEEDS_INPUT", "geometric_probability",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on trial 9", "on toss 3": a trial written by its noun and a plain number,
// with an ordinal before it for the successes required.
TEST(Trials, TrialsWrittenAsNounAndNumber) {
    const ReplyCase cases[] = {
        {"negative binomial: the 3rd success is on trial 9, p = 0.4", "SOLVED", "negative_binomial_probability",
         R"({"r":3,"p":0.4,"n":9})"},
        {"geometric, p = 0.5, first head on toss 3", "SOLVED", "geometric_probability", R"({"p":0.5,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts of trials of a fair coin or die are binomial: with no word of a rate
// a Poisson reading beside a complete binomial one has no mean to take. A
// rate stated keeps the Poisson reading.
TEST(Trials, TrialsOfAFairCoinOrDieAreNoPoissonCount) {
    const ReplyCase cases[] = {
        {"What is the chance of rolling exactly two sixes in eight rolls of a fair die?", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":2,"p":0.16666666666666666})"},
        {"at most 4 heads in 12 flips of a fair coin", "SOLVED", "binomial_at_most", R"({"n":12,"k":4,"p":0.5})"},
        {"Calls arrive at 2 per hour. What is the probability of exactly 3 calls in an hour?", "SOLVED",
         "poisson_exactly", R"({"lam":2,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A fair die or coin keeps its chance when a word of its kind stands
// between ("a fair six-sided die", "a fair standard die").
TEST(Trials, FairObjectWithAWordOfItsKind) {
    const ReplyCase cases[] = {
        {"A fair six-sided die is thrown 10 times. What is the probability of exactly 2 fours?", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":2,"p":0.16666666666666666})"},
        {"A fair standard die is rolled 6 times; find the probability of at most 1 six.", "SOLVED", "binomial_at_most",
         R"({"n":6,"k":1,"p":0.16666666666666666})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// On which trial a success comes is the negative binomial's question, even
// when the trial is "exactly" the one named; a count of successes in a fixed
// number of trials is the binomial's.
TEST(Trials, OrdinalSuccessOnAnOrdinalTrialIsNotBinomial) {
    const ReplyCase cases[] = {
        {"p = 0.3 per trial, trials independent. P(2nd success occurs on exactly the 5th trial) = ?", nullptr,
         "negative_binomial_probability", R"({"r":2,"p":0.3,"n":5})"},
        {"Each call makes a sale with probability 0.2, independently. What is the probability that the 2nd sale "
         "comes on the 6th call?",
         "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.2,"n":6})"},
        {"Each call makes a sale with probability 0.2. What is the probability of exactly 2 sales in 6 calls?",
         "SOLVED", "binomial_exactly", R"({"n":6,"k":2,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Is the die fair?" beside its counts asks for a fit to equal chances; a
// fair coin asked of without counts is no such question.
TEST(Trials, IsTheDieFairBesideItsCountsIsRead) {
    const ReplyCase cases[] = {
        {"We rolled a die 90 times: 12, 17, 14, 19, 13, 15. Is the die fair?", nullptr, "chi_square_goodness_of_fit",
         R"({"observed":[12,17,14,19,13,15]})"},
        {"Is the coin in my pocket fair?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A coin asked to be fair is tested against one half; a die's sixes against
// one in six. A level is no share to test against; a fair coin's chance of a
// count is still a binomial probability.
TEST(Trials, FairnessOfACoinOrADieIsTested) {
    const ReplyCase cases[] = {
        {"58 heads in 100 tosses: is the coin fair?", "SOLVED", "proportion_z_test", R"({"x":58,"n":100,"p0":0.5})"},
        {"I tossed a coin 80 times and got 49 heads. Is the coin fair at the 5% level?", "SOLVED", "proportion_z_test",
         R"({"x":49,"n":80,"p0":0.5})"},
        {"A die was rolled 240 times and a six came up 52 times. Test whether the die is fair.", "SOLVED", "proportion_z_test",
         R"({"x":52,"n":240,"p0":0.16666666666666666})"},
        {"What is the probability of exactly 58 heads in 100 tosses of a fair coin?", "SOLVED", "binomial_exactly", R"({"n":100,"k":58,"p":0.5})"},
        // The counts of every face are fitted to equal chances.
        {"I rolled a die 120 times: ones 15, twos 22, threes 18, fours 26, fives 17, sixes 22. I think it's loaded. Can you test "
         "whether it is a fair die?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[15,22,18,26,17,22]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "on the 6th call and not before": at the clause's end, after the trial an
// ordinal names, the phrase restates a first success there. "not before the
// 6th call" names a bound and stays doubted.
TEST(Trials, NotBeforeRestatesTheTrialOfSuccess) {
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

// "my first catch comes on my 5th cast": the trial the first success comes
// on is the geometric case; "the first 5 casts" counts trials and keeps the
// chance of at least one.
TEST(Trials, FirstSuccessOnANumberedTrial) {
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
TEST(Trials, FairDeviceIsNoAskedWord) {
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
TEST(Trials, TrialNumberWrittenWithAMark) {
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

// "the first one who signs is the 4th person I meet", "the 6th jar I open":
// the trial a first success comes on, told by its number, is the geometric
// case, and the thing numbered asks for nothing. "at least once in 6 tries"
// is still a chance of at least one.
TEST(Trials, FirstSuccessOnTheNthThingMet) {
    const ReplyCase cases[] = {
        {"About 1 in 5 people I stop on the street sign my petition. What is the chance that the first one who signs "
         "is the 4th person I stop?",
         "SOLVED", "geometric_probability", R"({"p":0.2,"k":4})"},
        {"Roughly 10% of the jam jars at the fete have a prize under the lid. What's the chance that the first prize "
         "I find is in the 6th jar I open?",
         "SOLVED", "geometric_probability", R"({"p":0.1,"k":6})"},
        // Near miss.
        {"About 1 in 5 people I stop sign my petition. What is the chance that at least one of the 6 people I stop "
         "signs?",
         "SOLVED", "probability_at_least_one", R"({"p":0.2,"n":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the first stray I find is the 7th": a verb after its own subject, before
// the thing's "is", tells the story; "can you find" still asks.
TEST(Trials, VerbOfTheStoryAfterItsSubject) {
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

// "first goal is at 4 shot", "happen in 6th try": learners of English leave
// out the article or the ordinal's ending; a singular trial noun after the
// number still says which trial. "in 4 shots" counts the shots.
TEST(Trials, TrialSaidWithoutItsArticle) {
    const ReplyCase cases[] = {
        {"the chance to hit the target is 0.35 each shot, what is probability first hit is at 4 shot", "SOLVED",
         "geometric_probability", R"({"p":0.35,"k":4})"},
        {"chance of success is 0.4 each try, what probability the 2nd success happen in 6th try", "SOLVED",
         "negative_binomial_probability", R"({"r":2,"p":0.4,"n":6})"},
        {"a salesman sells on a call with probability 0.15. what is chance first sale come on 5th call?", "SOLVED",
         "geometric_probability", R"({"p":0.15,"k":5})"},
        {"A player scores with probability 0.35 on each shot. What is the probability she scores exactly 2 times "
         "in 4 shots?",
         "SOLVED", "binomial_exactly", R"({"n":4,"k":2,"p":0.35})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "he take train 12 time.": the singular of "times" ends the clause of a
// count of trials; "miss at most 1 time" is the bound, not the trials.
TEST(Trials, TimesWrittenInTheSingular) {
    const ReplyCase cases[] = {
        {"my brother miss the train with probability 0.1. he take train 12 time. what is chance he miss at most 1 "
         "time?",
         "SOLVED", "binomial_at_most", R"({"n":12,"k":1,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
