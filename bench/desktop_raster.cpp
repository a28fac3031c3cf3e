// Rasterising a figure and baking the interface fonts: the two costs a page
// pays when figures arrive and when the window opens.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <charconv>
#include <cmath>
#include <string>

#include "fonts/font_families.h"
#include "raster/rasterize.h"
#include "raster/svg_rewrite.h"

namespace {

std::string one_decimal(double v) {
    char buf[32];
    // to_chars ignores the locale, so the decimal mark is a point as SVG requires. It writes no
    // terminating zero, so the string's end is taken from r.ptr; 32 bytes are ample for
    // coordinates of a few hundred.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

// A line chart shaped like the figure generator's: style sheet, grid, tick
// labels, two series of 200 points, legend and note.
std::string chart_svg() {
    std::string s =
        "<svg class=\"qvp\" viewBox=\"0 0 520 340\" xmlns=\"http://www.w3.org/2000/svg\" "
        "font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>"
        ".qvp-g{stroke:#8a879455;stroke-width:1}.qvp-f{fill:none;stroke:#8a8794}"
        ".qvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
        ".qvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
        ".qvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
        ".qvp-c2{fill:none;stroke:#18a874;stroke-width:2.4}.qvp-lt{fill:#7f7c8a;font-size:13px}"
        "</style>";
    for (int i = 0; i <= 5; ++i) {
        // Six lines each way span the plot frame exactly: x runs from 96 to 96 + 5 * 81.6 = 504, y
        // from 44 to 44 + 5 * 46.8 = 278. Changing a step means changing the frame and the line
        // ends too.
        std::string x = one_decimal(96 + i * 81.6), y = one_decimal(44 + i * 46.8);
        s += "<line class=\"qvp-g\" x1=\"" + x + "\" y1=\"44.0\" x2=\"" + x + "\" y2=\"278.0\"/>";
        s += "<line class=\"qvp-g\" x1=\"96.0\" y1=\"" + y + "\" x2=\"504.0\" y2=\"" + y + "\"/>";
        s += "<text class=\"qvp-t\" x=\"" + x + "\" y=\"298.0\" text-anchor=\"middle\">" + std::to_string(i * 20) + "</text>";
    }
    s += "<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
    for (int series = 0; series < 2; ++series) {
        s += series == 0 ? "<path class=\"qvp-c\" d=\"" : "<path class=\"qvp-c2\" d=\"";
        for (int i = 0; i < 200; ++i) {
            // Dividing by 199 puts the first point on the left edge, 96, and the last on the right
            // edge, 504. The curves swing 100 around the middle, 161, so y stays within 61 to 261,
            // inside the frame.
            double x = 96 + 408.0 * i / 199, y = 161 - 100 * std::sin(i / (series ? 20.0 : 31.0));
            // The first point opens the path and the rest draw lines to it: series 0 begins
            // "M96.0,161.0 L98.1,157.8".
            s += (i ? " L" : "M") + one_decimal(x) + "," + one_decimal(y);
        }
        s += "\"/>";
    }
    s += "<text class=\"qvp-l\" x=\"300.0\" y=\"326.0\" text-anchor=\"middle\">Sample size</text>"
         "<text class=\"qvp-lt\" x=\"340.0\" y=\"20.0\">Power</text></svg>";
    return s;
}

void BM_RasterizeFigure(benchmark::State& state) {
    const std::string svg = chart_svg();
    // Arg 0 draws the light version and arg 1 the dark one, from the same SVG text.
    const bool dark = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(qv::desktop::rasterize_svg(svg, dark, 2.0f));
}
BENCHMARK(BM_RasterizeFigure)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RewriteGeometry(benchmark::State& state) {
    const std::string svg = chart_svg();
    for (auto _ : state) benchmark::DoNotOptimize(qv::desktop::rewrite_geometry(svg));
    // The rate counts the bytes of the SVG read, not of the rewritten text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * svg.size()));
}
BENCHMARK(BM_RewriteGeometry);

void BM_InstallFonts(benchmark::State& state) {
    for (auto _ : state) {
        // ImGui makes a new context current only when none is, and GetIO below reads the current
        // one, so no other context may be current here. Creating and destroying the context is
        // part of the measured time.
        ImGuiContext* ctx = ImGui::CreateContext();
        qv::desktop::install_fonts(ctx);
        // The fonts have to be forgotten while the atlas still exists, since destroying the
        // context frees the atlas it owns.
        qv::desktop::forget_fonts(ImGui::GetIO().Fonts);
        ImGui::DestroyContext(ctx);
    }
}
BENCHMARK(BM_InstallFonts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
