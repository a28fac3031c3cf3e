/*
 * Turns a mean difference and its standard error into a t statistic, a p-value and a result Dict,
 * and builds Student t tails that take a sample size instead of degrees of freedom.
 */
#include "numerics/t_tests.h"

#include <utility>

#include "numerics/counted_doubles.h"
#include "numerics/list_stats.h"
#include "numerics/student_t.h"
#include "runtime/ops.h"

namespace qv::stats {


namespace {

// x -> t_sf or t_cdf at n - 1 degrees of freedom, n - 1 formed per call.
PyValue sample_t_tail(PyValue n, bool upper) {
    return make_function([n = std::move(n), upper](std::span<const PyValue> args) -> PyResult {
        PyValue x = detail::first_arg(args);
        // Subtracting through the runtime lets a bad n come back as an error when the tail is
        // called, not when it is built; n = 10 gives df = 9.
        PyResult df = op_sub(n, int_value(1));
        if (!df.ok()) return df;
        return upper ? t_sf(std::move(x), df.take()) : t_cdf(std::move(x), df.take());
    });
}

}  // namespace

PyResult t_test_outputs(PyValue difference, PyValue standard_error, PyValue df, PyValue alternative,
                        std::string_view difference_key) {
    PyResult t = op_truediv(difference, standard_error);
    if (!t.ok()) return t;
    // Both tails copy df, which is still needed for the Dict.
    PyValue upper = t_upper_tail(df);
    PyValue lower = t_lower_tail(df);
    PyResult p = p_value_for_alternative(t.value(), std::move(alternative), std::move(upper), std::move(lower));
    if (!p.ok()) return p;
    // t is taken only here, since the p-value call above still reads it.
    return make_dict({{make_str("t"), t.take()},
                      {make_str("df"), std::move(df)},
                      {make_str("p_value"), p.take()},
                      {make_str(difference_key), std::move(difference)}});
}

PyValue sample_t_upper_tail(PyValue n) { return sample_t_tail(std::move(n), true); }
PyValue sample_t_lower_tail(PyValue n) { return sample_t_tail(std::move(n), false); }

}  // namespace qv::stats
