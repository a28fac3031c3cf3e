// Figure values and texts: reading the values of a solved answer, the short
// texts of titles, captions, legends and axes, and changed inputs written
// back as request inputs for a re-solve. Characters are Unicode scalar
// values throughout; nothing here keeps state or reports an error.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/records.h"
#include "json/json.h"
#include "model/answer.h"

namespace qv {

// The texts one after another, `sep` between them.
std::string join(const std::vector<std::string>& xs, std::string_view sep);

// ---- Values ----

// A JSON number whose text reads as a finite double.
std::optional<double> finite_number(const json::Value& v) noexcept;
// Every element a finite number (an empty list gives an empty list).
std::optional<std::vector<double>> finite_numbers(std::span<const json::Value> items);
// true "yes", false "no", a string of 1 to 48 characters itself.
std::optional<std::string> value_short_text(const json::Value& v);
// "{name} = {value}{unit}" for numbers, complex numbers, short lists and short texts.
std::optional<std::string> value_statement(const FigureValue& v);
// The first value with that exact name, or null.
const FigureValue* find_value(const std::vector<FigureValue>& values, std::string_view name) noexcept;
// Whether the series has a finite number among the values, and that number.
std::pair<bool, double> series_is_number(const std::vector<FigureValue>& values, const SeriesRef& s);
std::string series_label(const std::vector<FigureValue>& values, const SeriesRef& s);
// "{name}" or "{name}[{index+1}]".
std::string series_name(const SeriesRef& s);
std::vector<std::string> answer_lines(std::span<const std::string> names,
                                      std::span<const std::optional<double>> numbers);
// The meaning of the first value with that name, else the name.
std::string value_display_name(const std::vector<FigureValue>& values, std::string_view name);
// value_short_text of the first value with that name.
std::optional<std::string> named_value_text(const std::vector<FigureValue>& values,
                                            const std::optional<std::string>& name);
// An object with finite "re" and "im", or a finite number as (x, 0).
std::optional<std::pair<double, double>> complex_parts(const json::Value& v);
std::string complex_text(double re, double im);
// Rows of 1 to 40 arrays of the same length 1 to 40, all finite numbers.
std::optional<std::vector<std::vector<double>>> output_matrix(const json::Value& v);
std::vector<std::string> number_labels(std::span<const double> xs);

// ---- Texts ----

std::size_t scalar_count(std::string_view s) noexcept;
// Cut to max - 3 characters, trailing white space removed, "..." appended.
std::string shorten(std::string_view s, std::size_t max_chars);
// The text in at most max_lines lines of at most max_chars characters,
// broken after a blank, "_" or "-" (inside a word only when it has no such
// place); what does not fit ends the last line shortened.
std::vector<std::string> wrap_words(std::string_view s, std::size_t max_chars, std::size_t max_lines);
// ".." and the last max - 2 characters when longer than max.
std::string clip_text_tail(std::string_view s, std::size_t max_chars);
std::string capitalize_first(std::string_view s);

// The marked point's label as two lines "{name} = {y}" and "at {label} =
// {x}" joined by a line break (where the chart may wrap it), each at most
// max_chars characters: the names are shortened, never the two numbers.
std::string mark_label_text(std::string_view name, std::string_view y, std::string_view label, std::string_view x,
                            std::size_t max_chars = 40);
std::string strip_parenthetical(std::string_view s);
// "Mean difference" -> "mean difference"; "ANOVA", "McNemar", "F" unchanged.
std::string lowercase_initial(std::string_view s);
// "The computed {}" or "{}, as computed".
std::string computed_label(std::string_view label);
std::string xml_escape(std::string_view s);
// A coordinate with exactly one digit after the point.
std::string fixed1(double x);
std::string fixed2(double x);
// A number as figures write it (figure_number: whole numbers whole, else 4
// significant digits).
std::string sig4(double x);

// ---- Inputs ----

// The text form of an input value; none for JSON null, numbers, lists, objects.
std::optional<std::string> input_text(const InputValue& v);
// "3.5 kg" -> (3.5, "kg"); none when it is not a finite number and a unit.
std::optional<std::pair<double, std::string>> parse_number_unit(std::string_view text);
// The request inputs with the candidate's value (or entry) set to x, as text.
std::vector<NamedInput> inputs_with_value(const std::vector<NamedInput>& inputs, const SweepCandidate& c, double x);
std::vector<NamedInput> inputs_with_text(const std::vector<NamedInput>& inputs, std::string_view symbol,
                                         std::string text);
// The text that inputs_with_value writes for x.
std::string candidate_value_text(const SweepCandidate& c, double x);
bool candidate_not_node(const std::vector<std::string>& nodes, const std::vector<InputInfo>& info,
                        const SweepCandidate& c);
const InputInfo* find_info(const std::vector<InputInfo>& info, std::string_view symbol) noexcept;
// Reads every input of the context by its declaration into ctx.read; again
// after the inputs or their declarations change.
void read_plan_inputs(PlanContext& ctx);
// What the context's input `at` read as (of that kind, when one is given), else null.
const CoercedInput* read_input(const PlanContext& ctx, std::size_t at) noexcept;
const CoercedInput* read_input(const PlanContext& ctx, std::size_t at, CoercedInput::Kind kind) noexcept;

// "the number in {}", "x", "x[3]" or "A[2,1]".
std::string candidate_label(const SweepCandidate& c);
// The label capitalised and cut to 52, then " ({unit})" unless empty or "1".
std::string candidate_axis_label(const SweepCandidate& c);

}  // namespace qv
