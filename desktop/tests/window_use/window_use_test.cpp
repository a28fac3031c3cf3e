// The window as it is used: questions asked and asked again, forms edited,
// left and come back to, boxes left empty, values copied. Each case runs the
// real program under Xvfb, driven by real X input events, and photographs
// each screen it changes in the theme of the case (the tables cover both).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../scenario_session.h"

using namespace qv::desktop::scenario;
using qv::json::Value;

namespace {

std::string page_text(const Value& s, std::string_view key) {
    const Value* p = page(s);
    return p ? text(*p, key) : std::string();
}

std::string input(const Value& s, std::string_view symbol) {
    const Value* p = page(s);
    const Value* in = p ? p->find("inputs") : nullptr;
    return in ? text(*in, symbol) : std::string();
}

bool flag(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->is_bool() && v->as_bool();
}

bool page_flag(const Value& s, std::string_view key) {
    const Value* p = page(s);
    return p && flag(*p, key);
}

// The centre of a box or button the page drew ("x", "#reset", "#copy:mean").
std::optional<std::pair<int, int>> spot(const Value& s, std::string_view name) {
    const Value* spots = s.find("spots");
    const Value* at = spots ? spots->find(name) : nullptr;
    if (!at || !at->is_array() || at->items().size() != 2) return std::nullopt;
    auto coordinate = [](const Value& v) { return static_cast<int>(v.if_number()->read_double().value); };
    return std::make_pair(coordinate(at->items()[0]), coordinate(at->items()[1]));
}

double number_of(const Value& s, std::string_view key) {
    const Value* v = s.find(key);
    return v && v->is_number() ? v->if_number()->read_double().value : 0.0;
}

// Clicks what the page drew under `name`, once the page shows it, first
// turning the mouse wheel over the page until it is in the window.
void click(Session& s, std::string_view name) {
    for (int turn = 0;; ++turn) {
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return spot(v, name).has_value() && idle(v); }))
            << name << " is not drawn";
        auto at = *spot(s.last(), name);
        const int height = static_cast<int>(number_of(s.last(), "height"));
        const bool below = at.second > height - 16, above = at.second < 60;
        if (!below && !above) {
            s.xdo("mousemove " + std::to_string(at.first) + " " + std::to_string(at.second) + " click 1");
            return;
        }
        ASSERT_LT(turn, 40) << name << " never came into the window";
        const std::uint64_t before = frames(s.last());
        s.xdo("mousemove " + std::to_string(static_cast<int>(number_of(s.last(), "width")) - 60) + " " +
              std::to_string(height / 2) + " click " + (below ? "5" : "4"));
        ASSERT_TRUE(s.settled(before));
    }
}

// Puts `text` in place of what a box holds, as a user does: select all, type.
void replace_typed(Session& s, const std::string& text) {
    s.xdo("key --clearmodifiers ctrl+a");
    if (text.empty())
        s.xdo("key BackSpace");
    else
        s.xdo("type --delay 20 '" + text + "'");
}

// Types a question into the ask box at the top and presses Enter.
void ask(Session& s, const std::string& question) {
    s.xdo("mousemove 400 22 click 1");
    replace_typed(s, question);
    ASSERT_TRUE(s.wait_for([&](const Value& v) { return text(v, "ask_text") == question; }))
        << "ask box: " << text(s.last(), "ask_text");
    s.key("Return");
}

bool started(const Value& v) { return drew(v, "model_header") || page(v) != nullptr; }

}  // namespace

// The reading card shows the question that was asked, and how it was read,
// while the user types the next question; so does the not-read card.
TEST_F(Scenario, TheCardsKeepTheQuestionThatWasAsked) {
    const struct {
        const char* theme;
        const char* question;
        const char* card;
        const char* reading;  // the capability read, for a read question
        const char* typed_next;
    } cases[] = {
        {"light", "Find the median of 7, 1, 5, 3 and 9", "reading", "median", "banana bread recipe"},
        {"dark", "Find the median of 7, 1, 5, 3 and 9", "reading", "median", "Find the mean"},
        {"light", "What is the capital of France?", "unread", nullptr, "Find the median of 7, 1, 5"},
        {"dark", "What is the capital of France?", "unread", nullptr, "Find the mean of 2, 4, 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + ", " + c.theme);
        Session s(*display_, std::string("asked_") + c.card + "_" + c.theme, {"--theme", c.theme});
        ASSERT_TRUE(s.wait_for(started));
        ask(s, c.question);
        ASSERT_TRUE(s.wait_for([&](const Value& v) {
            return drew(v, c.card) && text(v, "asked") == c.question && (!c.reading || answered(v));
        })) << "asked: " << text(s.last(), "asked");
        s.shot("asked");
        s.xdo("mousemove 400 22 click 1");
        replace_typed(s, c.typed_next);
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return text(v, "ask_text") == c.typed_next; }));
        ASSERT_TRUE(s.settled());
        const Value& v = s.last();
        EXPECT_EQ(text(v, "asked"), c.question) << "the card follows the box, not the question asked";
        EXPECT_TRUE(drew(v, c.card));
        if (c.reading) {
            EXPECT_EQ(text(v, "reading"), c.reading);
            EXPECT_EQ(page_text(v, "key"), c.reading);
        }
        s.shot("typing_next");
    }
}

