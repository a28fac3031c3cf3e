// The application's decisions, checked on a headless ImGui context: which
// page and cards show, what the keyboard does, which messages are applied,
// and the layout numbers at given widths.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/pages.h"
#include "data/catalogue.h"
#include "json/json.h"
#include "stats_model/registration.h"
#include "fonts/font_families.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "../test_context.h"

using namespace qv::desktop;

namespace {

// GLFW's key codes, as the window's backend maps them.
constexpr int kEnter = 257, kEscape = 256, kDown = 264, kUp = 265;

// Owns one ImGui context and the GuiContext built on it. Keys written through io() stay down until
// the test clears them, so a press is a frame with the key set and a later frame without it. gui_
// is declared after ctx_, so it is destroyed first, while its context still exists.
class Headless {
public:
    // `home_fonts` picks the smaller start-up atlas, which fonts_complete() reports as incomplete;
    // otherwise the full set is installed. The context is made current first because the ImGui
    // calls that follow act on the current one.
    explicit Headless(float width = 1320.0f, float height = 860.0f, bool home_fonts = false) {
        ctx_.make_current(width, height);
        ImGuiIO& io = ctx_.io();
        // KeyMap tells ImGui which index of KeysDown stands for each of its named keys. Letters
        // need no entry here: the tests index KeysDown by the character itself, as in
        // KeysDown['K'].
        io.KeyMap[ImGuiKey_Enter] = kEnter;
        io.KeyMap[ImGuiKey_Escape] = kEscape;
        io.KeyMap[ImGuiKey_DownArrow] = kDown;
        io.KeyMap[ImGuiKey_UpArrow] = kUp;
        if (home_fonts)
            install_text_fonts(ctx_.get());
        else
            install_fonts(ctx_.get());
        unsigned char* px;
        int w, h;
        // Asking for the pixels builds the atlas, which NewFrame() requires. The pixels themselves
        // are not used, since no texture is uploaded.
        io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
        gui_ = std::make_unique<GuiContext>(ctx_.get(), "QOVARN Statistics", false);
    }
    GuiContext& gui() { return *gui_; }
    ImGuiIO& io() { return ctx_.io(); }

    // One frame of the application.
    void frame(App& app) {
        // The current context is global to ImGui, so it is set again before each frame in case
        // another one was made current since. update() must run between NewFrame() and Render();
        // after Render() the draw data can be read until the next frame.
        ImGui::SetCurrentContext(ctx_.get());
        ImGui::NewFrame();
        update(app, *gui_);
        ImGui::Render();
    }

private:
    qv::desktop::testing::TestContext ctx_;
    std::unique_ptr<GuiContext> gui_;
};

// An App whose workers are collected instead of started.
struct TestApp {
    // Both callbacks capture `this`, so a TestApp must stay where it was built and must not be
    // copied or moved. A collected job does nothing by itself: the page stays busy until a test
    // sends a ComputeDone or runs compute_thread() on the job.
    App app;
    std::vector<ComputeJob> computes;
    std::vector<RedrawJob> redraws;
    TestApp() {
        app.start_compute_job = [this](ComputeJob job) { computes.push_back(std::move(job)); };
        app.start_redraw_job = [this](RedrawJob job) { redraws.push_back(std::move(job)); };
    }
    // Runs the collected redraws one after another on the calling thread. The list is moved out
    // first and then cleared, as a moved-from vector has no promised content. The results reach
    // the page only in the next frame.
    void run_redraws() {
        auto js = std::move(redraws);
        redraws.clear();
        for (auto& j : js) redraw_figures_thread(std::move(j));
    }
};

// `drawn` holds the names of what the latest frame drew, with a name repeated for each card of its
// kind. After changing the state, run a frame before asking.
bool drew(const App& app, const std::string& card) {
    return std::find(app.drawn.begin(), app.drawn.end(), card) != app.drawn.end();
}

// The smallest outcome that counts as solved: one value, whose third and fourth fields are both
// 1.5. Without the flag the explanation stays empty, and then the page shows no explanation card.
ComputeOutcome solved_outcome(bool with_explanation) {
    ComputeOutcome o;
    o.outcome = "SOLVED";
    o.solved = true;
    o.values.push_back({"z", "the z-score", "1.5", "1.5", ""});
    o.title = "z-score of a value";
    o.ms = 0.4;
    if (with_explanation) o.explanation = "The value lies 1.5 standard deviations above the mean.";
    return o;
}

// Only the slug differs between the figures made here; title and drawing are the same.
FigureImage figure(const std::string& slug) {
    FigureImage f;
    f.slug = slug;
    f.title = "A figure";
    f.svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    return f;
}

}  // namespace

TEST(Layout, ColumnCountsAtWidths) {
    struct Case {
        float width;
        int inputs, topics, figures;
    };
    // The widths sit just below and exactly on each threshold. Inputs gain a column every 330
    // points (660, 990), topics every 360 (720, 1080), and figures get their second at 900. The
    // row at 300 shows that there is at least one column, the row at 5000 that the counts stop at
    // 3, 3 and 2.
    const Case cases[] = {
        {300, 1, 1, 1},  {659.9f, 1, 1, 1}, {660, 2, 1, 1},  {719.9f, 2, 1, 1}, {720, 2, 2, 1},
        {899, 2, 2, 1},  {900, 2, 2, 2},    {989.9f, 2, 2, 2}, {990, 3, 2, 2},   {1080, 3, 3, 2},
        {5000, 3, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input_columns(c.width), c.inputs) << c.width;
        EXPECT_EQ(topic_columns(c.width), c.topics) << c.width;
        EXPECT_EQ(figure_columns(c.width), c.figures) << c.width;
    }
}

