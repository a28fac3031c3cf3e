// How the question reader reads labelled values: numbered and named runs, rows
// labelled by a word, and labels that name a list without adding a value.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "the upper and lower limits please: mean 48.2, SD 6.1": a colon after the
// words of the request ends the context of the value labelled after it; a
// result named right before the colon still labels it.
TEST(LabelledValues, ARequestBeforeAColonLabelsNoValue) {
    const ReplyCase cases[] = {
        {"I only need the lower and upper limits: mean resting pulse 68.4 bpm, SD 7.2, n = 30 adults, 90% confidence, "
         "t-interval",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":68.4,"s":7.2,"n":30,"confidence":0.9})"},
        {"what I need is the 95% confidence interval: average 12.5, SD 2, 25 readings, t-interval", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":12.5,"s":2,"n":25,"confidence":0.95})"},
        // Unchanged: the value right after "lower limit:" is a result, not the mean.
        {"95% t-interval, lower limit: 66.1, SD 7.2, n = 30", "NEEDS_INPUT", "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "when sigma is known: sample mean 3.75, ...": a label after the colon that
// says all of an input's meaning names its number; the words heading the
// list before the colon ("sigma is known") do not pull it to sigma. A value
// right after such a heading still belongs to it.
TEST(LabelledValues, AHeadingColonDoesNotNameTheLabelledValues) {
    const ReplyCase cases[] = {
        {"90% interval for the mean when sigma is known: sample mean 12.4, population sd 2.2, sample size 30", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":12.4,"sigma":2.2,"n":30,"confidence":0.9})"},
        {"Mean interval, population sd known: sample mean 7.1, sample size 45, population sd 1.5, 95% level", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":7.1,"sigma":1.5,"n":45,"confidence":0.95})"},
        {"Known sigma: 2.2. Sample mean 12.4, n = 30, 90% confidence interval for the mean.", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":12.4,"sigma":2.2,"n":30,"confidence":0.9})"},
        {"Two-sample t test. Group 1: sample mean 5.2, sample sd 1.1, n 20; group 2: sample mean 4.6, sample sd 1.3, n 22.",
         "NEEDS_INPUT", "t_test_summary_statistics", R"({"m1":5.2,"s1":1.1,"n1":20,"m2":4.6,"s2":1.3,"n2":22})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "avrage 14.2, standard devation 0.8": the usual slips in the words a
// summary is labelled by still label its values; with no "known", the
// t-interval reads them. Spelt right, the reading is the same.
TEST(LabelledValues, MisspeltSummaryLabelsStillLabel) {
    const ReplyCase cases[] = {
        {"Confidence interval for the mean at 90%: sample of 25 runs, avrage 14.2 s, standard devation 0.8 s", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":14.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"Confidence interval for the mean at 90%: sample of 25 runs, average 14.2 s, standard deviation 0.8 s", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":14.2,"s":0.8,"n":25,"confidence":0.9})"},
        {"A sample of 20 jars had an averge weight of 412.5 g with a standerd deviation of 6.2 g. 95% confidence interval for the mean?",
         "SOLVED", "ci_mean_t_summary", R"({"xbar":412.5,"s":6.2,"n":20,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One value after each of the numbers 1), 2), 3), ... is one list; several
// values after each number are lists of their own, as before.
TEST(LabelledValues, NumberedSingleValues) {
    const ReplyCase cases[] = {
        {"Rainfall in mm for 5 months: 1) 64  2) 81  3) 57  4) 42  5) 38. What is the mean monthly rainfall?",
         "SOLVED", "mean", R"({"x":[64,81,57,42,38]})"},
        {"1) 14 16 15, 2) 10 20 12, 3) 11 13 9: one-way ANOVA", "SOLVED", "one_way_anova",
         R"({"g1":[14,16,15],"g2":[10,20,12],"g3":[11,13,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values after labels numbered 1, 2, 3, ... in turn are the one list the
// capability needs, a second list it may go without left out ("face 6: 17"
// are the counts observed, with no shares given); where it needs two lists,
// one numbered run is neither.
TEST(LabelledValues, NumberedLabelsGiveTheListNeeded) {
    const ReplyCase cases[] = {
        {"A spinner was spun 150 times: side 1: 28, side 2: 35, side 3: 31, side 4: 24, side 5: 32. Test whether the "
         "spinner is fair.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[28,35,31,24,32]})"},
        {"Question 2(b) [Chapter 7, Section 3] A die is thrown 90 times: face 1: 12, face 2: 18, face 3: 14, face 4: 16, face "
         "5: 11, face 6: 19. Test whether the die is fair.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[12,18,14,16,11,19]})"},
        {"Welch t test on lane 1: 12, lane 2: 15, lane 3: 11, lane 4: 14.", "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The word right before each of two lists says which is which ("values ...
// freqs ...", "frequencies ... for values ..."), whatever words stand further
// back; two lists with no such word, or the same word twice, stay open.
TEST(LabelledValues, ListsToldByTheWordBeforeThem) {
    const ReplyCase cases[] = {
        {"frequency table values 5 10 15 20 freqs 4 6 7 3: mean and standard deviation", "SOLVED",
         "frequency_table_statistics", R"({"x":[5,10,15,20],"f":[4,6,7,3]})"},
        {"frequency table: frequencies 4 6 7 3 for values 5 10 15 20, mean and standard deviation", "SOLVED",
         "frequency_table_statistics", R"({"x":[5,10,15,20],"f":[4,6,7,3]})"},
        {"weighted mean, values 3.5 4.0 2.5 weights 2 5 3", "SOLVED", "weighted_mean",
         R"({"x":[3.5,4.0,2.5],"w":[2,5,3]})"},
        {"frequency table 5 10 15 20 and 4 6 7 3, mean and standard deviation", "NEEDS_INPUT",
         "frequency_table_statistics", nullptr},
        {"frequency table values 5 10 15 20 values 4 6 7 3, mean and standard deviation", "NEEDS_INPUT",
         "frequency_table_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "essay 70, lab 85, exam 62": lower-case words, one value after each, say
// whose value is whose, as names do; the values are the list. Words that
// name a statistic state a summary instead.
TEST(LabelledValues, LowerCaseLabelledValues) {
    const ReplyCase cases[] = {
        {"My scores: essay 70, lab 85, exam 62. What is my mean score?", "SOLVED", "mean", R"({"x":[70,85,62]})"},
        {"Spending this month: rent 950, food 420, bills 210 and travel 130. What's my average spend?", "SOLVED",
         "mean", R"({"x":[950,420,210,130]})"},
        {"My marks: essay 70, lab 85, exam 62, with weights 1, 1 and 3. What is my weighted average?", "SOLVED",
         "weighted_mean", R"({"x":[70,85,62],"w":[1,1,3]})"},
        {"normal probability between 1.5 and 2.5, mean 2.1, sd 0.4", "SOLVED", "normal_probability_between",
         R"({"a":1.5,"b":2.5,"mu":2.1,"sigma":0.4})"},
        {"Requests by genre: jazz 40, folk 31, soul 45 and blues 24. Chi-square test whether the four genres are equally popular.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[40,31,45,24]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // a label said twice is a numbered item, not a name of one value
    const json::Value r = answer_question(statistics_model(), "week 3, week 5, week 9: what is the mean?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// "A = [...], B = [...]", "x1 = [...], x2 = [...]": names set before two or
// more lists of a capability of several lists name its groups in order.
TEST(LabelledValues, NamedBracketListsAreTheGroups) {
    const ReplyCase cases[] = {
        {"Bartlett test, A = [3.2, 3.8, 2.9, 3.5], B = [4.1, 2.2, 5.0, 3.3]", "SOLVED", "bartlett_test",
         R"({"g1":[3.2,3.8,2.9,3.5],"g2":[4.1,2.2,5.0,3.3]})"},
        {"Effect size (Cohen's d) of x1 = [14, 17, 15, 19] against x2 = [11, 12, 10, 13, 12]", "SOLVED", "cohens_d",
         R"({"x":[14,17,15,19],"y":[11,12,10,13,12]})"},
        {"One-way ANOVA on A = [7, 9, 8, 6], B = [10, 12, 11, 13], C = [8, 8, 9, 7]. F and p?", "SOLVED",
         "one_way_anova", R"({"g1":[7,9,8,6],"g2":[10,12,11,13],"g3":[8,8,9,7]})"},
        // Which list is the observed counts is not told by letters alone.
        {"p = [0.25, 0.25, 0.5], O = [31, 22, 47]; chi-square goodness-of-fit test", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "O 102, A 108, B 29, AB 11": capital letters before counts name the
// categories of a goodness of fit, as words would.
TEST(LabelledValues, CapitalLettersNameCategoriesOfCounts) {
    const ReplyCase cases[] = {
        {"Grades are expected as A 20%, B 30%, C 30%, D 20%. This class got A 9, B 14, C 19, D 8. Goodness of fit "
         "test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[9,14,19,8],"proportions":[0.2,0.3,0.3,0.2]})"},
        // Words name them as before.
        {"Chi-square goodness of fit test: red 31, blue 22, green 27.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[31,22,27]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "judge 1 7 5 6 judge 2 8 6 7 ...": rows numbered by a repeated word open
// one after another with no mark between them; the first number may be said
// as a word ("person one ..."). A repeated word after a value that numbers
// nothing from 1 is no row label, and a numbering with a gap is no table.
TEST(LabelledValues, RowsNumberedWithoutMarks) {
    const ReplyCase cases[] = {
        {"friedman test, five tasters scoring three sauces taster 1 6 8 7 taster 2 5 7 6 taster 3 7 9 8 taster 4 4 "
         "6 5 taster 5 6 7 7",
         "SOLVED", "friedman_test", R"({"data":[[6,8,7],[5,7,6],[7,9,8],[4,6,5],[6,7,7]]})"},
        {"cronbach alpha three items answered by four students student one two three three student two four five "
         "four student three one two two student four five four five",
         "SOLVED", "cronbach_alpha", R"({"data":[[2,3,3],[4,5,4],[1,2,2],[5,4,5]]})"},
        {"randomised block anova for four diets tried on three litters litter one thirty one twenty eight thirty "
         "four twenty nine litter two thirty three thirty thirty six thirty two litter three twenty seven twenty "
         "five thirty one twenty six",
         "SOLVED", "randomized_block_anova", R"({"data":[[31,28,34,29],[33,30,36,32],[27,25,31,26]]})"},
        // Punctuated rows keep their reading.
        {"Friedman test. Judge 1 rated 6, 4, 5; judge 2 rated 7, 5, 5; judge 3 rated 8, 4, 6.", "SOLVED",
         "friedman_test", R"({"data":[[6,4,5],[7,5,5],[8,4,6]]})"},
        // "taster 3" does not follow "taster 1": no numbering, no table.
        {"friedman test, tasters scoring three sauces taster 1 6 8 7 taster 3 5 7 6 taster 4 7 9 8", "NEEDS_INPUT",
         "friedman_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "sign test before and after the course, marks before 55 ... after 58 ...":
// the time word nearest a list labels it, though the setting names both
// times; lists with no time word of their own leave the side open.
TEST(LabelledValues, NearestTimeWordLabelsAList) {
    const ReplyCase cases[] = {
        {"sign test before and after the course, marks before 55 61 48 70 66 59 after 58 65 47 74 70 63 did marks "
         "go up",
         "SOLVED", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63],"alternative":"less"})"},
        {"sign test before and after the course, marks after 55 61 48 70 66 59 before 58 65 47 74 70 63 did marks "
         "go up",
         "SOLVED", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63],"alternative":"greater"})"},
        {"sign test before and after the course, marks 55 61 48 70 66 59 and 58 65 47 74 70 63 did marks go up",
         "NEEDS_INPUT", "sign_test", R"({"x":[55,61,48,70,66,59],"y":[58,65,47,74,70,63]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "55 were white, 38 brown and 27 rye": a verb between a count and its
// category still makes a count per category; shares of the whole a few words
// apart in one clause are the expected split. Shares that do not make up the
// whole are no split, and weights written apart stay as they were.
TEST(LabelledValues, CountsAndSharesPerCategoryInSentences) {
    const ReplyCase cases[] = {
        {"A bakery says 40% of its loaves are white, 35% brown and 25% rye. Of 120 loaves we bought, 55 were white, "
         "38 brown and 27 rye. Use a chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[55,38,27],"proportions":[0.4,0.35,0.25]})"},
        {"A seed mix is sold as 50% of seeds clover, 30% rye grass and 20% fescue. In a tray of 90 seedlings, 41 are "
         "clover, 30 are rye grass and 19 are fescue. Chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[41,30,19],"proportions":[0.5,0.3,0.2]})"},
        {"In a tray of 90 seedlings, 41 clover, 30 rye grass and 19 fescue. Chi-square goodness-of-fit test for equal "
         "shares.",
         nullptr, "chi_square_goodness_of_fit", R"({"observed":[41,30,19]})"},
        {"A bakery says 40% of its loaves are white, 35% brown and 20% rye. Of 120 loaves we bought, 55 were white, "
         "38 brown and 27 rye. Use a chi-square goodness-of-fit test.",
         "NEEDS_INPUT", "chi_square_goodness_of_fit", nullptr},
        {"A bakery says its loaves are 40% white, 35% brown and 25% rye. We bought 55 white, 38 brown and 27 rye. "
         "Chi-square goodness-of-fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[55,38,27],"proportions":[0.4,0.35,0.25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Days of the week come round again over several weeks: "Mon 6, ..., Fri 8,
// Mon 4, ..." is one run of one value a day. Other names said twice still
// stop the run.
TEST(LabelledValues, WeekdaysRepeatedOverWeeks) {
    const ReplyCase cases[] = {
        {"A clinic checks 150 forms each day for errors. Forms with errors over two weeks: Mon 6, Tue 9, Wed 5, Thu 7, "
         "Fri 8, Mon 4, Tue 10, Wed 6, Thu 5, Fri 7. Give the p chart limits.",
         "SOLVED", "p_chart", R"({"defectives":[6,9,5,7,8,4,10,6,5,7],"n":150})"},
        {"Scratches counted on each day's first panel: Mon 3, Tue 5, Wed 2, Thu 4, Fri 6, Mon 3, Tue 1, Wed 4. c chart "
         "limits?",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4]})"},
        {"Ann 14, Ben 11, Ann 16, Cara 12. c chart limits for these defect counts?", "NEEDS_INPUT", "c_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists labelled "first" and "second" go to the inputs in that order,
// whatever other words stand near them.
TEST(LabelledValues, ListsLabelledByTheirOrdinals) {
    const ReplyCase cases[] = {
        {"What is the covariance of these paired values: first list 2, 4, 6, 8 and second list 5, 9, 12, 17?",
         "SOLVED", "covariance", R"({"x":[2,4,6,8],"y":[5,9,12,17]})"},
        {"What is the covariance of these paired values: second list 2, 4, 6, 8 and first list 5, 9, 12, 17?",
         "SOLVED", "covariance", R"({"x":[5,9,12,17],"y":[2,4,6,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A last clause that only labels runs of values ("s2 times 2 3 5 ...") is
// data, not the request; the test named before it is. Labels with no test
// named leave the request unsaid.
TEST(LabelledValues, ClausesThatOnlyLabelValues) {
    const ReplyCase cases[] = {
        {"log-rank: s1 times 4 7 9 12 15 events 1 0 1 1 0; s2 times 2 3 5 8 10 events 1 1 1 0 1", "SOLVED",
         "log_rank_test",
         R"({"times1":[4,7,9,12,15],"events1":[1,0,1,1,0],"times2":[2,3,5,8,10],"events2":[1,1,1,0,1]})"},
        {"welch: plant a 4 7 9 12 15; plant b 2 3 5 8 10", "SOLVED", "welch_t_test",
         R"({"x":[4,7,9,12,15],"y":[2,3,5,8,10]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const char* unsaid = "plant A: 4 7 9 12 15; plant B: 2 3 5 8 10";
    EXPECT_NE(answer_question(statistics_model(), unsaid).get("outcome").as_string(), "SOLVED") << unsaid;
}

// Terse questions label each value with a word before it ("mean 2.5",
// "shape 1.5"): a label of a value that went to an input asks for nothing.
// A request for a quantity no capability gives still stops the reading.
TEST(LabelledValues, LabelsOfPlacedValuesAskForNothing) {
    const ReplyCase cases[] = {
        {"poisson mean 2.5 prob exactly 1", "SOLVED", "poisson_exactly", R"({"lam":2.5,"k":1})"},
        {"weibull shape 1.5 scale 200 hours time 100 hours", "SOLVED", "weibull_reliability",
         R"({"beta":1.5,"eta":200,"t":100})"},
        {"cpk mean 20.1 sd 0.2 lsl 19.5 usl 20.8", "SOLVED", "process_capability",
         R"({"mu":20.1,"sigma":0.2,"lsl":19.5,"usl":20.8})"},
        {"poisson mean 2.5 events, each costs 4 dollars: expected cost?", "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        if (c.capability) expect_reply(c.question, c.outcome, c.capability, c.inputs);
        else EXPECT_NE(answer_question(statistics_model(), c.question).get("outcome").as_string(), "SOLVED") << c.question;
    }
}

// A word before a terse run of numbers parted by blanks alone ("control 12
// 15 11") labels that group as a word before a comma list does.
TEST(LabelledValues, LabelsOfRunsPartedByBlanks) {
    const ReplyCase cases[] = {
        {"welch t test between control 12 15 11 14 13 and treated 18 22 17 25 19", "SOLVED", "welch_t_test",
         R"({"x":[12,15,11,14,13],"y":[18,22,17,25,19]})"},
        {"kruskal wallis: control 4 6 5 7, diet 8 9 7 10, exercise 6 8 7 9", "SOLVED", "kruskal_wallis",
         R"({"g1":[4,6,5,7],"g2":[8,9,7,10],"g3":[6,8,7,9]})"},
        {"welch t test between control 12 15 11 14 13 and treated 18 22 17 25 19, what is the control cost?",
         "NEEDS_INPUT", "welch_t_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word that labels counts of totals ("counts: 18 of 90") assigns nothing,
// even when it is another capability's symbol; a 2 that counts the two
// groups before their summaries is no summary, while a third group is.
TEST(LabelledValues, WordsAndCountsThatOnlyIntroduceTheGroups) {
    const ReplyCase cases[] = {
        {"two-proportion z-test on the counts: 18 of 90 versus 30 of 95", "SOLVED", "two_proportion_z_test",
         R"({"x1":18,"n1":90,"x2":30,"n2":95})"},
        {"Our two branches: branch A mean 52.1, SD 4.3, 40 customers; branch B mean 49.8, SD 5.0, 36 customers. "
         "Pooled two-sample t-test from these summary statistics?",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":52.1,"s1":4.3,"n1":40,"m2":49.8,"s2":5.0,"n2":36,"variance":"pooled"})"},
        {"Our 2 branches: branch A mean 52.1, SD 4.3, 40 customers; branch B mean 49.8, SD 5.0, 36 customers; branch "
         "C mean 50.2, SD 4.1, 30 customers. Pooled two-sample t-test from these summary statistics?",
         "NEEDS_INPUT", "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Runs written with blanks after a word the question numbers 1, 2, ... (in
// digits or words): the number names the run and is none of its values.
TEST(LabelledValues, NumberedLabelsBeforeRunsWrittenWithBlanks) {
    const ReplyCase cases[] = {
        {"Kruskal-Wallis test: batch 1 5.1 5.4 4.9 5.2, batch 2 6.0 5.2 6.6 5.8, batch 3 4.8 5.0 5.5 5.1", "SOLVED",
         "kruskal_wallis", R"({"g1":[5.1,5.4,4.9,5.2],"g2":[6.0,5.2,6.6,5.8],"g3":[4.8,5.0,5.5,5.1]})"},
        {"exact Mann-Whitney test, sample one 3 8 5 9, sample two 7 12 10 11 13", "SOLVED", "mann_whitney_exact",
         R"({"x":[3,8,5,9],"y":[7,12,10,11,13]})"},
        // an ordinal before the word numbers the run already: a 1 and a 2
        // after it are the runs' first values, not their numbers
        {"spearman rank correlation, first taster 1 3 2 5 4, second taster 2 1 3 4 5", "SOLVED",
         "spearman_correlation", R"({"x":[1,3,2,5,4],"y":[2,1,3,4,5]})"},
        {"Spearman correlation: the first judge gave 1 3 2 5 4 and the second judge gave 2 1 3 4 5", "SOLVED",
         "spearman_correlation", R"({"x":[1,3,2,5,4],"y":[2,1,3,4,5]})"},
        // near miss: with no ordinal, the word numbered 1 and 2 still labels its runs
        {"spearman rank correlation, taster 1 3 2 5 4 1, taster 2 2 1 3 4 5", "SOLVED", "spearman_correlation",
         R"({"x":[3,2,5,4,1],"y":[2,1,3,4,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values each after a label numbered 1, 2, 3 in turn are one list in that
// order; labels out of turn are not read as one.
TEST(LabelledValues, ValuesAfterNumberedLabels) {
    const ReplyCase cases[] = {
        {"We inspect 60 bottles every shift. Leaking bottles were shift 1: 3, shift 2: 5, shift 3: 2, shift 4: 4, "
         "shift 5: 1. What are the p chart limits?",
         "SOLVED", "p_chart", R"({"defectives":[3,5,2,4,1],"n":60})"},
        {"We inspect 60 bottles every shift. Leaking bottles were shift 2: 3, shift 1: 5, shift 4: 2, shift 3: 4. "
         "What are the p chart limits?",
         "NEEDS_INPUT", "p_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A label before a list parted by blanks or semicolons names the whole list,
// even when the label is a symbol of another capability; lists numbered 1),
// 2), ... keep their numbers out of the values.
TEST(LabelledValues, LabelsAndNumbersBeforeLists) {
    const ReplyCase cases[] = {
        {"Sample variance of the readings r: 12 15 11 14 13", "SOLVED", "sample_variance", R"({"x":[12,15,11,14,13]})"},
        {"Welch t-test. a = 5.1 4.8 5.5 5.0 5.3; b = 4.2 4.6 4.1 4.4 4.0", "SOLVED", "welch_t_test",
         R"({"x":[5.1,4.8,5.5,5.0,5.3],"y":[4.2,4.6,4.1,4.4,4.0]})"},
        {"Kruskal-Wallis test. Site A: 4; 7; 5; 6. Site B: 9; 8; 11; 10. Site C: 3; 5; 4; 2.", "SOLVED",
         "kruskal_wallis", R"({"g1":[4,7,5,6],"g2":[9,8,11,10],"g3":[3,5,4,2]})"},
        {"One-way ANOVA on three groups: 1) 8 9 7 10, 2) 12 14 13 11, 3) 9 8 10 9", "SOLVED", "one_way_anova",
         R"({"g1":[8,9,7,10],"g2":[12,14,13,11],"g3":[9,8,10,9]})"},
        {"One-way ANOVA on three groups: 1) 8, 9, 7, 10 2) 12, 14, 13, 11 3) 9, 8, 10, 9", "SOLVED", "one_way_anova",
         R"({"g1":[8,9,7,10],"g2":[12,14,13,11],"g3":[9,8,10,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One value after each of several different capitalised names makes one
// list; names that are words of an input stay labels of single values.
TEST(LabelledValues, ValuesEachAfterTheirOwnName) {
    const ReplyCase cases[] = {
        {"Calls answered per day: Mon 52, Tue 47, Wed 61, Thu 55. Find the range.", "SOLVED", "range",
         R"({"x":[52,47,61,55]})"},
        {"Defects per batch: Jan 6; Feb 3; Mar 8; Apr 5; May 4. Build a c chart.", "SOLVED", "c_chart",
         R"({"counts":[6,3,8,5,4]})"},
        {"Goals this season: Ola 9, Piet 4, Rui 7, Sam 12. Sample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[9,4,7,12]})"},
        {"Mean 40, Sd 6, N 16. Find the 90% confidence interval for the mean.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":40,"s":6,"n":16,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts each after its category's name, with blanks between them or pasted
// as a sheet with a header line, are one list of observed counts; none is
// left out, the last included.
TEST(LabelledValues, NamedCountsWithoutMarksBetweenThem) {
    const ReplyCase cases[] = {
        {"Shift\tStoppages\nEarly\t12\nLate\t9\nNight\t17\nWeekend\t14\nare stoppages spread evenly? chi-square "
         "goodness of fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[12,9,17,14]})"},
        {"chi-square goodness of fit: north 31 south 22 east 27 west 40", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[31,22,27,40]})"},
        {"Chi-square goodness of fit for the sales: 18 apple, 25 pear, 21 plum and 16 cherry.", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[18,25,21,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Values numbered as items ("1. 138  2. 142 ...") are read without their
// item numbers; two numbered steps are no list of values.
TEST(LabelledValues, ValuesNumberedAsItems) {
    const ReplyCase cases[] = {
        {"Pulse after the climb: 1. 96  2. 104  3. 99  4. 110  5. 101. What is the median?", "SOLVED", "median",
         R"({"x":[96,104,99,110,101]})"},
        {"Fill weights in g: 1) 502.1 2) 499.8 3) 500.6 4) 501.2. Give the sample variance.", "SOLVED",
         "sample_variance", R"({"x":[502.1,499.8,500.6,501.2]})"},
        {"Cronbach's alpha for three items, one row per respondent: [4, 5, 4], [2, 3, 2], [5, 5, 4], [3, 3, 3]",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,5,4],[2,3,2],[5,5,4],[3,3,3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word with its unit after it names what was measured ("heights (cm)",
// "weight in kilos"), and "line 2:" labels the values after it: neither asks
// for another capability's result. A weighting said without a unit still does.
TEST(LabelledValues, MeasuredThingsAndNumberedLabelsAskForNothingElse) {
    const ReplyCase cases[] = {
        {"Run Bartlett's test on the bag weights (g) from our three packing lines: line 1: 250.3, 249.1, 251.0, 248.7; "
         "line 2: 252.4, 247.9, 250.8, 249.5; line 3: 250.1, 250.0, 249.8, 250.4",
         "SOLVED", "bartlett_test",
         R"({"g1":[250.3,249.1,251.0,248.7],"g2":[252.4,247.9,250.8,249.5],"g3":[250.1,250.0,249.8,250.4]})"},
        {"one-way ANOVA: does weight gain (kg) differ between feeds? Feed 1: 2.1, 2.6, 2.4; Feed 2: 3.0, 3.3, 2.9; "
         "Feed 3: 2.2, 2.0, 2.5",
         "SOLVED", "one_way_anova", R"({"g1":[2.1,2.6,2.4],"g2":[3.0,3.3,2.9],"g3":[2.2,2.0,2.5]})"},
        {"weighted mean of 70, 80, 90 with weights 1, 2, 3", "SOLVED", "weighted_mean",
         R"({"x":[70,80,90],"w":[1,2,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A word numbered twice over ("line 1 ... line 2") names the user's groups.
TEST(LabelledValues, NumberedGroupsNameNoOtherCapability) {
    const ReplyCase cases[] = {
        {"Line 1 made 1,200 parts with 30 defective; line 2 made 1,500 with 24 defective. Is line 1's defect rate "
         "higher than line 2's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":30,"n1":1200,"x2":24,"n2":1500,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts named one by one: a name of two words, and "times" said of every
// count; "times" said of the first alone leaves the list unsure.
TEST(LabelledValues, LongerNamesAndTimes) {
    const ReplyCase cases[] = {
        {"Goodness of fit: sandwich orders were egg mayo 31, ham salad 27, cheese 40 and tuna 22. Are the four "
         "fillings equally popular?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[31,27,40,22]})"},
        {"Goodness of fit test: the spinner stopped on red 12 times, blue 15 times, green 9 times and yellow 14 times.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[12,15,9,14]})"},
        {"Goodness of fit test: the spinner stopped on red 12 times, blue 15, green 9 and yellow 14.", "NEEDS_INPUT",
         "chi_square_goodness_of_fit", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "44 referrals from GPs, 31 from the hospital, ...", "30 in the morning":
// a category said after a preposition names each count as one said after
// the number does. A number after the preposition ("40 patients from 3
// wards") is no category.
TEST(LabelledValues, CategoryAfterAPreposition) {
    const ReplyCase cases[] = {
        {"The clinic saw 44 referrals from GPs, 31 from the hospital, 15 from schools and 10 from self-referral. The "
         "service expected shares of 40%, 30%, 20% and 10%. Do the referrals fit the expected split?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[44,31,15,10],"proportions":[0.4,0.3,0.2,0.1]})"},
        {"We counted 30 cars in the morning, 45 in the afternoon and 25 in the evening. Are the cars spread evenly "
         "over the day? Use a chi-square goodness of fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,45,25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("We had 40 patients from 3 wards and 12 from 2 clinics. Do the numbers fit a chi-square "
                        "goodness of fit?");
}

}  // namespace
}  // namespace qv::stats
