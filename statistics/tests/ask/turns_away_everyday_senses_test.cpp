// Everyday senses of statistics words (confidence, mean, range, power, rate) that
// the question reader must not read as statistics.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Confidence to talk, watts of wind, "normally" as a rule, a species'
// spread, a device's reach, a program's function, a watch's mode, better
// value and the town of Kendal: no statistics.
TEST(EverydaySenses, EverydaySensesOfConfidenceNormallyRangeAndModeAreNotRead) {
    const ReplyCase cases[] = {
        {"How can I build up the confidence to sing in front of people?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many watts does a 2 m wind turbine make at 7 m/s if rho is 1.2 kg/m3?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do buses normally run every 10 or 15 minutes on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Roughly what's the distribution like of red squirrels now, where do they still survive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the range on those cheap walkie-talkies in a forest?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what does random.choice do in Python if I give it a list of 10 names?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What mode should my camera be on for fireworks?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is the 56 g or the 112 g sample size tub of putty better value for the clinic?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much sugar is in a 200 g slab of Kendal Mint Cake?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where does the word 'median' come from originally?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a normal model, a distribution of data, rho of a correlation.
        {"The times are normally distributed with mean 30 and sd 4. What is the probability a time is over 35?", "SOLVED",
         "normal_probability_above", R"({"x":35,"mu":30,"sigma":4})"},
        {"What's the distribution like for these scores: 3, 5, 5, 6, 9, 12? Give the five-number summary.", "SOLVED",
         "five_number_summary", nullptr},
        {"I want the confidence to be 95%: an interval for the mean of 12, 15, 11, 14, 13", "SOLVED", "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday senses of words statistics also uses: how frequent a service
// runs, the normal to a curve, a formula's variables, a term of a sequence,
// puzzles, confidence in oneself, a worry about one's own pulse, the mains
// frequency, dosing intervals, a past trial, a figure to look up and a
// rule's maximum.
TEST(EverydaySenses, EverydaySensesOfStatisticsWordsInShortQuestionsAreNotRead) {
    const ReplyCase cases[] = {
        {"How frequent are the buses from Leeds to York on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Equation of the normal to y = x^2 at the point where x = 3?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In p = kv, which is the independent variable and which is the constant?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the 15th term of 4, 9, 14, 19, ...?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"9 coins, one is a heavier fake. What's the fewest weighings on a balance to find it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much confidence do you have in yourself?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it significant if my resting pulse is 12 beats higher in the morning than at night?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency is the mains electricity in the UK?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how to set an environment variable permanently on macos 14", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it ok to take paracetamol at 4 hour intervals?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long did the first field trial of the Salk polio vaccine take?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a variable speed pump worth it for a 30,000 litre pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Solve for the variable: 3x + 7 = x + 19", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If 2:7 is in the same ratio as x:56, what is x?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the average number of charge cycles before a laptop battery wears out", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the maximum number of players allowed on a netball court", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: weighings to estimate a mean, "is it safe to say" before a test.
        {"How many weighings do I need to estimate the mean within 0.5 g at 95% confidence if sigma is 2 g?", "SOLVED",
         "sample_size_mean", R"({"sigma":2,"margin":0.5,"confidence":0.95})"},
        {"Is it safe to say the two are related? r = 0.48 from 20 pairs. Test H0: rho = 0.", "SOLVED", "correlation_t_test",
         R"({"r":0.48,"n":20})"},
        {"I have 95% confidence in my interval: 12, 15, 11, 14, 13. What is the 95% confidence interval for the mean?", "SOLVED",
         "ci_mean_t", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// More everyday senses: a climb rate, ratios in proportion, worming, a book
// or a slope asked about, the power of glasses and wifi, who gets a jab, a
// success rate to look up, what share of a salary to save, a fair split of
// chores, changeable moods, trust in a forecast, an SD card, the
// significance of a past event, a hotel pool and how much of a walk one can do.
TEST(EverydaySenses, EverydaySensesOfRatesPowerAndProportionAreNotRead) {
    const ReplyCase cases[] = {
        {"What rate of climb does a Piper PA-28 manage at sea level?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Are 3/8 and 15/40 in proportion?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What gap between worming tablets for a 10 week old puppy?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is Joyce's The Trial of Ulysses a good first read?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 12 percent slope too steep for a gravel drive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I check the power of my reading glasses?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I boost the power of my wifi signal upstairs in the loft?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which population groups should get the flu jab this winter?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the success rate of a hip replacement at 70?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of a 35k salary should I be saving each month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's a fair distribution of chores between kids aged 7, 10 and 14?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter's moods are so variable since she turned 13, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much confidence can I put in a 10 day weather forecast?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which SD card do I need for 4K video at 60 frames per second?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the significance of the 1215 Magna Carta for 25 barons?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Hotels in Porto with a rooftop pool under 120 euros a night", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of the Camino Portugues can you walk in a fortnight?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a rate of failure, a sample size whose margin is not said beside a race's distance.
        {"Failures occur at a rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED", "exponential_reliability",
         R"({"t":500,"rate":0.002})"},
        {"How many runners must I time to estimate the average 10k finishing time at 95% confidence if the SD is 5 minutes?",
         "NEEDS_INPUT", "sample_size_mean", R"({"sigma":5,"confidence":0.95})"},
        {"How many runners must I time to estimate the mean 5k finishing time within 1 minute at 95% confidence, SD 4 minutes?",
         "SOLVED", "sample_size_mean", R"({"sigma":4,"margin":1,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A bike's frame size, a school's fair test, a record of a past season, a
// gap on a CV, who ran a historic trial, chat with the program and the value
// that makes an equation true: no statistics.
TEST(EverydaySenses, SizesFairTestsRecordsAndCvGapsAreNotRead) {
    const ReplyCase cases[] = {
        {"What frame size for someone 165 cm with a 76 cm inside leg?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In a fair test, which variable do you keep the same?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who had the meanest defence in Serie A in 2017?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I explain a 9-month gap on my CV?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who ran the first clinical trial for rickets?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the odds you can actually understand irony haha", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What value of the variable makes 7n + 4 = 46 true?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: a record asked of data stated in the question is still read.
    const char* q = "Who had the higher mean score: team A 12, 15, 11 or team B 14, 16, 13?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Unkind, to bring down, a mortgage's rate, a band or how often, a reach,
// a change weighed before it is made, a driving test, brewing, knitting,
// genetics and advice asked with "is it ok" or "any ways to".
TEST(EverydaySenses, EverydayMeanLowerFrequencyAndRangeAreNotRead) {
    const ReplyCase cases[] = {
        {"My sister says I'm mean when I borrow her clothes. Is she right?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I lower my blood pressure without pills?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Fixed or variable rate loan if rates might fall in 2 years?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency should I descale my coffee machine at?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What frequency does DAB radio use?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does Bluetooth 5 have a longer range than Bluetooth 4?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Would going from 8 to 16 GB of RAM make a significant difference for photo editing?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How many marks do you need on the hazard perception part, 44 of 75?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How bitter is 20 g of Cascade at 7% alpha acid boiled for 30 minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many stitches to cast on for 2x2 ribbing on a 56 cm hat?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What share of my DNA do I get from a great-grandparent?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is in the 90th percentile for height, is it ok for her to start ballet on pointe at 11?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our gas bill went up 40% this winter, any ways to bring it down?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Solve 5x - 4 = 26 for the variable x", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: an inference asked "is it safe to say", a difference in
        // data, a range of values and a band of a frequency table are still read.
        {"Is it safe to say height and reach are related? In 20 people the sample correlation was 0.48. Test rho = 0.",
         "SOLVED", "correlation_t_test", R"({"r":0.48,"n":20})"},
        {"What is the range of 12, 7, 19, 4 and 10?", "SOLVED", "range", R"({"x":[12,7,19,4,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "Does the new feed make a significant difference? Control: 5, 6, 7, 5, 6; new feed: 7, 8, 8, 9, 7.";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Pot odds, beating the odds, a climber's power, a knee's range of movement
// after its replacement, what a jet's weight is made of, a story's test and
// cricket's required rate are no statistics.
TEST(EverydaySenses, GamesStoriesAndTheBodyAreNotRead) {
    const ReplyCase cases[] = {
        {"Pot is $120 and I have to call $30, what are my pot odds?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"films about beating the odds for a 10 year old", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What power does a 75 kg cyclist produce climbing 300 m in 20 minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What range of motion should a hip have 8 weeks after a hip replacement?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of a car's weight is the battery?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who passes the final test in the Knight's Tale?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We need 120 runs off 15 overs, what's the required rate?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near misses: odds and a proportion asked of stated counts are still read.
    for (const char* q : {"In 200 hands, 46 were flushes. What are the odds of a flush, with a 95% confidence interval?",
                          "A batch of 400 parts has 12 defective. Give a 95% confidence interval for the proportion defective."})
        EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// What a figure or a label means, a shell variable, a chance of one's own
// life or thing, bookmakers' prices, haggling and what a number stands for.
TEST(EverydaySenses, MeaningsOwnChancesAndPricesAreNotRead) {
    const ReplyCase cases[] = {
        {"what does R-30 mean on loft insulation?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what do the numbers 20-10-10 on a bag of feed mean", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which variable in .zshrc sets my PATH?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what are the chances of getting twins if my gran had twins?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability my old Singer 201 only needs oiling?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What odds are the bookies giving on England to win?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What are the chances a seller takes an offer 15% under asking?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the significance of 7 days in the creation story?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a chance of one's own with counts, the meaning of a
        // z-score beside its data, and the significance of a stated result.
        {"What is the significance of a correlation of 0.42 from 30 pairs?", "SOLVED", "correlation_t_test",
         R"({"r":0.42,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* q = "What's the probability that my 4 children are all girls, if each is a girl with probability 0.5?";
    EXPECT_NE(answer_question(statistics_model(), q).get("outcome").as_string(), "OUT_OF_SCOPE") << q;
}

// Claiming a share of costs, two sizes of a thing, an auction house's cut, a
// pool's salt or length, a cover's size and a child's speech are no statistics.
TEST(EverydaySenses, ClaimsSizesPoolsAndDelaysAreNotRead) {
    const ReplyCase cases[] = {
        {"I use my car 20% for work, what proportion of the insurance can I claim?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a significant difference between a 5 kg and an 8 kg kettlebell for beginners?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What proportion of my ticket price does the booking site keep?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much chlorine do I add to a 9,000 gallon above ground pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much deviation from 25 m is allowed in a short course pool?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What size tarp do I need for a 10 by 12 foot shed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is three and says about 50 words, is that a significant delay?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near miss: the size of a study is still asked.
        {"What sample size do I need to estimate a mean within 2 at 95% confidence if sigma is 10?", "SOLVED",
         "sample_size_mean", R"({"sigma":10,"margin":2,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The two ends or the middle of the asker's own things, asked before the
// values are given, ask for those values; the ends of things of no one's
// set (the tides at a port, places on Earth) stay other subjects.
TEST(EverydaySenses, EndsOrMiddleOfOwnThingsAskForTheirValues) {
    const ReplyCase cases[] = {
        {"How far apart are our cheapest and dearest supplier quotes for the new roof?", "NEEDS_INPUT", "range",
         nullptr},
        {"What's the gap between my cheapest and my dearest electricity bills this year?", "NEEDS_INPUT", "range",
         nullptr},
        {"I want the commute time in the middle, so half of our staff take less and half take longer.", "NEEDS_INPUT",
         "median", nullptr},
        // near misses: no one's own set, one thing's ends, a question of knowledge
        {"How far apart are the highest and lowest tides at Dover this week?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the difference between the hottest and coldest places on Earth?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the range of my e-bike on one charge?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question about the asker's own values that gives none yet and says they
// are elsewhere or will follow asks for the capability its words name, which
// asks for the values; sending, pasting or keeping things of another subject,
// or things of no one's set, stays turned away, and a question whose numbers
// a reading places is read as before.
TEST(EverydaySenses, OwnValuesToFollowAskForTheirValues) {
    const ReplyCase cases[] = {
        {"I'll email you the times of my 400 m laps tonight; what is my middle lap time?", "NEEDS_INPUT", "median",
         "{}"},
        {"Our staff's commute times are in a spreadsheet; I'll paste them tomorrow. What's the average commute?",
         "NEEDS_INPUT", "mean", "{}"},
        {"I'll send my students' exam marks tomorrow. Which mark comes up most often?", "NEEDS_INPUT", "mode", "{}"},
        {"Can you work out the standard deviation of my daily step counts? I'll upload them later.", "NEEDS_INPUT",
         "sample_standard_deviation", "{}"},
        {"We logged the water temperatures of our pond all spring and the logbook is at home. What's the gap between "
         "the coldest and the warmest day?",
         "NEEDS_INPUT", "range", "{}"},
        {"Which boot size do our kitchen staff wear most often? I'll paste the sizes later.", "NEEDS_INPUT", "mode",
         "{}"},
        // near misses: things of another subject, no plural thing of one's own, values given
        {"I'll send the list of our wedding guests tomorrow; how many tables do we need?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Which setting on my phone mutes calls at night?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I paste my data straight from the spreadsheet into this box or do I need to save it first?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I send a sample of my goats' milk off for testing before I sell it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I'll send my kids' school reports later; which subjects should they drop?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My club averages 3.1 goals a game; what's the chance we score 5 or more tomorrow?", "SOLVED",
         "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
