// A stable merge sort for comparators that may be no strict weak order (a
// failing comparison answers "not less" and the caller keeps the error), so
// std::sort, whose behaviour such a comparator leaves undefined, never runs
// on runtime values.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

namespace detail {

template <class T, class Less>
void merge_sort_range(std::vector<T>& v, std::vector<T>& buf, std::size_t lo, std::size_t hi, Less& less) {
    const std::size_t n = hi - lo;
    if (n < 2) return;
    if (n <= 16) {
        // Insertion sort: an item moves left only past items it is less than.
        for (std::size_t i = lo + 1; i < hi; ++i) {
            std::size_t j = i;
            while (j > lo && less(v[i], v[j - 1])) --j;
            if (j != i) {
                T x = std::move(v[i]);
                for (std::size_t k = i; k > j; --k) v[k] = std::move(v[k - 1]);
                v[j] = std::move(x);
            }
        }
        return;
    }
    const std::size_t mid = lo + n / 2;
    merge_sort_range(v, buf, lo, mid, less);
    merge_sort_range(v, buf, mid, hi, less);
    // Already in order across the seam: nothing to merge.
    if (!less(v[mid], v[mid - 1])) return;
    buf.clear();
    for (std::size_t i = lo; i < mid; ++i) buf.push_back(std::move(v[i]));
    std::size_t a = 0, b = mid, out = lo;
    const std::size_t na = buf.size();
    while (a < na && b < hi) {
        // The right item goes first only when it is less: equal items keep their order.
        if (less(v[b], buf[a])) v[out++] = std::move(v[b++]);
        else v[out++] = std::move(buf[a++]);
    }
    while (a < na) v[out++] = std::move(buf[a++]);
}

}  // namespace detail

template <class T, class Less>
void stable_merge_sort(std::vector<T>& v, Less less) {
    std::vector<T> buf;
    buf.reserve(v.size() / 2 + 1);
    detail::merge_sort_range(v, buf, 0, v.size(), less);
}

}  // namespace qv
