/*
 * Builds one process-wide model from byte arrays linked into the program and hands it out by
 * reference. The first call of statistics_model runs the load under a once-guard: the text is
 * parsed, the model is put in its storage, and the solver and other-subject hooks are attached; a
 * parse failure aborts the process. The registration record holds the accessor as a function
 * pointer beside the index text, so listing the models does not trigger the build.
 */
#include "stats_model/registration.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "stats_model/dispatch.h"
#include "stats_model/everyday_odds.h"

// The documents assembled from data/ at build time and linked in by qv_embed.
extern "C" {
extern const unsigned char qv_stats_model_data[];
extern const uint64_t qv_stats_model_data_size;
extern const unsigned char qv_stats_model_index[];
extern const uint64_t qv_stats_model_index_size;
}

namespace qv::stats {

namespace {

std::atomic<bool> g_built{false};
std::once_flag g_once;
std::atomic<uint64_t> g_loads{0};

// Never destroyed: workers may still read the model while the process ends.
std::optional<Model>& model_storage() {
    static std::optional<Model>* storage = new std::optional<Model>();
    return *storage;
}

[[noreturn]] void fatal(const std::string& text) {
    std::string line = text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::abort();
}

}  // namespace

std::string_view model_data_text() noexcept {
    return {reinterpret_cast<const char*>(qv_stats_model_data), static_cast<size_t>(qv_stats_model_data_size)};
}

std::string_view model_index_text() noexcept {
    return {reinterpret_cast<const char*>(qv_stats_model_index), static_cast<size_t>(qv_stats_model_index_size)};
}

void load_statistics_model(std::optional<Model>& storage) {
    g_loads.fetch_add(1, std::memory_order_relaxed);
    TextResult<Model> loaded = load_pack(model_data_text());
    if (!loaded.ok()) fatal("the bundled model data is valid: \"" + loaded.error() + "\"");
    storage.emplace(loaded.take());
    // The hooks are set after emplace, which replaces the whole Model and would discard earlier
    // ones.
    storage->native = &dispatch_procedure;
    storage->other_subject = &sounds_like_another_subject;
}

void ensure_statistics_model() {
    // The acquire pairs with the release store below: a thread that reads true also sees the
    // finished model and its hooks, and skips call_once.
    if (g_built.load(std::memory_order_acquire)) return;
    std::call_once(g_once, [] {
        load_statistics_model(model_storage());
        g_built.store(true, std::memory_order_release);
    });
}

const Model& statistics_model() {
    ensure_statistics_model();
    return *model_storage();
}

uint64_t statistics_model_load_count() noexcept { return g_loads.load(std::memory_order_relaxed); }

const ModelRegistration& statistics_registration() noexcept {
    static const ModelRegistration record{"statistics", &statistics_model, model_index_text()};
    return record;
}

std::span<const ModelRegistration> model_registrations() noexcept {
    return std::span<const ModelRegistration>(&statistics_registration(), 1);
}

}  // namespace qv::stats
