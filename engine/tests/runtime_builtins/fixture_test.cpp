// The builtins and the Str methods against answers recorded from CPython
// (tools/fixtures/engine_runtime_builtins.py). Cases where our rules differ on purpose
// carry the name of the difference and our own answer.
#include <gtest/gtest.h>

#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/text.h"
#include "test_values.h"

namespace qv {
namespace {

using nlohmann::json;
using testing::decode;

// Replays recorded cases from a JSON file against the runtime. Each case names an op; run_case
// decodes its arguments, picks the builtin or method call for that op and returns its result or
// error, which the test compares with the recorded expectation. Key functions can't be stored in
// JSON, so a case holds a name and key_function builds the callable, with the identity function
// for a name it doesn't list.
PyValue key_function(const std::string& name) {
    if (name == "neg") return make_function([](std::span<const PyValue> a) { return op_neg(a[0]); });
    if (name == "abs") return make_function([](std::span<const PyValue> a) { return builtin_abs(a[0]); });
    if (name == "len") return make_function([](std::span<const PyValue> a) { return builtin_len(a[0]); });
    if (name == "first") return make_function([](std::span<const PyValue> a) { return getitem(a[0], PyValue::integer(0)); });
    return make_function([](std::span<const PyValue> a) -> PyResult { return a[0]; });
}

PyResult run_case(const json& c) {
    const std::string op = c["op"].get<std::string>();
    std::vector<PyValue> args;
    for (const auto& a : c["args"]) args.push_back(decode(a));
    if (op == "float") return builtin_float(args[0]);
    if (op == "int") return builtin_int(args[0]);
    if (op == "round") return builtin_round(args[0]);
    if (op == "abs") return builtin_abs(args[0]);
    // The start value is passed on only when the case has a second argument; otherwise the builtin
    // applies its own.
    if (op == "sum") return builtin_sum(args[0], args.size() > 1 ? OptValue(args[1]) : std::nullopt);
    if (op == "min") return builtin_min_max(args, false);
    if (op == "max") return builtin_min_max(args, true);
    if (op == "maxkey") return min_max_key(args[0], key_function(c["key"].get<std::string>()));
    if (op == "zip") return builtin_zip(args);
    if (op == "sorted") {
        const bool rev = c["reverse"].get<bool>();
        // The case is a const json, where operator[] must not be given an absent key, so a sorted
        // case without a key function has to carry an explicit null.
        if (c["key"].is_null()) return builtin_sorted(args[0], rev);
        return sorted_key(args[0], key_function(c["key"].get<std::string>()), rev);
    }
    if (op == "method") return call_method(decode(c["recv"]), c["name"].get<std::string>(), args);
    return other_error("unknown op " + op);
}

TEST(BuiltinsFixture, MatchesCPythonOrTheNamedDifference) {
    const json doc = json::parse(testing::read_file(QV_TEST_DATA "/builtins_cases.json"));
    for (const json& c : doc["cases"]) {
        const std::string id = c["id"].get<std::string>();
        SCOPED_TRACE(id + " " + c.dump());
        PyResult got = run_case(c);
        const json& want = c["expect"];
        if (want[0] == "error") {
            // ASSERT, not EXPECT: error() is read next and needs a failed result. The first
            // failure here also ends the whole test, so later cases don't run.
            ASSERT_FALSE(got.ok()) << "got " << repr(got.value());
            EXPECT_STREQ(testing::kind_name(got.error().kind), want[1].get<std::string>().c_str());
            // Value and Key messages follow the script language's wording.
            if (want[1] == "Value" || want[1] == "Key") {
                EXPECT_EQ(got.error().msg, want[2].get<std::string>());
            }
        } else {
            ASSERT_TRUE(got.ok()) << py_error_debug(got.error());
            EXPECT_TRUE(testing::same_value(got.value(), decode(want)))
                << "got " << repr(got.value()) << " of type " << type_name(got.value());
        }
    }
}

}  // namespace
}  // namespace qv
