/*
 * Draws the interface's building blocks on top of ImGui: panels, framed boxes, wrapped and
 * mixed-font text, links, buttons, tooltips and a spinner. Frames and regions push their right
 * edge on a per-thread stack, and avail_width reads the innermost edge, so text and nested boxes
 * fit their container. Each begin call therefore needs its matching end call, in nesting order.
 * Plain text goes through text_unformatted, which breaks lines itself, while rich_text does its
 * own layout and drawing. Wrapped lines, the last tooltip and repaint requests are kept until a
 * take function collects and clears them.
 */
#include "ui/widgets.h"

#include "ui/text_fit.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv::desktop {

namespace {

// What begin_frame leaves for end_frame. The style is a copy, so the caller's may be gone by then,
// and the draw list is the one that was split and must be merged.
struct OpenFrame {
    FrameStyle style;
    ImVec2 start;
    float width;
    ImDrawListSplitter* splitter;
    ImDrawList* draw_list;
};

// One splitter per nesting depth, kept for reuse. ImGui's vectors copy
// their elements bytewise, so a splitter is never copied or moved.
ImDrawListSplitter* splitter_at(std::size_t depth) {
    // The pool only grows, and unique_ptr keeps each splitter at its address when the vector
    // reallocates, so the pointers held by open frames stay valid.
    static thread_local std::vector<std::unique_ptr<ImDrawListSplitter>> pool;
    while (pool.size() <= depth) pool.push_back(std::make_unique<ImDrawListSplitter>());
    return pool[depth].get();
}

// Right edges (screen x) of the open frames and regions, innermost last.
std::vector<float>& right_edges() {
    // begin_frame and begin_region push here, and end_frame and end_region pop; a missed end would
    // give everything drawn later the wrong width.
    static thread_local std::vector<float> edges;
    return edges;
}

std::vector<OpenFrame>& open_frames() {
    static thread_local std::vector<OpenFrame> frames;
    return frames;
}

bool& repaint_wanted() {
    static thread_local bool wanted = false;
    return wanted;
}

float content_right() {
    // Outside every frame and region the limit is the right side of the current window's work
    // area.
    if (!right_edges().empty()) return right_edges().back();
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    return w->WorkRect.Max.x;
}

ImU32 col(Rgba8 c) { return c.packed(); }

// A font of the family for `size`, with the scale that draws it at that size.
struct SizedFont {
    ImFont* font;
    float size;
};
SizedFont sized(FontFamily family, float size) {
    ImFont* f = font_for(family, size);
    // Falling back to ImGui's current font lets callers use the result without a null check.
    if (!f) f = ImGui::GetFont();
    return {f, size};
}

}  // namespace

void begin_panel(const char* id, float x, float y, float width, float height, Rgba8 fill,
                 const Rgba8* border, Margins margins, bool scrollbar) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + x, vp->WorkPos.y + y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // ImGui reads these colours and variables in Begin, so they are pushed before it and popped
    // right after it; otherwise they would also style windows opened inside the panel.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_vec4(fill));
    ImGui::PushStyleColor(ImGuiCol_Border, to_vec4(border ? *border : Rgba8{0, 0, 0, 0}));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border ? 1.0f : 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margins.x, margins.y));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    // NoDecoration includes NoScrollbar, so clearing that one bit brings the scrollbar back and
    // leaves the other decorations off.
    if (scrollbar) flags &= ~ImGuiWindowFlags_NoScrollbar;
    ImGui::Begin(id, nullptr, flags);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

// ImGui wants End after every Begin, whatever Begin returned.
void end_panel() { ImGui::End(); }

