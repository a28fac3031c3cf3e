// Method calls by name: the Str methods' own rules and the container
// methods, including containers passed to their own methods.
#include <gtest/gtest.h>

#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/text.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace testing;  // the short constructors of test_values.h

// Calls methods by name through call_method and compares what comes back as text. outcome turns a
// result into its repr, or an error into its kind and message, so one string per row can state
// either. Container methods change their receiver in place, so those tests also check its repr
// after the call. Where steps share a receiver, they depend on the changes made by the steps
// before them. Separate tests pass containers to their own methods, where reading the argument
// while changing the receiver would go wrong.
PyValue D(std::vector<std::pair<PyValue, PyValue>> p) { return make_dict(std::move(p)); }
PyValue Set(std::vector<PyValue> v) { return make_set_from_items(std::move(v)); }
// The parsed number is dereferenced without a check, so the digits must form a valid decimal
// integer.
PyValue Big(const char* digits) { return normalize_int(*ExactInt::from_decimal(digits)); }

PyResult call(const PyValue& r, const char* name, std::vector<PyValue> args = {}) { return call_method(r, name, args); }

// A method result, or the error as "Kind(message)".
std::string outcome(const PyResult& r) { return r.ok() ? repr(r.value()) : py_error_debug(r.error()); }

// One call on a Str receiver. The wanted text is in outcome's form, so a returned string carries
// its quotes, as in 'hi', and an error reads like Type("width").
struct Case {
    const char* recv;
    const char* name;
    std::vector<PyValue> args;
    const char* want;
};

// Positions count characters, not bytes: in "héhé" the second é is at 3. An empty needle matches
// at each position including the end, so "abc" counts 4 and a search from 3 gives 3, but one from
// 4 gives -1. A negative start counts from the end: -2 in "abcabc" starts at 4 and finds c at 5.
TEST(StrMethods, TableOfRules) {
    // Center puts an odd leftover on the left when the width is odd: "ab" in 5 has three fills,
    // two left and one right, while "abc" in 6 has one left and two right. Only the first
    // character of a fill is used, and an empty fill means a space. Zfill puts its zeros after a
    // sign. Split cuts at each separator whatever its second argument, and an empty separator
    // yields an empty string at both ends.
    const std::vector<Case> cases = {
        {"a-b", "find", {S("")}, "0"},
        {"abc", "count", {S("")}, "4"},
        {"abc", "find", {S(""), I(3)}, "3"},
        {"abc", "find", {S(""), I(4)}, "-1"},
        {"abcabc", "find", {S("c"), I(-2)}, "5"},
        {"abc", "index", {S("z")}, "Value(\"substring not found\")"},
        {"abc", "count", {S("a"), I(10)}, "0"},
        {"abc", "find", {I(5)}, "Type(\"a str is required\")"},
        {"abc", "find", {}, "Type(\"missing argument\")"},
        {"abc", "find", {S("b"), PyValue::none()}, "1"},
        {"abc", "find", {S("b"), PyValue::boolean(true)}, "1"},
        {"abc", "find", {S("b"), F(1.0)}, "Type(\"an integer is required\")"},
        {"abc", "find", {S("b"), Big("100000000000000000000")}, "Unsupported(\"an integer beyond 64 bits\")"},
        {"héhé", "find", {S("é"), I(2)}, "3"},
        {"ab", "split", {S("")}, "['', 'a', 'b', '']"},
        {" a  b ", "split", {}, "['a', 'b']"},
        {"", "split", {}, "[]"},
        {"a,,b,", "split", {S(",")}, "['a', '', 'b', '']"},
        {"a,b,c", "split", {S(","), I(1)}, "['a', 'b', 'c']"},
        {"hello  wORLD", "title", {}, "'Hello  World'"},
        {"a\tb", "title", {}, "'A\\tb'"},
        {"x-y z", "title", {}, "'X-y Z'"},
        {"xxhixx", "strip", {S("x")}, "'hi'"},
        {"hi", "strip", {PyValue::none()}, "Type(\"a str is required\")"},
        {"\x1c hi \x1f", "strip", {}, "'\\x1c hi \\x1f'"},
        {"ab", "center", {I(5), S("*")}, "'**ab*'"},
        {"abc", "center", {I(6), S("*")}, "'*abc**'"},
        {"x", "ljust", {I(-3)}, "'x'"},
        {"x", "zfill", {I(-3)}, "'x'"},
        {"x", "ljust", {I(3), S("")}, "'x  '"},
        {"x", "rjust", {I(3), S("é*")}, "'ééx'"},
        {"x", "ljust", {}, "Type(\"width\")"},
        {"x", "ljust", {I(3), I(1)}, "Type(\"a str is required\")"},
        {"x", "ljust", {F(3.0)}, "Type(\"an integer is required\")"},
        {"+7", "zfill", {I(4)}, "'+007'"},
        {"-42", "zfill", {I(5)}, "'-0042'"},
        {"7", "zfill", {PyValue::boolean(true)}, "'7'"},
        {"7", "zfill", {}, "Type(\"zfill\")"},
        {",", "join", {L({S("a"), I(1)})}, "Type(\"a str is required\")"},
        {",", "join", {L({})}, "''"},
        {",", "join", {}, "Type(\"join\")"},
        {"-", "join", {S("abc")}, "'a-b-c'"},
        {",", "join", {I(3)}, "Type(\"object is not iterable\")"},
        {"ß", "upper", {}, "'SS'"},
        {"ΟΔΟΣ", "lower", {}, "'οδος'"},
        {"İ", "lower", {}, "'i̇'"},
        {"ΣΑΣ ΑΣ.", "lower", {}, "'σας ας.'"},
        {"straße", "title", {}, "'Straße'"},
        {"ßa", "title", {}, "'SSa'"},
        {"abc", "sort", {}, "Unsupported(\"str.sort\")"},
    };
    // Lowercasing a capital sigma depends on its place: it becomes ς at the end of a word, even
    // before a full stop, and σ elsewhere. Some letters also change length, as ß becomes SS.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recv) + "." + c.name);
        EXPECT_EQ(outcome(call_method(make_str(c.recv), c.name, c.args)), c.want);
    }
}

