// Tables pasted with their line breaks, laid out as the lists and rows they hold.
#include <gtest/gtest.h>

#include "ask/pasted_table_lines.h"
#include "ask/pasted_tables.h"
#include "json/json.h"
#include "model/lexicon.h"

namespace qv {
namespace {

// The words of a model's lexicon a table reads: a column headed by a people
// word numbers the rows; one headed by a whole is what the count beside it is
// out of; one headed by frequencies counts the values beside it.
const Lexicon& pupils() {
    static const Lexicon words = [] {
        auto doc = json::parse(R"({"classes": [{"name": "pupil", "words": [{"word": "student", "forms": ["students"]}]},
                                  {"name": "counts_out_of", "words": [{"word": "trial", "forms": ["trials"]}]},
                                  {"name": "counts_heading", "words": ["frequency"]}]})");
        return lexicon_from_json(doc.value()).take();
    }();
    return words;
}

// The words two answers pasted with their counts are read by.
const Lexicon& answers() {
    static const Lexicon words = [] {
        auto doc = json::parse(R"({"classes": [{"name": "share_of_answers_asked", "words": ["rate", "proportion"]},
                                  {"name": "answer_negation_words", "words": ["not", "did"]},
                                  {"name": "counts_out_of", "words": ["inspected"]},
                                  {"name": "statistic_in_everyday_words", "words": ["mean"]},
                                  {"name": "total_labels", "words": ["total"]}]})");
        return lexicon_from_json(doc.value()).take();
    }();
    return words;
}

// Two lines each of an answer and its count are the named answer's count out
// of their sum, where a share of it is asked or the other is its opposite;
// a whole, a total or a statistic among them, a third such line, both answers
// named or neither, and two answers with no share asked are left as they are.
TEST(PastedTables, TwoAnswersCountedOnTheirLines) {
    struct Case {
        const char* question;
        const char* records;
    };
    const Case cases[] = {
        {"Passed 57\nFailed 23\nIs the pass rate above 60%?", "Passed: 57 of 80.\nIs the pass rate above 60%?"},
        {"Results:\nOn time - 412\nLate - 88\nthe on-time rate?", "Results:\nOn time: 412 of 500.\nthe on-time rate?"},
        {"Hatched: 40\nDid not hatch: 10\nhow many hatched?", "Hatched: 40 of 50.\nhow many hatched?"},
        // The two answers heading the columns over one row of their counts.
        {"Cured | Not cured\n45 | 15\nthe proportion cured", "Cured: 45 of 60.\nthe proportion cured"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> t = pasted_records_laid_out(c.question, answers());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(*t, c.records) << c.question;
    }
    const char* const none[] = {
        "Inspected: 200\nDefective: 12\nIs the defective rate above 5%?",
        "Total 80\nFailed 23\nthe fail rate?",
        "Mean 12\nPassed 30\nthe pass rate?",
        "Red 31\nBlue 24\nGreen 25\nthe rate of red?",
        "Passed 57\nFailed 23\ncompare the passed and failed rates",
        "Passed 57\nFailed 23\nwhat rate?",
        "Boys 12\nGirls 18\nhow many girls?",
        "Cured | Mean\n45 | 15\nthe proportion cured",
        "Passed 57.5\nFailed 23\nthe pass rate?",
    };
    for (const char* q : none) {
        const std::optional<std::string> t = pasted_records_laid_out(q, answers());
        EXPECT_TRUE(!t.has_value() || t->find(" of ") == std::string::npos) << q;
    }
}

// Lines of a label and values parted by blanks, beside another of as many,
// are lists on their side; whole counts under values counting up by one,
// headed by the units the values are per, are how many units had each value.
// A line alone, lines of other lengths, counts under values that do not count
// up, or a header naming no units the values are per, keep their labels.
TEST(PastedTables, LinesOfValuesOnTheirSide) {
    struct Case {
        const char* question;
        const char* columns;
    };
    const Case cases[] = {
        {"Before: 12 15 11 14\nAfter: 10 13 11 12\nwhat changed?",
         "Before: 12, 15, 11, 14; After: 10, 13, 11, 12.\nwhat changed?"},
        {"Goals per match: 0, 1, 2, 3\nMatches: 6, 9, 4, 1\nmean?", "Goals per match: 0, 1, 2, 3; Number of matches: 6, 9, 4, 1.\nmean?"},
        {"Days off: 0 1 2 3\nWorkers: 8 5 3 1\nmean days off per worker",
         "Days off: 0, 1, 2, 3; Number of workers: 8, 5, 3, 1.\nmean days off per worker"},
        {"Cars per house\t0\t1\t2\nHouses\t14\t30\t19\nmean", "Cars per house: 0, 1, 2; Number of houses: 14, 30, 19.\nmean"},
        // near misses
        {"Week: 1 2 3 4\nSales: 12 15 18 20\nmean weekly sales", "Week: 1, 2, 3, 4; Sales: 12, 15, 18, 20.\nmean weekly sales"},
        {"Goals per match: 3, 1, 2, 0\nMatches: 6, 9, 4, 1\nmean?", "Goals per match: 3, 1, 2, 0; Matches: 6, 9, 4, 1.\nmean?"},
        {"Goals per match: 0, 1, 2, 3\nMatches: 6.5, 9, 4, 1\nmean?", "Goals per match: 0, 1, 2, 3; Matches: 6.5, 9, 4, 1.\nmean?"},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.columns) << c.question;
    }
    const char* const none[] = {
        "Scores: 12 15 18 20\nwhat is the mean?",
        "Before: 12 15 11 14\nAfter: 10 13 11\nwhat changed?",
    };
    for (const char* q : none) EXPECT_FALSE(pasted_tables_laid_out(q, pupils()).has_value()) << q;
}

