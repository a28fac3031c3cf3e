#include "numerics/ranks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "numerics/yates.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

namespace {

// position -> values[position]: the sort key of the ranking.
PyValue value_at_key(PyValue values) {
    return make_function([values = std::move(values)](std::span<const PyValue> args) -> PyResult {
        return getitem(values, detail::first_arg(args));
    });
}

// The counting dictionary of tie_counts, for lists of Floats that are not
// NaN: a stable sort of the positions groups equal values, and the groups
// come out in the order of their first position. The Dict scan costs a
// comparison per distinct value for every item; this is n log n with the
// same counts and the same counted steps (one `+` per item, one `<` per
// distinct value).
PyResult float_tie_counts(const std::vector<PyValue>& items) {
    const size_t n = items.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].as_float() < items[b].as_float(); });
    // (first position, count) of each distinct value.
    std::vector<std::pair<size_t, int64_t>> groups;
    for (size_t i = 0; i < n;) {
        size_t j = i, first = order[i];
        while (j < n && items[order[j]].as_float() == items[order[i]].as_float()) {
            first = std::min(first, order[j]);
            ++j;
        }
        groups.emplace_back(first, static_cast<int64_t>(j - i));
        i = j;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < n; ++i)
        if (!count_work_step()) return work_limit_error();
    std::vector<PyValue> out;
    for (const auto& g : groups) {
        if (!count_work_step()) return work_limit_error();
        if (1 < g.second) out.push_back(int_value(g.second));
    }
    return make_list(std::move(out));
}

bool all_plain_floats(const std::vector<PyValue>& items) {
    for (const PyValue& v : items)
        if (!v.is(Tag::Float) || v.as_float() != v.as_float()) return false;
    return true;
}

}  // namespace

namespace {

// The 1-based ranks, ties sharing the mean of their positions, from the
// positions in stably sorted order and a test of equal values at two
// positions; the runtime's steps for each comparison and sum.
template <class Same>
PyResult ranks_from_order(int64_t count, const std::vector<int64_t>& order, Same same) {
    if (!steps(1)) return work_limit_error();
    if (count > static_cast<int64_t>(kMaxRepeatSize)) return size_limit_error();
    std::vector<double> ranks(static_cast<size_t>(count), 0.0);

    // Runs of equal values in sorted order share the mean of their 1-based
    // positions i + 1 .. j + 1.
    for (int64_t i = 0;;) {
        if (!steps(1)) return work_limit_error();
        if (!(i < count)) break;
        int64_t j = i;
        while (true) {
            if (!steps(2)) return work_limit_error();
            if (!(j + 1 < count)) break;
            PyOr<bool> equal = same(order[j + 1], order[i]);
            if (!equal) return equal.error();
            if (!*equal) break;
            ++j;
        }
        if (!steps(3)) return work_limit_error();
        const double rank = static_cast<double>(i + j) / 2.0 + 1.0;
        for (int64_t k = i; k <= j; ++k) ranks[order[k]] = rank;
        if (!steps(1)) return work_limit_error();
        i = j + 1;
    }
    return make_float_list(ranks);
}

// The items of a List or Tuple of Floats without NaN, as doubles.
std::optional<std::vector<double>> plain_float_items(const PyValue& values) {
    if (!values.is(Tag::List) && !values.is(Tag::Tuple)) return std::nullopt;
    const std::vector<PyValue>& items = values.is(Tag::List) ? values.list_items() : values.tuple_items();
    if (!all_plain_floats(items)) return std::nullopt;
    std::vector<double> out;
    out.reserve(items.size());
    for (const PyValue& v : items) out.push_back(v.as_float());
    return out;
}

}  // namespace

