// How the question reader reads times and rates: events per stretch of time, the
// stretch asked about, a mean count said on average, and exponential waits.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A count at a steady rate, per a stretch written with its length, or with
// its number spelled out, is the Poisson setting whether or not it is named.
// A chance per trial is not, and a bare letter leaves the family open.
TEST(TimesAndRates, RateSaidInWordsIsPoisson) {
    const ReplyCase cases[] = {
        {"A bakery sells on average 4.1 wedding cakes each month, orders coming independently at a constant rate. "
         "What is the probability that at least 7 wedding cakes are ordered next month?",
         "SOLVED", "poisson_at_least", R"({"lam":4.1,"k":7})"},
        {"the bus depot gets an average of seven breakdown reports an hour. probability of three or fewer reports in "
         "the next hour?",
         "SOLVED", "poisson_at_most", R"({"lam":7,"k":3})"},
        {"Potholes appear at an average of 1.4 per 5 km of road. What is the probability of at most 2 potholes on a "
         "5 km stretch?",
         "SOLVED", "poisson_at_most", R"({"lam":1.4,"k":2})"},
        {"I hear an owl on average 0.6 times per evening. What's the chance I hear one or more this evening?", "SOLVED",
         "poisson_at_least", R"({"lam":0.6,"k":1})"},
        // A chance per day is a trial's, not a rate.
        {"A machine jams with probability 0.03 per day. Over 20 days, what is the probability it jams at least once?",
         "NEEDS_INPUT", "probability_at_least_one", nullptr},
        {"Each ticket has a 1 in 6 chance of winning a prize. If I buy 4 tickets, what is the probability I win at "
         "least once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.16666666666666666,"n":4})"},
        // The letter alone is the exponential's rate too.
        {"λ = 3, P(X ≤ 2) = ?", "NEEDS_INPUT", "poisson_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean count of things in each unit ("on average 2.8 currants each") is a
// Poisson mean, and a bound on a count ("at most 1 currant") is not a wait:
// the exponential is not solved for it.
TEST(TimesAndRates, ABoundOnACountIsPoissonNotExponential) {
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

// A question that names an exponential time and no Poisson count asks how
// long something lasts; one that names a Poisson count keeps that reading.
TEST(TimesAndRates, AnExponentialTimeIsNotAPoissonCount) {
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

// "Arrive at an average rate of 4 per hour": a count of events per unit of
// time is an exponential wait's rate, even beside "average".
TEST(TimesAndRates, EventsPerUnitOfTimeAreTheRate) {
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

// "on average 6 every hour", "about 20 a day": a count of events said for
// one unit of time is the rate, though "average" stands beside it. The number
// after "every" ("one every 5 minutes") is the mean wait, and so is a mean
// said with its unit of time.
TEST(TimesAndRates, ACountForOneUnitOfTimeIsTheRate) {
    const ReplyCase cases[] = {
        {"Orders reach the warehouse at random, on average 6 every hour. What is the probability that the gap "
         "before the next order is longer than 0.5 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":0.5,"rate":6})"},
        {"Lorries pull into the depot at random, about 3 each hour on average, with exponential gaps. What is the "
         "chance the next one comes within 0.2 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":0.2,"rate":3})"},
        {"Lorries pull into the depot at random, on average one every 20 minutes, with exponential gaps. What is "
         "the chance the next one comes within 5 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":5,"mean":20})"},
        {"Orders reach the warehouse on average every 10 minutes, with exponential gaps. What is the probability "
         "that the gap before the next one is longer than 25 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":25,"mean":10})"},
        {"Orders reach the warehouse at random, on average 6 every hour. What is the probability of exactly 4 "
         "orders in the next hour?",
         nullptr, "poisson_exactly", R"({"lam":6,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "4 calls per 15 minutes ... in the next 15 minutes": a rate over a counted
// stretch is the Poisson mean of that stretch, scaled to the stretch asked.
TEST(TimesAndRates, PoissonRatePerCountedStretch) {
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
TEST(TimesAndRates, PoissonMeanSaidOnAverage) {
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
TEST(TimesAndRates, PoissonNoneOfCountedEvents) {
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

// "0.02 per metre ... a 150 m cable": a length by its symbol is the rate's
// own unit, so the mean count is the rate times the length.
TEST(TimesAndRates, LengthSymbolIsTheRatesUnit) {
    const ReplyCase cases[] = {
        {"Faults occur at a mean rate of 0.02 per metre. What is the probability that a 150 m cable has no more than 2 faults?",
         "SOLVED", "poisson_at_most", R"({"lam":3.0,"k":2})"},
        {"Cracks occur at 0.3 per km along the pipeline. What is the probability of exactly 1 crack in a 5 km section?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A time said again in brackets in another unit is one time: the one in the
// unit of the question's other times is the time asked about. In one unit
// only, or with no other time to tell by, nothing is guessed.
TEST(TimesAndRates, TimeRestatedInBracketsIsOneTime) {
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

// A failure rate told as a count over a round stretch of time ("4 per
// million hours", "2 failures per 10,000 operating hours") is the count
// divided by the stretch; a rate per one unit stays as it is.
TEST(TimesAndRates, FailureRateAsCountPerStretch) {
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

// A Poisson mean is the stated rate over the stretch asked about, its length
// written in digits or words; a stretch in another unit of a fixed length
// converts to the rate's unit, a month or a year does not.
TEST(TimesAndRates, RatesOverAStretch) {
    const ReplyCase cases[] = {
        {"Buses arrive at 3 per hour on average (Poisson). Probability that exactly 5 buses arrive in a 2-hour "
         "window?",
         "SOLVED", "poisson_exactly", R"({"lam":6.0,"k":5})"},
        {"Flaws occur at 0.1 per metre of cable (Poisson). Probability of exactly 1 flaw in 3 metres?", "SOLVED",
         "poisson_exactly", R"({"lam":0.3,"k":1})"},
        {"A shop gets 8 customers an hour on average, Poisson. What is the probability of exactly 4 customers in the "
         "next hour?",
         "SOLVED", "poisson_exactly", R"({"lam":8,"k":4})"},
        {"Buses arrive at 3 per hour on average (Poisson). Probability that exactly 2 buses arrive in 30 minutes?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":2})"},
        {"Faults are logged at random at 4 per day. What is the chance of exactly 10 faults over a three-day "
         "weekend?",
         "SOLVED", "poisson_exactly", R"({"lam":12.0,"k":10})"},
        {"Orders come in at 5 per minute on average. Probability of exactly 4 orders in any given minute?", "SOLVED",
         "poisson_exactly", R"({"lam":5,"k":4})"},
        {"Requests reach the server at 2 per second. What is the probability of exactly 100 requests in a minute?",
         "SOLVED", "poisson_exactly", R"({"lam":120.0,"k":100})"},
        {"Complaints come in at 6 per day (Poisson). Find the probability of at most 1 complaint in a 4-hour shift.",
         "SOLVED", "poisson_at_most", R"({"lam":1.0,"k":1})"},
        {"A clinic sees 2 walk-ins per hr, Poisson. Chance of at least 3 walk-ins in 90 min?", "SOLVED",
         "poisson_at_least", R"({"lam":3.0,"k":3})"},
        {"Storms hit the coast at 2 per month (Poisson). Probability of exactly 1 storm in a week?", "NEEDS_INPUT",
         "poisson_exactly", R"({"k":1})"},
        {"Calls come at 3 per hour, Poisson. The desk is staffed 8 hours a day. Probability of exactly 2 calls in "
         "20 minutes?",
         "NEEDS_INPUT", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Events counted at a rate ("6 customers per hour") are what the Poisson
// family counts, with the events named between the number and "per".
TEST(TimesAndRates, ARateOfNamedEventsSaysPoisson) {
    const ReplyCase cases[] = {
        {"A shop sees an average of 6 customers per hour. What is the probability that at least 9 customers come in "
         "an hour?",
         "SOLVED", "poisson_at_least", R"({"lam":6,"k":9})"},
        {"A shop sees an average of 6 customers each hour. What is the probability that at least 9 customers come in "
         "an hour?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stretch of time written as one word with its count in letters ("a
// three-hour window") multiplies a rate in the same unit; in another unit
// it is left open.
TEST(TimesAndRates, AStretchWrittenAsOneWord) {
    const ReplyCase cases[] = {
        {"Buses come at 4 per hour on average. Probability of at most 5 buses in a three-hour window?", "SOLVED",
         "poisson_at_most", R"({"lam":12.0,"k":5})"},
        {"Calls come in at 2 per minute. Chance of exactly 3 calls in a two-hour stretch?", "NEEDS_INPUT",
         "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean count per unit and a count of events asked without a wait or a
// lifetime are Poisson; a wait stays exponential.
TEST(TimesAndRates, CountsWithoutAWaitArePoisson) {
    const ReplyCase cases[] = {
        {"λ = 3, P(X ≤ 2) = ?", nullptr, "poisson_at_most", R"({"lam":3,"k":2})"},
        {"Our clinic averages 2.5 admissions per night. What is the probability of 4 or more tonight?", nullptr,
         "poisson_at_least", R"({"lam":2.5,"k":4})"},
        {"Buses come at a rate of 3 per hour. What is the probability the wait until the next bus is more than 0.5 hours?",
         nullptr, "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of events in a stretch of time, with the events named in a few
// words or the stretch after "a", is a Poisson rate; a count without a
// stretch of time says nothing of the family.
TEST(TimesAndRates, EventsCountedPerStretchOfTime) {
    const ReplyCase cases[] = {
        {"A call centre gets 4.2 dropped calls per hour. What is the probability of at most 2 in the next hour?",
         "SOLVED", "poisson_at_most", R"({"lam":4.2,"k":2})"},
        {"A shop sells 6 umbrellas a day on average. Probability of exactly 4 today?", "SOLVED", "poisson_exactly",
         R"({"lam":6,"k":4})"},
        {"A shop sells 6 umbrellas on average. Probability of exactly 4 today?", "NEEDS_INPUT", "poisson_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A rate per one unit of time with a time given in another unit is not
// solved as written; the same unit on both is.
TEST(TimesAndRates, ARateAndATimeInDifferentUnits) {
    const ReplyCase cases[] = {
        {"A pump fails at a constant rate of 0.1 per year. What is its reliability over 6 months?", "NEEDS_INPUT",
         "exponential_reliability", nullptr},
        {"Calls come in at a rate of 3 per hour, with exponential gaps. What is the probability that the wait for the "
         "next call is under 0.5 hours?",
         "SOLVED", "exponential_probability_below", R"({"x":0.5,"rate":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean below 1 with no rate in time, no average and no Poisson is each
// trial's chance: the binomial is read, and the Poisson is never solved from
// it; a rate in time still reads as a Poisson mean.
TEST(TimesAndRates, ChanceBelowOneIsNoPoissonMean) {
    const ReplyCase cases[] = {
        {"Our hatching rate is 0.9. We set nineteen eggs in the incubator. How likely is it that not fewer than "
         "seventeen hatch?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"Success rate of the procedure is 0.6; what is the probability that no more than fourteen of twenty "
         "succeed?",
         "SOLVED", "binomial_at_most", R"({"n":20,"k":14,"p":0.6})"},
        {"Faults occur at 0.7 per week. What is the probability of at least 3 faults in a week?", "SOLVED",
         "poisson_at_least", R"({"lam":0.7,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The exponential takes its rate or its mean: a reading with neither needs
// the rate, so a lone chance ("70% chance of rain") is no complete reading.
TEST(TimesAndRates, ExponentialNeedsRateOrMean) {
    const ReplyCase cases[] = {
        {"The chance of rain is 70%. What is the chance it stays dry?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Waiting times are exponential. What is the probability a wait exceeds 3 minutes?", "NEEDS_INPUT",
         "exponential_probability_above", R"({"x":3})"},
        {"Waiting times are exponential with mean 2 minutes. What is the probability a wait exceeds 3 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":3,"mean":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A part of a stated count ("15 deliveries ... 3 of them late") is a
// binomial count of trials; a Poisson reading of it is doubted.
TEST(TimesAndRates, APartOfAStatedCountIsNoPoissonCount) {
    const ReplyCase cases[] = {
        // Held back as the count of trials it is, still short of each one's chance.
        {"A courier makes 15 deliveries a day. What is the probability that exactly 3 of them are late?", "NEEDS_INPUT",
         "binomial_exactly", nullptr},
        {"Calls arrive at a rate of 12 per hour. What is the probability of exactly 2 calls in an hour?", "SOLVED", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean gap between events is the time between them: its tail is the
// exponential one, never a Poisson count of the minutes.
TEST(TimesAndRates, AGapBetweenEventsIsAnExponentialTime) {
    const ReplyCase cases[] = {
        {"Buses come with an average gap of 12 minutes between them. What is the chance I wait more than 15 minutes "
         "for the next one?",
         "SOLVED", "exponential_probability_above", R"({"x":15,"mean":12})"},
        // Near miss: a rate of events per hour is a Poisson count.
        {"Calls arrive at an average of 4 per hour. What is the probability of more than 6 calls in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":4,"k":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "lambda = 1.8 per 5-page chapter": the number after "per" sizes the stretch
// the mean is counted over; with no other stretch named, the chance is asked
// over that one. Another stretch, in words or with its own number, keeps the
// number in play.
TEST(TimesAndRates, NumberAfterPerSizesTheMean) {
    const ReplyCase cases[] = {
        {"Typos turn up at a Poisson rate, lambda = 1.8 per 5-page chapter. P(X >= 4)?", "SOLVED", "poisson_at_least",
         R"({"lam":1.8,"k":4})"},
        {"poisson, mean 2.2 calls per 15 min, P(at most 1 call)", "SOLVED", "poisson_at_most", R"({"lam":2.2,"k":1})"},
        // Another stretch asked: the mean over it is not the one stated.
        {"Calls arrive at a Poisson rate, lambda = 2.2 per 15 minutes. P(X >= 4) in half an hour?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
        {"Calls arrive at a Poisson rate, lambda = 2.2 per 15 minutes. P(X >= 4) over the next hour?", "NEEDS_INPUT",
         "poisson_at_least", nullptr},
        {"Flaws occur at a Poisson rate of 1.5 per 10 metres. P(at least 3 flaws in 25 metres)?", "SOLVED",
         "poisson_at_least", R"({"lam":3.75,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "4 in one hour", "3 in a week": a count over a stretch of time, not the
// chance "1 in 6", which keeps the question a trial's.
TEST(TimesAndRates, CountInAStretchIsNoChance) {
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

// "over a 500-hour run", "on a 9-hour shift": a length joined to its unit
// by a hyphen after "a" is the stretch asked about. Not when a cue names
// another time, nor an age ("12-month-old") or a plural ("8-hour shifts").
TEST(TimesAndRates, HyphenedStretchIsTheTime) {
    const ReplyCase cases[] = {
        {"A pump has an MTBF of 2,500 hours and a constant failure rate. What is its reliability over a 300-hour "
         "season?",
         "SOLVED", "exponential_reliability", R"({"t":300,"mtbf":2500})"},
        {"A radio has an MTBF of 900 hours. On a 12-hour patrol, what is the chance it keeps working, assuming a "
         "constant failure rate?",
         "SOLVED", "exponential_reliability", R"({"t":12,"mtbf":900})"},
        {"After a 24-hour burn-in, a unit with constant failure rate and MTBF 5,000 hours is put in service. What is "
         "its reliability at 1,000 hours?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"A 12-month-old pump has MTBF 3000 hours and a constant failure rate. What is its reliability?", "NEEDS_INPUT",
         "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A count of events read from a bound that is a time ("the next car takes
// more than 1 minute") asks the wait until the next event: it is not answered
// as a count. A bound that counts events is still the count's.
TEST(TimesAndRates, ABoundThatIsATimeIsNoCount) {
    const ReplyCase cases[] = {
        {"Cars pass a point at random at an average rate of 2 per minute. What is the probability that the next car "
         "takes more than 1 minute?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
        {"Calls arrive at random at 3 per hour. What is the probability of more than 5 calls in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3,"k":6})"},
        {"Buses come at random, 4 per hour on average. What is the chance of at least 6 buses in an hour?", "SOLVED",
         "poisson_at_least", R"({"lam":4,"k":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "4 trucks cross the bridge per hour": events with a place said between
// them and "per" and a unit of time are a rate, so the Poisson result needs
// no name. A chance per day stays no count.
TEST(TimesAndRates, ARateWithAPlaceBetween) {
    const ReplyCase cases[] = {
        {"In average 4 trucks cross the old bridge per hour. What is the probability that exactly 6 trucks cross in "
         "one hour?",
         "SOLVED", "poisson_exactly", R"({"lam":4,"k":6})"},
        {"On average 2 boats enter the harbour at night per hour. What is the probability that exactly 3 boats enter "
         "in one hour?",
         "SOLVED", "poisson_exactly", R"({"lam":2,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "one every 6 minutes on average", "a bus every 10 minutes at random": the
// mean gap between random events tells a waiting time from a normal one. A
// gap kept to a timetable says no such thing.
TEST(TimesAndRates, AMeanGapBetweenRandomEventsIsAWaitingTime) {
    const ReplyCase cases[] = {
        {"Calls reach the help desk at random, on average one every 6 minutes. How likely is it that the gap before "
         "the next call is more than 10 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":10,"mean":6})"},
        {"Taxis pass my corner at random, one every 4 minutes on average. What's the chance I wait more than 7 "
         "minutes for the next one?",
         "SOLVED", "exponential_probability_above", R"({"x":7,"mean":4})"},
        // A count per page is no gap between events: the count stays a Poisson one.
        {"A printer leaves on average 1.5 smudges per page. What is the probability that a page has more than 3 "
         "smudges?",
         "SOLVED", "poisson_at_least", R"({"lam":1.5,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
// "what time can we promise so that 95% of jobs are done by then": the share
// done by the asked time is the chance to its left.
TEST(TimesAndRates, ShareDoneByTheAskedTime) {
    const ReplyCase cases[] = {
        {"Repairs take a normally distributed time with mean 3 hours and sd 0.5 hours. What repair time can we "
         "promise so that 95% of jobs are done by then?",
         "SOLVED", "inverse_normal", R"({"p":0.95,"mu":3,"sigma":0.5})"},
        {"Parcels take a normally distributed time with mean 48 hours and sd 6 hours. What time should we quote so "
         "that 80% of parcels arrive within it?",
         "SOLVED", "inverse_normal", R"({"p":0.8,"mu":48,"sigma":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "3 customer each 10 minute ... in 10 minute": "each" before a counted
// stretch says "every", as learners of English write it.
TEST(TimesAndRates, RatePerStretchSaidWithEach) {
    const ReplyCase cases[] = {
        {"shop have in average 4 customer each 15 minute. what probability no customer come in 15 minute?", "SOLVED",
         "poisson_exactly", R"({"lam":4,"k":0})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("calls come as a Poisson process, 3 calls each 10 minutes on average. what is the probability of "
                 "exactly 5 calls in 20 minutes?",
                 "SOLVED", "poisson_exactly", R"({"lam":6.0,"k":5})");
}

// "2.7 tickets every ten minutes ... in a ten-minute period": the count said
// for its stretch is that stretch's mean, whether the stretch asked about is
// written in digits, in words joined to its unit, or not said again; another
// stretch in words scales it, and one in another unit is not solved.
TEST(TimesAndRates, CountEveryStretchIsThatStretchsMean) {
    const ReplyCase cases[] = {
        {"A Poisson stream: a kiosk sells 2.7 tickets every ten minutes on average. What is the probability of at "
         "least 4 tickets in a ten-minute period?",
         "SOLVED", "poisson_at_least", R"({"lam":2.7,"k":4})"},
        {"Poisson: 3.5 faults every twelve hours on average. Find the probability of exactly 2 faults.", "SOLVED",
         "poisson_exactly", R"({"lam":3.5,"k":2})"},
        {"Poisson: 2.7 tickets every ten minutes on average. What is the probability of at least 4 tickets in a "
         "twenty-minute period?",
         "SOLVED", "poisson_at_least", R"({"lam":5.4,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A stretch in another unit: the count is not that stretch's mean.
    expect_not_solved("Poisson: 2.7 tickets every ten minutes on average. What is the probability of at least 4 "
                      "tickets in an hour?");
}

// "takes 30 calls an hour, and each call is independently a complaint": the
// events at the rate are trials of a chance not stated, so no Poisson mean is
// read; a chance stated for each makes a binomial, and "each car pays 8
// dollars" says no chance, so the rate stays the mean.
TEST(TimesAndRates, EventsAtARateThatAreEachATrial) {
    expect_not_solved("Problem 9, BUS 110 Set 2. A help desk in Block 7 takes 30 calls an hour, and each call is "
                      "independently a complaint. Find the probability that at most 4 calls in an hour are complaints.");
    expect_reply("A help desk takes 30 calls an hour, and each call has a 5% chance of being a complaint. Find the "
                 "probability that at most 4 calls in an hour are complaints.",
                 "SOLVED", "binomial_at_most", R"({"n":30,"k":4,"p":0.05})");
    expect_reply("Cars arrive at a car wash at 12 cars an hour. Each car pays 8 dollars. What is the probability "
                 "that exactly 10 cars arrive in an hour?",
                 nullptr, "poisson_exactly", R"({"lam":12,"k":10})");
}

// "90 requests a minute ... in a given second": one stretch of another unit,
// picked out by "given", "particular" or "single", scales the rate as "a
// second" does; the rate's own unit is no stretch, though "in an hour" said
// before the rate is, and a count of questions before a rate per question
// is none.
TEST(TimesAndRates, OneStretchPickedOutScalesTheRate) {
    const ReplyCase cases[] = {
        {"A web server gets about 120 hits a minute, at random. What is the chance of at most 3 hits in a given "
         "second?",
         "SOLVED", "poisson_at_most", R"({"lam":2.0,"k":3})"},
        {"Texts arrive at random, 30 an hour on average. What is the chance of exactly 1 text in one particular "
         "minute?",
         "SOLVED", "poisson_exactly", R"({"lam":0.5,"k":1})"},
        {"What is the chance of at least 2 breakdowns in a week if the fleet has 0.8 breakdowns a week on average?",
         "SOLVED", "poisson_at_least", R"({"lam":0.8,"k":2})"},
        {"A 10-question quiz has 5 options per question and I guess each one. What is the chance I get exactly 4 "
         "right?",
         "SOLVED", "binomial_exactly", R"({"n":10,"k":4,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
