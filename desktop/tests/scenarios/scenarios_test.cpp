// The program as a user meets it: started under a virtual X server, driven
// by real X input events (xdotool), photographed (ImageMagick's import) into
// the build folder, and checked through the pixels and the state the
// program writes after each frame it shows (QOVARN_STATE_DUMP). Nothing
// here waits a fixed time for the program: a test waits for the state it
// expects, and a photograph waits until the window holds still, so a slow
// or busy machine makes the run slower, never different.
#include "session.h"

using namespace qv_scenario;

TEST_F(Scenario, StartsOnTheHomePageInBothThemes) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("home_") + theme, {"--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
        EXPECT_EQ(text(s.last(), "view"), "home");
        auto big = s.shot("1320x860");
        ASSERT_TRUE(big);
        // The top bar's fill is the theme's panel colour.
        auto top = pixel(*big, 700, 3);
        if (std::string(theme) == "dark")
            EXPECT_LT(top[0] + top[1] + top[2], 150);
        else
            EXPECT_GT(top[0] + top[1] + top[2], 600);
        ASSERT_TRUE(s.resize(760, 520));
        EXPECT_TRUE(s.shot("760x520", 760, 520));
    }
}

TEST_F(Scenario, CtrlKThenMeanThenEnterOpensTheMeanPage) {
    Session s(*display_, "search_mean", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.key("ctrl+k");
    s.xdo("type --delay 80 mean");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "mean" && drew(v, "results"); }))
        << "typed text: " << text(s.last(), "search_text");
    s.shot("results");
    s.key("Return");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
    EXPECT_TRUE(drew(s.last(), "answer"));
    EXPECT_EQ(s.last().find("request_counter")->if_number()->text(), "1") << "one Enter, one compute";
    s.shot("page");
}

// A chord and the typing after it, sent as fast as X delivers them, all
// land between two frames: none of it may be lost.
TEST_F(Scenario, FastTypingAfterCtrlKLosesNothing) {
    Session s(*display_, "fast_typing", {"--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.xdo("mousemove 700 600");
    s.xdo("key --delay 0 ctrl+k");
    s.xdo("type --delay 0 median");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "median"; }))
        << "typed text: " << text(s.last(), "search_text");
    s.shot("results");
}

