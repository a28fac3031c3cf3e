#include "bridge/worker_threads.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "stats_model/registration.h"
#include "raster/rasterize.h"
#include "search/scored_search.h"
#include "shell/workers.h"

namespace qv::desktop {

namespace {

ComputeDone not_computed(const ComputeJob& job, std::string message) {
    ComputeDone done;
    done.outcome.outcome = "INTERNAL_ERROR";
    done.outcome.message = std::move(message);
    done.request_number = job.request_number;
    done.dark = job.dark;
    return done;
}

}  // namespace

namespace {

// The page's answer with its figures; throws what the computation throws.
ComputeDone compute_done(const ModelRegistration& model, const CapabilityForm& form, bool dark) {
    ComputeDone done;
    ComputeResult result = compute_answer(model, compute_request(form));
    if (result.outcome.solved) done.figures = draw_figures(model.accessor, result.request_text, dark, 2.0f);
    done.outcome = std::move(result.outcome);
    done.request_text = std::move(result.request_text);
    done.dark = dark;
    return done;
}

// The answer of the page the program opens on, computed while the window
// opens; the page's first compute of the same request in the same theme
// takes it instead of computing it again. Taken once.
struct EarlyAnswer {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool started = false;
    bool running = false;
    bool taken = false;
    const ModelRegistration* model = nullptr;
    std::string request;  // the request as the compute writes it
    bool dark = false;
    std::optional<ComputeDone> done;  // none when it failed
};

EarlyAnswer& early_answer() {
    static auto* e = new EarlyAnswer;  // never destroyed: a worker may outlive main
    return *e;
}

std::string request_key(const CapabilityForm& form) { return write_compute_request(compute_request(form)).text; }

// Waits for the early answer when it is for this job, and takes it.
std::optional<ComputeDone> take_early_answer(const ComputeJob& job) {
    EarlyAnswer& e = early_answer();
    std::unique_lock<std::mutex> lock(e.mutex);
    if (!e.started || e.taken || e.model != job.model || e.dark != job.dark) return std::nullopt;
    lock.unlock();
    std::string key = request_key(job.form);
    lock.lock();
    if (e.taken || key != e.request) return std::nullopt;
    e.done_cv.wait(lock, [&] { return !e.running; });
    e.taken = true;
    return std::exchange(e.done, std::nullopt);
}

}  // namespace

void compute_thread(ComputeJob job) {
    ComputeDone done;
    try {
        if (std::optional<ComputeDone> early = take_early_answer(job))
            done = std::move(*early);
        else
            done = compute_done(*job.model, job.form, job.dark);
        done.request_number = job.request_number;
    } catch (const std::bad_alloc&) {
        done = not_computed(job, "there is not enough memory for this computation");
    } catch (const std::exception& e) {
        done = not_computed(job, std::string("internal error: ") + e.what());
    } catch (...) {
        done = not_computed(job, "internal error");
    }
    job.results.send(WorkerMessage(std::move(done)));  // a closed channel drops it
    job.repaint.request();
}

bool early_answer_waiting() {
    EarlyAnswer& e = early_answer();
    std::lock_guard<std::mutex> lock(e.mutex);
    return e.started && !e.taken;
}

void compute_early_answer(const ModelRegistration& model, const CapabilityForm& form, bool dark) {
    EarlyAnswer& e = early_answer();
    std::string key;
    try {
        key = request_key(form);
    } catch (...) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        if (e.started) return;
        e.started = true;
        e.running = true;
        e.model = &model;
        e.request = std::move(key);
        e.dark = dark;
    }
    std::optional<ComputeDone> done;
    try {
        done = compute_done(model, form, dark);
    } catch (...) {
        // the page computes it again and reports what went wrong
    }
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        e.done = std::move(done);
        e.running = false;
    }
    e.done_cv.notify_all();
}

void redraw_figures_thread(RedrawJob job) {
    for (FigureImage& fig : job.figures) {
        std::shared_ptr<const Raster> image;
        try {
            if (auto raster = rasterize_svg(fig.svg, job.dark, 2.0f))
                image = std::make_shared<const Raster>(std::move(*raster));
        } catch (...) {
            // a figure that cannot be drawn keeps its texts and has no image
        }
        fig.image = std::move(image);
    }
    job.results.send(WorkerMessage(FiguresRedrawn{std::move(job.figures), job.request_number, job.dark}));
    job.repaint.request();
}

void warmup_thread() {
    (void)load_svg_renderer();  // for the first figure
    try {
        stats::ensure_statistics_model();
        (void)search_capabilities(stats::statistics_model(), "energy", 1);
    } catch (...) {
        // the first search builds the index instead
    }
}

void warm_figure_drawing() {
    try {
        stats::ensure_statistics_model();
        // The renderer's first text sets up its font database and layout
        // caches; a few words in each family of the figures take that off the
        // first answer's road.
        (void)rasterize_svg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" font-family=\"system-ui, "
            "sans-serif\" font-size=\"12\"><path d=\"M0 0h4v4z\" fill=\"#888\"/><text x=\"1\" y=\"12\">x 1</text>"
            "<text x=\"1\" y=\"12\" font-weight=\"600\">y 2</text><text x=\"1\" y=\"12\" "
            "font-family=\"ui-monospace,Menlo,Consolas,monospace\">z 3</text></svg>",
            false, 2.0f);
    } catch (...) {
        // the first answer sets the renderer up instead
    }
}

bool start_compute_worker(ComputeJob job) {
    // Keep what the failure message needs: the job itself moves into the thread.
    Sender<WorkerMessage> results = job.results;
    RepaintHandle repaint = job.repaint;
    ComputeDone failed = not_computed(job, kWorkerNotStarted);
    if (spawn_detached([job = std::move(job)]() mutable { compute_thread(std::move(job)); })) return true;
    results.send(WorkerMessage(std::move(failed)));
    repaint.request();
    return false;
}

bool start_redraw_worker(RedrawJob job) {
    return spawn_detached([job = std::move(job)]() mutable { redraw_figures_thread(std::move(job)); });
}

bool start_warmup_worker() { return spawn_detached([] { warmup_thread(); }); }

}  // namespace qv::desktop