// An answer stays under its form; once the form would send other inputs,
// it is dimmed and says so until it is computed again. Putting the inputs
// back as they were makes it current again; blanks around a value change
// nothing that is sent.
TEST_F(Scenario, AnAnswerWhoseInputsChangedIsMarkedOutOfDate) {
    const struct {
        const char* x;
        bool out_of_date;
    } edits[] = {
        {"1, 2, 3, 100", true},
        {"2, 4, 9", false},
        {" 2, 4, 9 ", false},
        {"2, 4, 10", true},
    };
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("out_of_date_") + theme, {"--open", "statistics/mean", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
        EXPECT_FALSE(page_flag(s.last(), "out_of_date"));
        bool photographed = false;
        for (const auto& e : edits) {
            SCOPED_TRACE(e.x);
            click(s, "x");
            replace_typed(s, e.x);
            ASSERT_TRUE(s.wait_for([&](const Value& v) {
                return input(v, "x") == e.x && page_flag(v, "out_of_date") == e.out_of_date &&
                       drew(v, "out_of_date") == e.out_of_date;
            })) << "x: " << input(s.last(), "x");
            if (e.out_of_date && !photographed) {
                s.shot("changed");
                photographed = true;
            }
        }
        // Enter in the box computes the new inputs: the answer is current.
        s.key("Return");
        ASSERT_TRUE(s.wait_for([](const Value& v) {
            return answered(v) && !page_flag(v, "out_of_date") && !drew(v, "out_of_date") &&
                   text(v, "request_counter") != "1";
        }));
        EXPECT_EQ(page_text(s.last(), "outcome"), "SOLVED");
        s.shot("computed");
    }
}

// A box left empty is asked for in the form's own words, outlined, and the
// cursor is put in it: what the user types next goes there.
TEST_F(Scenario, AMissingInputIsAskedForByItsBox) {
    const struct {
        const char* theme;
        const char* key;
        const char* box;
        const char* message;
        const char* typed;
    } cases[] = {
        {"light", "mean", "x", "Enter x: the data values, at least one.", "5, 7"},
        {"dark", "z_score", "sigma", "Enter sigma: the standard deviation (> 0).", "10"},
        {"dark", "one_way_anova", "g2", "Enter g2: group 2, at least two.", "4, 5, 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Session s(*display_, std::string("missing_") + c.key + "_" + c.theme,
                  {"--open", std::string("statistics/") + c.key, "--theme", c.theme});
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return on_page(v, c.key) && answered(v); }));
        click(s, c.box);
        replace_typed(s, "");
        s.key("Return");
        ASSERT_TRUE(s.wait_for([&](const Value& v) {
            return answered(v) && page_text(v, "outcome") == "NEEDS_INPUT" && text(v, "focused_input") == c.box;
        })) << "message: " << page_text(s.last(), "message") << "; focus: " << text(s.last(), "focused_input");
        EXPECT_EQ(page_text(s.last(), "message"), c.message);
        s.shot("asked_for");
        // No click: the cursor is already in the box.
        s.xdo(std::string("type --delay 20 '") + c.typed + "'");
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return input(v, c.box) == c.typed; }))
            << c.box << ": " << input(s.last(), c.box);
        s.key("Return");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return answered(v) && page_text(v, "outcome") == "SOLVED"; }))
            << page_text(s.last(), "message");
    }
}

// A question the model does not read is answered on the home page, whatever
// page was open, and its card says what the model answers.
TEST_F(Scenario, ATurnedAwayQuestionShowsItsCardOnTheHomePage) {
    const struct {
        const char* theme;
        const char* open;
        const char* question;
        bool closest;  // a search finds capabilities near it
    } cases[] = {
        {"light", "statistics/mean", "What is the capital of France?", false},
        {"dark", "statistics/one_way_anova", "banana bread recipe", false},
        {"dark", "statistics/median", "correlation", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        Session s(*display_, std::string("turned_away_") + c.theme, {"--open", c.open, "--theme", c.theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return answered(v); }));
        ask(s, c.question);
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return drew(v, "unread") && text(v, "asked") == c.question; }));
        ASSERT_TRUE(s.settled());
        const Value& v = s.last();
        EXPECT_EQ(text(v, "view"), "home");
        EXPECT_FALSE(drew(v, "inputs")) << "the card shows above no unrelated page";
        EXPECT_TRUE(drew(v, "model_header"));
        EXPECT_EQ(text(v, "unread").rfind("This model answers statistics questions and did not read this one.", 0), 0u)
            << text(v, "unread");
        const Value* closest = v.find("unread_closest");
        ASSERT_TRUE(closest && closest->is_array());
        EXPECT_EQ(!closest->items().empty(), c.closest);
        s.shot(c.closest ? "card_closest" : "card");
        // Opening a page leaves the card behind on the home page.
        s.key("ctrl+k");
        s.xdo("type --delay 40 median");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return text(v, "search_text") == "median" && drew(v, "results"); }));
        s.key("Return");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "median") && !drew(v, "unread"); }));
    }
}

