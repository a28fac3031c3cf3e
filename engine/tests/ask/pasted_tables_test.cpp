// Tables pasted with their line breaks, laid out as the lists and rows they hold.
#include <gtest/gtest.h>

#include "ask/pasted_tables.h"

namespace qv {
namespace {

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
         "Revenue: $12,400, $11,850, $13,920.", "$12,400 / $11,850 / $13,920."},
        // A first column counting up by one numbers the rows under such a header ...
        {"Panel | Scratches\n1 | 4\n2 | 7\n3 | 3", "Scratches: 4, 7, 3.", "4 / 7 / 3."},
        // ... or when two columns of values follow it.
        {"student | pre | post\n1 | 55 | 63\n2 | 61 | 66", "pre: 55, 61; post: 63, 66.", "55, 63 / 61, 66."},
        // Values counting up from 0 are a frequency table's values.
        {"Goals\tMatches\n0\t8\n1\t14\n2\t10", "Goals: 0, 1, 2; Matches: 8, 14, 10.", "0, 8 / 1, 14 / 2, 10."},
        // Units, signs and an empty cell where one group is shorter.
        {"old\tnew\n6.1 mmol/L\t-0.4\n5.8 mmol/L\t1.2\n\t0.9", "old: 6.1 mmol/L, 5.8 mmol/L; new: -0.4, 1.2, 0.9.",
         "6.1 mmol/L, -0.4 / 5.8 mmol/L, 1.2 / 0.9."},
        // Age bands and dates label rows; a header with a number in it is still a header.
        {"Age | Bus | Car\n18-34 | 42 | 35\n55+ | 38 | 44", "Bus: 42, 38; Car: 35, 44.", "42, 35 / 38, 44."},
        {"weekly km | 5k time (min)\n20 | 27.5\n25 | 26.8", "weekly km: 20, 25; 5k time (min): 27.5, 26.8.",
         "20, 27.5 / 25, 26.8."},
    };
    for (const Case& c : cases) {
        const std::optional<PastedTableText> t = pasted_tables_laid_out(c.question);
        ASSERT_TRUE(t.has_value()) << c.question;
        EXPECT_EQ(t->by_columns, c.by_columns) << c.question;
        EXPECT_EQ(t->by_rows, c.by_rows) << c.question;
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
        // Rows of different widths.
        "x | y\n1 | 2 | 3\n4 | 5",
        // A conditional probability written with a bar, on lines of its own.
        "P(A | B) = 0.3\nP(B | A) = 0.2\nP(A) = 0.5",
        "",
    };
    for (const char* q : questions) EXPECT_FALSE(pasted_tables_laid_out(q).has_value()) << q;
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
    for (const Case& c : cases) EXPECT_EQ(pasted_text_on_one_line(c.pasted), c.one_line) << c.pasted;
}

}  // namespace
}  // namespace qv
