// How the question reader reads pasted tables cell by cell and column by
// column: headers that name a column or carry its unit, first columns that
// count up, cells written short or with thousands commas, blank cells, and
// answers counted out of their sum.
#include "ask_cases.h"

namespace qv::stats {
namespace {
// A first column counting 1, 2, 3 holds values under "Value", a letter or a
// word naming no thing a number labels ("Goals", "Rating") beside a column of
// counts, or under the same header word as the column beside it ("Rater 1 |
// Rater 2"); under "Day", "Site" or "Van" it numbers the rows, and the counts
// beside it are the data.
TEST(PastedColumns, PastedFirstColumnOfValuesCountingUp) {
    const ReplyCase cases[] = {
        {"Value | Frequency\n1 | 4\n2 | 9\n3 | 6\n4 | 1\nmean and standard deviation of this frequency table", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[4,9,6,1]})"},
        {"x\tf\n1\t5\n2\t8\n3\t4\n4\t3\nmean and standard deviation of this frequency table", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[5,8,4,3]})"},
        {"Rater 1\tRater 2\n1\t3\n2\t1\n3\t2\n4\t5\n5\t4\nSpearman correlation between the raters", "SOLVED",
         "spearman_correlation", R"({"x":[1,2,3,4,5],"y":[3,1,2,5,4]})"},
        {"Day\tCount\n1\t4\n2\t6\n3\t3\n4\t5\n5\t7\nc chart limits", "SOLVED", "c_chart", R"({"counts":[4,6,3,5,7]})"},
        {"x,y\n1,2.6\n2,3.9\n3,6.1\n4,8.2\n5,9.8\nfit the least squares line", "SOLVED", "simple_linear_regression",
         R"({"x":[1,2,3,4,5],"y":[2.6,3.9,6.1,8.2,9.8]})"},
        {"Bag,Weight\n1,1.02\n2,0.98\n3,1.01\n4,0.99\n5,1.03\nmean weight?", "SOLVED", "mean",
         R"({"x":[1.02,0.98,1.01,0.99,1.03]})"},
        {"Goals | Frequency\n1 | 4\n2 | 9\n3 | 6\n4 | 1\nmean and standard deviation of this frequency table", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[4,9,6,1]})"},
        {"Rating\tCount\n1\t6\n2\t10\n3\t15\n4\t7\n5\t3\nMean and standard deviation of the ratings?", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4,5],"f":[6,10,15,7,3]})"},
        // the values counted, not their counts, are the values of a capability
        // that takes no counts: the counts are left over, never averaged
        {"Rating\tCount\n1\t6\n2\t10\n3\t15\n4\t7\n5\t3\nWhich rating is the mode?", "NEEDS_INPUT", "mode",
         R"({"x":[1,2,3,4,5]})"},
        {"Rating\tCount\n1\t6\n2\t10\n3\t15\n4\t7\n5\t3\nWhat is the average rating?", "NEEDS_INPUT", "mean",
         R"({"x":[1,2,3,4,5]})"},
        // near misses: things a number labels, whose counts are the data
        {"Site\tCount\n1\t6\n2\t10\n3\t15\n4\t7\n5\t3\nWhat is the mean count?", "SOLVED", "mean",
         R"({"x":[6,10,15,7,3]})"},
        {"Van\tCount\n1\t6\n2\t10\n3\t15\n4\t7\n5\t3\nWhat is the median count?", "SOLVED", "median",
         R"({"x":[6,10,15,7,3]})"},
        {"Week | Tally\n1 | 6\n2 | 10\n3 | 15\n4 | 7\n5 | 3\nWhat is the mean?", "SOLVED", "mean", R"({"x":[6,10,15,7,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// One column under its name, every cell dressed with a unit, a currency or
// thousands, is one list; bare numbers on their lines stay one list too.
TEST(PastedColumns, PastedSingleColumnOfDressedCells) {
    const ReplyCase cases[] = {
        {"Length (cm)\n12.5 cm\n13.1 cm\n12.8 cm\n13.4 cm\nmedian?", "SOLVED", "median", R"({"x":[12.5,13.1,12.8,13.4]})"},
        {"Rent\n$1,250\n$1,400\n$1,180\n$1,320\nWhat is the mean rent?", "SOLVED", "mean", R"({"x":[1250,1400,1180,1320]})"},
        {"Scores\n55\n61\n58\n70\nmedian?", "SOLVED", "median", R"({"x":[55,61,58,70]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Rejects | Sampled" with the same size every row: the size each count is out
// of is said once; sizes that differ row by row give no one size.
TEST(PastedColumns, PastedSameSizeEachRow) {
    const ReplyCase cases[] = {
        {"Lot | Rejects | Sampled\n1 | 4 | 80\n2 | 6 | 80\n3 | 3 | 80\n4 | 7 | 80\n5 | 5 | 80\np chart limits please",
         "SOLVED", "p_chart", R"({"defectives":[4,6,3,7,5],"n":80})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Lot | Rejects | Sampled\n1 | 4 | 80\n2 | 6 | 90\n3 | 3 | 80\n4 | 7 | 85\n5 | 5 | 80\np chart limits please");
}

// Pasted tables in the forms people paste them: amounts with thousands in a
// column beside amounts without, a header with its corner left blank, a blank
// first cell before a bar, groups in long form parted by single blanks, days
// of a month labelling rows and "P(x)" heading the chances. Near misses: lines
// of a word and a number whose words are never said again stay prose.
TEST(PastedColumns, PastedInTheFormsPeoplePaste) {
    const ReplyCase cases[] = {
        {"| Branch | Takings ($) |\n|---|---|\n| Ayr | 2,340 |\n| Troon | 875 |\n| Irvine | 1,905 |\n| Largs | 990 "
         "|\nmedian takings?",
         "SOLVED", "median", R"({"x":[2340,875,1905,990]})"},
        {"chi-square test of independence\n            Tea   Coffee\nUnder 30    18    42\n30 plus     33    27",
         "SOLVED", "chi_square_independence", R"({"table":[[18,42],[33,27]]})"},
        {"Welch t-test on the two lines\nLine 1 | Line 2\n7.1 | 8.0\n6.8 | 8.4\n7.4 | 7.9\n | 8.6", "SOLVED",
         "welch_t_test", R"({"x":[7.1,6.8,7.4],"y":[8.0,8.4,7.9,8.6]})"},
        {"Kruskal-Wallis test\nDiet Gain\nX 3.2\nX 2.9\nX 3.6\nY 4.1\nY 4.4\nY 3.9\nZ 2.2\nZ 2.6\nZ 2.4", "SOLVED",
         "kruskal_wallis", R"({"g1":[3.2,2.9,3.6],"g2":[4.1,4.4,3.9],"g3":[2.2,2.6,2.4]})"},
        {"range of the rainfall\nDate | Rain (mm)\n3 Mar | 12.2\n4 Mar | 0.4\n5 Mar | 7.9\n6 Mar | 3.1", "SOLVED",
         "range", R"({"x":[12.2,0.4,7.9,3.1]})"},
        {"expected value and variance of X\nx | P(x)\n1 | 0.2\n2 | 0.5\n3 | 0.3", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3],"p":[0.2,0.5,0.3]})"},
        // Near miss: each word said once, the numbers are a list written on lines.
        {"Runs by day\nMonday 12\nTuesday 15\nWednesday 11\nmedian?", "SOLVED", "median", R"({"x":[12,15,11]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table of several columns of values where the capability takes one list:
// the column the question names, by its header or a short form of it ("temp"),
// is the data. Near misses: no column named, two named, a word made from a
// header by an ending ("weekly" of "Week"), and values counting up beside a
// list as long (a frequency table's values).
TEST(PastedColumns, PastedColumnNamedByTheQuestion) {
    const ReplyCase cases[] = {
        {"What is the median of the temperature?\nTown | Temp | Wind\nAyr | 11.2 | 14\nTroon | 12.5 | 22\nLargs | 10.9 | 9\n"
         "Irvine | 11.8 | 17",
         "SOLVED", "median", R"({"x":[11.2,12.5,10.9,11.8]})"},
        {"standard deviation of the wind speeds\nTown | Temp | Wind\nAyr | 11.2 | 14\nTroon | 12.5 | 22\nLargs | 10.9 | 9\n"
         "Irvine | 11.8 | 17",
         "SOLVED", "sample_standard_deviation", R"({"x":[14,22,9,17]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // "weekly" names no "Week" column: the sales are the list read.
    expect_reply("mean of the weekly sales\nStore | Week | Sales\nA | 14 | 310\nB | 15 | 295\nC | 16 | 342\nD | 17 | 327",
                 nullptr, "mean", R"({"x":[310,295,342,327]})");
    expect_not_solved("What is the median?\nTown | Temp | Wind\nAyr | 11.2 | 14\nTroon | 12.5 | 22\nLargs | 10.9 | 9");
    expect_not_solved("median of the temperature and the wind\nTown | Temp | Wind\nAyr | 11.2 | 14\nTroon | 12.5 | 22\nLargs | "
                      "10.9 | 9");
    expect_not_solved("standard deviation of the cars\nCars | Homes\n0 | 12\n1 | 30\n2 | 21\n3 | 5");
}

// Headers that carry a unit in brackets ("Drop (L)") or a number after their
// word ("Lap 1", "Lap 2") still name their columns: the column the question
// names is the data. Near misses: the number shared by two headers' word
// ("lap" names both laps), and no column named at all.
TEST(PastedColumns, PastedColumnNamedByAHeaderWithAUnitOrANumber) {
    const ReplyCase cases[] = {
        {"Cask\tFilled (L)\tLeft (L)\tDrop (L)\n1\t220\t209\t11\n2\t225\t216\t9\n3\t218\t204\t14\n4\t222\t212\t10\n\n"
         "What is the median of the drop?",
         "SOLVED", "median", R"({"x":[11,9,14,10]})"},
        {"Skater | Lap 1 | Lap 2 | Fastest\nAmy | 41.2 | 40.8 | 40.8\nBea | 42.0 | 42.3 | 42.0\nCat | 40.5 | 40.9 | 40.5\n"
         "Dot | 41.7 | 41.1 | 41.1\n\nmean of the fastest times",
         "SOLVED", "mean", R"({"x":[40.8,42.0,40.5,41.1]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Skater | Lap 1 | Lap 2\nAmy | 41.2 | 40.8\nBea | 42.0 | 42.3\nCat | 40.5 | 40.9\n\nmean lap time");
    expect_not_solved("Cask\tFilled (L)\tLeft (L)\n1\t220\t209\n2\t225\t216\n3\t218\t204\n\nWhat is the median?");
}

// Two columns told apart by their headers: one headed by a word of counts is
// the frequencies; the one named after "weighted by" is the weights, in
// whichever order the columns stand.
TEST(PastedColumns, PastedColumnsToldByTheirHeaders) {
    const ReplyCase cases[] = {
        {"mean and standard deviation of this table\nValue | Count\n0 | 6\n1 | 11\n2 | 8\n3 | 3", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[6,11,8,3]})"},
        {"Average mark weighted by hours\nModule | Mark | Hours\nStats | 68 | 40\nLaw | 55 | 20\nArt | 72 | 10", "SOLVED",
         "weighted_mean", R"({"x":[68,55,72],"w":[40,20,10]})"},
        // Near miss: the words, not the order of the columns, say which weighs.
        {"Average hours weighted by mark\nModule | Mark | Hours\nStats | 68 | 40\nLaw | 55 | 20\nArt | 72 | 10", "SOLVED",
         "weighted_mean", R"({"x":[40,20,10],"w":[68,55,72]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows said aloud with no mark between them: the words of the first row's
// label said again with the next ordinal or number open the next row; a
// number word in the first label before a verb ("field one yielded") numbers
// the rows; words after the last row end it. Near misses: a second run of
// values with no label said again is no row, and a last row wider than the
// others before any words is no run-on.
TEST(PastedColumns, RowsSaidAloudOpenedByTheirLabelSaidAgain) {
    expect_reply("friedman test on four tasters first taster scored six eight seven second taster scored five seven five "
                 "third taster scored seven nine eight fourth taster scored four six six",
                 nullptr, "friedman_test", R"({"data":[[6,8,7],[5,7,5],[7,9,8],[4,6,6]]})");
    expect_reply("randomized block anova field one yielded forty two forty six fifty field two thirty nine forty four "
                 "forty eight field three forty five forty seven fifty two",
                 nullptr, "randomized_block_anova", R"({"data":[[42,46,50],[39,44,48],[45,47,52]]})");
    expect_not_solved("friedman test first taster scored six eight seven then five seven five then seven nine eight");
    // Words after the last row that describe the layout end that row.
    expect_reply("friedman test block one nine twelve ten block two eleven fourteen thirteen block three eight ten nine "
                 "block four seven eleven six the four blocks are the rows and the three columns the sprays",
                 nullptr, "friedman_test", R"({"data":[[9,12,10],[11,14,13],[8,10,9],[7,11,6]]})");
    // Near miss: a row wider than the others before any words is no run-on; no table is read.
    expect_not_solved("friedman test block one nine twelve ten block two eleven fourteen thirteen block three eight ten "
                      "nine seven");
}

// "at most the limit", "between low and high", "exactly the max" under a
// table of one row: a header named after a bound word is that row's cell.
// A header named elsewhere, or a bound stated as a number, is read as before.
TEST(PastedColumns, OneRowHeadersNamedAsBounds) {
    const ReplyCase cases[] = {
        {"Store | Avg returns per day | Limit\nNorth branch | 2.4 | 4\nPoisson: chance the returns stay at most the "
         "limit on a day?",
         "SOLVED", "poisson_at_most", R"({"lam":2.4,"k":4})"},
        {"Mean | SD | Low | High\n100 | 15 | 85 | 120\nNormal: chance a score falls between low and high?", "SOLVED",
         "normal_probability_between", R"({"a":85,"b":120,"mu":100,"sigma":15})"},
        {"Trials\tSuccess rate\tCap\n12\t0.2\t3\nBinomial, what's the chance of at most the cap?", "SOLVED",
         "binomial_at_most", R"({"n":12,"k":3,"p":0.2})"},
        {"Hour | Avg calls | Max\n9-10 | 4.2 | 6\nPoisson: probability of exactly the max in an hour?", "SOLVED",
         "poisson_exactly", R"({"lam":4.2,"k":6})"},
        // Near miss: the header is not the bound asked about.
        {"Store | Avg returns per day | Limit\nNorth branch | 2.4 | 4\nPoisson: chance of exactly 2 returns on a day?",
         "NEEDS_INPUT", "poisson_exactly", R"({"lam":2.4,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "For a normal variable, what is P(a < X < b)?", "Correlation of x and y,
// please.": a sentence under a comma table, parted by its own comma, holds
// no number and ends as sentences do; it is no row of the table.
TEST(PastedColumns, SentenceWithACommaUnderACommaTable) {
    const ReplyCase cases[] = {
        {"mu,sigma,a,b\n20,2.5,18,24\nFor a normal variable, what is P(a < X < b)?", "SOLVED",
         "normal_probability_between", R"({"a":18,"b":24,"mu":20,"sigma":2.5})"},
        {"score,hours\n78,5\n85,7\n69,3\n90,8\nCorrelation between score and hours, please.", "SOLVED",
         "pearson_correlation", R"({"x":[78,85,69,90],"y":[5,7,3,8]})"},
        {"temperature,yield\n20,55\n25,61\n30,64\n35,70\nRegression of yield on temperature, slope please.", "SOLVED",
         "simple_linear_regression", R"({"x":[20,25,30,35],"y":[55,61,64,70]})"},
        // Near miss: a sentence with no comma was never a row.
        {"score,hours\n78,5\n85,7\n69,3\n90,8\nCorrelation between score and hours?", "SOLVED", "pearson_correlation",
         R"({"x":[78,85,69,90],"y":[5,7,3,8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Cells and names as spreadsheets write them: "±5%" and "+/- 2" are margins
// of that size, "Avg" and "Std dev" are the words cut short, and "p (each
// attempt)" is the symbol with its meaning in brackets after it.
TEST(PastedColumns, SpreadsheetShortForms) {
    const ReplyCase cases[] = {
        {"Survey design\nMargin of error\t±5%\nConfidence\t99%\nSample size for estimating a proportion?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.05,"confidence":0.99})"},
        {"Item | Value\nSD (pilot) | 12\nMargin of error | +/- 2\nConfidence | 95%\nWhat sample size do I need to "
         "estimate the mean?",
         "SOLVED", "sample_size_mean", R"({"sigma":12,"margin":2,"confidence":0.95})"},
        {"Machine | Avg breakdowns per week\nLathe | 1.8\nPoisson: probability of exactly 3 breakdowns in a week?",
         "SOLVED", "poisson_exactly", R"({"lam":1.8,"k":3})"},
        {"Group | Avg | Std dev | n\nA | 52.1 | 4.3 | 25\n95% confidence interval for the mean?", "SOLVED",
         "ci_mean_t_summary", R"({"xbar":52.1,"s":4.3,"n":25,"confidence":0.95})"},
        {"r (successes wanted)\t2\np (each attempt)\t0.25\nn\t6\nChance the 2nd success lands on attempt 6?", "SOLVED",
         "negative_binomial_probability", R"({"r":2,"p":0.25,"n":6})"},
        {"n (number of trials) | 20\np (success chance) | 0.35\nk (minimum) | 9\nBinomial P(X >= k)?", "SOLVED",
         "binomial_at_least", R"({"n":20,"k":9,"p":0.35})"},
        // Near miss: a margin written plainly reads as before.
        {"Survey design\nMargin of error\t5%\nConfidence\t99%\nSample size for estimating a proportion?", "SOLVED",
         "sample_size_proportion", R"({"margin":0.05,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "judge one gave 7 5 8 judge two gave ...": rows said aloud, each numbered
// by its label, may have a verb before their cells and "and" before the
// last row. A last row whose label carries no numbering is not read.
TEST(PastedColumns, NumberedRowsSaidWithAVerb) {
    const ReplyCase cases[] = {
        {"friedman test taster one gave six four seven taster two gave five five eight taster three gave seven three six",
         "SOLVED", "friedman_test", R"({"data":[[6,4,7],[5,5,8],[7,3,6]]})"},
        {"run a friedman test where rater one scored eight six seven rater two scored seven five seven rater three "
         "scored nine six eight and rater four scored eight five six",
         "SOLVED", "friedman_test", R"({"data":[[8,6,7],[7,5,7],[9,6,8],[8,5,6]]})"},
        {"randomized block anova block one had twelve fourteen eleven block two had thirteen sixteen twelve and block "
         "three had eleven thirteen ten",
         "SOLVED", "randomized_block_anova", R"({"data":[[12,14,11],[13,16,12],[11,13,10]]})"},
        {"friedman test judge 1 gave 7 5 8 judge 2 gave 6 6 9 and judge 3 gave 8 4 7", "SOLVED", "friedman_test",
         R"({"data":[[7,5,8],[6,6,9],[8,4,7]]})"},
        // Near miss: "the other judge" numbers no row.
        {"friedman test judge one gave seven five eight judge two gave six six nine and the other judge gave eight "
         "four seven",
         "NEEDS_INPUT", "friedman_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A table of several things, a row each, asked about one of them by its
// label ("a pump", "Year 9", "Riverside"): that row's cells are the values;
// the other rows are other things. Two rows are as often two groups compared.
TEST(PastedColumns, ARowNamedByTheQuestionHoldsItsValues) {
    const ReplyCase cases[] = {
        {"Component,Mean time to failure (h),Cost\nFan,5000,$12\nPump,8000,$45\nValve,3000,$9\n\nLifetimes are "
         "exponential. What is the probability a pump runs longer than 10,000 hours?",
         "SOLVED", "exponential_probability_above", R"({"x":10000,"mean":8000})"},
        {"Year group   Mean height (cm)   SD (cm)\nYear 7       148                7\nYear 9       158                8\n"
         "Year 11      168                9\n\nHeights are normally distributed. What proportion of Year 9 pupils are "
         "shorter than 150 cm?",
         "SOLVED", "normal_probability_below", R"({"x":150,"mu":158,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // A row's other cells stay to be placed: the rate is the named row's.
    expect_request("Clinic\tAvg walk-ins per hour\tDoctors\nElm Road\t3.4\t2\nPark Lane\t1.9\t1\nRiverside\t2.7\t3\n\n"
                   "Walk-ins arrive at random. What is the chance Riverside gets exactly 4 walk-ins in an hour?",
                   "poisson_exactly", R"({"lam":2.7,"k":4})", false);
    // Near misses: two rows named, or one of two rows, pick none.
    expect_not_solved("Component,Mean time to failure (h),Cost\nFan,5000,$12\nPump,8000,$45\nValve,3000,$9\n\nLifetimes "
                      "are exponential. Is a pump or a fan more likely to run longer than 10,000 hours?");
    expect_not_solved("Region | Surveyed | Said yes\nEast | 400 | 248\nWest | 350 | 189\n\n95% confidence interval for "
                      "the proportion saying yes in the West region?");
}

// "Total" under the rows or over the last column: cells that are the sums of
// the others are no data. A row of another label, or one whose cells are no
// such sums, is data.
TEST(PastedColumns, RowsAndColumnsOfSumsAreNoData) {
    const ReplyCase cases[] = {
        {"            Liked   Neutral   Disliked   Total\nUnder 30    40      25        15         80\n30-50       30      "
         "30        20         80\nOver 50     20      25        35         80\nTotal       90      80        70         "
         "240\nIs opinion related to age group? chi-square test",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25,15],[30,30,20],[20,25,35]]})"},
        {"Shift\tOn time\tLate\tTotal\nEarly\t40\t10\t50\nDay\t55\t15\t70\nNight\t30\t20\t50\nChi-square test of "
         "independence please",
         "SOLVED", "chi_square_independence", R"({"table":[[40,10],[55,15],[30,20]]})"},
        {"Colour,Observed\nRed,32\nGreen,28\nBlue,40\nTotal,100\nAre the colours equally likely? chi-square goodness of fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[32,28,40]})"},
        // Near misses: another label, or no sum, is a row of data.
        {"Colour,Observed\nRed,32\nGreen,28\nBlue,40\nOther,100\nAre the colours equally likely? chi-square goodness of fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[32,28,40,100]})"},
        {"Colour,Observed\nRed,32\nGreen,28\nBlue,40\nAll,110\nAre the colours equally likely? chi-square goodness of fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[32,28,40,110]})"},
        // A line of words under a CSV table asks about it, with no mark at its end.
        {"Grade,Observed\nA,18\nB,30\nC,32\nchi-square goodness of fit, equal proportions", "SOLVED",
         "chi_square_goodness_of_fit", R"({"observed":[18,30,32]})"},
        // Sums written with a currency sign are sums all the same.
        {"Cost | Amount\nFlights | \u00a3420\nHotel | \u00a3315\nFood | \u00a3160\nTaxis | \u00a345\nTotal | \u00a3940\nmedian cost?",
         "SOLVED", "median", R"({"x":[420,315,160,45]})"},
        {"Supplier\tInvoice\nAcme\t\u20ac2,150\nBolt\t\u20ac1,980\nCrest\t\u20ac2,430\nTotal\t\u20ac6,560\nmean invoice",
         "SOLVED", "mean", R"({"x":[2150,1980,2430]})"},
        // Near miss: a total row that is no sum stays a row of data.
        {"Cost | Amount\nFlights | \u00a3420\nHotel | \u00a3315\nFood | \u00a3160\nTaxis | \u00a345\nTotal | \u00a3990\nmedian cost?",
         "SOLVED", "median", R"({"x":[420,315,160,45,990]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Name and value lines as reports print them: dots leading from the name to
// its value, or a colon after a name that holds a note in brackets, commas
// and years in it ("(weekdays, 2023)"); the note is an aside.
TEST(PastedColumns, NamedValuesLedByDotsOrCarryingNotes) {
    const ReplyCase cases[] = {
        {"PLAN\nPopulation SD (guess) ...... 12 mmHg\nMargin of error ............ 2.5 mmHg\nConfidence "
         "................. 95%\n\nHow many people do we need to estimate the mean?",
         "SOLVED", "sample_size_mean", R"({"sigma":12,"margin":2.5,"confidence":0.95})"},
        {"Fill volumes\n  Mean ........ 500 ml\n  Std. dev. ... 6 ml\n\nWhat is the probability one bottle holds less "
         "than 490 ml, fills being normal?",
         "SOLVED", "normal_probability_below", R"({"x":490,"mu":500,"sigma":6})"},
        {"Waiting times at the clinic\nMean wait (weekdays, 2023): 14 min\nSD of wait (weekdays, 2023): 3 min\n\n"
         "Assuming waits are normal, what fraction of waits exceed 20 min?",
         "SOLVED", "normal_probability_above", R"({"x":20,"mu":14,"sigma":3})"},
        {"Average score (all schools, all years): 72\nStandard deviation (all schools, all years): 10\nClass size: 25\n\n"
         "Probability that the class mean is above 75?",
         "SOLVED", "sample_mean_probability_above", R"({"x":75,"mu":72,"sigma":10,"n":25})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Columns parted by runs of spaces, the shorter group's cells ending first:
// a line of fewer numbers standing under the first row's cells is that row
// with the other cells blank. A line of words under them ends the table.
TEST(PastedColumns, ShorterColumnsAlignedBySpaces) {
    const ReplyCase cases[] = {
        {"Reaction times (ms)\n\n  Coffee    Decaf\n  312       345\n  298       360\n  305       352\n  320       338\n"
         "  301\n\nWelch t test, do coffee drinkers react faster? (less)",
         "SOLVED", "welch_t_test", R"({"x":[312,298,305,320,301],"y":[345,360,352,338],"alternative":"less"})"},
        {"Hours slept\n  Group one   Group two\n  7.1         6.2\n  6.8         5.9\n  7.4         6.5\n              6.0\n"
         "Mann-Whitney U test, two-sided",
         "SOLVED", "mann_whitney_u", R"({"x":[7.1,6.8,7.4],"y":[6.2,5.9,6.5,6.0],"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near miss: a number standing under no cell is no row of the table.
    expect_not_solved("Reaction times (ms)\n\n  Coffee    Decaf\n  312       345\n  298       360\n  305       352\n"
                      "  320       338\n       301\n\nWelch t test, do coffee drinkers react faster? (less)");
}

// "Pages checked | 20" in every row beside counts that vary: the size each
// row shares is said once, and the varying column is the data; a column
// counting 1, 2, 3 beside measures numbers the rows.
TEST(PastedColumns, SharedSizesAndRowNumbersBesideTheData) {
    const ReplyCase cases[] = {
        {"Shift\tBags filled\tUnderweight\n1\t120\t5\n2\t120\t8\n3\t120\t3\n4\t120\t6\n5\t120\t9\n\np chart limits for "
         "the fraction underweight",
         "SOLVED", "p_chart", R"({"defectives":[5,8,3,6,9],"n":120})"},
        {"Leg,Speed (km/h),Distance (km)\n1,60,30\n2,40,30\n3,80,30\nAverage speed over the trip - the harmonic mean of "
         "the speeds, since each leg is the same distance",
         "SOLVED", "harmonic_mean", R"({"x":[60,40,80]})"},
        {"t    e\n1    0.52\n2    0.31\n3   -0.12\n4   -0.44\n5   -0.28\n6    0.05\n7    0.39\nDurbin-Watson statistic?",
         "SOLVED", "durbin_watson", R"({"residuals":[0.52,0.31,-0.12,-0.44,-0.28,0.05,0.39]})"},
        // Near misses: chances beside their values, and counts that vary, stay lists.
        {"x\tP(x)\n1\t0.1\n2\t0.2\n3\t0.3\n4\t0.25\n5\t0.15\nExpected value?", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,3,4,5],"p":[0.1,0.2,0.3,0.25,0.15]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_request("Day,Pages checked,Typos\n1,20,4\n2,20,6\n3,20,3\n4,20,7\n5,20,5\n6,20,2\n7,20,6\n8,20,4\n\nc chart "
                   "limits for the typos please.",
                   "c_chart", R"({"counts":[4,6,3,7,5,2,6,4]})", false);
}

// A column of yes and no answers is a column of 1 and 0: the events, or,
// under a header whose yes says no event was seen ("Censored?", "Still
// alive?"), the events turned over. A header holding a number ("per 100 km")
// follows its value, so its number is no value.
TEST(PastedColumns, AnswerColumnsAndNumberedHeaders) {
    const ReplyCase cases[] = {
        {"Machine,Hours,Failed\nA,120,yes\nB,340,no\nC,210,yes\nD,400,no\nE,150,yes\nKaplan-Meier estimate of survival "
         "at 200 hours?",
         "SOLVED", "kaplan_meier", R"({"times":[120,340,210,400,150],"events":[1,0,1,0,1],"t":200})"},
        {"Patient\tMonths\tCensored?\n1\t4\tN\n2\t6\tY\n3\t9\tN\n4\t11\tN\n5\t14\tY\n6\t17\tN\n\nKaplan-Meier survival "
         "at 12 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,6,9,11,14,17],"events":[1,0,1,1,0,1],"t":12})"},
        {"Patient\tMonths\tStill alive?\n1\t4\tno\n2\t6\tyes\n3\t9\tno\n4\t11\tno\n5\t14\tyes\n6\t17\tno\n\nKaplan-Meier "
         "survival at 12 months?",
         "SOLVED", "kaplan_meier", R"({"times":[4,6,9,11,14,17],"events":[1,0,1,1,0,1],"t":12})"},
        {"Road           | Avg. potholes per 10 km\n---------------|--------------------------\nHigh road      | 1.6\n"
         "Valley road    | 3.2\nRing road      | 0.9\n\nPotholes occur at random. For the valley road, what is the "
         "probability of at most 2 potholes in a 10 km stretch?",
         "SOLVED", "poisson_at_most", R"({"lam":3.2,"k":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats

namespace qv::stats {
namespace {

// Cells written short with a letter of thousands or millions are read at full
// size; a small m is metres, a money sign keeps its unit, and a race's "5k"
// in a label column stays a name.
TEST(PastedColumns, CellsWrittenShortAtFullSize) {
    const ReplyCase cases[] = {
        {"Branch | Members\nNorth | 4.5k\nSouth | 980\nEast | 2.1k\nWest | 3.3k\nWhat is the median number of members?",
         "SOLVED", "median", R"({"x":[4500,980,2100,3300]})"},
        {"Title\tRevenue\nA\t2.4M\nB\t1.1M\nC\t650k\nD\t3mn\nWhat is the mean revenue?", "SOLVED", "mean",
         R"({"x":[2400000,1100000,650000,3000000]})"},
        {"Pole | Height\nP1 | 12m\nP2 | 14m\nP3 | 11m\nP4 | 13m\nWhat is the mean height?", "SOLVED", "mean",
         R"({"x":[12,14,11,13]})"},
        {"Fund | Assets\nA | $1.2M\nB | $0.8M\nC | $2.1M\nMean assets?", "SOLVED", "mean", R"({"x":[1.2,0.8,2.1]})"},
        {"Race | Finish time (min)\nSpring 5k | 24.1\nCity 10k | 51.3\nPark 5k | 23.8\nAverage finish time?", "SOLVED",
         "mean", R"({"x":[24.1,51.3,23.8]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Cells parted by a comma and a blank keep a thousands comma glued inside a
// number; lines parted by bare commas part at every comma.
TEST(PastedColumns, ThousandsCommasBesideCommasAndBlanks) {
    const ReplyCase cases[] = {
        {"Worker, Pay\nAl, 31,400\nBea, 28,750\nCy, 35,100\nDi, 29,900\nmedian pay?", "SOLVED", "median",
         R"({"x":[31400,28750,35100,29900]})"},
        {"Flat, Rent\nF1, £1,150\nF2, £980\nF3, £1,320\nF4, £1,045\nWhat is the mean rent?", "SOLVED", "mean",
         R"({"x":[1150,980,1320,1045]})"},
        {"Day,Sales\nMon,250\nTue,310\nWed,190\nThu,275\nmean sales?", "SOLVED", "mean", R"({"x":[250,310,190,275]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A first column counting up from 1 numbers the rows beside a measure headed
// with its unit, and holds values under a variable's letter beside two other
// columns; counts beside it ("Frequency (f)", "Votes") leave it the values counted.
TEST(PastedColumns, ColumnsCountingUpBesideUnitsAndLetters) {
    const ReplyCase cases[] = {
        {"Lap | Time (s)\n1 | 62\n2 | 60\n3 | 61\n4 | 59\nWhat is the mean lap time?", "SOLVED", "mean",
         R"({"x":[62,60,61,59]})"},
        {"Week\tDistance (km)\n1\t42\n2\t38\n3\t51\n4\t45\nstandard deviation of the weekly distance", "SOLVED",
         "sample_standard_deviation", R"({"x":[42,38,51,45]})"},
        {"Goals | Frequency (f)\n1 | 6\n2 | 9\n3 | 4\n4 | 2\nmean and standard deviation of the goals", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[6,9,4,2]})"},
        {"Stars\tVotes\n1\t5\n2\t9\n3\t12\n4\t20\n5\t14\nWhat are the mean and standard deviation of the star ratings?",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4,5],"f":[5,9,12,20,14]})"},
        // The people or reviews counted head counts as a word of counts does; a
        // column numbering the weeks beside them leaves them values.
        {"Stars | Reviews\n1 | 3\n2 | 6\n3 | 15\n4 | 27\n5 | 19\nmean star rating and its standard deviation",
         "SOLVED", "frequency_table_statistics", R"({"x":[1,2,3,4,5],"f":[3,6,15,27,19]})"},
        {"Score,Respondents\n1,8\n2,13\n3,21\n4,9\nwhat is the mean score?", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[8,13,21,9]})"},
        {"Score\tNumber of people\n1\t3\n2\t7\n3\t15\n4\t10\nmean and standard deviation of the scores", "SOLVED",
         "frequency_table_statistics", R"({"x":[1,2,3,4],"f":[3,7,15,10]})"},
        {"Week | Reviews\n1 | 52\n2 | 47\n3 | 61\n4 | 58\nmean number of reviews a week", "SOLVED", "mean",
         R"({"x":[52,47,61,58]})"},
        {"x1\tx2\ty\n1\t4\t11\n2\t6\t15\n3\t3\t14\n4\t7\t21\n5\t5\t20\n6\t2\t19\nmultiple linear regression of y on x1 "
         "and x2",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,4],[2,6],[3,3],[4,7],[5,5],[6,2]],"y":[11,15,14,21,20,19]})"},
        {"Trial | Left | Right\n1 | 32 | 35\n2 | 28 | 31\n3 | 30 | 33\n4 | 25 | 29\n5 | 34 | 36\npaired t test left against "
         "right",
         "SOLVED", "paired_t_test", R"({"x":[32,28,30,25,34],"y":[35,31,33,29,36]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A blank value beside a label said once drops that row alone; beside labels
// said again the values still gather into their groups.
TEST(PastedColumns, BlankValuesBesideLabels) {
    const ReplyCase cases[] = {
        {"Day\tSteps\nMon\t8120\nTue\t-\nWed\t10450\nThu\t7630\nFri\t9900\nWhat were my average daily steps?", "SOLVED",
         "mean", R"({"x":[8120,10450,7630,9900]})"},
        {"Shop | Sales\nA | 12\nB | 15\nA | 11\nB | -\nB | 17\nA | 13\nB | 16\nWelch t-test between shops A and B",
         "SOLVED", "welch_t_test", R"({"x":[12,11,13],"y":[15,17,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A line of units under the header, its label cell blank, joins the header.
TEST(PastedColumns, UnitsRowUnderTheHeader) {
    const ReplyCase cases[] = {
        {"Tube, Volume\n, mL\nT1, 4.2\nT2, 4.5\nT3, 4.1\nT4, 4.4\nmedian volume?", "SOLVED", "median",
         R"({"x":[4.2,4.5,4.1,4.4]})"},
        {"Town;Rain;Sun\n;mm;h\nAsh;640;1510\nBee;820;1380\nCoe;710;1450\nDee;590;1620\nPearson correlation between "
         "rain and sun",
         "SOLVED", "pearson_correlation", R"({"x":[640,820,710,590],"y":[1510,1380,1450,1620]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Under rows parted by runs of blanks, a long label that kept one blank
// before its number is parted from it; a label ending in its own number in a
// row of full width stays whole.
TEST(PastedColumns, LongLabelsGluedToTheirValues) {
    const ReplyCase cases[] = {
        {"Pupil          Mark\nAisha          61\nBartholomew 58\nCiaran         70\nDelphine 66\nWhat is the median mark?",
         "SOLVED", "median", R"({"x":[61,58,70,66]})"},
        {"           Agree   Disagree\nNurses     31      9\nPharmacists 18    14\nDoctors    22      20\nChi-square test of "
         "independence please",
         "SOLVED", "chi_square_independence", R"({"table":[[31,9],[18,14],[22,20]]})"},
        {"Week      Sales\nWeek 1    14\nWeek 2    19\nWeek 3    11\nWeek 4    16\nWhat is the mean of the sales?", "SOLVED",
         "mean", R"({"x":[14,19,11,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two answers each with its count, headed as counts or answering yes and no,
// are each a count out of their sum; more answers, or a column of measures,
// are no such counts.
TEST(PastedColumns, TwoAnswersCountedOutOfTheirSum) {
    const ReplyCase cases[] = {
        {"Reply | Count\nYes | 147\nNo | 253\nGive a 95% confidence interval for the proportion replying yes.", "SOLVED",
         "ci_proportion", R"({"x":147,"n":400,"confidence":0.95})"},
        {"Verdict, Count\nGuilty, 88\nNot guilty, 112\nTotal, 200\n99% confidence interval for the share found guilty",
         "SOLVED", "ci_proportion", R"({"x":88,"n":200,"confidence":0.99})"},
        {"Colour | Count\nRed | 31\nBlue | 24\nGreen | 25\nAre the three colours equally common? chi-square goodness of "
         "fit",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[31,24,25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Both answers named, or neither, are no two shares to compare.
    expect_not_opened({
        {"Reply | Count\nYes | 147\nNo | 253\nIs there a difference between the yes and no replies?", "two_proportion_z_test"},
        {"Status | Count\nShipped | 412\nHeld | 88\nTotal | 500\nIs the rate different from the usual one?",
         "two_proportion_z_test"},
    });
}

// Two answers on lines of their own, each with its count: the answer the
// question names, asked as a share or set against its opposite, is its count
// out of their sum.
TEST(PastedColumns, TwoAnswersOnTheirOwnLines) {
    const ReplyCase cases[] = {
        {"Passed 57\nFailed 23\nIs the pass rate above 60%? one-proportion z test", "SOLVED", "proportion_z_test",
         R"({"x":57,"n":80,"p0":0.6,"alternative":"greater"})"},
        {"Attended: 312\nAbsent: 88\nIs the attendance rate under 80%? one-proportion z test", "SOLVED",
         "proportion_z_test", R"({"x":312,"n":400,"p0":0.8,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A frequency table on its side, its counts headed by the units its values
// are per, or its lines parted by blanks, is read as one.
TEST(PastedColumns, FrequencyTableOnItsSide) {
    const ReplyCase cases[] = {
        {"Goals per match: 0, 1, 2, 3\nMatches: 6, 9, 4, 1\nwhat is the mean number of goals?", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[6,9,4,1]})"},
        {"Typos per page: 0 1 2 3\nPages: 52 30 14 4\nmean number of typos per page?", "SOLVED",
         "frequency_table_statistics", R"({"x":[0,1,2,3],"f":[52,30,14,4]})"},
        {"Week: 1 2 3 4 5\nSales: 12 15 18 20 22\nmean weekly sales?", "SOLVED", "mean", R"({"x":[12,15,18,20,22]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Cells of a table's rows that all carry one unit are read as the numbers
// they hold, as the rows of a matrix.
TEST(PastedColumns, RowsOfCellsWithUnits) {
    const ReplyCase cases[] = {
        {"Subgroup  x1       x2       x3\n1         10.1 mm  10.3 mm  9.9 mm\n2         10.2 mm  10.0 mm  10.1 mm\n"
         "3         9.9 mm   10.4 mm  10.2 mm\n4         10.0 mm  9.7 mm   10.3 mm\nX-bar and R chart limits",
         "SOLVED", "xbar_r_chart", R"({"data":[[10.1,10.3,9.9],[10.2,10.0,10.1],[9.9,10.4,10.2],[10.0,9.7,10.3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of a numbered label and one value pasted with no header are one list.
TEST(PastedColumns, NumberedRowsWithoutHeader) {
    const ReplyCase cases[] = {
        {"Shift 3  11\nShift 4  8\nShift 5  14\nShift 6  9\nShift 7  12\nc chart for the stoppages", "SOLVED", "c_chart",
         R"({"counts":[11,8,14,9,12]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
