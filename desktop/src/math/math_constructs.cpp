/*
 * Lays out the compound parts of a formula: fractions, roots, delimiters, large operators,
 * scripts, accents and matrices. A function measures its child nodes through layout_formula, then
 * places the resulting boxes with push_fragment and adds its own strokes. Coordinates start at the
 * left end of the baseline with y growing downwards, so a negative y is above it. Lengths are
 * fractions of the em size F, with pixel floors on thin strokes, and fractions, large symbols and
 * matrices are centred on an axis 0.3 em above the baseline. Nothing is kept between calls.
 */
#include "math/math_constructs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "text/utf8.h"

namespace qv::desktop {

namespace {

using json::Value;

constexpr float kPi = std::numbers::pi_v<float>;

// body between the delimiter boxes L and R, `gap` from each.
MathBox fenced(const MathBox& L, const MathBox& body, const MathBox& R, float gap) {
    MathBox box;
    push_fragment(box, L, 0.0f, 0.0f);
    push_fragment(box, body, L.width + gap, 0.0f);
    const float right = L.width + gap + body.width + gap;
    push_fragment(box, R, right, 0.0f);
    box.width = right + R.width;
    return box;
}

// Matches a text node that is exactly one mark; script_node uses it to pull the prime out of a
// superscript.
bool is_prime_mark(const Value& node) {
    if (node_tag(node) != "r") return false;
    std::string_view t = node_text(node, 1);
    return t == "′" || t == "″" || t == "‴";
}

bool is_integral_sign(std::string_view op) {
    return op == "∫" || op == "∬" || op == "∭" || op == "∮" || op == "∯";
}

// Smoothstep, for the curls of braces.
float smooth(float u) { return u * u * (3.0f - 2.0f * u); }

MathBox empty_of_width(float w) {
    MathBox b;
    b.width = w;
    return b;
}

}  // namespace

bool fraction_has_bar(const Value& flag) {
    const json::Number* n = flag.if_number();
    // Only an integer zero removes the bar; a flag that is not a number, not whole or too large
    // for 64 bits keeps it.
    if (n == nullptr || !n->is_integer()) return true;
    std::optional<std::int64_t> v = n->to_int64();
    return !(v && *v == 0);
}

MathBox fraction_node(const MathContext& ctx, const Value& numerator, const Value& denominator, bool bar,
                      const MathSize& s) {
    const float F = s.size;
    // Inside a display fraction the parts keep the full size but lose display style, so a fraction
    // nested in one of them is set smaller.
    const MathSize part{s.display ? F : script_size(s), s.base, false};
    const MathBox N = layout_formula(ctx, numerator, part);
    const MathBox M = layout_formula(ctx, denominator, part);
    const float t = std::max(0.055f * F, 1.0f);
    const float h = t / 2.0f;
    const float g = (s.display ? 0.16f : 0.10f) * F;
    const float p = 0.12f * F;
    const float W = 2.0f * p + std::max(N.width, M.width);
    const float axis = 0.3f * F;

    MathBox box;
    // At F = 20 in display style, axis 6, half bar 0.55 and gap 3.2 put the numerator's lowest
    // point 9.75 above the baseline; the next line puts the denominator's top 2.25 above it.
    push_fragment(box, N, (W - N.width) / 2.0f, -(axis + h + g + N.descent));
    push_fragment(box, M, (W - M.width) / 2.0f, -axis + h + g + M.ascent);
    // The bar starts and ends half the side padding in from the box edges, so it overhangs the
    // wider part. Without it the spacing stays the same.
    if (bar) box.items.push_back(MathRect{{p / 2.0f, -axis - h}, {W - p / 2.0f, -axis + h}});
    box.width = W;
    return box;
}

MathBox root_node(const MathContext& ctx, const Value& radicand, const Value* index, const MathSize& s) {
    const float F = s.size;
    const MathBox R = layout_formula(ctx, radicand, s);
    const float w = 0.62f * F;
    const float top = R.ascent + 0.16f * F;
    const float bottom = R.descent + 0.04f * F;
    MathBox box;
    float sigma = 0.0f;
    if (index != nullptr) {
        // Two script steps, each with the floor of half the base.
        MathSize once = small_size(s);
        MathSize twice = small_size(once);
        MathBox I = layout_formula(ctx, *index, twice);
        push_fragment(box, I, 0.0f, -(0.1f * F + 0.15f * top + I.descent));
        // The index may overlap the first 35% of the hook, and only what is wider pushes the sign
        // right. At F = 20 the hook is 12.4 wide, so an index of 10 shifts it by 5.66 and one of 4
        // not at all.
        sigma = std::max(I.width - 0.35f * w, 0.0f);
    }
    const float stroke = std::max(0.06f * F, 1.0f);
    // One stroke draws the short tick, the fall to the bottom, the rise to the top and the bar,
    // which ends 0.05 em past the radicand.
    box.items.push_back(MathPolyline{{{sigma, -0.3f * top},
                                      {sigma + 0.18f * w, -0.4f * top},
                                      {sigma + 0.48f * w, bottom},
                                      {sigma + w, -top},
                                      {sigma + w + R.width + 0.1f * F, -top}},
                                     stroke});
    push_fragment(box, R, sigma + w + 0.05f * F, 0.0f);
    // The sign goes straight into the items, so its height, stroke included, has to be added to
    // the box by hand.
    box.ascent = std::max(box.ascent, top + stroke);
    box.descent = std::max(box.descent, bottom);
    box.width = sigma + w + R.width + 0.16f * F;
    return box;
}

// Draws a delimiter from `a` above the baseline to `d` below it, in a box 0.45 em wide; only the
// height stretches, the stroke stays tied to the font size.
MathBox delimiter_glyph(const MathContext& ctx, std::string_view text, float a, float d, float size, Rgba8 colour) {
    const float F = size;
    const float W = 0.45f * F;
    const float s = std::max(0.075f * F, 1.3f);
    const float top = -a, bottom = d, H = a + d, m = (d - a) / 2.0f;
    MathBox box;
    box.width = W;
    box.ascent = a;
    box.descent = d;
    // Takes x as a fraction of the glyph's width but y as a finished coordinate.
    auto line = [&](std::initializer_list<std::pair<float, float>> pts) {
        MathPolyline l;
        l.stroke = s;
        for (auto [fx, y] : pts) l.points.push_back({fx * W, y});
        box.items.push_back(std::move(l));
    };
    if (text == "(" || text == ")") {
        MathPolyline l;
        l.stroke = s;
        // Seventeen points along half a sine wave: "(" runs from x 0.7 at the top to 0.25 in the
        // middle and back to 0.7, and ")" is its mirror image.
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16.0f;
            float bulge = 0.45f * std::sin(kPi * t);
            float fx = text == "(" ? 0.7f - bulge : 0.3f + bulge;
            l.points.push_back({fx * W, top + t * H});
        }
        box.items.push_back(std::move(l));
    } else if (text == "[") {
        line({{0.8f, top}, {0.35f, top}, {0.35f, bottom}, {0.8f, bottom}});
    } else if (text == "]") {
        line({{0.2f, top}, {0.65f, top}, {0.65f, bottom}, {0.2f, bottom}});
    } else if (text == "⌈") {
        line({{0.8f, top}, {0.35f, top}, {0.35f, bottom}});
    } else if (text == "⌊") {
        line({{0.35f, top}, {0.35f, bottom}, {0.8f, bottom}});
    } else if (text == "⌉") {
        line({{0.2f, top}, {0.65f, top}, {0.65f, bottom}});
    } else if (text == "⌋") {
        line({{0.65f, top}, {0.65f, bottom}, {0.2f, bottom}});
    } else if (text == "|") {
        line({{0.5f, top}, {0.5f, bottom}});
    } else if (text == "‖") {
        line({{0.35f, top}, {0.35f, bottom}});
        line({{0.65f, top}, {0.65f, bottom}});
    } else if (text == "⟨") {
        line({{0.8f, top}, {0.25f, m}, {0.8f, bottom}});
    } else if (text == "⟩") {
        line({{0.2f, top}, {0.75f, m}, {0.2f, bottom}});
    } else if (text == "{" || text == "}") {
        MathPolyline l;
        l.stroke = s;
        for (int i = 0; i <= 48; ++i) {
            float y = top + (static_cast<float>(i) / 48.0f) * H;
            // Distance from the middle, 0 there and 1 at both ends; a glyph of no height counts as
            // all end, which avoids dividing by zero.
            float tau = H > 0.0f ? std::min(std::fabs(y - m) / (H / 2.0f), 1.0f) : 1.0f;
            float v = 0.45f;
            // The stem stands at 0.45. Near the middle it curls out to 0.08 for the point, near
            // the ends the other way to 0.82, and "}" mirrors this with 1 - v.
            if (tau < 0.18f) v = 0.45f - 0.37f * smooth((0.18f - tau) / 0.18f);
            else if (tau > 0.82f) v = 0.45f + 0.37f * smooth((tau - 0.82f) / 0.18f);
            l.points.push_back({(text == "{" ? v : 1.0f - v) * W, y});
        }
        box.items.push_back(std::move(l));
    } else {
        // Text not in the list above is set as an ordinary glyph at size F, so it does not stretch
        // and its box ignores `a` and `d`.
        return text_fragment(*ctx.fonts, text, MathStyle::Math, F, colour);
    }
    return box;
}

