// The small widget kit the pages share, on top of Dear ImGui: panels, a
// resizable side panel, framed boxes and cards, labels in a family and
// colour, rich text with links that wraps across runs, wrapping rows of
// widgets, links, coloured buttons, hover texts and a spinner.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fonts/font_families.h"
#include "ui/theme.h"

struct ImVec2;

namespace qv::desktop {

// Inner margins of a panel; ImGui pads a window alike on opposite sides.
struct Margins {
    float x = 0, y = 0;
};

// A fixed, undecorated ImGui window covering a rectangle of the main
// viewport: fill, optional 1-pixel border, inner margins. With `scrollbar`,
// content taller than the panel shows a vertical scroll bar at its right
// edge (dragged or clicked like any); without, only the wheel scrolls it.
// Always pair with end_panel().
void begin_panel(const char* id, float x, float y, float width, float height, Rgba8 fill,
                 const Rgba8* border, Margins margins, bool scrollbar = false);
void end_panel();

// A panel on the left whose right edge the user can drag. The width is
// kept by the kit per id, starting at `default_width` and held within
// [min_width, max_width] and within the viewport. Returns the width used
// this frame. Pair with end_panel().
float begin_side_panel(const char* id, float y, float height, float default_width, float min_width, float max_width,
                       Rgba8 fill, Rgba8 border, Margins margins);

// A box drawn behind its content: fill, optional border, inner margins,
// corner radius, outer width (<= 0: the available width) and space below.
// Boxes nest. Always pair with end_frame().
struct FrameStyle {
    Rgba8 fill{0, 0, 0, 0};  // transparent: no fill
    bool border = false;
    Rgba8 border_colour;
    float left = 0, right = 0, top = 0, bottom = 0;
    float radius = 0;
    float width = 0;
    float space_after = 0;
};
void begin_frame(const FrameStyle& style);
// Returns the frame's outer rectangle as min and max corners.
void end_frame(ImVec2* min = nullptr, ImVec2* max = nullptr);

// A page card: `card` fill, 1-point `card_border` border, inner margin 16,
// corner radius 10, the given outer width, and 10 points of space below.
void begin_card(const Palette& palette, float width);
void end_card();

// The region the kit lays out in: from the cursor to the right edge of the
// innermost frame or region (else the window's content edge).
float avail_width();
// A vertical block of the given width at the cursor; frames, wrapping rows
// and rich text inside it keep within it. Pair with end_region().
void begin_region(float width);
void end_region();

// Vertical space of exactly `points` (beyond the usual item spacing).
void space(float points);

// One line (or wrapped paragraph when wrap > 0) of text in a family at a
// size and colour.
void label(std::string_view text, FontFamily family, float size, Rgba8 colour, float wrap = 0.0f);
void label(std::string_view text, TextStyle style, Rgba8 colour, float wrap = 0.0f);
// Text in the current font and colour, wrapped at the text wrap position
// when one is set, between words only (a number is never split).
void text_unformatted(std::string_view text);
// While on, every text drawn over several lines is kept, line by line, until
// taken (for the state the scenario tests read).
void keep_wrapped_lines(bool on);
std::vector<std::vector<std::string>> take_wrapped_lines();
// A label in the style that wraps at the available width.
void paragraph(std::string_view text, TextStyle style, Rgba8 colour);

// Upper-cased "bold" text at 11.5 points: section labels.
void section_label(Rgba8 colour, std::string_view text);

// Text converted to upper case (ASCII and the Latin-1, Greek and Cyrillic
// letters the interface meets).
std::string upper_case(std::string_view text);

// One run of rich text. A link run is drawn in its colour, underlined and
// with a pointing hand while hovered, and reports clicks.
struct RichRun {
    std::string text;
    FontFamily family = FontFamily::Proportional;
    float size = 14.5f;
    Rgba8 colour;
    bool link = false;
};
// Lays the runs out as one text that wraps between words at `wrap` points
// (<= 0: the available width), runs sharing their baseline. Returns the
// index of the link run clicked this frame, or -1. Hovering the text (any
// run) is reported by ImGui::IsItemHovered() afterwards.
int rich_text(const char* id, std::span<const RichRun> runs, float wrap = 0.0f);

// A text link in `colour`; true when clicked.
bool link(const char* id, std::string_view text, Rgba8 colour, FontFamily family = FontFamily::Proportional,
          float size = 14.5f);

// Places the next widget of a wrapping row: on the same line as the last
// one when `width` still fits before the right edge of the available
// region, else on a new line. Call before every widget but the first.
void wrap_next(float width);

// A button with its own fill and text colour (fill 0 alpha: ImGui's);
// `min_width`/`min_height` are minimum outer sizes. Disabled buttons are
// drawn faded and never report clicks.
struct ButtonLook {
    Rgba8 fill{0, 0, 0, 0};
    Rgba8 text{0, 0, 0, 0};
    FontFamily family = FontFamily::Proportional;
    float size = 14.0f;
    float min_width = 0, min_height = 0;
    bool frameless = false;
    bool small = false;
};
bool button(const char* label, const ButtonLook& look, bool enabled = true);

// True when the last item, a one-line text field, lost the keyboard focus
// in this frame by a press of Enter.
bool enter_ended_edit();

// A hover text for the last item.
void hover_text(std::string_view text);
// The hover text shown since the last call, if any (for the state the
// scenario tests read).
std::string take_shown_hover_text();

// A turning arc `size` points tall. While one is shown the kit asks for
// another frame (take_repaint_request()).
void spinner(float size, Rgba8 colour);
bool take_repaint_request();

// floor(available / per_column), held within [1, max_columns].
int column_count(float available, float per_column, int max_columns);

// The width of each of `n` equal columns across `available` with `gap`
// between them.
float column_width(float available, int n, float gap);

}  // namespace qv::desktop
