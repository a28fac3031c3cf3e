// Worker threads: many computes and redraws at once while the model is
// still being built, every message arriving once with its request number;
// and a compute worker that cannot be started ends in a message, not in
// endless waiting.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "bridge/form.h"
#include "bridge/worker_threads.h"
#include "stats_model/registration.h"
#include "lookup/search_bridge.h"

namespace qv::desktop {
namespace {

const char* const kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="34"><rect x="4" y="4" width="20" height="10" fill="#8a8794"/></svg>)";

// A form of `key` built by hand (building it through build_form would load
// the model first).
CapabilityForm form_of(const char* key, std::vector<std::pair<const char*, const char*>> values) {
    CapabilityForm form;
    form.key = key;
    for (auto [symbol, value] : values) {
        FormInput in;
        in.symbol = symbol;
        in.value = value;
        in.unit = "1";
        in.value_unit = "1";
        in.type = "number";
        form.inputs.push_back(in);
    }
    return form;
}

// Must run first in this program: nothing has built the model yet.
TEST(Workers, ManyAtOnceWhileTheModelLoads) {
    ASSERT_EQ(stats::statistics_model_load_count(), 0u);
    auto [sender, receiver] = make_channel<WorkerMessage>();
    const auto* reg = &stats::statistics_registration();
    constexpr int kComputes = 12, kRedraws = 8;
    ASSERT_TRUE(start_warmup_worker());
    for (int i = 0; i < kComputes; ++i) {
        CapabilityForm form = i % 3 == 0   ? form_of("mean", {{"x", "2, 4, 9"}})
                              : i % 3 == 1 ? form_of("z_score", {{"x", "85"}, {"mu", "70"}, {"sigma", "10"}})
                                           : form_of("z_score", {{"x", "85"}, {"mu", "70"}, {"sigma", "-1"}});
        ASSERT_TRUE(start_compute_worker(ComputeJob{sender, std::move(form), reg, RepaintHandle(), 100u + i, i % 2 == 0}));
    }
    for (int i = 0; i < kRedraws; ++i) {
        std::vector<FigureImage> figs(2);
        figs[0].slug = "a";
        figs[0].svg = kSvg;
        figs[1].slug = "b";  // no SVG: no image
        ASSERT_TRUE(start_redraw_worker(RedrawJob{sender, std::move(figs), RepaintHandle(), 200u + i, true}));
    }
    // The UI thread searches meanwhile.
    EXPECT_FALSE(search_model("standard deviation", 60).empty());

    std::map<std::uint64_t, WorkerMessage> got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (got.size() < kComputes + kRedraws && std::chrono::steady_clock::now() < deadline) {
        if (auto m = receiver.try_recv()) {
            const std::uint64_t n = std::visit([](const auto& x) { return x.request_number; }, *m);
            EXPECT_TRUE(got.emplace(n, std::move(*m)).second) << "twice: " << n;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kComputes + kRedraws));
    for (int i = 0; i < kComputes; ++i) {
        const ComputeDone* done = std::get_if<ComputeDone>(&got.at(100u + i));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->dark, i % 2 == 0);
        if (i % 3 == 2) {
            EXPECT_FALSE(done->outcome.solved);
            EXPECT_EQ(done->outcome.outcome, "INVALID_INPUT");
            EXPECT_TRUE(done->figures.empty());
        } else {
            EXPECT_TRUE(done->outcome.solved) << done->outcome.message;
            EXPECT_EQ(done->outcome.values[0].raw, i % 3 == 0 ? "5.0" : "1.5");
            EXPECT_NE(done->request_text.find(i % 3 == 0 ? "\"mean\"" : "\"z_score\""), std::string::npos);
        }
    }
    for (int i = 0; i < kRedraws; ++i) {
        const FiguresRedrawn* r = std::get_if<FiguresRedrawn>(&got.at(200u + i));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->dark);
        ASSERT_EQ(r->images.size(), 2u);
        EXPECT_EQ(r->images[0].slug, "a");
        ASSERT_NE(r->images[0].image, nullptr);
        EXPECT_EQ(r->images[0].image->width, 104u);  // drawn at scale 2
        EXPECT_EQ(r->images[1].image, nullptr);
    }
    EXPECT_EQ(stats::statistics_model_load_count(), 1u);
}