// The gap is the space left on each side. At 1000 it is 7, leaving 1000 - 2 * 7 = 986; at 1500 the
// width is capped and the gap is (1500 - 1180) / 2 = 160. At 10 the gap keeps its minimum of 7
// although two of them exceed the whole width.
TEST(Layout, PageColumnIsCentredAndAtMost1180) {
    EXPECT_FLOAT_EQ(page_column(1000).width, 986);
    EXPECT_FLOAT_EQ(page_column(1000).gap, 7);
    EXPECT_FLOAT_EQ(page_column(1500).width, 1180);
    EXPECT_FLOAT_EQ(page_column(1500).gap, 160);
    EXPECT_FLOAT_EQ(page_column(10).gap, 7);
}

TEST(Layout, FigureDisplaySize) {
    // A 600 by 400 figure with 700 points available is drawn at 480 by 320, so a limit other than
    // the available width applies. With 400 available that width is the limit, and the height
    // follows the proportions: 400 * 400 / 600 = 266.667.
    auto [w1, h1] = figure_display_size(700, 600, 400);
    EXPECT_FLOAT_EQ(w1, 480);
    EXPECT_FLOAT_EQ(h1, 320);
    auto [w2, h2] = figure_display_size(400, 600, 400);
    EXPECT_FLOAT_EQ(w2, 400);
    EXPECT_NEAR(h2, 266.667f, 1e-3);
}

TEST(AnswerCard, HeadingsByOutcome) {
    // The codes are the outcome strings a ComputeOutcome carries. NEEDS_INPUT and INTERNAL_ERROR
    // share one heading on purpose of this table, so a change to either must be made here too.
    const std::pair<const char*, const char*> cases[] = {
        {"SOLVED", "Answer"},
        {"AMBIGUOUS", "More than one reading"},
        {"NO_SOLUTION", "No admissible answer"},
        {"OUT_OF_SCOPE", "Outside this model"},
        {"MISSING_INPUT", "A value is missing"},
        {"INVALID_INPUT", "An input cannot be used"},
        {"UNRECOGNIZED_FORMAT", "Not understood"},
        {"NEEDS_INPUT", "Not computed"},
        {"INTERNAL_ERROR", "Not computed"},
    };
    for (auto [code, heading] : cases) EXPECT_EQ(outcome_heading(code), heading) << code;
}

TEST(AnswerCard, TimeLineDigits) {
    // Fewer decimals are shown as the time grows: two for 0.25, one for 42.37, none from 100 on.
    // 100.0 tests the boundary itself, and 1234.6 shows that the last digit is rounded rather than
    // cut.
    EXPECT_EQ(time_line(0.25), "Computed in 0.25 ms on this computer.");
    EXPECT_EQ(time_line(42.37), "Computed in 42.4 ms on this computer.");
    EXPECT_EQ(time_line(100.0), "Computed in 100 ms on this computer.");
    EXPECT_EQ(time_line(1234.6), "Computed in 1235 ms on this computer.");
}

TEST(AnswerCard, CopyTextHoldsEveryDigitAndTheUnit) {
    // The third field is the short form and the fourth the full digits; copying must take the
    // fourth. A unit is added after one space, and an empty unit adds no trailing space.
    ResultValue plain{"mean", "", "5", "5.000000000000001", ""};
    ResultValue with_unit{"m", "", "3", "3.0000000001", "kg"};
    EXPECT_EQ(copy_text(plain), "5.000000000000001");
    EXPECT_EQ(copy_text(with_unit), "3.0000000001 kg");
}

TEST(AnswerCard, LongValuesAreCutAfter1500Characters) {
    std::string s;
    // Two-byte characters tell a limit in characters from a limit in bytes. 1500 of them take 3000
    // bytes, and the ending adds 4: one space and the three bytes of the ellipsis. A cut at 1500
    // bytes would keep only 750 characters.
    for (int i = 0; i < 2000; ++i) s += "\xce\xbc";  // two bytes each
    std::string shown = shown_value(s);
    EXPECT_EQ(shown.size(), 1500u * 2 + 4);
    EXPECT_EQ(shown.substr(shown.size() - 4), " \xe2\x80\xa6");
    EXPECT_EQ(shown_value("short"), "short");
}

TEST(About, NumbersAndModelLine) {
    EXPECT_EQ(about_number(110), "110");
    EXPECT_EQ(about_number(1234), "1,234");
    EXPECT_EQ(about_number(1234567), "1,234,567");
    // Pins the shipped catalogue: adding a capability or a topic, or raising the model version,
    // means changing this text. The topic count is also checked in the ModelHome test.
    EXPECT_EQ(about_model_line(load_catalogue()), "110 capabilities in 16 topics (model version 1.0.3).");
    // `big` is changed step by step from here to the end of the test, so each expectation depends
    // on the resizes above it. Capabilities are summed over the topics: 1000 + 234 gives 1,234.
    std::vector<IndexModel> big(1);
    big[0].version = "2";
    big[0].topics.resize(2);
    big[0].topics[0].caps.resize(1000);
    big[0].topics[1].caps.resize(234);
    EXPECT_EQ(about_model_line(big), "1,234 capabilities in 2 topics (model version 2).");
    // The nouns agree with one, two and more.
    big[0].topics.resize(1);
    big[0].topics[0].caps.resize(1);
    EXPECT_EQ(about_model_line(big), "1 capability in 1 topic (model version 2).");
    big[0].topics[0].caps.resize(2);
    EXPECT_EQ(about_model_line(big), "2 capabilities in 1 topic (model version 2).");
    // From two models on, the line gives totals and names no version. The added model is empty, so
    // the total stays at 2; the third brings one capability, making 3. Emptying the first model's
    // topic then leaves 1, which takes the singular beside a plural "models".
    big.resize(2);
    EXPECT_EQ(about_model_line(big), "2 models, 2 capabilities.");
    big.resize(3);
    big[2].topics.resize(1);
    big[2].topics[0].caps.resize(1);
    EXPECT_EQ(about_model_line(big), "3 models, 3 capabilities.");
    big[0].topics[0].caps.resize(0);
    EXPECT_EQ(about_model_line(big), "3 models, 1 capability.");
}

