// Readers of lists, groups, paired data and tables: every element tested
// before anything is built, results as new Lists of Floats.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/formula.h"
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
bool finite_number(const PyValue& v) {
    if (v.is(Tag::Float)) return std::isfinite(v.as_float());
    if (v.is(Tag::Int) || v.is(Tag::Bool)) return true;
    if (!v.is(Tag::BigInt)) return false;
    return isfinite(Num(v));
}

}  // namespace

PyResult check_min_length(PyValue values, PyValue minimum, PyValue description) {
    return run([&]() -> Num {
        if (len(values) < minimum) fail(message_error({&description, " needs at least ", &minimum, " values"}));
        return PyValue::none();
    });
}

PyResult parse_finite_numbers(PyValue values, PyValue description) {
    return run([&]() -> Num {
        const auto not_finite = [&] { return message_error({&description, " must contain finite numbers only"}); };
        std::vector<PyValue> owned;
        const std::vector<PyValue>& items = *must(items_in_place(values, owned));
        bool floats = true;
        for (const PyValue& item : items) {
            if (item.is(Tag::Float)) {
                if (!std::isfinite(item.as_float())) fail(not_finite());
                continue;
            }
            floats = false;
            if (!finite_number(item)) fail(not_finite());
        }
        // A List held by no one else becomes the result in place: nobody can see
        // the difference, and a long list is not held twice.
        if (values.is(Tag::List) && values.box()->refs == 1) {
            if (!floats)
                for (PyValue& item : values.list_items())
                    if (!item.is(Tag::Float)) item = to_float(item).py();
            return std::move(values);
        }
        std::vector<PyValue> out;
        out.reserve(items.size());
        for (const PyValue& item : items) {
            if (item.is(Tag::Float))
                out.push_back(item);
            else
                out.push_back(to_float(item).py());
        }
        return make_list(std::move(out));
    });
}

PyResult check_all_positive(PyValue values) {
    return run([&]() -> Num {
        Num v = parse_finite_numbers(std::move(values), desc("data"));
        // Every value is tested before the verdict.
        bool any = false;
        for (const PyValue& x : v.list_items())
            if (Num(x) <= 0) any = true;
        if (any) fail(value_error("all values must be positive"));
        return v;
    });
}

PyResult parse_groups(PyValue groups) {
    return run([&]() -> Num {
        std::vector<PyValue> owned;
        std::vector<PyValue> kept;
        for (const PyValue& g : *must(items_in_place(groups, owned)))
            if (!g.is(Tag::None)) kept.push_back(must(parse_finite_numbers(g, desc("each group"))));
        if (Num(kept.size()) < 2) fail(value_error("at least two groups are required"));
        return make_list(std::move(kept));
    });
}

PyResult parse_paired(PyValue x, PyValue y, PyValue minimum) {
    return run([&]() -> Num {
        const Num xs = parse_finite_numbers(std::move(x), desc("x"));
        const Num ys = parse_finite_numbers(std::move(y), desc("y"));
        if (xs.list_items().size() != ys.list_items().size())
            fail(value_error("x and y must have the same number of values (paired data)"));
        must(check_min_length(xs, std::move(minimum), desc("the paired data")));
        return make_tuple({xs, ys});
    });
}

namespace {

Num table_body(PyValue& table, const PyValue& description, const PyValue& min_rows, const PyValue& min_columns) {
    const auto not_rectangular = [&] { return message_error({&description, " must be rectangular"}); };
    if (!truthy(table)) fail(not_rectangular());
    std::vector<PyValue> owned;
    const std::vector<PyValue>& rows = *must(items_in_place(table, owned));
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
        Num n0;  // len(table[0]), asked once, after the first row's length
        for (const PyValue& row : rows) {
            const Num n = len(row);
            if (n0.is(Tag::None)) n0 = len(getitem(table, zero));
            ragged = ragged || !values_equal(n, n0);
        }
    }
    if (ragged) fail(not_rectangular());

    const bool too_small = len(table) < min_rows || len(getitem(table, zero)) < min_columns;
    if (too_small)
        fail(message_error({&description, " needs at least ", &min_rows, " rows and ", &min_columns, " columns"}));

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
    if (ready) return std::move(table);
    std::vector<PyValue> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back(must(parse_finite_numbers(sole ? std::move(table.list_items()[i]) : rows[i], description)));
    return make_list(std::move(out));
}

}  // namespace

PyResult parse_table(PyValue table, PyValue description, PyValue min_rows, PyValue min_columns) {
    return run(table_body, table, description, min_rows, min_columns);
}

PyResult parse_2x2_table(PyValue table) {
    return run([&]() -> Num {
        const Num t = parse_table(std::move(table), desc("the 2 x 2 table"), PyValue::integer(2), PyValue::integer(2));
        const auto& rows = t.list_items();
        if (rows.size() != 2 || rows[0].list_items().size() != 2) fail(value_error("a 2 x 2 table is required"));
        // Every count is tested before the verdict.
        bool any = false;
        for (const PyValue& row : rows)
            for (const PyValue& v : row.list_items())
                if (Num(v) < 0 || !values_equal(v, to_int(v))) any = true;
        if (any) fail(value_error("counts must be whole numbers >= 0"));
        std::vector<PyValue> out;
        for (const PyValue& row : rows) {
            std::vector<PyValue> cells;
            for (const PyValue& v : row.list_items()) cells.push_back(to_int(v).py());
            out.push_back(make_list(std::move(cells)));
        }
        return make_list(std::move(out));
    });
}

PyResult parse_subgroups(PyValue table) {
    return run([&]() -> Num {
        const Num t = parse_table(std::move(table), desc("the subgroup table"), PyValue::integer(2), PyValue::integer(2));
        const Num n = len(t.list_items()[0]);
        if (10 < n) fail(value_error("subgroup sizes from 2 to 10 are supported"));
        return make_tuple({t, n});
    });
}

}  // namespace qv::stats
