// Mean, median, mode and range: reference values from CPython, messages,
// value kinds, and the whole road through the engine's JSON entry.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "../support.h"
#include "compute/solve_json.h"
#include "json/json.h"
#include "model/solve.h"
#include "procedures/descriptive.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

using namespace testing;

// Serves two ends: an infinite value for the bad-data cases, and what expect_float reads a null
// reference as, since JSON has no way to write infinity.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Parsed on the first call and kept for the rest of the run. A missing file gives empty text,
// which is no JSON document, so it shows up as a parse failure here. The caller then gets a
// default json::Value, not a crash.
const json::Value& reference() {
    static const json::Value doc = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/descriptive_reference.json");
        std::stringstream s;
        s << in.rdbuf();
        json::ParseResult r = json::parse(s.str());
        // EXPECT rather than ASSERT: a fatal gtest check returns without a value, so it cannot
        // stand in a lambda that returns one. The next line deals with the failure.
        EXPECT_TRUE(r.ok()) << "descriptive_reference.json: " << (r.ok() ? "" : r.error().describe());
        return r.ok() ? std::move(r).value() : json::Value();
    }();
    return doc;
}

// The entries must be numbers, because the result of if_number is dereferenced without a test.
PyValue list_of(const json::Value& numbers) {
    std::vector<double> xs;
    for (const json::Value& v : numbers.items()) xs.push_back(v.if_number()->to_double());
    return make_float_list(xs);
}

// The member of a result Dict by output symbol.
PyValue member(const PyResult& r, std::string_view key) {
    // Needs an ok result, as r.value() is taken unchecked; the tests assert ok() first wherever
    // failure is a likely outcome. A missing key is recorded as a failure and gives None, which
    // the tag checks in expect_float and expect_int then reject as well.
    for (const auto& [k, v] : r.value().dict_items())
        if (k.as_str() == key) return v;
    ADD_FAILURE() << "no output " << key;
    return PyValue::none();
}

// Keeps the order in which dict_items gives the entries, so comparing with a written vector pins
// the order of the outputs as well as their names.
std::vector<std::string> keys(const PyResult& r) {
    std::vector<std::string> out;
    for (const auto& kv : r.value().dict_items()) out.push_back(kv.first.as_str());
    return out;
}

// Exactly the double the reference gives (a null reference: +infinity).
void expect_float(const PyValue& v, const json::Value& want, const std::string& what) {
    // A fatal check in a helper leaves the helper alone, not the test that called it: the
    // remaining members of the same case are still compared.
    ASSERT_TRUE(v.is(Tag::Float)) << what << ": " << repr(v);
    const double w = want.is_null() ? kInf : want.if_number()->to_double();
    EXPECT_EQ(v.as_float(), w) << what;
    // 0.0 == -0.0 holds for doubles, so the line above cannot tell a lost minus sign; the sign bit
    // is compared separately.
    EXPECT_EQ(std::signbit(v.as_float()), std::signbit(w)) << what;
}

void expect_int(const PyValue& v, const json::Value& want, const std::string& what) {
    ASSERT_TRUE(v.is(Tag::Int)) << what << ": " << repr(v);
    // Exact integer comparison; the reference must be a number that fits 64 bits, since to_int64
    // is dereferenced directly.
    EXPECT_EQ(v.as_int(), *want.if_number()->to_int64()) << what;
}

