/*
 * Draws a formula tree, or plain text in its place, at the ImGui cursor, and does the measuring
 * for both. A widget reads the column width, lays its content out for that width, paints it and
 * claims the space, so that ImGui places the next item below. A wide formula is split at its wide
 * spaces, the pieces are packed into lines, and a line still too wide is shrunk down to a floor; a
 * condition is only shrunk, never broken. The widgets run check_math_node on a tree before laying
 * it out.
 */
#include "math/formula_widgets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "json/write.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

using json::Value;

// The result is at least 80, so the widths compared with it and the shrink factors made from it
// stay positive: 300 gives 300, 50 gives 80. A NaN fails the comparison and gives 80 too.
float column_limit(float available) { return available >= kFormulaMinWidth ? available : kFormulaMinWidth; }

// The width of the column at the cursor: the content region, narrowed to
// the text wrap position when one is set (page cards set theirs to the
// card's inner edge).
float column_width() {
    float available = ImGui::GetContentRegionAvail().x;
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    // A negative wrap position is ImGui's mark for no wrapping, so only zero and above narrow the
    // column.
    if (window != nullptr && window->DC.TextWrapPos >= 0.0f)
        available = std::min(available, ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), window->DC.TextWrapPos));
    return available;
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Builds a row in the tree's own form, the tag "g" and then an array of children, so that
// regrouped nodes can go back through layout_formula.
Value group_of(std::vector<Value> children) {
    Value g = Value::array();
    g.push_back("g");
    g.push_back(Value(std::move(children)));
    return g;
}

// A space node wide enough to break a line at.
bool is_break_space(const Value& node) {
    if (node_tag(node) != "s") return false;
    const json::Number* n = node_arg(node, 1).if_number();
    if (n == nullptr) return false;
    double em = n->to_double();
    return std::isfinite(em) && em >= 0.99;  // the text's value, not the float 0.99f
}

// Claims a space of `width` × `height` and paints the box in it, the
// baseline `above` + ascent below the space's top, clipped to the space
// grown by 2 on every side.
void show_box(const MathBox& box, float width, float height, float above, Rgba8 colour) {
    // The finite test must come first: std::max(NaN, 0) returns the NaN.
    const ImVec2 size(std::max(finite_or_zero(width), 0.0f), std::max(finite_or_zero(height), 0.0f));
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // Off-screen boxes skip the painting but still reach Dummy below, which keeps the scroll
    // height the same.
    if (ImGui::IsRectVisible(size)) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        // The last argument intersects this rectangle with the window's own clip, so a box cannot
        // paint over its surroundings; a box wider than `width` is cut here.
        dl->PushClipRect(ImVec2(p.x - 2.0f, p.y - 2.0f), ImVec2(p.x + size.x + 2.0f, p.y + size.y + 2.0f), true);
        paint_formula(dl, box.items, colour, MathPoint{p.x, p.y + above + box.ascent});
        dl->PopClipRect();
    }
    ImGui::Dummy(size);
}

std::shared_ptr<const TextRun> measured_run(const MathFonts& fonts, std::string text, float size, Rgba8 colour) {
    auto run = std::make_shared<TextRun>();
    run->font = fonts.pick(MathStyle::Prose, size);
    run->size = size;
    run->draw_size = size;  // plain text keeps the interface's sizes
    run->style = MathStyle::Prose;
    run->colour = colour;
    run->text = std::move(text);
    if (run->font != nullptr && !run->text.empty()) {
        const char* b = run->text.data();
        run->width = run->font->CalcTextSizeA(size, FLT_MAX, 0.0f, b, b + run->text.size()).x;
    }
    // Scales the face's ascent from its loaded size to the drawn one: ascent 18 at FontSize 20
    // gives 11.88 at size 13.2. Without a usable font the baseline is 0.93 of the size.
    run->baseline = run->font && run->font->FontSize > 0.0f ? run->font->Ascent * size / run->font->FontSize
                                                             : 0.93f * size;
    return run;
}

// Height of a text line of the proportional family at `size`: the face's
// ascent plus descent.
float line_height(const MathFonts& fonts, float size) {
    const ImFont* f = fonts.pick(MathStyle::Prose, size);
    if (f == nullptr || !(f->FontSize > 0.0f)) return size;
    // ImGui stores Descent as a negative number, so subtracting it adds the part below the
    // baseline: (18 + 5) * 20 / 20 = 23.
    return (f->Ascent - f->Descent) * size / f->FontSize;
}

}  // namespace