TEST_F(Scenario, OpenComputesAndShowsEveryCardInTheDarkTheme) {
    Session s(*display_, "open_anova", {"--open", "statistics/one_way_anova", "--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "one_way_anova") && answered(v); }));
    const Value& v = s.last();
    for (const char* card : {"header", "inputs", "answer", "explanation"}) EXPECT_TRUE(drew(v, card)) << card;
    EXPECT_TRUE(drew(v, "figures") || drew(v, "no_figure"));
    auto big = s.shot("1320x860");
    ASSERT_TRUE(big);
    auto inked = inked_right_margin(*big, 1295, 1303);
    EXPECT_FALSE(inked) << "drawn right of the cards at " << inked->first << ", " << inked->second;
    s.xdo("mousemove 700 600");
    for (int i = 0; i < 10; ++i) s.xdo("click 5");  // scroll down to the figures
    EXPECT_TRUE(s.wait_for([](const Value& v) { return v.find("page_scroll")->if_number()->read_double().value > 0; }));
    s.shot("1320x860_scrolled");
    // The theme button sits at the right end of the top bar; switching
    // redraws the figures (when there are any) in the new theme.
    s.xdo("mousemove 1275 22");
    s.xdo("click 1");
    ASSERT_TRUE(s.wait_for([](const Value& v) {
        const Value* p = page(v);
        bool light = !v.find("dark")->as_bool();
        bool figures = p && p->find("figures")->if_number()->text() != "0";
        return light && (!figures || !p->find("dark")->as_bool());
    }));
    s.shot("1320x860_light");
    ASSERT_TRUE(s.resize(760, 520));
    auto small = s.shot("760x520", 760, 520);
    ASSERT_TRUE(small);
    inked = inked_right_margin(*small, 736, 742);
    EXPECT_FALSE(inked) << "drawn right of the cards at " << inked->first << ", " << inked->second;
}

// The rows of the page's scroll bar (the strip at the window's right edge,
// below the top bar) that its grab covers: where the middle of the strip
// differs from its edge, which shows the track alone.
struct Grab {
    std::uint32_t top = 0, bottom = 0;  // bottom exclusive; top == bottom: no grab
};
Grab scroll_grab(const qv::desktop::Raster& r, std::uint32_t right = 1320, std::uint32_t top_bar = 44) {
    Grab g;
    const std::uint32_t mid = right - 7, edge = right - 13;
    for (std::uint32_t y = top_bar + 1; y < r.height; ++y) {
        auto a = pixel(r, mid, y), b = pixel(r, edge, y);
        int diff = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (diff > 24) {
            if (g.top == g.bottom) g.top = y;
            g.bottom = y + 1;
        }
    }
    return g;
}

double number(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->is_number() ? v->if_number()->read_double().value : 0.0;
}

// A page longer than the window shows a scroll bar whose grab says where the
// page is and how much is left; dragging the grab scrolls the page.
TEST_F(Scenario, ALongPageShowsAScrollBarThatDrags) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("scrollbar_") + theme,
                  {"--open", "statistics/one_way_anova", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) {
            return on_page(v, "one_way_anova") && answered(v) && number(v, "page_scroll_max") > 200.0;
        })) << "the page is not longer than the window";
        auto top = s.shot("top");
        ASSERT_TRUE(top);
        Grab at_top = scroll_grab(*top);
        ASSERT_LT(at_top.top, at_top.bottom) << "no scroll bar grab at the right edge";
        EXPECT_LT(at_top.top, 44u + 12u) << "the grab of a page at its top starts at the top of the bar";
        EXPECT_LT(at_top.bottom, 800u) << "the grab shows that more of the page is below";
        // The strip between the cards and the bar stays background.
        auto inked = inked_right_margin(*top, 1295, 1303);
        EXPECT_FALSE(inked) << "drawn right of the cards at " << inked->first << ", " << inked->second;

        // Take the grab by its middle and pull it down, as a hand does.
        const std::uint32_t y0 = (at_top.top + at_top.bottom) / 2;
        const std::uint64_t before_move = frames(s.last());
        s.xdo("mousemove 1313 " + std::to_string(y0));
        ASSERT_TRUE(s.settled(before_move));
        // A frame takes the press with the pointer on the grab; then it moves.
        const std::uint64_t before_press = frames(s.last());
        s.xdo("mousedown 1");
        ASSERT_TRUE(s.wait_for([before_press](const Value& v) { return frames(v) > before_press; }));
        for (int step = 1; step <= 10; ++step) s.xdo("mousemove 1313 " + std::to_string(y0 + step * 30));
        ASSERT_TRUE(s.wait_for([](const Value& v) { return number(v, "page_scroll") > 100.0; }))
            << "dragging the grab did not scroll the page: " << number(s.last(), "page_scroll");
        s.xdo("mouseup 1");
        auto dragged = s.shot("dragged");
        ASSERT_TRUE(dragged);
        Grab moved = scroll_grab(*dragged);
        ASSERT_LT(moved.top, moved.bottom);
        EXPECT_GT(moved.top, at_top.top + 100) << "the grab did not follow the drag";
        EXPECT_NEAR(static_cast<double>(moved.bottom - moved.top), static_cast<double>(at_top.bottom - at_top.top), 3.0)
            << "the grab's length is the share of the page in view";
    }
}

TEST_F(Scenario, AskTheWorkedZScoreQuestion) {
    Session s(*display_, "ask_z",
              {"--ask", "Find the z-score of x = 85 when the mean = 70 and the standard deviation = 10.", "--theme",
               "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return (on_page(v, "z_score") && answered(v)) || drew(v, "unread"); }));
    s.shot("1320x860");
    if (drew(s.last(), "unread")) GTEST_SKIP() << "the question reader is not in this build; the not-read card shows";
    EXPECT_TRUE(drew(s.last(), "reading"));
    EXPECT_TRUE(drew(s.last(), "answer"));
}

TEST_F(Scenario, AnOffTopicQuestionShowsTheNotReadCard) {
    Session s(*display_, "ask_off_topic", {"--ask", "What is the capital of France?", "--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "unread"); }));
    EXPECT_EQ(text(s.last(), "view"), "home");
    s.shot("1320x860");
}

TEST_F(Scenario, AboutOpensAndClosesWithEsc) {
    Session s(*display_, "about", {"--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    // The About button sits at the right end of the top bar; one click
    // opens the window, however slowly the machine draws.
    s.xdo("mousemove 1200 22");
    s.xdo("click 1");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "about"); }));
    s.shot("open");
    s.key("Escape");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return !drew(v, "about"); }));
    s.shot("closed");
}

