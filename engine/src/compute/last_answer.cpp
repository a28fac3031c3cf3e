// The per-thread last-answer cell.
#include "compute/last_answer.h"

#include <optional>

namespace qv {

namespace {
// Empty until the thread's first store. Being thread_local it needs no lock, and no thread sees
// another's answer.
thread_local std::optional<LastAnswer> tls_last_answer;
}  // namespace

void last_answer_store(LastAnswer entry) { tls_last_answer = std::move(entry); }

void last_answer_clear() noexcept { tls_last_answer.reset(); }

const LastAnswer* last_answer_peek() noexcept { return tls_last_answer ? &*tls_last_answer : nullptr; }

std::string figure_cache_key(const json::Value& request) {
    // An array fixes the order of the three parts, so their order in the request does not matter.
    json::Value key = json::Value::array();
    key.reserve(3);
    key.push_back(request.get("key"));
    key.push_back(request.get("inputs"));
    key.push_back(request.get("target"));
    return json::write(key);
}

}  // namespace qv
