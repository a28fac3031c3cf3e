// Truth tables and Karnaugh maps of logic stated in text inputs.
#include "figures/truth_table.h"

#include <algorithm>
#include <cmath>

#include "figures/answer_figures.h"
#include "figures/svg.h"
#include "figures/texts.h"

namespace qv {

namespace {

// Draws a table or a Karnaugh map of how an answer depends on truth values written in the text
// inputs, by rewriting those texts and solving again for the rows. truth_table_figure first looks
// for a text that assigns values to variables; without one it hands over to formula_mode, which
// substitutes values into the formulas themselves. Both number the rows alike, with the first
// variable as the highest bit, and the two drawing routines rely on that numbering for cells and
// ring. The solves draw on a shared FigureBudget, so its remaining room is checked before the work
// begins.
bool ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

// A boolean as 1 or 0, a finite number as itself; nothing else is usable.
std::optional<double> usable(const json::Value& v) {
    if (const bool* b = v.if_bool()) return *b ? 1.0 : 0.0;
    return finite_number(v);
}

// Gives the named output of a solved answer as a number. A failed solve, a missing output and an
// output of another type all become none, which the tables show as an unknown cell.
std::optional<double> read_output(const FigureBudget& budget, const std::optional<Answer>& a, const std::string& name) {
    if (!a) return std::nullopt;
    const std::vector<FigureValue> values = answer_values(*budget.model, budget.key, *a);
    const FigureValue* v = find_value(values, name);
    return v ? usable(v->value) : std::nullopt;
}

std::string too_many_variables(std::string_view note) {
    std::string body;
    draw_corner_note(body, note);
    return body;
}

// Font sizes are written as whole numbers, rounded to the nearest.
std::string font_size(double f) { return std::to_string(std::lround(f)); }

// The text goes in unescaped, so callers pass names and values through xml_escape first; bit
// strings and dashes need none. A null size leaves the attribute out, and the size then comes from
// the class.
std::string text_el(std::string_view cls, const std::string& x, const std::string& y, std::string_view anchor,
                    const std::string* size, std::string_view text) {
    std::string out = "<text class=\"" + std::string(cls) + "\" x=\"" + x + "\" y=\"" + y + "\" text-anchor=\"" +
                      std::string(anchor) + "\"";
    if (size) out += " font-size=\"" + *size + "\"";
    return out + ">" + std::string(text) + "</text>";
}

std::string rect_el(std::string_view cls, double x, double y, double w, double h) {
    return "<rect class=\"" + std::string(cls) + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" +
           fixed1(w) + "\" height=\"" + fixed1(h) + "\"/>";
}

// Declared ahead because truth_table_figure calls it and its definition follows further down.
std::optional<FigureContent> formula_mode(FigureBudget& budget, const PlanContext& ctx,
                                          const std::vector<TextInput>& texts);

}  // namespace

// ---- Routines ----

std::vector<TextInput> text_inputs(const PlanContext& ctx) {
    std::vector<TextInput> out;
    for (const NamedInput& in : ctx.inputs) {
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        // An input without a matching info entry is passed over like one of another type.
        if (!info || info->type != "text") continue;
        if (std::optional<std::string> t = input_text(in.value)) out.push_back(TextInput{in.symbol, std::move(*t)});
    }
    return out;
}

// Texts that do not parse as a formula do not count towards the limit. The text is kept beside the
// occurrences because their offsets refer to exactly that string.
std::vector<FormulaInput> formula_inputs(const std::vector<TextInput>& texts, std::size_t limit) {
    std::vector<FormulaInput> out;
    for (const TextInput& t : texts) {
        if (out.size() >= limit) break;
        if (std::optional<BooleanFormula> f = parse_boolean_formula(t.text))
            out.push_back(FormulaInput{t.symbol, t.text, std::move(f->occurrences)});
    }
    return out;
}

// The first variable is the highest bit: n = 3 and r = 5 give 1, 0, 1. Counting r upward therefore
// makes the last variable change fastest.
std::vector<int> row_bits(unsigned n, uint64_t r) {
    std::vector<int> bits;
    for (unsigned i = 0; i < n; ++i) bits.push_back(static_cast<int>((r >> (n - 1 - i)) & 1u));
    return bits;
}

// Leading zeros stay, so the width is n: r = 6 with n = 4 gives "0110".
std::string bits_text(uint64_t r, unsigned n) {
    std::string out;
    for (int b : row_bits(n, r)) out += b ? '1' : '0';
    return out;
}

// A name that is not among the variables reads as 0.
int variable_bit(const std::vector<std::string>& variables, const std::vector<int>& bits, std::string_view name) {
    for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i)
        if (variables[i] == name) return bits[i];
    return 0;
}

