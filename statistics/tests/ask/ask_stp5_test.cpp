// The question reader on ways of writing that held back a right reading: an
// age group, a key of statuses or the number of a flat named beside the
// values, an older year, a negation that turns no event round, a label word
// with two letters swapped, a count asked after "the probability that", a
// size asked beside a sibling's keyword, and censored times named again.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// An age group, a group of a given age, a decade, a key of statuses that
// agrees with the events, and the number of a flat or room name what is
// meant. A lone "7-year-old" a line predicts at, a bound under a value, and a
// key the other way round or after words of no status are still read.
TEST(Stp5Ask, LabelsBesideTheValuesCountNothing) {
    const ReplyCase cases[] = {
        {"Our under-14 netball squad averages 1.8 injuries per season (Poisson). What is the probability of at least 3 "
         "injuries next season?",
         "SOLVED", "poisson_at_least", R"({"lam":1.8,"k":3})"},
        {"Weights of 9-year-old girls are normally distributed with mean 28 kg and standard deviation 4 kg. What share "
         "of them weigh between 25 kg and 33 kg?",
         "SOLVED", "normal_probability_between", R"({"a":25,"b":33,"mu":28,"sigma":4})"},
        {"Electricity bills for flat 3 over the last five months were 52, 61, 48, 70 and 55 pounds. What is the mean "
         "absolute deviation of the bills?",
         "SOLVED", "mean_absolute_deviation", R"({"x":[52,61,48,70,55]})"},
        {"Months on the waiting list: 2, 4, 4, 7, 9, 12, 15. Housed (1) or still waiting at last check (0): 1, 1, 0, "
         "1, 0, 1, 0. Kaplan-Meier estimate of still waiting at 8 months?",
         "SOLVED", "kaplan_meier", R"({"times":[2,4,4,7,9,12,15],"events":[1,1,0,1,0,1,0],"t":8})"},
        {"Shops opened in the 1920s lasted these years: 4, 6, 6, 9, 13, 18, 21, where closure was seen for 1, 1, 0, 1, "
         "1, 0, 1 (0 means the shop was still open when the records stop). Kaplan-Meier estimate of lasting past 10 "
         "years?",
         "SOLVED", "kaplan_meier", R"({"times":[4,6,6,9,13,18,21],"events":[1,1,0,1,1,0,1],"t":10})"},
        // Near misses.
        {"Car ages in years: 2, 4, 6, 8, 10. Prices: 9000, 7600, 6100, 4800, 3500. Predict the price of a 7-year-old "
         "car.",
         "SOLVED", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[9000,7600,6100,4800,3500],"x0":7})"},
        {"Commute times are normal with mean 14 minutes and standard deviation 2.5 minutes. What proportion are under "
         "12 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":12,"mu":14,"sigma":2.5})"},
        {"Months on the waiting list: 2, 4, 4, 7, 9, 12, 15. Still waiting at last check (1) or housed (0): 1, 1, 0, "
         "1, 0, 1, 0. Kaplan-Meier estimate of still waiting at 8 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Members stayed 3, 5, 8, 8, 11, 14 months; cancelled (1) or still a member (0): 1, 0, 1, 1, 0, 1. "
         "Kaplan-Meier survival at 9 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An older year after "in" dates what is told and is no total; "in 1500
// trials" still counts.
TEST(Stp5Ask, OlderYearIsNoTotal) {
    const ReplyCase cases[] = {
        {"Barley sold at three fairs in 1820 for 3.1, 2.9 and 3.4 shillings a bushel, and 200, 150 and 90 bushels "
         "were sold. What was the average price weighted by bushels sold?",
         "SOLVED", "weighted_mean", R"({"x":[3.1,2.9,3.4],"w":[200,150,90]})"},
        {"In 1500 trials a coin showed 780 heads. Is the coin fair? Test at the 5% level.", "SOLVED",
         "proportion_z_test", R"({"x":780,"n":1500,"p0":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Negations that turn no event round: a wish that extremes not skew a robust
// measure, "instead" after the capability's own name, a clause describing a
// thing after its chance, a stretch with no event waited for, none put back,
// and "except" naming censored times. A negated event itself, a value
// dropped, and draws put back keep their doubt.
TEST(Stp5Ask, NegationsThatTurnNothingRound) {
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

// A label word with two letters swapped places its value as the word would.
TEST(Stp5Ask, SwappedLettersOfALabelWord) {
    const ReplyCase cases[] = {
        {"Is the share of late buses on route A (31 of 200) lower than on route B (48 of 210)? Test at the 5% "
         "signifiacnce level.",
         "SOLVED", "two_proportion_z_test", R"({"x1":31,"n1":200,"x2":48,"n2":210,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the probability that 5 or more come" asks about a count, which states no
// chance: a count at a rate is still the Poisson setting.
TEST(Stp5Ask, CountAskedAfterProbabilityThat) {
    const ReplyCase cases[] = {
        {"A help desk gets about 2.5 calls a minute. What is the probability that 5 or more come in one minute?",
         "SOLVED", "poisson_at_least", R"({"lam":2.5,"k":5})"},
        // Near miss: a chance per call is a trial's.
        {"Each call has probability 0.2 of being a complaint. What is the probability that 5 or more of 12 calls are "
         "complaints?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":5,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How many ... within 3 points": a size asked tells the size of a
// proportion from a sibling that gives none; a spread stated keeps the mean's.
TEST(Stp5Ask, SizeAskedTellsFromASiblingWithNoSize) {
    const ReplyCase cases[] = {
        {"How many voters must we poll to be within 3 percentage points at 95% confidence?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"How many fish must I weigh so I'm 95% sure my average is within 0.2 kg? The sd is about 0.8 kg.", "SOLVED",
         "sample_size_mean", R"({"sigma":0.8,"margin":0.2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Censored times named again after "the", and statuses in brackets beside
// censored ones, give the events; a time in the list twice, or statuses with
// one censored bracket only, leave them unread.
TEST(Stp5Ask, CensoredTimesNamedAgain) {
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

// "the first one who signs is the 4th person I meet", "the 6th jar I open":
// the trial a first success comes on, told by its number, is the geometric
// case, and the thing numbered asks for nothing. "at least once in 6 tries"
// is still a chance of at least one.
TEST(Stp5Ask, FirstSuccessOnANumberedTrial) {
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

// "the 10% trimmed mean so the odd ones cancel out": a clause of purpose
// after the asked words says why, and asks for nothing more. A share of the
// data asked for keeps its doubt.
TEST(Stp5Ask, PurposeClauseEndsTheAskedWords) {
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

// "warmer than 18.5 C", "colder than 2 C": a temperature's comparatives say
// the side of a value, as "more than" does.
TEST(Stp5Ask, TemperatureComparativesSayTheSide) {
    const ReplyCase cases[] = {
        {"Night temperatures in March are normally distributed with mean 4.2 C and standard deviation 2.1 C. What is "
         "the probability that a March night is colder than 1 C?",
         "SOLVED", "normal_probability_below", R"({"x":1,"mu":4.2,"sigma":2.1})"},
        {"Night temperatures in March are normally distributed with mean 4.2 C and standard deviation 2.1 C. What is "
         "the probability that a March night is warmer than 7 C?",
         "SOLVED", "normal_probability_above", R"({"x":7,"mu":4.2,"sigma":2.1})"},
        // Near miss: the spread is not stated.
        {"Pool water averages 27.5 C and is roughly normally distributed. What's the chance it is warmer than 29 C "
         "today?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Since the scores are paired, is there a difference ...?": a clause of
// reason before the comma asks for nothing; the request after it is read.
TEST(Stp5Ask, ReasonClauseBeforeTheRequest) {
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

}  // namespace
}  // namespace qv::stats