TEST(Descriptive, ReferenceValues) {
    // Without a lower bound on the count, a fixture with no cases would pass with nothing
    // compared.
    ASSERT_GT(reference().get("cases").size(), 20u);
    for (const json::Value& c : reference().get("cases").items()) {
        const std::string name(c.get("name").as_string());
        const PyValue x = list_of(c.get("x"));
        // Taken before the first body runs and compared after the last, because the four bodies
        // share this one list.
        const std::string before = repr(x);

        const PyResult m = run(mean, x);
        // A null mean marks data whose sum leaves the doubles: mean must then refuse. Median, mode
        // and range are still required to succeed on the same data.
        if (c.get("mean").is_null()) {
            EXPECT_EQ(outcome(m), value_msg("the sum of the values exceeds the largest floating-point number")) << name;
        } else {
            ASSERT_TRUE(m.ok()) << name << ": " << outcome(m);
            EXPECT_EQ(keys(m), (std::vector<std::string>{"mean", "n", "sum"})) << name;
            expect_float(member(m, "mean"), c.get("mean"), name + " mean");
            expect_int(member(m, "n"), c.get("n"), name + " n");
            expect_float(member(m, "sum"), c.get("sum"), name + " sum");
        }

        const PyResult md = run(median, x);
        ASSERT_TRUE(md.ok()) << name << ": " << outcome(md);
        EXPECT_EQ(keys(md), (std::vector<std::string>{"median", "n"})) << name;
        expect_float(member(md, "median"), c.get("median"), name + " median");
        expect_int(member(md, "n"), c.get("n"), name + " n");

        const PyResult mo = run(mode, x);
        ASSERT_TRUE(mo.ok()) << name << ": " << outcome(mo);
        EXPECT_EQ(keys(mo), (std::vector<std::string>{"modes", "frequency", "has_mode"})) << name;
        const PyValue modes = member(mo, "modes");
        ASSERT_TRUE(modes.is(Tag::List)) << name;
        // The sizes must agree before the loop below, which indexes both lists by the reference's
        // length.
        ASSERT_EQ(modes.list_items().size(), c.get("modes").size()) << name;
        for (size_t i = 0; i < c.get("modes").size(); ++i)
            expect_float(modes.list_items()[i], c.get("modes").at(i), name + " mode");
        expect_int(member(mo, "frequency"), c.get("frequency"), name + " frequency");
        // repr puts single quotes round a text value, so they are added to the reference's plain
        // yes or no.
        EXPECT_EQ(repr(member(mo, "has_mode")), "'" + std::string(c.get("has_mode").as_string()) + "'") << name;

        const PyResult r = run(range, x);
        ASSERT_TRUE(r.ok()) << name << ": " << outcome(r);
        EXPECT_EQ(keys(r), (std::vector<std::string>{"range", "minimum", "maximum"})) << name;
        expect_float(member(r, "range"), c.get("range"), name + " range");
        expect_float(member(r, "minimum"), c.get("minimum"), name + " minimum");
        expect_float(member(r, "maximum"), c.get("maximum"), name + " maximum");

        // The printed form shows order and the sign of zero, so sorting the caller's list in place
        // would be caught here.
        EXPECT_EQ(repr(x), before) << name << ": a body changed its input";
    }
}

TEST(Descriptive, BadDataMessages) {
    const std::string finite = value_msg("data must contain finite numbers only");
    const std::string empty = value_msg("the sample needs at least 1 values");
    const struct {
        const char* what;
        PyValue x;
        std::string expected;
    } cases[] = {
        {"empty", L({}), empty},
        {"NaN", Floats({1.0, kNaN}), finite},
        {"infinity alone, before the length", Floats({kInf}), finite},
        {"a text", L({F(1.0), S("2")}), finite},
        {"None", L({None()}), finite},
        {"not a list", F(3.0), "Type: object is not iterable"},
    };
    // The four bodies must agree on the wording for the same bad data. The value that is no list
    // is the one case expected as a Type error instead of a value error.
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(run(mean, c.x)), c.expected) << c.what;
        EXPECT_EQ(outcome(run(median, c.x)), c.expected) << c.what;
        EXPECT_EQ(outcome(run(mode, c.x)), c.expected) << c.what;
        EXPECT_EQ(outcome(run(range, c.x)), c.expected) << c.what;
    }
}

TEST(Descriptive, ModeCountsNumbersByValue) {
    // 2 and 2.0 are one value; Bools read as numbers.
    EXPECT_EQ(outcome(run(mode, L({I(2), F(2.0), I(3)}))), "ok: {'modes': [2.0], 'frequency': 2, 'has_mode': 'yes'}");
    // true reads as 1.0, so 1.0 is counted twice against 0.5 once, and the mode comes back as a
    // Float, not a Bool.
    EXPECT_EQ(outcome(run(mode, L({B(true), F(1.0), F(0.5)}))), "ok: {'modes': [1.0], 'frequency': 2, 'has_mode': 'yes'}");
    // 0 and -0 are one value, listed as it first occurred.
    const PyResult neg_first = run(mode, Floats({-0.0, 0.0, 1.0}));
    ASSERT_TRUE(neg_first.ok());
    EXPECT_EQ(repr(member(neg_first, "modes")), "[-0.0]");
    EXPECT_EQ(repr(member(run(mode, Floats({0.0, -0.0, 1.0})), "modes")), "[0.0]");
    // The difference 2e308 is above the largest double, about 1.8e308. Unlike mean with its sum,
    // range answers inf and does not refuse.
    EXPECT_EQ(outcome(run(range, Floats({-1e308, 1e308}))), "ok: {'range': inf, 'minimum': -1e+308, 'maximum': 1e+308}");
}