std::vector<Value> formula_pieces(const Value& tree) {
    std::vector<Value> pieces;
    if (node_tag(tree) != "g") {
        pieces.push_back(tree);
        return pieces;
    }
    std::vector<Value> current;
    for (const Value& child : node_children(tree)) {
        // A space splits only when something stands before it. After a split, a second wide space
        // in a row finds `current` empty and becomes the start of the next piece.
        if (!current.empty() && is_break_space(child)) {
            pieces.push_back(group_of(std::move(current)));
            // A moved-from vector has unspecified contents, so it is cleared before it is filled
            // again.
            current.clear();
            continue;
        }
        current.push_back(child);
    }
    if (!current.empty()) pieces.push_back(group_of(std::move(current)));
    return pieces;
}

std::vector<MathBox> formula_lines(const MathContext& ctx, const Value& tree, float available) {
    const float L = column_limit(available);
    const float F = kFormulaSize;
    const MathSize display{F, F, true};
    std::vector<MathBox> out;
    MathBox whole = layout_formula(ctx, tree, display);
    if (whole.width <= L) {
        out.push_back(std::move(whole));
        return out;
    }

    // Greedy filling: pieces share a line, one em apart, while they fit.
    std::vector<std::vector<Value>> lines;
    std::vector<Value> line;
    float running = 0.0f;
    for (Value& piece : formula_pieces(tree)) {
        const float w = layout_formula(ctx, piece, display).width;
        // With L = 300, a line of 200 and a piece of 90 need 21 + 200 + 90 = 311, so the piece
        // starts a new line. An empty line takes its piece whatever the width; shrinking deals
        // with it later.
        if (!line.empty() && F + running + w > L) {
            lines.push_back(std::move(line));
            line.clear();
            running = 0.0f;
        }
        if (!line.empty()) {
            Value space = Value::array();
            space.push_back("s");
            space.push_back(Value(1.0));
            line.push_back(std::move(space));
            // The space node is 1 em, which is F pixels at this size, so the running width stays
            // in step with the nodes.
            running += F;
        }
        line.push_back(std::move(piece));
        running += w;
    }
    if (!line.empty()) lines.push_back(std::move(line));

    for (auto& nodes : lines) {
        // The joined line is laid out again as one row, and that width, not the running sum,
        // decides whether it shrinks.
        const Value node = group_of(std::move(nodes));
        MathBox box = layout_formula(ctx, node, display);
        if (box.width > L) {
            const float size = F * std::max(L / box.width, kFormulaMinScale);
            box = layout_formula(ctx, node, MathSize{size, size, true});
        }
        out.push_back(std::move(box));
    }
    return out;
}

MathBox condition_box(const MathContext& ctx, const Value& tree, float available) {
    const float L = column_limit(available);
    MathBox box = layout_formula(ctx, tree, MathSize{kConditionSize, kConditionSize, false});
    if (box.width > L) {
        // At L = 80, a box 100 wide is laid out at 12.4; one 160 wide would need 7.75 and gets the
        // floor of 11.625.
        const float size = std::max(kConditionSize * L / box.width, kConditionMinSize);
        box = layout_formula(ctx, tree, MathSize{size, size, false});
    }
    return box;
}

std::string condition_text(const Value& condition) {
    if (const std::string* s = condition.if_string()) return *s;
    return json::write(condition);
}

