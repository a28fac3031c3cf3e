// How the question reader reads numbers said in words: counts, decimals and
// fractions said aloud, and signs and runs inside a spoken list.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Questions said aloud: "out of sixty trials forty four worked" leaves one
// count said in words for the count of successes, within the total read;
// "two" stays a pair. Values said in words one after another are the
// user's data, so the words around them name what was measured.
TEST(NumbersInWords, CountsAndValuesSaidInWords) {
    const ReplyCase cases[] = {
        {"wilson interval ninety five percent, out of sixty trials forty four worked", "SOLVED", "wilson_interval",
         R"({"x":44,"n":60,"confidence":0.95})"},
        {"out of three hundred customers asked one hundred and eight said yes, give a ninety percent wald confidence "
         "interval for the proportion",
         nullptr, "ci_proportion", R"({"x":108,"n":300,"confidence":0.9})"},
        {"ninety five percent confidence interval for the mean weight of my cats four point one three point eight five "
         "point two four point six",
         "SOLVED", "ci_mean_t", R"({"x":[4.1,3.8,5.2,4.6],"confidence":0.95})"},
        {"confidence interval for the mean of my lap times three point nine four point two three point seven four "
         "point five ninety percent",
         "SOLVED", "ci_mean_t", R"({"x":[3.9,4.2,3.7,4.5],"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values and weights said aloud, one pair after another with no comma
// between the pairs, are all read; written with commas they read as before.
TEST(NumbersInWords, WeightedPairsSaidAloud) {
    const ReplyCase cases[] = {
        {"weighted mean of sixty with weight two fifty with weight four and seventy with weight three", "SOLVED",
         "weighted_mean", R"({"x":[60,50,70],"w":[2,4,3]})"},
        {"weighted mean of 60 with weight 2, 50 with weight 4 and 70 with weight 3", "SOLVED", "weighted_mean",
         R"({"x":[60,50,70],"w":[2,4,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Decimals said aloud one after another: the digit right before the next
// "point" starts that number. A decimal of two digits said alone keeps both.
TEST(NumbersInWords, DecimalsSaidAloudInARow) {
    const ReplyCase cases[] = {
        {"geometric mean of one point two five one point one and zero point nine five", "SOLVED", "geometric_mean",
         R"({"x":[1.25,1.1,0.95]})"},
        {"variance of the sample seven point two six point eight eight point one and seven point five", "SOLVED",
         "sample_variance", R"({"x":[7.2,6.8,8.1,7.5]})"},
        // A fraction said from its point after a decimal said aloud.
        {"mean of two point five point four one point two and point eight", nullptr, "mean",
         R"({"x":[2.5,0.4,1.2,0.8]})"},
        {"sample standard deviation of two point five, three point one and four point two five", "SOLVED",
         "sample_standard_deviation", R"({"x":[2.5,3.1,4.25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at most twice", "exactly once", "no more than twice": a count of times
// said in one word bounds the count; "at least once" stays the chance of at
// least one occurrence.
TEST(NumbersInWords, OnceAndTwiceAreCounts) {
    const ReplyCase cases[] = {
        {"I toss a fair coin 9 times. What is the probability of getting tails at most twice?", "SOLVED",
         "binomial_at_most", R"({"n":9,"k":2,"p":0.5})"},
        {"A striker scores 30% of her shots. In 8 shots, what is the probability she scores exactly once?", "SOLVED",
         "binomial_exactly", R"({"n":8,"k":1,"p":0.3})"},
        {"A bus is late with probability 0.1 each day. What is the probability it is late at least once in 5 days?",
         "SOLVED", "probability_at_least_one", R"({"p":0.1,"n":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "two and a half per page": a number said in words with "and a half" or
// "and a quarter" is one number, not its whole part alone.
TEST(NumbersInWords, AndAHalfSaidInWordsIsPartOfTheNumber) {
    const ReplyCase cases[] = {
        {"Misprints average two and a half per page. What is the probability a page has exactly 1 misprint "
         "(Poisson)?",
         "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":1})"},
        {"Waiting times are exponential with a mean of one and a quarter hours. What is the probability of waiting "
         "more than 2 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":2,"mean":1.25})"},
        {"Misprints average two per page. What is the probability a page has exactly 1 misprint (Poisson)?", "SOLVED",
         "poisson_exactly", R"({"lam":2,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "fourteen minus three nine": inside a list said in words, "minus" or
// "negative" before a number is its sign, not a break between two lists;
// "one" stays a value beside number words across commas and signs. A
// "minus" between words, or two lists said in words, are read as before.
TEST(NumbersInWords, SignWordsInsideSpelledLists) {
    const ReplyCase cases[] = {
        {"sign test on the changes three minus two five one minus four six two", "SOLVED", "sign_test",
         R"({"x":[3,-2,5,1,-4,6,2]})"},
        {"sign test on the differences after minus before: four, two, minus one, five, three, minus two, six",
         "SOLVED", "sign_test", R"({"x":[4,2,-1,5,3,-2,6]})"},
        {"exact wilcoxon signed rank test, the changes were negative three, five, two, seven, negative one, four",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[-3,5,2,7,-1,4]})"},
        {"exact wilcoxon signed rank test on the differences one point five minus zero point two two point "
         "four zero point eight minus one point one",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[1.5,-0.2,2.4,0.8,-1.1]})"},
        // "one" in a comma list said in words is a value.
        {"sign test on these differences: four, two, one, five, three, six", "SOLVED", "sign_test",
         R"({"x":[4,2,1,5,3,6]})"},
        // Near misses: "minus" between words, and two lists said in words.
        {"exact wilcoxon signed rank test, first minus second, before twelve fifteen eleven fourteen thirteen "
         "after ten fourteen twelve eleven nine",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[12,15,11,14,13],"y":[10,14,12,11,9]})"},
        // The last value said after "and" keeps its sign, with or without a comma before it.
        {"sign test on the changes two minus one four three and minus five", nullptr, "sign_test",
         R"({"x":[2,-1,4,3,-5]})"},
        {"durbin watson of the residuals point four minus point two point one point three and minus point six",
         "SOLVED", "durbin_watson", R"({"residuals":[0.4,-0.2,0.1,0.3,-0.6]})"},
        {"sample standard deviation of three, minus one, two, and negative four", "SOLVED",
         "sample_standard_deviation", R"({"x":[3,-1,2,-4]})"},
        // Near miss: "and" before a word ends the first list said in words.
        {"exact wilcoxon signed rank test, first minus second, before twelve fifteen eleven fourteen thirteen "
         "and after ten fourteen twelve eleven nine",
         nullptr, "wilcoxon_signed_rank_exact", R"({"x":[12,15,11,14,13],"y":[10,14,12,11,9]})"},
        // "then" parts the numbers of a list said aloud as a comma does; a
        // decimal said with its sign stays in the list.
        {"sign test, the changes were minus two then three then minus one point five then four then six", nullptr,
         "sign_test", R"({"x":[-2,3,-1.5,4,6]})"},
        {"sample variance of eleven then nine then fourteen then minus two", "SOLVED", "sample_variance",
         R"({"x":[11,9,14,-2]})"},
        // A list whose first number is signed may be signed throughout.
        {"mean of the night temperatures minus six minus nine minus four minus eleven minus seven", "SOLVED", "mean",
         R"({"x":[-6,-9,-4,-11,-7]})"},
        // Near miss: signed throughout after an unsigned first number is still
        // a list with its own signs, never a sum.
        {"sign test on the changes five minus two minus three minus one minus four", nullptr, "sign_test",
         R"({"x":[5,-2,-3,-1,-4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "point four two", "point zero five": a fraction said in words without its
// leading zero; a count of tails after it is not one of its digits.
TEST(NumbersInWords, FractionSaidFromItsPoint) {
    const ReplyCase cases[] = {
        {"i found a correlation of point three six over forty pairs, is it significant", "SOLVED",
         "correlation_t_test", R"({"r":0.36,"n":40})"},
        {"power of a two sample z test with effect size 0.4, 30 per group, alpha point zero one two sided", "SOLVED",
         "power_two_sample_z", R"({"d":0.4,"n":30,"alpha":0.01,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A decimal said without its leading zero ("point nine five") is a number;
// after another number said in words the digits stay a list said the long
// way, read by the capability it names.
TEST(NumbersInWords, DecimalSaidWithoutItsLeadingZero) {
    const ReplyCase cases[] = {
        {"a ship has three engines and needs at least two working each engine is point nine five reliable whats "
         "the system reliability",
         "SOLVED", "k_out_of_n_reliability", R"({"n":3,"k":2,"r":0.95})"},
        {"a valve has a constant failure rate of point zero zero four per hour whats its reliability over a three "
         "hundred hour mission",
         "SOLVED", "exponential_reliability", R"({"t":300,"rate":0.004})"},
        {"sample standard deviation of six point one five point nine seven point two six point four and five point "
         "eight",
         nullptr, "sample_standard_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "point nine five point nine and point eight eight": where the speaker
// drops the zero of another number of the run, the digit before the next
// "point" stays a decimal of this one; said of chances or reliabilities
// that is certain, of other values the split is doubted, not guessed.
TEST(NumbersInWords, DecimalsSaidWithoutTheirZerosInARow) {
    const ReplyCase cases[] = {
        {"two pumps in parallel with reliabilities point nine seven point nine and point eight five whats the "
         "system reliability",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.97,0.9,0.85]})"},
        {"series system reliabilities point nine nine point nine and point nine five", "SOLVED",
         "series_system_reliability", R"({"r":[0.99,0.9,0.95]})"},
        // Near misses: whole parts said keep their split; data values are doubted.
        {"variance of the sample six point four five point two seven point one and six point eight", "SOLVED",
         "sample_variance", R"({"x":[6.4,5.2,7.1,6.8]})"},
        {"geometric mean of point five one point five two point five", "NEEDS_INPUT", "geometric_mean", nullptr},
        {"median of point four two point six and point eight", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one" inside a run of counts said as words is a count, even when a later
// pair of the same words ("four two") looks like a numbered label; "group
// one ... group two" are still labels.
TEST(NumbersInWords, OneInsideSpokenCountsIsACount) {
    const ReplyCase cases[] = {
        {"we inspect forty boxes a shift and the bad ones were three four one two five three zero four three give "
         "me the p chart limits",
         "SOLVED", "p_chart", R"({"defectives":[3,4,1,2,5,3,0,4,3],"n":40})"},
        {"c chart please scratches per panel were two four one three two four two", "SOLVED", "c_chart",
         R"({"counts":[2,4,1,3,2,4,2]})"},
        {"group one: 5, 7, 6, 8 and group two: 8, 9, 7, 10. Welch t test", nullptr, "welch_t_test",
         R"({"x":[5,7,6,8],"y":[8,9,7,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts written as words are read like digits where an input's words stand
// around them; one that no input takes is no stated value left over, and the
// words of a choice or a percentage keep their own readers.
TEST(NumbersInWords, CountsWrittenAsWords) {
    const ReplyCase cases[] = {
        {"A fair coin is flipped twelve times. What is the probability of exactly five heads?", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":5,"p":0.5})"},
        {"Eight independent trials each succeed with probability 0.6. Probability of at most three successes?",
         "SOLVED", "binomial_at_most", R"({"n":8,"k":3,"p":0.6})"},
        {"A dozen light bulbs each fail with probability 0.1. Probability that exactly two fail?", "SOLVED",
         "binomial_exactly", R"({"n":12,"k":2,"p":0.1})"},
        {"Three machines fill bottles: machine A 12.1, 12.3, 12.0; machine B 12.4, 12.6, 12.5; machine C 11.9, "
         "12.0, 12.2. One-way ANOVA?",
         "SOLVED", "one_way_anova", R"({"g1":[12.1,12.3,12.0],"g2":[12.4,12.6,12.5],"g3":[11.9,12.0,12.2]})"},
        {"Forty percent of voters back the plan. In a poll of 15 voters, what is the probability that exactly 6 "
         "back it?",
         "SOLVED", "binomial_exactly", R"({"n":15,"k":6,"p":0.4})"},
        {"Find the critical value of z at alpha = 0.01, two sided.", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        // A number said in several words is one number.
        {"A survey of four hundred and fifty adults found 117 who cycle to work. Give a 95% confidence interval "
         "for the proportion who cycle.",
         "SOLVED", "ci_proportion", R"({"x":117,"n":450,"confidence":0.95})"},
        {"Out of two thousand five hundred parts, 40 were scratched. Find a 99% confidence interval for the "
         "proportion scratched.",
         "SOLVED", "ci_proportion", R"({"x":40,"n":2500,"confidence":0.99})"},
        {"A fair coin is tossed a hundred times. What is the probability of exactly fifty five heads?", "SOLVED",
         "binomial_exactly", R"({"n":100,"k":55,"p":0.5})"},
        {"Sixty five people each catch the flu with probability 0.1. What is the probability that exactly seven "
         "catch it?",
         "SOLVED", "binomial_exactly", R"({"n":65,"k":7,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers dictated in words: the digits after "point" are decimals, and a
// list said with blanks ends with the value after its "and".
TEST(NumbersInWords, NumbersDictatedInWords) {
    const ReplyCase cases[] = {
        {"a bakery sells on average three point two cakes an hour whats the chance of exactly five in an hour",
         "SOLVED", "poisson_exactly", R"({"lam":3.2,"k":5})"},
        {"levene test group one eleven fourteen twelve sixteen group two nine seventeen eight nineteen group three twelve "
         "thirteen fifteen eleven",
         "SOLVED", "levene_test", R"({"g1":[11,14,12,16],"g2":[9,17,8,19],"g3":[12,13,15,11]})"},
        {"binomial n twenty p zero point zero five probability of exactly two", "SOLVED", "binomial_exactly",
         R"({"n":20,"k":2,"p":0.05})"},
        {"whats the median of four nine six eleven and seven", "SOLVED", "median", R"({"x":[4,9,6,11,7]})"},
        {"range of 12 15 9 21 and 17", "SOLVED", "range", R"({"x":[12,15,9,21,17]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words of a number said aloud ("thirty one", "five point one", "one
// hundred") are values, not words that name a capability; a number word on
// its own before a noun ("five number summary", "one way", "two sample")
// still names one. A number said in two words or more states a value, so
// the words around it ("getting more than fifty one") ask nothing odd.
TEST(NumbersInWords, WordsOfSpokenNumbersNameNoCapability) {
    const ReplyCase cases[] = {
        {"whats the mean of thirty one forty five fifty two and twenty eight", "SOLVED", "mean",
         R"({"x":[31,45,52,28]})"},
        {"median of two point five one point five three point five and four point five", "SOLVED", "median",
         R"({"x":[2.5,1.5,3.5,4.5]})"},
        {"with mean forty and standard deviation five whats the chance of getting more than fifty one on a normal "
         "distribution",
         "SOLVED", "normal_probability_above", R"({"x":51,"mu":40,"sigma":5})"},
        {"one proportion z test forty two out of one hundred is it more than thirty percent", "SOLVED",
         "proportion_z_test", R"({"x":42,"n":100,"p0":0.3,"alternative":"greater"})"},
        // Near misses: a lone number word before a noun names the capability.
        {"five number summary of twelve fifteen nine twenty and eighteen", "SOLVED", "five_number_summary",
         R"({"x":[12,15,9,20,18]})"},
        {"one way anova group one twelve fifteen eleven group two fourteen eighteen thirteen group three nine "
         "thirteen ten",
         "SOLVED", "one_way_anova", R"({"g1":[12,15,11],"g2":[14,18,13],"g3":[9,13,10]})"},
        {"I roll a fair die five times, whats the chance of at least one six", "SOLVED", "probability_at_least_one",
         R"({"p":0.16666666666666666,"n":5})"},
        {"How many legs do three spiders and twenty two ants have in total?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers said in words are values as digits are: a spoken question with a
// word of statistics is read, an everyday count stays off topic.
TEST(NumbersInWords, NumbersSaidInWordsAreValues) {
    const ReplyCase cases[] = {
        {"bell curve with average fifty and standard deviation six what score cuts off the top five percent",
         "NEEDS_INPUT", "inverse_normal", nullptr},
        {"How many legs do three spiders and two ants have in total?", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Hesitations ("um", "uh"), the openers of speech ("ok so", "right so") and
// "like" before a number say nothing; "right tailed" and "would like" keep
// their words.
TEST(NumbersInWords, WordsOfSpeechSayNothing) {
    const ReplyCase cases[] = {
        {"um whats the mean of eight uh eleven nine and fourteen", "SOLVED", "mean", R"({"x":[8,11,9,14]})"},
        {"ok so the range of like six nine three and twelve", "SOLVED", "range", R"({"x":[6,9,3,12]})"},
        {"right so the median of five seven two and eight", "SOLVED", "median", R"({"x":[5,7,2,8]})"},
        // Near misses: "right" before a word of its own, "like" as a verb.
        {"right tailed one sample t test of 12, 15, 11, 9, 14 against 10", "SOLVED", "t_test_one_sample",
         R"({"x":[12,15,11,9,14],"mu0":10,"alternative":"greater"})"},
        {"I would like the mean of 4, 8, 6 and 2", "SOLVED", "mean", R"({"x":[4,8,6,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Amounts in plain words: "a half", "a quarter", "three quarters", "half a
// dozen", "two dozen", "half an hour" are their numbers. "a quarter of a
// standard deviation" stays with its unit's reader, and half an hour beside
// minutes is no value in minutes.
TEST(NumbersInWords, AmountsSaidInPlainWords) {
    const ReplyCase cases[] = {
        {"exponential with rate two whats the probability of a value below a quarter", "SOLVED",
         "exponential_probability_below", R"({"x":0.25,"rate":2})"},
        {"binomial n eight p a half probability of exactly three", "SOLVED", "binomial_exactly",
         R"({"n":8,"k":3,"p":0.5})"},
        {"binomial n ten p three quarters probability of exactly eight", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":8,"p":0.75})"},
        {"a fair coin is tossed half a dozen times whats the probability of exactly two heads", "SOLVED",
         "binomial_exactly", R"({"n":6,"k":2,"p":0.5})"},
        {"two dozen eggs each cracked with probability point oh five whats the chance at least one is cracked",
         "SOLVED", "probability_at_least_one", R"({"p":0.05,"n":24})"},
        {"calls come in at four per hour whats the chance of exactly one call in half an hour", "SOLVED",
         "poisson_exactly", R"({"lam":2.0,"k":1})"},
        // Near misses: a part of a unit, an ordinal, and half of an hour beside minutes.
        {"power of a one sample z test to detect a shift of a quarter of a standard deviation with 50 readings "
         "alpha 0.05 two tailed",
         "SOLVED", "power_one_sample_z", R"({"d":0.25,"n":50,"alpha":0.05,"alternative":"two-sided"})"},
        {"negative binomial probability that a third success comes on trial seven with p point four", "SOLVED",
         "negative_binomial_probability", R"({"r":3,"p":0.4,"n":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("service takes eleven minutes on average with exponential times whats the chance it takes "
                      "more than half an hour");
}

// A fraction in words before "of" and things counted in the plural is their
// share, the chance a capability takes ("two fifths of the parcels arrive
// late"). Near misses: a fraction of an hour is a time, and a fraction of the
// way, the sugar or the budget cuts one thing and is no share.
TEST(NumbersInWords, FractionOfThingsCountedIsAShare) {
    const ReplyCase cases[] = {
        {"Two fifths of the parcels arrive late. Of 10 parcels sent, what is the probability that exactly 3 arrive "
         "late?",
         "SOLVED", "binomial_exactly", R"({"n":10,"k":3,"p":0.4})"},
        {"Around a quarter of our visitors buy something. Out of 9 visitors what is the chance at least 4 buy?",
         "SOLVED", "binomial_at_least", R"({"n":9,"k":4,"p":0.25})"},
        {"A tenth of the batteries are flat. If I pick 5 batteries, what's the chance at least one is flat?", "SOLVED",
         "probability_at_least_one", R"({"p":0.1,"n":5})"},
        {"A fifth of the seedlings flower in the first year. Of 6 seedlings, what's the probability at most 1 flowers?",
         "SOLVED", "binomial_at_most", R"({"n":6,"k":1,"p":0.2})"},
        // Near misses: a time said as a fraction of an hour stays the time.
        {"Waits are exponential with a rate of 3 per hour. What is the chance a wait is below three quarters of an "
         "hour?",
         "SOLVED", "exponential_probability_below", R"({"x":0.75,"rate":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Two thirds of the way through the term we had spent three quarters of the budget. How much "
                      "is left?");
}

// Numbers said in ways writing has not: a hundred by its digits ("one oh
// eight"), hundreds past nine ("fourteen hundred"), a hundred and its tens
// before the next number's hundreds, thousands with what follows, the zero
// said "oh", an ordinal before "percentile", the word "comma" between numbers
// and decimals with their sign. Near misses: "two tailed" is no digit, and
// "comma" not between numbers is a word.
TEST(NumbersInWords, NumbersSaidInFormsOfSpeech) {
    const ReplyCase cases[] = {
        {"z test the sample mean was one oh eight point four the claimed mean one hundred sigma twelve n forty nine",
         "SOLVED", "z_test_mean", R"({"xbar":108.4,"mu0":100,"sigma":12,"n":49})"},
        {"median of one oh four one twelve one oh eight and one twenty", "SOLVED", "median", R"({"x":[104,112,108,120]})"},
        {"median of fourteen hundred eleven hundred and sixteen hundred fifty", "SOLVED", "median",
         R"({"x":[1400,1100,1650]})"},
        {"median of six hundred and thirty two hundred and forty five hundred and seventy", "SOLVED", "median",
         R"({"x":[630,240,570]})"},
        {"median of two thousand four hundred three thousand one hundred and two thousand nine hundred", "SOLVED",
         "median", R"({"x":[2400,3100,2900]})"},
        {"mean of three hundred twenty thousand four hundred ten thousand and two hundred eighty thousand", "SOLVED",
         "mean", R"({"x":[320000,410000,280000]})"},
        {"critical value of chi square with six degrees of freedom at oh point oh one", "SOLVED",
         "chi_square_critical_value", R"({"df":6,"alpha":0.01})"},
        {"the sixty fifth percentile of twelve nineteen fourteen twenty three and seventeen", "SOLVED", "percentile",
         R"({"x":[12,19,14,23,17],"p":65})"},
        {"eightieth percentile of a normal distribution with mean forty and standard deviation five", "SOLVED",
         "inverse_normal", R"({"p":0.8,"mu":40,"sigma":5})"},
        {"average of fourteen comma nine comma eleven comma sixteen", "SOLVED", "mean", R"({"x":[14,9,11,16]})"},
        {"standard deviation of two point one minus zero point four one point seven and minus one point two", "SOLVED",
         "sample_standard_deviation", R"({"x":[2.1,-0.4,1.7,-1.2]})"},
        // A decimal said with its zero ("one point zero") keeps the sign said before it.
        {"standard deviation of zero point six minus one point zero one point four and minus two point zero", "SOLVED",
         "sample_standard_deviation", R"({"x":[0.6,-1,1.4,-2]})"},
        {"poisson with a mean of three point two per day probability of exactly five", "SOLVED", "poisson_exactly",
         R"({"lam":3.2,"k":5})"},
        // Near miss: "comma" after the last number is a word.
        {"mean of twelve fifteen and eighteen comma separated", "SOLVED", "mean", R"({"x":[12,15,18]})"},
        // The zero said "nought", before the point and among the decimals.
        {"the median of nought point six nought point two nought point nine and nought point four", "SOLVED", "median",
         R"({"x":[0.6,0.2,0.9,0.4]})"},
        {"harmonic mean of one point nought four nought point nine six and one point one", "SOLVED", "harmonic_mean",
         R"({"x":[1.04,0.96,1.1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The count of tails after a decimal is none of its digits.
    expect_reply("t critical value twelve degrees of freedom alpha point one two tailed", nullptr, "t_critical_value",
                 R"({"df":12,"alpha":0.1,"tails":"two-tailed"})");
}

// A power said aloud before a word of designs, or with "power", is the
// design's notation ("two to the three factorial" is 2^3); "two to the
// three largest" says no power.
TEST(NumbersInWords, PowersSaidAloudNameADesign) {
    const ReplyCase cases[] = {
        {"two to the three factorial single replicate responses in standard order are thirty thirty six thirty two forty "
         "twenty nine thirty seven thirty three and forty two what are the effects",
         "SOLVED", "factorial_2x2x2_effects", R"({"y":[30,36,32,40,29,37,33,42]})"},
        {"a two to the power of two design responses in standard order twelve seventeen fourteen and twenty two give the "
         "main effects and the interaction",
         "SOLVED", "factorial_2x2_effects", R"({"y":[12,17,14,22]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Paired answers said aloud with no marks: each count opens its clause
// ("twenty said yes both times eight went from yes to no ..."), the cells of
// a 2 x 2 table in the order of the answers. Three clauses are no table.
TEST(NumbersInWords, PairedAnswersSaidAloudWithoutMarks) {
    const ReplyCase cases[] = {
        {"mcnemar test for the same sixty voters twenty said yes both times eight went from yes to no thirteen went "
         "from no to yes and nineteen said no both times",
         "SOLVED", "mcnemar_test", R"({"table":[[20,8],[13,19]]})"},
        {"mcnemar test the same class sat it twice twenty two passed both times five went from pass to fail and eleven "
         "went from fail to pass",
         "NEEDS_INPUT", "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two values said in words are a list after "of" when they have decimals or
// tens; two small whole numbers may count something and are no list.
TEST(NumbersInWords, TwoValuesSaidInWordsAsAList) {
    const ReplyCase cases[] = {
        {"mean of three point five and four point five", "SOLVED", "mean", R"({"x":[3.5,4.5]})"},
        {"the median of eighteen and twenty four", "SOLVED", "median", R"({"x":[18,24]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("mean of two and three");
}

}  // namespace
}  // namespace qv::stats