MathBox delimited_node(const MathContext& ctx, std::string_view open, std::string_view close, const MathBox& body,
                       const MathSize& s) {
    const float F = s.size;
    // At F = 20, a body more than 23 tall gets drawn delimiters; a lower one gets the font's own
    // glyphs.
    const bool stretch = body.ascent + body.descent > 1.15f * F;
    const float A = std::max(body.ascent, 0.74f * F);
    const float E = std::max(body.descent, 0.22f * F);
    auto side = [&](std::string_view text) {
        // An empty delimiter paints nothing but still takes a sliver of width.
        if (text.empty()) return empty_of_width(0.05f * F);
        // The glyph follows the body's ascent and descent separately, each with 0.08 em to spare,
        // so it covers a lopsided body without being centred on the axis.
        if (stretch) return delimiter_glyph(ctx, text, A + 0.08f * F, E + 0.08f * F, F, ctx.math_colour);
        return text_fragment(*ctx.fonts, text, MathStyle::Math, F, ctx.math_colour);
    };
    const float c = (stretch ? 0.10f : 0.04f) * F;
    const MathBox L = side(open);
    const MathBox R = side(close);
    return fenced(L, body, R, c);
}

MathBox large_operator(const MathContext& ctx, std::string_view op, const Value* lower, const Value* upper,
                       const MathSize& s) {
    const float F = s.size;
    const MathSize small = small_size(s);
    MathBox lo, up;
    if (lower) lo = layout_formula(ctx, *lower, small);
    if (upper) up = layout_formula(ctx, *upper, small);
    const bool integral = is_integral_sign(op);
    // Counts characters, not bytes: "∑" is three bytes in UTF-8 but one character, so it stays a
    // symbol.
    const bool named = utf8::count(op) >= 2;  // a name such as "min", "max", "lim"

    MathBox sym;
    bool above_below;
    if (named) {
        sym = text_fragment(*ctx.fonts, op, MathStyle::Math, F, ctx.math_colour);
        // Names carry their limits above and below in text style too, unlike the symbols.
        above_below = true;
    } else {
        const float k = integral ? (s.display ? 1.75f : 1.25f) : (s.display ? 1.45f : 1.1f);
        const float size = F * k;
        MathBox text = text_fragment(*ctx.fonts, op, MathStyle::Math, size, ctx.math_colour);
        const float a = (integral ? 0.93f : 0.77f) * size;
        const float e = (integral ? 0.26f : 0.25f) * size;
        // Centres the symbol on the axis.
        const float delta = (a - e) / 2.0f - 0.3f * F;
        for (MathItem& item : text.items)
            if (auto* t = std::get_if<MathText>(&item)) t->pos.y += delta;
        sym.items = std::move(text.items);
        sym.width = text.width;
        // For a display "∑" at F = 20 the size is 29, a is 22.33, e is 7.25 and delta 1.54. The
        // box then reaches 20.79 up and 8.79 down, with its middle at 6, which is 0.3 F.
        sym.ascent = a - delta;
        sym.descent = e + delta;
        // Integrals keep their limits at the side even in display style; other symbols do so only
        // in text style.
        above_below = !integral && s.display;
    }

    MathBox box;
    if (above_below) {
        // The widest of symbol and limits sets the width, and the other two are centred on it.
        const float W = std::max({sym.width, lo.width, up.width});
        push_fragment(box, sym, (W - sym.width) / 2.0f, 0.0f);
        if (upper) push_fragment(box, up, (W - up.width) / 2.0f, -(sym.ascent + 0.12f * F + up.descent));
        if (lower) push_fragment(box, lo, (W - lo.width) / 2.0f, sym.descent + 0.12f * F + lo.ascent);
        box.width = W + 0.1f * F;
    } else {
        push_fragment(box, sym, 0.0f, 0.0f);
        if (upper) {
            float x = integral ? sym.width : sym.width + 0.04f * F;
            push_fragment(box, up, x, -(sym.ascent - 0.35f * F + std::min(up.descent, 0.1f * F)));
        }
        if (lower) {
            // The lower limit of an integral is drawn back 0.18 em under the sign, while the upper
            // one starts at its right edge.
            float x = integral ? sym.width - 0.18f * F : sym.width;
            push_fragment(box, lo, x, sym.descent - 0.1f * F + 0.5f * lo.ascent);
        }
        box.width = sym.width + std::max({0.0f, up.width, lo.width}) + 0.12f * F;
    }
    return box;
}

