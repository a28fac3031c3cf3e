// The constructs that stack or decorate boxes: fractions, roots,
// delimiters, large operators with limits, scripts with primes, accents and
// matrices. Brackets, radicals, bars and accents are strokes, not glyphs, so
// they stretch to any height. The axis, where fraction bars and enlarged
// operators are centred, lies 0.3 em above the baseline.
#pragma once

#include <string_view>

#include "json/value.h"
#include "math/math_layout.h"

namespace qv::desktop {

// ["f", num, den, bar?]: `bar` is false only for an integer 0 (see fraction_has_bar).
MathBox fraction_node(const MathContext& ctx, const json::Value& numerator, const json::Value& denominator,
                      bool bar, const MathSize& s);
// The third argument of an "f" node keeps the bar unless it is a JSON
// number written as an integer with value 0 ("0", "-0").
bool fraction_has_bar(const json::Value& flag);

// ["q", radicand, index?]; `index` null for a square root.
MathBox root_node(const MathContext& ctx, const json::Value& radicand, const json::Value* index,
                  const MathSize& s);

// A bracket drawn to reach `a` above and `d` below the baseline; texts it
// does not draw (and the empty text) are set as text at size `size`.
MathBox delimiter_glyph(const MathContext& ctx, std::string_view text, float a, float d, float size,
                        Rgba8 colour);

// ["d", open, close, body]: the body between delimiters that stretch when it
// is taller than 1.15 em; an empty text leaves a 0.05 em space.
MathBox delimited_node(const MathContext& ctx, std::string_view open, std::string_view close, const MathBox& body,
                       const MathSize& s);

// ["L", op, lower, upper]: an enlarged symbol (or a named operator such as
// "min") with optional limits; null pointers are absent limits.
MathBox large_operator(const MathContext& ctx, std::string_view op, const json::Value* lower,
                       const json::Value* upper, const MathSize& s);

// "^", "_", "^_": null pointers are absent scripts.
MathBox script_node(const MathContext& ctx, const json::Value& base, const json::Value* sub,
                    const json::Value* sup, const MathSize& s);

// ["a", name, body]: "hat", "bar", "vec", "dot", "ddot", "ring"; any other
// name draws a tilde.
MathBox accent_node(const MathContext& ctx, std::string_view name, const json::Value& body, const MathSize& s);

// ["m", rows, open, close, align?]: `align` "l", "rl" or anything else (centred).
MathBox matrix_node(const MathContext& ctx, const json::Value& rows, std::string_view open,
                    std::string_view close, std::string_view align, const MathSize& s);

}  // namespace qv::desktop
