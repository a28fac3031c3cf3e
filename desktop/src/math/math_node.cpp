/*
 * Checks formula trees held as JSON and gives layout access to their parts. check_math_node
 * recurses through the tree, testing the tag and argument count of a node before it descends into
 * its children, and hands the first failure up unchanged. The accessors report no errors: a
 * missing or mistyped part reads as empty, so a tree should pass the check before layout uses
 * them.
 */
#include "math/math_node.h"

#include <cmath>

#include "json/write.h"

namespace qv::desktop {

namespace {

using json::Value;

MathCheck fail(std::string text) { return MathCheck{std::move(text)}; }

// Joins the tag and the kind of argument that was expected, as in "a: text" for an accent whose
// name is not a string.
MathCheck word(std::string_view tag, std::string_view w) {
    std::string m(tag);
    m += ": ";
    m += w;
    return fail(std::move(m));
}

MathCheck unknown(std::string_view tag, std::size_t n) {
    return fail("unknown node " + std::string(tag) + " with " + std::to_string(n) + " arguments");
}

bool is_text_tag(std::string_view tag) {
    return tag == "i" || tag == "k" || tag == "n" || tag == "o" || tag == "p" || tag == "r" || tag == "t";
}

// A number whose text reads as a finite double; 1e400 does not.
bool finite_number(const Value& v) {
    const json::Number* n = v.if_number();
    if (n == nullptr) return false;
    json::DoubleRead r = n->read_double();
    // Both tests are needed for the rule: one catches text beyond the range of a double, the other
    // a value that is not finite.
    return r.range != json::Range::Overflow && std::isfinite(r.value);
}

}  // namespace

std::string_view node_tag(const Value& node) {
    const json::Array* a = node.if_array();
    if (a == nullptr || a->empty()) return {};
    const std::string* s = a->front().if_string();
    return s ? std::string_view(*s) : std::string_view();
}

// The tag is element 0 of the array, so argument i is element i without an offset.
const Value& node_arg(const Value& node, std::size_t i) { return node.at(i); }

std::string_view node_text(const Value& node, std::size_t i) { return node.at(i).as_string(); }

std::span<const Value> node_children(const Value& node) {
    const json::Array* a = node.at(1).if_array();
    if (a == nullptr) return {};
    return std::span<const Value>(a->data(), a->size());
}

MathCheck check_math_node(const Value& node) {
    const json::Array* a = node.if_array();
    if (a == nullptr || a->empty() || !a->front().is_string()) return fail("not a node: " + json::write(node));
    const std::string& tag = *a->front().if_string();
    // Counts the arguments without the tag. Text, group, space, fraction, root and matrix nodes
    // accept more arguments than they need; scripts, accents, delimiters and large operators
    // demand the exact number.
    const std::size_t n = a->size() - 1;
    // Valid for i from 1 to n, so each case has to test n before it reads an argument.
    auto arg = [&](std::size_t i) -> const Value& { return (*a)[i]; };

    // "^_" is the one tag of two characters. With it out of the way, the switch below can work on
    // a single char.
    if (tag.size() == 2) {
        if (tag != "^_" || n != 3) return unknown(tag, n);
        for (std::size_t i = 1; i <= 3; ++i)
            if (MathCheck c = check_math_node(arg(i)); !c) return c;
        return {};
    }
    if (tag.size() != 1) return unknown(tag, n);

    if (is_text_tag(tag)) {
        if (n < 1 || !arg(1).is_string()) return word(tag, "text");
        return {};
    }
    const char t = tag[0];
    switch (t) {
        case 'g': {
            if (n < 1 || !arg(1).is_array()) return word(tag, "row");
            for (const Value& child : arg(1).items())
                if (MathCheck c = check_math_node(child); !c) return c;
            return {};
        }
        case 's':
            if (n < 1 || !finite_number(arg(1))) return word(tag, "em");
            return {};
        case 'f':
            // The bar flag is not checked, since any value is allowed there: all but an integer 0
            // keep the bar.
            if (n < 2) return unknown(tag, n);
            for (std::size_t i = 1; i <= 2; ++i)
                if (MathCheck c = check_math_node(arg(i)); !c) return c;
            return {};
        case '^':
        case '_':
            if (n != 2) return unknown(tag, n);
            for (std::size_t i = 1; i <= 2; ++i)
                if (MathCheck c = check_math_node(arg(i)); !c) return c;
            return {};
        case 'a':
            if (n != 2) return unknown(tag, n);
            if (!arg(1).is_string()) return word(tag, "text");
            return check_math_node(arg(2));
        case 'd':
            if (n != 3) return unknown(tag, n);
            if (!arg(1).is_string() || !arg(2).is_string()) return word(tag, "text");
            return check_math_node(arg(3));
        case 'L':
            if (n != 3) return unknown(tag, n);
            if (!arg(1).is_string()) return word(tag, "text");
            // A limit may be null, which means absent, but the argument must still be there.
            for (std::size_t i = 2; i <= 3; ++i)
                if (!arg(i).is_null())
                    if (MathCheck c = check_math_node(arg(i)); !c) return c;
            return {};
        case 'q':
            if (n < 1) return unknown(tag, n);
            if (MathCheck c = check_math_node(arg(1)); !c) return c;
            // An index that is given must be a node; unlike a limit, it cannot be null.
            if (n >= 2) return check_math_node(arg(2));
            return {};
        case 'm': {
            if (n < 3) return unknown(tag, n);
            if (!arg(1).is_array()) return word(tag, "rows");
            // Rows may be empty or differ in length, so matrix layout cannot assume a rectangle.
            for (const Value& row : arg(1).items()) {
                if (!row.is_array()) return word(tag, "row");
                for (const Value& cell : row.items())
                    if (MathCheck c = check_math_node(cell); !c) return c;
            }
            // The optional alignment after these is not checked; layout reads anything but a
            // string as centred.
            if (!arg(2).is_string() || !arg(3).is_string()) return word(tag, "text");
            return {};
        }
        default: return unknown(tag, n);
    }
}

}  // namespace qv::desktop
