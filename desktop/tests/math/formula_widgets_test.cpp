// Line breaking and shrinking of page formulas, conditions, the plain
// equation fallback, and the widgets drawn in headless ImGui frames.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "headless.h"
#include "math/formula_widgets.h"
#include "shell/png_image.h"
#include "soft_render.h"
#include "ui/theme.h"
#include "ui/widgets.h"

using namespace qv::desktop;
using namespace qv::desktop::testing;

namespace {

// Tolerance in pixels for sums of glyph widths, which collect rounding errors.
constexpr float kTol = 2e-3f;
// The full display size of a page formula. Expected sizes below are fractions of it, such as 0.7 *
// 21 = 14.7.
constexpr float F = 21.0f;

// Shares one Headless, and with it one ImGui context and its fonts, between the tests of the
// suite. A change to ImGui's IO therefore outlasts the test that made it unless that test undoes
// it.
class Widgets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { headless_ = new Headless; }
    static void TearDownTestSuite() {
        delete headless_;
        headless_ = nullptr;
    }
    static Headless& h() { return *headless_; }
    // Lays a tree out on one line with no breaking or shrinking. Its width is the natural width
    // against which the tests choose how much room to offer.
    MathBox lay(const qv::json::Value& tree, MathSize s) const { return layout_formula(h().context(), tree, s); }

    // Draws one frame with `body` inside a window of the given content
    // width; returns the vertices the window's draw list received.
    static int frame(float content_width, const std::function<void()>& body) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        // The 16 pixels are the padding of 8 on the left and on the right, so the body gets
        // exactly content_width.
        ImGui::SetNextWindowSize(ImVec2(content_width + 16, 600));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8, 8));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        // Begin has already taken the padding over, so it can be popped here and does not reach
        // windows the body may open.
        ImGui::PopStyleVar();
        ImDrawList* dl = ImGui::GetWindowDrawList();
        // Taken after Begin, so the window's own background is not counted and a body that draws
        // nothing gives 0.
        int before = dl->VtxBuffer.Size;
        body();
        int after = dl->VtxBuffer.Size;
        ImGui::End();
        ImGui::Render();
        return after - before;
    }
    static Headless* headless_;
};
Headless* Widgets::headless_ = nullptr;

// Eight letters: wide enough that three of them do not fit 300 pixels.
const char* kWord = R"j(["i", "abcdefgh"])j";

// Joins nodes already written as JSON into one group node: two children A and B give ["g", [A,B]].
// The flag puts commas between children only, so an empty list still gives valid JSON.
std::string group(std::initializer_list<std::string> children) {
    std::string s = R"j(["g", [)j";
    bool first = true;
    for (const std::string& c : children) {
        if (!first) s += ",";
        s += c;
        first = false;
    }
    return s + "]]";
}
// Takes the width as text, so the JSON holds exactly the digits the test names.
std::string space(const char* em) { return std::string(R"j(["s", )j") + em + "]"; }

// Has no space nodes, so it stays on one line; the test of the claimed height depends on that.
const char* kMean =
    R"j(["g", [["a", "bar", ["i", "x"]], ["o", "="], ["f", ["n", "1"], ["i", "n"]],
        ["L", "∑", ["g", [["i", "i"], ["o", "="], ["n", "1"]]], ["i", "n"]], ["_", ["i", "x"], ["i", "i"]]]])j";
const char* kTStat =
    R"j(["g", [["i", "t"], ["o", "="], ["f", ["g", [["a", "bar", ["i", "x"]], ["o", "−"], ["_", ["i", "μ"], ["n", "0"]]]],
        ["f", ["i", "s"], ["q", ["i", "n"]]]]]])j";
// Its one space is 0.25, too narrow to break at, so in a narrow column it can only shrink.
const char* kMatrix =
    R"j(["g", [["k", "A"], ["o", "="], ["m", [[["i", "a"], ["i", "b"]], [["i", "c"], ["i", "d"]]], "(", ")"],
        ["p", ","], ["s", 0.25], ["k", "I"], ["o", "="], ["m", [[["n", "1"], ["n", "0"]], [["n", "0"], ["n", "1"]]], "[", "]"]]])j";
