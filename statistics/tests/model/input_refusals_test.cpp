// A refusal that one input causes names that input, as the refusals of its
// reading do: a result that leaves the range of doubles because of one
// input's extreme numbers, and a number written beyond that range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../json_answer.h"
#include "json/json.h"

namespace qv::stats {
namespace {

using testing::answer;
using testing::outcome;

struct RefusalCase {
    const char* request;
    const char* said;  // the outcome and message
};

void expect_refusals(const std::vector<RefusalCase>& cases) {
    for (const RefusalCase& c : cases) {
        const json::Value a = answer(c.request);
        EXPECT_EQ(outcome(a), c.said) << c.request;
        // A number beyond the doubles is never written back as a number.
        const std::string text = json::write(a);
        EXPECT_EQ(text.find("e309,"), std::string::npos) << text;
        EXPECT_EQ(text.find("e309]"), std::string::npos) << text;
    }
}

TEST(InputRefusals, AResultBeyondTheDoublesNamesTheInputThatCausesIt) {
    expect_refusals({
        // One list of values: the sum of three values of 1e308 leaves the doubles.
        {R"({"key":"mean","inputs":{"x":"1e308, 1e308, 1e308"}})",
         "INVALID_INPUT x: the sum of the values exceeds the largest floating-point number."},
        {R"({"key":"mean","inputs":{"x":[1e308, 1.7e308]}})",
         "INVALID_INPUT x: the sum of the values exceeds the largest floating-point number."},
        {R"({"key":"sample_variance","inputs":{"x":"1e300, -1e300, 5"}})",
         "INVALID_INPUT x: the values are too large in magnitude for floating-point arithmetic."},
        // Two lists, one of them extreme: that one.
        {R"({"key":"discrete_random_variable","inputs":{"x":"1e308, -1e308","p":"0.5, 0.5"}})",
         "INVALID_INPUT x: the variance exceeds the largest floating-point number."},
        // Near misses: ordinary values answer; a refusal that no single input
        // causes keeps the procedure's name.
        {R"({"key":"mean","inputs":{"x":"1e150, 2, 3"}})", "SOLVED"},
        {R"({"key":"mean","inputs":{"x":"1, 2, 3"}})", "SOLVED"},
    });
}

TEST(InputRefusals, ANumberBeyondTheDoublesIsNamedAsWritten) {
    expect_refusals({
        {R"({"key":"mean","inputs":{"x":[1e309, 2, 3]}})",
         "INVALID_INPUT x: 1e309 is beyond the largest number this program computes with."},
        {R"({"key":"mean","inputs":{"x":"1e309, 2, 3"}})",
         "INVALID_INPUT x: 1e309 is beyond the largest number this program computes with."},
        {R"({"key":"mean","inputs":{"x":"2, -4.5E+400"}})",
         "INVALID_INPUT x: -4.5E+400 is beyond the largest number this program computes with."},
        {R"({"key":"z_score","inputs":{"x":1e309,"mu":70,"sigma":10}})",
         "INVALID_INPUT x: 1e309 is beyond the largest number this program computes with."},
        {R"({"key":"z_score","inputs":{"x":"1e309","mu":70,"sigma":10}})",
         "INVALID_INPUT x: 1e309 is beyond the largest number this program computes with."},
        // Near misses: an infinity written as a word is not a number beyond
        // the doubles; the largest double itself is a number.
        {R"({"key":"mean","inputs":{"x":"1, inf"}})", "INVALID_INPUT x: 'inf' is not a finite number."},
        {R"({"key":"mean","inputs":{"x":[1.7976931348623157e308]}})", "SOLVED"},
    });
}

}  // namespace
}  // namespace qv::stats
