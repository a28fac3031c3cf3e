/*
 * Solves linear systems on doubles in two ways, each returning an error result instead of
 * throwing. The square solver copies A and b into one augmented matrix, eliminates downwards with
 * row exchanges, then reads the unknowns from the bottom up. The overdetermined solver turns its
 * columns into a triangle by Householder reflections, applies the same reflections to b,
 * back-substitutes, and repeats those last two steps once on the residuals to correct the answer.
 * Its dot products and residuals try a quick summation first and fall back to exact accumulation
 * when that declines. Both solvers charge the work budget as they go, so long inputs can stop with
 * a work limit error.
 */
#include "numerics/least_squares.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "numerics/counted_doubles.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"

namespace qv::stats {


namespace {

using detail::steps;

// The augmented matrix as doubles; rows keep their own lengths, so an entry
// past a short row fails as the runtime's index does.
class Augmented {
public:
    // One vector per equation: the coefficients, then the right-hand side as the last entry.
    std::vector<std::vector<double>> rows;

    // Only the upper end of k is checked; r and k must not be negative and r must name an existing
    // row.
    PyOr<double> at(int64_t r, int64_t k) const {
        const std::vector<double>& row = rows[static_cast<size_t>(r)];
        if (k >= static_cast<int64_t>(row.size())) return index_error();
        return row[static_cast<size_t>(k)];
    }
    // Unchecked: elimination reads the same entry through at() first, which proves that it exists.
    void set(int64_t r, int64_t k, double v) { rows[static_cast<size_t>(r)][static_cast<size_t>(k)] = v; }
};

// float(v) as a double.
PyOr<double> float_of(const PyValue& v) {
    // Two stages: float() decides what is accepted and which error is given, then its result is
    // unpacked to a double.
    PyResult f = builtin_float(v);
    if (!f.ok()) return std::move(f.error());
    return to_f64(f.value());
}

// Row i of A as float()s with float(b[i]) appended.
PyOr<std::vector<double>> augmented_row(const PyValue& a, const PyValue& b, int64_t i) {
    // The right-hand side lands just past the row's own items, and the solver looks for it at
    // column n, so a row must have exactly n items for the two to agree.
    PyResult row = getitem(a, int_value(i));
    if (!row.ok()) return std::move(row.error());
    auto items = iter_items(row.value());
    if (!items.ok()) return std::move(items.error());
    std::vector<double> out;
    out.reserve(items.value().size() + 1);
    for (const PyValue& item : items.value()) {
        const PyOr<double> x = float_of(item);
        if (!x) return x.error();
        out.push_back(*x);
    }
    // b[i] is read only after row i has converted, so a bad item in the row is reported before a
    // missing or bad b[i].
    PyResult rhs = getitem(b, int_value(i));
    if (!rhs.ok()) return std::move(rhs.error());
    const PyOr<double> y = float_of(rhs.value());
    if (!y) return y.error();
    // The concatenation row + [rhs].
    if (!steps(1)) return work_limit_error();
    if (out.size() >= kMaxRepeatSize) return size_limit_error();
    out.push_back(*y);
    return out;
}

}  // namespace

PyResult least_squares(PyValue a, PyValue b) {
    PyResult n = builtin_len(a);
    if (!n.ok()) return n;
    const int64_t size = n.value().as_int();

    // The augmented matrix, new rows: A and b stay as they are.
    Augmented m;
    for (int64_t i = 0; i < size; ++i) {
        PyOr<std::vector<double>> row = augmented_row(a, b, i);
        if (!row) return row.error();
        m.rows.push_back(std::move(*row));
    }

    // The singularity threshold is relative to the largest diagonal entry of
    // A, fixed before elimination (the first of equals, as max picks it).
    double scale = 1.0;
    // With no rows the scale stays 1.0, the loops below do not run and the result is an empty
    // List.
    if (size > 0) {
        std::vector<double> diagonal;
        for (int64_t i = 0; i < size; ++i) {
            const PyOr<double> d = m.at(i, i);
            if (!d) return d.error();
            diagonal.push_back(std::fabs(*d));
        }
        scale = diagonal[0];
        for (size_t i = 1; i < diagonal.size(); ++i) {
            if (!steps(1)) return work_limit_error();
            if (scale < diagonal[i]) scale = diagonal[i];
        }
    }
    // A zero diagonal does not make A singular: [[0, 2], [3, 0]] is solvable after a row exchange.
    // The threshold is then 1e-12 itself.
    if (scale == 0.0) scale = 1.0;

    for (int64_t c = 0; c < size; ++c) {
        // The row with the largest |M[r][c]| from c down, the first among equals.
        int64_t pivot = c;
        const PyOr<double> first = m.at(c, c);
        if (!first) return first.error();
        double best = std::fabs(*first);
        for (int64_t r = c + 1; r < size; ++r) {
            const PyOr<double> e = m.at(r, c);
            if (!e) return e.error();
            if (!steps(1)) return work_limit_error();
            // The strict comparison keeps the earlier row on a tie.
            if (best < std::fabs(*e)) {
                best = std::fabs(*e);
                pivot = r;
            }
        }
        // |pivot| <= 1e-12 * scale
        if (!steps(2)) return work_limit_error();
        // Tested before the swap, while the chosen row still sits at index pivot.
        if (std::fabs(m.rows[pivot][c]) <= 1e-12 * scale)
            return value_error("the predictors are collinear (the design matrix is singular)");
        // Exchanging whole rows carries the right-hand side along, so each equation stays intact.
        std::swap(m.rows[c], m.rows[pivot]);

        for (int64_t r = c + 1; r < size; ++r) {
            const PyOr<double> num_entry = m.at(r, c);
            if (!num_entry) return num_entry.error();
            const PyOr<double> den_entry = m.at(c, c);
            if (!den_entry) return den_entry.error();
            if (!steps(1)) return work_limit_error();
            if (*den_entry == 0.0) return zero_division();
            const double f = *num_entry / *den_entry;
            // Nothing to subtract from this row. Whatever stays below the diagonal in column c is
            // not read again.
            if (f == 0.0) continue;
            // Running through k = size updates the right-hand side with the same factor. f was
            // taken beforehand, so overwriting column c first does no harm.
            for (int64_t k = c; k <= size; ++k) {
                const PyOr<double> old = m.at(r, k);
                if (!old) return old.error();
                const PyOr<double> top = m.at(c, k);
                if (!top) return top.error();
                if (!steps(2)) return work_limit_error();
                m.set(r, k, *old - f * *top);
            }
        }
    }

    // [0.0] * n
    if (!steps(1)) return work_limit_error();
    if (size > static_cast<int64_t>(kMaxRepeatSize)) return size_limit_error();
    std::vector<double> x(static_cast<size_t>(size), 0.0);
    // Bottom row first: row i needs x[j] for every j > i, and those are final by then.
    for (int64_t i = size - 1; i >= 0; --i) {
        const PyOr<double> rhs = m.at(i, size);
        if (!rhs) return rhs.error();
        FsumAccumulator products;
        for (int64_t j = i + 1; j < size; ++j) {
            const PyOr<double> mij = m.at(i, j);
            if (!mij) return mij.error();
            if (!steps(1)) return work_limit_error();
            products.add(*mij * x[j]);
        }
        PyResult s = products.result();
        if (!s.ok()) return s;
        if (!steps(1)) return work_limit_error();
        const double diff = *rhs - s.value().as_float();
        const PyOr<double> diag = m.at(i, i);
        if (!diag) return diag.error();
        if (!steps(1)) return work_limit_error();
        if (*diag == 0.0) return zero_division();
        x[i] = diff / *diag;
    }
    return make_float_list(x);
}

namespace {

using Column = std::vector<double>;

// Unlike float_of, this unpacks each item directly, without passing it through float() first. The
// first item that fails ends the conversion.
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

// sum a_i b_i over [from, n) as QuickFsum gives it.
std::optional<double> quick_dot(const Column& a, const Column& b, size_t from, size_t n) {
    // Clamping from to n keeps the subspans valid, and empty, when from lies past the end.
    const size_t start = std::min(from, n);
    QuickFsum quick;
    quick.add_dot(std::span(a).subspan(start, n - start), std::span(b).subspan(start, n - start));
    return quick.result();
}

// The short sums below run with the processor's fma instruction where it has
// one (the version is chosen once, at load); the answers are the same.
#define QV_FMA_CLONES __attribute__((target_clones("fma", "default")))

// start - sum_j columns[j][row] * coef[j] over j >= from, as QuickFsum gives it.
QV_FMA_CLONES std::optional<double> quick_rest(double start, const std::vector<Column>& columns,
                                               const std::vector<double>& coef, size_t row, size_t from) {
    // Row `row` is read across the columns, since the matrix is stored by column. An empty result
    // means the quick sum declined and the caller must form the sum itself.
    QuickFsum quick;
    quick.add(start);
    for (size_t j = from; j < columns.size(); ++j) quick.add_product(columns[j][row], coef[j], -1.0);
    return quick.result();
}

// sum a_i b_i from index `from`, each product split exactly (fma) and the
// parts summed as fsum sums them.
PyResult exact_dot(const Column& a, const Column& b, size_t from) {
    // The steps are charged once, before any road is tried, so the count does not depend on which
    // one gives the answer.
    const size_t n = std::min(a.size(), b.size());
    if (from < n && !count_work_steps(n - from)) return work_limit_error();
    if (const std::optional<double> r = quick_dot(a, b, from, n)) return PyValue::real(*r);
    // The sum is exact, so the products and their errors may go in apart.
    const auto at = std::views::iota(std::min(from, n), n);
    // A rounded product p and fma(a, b, -p) together hold the exact product. For a = b = 1 +
    // 2^-30, p is 1 + 2^-29 and the fma recovers the lost 2^-60.
    ExactFsum sum;
    sum.add_all(at, [&](size_t i) { return a[i] * b[i]; });
    sum.add_all(at, [&](size_t i) { return std::fma(a[i], b[i], -(a[i] * b[i])); });
    if (sum.fits()) return PyValue::real(sum.result());
    // Near overflow or not finite: the parts again, under fsum's own rules.
    FsumAccumulator acc;
    // Each product goes in directly before its own error term, and the loop ends as soon as the
    // accumulator reports overflow.
    for (size_t i = from; i < n && !acc.overflowed(); ++i) {
        const double p = a[i] * b[i];
        acc.add(p);
        acc.add(std::fma(a[i], b[i], -p));
    }
    return acc.result();
}

// Entries before `from` are skipped; for a reflection vector j they are zeros, so passing j loses
// nothing.
PyOr<double> dot(const Column& a, const Column& b, size_t from) {
    PyResult r = exact_dot(a, b, from);
    if (!r.ok()) return std::move(r.error());
    return r.value().as_float();
}

// Q^T applied to z in place, by the stored reflections.
PyOr<bool> apply_reflections(const std::vector<Column>& reflections, const std::vector<double>& weights, Column& z) {
    // The order matters: reflections go in as they were built, 0 first, because each was computed
    // from columns already changed by the earlier ones.
    for (size_t j = 0; j < reflections.size(); ++j) {
        auto d = dot(reflections[j], z, j);
        if (!d.ok()) return std::move(d.error());
        // weights[j] is half of v.v, so subtracting s * v is the full reflection z - 2 (v.z / v.v)
        // v. Entries of z before j stay as they are.
        const double s = d.value() / weights[j];
        if (j < z.size() && !count_work_steps(z.size() - j)) return work_limit_error();
        for (size_t i = j; i < z.size(); ++i) z[i] -= s * reflections[j][i];
    }
    return true;
}

// Back substitution R c = z[0..k).
std::vector<double> back_substitute(const std::vector<Column>& r, const Column& z) {
    // r[j][i] is row i of column j. Only the upper triangle of r and the first k entries of z are
    // read.
    const size_t k = r.size();
    std::vector<double> c(k, 0.0);
    for (size_t i = k; i-- > 0;) {
        // The coefficients after i are already final, so one pass from the last row upwards is
        // enough.
        if (const std::optional<double> s = quick_rest(z[i], r, c, i, i + 1)) {
            c[i] = *s / r[i][i];
            continue;
        }
        FsumAccumulator acc;
        acc.add(z[i]);
        for (size_t j = i + 1; j < k; ++j) {
            double p = r[j][i] * c[j];
            acc.add(-p);
            acc.add(-std::fma(r[j][i], c[j], -p));
        }
        PyResult s = acc.result();
        // There is no error return here, so a sum that fails leaves NaN in c[i] and in the
        // coefficients computed from it.
        c[i] = (s.ok() ? s.value().as_float() : NAN) / r[i][i];
    }
    return c;
}

}  // namespace

// The outer List holds columns, not rows. Everything is converted before the shapes are checked,
// so a bad item is reported ahead of a length mismatch.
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
    return qr_least_squares(std::move(a), rhs.take());
}

