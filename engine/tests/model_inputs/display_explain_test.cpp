// Value display text, value text and explanation templates.
#include "model/display.h"
#include "model/explain.h"
#include "support.h"

namespace qv::test {
namespace {

// Values appear in Python spelling. An integer within 64 bits keeps its digits; one past that
// range becomes a double, so 9223372036854775808 shows as 9.223372036854776e+18. The integer -0
// loses its sign, but the float -0.0 keeps it. Overflow to either side shows as nan. Strings use
// single quotes unless they contain an apostrophe, and object members keep their written order.
TEST(ValueDisplay, ByKind) {
    struct Case { const char* json; const char* shown; };
    const Case cases[] = {
        {"null", "None"},
        {"true", "True"},
        {"false", "False"},
        {"3", "3"},
        {"-0", "0"},
        {"3.0", "3.0"},
        {"2.0", "2.0"},
        {"1e2", "100.0"},
        {"-1.5e-7", "-1.5e-07"},
        {"12345678901234567890", "1.2345678901234567e+19"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9.223372036854776e+18"},
        {"1e999", "nan"},
        {"-1e999", "nan"},
        {"1e-999", "0.0"},
        {"-0.0", "-0.0"},
        {"0.1", "0.1"},
        {"1e16", "1e+16"},
        {"\"x\"", "'x'"},
        {"\"it's\"", "\"it's\""},
        {"\"say \\\"hi\\\"\"", "'say \"hi\"'"},
        {"\"tab\\there\"", "'tab\\there'"},
        {"\"caf\u00e9\"", "'caf\u00e9'"},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[null, true, \"x\", [1.5]]", "[None, True, 'x', [1.5]]"},
        {"{\"b\": 1, \"a\": [2.0, {}]}", "{'b': 1, 'a': [2.0, {}]}"},
        {"{\"it's\": null}", "{\"it's\": None}"},
    };
    // Several rows expect the same text, nan for example, so the JSON source is what identifies a
    // failing row.
    for (const Case& c : cases) EXPECT_EQ(value_display(J(c.json)), c.shown) << c.json;
}

// This is the wording for readers, unlike value_display: booleans become yes and no, strings lose
// their quotes, and floats are cut to six significant digits, so 0.1234567 gives 0.123457.
// Integers keep their digits at any length shown here. A null has no text and voids the list or
// object around it. An object with just re and im, in either order, is written as a complex
// number, with the sign of a negative zero kept: 1 - 0i. A third member makes it a plain object
// again.
TEST(ValueText, ByKind) {
    struct Case { const char* json; std::optional<std::string> text; };
    const Case cases[] = {
        {"null", std::nullopt},
        {"true", "yes"},
        {"false", "no"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-0", "0"},
        {"-12", "-12"},
        {"1.0", "1"},
        {"1e5", "100000"},
        {"1E5", "100000"},
        {"-0.0", "-0"},
        {"2.5", "2.5"},
        {"0.1234567", "0.123457"},
        {"100000.0", "100000"},
        {"1234567.0", "1.23457e+06"},
        {"0.00001234", "1.234e-05"},
        {"0.0312", "0.0312"},
        {"1e999", "inf"},
        {"\"two-sided\"", "two-sided"},
        {"[1, 2.5, \"a\"]", "[1, 2.5, a]"},
        {"[1, null]", std::nullopt},
        {"[]", "[]"},
        {"{\"re\": 3, \"im\": -4}", "3 - 4i"},
        {"{\"im\": 2.5, \"re\": 1}", "1 + 2.5i"},
        {"{\"re\": 1, \"im\": -0.0}", "1 - 0i"},
        {"{\"re\": 1, \"im\": 0}", "1 + 0i"},
        {"{\"re\": 1, \"im\": \"x\"}", std::nullopt},
        {"{\"re\": 1, \"im\": 2, \"w\": 3}", "{re: 1, im: 2, w: 3}"},
        {"{\"re\": 1, \"x\": 2}", "{re: 1, x: 2}"},
        {"{\"a\": true, \"b\": [1.0]}", "{a: yes, b: [1]}"},
        {"{\"a\": null}", std::nullopt},
        {"{}", "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(value_text(J(c.json)), c.text) << c.json;
}

// The parser is handed the text after the opening brace. The length runs through the closing
// brace, here 3 + 1 + 7 + 1 = 12, so a caller can skip the placeholder and go on with the rest.
TEST(ParsePlaceholder, Cases) {
    auto p = parse_placeholder("out:p_value} rest");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->prefix, "out");
    EXPECT_EQ(p->name, "p_value");
    EXPECT_EQ(p->length, 12u);
    // Prefixes are case-sensitive and come from a fixed set. A name must not be empty, start with
    // a digit or hold a hyphen or blank, and the closing brace is required.
    for (const char* bad : {"in:x-y}", "foo:x}", "in:}", "in:x", "x}", "in:1x}", "in:x y}", ":x}", "In:x}"})
        EXPECT_FALSE(parse_placeholder(bad)) << bad;
    auto q = parse_placeholder("unit:_x9}");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->length, 9u);
    EXPECT_FALSE(q->has_words);
}

// The words may contain blanks, and the length covers them too: "out:df|degree|degrees}" is 22
// characters.
TEST(ParsePlaceholder, WordFormsAfterACount) {
    auto p = parse_placeholder("out:df|degree|degrees} of freedom");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->prefix, "out");
    EXPECT_EQ(p->name, "df");
    EXPECT_TRUE(p->has_words);
    EXPECT_EQ(p->one, "degree");
    EXPECT_EQ(p->other, "degrees");
    EXPECT_EQ(p->length, 22u);
    auto q = parse_placeholder("in:k|of them works|of them work}.");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->one, "of them works");
    EXPECT_EQ(q->other, "of them work");
    // Two forms exactly, neither empty; a unit has no count to agree with.
    for (const char* bad : {"out:n|value}", "out:n|value|}", "out:n||values}", "out:n|a|b|c}", "unit:t|s|ss}",
                            "out:|value|values}", "out:n-1|value|values}", "out:n|{in:x}|values}"})
        EXPECT_FALSE(parse_placeholder(bad)) << bad;
}

// The words agree with the count as it is written in the text: one value,
// 2 values, 0 values, 1.5 values; a float that prints as 1 is one.
TEST(FillExplanation, CountsAgreeWithTheirWords) {
    // The plain {in:x} stands beside counted placeholders to show that the two forms mix in one
    // template.
    const char* tmpl = "Of {in:x}, {out:n|value has|values have} {out:df|degree|degrees} of freedom.";
    struct Case { const char* n; const char* df; const char* filled; };
    const Case cases[] = {
        {"1", "1", "Of 85, 1 value has 1 degree of freedom."},
        {"2", "2", "Of 85, 2 values have 2 degrees of freedom."},
        {"0", "0", "Of 85, 0 values have 0 degrees of freedom."},
        {"25", "24", "Of 85, 25 values have 24 degrees of freedom."},
        {"11", "21", "Of 85, 11 values have 21 degrees of freedom."},
        {"1.0", "1.5", "Of 85, 1 value has 1.5 degrees of freedom."},
        {"-1", "0.9999999", "Of 85, -1 value has 1 degree of freedom."},
        {"\"1\"", "[1]", "Of 85, 1 value has [1] degrees of freedom."},
    };
    for (const Case& c : cases) {
        // The counts are spliced in as raw JSON, so 1.0 stays a float and "1" stays a string. The
        // singular follows the written text, which is why the string "1" takes it and the list [1]
        // does not. The rows also fix -1 as singular.
        json::Value ctx = J(std::string(R"({"inputs": {"x": {"value": 85}}, "outputs": {"n": {"value": )") + c.n +
                            R"(}, "df": {"value": )" + c.df + "}}}");
        EXPECT_EQ(fill_explanation(tmpl, ctx), c.filled) << c.n << " " << c.df;
    }
    // A count that cannot be written voids the explanation as any placeholder does.
    EXPECT_EQ(fill_explanation("{out:n|value|values}", J(R"({"outputs": {"n": {"value": null}}})")), std::nullopt);
}

// The names x and p_value exist on both sides with different values, which shows the side a lookup
// takes. The other entries cover units that are "1", null, empty, numeric or absent, and entries
// with no usable value.
const char* kContext = R"({
  "inputs": {"x": {"value": 2, "unit": "kg"}, "n": {"value": 10}, "bad": 5, "p_value": {"value": 1}},
  "outputs": {"p_value": {"value": 0.0312, "unit": "1"}, "t": {"value": 2.5, "unit": "s"},
              "x": {"value": 3.0, "unit": null}, "z": {"value": 1.5, "unit": ""},
              "w": {"value": 7, "unit": 2}, "none": {"value": null}, "list": {"value": [1, null]},
              "yes": {"value": true}, "big": {"value": 123456789012345678901234567890},
              "c": {"value": {"re": 3, "im": -4}}, "nothing": {}}
})";