// A row's cell with a unit or a money sign is the number alone; a share, a
// label or a number with other marks stays as it is.
TEST(PastedTables, RowCellsAsNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"$95", "95"}, {"1.2 km", "1.2"}, {"-$350", "-350"}, {"\u00a3 4.50", "4.50"}, {"12 mg/L", "12"},
        {"45%", "45%"}, {"A3", "A3"}, {"12", "12"}, {"3 of 8", "3 of 8"}, {"", ""}, {"$", "$"},
    };
    for (const auto& [cell, number] : cases) EXPECT_EQ(number_of_row_cell(cell), number) << cell;
}

// Three or more rows of a word and its number, then one value, with no header
// are lines of named values; rows under a header of two cells, labels said
// twice or of different words, two rows, and labels of a word alone stay.
TEST(PastedTables, NumberedRowsWithoutHeader) {
    const std::pair<const char*, const char*> cases[] = {
        {"Week 14  3\nWeek 15  5\nWeek 16  2\nc chart", "Week 14: 3\nWeek 15: 5\nWeek 16: 2\nc chart"},
        {"Plot 1\t4.2\nPlot 2\t3.9\nPlot 3\t4.5", "Plot 1: 4.2\nPlot 2: 3.9\nPlot 3: 4.5"},
        // near misses
        {"Week  Calls\nWeek 14  3\nWeek 15  5\nWeek 16  2", "Week  Calls\nWeek 14  3\nWeek 15  5\nWeek 16  2"},
        {"Week 14  3\nWeek 14  5\nWeek 16  2", "Week 14  3\nWeek 14  5\nWeek 16  2"},
        {"Week 14  3\nDay 15  5\nWeek 16  2", "Week 14  3\nDay 15  5\nWeek 16  2"},
        {"Week 14  3\nWeek 15  5\nmean", "Week 14  3\nWeek 15  5\nmean"},
        {"Mean  12\nSD  3\nn  30", "Mean  12\nSD  3\nn  30"},
        {"Week 14, 3\nWeek 15, 5\nWeek 16, 2", "Week 14, 3\nWeek 15, 5\nWeek 16, 2"},
    };
    for (const auto& [question, text] : cases) EXPECT_EQ(numbered_rows_without_header(question), text) << question;
}