// A value the question gives in words fills its box as the fraction it is;
// the page says its values came from the question; computing from the form
// ends the reading's warning and brings the answer into view.
TEST_F(Scenario, AQuestionInWordsFillsTheFormAndItsAnswerComesIntoView) {
    const struct {
        const char* theme;
        int width, height;
    } cases[] = {{"light", 1320, 860}, {"dark", 760, 520}};
    const std::string question = "A fair die is rolled 10 times. What is the probability of getting a six";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        Session s(*display_, std::string("fraction_") + c.theme, {"--theme", c.theme});
        ASSERT_TRUE(s.wait_for(started));
        ASSERT_TRUE(s.resize(c.width, c.height));
        ask(s, question);
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "probability_at_least_one") && drew(v, "reading"); }))
            << "read as " << text(s.last(), "reading");
        ASSERT_TRUE(s.settled());
        EXPECT_EQ(input(s.last(), "p"), "1/6");
        EXPECT_EQ(input(s.last(), "n"), "10");
        EXPECT_EQ(page_text(s.last(), "source"), "question");
        EXPECT_TRUE(drew(s.last(), "reading_warning"));
        EXPECT_EQ(page_text(s.last(), "outcome"), "") << "a reading that is not whole is not computed";
        s.shot("read", c.width, c.height);
        click(s, "#compute");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return answered(v) && flag(v, "answer_in_view"); }))
            << "outcome " << page_text(s.last(), "outcome") << ", scrolled to " << text(s.last(), "page_scroll");
        ASSERT_TRUE(s.settled());
        EXPECT_EQ(page_text(s.last(), "outcome"), "SOLVED");
        EXPECT_FALSE(drew(s.last(), "reading_warning")) << "computed from the form, the warning has done its work";
        EXPECT_TRUE(drew(s.last(), "reading"));
        EXPECT_TRUE(flag(s.last(), "answer_in_view"));
        s.shot("computed", c.width, c.height);
    }
}

// What the user typed into a form is there again when they come back to
// its page, until Reset brings back the worked example.
TEST_F(Scenario, TypedValuesAreKeptUntilReset) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("kept_") + theme, {"--open", "statistics/mean", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
        const std::string example = input(s.last(), "x");
        click(s, "x");
        replace_typed(s, "3, 5, 8");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return input(v, "x") == "3, 5, 8"; }));
        auto go_to = [&](const std::string& query, const std::string& key) {
            s.key("ctrl+k");
            replace_typed(s, query);
            ASSERT_TRUE(s.wait_for([&](const Value& v) { return text(v, "search_text") == query && drew(v, "results"); }));
            s.key("Return");
            ASSERT_TRUE(s.wait_for([&](const Value& v) { return on_page(v, key) && answered(v); }));
        };
        go_to("median", "median");
        go_to("mean", "mean");
        EXPECT_EQ(input(s.last(), "x"), "3, 5, 8");
        EXPECT_EQ(page_text(s.last(), "source"), "kept");
        s.shot("kept");
        click(s, "#reset");
        ASSERT_TRUE(s.wait_for([&](const Value& v) { return input(v, "x") == example && answered(v); }));
        go_to("median", "median");
        go_to("mean", "mean");
        EXPECT_EQ(input(s.last(), "x"), example) << "after Reset the worked example comes back";
        EXPECT_EQ(page_text(s.last(), "source"), "example");
    }
}

// Copy says "Copied" for a moment, then "Copy" again; the clipboard holds
// the value with every digit.
TEST_F(Scenario, CopySaysCopiedForAMoment) {
    const bool tk = std::system("python3 -c 'import tkinter' >/dev/null 2>&1") == 0;
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        Session s(*display_, std::string("copied_") + theme, {"--open", "statistics/mean", "--theme", theme});
        ASSERT_TRUE(s.wait_for([](const Value& v) { return on_page(v, "mean") && answered(v); }));
        ASSERT_TRUE(s.settled());
        click(s, "#copy:mean");
        ASSERT_TRUE(s.wait_for([](const Value& v) { return drew(v, "copied"); }));
        s.shot("copied", 1320, 860, false);
        ASSERT_TRUE(s.wait_for([](const Value& v) { return !drew(v, "copied") && idle(v); }))
            << "still says Copied";
        s.shot("copy_again");
        if (!tk) continue;
        const std::string out = std::string(QV_SCENARIO_DIR) + "/scenario_copied_clipboard.txt";
        const std::string cmd = "DISPLAY=" + s.display() +
                                " python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); "
                                "print(r.clipboard_get(), end=\"\")' > '" + out + "' 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(read_file(out), "5.0") << "CPython: repr(statistics.fmean([2, 4, 9]))";
    }
    if (!tk) GTEST_SKIP() << "python3-tk is not installed; the clipboard was not read back";
}
