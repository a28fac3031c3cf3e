/*
 * Feeds JSON text to parse and checks what comes back: the text that write makes of it, the
 * members and numbers of the tree, or the message and place of a failure. Short cases go through
 * roundtrip, which turns success and failure alike into one string. Failures are pinned down to
 * line, column and wording, and successes down to the spelling of numbers, the order of keys and
 * the offset of values in the source. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"

namespace {

using namespace qv::json;

// Returns the rewritten document, or "error: " and the described failure, so one string comparison
// covers both outcomes. No JSON text begins with a bare e, so the two cannot be confused. The
// default policy refuses repeated keys.
std::string roundtrip(std::string_view text, DuplicateKeys dup = DuplicateKeys::Error) {
    auto r = parse(text, ParseOptions{dup});
    return r ? write(r.value()) : "error: " + r.error().describe();
}

TEST(Parse, NumbersKeepTheirText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Spellings that a trip through double would lose: 0.10 would drop its last zero, 1E+05 its
    // form, and 1e400 would become infinite. White space between tokens is all that may go, as the
    // array row shows.
    const Case cases[] = {
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890.000", "-123456789012345678901234567890.000"},
        {"2.0", "2.0"},
        {"1e5", "1e5"},
        {"1E+05", "1E+05"},
        {"-0", "-0"},
        {"-0.0", "-0.0"},
        {"0.10", "0.10"},
        {"1e400", "1e400"},
        {"-1e-400", "-1e-400"},
        {" [ 1 , 2.50 , 3e-7 ] ", "[1,2.50,3e-7]"},
        {"{\"big\":\t18446744073709551616 }", "{\"big\":18446744073709551616}"},
    };
    for (const auto& c : cases) EXPECT_EQ(roundtrip(c.in), c.out) << c.in;

    // Thirty digits still count as an integer but are too many for int64, so to_int64 gives
    // nothing, while to_double rounds to a nearby double.
    const Value v = parse("[123456789012345678901234567890]").value();
    const Number& n = *v.at(0).if_number();
    EXPECT_TRUE(n.is_integer());
    EXPECT_FALSE(n.to_int64());
    EXPECT_EQ(n.to_double(), 1.2345678901234568e29);
}

TEST(Parse, KeyOrderIsKept) {
    // The keys are out of sorted order and include a digit and an empty key, so a container that
    // sorts would be noticed.
    const char* text = R"({"z":1,"a":2,"m":{"y":[],"b":{}},"0":null,"":true})";
    EXPECT_EQ(roundtrip(text), text);
    const Value v = parse(text).value();
    std::string keys;
    // members() covers one level, so the nested y and b do not appear. The empty key adds a bare
    // comma, hence the two at the end.
    for (const Member& m : v.members()) keys += m.key + ",";
    EXPECT_EQ(keys, "z,a,m,0,,");
}

TEST(Parse, RepeatedKeys) {
    const char* text = "{\"a\":1,\"b\":2,\n  \"a\":{\"x\":3}}";
    // The later value moves into the place of the first, so a still stands before b.
    EXPECT_EQ(roundtrip(text, DuplicateKeys::LastWins), R"({"a":{"x":3},"b":2})");
    EXPECT_EQ(roundtrip(text, DuplicateKeys::Keep), R"({"a":1,"b":2,"a":{"x":3}})");
    // The place named is the opening quote of the repeated key: two spaces after the line break
    // make it column 3.
    EXPECT_EQ(roundtrip(text, DuplicateKeys::Error), "error: duplicate key \"a\" at line 2 column 3");

    // Keys compare after escapes are decoded.
    EXPECT_EQ(roundtrip(R"({"a":1,"\u0061":2})", DuplicateKeys::LastWins), R"({"a":2})");
    // The key is shown escaped in the message. Each \n in this raw string is two characters, so
    // the second key starts at column 9.
    EXPECT_EQ(roundtrip(R"({"\n":1,"\n":2})"), "error: duplicate key \"\\n\" at line 1 column 9");
    // The same key in different objects is no repeat; nor in an array of objects.
    EXPECT_EQ(roundtrip(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})"), R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})");
    // A repeat inside a nested object.
    EXPECT_EQ(roundtrip(R"({"o":{"k":1,"k":2}})"), "error: duplicate key \"k\" at line 1 column 13");
    EXPECT_EQ(roundtrip(R"({"o":{"k":1,"k":[2]}})", DuplicateKeys::LastWins), R"({"o":{"k":[2]}})");

    // Large objects (looked up through an index) behave alike.
    std::string big = "{", expect_last = "{";
    // Forty keys k0 to k39, then k7 again and a new k40. The expected text has "again" at the
    // eighth place, where k7 first stood, and k40 last.
    for (int i = 0; i < 40; ++i) {
        big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        expect_last += "\"k" + std::to_string(i) + "\":" + (i == 7 ? "\"again\"" : std::to_string(i)) + ",";
    }
    big += "\"k7\":\"again\",\"k40\":40}";
    expect_last += "\"k40\":40}";
    EXPECT_EQ(roundtrip(big, DuplicateKeys::LastWins), expect_last);
    auto err = parse(big);
    ASSERT_FALSE(err);
    EXPECT_EQ(err.error().message, "duplicate key \"k7\"");
    // Searching for the key with its new value skips the first k7, which is followed by 7. The
    // offset is that of the repeated key, not of its value.
    EXPECT_EQ(err.error().offset, big.find("\"k7\":\"again\""));
}

TEST(Parse, ErrorsNameLineAndColumn) {
    struct Case {
        // A std::string rather than a char pointer, because some rows hold a NUL byte that would
        // cut a C string short.
        std::string in;
        std::size_t line, column;
        const char* says;  // a fragment of the message
    };
    // One bracket over the cap of 512, so the failure falls on the last one. Behind {"a": the
    // object takes one level and five columns, so the 512th bracket is refused, at column 5 + 512
    // = 517.
    const std::string deep(513, '[');
    const Case cases[] = {
        {"", 1, 1, "end of input"},
        {"   \n  ", 2, 3, "end of input"},
        {"[1,2] x", 1, 7, "expected end of input"},
        {"{\"a\":1}\n}", 2, 1, "expected end of input"},
        {std::string("1\0", 2), 1, 2, "invalid literal"},
        {"{\"a\":\n  [1,\n", 3, 1, "end of input"},
        {"{\"a\":1", 1, 7, "end of input"},
        {"\"abc", 1, 5, "missing closing quote"},
        {"tru", 1, 4, "invalid literal"},
        {"[\"\xff\"]", 1, 3, "UTF-8"},
        {"[\"ok\", \"\xc3\"]", 1, 10, "UTF-8"},
        {"\"\xed\xa0\x80\"", 1, 3, "UTF-8"},         // encoded surrogate
        {"\"\xc0\xaf\"", 1, 2, "UTF-8"},             // overlong
        {"[1, \xe2\x82\xac]", 1, 5, "invalid literal"},  // non-ASCII outside strings
        {"\"\\ud800\"", 1, 8, "surrogate"},
        {"\"\\udc00x\"", 1, 7, "surrogate"},
        {"\"\\ud83d\\u0041\"", 1, 13, "surrogate"},
        {"\"\\x\"", 1, 3, "backslash"},
        {"\"\\u12g4\"", 1, 6, "\\u"},
        {"\"a\nb\"", 1, 3, "control character"},
        {"\"tab\there\"", 1, 5, "control character"},
        {std::string("\"\0\"", 3), 1, 2, "control character"},
        {"01", 1, 1, "invalid number"},
        {"[1.5.3]", 1, 2, "invalid number"},
        {"-", 1, 2, "number"},
        {"1.", 1, 3, "number"},
        {"+1", 1, 1, "invalid literal"},
        {".5", 1, 1, "invalid literal"},
        {"NaN", 1, 1, "invalid literal"},
        {"[1,]", 1, 4, "unexpected ']'"},
        {"{\"a\":1,}", 1, 8, "unexpected '}'"},
        {"{a:1}", 1, 2, "object key"},
        {"['a']", 1, 2, "invalid literal"},
        {"/* c */ 1", 1, 1, "invalid literal"},
        {"\xEF\xBB\xBF" "1", 1, 1, "byte order mark"},
        {"\xEF" "1", 1, 1, "invalid literal"},
        {"\v1", 1, 1, "invalid literal"},
        {"[\"\xc3\xa9\xe2\x82\xac\", x]", 1, 8, "invalid literal"},  // columns count characters
        {deep, 1, 513, "nesting deeper than 512 levels"},
        {"{\"a\":" + deep, 1, 517, "nesting"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.in);
        // Must be fatal: the lines below read r.error(), which needs a failed parse.
        ASSERT_FALSE(r) << c.in;
        const ParseError& e = r.error();
        EXPECT_EQ(e.where.line, c.line) << c.in << " -> " << e.describe();
        EXPECT_EQ(e.where.column, c.column) << c.in << " -> " << e.describe();
        EXPECT_NE(e.message.find(c.says), std::string::npos) << c.in << " -> " << e.describe();
        EXPECT_EQ(e.message.find("last read"), std::string::npos) << e.message;
        // describe() adds nothing but the place to the message. The "error: ..." strings expected
        // through roundtrip rest on this form.
        EXPECT_EQ(e.describe(), e.message + " at line " + std::to_string(c.line) + " column " +
                                    std::to_string(c.column));
    }
}

