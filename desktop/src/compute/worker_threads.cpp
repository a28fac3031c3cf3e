/*
 * Runs computing and figure drawing on detached threads and hands the results back as messages. A
 * compute job is answered, drawn if solved, and sent with its request number and theme; exceptions
 * along the way become an INTERNAL_ERROR outcome. Each result is sent before the repaint is
 * requested, so the message is already queued when the window wakes.
 */
#include "compute/worker_threads.h"

#include <exception>
#include <utility>

#include "stats_model/registration.h"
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

void compute_thread(ComputeJob job) {
    ComputeDone done;
    try {
        ComputeResult result = compute_answer(*job.model, compute_request(job.form));
        // Must follow compute_answer on this same thread, since the figures reuse the thread's
        // last answer, and must come before request_text is moved out below.
        if (result.outcome.solved) done.figures = draw_figures(job.model->accessor, result.request_text, job.dark, 2.0f);
        done.outcome = std::move(result.outcome);
        done.request_text = std::move(result.request_text);
        done.request_number = job.request_number;
        done.dark = job.dark;
    } catch (const std::exception& e) {
        // Replaces done as a whole, so figures or texts filled in before the throw are not sent
        // with the error.
        done = not_computed(job, std::string("internal error: ") + e.what());
    } catch (...) {
        done = not_computed(job, "internal error");
    }
    job.results.send(WorkerMessage(std::move(done)));  // a closed channel drops it
    job.repaint.request();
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
        // Also set when drawing failed, which clears the image of the former theme instead of
        // leaving it in place.
        fig.image = std::move(image);
    }
    job.results.send(WorkerMessage(FiguresRedrawn{std::move(job.figures), job.request_number, job.dark}));
    job.repaint.request();
}

void warmup_thread() {
    try {
        stats::ensure_statistics_model();
        (void)search_capabilities(stats::statistics_model(), "energy", 1);
    } catch (...) {
        // the first search builds the index instead
    }
}

bool start_compute_worker(ComputeJob job) {
    // Keep what the failure message needs: the job itself moves into the thread.
    Sender<WorkerMessage> results = job.results;
    RepaintHandle repaint = job.repaint;
    ComputeDone failed = not_computed(job, kWorkerNotStarted);
    // Once the thread has started, compute_thread does the sending; the lines below run only when
    // it has not, so the job is not answered twice.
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
