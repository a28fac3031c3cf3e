// How the question reader reads populations and draws: a population and its part,
// draws with or without putting back, and lotteries.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "A crate holds 80 melons, of which 12 are bruised": the whole number before
// "of which" or "of whom" is the population and the one after it its
// successes; "catches 15" and "pulls 6" draw as "picks" does.
TEST(Populations, APopulationAndItsSuccessesSaidWithOfWhich) {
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

// "at most 2 of the 7 chosen": without replacement from a stated population,
// the hypergeometric reading gives P(X <= k) as well.
TEST(Populations, HypergeometricAtMost) {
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

// A lottery: the pool of numbers is the population, the numbers drawn its
// successes, the numbers picked the draws.
TEST(Populations, LotteryDraw) {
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

// "18 are girls and 12 are boys": the parts of a population said with a verb
// of being are read as "18 girls and 12 boys" are; the part said again is
// the successes, and the stated total is their sum.
TEST(Populations, PopulationPartsSaidWithAVerb) {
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

// A population and its part said as "a box of 20 has 6 with nuts", "a panel
// of 12 (chosen last year) has 5 engineers", "of our 80 forms 7 are
// unsigned", "forty cards of which ten": the population, its successes, and
// the draws after "take"; a bound number or the population itself is never
// the number of draws.
TEST(Populations, PopulationHoldingAPartAndItsDraws) {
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

// A population written as its two parts: the size is their sum and the
// successes the part the question names again; naming both leaves it open.
// The number of draws may stand before a verb of drawing.
TEST(Populations, PopulationsWrittenAsTheirParts) {
    const ReplyCase cases[] = {
        {"A jar holds 9 black and 6 white beads. If 4 are drawn without replacement, what is the probability that "
         "exactly 1 is white?",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":6,"n":4,"k":1})"},
        {"A panel of 5 is selected at random from 8 engineers and 7 managers. What is the probability that exactly "
         "2 engineers are on the panel?",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":8,"n":5,"k":2})"},
        {"A jar holds 9 black and 6 white beads. If 4 are drawn without replacement, what is the probability of "
         "getting exactly 1 white bead and 3 black beads?",
         "NEEDS_INPUT", "hypergeometric_probability", R"({"n":4,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A population and the part of it the draw asks about, told as "100 fish, 8
// are tagged" or "a crate of 30 eggs has 4 that are cracked"; of two parts
// named side by side, the one the draw names again is counted.
TEST(Populations, APopulationAndThePartOfItAskedAbout) {
    const ReplyCase cases[] = {
        {"A pond holds 60 frogs, 12 are marked. I catch 8 without replacement. What is the chance exactly 3 are "
         "marked?",
         "SOLVED", "hypergeometric_probability", R"({"N":60,"K":12,"n":8,"k":3})"},
        {"A crate of 30 eggs has 4 that are cracked. I take 5 eggs at random without replacement. P(exactly 1 "
         "cracked)?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":4,"n":5,"k":1})"},
        {"From a 52-card deck with 13 spades you are dealt 6 cards. Chance of exactly 2 spades?", "SOLVED",
         "hypergeometric_probability", R"({"N":52,"K":13,"n":6,"k":2})"},
        {"A class has 30 pupils, 12 are boys and 18 are girls. The teacher picks 5 without replacement. P(exactly 2 "
         "girls)?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":18,"n":5,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Draws put back are not sampling without replacement: the hypergeometric
// reading is doubted, not answered as if asked.
TEST(Populations, DrawsPutBackAreNotSampledWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A crate holds 30 bulbs, 5 of them duds. I test 6 at random, putting each one back before the next. What is the "
         "probability exactly 2 are duds?",
         "NEEDS_INPUT", "hypergeometric_probability", nullptr},
        {"A crate holds 30 bulbs, 5 of them duds. I pick 6 at random without replacement. What is the probability exactly 2 are duds?",
         "SOLVED", "hypergeometric_probability", nullptr},
        {"Of 20 parts 3 are faulty; 4 are drawn and not put back. Probability exactly 1 is faulty?", "SOLVED",
         "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I take 4 and don't put them back", "the bulbs are not replaced": the
// negation says sampling without replacement, the capability's own setting.
// Another negation in the same story is still doubted.
TEST(Populations, NothingPutBackIsWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A box holds 25 bulbs, 6 of them faulty. I take 4 and don't put them back. What is the probability exactly 1 "
         "is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":25,"K":6,"n":4,"k":1})"},
        {"A box holds 25 bulbs, 6 of them faulty. I take 4; the bulbs are not replaced. What is the probability "
         "exactly 1 is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":25,"K":6,"n":4,"k":1})"},
        {"A box holds 25 bulbs, 6 of them faulty. I take 4 without looking and I don't test the first one. What is the "
         "probability exactly 1 is faulty?",
         "NEEDS_INPUT", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Of the 60 ewes, 9 carry the gene", "box of 30 fuses, 4 blown": a part
// after a comma with no verb of holding is the population's part when the
// question says the draw puts nothing back. Without that, or with the draws
// put back, the numbers are left for the user.
TEST(Populations, PartOfAPopulationDrawnWithoutPuttingBack) {
    const ReplyCase cases[] = {
        {"Of the 60 ewes in the flock, 9 carry a scrapie gene. The farmer picks 5 ewes at random without "
         "replacement. What is the probability that exactly 1 of the 5 is a carrier?",
         "SOLVED", "hypergeometric_probability", R"({"N":60,"K":9,"n":5,"k":1})"},
        {"box of 30 fuses, 4 blown, pick 6 without replacement - P(exactly 1 blown)?", "SOLVED",
         "hypergeometric_probability", R"({"N":30,"K":4,"n":6,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("box of 30 fuses, 4 blown, pick 6 - P(exactly 1 blown)?");
    expect_not_solved(
        "Of the 60 ewes in the flock, 9 carry a scrapie gene. The farmer picks 5 ewes at random. What is the "
        "probability that exactly 1 of the 5 is a carrier?");
    expect_not_solved(
        "A box holds 30 fuses, 4 blown. I pick 6, putting each back before the next. What is the probability "
        "exactly 1 is blown?");
}

// "never the same kitten twice", "no bulb can be tested twice": nothing
// drawn twice is a draw without replacement, not a doubt. A "never ...
// twice" of trials that repeat keeps their reading.
TEST(Populations, NothingDrawnTwiceIsWithoutReplacement) {
    const ReplyCase cases[] = {
        {"A shelter has 30 kittens and 8 of them are ginger. If a visitor picks 5 kittens at random (never the same "
         "kitten twice), what is the chance exactly 2 are ginger?",
         "SOLVED", "hypergeometric_probability", R"({"N":30,"K":8,"n":5,"k":2})"},
        {"A box holds 40 bulbs of which 6 are faulty. An inspector tests 5 bulbs, and no bulb can be tested twice. "
         "What is the probability exactly 1 is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":6,"n":5,"k":1})"},
        {"A box holds 40 bulbs of which 6 are faulty. An inspector tests 5 bulbs. What is the probability exactly 1 "
         "is faulty?",
         "SOLVED", "hypergeometric_probability", R"({"N":40,"K":6,"n":5,"k":1})"},
        {"A coin is tossed 10 times and never lands heads twice in a row. What is the chance of exactly 3 heads?",
         nullptr, "binomial_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