TEST(StrMethods, PaddingBeyondTheSizeCapIsRefused) {
    // The smallest width over the limit: the padded text would have kMaxRepeatSize + 1 bytes.
    const int64_t huge = static_cast<int64_t>(kMaxRepeatSize) + 1;
    for (const char* name : {"ljust", "rjust", "center", "zfill"}) {
        SCOPED_TRACE(name);
        PyResult r = call(S("x"), name, {I(huge)});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().kind, ErrKind::Unsupported);
    }
    // A multi-byte fill counts its bytes.
    PyResult r = call(S("x"), "ljust", {I(static_cast<int64_t>(kMaxRepeatSize / 2) + 1), S("é")});
    // The width is half the cap plus one, so with an even cap half of it in two-byte fills plus
    // the one byte of x comes to one byte too many, though the character count is far below the
    // cap.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Unsupported);
    // The same fill is accepted at a small width: 999 fills of two bytes and the x make 1999
    // bytes.
    EXPECT_TRUE(call(S("x"), "ljust", {I(1000), S("é")}).ok());
}

TEST(MethodNames, UnknownNamesPerKind) {
    EXPECT_EQ(outcome(call(L({}), "sort")), "Unsupported(\"method .sort\")");
    EXPECT_EQ(outcome(call(F(1.5), "index")), "Unsupported(\"method .index\")");
    EXPECT_EQ(outcome(call(D({}), "index")), "Unsupported(\"method .index\")");
    EXPECT_EQ(outcome(call(T({}), "append")), "Unsupported(\"method .append\")");
    EXPECT_EQ(outcome(call(Set({}), "frobnicate")), "Unsupported(\"method set.frobnicate\")");
    // The argument is checked for being iterable although pop has no use for it, so this gives a
    // Type error instead of popping 1.
    EXPECT_EQ(outcome(call(Set({I(1)}), "pop", {I(5)})), "Type(\"object is not iterable\")");
}