MathBox script_node(const MathContext& ctx, const Value& base, const Value* sub, const Value* sup,
                    const MathSize& s) {
    const float F = s.size;
    // Scripts on a large operator are its limits, so the whole node is handed over and none of the
    // script rules below apply.
    if (node_tag(base) == "L") return large_operator(ctx, node_text(base, 1), sub, sup, s);

    MathBox X = layout_formula(ctx, base, s);
    std::span<const Value> rest;  // what remains of a superscript that starts with a prime
    bool sup_is_rest = false;
    if (sup != nullptr) {
        const Value* prime = nullptr;
        if (is_prime_mark(*sup)) {
            prime = sup;
            sup = nullptr;
        } else if (node_tag(*sup) == "g") {
            // A row that starts with a prime is split: for "′" followed by "2", the prime joins
            // the base and "2" alone remains as the superscript.
            std::span<const Value> children = node_children(*sup);
            if (!children.empty() && is_prime_mark(children.front())) {
                prime = &children.front();
                rest = children.subspan(1);
                sup = nullptr;
                sup_is_rest = !rest.empty();
            }
        }
        if (prime != nullptr) {
            MathBox mark = text_fragment(*ctx.fonts, node_text(*prime, 1), MathStyle::Math, 0.92f * F, ctx.math_colour);
            float x = X.width + (X.single_letter ? 0.17f : 0.04f) * F;
            // The mark is set almost on the baseline at nearly full size, not raised like a
            // script, and becomes part of X, so later scripts start to its right.
            push_fragment(X, mark, x, -0.06f * F);
            X.width = x + mark.width;
            X.single_letter = false;
            // With nothing but a prime the base is finished here, without the padding that scripts
            // add.
            if (!sup_is_rest && sub == nullptr) return X;
        }
    }

    const MathSize small = small_size(s);
    const bool has_sup = sup != nullptr || sup_is_rest;
    MathBox P, B;
    if (sup != nullptr) P = layout_formula(ctx, *sup, small);
    else if (sup_is_rest) P = row_layout(ctx, rest, small);
    if (sub != nullptr) B = layout_formula(ctx, *sub, small);

    // The rise is at least 0.42 em, grows with a tall base, and keeps the superscript's lowest
    // point 0.25 em or more above the baseline. The drop on the next line likewise keeps the
    // subscript's top from going more than 0.55 em above it.
    float u = std::max({0.42f * F, X.ascent - 0.3f * F, P.descent + 0.25f * F});
    float v = std::max({0.18f * F, X.descent + 0.06f * F, B.ascent - 0.55f * F});
    if (has_sup && sub != nullptr) {
        v = std::max(v, 0.25f * F);
        // The clear space between the two scripts must be 0.12 em, and only the subscript moves to
        // make it. At F = 20 with u = 8.4, P.descent = 3, B.ascent = 10 and v = 5 it is 0.4, so v
        // grows by 2 to 7.
        float c = (u - P.descent) - (B.ascent - v);
        if (c < 0.12f * F) v += 0.12f * F - c;
    }
    const float k = (X.single_letter ? 0.06f : 0.02f) * F;
    MathBox box;
    push_fragment(box, X, 0.0f, 0.0f);
    float extra = 0.0f;
    if (has_sup) {
        push_fragment(box, P, X.width + k, -u);
        // The scripts stand one above the other, so the wider one, not their sum, extends the box.
        extra = std::max(extra, k + P.width);
    }
    if (sub != nullptr) {
        push_fragment(box, B, X.width + 0.02f * F, v);
        extra = std::max(extra, 0.02f * F + B.width);
    }
    box.width = X.width + extra + 0.04f * F;
    box.single_letter = false;
    return box;
}

