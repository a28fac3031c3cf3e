// Questions of other subjects the question reader must not read as statistics:
// algebra, physics, history, look-ups and the words of other trades.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A money or physical measure asked for is no result of any capability, even
// when the capability's name stands beside every value; the same question
// asking for the capability's own result is read.
TEST(OtherSubjects, WorldMeasuresAreNoResult) {
    const ReplyCase cases[] = {
        {"Bearings have a Weibull life with shape 1.6 and scale 4000 hours. What is the cost of a bearing after 1200 "
         "hours?",
         "NEEDS_INPUT", "weibull_reliability", nullptr},
        {"A pump has an MTBF of 9000 hours and a constant failure rate. What is the weight of the pump after 700 "
         "hours?",
         "NEEDS_INPUT", "exponential_reliability", nullptr},
        {"Bearings have a Weibull life with shape 1.6 and scale 4000 hours. What is the reliability of a bearing "
         "after 1200 hours?",
         "SOLVED", "weibull_reliability", R"({"beta":1.6,"eta":4000,"t":1200})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers asked about with words no capability knows (sorting, multiplying,
// a voltage, a match result) are arithmetic or physics, not data; the same
// numbers beside a word of statistics, or a value written by its symbol, are
// still read.
TEST(OtherSubjects, NumbersAskedAboutBeyondEveryCapability) {
    const ReplyCase cases[] = {
        {"Put 12, 5, 40, 7 and 19 in descending order.", "OUT_OF_SCOPE", nullptr, "{}"},
        {"what are 6, 9 and 11 multiplied together", "OUT_OF_SCOPE", nullptr, "{}"},
        {"We lost 2, 0, 1 and 3 matches in the last four seasons. Who coached the team in 2015?", "OUT_OF_SCOPE",
         nullptr, "{}"},
        {"Four 9 V cells are connected in series. What total voltage do they give?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Two resistors of 3 and 12 ohms in parallel: what is the combined resistance?", "OUT_OF_SCOPE", nullptr,
         "{}"},
        {"Our side won 102 to 95. How many points did we win by?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the sum of the geometric series 2 + 6 + 18 + ... with 6 terms and ratio 3?", "OUT_OF_SCOPE", nullptr,
         "{}"},
        {"Sort 14, 3, 27, 9, 11 and give the median.", nullptr, "median", nullptr},
        {"3 out of 4 system, r=0.85", nullptr, "k_out_of_n_reliability", nullptr},
        {"Components in series with reliabilities 0.95, 0.9 and 0.99: what is the system reliability?", "SOLVED",
         "series_system_reliability", R"({"r":[0.95,0.9,0.99]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An equation to solve whose unknown carries a coefficient is algebra; a
// statistics question that says "solve" still reads.
TEST(OtherSubjects, EquationsToSolveAreAlgebra) {
    const ReplyCase cases[] = {
        {"Solve for x: 4x + 2 = 18", "OUT_OF_SCOPE", nullptr, nullptr},
        {"solve 7y - 3 = 25 for y", "OUT_OF_SCOPE", nullptr, nullptr},
        {"solve for the mean: x = 4, 8, 9", "SOLVED", "mean", R"({"x":[4,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Inverting a matrix or taking its determinant is linear algebra; a matrix of
// a regression's predictors is data.
TEST(OtherSubjects, MatrixAlgebraIsNoStatistics) {
    const ReplyCase cases[] = {
        {"Work out the inverse of the matrix with rows 2, 5 and 1, 3.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Find the determinant of the 2 by 2 matrix with rows 6, 2 and 5, 3.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the inverse normal value for p = 0.9 with mean 50 and sd 10?", "SOLVED", "inverse_normal", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Homework of other subjects, plans, records and care are not statistics,
// though they say a range, a normal, a variance or a frequency.
TEST(OtherSubjects, OtherSubjectsAndLookUpsAreNotRead) {
    const ReplyCase cases[] = {
        {"What range of soil pH do blueberries need to grow well?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The match fee is $12 a game or $100 for the season and I play about 10 games. What are the odds the season "
         "fee pays off?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long can cut flowers survive in a vase without water changes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 10% service charge still considered normal in London?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We won 11, drew 7 and lost 5. With 3 points for a win and 1 for a draw, how many points do we have?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many laps of a 400 m track make up a mile?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you give me a sample 30-minute study plan for a chemistry exam?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The race route had a deviation of 200 m because of roadworks; does my time still count?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"What were the odds of Greece winning Euro 2004 before the tournament?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can the council give us a variance to build a 3 m fence?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A sine wave peaks at 170 V. What is its root mean square value?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Resonant frequency of an LC circuit with L = 10 mH and C = 100 nF?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the moment of inertia of a 2 kg rod 1.5 m long?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If it's 9am in London, what time is it in Tokyo?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Budgeted labour was 8,000 and actual was 9,100. Is the variance favourable?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Price elasticity if price rises from 10 to 12 and sales fall from 500 to 450?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // The same words where they are statistics.
        {"Resistor values are normal with mean 100 ohms and sd 2 ohms. What fraction exceed 103 ohms?", "SOLVED",
         "normal_probability_above", R"({"x":103,"mu":100,"sigma":2})"},
        {"Times in minutes were 12, 15, 11 and 14. What range of times do we see?", "SOLVED", "range",
         R"({"x":[12,15,11,14]})"},
        {"Failures occur at rate 0.002 per hour. How long can the unit survive with 90% reliability?", nullptr,
         "exponential_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// School algebra and number work, facts of history checked, a program's
// how-to: none is statistics, though it writes a list or a "normal".
TEST(OtherSubjects, AlgebraHistoryAndHowTosAreNotRead) {
    const ReplyCase cases[] = {
        {"Make x the subject of y = 3x + 7", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the next number in 1, 4, 9, 16, 25?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Find the sum of the first 20 terms of the sequence 5, 9, 13", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the lowest common denominator of 3/4 and 5/6?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the gradient of the normal to the curve y = x^3 at x = 2?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I scored 27 out of 30 on a quiz. What percentage is that?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Mortar is cement to sand 1 : 4. How much sand do I need for 50 kg of mortar?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode should my camera be in for night shots?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you make me a revision timetable for 5 days, 3 hours a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Excel how do I freeze the top 2 rows?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What odds did the bookmakers give Leicester in 2015?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 5 point lead in the polls considered a significant lead or pretty normal?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Was Mozart's IQ actually 165 or is that made up?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Did anything significant happen in 1066?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a correlation between the cold and the losses, or was it mostly disease?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Lists and degrees of freedom of statistics.
        {"What is the mean of 2, 6, 12, 20 and 30?", "SOLVED", "mean", R"({"x":[2,6,12,20,30]})"},
        {"What's the F critical value with 4 numerator and 20 denominator degrees of freedom at 5%?", "SOLVED",
         "f_critical_value", R"({"df1":4,"df2":20,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A reading in doubt that places none of a few numbers meets the terms of
// another subject: a budget's variance, a compass's deviation, an isotope's
// proportion left, an inequality's interval, a triangle's median, code.
// Counts, a share beside counts, chances and a named method are data.
TEST(OtherSubjects, TermsOfOtherSubjectsBesideUnplacedNumbersAreNotRead) {
    const ReplyCase cases[] = {
        {"Our kitchen refit was budgeted at 12,000 and came to 13,100. What's the budget variance in percent?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"The chart says variation 4\u00b0 W and my compass deviation is 1\u00b0 E; what is the true bearing?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Solve 2x + 3 > 11 and give the answer as an interval.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In a triangle with sides 5, 6 and 7, how long is the median to the longest side?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What proportion of a dose of iodine-131 is left after 24 days?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Python, what does round(2.675, 2) give?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My laptop CPU runs at 2.4 GHz; how many cycles happen in 3 ms?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many square feet is a 12 m by 9 m room?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A 5/1 shot wins and I staked \u00a310. What's my total return?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Pancakes need flour and milk in what proportion, 1 to 2?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The MTBF of my hard drive is 2 million hours. How many years is that?", "OUT_OF_SCOPE", nullptr, nullptr},
        // A share said for something else is no margin of error: asked for, not answered.
        {"A 99% confidence interval for a proportion, how many times wider is it than an 80% one?", "NEEDS_INPUT",
         "sample_size_proportion", nullptr},
        // Read: a statistical function called, a design's size, a share beside counts.
        {"In Excel, what does =NORM.DIST(1.5, 0, 1, TRUE) give?", "SOLVED", "normal_probability_below", nullptr},
        {"In Excel, what does =PERCENTILE(3, 5, 7, 9) give?", nullptr, "percentile", nullptr},
        {"In Excel, =QUARTILE(4, 8, 15, 16, 23, 42) gives what?", nullptr, "five_number_summary", nullptr},
        {"Our 2 x 2 factorial trial had factors heat and time. Estimate the effects.", "NEEDS_INPUT",
         "factorial_2x2_effects", nullptr},
        {"The pass rate was 64% last year; of 150 students this year 105 passed. Has it gone up?", nullptr, nullptr,
         nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.outcome || c.capability) {
            expect_reply(c.question, c.outcome, c.capability, c.inputs);
            continue;
        }
        const json::Value r = answer_question(statistics_model(), c.question);
        EXPECT_FALSE(r.get("capability").is_null()) << c.question << "\n" << json::write(r);
    }
}

// Circuits, the sky, software suites, facts checked, a body's scores,
// premiums, mixes, law and doses are not statistics, though they say a
// factor, a regression, a correlation, a trial or an observed value; a
// ratio to fit counts to and a system's parts are.
TEST(OtherSubjects, WordsOfTheWorkshopTheSkyAndTheLawAreNotRead) {
    const ReplyCase cases[] = {
        {"My amp has a non-inverting op-amp stage with Rf = 10k and Rg = 1k. What's the gain in dB?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"A quasar shows redshift z = 2.1. What's the observed wavelength of a 121.6 nm line?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Our regression test suite takes 20 minutes. How do I run it on 3 machines?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there a link between 2 glasses of red wine a day and a longer life, or is that a myth?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"My bone density T-score is -1.8. Does that count as osteopenia?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The insurer applies a loyalty factor of 0.85 to my 940 premium. What do I pay?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"For a 1:3:6 mortar mix, how much sand goes into 2 cubic metres?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I sue my builder if the 12,000 extension is 3 months late?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which works better for sleep, 3 mg or 10 mg of melatonin?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Use trial and error to solve x\u00b2 + 2x = 20 to one decimal place.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"bash: how do I send stdout and stderr to one file?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I write a Java method that returns the mean of an int[] array?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Peas should come in a 9:3:3:1 ratio; we counted 315, 108, 101 and 32. Do they fit?", "SOLVED",
         "chi_square_goodness_of_fit", nullptr},
        {"A tuner (R = 0.98), an amplifier (R = 0.97) and a speaker (R = 0.99) must all work. What is the system "
         "reliability?",
         "SOLVED", "series_system_reliability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names of statistics said in other senses (an exercise, a colour, a fish,
// software's pipeline) and phrases whose shared term only sets the scene.
TEST(OtherSubjects, NamesOfStatisticsInOtherSensesAreNotRead) {
    const ReplyCase cases[] = {
        {"Is tai chi twice a week enough for someone of 68 with stiff hips?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How long should 300 g of brown rice simmer, and in how much water?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My poisson en papillote was dry after 25 minutes at 190 degrees. How long should it bake next time?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our unit tests pass locally but fail in CI after 22:00 UTC. How do I debug it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"With g = 9.8 m/s^2, what force does a 70 kg climber put on the rope when hanging still?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which mode of transport did the expedition use, and did all 14 ponies survive?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many seats does a coalition need to survive a vote of no confidence in a 400-seat parliament?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I have zero confidence in my tiling. What gap should 30 cm tiles have?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the dew point at 18 °C and 55 percent relitive humidity?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Chi energy flows along the meridians, how do I balance it in 10 minutes a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What margin of safety does a 20 t hoist need when lifting 15 t?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which picture mode on my TV is easier on the eyes, night mode or standard?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"At 10x leverage and a $500 margin, what position can I open?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"On a 7% climb, what's the component of gravity against me if I weigh 70 kg with the bike?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the range of the new electric ferries on one charge?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The bus timetable says 'mean interval 12 minutes' - does route 9 run on Sundays?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I convert a grade of 15 out of 20 into a US 4.0 GPA?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"x^2 - 7x + 12 = 0 find x", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Have you got sample wording for a clause leaving my car to my nephew and £2,000 to my niece?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My boss says I'm mean for giving the intern 30 reports before Monday. Am I?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is my power output if I lift 40 kg through 2 m in 1.5 s?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the probability my manager lets me leave at 4 on thursday haha", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The medians of a triangle meet where, for corners (0,0), (8,0) and (0,6)?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often is the NASDAQ 100 rebalanced?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The council is planting shrubs along the median of the bypass, one every 5 m for 1.2 km. How many shrubs?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many decibels louder is a brass band than two people talking normally?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a waltz in 3/4 time or 6/8 time?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"if p = 3q and p + q = 48, what is q", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many crates measuring 60 x 40 x 30 cm fit into a container with 30 cubic metres of space?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My trailer takes 500 kg. If each sack weighs 25 kg, how many sacks can I load?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Quickest way to get from Leeds to York by train?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it cheaper to rent or buy a carpet cleaner if I use it twice a year?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Where can I buy a secondhand cello for under £500?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A ladder 6 m long leans against a wall with its foot 1.5 m out. How high up the wall does it reach?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does a Canadian student need a visa to study for 6 months in France?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"is there any probability the club lets us add 2 more teams next season?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Why are mean girls so popular in films? My niece has watched it 12 times.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the effective range of a wifi router through two brick walls?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How far can you see from a cliff 120 m high, given the curve of the earth?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"how do i turn 5/2 odds into decimal odds", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does my 2009 Golf need a cambelt change at 80,000 miles?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Does my sample need to be larger? n = 30, sd = 12, margin 3 at 95%", "NEEDS_INPUT", "sample_size_mean", nullptr},
        {"which mode should i put my phone in so it lasts the whole 9 hour flight", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The setting out shows a deviation of 20 mm from the drawings on gridline B. Is that acceptable?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many square metres of paint do I need for a wall 4.2 m by 2.4 m?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a cheek swab sample or a saliva sample better for a DNA test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the power of a two-sample z test with n = 30 per group, effect 0.5, alpha 0.05?", "SOLVED", "power_two_sample_z", nullptr},
        // Near misses: a percentile written with the unknown.
        {"X ~ N(50, 4²). Find x such that P(X ≤ x) = 0.25.", "SOLVED", "inverse_normal", nullptr},
        // Near misses: the same words beside a statistics question.
        {"Pumps fail at 0.4 failures per year (constant rate). What's the chance a pump survives a 3-year service interval?", "SOLVED", "exponential_reliability", nullptr},
        // Read, though "CI" still leaves a doubt of its own.
        {"A flaky build passes 80% of runs independently. If CI runs it 10 times, what's the chance it passes at least 8 times?", "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"probablity that at least 4 of 25 parcels arrive late if each is late with probabilty 0.1 independantly?", "SOLVED", "binomial_at_least", nullptr},
        {"Brown-Forsythe test of equal variances for 12, 15, 11, 14 and 19, 25, 16, 28", "SOLVED", "levene_test", nullptr},
        {"Poisson with a mean of 3 calls an hour: what is the chance of exactly 5 calls?", "SOLVED", "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Named equations of other subjects, a game's power word, costs of a business,
// a figure someone sets and a power socket are no statistics.
TEST(OtherSubjects, OtherSubjectsNamingStatisticsWordsAreNotRead) {
    const ReplyCase cases[] = {
        {"Using the Arrhenius equation, what is k at 350 K if A = 1e12 and Ea = 50 kJ/mol?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"In Magic: the Gathering, does a power word effect stack?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My microwave has a power setting of 800 W. Which power button do I press for defrost?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We have a variable rate mortgage at 4.2% on 180,000. What will the payment be?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many units to break even with fixed costs of 5000 and a margin of 12 per unit?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the official inflation rate in the UK this month?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Weekly sales by power level: 12, 15, 11, 14. What is the mean?", "SOLVED", "mean", nullptr},
        {"Mean people per household in our street: 2, 3, 4, 1, 5. What is the mean?", "SOLVED", "mean", nullptr},
        {"Is there any probability that a normal value with mean 10 and sd 2 is above 14?", "SOLVED", "normal_probability_above", nullptr},
        {"Compute the power of a two-sample z-test with d = 0.5, n = 30 per group at alpha 0.05", "SOLVED", "power_two_sample_z", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A diagonal across a thing's width and height is Pythagoras.
TEST(OtherSubjects, DiagonalOfAWidthAndHeightIsNotRead) {
    expect_reply("I'm making a farm gate 3.2 m wide and 1.1 m high. How long does the diagonal brace need to be?", "OUT_OF_SCOPE",
                 nullptr, nullptr);
    expect_reply("Screen widths 1.2, 1.4, 1.1, 1.6 m wide and heights 0.7, 0.8, 0.6, 0.9 m high: Pearson correlation of width and height?",
                 nullptr, "pearson_correlation", nullptr);
}

// A sign in sign language, kettles to boil, a rail's thermal expansion, a
// circuit's resistance, a falling stone, a vet's routine and a puppy's
// training: no statistics, though "sign", "coefficient", "parallel",
// "tail", "how often" and "regression" are words of some capability.
TEST(OtherSubjects, SignsCircuitsFallsAndRoutinesAreNotRead) {
    const ReplyCase cases[] = {
        {"How do you sign \"statistics\" in BSL?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the sign for \"variance\" in sign language?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Got a 1.7 litre kettle and 9 guests wanting coffee. How many boils?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much does a 5 m aluminium gutter expand from 0 to 30 degrees C, coefficient about 23 x 10^-6 per degree?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Resistors of 3, 5 and 15 ohms in parallel: what is the equivalent resistance?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A pallet drops 2 metres off the tail lift. How fast is it going when it hits the ground?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How often does a joiner need a tetanus booster? I cut my thumb on a chisel today", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Regression in my 5 month old puppy's house training, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a parallel system of chances, resistances as data, a regression of data, a coefficient of variation.
        {"Two pumps in parallel, each works with probability 0.9. What is the reliability of the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.9,0.9]})"},
        {"Resistances of 6 resistors in ohms: 99.2, 100.4, 100.1, 99.8, 100.6, 99.9. What is their standard deviation?", "SOLVED",
         "sample_standard_deviation", nullptr},
        {"Fit a regression of weight on age for my puppies: ages 2, 3, 4, 5 months, weights 3.1, 4.6, 6.0, 7.2 kg", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,4,5],"y":[3.1,4.6,6.0,7.2]})"},
        {"Find the coefficient of variation of 12, 15, 11, 18, 14", "SOLVED", "coefficient_of_variation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question read only in part whose words belong to fitting, measuring and
// riding far more than to statistics is not read; a question of the same
// things that asks for a study's size, or writes its data, still is.
TEST(OtherSubjects, QuestionsInOtherSubjectsWordsReadInPartAreNotRead) {
    const ReplyCase cases[] = {
        {"Will 18mm plywood shelves bow over a 1200mm span?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I measure my neck for a 16 inch collar?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of the trailer's weight should sit on the tow ball?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a saddle 300 g lighter a significant difference on long rides?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Will a 2 m Christmas tree fit under a 2.1 m ceiling with the stand?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: the size of a study, and written data.
        {"How many caravans do I need to weigh to estimate the mean noseweight within 2 kg at 95% confidence?",
         "NEEDS_INPUT", "sample_size_mean", R"({"margin":2,"confidence":0.95})"},
        {"How often does 7 appear in 3, 7, 7, 9, 7, 2?", "NEEDS_INPUT", "mode", R"({"x":[3,7,7,9,7,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One number as a share of another, and nothing more asked, is arithmetic;
// an interval asked of the same counts is still the proportion's.
TEST(OtherSubjects, AShareOfOneNumberInAnotherIsArithmetic) {
    const ReplyCase cases[] = {
        {"What proportion of 340 is 85?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what fraction of 48 is 12", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What proportion of 340 is 85? Give a 95% confidence interval.", nullptr, "ci_proportion",
         R"({"x":85,"n":340,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A derivative written with its prime beside a function written out is
// calculus, whatever "range" it also asks; a pasted table that no reading
// takes a value of, asked about in everyday words (a timetable, a price
// list), is no data. A pasted table a capability reads stays its own.
TEST(OtherSubjects, DerivativesAndTablesNoReadingTakesAreNotRead) {
    const ReplyCase cases[] = {
        {"Let g(x) = x\u00b3 + 2x. Work out g\u2032(1) and the range of g on [0, 2].", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Take f(x) = x^2 - 6x. What is f'(4), and the range of f on the interval [1, 5]?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Where a function written out has its slope zero is calculus too.
        {"Let h(x) = 2x\u00b3 - 3x\u00b2. Find its stationary points and the range of h on [-1, 2].", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"For f(x) = x^3 - 12x, find the critical points and state the range of f on [0, 3].", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Ferries to the island\nLeaves,Arrives,Fare\n07:10,08:25,\u00a312\n09:40,10:50,\u00a315\n"
         "13:05,14:30,\u00a39\nWhich ferry is quickest, and is it the cheapest one?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a list a capability reads, and a range asked of data.
        {"Scores by class\nClass A\tClass B\tClass C\n12\t15\t11\n14\t17\t10\n13\t16\t12\n15\t18\t11\nRun a "
         "one-way ANOVA on the three classes.",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,13,15],"g2":[15,17,16,18],"g3":[11,10,12,11]})"},
        {"Find the range of 4, 9, 2, 7 and 5.", "SOLVED", "range", R"({"x":[4,9,2,7,5]})"},
        {"Find the critical z value for a two-tailed test at alpha = 0.05.", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question set among ohms and newtons that asks a statistic and is read
// whole is statistics: a number before a spelled unit is a measurement, not
// a count of things. A circuit's or a beam's own values stay other subjects.
TEST(OtherSubjects, StatisticsInPhysicsUnitsAreRead) {
    const ReplyCase cases[] = {
        {"These coils have a known standard deviation of 3 ohms. We measured 25 of them, averaging 470.2 ohms. Give a "
         "range I can be 95% sure holds the true average resistance.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":470.2,"sigma":3,"n":25,"confidence":0.95})"},
        {"Breaking loads of our hooks have a known standard deviation of 25 newtons. We pulled 49 hooks and they averaged "
         "1210 newtons. Find a 95% interval for the true mean load.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":1210,"sigma":25,"n":49,"confidence":0.95})"},
        // Near misses: "meters" may be devices counted; a circuit's and a beam's values are physics.
        {"We checked 40 meters at the depot and 6 read high. Give a 95% confidence interval for the share that read high.",
         "SOLVED", "ci_proportion", R"({"x":6,"n":40,"confidence":0.95})"},
        {"Coils of 4 ohms and 12 ohms are joined in parallel. What is their average resistance in the circuit?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"A 9 volt battery drives a current through a 3 ohm coil. What is the average current?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"A beam 250 millimetres deep carries 12 kilonewtons. How much does it bend on average?", "OUT_OF_SCOPE", nullptr,
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