const char* kCases =
    R"j(["g", [["d", "|", "|", ["i", "x"]], ["o", "="],
        ["m", [[["i", "x"], ["g", [["t", "if "], ["i", "x"], ["o", "≥"], ["n", "0"]]]],
               [["g", [["o", "−"], ["i", "x"]]], ["t", "otherwise"]]], "{", "", "l"]]])j";
// The null is the upper limit of the sum, left out.
const char* kChi =
    R"j(["g", [["^", ["i", "χ"], ["n", "2"]], ["o", "="], ["L", "∑", ["i", "i"], null],
        ["f", ["^", ["d", "(", ")", ["g", [["_", ["i", "O"], ["i", "i"]], ["o", "−"], ["_", ["i", "E"], ["i", "i"]]]]], ["n", "2"]],
              ["_", ["i", "E"], ["i", "i"]]]]])j";
const char* kMarks =
    R"j(["g", [["a", "hat", ["i", "p"]], ["p", ","], ["a", "tilde", ["i", "y"]], ["p", ","], ["a", "vec", ["i", "v"]],
        ["p", ","], ["a", "ddot", ["i", "x"]], ["p", ","], ["a", "ring", ["k", "A"]], ["p", ","],
        ["^", ["i", "f"], ["g", [["r", "′"], ["n", "2"]]]], ["d", "(", ")", ["i", "x"]], ["p", ","],
        ["q", ["i", "x"], ["n", "3"]], ["p", ","], ["d", "⌈", "⌉", ["f", ["i", "n"], ["n", "2"]]], ["p", ","],
        ["d", "⟨", "⟩", ["f", ["i", "u"], ["i", "v"]]]]])j";
// Mixes narrow spaces with two of 1.0, so it breaks into three pieces, and it has a large operator
// written as a word.
const char* kIntegral =
    R"j(["g", [["i", "P"], ["o", "="], ["L", "∫", ["i", "a"], ["i", "b"]], ["i", "f"], ["d", "(", ")", ["i", "x"]],
        ["s", 0.17], ["i", "d"], ["i", "x"], ["s", 1.0], ["t", "for"], ["s", 0.25], ["i", "a"], ["o", "<"], ["i", "b"], ["p", ","],
        ["s", 1.0], ["r", "ln"], ["d", "(", ")", ["i", "x"]], ["o", "+"], ["L", "max", ["g", [["i", "i"], ["o", "∈"], ["i", "S"]]], null],
        ["_", ["i", "z"], ["i", "i"]]]])j";
// Two spaces of 1.0 divide it into three pieces, beginning with F, df and p. In the 300 pixel card
// of the sample picture it breaks at these places.
const char* kLong =
    R"j(["g", [["i", "F"], ["o", "="], ["f", ["g", [["_", ["i", "SS"], ["i", "B"]], ["o", "/"], ["d", "(", ")", ["g", [["i", "k"], ["o", "−"], ["n", "1"]]]]]],
        ["g", [["_", ["i", "SS"], ["i", "W"]], ["o", "/"], ["d", "(", ")", ["g", [["i", "N"], ["o", "−"], ["i", "k"]]]]]]], ["s", 1.0],
        ["i", "df"], ["o", "="], ["d", "(", ")", ["g", [["i", "k"], ["o", "−"], ["n", "1"], ["p", ","], ["i", "N"], ["o", "−"], ["i", "k"]]]],
        ["s", 1.0], ["i", "p"], ["o", "="], ["i", "P"], ["d", "(", ")", ["g", [["_", ["i", "F"], ["i", "df"]], ["o", ">"], ["i", "F"]]]]]])j";

// The plain form of an equation as runs of text and level: 0 is ordinary, 1 raised and 2 lowered.
// Joined, the texts read F = (SSB/(k-1))/(SSW/(N-k)).
const std::vector<FormulaRun> kAnovaEq = {
    {"F = (SS", 0}, {"B", 2}, {"/(k-1))/(SS", 0}, {"W", 2}, {"/(N-k))", 0}};

}  // namespace

