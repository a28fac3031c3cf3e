/*
 * Runs the catalogue's capabilities for each model in the setup through form, computation and
 * figure drawing, and prints a report that ends in PASS or FAIL. run_selftest fills a
 * SelftestSetup with the program's own models and hands it to run_selftest_on, which starts the
 * workers. They take models from a shared counter and leave one row per model in Shared. Once they
 * are joined, the calling thread sorts and adds up the rows, then routes the example questions and
 * typesets the formulas of the model kModelId. The return value is 0 for a pass and 1 otherwise.
 */
#include "selftest/selftest.h"

#include <imgui.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>

#include "bridge/compute_bridge.h"
#include "bridge/figure_bridge.h"
#include "bridge/form.h"
#include "data/program_names.h"
#include "fonts/font_families.h"
#include "math/math_layout.h"
#include "shell/workers.h"

namespace qv::desktop {

namespace {

// The monotonic clock is not moved when the system time is set, so durations stay right.
timespec now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

double seconds_since(const timespec& a) {
    const timespec b = now();
    const double s = static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
    return s < 0.0 ? 0.0 : s;
}

// The attribute lets the compiler check the arguments against the format. GCC does not accept it
// in this place on a definition, hence the separate declaration.
void print(std::FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(std::FILE* f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
}

// Writes the bytes as they are, so a percent sign in a message or label is not taken for a format.
void line(std::FILE* f, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
}

// A number with a fixed count of decimals, independent of the locale.
std::string fixed(double v, int decimals) {
    char buf[64];
    // %f obeys LC_NUMERIC; the program never changes it from "C".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The width counts bytes, and longer text is kept whole, so a long value shifts its row instead of
// losing characters.
std::string pad_left(std::string s, std::size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}
std::string pad_right(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// State the workers share. setup is set before they start and only read; next hands out model
// indexes; rows is changed under rows_mutex and read without it only after the join. worker_failed
// means that a row may be missing.
struct Shared {
    const SelftestSetup* setup = nullptr;
    std::atomic<std::size_t> next{0};
    std::mutex rows_mutex;
    std::vector<SelftestRow> rows;
    std::atomic<bool> worker_failed{false};
};

// Runs one capability and books it in the row. Each call ends in exactly one of crashed,
// not_answered or solved, so caps is the sum of the three. The time covers building the form,
// computing and drawing.
void run_capability(const SelftestModel& m, const std::string& key, SelftestRow& row, const SelftestSetup& setup) {
    const stats::ModelRegistration& reg = *m.registration;
    row.caps += 1;
    const std::string label = std::string(reg.id) + "/" + key;
    const timespec start = now();
    const CapData* cap = m.index->find_cap(key);
    std::optional<CapabilityForm> form = build_form_from(reg.accessor(), cap, key);
    bool crashed = false;
    ComputeOutcome outcome;
    std::vector<FigureImage> figures;
    if (form) {
        try {
            ComputeResult r = compute_answer_with(reg.accessor(), m.index, compute_request(*form));
            // Figures are drawn only for a solved answer. An exception while drawing also counts
            // the capability as crashed, even though its answer was computed.
            if (r.outcome.solved) figures = draw_figures(reg.accessor, r.request_text, false, 1.0f);
            outcome = std::move(r.outcome);
        } catch (const std::exception& e) {
            crashed = true;
            if (setup.verbose) print(setup.err, "%s: %s\n", label.c_str(), e.what());
        } catch (...) {
            crashed = true;
            if (setup.verbose) print(setup.err, "%s: unknown failure\n", label.c_str());
        }
    }
    const double ms = seconds_since(start) * 1000.0;
    if (ms > row.slowest_ms) {
        row.slowest_ms = ms;
        row.slowest = label;
    }
    // crashed is tested first: after an exception outcome may still hold its defaults and would
    // otherwise be listed as not answered.
    if (crashed) {
        row.crashed.push_back(label);
    } else if (!form) {
        row.not_answered.push_back(label + ": not in the model's data");
    } else if (!outcome.solved) {
        row.not_answered.push_back(label + ": " + outcome.outcome + " " + outcome.message);
    } else {
        row.solved += 1;
        if (outcome.explanation) row.explained += 1;
        if (!figures.empty()) row.caps_with_figures += 1;
        for (const FigureImage& fig : figures) {
            row.figures += 1;
            // A figure without an image counts in figures as well, and its entry here makes the
            // whole run fail.
            if (!fig.image) row.figures_not_drawn.push_back(label + "#" + fig.slug);
        }
    }
}

void selftest_worker(Shared& shared) {
    const SelftestSetup& setup = *shared.setup;
    try {
        for (;;) {
            // fetch_add gives each index to one worker only. The counter runs past the end, once
            // for each worker that finds no more work.
            const std::size_t i = shared.next.fetch_add(1);
            if (i >= setup.models.size()) return;
            const SelftestModel& m = setup.models[i];
            if (setup.verbose) print(setup.err, "start %.*s\n", static_cast<int>(m.registration->id.size()),
                                     m.registration->id.data());
            const timespec start = now();
            SelftestRow row;
            row.model = i;
            // The keys come from the catalogue, not from the model's own index, so a key the index
            // lacks can show up as not answered. A model absent from the catalogue still gets a
            // row, with zero capabilities.
            if (const IndexModel* entry = find_catalogue_entry(*setup.catalogue, m.registration->id))
                for (const IndexTopic& topic : entry->topics)
                    for (const CapTriple& c : topic.caps) run_capability(m, c.key, row, setup);
            row.ms = seconds_since(start) * 1000.0;
            // The lock is taken only now, so the workers do not hold each other up while
            // computing.
            std::lock_guard<std::mutex> lock(shared.rows_mutex);
            shared.rows.push_back(std::move(row));
        }
    } catch (...) {
        // Catches what run_capability's own try block does not cover, such as an exception while
        // the form is built. This worker stops and its current model gets no row; the others carry
        // on.
        shared.worker_failed = true;
    }
}

struct AskCounts {
    std::uint64_t questions = 0, own = 0, top6 = 0;
};

// The pointers lead into index.caps, so they hold only while that map is left unchanged.
std::vector<const std::pair<const std::string, CapData>*> caps_in_order(const ModelIndex& index) {
    // The index's maps have no order; byte order of the keys keeps reports stable.
    std::vector<const std::pair<const std::string, CapData>*> out;
    for (const auto& entry : index.caps) out.push_back(&entry);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->first < b->first; });
    return out;
}

AskCounts ask_examples(const SelftestSetup& setup) {
    AskCounts counts;
    for (const SelftestModel& m : setup.models) {
        if (m.registration->id != kModelId) continue;
        for (const auto* entry : caps_in_order(*m.index)) {
            if (entry->second.question.empty()) continue;
            counts.questions += 1;
            AskResult result = setup.route(entry->second.question);
            // A question that is not routed still counts in questions, which lowers both
            // percentages. top6 includes the hits counted in own, so it is never the smaller of
            // the two.
            const Routed* r = std::get_if<Routed>(&result);
            if (!r) continue;
            const auto own = [&](const SearchHit& h) { return h.model == kModelId && h.key == entry->first; };
            if (own(r->hit)) {
                counts.own += 1;
                counts.top6 += 1;
            } else if (std::any_of(r->alternatives.begin(), r->alternatives.end(), own)) {
                counts.top6 += 1;
            }
        }
    }
    return counts;
}

struct MathCounts {
    std::uint64_t formulas = 0, typeset = 0, conditions = 0, conditions_typeset = 0;
    std::vector<std::string> failures;
};

// Works in an ImGui context of its own, with no window, and puts the caller's context back at the
// end. Sizes and failures are found by layout alone; the frame is ended without being rendered.
MathCounts typeset_formulas(const SelftestSetup& setup) {
    MathCounts counts;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // No platform backend sets the display size here, and NewFrame asserts on the negative
    // default.
    io.DisplaySize = ImVec2(1320.0f, 860.0f);
    io.DeltaTime = 1.0f / 60.0f;
    install_fonts(ctx);
    ImGui::NewFrame();
    const MathFonts fonts = MathFonts::from_atlas(io.Fonts);
    for (const SelftestModel& m : setup.models) {
        if (m.registration->id != kModelId) continue;
        const std::string id(m.registration->id);
        for (const auto* entry : caps_in_order(*m.index)) {
            const CapData& cap = entry->second;
            // A formula with text but no tree is counted here and never typeset. It appears under
            // shown_as_text and does not fail the run; only a tree that cannot be typeset does.
            if (!cap.eq.empty() || cap.math) counts.formulas += 1;
            if (cap.math) {
                TypesetCheck check = can_typeset(fonts, *cap.math, 21.0f);
                if (check.ok()) counts.typeset += 1;
                else counts.failures.push_back(id + "/" + entry->first + ": " + check.error);
            }
            counts.conditions += cap.conditions.size();
            for (const json::Value& tree : cap.cond_math) {
                if (tree.is_null()) continue;
                TypesetCheck check = can_typeset(fonts, tree, 15.5f);
                if (check.ok()) counts.conditions_typeset += 1;
                else counts.failures.push_back(id + "/" + entry->first + " (condition): " + check.error);
            }
        }
    }
    ImGui::EndFrame();
    // The context owns this atlas, as CreateContext was given no shared one. The atlas must
    // therefore be forgotten while the context still exists.
    forget_fonts(io.Fonts);
    ImGui::DestroyContext(ctx);
    ImGui::SetCurrentContext(previous);
    return counts;
}

double percent(std::uint64_t count, std::uint64_t total) {
    return static_cast<double>(count) * 100.0 / static_cast<double>(total == 0 ? 1 : total);
}

}  // namespace

unsigned selftest_threads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    long n = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
    // Two threads are used when the affinity mask cannot be read.
    if (n <= 0) return 2;
    // A CPU quota of the control group lowers the count further.
    if (std::FILE* f = std::fopen("/sys/fs/cgroup/cpu.max", "r")) {
        char quota[32] = {0};
        long period = 0;
        if (std::fscanf(f, "%31s %ld", quota, &period) == 2 && std::string_view(quota) != "max" && period > 0) {
            const long q = std::atol(quota);
            // The quota is rounded up to whole CPUs: 150000 in a period of 100000 gives (150000 +
            // 99999) / 100000 = 2. It can lower n but not raise it.
            if (q > 0) n = std::min(n, std::max(1L, (q + period - 1) / period));
        }
        std::fclose(f);
    }
    return static_cast<unsigned>(std::clamp(n, 1L, 8L));
}

int run_selftest_on(const SelftestSetup& setup) {
    const timespec start = now();
    std::FILE* out = setup.out;
    print(out, "%s 1.2.0 self-test: %zu models\n", setup.title.c_str(), setup.models.size());

    const unsigned threads = setup.threads ? setup.threads : selftest_threads();
    Shared shared;
    shared.setup = &setup;
    {
        std::vector<WorkerThread> workers(threads);
        for (WorkerThread& w : workers) {
            if (!w.start([&shared] { selftest_worker(shared); })) {
                // The running workers refer to shared, so they are joined before the return.
                // Nothing tells them to stop early: they first work through the remaining models.
                for (WorkerThread& started : workers) started.join();
                std::fflush(out);
                line(setup.err, "a self-test thread starts");
                return 1;
            }
        }
    }  // joined here
    if (shared.worker_failed) {
        std::fflush(out);
        line(setup.err, "a scoped thread panicked");
        return 1;
    }
    // Rows arrive in the order the workers finish; sorting by model index makes the report follow
    // the setup's order.
    std::sort(shared.rows.begin(), shared.rows.end(),
              [](const SelftestRow& a, const SelftestRow& b) { return a.model < b.model; });

    line(out, pad_right("model", 26) + " " + pad_left("caps", 5) + " " + pad_left("solved", 7) + " " +
                  pad_left("figures", 8) + " " + pad_left("explain", 8) + " " + pad_left("ms", 9));
    std::uint64_t caps = 0, solved = 0, figures = 0, with_figures = 0, explained = 0;
    std::vector<std::string> not_answered, crashed, not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    for (const SelftestRow& row : shared.rows) {
        const std::string id(setup.models[row.model].registration->id);
        line(out, pad_right(id, 26) + " " + pad_left(std::to_string(row.caps), 5) + " " +
                      pad_left(std::to_string(row.solved), 7) + " " + pad_left(std::to_string(row.figures), 8) + " " +
                      pad_left(std::to_string(row.explained), 8) + " " + pad_left(fixed(row.ms, 0), 9));
        caps += row.caps;
        solved += row.solved;
        figures += row.figures;
        with_figures += row.caps_with_figures;
        explained += row.explained;
        not_answered.insert(not_answered.end(), row.not_answered.begin(), row.not_answered.end());
        crashed.insert(crashed.end(), row.crashed.begin(), row.crashed.end());
        not_drawn.insert(not_drawn.end(), row.figures_not_drawn.begin(), row.figures_not_drawn.end());
        if (row.slowest_ms > slowest_ms) {
            slowest_ms = row.slowest_ms;
            slowest = row.slowest;
        }
    }
    // Only the first 40 entries are printed, while the summary gives the full count. Crashes are
    // listed without a limit.
    for (std::size_t i = 0; i < not_answered.size() && i < 40; ++i) line(out, "  not answered: " + not_answered[i]);
    for (const std::string& c : crashed) line(out, "  crashed: " + c);
    for (std::size_t i = 0; i < not_drawn.size() && i < 40; ++i) line(out, "  figure not drawn: " + not_drawn[i]);
    // A model index that did not read leaves its pages bare: say why, and fail.
    bool index_failed = false;
    for (const SelftestModel& m : setup.models) {
        if (!m.index_error) continue;
        index_failed = true;
        line(out, "  model index not read: " + std::string(m.registration->id) + ": " + *m.index_error);
    }

    const AskCounts ask = ask_examples(setup);
    line(out, "ASK example_questions=" + std::to_string(ask.questions) + " read_as_own_capability=" +
                  std::to_string(ask.own) + " (" + fixed(percent(ask.own, ask.questions), 1) + "%) own_in_top6=" +
                  std::to_string(ask.top6) + " (" + fixed(percent(ask.top6, ask.questions), 1) + "%)");

    const MathCounts math = typeset_formulas(setup);
    for (std::size_t i = 0; i < math.failures.size() && i < 20; ++i) line(out, "  formula not typeset: " + math.failures[i]);
    line(out, "MATH formulas=" + std::to_string(math.formulas) + " typeset=" + std::to_string(math.typeset) + " (" +
                  fixed(percent(math.typeset, math.formulas), 2) + "%) shown_as_text=" +
                  std::to_string(math.formulas - math.typeset) + " conditions=" + std::to_string(math.conditions) +
                  " conditions_with_typeset_math=" + std::to_string(math.conditions_typeset) +
                  " failed=" + std::to_string(math.failures.size()));

    // Unanswered capabilities fail the run through solved == caps. The ASK figures are for
    // information only and do not count.
    const bool pass = solved == caps && crashed.empty() && not_drawn.empty() && math.failures.empty() && !index_failed;
    const double total = seconds_since(start);
    line(out, "SUMMARY models=" + std::to_string(setup.models.size()) + " capabilities=" + std::to_string(caps) +
                  " solved=" + std::to_string(solved) + " not_answered=" + std::to_string(not_answered.size()) +
                  " crashed=" + std::to_string(crashed.size()) + " figures=" + std::to_string(figures) +
                  " (capabilities with figures " + std::to_string(with_figures) + ") figures_not_drawn=" +
                  std::to_string(not_drawn.size()) + " explained=" + std::to_string(explained) + " slowest=" +
                  fixed(slowest_ms, 0) + "ms (" + slowest + ") total=" + fixed(total, 1) + "s threads=" +
                  std::to_string(threads) + " => " + (pass ? "PASS" : "FAIL"));
    std::fflush(out);
    return pass ? 0 : 1;
}

int run_selftest() {
    SelftestSetup setup;
    setup.title = window_title();
    for (const stats::ModelRegistration& reg : stats::model_registrations()) {
        SelftestModel m;
        // Only the address is kept, so the registration must outlive the run; the same goes for
        // the catalogue below.
        m.registration = &reg;
        m.index = load_model_index(reg.id);
        m.index_error = model_index_error(reg.id);
        setup.models.push_back(m);
    }
    setup.catalogue = &load_catalogue();
    setup.route = [](std::string_view q) { return route_question(q); };
    // Setting the variable is enough, even to an empty value.
    setup.verbose = std::getenv("QOVARN_SELFTEST_VERBOSE") != nullptr;
    return run_selftest_on(setup);
}

}  // namespace qv::desktop
