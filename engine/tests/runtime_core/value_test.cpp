// Values: sharing of mutable payloads, truth values, identity, sets,
// functions and the diagnostic form of errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <thread>
#include <vector>

#include "runtime/value.h"

namespace qv {
namespace {

// Checks which copies of a value share one payload, when that payload is freed, what counts as
// true, identical or equal, and how failed calls report. Mutable kinds are tested by writing
// through one copy and reading through another, with box()->refs as the count of holders.
// Functions are tested the same way, by watching how long their captures live. The tests share no
// state apart from the per-thread store of released list memory, which the list reuse test drives
// on purpose.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

PyValue S(const char* s) { return make_str(s); }
PyValue I(int64_t i) { return PyValue::integer(i); }

TEST(Sharing, ListAppendSeenThroughEveryCopy) {
    PyValue a = make_list({I(1)});
    PyValue b = a;  // value_clone
    b.list_items().push_back(I(2));
    ASSERT_EQ(a.list_items().size(), 2u);
    EXPECT_EQ(a.list_items()[1].as_int(), 2);
    EXPECT_EQ(a.box()->refs, 2u);
}

TEST(Sharing, DictWriteSeenThroughEveryCopy) {
    PyValue d = make_dict({{S("a"), I(1)}});
    PyValue e = value_clone(d);
    e.dict_items().push_back({S("b"), I(2)});
    e.dict_items()[0].second = I(10);
    ASSERT_EQ(d.dict_items().size(), 2u);
    EXPECT_EQ(d.dict_items()[0].second.as_int(), 10);
    EXPECT_EQ(d.dict_items()[1].first.as_str(), "b");
}

TEST(Sharing, ReleasingLastHolderFreesNestedPayloads) {
    PyValue inner = make_list({S("x")});
    {
        PyValue outer = make_tuple({inner, inner});
        // One holder is inner itself and two are the tuple's elements, 1 + 2 = 3. The temporaries
        // of the braced list died with the previous statement, so they don't count.
        EXPECT_EQ(inner.box()->refs, 3u);
    }
    EXPECT_EQ(inner.box()->refs, 1u);
}

// Released list boxes and short item buffers are kept per thread and
// reused: lists made again after more were released than a thread keeps
// must come back new and empty, and a worker thread gives its kept ones back
// when it ends.
TEST(Sharing, ListsMadeAgainAfterReleaseAreIntact) {
    constexpr int kLists = 10000;
    std::thread worker([&] {
        std::vector<PyValue> made;
        // The first batch has one item per list and the second has two, so stale content in a
        // reused buffer would show: for i = 5, {5} is released and {5, -5} must come back with
        // size 2 and items[1] equal to -5.
        for (int i = 0; i < kLists; ++i) made.push_back(make_list({I(i)}));
        made.clear();
        for (int i = 0; i < kLists; ++i) made.push_back(make_list({I(i), I(-i)}));
        for (int i = 0; i < kLists; ++i) {
            const std::vector<PyValue>& items = made[static_cast<size_t>(i)].list_items();
            // A failed ASSERT returns from the lambda only, so the thread still ends and join() is
            // reached.
            ASSERT_EQ(items.size(), 2u);
            ASSERT_EQ(items[1].as_int(), -i);
            ASSERT_EQ(made[static_cast<size_t>(i)].box()->refs, 1u);
        }
    });
    worker.join();
    for (int round = 0; round < 2; ++round) {
        std::vector<PyValue> here;
        for (int i = 0; i < kLists; ++i) here.push_back(make_list({}));
        for (const PyValue& list : here) ASSERT_TRUE(list.list_items().empty());
    }
    // Short float lists take kept item buffers: lists of lists released
    // (the inner ones while the outer is being released), then made again
    // with other lengths.
    for (int round = 0; round < 3; ++round) {
        {
            std::vector<PyValue> rows;
            for (int i = 0; i < kLists / 4; ++i) {
                const double row[] = {1.0 * i, 2.0, 3.0, 4.0, 5.0};
                // Lengths run from 1 to 5 and shift with the round, so the same i asks for another
                // size each time: i = 4 gives 5 items in round 0 and 1 item in round 1.
                rows.push_back(make_float_list(std::span(row, static_cast<size_t>(1 + (i + round) % 5))));
            }
            PyValue table = make_list(std::move(rows));
        }
        std::vector<PyValue> made_again;
        for (int i = 0; i < kLists / 4; ++i) {
            const double row[] = {-1.0 * i, 0.5, 0.25};
            // Lengths 0 to 3 include the empty list, and the values differ from those released
            // above, so leftovers are noticed: i = 7 must give {-7.0, 0.5, 0.25}, not the old 2.0
            // and 3.0.
            made_again.push_back(make_float_list(std::span(row, static_cast<size_t>(i % 4))));
        }
        for (int i = 0; i < kLists / 4; ++i) {
            const std::vector<PyValue>& items = made_again[static_cast<size_t>(i)].list_items();
            ASSERT_EQ(items.size(), static_cast<size_t>(i % 4));
            if (!items.empty()) {
                ASSERT_EQ(items[0].as_float(), -1.0 * i);
            }
            if (items.size() == 3) {
                ASSERT_EQ(items[2].as_float(), 0.25);
            }
        }
    }
}

TEST(Truthy, Table) {
    struct Row {
        const char* name;
        PyValue v;
        bool want;
    };
    // A number is false only when it equals zero, so NaN is true and -0.0 is false; a complex
    // value is false only when both parts are zero. Containers go by size, not content, which is
    // why a tuple holding None and a set holding 0 are true.
    Row rows[] = {
        {"None", PyValue::none(), false},
        {"False", PyValue::boolean(false), false},
        {"True", PyValue::boolean(true), true},
        {"0", I(0), false},
        {"-1", I(-1), true},
        {"bigint", make_bigint(ExactInt(1).shl(70)), true},
        {"nan", PyValue::real(kNaN), true},
        {"-0.0", PyValue::real(-0.0), false},
        {"0.5", PyValue::real(0.5), true},
        {"complex nan+0j", PyValue::complex(kNaN, 0.0), true},
        {"complex 0+nanj", PyValue::complex(0.0, kNaN), true},
        {"complex 0+0j", PyValue::complex(0.0, -0.0), false},
        {"Fraction 0", make_fraction(Rational()), false},
        {"Fraction 1/3", make_fraction(Rational::from_i64(1, 3)), true},
        {"empty str", S(""), false},
        {"str", S("a"), true},
        {"empty list", make_list({}), false},
        {"empty tuple", make_tuple({}), false},
        {"tuple(None,)", make_tuple({PyValue::none()}), true},
        {"empty dict", make_dict({}), false},
        {"empty set", make_set_from_items({}), false},
        {"set", make_set_from_items({I(0)}), true},
        {"function", make_function([](std::span<const PyValue>) -> PyResult { return PyValue::none(); }), true},
    };
    for (const auto& r : rows) EXPECT_EQ(truthy(r.v), r.want) << r.name;
}

TEST(Identity, SmallIntegersOnly) {
    // Each I() call builds a separate value, so identity of integers is decided by value and
    // range. The pairs probe both edges: 256 and -5 are inside, 257 and -6 just outside.
    EXPECT_TRUE(op_is(I(256), I(256)));
    EXPECT_FALSE(op_is(I(257), I(257)));
    EXPECT_TRUE(op_is(I(-5), I(-5)));
    EXPECT_FALSE(op_is(I(-6), I(-6)));
    EXPECT_FALSE(op_is(I(1), PyValue::boolean(true)));
    EXPECT_TRUE(op_is(PyValue::boolean(true), PyValue::boolean(true)));
    EXPECT_TRUE(op_is(PyValue::none(), PyValue::none()));
    EXPECT_FALSE(op_is(PyValue::none(), I(0)));
}

TEST(Identity, SharedPayloads) {
    PyValue a = make_list({I(1)});
    PyValue copy = a;
    EXPECT_TRUE(op_is(a, copy));
    EXPECT_FALSE(op_is(a, make_list({I(1)})));
    PyValue s = S("abc");
    EXPECT_TRUE(op_is(s, PyValue(s)));
    EXPECT_FALSE(op_is(s, S("abc")));
    PyValue f = PyValue::real(1.5);
    // A Float, BigInt or Fraction is not identical even to itself here, so op_is can't serve as a
    // shortcut for equality on these kinds.
    EXPECT_FALSE(op_is(f, f));
    PyValue big = make_bigint(ExactInt(1).shl(80));
    EXPECT_FALSE(op_is(big, big));
    PyValue fr = make_fraction(Rational::from_i64(1, 2));
    EXPECT_FALSE(op_is(fr, fr));
}

TEST(MakeSet, DeduplicatesByEquality) {
    auto r = make_set(make_list({I(1), PyValue::real(1.0), PyValue::boolean(true), I(2)}));
    ASSERT_TRUE(r.ok());
    auto& items = r.value().set_items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].is(Tag::Int));  // first seen is kept
    EXPECT_EQ(items[0].as_int(), 1);
    EXPECT_EQ(items[1].as_int(), 2);
}