TEST(PastedTables, LaidOutByColumnsAndRows) {
    struct Case {
        const char* question;
        const char* by_columns;
        const char* by_rows;
    };
    const Case cases[] = {
        // One column per group, tabs between the cells.
        {"Wait (min):\nNorth\tSouth\n12\t15\n10\t17\n13\t16\nDo they differ?",
         "Wait (min):\nNorth: 12, 10, 13; South: 15, 17, 16.\nDo they differ?",
         "Wait (min):\n12, 15 / 10, 17 / 13, 16.\nDo they differ?"},
        // A first column of names labels the rows; bars at the ends are no cells.
        {"| Month | Revenue |\n| Jan | $12,400 |\n| Feb | $11,850 |\n| Mar | $13,920 |",
         "Revenue: $12400, $11850, $13920.", "12400 / 11850 / 13920."},
        // A first column counting up by one numbers the rows under such a header ...
        {"Panel | Scratches\n1 | 4\n2 | 7\n3 | 3", "Scratches: 4, 7, 3.", "4 / 7 / 3."},
        // A people word of the lexicon heads such a column too.
        {"Student | Score\n1 | 72\n2 | 65\n3 | 80", "Score: 72, 65, 80.", "72 / 65 / 80."},
        // ... or when two columns of values follow it.
        {"student | pre | post\n1 | 55 | 63\n2 | 61 | 66", "pre: 55, 61; post: 63, 66.", "55, 63 / 61, 66."},
        // Values counting up from 0 are a frequency table's values.
        {"Goals\tMatches\n0\t8\n1\t14\n2\t10", "Goals: 0, 1, 2; Matches: 8, 14, 10.", "0, 8 / 1, 14 / 2, 10."},
        // Units, signs and an empty cell where one group is shorter.
        // One unit in every cell of a column is said once, after its list.
        {"old\tnew\n6.1 mmol/L\t-0.4\n5.8 mmol/L\t1.2\n\t0.9", "old: 6.1, 5.8 mmol/L; new: -0.4, 1.2, 0.9.",
         "6.1, -0.4 / 5.8, 1.2 / 0.9."},
        // Cells of one column in different units keep each its own.
        {"a\tb\n6 kg\t1\n7 lb\t2", "a: 6 kg, 7 lb; b: 1, 2.", "6 kg, 1 / 7 lb, 2."},
        // Age bands and dates label rows; a header with a number in it is still a header.
        {"Age | Bus | Car\n18-34 | 42 | 35\n55+ | 38 | 44", "Bus: 42, 38; Car: 35, 44.", "42, 35 / 38, 44."},
        {"weekly km | 5k time (min)\n20 | 27.5\n25 | 26.8", "weekly km: 20, 25; 5k time (min): 27.5, 26.8.",
         "20, 27.5 / 25, 26.8."},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.by_columns) << c.question;
        EXPECT_EQ(t->by_rows, c.by_rows) << c.question;
    }
}