TEST(About, CountedNounsAgree) {
    struct Case { std::uint64_t n; const char* text; };
    // Only exactly one takes the singular: zero is plural, and so is 1001, although it ends in 1.
    for (const Case& c : {Case{0, "0 topics"}, Case{1, "1 topic"}, Case{2, "2 topics"}, Case{16, "16 topics"},
                          Case{1001, "1,001 topics"}})
        EXPECT_EQ(counted(c.n, "topic", "topics"), c.text);
}

// A new user who tries the ask box's example gets an answer: the example is
// one of the model's documented questions that solve, and the reader reads
// it to its own capability with the answer.
TEST(AskBox, TheExampleIsAQuestionTheModelAnswers) {
    const std::string& example = ask_example();
    ASSERT_FALSE(example.empty());
    EXPECT_EQ(ask_hint(), "Ask in words, e.g. " + example);
    auto data = qv::json::parse(qv::stats::model_data_text());
    ASSERT_TRUE(data.ok());
    // Stays empty when no form has both this question and the outcome SOLVED, which is what the
    // check after the loop reports.
    std::string documented_key;
    for (const qv::json::Value& form : data.value().get("forms").items())
        if (form.get("q").as_string() == example && form.get("outcome").as_string() == "SOLVED")
            documented_key = form.get("key").as_string();
    EXPECT_FALSE(documented_key.empty()) << example << " is not a documented question that solves";
    AskResult r = route_question(example);
    // get_if gives null when the result holds another alternative, such as a question that was not
    // read. The assertion must therefore come before the first use of `routed`.
    const Routed* routed = std::get_if<Routed>(&r);
    ASSERT_NE(routed, nullptr) << example << " is not read";
    EXPECT_EQ(routed->outcome, "SOLVED") << routed->message;
    EXPECT_TRUE(routed->has_answer);
    EXPECT_EQ(routed->hit.key, documented_key);
    // As the window meets it: asking it opens that page and computes it.
    Headless h;
    // The same question goes through ask_question(), the way the window takes it, so the routing
    // result, the opened page and the queued job are checked together. The job is only collected,
    // so nothing is computed here.
    TestApp t;
    t.app.ask_text = example;
    ask_question(t.app, h.gui());
    ASSERT_NE(t.app.page(), nullptr);
    EXPECT_EQ(t.app.page()->key, documented_key);
    EXPECT_FALSE(t.app.unread);
    EXPECT_EQ(t.computes.size(), 1u);
}

TEST(ReadingCards, OtherReadingsAndStatedInputs) {
    Routed r;
    r.hit.key = "welch_t_test";
    r.hit.model = kModelId;
    // There are three readings in all: the hit and two alternatives. same_reading() leaves out the
    // one whose page is open, so two remain in both calls below.
    r.alternatives.resize(2);
    r.alternatives[0].key = "t_test_two_sample_pooled";
    r.alternatives[1].key = "mann_whitney_u";
    for (SearchHit& h : r.alternatives) h.model = kModelId;
    r.inputs = {{"x", "1, 2", ""}, {"m", "3", "kg"}};
    auto on_own = same_reading(r, "statistics", "welch_t_test");
    ASSERT_EQ(on_own.size(), 2u);
    EXPECT_EQ(on_own[0]->key, "t_test_two_sample_pooled");
    // On the page of an alternative the question's main reading is itself one of the others, and
    // it comes first.
    auto on_alt = same_reading(r, "statistics", "mann_whitney_u");
    ASSERT_EQ(on_alt.size(), 2u);
    EXPECT_EQ(on_alt[0]->key, "welch_t_test");
    EXPECT_EQ(stated_inputs_line(r), "Read from the question: x = 1, 2, m = 3 kg.");
    // The bytes C2 A0 are a no-break space, which has to be trimmed along with the ASCII blanks,
    // tabs and line breaks.
    EXPECT_EQ(trim("  \xc2\xa0 mean \t\n"), "mean");
}

TEST(Operations, OpeningUnknownCapabilitiesChangesNothing) {
    Headless h;
    TestApp t;
    // First an unknown key in a known model, then a known key under an unknown model. Both ask for
    // a compute, so the unchanged counter shows that the lookup is settled before a request is
    // numbered.
    open_capability(t.app, h.gui(), "statistics", "no_such_capability", true);
    open_capability(t.app, h.gui(), "physics", "mean", true);
    EXPECT_TRUE(std::holds_alternative<ViewHome>(t.app.view));
    EXPECT_EQ(t.app.request_counter, 0u);
    EXPECT_TRUE(t.computes.empty());
}

TEST(Operations, OpeningComputesTheWorkedExample) {
    Headless h;
    TestApp t;
    // The last argument asks for a compute at once. With false the page opens without one, and the
    // request counter stays as it was.
    open_capability(t.app, h.gui(), "statistics", "one_way_anova", true);
    ASSERT_NE(t.app.page(), nullptr);
    EXPECT_TRUE(t.app.page()->busy);
    EXPECT_EQ(t.app.request_counter, 1u);
    EXPECT_EQ(t.app.page()->topic, "Analysis of variance");
    EXPECT_TRUE(t.app.scroll_to_top);
    ASSERT_TRUE(t.app.last_opened);
    EXPECT_EQ(t.app.last_opened->second, "one_way_anova");
    ASSERT_EQ(t.computes.size(), 1u);
    // The job carries the number the counter had just reached. Its answer brings the number back,
    // and that is how a frame tells the latest answer from an older one.
    EXPECT_EQ(t.computes[0].request_number, 1u);
    EXPECT_EQ(t.computes[0].form.key, "one_way_anova");
}

