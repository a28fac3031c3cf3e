// Reading values and units out of question text, and comparing values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ask/values.h"
#include "json/json.h"

namespace qv {
namespace {

// A parse failure is recorded with the offending text and a default Value is returned, so the
// table loop calling this goes on to its next row. EXPECT is needed here because gtest's ASSERT
// macros cannot be used in a function that returns a value.
json::Value js(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? r.value() : json::Value();
}

// Folds the optional into one string so that a table row can state either result. "none" cannot be
// mistaken for a parsed value, since no JSON text is written that way.
std::string read_text(std::string_view text) {
    auto v = parse_value_text(text);
    return v ? json::write(*v) : "none";
}

// Two readers show through in the expected text. Valid JSON keeps its numbers as written, so "[1,
// 2, 3]" stays integers. Text that JSON refuses goes to a list grammar that makes every number
// real: the single "+4" in "[[1, 2], [3, +4]]" also turns 1, 2 and 3 into 1.0, 2.0 and 3.0. Lists
// may nest three deep but not four, and a bare number is refused.
TEST(ParseValueText, Table) {
    const std::pair<std::string, std::string> cases[] = {
        {"(1, 2)", "[1,2]"},
        {"  [1,2]  ", "[1,2]"},
        {"\u3000[1,2]\u00a0", "[1,2]"},
        {"3.5", "none"},
        {"[3.5]", "[3.5]"},
        {"[]", "[]"},
        {"()", "[]"},
        {"(", "none"},
        {"[+1, .5]", "[1.0,0.5]"},
        {"[+1, .5, 1e3]", "[1.0,0.5,1000.0]"},
        {"[1,2,]", "[1.0,2.0]"},
        {"[1, 2, 3]", "[1,2,3]"},
        {"[[1, 2], [3, 4]]", "[[1,2],[3,4]]"},
        {"[[1, 2], [3, +4]]", "[[1.0,2.0],[3.0,4.0]]"},
        {"[[[1]]]", "[[[1]]]"},
        {"[[[[1]]]]", "none"},
        {"[[[[+1]]]]", "none"},
        {"[1 2]", "none"},
        {"[a]", "none"},
        {"1, 2", "none"},
        {"[1.2.3]", "none"},
        {"[e5]", "none"},
        {"[--1]", "none"},
        {"[1e999]", "[1e999]"},  // valid JSON keeps its number text
        {"[+1e999]", "none"},    // the list grammar wants finite numbers
        {"[1,,2]", "none"},
        {"[1, \"a\"]", "none"},
        {"\"[1]\"", "none"},
        {"{\"a\": 1}", "none"},
        {"[true]", "none"},
        {"[null]", "none"},
        {"[1] x", "none"},
        {"[1, 2", "none"},
        {"", "none"},
        {"(4,5)", "[4,5]"},
        {"[1e400, 2]", "[1e400,2]"},  // valid JSON keeps its number texts
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(read_text(in), out) << in;
}

TEST(ParseValueText, SizeLimits) {
    std::string list = "[";
    // The list is left without its closing bracket so that each check below can add its own
    // ending: "]" gives 2000 numbers, which are accepted, and ",1]" gives 2001, which are refused.
    for (int i = 0; i < 2000; ++i) list += (i ? ",1" : "1");
    EXPECT_NE(read_text(list + "]"), "none");
    EXPECT_EQ(read_text(list + ",1]"), "none");
    // Swapping the leading "[" for "[+" makes the text invalid JSON, so the same 2000 numbers now
    // reach the list grammar. The limit must hold there too, and the "1.0" at the start shows
    // which reader answered.
    EXPECT_EQ(read_text("[+" + list.substr(1) + "]").substr(0, 5), "[1.0,");
    EXPECT_EQ(read_text("[+" + list.substr(1) + ",1]"), "none");
    // Deep nesting fails cleanly in both readers.
    EXPECT_EQ(read_text(std::string(5000, '[') + std::string(5000, ']')), "none");
    EXPECT_EQ(read_text(std::string(5000, '[')), "none");
}

std::vector<QuestionToken> toks(std::string_view text) { return tokenize_question(text); }

// The index names the number's token and the unit is read from the token after it. The span counts
// unit tokens only: "m/s^2" is m, /, s, ^ and 2, hence 5. Units are joined by an operator and not
// by a space, so "3 kg m" stops at kg.
TEST(ReadUnitText, Table) {
    struct Case {
        const char* text;
        std::size_t index;
        const char* unit;  // nullptr: none
        std::size_t span;
    };
    const Case cases[] = {
        {"3 m/s^2 for", 0, "m/s^2", 5},
        {"25 %", 0, "%", 1},
        {"5 kg and", 0, "kg", 1},
        {"7 [1,2]", 0, nullptr, 0},
        {"30 \u00b0C", 0, "\u00b0C", 2},
        {"3 kg m", 0, "kg", 1},
        {"3 kg*m", 0, "kg*m", 3},
        {"3 km/h.", 0, "km/h", 3},
        {"3 5", 0, nullptr, 0},
        {"3 ?", 0, nullptr, 0},
        {"3 /s", 0, nullptr, 0},  // only % and ° may come first
        {"3 trials", 0, nullptr, 0},
        {"3", 0, nullptr, 0},
        {"a 3 kg", 1, "kg", 1},
        {"3 kg", 5, nullptr, 0},  // an index past the end
    };
    for (const Case& c : cases) {
        const auto t = toks(c.text);
        auto u = read_unit_text(t, c.index);
        // Rows without a unit must leave the loop here, because the text comparison below would
        // otherwise be given a null pointer.
        if (!c.unit) {
            EXPECT_FALSE(u.has_value()) << c.text;
            continue;
        }
        // ASSERT ends the test at this point, since the next lines dereference the optional.
        ASSERT_TRUE(u.has_value()) << c.text;
        EXPECT_EQ(u->text, c.unit) << c.text;
        EXPECT_EQ(u->tokens, c.span) << c.text;
    }
    auto t = toks("30 \u00b0C");
    auto u = read_unit_text(t, 0);
    ASSERT_TRUE(u);
    // Degrees Celsius need a shift as well as a scale: 273.15 is added to reach kelvin. Percent,
    // checked next, is a pure scale, so 25 % stands for 0.25.
    EXPECT_DOUBLE_EQ(u->unit.offset, 273.15);
    t = toks("25 %");
    u = read_unit_text(t, 0);
    ASSERT_TRUE(u);
    EXPECT_DOUBLE_EQ(u->unit.scale, 0.01);
}

// Only numbers and lists of them can match, so a string or null fails even against itself. The
// tolerance lies between the two rows around 1: a gap of 5e-10 passes and one of 2e-9 fails. 1e999
// is too large for a double and does not match itself.
TEST(AnswersMatch, Table) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    const Case cases[] = {
        {"0", "0", true},
        {"1e-310", "0", true},
        {"1", "1.000000002", false},
        {"1", "1.0000000005", true},
        {"\"x\"", "\"x\"", false},
        {"null", "null", false},
        {"[]", "[]", true},
        {"[1, [2, 3]]", "[1.0, [2, 3.0000000001]]", true},
        {"[1, 2]", "[1]", false},
        {"[1]", "1", false},
        {"1e999", "1e999", false},
    };
    for (const Case& c : cases) EXPECT_EQ(answers_match(js(c.a), js(c.b)), c.match) << c.a << " ~ " << c.b;
}

// Looser than answers_match: for 2, a relative gap of 5e-7 passes and 5e-6 fails. Text that holds
// numbers is compared by those numbers, even against a real list, while other text must be
// identical, including case. With si set, both sides must be objects with a finite "si" number, so
// a plain 2 against 2 fails.
TEST(ValuesMatch, Table) {
    struct Case {
        const char* e;
        const char* r;
        bool si;
        bool match;
    };
    const Case cases[] = {
        {"2", "2.000001", false, true},
        {"2", "2.00001", false, false},
        {"\"two-sided\"", "\"two-sided\"", false, true},
        {"\"two-sided\"", "\"less\"", false, false},
        {"\"Two-sided\"", "\"two-sided\"", false, false},  // tokens compare by text
        {"\"21, 24, 19\"", "[21, 24, 19.00000001]", false, true},
        {"[21, 24, 19.00000001]", "\"21, 24, 19\"", false, true},
        {"\"3.5\"", "\"3.5000001\"", false, true},
        {"\"5 kg\"", "\"5.0000000001 kg\"", false, true},
        {"\"[1, 2]\"", "\"1, 2\"", false, true},
        {"\"abc\"", "[1]", false, false},
        {"null", "null", false, true},
        {"true", "true", false, true},
        {"true", "1", false, false},
        {"{\"a\": 1}", "{\"a\": 1}", false, true},
        {"[1, 2]", "[1, 2.0000001]", false, true},
        {"[1, 2]", "[1, 2, 3]", false, false},
        {"{\"si\": 2.0}", "{\"si\": 2.000001}", true, true},
        {"{\"si\": 2.0}", "{\"si\": 2.1}", true, false},
        {"{\"si\": 2.0}", "2.0", true, false},
        {"{\"si\": 1e999}", "{\"si\": 1e999}", true, false},
        {"2", "2", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(values_match(js(c.e), js(c.r), c.si), c.match) << c.e << " ~ " << c.r << " si " << c.si;
}

// Exact comparison without tolerance: 3 and 3.0 differ. The order of object members is ignored,
// but the order of array elements counts.
TEST(JsonEqual, Table) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"3", "3.0", false},
        {"3", "3", true},
        {"{\"a\": 1, \"b\": [2]}", "{\"b\": [2], \"a\": 1}", true},
        {"{\"a\": 1}", "{\"a\": 1, \"b\": 2}", false},
        {"{\"a\": 1}", "{\"b\": 1}", false},
        {"[1, 2]", "[2, 1]", false},
        {"null", "null", true},
        {"null", "false", false},
        {"\"x\"", "\"x\"", true},
        {"true", "true", true},
    };
    for (const Case& c : cases) EXPECT_EQ(json_equal(js(c.a), js(c.b)), c.equal) << c.a << " = " << c.b;
}

// A real keeps its ".0" so that it does not turn into an integer when written. JSON has no
// spelling for NaN or infinity, so both become null.
TEST(InputValueToJson, Table) {
    EXPECT_EQ(json::write(input_value_to_json(InputValue::text("a b"))), "\"a b\"");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::integer(-7))), "-7");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::real(0.1))), "0.1");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::real(3.0))), "3.0");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::real(std::nan("")))), "null");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::real(-INFINITY))), "null");
    EXPECT_EQ(json::write(input_value_to_json(InputValue::of_json(js("[1, {\"a\": 2}]")))), "[1,{\"a\":2}]");
}

