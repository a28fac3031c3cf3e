// The answer gate as a user meets it: a reading that fits the question whole
// and carries only a doubt of a kind the model's record trusts is answered
// (its doubt named in the message); a near miss whose doubt is of a kind seen
// too seldom or too often wrong stays a refusal.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Asked words that name an input beside the result ("the 10% trimmed mean
// rent" says the trimming share too) are a trusted doubt. An everyday noun no
// capability uses, standing where the result would be named, is not: the
// question never says what it asks. A negation of what the user has is its
// own kind, too seldom seen to be trusted yet.
TEST(AnswerGate, WholeReadingsWithAHarmlessDoubtAreAnswered) {
    const ReplyCase cases[] = {
        {"House rents in my street: 900, 950, 1020, 3400, 980, 1010, 940, 990, 1005, 970. Find the 10% trimmed "
         "mean rent.",
         "SOLVED", "trimmed_mean", R"({"x":[900,950,1020,3400,980,1010,940,990,1005,970],"proportion":0.1})"},
        {"Sold prices of flats on my road: 210, 225, 198, 640, 215, 230, 205, 220, 212, 218. Find the 10% trimmed "
         "mean price.",
         "SOLVED", "trimmed_mean", R"({"x":[210,225,198,640,215,230,205,220,212,218],"proportion":0.1})"},
        // near misses: an unknown noun where the result is named; the same without it is whole and sure
        {"Each week we check 150 forms. Forms with errors over 6 weeks: 5, 8, 3, 6, 7, 4. Find the teapot for the "
         "fraction defective.",
         "NEEDS_INPUT", "p_chart", nullptr},
        {"Each week we check 150 forms. Forms with errors over 6 weeks: 5, 8, 3, 6, 7, 4. Find the control limits "
         "for the fraction defective.",
         "SOLVED", "p_chart", R"({"defectives":[5,8,3,6,7,4],"n":150})"},
        // a negation of what the user has, with doubts of the asked result besides
        {"I don't have the raw data: the mean was 52.1, sd 4.3, n = 25. Is the mean above 50?", "NEEDS_INPUT",
         "sample_mean_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "with counts this small", "had not yet failed", "outside the box-plot
// fences": a situation that says what a method does tells it from its
// siblings as its name would, and a sibling reading the question whole is
// doubted instead. The same questions with no such words, or with a word that
// only sounds like them ("a small school"), keep the doubt.
TEST(AnswerGate, AMethodSaidByWhatItDoesTellsItFromItsSiblings) {
    const ReplyCase cases[] = {
        {"In a tiny trial 4 of 6 treated dogs recovered and 1 of 7 untreated dogs recovered. With counts this small, "
         "is the difference real or just luck?",
         "SOLVED", "fisher_exact_test", R"({"table":[[4,2],[1,6]]})"},
        {"Eleven patients were followed after surgery. Relapsed at months 2, 5, 7, 9, 13, 18; the other five had not "
         "yet relapsed when they dropped out, at months 4, 10, 12, 16, 20. What share stays relapse-free past month "
         "12?",
         "SOLVED", "kaplan_meier",
         R"({"times":[2,5,7,9,13,18,4,10,12,16,20],"events":[1,1,1,1,1,1,0,0,0,0,0],"t":12})"},
        {"Lap times 58.2, 59.1, 57.9, 71.4, 58.8, 59.5, 58.0. Which ones fall outside the box plot fences?", "SOLVED",
         "iqr_outliers", R"({"x":[58.2,59.1,57.9,71.4,58.8,59.5,58.0]})"},
        // near misses: the summary the fences are drawn from, asked by its own words; a small setting, not small counts
        {"Lap times 58.2, 59.1, 57.9, 71.4, 58.8, 59.5, 58.0. What are the quartiles and the IQR?", "SOLVED",
         "five_number_summary", R"({"x":[58.2,59.1,57.9,71.4,58.8,59.5,58.0]})"},
        {"At a small school 4 of 6 boys and 1 of 7 girls joined the club. Is the difference real or just luck?",
         "NEEDS_INPUT", "fisher_exact_test", nullptr},
        // near miss: a negation of equal spreads says no method of comparing spreads
        {"Delivery times from two couriers, in days. Courier A: 2.1, 3.4, 2.8, 4.0, 3.1; Courier B: 1.9, 2.0, 2.2, "
         "2.1, 1.8, 2.0. Without assuming equal variances, test whether A's mean is greater than B's.",
         "SOLVED", "welch_t_test", R"({"x":[2.1,3.4,2.8,4.0,3.1],"y":[1.9,2.0,2.2,2.1,1.8,2.0],"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the cheapest and the most expensive": a pair of superlatives names the two
// extremes, which a capability giving both reads without a doubt about
// 'most'. "The most common and the least common" names no extremes of the
// values, and one superlative alone names no pair.
TEST(AnswerGate, APairOfSuperlativesNamesBothExtremes) {
    const ReplyCase cases[] = {
        {"My grocery bills this month were 45, 82, 63, 120 and 57 pounds. How far apart are the cheapest and the "
         "most expensive?",
         "SOLVED", "range", R"({"x":[45,82,63,120,57]})"},
        {"Our shop's sales: 5, 9, 9, 12, 9, 4. Which number is the most common and the least common?", "SOLVED", "mode",
         R"({"x":[5,9,9,12,9,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
