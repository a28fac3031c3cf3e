/*
 * Checks the structural validation of formula trees, which are JSON arrays with a tag first and
 * its arguments after it. Most cases are rows of a table: the JSON text is parsed, validated, and
 * the resulting error compared with the exact message, where an empty one means the tree is
 * accepted. The tables cover accepted forms, malformed nodes, and which failure is reported when a
 * tree is nested. The last test reads nodes through the accessors, which answer with empty values
 * where validation would give an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "math/math_node.h"

using namespace qv::desktop;

namespace {

// EXPECT is used because the fatal ASSERT macros work only in functions returning void. If the
// JSON is broken, the test is marked as failed and a null value is returned, so the caller goes
// on.
qv::json::Value parse(const std::string& text) {
    auto r = qv::json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? std::move(r).value() : qv::json::Value();
}

std::string check(const std::string& text) { return check_math_node(parse(text)).error; }

}  // namespace

// Surplus arguments are accepted for several tags, such as "g", "i", "f", "q" and "m", but not for
// "^", which is refused with three. The limits of "L" may be null, and the rows of "m" may be
// empty or differ in length.
TEST(CheckMathNode, AcceptsEveryNodeForm) {
    const char* good[] = {
        R"j(["g", []])j",
        R"j(["g", [["i", "x"], ["o", "="], ["n", "1"]]])j",
        R"j(["g", [], "ignored"])j",
        R"j(["i", "x"])j",
        R"j(["i", "x", 3])j",  // further arguments are ignored
        R"j(["k", "A"])j",
        R"j(["n", "3.5"])j",
        R"j(["o", "−"])j",
        R"j(["p", ","])j",
        R"j(["r", "ln"])j",
        R"j(["t", "if and only if"])j",
        R"j(["s", 0.25])j",
        R"j(["s", -1])j",
        R"j(["s", 1e-400])j",  // underflows to zero: still finite
        R"j(["f", ["n", "1"], ["i", "n"]])j",
        R"j(["f", ["n", "1"], ["i", "n"], 0])j",
        R"j(["f", ["n", "1"], ["i", "n"], "anything", {"x": 1}])j",
        R"j(["^", ["i", "x"], ["n", "2"]])j",
        R"j(["_", ["i", "x"], ["i", "i"]])j",
        R"j(["^_", ["i", "x"], ["i", "i"], ["n", "2"]])j",
        R"j(["a", "hat", ["i", "p"]])j",
        R"j(["a", "tilde", ["i", "p"]])j",
        R"j(["d", "(", ")", ["i", "x"]])j",
        R"j(["d", "", "|", ["i", "x"]])j",
        R"j(["L", "∑", null, null])j",
        R"j(["L", "∑", ["g", [["i", "i"], ["o", "="], ["n", "1"]]], ["i", "n"]])j",
        R"j(["L", "max", ["i", "i"], null])j",
        R"j(["q", ["i", "x"]])j",
        R"j(["q", ["i", "x"], ["n", "3"]])j",
        R"j(["q", ["i", "x"], ["n", "3"], 17])j",
        R"j(["m", [[]], "(", ")"])j",
        R"j(["m", [[["i", "a"], ["i", "b"]], [["i", "c"]]], "[", "]", "rl"])j",
        R"j(["m", [], "", "", 5])j",  // the alignment is not examined
        R"j(["g", [["i", "z"], ["o", "="], ["f", ["g", [["i", "x"], ["o", "−"], ["i", "μ"]]], ["g", [["i", "σ"]]]]]])j",
    };
    for (const char* text : good) EXPECT_EQ(check(text), "") << text;
}

TEST(CheckMathNode, RefusesMalformedNodesWithTheirMessage) {
    struct Case {
        const char* node;
        const char* message;
    };
    // Three kinds of message appear. A value without a string tag is echoed as JSON, a wrong
    // number of arguments gives "unknown node" with a count that leaves out the tag, and an
    // argument of the wrong type gives the tag and what was expected. Text nodes, "g" and "s" use
    // the last kind for a missing argument too. 1e400 passes the parser but is not finite, hence
    // "s: em". The empty tag leaves two spaces in its message.
    const Case cases[] = {
        // Not a node at all: the value comes back as compact JSON.
        {R"j(3)j", "not a node: 3"},
        {R"j("x")j", "not a node: \"x\""},
        {R"j({"a": [1, 2]})j", "not a node: {\"a\":[1,2]}"},
        {R"j([])j", "not a node: []"},
        {R"j([1, 2])j", "not a node: [1,2]"},
        {R"j(null)j", "not a node: null"},
        {R"j([["i", "x"]])j", "not a node: [[\"i\",\"x\"]]"},
        // Text nodes.
        {R"j(["i"])j", "i: text"},
        {R"j(["i", 3])j", "i: text"},
        {R"j(["t", null])j", "t: text"},
        {R"j(["o", ["o"]])j", "o: text"},
        // Unknown tags and arities.
        {R"j(["^", ["i", "x"]])j", "unknown node ^ with 1 arguments"},
        {R"j(["^", ["i", "x"], ["i", "y"], ["i", "z"]])j", "unknown node ^ with 3 arguments"},
        {R"j(["_"])j", "unknown node _ with 0 arguments"},
        {R"j(["x", ["i", "x"]])j", "unknown node x with 1 arguments"},
        {R"j(["ab", 1, 2, 3])j", "unknown node ab with 3 arguments"},
        {R"j(["^_", ["i", "x"]])j", "unknown node ^_ with 1 arguments"},
        {R"j(["", 1])j", "unknown node  with 1 arguments"},
        {R"j(["frac", 1, 2])j", "unknown node frac with 2 arguments"},
        {R"j(["f", ["n", "1"]])j", "unknown node f with 1 arguments"},
        {R"j(["a", "hat"])j", "unknown node a with 1 arguments"},
        {R"j(["d", "(", ")"])j", "unknown node d with 2 arguments"},
        {R"j(["L", "∑", null])j", "unknown node L with 2 arguments"},
        {R"j(["q"])j", "unknown node q with 0 arguments"},
        {R"j(["m", [], "(" ])j", "unknown node m with 2 arguments"},
        // Groups, spaces.
        {R"j(["g"])j", "g: row"},
        {R"j(["g", "x"])j", "g: row"},
        {R"j(["s"])j", "s: em"},
        {R"j(["s", "0.25"])j", "s: em"},
        {R"j(["s", 1e400])j", "s: em"},
        {R"j(["s", -1e400])j", "s: em"},
        // Argument kinds.
        {R"j(["a", 1, ["i", "x"]])j", "a: text"},
        {R"j(["d", "(", 2, ["i", "x"]])j", "d: text"},
        {R"j(["d", null, ")", ["i", "x"]])j", "d: text"},
        {R"j(["L", 5, null, null])j", "L: text"},
        {R"j(["m", [3], "(", ")"])j", "m: row"},
        {R"j(["m", 3, "(", ")"])j", "m: rows"},
        {R"j(["m", [[]], 1, ")"])j", "m: text"},
        {R"j(["m", [[]], "(", null])j", "m: text"},
        // Rows are checked before the delimiter texts.
        {R"j(["m", [[["i"]]], 1, 2])j", "i: text"},
    };
    for (const Case& c : cases) EXPECT_EQ(check(c.node), c.message) << c.node;
}

// Children are visited in order and the walk stops at the first failure, so a message names the
// innermost bad node and nothing of the path to it.
TEST(CheckMathNode, ReportsTheFirstFailureDepthFirstWithoutPrefix) {
    struct Case {
        const char* node;
        const char* message;
    };
    // In the first case the "^" without arguments would fail as well, but "o" comes before it. In
    // the second the numerator fails before the denominator ["x"] is looked at.
    const Case cases[] = {
        {R"j(["g", [["i", "x"], ["o"], ["^"]]])j", "o: text"},
        {R"j(["f", ["g", [["i", 1]]], ["x"]])j", "i: text"},
        {R"j(["f", ["n", "1"], ["g", [["s"]]]])j", "s: em"},
        {R"j(["^_", ["i", "x"], ["n", "1"], ["q"]])j", "unknown node q with 0 arguments"},
        {R"j(["L", "∑", ["g", [5]], null])j", "not a node: 5"},
        {R"j(["L", "∑", null, ["k"]])j", "k: text"},
        {R"j(["q", ["i", "x"], ["r"]])j", "r: text"},
        {R"j(["a", "bar", ["d", "(", ")", ["g", 1]]])j", "g: row"},
        {R"j(["m", [[["i", "a"]], [["n", 1]]], "(", ")"])j", "n: text"},
    };
    for (const Case& c : cases) EXPECT_EQ(check(c.node), c.message) << c.node;
}

// The accessors do not validate: a wrong type or an index past the end gives an empty string, a
// null value or an empty list. Index 0 is the tag, so the first argument has index 1, and the 5 at
// index 2 reads as empty text.
TEST(CheckMathNode, LenientAccessors) {
    auto node = parse(R"j(["d", "(", 5, ["i", "x"]])j");
    EXPECT_EQ(node_tag(node), "d");
    EXPECT_EQ(node_text(node, 1), "(");
    EXPECT_EQ(node_text(node, 2), "");  // not a string
    EXPECT_EQ(node_tag(node_arg(node, 3)), "i");
    EXPECT_TRUE(node_arg(node, 9).is_null());
    // An array whose first element is no string has an empty tag, and so has a bare string, even
    // one that spells a valid tag.
    EXPECT_EQ(node_tag(parse("[1]")), "");
    EXPECT_EQ(node_tag(parse("\"g\"")), "");
    EXPECT_EQ(node_children(parse(R"j(["g", [["i", "x"], ["n", "2"]]])j")).size(), 2u);
    EXPECT_TRUE(node_children(parse(R"j(["g", "x"])j")).empty());
}
