#include "numerics/yates.h"

#include <string>

#include "numerics/detail.h"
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

using detail::flt;
using detail::num;

std::vector<PyValue> range_list(int64_t start, int64_t stop, int64_t step) {
    std::vector<PyValue> out;
    if (step == 0) return out;
    for (int64_t v = start; step > 0 ? v < stop : v > stop;) {
        out.push_back(num(v));
        if (__builtin_add_overflow(v, step, &v)) break;
    }
    return out;
}

PyValue effect_order_key(PyValue names) {
    return make_function([names = std::move(names)](std::span<const PyValue> args) -> PyResult {
        NUM_LET(name, getitem(names, detail::first_arg(args)));
        NUM_LET(length, builtin_len(name));
        return make_tuple({std::move(length), std::move(name)});
    });
}

namespace {

// (i >> j) & 1 as a truth value.
PyOr<bool> bit_set(const PyValue& i, int64_t j) {
    auto shifted = op_shift(i, num(j));
    if (!shifted.ok()) return std::move(shifted.error());
    auto bit = op_bitwise(shifted.value(), num(1));
    if (!bit.ok()) return std::move(bit.error());
    return truthy(bit.value());
}

}  // namespace

PyResult yates_effects(PyValue y, PyValue k) {
    NUM_SET(y, parse_finite_numbers(std::move(y), make_str("responses")));
    NUM_LET(n, builtin_len(y));
    NUM_LET(runs, op_pow(num(2), k));
    if (!values_equal(n, runs)) {
        NUM_LET(text, format_int(runs, std::string_view()));
        return value_error("give " + value_to_string(text) + " responses in standard (Yates) order");
    }
    auto k_int = to_i64(k);
    if (!k_int.ok()) return std::move(k_int.error());
    auto runs_int = to_i64(runs);
    if (!runs_int.ok()) return std::move(runs_int.error());
    const int64_t factors = *k_int, count = *runs_int;

    // Sign table: run i has factor j high (+1) when bit j of i is set.
    std::vector<PyValue> rows;
    for (const PyValue& i : range_list(0, count, 1)) {
        std::vector<PyValue> row;
        for (int64_t j = 0; j < factors; ++j) {
            NUM_TEST(high, bit_set(i, j));
            if (high) {
                row.push_back(num(1));
            } else {
                NUM_LET(low, op_neg(num(1)));
                row.push_back(std::move(low));
            }
        }
        rows.push_back(make_list(std::move(row)));
    }

    // Effect m (1 .. N-1) names the factors of its set bits; its contrast
    // column is, per run, the product of that run's signs over them.
    const PyValue letters = make_str("ABC");
    PyValue names = make_list({});
    std::vector<PyValue> contrasts;
    for (const PyValue& m : range_list(1, count, 1)) {
        std::vector<PyValue> chosen;
        std::vector<int64_t> members;
        for (int64_t j = 0; j < factors; ++j) {
            NUM_TEST(in_effect, bit_set(m, j));
            if (!in_effect) continue;
            NUM_LET(letter, getitem(letters, num(j)));
            chosen.push_back(std::move(letter));
            members.push_back(j);
        }
        const PyValue join_arg[1] = {make_list(std::move(chosen))};
        NUM_LET(name, call_method(make_str(""), "join", join_arg));
        const PyValue append_arg[1] = {name};
        NUM_DO(call_method(names, "append", append_arg));
        std::vector<PyValue> column;
        for (const PyValue& row : rows) {
            std::vector<PyValue> signs;
            for (int64_t j : members) {
                NUM_LET(sign, getitem(row, num(j)));
                signs.push_back(std::move(sign));
            }
            NUM_LET(product, math_prod(make_list(std::move(signs))));
            column.push_back(std::move(product));
        }
        contrasts.push_back(make_list(std::move(column)));
    }
    const PyValue contrast_list = make_list(std::move(contrasts));

    NUM_LET(name_count, builtin_len(names));
    auto name_count_int = to_i64(name_count);
    if (!name_count_int.ok()) return std::move(name_count_int.error());
    NUM_LET(order, sorted_key(make_list(range_list(0, *name_count_int, 1)), effect_order_key(names), false));

    NUM_LET(grand_mean, list_mean(y));
    PyValue result = make_dict({{make_str("grand_mean"), std::move(grand_mean)}});

    std::vector<PyValue> magnitudes;
    for (const PyValue& v : y.list_items()) {
        NUM_LET(mag, builtin_abs(v));
        magnitudes.push_back(std::move(mag));
    }
    const PyValue mag_list[1] = {make_list(std::move(magnitudes))};
    NUM_LET(scale, builtin_min_max(mag_list, true));
    if (!truthy(scale)) scale = flt(1.0);

    for (const PyValue& idx : order.list_items()) {
        NUM_LET(column, getitem(contrast_list, idx));
        const PyValue zip_args[2] = {column, y};
        NUM_LET(pairs, builtin_zip(zip_args));
        std::vector<PyValue> terms;
        for (const PyValue& pr : pairs.list_items()) {
            const auto& cv = pr.tuple_items();
            NUM_LET(term, op_mul(cv[0], cv[1]));
            terms.push_back(std::move(term));
        }
        NUM_LET(total, math_fsum(make_list(std::move(terms))));
        NUM_LET(k1, op_sub(k, num(1)));
        NUM_LET(divisor, op_pow(num(2), k1));
        NUM_LET(effect, op_truediv(total, divisor));
        NUM_LET(mag, builtin_abs(effect));
        NUM_LET(threshold, op_mul(flt(1e-12), scale));
        NUM_TEST(negligible, op_lt(mag, threshold));
        NUM_LET(name, getitem(names, idx));
        NUM_DO(setitem(result, name, negligible ? flt(0.0) : effect));
    }
    return result;
}

}  // namespace qv::stats
