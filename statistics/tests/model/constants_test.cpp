// The control-chart factor tables.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "../support.h"
#include "base/constants.h"
#include "json/json.h"

namespace qv::stats {
namespace {

using namespace testing;

// The tables are the published three-decimal factors; each entry lies within
// 0.001 of the factor derived from the normal distribution (chart_factors.json,
// tools/fixtures/statistics_model.py). The published D4 for n = 3 is 2.574, where the
// derived 2.57459 rounds to 2.575: the tables were built from rounded d2 and d3.
TEST(Constants, ChartFactorTables) {
    const json::Value derived = read_json_fixture("chart_factors.json");
    ASSERT_EQ(derived.get("sizes").size(), 9u);
    struct Row {
        const ChartFactorTable* table;
        const char* name;
    };
    const Row rows[] = {{&kA2, "A2"}, {&kD3, "D3"}, {&kD4, "D4"}, {&kA3, "A3"}, {&kB3, "B3"}, {&kB4, "B4"}};
    for (const Row& row : rows) {
        for (int n = 2; n <= 10; ++n) {
            const std::optional<double> value = row.table->at(n);
            ASSERT_TRUE(value.has_value()) << row.name << " n=" << n;
            const json::Value& size = derived.get("sizes").at(n - 2);
            ASSERT_EQ(json::write(size.get("n")), std::to_string(n));
            const double want = std::stod(std::string(size.get(row.name).as_string()));
            EXPECT_NEAR(*value, want, 1e-3) << row.name << " n=" << n;
            // Three decimals, as published: a zero lower factor stays exactly zero.
            EXPECT_EQ(*value, std::round(*value * 1000.0) / 1000.0) << row.name << " n=" << n;
            if (want == 0.0) {
                EXPECT_EQ(*value, 0.0) << row.name << " n=" << n;
            }
        }
    }
    // E2 = 3 / d2(2), published with two decimals.
    EXPECT_NEAR(kE2, std::stod(std::string(derived.get("E2").as_string())), 5e-3);
}

TEST(Constants, LookupsBySubgroupSize) {
    EXPECT_EQ(kB3.at(6), 0.03);
    EXPECT_EQ(kB3.at(5), 0.0);
    EXPECT_FALSE(kB3.at(1).has_value());
    EXPECT_FALSE(kB3.at(11).has_value());
}

// The tables are plain constants: every thread reads the same values.
TEST(Constants, SharedByEveryThread) {
    std::vector<double> other_values;
    std::thread t([&] {
        for (int n = 2; n <= 10; ++n) other_values.push_back(*kA2.at(n));
    });
    t.join();
    std::vector<double> values;
    for (int n = 2; n <= 10; ++n) values.push_back(*kA2.at(n));
    EXPECT_EQ(values, other_values);
}

}  // namespace
}  // namespace qv::stats
