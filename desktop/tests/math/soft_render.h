// A small software rasteriser for ImGui's draw data, so a headless frame can
// be looked at as a picture: triangles with interpolated colours and
// bilinear (GL_LINEAR) sampling of the font atlas, blended straight-alpha
// the way the OpenGL backend blends.
#pragma once

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "raster/rasterize.h"

namespace qv::desktop::testing {

// Colour is held as floats from 0 to 1, four per pixel, row by row from the top, and turned into
// bytes only in raster(). Repeated draw() calls therefore blend over earlier ones without rounding
// in between.
class SoftCanvas {
public:
    // The alpha of `ground` is ignored: the canvas starts opaque and stays so, because triangle()
    // writes only the three colour channels.
    SoftCanvas(int width, int height, ImVec4 ground) : w_(width), h_(height), px_(std::size_t(width) * height * 4) {
        for (int i = 0; i < w_ * h_; ++i) {
            px_[i * 4 + 0] = ground.x;
            px_[i * 4 + 1] = ground.y;
            px_[i * 4 + 2] = ground.z;
            px_[i * 4 + 3] = 1.0f;
        }
    }

    // Positions and clip rectangles are taken as canvas pixels, with no display offset or
    // framebuffer scale applied. The command's texture id is not read, so this suits draw data
    // that uses the font atlas alone.
    void draw(const ImDrawData* data, ImFontAtlas* atlas) {
        unsigned char* tex = nullptr;
        int tw = 0, th = 0;
        atlas->GetTexDataAsRGBA32(&tex, &tw, &th);
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImDrawList* list = data->CmdLists[l];
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback) continue;
                // Written as e + 2 < ElemCount because the count is unsigned: subtracting 2 from
                // an empty command's count would wrap round.
                for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3) {
                    const ImDrawVert* v[3];
                    for (int k = 0; k < 3; ++k)
                        v[k] = &list->VtxBuffer[int(cmd.VtxOffset + list->IdxBuffer[int(cmd.IdxOffset + e + unsigned(k))])];
                    triangle(v, cmd.ClipRect, tex, tw, th);
                }
            }
        }
    }

    Raster raster() const {
        Raster r;
        r.width = std::uint32_t(w_);
        r.height = std::uint32_t(h_);
        r.pixels.resize(px_.size());
        for (std::size_t i = 0; i < px_.size(); ++i)
            r.pixels[i] = static_cast<std::uint8_t>(std::clamp(px_[i] * 255.0f + 0.5f, 0.0f, 255.0f));
        return r;
    }

private:
    // Twice the signed area of the triangle a, b, (x, y): zero on the line through a and b, with
    // opposite signs on its two sides. For a = (0,0), b = (4,0) and the point (0,4) it gives 16.
    static float edge(ImVec2 a, ImVec2 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

    static void sample(const unsigned char* tex, int tw, int th, float u, float v, float out[4]) {
        // Texel centres lie at half positions. With tw = 4, u = 0.5 gives x = 1.5, an equal mix of
        // texels 1 and 2. At u = 0, x is -0.5, which needs floor: a plain cast would give 0
        // instead of -1 and a negative fx.
        float x = u * float(tw) - 0.5f, y = v * float(th) - 0.5f;
        int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        float fx = x - float(x0), fy = y - float(y0);
        for (int c = 0; c < 4; ++c) out[c] = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                int xi = std::clamp(x0 + i, 0, tw - 1), yj = std::clamp(y0 + j, 0, th - 1);
                float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                const unsigned char* p = tex + (std::size_t(yj) * tw + xi) * 4;
                for (int c = 0; c < 4; ++c) out[c] += wgt * p[c] / 255.0f;
            }
    }

    void triangle(const ImDrawVert* v[3], ImVec4 clip, const unsigned char* tex, int tw, int th) {
        ImVec2 a = v[0]->pos, b = v[1]->pos, c = v[2]->pos;
        float area = edge(a, b, c.x, c.y);
        // A flat triangle would divide by zero below, and a position that is infinite or NaN must
        // not reach the casts to int.
        if (area == 0 || !std::isfinite(area)) return;
        // The pixel box is the overlap of triangle, canvas and clip rectangle. Where they do not
        // meet, the upper bound falls below the lower and the loops do not run.
        int x0 = std::max({0, int(std::floor(std::min({a.x, b.x, c.x}))), int(std::floor(clip.x))});
        int x1 = std::min({w_ - 1, int(std::ceil(std::max({a.x, b.x, c.x}))), int(std::ceil(clip.z)) - 1});
        int y0 = std::max({0, int(std::floor(std::min({a.y, b.y, c.y}))), int(std::floor(clip.y))});
        int y1 = std::min({h_ - 1, int(std::ceil(std::max({a.y, b.y, c.y}))), int(std::ceil(clip.w)) - 1});
        float col[3][4];
        for (int k = 0; k < 3; ++k) {
            ImU32 cc = v[k]->col;
            for (int ch = 0; ch < 4; ++ch) col[k][ch] = float((cc >> (8 * ch)) & 0xFF) / 255.0f;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // The box is rounded outwards, so pixel centres are tested again: with clip.x =
                // 2.6 the box starts at column 2, whose centre 2.5 is left out here.
                if (px < clip.x || px >= clip.z || py < clip.y || py >= clip.w) continue;
                // Each weight is 1 at its own corner and 0 on the opposite side, and the three add
                // up to 1. Dividing by the signed area makes them positive inside for either
                // winding.
                float w0 = edge(b, c, px, py) / area, w1 = edge(c, a, px, py) / area, w2 = edge(a, b, px, py) / area;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;  // edges are rarely hit exactly
                float u = w0 * v[0]->uv.x + w1 * v[1]->uv.x + w2 * v[2]->uv.x;
                float vv = w0 * v[0]->uv.y + w1 * v[1]->uv.y + w2 * v[2]->uv.y;
                float t[4];
                sample(tex, tw, th, u, vv, t);
                float src[4];
                for (int ch = 0; ch < 4; ++ch) src[ch] = (w0 * col[0][ch] + w1 * col[1][ch] + w2 * col[2][ch]) * t[ch];
                float* d = &px_[(std::size_t(y) * w_ + x) * 4];
                for (int ch = 0; ch < 3; ++ch) d[ch] = src[ch] * src[3] + d[ch] * (1 - src[3]);
            }
    }

    int w_, h_;
    std::vector<float> px_;
};

}  // namespace qv::desktop::testing