TEST(FillExplanation, Placeholders) {
    const json::Value ctx = J(kContext);
    struct Case { const char* tmpl; std::optional<std::string> filled; };
    const Case cases[] = {
        {"", ""},
        {"No placeholders here.", "No placeholders here."},
        {"p = {out:p_value}.", "p = 0.0312."},
        {"t = {out:t}", "t = 2.5 s"},
        {"{out:x}", "3"},
        {"{in:x}", "2 kg"},
        {"{val:x}", "3"},
        {"{val:n}", "10"},
        {"{unit:x}", std::nullopt},
        {"{unit:t}", "s"},
        {"{unit:p_value}", std::nullopt},
        {"{unit:z}", std::nullopt},
        {"{unit:n}", std::nullopt},
        {"{out:w}", "7 2"},
        {"{unit:w}", "2"},
        {"{in:t}", std::nullopt},
        {"{out:n}", std::nullopt},
        {"{in:bad}", std::nullopt},
        {"{out:none}", std::nullopt},
        {"{out:list}", std::nullopt},
        {"{out:nothing}", std::nullopt},
        {"{out:yes}", "yes"},
        {"{out:big}", "123456789012345678901234567890"},
        {"{out:c}", "3 - 4i"},
        {"{in:x-y} and {foo:x} and {in:}", "{in:x-y} and {foo:x} and {in:}"},
        {"{{out:t}}", "{2.5 s}"},
        {"{ {out:t", "{ {out:t"},
        {"a {out:t} b {in:x} c", "a 2.5 s b 2 kg c"},
        {"ok {out:t} then {out:none}", std::nullopt},
        {"{val:p_value}", "0.0312"},
        {"caf\u00e9 {out:t}", "caf\u00e9 2.5 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_explanation(c.tmpl, ctx), c.filled) << c.tmpl;
}

// The context is consulted when a placeholder needs it, so plain text survives a null context and
// a malformed outputs does not disturb {in:x}.
TEST(FillExplanation, MissingOrOddContext) {
    EXPECT_EQ(fill_explanation("x {out:t}", J("{}")), std::nullopt);
    EXPECT_EQ(fill_explanation("plain", J("null")), "plain");
    EXPECT_EQ(fill_explanation("{in:x}", J(R"({"inputs": [1]})")), std::nullopt);
    EXPECT_EQ(fill_explanation("{in:x}", J(R"({"inputs": {"x": {"value": 1}}, "outputs": 3})")), "1");
    // An output named x exists, so it is chosen even though it holds no value, and the usable
    // input is not tried.
    EXPECT_EQ(fill_explanation("{val:x}", J(R"({"inputs": {"x": {"value": 1}}, "outputs": {"x": 5}})")),
              std::nullopt);
}

}  // namespace
}  // namespace qv::test
