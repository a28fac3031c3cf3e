#include "numerics/yates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/num.h"
#include "numerics/counted_doubles.h"
#include "numerics/list_stats.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/format.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

std::vector<PyValue> range_list(int64_t start, int64_t stop, int64_t step) {
    std::vector<PyValue> out;
    if (step == 0) return out;
    for (int64_t v = start; step > 0 ? v < stop : v > stop;) {
        out.push_back(int_value(v));
        if (__builtin_add_overflow(v, step, &v)) break;
    }
    return out;
}

namespace {

Num yates_of(PyValue y, const PyValue& k) {
    y = must(parse_finite_numbers(std::move(y), make_str("responses")));
    const PyValue n = must(builtin_len(y));
    const PyValue runs = must(op_pow(int_value(2), k));
    if (!values_equal(n, runs)) {
        const PyValue text = must(format_int(runs, std::string_view()));
        fail(value_error("give " + value_to_string(text) + " responses in standard (Yates) order"));
    }
    // runs == len(y) == 2^k: 0 <= k <= 62.
    const int64_t factors = must(to_i64(k));
    const int64_t count = must(to_i64(runs));
    std::vector<double> ys;
    ys.reserve(static_cast<size_t>(count));
    for (const PyValue& v : y.list_items()) ys.push_back(v.as_float());  // Floats, from the parser

    // Effect m (1 .. N-1) names the factors of its set bits. Run i has
    // factor j high (+1) when bit j of i is set, and the effect's contrast
    // for run i is the product of the run's signs over its factors: as the
    // runtime's product (from 1, one `*` per factor) it is exact, so only
    // its steps are counted here.
    const PyValue letters = make_str("ABC");
    std::vector<std::string> names;
    std::vector<std::vector<int>> contrasts;
    for (int64_t m = 1; m < count; ++m) {
        std::string name;
        int members = 0;
        for (int64_t j = 0; j < factors; ++j) {
            if (((m >> j) & 1) == 0) continue;
            if (j >= 3) {
                // Past the letters: the runtime's index error.
                must(getitem(letters, int_value(j)));
            }
            name.push_back("ABC"[j]);
            ++members;
        }
        names.push_back(std::move(name));
        std::vector<int> column;
        column.reserve(static_cast<size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            if (!steps(members)) fail(work_limit_error());
            column.push_back(__builtin_popcountll(static_cast<uint64_t>(m & ~i)) % 2 == 0 ? 1 : -1);
        }
        contrasts.push_back(std::move(column));
    }

    // Effects by the length of their names, then alphabetically.
    std::vector<size_t> order(names.size());
    for (size_t e = 0; e < order.size(); ++e) order[e] = e;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (names[a].size() != names[b].size()) return names[a].size() < names[b].size();
        return names[a] < names[b];
    });

    PyValue result = make_dict({{make_str("grand_mean"), must(list_mean(y))}});

    // The largest |response| (the first of equals), 1.0 when all are zero.
    double scale = std::fabs(ys[0]);
    for (size_t i = 1; i < ys.size(); ++i) {
        if (!steps(1)) fail(work_limit_error());
        if (scale < std::fabs(ys[i])) scale = std::fabs(ys[i]);
    }
    if (scale == 0.0) scale = 1.0;

    // 2^(k-1), exact as the runtime's Int (0.5 for k == 0).
    const double divisor = std::ldexp(1.0, static_cast<int>(factors) - 1);
    for (size_t e : order) {
        const std::vector<int>& column = contrasts[e];
        FsumAccumulator total;
        if (!steps(static_cast<int>(count))) fail(work_limit_error());
        for (int64_t i = 0; i < count; ++i) total.add(static_cast<double>(column[i]) * ys[i]);
        const double total_value = must(total.result()).as_float();
        // k - 1, the division, 1e-12 * scale and the comparison.
        if (!steps(4)) fail(work_limit_error());
        const double effect = total_value / divisor;
        const bool negligible = std::fabs(effect) < 1e-12 * scale;
        must(setitem(result, make_str(names[e]), negligible ? real_value(0.0) : real_value(effect)));
    }
    return result;
}

}  // namespace

PyResult yates_effects(PyValue y, PyValue k) { return run(yates_of, std::move(y), k); }

}  // namespace qv::stats
