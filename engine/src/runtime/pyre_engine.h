// Internal to the re module: one engine match and the enumeration of
// successive matches, shared by search, split and sub.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/iter.h"
#include "runtime/pyre.h"

namespace qv {

namespace detail {

struct MatchOutcome {
    enum Kind { Matched, NoMatch, Failed } kind;
    std::string message;  // the engine's, when Failed
};

// The leftmost match from byte `start` with PCRE2 match options; fills one
// span per group (group 0 first).
MatchOutcome engine_match(const CompiledPattern& p, std::string_view subject, size_t start, uint32_t options,
                          std::vector<GroupSpan>& spans);

// Every non-overlapping match from left to right, Python's way: after an
// empty match the next one may not be empty at the same place. `on_match`
// returns false to stop. An engine failure is re.error.
PyStatus for_each_match(const CompiledPattern& p, std::string_view subject,
                        const std::function<bool(const std::vector<GroupSpan>&)>& on_match);

}  // namespace detail
}  // namespace qv
