/*
 * Exercises the JSON value type mostly apart from the parser: what it may be built from, how a
 * number keeps its text while offering integer and double reads, and how containers are built,
 * searched, compared and copied. Results are mostly checked through write, so the expected side is
 * plain JSON text. Number cases enter through from_number_text, which yields nothing for text
 * outside the grammar, or through constructors that turn machine values into text. Reads on a
 * value of the wrong kind give empty or null results instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "json/json.h"

namespace {

using namespace qv::json;

// Pointers and integers never turn into booleans by accident.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, const void*>);

// No spans into temporaries: `for (auto& v : make().items())` would dangle.
template <class T>
concept HasItems = requires(T&& t) { std::forward<T>(t).items(); };
// T&& collapses to an lvalue for a reference type and is an rvalue for a plain one. The first
// assert therefore stands for named values, the second for temporaries.
static_assert(HasItems<const Value&> && HasItems<Value&>);
static_assert(!HasItems<Value> && !HasItems<const Value>);

// The value must hold a number, since the pointer is not checked. The reference points into v and
// must not outlive it.
const Number& num(const Value& v) { return *v.if_number(); }

TEST(NumberText, Grammar) {
    for (const char* ok : {"0", "-0", "7", "-12", "2.0", "0.5", "1e5", "1E+05", "-1.5e-3", "0e0",
                           "123456789012345678901234567890"})
        EXPECT_TRUE(is_number_text(ok)) << ok;
    // The whole text has to be one number: nothing is trimmed, a leading plus or zero is refused,
    // and a point or an exponent mark needs digits after it.
    for (const char* bad : {"", "-", "+1", "01", "-01", ".5", "1.", "1e", "1e+", "1.e5", "0x10",
                            "NaN", "Infinity", "1 ", " 1", "1,0", "--1", "1e5.0"})
        EXPECT_FALSE(is_number_text(bad)) << bad;
    EXPECT_FALSE(Value::from_number_text("+3"));
    EXPECT_EQ(write(*Value::from_number_text("1E+05")), "1E+05");
}

TEST(NumberText, IntegerReads) {
    struct Case {
        const char* text;
        bool integer;
        std::optional<std::int64_t> i64;
        std::optional<std::uint64_t> u64;
    };
    // is_integer goes by spelling, so 1.0 and 1e2 are no integers although their values are whole.
    // A minus sign rules out the unsigned read, even for -0. 9223372036854775807 is the last
    // int64; one more still fits uint64, up to 18446744073709551615.
    const Case cases[] = {
        {"0", true, 0, 0u},
        {"-0", true, 0, std::nullopt},
        {"42", true, 42, 42u},
        {"-42", true, -42, std::nullopt},
        {"9223372036854775807", true, INT64_MAX, 9223372036854775807u},
        {"9223372036854775808", true, std::nullopt, 9223372036854775808u},
        {"-9223372036854775808", true, INT64_MIN, std::nullopt},
        {"-9223372036854775809", true, std::nullopt, std::nullopt},
        {"18446744073709551615", true, std::nullopt, UINT64_MAX},
        {"18446744073709551616", true, std::nullopt, std::nullopt},
        {"123456789012345678901234567890", true, std::nullopt, std::nullopt},
        {"1.0", false, std::nullopt, std::nullopt},
        {"2.0", false, std::nullopt, std::nullopt},
        {"1e2", false, std::nullopt, std::nullopt},
        {"1E2", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Named, because num returns a reference into it that is used on the next three lines.
        const Value v = *Value::from_number_text(c.text);
        EXPECT_EQ(num(v).is_integer(), c.integer) << c.text;
        EXPECT_EQ(num(v).to_int64(), c.i64) << c.text;
        EXPECT_EQ(num(v).to_uint64(), c.u64) << c.text;
    }
}

TEST(NumberText, OutOfRangeDoubles) {
    struct Case {
        const char* text;
        double value;
        Range range;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The exponent alone does not decide the range. 1000e305 is 1e308 and fits, 1000e306 is 1e309
    // and does not; 0.0001e-320 is 1e-324, which rounds to zero, while 0e400 is a true zero and in
    // range.
    const Case cases[] = {
        {"1e400", inf, Range::Overflow},
        {"-1e400", -inf, Range::Overflow},
        {"1e-400", 0.0, Range::Underflow},
        {"-1e-400", -0.0, Range::Underflow},
        {"0.0001e-320", 0.0, Range::Underflow},
        {"1000e305", 1e308, Range::InRange},
        {"1000e306", inf, Range::Overflow},
        {"0e400", 0.0, Range::InRange},
        {"-0.0", -0.0, Range::InRange},
        {"1e-310", 1e-310, Range::InRange},  // subnormal, still in range
    };
    for (const auto& c : cases) {
        // The temporary value lives to the end of this statement, and the result is kept by value,
        // so nothing dangles.
        const DoubleRead r = num(*Value::from_number_text(c.text)).read_double();
        EXPECT_EQ(r.range, c.range) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
        // 0.0 and -0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(r.value), std::signbit(c.value)) << c.text;
    }
}

TEST(Construction, NumbersFromMachineValues) {
    struct Case {
        Value v;
        const char* json;
    };
    // Whole doubles are written with .0, so 2.0 and 2 stay distinct as text. The sign of zero is
    // kept unless AsZero asks otherwise, and AsZero leaves other negative numbers alone.
    const Case cases[] = {
        {Value(0), "0"},
        {Value(-7), "-7"},
        {Value(INT64_MIN), "-9223372036854775808"},
        {Value(UINT64_MAX), "18446744073709551615"},
        {Value(2.0), "2.0"},
        {Value(0.1), "0.1"},
        {Value(1e16), "1e+16"},
        {Value(-0.0), "-0.0"},
        {Value::from_double(-0.0, NegativeZero::AsZero), "0.0"},
        {Value::from_double(-1.5, NegativeZero::AsZero), "-1.5"},
        {Value(std::nan("")), "null"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(-std::numeric_limits<double>::infinity()), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(nullptr), "null"},
        {Value(), "null"},
        {Value("text"), "\"text\""},
        {Value(std::string("s")), "\"s\""},
        {Value::array(), "[]"},
        {Value::object(), "{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(write(c.v), c.json);
    EXPECT_TRUE(Value(1.0).is_number());
    // A NaN becomes null when the value is built, not when it is written, so callers can test for
    // it.
    EXPECT_TRUE(Value(std::nan("")).is_null());
}

TEST(Construction, DoubleHelpers) {
    // double_json always gives valid JSON and so turns non-finite numbers into null. double_repr
    // spells them inf and nan, which JSON does not allow.
    EXPECT_EQ(double_json(std::nan("")), "null");
    EXPECT_EQ(double_json(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(double_json(-0.0), "-0.0");
    EXPECT_EQ(double_json(-0.0, NegativeZero::AsZero), "0.0");
    EXPECT_EQ(double_repr(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(double_repr(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(double_repr(std::nan("")), "nan");
    // The string starts non-empty to show that write_double appends and does not overwrite.
    std::string out = "x";
    write_double(1e-7, out);
    EXPECT_EQ(out, "x1e-07");
}

TEST(Builders, ObjectsKeepOrderAndReplaceInPlace) {
    Value o;
    // A null value becomes an object on the first set.
    o.set("b", 1);
    o.set("a", 2);
    o.set("c", Value::array());
    o.set("a", "two");  // replaced where it stands
    EXPECT_EQ(write(o), R"({"b":1,"a":"two","c":[]})");
    // find returns a pointer into o, so the array is changed where it stands.
    o.find("c")->push_back(nullptr);
    o.find("c")->push_back(Value(Object{{"k", true}}));
    EXPECT_EQ(write(o), R"({"b":1,"a":"two","c":[null,{"k":true}]})");

    o.append("b", 3);  // no look-up: a repeated key
    // The members are now b, a, c, b. find sees the first b and find_last the second, and erase
    // removes both and returns 2.
    EXPECT_EQ(o.size(), 4u);
    EXPECT_EQ(write(*o.find("b")), "1");
    EXPECT_EQ(write(*o.find_last("b")), "3");
    EXPECT_EQ(o.erase("b"), 2u);
    EXPECT_EQ(write(o), R"({"a":"two","c":[null,{"k":true}]})");
    EXPECT_EQ(o.find("b"), nullptr);
}

TEST(Builders, LenientReads) {
    const Value arr(Array{1, "x", Value()});
    EXPECT_EQ(arr.size(), 3u);
    EXPECT_EQ(arr.at(1).as_string(), "x");
    EXPECT_TRUE(arr.at(3).is_null());           // out of range
    EXPECT_TRUE(Value(5).at(0).is_null());      // not an array
    EXPECT_EQ(arr.find("x"), nullptr);          // not an object
    // Where find gives a null pointer, get gives a null value, so its result can be read further
    // without a check.
    EXPECT_TRUE(arr.get("x").is_null());
    EXPECT_EQ(arr.at(0).as_string(), "");       // not a string
    EXPECT_FALSE(arr.at(0).as_bool());
    const Value str("s");
    EXPECT_TRUE(str.items().empty());
    EXPECT_TRUE(str.members().empty());
    EXPECT_EQ(str.size(), 0u);

    const Value list(Array{1, 2, 3});
    std::int64_t sum = 0;
    for (const Value& v : list.items()) sum += *v.if_number()->to_int64();
    EXPECT_EQ(sum, 6);
    const Value obj(Object{{"x", 1}, {"y", 2}});
    std::string keys;
    for (const auto& [k, v] : obj.members()) keys += k;
    EXPECT_EQ(keys, "xy");

    Value s("not a container");
    s.push_back(1);  // replaced by an array
    EXPECT_EQ(write(s), "[1]");
}

TEST(Equality, ExactTextAndOrder) {
    auto p = [](const char* t) { return parse(t).value(); };
    EXPECT_EQ(p("[1,2.0,{\"a\":null}]"), p("[ 1 , 2.0 , { \"a\" : null } ]"));
    // Numbers compare by their text, not by what they amount to.
    EXPECT_NE(p("3"), p("3.0"));
    EXPECT_NE(p("1e5"), p("1E5"));
    EXPECT_NE(p("{\"a\":1,\"b\":2}"), p("{\"b\":2,\"a\":1}"));
    EXPECT_NE(p("[1]"), p("[1,1]"));
    EXPECT_NE(p("\"1\""), p("1"));
    // A built value has no source offset and a parsed one has, so equality must leave the offset
    // out.
    EXPECT_EQ(Value(7), p("7"));
}

TEST(Copies, AreIndependent) {
    Value a = parse(R"({"list":[1,2],"n":{"m":"x"}})").value();
    Value b = a;
    // Both edits go below the top level, so a copy that shared its nested containers would change
    // a as well.
    b.find("list")->push_back(3);
    b.find("n")->set("m", "y");
    EXPECT_EQ(write(a), R"({"list":[1,2],"n":{"m":"x"}})");
    EXPECT_EQ(write(b), R"({"list":[1,2,3],"n":{"m":"y"}})");
}

}  // namespace