TEST(FrameUpdate, OnlyTheLatestRequestIsApplied) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "z_score", true);
    start_compute(t.app, h.gui());  // a second press: number 2
    ASSERT_EQ(t.app.request_counter, 2u);
    // The fourth field is the request number the answer belongs to. With the counter at 2, an
    // answer numbered 1 is dropped and the page stays busy for number 2.
    ComputeDone first{solved_outcome(false), "{}", {}, 1, false};
    // Sending only queues the message. It is taken up in update(), so a frame must run before the
    // page can be checked.
    t.app.result_tx.send(WorkerMessage(std::move(first)));
    h.frame(t.app);
    EXPECT_TRUE(t.app.page()->busy) << "the stale answer is dropped";
    EXPECT_FALSE(t.app.page()->last_outcome);
    ComputeDone second{solved_outcome(true), "{}", {}, 2, false};
    t.app.result_tx.send(WorkerMessage(std::move(second)));
    h.frame(t.app);
    EXPECT_FALSE(t.app.page()->busy);
    ASSERT_TRUE(t.app.page()->last_outcome);
}

// The answer belongs to the request it came from: a form that would send
// another request marks it out of date, one that sends the same again (even
// with blanks around a value) does not.
TEST(FrameUpdate, AnAnswerIsOutOfDateWhenTheFormWouldSendAnotherRequest) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "mean", true);
    ASSERT_EQ(t.computes.size(), 1u);
    // Runs the collected job on this thread, so a real answer to the worked example arrives
    // instead of a made-up one. The comparison below needs the request that truly belongs to that
    // answer.
    compute_thread(std::move(t.computes[0]));
    h.frame(t.app);
    CapabilityPage& page = *t.app.page();
    ASSERT_TRUE(page.last_outcome);
    EXPECT_FALSE(answer_out_of_date(page));
    EXPECT_FALSE(drew(t.app, "out_of_date"));
    // What counts is the text that would be sent, not its numeric value: "2, 4, 9.0" marks the
    // answer as out of date although it equals the example 2, 4, 9. The second row also shows that
    // the mark set by the first goes away again without a new compute.
    const struct {
        const char* x;
        bool out_of_date;
    } edits[] = {{"1, 2, 3, 100", true}, {" 2, 4, 9  ", false}, {"2, 4, 9.0", true}, {"", true}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.x);
        page.form.inputs[0].value = e.x;
        h.frame(t.app);
        EXPECT_EQ(answer_out_of_date(page), e.out_of_date);
        EXPECT_EQ(drew(t.app, "out_of_date"), e.out_of_date);
    }
}

// What the user typed is there again on the next visit, until Reset; a
// question fills the form afresh.
TEST(CapabilityPage, TypedValuesAreKeptUntilReset) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "mean", false);
    // Copied before the first edit, because putting back exactly this text is what later removes
    // the kept entry.
    const std::string example = t.app.page()->form.inputs[0].value;
    t.app.page()->form.inputs[0].value = "3, 5, 8";
    h.frame(t.app);
    open_capability(t.app, h.gui(), "statistics", "median", false);
    h.frame(t.app);
    open_capability(t.app, h.gui(), "statistics", "mean", false);
    EXPECT_EQ(t.app.page()->form.inputs[0].value, "3, 5, 8");
    EXPECT_EQ(t.app.page()->source, FormSource::Kept);
    // Back at the worked example, nothing is kept.
    t.app.page()->form.inputs[0].value = example;
    h.frame(t.app);
    EXPECT_EQ(t.app.kept_forms.count("mean"), 0u);
    // Leaves "1, 1" as the typed value, so the reading applied next has something to override: the
    // form must show the question's "6, 7".
    t.app.page()->form.inputs[0].value = "1, 1";
    h.frame(t.app);
    Routed r;
    r.hit.key = "mean";
    r.hit.model = kModelId;
    r.inputs = {{"x", "6, 7", ""}};
    r.has_answer = true;
    t.app.reading = r;
    apply_reading(t.app, h.gui(), "statistics", "mean");
    EXPECT_EQ(t.app.page()->form.inputs[0].value, "6, 7");
    EXPECT_EQ(t.app.page()->source, FormSource::Question);
}

TEST(FrameUpdate, MessagesAreDroppedAwayFromAPage) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "z_score", true);
    // Leaves the page while request 1 is still pending.
    t.app.view = ViewHome{};
    t.app.result_tx.send(WorkerMessage(ComputeDone{solved_outcome(false), "{}", {}, 1, false}));
    h.frame(t.app);
    // Opened without a compute, so the counter is still 1 and the number of the early answer would
    // still match. The page stays empty only because the frame on the home page already took that
    // message off the queue and dropped it.
    open_capability(t.app, h.gui(), "statistics", "z_score", false);
    h.frame(t.app);
    EXPECT_FALSE(t.app.page()->last_outcome);
}

