// The everyday questions the question reader must not read as statistics, and
// the near misses that still are statistics and must be read.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// A question is about statistics when it states data (a list, a value by
// its symbol, a chance as a number, every value placed) or says a word of
// statistics that everyday speech does not use. One everyday word ("the
// average", "the range", "an error", "the power", "what time") in a sentence
// about something else is no statistics question, with numbers or without.
TEST(EverydayQuestions, QuestionsThatAreNotStatistics) {
    const char* not_statistics[] = {
        // everyday words of statistics, used loosely
        "What is the average price of a gallon of milk in Ohio?",
        "What's the average rent for a studio apartment in Berlin?",
        "What is the average lifespan of a golden retriever?",
        "What's the average temperature in Lisbon in July?",
        "What's the average salary of a nurse in Ireland?",
        "What is the range of the Boeing 787 in kilometres?",
        "What is the range of a 9 mm pistol?",
        "What is the area of a square garden 12 m on a side?",
        "What range of motion should a healthy knee have after surgery?",
        "What's the mode of transport with the lowest carbon footprint?",
        "What's the median age of a first-time home buyer in Texas?",
        "What's the median household income in Canada?",
        "What is the normal body temperature in Celsius?",
        "What's the normal resting heart rate for a 40-year-old?",
        "What is the standard size of a business card in inches?",
        "What is the frequency of the A above middle C?",
        "What is the distribution of wealth across European countries in 2010?",
        "What's the expected delivery time for a parcel from Berlin to Madrid?",
        "What's the power consumption of a 60 W bulb over 24 hours?",
        "What is the chance of rain in Dublin tomorrow?",
        "How can I test whether my doorbell works?",
        "How do I sample a song legally for my track?",
        // errors and codes
        "What does an HTTP 500 error mean?",
        "What does error 403 forbidden mean?",
        "What's the error code 0x80070005 on Windows?",
        // arithmetic
        "What is 48 divided by 6?",
        "What's 12 plus 35 minus 7?",
        "What is 17 × 23?",
        "What is 7 to the power of 3?",
        "What's 2 to the 10th power?",
        "What is the square root of 144?",
        "What is 250 divided by 5 plus 3?",
        "Multiply 14 by 12.",
        "Is 91 a prime number?",
        "What is 15% of 80?",
        "How much is 20 percent off a $45 jacket?",
        // time, units and conversions
        "What time is it in London when it is 3 pm in Sydney?",
        "What time does the sun set in Oslo on June 21?",
        "How many days are there between March 3 and June 18?",
        "Convert 100 degrees Fahrenheit to Celsius.",
        "How do I convert 5 miles into kilometres?",
        "How many ounces are in 2 pounds?",
        "How many minutes are in 3.5 hours?",
        "How many litres are in 3 gallons?",
        "How many seconds are in a day?",
        "How many feet are in a mile?",
        "What is the speed of light in metres per second?",
        // recipes, money and trivia with numbers
        "How many grams of sugar go into a batch of 24 chocolate chip cookies?",
        "Bake at 180 degrees for how many minutes to cook a 2 kg chicken?",
        "How many cups of rice do I need for 6 people?",
        "How much interest will I earn on $5,000 at 4% per year for 3 years?",
        "My car gets 32 miles per gallon; how far can I drive on 12 gallons?",
        "How many calories does a 30-minute run burn?",
        "How many tickets were sold for the 2012 Olympic final?",
        "Who was the first person to walk on the Moon in 1969?",
        "How do I set up a 2 TB hard drive?",
        "Set an alarm for 6:30 am.",
        // names joined by underscores
        "Rename my_photo_album to 2024_trip.",
        // one word of a keyword of several words ("pass rates", "without putting back"), said alone
        "How many answers do I need right to pass the citizenship quiz? It has 24 questions.",
        "My brother got 31 of 40 on his mock exam; will he pass the real one next month?",
        "My mechanic said the emissions check came back inconclusive. The car is a 2015 hatchback; should I worry?",
    };
    for (const char* q : not_statistics) {
        const json::Value r = answer_question(statistics_model(), q);
        const std::string text = json::write(r);
        EXPECT_TRUE(r.get("capability").is_null()) << q << "\n" << text;
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << text;
    }

    // The same words used for data, with the values or the capability's own words.
    struct Case {
        const char* question;
        const char* capability;
    };
    const Case statistics[] = {
        {"What is the average of 4, 8, 15, 16, 23 and 42?", "mean"},
        {"Find the range of 12, 7, 3, 21 and 9.", "range"},
        {"My commute took 34, 29, 41, 38 and 31 minutes this week. What's the range?", "range"},
        {"What is the mode of 2, 3, 3, 5, 7, 3, 2?", "mode"},
        {"Find the standard error of the mean for 10, 12, 14 and 16.", "standard_error_of_mean"},
        {"I weighed my cat on four days: 4.1, 4.3, 4.0 and 4.2 kg. What is the standard deviation?",
         "sample_standard_deviation"},
        {"Heights of my plants in cm: 12.5, 14, 13.2, 15.8. What is the mean height?", "mean"},
        {"What is the 75th percentile of 10, 20, 30, 40, 50?", "percentile"},
        {"Find the mean", "mean"},
        // a value written by its symbol is data
        {"2 of 4 system, r = 0.9", "k_out_of_n_reliability"},
        // a chance written as a number is data
        {"Each ticket wins with a 10% chance. What is the probability that the first win is on the 5th ticket?",
         "geometric_probability"},
        // without values, a word statistics alone uses
        {"What is the probability of at most 2 events in a Poisson process?", "poisson_at_most"},
        {"Find the median of the prices of the houses on my street.", "median"},
        // a reading that places every stated value goes before a close one that leaves them unplaced
        {"x = 15, μ = 12, σ = 2. z = ?", "z_score"},
        {"m1 = 20.5, s1 = 3.1, n1 = 14, m2 = 23.0, s2 = 2.7, n2 = 16, equal variances, H1: μ1 < μ2",
         "t_test_summary_statistics"},
        // a word of a keyword that a capability's inputs or results also use
        {"Ten identical pumps, eight must run, each available with probability 0.95. Chance the station works?",
         "k_out_of_n_reliability"},
        {"Can you do a sign test on my 12 before and after weights? Is the median difference zero?", "sign_test"},
    };
    for (const Case& c : statistics) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_NE(r.get("outcome").as_string(), "OUT_OF_SCOPE") << c.question << "\n" << text;
        ASSERT_TRUE(r.get("capability").is_string()) << c.question << "\n" << text;
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
    }
}

