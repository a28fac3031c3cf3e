/*
 * Pins the text-level rewriting of SVG by comparing exact strings. Numbers are read and written in
 * a narrow grammar, geometry attributes are held within 100000 either way, plain line paths are
 * cut to a nearer window, and theme greys are swapped for the dark theme. Many cases check that
 * text outside these rules comes back unchanged, byte for byte.
 */
#include <gtest/gtest.h>

#include "raster/svg_rewrite.h"

using namespace qv::desktop;

// Only zeros behind the decimal point are dropped, so 100000 keeps its own. A small negative keeps
// its sign as "-0", and 0.125, exactly halfway in binary, goes to the even digit: "0.12".
TEST(TrimNumber, TwoDecimalsWithoutTrailingZeros) {
    struct Case { double x; const char* text; };
    const Case cases[] = {
        {100000.0, "100000"}, {12.5, "12.5"}, {0.004, "0"},   {-0.001, "-0"},   {4520.0, "4520"},
        {-2.26, "-2.26"},     {0.0, "0"},     {-100000.0, "-100000"}, {1.999, "2"}, {0.125, "0.12"},
    };
    for (const Case& c : cases) EXPECT_EQ(trim_number(c.x), c.text) << c.x;
}

TEST(ReadSvgNumber, AcceptsTheFigureGrammarOnly) {
    EXPECT_EQ(read_svg_number("250"), 250.0);
    EXPECT_EQ(read_svg_number("+5"), 5.0);
    EXPECT_EQ(read_svg_number("-.5"), -0.5);
    EXPECT_EQ(read_svg_number("1."), 1.0);
    EXPECT_EQ(read_svg_number("1e6"), 1e6);
    EXPECT_EQ(read_svg_number("2E-3"), 2e-3);
    // Too large a number is still a number: it reads as infinity, not as none. In rewrite_geometry
    // such a value becomes 0, while the finite 1e6 is clamped to 100000.
    EXPECT_EQ(read_svg_number("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(read_svg_number("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(read_svg_number("1e-400"), 0.0);
    EXPECT_EQ(read_svg_number("0.0001e-320"), 0.0);
    // The whole text must match. "inf", "nan" and "0x10" are listed because strtod would accept
    // them.
    for (const char* bad : {"", "-", ".", "1e", "1e+", "inf", "nan", "0x10", "1.2.3", "1-2", "e5", "1e5.5"})
        EXPECT_FALSE(read_svg_number(bad)) << bad;
}

// Numbers are found inside the value, and a sign starts a new one: "1-200000" is 1 and -200000, so
// only the second is clamped. The attribute name must match in full, which leaves data-x and xx
// alone.
TEST(RewriteGeometry, ClampsNumbersOfGeometryAttributes) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {R"(<rect x="1e6"/>)", R"(<rect x="100000"/>)"},
        {R"(<rect x="1e400"/>)", R"(<rect x="0"/>)"},
        {R"(<rect x="250"/>)", R"(<rect x="250"/>)"},
        {R"(<rect x="-1e6" width="123456.789"/>)", R"(<rect x="-100000" width="100000"/>)"},
        {R"(<polyline points="10,-200000 20,5"/>)", R"(<polyline points="10,-100000 20,5"/>)"},
        {R"(<rect x="1-200000"/>)", R"(<rect x="1-100000"/>)"},
        {R"(<rect x="100000.5"/>)", R"(<rect x="100000"/>)"},
        {R"(<rect x="100000"/>)", R"(<rect x="100000"/>)"},
        {R"(<rect x="1em" y="5e"/>)", R"(<rect x="1em" y="5e"/>)"},
        // Only after a blank: a line break before the name leaves it alone.
        {"<circle\ncx=\"1e6\"/>", "<circle\ncx=\"1e6\"/>"},
        {R"(<rect data-x="1e6" xx="1e6"/>)", R"(<rect data-x="1e6" xx="1e6"/>)"},
        // Attributes that are not geometry.
        {R"x(<svg viewBox="0 0 1e6 1e6" transform="scale(1e6)" stroke-width="1e6">)x",
         R"x(<svg viewBox="0 0 1e6 1e6" transform="scale(1e6)" stroke-width="1e6">)x"},
        // No closing quote: the rest is copied as it is.
        {R"(<rect y="2" x="1e6)", R"(<rect y="2" x="1e6)"},
        {R"(<text x="5">a="1e6"</text>)", R"(<text x="5">a="1e6"</text>)"},
    };
    for (const Case& c : cases) EXPECT_EQ(rewrite_geometry(c.in), c.out) << c.in;
}

// Plain paths are cut at x = -4000 and x = 4520, with y worked out along the line: from (0,0) to
// (10000,-5) the cut at 4520 gives -5 * 0.452 = -2.26. A path wholly outside becomes "M0,0" rather
// than empty. Curves, relative commands and data that does not begin with a move are not cut.
TEST(RewriteGeometry, ClipsFarReachingLinePaths) {
    struct Case { const char* d; const char* out; };
    const Case cases[] = {
        {"M0,0 L10000,0", "M0,0 L4520,0"},
        {"M5000,5000 L6000,6000", "M0,0"},
        {"M0,0 L100,100", "M0,0 L100,100"},  // plain and near: unchanged
        {"M-10000,100 L100,100 L200,200", "M-4000,100 L100,100 L200,200"},
        {"M0,0L10000-5", "M0,0 L4520,-2.26"},
        {"M0 0 L 2000 0 L 9000 0 L 9000 9000", "M0,0 L2000,0 L4520,0"},
        // A gap: the second subpath starts with its own move.
        {"M0,0 L1,1 M10,10 L20000,10", "M0,0 L1,1 M10,10 L4520,10"},
        // Not plain: only clamped.
        {"M0,0 C1e6,0 0,0 0,0", "M0,0 C100000,0 0,0 0,0"},
        {"M0,0 l1e6,0", "M0,0 l100000,0"},
        {"5,5 M0,0 L9000,0", "5,5 M0,0 L9000,0"},
    };
    for (const Case& c : cases) {
        std::string in = std::string("<path d=\"") + c.d + "\"/>";
        std::string out = std::string("<path d=\"") + c.out + "\"/>";
        EXPECT_EQ(rewrite_geometry(in), out) << c.d;
    }
}

// Colours are matched as text wherever they stand, and digits after the sixth are kept, so
// #8a879455 becomes #a19eac55. No replacement is itself a colour to be swapped. #fffffe and
// #fefefe change while #ffffff stays, so these near-whites must not be tidied into plain white.
TEST(SwapDarkGreys, SwapsTheThemeColoursKeepingAlphaSuffixes) {
    EXPECT_EQ(swap_dark_greys(".qvp-g{stroke:#8a879455}.qvp-t{fill:#646170}.qvp-l{fill:#595665}.qvp-f{stroke:#8a8794}"),
              ".qvp-g{stroke:#a19eac55}.qvp-t{fill:#b4b1bf}.qvp-l{fill:#b9b6c4}.qvp-f{stroke:#a19eac}");
    // The ink of the mark, its ring, and the heat cell texts that change sides.
    EXPECT_EQ(swap_dark_greys("#1d1b26 #fffffe #010101 #fefefe"), "#e8e6ef #1d1c25 #ffffff #000000");
    EXPECT_EQ(swap_dark_greys("#8A8794 #d62f6b #000000 #ffffff"), "#8A8794 #d62f6b #000000 #ffffff");  // case-sensitive; fixed colours stay
}
