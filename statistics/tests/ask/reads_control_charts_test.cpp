// How the question reader reads control charts and process capability: which
// chart is asked, its limits, its subgroups and the results people ask by name.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// The letter said with the chart ("the s chart", "x-bar and R charts") tells
// the X-bar and R chart from the X-bar and S chart; with no letter said the
// question still asks which.
TEST(ControlCharts, ChartLetterTellsThePairedCharts) {
    const ReplyCase cases[] = {
        {"For our xbar and s charts we took subgroups of 4 cans: first subgroup 12.1 12.3 11.9 12.0, second 12.2 "
         "12.0 12.4 12.1, third 11.8 12.1 12.0 12.2. What are the limits?",
         "SOLVED", "xbar_s_chart", R"({"data":[[12.1,12.3,11.9,12.0],[12.2,12.0,12.4,12.1],[11.8,12.1,12.0,12.2]]})"},
        {"I want the x-bar chart and the R chart. group 1: 5 7 6 8. group 2: 6 5 7 7. group 3: 8 6 5 6. What are "
         "the limits?",
         "SOLVED", "xbar_r_chart", R"({"data":[[5,7,6,8],[6,5,7,7],[8,6,5,6]]})"},
        {"Control chart limits for these subgroups: group 1: 5 7 6 8. group 2: 6 5 7 7. group 3: 8 6 5 6.",
         "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Charts asked for in the words people use: nonconformities counted per unit
// are a c chart's, a proportion defective of samples of one size a p chart's,
// and "chrat" is a chart misspelt. A list of flaws asked for its mean stays
// the mean.
TEST(ControlCharts, ChartWordsPeopleUse) {
    const ReplyCase cases[] = {
        {"c chrat of flaws per sheet: 3 1 4 2 0 5 2", "SOLVED", "c_chart", R"({"counts":[3,1,4,2,0,5,2]})"},
        {"We count the nonconformities on each sheet of glass: 3, 5, 2, 6, 4, 3, 7, 5. Find the centre line and "
         "control limits.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,6,4,3,7,5]})"},
        {"I check 60 forms each week; forms with mistakes: 4, 6, 3, 5, 7. What are the centre line and control "
         "limits for the proportion defective?",
         "SOLVED", "p_chart", R"({"defectives":[4,6,3,5,7],"n":60})"},
        {"flaws per sheet: 3 1 4 2 0 5 2, what is the mean?", "SOLVED", "mean", R"({"x":[3,1,4,2,0,5,2]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The words people ask a chart's or an index's results by: p-bar, the
// grand mean as x-double-bar, how capable a process is. A mean asked of
// plain values stays the mean.
TEST(ControlCharts, ResultWordsOfChartsAndIndices) {
    const ReplyCase cases[] = {
        {"n = 60 per sample, defectives 4, 7, 3, 5, 6, 2. Compute p-bar, UCL and LCL.", "SOLVED", "p_chart",
         R"({"defectives":[4,7,3,5,6,2],"n":60})"},
        {"subgroups (n = 3): {10, 12, 11}, {9, 13, 12}, {11, 10, 12}, {12, 11, 13}; give x-double-bar, R-bar and "
         "the limits of the x-bar and R charts",
         "SOLVED", "xbar_r_chart", R"({"data":[[10,12,11],[9,13,12],[11,10,12],[12,11,13]]})"},
        {"Our bottles average 498 g with a standard deviation of 1.5 g; the tolerance is 492 g to 506 g. How "
         "capable is the process?",
         "SOLVED", "process_capability", R"({"mu":498,"sigma":1.5,"lsl":492,"usl":506})"},
        {"What is the mean of 10, 12, 11, 9, 13?", "SOLVED", "mean", R"({"x":[10,12,11,9,13]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A chart's results asked by their short names alone ("centre lines and
// UCL/LCL", "Find: X chart centre, UCL, LCL", "the 3-sigma limits for the
// fraction bad") ask for the chart, once it or its limits are said and every
// value is read. Which of two charts is meant must still be said.
TEST(ControlCharts, ChartResultsAskedByTheirShortNames) {
    const ReplyCase cases[] = {
        {"Three readings a day: day 1: 7.1, 7.3, 7.2; day 2: 7.0, 7.4, 7.3; day 3: 7.2, 7.1, 7.5. X-bar chart with "
         "an R chart, centre lines and UCL/LCL.",
         "SOLVED", "xbar_r_chart", R"({"data":[[7.1,7.3,7.2],[7.0,7.4,7.3],[7.2,7.1,7.5]]})"},
        {"We test 150 welds per shift and count bad ones: 5, 8, 3, 6, 9, 4. What are the 3-sigma limits for the "
         "fraction bad?",
         "SOLVED", "p_chart", R"({"defectives":[5,8,3,6,9,4],"n":150})"},
        {"Given (in order): 12.1, 11.8, 12.4, 12.0, 11.9, 12.3 mm. Find: X chart centre, UCL and LCL, and MR chart "
         "UCL.",
         "SOLVED", "individuals_moving_range_chart", R"({"x":[12.1,11.8,12.4,12.0,11.9,12.3]})"},
        // Neither the range nor the standard deviation chart said.
        {"Three readings a day: day 1: 7.1, 7.3, 7.2; day 2: 7.0, 7.4, 7.3; day 3: 7.2, 7.1, 7.5. Control chart "
         "centre lines and UCL/LCL.",
         "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "trial control limits" are a chart's first limits, as textbooks ask them;
// a clinical trial stays a trial.
TEST(ControlCharts, TrialControlLimitsAreAChartsLimits) {
    const ReplyCase cases[] = {
        {"Blemishes counted on each of 12 panels: 3, 5, 2, 4, 6, 3, 1, 4, 5, 2, 3, 4. Set up trial control limits "
         "for the number of blemishes per panel on a c chart.",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,1,4,5,2,3,4]})"},
        {"Subgroups of three: 10, 12, 11; 9, 13, 12; 11, 10, 12; 12, 11, 13. (a) Compute trial control limits for "
         "the x-bar and R charts.",
         "SOLVED", "xbar_r_chart", R"({"data":[[10,12,11],[9,13,12],[11,10,12],[12,11,13]]})"},
        {"In a clinical trial 14 of 40 patients improved. Find the 95% confidence interval for the proportion.",
         "SOLVED", "ci_proportion", R"({"x":14,"n":40,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Subgroups labelled "hour 1 ...; hour 2 ..." are numbered from 1: the
// numbers after the label are no values, whatever the subgroup's width.
// Rows numbered from 2 on are read as written.
TEST(ControlCharts, NumberedSubgroupsOfTwo) {
    const ReplyCase cases[] = {
        {"X-bar and R chart for jar weights, 2 jars each hour: hour 1 5.1 5.3; hour 2 5.0 5.2; hour 3 4.8 5.0; "
         "hour 4 5.1 5.0",
         "SOLVED", "xbar_r_chart", R"({"data":[[5.1,5.3],[5.0,5.2],[4.8,5.0],[5.1,5.0]]})"},
        {"xbar and range chart, shift 1 0.51 0.49; shift 2 0.50 0.52; shift 3 0.48 0.47", "SOLVED", "xbar_r_chart",
         R"({"data":[[0.51,0.49],[0.50,0.52],[0.48,0.47]]})"},
        {"X-bar and R chart: hour 1 5.1 5.3 4.9; hour 2 5.0 5.2 5.1; hour 3 4.8 5.0 5.2", "SOLVED", "xbar_r_chart",
         R"({"data":[[5.1,5.3,4.9],[5.0,5.2,5.1],[4.8,5.0,5.2]]})"},
        {"X-bar and R chart: machine A 2 5 7; machine B 3 6 8; machine C 4 5 9", "SOLVED", "xbar_r_chart",
         R"({"data":[[2,5,7],[3,6,8],[4,5,9]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Items outside their tolerance, in parts per million, are the process
// capability's nonconforming share, not a plain normal probability between
// the limits (that is the share inside them).
TEST(ControlCharts, ItemsOutOfToleranceAreTheProcessCapability) {
    const ReplyCase cases[] = {
        {"How many ppm of shafts fall out of tolerance? Limits 24.95 and 25.05 mm, process mean 25.01 mm, sigma 0.015 mm.",
         nullptr, "process_capability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A request for a control chart, or for its limits, asks for the chart's
// limits; a chart that shares its data with another must be told apart by a
// word of its own.
TEST(ControlCharts, ARequestForAControlChartAsksForItsLimits) {
    const ReplyCase cases[] = {
        {"x-bar and range chart please, subgroups: 5 6 7 / 6 5 8 / 7 7 6 / 5 8 6", "SOLVED", "xbar_r_chart",
         R"({"data":[[5,6,7],[6,5,8],[7,7,6],[5,8,6]]})"},
        {"Each day we inspect 200 units. Defectives over 8 days: 6, 9, 4, 7, 5, 10, 8, 6. Find the control limits "
         "for the fraction defective.",
         "SOLVED", "p_chart", R"({"defectives":[6,9,4,7,5,10,8,6],"n":200})"},
        {"Each day we inspect 200 units. Defectives over 8 days: 6, 9, 4, 7, 5, 10, 8, 6. Find the banana for the "
         "fraction defective.",
         "NEEDS_INPUT", "p_chart", nullptr},
        // Nothing tells the x-bar and R chart from the x-bar and s chart.
        {"Control chart for these subgroups: 5 6 7 / 6 5 8 / 7 7 6 / 5 8 6", "AMBIGUOUS", "xbar_r_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "one 40-page chapter": a number glued to a measure of one thing says how
// big the thing is, never the size of a sample; "each 50-item sample" still
// counts its items.
TEST(ControlCharts, TheSizeOfOneThingIsNoSampleSize) {
    const ReplyCase cases[] = {
        {"Each day I count the bugs found in one 40-page chapter of the manual; chapters are the same size. Counts: "
         "6, 9, 4, 7, 8, 5, 10, 6. Give the c chart limits.",
         "SOLVED", "c_chart", R"({"counts":[6,9,4,7,8,5,10,6]})"},
        {"Each 50-item sample had 3, 5, 2, 4, 6, 3, 4, 5 defective items. Give the p chart limits.", "SOLVED",
         "p_chart", R"({"defectives":[3,5,2,4,6,3,4,5],"n":50})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Charts told by what is counted or measured: flaws counted on units of one
// size are a c chart, a share of faulty items in samples a p chart, single
// readings with no subgroups an individuals chart.
TEST(ControlCharts, ChartToldByWhatIsCounted) {
    const ReplyCase cases[] = {
        {"Every shift we count the flaws on one sheet of glass, all sheets the same size: 3, 5, 2, 4, 6, 3, 4. What "
         "control limits should the count stay within?",
         "SOLVED", "c_chart", R"({"counts":[3,5,2,4,6,3,4]})"},
        // Near miss: faulty items among those inspected are a share.
        {"Each shift we inspect 50 bottles and count how many are faulty: 3, 5, 2, 4, 6, 3, 4. What control limits "
         "should the share stay within?",
         nullptr, "p_chart", R"({"defectives":[3,5,2,4,6,3,4],"n":50})"},
        {"One pressure reading per shift, no subgroups: 7.2, 7.5, 6.9, 7.8, 7.1, 7.4, 7.0. What control limits fit?",
         nullptr, "individuals_moving_range_chart", R"({"x":[7.2,7.5,6.9,7.8,7.1,7.4,7.0]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
