// Shared by the engine's test programs: JSON text read leniently (a later
// key wins) and the fixture files of the test program's own folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "json/json.h"

namespace qv::test {

inline json::Value parse_json(std::string_view text) {
    json::ParseOptions opts;
    opts.duplicate_keys = json::DuplicateKeys::LastWins;
    json::ParseResult r = json::parse(text, opts);
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().describe());
    return r.ok() ? r.value() : json::Value();
}

inline std::string read_fixture(const std::string& name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace qv::test