TEST_F(Widgets, PiecesSplitAtWideSpacesOfTheTopGroup) {
    // Writes the pieces back as compact JSON, so whole trees can be compared as text.
    auto pieces = [](const std::string& tree) {
        std::vector<std::string> out;
        for (const auto& p : formula_pieces(node(tree))) out.push_back(qv::json::write(p));
        return out;
    };
    const std::string a = R"j(["i","a"])j", b = R"j(["i","b"])j", c = R"j(["i","c"])j";
    using V = std::vector<std::string>;
    // The first 1.0 splits and is dropped, the 0.25 stays inside the second piece, and the 1.0 at
    // the end leaves no empty third piece behind. Pieces of a group are groups again, even with a
    // single child.
    EXPECT_EQ(pieces(group({a, space("1.0"), b, space("0.25"), c, space("1.0")})),
              (V{"[\"g\",[" + a + "]]", "[\"g\",[" + b + ",[\"s\",0.25]," + c + "]]"}));
    // A wide space first does not break (the piece is empty) and stays.
    EXPECT_EQ(pieces(group({space("1.0"), a, space("0.99"), b})),
              (V{"[\"g\",[[\"s\",1.0]," + a + "]]", "[\"g\",[" + b + "]]"}));
    // Just below the limit: 0.98 does not break, while 0.99 above does.
    EXPECT_EQ(pieces(group({a, space("0.98"), b, space("0.17"), c})).size(), 1u);
    EXPECT_EQ(pieces(group({a, space("2"), space("1.0"), b})).size(), 2u);  // two spaces in a row: one break
    // Only the top group breaks.
    EXPECT_EQ(pieces(group({group({a, space("1.0"), b})})).size(), 1u);
    // A tree that is not a group comes back as its own single piece, without a group around it. An
    // empty group gives no piece at all.
    EXPECT_EQ(pieces(R"j(["f", ["i", "a"], ["i", "b"]])j"), (V{R"j(["f",["i","a"],["i","b"]])j"}));
    EXPECT_TRUE(pieces(R"j(["g", []])j").empty());
}

TEST_F(Widgets, FormulaLinesFitBreakAndShrink) {
    const MathSize display{F, F, true};
    const std::string word = kWord;
    const float piece = lay(node(group({word})), display).width;
    // A precondition for the widths used below. With words over 60, two words and a gap take more
    // than 141 pixels, clear of the 80 pixel minimum, and three words at 70% still take more than
    // 126, so they cannot fit the 100 offered later.
    ASSERT_GT(piece, 60.0f);

    // Fits: one line at 21 whatever spaces it holds.
    {
        const std::string tree = group({word, space("1.0"), word});
        const float whole = lay(node(tree), display).width;
        // Offers exactly the natural width: a formula that just fits is neither broken nor shrunk.
        auto lines = formula_lines(h().context(), node(tree), whole);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].width, whole, kTol);
        EXPECT_FLOAT_EQ(texts(lines[0])[0].run->size, F);
    }
    // Two pieces share a line one em apart, whatever space separated them.
    {
        const std::string tree = group({word, space("2.5"), word, space("1.0"), word});
        // Room for two words, the gap of one em (21) and one spare pixel. The third word has to
        // start the second line.
        const float available = 2 * piece + F + 1;
        auto lines = formula_lines(h().context(), node(tree), available);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[0].width, 2 * piece + F, kTol);
        EXPECT_NEAR(texts(lines[0])[1].pos.x, piece + F, kTol);
        EXPECT_NEAR(lines[1].width, piece, kTol);
        for (const MathBox& l : lines) EXPECT_FLOAT_EQ(texts(l)[0].run->size, F);
    }
    // Narrow spaces never break: the line shrinks instead, to no less than 70%.
    {
        const std::string tree = group({word, space("0.25"), word, space("0.17"), word});
        const float whole = lay(node(tree), display).width;
        // Offers 80% of the natural width, so the expected size is 21 * 0.8 = 16.8, above the
        // floor of 14.7.
        const float available = whole * 0.8f;
        auto lines = formula_lines(h().context(), node(tree), available);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(texts(lines[0])[0].run->size, F * available / whole, 1e-3f);
        auto tiny = formula_lines(h().context(), node(tree), 100);
        ASSERT_EQ(tiny.size(), 1u);
        EXPECT_FLOAT_EQ(texts(tiny[0])[0].run->size, F * 0.7f);
        EXPECT_GT(tiny[0].width, 100.0f);  // cut off by the clip when drawn
    }
    // A wide formula that is not a group is one line, shrunk.
    {
        const std::string tree = std::string(R"j(["f", )j") + group({word, word, word}) + "," + word + "]";
        const float whole = lay(node(tree), display).width;
        // Room for 90% gives size 18.9. The words inside the fraction offer no place to break.
        const float available = whole * 0.9f;
        auto lines = formula_lines(h().context(), node(tree), available);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(texts(lines[0])[0].run->size, F * available / whole, 1e-3f);
    }
    // A column narrower than 80 is laid out against 80.
    {
        const std::string tree = group({R"j(["i", "ab"])j", space("1.0"), R"j(["i", "ab"])j"});
        auto at10 = formula_lines(h().context(), node(tree), 10);
        auto at80 = formula_lines(h().context(), node(tree), 80);
        ASSERT_EQ(at10.size(), at80.size());
        for (std::size_t i = 0; i < at10.size(); ++i) EXPECT_EQ(at10[i].width, at80[i].width);
    }
}