// Copies the text between occurrences unchanged and replaces just the spans, so spacing and
// operators survive: "A and B" with bits 1, 0 and texts "1", "0" becomes "1 and 0". Each
// occurrence of a repeated variable gets the same value.
std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<int>& bits,
                                 std::string_view true_text, std::string_view false_text) {
    std::string out;
    std::size_t at = 0;
    for (const VariableOccurrence& o : occurrences) {
        // The recogniser gives spans in order and inside the text; a span that is
        // not is left alone rather than read out of bounds.
        if (o.start < at || o.end < o.start || o.end > text.size()) continue;
        out += text.substr(at, o.start - at);
        out += variable_bit(variables, bits, o.name) ? true_text : false_text;
        at = o.end;
    }
    out += text.substr(at);
    return out;
}

// Writes the new bit in the style of the old value, so the rewritten input resembles what the user
// typed: for bit 0, "1" becomes "0", "T" becomes "F", "TRUE" becomes "FALSE" and "True" becomes
// "False". Other words take the true and false form, so "yes" becomes "false".
std::string assignment_value_text(std::string_view old, int bit) {
    std::string out;
    if (old.size() == 1 && (old[0] == '0' || old[0] == '1')) out = bit ? "1" : "0";
    else if (old.size() == 1 && (old[0] == 't' || old[0] == 'T' || old[0] == 'f' || old[0] == 'F')) out = bit ? "t" : "f";
    else out = bit ? "true" : "false";
    // A single capital letter counts as all upper case, so "T" is handled by this branch and the
    // capitalising one below sees whole words; capitalize_first would leave a single letter such
    // as "f" alone.
    const bool all_upper = !old.empty() && std::all_of(old.begin(), old.end(), ascii_upper);
    if (all_upper) {
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    } else if (!old.empty() && ascii_upper(old[0])) {
        out = capitalize_first(out);
    }
    return out;
}

// "A=1, B=0" with bits 0, 1 becomes "A=0, B=1"; everything outside the value spans is copied. The
// entries must be in text order and must not overlap, because the unsigned difference from at
// would otherwise wrap.
std::string assignment_row_text(std::string_view text, const TruthAssignment& a, const std::vector<int>& bits) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const AssignmentEntry& e = a.entries[i];
        out += text.substr(at, e.value_start - at);
        out += assignment_value_text(text.substr(e.value_start, e.value_end - e.value_start), i < bits.size() ? bits[i] : 0);
        at = e.value_end;
    }
    out += text.substr(at);
    return out;
}

