// Metrics of text runs, row spacing and the size rules of formula layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "headless.h"
#include "math/math_layout.h"

using namespace qv::desktop;
using namespace qv::desktop::testing;

namespace {

// Absolute tolerance in layout units. The tests may add widths and gaps in another order than the
// layout does, so sums of floats can differ in their last bits.
constexpr float kTol = 1e-3f;

// Where a placed run's baseline lies in its box.
float baseline_of(const Placed& p) { return p.pos.y + p.run->baseline; }

// Expected positions are built from widths measured with the same fonts, so the row tests pin down
// the gaps alone and hard-code no glyph advance.
float width_of(const Headless& h, std::string_view text, MathStyle style, float size) {
    return text_fragment(h.fonts(), text, style, size, {}).width;
}

}  // namespace

// Ascent and descent follow from the kinds of characters in the text, not from glyph outlines, so
// they can be written down as fractions of the size. The width does depend on the font and is only
// compared with the width of the run.
TEST(TextFragment, MetricsComeFromCharacterClasses) {
    Headless h;
    struct Case {
        const char* node;
        float size;
        float ascent, descent;
        bool single;
    };
    // The fractions are 0.54 em of ascent for low letters and 0.74 em for tall ones, with 0.02 em
    // of descent or 0.22 em where something hangs below. At size 20, "x" gives 0.54 * 20 = 10.8
    // and 0.02 * 20 = 0.4, while "y" keeps the ascent and gets 0.22 * 20 = 4.4. One deep character
    // is enough to lower the whole text, as "xy" shows. The single flag is set only for an "i"
    // text of exactly one scalar value, so "3" and a bold "A" do not get it.
    const Case cases[] = {
        {R"j(["i", "x"])j", 20, 10.8f, 0.4f, true},
        {R"j(["i", "xy"])j", 20, 10.8f, 4.4f, false},
        {R"j(["i", "y"])j", 20, 10.8f, 4.4f, true},
        {R"j(["i", "d"])j", 20, 14.8f, 0.4f, true},
        {R"j(["i", ""])j", 20, 10.8f, 0.4f, false},
        {R"j(["i", "μ"])j", 20, 10.8f, 4.4f, true},  // one scalar, two bytes
        {R"j(["i", "x̄"])j", 20, 10.8f, 0.4f, false},  // x and a combining macron
        {R"j(["n", "3"])j", 20, 14.8f, 0.4f, false},
        {R"j(["k", "A"])j", 20, 14.8f, 0.4f, false},
        {R"j(["i", "Σ"])j", 10, 7.4f, 0.2f, true},  // uppercase Greek is tall
        {R"j(["r", "("])j", 21, 0.74f * 21, 0.22f * 21, false},
        {R"j(["o", "∑"])j", 21, 0.74f * 21, 0.02f * 21, false},
        {R"j(["p", ","])j", 21, 0.54f * 21, 0.22f * 21, false},
        {R"j(["t", "if"])j", 20, 0.74f * 18.8f, 0.02f * 18.8f, false},  // prose is set at 0.94 em
        {R"j(["t", "any"])j", 20, 0.54f * 18.8f, 0.22f * 18.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Size and base are equal here, so no rule for text below full size takes part.
        MathBox box = layout_formula(h.context(), node(c.node), MathSize{c.size, c.size, true});
        EXPECT_NEAR(box.ascent, c.ascent, kTol);
        EXPECT_NEAR(box.descent, c.descent, kTol);
        EXPECT_EQ(box.single_letter, c.single);
        auto t = texts(box);
        // An assertion rather than an expectation, because the checks below index t[0].
        ASSERT_EQ(t.size(), 1u);
        // The baseline lies on y = 0, the run's top near one em above it.
        EXPECT_NEAR(baseline_of(t[0]), 0.0f, kTol);
        // One em is the size: DejaVu's ascender is 0.928 em (ImGui rounds it per baked size).
        EXPECT_GT(-t[0].pos.y, 0.88f * t[0].run->size);
        EXPECT_LT(-t[0].pos.y, 1.0f * t[0].run->size);
        // A run carries two sizes: size is the em that the metrics are fractions of, and draw_size
        // is that em scaled by kLineHeightPerEm. Mixing them up would scale the glyphs but not the
        // box.
        EXPECT_FLOAT_EQ(t[0].run->draw_size, t[0].run->size * kLineHeightPerEm);
        EXPECT_NEAR(box.width, t[0].run->width, kTol);
    }
}

// One word is laid out under four tags, so differences come from the style alone. Fonts are
// compared with what pick returns for the same style and size; for prose that size is 0.94 * 20 =
// 18.8, not 20.
TEST(TextFragment, StylesPickTheirFamiliesAndSizes) {
    Headless h;
    MathBox t = layout_formula(h.context(), node(R"j(["t", "where"])j"), MathSize{20, 20, true});
    MathBox i = layout_formula(h.context(), node(R"j(["i", "where"])j"), MathSize{20, 20, true});
    MathBox k = layout_formula(h.context(), node(R"j(["k", "where"])j"), MathSize{20, 20, true});
    MathBox n = layout_formula(h.context(), node(R"j(["r", "where"])j"), MathSize{20, 20, true});
    EXPECT_FLOAT_EQ(texts(t)[0].run->size, 18.8f);
    EXPECT_EQ(texts(t)[0].run->font, h.fonts().pick(MathStyle::Prose, 18.8f));
    EXPECT_EQ(texts(i)[0].run->font, h.fonts().pick(MathStyle::MathIt, 20));
    EXPECT_EQ(texts(k)[0].run->font, h.fonts().pick(MathStyle::MathBf, 20));
    EXPECT_EQ(texts(n)[0].run->font, h.fonts().pick(MathStyle::Math, 20));
    // Without this, the four comparisons above would also pass if pick returned one font for
    // everything.
    EXPECT_NE(texts(i)[0].run->font, texts(n)[0].run->font);
    EXPECT_NE(k.width, n.width);  // bold is wider
    // The empty text has no glyph: its baseline sits 0.93 em below its top.
    MathBox e = text_fragment(h.fonts(), "", MathStyle::Math, 20, {});
    // An empty text still yields one run of zero width, so texts(e)[0] exists; at size 20 its top
    // lies at -18.6.
    EXPECT_FLOAT_EQ(texts(e)[0].pos.y, -0.93f * 20);
    EXPECT_EQ(e.width, 0.0f);
}

// Each row is checked by the left edge of one run and by the total width, so a gap placed on the
// wrong side shows up even when the width is right.
TEST(RowLayout, OperatorGaps) {
    Headless h;
    const float F = 21;
    const float x = width_of(h, "x", MathStyle::MathIt, F);
    const float minus = width_of(h, "−", MathStyle::Math, F);
    const float eq = width_of(h, "=", MathStyle::Math, F);
    const float paren = width_of(h, "(", MathStyle::Math, F);
    struct Case {
        const char* row;
        MathSize s;
        const char* text;  // the run whose left edge is checked
        // Counts from zero among the runs with this text: "x" with 1 is the second x of the row.
        int nth;
        float left;
        float width;  // of the row
    };
    // The fields are the current size, the base size and the display flag. The first two sizes
    // differ only in that flag, which must not change the gaps; 14.91 is 21 * 0.71, the size of a
    // first script.
    const MathSize full{F, F, true}, inline_full{F, F, false}, script{14.91f, F, false};
    // At size 21 a binary minus has 0.22 * 21 = 4.62 on each side, so it starts at x + 4.62 and
    // the row is 9.24 wider than its three runs. The zeros in the script row are not expectations:
    // its values are computed in the loop.
    const Case cases[] = {
        // Binary minus between operands: 0.22 em each side.
        {R"j(["g", [["i", "x"], ["o", "−"], ["i", "x"]]])j", full, "−", 0, x + 0.22f * F, 2 * x + minus + 0.44f * F},
        {R"j(["g", [["i", "x"], ["o", "−"], ["i", "x"]]])j", inline_full, "x", 1, x + minus + 0.44f * F,
         2 * x + minus + 0.44f * F},
        // Leading minus is unary: no gap.
        {R"j(["g", [["o", "−"], ["i", "x"]]])j", full, "x", 0, minus, minus + x},
        // After an opening bracket, after an operator, after punctuation, after a space: unary.
        {R"j(["g", [["r", "("], ["o", "−"], ["i", "x"]]])j", full, "−", 0, paren, paren + minus + x},
        {R"j(["g", [["i", "x"], ["o", "="], ["o", "−"], ["i", "x"]]])j", full, "x", 1, x + eq + 0.56f * F + minus,
         2 * x + eq + 0.56f * F + minus},
        {R"j(["g", [["s", 1], ["o", "−"], ["i", "x"]]])j", full, "x", 0, F + minus, F + minus + x},
        // "=" always 0.28 em each side, first in the row too.
        {R"j(["g", [["i", "x"], ["o", "="], ["i", "x"]]])j", full, "x", 1, x + eq + 0.56f * F, 2 * x + eq + 0.56f * F},
        {R"j(["g", [["o", "="], ["i", "x"]]])j", full, "=", 0, 0.28f * F, eq + 0.56f * F + x},
        // Below full size the gaps shrink to 0.6 (of the current size).
        {R"j(["g", [["i", "x"], ["o", "−"], ["i", "x"]]])j", script, "−", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MathBox box = layout_formula(h.context(), node(c.row), c.s);
        auto t = texts(box);
        const Placed* p = find_text(t, c.text, c.nth);
        // The pointer is null when the row has no such run, and the assertion ends the test before
        // it is dereferenced; the trace names the row at fault.
        ASSERT_NE(p, nullptr);
        if (c.s.size == F) {
            EXPECT_NEAR(p->pos.x, c.left, kTol);
            EXPECT_NEAR(box.width, c.width, kTol);
        } else {
            // The widths measured at the top hold for size 21 only, so the runs are measured again
            // at the script size. Each gap is 0.6 * 0.22 * 14.91, about 1.97, and the row holds
            // two of them.
            const float G = c.s.size;
            const float sx = width_of(h, "x", MathStyle::MathIt, G);
            const float sm = width_of(h, "−", MathStyle::Math, G);
            EXPECT_NEAR(p->pos.x, sx + 0.6f * 0.22f * G, kTol);
            EXPECT_NEAR(box.width, 2 * sx + sm + 2 * 0.6f * 0.22f * G, kTol);
        }
    }
    // "=" in a script row: 0.6 × 0.28 em.
    const MathSize s{10.5f, 21, false};
    // 10.5 is half of the base 21, the smallest size a script can reach from it. The gap before
    // "=" is then 0.6 * 0.28 * 10.5 = 1.764.
    MathBox box = layout_formula(h.context(), node(R"j(["g", [["i", "i"], ["o", "="], ["n", "1"]]])j"), s);
    auto t = texts(box);
    EXPECT_NEAR(find_text(t, "=")->pos.x, width_of(h, "i", MathStyle::MathIt, 10.5f) + 0.6f * 0.28f * 10.5f, kTol);
}

// A function name is an "r" text of at least two characters, all letters: "ln" is spaced, while
// "l" and "l2" are not. It gets 0.2 em, here 4 units, towards an operand on either side.
TEST(RowLayout, FunctionNameAndPunctuationGaps) {
    Headless h;
    const float F = 20;
    const MathSize s{F, F, true};
    const float ln = width_of(h, "ln", MathStyle::Math, F);
    const float x = width_of(h, "x", MathStyle::MathIt, F);
    const float comma = width_of(h, ",", MathStyle::Math, F);
    const float paren = width_of(h, "(", MathStyle::Math, F);
    const float close = width_of(h, ")", MathStyle::Math, F);
    struct Case {
        const char* row;
        const char* text;
        int nth;
        float left;
    };
    // Gaps do not pile up. After "=" the name adds nothing to the 0.56 em the operator already
    // takes, and a minus after a comma is unary, so only the comma's 0.17 em remains. A name also
    // keeps its gap before a scripted node, whose base x is the run that is checked.
    const Case cases[] = {
        {R"j(["g", [["r", "ln"], ["r", "("], ["i", "x"], ["r", ")"]]])j", "(", 0, ln},  // no gap before "("
        {R"j(["g", [["i", "x"], ["r", "ln"]]])j", "ln", 0, x + 0.2f * F},
        {R"j(["g", [["r", "ln"], ["i", "x"]]])j", "x", 0, ln + 0.2f * F},
        {R"j(["g", [["i", "x"], ["r", "ln"], ["i", "x"]]])j", "x", 1, x + 0.2f * F + ln + 0.2f * F},
        {R"j(["g", [["r", ")"], ["r", "ln"]]])j", "ln", 0, close + 0.2f * F},  // after a closing bracket
        {R"j(["g", [["r", "("], ["r", "ln"]]])j", "ln", 0, paren},
        {R"j(["g", [["r", "x"], ["r", "ln"]]])j", "ln", 0, width_of(h, "x", MathStyle::Math, F)},  // "r" is not spaced
        {R"j(["g", [["o", "="], ["r", "ln"]]])j", "ln", 0, width_of(h, "=", MathStyle::Math, F) + 0.56f * F},
        {R"j(["g", [["r", "l"], ["i", "x"]]])j", "x", 0, width_of(h, "l", MathStyle::Math, F)},  // one letter: not a name
        {R"j(["g", [["r", "l2"], ["i", "x"]]])j", "x", 0, width_of(h, "l2", MathStyle::Math, F)},
        {R"j(["g", [["r", "ln"], ["^", ["i", "x"], ["n", "2"]]]])j", "x", 0, ln + 0.2f * F},
        {R"j(["g", [["p", ","], ["i", "x"]]])j", "x", 0, comma + 0.17f * F},
        {R"j(["g", [["p", ","], ["o", "−"], ["i", "x"]]])j", "−", 0, comma + 0.17f * F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MathBox box = layout_formula(h.context(), node(c.row), s);
        const auto t = texts(box);
        const Placed* p = find_text(t, c.text, c.nth);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->pos.x, c.left, kTol);
    }
    // Punctuation gaps keep their em at script size.
    MathBox small = layout_formula(h.context(), node(R"j(["g", [["p", ","], ["i", "x"]]])j"), MathSize{10.5f, 21, false});
    // The gap is 0.17 * 10.5 = 1.785, without the factor of 0.6 that operators get at this size.
    EXPECT_NEAR(find_text(texts(small), "x")->pos.x, width_of(h, ",", MathStyle::Math, 10.5f) + 0.17f * 10.5f, kTol);
}

// Boxes without ink still matter to a row through their width, and input that is no node must
// neither fail nor take up room.
TEST(RowLayout, EmptyGroupsSpacesAndMetrics) {
    Headless h;
    const MathSize s{21, 21, true};
    MathBox empty = layout_formula(h.context(), node(R"j(["g", []])j"), s);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_EQ(empty.ascent, 0.0f);
    EXPECT_EQ(empty.descent, 0.0f);
    MathBox space = layout_formula(h.context(), node(R"j(["s", 1.0])j"), s);
    EXPECT_TRUE(space.items.empty());
    EXPECT_FLOAT_EQ(space.width, 21.0f);
    // A negative space keeps its sign, -0.5 * 21 = -10.5, and is not clamped to zero.
    MathBox neg = layout_formula(h.context(), node(R"j(["s", -0.5])j"), s);
    EXPECT_FLOAT_EQ(neg.width, -10.5f);
    // Not nodes: empty boxes, skipped in rows.
    EXPECT_TRUE(layout_formula(h.context(), node("[1, 2]"), s).items.empty());
    // This one has the shape of a node but an unknown tag. Layout answers with an empty box and
    // reports nothing; messages come from can_typeset.
    EXPECT_TRUE(layout_formula(h.context(), node(R"j(["zz", 1])j"), s).items.empty());
    // The bare 5 and "x" are dropped, leaving "y" and "1". The ascent comes from the digit and the
    // descent from the letter, so the extremes are taken separately over the children.
    MathBox row = layout_formula(h.context(), node(R"j(["g", [5, ["i", "y"], "x", ["n", "1"]]])j"), s);
    EXPECT_EQ(texts(row).size(), 2u);
    EXPECT_NEAR(row.ascent, 0.74f * 21, kTol);  // the tallest child
    EXPECT_NEAR(row.descent, 0.22f * 21, kTol);  // the deepest child
    EXPECT_FALSE(row.single_letter);
    // A group does not pass the flag on, even when its only child is a single letter.
    EXPECT_FALSE(layout_formula(h.context(), node(R"j(["g", [["i", "x"]]])j"), s).single_letter);
}

// The offset is added to the coordinates of each kind of item, and y grows downwards. Moving by -3
// lifts the fragment: its ascent becomes 4 + 3 = 7 and beats 1, while its descent becomes 2 - 3 =
// -1 and loses to 1.
TEST(PushFragment, MovesItemsAndGrowsMetrics) {
    MathBox target;
    target.width = 3;
    target.ascent = 1;
    target.descent = 1;
    MathBox b;
    b.ascent = 4;
    b.descent = 2;
    b.width = 9;
    b.items.push_back(MathRect{{0, 0}, {1, 1}});
    b.items.push_back(MathPolyline{{{1, 2}, {3, 4}}, 1});
    b.items.push_back(MathDot{{5, 5}, 1});
    b.items.push_back(MathRing{{6, 6}, 1, 1});
    push_fragment(target, b, 10, -3);
    EXPECT_EQ(target.width, 3.0f);  // the caller's
    EXPECT_EQ(target.ascent, 7.0f);
    EXPECT_EQ(target.descent, 1.0f);
    ASSERT_EQ(target.items.size(), 4u);
    // std::get throws if the variant holds another kind, so these lines also check that the items
    // arrive in the order they were pushed.
    EXPECT_EQ(std::get<MathRect>(target.items[0]).max, (MathPoint{11, -2}));
    EXPECT_EQ(std::get<MathPolyline>(target.items[1]).points[1], (MathPoint{13, 1}));
    EXPECT_EQ(std::get<MathDot>(target.items[2]).centre, (MathPoint{15, 2}));
    EXPECT_EQ(std::get<MathRing>(target.items[3]).centre, (MathPoint{16, 3}));
    // A NaN extent keeps the target's value.
    MathBox nan;
    // A comparison with NaN is false, so the result of a plain std::max would depend on the order
    // of its arguments. Once in the metrics, a NaN would spread to the enclosing boxes.
    nan.ascent = std::nanf("");
    nan.descent = std::nanf("");
    push_fragment(target, nan, 0, 0);
    EXPECT_EQ(target.ascent, 7.0f);
    EXPECT_EQ(target.descent, 1.0f);
}

// A script is 0.71 of the current size but at least half the base. From 21 the steps are 14.91,
// then about 10.59, then 10.5 from there on, since 10.59 * 0.71 is below the floor. A base of NaN
// removes the floor: 10 gives 7.1.
TEST(SizeRules, ScriptsShrinkButNotBelowHalfTheBase) {
    EXPECT_FLOAT_EQ(script_size({21, 21, true}), 21 * 0.71f);
    EXPECT_FLOAT_EQ(script_size({14.91f, 21, false}), 14.91f * 0.71f);
    EXPECT_FLOAT_EQ(script_size({14.0f, 21, false}), 10.5f);
    EXPECT_FLOAT_EQ(script_size({10.5f, 21, false}), 10.5f);
    EXPECT_FLOAT_EQ(script_size({10, std::nanf(""), false}), 7.1f);
    // The base is carried along unchanged, so that the floor of deeper scripts is still measured
    // from the outermost size.
    MathSize small = small_size({21, 21, true});
    EXPECT_FALSE(small.display);
    EXPECT_EQ(small.base, 21.0f);
}

// The tree is checked first and laid out only if that succeeds, so an error is either the message
// for a malformed node or the measured size, written as width x ascent+descent.
TEST(CanTypeset, ChecksThenMeasures) {
    Headless h;
    struct Case {
        const char* node;
        float size;
        const char* error;
    };
    // 1e300 is a finite double and passes the check of the node; it becomes infinite only as a
    // float width, which the measurement then refuses.
    const Case cases[] = {
        {R"j(["g", []])j", 21, "empty or not finite: 0 x 0+0"},
        {R"j(["s", 0])j", 21, "empty or not finite: 0 x 0+0"},
        {R"j(["s", -1])j", 21, "empty or not finite: -21 x 0+0"},
        {R"j(["s", 1e300])j", 21, "empty or not finite: inf x 0+0"},
        {R"j(["i"])j", 21, "i: text"},
        {R"j(["g", [["i", "x"], ["o"]]])j", 15.5f, "o: text"},
        {R"j(7)j", 21, "not a node: 7"},
    };
    for (const Case& c : cases) {
        TypesetCheck r = can_typeset(h.fonts(), node(c.node), c.size);
        EXPECT_EQ(r.error, c.error) << c.node;
    }
    // A zero height is accepted as long as the width is positive.
    TypesetCheck half = can_typeset(h.fonts(), node(R"j(["s", 0.5])j"), 21);
    ASSERT_TRUE(half.ok()) << half.error;
    EXPECT_FLOAT_EQ(half.width, 10.5f);
    EXPECT_EQ(half.ascent, 0.0f);
    EXPECT_EQ(half.descent, 0.0f);
    TypesetCheck z = can_typeset(
        h.fonts(),
        node(R"j(["g", [["i", "z"], ["o", "="], ["f", ["g", [["i", "x"], ["o", "−"], ["i", "μ"]]], ["g", [["i", "σ"]]]]]])j"),
        21);
    ASSERT_TRUE(z.ok()) << z.error;
    // Loose bounds, because the widths depend on the font. A single run at 21 has an ascent of at
    // most 0.74 * 21 = 15.54 and a descent of 4.62, so the two height bounds are met only if the
    // fraction is really stacked.
    EXPECT_GT(z.width, 60.0f);
    EXPECT_GT(z.ascent, 21.0f);
    EXPECT_GT(z.descent, 8.0f);
}

// The text is the shortest that reads back as the same float. Printed through a double, 0.1f would
// show the digits of its rounding error.
TEST(FloatText, ShortestRoundTrip) {
    EXPECT_EQ(float_text(0.0f), "0");
    EXPECT_EQ(float_text(12.5f), "12.5");
    EXPECT_EQ(float_text(0.1f), "0.1");
    EXPECT_EQ(float_text(21 * 0.71f), "14.91");
    EXPECT_EQ(float_text(std::nanf("")), "NaN");
    EXPECT_EQ(float_text(INFINITY), "inf");
    EXPECT_EQ(float_text(-INFINITY), "-inf");
}

TEST(PaintFormula, DrawsEveryKindAndSkipsNonFiniteItems) {
    Headless h;
    // ImGui hands out a window draw list only inside a frame, so the test opens a frame and a
    // window and closes both at the end.
    ImGui::NewFrame();
    ImGui::Begin("paint");
    ImDrawList* dl = ImGui::GetWindowDrawList();
    MathBox box = layout_formula(h.context(), node(R"j(["i", "x"])j"), MathSize{21, 21, true});
    box.items.push_back(MathRect{{0, 0}, {5, 1}});
    box.items.push_back(MathPolyline{{{0, 0}, {5, 5}, {9, 0}}, 1.5f});
    box.items.push_back(MathDot{{3, 3}, 1.2f});
    box.items.push_back(MathRing{{3, 3}, 2, 0.8f});
    const int before = dl->VtxBuffer.Size;
    paint_formula(dl, box.items, {0, 0, 0, 255}, {50, 50});
    const int drawn = dl->VtxBuffer.Size - before;
    // Only a lower bound, since the number of vertices ImGui makes for lines and circles depends
    // on its antialiasing and tessellation settings.
    EXPECT_GT(drawn, 20);
    // The same items with a point at infinity or a zero stroke add nothing more.
    MathBox bad;
    bad.items.push_back(MathRect{{0, 0}, {INFINITY, 1}});
    bad.items.push_back(MathPolyline{{{0, 0}, {std::nanf(""), 5}}, 1.5f});
    bad.items.push_back(MathPolyline{{{0, 0}, {5, 5}}, 0.0f});
    bad.items.push_back(MathDot{{3, 3}, 0});
    bad.items.push_back(MathText{std::make_shared<TextRun>(), {0, 0}});
    // Counted after the good items, so the equality below demands that a refused item adds no
    // vertex at all, not even for its finite points.
    const int mid = dl->VtxBuffer.Size;
    paint_formula(dl, bad.items, {0, 0, 0, 255}, {50, 50});
    EXPECT_EQ(dl->VtxBuffer.Size, mid);
    ImGui::End();
    ImGui::Render();
}

// Every formula and condition tree of the shipped capability files passes
// validation and lays out to a finite, non-empty box.
TEST(ShippedFormulas, ValidateAndTypeset) {
    namespace fs = std::filesystem;
    // The path climbs three levels from the test data directory to reach data/capabilities.
    const fs::path root = fs::path(QV_TEST_DATA) / ".." / ".." / ".." / "data" / "capabilities";
    // The directory iterator throws on a missing directory; this ends the test with the path in
    // the message instead.
    ASSERT_TRUE(fs::is_directory(root)) << root;
    Headless h;
    int trees = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode keeps the bytes as they are stored, without newline translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto doc = qv::json::parse(text);
        ASSERT_TRUE(doc.ok()) << entry.path();
        const qv::json::Value& cap = doc.value();
        SCOPED_TRACE(entry.path().filename().string());
        // A missing or null "math" is allowed and is not counted as a tree.
        if (const qv::json::Value* math = cap.find("math"); math && !math->is_null()) {
            TypesetCheck r = can_typeset(h.fonts(), *math, 21.0f);
            EXPECT_TRUE(r.ok()) << r.error;
            ++trees;
        }
        if (const qv::json::Value* conds = cap.find("cond_math"))
            for (const qv::json::Value& c : conds->items()) {
                // Null entries in the list are permitted and skipped; the others are measured at
                // 15.5 instead of 21.
                if (c.is_null()) continue;
                TypesetCheck r = can_typeset(h.fonts(), c, 15.5f);
                EXPECT_TRUE(r.ok()) << r.error;
                ++trees;
            }
    }
    // Guards against passing without having checked anything, for instance when the directory
    // holds no .json file.
    EXPECT_GT(trees, 0);
}