TEST_F(Widgets, ConditionBoxesShrinkToTheirFloor) {
    const char* cond = R"j(["g", [["i", "n"], ["o", "≥"], ["f", ["n", "1"], ["n", "2"]]]])j";
    MathBox fits = condition_box(h().context(), node(cond), 400);
    auto t = texts(fits);
    // Conditions start from 15.5 instead of 21. The digit of the fraction is at 71% of that, about
    // 11.
    EXPECT_FLOAT_EQ(find_text(t, "n")->run->size, 15.5f);
    EXPECT_FLOAT_EQ(find_text(t, "1")->run->size, 15.5f * 0.71f);  // text style: fractions use script size
    const float w = fits.width;
    // Widths under 80 are treated as 80, so the offer is held at 80 or more. The size is checked
    // only when 90% of the width really was offered, because otherwise the shrink ratio would not
    // be 0.9.
    MathBox shrunk = condition_box(h().context(), node(cond), w * 0.9f > 80 ? w * 0.9f : 80);
    if (w * 0.9f > 80) {
        EXPECT_NEAR(texts(shrunk)[0].run->size, 15.5f * 0.9f, 1e-3f);
    }
    const std::string wide = group({kWord, kWord, kWord, kWord});
    MathBox floor = condition_box(h().context(), node(wide), 100);
    // The floor for conditions is 75%, 15.5 * 0.75 = 11.625, not the 70% of page formulas.
    EXPECT_FLOAT_EQ(texts(floor)[0].run->size, 11.625f);

    // A string is shown without quotes; any other value is shown as its compact JSON, with null as
    // the word null.
    EXPECT_EQ(condition_text(qv::json::Value("sigma > 0")), "sigma > 0");
    EXPECT_EQ(condition_text(node("3")), "3");
    EXPECT_EQ(condition_text(node(R"j({"a": [1, "x"]})j")), R"j({"a":[1,"x"]})j");
    EXPECT_EQ(condition_text(qv::json::Value()), "null");
}

