#include "numerics/ranks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "numerics/detail.h"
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

using detail::flt;
using detail::num;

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
        if (1 < g.second) out.push_back(num(g.second));
    }
    return make_list(std::move(out));
}

bool all_plain_floats(const std::vector<PyValue>& items) {
    for (const PyValue& v : items)
        if (!v.is(Tag::Float) || v.as_float() != v.as_float()) return false;
    return true;
}

}  // namespace

PyResult rank_with_ties(PyValue values) {
    NUM_LET(n, builtin_len(values));
    const int64_t count = n.as_int();
    NUM_LET(order, sorted_key(make_list(range_list(0, count, 1)), value_at_key(values), false));
    NUM_LET(ranks, op_mul(make_list({flt(0.0)}), n));

    PyValue i = num(0);
    while (true) {
        NUM_TEST(more, op_lt(i, n));
        if (!more) break;
        NUM_LET(first_pos, getitem(order, i));
        NUM_LET(first, getitem(values, first_pos));
        PyValue j = i;
        while (true) {
            NUM_LET(next, op_add(j, num(1)));
            NUM_TEST(inside, op_lt(next, n));
            if (!inside) break;
            NUM_LET(next_pos, getitem(order, next));
            NUM_LET(next_value, getitem(values, next_pos));
            if (!values_equal(next_value, first)) break;
            j = std::move(next);
        }
        NUM_LET(ends, op_add(i, j));
        NUM_LET(mid, op_truediv(ends, flt(2.0)));
        NUM_LET(rank, op_add(mid, flt(1.0)));
        for (int64_t k = i.as_int(); k <= j.as_int(); ++k) {
            NUM_LET(pos, getitem(order, num(k)));
            NUM_DO(setitem(ranks, pos, rank));
        }
        NUM_SET(i, op_add(j, num(1)));
    }
    return ranks;
}

PyResult tie_counts(PyValue values) {
    auto items = iter_items(values);
    if (!items.ok()) return std::move(items.error());
    if (all_plain_floats(items.value())) return float_tie_counts(items.value());

    const PyValue counts = make_dict({});
    for (const PyValue& v : items.value()) {
        const PyValue get_args[2] = {v, num(0)};
        NUM_LET(old, call_method(counts, "get", get_args));
        NUM_LET(updated, op_add(old, num(1)));
        NUM_DO(setitem(counts, v, std::move(updated)));
    }
    NUM_LET(all, call_method(counts, "values", {}));
    std::vector<PyValue> out;
    for (const PyValue& c : all.list_items()) {
        NUM_TEST(repeated, op_lt(num(1), c));
        if (repeated) out.push_back(c);
    }
    return make_list(std::move(out));
}

PyResult paired_differences(PyValue x, PyValue y) {
    NUM_SET(x, parse_finite_numbers(std::move(x), make_str("x")));
    PyValue d;
    if (!y.is(Tag::None)) {
        NUM_SET(y, parse_finite_numbers(std::move(y), make_str("y")));
        NUM_LET(nx, builtin_len(x));
        NUM_LET(ny, builtin_len(y));
        if (!values_equal(nx, ny)) return value_error("x and y must have the same length (paired data)");
        const PyValue pair_args[2] = {x, y};
        NUM_LET(pairs, builtin_zip(pair_args));
        std::vector<PyValue> diffs;
        for (const PyValue& pr : pairs.list_items()) {
            const auto& xy = pr.tuple_items();
            NUM_LET(diff, op_sub(xy[0], xy[1]));
            diffs.push_back(std::move(diff));
        }
        d = make_list(std::move(diffs));
    } else {
        d = x;
    }

    std::vector<PyValue> kept;
    for (const PyValue& v : d.list_items())
        if (!values_equal(v, num(0))) kept.push_back(v);
    if (kept.empty()) return value_error("all differences are zero");
    d = make_list(std::move(kept));

    std::vector<PyValue> magnitudes;
    for (const PyValue& v : d.list_items()) {
        NUM_LET(m, builtin_abs(v));
        magnitudes.push_back(std::move(m));
    }
    NUM_LET(ranks, rank_with_ties(make_list(std::move(magnitudes))));

    std::vector<PyValue> positive_ranks;
    const auto& dv = d.list_items();
    const auto& rv = ranks.list_items();
    for (size_t k = 0; k < dv.size(); ++k) {
        NUM_TEST(positive, op_lt(num(0), dv[k]));
        if (positive) positive_ranks.push_back(rv[k]);
    }
    NUM_LET(r_plus, math_fsum(make_list(std::move(positive_ranks))));

    NUM_LET(n, builtin_len(d));
    NUM_LET(n1, op_add(n, num(1)));
    NUM_LET(prod, op_mul(n, n1));
    NUM_LET(total, op_truediv(prod, flt(2.0)));
    NUM_LET(r_minus, op_sub(total, r_plus));
    return make_tuple({std::move(d), std::move(ranks), std::move(r_plus), std::move(r_minus)});
}

}  // namespace qv::stats
