// The window under a user's hands: keys typed however fast, Esc wherever the
// focus is, the window made too small, long names and long texts, and a
// limit on its memory. Driven by real X input events and read back through
// the state the program dumps after each frame, as scenarios_test.cpp does.
#include <cctype>

#include "../scenario_session.h"

using namespace qv::desktop::scenario;

namespace {

bool shows_about(Session& s) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.xdo("mousemove 1200 22");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        s.xdo("click 1");
        if (s.wait_for([](const Value& v) { return drew(v, "about"); }, 7.0)) return true;
    }
    return false;
}

bool listed(const Value& s, std::string_view key, std::string_view item) {
    const Value* a = s.find(key);
    if (!a || !a->is_array()) return false;
    for (const Value& v : a->items())
        if (v.is_string() && v.as_string() == item) return true;
    return false;
}

// The lines of every text the last frame drew over several lines.
std::vector<std::vector<std::string>> wrapped(const Value& s) {
    std::vector<std::vector<std::string>> out;
    const Value* a = s.find("wrapped");
    if (!a || !a->is_array()) return out;
    for (const Value& t : a->items()) {
        out.emplace_back();
        for (const Value& l : t.items()) out.back().emplace_back(l.as_string());
    }
    return out;
}

// Where a line ends inside a number: the line ends in a digit, a decimal
// point or a sign and the next begins with a digit or a decimal point.
std::optional<std::string> number_split(const std::vector<std::vector<std::string>>& texts) {
    for (const auto& lines : texts)
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& a = lines[i];
            const std::string& b = lines[i + 1];
            if (a.empty() || b.empty()) continue;
            char last = a.back(), first = b.front();
            bool ends_number = std::isdigit(static_cast<unsigned char>(last)) || last == '.' || last == '-';
            bool starts_number = std::isdigit(static_cast<unsigned char>(first)) || first == '.';
            // "12," then "13": a list's comma is a place to break.
            if (ends_number && starts_number) return a + " | " + b;
        }
    return std::nullopt;
}

bool sized(const Value& v, double w, double h) {
    const Value* vw = v.find("width");
    const Value* vh = v.find("height");
    return vw && vh && vw->is_number() && vh->is_number() && vw->if_number()->read_double().value == w &&
           vh->if_number()->read_double().value == h;
}

double number(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->is_number() ? v->if_number()->read_double().value : 0.0;
}

std::uint64_t count_of(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->if_number() ? std::stoull(std::string(v->if_number()->text())) : 0;
}

const std::string kForty = "abcdefghijklmnopqrstuvwxyz0123456789wxyz";

}  // namespace

// Twenty taps of Backspace remove twenty characters, however quickly they
// come: a release and the next press of the key falling between two frames
// must not read as one key held down.
TEST_F(Scenario, EveryBackspaceTapReachesTheBox) {
    for (int delay : {1, 10, 40}) {
        SCOPED_TRACE(std::to_string(delay) + " ms apart");
        Session s(*display_, "backspace_taps_" + std::to_string(delay), {"--theme", delay == 10 ? "dark" : "light"});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
        s.key("ctrl+k");
        s.xdo("type --delay 5 " + kForty);
        ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == kForty; }))
            << "typed: " << text(s.last(), "search_text");
        std::string taps;
        for (int i = 0; i < 20; ++i) taps += " BackSpace";
        s.xdo("mousemove 700 600");
        s.xdo("key --delay " + std::to_string(delay) + taps);
        const std::string left = kForty.substr(0, 20);
        EXPECT_TRUE(s.wait_for([&](const Value& v) { return text(v, "search_text") == left; }, 30.0))
            << "left in the box: \"" << text(s.last(), "search_text") << "\"";
        ASSERT_TRUE(s.settled());
        EXPECT_EQ(text(s.last(), "search_text"), left) << "no tap is counted twice";
        s.shot("after");
    }
}