TEST(MakeSet, CharactersOfText) {
    // The last two bytes are one character in UTF-8. Splitting by bytes would leave five distinct
    // items; by characters there are four, in the order first seen, with the second a dropped.
    auto r = make_set(S("abca\xC3\xA9"));
    ASSERT_TRUE(r.ok());
    auto& items = r.value().set_items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].as_str(), "a");
    EXPECT_EQ(items[2].as_str(), "c");
    EXPECT_EQ(items[3].as_str(), "\xC3\xA9");
}

TEST(MakeSet, DictKeysAndErrors) {
    // Iterating a dict gives its keys. Both values are 1, so collecting values by mistake would
    // leave one item instead of two.
    auto r = make_set(make_dict({{S("k"), I(1)}, {S("j"), I(1)}}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().set_items().size(), 2u);
    auto bad = make_set(I(3));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().kind, ErrKind::Type);
    EXPECT_EQ(bad.error().msg, "object is not iterable");
    // A fresh Set, not the argument's payload.
    PyValue src = make_set_from_items({I(1)});
    auto copy = make_set(src);
    EXPECT_FALSE(op_is(src, copy.value()));
}

TEST(Functions, CallOnceAndRelease) {
    PyValue captured = make_list({});
    int calls = 0;
    // The capture copies the handle, so calls write into the same list the test reads. captured is
    // const inside this lambda, yet the append compiles, because constness covers the handle and
    // not the items.
    PyValue f = make_function([captured, &calls](std::span<const PyValue> args) -> PyResult {
        ++calls;
        captured.list_items().push_back(args.empty() ? PyValue::none() : args[0]);
        return PyValue::integer(static_cast<int64_t>(args.size()));
    });
    EXPECT_EQ(captured.box()->refs, 2u);
    PyValue arg = I(7);
    auto r = function_call(f, std::span<const PyValue>(&arg, 1));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_int(), 1);
    // Runs the body one last time, then lets go of its captures. With no arguments the body
    // appends None, so the list ends as 7 and None.
    auto r2 = function_call_once(f, {});
    ASSERT_TRUE(r2.ok());
    EXPECT_EQ(captured.box()->refs, 1u);  // captures dropped
    auto r3 = function_call(f, {});
    // f is still a function value, but an emptied one: calling it gives Unsupported rather than
    // Type, and calls staying at 2 shows the body didn't run.
    ASSERT_FALSE(r3.ok());
    EXPECT_EQ(r3.error().kind, ErrKind::Unsupported);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(captured.list_items().size(), 2u);
}