std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                             std::optional<uint64_t> ringed, std::string_view note) {
    // 2^n rows: past six variables the figure would run long (and the shift
    // past 63 bits is undefined), so such a call draws the note alone.
    if (variables.size() > kMaxTruthVariables) return too_many_variables(note);
    const unsigned n = static_cast<unsigned>(variables.size());
    const uint64_t R = uint64_t{1} << n;
    const std::size_t C = n + columns.size();
    // One row more than R, for the header. Three variables make 9 rows, where 300 / 9 is over the
    // cap, so the height is 24; six make 65 rows of about 4.6.
    const double h = std::min(300.0 / static_cast<double>(R + 1), 24.0);
    const double w = std::min(440.0 / static_cast<double>(std::max<std::size_t>(C, 1)), 72.0);
    // Centres the table in a band 300 high that begins at 34: 9 rows of 24 take 216, which leaves
    // 42 above and puts the top at 76.
    const double t = (300.0 - h * static_cast<double>(R + 1)) * 0.5 + 34.0;
    const double l = (520.0 - static_cast<double>(C) * w) * 0.5;
    // The text baseline sits at 0.72 of the row height; the same figure, held between 8 and 14,
    // serves as the font size.
    const double d = 0.72 * h;
    const std::string f = font_size(std::clamp(d, 8.0, 14.0));
    std::string body;
    draw_corner_note(body, note);
    // Number of characters a heading may have at 6.8 units each: a column 72 wide holds 10. At
    // least 3 are allowed however narrow the column gets.
    const std::size_t q = std::max<std::size_t>(static_cast<std::size_t>(std::floor(w / 6.8)), 3);
    for (std::size_t m = 0; m < C; ++m) {
        // Variable columns come first, so result column m is found at m - n.
        const std::string& name = m < n ? variables[m] : columns[m - n].name;
        body += text_el("qvp-bt", fixed1((static_cast<double>(m) + 0.5) * w + l), fixed1(t + d), "middle", &f,
                        xml_escape(shorten(name, q)));
    }
    // xv separates the variables from the results and th lies under the header; tb and xr are the
    // bottom and right ends of those two lines.
    const double xv = l + n * w, tb = t + h * static_cast<double>(R + 1), th = t + h,
                 xr = l + static_cast<double>(C) * w;
    body += "<line class=\"qvp-g\" x1=\"" + fixed1(xv) + "\" y1=\"" + fixed1(t) + "\" x2=\"" + fixed1(xv) +
            "\" y2=\"" + fixed1(tb) + "\"/><line class=\"qvp-g\" x1=\"" + fixed1(l) + "\" y1=\"" + fixed1(th) +
            "\" x2=\"" + fixed1(xr) + "\" y2=\"" + fixed1(th) + "\"/>";
    for (uint64_t r = 0; r < R; ++r) {
        // The + 1 leaves room for the header row.
        const double yr = static_cast<double>(r + 1) * h + t;
        const std::vector<int> bits = row_bits(n, r);
        for (unsigned j = 0; j < n; ++j)
            body += text_el("qvp-t", fixed1((j + 0.5) * w + l), fixed1(yr + d), "middle", &f, bits[j] ? "1" : "0");
        for (std::size_t m = 0; m < columns.size(); ++m) {
            const double xm = l + static_cast<double>(n + m) * w;
            const std::vector<TruthCell>& cells = columns[m].cells;
            // A column may have fewer cells than there are rows; missing and unsolved cells both
            // show a dash, which keeps them apart from a computed 0.
            if (r < cells.size() && cells[r].present) {
                const double v = cells[r].value;
                // Zero and nonzero get different classes, so the pattern can be seen without
                // reading the numbers.
                body += rect_el(v == 0 ? "qvp-s4" : "qvp-s", xm + 3, yr + 1, w - 6, h - 2);
                body += text_el("qvp-bt", fixed1(xm + w / 2), fixed1(yr + d), "middle", &f, xml_escape(sig4(v)));
            } else {
                body += text_el("qvp-t", fixed1(xm + w / 2), fixed1(yr + d), "middle", &f, "-");
            }
        }
        // Drawn after the cells of its row, so that their filled rectangles do not cover it. It
        // reaches 2 units past the table on both sides.
        if (ringed && *ringed == r) body += rect_el("qvp-k", l - 2, yr, static_cast<double>(C) * w + 4, h);
    }
    return body;
}

