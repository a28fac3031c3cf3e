// How the question reader sets aside results worked out before, written
// beside the raw data a capability reads in full.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "Last term: mean 61.4, sd 7.9, n = 24" or "the trial gave t = 1.87, df =
// 18" above new data: each number after the name of a result is a note, so
// the new data are answered. Near misses: a capability that takes a stated
// value beside its list (the earlier mean may be the value tested), a list
// written under a result's name (data, not one result), and a number with
// no result's name before it (still doubted).
TEST(StatedResults, ResultsOfEarlierDataBesideTheRawData) {
    const ReplyCase cases[] = {
        {"Last term: mean 61.4, sd 7.9, n = 24\n\nThis term's marks: 58, 66, 71, 63, 55, 69, 60\n"
         "What is the standard deviation of this term's marks?",
         "SOLVED", "sample_standard_deviation", R"({"x":[58,66,71,63,55,69,60]})"},
        {"The trial run gave t = 1.87, df = 18, p = 0.078.\n\nBatch A: 4.1, 4.6, 3.9, 4.4, 4.8\n"
         "Batch B: 5.2, 4.9, 5.6, 5.1, 5.4\nCarry out a Welch t-test on the two batches.",
         "SOLVED", "welch_t_test", R"({"x":[4.1,4.6,3.9,4.4,4.8],"y":[5.2,4.9,5.6,5.1,5.4]})"},
        {"Earlier study: r = 0.35 with n = 40.\n\nRain (mm): 12, 30, 8, 22, 41, 17\nUmbrellas sold: 15, 33, 9, 25, 47, 16\n"
         "Find the Pearson correlation.",
         "SOLVED", "pearson_correlation", R"({"x":[12,30,8,22,41,17],"y":[15,33,9,25,47,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The earlier mean is the value this one is tested against, not a note.
    expect_reply("Last term: mean 61.4\n\nThis term's marks: 58, 66, 71, 63, 55, 69, 60\n"
                 "One-sample t-test: has the mean changed from last term?",
                 nullptr, "t_test_one_sample", nullptr);
    // A number no result's name stands before is still a number left over.
    expect_not_solved("Last term: 61.4 and 24 pupils\n\nThis term's marks: 58, 66, 71, 63, 55, 69, 60\n"
                      "What is the standard deviation of this term's marks?");
}

}  // namespace
}  // namespace qv::stats