// A Backspace held down repeats at the keyboard's rate until let go.
TEST_F(Scenario, AHeldBackspaceRepeats) {
    Session s(*display_, "held_backspace", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.key("ctrl+k");
    s.xdo("type --delay 5 " + kForty);
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == kForty; }));
    s.xdo("mousemove 700 600");
    s.xdo("keydown BackSpace");
    bool repeated = s.wait_for([](const Value& v) { return text(v, "search_text").size() <= 30; }, 20.0);
    s.xdo("keyup BackSpace");
    EXPECT_TRUE(repeated) << "left in the box: \"" << text(s.last(), "search_text") << "\"";
    ASSERT_TRUE(s.settled());
    const std::size_t after_release = text(s.last(), "search_text").size();
    ASSERT_TRUE(s.settled(frames(s.last())));
    EXPECT_EQ(text(s.last(), "search_text").size(), after_release) << "the repeats end with the release";
}

// Esc closes the About window wherever the focus is: on the page, in the top
// bar, in an empty search box, in the ask box (whose text stays), and in
// About itself.
TEST_F(Scenario, EscClosesAboutWhereverTheFocusIs) {
    struct Place {
        const char* what;
        const char* click;  // "x y", or none: About keeps the focus it takes
        const char* typed;
    };
    const Place places[] = {
        {"About itself", nullptr, ""},
        {"the page", "1299 300", ""},
        {"the top bar", "700 41", ""},
        {"the empty search box", "160 68", ""},
        {"the ask box", "400 22", "mean of 4, 8"},
    };
    for (const char* theme : {"dark", "light"}) {
        Session s(*display_, std::string("esc_about_") + theme, {"--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(theme) + ": " + p.what);
            ASSERT_TRUE(shows_about(s));
            ASSERT_TRUE(s.settled());
            const std::uint64_t before = frames(s.last());
            if (p.click) s.xdo(std::string("mousemove ") + p.click + " click 1");
            if (*p.typed) {
                s.xdo(std::string("type --delay 30 '") + p.typed + "'");
                ASSERT_TRUE(s.wait_for([&](const Value& v) { return text(v, "ask_text") == p.typed; }));
            }
            // The click is taken before Esc comes (About itself: nothing to wait for).
            ASSERT_TRUE(p.click ? s.settled(before) : s.settled());
            if (std::string(p.what) == "the ask box") s.shot("about_over_ask_box");
            s.key("Escape");
            EXPECT_TRUE(s.wait_for([](const Value& v) { return !v.find("about_open")->as_bool(); }, 20.0));
            EXPECT_EQ(text(s.last(), "ask_text"), p.typed) << "what the ask box held stays";
        }
        s.shot("closed");
    }
}

// Esc in the search box empties it and leaves the cursor there, so what is
// typed next is the next query; so too after Enter opened a result.
TEST_F(Scenario, EscInTheSearchBoxEmptiesItAndKeepsTheCursor) {
    Session s(*display_, "esc_search", {"--theme", "dark"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.key("ctrl+k");
    s.xdo("type --delay 30 mean");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "mean" && drew(v, "results"); }));
    s.key("Escape");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text").empty() && drew(v, "browser"); }));
    s.xdo("type --delay 30 median");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "median"; }))
        << "the next query went elsewhere: \"" << text(s.last(), "search_text") << "\"";
    s.key("Return");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "median") && answered(v); }));
    s.shot("opened");
    s.key("Escape");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text").empty(); }))
        << "Esc after Enter left \"" << text(s.last(), "search_text") << "\"";
    s.xdo("type --delay 30 mode");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "mode"; }))
        << "the next query went elsewhere: \"" << text(s.last(), "search_text") << "\"";
    EXPECT_TRUE(on_page(s.last(), "median")) << "typing a query leaves the page open";
    s.shot("typed_again");
}

// Typing that comes right behind the Esc or the Enter that moved the cursor
// out of the search box and back, in one burst, still lands in the box.
TEST_F(Scenario, TypingRightBehindEscOrEnterInTheSearchBoxLosesNothing) {
    Session s(*display_, "esc_burst", {"--theme", "light"});
    ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "model_header"); }));
    s.key("ctrl+k");
    s.xdo("type --delay 30 mean");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "mean" && drew(v, "results"); }));
    s.xdo("key --delay 0 Escape type --delay 0 median");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "median"; }))
        << "typed behind Esc: \"" << text(s.last(), "search_text") << "\"";
    s.xdo("key --delay 0 Return key --delay 0 Escape type --delay 0 mode");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "mode"; }))
        << "typed behind Enter and Esc: \"" << text(s.last(), "search_text") << "\"";
    EXPECT_TRUE(on_page(s.last(), "median")) << "Enter opened the first result";
}

