// The figure kinds drawn from the user's own answer (and, for the choice
// chart, one re-solve per choice): charts per choice, series of list
// outputs, matrix heat maps, record members, answers side by side and
// points in the plane.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/budget.h"
#include "figures/records.h"

namespace qv {

std::optional<FigureContent> choice_chart(FigureBudget& budget, const PlanContext& ctx);
std::optional<FigureContent> matrix_heat_map_figure(const PlanContext& ctx);
std::optional<FigureContent> series_figure(const PlanContext& ctx);
std::optional<FigureContent> record_values_figure(const PlanContext& ctx, std::size_t min_count);
std::optional<FigureContent> side_by_side_figure(const PlanContext& ctx, std::size_t min_count);
// Points in the plane, drawn one of two ways (never both, and not for a
// model with an edge-list input): the rows of the first matrix input of 3 to
// 400 rows of two columns as dots, coloured or labelled by the answer's
// labels per row, with further two-column sets as squares, two-entry vector
// inputs as stars and a linear boundary when the inputs state one; else, the
// two-entry vectors of the inputs and the answer as arrows from the origin.
std::optional<FigureContent> plane_points_figure(const PlanContext& ctx);
std::optional<FigureContent> plane_vectors_figure(const PlanContext& ctx);

// Kinds for models with text inputs: letter shifts and prefix charts.
std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t m);

// A request input that reads as words: declared "text", 3 to 400 characters,
// each an ASCII letter, a blank or an alphabetic character from U+00AA up.
// Only such inputs get letter and prefix charts.
struct WordInput {
    std::string symbol;
    std::string text;
    std::vector<char32_t> chars;
};
// The first `limit` word inputs, in request order; other inputs are skipped.
std::vector<WordInput> word_inputs(const std::vector<NamedInput>& inputs, const std::vector<InputInfo>& infos,
                                   std::size_t limit);

// The kinds that serve models with boolean-formula, genotype or edge-list
// inputs and outputs; the statistics model has none of these. A truth table
// or Karnaugh map (truth_table.cpp), bars per genotype and a grid over two
// parents (genotype.cpp), and a network drawn from an edge list (network.cpp).
std::optional<FigureContent> truth_table_figure(FigureBudget& budget, const PlanContext& ctx);
std::vector<FigureContent> genotype_figure(FigureBudget& budget, const PlanContext& ctx);
std::optional<FigureContent> network_figure(const PlanContext& ctx);
std::optional<FigureContent> letter_shift_figure(const PlanContext& ctx);
std::optional<FigureContent> prefix_figure(FigureBudget& budget, const PlanContext& ctx);

// The name of an answer value for an axis: its meaning or name, capitalised
// and cut to 48 characters, ", entry {}" for an entry, " ({unit})".
std::string value_axis_label(const std::vector<FigureValue>& values, std::string_view name,
                             std::optional<std::size_t> entry);

}  // namespace qv
