// Geometry of fractions, roots, delimiters, large operators, scripts,
// accents and matrices on small trees.
#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "math/math_constructs.h"

using namespace qv::desktop;
using namespace qv::desktop::testing;

namespace {

constexpr float kTol = 2e-3f;
// The em size behind the expected values, so 0.055 em is 1.155 and 0.3 em is 6.3.
constexpr float F = 21.0f;
// The two sizes differ only in the display flag, so any difference between their layouts comes
// from that flag.
const MathSize kDisplay{F, F, true};
const MathSize kInline{F, F, false};

class Constructs : public ::testing::Test {
protected:
    // gtest calls this pair once around the whole suite, so every test shares one context and one
    // set of fonts and must leave both unchanged.
    static void SetUpTestSuite() { headless_ = new Headless; }
    static void TearDownTestSuite() {
        delete headless_;
        headless_ = nullptr;
    }
    // Parses the tree and lays it out with the shared fonts. Display style is the default, so
    // tests of inline behaviour must pass kInline.
    MathBox lay(std::string_view tree, MathSize s = kDisplay) const {
        return layout_formula(headless_->context(), node(tree), s);
    }
    // Measures a run with the same fonts as the layout, so expected widths follow the font instead
    // of being written in as numbers.
    MathBox text(std::string_view t, MathStyle style, float size) const {
        return text_fragment(headless_->fonts(), t, style, size, {});
    }
    static Headless* headless_;
};
Headless* Constructs::headless_ = nullptr;

// Turns a run's top edge into its baseline. Y grows downwards and the formula's own baseline is y
// = 0, so a raised part has a negative result.
float baseline_of(const Placed& p) { return p.pos.y + p.run->baseline; }

}  // namespace

TEST_F(Constructs, FractionInDisplayStyle) {
    MathBox box = lay(R"j(["f", ["n", "1"], ["i", "n"]])j");
    const float one = text("1", MathStyle::Math, F).width, n = text("n", MathStyle::MathIt, F).width;
    // With F = 21 the rule is t = 1.155 thick and h is half of that. The gap g between rule and
    // part is 3.36, and p = 2.52 is the side padding in total per side.
    const float t = 0.055f * F, h = t / 2, g = 0.16f * F, p = 0.12f * F;
    const float W = 2 * p + std::max(one, n);
    EXPECT_NEAR(box.width, W, kTol);
    auto rects = items_of<MathRect>(box);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0]->max.y - rects[0]->min.y, 1.155f, kTol);
    // The rule starts at half the padding, 1.26 from the edge, so it overhangs the wider part by
    // 1.26 on both sides without touching a neighbour.
    EXPECT_NEAR(rects[0]->min.x, p / 2, kTol);
    EXPECT_NEAR(rects[0]->max.x, W - p / 2, kTol);
    EXPECT_NEAR((rects[0]->min.y + rects[0]->max.y) / 2, -0.3f * F, kTol);  // on the axis
    auto tx = texts(box);
    const Placed* num = find_text(tx, "1");
    const Placed* den = find_text(tx, "n");
    EXPECT_FLOAT_EQ(num->run->size, F);  // display style keeps the parts at full size
    EXPECT_FLOAT_EQ(den->run->size, F);
    EXPECT_NEAR(num->pos.x, (W - one) / 2, kTol);
    EXPECT_NEAR(den->pos.x, (W - n) / 2, kTol);
    // The numerator's descent (0.02 em) rests on the gap: 6.3 + 0.5775 + 3.36 + 0.42 = 10.66 above
    // the baseline. The denominator hangs by its ascent instead: -6.3 + 0.5775 + 3.36 + 11.34 =
    // 8.98 below it.
    EXPECT_NEAR(baseline_of(*num), -(0.3f * F + h + g + 0.02f * F), kTol);
    EXPECT_NEAR(baseline_of(*den), -0.3f * F + h + g + 0.54f * F, kTol);
    // The box ends at the outer edges of the parts: the digit's 0.74 em ascent on top of 10.66
    // gives 26.20, and the 0.02 em descent of "n" gives 9.40 below.
    EXPECT_NEAR(box.ascent, 0.3f * F + h + g + 0.02f * F + 0.74f * F, kTol);
    EXPECT_NEAR(box.descent, -0.3f * F + h + g + 0.54f * F + 0.02f * F, kTol);
}

TEST_F(Constructs, FractionOutsideDisplayStyleUsesScriptSize) {
    MathBox box = lay(R"j(["f", ["n", "1"], ["i", "n"]])j", kInline);
    // One script step is 0.71 of the size with a floor at half the base: max(14.91, 10.5) = 14.91.
    const float S = std::max(F * 0.71f, F / 2);
    auto tx = texts(box);
    EXPECT_FLOAT_EQ(find_text(tx, "1")->run->size, S);
    EXPECT_FLOAT_EQ(find_text(tx, "n")->run->size, S);
    // Outside display style the gap narrows from 0.16 em to 0.10 em, but it and the axis height
    // still scale with F, not S. Only the part's own descent uses S.
    const float h = 1.155f / 2, g = 0.10f * F;
    EXPECT_NEAR(baseline_of(*find_text(tx, "1")), -(0.3f * F + h + g + 0.02f * S), kTol);
    // Nested: a fraction in the numerator of a display fraction is at script size.
    MathBox nested = lay(R"j(["f", ["f", ["n", "1"], ["n", "2"]], ["n", "3"]])j");
    // The outer parts keep size F but lose display style, so the inner fraction is laid out like
    // an inline one and its digits drop to S while "3" stays at F.
    auto nt = texts(nested);
    EXPECT_FLOAT_EQ(find_text(nt, "1")->run->size, S);
    EXPECT_FLOAT_EQ(find_text(nt, "3")->run->size, F);
    // A thin rule never falls below one pixel.
    MathBox small = lay(R"j(["f", ["n", "1"], ["n", "2"]])j", MathSize{10, 10, true});
    auto r = items_of<MathRect>(small);
    ASSERT_EQ(r.size(), 1u);
    // 0.055 * 10 would be 0.55, so the one-pixel minimum applies here.
    EXPECT_NEAR(r[0]->max.y - r[0]->min.y, 1.0f, kTol);
}

