// Small models for the form-guided reader: a few formula capabilities whose
// symbols have roles, descriptions, defaults and situation tags, with the
// wording rules (`terms`) and quantity names (`labels`) given per test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/pack.h"

namespace qv::ask_test {

// Builds a small in-memory Model for tests by joining fixed kinds and formulas with the caller's
// two JSON texts and passing the whole document to load_pack. The formulas name their kinds by
// key, so a kind used below must be defined here. Each kind lists eight exponents; mass, length,
// time and temperature sit at positions 0, 1, 2 and 4, so force, in kg m/s^2, is 1, 1, -2.
inline constexpr std::string_view kFormKinds = R"json({
  "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
  "mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"},
  "force": {"dim": ["1","1","-2","0","0","0","0","0"], "unit": "N"},
  "velocity": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
  "acceleration": {"dim": ["0","1","-2","0","0","0","0","0"], "unit": "m/s^2"},
  "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
  "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
  "temperature": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "K"},
  "energy": {"dim": ["1","2","-2","0","0","0","0","0"], "unit": "J"}
})json";

// Tests depend on details here. The two velocities of car_motion differ by role and description,
// so a bare question about speed ties between them. Descriptions supply the words that settle a
// target and reappear in expected doubts. The default of c holds in any situation, while that of g
// lapses under the tag indoor.
inline constexpr std::string_view kFormRelations = R"json([
 {"key": "car_motion", "name": "Speed after accelerating", "order": ["v2", "v1", "a", "t"],
  "symbols": {"v2": {"kind": "velocity", "role": "final", "desc": "final speed of the car"},
              "v1": {"kind": "velocity", "role": "initial", "desc": "initial speed of the car"},
              "a": {"kind": "acceleration", "desc": "acceleration"},
              "t": {"kind": "time", "desc": "time taken"}},
  "forms": {}, "residual_terms": [], "residual_bounded": []},
 {"key": "car_speed", "name": "Average speed", "order": ["v", "d", "t"],
  "symbols": {"v": {"kind": "velocity", "desc": "speed of the car"},
              "d": {"kind": "length", "desc": "distance travelled"},
              "t": {"kind": "time", "desc": "time taken"}},
  "forms": {}, "residual_terms": [], "residual_bounded": []},
 {"key": "heat_conduction", "name": "Heat taken up", "order": ["Q", "m", "dT", "c"],
  "requires": ["heat_flow"], "excludes": ["insulated"],
  "symbols": {"Q": {"kind": "energy", "desc": "heat"},
              "m": {"kind": "mass", "desc": "mass heated"},
              "dT": {"kind": "temperature", "desc": "temperature change"},
              "c": {"kind": "number", "desc": "specific heat", "default": {"value": 4186}}},
  "forms": {}, "residual_terms": [], "residual_bounded": []},
 {"key": "parcel_weight", "name": "Weight of a parcel", "order": ["W", "m", "g"],
  "symbols": {"W": {"kind": "force", "desc": "weight"},
              "m": {"kind": "mass", "desc": "mass of the parcel"},
              "g": {"kind": "acceleration", "desc": "gravity",
                    "default": {"value": 9.8, "unit": "m/s^2", "unless": ["indoor"]}}},
  "forms": {}, "residual_terms": [], "residual_bounded": []}
])json";

// A model of the relations above with the given labels and terms (JSON texts).
inline Model form_model(std::string_view labels, std::string_view terms) {
    // Both arguments are pasted in unescaped, so each must be a complete JSON value; pass {} for
    // none, not an empty text.
    std::string doc = R"({"model": "form-test", "version": "0.1.0", "kinds": )";
    doc += kFormKinds;
    doc += R"(, "relations": )";
    doc += kFormRelations;
    doc += R"(, "procedures": [], "forms": [], "labels": )";
    doc += labels;
    doc += R"(, "terms": )";
    doc += terms;
    doc += "}";
    auto loaded = load_pack(doc);
    // ADD_FAILURE marks the test as failed without leaving it, and gtest's ASSERT macros cannot be
    // used in a function that returns a value. The caller therefore goes on with an empty Model.
    if (!loaded.ok()) {
        ADD_FAILURE() << "form fixture: " << loaded.error();
        return Model{};
    }
    return loaded.take();
}

}  // namespace qv::ask_test