TEST(CapabilityPage, CardsShownPerOutcome) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "z_score", true);
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "header"));
    EXPECT_TRUE(drew(t.app, "inputs"));
    EXPECT_FALSE(drew(t.app, "answer"));

    struct Case {
        ComputeOutcome outcome;
        std::vector<std::string> shown, hidden;
    };
    ComputeOutcome invalid;
    invalid.outcome = "INVALID_INPUT";
    invalid.message = "sigma must be positive";
    // The three outcomes go to the same page in turn, each replacing the one before. The `hidden`
    // lists thus also check that cards of the previous outcome are gone; the "no figure" line goes
    // only with a solved outcome.
    std::vector<Case> cases = {
        {solved_outcome(true), {"answer", "explanation", "no_figure"}, {"not_computed"}},
        {solved_outcome(false), {"answer", "no_figure"}, {"explanation"}},
        {invalid, {"not_computed"}, {"answer", "explanation", "no_figure"}},
    };
    for (const Case& c : cases) {
        // Only one compute was started, but each answer carries the current counter value, so each
        // is accepted as the latest.
        t.app.result_tx.send(WorkerMessage(ComputeDone{c.outcome, "{}", {}, t.app.request_counter, false}));
        h.frame(t.app);
        for (const auto& s : c.shown) EXPECT_TRUE(drew(t.app, s)) << c.outcome.outcome << " " << s;
        for (const auto& s : c.hidden) EXPECT_FALSE(drew(t.app, s)) << c.outcome.outcome << " " << s;
    }
    // While a new compute runs the old answer stays, without the "no figure" line.
    start_compute(t.app, h.gui());
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "not_computed"));
    EXPECT_FALSE(drew(t.app, "no_figure"));
}

TEST(CapabilityPage, FiguresShowInRows) {
    // The window is wide enough for the 900 points that two figure columns need beside the side
    // panel. "figures" is recorded once per row, so three figures give two entries.
    Headless h(1600, 900);
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "mean", true);
    t.app.result_tx.send(WorkerMessage(
        ComputeDone{solved_outcome(false), "{}", {figure("a"), figure("b"), figure("c")}, 1, false}));
    h.frame(t.app);
    EXPECT_EQ(std::count(t.app.drawn.begin(), t.app.drawn.end(), "figures"), 2) << "two rows of two and one";
    EXPECT_FALSE(drew(t.app, "no_figure"));
}

TEST(Keyboard, AHeldEnterStartsOneCompute) {
    Headless h;
    TestApp t;
    // Opened without a compute, so any request counted later comes from the Enter key.
    open_capability(t.app, h.gui(), "statistics", "z_score", false);
    h.frame(t.app);
    ASSERT_EQ(t.app.request_counter, 0u);
    // Held for two seconds: the key repeats, but only its press counts.
    h.io().KeysDown[kEnter] = true;
    for (int i = 0; i < 120; ++i) h.frame(t.app);
    h.io().KeysDown[kEnter] = false;
    h.frame(t.app);
    EXPECT_EQ(t.app.request_counter, 1u);
    EXPECT_EQ(t.computes.size(), 1u);
}

TEST(Keyboard, EnterOffAPageStartsNothing) {
    Headless h;
    TestApp t;
    // A first frame without the key, so that the next one sees it go down.
    h.frame(t.app);
    h.io().KeysDown[kEnter] = true;
    h.frame(t.app);
    h.io().KeysDown[kEnter] = false;
    h.frame(t.app);
    EXPECT_EQ(t.app.request_counter, 0u);
}

TEST(Keyboard, CtrlKFocusesTheSearchBoxWithoutTypingK) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    h.io().KeyCtrl = true;
    // The key and its character arrive in the same frame, as they can from a window. The shortcut
    // must use up both, or the search text would begin with "k".
    h.io().KeysDown['K'] = true;
    h.io().AddInputCharacter('k');
    h.frame(t.app);
    h.io().KeysDown['K'] = false;
    h.io().KeyCtrl = false;
    // focus_search is a request for one use: the panel clears it in the frame that acts on it.
    EXPECT_FALSE(t.app.focus_search) << "the search panel took the request";
    // Keyboard focus settles over the following frames, and ImGui updates WantTextInput in
    // NewFrame() from what the frame before asked for. Checking right after the shortcut would be
    // too early.
    h.frame(t.app);
    h.frame(t.app);
    EXPECT_TRUE(h.io().WantTextInput) << "the search box holds the keyboard";
    EXPECT_EQ(t.app.search_text, "");
}

TEST(SearchPanel, ArrowsMoveTheHighlightWithinTheResults) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    t.app.focus_search = true;
    h.frame(t.app);
    h.frame(t.app);
    for (char c : std::string("mean")) h.io().AddInputCharacter(c);
    h.frame(t.app);
    ASSERT_EQ(t.app.search_text, "mean");
    EXPECT_TRUE(drew(t.app, "results"));
    // Repeats the panel's own search to learn how many results there are, so the limit of 60 has
    // to match the one the panel uses.
    std::size_t hits = search_model("mean", 60).size();
    ASSERT_GT(hits, 2u);
    EXPECT_EQ(t.app.search_selected, 0u);
    // One frame down and one frame up make a single press. Without the second frame the next call
    // would look like a held key rather than a new press.
    auto press = [&](int key) {
        h.io().KeysDown[key] = true;
        h.frame(t.app);
        h.io().KeysDown[key] = false;
        h.frame(t.app);
    };
    press(kUp);
    EXPECT_EQ(t.app.search_selected, 0u) << "Up on the first stays";
    press(kDown);
    EXPECT_EQ(t.app.search_selected, 1u);
    // Starts from the second result and presses Down more often than there are results. The
    // highlight must stop at hits - 1 and neither run past the end nor wrap to the top.
    for (std::size_t i = 0; i < hits + 3; ++i) press(kDown);
    EXPECT_EQ(t.app.search_selected, hits - 1) << "Down on the last stays";
    // Typing resets the highlight.
    h.io().AddInputCharacter(' ');
    h.frame(t.app);
    EXPECT_EQ(t.app.search_selected, 0u);
    press(kDown);
    // Enter opens the highlighted result and computes it.
    std::string expected = search_model(t.app.search_text, 60)[1].key;
    press(kEnter);
    ASSERT_NE(t.app.page(), nullptr);
    EXPECT_EQ(t.app.page()->key, expected);
    EXPECT_TRUE(t.app.page()->busy);
    EXPECT_EQ(t.app.request_counter, 1u) << "the search box's Enter is not also the page's";
}