// The forms tables are pasted in besides tabs and bars, and what their cells hold.
TEST(PastedTables, OtherFormsAndCells) {
    struct Case {
        const char* question;
        const char* by_columns;
    };
    const Case cases[] = {
        // CSV lines; a quoted field keeps its thousands, the comma dropped in the list; a last row short of a value.
        {"plot,yield\nP1,\"1,250\"\nP2,\"1,310\"\nP3,980", "yield: 1250, 1310, 980."},
        {"old,new\n4.2,5.1\n3.9,5.6\n4.4,", "old: 4.2, 3.9, 4.4; new: 5.1, 5.6."},
        {"old,new\n4.2,5.1\n3.9,5.6\n4.4", "old: 4.2, 3.9, 4.4; new: 5.1, 5.6."},
        // Semicolons part the cells where commas are decimal marks; a blank after the sign.
        {"shop;price\nA;\u20ac 4,10\nB;\u20ac 3,95", "price: \u20ac4.10, \u20ac3.95."},
        {"shop;price\nA;1.250,5\nB;980,25", "price: 1250.5, 980.25."},
        {"flat | rent\nA | \u00a31,250.50\nB | \u00a3980.00", "rent: \u00a31250.50, \u00a3980.00."},
        // A markdown table with the rule under its header.
        {"| dose | response |\n|---|:---:|\n| 5 | 12.5 kg |\n| 10 | 14.1 kg |",
         "dose: 5, 10; response: 12.5, 14.1 kg."},
        // Runs of spaces part the cells; names may hold one blank.
        {"Team A    Team B\n31        22\n27        25", "Team A: 31, 27; Team B: 22, 25."},
        // NA and a dash hold no value; a column left blank is passed over.
        {"before\tafter\tnotes\n12\tNA\t\n14\t15\t\n13\t-\t", "before: 12, 14, 13; after: 15."},
        // Row numbers beside weights: counts are whole, so 1, 2, 3 number the rows.
        {"Bag | Weight\n1 | 1.02 kg\n2 | 0.98 kg\n3 | 1.05 kg", "Weight: 1.02, 0.98, 1.05 kg."},
        // ... but counting from 0 they are values.
        {"Goals | P\n0 | 0.25\n1 | 0.45\n2 | 0.3", "Goals: 0, 1, 2; P: 0.25, 0.45, 0.3."},
        // A label said again gathers its group's values (a long table).
        {"Site,Reading\nA,4.1\nA,3.8\nB,5.0\nB,5.2", "A: 4.1, 3.8; B: 5.0, 5.2."},
        // One column under its name, with a value missing.
        {"reading\n4.2\nNA\n4.8\n4.5\nsd?", "reading: 4.2, 4.8, 4.5.\nsd?"},
        // Values counting up from other than 1 are values (sizes), beside their counts.
        {"size | count\n5 | 7\n6 | 12\n7 | 18", "size: 5, 6, 7; count: 7, 12, 18."},
        // Pairs line by line with no header: the two columns in their order.
        {"r?\n2.1,5.3\n3.4,6.1\n1.8,4.2", "r?\n2.1, 3.4, 1.8; 5.3, 6.1, 4.2."},
        {"142     135\n155     148\n138     136", "142, 155, 138; 135, 148, 136."},
        // Percentages stay as written.
        {"class\tpass rate\nX\t45%\nY\t52%", "pass rate: 45%, 52%."},
        // A header with its corner left blank over rows that open with a label;
        // blank cells typed twice before the names go.
        {"        Tea   Coffee\nYoung   18    42\nOld     33    27", "Tea: 18, 33; Coffee: 42, 27."},
        {"\t\tAfter yes\tAfter no\nBefore yes\t40\t9\nBefore no\t14\t37", "After yes: 40, 14; After no: 9, 37."},
        // Without bars round the header, a bar opening a row follows a blank first cell.
        {"Line 1 | Line 2\n7.1 | 8.0\n6.8 | 8.4\n | 8.6", "Line 1: 7.1, 6.8; Line 2: 8.0, 8.4, 8.6."},
        // Single blanks part a long table whose labels are said again, or rows of numbers alone.
        {"Diet Gain\nX 3.2\nX 2.9\nY 4.1\nY 4.4", "X: 3.2, 2.9; Y: 4.1, 4.4."},
        {"x y\n1 2.5\n2 3.1\n3 4.8", "x: 1, 2, 3; y: 2.5, 3.1, 4.8."},
        // A day of a month labels its row.
        {"Date | Rain\n3 Mar | 12.2\n4 Mar | 0.4\n5 Mar | 7.9", "Rain: 12.2, 0.4, 7.9."},
        // "P(x)" heads the chances as a statement of them.
        {"x | P(x)\n1 | 0.2\n2 | 0.5\n3 | 0.3", "x: 1, 2, 3; P(x) = 0.2, 0.5, 0.3."},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.by_columns) << c.question;
    }
}

// A few rows of named values laid out as sentences, for single values.
TEST(PastedTables, RowsAsNamedValues) {
    struct Case {
        const char* question;
        const char* records;
    };
    const Case cases[] = {
        {"| n | mean | sd |\n|---|---|---|\n| 25 | 8.1 cm | 1.4 cm |\nCI?", "n 25, mean 8.1 cm, sd 1.4 cm.\nCI?"},
        // A symbol qualified by a short word is said as people say it.
        {"df_num,df_den\n3,16", "numerator df 3, denominator df 16."},
        {"sample_size,power\n40,0.8", "sample size 40, power 0.8."},
        // A count beside the whole it is out of, never more than it.
        {"site\thits\ttrials\nAlpha\t12\t20", "Alpha: 12 hits of 20 trials."},
        {"site\thits\ttrials\nAlpha\t22\t20", "Alpha: hits 22, trials 20."},
        {"site\thits\tmisses\nAlpha\t12\t20", "Alpha: hits 12, misses 20."},
        {"group\tmean\tn\nCity\t$41,200\t30\nTown\t$38,900\t28", "City: mean $41,200, n 30. Town: mean $38,900, n 28."},
        {"setting | value\nmargin | 4%\nconfidence | 90%", "margin: 4%. confidence: 90%."},
        {"df\talpha\ttails\n12\t0.05\tone-tailed", "df 12, alpha 0.05, tails one-tailed."},
        // A cell still to be filled in is left out.
        {"| rate | x |\n|---|---|\n| 0.4 | ? |", "rate 0.4."},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> t = pasted_records_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(*t, c.records) << c.question;
    }
    const char* const none[] = {
        "What is the mean of 12, 15, 18?",
        // A header with no values under it, and rows with no number.
        "Ticker\tP/E\tSector\n(the rows did not copy)",
        "| unit | defects |\n|---|---|\n| | |",
        "name,town\nAnn,York\nBo,Hull",
        "P(A | B) = 0.3\nP(B | A) = 0.2",
        // Prose with commas is no header.
        "We measured it twice, once in the morning and again at night, to be sure\n12,15",
    };
    for (const char* q : none) EXPECT_FALSE(pasted_records_laid_out(q, pupils()).has_value()) << q;
}

