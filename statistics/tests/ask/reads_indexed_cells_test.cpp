// How the question reader reads a table of counts written cell by cell with
// the cells' row and column as the symbol's index: "O11 = 20, O12 = 15, ...".
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "O11 = 20, ..., O23 = 25", "n_21 = 9", "O_{32} = 12": the counts of a grid
// of rows and columns, each cell written once under one letter, make the
// table; a grid with a gap or a repeated cell, or two letters, makes none.
TEST(IndexedCells, CountsWrittenByTheirRowAndColumn) {
    const ReplyCase cases[] = {
        {"O11 = 31, O12 = 9, O13 = 14, O21 = 22, O22 = 17, O23 = 6. χ² test of H0: rows and columns are independent.",
         "SOLVED", "chi_square_independence", R"({"table":[[31,9,14],[22,17,6]]})"},
        {"n_11 = 40, n_12 = 10, n_21 = 25, n_22 = 25, n_31 = 12, n_32 = 30. χ² test of independence.", "SOLVED",
         "chi_square_independence", R"({"table":[[40,10],[25,25],[12,30]]})"},
        {"Observed O_{11} = 5, O_{12} = 11, O_{21} = 9, O_{22} = 3; Fisher's exact test.", "SOLVED", "fisher_exact_test",
         R"({"table":[[5,11],[9,3]]})"},
        // The cells may come in any order.
        {"O21 = 12, O11 = 20, O22 = 18, O12 = 15. Chi-square test of independence.", "SOLVED", "chi_square_independence",
         R"({"table":[[20,15],[12,18]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Near misses: a missing cell, a cell written twice, two letters, a share in a cell.
    for (const char* q : {"O11 = 20, O12 = 15, O13 = 10, O21 = 12, O22 = 18. Chi-square test of independence.",
                          "O11 = 20, O12 = 15, O21 = 12, O22 = 18, O22 = 19. Chi-square test of independence.",
                          "O11 = 20, O12 = 15, E21 = 12, E22 = 18. Chi-square test of independence.",
                          "O11 = 0.2, O12 = 0.3, O21 = 0.1, O22 = 0.4. Chi-square test of independence."})
        expect_not_solved(q);
}

// "a = 14, b = 6, c = 9 and d = 11": the letters books give the cells of a
// 2 x 2 table name its four counts in order, for any test of a table of
// counts, with a cell's labels or its row between them. A fifth letter, a
// list after a letter, a share or a letter missing makes no table.
TEST(IndexedCells, FourCellsNamedByTheirLetters) {
    const ReplyCase cases[] = {
        {"Cells: a = 14, b = 6, c = 9 and d = 11. Run a chi-square test of independence.", "SOLVED",
         "chi_square_independence", R"({"table":[[14,6],[9,11]]})"},
        {"A 2x2 table: a = 22 (smokers, ill), b = 41 (smokers, well), c = 7 (non-smokers, ill), d = 60 (non-smokers, "
         "well). Is illness associated with smoking? Chi-square test of independence.",
         "SOLVED", "chi_square_independence", R"({"table":[[22,41],[7,60]]})"},
        {"2 x 2 table with a = 33, b = 17 in row 1 and c = 21, d = 29 in row 2; chi-square test of association.", "SOLVED",
         "chi_square_independence", R"({"table":[[33,17],[21,29]]})"},
        {"For the table where cell a is 2, cell b is 11, cell c is 8 and cell d is 3, carry out Fisher's exact test.",
         "SOLVED", "fisher_exact_test", R"({"table":[[2,11],[8,3]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"Chi-square test of independence: a = 14, b = 6, c = 9, d = 11, e = 4.",
                          "Chi-square test of independence: a = 14, b = 6, c = 9.",
                          "Chi-square test of independence: a = 0.14, b = 0.06, c = 0.09, d = 0.11.",
                          "Chi-square test of independence: b = 6, a = 14, c = 9, d = 11, with a second table to follow."})
        expect_not_solved(q);
    // Rows headed by capital letters stay rows of the table.
    expect_reply("A: 20, 30\nB: 15, 35\nC: 10, 5\nD: 3, 9\nchi-square test of independence", "SOLVED",
                 "chi_square_independence", R"({"table":[[20,30],[15,35],[10,5],[3,9]]})");
}

}  // namespace
}  // namespace qv::stats
