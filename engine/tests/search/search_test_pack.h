// Small packs for the search tests, and the generated reference values.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.h"
#include "model/pack.h"

namespace qv::search_test {

// Builds the procedures and packs that the search tests run on. Short builders fill in only the
// fields a test cares about, and reference_pack uses them to turn the "pack" part of the reference
// JSON into a Pack. That JSON is loaded once through reference(), which also serves the expected
// results, so pack and expectations come from one source.
inline ProcedureInput input(std::string symbol, std::string meaning, std::string type = "", bool required = true,
                            std::string kind = "number") {
    ProcedureInput in;
    in.symbol = std::move(symbol);
    in.meaning = std::move(meaning);
    in.type = std::move(type);
    in.required = required;
    in.kind = std::move(kind);
    return in;
}

inline ProcedureOutput output(std::string meaning) {
    ProcedureOutput out;
    out.symbol = "out";
    out.meaning = std::move(meaning);
    return out;
}

inline Procedure procedure(std::string key, std::string name, std::string topic = "", std::string method = "") {
    Procedure p;
    p.key = std::move(key);
    p.name = std::move(name);
    p.topic = std::move(topic);
    p.method = std::move(method);
    return p;
}

inline std::vector<std::string> strings(const json::Value& v) {
    std::vector<std::string> out;
    // Each element is copied into a string of its own, so the result does not depend on the JSON
    // value.
    for (const json::Value& s : v.items()) out.emplace_back(s.as_string());
    return out;
}

inline const json::Value& reference() {
    // Read and parsed on the first call, then shared by all later callers as one constant value.
    static const json::Value ref = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/search_reference.json");
        std::stringstream ss;
        ss << in.rdbuf();
        auto r = json::parse(ss.str());
        if (!r.ok()) ADD_FAILURE() << "search_reference.json: " << r.error().describe();
        // A parse failure is reported once, in the test that asked first; after that each caller
        // gets a default value.
        return r.ok() ? r.value() : json::Value();
    }();
    return ref;
}

// The test pack the reference searches were computed over.
inline Pack reference_pack(std::string model_id) {
    Pack pack;
    // The caller picks the model name, so tests can share the contents under different names.
    pack.model = std::move(model_id);
    pack.version = "1";
    for (const json::Value& p : reference().get("pack").items()) {
        Procedure proc = procedure(std::string(p.get("key").as_string()), std::string(p.get("name").as_string()),
                                   std::string(p.get("topic").as_string()), std::string(p.get("method").as_string()));
        proc.keywords = strings(p.get("keywords"));
        // The reference lists only meanings, so each input gets the same symbol and type.
        for (const std::string& m : strings(p.get("inputs"))) proc.inputs.push_back(input("x", m, "vector"));
        for (const std::string& m : strings(p.get("outputs"))) proc.outputs.push_back(output(m));
        proc.templates = strings(p.get("templates"));
        proc.questions = strings(p.get("questions"));
        pack.procedures.push_back(std::move(proc));
    }
    return pack;
}

}  // namespace qv::search_test
