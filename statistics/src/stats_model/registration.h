// The statistics model: built once per process from the embedded model data,
// with the statistics native solver installed, and read-only afterwards.
//
// The desktop reaches it through the registration record, which names the
// model, gives its accessor and carries the text of its model index.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/pack.h"

namespace qv::stats {

struct ModelRegistration {
    std::string_view id;           // "statistics"
    const Model& (*accessor)();    // statistics_model
    std::string_view index;        // the model index document (JSON text)
};

// The record of the installed model, and the list of every registered model
// (this application carries one).
const ModelRegistration& statistics_registration() noexcept;
std::span<const ModelRegistration> model_registrations() noexcept;

// Builds the model unless it is built; returns when it is built. The first
// caller builds it; callers arriving meanwhile wait. A model data document
// that does not load stops the program ("the bundled model data is valid: ...").
void ensure_statistics_model();

// ensure_statistics_model, then the one instance. Any thread, any number of times.
const Model& statistics_model();

// The one-time build run by the guard: load_pack of the embedded document,
// then the native solver. Not for other callers.
void load_statistics_model(std::optional<Model>& storage);

// The embedded documents.
std::string_view model_data_text() noexcept;
std::string_view model_index_text() noexcept;

// How many times the model data was loaded in this process (0 or 1).
uint64_t statistics_model_load_count() noexcept;

}  // namespace qv::stats