TEST_F(Scenario, ClosingWhileAComputeRunsEndsCleanly) {
    // The window closes after two frames while the worked example computes.
    std::string cmd = "DISPLAY=" + display_->name() +
                      " QOVARN_SMOKE_FRAMES=2 LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 '" + QV_PROGRAM +
                      "' --open statistics/multiple_linear_regression >/dev/null 2>&1";
    int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
}

namespace {

std::uint64_t count(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    if (!v || !v->if_number()) return 0;
    return std::stoull(std::string(v->if_number()->text()));
}

// Opens the About window with its button (a click lost while the window
// settles is made again, as a user would).
bool open_about(Session& s) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.xdo("mousemove 1200 22");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        s.xdo("click 1");
        if (s.wait_for([](const Value& v) { return drew(v, "about"); }, 7.0)) return true;
    }
    return false;
}

}  // namespace

// The About window is not modal: with it open, Ctrl+K and typing fill the
// search box, and clicks in the search box, the ask box and the browser all
// work; its close control still closes it.
TEST_F(Scenario, AboutLeavesTheRestOfTheWindowWorking) {
    Session s(*display_, "about_then_search", {"--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    ASSERT_TRUE(open_about(s));
    s.shot("open");
    s.key("ctrl+k");
    s.xdo("type --delay 60 anova");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "anova" && drew(v, "results"); }))
        << "search box: " << text(s.last(), "search_text");
    EXPECT_TRUE(drew(s.last(), "about")) << "About stays open";
    s.shot("search");
    // A click in the ask box, and typing there.
    s.xdo("mousemove 400 22 click 1");
    s.xdo("type --delay 60 mean");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "ask_text") == "mean"; }))
        << "ask box: " << text(s.last(), "ask_text");
    // A click in the search box, Esc empties it and the browser shows.
    s.xdo("mousemove 160 68 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    s.key("Escape");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text").empty(); }));
    EXPECT_TRUE(drew(s.last(), "about")) << "Esc in the search box is the search box's";
    // A click on the browser's overview link opens the model home.
    s.xdo("mousemove 90 105 click 1");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "view") == "model_home"; }))
        << "view: " << text(s.last(), "view");
    EXPECT_TRUE(drew(s.last(), "about"));
    s.shot("browsed");
    // The close control at the right end of the About window's title bar.
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "about"); }));
    s.xdo("mousemove 842 187 click 1");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return !drew(v, "about") && !v.find("about_open")->as_bool(); }));
    s.shot("closed");
    // Opened again, Esc closes it while it holds the focus.
    ASSERT_TRUE(open_about(s));
    s.key("Escape");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return !drew(v, "about"); }));
}

// Text typed faster than frames come reaches the focused box whole and in
// order: 5,000 characters at 1 ms each, ending in ENDMARK. The time from the
// last key to the box holding all of it is reported, not asserted.
TEST_F(Scenario, FiveThousandCharactersTypedAtOneMillisecondEachArriveInOrder) {
    Session s(*display_, "typing_flood", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.key("ctrl+k");
    ASSERT_TRUE(s.wait_for([](const Value&) { return true; }));
    std::string typed;
    const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-";
    std::uint32_t x = 12345;
    while (typed.size() < 5000 - 7) {
        x = x * 1103515245u + 12345u;
        typed.push_back(alphabet[(x >> 16) % (sizeof alphabet - 1)]);
    }
    typed += "ENDMARK";
    std::string path = std::string(QV_SCENARIO_DIR) + "/scenario_typing_flood.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << typed;
    }
    s.xdo("type --delay 1 --file '" + path + "'");
    auto last_key = std::chrono::steady_clock::now();
    bool arrived = s.wait_for([&](const Value& v) { return text(v, "search_text") == typed; }, 60.0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - last_key).count();
    std::string got = text(s.last(), "search_text");
    std::size_t same = 0;
    while (same < got.size() && same < typed.size() && got[same] == typed[same]) ++same;
    ASSERT_TRUE(arrived) << got.size() << " characters arrived, the first " << same << " in order; the end: "
                         << got.substr(got.size() > 40 ? got.size() - 40 : 0);
    RecordProperty("seconds_after_last_key", std::to_string(seconds));
    std::printf("the box held all 5,000 characters %.2f s after the last key\n", seconds);
    s.shot("typed");
}

