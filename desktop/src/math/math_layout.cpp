/*
 * Turns a formula tree into a flat list of drawables with metrics, and paints that list.
 * layout_formula picks a builder by the node's tag: text goes to text_fragment, groups to
 * row_layout, stacked constructs to the builders of math_constructs.h. Every builder returns a box
 * with its own origin, and push_fragment shifts such a box into the coordinates of its parent. The
 * font snapshot has to exist before layout, because text is measured while boxes are built. The
 * runs then hold plain font pointers, so the atlas must outlive the painting.
 */
#include "math/math_layout.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <unicode/uchar.h>

#include <cfloat>
#include <charconv>
#include <cmath>

#include "fonts/font_families.h"
#include "math/math_constructs.h"
#include "text/utf8.h"

namespace qv::desktop {

namespace {

using json::Value;

// The code points of text; malformed bytes are U+FFFD, one byte each.
std::u32string scalars(std::string_view text) {
    std::u32string out;
    // utf8::next moves i past the bytes it read, so the loop has no increment of its own.
    for (std::size_t i = 0; i < text.size();) out.push_back(utf8::next(text, i));
    return out;
}

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

constexpr std::u32string_view kTall = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
// One of these lowers a run's descent from 0.02 to 0.22 em. Brackets stand in both sets, since
// they reach up and down.
constexpr std::u32string_view kDeep = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";
// Operators that close up completely in unary position. Operators not listed here, such as "=",
// keep the wider 0.28 em gap wherever they stand.
constexpr std::u32string_view kBinary = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";

bool is_tall(char32_t c) {
    // The ICU test covers capitals of other scripts too, so Greek capitals need no entry in kTall.
    return u_isUUppercase(static_cast<UChar32>(c)) || (c >= U'0' && c <= U'9') || contains(kTall, c);
}

FontFamily family_of(MathStyle style) {
    switch (style) {
        case MathStyle::Prose: return FontFamily::Proportional;
        case MathStyle::Math: return FontFamily::Math;
        case MathStyle::MathIt: return FontFamily::MathIt;
        case MathStyle::MathBf: return FontFamily::MathBf;
    }
    return FontFamily::Math;
}

// A function name: an "r" node of two or more letters ("ln", "exp").
bool is_function_name(const Value& node) {
    if (node_tag(node) != "r") return false;
    std::u32string s = scalars(node_text(node, 1));
    if (s.size() < 2) return false;
    for (char32_t c : s) {
        bool ascii = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        if (!ascii && !u_isUAlphabetic(static_cast<UChar32>(c))) return false;
    }
    return true;
}

// Kinds after which a function name keeps its distance, and before which
// it keeps one after itself.
bool spaced_kind(std::string_view kind) {
    // "r" is left out on purpose of spacing: "ln" followed by an upright "(" stays tight, and so
    // do two function names in a row. "o" and "p" are left out because row_layout gives them gaps
    // of their own.
    static constexpr std::string_view kinds[] = {"^_", "^", "_", "a", "d", "f", "g", "i", "k", "n", "q"};
    for (std::string_view k : kinds)
        if (k == kind) return true;
    return false;
}

bool finite_point(MathPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

ImVec2 at(MathPoint origin, MathPoint p) { return ImVec2(origin.x + p.x, origin.y + p.y); }

}  // namespace

float script_size(const MathSize& s) {
    // With a base of 20, the first level is 14.2 and the second 10.08; a third would be 7.16 and
    // is held at 10.
    float shrunk = s.size * 0.71f;
    float floor = s.base * 0.5f;
    // A NaN base sets no lower limit, so the shrunk size stands.
    if (std::isnan(floor)) return shrunk;
    return std::max(shrunk, floor);
}

MathSize small_size(const MathSize& s) { return MathSize{script_size(s), s.base, false}; }

MathFonts MathFonts::from_atlas(const ImFontAtlas* atlas) {
    MathFonts f;
    if (atlas == nullptr) return f;
    const MathStyle styles[] = {MathStyle::Prose, MathStyle::Math, MathStyle::MathIt, MathStyle::MathBf};
    for (MathStyle style : styles) {
        FontFamily family = family_of(style);
        // The enumerator's value is the index into fonts_, so a new style needs a larger array
        // there as well as an entry in styles.
        auto& list = f.fonts_[static_cast<std::size_t>(style)];
        // Sizes are stored in the order family_sizes gives them, and pick depends on that order
        // being ascending. A size without a font in this atlas is left out.
        for (float size : family_sizes(family))
            if (const ImFont* font = font_for(atlas, family, size)) list.emplace_back(size, font);
    }
    return f;
}

MathFonts MathFonts::current() {
    // GetIO needs a current context, so without one the result is an empty set and text is laid
    // out with zero width.
    if (ImGui::GetCurrentContext() == nullptr) return {};
    return from_atlas(ImGui::GetIO().Fonts);
}

const ImFont* MathFonts::pick(MathStyle style, float size) const {
    const auto& list = fonts_[static_cast<std::size_t>(style)];
    if (list.empty()) return nullptr;
    for (const auto& [baked, font] : list)
        if (baked >= size - 0.001f) return font;
    return list.back().second;
}

bool MathFonts::empty() const {
    for (const auto& list : fonts_)
        if (!list.empty()) return false;
    return true;
}

MathBox text_fragment(const MathFonts& fonts, std::string_view text, MathStyle style, float size, Rgba8 colour) {
    auto run = std::make_shared<TextRun>();
    run->size = size;
    // A 16 pixel em is drawn at 18.625. The font is picked by this larger value, because baked
    // sizes are ImGui sizes and not ems.
    run->draw_size = size * kLineHeightPerEm;
    run->font = fonts.pick(style, run->draw_size);
    run->text = std::string(text);
    run->style = style;
    run->colour = colour;
    const std::u32string chars = scalars(text);
    // The check on FontSize protects the division that scales the ascent below.
    if (run->font != nullptr && !text.empty() && run->font->FontSize > 0.0f) {
        const char* b = run->text.data();
        run->width = run->font->CalcTextSizeA(run->draw_size, FLT_MAX, 0.0f, b, b + run->text.size()).x;
        // ImGui puts the baseline at the font's ascent below the run's top.
        run->baseline = run->font->Ascent * run->draw_size / run->font->FontSize;
    } else {
        // Near the 1901/2048 em ascender of the embedded faces (about 0.928), so a run that was
        // not measured still gets a sensible baseline. Its width stays 0.
        run->baseline = 0.93f * size;
    }
    bool tall = false, deep = false;
    for (char32_t c : chars) {
        tall = tall || is_tall(c);
        deep = deep || contains(kDeep, c);
    }
    MathBox box;
    box.width = run->width;
    // At size 20, "y" gets an ascent of 10.8 and a descent of 4.4, while "b" gets 14.8 and 0.4.
    // One tall or deep character sets the value for the whole run.
    box.ascent = (tall ? 0.74f : 0.54f) * size;
    box.descent = (deep ? 0.22f : 0.02f) * size;
    // Read before the move below, which leaves run null. Placing the top of the run at -b puts its
    // baseline on y = 0.
    float b = run->baseline;
    box.items.push_back(MathText{std::move(run), MathPoint{0.0f, -b}});
    return box;
}

void push_fragment(MathBox& target, const MathBox& box, float dx, float dy) {
    auto moved = [dx, dy](MathPoint p) { return MathPoint{p.x + dx, p.y + dy}; };
    target.items.reserve(target.items.size() + box.items.size());
    for (const MathItem& item : box.items) {
        // The item is copied, so the source box stays as it was. For text this copies just the
        // pointer to the shared run, which is why a position belongs to the item and not to the
        // run.
        MathItem m = item;
        std::visit(
            [&](auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, MathText>) it.pos = moved(it.pos);
                else if constexpr (std::is_same_v<T, MathRect>) {
                    it.min = moved(it.min);
                    it.max = moved(it.max);
                } else if constexpr (std::is_same_v<T, MathPolyline>) {
                    for (MathPoint& p : it.points) p = moved(p);
                } else {
                    // Dots and rings both land here; a new item type without a centre would need a
                    // branch of its own.
                    it.centre = moved(it.centre);
                }
            },
            m);
        target.items.push_back(std::move(m));
    }
    // std::max keeps its first argument when the other is NaN.
    target.ascent = std::max(target.ascent, box.ascent - dy);
    // A positive dy moves the box down: with dy = 3, a box of ascent 10 and descent 2 reaches 7
    // above and 5 below the target's baseline.
    target.descent = std::max(target.descent, box.descent + dy);
}

// Walks the children with a pen position x and the kind of the previous child in prev, from which
// all spacing follows. Besides tags, prev takes the values "none", "open" and "close".
MathBox row_layout(const MathContext& ctx, std::span<const Value> children, const MathSize& s) {
    const float F = s.size;
    // Display style or a size within 1% of the base gets full operator gaps; smaller rows, such as
    // those in scripts, get 60% of them.
    const bool full = s.size >= 0.99f * s.base || s.display;
    MathBox row;
    float x = 0.0f;
    std::string_view prev = "none";
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Value& child = children[i];
        std::string_view tag = node_tag(child);
        // A child without a tag is skipped and leaves prev alone, so it does not affect the
        // spacing around it.
        if (tag.empty()) continue;
        if (tag == "o") {
            std::string_view text = node_text(child, 1);
            // An operator has no left operand at the start of a row or after an opening bracket,
            // another operator, punctuation or a space.
            bool unary = prev == "none" || prev == "open" || prev == "o" || prev == "p" || prev == "s";
            std::u32string chars = scalars(text);
            float g = 0.28f * F;
            // At F = 20, the minus in "a−b" gets 4.4 on each side, "=" gets 5.6, and the minus in
            // "(−x" gets none. Operators of several characters are not looked up and keep 5.6.
            if (chars.size() == 1 && contains(kBinary, chars[0])) g = unary ? 0.0f : 0.22f * F;
            if (!full) g *= 0.6f;
            x += g;
            MathBox op = text_fragment(*ctx.fonts, text, MathStyle::Math, F, ctx.math_colour);
            push_fragment(row, op, x, 0.0f);
            x += op.width + g;
            prev = "o";
            continue;
        }
        const bool function = is_function_name(child);
        // The function name adds the space on both of its sides, so its neighbours need not know
        // of it. At the start of a row prev is "none" and nothing is added.
        if (function && (prev == "close" || spaced_kind(prev))) x += 0.2f * F;
        MathBox box = layout_formula(ctx, child, s);
        push_fragment(row, box, x, 0.0f);
        x += box.width;
        // Punctuation has space after it and none before.
        if (tag == "p") x += 0.17f * F;
        if (function && i + 1 < children.size() && spaced_kind(node_tag(children[i + 1]))) x += 0.2f * F;
        prev = tag;
        // Brackets typed as upright text refine prev: a minus after "(" is unary, while one after
        // ")" is binary.
        if (tag == "r") {
            std::string_view text = node_text(child, 1);
            if (text == "(" || text == "[" || text == "{") prev = "open";
            if (text == ")" || text == "]" || text == "}") prev = "close";
        }
    }
    // The width is where the pen stopped, including any gap after the last child.
    row.width = x;
    // A group does not count as a single letter, even when its one child is one.
    row.single_letter = false;
    return row;
}

