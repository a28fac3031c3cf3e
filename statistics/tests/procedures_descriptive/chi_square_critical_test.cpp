// Critical values of chi-square for every range of the degrees of freedom,
// from the smallest double to the largest, through the engine's JSON entry,
// against chi_square_critical.json (tools/fixtures/statistics_procedures_descriptive_chi2.py:
// SciPy, checked in mpmath). Every case must be SOLVED.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support.h"
#include "compute/solve_json.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

TEST(ChiSquareCriticalValue, EveryDegreesOfFreedomAnswersAsTheReference) {
    const json::Value doc = testing::read_json_fixture("chi_square_critical.json");
    ASSERT_GT(doc.get("cases").size(), 100u) << "chi_square_critical.json did not load";
    const Model& model = statistics_model();
    for (const json::Value& c : doc.get("cases").items()) {
        json::Value inputs = json::Value::object();
        inputs.append("df", c.get("df"));
        inputs.append("alpha", c.get("alpha"));
        json::Value request = json::Value::object();
        request.append("key", "chi_square_critical_value");
        request.append("inputs", std::move(inputs));
        const std::string text = json::write(request);
        json::ParseResult answer = json::parse(solve_json(model, text));
        ASSERT_TRUE(answer.ok()) << text;
        const json::Value& a = answer.value();
        ASSERT_EQ(a.get("outcome").as_string(), "SOLVED") << text << ": " << a.get("message").as_string();
        const double rel = c.get("rel").is_number() ? c.get("rel").if_number()->to_double() : 1e-12;
        for (const char* name : {"critical_value", "left_critical_value"}) {
            const double want = c.get(name).if_number()->to_double();
            double got = NAN;
            for (const json::Value& v : a.get("values").items())
                if (v.at(0).as_string() == name) got = v.at(1).if_number()->to_double();
            EXPECT_TRUE(std::fabs(got - want) <= std::max(rel * std::fabs(want), 1e-300))
                << text << " " << name << ": " << got << " against " << want;
        }
    }
}

}  // namespace
}  // namespace qv::stats
