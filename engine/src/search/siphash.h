// SipHash-1-3 (one compression round, three finalization rounds), the keyed
// 64-bit hash CPython uses for str and bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

uint64_t siphash13(uint64_t k0, uint64_t k1, std::string_view data) noexcept;

}  // namespace qv
