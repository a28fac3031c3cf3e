// How the question reader reads lists: where a list ends, runs parted by blanks,
// units and currency signs on each value, and numbers that only mark a list.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "data = [...]", "data = [a; b; c]": a list given to "data" is the one list
// of a capability without a table, and a column of single values is a list;
// "data" with rows stays a table's.
TEST(Lists, ListGivenToData) {
    const ReplyCase cases[] = {
        {"data = [2.3, 2.9, 2.5, 2.7, 3.1], 90% CI for the mean", "SOLVED", "ci_mean_t",
         R"({"x":[2.3,2.9,2.5,2.7,3.1],"confidence":0.9})"},
        {"data = [2.3; 2.9; 2.5; 2.7; 3.1], 90% CI for the mean", "SOLVED", "ci_mean_t",
         R"({"x":[2.3,2.9,2.5,2.7,3.1],"confidence":0.9})"},
        {"data = [3 4 5; 4 5 6; 2 4 6]: Friedman test", "SOLVED", "friedman_test",
         R"({"data":[[3.0,4.0,5.0],[4.0,5.0,6.0],[2.0,4.0,6.0]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "test scores", "exam results" with the values stated say what was measured.
TEST(Lists, MarksOfATestAreTheData) {
    const ReplyCase cases[] = {
        {"range of our test scores: 55, 61, 70, 48, 66", "SOLVED", "range", R"({"x":[55,61,70,48,66]})"},
        {"what's the median of the test results: 62, 58, 71, 66, 49", "SOLVED", "median", R"({"x":[62,58,71,66,49]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Shop A: 12%, 15%, ...": a letter that is some other capability's symbol,
// before a run of percentages, names the list as it does before bare numbers;
// its first value is no lone value for that symbol. One percentage after the
// label, with no run after it, is still not a list.
TEST(Lists, LetteredLabelBeforeARunOfPercentages) {
    const ReplyCase cases[] = {
        {"Shop A: 12%, 15%, 11%, 14%; Shop B: 18%, 21%, 16%, 23%; Shop C: 9%, 11%, 14%, 10%. Kruskal-Wallis test please.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14],"g2":[18,21,16,23],"g3":[9,11,14,10]})"},
        {"Line B: 2.5 %, 3.1 %, 2.8 %, 3.6 %, 2.2 %. Find the median.", "SOLVED", "median",
         R"({"x":[2.5,3.1,2.8,3.6,2.2]})"},
        {"Shop A: 12%, with n = 200. Confidence interval for the proportion.", "NEEDS_INPUT", "ci_proportion",
         R"({"n":200})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "72, 80 and 68, with ...": after numbers parted by commas, the one after
// "and" ends the list though a comma and words follow. A number after that
// comma ("3, 5 and 7, 9, 11") still leaves the run as it was.
TEST(Lists, ListEndedByAndBeforeAComma) {
    const ReplyCase cases[] = {
        {"Four shops have mean daily sales of 410, 385 and 440, with 12, 9 and 15 staff respectively. Find the overall "
         "mean, weighting each shop by its staff.",
         "SOLVED", "weighted_mean", R"({"x":[410,385,440],"w":[12,9,15]})"},
        {"The readings were 4.1, 3.8 and 4.4, as I noted. What is their median?", "SOLVED", "median",
         R"({"x":[4.1,3.8,4.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "62cm 75cm 58cm": values parted by blanks alone, each with the same unit
// glued to it, are one list as if commas parted them. A run of two, a unit
// that changes or a number the unit is not glued to ends the run.
TEST(Lists, BlankRunOfValuesWithGluedUnits) {
    const ReplyCase cases[] = {
        {"whats the range of the sunflower heights 143cm 167cm 152cm 171cm 160cm", "SOLVED", "range",
         R"({"x":[143,167,152,171,160]})"},
        {"median wait 12min 18min 9min 25min 14min", "SOLVED", "median", R"({"x":[12,18,9,25,14]})"},
        {"sample standard deviation of rod diameters 6.1mm 5.8mm 6.3mm 6.0mm", "SOLVED", "sample_standard_deviation",
         R"({"x":[6.1,5.8,6.3,6.0]})"},
        // the same run written with commas reads the same
        {"whats the range of the sunflower heights 143cm, 167cm, 152cm, 171cm, 160cm", "SOLVED", "range",
         R"({"x":[143,167,152,171,160]})"},
        // a count after the run, with no unit of its own, is not a value of it
        {"mean weight of the parcels 12kg 15kg 11kg 14kg sent in 3 boxes", nullptr, "mean", R"({"x":[12,15,11,14]})"},
        // plain numbers parted by blanks stay one list
        {"mean of 3 9 4 1 7", "SOLVED", "mean", R"({"x":[3,9,4,1,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "$42k, $38k, $51k": a currency sign before each amount and the same unit
// glued after it make one list in thousands, as the plain "42k, 38k" make
// one at full size.
TEST(Lists, AmountsWithSignAndUnit) {
    const ReplyCase cases[] = {
        {"Quarterly bonuses paid to the four partners: $12k, $9k, $15k and $11k. What is the median?", "SOLVED", "median",
         R"({"x":[12,9,15,11]})"},
        {"population SD of the shop's takings in all 4 weeks: £3.1m, £2.8m, £3.4m, £2.9m", "SOLVED",
         "population_standard_deviation", R"({"x":[3.1,2.8,3.4,2.9]})"},
        {"mean of 42k, 38k, 51k, 45k", "SOLVED", "mean", R"({"x":[42000,38000,51000,45000]})"},
        {"mean of $12, $8 and $15", "SOLVED", "mean", R"({"x":[12,8,15]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The parcels weighed 1.2, 0.8 and 2.5 kg": the verb before the values says
// what they measure; "weighed by credits" still weighs.
TEST(Lists, WeighedValuesAreMeasures) {
    const ReplyCase cases[] = {
        {"The 5 parcels I posted weighed 1.2, 0.8, 2.5, 1.1 and 0.9 kg. What's their average weight?", "SOLVED",
         "mean", R"({"x":[1.2,0.8,2.5,1.1,0.9]})"},
        {"The apples weighed 152 g, 140 g, 171 g and 163 g. What is the mean weight?", "SOLVED", "mean",
         R"({"x":[152,140,171,163]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "Grades 3.7, 3.0 and 4.0 weighed by credits 4, 3 and 2: what's the average?");
    EXPECT_EQ(r.get("capability").as_string(), "weighted_mean") << json::write(r);
}

// Numbers joined by colons are the relative proportions a fit is tested
// against; two such ratios leave the choice to the user.
TEST(Lists, RatiosWrittenWithColons) {
    const ReplyCase cases[] = {
        {"Chi-square goodness-of-fit: observed 50, 30, 20 against the ratio 2:2:1", nullptr,
         "chi_square_goodness_of_fit", R"({"observed":[50,30,20],"proportions":[2,2,1]})"},
        {"Chi-square goodness-of-fit: observed 50, 30, 20 against the ratio 2:2:1 or 3:2:1", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", R"({"observed":[50,30,20]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A list whose every number carries the same unit is one list.
TEST(Lists, ListsWithAUnitAfterEachNumber) {
    const ReplyCase cases[] = {
        {"Commute times were 25 min, 32 min, 18 min, 40 min and 29 min. Median?", "SOLVED", "median",
         R"({"x":[25,32,18,40,29]})"},
        {"Sample standard deviation of the lengths 12 cm, 15 cm, 11 cm and 14 cm", "SOLVED",
         "sample_standard_deviation", R"({"x":[12,15,11,14]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two numbers left for a capability whose one required input is a list are
// that list when both carry the same unit; bare numbers and arithmetic on
// two numbers are no data.
TEST(Lists, TwoValuesForAListCapability) {
    const ReplyCase cases[] = {
        {"A cyclist rides uphill at 12 km/h and back down the same road at 36 km/h. Compute the harmonic mean of "
         "the speeds.",
         "SOLVED", "harmonic_mean", R"({"x":[12,36]})"},
        {"The two trips took 40 min and 25 min. What is their geometric mean?", "SOLVED", "geometric_mean",
         R"({"x":[40,25]})"},
        {"What is 19 times 24?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Notation around the values is no operation asked for: a "+" written onto
// a time marks it censored, and bars around an expression are the absolute
// value a capability of absolute deviations speaks of. Bars elsewhere, or an
// operation in words, still are.
TEST(Lists, MarksWrittenOnTheValues) {
    const ReplyCase cases[] = {
        {"Kaplan-Meier survival at 12 months: times 3, 5+, 8, 10, 11+, 14, 16+ (+ means censored)", "SOLVED",
         "kaplan_meier", R"({"times":[3,5,8,10,11,14,16],"events":[1,0,1,1,0,1,0],"t":12})"},
        {"y = {3, 8, 5, 12, 7, 30}; MAD = median(|yi − median(y)|) = ?", "SOLVED", "median_absolute_deviation",
         R"({"x":[3,8,5,12,7,30]})"},
        {"x = {3, 8, 5, 12, 7, 30}; mean(|x|) / median(x) = ?", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Amounts of money written each with its currency sign are one list, and a
// comma after an amount in thousands ends that amount.
TEST(Lists, AmountsOfMoneyAsAList) {
    const ReplyCase cases[] = {
        {"Ticket prices at six cinemas: $10.50, $12, $9.75, $14, $11.25, $13. Find the median price.", "SOLVED",
         "median", R"({"x":[10.50,12,9.75,14,11.25,13]})"},
        {"Sample standard deviation of these rents: \u00a3950, \u00a31,100, \u00a3875 and \u00a31,020", "SOLVED",
         "sample_standard_deviation", R"({"x":[950,1100,875,1020]})"},
        {"What is the range of the monthly revenues $21,300, $18,950, $24,100 and $19,700?", "SOLVED", "range",
         R"({"x":[21300,18950,24100,19700]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A number of groups said beside fewer lists than it says leaves a list to
// ask for; a count within each group does not.
TEST(Lists, MoreGroupsSaidThanListed) {
    const ReplyCase cases[] = {
        {"Kruskal-Wallis for my four hives, honey yield in kg. Hive 1: 12, 15, 11, 14, 13; hive 2: 18, 17, 20, 19, "
         "16; hive 3: 10, 9, 13, 12, 11.",
         "NEEDS_INPUT", "kruskal_wallis", nullptr},
        {"Kruskal-Wallis for my three hives, honey yield in kg. Hive 1: 12, 15, 11, 14, 13; hive 2: 18, 17, 20, 19, "
         "16; hive 3: 10, 9, 13, 12, 11.",
         "SOLVED", "kruskal_wallis", R"({"g1":[12,15,11,14,13],"g2":[18,17,20,19,16],"g3":[10,9,13,12,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An amount in groups of three that closes a clause is one number.
TEST(Lists, GroupedAmountClosingAClause) {
    const ReplyCase cases[] = {
        {"Monthly orders are normal with mean 5,200 and standard deviation 1,300. What is the probability that a month "
         "has more than 7,000 orders?",
         "SOLVED", "normal_probability_above", R"({"x":7000,"mu":5200,"sigma":1300})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A list written with blanks keeps one last number after "and"; two blank
// lists joined by "and" stay two lists.
TEST(Lists, OneLastNumberAfterAndInABlankList) {
    const ReplyCase cases[] = {
        {"whats the mean of 2.5 3.5 4.25 and 6", "SOLVED", "mean", R"({"x":[2.5,3.5,4.25,6]})"},
        {"median of 3 9 4 and 12 please", "SOLVED", "median", R"({"x":[3,9,4,12]})"},
        {"compare 5.5 6.1 4.9 and 6.0 6.2 5.8 with a two sample t test", nullptr, "t_test_two_sample_pooled",
         R"({"x":[5.5,6.1,4.9],"y":[6.0,6.2,5.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values pasted from a sheet with their row numbers, a change "from 2 m to
// 3.5 m", a side given as "2 sided" after a list, and "one" among numbers
// dictated in words: each number is read for what it is.
TEST(Lists, RowNumbersChangesAndDictatedOnes) {
    const ReplyCase cases[] = {
        {"Complaints per day from the log:\nDay\tCount\n1\t5\n2\t9\n3\t4\n4\t7\n5\t6\nWhat are the c chart limits?",
         "SOLVED", "c_chart", R"({"counts":[5,9,4,7,6]})"},
        {"Weights pasted with sample numbers:\n1\t3.1\t3.3\t3.0\n2\t3.2\t3.4\t3.1\n3\t3.0\t3.1\t3.2\n4\t3.3\t3.2\t3.4\n"
         "What is the median weight?",
         "NEEDS_INPUT", "median", nullptr},
        {"The footpath was widened from 1.5 m to 2 m. Who paid for the median kerb?", "OUT_OF_SCOPE", nullptr, "{}"},
        {"sign test on 12 15 11 14 19 16 versus 10 13 12 11 15 12, 2 sided", "SOLVED", "sign_test",
         R"({"x":[12,15,11,14,19,16],"y":[10,13,12,11,15,12]})"},
        {"whats the sample variance of faults per shift three one four one five", "SOLVED", "sample_variance",
         R"({"x":[3,1,4,1,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "first group ... second group ...": the ordinal before a word that labels
// a list is part of its label, said in digits or in words, and a list said
// aloud is a list when the question sounds like one of knowledge ("is there
// a difference between them"). Without values the same words stay unread.
TEST(Lists, OrdinalLabelsAndListsSaidAloud) {
    const ReplyCase cases[] = {
        {"one way anova first group 12 15 11 14 second group 20 18 19 21 third group 16 17 15 18", "SOLVED",
         "one_way_anova", R"({"g1":[12,15,11,14],"g2":[20,18,19,21],"g3":[16,17,15,18]})"},
        {"welch t test first sample eleven fourteen twelve sixteen second sample nine seventeen eight nineteen",
         "SOLVED", "welch_t_test", R"({"x":[11,14,12,16],"y":[9,17,8,19]})"},
        {"so kruskal wallis with three groups first group thirteen sixteen twelve second group twenty one nineteen "
         "twenty three third group fifteen seventeen fourteen is there a difference between them",
         "SOLVED", "kruskal_wallis", R"({"g1":[13,16,12],"g2":[21,19,23],"g3":[15,17,14]})"},
        // Near misses: an ordinal that asks for a result, and questions of knowledge.
        {"what is the first quartile of twelve fifteen eleven fourteen sixteen and eighteen", "SOLVED", "percentile",
         R"({"x":[12,15,11,14,16,18],"p":25})"},
        {"is there a difference between the first group and the second group", "OUT_OF_SCOPE", nullptr, nullptr},
        {"what is the difference between twenty two and fifteen", "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values listed after one thing are data ("the median of the daily water
// use: 310; 285; ..."), and a measure over a group whose size alone is
// stated asks for data it lacks; one thing with its own figures is no data.
TEST(Lists, ValuesListedForOneThingAreData) {
    const ReplyCase cases[] = {
        {"Please find the median of the daily water use (litres) of our house: 310; 285; 342; 298; 305", "SOLVED",
         "median", R"({"x":[310,285,342,298,305]})"},
        {"What is the average of my quiz scores this term? I took 9 quizzes.", "NEEDS_INPUT", "mean", "{}"},
        {"What's the median rent in my street? There are 14 houses.", "NEEDS_INPUT", "median", "{}"},
        {"The range of my electric car is 420 km. Can I drive from Berlin to Munich (585 km) without charging?",
         "OUT_OF_SCOPE", nullptr, "{}"},
        {"The mean distance of the Moon from the Earth is 384400 km. How long does light take to cover it?",
         "OUT_OF_SCOPE", nullptr, "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... 6 and 4, and the exam marks were ...": a clause after ", and" ends
// the list with the number before it, as one without the comma does.
TEST(Lists, ClauseAfterCommaAnd) {
    const ReplyCase cases[] = {
        {"Hours practised were 3, 5, 2, 8, 6 and 4, and the exam marks were 55, 63, 48, 80, 71 and 60. What's the "
         "Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[3,5,2,8,6,4],"y":[55,63,48,80,71,60]})"},
        {"Hours practised were 3, 5, 2, 8, 6 and 4 and the exam marks were 55, 63, 48, 80, 71 and 60. What's the "
         "Spearman rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[3,5,2,8,6,4],"y":[55,63,48,80,71,60]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "The 44 was a typo": an entry of the list named again after "the" is that
// entry; a number not in the list is still a value of its own.
TEST(Lists, ListEntryNamedAgain) {
    const ReplyCase cases[] = {
        {"Delivery times in days: 3.5, 4.0, 2.5, 12.0, 3.0, 4.5. The 12.0 was a lost parcel, so give me the median "
         "absolute deviation.",
         "SOLVED", "median_absolute_deviation", R"({"x":[3.5,4.0,2.5,12.0,3.0,4.5]})"},
        {"Delivery times in days: 3.5, 4.0, 2.5, 12.0, 3.0, 4.5. The 9 was a lost parcel, so give me the median "
         "absolute deviation.",
         "NEEDS_INPUT", "median_absolute_deviation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values each written with the same unit are the list of a capability named
// in full; lengths with units and no such name are no data.
TEST(Lists, ValuesOfOneUnitBesideTheName) {
    const ReplyCase cases[] = {
        {"What is the harmonic mean of my cycling speeds: 18 km/h on the first stretch, 24 km/h on the second and 30 "
         "km/h on the third?",
         "SOLVED", "harmonic_mean", R"({"x":[18,24,30]})"},
        {"The pipe is 300 mm long, the joint 40 mm and the cap 25 mm; is that in the normal range for a 50 mm bore?",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "judge ranks 2 1 3 ...": after a plural noun the run starts at once, with
// blanks or commas, even when the same word heads both runs and they open
// with 1 and 2. "Group 1", "sample 2" still number their runs.
TEST(Lists, NumberAfterPluralNounIsAValue) {
    const ReplyCase cases[] = {
        {"kendall tau for scores 1 3 2 5 4 6 7 against scores 2 1 4 3 6 5 7", "SOLVED", "kendall_tau",
         R"({"x":[1,3,2,5,4,6,7],"y":[2,1,4,3,6,5,7]})"},
        {"kendall tau between coach ranks 1 2 3 4 5 6 and judge ranks 2 1 3 5 4 6", "SOLVED", "kendall_tau",
         R"({"x":[1,2,3,4,5,6],"y":[2,1,3,5,4,6]})"},
        {"spearman rank correlation: judge ranks 1, 2, 3, 4, 5, 6, 7 and crowd ranks 2, 1, 3, 5, 4, 7, 6", "SOLVED",
         "spearman_correlation", R"({"x":[1,2,3,4,5,6,7],"y":[2,1,3,5,4,7,6]})"},
        // A singular label numbered 1 and 2 names the runs.
        {"Group 1: 4, 5, 6, 8, 7 and group 2: 9, 8, 11, 10, 12. Mann-Whitney U test, two-sided.", "SOLVED",
         "mann_whitney_u", R"({"x":[4,5,6,8,7],"y":[9,8,11,10,12],"alternative":"two-sided"})"},
        {"sample 1 12 15 14 13 16 and sample 2 18 17 16 19 20. Welch t-test, two-sided.", "SOLVED", "welch_t_test",
         R"({"x":[12,15,14,13,16],"y":[18,17,16,19,20],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "... 12; 15; 9 cm": the unit closing a list is the values' unit, not a
// symbol asked for.
TEST(Lists, UnitAfterTheLastValue) {
    const ReplyCase cases[] = {
        {"median absolute deviation of gap sizes 4; 6; 5; 9; 3; 5; 7; 18; 4 cm", "SOLVED", "median_absolute_deviation",
         R"({"x":[4,6,5,9,3,5,7,18,4]})"},
        {"interquartile range of bolt lengths 12, 15, 11, 14, 13, 19, 12, 16 mm", "SOLVED",
         "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two values are a list where the capability takes one list and the words
// ask of them. A range, two quantities of prose with their unit, a date, a
// version, a ratio or a phone number are no such list.
TEST(Lists, TwoValuesAskedOfAsAList) {
    const ReplyCase cases[] = {
        {"Find the mean of 2.5 and 3.5.", "SOLVED", "mean", R"({"x":[2.5,3.5]})"},
        {"What is the median of 4, 9?", "SOLVED", "median", R"({"x":[4,9]})"},
        {"Give me the mean of the numbers 10 and 20.", "SOLVED", "mean", R"({"x":[10,20]})"},
        {"The values are 3 and 8. Find the mean.", "SOLVED", "mean", R"({"x":[3,8]})"},
        {"Series system: reliabilities of 0.95 and 0.99. System reliability?", "SOLVED", "series_system_reliability",
         R"({"r":[0.95,0.99]})"},
        // Three values were read before and still are.
        {"Find the mean of 2.5, 3.5, 4.5", "SOLVED", "mean", R"({"x":[2.5,3.5,4.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* const near_misses[] = {
        "The shop is open between 9 and 17. What is the mean wait?",
        "On 12/03 the batch weighed 2.5 kg. Find the mean of 2.5 and 3.5 kg.",
        "Version 2.5.1 and 2.6 of the app: mean load time?",
        "Mix ratio 3:1 and 2:1. Find the mean.",
        "Find the mean of 1.5-2.5.",
        "Call 555-0142 and 555-0199 for the mean.",
    };
    for (const char* q : near_misses) expect_not_solved(q);
    // Two durations in prose stay apart where the capability takes single values.
    const json::Value r = answer_question(statistics_model(), "Mean time was 1.5 and 2.5 hours for the two runs. "
                                                              "Standard deviation 0.4. One-sample t-test against 2?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "by 1.2, then 1.6, then 0.9 and then 1.3": values told one after another
// with "then" are one list. Once a run is told with "then", a number joined
// by "and" alone begins something else (a score in a game, a frame).
TEST(Lists, ValuesToldOneAfterAnother) {
    const ReplyCase cases[] = {
        {"Our savings grew by factor 1.05, then 1.12, then 0.97 and then 1.08 in each year. Which is the geometric "
         "mean of the factors?",
         "SOLVED", "geometric_mean", R"({"x":[1.05,1.12,0.97,1.08]})"},
        {"The queue lengths were 14, then 9, then 11, and then 16. Give the median length.", "SOLVED", "median",
         R"({"x":[14,9,11,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* const near_misses[] = {
        "Darts: 20 in round 1, then 5 and 19 in round 2, then 3 and a bull in round 3. What's my total after two "
        "rounds?",
    };
    for (const char* q : near_misses) expect_reply(q, "OUT_OF_SCOPE", nullptr, nullptr);
}

// A list said aloud with blanks goes on after "then" ("seven then nine then
// twelve") and ends with the value after "and then". A lone number with
// "then" after it ("n ten then p ...") starts no list.
TEST(Lists, ListSaidAloudGoesOnAfterThen) {
    const ReplyCase cases[] = {
        {"mean of seven then nine then twelve then eight", "SOLVED", "mean", R"({"x":[7,9,12,8]})"},
        {"the median of four six nine and then thirteen", "SOLVED", "median", R"({"x":[4,6,9,13]})"},
        {"the range of 3 8 5 then 11", "SOLVED", "range", R"({"x":[3,8,5,11]})"},
        // Near misses: one number before "then" is no list.
        {"binomial n ten then p point three probability of exactly two", "SOLVED", "binomial_exactly",
         R"({"n":10,"k":2,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A list said aloud that a capability of summaries cannot place is left
// unread as its digits would be, so the capability that takes lists reads
// it ("eleven fourteen twelve ..." is data, not a mean and a count).
TEST(Lists, ListSaidAloudIsNoSummary) {
    const ReplyCase cases[] = {
        {"ninety five percent confidence interval for the mean of eleven fourteen twelve fifteen and thirteen",
         "SOLVED", "ci_mean_t", R"({"x":[11,14,12,15,13],"confidence":0.95})"},
        {"ninety five percent confidence interval for the mean of 11 14 12 15 and 13", "SOLVED", "ci_mean_t",
         R"({"x":[11,14,12,15,13],"confidence":0.95})"},
        // Near miss: counts said in words one by one are no list.
        {"we measured thirty two of them and got a mean of fifty with standard deviation eight ninety five percent "
         "confidence interval for the mean",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":50,"s":8,"n":32,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