// The window cannot be made smaller than 760 x 520, in either direction.
TEST_F(Scenario, TheWindowKeepsItsMinimumSize) {
    struct Size {
        int w, h, kept_w, kept_h;
    };
    const Size sizes[] = {{600, 400, 760, 520}, {1000, 300, 1000, 520}, {500, 700, 760, 700}};
    for (const char* theme : {"light", "dark"}) {
        Session s(*display_, std::string("minimum_size_") + theme, {"--open", "statistics/mean", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
        for (const Size& z : sizes) {
            SCOPED_TRACE(std::string(theme) + " " + std::to_string(z.w) + "x" + std::to_string(z.h));
            s.xdo("search --sync --class qovarn-statistics windowsize " + std::to_string(z.w) + " " + std::to_string(z.h));
            EXPECT_TRUE(s.wait_for([&](const Value& v) { return sized(v, z.kept_w, z.kept_h) && idle(v); }))
                << "the window is " << s.last().find("width")->if_number()->text() << " x "
                << s.last().find("height")->if_number()->text();
        }
        s.xdo("search --sync --class qovarn-statistics windowsize 600 400");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return sized(v, 760, 520) && idle(v); }));
        s.shot("760x520", 760, 520);
    }
}

// Text breaks between words only: no number of an explanation, a figure's
// caption or any other text is split across lines, in a narrow window too.
TEST_F(Scenario, NumbersAreNeverSplitAcrossLines) {
    for (const char* key : {"weibull_reliability", "cohens_d", "z_test_mean"}) {
        for (const char* theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(key) + " " + theme);
            Session s(*display_, std::string("numbers_whole_") + key + "_" + theme,
                      {"--open", std::string("statistics/") + key, "--theme", theme});
            ASSERT_TRUE(s.wait_for([&](const Value& v) { return on_page(v, key) && answered(v); }));
            ASSERT_TRUE(s.resize(760, 520));
            ASSERT_TRUE(s.settled());
            // The figures' captions come with the figures.
            s.wait_for([](const Value& v) { return drew(v, "figures") || drew(v, "no_figure"); }, 30.0);
            ASSERT_TRUE(s.settled());
            auto texts = wrapped(s.last());
            EXPECT_FALSE(texts.empty()) << "no text was wrapped";
            auto split = number_split(texts);
            EXPECT_FALSE(split) << "a number broken across lines: " << *split;
            s.shot("760x520", 760, 520);
            s.xdo("mousemove 500 400");
            for (int i = 0; i < 15; ++i) s.xdo("click 5");
            ASSERT_TRUE(s.wait_for([](const Value& v) { return number(v, "page_scroll") > 0 && idle(v); }));
            split = number_split(wrapped(s.last()));
            EXPECT_FALSE(split) << "a number broken across lines: " << *split;
            s.shot("760x520_below", 760, 520);
        }
    }
}

// A thousand values pasted into the form read, in the explanation, as their
// first few and their count.
TEST_F(Scenario, AThousandValuesReadAsTheirFirstFewAndACount) {
    if (std::system("python3 -c 'import tkinter' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-tk is not installed; pasting needs a program that owns the clipboard";
    std::string values;
    for (int i = 0; i < 1000; ++i) values += (i ? ", " : "") + std::to_string(10 + i % 5) + "." + std::to_string(i % 7);
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("thousand_values_") + theme, {"--open", "statistics/mean", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
        ASSERT_TRUE(s.own_clipboard(values)) << "no program took the clipboard";
        // The box of x, the page's one input, under the worked example.
        s.xdo("mousemove 590 408 click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        s.key("ctrl+a");
        s.key("ctrl+v");
        ASSERT_TRUE(s.wait_for([&](const Value& v) {
            const Value* p = page(v);
            return p && text(*p->find("inputs"), "x") == values;
        })) << "the x box did not take the paste";
        s.key("ctrl+Return");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return count_of(v, "request_counter") >= 2 && answered(v); }));
        ASSERT_TRUE(s.settled());
        bool counted = false, whole = false;
        for (const auto& lines : wrapped(s.last())) {
            whole = whole || lines.size() > 40;
            for (const std::string& l : lines) counted = counted || l.find("... (1,000 values)") != std::string::npos;
        }
        EXPECT_TRUE(counted) << "no line says \"... (1,000 values)\"";
        EXPECT_FALSE(whole) << "a text of more than 40 lines: the list is drawn whole";
        s.xdo("mousemove 700 500");
        for (int i = 0; i < 8; ++i) s.xdo("click 5");
        ASSERT_TRUE(s.settled(frames(s.last())));
        s.shot("explanation");
    }
}

