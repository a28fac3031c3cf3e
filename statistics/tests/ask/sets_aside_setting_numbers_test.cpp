// How the question reader sets aside numbers of the setting that are no data:
// labels, dates and years, codes, identity numbers, exercise numbers and asides.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Square brackets round words and the numbers they label ("[Chapter 2,
// Section 4]", "[5 marks]") are an aside of an exercise; brackets round
// numbers side by side are a list, one with a gap still doubted.
TEST(SettingNumbers, BracketedReferencesAreAsides) {
    const ReplyCase cases[] = {
        {"Exercise 3 [Chapter 2, Section 4] The waiting times were 4, 7, 3, 9, 6 minutes. Find the median.", "SOLVED",
         "median", R"({"x":[4,7,3,9,6]})"},
        {"Problem 6 [5 marks] Tyre pressures (psi): 31, 33, 30, 34, 32, 35. Find the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[31,33,30,34,32,35]})"},
        {"Waiting times were [12, 15, 9, 14] minutes; what is their median?", "SOLVED", "median", R"({"x":[12,15,9,14]})"},
        {"Find the median of [12, 15, n/a, 14].", "NEEDS_INPUT", "median", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A place or person named by a number opens the clause of its counts: "In
// district 9, 132 of 400 ...", "Student 4 timed ...", "from packet 3". Near
// miss: the label inside a clause ("we visited district 12, 87 of ...") may
// run on into the values, and is left doubted.
TEST(SettingNumbers, NamedThingBeforeItsCounts) {
    const ReplyCase cases[] = {
        {"In district 12, 87 of 300 households compost. Find a 95% confidence interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":87,"n":300,"confidence":0.95})"},
        {"Student 3 timed a trolley run 5 times: 4.12 s, 4.08 s, 4.15 s, 4.10 s, 4.11 s. Find the sample standard deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[4.12,4.08,4.15,4.10,4.11]})"},
        {"12 bulbs are planted from packet 5; each flowers with probability 0.7. Find P(at least 10 flower).",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":10,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("We visited district 12, 87 of 300 households compost. Find a 95% confidence interval for the proportion.");
    // A label that ends the question has nothing after it to read.
    expect_reply("which seeds grow best outdoors in zone 6", nullptr, nullptr, nullptr);
}

// "the 5,000-cycle fatigue test", "a 72-hour soak": a length joined to its
// unit before the name of a test names the test, for a capability of counts
// and shares; a zero count said as a number is still the count. Near miss: a
// time to survive the test is the time of a reliability.
TEST(SettingNumbers, TestNamedByItsLength) {
    const ReplyCase cases[] = {
        {"We put 40 valves through the 5,000-cycle fatigue test and 0 cracked. Give the 95% Wilson interval for the "
         "proportion that crack.",
         "SOLVED", "wilson_interval", R"({"x":0,"n":40,"confidence":0.95})"},
        {"Of 180 boards put through a 72-hour soak test, 9 failed. Test whether the failure proportion is below 8%.",
         "SOLVED", "proportion_z_test", R"({"x":9,"n":180,"p0":0.08,"alternative":"less"})"},
        {"What is the chance a spring survives the 15,000-cycle endurance test if its life is Weibull with shape 1.8 and "
         "scale 24,000 cycles?",
         "SOLVED", "weibull_reliability", R"({"beta":1.8,"eta":24000,"t":15000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The heading of an exercise dates and codes its course: a year before an
// item of the course ("2019 paper", "the 2022 midterm"), a course code after
// a dash ("Problem 2, part i - GEOG 215") and a course title before a dash and
// its date ("Hydrology 310 - May 2023 exam"). Near misses: a number before
// "paper" and a plural counts ("2000 paper cups"), and a dash in the body
// joins values ("14 - 18 minutes").
TEST(SettingNumbers, DatesAndCodesInTheHeadingOfAnExercise) {
    const ReplyCase cases[] = {
        {"Chemistry 1C, 2019 paper, Q4. Crystals of four colours were counted: 41, 35, 28 and 36. Test whether the "
         "colours are equally common with a chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[41,35,28,36]})"},
        {"Problem 2, part i - GEOG 215 (Spring 2023). Rainfall (mm) and runoff (mm) on six days:\n"
         "Rainfall: 12, 30, 8, 22, 41, 17\nRunoff: 3, 11, 1, 7, 16, 5\nCalculate the Pearson correlation coefficient.",
         "SOLVED", "pearson_correlation", R"({"x":[12,30,8,22,41,17],"y":[3,11,1,7,16,5]})"},
        {"Hydrology 310 - May 2023 exam. River depths (m) at a gauge: 2.1, 2.4, 1.9, 2.6, 2.2. Find the median depth.",
         "SOLVED", "median", R"({"x":[2.1,2.4,1.9,2.6,2.2]})"},
        {"A batch of 2000 paper cups was tested and 18 leaked. Find a 95% confidence interval for the leak proportion.",
         "SOLVED", "ci_proportion", R"({"x":18,"n":2000,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "..., week 12.", "Source: mast logger, site 4.": a label noun and its
// number set off by a comma and closing their sentence label what was said
// before them, under a pasted table or after a list. Near misses: the number
// goes on to say more ("shift 2 of 3"), and a count before a plural ("2 shifts").
TEST(SettingNumbers, LabelSetOffByACommaAtTheEndOfItsSentence) {
    const ReplyCase cases[] = {
        {"Bus\tNorth\tSouth\tEast\n1\t61\t58\t66\n2\t64\t55\t70\n3\t59\t57\t68\n4\t63\t\t67\n\n"
         "Passengers per bus on each route, week 9. Blank = bus in the depot.\nOne-way ANOVA: do the routes differ?",
         "SOLVED", "one_way_anova", R"({"g1":[61,64,59,63],"g2":[58,55,57],"g3":[66,70,68,67]})"},
        {"Noise level (dB) Mon 52.1 Tue 55.4 Wed 50.8 Thu 57.3 Fri 53.6. Source: kerbside meter, site 4. "
         "What is the sample variance?",
         "SOLVED", "sample_variance", R"({"x":[52.1,55.4,50.8,57.3,53.6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Boxes packed per hour on line B, shift 2 of 3: 48, 52, 47, 55, 50, 49. What is the standard deviation?");
    expect_not_solved("Boxes packed per hour, 2 shifts: 48, 52, 47, 55, 50, 49. What is the standard deviation?");
}

// "the five weekdays", "all four players": a count word before the plural
// things it counts names no five-number summary; "the five numbers of a box
// plot" still does. Shares "equal over the days" are the equal default;
// "equal to last year's pattern" names shares not given.
TEST(SettingNumbers, CountWordsAndEqualSharesOfCategories) {
    const ReplyCase cases[] = {
        {"A library counted loans by weekday: Monday 120, Tuesday 98, Wednesday 105, Thursday 111, Friday 141. Test "
         "whether loans are spread evenly over the five weekdays.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[120,98,105,111,141]})"},
        {"population standard deviation of the heights of all four players on our team 181 176 190 185", "SOLVED",
         "population_standard_deviation", R"({"x":[181,176,190,185]})"},
        {"Give the five numbers of a box plot for 12, 15, 9, 20, 14, 11, 17.", "SOLVED", "five_number_summary",
         R"({"x":[12,15,9,20,14,11,17]})"},
        {"A kiosk sold 30, 44, 38, 41 and 52 papers on Monday to Friday. Run a chi-square goodness-of-fit test of "
         "whether sales are equal over the five days.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,44,38,41,52]})"},
        {"A kiosk sold 30, 44, 38, 41 and 52 papers on Monday to Friday. Run a chi-square goodness-of-fit test of "
         "whether sales are equal to last year's pattern.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "1.5 x IQR" is the rule's own constant, written with a letter x for times.
TEST(SettingNumbers, RuleConstantWithLetterTimes) {
    const ReplyCase cases[] = {
        {"outliers by the 1.5 x IQR rule in 10, 12, 11, 13, 35, 12, 11", "SOLVED", "iqr_outliers",
         R"({"x":[10,12,11,13,35,12,11]})"},
        {"outliers by the 1.5 IQR rule in 10, 12, 11, 13, 35, 12, 11", "SOLVED", "iqr_outliers",
         R"({"x":[10,12,11,13,35,12,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A lone number in a sentence that reports what someone says or claims is
// the claim to check, not a value; a sentence that holds the values is data.
TEST(SettingNumbers, ClaimToCheckIsNoValue) {
    const ReplyCase cases[] = {
        {"My brother says the typical bus delay is under 5 minutes. Delays were 3, 9, 4, 12, 6 and 2 minutes. What's "
         "the median?",
         "SOLVED", "median", R"({"x":[3,9,4,12,6,2]})"},
        {"My brother says his delays were 3, 9, 4, 12 and 6 minutes. What's the median?", "SOLVED", "median",
         R"({"x":[3,9,4,12,6]})"},
        {"Auditor here: the expense claims came to €86, €142, €65 and €118. What's the median claim?", "SOLVED", "median",
         R"({"x":[86,142,65,118]})"},
        {"Our supplier claims 25% red, 25% blue and 50% green. We counted 30 red, 20 blue and 50 green. Goodness of fit "
         "test?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,20,50],"proportions":[0.25,0.25,0.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Ruth (ID 4471) is 171 cm tall": the number after "ID" names her and is no
// value; IDs that head rows of data are left to the rows.
TEST(SettingNumbers, IdentityNumbersSetAside) {
    const ReplyCase cases[] = {
        {"Heights have mean 165 cm and SD 7 cm. Ruth (ID 4471) is 171 cm tall. What is her z-score?", "SOLVED",
         "z_score", R"({"x":171,"mu":165,"sigma":7})"},
        {"Heights have mean 165 cm and SD 7 cm. Ruth, ID: 4471, is 171 cm tall. What is her z-score?", "SOLVED",
         "z_score", R"({"x":171,"mu":165,"sigma":7})"},
        {"id like the mean of 4, 8, 9 please", "SOLVED", "mean", R"({"x":[4,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "magnitude 6 earthquakes", "a magnitude-5 quake", "category 3 storms": a
// step on a named scale says which events are meant; the value of the tail
// is still read.
TEST(SettingNumbers, AStepOnANamedScaleIsNoValue) {
    const ReplyCase cases[] = {
        {"Waiting times between magnitude 6+ earthquakes here are exponential with a mean of 80 days. What is the "
         "probability the next one comes within 20 days?",
         "SOLVED", "exponential_probability_below", R"({"x":20,"mean":80})"},
        {"Category 3 storms reach this coast at a rate of 0.4 per year, with exponential waiting times. What is the "
         "probability of waiting more than 5 years for the next one?",
         "SOLVED", "exponential_probability_above", R"({"x":5,"rate":0.4})"},
        {"Waiting times between earthquakes here are exponential with a mean of 80 days. What is the probability "
         "the next one comes within 20 days?",
         "SOLVED", "exponential_probability_below", R"({"x":20,"mean":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A scale word with no other value beside it leaves the number open, not taken for the value.
    const char* q = "Quakes are exponential. What is the probability of a magnitude 6 quake within the month?";
    const json::Value r = answer_question(statistics_model(), q);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
}

// Numbers listed as the names of groups ("machines 2, 5 and 8"), each later
// heading its group's values, are no group of values; a labelled list whose
// values happen to be labels stays data.
TEST(SettingNumbers, NumbersNamingGroupsAreNoData) {
    const ReplyCase cases[] = {
        {"Fill weights from three machines numbered 2, 5 and 8. Machine 2: 501, 499, 502, 500; machine 5: 497, "
         "503, 498, 502; machine 8: 500, 501, 499, 500. One-way ANOVA.",
         "SOLVED", "one_way_anova", R"({"g1":[501,499,502,500],"g2":[497,503,498,502],"g3":[500,501,499,500]})"},
        {"One-way ANOVA. Group 1: 3, 2, 1, 2; group 2: 4, 5, 4, 6; group 3: 7, 6, 8, 7.", "SOLVED", "one_way_anova",
         R"({"g1":[3,2,1,2],"g2":[4,5,4,6],"g3":[7,6,8,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "over 9 days: 412, 398, ...": a stretch of days or weeks before a list as
// long as it is the stretch the list was logged over, not the tested value.
TEST(SettingNumbers, StretchBeforeListIsNoTestedValue) {
    const ReplyCase cases[] = {
        {"Parcels shipped by our depot over 8 days: 312, 298, 325, 305, 290, 317, 309, 301. One-sample t-test "
         "please.",
         "NEEDS_INPUT", "t_test_one_sample", R"({"x":[312,298,325,305,290,317,309,301]})"},
        {"For 6 weeks I logged my running distance: 21, 24, 19, 26, 22, 25 km. One-sample t-test against 20.",
         "SOLVED", "t_test_one_sample", R"({"x":[21,24,19,26,22,25],"mu0":20})"},
        // After the list, "over 5 days" still compares.
        {"Healing times: 4, 6, 7, 5, 8 days. Is the mean over 5 days? One-sample t-test, upper tail.",
         "SOLVED", "t_test_one_sample", R"({"x":[4,6,7,5,8],"mu0":5,"alternative":"greater"})"},
        // Said of the mean before the list, it compares too.
        {"Test whether the mean is over 5 days: 4, 6, 7, 5, 8. One-sample t-test, upper tail.",
         "SOLVED", "t_test_one_sample", R"({"x":[4,6,7,5,8],"mu0":5,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Scores for students 1 to 4", "feeds 1-4": a range from 1 after a noun
// numbers the units along a side of the table, so it is no value; a range
// whose count is no side of the table is still one.
TEST(SettingNumbers, ARangeNumberingTheUnitsOfATableIsALabel) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha for my scale. By item: item 1 scores for students 1 to 4 are 2, 5, 3, 4; item 2: 3, 5, 2, "
         "4; item 3: 2, 4, 3, 5.",
         "SOLVED", "cronbach_alpha", R"({"data":[[2,3,2],[5,5,4],[3,2,3],[4,4,5]]})"},
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1-4: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "SOLVED", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1–4: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "SOLVED", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
        // Six feeds numbered, four columns given: the range is no label of this table.
        {"Each of 3 farms (the blocks) tried all four feeds; mean gains for feeds 1-6: farm North 7, 5, 8, 9; farm "
         "East 4, 7, 6, 2; farm West 7, 8, 3, 4. Randomized block ANOVA please.",
         "NEEDS_INPUT", "randomized_block_anova", R"({"data":[[7,5,8,9],[4,7,6,2],[7,8,3,4]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the odds ratio is greater than 1": the 1 is the ratio's null beside a
// written table; "1 = right" explains a placed table of zeros and ones;
// "each one out of 10" is a pronoun before a scale.
TEST(SettingNumbers, DescribingNumbersBesideTables) {
    const ReplyCase cases[] = {
        {"Can you run Fisher's test on this table? row 1: 7, 1; row 2: 2, 8. Is the odds ratio greater than 1?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,1],[2,8]],"alternative":"greater"})"},
        {"cronbach alpha for my quiz, each row is one student, 1 = correct: 1 0 1 1 / 0 0 1 0 / 1 1 1 1 / 0 1 0 0 / "
         "1 1 0 1",
         "SOLVED", "cronbach_alpha", R"({"data":[[1,0,1,1],[0,0,1,0],[1,1,1,1],[0,1,0,0],[1,1,0,1]]})"},
        // Near miss: a legend of 1 beside scores that are not zeros and ones is not explained away.
        {"cronbach alpha for my survey, each row is one person, 1 = agree: 4 5 3 / 2 3 2 / 5 5 4 / 3 3 3", nullptr,
         "cronbach_alpha", R"({"data":[[4,5,3],[2,3,2],[5,5,4],[3,3,3]]})"},
        {"three shops, and customers rated each one out of 10. shop one got 7 8 6 9 7, shop two 5 6 5 4 6, shop "
         "three 8 9 9 7 8. kruskal-wallis test please",
         "SOLVED", "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,5,4,6],"g3":[8,9,9,7,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "51 arrived more than 2 days late", "last at least 5,000 hours": of a test
// of counted events, a measure after words of comparison sets what is
// counted; it is no value, and its "more than" names no side. A value tested
// against ("is the mean more than 10 mm?") still does.
TEST(SettingNumbers, ThresholdOfACountedEventIsNoValue) {
    const ReplyCase cases[] = {
        {"Of 240 parcels sampled, 51 arrived more than 2 days late. The national rate is 18%. Test whether this "
         "depot's proportion differs from 18%.",
         "SOLVED", "proportion_z_test", R"({"x":51,"n":240,"p0":0.18,"alternative":"two-sided"})"},
        {"A maker claims that 90% of its bulbs last at least 5,000 hours. In a test of 300 bulbs, 262 lasted that "
         "long. Test whether the true proportion is less than claimed.",
         "SOLVED", "proportion_z_test", R"({"x":262,"n":300,"p0":0.9,"alternative":"less"})"},
        {"Of 200 calls, 46 lasted over 10 minutes. Find a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":46,"n":200,"confidence":0.95})"},
        {"A sample of 12 rods has lengths 10.4, 10.1, 10.6, 10.2, 10.5, 10.3, 10.7, 10.2, 10.4, 10.6, 10.3, 10.5 mm. "
         "Is the mean more than 10 mm? One-sample t-test.",
         "SOLVED", "t_test_one_sample",
         R"({"x":[10.4,10.1,10.6,10.2,10.5,10.3,10.7,10.2,10.4,10.6,10.3,10.5],"mu0":10,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// In planning a study, once every value it needs is placed, whole numbers in
// a sentence that says nothing of those values describe the setting; a
// number beside an input's word is still read.
TEST(SettingNumbers, SettingNumbersBesideAPlannedStudy) {
    const ReplyCase cases[] = {
        {"The council maintains 2,600 streetlights in 40 districts. It wants to estimate the mean lamp life to "
         "within 50 hours with 95% confidence; a pilot gave a standard deviation of 400 hours. How many lamps "
         "should be tested?",
         "SOLVED", "sample_size_mean", R"({"sigma":400,"margin":50,"confidence":0.95})"},
        // The count stands beside the margin's own words: it is still read, and the reading is not complete.
        {"How many lamps to test to estimate the mean life within 50 hours, margin 2,600, with 95% confidence and "
         "a standard deviation of 400 hours?",
         "NEEDS_INPUT", "sample_size_mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A letter in brackets opening a sentence ("(b) Set up ...") labels the part
// of an exercise; a letter asked for is still a symbol.
TEST(SettingNumbers, BracketedLetterLabelsAPart) {
    const ReplyCase cases[] = {
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. (b) Set up control limits for "
         "a c chart.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4,5,2,3,4]})"},
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. Set up control limits for a c "
         "chart, and what is b?",
         "NEEDS_INPUT", "c_chart", nullptr},
        // Letters and a number opening the question label the exercise.
        {"Q4(b): Using the Mann-Whitney U test, compare brand A: 31, 28, 35, 30 with brand B: 40, 37, 42, 39.",
         "SOLVED", "mann_whitney_u", R"({"x":[31,28,35,30],"y":[40,37,42,39]})"},
        {"Ex7: Using the Mann-Whitney U test, compare brand A: 31, 28, 35, 30 with brand B: 40, 37, 42, 39.",
         "SOLVED", "mann_whitney_u", R"({"x":[31,28,35,30],"y":[40,37,42,39]})"},
        {"HW3(b): use a paired t-test, before 12, 15, 11, 14 and after 10, 13, 11, 12.", "SOLVED", "paired_t_test",
         R"({"x":[12,15,11,14],"y":[10,13,11,12]})"},
        // Asked in the sentence, the same word is the quantity wanted.
        {"Using the Mann-Whitney U test, compare brand A: 31, 28, 35, 30 with brand B: 40, 37, 42, 39, and what "
         "is Q4?",
         "NEEDS_INPUT", "mann_whitney_u", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that only describe data already read (how many groups, a table's
// width, the total of its counts, group numbers, the codes of an indicator
// list, the scale of ratings, a zero null value) leave nothing unplaced; the
// same numbers that do not fit the data still do.
TEST(SettingNumbers, NumbersThatDescribeTheData) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
        bool solved;  // false: must not come back SOLVED
    };
    const Case cases[] = {
        {"Kruskal-Wallis test on my 3 samples: 12 15 11 14 16 / 18 20 17 19 21 / 13 16 12 15 14", "kruskal_wallis",
         R"({"g1":[12,15,11,14,16],"g2":[18,20,17,19,21],"g3":[13,16,12,15,14]})", true},
        {"Kruskal-Wallis test on my 6 samples: 12 15 11 14 16 / 18 20 17 19 21 / 13 16 12 15 14", "kruskal_wallis",
         R"({"g1":[12,15,11,14,16],"g2":[18,20,17,19,21],"g3":[13,16,12,15,14]})", false},
        {"Six raters scored 3 tasks each, one row per rater: 4, 5, 4; 3, 3, 2; 5, 4, 5; 2, 2, 3; 4, 4, 4; 3, 2, 3. "
         "Cronbach's alpha?",
         "cronbach_alpha", R"({"data":[[4,5,4],[3,3,2],[5,4,5],[2,2,3],[4,4,4],[3,2,3]]})", true},
        {"Six raters scored 4 tasks each, one row per rater: 4, 5, 4; 3, 3, 2; 5, 4, 5; 2, 2, 3; 4, 4, 4; 3, 2, 3. "
         "Cronbach's alpha?",
         "cronbach_alpha", R"({"data":[[4,5,4],[3,3,2],[5,4,5],[2,2,3],[4,4,4],[3,2,3]]})", false},
        {"X-bar and R chart for samples of 4 parts: (10.1, 10.3, 9.9, 10.0), (10.2, 10.0, 10.1, 9.8), "
         "(9.9, 10.2, 10.0, 10.1)",
         "xbar_r_chart", R"({"data":[[10.1,10.3,9.9,10.0],[10.2,10.0,10.1,9.8],[9.9,10.2,10.0,10.1]]})", true},
        {"I asked 60 voters before and after a debate. Yes both times: 20; yes then no: 12; no then yes: 5; "
         "no both times: 23. McNemar test",
         "mcnemar_test", R"({"table":[[20,12],[5,23]]})", true},
        {"Bartlett's test for two machines: machine 1 = 10.2, 10.5, 9.8, 10.1, 10.4 and machine 2 = 9.5, 11.2, "
         "10.9, 8.8, 10.6. Do the variances differ?",
         "bartlett_test", R"({"g1":[10.2,10.5,9.8,10.1,10.4],"g2":[9.5,11.2,10.9,8.8,10.6]})", true},
        // Numbers that skip a group are not names of the groups.
        {"Bartlett's test: machine 1 = 10.2, 10.5, 9.8, 10.1, 10.4 and machine 3 = 9.5, 11.2, 10.9, 8.8, 10.6",
         "bartlett_test", R"({"g1":[10.2,10.5,9.8,10.1,10.4],"g2":[9.5,11.2,10.9,8.8,10.6]})", false},
        {"Pairs (before, after): (12, 10), (15, 13), (11, 11), (14, 12), (13, 10); paired t-test, H1: mu_d > 0",
         "paired_t_test", R"({"x":[12,15,11,14,13],"y":[10,13,11,12,10],"alternative":"greater"})", true},
        {"Kaplan-Meier: times 3, 5, 5, 8, 10, 12 with status 1, 1, 0, 1, 0, 1 (1 = event, 0 = censored). "
         "Estimate S(9).",
         "kaplan_meier", R"({"times":[3,5,5,8,10,12],"events":[1,1,0,1,0,1],"t":9})", true},
        {"Kruskal-Wallis test on ratings (1-10) from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", true},
        // A range the ratings overflow is no scale of theirs.
        {"Kruskal-Wallis test on ratings (1-5) from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", false},
        {"Kruskal-Wallis test on ratings out of 10 from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", true},
        {"Kruskal-Wallis test on ratings out of 8 from three shops: 7, 8, 6, 9, 7 / 5, 6, 4, 6, 5 / 8, 9, 9, 10, 7",
         "kruskal_wallis", R"({"g1":[7,8,6,9,7],"g2":[5,6,4,6,5],"g3":[8,9,9,10,7]})", false},
        // Control limits are three sigma out unless the question says otherwise.
        {"Give the 3-sigma limits of a c chart for defects per roll: 4, 7, 3, 6, 5, 8, 2, 5", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})", true},
        {"Give the 2-sigma limits of a c chart for defects per roll: 4, 7, 3, 6, 5, 8, 2, 5", "c_chart",
         R"({"counts":[4,7,3,6,5,8,2,5]})", false},
        // The notation of a two-level design, and its runs labelled in any order.
        {"Effects of a 2² design with responses in standard order 14, 19, 12, 23", "factorial_2x2_effects",
         R"({"y":[14,19,12,23]})", true},
        {"A baker tries a 2^2 design on oven heat and yeast; loaf heights: (1) = 18, a = 26, b = 21, ab = 35. "
         "Estimate the effects.",
         "factorial_2x2_effects", R"({"y":[18,26,21,35]})", true},
        {"Effects of my 2x2 factorial with 2 factors: ab = 40, a = 31, (1) = 22, b = 27", "factorial_2x2_effects",
         R"({"y":[22,31,27,40]})", true},
        {"Effects of my 2x2 factorial with 2 factors: ab = 40, a = 31, b = 27", "factorial_2x2_effects", "{}", false},
        // "(n = 6)" beside a list of six is that list's size; "(n = 7)" beside it is not.
        {"Yields of the day shift (n = 6): 12, 15, 11, 18, 14, 16; night shift (n = 5): 9, 10, 13, 8, 11. "
         "Large-sample Mann-Whitney U test.",
         "mann_whitney_u", R"({"x":[12,15,11,18,14,16],"y":[9,10,13,8,11]})", true},
        {"Yields of the day shift (n = 7): 12, 15, 11, 18, 14, 16; night shift (n = 5): 9, 10, 13, 8, 11. "
         "Large-sample Mann-Whitney U test.",
         "mann_whitney_u", R"({"x":[12,15,11,18,14,16],"y":[9,10,13,8,11]})", false},
        // A count of categories one more than the degrees of freedom is where they came from.
        {"A goodness-of-fit test has 6 categories, so 5 degrees of freedom. What is the chi-square critical value at "
         "the 5% level?",
         "chi_square_critical_value", R"({"df":5,"alpha":0.05})", true},
        {"A goodness-of-fit test has 7 categories, so 5 degrees of freedom. What is the chi-square critical value at "
         "the 5% level?",
         "chi_square_critical_value", R"({"df":5,"alpha":0.05})", false},
        // A rating scale in brackets bounds the one variable it follows; the
        // top of a scale after the marks bounds them. A scale that bounds no
        // list is no description of it.
        {"Spearman correlation between comfort rating (1-7) and price: comfort 3, 6, 2, 7, 5, 4; price 40, 95, 30, "
         "120, 80, 55",
         "spearman_correlation", R"({"x":[3,6,2,7,5,4],"y":[40,95,30,120,80,55]})", true},
        {"Spearman correlation between comfort rating (1-7) and price: comfort 3, 9, 2, 7, 5, 4; price 40, 95, 30, "
         "120, 80, 55",
         "spearman_correlation", R"({"x":[3,9,2,7,5,4],"y":[40,95,30,120,80,55]})", false},
        {"Five tasters rated four wines (1 = poor, 9 = superb). t1: 5, 7, 3, 6; t2: 4, 8, 2, 6; t3: 6, 7, 4, 5; "
         "t4: 5, 9, 3, 7; t5: 4, 6, 2, 5. Friedman test?",
         "friedman_test", R"({"data":[[5,7,3,6],[4,8,2,6],[6,7,4,5],[5,9,3,7],[4,6,2,5]]})", true},
        {"Reaction quiz marks were 7, 9, 6, 8, 10, 5 out of 10. Find the sample standard deviation.",
         "sample_standard_deviation", R"({"x":[7,9,6,8,10,5]})", true},
        {"Reaction quiz marks were 7, 9, 6, 8, 12, 5 out of 10. Find the sample standard deviation.",
         "sample_standard_deviation", R"({"x":[7,9,6,8,12,5]})", false},
    };
    for (const Case& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// Numbers that tell how the data came about (a race, a modifier, a span of
// time, a label, the scale of the values) are no values once the lists take
// every input; a count of things that is not the list's length, and a measure
// the data are written in, still are.
TEST(SettingNumbers, NumbersThatTellHowTheDataCameAbout) {
    const ReplyCase cases[] = {
        {"I swim a 2k every morning; my times in minutes were 41.5, 40.2, 42.8, 39.9 and 40.6. What is the median "
         "time?",
         "SOLVED", "median", R"({"x":[41.5,40.2,42.8,39.9,40.6]})"},
        {"A 50-question test was taken by 5 pupils, who scored 31, 44, 38, 27 and 40. Find the range of the scores.",
         "SOLVED", "range", R"({"x":[31,44,38,27,40]})"},
        {"Salaries (in $1000s): 42, 55, 48, 61, 39, 50. What is the sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[42,55,48,61,39,50]})"},
        {"Seedling heights after 4 weeks: 31, 28, 35, 30, 33 cm. What is the median height?", "SOLVED", "median",
         R"({"x":[31,28,35,30,33]})"},
        {"Readings from sensor #4: 7.1, 7.4, 6.9, 7.2, 7.0. Coefficient of variation?", "SOLVED",
         "coefficient_of_variation", R"({"x":[7.1,7.4,6.9,7.2,7.0]})"},
        {"The 20 members of a club scored 72, 85, 90, 64, 77. What is the mean?", "NEEDS_INPUT", "mean", nullptr},
        {"Study hours 2, 4, 5, 7, 9 and exam scores 58, 64, 70, 79, 85. What does the least squares line give for 6 "
         "hours?",
         "SOLVED", "regression_prediction", R"({"x":[2,4,5,7,9],"y":[58,64,70,79,85],"x0":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A length or a weight counts nothing, and a span of years counts no
// components; days can still be the trials counted.
TEST(SettingNumbers, MeasuresAndSpansThatCountNothing) {
    expect_request("A ship has five generators and sails while at least three of them run. Each generator survives a "
                   "20-year service life with probability 0.9. What is the system reliability?",
                   "k_out_of_n_reliability", R"({"n":5,"k":3,"r":0.9})", false);
    expect_request("Our 200 m swimmer's times are normal with mean 121.5 s and SD 1.5 s. What is the probability she "
                   "swims under 119 seconds?",
                   "normal_probability_below", R"({"x":119,"mu":121.5,"sigma":1.5})", false);
    expect_request("A sample of 30 days is taken; each day it rains with probability 0.2. What is the chance of exactly "
                   "5 rainy days?",
                   "binomial_exactly", R"({"n":30,"k":5,"p":0.2})", true);
}

// A date or the name of a class, site or exercise counts nothing; a time
// that is asked about, or a count written like a year, is still read.
TEST(SettingNumbers, DatesAndNamesBesideTheData) {
    const ReplyCase cases[] = {
        {"The weights (kg) of 6 lambs born on Farm 3 in April 2024 were 4.1, 3.8, 4.5, 4.0, 3.6, 4.3. Find the sample "
         "standard deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[4.1,3.8,4.5,4.0,3.6,4.3]})"},
        {"I teach Grade 7. Reading minutes and quiz marks for 5 pupils: 20 and 11, 35 and 14, 10 and 8, 40 and 17, 25 "
         "and 12. What is Pearson's r?",
         "SOLVED", "pearson_correlation", R"({"x":[20,35,10,40,25],"y":[11,14,8,17,12]})"},
        {"A sample of 25 parcels shipped in fiscal year 2020 had a mean weight of 3.2 kg with a standard deviation of "
         "0.8 kg. Construct a 90% confidence interval for the mean weight.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":3.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"A component fails at a constant rate of 0.2 per year. What is the probability that it survives to year 5?",
         "SOLVED", "exponential_reliability", R"({"t":5,"rate":0.2})"},
        {"Out of 2000, 150 said yes. Find a 95% confidence interval for the proportion.", "SOLVED", "ci_proportion",
         R"({"x":150,"n":2000,"confidence":0.95})"},
        {"Points scored by our club in the 2022 league: 31, 24, 40, 28, 35. What is the median?", "SOLVED", "median",
         R"({"x":[31,24,40,28,35]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The number of a pasted exercise ("Q4 (b)") is no quartile, and a test is
// judged at a significance level; "Q3" asked for alone still names a
// quartile this capability does not give.
TEST(SettingNumbers, ExerciseNumbersAndSignificanceLevels) {
    const ReplyCase cases[] = {
        {"Q4 (b) Weekly sales were 12, 15, 11, 18, 14. Find the median.", "SOLVED", "median",
         R"({"x":[12,15,11,18,14]})"},
        {"Exam Q2(c): marks 55, 61, 48, 70, 66. What is the sample variance?", "SOLVED", "sample_variance",
         R"({"x":[55,61,48,70,66]})"},
        {"Weights 497, 502, 495, 499, 494, 498. One-sample t-test of mean 500 at the 1% significance level.", "SOLVED",
         "t_test_one_sample", R"({"x":[497,502,495,499,494,498],"mu0":500})"},
        {"Hours 2, 4, 5, 7, 8 and scores 58, 66, 71, 80, 85. Is the Pearson correlation significant?", "SOLVED",
         "pearson_correlation", R"({"x":[2,4,5,7,8],"y":[58,66,71,80,85]})"},
        {"Marks 55, 61, 48, 70, 66. What is Q3?", "NEEDS_INPUT", "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Worksheet 6 Q2.", "Lab sheet 3, Q4 The ...": a "Q" item in the opening
// words after a labelled number, or as the heading's last item before the
// first sentence, numbers the exercise; "in Q3" is a quarter of the year.
// After a stop, or with no label before it, "Q3" still names a quartile.
TEST(SettingNumbers, QuestionNumbersInAHeading) {
    const ReplyCase cases[] = {
        {"Worksheet 6 Q2. Delivery times 31, 28, 35, 30, 33. Find the median.", "SOLVED", "median",
         R"({"x":[31,28,35,30,33]})"},
        {"Lab sheet 3, Q4 The masses were 12.1, 11.8, 12.6, 12.0. What is the sample variance?", "SOLVED",
         "sample_variance", R"({"x":[12.1,11.8,12.6,12.0]})"},
        {"Revenue in Q3 by store: 120, 135, 110, 150, 128. What is the median?", "SOLVED", "median",
         R"({"x":[120,135,110,150,128]})"},
        {"Unit 2 marks 55, 61, 48, 70, 66. What is Q3?", "NEEDS_INPUT", "five_number_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(a) ... (b) ... Only part (b).", "Q5(b). ... (a) ... (b) ...": the values
// the other parts ask about are set aside, so the asked part's are read; with
// both parts asked, the question stays unsolved.
TEST(SettingNumbers, OnePartOfAnExerciseAsked) {
    const ReplyCase cases[] = {
        {"Exercise 2.4. Lamp lifetimes are normal with mean 900 hours and standard deviation 60 hours. (a) Find "
         "the probability a lamp lasts less than 800 hours. (b) Find the probability a lamp lasts more than 1000 "
         "hours. Only part (b) please.",
         nullptr, "normal_probability_above", R"({"x":1000,"mu":900,"sigma":60})"},
        {"Q5(b). Lamp lifetimes are normal with mean 900 hours and standard deviation 60 hours. (a) Find the "
         "probability a lamp lasts less than 800 hours. (b) Find the probability a lamp lasts more than 1000 hours.",
         nullptr, "normal_probability_above", R"({"x":1000,"mu":900,"sigma":60})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "Exercise 2.4. Lamp lifetimes are normal with mean 900 hours and standard deviation 60 hours. (a) Find the "
        "probability a lamp lasts less than 800 hours. (b) Find the probability a lamp lasts more than 1000 hours. "
        "Answer (a) and (b).");
}

// A number joined by a hyphen to a capital-letter code names a thing ("pump
// P-40", "form RX-7"); it is no value, and the values around it still read.
TEST(SettingNumbers, NumbersInsideCodesThatNameThings) {
    const ReplyCase cases[] = {
        {"Router R-5 drops on average 1.5 packets per minute. What is the probability that it drops exactly 3 "
         "packets in a minute?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":3})"},
        {"Cable spools from run CS-4410 have a mean length of 305 m and a standard deviation of 6 m. For a random "
         "sample of 36 spools, what is the probability that the sample mean is above 307 m?",
         "SOLVED", "sample_mean_probability_above", R"({"x":307,"mu":305,"sigma":6,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A whole number after a singular naming word that opens a sentence or
// follows a preposition names a ward, line or heat and counts nothing; a
// number heading a list after such a word still reads as data.
TEST(SettingNumbers, LabelNumbersAfterANamingWord) {
    const ReplyCase cases[] = {
        {"Trucks loaded on line 5 weigh on average 12 tonnes per truck, exponentially "
         "distributed. What is the probability that a truck weighs less than 9 tonnes?",
         "SOLVED", "exponential_probability_below", R"({"x":9,"mean":12})"},
        {"A swimmer in heat 4 clocked 58.3 seconds; the heat's mean was 60.1 s with a standard deviation of 0.9 s. "
         "Find the z-score of her time.",
         "SOLVED", "z_score", R"({"x":58.3,"mu":60.1,"sigma":0.9})"},
        {"weights per batch: batch 1 = 12, 14, 13; batch 2 = 15, 11, 16; batch 3 = 14, 12, 13. one-way ANOVA?",
         "SOLVED", "one_way_anova", R"({"g1":[12,14,13],"g2":[15,11,16],"g3":[14,12,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers of a rule or of the setting are no data: "p(n+1)" names the
// quantile rule that writes it, "1.5 IQR" is the fences' own constant, "±1
// SE" a band and "four equal 5 km legs" the amount each value covers; an
// ordinal before a misspelt "percentile" still gives the percentile. A share
// each part has ("each 95% reliable") stays a value.
TEST(SettingNumbers, NumbersOfARuleOrOfTheSetting) {
    const ReplyCase cases[] = {
        {"Quartiles by the p(n+1) rule: give the five-number summary of 11, 14, 9, 20, 17, 13, 15.", "SOLVED",
         "five_number_summary", R"({"x":[11,14,9,20,17,13,15],"method":"weibull"})"},
        {"Sample standard deviation (divide by n - 1) of 4.2, 3.8, 5.1, 4.6, 4.9", "SOLVED",
         "sample_standard_deviation", R"({"x":[4.2,3.8,5.1,4.6,4.9]})"},
        {"Find the Tukey fences Q1 - 1.5 IQR and Q3 + 1.5 IQR for 31, 35, 33, 38, 36, 90, 34, 32 and list any "
         "outliers.",
         "SOLVED", "iqr_outliers", R"({"x":[31,35,33,38,36,90,34,32]})"},
        {"I plot error bars of ±1 SE. Yields: 5.2, 4.9, 5.6, 5.1, 5.3. What is the standard error of the mean?",
         "SOLVED", "standard_error_of_mean", R"({"x":[5.2,4.9,5.6,5.1,5.3]})"},
        {"A runner covers four equal 5 km legs at 12, 10, 11 and 9 km/h. Find the harmonic mean of her speeds.",
         "SOLVED", "harmonic_mean", R"({"x":[12,10,11,9]})"},
        {"the 75th percentil of 31 28 40 35 33 29 37", "SOLVED", "percentile", R"({"x":[31,28,40,35,33,29,37],"p":75})"},
        {"Two redundant pumps, each 95% reliable, run in parallel. How reliable is the pair?", "SOLVED",
         "parallel_system_reliability", R"({"r":[0.95,0.95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that set the scene count nothing: a year that dates something or a
// span of years, a time of day, a count of the things around the data said
// aside, a numbered place, and the size of all the
// groups together. A rate "3 in 2000" and a count the method takes stay open.
TEST(SettingNumbers, NumbersThatSetTheScene) {
    const ReplyCase cases[] = {
        {"Our bakery (opened 2012, 9 staff) weighed six loaves: 802, 795, 810, 798, 805, 801 g. What is the median "
         "weight?",
         "SOLVED", "median", R"({"x":[802,795,810,798,805,801]})"},
        {"The rowing club (est. 1987) timed its crews over the 2019-2021 seasons: 412, 405, 398, 420 s. Find the "
         "range.",
         "SOLVED", "range", R"({"x":[412,405,398,420]})"},
        {"Passengers who missed the 8:40 train on nine days: 3, 1, 0, 2, 4, 1, 2, 1, 3. What is the mode?", "SOLVED",
         "mode", R"({"x":[3,1,0,2,4,1,2,1,3]})"},
        {"Our dairy (140 cows, est. 1990) tested five: milk yields 28.1, 31.4, 26.9, 30.2, 29.5 litres. Find the "
         "mean yield.",
         "SOLVED", "mean", R"({"x":[28.1,31.4,26.9,30.2,29.5]})"},
        {"A vet assigned 12 dogs to three diets. Weight gain (kg): diet A 1.2, 1.5, 1.1, 1.4; diet B 2.0, 1.8, 2.2, "
         "1.9; diet C 1.6, 1.3, 1.7, 1.5. One-way ANOVA please.",
         "SOLVED", "one_way_anova", R"({"g1":[1.2,1.5,1.1,1.4],"g2":[2.0,1.8,2.2,1.9],"g3":[1.6,1.3,1.7,1.5]})"},
        {"Commute times of drivers using junction 12 were 22, 31, 27, 25, 35 minutes. Find the sample standard "
         "deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[22,31,27,25,35]})"},
        {"Monthly rents of the flats we let last year were 950, 1,180, 1,020, 870, 1,240. Find the median.", "SOLVED",
         "median", R"({"x":[950,1180,1020,870,1240]})"},
        // A rate, and a count the method takes, are values.
        {"Defects occur 3 in 2000 units on average. What is the probability of exactly 2 defects in 2000 units?",
         nullptr, "poisson_exactly", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that only label or set the scene: a run of id numbers ("ID nos.
// 4401-4408"), a count in an aside after an abbreviation ("(est. 1990, 40
// members)"), and, for an interval, the value the user means to hold against
// it and the claim that stated it. A range that is a value stays one.
TEST(SettingNumbers, LabelRunsAsidesAndValuesHeldAgainstAnInterval) {
    const ReplyCase cases[] = {
        {"Six parcels (tracking nos. 5501-5506) weighed 2.4, 3.1, 1.8, 2.9, 3.6 and 2.2 kg. What is their median?",
         "SOLVED", "median", R"({"x":[2.4,3.1,1.8,2.9,3.6,2.2]})"},
        {"Seven plots (plot numbers 12 to 18) gave yields 4.1, 3.8, 4.5, 4.0, 3.6, 4.4, 4.2. Find the sample "
         "variance.",
         "SOLVED", "sample_variance", R"({"x":[4.1,3.8,4.5,4.0,3.6,4.4,4.2]})"},
        {"Our choir (est. 1990, 40 members) timed six warm-ups in minutes: 12, 15, 11, 14, 13, 16. What is the "
         "range?",
         "SOLVED", "range", R"({"x":[12,15,11,14,13,16]})"},
        {"The brochure says the bus takes 25 minutes. My trips took 27, 24, 29, 26, 28 and 30 minutes. Give a 90% "
         "confidence interval for the mean trip time so I can check whether 25 is inside it.",
         "SOLVED", "ci_mean_t", R"({"x":[27,24,29,26,28,30],"confidence":0.9})"},
        // A range that bounds a probability is no label.
        {"X is normal with mean 50 and standard deviation 5. What is the probability that X is between 45 and 55?",
         "SOLVED", "normal_probability_between", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers that only name, date or measure the setting: a currency heading in
// thousands, an air-quality name, a mobile network, a "#" or page mark, a
// clock hour, a year after "our" or a shortened month. A year that is a
// value of the data, or an amount before its unit, stays a value.
TEST(SettingNumbers, NamesDatesAndUnitsBesideTheData) {
    const ReplyCase cases[] = {
        {"House prices (£000s) on one road: 310, 295, 342, 288, 1050, 301. What is the 20% trimmed mean?", "SOLVED",
         "trimmed_mean", R"({"x":[310,295,342,288,1050,301],"proportion":0.2})"},
        {"Turnover (US$000) of six shops: 14, 22, 9, 31, 17, 12. Find the median.", "SOLVED", "median",
         R"({"x":[14,22,9,31,17,12]})"},
        {"Hourly PM10 readings near the school: 41, 38, 52, 47, 44. What is the sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[41,38,52,47,44]})"},
        {"PM2.5 at the depot, in ug/m3: 18, 22, 15, 30, 26, 19. Give the mean.", "SOLVED", "mean",
         R"({"x":[18,22,15,30,26,19]})"},
        {"Our shop has a cable line that is up 98% of the time and a 5G router that is up 93%. If either one will "
         "do, what is the reliability of the pair in parallel?",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.98,0.93]})"},
        {"Loaves from oven #4 weighed 812, 798, 805, 820 and 801 g. What is the range?", "SOLVED", "range",
         R"({"x":[812,798,805,820,801]})"},
        {"From the annual report (p. 42): branch sales were 61, 58, 70, 66 and 63. Find the population variance.",
         "SOLVED", "population_variance", R"({"x":[61,58,70,66,63]})"},
        {"The 7 pm class timed five planks in seconds: 62, 75, 58, 90, 71. What is the mode?", "SOLVED", "mode",
         R"({"x":[62,75,58,90,71]})"},
        {"The 7 pm class timed five planks in seconds: 62, 75, 58, 75, 71. What is the median?", "SOLVED", "median",
         R"({"x":[62,75,58,75,71]})"},
        {"At our 2024 charity run the finishing times (min) of six walkers were 48, 55, 51, 62, 58, 49. Find the "
         "mean.",
         "SOLVED", "mean", R"({"x":[48,55,51,62,58,49]})"},
        {"Rainfall in mm for Feb-Jul 2023 was 62, 48, 55, 30, 21, 18. What is the coefficient of variation?",
         "SOLVED", "coefficient_of_variation", R"({"x":[62,48,55,30,21,18]})"},
        // Thousands grouped by commas end at a comma before the next word.
        {"Store A: mean $14,200, sd $2,100, n = 16; store B: mean $12,900, sd $1,800, n = 18. Two-sample t-test "
         "from summary statistics, equal variances.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14200,"s1":2100,"n1":16,"m2":12900,"s2":1800,"n2":18,"variance":"pooled"})"},
        // Years that are the data's own values are still read.
        {"Years 2019, 2020, 2021, 2022, 2023 and sales 41, 44, 48, 53, 55: fit the least-squares line of sales on "
         "year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2019,2020,2021,2022,2023],"y":[41,44,48,53,55]})"},
        // "five" before a plural counts things; "five numbers" names the summary.
        {"Give the five-number summary of 12, 15, 11, 19, 14, 13, 18", "SOLVED", "five_number_summary",
         R"({"x":[12,15,11,19,14,13,18]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers in a short aside in brackets about the setting ("(open 7-3, 5
// staff)", "(speed limit 60 km/h, 22 km long)") are no values; an aside
// that says a value again, writes an input's sign or a formula still counts.
TEST(SettingNumbers, NumbersOfAnAsideAboutTheSetting) {
    const ReplyCase cases[] = {
        {"The cafe (open 7-3, 5 staff) served 112 of 140 customers within ten minutes. Give a 95% Wilson interval for "
         "the share served in time.",
         "SOLVED", "wilson_interval", R"({"x":112,"n":140,"confidence":0.95})"},
        {"The B7 road (speed limit 60 km/h, 22 km long) averages 2.1 accidents per month at random. What is the "
         "probability of exactly 3 accidents next month?",
         "SOLVED", "poisson_exactly", R"({"lam":2.1,"k":3})"},
        {"A sample (n = 12) has mean 5.1 and sd 0.4; find a 95% confidence interval for the mean.", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":5.1,"s":0.4,"n":12,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r = answer_question(statistics_model(),
                                          "Test whether the population variance exceeds 25 (so sd 5) with a chi-square "
                                          "test: 62, 71, 55, 80, 68, 59, 74, 66");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
    // The formula's "(1/n)" is no aside: the 1 is not dropped to leave a plain mean.
    expect_reply("Compute (1/n) Σ |xi − xbar| for x = 5, 9, 12, 4, 10", "SOLVED", "mean_absolute_deviation",
                 R"({"x":[5,9,12,4,10]})");
}

// "of Year 9 girls", "of Grade 9 girls": with its capital, after a
// preposition, the word names a school year and the plural after it the
// group; the number is no value. In small letters the count stays open.
TEST(SettingNumbers, SchoolYearNamedBeforeItsGroup) {
    const ReplyCase cases[] = {
        {"The heights of Grade 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. What "
         "proportion are taller than 165 cm?",
         "SOLVED", "normal_probability_above", R"({"x":165,"mu":158,"sigma":6})"},
        {"The heights of Year 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. Above "
         "what height are the tallest 10% of girls?",
         "SOLVED", "inverse_normal", R"({"p":0.9,"mu":158,"sigma":6})"},
        {"The heights of year 9 girls are normally distributed with mean 158 cm and standard deviation 6 cm. What "
         "proportion are taller than 165 cm?",
         "NEEDS_INPUT", "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "my 100 m swim times", "a 10 km time trial", "runs of 10 km": a distance said
// once with its unit names the event the listed values were measured in. A
// distance asked for a prediction is still read, and a run of distances is
// still data.
TEST(SettingNumbers, DistanceNamingTheEventIsNoValue) {
    const ReplyCase cases[] = {
        {"Find the 20% trimmed mean of my 100 m swim times (s): 71.2, 69.8, 70.5, 74.9, 70.1, 69.5, 70.8, 72.0, "
         "68.9, 70.3",
         "SOLVED", "trimmed_mean", R"({"x":[71.2,69.8,70.5,74.9,70.1,69.5,70.8,72.0,68.9,70.3],"proportion":0.2})"},
        {"I ranked 6 cyclists on a 10 km time trial and on a hill climb. Trial ranks: 1, 2, 3, 4, 5, 6. Climb ranks: "
         "2, 1, 4, 3, 6, 5. What is Spearman's rank correlation?",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6],"y":[2,1,4,3,6,5]})"},
        {"My split times over the last 8 runs of 10 km (minutes): 48.2, 47.5, 49.9, 46.8, 55.0, 47.1, 48.6, 47.9. "
         "Give the 25% trimmed mean.",
         "SOLVED", "trimmed_mean", R"({"x":[48.2,47.5,49.9,46.8,55.0,47.1,48.6,47.9],"proportion":0.25})"},
        // The distance is the point a prediction is asked at.
        {"Distances (km): 1, 2, 3, 4, 5; times (min): 5.1, 10.4, 15.2, 21.0, 26.3. Using the least squares line, "
         "predict the time for a 6 km run.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[5.1,10.4,15.2,21.0,26.3],"x0":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(one year, 24/7)": round the clock restates a time in words; the hours of
// a day and the days of a week are no values. A chance written as a fraction
// ("2/7") is still a value.
TEST(SettingNumbers, RoundTheClockIsNoValue) {
    const ReplyCase cases[] = {
        {"A fan has an MTBF of 60,000 hours with a constant failure rate. What is the probability it runs 8,760 hours "
         "(one year, 24/7) without failing?",
         "SOLVED", "exponential_reliability", R"({"t":8760,"mtbf":60000})"},
        {"Each trial succeeds with probability 2/7. What is the probability that the first success comes on the 3rd "
         "trial?",
         "SOLVED", "geometric_probability", R"({"p":0.2857142857142857,"k":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "my '72 camper": a year written after an apostrophe dates the thing and
// is no value; a two-digit number said plainly still counts.
TEST(SettingNumbers, YearAfterApostropheCountsNothing) {
    const ReplyCase cases[] = {
        {"The price of my '85 guitar moved by factors of 1.10, 1.05, 0.98 and 1.20 over four years. What is the "
         "geometric mean of those factors?",
         "SOLVED", "geometric_mean", R"({"x":[1.10,1.05,0.98,1.20]})"},
        {"The brake pads on our '72 camper wear out following a Weibull distribution with shape 2.1 and "
         "characteristic life 30,000 km. What is the reliability at 12,000 km?",
         "SOLVED", "weibull_reliability", R"({"beta":2.1,"eta":30000,"t":12000})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the gap between 911 calls": the emergency line named is no value; a
// count of calls is still one.
TEST(SettingNumbers, EmergencyLineIsNoValue) {
    const ReplyCase cases[] = {
        {"The time between 911 calls at a small county centre is exponential with a mean of 4.5 minutes. What is the "
         "probability the next call comes in less than 3 minutes?",
         "SOLVED", "exponential_probability_below", R"({"x":3,"mean":4.5})"},
        {"The time between 999 calls is exponential with a mean of 6 minutes, and 40 calls came in today. What is the "
         "probability the next call comes in less than 2 minutes?",
         "NEEDS_INPUT", "exponential_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An age group, a group of a given age, a decade, a key of statuses that
// agrees with the events, and the number of a flat or room name what is
// meant. A lone "7-year-old" a line predicts at, a bound under a value, and a
// key the other way round or after words of no status are still read.
TEST(SettingNumbers, LabelsBesideTheValuesCountNothing) {
    const ReplyCase cases[] = {
        {"Our under-14 netball squad averages 1.8 injuries per season (Poisson). What is the probability of at least 3 "
         "injuries next season?",
         "SOLVED", "poisson_at_least", R"({"lam":1.8,"k":3})"},
        {"Weights of 9-year-old girls are normally distributed with mean 28 kg and standard deviation 4 kg. What share "
         "of them weigh between 25 kg and 33 kg?",
         "SOLVED", "normal_probability_between", R"({"a":25,"b":33,"mu":28,"sigma":4})"},
        {"Electricity bills for flat 3 over the last five months were 52, 61, 48, 70 and 55 pounds. What is the mean "
         "absolute deviation of the bills?",
         "SOLVED", "mean_absolute_deviation", R"({"x":[52,61,48,70,55]})"},
        {"Months on the waiting list: 2, 4, 4, 7, 9, 12, 15. Housed (1) or still waiting at last check (0): 1, 1, 0, "
         "1, 0, 1, 0. Kaplan-Meier estimate of still waiting at 8 months?",
         "SOLVED", "kaplan_meier", R"({"times":[2,4,4,7,9,12,15],"events":[1,1,0,1,0,1,0],"t":8})"},
        {"Shops opened in the 1920s lasted these years: 4, 6, 6, 9, 13, 18, 21, where closure was seen for 1, 1, 0, 1, "
         "1, 0, 1 (0 means the shop was still open when the records stop). Kaplan-Meier estimate of lasting past 10 "
         "years?",
         "SOLVED", "kaplan_meier", R"({"times":[4,6,6,9,13,18,21],"events":[1,1,0,1,1,0,1],"t":10})"},
        // Near misses.
        {"Car ages in years: 2, 4, 6, 8, 10. Prices: 9000, 7600, 6100, 4800, 3500. Predict the price of a 7-year-old "
         "car.",
         "SOLVED", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[9000,7600,6100,4800,3500],"x0":7})"},
        {"Commute times are normal with mean 14 minutes and standard deviation 2.5 minutes. What proportion are under "
         "12 minutes?",
         "SOLVED", "normal_probability_below", R"({"x":12,"mu":14,"sigma":2.5})"},
        {"Months on the waiting list: 2, 4, 4, 7, 9, 12, 15. Still waiting at last check (1) or housed (0): 1, 1, 0, "
         "1, 0, 1, 0. Kaplan-Meier estimate of still waiting at 8 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
        {"Members stayed 3, 5, 8, 8, 11, 14 months; cancelled (1) or still a member (0): 1, 0, 1, 1, 0, 1. "
         "Kaplan-Meier survival at 9 months?",
         "NEEDS_INPUT", "kaplan_meier", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// An older year after "in" dates what is told and is no total; "in 1500
// trials" still counts.
TEST(SettingNumbers, OlderYearIsNoTotal) {
    const ReplyCase cases[] = {
        {"Barley sold at three fairs in 1820 for 3.1, 2.9 and 3.4 shillings a bushel, and 200, 150 and 90 bushels "
         "were sold. What was the average price weighted by bushels sold?",
         "SOLVED", "weighted_mean", R"({"x":[3.1,2.9,3.4],"w":[200,150,90]})"},
        {"In 1500 trials a coin showed 780 heads. Is the coin fair? Test at the 5% level.", "SOLVED",
         "proportion_z_test", R"({"x":780,"n":1500,"p0":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A clock time with its leading zero, a scale's bounds in brackets before a
// labelled list, a distance raced: each describes the data and is no value.
TEST(SettingNumbers, ClockTimesAndScaleBoundsDescribeTheData) {
    const ReplyCase cases[] = {
        {"My 08:30 tank temperatures over ten days, in order: 21.4, 21.9, 22.3, 21.1, 20.8, 21.7, 22.0, 21.5, "
         "21.2, 21.8. I'd like individuals and moving range chart limits.",
         "SOLVED", "individuals_moving_range_chart",
         R"({"x":[21.4,21.9,22.3,21.1,20.8,21.7,22.0,21.5,21.2,21.8]})"},
        {"For 7 pupils I noted their stress score (0-10) and their sleep-quality rating (1-5). Stress: 6, 2, 8, 4, "
         "7, 3, 5. Sleep: 2, 5, 1, 4, 2, 4, 3. What is Kendall's tau between the two?",
         "SOLVED", "kendall_tau", R"({"x":[6,2,8,4,7,3,5],"y":[2,5,1,4,2,4,3]})"},
        {"At the gala one girl swam the 50 m in 31.5 seconds. Across the squad the mean time is 33.0 s with a "
         "standard deviation of 1.2 s. What is her z-score?",
         "SOLVED", "z_score", R"({"x":31.5,"mu":33.0,"sigma":1.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// One list of the model's nouns says which nouns label a setting, each noun
// carrying the rules it serves: a course item in a heading, a place or team
// named after a preposition, a stretch of a calendar, a flat or room whose
// number ends a phrase, a singular naming word just before a number, and one
// opening a sentence. Each row sets aside a noun's number under one of those
// uses; the near misses keep their numbers: a naming word used as a verb, a
// year a lifetime is asked at, a number counting what follows it.
TEST(SettingNumbers, EveryUseOfTheSettingLabelNouns) {
    const ReplyCase cases[] = {
        {"Tutorial 9: the waiting times were 4.2, 3.8, 5.1 and 4.6 minutes. Find the median.", "SOLVED", "median",
         R"({"x":[4.2,3.8,5.1,4.6]})"},
        {"The lambs kept at barn 6 weighed 31, 28, 35, 30 and 33 kg. What is their mean weight?", "SOLVED", "mean",
         R"({"x":[31,28,35,30,33]})"},
        {"In round 5 the golfers scored 71, 74, 69, 72 and 70. What is the median score?", "SOLVED", "median",
         R"({"x":[71,74,69,72,70]})"},
        {"The gas bills for flat 7 were 48, 52, 61 and 45 pounds. Find the mean.", "SOLVED", "mean",
         R"({"x":[48,52,61,45]})"},
        {"Cars counted through junction 14 on six mornings: 212, 198, 240, 225, 205, 231. Find the median.", "SOLVED",
         "median", R"({"x":[212,198,240,225,205,231]})"},
        {"In heat 2 the swimmers' times were 28.4, 29.1, 27.9 and 28.8 seconds. What is the mean time?", "SOLVED",
         "mean", R"({"x":[28.4,29.1,27.9,28.8]})"},
        // Near misses.
        {"About 15% of seeds fail to sprout. If we plant 40, what is the probability exactly 5 fail to sprout?",
         "SOLVED", "binomial_exactly", R"({"n":40,"k":5,"p":0.15})"},
        {"A pump fails at a constant rate of 0.1 per year. What is the chance it survives to year 4?", "SOLVED",
         "exponential_reliability", R"({"t":4,"rate":0.1})"},
        {"The 3 rooms of the clinic saw 41, 38 and 45 patients. What is the mean per room?", "SOLVED", "mean",
         R"({"x":[41,38,45]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The heading of an exercise: its question, part and exercise numbers, the
// course code or title, the edition and the term name where the data came
// from and are no values. "in 12 trials" and "a sample of 40" after a
// heading still count.
TEST(SettingNumbers, HeadingOfAnExerciseIsNoData) {
    const ReplyCase cases[] = {
        {"Question 4(b), Exercise 6.21. The masses of 6 parcels were 2.1, 3.4, 2.8, 1.9, 3.0, 2.2 kg. Find the median.",
         "SOLVED", "median", R"({"x":[2.1,3.4,2.8,1.9,3.0,2.2]})"},
        {"Problem 17 (Chapter 3, p. 96, 4th ed.). The lengths of 5 bolts were 40.2, 39.8, 40.5, 40.1, 39.9 mm. What "
         "is the sample standard deviation?",
         "SOLVED", "sample_standard_deviation", R"({"x":[40.2,39.8,40.5,40.1,39.9]})"},
        {"Unit 3 Lesson 8, Section 2.4 (2019 edition): the ages of 7 cars in a lot are 3, 7, 2, 9, 4, 6, 5 years. Find "
         "the range.",
         "SOLVED", "range", R"({"x":[3,7,2,9,4,6,5]})"},
        {"ECON 1120 Quiz 5, Q2: the daily rainfall (mm) over a week was 0, 4, 12, 3, 0, 7, 9. What is the mean?",
         "SOLVED", "mean", R"({"x":[0,4,12,3,0,7,9]})"},
        {"Physics 120 (Autumn 2023), Worksheet 2, Q4(c). Readings of 5 thermometers were 21.2, 21.6, 20.9, 21.4, 21.1. "
         "Find the median.",
         "SOLVED", "median", R"({"x":[21.2,21.6,20.9,21.4,21.1]})"},
        {"Chapter 4 exercise: in 12 trials a seed germinated 9 times. Estimate the proportion with a 95% Wilson "
         "interval.",
         "SOLVED", "wilson_interval", R"({"x":9,"n":12,"confidence":0.95})"},
        {"MATH 2040 Homework 3, Q5 (Fall 2024). A sample of 40 boxes had mean 502 g and the fill weights are known "
         "to have sigma = 6 g. Build a 95% confidence interval for the mean.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":502,"sigma":6,"n":40,"confidence":0.95})"},
        // Near misses: a spread written "SD" beside a mean, and a code-like
        // word heading a run of values, are no course codes.
        {"Mean 200 and SD 150. What is the probability that a value is above 400 for a normal variable?", "SOLVED",
         "normal_probability_above", R"({"x":400,"mu":200,"sigma":150})"},
        {"Every month I check 50 invoices. Invoices with an error, month by month: 4, 2, 6, 3, 5, 1, 4. What are the "
         "p chart limits?",
         "SOLVED", "p_chart", R"({"defectives":[4,2,6,3,5,1,4],"n":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Depot 4", "Farm 12", "Team 9", "Room 101", "Section 02": a number after
// the name of a place, team or thing names it. Names said again with other
// numbers ("Store 1: 12, 15; store 2: ..."), a count after them ("the east
// depot 31 of 400") and grades after lower-case course words stay data.
TEST(SettingNumbers, NumbersNamingPlacesAndThings) {
    const ReplyCase cases[] = {
        {"The delivery times at Depot 4 on 9 March were 31, 28, 35, 40, 33 minutes. Find the mean.", "SOLVED", "mean",
         R"({"x":[31,28,35,40,33]})"},
        {"Weights of the lambs born at Farm 12 in Spring 2022 were 4.1, 3.8, 4.5, 4.0, 3.9 kg. What is the median?",
         "SOLVED", "median", R"({"x":[4.1,3.8,4.5,4.0,3.9]})"},
        {"Scores of 6 players in Team 9, Period 4 were 12, 15, 9, 14, 11, 16. Compute the population variance.",
         "SOLVED", "population_variance", R"({"x":[12,15,9,14,11,16]})"},
        {"Room 101 recorded temperatures 19.5, 20.1, 19.8, 20.4 and 19.9 on 2 February. Find the mean.", "SOLVED",
         "mean", R"({"x":[19.5,20.1,19.8,20.4,19.9]})"},
        {"Stores 4 and 11 sold 34, 29, 41, 38 units on four days. What is the median?", "SOLVED", "median",
         R"({"x":[34,29,41,38]})"},
        {"Section 02 had 31 students; 12 of them passed. Give a 95% Wilson interval for the pass rate.", "SOLVED",
         "wilson_interval", R"({"x":12,"n":31,"confidence":0.95})"},
        // Near misses.
        {"Store 1: 12, 15, 11; store 2: 18, 17, 20; store 3: 9, 8, 10. One-way ANOVA.", "SOLVED", "one_way_anova",
         R"({"g1":[12,15,11],"g2":[18,17,20],"g3":[9,8,10]})"},
        {"At the east depot 31 of 400 parcels were late, and at the west depot 22 of 380. Two-proportion z-test, "
         "two-sided.",
         "SOLVED", "two_proportion_z_test", R"({"x1":31,"n1":400,"x2":22,"n2":380,"alternative":"two-sided"})"},
        {"Marks: homework 70, midterm 80, final 90 with weights 1, 2 and 3. Weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,80,90],"w":[1,2,3]})"},
        {"Tablets from Lab 3 were weighed on 4 June: 7 tablets weighed 502, 497, 505, 499, 494, 503, 500 mg. Find the "
         "sample variance.",
         "SOLVED", "sample_variance", R"({"x":[502,497,505,499,494,503,500]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Terms, months with their year, days of a month and spans of days, and a
// year after "in" before a verb date the setting. A year in an aside beside
// a count is left to the reading of asides; "in 1500 trials" counts.
TEST(SettingNumbers, TermsAndDatesOfTheSetting) {
    const ReplyCase cases[] = {
        {"Kiosk sales between 3 and 7 May were 23, 19, 30, 27, 25 coffees. What is the range?", "SOLVED", "range",
         R"({"x":[23,19,30,27,25]})"},
        {"A striker who joined the club in 2018 makes 65% of her penalty kicks. In the next match she takes 12 "
         "penalty kicks. What is the probability that she scores at least 9 of them?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":9,"p":0.65})"},
        {"Readings taken in Oct 2022 (Winter term) were 14, 18, 11, 16, 15. Find the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[14,18,11,16,15]})"},
        {"Our clinic (opened 2015, 9 nurses) has 20 appointments booked for Friday. Each patient independently fails "
         "to show up with probability 0.1. What is the probability of at least 3 no-shows?",
         "SOLVED", "binomial_at_least", R"({"n":20,"k":3,"p":0.1})"},
        // Near miss: a round year-like number before a plural counts.
        {"In 1800 trials a die showed a six 320 times. Is the die fair for sixes? Test at the 5% level.", "SOLVED",
         "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// An age that says who is meant ("aged 30 to 45", "Joe, 34, runs ...", "18-25
// years old") is no value; a run of ages beside another list is data.
TEST(SettingNumbers, AgesThatSayWhoIsMeant) {
    const ReplyCase cases[] = {
        {"A survey of adults aged 30 to 45 wants the mean weekly screen time to within 2 hours with 95% confidence. "
         "The standard deviation is about 8 hours. What sample size is needed?",
         "SOLVED", "sample_size_mean", R"({"sigma":8,"margin":2,"confidence":0.95})"},
        {"Joe, 34, runs a bakery. His daily sales were 210, 185, 240, 199, 226. What is the median?", "SOLVED", "median",
         R"({"x":[210,185,240,199,226]})"},
        {"Participants were 18-25 years old. Scores: 12, 15, 11, 18, 14. Find the mean.", "SOLVED", "mean",
         R"({"x":[12,15,11,18,14]})"},
        // Near misses: ages listed as one variable of a pair, and a span of ages heading a row.
        {"Ages 34, 45, 52, 29, 61 and blood pressure 118, 126, 135, 115, 142. Pearson correlation?", "SOLVED",
         "pearson_correlation", R"({"x":[34,45,52,29,61],"y":[118,126,135,115,142]})"},
        {"correlation between age 22 30 39 47 58 and reaction time 240 251 262 270 288", "SOLVED",
         "pearson_correlation", R"({"x":[22,30,39,47,58],"y":[240,251,262,270,288]})"},
        {"Shoppers by age and favourite store. Aged 18-30: store A 25, store B 31; aged 31-50: 40, 22; aged 51+: 18, "
         "35. Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[25,31],[40,22],[18,35]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the linear (type 7) rule", "by Method 2": a number that names a variant of
// the method chooses how it is done and is no value of it; the same noun said
// again with other numbers before data numbers the groups.
TEST(SettingNumbers, NumberNamingAVariantOfTheMethod) {
    const ReplyCase cases[] = {
        {"Values: 3.4, 5.1, 2.8, 6.6, 4.9, 5.5. Give the 40th percentile by the linear (type 7) rule.", "SOLVED",
         "percentile", R"({"x":[3.4,5.1,2.8,6.6,4.9,5.5],"p":40,"method":"linear"})"},
        {"Readings 14, 19, 11, 16, 22, 13. Using Method 2 of our lab manual, find the median.", "SOLVED", "median",
         R"({"x":[14,19,11,16,22,13]})"},
        // Near misses: no percentile is given, so the variant's number is not one;
        // and numbered methods that head their values are groups of data.
        {"Values: 3.4, 5.1, 2.8, 6.6, 4.9, 5.5. Find the sample percentile with the (type 7) linear rule.",
         "NEEDS_INPUT", "percentile", nullptr},
        {"Method 1: 12.1, 12.6, 11.8, 12.4. Method 2: 13.0, 12.9, 13.4, 12.7. Two-sample t-test with unequal "
         "variances.",
         "SOLVED", "welch_t_test", R"({"x":[12.1,12.6,11.8,12.4],"y":[13.0,12.9,13.4,12.7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(i = 1, ..., 6)", "t = 1, …, 7", "e_{t−1}": the numbers of an index range
// or of a shifted subscript count terms and are no values; an index's single
// value ("t = 1 hour") and values listed after "i =" without an ellipsis are.
TEST(SettingNumbers, IndexRangesAndShiftedSubscripts) {
    const ReplyCase cases[] = {
        {"Differences d_i (i = 1, ..., 6): 1.4, -0.3, 2.2, 0.9, 1.8, 2.6. Test H0: median difference = 0 against H1: "
         "median difference > 0 with the exact signed-rank test.",
         "SOLVED", "wilcoxon_signed_rank_exact", R"({"x":[1.4,-0.3,2.2,0.9,1.8,2.6],"alternative":"greater"})"},
        {"Residuals e_t, t = 1, \u2026, 7: 0.6, 0.2, -0.5, -0.9, -0.1, 0.4, 0.8. Compute the Durbin-Watson statistic "
         "d = \u03a3(e_t \u2212 e_{t\u22121})\u00b2 / \u03a3 e_t\u00b2.",
         "SOLVED", "durbin_watson", R"({"residuals":[0.6,0.2,-0.5,-0.9,-0.1,0.4,0.8]})"},
        // Near misses: a time written as t = 1, and values listed for an index.
        {"A component has constant failure rate \u03bb = 0.004 per hour. Find the reliability R(t) at t = 1 hour.",
         "SOLVED", "exponential_reliability", R"({"t":1,"rate":0.004})"},
        {"Find the mean of x_i for i = 3, 8, 12, 5, 9.", "SOLVED", "mean", R"({"x":[3,8,12,5,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Using d_2 = 1.128": a subscripted constant the capability's own method
// names is said again, not a value; the same constant beside a capability
// that never uses it stays a number the question could not place.
TEST(SettingNumbers, ConstantsOfTheMethodSaidAgain) {
    const ReplyCase cases[] = {
        {"Individual readings in time order: 20.1, 19.8, 20.6, 20.3, 19.5, 20.9, 20.2, 19.9. Using d_2 = 1.128, find "
         "the control limits of the I-MR chart.",
         "SOLVED", "individuals_moving_range_chart", R"({"x":[20.1,19.8,20.6,20.3,19.5,20.9,20.2,19.9]})"},
        {"Find the mean of 12, 15, 11, 14 where d2 = 1.128.", "NEEDS_INPUT", "mean", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "0.9 per page ... page 112 has at most 1": the unit a rate is counted in,
// named again with a number that the event is said of, labels one unit; the
// size of the whole in those units ("a 300-page report") labels the setting
// too. A numbered unit that heads values, or a trial asked of, is data.
TEST(SettingNumbers, TheNumberedUnitOfARate) {
    const ReplyCase cases[] = {
        {"Unit 4, Exercise 7(b). A 300-page report for Section 2 has misprints at an average rate of 0.9 per page. "
         "What is the probability that page 112 has at most 1 misprint?",
         "SOLVED", "poisson_at_most", R"({"lam":0.9,"k":1})"},
        {"A road has potholes at a rate of 1.5 per kilometre. What is the probability that kilometre 37 has exactly "
         "2 potholes?",
         "SOLVED", "poisson_exactly", R"({"lam":1.5,"k":2})"},
        // Near misses: rows headed by the unit, and a trial asked of.
        {"We weigh 3 bags per shift. shift 1: 5.1, 5.3, 5.0; shift 2: 5.2, 5.4, 5.1; shift 3: 5.0, 5.2, 5.3; shift 4: "
         "5.1, 5.0, 5.2. X-bar and R chart limits?",
         "SOLVED", "xbar_r_chart", R"({"data":[[5.1,5.3,5.0],[5.2,5.4,5.1],[5.0,5.2,5.3],[5.1,5.0,5.2]]})"},
        {"p = 0.3 per trial. P(the 2nd success occurs on trial 6) = ?", "SOLVED", "negative_binomial_probability",
         R"({"r":2,"p":0.3,"n":6})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Asked of any one page, the size of the report may be data: not guessed.
    expect_not_solved("A 300-page report has misprints at an average rate of 0.9 per page. What is the probability "
                      "that one page has at most 1 misprint?");
}

// "Exercise 3.14, BIOL 2250:", "Lesson 6 of ECON 101:": a course code after
// the item it belongs to, past a comma in the heading or a preposition, is a
// label; "Average 520, SD 110" outside a heading stays a spread.
TEST(SettingNumbers, CourseCodesAfterACommaOrAPreposition) {
    const ReplyCase cases[] = {
        {"Exercise 3.14, BIOL 2250: the wing lengths in mm were 41, 44, 39, 46, 42. Find the median.", "SOLVED",
         "median", R"({"x":[41,44,39,46,42]})"},
        {"Lesson 6 of ECON 101: find the median of 8, 3, 9, 4, 7.", "SOLVED", "median", R"({"x":[8,3,9,4,7]})"},
        {"Week 2 quiz, STAT 210 (2024, Section C): the weights were 5.1, 4.8, 5.3, 5.0 kg. Find the sample variance.",
         "SOLVED", "sample_variance", R"({"x":[5.1,4.8,5.3,5.0]})"},
        {"Average 520, SD 110, n = 36. Find the 95% confidence interval for the mean.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":520,"s":110,"n":36,"confidence":0.95})"},
        {"I grade 30 homework sheets each week. Late sheets over 6 weeks: 4, 2, 5, 3, 6, 2. What are the p chart "
         "limits?",
         "SOLVED", "p_chart", R"({"defectives":[4,2,5,3,6,2],"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "desk 5 takes calls", "hall 7 cuts rods": a word ending in s after a label's
// number, before what it acts on, is what the named thing does; "site 3
// patients each recover" still counts the patients.
TEST(SettingNumbers, ALabelNumberBeforeWhatTheNamedThingDoes) {
    const ReplyCase cases[] = {
        {"The help line at desk 5 takes calls at 2.4 per minute on average. What is the probability of exactly 3 "
         "calls in a minute?",
         "SOLVED", "poisson_exactly", R"({"lam":2.4,"k":3})"},
        {"A press in hall 7 cuts rods with mean 120 cm and standard deviation 2 cm. What is the probability that a "
         "rod is shorter than 117 cm?",
         "SOLVED", "normal_probability_below", R"({"x":117,"mu":120,"sigma":2})"},
        {"At site 3 patients each recover with probability 0.7. Find the probability that exactly 2 of them recover.",
         "SOLVED", "binomial_exactly", R"({"n":3,"k":2,"p":0.7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "(2021 midterm, part b)": a year opening an aside before a comma and more
// words dates the exercise; years listed in brackets are still data.
TEST(SettingNumbers, AYearOpeningAnAsideOfLabels) {
    const ReplyCase cases[] = {
        {"Problem 5 (2021 midterm, part b): the scores were 62, 75, 58, 81, 70. Find the range.", "SOLVED", "range",
         R"({"x":[62,75,58,81,70]})"},
        {"Enrolment for the years (2019, 2020, 2021, 2022) was 310, 325, 340, 362. Fit a simple linear regression of "
         "enrolment on year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2019,2020,2021,2022],"y":[310,325,340,362]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "room 2.15" numbers a room by floor and door; "4th graders", "3rd Street"
// name a school year and a street, while "the 4th roll" is a value.
TEST(SettingNumbers, RoomsByFloorAndOrdinalsOfGradesAndStreets) {
    const ReplyCase cases[] = {
        {"Tutorial 4, room 2.15: the times were 12.1, 13.4, 11.8, 12.9 seconds. Find the median.", "SOLVED", "median",
         R"({"x":[12.1,13.4,11.8,12.9]})"},
        {"The 4th graders at our school read 12, 15, 9, 14 and 11 books. Find the median.", "SOLVED", "median",
         R"({"x":[12,15,9,14,11]})"},
        {"The shop on 3rd Street sold 14, 18, 11, 20 and 16 pies. What is the median?", "SOLVED", "median",
         R"({"x":[14,18,11,20,16]})"},
        {"What is the probability that the first six comes on the 4th roll of a fair die?", "SOLVED",
         "geometric_probability", R"({"p":0.16666666666666666,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the 9 o'clock class", "a 7-point rating scale", "our 3 bedroom flat": a
// clock time, a scale's length or a number describing a thing counts nothing;
// "scores a point" after a count of players leaves the count.
TEST(SettingNumbers, ClockTimesScalesAndSizesOfThings) {
    const ReplyCase cases[] = {
        {"At the 9 o'clock class, 6 pupils timed a sprint: 14.2, 15.1, 13.8, 14.9, 15.4, 14.0 seconds. Find the "
         "sample standard deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[14.2,15.1,13.8,14.9,15.4,14.0]})"},
        {"On a 7-point rating scale, guests gave 6, 5, 7, 4, 6. Find the median.", "SOLVED", "median",
         R"({"x":[6,5,7,4,6]})"},
        {"Our 3 bedroom flat used 310, 290, 335, 300 kWh in four months. Find the range.", "SOLVED", "range",
         R"({"x":[310,290,335,300]})"},
        {"Each of 4 players scores a point with probability 0.3. What is the probability that exactly 2 of them "
         "score a point?",
         "SOLVED", "binomial_exactly", R"({"n":4,"k":2,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "[4 marks]", "(2 marks)", "[Total: 10 marks]": the marks of a part of an
// exercise are no value and no list; a list in brackets, and points that are
// the data, are still read.
TEST(SettingNumbers, MarksOfAPartAreNoValue) {
    const ReplyCase cases[] = {
        {"Q3 [4 marks] Cups are filled with a mean of 250 ml and a standard deviation of 4 ml, normally distributed. "
         "What is the probability that a cup holds less than 244 ml?",
         "SOLVED", "normal_probability_below", R"({"x":244,"mu":250,"sigma":4})"},
        {"Part (b) (2 marks): find the median of 8, 3, 11, 5, 9.", "SOLVED", "median", R"({"x":[8,3,11,5,9]})"},
        {"Question 7 [Total: 10 marks]. A die is rolled 12 times. Find the probability of exactly 3 sixes if each "
         "roll gives a six with probability 1/6.",
         "SOLVED", "binomial_exactly", R"({"n":12,"k":3,"p":0.16666666666666666})"},
        {"[1 mark] Find the chi-square critical value for 5 degrees of freedom at the 5% level.", "SOLVED",
         "chi_square_critical_value", R"({"df":5,"alpha":0.05})"},
        {"Find the median of [4, 7, 9, 12].", "SOLVED", "median", R"({"x":"4, 7, 9, 12"})"},
        {"Find the median of the scores (4 points, 6 points, 9 points, 7 points).", "SOLVED", "median",
         R"({"x":[4,6,9,7]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "I took the bus 8 times.": a number of occasions after a noun that may
// name a thing counts the trials; "bus 42 times are ..." names the bus.
TEST(SettingNumbers, OccasionsAfterANamingNounAreACount) {
    const ReplyCase cases[] = {
        {"The bus is late with probability 0.25. I take the bus 8 times. What is the chance it is late exactly 2 "
         "times?",
         "SOLVED", "binomial_exactly", R"({"n":8,"k":2,"p":0.25})"},
        {"Journey times on bus 42 times are normal with mean 35 minutes and sd 4 minutes. What is the chance a trip "
         "takes more than 40 minutes?",
         "SOLVED", "normal_probability_above", R"({"x":40,"mu":35,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "at the cooling plant 4", "at pumping station 11": one word saying which
// kind of place may stand between the preposition and the naming noun;
// "line 3 gives: ..." names the line whose values follow.
TEST(SettingNumbers, NamingNounAfterAWordOfItsKind) {
    const ReplyCase cases[] = {
        {"Two fans run in parallel at the cooling plant 4. Fan A has reliability 0.92 and fan B 0.88. Find the "
         "reliability of the pair.",
         "SOLVED", "parallel_system_reliability", R"({"r":[0.92,0.88]})"},
        {"A sample of 6 bags from line 3 gives: 50.2, 49.8, 50.5, 49.9, 50.1, 50.4. Test whether the mean is 50 g "
         "with a t-test at the 5% level.",
         "SOLVED", "t_test_one_sample", R"({"x":[50.2,49.8,50.5,49.9,50.1,50.4],"mu0":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "times for the 1500 m are normal ...": a distance after "the" names the
// race whose times are the values; a distance of road beside speeds stays.
TEST(SettingNumbers, RaceNamedByItsDistance) {
    const ReplyCase cases[] = {
        {"Times for the 1500 m at the school sports day are normal with mean 6 minutes and sd 0.5 minutes. What "
         "proportion of pupils take longer than 7 minutes?",
         "SOLVED", "normal_probability_above", R"({"x":7,"mu":6,"sigma":0.5})"},
        {"Runners in the 800 m at the club finish in a normally distributed time with mean 150 s and sd 10 s. What "
         "proportion take more than 165 s?",
         "SOLVED", "normal_probability_above", R"({"x":165,"mu":150,"sigma":10})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Within the 400 m of road, speeds are normal with mean 50 km/h and sd 5 km/h. What share of "
                      "cars go faster than 60 km/h?");
}

// "Midterm 3, 2024:", "(Test 2, 2025)": a year after the number of a course
// item dates it; a run of numbers after the noun is still read as values.
TEST(SettingNumbers, YearDatingANumberedItem) {
    const ReplyCase cases[] = {
        {"Midterm 3, 2024: find the median of 12, 15, 11, 19, 14.", "SOLVED", "median", R"({"x":[12,15,11,19,14]})"},
        {"Q4 (Test 1, 2023). Use the Kruskal-Wallis test on Site 1: 4.1, 3.8, 4.4; Site 2: 5.0, 5.3, 4.9; Site 3: "
         "4.6, 4.2, 4.8.",
         "SOLVED", "kruskal_wallis", R"({"g1":[4.1,3.8,4.4],"g2":[5.0,5.3,4.9],"g3":[4.6,4.2,4.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Grade 3, 2019, 2020: find the median of 12, 15, 11, 19, 14.");
}

// "due 3/14", "due 11/2/2025": a day and month with slashes after a word
// that dates a piece of work, and "Problem set 2" heading an exercise, count
// nothing; "18/20" after no such word is still a count of a total.
TEST(SettingNumbers, SlashDatesAndTwoWordItemsOfACourse) {
    const ReplyCase cases[] = {
        {"Problem set 2, MATH 150 (section 7), due 3/14: find the critical z value for a left-tailed test at the 1% "
         "significance level.",
         "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"Lab 6 worksheet, ECON 201, due 11/2/2025: find the critical z value for a two-tailed test at the 10% "
         "significance level.",
         "SOLVED", "z_critical_value", R"({"alpha":0.1,"tails":"two-tailed"})"},
        {"Wilson interval for 18/20 successes at 95% confidence.", "SOLVED", "wilson_interval",
         R"({"x":18,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "2 groups of 40", "Groups: 2", "two treatment arms": how many groups there
// are is no size per group; the size said after "of" or "per group" stays.
TEST(SettingNumbers, CountOfGroupsIsNoSizePerGroup) {
    const ReplyCase cases[] = {
        {"Trial plan:\nEffect size d\t0.45\nGroups\t2\nalpha\t0.05\nWhat power does a two-sample z test give?",
         "NEEDS_INPUT", "power_two_sample_z", R"({"d":0.45,"alpha":0.05})"},
        {"Power of a two-sample z test for 2 treatment groups of 35, effect size 0.4, alpha 0.05", "SOLVED",
         "power_two_sample_z", R"({"d":0.4,"n":35,"alpha":0.05})"},
        {"Power of a two-sample z test with effect size 0.4, alpha 0.05 and 35 per group; groups: 2", "SOLVED",
         "power_two_sample_z", R"({"d":0.4,"n":35,"alpha":0.05})"},
        // Near misses: the size of the groups, said after "of" or as "per group", is read.
        {"Power of a two-sample z test, effect size 0.4, alpha 0.05, in groups of 35", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":35,"alpha":0.05})"},
        {"Power of a two-sample z test, effect size 0.4, alpha 0.05, 6 per group", "SOLVED", "power_two_sample_z",
         R"({"d":0.4,"n":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers of an exercise's setting: house numbers before a street's name, a
// year between the commas of a heading, what a part is worth, the number
// opening the exercise, labels joined by a dash or after a course's number,
// dotted item numbers in lower case, machines named by a number. A count of
// things, a year-sized count in the body and a decimal value stay values.
TEST(SettingNumbers, NumbersOfAnExercisesSetting) {
    const ReplyCase cases[] = {
        {"The bakery at 112 King Street sold 45, 52, 38, 61 and 49 loaves on five days. Find the mean.", "SOLVED",
         "mean", R"({"x":[45,52,38,61,49]})"},
        {"Exercise 4. The nurses of the clinic on 9 Baker Lane worked these overtime hours last month: 5, 8, 3, 10, 7. "
         "What is the median?",
         "SOLVED", "median", R"({"x":[5,8,3,10,7]})"},
        {"Customers come into the cafe at 27 Harbour Rd at an average rate of 4.5 per ten minutes. Find the "
         "probability that at most 2 come in during ten minutes.",
         "SOLVED", "poisson_at_most", R"({"lam":4.5,"k":2})"},
        {"Final Exam, 2021, Question 5: the masses of five eggs were 61, 58, 64, 60, 57 g. Find the median.", "SOLVED",
         "median", R"({"x":[61,58,64,60,57]})"},
        {"Biology 110, Practical 3, 2019: snail masses (g) 4.2, 5.1, 3.8, 4.9, 5.5. Find the sample variance.",
         "SOLVED", "sample_variance", R"({"x":[4.2,5.1,3.8,4.9,5.5]})"},
        {"Question 3 [5 marks]. A sample of 25 bolts has mean length 50.2 mm and standard deviation 0.8 mm. Construct "
         "a 95% confidence interval for the mean length.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":50.2,"s":0.8,"n":25,"confidence":0.95})"},
        {"4. (6 points) Lap times (s): 61.2, 59.8, 60.5, 62.1, 60.9. Compute the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[61.2,59.8,60.5,62.1,60.9]})"},
        {"7) The heights (cm) of six plants were 31, 26, 35, 29, 24, 30. Find the median.", "SOLVED", "median",
         R"({"x":[31,26,35,29,24,30]})"},
        {"ECON 210 HW 7 - Q2(a). The costs of five repairs were 230, 310, 275, 190, 260 dollars. Find the median cost.",
         "SOLVED", "median", R"({"x":[230,310,275,190,260]})"},
        {"Assignment 3 - Question 2(b): In a sample of 400 voters, 172 support the bypass. Construct a 90% confidence "
         "interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":172,"n":400,"confidence":0.9})"},
        {"Business Statistics 1 - Tutorial sheet 4, Question 3. A fair coin is tossed 12 times. What is the "
         "probability of at most 4 heads?",
         "SOLVED", "binomial_at_most", R"({"n":12,"k":4,"p":0.5})"},
        {"Statistics for Engineers (ENG 2B), Tutorial 6, Problem 1. A conveyor fails at a constant rate of 0.002 per "
         "hour. Find the probability that it runs for 500 hours without failing.",
         "SOLVED", "exponential_reliability", R"({"t":500,"rate":0.002})"},
        {"Revision sheet, question 2.11. Compute the sample variance of these lap times (s): 61.2, 59.8, 60.5, 62.1, "
         "60.9.",
         "SOLVED", "sample_variance", R"({"x":[61.2,59.8,60.5,62.1,60.9]})"},
        {"from my workbook, problem 3.2: the ages of six volunteers were 23, 31, 27, 45, 38, 29. Find the median age.",
         "SOLVED", "median", R"({"x":[23,31,27,45,38,29]})"},
        {"Fill weights (g) from filler 3 were 498, 502, 500, 497, 503, 501. Find the sample standard deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[498,502,500,497,503,501]})"},
        {"Shaft diameters from lathe 7 (mm): 25.02, 24.98, 25.05, 25.01, 24.97. Find the median.", "SOLVED", "median",
         R"({"x":[25.02,24.98,25.05,25.01,24.97]})"},
        // Near misses: a year-sized count in the body and a decimal opening the question are values.
        {"Of 2021 voters polled, 1100 said yes. Construct a 95% confidence interval for the proportion who say yes.",
         "SOLVED", "ci_proportion", R"({"x":1100,"n":2021,"confidence":0.95})"},
        {"4.5, 3.2, 5.1 and 4.8 minutes were the waits. Find the mean wait.", "SOLVED", "mean",
         R"({"x":[4.5,3.2,5.1,4.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near misses: a count before words in capitals that name no street, and
    // the points a value is weighted by, stay numbers to read.
    expect_not_solved("The 40 Elm Trees in the park have heights 12, 15, 11 and 14 m. Find the mean height.");
}

// Places named by a letter code ("Room G.07", "Bed C-4"), times of day
// ("7:00", "2 pm"), school years and seasons over two calendar years
// ("2022/23"), an opening item with its part ("2(b)(i)", "4.2(c)") and short
// item words ("Ex 4.18") say where and when, not what was measured. A code
// heading values, and a ratio written with colons, stay data.
TEST(SettingNumbers, CodedPlacesTimesOfDayAndSchoolYears) {
    const ReplyCase cases[] = {
        {"Tutorial 3, Room G.07. Each of 25 printers in the library jams on a given day with probability 0.08, "
         "independently. Find the probability that at least 4 jam.",
         "SOLVED", "binomial_at_least", R"({"n":25,"k":4,"p":0.08})"},
        {"Patients in Bed C-4 wait a normally distributed time with mean 30 minutes and standard deviation 6 minutes. "
         "Find the probability a wait is over 40 minutes.",
         "SOLVED", "normal_probability_above", R"({"x":40,"mu":30,"sigma":6})"},
        {"Between 7:00 and 8:00 am a bakery serves customers at an average rate of 9 per hour. Find the probability "
         "that exactly 6 come in during that hour.",
         "SOLVED", "poisson_exactly", R"({"lam":9,"k":6})"},
        {"The bus left at 8:15 on each of five days; the numbers on board were 31, 28, 35, 40, 26. Find the mean.",
         "SOLVED", "mean", R"({"x":[31,28,35,40,26]})"},
        {"Worksheet 5 (2022/23). Daily rainfall (mm): 3, 0, 12, 5, 7, 1, 9. Find the median.", "SOLVED", "median",
         R"({"x":[3,0,12,5,7,1,9]})"},
        {"Netball league, season 2019/2020: goals per match were 41, 38, 45, 50, 36. Find the sample standard "
         "deviation.",
         "SOLVED", "sample_standard_deviation", R"({"x":[41,38,45,50,36]})"},
        {"2(b)(i) A fair coin is tossed 10 times. Find the probability of at most 3 heads.", "SOLVED",
         "binomial_at_most", R"({"n":10,"k":3,"p":0.5})"},
        {"4.2(c) Find the mean of 12, 15, 11, 18.", "SOLVED", "mean", R"({"x":[12,15,11,18]})"},
        {"A crate in Storeroom 6 holds 15 bulbs, 4 of them broken. A porter takes 3 bulbs at random. Find the "
         "probability that exactly 1 is broken.",
         "SOLVED", "hypergeometric_probability", R"({"N":15,"K":4,"n":3,"k":1})"},
        {"Ex 4.18. A sample of 20 bolts had mean length 30.2 mm and standard deviation 0.4 mm. Find a 95% confidence "
         "interval for the mean.",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":30.2,"s":0.4,"n":20,"confidence":0.95})"},
        // Near misses: values headed by a coded place, and a ratio of colons.
        {"Room B.204: 41, 44, 39, 47. Find the mean.", "SOLVED", "mean", R"({"x":[41,44,39,47]})"},
        {"A cross gave 290, 95, 101 and 34 seeds. Test whether they fit a 9:3:3:1 ratio.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[290,95,101,34],"proportions":[9,3,3,1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The size of a body or place ("a depot with 60 drivers", "a village of 900
// people"), the distance to a place ("7 miles from the coast", "30 km
// away") and the price of taking part ("costs 50p a go") tell the scene once
// every needed value is placed, as do a size each part shares ("each 8 km
// long") and a time or year opening the question ("since 9:15", "In 2021
// three ..."); a price is never a count. Near misses: a size a capability still
// needs is its value, and a distance or price held against a bound is asked about.
TEST(SettingNumbers, SizeDistanceAndPriceOfTheScene) {
    const ReplyCase cases[] = {
        {"A taxi depot with 60 drivers gets on average 4 lost-property reports a week. Find the probability of exactly "
         "2 reports next week.",
         "SOLVED", "poisson_exactly", R"({"lam":4,"k":2})"},
        {"A weather mast 7 miles from the coast logged wind speeds (knots) of 14, 18, 11, 20, 16. Find the sample "
         "variance.",
         "SOLVED", "sample_variance", R"({"x":[14,18,11,20,16]})"},
        {"At a fete a tombola costs 50p a go. The prize X in pounds takes the values 0, 1, 5 with probabilities 0.8, "
         "0.15, 0.05. Find E(X).",
         "SOLVED", "discrete_random_variable", R"({"x":[0,1,5],"p":[0.8,0.15,0.05]})"},
        {"In 2021 three villages, each with about 700 people, were asked about broadband. In village A 84 of 150 had it; "
         "in village B 66 of 140 had it. Test whether the two proportions differ.",
         "SOLVED", "two_proportion_z_test", R"({"x1":84,"n1":150,"x2":66,"n2":140,"alternative":"two-sided"})"},
        {"A cleaner, at work since 6:30, timed 6 rooms (minutes): 12, 15, 11, 14, 13, 16. Find the median.", "SOLVED",
         "median", R"({"x":[12,15,11,14,13,16]})"},
        {"Three hikes, each 8 km long, were walked at 4, 5 and 6 km/h. Find the average speed with the harmonic mean.",
         "SOLVED", "harmonic_mean", R"({"x":[4,5,6]})"},
        // A price counts nothing, so it is no sample size either.
        {"Bus tickets cost £3 each. Journey times are normal with mean 40 minutes and standard deviation 5 minutes. "
         "Find the probability that a journey takes longer than 48 minutes.",
         "SOLVED", "normal_probability_above", R"({"x":48,"mu":40,"sigma":5})"},
        // Needed still: the club's size is the number of trials.
        {"A club with 40 members finds each turns up with probability 0.7. Find the probability that at least 30 turn up.",
         "SOLVED", "binomial_at_least", R"({"n":40,"k":30,"p":0.7})"},
        // Held against a bound: the distance asked about.
        {"Delivery distances are normal with mean 12 km and standard deviation 3 km. Find the probability that a "
         "delivery is more than 15 km from the depot.",
         "SOLVED", "normal_probability_above", R"({"x":15,"mu":12,"sigma":3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Tutor sheet 3.", "Practice paper 2:": a short first sentence that an item
// of a course and its number close heads the exercise. Near miss: values
// running on after the item's noun are the data.
TEST(SettingNumbers, ShortHeadingClosedByACourseItem) {
    const ReplyCase cases[] = {
        {"Tutor sheet 4. The heights (cm) of 7 seedlings were 12, 15, 9, 14, 11, 16, 13. Find the median.", "SOLVED",
         "median", R"({"x":[12,15,9,14,11,16,13]})"},
        {"Practice paper 2: The masses (g) were 101, 98, 103, 99, 100. Find the sample standard deviation.", "SOLVED",
         "sample_standard_deviation", R"({"x":[101,98,103,99,100]})"},
        {"Range of set 8 3 5 9.", "SOLVED", "range", R"({"x":[8,3,5,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
