// Formula layout: a validated formula tree becomes a MathBox, a list of
// drawables (text runs, rectangles, polylines, dots, rings) with a width,
// an ascent and a descent in pixels. ImGui only measures and paints single
// runs of text; everything else is our own typesetting.
//
// Box coordinates: x grows to the right from the box's left edge, y grows
// downwards with y = 0 on the baseline (points above it have negative y).
// One em is the current size in pixels.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/value.h"
#include "math/math_node.h"
#include "ui/theme.h"

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImGuiContext;

namespace qv::desktop {

struct MathPoint {
    float x = 0, y = 0;
    bool operator==(const MathPoint&) const = default;
};

// The four text styles of formulas: "prose" (the interface's proportional
// family, for "t" nodes), "math" (upright serif), "math-it", "math-bf".
enum class MathStyle { Prose, Math, MathIt, MathBf };

// ImGui sizes a font by its line height (ascender plus descender); formulas
// are set in ems. Every embedded DejaVu face has an ascender of 1901 and a
// descender of 483 units in an em of 2048, so text of one em is drawn at an
// ImGui size of (1901 + 483) / 2048 em.
inline constexpr float kLineHeightPerEm = 2384.0f / 2048.0f;

// One measured run of text, shared and immutable once built.
struct TextRun {
    const ImFont* font = nullptr;  // null when no fonts are installed: nothing is drawn
    float size = 0;                // one em, in pixels
    float draw_size = 0;           // the ImGui font size it is drawn at
    std::string text;
    MathStyle style = MathStyle::Math;
    Rgba8 colour;
    float width = 0;     // advance width
    float baseline = 0;  // from the top of the run to its baseline
};

struct MathText {
    std::shared_ptr<const TextRun> run;
    MathPoint pos;  // top-left corner of the run
};
struct MathRect {
    MathPoint min, max;  // filled, square corners
};
struct MathPolyline {
    std::vector<MathPoint> points;  // open path, no fill
    float stroke = 1;
};
struct MathDot {
    MathPoint centre;
    float radius = 0;
};
struct MathRing {
    MathPoint centre;
    float radius = 0;
    float stroke = 1;
};
using MathItem = std::variant<MathText, MathRect, MathPolyline, MathDot, MathRing>;

// A laid-out piece of formula. Ascent and descent are layout metrics, not
// ink bounds: drawables may reach beyond them.
struct MathBox {
    std::vector<MathItem> items;  // drawing order, box coordinates
    float width = 0;
    float ascent = 0;
    float descent = 0;
    bool single_letter = false;  // an "i" node of exactly one character
};

// The size state handed down the tree.
struct MathSize {
    float size = 0;        // one em, in pixels
    float base = 0;        // the root's size, fixed for the whole layout
    bool display = false;  // display style; off inside fractions, scripts, limits, indices, cells
};

// Scripts shrink by 0.71 per level but never below half the base size.
float script_size(const MathSize& s);
// The size state of scripts, limits and the like: script size, same base, display off.
MathSize small_size(const MathSize& s);

// The fonts a layout reads: the baked fonts of the four formula styles,
// taken from the atlas once per layout (the fonts are read under the font
// registry's lock only while this snapshot is taken). The atlas must stay
// alive and unchanged while the boxes built from it are painted.
class MathFonts {
public:
    MathFonts() = default;
    static MathFonts from_atlas(const ImFontAtlas* atlas);
    // The current ImGui context's atlas.
    static MathFonts current();

    // The font to draw `style` at `size` with: the baked font of the
    // smallest size not below it, else the largest; null without fonts.
    const ImFont* pick(MathStyle style, float size) const;
    bool empty() const;

private:
    std::array<std::vector<std::pair<float, const ImFont*>>, 4> fonts_;
};

// Shared by one whole layout.
struct MathContext {
    const MathFonts* fonts = nullptr;
    Rgba8 math_colour;   // every style but prose
    Rgba8 prose_colour;  // "t" nodes
};

// The recursive walk: any node (validated before) to a box. A value that is
// not a node, or a tag outside the format, gives an empty box.
MathBox layout_formula(const MathContext& ctx, const json::Value& node, const MathSize& s);

// Lays `node` out at `size` in display style with both colours `colour`,
// with the fonts of the given ImGui context.
MathBox fonts_layout(ImGuiContext* imgui, Rgba8 colour, const json::Value& node, float size);
// The same with a chosen size state (conditions are laid out with display off).
MathBox fonts_layout(ImGuiContext* imgui, Rgba8 colour, const json::Value& node, const MathSize& s);

// One measured run of text in a style, at a size, in a colour; its baseline
// on y = 0. Ascent and descent come from character classes, not the face,
// so boxes of one size line up whichever face supplied a glyph.
MathBox text_fragment(const MathFonts& fonts, std::string_view text, MathStyle style, float size,
                      Rgba8 colour);

// The children of a "g" node set left to right with operator, function-name
// and punctuation spacing.
MathBox row_layout(const MathContext& ctx, std::span<const json::Value> children, const MathSize& s);

// Moves every item of `box` by (dx, dy) onto `target` and grows the target's
// ascent and descent to cover it. The target's width is the caller's.
void push_fragment(MathBox& target, const MathBox& box, float dx, float dy);

// Paints the items with the box origin (left end of the baseline) at
// `origin`, in the draw list's current clip. Text runs keep their own
// colour; every other drawable takes `colour`. Items with coordinates that
// are not finite are passed over.
void paint_formula(ImDrawList* painter, std::span<const MathItem> items, Rgba8 colour, MathPoint origin);

// The self-test's check of one tree: validation, then layout at `size`
// in display style. Either the three metrics or a message.
struct TypesetCheck {
    std::string error;  // empty on success
    float width = 0, ascent = 0, descent = 0;
    bool ok() const { return error.empty(); }
};
TypesetCheck can_typeset(const MathFonts& fonts, const json::Value& node, float size);

// The shortest decimal text that reads back to the same 32-bit float:
// "0", "12.5", "NaN", "inf", "-inf".
std::string float_text(float v);

}  // namespace qv::desktop