MathBox layout_formula(const MathContext& ctx, const Value& node, const MathSize& s) {
    const std::string_view tag = node_tag(node);
    const float F = s.size;
    // An empty box adds no width or drawables, so a value that is not a node vanishes from the
    // result.
    if (tag.empty()) return {};
    if (tag == "g") return row_layout(ctx, node_children(node), s);
    if (tag == "i") {
        MathBox box = text_fragment(*ctx.fonts, node_text(node, 1), MathStyle::MathIt, F, ctx.math_colour);
        // Counts characters and not bytes, so "α" is a single letter although it takes two bytes
        // in UTF-8.
        box.single_letter = scalars(node_text(node, 1)).size() == 1;
        return box;
    }
    if (tag == "k") return text_fragment(*ctx.fonts, node_text(node, 1), MathStyle::MathBf, F, ctx.math_colour);
    if (tag == "n" || tag == "o" || tag == "p" || tag == "r")
        return text_fragment(*ctx.fonts, node_text(node, 1), MathStyle::Math, F, ctx.math_colour);
    if (tag == "t") return text_fragment(*ctx.fonts, node_text(node, 1), MathStyle::Prose, 0.94f * F, ctx.prose_colour);
    if (tag == "s") {
        MathBox box;
        const json::Number* n = node_arg(node, 1).if_number();
        double em = n ? n->to_double() : 0.0;
        // The box has width but no items. A negative em gives a negative width, which pulls the
        // next child in a row to the left.
        if (std::isfinite(em)) box.width = static_cast<float>(em * static_cast<double>(F));
        return box;
    }
    if (tag == "f") {
        const Value& flag = node_arg(node, 3);
        return fraction_node(ctx, node_arg(node, 1), node_arg(node, 2), fraction_has_bar(flag), s);
    }
    // script_node takes the subscript before the superscript, the same order as the arguments of
    // "^_". The "^" node therefore passes its argument last.
    if (tag == "^") return script_node(ctx, node_arg(node, 1), nullptr, &node_arg(node, 2), s);
    if (tag == "_") return script_node(ctx, node_arg(node, 1), &node_arg(node, 2), nullptr, s);
    if (tag == "^_") return script_node(ctx, node_arg(node, 1), &node_arg(node, 2), &node_arg(node, 3), s);
    if (tag == "a") return accent_node(ctx, node_text(node, 1), node_arg(node, 2), s);
    if (tag == "d") {
        // The body is laid out first because the delimiters are sized from its finished metrics.
        MathBox body = layout_formula(ctx, node_arg(node, 3), s);
        return delimited_node(ctx, node_text(node, 1), node_text(node, 2), body, s);
    }
    if (tag == "L") {
        const Value& lower = node_arg(node, 2);
        const Value& upper = node_arg(node, 3);
        // A JSON null marks an absent limit and is turned into the null pointer that
        // large_operator expects.
        return large_operator(ctx, node_text(node, 1), lower.is_null() ? nullptr : &lower,
                              upper.is_null() ? nullptr : &upper, s);
    }
    if (tag == "q") {
        const Value& index = node_arg(node, 2);
        // The size counts the tag too, so 3 means that an index was given.
        bool has_index = node.size() >= 3;
        return root_node(ctx, node_arg(node, 1), has_index ? &index : nullptr, s);
    }
    if (tag == "m") {
        const Value& align = node_arg(node, 4);
        // A missing or non-string alignment becomes "c", which centres the cells.
        return matrix_node(ctx, node_arg(node, 1), node_text(node, 2), node_text(node, 3),
                           align.is_string() ? align.as_string() : std::string_view("c"), s);
    }
    return {};
}

