// How the question reader reads spreads and z-scores: a variance or a standard
// deviation, the sample's or the population's, known or unknown, and the value
// a z-score is of.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "pop sd 2.1": the short form of "population" before a summary's name says
// the standard deviation is the population's, so the interval is the
// z-interval; a bare "sd" is still the sample's.
TEST(SpreadsAndZScores, PopBeforeASummaryIsPopulation) {
    const ReplyCase cases[] = {
        {"mean 41.2 pop sd 3.5 n 36 95% confidence interval", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":41.2,"sigma":3.5,"n":36,"confidence":0.95})"},
        {"mean 41.2 sd 3.5 n 36 95% confidence interval", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":41.2,"s":3.5,"n":36,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values said to be a sample ("of a sample", "sample varience") are read by
// the sample's capability even when its name is misspelt; "not a sample" or
// a question that says "population" keeps the population's reading.
TEST(SpreadsAndZScores, SampleSaidLoosely) {
    const ReplyCase cases[] = {
        {"standart deviaton of a sample: pulse 64 70 73 81 66 69 bpm", "SOLVED", "sample_standard_deviation",
         R"({"x":[64,70,73,81,66,69]})"},
        {"sample varience please, cups sold per hour: 4, 7, 5, 9, 6", "SOLVED", "sample_variance",
         R"({"x":[4,7,5,9,6]})"},
        {"All 5 of our shops, not a sample: 42, 38, 51, 45, 47. Give the population standard deviation.", "SOLVED",
         "population_standard_deviation", R"({"x":[42,38,51,45,47]})"},
        {"population standard deviation of the sample 4, 8, 6, 5", "SOLVED", "population_standard_deviation",
         R"({"x":[4,8,6,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Once the mean and the standard deviation are read, the one number left,
// right after "of", "for" or a word of weighing or scoring, is the value whose
// z-score is asked. A number left elsewhere ("Lane 6") is not.
TEST(SpreadsAndZScores, ValueLeftForAZScore) {
    const ReplyCase cases[] = {
        {"standard score of 41, mean 35, sd 3.5", "SOLVED", "z_score", R"({"x":41,"mu":35,"sigma":3.5})"},
        {"standard score for 23 when the mean is 30 and the sd is 5", "SOLVED", "z_score", R"({"x":23,"mu":30,"sigma":5})"},
        {"z score of a parcel weighing 2.9 kg when mean weight is 3.4 kg and standard deviation 0.45 kg", "SOLVED",
         "z_score", R"({"x":2.9,"mu":3.4,"sigma":0.45})"},
        {"z score for a monthly gas bill of $148 when the average is $120 and the standard deviation $16", "SOLVED",
         "z_score", nullptr},
        {"Lane 6: the mean time is 63.4 s with standard deviation 2.5 s. z score?", "NEEDS_INPUT", "z_score", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A z-score's mean and value left after the spread is read: the number a
// word of the mean ("the mean of ... is", "centred on") stands before in its
// sentence is the mean, the other the value. With a mean word before both,
// which is which stays open.
TEST(SpreadsAndZScores, ZScoreMeanAndValueBySentence) {
    const ReplyCase cases[] = {
        {"the mean of the length of bolts is 80 mm and the standard deviation is 2 mm. one bolt measures 85 mm. what "
         "is its z-score?",
         nullptr, "z_score", R"({"x":85,"mu":80,"sigma":2})"},
        {"Adult heights are centred on 170 cm with an SD of 8 cm. My brother is 186 cm tall - what is his z-score?",
         nullptr, "z_score", R"({"x":186,"mu":170,"sigma":8})"},
        {"The mean of group A is 80 and the mean of group B is 85, with standard deviation 2. What is the z-score?",
         nullptr, "z_score", R"({"sigma":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the z score of sixty four if ...": a number in words right after "z score
// of" is the value, as in digits; a spelled count of things elsewhere ("a
// class of twenty pupils") is not.
TEST(SpreadsAndZScores, ZScoreOfASpelledValue) {
    const ReplyCase cases[] = {
        {"what is the z score of sixty four if the mean is fifty and the standard deviation is seven", "SOLVED", "z_score",
         R"({"x":64,"mu":50,"sigma":7})"},
        {"In a class of twenty pupils the mean is 50 and the SD is 7. What is the z score?", "NEEDS_INPUT", "z_score",
         R"({"mu":50,"sigma":7})"},
        // Past "a value of", and a number said in several words.
        {"z score of a value of eighty two with mean seventy and standard deviation six", "SOLVED", "z_score",
         R"({"x":82,"mu":70,"sigma":6})"},
        {"z score of a value of twenty pupils with mean seventy and standard deviation six", "NEEDS_INPUT", "z_score",
         R"({"mu":70,"sigma":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "an unbiased estimate of the population variance" is the sample variance
// (divisor n - 1) however the population is named. A plain variance of the
// whole population and a plain SD keep their own capabilities.
TEST(SpreadsAndZScores, UnbiasedEstimateIsSampleVariance) {
    const ReplyCase cases[] = {
        {"Misprints on nine pages were 2, 0, 4, 1, 3, 1, 5, 0, 2. Find an unbiased estimate of the population variance.",
         nullptr, "sample_variance", R"({"x":[2,0,4,1,3,1,5,0,2]})"},
        {"Give an unbiased estimate of the variance of 12.1, 11.8, 12.6, 12.0, 12.3", "SOLVED", "sample_variance",
         R"({"x":[12.1,11.8,12.6,12.0,12.3]})"},
        {"Waiting times in minutes 14, 19, 11, 22, 17, 15: what is the SD?", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,19,11,22,17,15]})"},
        {"All 6 branches are included: 12.1, 11.8, 12.6, 12.0, 12.3, 12.2. Find the population variance.", "SOLVED",
         "population_variance", R"({"x":[12.1,11.8,12.6,12.0,12.3,12.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How many standard deviations below the mean", "how many SDs above the
// average" ask for the z-score; a normal written as
// N(mean, sd²) gives it its mean and SD, and percents keep their numbers, as
// the z-score is the same on any scale. A chance asked of the same normal
// stays a normal probability.
TEST(SpreadsAndZScores, DeviationsFromTheMeanAreTheZScore) {
    const ReplyCase cases[] = {
        {"Jo ran the course in 41.5 minutes; runners averaged 46 minutes with an SD of 3. How many standard deviations "
         "below the mean was Jo?",
         "SOLVED", "z_score", R"({"x":41.5,"mu":46,"sigma":3})"},
        {"How many SDs is 130 above the average if the average is 100 and the SD is 15?", "SOLVED", "z_score",
         R"({"x":130,"mu":100,"sigma":15})"},
        {"Weights are N(70, 8²). Find the z-score of a weight of 82 kg.", "SOLVED", "z_score",
         R"({"x":82,"mu":70,"sigma":8})"},
        {"Heights of women are normal with mean 162 cm and standard deviation 6.5 cm. Ann is 174 cm tall. Find the "
         "z-score of Ann's height.",
         "SOLVED", "z_score", R"({"x":174,"mu":162,"sigma":6.5})"},
        {"Inflation was 4.1% this year; the mean over decades is 2.9% with an SD of 0.8%. How many SDs above the mean "
         "is this year?",
         "SOLVED", "z_score", R"({"x":4.1,"mu":2.9,"sigma":0.8})"},
        // a chance asked of the same normal
        {"Weights are N(70, 8²). What is the probability that a weight exceeds 82?", "SOLVED", "normal_probability_above",
         R"({"x":82,"mu":70,"sigma":8})"},
        {"Heights are normal with mean 162 and SD 6.5. What proportion are below 174?", "SOLVED",
         "normal_probability_below", R"({"x":174,"mu":162,"sigma":6.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a sample, not the population": the negated population closing its clause
// says the values are a sample's; "not the population mean" says no such thing.
TEST(SpreadsAndZScores, SampleNotThePopulation) {
    const ReplyCase cases[] = {
        {"variance of 12, 15, 11, 14, 13 - a sample, not a population", "SOLVED", "sample_variance",
         R"({"x":[12,15,11,14,13]})"},
        {"standard deviation of 12, 15, 11, 14, 13: these are not the population, only some of it", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14,13]})"},
        {"population variance of 12, 15, 11, 14, 13 (every member, not a sample)", "SOLVED", "population_variance",
         R"({"x":[12,15,11,14,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "normal with mean 40 and variance 9": a normal's or a sample mean's
// standard deviation is the square root of a stated variance, written well or
// misspelt; beside a stated standard deviation, or as N(40, 9), it is not guessed.
TEST(SpreadsAndZScores, VarianceGivesTheNormalSpread) {
    const ReplyCase cases[] = {
        {"X is normal with mean 40 and variance 9. Find the probability that X exceeds 43.", "SOLVED",
         "normal_probability_above", R"({"x":43,"mu":40,"sigma":3.0})"},
        {"chance X is less than 35 when X is normal with mean 40 and varience 9", "SOLVED", "normal_probability_below",
         R"({"x":35,"mu":40,"sigma":3.0})"},
        {"Population mean 60, population variance 144, sample of 16. Probability the sample mean is below 57?", "SOLVED",
         "sample_mean_probability_below", R"({"x":57,"mu":60,"sigma":12.0,"n":16})"},
        {"X is normal with mean 40 and standard deviation 3. Find the probability that X exceeds 43.", "SOLVED",
         "normal_probability_above", R"({"x":43,"mu":40,"sigma":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* near = "X ~ N(40, 9). Find P(X > 43).";
    const json::Value r = answer_question(statistics_model(), near);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << near << "\n" << json::write(r);
}

// "hypothesised variance 16", "H0: σ² = 4": a test of a standard deviation
// told its variance takes the root; a standard deviation said as one stays.
TEST(SpreadsAndZScores, TestedVarianceGivesTheStandardDeviation) {
    const ReplyCase cases[] = {
        {"Chi-square test of a variance: hypothesised variance 16, sample 31 38 27 44 35 29 40, two-sided", "SOLVED",
         "chi_square_variance_test", R"({"x":[31,38,27,44,35,29,40],"sigma0":4.0,"alternative":"two-sided"})"},
        {"H0: σ² = 4 against H1: σ² > 4; chi-square test with data 12.1, 9.8, 14.2, 11.5, 8.9, 13.7", "SOLVED",
         "chi_square_variance_test", R"({"x":[12.1,9.8,14.2,11.5,8.9,13.7],"sigma0":2.0,"alternative":"greater"})"},
        {"chi-square test: H0: sigma^2 = 0.25 vs sigma^2 < 0.25, data 5.1 5.3 4.9 5.0 5.2", "SOLVED",
         "chi_square_variance_test", R"({"x":[5.1,5.3,4.9,5.0,5.2],"sigma0":0.5,"alternative":"less"})"},
        {"Chi-square test of a standard deviation: hypothesised sd 4, sample 31 38 27 44 35 29 40", "SOLVED",
         "chi_square_variance_test", R"({"x":[31,38,27,44,35,29,40],"sigma0":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A letter written squared ("s^2", "sigma^2", "s²", "σ²") is a variance:
// it names the variance, and the deviation its letter alone names does not
// answer it.
TEST(SpreadsAndZScores, ASquaredLetterNamesAVariance) {
    const ReplyCase cases[] = {
        {"s^2 for the sample 3, 8, 5, 9, 6", "SOLVED", "sample_variance", R"({"x":[3,8,5,9,6]})"},
        {"All 6 machines in the plant: 12, 15, 11, 14, 13, 16. Compute sigma^2 for this population.", "SOLVED",
         "population_variance", R"({"x":[12,15,11,14,13,16]})"},
        {"x = 4.2, 3.9, 4.8, 4.4, 4.1; 90% CI for σ²", "SOLVED", "ci_variance",
         R"({"x":[4.2,3.9,4.8,4.4,4.1],"confidence":0.9})"},
        // The letter alone still names the deviation.
        {"The whole class of 5 players: 180, 175, 190, 185, 178. Find sigma.", "SOLVED",
         "population_standard_deviation", R"({"x":[180,175,190,185,178]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The divisor, or words saying the values are the whole group or only a
// sample, settle which spread is asked for.
TEST(SpreadsAndZScores, TheDivisorOrTheWholeGroupSettlesTheSpread) {
    const ReplyCase cases[] = {
        {"Runs scored by every batter in our team (the whole side): 12, 45, 3, 27, 8, 60. Variance with divisor n?",
         "SOLVED", "population_variance", R"({"x":[12,45,3,27,8,60]})"},
        {"Standard deviation of my sample please: 14 19 11 16 21 (only a sample, not the whole population)", "SOLVED",
         "sample_standard_deviation", R"({"x":[14,19,11,16,21]})"},
        {"Ages of all 5 staff at the shop: 23, 41, 35, 52, 29. Standard deviation, dividing by N, they are not a "
         "sample.",
         "SOLVED", "population_standard_deviation", R"({"x":[23,41,35,52,29]})"},
        {"Standard deviation of 9, 12, 7, 15 and 11 using n - 1.", "SOLVED", "sample_standard_deviation",
         R"({"x":[9,12,7,15,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A value stated as a variance (by its word or a squared unit) is no
// standard deviation: it is not taken as one without a doubt.
TEST(SpreadsAndZScores, AVarianceIsNoStandardDeviation) {
    const ReplyCase cases[] = {
        {"The variance of the coating is supposed to be 0.09 mm^2. Data: 1.1, 1.5, 0.9, 1.2, 1.7, 1.0. Test at the "
         "1% level whether the standard deviation exceeds the specified value.",
         "NEEDS_INPUT", "chi_square_variance_test", nullptr},
        {"The standard deviation of the coating is supposed to be 0.3 mm. Data: 1.1, 1.5, 0.9, 1.2, 1.7, 1.0. Test "
         "at the 1% level whether the standard deviation exceeds the specified value.",
         "SOLVED", "chi_square_variance_test", R"({"x":[1.1,1.5,0.9,1.2,1.7,1.0],"sigma0":0.3,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A standard deviation called the population's is a known sigma: the z
// procedures read it, never a t procedure as a sample's s.
TEST(SpreadsAndZScores, PopulationDeviationIsAKnownSigma) {
    const ReplyCase cases[] = {
        {"The weight of packets is normally distributed with population standard deviation 3.2 g. A sample of 25 "
         "packets has a mean of 250.4 g. Find a 99% confidence interval for the population mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":250.4,"sigma":3.2,"n":25,"confidence":0.99})"},
        {"Sample mean 71.5 from 20 students; sample standard deviation 4.4. Find a 95% confidence interval for the "
         "mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":71.5,"s":4.4,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A spread given before any sampling, by a maker's data sheet, a supplier's
// spec sheet or long experience, is a known sigma too: the z interval reads
// it. A sample's own spread stays the t interval's, even where a supplier is
// named in the same sentence.
TEST(SpreadsAndZScores, SpreadFromOutsideTheDataIsAKnownSigma) {
    const ReplyCase cases[] = {
        {"The maker's data sheet says the weight of these bars has a standard deviation of 1.2 g. I weighed 30 of "
         "them and got an average of 99.1 g. Give me a range I can be 95% sure holds the true average weight.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":99.1,"sigma":1.2,"n":30,"confidence":0.95})"},
        {"From long experience the standard deviation of reaction times is 0.05 s. 25 trials averaged 0.42 s. Give a "
         "99% interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":0.42,"sigma":0.05,"n":25,"confidence":0.99})"},
        {"The supplier's spec sheet lists the standard deviation of bolt length as 0.4 mm. We measured 40 bolts and "
         "the average was 50.2 mm. Give a 95% confidence interval for the mean length.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":50.2,"sigma":0.4,"n":40,"confidence":0.95})"},
        {"The maker's spec sheet gives the standard deviation of battery life as 40 minutes and the promised "
         "average as 600 minutes. We ran 36 batteries and got an average of 588 minutes. Is the real average below "
         "what is promised?",
         "SOLVED", "z_test_mean", R"({"xbar":588,"mu0":600,"sigma":40,"n":36,"alternative":"less"})"},
        // Near misses: the sample's own spread, a supplier beside it; a promise with only the data.
        {"The jar says 250 g. I weighed 6 jars: 247, 251, 246, 249, 248, 250 g. Are they lighter than promised on "
         "average?",
         "SOLVED", "t_test_one_sample", R"({"x":[247,251,246,249,248,250],"mu0":250,"alternative":"less"})"},
        {"Our sample of 16 bottles averaged 498.5 ml with a standard deviation of 3 ml, and the supplier fills them "
         "by machine. Give a 95% interval for the true mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":498.5,"s":3,"n":16,"confidence":0.95})"},
        {"A sample of 20 bolts from the supplier had a mean of 50.3 mm and a standard deviation of 0.6 mm. Find the "
         "90% confidence interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":50.3,"s":0.6,"n":20,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A population spread said to be unknown ("σ unknown", "the population sd is
// not known") makes a stated standard deviation a sample's s: the t
// procedure, never the z one; a population standard deviation stated with
// its value is still the known sigma.
TEST(SpreadsAndZScores, AnUnknownSigmaMakesTheStatedDeviationASamples) {
    const ReplyCase cases[] = {
        {"Population standard deviation unknown. A sample of 30 bags had mean 7.4 kg and standard deviation 1.1 kg. "
         "Find a 95% confidence interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":7.4,"s":1.1,"n":30,"confidence":0.95})"},
        {"Twenty cans: mean 355.2 ml, sd 1.8 ml, sigma unknown. 90% confidence interval for the mean fill?", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":355.2,"s":1.8,"n":20,"confidence":0.9})"},
        {"Twelve plants: mean height 24.1 cm, sample standard deviation 2.2 cm; the population sigma is not known. 95% "
         "confidence interval?",
         nullptr, "ci_mean_t_summary", R"({"xbar":24.1,"s":2.2,"n":12,"confidence":0.95})"},
        {"A sample of 40 bolts has mean length 50.3 mm. The population standard deviation is 0.6 mm. Find a 99% "
         "confidence interval for the mean length.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":50.3,"sigma":0.6,"n":40,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the population sigma is not known": the t interval from summaries reads
// the negation as the unknown sigma; the z interval still may not.
// "a sample standard deviation of three thousand", "sample sd six grams":
// a spread called the sample's is the s of a t procedure, not a known sigma,
// even said aloud with its numbers in words. A population's spread stays a
// known sigma.
TEST(SpreadsAndZScores, ASpreadCalledTheSamplesIsNoKnownSigma) {
    const ReplyCase cases[] = {
        {"a sample of sixteen tyres lasted a mean of forty two thousand km with a sample standard deviation of three "
         "thousand km give the ninety five percent confidence interval for the mean",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":42000,"s":3000,"n":16,"confidence":0.95})"},
        {"nine bags weighed on average five hundred and two grams sample sd six grams what is the ninety nine percent "
         "confidence interval for the mean weight",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":502,"s":6,"n":9,"confidence":0.99})"},
        {"sixteen tyres lasted a mean of forty two thousand km and the population standard deviation is three "
         "thousand km give the ninety five percent confidence interval for the mean",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":42000,"sigma":3000,"n":16,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

TEST(SpreadsAndZScores, SigmaSaidNotKnown) {
    const ReplyCase cases[] = {
        {"For my report: 36 clients, average spend 410 euro, sample standard deviation 85 euro. I need a 90% "
         "confidence interval; the population sigma is not known.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":410,"s":85,"n":36,"confidence":0.9})"},
        {"36 clients, average spend 410 euro, standard deviation 85 euro, sigma is not known. Give the 90% z "
         "interval with known sigma.",
         "NEEDS_INPUT", "ci_mean_known_sigma", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "we know the standard deviation is 2": a spread the user knows beforehand
// is a known sigma, so the z interval is read, not the t interval.
TEST(SpreadsAndZScores, ASpreadTheUserKnows) {
    const ReplyCase cases[] = {
        {"We weighed 50 parcels and the average was 3.2 kg. From past shipments we know the standard deviation of "
         "parcel weight is 0.8 kg. What's a 90% confidence interval for the mean weight?",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":3.2,"sigma":0.8,"n":50,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Data said to be the whole population ("treated as the population", "the
// entire population of nine pupils") ask for the population statistic; "a
// sample, not the whole population" still asks for the sample one.
TEST(SpreadsAndZScores, DataSaidToBeTheWholePopulation) {
    const ReplyCase cases[] = {
        {"What is the variance of the heights of all eight trees on the plot, treated as the population? 12, 15, 11, "
         "14, 13, 16, 12, 15",
         "SOLVED", "population_variance", R"({"x":[12,15,11,14,13,16,12,15]})"},
        {"The exam marks of the entire population of nine pupils are 61, 70, 58, 66, 74, 69, 63, 71, 60. Compute the "
         "variance.",
         "SOLVED", "population_variance", R"({"x":[61,70,58,66,74,69,63,71,60]})"},
        {"Standard deviation of my sample please: 12 15 11 14 13 (a sample, not the whole population).", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of standard deviations from the mean is no value of the variable:
// the normal tail is not answered with it, while a power's shift of so many
// standard deviations is its effect.
TEST(SpreadsAndZScores, CountOfStandardDeviationsIsNoValue) {
    const ReplyCase cases[] = {
        {"Heights are normal with mean 170 and SD 8. What proportion are more than 2 standard deviations above the "
         "mean?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
        {"Heights are normal with mean 170 and SD 8. What proportion are taller than 186?", "SOLVED",
         "normal_probability_above", R"({"x":186,"mu":170,"sigma":8})"},
        {"What is the power of a one-sample z test with n = 40 to detect a shift of 0.5 standard deviations at alpha "
         "0.05?",
         "SOLVED", "power_one_sample_z", R"({"d":0.5,"n":40,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The divisor says which variance: the whole count n is the population's,
// n - 1 the sample's; a spread someone knows before sampling is a known sigma.
TEST(SpreadsAndZScores, DivisorAndKnownSpreadTellTheVariant) {
    const ReplyCase cases[] = {
        {"These are all the rooms we have: 21 24 19 23 22. Variance with n in the denominator, please.", "SOLVED",
         "population_variance", R"({"x":[21,24,19,23,22]})"},
        {"standard deviation, divide by N: 14, 18, 16, 15", "SOLVED", "population_standard_deviation",
         R"({"x":[14,18,16,15]})"},
        {"standard deviation dividing by n - 1: 14, 18, 16, 15", "SOLVED", "sample_standard_deviation",
         R"({"x":[14,18,16,15]})"},
        {"The mill knows the thickness of its sheets has a standard deviation of 0.12 mm. A sample of 40 sheets has a "
         "mean of 2.31 mm. Give a 90% confidence interval for the mean thickness.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":2.31,"sigma":0.12,"n":40,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The number a score is "of" is the value standardised, not a result's.
TEST(SpreadsAndZScores, ValueAScoreIsOf) {
    const ReplyCase cases[] = {
        {"z-score of 61 mean 55 sd 3", "SOLVED", "z_score", R"({"x":61,"mu":55,"sigma":3})"},
        {"Marks have mean 64 and SD 9. How many standard deviations above the mean is a score of 82?", "SOLVED",
         "z_score", R"({"x":82,"mu":64,"sigma":9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Distances measured are values to average; the mean absolute deviation is a
// distance from the mean.
TEST(SpreadsAndZScores, DistancesMeasuredAreNotTakenForDeviations) {
    const ReplyCase cases[] = {
        {"Find the average distance of these javelin throws: 52.1, 55.4, 49.8, 53.9 m", "SOLVED", "mean", nullptr},
        {"What is the mean distance of these throws: 52.1, 55.4, 49.8, 53.9 m?", "SOLVED", "mean", nullptr},
        {"average distance from the mean of 4, 8, 6, 10", "SOLVED", "mean_absolute_deviation", nullptr},
        {"mean absolute deviation of the distances 4.1, 5.2, 3.9, 4.8 km", "SOLVED", "mean_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a jar-to-jar spread of 6 g", "vary by about 4 minutes": an everyday word
// for a standard deviation right before a number gives the spread. An end
// of a span ("spread from 440 to 470", "vary from 20 to 95") or the spread of
// something counted ("the spread of the 30 journeys") is no standard deviation.
TEST(SpreadsAndZScores, ASpreadSaidInEverydayWords) {
    const ReplyCase cases[] = {
        {"A jar of honey averages 454 g, with a jar-to-jar spread of 6 g. If 9 jars are chosen at random, what is "
         "the probability that their mean weight is below 450 g?",
         "SOLVED", "sample_mean_probability_below", R"({"x":450,"mu":454,"sigma":6,"n":9})"},
        {"Train journeys take 52 minutes on average and vary by about 4 minutes, in a bell shape. What is the "
         "probability a journey takes under 45 minutes?",
         nullptr, "normal_probability_below", R"({"x":45,"mu":52,"sigma":4})"},
        {"A jar of honey averages 454 g and jar weights spread from 440 to 470 g. If 9 jars are chosen at random, "
         "what is the probability that their mean weight is below 450 g?",
         "NEEDS_INPUT", "sample_mean_probability_below", R"({"x":450,"mu":454,"n":9})"},
        {"Journey times are normally distributed with mean 52 minutes, and the spread of the 30 journeys I timed "
         "looks wide. What is the probability a journey takes under 45 minutes?",
         "NEEDS_INPUT", "normal_probability_below", R"({"x":45,"mu":52})"},
        {"Exam marks are normally distributed with a mean of 61 and vary from 20 to 95. What share of students score "
         "below 50?",
         "NEEDS_INPUT", "normal_probability_below", R"({"x":50,"mu":61})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Spreads asked for by what they measure, without their names: the gap
// between the cheapest and the dearest, the spread as a fraction of the
// average, the average squared distance from the average. Near misses ask
// for the average or a spread of another kind.
TEST(SpreadsAndZScores, SpreadsAskedWithoutTheirNames) {
    const ReplyCase cases[] = {
        {"My grocery bills this month were 41, 67, 38, 92 and 55 dollars. How far apart are the cheapest and the "
         "most expensive one?",
         "SOLVED", "range", R"({"x":[41,67,38,92,55]})"},
        {"Quotes for the new roof came in at 900, 1250, 1100 and 980 pounds. What's the gap between the cheapest and "
         "the dearest?",
         "SOLVED", "range", R"({"x":[900,1250,1100,980]})"},
        {"Weekly sales at my stall were 220, 245, 198, 260 and 231. How big is the spread as a fraction of the "
         "average?",
         "SOLVED", "coefficient_of_variation", R"({"x":[220,245,198,260,231]})"},
        {"All six goats in my herd, the whole herd: 41, 38, 45, 50, 36, 42 kg. What is the average squared distance "
         "from the herd's average weight?",
         "SOLVED", "population_variance", R"({"x":[41,38,45,50,36,42]})"},
        // Near misses: the middle value itself, and the plain average distance.
        {"Response times in ms: 15, 17, 14, 16, 45, 15, 18. What is the median?", "SOLVED", "median",
         R"({"x":[15,17,14,16,45,15,18]})"},
        {"All six goats in my herd, the whole herd: 41, 38, 45, 50, 36, 42 kg. What is the average distance from the "
         "herd's average weight?",
         nullptr, "mean_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The number a bell-shaped or symmetric curve is said to be centred on is its
// mean; "around" without the shape is only a hedge on a number.
TEST(SpreadsAndZScores, CentreOfABellShapeIsTheMean) {
    const ReplyCase cases[] = {
        {"Exam marks at our school are bell-shaped around 62 with a typical spread of 9 marks. What fraction of "
         "pupils score under 50?",
         "SOLVED", "normal_probability_below", R"({"x":50,"mu":62,"sigma":9})"},
        {"Parcel weights are normally distributed around 3.2 kg with a standard deviation of 0.6 kg. What share "
         "weigh less than 2.5 kg?",
         "SOLVED", "normal_probability_below", R"({"x":2.5,"mu":3.2,"sigma":0.6})"},
        // No shape said: "around" hedges the mean, which is read by its own word.
        {"Heights are around 170 cm on average, with sd 8 cm, normal. What fraction are below 160 cm?", "SOLVED",
         "normal_probability_below", R"({"x":160,"mu":170,"sigma":8})"},
        // The mean named by its word: the number said around the shape's spread stays the spread.
        {"Lap times average 82 seconds and are bell-shaped with a spread of around 3 seconds. What share of laps "
         "take under 80 seconds?",
         "SOLVED", "normal_probability_below", R"({"x":80,"mu":82,"sigma":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// How much an average would move if the measuring were done again is its
// standard error, never answered as the average; an average asked beside a
// plan to count again stays the average.
TEST(SpreadsAndZScores, AnAverageAskedAgainIsNoAverage) {
    expect_not_solved("I weighed 5 loaves: 402, 398, 405, 399, 401 g. If I weighed 5 new loaves, how much would the "
                      "average wobble?");
    expect_reply("My hens laid 5, 7, 6, 4 and 8 eggs. What is the average per day? I will count again next week.",
                 "SOLVED", "mean", R"({"x":[5,7,6,4,8]})");
}

// How many of the usual spreads a value lies from the mean is its z-score,
// answered as one once the spreads are counted above the average, never as a
// chance; a chance asked of the same numbers stays one.
TEST(SpreadsAndZScores, SpreadsCountedFromTheMeanAreNoChance) {
    expect_not_solved("The lake's summer temperature averages 20.5 degrees and typically strays 1.5 degrees either "
                      "way. This summer it reached 23.5. How many of those typical strays above normal is that?");
    const ReplyCase cases[] = {
        {"IQ averages 100 with a typical stray of 15. Someone scores 130. How many typical strays above normal is "
         "that?",
         nullptr, "z_score", nullptr},
        {"Crop yields average 6 tonnes with a usual spread of 0.8 tonnes. Our field gave 7.2. How many spreads above "
         "the average is that?",
         "SOLVED", "z_score", R"({"x":7.2,"mu":6,"sigma":0.8})"},
        {"Rainfall is normally distributed with a mean of 800 mm and a spread of 120 mm. What is the chance a year "
         "gets more than 1040 mm?",
         nullptr, "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
