// Small building blocks of the pages on top of Dear ImGui: panels, cards
// and labels in a given font family and colour.
#pragma once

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
// viewport: fill, optional 1-pixel border, inner margins. Always pair with
// end_panel().
void begin_panel(const char* id, float x, float y, float width, float height, Rgba8 fill,
                 const Rgba8* border, Margins margins);
void end_panel();

// A page card in the current window: `card` fill, 1-pixel `card_border`
// border, inner margin 16, corner radius 10, the given outer width, and 10
// points of space below. Always pair with end_card().
void begin_card(const Palette& palette, float width);
void end_card();

// One line (or wrapped paragraph when wrap > 0) of text in a family at a
// size and colour.
void label(std::string_view text, FontFamily family, float size, Rgba8 colour, float wrap = 0.0f);
void label(std::string_view text, TextStyle style, Rgba8 colour, float wrap = 0.0f);

}  // namespace qv::desktop
