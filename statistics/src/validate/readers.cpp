// Readers of lists, groups, paired data and tables: every element tested
// before anything is built, results as new Lists of Floats.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/flow.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/message.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::is_plain_number;
using detail::message_error;

namespace {

// A plain number that math.isfinite accepts; "isfinite" is asked only of plain numbers.
PyOr<bool> finite_number(const PyValue& v) {
    if (v.is(Tag::Float)) return static_cast<bool>(std::isfinite(v.as_float()));
    if (v.is(Tag::Int) || v.is(Tag::Bool)) return true;
    if (!v.is(Tag::BigInt)) return false;
    PyResult r = math_call("isfinite", v);
    if (!r.ok()) return std::move(r.error());
    return truthy(r.value());
}

PyResult length_of(const PyValue& v) { return builtin_len(v); }

}  // namespace

PyResult check_min_length(PyValue values, PyValue minimum, PyValue description) {
    QS_LET(n, builtin_len(values));
    QS_TEST(short_list, op_lt(n, minimum));
    if (short_list) return message_error({&description, " needs at least ", &minimum, " values"});
    return PyValue::none();
}

PyResult parse_finite_numbers(PyValue values, PyValue description) {
    std::vector<PyValue> owned;
    auto in_place = items_in_place(values, owned);
    if (!in_place.ok()) return std::move(in_place.error());
    const std::vector<PyValue>& items = **in_place;
    bool floats = true;
    for (const PyValue& item : items) {
        if (item.is(Tag::Float)) {
            if (std::isfinite(item.as_float())) continue;
            return message_error({&description, " must contain finite numbers only"});
        }
        floats = false;
        QS_TEST(ok, finite_number(item));
        if (!ok) return message_error({&description, " must contain finite numbers only"});
    }
    // A List held by no one else becomes the result in place: nobody can see
    // the difference, and a long list is not held twice.
    if (values.is(Tag::List) && values.box()->refs == 1) {
        if (floats) return values;
        for (PyValue& item : values.list_items()) {
            if (item.is(Tag::Float)) continue;
            QS_LET(f, builtin_float(item));
            item = std::move(f);
        }
        return values;
    }
    std::vector<PyValue> out;
    out.reserve(items.size());
    for (const PyValue& item : items) {
        if (item.is(Tag::Float)) {
            out.push_back(item);
        } else {
            QS_LET(f, builtin_float(item));
            out.push_back(std::move(f));
        }
    }
    return make_list(std::move(out));
}

PyResult check_all_positive(PyValue values) {
    QS_LET(v, parse_finite_numbers(std::move(values), desc("data")));
    const PyValue zero = PyValue::integer(0);
    bool any = false;
    for (const PyValue& x : v.list_items()) {
        QS_TEST(not_positive, op_le(x, zero));
        any = any || not_positive;
    }
    if (any) return value_error("all values must be positive");
    return v;
}

PyResult parse_groups(PyValue groups) {
    std::vector<PyValue> owned;
    auto in_place = items_in_place(groups, owned);
    if (!in_place.ok()) return std::move(in_place.error());
    std::vector<PyValue> kept;
    for (const PyValue& g : **in_place) {
        if (g.is(Tag::None)) continue;
        QS_LET(parsed, parse_finite_numbers(g, desc("each group")));
        kept.push_back(std::move(parsed));
    }
    QS_TEST(too_few, op_lt(PyValue::integer(static_cast<int64_t>(kept.size())), PyValue::integer(2)));
    if (too_few) return value_error("at least two groups are required");
    return make_list(std::move(kept));
}

PyResult parse_paired(PyValue x, PyValue y, PyValue minimum) {
    QS_LET(xs, parse_finite_numbers(std::move(x), desc("x")));
    QS_LET(ys, parse_finite_numbers(std::move(y), desc("y")));
    if (xs.list_items().size() != ys.list_items().size())
        return value_error("x and y must have the same number of values (paired data)");
    QS_DO(check_min_length(xs, std::move(minimum), desc("the paired data")));
    return make_tuple({std::move(xs), std::move(ys)});
}

