// How the question reader reads tables: pasted tables and their line breaks,
// rows in brackets or told in sentences, and the cells of paired answers.
#include <vector>

#include "ask_cases.h"

namespace qv::stats {
namespace {

// Grouped data pasted as classes beside their counts: each class stands for
// its midpoint, and the column headed by the units counted ("Pupils") is the
// frequencies. Bands beside measures label their rows.
TEST(Tables, ClassesOfGroupedDataBesideTheirCounts) {
    const ReplyCase cases[] = {
        {"Class | Pupils\n0-9 | 5\n10-19 | 11\n20-29 | 8\n30-39 | 4\nMean and standard deviation of this frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[4.5,14.5,24.5,34.5],"f":[5,11,8,4]})"},
        {"Weight (g)\tFrequency\n100-110\t6\n110-120\t13\n120-130\t9\nMean and SD from the frequency table.", "SOLVED",
         "frequency_table_statistics", R"({"x":[105,115,125],"f":[6,13,9]})"},
        {"Age band | Spend\n18-24 | 41.5\n25-34 | 52.0\n35-44 | 47.5\nWhat is the median spend?", "SOLVED",
         "median", R"({"x":[41.5,52.0,47.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two lists, one headed by how many of the units were counted ("Number of
// shifts", "Number of games") beside evenly spaced values: the whole counts are
// the frequencies, whichever comes first; of two such headings, the evenly
// spaced one holds the values.
TEST(Tables, CountsHeadedByHowManyOfTheUnits) {
    const ReplyCase cases[] = {
        {"Complaints: 0, 1, 2, 3, 4, 5\nNumber of shifts: 9, 15, 12, 8, 4, 2\nFind the mean and standard deviation of the "
         "complaints per shift.",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3,4,5],"f":[9,15,12,8,4,2]})"},
        {"Number of games: 6, 11, 9, 5, 1\nGoals per game: 0, 1, 2, 3, 4\nMean and standard deviation from this frequency "
         "table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3,4],"f":[6,11,9,5,1]})"},
        {"Number of children: 0, 1, 2, 3\nNumber of families: 5, 9, 12, 4\nMean and standard deviation of the frequency "
         "table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[5,9,12,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Tables pasted from a spreadsheet with a European decimal comma, a row and
// a column of totals labelled as such, and units in square brackets.
TEST(Tables, SpreadsheetHabitsInPastedTables) {
    const ReplyCase cases[] = {
        {"Dose;Response\n10;4,1\n20;5,3\n30;6,2\n40;7,8\n50;8,6\nFit the least squares line of response on dose.", "SOLVED",
         "simple_linear_regression", R"({"x":[10,20,30,40,50],"y":[4.1,5.3,6.2,7.8,8.6]})"},
        {"Site | Nested | Not nested | Row total\nCliff | 18 | 12 | 30\nDune | 9 | 21 | 30\nMarsh | 14 | 16 | 30\nColumn "
         "total | 41 | 49 | 90\nChi-square test of independence please.",
         "SOLVED", "chi_square_independence", R"({"table":[[18,12],[9,21],[14,16]]})"},
        {"Speed [km/h]\tStopping distance [m]\n32.5\t12.1\n48.2\t21.4\n64.7\t35.0\n80.1\t52.3\nPearson correlation?",
         "SOLVED", "pearson_correlation", R"({"x":[32.5,48.2,64.7,80.1],"y":[12.1,21.4,35.0,52.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table pasted with a name or a row number before each value gives one
// list of the values.
TEST(Tables, TablesWithALabelColumn) {
    const ReplyCase cases[] = {
        {"Store | Visitors\nNorth | 120\nSouth | 95\nEast | 130\nWest | 105\nGeometric mean of the visitors?", "SOLVED",
         "geometric_mean", R"({"x":[120,95,130,105]})"},
        {"Town\tRainfall\nLeeds\t61\nYork\t58\nHull\t49\nDerby\t66\nWhat is the median rainfall?", "SOLVED", "median",
         R"({"x":[61,58,49,66]})"},
        {"Lane | Swimmers\n1 | 14\n2 | 9\n3 | 11\n4 | 12\nWhat is the mean number of swimmers?", "SOLVED", "mean",
         R"({"x":[14,9,11,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A column of numbers pasted under its name, with the request on the line
// after: the request is what follows the column. Words joined on to the run
// ("of my heights") still go on with the sentence.
TEST(Tables, RequestAfterAPastedColumn) {
    const ReplyCase cases[] = {
        {"Bounce height\n41\n38\n45\n40\n43\nsample variance please", "SOLVED", "sample_variance",
         R"({"x":[41,38,45,40,43]})"},
        {"pH\n6.8\n7.1\n6.9\n7.3\nSE of mean?", "SOLVED", "standard_error_of_mean", R"({"x":[6.8,7.1,6.9,7.3]})"},
        {"standard deviation 3 4 5 6 of my heights", "SOLVED", "sample_standard_deviation", R"({"x":[3,4,5,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Names said again in another row are the levels of a table of counts.
TEST(Tables, RepeatedNamesAreTableLevels) {
    const ReplyCase cases[] = {
        {"men: tram 30 bus 25 bike 15; women: tram 28 bus 33 bike 21. chi-square test of independence", "SOLVED",
         "chi_square_independence", R"({"table":[[30,25,15],[28,33,21]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Numbers from 0 in the first column are values (a count of faults), not
// row numbers: the counts beside them are not read as a list on their own,
// but as the frequencies of the faults the mean is asked of.
TEST(Tables, CountedValuesAreNoRowNumbers) {
    expect_reply("faults per chip | chips\n0 | 40\n1 | 25\n2 | 9\n3 | 6\nmean and standard deviation of faults per chip?",
                 "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[40,25,9,6]})");
}

// "Ward A: 60 recovered, 15 not; Ward B: ...": a letter and a colon before
// counts that say what they count name a row of the table, not a symbol.
TEST(Tables, LetteredRowsOfWordedCounts) {
    const ReplyCase cases[] = {
        {"Site A: 60 passed, 15 failed; Site B: 50 passed, 25 failed; Site C: 44 passed, 9 failed. Chi-square test "
         "of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[60,15],[50,25],[44,9]]})"},
        {"Clinic X: 33 yes, 17 no; Clinic Y: 21 yes, 29 no. Is the answer independent of clinic?", "SOLVED",
         "chi_square_independence", R"({"table":[[33,17],[21,29]]})"},
        // Bare counts after the letters were read before and still are.
        {"Clinic X: 60, 15; Clinic Y: 50, 25. Is passing independent of clinic?", "SOLVED", "chi_square_independence",
         R"({"table":[[60,15],[50,25]]})"},
        // An input's own letter still takes its value.
        {"One-proportion z-test: x: 12 heads, n: 40 tosses, p0 = 0.5.", "SOLVED", "proportion_z_test",
         R"({"x":12,"n":40,"p0":0.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of a table in words labelled by an age range or a dashed word, and a
// first row that names the columns before rows of bare counts.
TEST(Tables, TableRowsLabelledByRangesAndDashes) {
    const ReplyCase cases[] = {
        {"Chi-square test of independence. 18-29: 40 walk, 25 drive; 30-49: 30 walk, 45 drive; 50+: 20 walk, "
         "50 drive.",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[30,45],[20,50]]})"},
        {"Chi-square test of independence. Under 30: 52 Brand X, 33 Brand Y, 15 neither; 30 to 50: 41, 44, 20; "
         "over 50: 29, 51, 25.",
         "SOLVED", "chi_square_independence", R"({"table":[[52,33,15],[41,44,20],[29,51,25]]})"},
        {"Chi-square test of independence: town – 34 cycle, 16 drive; village – 21 cycle, 29 drive.",
         "SOLVED", "chi_square_independence", R"({"table":[[34,16],[21,29]]})"},
        {"Chi-square test of independence. Morning shift: 18 for A, 27 for B; night shift: 31 for A, 12 for B.",
         "SOLVED", "chi_square_independence", R"({"table":[[18,27],[31,12]]})"},
        // Rows with no label mark: words of the setting are no column names.
        {"Six tasters each scored four sauces on a 10-point scale. Taster 1: 7, 8, 6, 5; Taster 2: 6, 9, 5, 6; "
         "Taster 3: 8, 9, 7, 7. Friedman test.",
         "SOLVED", "friedman_test", R"({"data":[[7,8,6,5],[6,9,5,6],[8,9,7,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A paired table said in words: each cell named by its pair of answers
// ("(yes, yes) = 14", "agree/agree 30", "a = 40 (yes, yes)"), or by "both",
// "only" and "never". The same answer twice is a concordant cell; the cells
// must come in the table's order, concordant ones first and last.
TEST(Tables, PairedTableCellsNamedByTheirAnswers) {
    const ReplyCase cases[] = {
        {"McNemar's test on farm inspections at the first and the second visit: (pass, pass) = 20, (pass, fail) = 6, "
         "(fail, pass) = 2, (fail, fail) = 12",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[2,12]]})"},
        {"McNemar's test for the panel asked before and after the ad: agree/agree 30, agree/disagree 8, "
         "disagree/agree 15, disagree/disagree 27.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,8],[15,27]]})"},
        {"McNemar test for paired outcomes: a = 40 (yes, yes), b = 5 (yes, no), c = 12 (no, yes), d = 43 (no, no)",
         "SOLVED", "mcnemar_test", R"({"table":[[40,5],[12,43]]})"},
        {"McNemar test on one group of members asked in January and June: went to the gym both months 25, January "
         "only 7, June only 19, never went 34.",
         "SOLVED", "mcnemar_test", R"({"table":[[25,7],[19,34]]})"},
        // A discordant cell first is no table in its order; two cells are no table.
        {"McNemar test: (yes, no) = 9, (yes, yes) = 14, (no, yes) = 2, (no, no) = 35", "NEEDS_INPUT", "mcnemar_test",
         "{}"},
        {"McNemar test: (yes, no) = 9, (no, yes) = 2", "NEEDS_INPUT", "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Home team won 6 lost 2, away team won 3 lost 9": each group's two counts
// told by the outcome word before each, the same two words in the same order
// for both groups, are the rows of a 2 x 2 table. Words in another order, a
// third outcome or a fifth number make no such table.
TEST(Tables, CountsToldByTheirOutcomeWordsAreTheRowsOfATable) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: home team won 6 lost 2, away team won 3 lost 9", "SOLVED", "fisher_exact_test",
         R"({"table":[[6,2],[3,9]]})"},
        {"fisher exact test, morning shift passed 12, did not pass 3; night shift passed 5, did not pass 9",
         "SOLVED", "fisher_exact_test", R"({"table":[[12,3],[5,9]]})"},
        {"Fisher's exact test: home team won 6 lost 2, away team lost 3 won 9", "NEEDS_INPUT", "fisher_exact_test",
         "{}"},
        {"Fisher's exact test: home team won 6 lost 2, away team won 3 drew 9", "NEEDS_INPUT", "fisher_exact_test",
         "{}"},
        {"Fisher's exact test: home team won 6 lost 2 drew 1, away team won 3 lost 9", "NEEDS_INPUT",
         "fisher_exact_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 smokers have the disease and 4 smokers do not, 1 non-smoker has the
// disease and 12 non-smokers do not": a run of counts parted by a comma into
// groups whose cells say again what the first group's cells say is a table
// of those rows. Counts in another order, or of other things, are not.
TEST(Tables, TableRowsToldInOneSentence) {
    const ReplyCase cases[] = {
        {"Fisher exact test: 7 vaccinated dogs got sick and 15 vaccinated dogs stayed well, 12 unvaccinated dogs "
         "got sick and 6 unvaccinated dogs stayed well.",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,15],[12,6]]})"},
        {"Fisher exact test: 3 women passed and 9 women failed, 8 men passed and 2 men failed", "SOLVED",
         "fisher_exact_test", R"({"table":[[3,9],[8,2]]})"},
        // The second group names its cells in the other order.
        {"Fisher exact test: 3 women passed and 9 women failed, 2 men failed and 8 men passed", "NEEDS_INPUT",
         "fisher_exact_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "row 1 (yes before) 12, 7; row 2 (no before) 1, 20": a few words in
// brackets after a row's number describe the row; the counts follow them.
TEST(Tables, RowDescribedInBrackets) {
    const ReplyCase cases[] = {
        {"mcnemar test: row 1 (passed first exam) 30, 9; row 2 (failed first exam) 4, 17", "SOLVED", "mcnemar_test",
         R"({"table":[[30,9],[4,17]]})"},
        {"Friedman test. Judge 1 (senior) 6, 4, 5; judge 2 (junior) 7, 5, 5; judge 3 (guest) 8, 4, 6.", "SOLVED",
         "friedman_test", R"({"data":[[6,4,5],[7,5,5],[8,4,6]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "both called 33 abnormal, A alone called 11 abnormal": a McNemar cell's
// count before the one answer word that ends it.
TEST(Tables, PairedCellsCountBeforeAnswerWord) {
    const ReplyCase cases[] = {
        {"Two raters graded the same 80 essays. Both called 30 passing, the first alone called 9 passing, the "
         "second alone called 5 passing, and both called 36 failing. Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,9],[5,36]]})"},
        {"Two kits tested the same 120 swabs. Both found 40 positive, kit A alone found 12 positive, kit B alone "
         "found 6 positive, and both found 62 negative. McNemar test please.",
         "SOLVED", "mcnemar_test", R"({"table":[[40,12],[6,62]]})"},
        // Near miss: a numbered rater beside the count is not read as a cell.
        {"Two raters graded the same 80 essays. Both called 30 passing, rater 1 alone called 9 passing, rater 2 "
         "alone called 5 passing, and both called 36 failing. Use McNemar's test.",
         nullptr, "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "[10 12 11 13], [9 13 12 11]": square brackets around numbers apart by
// spaces are one subgroup each; a lone such bracket stays unread.
TEST(Tables, SpacedBracketRows) {
    const ReplyCase cases[] = {
        {"x-bar and s chart for these subgroups: [20 22 21 23], [19 23 22 21], [21 20 22 24]", "SOLVED",
         "xbar_s_chart", R"({"data":[[20,22,21,23],[19,23,22,21],[21,20,22,24]]})"},
        {"Xbar R limits please [4.1 4.3 4.2] [4.4 4.0 4.2] [4.3 4.1 4.5] [4.2 4.2 4.0]", "SOLVED", "xbar_r_chart",
         R"({"data":[[4.1,4.3,4.2],[4.4,4.0,4.2],[4.3,4.1,4.5],[4.2,4.2,4.0]]})"},
        {"X-bar and R chart limits for subgroups [20 22 21 23]", "NEEDS_INPUT", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Tables and several lists as people lay them out in a sentence reach the
// capability's table input, turned when the row labels name its columns;
// where the labels leave the shape open the table is not read.
TEST(Tables, TablesAndGroupsWrittenInWords) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;  // the inputs read, whatever the outcome
        bool solved;         // false: must not come back SOLVED
    };
    const Case cases[] = {
        // Rows named "row 1", rows parted by ";" or "/", rows in brackets or parentheses.
        {"Run a chi-square test of independence on this table: row 1: 14, 9; row 2: 6, 21.", "chi_square_independence",
         R"({"table":[[14,9],[6,21]]})", true},
        {"Compute Cronbach's alpha for these scores, one row per respondent: 4, 3, 5; 2, 2, 3; 5, 4, 4; 3, 3, 2",
         "cronbach_alpha", R"({"data":[[4,3,5],[2,2,3],[5,4,4],[3,3,2]]})", true},
        {"Randomized block ANOVA, one block per row: 31 35 33 / 28 30 29 / 34 37 36 / 30 33 31",
         "randomized_block_anova", R"({"data":[[31,35,33],[28,30,29],[34,37,36],[30,33,31]]})", true},
        {"X-bar and R chart limits for samples [4.1, 4.3, 4.0], [4.2, 4.4, 4.1], [4.0, 4.2, 4.3], [4.3, 4.1, 4.2]",
         "xbar_r_chart", R"({"data":[[4.1,4.3,4.0],[4.2,4.4,4.1],[4.0,4.2,4.3],[4.3,4.1,4.2]]})", true},
        {"X-bar and R chart limits for these subgroups: (12, 13), (11, 14), (13, 13), (12, 15)", "xbar_r_chart",
         R"({"data":[[12,13],[11,14],[13,13],[12,15]]})", true},
        // Counts named by the words after them, the same words in every row; a "no" there names a column.
        {"Chi-square test of independence. Boys: 18 liked it, 7 did not. Girls: 11 liked it, 14 did not.",
         "chi_square_independence", R"({"table":[[18,7],[11,14]]})", true},
        {"Chi-square test of independence for owners: 30 yes, 10 no, renters: 20 yes, 25 no", "chi_square_independence",
         R"({"table":[[30,10],[20,25]]})", true},
        // A group's size before its breakdown is not a cell.
        {"Use a chi-square test of independence: of 40 cats, 12 were vaccinated and 28 were not; of 30 dogs, 18 were "
         "vaccinated and 12 were not.",
         "chi_square_independence", R"({"table":[[12,28],[18,12]]})", true},
        // Numbers that only count the rows after a label word are not values.
        {"Friedman test. Patient 1 rated 7, 5, 6; patient 2 rated 8, 6, 6; patient 3 rated 9, 5, 7; patient 4 rated 6, 4, 5.",
         "friedman_test", R"({"data":[[7,5,6],[8,6,6],[9,5,7],[6,4,5]]})", true},
        // Rows labelled by what the input's rows are stay; rows labelled by its columns are turned.
        {"Friedman test: judge 1: 7, 5, 6; judge 2: 8, 6, 6; judge 3: 9, 5, 7; judge 4: 6, 4, 5", "friedman_test",
         R"({"data":[[7,5,6],[8,6,6],[9,5,7],[6,4,5]]})", true},
        {"Cronbach's alpha: item 1: 3, 4, 2, 5; item 2: 2, 4, 3, 5; item 3: 3, 5, 2, 4", "cronbach_alpha",
         R"({"data":[[3,2,3],[4,4,5],[2,3,2],[5,5,4]]})", true},
        // The question may say what its own labels are.
        {"Four plots served as blocks for three seed mixes. Plot 1: 20, 24, 22; plot 2: 18, 23, 21; plot 3: 25, 27, "
         "26; plot 4: 19, 22, 20. Randomized block ANOVA.",
         "randomized_block_anova", R"({"data":[[20,24,22],[18,23,21],[25,27,26],[19,22,20]]})", true},
        // Labels of the user's own that say neither: the shape stays in doubt.
        {"Friedman test: route A: 7, 5, 6, 8; route B: 8, 6, 6, 9; route C: 9, 5, 7, 7", "friedman_test", "{}", false},
        // Counts whose words differ from row to row are no table.
        {"Chi-square test of independence: 12 red and 8 blue; 5 tall and 9 short", "chi_square_independence", "{}",
         false},
        // A 2 x 2 table cell by cell: named a to d, or paired counts with the concordant cells first and last.
        {"Fisher exact test, a = 3, b = 7, c = 9, d = 2", "fisher_exact_test", R"({"table":[[3,7],[9,2]]})", true},
        {"McNemar test on two raters of 60 images: both said tumour 21, only the first 9, only the second 4, both "
         "said clear 26.",
         "mcnemar_test", R"({"table":[[21,9],[4,26]]})", true},
        {"Fisher exact test: both groups 3, first 7, second 9, total 19", "fisher_exact_test", "{}", false},
        // A "+" after a time marks it censored: the times and their events, group by group.
        {"Log-rank test. Group A: 5, 8+, 12, 14, 20+; group B: 3, 4, 6+, 9, 11", "log_rank_test",
         R"({"times1":[5,8,12,14,20],"events1":[1,0,1,1,0],"times2":[3,4,6,9,11],"events2":[1,1,0,1,1]})", true},
        // Counts each written with its category, after or before it.
        {"Chi-square goodness of fit: I saw 14 robins, 22 sparrows, 9 wrens and 15 finches. Equally common?",
         "chi_square_goodness_of_fit", R"({"observed":[14,22,9,15]})", true},
        {"Chi-square goodness of fit for orders Mon 30, Tue 25, Wed 28, Thu 41", "chi_square_goodness_of_fit",
         R"({"observed":[30,25,28,41]})", true},
        // A number after a label word, set off from a comma list by a blank, names the list.
        {"F test for two variances: plot 1 5.2, 5.8, 4.9, 6.1, 5.5; plot 2 5.0, 5.3, 5.1, 5.2, 4.9",
         "f_test_variances", R"({"x":[5.2,5.8,4.9,6.1,5.5],"y":[5.0,5.3,5.1,5.2,4.9]})", true},
        {"Find the mean of 3 5, 7, 9", "mean", R"({"x":[3,5,7,9]})", true},
        // Words before the lists that agree with their order confirm it: words
        // naming one list only, or words that fit every group alike.
        {"Weighted mean: scores 70, 80, 90; weights 2, 3, 5", "weighted_mean", R"({"x":[70,80,90],"w":[2,3,5]})",
         true},
        {"Levene's test for these four groups: [3, 5, 4], [6, 9, 2], [5, 5, 6], [7, 1, 8]", "levene_test",
         R"({"g1":[3,5,4],"g2":[6,9,2],"g3":[5,5,6],"g4":[7,1,8]})", true},
        {"Paired t test: pre-course scores 10, 12, 9, 14 and post-course scores 13, 15, 9, 16", "paired_t_test",
         R"({"x":[10,12,9,14],"y":[13,15,9,16]})", true},
        // Words that point against the order leave it in doubt.
        {"Weighted mean: weights 2, 3, 5; scores 70, 80, 90", "weighted_mean", R"({"x":[2,3,5],"w":[70,80,90]})",
         false},
        // Numbers parted by semicolons one by one are one list; semicolons
        // between runs of several numbers still part the groups.
        {"Find the mean of 2.5; 3.5; 4; 6", "mean", R"({"x":[2.5,3.5,4,6]})", true},
        {"Levene's test: 3, 4, 5, 6; 7, 2, 9, 1; 4, 4, 5, 6", "levene_test",
         R"({"g1":[3,4,5,6],"g2":[7,2,9,1],"g3":[4,4,5,6]})", true},
        // Rows named by the list inputs' own symbols are those lists, not a table.
        {"Multiple regression with y = 3, 5, 6, 9, 11; x1 = 1, 2, 3, 4, 5; x2 = 2, 2, 4, 3, 5",
         "multiple_linear_regression", R"({"X":[[1,2],[2,2],[3,4],[4,3],[5,5]],"y":[3,5,6,9,11]})", true},
        // Numbers joined one by one by "and" are one list.
        {"Find the median of 4 and 9 and 2 and 7", "median", R"({"x":[4,9,2,7]})", true},
        // A run of percentages is a list of fractions.
        {"Series system of parts with reliabilities 90%, 95% and 99%: what is the system reliability?",
         "series_system_reliability", R"({"r":[0.9,0.95,0.99]})", true},
    };
    for (const Case& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// Lists written row by row in parentheses or with a status in brackets go to
// the inputs they fill: pairs to the two paired lists (names over the pairs
// can turn them), rows with the response named over them to the predictors
// and the response, "3 (1), 5 (0)" to times and events.
TEST(Tables, ListsWrittenAsRows) {
    struct Case {
        const char* question;
        const char* capability;
        std::vector<std::pair<const char*, const char*>> inputs;  // symbol, value; null value: not placed
    };
    const Case cases[] = {
        {"Kendall tau for these pairs: (10, 2.1), (20, 3.4), (30, 2.9), (40, 4.5), (50, 3.9)", "kendall_tau",
         {{"x", "[10,20,30,40,50]"}, {"y", "[2.1,3.4,2.9,4.5,3.9]"}}},
        {"Pearson correlation of these pairs (y, x): (20, 1), (29, 2), (42, 3), (48, 4), (55, 5)", "pearson_correlation",
         {{"x", "[1,2,3,4,5]"}, {"y", "[20,29,42,48,55]"}}},
        {"Multiple regression with rows (x1, x2, y): (1, 3, 10), (2, 5, 14), (3, 4, 15), (4, 7, 21), (5, 6, 22), (6, 9, 27)",
         "multiple_linear_regression",
         {{"X", "[[1,3],[2,5],[3,4],[4,7],[5,6],[6,9]]"}, {"y", "[10,14,15,21,22,27]"}}},
        {"Regress cost on weight and distance. Shipments (weight, distance, cost): (1, 3, 10), (2, 5, 14), (3, 4, 15), "
         "(4, 7, 21), (5, 6, 22), (6, 9, 27). Multiple regression please.",
         "multiple_linear_regression",
         {{"X", "[[1,3],[2,5],[3,4],[4,7],[5,6],[6,9]]"}, {"y", "[10,14,15,21,22,27]"}}},
        // Names that do not say which column is the response leave it unread.
        {"Multiple regression with rows (a, b, c): (1, 3, 10), (2, 5, 14), (3, 4, 15), (4, 7, 21), (5, 6, 22)",
         "multiple_linear_regression", {{"y", nullptr}}},
        // Each list after its input's own symbol; x1, x2 are the predictors' columns.
        {"sign test on pairs: x 10 12 9 14 11 and y 9 13 8 11 10", "sign_test",
         {{"x", "[10,12,9,14,11]"}, {"y", "[9,13,8,11,10]"}}},
        {"multiple regression y 3 5 8 9 12 x1 1 2 3 4 5 x2 4 2 5 1 3", "multiple_linear_regression",
         {{"X", "[[1,4],[2,2],[3,5],[4,1],[5,3]]"}, {"y", "[3,5,8,9,12]"}}},
        // Single values under one symbol numbered 1, 2, 3 are the entries of that symbol's list.
        {"Three parts in series have r1 = 0.95, r2 = 0.9 and r3 = 0.99. What is the system reliability?",
         "series_system_reliability", {{"r", "[0.95,0.9,0.99]"}}},
        // Groups numbered x1, x2, x3 fill the capability's own numbered groups in order.
        {"Levene test, centre at the median: x1 = [12, 14, 11, 13], x2 = [20, 9, 16, 5], x3 = [15, 15, 14, 16]",
         "levene_test", {{"g1", "[12,14,11,13]"}, {"g2", "[20,9,16,5]"}, {"g3", "[15,15,14,16]"}}},
        {"Kaplan-Meier estimate at 6 months; times with status in brackets (1 = died, 0 = censored): 2 (1), 4 (0), "
         "5 (1), 7 (1), 9 (0), 11 (1)",
         "kaplan_meier", {{"times", "[2,4,5,7,9,11]"}, {"events", "[1,0,1,1,0,1]"}}},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        for (const auto& [symbol, value] : c.inputs) {
            const json::Value* v = r.get("inputs").find(symbol);
            if (value) {
                if (v) { EXPECT_EQ(json::write(*v), value) << c.question << "\n" << text; }
                else { ADD_FAILURE() << symbol << " not placed: " << c.question << "\n" << text; }
            } else {
                EXPECT_EQ(v, nullptr) << c.question << "\n" << text;
            }
        }
    }
}

// A table the question states is described by its layout words ("each row
// is a field (block)"), not asked for; two lists of paired readings still
// read as a paired test, not as a table of paired counts.
TEST(Tables, AStatedTableDescribedByItsLayout) {
    const ReplyCase cases[] = {
        {"Could you do a randomized block ANOVA on this? Each row is a field (block), the columns are four "
         "fertilizers: 40, 44, 47, 42 / 38, 41, 45, 40 / 43, 46, 50, 44",
         "SOLVED", "randomized_block_anova", R"({"data":[[40,44,47,42],[38,41,45,40],[43,46,50,44]]})"},
        {"Two meters read the same five rooms. Meter A: 21.3, 19.8, 22.4, 20.1, 18.9; Meter B: 20.9, 19.5, 22.8, "
         "19.7, 18.4. Do the paired readings differ? Paired t-test.",
         "SOLVED", "paired_t_test", R"({"x":[21.3,19.8,22.4,20.1,18.9],"y":[20.9,19.5,22.8,19.7,18.4],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Paired yes/no counts named by how the two answers agree: "both",
// "neither", a repeated answer or "before and after" marks the concordant
// cells, which come first and last; a cell's words may hold a comma. Another
// order leaves the table open.
TEST(Tables, PairedCountsNamedByTheirAgreement) {
    const ReplyCase cases[] = {
        {"McNemar test: 31 owners renewed both years, 9 renewed in the first year but not the second, 17 did not in "
         "the first but did in the second, and 43 renewed in neither.",
         "SOLVED", "mcnemar_test", R"({"table":[[31,9],[17,43]]})"},
        {"McNemar's test on two screening kits. Reactive on both kits: 27. Kit 1 reactive, kit 2 clear: 11. "
         "Kit 1 clear, kit 2 reactive: 3. Clear on both kits: 59.",
         "SOLVED", "mcnemar_test", R"({"table":[[27,11],[3,59]]})"},
        {"McNemar test on 70 shoppers. Both visits bought: 20. First visit bought, second not: 14. First not, second "
         "bought: 5. Bought at neither visit: 31.",
         "SOLVED", "mcnemar_test", R"({"table":[[20,14],[5,31]]})"},
        {"McNemar test on twins: in 16 sets of twins both smoked, in 7 only the elder smoked, in 4 only the younger "
         "did, and in 53 neither smoked.",
         "SOLVED", "mcnemar_test", R"({"table":[[16,7],[4,53]]})"},
        {"mcnemar, pass-pass 25, pass-fail 6, fail-pass 12, fail-fail 17", "SOLVED", "mcnemar_test",
         R"({"table":[[25,6],[12,17]]})"},
        {"McNemar: agreed before and after 38; agreed before, disagreed after 5; disagreed before, agreed after 15; "
         "disagreed both times 22.",
         "SOLVED", "mcnemar_test", R"({"table":[[38,5],[15,22]]})"},
        // Both concordant cells first: which discordant cell is which is not read.
        {"McNemar test: both said yes 30, both said no 25, yes then no 8, no then yes 12.", "NEEDS_INPUT",
         "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "North: rice 30, wheat 20; South: rice 15, wheat 25": each count named by
// its column before it, a row after its label and colon, is a contingency
// table; rows after a named one may give bare counts in the same order.
// Columns named differently from row to row make no table.
TEST(Tables, CountsNamedBeforeThemInTableRows) {
    const ReplyCase cases[] = {
        {"Is diet linked to region? North: rice 30, wheat 20, maize 10; South: rice 15, wheat 25, maize 20. "
         "Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,20,10],[15,25,20]]})"},
        {"Opinion by age group. Young: agree 12, neutral 8, disagree 5. Middle: 10, 9, 6. Old: 7, 7, 11. "
         "Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[12,8,5],[10,9,6],[7,7,11]]})"},
        {"Is fruit choice related to class? Class 1: apples 14 pears 9, class 2: apples 6 pears 15. Chi-square test "
         "of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[14,9],[6,15]]})"},
        {"North: rice 30, wheat 20; South: beans 15, corn 25. Chi-square test of independence.", "NEEDS_INPUT",
         "chi_square_independence", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A row label and its colon open the next row even without a mark between
// rows ("row1: 4, 10 row2: 9, 3"), and a group's size told beside a table of
// counts is a row's total; a number that totals nothing stays unplaced.
TEST(Tables, TableRowsByTheirLabelsAndTheirTotals) {
    const ReplyCase cases[] = {
        {"fisher exact test, 2x2 table row1: 4, 10 row2: 9, 3", "SOLVED", "fisher_exact_test",
         R"({"table":[[4,10],[9,3]]})"},
        {"chi-square test of independence: row 1: 20 15 10 row 2: 12 18 25", "SOLVED", "chi_square_independence",
         R"({"table":[[20,15,10],[12,18,25]]})"},
        {"Of 30 patients, 12 treated and 18 controls. Treated: 9 improved, 3 did not. Controls: 6 improved, 12 did "
         "not. Fisher's exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,3],[6,12]]})"},
        {"Of 31 patients, 13 treated and 18 controls. Treated: 9 improved, 3 did not. Controls: 6 improved, 12 did "
         "not. Fisher's exact test.",
         "NEEDS_INPUT", "fisher_exact_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Pairs written row by row under two column names, with or without a bar,
// are the two variables; a capability's name or one labelled list before
// numbers is no such header.
TEST(Tables, PairsRowByRowUnderTwoNames) {
    const ReplyCase cases[] = {
        {"Pearson correlation of\nrainfall yield\n10 3.1\n20 4.0\n30 5.2\n40 5.9", "SOLVED", "pearson_correlation",
         R"({"x":[10,20,30,40],"y":[3.1,4.0,5.2,5.9]})"},
        {"Covariance, please.\nSpeed | Distance\n20 | 12\n30 | 19\n40 | 27\n50 | 33", "SOLVED", "covariance",
         R"({"x":[20,30,40,50],"y":[12,19,27,33]})"},
        {"95% confidence interval for rho, x 1 2 3 4 5 6 y 2.0 2.9 4.2 4.8 6.1 6.9", "SOLVED",
         "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2.0,2.9,4.2,4.8,6.1,6.9],"confidence":0.95})"},
        {"spearman correlation 3 1 4 2 5 6", "NEEDS_INPUT", "spearman_correlation", R"({"x":[3,1,4,2,5,6]})"},
        {"Pearson correlation: hours 2 3 5 6 and test score 61 64 70 75", "SOLVED", "pearson_correlation",
         R"({"x":[2,3,5,6],"y":[61,64,70,75]})"},
        {"sign test differences 4 -1 3 2 -2 5", "SOLVED", "sign_test", R"({"x":[4,-1,3,2,-2,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lines of a name and its one value, parted by a tab, a bar, a comma or a
// colon, under a header naming their parts or none: each value goes to the
// input its name or its symbol in brackets says, a word value ("two-sided")
// included, and a name a probability statement uses stands for its value.
// The label of a lone row that holds digits (a week, a clock time) is no value.
// Near misses: a name said again gathers a group's values; a header of words
// over numbers alone names a column of values.
TEST(Tables, NamedValuesLineByLine) {
    const ReplyCase cases[] = {
        {"Binomial chance\ntrials (n)\t15\nsuccesses (k)\t4\nsuccess chance (p)\t0.3\nprobability of exactly 4 successes?",
         "SOLVED", "binomial_exactly", R"({"n":15,"k":4,"p":0.3})"},
        {"item,value\nmean,60\nsd,8\nx,72\nnormal distribution, P(X > x)?", "SOLVED", "normal_probability_above",
         R"({"x":72,"mu":60,"sigma":8})"},
        {"Power of a two-sample z-test\nparameter | value\neffect size d | 0.3\nn per group | 90\nalpha | 0.01\nalternative | "
         "two-sided",
         "SOLVED", "power_two_sample_z", R"({"d":0.3,"n":90,"alpha":0.01,"alternative":"two-sided"})"},
        {"Week\tMean faults\tk\n2024-W07\t1.8\t2\nPoisson probability of exactly 2 faults?", "SOLVED", "poisson_exactly",
         R"({"lam":1.8,"k":2})"},
        {"Site,Reading\nA,4.1\nA,3.8\nA,4.4\nB,5.0\nB,4.6\nB,4.9\nWelch t test", "SOLVED", "welch_t_test",
         R"({"x":[4.1,3.8,4.4],"y":[5.0,4.6,4.9]})"},
        {"Team | Goals\nReds | 3\nBlues | 5\nGreens | 2\nmedian goals?", "SOLVED", "median", R"({"x":[3,5,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A currency written by its code or an unfamiliar sign before each amount
// ("GBP 950", "Rs. 4,500", "INR 2,400") leaves the amount as the cell's value,
// in a table's cells and in lines of a name and its value. Near miss: a code
// before a word ("USD bond") is part of a row's label.
TEST(Tables, AmountsAfterACurrencyCode) {
    const ReplyCase cases[] = {
        {"Flat\tRent\nA\tGBP 950\nB\tGBP 1,100\nC\tGBP 875\nD\tGBP 1,250\nmedian rent?", "SOLVED", "median",
         R"({"x":[950,1100,875,1250]})"},
        {"Shop | Takings\nA | Rs. 4,500\nB | Rs. 3,900\nC | Rs. 5,200\naverage takings?", "SOLVED", "mean",
         R"({"x":[4500,3900,5200]})"},
        {"Mean spend: INR 2,400\nSD: INR 600\nn: 50\n95% confidence interval for the mean spend", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":2400,"s":600,"n":50,"confidence":0.95})"},
        {"Fund | Return\nUSD bond | 4.2\nEUR bond | 3.1\nGBP bond | 3.8\nmean return?", "SOLVED", "mean",
         R"({"x":[4.2,3.1,3.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table pasted on its side, each line a name and its values: each line is
// a list under its name, the first line's numbers too ("x" over "P(x)",
// "Goals" over "Matches"), unless they count up by one over two or more lines
// (years heading the columns of a table of counts). Near miss: a name with a
// colon is a list typed on its line, its first value after the colon.
TEST(Tables, TablesPastedOnTheirSide) {
    const ReplyCase cases[] = {
        {"x\t0\t1\t2\t3\nP(x)\t0.2\t0.4\t0.3\t0.1\nexpected value and variance?", "SOLVED", "discrete_random_variable",
         R"({"x":[0,1,2,3],"p":[0.2,0.4,0.3,0.1]})"},
        {"Goals | 0 | 1 | 2 | 3\nMatches | 6 | 10 | 5 | 2\nmean goals per match from this frequency table", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[6,10,5,2]})"},
        {"Plot A,31,28,35,30\nPlot B,26,24,29,27\nPlot C,33,36,31,34\none way anova", "SOLVED", "one_way_anova",
         R"({"g1":[31,28,35,30],"g2":[26,24,29,27],"g3":[33,36,31,34]})"},
        {"Age band,2021,2022,2023\nUnder 30,40,45,38\n30 and over,60,52,57\nchi-square test of independence", "SOLVED",
         "chi_square_independence", R"({"table":[[40,45,38],[60,52,57]]})"},
        {"Burned: 1.2, 0.8, 1.5, 1.1\nUnburned: 2.4, 2.1, 2.9, 1.8\nWelch t test", "SOLVED", "welch_t_test",
         R"({"x":[1.2,0.8,1.5,1.1],"y":[2.4,2.1,2.9,1.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A first column counting up under a thing named by a number ("Truck"), or
// under a header that says it holds numbers ("Batch No.", "Order #"), only
// tells the rows apart. Near miss: beside a column headed as counts, such a
// column ("Grade | Count") may hold the values counted, never answered as
// the counts alone.
TEST(Tables, RowsNumberedUnderAThingNamed) {
    const ReplyCase cases[] = {
        {"Truck\tKm\n1\t412\n2\t388\n3\t430\n4\t401\n5\t395\nsample standard deviation of the km?", "SOLVED",
         "sample_standard_deviation", R"({"x":[412,388,430,401,395]})"},
        {"Order #  Weight (kg)\n1        2.4\n2        3.1\n3        2.8\n4        2.6\nmedian weight?", "SOLVED", "median",
         R"({"x":[2.4,3.1,2.8,2.6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Grade | Count\n1 | 4\n2 | 9\n3 | 12\n4 | 5\nstandard deviation of the grades");
}

// A label and a value typed on each line, the labels said again, are the
// groups of a comparison; values counting up, each with its count, a
// frequency table. Near miss: each label said once is no group.
TEST(Tables, LabelAndValueEachLine) {
    const ReplyCase cases[] = {
        {"L 21\nM 25\nN 19\nL 23\nM 27\nN 18\nL 22\nM 26\nN 20\nanova: do the three lines differ?", "SOLVED", "one_way_anova",
         R"({"g1":[21,23,22],"g2":[25,27,26],"g3":[19,18,20]})"},
        {"oven=gas bake=31.5\noven=fan bake=28.0\noven=gas bake=33.0\noven=fan bake=27.5\noven=gas bake=32.5\n"
         "oven=fan bake=29.0\nwelch t test",
         "SOLVED", "welch_t_test", R"({"x":[31.5,33.0,32.5],"y":[28.0,27.5,29.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("L 21\nM 25\nN 19\nP 23\nanova: do the lines differ?");
    expect_reply("Flaws per sheet\n0 flaws: 12\n1 flaw: 7\n2 flaws: 4\n3 flaws: 1\nmean and sd of the flaws per sheet", "SOLVED",
                 "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[12,7,4,1]})");
}

// A table exported with columns of words after the first: a column of one
// word throughout or of a new word each row is set aside, a column whose
// words repeat gathers the values into its groups; a request typed under the
// table with a comma in it is no row. A one-sample question that names the
// column of values alone asks of every row, one that names a group asks of
// that group; near miss: one that names the groups' column is not answered
// with one group alone.
TEST(Tables, ColumnsOfWordsBesideTheValues) {
    const ReplyCase cases[] = {
        {"Store,Region,Visits\nS1,West,120\nS2,West,135\nS3,West,128\nS4,East,98\nS5,East,104\nS6,East,110\nwelch t "
         "test of visits, west against east",
         "SOLVED", "welch_t_test", R"({"x":[120,135,128],"y":[98,104,110]})"},
        {"id\tfeed\tgain\n1\tA\t31\n2\tA\t28\n3\tA\t35\n4\tB\t24\n5\tB\t22\n6\tB\t27\nmann whitney u test",
         "SOLVED", "mann_whitney_u", R"({"x":[31,28,35],"y":[24,22,27]})"},
        {"Trial,Operator,Seconds\n1,Kim,41.2\n2,Kim,39.8\n3,Kim,40.5\n4,Kim,42.0\nt interval for the mean time, 95%",
         "SOLVED", "ci_mean_t", R"({"x":[41.2,39.8,40.5,42.0],"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("Name,Team,Goals\nAna,Red,3\nBo,Red,5\nCy,Blue,2\nDi,Blue,6\nmedian goals", "SOLVED", "median",
                 R"({"x":[3,5,2,6]})");
    expect_reply("day,lane,count\nmon,fast,14\ntue,slow,9\nwed,fast,17\nthu,slow,11\nfri,fast,15\nwhat is the mean count?",
                 "SOLVED", "mean", R"({"x":[14,9,17,11,15]})");
    expect_not_solved("Name,Team,Goals\nAna,Red,3\nBo,Red,5\nCy,Blue,2\nDi,Blue,6\nmedian goals per team");
    expect_reply("Name,Team,Goals\nAna,Red,3\nBo,Red,5\nCy,Blue,2\nDi,Blue,6\nmedian goals of Red", "SOLVED", "median",
                 R"({"x":[3,5]})");
}

// "day 1: 12, 15, 11": lines of a name, a colon and a list are the rows of a
// table, their names its labels. Near miss: a heading line of commas above
// them is no header.
TEST(Tables, ListsAfterNamesLineByLine) {
    const ReplyCase cases[] = {
        {"Shift log, line 2, week 9\nday 1: 12, 15, 11\nday 2: 14, 13, 16\nday 3: 10, 12, 13\nx-bar and R chart limits",
         "SOLVED", "xbar_r_chart", R"({"data":[[12,15,11],[14,13,16],[10,12,13]]})"},
        {"Well 1: 4.1, 3.8, 4.6, 4.0\nWell 2: 5.2, 4.9, 5.6, 5.0\nWell 3: 3.2, 3.9, 3.5, 3.3\nKruskal-Wallis test", "SOLVED",
         "kruskal_wallis", R"({"g1":[4.1,3.8,4.6,4.0],"g2":[5.2,4.9,5.6,5.0],"g3":[3.2,3.9,3.5,3.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Columns run together by single blanks under a header of five or more
// words: rows of numbers, or each a label and its numbers, are the rows of a
// table. Near miss: a heading of several words over a name and a number on
// each line is no such header.
TEST(Tables, SingleSpacedRowsUnderAWideHeader) {
    const ReplyCase cases[] = {
        {"Batch S1 S2 S3 S4 S5\n1 71 68 74 70 69\n2 73 70 72 75 71\n3 69 72 70 68 73\n4 74 71 69 72 70\nX-bar and R chart "
         "limits",
         "SOLVED", "xbar_r_chart", R"({"data":[[71,68,74,70,69],[73,70,72,75,71],[69,72,70,68,73],[74,71,69,72,70]]})"},
        {"Rater A1 A2 A3 A4 A5\nR1 3 4 2 5 4\nR2 2 4 3 5 3\nR3 3 5 2 4 4\nR4 1 3 2 4 3\ncronbach alpha", "SOLVED",
         "cronbach_alpha", R"({"data":[[3,4,2,5,4],[2,4,3,5,3],[3,5,2,4,4],[1,3,2,4,3]]})"},
        {"Goals scored by each team\nReds 12\nBlues 15\nGreens 9\nmedian goals?", "SOLVED", "median", R"({"x":[12,15,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lines of numbered or lettered items of one kind, each with its one value
// after a colon, an equals sign or a dash, a bullet before them or none, are
// one list of the values. Near miss: lines of differently named values stay
// the values they name.
TEST(Tables, NumberedItemsLineByLine) {
    const ReplyCase cases[] = {
        {"Weekly steps (thousands):\n- Week 1: 52\n- Week 2: 61\n- Week 3: 48\n- Week 4: 57\nstandard error of the mean?",
         "SOLVED", "standard_error_of_mean", R"({"x":[52,61,48,57]})"},
        {"* Tank A - 4.1\n* Tank B - 3.8\n* Tank C - 4.6\n* Tank D - 4.0\nmedian?", "SOLVED", "median",
         R"({"x":[4.1,3.8,4.6,4.0]})"},
        {"Run 1 = 32.1 s\nRun 2 = 31.8 s\nRun 3 = 33.0 s\nRun 4 = 32.5 s\nmean time", "SOLVED", "mean",
         R"({"x":[32.1,31.8,33.0,32.5]})"},
        {"mean: 60\nsd: 8\nx: 72\nnormal distribution, P(X > x)?", "SOLVED", "normal_probability_above",
         R"({"x":72,"mu":60,"sigma":8})"},
        // Days of the week or months, one a line, are items of one kind.
        {"Parcels sorted\nMon: 410\nTue: 385\nWed: 452\nThu: 398\nFri: 430\nsample standard deviation?", "SOLVED",
         "sample_standard_deviation", R"({"x":[410,385,452,398,430]})"},
        {"- March - 64 mm\n- April - 51 mm\n- May - 38 mm\n- June - 22 mm\nmedian rainfall", "SOLVED", "median",
         R"({"x":[64,51,38,22]})"},
        {"Saturday = 88\nSunday = 102\nMonday = 61\nTuesday = 57\nrange of the visits", "SOLVED", "range",
         R"({"x":[88,102,61,57]})"},
        // Near miss: a day among differently named values is one of them.
        {"mean: 40\nsd: 5\nMon: 47\nnormal distribution, P(X > Mon)?", nullptr, "normal_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lines of items, each with the same measures named in the same order and
// their values, are a table with a column per measure. Near misses: the
// measures differ from line to line, or two lines only.
TEST(Tables, ItemsWithTheirNamedMeasuresLineByLine) {
    const ReplyCase cases[] = {
        {"- Hive 1: frames 8, honey kg 21\n- Hive 2: frames 10, honey kg 27\n- Hive 3: frames 6, honey kg 15\n"
         "- Hive 4: frames 9, honey kg 22\nPearson correlation of frames and honey",
         "SOLVED", "pearson_correlation", R"({"x":[8,10,6,9],"y":[21,27,15,22]})"},
        {"Runner A: first lap 62, second lap 65\nRunner B: first lap 58, second lap 60\nRunner C: first lap 66, second lap "
         "71\nRunner D: first lap 60, second lap 61\npaired t test of the two laps",
         "SOLVED", "paired_t_test", R"({"x":[62,58,66,60],"y":[65,60,71,61]})"},
        {"- Hive 1: frames 8, honey kg 21\n- Hive 2: frames 10, wax kg 3\n- Hive 3: frames 6, honey kg 15\nPearson "
         "correlation of frames and honey",
         nullptr, "pearson_correlation", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("- Hive 1: frames 8, honey kg 21\n- Hive 2: frames 10, wax kg 3\n- Hive 3: frames 6, honey kg 15\n"
                      "Pearson correlation of frames and honey");
}

// A header of items of one kind ("Week 1 | Week 2", days, months) over one
// row of numbers is one list, the items' values in order. Near miss: a
// header of differently named values over one row stays those values.
TEST(Tables, ItemsOfOneKindOverOneRow) {
    const ReplyCase cases[] = {
        {"Week 1 | Week 2 | Week 3 | Week 4 | Week 5 | Week 6\n5 | 8 | 3 | 6 | 7 | 4\nc chart for the faults each week",
         "SOLVED", "c_chart", R"({"counts":[5,8,3,6,7,4]})"},
        {"Mon\tTue\tWed\tThu\tFri\n22\t18\t25\t20\t35\nchi-square goodness of fit, equal proportions", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[22,18,25,20,35]})"},
        {"assume the heights are normal\nmean | SD | cutoff\n170 | 8 | 185\nP(height > cutoff)?", "SOLVED",
         "normal_probability_above", R"({"x":185,"mu":170,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One column of values under a symbol's one or two letters ("df") names
// each row's value by the row's label: the degrees of freedom of a table of
// sources. Near miss: under a word ("Goals") the values stay one list.
TEST(Tables, ASymbolOverOneColumnNamesEachRowsValue) {
    const ReplyCase cases[] = {
        {"Source\tdf\nTreatment\t4\nError\t20\nF critical value at the 0.01 level?", "SOLVED", "f_critical_value",
         R"({"df1":4,"df2":20,"alpha":0.01})"},
        {"Team | Goals\nReds | 3\nBlues | 5\nGreens | 2\nGolds | 6\nmean goals?", "SOLVED", "mean", R"({"x":[3,5,2,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One number in the sentence after a table's rows (the people counted) is
// no row of it; a table of as many rows keeps its cells.
TEST(Tables, ANumberInTheSentenceAfterATableIsNoRow) {
    const ReplyCase cases[] = {
        {"Before \\ After | Agree | Disagree\nAgree | 30 | 8\nDisagree | 14 | 48\nthe same 100 people asked twice. McNemar "
         "test",
         "SOLVED", "mcnemar_test", R"({"table":[[30,8],[14,48]]})"},
        {"Before \\ After | Agree | Disagree\nAgree | 30 | 8\nDisagree | 14 | 48\nthe same people asked twice. McNemar test",
         "SOLVED", "mcnemar_test", R"({"table":[[30,8],[14,48]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table pasted from a sheet keeps its line breaks: each column of values is a
// group or a variable named by its header, and a capability that takes a
// table reads the rows. A first column of names or row numbers labels rows.
TEST(Tables, TablesPastedWithTheirLineBreaks) {
    const ReplyCase cases[] = {
        {"Fill weights copied from the log:\nLine 1\tLine 2\tLine 3\n501\t498\t503\n499\t497\t505\n502\t499\t504\n"
         "500\t496\t506\nOne-way ANOVA: do the lines differ?",
         "SOLVED", "one_way_anova", R"({"g1":[501,499,502,500],"g2":[498,497,499,496],"g3":[503,505,504,506]})"},
        {"Shop | Daily takings\nHigh St | 420\nMarket Sq | 515\nStation | 380\nQuay | 460\nAverage takings per shop?",
         "SOLVED", "mean", R"({"x":[420,515,380,460]})"},
        {"pupil | before | after\n1 | 12 | 15\n2 | 9 | 11\n3 | 14 | 13\n4 | 10 | 14\n5 | 11 | 15\n"
         "paired t-test on the spelling scores",
         "SOLVED", "paired_t_test", R"({"x":[12,9,14,10,11],"y":[15,11,13,14,15]})"},
        {"Respondent\tItem 1\tItem 2\tItem 3\nA\t4\t5\t4\nB\t2\t3\t2\nC\t5\t4\t5\nD\t3\t3\t2\n"
         "Friedman test on these ratings",
         "SOLVED", "friedman_test", R"({"data":[[4,5,4],[2,3,2],[5,4,5],[3,3,2]]})"},
        // Typed on one line the same words stay as they were read before.
        {"What is the mean of 12, 15, 18 and 21?", "SOLVED", "mean", R"({"x":[12,15,18,21]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Tables pasted as CSV or semicolon lines, markdown with its rule row, or
// columns parted by runs of spaces; cells with units, currency, decimal
// commas, thousands and blanks. A header over columns gives the groups in
// its order, a few rows of named values give single values.
TEST(Tables, PastedInTheirOwnForms) {
    const ReplyCase cases[] = {
        {"Bottle fill volumes\nmachine,volume\n\"M-1\",502.1\n\"M-2\",499.8\n\"M-3\",501.4\n\"M-4\",500.6\nWhat is the "
         "median volume?",
         "SOLVED", "median", R"({"x":[502.1,499.8,501.4,500.6]})"},
        {"Median of the takings:\nday;takings\nMon;\u20ac 1.250,40\nTue;\u20ac 980,15\nWed;\u20ac 1.105,00\nThu;\u20ac "
         "1.310,75",
         "SOLVED", "median", R"({"x":[1250.40,980.15,1105.00,1310.75]})"},
        {"Do the two mixes differ? Welch t-test please.\n| Mix A | Mix B |\n|---|---|\n| 31.2 | 33.9 |\n| 30.8 | 34.4 "
         "|\n| 32.0 | 33.1 |\n| 31.5 | |",
         "SOLVED", "welch_t_test", R"({"x":[31.2,30.8,32.0,31.5],"y":[33.9,34.4,33.1],"alternative":"two-sided"})"},
        {"One-way ANOVA on the crop yields:\nPlot East    Plot West    Plot North\n4.1          5.0          4.6\n4.4    "
         "      5.3          4.2\n3.9          4.8          4.5",
         "SOLVED", "one_way_anova", R"({"g1":[4.1,4.4,3.9],"g2":[5.0,5.3,4.8],"g3":[4.6,4.2,4.5]})"},
        {"Correlation between hours and score (Pearson):\nhours,score\n2,55\n4,61\n5,70\n7,78\n8,85", "SOLVED",
         "pearson_correlation", R"({"x":[2,4,5,7,8],"y":[55,61,70,78,85]})"},
        // A label said again in a long table gathers its group.
        {"Welch t-test, two-sided\nSite,Reading\nA,4.1\nA,3.8\nA,4.6\nB,5.0\nB,5.2\nB,4.9", "SOLVED", "welch_t_test",
         R"({"x":[4.1,3.8,4.6],"y":[5.0,5.2,4.9],"alternative":"two-sided"})"},
        // A frequency table: values counting up from other than 1, and their counts.
        {"Shoe sizes sold:\nsize,frequency\n5,7\n6,12\n7,18\n8,9\nmean and standard deviation of the sizes?",
         "SOLVED", "frequency_table_statistics", R"({"x":[5,6,7,8],"f":[7,12,18,9]})"},
        // Pairs line by line with no header.
        {"Pearson correlation:\n2.1,5.3\n3.4,6.1\n1.8,4.2\n4.6,7.9\n2.9,5.0", "SOLVED", "pearson_correlation",
         R"({"x":[2.1,3.4,1.8,4.6,2.9],"y":[5.3,6.1,4.2,7.9,5.0]})"},
        // One column under its name, a value missing.
        {"Sample standard deviation please\nreading\n4.2\nNA\n4.8\n4.5", "SOLVED", "sample_standard_deviation",
         R"({"x":[4.2,4.8,4.5]})"},
        // Rows of named values for a capability of single values.
        {"Two-sample t-test from summary statistics, pooled:\nGroup\tMean\tSD\tn\nDay shift\t14.2 min\t2.1 min\t30\nNight "
         "shift\t15.6 min\t2.4 min\t28",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":14.2,"s1":2.1,"n1":30,"m2":15.6,"s2":2.4,"n2":28,"variance":"pooled"})"},
        {"| n | k | p |\n|---|---|---|\n| 15 | 4 | 0.3 |\nProbability of exactly k successes?", "SOLVED",
         "binomial_exactly", R"({"n":15,"k":4,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// What labels a pasted row is no value: a date, a version, a phone number, a
// range of sizes or a mix ratio in the first column leaves the values beside it.
TEST(Tables, PastedRowLabelsAreNoValues) {
    const ReplyCase cases[] = {
        {"Mean daily sales:\ndate | sales\n12/03 | 40\n13/03 | 45\n14/03 | 38\n15/03 | 42", "SOLVED", "mean",
         R"({"x":[40,45,38,42]})"},
        {"Mean load time:\nversion | load time (s)\n2.5.1 | 3.2\n2.6.0 | 2.9\n3.0.1 | 2.7", "SOLVED", "mean",
         R"({"x":[3.2,2.9,2.7]})"},
        {"Average call length:\nphone\tminutes\n555-0142\t12\n555-0199\t9\n555-0173\t15", "SOLVED", "mean",
         R"({"x":[12,9,15]})"},
        {"Median price per bag size:\nsize | price\n1.5-2.5 kg | $4.10\n2.5-5 kg | $6.25\n5-10 kg | $9.80", "SOLVED",
         "median", R"({"x":[4.10,6.25,9.80]})"},
        {"Mean yield by mix:\nmix\tyield\n3:1\t12.1\n2:1\t11.4\n1:1\t10.9", "SOLVED", "mean", R"({"x":[12.1,11.4,10.9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of a table written one bracket group each, parted by commas or
// semicolons and each after its label or not; the stated number of rows or of
// values per row restates the table's shape. Lists named by a variable's
// letter stay lists.
TEST(Tables, TableRowsInBrackets) {
    const ReplyCase cases[] = {
        {"Cronbach's alpha for three items answered by Ann (4, 5, 4), Bo (2, 2, 3), Cy (5, 4, 5), Di (3, 3, 3)",
         "SOLVED", "cronbach_alpha", R"({"data":[[4,5,4],[2,2,3],[5,4,5],[3,3,3]]})"},
        {"X-bar and R chart limits, subgroups (n = 3): [7.1, 7.4, 7.0]; [7.3, 7.2, 7.5]; [6.9, 7.1, 7.2]; [7.4, 7.0, 7.3]",
         "SOLVED", "xbar_r_chart", R"({"data":[[7.1,7.4,7.0],[7.3,7.2,7.5],[6.9,7.1,7.2],[7.4,7.0,7.3]]})"},
        {"X-bar and S chart limits for subgroups {51, 48, 50}, {49, 52, 50}, {47, 50, 51}, {52, 49, 48}", "SOLVED",
         "xbar_s_chart", R"({"data":[[51,48,50],[49,52,50],[47,50,51],[52,49,48]]})"},
        {"Friedman test on the ratings, judges J1 (6, 8, 7), J2 (5, 9, 6), J3 (7, 8, 5), J4 (4, 7, 6)", "SOLVED",
         "friedman_test", R"({"data":[[6,8,7],[5,9,6],[7,8,5],[4,7,6]]})"},
        {"Fit the multiple regression of y on x1 and x2 from (x1, x2, y): (1, 4, 10), (2, 3, 12), (3, 5, 15), (4, 2, "
         "15), (5, 6, 21), (6, 1, 19)",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[1,4],[2,3],[3,5],[4,2],[5,6],[6,1]],"y":[10,12,15,15,21,19]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Two samples in braces, each named by its letter, are no table rows.
    const json::Value r = answer_question(statistics_model(), "x = {5.2, 4.8, 5.5, 5.0}, y = {5.9, 6.1, 5.7, 6.3}, "
                                                              "pooled two-sample t-test");
    EXPECT_EQ(r.get("capability").as_string(), "t_test_two_sample_pooled") << json::write(r);
}

// Paired answers said in words: a middle count that starts from the second
// row's answer ("no before but yes after") is that row's discordant cell.
TEST(Tables, PairedAnswerCountsKeepTheirRows) {
    expect_reply("McNemar's test: 35 said yes both times, 14 said no before but yes after, 5 said yes before but no after, "
                 "and 46 said no both times.",
                 "SOLVED", "mcnemar_test", R"({"table":[[35,5],[14,46]]})");
    expect_reply("McNemar: 35 said yes both times, 5 went from yes to no, 14 from no to yes and 46 said no both times.",
                 "SOLVED", "mcnemar_test", R"({"table":[[35,5],[14,46]]})");
}

// The same units answered before and after, a 2x2 table read from "both
// times" and "before but not after" cells: asked whether something changed,
// the paired design needs neither the test's name nor its result. Another
// question of the same table (a share, independence) stays doubted.
TEST(Tables, PairedAnswersAskedAsAChange) {
    const ReplyCase cases[] = {
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. Did the "
         "tasting change their minds?",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[14,10]]})"},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. Yes both times: "
         "20; yes before but no after: 6; no before but yes after: 14; no both times: 10. Did the tasting change "
         "opinions?",
         "SOLVED", "mcnemar_test", R"({"table":[[20,6],[14,10]]})"},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. What "
         "proportion liked it after the tasting?",
         "NEEDS_INPUT", "mcnemar_test", nullptr},
        {"The same 50 shoppers were asked before and after a tasting whether they liked the cheese. 20 said yes both "
         "times, 6 said yes before but no after, 14 said no before but yes after, and 10 said no both times. Is "
         "liking the cheese before independent of liking it after?",
         "NEEDS_INPUT", "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Four counts of paired answers, the first and the last said of both times:
// McNemar's table in the order written. Four counts without them are not.
TEST(Tables, PairedAnswersInWords) {
    const ReplyCase cases[] = {
        {"Before and after a road-safety talk, 80 pupils were asked whether they wear a helmet. 30 said yes both "
         "times, 5 went from yes to no, 25 went from no to yes and 20 said no both times. Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[30,5],[25,20]]})"},
        {"Before and after a training week, 50 staff were asked whether they could restart the server. 12 could both "
         "times, 3 could before but not after, 20 could after but not before, and 15 could not either time. Did the "
         "training change the proportion? Use McNemar's test.",
         "SOLVED", "mcnemar_test", R"({"table":[[12,3],[20,15]]})"},
        {"Seventy people tasted both the old and the new lemonade. 25 liked both, 6 liked only the old one, 19 liked "
         "only the new one and 20 liked neither. Use McNemar's test to see whether approval changed.",
         "SOLVED", "mcnemar_test", R"({"table":[[25,6],[19,20]]})"},
        {"In a survey 30 said yes, 12 said no, 8 were unsure and 5 did not answer. Use McNemar's test.", "NEEDS_INPUT",
         "mcnemar_test", "{}"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Pasted tables whose header says what their cells are: one unit in every
// cell of a column, a count beside the whole it is out of ("passed | tested"),
// and a symbol qualified by a short word ("df_numer"). A qualifier the reader
// does not know is not read so (the layout's own near misses are in the
// engine's test of pasted tables).
TEST(Tables, PastedHeadersSayWhatTheCellsAre) {
    const ReplyCase cases[] = {
        {"Drying times from three ovens, one-way ANOVA please:\nOven X\tOven Y\tOven Z\n41 min\t44 min\t39 min\n"
         "43 min\t47 min\t38 min\n40 min\t45 min\t41 min\n42 min\t46 min\t37 min",
         "SOLVED", "one_way_anova", R"({"g1":[41,43,40,42],"g2":[44,47,45,46],"g3":[39,38,41,37]})"},
        {"Wilson interval, 95% level\nbatch\tpassed\ttested\nnorth\t47\t50", "SOLVED", "wilson_interval",
         R"({"x":47,"n":50,"confidence":0.95})"},
        {"Two-proportion z-test, two-sided\nschool | passed | tested\nHill | 41 | 60\nDale | 30 | 58", "SOLVED",
         "two_proportion_z_test", R"({"x1":41,"n1":60,"x2":30,"n2":58,"alternative":"two-sided"})"},
        {"Critical F value\ndf_numer | df_denom | alpha\n3 | 24 | 0.01", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":24,"alpha":0.01})"},
        {"Critical F value\ndf_a | df_b | alpha\n3 | 24 | 0.01", "NEEDS_INPUT", "f_critical_value", nullptr},
        // The whole named by the units counted ("patients", "orders"): a
        // count of its whole, never a column of a table of counts.
        {"Ward | Falls | Patients\nNorth | 14 | 220\nSouth | 27 | 240\nis the rate of falls different on the two wards?",
         nullptr, "two_proportion_z_test", R"({"x1":14,"n1":220,"x2":27,"n2":240})"},
        {"Depot,Late deliveries,Orders\nLeeds,31,600\nYork,45,580\ntwo proportion z test of the late rates", "SOLVED",
         "two_proportion_z_test", R"({"x1":31,"n1":600,"x2":45,"n2":580})"},
        // Near misses: the other answer ("Not tested"), or two answers of one
        // question, head columns of a table of counts.
        {"Clinic | Tested | Not tested\nEast | 40 | 60\nWest | 25 | 75\nchi-square test of independence", "SOLVED",
         "chi_square_independence", R"({"table":[[40,60],[25,75]]})"},
        {"Class | Passed | Failed\nRed | 12 | 18\nBlue | 9 | 21\nchi-square test of independence", "SOLVED",
         "chi_square_independence", R"({"table":[[12,18],[9,21]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A pasted row of named values, and a probability asked of it by the header's
// name: the header stands for its cell.
TEST(Tables, ProbabilityOfAPastedRowNamedByItsHeader) {
    const ReplyCase cases[] = {
        {"assume the heights are normal\nmean | SD | cutoff\n170 | 8 | 185\nP(height > cutoff)?", "SOLVED",
         "normal_probability_above", R"({"x":185,"mu":170,"sigma":8})"},
        {"mean | SD | cutoff\n170 | 8 | 185\nP(X < cutoff)?", "SOLVED", "normal_probability_below",
         R"({"x":185,"mu":170,"sigma":8})"},
        {"rate per hour | k\n2.5 | 4\nPoisson, P(X <= k)?", "SOLVED", "poisson_at_most", R"({"lam":2.5,"k":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One list headed by a word of counts, where the capability takes values and
// their frequencies, is the frequencies, and the values are asked for; the
// word ending a phrase ("the mean count") heads no list.
TEST(Tables, AListHeadedByCountsIsTheFrequencies) {
    const ReplyCase cases[] = {
        {"Hat sizes sold this week\nFrequency\n3\n8\n11\n6\nmean and SD of the sizes from the frequency table?",
         "NEEDS_INPUT", "frequency_table_statistics", R"({"f":[3,8,11,6]})"},
        {"Hat sizes sold this week, counts: 3, 8, 11, 6. Frequency table mean and standard deviation?", "NEEDS_INPUT",
         "frequency_table_statistics", R"({"f":[3,8,11,6]})"},
        {"the mean count 7, 12, 18, 9, 4, frequency table mean and sd", "NEEDS_INPUT", "frequency_table_statistics",
         R"({"x":[7,12,18,9,4]})"},
        // A capability of one list reads it as its values.
        {"Count: 7, 12, 18, 9, 4. Sample standard deviation?", "SOLVED", "sample_standard_deviation",
         R"({"x":[7,12,18,9,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "6 got better and 3 not got better, ... 2 got better and 9 not": rows of
// two counts, one negated, where a later row leaves out the words its
// cells share, are one table. "got better" said of a count, and "between
// the cream and getting better", name the outcome, not a side; asked
// whether the cream is better, the side stays open.
TEST(Tables, YesNoCountsWithWordsLeftOut) {
    const ReplyCase cases[] = {
        {"Fisher exact test please. In group with the new cream 6 patients got better and 3 not got better, in group "
         "with placebo 2 got better and 9 not. Is there association between the cream and getting better?",
         "SOLVED", "fisher_exact_test", R"({"table":[[6,3],[2,9]]})"},
        {"Fisher exact test please. In the class with tutoring 9 pupils got through and 2 not got through, in the "
         "other class 4 got through and 8 not.",
         "SOLVED", "fisher_exact_test", R"({"table":[[9,2],[4,8]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Fisher exact test please. In group with the new cream 6 patients got better and 3 not got "
                      "better, in group with placebo 2 got better and 9 not. Is the cream better?");
}

// "n11 = 40, n12 = 12, n21 = 20, n22 = 28", also "n_11", "n₁₁", "n_{11}" and
// in any order: cells named by their row and column are a 2 x 2 table of
// counts; a total the cells sum to checks them and is no value of its own.
TEST(Tables, CellsNamedByTheirIndices) {
    const ReplyCase cases[] = {
        {"Paired yes/no answers from 100 people: n_11 = 40 (yes,yes), n_12 = 12 (yes,no), n_21 = 20 (no,yes), n_22 = 28 "
         "(no,no), n = 100. McNemar test.",
         "SOLVED", "mcnemar_test", R"({"table":[[40,12],[20,28]]})"},
        {"n\u2081\u2081 = 40, n\u2081\u2082 = 12, n\u2082\u2081 = 20, n\u2082\u2082 = 28. McNemar test", "SOLVED",
         "mcnemar_test", R"({"table":[[40,12],[20,28]]})"},
        {"n22 = 28, n11 = 40, n21 = 20, n12 = 12. McNemar test", "SOLVED", "mcnemar_test", R"({"table":[[40,12],[20,28]]})"},
        {"2x2 table: n_{11} = 18, n_{12} = 7, n_{21} = 6, n_{22} = 19. Fisher exact test", "SOLVED", "fisher_exact_test",
         R"({"table":[[18,7],[6,19]]})"},
        // Near misses: a total the cells do not sum to, a cell left out, two
        // stems, a count that is not whole.
        {"n11 = 40, n12 = 12, n21 = 20, n22 = 28, N = 99. McNemar test", "NEEDS_INPUT", "mcnemar_test", nullptr},
        {"n11 = 40, n12 = 12, n21 = 20. McNemar test", "NEEDS_INPUT", "mcnemar_test", nullptr},
        {"n11 = 40, a12 = 12, n21 = 20, n22 = 28. McNemar test", "NEEDS_INPUT", "mcnemar_test", nullptr},
        {"n_11 = 40, n_12 = 12.5, n_21 = 20, n_22 = 28. McNemar test", "NEEDS_INPUT", "mcnemar_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