// The answer of the page opened at start, computed before the page exists:
// the first compute of that request in that theme takes it, any other
// compute computes its own, and each answer is the one a compute gives.
TEST(Workers, TheStartPagesEarlyAnswerGoesToItsOwnComputeOnce) {
    auto [sender, receiver] = make_channel<WorkerMessage>();
    const auto* reg = &stats::statistics_registration();
    const CapabilityForm mean = form_of("mean", {{"x", "2, 4, 9"}});
    EXPECT_FALSE(early_answer_waiting());
    compute_early_answer(*reg, mean, true);
    EXPECT_TRUE(early_answer_waiting());

    struct Case {
        CapabilityForm form;
        bool dark;
        bool waiting_after;  // false once the early answer was taken
        const char* mean_raw;
    };
    const Case cases[] = {
        {mean, false, true, "5.0"},                            // another theme
        {form_of("mean", {{"x", "1, 2"}}), true, true, "1.5"},  // other values
        {mean, true, false, "5.0"},                            // its own: takes it
        {mean, true, false, "5.0"},                            // taken once only
    };
    std::uint64_t number = 40;
    for (const Case& c : cases) {
        compute_thread(ComputeJob{sender, c.form, reg, RepaintHandle(), ++number, c.dark});
        EXPECT_EQ(early_answer_waiting(), c.waiting_after) << number;
        std::optional<WorkerMessage> m = receiver.try_recv();
        ASSERT_TRUE(m.has_value());
        const ComputeDone* done = std::get_if<ComputeDone>(&*m);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->request_number, number);
        EXPECT_EQ(done->dark, c.dark);
        ASSERT_TRUE(done->outcome.solved) << done->outcome.message;
        EXPECT_EQ(done->outcome.values[0].raw, c.mean_raw);
        EXPECT_EQ(done->request_text, write_compute_request(compute_request(c.form)).text);
        ASSERT_EQ(done->figures.size(), 2u);
        for (const FigureImage& f : done->figures) EXPECT_NE(f.image, nullptr) << f.slug;
    }
    // Only the first early answer of a process counts.
    compute_early_answer(*reg, mean, false);
    EXPECT_FALSE(early_answer_waiting());
}

TEST(Workers, AClosedChannelDropsTheMessageQuietly) {
    auto [sender, receiver] = make_channel<WorkerMessage>();
    { auto gone = std::move(receiver); }
    compute_thread(ComputeJob{sender, form_of("mean", {{"x", "1, 2"}}), &stats::statistics_registration(), RepaintHandle(),
                              1, false});
    redraw_figures_thread(RedrawJob{sender, {}, RepaintHandle(), 2, false});
}

// In a child process: leaves too little address space for a 64 MiB stack,
// starts a compute worker and checks what arrives.
[[noreturn, maybe_unused]] void start_without_room_for_a_stack() {
    long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * 4096 + 16u * 1024u * 1024u;
    rlimit rl{limit, limit};
    if (pages == 0 || setrlimit(RLIMIT_AS, &rl) != 0) std::_Exit(3);
    auto [sender, receiver] = make_channel<WorkerMessage>();
    const bool started = start_compute_worker(ComputeJob{sender, form_of("mean", {{"x", "1"}}),
                                                         &stats::statistics_registration(), RepaintHandle(), 7, true});
    std::optional<WorkerMessage> m = receiver.try_recv();
    const ComputeDone* done = m ? std::get_if<ComputeDone>(&*m) : nullptr;
    const bool ok = !started && done && done->request_number == 7 && done->outcome.outcome == "INTERNAL_ERROR" &&
                    done->outcome.message == kWorkerNotStarted && !done->outcome.solved;
    std::_Exit(ok ? 0 : 1);
}

// Not a *DeathTest suite: those run first, and the first test needs the model unbuilt.
TEST(Workers, AWorkerThatCannotStartEndsInAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address-space limit that stops thread creation cannot coexist with AddressSanitizer's shadow memory";
#else
    // A fresh process: a forked one may reuse a stack left by an earlier worker.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    stats::ensure_statistics_model();
    EXPECT_EXIT(start_without_room_for_a_stack(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace qv::desktop