TEST(ListMethods, TableOfRules) {
    // A row has two expectations, the outcome of the call and the list afterwards, because a
    // refused call must also leave the list as it was.
    struct ListCase {
        std::vector<PyValue> items;
        const char* name;
        std::vector<PyValue> args;
        const char* result;
        const char* after;
    };
    // Insert clamps its position: -5 goes to the front and 9 to the end, while -1 lands before the
    // last item. Pop on an empty list reports Index before it looks at the argument's type, so
    // even "x" gives Index. Add and update treat the list as a set: 1.0 is not added beside 1, and
    // of 2, 2, 1, 3 only 2 and 3 are new. Equality crosses number types, so counting 1 also finds
    // 1.0 and True.
    const std::vector<ListCase> cases = {
        {{I(1), I(2)}, "pop", {}, "2", "[1]"},
        {{I(1), I(2)}, "pop", {I(-2)}, "1", "[2]"},
        {{I(1), I(2)}, "pop", {I(2)}, "Index", "[1, 2]"},
        {{}, "pop", {I(0)}, "Index", "[]"},
        {{}, "pop", {S("x")}, "Index", "[]"},
        {{I(1)}, "pop", {Big("1180591620717411303424")}, "Unsupported(\"an integer beyond 64 bits\")", "[1]"},
        {{I(1), I(2)}, "insert", {I(-5), I(0)}, "None", "[0, 1, 2]"},
        {{I(1), I(2)}, "insert", {I(9), I(3)}, "None", "[1, 2, 3]"},
        {{I(1), I(2)}, "insert", {I(-1), I(9)}, "None", "[1, 9, 2]"},
        {{I(1)}, "insert", {I(0)}, "Type(\"insert() missing an argument\")", "[1]"},
        {{I(1), F(1.0), PyValue::boolean(true)}, "count", {I(1)}, "3", "[1, 1.0, True]"},
        {{I(1), I(2)}, "index", {I(3)}, "Value(\"3 is not in list\")", "[1, 2]"},
        {{I(1), I(2)}, "index", {F(2.0)}, "1", "[1, 2]"},
        {{I(1), I(2)}, "remove", {I(3)}, "Value(\"list.remove(x): x not in list\")", "[1, 2]"},
        {{I(1), I(2), I(1)}, "remove", {I(1)}, "None", "[2, 1]"},
        {{I(1)}, "add", {F(1.0)}, "None", "[1]"},
        {{I(1)}, "update", {L({I(2), I(2), I(1), I(3)})}, "None", "[1, 2, 3]"},
        {{I(1)}, "extend", {S("ab")}, "None", "[1, 'a', 'b']"},
        {{I(1)}, "extend", {I(3)}, "Type(\"object is not iterable\")", "[1]"},
        {{I(1)}, "append", {}, "Type(\"append() missing an argument\")", "[1]"},
        {{I(1), I(2)}, "clear", {}, "None", "[]"},
        {{I(1), I(2)}, "copy", {}, "[1, 2]", "[1, 2]"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + repr(L(c.items)));
        // The row is const, so its items are copied into a new list and the call can't change the
        // table.
        PyValue list = L(c.items);
        EXPECT_EQ(outcome(call_method(list, c.name, c.args)), c.result);
        EXPECT_EQ(repr(list), c.after);
    }
}

TEST(ListMethods, ContainersPassedToThemselves) {
    PyValue a = L({I(1), I(2)});
    // The argument is the receiver itself, so its items must be fixed before the first append; a
    // loop over the live list would chase its own growing end.
    ASSERT_TRUE(call(a, "extend", {a}).ok());
    EXPECT_EQ(repr(a), "[1, 2, 1, 2]");
    PyValue b = L({I(1)});
    ASSERT_TRUE(call(b, "append", {b}).ok());
    ASSERT_EQ(b.list_items().size(), 2u);
    // Identity is tested, not equality: the appended item must be the same list and not a copy.
    EXPECT_TRUE(op_is(b.list_items()[1], b));
    b.list_items().clear();  // break the cycle so the list is freed
    PyValue c = L({I(1), I(2)});
    // Each item is already present, so updating a list with itself adds nothing.
    ASSERT_TRUE(call(c, "update", {c}).ok());
    EXPECT_EQ(repr(c), "[1, 2]");
    // Aliases see the change.
    PyValue d = L({});
    PyValue alias = d;
    ASSERT_TRUE(call(alias, "append", {I(7)}).ok());
    EXPECT_EQ(repr(d), "[7]");
}

TEST(TupleMethods, IndexAndCount) {
    EXPECT_EQ(outcome(call(T({I(1), I(2)}), "index", {I(2)})), "1");
    // The message speaks of a list even for a tuple.
    EXPECT_EQ(outcome(call(T({I(1), I(2)}), "index", {I(5)})), "Value(\"5 is not in list\")");
    EXPECT_EQ(outcome(call(T({I(1), F(1.0)}), "count", {PyValue::boolean(true)})), "2");
}

