// Regression, correlation, quality control, reliability and design
// procedures through the engine's JSON entry, against reference values from R
// (tools/fixtures/statistics_procedures_regression.R).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../support.h"
#include "json/json.h"
#include "model/solve.h"
#include "../json_answer.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

// Replays every case of a JSON fixture through the engine's answer function and compares the
// outputs with the stored numbers. The fixture is read once, on the first call, and the returned
// reference stays valid because the document is static. The test loop builds a request from a
// case's key and inputs, then hands each output pair to expect_value, which recurses through
// nested lists. Failures are labelled with key, case name, symbol and list index, so one run can
// report many mismatches.
const json::Value& reference() {
    static const json::Value doc = testing::read_json_fixture("reference.json");
    return doc;
}

// One output value against its reference: an integer literal must come back
// as the same Int, any other number as a Float within the tolerance, null as
// null, and a list item by item.
void expect_value(const json::Value& got, const json::Value& want, double tol, const std::string& what) {
    if (want.is_null()) {
        EXPECT_TRUE(got.is_null()) << what << ": " << json::write(got);
        return;
    }
    if (want.is_array()) {
        // A fatal assertion leaves only this call, so the caller goes on with its next output. The
        // size check must come before the loop, which indexes got by the length of want.
        ASSERT_TRUE(got.is_array()) << what << ": " << json::write(got);
        ASSERT_EQ(got.size(), want.size()) << what << ": " << json::write(got);
        for (size_t i = 0; i < want.size(); ++i)
            expect_value(got.at(i), want.at(i), tol, what + "[" + std::to_string(i) + "]");
        return;
    }
    ASSERT_TRUE(got.is_number()) << what << ": " << json::write(got);
    // The comparison is on the literal text, so no digit of a large integer is lost by passing
    // through a double.
    if (want.if_number()->is_integer()) {
        EXPECT_EQ(got.if_number()->text(), want.if_number()->text()) << what << " (an Int)";
        return;
    }
    EXPECT_FALSE(got.if_number()->is_integer()) << what << " should be a Float: " << got.if_number()->text();
    const double g = got.if_number()->to_double(), w = want.if_number()->to_double();
    // The tolerance is relative to the larger magnitude; the extra 1e-13 keeps a reference of 0.0
    // from demanding an exact match. A NaN result fails, since the comparison is then false.
    EXPECT_LE(std::fabs(g - w), tol * std::fmax(std::fabs(g), std::fabs(w)) + 1e-13)
        << what << ": got " << got.if_number()->text() << ", R gives " << want.if_number()->text();
}

TEST(RegressionProcedures, AgreeWithR) {
    const json::Value& cases = reference().get("cases");
    ASSERT_GT(cases.size(), 100u);
    std::set<std::string> keys;
    for (const json::Value& c : cases.items()) {
        const std::string key(c.get("key").as_string());
        const std::string what = key + " / " + std::string(c.get("name").as_string());
        keys.insert(key);
        json::Value request = json::Value::object();
        request.append("key", key);
        request.append("inputs", c.get("inputs"));
        const json::Value a = testing::answer(json::write(request));
        if (a.get("outcome").as_string() != "SOLVED") {
            ADD_FAILURE() << what << ": " << a.get("outcome").as_string() << " " << a.get("message").as_string();
            continue;
        }

        const json::Value& want = c.get("outputs");
        const json::Value& got = a.get("values");
        if (got.size() != want.size()) {
            ADD_FAILURE() << what << ": " << got.size() << " outputs";
            continue;
        }
        // A case may carry its own tolerance; otherwise 1e-11 applies.
        const double tol = c.find("tol") ? c.get("tol").if_number()->to_double() : 1e-11;
        for (size_t i = 0; i < want.size(); ++i) {
            const json::Member& m = want.members()[i];
            EXPECT_EQ(got.at(i).at(0).as_string(), m.key) << what << ": outputs out of order";
            expect_value(got.at(i).at(1), m.value, tol, what + " " + m.key);
        }
    }
    EXPECT_EQ(keys.size(), 27u) << "every capability has reference cases";
}

}  // namespace
}  // namespace qv::stats
