// The per-thread constant tables.
#include <gtest/gtest.h>

#include <thread>

#include "../support.h"
#include "base/constants.h"

namespace qv::stats {
namespace {

using namespace testing;

TEST(Constants, ChartFactorTables) {
    struct Row {
        PyResult (*table)();
        const char* name;
        double factors[9];
    };
    const Row rows[] = {
        {&const_a2, "A2", {1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308}},
        {&const_d3, "D3", {0.0, 0.0, 0.0, 0.0, 0.0, 0.076, 0.136, 0.184, 0.223}},
        {&const_d4, "D4", {3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777}},
        {&const_a3, "A3", {2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975}},
        {&const_b3, "B3", {0.0, 0.0, 0.0, 0.0, 0.03, 0.118, 0.185, 0.239, 0.284}},
        {&const_b4, "B4", {3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716}},
    };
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
            EXPECT_EQ(value.as_float(), row.factors[n - 2]) << row.name << " n=" << n;
        }
    }
    PyResult e2 = const_e2();
    ASSERT_TRUE(e2.ok() && e2.value().is(Tag::Float));
    EXPECT_EQ(e2.value().as_float(), 2.66);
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
