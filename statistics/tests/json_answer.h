// A JSON request in, the engine's JSON answer out, for the tests that go
// the whole way through the statistics model.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "compute/solve_json.h"
#include "json/json.h"
#include "model/solve.h"
#include "stats_model/registration.h"

namespace qv::stats::testing {

inline json::Value answer(std::string_view request) {
    json::ParseResult r = json::parse(solve_json(statistics_model(), request));
    EXPECT_TRUE(r.ok()) << request;
    return r.ok() ? std::move(r).value() : json::Value();
}

// The value of one output of a solved answer (null when absent).
inline json::Value output(const json::Value& a, std::string_view symbol) {
    const json::Value* values = a.find("values");
    if (values != nullptr && values->is_array())
        for (const json::Value& v : values->items())
            if (v.at(0).as_string() == symbol) return v.at(1);
    ADD_FAILURE() << "no output " << symbol << " in " << json::write(a);
    return json::Value();
}

// "SOLVED", or the outcome and message of any other answer.
inline std::string outcome(const json::Value& a) {
    const std::string o(a.get("outcome").as_string());
    return o == "SOLVED" ? o : o + " " + std::string(a.get("message").as_string());
}

}  // namespace qv::stats::testing
