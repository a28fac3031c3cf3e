// How the question reader reads chances: everyday names of a probability, a
// chance per trial, shares at one end of a distribution and odds.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Getting at least one head", "at least one success in 30 tries", "with prob
// 0.02": ways of asking for the chance of at least one occurrence.
TEST(Chances, AtLeastOneOccurrenceAskedInEverydayWords) {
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

// "What's the chance the sample mean comes out under 496 g": the everyday
// words for a probability ask for it as the word itself does, and a
// comparison sign after the sample mean's symbol says the tail.
TEST(Chances, AChanceOfASampleMeanIsItsProbability) {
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
TEST(Chances, AValueForAShareIsTheInverseNormal) {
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
TEST(Chances, AnAverageIsNotReadAsOneValue) {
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

// "At least one" said in words over a number of trials is the chance of at
// least one occurrence, never a binomial bound of 1; written as a digit it
// may be a binomial bound.
TEST(Chances, AtLeastOneInWordsIsNotABinomialBound) {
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
TEST(Chances, AShareAtOneEndAsksForItsCutOff) {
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

// "The chance a light bulb fails is 0.2": a plain fraction below one that no
// input's words fit is the chance of the one probability input left open,
// as a lone percentage is; an average or a rate is not.
TEST(Chances, LoneFractionIsTheChanceOfATrial) {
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

// A normal question without its SD or its mean is the normal tail it asks
// for, needing the missing input, not a reading that needs more inputs still
// (a sample mean without a sample, a range with one end).
TEST(Chances, NormalTailWithAnInputMissing) {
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
TEST(Chances, CountBoundIsNoChance) {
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

// "the weight below which 5% lie", "the height above which 10% lie", "95% of
// runs finish before it": a share said to lie beyond the value asked for is
// the cumulative probability of the inverse normal, not a value of the
// variable; a share asked for below a stated value is still a probability.
TEST(Chances, ShareBeyondTheAskedValueIsAPercentile) {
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

// Everyday names of a probability ("chance", "how likely", "what fraction",
// "what proportion", a misspelt "probabilty") ask for the main result where that is a probability.
TEST(Chances, EverydayNamesOfAProbability) {
    using Case = ReplyCase;
    const Case cases[] = {
        {"A machine fills bags with a mean of 500 g and an SD of 6 g (normal). What fraction of bags weigh between "
         "490 and 510 g?",
         "SOLVED", "normal_probability_between", R"({"a":490,"b":510,"mu":500,"sigma":6})"},
        {"probabilty of exactly 3 successes in 10 trials with p=0.4", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":3,"p":0.4})"},
        {"how likely is it to get exactly 3 successes in 10 trials with p = 0.4?", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":3,"p":0.4})"},
        // "am" in "how likely am I" is a verb, no symbol of the asked quantity.
        {"I play 10 independent rounds, winning each with probability 0.3. How likely am I to win exactly 4 of the "
         "10 rounds?",
         "SOLVED", "binomial_exactly", R"({"n":10,"k":4,"p":0.3})"},
        {"Reaction times are normally distributed with mean 250 ms and standard deviation 30 ms. What proportion of "
         "reactions take more than 300 ms?",
         "SOLVED", "normal_probability_above", R"({"x":300,"mu":250,"sigma":30})"},
        // A clause after the setting may open with the probability and its event.
        {"normal distribution with mean 70 and standard deviation 8, probability that X is below 60", "SOLVED",
         "normal_probability_below", R"({"x":60,"mu":70,"sigma":8})"},
        // The event's subject is the user's own word, whatever else it names.
        {"Waiting times at a campus cafe are normally distributed with mean 6 minutes and standard deviation 2 "
         "minutes. What is the probability that a student waits between 5 and 9 minutes?",
         "SOLVED", "normal_probability_between", R"({"a":5,"b":9,"mu":6,"sigma":2})"},
        // A chance with no numbers is no question of this model.
        {"What is the chance of rain tomorrow?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const Case& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Odds of one in a whole number are the chance of the event on one trial;
// "exactly 1 in 10" still counts successes.
TEST(Chances, OddsOfOneInAWholeNumber) {
    const ReplyCase cases[] = {
        {"A valve sticks with a chance of 1 in 250 on each cycle. What is the probability it sticks at least once "
         "in 100 cycles?",
         "SOLVED", "probability_at_least_one", R"({"p":0.004,"n":100})"},
        {"A shipment has one in twenty items damaged. If 10 items are checked, what is the probability exactly 1 in "
         "10 is damaged?",
         "NEEDS_INPUT", "binomial_exactly", R"({"k":1,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share at one end of a distribution is the cumulative probability to the
// left of its cut-off: the share at the bottom, one minus it at the top. Words
// that name no end ("fastest" of times) place nothing.
TEST(Chances, SharesAtOneEndOfADistribution) {
    const ReplyCase cases[] = {
        {"Parcel weights are normal with mean 2.4 kg and sd 0.3 kg. Find the inverse normal cutoff for the heaviest 5 "
         "percent.",
         "SOLVED", "inverse_normal", R"({"p":0.95,"mu":2.4,"sigma":0.3})"},
        {"Inverse normal: mean 80, standard deviation 6, the lowest 15% of scores. What is the cutoff?", nullptr,
         "inverse_normal", R"({"p":0.15,"mu":80,"sigma":6})"},
        {"Inverse normal for the top 2.5% of a normal distribution with mean 500 and standard deviation 100.", nullptr,
         "inverse_normal", R"({"p":0.975,"mu":500,"sigma":100})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "Fastest" is the lowest of times and the highest of speeds: no share is placed.
    const json::Value r = answer_question(statistics_model(),
                                          "Inverse normal: lap times have mean 50 s and sd 6 s. Where does the fastest "
                                          "10% begin?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// The chance of falling outside two values is not the chance of falling
// between them.
TEST(Chances, TheChanceOutsideTwoValuesIsNotTheChanceBetween) {
    for (const char* q : {
             "Bottle fills are normal with mean 500 ml and SD 4 ml. What share of bottles fall outside 495 to 505 ml?",
             "Rod lengths are normally distributed, mean 20.1 cm, sd 0.2 cm; the limits are 19.8 and 20.4 cm. How many "
             "rods in a thousand are out of tolerance?",
         }) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
    expect_reply("Bottle fills are normal with mean 500 ml and SD 4 ml. What share of bottles fall between 495 and 505 ml?",
                 "SOLVED", "normal_probability_between", R"({"a":495,"b":505,"mu":500,"sigma":4})");
}

// "What are the odds ..." is how people ask for a chance; the odds ratio is
// a result of its own and names no probability.
TEST(Chances, TheOddsOfAnEventAreItsChance) {
    const ReplyCase cases[] = {
        {"Texts arrive at about 2.5 per hour (Poisson). What are the odds I get at most 1 in the next hour?", "SOLVED",
         "poisson_at_most", R"({"lam":2.5,"k":1})"},
        {"Bulb life is exponential with mean 800 hours. What are the odds a bulb fails within 200 hours?", "SOLVED",
         "exponential_probability_below", R"({"x":200,"mean":800})"},
        {"Texts arrive at about 2.5 per hour (Poisson). What are the odds ratio for at most 1 in the next hour?",
         "NEEDS_INPUT", "poisson_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance stated for an event's failure while the question counts the event
// itself may be the chance of either; the same event on both sides is read.
TEST(Chances, AnEventAndItsFailure) {
    const ReplyCase cases[] = {
        {"Each bulb fails to light with probability 0.05. Of 20 bulbs, what is the probability that at least 18 light?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"Each bulb fails to light with probability 0.05. In a box of 20, what is the probability that exactly 2 fail "
         "to light?",
         "SOLVED", "binomial_exactly", R"({"n":20,"k":2,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Fractions written with a slash are chances where a list holds
// probabilities, and each list keeps its place in the question's order.
TEST(Chances, ChancesWrittenAsFractions) {
    const ReplyCase cases[] = {
        {"Y takes 0, 5, 10 with probabilities 1/2, 1/4, 1/4. Find E(Y) and Var(Y).",
         "SOLVED", "discrete_random_variable", R"({"x":[0,5,10],"p":[0.5,0.25,0.25]})"},
        {"A wheel pays 1, 3, 9 dollars with probabilities 3/8, 1/4 and 3/8. Expected value and variance?", "SOLVED",
         "discrete_random_variable", R"({"x":[1,3,9],"p":[0.375,0.25,0.375]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance stated for one outcome and asked about the other ("makes 90% of
// her free throws ... misses at least one") is not the stated chance; a
// chance stated for the failing outcome itself reads as it stands.
TEST(Chances, AChanceAskedAboutTheOtherOutcome) {
    const ReplyCase cases[] = {
        {"A goalkeeper saves 30% of shots. Over 6 shots, what is the probability he fails at least once?",
         "NEEDS_INPUT", "probability_at_least_one", R"({"p":0.3,"n":6})"},
        {"An archer hits the target 90% of the time. She shoots 4 arrows. What is the probability she misses at "
         "least one?",
         "NEEDS_INPUT", "probability_at_least_one", R"({"p":0.9,"n":4})"},
        {"Each of 7 pumps fails on a given day with probability 0.02, independently. What is the probability that at "
         "least one fails?",
         "SOLVED", "probability_at_least_one", R"({"p":0.02,"n":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at least one" said in words over trials is the chance of at least one
// occurrence: the binomial bound is filled with no other number instead.
TEST(Chances, AtLeastOneInWordsFillsNoOtherBound) {
    const json::Value r = answer_question(statistics_model(),
                                          "We run 7 depots and this week shipped 15 pallets. Each pallet independently "
                                          "has a 3.5% chance of arriving damaged. What is the probability that at least "
                                          "one pallet arrives damaged?");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && r.get("capability").as_string() == "binomial_at_least")
        << json::write(r);
}

// A chance written as a fraction beside a word of chance ("p = 1/6", "with
// probability 1/4") is read as its value; "45/120" without one stays a count
// of a total.
TEST(Chances, FractionBesideAWordOfChanceIsTheChance) {
    const ReplyCase cases[] = {
        {"mean and sd of a binomial with n = 36 and p = 1/6", "SOLVED", "binomial_mean_sd", R"({"n":36,"p":0.16666666666666666})"},
        {"Each of 10 seeds sprouts with probability 1/4. What is the probability that exactly 3 sprout?", "SOLVED",
         "binomial_exactly", R"({"n":10,"k":3,"p":0.25})"},
        {"2-prop z test: 45/120 vs 30/115", "SOLVED", "two_proportion_z_test", R"({"x1":45,"n1":120,"x2":30,"n2":115})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A share beyond the value asked, said in other ways: "exceeded only 10% of
// the time", "below what time do 80% fall". A stated value keeps the forward
// chance.
TEST(Chances, ShareBeyondTheAskedValueInOtherWords) {
    const ReplyCase cases[] = {
        {"Wind speeds on a ridge are roughly normal with mean 30 km/h and standard deviation 7 km/h. What wind speed "
         "is exceeded only 10% of the time?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":30,"sigma":7})"},
        {"Commute times are normally distributed with a mean of 35 minutes and a standard deviation of 6 minutes. "
         "Below what time do 80% of commutes fall?",
         "SOLVED", "inverse_normal", R"({"p":0.8,"mu":35,"sigma":6})"},
        {"Commute times are normally distributed with a mean of 35 minutes and a standard deviation of 6 minutes. "
         "Above what time do 20% of commutes fall?",
         "SOLVED", "inverse_normal", R"({"p":0.8,"mu":35,"sigma":6})"},
        {"Wind speeds on a ridge are roughly normal with mean 30 km/h and standard deviation 7 km/h. What proportion "
         "of the time is the wind above 40 km/h?",
         "SOLVED", "normal_probability_above", R"({"x":40,"mu":30,"sigma":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a 0.7 chance", "P(a long event) = ..." and the P of a long chance asked:
// the chance on one trial and the chance asked, written in full.
TEST(Chances, ChanceWrittenAsADecimalOrAtLength) {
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

// A centre and a spread said in everyday words ("spread 4 ml"), with a share
// past a value asked, are the normal curve's; the average of several is a
// sample mean's, and a tolerance beside them asks how capable the process is.
TEST(Chances, ACentreAndAnEverydaySpreadAskTheNormalCurve) {
    const ReplyCase cases[] = {
        {"Bottle fills average 330 ml, spread 4 ml. What share of bottles hold less than 325 ml?", "SOLVED",
         "normal_probability_below", R"({"x":325,"mu":330,"sigma":4})"},
        {"Bottle fills average 330 ml, spread 4 ml. What is the chance the average of 16 bottles is below 328 ml?",
         "SOLVED", "sample_mean_probability_below", R"({"x":328,"mu":330,"sigma":4,"n":16})"},
        {"Bottle fills average 330 ml, spread 4 ml, and the tolerance is 320 to 340 ml. How capable is the line of "
         "meeting the tolerance?",
         "SOLVED", "process_capability", R"({"mu":330,"sigma":4,"lsl":320,"usl":340})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
