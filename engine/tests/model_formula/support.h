// Shared helpers of the formula road tests: small relations written as JSON
// and read through the pack loader, and requests stated as JSON objects.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "../json_fixture.h"
#include "json/json.h"
#include "model/formula.h"
#include "model/pack.h"

namespace qv::test {

inline std::vector<NamedInput> inputs_from(const json::Value& v) {
    std::vector<NamedInput> out;
    for (const json::Member& m : v.members()) out.push_back(NamedInput{m.key, input_from_json(m.value)});
    return out;
}
inline std::vector<NamedInput> inputs_of(std::string_view object_text) { return inputs_from(parse_json(object_text)); }

// The kinds every relation test uses.
inline constexpr std::string_view kKinds = R"({
  "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
  "mass": {"dim": ["1"], "unit": "kg"},
  "length": {"dim": ["0","1"], "unit": "m"},
  "force": {"dim": ["1","1","-2"], "unit": "N"},
  "acceleration": {"dim": ["0","1","-2"], "unit": "m/s^2"},
  "speed": {"dim": ["0","1","-1"], "unit": "m/s"},
  "flow_speed": {"dim": ["0","1","-1"], "unit": "m/s"},
  "temperature": {"dim": ["0","0","0","0","1"], "unit": "K"},
  "temperature_difference": {"dim": ["0","0","0","0","1"], "unit": "K", "difference": true}
})";

// A model with the kinds above, the given relations (a JSON array text) and
// labels (a JSON object text).
inline Model model_with(std::string_view relations, std::string_view labels = "{}") {
    std::string doc = "{\"kinds\": " + std::string(kKinds) + ", \"relations\": " + std::string(relations) +
                      ", \"labels\": " + std::string(labels) + "}";
    auto r = load_pack(doc);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
    return r.ok() ? r.take() : Model{};
}

// One relation read on its own.
inline Formula formula_of(std::string_view relation) {
    auto r = formula_from_json(parse_json(relation));
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
    return r.ok() ? r.take() : Formula{};
}

}  // namespace qv::test
