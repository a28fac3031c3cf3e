// Indexing, slicing, lengths and the script iterator.
#include "runtime/iter.h"

#include <algorithm>

#include "runtime/compare.h"
#include "runtime/pyre.h"
#include "runtime/text.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Byte offset of the character at position `index` (which must exist).
size_t char_offset(std::string_view s, size_t index) noexcept { return utf8::offset_of(s, index); }

// Byte offset just past the character that starts at pos.
size_t char_end(std::string_view s, size_t pos) noexcept {
    // pos is a by-value copy that the decoder advances, so the caller's offset stays put; the
    // decoded character itself is not needed.
    utf8::next(s, pos);
    return pos;
}

PyError not_iterable() { return type_error("object is not iterable"); }

}  // namespace

size_t utf8_length(std::string_view text) noexcept { return utf8::count(text); }

// pos is the caller's cursor and must stand at the start of a character. At the end of the text it
// is left unchanged, which is how the loop in iter_items stops.
OptValue next_char_value(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const size_t end = char_end(text, pos);
    PyValue v = make_str(text.substr(pos, end - pos));
    pos = end;
    return v;
}

// For n = 3, index -1 becomes 2, while -4 becomes -1 and fails like 3 does. With n = 0 no index
// passes.
PyOr<size_t> sequence_index(const PyValue& i, size_t n) {
    int64_t k;
    switch (i.tag()) {
        case Tag::Bool: k = i.as_bool() ? 1 : 0; break;
        case Tag::Int: k = i.as_int(); break;
        // Reported as unsupported rather than as out of range, because the value is never compared
        // with the length.
        case Tag::BigInt: return unsupported("an integer beyond 64 bits");
        default: return type_error("an integer is required");
    }
    const int64_t len = static_cast<int64_t>(n);
    // This cannot overflow, as k is negative and len is not.
    if (k < 0) k += len;
    if (k < 0 || k >= len) return index_error();
    return static_cast<size_t>(k);
}

// ---- x[i] ----

PyResult getitem(const PyValue& x, const PyValue& i) {
    switch (x.tag()) {
        case Tag::Str: {
            const std::string& s = x.as_str();
            // The index counts code points, so the whole text is counted before the character is
            // looked up; `at` below is a byte offset.
            PyOr<size_t> k = sequence_index(i, utf8_length(s));
            if (!k.ok()) return std::move(k.error());
            const size_t at = char_offset(s, k.value());
            return make_str(std::string_view(s).substr(at, char_end(s, at) - at));
        }
        case Tag::List:
        case Tag::Tuple: {
            const std::vector<PyValue>& items = x.tag() == Tag::List ? x.list_items() : x.tuple_items();
            PyOr<size_t> k = sequence_index(i, items.size());
            if (!k.ok()) return std::move(k.error());
            return items[k.value()];
        }
        case Tag::Dict:
            // Keys are compared one by one in stored order, so a lookup takes time in proportion
            // to the size of the dict.
            for (const auto& kv : x.dict_items()) {
                if (values_equal(kv.first, i)) return kv.second;
            }
            return key_error(repr(i));
        case Tag::Match: return match_group(match_of(x), i);
        default: return type_error("object is not subscriptable");
    }
}

// ---- x[i] = v ----

PyStatus setitem(const PyValue& x, const PyValue& i, PyValue v) {
    switch (x.tag()) {
        case Tag::List: {
            std::vector<PyValue>& items = x.list_items();
            // The index is checked before anything is moved, so a failing call leaves the list as
            // it was.
            PyOr<size_t> k = sequence_index(i, items.size());
            if (!k.ok()) return std::move(k.error());
            // Move the old item out before it is released, so that whatever
            // its release frees never sees a half-written slot.
            PyValue old = std::move(items[k.value()]);
            // `old` is destroyed on return, when the slot already holds its new value.
            items[k.value()] = std::move(v);
            return py_ok();
        }
        case Tag::Dict: {
            // Equality runs no script code, so the keys can be compared in
            // place; the write follows the scan.
            std::vector<std::pair<PyValue, PyValue>>& pairs = x.dict_items();
            for (auto& kv : pairs) {
                if (values_equal(kv.first, i)) {
                    // Only the value changes: the key first stored and its position in the dict
                    // stay.
                    PyValue old = std::move(kv.second);
                    kv.second = std::move(v);
                    return py_ok();
                }
            }
            // A new key goes to the end, which keeps insertion order. The vector may reallocate
            // here, so references into the pairs must not be held across this call.
            pairs.emplace_back(i, std::move(v));
            return py_ok();
        }
        default: return type_error("object does not support item assignment");
    }
}

// ---- x[a:b] ----

namespace {

// Clamps Python-style slice bounds to 0 ..= n.
std::pair<size_t, size_t> slice_bounds(size_t n, std::optional<int64_t> start, std::optional<int64_t> stop) noexcept {
    // For n = 5, a start of -2 gives 3 and a start of -9 gives -4, clamped to 0. A missing bound
    // means that end of the sequence.
    const int64_t len = static_cast<int64_t>(n);
    int64_t s = 0, e = len;
    if (start) {
        s = *start;
        if (s < 0) s += len;
        s = std::clamp<int64_t>(s, 0, len);
    }
    if (stop) {
        e = *stop;
        if (e < 0) e += len;
        e = std::clamp<int64_t>(e, 0, len);
    }
    // Empty and reversed ranges become one form, so callers can test a == b and compute b - a
    // without wrapping.
    if (s >= e) return {0, 0};
    return {static_cast<size_t>(s), static_cast<size_t>(e)};
}

}  // namespace