float begin_side_panel(const char* id, float y, float height, float default_width, float min_width, float max_width,
                       Rgba8 fill, Rgba8 border, Margins margins) {
    struct Drag {
        float width;
        bool dragging = false;
    };
    // Widths last between frames under the panel's id, so default_width counts only the first time
    // an id is seen.
    static std::unordered_map<std::string, Drag> widths;
    auto [it, fresh] = widths.try_emplace(id, Drag{default_width});
    Drag& d = it->second;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGuiIO& io = ImGui::GetIO();
    // The edge is a 6-point strip the mouse can take.
    float edge = vp->WorkPos.x + d.width;
    bool over = io.MousePos.x >= edge - 3 && io.MousePos.x <= edge + 3 && io.MousePos.y >= vp->WorkPos.y + y &&
                io.MousePos.y <= vp->WorkPos.y + y + height;
    // A press that a widget has already taken does not start a resize.
    if (over && ImGui::IsMouseClicked(0) && !ImGui::IsAnyItemActive()) d.dragging = true;
    // Once begun, a drag goes on even when the mouse leaves the strip, until the button is
    // released.
    if (d.dragging) {
        if (ImGui::IsMouseDown(0))
            d.width += io.MouseDelta.x;
        else
            d.dragging = false;
    }
    if (over || d.dragging) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    // std::clamp needs min_width to be no greater than max_width.
    d.width = std::clamp(d.width, min_width, max_width);
    // Leaves 200 points for the rest of the window where min_width allows. With 500 points
    // available, a chosen width of 360 and a minimum of 240, the panel gets 300; d.width stays
    // 360, so the panel grows back when the window does.
    float width = std::min(d.width, std::max(vp->WorkSize.x - 200.0f, min_width));
    begin_panel(id, 0, y, width, height, fill, &border, margins);
    return width;
}

void begin_frame(const FrameStyle& style) {
    // Read before this frame pushes its own right edge, so it is the room the surrounding
    // container offers.
    float avail = avail_width();
    float width = style.width > 0 ? style.width : avail;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The count of frames already open is this frame's depth, so nested frames never share a
    // splitter.
    ImDrawListSplitter* splitter = splitter_at(open_frames().size());
    open_frames().push_back({style, ImGui::GetCursorScreenPos(), width, splitter, dl});
    OpenFrame& f = open_frames().back();
    // The fill has to lie under the content, but its height is known only at the end. The content
    // therefore goes to channel 1 now, and end_frame draws the background into channel 0.
    f.splitter->Split(dl, 2);
    f.splitter->SetCurrentChannel(dl, 1);
    ImGui::SetCursorScreenPos(ImVec2(f.start.x + style.left, f.start.y + style.top));
    // A frame starting at x 100 with width 300 and right margin 16 ends its content at 384.
    right_edges().push_back(f.start.x + width - style.right);
    ImGui::BeginGroup();
    // The wrap position is in window coordinates and the cursor already stands past the left
    // margin, so both margins come off the width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - style.left - style.right);
    // A group's height ends at its last item; an empty frame still has its margins.
    ImGui::Dummy(ImVec2(0, 0));
    // The empty item moved the cursor down by the item spacing; this puts it back at the content's
    // top left corner.
    ImGui::SetCursorScreenPos(ImVec2(f.start.x + style.left, f.start.y + style.top));
}

void end_frame(ImVec2* out_min, ImVec2* out_max) {
    ImGui::PopTextWrapPos();
    // After EndGroup the last item is the whole group, which is what makes GetItemRectMax below
    // give the bottom of the content.
    ImGui::EndGroup();
    right_edges().pop_back();
    // Copied, because the entry is gone after the pop.
    OpenFrame f = open_frames().back();
    open_frames().pop_back();
    ImVec2 end(f.start.x + f.width, ImGui::GetItemRectMax().y + f.style.bottom);
    f.splitter->SetCurrentChannel(f.draw_list, 0);
    if (f.style.fill.a > 0) f.draw_list->AddRectFilled(f.start, end, col(f.style.fill), f.style.radius);
    if (f.style.border)
        f.draw_list->AddRect(f.start, end, col(f.style.border_colour), f.style.radius, 0, 1.0f);
    // Merging puts channel 0 before channel 1, so the box is painted first and the content over
    // it.
    f.splitter->Merge(f.draw_list);
    // Goes back to the corner and lays out one item of the full outer size, so that the
    // surrounding layout counts the margins as well as the content.
    ImGui::SetCursorScreenPos(f.start);
    ImGui::Dummy(ImVec2(f.width, end.y - f.start.y));
    if (f.style.space_after > 0) space(f.style.space_after);
    if (out_min) *out_min = f.start;
    if (out_max) *out_max = end;
}