TEST(SearchPanel, EscEmptiesTheBoxAndShowsTheBrowser) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    // Blank text shows the browser; text that matches nothing says so.
    t.app.search_text = "   ";
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "browser"));
    t.app.search_text = "qqqqzzzz";
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "nothing"));
    // Emptied before the focus is asked for, so that the characters typed below make up the whole
    // search text.
    t.app.search_text.clear();
    t.app.focus_search = true;
    h.frame(t.app);
    h.frame(t.app);
    for (char c : std::string("anova")) h.io().AddInputCharacter(c);
    h.frame(t.app);
    ASSERT_TRUE(drew(t.app, "results"));
    h.io().KeysDown[kEscape] = true;
    h.frame(t.app);
    h.io().KeysDown[kEscape] = false;
    EXPECT_EQ(t.app.search_text, "");
    EXPECT_TRUE(drew(t.app, "browser")) << "in the same frame";
    // The box has the cursor back in the next frame; what is typed after it
    // (held that frame by the window's key gate) goes there.
    h.frame(t.app);
    for (char c : std::string("median")) h.io().AddInputCharacter(c);
    h.frame(t.app);
    EXPECT_EQ(t.app.search_text, "median");

}

TEST(Theme, ASwitchDuringAComputeRedrawsTheLaterFigures) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "mean", true);
    ASSERT_FALSE(t.app.dark);
    ASSERT_EQ(t.computes.size(), 1u);
    // The theme is fixed in the job when it is queued, so switching afterwards does not reach a
    // compute that is already under way.
    EXPECT_FALSE(t.computes[0].dark) << "the compute worker draws in the light theme";
    switch_theme(t.app, h.gui());
    EXPECT_TRUE(t.app.dark);
    EXPECT_TRUE(t.redraws.empty()) << "no figures yet, nothing to redraw";
    // The answer arrives with figures drawn in the old theme.
    t.app.result_tx.send(WorkerMessage(ComputeDone{solved_outcome(false), "{}", {figure("a")}, 1, false}));
    h.frame(t.app);
    // The page's own flag says which theme its figures were drawn in. While it differs from the
    // app's, a redraw is due.
    EXPECT_FALSE(t.app.page()->dark);
    ASSERT_EQ(t.redraws.size(), 1u) << "a redraw in the new theme starts";
    EXPECT_TRUE(t.redraws[0].dark);
    // A redraw carries the number of the compute whose figures it replaces and does not count as a
    // new request.
    EXPECT_EQ(t.redraws[0].request_number, 1u);
    t.run_redraws();
    h.frame(t.app);
    EXPECT_TRUE(t.app.page()->dark);
    EXPECT_EQ(t.app.page()->figures.size(), 1u);
    // Switching back starts one more redraw; switching on a page already
    // in the theme starts none.
    switch_theme(t.app, h.gui());
    EXPECT_EQ(t.redraws.size(), 1u);
    t.redraws.clear();
    // With its figures removed the page has nothing to redraw, whichever theme is chosen. The
    // redraw queued just before was thrown away without running, so the page's figures were still
    // the dark ones.
    t.app.page()->figures.clear();
    switch_theme(t.app, h.gui());
    EXPECT_TRUE(t.redraws.empty());
}

TEST(ModelHome, ShowsTheHeaderAndOneCardPerTopic) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "model_header"));
    EXPECT_EQ(std::count(t.app.drawn.begin(), t.app.drawn.end(), "topic"), 16);
    // An unknown model id must draw no header and must not fail, as the view can hold any text.
    t.app.view = ViewModelHome{"no_such_model"};
    h.frame(t.app);
    EXPECT_FALSE(drew(t.app, "model_header"));
}

// A question turned away is answered on the home page, not above the page
// that happened to be open; its card shows the question as asked.
TEST(Questions, ANotReadQuestionIsAnsweredOnTheHomePage) {
    Headless h;
    TestApp t;
    open_capability(t.app, h.gui(), "statistics", "mean", false);
    t.app.ask_text = "What is the capital of France?";
    ask_question(t.app, h.gui());
    ASSERT_TRUE(t.app.unread);
    EXPECT_FALSE(t.app.reading);
    EXPECT_EQ(t.app.asked, "What is the capital of France?");
    t.app.ask_text = "Find the mean of 2, 4, 9";
    h.frame(t.app);
    EXPECT_EQ(t.app.page(), nullptr);
    ASSERT_GE(t.app.drawn.size(), 2u);
    // The side panel's browser may be recorded ahead of the page's cards. It is skipped when it
    // comes first, so the check is that "unread" is the page's topmost card.
    EXPECT_EQ(t.app.drawn[t.app.drawn[0] == "browser" ? 1 : 0], "unread");
    EXPECT_TRUE(drew(t.app, "model_header"));
    EXPECT_EQ(t.app.asked, "What is the capital of France?") << "typing is not asking";
    // Opening a capability leaves the card behind.
    open_capability(t.app, h.gui(), "statistics", "mean", false);
    EXPECT_FALSE(t.app.unread);
    // Set by hand while a page is open, so the blank question has two things it could wrongly
    // change: the card and the open page.
    t.app.unread = NotRead{};
    t.app.ask_text = "   ";
    // A blank question does nothing.
    ask_question(t.app, h.gui());
    EXPECT_TRUE(t.app.unread);
    EXPECT_NE(t.app.page(), nullptr);
}

