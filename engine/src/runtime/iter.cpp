#include "runtime/iter.h"

namespace qv {

PyIter PyIter::live(PyValue list) noexcept {
    PyIter it;
    it.list_ = std::move(list);
    it.live_ = true;
    return it;
}

PyIter PyIter::owned(std::vector<PyValue> items) noexcept {
    PyIter it;
    it.items_ = std::move(items);
    return it;
}

PyResult getitem(const PyValue&, const PyValue&) { return unsupported("not built yet"); }
PyStatus setitem(const PyValue&, const PyValue&, PyValue) { return unsupported("not built yet"); }
PyResult getslice(const PyValue&, std::optional<int64_t>, std::optional<int64_t>) { return unsupported("not built yet"); }
PyResult builtin_len(const PyValue&) { return unsupported("not built yet"); }
ItemsResult iter_items(const PyValue&) { return unsupported("not built yet"); }
PyOr<PyIter> make_iter(const PyValue&) { return unsupported("not built yet"); }
OptValue iter_next(PyIter&) { return std::nullopt; }
OptValue next_char_value(std::string_view, size_t&) { return std::nullopt; }
size_t utf8_length(std::string_view) noexcept { return 0; }
PyOr<size_t> sequence_index(const PyValue&, size_t) { return unsupported("not built yet"); }

}  // namespace qv