void begin_card(const Palette& palette, float width) {
    FrameStyle s;
    s.fill = palette.card;
    s.border = true;
    s.border_colour = palette.card_border;
    // The 16-point margins leave 32 points less than the card's width for its content.
    s.left = s.right = s.top = s.bottom = 16.0f;
    s.radius = 10.0f;
    s.width = width;
    s.space_after = 10.0f;
    begin_frame(s);
}

void end_card() { end_frame(); }

// Gives 0 rather than a negative width when the cursor is already past the edge.
float avail_width() { return std::max(content_right() - ImGui::GetCursorScreenPos().x, 0.0f); }

// Limits width as a frame does, but without margins, a box or a split draw list.
void begin_region(float width) {
    right_edges().push_back(ImGui::GetCursorScreenPos().x + width);
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
}

void end_region() {
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    right_edges().pop_back();
}

// ImGui adds the item spacing after the empty item too, so it is taken off first: with a spacing
// of 7, space(10) lays out 3 points. A request smaller than the spacing still moves the next item
// by the spacing.
void space(float points) {
    // The next item is placed `points` below where it would otherwise go.
    ImGui::Dummy(ImVec2(0.0f, std::max(points - ImGui::GetStyle().ItemSpacing.y, 0.0f)));
}

namespace {

// While this is off text_unformatted stores nothing, so the list does not grow when nobody
// collects it.
bool g_keep_lines = false;

// One entry for each text that was broken, holding its lines as copies, since the text itself may
// not outlive the call.
std::vector<std::vector<std::string>>& kept_lines() {
    static thread_local std::vector<std::vector<std::string>> lines;
    return lines;
}

}  // namespace

void keep_wrapped_lines(bool on) { g_keep_lines = on; }

std::vector<std::vector<std::string>> take_wrapped_lines() { return std::exchange(kept_lines(), {}); }

void text_unformatted(std::string_view text) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // A negative wrap position is ImGui's sign for no wrapping, which becomes 0 here and takes the
    // plain path below.
    float wrap = window->DC.TextWrapPos >= 0.0f
                     ? ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), window->DC.TextWrapPos)
                     : 0.0f;
    if (wrap <= 0.0f) {
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        return;
    }
    // ImGui would break after any full stop or comma, inside a number
    // ("0." then "221199"): the lines are broken here, between words only.
    auto width = [](std::string_view piece) {
        // Measures with the font and window scale in force now, so both must be set before
        // text_unformatted is called, as label does.
        return ImGui::CalcTextSize(piece.data(), piece.data() + piece.size()).x;
    };
    std::string broken;
    broken.reserve(text.size());
    bool first = true;
    const std::vector<std::string_view> lines = wrap_lines(text, std::max(wrap, 1.0f), width);
    for (std::string_view line : lines) {
        // Puts a line break before every line but the first, so none trails at the end.
        if (!std::exchange(first, false)) broken.push_back('\n');
        broken.append(line);
    }
    if (g_keep_lines && lines.size() > 1) kept_lines().emplace_back(lines.begin(), lines.end());
    // Turns ImGui's own wrapping off for the drawing, or it could break the finished lines a
    // second time.
    ImGui::PushTextWrapPos(-1.0f);
    ImGui::TextUnformatted(broken.data(), broken.data() + broken.size());
    ImGui::PopTextWrapPos();
}

