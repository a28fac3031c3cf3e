// Numbers that tell the scene an exercise is set in rather than a value.
#pragma once

#include <cstddef>

namespace qv::reader {

struct ReadState;

// "a call centre with 35 staff", "12 miles from the nearest town", "it costs
// £1 a go": the size of a body or place, the distance to a place and the price
// of taking part tell the scene; the caller asks only once every value the
// capability needs is placed, so that such a number can be no needed value.
bool tells_the_scene(const ReadState& s, std::size_t i);

// "£0.40 each", "costs 50p to play", "tickets cost £12 each": a price of
// taking part, which counts nothing.
bool said_as_a_price(const ReadState& s, std::size_t i);

}  // namespace qv::reader