TEST(Questions, AReadingFillsTheFormAndFocusesWhatIsMissing) {
    Headless h;
    TestApp t;
    Routed r;
    r.hit.key = "z_score";
    r.hit.model = kModelId;
    r.hit.title = "z-score of a value";
    // The question states two of the three inputs. apply_reading() writes those into the form and
    // empties the one named in `needs`, so that the example's sigma is not taken for the user's.
    r.inputs = {{"x", "90", ""}, {"mu", "70", ""}};
    r.needs = {"sigma"};
    r.outcome = "NEEDS_INPUT";
    t.app.reading = r;
    apply_reading(t.app, h.gui(), "statistics", "z_score");
    ASSERT_NE(t.app.page(), nullptr);
    EXPECT_EQ(t.app.request_counter, 0u) << "no answer yet: nothing computes";
    ASSERT_TRUE(t.app.focus_input);
    // focus_input names the field to focus and is used once: the next frame gives that field the
    // keyboard and clears the request.
    EXPECT_EQ(*t.app.focus_input, "sigma");
    const auto& in = t.app.page()->form.inputs;
    EXPECT_EQ(in[0].value, "90");
    EXPECT_EQ(in[2].value, "") << "the worked example's value is removed";
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "reading"));
    EXPECT_TRUE(drew(t.app, "reading_warning")) << "what the question lacks";
    EXPECT_FALSE(t.app.focus_input);
    // Computed from its form, the page has no more use for the warning.
    start_compute(t.app, h.gui(), true);
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "reading"));
    EXPECT_FALSE(drew(t.app, "reading_warning"));
    // With an answer, the same reading computes at once.
    t.app.reading->has_answer = true;
    t.app.reading->inputs.push_back({"sigma", "10", ""});
    apply_reading(t.app, h.gui(), "statistics", "z_score");
    EXPECT_EQ(t.app.request_counter, 2u);
}

TEST(About, OpensAndClosesWithEsc) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    t.app.about_open = true;
    h.frame(t.app);
    h.frame(t.app);
    EXPECT_TRUE(drew(t.app, "about"));
    h.io().KeysDown[kEscape] = true;
    h.frame(t.app);
    h.io().KeysDown[kEscape] = false;
    // Esc clears the flag in the same frame, but the window's absence is checked one frame later,
    // in a frame that began with the flag already off.
    EXPECT_FALSE(t.app.about_open);
    h.frame(t.app);
    EXPECT_FALSE(drew(t.app, "about"));
}

// What a frame puts on the screen, less the texture coordinates (the two
// atlases pack their glyphs in different places): every vertex's place and
// colour, every index, every clip rectangle.
std::vector<float> frame_geometry(const ImDrawData* d) {
    std::vector<float> g;
    for (int l = 0; l < d->CmdListsCount; ++l) {
        const ImDrawList* list = d->CmdLists[l];
        for (const ImDrawVert& v : list->VtxBuffer) {
            g.push_back(v.pos.x);
            g.push_back(v.pos.y);
            g.push_back(static_cast<float>(v.col));
        }
        for (ImDrawIdx i : list->IdxBuffer) g.push_back(static_cast<float>(i));
        for (const ImDrawCmd& c : list->CmdBuffer) {
            g.push_back(c.ClipRect.x);
            g.push_back(c.ClipRect.y);
            g.push_back(c.ClipRect.z);
            g.push_back(c.ClipRect.w);
            g.push_back(static_cast<float>(c.ElemCount));
        }
    }
    return g;
}

TEST(Fonts, TheUntouchedHomePageLooksTheSameWithTheStartUpAtlas) {
    struct Case {
        bool dark;
        float width, height;
    };
    for (const Case& c : {Case{false, 1320, 860}, Case{true, 1320, 860}, Case{false, 760, 520}}) {
        SCOPED_TRACE(std::to_string(c.dark) + " " + std::to_string(c.width));
        // Each call builds and destroys its own context, so the two atlases never share any state.
        // The geometry has to be copied out before the return, because the draw data belongs to
        // the context.
        auto geometry = [&](bool home_fonts) {
            Headless h(c.width, c.height, home_fonts);
            apply_theme(ImGui::GetCurrentContext(), c.dark);
            TestApp t;
            t.app.dark = c.dark;
            for (int i = 0; i < 3; ++i) h.frame(t.app);  // ImGui settles sizes over a few frames
            EXPECT_TRUE(drew(t.app, "model_header"));
            EXPECT_FALSE(t.app.needs_all_glyphs());
            // Confirms that the run really used the atlas it was meant to: if both runs had the
            // full one, the comparison below would prove nothing.
            EXPECT_EQ(fonts_complete(ImGui::GetCurrentContext()), !home_fonts);
            return frame_geometry(ImGui::GetDrawData());
        };
        std::vector<float> small = geometry(true), whole = geometry(false);
        ASSERT_FALSE(whole.empty());
        EXPECT_TRUE(small == whole) << "the home page draws a glyph the start-up atlas lacks";
    }
}