void label(std::string_view text, FontFamily family, float size, Rgba8 colour, float wrap) {
    note_text(text);
    ImFont* font = font_for(family, size);
    if (font) ImGui::PushFont(font);
    // A font baked at another size is drawn scaled to the asked size.
    float scale = font && font->FontSize > 0.0f ? size / font->FontSize : 1.0f;
    // The scale is set before the text is laid out because the line breaking measures with it. A
    // font baked at 16 and asked for at 12 gets 0.75.
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(colour));
    if (wrap > 0.0f) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
    text_unformatted(text);
    if (wrap > 0.0f) ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    // Goes back to 1, not to an earlier scale, so a caller that set its own must set it again.
    ImGui::SetWindowFontScale(1.0f);
    if (font) ImGui::PopFont();
}

void label(std::string_view text, TextStyle style, Rgba8 colour, float wrap) {
    TextStyleSpec spec = text_style_spec(style);
    label(text, spec.family, spec.size, colour, wrap);
}

void paragraph(std::string_view text, TextStyle style, Rgba8 colour) {
    // label takes a wrap of 0 as no wrapping, so a paragraph without room left asks for 1 point
    // instead.
    label(text, style, colour, std::max(avail_width(), 1.0f));
}

// Works on UTF-8 bytes and changes ASCII, Latin-1 and unaccented Greek letters. Each replacement
// is as long as what it replaces, so the byte length stays the same.
std::string upper_case(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out.push_back(static_cast<char>(c - 32));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // Latin-1 small letters à..þ (not ÷) map 0x20 down.
            unsigned char d = static_cast<unsigned char>(text[i + 1]);
            out.push_back(static_cast<char>(c));
            // é is C3 A9 and becomes C3 89. ß (C3 9F) and ÿ (C3 BF) lie outside the range and stay
            // as they are.
            out.push_back(static_cast<char>(d >= 0xA0 && d <= 0xBE && d != 0xB7 ? d - 0x20 : d));
            ++i;
        } else if (c == 0xCE && i + 1 < text.size()) {
            // Greek α..ο → Α..Ο
            unsigned char d = static_cast<unsigned char>(text[i + 1]);
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(d >= 0xB1 && d <= 0xBF ? d - 0x20 : d));
            ++i;
        } else if (c == 0xCF && i + 1 < text.size()) {
            // Greek π..ω → Π..Ω, skipping final sigma
            unsigned char d = static_cast<unsigned char>(text[i + 1]);
            // These capitals sit under the other lead byte: π is CF 80 and Π is CE A0, so the lead
            // byte changes and the second byte goes up by 0x20.
            if (d >= 0x80 && d <= 0x89 && d != 0x82) {
                out.push_back(static_cast<char>(0xCE));
                out.push_back(static_cast<char>(d + 0x20));
            } else if (d == 0x82) {
                // Final sigma shares the capital Σ with the ordinary one; adding 0x20 as above
                // would give CE A2, which is no letter.
                out.push_back(static_cast<char>(0xCE));
                out.push_back(static_cast<char>(0xA3));
            } else {
                out.push_back(static_cast<char>(c));
                out.push_back(static_cast<char>(d));
            }
            ++i;
        } else {
            // Bytes of longer sequences pass through here one by one, as does a lead byte that
            // ends the text.
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

void section_label(Rgba8 colour, std::string_view text) { label(upper_case(text), FontFamily::Bold, 11.5f, colour); }

// Lays the runs out as one flowing text and returns the index of the link run clicked in this
// frame, or -1. Pieces are first placed relative to the origin, then each line gets its height,
// and only then is the item registered, tested for hovering and drawn.
int rich_text(const char* id, std::span<const RichRun> runs, float wrap) {
    float limit = wrap > 0 ? wrap : avail_width();
    limit = std::max(limit, 1.0f);
    // A stretch of one run on one line. It points into the run's text, so the runs must stay
    // unchanged during the call.
    struct Piece {
        int run;
        const char* b;
        const char* e;
        float x, w;
        int line;
    };
    std::vector<Piece> pieces;
    std::vector<SizedFont> fonts;
    for (const RichRun& r : runs) {
        note_text(r.text);
        fonts.push_back(sized(r.family, r.size));
    }
    // The position carries over from run to run, so a change of font or colour does not start a
    // new line.
    float x = 0;
    int line = 0;
    float width = 0;
    for (std::size_t ri = 0; ri < runs.size(); ++ri) {
        const RichRun& r = runs[ri];
        SizedFont sf = fonts[ri];
        const char* p = r.text.data();
        const char* end = p + r.text.size();
        while (p < end) {
            // A token: a word and the blanks after it.
            const char* q = p;
            while (q < end && *q != ' ' && *q != '\n') ++q;
            // The word is measured apart from its blanks, so that blanks may hang over the edge
            // without forcing a break.
            const char* word_end = q;
            while (q < end && *q == ' ') ++q;
            bool hard_break = q < end && *q == '\n';
            float word_w = sf.font->CalcTextSizeA(sf.size, FLT_MAX, 0, p, word_end).x;
            float tok_w = sf.font->CalcTextSizeA(sf.size, FLT_MAX, 0, p, q).x;
            // With a limit of 100, a word of 25 at x 80 would end at 105 and moves down. At the
            // start of a line there is nothing to gain by moving, hence x > 0.
            if (x > 0 && x + word_w > limit) {
                ++line;
                x = 0;
            }
            if (word_w > limit) {
                // A word longer than the line is cut where the line ends.
                const char* s = p;
                while (s < word_end) {
                    auto measure = [&sf](std::string_view piece) {
                        return sf.font->CalcTextSizeA(sf.size, FLT_MAX, 0, piece.data(), piece.data() + piece.size()).x;
                    };
                    // word_cut gives at least one character, so the loop moves on even when the
                    // room is too narrow for it.
                    const char* cut = s + word_cut(std::string_view(s, static_cast<std::size_t>(word_end - s)),
                                                   std::max(limit - x, 1.0f), measure);
                    float w = sf.font->CalcTextSizeA(sf.size, FLT_MAX, 0, s, cut).x;
                    pieces.push_back({static_cast<int>(ri), s, cut, x, w, line});
                    width = std::max(width, x + w);
                    s = cut;
                    // A new line starts only when some of the word is left; after the last part
                    // the next word may follow on the same line.
                    if (s < word_end) {
                        ++line;
                        x = 0;
                    } else {
                        x += w;
                    }
                }
                float blank = tok_w - word_w;
                x += blank;
            } else {
                // An empty line in the text also gets a piece here, with no width, which gives
                // that line the height of its font.
                pieces.push_back({static_cast<int>(ri), p, q, x, tok_w, line});
                // Blanks at the end of a line do not widen the item.
                width = std::max(width, x + word_w);
                x += tok_w;
            }
            p = q;
            if (hard_break) {
                // The line break itself is skipped and never drawn.
                ++p;
                ++line;
                x = 0;
            }
        }
    }
    int lines = line + 1;
    std::vector<float> ascent(lines, 0.0f), descent(lines, 0.0f);
    for (const Piece& pc : pieces) {
        SizedFont sf = fonts[pc.run];
        float scale = sf.size / sf.font->FontSize;
        // The tallest ascent in a line sets its baseline, which all its fonts share.
        ascent[pc.line] = std::max(ascent[pc.line], sf.font->Ascent * scale);
        // ImGui stores the descent as a negative number, so its sign is turned to get a height.
        descent[pc.line] = std::max(descent[pc.line], -sf.font->Descent * scale);
    }
    // Without any text the item still takes the height of one line, in the first run's font if
    // there is one.
    if (pieces.empty()) {
        SizedFont sf = fonts.empty() ? sized(FontFamily::Proportional, 14.5f) : fonts[0];
        ascent[0] = sf.font->Ascent * sf.size / sf.font->FontSize;
        descent[0] = -sf.font->Descent * sf.size / sf.font->FontSize;
    }
    // A little leading between wrapped lines keeps long runs readable.
    constexpr float kLeading = 2.0f;
    std::vector<float> top(lines, 0.0f);
    float h = 0;
    for (int i = 0; i < lines; ++i) {
        top[i] = h;
        // The leading goes between lines but not after the last: two lines of 16 points start at 0
        // and 18 and are 34 high together.
        h += ascent[i] + descent[i] + (i + 1 < lines ? kLeading : 0.0f);
    }
    ImVec2 origin = ImGui::GetCursorScreenPos();
    ImGuiID gid = ImGui::GetID(id);
    ImRect bb(origin, ImVec2(origin.x + width, origin.y + h));
    // The layout moves on even when the item is clipped; ItemAdd then returns false and both
    // drawing and clicks are skipped.
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, gid)) return -1;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Found in a pass of its own before drawing, so that a link broken over several lines is
    // underlined on all of them.
    int hovered_run = -1;
    bool window_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    for (const Piece& pc : pieces) {
        if (!runs[pc.run].link || !window_hovered) continue;
        ImVec2 a(origin.x + pc.x, origin.y + top[pc.line]);
        ImVec2 b(a.x + pc.w, a.y + ascent[pc.line] + descent[pc.line]);
        if (ImGui::IsMouseHoveringRect(a, b)) hovered_run = pc.run;
    }
    for (const Piece& pc : pieces) {
        const RichRun& r = runs[pc.run];
        SizedFont sf = fonts[pc.run];
        float scale = sf.size / sf.font->FontSize;
        // AddText takes the top of the text, not its baseline. In a line with ascent 14, a font
        // with ascent 11 starts 3 points lower.
        float y = origin.y + top[pc.line] + ascent[pc.line] - sf.font->Ascent * scale;
        ImVec2 pos(origin.x + pc.x, y);
        dl->AddText(sf.font, sf.size, pos, col(r.colour), pc.b, pc.e);
        if (pc.run == hovered_run) {
            // Underline the word, not the blanks after it.
            const char* we = pc.e;
            while (we > pc.b && we[-1] == ' ') --we;
            float w = sf.font->CalcTextSizeA(sf.size, FLT_MAX, 0, pc.b, we).x;
            float base = origin.y + top[pc.line] + ascent[pc.line] + 1.5f;
            dl->AddLine(ImVec2(pos.x, base), ImVec2(pos.x + w, base), col(r.colour), 1.0f);
        }
    }
    int clicked = -1;
    if (hovered_run >= 0) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        // Reports the press of the mouse button, not its release.
        if (ImGui::IsMouseClicked(0)) clicked = hovered_run;
    }
    return clicked;
}

