// The two formula widgets of a capability page: the capability's formula,
// large, broken into lines and shrunk to the column; and one condition of
// the "Holds when" list, a bullet and a small formula or its text. Both lay
// out and paint anew every frame and hold no state.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/model_index.h"
#include "json/value.h"
#include "math/math_layout.h"
#include "ui/theme.h"

namespace qv::desktop {

// The runs of a capability's plain-text formula are the model index's
// FormulaRun: level 1 is raised, 2 lowered, anything else on the line.

inline constexpr float kFormulaSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;
inline constexpr float kFormulaMinWidth = 80.0f;
inline constexpr float kBreakSpaceEm = 0.99f;
inline constexpr float kFormulaMinScale = 0.7f;
inline constexpr float kConditionMinSize = 11.625f;
inline constexpr float kEquationSize = 20.0f;
inline constexpr float kEquationScriptSize = 13.2f;

// Draws the capability's formula in the current window: the tree when it
// passes check_math_node, else the plain equation runs; everything in the
// palette's `text` colour. `math` may be null (no tree).
void formula_widget(const json::Value* math, std::span<const FormulaRun> eq, const Palette& palette);

// Draws one condition line: a bullet, then the condition's typeset tree
// (pass it only when check_math_node accepted it; one that fails is shown
// as text all the same) or, without one, its text.
void formula_label(const json::Value& condition, const json::Value* tree, Rgba8 formula_colour,
                   Rgba8 bullet_colour);

// -- The measuring halves of the widgets, for tests and the self-test. --

// The formula's lines, each laid out (and shrunk when still too wide) for a
// column of `available` pixels; the tree must have passed validation.
std::vector<MathBox> formula_lines(const MathContext& ctx, const json::Value& tree, float available);

// The top-level pieces a wide formula may break between: a "g" node's
// children split at spaces of at least 0.99 em (the spaces are dropped);
// any other tree is one piece.
std::vector<json::Value> formula_pieces(const json::Value& tree);

// A condition's box for a column of `available` pixels: 15.5 in text style,
// shrunk to fit down to 11.625.
MathBox condition_box(const MathContext& ctx, const json::Value& tree, float available);

// The text a condition without a tree shows: a string's text, or the compact
// JSON of any other value.
std::string condition_text(const json::Value& condition);

// The plain equation: runs wrapped at `wrap` pixels, ordinary runs at 20.0
// centred on their line, raised runs at 13.2 on its top, lowered ones on its
// bottom, all in the proportional family.
struct EquationPiece {
    std::shared_ptr<const TextRun> run;
    MathPoint pos;  // top-left, from the text's top-left corner
};
struct EquationLayout {
    std::vector<EquationPiece> pieces;
    float width = 0, height = 0;
    int lines = 0;
};
EquationLayout layout_equation(const MathFonts& fonts, std::span<const FormulaRun> eq, float wrap, Rgba8 colour);

}  // namespace qv::desktop
