// The per-thread last-answer cell: the compute step leaves its solved answer
// here under the request's cache key, and the figure step of the same
// request, on the same thread, reuses it instead of solving again.
#pragma once

#include <cstdint>
#include <string>

#include "json/json.h"
#include "model/answer.h"

namespace qv {

struct LastAnswer {
    std::string key;     // figure_cache_key of the request
    Answer answer;       // outcome SOLVED
    uint64_t steps = 0;  // runtime steps the solve took
};

// Replaces the calling thread's entry (the earlier one is released).
void last_answer_store(LastAnswer entry);
// Empties the calling thread's entry.
void last_answer_clear() noexcept;
// The calling thread's entry, or null. Valid until the next store or clear
// on this thread.
const LastAnswer* last_answer_peek() noexcept;

// The compact JSON text of [request "key", request "inputs", request
// "target"], each as parsed and null when missing; the empty text if it
// cannot be written.
std::string figure_cache_key(const json::Value& request);

}  // namespace qv