// A header named in a probability statement under a table of one row is that
// row's cell; a one-letter header only in its own case, a longer word that
// holds the header, a header outside the statement and a table of two rows
// are left alone.
TEST(PastedTables, HeadersNamedInProbabilityStatements) {
    struct Case {
        const char* question;
        const char* records;
    };
    const Case cases[] = {
        {"mean | SD | cutoff\n170 | 8 | 185\nP(height > cutoff)?", "mean 170, SD 8, cutoff 185.\nP(height > 185)?"},
        {"mu | k\n1.5 | 2\nP(K <= k)?", "mu 1.5, k 2.\nP(K <= 2)?"},
        {"mean | SD | limit\n20 kg | 2 kg | 23 kg\nP(Limit < W)", "mean 20 kg, SD 2 kg, limit 23 kg.\nP(23 kg < W)"},
        {"mean | SD | cut\n170 | 8 | 185\nP(cuts > 3)?", "mean 170, SD 8, cut 185.\nP(cuts > 3)?"},
        {"mean | SD | cut\n170 | 8 | 185\nIs the cut high?", "mean 170, SD 8, cut 185.\nIs the cut high?"},
        {"site | mean | cut\nA | 170 | 185\nB | 160 | 180\nP(X > cut)?",
         "A: mean 170, cut 185. B: mean 160, cut 180.\nP(X > cut)?"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> t = pasted_records_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(*t, c.records) << c.question;
    }
}

// Malformed tables are read or left alone, never more: rows of other widths, a
// single column, a header alone, many rows.
TEST(PastedTables, RaggedAndLargeTables) {
    const char* const ragged[] = {
        "a,b,c\n1,2\n3,4,5,6\n7",
        "a\tb\n\t\n\t\n",
        "x\n1\n2\n3",
        "| a | b |\n|---|---|",
        "|||\n|||\n|||",
        ",,,\n,,,\n1,,,",
        "\"unclosed,1\n2,3",
        "  \n  \n",
    };
    for (const char* q : ragged) {
        (void)pasted_tables_laid_out(q, pupils());
        (void)pasted_records_laid_out(q, pupils());
        (void)pasted_text_on_one_line(q, pupils());
    }
    std::string big = "x,y\n";
    for (int i = 0; i < 5000; ++i) big += std::to_string(i) + "," + std::to_string(2 * i + 1) + ".5\n";
    const std::optional<PastedTableText> t = pasted_tables_laid_out(big, pupils());
    ASSERT_TRUE(t.has_value());
    EXPECT_TRUE(t->by_columns.starts_with("x: 0, 1, 2, ")) << t->by_columns.substr(0, 40);
    EXPECT_FALSE(pasted_records_laid_out(big, pupils()).has_value());
    // Many lines that are no table.
    std::string prose;
    for (int i = 0; i < 3000; ++i) prose += "word, word\n";
    EXPECT_FALSE(pasted_tables_laid_out(prose, pupils()).has_value());
}

// Tables in long form: a label and a value on each line, the labels said
// again, gather the values into groups; values counting up each with its
// count are a frequency table; beside a column of labels, a question
// that names the column of values alone asks of all of them.
TEST(PastedTables, LabelsSaidAgain) {
    struct Case {
        const char* question;
        const char* by_columns;  // "" where no table is laid out
    };
    const Case cases[] = {
        {"P 3\nQ 7\nP 4\nQ 8\nDo P and Q differ?", "P: 3, 4; Q: 7, 8.\nDo P and Q differ?"},
        {"east, 2.5\nwest, 3.1\neast, 2.9\nwest, 3.4\nwest, 3.0", "east: 2.5, 2.9; west: 3.1, 3.4, 3.0."},
        {"arm=x score=-1\narm=y score=4\narm=x score=0\narm=y score=6", "x: -1, 0; y: 4, 6."},
        {"K: 5\nL: 6\nK: 7\nL: 9\ncompare", "K: 5, 7; L: 6, 9.\ncompare"},
        {"pen 1\t8.5\npen 2\t9.0\npen 1\t8.1\npen 2\t9.4", "pen 1: 8.5, 8.1; pen 2: 9.0, 9.4."},
        // A label said once, too few lines, keys that change, or a word that
        // is no label: no such table.
        {"P 3\nQ 7\nP 4\nR 8", ""},
        {"P 3\nQ 7\nP 4", ""},
        {"pen 1 8.5\npen 2 9.0\npen 3 8.1\npen 4 9.4", ""},
        {"arm=x score=1\narm=y score=4\narm=x dose=0\narm=y score=6", ""},
        {"Monday 12\nTuesday 15\nWednesday 11\nThursday 9", ""},
        // Values counting up by one, each with its count: from 0, or with the
        // word of what was counted.
        {"0: 14\n1: 9\n2: 5\nmean?", "value: 0, 1, 2; frequency: 14, 9, 5.\nmean?"},
        {"1 defect: 9\n2 defects: 4\n3 defects - 1", "defects: 1, 2, 3; frequency: 9, 4, 1."},
        // From 1 with no word (faces, places), gaps, or counts that are no whole: no such table.
        {"1: 17\n2: 22\n3: 19\n4: 20", ""},
        {"0: 14\n2: 9\n3: 5", ""},
        {"0: 1.5\n1: 2.5\n2: 3.5", ""},
        // The column of values named alone asks of every value.
        {"plot,kind,mass\n1,F,2.5\n2,G,3.5\n3,F,2.0\n4,G,3.0\nWhat is the average mass?",
         "mass: 2.5, 3.5, 2.0, 3.0.\nWhat is the average mass?"},
        {"kind,mass\nF,2.5\nG,3.5\nF,2.0\nG,3.0\nsd of the masses", "mass: 2.5, 3.5, 2.0, 3.0.\nsd of the masses"},
        // The column of labels, a label, or no column named: groups.
        {"kind,mass\nF,2.5\nG,3.5\nF,2.0\nG,3.0\nmean mass of each kind?", "F: 2.5, 2.0; G: 3.5, 3.0.\nmean mass of each kind?"},
        {"kind,mass\nF,2.5\nG,3.5\nF,2.0\nG,3.0\nis the mass of F lower?", "F: 2.5, 2.0; G: 3.5, 3.0.\nis the mass of F lower?"},
        {"kind,mass\nF,2.5\nG,3.5\nF,2.0\nG,3.0\nt test", "F: 2.5, 2.0; G: 3.5, 3.0.\nt test"},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question, pupils());
        if (*c.by_columns == '\0') {
            EXPECT_FALSE(t.has_value()) << c.question << " -> " << (t ? t->by_columns : "");
            continue;
        }
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.by_columns) << c.question;
    }
}