TEST_F(Widgets, PlainEquationRunsAndWrapping) {
    EquationLayout one = layout_equation(h().fonts(), kAnovaEq, 1000, {0, 0, 0, 255});
    EXPECT_EQ(one.lines, 1);
    // Pieces are runs cut at blanks, with the blanks kept, so joining them must give back the
    // whole equation.
    std::string all;
    for (const EquationPiece& p : one.pieces) all += p.run->text;
    EXPECT_EQ(all, "F = (SSB/(k-1))/(SSW/(N-k))");
    float ordinary_top = 0, lowered_top = 0;
    for (const EquationPiece& p : one.pieces) {
        // Found by text: the first run, "F = (SS", is cut at its blanks and leaves "(SS" as a
        // piece of its own. Ordinary text is at 20 and the lowered letter at 66% of it, 13.2.
        if (p.run->text == "B") {
            EXPECT_FLOAT_EQ(p.run->size, 13.2f);
            lowered_top = p.pos.y;
        }
        if (p.run->text == "(SS") {
            EXPECT_FLOAT_EQ(p.run->size, 20.0f);
            ordinary_top = p.pos.y;
        }
    }
    EXPECT_GT(lowered_top, ordinary_top);  // the lowered run sits on the line's bottom
    // The top of the lowered run plus its size reaches the bottom of the line, give or take a
    // pixel.
    EXPECT_NEAR(lowered_top + 13.2f, one.height, 1.0f);
    // Runs follow each other with no extra space.
    for (std::size_t i = 1; i < one.pieces.size(); ++i)
        EXPECT_NEAR(one.pieces[i].pos.x, one.pieces[i - 1].pos.x + one.pieces[i - 1].run->width, kTol);
    // A raised run sits on the line's top.
    std::vector<FormulaRun> sq = {{"x", 0}, {"2", 1}, {" + y", 0}, {"k", 7}};
    EquationLayout r = layout_equation(h().fonts(), sq, 1000, {});
    EXPECT_EQ(r.pieces[1].pos.y, 0.0f);
    EXPECT_FLOAT_EQ(r.pieces.back().run->size, 20.0f);  // other levels are ordinary
    // Wrapping at blanks: no line is wider than the limit unless one word is.
    EquationLayout narrow = layout_equation(h().fonts(), kAnovaEq, 120, {});
    // The part after "F = " has no blank, so it is one word across five runs of different levels.
    // It is wider than 120 and must move to a new line whole, not be cut where the level changes.
    EXPECT_GT(narrow.lines, 1);
    const EquationPiece* long_word = nullptr;
    for (const EquationPiece& p : narrow.pieces)
        if (p.run->text == "(SS") long_word = &p;
    ASSERT_NE(long_word, nullptr);
    EXPECT_EQ(long_word->pos.x, 0.0f);  // the long word starts a line of its own
    EXPECT_GT(long_word->pos.y, 0.0f);
    EXPECT_GT(narrow.height, one.height);
    EquationLayout none = layout_equation(h().fonts(), {}, 100, {});
    EXPECT_EQ(none.lines, 0);
    EXPECT_EQ(none.height, 0.0f);
}

TEST_F(Widgets, DrawInHeadlessFramesAndFallBackToPlainText) {
    const Palette& pal = light_palette();
    // Widths below the 80 pixel minimum, in the breaking or shrinking range, and ample. Only a
    // drawn result is asked for, since exact vertex counts depend on the fonts.
    for (const char* sample : {kMean, kTStat, kMatrix, kCases, kChi, kMarks, kIntegral, kLong}) {
        qv::json::Value tree = node(sample);
        for (float width : {40.0f, 300.0f, 800.0f})
            EXPECT_GT(frame(width, [&] { formula_widget(&tree, kAnovaEq, pal); }), 0) << sample;
    }
    // Without a tree, and with a tree that fails validation, the equation runs are drawn.
    const int plain = frame(500, [&] { formula_widget(nullptr, kAnovaEq, pal); });
    EXPECT_GT(plain, 0);
    for (const char* bad : {R"j(["g", [["i", "x"], ["o"]]])j", "3", "[]", R"j(["^", ["i", "x"]])j"}) {
        qv::json::Value tree = node(bad);
        EXPECT_EQ(frame(500, [&] { formula_widget(&tree, kAnovaEq, pal); }), plain) << bad;
    }
    // With neither a tree nor runs there is nothing to draw.
    EXPECT_EQ(frame(500, [&] { formula_widget(nullptr, {}, pal); }), 0);

    // The claimed height of a one-line formula is ascent + descent + 4.
    qv::json::Value mean = node(kMean);
    float claimed = 0;
    frame(800, [&] {
        // Measures the cursor before and after the widget. ImGui adds the item spacing below an
        // item, so it is taken off to leave the height the widget itself claimed.
        float y0 = ImGui::GetCursorPosY();
        formula_widget(&mean, {}, pal);
        claimed = ImGui::GetCursorPosY() - y0 - ImGui::GetStyle().ItemSpacing.y;
    });
    MathBox box = layout_formula(h().context(), mean, MathSize{F, F, true});
    EXPECT_NEAR(claimed, box.ascent + box.descent + 4, 1.0f);  // ImGui keeps the cursor on whole pixels

    // Conditions: a bullet and the formula, or a bullet and the text.
    qv::json::Value cond = node(R"j(["g", [["i", "σ"], ["o", ">"], ["n", "0"]]])j");
    const int with_tree = frame(500, [&] { formula_label(qv::json::Value("sigma > 0"), &cond, pal.text, pal.accent); });
    const int with_text = frame(500, [&] { formula_label(qv::json::Value("sigma > 0"), nullptr, pal.text, pal.accent); });
    // An empty text leaves the bullet alone, the baseline for showing that the other two calls
    // draw something beyond it.
    const int bullet = frame(500, [&] { formula_label(qv::json::Value(""), nullptr, pal.text, pal.accent); });
    EXPECT_GT(with_tree, bullet);
    EXPECT_GT(with_text, bullet);
    EXPECT_GT(bullet, 0);
    // At 30 pixels the column is narrower than the minimum, and the condition value is a list, yet
    // the valid tree is still drawn.
    EXPECT_GT(frame(30, [&] { formula_label(node("[1, 2]"), &cond, pal.text, pal.accent); }), bullet);
    qv::json::Value bad = node(R"j(["g", [["o"]]])j");
    // An invalid tree must draw the same as no tree at all, the condition's text.
    EXPECT_EQ(frame(500, [&] { formula_label(qv::json::Value("sigma > 0"), &bad, pal.text, pal.accent); }), with_text);
}

