// How the question reader reads critical values: their notation, symbols and
// everyday names, the tail area and the test they serve.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "F(0.01; 3, 20)": the family's letter with a tail area and degrees of
// freedom writes the critical value; without the tail area it does not.
TEST(CriticalValues, TheLetterWithATailAreaAndFreedoms) {
    const ReplyCase cases[] = {
        {"F(0.01; 3, 20)", "SOLVED", "f_critical_value", R"({"df1":3,"df2":20,"alpha":0.01})"},
        {"What is F(0.10; 4, 30) ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":30,"alpha":0.1})"},
        {"F(2, 27) = 3.1, p-value?", nullptr, nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the critical value of the test statistic", "t* for a 95% CI": the words
// people say around a critical value name no other result.
TEST(CriticalValues, WordsAroundACriticalValue) {
    const ReplyCase cases[] = {
        {"We test H1: mu < 12 on a sample of 15 with a t test. What is the critical value of the test statistic at "
         "alpha = 0.01?",
         "SOLVED", "t_critical_value", R"({"df":14,"alpha":0.01,"tails":"left-tailed"})"},
        {"right-tailed z test, significance 0.05: the critical value of the test statistic?", "SOLVED",
         "z_critical_value", R"({"alpha":0.05,"tails":"right-tailed"})"},
        {"df = 24, 99% CI: t critical value?", "SOLVED", "t_critical_value",
         R"({"df":24,"alpha":0.01,"tails":"two-tailed"})"},
        // Still a test: the statistic itself is asked for.
        {"t test statistic for mean 12.4, sd 2, n 16, testing mu = 11", nullptr, "t_test_summary_statistics", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "chi-square cut-off, 4 df, testing at 0.05": the one share left over is the
// tail area of the critical value; two such shares are not guessed between.
TEST(CriticalValues, TheOneShareLeftIsTheTailArea) {
    const ReplyCase cases[] = {
        {"critical value of chi-square with 4 df, I am testing at 0.05", nullptr, "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"z crit one tail right 0.01", nullptr, "z_critical_value", R"({"alpha":0.01,"tails":"right-tailed"})"},
        {"z crit two tail 0.05 or 0.01", "NEEDS_INPUT", "z_critical_value", R"({"tails":"two-tailed"})"},
        {"t crit, df 9, two-sided, 0.7", "NEEDS_INPUT", "t_critical_value", R"({"df":9,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "z_alpha", "NORM.S.INV", "T.INV.2T": the symbol and the spreadsheet names
// of a critical value name its distribution.
TEST(CriticalValues, SymbolsAndSheetNamesOfACriticalValue) {
    const ReplyCase cases[] = {
        {"z_alpha for alpha = 0.01, upper tail", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"right-tailed"})"},
        {"what does NORM.S.INV give for a right-tailed test at alpha 0.1?", nullptr, "z_critical_value",
         R"({"alpha":0.1,"tails":"right-tailed"})"},
        {"I would use T.INV.2T in a sheet: two-tailed t critical value for alpha 5% and 9 df", nullptr,
         "t_critical_value", R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "F_{0.05}(4, 18)", "t_{0.005, 11}", "z_0.01", "z_{α/2}": a critical value
// written with its tail area as a subscript; subscripts that are no tail area
// ("t_1 = 12") and a notation given its value ("= 3.2") are left alone.
TEST(CriticalValues, ACriticalValueWrittenWithASubscript) {
    const ReplyCase cases[] = {
        {"F_{0.05}(4, 18) = ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":18,"alpha":0.05})"},
        {"t_{0.005, 11}, right-tailed = ?", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.005,"tails":"right-tailed"})"},
        {"z_0.01, left-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"χ²_{0.025}(9) = ?", "SOLVED", "chi_square_critical_value", R"({"df":9,"alpha":0.025})"},
        {"z_{α/2} for a 98% confidence interval", "SOLVED", "z_critical_value",
         R"({"alpha":0.02,"tails":"two-tailed"})"},
        {"z_α with α = 0.10, right-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.10,"tails":"right-tailed"})"},
        // Unchanged: the plain notation, a statistic's value, and subscripts that number values.
        {"F(0.05, 4, 18) = ?", "SOLVED", "f_critical_value", R"({"df1":4,"df2":18,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* q : {"F_{0.05}(4, 18) = 3.2: is the statistic significant?",
                          "Find the mean of t_1 = 12, t_2 = 15, t_3 = 11 and t_4 = 14",
                          "t_1 = 0.5 s and t_2 = 0.8 s: the mean time"})
        expect_no_critical_value_solved(q);
}

// "z_{0.01}", "t(0.025, 22)": a tail area written in the notation is the area
// above the value, as books write z_α, when nothing in the question speaks of
// sides or an interval; a side said stands, and an area of a half or more,
// counted from below in some books, says no side.
TEST(CriticalValues, ATailAreaInTheNotationIsTheUpperTail) {
    const ReplyCase cases[] = {
        {"Find z_{0.01}.", "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"right-tailed"})"},
        {"t_{0.10, 8} = ?", "SOLVED", "t_critical_value", R"({"df":8,"alpha":0.1,"tails":"right-tailed"})"},
        {"What is t(0.025, 22)?", "SOLVED", "t_critical_value", R"({"df":22,"alpha":0.025,"tails":"right-tailed"})"},
        // Near misses: a side said, and an area counted from below.
        {"z_{0.05}, two-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.05,"tails":"two-tailed"})"},
        {"t_{0.05, 9}, left-tailed", "SOLVED", "t_critical_value", R"({"df":9,"alpha":0.05,"tails":"left-tailed"})"},
        {"z_{0.975}", "NEEDS_INPUT", "z_critical_value", R"({"alpha":0.975})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "which chi-square value do I compare my statistic against": the value a
// statistic is compared with is the critical value.
TEST(CriticalValues, TheValueToCompareAgainst) {
    const ReplyCase cases[] = {
        {"My test of independence has 6 degrees of freedom; at the 5% level, which chi-square value do I compare "
         "my statistic against?",
         "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the F cut-off", "the F I need to exceed", "the rejection cut-off": a
// critical value's everyday names tell it from the capabilities its values
// could also feed, as "critical" does.
TEST(CriticalValues, ACriticalValueByItsEverydayNames) {
    const ReplyCase cases[] = {
        {"I'm comparing two ovens' variances, so numerator df 7 and denominator df 12. What's the F cut-off at "
         "alpha = 0.01 (upper tail)?",
         "SOLVED", "f_critical_value", R"({"df1":7,"df2":12,"alpha":0.01})"},
        {"With numerator df 5 and denominator df 16, what F value would my statistic have to exceed at the 5% "
         "level?",
         "SOLVED", "f_critical_value", R"({"df1":5,"df2":16,"alpha":0.05})"},
        {"For the F test of equal variances (upper tail) with 6 and 10 degrees of freedom at the 5% level, what is "
         "the rejection cut-off?",
         "SOLVED", "f_critical_value", R"({"df1":6,"df2":10,"alpha":0.05})"},
        // Unchanged: said with the word itself.
        {"What is the critical F value with 6 and 10 degrees of freedom at the 5% level?", "SOLVED",
         "f_critical_value", R"({"df1":6,"df2":10,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "t* = ?", "t_crit = ?": the family's letter starred or marked "crit" writes
// the critical value itself, as "t crit" in words does.
TEST(CriticalValues, ACriticalValueWrittenAsItsStarredLetter) {
    const ReplyCase cases[] = {
        {"t* = ? for df = 11, 90% confidence", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.1,"tails":"two-tailed"})"},
        {"df = 18, α = 0.01 two-sided, t_crit = ?", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"two-tailed"})"},
        // Unchanged: the letter in words, and a statistic given, not asked.
        {"t crit for df = 18, alpha 0.01, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"two-tailed"})"},
        {"mean 7.8, sd 1.3, n 12, 99% confidence interval for the mean", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":7.8,"s":1.3,"n":12,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "find the critical z", "what cut-off do we use", "what t do I compare my
// statistic with": beside a test that states no data, the value its statistic is
// compared with is asked; a test asked with its data stays the test.
TEST(CriticalValues, TheValueATestIsComparedWithIsAsked) {
    const ReplyCase cases[] = {
        {"A mill says its sacks hold at least 25 kg on average; with known σ an auditor tests H1: μ < 25 kg. "
         "Find the critical z at the 1% level.",
         "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"which cut-off should we use for a two-sided z-test on the churn rate at a significance level of 10%?",
         nullptr, "z_critical_value", R"({"alpha":0.1,"tails":"two-tailed"})"},
        {"My sample has n = 19 for a one-sample test, so df = 18. At the 0.01 level, one-sided (lower tail), "
         "what t do I compare my statistic with?",
         "SOLVED", "t_critical_value", R"({"df":18,"alpha":0.01,"tails":"left-tailed"})"},
        // Unchanged: the test asked with its data.
        {"one-sample t-test of whether the mean exceeds 20: 21.4, 22.1, 19.8, 23.0, 21.7, 22.5", "SOLVED",
         "t_test_one_sample", R"({"x":[21.4,22.1,19.8,23.0,21.7,22.5],"mu0":20,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the critical value of χ²": the letter names the chi-square family as the words do.
TEST(CriticalValues, TheChiSquareLetterNamesTheFamily) {
    const ReplyCase cases[] = {
        {"Find the critical value of χ² at α = 0.05 with 7 degrees of freedom", "SOLVED", "chi_square_critical_value",
         R"({"df":7,"alpha":0.05})"},
        {"critical value of χ² at α = 0.10", "NEEDS_INPUT", "chi_square_critical_value", R"({"alpha":0.10})"},
        // Unchanged: z named.
        {"critical value of z at α = 0.10, two-tailed", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the 95% two-tailed critical value of t": a high level said of a critical
// value is a confidence level and leaves alpha; a low one is alpha itself.
TEST(CriticalValues, AHighLevelOfACriticalValueIsItsConfidence) {
    const ReplyCase cases[] = {
        {"The 90% two-sided critical value of t on 7 df is what?", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.1,"tails":"two-tailed"})"},
        {"the 98% critical value of z, two-tailed", "SOLVED", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})"},
        // Unchanged: a significance level written as a percentage.
        {"the 10% critical value of t with 7 df, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.1,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "0.5% in each tail", "alpha/2 = 0.005": the share said of each tail is half
// the significance level of a two-tailed t or z value. A chi-square tail area
// said of each side is its alpha as it stands; an upper tail area stays one-tailed.
TEST(CriticalValues, ShareInEachTailIsHalfTheLevel) {
    const ReplyCase cases[] = {
        {"two-tailed t critical value with 0.5% in each tail and 12 df", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.01,"tails":"two-tailed"})"},
        {"critical z with 5% in each tail", "SOLVED", "z_critical_value", R"({"alpha":0.1,"tails":"two-tailed"})"},
        {"z critical value, alpha/2 = 0.005", "SOLVED", "z_critical_value", R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"chi-square critical values on 9 df with 2.5% in each tail", "SOLVED", "chi_square_critical_value",
         R"({"df":9,"alpha":0.025})"},
        {"t critical value, upper tail area 0.025, 9 df", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.025,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "t* with 15 df at 90%": the starred letter is an interval's multiplier, so
// a bare high percentage is its confidence and both tails are meant; a side
// said beside it still stands.
TEST(CriticalValues, StarredMultiplierTakesTheLevel) {
    const ReplyCase cases[] = {
        {"What is t* with 15 df at 90%?", "SOLVED", "t_critical_value", R"({"df":15,"alpha":0.1,"tails":"two-tailed"})"},
        {"z* at 98%", "SOLVED", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})"},
        {"t* with 15 df, one-sided 5% test, upper tail", "SOLVED", "t_critical_value",
         R"({"df":15,"alpha":0.05,"tails":"right-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the upper 2.5% point of the t distribution": a percentage point of t is its
// critical value, as for F.
TEST(CriticalValues, PercentagePointOfT) {
    const ReplyCase cases[] = {
        {"Find the upper 2.5% point of the t distribution with 7 degrees of freedom.", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.025,"tails":"right-tailed"})"},
        {"What is the percentage point of t with 20 df for a two-tailed 5% test?", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "16 d.f.", "95 percent", "t-table", "testing at 0.1": more of the short ways
// a critical value's inputs are written, each read as its longer form is.
TEST(CriticalValues, ShortFormsOfCriticalValueInputs) {
    const ReplyCase cases[] = {
        {"critical t, alpha 0.01, two-tailed, 20 d.f.", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.01,"tails":"two-tailed"})"},
        {"critical t, 90 percent, two-sided, 12 df", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.1,"tails":"two-tailed"})"},
        {"t-table value for 9 degrees of freedom at 0.05, two-tailed", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
        {"z-table critical value for a two-sided test at alpha 0.10", "SOLVED", "z_critical_value",
         R"({"alpha":0.10,"tails":"two-tailed"})"},
        {"what's the chi-square cutoff on 3 df if I test at 0.05", "SOLVED", "chi_square_critical_value",
         R"({"df":3,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A critical value asked as a cutoff, a table value or a starred letter
// ("t-star") names the critical value of its distribution, not a test.
TEST(CriticalValues, CriticalValuesAskedAsCutoffs) {
    const ReplyCase cases[] = {
        {"what's the cutoff for chi-square with 4 df at the 0.05 level", "SOLVED", "chi_square_critical_value",
         R"({"df":4,"alpha":0.05})"},
        {"t-star for a 95% confidence interval with 12 df", nullptr, "t_critical_value", nullptr},
        {"z-star for 99% confidence", nullptr, "z_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The letter written beside a cutoff word names the table the critical value
// is read from, over a confidence interval or test that uses it.
TEST(CriticalValues, TheLetterBesideACutoffNamesTheCriticalValue) {
    const ReplyCase cases[] = {
        {"Find z* for a 94% confidence interval.", nullptr, "z_critical_value", nullptr},
        {"What t value is needed for a 99% confidence interval with 22 degrees of freedom?", nullptr,
         "t_critical_value", R"({"df":22,"alpha":0.01,"tails":"two-tailed"})"},
        {"for an upper-tail z-test at the 2% level, where is the rejection cutoff?", nullptr, "z_critical_value",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The cutoff word may be written as the letter's subscript ("z_crit"); and a
// test or interval that names no result and needs more than the critical
// value does yields to the letter and the cutoff word.
TEST(CriticalValues, CutoffsBesideTheTestTheyServe) {
    const ReplyCase cases[] = {
        {"H1: mu > 40, alpha = 0.025, z_crit = ?", nullptr, "z_critical_value", nullptr},
        {"Which t value goes with a 90% confidence interval on 15 degrees of freedom?", nullptr, "t_critical_value",
         R"({"df":15,"alpha":0.1,"tails":"two-tailed"})"},
        {"what is the cut-off for my chi-square test of a 2 by 5 table, df = 4, alpha 0.05?", nullptr,
         "chi_square_critical_value", R"({"df":4,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A critical value asked for a confidence interval, or as alpha over 2, is
// two-tailed; a side or bound written anywhere leaves the tails to the words.
TEST(CriticalValues, TheCriticalValueOfAnIntervalIsTwoTailed) {
    const ReplyCase cases[] = {
        {"Which t* goes with a 95% confidence interval on 9 degrees of freedom?", "SOLVED", "t_critical_value",
         R"({"df":9,"alpha":0.05,"tails":"two-tailed"})"},
        {"critical value z alpha/2 at 80% confidence", nullptr, "z_critical_value",
         R"({"alpha":0.2,"tails":"two-tailed"})"},
        {"critical t for a one-sided 95% upper confidence bound with 12 df", "NEEDS_INPUT", "t_critical_value",
         R"({"df":12,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the upper 1% point", "10% in the right tail": a share beside the side of
// a tail is the critical value's tail area, and its side when it has one.
TEST(CriticalValues, ATailAreaBesideItsSide) {
    const ReplyCase cases[] = {
        {"Critical t value with 18 degrees of freedom and 1% in the upper tail?", "SOLVED", "t_critical_value",
         R"({"df":18,"alpha":0.01,"tails":"right-tailed"})"},
        {"Which chi-square value with 5 df leaves 10% in the right tail?", "SOLVED", "chi_square_critical_value",
         R"({"df":5,"alpha":0.1})"},
        {"Critical value of z with a lower tail area of 0.05", "SOLVED", "z_critical_value",
         R"({"alpha":0.05,"tails":"left-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "F(3, 16)", "F(0.10; 5, 30)", "χ²(0.05, 8)": a critical value's usual
// notation gives its degrees of freedom in order and its tail area; with a
// value written after it, it is a statistic and not read so.
TEST(CriticalValues, TheNotationOfACriticalValue) {
    const ReplyCase cases[] = {
        {"F(3, 16) critical value at alpha = 0.01", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":16,"alpha":0.01})"},
        {"critical value F(0.10; 5, 30) = ?", "SOLVED", "f_critical_value", R"({"df1":5,"df2":30,"alpha":0.1})"},
        {"chi-square critical value: chi2(0.05, 8) = ?", "SOLVED", "chi_square_critical_value",
         R"({"df":8,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The sample size, the groups and total, a table's rows and columns, or the
// confidence level a critical value's inputs were worked out from restate
// them; a count that does not agree with the stated degrees of freedom stays unread.
TEST(CriticalValues, CountsThatRestateACriticalValuesInputs) {
    const ReplyCase cases[] = {
        {"We will build a 95% interval from a sample of 12 observations. Find the two-tailed t critical value with 11 "
         "degrees of freedom at alpha = 0.05.",
         "SOLVED", "t_critical_value", R"({"df":11,"alpha":0.05,"tails":"two-tailed"})"},
        {"In a one-way ANOVA with 5 groups and 30 observations in all, F has 4 and 25 degrees of freedom. Find the "
         "critical value of F at the 5% level.",
         "SOLVED", "f_critical_value", R"({"df1":4,"df2":25,"alpha":0.05})"},
        {"My contingency table is 2 by 5 so df = 4; what is the chi-square critical value at alpha 0.05?", "SOLVED",
         "chi_square_critical_value", R"({"df":4,"alpha":0.05})"},
        {"A sample of 20 gives 18 degrees of freedom; t critical value, two-tailed, alpha 0.05?", "NEEDS_INPUT",
         "t_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Both tails said short or slipped ("two tail", "two taled", "both tails"),
// a side in brackets after "one tailed", and a slipped "degrees" before "of
// freedom": the tails and the degrees of freedom of a critical value.
TEST(CriticalValues, TailsAndFreedomInShortOrSlippedWords) {
    const ReplyCase cases[] = {
        {"critical value of t two taled df=12 significance 0.05", "SOLVED", "t_critical_value",
         R"({"df":12,"alpha":0.05,"tails":"two-tailed"})"},
        {"z critical value for 99% confidence, both tails", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"two-tailed"})"},
        {"t crit two tail df 9 alpha 0.1", "SOLVED", "t_critical_value", R"({"df":9,"alpha":0.1,"tails":"two-tailed"})"},
        {"critical z value for a one tailed (lower) test at alpha 0.01", "SOLVED", "z_critical_value",
         R"({"alpha":0.01,"tails":"left-tailed"})"},
        {"critical t valeu, one tailed (upper), alpha 0.1, 11 degres of freedom", "SOLVED", "t_critical_value",
         R"({"df":11,"alpha":0.1,"tails":"right-tailed"})"},
        {"critical t value, one tailed, alpha 0.1, 11 degrees of freedom", "NEEDS_INPUT", "t_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A critical value is "for a test": the words from "test" on name the test it
// serves, not a result the capability would have to give.
TEST(CriticalValues, CriticalValueForANamedTest) {
    const ReplyCase cases[] = {
        {"State the critical value of chi-square for a test at the 5% level with 3 degrees of freedom.", "SOLVED",
         "chi_square_critical_value", R"({"df":3,"alpha":0.05})"},
        {"Find the critical value of t for a test of the mean with 12 degrees of freedom, alpha 0.05, two-tailed.",
         "SOLVED", "t_critical_value", R"({"df":12,"alpha":0.05,"tails":"two-tailed"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "F_{0.05}(4, 22) = ? (upper tail)": the notation with its tail area writes
// the critical value itself, whatever tail words stand beside it; without
// the area, or with a statistic's value after it, the tail words still doubt.
TEST(CriticalValues, TheNotationWithItsAreaBesideTailWords) {
    const ReplyCase cases[] = {
        {"F_{0.05}(4, 22) = ? (upper tail, ν1 = 4, ν2 = 22)", "SOLVED", "f_critical_value",
         R"({"df1":4,"df2":22,"alpha":0.05})"},
        {"Find F_{0.01}(6, 30), the point with right-tail area 0.01.", "SOLVED", "f_critical_value",
         R"({"df1":6,"df2":30,"alpha":0.01})"},
        {"χ²_{0.10}(7): the value cutting off an upper tail of area 0.10", "SOLVED", "chi_square_critical_value",
         R"({"df":7,"alpha":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // No tail area in the notation, or a statistic's value after it.
    expect_not_solved("F(3, 20): upper tail area?");
    expect_not_solved("F(2, 27) = 3.1, upper-tail p-value?");
}

// "t_{α/2, n−1}", "χ²_{α, ν}", "F_{α; ν1, ν2}": a critical value written with
// the symbols of its tail area and freedom takes their values where the
// question states them, "α/2" making it two-tailed. Without a stated level
// it still lacks one.
TEST(CriticalValues, SymbolsInTheSubscriptTakeTheirStatedValues) {
    const ReplyCase cases[] = {
        {"Find t_{α/2, n−1} when α = 0.05 and n = 21.", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.05,"tails":"two-tailed"})"},
        {"Give χ²_{α, ν} for α = 0.10 and ν = 6.", "SOLVED", "chi_square_critical_value", R"({"df":6,"alpha":0.10})"},
        {"F_{α; ν1, ν2} with α = 0.05, ν1 = 3, ν2 = 12", "SOLVED", "f_critical_value",
         R"({"df1":3,"df2":12,"alpha":0.05})"},
        // Near miss: the level is never stated.
        {"Find t_{α/2, n−1} for n = 21.", "NEEDS_INPUT", "t_critical_value", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "ν = 11", "ν₁ = 5 and ν₂ = 18": the letter nu books write degrees of
// freedom with, numbered in order for the two of F. A share is no freedom.
TEST(CriticalValues, FreedomWrittenAsNu) {
    const ReplyCase cases[] = {
        {"Upper 2.5% point of χ² with ν = 11?", "SOLVED", "chi_square_critical_value", R"({"df":11,"alpha":0.025})"},
        {"Upper-tail critical F for α = 0.01 with ν₁ = 5 and ν₂ = 18", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":18,"alpha":0.01})"},
        {"one-tailed upper t critical value, α = 0.10, ν = 7", "SOLVED", "t_critical_value",
         R"({"df":7,"alpha":0.10,"tails":"right-tailed"})"},
        // Near miss: a fraction set equal to nu is no count of freedom.
        {"Upper 5% point of χ² with ν = 2.5", "NEEDS_INPUT", "chi_square_critical_value", R"({"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "1 − α = 0.98" beside a critical value: the significance level is one minus
// the stated confidence. An interval takes the confidence itself.
TEST(CriticalValues, OneMinusAlphaGivesTheLevel) {
    const ReplyCase cases[] = {
        {"z_{α/2} when 1 − α = 0.98", "SOLVED", "z_critical_value", R"({"alpha":0.02,"tails":"two-tailed"})"},
        {"two-tailed t critical value, ν = 20, 1 - α = 0.90", "SOLVED", "t_critical_value",
         R"({"df":20,"alpha":0.1,"tails":"two-tailed"})"},
        // Near miss: the interval's own confidence.
        {"1 − α = 0.95 z-interval for μ: x̄ = 10, σ = 2, n = 25", "SOLVED", "ci_mean_known_sigma",
         R"({"xbar":10,"sigma":2,"n":25,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "α = 0.10 ... CI for μ", "a (1 − α)100% interval with α = 0.05": an
// interval's confidence is one minus its significance level, and the
// notation "(1 − α)100%" is no confidence of 100%. Two levels, or none
// given, leave the confidence to be asked.
TEST(CriticalValues, AnIntervalsLevelWrittenAsAlpha) {
    const ReplyCase cases[] = {
        {"x̄ = 18.2, s = 2.5, n = 15, α = 0.10. Construct the t interval for μ.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":18.2,"s":2.5,"n":15,"confidence":0.9})"},
        {"Give a (1 − α)100% confidence interval for μ with α = 0.01: x̄ = 7.4, σ = 0.6, n = 30 (z-interval).", "SOLVED",
         "ci_mean_known_sigma", R"({"xbar":7.4,"sigma":0.6,"n":30,"confidence":0.99})"},
        // Near misses: two levels, or the notation with no level given.
        {"x̄ = 18.2, s = 2.5, n = 15. t interval for μ at α = 0.10 and at α = 0.05?", "NEEDS_INPUT", "ci_mean_t_summary",
         nullptr},
        {"Give a 100(1 − α)% t interval for μ: x̄ = 18.2, s = 2.5, n = 15.", "NEEDS_INPUT", "ci_mean_t_summary", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
