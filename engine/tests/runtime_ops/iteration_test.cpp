// Indexing, item assignment, slicing, len and iteration.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/iter.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace qv::test;

// An error is written as "!", its kind and any message, so values and failures fit in one table of
// expected strings.
std::string show(const PyResult& r) {
    if (r.ok()) return test_repr(r.value());
    return "!" + kind_name(r.error().kind) + (r.error().msg.empty() ? "" : " " + r.error().msg);
}

// Runs the iterator to its end. It is taken by reference, so the caller's position moves and a
// later walk goes on from there.
std::string walk(PyIter& it) {
    std::string out;
    while (OptValue v = iter_next(it)) out += test_repr(*v) + ";";
    return out;
}

const char* kHello = "h\xc3\xa9llo";  // five characters, six bytes

TEST(GetItem, SequencesTextsAndDicts) {
    PyValue xs = L({I(10), I(20), I(30)});
    PyValue d = make_dict({{I(1), S("one")}, {S("k2"), I(2)}});
    struct Case { PyValue x, i; const char* want; };
    // A negative index counts from the end: -4 in a list of three is still before the start. True
    // works as index 1, but 1.0 is refused for a list while it finds the dict key 1, since equal
    // numbers are one key. Index 5 is out of range for the text of five characters, although it
    // has six bytes.
    const Case cases[] = {
        {xs, I(-1), "30"},
        {xs, I(-4), "!Index"},
        {xs, I(3), "!Index"},
        {xs, B(true), "20"},
        {xs, F(1.0), "!Type an integer is required"},
        {xs, Big("9223372036854775808"), "!Unsupported an integer beyond 64 bits"},
        {T({I(1), I(2)}), I(-2), "1"},
        {S(kHello), I(1), "'\xc3\xa9'"},
        {S(kHello), I(-1), "'o'"},
        {S(kHello), I(5), "!Index"},
        {d, F(1.0), "'one'"},
        {d, S("k2"), "2"},
        {Set({I(1)}), I(0), "!Type object is not subscriptable"},
        {I(5), I(0), "!Type object is not subscriptable"},
        {PyValue(), I(0), "!Type object is not subscriptable"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(getitem(c.x, c.i)), c.want) << test_repr(c.x) << "[" << test_repr(c.i) << "]";
    PyResult missing = getitem(d, S("k"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrKind::Key);
    // The message is the key's repr, so a text key appears with its quotes.
    EXPECT_EQ(missing.error().msg, "'k'");
}

TEST(SetItem, ListsAndDicts) {
    PyValue xs = L({I(1), I(2)});
    // -1 is the last slot, so the 2 is replaced.
    ASSERT_TRUE(setitem(xs, I(-1), S("b")).ok());
    EXPECT_EQ(test_repr(xs), "[1, 'b']");
    // An index equal to the length does not append; it fails and leaves the list as it was.
    PyStatus bad = setitem(xs, I(2), I(0));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().kind, ErrKind::Index);
    EXPECT_EQ(test_repr(xs), "[1, 'b']");

    PyValue d = make_dict({{S("a"), I(1)}, {S("b"), I(2)}});
    ASSERT_TRUE(setitem(d, S("a"), I(10)).ok());
    ASSERT_TRUE(setitem(d, S("c"), I(3)).ok());
    ASSERT_TRUE(setitem(d, B(true), I(4)).ok());
    ASSERT_TRUE(setitem(d, F(1.0), I(5)).ok());  // 1.0 == True: same key, first spelling kept
    // Five assignments touched only four distinct keys: a, b, c and True.
    ASSERT_EQ(d.dict_items().size(), 4u);
    // Overwriting "a" keeps its place at the front; new keys go to the end.
    EXPECT_EQ(test_repr(d.dict_items()[0].second), "10");
    EXPECT_EQ(test_repr(d.dict_items()[2].first), "'c'");
    EXPECT_EQ(test_repr(d.dict_items()[3].first), "True");
    EXPECT_EQ(test_repr(d.dict_items()[3].second), "5");

    for (const PyValue& x : {T({I(1)}), S("ab"), Set({I(1)}), I(1)}) {
        PyStatus r = setitem(x, I(0), I(9));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().kind, ErrKind::Type);
        EXPECT_EQ(r.error().msg, "object does not support item assignment");
    }
}