// The columns are taken by value because the factorization overwrites them with R, while y is only
// read.
PyResult qr_least_squares(std::vector<std::vector<double>> a, const std::vector<double>& y) {
    const size_t n = y.size(), k = a.size();
    for (const Column& c : a)
        if (c.size() != n) return value_error("y needs one value per row of the predictor matrix");
    if (n <= k) return value_error("more observations than predictors are required");
    const PyError collinear = value_error("the predictors are collinear (the design matrix is singular)");

    // The columns as given, for the residuals of the refinement step.
    const std::vector<Column> original = a;

    // Householder: column j keeps R's column in its first j + 1 entries, and
    // the reflection vectors are kept apart for Q^T.
    std::vector<Column> reflections;
    // weights[j] belongs to reflections[j]; the two grow together.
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
        // Written as a negated > so that a zero column (0 > 0) and a NaN norm are refused too.
        // With columns (1, 1, 1) and (2, 2, 2), the first reflection leaves the second almost
        // nothing below its first entry, far under 1e-7 * 3.46.
        if (!(norm > 1e-7 * own_norm[j])) return collinear;
        // alpha takes the sign opposite to a[j][j], so v[j] adds two magnitudes and cannot cancel.
        // For a column (3, 4), the norm is 5, alpha is -5, v is (8, 4) and weight is 80 / 2 = 40;
        // then s = 40 / 40 = 1 and the column becomes (-5, 0).
        const double alpha = a[j][j] > 0 ? -norm : norm;
        Column v(n, 0.0);
        for (size_t i = j; i < n; ++i) v[i] = a[j][i];
        v[j] -= alpha;
        auto w = dot(v, v, j);
        if (!w.ok()) return std::move(w.error());
        const double weight = w.value() / 2.0;
        // Later columns must be reflected before j advances, as their remaining norms and their
        // own reflections are taken from the updated entries.
        for (size_t c = j + 1; c < k; ++c) {
            auto d = dot(v, a[c], j);
            if (!d.ok()) return std::move(d.error());
            const double s = d.value() / weight;
            if (!count_work_steps(n - j)) return work_limit_error();
            for (size_t i = j; i < n; ++i) a[c][i] -= s * v[i];
        }
        // Column j's own image is known, so it is written outright rather than computed, which
        // leaves exact zeros below the diagonal. v already holds the old entries.
        a[j][j] = alpha;
        for (size_t i = j + 1; i < n; ++i) a[j][i] = 0.0;
        reflections.push_back(std::move(v));
        weights.push_back(weight);
    }

    // A copy, since the residuals below still need y as given.
    Column z = y;
    auto applied = apply_reflections(reflections, weights, z);
    if (!applied.ok()) return std::move(applied.error());
    std::vector<double> c = back_substitute(a, z);

    // One refinement step on residuals formed exactly from the data.
    FsumAccumulator acc;
    // These pointers stay valid because original is not changed after this.
    std::vector<const double*> original_data;
    for (const Column& c : original) original_data.push_back(c.data());
    // One flag per row: nonzero marks a row whose residual the batch routine left to the exact sum
    // below.
    std::vector<unsigned char> declined(n);
    auto residuals = [&](const std::vector<double>& coef) -> PyOr<Column> {
        Column r(n);
        QuickFsum::residual_rows(y, original_data, coef, r.data(), declined.data());
        for (size_t i = 0; i < n; ++i) {
            if (!declined[i]) {
                // Charges a row the batch routine handled as much as the slow road would, one step
                // per product.
                if (!count_work_steps(k)) return work_limit_error();
                continue;
            }
            // The accumulator is shared by all rows and by both calls, so it has to be emptied
            // before each use.
            acc.clear();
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
    // The residual goes through the same reflections and triangle as y did, so the correction
    // delta costs no new factorization.
    Column dz = r0.value();
    auto applied2 = apply_reflections(reflections, weights, dz);
    if (!applied2.ok()) return std::move(applied2.error());
    std::vector<double> delta = back_substitute(a, dz);
    for (size_t j = 0; j < k; ++j) c[j] += delta[j];

    // Formed again after the correction, so that the sum of squares belongs to the coefficients
    // returned.
    auto r1 = residuals(c);
    if (!r1.ok()) return std::move(r1.error());
    auto sse = dot(r1.value(), r1.value(), 0);
    if (!sse.ok()) return std::move(sse.error());
    std::vector<PyValue> coef;
    coef.reserve(k);
    for (double v : c) coef.push_back(real_value(v));
    return make_tuple({make_list(std::move(coef)), real_value(sse.value())});
}

}  // namespace qv::stats
