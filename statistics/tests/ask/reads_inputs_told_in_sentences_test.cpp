// How the question reader reads inputs told in sentences rather than listed:
// shares of a stated total, counts told with the value each holds, two-way
// counts told group by group, and two groups' summaries said with verbs.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "25 percent of the 40 kittens": a share of a total is that many of it,
// whether the share is signed or said in words; one that makes no whole count
// counts nothing.
TEST(InputsToldInSentences, AShareOfATotalIsThatManyOfIt) {
    const ReplyCase cases[] = {
        {"Twenty-five percent of the 40 kittens were tabby. Give a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":10,"n":40,"confidence":0.95})"},
        {"30 per cent of 120 parcels arrived late. Is the late rate above 20%?", "SOLVED", "proportion_z_test",
         R"({"x":36,"n":120,"p0":0.2,"alternative":"greater"})"},
        {"In the north, 40% of 150 shoppers paid by card; in the south, 35% of 200 shoppers did. Test whether the "
         "proportions paying by card differ.",
         "SOLVED", "two_proportion_z_test", R"({"x1":60,"n1":150,"x2":70,"n2":200,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("12.5 percent of 30 seedlings died. Give a 95% confidence interval for the proportion.");
    expect_not_solved("In the north, 40% of 150 shoppers paid by card; in the south, 35.3% of 200 shoppers did. Test "
                      "whether the proportions paying by card differ.");
}

// "2 hens laid 3 eggs, 5 hens laid 4 eggs": each count before the value its
// things hold, the same joining word in every pair, is a frequency table's
// row, the value's unit and a few words of it between pairs; a value said
// twice is no such table.
TEST(InputsToldInSentences, CountsToldWithTheValueEachHolds) {
    const ReplyCase cases[] = {
        {"2 hens laid 3 eggs, 5 hens laid 4 eggs and 4 hens laid 6 eggs. Find the mean and standard deviation of this "
         "frequency table.",
         "SOLVED", "frequency_table_statistics", R"({"x":[3,4,6],"f":[2,5,4]})"},
        {"four at 10, three at 20 and one at 50: the mean and standard deviation of the frequency table please", "SOLVED",
         "frequency_table_statistics", R"({"x":[10,20,50],"f":[4,3,1]})"},
        {"In our street 3 houses have none, 7 houses have 1 and 2 houses have 2 cars. Mean and standard deviation from "
         "the frequency table?",
         "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2],"f":[3,7,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_reply("On one ward 11 patients had 0 falls during their stay, 6 had 1 fall, 3 had 2 falls and 1 had 5 "
                 "falls. Mean and standard deviation from this frequency table?",
                 "SOLVED", "frequency_table_statistics", R"({"x":[0,1,2,5],"f":[11,6,3,1]})");
    expect_not_solved("2 hens laid 3 eggs, 5 hens laid 3 eggs and 4 hens laid 6 eggs. Find the mean and standard "
                      "deviation of this frequency table.");
    // A first pair too far from the rest to join them: no table read in part.
    expect_reply("In our club 6 members had 2 pets according to the survey we ran in the spring of that year, 9 had 1 "
                 "pet and 4 had 3 pets. Mean and standard deviation from the frequency table.",
                 "NEEDS_INPUT", "frequency_table_statistics", "{}");
}

// "From 80 drivers, 12 crashed; from 70 cyclists, 20 crashed": each group's
// total then its count of one outcome are a table's rows. A negation in the
// words that say who the group is, closed by a comma, names the group; one in
// the outcome's words counts the other outcome, and mixed it reads no table.
TEST(InputsToldInSentences, TwoWayCountsToldGroupByGroup) {
    const ReplyCase cases[] = {
        {"From 80 drivers, 12 crashed; from 70 cyclists, 20 crashed. Chi-square test of independence.", "SOLVED",
         "chi_square_independence", R"({"table":[[12,68],[20,50]]})"},
        {"Of 14 cats without a collar, 6 got lost; of 16 cats with a collar, 2 got lost. Fisher exact test.", "SOLVED",
         "fisher_exact_test", R"({"table":[[6,8],[2,14]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("Of 14 cats, 6 got lost; of 16 cats, 12 did not get lost. Fisher exact test.");
}

// "the first oven baked 30 loaves averaging 410 g ..., the second baked 28
// averaging 404 g": a verb of averaging names the mean, and the verb that
// counted the first group's things counts the second's.
TEST(InputsToldInSentences, TwoGroupsSummarisedWithVerbs) {
    const ReplyCase cases[] = {
        {"The first oven baked 30 loaves averaging 410 g with a standard deviation of 6; the second oven baked 28 "
         "averaging 404 g with a standard deviation of 8. Welch t test.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":410,"s1":6,"n1":30,"m2":404,"s2":8,"n2":28,"variance":"welch"})"},
        {"The 24 in the morning group averaged 71 with an SD of 8; the 30 in the evening group averaged 66, SD 9. "
         "Pooled t test for a difference.",
         "SOLVED", "t_test_summary_statistics",
         R"({"m1":71,"s1":8,"n1":24,"m2":66,"s2":9,"n2":30,"variance":"pooled"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "3 treatment degrees of freedom and 24 error degrees of freedom": each
// count before the word of its row in the ANOVA table and the degrees of
// freedom; a count before some other word names no row.
TEST(InputsToldInSentences, DegreesOfFreedomToldBeforeTheirRow) {
    const ReplyCase cases[] = {
        {"An ANOVA has 3 treatment degrees of freedom and 24 error degrees of freedom. Find the critical value of F at "
         "the 5% level.",
         "SOLVED", "f_critical_value", R"({"df1":3,"df2":24,"alpha":0.05})"},
        {"The table shows 24 within-groups df and 3 between-groups df. Critical F at the 1% level?", "SOLVED",
         "f_critical_value", R"({"df1":3,"df2":24,"alpha":0.01})"},
        // Each count after its row's "df" and before the other row's word.
        {"critical F for numerator df 5 denominator df 30 at alpha 0.05", "SOLVED", "f_critical_value",
         R"({"df1":5,"df2":30,"alpha":0.05})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("An ANOVA has 3 extra degrees of freedom and 24 spare degrees of freedom. Find the critical value of "
                      "F at the 5% level.");
}

}  // namespace
}  // namespace qv::stats
