// The hypothesis tests through the engine's JSON entry, as the desktop sends
// them: reference answers from SciPy and exact fractions (tests_reference.json,
// made by tools/fixtures/statistics_procedures_tests.py), and the messages of refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "compute/solve_json.h"
#include "json/json.h"
#include "model/solve.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

// Loads the file on the first call and hands out the same document afterwards. A file that is
// missing or does not parse records a failure in whichever test calls first and leaves a null
// value.
const json::Value& reference() {
    static const json::Value doc = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/tests_reference.json");
        std::stringstream s;
        s << in.rdbuf();
        json::ParseResult r = json::parse(s.str());
        EXPECT_TRUE(r.ok()) << "tests_reference.json: " << (r.ok() ? "" : r.error().describe());
        return r.ok() ? std::move(r).value() : json::Value();
    }();
    return doc;
}

// Only the key and the inputs are sent; the case's name and expected outputs stay behind for the
// comparison.
std::string request(const json::Value& c) {
    json::Value r = json::Value::object();
    r.append("key", c.get("key"));
    r.append("inputs", c.get("inputs"));
    return json::write(r);
}

// Takes a case through the whole text interface: request written as JSON, solved, and the reply
// parsed again. A reply that does not parse is a recorded failure and gives null.
json::Value answer(const json::Value& c) {
    json::ParseResult r = json::parse(solve_json(statistics_model(), request(c)));
    EXPECT_TRUE(r.ok());
    return r.ok() ? std::move(r).value() : json::Value();
}

// An integer in the reference is an exact Int of the answer; a float is a
// Float within `rel` (the same double when rel is 0); null is null.
void expect_close(const json::Value& got, const json::Value& want, double rel, const std::string& what) {
    if (want.is_null()) {
        EXPECT_TRUE(got.is_null()) << what << ": " << json::write(got);
        return;
    }
    // Lists are compared item by item with the same tolerance, nested ones by recursion, and the
    // label grows an index such as [2][0]. The size is asserted first so that at(i) stays in
    // range.
    if (want.is_array()) {
        ASSERT_TRUE(got.is_array()) << what << ": " << json::write(got);
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i)
            expect_close(got.at(i), want.at(i), rel, what + "[" + std::to_string(i) + "]");
        return;
    }
    ASSERT_TRUE(got.is_number()) << what << ": " << json::write(got);
    const json::Number& g = *got.if_number();
    const json::Number& w = *want.if_number();
    // The kind of the reference number decides: 8 must be met by an integer, 8.0 by a float, and
    // integers get no tolerance.
    if (w.is_integer()) {
        EXPECT_TRUE(g.is_integer()) << what << ": an integer is expected, got " << g.text();
        EXPECT_EQ(g.to_int64(), w.to_int64()) << what;
        return;
    }
    EXPECT_FALSE(g.is_integer()) << what << ": a float is expected, got " << g.text();
    const double a = g.to_double(), b = w.to_double();
    if (rel == 0.0) {
        EXPECT_EQ(a, b) << what << ": " << g.text() << " against " << w.text();
    } else {
        // The bound is relative to the larger of the two. The added 1e-300 lets a 0 match a value
        // such as 1e-310, which no relative bound below 1 would accept.
        EXPECT_LE(std::fabs(a - b), rel * std::fmax(std::fabs(a), std::fabs(b)) + 1e-300)
            << what << ": " << g.text() << " against " << w.text();
    }
}

TEST(HypothesisTestsThroughTheEngine, AnswersMatchTheReference) {
    // Guards against a truncated reference file, with which the loop would pass after little or no
    // work.
    ASSERT_GT(reference().get("solved").size(), 100u);
    std::set<std::string> keys;
    for (const json::Value& c : reference().get("solved").items()) {
        const std::string name(c.get("name").as_string());
        keys.insert(std::string(c.get("key").as_string()));
        const json::Value a = answer(c);
        ASSERT_EQ(a.get("outcome").as_string(), "SOLVED") << name << ": " << a.get("message").as_string();
        const json::Value& values = a.get("values");
        const json::Value& outputs = c.get("outputs");
        ASSERT_EQ(values.size(), outputs.size()) << name << ": " << json::write(values);
        for (size_t i = 0; i < outputs.size(); ++i) {
            // An expected output is a triple of symbol, value and relative tolerance.
            const json::Value& want = outputs.at(i);
            const std::string symbol(want.at(0).as_string());
            EXPECT_EQ(values.at(i).at(0).as_string(), symbol) << name << ": outputs out of order";
            expect_close(values.at(i).at(1), want.at(1), want.at(2).if_number()->to_double(), name + " " + symbol);
        }
    }
    // The set holds distinct keys, so this number has to change when a test is added or removed.
    EXPECT_EQ(keys.size(), 24u) << "every hypothesis test has reference cases";
}

TEST(HypothesisTestsThroughTheEngine, RefusedInputsNameTheProblem) {
    for (const json::Value& c : reference().get("invalid").items()) {
        const json::Value a = answer(c);
        EXPECT_EQ(a.get("outcome").as_string(), "INVALID_INPUT") << c.get("name").as_string();
        // The whole message must match, so rewording one means renewing the reference file.
        EXPECT_EQ(a.get("message").as_string(), c.get("message").as_string()) << c.get("name").as_string();
    }
}

}  // namespace
}  // namespace qv::stats
