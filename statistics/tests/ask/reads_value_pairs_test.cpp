// How the question reader reads values with their companions: weights, counts,
// chances and frequencies written beside each value or in a second list.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Weights of the parcels in kg: ..." names what was measured: with one list
// and no word of weighting, the mean is the plain mean. Weights said with
// "with" or "weighted" still ask for a weighted mean.
TEST(ValuePairs, WeightsThatAreTheValues) {
    const ReplyCase cases[] = {
        {"Weights of the parcels in kg: 2.4, 3.1, 1.8, 2.9. Mean?", "SOLVED", "mean", R"({"x":[2.4,3.1,1.8,2.9]})"},
        {"Puppy weights in grams: 410, 455, 390, 470. What is the average weight?", "SOLVED", "mean",
         R"({"x":[410,455,390,470]})"},
        {"What is the weighted mean of 2.4, 3.1, 1.8, 2.9?", "NEEDS_INPUT", "weighted_mean", nullptr},
        {"average of 60, 75, 90 with weights 3, 2, 1", "SOLVED", "weighted_mean", R"({"x":[60,75,90],"w":[3,2,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which list weighs which: the words right after a list ("2, 4 and 3 credit
// hours") and "credit-weighted" name the weights' list; "the weighted grade"
// names the values'. Without such a word it stays open.
TEST(ValuePairs, WeightsListNamedByWordsAfterIt) {
    const ReplyCase cases[] = {
        {"My grades were 2.3, 3.7 and 3.3 in units worth 2, 4 and 3 credit hours. What is my weighted grade average?",
         "SOLVED", "weighted_mean", R"({"x":[2.3,3.7,3.3],"w":[2,4,3]})"},
        {"She took units of 20, 10 and 30 credits and got 55, 68 and 61. What is her credit-weighted mean mark?",
         "SOLVED", "weighted_mean", R"({"x":[55,68,61],"w":[20,10,30]})"},
        {"Weighted mean of 20, 10 and 30 and 55, 68 and 61?", "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table of values and their counts written in words ("0 nights: 14
// guests, 1 night: 9", "2 faults on 6 machines, 3 on 4", "seen by 11
// people", "size 38 sold 3 pairs", "1 visit – 30 people, 2 – 18") is the
// frequency table asked, though the question says only "mean and SD". Pairs
// joined by different words stay open.
TEST(ValuePairs, FrequencyTableWrittenInWords) {
    const ReplyCase cases[] = {
        {"Our hostel asked 40 guests how many nights they stayed: 1 night: 14 guests, 2 nights: 11, 3 nights: 9, 4 "
         "nights: 6. What are the mean and SD?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[14,11,9,6]})"},
        {"A tyre shop counted punctures per bike: 0 punctures on 18 bikes, 1 on 10, 2 on 5, 3 on 2. What are the mean "
         "and standard deviation?",
         nullptr, "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[18,10,5,2]})"},
        {"Each walker said how many deer they spotted: 0 spotted by 9 walkers, 1 by 12, 2 by 6 and 3 by 3. Find the "
         "mean and standard deviation.",
         nullptr, "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[9,12,6,3]})"},
        {"A shoe shop logged its Monday sales: size 38 sold 3 pairs, size 39 sold 7, size 40 sold 10, size 41 sold 5. "
         "What are the mean and standard deviation of the sizes sold?",
         nullptr, "frequency_table_statistics", R"({"x":[38,39,40,41],"f":[3,7,10,5]})"},
        {"Gym visits last week per member: 1 visit – 30 members, 2 – 18, 3 – 9, 4 – 3. Give the mean and standard "
         "deviation.",
         nullptr, "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[30,18,9,3]})"},
        // Not a table: one list of values, its mean and SD.
        {"Find the mean and standard deviation of 4, 7, 9, 12 and 15.", nullptr, "sample_standard_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Value and count pairs said aloud without commas ("1 came up 5 times 2
// came up 8 times ..."): the "times" ending a count parts it from the next
// pair, "once" and "twice" are counts, and "one" opening the first pair is
// a value when later pairs are said with the same words. A count right
// before the run whose value was not read leaves the table unread, never
// answered without its first pair.
TEST(ValuePairs, CountsOfValuesSaidAloud) {
    const ReplyCase cases[] = {
        {"frequency table mean the score one appears three times two appears seven times three appears five times "
         "and four appears once",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[3,7,5,1]})"},
        {"mean and sd of a frequency table 0 came up 5 times 1 came up 8 times 2 came up 6 times and 3 came up "
         "twice",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[5,8,6,2]})"},
        {"frequency table mean the value one shows up four times, two shows up nine times, three shows up eleven "
         "times",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3],"f":[4,9,11]})"},
        // Near miss: "one value occurs" is no pair said as the others are.
        {"frequency table mean one value occurs four times two occurs nine times three occurs eleven times",
         "NEEDS_INPUT", "frequency_table_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Weights written beside each value: "lab 70 (weight 20%)" gives the share
// 0.2; "team A (12 players) averaged 7.5" gives the average after the count
// it is taken over; "size-weighted" says "weighted". A number after "round"
// numbers an item and weighs nothing.
TEST(ValuePairs, WeightsBesideEachValue) {
    const ReplyCase cases[] = {
        {"My module mark: lab 70 (weight 20%), essay 62 (weight 30%), exam 55 (weight 50%). What is my weighted "
         "average?",
         "SOLVED", "weighted_mean", R"({"x":[70,62,55],"w":[0.2,0.3,0.5]})"},
        {"Team A (12 players) averaged 7.5, team B (15 players) averaged 6.8 and team C (9 players) averaged 8.1. "
         "What is the overall weighted mean rating?",
         "SOLVED", "weighted_mean", R"({"x":[7.5,6.8,8.1],"w":[12,15,9]})"},
        {"Funds returned 4.1% with weight 0.5, 6.3% with weight 0.3 and 2.2% with weight 0.2. What is the weighted "
         "average return?",
         nullptr, "weighted_mean", R"({"x":[4.1,6.3,2.2],"w":[0.5,0.3,0.2]})"},
        {"Two orchards gave 5.5, 6.2 and 4.8 tonnes per hectare, over 10, 6 and 14 hectares respectively. What is the "
         "size-weighted mean yield?",
         nullptr, "weighted_mean", nullptr},
        {"She scored 12 in round 1, 15 in round 2 and 9 in round 3, and the rounds count 1, 2 and 2 times. What is "
         "her weighted average?",
         nullptr, "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The round numbers are never read as the weights.
    for (const char* q : {"She scored 12 in round 1, 15 in round 2 and 9 in round 3. What is her weighted average?",
                          "She scored 12 in round 1, 15 in round 2 and 9 in round 3, and the rounds count 1, 2 and 2 "
                          "times. What is her weighted average?"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q;
        EXPECT_NE(json::write(r.get("inputs").get("w")), "[1,2,3]") << q;
    }
}

// Two lists of values and their counts or weights: the thing the mean is
// "of" ("mean and SD of goals per match") and the verb of the averaged noun
// ("yielded ..." beside "the mean yield") name the values' list, wherever it
// stands. A column of counts named first stays the counts.
TEST(ValuePairs, ListOfTheAveragedThingIsTheValues) {
    const ReplyCase cases[] = {
        {"Pets: 0, 1, 2, 3; Households: 14, 22, 9, 5. What is the mean number of pets per household and the standard "
         "deviation?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[14,22,9,5]})"},
        {"Households: 14, 22, 9, 5; Pets: 0, 1, 2, 3. Find the mean and SD of the pets.", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[14,22,9,5]})"},
        {"Cars\tStreets\n0\t3\n1\t11\n2\t7\n3\t2\nMean and SD of cars per street?", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[3,11,7,2]})"},
        {"Orchards of 4, 6 and 10 ha yielded 21, 18 and 25 tonnes per hectare. What is the area-weighted mean yield?",
         nullptr, "weighted_mean", R"({"x":[21,18,25],"w":[4,6,10]})"},
        {"Plots of 3, 5 and 2 acres yielded 41, 38 and 45 bushels per acre. What is the mean yield weighted by plot "
         "size?",
         "SOLVED", "weighted_mean", R"({"x":[41,38,45],"w":[3,5,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Faces 1 to 6 came up 8, 11, ... times": the whole values from one number
// to the other, followed in the sentence by as many counts ending on
// "times", are a frequency table. Counts of another number are not.
TEST(ValuePairs, RangeOfValuesWithTheirCounts) {
    const ReplyCase cases[] = {
        {"Household sizes 1 to 5 occurred 14, 22, 19, 9 and 4 times. Find the mean and standard deviation.", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4,5],"f":[14,22,19,9,4]})"},
        {"Number of pets 0 to 3 was reported 6, 9, 11 and 4 times respectively. Mean and SD please.", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[6,9,11,4]})"},
        {"Rate the items 1 to 5. Ratings: 4, 3, 5, 2, 4. What is the mean?", "SOLVED", "mean", R"({"x":[4,3,5,2,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // three counts for six values: no table
    const json::Value r = answer_question(statistics_model(), "Scores 1 to 6 came up 8, 11 and 9 times. Mean and SD?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "grade 5 came up 1 time": a count of one said with "time" closes a run of
// values with their counts like the others.
TEST(ValuePairs, CountOfOneSaidWithTime) {
    const ReplyCase cases[] = {
        {"goals per game: 0 goals happened 3 times, 1 goal happened 6 times, 2 goals happened 4 times, 3 goals "
         "happened 1 time. Find the mean and standard deviation.",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[3,6,4,1]})"},
        {"rating 2 given 1 time, rating 3 given 7 times, rating 4 given 5 times; mean and sd of the ratings?", "SOLVED",
         "frequency_table_statistics", R"({"x":[2,3,4],"f":[1,7,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "3 time" is no count of one: the run stops before it
    const json::Value r = answer_question(
        statistics_model(), "rating 2 given 4 times, rating 3 given 7 times, rating 4 given 3 time; mean and sd?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "homework 88 counts 2 parts", "exam 62 worth 50%": the weight comes after
// the value it weighs, as after "with weight".
TEST(ValuePairs, ValueCountsWithWeight) {
    const ReplyCase cases[] = {
        {"essay 70 counts 1 part, lab 85 counts 1 part, exam 62 counts 3 parts. weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,85,62],"w":[1,1,3]})"},
        {"essay 70 worth 20%, lab 85 worth 30%, exam 62 worth 50%. weighted mean?", "SOLVED", "weighted_mean",
         R"({"x":[70,85,62],"w":[0.2,0.3,0.5]})"},
        {"weighted mean of 90, 80 and 70 with weights 3, 2 and 1", "SOLVED", "weighted_mean",
         R"({"x":[90,80,70],"w":[3,2,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A value and its chance said loosely: later pairs without the joining word,
// chances as percentages on either side, "with chance" after other words,
// and one value said to come "otherwise" taking the rest of the chance.
TEST(ValuePairs, ValuesWithChancesSaidLoosely) {
    const ReplyCase cases[] = {
        {"A fisherman lands 0 fish on a trip with probability 0.2, 1 fish 0.5, 2 fish 0.3. Find the expected catch "
         "and its variance.",
         nullptr, "discrete_random_variable", R"({"x":[0,1,2],"p":[0.2,0.5,0.3]})"},
        {"A striker scores 0 goals in 40% of matches, 1 goal 35%, 2 goals 25%. Expected value and variance of her "
         "goals per match?",
         nullptr, "discrete_random_variable", R"({"x":[0,1,2],"p":[0.4,0.35,0.25]})"},
        {"On our street 20% of flats have 1 bedroom, 50% have 2 and 30% have 3. What is the expected value and the "
         "variance of the number of bedrooms?",
         nullptr, "discrete_random_variable", R"({"x":[1,2,3],"p":[0.2,0.5,0.3]})"},
        {"A machine turns out 3 parts in an hour with chance 0.25, 4 with 0.5 and 5 with 0.25. What is the expected "
         "value and the variance of parts per hour?",
         nullptr, "discrete_random_variable", R"({"x":[3,4,5],"p":[0.25,0.5,0.25]})"},
        {"A scratch card wins $50 with probability 0.02, $5 with probability 0.1 and nothing otherwise. What are the "
         "expected winnings and the variance?",
         nullptr, "discrete_random_variable", R"({"x":[50,5,0],"p":[0.02,0.1,0.88]})"},
        {"A scratch card wins $50 with probability 0.02, $5 with probability 0.1 and $0 otherwise (probability 0.88). "
         "What are the expected winnings and the variance?",
         nullptr, "discrete_random_variable", R"({"x":[50,5,0],"p":[0.02,0.1,0.88]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Chances that do not add up, with no value said to take the rest: no lists are made up.
    const char* short_of_one[] = {
        "On our street 20% of flats have 1 bedroom, 50% have 2 and 20% have 3. What is the expected value and the "
        "variance of the number of bedrooms?",
        "A scratch card wins $50 with probability 0.02 and $5 with probability 0.1. What are the expected winnings "
        "and the variance?",
    };
    for (const char* q : short_of_one) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
        EXPECT_TRUE(r.get("inputs").get("p").is_null()) << q << "\n" << json::write(r);
    }
}

// "$4 for 12 kg, $6 for 9 kg": a price paid for an amount is a value with
// the amount as its weight; a count of items said with "for" is no pair.
TEST(ValuePairs, ValueForAnAmountIsWeighted) {
    const ReplyCase cases[] = {
        {"weighted average price: $4 for 12 kg, $6 for 9 kg, $3 for 21 kg", "SOLVED", "weighted_mean",
         R"({"x":[4,6,3],"w":[12,9,21]})"},
        {"I paid 20 per hour for 10 hours, 25 per hour for 6 hours and 18 per hour for 14 hours. Weighted mean?",
         "SOLVED", "weighted_mean", R"({"x":[20,25,18],"w":[10,6,14]})"},
        {"Weighted mean for 3 items: 4, 6 and 3 with weights 12, 9 and 21.", "SOLVED", "weighted_mean",
         R"({"x":[4,6,3],"w":[12,9,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values written as pairs or ranges go to the inputs their words pair them
// with: two counts of a total are samples 1 and 2 (by their labels when they
// have them), "3 and 24 degrees of freedom" the numerator and denominator,
// "between 12 and 18" and "30 ± 1.5" the lower and upper limits, two groups'
// mean, SD and size in words each to its group, "reliability at 8,000 hours"
// the time. What cannot be paired for
// sure is left unplaced.
TEST(ValuePairs, PairsAndRangesOfStatedValues) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
    };
    const Case cases[] = {
        {"Two-proportion z-test: 45 of 150 patients improved on the drug and 30 of 140 on placebo.",
         "two_proportion_z_test", R"({"x1":45,"n1":150,"x2":30,"n2":140})"},
        // The labels say which sample is which, whatever the order.
        {"Two-proportion z-test: sample 2 had 30 of 140 successes, sample 1 had 45 of 150.", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":30,"n2":140})"},
        // Three counts of a total: which two are compared is not said.
        {"Two-proportion z-test: 45 of 150, 30 of 140 and 20 of 100.", "two_proportion_z_test", "{}"},
        {"Critical F value with 3 and 24 degrees of freedom at alpha = 0.05", "f_critical_value",
         R"({"df1":3,"df2":24,"alpha":0.05})"},
        {"F critical value, 2 numerator and 40 denominator degrees of freedom, alpha 0.01", "f_critical_value",
         R"({"df1":2,"df2":40,"alpha":0.01})"},
        {"Cp and Cpk: the tolerance is between 12 and 18 ohms, mean 15.4, sd 0.8", "process_capability",
         R"({"mu":15.4,"sigma":0.8,"lsl":12,"usl":18})"},
        {"Cp and Cpk: the tolerance is 4.80 to 5.20 g; mean 5.05 g, sd 0.04 g", "process_capability",
         R"({"mu":5.05,"sigma":0.04,"lsl":4.80,"usl":5.20})"},
        {"Cp and Cpk: the tolerance is 30 ± 1.5, mean 30.2, sd 0.4", "process_capability",
         R"({"mu":30.2,"sigma":0.4,"lsl":28.5,"usl":31.5})"},
        {"Tolerance limits are 10.00 +/- 0.05 mm, process mean 10.01 mm, sigma 0.012 mm. Find Cp and Cpk.",
         "process_capability", R"({"mu":10.01,"sigma":0.012,"lsl":9.95,"usl":10.05})"},
        // Two groups' summaries in words: each group's mean, SD and size in turn.
        {"Two-sample t-test from summary statistics: boys averaged 64 points (SD 8, n = 22) and girls 69 points "
         "(SD 7, n = 25)",
         "t_test_summary_statistics", R"({"m1":64,"s1":8,"n1":22,"m2":69,"s2":7,"n2":25})"},
        {"Summary t-test: plant A mean 12.1, sd 1.4, 20 batches; plant B mean 11.3, sd 1.9, 18 batches",
         "t_test_summary_statistics", R"({"m1":12.1,"s1":1.4,"n1":20,"m2":11.3,"s2":1.9,"n2":18})"},
        // Labels against the order, or values written side by side: not placed.
        {"Two-sample t-test from summary statistics: group 2 mean 30.2, SD 4.1, n = 15; group 1 mean 27.5, SD 4.4, "
         "n = 17.",
         "t_test_summary_statistics", "{}"},
        {"Two-sample t-test from summary statistics: means 30.2 and 27.5, SDs 4.1 and 4.4, n = 15 and 17",
         "t_test_summary_statistics", "{}"},
        // A time after "at" is the age the reliability is asked at; a time said again in brackets is
        // read in the unit of the MTBF.
        {"A fan's life is Weibull with shape 1.8 and scale 20,000 hours. What is its reliability at 8,000 hours?",
         "weibull_reliability", R"({"beta":1.8,"eta":20000,"t":8000})"},
        {"A relay has an MTBF of 50,000 cycles. Exponential reliability over 2 years (10,000 cycles)?",
         "exponential_reliability", R"({"t":10000,"mtbf":50000})"},
        // A range written upside down is not read as limits.
        {"Cp and Cpk: the tolerance is between 18 and 12, mean 15.4, sd 0.8", "process_capability",
         R"({"mu":15.4,"sigma":0.8})"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        if (!r.get("capability").is_null()) {
            EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        } else {
            ADD_FAILURE() << c.question << "\n" << text;
        }
        if (r.get("inputs").is_object()) {
            EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text;
        } else {
            ADD_FAILURE() << c.question << "\n" << text;
        }
    }
}

// Values written pair by pair, each pair joined by the same word: the word
// says which number is the value and which its probability, frequency or
// weight. Probabilities that do not sum to 1 are not read as such.
TEST(ValuePairs, ValuesWrittenPairByPair) {
    const ReplyCase cases[] = {
        {"A raffle ticket wins $100 with probability 0.01, $20 with probability 0.04 and nothing with probability "
         "0.95. Expected value and variance of the winnings?",
         "SOLVED", "discrete_random_variable", R"({"x":[100,20,0],"p":[0.01,0.04,0.95]})"},
        {"A raffle ticket wins $100 with probability 0.01, $20 with probability 0.04 and nothing with probability "
         "0.9. Expected value and variance of the winnings?",
         "NEEDS_INPUT", "discrete_random_variable", "{}"},
        {"Goals per match this season: 0 goals in 4 matches, 1 in 7, 2 in 5 and 3 in 2. Mean and standard "
         "deviation of the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[4,7,5,2]})"},
        {"I spun a spinner 30 times: 1 came up 9 times, 2 came up 12 times and 3 came up 9 times. Mean and "
         "standard deviation from the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3],"f":[9,12,9]})"},
        // After "at" stands the value, before it the weight.
        {"I bought 40 kg of apples at $2.10, 25 kg at $2.40 and 10 kg at $3.00. What is the weighted mean price?",
         "SOLVED", "weighted_mean", R"({"x":[2.10,2.40,3.00],"w":[40,25,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names and values paired by "respectively": each name points to one open
// input, in order; names that point nowhere place nothing.
TEST(ValuePairs, ValuesPairedRespectively) {
    const ReplyCase cases[] = {
        {"Lifetimes are normal; the mean and standard deviation are 1200 and 150 hours respectively. What is the "
         "probability that a bulb lasts more than 1500 hours?",
         "SOLVED", "normal_probability_above", R"({"x":1500,"mu":1200,"sigma":150})"},
        {"For the process, the mean and the standard deviation are 10.1 and 0.12 respectively, with limits LSL = "
         "9.5 and USL = 10.5. Cpk?",
         "SOLVED", "process_capability", R"({"mu":10.1,"sigma":0.12,"lsl":9.5,"usl":10.5})"},
        {"Groups A and B had means of 24.1 and 21.7 respectively. pooled t test", "NEEDS_INPUT",
         "t_test_summary_statistics", R"({"variance":"pooled"})"},
        {"Tolerances (lower and upper) are 2.0 and 3.0 respectively; mean 2.6 and standard deviation 0.1. Process "
         "capability?",
         "SOLVED", "process_capability", R"({"mu":2.6,"sigma":0.1,"lsl":2.0,"usl":3.0})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values and their weights in two lists with no word saying which is which
// are not told apart by their order; words that name them are read.
TEST(ValuePairs, ValuesAndWeightsWithoutTheirNames) {
    const ReplyCase cases[] = {
        {"Four stalls sold 12, 30, 18 and 40 kilos at 3.20, 2.90, 3.50 and 2.70 euros. Weighted average price?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
        {"Weighted mean of the values 3.2, 2.9 and 3.5 with weights 12, 30 and 18", "SOLVED", "weighted_mean",
         R"({"x":[3.2,2.9,3.5],"w":[12,30,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Each value with its count or chance after a colon, a spaced dash or in
// brackets ("2 rooms: 14 flats", "grade 3 (11 pupils)") pairs the values with
// their companions as "with" does; a colon inside a pair's label does not join.
TEST(ValuePairs, ValuesWithTheirCompanionsAfterAColonOrInBrackets) {
    const ReplyCase cases[] = {
        {"Flats by number of rooms: 1 room: 6 flats, 2 rooms: 14 flats, 3 rooms: 9 flats, 4 rooms: 3 flats. Mean and "
         "standard deviation of the rooms per flat from this frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[6,14,9,3]})"},
        {"Frequency table of grades: grade 3 (11 pupils), grade 4 (20 pupils), grade 5 (7 pupils). Find the mean and the "
         "standard deviation of the grades.",
         "SOLVED", "frequency_table_statistics", R"({"x":[3,4,5],"f":[11,20,7]})"},
        {"Expected value and variance of X: value 2: 0.3, value 4: 0.5, value 8: 0.2.", "SOLVED",
         "discrete_random_variable", R"({"x":[2,4,8],"p":[0.3,0.5,0.2]})"},
        {"Weighted mean: 70 (weight 2), 85 (weight 3), 90 (weight 5).", "SOLVED", "weighted_mean",
         R"({"x":[70,85,90],"w":[2,3,5]})"},
        // A spaced dash joins a value and its count; an unspaced one writes a range.
        {"A survey of 40 homes recorded pets: 0 pets - 11 homes, 1 - 16, 2 - 9, 3 - 4. Mean and standard deviation of "
         "the number of pets?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[11,16,9,4]})"},
        {"Frequency table: 1-3, 4-6, 7-9 with frequencies 5, 8, 2. Mean?", "NEEDS_INPUT", "frequency_table_statistics",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Paired values written pair by pair, every pair in the same words ("3
// weeks 12 cm, 5 weeks 18 cm", "1 and 8, 2 and 7", "82/80, 95/91"), fill the
// two lists in their order; two pairs make no pattern.
TEST(ValuePairs, PairedValuesWrittenPairByPair) {
    const ReplyCase cases[] = {
        {"Fit a least-squares regression line to my tomato plants: 3 weeks 12 cm, 5 weeks 18 cm, 7 weeks 25 cm, 9 "
         "weeks 30 cm.",
         "SOLVED", "simple_linear_regression", R"({"x":[3,5,7,9],"y":[12,18,25,30]})"},
        {"Spearman correlation between class rank and hours of sleep: 1 and 8, 2 and 7, 3 and 7, 4 and 6, 5 and 5.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5],"y":[8,7,7,6,5]})"},
        {"Paired t-test on the weights before and after the diet: 82/80, 95/91, 77/76, 88/85, 90/88.", "SOLVED",
         "paired_t_test", R"({"x":[82,95,77,88,90],"y":[80,91,76,85,88]})"},
        {"Kendall tau for price and rating: $10 rated 3, $14 rated 4, $9 rated 2, $20 rated 5, $16 rated 5.", "SOLVED",
         "kendall_tau", R"({"x":[10,14,9,20,16],"y":[3,4,2,5,5]})"},
        {"Pearson correlation: 3 and 5, 4 and 9.", "NEEDS_INPUT", "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count followed by "times" is the frequency of the value before it,
// whatever words stand between the two.
TEST(ValuePairs, FrequenciesWrittenAsTimes) {
    const ReplyCase cases[] = {
        {"Trees per plot: 2 trees 4 times, 3 trees 9 times, 4 trees 5 times. Mean and standard deviation of the "
         "frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[2,3,4],"f":[4,9,5]})"},
        {"Pages read per evening: 10 pages came 3 times, 20 pages came 6 times, 30 pages came 2 times. Mean and "
         "standard deviation of the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[10,20,30],"f":[3,6,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A distribution of a discrete variable as people write it: values ending in
// "or", chances in P(X = x) notation, the mean or "the expected <thing>"
// asked for, and an outcome said as a loss, which is a negative gain only
// beside gains.
TEST(ValuePairs, DiscreteDistributionsAsWritten) {
    const ReplyCase cases[] = {
        {"A random variable takes the values 0, 1, 2 or 3 with probabilities 0.3, 0.4, 0.2 and 0.1. Find its mean.",
         "SOLVED", "discrete_random_variable", R"({"x":[0,1,2,3],"p":[0.3,0.4,0.2,0.1]})"},
        {"Given P(Y = 2) = 0.5, P(Y = 4) = 0.3 and P(Y = 6) = 0.2, find the expected value of Y.", "SOLVED",
         "discrete_random_variable", R"({"x":[2,4,6],"p":[0.5,0.3,0.2]})"},
        {"Repairs cost 0, 100, 500 or 2000 dollars with probabilities 0.7, 0.2, 0.08 and 0.02. What is the expected "
         "repair bill?",
         "SOLVED", "discrete_random_variable", R"({"x":[0,100,500,2000],"p":[0.7,0.2,0.08,0.02]})"},
        {"A bet: win $30 with probability 0.25, lose $10 with probability 0.75. What is the expected gain?", "SOLVED",
         "discrete_random_variable", R"({"x":[30,-10],"p":[0.25,0.75]})"},
        {"A team may lose 0 games with probability 0.5, lose 1 game with probability 0.3 and lose 2 games with "
         "probability 0.2. Find the expected value.",
         "SOLVED", "discrete_random_variable", R"({"x":[0,1,2],"p":[0.5,0.3,0.2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Which list weighs the other: "weighted by units sold" names the weights'
// list, "the average cost" the values' list; with neither the order stays open.
TEST(ValuePairs, TheWeightsListNamedByItsWords) {
    const ReplyCase cases[] = {
        {"Prices were 2.40, 2.10, 2.75 and units sold were 300, 500, 200. Give the mean price weighted by units sold.",
         "SOLVED", "weighted_mean", R"({"x":[2.40,2.10,2.75],"w":[300,500,200]})"},
        {"Lot sizes were 300, 500, 200 and unit costs were 2.40, 2.10, 2.75. What is the weighted average cost?",
         "SOLVED", "weighted_mean", R"({"x":[2.40,2.10,2.75],"w":[300,500,200]})"},
        {"Weighted mean of 2.40, 2.10, 2.75 and 300, 500, 200, please.", "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "freq" written for the frequencies of a table names the counts' list and
// the frequency table.
TEST(ValuePairs, FrequenciesWrittenShort) {
    const ReplyCase cases[] = {
        {"score 2 4 6 8 freq 5 9 12 4: mean and sd", "SOLVED", "frequency_table_statistics",
         R"({"x":[2,4,6,8],"f":[5,9,12,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "3 verses at 7 services": numbers after "at" that add up to the stated
// total of the same things are counts; "120 units at $4.50" keeps the price
// after "at" as the value.
TEST(ValuePairs, CountsAfterAtThatMakeTheStatedTotalAreFrequencies) {
    const ReplyCase cases[] = {
        {"A choir counted songs sung at 20 concerts: 8 songs at 5 concerts, 10 songs at 9 concerts, 12 songs at 6 concerts. "
         "Find the mean and standard deviation of songs per concert.",
         "SOLVED", "frequency_table_statistics", R"({"x":[8,10,12],"f":[5,9,6]})"},
        {"We sold 120 units at $4.50, 80 units at $5.25 and 50 units at $6. What is the mean price and its standard deviation as a frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[4.50,5.25,6],"f":[120,80,50]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "weighted by the number of days": the thing counted names the weights.
TEST(ValuePairs, NumberOfNamesTheWeights) {
    const ReplyCase cases[] = {
        {"I averaged quiz scores of 7.5, 6, 8 and 9 over 2, 4, 1 and 3 days of practice. What's the mean score "
         "weighted by the number of days?",
         "SOLVED", "weighted_mean", R"({"x":[7.5,6,8,9],"w":[2,4,1,3]})"},
        {"I averaged quiz scores of 7.5, 6, 8 and 9 over 2, 4, 1 and 3 days of practice. What's the weighted mean "
         "score?",
         "NEEDS_INPUT", "weighted_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the weighted average selling rate", "the parcel-weighted average on-time
// ratio": after a mean's full name the words say what is averaged, even a
// word another capability is named by. After a bare "average" they still
// name what may be another capability.
TEST(ValuePairs, ThingAveragedAfterAMeansName) {
    const ReplyCase cases[] = {
        {"I sold 40 kg at 3.10 per kg, 25 kg at 2.80 per kg and 10 kg at 3.60 per kg. What was my weighted average "
         "selling rate?",
         "SOLVED", "weighted_mean", R"({"x":[3.10,2.80,3.60],"w":[40,25,10]})"},
        {"Three depots have on-time ratios of 0.91, 0.84 and 0.88 and handle 1200, 800 and 1500 parcels. What is "
         "the parcel-weighted average on-time ratio?",
         "SOLVED", "weighted_mean", R"({"x":[0.91,0.84,0.88],"w":[1200,800,1500]})"},
        {"Yearly growth factors were 1.05, 1.12, 0.97 and 1.08. What is the geometric mean growth rate?", "SOLVED",
         "geometric_mean", R"({"x":[1.05,1.12,0.97,1.08]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "Three depots have on-time ratios of 0.91, 0.84 and 0.88 and handle 1200, 800 and 1500 parcels. What is the "
        "average on-time ratio?");
    expect_not_solved(
        "I sold 40 kg at 3.10 per kg, 25 kg at 2.80 per kg and 10 kg at 3.60 per kg. What was my average selling "
        "rate?");
}

// An average over a count, a price chosen so many times: values and weights.
TEST(ValuePairs, AveragesOverCountsAndTimesChosen) {
    const ReplyCase cases[] = {
        {"A tutor's groups: Anna averaged 72 marks over 10 pupils, Ben 65 over 14 pupils and Cara 80 over 6 pupils. "
         "What is the overall average, weighted by the number of pupils?",
         "SOLVED", "weighted_mean", R"({"x":[72,65,80],"w":[10,14,6]})"},
        {"We sold the small cake ($12) 30 times, the medium ($18) 20 times and the large ($25) 10 times. What was "
         "the weighted average price?",
         "SOLVED", "weighted_mean", R"({"x":[12,18,25],"w":[30,20,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