TEST(DictMethods, TableOfRules) {
    // Builds a new Dict per call, so pops on d can't affect the later checks that start from ab().
    auto ab = [] { return D({{S("a"), I(1)}, {S("b"), I(2)}}); };
    PyValue d = ab();
    EXPECT_EQ(outcome(call(d, "get", {S("c")})), "None");
    EXPECT_EQ(outcome(call(d, "get", {S("c"), I(0)})), "0");
    EXPECT_EQ(outcome(call(d, "get", {})), "Type(\"get() missing an argument\")");
    // Lookup uses runtime equality, so 1.0 finds the entry stored under 1.
    EXPECT_EQ(outcome(call(D({{I(1), S("x")}}), "get", {F(1.0)})), "'x'");
    // A Key error's message is the repr of the key, hence the inner quotes. With a default, as in
    // the next call, a missing key is no error and d stays unchanged.
    EXPECT_EQ(outcome(call(d, "pop", {S("c")})), "Key(\"'c'\")");
    EXPECT_EQ(outcome(call(d, "pop", {S("c"), I(5)})), "5");
    EXPECT_EQ(outcome(call(d, "pop", {S("a")})), "1");
    EXPECT_EQ(repr(d), "{'b': 2}");
    EXPECT_EQ(outcome(call(ab(), "items")), "[('a', 1), ('b', 2)]");
    EXPECT_EQ(outcome(call(ab(), "keys")), "['a', 'b']");
    EXPECT_EQ(outcome(call(ab(), "values")), "[1, 2]");
    EXPECT_EQ(outcome(call(D({}), "keys")), "[]");
    EXPECT_EQ(outcome(call(ab(), "update", {L({T({S("a"), I(2)})})})), "Unsupported(\"dict.update with a non-dict\")");
    PyValue e = ab();
    ASSERT_TRUE(call(e, "update", {D({{S("b"), I(3)}, {S("c"), I(4)}})}).ok());
    // An existing key keeps its position and takes the new value; a new key goes to the end.
    EXPECT_EQ(repr(e), "{'a': 1, 'b': 3, 'c': 4}");
    ASSERT_TRUE(call(e, "update", {e}).ok());
    EXPECT_EQ(repr(e), "{'a': 1, 'b': 3, 'c': 4}");
    // NaN is not equal to itself, so a lookup by equality alone would miss the key and append a
    // second entry while the Dict is being read. The size must stay 1.
    PyValue nan_key = D({{F(std::nan("")), I(1)}});
    ASSERT_TRUE(call(nan_key, "update", {nan_key}).ok());
    EXPECT_EQ(nan_key.dict_items().size(), 1u);
    // The copy is taken before the clear to show that it has its own storage.
    PyValue copy = call(e, "copy").take();
    ASSERT_TRUE(call(e, "clear").ok());
    EXPECT_EQ(repr(e), "{}");
    EXPECT_EQ(repr(copy), "{'a': 1, 'b': 3, 'c': 4}");
}

TEST(SetMethods, TableOfRules) {
    // Pop takes the first item in insertion order.
    EXPECT_EQ(outcome(call(Set({I(1), I(2)}), "pop")), "1");
    EXPECT_EQ(outcome(call(Set({}), "pop")), "Key(\"'pop from an empty set'\")");
    EXPECT_EQ(outcome(call(Set({I(1)}), "remove", {I(2)})), "Key(\"2\")");
    EXPECT_EQ(outcome(call(Set({I(1)}), "add", {})), "Type(\"add() missing an argument\")");
    // Several arguments apply one after another: {1, 2, 3} shrinks to {2, 3} and then to {3}.
    EXPECT_EQ(outcome(call(Set({I(1), I(2), I(3)}), "intersection", {L({I(2), I(3)}), L({I(3)})})), "{3}");
    EXPECT_EQ(outcome(call(Set({I(1), I(2)}), "difference")), "{1, 2}");
    EXPECT_EQ(outcome(call(Set({I(1), I(2)}), "union", {L({I(2), I(3)}), S("ab")})), "{1, 2, 3, 'a', 'b'}");
    // Repeats in the argument must count once. Toggling item by item would add 3 and remove it
    // again, leaving {1} instead of {1, 3}.
    EXPECT_EQ(outcome(call(Set({I(1), I(2)}), "symmetric_difference", {L({I(2), I(3), I(3)})})), "{1, 3}");
    EXPECT_EQ(outcome(call(Set({I(1)}), "symmetric_difference")), "Type(\"symmetric_difference() missing an argument\")");
    EXPECT_EQ(outcome(call(Set({}), "issubset", {L({})})), "True");
    EXPECT_EQ(outcome(call(Set({I(1)}), "isdisjoint", {L({})})), "True");
    EXPECT_EQ(outcome(call(Set({I(1), I(2)}), "issuperset", {L({F(2.0)})})), "True");
    EXPECT_EQ(outcome(call(Set({I(1)}), "issubset", {L({I(2)})})), "False");

    PyValue s = Set({I(1), I(2), I(3)});
    ASSERT_TRUE(call(s, "discard", {I(5)}).ok());
    // Discard ignores a missing item, unlike remove, and 2.0 removes the equal 2.
    ASSERT_TRUE(call(s, "discard", {F(2.0)}).ok());
    EXPECT_EQ(repr(s), "{1, 3}");
    ASSERT_TRUE(call(s, "update", {s, L({I(4)})}).ok());
    EXPECT_EQ(repr(s), "{1, 3, 4}");
    // The survivors keep the receiver's order, not that of the argument, which lists 4 first.
    ASSERT_TRUE(call(s, "intersection_update", {L({I(4), I(1)})}).ok());
    EXPECT_EQ(repr(s), "{1, 4}");
    // Receiver and argument are one set, so the items to remove must not be read from storage that
    // is being erased.
    ASSERT_TRUE(call(s, "difference_update", {s}).ok());
    EXPECT_EQ(repr(s), "set()");
}

}  // namespace
}  // namespace qv
