// Formula layout: what a capability page pays every frame it shows a
// formula (validation, layout, and the line breaking of a narrow column).
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "fonts/font_families.h"
#include "json/json.h"
#include "math/formula_widgets.h"
#include "math/math_layout.h"

namespace {

using namespace qv::desktop;

// One headless context with the fonts baked, shared by the benchmarks.
const MathFonts& bench_fonts() {
    static const MathFonts fonts = [] {
        ImGuiContext* ctx = ImGui::CreateContext();
        install_fonts(ctx);
        return MathFonts::from_atlas(ctx->IO.Fonts);
    }();
    return fonts;
}

qv::json::Value tree(const char* text) { return qv::json::parse(text).value(); }

const char* kMean =
    R"j(["g", [["a", "bar", ["i", "x"]], ["o", "="], ["f", ["n", "1"], ["i", "n"]],
        ["L", "∑", ["g", [["i", "i"], ["o", "="], ["n", "1"]]], ["i", "n"]], ["_", ["i", "x"], ["i", "i"]]]])j";
const char* kAnova =
    R"j(["g", [["i", "F"], ["o", "="], ["f", ["g", [["_", ["i", "SS"], ["i", "B"]], ["o", "/"], ["d", "(", ")", ["g", [["i", "k"], ["o", "−"], ["n", "1"]]]]]],
        ["g", [["_", ["i", "SS"], ["i", "W"]], ["o", "/"], ["d", "(", ")", ["g", [["i", "N"], ["o", "−"], ["i", "k"]]]]]]], ["s", 1.0],
        ["i", "df"], ["o", "="], ["d", "(", ")", ["g", [["i", "k"], ["o", "−"], ["n", "1"], ["p", ","], ["i", "N"], ["o", "−"], ["i", "k"]]]],
        ["s", 1.0], ["i", "p"], ["o", "="], ["i", "P"], ["d", "(", ")", ["g", [["_", ["i", "F"], ["i", "df"]], ["o", ">"], ["i", "F"]]]]]])j";

void BM_CheckMathNode(benchmark::State& state) {
    const qv::json::Value t = tree(kAnova);
    for (auto _ : state) benchmark::DoNotOptimize(check_math_node(t).ok());
}
BENCHMARK(BM_CheckMathNode);

void BM_LayoutMean(benchmark::State& state) {
    const qv::json::Value t = tree(kMean);
    const MathContext ctx{&bench_fonts(), {0, 0, 0, 255}, {0, 0, 0, 255}};
    for (auto _ : state) benchmark::DoNotOptimize(layout_formula(ctx, t, MathSize{21, 21, true}).width);
}
BENCHMARK(BM_LayoutMean);

// A wide formula in a narrow column: laid out whole, per piece, per line.
void BM_FormulaLinesNarrow(benchmark::State& state) {
    const qv::json::Value t = tree(kAnova);
    const MathContext ctx{&bench_fonts(), {0, 0, 0, 255}, {0, 0, 0, 255}};
    for (auto _ : state) benchmark::DoNotOptimize(formula_lines(ctx, t, 260).size());
}
BENCHMARK(BM_FormulaLinesNarrow);

}  // namespace
