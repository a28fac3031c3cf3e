#include "numerics/least_squares.h"

#include <utility>
#include <vector>

#include "numerics/detail.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

// float() as a value to map over a row.
PyValue float_function() {
    return make_function([](std::span<const PyValue> args) -> PyResult {
        if (args.empty()) return type_error("float() takes one argument");
        return builtin_float(args[0]);
    });
}

// r -> abs(M[r][col]) on the current M: the pivot is the row with the
// largest key, the first such row among equals.
PyValue pivot_key(PyValue m, PyValue col) {
    return make_function([m = std::move(m), col = std::move(col)](std::span<const PyValue> args) -> PyResult {
        NUM_LET(row, getitem(m, detail::first_arg(args)));
        NUM_LET(entry, getitem(row, col));
        return builtin_abs(entry);
    });
}

// M[i][j]
PyResult entry(const PyValue& m, const PyValue& i, const PyValue& j) {
    NUM_LET(row, getitem(m, i));
    return getitem(row, j);
}

}  // namespace

PyResult least_squares(PyValue a, PyValue b) {
    NUM_LET(n, builtin_len(a));
    const int64_t size = n.as_int();

    // The augmented matrix, a new List of new rows: A and b stay as they are.
    const PyValue to_float = float_function();
    const PyValue m = make_list({});
    for (int64_t i = 0; i < size; ++i) {
        NUM_LET(row, getitem(a, num(i)));
        auto items = iter_items(row);
        if (!items.ok()) return std::move(items.error());
        NUM_LET(converted, map_call(to_float, items.value()));
        NUM_LET(rhs, getitem(b, num(i)));
        NUM_LET(rhs_float, builtin_float(rhs));
        NUM_LET(augmented, op_add(converted, make_list({std::move(rhs_float)})));
        m.list_items().push_back(std::move(augmented));
    }

    // The singularity threshold is relative to the largest diagonal entry of
    // A, fixed before elimination.
    std::vector<PyValue> diagonal;
    for (int64_t i = 0; i < size; ++i) {
        NUM_LET(d, entry(m, num(i), num(i)));
        NUM_LET(mag, builtin_abs(d));
        diagonal.push_back(std::move(mag));
    }
    PyValue scale = flt(1.0);
    if (!diagonal.empty()) {
        const PyValue arg[1] = {make_list(std::move(diagonal))};
        NUM_SET(scale, builtin_min_max(arg, true));
    }
    if (!truthy(scale)) scale = flt(1.0);

    for (int64_t c = 0; c < size; ++c) {
        const PyValue col = num(c);
        std::vector<PyValue> candidates;
        for (int64_t r = c; r < size; ++r) candidates.push_back(num(r));
        NUM_LET(pivot, min_max_key(make_list(std::move(candidates)), pivot_key(m, col)));

        NUM_LET(pivot_entry, entry(m, pivot, col));
        NUM_LET(pivot_mag, builtin_abs(pivot_entry));
        NUM_LET(threshold, op_mul(flt(1e-12), scale));
        NUM_TEST(singular, op_le(pivot_mag, threshold));
        if (singular) return value_error("the predictors are collinear (the design matrix is singular)");

        NUM_LET(row_c, getitem(m, col));
        NUM_LET(row_p, getitem(m, pivot));
        NUM_DO(setitem(m, col, row_p));
        NUM_DO(setitem(m, pivot, row_c));

        for (int64_t r = c + 1; r < size; ++r) {
            const PyValue row_index = num(r);
            NUM_LET(num_entry, entry(m, row_index, col));
            NUM_LET(den_entry, entry(m, col, col));
            NUM_LET(f, op_truediv(num_entry, den_entry));
            if (!truthy(f)) continue;
            for (int64_t k = c; k <= size; ++k) {
                const PyValue ck = num(k);
                NUM_LET(target_row, getitem(m, row_index));
                NUM_LET(old, getitem(target_row, ck));
                NUM_LET(top, entry(m, col, ck));
                NUM_LET(prod, op_mul(f, top));
                NUM_LET(updated, op_sub(old, prod));
                NUM_DO(setitem(target_row, ck, std::move(updated)));
            }
        }
    }

    NUM_LET(x, op_mul(make_list({flt(0.0)}), n));
    for (int64_t i = size - 1; i >= 0; --i) {
        const PyValue row_index = num(i);
        NUM_LET(row, getitem(m, row_index));
        NUM_LET(rhs, getitem(row, n));
        std::vector<PyValue> products;
        for (int64_t j = i + 1; j < size; ++j) {
            NUM_LET(mij, getitem(row, num(j)));
            NUM_LET(xj, getitem(x, num(j)));
            NUM_LET(prod, op_mul(mij, xj));
            products.push_back(std::move(prod));
        }
        NUM_LET(s, math_fsum(make_list(std::move(products))));
        NUM_LET(diff, op_sub(rhs, s));
        NUM_LET(diag, getitem(row, row_index));
        NUM_LET(xi, op_truediv(diff, diag));
        NUM_DO(setitem(x, row_index, std::move(xi)));
    }
    return x;
}

}  // namespace qv::stats
