/*
 * Checks the SVG rasteriser through the optional Raster it returns, whose pixels are
 * straight-alpha RGBA bytes. Small SVG texts built by the helpers give colours and sizes that can
 * be worked out by hand, while a sample figure from QV_TEST_DATA serves the size, thread and theme
 * tests. Images are compared byte for byte where they must be the same, and within a small
 * tolerance where premultiplied storage loses precision. The last test also leaves pictures in
 * QV_TEST_OUT for people to look at.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fonts/svg_fonts.h"
#include "raster/rasterize.h"
#include "shell/png_image.h"

using namespace qv::desktop;

namespace {

// A file that cannot be opened gives an empty string, not an error, so the caller has to notice
// it.
std::string read_fixture(const char* name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `family_attr` is put right behind the closing quote of font-size, so it must start with a blank;
// an empty one leaves the family out.
std::string text_svg(const std::string& family_attr) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"60\">"
           "<text x=\"6\" y=\"40\" font-size=\"24\"" + family_attr + ">Mean x = 12.5 Wg</text></svg>";
}

// The rectangle covers the whole 4 x 4 image, so an inner pixel holds the fill alone, with no
// antialiased edge mixed in.
std::string rect_svg(const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect x=\"0\" y=\"0\" "
           "width=\"4\" height=\"4\" " + fill + "/></svg>";
}

// Points into r.pixels, so it is valid only while `r` lives and is unchanged; x and y are not
// checked.
const std::uint8_t* pixel(const Raster& r, std::uint32_t x, std::uint32_t y) {
    return r.pixels.data() + (static_cast<std::size_t>(y) * r.width + x) * 4;
}

// Counts the pixels whose alpha is not zero, faint antialiased edges included.
std::size_t ink(const Raster& r) {
    std::size_t n = 0;
    for (std::size_t i = 3; i < r.pixels.size(); i += 4) n += r.pixels[i] != 0;
    return n;
}

}  // namespace

TEST(Rasterize, FigureSizeFollowsTheScale) {
    std::string svg = read_fixture("sample_figure.svg");
    ASSERT_FALSE(svg.empty());
    struct Case { float scale; std::uint32_t w, h; };
    // The last case pins rounding up: 340 * 1.001 is 340.34 and must give 341, where rounding to
    // nearest would give 340.
    for (const Case& c : {Case{1.0f, 520, 340}, Case{2.0f, 1040, 680}, Case{0.5f, 260, 170}, Case{1.001f, 521, 341}}) {
        auto r = rasterize_svg(svg, false, c.scale);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->width, c.w);
        EXPECT_EQ(r->height, c.h);
        EXPECT_EQ(r->pixels.size(), std::size_t(c.w) * c.h * 4);
    }
}

TEST(Rasterize, SizesStayWithinOneTo4096) {
    const std::string wide = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"10\"/>";
    auto r = rasterize_svg(wide, false, 2.0f);
    ASSERT_TRUE(r);
    // Each side is limited by itself: 6000 is cut to 4096 while the height stays 10 * 2 = 20, so
    // the proportions are not kept.
    EXPECT_EQ(r->width, 4096u);
    EXPECT_EQ(r->height, 20u);
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // would let it through.
    for (float scale : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto tiny = rasterize_svg(wide, false, scale);
        ASSERT_TRUE(tiny);
        EXPECT_EQ(tiny->width, 1u);
        EXPECT_EQ(tiny->height, 1u);
    }
}

TEST(Rasterize, UnreadableTextGivesNone) {
    EXPECT_FALSE(rasterize_svg("", false, 1.0f));
    EXPECT_FALSE(rasterize_svg("this is not xml", false, 1.0f));
    EXPECT_FALSE(rasterize_svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", false, 1.0f));
}

TEST(Rasterize, FontsComeFromTheEmbeddedDatabase) {
    const SvgRenderOptions& opts = svg_render_options();
    EXPECT_TRUE(opts.fonts_ready);
    EXPECT_EQ(opts.font_files.size(), 3u);
    EXPECT_EQ(opts.default_family, "DejaVu Sans");

    auto sans = rasterize_svg(text_svg(" font-family=\"sans-serif\""), false, 1.0f);
    auto serif = rasterize_svg(text_svg(" font-family=\"serif\""), false, 1.0f);
    auto mono = rasterize_svg(text_svg(" font-family=\"monospace\""), false, 1.0f);
    auto none = rasterize_svg(text_svg(""), false, 1.0f);
    auto named = rasterize_svg(text_svg(" font-family=\"DejaVu Sans\""), false, 1.0f);
    // A face installed on the system but not embedded is never used.
    auto system_serif = rasterize_svg(text_svg(" font-family=\"DejaVu Serif\""), false, 1.0f);
    ASSERT_TRUE(sans && serif && mono && none && named && system_serif);
    // Without this count, blank images would pass all the equality checks below.
    EXPECT_GT(ink(*sans), 500u);
    EXPECT_EQ(serif->pixels, sans->pixels);
    EXPECT_EQ(none->pixels, sans->pixels);
    EXPECT_EQ(named->pixels, sans->pixels);
    EXPECT_EQ(system_serif->pixels, sans->pixels);
    // Shows that the family is really read: if it were ignored, the equalities above would hold as
    // well.
    EXPECT_NE(mono->pixels, sans->pixels);
    EXPECT_GT(ink(*mono), 500u);
}

TEST(Rasterize, DarkThemeSwapsTheThemeColoursOnly) {
    struct Case { const char* fill; std::uint8_t light[4], dark[4]; };
    const Case cases[] = {
        {"fill=\"#8a8794\"", {0x8a, 0x87, 0x94, 255}, {0xa1, 0x9e, 0xac, 255}},
        {"fill=\"#646170\"", {0x64, 0x61, 0x70, 255}, {0xb4, 0xb1, 0xbf, 255}},
        {"fill=\"#595665\"", {0x59, 0x56, 0x65, 255}, {0xb9, 0xb6, 0xc4, 255}},
        {"fill=\"#d62f6b\"", {0xd6, 0x2f, 0x6b, 255}, {0xd6, 0x2f, 0x6b, 255}},
        {"fill=\"#8a879455\"", {0x8a, 0x87, 0x94, 0x55}, {0xa1, 0x9e, 0xac, 0x55}},
    };
    for (const Case& c : cases) {
        for (bool dark : {false, true}) {
            auto r = rasterize_svg(rect_svg(c.fill), dark, 1.0f);
            ASSERT_TRUE(r);
            const std::uint8_t* want = dark ? c.dark : c.light;
            // The tolerance below uses integer division: an opaque colour may be off by 255 / 255
            // + 1 = 2, one with alpha 0x55 (85) by 255 / 85 + 1 = 4. A case with alpha 0 would
            // divide by zero.
            const std::uint8_t* got = pixel(*r, 1, 1);
            // Premultiplied storage keeps a colour channel only to about
            // 255 / alpha steps.
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got[k], want[k], k < 3 ? 255 / want[3] + 1 : 1) << c.fill << (dark ? " dark" : " light") << " channel " << k;
        }
    }
}

TEST(Rasterize, PremultipliedPixelsBecomeStraight) {
    EXPECT_EQ(unpremultiply_channel(64, 128), 128);  // (64, 0, 0, 128) -> (128, 0, 0, 128)
    EXPECT_EQ(unpremultiply_channel(0, 128), 0);
    EXPECT_EQ(unpremultiply_channel(1, 1), 255);
    // 255 * 255 / 254 is just over 256, which would wrap to 0 in a byte if it were not cut.
    EXPECT_EQ(unpremultiply_channel(255, 254), 255);  // cut to 255
    EXPECT_EQ(unpremultiply_channel(100, 200), 128);  // 127.5 + 0.5

    auto r = rasterize_svg(rect_svg("fill=\"rgb(200,100,50)\" fill-opacity=\"0.5\""), false, 1.0f);
    ASSERT_TRUE(r);
    const std::uint8_t* p = pixel(*r, 2, 2);
    // At alpha 128 a channel of 200 is stored as about 100, and 100 * 255 / 128 comes back as 199,
    // hence the tolerance.
    EXPECT_NEAR(p[0], 200, 2);
    EXPECT_NEAR(p[1], 100, 2);
    EXPECT_NEAR(p[2], 50, 2);
    EXPECT_NEAR(p[3], 128, 1);
    // Uncovered pixels are transparent black.
    auto empty = rasterize_svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3\" height=\"3\"/>", false, 1.0f);
    ASSERT_TRUE(empty);
    for (std::uint8_t v : empty->pixels) EXPECT_EQ(v, 0);
}

TEST(Rasterize, ThreadsDrawTheSameImage) {
    std::string svg = read_fixture("sample_figure.svg");
    // Runs before the threads start, so whatever a first call sets up is already in place; the
    // threads then test drawing side by side.
    auto single = rasterize_svg(svg, true, 1.0f);
    ASSERT_TRUE(single);
    // Sized up front: each thread writes only its own element, so no lock is needed, and the
    // vector must not grow meanwhile.
    std::vector<std::optional<Raster>> results(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = rasterize_svg(svg, true, 1.0f); });
    for (auto& t : threads) t.join();
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->pixels, single->pixels);
    }
}

TEST(Rasterize, SampleFigureInBothThemes) {
    std::string svg = read_fixture("sample_figure.svg");
    for (bool dark : {false, true}) {
        auto r = rasterize_svg(svg, dark, 2.0f);
        ASSERT_TRUE(r);
        // At scale 2 the figure has 1040 x 680 = 707,200 pixels, so this asks for ink on roughly
        // 3% of them.
        EXPECT_GT(ink(*r), 20000u);
        // The page shows figures on cards; a copy on the card colour lets a
        // person look at what the page will show.
        std::string path = std::string(QV_TEST_OUT) + "/figure_sample_" + (dark ? "dark" : "light") + ".png";
        Raster on_card = *r;
        const std::uint8_t card[3] = {static_cast<std::uint8_t>(dark ? 0x1d : 0xff),
                                      static_cast<std::uint8_t>(dark ? 0x1c : 0xff),
                                      static_cast<std::uint8_t>(dark ? 0x25 : 0xff)};
        // Blends straight colour over the card, with 127 added to round to nearest. Black at alpha
        // 128 on white gives (0 + 255 * 127 + 127) / 255 = 127. Alpha is read before it is set to
        // opaque.
        for (std::size_t i = 0; i < on_card.pixels.size(); i += 4) {
            unsigned a = on_card.pixels[i + 3];
            for (int k = 0; k < 3; ++k)
                on_card.pixels[i + k] = static_cast<std::uint8_t>((on_card.pixels[i + k] * a + card[k] * (255 - a) + 127) / 255);
            on_card.pixels[i + 3] = 255;
        }
        EXPECT_TRUE(write_png(path, on_card));
        std::printf("wrote %s (%u x %u)\n", path.c_str(), r->width, r->height);
    }
}