TEST_F(Widgets, PaintingIsClippedTwoPixelsAroundTheClaimedSpace) {
    // Too wide for 300 pixels even at 70%, and no place to break.
    qv::json::Value tree = node(group({kWord, space("0.25"), kWord, space("0.25"), kWord, space("0.25"), kWord,
                                       space("0.25"), kWord, space("0.25"), kWord}));
    // Even at the smallest size, 14.7, the formula is wider than the column, so the clip has
    // something to cut off.
    ASSERT_GT(lay(tree, MathSize{F * 0.7f, F * 0.7f, true}).width, 300.0f);
    ImVec2 item_min, item_max;
    ImVec4 clip{};
    bool found = false;
    frame(300, [&] {
        formula_widget(&tree, {}, light_palette());
        // Read inside the body, while the formula is still the last item submitted.
        item_min = ImGui::GetItemRectMin();
        item_max = ImGui::GetItemRectMax();
        // Looks for the draw command that carries the formula's clip. ClipRect holds left, top,
        // right and bottom in x, y, z and w. The expected width is 300 + 2 + 2 = 304, under the
        // limit of 310. Commands without elements are skipped, and the last match is kept.
        for (const ImDrawCmd& cmd : ImGui::GetWindowDrawList()->CmdBuffer)
            if (cmd.ElemCount > 0 && cmd.ClipRect.z - cmd.ClipRect.x < 310) {
                clip = cmd.ClipRect;
                found = true;
            }
    });
    // The claimed width is the column's, not that of the wider formula.
    EXPECT_NEAR(item_max.x - item_min.x, 300.0f, 0.01f);
    ASSERT_TRUE(found);
    EXPECT_NEAR(clip.x, item_min.x - 2, 0.01f);
    EXPECT_NEAR(clip.z, item_max.x + 2, 0.01f);
    EXPECT_NEAR(clip.y, item_min.y - 2, 0.01f);
    EXPECT_NEAR(clip.w, item_max.y + 2, 0.01f);

    // In a column narrower than 80 the formula still claims 80.
    frame(40, [&] {
        formula_widget(&tree, {}, light_palette());
        item_min = ImGui::GetItemRectMin();
        item_max = ImGui::GetItemRectMax();
    });
    EXPECT_NEAR(item_max.x - item_min.x, 80.0f, 0.01f);

    // A text wrap position (as page cards set) narrows the column.
    frame(800, [&] {
        // The wrap position is relative to the window, so the cursor's own position is added to
        // make the column 200 wide.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 200);
        formula_widget(&tree, {}, light_palette());
        item_min = ImGui::GetItemRectMin();
        item_max = ImGui::GetItemRectMax();
        ImGui::PopTextWrapPos();
    });
    EXPECT_NEAR(item_max.x - item_min.x, 200.0f, 0.01f);
}

