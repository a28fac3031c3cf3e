#include "numerics/least_squares.h"

#include <cmath>
#include <utility>
#include <vector>

#include "numerics/detail.h"
#include "runtime/budget.h"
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

namespace {

using Column = std::vector<double>;

PyOr<std::vector<double>> doubles_of(const PyValue& list) {
    auto items = iter_items(list);
    if (!items.ok()) return std::move(items.error());
    std::vector<double> out;
    out.reserve(items.value().size());
    for (const PyValue& v : items.value()) {
        auto d = to_f64(v);
        if (!d.ok()) return std::move(d.error());
        out.push_back(d.value());
    }
    return out;
}

// sum a_i b_i from index `from`, each product split exactly (fma) and the
// parts summed without rounding until the end.
PyResult exact_dot(const Column& a, const Column& b, size_t from) {
    FsumAccumulator acc;
    for (size_t i = from; i < a.size() && i < b.size(); ++i) {
        if (!count_work_step()) return work_limit_error();
        double p = a[i] * b[i];
        acc.add(p);
        acc.add(std::fma(a[i], b[i], -p));
    }
    return acc.result();
}

PyOr<double> dot(const Column& a, const Column& b, size_t from) {
    PyResult r = exact_dot(a, b, from);
    if (!r.ok()) return std::move(r.error());
    return r.value().as_float();
}

// Q^T applied to z in place, by the stored reflections.
PyOr<bool> apply_reflections(const std::vector<Column>& reflections, const std::vector<double>& weights, Column& z) {
    for (size_t j = 0; j < reflections.size(); ++j) {
        auto d = dot(reflections[j], z, j);
        if (!d.ok()) return std::move(d.error());
        const double s = d.value() / weights[j];
        for (size_t i = j; i < z.size(); ++i) {
            if (!count_work_step()) return work_limit_error();
            z[i] -= s * reflections[j][i];
        }
    }
    return true;
}

// Back substitution R c = z[0..k).
std::vector<double> back_substitute(const std::vector<Column>& r, const Column& z) {
    const size_t k = r.size();
    std::vector<double> c(k, 0.0);
    for (size_t i = k; i-- > 0;) {
        FsumAccumulator acc;
        acc.add(z[i]);
        for (size_t j = i + 1; j < k; ++j) {
            double p = r[j][i] * c[j];
            acc.add(-p);
            acc.add(-std::fma(r[j][i], c[j], -p));
        }
        PyResult s = acc.result();
        c[i] = (s.ok() ? s.value().as_float() : NAN) / r[i][i];
    }
    return c;
}

}  // namespace

PyResult qr_least_squares(PyValue columns, PyValue b) {
    auto col_items = iter_items(columns);
    if (!col_items.ok()) return std::move(col_items.error());
    std::vector<Column> a;
    for (const PyValue& c : col_items.value()) {
        auto d = doubles_of(c);
        if (!d.ok()) return std::move(d.error());
        a.push_back(std::move(d.value()));
    }
    auto rhs = doubles_of(b);
    if (!rhs.ok()) return std::move(rhs.error());
    const Column y = rhs.value();
    const size_t n = y.size(), k = a.size();
    for (const Column& c : a)
        if (c.size() != n) return value_error("y needs one value per row of the predictor matrix");
    if (n <= k) return value_error("more observations than predictors are required");
    const PyError collinear = value_error("the predictors are collinear (the design matrix is singular)");

    // Householder: column j keeps R's column in its first j + 1 entries, and
    // the reflection vectors are kept apart for Q^T.
    std::vector<Column> reflections;
    std::vector<double> weights;
    // Each column's own norm, fixed before the reflections touch it.
    std::vector<double> own_norm(k);
    for (size_t j = 0; j < k; ++j) {
        auto d = dot(a[j], a[j], 0);
        if (!d.ok()) return std::move(d.error());
        own_norm[j] = std::sqrt(d.value());
    }
    for (size_t j = 0; j < k; ++j) {
        auto sq = dot(a[j], a[j], j);
        if (!sq.ok()) return std::move(sq.error());
        const double norm = std::sqrt(sq.value());
        if (!(norm > 1e-7 * own_norm[j])) return collinear;
        const double alpha = a[j][j] > 0 ? -norm : norm;
        Column v(n, 0.0);
        for (size_t i = j; i < n; ++i) v[i] = a[j][i];
        v[j] -= alpha;
        auto w = dot(v, v, j);
        if (!w.ok()) return std::move(w.error());
        const double weight = w.value() / 2.0;
        for (size_t c = j + 1; c < k; ++c) {
            auto d = dot(v, a[c], j);
            if (!d.ok()) return std::move(d.error());
            const double s = d.value() / weight;
            for (size_t i = j; i < n; ++i) {
                if (!count_work_step()) return work_limit_error();
                a[c][i] -= s * v[i];
            }
        }
        a[j][j] = alpha;
        for (size_t i = j + 1; i < n; ++i) a[j][i] = 0.0;
        reflections.push_back(std::move(v));
        weights.push_back(weight);
    }

    Column z = y;
    auto applied = apply_reflections(reflections, weights, z);
    if (!applied.ok()) return std::move(applied.error());
    std::vector<double> c = back_substitute(a, z);

    // One refinement step on residuals formed exactly from the data.
    std::vector<Column> original;
    for (const PyValue& col : col_items.value()) original.push_back(doubles_of(col).value());
    auto residuals = [&](const std::vector<double>& coef) -> PyOr<Column> {
        Column r(n);
        for (size_t i = 0; i < n; ++i) {
            FsumAccumulator acc;
            acc.add(y[i]);
            for (size_t j = 0; j < k; ++j) {
                if (!count_work_step()) return work_limit_error();
                double p = original[j][i] * coef[j];
                acc.add(-p);
                acc.add(-std::fma(original[j][i], coef[j], -p));
            }
            PyResult s = acc.result();
            if (!s.ok()) return std::move(s.error());
            r[i] = s.value().as_float();
        }
        return r;
    };
    auto r0 = residuals(c);
    if (!r0.ok()) return std::move(r0.error());
    Column dz = r0.value();
    auto applied2 = apply_reflections(reflections, weights, dz);
    if (!applied2.ok()) return std::move(applied2.error());
    std::vector<double> delta = back_substitute(a, dz);
    for (size_t j = 0; j < k; ++j) c[j] += delta[j];

    auto r1 = residuals(c);
    if (!r1.ok()) return std::move(r1.error());
    auto sse = dot(r1.value(), r1.value(), 0);
    if (!sse.ok()) return std::move(sse.error());
    std::vector<PyValue> coef;
    coef.reserve(k);
    for (double v : c) coef.push_back(flt(v));
    return make_tuple({make_list(std::move(coef)), flt(sse.value())});
}

}  // namespace qv::stats
