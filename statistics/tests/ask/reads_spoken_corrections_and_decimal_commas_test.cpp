// How the question reader reads what speech and other languages' writing
// put in a question: decimal commas, values taken back while a list is said,
// the words that carry a spoken list on, "one" after an ordinal, hundreds
// said as a digit and its tens, and comparisons made with "of".
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "0,15", "4,5 kg": a comma glued between a whole part and its decimals is a
// decimal comma where the question writes no decimal point. A chain of glued
// commas, or a question that writes its decimals with points, parts values.
TEST(SpokenAndForeignWriting, DecimalCommas) {
    const ReplyCase cases[] = {
        {"the probability of a defect is 0,15; in 12 pieces what is the probability of exactly 2 defects", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":2,"p":0.15})"},
        {"mean 4,5 kg and standard deviation 0,6 kg for 20 parcels, confidence interval of 95 percents for the mean",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":4.5,"s":0.6,"n":20,"confidence":0.95})"},
        {"critical value of chi square for 4 degrees of freedom and alpha 0,025", "SOLVED", "chi_square_critical_value",
         R"({"df":4,"alpha":0.025})"},
        {"The readings are 18,5 ; 21,3 ; 17,9 degrees. Range?", "SOLVED", "range", R"({"x":[18.5,21.3,17.9]})"},
        {"standard deviation of 2,5 3,5 4,0 and 4,5", "SOLVED", "sample_standard_deviation", R"({"x":[2.5,3.5,4.0,4.5]})"},
        // Near misses: a chain of glued commas, and commas beside decimal points.
        {"find the mean of 3,5,7", "SOLVED", "mean", R"({"x":[3,5,7]})"},
        {"the mean of 4,5 and 6.5", "SOLVED", "mean", R"({"x":[4,5,6.5]})"},
        // A header parted by glued commas makes each "1,4" two cells of the table,
        // never the one value 1.4: the mean is not answered from such values.
        {"Stars,Customers\n1,4\n2,6\n3,10\n4,25\n5,55\nWhat is the mean?", "NEEDS_INPUT", "mean", nullptr},
        // Near miss: a comma with a space after it parts words, not cells.
        {"Readings, in volts: 3,5 and 4,5 and 5,0. Range?", "SOLVED", "range", R"({"x":[3.5,4.5,5.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "six sorry I mean sixteen", "18 sorry 19": a value taken back while a list
// is said is no value of it. A correction of a word, not of a value, is left
// to the mends of the whole question.
TEST(SpokenAndForeignWriting, ValuesTakenBack) {
    const ReplyCase cases[] = {
        {"range of nine then fourteen then six sorry I mean sixteen then eleven", "SOLVED", "range",
         R"({"x":[9,14,16,11]})"},
        {"median of 12 15 18 sorry 19 and 22", "SOLVED", "median", R"({"x":[12,15,19,22]})"},
        {"variance of the sample two point one two point four no wait two point six then three point oh", nullptr,
         "sample_variance", R"({"x":[2.1,2.6,3]})"},
        {"what is the mean, sorry, the median of 4, 8, 6 and 10", "SOLVED", "median", R"({"x":[4,8,6,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "after that", "and the last one": a spoken list goes on to its next value;
// "the last one" that is itself the value "one" stays a value.
TEST(SpokenAndForeignWriting, WordsCarryingAListOn) {
    const ReplyCase cases[] = {
        {"average of sixty then seventy five after that eighty and the last one ninety", "SOLVED", "mean",
         R"({"x":[60,75,80,90]})"},
        {"median of four then nine and after that seven and the last one is two", "SOLVED", "median",
         R"({"x":[4,9,7,2]})"},
        // Near miss: "the last one" that names a value already said.
        {"Hours until each bulb failed. Brand 1: 300, 320, 350, 360 (all failed); Brand 2: 310, 330, 370, 400, the last "
         "one still lit when we stopped (censored). Compare the survival curves with a log-rank test.",
         "SOLVED", "log_rank_test", R"({"times1":[300,320,350,360],"events1":[1,1,1,1],"times2":[310,330,370,400],"events2":[1,1,1,0]})"},
        // Near miss: "final" naming a mark, no last value of a list said aloud.
        {"Marks: homework 70, midterm 80, final 90 with weights 1, 2 and 3. Weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,80,90],"w":[1,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Inside a list told with "then", "minus" signs the value after it; "then"
// said once after the first value of a list said with blanks parts nothing;
// "then one" closing such a list is the value one. "then one of them" keeps
// its pronoun, and "ten minus three" outside such a list is left as said.
TEST(SpokenAndForeignWriting, SignsAndThenInsideSpokenLists) {
    const ReplyCase cases[] = {
        {"range of the readings minus three then two point five then minus one point five then zero", "SOLVED", "range",
         R"({"x":[-3,2.5,-1.5,0]})"},
        {"exact wilcoxon signed rank test the differences were nine then negative two four one negative six seven and "
         "three",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[9,-2,4,1,-6,7,3]})"},
        {"the overnight lows were minus one point five then minus four then zero point five then minus two and then one "
         "what was the mean",
         "SOLVED", "mean", R"({"x":[-1.5,-4,0.5,-2,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "forty two out of two hundred ... sixty one out of ...": two counts said in
// words before "out of" are written as numbers; one count is read as ever.
// "X Y and Z and W" said aloud goes on past its first "and".
TEST(SpokenAndForeignWriting, CountsOutOfAndListsJoinedByAnd) {
    const ReplyCase cases[] = {
        {"in the north forty two out of two hundred said yes and in the south sixty one out of two hundred and fifty, "
         "is there a difference in the proportions",
         nullptr, "two_proportion_z_test", R"({"x1":42,"n1":200,"x2":61,"n2":250})"},
        {"twenty three out of forty said yes, ninety five percent wilson interval", "SOLVED", "wilson_interval",
         R"({"x":23,"n":40,"confidence":0.95})"},
        {"the calls per day were thirty two forty one and twenty eight and thirty five, what is the mean", nullptr,
         "mean", R"({"x":[32,41,28,35]})"},
        {"median of 4 7 and 9 and 12 and 3", "SOLVED", "median", R"({"x":[4,7,9,12,3]})"},
        // Near miss: every value joined by "and" was read so before.
        {"mean of 1.1 and 0.9 and -0.2 and 0.7", "SOLVED", "mean", R"({"x":[1.1,0.9,-0.2,0.7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "five and three quarters", "two and two thirds": a whole number and a
// fraction said after "and" are one value; "and a quarter" is read as before,
// and a fraction before "of" is a share of something.
TEST(SpokenAndForeignWriting, WholesAndFractionsSaidAloud) {
    const ReplyCase cases[] = {
        {"mean of five and three quarters, six and a third and seven", "SOLVED", "mean",
         R"({"x":[5.75,6.333333333333333,7]})"},
        {"waiting times of two and two thirds, four and one and a third minutes, what is the median", "SOLVED", "median",
         R"({"x":[2.6666666666666665,4,1.3333333333333333]})"},
        {"exponential with a mean of one and a quarter hours what is the probability of waiting more than two hours",
         "SOLVED", "exponential_probability_above", R"({"x":2,"mean":1.25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("three and two thirds of the class passed", nullptr, nullptr, nullptr);
}

// "the first one four six five": "one" after an ordinal names the group; "the
// first one hundred parts" keeps its hundred.
TEST(SpokenAndForeignWriting, OneAfterAnOrdinal) {
    const ReplyCase cases[] = {
        {"kruskal wallis the first one four six five the second one nine eight ten and the third one two three one",
         "SOLVED", "kruskal_wallis", R"({"g1":[4,6,5],"g2":[9,8,10],"g3":[2,3,1]})"},
        {"anova first one nought point two one nought point two four nought point one nine second one nought point three "
         "nought point two eight nought point three three and the third one nought point two five nought point two two nought point two seven",
         nullptr, "one_way_anova", R"({"g1":[0.21,0.24,0.19],"g2":[0.3,0.28,0.33],"g3":[0.25,0.22,0.27]})"},
        {"of the first one hundred parts eight were faulty, 95 percent confidence interval for the proportion", nullptr,
         "ci_proportion", R"({"x":8,"n":100,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "is three twenty", "below three ten": a hundred said as its digit and tens
// after a word stating or bounding a value. Before a noun ("two fifty pence
// coins") the words count things.
TEST(SpokenAndForeignWriting, HundredsSaidAsADigitAndTens) {
    const ReplyCase cases[] = {
        {"the population mean is three twenty and the standard deviation forty five, for a sample of thirty six what "
         "is the probability the sample mean is below three ten",
         "SOLVED", "sample_mean_probability_below", R"({"x":310,"mu":320,"sigma":45,"n":36})"},
        {"lamp life has mean one twenty hours and standard deviation fifteen; for nine lamps what is the chance their "
         "average is above one thirty",
         nullptr, "sample_mean_probability_above", R"({"x":130,"mu":120,"sigma":15,"n":9})"},
        {"the mean of two fifty pence coins weights 3 4 5", "SOLVED", "mean", R"({"x":[3,4,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "weight more of 2,5 kg", "different of 10": a comparison made with "of"
// before a number is made with "than" or "from".
TEST(SpokenAndForeignWriting, ComparisonsWithOf) {
    const ReplyCase cases[] = {
        {"Weight of the melons follow normal distribution with mean 2,1 kg and standard deviation 0,3 kg. Which "
         "probability that a melon weight more of 2,5 kg?",
         "SOLVED", "normal_probability_above", R"({"x":2.5,"mu":2.1,"sigma":0.3})"},
        {"the heights are normal with mean 170 and standard deviation 10, which proportion is less of 150?", "SOLVED",
         "normal_probability_below", R"({"x":150,"mu":170,"sigma":10})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "how many percent", "how much procent": a share asked as a count of
// percents asks the chance of the tail. Near miss: "how many" before a count
// still asks a count.
TEST(SpokenAndForeignWriting, ShareAskedAsHowManyPercent) {
    const ReplyCase cases[] = {
        {"Lifetime of the bulbs is normal distribute with mean 900 hours and sd 60 hours. How many percent of bulbs "
         "fail before 800 hours?",
         "SOLVED", "normal_probability_below", R"({"x":800,"mu":900,"sigma":60})"},
        {"Length of the fish is normal, mean 42 cm and standard deviation 5 cm. How much procent of fish are longer "
         "than 50 cm?",
         "SOLVED", "normal_probability_above", R"({"x":50,"mu":42,"sigma":5})"},
        {"A machine make 5% defective. In box of 40, how many defective we expect? Give mean and standard deviation "
         "of binomial.",
         "SOLVED", "binomial_mean_sd", R"({"n":40,"p":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "and then" said before every value of a list, or before a value that
// more follow, carries the list on as "then" does; the values of a list told
// with "then" are numbers, so "two" or "five" among them names nothing.
// "the mean and then the median of ..." joins no values.
TEST(SpokenAndForeignWriting, ListsToldWithAndThen) {
    const ReplyCase cases[] = {
        {"the mean of four and then nine and then seven and then two", "SOLVED", "mean", R"({"x":[4,9,7,2]})"},
        {"range of eleven fourteen and then nine and then sixteen and twelve", "SOLVED", "range",
         R"({"x":[11,14,9,16,12]})"},
        {"the median of three then five then four then eight", "SOLVED", "median", R"({"x":[3,5,4,8]})"},
        {"variance of two then six then three then nine", "SOLVED", "sample_variance", R"({"x":[2,6,3,9]})"},
        {"the mean of twenty one then six then three hundred and two then forty", "SOLVED", "mean",
         R"({"x":[21,6,302,40]})"},
        // Near miss: "and then" between two asked results, not between values.
        {"what is the mean and then the median of 4, 9, 7", nullptr, "median", R"({"x":[4,9,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "test it at 5%": a percentage a test is run at, closing its clause, is
// the test's level and no share the test compares with. A share claimed
// beside it stays the tested value; "tested at 5% strain" is a setting.
TEST(SpokenAndForeignWriting, LevelsATestIsRunAt) {
    const ReplyCase cases[] = {
        {"sixty heads in a hundred tosses, is the coin fair? test it at 5%", "SOLVED", "proportion_z_test",
         R"({"x":60,"n":100,"p0":0.5})"},
        {"we got two hundred and ten heads out of four hundred tosses is the coin biased test it at five percent",
         "SOLVED", "proportion_z_test", R"({"x":210,"n":400,"p0":0.5})"},
        {"is the claim of 40% support true? 52 of 150 said yes, test the claim at the 1%", "SOLVED",
         "proportion_z_test", R"({"x":52,"n":150,"p0":0.4})"},
        // Near misses: the claimed share stays the null; a percentage of a setting is no level.
        {"58 of 120 seeds sprouted; the packet claims 60%; test it at 5%", "SOLVED", "proportion_z_test",
         R"({"x":58,"n":120,"p0":0.6})"},
        {"the bars were tested at 5% strain, lengths 4.1 4.5 3.9 4.8, find the mean", nullptr, "mean",
         R"({"x":[4.1,4.5,3.9,4.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number said in two words or more is a value wherever it stands ("the
// z score for seventy eight"); counts out of a total and the two ends of a
// range said in words are read alike, as before.
TEST(SpokenAndForeignWriting, NumbersSaidInSeveralWords) {
    const ReplyCase cases[] = {
        {"z score for sixty three when the mean is fifty five and the standard deviation is four", "SOLVED", "z_score",
         R"({"x":63,"mu":55,"sigma":4})"},
        {"what is the z score for one hundred and twelve if the average is one hundred and four and the standard "
         "deviation is five",
         "SOLVED", "z_score", R"({"x":112,"mu":104,"sigma":5})"},
        // Values said in one word beside them are written alike.
        {"what is the z score of sixty one if the mean is fifty and the standard deviation is eight", "SOLVED", "z_score",
         R"({"x":61,"mu":50,"sigma":8})"},
        // Near misses: the size of a design or the tails of a test stay words.
        {"two by two factorial one run each in standard order the responses are twenty two thirty four seventeen and "
         "twenty nine find the main effects",
         "SOLVED", "factorial_2x2_effects", R"({"y":[22,34,17,29]})"},
        // Near misses: a range's ends and counts out of a total keep being read as said.
        {"whats the chance a parcel weighs between twenty five and thirty kilos if weights are normal with average "
         "twenty eight and sd three point five",
         nullptr, "normal_probability_between", R"({"a":25,"b":30,"mu":28,"sigma":3.5})"},
        {"thirty one out of one hundred and ten voters said yes test if the true proportion is point two", "SOLVED",
         "proportion_z_test", R"({"x":31,"n":110,"p0":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
