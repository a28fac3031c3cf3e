// Numbers as figures write them, ticks and their labels, the y range of a
// line chart and the sweep ranges that follow the problem's scale.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figures/charts.h"
#include "figures/scales.h"
#include "figures/sweep.h"

namespace qv {
namespace {

TEST(NumberText, WholeNumbersWholeAndFractionsNeverReadWhole) {
    struct Case {
        double x;
        const char* want;
    } cases[] = {
        {10000, "10000"},        {1068, "1068"},      {20000000, "20000000"}, {-480000, "-480000"},
        {1067.07, "1067.1"},     {480000.3, "480000.3"}, {0.123456, "0.1235"}, {2.5, "2.5"},
        {99.99, "99.99"},        {1e15, "1e+15"},     {2.5e20, "2.5e+20"},    {0.00001234, "1.234e-05"},
        {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(figure_number(c.x), c.want) << c.x;
}

TEST(NumberText, DistinctTextsInOneNotation) {
    struct Case {
        std::vector<double> xs;
        std::vector<std::string> want;
    } cases[] = {
        // Whole ticks of a large count: all their digits, not "4.8e+05" five times.
        {{479980, 479990, 480000, 480010, 480020}, {"479980", "479990", "480000", "480010", "480020"}},
        {{4999800, 5000000, 5000200}, {"4999800", "5000000", "5000200"}},
        // As many digits as tell them apart.
        {{99.996, 99.998, 100, 100.002}, {"99.996", "99.998", "100", "100.002"}},
        {{100.009, 100.011}, {"100.009", "100.011"}},
        {{1.5, 2, 2.5}, {"1.5", "2", "2.5"}},
        // One notation on one axis: when one needs an exponent, all have one.
        {{0, 5e-05, 0.0001, 0.00015}, {"0", "5e-05", "1e-04", "1.5e-04"}},
        {{1e-12, 2e-12, 3e-12}, {"1e-12", "2e-12", "3e-12"}},
    };
    for (const Case& c : cases) EXPECT_EQ(distinct_number_texts(c.xs), c.want) << c.want.front();
}

TEST(NumberText, UsersValueAsTyped) {
    struct Case {
        double x;
        const char* typed;
        const char* want;
    } cases[] = {
        {1000.5, "1000.5", "1000.5"}, {1e7, "1e7", "1e7"},       {100.01, " 100.01 ", "100.01"},
        {2, "+2", "2"},               {3.5, "3.5kg", "3.5"},     {10000, "", "10000"},
        {100.01, "", "100.01"},       {0.1, "0.10", "0.10"},     {7, "seven", "7"},
        {1e-300, "", "1e-300"},
    };
    for (const Case& c : cases) EXPECT_EQ(user_number_text(c.x, c.typed), c.want) << c.typed;
}

std::vector<double> ticks(double lo, double hi, bool log, bool whole = false) {
    AxisScale a{lo, hi, 96, 504, log};
    a.whole = whole;
    return axis_ticks(a);
}

TEST(Ticks, DecadesWholeStepsAndOneNotation) {
    struct Case {
        double lo, hi;
        bool log, whole;
        std::vector<double> want;
    } cases[] = {
        // Few decades: 1, 2 and 5 of each.
        {0.015, 0.9, true, false, {0.02, 0.05, 0.1, 0.2, 0.5}},
        // Many: every decade, counted down from the top one.
        {1e-13, 0.5, true, false, {1e-13, 1e-10, 1e-7, 1e-4, 1e-1}},
        {1e-5, 0.2, true, false, {1e-5, 1e-4, 1e-3, 1e-2, 1e-1}},
        // An axis far into its top decade gets a tick there.
        {1e-5, 0.64, true, false, {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 0.5}},
        // Within a factor of 2.5: plain steps.
        {3, 7, true, false, {3, 4, 5, 6, 7}},
        // A whole-number axis never steps by less than 1.
        {0.8, 3.2, false, true, {1, 2, 3}},
        {0.8, 3.2, false, false, {1, 1.5, 2, 2.5, 3}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = ticks(c.lo, c.hi, c.log, c.whole);
        ASSERT_EQ(got.size(), c.want.size()) << c.lo << ".." << c.hi;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9 * c.want[i]) << c.lo;
    }
    // One notation per logarithmic axis, never "0.01, 1e-10, 1e-18" mixed.
    const AxisScale wide{1e-19, 0.05, 96, 504, true};
    for (const std::string& t : tick_labels(wide, axis_ticks(wide))) EXPECT_NE(t.find('e'), std::string::npos) << t;
    const AxisScale narrow{1e-3, 2e5, 96, 504, true};
    EXPECT_EQ(tick_labels(narrow, axis_ticks(narrow)),
              (std::vector<std::string>{"0.001", "0.1", "10", "1000", "100000"}));
    // Labels of a narrow range far from zero stay distinct.
    const AxisScale far{1000.4, 1000.6, 96, 504, false};
    const std::vector<std::string> l = tick_labels(far, axis_ticks(far));
    EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), l.size());
    const std::vector<double> t = axis_ticks(far);
    for (std::size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(std::stod(l[i]), t[i], 1e-9) << l[i];
}

TEST(Ticks, LabelsFitBesideTheFrame) {
    // Large whole ticks: exponent notation when all the digits do not fit.
    const AxisScale big{0.8e14, 3.2e14, 278, 44, false};
    FittedTickLabels f = fitted_tick_labels(big, axis_ticks(big), 10);
    EXPECT_EQ(f.labels, (std::vector<std::string>{"1e+14", "1.5e+14", "2e+14", "2.5e+14", "3e+14"}));
    EXPECT_EQ(f.title_suffix, "");
    // Values that share their first six digits: each less a round offset
    // that the axis title names.
    const AxisScale close{1.999997e-07, 1.9999999e-07, 278, 44, false};
    const std::vector<double> t = axis_ticks(close);
    f = fitted_tick_labels(close, t, 10);
    EXPECT_EQ(f.title_suffix, " \u2212 2e-07");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_LE(f.labels[i].size(), 10u) << f.labels[i];
        EXPECT_NEAR(std::stod(f.labels[i]) + 2e-07, t[i], 1e-18) << f.labels[i];
        seen.insert(f.labels[i]);
    }
    EXPECT_EQ(seen.size(), t.size());
    // Short labels stay as they are.
    const AxisScale small{0, 1, 278, 44, false};
    f = fitted_tick_labels(small, axis_ticks(small), 10);
    EXPECT_EQ(f.labels.front(), "0");
    EXPECT_EQ(f.title_suffix, "");
}

std::vector<ChartPoint> line(std::vector<double> ys) {
    std::vector<ChartPoint> out;
    for (std::size_t i = 0; i < ys.size(); ++i) out.push_back(ChartPoint{true, double(i), ys[i]});
    return out;
}

TEST(YRange, OnlyIsolatedPointsLeftOut) {
    std::vector<double> ys;
    for (int i = 1; i <= 19; ++i) ys.push_back(i);
    // One value of 1000 among 1 to 19: left out, and counted.
    std::vector<double> spike = ys;
    spike.push_back(1000);
    YRange r = line_chart_y_range({line(spike)}, nullptr);
    EXPECT_NEAR(r.lo, -1.04, 1e-9);
    EXPECT_NEAR(r.hi, 37.04, 1e-9);
    EXPECT_EQ(r.left_out, 1u);
    // A run of two such values is part of the curve: the range holds it.
    std::vector<double> run;
    for (int i = 1; i <= 29; ++i) run.push_back(i);
    run.insert(run.begin() + 10, {1000, 1000});
    r = line_chart_y_range({line(run)}, nullptr);
    EXPECT_GE(r.hi, 1000);
    EXPECT_EQ(r.left_out, 0u);
    // A narrow peak (a p-value near its null) is a run, not an outlier.
    std::vector<double> peak;
    for (int i = 0; i < 40; ++i) peak.push_back(0.001 * i);
    peak[14] = 0.9, peak[15] = 1.0, peak[16] = 0.9;
    r = line_chart_y_range({line(peak)}, nullptr);
    EXPECT_GE(r.hi, 1.0);
    EXPECT_EQ(r.left_out, 0u);
    // Two far values apart from each other are each isolated.
    std::vector<double> two = ys;
    two[3] = 1000, two[12] = -1000;
    r = line_chart_y_range({line(two)}, nullptr);
    EXPECT_EQ(r.left_out, 2u);
}

TEST(Sweep, RangeOnTheScaleOfNearbyInputs) {
    SweepCandidate c;
    c.value = 100.01;
    c.near_span = std::pair{100.0, 100.01};
    auto r = sweep_range(c);
    EXPECT_NEAR(r.first, 99.995, 1e-9);
    EXPECT_NEAR(r.second, 100.015, 1e-9);
    // Limits 9.8 and 10.5 around a mean of 10.2: the sweep covers them and a
    // half span beyond, not 2.55 to 17.85.
    c.value = 10.2;
    c.near_span = std::pair{9.8, 10.5};
    r = sweep_range(c);
    EXPECT_NEAR(r.first, 9.45, 1e-9);
    EXPECT_NEAR(r.second, 10.85, 1e-9);
    // A whole-number input's range ends on whole numbers.
    SweepCandidate k;
    k.value = 3;
    k.integer = true;
    k.min = 0.5;
    EXPECT_EQ(sweep_range(k), std::make_pair(1.0, 7.0));
}

}  // namespace
}  // namespace qv