MathBox fonts_layout(ImGuiContext* imgui, Rgba8 colour, const Value& node, const MathSize& s) {
    MathFonts fonts = imgui ? MathFonts::from_atlas(imgui->IO.Fonts) : MathFonts{};
    // The context points at the local snapshot, which is gone after the return. The box may
    // outlive it because its runs keep pointers to the fonts and not to the snapshot.
    MathContext ctx{&fonts, colour, colour};
    return layout_formula(ctx, node, s);
}

MathBox fonts_layout(ImGuiContext* imgui, Rgba8 colour, const Value& node, float size) {
    return fonts_layout(imgui, colour, node, MathSize{size, size, true});
}

void paint_formula(ImDrawList* painter, std::span<const MathItem> items, Rgba8 colour, MathPoint origin) {
    if (painter == nullptr) return;
    const ImU32 col = colour.packed();
    // Reused by all polylines of the formula, to avoid an allocation for each.
    std::vector<ImVec2> pts;
    for (const MathItem& item : items) {
        if (const auto* t = std::get_if<MathText>(&item)) {
            const TextRun& run = *t->run;
            // Written as a negated comparison so that a NaN size is passed over too; the stroke
            // and radius tests below do the same.
            if (run.font == nullptr || run.text.empty() || !finite_point(t->pos) || !(run.draw_size > 0.0f))
                continue;
            const char* b = run.text.data();
            painter->AddText(run.font, run.draw_size, at(origin, t->pos), run.colour.packed(), b, b + run.text.size());
        } else if (const auto* r = std::get_if<MathRect>(&item)) {
            if (!finite_point(r->min) || !finite_point(r->max)) continue;
            painter->AddRectFilled(at(origin, r->min), at(origin, r->max), col);
        } else if (const auto* l = std::get_if<MathPolyline>(&item)) {
            if (!(l->stroke > 0.0f) || !std::isfinite(l->stroke) || l->points.size() < 2) continue;
            pts.clear();
            bool finite = true;
            for (MathPoint p : l->points) {
                finite = finite && finite_point(p);
                pts.push_back(at(origin, p));
            }
            // One bad point drops the whole line, since leaving out just that point would change
            // its shape.
            if (!finite) continue;
            painter->AddPolyline(pts.data(), static_cast<int>(pts.size()), col, ImDrawFlags_None, l->stroke);
        } else if (const auto* d = std::get_if<MathDot>(&item)) {
            if (!finite_point(d->centre) || !(d->radius > 0.0f) || !std::isfinite(d->radius)) continue;
            painter->AddCircleFilled(at(origin, d->centre), d->radius, col);
        } else if (const auto* c = std::get_if<MathRing>(&item)) {
            if (!finite_point(c->centre) || !(c->radius > 0.0f) || !std::isfinite(c->radius) || !(c->stroke > 0.0f))
                continue;
            // With 0 segments, ImGui chooses the number from the radius.
            painter->AddCircle(at(origin, c->centre), c->radius, col, 0, c->stroke);
        }
    }
}

std::string float_text(float v) {
    // Spelled out here because to_chars writes its own forms for these values, such as "nan".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[32];
    // Without a format or precision, to_chars gives the shortest text that reads back exactly.
    // That fits easily in 32 characters, as in "-1.1754944e-38".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

TypesetCheck can_typeset(const MathFonts& fonts, const Value& node, float size) {
    TypesetCheck out;
    // The check comes first because layout does not report malformed nodes; it would quietly turn
    // them into empty boxes.
    if (MathCheck c = check_math_node(node); !c) {
        out.error = c.error;
        return out;
    }
    const Rgba8 white{255, 255, 255, 255};
    MathContext ctx{&fonts, white, white};
    MathBox box = layout_formula(ctx, node, MathSize{size, size, true});
    // A width of 0 counts as failure. A lone text node laid out without fonts therefore fails, as
    // does a tree that is just an empty group.
    if (!std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) ||
        !(box.width > 0.0f)) {
        out.error = "empty or not finite: " + float_text(box.width) + " x " + float_text(box.ascent) + "+" +
                    float_text(box.descent);
        return out;
    }
    out.width = box.width;
    out.ascent = box.ascent;
    out.descent = box.descent;
    return out;
}

}  // namespace qv::desktop
