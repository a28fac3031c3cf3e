// How the question reader reads reliability: redundant systems told as stories,
// series and parallel arrangements, the time a reliability is asked at, failure
// rates and mean lives.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A redundant system told as a story: the one chance is the reliability of a
// part, the count said with "at least", "needs" or "of them" must work, and
// the other count is how many parts there are. A count that cannot be the
// number that must work, or a story of another kind, is not read so.
TEST(Reliability, RedundantSystemStoryGivesItsCounts) {
    const ReplyCase cases[] = {
        {"A storage pool has 9 drives and keeps data safe while at least 7 of them work. Each drive is 96% reliable "
         "over the year. What is the reliability of the pool?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":9,"k":7,"r":0.96})"},
        {"A ferry has 4 engines and crosses safely if 3 of them are running; each engine works with a 0.9 chance on "
         "a crossing. What is the reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.9})"},
        // More must work than there are: nothing is guessed.
        {"A relay bank has 6 relays and works as long as at least 8 of them work; each relay is 0.9 reliable. What "
         "is the reliability?",
         "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
        // Seeds that sprout are no system of parts.
        {"I need at least 30 of the 40 seeds I sow to sprout, and each sprouts with a chance of 0.8. How likely is "
         "that?",
         nullptr, "binomial_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Parts that have to keep working, said with no word of trials, make a
// k-out-of-n system; a count of successes in shots or trials stays binomial.
TEST(Reliability, PartsThatHaveToKeepWorkingAreASystem) {
    const ReplyCase cases[] = {
        {"Our rescue boat has 3 radios and at least 2 have to be working before it may sail. Each radio works with "
         "a 95% chance on a given day. What's the chance it may sail?",
         nullptr, "k_out_of_n_reliability", nullptr},
        {"The greenhouse has 5 heaters and at least 3 need to work on a frosty night; each heater starts with a "
         "chance of 0.9. How likely is the greenhouse to stay warm?",
         nullptr, "k_out_of_n_reliability", nullptr},
        {"A striker scores from 30% of her shots. In 10 shots, what is the chance she scores at least 4?", "SOLVED",
         "binomial_at_least", R"({"n":10,"k":4,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("The hall has 6 lamps and at least 4 have to be working for a match; each lamp works with a chance "
                 "of 0.9. What's the chance we can play?",
                 "SOLVED", "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.9})");
}

// Parts out of use for a share of the time, asked whether at least one keeps
// working, are parts in parallel with the complements as reliabilities; a
// failure asked at least once over repeated tries stays that chance.
TEST(Reliability, PartsOutOfUseAskedWhetherOneKeepsWorking) {
    const ReplyCase cases[] = {
        {"Each of our 4 fans is out of action 5% of the time, independently. What's the chance at least one fan is "
         "working?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.95,0.95,0.95,0.95]})"},
        {"A lamp fails to light 3% of the time. If I switch it on 25 times, what is the chance it fails at least "
         "once?",
         "SOLVED", "probability_at_least_one", R"({"p":0.03,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Series and parallel systems told by what must work ("all working", "either
// one will do") or with "series" misspelt; their result is the whole
// system's reliability, which the question need not call the system's.
TEST(Reliability, SeriesAndParallelToldByWhatMustWork) {
    const ReplyCase cases[] = {
        {"reliablity of parts in seires: 0.9, 0.8, 0.95", "SOLVED", "series_system_reliability",
         R"({"r":[0.9,0.8,0.95]})"},
        {"Our shop has two power feeds, mains (98% uptime) and a generator (90%). If either one working keeps the "
         "lights on, what is our reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.98,0.9]})"},
        {"The gadget needs the battery (0.98), the screen (0.96) and the board (0.99) all working. What is the "
         "probability everything works?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.96,0.99]})"},
        {"If any one of the three stations fails the line stops; the stations have reliabilities 0.95, 0.97 and "
         "0.9. What is the line's reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.97,0.9]})"},
        {"A drone has four gyros in active redundancy with reliabilities 0.9, 0.85, 0.92 and 0.88. The unit works "
         "if any one gyro works. Find the reliability.",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85,0.92,0.88]})"},
        // Unchanged: a stated count that must work is still a k-out-of-n system.
        {"A 2-out-of-4 system has parts of reliability 0.9 each; find the system reliability.", "SOLVED",
         "k_out_of_n_reliability", R"({"n":4,"k":2,"r":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance whose clause says failing, though words stand between the two
// ("fails to switch on 10% of the time", "chance of failure per shift: fan 4%,
// belt 2%", "breaks down with probability 0.2"), is a chance of failing: the
// reliabilities are 1 minus each. A chance said of working, a failing said as
// a condition ("if any one fails") or as a manner ("fail independently"), and
// a clause that mixes both, are not turned.
TEST(Reliability, FailureChanceSaidInItsClauseIsTurned) {
    const ReplyCase cases[] = {
        {"Our shed has two floodlights in parallel and either one is enough. Each one fails to switch on 10% of the "
         "time, independently. What is the chance we have light?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.9]})"},
        {"The conveyor runs only if the motor, the fan and the belt all work. Chance of failure in a shift: motor 3%, "
         "fan 4%, belt 2%. What is the reliability of the conveyor?",
         "SOLVED", "series_system_reliability", R"({"r":[0.97,0.96,0.98]})"},
        {"Three pumps work in parallel and any one is enough. Each pump breaks down with probability 0.2 on a given "
         "day, and they fail independently. What is the reliability of the pumping system?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.8,0.8,0.8]})"},
        {"I carry a torch, a head lamp and my phone as backups in parallel; any one of them lights the path. Each "
         "runs out of battery on a walk with chance 0.25, 0.15 and 0.3. What is the reliability of my lighting?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.75,0.85,0.7]})"},
        // Said of working: as stated.
        {"Our shed has two floodlights in parallel and either one is enough. Each one switches on and works 90% of "
         "the time, independently. What is the chance we have light?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.9]})"},
        // A heading that says working, though a word of failing stands nearer.
        {"Spare lights for the barn\n\n  Light        Chance it works during an outage\n  Torch        90%\n"
         "  Lantern      80%\n\nEither one is enough, they are in parallel. What is the reliability of the lighting?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.8]})"},
        // Failing as a condition, the chances said of working elsewhere in the clause.
        {"If any one of the three parts fails the machine stops: the parts are reliable 0.95, 0.9 and 0.99. What is "
         "the chance the machine runs?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.9,0.99]})"},
        // Said beside the chance by a word of being out of use.
        {"Two backup servers run in parallel and either one is enough. The first is offline 4% of the time and the "
         "second 6%. What is the reliability of the pair?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.96,0.94]})"},
        {"Two radio links back each other up in parallel, and one is enough. Link A is unavailable 3% of the time, "
         "link B 8%. What is the reliability of the pair?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.97,0.92]})"},
        {"Our 3 sump pumps work in parallel, each out of action 8% of the time, independently. What is the "
         "reliability of the pumping?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.92,0.92,0.92]})"},
        // Available, not unavailable: as stated.
        {"Two radio links back each other up in parallel, and one is enough. Link A is available 97% of the time, "
         "link B 92%. What is the reliability of the pair?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.97,0.92]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // One chance said of failing, another of working: not guessed at.
    expect_not_solved("Two pumps back each other up: the first fails 5% of the time and the second works 90% of the "
                      "time. What is the chance at least one works?");
}

// The MTTF of a constant failure rate is one of its results: asked beside the
// reliability, it does not stop the question being answered. Failing within
// a time is still the exponential distribution's chance below it.
TEST(Reliability, MttfAskedBesideTheReliability) {
    const ReplyCase cases[] = {
        {"A bearing has a constant failure rate of 0.002 per hour. Find its reliability for a 400-hour mission and "
         "its MTTF.",
         "SOLVED", "exponential_reliability", R"({"t":400,"rate":0.002})"},
        {"A part's time to failure is exponential with failure rate 0.002 per hour. What is the probability that it "
         "fails within the first 300 hours?",
         nullptr, "exponential_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words after a reliability asked for ("of the line", "is the power
// array") name the system it is of, and "overall", "total" or "combined"
// before it mean the whole system's: none asks for another result. Without a
// word of how the parts are joined, nothing is guessed.
TEST(Reliability, SystemNamedBesideItsReliability) {
    const ReplyCase cases[] = {
        {"A bottling line has three stations in series with reliabilities 0.96, 0.99 and 0.93. What is the "
         "reliability of the line?",
         "SOLVED", "series_system_reliability", R"({"r":[0.96,0.99,0.93]})"},
        {"Two cooling pumps work in parallel with reliabilities 0.9 and 0.85. What is their combined reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        {"Two fans are in redundancy and one is enough; their reliabilities are 97% and 94%. What is the total "
         "reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.97,0.94]})"},
        {"A radar has 8 transmit modules and still works with at least 6 of them; each module is 0.9 reliable. How "
         "reliable is the power array?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":6,"r":0.9})"},
        // Neither series nor parallel said.
        {"Machines on our line have reliabilities 0.9, 0.95 and 0.97. What is the reliability of the line?",
         "NEEDS_INPUT", "series_system_reliability", nullptr},
        {"Two pumps have reliabilities 0.9 and 0.85. What is the combined reliability?", "AMBIGUOUS",
         "parallel_system_reliability", nullptr},
        // A line that is not a system's stays the regression line.
        {"Fit the regression line of y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 8, 9", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[2,4,5,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean life told as the MTTF is the mean life an MTBF gives; asked for
// beside a rate or of a Weibull life, the MTTF stays a result.
TEST(Reliability, MttfStatedIsTheMeanLife) {
    const ReplyCase cases[] = {
        {"A component has an MTTF of 2500 hours and a constant failure rate. What is its reliability after 500 "
         "hours?",
         "SOLVED", "exponential_reliability", R"({"t":500,"mtbf":2500})"},
        {"With an MTBF of 8000 hours and a constant failure rate, what is the reliability over 1000 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"mtbf":8000})"},
        {"A bearing has a constant failure rate of 0.0005 per hour. What is its MTTF and its reliability at 1000 "
         "hours?",
         "SOLVED", "exponential_reliability", R"({"t":1000,"rate":0.0005})"},
        {"Weibull shape 2 and scale 1000 hours: what is the reliability at 300 hours and the MTTF?", "SOLVED",
         "weibull_reliability", R"({"beta":2,"eta":1000,"t":300})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A mean life named with what ends it and hedged before its number ("an
// average life between breakdowns of", "mean time to failure is roughly") is
// the MTBF. A mean time ended by anything but a failure, or a span the item
// must survive, is not.
TEST(Reliability, MeanLifeNamedWithWhatEndsIt) {
    const ReplyCase cases[] = {
        {"The pumps have an average life between breakdowns of 12,000 hours and fail at random, with no wear-out. "
         "What is the chance one keeps running for 3,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":3000,"mtbf":12000})"},
        {"The expected lifetime before failure is about 8,000 hours for these lamps, with no wear-out. What's the "
         "chance a lamp is still lit after 2,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":2000,"mtbf":8000})"},
        {"Failures of the conveyor motor come at random, and its average lifespan between failures is roughly "
         "15,000 hours. What's the probability it lasts 4,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":4000,"mtbf":15000})"},
        {"A generator with an average time between failures of 2,500 hours fails at random. What is its "
         "reliability over 500 hours?",
         "SOLVED", "exponential_reliability", R"({"t":500,"mtbf":2500})"},
        // A span that must pass before a failure is the mission time.
        {"Failures come at random at a rate of 0.0001 per hour, and each unit must run 3,000 hours before a "
         "failure is allowed. What is the chance it makes it?",
         "SOLVED", "exponential_reliability", R"({"t":3000,"rate":0.0001})"},
        // A mean time between inspections is no life.
        {"Failures come at random at 0.0004 per hour; the average time between inspections is 700 hours. What is "
         "the reliability over 700 hours?",
         "NEEDS_INPUT", "exponential_reliability", R"({"t":700,"rate":0.0004})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A period said in words and restated in the units of the life ("a full
// year (8,760 h)", "one year of continuous use, that is 8760 hours") is the
// time the item must run. A bare year beside an hourly life stays unread.
TEST(Reliability, PeriodRestatedInHoursIsTheMissionTime) {
    const ReplyCase cases[] = {
        {"A fan has an MTBF of 60,000 h (constant failure rate). What is its reliability over a full year "
         "(8,760 h)?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":60000})"},
        {"The drive has an MTBF of 20000 hours, exponential life. Reliability for one year of continuous operation, "
         "that is 8760 hours?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":20000})"},
        {"Weibull shape 1.5 and characteristic life 40,000 hours: what is the reliability for a year (8,760 hours)?",
         "SOLVED", "weibull_reliability", R"({"beta":1.5,"eta":40000,"t":8760})"},
        // No restatement: the year is not turned into hours by the reader.
        {"A fan has an MTBF of 60,000 h (constant failure rate). What is its reliability over one year?",
         "NEEDS_INPUT", "exponential_reliability", R"({"mtbf":60000})"},
        // Two restatements: which one is meant is not clear.
        {"A fan has an MTBF of 60,000 h and a constant failure rate. Reliability over a year (8,760 h) or a month "
         "(720 h)?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Every part needed ("all up at once", "all of which must be up") is a
// series system, and a parallel reading of it is doubted; one part enough
// ("either one is up") stays parallel, and "add them all up" says no
// arrangement.
TEST(Reliability, EveryPartUpIsASeriesSystem) {
    const ReplyCase cases[] = {
        {"My shop needs the web server (98%), the cache (97%) and the database (99%) all up at once. What is the "
         "overall reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99]})"},
        {"The app needs three services, all of which must be up: 98%, 97% and 99% available. What is the overall "
         "reliability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99]})"},
        {"Two links, 99% and 95% available; we stay online if either one is up. What is the overall reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.99,0.95]})"},
        {"Add them all up: 0.9, 0.8 and 0.95 reliability in parallel. What is the system reliability?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.8,0.95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The system's reliability written as R with the system as its subscript
// ("R_sys = ?", "R_sys for series: R1 = ...") asks for it, and numbered
// reliabilities followed by the words that join them ("R3 = 0.9 in
// parallel") are all parts. Without a word of how they are joined nothing
// is read.
TEST(Reliability, SystemReliabilityWrittenAsASymbol) {
    const ReplyCase cases[] = {
        {"R_sys for a series arrangement: R1 = 0.97, R2 = 0.93, R3 = 0.99", "SOLVED", "series_system_reliability",
         R"({"r":[0.97,0.93,0.99]})"},
        {"R1 = 0.8, R2 = 0.75, R3 = 0.9 in parallel; R_sys = ?", "SOLVED", "parallel_system_reliability",
         R"({"r":[0.8,0.75,0.9]})"},
        {"n = 5 identical fans, k = 3 must run, R = 0.85 each. R_sys = ?", "SOLVED", "k_out_of_n_reliability",
         R"({"n":5,"k":3,"r":0.85})"},
        {"Rsys = ? for R1 = 0.9 and R2 = 0.95 in series", "SOLVED", "series_system_reliability", R"({"r":[0.9,0.95]})"},
        // No arrangement said.
        {"R1 = 0.8, R2 = 0.75, R3 = 0.9. R_sys = ?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of parts set as the condition for the whole ("safe as long as at
// least 5 hold", "meets demand if at least 3 of the 5 pumps work") is a
// k-out-of-n system, never answered as a count of successes. "if" with no
// parts said to work, or a count of successes asked, stays binomial.
TEST(Reliability, CountOfWorkingPartsAsConditionOfTheWhole) {
    const ReplyCase cases[] = {
        {"A crane's load hangs from 6 cables and is safe as long as at least 4 hold; each cable holds through the "
         "lift with probability 0.95. What is the probability the load is safe?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.95})"},
        // With no word of a system, asked back rather than answered as successes.
        {"A plant has 5 pumps and meets demand if at least 3 of the 5 pumps work; each pump works with probability "
         "0.9. What is the chance demand is met?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"If at least 3 of 10 patients respond, the drug goes on; each responds with probability 0.4. What is the "
         "probability it goes on?",
         "SOLVED", "binomial_at_least", R"({"n":10,"k":3,"p":0.4})"},
        {"Each of 12 seeds sprouts with probability 0.7. What is the probability that at least 9 sprout?", "SOLVED",
         "binomial_at_least", R"({"n":12,"k":9,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Components that must all work ("starts only if ... all work", "if any one
// fails the line stops", "all must be up") are in series; "up if either is
// up" stays parallel. Uptime percentages are component reliabilities.
TEST(Reliability, AllMustWorkIsSeries) {
    const ReplyCase cases[] = {
        {"A printer prints only if the feeder (0.97), the fuser (0.95) and the drum (0.99) all work. What is the "
         "probability it prints?",
         "SOLVED", "series_system_reliability", R"({"r":[0.97,0.95,0.99]})"},
        {"If any one of the four valves fails the line stops; the valves have reliabilities 0.98, 0.97, 0.99 and 0.96. "
         "What is the chance the line keeps running?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.97,0.99,0.96]})"},
        {"A data pipeline has three stages that must all be up: ingest (99.5% uptime), transform (99.2%) and load "
         "(98.8%). What is the overall availability?",
         "SOLVED", "series_system_reliability", R"({"r":[0.995,0.992,0.988]})"},
        {"Two pumps back each other up and the plant runs if at least one works; their reliabilities are 0.9 and 0.85. "
         "What is the reliability of the plant?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        {"Our mail service runs in two data centres and stays up if either centre is up. Uptime: centre A 99.5%, "
         "centre B 98.8%. What is the combined reliability?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.995,0.988]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "What fraction fails before 3000 h", "the chance a bearing fails within
// 3000 h": an everyday word for a chance asks for the chance of failing,
// and the words after it say the event. Lasting beyond the time stays the
// reliability; an asked word that is no chance still doubts.
TEST(Reliability, EverydayChanceOfFailing) {
    const ReplyCase cases[] = {
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What proportion of bearings will have "
         "failed by 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing fails "
         "within 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Valves have a Weibull life, shape 1.4 and characteristic life 20 years. What fraction of valves fail before "
         "5 years?",
         "SOLVED", "weibull_reliability", R"({"beta":1.4,"eta":20,"t":5})"},
        // A constant rate's chance of failing is the exponential distribution's
        // chance below: not answered as the reliability.
        {"A fan has a constant failure rate of 0.0001 per hour. What is the probability it fails within 2000 hours?",
         "AMBIGUOUS", "exponential_reliability", R"({"t":2000,"rate":0.0001})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing lasts "
         "beyond 3000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
        {"Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What warranty cost do failures before "
         "3000 hours bring?",
         "NEEDS_INPUT", "weibull_reliability", R"({"beta":2.5,"eta":8000,"t":3000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The chance of failing by the time is the result the reply leads with.
TEST(Reliability, ChanceOfFailingIsTheAskedResult) {
    const char* failing[] = {
        "Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing fails "
        "within 3000 hours?",
        "Valves have a Weibull life, shape 1.4 and characteristic life 20 years. What fraction of valves fail before "
        "5 years?",
    };
    for (const char* q : failing) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_EQ(r.get("target").as_string(), "unreliability") << q;
        EXPECT_NE(r.get("message").as_string().find("unreliability, 1 - R(t)"), std::string::npos) << q;
    }
    const char* q = "Bearings follow a Weibull life with shape 2.5 and scale 8000 hours. What is the chance a bearing "
                    "lasts beyond 3000 hours?";
    EXPECT_EQ(answer_question(statistics_model(), q).get("target").as_string(), "reliability") << q;
}

// "R(500 h)?", "R(t) = ?", "Find S(10)": reliability and survival written as
// a function of the time ask for the main result, even beside words that name
// other results ("constant failure rate") or the data's event words
// ("deaths"). A value given to the function, or a missing input, asks nothing
// solvable; a plain exponential probability stays what it was.
TEST(Reliability, ReliabilityWrittenAsFunctionOfTime) {
    const ReplyCase cases[] = {
        {"Weibull: β = 1.5, η = 2000 h. R(500 h)?", "SOLVED", "weibull_reliability",
         R"({"beta":1.5,"eta":2000,"t":500})"},
        {"shape beta = 2.2, scale eta = 900 cycles; find R(300 cycles) and the hazard there.", "SOLVED",
         "weibull_reliability", R"({"beta":2.2,"eta":900,"t":300})"},
        {"Constant failure rate λ = 0.0004 per hour, t = 1000 h. R(t) = ?", "SOLVED", "exponential_reliability",
         R"({"t":1000,"rate":0.0004})"},
        {"Kaplan-Meier: times 3, 6, 8, 11, 14, deaths 1, 0, 1, 1, 0. Find S(10).", "SOLVED", "kaplan_meier",
         R"({"times":[3,6,8,11,14],"events":[1,0,1,1,0],"t":10})"},
        {"Weibull with β = 1.5. R(500 h)?", "NEEDS_INPUT", "weibull_reliability", nullptr},
        {"An exponential variable has mean 800. Find P(X > 200).", "SOLVED", "exponential_probability_above",
         R"({"x":200,"mean":800})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reliability is the chance of no failure: a question for the chance of
// the failure itself is never answered with the reliability.
TEST(Reliability, TheChanceOfAFailureIsNotTheReliability) {
    for (const char* q : {
             "A valve has a constant failure rate of 0.002 per hour. What is the probability that it fails within 300 "
             "hours?",
             "Three parts in series have reliabilities 0.92, 0.97 and 0.99. What is the probability the system fails?",
             "Two generators in parallel are each 0.9 reliable. What is the chance that the pair breaks down?",
             // Whatever the event is called, its chance within a time is the chance it has happened by then.
             "Time until a subscriber cancels is exponential with rate 0.04 per month. What is the probability a "
             "subscriber cancels within 9 months?",
             "Pumps in series, reliability 0.95 each, two of them: probability the line stops before 1 year?",
         }) {
        const json::Value r = answer_question(statistics_model(), q);
        // Answered at once only with the chance of the failure.
        if (r.get("outcome").as_string() != "SOLVED") continue;
        EXPECT_NE(r.get("answer").get("solved_for").as_string(), "reliability") << q << "\n" << json::write(r);
    }
    // Running without a failure is what the reliability measures.
    expect_reply("A valve has a constant failure rate of 0.002 per hour. What is its reliability at 300 hours?",
                 "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.002})");
    expect_reply("A valve has a constant failure rate of 0.002 per hour. What is its reliability within 300 hours?",
                 "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.002})");
}

// With the MTBF or the mean placed, the words of the rate it stands for
// ("failure", "unit") describe that value; they leave no input unread.
TEST(Reliability, TheOtherFormOfAPlacedRate) {
    const ReplyCase cases[] = {
        {"A motor has an MTBF of 4000 hours. What is the probability it runs 1000 hours without failure?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"mtbf":4000})"},
        {"Service lives are exponential with mean 900 hours. What is the probability a unit lasts longer than 1200 "
         "hours?",
         "SOLVED", "exponential_probability_above", R"({"x":1200,"mean":900})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The age a reliability or a survival is asked at, told by the words around
// it: a time before which failure is asked about, a span named and then "of",
// a one-letter function applied to the time, or the unit before the number.
TEST(Reliability, TheTimeAReliabilityIsAskedAt) {
    const ReplyCase cases[] = {
        {"Gear life is Weibull with shape 2.4 and characteristic life 9,000 hours. What fraction of gears is still "
         "working by 3,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.4,"eta":9000,"t":3000})"},
        {"Gear life is Weibull with shape 2.4 and characteristic life 9,000 hours. What fraction of gears fails "
         "before 3,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.4,"eta":9000,"t":3000})"},
        {"Hinge life follows a Weibull law with beta = 1.3 and eta = 700 cycles. Find R(250).", "SOLVED",
         "weibull_reliability", R"({"beta":1.3,"eta":700,"t":250})"},
        {"A relay has an MTBF of 3,000 hours. Find its reliability for a mission of 200 hours.", "SOLVED",
         "exponential_reliability", R"({"t":200,"mtbf":3000})"},
        {"Kaplan-Meier: follow-up months 3, 5, 8, 8, 12, 15 with status 1, 0, 1, 1, 0, 1 (1 = relapse, 0 = "
         "censored). What is the survival at month 10?",
         "SOLVED", "kaplan_meier", R"({"times":[3,5,8,8,12,15],"events":[1,0,1,1,0,1],"t":10})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "stands as long as at least 5 of them hold", "keeps running while at least
// 3 are up": the count is the condition for a whole to work, which a count of
// successes does not answer at once.
TEST(Reliability, ACountThatKeepsAWholeWorking) {
    const ReplyCase cases[] = {
        {"A tower is held by 8 guy wires and stands as long as at least 5 of them hold. Each wire holds with "
         "probability 0.9. What is the chance the tower stands?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":5,"r":0.9})"},
        {"Our cluster has 5 servers and keeps running while at least 3 are up. Each server is up 95% of the time. "
         "What is the chance the cluster is running?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"A machine part passes inspection with probability 0.9. In a batch of 10, what is the probability that "
         "at least 8 pass?",
         "SOLVED", "binomial_at_least", R"({"n":10,"k":8,"p":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A system's arrangement told in words: one working part enough is a
// parallel system, every part needed a series one.
TEST(Reliability, AnArrangementToldInWords) {
    const ReplyCase cases[] = {
        {"Two water pumps back each other up; either one working keeps the tank full. Their reliabilities are 0.9 "
         "and 0.8. What is the chance the tank stays full?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.8]})"},
        {"A rover has three radios, 0.7, 0.8 and 0.6 reliable, and at least one of them must work to reach Earth. "
         "What is the chance it can reach Earth?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.7,0.8,0.6]})"},
        {"A kiosk works only if its printer (0.95), screen (0.99) and card reader (0.97) all work. How reliable is "
         "the kiosk?",
         "SOLVED", "series_system_reliability", R"({"r":[0.95,0.99,0.97]})"},
        // A failure of at least one part is not the chance that one works.
        {"Three parts have reliabilities 0.9, 0.95 and 0.99. What is the probability that at least one of them "
         "fails?",
         "NEEDS_INPUT", "series_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "runs 1000 hours without crashing": everyday words for a failure after
// "without" say the unit keeps working, which a reliability is. A condition
// ("without maintenance") or a verb that needs its particle stays doubted.
TEST(Reliability, FailureInEverydayWordsIsTheReliabilityEvent) {
    const ReplyCase cases[] = {
        {"A router has an MTBF of 6000 hours with a constant failure rate. What is the chance it runs 1000 hours "
         "without crashing?",
         "SOLVED", "exponential_reliability", R"({"t":1000,"mtbf":6000})"},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without breaking down?",
         "SOLVED", "exponential_reliability", R"({"t":400,"mtbf":3000})"},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without maintenance?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"A pump has an MTBF of 3000 hours and a constant failure rate. What is the probability it runs 400 hours "
         "without breaking?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "works 90% of the time ... at least one of them delivers": each unit's
// event is its working, said with its chance, so one working is enough; at
// least one failing is not that.
TEST(Reliability, AtLeastOneOfPartsSaidToWork) {
    const ReplyCase cases[] = {
        {"Two pumps run independently. Pump A works 90% of the time and pump B works 85% of the time. What's the "
         "chance at least one of them delivers water?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Two pumps run independently. Pump A works 90% of the time and pump B works "
                                          "85% of the time. What's the chance at least one of them fails?");
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" &&
                 r.get("capability").as_string() == "parallel_system_reliability")
        << json::write(r);
}

// A system's story in words: "any one of them on its own" keeps it up,
// "everything" misspelt must work, and failing independently is the model's
// assumption, not the event asked about.
TEST(Reliability, SystemStoryInWords) {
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

// "β = 2.1 and η = 300 h ... R(200 h) = ?": the Greek letters name the
// Weibull's inputs, and R(t) asks for the reliability whatever "life" says.
TEST(Reliability, WeibullWrittenWithItsLetters) {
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

// "the reliability of the ventilation unit": the noun that ends the request,
// with a word or two before it, names the system. A word before it that names
// another capability ("the backup power unit") is still doubted.
TEST(Reliability, SystemNamedAfterReliability) {
    const ReplyCase cases[] = {
        {"A ventilation plant has 5 identical fans and works as long as at least 3 of them run. Each fan "
         "independently has a reliability of 0.88 over a year. What is the reliability of the ventilation unit?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":5,"k":3,"r":0.88})"},
        {"A lighting rig has 8 identical lamps and is usable as long as at least 6 of them work. Each lamp has a "
         "reliability of 0.97. What is the reliability of the stage lighting unit?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":8,"k":6,"r":0.97})"},
        {"A data centre has 6 identical power supplies and keeps running as long as at least 4 of them work. Each "
         "supply independently has reliability 0.95. What is the reliability of the backup power unit?",
         "NEEDS_INPUT", "k_out_of_n_reliability", nullptr},
        {"Three components in parallel have reliabilities 0.95, 0.9 and 0.99. What is the reliability of the "
         "parallel system?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.95,0.9,0.99]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// A chance of failing stated for the parts is 1 minus a reliability: the
// system's reliability is worked from the chances of working. Reliabilities
// stated as such, a "fails" that is no chance's, and a question mixing the
// two kinds are not turned round.
TEST(Reliability, FailureChancesAreOneMinusReliabilities) {
    const ReplyCase cases[] = {
        {"Three cooling fans run in parallel and each one fails with probability 0.1. What is the reliability of the "
         "system?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.9,0.9,0.9]})"},
        {"Two standby radios are redundant; their failure probabilities are 0.05 and 0.08. How reliable is the pair?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.95,0.92]})"},
        {"Four valves are connected in series; each has a 2% chance of failing. How reliable is the whole line?",
         "SOLVED", "series_system_reliability", R"({"r":[0.98,0.98,0.98,0.98]})"},
        {"Two mirrored disks in parallel have failure probabilities [0.1, 0.2]. How reliable is the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.8]})"},
        {"A controller needs at least 2 of its 3 sensors working, and each sensor fails with probability 0.1. What "
         "is the system reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.9})"},
        // Near misses: reliabilities as stated.
        {"Two redundant pumps in parallel have reliabilities 0.9 and 0.85. How reliable is the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.85]})"},
        {"A controller needs at least 2 of its 3 sensors working, each 0.9 reliable. What is the system "
         "reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.9})"},
        {"Parts with reliabilities [0.8, 0.85] are connected in series; what is the system reliability? The line "
         "fails if any part fails.",
         "SOLVED", "series_system_reliability", R"({"r":[0.8,0.85]})"},
        {"Three pumps run in parallel. Their reliabilities over a month are 0.92, 0.88 and 0.90, and they fail "
         "independently. How reliable is the plant?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.92,0.88,0.90]})"},
        // One chance of failing beside one reliability: which is which is not guessed.
        {"Two redundant pumps in parallel: pump A fails with probability 0.1 and pump B is 0.95 reliable. How "
         "reliable is the pair?",
         "NEEDS_INPUT", "parallel_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The mean life said in words ("N hours between failures", "averages N hours
// before failing") is the MTBF, not a failure rate. A time before a failure
// with no average said is the time to survive, and a rate stays a rate.
TEST(Reliability, MeanLifeSaidInWordsIsTheMtbf) {
    const ReplyCase cases[] = {
        {"Our pumps are rated at 40,000 hours between failures on average, and they fail at random without wearing "
         "out. What are the chances a pump runs for 5,000 hours without a failure?",
         "SOLVED", "exponential_reliability", R"({"t":5000,"mtbf":40000})"},
        {"The lift motors go about 900 days between breakdowns, and breakdowns come at random. What is the reliability "
         "over 100 days?",
         nullptr, "exponential_reliability", R"({"t":100,"mtbf":900})"},
        {"These fans average 30,000 hours before failing, and failures come at random. What is the chance one lasts "
         "10,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":10000,"mtbf":30000})"},
        // No average said: the time before failing is the time to survive.
        {"A fan must run 2,000 hours before failing. Its failure rate is 0.0001 per hour. What is its reliability?",
         "SOLVED", "exponential_reliability", R"({"t":2000,"rate":0.0001})"},
        // A rate per hour is no mean life.
        {"Failures come at random at 0.0004 per hour. What is the reliability over 1,000 hours?", "SOLVED",
         "exponential_reliability", R"({"t":1000,"rate":0.0004})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "runs a full year, 8,760 hours, without failing": a period named in words
// and said again in units between commas is the mission time. Times listed
// in a plural unit are data, not a period said again.
TEST(Reliability, PeriodSaidAgainBetweenCommasIsTheMissionTime) {
    const ReplyCase cases[] = {
        {"The controller cards are quoted at 30,000 hours between failures on average, failing at random with no "
         "wear-out. What is the chance a card runs a full year, 8,760 hours, without failing?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":30000})"},
        {"A pump must run for a month, 720 hours, without failing; its failure rate is 0.0002 per hour. What is its "
         "reliability?",
         "SOLVED", "exponential_reliability", R"({"t":720,"rate":0.0002})"},
        {"The repair times of a pump were 3 hours, 5 hours, 4 hours and 6 hours. What is their mean?", "SOLVED", "mean",
         R"({"x":[3,5,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Times are no counts of components, and a rate per period is no chance that
// one component works: such questions are never solved as a redundant system.
TEST(Reliability, TimesAndRatesAreNoRedundantSystem) {
    for (const char* q : {"A valve fails at a rate of 0.02 per day. What is its reliability over 10 days and over 40 days?",
                          "Failure rate 0.004/hour; find the reliability at 100 hours and at 250 hours",
                          "At a failure rate of 0.001 per hour, what is the chance a unit survives from 500 hours to 2000 hours?"})
        expect_not_solved(q);
    // Near miss: counts of components with a chance still read as the system.
    expect_reply("A panel of 6 sensors works if at least 4 of them work. Each sensor has reliability 0.85. What is the "
                 "panel's reliability?",
                 "SOLVED", "k_out_of_n_reliability", R"({"n":6,"k":4,"r":0.85})");
}

// "checked every 6 months": a number after "every" that counts a period is no sample size.
TEST(Reliability, NumberAfterEveryCountingAPeriodIsNoSampleSize) {
    for (const char* q : {"The pumps are serviced every 4 months. Mean running time 30 months, sd 6. What is the "
                          "probability the mean running time exceeds 33 months?",
                          "We restock every 9 days. Daily demand averages 25 units, sd 3. Chance the mean demand is below 24?",
                          "The filters are swapped every eight weeks. Mean life 50 weeks, sd 4. Probability the mean "
                          "life exceeds 52?"})
        expect_not_solved(q);
    // Near miss: a sample size said as such is still read.
    expect_reply("A sample of 9 pumps is taken. Mean running time 30 months, sd 6. What is the probability the sample mean "
                 "exceeds 33 months?",
                 "SOLVED", "sample_mean_probability_above", R"({"x":33,"mu":30,"sigma":6,"n":9})");
}
// A mean life said in words: "runs 12,000 hours on average", "a mean life of
// 4 years" is the mean time to failure; the span to survive is the other
// time. A time followed by more of its clause, or two such times, is not.
TEST(Reliability, MeanLifeSaidInEverydayWords) {
    const ReplyCase cases[] = {
        {"The maker says this pump runs 12,000 hours on average, and it fails at random rather than from wearing "
         "out. What is the chance it gets through a 3,000-hour season without failing?",
         nullptr, "exponential_reliability", R"({"t":3000,"mtbf":12000})"},
        {"Our routers fail randomly with a mean life of 4 years, no ageing effect. How likely is a router to last 2 "
         "years?",
         nullptr, "exponential_reliability", R"({"t":2,"mtbf":4})"},
        {"These fans fail at random, not from wear, with a mean life of 30,000 hours. What's the chance one keeps "
         "going for 5,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":5000,"mtbf":30000})"},
        // Near miss: the hours a pump runs each day on average are no life
        // (nor, beside another time, sure to be the span asked about).
        {"The pump runs 12 hours on average each day, and its mean time between failures is 5,000 hours. What's the "
         "chance it survives 300 hours?",
         nullptr, "exponential_reliability", R"({"mtbf":5000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A wear-out life told by its shape factor and characteristic life, without
// the distribution's name.
TEST(Reliability, WearOutLifeByItsShapeAndCharacteristicLife) {
    const ReplyCase cases[] = {
        {"Our bearings wear out, failing more often with age. The shape factor is 2.5 and the characteristic life "
         "is 20,000 hours. What is the chance one lasts 15,000 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":2.5,"eta":20000,"t":15000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Units said to fail or break down at random, asked what share still runs
// after a time, are an exponential reliability; the time after "after",
// "past" or "beyond" is the age to survive. Wearing out said makes it a
// Weibull's, a wait with no failure stays a wait, and two such times leave
// the age unread.
TEST(Reliability, FailingAtRandomAndStillRunningAfterATime) {
    const ReplyCase cases[] = {
        {"Our compressors break down at random, about once every 8,000 hours on average. What share will still be "
         "working after 2,000 hours?",
         "SOLVED", "exponential_reliability", R"({"t":2000,"mtbf":8000})"},
        {"The fans fail at a constant rate of 0.0005 per hour. What fraction keep running past 600 hours?", "SOLVED",
         "exponential_reliability", R"({"t":600,"rate":0.0005})"},
        {"Drive belts wear out, shape 1.8 and characteristic life 900 hours. What share will still be running after "
         "300 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.8,"eta":900,"t":300})"},
        {"Calls arrive at random, on average one every 5 minutes. What is the chance the gap to the next call is "
         "longer than 8 minutes?",
         "SOLVED", "exponential_probability_above", R"({"x":8,"mean":5})"},
        {"Our compressors break down at random, about once every 8,000 hours on average. What share will still be "
         "working after 1,000 hours and after 2,000 hours?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
