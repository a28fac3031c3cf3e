#include "numerics/fisher_f.h"

#include "numerics/beta.h"
#include "numerics/detail.h"
#include "numerics/roots.h"
#include "runtime/iter.h"
#include "runtime/ops.h"

namespace qv::stats {

using detail::flt;
using detail::num;

namespace {

PyError probability_required() { return value_error("a probability strictly between 0 and 1 is required"); }

PyValue f_tail_function(PyValue d1, PyValue d2, int64_t side) {
    return make_function([d1 = std::move(d1), d2 = std::move(d2), side](std::span<const PyValue> args) -> PyResult {
        NUM_LET(r, f_tails(detail::first_arg(args), d1, d2));
        return getitem(r, num(side));
    });
}

}  // namespace

PyResult f_tails(PyValue f, PyValue d1, PyValue d2) {
    NUM_TEST(none, op_le(f, num(0)));
    if (none) return make_tuple({flt(0.0), flt(1.0)});
    NUM_LET(d1f, op_mul(d1, f));
    NUM_LET(den, op_add(d1f, d2));
    NUM_LET(a, op_truediv(d1, flt(2.0)));
    NUM_LET(b, op_truediv(d2, flt(2.0)));
    NUM_LET(d1f_again, op_mul(d1, f));
    NUM_LET(x, op_truediv(d1f_again, den));
    NUM_LET(y, op_truediv(d2, den));
    return regularized_beta(std::move(a), std::move(b), std::move(x), std::move(y));
}

PyResult f_ppf(PyValue p, PyValue d1, PyValue d2) {
    NUM_TEST(above_zero, op_lt(flt(0.0), p));
    if (!above_zero) return probability_required();
    NUM_TEST(below_one, op_lt(p, flt(1.0)));
    if (!below_one) return probability_required();
    NUM_TEST(lower_half, op_le(p, flt(0.5)));
    if (lower_half) {
        return solve_increasing(f_lower_tail(std::move(d1), std::move(d2)), std::move(p), flt(0.0), flt(1.0));
    }
    NUM_LET(q, op_sub(flt(1.0), p));
    return solve_decreasing(f_upper_tail(std::move(d1), std::move(d2)), std::move(q), flt(0.0), flt(1.0));
}

PyValue f_lower_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 0); }
PyValue f_upper_tail(PyValue d1, PyValue d2) { return f_tail_function(std::move(d1), std::move(d2), 1); }

}  // namespace qv::stats
