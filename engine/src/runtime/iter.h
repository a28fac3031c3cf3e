// Indexing, slicing, lengths and iteration of runtime values.
//
// Positions and lengths seen by scripts count items, and for texts code
// points, never bytes. Every read of a shared List, Dict or Set either touches
// one item or works on a snapshot, so no access can fail because another one
// on the same container is under way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/value.h"

namespace qv {

// A value of type T or a PyError (kept as a name for Expected of value.h).
template <class T>
using PyOr = Expected<T>;

// Success without a value, or an error.
using PyStatus = PyOr<std::monostate>;
inline PyStatus py_ok() { return std::monostate{}; }

using ItemsResult = PyOr<std::vector<PyValue>>;

// The script iterator. A List is walked live (items appended during the loop
// are visited); every other iterable is walked over a snapshot of its items.
class PyIter {
public:
    PyIter() = default;
    static PyIter live(PyValue list) noexcept;
    static PyIter owned(std::vector<PyValue> items) noexcept;
    bool is_live() const noexcept { return live_; }

private:
    friend OptValue iter_next(PyIter& it);
    PyValue list_;              // live form: the List
    std::vector<PyValue> items_;  // owned form: the remaining items
    size_t pos_ = 0;
    bool live_ = false;
};

// x[i]
PyResult getitem(const PyValue& x, const PyValue& i);
// x[i] = v; v is taken over (released on failure, container unchanged).
PyStatus setitem(const PyValue& x, const PyValue& i, PyValue v);
// x[start:stop]; no step.
PyResult getslice(const PyValue& x, std::optional<int64_t> start, std::optional<int64_t> stop);
// len(x) as an Int.
PyResult builtin_len(const PyValue& x);

// The items of an iterable as a new vector: a List, Tuple or Set its items, a
// Dict its keys, a Str one-character Strs; anything else Type "object is not iterable".
ItemsResult iter_items(const PyValue& x);
// The same items without copying a List's or Tuple's: those are read in
// place, anything else is copied into `owned`, which the result then points to.
PyOr<const std::vector<PyValue>*> items_in_place(const PyValue& x, std::vector<PyValue>& owned);

PyOr<PyIter> make_iter(const PyValue& x);
// The next item, or nothing at the end.
OptValue iter_next(PyIter& it);

// Decodes the character of `text` at byte offset `pos` as a one-character Str
// and moves `pos` past it; nothing at the end of the text.
OptValue next_char_value(std::string_view text, size_t& pos);

// Number of code points of UTF-8 text (bytes that are not continuation bytes).
size_t utf8_length(std::string_view text) noexcept;

// The sequence index rule shared by getitem and setitem: a Bool or Int index,
// one wrap of a negative index by `n`, then a bounds check.
PyOr<size_t> sequence_index(const PyValue& i, size_t n);

}  // namespace qv