// Draws the sample formulas in both themes into a picture for a person to
// look at: build/desktop/math_samples.png.
TEST_F(Widgets, SamplePicture) {
    const char* samples[] = {kMean, kTStat, kMatrix, kCases, kChi, kMarks, kIntegral};
    qv::json::Value cond1 = node(R"j(["g", [["i", "n"], ["o", "≥"], ["n", "1"]]])j");
    qv::json::Value cond2 = node(R"j(["g", [["_", ["i", "n"], ["i", "i"]], ["i", "p"], ["o", "≥"], ["n", "5"], ["s", 1.0],
                                  ["t", "and"], ["s", 0.25], ["_", ["i", "n"], ["i", "i"]],
                                  ["d", "(", ")", ["g", [["n", "1"], ["o", "−"], ["i", "p"]]]], ["o", "≥"], ["n", "5"]]])j");
    qv::json::Value long_tree = node(kLong);
    // The widgets receive pointers to these trees, so the vector is filled completely before the
    // frame begins and does not change while they are in use.
    std::vector<qv::json::Value> trees;
    for (const char* s : samples) trees.push_back(node(s));
    const float W = 560, H = 1100;
    ImGuiIO& io = ImGui::GetIO();
    // Set before NewFrame, which reads it, so that both windows of 560 x 1100 lie side by side
    // inside the display.
    io.DisplaySize = ImVec2(2 * W, H);
    ImGui::NewFrame();
    for (int dark = 0; dark < 2; ++dark) {
        const Palette& pal = palette_for(dark == 1);
        ImGui::SetNextWindowPos(ImVec2(dark * W, 0));
        ImGui::SetNextWindowSize(ImVec2(W, H));
        // Pushed before Begin, which already paints the window background with it. Both colours
        // are popped after End, so the dark theme starts from the same style stack.
        ImGui::PushStyleColor(ImGuiCol_WindowBg, to_vec4(pal.background));
        ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(pal.text));
        ImGui::Begin(dark ? "dark" : "light", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        begin_card(pal, W - 20);
        for (const auto& t : trees) formula_widget(&t, {}, pal);
        end_card();
        begin_card(pal, W - 20);
        formula_label(qv::json::Value("n >= 1"), &cond1, pal.text, pal.accent);
        formula_label(qv::json::Value("np >= 5 and n(1-p) >= 5"), &cond2, pal.text, pal.accent);
        formula_label(qv::json::Value("the observations are independent"), nullptr, pal.text, pal.accent);
        end_card();
        begin_card(pal, 300);  // a narrow column: the formula breaks into lines
        formula_widget(&long_tree, kAnovaEq, pal);
        end_card();
        begin_card(pal, 300);  // no tree: the plain equation
        formula_widget(nullptr, kAnovaEq, pal);
        end_card();
        ImGui::End();
        ImGui::PopStyleColor(2);
    }
    ImGui::Render();
    // The grey ground matches neither theme, so a region that no window painted stands out in the
    // picture.
    SoftCanvas canvas(int(2 * W), int(H), ImVec4(0.5f, 0.5f, 0.5f, 1));
    canvas.draw(ImGui::GetDrawData(), io.Fonts);
    Raster img = canvas.raster();
    // Beside the test program, in the build folder, wherever the test is run from.
    const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "math_samples.png";
    ASSERT_TRUE(write_png(out.string(), img));
    // Both halves hold ink of their text colour.
    auto count = [&](int x0, int x1, Rgba8 c) {
        int n = 0;
        for (int y = 0; y < int(H); ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + std::size_t(x)) * 4];
                n += std::abs(p[0] - c.r) + std::abs(p[1] - c.g) + std::abs(p[2] - c.b) < 30;
            }
        return n;
    };
    // The left half, columns 0 to 559, holds the light theme and the right half, 560 to 1119, the
    // dark one. Each is searched for its own text colour, so a window drawn with the wrong
    // palette, or not drawn, falls short.
    EXPECT_GT(count(0, int(W), light_palette().text), 2000);
    EXPECT_GT(count(int(W), int(2 * W), dark_palette().text), 2000);
    // The context is shared by the suite, so the large display must not stay for tests that run
    // later.
    io.DisplaySize = ImVec2(900, 700);
}
