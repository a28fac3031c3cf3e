// Worker threads and their messages: a compute worker per Compute press, a
// redraw worker per theme switch while figures are shown, and one warm-up
// worker at start-up. Each of the first two sends one WorkerMessage on the
// application's result channel and then asks for a repaint.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "bridge/compute_bridge.h"
#include "bridge/figure_bridge.h"
#include "bridge/form.h"
#include "shell/channel.h"
#include "shell/window.h"

namespace qv::desktop {

struct ComputeDone {
    ComputeOutcome outcome;
    std::string request_text;
    std::vector<FigureImage> figures;  // empty unless solved
    std::uint64_t request_number = 0;
    bool dark = false;
};

struct FiguresRedrawn {
    std::vector<FigureImage> images;
    std::uint64_t request_number = 0;
    bool dark = false;
};

using WorkerMessage = std::variant<ComputeDone, FiguresRedrawn>;

struct ComputeJob {
    Sender<WorkerMessage> results;
    CapabilityForm form;
    const ModelRegistration* model = nullptr;
    RepaintHandle repaint;
    std::uint64_t request_number = 0;
    bool dark = false;
};

struct RedrawJob {
    Sender<WorkerMessage> results;
    std::vector<FigureImage> figures;
    RepaintHandle repaint;
    std::uint64_t request_number = 0;
    bool dark = false;
};

// The message of the INTERNAL_ERROR outcome sent when a compute worker
// cannot be started.
inline constexpr const char* kWorkerNotStarted =
    "The computation could not start: the system gave no thread for it. Try again.";

// Worker bodies (run on the calling thread; the start_ functions below run
// them on new detached 64 MiB threads).
void compute_thread(ComputeJob job);
void redraw_figures_thread(RedrawJob job);
void warmup_thread();
// Computes, on the calling thread, the answer of the page the program opens
// on (the same job the page's first compute does, in the theme it will
// show). That compute, when it asks for the same request in the same
// theme, waits for this one and takes its answer rather than computing
// again. Only the first call counts.
void compute_early_answer(const ModelRegistration& model, const CapabilityForm& form, bool dark);
// Whether an early answer was computed (or is being computed) and no page
// has taken it yet.
bool early_answer_waiting();
// Loads the model and sets the figure renderer up (fonts, layout), so that
// the first answer's figures are drawn without that wait.
void warm_figure_drawing();

// Starts a compute worker. When no thread can be started, a ComputeDone
// with the outcome INTERNAL_ERROR and kWorkerNotStarted is sent at once (followed by
// a repaint), so the page never waits for ever; returns false then.
bool start_compute_worker(ComputeJob job);
// Starts a redraw worker; false (nothing sent) when it cannot start.
bool start_redraw_worker(RedrawJob job);
// Starts the warm-up worker; false when it cannot start.
bool start_warmup_worker();

}  // namespace qv::desktop