bool link(const char* id, std::string_view text, Rgba8 colour, FontFamily family, float size) {
    RichRun run{std::string(text), family, size, colour, true};
    // The only run has index 0, and no click gives -1.
    return rich_text(id, std::span<const RichRun>(&run, 1)) == 0;
}

// Call it between two items, with the width of the coming one: it stays on the same line when that
// fits, otherwise the cursor remains on the new line.
void wrap_next(float width) {
    ImGuiWindow* w = ImGui::GetCurrentWindow();
    float spacing = ImGui::GetStyle().ItemSpacing.x;
    float after = w->DC.CursorPosPrevLine.x + spacing;
    // The half point keeps rounding from pushing down an item that fits exactly.
    if (after + width <= content_right() + 0.5f) ImGui::SameLine();
}

bool button(const char* text, const ButtonLook& look, bool enabled) {
    note_text(text);
    SizedFont sf = sized(look.family, look.size);
    ImGui::PushFont(sf.font);
    ImGui::SetWindowFontScale(sf.size / sf.font->FontSize);
    // Counts the colours pushed by whichever branches run, so that a single pop at the end removes
    // just those.
    int colours = 0;
    if (look.fill.a > 0) {
        ImGui::PushStyleColor(ImGuiCol_Button, to_vec4(look.fill));
        Rgba8 hover = look.fill;
        // The sum is taken as an int and capped before the cast: 250 + 18 gives 255 instead of
        // wrapping round to 12.
        hover.r = static_cast<std::uint8_t>(std::min(255, hover.r + 18));
        hover.g = static_cast<std::uint8_t>(std::min(255, hover.g + 18));
        hover.b = static_cast<std::uint8_t>(std::min(255, hover.b + 18));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, to_vec4(hover));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, to_vec4(look.fill));
        colours += 3;
    }
    // Pushed after the fill colours, so a frameless button shows no fill even when one is set.
    if (look.frameless) {
        ImVec4 none(0, 0, 0, 0);
        ImGui::PushStyleColor(ImGuiCol_Button, none);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, none);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, none);
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
        colours += 3;
    }
    if (look.text.a > 0) {
        ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(look.text));
        ++colours;
    }
    if (look.small) ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6.0f, 1.0f));
    if (!enabled) ImGui::BeginDisabled();
    // The last argument leaves out anything from "##" on, which ImGui uses for the id and does not
    // show.
    ImVec2 text_size = ImGui::CalcTextSize(text, nullptr, true);
    // Read after the small padding may have been pushed, so the sizes below use the padding the
    // button will have.
    ImVec2 pad = ImGui::GetStyle().FramePadding;
    // Text 14 high with a padding of 5 needs 24 and is raised to 26; a small button with a padding
    // of 1 stays at 16.
    float height = look.small ? text_size.y + 2 * pad.y : std::max(kInteractHeight, text_size.y + 2 * pad.y);
    ImVec2 size(std::max(look.min_width, text_size.x + 2 * pad.x), std::max(look.min_height, height));
    bool clicked = ImGui::Button(text, size);
    if (!enabled) ImGui::EndDisabled();
    if (look.small) ImGui::PopStyleVar();
    if (look.frameless) ImGui::PopStyleVar();
    ImGui::PopStyleColor(colours);
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
    return clicked && enabled;
}