namespace {

Num ranks_of(const PyValue& values) {
    const int64_t count = must(builtin_len(values)).as_int();
    if (const std::optional<std::vector<double>> xs = plain_float_items(values)) {
        // Doubles without NaN: a stable sort of the positions by < orders
        // them as sorted() does, and equal means ==.
        std::vector<int64_t> order(static_cast<size_t>(count));
        for (int64_t i = 0; i < count; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int64_t a, int64_t b) { return (*xs)[a] < (*xs)[b]; });
        return ranks_from_order(count, order, [&](int64_t a, int64_t b) -> PyOr<bool> { return (*xs)[a] == (*xs)[b]; });
    }
    Num order_value = sorted_key(make_list(range_list(0, count, 1)), value_at_key(values), false);
    std::vector<int64_t> order;
    order.reserve(order_value.list_items().size());
    for (const PyValue& position : order_value.list_items()) order.push_back(position.as_int());
    return ranks_from_order(count, order, [&](int64_t a, int64_t b) -> PyOr<bool> {
        PyResult next_value = getitem(values, int_value(a));
        if (!next_value.ok()) return std::move(next_value.error());
        PyResult first = getitem(values, int_value(b));
        if (!first.ok()) return std::move(first.error());
        return values_equal(next_value.value(), first.value());
    });
}

Num tie_counts_of(const PyValue& values) {
    const std::vector<PyValue> items = must(iter_items(values));
    if (all_plain_floats(items)) return float_tie_counts(items);

    const PyValue counts = make_dict({});
    for (const PyValue& v : items) {
        const PyValue get_args[2] = {v, int_value(0)};
        Num old = call_method(counts, "get", get_args);
        must(setitem(counts, v, old + 1));
    }
    Num all = call_method(counts, "values", {});
    std::vector<PyValue> out;
    for (const PyValue& c : all.list_items())
        if (1 < Num(c)) out.push_back(c);
    return make_list(std::move(out));
}

Num differences_of(PyValue x, PyValue y) {
    x = must(parse_finite_numbers(std::move(x), make_str("x")));
    std::vector<double> d;
    for (const PyValue& v : x.list_items()) d.push_back(v.as_float());  // Floats, from the parser
    if (!y.is(Tag::None)) {
        y = must(parse_finite_numbers(std::move(y), make_str("y")));
        if (x.list_items().size() != y.list_items().size())
            fail(value_error("x and y must have the same length (paired data)"));
        for (size_t k = 0; k < d.size(); ++k) {
            if (!steps(1)) fail(work_limit_error());
            d[k] = d[k] - y.list_items()[k].as_float();
        }
    }
    // Zero differences (either sign) drop out.
    std::erase_if(d, [](double v) { return v == 0.0; });
    if (d.empty()) fail(value_error("all differences are zero"));

    std::vector<double> magnitudes(d.size());
    for (size_t k = 0; k < d.size(); ++k) magnitudes[k] = std::fabs(d[k]);
    Num ranks = ranks_of(make_float_list(magnitudes));

    FsumAccumulator r_plus;
    const auto& rv = ranks.list_items();
    for (size_t k = 0; k < d.size(); ++k) {
        if (!steps(1)) fail(work_limit_error());
        if (0.0 < d[k]) r_plus.add(rv[k].as_float());
    }
    Num r_plus_value = r_plus.result();

    // r_minus = n (n + 1) / 2 - r_plus, the product exact first.
    const int64_t n = static_cast<int64_t>(d.size());
    if (!steps(4)) fail(work_limit_error());
    const double r_minus = static_cast<double>(n * (n + 1)) / 2.0 - r_plus_value.py().as_float();
    return make_tuple({make_float_list(d), ranks.py(), r_plus_value.py(), real_value(r_minus)});
}

}  // namespace

PyResult rank_with_ties(PyValue values) { return run(ranks_of, values); }

PyResult tie_counts(PyValue values) { return run(tie_counts_of, values); }

PyResult paired_differences(PyValue x, PyValue y) { return run(differences_of, std::move(x), std::move(y)); }

}  // namespace qv::stats
