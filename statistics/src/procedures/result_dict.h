// The result Dict of a compute body: output symbols as Str keys, in the
// order the model entry lists the outputs.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/value.h"

namespace qv::stats {

inline PyValue result_dict(std::initializer_list<std::pair<std::string_view, PyValue>> pairs) {
    std::vector<std::pair<PyValue, PyValue>> items;
    items.reserve(pairs.size());
    for (const auto& [key, value] : pairs) items.emplace_back(make_str(key), value);
    return make_dict(std::move(items));
}

}  // namespace qv::stats