// ---- The whole road: JSON request in, JSON answer out ----

json::Value answer(std::string_view request) {
    json::ParseResult r = json::parse(solve_json(statistics_model(), request));
    EXPECT_TRUE(r.ok());
    return r.ok() ? std::move(r).value() : json::Value();
}

// Written back to text so that one comparison covers order, names, the empty third member, and an
// Int 3 as against a Float 3.0.
std::string values_text(const json::Value& a) { return json::write(a.get("values")); }

TEST(DescriptiveThroughTheEngine, WorkedExamples) {
    // The single value is a Float even where it equals an Int output: for the first mode case 7
    // occurs three times, so value is 3.0 and frequency is 3. With 5, 6, 7 nothing repeats: modes
    // is empty, frequency 1 and has_mode no. The inputs may also be given as a list of pairs, as
    // in the median of six numbers, (15 + 16) / 2 = 15.5.
    const struct {
        const char* request;
        const char* value;
        const char* values;
    } cases[] = {
        {R"({"key":"mean","inputs":{"x":"2, 4, 9"}})", "5.0", R"([["mean",5.0,""],["n",3,""],["sum",15.0,""]])"},
        {R"({"key":"median","inputs":{"x":"7, 1, 5, 3, 9"}})", "5.0", R"([["median",5.0,""],["n",5,""]])"},
        {R"({"key":"mode","inputs":{"x":"3, 7, 7, 2, 9, 7, 3"}})", "3.0",
         R"([["modes",[7.0],""],["frequency",3,""],["has_mode","yes",""]])"},
        {R"({"key":"range","inputs":{"x":"12, 4, 19, 7"}})", "15.0",
         R"([["range",15.0,""],["minimum",4.0,""],["maximum",19.0,""]])"},
        {R"({"key":"median","inputs":[["x","4, 8, 15, 16, 23, 42"]]})", "15.5", R"([["median",15.5,""],["n",6,""]])"},
        {R"({"key":"mode","inputs":{"x":"5, 6, 7"}})", "1.0",
         R"([["modes",[],""],["frequency",1,""],["has_mode","no",""]])"},
    };
    for (const auto& c : cases) {
        const json::Value a = answer(c.request);
        EXPECT_EQ(a.get("outcome").as_string(), "SOLVED") << c.request << " " << a.get("message").as_string();
        EXPECT_EQ(json::write(a.get("value")), c.value) << c.request;
        EXPECT_EQ(values_text(a), c.values) << c.request;
    }
}

// The engine's reading of the list refuses what it can name; what only the
// body can see comes back with the procedure's name in front.
TEST(DescriptiveThroughTheEngine, BadDataIsInvalidInput) {
    // The last case gets through the reading of the list, since both numbers are finite, and fails
    // in the sum: 2.7e308 is above the largest double. Its message is the body's text with the
    // input's symbol in front and a full stop added.
    const struct {
        const char* request;
        const char* message;
    } cases[] = {
        {R"({"key":"mean","inputs":{"x":"1, inf"}})", "x: 'inf' is not a finite number."},
        {R"({"key":"range","inputs":{"x":""}})", "x: needs at least 1 entries, got 0."},
        {R"({"key":"mean","inputs":{"x":"1e308, 1.7e308"}})",
         "x: the sum of the values exceeds the largest floating-point number."},
    };
    for (const auto& c : cases) {
        const json::Value a = answer(c.request);
        EXPECT_EQ(a.get("outcome").as_string(), "INVALID_INPUT") << c.request;
        EXPECT_EQ(a.get("message").as_string(), c.message) << c.request;
    }
}

}  // namespace
}  // namespace qv::stats
