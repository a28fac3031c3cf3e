// Shared helpers of the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "../json_fixture.h"
#include "json/json.h"
#include "model/answer.h"
#include "model/number_readers.h"
#include "runtime/pyre.h"

namespace qv::test {

// The tests that read floats or patterns fail, rather than skip, when the
// float text reader or the re module does not work.
inline bool float_reader_built() { return parse_float_text("1").has_value(); }
inline bool re_built() { return re_compile("a", 0).ok(); }
#define QV_NEEDS_FLOAT_READER() \
    ASSERT_TRUE(::qv::test::float_reader_built()) << "the float text reader does not read \"1\""
#define QV_NEEDS_RE()            \
    QV_NEEDS_FLOAT_READER();     \
    ASSERT_TRUE(::qv::test::re_built()) << "the re module does not compile \"a\""

// The stated inputs of a JSON object text, as a request gives them.
inline std::vector<NamedInput> inputs_of(std::string_view object_text) {
    std::vector<NamedInput> out;
    json::Value v = parse_json(object_text);
    for (const json::Member& m : v.members()) out.push_back(NamedInput{m.key, input_from_json(m.value)});
    return out;
}

}  // namespace qv::test
