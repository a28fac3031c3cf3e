// The per-thread constant tables.
#include <gtest/gtest.h>

#include <cmath>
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
// tools/gen_chart_factors.py). The published D4 for n = 3 is 2.574, where the
// derived 2.57459 rounds to 2.575: the tables were built from rounded d2 and d3.
TEST(Constants, ChartFactorTables) {
    const json::Value derived = read_json_fixture("chart_factors.json");
    ASSERT_EQ(derived.get("sizes").size(), 9u);
    struct Row {
        PyResult (*table)();
        const char* name;
    };
    const Row rows[] = {{&const_a2, "A2"}, {&const_d3, "D3"}, {&const_d4, "D4"},
                        {&const_a3, "A3"}, {&const_b3, "B3"}, {&const_b4, "B4"}};
    for (const Row& row : rows) {
        PyResult t = row.table();
        ASSERT_TRUE(t.ok()) << row.name;
        ASSERT_TRUE(t.value().is(Tag::Dict)) << row.name;
        const auto& pairs = t.value().dict_items();
        ASSERT_EQ(pairs.size(), 9u) << row.name;
        for (int n = 2; n <= 10; ++n) {
            const auto& [key, value] = pairs[n - 2];
            EXPECT_TRUE(key.is(Tag::Int) && key.as_int() == n) << row.name;
            ASSERT_TRUE(value.is(Tag::Float)) << row.name << " n=" << n;  // 0.0, never the Int 0
            const json::Value& size = derived.get("sizes").at(n - 2);
            ASSERT_EQ(json::write(size.get("n")), std::to_string(n));
            const double want = std::stod(std::string(size.get(row.name).as_string()));
            EXPECT_NEAR(value.as_float(), want, 1e-3) << row.name << " n=" << n;
            // Three decimals, as published: a zero lower factor stays exactly zero.
            EXPECT_EQ(value.as_float(), std::round(value.as_float() * 1000.0) / 1000.0) << row.name << " n=" << n;
            if (want == 0.0) {
                EXPECT_EQ(value.as_float(), 0.0) << row.name << " n=" << n;
            }
        }
    }
    // E2 = 3 / d2(2), published with two decimals.
    PyResult e2 = const_e2();
    ASSERT_TRUE(e2.ok() && e2.value().is(Tag::Float));
    EXPECT_NEAR(e2.value().as_float(), std::stod(std::string(derived.get("E2").as_string())), 5e-3);
}

TEST(Constants, LookupsByKey) {
    EXPECT_EQ(outcome(getitem(const_b3().value(), I(6))), "ok: 0.03");
    EXPECT_EQ(outcome(getitem(const_b3().value(), I(5))), "ok: 0.0");
    EXPECT_EQ(getitem(const_b3().value(), I(1)).error().kind, ErrKind::Key);
    EXPECT_EQ(getitem(const_b3().value(), I(11)).error().kind, ErrKind::Key);
}

TEST(Constants, OneTablePerThread) {
    const PyValue a = const_a2().value();
    const PyValue again = const_a2().value();
    EXPECT_EQ(a.box(), again.box());  // the same Dict, shared within the thread

    const void* other = nullptr;
    std::vector<double> other_values;
    std::thread t([&] {
        const PyValue mine = const_a2().value();
        other = mine.box();
        for (const auto& kv : mine.dict_items()) other_values.push_back(kv.second.as_float());
    });
    t.join();
    EXPECT_NE(other, a.box());
    std::vector<double> values;
    for (const auto& kv : a.dict_items()) values.push_back(kv.second.as_float());
    EXPECT_EQ(values, other_values);
}

}  // namespace
}  // namespace qv::stats
