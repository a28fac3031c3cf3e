// Builders shared by the input tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "json/json.h"
#include "model/answer.h"
#include "model/coerce.h"
#include "model/number_readers.h"
#include "model/pack.h"

namespace qv::test {

// A parse failure is recorded against the running test and a default value returned, so the caller
// goes on with that value and may report further failures.
inline json::Value J(std::string_view text) {
    json::ParseResult r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    if (!r.ok()) return json::Value();
    return std::move(r).value();
}

inline InputValue Text(std::string s) { return InputValue::text(std::move(s)); }
inline InputValue Int(int64_t n) { return InputValue::integer(n); }
inline InputValue Float(double x) { return InputValue::real(x); }
inline InputValue Json(std::string_view text) { return InputValue::of_json(J(text)); }

// The kind is fixed, so a test chooses only the symbol, which messages start with, and the type to
// coerce to.
inline ProcedureInput decl(std::string symbol, std::string type) {
    ProcedureInput d;
    d.symbol = std::move(symbol);
    d.kind = "number";
    d.type = std::move(type);
    return d;
}

// What a coercion is expected to give.
using Expected = std::variant<CoercedInput, std::string, WrongForm>;

// The value is read last, once a message and a wrong form have been ruled out.
inline std::string describe(const CoerceResult& r) {
    if (r.is_message()) return "message '" + r.message() + "'";
    if (r.is_wrong_form()) return "WrongForm";
    return "a value of kind " + std::to_string(static_cast<int>(r.value().kind()));
}

inline void expect_result(const CoerceResult& got, const Expected& want, const std::string& label) {
    // The cases follow the order of the alternatives in Expected; reordering that type would break
    // them. A failed ASSERT leaves this helper only, so the calling test carries on.
    switch (want.index()) {
        case 0:
            ASSERT_TRUE(got.is_value()) << label << ": got " << describe(got);
            EXPECT_EQ(got.value(), std::get<0>(want)) << label;
            break;
        case 1:
            ASSERT_TRUE(got.is_message()) << label << ": got " << describe(got);
            EXPECT_EQ(got.message(), std::get<1>(want)) << label;
            break;
        case 2:
            EXPECT_TRUE(got.is_wrong_form()) << label << ": got " << describe(got);
            break;
    }
}

}  // namespace qv::test