TEST(Functions, ReleaseDuringOwnCallIsDeferred) {
    auto holder = make_list({});
    PyValue f = make_function([holder](std::span<const PyValue>) -> PyResult {
        // The body releases its own function; its captures must stay alive
        // until it returns.
        function_release(holder.list_items()[0]);
        // Uses the capture after the release. If the release destroyed captures at once, holder
        // would be dead here.
        holder.list_items().push_back(PyValue::integer(1));
        return PyValue::integer(static_cast<int64_t>(holder.list_items().size()));
    });
    // The body releases item 0, so f must be pushed before the call. Counting holders alone would
    // never free this cycle.
    holder.list_items().push_back(f);  // a cycle: f -> holder -> f
    auto r = function_call(f, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_int(), 2);
    EXPECT_FALSE(function_call(f, {}).ok());
    holder.list_items().clear();  // the cycle was broken by the release
}

TEST(Functions, NotAFunction) {
    auto r = function_call(I(1), {});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Type);
}

TEST(TypeName, EveryBuiltKind) {
    EXPECT_STREQ(type_name(PyValue::none()), "NoneType");
    EXPECT_STREQ(type_name(PyValue::boolean(true)), "bool");
    EXPECT_STREQ(type_name(I(1)), "int");
    EXPECT_STREQ(type_name(make_bigint(ExactInt(1).shl(64))), "int");
    EXPECT_STREQ(type_name(PyValue::real(1)), "float");
    EXPECT_STREQ(type_name(PyValue::complex(1, 1)), "complex");
    EXPECT_STREQ(type_name(make_fraction(Rational())), "Fraction");
    EXPECT_STREQ(type_name(S("")), "str");
    EXPECT_STREQ(type_name(make_list({})), "list");
    EXPECT_STREQ(type_name(make_tuple({})), "tuple");
    EXPECT_STREQ(type_name(make_dict({})), "dict");
    EXPECT_STREQ(type_name(make_set_from_items({})), "set");
    EXPECT_STREQ(type_name(make_function(nullptr)), "function");
}

TEST(MakeFloatList, OneFloatPerDouble) {
    double xs[] = {1.5, -0.0, kNaN};
    PyValue l = make_float_list(xs);
    ASSERT_EQ(l.list_items().size(), 3u);
    EXPECT_TRUE(l.list_items()[1].is(Tag::Float));
    // Comparing with == can't check these two: -0.0 equals 0.0 and NaN equals nothing, so the sign
    // bit and isnan are read instead.
    EXPECT_TRUE(std::signbit(l.list_items()[1].as_float()));
    EXPECT_TRUE(std::isnan(l.list_items()[2].as_float()));
}

TEST(ErrorDebug, Forms) {
    EXPECT_EQ(py_error_debug(zero_division()), "ZeroDivision");
    EXPECT_EQ(py_error_debug(overflow_error()), "Overflow");
    EXPECT_EQ(py_error_debug(index_error()), "Index");
    EXPECT_EQ(py_error_debug(value_error("all values must be positive")), "Value(\"all values must be positive\")");
    EXPECT_EQ(py_error_debug(key_error("'x'")), "Key(\"'x'\")");
    EXPECT_EQ(py_error_debug(type_error("a\"b\\c\nd\te\x01")), "Type(\"a\\\"b\\\\c\\nd\\te\\u{1}\")");
    EXPECT_EQ(py_error_debug(other_error("PolynomialError")), "Other(\"PolynomialError\")");
    EXPECT_EQ(py_error_debug(unsupported("")), "Unsupported(\"\")");
}

}  // namespace
}  // namespace qv