std::string karnaugh_map_body(const std::vector<std::string>& variables, const std::vector<TruthCell>& cells,
                              std::optional<uint64_t> ringed, std::string_view note) {
    if (variables.size() > kMaxTruthVariables) return too_many_variables(note);
    const unsigned n = static_cast<unsigned>(variables.size());
    // The first half of the variables, rounded down, labels the rows and the rest the columns:
    // five variables give 4 rows and 8 columns.
    const unsigned g = n / 2, c = n - g;
    const uint64_t rows = uint64_t{1} << g, cols = uint64_t{1} << c;
    // Square cells take the largest side that fits both ways, up to 48: 4 by 8 cells get min(380 /
    // 8, 240 / 4, 48) = 47.5, and 8 by 8 cells get 30.
    const double u = std::min({380.0 / static_cast<double>(cols), 240.0 / static_cast<double>(rows), 48.0});
    const double fr = std::clamp(0.4 * u, 8.0, 14.0);
    const std::string f = font_size(fr);
    // Centres the grid in a width of 380 starting at 120; 8 columns of 30 leave 140, so the left
    // edge is at 190.
    const double A = (380.0 - static_cast<double>(cols) * u) * 0.5 + 120.0;
    const double x0 = static_cast<double>(cols) * u * 0.5 + A;
    std::string body;
    draw_corner_note(body, note);
    const std::vector<std::string> row_vars(variables.begin(), variables.begin() + g);
    const std::vector<std::string> col_vars(variables.begin() + g, variables.end());
    body += text_el("qvp-l", fixed1(x0), "48", "middle", nullptr, xml_escape(join(col_vars, " ")));
    body += text_el("qvp-l", fixed1(A - 40), "68.0", "end", nullptr, xml_escape(join(row_vars, " ")));
    for (uint64_t i = 0; i < cols; ++i)
        body += text_el("qvp-lt", fixed1((static_cast<double>(i) + 0.5) * u + A), "68.0", "middle", nullptr,
                        bits_text(gray(i), c));
    // Row and column headings print the same gray values that form the cell index below, so a
    // heading and its cells cannot disagree.
    for (uint64_t D = 0; D < rows; ++D) {
        const double E = static_cast<double>(D) * u + 74;
        body += text_el("qvp-lt", fixed1(A - 6), fixed1(E + u / 2 + 4), "end", nullptr, bits_text(gray(D), g));
        for (uint64_t j = 0; j < cols; ++j) {
            const double H = static_cast<double>(j) * u + A;
            // Turns a place on the map back into a row number of the truth table. The row
            // variables are the high bits: with c = 3, row value 3 and column value 1 give 3 * 8 +
            // 1 = 25. The order of cells therefore has to be that of row_bits.
            const uint64_t index = (gray(D) << c) | gray(j);
            if (index < cells.size() && cells[index].present) {
                const double v = cells[index].value;
                body += rect_el(v == 0 ? "qvp-s4" : "qvp-s", H, E, u - 2, u - 2);
                body += text_el("qvp-bt", fixed1(H + u / 2 - 1), fixed1(E + u / 2 + 0.35 * fr), "middle", &f,
                                xml_escape(sig4(v)));
            } else {
                // An unknown cell is an empty box without a number, so it is not mistaken for 0.
                body += rect_el("qvp-f", H, E, u - 2, u - 2);
            }
            // The cell is u - 2 wide, so a ring of u + 2 that starts 2 earlier stands out by 2 on
            // each side.
            if (ringed && *ringed == index) body += rect_el("qvp-k", H - 2, E - 2, u + 2, u + 2);
        }
    }
    return body;
}

// ---- The figure ----