// Asks about the last item, so call it right after the input field. Leaving the field by a click
// ends the edit too, but without the Enter key it does not count.
bool enter_ended_edit() {
    return ImGui::IsItemDeactivated() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false);
}

namespace {

std::string& shown_hover() {
    static thread_local std::string shown;
    return shown;
}

}  // namespace

std::string take_shown_hover_text() { return std::exchange(shown_hover(), {}); }

void hover_text(std::string_view text) {
    // Also refers to the last item. The flag lets a disabled button show its text as well.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        shown_hover().assign(text);
        note_text(text);
        ImGui::BeginTooltip();
        // Sets the wrap position that text_unformatted breaks against, 30 times the font size.
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 30.0f);
        text_unformatted(text);
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
}

void spinner(float size, Rgba8 colour) {
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(size, size));
    // The radius is 2 points short of the box, which leaves room for half of the 2.5-point stroke.
    float r = size * 0.5f - 2.0f;
    ImVec2 c(pos.x + size * 0.5f, pos.y + size * 0.5f);
    float t = static_cast<float>(ImGui::GetTime());
    // Six radians a second is a little under one turn; the arc of 4.2 radians covers about two
    // thirds of the circle.
    float start = t * 6.0f;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PathArcTo(c, r, start, start + 4.2f, 24);
    dl->PathStroke(colour.packed(), 0, 2.5f);
    // The arc moves only when another frame is drawn, so one is asked for in every frame that
    // shows a spinner.
    repaint_wanted() = true;
}

bool take_repaint_request() {
    bool w = repaint_wanted();
    repaint_wanted() = false;
    return w;
}

int column_count(float available, float per_column, int max_columns) {
    // With 300 points per column, 700 points give 2 columns, and 200 give 0, which is raised to 1.
    // max_columns must be at least 1 for the clamp to be valid.
    int n = per_column > 0 ? static_cast<int>(std::floor(available / per_column)) : 1;
    return std::clamp(n, 1, max_columns);
}

float column_width(float available, int n, float gap) {
    if (n <= 1) return available;
    // Three columns in 620 points with gaps of 10 share 600, so each is 200 wide; the width never
    // drops below 1.
    return std::max((available - gap * static_cast<float>(n - 1)) / static_cast<float>(n), 1.0f);
}

}  // namespace qv::desktop