// A name too long for the browser ends in "…" and reads whole on hover.
TEST_F(Scenario, LongNamesEndInAnEllipsisAndReadWholeOnHover) {
    const std::string title = "Randomized complete block design (two-way ANOVA without replication)";
    for (const char* theme : {"dark", "light"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("long_name_") + theme,
                  {"--open", "statistics/randomized_block_anova", "--theme", theme});
        ASSERT_TRUE(s.wait_for([&](const Value& v) {
            return on_page(v, "randomized_block_anova") && answered(v) && listed(v, "shortened", title);
        })) << "the long name is not shown shortened";
        ASSERT_TRUE(s.settled());
        s.shot("shortened");
        // The pointer goes down the browser until the hover text shows.
        bool hovered = false;
        for (int y = 90; y < 850 && !hovered; y += 9) {
            const std::uint64_t before = frames(s.last());
            s.xdo("mousemove 120 " + std::to_string(y));
            s.wait_for([before](const Value& v) { return frames(v) > before; }, 5.0);
            hovered = s.wait_for([&](const Value& v) { return text(v, "hover_text") == title; }, 0.3);
        }
        EXPECT_TRUE(hovered) << "no hover text reads the whole name";
        if (hovered) s.shot("hover");
    }
}

// Under an address-space limit of 1 GB the window starts, computes and
// answers a search.
TEST_F(Scenario, StartsAndWorksUnderAOneGigabyteAddressSpace) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; the limit is checked in the plain build";
#endif
    Session s(*display_, "one_gigabyte", {"--open", "statistics/one_way_anova", "--theme", "dark"}, 1ull << 30);
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "one_way_anova") && answered(v); }))
        << "stderr: " << s.error_output();
    s.key("ctrl+k");
    s.xdo("type --delay 30 median");
    s.key("Return");
    ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "median") && answered(v); }))
        << "stderr: " << s.error_output();
    EXPECT_TRUE(s.alive());
    s.shot("median");
}

// Where memory truly runs out the program says so and ends, rather than
// crash without a word; with enough, it shows its window.
TEST_F(Scenario, SaysSoWhenMemoryRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; the limit is checked in the plain build";
#endif
    for (std::uint64_t mb : {64u, 200u, 400u, 600u}) {
        SCOPED_TRACE(std::to_string(mb) + " MB");
        Session s(*display_, "memory_" + std::to_string(mb), {"--theme", "light"}, mb << 20);
        bool shown = false;
        int status = -1;
        for (int i = 0; i < 600 && status == -1 && !shown; ++i) {
            status = s.wait_exit(0.1);
            if (auto v = s.state()) shown = drew(*v, "model_header");
        }
        if (shown) {
            // Shown: it must work on, or end saying why.
            s.key("ctrl+k");
            s.xdo("type --delay 30 mean");
            s.key("Return");
            bool worked = false;
            for (int i = 0; i < 600 && status == -1 && !worked; ++i) {
                status = s.wait_exit(0.1);
                if (auto v = s.state()) worked = on_page(*v, "mean") && answered(*v);
            }
        }
        if (status != -1) {
            EXPECT_NE(s.error_output().find("memory"), std::string::npos)
                << "exit status " << status << ", stderr: " << s.error_output();
        } else {
            EXPECT_TRUE(shown) << "neither shown nor ended";
        }
    }
}