std::optional<FigureContent> truth_table_figure(FigureBudget& budget, const PlanContext& ctx) {
    const std::vector<TextInput> texts = text_inputs(ctx);
    if (ctx.values.empty()) return std::nullopt;
    const FigureValue* output = nullptr;
    // The primary output is preferred; if it is missing or neither boolean nor finite, the first
    // usable value takes its place.
    if (const FigureValue* p = find_value(ctx.values, ctx.primary); p && usable(p->value)) output = p;
    if (!output)
        for (const FigureValue& v : ctx.values)
            if (usable(v.value)) {
                output = &v;
                break;
            }
    if (!output) return std::nullopt;
    const std::string display = value_display_name(ctx.values, output->name);
    const TextInput* input = nullptr;
    std::optional<TruthAssignment> assignment;
    for (const TextInput& t : texts)
        if ((assignment = parse_truth_assignment(t.text))) {
            input = &t;
            break;
        }
    // With no assignment in the texts, the logic may still be given as formulas, so the choice of
    // output starts afresh there.
    if (!input) return formula_mode(budget, ctx, texts);

    const unsigned k = static_cast<unsigned>(assignment->entries.size());
    const uint64_t n = uint64_t{1} << k;
    // The row the user entered is already answered in ctx.values, so n - 1 solves are enough:
    // three variables need 7, not 8.
    if (budget_remaining(budget) + 1 < n) return std::nullopt;
    std::vector<std::string> variables;
    uint64_t u = 0;
    for (const AssignmentEntry& e : assignment->entries) {
        variables.push_back(e.name);
        const std::string_view value = std::string_view(input->text).substr(e.value_start, e.value_end - e.value_start);
        // Builds the number of the entered row in the order row_bits uses: 1, 0, 1 goes 1, 2, 5. A
        // value that truth_value_text does not recognise counts as false.
        u = 2 * u + (truth_value_text(value).value_or(false) ? 1 : 0);
    }
    const std::optional<double> own = usable(output->value);
    TruthColumn column{output->name, {}};
    for (uint64_t r = 0; r < n; ++r) {
        std::optional<double> v;
        // The entered row takes the answer already at hand and so spends nothing from the budget.
        if (r == u) {
            v = own;
        } else {
            const std::string text = assignment_row_text(input->text, *assignment, row_bits(k, r));
            v = read_output(budget, solve_within_budget(budget, inputs_with_text(ctx.inputs, input->symbol, text)),
                            output->name);
        }
        // A failed solve still adds a cell, because the position in cells is the row number.
        column.cells.push_back(TruthCell{v.has_value(), v.value_or(0.0)});
    }
    std::size_t valid = 0, trues = 0;
    for (const TruthCell& c : column.cells) {
        valid += c.present;
        trues += c.present && c.value != 0;
    }
    // With a single known row there is nothing to compare, so no figure is made.
    if (valid < 2) return std::nullopt;
    // From five variables on, a table would have 32 rows or more, and the map is used instead.
    const bool map = k >= 5;
    FigureContent out;
    out.body = map ? karnaugh_map_body(variables, column.cells, u, ctx.summary)
                   : truth_table_body(variables, {column}, u, ctx.summary);
    out.title = "Truth table: " + output->name + " for every value of " + shorten(join(variables, ", "), 40);
    out.caption = capitalize_first(strip_parenthetical(display)) + " for each of the " + std::to_string(n) +
                  " assignments of 0 and 1 to " + join(variables, ", ") +
                  (map ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
                  input->symbol + " and your other inputs as entered; " + std::to_string(trues) + " of " +
                  std::to_string(n) + " give a nonzero value. " + (map ? "Ringed cell" : "Ringed row") + ": your " +
                  input->symbol + " (" + shorten(input->text, 40) + ") gives " + output->name + " = " +
                  (own ? sig4(*own) : std::string()) + ".";
    return out;
}

namespace {

// Finds out what each formula contributes by solving: texts with the variables replaced by
// constants go in, and the answer is read back. The formulas are not evaluated here, so the table
// shows the model's own reading of them.
std::optional<FigureContent> formula_mode(FigureBudget& budget, const PlanContext& ctx,
                                          const std::vector<TextInput>& texts) {
    // Stricter than in the assignment case: the output has to be boolean, and a number does not
    // qualify.
    const FigureValue* output = nullptr;
    if (const FigureValue* p = find_value(ctx.values, ctx.primary); p && p->value.is_bool()) output = p;
    if (!output)
        for (const FigureValue& v : ctx.values)
            if (v.value.is_bool()) {
                output = &v;
                break;
            }
    if (!output) return std::nullopt;
    const std::string display = value_display_name(ctx.values, output->name);
    const std::vector<FormulaInput> formulas = formula_inputs(texts, 3);
    if (formulas.empty()) return std::nullopt;
    std::vector<std::string> variables;
    for (const FormulaInput& f : formulas)
        for (const VariableOccurrence& o : f.occurrences) variables.push_back(o.name);
    // std::unique removes equal neighbours and nothing else, so the names must be sorted first. A
    // variable shared by two formulas then has one column, and columns stand in name order.
    std::stable_sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    if (variables.size() > 6) return std::nullopt;
    const unsigned k = static_cast<unsigned>(variables.size());
    const uint64_t n = uint64_t{1} << k;
    // The least that can be of use is one probe and one pass over the n rows.
    if (budget_remaining(budget) < n + 1) return std::nullopt;

    // Takes the list by value and returns it changed, so ctx.inputs stays as entered.
    auto with_all = [&](std::vector<NamedInput> inputs, const std::string& text) {
        for (const FormulaInput& f : formulas) inputs = inputs_with_text(inputs, f.symbol, text);
        return inputs;
    };
    auto solve_read = [&](const std::vector<NamedInput>& inputs) {
        return read_output(budget, solve_within_budget(budget, inputs), output->name);
    };
    std::string true_text = "1", false_text = "0";
    // The probe asks whether the model accepts a constant in place of a formula. The digits are
    // tried first and then the words; the spelling that yields an answer is used in all later
    // substitutions. If neither does, there is no figure.
    std::optional<double> probe = solve_read(with_all(ctx.inputs, "1"));
    if (!probe) {
        true_text = "true";
        false_text = "false";
        probe = solve_read(with_all(ctx.inputs, "true"));
    }
    if (!probe) return std::nullopt;
    const std::vector<NamedInput> baseline = with_all(ctx.inputs, true_text);

    // Holds the formulas whose change from true to false alters the answer while the others stay
    // true. For these the answer reveals the formula's own value. The pointers lead into formulas,
    // which must not change from here on.
    std::vector<const FormulaInput*> used;
    for (const FormulaInput& f : formulas) {
        const uint64_t room = budget_remaining(budget);
        const uint64_t left = room == 0 ? 0 : room - 1;
        // One solve is set aside for the test itself. What is left must cover n rows for each
        // formula already taken, for this one and for the combined column: with one taken and n =
        // 8 that is 24. A formula that does not fit is skipped.
        if (left < (used.size() + 2) * n) continue;
        const std::optional<double> v = solve_read(inputs_with_text(baseline, f.symbol, false_text));
        if (v && *v != *probe) used.push_back(&f);
    }
    std::vector<TruthColumn> columns;
    for (const FormulaInput* f : used) {
        TruthColumn col{f->symbol, {}};
        for (uint64_t r = 0; r < n; ++r) {
            const std::string text =
                substitute_variables(f->text, f->occurrences, variables, row_bits(k, r), true_text, false_text);
            const std::optional<double> v = solve_read(inputs_with_text(baseline, f->symbol, text));
            // With the other formulas held true, an answer equal to the probe means that this
            // formula is true in the row, and a different one that it is false.
            col.cells.push_back(TruthCell{v.has_value(), v ? (*v == *probe ? 1.0 : 0.0) : 0.0});
        }
        columns.push_back(std::move(col));
    }
    // Adds the column of the answer with all formulas substituted together. It is left out when a
    // lone formula already has its own column. If no formula was taken it is the single column, so
    // columns is not empty afterwards.
    if (!(formulas.size() == 1 && columns.size() == 1)) {
        TruthColumn col{output->name, {}};
        for (uint64_t r = 0; r < n; ++r) {
            std::vector<NamedInput> inputs = ctx.inputs;
            for (const FormulaInput& f : formulas)
                inputs = inputs_with_text(
                    inputs, f.symbol,
                    substitute_variables(f.text, f.occurrences, variables, row_bits(k, r), true_text, false_text));
            const std::optional<double> v = solve_read(inputs);
            col.cells.push_back(TruthCell{v.has_value(), v.value_or(0.0)});
        }
        columns.push_back(std::move(col));
    }
    bool some_column = false;
    for (const TruthColumn& c : columns) {
        std::size_t present = 0;
        for (const TruthCell& cell : c.cells) present += cell.present;
        // One column with two known cells is enough for the figure to say something.
        some_column = some_column || present >= 2;
    }
    if (!some_column) return std::nullopt;

    // An answer value that gives truth values to the variables rings its row.
    std::optional<std::pair<std::string, uint64_t>> ring;
    for (const FigureValue& v : ctx.values) {
        const json::Object* o = v.value.if_object();
        if (!o || o->empty() || o->size() > k) continue;
        bool ok = true;
        for (const json::Member& m : *o) {
            const bool known = std::find(variables.begin(), variables.end(), m.key) != variables.end();
            // One unknown key, or one member that is neither boolean nor a finite number,
            // disqualifies the whole object, since it may then describe something else.
            ok = ok && known && (m.value.is_bool() || finite_number(m.value));
        }
        if (!ok) continue;
        uint64_t row = 0;
        for (unsigned i = 0; i < k; ++i) {
            int bit = 0;
            // A variable the object does not mention stays 0, so a partial assignment still leads
            // to one row.
            if (const json::Value* m = v.value.find(variables[i])) {
                if (const bool* b = m->if_bool()) bit = *b;
                else bit = finite_number(*m).value_or(0.0) != 0;
            }
            // Same bit order as row_bits: with three variables, the first and third true give 4 +
            // 1 = 5.
            row |= static_cast<uint64_t>(bit) << (k - 1 - i);
        }
        ring.emplace(v.name, row);
        break;
    }

    // The last column is the combined answer when there is one, else the lone formula. A map has
    // space for one column, so this is what it shows and what the count refers to.
    const TruthColumn& last = columns.back();
    std::size_t trues = 0;
    for (const TruthCell& c : last.cells) trues += c.present && c.value != 0;
    const bool map = k >= 5;
    const std::optional<uint64_t> ringed = ring ? std::optional<uint64_t>(ring->second) : std::nullopt;
    std::vector<std::string> symbols;
    for (const FormulaInput& f : formulas) symbols.push_back(f.symbol);
    std::vector<std::string> others;
    for (const TruthColumn& c : columns)
        if (c.name != output->name) others.push_back(c.name);

    FigureContent out;
    out.body = map ? karnaugh_map_body(variables, last.cells, ringed, ctx.summary)
                   : truth_table_body(variables, columns, ringed, ctx.summary);
    out.title = "Truth table of " + shorten(join(symbols, " and "), 30) + " over " + shorten(join(variables, ", "), 30);
    std::string cap = "Every assignment of true (1) and false (0) to " + join(variables, ", ") + " (" +
                      std::to_string(n) + " " + (map ? "cells, ordered as a Karnaugh map" : "rows") +
                      "), each computed with the variables of " + join(symbols, " and ") +
                      " replaced by those values. ";
    // Here the combined column was left out, so the caption explains the formula's column and does
    // not mention the answer.
    if (others.size() == 1 && last.name != output->name) {
        cap += "Column " + others.front() + ": the formula's value in that row; " + std::to_string(trues) + " of " +
               std::to_string(n) + " rows make it true.";
    } else {
        if (!map && !others.empty()) cap += "Columns " + join(others, ", ") + ": each formula's value in that row; ";
        cap += "column " + output->name + " (" + lowercase_initial(display) + "): the answer for that row's values alone; " +
               std::to_string(trues) + " of " + std::to_string(n) + " rows give true.";
    }
    if (ring) {
        std::vector<std::string> terms;
        const std::vector<int> bits = row_bits(k, ring->second);
        // The ringed row is spelled out from its number, so variables that the ringed value left
        // out appear as 0.
        for (unsigned i = 0; i < k; ++i) terms.push_back(variables[i] + " = " + std::to_string(bits[i]));
        cap += " Ringed: " + ring->first + " (" + join(terms, ", ") + ").";
    }
    out.caption = std::move(cap);
    return out;
}

}  // namespace

}  // namespace qv
