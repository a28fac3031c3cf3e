// The drawing functions of the pages. Each draws the state it is given and
// acts on the clicks it collects after it has drawn.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/app.h"

namespace qv::desktop {

struct IndexModel;  // data/catalogue.h

// Top bar and About window.
void top_bar(App& app, GuiContext& ctx, Rgba8 accent);
void theme_and_about(App& app, GuiContext& ctx);
void about_window(Rgba8 muted, Rgba8 accent, float wrap);
std::string about_number(std::uint64_t n);
std::string about_model_line(const std::vector<IndexModel>& catalogue);
// The example question of the ask box: a worked question of the model, so
// one the model answers.
const std::string& ask_example();
std::string ask_hint();
// A count and its noun in agreement: "1 topic", "16 topics".
std::string counted(std::uint64_t n, std::string_view one, std::string_view other);

// Search side panel.
void search_panel(App& app, GuiContext& ctx, const Palette& palette);

// The page column: the not-read card, then the view.
void page_body(App& app, GuiContext& ctx, const Palette& palette, float gap, float width);
void model_home(App& app, GuiContext& ctx, const Palette& palette, std::string_view model_id);
void capability_page(App& app, GuiContext& ctx, const Palette& palette, float width);

// Answer card.
// `app` keeps which Copy button copied last, to say "Copied" for a moment.
void answer_section(const ComputeOutcome& outcome, const Palette& palette, App& app);
// How long a Copy button says "Copied", in seconds.
inline constexpr double kCopiedSeconds = 1.5;
std::string outcome_heading(std::string_view code);
std::string time_line(double ms);
std::string copy_text(const ResultValue& value);
std::string shown_value(const std::string& text);

// Header, explanation and figures.
void conditions_section(std::string_view model_id, const CapData* cap_data, std::string_view title,
                        std::string_view topic, const Palette& palette);
void explanation_section(const std::string& explanation);
void figures_section(std::span<const FigureTexture> row, const Palette& palette, float width);
// Display size of a w x h pixel figure in a column `available` points wide.
std::pair<float, float> figure_display_size(float available, float w, float h);

// Reading cards: each returns the capability clicked, if any.
// `asked` is the question as it was asked; `warning`, when not empty, what
// the reading lacks, shown on the reader's own capability.
std::optional<CapRef> reading_card(const Routed& reading, std::string_view model_id, std::string_view key,
                                   std::string_view title, std::string_view asked, std::string_view warning,
                                   const Palette& palette);
std::optional<CapRef> unread_card(const NotRead& notice, std::string_view asked, const Palette& palette);
std::vector<const SearchHit*> same_reading(const Routed& reading, std::string_view model_id, std::string_view key);
std::string stated_inputs_line(const Routed& reading);
std::string trim(std::string_view s);

// Layout decisions.
int input_columns(float available);
int topic_columns(float available);
int figure_columns(float available);

}  // namespace qv::desktop
