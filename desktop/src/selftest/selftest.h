// The self-test: computes every capability of the catalogue with its worked
// example (form, compute, explanation, figures), reads every worked example
// question, typesets every formula and condition, prints the report on
// standard output and gives the process status (0 PASS, 1 FAIL).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/model_index.h"
#include "stats_model/registration.h"
#include "lookup/question_routing.h"

namespace qv::desktop {

// The result of one model: one row of the report's table.
struct SelftestRow {
    std::uint64_t model = 0;
    std::vector<std::string> not_answered;
    std::vector<std::string> crashed;
    std::vector<std::string> figures_not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    std::uint64_t caps = 0;
    std::uint64_t solved = 0;
    std::uint64_t figures = 0;
    std::uint64_t caps_with_figures = 0;
    std::uint64_t explained = 0;
    double ms = 0.0;
};

// The shipped run: the registered models, the embedded catalogue and model
// indexes, the question router; prints to stdout (stderr for verbose lines).
// The report starts with the window title.
int run_selftest();

// What one run works on; run_selftest fills it with the shipped parts.
struct SelftestModel {
    const stats::ModelRegistration* registration = nullptr;
    const ModelIndex* index = nullptr;     // never null
    std::optional<std::string> index_error;  // the index did not read: the run fails
};
struct SelftestSetup {
    std::string title;  // the window title
    std::vector<SelftestModel> models;
    const Catalogue* catalogue = nullptr;
    std::function<AskResult(std::string_view)> route;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    bool verbose = false;
    unsigned threads = 0;  // 0: from the processors available
};
int run_selftest_on(const SelftestSetup& setup);

// Processors available to the process (quotas included), 1..8; 2 when unknown.
unsigned selftest_threads();

}  // namespace qv::desktop