PyResult parse_table(PyValue table, PyValue description, PyValue min_rows, PyValue min_columns) {
    auto not_rectangular = [&] { return message_error({&description, " must be rectangular"}); };
    if (!truthy(table)) return not_rectangular();
    std::vector<PyValue> owned;
    auto in_place = items_in_place(table, owned);
    if (!in_place.ok()) return std::move(in_place.error());
    const std::vector<PyValue>& rows = **in_place;
    // Every row is measured against the first before any verdict.
    bool ragged = false;
    const PyValue zero = PyValue::integer(0);
    const bool list_rows = table.is(Tag::List) && std::all_of(rows.begin(), rows.end(), [](const PyValue& row) {
                               return row.is(Tag::List);
                           });
    if (list_rows) {
        // Lists all: their lengths are their sizes.
        for (const PyValue& row : rows) ragged = ragged || row.list_items().size() != rows[0].list_items().size();
    } else {
        PyValue n0;  // len(table[0]), asked once, after the first row's length
        for (const PyValue& row : rows) {
            QS_LET(n, length_of(row));
            if (n0.is(Tag::None)) {
                QS_LET(first, getitem(table, zero));
                QS_SET(n0, length_of(first));
            }
            ragged = ragged || !values_equal(n, n0);
        }
    }
    if (ragged) return not_rectangular();

    QS_LET(n_rows, builtin_len(table));
    QS_TEST(few_rows, op_lt(n_rows, min_rows));
    bool too_small = few_rows;
    if (!too_small) {
        QS_LET(first, getitem(table, zero));
        QS_LET(n_cols, builtin_len(first));
        QS_TEST(few_cols, op_lt(n_cols, min_columns));
        too_small = few_cols;
    }
    if (too_small)
        return message_error({&description, " needs at least ", &min_rows, " rows and ", &min_columns, " columns"});

    // A List held by no one else gives up its rows, so that rows held by it
    // alone are read in place too.
    const bool sole = table.is(Tag::List) && table.box()->refs == 1;
    // Such a table whose rows are Lists of finite Floats held by it alone is
    // already its own result.
    bool ready = sole;
    for (size_t i = 0; ready && i < rows.size(); ++i) {
        const PyValue& row = rows[i];
        ready = row.is(Tag::List) && row.box()->refs == 1;
        if (ready)
            for (const PyValue& item : row.list_items()) ready = ready && item.is(Tag::Float) && std::isfinite(item.as_float());
    }
    if (ready) return table;
    std::vector<PyValue> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        QS_LET(parsed, parse_finite_numbers(sole ? std::move(table.list_items()[i]) : rows[i], description));
        out.push_back(std::move(parsed));
    }
    return make_list(std::move(out));
}

PyResult parse_2x2_table(PyValue table) {
    QS_LET(t, parse_table(std::move(table), desc("the 2 x 2 table"), PyValue::integer(2), PyValue::integer(2)));
    const auto& rows = t.list_items();
    if (rows.size() != 2 || rows[0].list_items().size() != 2) return value_error("a 2 x 2 table is required");
    const PyValue zero = PyValue::integer(0);
    bool any = false;
    for (const PyValue& row : rows) {
        for (const PyValue& v : row.list_items()) {
            QS_TEST(negative, op_lt(v, zero));
            bool bad = negative;
            if (!bad) {
                QS_LET(whole, builtin_int(v));
                bad = !values_equal(v, whole);
            }
            any = any || bad;
        }
    }
    if (any) return value_error("counts must be whole numbers >= 0");
    std::vector<PyValue> out;
    for (const PyValue& row : rows) {
        std::vector<PyValue> cells;
        for (const PyValue& v : row.list_items()) {
            QS_LET(whole, builtin_int(v));
            cells.push_back(std::move(whole));
        }
        out.push_back(make_list(std::move(cells)));
    }
    return make_list(std::move(out));
}

PyResult parse_subgroups(PyValue table) {
    QS_LET(t, parse_table(std::move(table), desc("the subgroup table"), PyValue::integer(2), PyValue::integer(2)));
    QS_LET(n, builtin_len(t.list_items()[0]));
    QS_TEST(too_large, op_lt(PyValue::integer(10), n));
    if (too_large) return value_error("subgroup sizes from 2 to 10 are supported");
    return make_tuple({std::move(t), std::move(n)});
}

}  // namespace qv::stats