TEST(Parse, NestingCap) {
    const std::string at_cap = std::string(512, '[') + std::string(512, ']');
    EXPECT_TRUE(parse(at_cap));
    std::string objects;
    for (int i = 0; i < 512; ++i) objects += "{\"k\":";
    // The innermost 1 is no container and takes no level, so these 512 objects just fit. Wrapping
    // them in one more below makes 513.
    objects += "1" + std::string(512, '}');
    EXPECT_TRUE(parse(objects));
    EXPECT_FALSE(parse("{\"k\":" + objects + "}"));

    ParseOptions shallow;
    shallow.max_depth = 2;
    // The outer array is level 1 and its elements are level 2. The [] in the next case would be
    // level 3, so even an empty container counts.
    EXPECT_TRUE(parse("[[1],{\"a\":2}]", shallow));
    EXPECT_FALSE(parse("[[1],{\"a\":[]}]", shallow));
    auto r = parse("[[1],{\"a\":[]}]\n", ParseOptions{DuplicateKeys::Error, 1});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().describe(), "nesting deeper than 1 levels at line 1 column 2");

    // Far past the cap still fails cleanly rather than exhausting the stack.
    EXPECT_FALSE(parse(std::string(1000000, '[')));
}

TEST(Parse, EscapesRoundTrip) {
    const char* in = R"("\"\\\/\b\f\n\r\t\u0000\u001F\u007f\u00e9\u20AC\ud83d\ude00")";
    auto r = parse(in);
    ASSERT_TRUE(r);
    // Eleven ASCII bytes, the NUL among them, and then 2, 3 and 4 bytes for the three wider
    // characters make 20. The length is given because the NUL would otherwise end the string.
    EXPECT_EQ(r.value().as_string(),
              std::string("\"\\/\b\f\n\r\t\0\x1f\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 20));
    const std::string canonical = R"("\"\\/\b\f\n\r\t\u0000\u001f)" "\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"";
    EXPECT_EQ(write(r.value()), canonical);
    EXPECT_EQ(write(parse(canonical).value()), canonical);
}

TEST(Parse, Whitespace) {
    EXPECT_EQ(roundtrip(" \t\r\n{ \"a\" :\r\n[ ]\t}\n\n"), R"({"a":[]})");
    EXPECT_EQ(roundtrip("true"), "true");
    EXPECT_EQ(roundtrip("null "), "null");
    EXPECT_FALSE(parse("1 \f"));
    // The literal is split so that the hex escape does not swallow the digit 1.
    EXPECT_FALSE(parse("\xc2\xa0" "1"));  // no-break space is no JSON white space
}

TEST(Parse, SourceOffsets) {
    // find gives the first match, so the text is laid out so that each needle first occurs at the
    // value it stands for.
    const std::string text = "{\"a\": [1, \"x\",\n  true, -2.5e3],\n \"b\":null, \"c\":{}}";
    const Value v = parse(text).value();
    EXPECT_EQ(v.source_offset(), 0u);
    const Value& a = *v.find("a");
    EXPECT_EQ(a.source_offset(), text.find('['));
    EXPECT_EQ(a.at(0).source_offset(), text.find('1'));
    EXPECT_EQ(a.at(1).source_offset(), text.find("\"x\""));
    EXPECT_EQ(a.at(2).source_offset(), text.find("true"));
    EXPECT_EQ(a.at(3).source_offset(), text.find("-2.5e3"));
    EXPECT_EQ(v.find("b")->source_offset(), text.find("null"));
    EXPECT_EQ(v.find("c")->source_offset(), text.find("{}"));
    // Offsets count from 0, lines and columns from 1. On the second line two spaces, "true", a
    // comma and a space take eight columns, which puts the number at column 9.
    const Location loc = locate(text, a.at(3).source_offset());
    EXPECT_EQ(loc.line, 2u);
    EXPECT_EQ(loc.column, 9u);
    EXPECT_EQ(Value(1).source_offset(), Value::no_offset);
}

}  // namespace