TEST(PastedTables, LeavesOtherTextAlone) {
    const char* const questions[] = {
        "What is the mean of 12, 15, 18?",
        // One row under the header is no table.
        "A | B\n12 | 15\nWhich is larger?",
        // Rows without a header of names.
        "day 1 | 61 | 63\nday 2 | 62 | 64\nday 3 | 60 | 61",
        // A column of signs is a design, not values.
        "run | A | yield\n1 | - | 14.2\n2 | + | 17.9",
        // A column counting from 1 beside one column of values may number lanes
        // or be a frequency table's values: left as it stands.
        "Lane | Swimmers\n1 | 14\n2 | 9\n3 | 11",
        "judge A | judge B\n1 | 2\n2 | 1\n3 | 3",
        // Under a quantity's header 1, 2, 3 may be values: left as it stands.
        "kg/plot | yield\n1 | 12.4\n2 | 14.1\n3 | 15.9",
        // Lists typed one a line, and only two pairs.
        "12, 15\n14, 16\n13, 17",
        "12,15,18\n14,16,20\n11,13,19",
        "2.1,5.3\n3.4,6.1",
        // Numbers on lines of their own after the words that ask of them.
        "the mean of\n12\nNA\n15",
        "Bounce height\n41\n38\n45",
        // Rows of different widths.
        "x | y\n1 | 2 | 3\n4 | 5",
        // A conditional probability written with a bar, on lines of its own.
        "P(A | B) = 0.3\nP(B | A) = 0.2\nP(A) = 0.5",
        // Lines of a word and a number, each word said once, and lines of prose
        // parted by single blanks, are no table.
        "Runs by day\nMonday 12\nTuesday 15\nWednesday 11",
        "Mean and SD\nmean is 12\nsd is 3\nn is 20",
        "",
    };
    for (const char* q : questions) EXPECT_FALSE(pasted_tables_laid_out(q, pupils()).has_value()) << q;
}