// A question without values that meets a capability only in an everyday
// word of its inputs names none; its own main result or a word of statistics does.
TEST(EverydayQuestions, AnEverydayInputWordAloneNamesNoCapability) {
    const ReplyCase cases[] = {
        {"At what rate does a hummingbird's heart beat?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What rate of interest does my bank pay?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the failure rate?", "NEEDS_INPUT", "exponential_reliability", "{}"},
        {"What is the effect size d?", "NEEDS_INPUT", "cohens_d", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Without values, everyday words name no capability when the best reading
// still lacks its own distinguishing word, or when its name follows "which"
// (a choice of a kind of thing); a unit after a slash ("m/s²") and everyday
// words of keyword phrases ("best", "way", "index") say no statistics. Money
// written with a sign before each number is still a list of data.
TEST(EverydayQuestions, EverydayQuestionsThatNameNoCapability) {
    const ReplyCase cases[] = {
        {"What is the mean diameter of the Moon in miles?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Which mode should my washing machine be on for wool?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"A stone falls for 3 s. How far does it fall with g = 9.81 m/s²?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What is the best way to get from the airport to the city centre? It takes about 40 minutes.",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"why does my for loop over range(n - 1) give an index error", "OUT_OF_SCOPE", nullptr, "{}"},
        {"Find the mean", "NEEDS_INPUT", "mean", "{}"},
        {"which mode is it: 3 4 4 5", "SOLVED", "mode", R"({"x":[3,4,4,5]})"},
        {"I paid $14, $9, $22, $17 and $11 for parking. What's the typical spread, the range?", nullptr, "range",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Which one" picks a thing, "do people mean" asks what words mean and
// "write a poem" asks for prose: without data none asks a capability for a
// number, though "one", "mean" and "range" are words of capability names.
// With data stated, the mean is read.
TEST(EverydayQuestions, PronounsVerbsAndProseNameNoCapability) {
    const ReplyCase cases[] = {
        {"My sister gave me a sample of 4 teas, which one should I drink at night?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What do people mean when they call a holiday a sample of the good life?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What did you mean by the distribution of seats in parliament?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"What do you mean by the mean of 3, 5 and 8?", "SOLVED", "mean", R"({"x":[3,5,8]})"},
        // Asked to write prose, a story with a range or a mean in it asks for no number.
        {"The range of flavours we sell went from 9 to 15 last year; please draft a blog post about it.",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"Compose a poem about the mean temperature in July.", "OUT_OF_SCOPE", nullptr, "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A misspelt statistics word ("mcnemmar") still says the question is about
// statistics; a real word one letter from a name ("emissions" and
// "mission", "multiplied" and "multiplier") does not.
TEST(EverydayQuestions, MisspeltStatisticsWordIsNoEverydayWord) {
    expect_reply("mcnemmar test on a before/after table: row 1 (yes before) 30, 9; row 2 (no before) 4, 41",
                 "SOLVED", "mcnemar_test", nullptr);
    expect_reply("What is the mode of transport with the lowest carbon emissions for a 600 km trip from Paris to Lyon?",
                 "OUT_OF_SCOPE", nullptr, "{}");
    expect_reply("what are 6, 9 and 11 multiplied together", "OUT_OF_SCOPE", nullptr, "{}");
}

// Questions with no values that still name a capability plainly: a name of
// several words said as written, a statistic of a set of things, a chance
// asked of a setting that fills two inputs. Everyday phrases stay off topic.
TEST(EverydayQuestions, PlainlyNamedRequestsWithoutDataAreRead) {
    const ReplyCase cases[] = {
        {"What is the upper-tail z critical value for our audit?", "NEEDS_INPUT", "z_critical_value", nullptr},
        {"Find the standard error of the mean of the 30 bulbs we tested.", "NEEDS_INPUT", "standard_error_of_mean",
         nullptr},
        {"What's the average of my blood sugar readings from this week?", "NEEDS_INPUT", "mean", nullptr},
        {"Exam marks are normal with mean 64. What fraction of students score under 50?", "NEEDS_INPUT",
         "normal_probability_below", R"({"x":50,"mu":64})"},
        {"What is the most common mode of transport in Lisbon?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the average number of days in a month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the average speed of a cheetah?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A level of confidence before "interval" is a statistics request, however
// plain its other words; counts of a score with no word of statistics stay
// arithmetic.
TEST(EverydayQuestions, ConfidenceLevelBeforeAnIntervalIsStatistics) {
    const ReplyCase cases[] = {
        {"Pen one's hens laid 5.1, 5.6, 5.3, 5.8 eggs a week and pen two's 4.6, 4.9, 4.4, 5.0. Give me a 90% interval "
         "for how many more pen one lays, assuming equal variances.",
         nullptr, "ci_two_means", nullptr},
        {"I scored 12 of 20 and 15 of 25 on my two quizzes, what is my total score?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Questions of everyday life that borrow statistics words or carry numbers
// are not read as a capability; the near misses beside them still are.
TEST(EverydayQuestions, EverydayQuestionsWithNumbersAreNotRead) {
    const ReplyCase cases[] = {
        // A chance of one future event, with nothing to work it out from.
        {"Is it likely that it will snow on Christmas Day this year?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What are the odds that our club wins the cup? We are 4 points clear with 6 games to play.", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"What are the odds that the first success comes on the 4th try if p = 0.2?", "SOLVED", "geometric_probability",
         R"({"p":0.2,"k":4})"},
        // Statistics words in phrases of everyday life.
        {"How can I build my confidence before a job interview next week?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is my baby's sleep regression at 8 months normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the median strip of a motorway for?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The free trial lasts 14 days from 3 May; when does it end?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I spent 15% more than planned. Is that a significant problem?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I build confidence intervals for the mean of 12, 15, 11, 14 at 95%?", "SOLVED", "ci_mean_t",
         R"({"x":[12,15,11,14],"confidence":0.95})"},
        // What is still needed to reach a target.
        {"I scored 68, 74 and 71 on three quizzes. What do I need on the last quiz to average 72?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"How many more boxes do we have to pack today if we packed 120 and the order is 300?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        // Numbers beside words everyday speech shares with statistics.
        {"We drew 2-2 and won 3-0; with 3 points for a win and 1 for a draw, how many points is that?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"A 40 km time trial took 55 min. What was the average speed?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Knowledge, whatever numbers tell its setting.
        {"What does a p-value of 0.03 actually mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I use a t-test or a Mann-Whitney test for two groups of 25?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My pandas code gives NaN for 3 columns, why?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What cut-off should I use for a two-sided z-test at 1% significance?", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        // A probability with no number to work from is a forecast too.
        {"What's the probability the council raises parking fees next year?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Usual values and tolerances to look up.
        {"What is a normal resting heart rate for a 50 year old man?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the 10-year survival rate for stage 3 bowel cancer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the maximum deviation from level allowed on a 3 m floor?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What interval should I leave between doses of paracetamol?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My toddler's potty training has gone into regression, is that normal?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I won 4 games and lost 6; each win gives 20 points and each loss takes away 15. How many points did I gain "
         "overall?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Heights are normal with mean 170 and sd 8. What is a normal height for the top 5%?", "SOLVED",
         "inverse_normal", R"({"p":0.95,"mu":170,"sigma":8})"},
        // Programming, advice, geometry and calculus.
        {"Write a SQL query that counts the orders placed in 2023.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My Jest tests fail with a TypeError on line 12, how do I debug it?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often should I water a cactus in summer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How often does 7 appear in 3, 7, 7, 9, 7, 2?", nullptr, "mode", R"({"x":[3,7,7,9,7,2]})"},
        {"Find the area of a circle with radius 4 cm.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What does a sample rate of 48 kHz mean for a recording?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I put a 10 pound bet on a horse at 5/1 and it won. How much do I get back?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Should I stop drinking coffee if my blood pressure is 140?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How random is the shuffle on my music app?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My son says I'm being mean because I took his phone at 9 pm. Am I?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Round 0.00729 to two significant figures.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the mode of transmission for chickenpox?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do you say 'sample variance' in German?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Thanks, that standard deviation makes sense now.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the life expectancy of a Roman soldier in the 2nd-century?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A spring stretches 3 cm under a 12 N load. What is the spring constant?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Components fail at a constant rate of 0.002 per hour. What is the reliability at 500 hours?", "SOLVED",
         "exponential_reliability", R"({"t":500,"rate":0.002})"},
        {"Find the average value of f(x) = x^2 on the interval [1, 4].", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I need a variance from the council to build a 2 m wall, how do I apply?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Colonies grow at 0.8 per square centimetre on average. What is the probability of exactly 3 in a 2 square "
         "centimetre area?",
         nullptr, "poisson_exactly", R"({"lam":1.6,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Sums, advice and look-ups of daily life hold numbers and words that
// statistics shares; the questions of statistics beside them still read.
TEST(EverydayQuestions, SumsAndAdviceOfDailyLifeAreNotRead) {
    const ReplyCase cases[] = {
        // Arithmetic of time, counts, doses, meters and prices.
        {"The exam is at 10am Monday and it's 6pm Saturday now; how many hours do I have left to revise?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Of the 860 jobs in the queue, 42 fail. How many pass?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My dog weighs 12.6 kg and the dose is one tablet per 5 kg. How many tablets?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"How many 100 m skeins do I need for a scarf that takes 640 m?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The gas meter read 10342 last month and 10811 today. How many units did we use?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"The rent went from 950 to 1,020. What's the percentage increase?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Forecasts, advice, rules of thumb and figures to look up.
        {"What are my chances of a loan with an income of 28,000?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What was the average height of a 12th-century knight?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our stock check shows a variance of 5 packs of paracetamol. Who do I report it to?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Is a 2 mm crack in the ceiling significant, or is it just plaster shrinking?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is a sample of 25 always enough for a t-test?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's a good average sleep time for a toddler, 11 or 13 hours?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My theory test is on the 3rd; what are the most common mistakes people make?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is the lactose tolerance test done after 2 hours of fasting?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How much deviation from my usual bedtime is fine at weekends, say 2 hours?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"I work 2 days a week from home. Can I claim part of my phone bill?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Judgements, rules of law and of a place, comparisons of products.
        {"Is it significant if my phone battery drops 3% overnight, or is that just normal?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Is a raise of 4% significant enough to stay in the job?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is it legal for a landlord to keep a 1,200 deposit for 3 months?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Lunch is a 30 minute break - are staff allowed to leave the building during it?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What's the interest rate on a 25 year mortgage at the moment?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Our shop took 5,400 in June and costs were 3,900. What's the profit margin?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"I've sent 40 applications in 3 weeks and had no replies. What am I doing wrong?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What does error code 404 mean on my router?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is a 27 inch 4K screen better than a 32 inch 1440p one for office work?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Jeans that cost 80 are 30% off. What do I pay?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can you hear the difference between 320 kbps and 256 kbps?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I mention a 6-month gap on my CV?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Of 10 cups, she named 4 of the 5 milk-first cups correctly and 1 of the 5 tea-first. Is that better than "
         "guessing? Use Fisher's exact test.",
         nullptr, "fisher_exact_test", R"({"table":[[4,1],[1,4]]})"},
        // Statistics in the same words.
        {"Our balance has sd 0.6 mg. How many weighings should I do to estimate the mean within 0.2 mg at 95% "
         "confidence?",
         "SOLVED", "sample_size_mean", R"({"sigma":0.6,"margin":0.2,"confidence":0.95})"},
        {"Weights are normal with mean 3.4 kg and sd 0.5 kg. Below what weight do the lightest 5% fall?", "SOLVED",
         "inverse_normal", R"({"p":0.05,"mu":3.4,"sigma":0.5})"},
        {"A supplier claims 8% of parts are faulty. Of 250 parts checked, 31 were faulty. Is that a lot?", nullptr,
         "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Care, music and growth of a child asked with numbers are not statistics.
TEST(EverydayQuestions, CareAndMusicWithNumbersAreNotRead) {
    const ReplyCase cases[] = {
        {"My bread dough rises in 2 hours at 25 C. How much longer will it take at 18 C?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode is Greensleeves in, Dorian or Aeolian?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who first coined the term 'regression', and when?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My lawn's pH test read 5.5. Should I add lime this autumn?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the most paracetamol I can safely take in a day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My daughter is on the 10th percentile for weight at age 2. Should I be worried?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"An aircraft has 4 engines and flies safely if at least 3 work; each works with probability 0.97. What is "
         "the system reliability?",
         "SOLVED", "k_out_of_n_reliability", R"({"n":4,"k":3,"r":0.97})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Without a value, an everyday word of a name asks for a statistic only of a
// set of values; sums, products and numbers joined by the words of
// arithmetic are arithmetic; a repair and a program's formula are how-tos.
TEST(EverydayQuestions, EverydayWordsWithoutDataAndArithmeticAreNotRead) {
    const ReplyCase cases[] = {
        {"What is the range of wavelengths of visible light?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the population of red squirrels on Anglesey these days?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The motorway's median is 3 m wide and each lane 3.6 m; how wide is the carriageway?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"What mode should I set my dishwasher to for glasses?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the sum of 14, 22 and 35?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is 3 squared plus 4 squared?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I fix a 500 internal server error?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the standard deviation formula in Excel?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If the odds are 5 to 1, what do I win on a $10 bet?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the standard deviation of happiness?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the confidence interval of my self-esteem?", "OUT_OF_SCOPE", nullptr, nullptr},
        // A set of values named, or given; parts counted in words.
        {"Three pumps run in parallel. What is the reliability of the whole system?", "NEEDS_INPUT",
         "parallel_system_reliability", nullptr},
        {"What is the standard deviation of the weights I logged?", "NEEDS_INPUT", "sample_standard_deviation", nullptr},
        {"What's the range of the lap times from my run club?", "NEEDS_INPUT", "range", nullptr},
        {"Find the mode of the shirt sizes we sold.", "NEEDS_INPUT", "mode", nullptr},
        {"What is the median of my data?", "NEEDS_INPUT", "median", nullptr},
        {"What is the mean of 14, 22 and 35?", "SOLVED", "mean", R"({"x":[14,22,35]})"},
        {"A fair coin is tossed 3 times. What is the probability the total of heads is 2?", nullptr, "binomial_exactly",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The kitchen, the household, work and the law: what one must or can do,
// a figure to look up, a price to charge, a recipe scaled, a mix, a memo
// and a choice of programs are not statistics; a success rate of a recipe's
// bakes and a statistic named whole of readings are.
TEST(EverydayQuestions, ErrandsOfHomeAndWorkAreNotRead) {
    const ReplyCase cases[] = {
        {"Just odds and ends left in the cupboard: 3 potatoes and a tin of beans. What can I cook?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the expected lifespan of a dishwasher bought in 2016?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I'm suing a garage for 900 over a botched repair. What's the standard of evidence in small claims?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do I have to give 4 weeks' notice if my contract says 1 month?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Do I need planning permission for a 3 m garden shed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many megawatts does a 2 MW wind turbine make in a day at 35 percent capacity?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"My cake recipe serves 8 in a 20 cm tin. What do I scale it by for a 23 cm tin?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I have a 20% margin target on a $45 cost. What do I sell it for?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Leaves are about 60:1 carbon to nitrogen and grass 20:1. How much of each should I mix in?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Google Sheets or Excel - which one handles 50,000 rows better?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How do I word a memo about the 3 days of downtime?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Who wrote 'The Black Swan', and is it worth reading at 15?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"I baked my bread recipe 30 times and 24 rose well. Give me a 95% Wilson interval for the success rate.", "SOLVED", "wilson_interval", nullptr},
        {"Compute the median absolute deviation of the humidity readings I logged.", "NEEDS_INPUT", "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Advice after a reading, a figure of astronomy, an amount shared out, a
// question of history and a forecast before a match are no statistics.
TEST(EverydayQuestions, AdviceSharesHistoryAndForecastsAreNotRead) {
    const ReplyCase cases[] = {
        {"My pulse was 112 at rest this morning. Should I ring my GP or wait and measure it tomorrow?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Pub quiz: what's the mean distance from Mars to the Sun in km? I guessed 228 million.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Split £900 between three nephews in proportion to their ages, 6, 9 and 15. How much does each get?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Did Napoleon really die of stomach cancer in 1821, or was he poisoned as some claimed?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"whats the probability of snow tomorrow in leeds, kick off at 2", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many ways can 5 people sit in a row of 5 chairs?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability the examiner lets me resit only the part I failed? Is that even allowed?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Observed 30, 55 and 25 plants; theory splits them in the ratio 1:2:1. Do the counts fit?", "SOLVED", "chi_square_goodness_of_fit", nullptr},
        {"The mean distance between the craters measured was 12, 15, 11, 14 km. What is the standard deviation?", "SOLVED", "sample_standard_deviation", nullptr},
        {"A claim is made that 40% of voters back the plan; 52 of 150 sampled do. Test it at the 5% level.", "SOLVED", "proportion_z_test", nullptr},
        {"What margin of error do I get with 400 respondents at 95% confidence for a proportion of 0.5?", "NEEDS_INPUT", "ci_proportion", nullptr},
        {"10 people, 4 of them women, 5 chosen at random: what is the probability exactly 2 are women?", "SOLVED", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chance of one everyday event beside numbers no reading places, a quoted
// phrase whose meaning is asked, confidence as self-belief, the wording of a
// note, school algebra, how long to do a thing and what one may claim back
// are not questions about data.
TEST(EverydayQuestions, EverydayChancesMeaningsAndAlgebraAreNotRead) {
    const ReplyCase cases[] = {
        {"What is the probability they check hand luggage at Gatwick? Mine is 9 kg and the limit is 7", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Whats the best wording for a note to the neighbours about the noise?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How can I build up confidence before a job interview?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the mean of 'carpe diem'?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What did 'confidence trick' mean in Victorian slang?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"If 5x - 4 = 21, what is x?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Twisted my knee at football. Should I rest it for 2 days or longer?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I claim tax relief on a £40 work uniform?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the probability my landlord actually fixes the boiler before 25 December?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"What's the mean of 'score': 4, 5, 6, 9?", "SOLVED", "mean", nullptr},
        {"A machine part fails with probability 0.02. What is the probability that exactly 1 of 50 parts fails?", "SOLVED", "binomial_exactly", nullptr},
        {"What is the probability that z is below 1.5?", "NEEDS_INPUT", "normal_probability_below", nullptr},
        {"What is the probability a battery lasts over 12 hours if lifetimes are exponential?", "NEEDS_INPUT", "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A sample's size asked in everyday words, a distribution named beside a
// chance, a chance read whole beside an everyday phrase, when a first
// success comes and a claim a test weighs are statistics.
TEST(EverydayQuestions, EverydayWordingsOfStatisticsQuestionsAreRead) {
    const ReplyCase cases[] = {
        {"How many shoppers would I have to ask to estimate the share who prefer paper bags to within 4 percentage points?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
        {"Buses come at random about every 12 minutes; treating the wait as exponential, what's the chance I wait more than 20 minutes?",
         "NEEDS_INPUT", "exponential_probability_above", nullptr},
        {"About 1 in 5 callers on a free trial line buy. What are the chances that the first buyer is the 4th caller?",
         "SOLVED", "geometric_probability", nullptr},
        {"fair coin, probability the first head comes on the 3rd toss?", "SOLVED", "geometric_probability", nullptr},
        {"Roughly 1 in 6 flats on our floor have a cat. What's the probability the first cat I find is at the 3rd flat?",
         "SOLVED", "geometric_probability", R"({"p":0.16666666666666666,"k":3})"},
        // Near misses.
        {"Can we claim the proportion is above 0.5 if 60 of 100 said yes?", "NEEDS_INPUT", "proportion_z_test", nullptr},
        {"Can we claim that the mean differs from 50 with these: 48, 53, 55, 51, 49?", "SOLVED", "t_test_one_sample", nullptr},
        {"How many tiles do I need to cover the floor to within 5 cm of the wall?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I claim the cost of my glasses back from work?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"UK late payment interest is 8% plus base rate. On £3,000 that's 45 days overdue, how much can I claim?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Engineering ratios, readings asked about as a diagnosis, a chance of an
// event sized by its one number, news, a choice of wording, sharing out,
// figures in a picture and what fits a length are no statistics.
TEST(EverydayQuestions, EverydayQuestionsAroundStatisticsWordsAreNotRead) {
    const ReplyCase cases[] = {
        {"whats the factor of safety for a bracket with ultimate strength 400 MPa and working stress 120 MPa", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Tyre pressures read 31, 33, 29 and 32 psi this morning. Is the third one a slow puncture? What should I do next?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"what's the probability my phone screen cracks with a 3mm scratch on it already", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which hearing test do I have to pass to renew my HGV licence?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many triangles are there in a pentagram, counting the small ones?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the normal allowance for wine when flying back from Spain?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Could you check my numbers 3 9 14 27 33 41 against last night's draw?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which is right in a report: 'the data was checked' or 'the data were checked'?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Gran left 12,000 to be split equally between her 4 grandchildren. How much does each get?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I record the podcast at 44.1k or 48k sample rate? Either works on my interface.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What's the probability it snows in Cardiff on Christmas Day?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How many jars fit along a 90 cm shelf if each jar is 8 cm wide?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"y^2 - 5y + 6 = 0, what's y?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The recipe says 400 g flour but I only have 300 g, so how much sugar instead of 150 g to keep it in proportion?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Quiet shift on the ward, 3 patients so far. Any ideas to keep busy?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What range should the pH of a public pool be kept in?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"A part's length is normal with mean 12 mm and sd 0.2 mm. What's the probability a part is shorter than 11.7 mm?",
         "SOLVED", "normal_probability_below", nullptr},
        {"Tyre pressures read 31, 33, 29 and 32 psi. What is their mean?", "SOLVED", "mean", nullptr},
        {"Pool the variances: group A 12, 15, 11, 14 and group B 18, 16, 19, 17. Run a pooled t-test.", "SOLVED", "t_test_two_sample_pooled",
         nullptr},
        {"What is the range of 4, 9, 2, 11 and 7?", "SOLVED", "range", nullptr},
        {"We want the result within 3 percentage points at 95% confidence. How many voters do we need to ask?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The past to look up, a load shared between wheels: no statistics.
TEST(EverydayQuestions, PastEventsAndSharedLoadsAreNotRead) {
    const ReplyCase cases[] = {
        {"Who won the 1998 Tour de France and by how many minutes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the significance of the 14th of July 1789?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What exactly was being decided in the Dred Scott case of 1857?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A trailer carries 300 kg over its axle. How is the weight distributed between the hitch and the wheels if the drawbar is 1.5 m?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses.
        {"Gaps are exponentially distributed between buses with rate 0.5 per minute. What is the probability a gap is under 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"rate":0.5})"},
        {"What was the mean of 12, 15, 19 and 22?", "SOLVED", "mean", nullptr},
        {"Team A won 30 of 50 games and team B won 18 of 45. Who won the significantly higher proportion of games? Use a two-proportion z-test.",
         nullptr, "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count and "significantly", a z score written apart, a chance of a
// count's tail beside a rate, the notation P(...) and a confidence level
// beside a unit of another subject are statistics.
TEST(EverydayQuestions, PlainSignsOfAStatisticsQuestionAreRead) {
    const ReplyCase cases[] = {
        {"58 out of 90 members voted for the new kit. Is that significantly more than the club's target of 55%?", "SOLVED",
         "proportion_z_test", R"({"x":58,"n":90,"p0":0.55,"alternative":"greater"})"},
        {"Deliveries take 3.4 days on average with sd 0.8 days. This one took 5.1 days. What is its z score?", "SOLVED", "z_score", nullptr},
        {"About 3.2 buses an hour come past the stop at random. What are the chances that 6 or more come in the next hour?", "SOLVED",
         "poisson_at_least", R"({"lam":3.2,"k":6})"},
        {"P(a call is answered) = 0.3 each time, independently. P(first answer on call number 4)?", "NEEDS_INPUT", "geometric_probability", nullptr},
        {"How many readings do I need so that a 99% confidence interval for the mean noise level is within 1 dB?", "NEEDS_INPUT",
         "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Read as some test, though which one needs the target's value.
    for (const char* q : {"41 out of 60 tasters picked the new recipe. Is that significantly more than half?",
                          "58 out of 90 members voted for the new kit. Is that significantly more than the club's target?"})
        EXPECT_FALSE(answer_question(statistics_model(), q).get("capability").is_null()) << q;
}

// A name that looks like a misspelt term, a slip of a word that is no term
// when spelt right, "two" beside one word of a name, expenses, requirements,
// which of two figures a thing has and water to swim in: no statistics.
TEST(EverydayQuestions, NamesSlipsAndEverydayThingsAreNotRead) {
    const ReplyCase cases[] = {
        {"How long was the concert Helene Fischer gave in Munich in 2019?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"We walked the winding path to the summit in 3 hours. How high is the hill?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can a rook on the seventh rank move two squares sideways?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Can I depreciate a £9,000 van straight-line over 4 years with £1,000 residual value?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is the range on my e-bike 40 km or 60 km?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Is there an eyesight test lorry drivers have to pass for night vision? One of my trainees struggles in the dark.",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Should I take the £35 daily allowance on the course or claim my receipts after?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Recomend a well known hymn in 6/8 time for a christening, something people can sing without a choir", nullptr, nullptr,
         nullptr},
        {"What is the 'chi' they talk about in tai chi classes?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Which mode should my Garmin be on for pool swimming?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"The kids' pool holds 40,000 litres. How much 10% hypochlorite raises chlorine by 2 ppm?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a misspelt name beside its test, data with "residuals",
        // pooled variances of swimmers, a figure asked of data.
        {"fischer's exact test: 3, 5 in row one and 7, 2 in row two", nullptr, "fisher_exact_test", nullptr},
        {"Residuals from my fitted line: 0.5, -1.2, 0.8, -0.3, 0.9, -0.7. What is the Durbin-Watson statistic?", "SOLVED",
         "durbin_watson", nullptr},
        {"Swimmers' lap times: 31, 33, 35, 30 and 29, 34, 36, 37. Pool the variances and run a two-sample t test.", "SOLVED",
         "t_test_two_sample_pooled", nullptr},
        {"Is the mean of 30, 50 and 40 cm 40 cm or 45 cm?", nullptr, "mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which of two sizes a thing comes in, a bill, a bounce, a singer's range,
// a load shared out, the line through two points and a sum of a series of
// numbers: arithmetic, physics and everyday words, no statistics.
TEST(EverydayQuestions, SizesBillsBouncesAndSeriesAreNotRead) {
    const ReplyCase cases[] = {
        {"Which is the standard door height here, 1981 mm or 2040 mm?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A rank of 40 organ pipes, each costing £95 to clean. What's the total bill before VAT?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A squash ball dropped from 180 cm rebounds to 70 cm. What's the coefficient of restitution?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"My voice has a range of about three octaves. Is that enough to sing all five parts?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"How should I distribute the weight on a puppet's control bar so it doesn't tip forward?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Slope of the line through (1, 3) and (4, 15)?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the sum of the first 40 odd numbers?", "OUT_OF_SCOPE", nullptr, nullptr},
        // Near misses: a list of sizes, a line fitted through several points.
        {"What's the median of these lengths, 4 m, 5 m, 7 m and 8 m?", "SOLVED", "median", R"({"x":[4,5,7,8]})"},
        {"Fit a least squares line through the points (1, 2), (2, 4), (3, 5), (4, 8). What is the slope?", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4],"y":[2,4,5,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "how many fives would I expect in 60 rolls": a count expected of a setting
// whose numbers one reading places whole is the model's, whatever the spread
// asked beside it is called. A plan's hours expected, with no such setting,
// are still turned away.
TEST(EverydayQuestions, ACountExpectedOfASettingIsAMean) {
    const ReplyCase cases[] = {
        {"how many threes would I expect from 120 rolls of a fair die, and how big is the usual spread around that?",
         nullptr, "binomial_mean_sd", R"({"n":120,"p":0.16666666666666666})"},
        {"How many heads should we expect in 50 tosses of a fair coin, and how far off that do we usually land?",
         nullptr, "binomial_mean_sd", R"({"n":50,"p":0.5})"},
        {"how many hours do I expect to work next week if I work 8 hours a day for 5 days?", nullptr, nullptr, nullptr},
        {"How many guests do you expect at the wedding if 120 were invited?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}
}  // namespace
}  // namespace qv::stats

namespace qv::stats {
namespace {

// A reply that reads the question under some capability, whatever it still needs.
void expect_read(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    EXPECT_NE(r.get("outcome").as_string(), "OUT_OF_SCOPE") << question << "\n" << json::write(r);
    EXPECT_TRUE(r.get("capability").is_string()) << question << "\n" << json::write(r);
}

// An exercise's number ("Q2:", "Q1(a)") is no quartile; a sum or a winner
// asked of a list or table, what a thing's numbers mean, and the area under
// a curve written as y = x^2, are arithmetic, meanings and calculus. Near
// misses give quartiles their values, ask a statistic in everyday words,
// share a sum over units, ask the mean, or the area under a normal curve.
TEST(EverydayQuestions, TalliesWinnersMeaningsCurvesAndExerciseNumbersAreNotRead) {
    const ReplyCase cases[] = {
        {"Sheet 2 Q4: How many litres is 3.5 US gallons?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Tutorial 5, Q1(a): A loan of 9,000 at 5% simple interest for 3 years: what is the interest?", "OUT_OF_SCOPE",
         nullptr, nullptr},
        {"Bills: January 84, February 91, March 77. How much did I pay altogether?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Points this season: Ana 14, Ben 22, Cleo 19. Who scored the most?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Team,W,D,L\nRovers,12,5,3\nCity,11,7,2\nUnited,10,4,6\nWith 3 points for a win and 1 for a draw, who tops "
         "the table?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"What do the three numbers 205/55 R16 on my tyre mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What does the 2 in CO2 mean?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Find the area under y = x^2 from x = 0 to x = 3.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the area under y = x² between x = 1 and x = 2?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Q3 (b) Find the median of 7, 3, 9, 1, 5.", "SOLVED", "median", R"({"x":[7,3,9,1,5]})"},
        {"Heights are normal with mean 170 and sd 10. What is the area under the curve above 185?", "SOLVED",
         "normal_probability_above", R"({"x":185,"mu":170,"sigma":10})"},
        {"What do 4, 8 and 12 come to on average, i.e. what is their mean?", "SOLVED", "mean", R"({"x":[4,8,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"Q1: 12, Q3: 20. What is the interquartile range?",
                          "Laps in seconds: Amy 62, 64, 61; Ben 60, 67, 59. Who is more consistent?",
                          "Ana scored 14, 18, 12 and Ben 22, 9, 15. Who has the higher average?",
                          "Coffee: 2 kg at 14 a kg, 5 kg at 11.50 a kg, 3 kg at 12.80 a kg. What did I pay per kg overall?",
                          "I have 2 internet links, fibre 0.97 reliable and 4G 0.9. If only one need work, what is the "
                          "total reliability?"})
        expect_read(q);
}

// A percentage of change asked with its verb, fractions of a whole and what
// is left of it, quarters of the year, a bill that comes to a sum and terms
// of chemistry are arithmetic or another subject. Near misses: a percentage
// of things under a distribution, a fraction beside a chance, quartiles
// written Q1 and Q3 or called quarters, a statistic of a quarter's values
// or of chemistry's readings.
TEST(EverydayQuestions, ChangesFractionsQuartersBillsAndChemistryAreNotRead) {
    const ReplyCase cases[] = {
        {"Our rent went from 950 to 1,020 a month. By what percentage did it rise?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Visitors: 8,200 in Q2 and 9,650 in Q3. How many percent did they grow?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Two fifths of the 35 guests want fish and a third of them want beef; the rest want the vegetarian dish. How "
         "many want it?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"A quarter of my 2,000 pound budget goes on rent, half of it on food and the remainder on savings. How much do "
         "I save?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"Lamp\t2\t14.50\nBulbs\t6\t1.25\nShade\t1\t9.99\nWhat does the order come to?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"What is the pH of a 0.002 mol/L solution of hydrochloric acid?", "OUT_OF_SCOPE", nullptr, nullptr},
        {"Pin lengths are normal with mean 12 mm and sd 0.2 mm. What percentage are longer than 12.3 mm?", "SOLVED",
         "normal_probability_above", nullptr},
        {"A quarter of the seeds are duds. If I sow 8 at random, what is the chance exactly 2 are duds?", nullptr,
         "binomial_exactly", nullptr},
        {"Find Q1 and Q3 of 5, 9, 12, 14, 20, 31.", "SOLVED", "five_number_summary", nullptr},
        {"Orders in Q1 were 41, 38, 45, 50 and 36 at our five stores. What is the mean?", "SOLVED", "mean", nullptr},
        {"Soil pH readings 6.2, 6.5, 6.1, 6.8, 6.4: what is their mean?", "SOLVED", "mean", nullptr},
        {"To pass my module I need to show the lake's mean pH differs from 7.0. pH readings: 7.3, 7.1, 7.6, 7.2, 7.4.", nullptr,
         "t_test_one_sample", nullptr},
        {"my uncle claims his dice shows a six a quarter of the time. we rolled it 80 times and got 26 sixes. is he "
         "right?",
         nullptr, "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// Interest worked out on a sum is money homework; interest rates listed as
// data, or a chance about them, stay statistics.
TEST(EverydayQuestions, InterestOnASumIsNotRead) {
    const ReplyCase cases[] = {
        {"Q4: Find the simple interest on 8,500 at 3.5% per annum for 4 years.", "OUT_OF_SCOPE", nullptr, nullptr},
        {"A = 2,400, rate 5%, compounded quarterly for 6 years. What is it worth at the end?", "OUT_OF_SCOPE", nullptr,
         nullptr},
        {"Savings rates offered by six banks: 3.1, 2.9, 3.4, 3.0, 3.3, 2.8 percent. What is their mean?", "SOLVED", "mean",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A quarter after a word of a stretch of time is three months of a year;
// the quarter points and a quarter of the data stay quartiles.
TEST(EverydayQuestions, AQuarterOfTheYearIsNoQuartile) {
    const ReplyCase cases[] = {
        {"Week,Hours,Pay per hour\n1,38,14.20\n2,41,14.20\n3,36,15.10\n\nHow much did I earn in total this quarter?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"What are the quarter points of 4, 8, 15, 16, 23, 42, 50, 61?", nullptr, "five_number_summary", nullptr},
        {"Calls this quarter per agent: 41, 38, 45, 50, 36. What is the median?", "SOLVED", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