TEST(Fonts, EveryOtherStateAsksForTheWholeAtlas) {
    // Each entry changes one field of a fresh App, so each has to be enough on its own. No ImGui
    // context is needed, as the answer depends on the App's state alone.
    const std::vector<std::function<void(App&)>> changes = {
        [](App& a) { a.search_text = "mean"; },
        [](App& a) { a.ask_text = "x"; },
        [](App& a) { a.about_open = true; },
        [](App& a) { a.view = ViewModelHome{"statistics"}; },
        [](App& a) { a.unread = NotRead{}; },
        [](App& a) { a.request_counter = 1; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        App app;
        EXPECT_FALSE(app.needs_all_glyphs());
        changes[i](app);
        EXPECT_TRUE(app.needs_all_glyphs()) << "change " << i;
    }
}

// The About window is not modal: while it stays open, Ctrl+K and typing reach
// the search box, and the box keeps the keyboard from frame to frame.
TEST(About, TheRestOfTheWindowTakesInputWhileItIsOpen) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    t.app.about_open = true;
    h.frame(t.app);
    h.frame(t.app);
    h.io().KeyCtrl = true;
    h.io().KeysDown['K'] = true;
    h.frame(t.app);
    h.io().KeysDown['K'] = false;
    h.io().KeyCtrl = false;
    // Lets the box take the focus before any character is queued.
    h.frame(t.app);
    for (char c : std::string("anova")) h.io().AddInputCharacter(static_cast<unsigned>(c));
    for (int i = 0; i < 3; ++i) h.frame(t.app);
    EXPECT_EQ(t.app.search_text, "anova");
    EXPECT_TRUE(h.io().WantTextInput) << "the search box still holds the keyboard";
    EXPECT_TRUE(t.app.about_open);
    EXPECT_TRUE(drew(t.app, "about"));
}

// Every text is drawn at a size its family was baked at, never stretched
// from another (a stretched bake looks soft, and thin strokes fade), in
// every state of the window and in both themes.
TEST(Fonts, EveryTextIsDrawnAtASizeItWasBakedAt) {
    // Each entry brings a fresh App into one state. The outcomes are set directly on the page, so
    // no compute is needed, and the value in kg is there so that a unit is drawn too.
    const std::vector<std::pair<const char*, std::function<void(App&, GuiContext&)>>> states = {
        {"home", [](App&, GuiContext&) {}},
        {"model home", [](App& a, GuiContext&) { a.view = ViewModelHome{"statistics"}; }},
        {"search results", [](App& a, GuiContext&) { a.search_text = "mean"; }},
        {"about", [](App& a, GuiContext&) { a.about_open = true; }},
        {"answer with units",
         [](App& a, GuiContext& g) {
             open_capability(a, g, "statistics", "mean", false);
             ComputeOutcome o = solved_outcome(true);
             o.values.push_back({"m", "a mass", "3", "3", "kg"});
             a.page()->last_outcome = o;
         }},
        {"not computed",
         [](App& a, GuiContext& g) {
             open_capability(a, g, "statistics", "mean", false);
             ComputeOutcome o;
             o.outcome = "INVALID_INPUT";
             o.message = "x: not a number.";
             a.page()->last_outcome = o;
         }},
        {"not read",
         [](App& a, GuiContext&) {
             a.ask_text = "What is the capital of France?";
             a.unread = NotRead{"No model reads this question.", {}};
         }},
    };
    for (bool dark : {false, true}) {
        for (const auto& [name, set_up] : states) {
            SCOPED_TRACE(std::string(name) + (dark ? " dark" : " light"));
            Headless h;
            apply_theme(ImGui::GetCurrentContext(), dark);
            TestApp t;
            t.app.dark = dark;
            set_up(t.app, h.gui());
            // Taking the list also empties it. This call discards what was noted before, so that
            // only the three frames below are judged.
            take_stretched_sizes();
            for (int i = 0; i < 3; ++i) h.frame(t.app);
            std::string stretched;
            // Joins the family and size of every stretched text into one string, so a failure
            // names them all at once.
            for (const auto& [family, size] : take_stretched_sizes())
                stretched += std::string(family_name(family)) + " " + std::to_string(size) + "; ";
            EXPECT_EQ(stretched, "");
        }
    }
}

// What the user types shows in every script the embedded faces hold: the
// frame that meets Cyrillic asks for its block, a bake off the UI thread
// brings it, and the box's text then draws with real glyphs. Characters no
// embedded face holds ask for nothing.
TEST(Fonts, TypedCyrillicIsBakedWhenItIsFirstDrawn) {
    Headless h;
    TestApp t;
    h.frame(t.app);
    const std::string typed = "\xd0\xbc\xd0\xb5\xd0\xb4\xd0\xb8\xd0\xb0\xd0\xbd\xd0\xb0 1, 2, 3";  // медиана 1, 2, 3
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // Counts every occurrence, not distinct letters: the word has seven letters, one of them
    // twice, while the digits, commas and blanks are already in the atlas.
    EXPECT_EQ(unshown_characters(ctx->IO.Fonts, typed), 7u) << "the start-up atlas has no Cyrillic";
    t.app.ask_text = typed;
    h.frame(t.app);
    EXPECT_FALSE(fonts_complete(ctx)) << "the frame asked for the Cyrillic block";
    // The new atlas is in place once this returns true, so the checks after it read ctx->IO.Fonts
    // again instead of keeping an earlier pointer.
    ASSERT_TRUE(complete_fonts(ctx, 60.0)) << "a new atlas came";
    EXPECT_TRUE(fonts_complete(ctx));
    EXPECT_EQ(unshown_characters(ctx->IO.Fonts, typed), 0u);
    // The block came whole: another letter needs no bake.
    EXPECT_TRUE(holds_glyph(ctx->IO.Fonts, 0x0416));  // Ж
    // note_text() reports whether the text calls for a bake. These two bytes are the letter U+0416
    // checked above, which the typed word did not contain.
    EXPECT_FALSE(note_text("\xd0\x96"));
    h.frame(t.app);
    EXPECT_TRUE(fonts_complete(ctx));
    // CJK is not in the DejaVu faces: nothing to bake.
    EXPECT_FALSE(faces_hold(0x6F22));
    // The same character as U+6F22, in UTF-8. No bake could supply it, so asking for one would
    // leave the fonts incomplete for good.
    EXPECT_FALSE(note_text("\xe6\xbc\xa2"));
    EXPECT_TRUE(fonts_complete(ctx));
}
