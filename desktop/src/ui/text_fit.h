// Where a text may break across lines, how a name too long for its place is
// shortened, and how a long list of numbers in running text is cut down.
// Pure text functions: the width of a piece of text comes from the caller.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::desktop {

// The drawn width of a piece of text.
using TextWidth = std::function<float(std::string_view)>;

// The lines of `text` laid out within `width`. A line breaks at a blank (the
// blanks at the break are dropped) or where the text holds a line break, and
// never between a number and what belongs to it: its sign, decimal point,
// exponent and a unit written after it ("886.227 h", "12 %"). A word wider
// than a whole line is cut as a last resort, at the last place that fits and
// is not inside a number when there is one.
std::vector<std::string_view> wrap_lines(std::string_view text, float width, const TextWidth& measure);

// The bytes of `word` that go on a line with `room` left: the longest
// beginning that fits, cut outside its numbers where it can be, and at least
// one character.
std::size_t word_cut(std::string_view word, float room, const TextWidth& measure);

// `text` when it fits `width`; else its longest beginning that fits with "…"
// after it, ending at the end of a word and before any parenthesis left open
// (a single word too long for the place is cut between letters).
std::string fit_with_ellipsis(std::string_view text, float width, const TextWidth& measure);

// Running text with every list of more than `keep` + 3 numbers ("12.1, 11.8,
// 12.4, ...") cut to its first `keep` numbers and a count:
// "12.1, 11.8, 12.4, ... (1,000 values)". Brackets around a list stay.
std::string shorten_number_lists(std::string_view text, std::size_t keep = 3);

}  // namespace qv::desktop