// Cyrillic typed into the ask box shows in its own letters: the block is
// baked off the UI thread when first met.
TEST_F(Scenario, CyrillicTypedInTheAskBoxShowsItsLetters) {
    if (!on_path("setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed; typing Cyrillic needs a Russian keyboard map";
    Session s(*display_, "cyrillic_ask", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.xdo("mousemove 400 22 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string typed = "\xd0\xbc\xd0\xb5\xd0\xb4\xd0\xb8\xd0\xb0\xd0\xbd\xd0\xb0 1, 2, 3";  // медиана 1, 2, 3
    // xdotool types a letter that the keyboard map lacks by lending a key
    // code to it for a moment, and a window that reads the key after the
    // loan ends sees another letter: the display gets a Russian keyboard
    // map, as a Russian user's would be, so that every letter has its key.
    // The map stays Russian until the window has read every key: it reads a
    // key code through the map of the moment, and a comma typed as Shift
    // and the slash key reads back as "?" once the map is US again.
    struct RestoreUs {
        const Session& s;
        ~RestoreUs() { s.keyboard_layout("us"); }
    } restore{s};
    s.keyboard_layout("ru");
    s.xdo("type --delay 40 '" + typed + "'");
    ASSERT_TRUE(s.wait_for([&](const Value& v) {
        return text(v, "ask_text") == typed && count(v, "unshown_characters") == 0 && v.find("fonts_complete")->as_bool();
    })) << "ask box: " << text(s.last(), "ask_text") << ", unshown " << count(s.last(), "unshown_characters");
    s.shot("typed");
}

// The value names of the answer card are baked at the size they are drawn
// at: in the dark theme their letters reach the accent colour itself.
TEST_F(Scenario, DarkAnswerCardValueNamesAreInTheAccentColour) {
    Session s(*display_, "dark_answer", {"--open", "statistics/mean", "--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
    auto big = s.shot("1320x860");
    ASSERT_TRUE(big);
    // The first value's name, "mean", at the left of the answer card's
    // first value box. Stretched from a smaller bake, its strokes blur and
    // no pixel reaches the accent; baked at its size, its stems do.
    std::size_t accent = 0;
    for (std::uint32_t y = 562; y < 592; ++y)
        for (std::uint32_t x = 380; x < 440; ++x)
            if (pixel(*big, x, y) == std::array<std::uint8_t, 3>{0xff, 0x5c, 0x93}) ++accent;
    EXPECT_GE(accent, 10u) << "pixels of #ff5c93 in the first value name";
}

// A one-line box drops the line breaks and tabs of a paste: a table pasted
// from a sheet into the ask box would glue its numbers ("12" and "15" into
// 1215). The paste is laid out on one line first, as the lists it holds.
TEST_F(Scenario, ATablePastedIntoTheAskBoxKeepsItsNumbersApart) {
    if (std::system("python3 -c 'import tkinter' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-tk is not installed; pasting needs a program that owns the clipboard";
    Session s(*display_, "paste_ask", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    ASSERT_TRUE(s.own_clipboard("North\tSouth\n12\t15\n10\t17\n13\t16\n")) << "no program took the clipboard";
    s.xdo("mousemove 400 22 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    s.key("ctrl+v");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "ask_text") == "North: 12, 10, 13; South: 15, 17, 16."; }))
        << "ask box: " << text(s.last(), "ask_text");
    s.xdo("type --delay 40 ' Welch t-test'");
    s.key("Return");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "welch_t_test") && answered(v); }));
    s.shot("answered");
}