// Works in three passes: cuts the runs into words, places the words greedily on lines, then sets
// each line's height and the fragments' y. A word wider than `wrap` is not broken; it stands on a
// line of its own or runs on past the edge.
EquationLayout layout_equation(const MathFonts& fonts, std::span<const FormulaRun> eq, float wrap, Rgba8 colour) {
    // Words end after a blank; a word may span several runs ("x̄" then a
    // lowered "1" stay together).
    struct Fragment {
        std::shared_ptr<const TextRun> run;
        int level;
        float trailing;  // width of the blanks it ends with
    };
    // Starts with one empty word so that words.back() is valid. Text ending in a blank leaves an
    // empty word at the end, which the placing loop skips.
    std::vector<std::vector<Fragment>> words(1);
    for (const FormulaRun& r : eq) {
        const float size = r.level == 1 || r.level == 2 ? kEquationScriptSize : kEquationSize;
        const int level = r.level == 1 || r.level == 2 ? r.level : 0;
        std::string_view text = r.text;
        while (!text.empty()) {
            std::size_t blank = text.find(' ');
            // A part runs to the end of its blanks: "a  b" gives "a  " and then "b". A run that
            // starts with a blank gives a part of blanks alone, which closes the word before it.
            std::size_t end = blank == std::string_view::npos ? text.size() : text.find_first_not_of(' ', blank);
            if (end == std::string_view::npos) end = text.size();
            std::string_view part = text.substr(0, end);
            std::size_t blanks = part.size() - (part.find_last_not_of(' ') == std::string_view::npos
                                                    ? 0
                                                    : part.find_last_not_of(' ') + 1);
            auto run = measured_run(fonts, std::string(part), size, colour);
            float trailing = 0.0f;
            if (blanks > 0) {
                auto bl = measured_run(fonts, std::string(blanks, ' '), size, colour);
                trailing = bl->width;
            }
            words.back().push_back({std::move(run), level, trailing});
            if (blanks > 0) words.emplace_back();
            text.remove_prefix(end);
        }
    }

    EquationLayout out;
    struct Placed {
        Fragment frag;
        float x;
    };
    std::vector<std::vector<Placed>> lines(1);
    float x = 0.0f;
    for (auto& word : words) {
        if (word.empty()) continue;
        float w = 0.0f;
        for (const Fragment& f : word) w += f.run->width;
        // Blanks at the end of a word do not count against the wrap width, so they never push a
        // word that fits onto the next line.
        const float visible = w - word.back().trailing;
        if (!lines.back().empty() && x + visible > wrap) {
            lines.emplace_back();
            x = 0.0f;
        }
        for (Fragment& f : word) {
            // Read before the move, which leaves f.run null.
            float fw = f.run->width;
            lines.back().push_back({std::move(f), x});
            x += fw;
        }
    }

    float top = 0.0f;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        float h = 0.0f, right = 0.0f;
        for (const Placed& p : line) {
            h = std::max(h, line_height(fonts, p.frag.run->size));
            right = std::max(right, p.x + p.frag.run->width - p.frag.trailing);
        }
        for (const Placed& p : line) {
            const float fh = line_height(fonts, p.frag.run->size);
            float y = top + (h - fh) / 2.0f;
            if (p.frag.level == 1) y = top;
            if (p.frag.level == 2) y = top + h - fh;
            out.pieces.push_back({p.frag.run, MathPoint{p.x, y}});
        }
        out.width = std::max(out.width, right);
        top += h;
        ++out.lines;
    }
    out.height = top;
    return out;
}

void formula_widget(const Value* math, std::span<const FormulaRun> eq, const Palette& palette) {
    if (ImGui::GetCurrentContext() == nullptr) return;
    const float available = column_width();
    const MathFonts fonts = MathFonts::current();
    if (math != nullptr && check_math_node(*math)) {
        const MathContext ctx{&fonts, palette.text, palette.text};
        const float L = column_limit(available);
        for (const MathBox& box : formula_lines(ctx, *math, available))
            show_box(box, std::min(box.width, L), box.ascent + box.descent + 4.0f, 2.0f, palette.text);
        return;
    }
    // Keeps the wrap width positive in a column with no room left; each word then gets its own
    // line.
    const EquationLayout eqn = layout_equation(fonts, eq, std::max(available, 1.0f), palette.text);
    const ImVec2 size(eqn.width, eqn.height);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    if (ImGui::IsRectVisible(size)) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        for (const EquationPiece& piece : eqn.pieces) {
            const TextRun& run = *piece.run;
            if (run.font == nullptr || run.text.empty()) continue;
            const char* b = run.text.data();
            dl->AddText(run.font, run.draw_size, ImVec2(p.x + piece.pos.x, p.y + piece.pos.y), run.colour.packed(), b,
                        b + run.text.size());
        }
    }
    ImGui::Dummy(size);
}

void formula_label(const Value& condition, const Value* tree, Rgba8 formula_colour, Rgba8 bullet_colour) {
    if (ImGui::GetCurrentContext() == nullptr) return;
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(bullet_colour));
    ImGui::TextUnformatted("•");
    ImGui::PopStyleColor();
    ImGui::SameLine();
    // The caller checks the tree; a tree that fails anyway is shown as text.
    if (tree != nullptr && check_math_node(*tree)) {
        // Measured after the bullet and SameLine, so the bullet's width is already taken off.
        const float available = column_width();
        const MathFonts fonts = MathFonts::current();
        const MathContext ctx{&fonts, formula_colour, formula_colour};
        const MathBox box = condition_box(ctx, *tree, available);
        show_box(box, std::min(box.width, column_limit(available)), box.ascent + box.descent + 2.0f, 1.0f,
                 formula_colour);
        return;
    }
    text_unformatted(condition_text(condition));
}

}  // namespace qv::desktop