// Cells whose meaning the line they stand on tells: a comma between digits
// where semicolons part the cells, a header's unit in square brackets, and a
// class of grouped data beside its count.
TEST(PastedTables, CellsReadByTheirLine) {
    struct Case {
        const char* question;
        const char* by_columns;
    };
    const Case cases[] = {
        // Whole numbers beside decimal commas: the comma is a decimal mark.
        {"x;y\n1;2,3\n2;3,1\n3;4,4\n4;4,9", "x: 1, 2, 3, 4; y: 2.3, 3.1, 4.4, 4.9."},
        {"kg;price\n2;\u20ac4,50\n3;\u20ac6,20\n5;\u20ac9,95", "kg: 2, 3, 5; price: \u20ac4.50, \u20ac6.20, \u20ac9.95."},
        // Near miss: a comma before three digits still parts thousands.
        {"shop;sales\nA;1,250\nB;980\nC;1,105", "sales: 1250, 980, 1105."},
        {"Time [s]\tLoad [kN]\n0.5\t4.5\n1.5\t5.5\n2.5\t7.1", "Time (s): 0.5, 1.5, 2.5; Load (kN): 4.5, 5.5, 7.1."},
        // Classes beside whole counts are their midpoints, however joined.
        {"Marks | Pupils\n10-19 | 4\n20-29 | 9\n30-39 | 15", "Marks: 14.5, 24.5, 34.5; Pupils: 4, 9, 15."},
        {"Length (cm)\tCount\n0 to 5\t7\n5 to 10\t12\n10 to 15\t3", "Length (cm): 2.5, 7.5, 12.5; Count: 7, 12, 3."},
        {"Wait  Calls\n2\u20134  11\n4\u20136  19\n6\u20138  6", "Wait: 3, 5, 7; Calls: 11, 19, 6."},
        // Near misses: bands beside several columns or beside measures, and
        // spans of years, label their rows.
        {"Age | Bus | Car\n18-34 | 42 | 35\n35-54 | 38 | 44\n55-70 | 30 | 41", "Bus: 42, 38, 30; Car: 35, 44, 41."},
        {"Band | Mean\n10-19 | 4.5\n20-29 | 5.5\n30-39 | 6.1", "Mean: 4.5, 5.5, 6.1."},
        {"Season | Wins\n2018-2019 | 12\n2019-2020 | 15\n2020-2021 | 9", "Wins: 12, 15, 9."},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question, pupils());
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.by_columns) << c.question;
    }
}

// A paste into a one-line box: no line break or tab is left, and numbers that
// stood on lines or cells of their own stay apart.
TEST(PastedTables, OneLineForm) {
    struct Case {
        const char* pasted;
        const char* one_line;
    };
    const Case cases[] = {
        {"12\n15\n18\n21", "12, 15, 18, 21"},
        {"Data:\n12\t15\t-3\r\n$4.20\n", "Data: 12, 15, -3, $4.20"},
        {"mean of\n12\n15", "mean of 12, 15"},
        {"What is the\nmedian?", "What is the median?"},
        {"North\tSouth\n12\t15\n10\t17", "North: 12, 10; South: 15, 17."},
        {"95%\n80%", "95%, 80%"},
        {"already one line, 3 4 5", "already one line, 3 4 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(pasted_text_on_one_line(c.pasted, pupils()), c.one_line) << c.pasted;
}

}  // namespace
}  // namespace qv