// True means different. Number tokens are compared with a tolerance, words by exact case, and an
// overflowing number differs even from itself. Spacing inside a bracketed list also counts as a
// difference.
TEST(TokensDiffer, Table) {
    auto differ = [](const char* a, const char* b) {
        auto x = tokenize_question(a);
        auto y = tokenize_question(b);
        return tokens_differ(x, y);
    };
    EXPECT_FALSE(differ("mean of 3", "mean of 3.0000000001"));
    EXPECT_TRUE(differ("mean of 3", "mean of 3.1"));
    EXPECT_TRUE(differ("Mean of 3", "mean of 3"));
    EXPECT_TRUE(differ("x 1e999", "x 1e999"));
    EXPECT_FALSE(differ("[1, 2]", "[1, 2]"));
    EXPECT_TRUE(differ("[1, 2]", "[1,2]"));
}

// The tolerance scales with the values: at 1e20 the gap is about 1e10, yet relatively it is only
// 1e-10. Near zero a purely relative test would refuse 1e-310 against 0, because the gap is as
// large as the value itself. NaN and infinity match nothing, not even themselves.
TEST(CloseWithin, Table) {
    EXPECT_TRUE(close_within(0.0, -0.0, 1e-9));
    EXPECT_TRUE(close_within(1e-310, 0.0, 1e-9));
    EXPECT_FALSE(close_within(NAN, NAN, 1e-9));
    EXPECT_FALSE(close_within(INFINITY, INFINITY, 1e-9));
    EXPECT_TRUE(close_within(1e20, 1e20 * (1 + 1e-10), 1e-9));
}

}  // namespace
}  // namespace qv