MathBox accent_node(const MathContext& ctx, std::string_view name, const Value& body, const MathSize& s) {
    const float F = s.size;
    MathBox B = layout_formula(ctx, body, s);
    const float k = B.single_letter ? 0.08f * F : 0.0f;
    // Half the accent's width, held between 0.18 em and 2 em. On a narrow body the accent can
    // stick out at the sides, as the box's width is not changed for it.
    const float w = std::clamp(0.45f * B.width, 0.18f * F, 2.0f * F);
    const float top = B.ascent + 0.1f * F;
    const float c = B.width / 2.0f + k;
    const float st = std::max(0.05f * F, 1.0f);
    std::vector<MathItem> accent;
    if (name == "hat") {
        accent.push_back(MathPolyline{{{c - w, -top}, {c, -top - 0.16f * F}, {c + w, -top}}, st});
    } else if (name == "bar") {
        accent.push_back(MathRect{{c - w, -top - st}, {c + w, -top}});
    } else if (name == "vec") {
        const float y = -top - 0.08f * F;
        accent.push_back(MathPolyline{{{c - w, y}, {c + w, y}}, st});
        accent.push_back(MathPolyline{
            {{c + w - 0.12f * F, y - 0.08f * F}, {c + w, y}, {c + w - 0.12f * F, y + 0.08f * F}}, st});
    } else if (name == "dot") {
        accent.push_back(MathDot{{c, -top - 0.06f * F}, 0.055f * F});
    } else if (name == "ddot") {
        accent.push_back(MathDot{{c - 0.12f * F, -top - 0.06f * F}, 0.055f * F});
        accent.push_back(MathDot{{c + 0.12f * F, -top - 0.06f * F}, 0.055f * F});
    } else if (name == "ring") {
        accent.push_back(MathRing{{c, -top - 0.09f * F}, 0.08f * F, 0.8f * st});
    } else {
        // A name not listed above gets a tilde: one full sine wave through 13 points, rising first
        // and then dipping.
        MathPolyline wave;
        wave.stroke = st;
        for (int j = 0; j <= 12; ++j) {
            float fj = static_cast<float>(j) / 12.0f;
            wave.points.push_back({c - w + 2.0f * w * fj, -top - 0.08f * F - 0.06f * F * std::sin(2.0f * kPi * fj)});
        }
        accent.push_back(std::move(wave));
    }
    for (MathItem& item : accent) B.items.push_back(std::move(item));
    // Reserves the same 0.22 em above `top` for every kind of accent, so the box's height does not
    // depend on which one is drawn.
    B.ascent = std::max(B.ascent, top + 0.22f * F);
    B.single_letter = false;
    return B;
}