TEST_F(Constructs, FractionBarFlag) {
    struct Case {
        const char* tree;
        std::size_t rects;
    };
    // Only an integer zero in fourth place removes the bar, and -0 counts as one. Zeros spelled as
    // reals, strings, null and false all leave the bar in place, so a general "is it falsy" test
    // would break these cases.
    const Case cases[] = {
        {R"j(["f", ["n", "1"], ["n", "2"]])j", 1},      {R"j(["f", ["n", "1"], ["n", "2"], 1])j", 1},
        {R"j(["f", ["n", "1"], ["n", "2"], 0])j", 0},   {R"j(["f", ["n", "1"], ["n", "2"], -0])j", 0},
        {R"j(["f", ["n", "1"], ["n", "2"], 0.0])j", 1}, {R"j(["f", ["n", "1"], ["n", "2"], 0e0])j", 1},
        {R"j(["f", ["n", "1"], ["n", "2"], "0"])j", 1}, {R"j(["f", ["n", "1"], ["n", "2"], null])j", 1},
        {R"j(["f", ["n", "1"], ["n", "2"], false])j", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(items_of<MathRect>(lay(c.tree)).size(), c.rects) << c.tree;
}

TEST_F(Constructs, SquareRootAndIndexedRoot) {
    MathBox box = lay(R"j(["q", ["i", "x"]])j");
    const float x = text("x", MathStyle::MathIt, F).width;
    // The sign's size follows the radicand: "x" rises 0.54 em and falls 0.02 em, and with
    // clearances of 0.16 and 0.04 em this gives top = 14.7 and bottom = 1.26. The sign itself is w
    // = 13.02 wide.
    const float w = 0.62f * F, top = 0.54f * F + 0.16f * F, bottom = 0.02f * F + 0.04f * F;
    const float stroke = 0.06f * F;
    ASSERT_EQ(box.items.size(), 2u);
    const auto& sign = std::get<MathPolyline>(box.items[0]);  // the sign comes before the radicand
    // One stroke draws both the sign and the bar: a short rise, down to the bottom at 0.48 w, up
    // to the top at w, then right along the bar to 0.1 em past the radicand's width.
    const MathPoint expect[] = {{0, -0.3f * top}, {0.18f * w, -0.4f * top}, {0.48f * w, bottom}, {w, -top},
                                {w + x + 0.1f * F, -top}};
    ASSERT_EQ(sign.points.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(sign.points[i].x, expect[i].x, kTol) << i;
        EXPECT_NEAR(sign.points[i].y, expect[i].y, kTol) << i;
    }
    EXPECT_NEAR(sign.stroke, stroke, kTol);
    // The radicand starts 0.05 em after the sign, and the box runs 0.06 em beyond the end of the
    // bar.
    EXPECT_NEAR(texts(box)[0].pos.x, w + 0.05f * F, kTol);
    EXPECT_NEAR(box.width, w + x + 0.16f * F, kTol);
    // The bar is centred on -top, so a whole stroke width above it leaves room for its upper half:
    // 14.7 + 1.26 = 15.96.
    EXPECT_NEAR(box.ascent, top + stroke, kTol);
    EXPECT_NEAR(box.descent, bottom, kTol);

    MathBox idx = lay(R"j(["q", ["i", "x"], ["n", "3"]])j");
    // The index is two script steps down: 14.91 * 0.71 = 10.59, just above the floor of 10.5.
    const float S2 = std::max(std::max(F * 0.71f, F / 2) * 0.71f, F / 2);
    auto tx = texts(idx);
    ASSERT_EQ(tx.size(), 2u);
    EXPECT_EQ(tx[0].run->text, "3");  // index first
    EXPECT_FLOAT_EQ(tx[0].run->size, S2);
    EXPECT_NEAR(tx[0].pos.x, 0, kTol);
    // The index hangs from the sign's height, not its own: 2.1 + 0.15 * 14.7 + its 0.02 em descent
    // puts the baseline at about -4.52.
    EXPECT_NEAR(baseline_of(tx[0]), -(0.1f * F + 0.15f * top + 0.02f * S2), kTol);
    // The index may overlap the first 0.35 w = 4.56 of the sign. Only the excess moves the sign,
    // and a narrower index moves nothing, hence the floor at zero.
    const float sigma = std::max(tx[0].run->width - 0.35f * w, 0.0f);
    EXPECT_NEAR(std::get<MathPolyline>(idx.items[1]).points[0].x, sigma, kTol);
    EXPECT_NEAR(idx.width, sigma + w + x + 0.16f * F, kTol);
    // A wide index pushes the sign right.
    MathBox wide = lay(R"j(["q", ["i", "x"], ["n", "12345"]])j");
    // No floor at zero is needed here: the assertion below proves the excess is positive, so this
    // case really exercises the shift.
    float wide_sigma = texts(wide)[0].run->width - 0.35f * w;
    ASSERT_GT(wide_sigma, 0);
    EXPECT_NEAR(std::get<MathPolyline>(wide.items[1]).points[0].x, wide_sigma, kTol);
}

TEST_F(Constructs, DelimitersStretchOnlyAroundTallBodies) {
    // One letter (ascent 11.34, descent 0.42) does not stretch: text runs, 0.84 gaps.
    MathBox small = lay(R"j(["d", "(", ")", ["i", "x"]])j");
    EXPECT_TRUE(items_of<MathPolyline>(small).empty());
    auto tx = texts(small);
    ASSERT_EQ(tx.size(), 3u);
    const float paren = text("(", MathStyle::Math, F).width, x = text("x", MathStyle::MathIt, F).width;
    const float close = text(")", MathStyle::Math, F).width;
    EXPECT_NEAR(tx[1].pos.x, paren + 0.84f, kTol);
    EXPECT_NEAR(tx[2].pos.x, paren + 0.84f + x + 0.84f, kTol);
    EXPECT_NEAR(small.width, paren + x + close + 1.68f, kTol);
    // The height comes from the parentheses, which reach 0.74 em up and 0.22 em down, since "x" is
    // shorter both ways.
    EXPECT_NEAR(small.ascent, 0.74f * F, kTol);
    EXPECT_NEAR(small.descent, 0.22f * F, kTol);

    // A fraction is taller than 1.15 em: 17-point strokes reaching 0.08 em beyond the body.
    MathBox frac = lay(R"j(["f", ["i", "a"], ["i", "b"]])j");
    // Checks that the fraction really passes the stretch threshold of 24.15. Otherwise the
    // polyline checks below would test the wrong branch.
    ASSERT_GT(frac.ascent + frac.descent, 1.15f * F);
    MathBox tall = lay(R"j(["d", "(", ")", ["f", ["i", "a"], ["i", "b"]]])j");
    auto lines = items_of<MathPolyline>(tall);
    ASSERT_EQ(lines.size(), 2u);
    // The strokes never get shorter than a text parenthesis: the body's extents are raised to 0.74
    // and 0.22 em before the 0.08 em overshoot is added.
    const float A = std::max(frac.ascent, 0.74f * F) + 0.08f * F;
    const float E = std::max(frac.descent, 0.22f * F) + 0.08f * F;
    const float W = 0.45f * F;
    for (const MathPolyline* l : lines) {
        ASSERT_EQ(l->points.size(), 17u);
        EXPECT_NEAR(l->points.front().y, -A, kTol);
        EXPECT_NEAR(l->points.back().y, E, kTol);
        EXPECT_NEAR(l->stroke, std::max(0.075f * F, 1.3f), kTol);
    }
    // "(" bulges left, ")" right; the body sits 0.1 em after the opening stroke.
    EXPECT_NEAR(lines[0]->points[8].x, 0.25f * W, kTol);
    // Of 17 points, index 8 is the middle. The opening stroke is at 0.25 W there and at 0.7 W at
    // its ends, and the closing one mirrors it, so its middle is at 0.75 W from its own left edge.
    EXPECT_NEAR(lines[0]->points[0].x, 0.7f * W, kTol);
    EXPECT_NEAR(lines[1]->points[8].x, W + 0.1f * F + frac.width + 0.1f * F + 0.75f * W, kTol);
    // Both stretched glyphs have the fixed width W, however tall the body is, and a 0.1 em gap
    // lies on each side of the body.
    EXPECT_NEAR(tall.width, W + 0.2f * F + frac.width + W, kTol);
    EXPECT_NEAR(tall.ascent, A, kTol);
    EXPECT_NEAR(tall.descent, E, kTol);

    // An empty side is a 0.05 em space.
    MathBox abs = lay(R"j(["d", "", "|", ["i", "x"]])j");
    auto at = texts(abs);
    ASSERT_EQ(at.size(), 2u);
    // The usual 0.04 em gap still follows the empty side: 1.05 + 0.84 = 1.89 before the body. No
    // text run is made for the empty delimiter.
    EXPECT_NEAR(at[0].pos.x, 0.05f * F + 0.04f * F, kTol);
    EXPECT_EQ(at[1].run->text, "|");
}

TEST_F(Constructs, DelimiterGlyphShapes) {
    const MathContext ctx = headless_->context();
    // The heights are passed straight to delimiter_glyph, so these shapes are tested without the
    // stretch decision of the "d" node.
    const float a = 30, d = 10, W = 0.45f * F;
    struct Case {
        const char* text;
        std::size_t lines;
        std::size_t points;        // of the first polyline
        MathPoint first, last;  // x as fractions of W
    };
    // Left and right forms mirror each other: x becomes 1 - x, so 0.8 pairs with 0.2 and 0.35 with
    // 0.65. Strokes run from top to bottom, so first is at -a and last at d. Curves of 17 and 49
    // points have an exact middle point, at index 8 and 24.
    const Case cases[] = {
        {"[", 1, 4, {0.8f, -a}, {0.8f, d}},   {"]", 1, 4, {0.2f, -a}, {0.2f, d}},
        {"⌈", 1, 3, {0.8f, -a}, {0.35f, d}},  {"⌊", 1, 3, {0.35f, -a}, {0.8f, d}},
        {"⌉", 1, 3, {0.2f, -a}, {0.65f, d}},  {"⌋", 1, 3, {0.65f, -a}, {0.2f, d}},
        {"|", 1, 2, {0.5f, -a}, {0.5f, d}},   {"‖", 2, 2, {0.35f, -a}, {0.35f, d}},
        {"⟨", 1, 3, {0.8f, -a}, {0.8f, d}},   {"⟩", 1, 3, {0.2f, -a}, {0.2f, d}},
        {"(", 1, 17, {0.7f, -a}, {0.7f, d}},  {")", 1, 17, {0.3f, -a}, {0.3f, d}},
        {"{", 1, 49, {0.82f, -a}, {0.82f, d}}, {"}", 1, 49, {0.18f, -a}, {0.18f, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MathBox g = delimiter_glyph(ctx, c.text, a, d, F, {});
        EXPECT_NEAR(g.width, W, kTol);
        // Compared exactly, because the requested heights must come back as the box's metrics
        // without any rounding or added stroke width.
        EXPECT_EQ(g.ascent, a);
        EXPECT_EQ(g.descent, d);
        auto lines = items_of<MathPolyline>(g);
        ASSERT_EQ(lines.size(), c.lines);
        ASSERT_EQ(lines[0]->points.size(), c.points);
        EXPECT_NEAR(lines[0]->points.front().x, c.first.x * W, kTol);
        EXPECT_NEAR(lines[0]->points.front().y, c.first.y, kTol);
        EXPECT_NEAR(lines[0]->points.back().x, c.last.x * W, kTol);
        EXPECT_NEAR(lines[0]->points.back().y, c.last.y, kTol);
    }
    // Angle brackets point at the middle m = (d - a) / 2; braces curl there.
    EXPECT_NEAR(items_of<MathPolyline>(delimiter_glyph(ctx, "⟨", a, d, F, {}))[0]->points[1].y, (d - a) / 2, kTol);
    // The box needs a name because items_of returns pointers into it, and brace is used over
    // several statements. The temporary above is fine only because it lives to the end of its full
    // expression.
    const MathBox brace_box = delimiter_glyph(ctx, "{", a, d, F, {});
    auto brace = items_of<MathPolyline>(brace_box)[0];
    // With a = 30 and d = 10 the middle is at y = -10, where the tip reaches out to 0.08 W = 0.76.
    EXPECT_NEAR(brace->points[24].x, 0.08f * W, kTol);  // the middle point, y = m
    EXPECT_NEAR(brace->points[24].y, (d - a) / 2, kTol);
    EXPECT_NEAR(brace->points[12].x, 0.45f * W, kTol);  // tau = 1/2: the straight part
    float leftmost = W;
    for (MathPoint p : brace->points) leftmost = std::min(leftmost, p.x);
    // The tip must be the leftmost point of the whole brace. A curve that overshoots it would
    // stick out towards the edge of the box.
    EXPECT_GE(leftmost, 0.08f * W - kTol);
    // Other texts are set as text with their own metrics.
    MathBox other = delimiter_glyph(ctx, "⟦", a, d, F, {});
    EXPECT_TRUE(items_of<MathPolyline>(other).empty());
    ASSERT_EQ(texts(other).size(), 1u);
    // The requested height of 30 is ignored here: the ascent is the font's 0.54 em = 11.34.
    EXPECT_NEAR(other.ascent, 0.54f * F, kTol);
    MathBox none = delimiter_glyph(ctx, "", a, d, F, {});
    // The glyph for an empty side has no width of its own. The 0.05 em space seen around a body is
    // added by the "d" layout.
    EXPECT_EQ(none.width, 0.0f);
}

TEST_F(Constructs, LargeOperatorLimits) {
    const float S = F * 0.71f;
    // The lower limit comes first and the upper second. The lower one is a row of several runs, so
    // its width differs from that of its first run.
    const char* sum = R"j(["L", "∑", ["g", [["i", "i"], ["o", "="], ["n", "1"]]], ["i", "n"]])j";
    // Display: centred above and below with 0.12 em gaps.
    {
        MathBox box = lay(sum);
        auto tx = texts(box);
        const Placed* sym = find_text(tx, "∑");
        ASSERT_NE(sym, nullptr);
        const float k = 1.45f * F;
        EXPECT_FLOAT_EQ(sym->run->size, k);
        // delta moves the symbol so that its middle lies on the axis. With k = 30.45, a = 23.45
        // and e = 7.61, half the difference is 7.92, less 6.3 gives a baseline 1.62 below zero.
        const float a = 0.77f * k, e = 0.25f * k, delta = (a - e) / 2 - 0.3f * F;
        EXPECT_NEAR(baseline_of(*sym), delta, kTol);
        // The extents are restated from the formula's baseline, since the limits are stacked
        // against the moved symbol: sa = 21.83 and sd = 9.23.
        const float sa = a - delta, sd = e + delta;
        const Placed* up = find_text(tx, "n");
        const Placed* lo = find_text(tx, "i");
        EXPECT_FLOAT_EQ(up->run->size, S);
        EXPECT_NEAR(baseline_of(*up), -(sa + 0.12f * F + 0.02f * S), kTol);
        EXPECT_NEAR(baseline_of(*lo), sd + 0.12f * F + 0.74f * S, kTol);  // the row holds the digit 1
        // The row is laid out alone at the limits' size to get its width. Adding up run widths
        // would miss any space the row puts around "=".
        const float lower_w = layout_formula(headless_->context(), node(R"j(["g", [["i", "i"], ["o", "="], ["n", "1"]]])j"),
                                             small_size(kDisplay))
                                  .width;
        // The widest of the three sets the width and the others are centred in it, so a wide limit
        // makes the symbol itself start further right.
        const float W = std::max({sym->run->width, lower_w, up->run->width});
        EXPECT_NEAR(sym->pos.x, (W - sym->run->width) / 2, kTol);
        EXPECT_NEAR(up->pos.x, (W - up->run->width) / 2, kTol);
        // "i" is the first run of the lower row, so its x is the left edge of the whole row.
        EXPECT_NEAR(lo->pos.x, (W - lower_w) / 2, kTol);
        EXPECT_NEAR(box.width, W + 0.1f * F, kTol);
    }
    // Inline: the symbol at 1.1 and the limits at the side.
    {
        MathBox box = lay(sum, kInline);
        auto tx = texts(box);
        const Placed* sym = find_text(tx, "∑");
        const float k = 1.1f * F;
        EXPECT_FLOAT_EQ(sym->run->size, k);
        // At k = 23.1 the same centring gives delta = -0.29, so the inline symbol is raised
        // slightly instead of lowered.
        const float a = 0.77f * k, e = 0.25f * k, delta = (a - e) / 2 - 0.3f * F;
        const float sa = a - delta, sd = e + delta;
        const float sw = sym->run->width;
        const Placed* up = find_text(tx, "n");
        const Placed* lo = find_text(tx, "i");
        // Only the upper limit gets the 0.04 em gap. The lower one starts right at the symbol's
        // edge.
        EXPECT_NEAR(up->pos.x, sw + 0.04f * F, kTol);
        // The side limits tuck into the symbol's height: 18.08 - 7.35 + 0.30 puts the upper
        // baseline at -11.03. The lower limit's top is pulled up too, with only half its ascent
        // counted: 5.48 - 2.1 + 5.52 = 8.90.
        EXPECT_NEAR(baseline_of(*up), -(sa - 0.35f * F + std::min(0.02f * S, 0.1f * F)), kTol);
        EXPECT_NEAR(lo->pos.x, sw, kTol);
        EXPECT_NEAR(baseline_of(*lo), sd - 0.1f * F + 0.5f * 0.74f * S, kTol);
    }
    // Integrals: always at the side, enlarged 1.75 in display, the lower limit pulled left.
    {
        MathBox box = lay(R"j(["L", "∫", ["n", "0"], ["n", "1"]])j");
        auto tx = texts(box);
        const Placed* sym = find_text(tx, "∫");
        EXPECT_FLOAT_EQ(sym->run->size, 1.75f * F);
        // The integral has taller metrics than the sum, so it sits lower: k = 36.75 gives (34.18 -
        // 9.56) / 2 - 6.3 = 6.01 below the baseline.
        const float k = 1.75f * F, a = 0.93f * k, e = 0.26f * k;
        EXPECT_NEAR(baseline_of(*sym), (a - e) / 2 - 0.3f * F, kTol);
        EXPECT_NEAR(find_text(tx, "1")->pos.x, sym->run->width, kTol);
        EXPECT_NEAR(find_text(tx, "0")->pos.x, sym->run->width - 0.18f * F, kTol);
        MathBox inl = lay(R"j(["L", "∮", null, null])j", kInline);
        EXPECT_FLOAT_EQ(texts(inl)[0].run->size, 1.25f * F);
        // With both limits null the integral still keeps 0.12 em after it, where a sum keeps 0.1
        // em.
        EXPECT_NEAR(inl.width, texts(inl)[0].run->width + 0.12f * F, kTol);
    }
    // Named operators keep their size and take their limits below, even inline.
    {
        MathBox box = lay(R"j(["L", "max", ["i", "i"], null])j", kInline);
        auto tx = texts(box);
        const Placed* op = find_text(tx, "max");
        EXPECT_FLOAT_EQ(op->run->size, F);
        // A named operator is text, so it stays on the baseline and is not centred on the axis.
        EXPECT_NEAR(baseline_of(*op), 0, kTol);
        const Placed* lo = find_text(tx, "i");
        // "max" is the wider run, so it fixes the width and the limit is centred beneath it.
        EXPECT_NEAR(lo->pos.x, (op->run->width - lo->run->width) / 2, kTol);
        EXPECT_NEAR(baseline_of(*lo), 0.02f * F + 0.12f * F + 0.54f * S, kTol);  // neither "max" nor "i" is deep or tall
    }
    // Without limits a display sum is the symbol plus 0.1 em.
    MathBox bare = lay(R"j(["L", "∑", null, null])j");
    EXPECT_NEAR(bare.width, texts(bare)[0].run->width + 0.1f * F, kTol);
}

TEST_F(Constructs, ScriptsOnALargeOperatorBecomeItsLimits) {
    MathBox via_script = lay(R"j(["^", ["L", "∑", ["i", "k"], ["i", "m"]], ["i", "x"]])j");
    MathBox direct = lay(R"j(["L", "∑", null, ["i", "x"]])j");
    auto a = texts(via_script), b = texts(direct);
    ASSERT_EQ(a.size(), 2u);  // the limits written inside the "L" node are not used
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(a[i].run->text, b[i].run->text);
        // Exact comparison is deliberate: the scripts must take the same layout path as real
        // limits, so even a small difference in position is a failure.
        EXPECT_EQ(a[i].pos, b[i].pos);
    }
    EXPECT_EQ(via_script.width, direct.width);
    // Both scripts at once map the same way: the subscript becomes the lower limit and the
    // superscript the upper one.
    MathBox both = lay(R"j(["^_", ["L", "∏", null, null], ["i", "i"], ["i", "n"]])j");
    MathBox both_direct = lay(R"j(["L", "∏", ["i", "i"], ["i", "n"]])j");
    EXPECT_EQ(both.width, both_direct.width);
    EXPECT_EQ(both.ascent, both_direct.ascent);
    EXPECT_EQ(both.descent, both_direct.descent);
}

TEST_F(Constructs, ScriptShiftsAndClearance) {
    const float S = F * 0.71f;
    struct Case {
        const char* tree;
        const char* base;  // base run and its style
        MathStyle base_style;
        const char* sub;
        const char* sup;
    };
    const Case cases[] = {
        {R"j(["_", ["i", "x"], ["i", "i"]])j", "x", MathStyle::MathIt, "i", nullptr},
        {R"j(["_", ["i", "y"], ["i", "i"]])j", "y", MathStyle::MathIt, "i", nullptr},
        {R"j(["^", ["i", "x"], ["n", "2"]])j", "x", MathStyle::MathIt, nullptr, "2"},
        {R"j(["^", ["n", "10"], ["i", "y"]])j", "10", MathStyle::Math, nullptr, "y"},
        {R"j(["^_", ["i", "x"], ["i", "i"], ["n", "2"]])j", "x", MathStyle::MathIt, "i", "2"},
        {R"j(["^_", ["i", "x"], ["i", "d"], ["i", "y"]])j", "x", MathStyle::MathIt, "d", "y"},  // clearance grows
        {R"j(["^_", ["n", "M"], ["i", "b"], ["i", "g"]])j", "M", MathStyle::Math, "b", "g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        MathBox box = lay(c.tree);
        MathBox X = text(c.base, c.base_style, F);
        // Repeats the layout's idea of a single letter: one character set in italic. The upright
        // "M" and the two-digit "10" do not qualify.
        const bool single = c.base_style == MathStyle::MathIt && std::string_view(c.base).size() == 1;
        MathBox sub = c.sub ? text(c.sub, MathStyle::MathIt, S) : MathBox{};
        MathBox sup = c.sup ? text(c.sup, std::string_view(c.sup) == "2" ? MathStyle::Math : MathStyle::MathIt, S)
                            : MathBox{};
        // Each shift is the largest of a fixed minimum and two limits from the boxes. For x with
        // superscript 2 these are 8.82, 11.34 - 6.3 = 5.04 and 0.30 + 5.25 = 5.55, so u = 8.82.
        float u = std::max({0.42f * F, X.ascent - 0.3f * F, sup.descent + 0.25f * F});
        float v = std::max({0.18f * F, X.descent + 0.06f * F, sub.ascent - 0.55f * F});
        if (c.sub && c.sup) {
            // With both scripts the subscript sits at least 5.25 down. The distance cl between the
            // two is then measured, and only the subscript moves if it is too small. For x with i
            // and 2, cl = 8.52 - 2.80 = 5.72, well over 2.52, so nothing moves.
            v = std::max(v, 0.25f * F);
            float cl = (u - sup.descent) - (sub.ascent - v);
            if (cl < 0.12f * F) v += 0.12f * F - cl;
            // At least 0.12 em between the superscript's bottom and the subscript's top.
            EXPECT_GE((v - sub.ascent) - (-u + sup.descent), 0.12f * F - kTol);
        }
        // The superscript stands further off after a single italic letter (1.26 instead of 0.42).
        // The subscript's gap is 0.42 in both cases.
        const float k = (single ? 0.06f : 0.02f) * F;
        auto tx = texts(box);
        float extra = 0;
        if (c.sup) {
            const Placed* p = find_text(tx, c.sup);
            EXPECT_FLOAT_EQ(p->run->size, S);
            EXPECT_NEAR(p->pos.x, X.width + k, kTol);
            EXPECT_NEAR(baseline_of(*p), -u, kTol);
            // The scripts share one column, so the wider of the two, each with its own gap, sets
            // the box's width.
            extra = std::max(extra, k + sup.width);
        }
        if (c.sub) {
            const Placed* p = find_text(tx, c.sub);
            EXPECT_NEAR(p->pos.x, X.width + 0.02f * F, kTol);
            EXPECT_NEAR(baseline_of(*p), v, kTol);
            extra = std::max(extra, 0.02f * F + sub.width);
        }
        EXPECT_NEAR(box.width, X.width + extra + 0.04f * F, kTol);
        // A scripted base must drop the flag, or further scripts and primes would take the wider
        // single-letter gap.
        EXPECT_FALSE(box.single_letter);
    }
    // Scripts of scripts stop shrinking at half the base size.
    MathBox deep = lay(R"j(["^", ["i", "e"], ["^", ["i", "x"], ["^", ["i", "y"], ["n", "2"]]]])j");
    auto dt = texts(deep);
    EXPECT_FLOAT_EQ(find_text(dt, "x")->run->size, S);
    EXPECT_FLOAT_EQ(find_text(dt, "y")->run->size, S * 0.71f);
    // The sizes go 14.91, 10.59, and then 7.52 is raised to the floor of 10.5.
    EXPECT_FLOAT_EQ(find_text(dt, "2")->run->size, F / 2);
}

TEST_F(Constructs, Primes) {
    const float x = text("x", MathStyle::MathIt, F).width;
    const float prime = text("′", MathStyle::Math, 0.92f * F).width;
    // x′: the prime 0.17 em after a single letter, at 0.92 em, and no script.
    MathBox one = lay(R"j(["^", ["i", "x"], ["r", "′"]])j");
    auto t1 = texts(one);
    ASSERT_EQ(t1.size(), 2u);
    EXPECT_FLOAT_EQ(t1[1].run->size, 0.92f * F);
    EXPECT_NEAR(t1[1].pos.x, x + 0.17f * F, kTol);
    EXPECT_NEAR(baseline_of(t1[1]), -0.06f * F, kTol);
    // A lone prime adds no trailing 0.04 em, unlike an ordinary superscript.
    EXPECT_NEAR(one.width, x + 0.17f * F + prime, kTol);
    EXPECT_FALSE(one.single_letter);
    // x′²: then "2" as a superscript 0.02 em after the prime (no longer a single letter).
    MathBox two = lay(R"j(["^", ["i", "x"], ["g", [["r", "′"], ["n", "2"]]]])j");
    auto t2 = texts(two);
    ASSERT_EQ(t2.size(), 3u);
    // The prime is taken off the front of the group and joined to the base. What remains of the
    // group is then set as a normal superscript on that wider base.
    const float after_prime = x + 0.17f * F + prime;
    EXPECT_NEAR(find_text(t2, "2")->pos.x, after_prime + 0.02f * F, kTol);
    EXPECT_NEAR(two.width, after_prime + 0.02f * F + find_text(t2, "2")->run->width + 0.04f * F, kTol);
    // A group holding only the prime, and a prime with a subscript.
    MathBox only = lay(R"j(["^", ["i", "x"], ["g", [["r", "″"]]]])j");
    EXPECT_NEAR(only.width, x + 0.17f * F + text("″", MathStyle::Math, 0.92f * F).width, kTol);
    MathBox with_sub = lay(R"j(["^_", ["i", "f"], ["i", "i"], ["r", "‴"]])j");
    auto t3 = texts(with_sub);
    ASSERT_EQ(t3.size(), 3u);
    const float f_w = text("f", MathStyle::MathIt, F).width, t_w = text("‴", MathStyle::Math, 0.92f * F).width;
    // The subscript follows the prime and is not tucked under it, because the prime is already
    // part of the base.
    EXPECT_NEAR(find_text(t3, "i")->pos.x, f_w + 0.17f * F + t_w + 0.02f * F, kTol);
    // After a group the prime sits 0.04 em away; an ordinary "r" superscript is no prime.
    MathBox grp = lay(R"j(["^", ["g", [["i", "x"]]], ["r", "′"]])j");
    // A group counts as no single letter even when it holds just one, so the 0.17 em gap does not
    // apply.
    EXPECT_NEAR(texts(grp)[1].pos.x, x + 0.04f * F, kTol);
    MathBox star = lay(R"j(["^", ["i", "x"], ["r", "*"]])j");
    EXPECT_FLOAT_EQ(texts(star)[1].run->size, F * 0.71f);
}

TEST_F(Constructs, Accents) {
    const float x = text("x", MathStyle::MathIt, F).width;
    // The accent's reference height is the body's ascent plus 0.1 em: 11.34 + 2.1 = 13.44.
    const float top = 0.54f * F + 0.1f * F;
    const float st = 0.05f * F;
    // Over a single letter the accent moves 0.08 em right of the middle.
    MathBox hat = lay(R"j(["a", "hat", ["i", "x"]])j");
    // The half width follows the body, 0.45 of its width, held between 3.78 and 42.
    const float w = std::clamp(0.45f * x, 0.18f * F, 2 * F);
    const float c = x / 2 + 0.08f * F;
    auto l = items_of<MathPolyline>(hat);
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0]->points.size(), 3u);
    EXPECT_NEAR(l[0]->points[0].x, c - w, kTol);
    EXPECT_NEAR(l[0]->points[1].x, c, kTol);
    // The tip is at -(13.44 + 3.36) = -16.8. The ascent of 18.06 checked below leaves room for
    // half the stroke, 0.53, above it.
    EXPECT_NEAR(l[0]->points[1].y, -top - 0.16f * F, kTol);
    EXPECT_NEAR(l[0]->points[2].x, c + w, kTol);
    EXPECT_NEAR(l[0]->stroke, st, kTol);
    // The accent never widens the box, even where it overhangs the letter.
    EXPECT_NEAR(hat.width, x, kTol);
    EXPECT_NEAR(hat.ascent, top + 0.22f * F, kTol);
    EXPECT_NEAR(hat.descent, 0.02f * F, kTol);
    EXPECT_FALSE(hat.single_letter);
    // Over a group: centred on the middle.
    MathBox ghat = lay(R"j(["a", "hat", ["g", [["i", "x"]]]])j");
    EXPECT_NEAR(items_of<MathPolyline>(ghat)[0]->points[1].x, x / 2, kTol);
    // The half width is at least 0.18 em and at most 2 em.
    MathBox wide = lay(R"j(["a", "bar", ["s", 10]])j");
    auto r = items_of<MathRect>(wide);
    ASSERT_EQ(r.size(), 1u);
    // The body is wide enough to hit the cap, so the bar is 2 * 42 = 84 long.
    EXPECT_NEAR(r[0]->max.x - r[0]->min.x, 4 * F, kTol);
    EXPECT_NEAR(r[0]->max.y, -0.1f * F, kTol);  // an empty body: top is 0.1 em
    EXPECT_NEAR(r[0]->max.y - r[0]->min.y, st, kTol);
    MathBox narrow = lay(R"j(["a", "bar", ["s", 0]])j");
    // A body of no width puts the centre at x = 0, so the right end of the bar alone gives the
    // half width, 3.78.
    EXPECT_NEAR(items_of<MathRect>(narrow)[0]->max.x, 0.18f * F, kTol);

    struct Case {
        const char* name;
        std::size_t lines, points, dots, rings;
    };
    // An empty or unlisted name gives the same counts as "tilde", so an unknown accent still draws
    // something.
    const Case cases[] = {
        {"vec", 2, 2, 0, 0}, {"dot", 0, 0, 1, 0}, {"ddot", 0, 0, 2, 0},
        {"ring", 0, 0, 0, 1}, {"tilde", 1, 13, 0, 0}, {"", 1, 13, 0, 0}, {"breve", 1, 13, 0, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        std::string tree = std::string(R"j(["a", ")j") + cs.name + R"j(", ["i", "x"]])j";
        MathBox b = lay(tree);
        auto lines = items_of<MathPolyline>(b);
        ASSERT_EQ(lines.size(), cs.lines);
        // Accents made only of dots or rings have no first polyline to look at.
        if (cs.lines) {
            EXPECT_EQ(lines[0]->points.size(), cs.points);
        }
        EXPECT_EQ(items_of<MathDot>(b).size(), cs.dots);
        EXPECT_EQ(items_of<MathRing>(b).size(), cs.rings);
    }
    // This box and the two below are named because the item pointers taken from them are read in
    // later statements.
    const MathBox tilde = lay(R"j(["a", "tilde", ["i", "x"]])j");
    auto wave = items_of<MathPolyline>(tilde)[0];
    EXPECT_NEAR(wave->points[0].y, -top - 0.08f * F, kTol);
    // Thirteen points make twelve steps, so j = 3 is a quarter of the way along. Its height is
    // 13.44 + 1.68 + 1.26 = 16.38.
    EXPECT_NEAR(wave->points[3].y, -top - 0.08f * F - 0.06f * F, kTol);  // the crest at j = 3
    EXPECT_NEAR(wave->points[12].x, c + w, kTol);
    const MathBox ddot = lay(R"j(["a", "ddot", ["i", "x"]])j");
    auto dots = items_of<MathDot>(ddot);
    EXPECT_NEAR(dots[1]->centre.x - dots[0]->centre.x, 0.24f * F, kTol);
    EXPECT_NEAR(dots[0]->radius, 0.055f * F, kTol);
    const MathBox ringed = lay(R"j(["a", "ring", ["i", "x"]])j");
    auto ring = items_of<MathRing>(ringed)[0];
    EXPECT_NEAR(ring->centre.y, -top - 0.09f * F, kTol);
    EXPECT_NEAR(ring->stroke, 0.8f * st, kTol);
}

TEST_F(Constructs, MatrixColumnsRowsAndAlignment) {
    auto w = [&](const char* t) { return text(t, MathStyle::MathIt, F).width; };
    // [[a, b], [c]]: two columns, the missing cell left empty.
    MathBox m = lay(R"j(["m", [[["i", "a"], ["i", "b"]], [["i", "c"]]], "", ""])j");
    auto tx = texts(m);
    ASSERT_EQ(tx.size(), 3u);
    // A column is as wide as its widest cell. The short second row adds nothing to column 1, so
    // "b" alone sets c1.
    const float c0 = std::max(w("a"), w("c")), c1 = w("b");
    EXPECT_NEAR(m.width, c0 + 0.8f * F + c1, kTol);
    const float ra = 0.7f * F, rd = 0.2f * F;  // the row minimums
    const float ra0 = 0.74f * F;                // "b" is tall
    // The rows are 15.54 + 4.2 and 14.7 + 4.2 high with 5.88 between them, so H = 44.52. Half of
    // that above the axis puts the top at -28.56, which centres the matrix on the axis.
    const float H = ra0 + rd + 0.28f * F + ra + rd;
    const float top = -(0.3f * F + H / 2);
    // Cells of a row share one baseline, set by the tallest cell: "a" sits at -13.02 because of
    // "b", and "c" at 11.76.
    EXPECT_NEAR(baseline_of(*find_text(tx, "a")), top + ra0, kTol);
    EXPECT_NEAR(baseline_of(*find_text(tx, "b")), top + ra0, kTol);
    EXPECT_NEAR(baseline_of(*find_text(tx, "c")), top + ra0 + rd + 0.28f * F + ra, kTol);
    EXPECT_NEAR(find_text(tx, "a")->pos.x, (c0 - w("a")) / 2, kTol);
    EXPECT_NEAR(find_text(tx, "b")->pos.x, c0 + 0.8f * F, kTol);
    EXPECT_NEAR(find_text(tx, "c")->pos.x, (c0 - w("c")) / 2, kTol);
    EXPECT_NEAR(m.ascent, 0.3f * F + H / 2, kTol);
    EXPECT_NEAR(m.descent, H / 2 - 0.3f * F, kTol);
    EXPECT_FLOAT_EQ(find_text(tx, "a")->run->size, F);  // cells keep the size

    // Left-aligned columns 1 em apart.
    MathBox l = lay(R"j(["m", [[["i", "a"], ["i", "b"]], [["i", "mm"], ["i", "d"]]], "", "", "l"])j");
    auto lt = texts(l);
    EXPECT_NEAR(find_text(lt, "a")->pos.x, 0, kTol);
    EXPECT_NEAR(find_text(lt, "b")->pos.x, w("mm") + F, kTol);
    EXPECT_NEAR(find_text(lt, "d")->pos.x, w("mm") + F, kTol);

    // "rl": right, left, right; 1 em after right-aligned columns only.
    MathBox rl = lay(
        R"j(["m", [[["i", "a"], ["i", "b"], ["i", "c"]], [["i", "mm"], ["i", "ww"], ["i", "e"]]], "", "", "rl"])j");
    auto rt = texts(rl);
    const float k0 = w("mm"), k1 = std::max(w("b"), w("ww")), k2 = std::max(w("c"), w("e"));
    EXPECT_NEAR(find_text(rt, "a")->pos.x, k0 - w("a"), kTol);
    EXPECT_NEAR(find_text(rt, "b")->pos.x, k0 + F, kTol);
    // The alignment text repeats, so the third column is right-aligned again. No gap follows the
    // left-aligned second column, and c starts directly after k1 plus its own indent.
    EXPECT_NEAR(find_text(rt, "c")->pos.x, k0 + F + k1 + (k2 - w("c")), kTol);
    EXPECT_NEAR(rl.width, k0 + F + k1 + k2, kTol);

    // Any other alignment text centres; tall cells raise their row.
    MathBox tall = lay(R"j(["m", [[["f", ["i", "a"], ["i", "b"]]]], "", "", "x"])j");
    MathBox frac = lay(R"j(["f", ["i", "a"], ["i", "b"]])j", kInline);
    // The expected fraction is laid out inline because cells keep the size but not display style.
    // The row minimums still apply to both of its extents.
    EXPECT_NEAR(tall.ascent + tall.descent, std::max(frac.ascent, ra) + std::max(frac.descent, rd), kTol);
}

TEST_F(Constructs, MatrixDelimiters) {
    MathBox body = lay(R"j(["m", [[["i", "a"]], [["i", "b"]]], "", ""])j");
    MathBox m = lay(R"j(["m", [[["i", "a"]], [["i", "b"]]], "(", ")"])j");
    const float W = 0.45f * F, gap = 0.18f * F;
    auto lines = items_of<MathPolyline>(m);
    ASSERT_EQ(lines.size(), 2u);
    // Matrix delimiters reach 0.06 em = 1.26 beyond the body, less than the 0.08 em used around a
    // "d" body.
    EXPECT_NEAR(lines[0]->points.front().y, -(body.ascent + 0.06f * F), kTol);
    EXPECT_NEAR(lines[0]->points.back().y, body.descent + 0.06f * F, kTol);
    EXPECT_NEAR(texts(m)[0].pos.x, W + gap + (texts(body)[0].pos.x), kTol);
    EXPECT_NEAR(m.width, W + gap + body.width + gap + W, kTol);
    // A small matrix draws its brackets at its own height: they stretch at any height.
    MathBox one = lay(R"j(["m", [[["i", "a"]]], "[", ""])j");
    EXPECT_EQ(items_of<MathPolyline>(one).size(), 1u);
    MathBox only = lay(R"j(["m", [[["i", "a"]]], "", ""])j");
    // With one delimiter given, the empty side has no glyph but keeps its 0.18 em gap. With both
    // empty there are no gaps at all.
    EXPECT_NEAR(one.width, W + gap + only.width + gap, kTol);
    // Rows that are not arrays have no cells; no rows at all is an empty body.
    MathBox odd = lay(R"j(["m", [5, [["i", "a"]]], "", ""])j");
    EXPECT_EQ(texts(odd).size(), 1u);
    MathBox none = lay(R"j(["m", [], "", ""])j");
    EXPECT_EQ(none.width, 0.0f);
    // With no rows H is 0, so the box shrinks to the axis and its ascent is just 0.3 em = 6.3.
    EXPECT_NEAR(none.ascent, 0.3f * F, kTol);
}