PyResult getslice(const PyValue& x, std::optional<int64_t> start, std::optional<int64_t> stop) {
    switch (x.tag()) {
        case Tag::Str: {
            const std::string& s = x.as_str();
            auto [a, b] = slice_bounds(utf8_length(s), start, stop);
            if (a == b) return make_str("");
            const size_t from = char_offset(s, a);
            // The second search starts at `from`, so it covers only the slice's b - a characters
            // and its result is relative to `from`. The index may equal the number of characters
            // left when the slice runs to the end.
            const size_t to = from + char_offset(std::string_view(s).substr(from), b - a);
            return make_str(std::string_view(s).substr(from, to - from));
        }
        case Tag::List:
        case Tag::Tuple: {
            const std::vector<PyValue>& items = x.tag() == Tag::List ? x.list_items() : x.tuple_items();
            auto [a, b] = slice_bounds(items.size(), start, stop);
            // The items are copied, so the source container keeps its own.
            std::vector<PyValue> part(items.begin() + static_cast<ptrdiff_t>(a), items.begin() + static_cast<ptrdiff_t>(b));
            return x.tag() == Tag::List ? make_list(std::move(part)) : make_tuple(std::move(part));
        }
        default: {
            // Other iterables are sliced through their items and give a List: a Dict yields a List
            // of keys. Values that cannot be iterated return the error of iter_items.
            ItemsResult items = iter_items(x);
            if (!items.ok()) return std::move(items.error());
            std::vector<PyValue>& all = items.value();
            auto [a, b] = slice_bounds(all.size(), start, stop);
            // `all` is a private copy, so its items can be moved out instead of copied again.
            std::vector<PyValue> part(std::make_move_iterator(all.begin() + static_cast<ptrdiff_t>(a)),
                                      std::make_move_iterator(all.begin() + static_cast<ptrdiff_t>(b)));
            return make_list(std::move(part));
        }
    }
}

// ---- len(x) ----

PyResult builtin_len(const PyValue& x) {
    // Left unset because the default case returns before n is read.
    size_t n;
    switch (x.tag()) {
        case Tag::Str: n = utf8_length(x.as_str()); break;
        case Tag::List: n = x.list_items().size(); break;
        case Tag::Tuple: n = x.tuple_items().size(); break;
        case Tag::Dict: n = x.dict_items().size(); break;
        case Tag::Set: n = x.set_items().size(); break;
        default: return type_error("object has no len()");
    }
    return PyValue::integer(static_cast<int64_t>(n));
}

// ---- Iteration ----

ItemsResult iter_items(const PyValue& x) {
    switch (x.tag()) {
        case Tag::Str: {
            const std::string& s = x.as_str();
            std::vector<PyValue> out;
            // The byte count is an upper limit on the number of characters, so the loop does not
            // reallocate; it is exact for ASCII text.
            out.reserve(s.size());
            size_t pos = 0;
            while (OptValue c = next_char_value(s, pos)) out.push_back(std::move(*c));
            return out;
        }
        // Copying the vector makes a snapshot: later additions to or removals from the list do not
        // reach the caller.
        case Tag::List: return std::vector<PyValue>(x.list_items());
        case Tag::Tuple: return std::vector<PyValue>(x.tuple_items());
        case Tag::Set: return std::vector<PyValue>(x.set_items());
        case Tag::Dict: {
            const auto& pairs = x.dict_items();
            std::vector<PyValue> keys;
            keys.reserve(pairs.size());
            for (const auto& kv : pairs) keys.push_back(kv.first);
            return keys;
        }
        default: return not_iterable();
    }
}

// The returned pointer borrows from x or from `owned`, so both must outlive its use, and growing
// the list can make it stale. `owned` is left alone for a List or Tuple.
PyOr<const std::vector<PyValue>*> items_in_place(const PyValue& x, std::vector<PyValue>& owned) {
    if (x.is(Tag::List)) return &x.list_items();
    if (x.is(Tag::Tuple)) return &x.tuple_items();
    ItemsResult got = iter_items(x);
    if (!got.ok()) return std::move(got.error());
    owned = got.take();
    return &owned;
}

// Keeps the list value rather than its items, so that iter_next can read the current contents at
// each step.
PyIter PyIter::live(PyValue list) noexcept {
    PyIter it;
    it.list_ = std::move(list);
    it.live_ = true;
    return it;
}

// live_ keeps its default of false, which tells iter_next that it may move items out of this
// vector.
PyIter PyIter::owned(std::vector<PyValue> items) noexcept {
    PyIter it;
    it.items_ = std::move(items);
    return it;
}

PyOr<PyIter> make_iter(const PyValue& x) {
    // Only a List is walked live; a Tuple takes the snapshot path below with the rest.
    if (x.tag() == Tag::List) return PyIter::live(x);
    ItemsResult items = iter_items(x);
    if (!items.ok()) return std::move(items.error());
    return PyIter::owned(std::move(items.value()));
}

OptValue iter_next(PyIter& it) {
    // The position advances before the bounds test, which is why the owned branch sets it back at
    // the end.
    const size_t pos = it.pos_++;
    if (it.live_) {
        // Read the list as it is now: items appended during the loop are seen.
        const std::vector<PyValue>& items = it.list_.list_items();
        // The size is read again at each step, so a list that shrinks during the loop ends it
        // early. The item is copied because the list still needs it.
        if (pos < items.size()) return items[pos];
        return std::nullopt;
    }
    // An owned item is handed out once, so it can be moved.
    if (pos < it.items_.size()) return std::move(it.items_[pos]);
    it.pos_ = it.items_.size();  // an owned iterator stays at its end
    return std::nullopt;
}

}  // namespace qv
