// Stated input values and the answer's JSON form, byte for byte.
#include <cmath>
#include <limits>

#include "model/answer.h"
#include "model/pack.h"
#include "support.h"

namespace qv {
namespace {

using test::parse_json;

// These stand at namespace scope so that the lambdas in the table below can use them without a
// capture, which would stop them from converting to function pointers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(InputFromJson, NumbersStringsAndOtherValues) {
    struct Case {
        const char* json;
        InputValue::Kind kind;
        // Read for Int rows only, as f is for Float rows. Json rows leave both at 0 and are
        // compared by their text.
        int64_t i;
        double f;  // NaN: expect NaN
    };
    // An integer spelling gives Int while it fits int64: 9223372036854775807 does, and one more
    // becomes a Float. -0 becomes plain 0. A double that underflows is accepted as 0.0, whereas
    // one that overflows stays Json.
    const Case cases[] = {
        {"12", InputValue::Kind::Int, 12, 0},
        {"-0", InputValue::Kind::Int, 0, 0},
        {"9223372036854775807", InputValue::Kind::Int, INT64_MAX, 0},
        {"-9223372036854775808", InputValue::Kind::Int, INT64_MIN, 0},
        {"1.0", InputValue::Kind::Float, 0, 1.0},
        {"9223372036854775808", InputValue::Kind::Float, 0, 9223372036854775808.0},
        // Beyond the doubles: kept as written, for the refusal that names it.
        {"1e400", InputValue::Kind::Json, 0, 0},
        {"-1e400", InputValue::Kind::Json, 0, 0},
        {"1e-400", InputValue::Kind::Float, 0, 0.0},
        {"2.5e-3", InputValue::Kind::Float, 0, 0.0025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        InputValue v = input_from_json(parse_json(c.json));
        // Fatal, since the branches below read the value through the accessor for that kind.
        ASSERT_EQ(v.kind(), c.kind);
        if (c.kind == InputValue::Kind::Int) EXPECT_EQ(v.as_int(), c.i);
        else if (c.kind == InputValue::Kind::Json) EXPECT_EQ(v.as_json().if_number()->text(), c.json);
        else if (std::isnan(c.f)) EXPECT_TRUE(std::isnan(v.as_float()));
        else EXPECT_EQ(v.as_float(), c.f);
    }

    // A number in quotes stays text and is not converted here.
    InputValue s = input_from_json(parse_json("\"3.5\""));
    ASSERT_TRUE(s.is_text());
    EXPECT_EQ(s.as_text(), "3.5");
    // Values that are neither number nor string are carried as JSON and must be written back
    // unchanged.
    for (const char* j : {"true", "false", "null", "[1,2]", "{\"a\":1}"}) {
        InputValue v = input_from_json(parse_json(j));
        ASSERT_TRUE(v.is_json()) << j;
        EXPECT_EQ(json::write(v.as_json()), j);
    }
}

// Sets every member that the expected text below contains, and also given, which must not show up
// there.
Answer full_answer() {
    Answer a;
    a.outcome = "SOLVED";
    a.message = "";
    a.value = 7.0;
    a.unit = "J";
    a.solved_for = "E";
    a.si = {{"m", 3.0}, {"v", 0.1}};
    // The list is parsed from text so that 2.50 keeps its last zero. A double could not carry that
    // spelling into the output.
    a.values = {{"E", parse_json("24.0"), "J"}, {"list", parse_json("[1,2.50,\"x\"]"), ""}};
    a.target = "E";
    a.phrase = "kinetic energy";
    a.assumptions = {"slow", "rigid"};
    a.name = "Kinetic energy";
    a.equation = "E = m v^2 / 2";
    a.given = {{"m", "kg", 3.0, ""}};
    return a;
}

TEST(AnswerJson, MembersInOrderAndExactText) {
    // Each si entry becomes a pair and each values entry a triple, in the order they were added.
    // The empty unit in the second triple is written as "", not left out or made null.
    EXPECT_EQ(answer_json_text(full_answer()),
              "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":7.0,\"unit\":\"J\",\"solved_for\":\"E\","
              "\"si\":[[\"m\",3.0],[\"v\",0.1]],\"values\":[[\"E\",24.0,\"J\"],[\"list\",[1,2.50,\"x\"],\"\"]],"
              "\"target\":\"E\",\"phrase\":\"kinetic energy\",\"assumptions\":[\"slow\",\"rigid\"],"
              "\"name\":\"Kinetic energy\",\"equation\":\"E = m v^2 / 2\"}");
}

TEST(AnswerJson, PresenceRules) {
    struct Case {
        const char* what;
        // A plain function pointer, so each lambda has to do without captures and can touch only
        // the answer passed in.
        void (*change)(Answer&);
        const char* expected;
    };
    // Outcome, message, value and unit are written in every row, with null standing for an unset
    // or non-finite one. The optional members appear only where a row sets them. Being set is what
    // counts, not being non-empty: a target of "" is still written.
    const Case cases[] = {
        {"outcome_answer has four members", [](Answer& a) { a = outcome_answer("NEEDS_INPUT", "x needs y."); },
         "{\"outcome\":\"NEEDS_INPUT\",\"message\":\"x needs y.\",\"value\":null,\"unit\":null}"},
        {"NaN value", [](Answer& a) { a = outcome_answer("SOLVED", ""); a.value = kNaN; },
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":null}"},
        {"infinite value", [](Answer& a) { a = outcome_answer("SOLVED", ""); a.value = -kInf; },
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":null}"},
        {"empty unit is kept", [](Answer& a) { a = outcome_answer("SOLVED", ""); a.unit = ""; },
         "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":null,\"unit\":\"\"}"},
        {"non-finite si number", [](Answer& a) { a = outcome_answer("X", ""); a.si = {{"x", kNaN}, {"y", kInf}}; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":null,\"unit\":null,\"si\":[[\"x\",null],[\"y\",null]]}"},
        {"shortest doubles", [](Answer& a) { a = outcome_answer("X", ""); a.value = 0.1 + 0.2; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":0.30000000000000004,\"unit\":null}"},
        {"large and small doubles", [](Answer& a) { a = outcome_answer("X", ""); a.value = 1e22; a.si = {{"t", 1e-7}}; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":1e+22,\"unit\":null,\"si\":[[\"t\",1e-07]]}"},
        {"whole doubles keep .0", [](Answer& a) { a = outcome_answer("X", ""); a.value = 1000.0; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":1000.0,\"unit\":null}"},
        {"escapes", [](Answer& a) { a = outcome_answer("X", "q\"b\\n\n\t\x01\x1f é"); },
         "{\"outcome\":\"X\",\"message\":\"q\\\"b\\\\n\\n\\t\\u0001\\u001f é\",\"value\":null,\"unit\":null}"},
        {"target alone", [](Answer& a) { a = outcome_answer("X", ""); a.target = ""; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":null,\"unit\":null,\"target\":\"\"}"},
        {"given is never written", [](Answer& a) { a = outcome_answer("X", ""); a.given = {{"s", "", kNaN, "t"}}; },
         "{\"outcome\":\"X\",\"message\":\"\",\"value\":null,\"unit\":null}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh answer for each row, so that nothing set by one case leaks into the next.
        Answer a;
        c.change(a);
        EXPECT_EQ(answer_json_text(a), c.expected);
        // The object form has the same members; written, it is the same text.
        EXPECT_EQ(json::write(answer_json_object(a)), c.expected);
    }
}

TEST(AnswerJson, ObjectFormEqualsText) {
    // The text and the object are checked against each other on an answer with the optional
    // members filled. A member added to one form has to be added to the other, in the same place.
    Answer a = full_answer();
    EXPECT_EQ(json::write(answer_json_object(a)), answer_json_text(a));
}

TEST(AnswerBuilders, InvalidInputAndInternalError) {
    Procedure p;
    p.name = "One-sample t-test";
    p.primary = "t";
    // The message is put together as name, colon, reason and full stop, so the reason is passed
    // without its own stop. solved_for comes from the procedure's primary, and the listed inputs
    // end up in si.
    Answer a = invalid_input_answer(p, {{"mu0", 2.5}}, "mu0 must be a whole number");
    EXPECT_EQ(a.message, "One-sample t-test: mu0 must be a whole number.");
    EXPECT_EQ(answer_json_text(a),
              "{\"outcome\":\"INVALID_INPUT\",\"message\":\"One-sample t-test: mu0 must be a whole number.\","
              "\"value\":null,\"unit\":null,\"solved_for\":\"t\",\"si\":[[\"mu0\",2.5]]}");

    Answer e = internal_error_answer();
    EXPECT_EQ(e.outcome, "INTERNAL_ERROR");
    EXPECT_EQ(e.message.size(), 116u);
    EXPECT_EQ(e.message,
              "Internal error: this is a defect in the engine, not a property of your question. Please report it "
              "with the question.");
}

TEST(AnswerBuilders, CloneSharesNothing) {
    // Held on the heap so that it can be destroyed before the copy is read. A copy that still
    // pointed into it would then show.
    auto original = std::make_unique<Answer>(full_answer());
    Answer copy = answer_clone(*original);
    // Taken before the original is changed, so it records what the copy has to go on saying.
    const std::string before = answer_json_text(copy);
    // values[1] is the array, so this edit reaches inside a nested JSON value and not just a field
    // of the answer.
    original->values[1].value.push_back(json::Value(int64_t{9}));
    original->si[0].value = 99;
    original->given[0].text = "changed";
    original.reset();
    EXPECT_EQ(answer_json_text(copy), before);
    // given is not part of the JSON text, so the comparison above cannot see it and it is checked
    // directly.
    ASSERT_EQ(copy.given.size(), 1u);
    EXPECT_EQ(copy.given[0].text, "");
}

}  // namespace
}  // namespace qv