TEST(GetSlice, ClampsAndKeepsTheKind) {
    PyValue xs = L({I(1), I(2), I(3), I(4)});
    using O = std::optional<int64_t>;
    struct Case { PyValue x; O a, b; const char* want; };
    // A missing bound means that end of the sequence, and bounds outside it are clamped, never an
    // error. So -5 on four items becomes 0 and gives an empty list, and the 64-bit extremes must
    // not wrap when the length is added. Text is cut by characters. A dict yields a list of its
    // keys and a set a list of its items.
    const Case cases[] = {
        {xs, 1, 3, "[2, 3]"},
        {xs, -2, std::nullopt, "[3, 4]"},
        {xs, std::nullopt, std::nullopt, "[1, 2, 3, 4]"},
        {L({I(1), I(2), I(3)}), 2, 1, "[]"},
        {xs, -100, 100, "[1, 2, 3, 4]"},
        {xs, INT64_MIN, INT64_MAX, "[1, 2, 3, 4]"},
        {xs, 5, std::nullopt, "[]"},
        {xs, std::nullopt, -5, "[]"},
        {S("abcdef"), 1, -1, "'bcde'"},
        {S(kHello), 1, 3, "'\xc3\xa9l'"},
        {S(kHello), -1, std::nullopt, "'o'"},
        {T({I(1), I(2), I(3)}), std::nullopt, 2, "(1, 2)"},
        {make_dict({{S("a"), I(1)}, {S("b"), I(2)}, {S("c"), I(3)}}), std::nullopt, 2, "['a', 'b']"},
        {Set({I(7), I(8)}), 1, std::nullopt, "[8]"},
        {I(5), 0, 1, "!Type object is not iterable"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(getslice(c.x, c.a, c.b)), c.want) << test_repr(c.x);
}

TEST(Len, CountsCharactersAndItems) {
    EXPECT_EQ(show(builtin_len(S(kHello))), "5");
    EXPECT_EQ(show(builtin_len(S(""))), "0");
    EXPECT_EQ(show(builtin_len(L({I(1), I(2)}))), "2");
    EXPECT_EQ(show(builtin_len(make_dict({{I(1), I(2)}}))), "1");
    // 1 and 1.0 are equal, so the set holds one item.
    EXPECT_EQ(show(builtin_len(Set({I(1), F(1.0)}))), "1");
    EXPECT_EQ(show(builtin_len(I(5))), "!Type object has no len()");
}

TEST(Iteration, SnapshotsAndLiveLists) {
    ItemsResult chars = iter_items(S(kHello));
    ASSERT_TRUE(chars.ok());
    EXPECT_EQ(test_repr(make_list(chars.value())), "['h', '\xc3\xa9', 'l', 'l', 'o']");
    ItemsResult keys = iter_items(make_dict({{S("a"), I(1)}, {I(2), I(3)}}));
    ASSERT_TRUE(keys.ok());
    // Iterating over a dict gives its keys in insertion order, without the values.
    EXPECT_EQ(test_repr(make_tuple(keys.value())), "('a', 2)");
    PyOr<PyIter> not_iterable = make_iter(I(5));
    ASSERT_FALSE(not_iterable.ok());
    EXPECT_EQ(not_iterable.error().msg, "object is not iterable");

    // Appending inside the loop: the live form visits the new items.
    PyValue xs = L({I(1), I(2)});
    PyOr<PyIter> it = make_iter(xs);
    ASSERT_TRUE(it.ok());
    EXPECT_TRUE(it.value().is_live());
    std::string seen;
    int appended = 0;
    while (OptValue v = iter_next(it.value())) {
        seen += test_repr(*v) + ";";
        // Stops after three additions, or the loop would never end. Growing the list may move its
        // storage, so the iterator has to find items by position.
        if (appended < 3) xs.list_items().push_back(I(10 + appended++));
    }
    EXPECT_EQ(seen, "1;2;10;11;12;");

    // A step that found the end still advances: growing by one is not seen,
    // growing by two yields from the new position.
    PyValue ys = L({I(1)});
    PyIter live = make_iter(ys).value();
    // Reads position 0, finds the end at position 1 and still moves on to 2.
    EXPECT_EQ(walk(live), "1;");
    ys.list_items().push_back(I(2));
    // The list now has two items, so position 2 is again the end, and the iterator moves on to 3.
    EXPECT_FALSE(iter_next(live));
    ys.list_items().push_back(I(3));
    ys.list_items().push_back(I(4));
    // With four items, position 3 holds the 4; the 2 and the 3 were passed over.
    EXPECT_EQ(walk(live), "4;");

    // Removing before the position shifts later items past it.
    PyValue zs = L({I(1), I(2), I(3), I(4)});
    PyIter z = make_iter(zs).value();
    EXPECT_EQ(test_repr(*iter_next(z)), "1");
    // One item was read, so the position is 1. The list becomes 2, 3, 4 and position 1 is now the
    // 3, which means the 2 is missed.
    zs.list_items().erase(zs.list_items().begin());
    EXPECT_EQ(walk(z), "3;4;");

    // Other iterables use the items present when the loop started.
    for (PyValue x : {T({I(1), I(2)}), Set({I(1), I(2)})}) {
        PyIter o = make_iter(x).value();
        EXPECT_FALSE(o.is_live());
        EXPECT_EQ(walk(o), "1;2;");
        // A finished snapshot stays finished when asked again.
        EXPECT_FALSE(iter_next(o));
    }
    PyValue d = make_dict({{S("a"), I(1)}});
    PyIter di = make_iter(d).value();
    // The new pair goes straight into the dict's items after the iterator was made, so its key
    // does not appear.
    d.dict_items().emplace_back(S("b"), I(2));
    EXPECT_EQ(walk(di), "'a';");
}

TEST(Iteration, NextCharValue) {
    std::string text = "a\xe2\x82\xac\xf0\x9f\x98\x80";  // a, euro sign, emoji
    size_t pos = 0;
    std::string out;
    while (OptValue c = next_char_value(text, pos)) out += std::to_string(c->as_str().size());
    // The characters take 1, 3 and 4 bytes, and the sizes are joined into one text.
    EXPECT_EQ(out, "134");
    // The position counts bytes, not characters, and ends exactly at the end of the text.
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(utf8_length(text), 3u);
}

}  // namespace
}  // namespace qv