MathBox matrix_node(const MathContext& ctx, const Value& rows, std::string_view open, std::string_view close,
                    std::string_view align, const MathSize& s) {
    const float F = s.size;
    const MathSize cell_size{F, s.base, false};
    std::vector<std::vector<MathBox>> cells;
    std::size_t columns = 0;
    for (const Value& row : rows.items()) {
        std::vector<MathBox> laid;
        for (const Value& cell : row.items()) laid.push_back(layout_formula(ctx, cell, cell_size));
        // The longest row sets the number of columns; a shorter row just leaves its last places
        // blank.
        columns = std::max(columns, laid.size());
        cells.push_back(std::move(laid));
    }
    std::vector<float> col_width(columns, 0.0f);
    std::vector<float> row_ascent, row_descent;
    float H = 0.0f;
    for (const auto& row : cells) {
        // Least height of a row, so that empty or very low cells still take up a line.
        float a = 0.7f * F, d = 0.2f * F;
        for (std::size_t j = 0; j < row.size(); ++j) {
            col_width[j] = std::max(col_width[j], row[j].width);
            a = std::max(a, row[j].ascent);
            d = std::max(d, row[j].descent);
        }
        row_ascent.push_back(a);
        row_descent.push_back(d);
        H += a + d;
    }
    const float row_gap = 0.28f * F;
    // The test also protects the subtraction: with no rows, size() - 1 would wrap round to a huge
    // unsigned number.
    if (cells.size() > 1) H += row_gap * static_cast<float>(cells.size() - 1);

    // Column alignment: 0 left, 1 centred, 2 right; and the gap after it.
    enum { Left, Centre, Right };
    std::vector<int> how(columns, Centre);
    std::vector<float> gap_after(columns, 0.8f * F);
    if (align == "l") {
        std::fill(how.begin(), how.end(), Left);
        std::fill(gap_after.begin(), gap_after.end(), 1.0f * F);
    } else if (align == "rl") {
        for (std::size_t j = 0; j < columns; ++j) {
            how[j] = j % 2 == 0 ? Right : Left;
            gap_after[j] = j % 2 == 0 ? 1.0f * F : 0.0f;
        }
    }
    std::vector<float> col_x(columns, 0.0f);
    float x = 0.0f;
    for (std::size_t j = 0; j < columns; ++j) {
        col_x[j] = x;
        x += col_width[j];
        // No gap follows the last column, so x ends as the exact width of the grid.
        if (j + 1 < columns) x += gap_after[j];
    }

    MathBox body;
    // Centres the grid on the axis: with F = 20 and H = 40 it runs from 26 above the baseline to
    // 14 below, with its middle 6 above.
    float top = -(0.3f * F + H / 2.0f);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const float baseline = top + row_ascent[r];
        for (std::size_t j = 0; j < cells[r].size(); ++j) {
            const MathBox& cell = cells[r][j];
            float cx = col_x[j];
            if (how[j] == Right) cx += col_width[j] - cell.width;
            else if (how[j] == Centre) cx += (col_width[j] - cell.width) / 2.0f;
            push_fragment(body, cell, cx, baseline);
        }
        top = baseline + row_descent[r] + row_gap;
    }
    body.width = x;
    body.ascent = std::max(body.ascent, 0.3f * F + H / 2.0f);
    body.descent = std::max(body.descent, H / 2.0f - 0.3f * F);
    if (open.empty() && close.empty()) return body;

    const float a = body.ascent + 0.06f * F, d = body.descent + 0.06f * F;
    const float gap = 0.18f * F;
    // A side without a delimiter gets an empty box, but fenced still leaves the gap there.
    MathBox L = open.empty() ? MathBox{} : delimiter_glyph(ctx, open, a, d, F, ctx.math_colour);
    MathBox R = close.empty() ? MathBox{} : delimiter_glyph(ctx, close, a, d, F, ctx.math_colour);
    return fenced(L, body, R, gap);
}

}  // namespace qv::desktop
